/*
 * Brings a list of file paths, newest first, into agreement with separately stored times of use.
 * Both public list functions first reduce the stored texts to the latest time per path; one then
 * adjusts the times to the list, the other rearranges the list by the times. They share a last
 * step that shortens the list and rebuilds the uses from it, so unreadable texts and uses of
 * unlisted files vanish there.
 */
#include "viewer/configuration/recentFilesOrder.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace recentFilesOrder {

namespace {

// The latest use of each file the texts name.
using cLatestUses = std::map<std::string, unsigned long long>;

cLatestUses latestUses(const std::vector<std::string>& uses) {
  cLatestUses latest;
  for (const std::string& stored : uses) {
    cUse use;
    if (!read(stored, use)) continue;
    // A path met for the first time starts at 0, so the maximum takes its time as it is.
    unsigned long long& when = latest[use.file];
    when = std::max(when, use.when);
  }
  return latest;
}

// The list trimmed, and the uses rewritten from latest for it.
void trimAndRewrite(std::list<std::string>& files, const cLatestUses& latest, std::vector<std::string>& uses,
                    int limit) {
  const size_t kept = limit < 0 ? 0 : size_t(limit);
  while (files.size() > kept) files.pop_back();
  uses.clear();
  // A path listed twice gets a single use, written at its first place.
  std::set<std::string> written;
  for (const std::string& file : files)
    if (const auto found = latest.find(file); found != latest.end() && written.insert(file).second)
      uses.push_back(text(found->second, file));
}

}  // namespace

// Splits at the first blank, so a path may contain blanks itself: "12 /a b" gives 12 and "/a b".
// The number has to fill everything before the blank and fit the type. On failure use.when may
// already be changed.
bool read(const std::string& stored, cUse& use) {
  const size_t blank = stored.find(' ');
  if (blank == std::string::npos || blank + 1 == stored.size()) return false;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + blank, use.when);
  if (error != std::errc() || end != stored.data() + blank) return false;
  use.file = stored.substr(blank + 1);
  return true;
}

std::string text(unsigned long long when, const std::string& file) { return std::to_string(when) + " " + file; }

void keepListOrder(std::list<std::string>& files, std::vector<std::string>& uses, int limit) {
  cLatestUses latest = latestUses(uses);
  // Walking from the oldest entry, this carries the highest time so far. With a before b in the
  // list and times 5 and 9, b keeps 9 and a is raised to 9.
  unsigned long long later = 0;
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    const auto found = latest.find(*file);
    if (found == latest.end()) continue;
    found->second = std::max(found->second, later);
    later = found->second;
  }
  trimAndRewrite(files, latest, uses, limit);
}

void orderByUse(std::list<std::string>& files, std::vector<std::string>& uses, int limit) {
  const cLatestUses latest = latestUses(uses);
  std::vector<std::string> used;
  for (const std::string& file : files)
    if (latest.count(file) != 0 && std::find(used.begin(), used.end(), file) == used.end()) used.push_back(file);
  // Stability keeps files with equal times in their list order.
  std::stable_sort(used.begin(), used.end(),
                   [&](const std::string& a, const std::string& b) { return latest.at(a) > latest.at(b); });
  // The sorted files refill only the places of files with a use: a (3), x (none), b (7) becomes b,
  // x, a. If a path is listed twice the sorted files run out early and the remaining places keep
  // their text.
  auto next = used.begin();
  for (std::string& file : files)
    if (latest.count(file) != 0 && next != used.end()) file = *next++;
  trimAndRewrite(files, latest, uses, limit);
}

}  // namespace recentFilesOrder
