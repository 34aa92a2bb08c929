#ifndef OX_TESTS_WAVEFORM_TABLES_TABLESTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_TABLES_TABLESTESTSUPPORT_H

#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/oxTestPython.h"

namespace ox3::test {

// Runs a shell command and returns what it printed; status gets the exit code.
inline std::string runCommand(const std::string& command, int* status = nullptr) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t n = 0;
  while ((n = ::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int raw = ::pclose(pipe);
  if (status != nullptr) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

// Runs a python3 program given as text, with its standard output returned.
inline std::string runPython(const std::filesystem::path& scratch, const std::string& program,
                             int* status = nullptr) {
  const std::filesystem::path script = scratch / "script.py";
  std::ofstream(script) << program;
  return runCommand(std::string(kPython) + " '" + script.string() + "' 2>&1", status);
}

// What `work` adds to the resident size at its peak, in KiB, run in a
// forked child whose peak counter starts where the child starts; -1 when
// the child could not report.
template <class W>
long peakGrowthKiB(W&& work) {
  auto statusKiB = [](const char* field) {
    long value = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
      char line[256];
      const size_t n = std::strlen(field);
      while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') std::sscanf(line + n + 1, "%ld", &value);
      std::fclose(f);
    }
    return value;
  };
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", f);
      std::fclose(f);
    }
    const long start = statusKiB("VmRSS");
    work();
    const long growth = statusKiB("VmHWM") - start;
    const bool sent = ::write(fds[1], &growth, sizeof growth) == static_cast<ssize_t>(sizeof growth);
    ::_exit(sent ? 0 : 1);
  }
  ::close(fds[1]);
  long growth = -1;
  if (::read(fds[0], &growth, sizeof growth) != static_cast<ssize_t>(sizeof growth)) growth = -1;
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return growth;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_TABLES_TABLESTESTSUPPORT_H
