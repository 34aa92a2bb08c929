#ifndef OX_TESTS_SUPPORT_OXTESTFILES_H
#define OX_TESTS_SUPPORT_OXTESTFILES_H

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ox3::test {

// The bytes of a whole file; empty when it cannot be read.
inline std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes `bytes` over the file in place (the same inode) and leaves it a
// last-write time in the second it had, with other nanoseconds: a writer
// that rewrote it within one second, whatever the tick of the file
// system's clock. False when the file cannot be written or its time set.
inline bool rewriteWithinTheSameSecond(const std::string& path, const std::string& bytes) {
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) return false;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << bytes)) return false;
  }
  const timespec times[2] = {{0, UTIME_OMIT}, {before.st_mtim.tv_sec, before.st_mtim.tv_nsec ^ 1}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

#ifdef OX_FRAMEWORK_FILE
// The file that holds the framework's code: the test program itself, or the
// base library's own file where the libraries are shared.
inline std::filesystem::path frameworkFile() {
  const std::string shared = OX_FRAMEWORK_FILE;
  return std::filesystem::canonical(shared.empty() ? "/proc/self/exe" : shared);
}
#endif

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTFILES_H
