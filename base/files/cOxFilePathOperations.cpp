// The members of cOxFilePath that ask or change the file system. None of
// them logs; each reports by its result.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/files/cOxFilePath.h"
#include "base/files/cOxFilePathIterator.h"
#include "base/files/outputDoor.h"
#include "base/files/cOxReplacingFile.h"
#include "base/text/cWildCardPatternMatch.h"

namespace ox3 {

namespace {

bool statOf(const std::string& text, struct stat& info) { return ::stat(text.c_str(), &info) == 0; }

bool isLinkText(const std::string& text) {
  struct stat info;
  return ::lstat(text.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool isRealDirectory(const std::string& text) {
  struct stat info;
  return ::lstat(text.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Closes on destruction unless closed (and checked) explicitly.
class cFileDescriptor {
 public:
  explicit cFileDescriptor(int fd) : m_fd(fd) {}
  ~cFileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  cFileDescriptor(const cFileDescriptor&) = delete;
  cFileDescriptor& operator=(const cFileDescriptor&) = delete;
  int get() const { return m_fd; }
  bool valid() const { return m_fd >= 0; }
  // Forgets the number before closing, so the destructor cannot close it a second time, when it
  // may already belong to another file. Needs a valid descriptor.
  bool close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

}  // namespace

bool cOxFilePath::exists() { return existsImpl(name()); }

bool cOxFilePath::isFile() {
  struct stat info;
  return statOf(name(), info) && !S_ISDIR(info.st_mode);
}

bool cOxFilePath::isDirectory() { return isDirectoryImpl(name()); }

bool cOxFilePath::isSymLink() { return isLinkText(name()); }

bool cOxFilePath::isSymLink(const std::string& text) const { return isLinkText(text); }

bool cOxFilePath::existsImpl(const std::string& text) {
  struct stat info;
  return statOf(text, info);
}

bool cOxFilePath::isDirectoryImpl(const std::string& text) {
  struct stat info;
  return statOf(text, info) && S_ISDIR(info.st_mode);
}

uint64_t cOxFilePath::getFileSize() {
  struct stat info;
  return statOf(name(), info) ? static_cast<uint64_t>(info.st_size) : 0;
}

time_t cOxFilePath::lastWriteTime() {
  struct stat info;
  return statOf(name(), info) ? info.st_mtime : 0;
}

bool cOxFilePath::checkIsReadOnly() {
  struct stat info;
  return statOf(name(), info) && (info.st_mode & S_IWUSR) == 0;
}

bool cOxFilePath::createDirectory(const std::string& text) {
  // Made from the folder the door walked to, not by name again.
  const outputDoor::cPlace place = outputDoor::placeOf(text);
  if (!place.isFound()) return false;
  // Whatever already bears the name is left alone, and only a directory counts as success.
  if (place.exists()) return S_ISDIR(place.standing().st_mode);
  return ::mkdirat(place.folder(), place.name().c_str(), 0777) == 0;
}

void cOxFilePath::createDirectories() { outputDoor::makeFolders(name()); }

bool cOxFilePath::deleteFile() { return ::unlink(name().c_str()) == 0; }

// Removes depth first, since rmdir takes only an empty directory. The first failure ends the work,
// and entries removed until then stay removed.
bool cOxFilePath::deleteDirectory() {
  if (!isDirectory()) return false;
  cOxFilePathIterator end;
  for (cOxFilePathIterator it(*this); it != end; ++it) {
    // The entry's own name, not re-parsed: a name holding "\" or "^" must
    // not lead the removal to some other file.
    cOxFilePath entry(*this);
    entry /= it.entryName();
    // A link to a directory fails this lstat test and goes to deleteFile, which unlinks the link
    // and leaves its target.
    const bool removed = isRealDirectory(entry.name()) ? entry.deleteDirectory() : entry.deleteFile();
    if (!removed) return false;
  }
  return ::rmdir(name().c_str()) == 0;
}

bool cOxFilePath::copyToFile(std::string& target) {
  const std::string source = name();
  if (source == target) return true;
  struct stat from;
  struct stat to;
  // Device and inode together identify a file, so this also catches hard links, symbolic links and
  // other spellings of the same path.
  if (statOf(source, from) && statOf(target, to) && from.st_dev == to.st_dev &&
      from.st_ino == to.st_ino)
    return true;

  cFileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return false;
  // An older file of the target's name stays whole until the copy is.
  cOxReplacingFile out(target);
  if (!out.isOpen()) return false;

  const uint64_t size = getFileSize();
  uint64_t copied = 0;
  char block[256];
  while (copied < size) {
    // The last block asks only for the rest: 600 bytes are read as 256, 256 and 88.
    const size_t wanted = size - copied < sizeof(block) ? static_cast<size_t>(size - copied) : sizeof(block);
    const ssize_t got = ::read(in.get(), block, wanted);
    if (got < 0) {
      // A signal came before any byte was read, so trying again loses nothing.
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    if (!out.stream().write(block, got)) return false;
    copied += static_cast<uint64_t>(got);
  }
  in.close();
  // The copy takes the target's name only here; each earlier return of false leaves without the
  // commit.
  return out.commit();
}

bool cOxFilePath::loadFromFile(cOxString& text) { return text.loadFromFile(name()); }

std::string cOxFilePath::makeSureFileNameIsUnique() {
  if (!exists()) return name();
  unsigned int counter = 1;
  return makeSureFileNameIsUnique(counter);
}

// Parent, base and extension are taken before the loop, which overwrites this path on each turn.
// For "report.txt" with counter 7, where "report_7.txt" exists and "report_8.txt" does not, the
// path ends as "report_8.txt" and counter as 8.
std::string cOxFilePath::makeSureFileNameIsUnique(unsigned int& counter) {
  const cOxFilePath parent = getParentPath();
  const std::string base = fileNameWithoutExtension();
  const std::string ext = extension();
  const unsigned int limit = counter + 100000u;  // wraps on purpose: no candidate then
  while (counter < limit) {
    *this = parent;
    *this /= base + "_" + std::to_string(counter) + ext;
    if (!exists()) break;
    ++counter;
  }
  return name();
}

// Matches whole path texts, not bare names, so candidates are built in the form of name(). Among
// several matches the directory's own order decides, which need not be alphabetical; hidden
// entries are never offered.
bool cOxFilePath::resolveWildcardCharacters() {
  const std::string pattern = name();
  cOxFilePath parent = getParentPath();
  std::string parentText = parent.name();
  // The root's text already ends in the separator.
  if (!parentText.empty() && parentText.back() == '/') parentText.pop_back();
  const cWildCardPatternMatch matcher;
  cOxFilePathIterator end;
  for (cOxFilePathIterator it(parent); it != end; ++it) {
    const std::string candidate = parentText + "/" + it.entryName();
    if (matcher.checkMatches(candidate, pattern)) {
      setPath(candidate);
      return true;
    }
  }
  return false;
}

std::string cOxFilePath::getEquivalentSymLink(const std::string& link) const {
  constexpr size_t kStep = 128;
  constexpr size_t kLargest = 10111;
  // readlink cuts a long target without notice, so a result that fills the buffer is read again
  // into a larger one. A target of 200 bytes fills the first 127, then fits in 255. From 10111
  // bytes on the result is empty.
  for (size_t size = kStep - 1; size <= kLargest; size += kStep) {
    std::string buffer(size, '\0');
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), size);
    if (length <= 0) return std::string();
    if (static_cast<size_t>(length) < size) return buffer.substr(0, static_cast<size_t>(length));
  }
  return std::string();
}

bool cOxFilePath::resolveSymbolicLink(std::string& path, const std::string& directory) {
  if (!isLinkText(path)) return false;
  const std::string target = getEquivalentSymLink(path);
  if (target.empty()) return false;  // vanished or unreadable meanwhile
  // A relative target counts from the link's own directory: "b/c" stored in "/a/link" gives
  // "/a/b/c".
  if (target[0] == '/')
    path = target;
  else
    path = directory.empty() ? target : directory + "/" + target;
  return true;
}

// Goes from front to back and looks up each component under the already resolved prefix. For
// "/a/b/c" with b linking to "/x", level runs "/a", "/x", "/x/c".
bool cOxFilePath::resolveSymbolicLinks() {
  if (m_components.empty()) return false;
  const std::string start = m_absolute ? "/" : "";
  std::string level;
  bool replaced = false;
  for (size_t i = 0; i < m_components.size(); ++i) {
    const std::string directory = i == 0 ? start : level;
    level = i == 0 ? start + m_components[0] : level + "/" + m_components[i];
    if (resolveSymbolicLink(level, directory)) replaced = true;
  }
  // Parsing folds a ".." brought in by a relative target, as in "/usr/x/../lib", which becomes
  // "/usr/lib".
  if (replaced) setPath(level);
  return replaced;
}

void cOxFilePath::createFileLists(std::set<std::string>& directories, std::set<std::string>& files) {
  directories.clear();
  files.clear();
  const std::string directory = name();
  cOxFilePathIterator end;
  for (cOxFilePathIterator it(*this); it != end; ++it) {
    // The entry's own name: parsing it as path text would change names
    // holding "\", "^" or "$".
    const std::string entry = it.entryName();
    // The test follows links, so a link to a directory is listed as a directory, and one without a
    // target as a file.
    if (isDirectoryImpl(directory + "/" + entry))
      directories.insert(entry);
    else
      files.insert(entry);
  }
}

std::vector<std::string> cOxFilePath::readMountPoints(const std::string& table) {
  std::vector<std::string> mountPoints;
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    const cOxString text(line);
    if (!text.startsWith("/dev/")) continue;
    std::vector<cOxString> fields;
    text.splitString(fields, ' ');
    // From "/dev/sda1 /home ext4 rw 0 0" this takes "/home".
    if (fields.size() >= 3) mountPoints.push_back(fields[1]);
  }
  return mountPoints;
}

void cOxFilePath::getDriveNames(std::vector<std::string>& mountPoints) {
  mountPoints.clear();
  std::ifstream file("/etc/mtab");
  // The extra parentheses keep this from being read as a function declaration. An unreadable table
  // gives an empty string and so no mount points.
  const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const std::string& point : readMountPoints(table))
    if (isDirectoryImpl(point)) mountPoints.push_back(point);
}

bool cOxFilePath::parseStringDefiningFileNames(const std::string& text,
                                               std::list<std::string>& fileNames) {
  fileNames.clear();
  if (text.size() >= 300) {
    const size_t scheme = text.find("file://");
    if (scheme == std::string::npos || scheme >= 10) {
      const size_t lineEnd = text.find('\n');
      if (lineEnd == std::string::npos || lineEnd > 299) return false;
      cOxString first(text.substr(0, lineEnd));
      first.trim();
      if (!existsImpl(first)) return false;
    }
  }
  cOxString all(text);
  all.trim();
  std::vector<cOxString> lines;
  all.splitString(lines, '\n');
  for (cOxString& line : lines) {
    line.trim();
    if (line.startsWith("file://")) line.erase(0, 7);
    cOxFilePath path(line);
    if (path.exists()) fileNames.push_back(path.name());
  }
  return !fileNames.empty();
}

}  // namespace ox3
