#include "devices/ports/serialPortOpeners.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace ox3::serialPortOpeners {

namespace {

struct cDirectoryCloser {
  void operator()(DIR* directory) const { ::closedir(directory); }
};
using cDirectory = std::unique_ptr<DIR, cDirectoryCloser>;

bool isProcessNumber(const char* name) {
  if (*name == '\0') return false;
  for (const char* c = name; *c != '\0'; ++c)
    if (std::isdigit(static_cast<unsigned char>(*c)) == 0) return false;
  return true;
}

// The number of the pseudo-terminal behind a slave device, or -1 for any
// other device (the kernel numbers slaves from major 136 on, 256 a major).
constexpr unsigned kFirstPtySlaveMajor = 136, kLastPtySlaveMajor = 143, kMinorsPerMajor = 256;
constexpr unsigned kPtmxMajor = 5, kPtmxMinor = 2;

long ptyIndexOf(dev_t device) {
  const unsigned major = ::major(device);
  if (major < kFirstPtySlaveMajor || major > kLastPtySlaveMajor) return -1;
  return long((major - kFirstPtySlaveMajor) * kMinorsPerMajor + ::minor(device));
}

// Whether the descriptor of the process is the master of pseudo-terminal
// ptyIndex, as its fdinfo names it.
bool isMasterOf(const std::string& process, const char* descriptor, long ptyIndex) {
  std::ifstream info("/proc/" + process + "/fdinfo/" + descriptor);
  std::string key;
  long index = -1;
  while (info >> key)
    if (key == "tty-index:" && info >> index) return index == ptyIndex;
  return false;
}

// What one process has of the character device: the device itself, and
// (for a pseudo-terminal) its master.
struct cOpens {
  bool device = false;
  bool master = false;
};

cOpens processOpens(const std::string& process, dev_t device) {
  cOpens opens;
  const long ptyIndex = ptyIndexOf(device);
  const std::string table = "/proc/" + process + "/fd";
  const cDirectory descriptors(::opendir(table.c_str()));
  if (!descriptors) return opens;
  const int tableFd = ::dirfd(descriptors.get());
  while (const dirent* entry = ::readdir(descriptors.get())) {
    if (entry->d_name[0] == '.') continue;
    struct stat target{};
    // Follows the link to what the descriptor stands for.
    if (::fstatat(tableFd, entry->d_name, &target, 0) != 0 || !S_ISCHR(target.st_mode)) continue;
    if (target.st_rdev == device) opens.device = true;
    else if (ptyIndex >= 0 && ::major(target.st_rdev) == kPtmxMajor && ::minor(target.st_rdev) == kPtmxMinor &&
             isMasterOf(process, entry->d_name, ptyIndex))
      opens.master = true;
  }
  return opens;
}

}  // namespace

bool checkOpenInAnotherProcess(int fd) {
  struct stat port{};
  if (::fstat(fd, &port) != 0 || !S_ISCHR(port.st_mode)) return false;
  const std::string self = std::to_string(::getpid());
  const cDirectory processes(::opendir("/proc"));
  if (!processes) return false;
  while (const dirent* entry = ::readdir(processes.get())) {
    if (!isProcessNumber(entry->d_name) || self == entry->d_name) continue;
    // The master's holder is the line's far end (the module or its
    // simulation), which keeps the slave open too: it uses no port.
    const cOpens opens = processOpens(entry->d_name, port.st_rdev);
    if (opens.device && !opens.master) return true;
  }
  return false;
}

}  // namespace ox3::serialPortOpeners
