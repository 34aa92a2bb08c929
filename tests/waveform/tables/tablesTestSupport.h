#ifndef OX_TESTS_WAVEFORM_TABLES_TABLESTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_TABLES_TABLESTESTSUPPORT_H

#include <stdio.h>
#include <sys/wait.h>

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

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_TABLES_TABLESTESTSUPPORT_H
