#ifndef OX_TESTS_SUPPORT_OXTESTKILLEDWRITER_H
#define OX_TESTS_SUPPORT_OXTESTKILLEDWRITER_H

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace ox3::test {

// A writer in a child process of its own, killed with SIGKILL in the middle
// of its write: the child runs write, which calls its argument once it is
// half-way (the call never returns); kill() then ends the child where it
// stands, as a crash does, and reaps it. Until then the child runs.
//
// stoppedInsideWrite runs a save as the program does and stops it inside
// the write that takes one of its files past fileSizeLimit bytes (the
// system's file size limit of the child): that write never returns, so
// the save's files are as a crash half-way leaves them, and save must write
// more than the limit. started() is false when save ended without.
class oxTestKilledWriter {
 public:
  using cWrite = std::function<void(const std::function<void()>& halfWay)>;

  explicit oxTestKilledWriter(const cWrite& write) {
    start([&](int ready) {
      write([ready] {
        tellReady(ready);
        for (;;) ::pause();
      });
    });
  }
  static std::unique_ptr<oxTestKilledWriter> stoppedInsideWrite(rlim_t fileSizeLimit,
                                                                const std::function<void()>& save) {
    std::unique_ptr<oxTestKilledWriter> writer(new oxTestKilledWriter);
    writer->start([&](int ready) {
      readyDescriptor() = ready;
      struct sigaction stop {};
      stop.sa_handler = stopInsideWrite;
      ::sigaction(SIGXFSZ, &stop, nullptr);
      struct rlimit limit {};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = fileSizeLimit;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      save();
    });
    return writer;
  }
  ~oxTestKilledWriter() { kill(); }
  oxTestKilledWriter(const oxTestKilledWriter&) = delete;
  oxTestKilledWriter& operator=(const oxTestKilledWriter&) = delete;

  // The child reached its half-way mark.
  bool started() const { return started_; }
  pid_t pid() const { return pid_; }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -pid_;
  }

 private:
  oxTestKilledWriter() = default;

  // Runs child in a child process, which tells the descriptor it is given
  // once half-way; waits for that word or the child's end.
  void start(const std::function<void(int ready)>& child) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      // The child never goes back into the test program: an exception
      // would otherwise run the rest of the tests a second time in it.
      try {
        child(ready[1]);
      } catch (...) {
      }
      ::_exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    started_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  static void tellReady(int ready) { [[maybe_unused]] const ssize_t told = ::write(ready, "r", 1); }
  // The signal handler's only way to the pipe; set in the child alone.
  static int& readyDescriptor() {
    static int descriptor = -1;
    return descriptor;
  }
  static void stopInsideWrite(int) {
    tellReady(readyDescriptor());
    for (;;) ::pause();
  }

  pid_t pid_ = -1;
  bool started_ = false;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTKILLEDWRITER_H
