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

TEST_F(cOxScintillaChangeBarTest, TypingMarksTheLineOnceAndUndoReturnsToTheSavedMark) {
  EXPECT_EQ(marks(), std::vector<int>(9, 0));
  v->InsertTextStd(at(1, 2), "a");
  EXPECT_EQ(f.changeMark(1), 23);
  ASSERT_EQ(v->changeBarHistory.size(), 1u);
  EXPECT_EQ(v->changeBarHistory[0].entries, (std::vector<int>{1, 1}));
  // Coalesced into the same undo action, the next character records nothing.
  v->InsertTextStd(at(1, 3), "b");
  EXPECT_EQ(v->changeBarHistory.size(), 1u);
  EXPECT_EQ(v->changeBarHistoryCount, 1u);

  v->Undo();
  EXPECT_EQ(v->GetTextStd().substr(6, 6), "line1\n");
  EXPECT_EQ(v->changeBarHistoryCount, 0u);
  // Back at the save point: the line counts as changed and saved.
  EXPECT_FALSE(v->GetModify());
  EXPECT_EQ(f.changeMark(1), 24);

  v->Redo();
  EXPECT_EQ(v->changeBarHistoryCount, 1u);
  EXPECT_EQ(f.changeMark(1), 23);
  EXPECT_TRUE(v->GetModify());
}

TEST_F(cOxScintillaChangeBarTest, APasteOfThreeLinesIsOneRangeEntry) {
  v->GotoPos(at(2));
  v->ReplaceSelectionStd("new a\nnew b\nnew c\n");
  ASSERT_EQ(v->changeBarHistory.size(), 1u);
  EXPECT_EQ(v->changeBarHistory[0].entries, (std::vector<int>{3, 2, 4}));
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 23, 23, 23, 0, 0, 0, 0}));
  v->Undo();
  EXPECT_EQ(marks()[2], 24);
  EXPECT_EQ(marks()[3], 0);
  EXPECT_EQ(marks()[4], 0);
}

TEST_F(cOxScintillaChangeBarTest, SavedMarksTurnRedWhenEditedAndGreenAgainOnUndo) {
  v->InsertTextStd(at(1), "x");
  v->InsertTextStd(at(4), "y");
  ASSERT_TRUE(v->saveFile(""));
  EXPECT_EQ(marks(), (std::vector<int>{0, 24, 0, 0, 24, 0, 0, 0, 0}));
  const size_t before = v->changeBarHistory.size();
  v->InsertTextStd(at(4, 3), "z");
  EXPECT_EQ(f.changeMark(4), 23);
  ASSERT_EQ(v->changeBarHistory.size(), before + 1);
  EXPECT_EQ(v->changeBarHistory.back().entries, (std::vector<int>{2, 4}));
  v->Undo();
  EXPECT_EQ(f.changeMark(4), 24);
  EXPECT_EQ(f.changeMark(1), 24);
}

TEST_F(cOxScintillaChangeBarTest, AChangeAfterUndoEndsTheRedoAndGroupsRollBackTogether) {
  v->InsertTextStd(at(0), "a");
  v->InsertTextStd(at(3), "b");
  ASSERT_EQ(v->changeBarHistoryCount, 2u);
  v->Undo();
  EXPECT_EQ(v->changeBarHistoryCount, 1u);
  v->InsertTextStd(at(5), "c");
  EXPECT_EQ(v->changeBarHistory.size(), 2u);
  EXPECT_EQ(v->changeBarHistory[1].entries, (std::vector<int>{1, 5}));
  EXPECT_FALSE(v->CanRedo());
  v->Redo();
  EXPECT_EQ(v->changeBarHistoryCount, 2u);

  // One undo step of two actions: both records go and come back together.
  v->BeginUndoAction();
  v->InsertTextStd(at(6), "d");
  v->InsertTextStd(at(7), "e");
  v->EndUndoAction();
  ASSERT_EQ(v->changeBarHistoryCount, 4u);
  v->Undo();
  EXPECT_EQ(v->changeBarHistoryCount, 2u);
  v->Redo();
  EXPECT_EQ(v->changeBarHistoryCount, 4u);
  EXPECT_EQ(f.changeMark(6), 23);
  EXPECT_EQ(f.changeMark(7), 23);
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
  // Action 71 marks as saved; loading the file marks nothing.
  v->InsertTextStd(at(2), "z");
  cOxTextEditorAction saved(71);
  v->executeAction(saved);
  EXPECT_EQ(f.changeMark(2), 24);
}

TEST_F(cOxScintillaChangeBarTest, MarksMoveWithTheirLinesAsTheControlsOwnMarkersDo) {
  // Green marks on lines 2 and 5, and the same markers on a bare control
  // with the same text, whose own marker bookkeeping is the reference.
  v->InsertTextStd(at(2), "x");
  v->InsertTextStd(at(5), "x");
  ASSERT_TRUE(v->saveFile(""));
  ASSERT_EQ(marks(), (std::vector<int>{0, 0, 24, 0, 0, 24, 0, 0, 0}));
  GtkWidget* bare = scintilla_new();
  g_object_ref_sink(bare);
  auto send = [bare](unsigned int message, uptr_t w, sptr_t l) { return scintilla_send_message(SCINTILLA(bare), message, w, l); };
  const std::string text = v->GetTextStd();
  send(SCI_ADDTEXT, text.size(), reinterpret_cast<sptr_t>(text.c_str()));
  send(SCI_MARKERADD, 2, 24);
  send(SCI_MARKERADD, 5, 24);
  auto bareLineOf24 = [&](int from) { return static_cast<int>(send(SCI_MARKERNEXT, from, 1 << 24)); };

  // Lines typed at the start of line 5 push it down; in its middle, not.
  const std::string lines = "new\nnew\n";
  send(SCI_INSERTTEXT, at(5), reinterpret_cast<sptr_t>(lines.c_str()));
  v->InsertTextStd(at(5), lines);
  EXPECT_EQ(bareLineOf24(3), 7);
  EXPECT_EQ(marks(), (std::vector<int>{0, 0, 24, 0, 0, 23, 23, 24, 0}));
  send(SCI_INSERTTEXT, at(2, 2), reinterpret_cast<sptr_t>(lines.c_str()));
  v->InsertTextStd(at(2, 2), lines);
  EXPECT_EQ(bareLineOf24(0), 2);
  EXPECT_EQ(bareLineOf24(3), 9);
  EXPECT_EQ(marks(10), (std::vector<int>{0, 0, 23, 23, 0, 0, 0, 23, 23, 24}));
  // Removed lines hand their marks to the line they join: the green mark of
  // line 9 joins line 6, which the removal then turns red.
  send(SCI_DELETERANGE, at(6, 1), at(9, 1) - at(6, 1));
  v->DeleteRange(at(6, 1), at(9, 1) - at(6, 1));
  EXPECT_EQ(send(SCI_MARKERGET, 6, 0) & (1 << 24), 1 << 24);
  EXPECT_EQ(bareLineOf24(7), -1);
  EXPECT_EQ(v->changeBarMarks(6), 1 << 23);
  EXPECT_EQ(v->changeBarHistory.back().entries, (std::vector<int>{2, 6}));
  EXPECT_EQ(f.changeMark(7), 0);
  EXPECT_EQ(send(SCI_GETLENGTH, 0, 0), v->GetLength());
  gtk_widget_destroy(bare);
  g_object_unref(bare);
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
  // A line end typed at the end of line 1 marks that line only.
  f.type(XK_Return);
  ASSERT_EQ(v->GetTextStd(), "line0\nline1xy\n\n" + rest);
  EXPECT_EQ(pixel(1), kChangeBarRed);
  EXPECT_EQ(pixel(2), clean);
  // Ctrl+Z goes through the view: the history rolls back with the text,
  // and the text is back at its save point.
  typeHolding(XK_z, {XK_Control_L});
  EXPECT_EQ(v->GetTextStd(), "line0\nline1xy\n" + rest);
  EXPECT_EQ(pixel(1), kChangeBarGreen);
  EXPECT_EQ(v->changeBarHistoryCount, 1u);
  // Ctrl+Y redoes, and so does Ctrl+Shift+Z after another undo.
  typeHolding(XK_y, {XK_Control_L});
  EXPECT_EQ(v->GetTextStd(), "line0\nline1xy\n\n" + rest);
  EXPECT_EQ(pixel(1), kChangeBarRed);
  EXPECT_EQ(v->changeBarHistoryCount, 2u);
  typeHolding(XK_z, {XK_Control_L});
  typeHolding(XK_z, {XK_Control_L, XK_Shift_L});
  EXPECT_EQ(v->GetTextStd(), "line0\nline1xy\n\n" + rest);
  EXPECT_EQ(pixel(1), kChangeBarRed);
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
  ASSERT_EQ(v->changeBarHistory.size(), 1u);
  EXPECT_EQ(v->changeBarHistory[0].entries, (std::vector<int>{3, 2, 20001}));

  // Scrolled to the end of the paste, and on with the caret.
  v->SetFirstVisibleLine(20001 - static_cast<int>(v->LinesOnScreen()) / 2);
  checkScreen("scrolled to the end of the paste");
  v->GotoLine(12000);
  checkScreen("at the caret");

  // Undone, the view is back at its save point: only line 2 was changed.
  v->Undo();
  v->GotoLine(0);
  EXPECT_FALSE(v->GetModify());
  gtkPumpFor(100);
  EXPECT_EQ(f.shownChangeMark(2), 24);
  EXPECT_EQ(pixel(2), kChangeBarGreen);
  EXPECT_EQ(f.shownChangeMark(3), 0);
  EXPECT_EQ(f.changeMark(15000), 0);
}

}  // namespace
}  // namespace ox3::test
