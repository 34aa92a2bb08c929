// Two editions of the program started at one instant on a home without
// viewer settings, each opening a file of its own, share the viewer's
// settings file: once both have ended, it holds both files among the
// recent files, however the first read of one copy met the first save of
// the other (a read that finds the file made but not yet filled is tried
// again later, after the copy opened its file). The two copies meet
// differently at every start, so the start is made a bounded number of
// times, each on a home of its own.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/programTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestViewerSettings.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace ox3::test {
namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 8;
constexpr auto kProgramWait = 60s;
constexpr const char* kOpenedMark = "the_file_is_open";

struct cEdition {
  const char* word;
  const char* title;
  const char* file;
};
const cEdition kEditions[] = {{"--hv_control", "Marnel - Tuvo", "hv.raw"},
                              {"--data_logger", "Marnel - Data Logger", "logger.raw"}};

TEST(twoEditionsAtOnceWallClockTest, EachKeepsItsRecentFileInTheSharedViewerSettings) {
  OX_REQUIRE_DISPLAY();
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed: the editions open what it writes";
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  oxTestTempDirectory files{"oxtwoeditions"};
  for (const cEdition& e : kEditions)
    ASSERT_TRUE(runNgspice(files, ngspiceRcCharge, e.file, true)) << readBytes((files / "ngspice.log").string());
  for (int start = 1; start <= kStarts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    oxTestTempDirectory home{"oxtwoeditionshome"};
    const auto log = [&](const cEdition& e) { return (home / (std::string(e.word + 2) + ".log")).string(); };
    // Each opens its file from a command file, whose next line runs once
    // the viewer has taken the file (a file named on the command line is
    // parsed before the viewer takes it, with no trace of that).
    const auto commands = [&](const cEdition& e) { return (home / (std::string(e.word + 2) + ".cmd")).string(); };
    for (const cEdition& e : kEditions)
      std::ofstream(commands(e)) << "open_file " << (files / e.file).string() << "\nshow_logger_message 1 "
                                 << kOpenedMark << "\n";
    std::vector<std::unique_ptr<programProcess>> programs;
    for (const cEdition& e : kEditions)
      programs.push_back(std::make_unique<programProcess>(
          OX_PROGRAM_FILE, home.string(),
          std::vector<std::string>{e.word, "--log", log(e), "--command_file", commands(e)}, "", false,
          (home / (std::string(e.word + 2) + ".err")).string()));
    for (size_t i = 0; i < programs.size(); ++i) {
      const cEdition& e = kEditions[i];
      // Its window stands once the program takes SIGTERM as its Exit.
      ASSERT_TRUE(programEventually([&] { return findProgramWindow(x, programs[i]->pid(), e.title) != 0; },
                                    kProgramWait))
          << e.word << " shows no window";
      ASSERT_TRUE(programEventually([&] { return readBytes(log(e)).find(kOpenedMark) != std::string::npos; },
                                    kProgramWait))
          << e.word << " did not open its file: " << readBytes(log(e));
    }
    for (auto& program : programs) {
      ::kill(program->pid(), SIGTERM);
      ASSERT_EQ(program->waitForExit(kProgramWait), 0);
    }
    for (const cEdition& e : kEditions)
      EXPECT_GT(timesInViewerSettings(viewerSettingsFile(home.path()), (files / e.file).string()), 0)
          << e.file << " of " << e.word << " is not among the recent files";
  }
}

}  // namespace
}  // namespace ox3::test
