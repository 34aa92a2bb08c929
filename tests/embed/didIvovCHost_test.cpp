#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {
namespace {

// The host program's lines, or empty when it could not be run.
std::string didIvovCHostOutput(int& status) {
  // GTK keeps its caches to the end of the process; the C host has no
  // suppression list of its own.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(OX_TEST_BINARY_DIR) + "/embed_c_host";
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  status = ::pclose(pipe);
  return output;
}

TEST(didIvovCHostTest, CProgramEmbedsAndDrivesTheViewer) {
  OX_REQUIRE_DISPLAY();
  int status = -1;
  const std::string output = didIvovCHostOutput(status);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output,
            "register 0\nfirst 0\nsections 0\nadd 0\nsections 1\nunknown 1\nwidth 320\ndestroy 0\nnotified yes\n");
}

}  // namespace
}  // namespace ox3::test
