// The reader of the system's list of locks, as the port openers' look-up
// and the demo launcher use it: read from the real /proc/locks while this
// process holds a flock on a file of its own.
#include "devices/ports/serialPortOpenerRecords.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

namespace records = serialPortOpenerRecords;

std::string systemLocks() {
  std::ifstream locks("/proc/locks");
  return std::string((std::istreambuf_iterator<char>(locks)), std::istreambuf_iterator<char>());
}

TEST(serialPortOpenerRecordsTest, AFlockIsHeldOnTheFileOfItsDeviceAndInodeOnly) {
  test::oxTestTempDirectory temp;
  const std::string file = (temp / "settings.db.lock").string();
  std::ofstream(file) << "";
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  struct stat status {};
  ASSERT_EQ(::fstat(descriptor, &status), 0);
  const records::sLockedFile locked{::major(status.st_dev), ::minor(status.st_dev), status.st_ino};
  ASSERT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0);
  const std::string list = systemLocks();
  EXPECT_TRUE(records::checkFlockHeld(list, locked)) << list;
  EXPECT_TRUE(records::checkFlockHeldBy(list, locked, ::getpid())) << list;
  EXPECT_FALSE(records::checkFlockHeldBy(list, locked, ::getppid())) << "another process named as its holder";

  // A file of the same inode number on other file systems.
  const records::sLockedFile otherMinor{locked.major, locked.minor + 1, locked.inode};
  const records::sLockedFile otherMajor{locked.major + 1, locked.minor, locked.inode};
  for (const records::sLockedFile& other : {otherMinor, otherMajor}) {
    SCOPED_TRACE(std::to_string(other.major) + ":" + std::to_string(other.minor));
    EXPECT_FALSE(records::checkFlockHeld(list, other)) << list;
    EXPECT_FALSE(records::checkFlockHeldBy(list, other, ::getpid())) << list;
  }

  ASSERT_EQ(::flock(descriptor, LOCK_UN), 0);
  EXPECT_FALSE(records::checkFlockHeldBy(systemLocks(), locked, ::getpid())) << "held after it was let go";
  ::close(descriptor);
}

// A process that waits for the flock behind its holder holds none.
TEST(serialPortOpenerRecordsTest, AWaiterHoldsNoFlock) {
  const records::sLockedFile file{0x08, 0x02, 131};
  const std::string list =
      "1: FLOCK  ADVISORY  WRITE 4243 08:02:131 0 EOF\n"
      "1: -> FLOCK  ADVISORY  WRITE 4242 08:02:131 0 EOF\n";
  EXPECT_TRUE(records::checkFlockHeldBy(list, file, 4243));
  EXPECT_FALSE(records::checkFlockHeldBy(list, file, 4242));
}

}  // namespace
}  // namespace ox3
