#ifndef OX_TESTS_SUPPORT_OXTESTWORKCOUNT_H
#define OX_TESTS_SUPPORT_OXTESTWORKCOUNT_H

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ox3::test {

// The work a piece of code does, so that a test can tell work that grows
// with the square of its input from work that grows with the input: the
// user-space instructions this thread retires while it runs, which do not
// depend on the machine's load. Where the processor offers no such counter
// (many virtual machines) it is the thread's processor time, the least of
// three runs; compare such figures only by generous ratios (a square
// against a line), never against a fixed amount.
class oxTestWorkCount {
 public:
  oxTestWorkCount() {
    perf_event_attr attr;
    std::memset(&attr, 0, sizeof attr);
    attr.type = PERF_TYPE_HARDWARE;
    attr.size = sizeof attr;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.disabled = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    m_fd = static_cast<int>(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~oxTestWorkCount() {
    if (m_fd >= 0) ::close(m_fd);
  }
  oxTestWorkCount(const oxTestWorkCount&) = delete;
  oxTestWorkCount& operator=(const oxTestWorkCount&) = delete;

  bool countsInstructions() const { return m_fd >= 0; }

  // The work of `work`, which must leave nothing behind that changes the
  // next run (it may run three times).
  template <class W>
  uint64_t of(W&& work) {
    if (m_fd >= 0) {
      ::ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
      ::ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
      work();
      ::ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
      uint64_t count = 0;
      if (::read(m_fd, &count, sizeof count) == static_cast<ssize_t>(sizeof count)) return count;
    }
    uint64_t least = UINT64_MAX;
    for (int run = 0; run < 3; ++run) {
      const uint64_t start = threadNanoseconds();
      work();
      least = std::min(least, threadNanoseconds() - start);
    }
    return least;
  }

 private:
  static uint64_t threadNanoseconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<uint64_t>(t.tv_sec) * 1000000000u + static_cast<uint64_t>(t.tv_nsec);
  }

  int m_fd = -1;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTWORKCOUNT_H
