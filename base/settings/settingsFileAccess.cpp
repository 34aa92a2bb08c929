/*
 * Gathers what the system says of a path and turns it into a verdict or into words for the user.
 * foreignFile and companionRefusal each ask about owners, modes and access, then leave the
 * decision to the function of the same name ending in "Of", which works from the facts passed to
 * it. No result is kept between calls, so an answer describes the file only as it stood when
 * asked.
 */
#include "base/settings/settingsFileAccess.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

#include "base/files/sharedFolderRule.h"

namespace ox3::settingsFileAccess {

namespace {

std::string userName(uid_t uid) {
  // getpwuid answers in storage that a later call may overwrite, so the name is copied out at
  // once.
  const passwd* entry = ::getpwuid(uid);
  return entry != nullptr && entry->pw_name != nullptr ? std::string(entry->pw_name) : std::to_string(uid);
}

std::string permissionsOf(mode_t mode) {
  struct bit {
    mode_t mask;
    char letter;
  };
  // The order here is the order of the letters: 0640 gives "rw-r-----". Bits outside these nine,
  // such as the sticky bit, leave no trace in the text.
  static constexpr std::array<bit, 9> kBits{{{S_IRUSR, 'r'},
                                             {S_IWUSR, 'w'},
                                             {S_IXUSR, 'x'},
                                             {S_IRGRP, 'r'},
                                             {S_IWGRP, 'w'},
                                             {S_IXGRP, 'x'},
                                             {S_IROTH, 'r'},
                                             {S_IWOTH, 'w'},
                                             {S_IXOTH, 'x'}}};
  std::string text;
  for (const bit& b : kBits) text += (mode & b.mask) != 0 ? b.letter : '-';
  return text;
}

// As the kernel decides it for this process's effective user and groups.
bool allowed(const std::string& path, int what) { return ::faccessat(AT_FDCWD, path.c_str(), what, AT_EACCESS) == 0; }

struct companionKind {
  const char* suffix;
  const char* shownAs;
};

// The journal has to stay first, since shownAs falls back to the front entry.
constexpr std::array<companionKind, 3> kCompanions{{{"-journal", "the journal"},
                                                     {"-wal", "the write-ahead log"},
                                                     {"-shm", "the write-ahead log's shared memory"}}};

// What a companion's name shows it to be; the journal for a name of none.
const char* shownAs(const std::string& companion) {
  for (const companionKind& kind : kCompanions) {
    const std::string suffix = kind.suffix;
    // The size test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix.
    const bool endsThere = companion.size() >= suffix.size() &&
                           companion.compare(companion.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (endsThere) return kind.shownAs;
  }
  return kCompanions.front().shownAs;
}

}  // namespace

std::optional<cForeignFile> foreignFile(const std::string& path) {
  struct stat info {};
  const uid_t user = ::geteuid();
  // Any failure of lstat, not only a missing file, ends here with nothing to report.
  if (::lstat(path.c_str(), &info) != 0 || info.st_uid == user) return std::nullopt;
  const bool folder = S_ISDIR(info.st_mode);
  // faccessat grants a combined request only when every bit is granted, so a folder that can be
  // listed but not entered counts as not readable.
  return foreignFileOf(path, info, user, allowed(path, folder ? R_OK | X_OK : R_OK),
                       allowed(path, folder ? W_OK | X_OK : W_OK));
}

std::optional<cForeignFile> foreignFileOf(const std::string& path, const struct stat& met, uid_t user,
                                          bool readable, bool writable) {
  // Another user's file of mode 0644 is typically readable but not writable, so it is reported.
  if (met.st_uid == user || (readable && writable)) return std::nullopt;
  return cForeignFile{path, userName(met.st_uid), permissionsOf(met.st_mode), readable, writable};
}

std::string companionRefusalOf(const std::string& companion, const std::string& folder, uid_t user,
                               uid_t folderOwner, mode_t folderMode, uid_t companionOwner) {
  // The owners the kernel lets a link in such a folder be followed for.
  if (sharedFolderRule::mayFollow(user, folderOwner, folderMode, companionOwner)) return std::string();
  return std::string(shownAs(companion)) + " \"" + companion + "\" in the shared folder \"" + folder +
         "\" belongs to another user";
}

std::string companionRefusal(const std::string& file) {
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  // A bare name such as "v.db" has an empty parent, which stat would fail on, so the current
  // folder is named instead.
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  struct stat place {};
  if (::stat(folder.c_str(), &place) != 0 || !sharedFolderRule::isShared(place.st_mode)) return std::string();
  const uid_t user = ::geteuid();
  for (const companionKind& kind : kCompanions) {
    const std::string companion = file + kind.suffix;
    struct stat met {};
    // lstat judges a link by its own owner, not its target's.
    if (::lstat(companion.c_str(), &met) != 0) continue;
    std::string refusal = companionRefusalOf(companion, folder, user, place.st_uid, place.st_mode, met.st_uid);
    if (!refusal.empty()) return refusal;
  }
  return std::string();
}

std::string ownerText(const cForeignFile& file) { return file.owner + ", with the permissions " + file.permissions; }

std::string runningUser() { return userName(::geteuid()); }

}  // namespace ox3::settingsFileAccess
