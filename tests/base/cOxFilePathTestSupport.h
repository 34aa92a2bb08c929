#ifndef OX_TESTS_BASE_COXFILEPATHTESTSUPPORT_H
#define OX_TESTS_BASE_COXFILEPATHTESTSUPPORT_H

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3test {

// A fresh temporary directory, removed with everything in it at the end.
class cTempDir {
 public:
  cTempDir() : m_path(m_directory.string()) {}
  cTempDir(const cTempDir&) = delete;
  cTempDir& operator=(const cTempDir&) = delete;

  const std::string& path() const { return m_path; }
  std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

  // Writes a file below the directory, creating its parents.
  std::string file(const std::string& relative, const std::string& bytes = "") const {
    const std::string full = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
  }
  std::string dir(const std::string& relative) const {
    const std::string full = *this / relative;
    std::filesystem::create_directories(full);
    return full;
  }
  std::string link(const std::string& relative, const std::string& target) const {
    const std::string full = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    if (::symlink(target.c_str(), full.c_str()) != 0) return std::string();
    return full;
  }

 private:
  ox3::test::oxTestTempDirectory m_directory{"oxpaths_"};
  std::string m_path;
};

// Environment and logger helpers kept under their old names for the tests
// that use them.
using cEnvGuard = ox3::test::oxTestEnvironment;
using cCollectingSink = ox3::test::oxTestLoggerSink;

}  // namespace ox3test

#endif  // OX_TESTS_BASE_COXFILEPATHTESTSUPPORT_H
