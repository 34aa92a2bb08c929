// Settings files and folders as a plain user meets them when a run as
// root made them: which the user cannot read or write, whose they are and
// with which permissions, as ls(1) shows them. The user is a fresh process
// of the test program started as nobody; root's files are made by the test.
#include "base/settings/settingsFileAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPortUser.h"
#include "tests/support/oxTestTempDirectory.h"

namespace settingsFileAccessTest {

using ox3::test::cPortUser;
namespace access = ox3::settingsFileAccess;

// What the plain user finds: "-" when nothing is foreign, else
// "<r or -><w or -> <owner>, with the permissions ...".
const ox3::test::cChildJob kForeignFile{"settingsFileAccess.foreignFile", [](const auto& arguments) {
  const auto file = access::foreignFile(arguments.at(0));
  if (!file) return std::string("-");
  return std::string(file->readable ? "r" : "-") + (file->writable ? "w" : "-") + " " + access::ownerText(*file);
}};
const ox3::test::cChildJob kRunningUser{"settingsFileAccess.runningUser",
                                        [](const auto&) { return access::runningUser(); }};

std::string asThePlainUser(const std::string& path) {
  return ox3::test::runAs(cPortUser::plain, "settingsFileAccess.foreignFile", {path});
}

TEST(settingsFileAccess, RootsFilesAreForeignToAPlainUserAsTheirPermissionsSay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make root's files for another user";
  ox3::test::oxTestTempDirectory home;
  ASSERT_EQ(::chmod(home.path().c_str(), 0755), 0);
  struct row {
    const char* name;
    bool folder;
    mode_t mode;
    const char* found;
  };
  const std::vector<row> rows = {
      {"owner_only.db", false, 0600, "-- root, with the permissions rw-------"},
      {"readable.db", false, 0644, "r- root, with the permissions rw-r--r--"},
      {"shared.db", false, 0666, "-"},
      {"folder", true, 0755, "r- root, with the permissions rwxr-xr-x"},
      {"closed_folder", true, 0700, "-- root, with the permissions rwx------"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::filesystem::path path = home / r.name;
    if (r.folder)
      std::filesystem::create_directory(path);
    else
      std::ofstream(path) << "settings";
    ASSERT_EQ(::chmod(path.c_str(), r.mode), 0);
    EXPECT_EQ(asThePlainUser(path.string()), r.found);
    EXPECT_FALSE(access::foreignFile(path.string())) << "root's own file is foreign to root";
  }
  EXPECT_EQ(asThePlainUser((home / "missing.db").string()), "-");
  EXPECT_EQ(ox3::test::runAs(cPortUser::plain, "settingsFileAccess.runningUser", {}), "nobody");
}

}  // namespace settingsFileAccessTest
