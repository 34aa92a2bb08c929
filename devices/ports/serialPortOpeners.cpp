#include "devices/ports/serialPortOpeners.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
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

// Whether one of the process's descriptors is the character device.
bool processHasOpen(const std::string& process, dev_t device) {
  const std::string table = "/proc/" + process + "/fd";
  const cDirectory descriptors(::opendir(table.c_str()));
  if (!descriptors) return false;
  const int tableFd = ::dirfd(descriptors.get());
  while (const dirent* entry = ::readdir(descriptors.get())) {
    if (entry->d_name[0] == '.') continue;
    struct stat target{};
    // Follows the link to what the descriptor stands for.
    if (::fstatat(tableFd, entry->d_name, &target, 0) != 0) continue;
    if (S_ISCHR(target.st_mode) && target.st_rdev == device) return true;
  }
  return false;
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
    if (processHasOpen(entry->d_name, port.st_rdev)) return true;
  }
  return false;
}

}  // namespace ox3::serialPortOpeners
