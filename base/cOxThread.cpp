/*
 * Runs executeThread on a POSIX thread and follows a joinable run through state_. createThread
 * sets it to running, the start routine to finished, and a join or cancel to its final value. The
 * joining and interrupting methods act only in the running and finished states, where
 * threadHandle_ names a thread not yet reaped. Detached runs stay outside this tracking.
 */
#include "base/cOxThread.h"

#include <unistd.h>

#include <exception>

namespace ox3 {

using namespace oxThread;

namespace {
constexpr unsigned int kJoinStepMs = 100;

void sleepMs(unsigned int ms) { usleep(static_cast<useconds_t>(ms) * 1000U); }
}  // namespace

cOxThread::cOxThread() = default;

cOxThread::cOxThread(const std::string& name) : name_(name) {}

cOxThread::cOxThread(const cOxThread& other) : name_(other.name_) {}

cOxThread::~cOxThread() {
  if (joinable()) cancel();
}

// Only for an object without an unreaped run: the reset state would make joinable() deny it.
void cOxThread::initThread(const std::string& name) {
  name_ = name;
  state_ = thread_new;
}

bool cOxThread::joinable() const {
  const int state = state_.load();
  return state == thread_running || state == thread_finished;
}

// Joins a previous joinable run; false when one is still there.
bool cOxThread::joinPrevious() {
  if (joinable()) {
    if (pthread_join(threadHandle_, nullptr) == 0) state_ = thread_joined;
  }
  const int state = state_.load();
  return state == thread_new || state == thread_finished || state == thread_joined ||
         state == thread_cancelled;
}

bool cOxThread::createThread() {
  if (!joinPrevious()) return false;
  // Set before the thread exists: a short run may store thread_finished before pthread_create
  // returns, and a later store here would overwrite it.
  state_ = thread_running;
  if (pthread_create(&threadHandle_, nullptr, ox_create_thread_start_routine, this) != 0) {
    state_ = thread_new;
    return false;
  }
  return true;
}

bool cOxThread::createThreadDetached() {
  if (!joinPrevious()) return false;
  // A detached run leaves the state at new, so no method joins or cancels it, and the caller must
  // keep the object alive until executeThread returns.
  state_ = thread_new;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t id;
  const bool created = pthread_create(&id, &attributes, ox_create_thread_detached_start_routine, this) == 0;
  pthread_attr_destroy(&attributes);
  return created;
}

void cOxThread::joinThread() {
  if (!joinable()) return;
  if (pthread_join(threadHandle_, nullptr) == 0) state_ = thread_joined;
}

void cOxThread::joinThread(unsigned int milliseconds) {
  if (!joinable()) return;
  unsigned int remaining = milliseconds;
  while (remaining > 0 && state_.load() == thread_running) {
    // For 250 ms the sleeps are 100, 100 and 50; a run that finishes early ends the loop at the
    // next check. With 0 the loop is skipped and a running thread is cancelled at once.
    if (remaining > kJoinStepMs) {
      sleepMs(kJoinStepMs);
      remaining -= kJoinStepMs;
    } else {
      sleepMs(remaining);
      remaining = 0;
    }
  }
  // Read again, so that a run that finished during the last sleep is joined, not cancelled.
  const int state = state_.load();
  if (state == thread_finished) {
    if (pthread_join(threadHandle_, nullptr) == 0) state_ = thread_joined;
  } else if (state == thread_running) {
    cancel();
  }
}

void cOxThread::joinOrInterruptThread(unsigned int milliseconds) {
  joinThread(milliseconds);
  if (joinable()) cancel();
}

void cOxThread::interruptThread(bool) {
  if (joinable()) cancel();
}

// Cancels and then reaps the thread, so that it cannot outlive the object.
void cOxThread::cancel() {
  if (pthread_cancel(threadHandle_) != 0) return;
  // Cancellation is only a request, by default acted on at a cancellation point, so this join
  // blocks until the run reaches one or ends.
  pthread_join(threadHandle_, nullptr);
  state_ = thread_cancelled;
}

void* ox_create_thread_start_routine(void* object) {
  auto* thread = static_cast<cOxThread*>(object);
  // Only the standard family is caught: the unwinding that carries a
  // cancellation must pass through.
  try {
    thread->executeThread();
  } catch (const std::exception&) {
  }
  // A cancelled run unwinds past this line; cancel() sets its state instead.
  thread->state_ = thread_finished;
  return nullptr;
}

void* ox_create_thread_detached_start_routine(void* object) {
  try {
    static_cast<cOxThread*>(object)->executeThread();
  } catch (const std::exception&) {
  }
  return nullptr;
}

}  // namespace ox3
