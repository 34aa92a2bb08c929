#ifndef OX_BASE_SETTINGS_SETTINGSFILEACCESS_H
#define OX_BASE_SETTINGS_SETTINGSFILEACCESS_H

#include <sys/stat.h>
#include <sys/types.h>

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
// The same decided from what lstat gave for path and from what the kernel
// lets user do with it (list and enter, make files in, for a folder).
std::optional<cForeignFile> foreignFileOf(const std::string& path, const struct stat& met, uid_t user,
                                          bool readable, bool writable);

// --- the files SQLite keeps beside a settings or profile file ---
// Its rollback journal ("<file>-journal"), write-ahead log ("<file>-wal")
// and that log's shared memory ("<file>-shm"). SQLite plays a journal or
// log it finds there back into the file at its first read, whoever put it
// there: in a shared folder (sharedFolderRule.h) one that neither the user
// nor the folder's owner owns keeps the file unopened, as a planted link
// at the file's own name does. Outside such folders nothing is refused.

// Why the companion (a "-journal", "-wal" or "-shm" name) that lstat met
// with companionOwner, in a folder of folderOwner with folderMode, may not
// be taken: "the journal "/tmp/v.db-journal" in the shared folder "/tmp"
// belongs to another user" (or "the write-ahead log ...", "the write-ahead
// log's shared memory ..."); empty when it may.
std::string companionRefusalOf(const std::string& companion, const std::string& folder, uid_t user,
                               uid_t folderOwner, mode_t folderMode, uid_t companionOwner);
// The same for the companions that stand beside file now (a path the walk
// gave, with no link at its last name); empty when none is refused.
std::string companionRefusal(const std::string& file);

// "<owner>, with the permissions <permissions>".
std::string ownerText(const cForeignFile& file);

// The name of the user the program runs as, else the number.
std::string runningUser();

}  // namespace ox3::settingsFileAccess

#endif  // OX_BASE_SETTINGS_SETTINGSFILEACCESS_H
