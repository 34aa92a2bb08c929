#ifndef OX_BASE_COXTHREAD_H
#define OX_BASE_COXTHREAD_H

#include <pthread.h>

#include <atomic>
#include <string>

#include "base/cOxMutex.h"

namespace ox3 {

namespace oxThread {

// Values of a thread object's state; there is no value 2.
enum thread_state_type : int {
  thread_new = 0,        // no joinable thread (also after a detached start)
  thread_running = 1,    // created, not yet back from executeThread
  thread_finished = 3,   // back from executeThread, not joined
  thread_joined = 4,
  thread_cancelled = 5,  // a cancellation was delivered (and the thread reaped)
};

}  // namespace oxThread

// One POSIX thread running executeThread, with a small state machine and a
// time-limited join that cancels (deferred cancellation) a thread that has
// not finished in time. Owners stop a thread by setting their own stop flag
// and calling joinOrInterruptThread with a limit.
//
// Every cancellation waits for the cancelled thread, so after an interrupt,
// a timed join or the destructor the thread no longer touches the object.
// A thread that never reaches a cancellation point therefore blocks these.
//
// No virtual destructor: destroy an object through its concrete type.
class cOxThread {
 public:
  cOxThread();
  explicit cOxThread(const std::string& name);
  // Copies the name only: the copy is new and owns no thread.
  cOxThread(const cOxThread& other);
  cOxThread& operator=(const cOxThread&) = delete;
  ~cOxThread();

  virtual void executeThread() = 0;

  void initThread(const std::string& name);
  pthread_t getThreadId() const { return threadHandle_; }
  int getThreadState() const { return state_.load(); }
  const std::string& getThreadName() const { return name_; }

  bool createThread();
  bool createThreadDetached();

  void joinThread();
  // Waits at most `milliseconds`, testing every 100 ms; a thread still
  // running then is cancelled.
  void joinThread(unsigned int milliseconds);
  void joinOrInterruptThread(unsigned int milliseconds);
  // The flag has no effect.
  void interruptThread(bool unused = true);

 private:
  friend void* ox_create_thread_start_routine(void* object);

  bool joinable() const;
  bool joinPrevious();
  void cancel();

  std::atomic<int> state_{oxThread::thread_new};
  std::string name_;
  pthread_t threadHandle_{};
};

void* ox_create_thread_start_routine(void* object);
void* ox_create_thread_detached_start_routine(void* object);

// Runs owner->executeThread(job) in a thread. The owner sets owner and job
// before each createThread.
template <typename T>
class cOxThreadLauncher : public cOxThread {
 public:
  explicit cOxThreadLauncher(const std::string& name = std::string()) : cOxThread(name) {}

  void executeThread() override { owner->executeThread(job); }

  T* owner = nullptr;
  unsigned int job = 0;
};

namespace oxThread {

// Registry hooks; the system keeps no registry, so they do nothing.
class cOxThreadInformation {
 public:
  void registerThread(cOxThread*) {}
  void unregisterThread(cOxThread*) {}
  void registerMutex(cOxMutex*) {}
  void unregisterMutex(cOxMutex*) {}
  void printMutexStatus() const {}
};

}  // namespace oxThread

}  // namespace ox3

#endif
