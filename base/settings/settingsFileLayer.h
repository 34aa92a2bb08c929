#ifndef OX_BASE_SETTINGS_SETTINGSFILELAYER_H
#define OX_BASE_SETTINGS_SETTINGSFILELAYER_H

#include <sys/stat.h>
#include <sys/types.h>

#include <memory>
#include <string>

#include "base/files/outputDoor.h"

// The program's own SQLite file layer for its settings and profile files.
// SQLite's default layer opens a file, its journal and its write-ahead log
// by name, each time it needs one; a folder swapped for a link between the
// door's walk and those opens would be followed. While a cHeldFile lives,
// every open of its file and of the companions SQLite keeps beside it
// ("-journal", "-wal", "-shm"), every look at them and every removal of
// them is made from the folder the door walked to (openat, fstatat,
// unlinkat), never by the name again; a file made there is readable by
// its owner only. Only a regular file is taken, and none ever waits in an
// open: a FIFO, device or folder at the name fails at once. What a file
// written there meets is held to the shared folders' rule as a write in
// place (sharedFolderRule.h), the link count included.
//
// The layer also keeps, for each thread, the errno of the last of its file
// calls that failed (an open, read, write, sync, truncation or lock),
// which SQLite loses inside a commit and keeps for no read-only or
// cannot-open failure. clearLastErrno() forgets it, so that a store clears
// it at each of its calls and says a failure with that call's reason.
//
// install() puts the layer in front of SQLite's default layer, once per
// process; a layer put in front of it later (cZelStoreProgress) passes its
// calls on to it. Files not held pass through unchanged.
namespace ox3::settingsFileLayer {

// False, with SQLite's words in failure, when SQLite did not take it.
bool install(const char** failure = nullptr);

// "the FIFO "<path>" is no regular file" (or "the device ...", "the socket
// ..."); empty for a regular file or a folder, for which the system's "Is
// a directory" stands.
std::string notRegularText(mode_t mode, const std::string& path);

// A file the door walked to, held for SQLite: name() is the name to hand
// to sqlite3_open_v2 as long as the object lives, which outlives the
// connection. An open for writing is held to the rule of a write in place;
// one for reading meets the rule of links, FIFOs and devices only.
class cHeldFile {
 public:
  explicit cHeldFile(const outputDoor::cPlace& place);
  ~cHeldFile();
  cHeldFile(const cHeldFile&) = delete;
  cHeldFile& operator=(const cHeldFile&) = delete;

  // False when the folder's descriptor could not be taken; error() says why.
  bool isHeld() const;
  int error() const { return m_error; }
  const std::string& name() const;
  // Sets the mode of the file SQLite opened on its descriptor (fchmod): 0,
  // or the errno; EBADF before SQLite opened it.
  int setMode(mode_t mode) const;
  // The errno that kept SQLite from opening the file for writing, so that
  // it took it read-only ("Read-only file system"); 0 when none did.
  int writeRefusedErrno() const;

  struct cEntry;

 private:
  std::shared_ptr<cEntry> m_entry;
  int m_error = 0;
};

// The errno of the last failed file call of this thread since
// clearLastErrno(); 0 when none failed.
int lastErrno();
void clearLastErrno();
// Why the layer itself refused the last open of this thread since
// clearLastErrno() (a FIFO at the name, another user's file); empty when
// it refused none.
const std::string& lastRefusal();

}  // namespace ox3::settingsFileLayer

#endif  // OX_BASE_SETTINGS_SETTINGSFILELAYER_H
