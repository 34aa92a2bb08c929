#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

// What the shell command printed, standard error too.
std::string didIvovShellOutput(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  status = ::pclose(pipe);
  return output;
}

// The host program's lines, or empty when it could not be run.
std::string didIvovCHostOutput(int& status) {
  // GTK keeps its caches to the end of the process; the C host has no
  // suppression list of its own.
  return didIvovShellOutput("ASAN_OPTIONS=detect_leaks=0 " + std::string(OX_TEST_BINARY_DIR) + "/embed_c_host", status);
}

TEST(didIvovCHostTest, CProgramEmbedsAndDrivesTheViewer) {
  OX_REQUIRE_DISPLAY();
  int status = -1;
  const std::string output = didIvovCHostOutput(status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output,
            "register 0\nfirst 0\nsections 0\nadd 0\nsections 1\nunknown 1\nwidth 320\ndestroy 0\nnotified yes\n");
}

// The README's example host, compiled and linked with nothing but the
// README's line: the header from the source tree, the rest from the
// ox-embed.pc the build writes.
TEST(didIvovCHostTest, TheReadmesExampleBuildsWithItsPkgConfigLineAndRuns) {
  OX_REQUIRE_DISPLAY();
  const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
  const std::string build = std::filesystem::path(OX_TEST_BINARY_DIR).parent_path().string();
  const std::string program = std::string(OX_TEST_BINARY_DIR) + "/embed_readme_host";
  int status = -1;
  const std::string compiled = didIvovShellOutput(
      "cd " + source.string() + " && cc -std=c99 -o " + program +
          " embed/example/didIvovHost.c $(PKG_CONFIG_PATH=" + build + " pkg-config --cflags --libs ox-embed) 2>&1",
      status);
  ASSERT_EQ(status, 0) << compiled;
  const std::string output = didIvovShellOutput("ASAN_OPTIONS=detect_leaks=0 " + program + " 2>/dev/null", status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "add_section 0, sections 1\n");
}

}  // namespace
}  // namespace ox3::test
