#include "base/cOxMutex.h"

#include <cerrno>
#include <ctime>

namespace ox3 {

cOxMutex::cOxMutex() { pthread_mutex_init(&mutex_, nullptr); }

cOxMutex::cOxMutex(const std::string& name) : name_(name) { pthread_mutex_init(&mutex_, nullptr); }

cOxMutex::cOxMutex(const cOxMutex&) { pthread_mutex_init(&mutex_, nullptr); }

cOxMutex::~cOxMutex() { pthread_mutex_destroy(&mutex_); }

// The flag is written only by the holder, ordered by the mutex itself: it
// needs no fence of its own, so a lock costs the mutex's atomics only.
void cOxMutex::lock() {
  pthread_mutex_lock(&mutex_);
  locked_.store(true, std::memory_order_relaxed);
}

void cOxMutex::unlock() {
  locked_.store(false, std::memory_order_relaxed);
  pthread_mutex_unlock(&mutex_);
}

bool cOxMutex::tryLock() {
  if (pthread_mutex_trylock(&mutex_) != 0) return false;
  locked_.store(true, std::memory_order_relaxed);
  return true;
}

void cOxMutex::initMutex(const std::string& name) {
  name_ = name;
  locked_ = false;
  pthread_mutex_destroy(&mutex_);
  pthread_mutex_init(&mutex_, nullptr);
}

cOxScopedLock::cOxScopedLock(cOxMutex& mutex) : mutex_(mutex) { mutex_.lock(); }

cOxScopedLock::~cOxScopedLock() { mutex_.unlock(); }

cOxScopedTryLock::cOxScopedTryLock(cOxMutex& mutex) : mutex_(mutex), acquired_(mutex.tryLock()) {}

cOxScopedTryLock::~cOxScopedTryLock() {
  if (acquired_) mutex_.unlock();
}

// The monotonic clock, so that a deadline stays put when the wall clock is set.
cOxCondition::cOxCondition() {
  pthread_condattr_t attributes;
  pthread_condattr_init(&attributes);
  pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
  pthread_cond_init(&condition_, &attributes);
  pthread_condattr_destroy(&attributes);
}

cOxCondition::~cOxCondition() { pthread_cond_destroy(&condition_); }

void cOxCondition::notifyOne() { pthread_cond_signal(&condition_); }

// Another holder may have cleared the locked flag while we waited; the mutex
// is ours again on return, so the flag is set again.
void cOxCondition::wait(cOxMutex& mutex) {
  pthread_cond_wait(&condition_, &mutex.mutex_);
  mutex.locked_ = true;
}

void cOxCondition::waitForCondition(cOxScopedLock& lock) { wait(lock.mutex_); }

void cOxCondition::waitForCondition(cOxScopedTryLock& lock) { wait(lock.mutex_); }

bool cOxCondition::waitForConditionUntil(cOxScopedLock& lock, const struct timespec& deadline) {
  const int result = pthread_cond_timedwait(&condition_, &lock.mutex_.mutex_, &deadline);
  lock.mutex_.locked_ = true;
  return result != ETIMEDOUT;
}

struct timespec cOxCondition::startDeadline(double seconds) {
  struct timespec now {};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const auto whole = static_cast<time_t>(seconds);
  now.tv_sec += whole;
  now.tv_nsec += static_cast<long>((seconds - double(whole)) * 1e9);
  if (now.tv_nsec >= 1000000000L) {
    now.tv_sec += 1;
    now.tv_nsec -= 1000000000L;
  }
  return now;
}

cOxThreadIdentifier::cOxThreadIdentifier() : threadId_(pthread_self()) {}

void cOxThreadIdentifier::initializeThreadId() { threadId_ = pthread_self(); }

bool cOxThreadIdentifier::compareThreadId() const { return pthread_equal(threadId_, pthread_self()) != 0; }

}  // namespace ox3
