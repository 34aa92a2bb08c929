#ifndef OX_VIEWER_CONFIGURATION_RECENTFILESORDER_H
#define OX_VIEWER_CONFIGURATION_RECENTFILESORDER_H

#include <list>
#include <string>
#include <vector>

// "Recently Opened" as the viewer's main record keeps it: the list of
// files, the last opened first, and the times of their uses, each a text
// "<nanoseconds since 1970> <path>". A build that keeps the times writes
// them so that they agree with its list; an older build stores its list in
// the order of use but keeps the times as it found them, also for a file it
// opened again. Where the times disagree with a list, the list tells the
// order of use. The times tell it where no list does: when two copies' lists
// are laid over each other at a save.
namespace recentFilesOrder {

// One use as stored.
struct cUse {
  unsigned long long when = 0;
  std::string file;
};
// False for a text that is no use (no time, no blank, no path).
bool read(const std::string& text, cUse& use);
std::string text(unsigned long long when, const std::string& file);

// The list's order stands: a use that the list puts ahead of a later use
// takes the time of that later one. Then trimmed to limit (a negative one
// read as 0) and one use kept per listed file that has one, in the list's
// order.
void keepListOrder(std::list<std::string>& files, std::vector<std::string>& uses, int limit);
// The files that have a use in the order of their uses, each one without a
// use (an older build opened it) keeping its place; then trimmed and one
// use kept per file as keepListOrder does.
void orderByUse(std::list<std::string>& files, std::vector<std::string>& uses, int limit);

}  // namespace recentFilesOrder

#endif  // OX_VIEWER_CONFIGURATION_RECENTFILESORDER_H
