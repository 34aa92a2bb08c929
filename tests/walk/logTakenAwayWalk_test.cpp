// A lab user's log file taken away under the running File Logger, in the
// four ways a desk and its tools take it: emptied (`truncate -s 0`),
// rotated as logrotate's copytruncate does (a copy, then the file
// emptied), deleted and moved, and the moved file rotated where it went;
// then the wall clock set back ten minutes as a time server steps it
// (libfaketime steps the wall clock, the monotonic clock runs on). The HV
// control edition logs the demo module every second; "Messages" says each
// taking-away at its default filter; pandas reads every piece of the log
// back: no row lost, each file that started empty begins with its header,
// every value the module's.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestPython.h"
#include "tests/walk/walkTextReaderSupport.h"

namespace ox3::test::logTakenAwayWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
// The wall clock's step back, as written to libfaketime's file.
constexpr double kStepBackSeconds = 600;
// The demo module's channels at rest: on at their set 100 V, drawing the
// current of the launcher's fixed 125 GOhm load.
constexpr double kRestVolts = 100, kRestAmperes = 100 / 125e9;

class logTakenAwayWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (const std::string lacking = steppedClockLogWalkLacks(); !lacking.empty()) GTEST_SKIP() << lacking;
    stepClock("+0");
    {
      oxTestEnvironment clock;
      setSteppedWallClock(clock, clockFile());
      program = std::make_unique<cWalkProgram>();
    }
    ASSERT_TRUE(user.waitForConnectedWindow(kMainTitle, main, frame));
    ASSERT_TRUE(user.channelListAtRest(main, frame)) << "the first start did not come to rest on the channel list";
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
    program.reset();
  }

  std::filesystem::path clockFile() const { return folder / "clock"; }
  void stepClock(const std::string& offset) { stepWallClock(clockFile(), offset); }

  // --- the notebook under the live plot ---
  cScreenRect pageArea() const { return pageAreaIn(frame); }
  void restPointerInWindow() { user.x().moveTo(frame.x + frame.width - 30, frame.y + 100); }
  // The fixed pages' tabs stand first in the strip, "Messages" third and
  // "File Logger" fourth, on the line their labels draw right above the
  // page; true once the page in front has changed.
  static constexpr int kMessagesTab = 366, kFileLoggerTab = 490;
  bool pressTab(int x) {
    const cScreenRect strip{frame.x + 10, pageArea().y - 40, frame.width - 30, 36};
    const std::vector<cScreenRect> labels = user.textLines(strip);
    if (labels.empty()) return false;
    restPointerInWindow();
    const std::vector<unsigned> before = user.area(pageArea());
    user.pressAt(frame.x + x, labels.back().centreY());
    restPointerInWindow();
    return user.waitForChange(pageArea(), before) && user.waitUntilStill(pageArea(), 10);
  }
  // The File Logger's fields right of their names, its buttons down the
  // page's left side.
  cFileLoggerPage fileLogger() {
    return {user, frame.x + 700, pageArea().y - 10, pageArea().y + pageArea().height,
            {frame.x + 14, pageArea().y - 10, 30, 150}, pageArea()};
  }
  // The file and the interval typed, then "Start Data Logger" pressed until
  // the log has a row, the File Logger's tab pressed again where the page
  // has left the front.
  void startLogging(const std::filesystem::path& log) {
    ASSERT_TRUE(pressTab(kFileLoggerTab)) << "the File Logger tab did not open";
    user.parkPointer();
    ASSERT_EQ(fileLogger().fields().size(), cFileLoggerPage::kIdleFields) << "not the File Logger page at rest";
    fileLogger().startUntilARow(log, [&] { (void)pressTab(kFileLoggerTab); });
  }
  // Waits for the file's next row, so that what the walk does next comes
  // about a second before the row after it.
  bool rightAfterARow(const std::filesystem::path& log) { return logRowsReach(log, logDataRows(log) + 1); }

  // --- "Messages" ---
  // The message column, right of the times, down to the list's foot.
  cScreenRect messageList() const { return {frame.x + 214, frame.y + 430, frame.width - 270, 240}; }
  // The lines of "Messages" whose visible part shows every piece of the
  // text. A piece is found where its ink differs from the line's in a few
  // of its pixels, so each piece is short enough that the words that tell
  // one message from another are a large share of it.
  using tPieces = std::vector<std::string>;
  size_t linesShowing(const tPieces& pieces) {
    size_t showing = 0;
    for (const cScreenRect& line : user.textLines(messageList())) {
      const cScreenRect strip{line.x, line.y - 3, line.width, line.height + 6};
      bool all = true;
      for (const std::string& piece : pieces) all = all && reader.find(strip, piece).width > 0;
      showing += all ? 1 : 0;
    }
    return showing;
  }
  // Waits until `times` of the lines of "Messages", in front, show the text.
  bool showsTimes(const tPieces& text, size_t times) {
    return programEventually([&] { return linesShowing(text) >= times; }, kChangeWait);
  }
  // Brings "Messages" to the front, as it shows at its default filter,
  // and waits until `times` of its lines show the text.
  bool saysTimes(const tPieces& text, size_t times) { return pressTab(kMessagesTab) && showsTimes(text, times); }
  // Brings "Messages" to the front and waits until one of its lines shows
  // one of the texts.
  bool says(const std::vector<tPieces>& texts) {
    if (!pressTab(kMessagesTab)) return false;
    return programEventually(
        [&] {
          for (const tPieces& text : texts)
            if (linesShowing(text) > 0) return true;
          return false;
        },
        kChangeWait);
  }
  // The number right after `words` on the first line that shows them,
  // read as the closest of the candidates by ink: one digit differs from
  // another in too few pixels for a search that allows a few.
  std::string numberAfter(const std::string& words, const std::vector<std::string>& candidates) {
    Display* display = user.x().display();
    std::string closest;
    double best = 765;
    for (const cScreenRect& line : user.textLines(messageList())) {
      const cScreenRect strip{line.x, line.y - 3, line.width, line.height + 6};
      const cScreenRect found = reader.find(strip, words);
      if (found.width == 0) continue;
      for (const std::string& candidate : candidates) {
        const int end = drawnText(display, words + " " + candidate).width;
        const cScreenRect number{found.x + found.width + 1, strip.y, end - found.width, strip.height};
        const double distance = inkDistance(reader.inkAt(number), drawnText(display, candidate));
        if (distance < best) best = distance, closest = candidate;
      }
      break;
    }
    return closest;
  }
  // The connection badge as it shows at this moment: "Connected" on green.
  bool connected() {
    const cScreenRect badge{frame.x + 5, frame.y + 80, 200, 35};
    return user.colouredPixels(badge, 0x00FF00) > 100;
  }

  // --- what pandas reads ---
  // The pieces one after the other, as one log: for each whether it starts
  // with the header, then the rows, the columns, the cells that are no
  // number, the voltages and the currents that are not the module's, and
  // the steps between the stamps.
  std::vector<double> readWithPandas(const std::vector<std::filesystem::path>& pieces) {
    std::string files = "[";
    for (const std::filesystem::path& piece : pieces) files += pythonBytesLiteral(piece.string()) + ".decode(),";
    files += "]";
    return pythonNumbers("import numpy, pandas\n"
                         "files = " + files + "\n"
                         "print(*[int(open(f, 'rb').read().startswith(b'# data log file')) for f in files])\n"
                         "d = pandas.concat([pandas.read_csv(f, comment='#') for f in files])\n"
                         "volts, amperes = " + pythonList({kRestVolts, kRestAmperes}) + "\n"
                         "v = d.iloc[:, 1::2].to_numpy(float)\n"
                         "i = d.iloc[:, 2::2].to_numpy(float)\n"
                         "print(len(d), len(d.columns), int(d.isna().sum().sum()),\n"
                         "      int((abs(v - volts) > 1e-9).sum()), int((abs(i - amperes) > 1e-15).sum()))\n"
                         "print(*numpy.diff(d.iloc[:, 0].to_numpy(float)))\n");
  }

  cWalkUser user;
  cReader reader{user};
  oxTestTempDirectory folder{"oxwalkgone"};
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
  cScreenRect frame;
};

// Each way of taking the file away comes right after a row, a second
// before the next, as a rotation at a full minute does; the pieces it
// leaves, read one after the other, hold a row a second throughout, but
// for the one step of the clock.
TEST_F(logTakenAwayWalk, EveryRowStaysThroughTheFileEmptiedRotatedDeletedMovedAndTheClockSetBack) {
  const std::filesystem::path log = folder / "log.csv", emptied = folder / "emptied.csv",
                              rotated = folder / "log.csv.1", deleted = folder / "deleted.csv",
                              moved = folder / "moved.csv", movedRotated = folder / "moved.csv.1";
  ASSERT_NO_FATAL_FAILURE(startLogging(log));
  ASSERT_TRUE(logRowsReach(log, 3)) << "no rows logged";

  // Emptied: the file starts again with its header.
  ASSERT_TRUE(rightAfterARow(log));
  std::ofstream(emptied, std::ios::binary) << fileText(log);
  std::filesystem::resize_file(log, 0);
  ASSERT_TRUE(logRowsReach(log, 2)) << "no rows after the file was emptied";

  // Rotated by copy and truncation: the copy holds the rows so far, the
  // file starts again with its header.
  ASSERT_TRUE(rightAfterARow(log));
  std::filesystem::copy_file(log, rotated);
  std::filesystem::resize_file(log, 0);
  ASSERT_TRUE(logRowsReach(log, 2)) << "no rows after the rotation";
  const tPieces emptying{"log.csv\" was emptied while logging: it starts again"};
  EXPECT_TRUE(saysTimes(emptying, 2)) << "\"Messages\" does not say the emptying and the rotation of " << log;
  ASSERT_TRUE(pressTab(kFileLoggerTab)) << "the File Logger tab did not open again";

  // Deleted: what went into the deleted file is read through a descriptor
  // held on it; the rows go on in a new file of the name, and "Messages"
  // says so once.
  ASSERT_TRUE(rightAfterARow(log));
  std::ifstream held(log, std::ios::binary);
  std::filesystem::remove(log);
  ASSERT_TRUE(logRowsReach(log, 2)) << "no rows in a new file after the deletion";
  std::ofstream(deleted, std::ios::binary) << held.rdbuf();
  const tPieces deletion{"The log file \"" + log.string() + "\"", "was deleted while logging: the rows go on"};
  EXPECT_TRUE(says({deletion})) << "\"Messages\" does not say the deletion of " << log;
  ASSERT_TRUE(pressTab(kFileLoggerTab)) << "the File Logger tab did not open again";

  // Moved: the rows go on in the file where it went.
  ASSERT_TRUE(rightAfterARow(log));
  std::filesystem::rename(log, moved);
  ASSERT_TRUE(logRowsReach(moved, logDataRows(moved) + 2)) << "no rows after the move";
  EXPECT_FALSE(std::filesystem::exists(log)) << "a new file took the moved file's name";

  // Rotated by copy and truncation where it went: the moved file starts
  // again with its header.
  ASSERT_TRUE(rightAfterARow(moved));
  std::filesystem::copy_file(moved, movedRotated);
  std::filesystem::resize_file(moved, 0);
  ASSERT_TRUE(logRowsReach(moved, 2)) << "no rows after the moved file's rotation";
  const tPieces move{"log.csv\" was moved to", "/moved.csv\""};
  EXPECT_TRUE(saysTimes(move, 1)) << "\"Messages\" does not say the move of " << log;
  const tPieces movedEmptying{"moved.csv\" was emptied while logging: it starts again"};
  EXPECT_TRUE(showsTimes(movedEmptying, 1)) << "\"Messages\" does not say the emptying of " << moved;
  ASSERT_TRUE(pressTab(kFileLoggerTab)) << "the File Logger tab did not open again";

  // The clock set back: the rows go on at their interval, each with the
  // time the clock reads, the module stays connected, and "Messages" says
  // the step.
  ASSERT_TRUE(rightAfterARow(moved));
  stepClock("-" + std::to_string(int(kStepBackSeconds)) + "s");
  ASSERT_TRUE(logRowsReach(moved, logDataRows(moved) + 3)) << "the logger stopped when the clock went back";
  EXPECT_TRUE(connected()) << "the module did not stay connected when the clock went back";
  const std::string stepBack = "The system clock went back by";
  EXPECT_TRUE(says({{stepBack}})) << "\"Messages\" does not say the step back";
  // About the 600 s the clock lost, against steps it did not make.
  const std::vector<std::string> steps{"599.999", "600.000", "600.001", "600.002", "900.000",
                                       "300.000", "1200.000", "60.000", "6000.000", "0.000"};
  const std::string step = numberAfter(stepBack, steps);
  EXPECT_TRUE(step.rfind("599.9", 0) == 0 || step.rfind("600.00", 0) == 0) << "the step back is said as " << step;
  EXPECT_TRUE(connected()) << "the module did not stay connected when the clock went back";
  EXPECT_EQ(linesShowing(deletion), 1u) << "the deletion is not said once";
  EXPECT_EQ(linesShowing(move), 1u) << "the move is not said once";

  const char* const names[] = {"the log's start", "the rotated copy", "the deleted file", "the new file, moved",
                               "the moved file, rotated"};
  constexpr size_t kPieces = std::size(names), kCounts = kPieces + 5;
  const std::vector<double> read = readWithPandas({emptied, rotated, deleted, movedRotated, moved});
  ASSERT_GE(read.size(), kCounts) << "pandas did not read the log";
  for (size_t piece = 0; piece < kPieces; ++piece)
    EXPECT_EQ(read[piece], 1) << names[piece] << " has no header at its top";
  const size_t rows = size_t(read[kPieces]);
  EXPECT_EQ(read[kPieces + 1], 33) << "not the time and the voltage and current of 16 channels";
  EXPECT_EQ(read[kPieces + 2], 0) << "cells without a number";
  EXPECT_EQ(read[kPieces + 3], 0) << "voltages that are not the module's " << kRestVolts << " V";
  EXPECT_EQ(read[kPieces + 4], 0) << "currents that are not the module's " << kRestAmperes << " A";
  ASSERT_EQ(read.size(), kCounts + rows - 1) << "not one step between each two of " << rows << " rows";
  // A row missing or doubled would leave two seconds or none.
  constexpr double kInterval = 1, kLateness = 0.75;
  size_t back = 0;
  for (size_t i = kCounts; i < read.size(); ++i) {
    const double step = read[i] - kInterval;
    if (std::abs(step + kStepBackSeconds) < kLateness) ++back;
    else EXPECT_NEAR(step, 0.0, kLateness) << "after row " << i - kCounts + 1 << " of " << rows;
  }
  EXPECT_EQ(back, 1u) << "not the one step back of the clock";
}

}  // namespace
}  // namespace ox3::test::logTakenAwayWalkTest
