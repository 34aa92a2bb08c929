// The door of every writer opening an output path into a tree of folders,
// shared folders, links, FIFOs and files, some of them another user's (see
// outputTreeFuzz.h), and a whole-file writer replacing the file there.
// Whatever the tree: a regular file another user owns in a shared folder
// of which that user is not the owner keeps its bytes; a refusal says why
// and changes no file; an open descriptor is the file the walked path
// names now; a replaced file is the user's.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/files/cOxReplacingFile.h"
#include "base/files/outputDoor.h"
#include "fuzz/base/outputTreeFuzz.h"

namespace {

namespace door = ox3::outputDoor;
namespace tree = oxFuzzOutputTree;

void checkOpen(tree::cTree& planted, const std::string& path) {
  const tree::tContents before = planted.contents();
  door::cOpened opened = door::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
  if (opened.isOpen()) {
    if (opened.isRefused() || !opened.reason().empty()) std::abort();
    struct stat written {};
    struct stat named {};
    if (::fstat(opened.descriptor(), &written) != 0 || ::stat(opened.path().c_str(), &named) != 0) std::abort();
    if (written.st_dev != named.st_dev || written.st_ino != named.st_ino) std::abort();
    if (opened.path().rfind(planted.root().string(), 0) != 0) std::abort();
    [[maybe_unused]] const ssize_t ignored = ::write(opened.descriptor(), "door", 4);
  } else {
    if (opened.reason().empty()) std::abort();
    if (opened.isRefused() && (opened.error() != 0 || planted.contents() != before)) std::abort();
  }
  if (tree::anotherUsersFileChanged(before, planted.contents())) std::abort();
}

void checkReplace(tree::cTree& planted, const std::string& path) {
  const door::cPlace place = door::placeOf(path);
  // A FIFO or device is written directly, as it comes; this checks the
  // temporary and its rename.
  if (!place.isFound() || (place.exists() && !S_ISREG(place.standing().st_mode))) return;
  const tree::tContents before = planted.contents();
  ox3::cOxReplacingFile file(path);
  file.stream() << "replaced";
  const bool committed = file.commit();
  if (!committed && file.failure().empty()) std::abort();
  struct stat made {};
  if (committed && (::stat(file.targetName().c_str(), &made) != 0 || made.st_uid != ::geteuid())) std::abort();
  if (tree::anotherUsersFileChanged(before, planted.contents())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tree::cTree planted("ox_output_door_fuzz");
  const std::string path = planted.plant(data, size);
  checkOpen(planted, path);
  checkReplace(planted, path);
  return 0;
}
