// A circuit designer editing a deck in the viewer's text editor while other
// programs change and remove it on disk: whatever the questions ask, the
// text typed is never lost, and what is saved is whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test::deckEditingWalkTest {
namespace {

const std::string kMainTitle = "Marnel - Tuvo";

// The main tool bar's buttons in the "Complete" style, left to right.
enum mainButton : size_t { kExit, kWaveformViewer = 5, kMainButtons = 8 };

// A deck with what a designer's decks hold: a title, comments, a
// subcircuit, its instance and a control block.
const std::string kDeck =
    "* two-stage amplifier\n"
    "* bias network for the input pair\n"
    ".param vdd=3.3\n"
    ".subckt opamp inp inn out vdd vss\n"
    "M1 n1 inp tail vss nmos W=2u L=0.18u\n"
    "M2 n2 inn tail vss nmos W=2u L=0.18u\n"
    "Itail tail vss 20u\n"
    ".ends opamp\n"
    "Xamp in fb out vdd 0 opamp\n"
    "Vdd vdd 0 {vdd}\n"
    ".control\n"
    "tran 1u 5m\n"
    ".endc\n"
    ".end\n";

class deckEditingWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    std::ofstream(deck(), std::ios::binary) << kDeck;
    program = std::make_unique<cWalkProgram>(std::vector<std::string>{}, folder.path());
    main = user.waitForWindow(kMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
    ASSERT_TRUE(user.findMainToolBar(main, kMainButtons, frame, buttons))
        << buttons.size() << " icons in the main tool bar";
    // Started up once the connection badge is green: the viewer's page
    // is then built and takes the button.
    ASSERT_TRUE(programEventually(
        [&] { return user.colouredPixels({frame.x + 5, frame.y + 80, 200, 35}, 0x00FF00) > 100; }, kWindowWait))
        << "the demo module never showed as connected";
  }
  void TearDown() override {
    if (!program) return;
    if (!ended) {
      EXPECT_EQ(program->terminate(), 0);
      EXPECT_TRUE(user.waitUntilGone(kMainTitle));
    }
    program.reset();
  }
  std::filesystem::path deck() const { return folder / "amp.cir"; }
  // The file's name above the text, and the change bar left of it, red
  // beside lines typed since the file was read.
  cScreenRect fileNameBand() const { return {editorOpen.x - 15, editorOpen.y + 25, 450, 22}; }
  cScreenRect changeBar() const {
    const int top = editorOpen.y + 50;
    return {editorOpen.x + 20, top, 20, std::min(200, frame.y + frame.height - top - 5)};
  }
  // Red in the change bar: lines typed since the last save.
  size_t unsavedPixels() {
    constexpr unsigned kUnsavedRed = 0x0000FF;
    return user.colouredPixels(changeBar(), kUnsavedRed);
  }
  bool typedLinesShown() {
    return programEventually([&] { return unsavedPixels() > 20; }, kChangeWait);
  }
  // No red once a save is drawn: red seen after the next keys is theirs.
  bool savedLinesShown() {
    return programEventually([&] { return unsavedPixels() <= 20; }, kChangeWait);
  }
  void restPointerInWindow() { user.x().moveTo(frame.x + frame.width - 30, frame.y + 100); }

  // The viewer's page, then its "Text Editor" pencil (its tool bar's
  // orange icon), then the editor's Open File button: the first icon of
  // the editor's own tool bar, right of the browser.
  void openEditor() {
    std::string why;
    const std::vector<cScreenRect> tools = user.openViewerTextEditor(frame, buttons[kWaveformViewer], why);
    ASSERT_FALSE(tools.empty()) << why;
    editorOpen = tools.front();
    // Inside the text, below the tool bar and the file's name.
    inText = {editorOpen.x + 300, editorOpen.y + 110, 1, 1};
  }
  bool openDeck() {
    restPointerInWindow();
    user.pressAt(editorOpen.centreX(), editorOpen.centreY() + 2);
    return user.answerChooser("Open File", deck().string());
  }
  // A press in the text, as a user returning to the editor does; the
  // editor looks at the disk then and asks. The press gives the main
  // window the keyboard's focus first, as a window manager's click to
  // focus does: without one, nothing gives it back once a question of the
  // program has had it, and the editor only looks while it has the focus.
  bool pressInTextAndMeet(const std::string& question) {
    user.x().focusWindow(main);
    user.pressAt(inText.x, inText.y);
    const Window asked = user.waitForWindow(question);
    if (asked == 0) return false;
    user.x().focusWindow(asked);
    // Its buttons take the keyboard's focus once it is drawn: a Tab typed
    // before would start from no button at all.
    return user.waitUntilSettled(asked);
  }
  // The focus goes back to the main window as a window manager gives it
  // back: without one it falls to the screen's root, where GTK may no
  // longer count the editor as focused and so never looks at the disk.
  bool answerWithKey(const std::string& question, KeySym key) {
    user.x().type(key);
    if (!user.waitUntilGone(question)) return false;
    user.x().focusWindow(main);
    return true;
  }
  // Where the keyboard's focus is, for a failure's words.
  std::string focusText() {
    Window focused = 0;
    int revert = 0;
    XGetInputFocus(user.x().display(), &focused, &revert);
    if (focused == main) return "the focus on the main window";
    if (focused == PointerRoot || focused == None || focused == DefaultRootWindow(user.x().display()))
      return "the focus on no window of the program";
    return "the focus on window " + std::to_string(focused) + " \"" + user.x().windowTitle(focused) + "\"";
  }
  void typeAtEnd(const std::string& text) {
    user.x().type(XK_End, {XK_Control_L});
    user.typeText(text);
  }

  cWalkUser user;
  oxTestTempDirectory folder{"oxwalkdeck"};
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;
  cScreenRect frame;
  std::vector<cScreenRect> buttons;
  cScreenRect editorOpen, inText;
  bool ended = false;
};

// Another program appends to the deck and later removes it while the
// designer's line is not saved: keeping the editor's text at either
// question and saving (over the other's deck only once the save's own
// question is answered Overwrite) writes the deck whole with the
// designer's line, and once saved, Exit has nothing to ask and the
// program ends.
TEST_F(deckEditingWalk, EditsSurviveADeckChangedAndRemovedOnDisk) {
  openEditor();
  const std::vector<unsigned> nameBefore = user.area(fileNameBand());
  ASSERT_TRUE(openDeck()) << "the editor's chooser took no typed name";
  // The other program writes only after the editor has read the deck and
  // taken the line: a slow machine may still be reading when the chooser
  // has gone, and would read the other's line as its own.
  ASSERT_TRUE(user.waitForChange(fileNameBand(), nameBefore)) << "the editor never named the deck";
  user.pressAt(inText.x, inText.y);
  typeAtEnd("* mine\n");
  ASSERT_TRUE(typedLinesShown()) << "the typed line never showed in the change bar";

  std::ofstream(deck(), std::ios::app) << "* theirs\n";
  ASSERT_TRUE(pressInTextAndMeet("File Changed")) << "no question about the deck changed on disk; "
                                                  << user.describePointer() << "; " << focusText();
  // Over edits not saved, Return takes the default: keep them.
  ASSERT_TRUE(answerWithKey("File Changed", XK_Return)) << "Return did not take the question away";
  user.x().type(XK_s, {XK_Control_L});
  // The deck is still the other program's: the save asks first. From the
  // default Cancel, Overwrite is four buttons back.
  const Window overwrite = user.waitForWindow("File Changed");
  ASSERT_NE(overwrite, 0u) << "the save over the other program's deck asked nothing";
  user.x().focusWindow(overwrite);
  ASSERT_TRUE(user.waitUntilSettled(overwrite)) << "the question never stood still";
  for (int i = 0; i < 4; ++i) user.x().type(XK_Tab, {XK_Shift_L});
  ASSERT_TRUE(answerWithKey("File Changed", XK_Return)) << "Return did not take the question away";
  EXPECT_TRUE(programEventually([&] { return fileText(deck()) == kDeck + "* mine\n"; }, kChangeWait))
      << "the saved deck is not the editor's text:\n"
      << fileText(deck());

  // Removed only once the editor has taken the keys: a question that came
  // first would take them as its answer (a space on its first button, Save
  // As, and the rest as the new file's name). The red of the line typed
  // before the save tells nothing of the new keys, so the save is drawn
  // first.
  ASSERT_TRUE(savedLinesShown()) << "the saved lines still show as not saved in the change bar";
  typeAtEnd("* again\n");
  ASSERT_TRUE(typedLinesShown()) << "the typed line never showed in the change bar";
  std::filesystem::remove(deck());
  ASSERT_TRUE(pressInTextAndMeet("File No Longer Exists")) << "no question about the removed deck; "
                                                           << user.describePointer() << "; " << focusText();
  // From the first button, Save As, to Cancel, which keeps the text.
  user.x().type(XK_Tab);
  ASSERT_TRUE(answerWithKey("File No Longer Exists", XK_KP_Enter)) << "Enter did not take the question away";
  user.x().type(XK_s, {XK_Control_L});
  EXPECT_TRUE(programEventually([&] { return fileText(deck()) == kDeck + "* mine\n* again\n"; }, kChangeWait))
      << "the removed deck was not written back whole:\n"
      << fileText(deck());

  restPointerInWindow();
  user.pressAt(buttons[kExit].centreX(), buttons[kExit].centreY());
  EXPECT_EQ(program->process().waitForExit(kWindowWait), 0) << "Exit did not end the program after the save";
  ended = true;
}

}  // namespace
}  // namespace ox3::test::deckEditingWalkTest
