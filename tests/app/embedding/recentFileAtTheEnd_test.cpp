// A file the viewer has read, ended with SIGTERM before its GUI thread took
// the read's result: the end's save keeps the file among the recent files,
// as the next start reads them. A file named on the program's command line
// is read while the program starts, and the viewer takes the result only
// once its start has ended; the SIGTERM comes as soon as the main window
// stands (from then on the program takes it as its Exit) and the read has
// logged its end. How the two meet differs at every start, so the start is
// made a bounded number of times, each on a home of its own.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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

constexpr int kEndsAfterARead = 5;
constexpr auto kEndWait = 60s;
constexpr const char* kHvControlTitle = "Marnel - Tuvo";

TEST(recentFileAtTheEndWallClockTest, AFileReadJustBeforeSigtermIsAmongTheRecentFiles) {
  OX_REQUIRE_DISPLAY();
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed: the program opens what it writes";
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  oxTestTempDirectory files{"oxrecentatend"};
  ASSERT_TRUE(runNgspice(files, ngspiceRcCharge, "rc.raw", true)) << readBytes((files / "ngspice.log").string());
  const std::string raw = (files / "rc.raw").string();
  const std::string readLine = "The nutmeg file \"" + raw + "\" was parsed succesfully.";
  for (int start = 1; start <= kEndsAfterARead; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    oxTestTempDirectory home{"oxrecentatendhome"};
    const std::string log = (home / "viewer.log").string(), errors = (home / "program.err").string();
    programProcess program(OX_PROGRAM_FILE, home.string(), {"--hv_control", "--log", log, raw}, "", false, errors);
    ASSERT_TRUE(programEventually(
        [&] {
          return findProgramWindow(x, program.pid(), kHvControlTitle) != 0 &&
                 readBytes(log).find(readLine) != std::string::npos;
        },
        kEndWait))
        << "no window or no read: " << readBytes(log) << readBytes(errors);
    ::kill(program.pid(), SIGTERM);
    ASSERT_EQ(program.waitForExit(kEndWait), 0) << readBytes(errors);
    EXPECT_GT(timesInViewerSettings(viewerSettingsFile(home.path()), raw), 0)
        << raw << " is not among the recent files the end saved: " << readBytes(log) << readBytes(errors);
  }
}

}  // namespace
}  // namespace ox3::test
