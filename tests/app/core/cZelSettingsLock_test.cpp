#include "app/core/cZelSettingsLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::test::oxTestTempDirectory;

// Another copy of the program: a process that takes the lock, says so
// through a pipe and holds it until its end.
class otherCopy {
 public:
  explicit otherCopy(const std::string& settings) {
    if (::pipe(ready_) != 0 || ::pipe(end_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const cZelSettingsLock lock(settings);
      const char held = lock.failure().empty() && !lock.takenByAnotherCopy() ? 'y' : 'n';
      if (::write(ready_[1], &held, 1) != 1) ::_exit(1);
      char ignored;
      (void)::read(end_[0], &ignored, 1);
      ::_exit(0);
    }
    char answer = 'n';
    holds_ = pid_ > 0 && ::read(ready_[0], &answer, 1) == 1 && answer == 'y';
  }
  ~otherCopy() {
    end();
    for (int fd : {ready_[0], ready_[1], end_[0], end_[1]})
      if (fd >= 0) ::close(fd);
  }
  bool holds() const { return holds_; }
  // Ends as a crash would: the system lets go of the lock.
  void end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  int ready_[2] = {-1, -1};
  int end_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool holds_ = false;
};

TEST(cZelSettingsLock, OneCopyHoldsTheSettingsUntilItEndsHoweverItEnds) {
  oxTestTempDirectory home;
  const std::string settings = (home / ".Marnel" / "hv_control_conf.db").string();
  {
    otherCopy first(settings);
    ASSERT_TRUE(first.holds()) << "the first copy takes the lock, making the folder";
    const cZelSettingsLock second(settings);
    EXPECT_TRUE(second.takenByAnotherCopy());
    EXPECT_TRUE(second.failure().empty());
    // Another edition's settings in the same folder are another lock.
    const cZelSettingsLock other((home / ".Marnel" / "data_logger_conf.db").string());
    EXPECT_FALSE(other.takenByAnotherCopy());
    first.end();
    const cZelSettingsLock after(settings);
    EXPECT_FALSE(after.takenByAnotherCopy()) << "a killed copy keeps nobody out";
    EXPECT_TRUE(after.failure().empty());
  }
  struct stat info;
  ASSERT_EQ(::stat((settings + ".lock").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(settings)) << "the settings file itself is not touched";
}

// A link where the lock goes is not followed: the program makes no file
// where it points, and runs without the lock, saying why.
TEST(cZelSettingsLock, ALinkWhereTheLockGoesIsNotFollowed) {
  oxTestTempDirectory home;
  const std::filesystem::path settings = home / "hv_control_conf.db", target = home / "elsewhere";
  std::filesystem::create_symlink(target, settings.string() + ".lock");
  const cZelSettingsLock lock(settings.string());
  EXPECT_FALSE(lock.takenByAnotherCopy());
  EXPECT_FALSE(lock.failure().empty());
  EXPECT_FALSE(std::filesystem::exists(target));
}

// A folder where no lock can be had keeps no copy out: it says why.
TEST(cZelSettingsLock, AFolderWithoutLocksKeepsNoCopyOutAndSaysWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  oxTestTempDirectory home;
  const std::filesystem::path folder = home / "readonly";
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const cZelSettingsLock lock((folder / "hv_control_conf.db").string());
  EXPECT_FALSE(lock.takenByAnotherCopy());
  EXPECT_EQ(lock.failure(), "Permission denied");
  EXPECT_NE(lock.noLockText().find(lock.lockFile()), std::string::npos) << lock.noLockText();
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace
