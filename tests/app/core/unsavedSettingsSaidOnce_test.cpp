// The program on a home where its settings folder cannot be made (a file
// stands where `.Marnel` would be): the program's background save and the
// embedded viewer's save fail at every retry and at the end. The retries
// say each once on standard error; the end's own save, which nothing
// retries, says its failure again, and the end still returns 0.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/app/programTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace unsavedSettingsSaidOnceTest {

using namespace std::chrono_literals;
using ox3::test::oxTestTempDirectory;
using ox3::test::programProcess;

// Long enough for several retries of both saves: the viewer's every
// second, the program's every few update ticks.
constexpr auto kRetriesWatched = 6s;

size_t timesIn(const std::filesystem::path& file, const std::string& line) {
  std::ifstream in(file);
  size_t count = 0;
  for (std::string text; std::getline(in, text);) count += text == line;
  return count;
}

TEST(unsavedSettingsSaidOnceWallClockTest, EachSaveThatCannotMakeItsFolderIsSaidOnceAndAgainByTheEnd) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home("oxunsavedhome");
  const std::filesystem::path folder = home / ".Marnel";
  std::ofstream(folder) << "a file where the settings folder should be";
  const std::filesystem::path errors = home / "stderr.txt";
  programProcess program(OX_PROGRAM_FILE, home.string(), {"--hv_control"}, "", false, errors.string());
  const auto failed = [&](const char* file) {
    return "Could not save configuration to " + (folder / file).string() + " (unable to open database file: Not a directory).";
  };
  const std::string viewer = failed("conf.db"), own = failed("hv_control_conf.db");
  ASSERT_TRUE(ox3::test::programEventually(
      [&] { return timesIn(errors, viewer) > 0 && timesIn(errors, own) > 0; }, 120s))
      << ox3::test::readWholeFile(errors);
  std::this_thread::sleep_for(kRetriesWatched);
  ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
  EXPECT_EQ(program.waitForExit(60s), 0);
  const std::string said = ox3::test::readWholeFile(errors);
  EXPECT_NE(said.find("Ending on SIGTERM: saving the settings and closing the devices."), std::string::npos) << said;
  // After the end's announcement: the end's save of both, each once.
  const std::string after = said.substr(said.find("Ending on SIGTERM"));
  EXPECT_EQ(timesIn(errors, viewer), 2u) << said;
  EXPECT_EQ(timesIn(errors, own), 2u) << said;
  EXPECT_NE(after.find(viewer), std::string::npos) << said;
  EXPECT_NE(after.find(own), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder));
}

}  // namespace unsavedSettingsSaidOnceTest
