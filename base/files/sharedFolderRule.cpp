/*
 * Decides whether a name in a world-writable sticky folder may be followed, opened or written
 * into, judging by who owns it. The predicates on modes and owners hold the rule itself, and an
 * empty refusal string means the name is allowed. walk() resolves a path by name, link by link,
 * and openChecked() expects such a resolved name, then judges the opened descriptor again because
 * the name may have changed in between. While a path is being built, "" is the working folder,
 * turned into "." where it is shown or passed to stat.
 */
#include "base/files/sharedFolderRule.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <vector>

namespace ox3::sharedFolderRule {

namespace {

// The folder a walked name stands in; "" stands for the working folder.
std::string folderOf(const std::string& walked) {
  // "/tmp/x" gives "/tmp", "/x" gives "/" and "x" gives "".
  const std::string::size_type slash = walked.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? std::string("/") : walked.substr(0, slash);
}

}  // namespace

// Empty parts and "." are dropped, so "/a//./b/" gives a, b. ".." is kept, since where it leads
// depends on the links followed before it; the caller handles a leading slash itself.
std::deque<std::string> componentsOf(const std::string& path) {
  std::deque<std::string> parts;
  std::string::size_type start = 0;
  while (start <= path.size()) {
    const std::string::size_type end = path.find('/', start);
    const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty() && part != ".") parts.push_back(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

std::string joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder == "/") return "/" + name;
  return folder + "/" + name;
}

std::string shownFolder(const std::string& folder) { return folder.empty() ? std::string(".") : folder; }

// Cutting off the last name is right only because walk() puts no link into the walked path. Where
// there is no name to cut, ".." is added instead: "a/b" gives "a", "a" gives "", "" gives ".." and
// ".." gives "../..". The root is its own parent.
std::string parentOf(const std::string& folder) {
  if (folder == "/") return folder;
  const std::string::size_type slash = folder.rfind('/');
  const std::string last = slash == std::string::npos ? folder : folder.substr(slash + 1);
  if (folder.empty() || last == "..") return joined(folder, "..");
  return folderOf(folder);
}

namespace {

bool isSpecial(mode_t mode) { return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode); }

const char* kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "link";
  if (S_ISFIFO(mode)) return "FIFO";
  if (S_ISREG(mode)) return "file";
  return "device";
}

std::string refusalText(mode_t mode, const std::string& path, const std::string& folder) {
  return std::string("the ") + kindOf(mode) + " \"" + path + "\" in the shared folder \"" + folder +
         "\" belongs to another user";
}

// Why a name met in folder may not be taken; empty when it may.
std::string refusalIn(const std::string& folder, const std::string& path, const struct stat& met) {
  struct stat place {};
  if (::stat(shownFolder(folder).c_str(), &place) != 0) return std::string();
  const uid_t user = ::geteuid();
  const bool allowed = S_ISLNK(met.st_mode) ? mayFollow(user, place.st_uid, place.st_mode, met.st_uid)
                                            : mayOpen(user, place.st_uid, place.st_mode, met.st_uid, met.st_mode);
  return allowed ? std::string() : refusalText(met.st_mode, path, shownFolder(folder));
}

// The rest of a walk that met a missing name: the open makes or fails it.
std::string withRest(std::string walked, const std::deque<std::string>& rest) {
  for (const std::string& part : rest) walked = joined(walked, part);
  return walked;
}

}  // namespace

// Both bits are needed: mode 01777 is shared, while 0777 without the sticky bit and 01755 are not.
bool isShared(mode_t folderMode) { return (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0; }

// In a 01777 folder owned by uid 0, user 1000 may follow links owned by 1000 or 0, but not one
// owned by 1001.
bool mayFollow(uid_t user, uid_t folderOwner, mode_t folderMode, uid_t linkOwner) {
  return linkOwner == user || !isShared(folderMode) || linkOwner == folderOwner;
}

bool mayOpen(uid_t user, uid_t folderOwner, mode_t folderMode, uid_t fileOwner, mode_t fileMode) {
  return !isSpecial(fileMode) || mayFollow(user, folderOwner, folderMode, fileOwner);
}

// Stricter than mayOpen(): a regular file also has to pass the owner test, since its content is
// about to change.
bool mayWriteInto(uid_t user, uid_t folderOwner, mode_t folderMode, uid_t fileOwner, mode_t fileMode) {
  if (S_ISREG(fileMode)) return mayFollow(user, folderOwner, folderMode, fileOwner);
  return mayOpen(user, folderOwner, folderMode, fileOwner, fileMode);
}

bool hasOtherLinks(mode_t folderMode, const struct stat& met) {
  return isShared(folderMode) && S_ISREG(met.st_mode) && met.st_nlink > 1;
}

std::string writeRefusal(const struct stat& folderState, const struct stat& met, const std::string& path,
                         const std::string& folderShown, eTaking taking) {
  const uid_t user = ::geteuid();
  const uid_t owner = folderState.st_uid;
  const mode_t mode = folderState.st_mode;
  bool allowed = false;
  // A link is judged by the link rule whatever the caller means to do; taking matters only for
  // other kinds.
  if (S_ISLNK(met.st_mode))
    allowed = mayFollow(user, owner, mode, met.st_uid);
  else if (taking == eTaking::reading)
    allowed = mayOpen(user, owner, mode, met.st_uid, met.st_mode);
  else
    allowed = mayWriteInto(user, owner, mode, met.st_uid, met.st_mode);
  if (!allowed) return refusalText(met.st_mode, path, folderShown);
  // Writing in place would also change the file under its other names; replacing the name leaves
  // those as they are.
  if (taking == eTaking::inPlace && hasOtherLinks(mode, met))
    return "the file \"" + path + "\" in the shared folder \"" + folderShown + "\" has more than one name (a hard link)";
  return std::string();
}

cWalk walk(const std::string& path) {
  std::deque<std::string> rest = componentsOf(path);
  std::string walked = !path.empty() && path.front() == '/' ? "/" : "";
  int linksFollowed = 0;
  while (!rest.empty()) {
    const std::string name = rest.front();
    rest.pop_front();
    if (name == "..") {
      walked = parentOf(walked);
      continue;
    }
    const std::string candidate = joined(walked, name);
    struct stat met {};
    // Any lstat failure ends the walk here, not only a missing name. The empty refusal says only
    // that no rule was broken up to this point.
    if (::lstat(candidate.c_str(), &met) != 0) return {withRest(candidate, rest), std::string()};
    if (!S_ISLNK(met.st_mode)) {
      walked = candidate;
      continue;
    }
    // The link is judged before its target is read, so a refused one leads nowhere.
    if (std::string refusal = refusalIn(walked, candidate, met); !refusal.empty()) return {candidate, refusal};
    // Bounds the loop: a link to itself would put its own name back into rest each time.
    if (++linksFollowed > kMostLinksFollowed) return {path, std::string()};
    // One byte more than the reported size shows a link that grew: for a 5-byte target the buffer
    // holds 6, and a result of 6 may have been cut off. A reported size of 0 falls back to
    // PATH_MAX.
    std::vector<char> target(static_cast<std::size_t>(met.st_size > 0 ? met.st_size : PATH_MAX) + 1);
    const ssize_t length = ::readlink(candidate.c_str(), target.data(), target.size());
    // A link that changed under the walk: the open meets it on its own.
    if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return {path, std::string()};
    const std::string leadsTo(target.data(), static_cast<std::size_t>(length));
    std::deque<std::string> more = componentsOf(leadsTo);
    // The target goes ahead of what is left. With walked at "/tmp", a link to "../var/x" and "y"
    // still to come, rest becomes .., var, x, y and the walk ends at "/var/x/y". A relative target
    // starts from walked, which does not yet hold the link's name.
    rest.insert(rest.begin(), more.begin(), more.end());
    if (!leadsTo.empty() && leadsTo.front() == '/') walked = "/";
  }
  struct stat last {};
  // walked is empty when a relative path comes back to its start, as "a/.." does.
  if (walked.empty() || ::lstat(walked.c_str(), &last) != 0 || !isSpecial(last.st_mode)) return {walked, std::string()};
  return {walked, refusalIn(folderOf(walked), walked, last)};
}

std::string openedRefusal(int descriptor, const std::string& walked) {
  struct stat opened {};
  // fstat sees the file that was really opened, whatever the name leads to by now.
  if (::fstat(descriptor, &opened) != 0 || !isSpecial(opened.st_mode)) return std::string();
  return refusalIn(folderOf(walked), walked, opened);
}

// Returns the descriptor or -1. On -1 a non-empty refusal is the reason; otherwise errno holds it.
int openChecked(const std::string& walked, int flags, mode_t mode, std::string& refusal) {
  refusal.clear();
  const int plain = flags | O_NOFOLLOW;
  // Opened without blocking first, so that a FIFO with no reader cannot hold the thread before its
  // owner is checked.
  int fd = ::open(walked.c_str(), plain | O_NONBLOCK, mode);
  // ENXIO is what a write-only open of a FIFO without a reader gives. There is no descriptor to
  // examine yet, so the name is checked before the open that may wait.
  if (fd < 0 && errno == ENXIO && (flags & O_NONBLOCK) == 0) {
    refusal = walk(walked).refusal;
    if (!refusal.empty()) return -1;
    fd = ::open(walked.c_str(), plain, mode);
  }
  if (fd < 0) return -1;
  refusal = openedRefusal(fd, walked);
  if (!refusal.empty()) {
    ::close(fd);
    return -1;
  }
  // A caller who asked for O_NONBLOCK keeps it: status is then 0 and both fcntl calls are skipped.
  // Otherwise the flag added for the first open is taken off again.
  const int status = (flags & O_NONBLOCK) != 0 ? 0 : ::fcntl(fd, F_GETFL);
  if (status < 0 || ((flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)) {
    // close may overwrite errno, so the fcntl failure is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace ox3::sharedFolderRule
