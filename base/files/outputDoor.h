#ifndef OX_BASE_FILES_OUTPUTDOOR_H
#define OX_BASE_FILES_OUTPUTDOOR_H

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "base/files/cOxFileStream.h"
#include "base/files/sharedFolderRule.h"

// The one way every file the program writes is opened. A path is walked
// component by component from descriptors (openat), so that what the rule
// checked is what is opened: a folder on the way or the last name swapped
// for a link after the check is never followed. The shared folders' rule
// (sharedFolderRule.h) holds at every step: in a folder every user may
// write to with its sticky bit set (/tmp), a link is followed, and a FIFO,
// a device or a regular file is opened, only when it is the user's or the
// folder owner's, as the kernel's protected_symlinks, protected_fifos and
// protected_regular rules give. The user's own links on the way stay
// followed, as a plain open follows them. A folder missing on the way, or
// one whose state cannot be read, fails the open with the system's reason.
//
// A FIFO that nobody reads yet is waited on, as a plain open waits, once
// its owner is known to be allowed; O_NONBLOCK in the flags answers ENXIO
// at once instead. The descriptor handed out is blocking unless the flags
// ask otherwise. Each writer keeps its own words for a failure and puts
// reason() after them. A file written in place (open) is held to the rule
// as sharedFolderRule::eTaking::inPlace: in a shared folder one with more
// than one name is refused too.
namespace ox3::outputDoor {

// A descriptor the door opened, or why it did not. Closes it on
// destruction unless released. Move only.
class cOpened {
 public:
  cOpened() = default;
  ~cOpened();
  cOpened(cOpened&& other) noexcept;
  cOpened& operator=(cOpened&& other) noexcept;
  cOpened(const cOpened&) = delete;
  cOpened& operator=(const cOpened&) = delete;

  bool isOpen() const { return m_descriptor >= 0; }
  int descriptor() const { return m_descriptor; }
  // Hands the descriptor to the caller, who closes it.
  int release();

  // The shared folders' rule refused what stands on the way.
  bool isRefused() const { return !m_refusal.empty(); }
  // The errno of the step that failed; 0 when open or refused.
  int error() const { return m_error; }
  // Why the open failed, as a reason after the writer's own words: the
  // rule's "the link "/tmp/x.csv" in the shared folder "/tmp" belongs to
  // another user" or the system's "Permission denied"; empty when open.
  std::string reason() const;
  // The name the walk led to, every link followed (relative where the
  // path was).
  const std::string& path() const { return m_path; }

  // For the door's own steps.
  static cOpened failed(int error, std::string path);
  static cOpened refused(std::string refusal, std::string path);
  static cOpened opened(int descriptor, std::string path);

 private:
  int m_descriptor = -1;
  int m_error = 0;
  std::string m_refusal;
  std::string m_path;
};

// Opens path for writing with flags (O_WRONLY or O_RDWR, and O_CREAT,
// O_TRUNC, O_APPEND, O_NONBLOCK as a plain open takes them; O_CLOEXEC and
// O_NOCTTY are added) and mode for a file it makes. An existing regular
// file is emptied only once it is known to be the one checked. With
// O_CREAT | O_EXCL whatever stands at the last name, a link too, gives
// EEXIST, and with O_NOFOLLOW a link there gives ELOOP, as the kernel
// gives them; links on the way are followed as the rule allows.
cOpened open(const std::string& path, int flags, mode_t mode = 0666);

// Where a whole-file writer puts its file: the folder the walk of path
// ended in, open, and the last name there, with what stands at it. The
// name standing at the end, when any, is held to the rule; a link there
// that the rule allows is followed, so that the link stays and its file
// is replaced. With followLast false a link at the end is the place itself.
// taking says what the caller does with the file standing there: a writer
// that replaces it by rename leaves a file of more than one name whole, one
// that writes into it does not, and a reader meets only the rule of links,
// FIFOs and devices.
class cPlace {
 public:
  cPlace() = default;
  ~cPlace();
  cPlace(cPlace&& other) noexcept;
  cPlace& operator=(cPlace&& other) noexcept;
  cPlace(const cPlace&) = delete;
  cPlace& operator=(const cPlace&) = delete;

  bool isFound() const { return m_folder >= 0; }
  // The folder's descriptor (O_PATH), valid while the place lives.
  int folder() const { return m_folder; }
  // The folder as a path, "." for the working folder.
  const std::string& folderPath() const { return m_folderPath; }
  const std::string& name() const { return m_name; }
  // folderPath() and name() joined: where the walk led.
  std::string path() const;
  bool exists() const { return m_exists; }
  // What stands at the name (lstat's view), when exists().
  const struct stat& standing() const { return m_standing; }
  bool isRefused() const { return !m_refusal.empty(); }
  int error() const { return m_error; }
  std::string reason() const;

 private:
  friend cPlace placeOf(const std::string& path, bool followLast);
  friend class cWalker;
  int m_folder = -1;
  std::string m_folderPath;
  std::string m_name;
  bool m_exists = false;
  struct stat m_standing {};
  int m_error = 0;
  std::string m_refusal;
};

cPlace placeOf(const std::string& path, bool followLast = true,
              sharedFolderRule::eTaking taking = sharedFolderRule::eTaking::replacing);

// Makes the folder path and every folder missing on the way to it, each
// with mode (less the umask) from the folder in hand (mkdirat), a link on
// the way followed as the rule allows and one it refuses never: the folder
// at the end, held as an O_PATH descriptor, or why not (a name on the way
// that is no folder gives ENOTDIR). Folders that stand are taken as they
// are.
cOpened makeFolders(const std::string& path, mode_t mode = 0777);

// Opens stream on the descriptor open(path, ...) opened, for writing with
// mode as std::ofstream::open takes it (ios::trunc and ios::app as there;
// ios::in reads what it writes), the file opened once: its writes go
// through the one write loop (outputWrites.h). False, with the reason in
// reason and stream failed, when the door did not open.
bool openStream(cOxFileStream& stream, const std::string& path, std::ios::openmode mode, std::string& reason);
bool openStream(cOxReadWriteFileStream& stream, const std::string& path, std::ios::openmode mode,
                std::string& reason);

}  // namespace ox3::outputDoor

#endif  // OX_BASE_FILES_OUTPUTDOOR_H
