// The program as a user meets it: started through the demo launcher in the
// HV control edition's "Complete" style, pressed and typed at through XTEST,
// judged by its windows, pixels and the files it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test::oxtuvoWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
// The editor's change bar beside lines typed since the last save (0x00BBGGRR).
constexpr unsigned kUnsavedRed = 0x0000FF;


// The main tool bar's buttons in the "Complete" style, left to right.
enum mainButton : size_t {
  kExit,
  kHardwareBrowser,
  kAddNewConnection,
  kDeviceInformation,
  kOverview,
  kWaveformViewer,
  kDeviceProperties,
  kConfiguration,
  kMainButtons
};

class oxtuvoWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    program = std::make_unique<cWalkProgram>(arguments(), workingFolder());
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    // Ready when the tool bar shows all its icons.
    ASSERT_TRUE(programEventually(
        [&] {
          frame = user.geometry(main);
          user.parkPointer();
          buttons = user.iconsInBand(toolBarBand());
          return buttons.size() == kMainButtons;
        },
        kWindowWait))
        << buttons.size() << " icons in the main tool bar";
    // Started up when the connection badge turns green and the page in
    // front has stopped changing.
    ASSERT_TRUE(user.waitUntilConnected(frame)) << "the demo module never showed as connected";
    ASSERT_TRUE(user.waitUntilStill(pageArea()));
  }
  // A program the case did not end goes before the next case looks for
  // its main window.
  void TearDown() override {
    if (!program) return;
    if (!ended) {
      EXPECT_EQ(program->terminate(), 0);
      EXPECT_TRUE(user.waitUntilGone(kMainTitle));
    }
    program.reset();
  }
  virtual std::vector<std::string> arguments() const { return {}; }
  virtual std::filesystem::path workingFolder() const { return {}; }

  cScreenRect toolBarBand() const { return {frame.x, frame.y + 8, frame.width, 28}; }
  // Below the plot of live values: the notebook's current page.
  cScreenRect pageArea() const { return pageAreaIn(frame); }
  // A blank spot of the main window, right of the connection state.
  void restPointerInWindow() { user.x().moveTo(frame.x + frame.width - 30, frame.y + 100); }

  // One press on a main tool-bar button, the pointer coming from elsewhere
  // in the window; true when the page area shows something else.
  bool pressMainButton(mainButton which) {
    restPointerInWindow();
    const std::vector<unsigned> before = user.area(pageArea());
    user.pressAt(buttons[which].centreX(), buttons[which].centreY());
    return user.waitForChange(pageArea(), before);
  }

  // "Exit" ends the program and with it the launcher, which reports the
  // program's own exit status.
  void endThroughExit() {
    restPointerInWindow();
    user.pressAt(buttons[kExit].centreX(), buttons[kExit].centreY());
    EXPECT_EQ(program->process().waitForExit(kWindowWait), 0);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
    ended = true;
  }

  // Opens the viewer page through its tool-bar button and finds the
  // viewer's own tool bar: the first thin band below the plot of live
  // values that crosses at least 15 icons, 12 to 30 pixels wide (a tab
  // strip crosses words, borders and a few icons).
  void openViewer() {
    ASSERT_TRUE(pressMainButton(kWaveformViewer));
    ASSERT_TRUE(programEventually(
        [&] {
          const int top = frame.y + frame.height * 45 / 100;
          viewerButtons = user.toolBarIn({frame.x + 2, top, frame.width - 4, frame.y + frame.height - 25 - top}, 15);
          return !viewerButtons.empty();
        },
        kChangeWait))
        << "no viewer tool bar";
  }
  const cScreenRect& openFileButton() const { return viewerButtons.front(); }
  // The viewer's browser list, below and right of its Open File button.
  cScreenRect browserList() const {
    return {openFileButton().centreX() - 15, openFileButton().y + 60, 150, 150};
  }
  // The viewer's current plot, right of the browser.
  cScreenRect viewerPlot() const {
    return {openFileButton().centreX() + 210, openFileButton().y + 70, frame.x + frame.width - 30 -
                                                                           (openFileButton().centreX() + 210),
            frame.y + frame.height - 40 - (openFileButton().y + 70)};
  }

  // Opens a file through the viewer's chooser, lists its `curves` curves
  // under it and plots the one at `which` with a double click on its line:
  // at least `pixels` more curve pixels.
  void plotOutOfFile(const std::string& path, size_t curves, size_t which, size_t pixels,
                     const std::string& names) {
    ASSERT_TRUE(openThroughChooser(path)) << "the file is not listed";
    // The user presses once the list has stopped moving under the closing
    // chooser. The window may still lay itself out after that on a busy
    // machine (the side bar takes the file among the recent ones), and a
    // press during that layout meets another spot: the user who sees the
    // list unchanged looks again and presses again; a list that has
    // changed in any other way is left as it is. A row's tool tip (its
    // file's name) lies over the rows below it, takes a press meant for
    // them and reads as one more line: the user's hand leaves the list and
    // the tip goes before each look at it.
    const auto noToolTip = [&] { return user.windowsOfType("_NET_WM_WINDOW_TYPE_TOOLTIP").empty(); };
    const auto shown = [&] { return user.textLines(browserList()).size(); };
    std::vector<cScreenRect> lines;
    for (int attempt = 0; attempt < 3 && (lines.empty() || shown() == lines.size()); ++attempt) {
      user.parkPointer();
      ASSERT_TRUE(programEventually(noToolTip, kChangeWait)) << "a tool tip stays on the screen";
      ASSERT_TRUE(user.waitUntilStill(browserList()));
      lines = user.textLines(browserList());
      ASSERT_FALSE(lines.empty());
      // The file's line is the last; its expander lies left of its name.
      user.pressAt(openFileButton().centreX() - 3, lines.back().centreY());
      user.parkPointer();
      programEventually([&] { return noToolTip() && shown() == lines.size() + curves; }, kChangeWait);
    }
    ASSERT_EQ(shown(), lines.size() + curves) << names << " are not listed";
    const size_t before = user.curvePixels(viewerPlot());
    const cScreenRect line = user.textLines(browserList())[lines.size() + which];
    user.doubleClickAt(line.x + 55, line.centreY());
    ASSERT_TRUE(programEventually([&] { return user.curvePixels(viewerPlot()) > before + pixels; }, kChangeWait))
        << "curve " << which << " of " << names << " is not plotted";
  }
  // v(out) of an ngspice raw file: a thin curve across the plot's width.
  void plotOutOfRaw(const std::string& raw) { plotOutOfFile(raw, 3, 1, 150, "v(in), v(out) and i(v1)"); }
  // Opens a file through the viewer's Open File button and its chooser.
  // True when the browser lists one line more.
  bool openThroughChooser(const std::string& path) {
    const size_t linesBefore = user.textLines(browserList()).size();
    restPointerInWindow();
    user.pressAt(openFileButton().centreX(), openFileButton().centreY());
    if (!user.answerChooser("Open a curve data file", path)) return false;
    return programEventually([&] { return user.textLines(browserList()).size() == linesBefore + 1; }, kChangeWait);
  }

  // The text of the viewer's front tab, above the plot and right of the
  // browser: from its first dark column over the next 20, rows of ink.
  cScreenRect tabStrip() const { return {openFileButton().centreX() + 130, openFileButton().y + 22, 300, 28}; }
  static bool darkPixel(unsigned p) { return (p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 300; }
  cScreenRect frontTabLabel() {
    const cScreenRect strip = tabStrip();
    const std::vector<unsigned> pixels = user.area(strip);
    auto dark = [&](int column, int row) { return darkPixel(pixels[size_t(row) * size_t(strip.width) + size_t(column)]); };
    int first = -1, top = strip.height, bottom = -1;
    for (int column = 0; column < strip.width && first < 0 && !pixels.empty(); ++column)
      for (int row = 0; row < strip.height && first < 0; ++row)
        if (dark(column, row)) first = column;
    if (first < 0) return {};
    for (int column = first; column < std::min(first + 20, strip.width); ++column)
      for (int row = 0; row < strip.height; ++row)
        if (dark(column, row)) {
          top = std::min(top, row);
          bottom = std::max(bottom, row);
        }
    return {strip.x + first, strip.y + top, 20, bottom - top + 1};
  }
  // The tab strip's last column of text (labels and close buttons), -1
  // when it shows none: it moves right by a tab when a page comes back.
  int tabTextEnd() {
    const cScreenRect strip = tabStrip();
    const std::vector<unsigned> pixels = user.area(strip);
    int last = -1;
    for (size_t i = 0; i < pixels.size(); ++i)
      if (darkPixel(pixels[i])) last = std::max(last, int(i % size_t(strip.width)));
    return last;
  }
  // Titles of the program's windows but the main one.
  std::vector<std::string> titlesOtherThanMain() {
    std::vector<std::string> titles;
    for (Window w : user.windowsOtherThan({kMainTitle})) titles.push_back(user.x().windowTitle(w));
    return titles;
  }
  // Presses there with that button and reads the pop-up menu that opens:
  // its lines of dark text, top to bottom (greyed entries and separators
  // are not dark). Empty when no menu comes.
  std::vector<cScreenRect> openMenu(int sx, int sy, unsigned button = 3) {
    constexpr const char* kMenu = "_NET_WM_WINDOW_TYPE_POPUP_MENU";
    programEventually([&] { return user.windowsOfType(kMenu).empty(); }, kChangeWait);
    user.x().moveTo(sx - 3, sy);
    user.pressAt(sx, sy, button);
    Window menu = 0;
    if (!programEventually(
            [&] {
              const std::vector<Window> menus = user.windowsOfType(kMenu);
              menu = menus.empty() ? 0 : menus.back();
              return menu != 0;
            },
            kChangeWait))
      return {};
    // A tool tip may still lie over the menu: the pointer leaves, the tip goes.
    user.parkPointer();
    programEventually([&] { return user.windowsOfType("_NET_WM_WINDOW_TYPE_TOOLTIP").empty(); }, kChangeWait);
    if (!user.waitUntilSettled(menu)) return {};
    // Inside the menu's dark frame.
    const cScreenRect box = user.geometry(menu);
    return user.textLines({box.x + 4, box.y + 4, box.width - 8, box.height - 8});
  }

  cWalkUser user;
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
  cScreenRect frame;
  std::vector<cScreenRect> buttons;
  std::vector<cScreenRect> viewerButtons;
  bool ended = false;
};

// A press that jumps onto a button from elsewhere in the window, as
// `xdotool mousemove X Y click 1` does, brings that button's page to the
// front. The buttons that show a page are greyed while it is in front, so
// the order leaves each one enabled when it is pressed.
TEST_F(oxtuvoWalk, EveryToolBarButtonActsOnOnePressWithNoMotionBeforeIt) {
  for (mainButton which : {kConfiguration, kAddNewConnection, kOverview, kWaveformViewer, kDeviceProperties})
    EXPECT_TRUE(pressMainButton(which)) << "button " << which << " did nothing";
  // The same press comes from outside the window, once the page has
  // settled, so that only the press can change it.
  user.parkPointer();
  ASSERT_TRUE(user.waitUntilStill(pageArea()));
  const std::vector<unsigned> before = user.area(pageArea());
  user.pressAt(buttons[kConfiguration].centreX(), buttons[kConfiguration].centreY());
  EXPECT_TRUE(user.waitForChange(pageArea(), before)) << user.describePointer();
  endThroughExit();
}

TEST_F(oxtuvoWalk, TheViewerPageOpensWithItsToolBar) {
  openViewer();
  // The viewer sits inside the main window.
  EXPECT_TRUE(frame.contains(viewerButtons.front().x, viewerButtons.front().y));
  EXPECT_GT(viewerButtons.front().y, buttons.front().y + 30);
}

// The raw file ngspice writes opens through Open File and the chooser, its
// curves are listed under it, and a double click plots one.
TEST_F(oxtuvoWalk, AnNgspiceRawFileOpensThroughTheChooserAndACurveIsPlotted) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "no ngspice";
  oxTestTempDirectory folder("oxwalkraw");
  ASSERT_TRUE(runNgspice(folder, ngspiceRcCharge, "rc.raw", false));
  openViewer();
  ASSERT_NO_FATAL_FAILURE(plotOutOfRaw((folder / "rc.raw").string()));

  // Straight from the browser onto the plot, a right press with no motion
  // inside the plot opens a menu at the pointer.
  constexpr const char* kMenu = "_NET_WM_WINDOW_TYPE_POPUP_MENU";
  ASSERT_TRUE(user.waitUntilStill(viewerPlot()));
  const cScreenRect plot = viewerPlot();
  user.pressAt(plot.centreX(), plot.centreY(), 3);
  Window menu = 0;
  EXPECT_TRUE(programEventually(
      [&] {
        const std::vector<Window> menus = user.windowsOfType(kMenu);
        menu = menus.empty() ? 0 : menus.back();
        return menu != 0;
      },
      kChangeWait))
      << "no menu on the plot: " << user.describePointer();
  if (menu != 0) {
    EXPECT_TRUE(user.geometry(menu).contains(plot.centreX() + 2, plot.centreY() + 2));
  }
  user.x().type(XK_Escape);
}

// Cursor Mode, the viewer tool bar's cursor tool, puts a cursor at each of
// two presses in the plot: each a vertical line at its press's column, and
// the side bar's Measurements panel lists "Ref Cursor" and "Cursor" above
// their difference and the curve's extremes.
TEST_F(oxtuvoWalk, TwoPressesInCursorModeDrawTwoCursorsAndTheirMeasurements) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "no ngspice";
  oxTestTempDirectory folder("oxwalkcursor");
  ASSERT_TRUE(runNgspice(folder, ngspiceRcCharge, "rc.raw", false));
  openViewer();
  ASSERT_NO_FATAL_FAILURE(plotOutOfRaw((folder / "rc.raw").string()));
  // The cursor tool shows a thin cross of a pale red no other icon of the
  // bar has (the folder's yellow lies near it).
  auto paleRed = [&](const cScreenRect& r) {
    size_t count = 0;
    for (unsigned p : user.area(r))
      count += std::abs(int(p & 0xFF) - 0xD4) <= 16 && std::abs(int((p >> 8) & 0xFF) - 0x82) <= 16 &&
                       std::abs(int((p >> 16) & 0xFF) - 0x80) <= 16
                   ? 1
                   : 0;
    return count;
  };
  cScreenRect cursorTool;
  for (const cScreenRect& icon : viewerButtons)
    if (cursorTool.width == 0 && paleRed({icon.x, icon.y - 8, icon.width, 18}) >= 8) cursorTool = icon;
  ASSERT_GT(cursorTool.width, 0) << "no cursor tool";
  user.x().moveTo(cursorTool.centreX() + 4, cursorTool.centreY());
  user.pressAt(cursorTool.centreX(), cursorTool.centreY());
  const cScreenRect plot = viewerPlot();
  ASSERT_TRUE(user.waitUntilStill(plot));
  // A cursor is a line of dark pixels down at least a third of the plot,
  // within a few columns of the press (it goes to the nearest point).
  auto cursorNear = [&](int column) {
    for (int x = column - 4; x <= column + 4; ++x) {
      size_t dark = 0;
      for (unsigned p : user.area({x, plot.y, 1, plot.height})) dark += darkPixel(p) ? 1 : 0;
      if (dark * 3 >= size_t(plot.height)) return true;
    }
    return false;
  };
  const int first = plot.x + plot.width * 3 / 10, second = plot.x + plot.width * 6 / 10;
  ASSERT_FALSE(cursorNear(first) || cursorNear(second)) << "a line stands there before the presses";
  // The pointer comes into the plot before the press, as a user's hand
  // brings it there.
  user.x().moveTo(first - 6, plot.centreY());
  user.pressAt(first, plot.centreY());
  EXPECT_TRUE(programEventually([&] { return cursorNear(first); }, kChangeWait)) << "no cursor at the first press, the cursor tool at " << cursorTool.x << "," << cursorTool.y;
  user.parkPointer();
  user.x().moveTo(second - 6, plot.centreY());
  user.pressAt(second, plot.centreY());
  EXPECT_TRUE(programEventually([&] { return cursorNear(second); }, kChangeWait)) << "no cursor at the second press";
  EXPECT_TRUE(cursorNear(first)) << "the first cursor went";

  // The side bar's panels below the browser: "Measurements", "Page
  // Parameters", "Page Layout"; a press on the first opens it.
  user.parkPointer();
  const cScreenRect sideFoot{openFileButton().x + 14, frame.y + frame.height - 95, 190, 90};
  std::vector<cScreenRect> panels = user.textLines(sideFoot);
  ASSERT_EQ(panels.size(), 3u) << "not the side bar's three closed panels";
  user.pressAt(sideFoot.x + 30, panels[0].centreY());
  // It opens under the browser's closed header, and its rows' names stand
  // in its first column below its heading: the shorter "Cursor" under the
  // longer "Ref Cursor", then "Abs Diff", "Global Min" and "Global Max".
  std::vector<int> widths;
  EXPECT_TRUE(programEventually(
      [&] {
        user.parkPointer();
        widths.clear();
        const cScreenRect names{openFileButton().x - 8, openFileButton().y + 130, 105, 112};
        for (const cScreenRect& line : user.textLines(names)) {
          const std::vector<unsigned> pixels = user.area(line);
          int last = -1;
          for (size_t i = 0; i < pixels.size(); ++i)
            if (darkPixel(pixels[i])) last = std::max(last, int(i % size_t(line.width)));
          if (line.height <= 16) widths.push_back(last);
        }
        return widths.size() == 5 && widths[0] > widths[1] + 15 && widths[1] > 30;
      },
      kChangeWait))
      << widths.size() << " rows in the Measurements panel";
}

// A table of time, a and b that numpy writes (a header line, 200,000 rows)
// in place of `table` at once: a sine of 200 periods in a, or a constant.
// False when numpy wrote none.
bool writeWaveTable(const std::string& table, bool sine) {
  return pythonNumbers(
             "import numpy as np, os\n"
             "t = np.arange(200000) * 1e-6\n"
             "a = np.sin(2 * np.pi * 1000 * t) if " + std::string(sine ? "True" : "False") + " else 0.5 + 0 * t\n"
             "np.savetxt('" + table + ".new', np.column_stack([t, a, 1e-3 * np.arange(200000)]),\n"
             "           fmt='%.9g', delimiter=',', header='time,a,b', comments='')\n"
             "os.replace('" + table + ".new', '" + table + "')\n"
             "print(len(t))\n") == std::vector<double>{200000};
}

// A table numpy writes opens through Open File and the chooser, its columns
// are listed under it, and a double click plots one.
TEST_F(oxtuvoWalk, ANumpyTableOpensThroughTheChooserAndAColumnIsPlotted) {
  oxTestTempDirectory folder("oxwalkcsv");
  const std::string table = (folder / "sine.csv").string();
  ASSERT_TRUE(writeWaveTable(table, true)) << "numpy wrote no table";
  openViewer();
  // The sine a fills the plot: many more pixels than a thin line.
  ASSERT_NO_FATAL_FAILURE(plotOutOfFile(table, 2, 0, 1000, "a and b"));
}

// A plotted table that another program writes anew is read again on its
// own, and the plot follows each content: a sine of 200 periods fills the
// plot, a constant draws one line.
TEST_F(oxtuvoWalk, APlottedTableWrittenAnewIsReadAgainAndThePlotFollows) {
  oxTestTempDirectory folder("oxwalkreload");
  const std::string table = (folder / "wave.csv").string();
  ASSERT_TRUE(writeWaveTable(table, true)) << "numpy wrote no table";
  openViewer();
  ASSERT_NO_FATAL_FAILURE(plotOutOfFile(table, 2, 0, 1000, "a and b"));
  ASSERT_TRUE(user.waitUntilStill(viewerPlot()));
  const size_t sinePixels = user.curvePixels(viewerPlot());
  for (const bool sine : {false, true, false}) {
    ASSERT_TRUE(writeWaveTable(table, sine));
    EXPECT_TRUE(programEventually(
        [&] {
          const size_t pixels = user.curvePixels(viewerPlot());
          return sine ? pixels > sinePixels * 3 / 4 : pixels < sinePixels / 2;
        },
        kChangeWait))
        << "the plot does not show the " << (sine ? "sine" : "constant") << " written anew";
  }
}

// A plot page moved out of the tabs through its tab's menu exports its
// curves from its own tool bar, and numpy finds ngspice's own values of
// v(out) in the file; the page then goes back into the tabs.
TEST_F(oxtuvoWalk, ADetachedPageExportsDataThatNumpyReadsBackWithNgspiceValues) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "no ngspice";
  oxTestTempDirectory folder("oxwalkexport");
  ASSERT_TRUE(runNgspice(folder, ngspiceRcCharge, "rc.raw", false));
  openViewer();
  ASSERT_NO_FATAL_FAILURE(plotOutOfRaw((folder / "rc.raw").string()));

  // The front tab's label is the first text right of the browser; a press
  // on its first letters misses the close button right of it.
  const cScreenRect label = frontTabLabel();
  ASSERT_GT(label.width, 0) << "no tab label above the plot";
  // "Close Page", "Close All Pages", "Close All Other Pages", "Detach Page"
  // ("Attach Floating Pages" is greyed while nothing floats). Right after
  // the double click in the browser, the browser's list may still take the
  // right press and show its own three entries: the user closes that menu
  // and presses again.
  const std::vector<std::string> before = titlesOtherThanMain();
  std::vector<cScreenRect> tabMenu;
  for (int attempt = 0; attempt < 4 && tabMenu.size() != 4; ++attempt) {
    if (attempt > 0) user.x().type(XK_Escape);
    tabMenu = openMenu(label.x + 6, label.centreY());
  }
  ASSERT_EQ(tabMenu.size(), 4u) << "not the tab's menu";
  user.pressAt(tabMenu[3].x + 30, tabMenu[3].centreY());
  Window floating = 0;
  ASSERT_TRUE(programEventually(
      [&] {
        for (Window w : user.windowsOtherThan({kMainTitle}))
          if (std::find(before.begin(), before.end(), user.x().windowTitle(w)) == before.end() &&
              user.geometry(w).width > 300)
            floating = w;
        return floating != 0;
      },
      kWindowWait))
      << "no floating page";
  const std::string pageName = user.x().windowTitle(floating);
  user.parkPointer();
  ASSERT_TRUE(user.waitUntilStill(tabStrip()));
  const int tabsEndWhileFloating = tabTextEnd();
  EXPECT_EQ(pageName.rfind("plot", 0), 0u) << pageName;
  ASSERT_TRUE(user.waitUntilSettled(floating));
  const cScreenRect page = user.geometry(floating);

  // Its tool bar down the left side: "Attach To Tabs", the three side-bar
  // panels, then "Export as Image or Data"; without side bars the export
  // tool comes second.
  std::vector<cScreenRect> tools;
  ASSERT_TRUE(programEventually(
      [&] {
        user.parkPointer();
        tools = user.iconsDownBand({page.x + 2, page.y + 2, 38, page.height - 4});
        tools.erase(std::remove_if(tools.begin(), tools.end(),
                                   [](const cScreenRect& r) { return r.height < 3 || r.height > 30; }),
                    tools.end());
        return tools.size() >= 5;
      },
      kChangeWait))
      << tools.size() << " tools down the floating page";
  const cScreenRect exportTool = tools[tools.size() >= 7 ? 4 : 1];
  const std::vector<cScreenRect> exportMenu = openMenu(exportTool.centreX(), exportTool.centreY(), 1);
  ASSERT_EQ(exportMenu.size(), 1u) << "the export tool's pop-up is not \"Export Data\" alone";
  user.pressAt(exportMenu[0].x + 30, exportMenu[0].centreY());
  const Window dialog = user.waitForWindow("Export Data");
  ASSERT_NE(dialog, 0u) << "no export dialog";
  ASSERT_TRUE(user.waitUntilSettled(dialog));
  const cScreenRect box = user.geometry(dialog);
  // The file field: the first ten white rows down the dialog's top, under
  // "File Name" (thinner white rows are the frame's bevels); "Export" is
  // the right one of the two buttons at the foot.
  int fieldY = -1;
  for (int y = box.y + 4, white = 0; y < box.y + 120 && fieldY < 0; ++y) {
    white = user.x().screenPixel(box.x + 100, y) == 0xFFFFFF ? white + 1 : 0;
    if (white == 10) fieldY = y - 5;
  }
  ASSERT_GT(fieldY, 0) << "no file field";
  const std::vector<cScreenRect> footButtons =
      user.iconsInBand({box.x + 6, box.y + box.height - 50, box.width - 12, 46}, 20);
  ASSERT_EQ(footButtons.size(), 2u) << "not \"Cancel\" and \"Export\"";
  const std::string csv = (folder / "walk_export.csv").string();
  user.pressAt(box.x + 100, fieldY);
  user.x().focusWindow(dialog);
  user.x().type(XK_a, {XK_Control_L});
  user.typeText(csv);
  // The typed name is drawn before "Export" is pressed.
  user.waitUntilStill({box.x, box.y, box.width, 80}, 10);
  user.pressAt(footButtons.back().centreX(), footButtons.back().centreY());
  ASSERT_TRUE(user.waitUntilGone("Export Data")) << "the export dialog stayed";
  ASSERT_TRUE(waitForFile(csv, kWindowWait)) << "no file written";

  // numpy reads ngspice's binary raw file on its own and the CSV beside it:
  // the CSV's rows, the raw file's points, whether v(out) heads a column,
  // and the worst errors of time and v(out) relative to ngspice's values.
  const std::vector<double> found = pythonNumbers(
      "import csv\nimport numpy as np\n"
      "b = open('" + (folder / "rc.raw").string() + "', 'rb').read()\ni = b.index(b'Binary:\\n')\n"
      "h = b[:i].decode('latin-1').splitlines()\n"
      "nv = int([l for l in h if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "n = int([l for l in h if l.startswith('No. Points:')][0].split(':')[1])\n"
      "k = h.index('Variables:')\n"
      "names = [h[k + 1 + j].split()[1] for j in range(nv)]\n"
      "raw = np.frombuffer(b[i + 8:i + 8 + n * nv * 8], dtype='<f8').reshape(n, nv)\n"
      "rows = list(csv.reader(open('" + csv + "')))\n"
      "head = [c.strip().split(' [')[0] for c in rows[0]]\n"
      "data = np.array([[float(v) for v in r] for r in rows[1:] if r])\n"
      "out = head.index('v(out)') if 'v(out)' in head else -1\n"
      "def worst(got, want):\n"
      "    return float(np.max(np.abs(got - want) / np.maximum(np.abs(want), 1e-300)))\n"
      "same = len(data) == n and out >= 0\n"
      "print(len(data), n, int(out >= 0),\n"
      "      worst(data[:, 0], raw[:, 0]) if same else 1, worst(data[:, out], raw[:, names.index('v(out)')]) if same else 1)\n");
  ASSERT_EQ(found.size(), 5u) << readBytes(csv).substr(0, 300);
  EXPECT_GT(found[1], 100) << "ngspice wrote few points";
  EXPECT_EQ(found[0], found[1]) << "a row per point of the raw file";
  EXPECT_EQ(found[2], 1) << "no v(out) column";
  // Five significant digits, the dialog's default precision.
  EXPECT_LE(found[3], 1e-4);
  EXPECT_LE(found[4], 1e-4);

  // "Attach To Tabs", the floating page's first tool, puts it back.
  user.parkPointer();
  user.pressAt(tools.front().centreX(), tools.front().centreY());
  EXPECT_TRUE(user.waitUntilGone(pageName)) << "the page still floats";
  user.parkPointer();
  EXPECT_TRUE(programEventually([&] { return tabTextEnd() > tabsEndWhileFloating + 40; }, kChangeWait))
      << "no tab came back";
}

// The program's command line reaches the viewer: a command file given there
// runs while the program starts, and writes what it asks for.
class oxtuvoWalkCommandFile : public oxtuvoWalk {
 protected:
  oxtuvoWalkCommandFile() {
    std::ofstream(commands()) << "save_configuration_file \"" << saved().string() << "\"\n";
  }
  std::vector<std::string> arguments() const override { return {"--command_file=" + commands()}; }
  std::string commands() const { return (folder / "walk.cmd").string(); }
  std::filesystem::path saved() const { return folder / "viewer_settings.db"; }

  oxTestTempDirectory folder{"oxwalkcmd"};
};

TEST_F(oxtuvoWalkCommandFile, ACommandFileGivenOnTheCommandLineRuns) {
  ASSERT_TRUE(waitForFile(saved(), kWindowWait)) << "the command file did not run";
  EXPECT_EQ(readBytes(saved().string()).substr(0, 16), std::string("SQLite format 3\0", 16));
}

// The viewer's text editor, opened by its tool button, opens a netlist through its own Open File chooser, which starts
// in the program's working folder, so that the file's bare name is enough;
// a line typed at the end is saved with Ctrl+S.
class oxtuvoWalkEditor : public oxtuvoWalk {
 protected:
  oxtuvoWalkEditor() { std::ofstream(folder / "walk.cir") << "* rc netlist\nR1 in out 1k\nC1 out 0 1u\n.end\n"; }
  std::filesystem::path workingFolder() const override { return folder.path(); }

  oxTestTempDirectory folder{"oxwalkedit"};
};

TEST_F(oxtuvoWalkEditor, TheTextEditorOpensANetlistAndSavesIt) {
  openViewer();
  // "Text Editor" shows an orange pencil: the rightmost orange icon.
  const cScreenRect editorButton = user.textEditorPencil(frame, openFileButton());
  ASSERT_GT(editorButton.width, 0) << "no orange icon";
  restPointerInWindow();
  user.pressAt(editorButton.centreX(), editorButton.centreY());
  // The editor's tool bar: a thin band right of the browser crossing at
  // least six icons.
  std::vector<cScreenRect> tools;
  ASSERT_TRUE(programEventually(
      [&] {
        tools = user.textEditorToolBar(openFileButton());
        return !tools.empty();
      },
      kChangeWait))
      << "the text editor did not show";
  const cScreenRect open = tools.front();
  // The text lies below the editor's tool bar and the file's name.
  const cScreenRect text{open.x + 40, open.y + 50, 500, 130};
  restPointerInWindow();
  user.pressAt(open.centreX(), open.centreY() + 2);
  ASSERT_TRUE(user.answerChooser("Open File", "walk.cir")) << "the editor's chooser took no typed name";
  // Its three element lines are drawn dark; the comment is grey.
  ASSERT_TRUE(programEventually([&] { return user.textLines(text).size() >= 3; }, kChangeWait))
      << "the netlist is not shown";
  // The chooser gone, the keyboard's focus falls to the screen's root:
  // the press in the text gives it to the main window first, as a window
  // manager's click to focus does.
  user.x().focusWindow(main);
  user.pressAt(text.centreX(), text.y + text.height - 5);
  user.x().type(XK_End, {XK_Control_L});
  user.typeText("* walked");
  // The typed line is saved once it stands in the text: the change bar
  // left of the text turns red beside it.
  const cScreenRect changeBar{open.x + 20, open.y + 50, 20, 130};
  ASSERT_TRUE(programEventually([&] { return user.colouredPixels(changeBar, kUnsavedRed) > 20; }, kChangeWait))
      << "the typed line never showed in the change bar; " << user.describePointer();
  user.x().type(XK_s, {XK_Control_L});
  EXPECT_TRUE(programEventually(
      [&] { return readBytes((folder / "walk.cir").string()).find("\n* walked") != std::string::npos; },
      kChangeWait))
      << readBytes((folder / "walk.cir").string());

  // The go-to-line bar closed with Escape leaves the typing in the text:
  // the question at Exit and the saved file show it arrived.
  // The bar floats in the view's top right corner. The netlist's lines are
  // short: the caret blinks at their left, never right of where the press
  // in the text left the pointer.
  const int barSide = text.centreX() + kPointerReach;
  const cScreenRect viewTopRight{barSide, open.y + 20, frame.x + frame.width - 10 - barSide, 200};
  const std::vector<unsigned> withoutBar = user.area(viewTopRight);
  user.x().type(XK_g, {XK_Control_L});
  ASSERT_TRUE(user.waitForChange(viewTopRight, withoutBar)) << "no go-to-line bar";
  user.x().type(XK_Escape);

  // Text typed after the save is not lost at Exit: the editor's question
  // comes; Escape keeps the program and the text, and Return, its default
  // answer, saves the file and lets the program end.
  user.typeText(" twice");
  const std::string title = "File Has Not Be Saved";
  auto exitAndAnswer = [&](KeySym answer) {
    restPointerInWindow();
    user.pressAt(buttons[kExit].centreX(), buttons[kExit].centreY());
    const Window question = user.waitForWindow(title);
    if (question == 0) return false;
    user.x().focusWindow(question);
    user.x().type(answer);
    return user.waitUntilGone(title);
  };
  ASSERT_TRUE(exitAndAnswer(XK_Escape)) << "Exit did not ask about the text typed after the bar closed";
  EXPECT_EQ(program->process().waitForExit(std::chrono::milliseconds(500)), -1) << "the program ended on a cancel";
  ASSERT_TRUE(exitAndAnswer(XK_Return));
  EXPECT_EQ(program->process().waitForExit(kWindowWait), 0);
  ended = true;
  EXPECT_NE(readBytes((folder / "walk.cir").string()).find("\n* walked twice"), std::string::npos)
      << readBytes((folder / "walk.cir").string());
}

}  // namespace
}  // namespace ox3::test::oxtuvoWalkTest


