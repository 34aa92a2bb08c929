#ifndef OX_BENCH_BENCHMEMORY_H
#define OX_BENCH_BENCHMEMORY_H

// Memory figures of one piece of work, taken in a forked child so that
// nothing the benchmark program holds counts: the child's peak and current
// resident size from /proc/self/status, in KiB.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace ox3::bench {

// The number of a field of a process's status file (VmRSS in KiB,
// Threads, ...); 0 when unreadable.
inline long statusValue(const char* statusFile, const char* field) {
  long value = 0;
  if (std::FILE* f = std::fopen(statusFile, "r")) {
    char line[256];
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f) != nullptr) {
      if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
        std::sscanf(line + n + 1, "%ld", &value);
        break;
      }
    }
    std::fclose(f);
  }
  return value;
}

// VmHWM (peak) or VmRSS (now) of this process in KiB; 0 when unreadable.
inline long statusKiB(const char* field) { return statusValue("/proc/self/status", field); }

// Runs `work` in a child, which passes back up to four numbers (KiB, or
// anything else) through a pipe; false when the child fails.
template <class W>
bool inChild(W&& work, long (&out)[4]) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    long values[4] = {};
    const bool ok = work(values);
    if (ok && ::write(fds[1], values, sizeof values) != static_cast<ssize_t>(sizeof values)) ::_exit(2);
    ::_exit(ok ? 0 : 1);
  }
  ::close(fds[1]);
  const bool read = ::read(fds[0], out, sizeof out) == static_cast<ssize_t>(sizeof out);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ox3::bench

#endif  // OX_BENCH_BENCHMEMORY_H
