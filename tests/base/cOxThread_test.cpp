/*
 * Checks the life of a thread object: start, join, timed join, cancellation, restart, copy,
 * detached run and destruction. Small worker classes either block until cancelled, sleep for a set
 * time or throw, and the tests follow them through atomics and the thread state. The end state
 * tells how a run was reaped: joined if it ended by itself and was waited for, cancelled if it was
 * interrupted. Tests that need a blocked worker wait for its started flag first, so the
 * cancellation finds it inside its run.
 */
#include "base/cOxThread.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
using ox3::cOxThread;
namespace st = ox3::oxThread;

// Sets a flag when destroyed, also by the unwinding of a cancellation.
struct cUnwindMark {
  // Refers to a flag in the test, which has to outlive the thread.
  std::atomic<bool>& mark;
  ~cUnwindMark() { mark = true; }
};

// Blocks in a cancellation point (reading a pipe nobody writes) until
// cancelled; records whether its stack was unwound.
class cBlockedThread : public cOxThread {
 public:
  explicit cBlockedThread(std::atomic<bool>& unwound) : cOxThread("blocked"), unwound_(unwound) {
    EXPECT_EQ(pipe(fds_), 0);
  }
  ~cBlockedThread() {
    // The thread must be gone before the pipe is closed and before this object's members are
    // destroyed, since it uses both. On an object whose thread is already reaped or never started
    // this does nothing.
    joinOrInterruptThread(0);
    close(fds_[0]);
    close(fds_[1]);
  }
  void executeThread() override {
    // Created before started is set, so a cancellation that follows the flag is sure to unwind it.
    cUnwindMark mark{unwound_};
    started = true;
    char c;
    // The write end stays open in this object, so the read never sees the end of the pipe and
    // keeps blocking.
    while (read(fds_[0], &c, 1) != 0) {
    }
  }
  std::atomic<bool> started{false};

 private:
  std::atomic<bool>& unwound_;
  int fds_[2];
};

class cSleepingThread : public cOxThread {
 public:
  explicit cSleepingThread(std::chrono::milliseconds duration) : duration_(duration) {}
  // Written out because an atomic cannot be copied; the copy begins with zero runs.
  cSleepingThread(const cSleepingThread& other) : cOxThread(other), duration_(other.duration_) {}
  void executeThread() override {
    std::this_thread::sleep_for(duration_);
    // Counted after the sleep, so a run cancelled while sleeping does not count.
    ++runs;
  }
  std::atomic<int> runs{0};

 private:
  std::chrono::milliseconds duration_;
};

class cThrowingThread : public cOxThread {
 public:
  void executeThread() override { throw std::runtime_error("worker failed"); }
};

// Polls without a time limit: a flag that is never set hangs the test instead of failing it.
void waitFor(const std::atomic<bool>& flag) {
  while (!flag) std::this_thread::sleep_for(1ms);
}

void waitForState(const cOxThread& thread, int state) {
  while (thread.getThreadState() != state) std::this_thread::sleep_for(1ms);
}

TEST(cOxThreadTest, ControlOperationsOnNewObjectChangeNothing) {
  cSleepingThread thread(0ms);
  // Without a thread there is nothing to join or cancel, so each call has to return at once and
  // leave the state new.
  thread.joinThread();
  thread.joinThread(500);
  thread.joinOrInterruptThread(100);
  thread.interruptThread(true);
  EXPECT_EQ(thread.getThreadState(), st::thread_new);
  EXPECT_EQ(thread.runs, 0);
}

TEST(cOxThreadTest, TimedJoinCancelsBlockedThreadAndWaitsForIt) {
  std::atomic<bool> unwound{false};
  cBlockedThread thread(unwound);
  ASSERT_TRUE(thread.createThread());
  waitFor(thread.started);
  const auto start = std::chrono::steady_clock::now();
  // The worker never ends by itself, so the full 250 ms pass before it is cancelled.
  thread.joinThread(250);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(thread.getThreadState(), st::thread_cancelled);
  // The thread has already unwound when the join returns.
  EXPECT_TRUE(unwound);
  EXPECT_GE(elapsed, 250ms);
}

TEST(cOxThreadTest, TimedJoinNoticesEarlyEndAtNextStep) {
  cSleepingThread thread(30ms);
  ASSERT_TRUE(thread.createThread());
  const auto start = std::chrono::steady_clock::now();
  // The worker needs about 30 ms of a 10 second limit. Staying under 9 seconds shows that the join
  // notices the end instead of sleeping out its limit.
  thread.joinThread(10000);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(thread.getThreadState(), st::thread_joined);
  EXPECT_EQ(thread.runs, 1);
  EXPECT_LT(elapsed, 9000ms);
}

TEST(cOxThreadTest, FinishedThreadIsJoinedAtOnceWithLimitZero) {
  cSleepingThread thread(0ms);
  ASSERT_TRUE(thread.createThread());
  waitForState(thread, st::thread_finished);
  // Even with no time allowed, a run that has ended is joined, not cancelled.
  thread.joinThread(0);
  EXPECT_EQ(thread.getThreadState(), st::thread_joined);
}

TEST(cOxThreadTest, ExceptionEndsThreadQuietlyAsFinished) {
  cThrowingThread thread;
  ASSERT_TRUE(thread.createThread());
  // The exception must stay inside the thread: leaving it uncaught would end the whole process.
  waitForState(thread, st::thread_finished);
  thread.joinThread();
  EXPECT_EQ(thread.getThreadState(), st::thread_joined);
}

TEST(cOxThreadTest, InterruptAndJoinOrInterruptReapTheThread) {
  // The first round cancels through joinOrInterruptThread after its limit, the second through
  // interruptThread; both must wait for the unwinding.
  for (int useInterrupt = 0; useInterrupt < 2; ++useInterrupt) {
    std::atomic<bool> unwound{false};
    cBlockedThread thread(unwound);
    ASSERT_TRUE(thread.createThread());
    waitFor(thread.started);
    if (useInterrupt)
      thread.interruptThread(false);
    else
      thread.joinOrInterruptThread(100);
    EXPECT_EQ(thread.getThreadState(), st::thread_cancelled);
    EXPECT_TRUE(unwound);
  }
}

TEST(cOxThreadTest, DestructorCancelsAndWaits) {
  std::atomic<bool> unwound{false};
  {
    // The block destroys the object while its thread is still blocked, so the worker's own
    // destructor has to cancel and wait.
    auto thread = std::make_unique<cBlockedThread>(unwound);
    ASSERT_TRUE(thread->createThread());
    waitFor(thread->started);
  }
  EXPECT_TRUE(unwound);
}

// A finished run that nobody joined is still joinable: interrupting it
// delivers the cancellation to the ended thread and reaps it at once.
TEST(cOxThreadTest, InterruptOfFinishedUnjoinedThreadCancelsWithoutWaiting) {
  cSleepingThread thread(0ms);
  ASSERT_TRUE(thread.createThread());
  waitForState(thread, st::thread_finished);
  thread.interruptThread(false);
  EXPECT_EQ(thread.getThreadState(), st::thread_cancelled);
  // The run had completed before the interruption, so it still counts although the state says
  // cancelled.
  EXPECT_EQ(thread.runs, 1);
  // The reaped run does not stand in the way of the next one.
  ASSERT_TRUE(thread.createThread());
  thread.joinThread();
  EXPECT_EQ(thread.getThreadState(), st::thread_joined);
  EXPECT_EQ(thread.runs, 2);
}

TEST(cOxThreadTest, DestroyingFinishedUnjoinedThreadReturns) {
  for (int round = 0; round < 3; ++round) {
    auto thread = std::make_unique<cSleepingThread>(0ms);
    ASSERT_TRUE(thread->createThread());
    waitForState(*thread, st::thread_finished);
    // Would hang here if the destructor waited on a thread that can no
    // longer reach a cancellation point.
    thread.reset();
  }
}

TEST(cOxThreadTest, CancelledObjectCanStartAgain) {
  std::atomic<bool> unwound{false};
  cBlockedThread thread(unwound);
  ASSERT_TRUE(thread.createThread());
  waitFor(thread.started);
  // With limit 0 a thread still running is cancelled straight away.
  thread.joinThread(0);
  ASSERT_EQ(thread.getThreadState(), st::thread_cancelled);
  // Both flags still hold the first run's values; without the reset, the checks below would pass
  // before the second run had done anything.
  thread.started = false;
  unwound = false;
  ASSERT_TRUE(thread.createThread());
  EXPECT_EQ(thread.getThreadState(), st::thread_running);
  waitFor(thread.started);
  thread.joinOrInterruptThread(0);
  EXPECT_TRUE(unwound);
}

TEST(cOxThreadTest, SecondStartJoinsThePreviousRun) {
  cSleepingThread thread(50ms);
  ASSERT_TRUE(thread.createThread());
  // Starting again first waits for the run in progress, so one run is complete when the call
  // returns and the second is still in its 50 ms sleep.
  ASSERT_TRUE(thread.createThread());
  EXPECT_EQ(thread.runs, 1);
  thread.joinThread();
  EXPECT_EQ(thread.runs, 2);
  EXPECT_EQ(thread.getThreadState(), st::thread_joined);
}

TEST(cOxThreadTest, CopyOfRunningObjectIsNewWithSameName) {
  cSleepingThread thread(20ms);
  thread.initThread("worker");
  ASSERT_TRUE(thread.createThread());
  cSleepingThread copy(thread);
  EXPECT_EQ(copy.getThreadState(), st::thread_new);
  EXPECT_EQ(copy.getThreadName(), "worker");
  // The copy has the name but not the thread, so joining it neither waits nor touches the
  // original's run.
  copy.joinThread();
  EXPECT_EQ(copy.getThreadState(), st::thread_new);
  thread.joinThread();
}

TEST(cOxThreadTest, DetachedRunLeavesObjectNew) {
  cSleepingThread thread(0ms);
  ASSERT_TRUE(thread.createThreadDetached());
  // A detached run is not tracked by the object: the state stays new both during the run and after
  // it, and there is nothing to join.
  EXPECT_EQ(thread.getThreadState(), st::thread_new);
  while (thread.runs == 0) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(thread.getThreadState(), st::thread_new);
  // Let the detached thread leave the object before it goes away.
  std::this_thread::sleep_for(20ms);
}

// The launcher needs no base class from its owner, just an executeThread taking the job number.
struct cJobOwner {
  void executeThread(unsigned int job) { received = job; }
  std::atomic<unsigned int> received{0};
};

TEST(cOxThreadTest, LauncherRunsOwnerWithJob) {
  cJobOwner owner;
  ox3::cOxThreadLauncher<cJobOwner> launcher("save");
  EXPECT_EQ(launcher.owner, nullptr);
  EXPECT_EQ(launcher.job, 0u);
  // Owner and job are set before the start, because the new thread reads them to call
  // owner.executeThread(12).
  launcher.owner = &owner;
  launcher.job = 12;
  ASSERT_TRUE(launcher.createThread());
  launcher.joinThread();
  EXPECT_EQ(owner.received, 12u);
  EXPECT_EQ(launcher.getThreadName(), "save");
}

}  // namespace
