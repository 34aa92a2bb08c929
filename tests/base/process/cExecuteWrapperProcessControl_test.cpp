/*
 * Checks the signalling and reaping of child processes, using children forked by the tests
 * themselves. A test stores the child's id in processId; once the control has killed, interrupted
 * or found it ended, that id must be back at -1. The system is then asked whether the process is
 * really gone.
 */
#include "base/process/cExecuteWrapperProcessControl.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

using ox3::cExecuteWrapperProcessControl;

pid_t startSleeper() {
  const pid_t pid = fork();
  if (pid == 0) {
    execlp("sleep", "sleep", "5", static_cast<char*>(nullptr));
    // Reached when exec fails. _exit skips the exit handlers and buffered output copied from the
    // test program.
    _exit(255);
  }
  return pid;
}

// A process that is gone and reaped cannot even be probed.
bool reaped(pid_t pid) { return kill(pid, 0) == -1 && errno == ESRCH; }

TEST(cExecuteWrapperProcessControlTest, WithoutChildNothingIsSignalled) {
  cExecuteWrapperProcessControl control;
  EXPECT_TRUE(control.checkProcessTerminated());
  EXPECT_EQ(control.killProcess(), ox3::rc_failed);
  EXPECT_EQ(control.interruptProcess(), ox3::rc_failed);
  EXPECT_EQ(control.processStillRunning(), ox3::rc_failed);
  EXPECT_EQ(control.waitForChildProcess(), -1);
  // To kill(), 0 means the caller's own process group and -1 every process it may signal, so these
  // ids must be refused before the system call.
  for (long long id : {0LL, -1LL}) {
    EXPECT_TRUE(control.checkProcessTerminated(id));
    EXPECT_EQ(control.killProcess(id), ox3::rc_failed);
    EXPECT_EQ(control.interruptProcess(id), ox3::rc_failed);
    EXPECT_EQ(control.processStillRunning(id), ox3::rc_failed);
  }
  EXPECT_TRUE(control.waitForChildProcesses().empty());
}

TEST(cExecuteWrapperProcessControlTest, KilledChildIsReapedAndForgotten) {
  cExecuteWrapperProcessControl control;
  const pid_t pid = startSleeper();
  ASSERT_GT(pid, 0);
  control.processId = pid;
  EXPECT_FALSE(control.checkProcessTerminated());
  EXPECT_EQ(control.processStillRunning(), ox3::rc_ok);
  EXPECT_EQ(control.killProcess(), ox3::rc_ok);
  EXPECT_EQ(control.processId, -1);
  EXPECT_TRUE(reaped(pid));
}

TEST(cExecuteWrapperProcessControlTest, InterruptedChildIsForgotten) {
  cExecuteWrapperProcessControl control;
  const pid_t pid = startSleeper();
  control.processId = pid;
  // Interrupting forgets the id but may return before the child has ended, so the wait below is
  // given the id explicitly.
  EXPECT_EQ(control.interruptProcess(), ox3::rc_ok);
  EXPECT_EQ(control.processId, -1);
  // Reaped here unless the interrupt already found it ended.
  const long long waited = control.waitForChildProcessToTerminate(pid);
  EXPECT_TRUE(waited == pid || waited == -1) << waited;
  EXPECT_TRUE(reaped(pid));
}

TEST(cExecuteWrapperProcessControlTest, EndedChildIsFoundByPolling) {
  cExecuteWrapperProcessControl control;
  const pid_t pid = fork();
  // The child ends at once but stays a zombie until a poll collects it, which is why the probe at
  // the end finds nothing.
  if (pid == 0) _exit(0);
  control.processId = pid;
  while (!control.checkProcessTerminated()) usleep(1000);
  EXPECT_EQ(control.processId, -1);
  EXPECT_TRUE(reaped(pid));
}

}  // namespace
