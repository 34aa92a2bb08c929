#include "base/files/writerTemporaries.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <system_error>

namespace ox3::writerTemporaries {

namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kLetterCount = sizeof(kLetters) - 1;
constexpr std::size_t kRandomLetters = 6;
// What a writer that opens the temporary file by name may leave beside it:
// SQLite's rollback journal and its write-ahead log with its index.
constexpr std::string_view kSideFileSuffixes[] = {"-journal", "-wal", "-shm"};
// A process id has no more digits than this (a pid_t's largest value).
constexpr std::size_t kMaxIdDigits = 10;

// In /proc/<id>/stat, the fields after the state up to the start time.
constexpr int kStatFieldsBeforeStart = 18;
constexpr std::int64_t kNanosecondsPerSecond = 1000000000;
// A writer started at most this long after its file's last change may
// still be its writer: a file server's clock, or one set back, must not
// make a running writer's file look older than its writer. A process
// that took a dead writer's id within this time keeps that writer's files
// until it ends.
constexpr std::int64_t kClockSlack = 60 * kNanosecondsPerSecond;

std::string_view withoutSideSuffix(std::string_view name) {
  for (std::string_view suffix : kSideFileSuffixes)
    if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  return name;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::int64_t nanosecondsOf(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// The state letter of a process and its start in clock ticks after the
// boot; false when the system does not tell them.
bool readProcessStat(pid_t process, char& state, unsigned long long& startTicks) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  if (!std::getline(file, line)) return false;
  // The command name before the state stands in parentheses and may hold
  // blanks and parentheses itself.
  const std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return false;
  std::istringstream fields(line.substr(nameEnd + 1));
  fields >> state;
  std::string skipped;
  for (int field = 0; field < kStatFieldsBeforeStart; ++field) fields >> skipped;
  fields >> startTicks;
  return !fields.fail();
}

// The wall-clock time at which a process started startTicks after the boot.
std::int64_t wallClockOfStart(unsigned long long startTicks) {
  timespec now{}, sinceBoot{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  const auto ticksPerSecond = static_cast<unsigned long long>(::sysconf(_SC_CLK_TCK));
  const std::int64_t start =
      static_cast<std::int64_t>(startTicks / ticksPerSecond) * kNanosecondsPerSecond +
      static_cast<std::int64_t>(startTicks % ticksPerSecond) * kNanosecondsPerSecond /
          static_cast<std::int64_t>(ticksPerSecond);
  return nanosecondsOf(now) - nanosecondsOf(sinceBoot) + start;
}

// Whether a sweep removes a temporary file of this name once its writer
// can no longer write it: the marked form always, the unmarked one when
// its target is one the sweep takes it of, as a user's file may look like
// one.
bool sweeps(const sTemporaryName& name, const std::function<bool(const std::string&)>& takesUnmarkedOf) {
  if (name.form == eNameForm::marked) return true;
  return name.form == eNameForm::unmarked && takesUnmarkedOf(name.target);
}

void removeLeftovers(const std::string& folder, const std::function<bool(const std::string&)>& takesUnmarkedOf) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const sTemporaryName name = writerOf(it->path().filename().string());
    if (!sweeps(name, takesUnmarkedOf)) continue;
    const std::string path = it->path().string();
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (!mayStillWrite(name.writer, info.st_mtim)) ::unlink(path.c_str());
  }
}

}  // namespace

std::string nameFor(const std::string& target, pid_t writer, std::uint64_t random) {
  const std::filesystem::path path(target);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string name = "." + path.filename().string() + "." + std::string(kMarker) + "." + std::to_string(writer) + ".";
  for (std::size_t i = 0; i < kRandomLetters; ++i, random /= kLetterCount) name += kLetters[random % kLetterCount];
  return (folder / name).string();
}

sTemporaryName writerOf(std::string_view fileName) {
  // Read from the end: the letters, the writer's id, and before them the
  // target's name, which may hold dots and digits of its own.
  const std::string_view name = withoutSideSuffix(fileName);
  if (name.size() <= kRandomLetters) return {};
  const std::size_t letters = name.size() - kRandomLetters;
  if (name.find_first_not_of(kLetters, letters) != std::string_view::npos || name[letters - 1] != '.') return {};
  const std::size_t idEnd = letters - 1;
  std::size_t id = idEnd;
  while (id > 0 && isDigit(name[id - 1])) --id;
  // ".<at least one character>." before the id.
  if (id == idEnd || idEnd - id > kMaxIdDigits || id < 3 || name[id - 1] != '.' || name[0] != '.') return {};
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(name.data() + id, name.data() + idEnd, writer);
  if (error != std::errc() || end != name.data() + idEnd || writer <= 0) return {};
  const std::string_view front = name.substr(1, id - 2);
  const std::string marker = "." + std::string(kMarker);
  if (front.size() > marker.size() && front.ends_with(marker))
    return {eNameForm::marked, writer, std::string(front.substr(0, front.size() - marker.size()))};
  return {eNameForm::unmarked, writer, std::string(front)};
}

bool mayStillWrite(pid_t writer, const timespec& changed) {
  if (::kill(writer, 0) != 0 && errno == ESRCH) return false;
  char state = 0;
  unsigned long long startTicks = 0;
  if (!readProcessStat(writer, state, startTicks)) return true;
  // An ended process that its parent has not collected yet writes no more.
  if (state == 'Z' || state == 'X') return false;
  return wallClockOfStart(startTicks) <= nanosecondsOf(changed) + kClockSlack;
}

void removeLeftoversIn(const std::string& folder) {
  removeLeftovers(folder, [](const std::string&) { return true; });
}

void removeLeftoversBeside(const std::string& target) {
  const std::filesystem::path path(target);
  const std::string targetName = path.filename().string();
  removeLeftovers(path.has_parent_path() ? path.parent_path().string() : std::string("."),
                  [&](const std::string& name) { return name == targetName; });
}

void removeLeftoversOfKind(const std::string& target) {
  const std::filesystem::path path(target);
  const std::string ending = path.extension().string();
  if (ending.empty()) return removeLeftoversBeside(target);
  removeLeftovers(path.has_parent_path() ? path.parent_path().string() : std::string("."),
                  [&](const std::string& name) { return name.size() > ending.size() && name.ends_with(ending); });
}

}  // namespace ox3::writerTemporaries
