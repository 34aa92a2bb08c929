#ifndef OX_BENCH_BENCHMEMORY_H
#define OX_BENCH_BENCHMEMORY_H

// Memory figures of one piece of work, taken in a forked child so that
// nothing the benchmark program holds counts: the child's peak and current
// resident size from /proc/self/status, in KiB.

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// What a process of its own took: wall time from its start to its end,
// its peak resident size (VmHWM) and, for a forked child, what its work
// added to the resident size it started with.
struct cProcessFigures {
  bool ok = false;  // ended with 0
  double wallMs = 0;
  long peakKiB = 0;
  long peakGrowthKiB = 0;
};

// Forks a child that runs `work(finish)`; the work calls `finish(ok)`
// while what it made is still alive, and the child ends there at once,
// freeing nothing. The peak growth counts from the child's start, once the
// heap's free memory has gone back to the system.
template <class W>
cProcessFigures runChild(W&& work) {
  cProcessFigures figures;
  int fds[2];
  if (::pipe(fds) != 0) return figures;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    // Free memory the parent's heap holds would serve the work unseen: it
    // goes back to the system first, and the peak starts from here.
    ::malloc_trim(0);
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", f);
      std::fclose(f);
    }
    const long startKiB = statusKiB("VmRSS");
    auto finish = [&](bool ok) {
      const long values[2] = {statusKiB("VmHWM"), statusKiB("VmHWM") - startKiB};
      if (::write(fds[1], values, sizeof values) != static_cast<ssize_t>(sizeof values)) ::_exit(2);
      ::_exit(ok ? 0 : 1);
    };
    work(finish);
    ::_exit(1);
  }
  ::close(fds[1]);
  long values[2] = {};
  const bool read = ::read(fds[0], values, sizeof values) == static_cast<ssize_t>(sizeof values);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  figures.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  figures.ok = read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  figures.peakKiB = values[0];
  figures.peakGrowthKiB = values[1];
  return figures;
}

// Runs a program found on the path, its output thrown away, and takes its
// wall time and peak resident size.
inline cProcessFigures runProgram(const std::vector<std::string>& arguments) {
  cProcessFigures figures;
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return figures;
  figures.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  figures.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  figures.peakKiB = usage.ru_maxrss;
  return figures;
}

// True when a program of that name is on the path.
inline bool programInstalled(const std::string& name) {
  return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace ox3::bench

#endif  // OX_BENCH_BENCHMEMORY_H
