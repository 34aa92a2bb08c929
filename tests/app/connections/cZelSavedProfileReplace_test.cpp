/*
 * Saves profiles of a scripted crate to real files and checks what is left on disk: permission
 * bits, contents that load back and the reason given for a failure. The tests tell an older
 * profile from a newer one by its module count, one against two. The full-disk test is skipped
 * where no tmpfs can be mounted, the read-only one where the mount fails and the process is root.
 */
#include "app/connections/cZelSavedProfile.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/views/viewsTestSupport.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {
namespace {

// The mask strips the file type bits, so a regular file reads as 0600 and not 0100600. A failed
// stat gives 0, which no test expects, so a missing file fails the check.
mode_t modeOf(const std::string& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Modules 0 to modules - 1 are appended under device id 11, so callers set mDeviceId to 11 first
// and ask for at most the crate's two.
cZelSavedProfile profileOf(ox3::cDevice& device, unsigned modules) {
  cZelSavedProfile profile;
  for (unsigned m = 0; m < modules; ++m) EXPECT_TRUE(profile.appendModule(device, 11, m));
  return profile;
}

// The umask of the test for its scope.
class umaskScope {
 public:
  // umask belongs to the whole process and returns the mask it replaces; the destructor puts that
  // back for the tests that follow.
  explicit umaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~umaskScope() { ::umask(old_); }

 private:
  mode_t old_;
};

// A new profile names the user's modules and their set values: readable by
// its owner only under the usual umask.
TEST(SavedProfileReplace, ANewProfileIsReadableByItsOwnerOnly) {
  cScriptedModuleCrate device{2, 3};
  device.mDeviceId = 11;
  oxTestTempDirectory dir{"oxprofilemode"};
  const std::string file = (dir / "profiles" / "new.db").string();
  umaskScope mask(022);
  ASSERT_TRUE(profileOf(device, 1).saveToFile(file));
  EXPECT_EQ(modeOf(file), 0600u);
  cZelSavedProfile loaded;
  ASSERT_TRUE(loaded.loadFromFile(file));
  EXPECT_EQ(loaded.modules.size(), 1u);
}

// A profile saved over an older one keeps the older file's permissions: a
// profile shared with a group stays shared.
TEST(SavedProfileReplace, ASaveOverAProfileKeepsItsPermissions) {
  cScriptedModuleCrate device{2, 3};
  device.mDeviceId = 11;
  oxTestTempDirectory dir{"oxprofilemode"};
  const std::string file = (dir / "shared.db").string();
  ASSERT_TRUE(profileOf(device, 1).saveToFile(file));
  // 0664 differs from the 0600 of a new profile, so the later check passes only if the second save
  // carries the mode over.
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
  // Filled only after the first save, so that an older profile exists for the failing save to
  // leave intact.
  ASSERT_TRUE(disk.fill());
  std::string failure;
  EXPECT_FALSE(profileOf(device, 2).saveToFile(file, failure));
  EXPECT_EQ(failure, "No space left on device");
  cZelSavedProfile loaded;
  ASSERT_TRUE(loaded.loadFromFile(file));
  EXPECT_EQ(loaded.modules.size(), 1u);
  EXPECT_EQ(disk.entries(), 2u) << "no temporary file is left";
}

TEST(SavedProfileReplace, AReadOnlyFolderGivesTheSystemsReason) {
  oxTestTempDirectory dir{"oxprofilereadonly"};
  const std::filesystem::path folder = dir / "folder";
  std::filesystem::create_directory(folder);
  // Root writes through permissions: a read-only mount stops it as well.
  struct cMount {
    std::filesystem::path point;
    // point stays empty unless the mount succeeded. Declared after dir, this is destroyed first,
    // so the folder is unmounted before the temporary directory goes.
    ~cMount() {
      if (!point.empty()) ::umount2(point.c_str(), MNT_DETACH);
    }
  } mounted;
  std::string expected;
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0) {
    mounted.point = folder;
    expected = "Read-only file system";
  } else if (::geteuid() != 0) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    expected = "Permission denied";
  } else {
    GTEST_SKIP() << "no read-only folder can be made here";
  }
  cScriptedModuleCrate device{2, 3};
  device.mDeviceId = 11;
  std::string failure;
  EXPECT_FALSE(profileOf(device, 1).saveToFile((folder / "profile.db").string(), failure));
  EXPECT_EQ(failure, expected);
}

}  // namespace
}  // namespace ox3::test
