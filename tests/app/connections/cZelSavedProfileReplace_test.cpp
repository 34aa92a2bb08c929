#include "app/connections/cZelSavedProfile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/views/viewsTestSupport.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

mode_t modeOf(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

cZelSavedProfile profileOf(ox3::cDevice& device, unsigned modules) {
  cZelSavedProfile profile;
  for (unsigned m = 0; m < modules; ++m) EXPECT_TRUE(profile.appendModule(device, 11, m));
  return profile;
}

// A profile saved over an older one keeps the older file's permissions: a
// profile shared with a group stays shared.
TEST(SavedProfileReplace, ASaveOverAProfileKeepsItsPermissions) {
  cScriptedModuleCrate device{2, 3};
  device.mDeviceId = 11;
  oxTestTempDirectory dir{"oxprofilemode"};
  const std::string file = (dir / "shared.db").string();
  ASSERT_TRUE(profileOf(device, 1).saveToFile(file));
  ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
  ASSERT_TRUE(profileOf(device, 2).saveToFile(file));
  EXPECT_EQ(modeOf(file), 0664u);
  cZelSavedProfile loaded;
  ASSERT_TRUE(loaded.loadFromFile(file));
  EXPECT_EQ(loaded.modules.size(), 2u);
}

TEST(SavedProfileReplace, AFullDiskKeepsTheOlderProfile) {
  oxTestFullDisk disk;
  if (!disk.ok()) GTEST_SKIP() << "a tmpfs cannot be mounted here";
  cScriptedModuleCrate device{2, 3};
  device.mDeviceId = 11;
  const std::string file = (disk / "profile.db").string();
  ASSERT_TRUE(profileOf(device, 1).saveToFile(file));
  ASSERT_TRUE(disk.fill());
  EXPECT_FALSE(profileOf(device, 2).saveToFile(file));
  cZelSavedProfile loaded;
  ASSERT_TRUE(loaded.loadFromFile(file));
  EXPECT_EQ(loaded.modules.size(), 1u);
  EXPECT_EQ(disk.entries(), 2u) << "no temporary file is left";
}

}  // namespace
}  // namespace ox3::test
