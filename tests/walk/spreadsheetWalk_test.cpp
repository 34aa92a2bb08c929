// Simulation results read off the viewer's spreadsheet as an engineer
// does: a long transient named on the command line, a command file that
// shows it on a spreadsheet page, one press on the time column's header
// and Ctrl+C, and the clipboard read by a second client (xclip), as a
// paste into an analysis script would read it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test::spreadsheetWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

// Long enough that a copy cut short, or times printed with too few digits
// to tell 0.0010000 from 0.0010001, shows at once.
constexpr size_t kPoints = 200001;
double timeAt(size_t i) { return double(i) * 1e-7; }

// A binary raw file as the simulator writes it on this machine: the header
// in text, then each point's time and value as native doubles.
void writeSweep(const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << "Title: sweep\nDate: today\nPlotname: Transient Analysis\nFlags: real\n"
      << "No. Variables: 2\nNo. Points: " << kPoints << "\nVariables:\n"
      << "\t0\ttime\ttime\n\t1\tv(out)\tvoltage\nBinary:\n";
  for (size_t i = 0; i < kPoints; ++i) {
    const double point[2] = {timeAt(i), std::sin(2 * M_PI * 1e3 * timeAt(i))};
    out.write(reinterpret_cast<const char*>(point), sizeof point);
  }
}

std::string clipboardText(const std::filesystem::path& scratch) {
  const std::string command =
      "timeout 60 xclip -o -selection clipboard > '" + scratch.string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(scratch, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class spreadsheetWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    writeSweep(folder / "sweep.raw");
    std::ofstream(folder / "sheet.cmd") << "add_plot S spreadsheet 0 0\n"
                                           "add_curve_to_plot_by_name S sweep.raw v(out) 0\n"
                                           "make_tab_visible S\n";
    program = std::make_unique<cWalkProgram>(
        std::vector<std::string>{"--command_file=" + (folder / "sheet.cmd").string(), (folder / "sweep.raw").string()},
        folder.path());
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
  }

  // The time column's header: the first word wider than an icon in the
  // header row, right of the browser. The row lies a tab strip below the
  // viewer's tool bar, whatever the window's size; the icons of the row
  // header (sort and filter) are narrower than a word.
  bool findTimeHeader(cScreenRect& header) {
    return programEventually(
        [&] {
          const cScreenRect frame = user.geometry(main);
          user.parkPointer();
          const int top = frame.y + frame.height * 45 / 100;
          const std::vector<cScreenRect> tools =
              user.toolBarIn({frame.x + 2, top, frame.width - 4, frame.y + frame.height - 25 - top}, 15);
          if (tools.empty()) return false;
          const int left = tools.front().x + 330;
          const cScreenRect band{left, tools.front().centreY() + 58, frame.x + frame.width - 30 - left, 20};
          for (const cScreenRect& word : darkWords(band))
            if (word.width > 30) {
              header = word;
              return true;
            }
          return false;
        },
        kWindowWait);
  }

  // Runs of columns that hold dark text, at most 6 columns apart: the
  // header cells' shading and the lines between them are lighter.
  std::vector<cScreenRect> darkWords(const cScreenRect& band) {
    std::vector<cScreenRect> words;
    const std::vector<unsigned> pixels = user.area(band);
    if (pixels.empty()) return words;
    int start = -1, lastInk = -1;
    for (int column = 0; column <= band.width; ++column) {
      bool ink = false;
      for (int row = 0; column < band.width && row < band.height && !ink; ++row) {
        const unsigned p = pixels[size_t(row) * size_t(band.width) + size_t(column)];
        ink = (p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 300;
      }
      if (ink) {
        if (start < 0) start = column;
        lastInk = column;
      } else if (start >= 0 && column - lastInk > 6) {
        words.push_back({band.x + start, band.y, lastInk - start + 1, band.height});
        start = -1;
      }
    }
    return words;
  }

  oxTestTempDirectory folder{"oxwalksheet"};
  cWalkUser user;
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
};

// Every time of the file arrives in the paste, once, in order, and equal
// to the double the file holds: a column that a script can take as the x
// axis without losing or merging points.
TEST_F(spreadsheetWalk, TheTimeColumnCopiedFromItsHeaderHoldsEveryTimeOfTheFile) {
  cScreenRect header;
  ASSERT_TRUE(findTimeHeader(header)) << "no spreadsheet header in the viewer";
  // The sheet fills while the file's points come in; the user waits until
  // it stands still, presses the header and sees the column turn selected.
  const cScreenRect column{header.x, header.y, header.width, header.height + 60};
  ASSERT_TRUE(user.waitUntilStill(column));
  ASSERT_TRUE(user.pressAndSeeAnswer(header.centreX(), header.centreY(), column))
      << "the column did not turn selected; " << user.describePointer();

  // The sheet takes the keys a moment after it shows the selection, and a
  // Ctrl+C before that copies nothing: the user pastes, finds nothing and
  // copies again, until the whole column comes.
  std::vector<std::string> lines;
  ASSERT_TRUE(programEventually(
      [&] {
        user.x().type(XK_c, {XK_Control_L});
        std::istringstream text(clipboardText(folder / "paste.txt"));
        lines.clear();
        for (std::string line; std::getline(text, line);)
          if (!line.empty()) lines.push_back(line);
        return lines.size() == kPoints + 1;
      },
      kWindowWait))
      << lines.size() << " lines pasted; the first: " << (lines.empty() ? std::string() : lines.front()) << "; "
      << user.describePointer();
  EXPECT_NE(lines.front().find("time"), std::string::npos) << lines.front();

  size_t unequal = 0, notRising = 0;
  std::string firstUnequal;
  double last = -1.0;
  for (size_t i = 0; i < kPoints; ++i) {
    const double value = std::strtod(lines[i + 1].c_str(), nullptr);
    if (value != timeAt(i) && unequal++ == 0) {
      char wanted[40];
      std::snprintf(wanted, sizeof wanted, "%.17g", timeAt(i));
      firstUnequal = "row " + std::to_string(i) + ": \"" + lines[i + 1] + "\", the file holds " + wanted;
    }
    notRising += value > last ? 0 : 1;
    last = value;
  }
  EXPECT_EQ(unequal, 0u) << firstUnequal;
  EXPECT_EQ(notRising, 0u) << "times that do not rise: equal neighbours are points merged";
}

}  // namespace
}  // namespace ox3::test::spreadsheetWalkTest
