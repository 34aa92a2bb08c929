// The File Logger page and the search for devices as a user meets them: the
// program started through the demo launcher, pressed and typed at through
// XTEST, judged by its windows, pixels and the files it writes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::loggerWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

// The rows of a data log: neither its comment lines nor its quoted heading.
std::vector<std::string> dataLines(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && line[0] != '"') rows.push_back(line);
  return rows;
}

class loggerWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    program = std::make_unique<cWalkProgram>(arguments());
    // Started up when the connection badge turns green and the page in
    // front has stopped changing.
    ASSERT_TRUE(user.waitForConnectedWindow(kMainTitle, main, frame));
    ASSERT_TRUE(user.waitUntilStill(pageArea()));
  }
  void TearDown() override {
    if (!program) return;
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
    program.reset();
  }
  virtual std::vector<std::string> arguments() const { return {}; }

  // Below the plot of live values and its tab strip: the notebook's page.
  cScreenRect pageArea() const { return pageAreaIn(frame); }
  void restPointerInWindow() { user.x().moveTo(frame.x + frame.width - 30, frame.y + 100); }

  // The tab strip right above the page, inside the notebook's frame: the
  // line its labels, icons and tab borders draw.
  cScreenRect tabLabels() {
    const cScreenRect strip{frame.x + 10, pageArea().y - 40, frame.width - 30, 36};
    const std::vector<cScreenRect> lines = user.textLines(strip);
    return lines.empty() ? cScreenRect{} : lines.back();
  }
  // The first start has come to rest once the module's channel list is the
  // page in front: until then a page may still come to the front over the
  // one the walk opened.
  bool channelListInFront() {
    return programEventually([&] { return user.textLines(pageArea()).size() >= 10; }, kWindowWait) &&
           user.waitUntilStill(pageArea());
  }
  // Presses the File Logger's tab, the fourth of the fixed pages whose tabs
  // stand first in the strip, by its label; true when the page area shows
  // something else.
  bool pressFileLoggerTab() {
    const cScreenRect labels = tabLabels();
    if (labels.width == 0) return false;
    restPointerInWindow();
    const std::vector<unsigned> before = user.area(pageArea());
    user.pressAt(frame.x + 490, labels.centreY());
    return user.waitForChange(pageArea(), before);
  }
  // White runs at least 15 rows high down a column of the page: its
  // enabled text fields, top to bottom.
  std::vector<cScreenRect> whiteFields(int column) {
    const cScreenRect page = pageArea();
    return user.whiteFields(column, page.y - 10, page.y + page.height);
  }

  // Starts the File Logger writing the log every second, as a user does:
  // the file and the interval typed in the page's fields, then "Start Data
  // Logger", until the log file is opened.
  void startLogging(const std::filesystem::path& log) {
    ASSERT_TRUE(channelListInFront()) << "the first start did not come to rest on the channel list";
    ASSERT_TRUE(pressFileLoggerTab()) << "the File Logger tab did not open";
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilStill(pageArea()));
    // "Hardware Connection Parameters", "Data Log Output File", "Fixed Sample
    // Interval (seconds)", "Floating Point Resolution", "Maximum File Size (Mb)".
    const std::vector<cScreenRect> fields = whiteFields(frame.x + 700);
    ASSERT_EQ(fields.size(), 5u) << "not the File Logger page";
    user.typeInto(fields[1], log.string());
    user.typeInto(fields[2], "1");
    // "Start Data Logger" and "Stop Data Logger" down the page's left side.
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilStill(pageArea()));
    const std::vector<cScreenRect> tools = user.iconsDownBand({frame.x + 14, pageArea().y - 10, 30, 150});
    ASSERT_GE(tools.size(), 2u) << "no start and stop buttons";
    // "Start Data Logger" lights up once the page has taken the module on a
    // tick of its own, and on a loaded machine a reconnection may bring the
    // channel list to the front again: a user goes back to the File Logger
    // and presses again, and so does this walk, until the log file is opened.
    // A key lost on a loaded display leaves a name whose folder is not
    // there: a user who sees no log types the name again.
    auto nextPress = std::chrono::steady_clock::now();
    bool pressed = false;
    ASSERT_TRUE(programEventually(
        [&] {
          if (std::filesystem::exists(log)) return true;
          if (std::chrono::steady_clock::now() >= nextPress) {
            if (whiteFields(frame.x + 700).size() != 5) (void)pressFileLoggerTab();
            const std::vector<cScreenRect> now = whiteFields(frame.x + 700);
            if (pressed && now.size() == 5) {
              user.typeInto(now[1], log.string());
              user.typeInto(now[2], "1");
              user.parkPointer();
              user.waitUntilStill(pageArea(), 5);
            }
            pressed = true;
            user.pressAt(tools[0].centreX(), tools[0].centreY());
            nextPress = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          }
          return false;
        },
        kWindowWait))
        << "the data logger never started";
  }
  // The data rows' times, from the line's first field.
  static std::vector<double> rowTimes(const std::filesystem::path& log) {
    std::vector<double> times;
    for (const std::string& row : dataLines(readBytes(log.string())))
      times.push_back(std::stod(row.substr(0, row.find(','))));
    return times;
  }

  // The main tool bar's icons: eight in the "Complete" style, six on a
  // "Single Page", "Configuration" among them.
  std::vector<cScreenRect> mainButtons() { return user.iconsInBand({frame.x, frame.y + 8, frame.width, 28}); }
  // A page's button on the main tool bar is greyed while its page is in
  // front: no dark pixels in its icon, the pointer off it.
  bool greyed(const cScreenRect& button) {
    user.parkPointer();
    return user.colouredPixels(button, 0x000000) == 0;
  }
  // Brings the Configuration page to the front through its button, as a
  // user does: the button lights up once the page has left the front (the
  // page's "Apply" closes it), is pressed, and greys when the page is in
  // front; a user who sees it stay lit presses again. Other pages have as
  // many lines of text and the same side tool bar: only the button tells.
  void showConfiguration(const cScreenRect& button) {
    ASSERT_TRUE(programEventually([&] { return !greyed(button); }, kChangeWait))
        << "\"Show Configuration\" stays greyed";
    auto nextPress = std::chrono::steady_clock::now();
    ASSERT_TRUE(programEventually(
        [&] {
          if (greyed(button)) return true;
          if (std::chrono::steady_clock::now() >= nextPress) {
            restPointerInWindow();
            user.pressAt(button.centreX(), button.centreY());
            nextPress = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          }
          return false;
        },
        kWindowWait))
        << "the Configuration page did not come to the front";
  }
  // Chooses the style on the Configuration page, as a user does: the page
  // through its tool-bar button, a press on the Style row's value, the
  // entry of the menu that opens ("Reduced", "Reduced with browser",
  // "Complete", "Single Page"), then the page's "Apply" at the top of its
  // side tool bar. Done when the tool bar shows that style's icons. In a
  // start in "Single Page" the page lies higher by the tab strip it lacks.
  static constexpr int kWithTabs = 0, kWithoutTabs = 35;
  void chooseStyle(size_t entry, size_t configurationButton, size_t buttonsAfter, int raised = kWithTabs) {
    constexpr const char* kMenu = "_NET_WM_WINDOW_TYPE_POPUP_MENU";
    user.parkPointer();
    std::vector<cScreenRect> buttons = mainButtons();
    ASSERT_GT(buttons.size(), configurationButton);
    ASSERT_NO_FATAL_FAILURE(showConfiguration(buttons[configurationButton]));
    // "Style" lies under "User Interface", the sixth line of the page.
    const cScreenRect style{frame.x + 470, frame.y + 533 - raised, 200, 16};
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilStill(pageArea()));
    Window menu = 0;
    user.pressAt(style.x + 30, style.centreY());
    ASSERT_TRUE(programEventually(
        [&] {
          const std::vector<Window> menus = user.windowsOfType(kMenu);
          menu = menus.empty() ? 0 : menus.back();
          return menu != 0;
        },
        kChangeWait))
        << "no menu of styles";
    // The pointer leaves the menu so that no entry is lit, and a tool tip
    // over it goes.
    user.parkPointer();
    std::vector<cScreenRect> entries;
    ASSERT_TRUE(programEventually(
        [&] {
          const cScreenRect box = user.geometry(menu);
          entries = user.textLines({box.x + 4, box.y + 4, box.width - 8, box.height - 8});
          return entries.size() == 4 && user.windowsOfType("_NET_WM_WINDOW_TYPE_TOOLTIP").empty();
        },
        kChangeWait))
        << entries.size() << " entries, not the four styles";
    ASSERT_TRUE(user.waitUntilSettled(menu));
    user.pressAt(entries[entry].x + 40, entries[entry].centreY());
    ASSERT_TRUE(programEventually([&] { return user.windowsOfType(kMenu).empty(); }, kChangeWait));
    user.parkPointer();
    const std::vector<cScreenRect> tools = user.iconsDownBand({frame.x + 14, pageArea().y - 10 - raised, 30, 150});
    ASSERT_GE(tools.size(), 3u) << "no Apply down the page";
    // "Apply" may light up only on the page's next tick after the choice: a
    // user who sees no change presses it again.
    auto nextPress = std::chrono::steady_clock::now();
    EXPECT_TRUE(programEventually(
        [&] {
          user.parkPointer();
          if (mainButtons().size() == buttonsAfter) return true;
          if (std::chrono::steady_clock::now() >= nextPress) {
            user.x().moveTo(tools[0].centreX() + 6, tools[0].centreY());
            user.pressAt(tools[0].centreX(), tools[0].centreY());
            nextPress = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          }
          return false;
        },
        kWindowWait))
        << "the style did not change: " << tools[0].x << "," << tools[0].y;
  }

  // The tops of the tabs above the page and their labels.
  cScreenRect tabTops() const { return {frame.x + 2, pageArea().y - 55, frame.width - 4, 35}; }
  // "Show Waveform Viewer" pressed on the "Complete" style's tool bar, the
  // sixth button, until the viewer's own tool bar shows below the plot of
  // live values with at least 15 icons. Gives the tools and the front tab.
  void showViewer(std::vector<cScreenRect>& tools, std::vector<unsigned>& tab) {
    constexpr size_t kViewerButton = 5, kWholeViewerBar = 15;
    user.parkPointer();
    std::vector<cScreenRect> buttons = mainButtons();
    ASSERT_EQ(buttons.size(), 8u) << "not the \"Complete\" style's tool bar";
    restPointerInWindow();
    user.pressAt(buttons[kViewerButton].centreX(), buttons[kViewerButton].centreY());
    const int top = frame.y + frame.height * 45 / 100;
    const cScreenRect below{frame.x + 2, top, frame.width - 4, frame.y + frame.height - 25 - top};
    ASSERT_TRUE(programEventually(
        [&] {
          tools = user.toolBarIn(below, kWholeViewerBar);
          return !tools.empty();
        },
        kChangeWait))
        << "no whole viewer tool bar in front";
    user.parkPointer();
    ASSERT_TRUE(user.waitUntilStill(tabTops()));
    tab = frontTab();
  }
  // The front tab above the page as drawn, from its left edge over the
  // width of its icon and the first words of its title: the widest run of
  // columns whose tab border stands highest, as a front tab stands above
  // the others. Empty when there is no tab that wide.
  std::vector<unsigned> frontTab() {
    const cScreenRect strip = tabTops();
    const std::vector<unsigned> pixels = user.area(strip);
    if (pixels.empty()) return {};
    const unsigned background = pixels.front();
    std::vector<int> tops(size_t(strip.width), strip.height);
    for (int column = 0; column < strip.width; ++column)
      for (int row = 0; row < strip.height && tops[size_t(column)] == strip.height; ++row)
        if (pixels[size_t(row) * size_t(strip.width) + size_t(column)] != background) tops[size_t(column)] = row;
    const int highest = *std::min_element(tops.begin(), tops.end());
    int first = -1, last = -1, bestFirst = 0, bestLast = -1;
    for (int column = 0; column <= strip.width; ++column) {
      const bool front = column < strip.width && tops[size_t(column)] == highest;
      if (front && first < 0) first = column;
      if (front) last = column;
      if (!front && first >= 0) {
        if (last - first > bestLast - bestFirst) bestFirst = first, bestLast = last;
        first = -1;
      }
    }
    constexpr int kLook = 120;
    std::vector<unsigned> tab;
    for (int row = 0; row < strip.height && bestLast - bestFirst >= kLook; ++row)
      tab.insert(tab.end(), pixels.begin() + row * strip.width + bestFirst,
                 pixels.begin() + row * strip.width + bestFirst + kLook);
    return tab;
  }

  cWalkUser user;
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
  cScreenRect frame;
};

// In the HV control edition the File Logger tab logs the demo module, the
// only device under control: a file typed in "Data Log Output File" and
// "Start Data Logger" on the page's side tool bar write it, at the typed
// interval.
TEST_F(loggerWalk, TheFileLoggerTabLogsTheModuleUnderControl) {
  oxTestTempDirectory folder("oxwalklog");
  const std::filesystem::path log = folder / "walk_log.csv";
  ASSERT_NO_FATAL_FAILURE(startLogging(log));
  std::vector<double> times;
  EXPECT_TRUE(programEventually(
      [&] {
        times.clear();
        for (const std::string& row : dataLines(readBytes(log.string())))
          times.push_back(std::stod(row.substr(0, row.find(','))));
        return times.size() >= 4;
      },
      kWindowWait))
      << "no rows logged: " << readBytes(log.string()).substr(0, 300);
  // The rows keep the interval on the whole, each one within the module's
  // read cycle of the time it was due.
  ASSERT_GE(times.size(), 2u);
  EXPECT_NEAR((times.back() - times.front()) / double(times.size() - 1), 1.0, 0.3) << times.size() << " rows";
}

// The logger writing every second goes on through a change of the style to
// "Single Page" and back to "Complete": its rows follow one another a
// second apart across both changes.
TEST_F(loggerWalk, TheFileLoggerGoesOnThroughAStyleChange) {
  oxTestTempDirectory folder("oxwalkstyle");
  const std::filesystem::path log = folder / "walk_log.csv";
  ASSERT_NO_FATAL_FAILURE(startLogging(log));
  ASSERT_TRUE(programEventually([&] { return rowTimes(log).size() >= 2; }, kWindowWait)) << "no rows logged";
  ASSERT_NO_FATAL_FAILURE(chooseStyle(3, 7, 6));
  ASSERT_NO_FATAL_FAILURE(chooseStyle(2, 4, 8));
  const size_t rowsAtTheEnd = rowTimes(log).size();
  EXPECT_TRUE(programEventually([&] { return rowTimes(log).size() >= rowsAtTheEnd + 3; }, kWindowWait))
      << "the logger stopped: " << rowsAtTheEnd << " rows";
  const std::vector<double> times = rowTimes(log);
  for (size_t i = 1; i < times.size(); ++i)
    EXPECT_LE(times[i] - times[i - 1], 1.5) << "a gap after row " << i << " of " << times.size();
}

// Started in "Single Page", the program turned to "Complete" on the
// Configuration page shows the viewer as a start in "Complete" does:
// "Show Waveform Viewer" brings it in front with its whole tool bar, the
// "Text Editor" pencil among the tools, under a tab that looks as the
// viewer's tab of a start in "Complete".
TEST_F(loggerWalk, CompleteAfterASinglePageStartShowsTheViewerAsACompleteStartDoes) {
  ASSERT_TRUE(channelListInFront()) << "the first start did not come to rest on the channel list";
  std::vector<cScreenRect> tools;
  std::vector<unsigned> viewerTab;
  ASSERT_NO_FATAL_FAILURE(showViewer(tools, viewerTab));
  ASSERT_FALSE(viewerTab.empty()) << "no front tab above the viewer";
  ASSERT_NO_FATAL_FAILURE(chooseStyle(3, 7, 6));
  // "Exit", the first button, keeps the style for the next start.
  restPointerInWindow();
  const cScreenRect exitButton = mainButtons().front();
  user.pressAt(exitButton.centreX(), exitButton.centreY());
  ASSERT_EQ(program->process().waitForExit(kWindowWait), 0);
  ASSERT_TRUE(user.waitUntilGone(kMainTitle));

  program->restart();
  main = user.waitForWindow(kMainTitle);
  ASSERT_NE(main, 0u) << "the main window did not come again";
  ASSERT_TRUE(user.waitUntilSettled(main));
  frame = user.geometry(main);
  ASSERT_TRUE(programEventually([&] { user.parkPointer(); return mainButtons().size() == 6; }, kWindowWait))
      << "the second start is not in \"Single Page\"";
  ASSERT_TRUE(user.waitUntilStill(pageArea()));
  ASSERT_NO_FATAL_FAILURE(chooseStyle(2, 4, 8, kWithoutTabs));
  std::vector<unsigned> tab;
  ASSERT_NO_FATAL_FAILURE(showViewer(tools, tab));
  cScreenRect editorButton;
  for (const cScreenRect& icon : user.iconsInBand({frame.x + 2, tools.front().y - 6, frame.width - 4, 18}))
    if (user.colouredPixels(icon, 0x0080F0) >= 4) editorButton = icon;
  EXPECT_GT(editorButton.width, 0) << "no \"Text Editor\" pencil on the viewer's tool bar";
  EXPECT_LT(cWalkUser::difference(tab, viewerTab), 0.02) << "the viewer's tab does not look as in a start in \"Complete\"";
}

}  // namespace
}  // namespace ox3::test::loggerWalkTest
