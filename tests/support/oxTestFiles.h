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

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTFILES_H
