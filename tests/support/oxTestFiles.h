#ifndef OX_TESTS_SUPPORT_OXTESTFILES_H
#define OX_TESTS_SUPPORT_OXTESTFILES_H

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
