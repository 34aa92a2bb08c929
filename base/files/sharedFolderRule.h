#ifndef OX_BASE_FILES_SHAREDFOLDERRULE_H
#define OX_BASE_FILES_SHAREDFOLDERRULE_H

#include <sys/stat.h>
#include <sys/types.h>

#include <deque>
#include <string>

// What a file of ours may meet in a folder every user may write to and
// whose sticky bit is set (/tmp): another user may plant a link there under
// the name we are about to write, pointing at a file of ours elsewhere, or
// a FIFO that holds the writer until its planter reads. The kernel refuses
// both to a plain open where fs.protected_symlinks and fs.protected_fifos
// are set; a writer that resolves a path itself steps around that, and a
// machine may not set them. The rule is the kernel's, for every user, root
// included: in such a folder a link is followed, and a FIFO or device
// opened, only when its owner is the user or the folder's owner; a writer
// writes into a regular file there only on the same terms (outputDoor.h
// opens every file the program writes so), and writes into one with more
// than one name not at all. Outside such folders nothing is refused.
namespace ox3::sharedFolderRule {

// A folder every user may write to, with its sticky bit set.
bool isShared(mode_t folderMode);
// Whether user may follow a link of linkOwner standing in a folder of
// folderOwner with folderMode.
bool mayFollow(uid_t user, uid_t folderOwner, mode_t folderMode, uid_t linkOwner);
// Whether user may open a file of fileMode and fileOwner standing in that
// folder: a FIFO or device only when it is the user's or the folder owner's;
// any other kind always.
bool mayOpen(uid_t user, uid_t folderOwner, mode_t folderMode, uid_t fileOwner, mode_t fileMode);
// Whether user may write into what stands there, of fileMode and fileOwner:
// as mayOpen, and a regular file too only when it is the user's or the
// folder owner's (the kernel's protected_regular), so that another user's
// file planted under the name never takes the user's data nor lends its
// mode.
bool mayWriteInto(uid_t user, uid_t folderOwner, mode_t folderMode, uid_t fileOwner, mode_t fileMode);

// How a file standing at a name is taken. A writer that empties it or
// writes into it changes that very file, whatever other names it has; one
// that puts a new file in its place by rename leaves it whole; a reader
// only reads it.
enum class eTaking { inPlace, replacing, reading };

// Why a file may not be taken inPlace in that folder although its owner
// may: in a shared folder a regular file with more than one link may be
// another user's link to a file of the user's elsewhere, which the
// kernel's protected_hardlinks would have refused to make.
bool hasOtherLinks(mode_t folderMode, const struct stat& met);

// Why a writer must not take met (lstat's view of what stands at path) in
// a folder of folderState, shown as folderShown: "the file "/tmp/x.csv" in
// the shared folder "/tmp" belongs to another user" (or "the link ...",
// "the FIFO ...", "the device ..."), "the file ... in the shared folder ...
// has more than one name (a hard link)" where taken inPlace; a reader is
// held to mayOpen only. Empty when it may.
std::string writeRefusal(const struct stat& folderState, const struct stat& met, const std::string& path,
                         const std::string& folderShown, eTaking taking = eTaking::inPlace);

// The steps of a walk by name, shared by every walker of paths: the
// kernel's own bound on the links one open follows (ELOOP past it); the
// names of path in order, "" and "." left out; name in folder ("" stands
// for the working folder); that folder as shown ("."); and the folder one
// step up, as the ".." the kernel takes leads there.
constexpr int kMostLinksFollowed = 40;
std::deque<std::string> componentsOf(const std::string& path);
std::string joined(const std::string& folder, const std::string& name);
std::string shownFolder(const std::string& folder);
std::string parentOf(const std::string& folder);

// A path walked as an open walks it.
struct cWalk {
  // The path with every link followed; the given path where the walk met
  // a loop of links, which the open then names itself.
  std::string path;
  // Why the open must not go on, as a reason after the caller's own words:
  // "the link "/tmp/x.csv" in the shared folder "/tmp" belongs to another
  // user" (or "the FIFO ...", "the device ..."); empty when it may.
  std::string refusal;
};

// Walks path component by component as the kernel does, following each
// link the rule allows and stopping at the first it refuses; the last
// name, when it is a FIFO or device, is held to the rule too. A name that
// is missing ends the walk without a refusal: what comes after it is made
// by the open. Outside the walk's own reads, no file is touched.
cWalk walk(const std::string& path);

// The same for what a descriptor opened at walked (a path walk() gave)
// turned out to be: a FIFO or device planted after the walk is refused
// here, before the first byte goes to it.
std::string openedRefusal(int descriptor, const std::string& walked);

// Opens walked (a path walk() gave and allowed) as ::open(walked, flags,
// mode) would, waiting only where that open waits (a FIFO nobody reads
// yet, once its owner is known to be allowed), but no link at its last
// name, and holds what it opened to the rule before handing it out. The
// descriptor is blocking unless flags ask otherwise. -1 with refusal set,
// or with errno as the failed call left it.
int openChecked(const std::string& walked, int flags, mode_t mode, std::string& refusal);

}  // namespace ox3::sharedFolderRule

#endif  // OX_BASE_FILES_SHAREDFOLDERRULE_H
