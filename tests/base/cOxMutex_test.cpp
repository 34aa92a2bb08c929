/*
 * Checks a named mutex with a readable lock flag, its two scoped locks, a condition and a thread
 * identifier, using real threads. A helper keeps a mutex locked in a second thread, so the test's
 * own thread can see an attempt fail. The condition tests change the shared value under the mutex
 * and wait in a loop that checks it again, which makes them independent of which thread gets there
 * first.
 */
#include "base/cOxMutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using ox3::cOxCondition;
using ox3::cOxMutex;
using ox3::cOxScopedLock;
using ox3::cOxScopedTryLock;

// Holds a mutex in another thread until released.
class cHolder {
 public:
  // Returns only once the worker holds the mutex; otherwise a try in the test could win the race.
  explicit cHolder(cOxMutex& mutex)
      : thread_([this, &mutex] {
          cOxScopedLock lock(mutex);
          held_ = true;
          while (!release_) std::this_thread::sleep_for(1ms);
        }) {
    while (!held_) std::this_thread::sleep_for(1ms);
  }
  // Joining after the release means the mutex is free when the destructor returns, and a
  // std::thread must not be destroyed while joinable.
  ~cHolder() {
    release_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> held_{false};
  std::atomic<bool> release_{false};
  // Declared last because members are initialised in declaration order: both flags must exist
  // before the worker touches them.
  std::thread thread_;
};

TEST(cOxMutexTest, LockFlagFollowsTheMutex) {
  cOxMutex mutex("data");
  EXPECT_EQ(mutex.getName(), "data");
  EXPECT_FALSE(mutex.isLocked());
  mutex.lock();
  EXPECT_TRUE(mutex.isLocked());
  // The mutex is not recursive for tryLock: even the holding thread gets false.
  EXPECT_FALSE(mutex.tryLock());
  mutex.unlock();
  EXPECT_FALSE(mutex.isLocked());
  EXPECT_TRUE(mutex.tryLock());
  EXPECT_TRUE(mutex.isLocked());
  mutex.unlock();
  mutex.initMutex("renamed");
  EXPECT_EQ(mutex.getName(), "renamed");
  EXPECT_TRUE(mutex.tryLock());
  mutex.unlock();
}

TEST(cOxMutexTest, TryLockOnHeldMutexLeavesItToTheHolder) {
  cOxMutex mutex;
  {
    cHolder holder(mutex);
    {
      // A scoped try that failed must not unlock on leaving its scope, or it would free the other
      // thread's lock.
      cOxScopedTryLock tryLock(mutex);
      EXPECT_FALSE(tryLock.acquired());
    }
    EXPECT_TRUE(mutex.isLocked());
    EXPECT_FALSE(mutex.tryLock());
  }
  EXPECT_FALSE(mutex.isLocked());
}

TEST(cOxMutexTest, TryLockOnFreeMutexHoldsItForItsScope) {
  cOxMutex mutex;
  {
    cOxScopedTryLock tryLock(mutex);
    EXPECT_TRUE(tryLock.acquired());
    EXPECT_TRUE(mutex.isLocked());
  }
  EXPECT_FALSE(mutex.isLocked());
  // Proves that the mutex itself is free, not merely its flag.
  EXPECT_TRUE(mutex.tryLock());
  mutex.unlock();
}

TEST(cOxMutexTest, CopyOfHeldMutexIsFreeAndUnnamed) {
  cOxMutex mutex("held");
  cOxScopedLock lock(mutex);
  // Copying takes neither the name nor the lock, so the copy can be locked while the original is
  // held.
  cOxMutex copy(mutex);
  EXPECT_EQ(copy.getName(), "");
  EXPECT_FALSE(copy.isLocked());
  EXPECT_TRUE(copy.tryLock());
  copy.unlock();
}

TEST(cOxMutexTest, ThreadIdentifierKnowsItsThread) {
  ox3::cOxThreadIdentifier identifier;
  EXPECT_TRUE(identifier.compareThreadId());
  bool inOther = true;
  bool afterInit = false;
  std::thread([&] {
    inOther = identifier.compareThreadId();
    // Ties the identifier to the calling thread, so afterwards the thread that created it no
    // longer matches.
    identifier.initializeThreadId();
    afterInit = identifier.compareThreadId();
  }).join();
  EXPECT_FALSE(inOther);
  EXPECT_TRUE(afterInit);
  EXPECT_FALSE(identifier.compareThreadId());
}

// A command handed from a worker to a waiting thread, with either lock kind.
TEST(cOxMutexTest, ConditionHandsOverUnderBothLockKinds) {
  for (int useTry = 0; useTry < 2; ++useTry) {
    cOxMutex mutex;
    cOxCondition condition;
    int command = 0;
    std::thread worker;
    {
      // The worker starts while the lock is held, so it cannot set the command or notify until the
      // wait has released the mutex. That way the notification cannot come too early.
      auto wait = [&](auto& lock) {
        worker = std::thread([&] {
          cOxScopedLock workerLock(mutex);
          command = 7;
          condition.notifyOne();
        });
        while (command == 0) condition.waitForCondition(lock);
      };
      if (useTry) {
        cOxScopedTryLock lock(mutex);
        ASSERT_TRUE(lock.acquired());
        wait(lock);
        // Returning from the wait means the lock has been taken again.
        EXPECT_TRUE(mutex.isLocked());
      } else {
        cOxScopedLock lock(mutex);
        wait(lock);
        EXPECT_TRUE(mutex.isLocked());
      }
    }
    worker.join();
    EXPECT_EQ(command, 7);
    EXPECT_FALSE(mutex.isLocked());
  }
}

TEST(cOxMutexTest, NotifyWithoutWaiterIsNotRemembered) {
  cOxMutex mutex;
  cOxCondition condition;
  condition.notifyOne();
  std::atomic<bool> waiting{false};
  std::atomic<int> wakeups{0};
  bool go = false;
  std::thread waiter([&] {
    cOxScopedLock lock(mutex);
    waiting = true;
    while (!go) {
      condition.waitForCondition(lock);
      ++wakeups;
    }
  });
  while (!waiting) std::this_thread::sleep_for(1ms);
  // Gives a wrongly remembered notification time to wake the waiter before the count is checked.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(wakeups, 0);
  {
    // Changing go under the lock keeps the change from falling between the waiter's check and its
    // wait.
    cOxScopedLock lock(mutex);
    go = true;
    condition.notifyOne();
  }
  waiter.join();
  EXPECT_GE(wakeups, 1);
}

// A wait with a deadline ends by itself once it has passed, with the
// lock held again; a notification before it ends the wait well.
TEST(cOxMutexTest, AWaitWithADeadlineEndsAtItWithTheLockHeld) {
  cOxMutex mutex;
  cOxCondition condition;
  {
    cOxScopedLock lock(mutex);
    const auto start = std::chrono::steady_clock::now();
    // The argument is in seconds, so 0.05 is 50 ms; the check below accepts 45 ms to leave some
    // slack.
    const struct timespec deadline = cOxCondition::startDeadline(0.05);
    // True means woken before the deadline, so the loop waits again until the deadline ends it.
    while (condition.waitForConditionUntil(lock, deadline)) {
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, 45ms);
    EXPECT_TRUE(mutex.isLocked());
  }
  bool go = false;
  bool told = false;
  std::thread notifier([&] {
    cOxScopedLock lock(mutex);
    go = true;
    condition.notifyOne();
  });
  {
    cOxScopedLock lock(mutex);
    const struct timespec deadline = cOxCondition::startDeadline(60.0);
    // Testing go first matters: if the notifier has already run, no wait takes place. The 60
    // seconds are just an upper limit.
    while (!go && condition.waitForConditionUntil(lock, deadline)) {
    }
    told = go;
  }
  notifier.join();
  EXPECT_TRUE(told);
}

}  // namespace
