#ifndef OX_TESTS_SUPPORT_OXTESTTEMPDIRECTORY_H
#define OX_TESTS_SUPPORT_OXTESTTEMPDIRECTORY_H

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace ox3::test {

// A fresh directory below the system's temporary directory, removed with
// everything in it when the object goes away. The path is empty when the
// directory could not be made; check ok() before use.
class oxTestTempDirectory {
 public:
  explicit oxTestTempDirectory(const std::string& prefix = "oxtest") {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? std::filesystem::path("/tmp") : base) / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~oxTestTempDirectory() {
    if (path_.empty()) return;
    std::error_code ignored;
    // Give back write permission first, so that a directory a test made
    // read-only goes too.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  oxTestTempDirectory(const oxTestTempDirectory&) = delete;
  oxTestTempDirectory& operator=(const oxTestTempDirectory&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTTEMPDIRECTORY_H
