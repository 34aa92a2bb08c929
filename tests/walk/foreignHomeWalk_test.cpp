// A lab PC set up in German with Latin-1 (de_DE.ISO-8859-1, made with
// localedef at test time), the user's home a Latin-1 `M\xfcller`, and a
// spreadsheet CSV from a colleague: the
// File Logger's file chosen with "Browse" (GTK's chooser names it in UTF-8
// inside the Latin-1 home) is written at those bytes and stored in the
// settings at those bytes, its field draws every part of the path as a
// name, the viewer reads the CSV whose quoted header cell holds a line
// break and keeps it among its "Recently Opened" files over a restart, and
// Pango never warns of invalid UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestPython.h"
#include "tests/walk/walkTestSupport.h"

#include <X11/extensions/XTest.h>

namespace ox3::test {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";
const std::string kLatin1U = "\xfc";  // ü in the home's name

// The main tool bar's buttons in the "Complete" style, left to right.
enum mainButton : size_t { kWaveformViewer = 5, kMainButtons = 8 };

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string bytesLiteral(const std::string& bytes) {
  std::string literal = "bytes([";
  for (unsigned char c : bytes) literal += std::to_string(unsigned(c)) + ",";
  return literal + "])";
}

// How often the records of a settings file hold these bytes, as Python's
// sqlite3 reads them; -1 when it cannot be read.
long timesStoredIn(const std::filesystem::path& settings, const std::string& bytes) {
  const std::string found = pythonOutput(
      "import sqlite3\n"
      "c = sqlite3.connect(" + bytesLiteral(settings.string()) + ")\n"
      "print(sum(bytes(d).count(" + bytesLiteral(bytes) + ") for (d,) in c.execute('select data from perm_data')))\n");
  return found.empty() ? -1 : std::atol(found.c_str());
}

// A key that types the u with diaeresis, as a German keyboard has one: a
// key code the X server maps to nothing is given it for the walk.
class cUmlautKey {
 public:
  explicit cUmlautKey(Display* display) : display_(display) {
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display_, &first, &last);
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(first), last - first + 1, &perCode);
    if (map == nullptr) return;
    for (int code = last; code >= first && code_ == 0; --code) {
      bool unmapped = true;
      for (int i = 0; i < perCode; ++i) unmapped = unmapped && map[(code - first) * perCode + i] == NoSymbol;
      if (unmapped) code_ = static_cast<KeyCode>(code);
    }
    XFree(map);
    if (code_ == 0) return;
    KeySym umlaut[2] = {XK_udiaeresis, XK_udiaeresis};
    XChangeKeyboardMapping(display_, code_, 2, umlaut, 1);
    XSync(display_, False);
  }
  ~cUmlautKey() {
    if (code_ == 0) return;
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display_, code_, 2, none, 1);
    XSync(display_, False);
  }
  cUmlautKey(const cUmlautKey&) = delete;
  cUmlautKey& operator=(const cUmlautKey&) = delete;
  bool valid() const { return code_ != 0; }
  void type() {
    XTestFakeKeyEvent(display_, code_, True, CurrentTime);
    XTestFakeKeyEvent(display_, code_, False, CurrentTime);
    XSync(display_, False);
  }

 private:
  Display* display_;
  KeyCode code_ = 0;
};

class foreignHomeWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(umlaut.valid()) << "no free key code for the umlaut";
    if (!locale.ok()) GTEST_SKIP() << locale.failure();
    if (pythonOutput("import pandas\nprint('ready')\n") != "ready\n") GTEST_SKIP() << "pandas is not installed";
    environment.set("LC_ALL", locale.name());
    environment.unset("G_FILENAME_ENCODING");
    std::filesystem::create_directories(home / ".local" / "share");
  }
  void TearDown() override {
    if (program) {
      EXPECT_EQ(end(), 0);
    }
  }

  // The program through the demo launcher, started in the home folder
  // (its choosers' start), its standard error kept.
  void start(const std::vector<std::string>& files) {
    std::vector<std::string> all{OX_PROGRAM_FILE};
    all.insert(all.end(), files.begin(), files.end());
    const std::filesystem::path own = std::filesystem::current_path();
    std::filesystem::current_path(home);
    program = std::make_unique<programProcess>(OX_DEMO_FILE, home.string(), all, "", false, errors().string());
    std::filesystem::current_path(own);
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    ASSERT_TRUE(user.findMainToolBar(main, kMainButtons, frame, buttons))
        << buttons.size() << " icons in the main tool bar";
    ASSERT_TRUE(user.waitUntilConnected(frame)) << "the demo module never showed as connected";
    // The first start has come to rest once the channel list is in front.
    ASSERT_TRUE(programEventually([&] { return user.textLines(pageArea()).size() >= 10; }, kWindowWait));
    ASSERT_TRUE(user.waitUntilStill(pageArea()));
  }
  int end() {
    ::kill(program->pid(), SIGTERM);
    const int status = program->waitForExit(kWindowWait);
    EXPECT_TRUE(user.waitUntilGone(kMainTitle));
    program.reset();
    errorsOfAllRuns += fileBytes(errors().string());
    return status;
  }
  std::filesystem::path errors() const { return scratch / "stderr.txt"; }

  cScreenRect pageArea() const {
    return {frame.x + 60, frame.y + frame.height * 55 / 100, frame.width - 80, frame.height * 40 / 100};
  }
  void restPointerInWindow() { user.x().moveTo(frame.x + frame.width - 30, frame.y + 100); }
  // The File Logger's tab, the fourth of the fixed pages, by its label.
  bool pressFileLoggerTab() {
    const cScreenRect strip{frame.x + 10, pageArea().y - 40, frame.width - 30, 36};
    const std::vector<cScreenRect> lines = user.textLines(strip);
    if (lines.empty()) return false;
    restPointerInWindow();
    const std::vector<unsigned> before = user.area(pageArea());
    user.pressAt(frame.x + 490, lines.back().centreY());
    return user.waitForChange(pageArea(), before);
  }
  // The "Data Log Output File" field, the second white field down the page,
  // from its left to its right border.
  cScreenRect logFileField() {
    const int column = frame.x + 700;
    std::vector<cScreenRect> fields;
    const cScreenRect page = pageArea();
    int top = -1;
    for (int y = page.y - 10; y <= page.y + page.height; ++y) {
      const bool white = y < page.y + page.height && user.x().screenPixel(column, y) == 0xFFFFFF;
      if (white && top < 0) top = y;
      if (!white && top >= 0) {
        if (y - top >= 15) fields.push_back({column, top, 1, y - top});
        top = -1;
      }
    }
    if (fields.size() != 5) return {};
    cScreenRect field = fields[1];
    int left = column, right = column;
    while (user.x().screenPixel(left - 1, field.y) == 0xFFFFFF) --left;
    while (user.x().screenPixel(right + 1, field.y) == 0xFFFFFF) ++right;
    return {left, field.y, right - left + 1, field.height};
  }
  // How far right the field's text reaches from the field's left border:
  // the last column with a dark pixel, the caret's blink aside.
  int textReach(const cScreenRect& field) {
    const cScreenRect inside{field.x + 2, field.y + 2, field.width - 4, field.height - 4};
    user.parkPointer();
    user.waitUntilStill(inside, 5);
    int reach = 0;
    const std::vector<unsigned> pixels = user.area(inside);
    for (int column = 0; column < inside.width; ++column)
      for (int row = 0; row < inside.height; ++row) {
        const unsigned p = pixels[size_t(row) * size_t(inside.width) + size_t(column)];
        if ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF) < 300) reach = column;
      }
    return reach;
  }
  void showViewer() {
    restPointerInWindow();
    user.pressAt(buttons[kWaveformViewer].centreX(), buttons[kWaveformViewer].centreY());
    const int top = frame.y + frame.height * 45 / 100;
    const cScreenRect lowerHalf{frame.x + 2, top, frame.width - 4, frame.y + frame.height - 25 - top};
    programEventually([&] { return !(viewerButtons = user.toolBarIn(lowerHalf, 15)).empty(); }, kWindowWait);
  }
  // Types text, each '\x01' in it as the umlaut key.
  void typeWithUmlauts(const std::string& text) {
    size_t at = 0;
    while (at <= text.size()) {
      const size_t mark = std::min(text.find('\x01', at), text.size());
      user.typeText(text.substr(at, mark - at));
      if (mark < text.size()) umlaut.type();
      at = mark + 1;
    }
  }

  cWalkUser user;
  cUmlautKey umlaut{user.x().display()};
  oxTestLocale locale{"de_DE", "ISO-8859-1", "de_DE.ISO-8859-1"};
  oxTestEnvironment environment;
  oxTestTempDirectory scratch{"oxwalkforeignhome"};
  const std::filesystem::path home = scratch / ("M" + kLatin1U + "ller");
  std::unique_ptr<programProcess> program;
  std::string errorsOfAllRuns;
  Window main = 0;
  cScreenRect frame;
  std::vector<cScreenRect> buttons, viewerButtons;
};

// Not yet run: its first start passes (log, settings, table), but after
// "Stop Data Logger" the walk does not yet find the page's fields open, so
// the restart's checks (the field's drawing, "Recently Opened") are unproven.
TEST_F(foreignHomeWalk, DISABLED_ALatin1HomeKeepsTheLogTheSettingsTheRecentFilesAndDrawsEveryName) {
  // The colleague's table: pandas with `;`, decimal commas and a header
  // cell with a line break and a micro sign, in UTF-8.
  const std::filesystem::path table = scratch / "Messung.csv";
  ASSERT_EQ(pythonOutput("import pandas as pd, numpy as np\n"
                         "t = np.linspace(0, 1e-3, 21)\n"
                         "pd.DataFrame({'Zeit [s]': t, 'Spannung [V]': 5 * np.sin(2e3 * np.pi * t),\n"
                         "              'Strom\\n[\\u00b5A]': 2.5 * np.cos(2e3 * np.pi * t)})"
                         ".to_csv(open(" + bytesLiteral(table.string()) + ", 'w', encoding='utf-8', newline=''),\n"
                         "        sep=';', decimal=',', index=False)\n"
                         "print('written')\n"),
            "written\n");
  const std::filesystem::path log = scratch / "viewer.log";
  start({"--log", log.string()});

  ASSERT_TRUE(pressFileLoggerTab()) << "the File Logger tab did not open";
  cScreenRect field;
  ASSERT_TRUE(programEventually([&] { return (field = logFileField()).width > 0; }, kChangeWait))
      << "not the File Logger page";


  // "Browse", the folder icon right of the field: the chooser starts in
  // the home, and its name typed there is GTK's UTF-8.
  // The field's border stands first in the band.
  std::vector<cScreenRect> browse = user.iconsInBand({field.x + field.width, field.y, 40, field.height});
  browse.erase(std::remove_if(browse.begin(), browse.end(), [](const cScreenRect& r) { return r.width < 8; }),
               browse.end());
  ASSERT_FALSE(browse.empty()) << "no Browse button right of the field";
  user.pressAt(browse.front().centreX(), browse.front().centreY());
  const Window chooser = user.waitForWindow("Save File");
  ASSERT_NE(chooser, 0u) << "Browse opened no chooser: field " << field.x << "," << field.y << " " << field.width << "x" << field.height << ", button " << browse.front().x << "," << browse.front().y << " " << browse.front().width << " of " << browse.size() << ", " << user.describePointer();
  ASSERT_TRUE(user.waitUntilSettled(chooser));
  user.x().focusWindow(chooser);
  user.x().type(XK_a, {XK_Control_L});
  typeWithUmlauts("Log-Pr\x01" "fung.csv");
  user.waitUntilStill(user.geometry(chooser), 5);
  user.typeText("\n");
  ASSERT_TRUE(user.waitUntilGone("Save File"));
  const std::string chosen = home.string() + "/Log-Pr\xc3\xbc" "fung.csv";

  // "Start Data Logger", the first button down the page's left side.
  const std::vector<cScreenRect> tools = user.iconsDownBand({frame.x + 14, pageArea().y - 10, 30, 150});
  ASSERT_GE(tools.size(), 2u) << "no start and stop buttons";
  auto nextPress = std::chrono::steady_clock::now();
  EXPECT_TRUE(programEventually(
      [&] {
        if (waitForFile(chosen, std::chrono::milliseconds(500))) return true;
        if (std::chrono::steady_clock::now() >= nextPress) {
          user.pressAt(tools[0].centreX(), tools[0].centreY());
          nextPress = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        }
        return false;
      },
      kWindowWait))
      << "no log at the chosen bytes";
  // "Stop Data Logger", so that the next start finds the page's fields open.
  restPointerInWindow();
  user.pressAt(tools[1].centreX(), tools[1].centreY());
  EXPECT_TRUE(programEventually([&] { return logFileField().width > 0; }, kChangeWait)) << "the logger did not stop";

  // The viewer's page and its Open, the first button of its tool bar: the
  // viewer reads the whole table, its header's quoted line break kept.
  showViewer();
  ASSERT_FALSE(viewerButtons.empty()) << "no viewer tool bar";
  restPointerInWindow();
  user.pressAt(viewerButtons[0].centreX(), viewerButtons[0].centreY());
  ASSERT_TRUE(user.answerChooser("Open a curve data file", table.string()));
  EXPECT_TRUE(programEventually([&] { return fileBytes(log.string()).find("was parsed succesfully") != std::string::npos; },
                                kWindowWait))
      << fileBytes(log.string());
  EXPECT_EQ(fileBytes(log.string()).find("Failed"), std::string::npos) << fileBytes(log.string());

  ASSERT_EQ(end(), 0);
  const std::filesystem::path settings = home / ".Marnel";
  EXPECT_GE(timesStoredIn(settings / "hv_control_conf.db", chosen), 1) << "the logger's file is not stored at its bytes";
  EXPECT_GE(timesStoredIn(settings / "conf.db", table.string()), 1) << "the table is not among the recent files";

  // The next start finds the table among "Recently Opened": the second
  // button of the viewer's tool bar lists it.
  start({});
  // The field holds the chosen path again; it reaches as far as the same
  // characters typed, so each part of it is drawn as its name.
  ASSERT_TRUE(pressFileLoggerTab()) << "the File Logger tab did not open";
  ASSERT_TRUE(programEventually([&] { return (field = logFileField()).width > 0; }, kChangeWait))
      << "not the File Logger page";
  const int chosenReach = textReach(field);
  user.pressAt(field.x + 20, field.centreY());
  user.x().type(XK_a, {XK_Control_L});
  typeWithUmlauts(home.parent_path().string() + "/M\x01ller/Log-Pr\x01" "fung.csv");
  EXPECT_TRUE(programEventually([&] { return std::abs(textReach(field) - chosenReach) <= 3; }, kChangeWait))
      << "the chosen path reaches " << chosenReach << " pixels, the same characters typed " << textReach(field)
      << ": a part of the path is not drawn as its name";
  showViewer();
  ASSERT_FALSE(viewerButtons.empty()) << "no viewer tool bar";
  restPointerInWindow();
  user.pressAt(viewerButtons[1].centreX(), viewerButtons[1].centreY());
  std::vector<Window> menus;
  EXPECT_TRUE(programEventually(
      [&] {
        menus = user.windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU");
        return !menus.empty() && user.textLines(user.geometry(menus.back())).size() == 1;
      },
      kChangeWait))
      << "\"Recently Opened\" does not list the one table opened in the last run";
  user.x().type(XK_Escape);
  EXPECT_EQ(end(), 0);

  EXPECT_EQ(errorsOfAllRuns.find("Invalid UTF-8"), std::string::npos) << errorsOfAllRuns;
}

}  // namespace
}  // namespace ox3::test
