#ifndef OX_TESTS_SUPPORT_OXTESTFORKQUIET_H
#define OX_TESTS_SUPPORT_OXTESTFORKQUIET_H

// A test's own helper threads (a simulated module answering its line) go on
// beside the children the test forks to act as another program or user.
// The sanitizers' allocator takes none of its locks around a fork: a child
// forked while such a thread allocates waits forever on that thread's lock
// at its own first allocation. So a helper thread works only inside a pass:
// a fork waits until every pass under way has ended, and no pass starts
// until the fork is done. A helper waits (poll, sleep) outside its passes.
#include <pthread.h>

#include <condition_variable>
#include <mutex>

namespace ox3::test {

class cForkQuiet {
 public:
  // Taken before the helper thread starts, so that no fork goes unwatched.
  static cForkQuiet& forThisProcess() {
    static cForkQuiet quiet;
    return quiet;
  }

  class cPass {
   public:
    explicit cPass(cForkQuiet& quiet) : quiet_(quiet) {
      const std::lock_guard<std::mutex> lock(quiet_.mutex_);
      ++quiet_.passes_;
    }
    ~cPass() {
      const std::lock_guard<std::mutex> lock(quiet_.mutex_);
      --quiet_.passes_;
      quiet_.idle_.notify_all();
    }
    cPass(const cPass&) = delete;
    cPass& operator=(const cPass&) = delete;

   private:
    cForkQuiet& quiet_;
  };

 private:
  cForkQuiet() { ::pthread_atfork(&beforeFork, &afterFork, &afterFork); }
  // The mutex stays taken across the fork, so that no pass starts. A plain
  // mutex: the child's thread, whose thread id is new, may release it.
  static void beforeFork() {
    cForkQuiet& quiet = forThisProcess();
    std::unique_lock<std::mutex> lock(quiet.mutex_);
    quiet.idle_.wait(lock, [&] { return quiet.passes_ == 0; });
    lock.release();
  }
  static void afterFork() { forThisProcess().mutex_.unlock(); }

  std::mutex mutex_;
  std::condition_variable idle_;
  int passes_ = 0;  // under mutex_
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTFORKQUIET_H
