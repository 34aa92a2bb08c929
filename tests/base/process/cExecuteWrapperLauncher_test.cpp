/*
 * Starts real programs through the launcher and checks what comes back through their pipes. A
 * launch is followed by waitForCompletion, which gathers output until the program is done or has
 * been silent for too long, and then by closing the pipes. Output goes either to a receiver or
 * into collectedOutput. Other tests cover writing to the child's input and what is left of
 * processes and descriptors afterwards.
 */
#include "base/process/cExecuteWrapperLauncher.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using ox3::cExecuteWrapperLauncher;

class cReceiver : public ox3::cExecuteWrapperVirtual {
 public:
  // Appends, because the output of one program may arrive in several pieces.
  void executeWrapperVirtualReceiveOutput(const std::string& text) override { output += text; }
  void executeWrapperVirtualReceiveError(const std::string& text) override { error += text; }
  void executeWrapperVirtualProcessEnded() override { ++ended; }
  std::string output;
  std::string error;
  int ended = 0;
};

// Signal 0 only probes. A child that has ended but was not waited for still counts as existing, so
// ESRCH shows that it was reaped too.
bool reaped(long long pid) { return kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH; }

// The collected output is read after the pipes are closed, so closing them must not clear it.
std::string run(cExecuteWrapperLauncher& launcher, const std::string& command) {
  EXPECT_EQ(launcher.launch(command), ox3::rc_ok);
  EXPECT_EQ(launcher.waitForCompletion(), ox3::rc_ok);
  launcher.closePipes();
  return launcher.collectedOutput;
}

TEST(cExecuteWrapperLauncherTest, CollectsOutputOfShortPrograms) {
  struct Case {
    std::string command;
    bool merge;
    std::string output;
  };
  // A program that does not exist still passes the rc_ok checks in run; its empty output is what
  // shows here.
  const Case cases[] = {
      {"printf abc", false, "abc"},
      {"sh -c \"printf %1000s x\"", true, std::string(999, ' ') + "x"},
      {"sh -c \"printf %1000s x\"", false, std::string(999, ' ') + "x"},
      // Without merge the error output is dropped when there is no receiver.
      {"sh -c \"echo out; echo err >&2\"", false, "out\n"},
      {"sh -c \"echo err >&2\"", true, "err\n"},
      {"no-such-program-anywhere", false, ""},
  };
  for (const Case& c : cases) {
    cExecuteWrapperLauncher launcher;
    // Has to be set before the launch inside run.
    launcher.mergeErrorOutput = c.merge;
    EXPECT_EQ(run(launcher, c.command), c.output) << c.command;
    EXPECT_EQ(launcher.outputPipe, -1);
  }
}

TEST(cExecuteWrapperLauncherTest, ErrorOutputEndingFirstLosesNoOutput) {
  cExecuteWrapperLauncher launcher;
  // The shell closes its error stream at once and writes 3000 bytes a moment later. The end of one
  // stream must therefore not end the reading of the other.
  const std::string output = run(launcher, "sh -c \"exec 2>&-; sleep 0.1; printf %3000s x\"");
  EXPECT_EQ(output.size(), 3000u);
}

TEST(cExecuteWrapperLauncherTest, ReceiverGetsBothStreams) {
  cReceiver receiver;
  cExecuteWrapperLauncher launcher(receiver);
  run(launcher, "sh -c \"echo out; echo err >&2\"");
  EXPECT_EQ(receiver.output, "out\n");
  EXPECT_EQ(receiver.error, "err\n");
  EXPECT_EQ(launcher.collectedOutput, "");
  // Once the child is found ended, the pipes are closed and the receiver told.
  launcher.launch("true");
  // One wait may return before the child is found ended, so it is repeated until the process id is
  // reset.
  while (launcher.processControl.processId != -1) {
    launcher.waitForCompletion();
    std::this_thread::sleep_for(5ms);
  }
  // At least one, because the first run with this receiver may have been counted as well.
  EXPECT_GE(receiver.ended, 1);
  EXPECT_EQ(launcher.outputPipe, -1);
  EXPECT_EQ(launcher.inputPipe, -1);
}

TEST(cExecuteWrapperLauncherTest, IdleTimeOutLeavesChildRunningUntilKilled) {
  cExecuteWrapperLauncher launcher;
  launcher.idleTimeoutMicroseconds = 200000;
  ASSERT_EQ(launcher.launch("sleep 5"), ox3::rc_ok);
  // Copied now, because a successful kill resets processId to -1.
  const long long pid = launcher.processControl.processId;
  // The limit of 0.2 seconds passes long before the sleep of 5 ends. Running into it neither kills
  // the child nor closes the pipe; that stays with the caller.
  EXPECT_EQ(launcher.waitForCompletion(), ox3::rc_timeout);
  EXPECT_EQ(launcher.processControl.processStillRunning(), ox3::rc_ok);
  EXPECT_GE(launcher.outputPipe, 0);
  EXPECT_EQ(launcher.processControl.killProcess(), ox3::rc_ok);
  EXPECT_TRUE(reaped(pid));
}

TEST(cExecuteWrapperLauncherTest, TimeOutLimitsIdleTimeNotTotalTime) {
  cExecuteWrapperLauncher launcher;
  // The program takes about 0.75 seconds, more than the limit of 0.6, but is silent for only 0.25
  // at a time. It completes because output starts the limit afresh.
  launcher.idleTimeoutMicroseconds = 600000;
  EXPECT_EQ(run(launcher, "sh -c \"echo a; sleep 0.25; echo b; sleep 0.25; echo c; sleep 0.25; echo d\""),
            "a\nb\nc\nd\n");
}

TEST(cExecuteWrapperLauncherTest, DestructorKillsAndReapsChild) {
  long long pid = -1;
  {
    // The inner scope ends the launcher while its child still sleeps; the id is kept outside for
    // the probe.
    cExecuteWrapperLauncher launcher;
    ASSERT_EQ(launcher.launch("sleep 5"), ox3::rc_ok);
    pid = launcher.processControl.processId;
  }
  EXPECT_TRUE(reaped(pid));
}

TEST(cExecuteWrapperLauncherTest, SendCommandWritesOneLine) {
  cExecuteWrapperLauncher launcher;
  ASSERT_EQ(launcher.launch("cat"), ox3::rc_ok);
  // Blanks at both ends are cut, and carriage return and line feed become a blank each, hence the
  // two blanks in "first  second". One line feed is then added.
  EXPECT_EQ(launcher.sendCommand("  first\r\nsecond  "), ox3::rc_ok);
  EXPECT_EQ(launcher.sendCommand("third"), ox3::rc_ok);
  // cat ends when its input does, so without this the wait would not finish. The -1 keeps the
  // launcher from closing the same number again, which might by then belong to another file.
  close(launcher.inputPipe);
  launcher.inputPipe = -1;
  EXPECT_EQ(launcher.waitForCompletion(), ox3::rc_ok);
  EXPECT_EQ(launcher.collectedOutput, "first  second\nthird\n");
}

TEST(cExecuteWrapperLauncherTest, WriteToChildThatClosedItsInputFails) {
  cExecuteWrapperLauncher launcher;
  ASSERT_EQ(launcher.launch("sh -c \"exec 0<&-; sleep 5\""), ox3::rc_ok);
  // The first lines may still fit in the pipe before the child closes it.
  ox3::returnCode result = ox3::rc_ok;
  // At most 400 rounds of 5 ms, about 2 seconds, so the child's sleep of 5 is still running when
  // the loop ends.
  for (int i = 0; i < 400 && result == ox3::rc_ok; ++i) {
    result = launcher.sendCommand("line");
    if (result == ox3::rc_ok) std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(result, ox3::rc_failed);
  // The child is alive, so the failure came from the closed pipe and not from an ended process.
  EXPECT_FALSE(launcher.processControl.checkProcessTerminated());
  // No SIGPIPE is left pending or blocked behind.
  sigset_t set;
  sigpending(&set);
  EXPECT_EQ(sigismember(&set, SIGPIPE), 0);
  // With a null set nothing is changed; the call just reads the thread's current signal mask.
  pthread_sigmask(SIG_BLOCK, nullptr, &set);
  EXPECT_EQ(sigismember(&set, SIGPIPE), 0);
}

TEST(cExecuteWrapperLauncherTest, SendCommandAfterChildEndedFails) {
  cExecuteWrapperLauncher launcher;
  ASSERT_EQ(launcher.launch("true"), ox3::rc_ok);
  launcher.waitForCompletion();
  while (!launcher.processControl.checkProcessTerminated()) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(launcher.sendCommand("x"), ox3::rc_failed);
}

TEST(cExecuteWrapperLauncherTest, NeverLaunchedLauncherHasNothingToDo) {
  cExecuteWrapperLauncher launcher;
  EXPECT_EQ(launcher.processControl.killProcess(), ox3::rc_failed);
  EXPECT_EQ(launcher.waitForCompletion(), ox3::rc_ok);
  EXPECT_EQ(launcher.sendCommand("x"), ox3::rc_failed);
}

// F_GETFD fails on a number that is not open, so this counts the open descriptors below 1024.
int openDescriptors() {
  int count = 0;
  for (int fd = 0; fd < 1024; ++fd) count += fcntl(fd, F_GETFD) != -1;
  return count;
}

TEST(cExecuteWrapperLauncherTest, NoDescriptorOutlivesTheLauncher) {
  const int before = openDescriptors();
  {
    cExecuteWrapperLauncher launcher;
    // Leaves through the time-out, so the child is still running and the pipes are open when the
    // destructor has to clean up.
    launcher.idleTimeoutMicroseconds = 50000;
    ASSERT_EQ(launcher.launch("sleep 5"), ox3::rc_ok);
    EXPECT_EQ(launcher.waitForCompletion(), ox3::rc_timeout);
  }
  EXPECT_EQ(openDescriptors(), before);
}

// A second child must not hold the first child's input open, or the first
// would never see the end of its input.
TEST(cExecuteWrapperLauncherTest, ChildrenDoNotInheritOtherLaunchersPipes) {
  cExecuteWrapperLauncher first;
  cExecuteWrapperLauncher second;
  ASSERT_EQ(first.launch("cat"), ox3::rc_ok);
  ASSERT_EQ(second.launch("sleep 5"), ox3::rc_ok);
  EXPECT_EQ(first.sendCommand("hello"), ox3::rc_ok);
  close(first.inputPipe);
  first.inputPipe = -1;
  // Shorter than the second child's sleep of 5: if that child held the pipe open, the wait would
  // end in rc_timeout instead of rc_ok.
  first.idleTimeoutSeconds = 2;
  EXPECT_EQ(first.waitForCompletion(), ox3::rc_ok);
  EXPECT_EQ(first.collectedOutput, "hello\n");
}

TEST(cExecuteWrapperLauncherTest, LauncherCanBeUsedAgain) {
  cExecuteWrapperLauncher launcher;
  EXPECT_EQ(run(launcher, "echo one"), "one\n");
  // Just the second text: a new launch starts with empty output.
  EXPECT_EQ(run(launcher, "echo two"), "two\n");
  launcher.mergeErrorOutput = true;
  launcher.idleTimeoutSeconds = 3;
  // Puts the settings back to their defaults, so they have to be set again after it.
  launcher.createLauncher(nullptr);
  EXPECT_FALSE(launcher.mergeErrorOutput);
  EXPECT_EQ(launcher.idleTimeoutSeconds, 0);
}

}  // namespace
