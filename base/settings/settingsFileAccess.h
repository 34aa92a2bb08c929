#ifndef OX_BASE_SETTINGS_SETTINGSFILEACCESS_H
#define OX_BASE_SETTINGS_SETTINGSFILEACCESS_H

#include <optional>
#include <string>

// Settings that another user's run left behind (a start under sudo makes
// the files root's): what this user may not do with them and who owns
// them, so that the program can say why its settings do not read or save
// and what the user can do about it.
namespace ox3::settingsFileAccess {

// A file or folder of another user that this program's user cannot use
// as the settings need it.
struct cForeignFile {
  std::string path;
  std::string owner;        // the owner's name, else the number
  std::string permissions;  // as ls shows them: "rw-------"
  bool readable = false;    // a folder: listable and enterable
  bool writable = false;    // a folder: files can be made in it
};

// The file as this user meets it; nothing when it is missing, is this
// user's own, or its permissions let this user read and write it (enter
// and write into it, for a folder).
std::optional<cForeignFile> foreignFile(const std::string& path);

// "<owner>, with the permissions <permissions>".
std::string ownerText(const cForeignFile& file);

// The name of the user the program runs as, else the number.
std::string runningUser();

}  // namespace ox3::settingsFileAccess

#endif  // OX_BASE_SETTINGS_SETTINGSFILEACCESS_H
