#ifndef OX_BASE_COXREPLACINGFILE_H
#define OX_BASE_COXREPLACINGFILE_H

#include <sys/types.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/files/cOxFileStream.h"
#include "base/files/outputDoor.h"

namespace ox3 {

// A file written under a temporary name in its target's directory and put
// in the target's place in one rename, only once the whole of it is written
// and on the disk. Until then the old file of that name stays as it was; a
// write that fails (a full disk, a read-only directory) leaves it untouched.
// The temporary file goes with the object unless committed.
//
// A writer either writes through stream() or opens temporaryName() itself
// (a stream, a library that writes by name) and closes it before commit().
// The new file takes the old file's permissions and group where that was
// the user's own, else newFileMode less the umask: another user's file
// never lends its mode or owner. A link as target is followed, so the link
// stays and its file is replaced. The target is reached through the one
// door of every writer (outputDoor.h). A target that is no regular file (a
// device, a pipe) is written directly: temporaryName() is then the target.
// In a folder every user may write to with its sticky bit set (/tmp), a
// link, FIFO, device or regular file of another user planted there is
// refused at once, as the kernel's fs.protected_symlinks, protected_fifos
// and protected_regular refuse it (sharedFolderRule.h): isOpen() is false,
// isRefused() true and failure() says whose and where.
//
// A temporary file is named ".<target's name>.oxtmp@<machine>.<process
// id>.<6 letters>", so that it names its writer and is told from a user's
// file (see writerTemporaries.h): a writer killed before its commit or
// discard leaves it (and what a library writing it by name made beside it,
// such as SQLite's "-journal"), and the next write into the same folder on
// the same machine, of any target, removes it once its writer can no
// longer write it, along with
// an older build's ".<target's name>.<process id>.<6 letters>" of that
// write's own target; removeLeftovers does the same at a start-up for the
// program's own folders, there of every target in either form.
//
// Failures are results: isOpen() and commit() give false and failure() the
// system's reason ("No space left on device"). One thread at a time.
class cOxReplacingFile {
 public:
  explicit cOxReplacingFile(const std::string& target, mode_t newFileMode = 0666);
  ~cOxReplacingFile();
  cOxReplacingFile(const cOxReplacingFile&) = delete;
  cOxReplacingFile& operator=(const cOxReplacingFile&) = delete;

  // False when no temporary file could be made beside the target.
  bool isOpen() const { return m_descriptor >= 0; }
  const std::string& targetName() const { return m_target; }
  // Empty when the temporary file could not be made.
  const std::string& temporaryName() const { return m_temporary; }

  // Writes into the temporary file through the one write loop
  // (outputWrites.h); a failed write sets badbit and keeps the reason for
  // failure(): an end of the program that stops the write gives
  // "Interrupted system call", and commit() then keeps the older file.
  std::ostream& stream();

  // Flushes stream(), puts the data on the disk, closes and renames the
  // temporary file over the target. False, with the temporary file removed
  // and the target untouched, when any step fails or a write before failed.
  bool commit();
  // Removes the temporary file; a failed write through stream(), else error
  // (an errno value, 0 for none), becomes the reason when none is known yet.
  void discard(int error = 0);

  // Removes, in the folder of fileInFolder (a link followed), a folder of
  // the program's own, the temporary files of writers that can no longer
  // write them, of every target there and of either form, and the files
  // made beside them; never a running writer's, never a file of another
  // name, kind or owner. Nothing for an empty name. Any thread.
  static void removeLeftovers(const std::string& fileInFolder);
  // The same in a folder of the program's own where a user may keep files
  // too (the settings folder): there an older build's unmarked temporaries
  // go only of the targets named (file names without a folder).
  static void removeLeftoversOf(const std::string& fileInFolder, const std::vector<std::string>& targets);
  // The same in a folder that may be a user's (saved profiles in the home
  // folder): there an older build's unmarked temporaries go only where
  // their target has fileInFolder's ending (writerTemporaries.h).
  static void removeLeftoversOfKind(const std::string& fileInFolder);

  // Whether the file takes a move of its position: a FIFO or a pipe takes
  // none, so that a writer that seeks back, or writes it by name, fails
  // on it (ESPIPE, "Illegal seek").
  bool takesSeeks() const;

  // The reason of the first failure; empty while none happened.
  const std::string& failure() const { return m_failure; }
  // The failure is the shared folders' rule refusing what another user
  // planted under the target's name.
  bool isRefused() const { return m_refused; }
  bool isCommitted() const { return m_committed; }

 private:
  void open(mode_t newFileMode);
  void openDirect();
  void noteFailure(int error);
  void noteRefusal(const std::string& refusal);
  void closeDescriptor();

  std::string m_target;
  // The target's folder as the door walked it: the temporary is made,
  // renamed and removed there, whatever its path turns into meanwhile.
  outputDoor::cPlace m_folder;
  std::string m_temporary;
  int m_descriptor = -1;
  bool m_committed = false;
  bool m_direct = false;
  bool m_refused = false;
  std::string m_failure;
  std::unique_ptr<cOxDescriptorBuffer> m_buffer;
  std::unique_ptr<std::ostream> m_stream;
};

}  // namespace ox3

#endif  // OX_BASE_COXREPLACINGFILE_H
