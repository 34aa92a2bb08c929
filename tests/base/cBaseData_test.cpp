/*
 * Checks how cBaseData and cBaseInfoCommon find the files behind running code: the executable of
 * the process, and the shared object that holds a given address. The cases that depend on the
 * working directory run in a separate probe program, whose printed lines are read back through a
 * pipe.
 */
#include "base/cBaseData.h"

#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/cBaseInfoCommon.h"
#include "base/files/cOxFilePath.h"
#include "tests/base/cOxFilePathTestSupport.h"
#include "tests/support/oxTestFiles.h"

namespace {

using ox3::cBaseData;
using ox3::cBaseInfoCommon;
using ox3test::cTempDir;

// Runs a shell command and returns its standard output split into lines.
std::vector<std::string> outputLines(const std::string& command) {
  // A command that cannot be started gives no lines, which the caller's check of the line count
  // then reports.
  std::vector<std::string> lines;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  std::string text;
  char buffer[512];
  size_t got;
  while ((got = ::fread(buffer, 1, sizeof(buffer), pipe)) > 0) text.append(buffer, got);
  ::pclose(pipe);
  size_t start = 0;
  // Only text closed by a newline counts as a line; a last piece without one is dropped, while an
  // empty line is kept.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

TEST(cBaseData, ExecutableOfThisProcess) {
  const std::string executable = cBaseInfoCommon::getExecutablePath();
  EXPECT_EQ(executable, std::filesystem::canonical("/proc/self/exe").string());
  EXPECT_EQ(ox3::cOxFilePath(executable).fileName(), "base_tests");
}

TEST(cBaseData, LocatesCodeByAddress) {
  const std::string framework = cBaseData::getLibaryPath();
  ASSERT_FALSE(framework.empty());
  EXPECT_EQ(framework[0], '/');
  // Compares the files themselves, so a symbolic link or another spelling of the path still
  // matches.
  EXPECT_TRUE(std::filesystem::equivalent(framework, ox3::test::frameworkFile()));

  // A function of the maths library lives in a shared object of its own.
  void* cubeRoot = ::dlsym(RTLD_DEFAULT, "cbrt");
  ASSERT_NE(cubeRoot, nullptr);
  const std::string libm = cBaseData::getLibaryPath(cubeRoot);
  EXPECT_NE(libm.find("libm"), std::string::npos) << libm;
  EXPECT_TRUE(std::filesystem::exists(libm));

  // No loaded object covers address 16, so the answer is an empty path.
  EXPECT_EQ(cBaseData::getLibaryPath(reinterpret_cast<void*>(16)), "");
  EXPECT_EQ(cBaseData::getLibaryPath(std::string("libc.so.6")), "");
}

TEST(cBaseData, RelativeProgramNameAndRemovedExecutable) {
  cTempDir temp;
  const std::string probe = temp / "probe";
  // The probe runs as a copy, so its disappearance leaves the built program untouched.
  std::filesystem::copy_file(OX_PATHS_PROBE, probe);
  const std::string other = temp.dir("other");
  const std::vector<std::string> lines =
      outputLines("cd " + temp.path() + " && ASAN_OPTIONS=detect_leaks=0 ./probe " + other);
  ASSERT_EQ(lines.size(), 4u);
  // The loader names the program as it was started; the name is completed
  // with the working directory of the moment.
  EXPECT_EQ(lines[0], probe);
  // Same relative start name, but completed with the second directory, although no probe was ever
  // copied there.
  EXPECT_EQ(lines[1], other + "/probe");
  EXPECT_EQ(lines[2], probe);
  EXPECT_EQ(lines[3], "");
  EXPECT_FALSE(std::filesystem::exists(probe));
}

TEST(cBaseData, IdentificationFunctionSaysItShouldNotRun) {
  testing::internal::CaptureStdout();
  library_identification_function();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "should not occur\n");
}

}  // namespace
