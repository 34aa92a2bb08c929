#ifndef OX_APP_CORE_CZELSETTINGSLOCK_H
#define OX_APP_CORE_CZELSETTINGSLOCK_H

#include <string>

// One running copy of an edition per settings folder: an advisory lock on a
// file beside the edition's settings file ("<settings file>.lock"), held as
// long as the object lives. Two copies on one folder would both drive the
// devices the settings name and write over each other's files. The system
// lets go of the lock when the process ends, however it ends, so a copy
// that crashed never keeps the next one out. A folder where no lock can be
// taken at all (no such folder can be made, a file system without locks)
// keeps no copy out either: only another copy holding the lock does.
class cZelSettingsLock {
 public:
  static constexpr const char* kAnotherCopyTitle = "Another Copy Runs";
  // What a copy that finds the lock taken says.
  static std::string anotherCopyText(const std::string& settingsFile);
  // The lock file beside settingsFile.
  static std::string lockFileOf(const std::string& settingsFile) { return settingsFile + ".lock"; }

  explicit cZelSettingsLock(const std::string& settingsFile);
  ~cZelSettingsLock();
  cZelSettingsLock(const cZelSettingsLock&) = delete;
  cZelSettingsLock& operator=(const cZelSettingsLock&) = delete;

  // Another running copy holds the lock.
  bool takenByAnotherCopy() const { return mTakenByAnother; }
  // Empty when the lock is this copy's or another's; otherwise why no lock
  // could be taken, in the system's words.
  const std::string& failure() const { return mFailure; }
  // That failure as the program says it.
  std::string noLockText() const;
  const std::string& lockFile() const { return mLockFile; }
  const std::string& settingsFile() const { return mSettingsFile; }

 private:
  std::string mSettingsFile;
  std::string mLockFile;
  std::string mFailure;
  int mDescriptor = -1;
  bool mTakenByAnother = false;
};

#endif  // OX_APP_CORE_CZELSETTINGSLOCK_H
