#include "devices/ports/serialPortOpeners.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>

#include "base/files/fileContents.h"
#include "devices/ports/serialPortOpenerRecords.h"

namespace ox3::serialPortOpeners {

namespace {

struct cDirectoryCloser {
  void operator()(DIR* directory) const { ::closedir(directory); }
};
using cDirectory = std::unique_ptr<DIR, cDirectoryCloser>;

// The number of the pseudo-terminal behind a slave device, or -1 for any
// other device (the kernel numbers slaves from major 136 on, 256 a major).
constexpr unsigned kFirstPtySlaveMajor = 136, kLastPtySlaveMajor = 143, kMinorsPerMajor = 256;
constexpr unsigned kPtmxMajor = 5, kPtmxMinor = 2;

long ptyIndexOf(dev_t device) {
  const unsigned major = ::major(device);
  if (major < kFirstPtySlaveMajor || major > kLastPtySlaveMajor) return -1;
  return long((major - kFirstPtySlaveMajor) * kMinorsPerMajor + ::minor(device));
}

bool isPtmx(dev_t device) { return ::major(device) == kPtmxMajor && ::minor(device) == kPtmxMinor; }

// A process may close its descriptor while its entry is read: no text.
std::string fileText(const std::string& path) { return fileContents::read(path).value_or(std::string()); }

// Whether the descriptor of the process is the master of pseudo-terminal
// ptyIndex, as its fdinfo names it.
bool isMasterOf(const std::string& process, const char* descriptor, long ptyIndex) {
  const std::optional<long> index =
      serialPortOpenerRecords::readPtyIndex(fileText("/proc/" + process + "/fdinfo/" + descriptor));
  return index == ptyIndex;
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
    else if (ptyIndex >= 0 && isPtmx(target.st_rdev) && isMasterOf(process, entry->d_name, ptyIndex))
      opens.master = true;
  }
  return opens;
}

bool checkOpenInAProcess(dev_t device, std::optional<pid_t> leftOut) {
  const cDirectory processes(::opendir("/proc"));
  if (!processes) return false;
  while (const dirent* entry = ::readdir(processes.get())) {
    const std::optional<pid_t> process = serialPortOpenerRecords::readProcessNumber(entry->d_name);
    if (!process || process == leftOut) continue;
    // The master's holder is the line's far end (the module or its
    // simulation), which keeps the slave open too: it uses no port.
    const cOpens opens = processOpens(entry->d_name, device);
    if (opens.device && !opens.master) return true;
  }
  return false;
}

}  // namespace

bool checkOpenInAnotherProcess(int fd) {
  struct stat port{};
  if (::fstat(fd, &port) != 0 || !S_ISCHR(port.st_mode)) return false;
  return checkOpenInAProcess(port.st_rdev, ::getpid());
}

bool checkOpenInAnyProcess(dev_t device) { return checkOpenInAProcess(device, std::nullopt); }

bool checkFlockedByAnyProcess(const struct stat& file) {
  const serialPortOpenerRecords::sLockedFile locked{::major(file.st_dev), ::minor(file.st_dev), file.st_ino};
  return serialPortOpenerRecords::checkFlockHeld(fileText("/proc/locks"), locked);
}

bool checkFlockedByThisProcess(const struct stat& file) {
  const serialPortOpenerRecords::sLockedFile locked{::major(file.st_dev), ::minor(file.st_dev), file.st_ino};
  return serialPortOpenerRecords::checkFlockHeldBy(fileText("/proc/locks"), locked, ::getpid());
}

}  // namespace ox3::serialPortOpeners
