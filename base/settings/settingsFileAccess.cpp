#include "base/settings/settingsFileAccess.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace ox3::settingsFileAccess {

namespace {

std::string userName(uid_t uid) {
  const passwd* entry = ::getpwuid(uid);
  return entry != nullptr && entry->pw_name != nullptr ? std::string(entry->pw_name) : std::to_string(uid);
}

std::string permissionsOf(mode_t mode) {
  struct bit {
    mode_t mask;
    char letter;
  };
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

}  // namespace

std::optional<cForeignFile> foreignFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || info.st_uid == ::geteuid()) return std::nullopt;
  const bool folder = S_ISDIR(info.st_mode);
  cForeignFile file;
  file.path = path;
  file.readable = allowed(path, folder ? R_OK | X_OK : R_OK);
  file.writable = allowed(path, folder ? W_OK | X_OK : W_OK);
  if (file.readable && file.writable) return std::nullopt;
  file.owner = userName(info.st_uid);
  file.permissions = permissionsOf(info.st_mode);
  return file;
}

std::string ownerText(const cForeignFile& file) { return file.owner + ", with the permissions " + file.permissions; }

std::string runningUser() { return userName(::geteuid()); }

}  // namespace ox3::settingsFileAccess
