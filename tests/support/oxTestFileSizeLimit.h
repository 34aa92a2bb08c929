#ifndef OX_TESTS_SUPPORT_OXTESTFILESIZELIMIT_H
#define OX_TESTS_SUPPORT_OXTESTFILESIZELIMIT_H

#include <sys/resource.h>

#include <csignal>

namespace ox3::test {

// A file-size limit for this process while the object lives (a shell's
// "ulimit -f"), with SIGXFSZ ignored as the program ignores it: a write
// past the limit fails with EFBIG, "File too large", instead of ending the
// process. The limit and the signal's handling are given back at the end.
class oxTestFileSizeLimit {
 public:
  explicit oxTestFileSizeLimit(rlim_t bytes) {
    m_saved = ::getrlimit(RLIMIT_FSIZE, &m_before) == 0;
    m_previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_before;
    limit.rlim_cur = bytes;
    m_set = m_saved && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~oxTestFileSizeLimit() {
    if (m_set) ::setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_previous);
  }
  oxTestFileSizeLimit(const oxTestFileSizeLimit&) = delete;
  oxTestFileSizeLimit& operator=(const oxTestFileSizeLimit&) = delete;

  bool ok() const { return m_set; }

 private:
  rlimit m_before{};
  bool m_saved = false;
  bool m_set = false;
  void (*m_previous)(int) = SIG_DFL;
};

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTFILESIZELIMIT_H
