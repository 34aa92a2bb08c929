#ifndef OX_BASE_COXMUTEX_H
#define OX_BASE_COXMUTEX_H

#include <pthread.h>

#include <ctime>

#include <atomic>
#include <string>

namespace ox3 {

// Named POSIX mutex with default attributes. Not recursive: a thread that
// holds it must not take it again.
class cOxMutex {
 public:
  cOxMutex();
  explicit cOxMutex(const std::string& name);
  // A copy is a new, free mutex with an empty name.
  cOxMutex(const cOxMutex&);
  cOxMutex& operator=(const cOxMutex&) = delete;
  ~cOxMutex();

  void lock();
  void unlock();
  bool tryLock();

  // Only for a mutex that nobody holds.
  void initMutex(const std::string& name);

  const std::string& getName() const { return name_; }
  bool isLocked() const { return locked_.load(); }

 private:
  friend class cOxCondition;
  friend class cOxScopedLock;
  friend class cOxScopedTryLock;

  std::string name_;
  std::atomic<bool> locked_{false};
  pthread_mutex_t mutex_;
};

// Holds a mutex from construction to destruction.
class cOxScopedLock {
 public:
  explicit cOxScopedLock(cOxMutex& mutex);
  ~cOxScopedLock();
  cOxScopedLock(const cOxScopedLock&) = delete;
  cOxScopedLock& operator=(const cOxScopedLock&) = delete;

 private:
  friend class cOxCondition;
  cOxMutex& mutex_;
};

// Tries once, without blocking; holds the mutex over its scope only when
// the try succeeded.
class cOxScopedTryLock {
 public:
  explicit cOxScopedTryLock(cOxMutex& mutex);
  ~cOxScopedTryLock();
  cOxScopedTryLock(const cOxScopedTryLock&) = delete;
  cOxScopedTryLock& operator=(const cOxScopedTryLock&) = delete;

  bool acquired() const { return acquired_; }

 private:
  friend class cOxCondition;
  cOxMutex& mutex_;
  bool acquired_;
};

// Condition variable waited on under a scoped lock, without time limit or
// until a deadline. Waits may return without a notification: wait in a
// loop on your own condition.
class cOxCondition {
 public:
  cOxCondition();
  ~cOxCondition();
  cOxCondition(const cOxCondition&) = delete;
  cOxCondition& operator=(const cOxCondition&) = delete;

  void notifyOne();
  void waitForCondition(cOxScopedLock& lock);
  // The try must have succeeded.
  void waitForCondition(cOxScopedTryLock& lock);
  // False once the deadline, taken with startDeadline, has passed; the
  // lock is held again either way.
  bool waitForConditionUntil(cOxScopedLock& lock, const struct timespec& deadline);
  // The monotonic clock's time in seconds from now.
  static struct timespec startDeadline(double seconds);

 private:
  void wait(cOxMutex& mutex);

  pthread_cond_t condition_;
};

// Remembers a thread and tells whether the caller runs in it.
class cOxThreadIdentifier {
 public:
  cOxThreadIdentifier();
  void initializeThreadId();
  bool compareThreadId() const;

 private:
  pthread_t threadId_;
};

}  // namespace ox3

#endif
