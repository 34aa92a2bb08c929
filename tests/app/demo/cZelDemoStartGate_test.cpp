// The demo launcher's look at the system's list of locks (/proc/locks) for
// its program holding the settings lock: read from the real list, with
// locks this process takes and lets go.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "app/demo/cZelDemoStartGate.h"
#include "tests/support/oxTestTempDirectory.h"

namespace {

using ox3::test::oxTestTempDirectory;

TEST(cZelDemoStartGateTest, AWholeFileLockIsSeenForItsHolderOnlyWhileHeld) {
  oxTestTempDirectory temp;
  const std::string locked = (temp / "settings.db.lock").string();
  const std::string other = (temp / "other.db.lock").string();
  std::ofstream(locked) << "";
  std::ofstream(other) << "";
  const int descriptor = ::open(locked.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  EXPECT_FALSE(zelDemoProcessHoldsLock(locked, ::getpid())) << "held before it was taken";
  ASSERT_EQ(0, ::flock(descriptor, LOCK_EX | LOCK_NB));
  EXPECT_TRUE(zelDemoProcessHoldsLock(locked, ::getpid()));
  EXPECT_FALSE(zelDemoProcessHoldsLock(locked, ::getppid())) << "another process named as its holder";
  EXPECT_FALSE(zelDemoProcessHoldsLock(other, ::getpid())) << "another file named as held";
  EXPECT_FALSE(zelDemoProcessHoldsLock((temp / "missing").string(), ::getpid()));
  ASSERT_EQ(0, ::flock(descriptor, LOCK_UN));
  EXPECT_FALSE(zelDemoProcessHoldsLock(locked, ::getpid())) << "held after it was let go";

  // A record lock (fcntl) on the whole file is another kind, not the gate's.
  struct flock record {};
  record.l_type = F_WRLCK;
  record.l_whence = SEEK_SET;
  ASSERT_EQ(0, ::fcntl(descriptor, F_SETLK, &record));
  EXPECT_FALSE(zelDemoProcessHoldsLock(locked, ::getpid()));
  ::close(descriptor);
}

}  // namespace
