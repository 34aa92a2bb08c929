// The program as a user meets it: started through the demo launcher in the
// HV control edition's "Complete" style, pressed and typed at through XTEST,
// judged by its windows, pixels and the files it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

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

// A capacitor charged through a resistor: 270 points of v(in), v(out) and
// i(v1) over 5 ms.
std::string rcCircuit() {
  return "* rc charge\n"
         "V1 in 0 PULSE(0 1 0 1u 1u 1 2)\n"
         "R1 in out 1k\n"
         "C1 out 0 1u\n"
         ".tran 20u 5m\n"
         ".end\n";
}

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
    ASSERT_TRUE(programEventually([&] { return user.colouredPixels(connectionBadge(), 0x00FF00) > 100; }, kWindowWait))
        << "the demo module never showed as connected";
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
  // Left under the connection line: "Connected" on green once connected.
  cScreenRect connectionBadge() const { return {frame.x + 5, frame.y + 80, 200, 35}; }
  // Below the plot of live values: the notebook's current page.
  cScreenRect pageArea() const {
    return {frame.x + 60, frame.y + frame.height * 55 / 100, frame.width - 80, frame.height * 40 / 100};
  }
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
          for (int y = frame.y + frame.height * 45 / 100; y < frame.y + frame.height - 30; y += 2) {
            std::vector<cScreenRect> icons = user.iconsInBand({frame.x + 2, y, frame.width - 4, 6});
            icons.erase(std::remove_if(icons.begin(), icons.end(), [](const cScreenRect& r) { return r.width < 12 || r.width > 30; }),
                        icons.end());
            if (icons.size() >= 15) {
              viewerButtons = icons;
              for (cScreenRect& icon : viewerButtons) icon.y += 2;  // about the icons' centre row
              return true;
            }
          }
          return false;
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

  // Answers the chooser of that title as a user does: Ctrl+L, the path,
  // Return. True when it went away.
  bool answerChooser(const std::string& title, const std::string& path) {
    const Window chooser = user.waitForWindow(title);
    if (chooser == 0) return false;
    const cScreenRect box = user.geometry(chooser);
    user.x().moveTo(box.centreX(), box.y + 12);
    user.x().focusWindow(chooser);
    user.x().type(XK_l, {XK_Control_L});
    user.typeText(path + "\n");
    return user.waitUntilGone(title);
  }
  // Opens the raw file through the viewer's chooser, lists its curves under
  // it and plots v(out) with a double click on its line.
  void plotOutOfRaw(const std::string& raw) {
    ASSERT_TRUE(openThroughChooser(raw)) << "the raw file is not listed";
    // The file's line is the last; its expander lies left of its name.
    const std::vector<cScreenRect> lines = user.textLines(browserList());
    user.pressAt(openFileButton().centreX() - 3, lines.back().centreY());
    ASSERT_TRUE(programEventually([&] { return user.textLines(browserList()).size() == lines.size() + 3; },
                                  kChangeWait))
        << "v(in), v(out) and i(v1) are not listed";
    const size_t before = user.curvePixels(viewerPlot());
    const cScreenRect out = user.textLines(browserList())[lines.size() + 1];
    user.doubleClickAt(out.x + 55, out.centreY());
    // A thin curve across the plot's width.
    ASSERT_TRUE(programEventually([&] { return user.curvePixels(viewerPlot()) > before + 150; }, kChangeWait))
        << "v(out) is not plotted";
  }
  // Opens a file through the viewer's Open File button and its chooser.
  // True when the browser lists one line more.
  bool openThroughChooser(const std::string& path) {
    const size_t linesBefore = user.textLines(browserList()).size();
    restPointerInWindow();
    user.pressAt(openFileButton().centreX(), openFileButton().centreY());
    if (!answerChooser("Open a curve data file", path)) return false;
    return programEventually([&] { return user.textLines(browserList()).size() == linesBefore + 1; }, kChangeWait);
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
  // The same press comes from outside the window.
  user.parkPointer();
  const std::vector<unsigned> before = user.area(pageArea());
  user.pressAt(buttons[kConfiguration].centreX(), buttons[kConfiguration].centreY());
  EXPECT_TRUE(user.waitForChange(pageArea(), before));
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
  ASSERT_TRUE(runNgspice(folder, rcCircuit(), "rc.raw", false));
  openViewer();
  plotOutOfRaw((folder / "rc.raw").string());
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
  // The whole row, icons of any shape: a thin band misses the slanted pencil.
  cScreenRect editorButton;
  for (const cScreenRect& icon : user.iconsInBand({frame.x + 2, openFileButton().y - 6, frame.width - 4, 18}))
    if (user.colouredPixels(icon, 0x0080F0) >= 4) editorButton = icon;
  ASSERT_GT(editorButton.width, 0) << "no orange icon";
  restPointerInWindow();
  user.pressAt(editorButton.centreX(), editorButton.centreY());
  // The editor's tool bar: a thin band right of the browser crossing at
  // least six icons.
  std::vector<cScreenRect> tools;
  ASSERT_TRUE(programEventually(
      [&] {
        for (int y = openFileButton().y + 40; y < openFileButton().y + 140; y += 2) {
          tools = user.iconsInBand({openFileButton().centreX() + 150, y, 400, 6});
          tools.erase(std::remove_if(tools.begin(), tools.end(),
                                     [](const cScreenRect& r) { return r.width < 12 || r.width > 30; }),
                      tools.end());
          if (tools.size() >= 6) return true;
        }
        return false;
      },
      kChangeWait))
      << "the text editor did not show";
  const cScreenRect open = tools.front();
  // The text lies below the editor's tool bar and the file's name.
  const cScreenRect text{open.x + 40, open.y + 50, 500, 130};
  restPointerInWindow();
  user.pressAt(open.centreX(), open.centreY() + 2);
  ASSERT_TRUE(answerChooser("Open File", "walk.cir")) << "the editor's chooser took no typed name";
  // Its three element lines are drawn dark; the comment is grey.
  ASSERT_TRUE(programEventually([&] { return user.textLines(text).size() >= 3; }, kChangeWait))
      << "the netlist is not shown";
  user.pressAt(text.centreX(), text.y + text.height - 5);
  user.x().type(XK_End, {XK_Control_L});
  user.typeText("* walked");
  user.x().type(XK_s, {XK_Control_L});
  EXPECT_TRUE(programEventually(
      [&] { return readBytes((folder / "walk.cir").string()).find("\n* walked") != std::string::npos; },
      kChangeWait))
      << readBytes((folder / "walk.cir").string());
}

}  // namespace
}  // namespace ox3::test


