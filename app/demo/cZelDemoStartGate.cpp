#include "app/demo/cZelDemoStartGate.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "app/core/cZelSettingsLock.h"
#include "base/files/outputDoor.h"
#include "devices/ports/serialPortOpenerRecords.h"

namespace {

// Readable by its owner only, as the settings beside it.
constexpr mode_t kGateFileMode = 0600;
constexpr std::chrono::milliseconds kLockPoll{20};

bool processEnded(pid_t pid) {
  siginfo_t info{};
  // WNOWAIT leaves the status for the launcher's own wait.
  if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return true;
  return info.si_pid == pid;
}

}  // namespace

bool zelDemoProcessHoldsLock(const std::string& file, pid_t pid) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return false;
  // The inode alone names a file of every file system that has that number.
  const ox3::serialPortOpenerRecords::sLockedFile locked{::major(status.st_dev), ::minor(status.st_dev),
                                                         status.st_ino};
  std::ifstream locks("/proc/locks");
  const std::string text((std::istreambuf_iterator<char>(locks)), std::istreambuf_iterator<char>());
  return ox3::serialPortOpenerRecords::checkFlockHeldBy(text, locked, pid);
}

cZelDemoStartGate::cZelDemoStartGate(const std::string& settingsFile, const std::function<void()>& onWait)
    : mSettingsLockFile(cZelSettingsLock::lockFileOf(settingsFile)) {
  const std::string gate = gateFileOf(settingsFile);
  const std::filesystem::path folder = std::filesystem::path(gate).parent_path();
  if (!folder.empty()) {
    const ox3::outputDoor::cOpened made = ox3::outputDoor::makeFolders(folder.string());
    if (!made.isOpen()) {
      mFailure = made.reason();
      return;
    }
  }
  // Not handed to the program: a copy of the descriptor would hold the gate
  // for the program's whole run.
  ox3::outputDoor::cOpened opened = ox3::outputDoor::open(gate, O_RDWR | O_CREAT | O_NOFOLLOW, kGateFileMode);
  if (!opened.isOpen()) {
    mFailure = opened.reason();
    return;
  }
  mDescriptor = opened.release();
  if (::flock(mDescriptor, LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) onWait();
  while (::flock(mDescriptor, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    mFailure = std::strerror(errno);
    open();
    return;
  }
}

cZelDemoStartGate::~cZelDemoStartGate() { open(); }

void cZelDemoStartGate::openOnceHeld(pid_t program, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (mDescriptor >= 0 && !zelDemoProcessHoldsLock(mSettingsLockFile, program) && !processEnded(program) &&
         std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(kLockPoll);
  open();
}

void cZelDemoStartGate::open() {
  if (mDescriptor < 0) return;
  ::close(mDescriptor);
  mDescriptor = -1;
}
