// The settings files' ownership as the program reads it: what lstat gave
// for the settings folder, file or lock (owner, mode) with what the kernel
// lets the user do with it, and a companion SQLite keeps beside the file
// (its journal, write-ahead log or that log's shared memory) with its owner
// and the owner and mode of the folder it stands in. The input's first 18
// bytes give them: the companion's kind (byte 0, modulo 3), the user, the
// folder's owner (4 bytes each, little-endian), the folder's mode (2), the
// companion's and file's owner (4), the file's mode (2) and whether the file
// reads and writes (byte 17, bits 0 and 1); the rest is the file's path.
// Whatever they hold: a file is another user's to tell only when it is not
// the user's and not usable both ways, its permissions shown as ls shows
// them; a companion is refused exactly where the folder is shared and its
// owner is neither the user nor the folder's owner, the refusal naming it
// and the folder.
#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/settings/settingsFileAccess.h"

namespace {

namespace access = ox3::settingsFileAccess;

constexpr size_t kHeaderBytes = 18;

uint32_t word(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
uint16_t half(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

struct companion {
  const char* suffix;
  const char* shownAs;
};
constexpr std::array<companion, 3> kCompanions{{{"-journal", "the journal"},
                                               {"-wal", "the write-ahead log"},
                                               {"-shm", "the write-ahead log's shared memory"}}};

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void checkForeignFile(const std::string& path, uid_t user, uid_t owner, mode_t mode, bool readable, bool writable) {
  struct stat met {};
  met.st_uid = owner;
  met.st_mode = mode;
  const auto file = access::foreignFileOf(path, met, user, readable, writable);
  if (file.has_value() != (owner != user && !(readable && writable))) std::abort();
  if (!file) return;
  if (file->path != path || file->readable != readable || file->writable != writable || file->owner.empty())
    std::abort();
  static constexpr char kLetters[] = "rwxrwxrwx";
  if (file->permissions.size() != 9) std::abort();
  for (size_t bit = 0; bit < 9; ++bit) {
    const bool set = (mode & (0400u >> bit)) != 0;
    if (file->permissions[bit] != (set ? kLetters[bit] : '-')) std::abort();
  }
  if (access::ownerText(*file) != file->owner + ", with the permissions " + file->permissions) std::abort();
}

void checkCompanion(const std::string& path, const companion& kind, uid_t user, uid_t folderOwner, mode_t folderMode,
                    uid_t owner) {
  const std::string name = path + kind.suffix;
  const std::string folder = "/shared";
  const std::string refusal = access::companionRefusalOf(name, folder, user, folderOwner, folderMode, owner);
  const bool shared = (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0;
  if (refusal.empty() != (!shared || owner == user || owner == folderOwner)) std::abort();
  if (refusal.empty()) return;
  if (refusal != std::string(kind.shownAs) + " \"" + name + "\" in the shared folder \"" + folder +
                     "\" belongs to another user")
    std::abort();
  if (!endsWith(refusal, "belongs to another user")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderBytes) return 0;
  const companion& kind = kCompanions[data[0] % kCompanions.size()];
  const uid_t user = word(data + 1);
  const uid_t folderOwner = word(data + 5);
  const mode_t folderMode = S_IFDIR | (half(data + 9) & 07777);
  const uid_t owner = word(data + 11);
  const mode_t fileMode = S_IFREG | (half(data + 15) & 07777);
  const bool readable = (data[17] & 1) != 0, writable = (data[17] & 2) != 0;
  const std::string path(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes);
  checkForeignFile(path, user, owner, fileMode, readable, writable);
  checkCompanion(path, kind, user, folderOwner, folderMode, owner);
  return 0;
}
