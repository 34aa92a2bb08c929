#ifndef OX_APP_CORE_CZELSETTINGSOWNERSHIP_H
#define OX_APP_CORE_CZELSETTINGSOWNERSHIP_H

#include <optional>
#include <string>
#include <vector>

#include "base/settings/settingsFileAccess.h"

// An edition's settings as the user who runs it finds them: the settings
// folder, the settings file and its lock, any of which another user's run
// (a start under sudo) may have left as that user's. The start tells the
// user what the program cannot do with them, why, and how to have them
// back; nothing when all three are the user's to use.
class cZelSettingsOwnership {
 public:
  // What the start finds of the three: each that is another user's and not
  // usable as the settings need it, and whether the lock is there at all.
  struct cFound {
    std::optional<ox3::settingsFileAccess::cForeignFile> folder;
    std::optional<ox3::settingsFileAccess::cForeignFile> file;
    std::optional<ox3::settingsFileAccess::cForeignFile> lock;
    bool lockThere = false;
  };

  // Reads the owners and modes of the folder, the file and the lock.
  explicit cZelSettingsOwnership(const std::string& settingsFile);
  // Decides from what was read, for the user the program runs as.
  cZelSettingsOwnership(const std::string& settingsFile, const cFound& found, const std::string& user);

  bool cannotRead() const { return mCannotRead; }
  bool cannotSave() const { return mCannotSave; }
  bool cannotGuard() const { return mCannotGuard; }
  // The line the start tells; empty when the program can read, save and
  // guard these settings as far as their owners go.
  std::string text() const;

 private:
  std::string cannotList() const;

  std::string mSettingsFile;
  std::string mUser;
  std::vector<ox3::settingsFileAccess::cForeignFile> mForeign;
  bool mCannotRead = false;
  bool mCannotSave = false;
  bool mCannotGuard = false;
};

#endif  // OX_APP_CORE_CZELSETTINGSOWNERSHIP_H
