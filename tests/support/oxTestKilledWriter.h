#ifndef OX_TESTS_SUPPORT_OXTESTKILLEDWRITER_H
#define OX_TESTS_SUPPORT_OXTESTKILLEDWRITER_H

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace ox3::test {

// A writer in a child process of its own, killed with SIGKILL in the middle
// of its write: the child runs write, which calls its argument once it is
// half-way (the call never returns); kill() then ends the child where it
// stands, as a crash does, and reaps it. Until then the child runs.
class oxTestKilledWriter {
 public:
  using cWrite = std::function<void(const std::function<void()>& halfWay)>;

  explicit oxTestKilledWriter(const cWrite& write) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      write([&] {
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
        for (;;) ::pause();
      });
      ::_exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    started_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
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
  pid_t pid_ = -1;
  bool started_ = false;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTKILLEDWRITER_H
