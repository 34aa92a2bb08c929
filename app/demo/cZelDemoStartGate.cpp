#include "app/demo/cZelDemoStartGate.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "app/core/cZelSettingsLock.h"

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

bool zelDemoLocksListHolds(std::istream& locks, unsigned long long inode, pid_t pid) {
  const std::string inodeEnd = ":" + std::to_string(inode);
  const std::string holderId = std::to_string(pid);
  // "1: FLOCK  ADVISORY  WRITE 4242 08:02:131 0 EOF"; a waiter's line has
  // "->" after the number.
  for (std::string line; std::getline(locks, line);) {
    std::istringstream words(line);
    std::string number, kind, advisory, access, holder, where;
    words >> number >> kind;
    if (kind == "->") words >> kind;
    words >> advisory >> access >> holder >> where;
    if (kind != "FLOCK" || holder != holderId) continue;
    if (where.size() > inodeEnd.size() &&
        where.compare(where.size() - inodeEnd.size(), inodeEnd.size(), inodeEnd) == 0)
      return true;
  }
  return false;
}

bool zelDemoProcessHoldsLock(const std::string& file, pid_t pid) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return false;
  std::ifstream locks("/proc/locks");
  return zelDemoLocksListHolds(locks, status.st_ino, pid);
}

cZelDemoStartGate::cZelDemoStartGate(const std::string& settingsFile, const std::function<void()>& onWait)
    : mSettingsLockFile(cZelSettingsLock::lockFileOf(settingsFile)) {
  const std::string gate = gateFileOf(settingsFile);
  std::error_code made;
  const std::filesystem::path folder = std::filesystem::path(gate).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, made);
  // Not handed to the program: a copy of the descriptor would hold the gate
  // for the program's whole run.
  mDescriptor = ::open(gate.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kGateFileMode);
  if (mDescriptor < 0) {
    mFailure = std::strerror(errno);
    return;
  }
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
