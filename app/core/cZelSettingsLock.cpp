/*
 * Takes an exclusive lock on the lock file in the constructor and holds it through the open
 * descriptor until the destructor closes it. Construction ends in one of three states: lock held,
 * taken by another copy, or a failure text; the two message functions word the last two.
 */
#include "app/core/cZelSettingsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/files/outputDoor.h"

namespace {

// Readable by its owner only, as the settings beside it.
constexpr mode_t kLockFileMode = 0600;

}  // namespace

std::string cZelSettingsLock::anotherCopyText(const std::string& settingsFile) {
  return "Another copy of the program runs on the settings " + settingsFile +
         ".\nThis copy ends without connecting to their devices, so that only one copy drives them "
         "and the settings stay as that copy writes them.";
}

std::string cZelSettingsLock::noLockText() const {
  return "No lock could be taken on " + mLockFile + " (" + mFailure +
         "); another copy started on these settings would not be noticed.";
}

cZelSettingsLock::cZelSettingsLock(const std::string& settingsFile)
    : mSettingsFile(settingsFile), mLockFile(lockFileOf(settingsFile)) {
  // A bare file name has an empty parent path, and then there is no folder to make.
  const std::filesystem::path folder = std::filesystem::path(mLockFile).parent_path();
  if (!folder.empty()) {
    const ox3::outputDoor::cOpened made = ox3::outputDoor::makeFolders(folder.string());
    if (!made.isOpen()) {
      mFailure = made.reason();
      return;
    }
  }
  // A link planted where the lock goes would have the program make a file
  // wherever it points.
  ox3::outputDoor::cOpened opened = ox3::outputDoor::open(mLockFile, O_RDWR | O_CREAT | O_NOFOLLOW, kLockFileMode);
  if (!opened.isOpen()) {
    mFailure = opened.reason();
    return;
  }
  mDescriptor = opened.release();
  // LOCK_NB makes a held lock fail at once instead of blocking the start until the other copy
  // ends.
  if (::flock(mDescriptor, LOCK_EX | LOCK_NB) == 0) return;
  // Saved first because close may overwrite errno, which decides below between another copy and a
  // real failure.
  const int error = errno;
  ::close(mDescriptor);
  mDescriptor = -1;
  if (error == EWOULDBLOCK)
    mTakenByAnother = true;
  else
    mFailure = std::strerror(error);
}

cZelSettingsLock::~cZelSettingsLock() {
  // Closing lets go of the lock but leaves the file on disk, so finding the file does not mean
  // that a copy runs.
  if (mDescriptor >= 0) ::close(mDescriptor);
}
