#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/view/cOxScintilla.h"
#include "tests/editor/scintillaViewTestSupport.h"

namespace ox3::test {
namespace {

constexpr unsigned kChangeBarRed = 0x0000FF;
constexpr unsigned kChangeBarGreen = 0x008000;

// A file of eight numbered lines, loaded: clean, unmodified, at the save
// point, nothing to undo.
class cOxScintillaChangeBarTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(f.open(false));
    v = f.view;
    path = (dir / "lines.txt").string();
    editorWriteBytes(path, "line0\nline1\nline2\nline3\nline4\nline5\nline6\nline7\n");
    ASSERT_TRUE(v->openFile(path, false, -1));
  }
  int at(int line, int column = 0) { return static_cast<int>(v->PositionFromLine(line)) + column; }
  std::vector<int> marks(int count = 9) {
    std::vector<int> m;
    for (int line = 0; line < count; ++line) m.push_back(f.changeMark(line));
    return m;
  }
  oxTestTempDirectory dir{"oxchangebar"};
  cScintillaViewFixture f;
  cOxScintilla* v = nullptr;
  std::string path;
};

TEST_F(cOxScintillaChangeBarTest, TypingMarksTheLineAndUndoingBackToTheOpenedTextLeavesNoMark) {
  EXPECT_EQ(marks(), std::vector<int>(9, 0));
  v->InsertTextStd(at(1, 2), "a");
  v->InsertTextStd(at(1, 3), "b");
  EXPECT_EQ(marks(), (std::vector<int>{0, 23, 0, 0, 0, 0, 0, 0, 0}));
  while (v->CanUndo()) v->Undo();
  ASSERT_EQ(v->GetTextStd().substr(6, 6), "line1\n");
  // Back to the text as opened: nothing was saved, so nothing shows saved.
  EXPECT_FALSE(v->GetModify());
  EXPECT_EQ(marks(), std::vector<int>(9, 0));
  v->Redo();
  EXPECT_EQ(f.changeMark(1), 23);
  EXPECT_TRUE(v->GetModify());
}

// Two lines changed and saved, changed again one after the other, then
// undone step by step: each line's mark follows its own text.
TEST_F(cOxScintillaChangeBarTest, AMarkFollowsItsLinesTextThroughUndoAndRedo) {
  v->InsertTextStd(at(1), "x");
  v->InsertTextStd(at(4), "y");
  ASSERT_TRUE(v->saveFile(""));
  EXPECT_EQ(marks(), (std::vector<int>{0, 24, 0, 0, 24, 0, 0, 0, 0}));
  v->InsertTextStd(at(1, 3), "z");
  v->InsertTextStd(at(4, 3), "z");
  EXPECT_EQ(marks(), (std::vector<int>{0, 23, 0, 0, 23, 0, 0, 0, 0}));
  struct cStep {
    const char* what;
    bool undo;
    std::vector<int> marks;
  };
  const std::vector<cStep> steps = {
      {"line 4 back to its saved text", true, {0, 23, 0, 0, 24, 0, 0, 0, 0}},
      {"both back at the save", true, {0, 24, 0, 0, 24, 0, 0, 0, 0}},
      {"line 4 back to the opened text, not the saved one", true, {0, 24, 0, 0, 23, 0, 0, 0, 0}},
      {"both back to the opened text", true, {0, 23, 0, 0, 23, 0, 0, 0, 0}},
      {"line 1 saved again", false, {0, 24, 0, 0, 23, 0, 0, 0, 0}},
      {"at the save", false, {0, 24, 0, 0, 24, 0, 0, 0, 0}},
      {"line 1 changed after the save", false, {0, 23, 0, 0, 24, 0, 0, 0, 0}},
  };
  for (const cStep& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.undo)
      v->Undo();
    else
      v->Redo();
    EXPECT_EQ(marks(), step.marks);
  }
  // Typed back by hand, a line is as saved too.
  v->DeleteRange(at(1, 3), 1);
  EXPECT_EQ(f.changeMark(1), 24);
}

TEST_F(cOxScintillaChangeBarTest, InsertedAndRemovedLinesComeBackWithTheirMarks) {
  v->InsertTextStd(at(3), "x");
  ASSERT_TRUE(v->saveFile(""));
  // New lines are changes; the line they were pasted before is not.
  v->GotoPos(at(2));
  v->ReplaceSelectionStd("new a\nnew b\nnew c\n");
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 23, 23, 23, 0, 24, 0, 0}));
  v->Undo();
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0, 24, 0, 0, 0, 0, 0}));
  v->Redo();
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 23, 23, 23, 0, 24, 0, 0}));
  v->Undo();
  // Whole lines removed leave the lines after them as they were, a cut
  // through two lines marks the line that remains; undone, every line is
  // back with its mark.
  v->DeleteRange(at(2), at(4) - at(2));
  EXPECT_EQ(marks(6), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  v->Undo();
  v->DeleteRange(at(2, 2), at(4, 2) - at(2, 2));
  EXPECT_EQ(marks(6), (std::vector<int>{0, 0, 23, 0, 0, 0}));
  v->Undo();
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 0, 24, 0, 0, 0, 0, 0}));
  EXPECT_EQ(v->GetTextStd(), "line0\nline1\nline2\nxline3\nline4\nline5\nline6\nline7\n");
}

TEST_F(cOxScintillaChangeBarTest, AChangeAfterUndoEndsTheRedoAndGroupsRollBackTogether) {
  v->InsertTextStd(at(0), "a");
  v->InsertTextStd(at(3), "b");
  v->Undo();
  EXPECT_EQ(marks(), (std::vector<int>{23, 0, 0, 0, 0, 0, 0, 0, 0}));
  v->InsertTextStd(at(5), "c");
  EXPECT_FALSE(v->CanRedo());
  // One undo step of two actions: both lines go back together.
  v->BeginUndoAction();
  v->InsertTextStd(at(6), "d\nd\n");
  v->InsertTextStd(at(7), "e");
  v->EndUndoAction();
  EXPECT_EQ(marks(11), (std::vector<int>{23, 0, 0, 0, 0, 23, 23, 23, 0, 0, 0}));
  v->Undo();
  EXPECT_EQ(marks(), (std::vector<int>{23, 0, 0, 0, 0, 23, 0, 0, 0}));
  v->Redo();
  EXPECT_EQ(marks(11), (std::vector<int>{23, 0, 0, 0, 0, 23, 23, 23, 0, 0, 0}));
}

TEST_F(cOxScintillaChangeBarTest, ForgettingKeepsTheGreenMarksAndEmptiesUndo) {
  v->InsertTextStd(at(1), "x");
  v->changeBarMarkAsSaved();
  v->InsertTextStd(at(3), "y");
  cOxTextEditorAction forget(70);
  EXPECT_TRUE(v->executeAction(forget));
  EXPECT_EQ(marks(), (std::vector<int>{0, 24, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(v->changeBarHistory.empty());
  EXPECT_FALSE(v->CanUndo());
  // Action 71 marks as saved.
  v->InsertTextStd(at(2), "z");
  cOxTextEditorAction saved(71);
  v->executeAction(saved);
  EXPECT_EQ(f.changeMark(2), 24);
}

TEST_F(cOxScintillaChangeBarTest, MarksMoveWithTheirLines) {
  v->InsertTextStd(at(2), "x");
  v->InsertTextStd(at(5), "x");
  ASSERT_TRUE(v->saveFile(""));
  ASSERT_EQ(marks(), (std::vector<int>{0, 0, 24, 0, 0, 24, 0, 0, 0}));
  // Lines typed at the start of line 5 push it down; in its middle, not.
  const std::string lines = "new\nnew\n";
  v->InsertTextStd(at(5), lines);
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 24, 0, 0, 23, 23, 24, 0}));
  v->InsertTextStd(at(2, 2), lines);
  EXPECT_EQ(marks(11), (std::vector<int>{0, 0, 23, 23, 23, 0, 0, 23, 23, 24, 0}));
  // A removal from the middle of line 6 to the middle of line 9 leaves one
  // line, changed.
  v->DeleteRange(at(6, 1), at(9, 1) - at(6, 1));
  EXPECT_EQ(marks(9), (std::vector<int>{0, 0, 23, 23, 23, 0, 23, 0, 0}));
}

// --- on screen ---

class cOxScintillaChangeBarWallClockTest : public cOxScintillaChangeBarTest {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(f.x.valid());
    ASSERT_TRUE(f.open(true, "Change bar"));
    v = f.view;
    path = (dir / "screen.txt").string();
    // Long enough for its line ends to be recognised: Return types LF.
    editorWriteBytes(path, "line0\nline1\nline2\nline3\nline4 of the text on the screen\n");
    ASSERT_TRUE(v->openFile(path, false, -1));
    gtkPumpFor(50);
  }
  unsigned pixel(int line) {
    gtkPumpFor(60);
    return f.changeBarPixel(line);
  }
  // The editor reads the modifiers while GTK handles the key: they stay
  // down until it has.
  void typeHolding(KeySym key, const std::vector<KeySym>& modifiers) {
    for (KeySym m : modifiers) f.x.key(m, true);
    f.type(key);
    for (KeySym m : modifiers) f.x.key(m, false);
    gtkPumpFor(20);
  }
};

TEST_F(cOxScintillaChangeBarWallClockTest, TheBarShowsRedForTypingGreenWhenSavedAndFollowsCtrlZ) {
  const unsigned clean = pixel(1);
  EXPECT_NE(clean, kChangeBarRed);
  v->GotoPos(at(1, 5));
  f.type(XK_x);
  f.type(XK_y);
  ASSERT_EQ(v->GetTextStd(), "line0\nline1xy\nline2\nline3\nline4 of the text on the screen\n");
  EXPECT_EQ(pixel(1), kChangeBarRed);
  EXPECT_EQ(pixel(2), clean);

  cOxTextEditorAction save(1);
  ASSERT_TRUE(v->executeAction(save));
  EXPECT_TRUE(save.handled);
  EXPECT_EQ(pixel(1), kChangeBarGreen);

  const std::string rest = "line2\nline3\nline4 of the text on the screen\n";
  // A line end typed at the end of line 1 makes a new line, the change.
  f.type(XK_Return);
  ASSERT_EQ(v->GetTextStd(), "line0\nline1xy\n\n" + rest);
  EXPECT_EQ(pixel(1), kChangeBarGreen);
  EXPECT_EQ(pixel(2), kChangeBarRed);
  EXPECT_EQ(pixel(3), clean);
  // Ctrl+Z goes through the view, and the text is back at its save point.
  typeHolding(XK_z, {XK_Control_L});
  EXPECT_EQ(v->GetTextStd(), "line0\nline1xy\n" + rest);
  EXPECT_EQ(pixel(1), kChangeBarGreen);
  EXPECT_EQ(pixel(2), clean);
  // Ctrl+Y redoes, and so does Ctrl+Shift+Z after another undo.
  typeHolding(XK_y, {XK_Control_L});
  EXPECT_EQ(v->GetTextStd(), "line0\nline1xy\n\n" + rest);
  EXPECT_EQ(pixel(2), kChangeBarRed);
  typeHolding(XK_z, {XK_Control_L});
  typeHolding(XK_z, {XK_Control_L, XK_Shift_L});
  EXPECT_EQ(v->GetTextStd(), "line0\nline1xy\n\n" + rest);
  EXPECT_EQ(pixel(2), kChangeBarRed);
  // Ctrl+Shift+Y and Alt+Ctrl+Z do nothing.
  typeHolding(XK_y, {XK_Control_L, XK_Shift_L});
  typeHolding(XK_z, {XK_Control_L, XK_Alt_L});
  EXPECT_EQ(v->GetTextStd(), "line0\nline1xy\n\n" + rest);
}

TEST_F(cOxScintillaChangeBarWallClockTest, APasteOfManyLinesShowsItsMarksWhereverTheViewIsScrolled) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "pasted " + std::to_string(i) + "\n";
  v->GotoPos(at(2));
  v->ReplaceSelectionStd(text);
  // Lines 2 to 20001 are new; "line2" moved to 20002 and is clean.
  auto expected = [](long long line) { return line >= 2 && line <= 20001 ? 23 : 0; };
  auto checkScreen = [&](const char* where) {
    SCOPED_TRACE(where);
    gtkPumpFor(100);
    const long long top = v->GetFirstVisibleLine();
    const long long shown = v->LinesOnScreen();
    ASSERT_GT(shown, 2);
    for (long long line = top; line < top + shown; ++line) {
      EXPECT_EQ(f.changeMark(static_cast<int>(line)), expected(line)) << line;
      EXPECT_EQ(f.shownChangeMark(static_cast<int>(line)), expected(line)) << line;
      EXPECT_EQ(pixel(static_cast<int>(line)) == kChangeBarRed, expected(line) == 23) << line;
    }
  };
  checkScreen("after the paste");
  // The control got no markers for lines it never drew.
  EXPECT_EQ(f.changeMark(15000), 23);
  EXPECT_EQ(f.shownChangeMark(15000), 0);

  // Scrolled to the end of the paste, and on with the caret.
  v->SetFirstVisibleLine(20001 - static_cast<int>(v->LinesOnScreen()) / 2);
  checkScreen("scrolled to the end of the paste");
  v->GotoLine(12000);
  checkScreen("at the caret");

  // Undone, the view is back at the text as opened: no mark at all.
  v->Undo();
  v->GotoLine(0);
  EXPECT_FALSE(v->GetModify());
  gtkPumpFor(100);
  EXPECT_EQ(f.shownChangeMark(2), 0);
  EXPECT_NE(pixel(2), kChangeBarGreen);
  EXPECT_NE(pixel(2), kChangeBarRed);
  EXPECT_EQ(f.shownChangeMark(3), 0);
  EXPECT_EQ(f.changeMark(15000), 0);
}

}  // namespace
}  // namespace ox3::test
