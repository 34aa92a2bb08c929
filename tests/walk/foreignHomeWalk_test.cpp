// Lab PCs set up in a language whose character set is not UTF-8 (made with
// localedef at test time), the user's home named in that set: the File
// Logger's file chosen with "Browse" (GTK's chooser names it in UTF-8
// inside the home) is written and stored at those bytes, its field draws
// every part of the path as a name, the viewer plots a spreadsheet CSV
// whose quoted header cell holds a line break and keeps it among its
// "Recently Opened" files over a restart, and Pango never warns of invalid
// UTF-8.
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

namespace ox3::test::foreignHomeWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

// The main tool bar's buttons in the "Complete" style, left to right.
enum mainButton : size_t { kWaveformViewer = 5, kMainButtons = 8 };

// A lab PC's language and its user's home: the home's name in the
// locale's character set, and the letters of a national keyboard that
// type it. In the typed texts '\x01' stands for the first letter, '\x02'
// for the second and so on.
struct cForeignHome {
  const char* language;
  const char* charmap;
  std::string homeBytes;
  std::string homeTyped;
  std::vector<KeySym> letters;
  // The log file's name as typed in GTK's chooser, and its UTF-8 bytes.
  std::string logTyped;
  std::string logBytes;
};

const cForeignHome kLatin1Home{"de_DE", "ISO-8859-1", "M\xfcller", "M\x01ller", {XK_udiaeresis},
                               "Log-Pr\x01" "fung.csv", "Log-Pr\xc3\xbc" "fung.csv"};
// \xd0\x9b\xd0\xb0\xd0\xb1 in UTF-8.
const cForeignHome kKoi8Home{"ru_RU", "KOI8-R", "\xec\xc1\xc2", "\x01\x02\x03",
                             {XK_Cyrillic_EL, XK_Cyrillic_a, XK_Cyrillic_be}, "Log-\x01\x02\x03.csv",
                             "Log-\xd0\x9b\xd0\xb0\xd0\xb1.csv"};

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

// The letters of a national keyboard: each is given a key code the X
// server maps to nothing, for the walk.
class cNationalKeys {
 public:
  cNationalKeys(Display* display, const std::vector<KeySym>& letters) : display_(display) {
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display_, &first, &last);
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(first), last - first + 1, &perCode);
    if (map == nullptr) return;
    for (int code = last; code >= first && codes_.size() < letters.size(); --code) {
      bool unmapped = true;
      for (int i = 0; i < perCode; ++i) unmapped = unmapped && map[(code - first) * perCode + i] == NoSymbol;
      if (unmapped) codes_.push_back(static_cast<KeyCode>(code));
    }
    XFree(map);
    if (codes_.size() < letters.size()) codes_.clear();
    for (size_t i = 0; i < codes_.size(); ++i) {
      KeySym letter[2] = {letters[i], letters[i]};
      XChangeKeyboardMapping(display_, codes_[i], 2, letter, 1);
    }
    XSync(display_, False);
  }
  ~cNationalKeys() {
    for (KeyCode code : codes_) {
      KeySym none[2] = {NoSymbol, NoSymbol};
      XChangeKeyboardMapping(display_, code, 2, none, 1);
    }
    XSync(display_, False);
  }
  cNationalKeys(const cNationalKeys&) = delete;
  cNationalKeys& operator=(const cNationalKeys&) = delete;
  bool valid() const { return !codes_.empty(); }
  void type(size_t letter) {
    XTestFakeKeyEvent(display_, codes_[letter], True, CurrentTime);
    XTestFakeKeyEvent(display_, codes_[letter], False, CurrentTime);
    XSync(display_, False);
  }

 private:
  Display* display_;
  std::vector<KeyCode> codes_;
};

class foreignHomeWalk : public ::testing::Test {
 protected:
  explicit foreignHomeWalk(const cForeignHome& where) : place(where) {}
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(keys.valid()) << "no free key codes for the national letters";
    if (!locale.ok()) GTEST_SKIP() << locale.failure();
    if (pythonOutput("import pandas\nprint('ready')\n") != "ready\n") GTEST_SKIP() << "pandas is not installed";
    environment.set("LC_ALL", locale.name());
    environment.unset("G_FILENAME_ENCODING");
    std::filesystem::create_directories(home / ".local" / "share");
  }
  void TearDown() override {
    if (program) {
      EXPECT_EQ(end(), 0) << errorsOfAllRuns;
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

  cScreenRect pageArea() const { return pageAreaIn(frame); }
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
    const int column = frame.x + frame.width - 120;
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
  // Types text, each '\x01', '\x02' … in it as the first, second … letter.
  void typeNational(const std::string& text) {
    std::string plain;
    for (char c : text) {
      if (c < '\x01' || c > '\x08') {
        plain += c;
        continue;
      }
      user.typeText(plain);
      plain.clear();
      keys.type(size_t(c - '\x01'));
    }
    user.typeText(plain);
  }

  // The File Logger's page and its "Data Log Output File" field.
  cScreenRect openFileLogger() {
    cScreenRect field;
    EXPECT_TRUE(pressFileLoggerTab()) << "the File Logger tab did not open";
    EXPECT_TRUE(programEventually([&] { return (field = logFileField()).width > 0; }, kChangeWait))
        << "not the File Logger page";
    return field;
  }
  // "Browse", the folder icon right of the field: the chooser starts in
  // the home, and the name typed there is GTK's UTF-8. The path the field
  // then holds, or empty.
  std::string chooseLogFile(const cScreenRect& field) {
    // The field's border stands first in the band.
    std::vector<cScreenRect> browse = user.iconsInBand({field.x + field.width, field.y, 40, field.height});
    browse.erase(std::remove_if(browse.begin(), browse.end(), [](const cScreenRect& r) { return r.width < 8; }),
                 browse.end());
    if (browse.empty()) return {};
    user.pressAt(browse.front().centreX(), browse.front().centreY());
    const Window chooser = user.waitForWindow("Save File");
    if (chooser == 0 || !user.waitUntilSettled(chooser)) return {};
    user.x().focusWindow(chooser);
    user.x().type(XK_a, {XK_Control_L});
    typeNational(place.logTyped);
    user.waitUntilStill(user.geometry(chooser), 5);
    user.typeText("\n");
    if (!user.waitUntilGone("Save File")) return {};
    return home.string() + "/" + place.logBytes;
  }
  // "Start Data Logger", the first button down the page's left side, until
  // the file is there; then "Stop Data Logger", the second, until the
  // page's fields are open again.
  void logOnce(const std::string& path) {
    // The page is drawn again where the chooser stood once it has gone.
    std::vector<cScreenRect> tools;
    const bool found = programEventually(
        [&] { return (tools = user.iconsDownBand({frame.x + 14, pageArea().y - 10, 30, 150})).size() >= 2; },
        kChangeWait);
    ASSERT_TRUE(found) << "no start and stop buttons";
    auto nextPress = std::chrono::steady_clock::now();
    ASSERT_TRUE(programEventually(
        [&] {
          if (waitForFile(path, std::chrono::milliseconds(500))) return true;
          if (std::chrono::steady_clock::now() >= nextPress) {
            user.pressAt(tools[0].centreX(), tools[0].centreY());
            nextPress = std::chrono::steady_clock::now() + std::chrono::seconds(3);
          }
          return false;
        },
        kWindowWait))
        << "no log at the chosen bytes";
    restPointerInWindow();
    user.pressAt(tools[1].centreX(), tools[1].centreY());
    EXPECT_TRUE(programEventually([&] { return logFileField().width > 0; }, kChangeWait)) << "the logger did not stop";
  }
  // The field's path reaches as far as the same characters typed, so each
  // part of it is drawn as its name.
  void expectDrawnAsTyped(const cScreenRect& field) {
    const int shownReach = textReach(field);
    user.pressAt(field.x + 20, field.centreY());
    user.x().type(XK_a, {XK_Control_L});
    typeNational(home.parent_path().string() + "/" + place.homeTyped + "/" + place.logTyped);
    EXPECT_TRUE(programEventually([&] { return std::abs(textReach(field) - shownReach) <= 3; }, kChangeWait))
        << "the path reaches " << shownReach << " pixels, the same characters typed " << textReach(field)
        << ": a part of the path is not drawn as its name";
  }

  cScreenRect openFileButton() const { return viewerButtons.front(); }
  // The viewer's browser list, below and right of its Open File button.
  cScreenRect browserList() const { return {openFileButton().centreX() - 15, openFileButton().y + 60, 150, 150}; }
  // The viewer's current plot, right of the browser.
  cScreenRect viewerPlot() const {
    const int left = openFileButton().centreX() + 210, top = openFileButton().y + 70;
    return {left, top, frame.x + frame.width - 30 - left, frame.y + frame.height - 40 - top};
  }
  // "Recently Opened", the narrow page icon right of Open, which a thin
  // band passes by: the next icon in the whole row.
  cScreenRect recentButton() {
    const std::vector<cScreenRect> row =
        user.iconsInBand({openFileButton().x + openFileButton().width + 1, openFileButton().y - 6, 60, 18});
    return row.empty() ? cScreenRect{} : row.front();
  }
  // Opens the table through the viewer's Open File button and its chooser,
  // unfolds its curves under it and plots the last with a double click on
  // its line: its whole header read, the quoted line break kept.
  void plotLastCurveOf(const std::string& table) {
    restPointerInWindow();
    const size_t listed = user.textLines(browserList()).size();
    user.pressAt(openFileButton().centreX(), openFileButton().centreY());
    ASSERT_TRUE(user.answerChooser("Open a curve data file", table));
    ASSERT_TRUE(programEventually([&] { return user.textLines(browserList()).size() == listed + 1; }, kChangeWait))
        << "the table is not listed";
    // The press waits for the list to stand still under the closing
    // chooser; one that met the list moving is made again.
    std::vector<cScreenRect> lines;
    const auto shown = [&] { return user.textLines(browserList()).size(); };
    for (int attempt = 0; attempt < 3 && (lines.empty() || shown() == lines.size()); ++attempt) {
      ASSERT_TRUE(user.waitUntilStill(browserList()));
      lines = user.textLines(browserList());
      // The table's line is the last; its expander lies left of its name.
      user.pressAt(openFileButton().centreX() - 3, lines.back().centreY());
      programEventually([&] { return shown() >= lines.size() + 2; }, kChangeWait);
    }
    ASSERT_GE(shown(), lines.size() + 2) << "the table's two curves are not listed";
    ASSERT_TRUE(user.waitUntilStill(browserList()));
    const size_t before = user.curvePixels(viewerPlot());
    const cScreenRect last = user.textLines(browserList()).back();
    user.doubleClickAt(last.x + 55, last.centreY());
    EXPECT_TRUE(programEventually([&] { return user.curvePixels(viewerPlot()) > before + 150; }, kChangeWait))
        << "the table's last curve is not plotted";
  }

  const cForeignHome& place;
  cWalkUser user;
  cNationalKeys keys{user.x().display(), place.letters};
  oxTestLocale locale{place.language, place.charmap, std::string(place.language) + "." + place.charmap};
  oxTestEnvironment environment;
  oxTestTempDirectory scratch{"oxwalkforeignhome"};
  const std::filesystem::path home = scratch / place.homeBytes;
  std::unique_ptr<programProcess> program;
  std::string errorsOfAllRuns;
  Window main = 0;
  cScreenRect frame;
  std::vector<cScreenRect> buttons, viewerButtons;
};

class latin1HomeWalk : public foreignHomeWalk {
 protected:
  latin1HomeWalk() : foreignHomeWalk(kLatin1Home) {}
};

class koi8HomeWalk : public foreignHomeWalk {
 protected:
  koi8HomeWalk() : foreignHomeWalk(kKoi8Home) {}
};

// A German lab PC (de_DE.ISO-8859-1), its user's home a Latin-1 `M\xfcller`,
// and a colleague's spreadsheet table: the log file chosen with "Browse"
// is written and stored at its bytes, the viewer plots the table whose
// quoted header cell holds a line break, and the next start draws the
// stored path as a name and lists the table among "Recently Opened".
TEST_F(latin1HomeWalk, KeepsTheLogTheSettingsTheRecentFilesAndDrawsEveryName) {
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

  const std::string chosen = chooseLogFile(openFileLogger());
  ASSERT_FALSE(chosen.empty()) << "Browse gave no file";
  logOnce(chosen);

  showViewer();
  ASSERT_FALSE(viewerButtons.empty()) << "no viewer tool bar";
  plotLastCurveOf(table.string());
  EXPECT_NE(fileBytes(log.string()).find("was parsed succesfully"), std::string::npos) << fileBytes(log.string());
  EXPECT_EQ(fileBytes(log.string()).find("Failed"), std::string::npos) << fileBytes(log.string());

  ASSERT_EQ(end(), 0) << errorsOfAllRuns;
  const std::filesystem::path settings = home / ".Marnel";
  EXPECT_GE(timesStoredIn(settings / "hv_control_conf.db", chosen), 1) << "the logger's file is not stored at its bytes";
  EXPECT_GE(timesStoredIn(settings / "conf.db", table.string()), 1) << "the table is not among the recent files";

  start({});
  const cScreenRect field = openFileLogger();
  ASSERT_GT(field.width, 0);
  expectDrawnAsTyped(field);
  // The viewer's settings read under the home's bytes: "Recently Opened"
  // lists the one table opened in the last run.
  showViewer();
  ASSERT_FALSE(viewerButtons.empty()) << "no viewer tool bar";
  const cScreenRect recent = recentButton();
  ASSERT_GT(recent.width, 0) << "no Recently Opened button";
  restPointerInWindow();
  user.pressAt(recent.centreX(), recent.centreY());
  std::vector<Window> menus;
  EXPECT_TRUE(programEventually(
      [&] {
        menus = user.windowsOfType("_NET_WM_WINDOW_TYPE_POPUP_MENU");
        return !menus.empty() && user.textLines(user.geometry(menus.back())).size() == 1;
      },
      kChangeWait))
      << "\"Recently Opened\" does not list the one table opened in the last run";
  user.x().type(XK_Escape);
  EXPECT_EQ(end(), 0) << errorsOfAllRuns;

  EXPECT_EQ(errorsOfAllRuns.find("Invalid UTF-8"), std::string::npos) << errorsOfAllRuns;
}

// A Russian lab PC (ru_RU.KOI8-R), its user's home named in KOI8-R: the log
// file chosen with "Browse" is written at its bytes, and the field draws
// the home's name as the locale reads it.
TEST_F(koi8HomeWalk, WritesTheLogAtItsBytesAndDrawsTheHomeAsItsName) {
  start({});
  const cScreenRect field = openFileLogger();
  ASSERT_GT(field.width, 0);
  const std::string chosen = chooseLogFile(field);
  ASSERT_FALSE(chosen.empty()) << "Browse gave no file";
  logOnce(chosen);
  expectDrawnAsTyped(field);
  EXPECT_EQ(end(), 0) << errorsOfAllRuns;
  EXPECT_EQ(errorsOfAllRuns.find("Invalid UTF-8"), std::string::npos) << errorsOfAllRuns;
}

}  // namespace
}  // namespace ox3::test::foreignHomeWalkTest
