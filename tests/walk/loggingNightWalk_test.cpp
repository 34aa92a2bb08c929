// A night of logging as a lab user leaves it running: the data logger
// edition logs every channel of a ZUZ on a pseudo-terminal each second onto
// a small stick (a tmpfs of its own), in the "Local Format" of a German
// desktop. The wall clock is stepped back ten minutes and forward again as
// a time server steps it (libfaketime steps the wall clock, the monotonic
// clock runs on), the log is rotated by copy and truncation and by
// renaming, the stick fills, is emptied, and the logger is started again.
// Every log is then read with pandas and opened in the program's viewer.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestPython.h"
#include "tests/walk/serialLineTestSupport.h"

namespace ox3::test::loggingNightWalkTest {
namespace {

const std::string kTitle = "Marnel - Data Logger";
const std::string kGerman = "de_DE.UTF-8";
// The error icon on "Messages", a red cross, 0x00BBGGRR.
constexpr unsigned kErrorRed = 0x000E33ED;
// The wall clock's step back, as written to libfaketime's file.
constexpr double kStepBackSeconds = 600;

class loggingNightWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (const std::string lacking = steppedClockLogWalkLacks(); !lacking.empty()) GTEST_SKIP() << lacking;
    if (const std::string& failure = oxTestDecimalCommaLocales::made().failure(kGerman); !failure.empty())
      GTEST_SKIP() << failure;
    stepClock("+0");
    ASSERT_NO_FATAL_FAILURE(start());
  }
  void TearDown() override {
    if (!process) return;
    ::kill(process->pid(), SIGTERM);
    EXPECT_EQ(process->waitForExit(kWindowWait), 0) << fileText(folder / "stderr.txt").substr(0, 2000);
  }

  // The stick, or the walk's folder where no tmpfs can be mounted.
  std::filesystem::path stickPath() const { return stick.ok() ? stick.path() : folder.path(); }
  std::filesystem::path log(const std::string& suffix = "") const { return stickPath() / ("night.csv" + suffix); }
  std::filesystem::path clockFile() const { return folder / "clock"; }
  void stepClock(const std::string& offset) { stepWallClock(clockFile(), offset); }

  // The launcher's ZUZ stored as the edition's last connection, taken when
  // the program offers it; the window as large as the screen.
  void start() {
    {
      oxTestEnvironment night;
      setSteppedWallClock(night, clockFile());
      night.set("LANG", kGerman);
      night.set("LC_ALL", kGerman);
      process = std::make_unique<programProcess>(
          OX_SERIAL_LINE_PEER_FILE, home.string(),
          std::vector<std::string>{"--module=zuz", "--edition=data_logger", "--style=complete", folder.string(),
                                   OX_PROGRAM_FILE, "--data_logger"},
          "", false, (folder / "stderr.txt").string());
    }
    main = user.waitForWindow(kTitle);
    ASSERT_NE(main, 0u) << "the window did not come: " << fileText(folder / "stderr.txt");
    ASSERT_TRUE(user.takeTheReconnectOffer());
    ASSERT_TRUE(user.fillTheScreen(main, frame));
    user.parkPointer();
    // Under the module's name and firmware, the crate's badge: "HV" on
    // green while the module answers.
    const cScreenRect badge{frame.x + 5, frame.y + 116, 300, 34};
    ASSERT_TRUE(programEventually([&] { return user.colouredPixels(badge, 0x00FF00) > 100; }, kWindowWait))
        << "the ZUZ never showed as connected";
  }

  // --- the notebook under the live plot ---
  cScreenRect pageArea() const { return {frame.x + 60, frame.y + 400, frame.width - 80, frame.height - 420}; }
  // The page's head: the connection's name while the logger runs, the
  // failure that stopped it otherwise.
  cScreenRect pageHead() const { return {frame.x + 60, frame.y + 418, frame.width - 80, 18}; }
  void restPointerInWindow() { user.x().moveTo(frame.x + frame.width - 30, frame.y + 100); }
  // The fixed pages' tabs stand first in the strip, "Messages" third and
  // "File Logger" fourth; true once the page in front has changed.
  static constexpr int kMessagesTab = 366, kFileLoggerTab = 496, kTabsY = 389;
  bool pressTab(int x) {
    restPointerInWindow();
    const std::vector<unsigned> before = user.area(pageArea());
    user.pressAt(frame.x + x, frame.y + kTabsY);
    restPointerInWindow();
    return user.waitForChange(pageArea(), before) && user.waitUntilStill(pageArea(), 10);
  }
  // The File Logger's fields down the page at x = 700, its buttons down
  // the page's left side.
  cFileLoggerPage fileLogger() {
    return {user, frame.x + 700, frame.y + 420, frame.y + frame.height - 10, {frame.x + 14, frame.y + 415, 30, 80},
            pageArea()};
  }
  // "Start Data Logger" pressed until the log has a row, one a second; the
  // file and the interval typed first.
  void startLogging() {
    if (fileLogger().fields().size() != cFileLoggerPage::kIdleFields) {
      ASSERT_TRUE(pressTab(kFileLoggerTab)) << "the File Logger did not open";
    }
    ASSERT_EQ(fileLogger().fields().size(), cFileLoggerPage::kIdleFields) << "not the File Logger page at rest";
    user.parkPointer();
    fileLogger().startUntilARow(log());
  }

  // --- "Messages" ---
  std::vector<cScreenRect> messageLines() {
    return user.textLines({frame.x + 220, frame.y + 470, frame.width - 240, frame.height - 520});
  }
  size_t errorLines() {
    size_t errors = 0;
    for (const cScreenRect& line : messageLines())
      errors += user.colouredPixels({frame.x + 68, line.y - 4, 20, line.height + 8}, kErrorRed) > 20 ? 1 : 0;
    return errors;
  }
  // Brings "Messages" to the front and waits for that many error lines.
  bool saysErrors(size_t expected) {
    if (!pressTab(kMessagesTab)) return false;
    return programEventually([&] { return errorLines() == expected; }, kChangeWait);
  }

  // --- the viewer ---
  // "Show Waveform Viewer", the sixth button of the main tool bar, until
  // the viewer's own tool bar shows below the live plot, "Open" first.
  void showViewer() {
    constexpr size_t kViewerButton = 5, kWholeViewerBar = 15;
    user.parkPointer();
    const std::vector<cScreenRect> buttons = user.iconsInBand({frame.x, frame.y + 8, frame.width, 28});
    ASSERT_GT(buttons.size(), kViewerButton) << "no main tool bar";
    const cScreenRect below{frame.x + 2, frame.y + 400, frame.width - 4, frame.height - 420};
    auto nextPress = std::chrono::steady_clock::now();
    ASSERT_TRUE(programEventually(
        [&] {
          if (!(viewerTools = user.toolBarIn(below, kWholeViewerBar)).empty()) return true;
          if (std::chrono::steady_clock::now() >= nextPress) {
            restPointerInWindow();
            user.pressAt(buttons[kViewerButton].centreX(), buttons[kViewerButton].centreY());
            restPointerInWindow();
            nextPress = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          }
          return false;
        },
        kWindowWait))
        << "the viewer did not come to the front";
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilStill(browser()));
  }
  // The browser's tree of waveforms, under its heads.
  cScreenRect browser() const { return {frame.x + 12, frame.y + 528, 205, 370}; }
  std::vector<cScreenRect> browserLines() { return user.textLines(browser()); }
  // Opened through the viewer's "Open" and its chooser, the file shows in
  // the browser as a line of its own; pressed, "*" opens it whole: the
  // module's line and its four channels.
  void openInViewer(const std::filesystem::path& file) {
    const size_t before = browserLines().size();
    restPointerInWindow();
    user.pressAt(viewerTools.front().centreX(), viewerTools.front().centreY());
    ASSERT_TRUE(user.answerChooser("Open a curve data file", file.string())) << "no chooser to open " << file;
    user.parkPointer();
    std::vector<cScreenRect> lines;
    ASSERT_TRUE(programEventually([&] { return (lines = browserLines()).size() == before + 1; }, kChangeWait))
        << file << " did not show in the browser: " << lines.size() << " lines after " << before;
    ASSERT_TRUE(expand(kFileExpander, lines.back(), before + 2)) << file << " does not open to its module";
    ASSERT_TRUE(expand(kModuleExpander, browserLines()[before + 1], before + 6))
        << file << "'s module does not open to four channels: " << browserLines().size() - before - 2 << " lines";
    // Closed again, the file leaves room for the next one below it.
    EXPECT_TRUE(expand(kFileExpander, browserLines()[before], before + 1));
  }
  // The tree's expanders, left of a file's line and of a module's.
  static constexpr int kFileExpander = 23, kModuleExpander = 39;
  // A press on the line's expander, until the browser holds that many lines.
  bool expand(int expander, const cScreenRect& line, size_t lines) {
    user.pressAt(frame.x + expander, line.centreY());
    user.parkPointer();
    return programEventually([&] { return browserLines().size() == lines; }, kChangeWait);
  }

  // --- the full stick ---
  // The stick fills during the next rotation by copy and truncation: the
  // truncation's pages go to another writer, and the logger's next row
  // finds no room. "Messages" says the stop, after the step back and the
  // three takings-away (the first rotation's emptying, the move, the moved
  // file's emptying) that its red marks show as they show errors, and the
  // page shows the logger stopped; emptied, the stick takes the log again at its name when
  // "Start Data Logger" is pressed, and the page shows it running.
  void fillTheStickAndStartAgain() {
    std::filesystem::copy_file(log(".2"), log(".3"));
    ASSERT_TRUE(stick.fill());
    std::filesystem::resize_file(log(".2"), 0);
    ASSERT_TRUE(stick.fill());
    EXPECT_TRUE(saysErrors(5)) << errorLines()
                               << " error lines on \"Messages\", not the step, the three takings-away and the stop";
    ASSERT_TRUE(pressTab(kFileLoggerTab)) << "the File Logger did not open";
    ASSERT_TRUE(programEventually([&] { return fileLogger().fields().size() == cFileLoggerPage::kIdleFields; },
                                  kChangeWait))
        << "the File Logger's page does not show the logger stopped";
    EXPECT_GT(cWalkUser::difference(user.area(pageHead()), runningHead), 0.02)
        << "the page's head does not say the stop";
    std::filesystem::remove(stick / ".filler");
    ASSERT_NO_FATAL_FAILURE(startLogging());
    ASSERT_TRUE(logRowsReach(log(), 3)) << "no rows after the start again";
    EXPECT_LT(cWalkUser::difference(user.area(pageHead()), runningHead), 0.02)
        << "the page's head does not show the logger running again";
  }

  // --- what pandas reads ---
  // Per log: rows, columns, cells that are no number, the stamps' steps.
  std::vector<double> readWithPandas(const std::filesystem::path& file) {
    return pythonNumbers("import pandas\n"
                         "d = pandas.read_csv(" + pythonBytesLiteral(file.string()) +
                         ".decode(), sep=';', decimal=',', comment='#')\n"
                         "print(len(d), len(d.columns), int(d.isna().sum().sum()))\n"
                         "print(' '.join(repr(float(x)) for x in d.iloc[:, 0].diff().dropna()))\n"
                         "print(' '.join(repr(float(x)) for x in d.iloc[:, 1:].values.ravel()))\n");
  }

  // Five columns of numbers, no cell empty: a row a second by the clock
  // that does not step, each stamped with the wall clock as it read, so
  // that a step of the wall clock stands `steps` times each way; the ZUZ's
  // channels measure 100 V and 10 uA throughout.
  void readsWholeWithPandas(const std::filesystem::path& file, size_t steps) {
    const std::vector<double> read = readWithPandas(file);
    ASSERT_GE(read.size(), 3u) << "pandas did not read " << file;
    const size_t rowCount = size_t(read[0]), firstCell = 3 + rowCount - 1;
    EXPECT_EQ(read[1], 5) << file << ": not the time and four channels' readings";
    EXPECT_EQ(read[2], 0) << file << ": cells without a number";
    ASSERT_EQ(read.size(), firstCell + rowCount * 4) << file;
    // A row missing or doubled would leave two seconds or none.
    constexpr double kLateness = 0.75;
    size_t back = 0, forward = 0;
    for (size_t i = 3; i < firstCell; ++i) {
      const double step = read[i] - 1.0;
      if (std::abs(step + kStepBackSeconds) < kLateness) ++back;
      else if (std::abs(step - kStepBackSeconds) < kLateness) ++forward;
      else EXPECT_NEAR(step, 0.0, kLateness) << file << ": after row " << i - 2;
    }
    EXPECT_EQ(back, steps) << file;
    EXPECT_EQ(forward, steps) << file;
    for (size_t i = firstCell; i < read.size(); ++i)
      EXPECT_TRUE(std::abs(read[i] - 100) < 1e-9 || std::abs(read[i] - 1e-5) < 1e-12) << file << ": " << read[i];
  }

  cWalkUser user;
  oxTestTempDirectory home{"oxwalk"};
  oxTestTempDirectory folder{"oxwalknight"};
  oxTestFullDisk stick;
  std::unique_ptr<programProcess> process;
  Window main = 0;
  cScreenRect frame;
  // The File Logger page's head as it shows while the logger runs.
  std::vector<unsigned> runningHead;
  std::vector<cScreenRect> viewerTools;
};

// One start for the whole night: the clock steps, both rotations, the full
// stick and the start again, then every log in the viewer and in pandas.
TEST_F(loggingNightWalk, EveryIntervalHasItsRowInAWholeLogThroughClockStepsRotationsAndAFullStick) {
  ASSERT_NO_FATAL_FAILURE(startLogging());
  ASSERT_TRUE(logRowsReach(log(), 3)) << "no rows logged";
  runningHead = user.area(pageHead());

  // The clock steps back ten minutes and, three rows later, forward again.
  stepClock("-" + std::to_string(int(kStepBackSeconds)) + "s");
  size_t rows = logDataRows(log());
  ASSERT_TRUE(logRowsReach(log(), rows + 3)) << "the logger stopped when the clock went back";
  stepClock("+0");
  rows = logDataRows(log());
  ASSERT_TRUE(logRowsReach(log(), rows + 2)) << "the logger stopped when the clock came forward";
  EXPECT_TRUE(saysErrors(1)) << errorLines() << " error lines on \"Messages\", not the one step back";

  // A rotation by copy and truncation: the log goes on at its new start.
  std::filesystem::copy_file(log(), log(".1"));
  std::filesystem::resize_file(log(), 0);
  ASSERT_TRUE(logRowsReach(log(), 2)) << "no rows after the truncation";
  const std::string truncated = fileText(log());
  EXPECT_EQ(truncated.find('\0'), std::string::npos) << "a hole of NUL bytes after the truncation";
  EXPECT_EQ(truncated.rfind("# data log file", 0), 0u) << "no header after the truncation";

  // A rotation by renaming: the logger writes on into the file it has.
  std::filesystem::rename(log(), log(".2"));
  rows = logDataRows(log(".2"));
  ASSERT_TRUE(logRowsReach(log(".2"), rows + 2)) << "no rows after the move";

  if (stick.ok()) {
    ASSERT_NO_FATAL_FAILURE(fillTheStickAndStartAgain());
  } else {
    std::cout << "[ SKIPPED  ] the full stick: a tmpfs cannot be mounted here\n";
  }

  // The viewer reads each log as the time and its four channels: the
  // file's entry in the browser holds the module, and the module the
  // channels.
  ASSERT_NO_FATAL_FAILURE(showViewer());
  for (const std::string suffix : {".1", ".3", ""}) {
    if (std::filesystem::exists(log(suffix))) {
      EXPECT_NO_FATAL_FAILURE(openInViewer(log(suffix)));
    }
  }

  // pandas reads every log whole, the step back and the step forward in
  // the first one.
  EXPECT_NO_FATAL_FAILURE(readsWholeWithPandas(log(".1"), 1));
  if (stick.ok()) {
    EXPECT_NO_FATAL_FAILURE(readsWholeWithPandas(log(".3"), 0));
    EXPECT_NO_FATAL_FAILURE(readsWholeWithPandas(log(), 0));
  }
}

}  // namespace
}  // namespace ox3::test::loggingNightWalkTest
