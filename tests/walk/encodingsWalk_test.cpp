// A circuit designer editing decks that other tools wrote, in the viewer's
// text editor and in the Tuvo LV|HV edition's editor page: a deck with a
// NUL byte, a UTF-8 deck with a mark, a Latin-1 deck, a short LF deck, a
// CR LF deck and a UTF-16 deck without a mark each show their text as it
// was written, take one typed line at their end and Ctrl+S, and every byte
// the designer did not type is on disk as it was, the typed line in the
// deck's own encoding and line end. Another program's save between the
// typing and Ctrl+S is not written over without a question.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/walk/walkTestSupport.h"

#include <X11/extensions/XTest.h>

namespace ox3::test::encodingsWalkTest {
namespace {

using namespace std::string_literals;

const std::string kMainTitle = "Marnel - Tuvo";
const std::string kEditionTitle = "Marnel - Tuvo LV | HV";

// The main tool bar's buttons in the "Complete" style, left to right.
enum mainButton : size_t { kExit, kWaveformViewer = 5, kMainButtons = 8 };

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 0xF];
    out += ' ';
  }
  return out;
}

// Each character as two bytes, high first, as a tool that writes UTF-16
// big-endian without a mark leaves it.
std::string wideBigEndian(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += '\0';
    out += c;
  }
  return out;
}

// A deck as another tool wrote it, Python's codec for it and the line end
// its own lines have (as Python source).
struct cDeckOfAnotherTool {
  const char* name;
  std::string bytes;
  const char* codec;
  const char* lineEnd;
};

// The line the designer types at each deck's end, as Python source, and
// as the keys type it: its micro sign is no key of a plain keyboard. Each
// deck's first line is that line in its own encoding, so that the typed
// line shows as the first does where the deck is read as it was written.
const std::string kTypedPython = "* trimmed to 5\\u00b5";
const std::string kTypedAscii = "* trimmed to 5";

std::vector<cDeckOfAnotherTool> decksOfOtherTools() {
  const std::string first = "* trimmed to 5\xC2\xB5";
  return {
      {"nul.cir", first + "\n*\0 field left by its exporter\nR1 in out 1k\n.end\n"s, "utf-8", "\\n"},
      {"bom.cir", "\xEF\xBB\xBF" + first + "\nR1 in out 1k\nC1 out 0 1u\n.end\n", "utf-8-sig", "\\n"},
      {"latin1.cir", "* trimmed to 5\xB5\nC1 out 0 5\xB5\n* at 20\xB0" "C\n.end\n", "latin-1", "\\n"},
      {"short.cir", first + "\nR1 a b 1k\n", "utf-8", "\\n"},
      {"crlf.cir", first + "\r\nR1 in out 1k\r\nC1 out 0 1u\r\n.end\r\n", "utf-8", "\\r\\n"},
      // Latin-1 bytes are their characters' numbers.
      {"wide.cir", wideBigEndian("* trimmed to 5\xB5\nR1 in out 1k\nC1 out 0 1u\n.end\n"), "utf-16-be", "\\n"},
  };
}

// The deck's bytes with the typed line after its last line, decoded and
// encoded again with the deck's codec by Python.
std::string expectedWithTypedLine(const std::filesystem::path& original, const cDeckOfAnotherTool& deck) {
  const std::string program = "d=open('" + original.string() + "','rb').read().decode('" + deck.codec +
                              "'); print((d+'" + kTypedPython + deck.lineEnd + "').encode('" + deck.codec +
                              "').hex())";
  const std::string digits = pythonOutput(program);
  std::string bytes;
  for (size_t i = 0; i + 1 < digits.size() && digits[i] != '\n'; i += 2)
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

// A key of the keyboard that types the micro sign, as a desktop's keyboard
// layout gives one: a key code the X server maps to nothing is given it
// before the program starts, so the program reads it with its keyboard.
class cMicroKey {
 public:
  explicit cMicroKey(Display* display) : display_(display) {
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
    KeySym micro[2] = {XK_mu, XK_mu};
    XChangeKeyboardMapping(display_, code_, 2, micro, 1);
    XSync(display_, False);
  }
  ~cMicroKey() {
    if (code_ == 0) return;
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display_, code_, 2, none, 1);
    XSync(display_, False);
  }
  cMicroKey(const cMicroKey&) = delete;
  cMicroKey& operator=(const cMicroKey&) = delete;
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

class encodingsWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    ASSERT_TRUE(micro.valid()) << "no free key code for the micro sign";
  }
  void TearDown() override {
    if (program) {
      EXPECT_EQ(program->terminate(), 0);
      EXPECT_TRUE(user.waitUntilGone(kMainTitle));
      program.reset();
    }
    if (edition) {
      ::kill(edition->pid(), SIGTERM);
      EXPECT_EQ(edition->waitForExit(kWindowWait), 0);
      EXPECT_TRUE(user.waitUntilGone(kEditionTitle));
      edition.reset();
    }
  }
  void startProgram() {
    program = std::make_unique<cWalkProgram>(std::vector<std::string>{}, folder.path());
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    ASSERT_TRUE(user.findMainToolBar(main, kMainButtons, frame, buttons))
        << buttons.size() << " icons in the main tool bar";
    // Started up once the connection badge is green: the viewer's page
    // is then built and takes the button.
    ASSERT_TRUE(user.waitUntilConnected(frame)) << "the demo module never showed as connected";
  }
  void restPointerInWindow() { user.x().moveTo(frame.x + frame.width - 30, frame.y + 100); }

  // The Tuvo LV|HV edition, started in the folder of the decks, and its
  // last tool button, the orange pencil "Show Text Editor", then the page's
  // Open File button: the second icon of the tool bar down its left side.
  void startEditionAndShowTextEditor() {
    // A desktop's home has the folder of GTK's recent files.
    std::filesystem::create_directories(editionHome / ".local" / "share");
    const std::filesystem::path own = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    edition = std::make_unique<programProcess>(OX_PROGRAM_FILE, editionHome.string(),
                                               std::vector<std::string>{"--tuvo_lv_hv"}, "", false);
    std::filesystem::current_path(own);
    main = user.waitForWindow(kEditionTitle);
    ASSERT_NE(main, 0u) << "the edition's window did not come";
    ASSERT_TRUE(user.waitUntilSettled(main)) << "the edition's window never settled";
    cScreenRect pencil;
    ASSERT_TRUE(programEventually(
        [&] {
          frame = user.geometry(main);
          user.parkPointer();
          buttons = user.iconsInBand({frame.x, frame.y + 8, frame.width, 28});
          pencil = buttons.empty() ? cScreenRect{} : buttons.back();
          return buttons.size() >= 9 && user.colouredPixels(pencil, 0x0080F0) >= 4;
        },
        kWindowWait))
        << buttons.size() << " icons in the main tool bar, the last not the orange pencil";
    restPointerInWindow();
    user.pressAt(pencil.centreX(), pencil.centreY());
    // The page's Open File button is its folder, yellow, down the
    // page's left side below the main window's tab strip.
    ASSERT_TRUE(programEventually(
        [&] {
          const int top = frame.y + frame.height * 35 / 100;
          for (const cScreenRect& icon : user.iconsDownBand({frame.x + 8, top, 32, frame.y + frame.height - 30 - top}))
            if (user.colouredPixels(icon, 0x28C8F5) >= 20) editorOpen = icon;
          return editorOpen.width > 0;
        },
        kChangeWait))
        << "the text editor page showed no Open File button";
    // The file's name above the text; the text right of the line numbers
    // and the change bar.
    nameBand = {editorOpen.x + 40, editorOpen.y - 52, 450, 24};
    const int top = editorOpen.y - 25;
    changeBar = {editorOpen.x + 75, top, 30, std::min(200, frame.y + frame.height - top - 30)};
    inText = {editorOpen.x + 400, editorOpen.y + 30, 1, 1};
    // Two buttons down: Save, blue while the text is off its save point.
    saveButton = {editorOpen.x, editorOpen.y + 60, editorOpen.width, 26};
  }

  // The viewer's page, then its "Text Editor" pencil (its tool bar's
  // orange icon), then the editor's Open File button: the first icon of
  // the editor's own tool bar, right of the browser.
  void openEditor() {
    std::string why;
    const std::vector<cScreenRect> tools = user.openViewerTextEditor(frame, buttons[kWaveformViewer], why);
    ASSERT_FALSE(tools.empty()) << why;
    editorOpen = tools.front();
    // The file's name above the text, and the change bar left of it.
    nameBand = {editorOpen.x - 15, editorOpen.y + 25, 450, 22};
    const int top = editorOpen.y + 50;
    changeBar = {editorOpen.x + 20, top, 20, std::min(200, frame.y + frame.height - top - 5)};
    // Inside the text, below the tool bar and the file's name.
    inText = {editorOpen.x + 300, editorOpen.y + 110, 1, 1};
  }
  bool openFile(const std::filesystem::path& path) {
    restPointerInWindow();
    user.pressAt(editorOpen.centreX(), editorOpen.centreY() + 2);
    return user.answerChooser("Open File", path.string());
  }
  bool answerWithKey(const std::string& question, KeySym key) {
    user.x().type(key);
    return user.waitUntilGone(question);
  }
  // The typed line at the text's end, Return included.
  void typeLineAtEnd() {
    user.x().type(XK_End, {XK_Control_L});
    user.typeText(kTypedAscii);
    micro.type();
    user.typeText("\n");
  }
  bool saveButtonLit() { return user.colouredPixels(saveButton, 0xC85028) >= 10; }
  // The change bar is red beside lines typed since the file was read,
  // green beside lines saved.
  size_t unsavedMarks() { return user.colouredPixels(changeBar, 0x0000E0); }
  size_t savedMarks() { return user.colouredPixels(changeBar, 0x00A000); }

  // Whether a later line of the text is drawn, pixel for pixel, as its
  // first, right of the change bar and left of where the program's notes
  // come up. Lines are runs of rows that hold anything but the text's
  // white; lines may touch (a NUL's box fills its line), a run of a few
  // rows is a border, and a run of few pixels is the caret.
  bool aLaterLineDrawnAsTheFirst() {
    constexpr int kFewestRows = 5;
    constexpr size_t kFewestInk = 100;
    const cScreenRect r{changeBar.x + changeBar.width + 20, changeBar.y, 180, changeBar.height};
    const std::vector<unsigned> pixels = user.area(r);
    if (pixels.empty()) return false;
    struct cRun {
      int start, rows;
      size_t ink;
    };
    std::vector<cRun> runs;
    bool inRun = false;
    for (int row = 0; row < r.height; ++row) {
      const auto begin = pixels.begin() + row * r.width;
      const size_t ink =
          size_t(std::count_if(begin, begin + r.width, [](unsigned p) { return (p & 0xFFFFFF) != 0xFFFFFF; }));
      if (ink > 0 && !inRun) runs.push_back({row, 0, 0});
      if (ink > 0) {
        ++runs.back().rows;
        runs.back().ink += ink;
      }
      inRun = ink > 0;
    }
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [](const cRun& run) { return run.rows < kFewestRows || run.ink < kFewestInk; }),
               runs.end());
    if (runs.size() < 2) return false;
    const auto rowAt = [&](int row) { return pixels.begin() + row * r.width; };
    return std::any_of(runs.begin() + 1, runs.end(), [&](const cRun& run) {
      return run.start >= runs.front().start + run.rows &&
             std::equal(rowAt(run.start), rowAt(run.start + run.rows), rowAt(runs.front().start));
    });
  }

  // Each deck opened from the editor's tool bar, its name shown, one line
  // typed at its end (the change bar marks it), Ctrl+S (the mark turns to
  // saved): on disk, the deck's bytes as they were and the typed line after
  // them in the deck's encoding, with its line end and its mark or none.
  void editEveryDeck() {
    for (const cDeckOfAnotherTool& deck : decksOfOtherTools()) {
      SCOPED_TRACE(deck.name);
      const std::filesystem::path path = folder / deck.name;
      std::ofstream(path, std::ios::binary) << deck.bytes;
      const std::string expected = expectedWithTypedLine(path, deck);
      ASSERT_GT(expected.size(), deck.bytes.size()) << "Python gave no bytes for the deck";

      const std::vector<unsigned> nameBefore = user.area(nameBand);
      ASSERT_TRUE(openFile(path)) << "the editor's chooser took no typed name";
      ASSERT_TRUE(user.waitForChange(nameBand, nameBefore)) << "the editor never named the deck";
      user.pressAt(inText.x, inText.y);
      typeLineAtEnd();
      ASSERT_TRUE(programEventually([&] { return unsavedMarks() > 20; }, kChangeWait))
          << "the typed line never showed in the change bar";
      EXPECT_TRUE(programEventually([&] { return aLaterLineDrawnAsTheFirst(); }, kChangeWait))
          << "the typed line is not drawn as the deck's first line, the same text in the deck's encoding";
      user.x().type(XK_s, {XK_Control_L});
      ASSERT_TRUE(programEventually([&] { return unsavedMarks() == 0 && savedMarks() > 20; }, kChangeWait))
          << "the change bar never showed the line saved";
      EXPECT_EQ(hex(fileBytes(path)), hex(expected)) << "the saved deck is not the deck with the typed line";
    }
  }

  cWalkUser user;
  cMicroKey micro{user.x().display()};
  oxTestTempDirectory folder{"oxwalkencodings"};
  std::unique_ptr<cWalkProgram> program;
  oxTestTempDirectory editionHome{"oxwalklvhv"};
  std::unique_ptr<programProcess> edition;
  Window main = 0;
  cScreenRect frame;
  std::vector<cScreenRect> buttons;
  // The editor's Open File button, the file's name, the change bar.
  cScreenRect editorOpen, nameBand, changeBar, inText, saveButton;
};

// The viewer's text editor, reached from the viewer's page as in the
// generic edition.
TEST_F(encodingsWalk, ATypedLineKeepsEveryOtherByteOfDecksOfOtherTools) {
  startProgram();
  openEditor();
  editEveryDeck();
}

// The program's own editor page, "Show Text Editor" of the Tuvo LV|HV
// edition.
TEST_F(encodingsWalk, TheEditionsTextEditorPageKeepsTheBytesToo) {
  startEditionAndShowTextEditor();
  editEveryDeck();
}

// Another program saves the deck between the designer's typing and Ctrl+S:
// the editor asks "File Changed" by itself, kept at Return; the save asks
// again, and its Cancel leaves the other's bytes on disk with the Save
// button lit; a second Ctrl+S answered Overwrite writes the designer's
// text, still in the deck's own Latin-1 bytes.
TEST_F(encodingsWalk, ASaveOverAnotherProgramsSaveAsksFirst) {
  startEditionAndShowTextEditor();
  std::vector<cDeckOfAnotherTool> decks = decksOfOtherTools();
  const cDeckOfAnotherTool deck = *std::find_if(decks.begin(), decks.end(), [](const cDeckOfAnotherTool& d) {
    return std::string(d.codec) == "latin-1";
  });
  const std::filesystem::path path = folder / deck.name;
  std::ofstream(path, std::ios::binary) << deck.bytes;
  const std::string mine = expectedWithTypedLine(path, deck);
  const std::string theirs = deck.bytes + "R9 out 0 1meg\n";

  const std::vector<unsigned> nameBefore = user.area(nameBand);
  ASSERT_TRUE(openFile(path)) << "the editor's chooser took no typed name";
  ASSERT_TRUE(user.waitForChange(nameBand, nameBefore)) << "the editor never named the deck";
  user.pressAt(inText.x, inText.y);
  typeLineAtEnd();
  ASSERT_TRUE(programEventually([&] { return unsavedMarks() > 20; }, kChangeWait))
      << "the typed line never showed in the change bar";

  std::ofstream(path, std::ios::binary) << theirs;
  const Window changed = user.waitForWindow("File Changed");
  ASSERT_NE(changed, 0u) << "no question about the deck changed on disk";
  user.x().focusWindow(changed);
  ASSERT_TRUE(answerWithKey("File Changed", XK_Return)) << "Return did not take the question away";

  user.x().type(XK_s, {XK_Control_L});
  Window asked = user.waitForWindow("File Changed");
  ASSERT_NE(asked, 0u) << "the save over the other program's deck asked nothing";
  user.x().focusWindow(asked);
  ASSERT_TRUE(answerWithKey("File Changed", XK_Return)) << "Return did not take the question away";
  EXPECT_TRUE(programEventually([&] { return saveButtonLit() && unsavedMarks() > 20; }, kChangeWait))
      << "after Cancel the Save button is grey or the typed line is not marked unsaved";
  EXPECT_EQ(hex(fileBytes(path)), hex(theirs)) << "Cancel did not keep the other program's deck";

  user.x().type(XK_s, {XK_Control_L});
  asked = user.waitForWindow("File Changed");
  ASSERT_NE(asked, 0u) << "the second save over the other program's deck asked nothing";
  user.x().focusWindow(asked);
  // Its buttons take the keyboard's focus once it is drawn; from the
  // default Cancel, Overwrite is four buttons back.
  ASSERT_TRUE(user.waitUntilSettled(asked)) << "the question never stood still";
  for (int i = 0; i < 4; ++i) user.x().type(XK_Tab, {XK_Shift_L});
  ASSERT_TRUE(answerWithKey("File Changed", XK_Return)) << "Return did not take the question away";
  EXPECT_TRUE(programEventually([&] { return hex(fileBytes(path)) == hex(mine); }, kChangeWait))
      << "Overwrite did not write the designer's deck:\n" << hex(fileBytes(path)) << "\nnot\n" << hex(mine);
  EXPECT_TRUE(programEventually([&] { return !saveButtonLit() && savedMarks() > 20; }, kChangeWait))
      << "after Overwrite the Save button is lit or the typed line is not marked saved";
}

}  // namespace
}  // namespace ox3::test::encodingsWalkTest
