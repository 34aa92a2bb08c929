#include <gtest/gtest.h>

#include <functional>

#include "editor/view/cOxScintilla.h"
#include "tests/editor/scintillaViewTestSupport.h"

namespace ox3::test {
namespace {

class cOxScintillaSearchTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(f.open(false));
    v = f.view;
  }
  void search(const std::string& text) { f.settings.findReplace.currentSearchString = text; }
  // The match starts found by repeated action 11 (or 12).
  std::vector<long long> run(unsigned action, int times) {
    std::vector<long long> found;
    for (int i = 0; i < times; ++i) {
      cOxTextEditorAction a(action);
      v->executeAction(a);
      found.push_back(a.handled ? v->GetSelectionStart() : -1);
    }
    return found;
  }
  oxTestTempDirectory dir{"oxviewsearch"};
  cScintillaViewFixture f;
  cOxScintilla* v = nullptr;
};

TEST_F(cOxScintillaSearchTest, FindingCyclesForeverOrMakesOnePassOverAllOpenFiles) {
  v->SetText("ab ab ab ab");
  search("ab");
  v->GotoPos(4);
  v->resetSearchStartPosition();
  EXPECT_EQ(run(11, 5), (std::vector<long long>{6, 9, 0, 3, 6}));
  EXPECT_EQ(v->GetSelectionEnd(), 8);

  // One pass: after the caret, wrapped, then before the start, then no more.
  f.settings.findReplace.flagAllOpenFiles = true;
  v->GotoPos(4);
  v->resetSearchStartPosition();
  EXPECT_EQ(run(11, 5), (std::vector<long long>{6, 9, 0, 3, -1}));
  // Nothing found: the viewport is as it was.
  EXPECT_EQ(v->GetSelectionStart(), 3);
  EXPECT_EQ(v->GetSelectionEnd(), 5);

  // Backwards a match ends before the caret.
  v->GotoPos(5);
  v->resetSearchStartPosition();
  EXPECT_EQ(run(12, 5), (std::vector<long long>{3, 0, 9, 6, -1}));
  f.settings.findReplace.flagAllOpenFiles = false;
  v->GotoPos(5);
  EXPECT_EQ(run(12, 5), (std::vector<long long>{3, 0, 9, 6, 3}));
}

TEST_F(cOxScintillaSearchTest, IncrementalSearchStartsAtTheRememberedPosition) {
  v->SetText("ab ab ab ab");
  search("ab");
  v->GotoPos(10);
  // Page 1, position 4: the match after 4, not after the page index.
  f.settings.findReplace.defineSearchStartPosition(1, 4);
  cOxTextEditorAction a(13);
  v->executeAction(a);
  EXPECT_TRUE(a.handled);
  EXPECT_EQ(v->GetSelectionStart(), 6);
  EXPECT_EQ(v->searchStartPosition, 4);
}

TEST_F(cOxScintillaSearchTest, OptionsAreScintillaSearchFlags) {
  v->SetText("Word sword word");
  search("word");
  v->GotoPos(0);
  EXPECT_EQ(run(11, 1), std::vector<long long>{0});
  f.settings.findReplace.flagCaseSensitive = true;
  v->GotoPos(0);
  EXPECT_EQ(run(11, 1), std::vector<long long>{6});
  f.settings.findReplace.flagWholeWords = true;
  v->GotoPos(0);
  EXPECT_EQ(run(11, 1), std::vector<long long>{11});
  // The view's own settings win over the shared ones.
  oxScintillaConfiguration::cFindReplaceConfiguration own;
  own.currentSearchString = "sword";
  v->individualFindReplaceConfiguration = &own;
  v->GotoPos(0);
  EXPECT_EQ(run(11, 1), std::vector<long long>{5});
}

TEST_F(cOxScintillaSearchTest, ReplaceAllIsOneUndoStepAndMovesTheCaretWithTheText) {
  v->SetText("a b a");
  v->EmptyUndoBuffer(false);
  search("a");
  f.settings.findReplace.currentReplaceString = "xy";
  v->GotoPos(5);
  cOxTextEditorAction all(16);
  v->executeAction(all);
  EXPECT_EQ(v->GetTextStd(), "xy b xy");
  EXPECT_EQ(v->GetCurrentPos(), 7);
  v->Undo();
  EXPECT_EQ(v->GetTextStd(), "a b a");
  EXPECT_FALSE(v->CanUndo());

  // In the selection only.
  v->SetText("a a a a");
  v->msg(SCI_SETSEL, 2, 5);
  cOxTextEditorAction selection(18);
  v->executeAction(selection);
  EXPECT_EQ(v->GetTextStd(), "a xy xy a");

  // An empty search text changes nothing and adds no undo step.
  v->EmptyUndoBuffer(false);
  search("");
  v->executeAction(all);
  EXPECT_EQ(v->GetTextStd(), "a xy xy a");
  EXPECT_FALSE(v->CanUndo());
}

// Replace All says how many it replaced and marks the lines it changed,
// and only those, whether its texts hold line ends or not; undone, no
// line is marked.
TEST_F(cOxScintillaSearchTest, ReplaceAllSaysHowManyAndMarksOnlyTheLinesItChanged) {
  const std::string path = (dir / "deck.sp").string();
  editorWriteBytes(path, "M1 d g s b nmos\nR1 a b 1k\nM2 d g s b nmos\nM3 d g s b pmos\nM4 nmos nmos\n");
  ASSERT_TRUE(v->openFile(path, false, -1));
  auto marks = [&] {
    std::vector<int> m;
    for (int line = 0; line < 6; ++line) m.push_back(f.changeMark(line));
    return m;
  };
  struct cRow {
    const char* search;
    const char* replacement;
    const char* text;
    std::vector<int> marks;
    const char* said;
  };
  const std::vector<cRow> rows = {
      {"nmos", "nmos_hv", "M1 d g s b nmos_hv\nR1 a b 1k\nM2 d g s b nmos_hv\nM3 d g s b pmos\nM4 nmos_hv nmos_hv\n",
       {23, 0, 23, 0, 23, 0}, "4"},
      {"1k\nM2", "2k\nM5", "M1 d g s b nmos\nR1 a b 2k\nM5 d g s b nmos\nM3 d g s b pmos\nM4 nmos nmos\n",
       {0, 23, 23, 0, 0, 0}, "1"},
      {"nmos\nR1 a b 1k\n", "", "M1 d g s b M2 d g s b nmos\nM3 d g s b pmos\nM4 nmos nmos\n", {23, 0, 0, 0, 0, 0},
       "1"},
  };
  for (const cRow& row : rows) {
    SCOPED_TRACE(row.search);
    search(row.search);
    f.settings.findReplace.currentReplaceString = row.replacement;
    f.owner.clear();
    cOxTextEditorAction all(16);
    v->executeAction(all);
    EXPECT_EQ(v->GetTextStd(), row.text);
    EXPECT_EQ(marks(), row.marks);
    ASSERT_EQ(f.owner.count(73), 1);
    EXPECT_EQ(f.owner.of(73)[0].stringArguments,
              (std::vector<std::string>{row.said == std::string("1") ? "Replaced %% match." : "Replaced %% matches.",
                                        row.said}));
    // One undo step takes it all back, and redo brings it again.
    v->Undo();
    EXPECT_FALSE(v->GetModify());
    EXPECT_FALSE(v->CanUndo());
    EXPECT_EQ(marks(), std::vector<int>(6, 0));
    v->Redo();
    EXPECT_EQ(v->GetTextStd(), row.text);
    EXPECT_EQ(marks(), row.marks);
    v->Undo();
    EXPECT_EQ(v->GetTextStd().substr(0, 16), "M1 d g s b nmos\n");
  }
  // Case aside, each match comes back with its own letters.
  editorWriteBytes(path, "NMOS nmos Nmos\n");
  ASSERT_TRUE(v->openFileForced(path, false, -1));
  search("nmos");
  f.settings.findReplace.currentReplaceString = "pmos";
  f.settings.findReplace.flagCaseSensitive = false;
  cOxTextEditorAction all(16);
  v->executeAction(all);
  EXPECT_EQ(v->GetTextStd(), "pmos pmos pmos\n");
  // Typed after it, undone and redone across it, every step lands.
  v->InsertTextStd(5, "x");
  v->Undo();
  v->Undo();
  EXPECT_EQ(v->GetTextStd(), "NMOS nmos Nmos\n");
  EXPECT_FALSE(v->GetModify());
  v->Redo();
  v->Redo();
  EXPECT_EQ(v->GetTextStd(), "pmos xpmos pmos\n");
  EXPECT_EQ(marks()[0], 23);
  v->Undo();
  v->Undo();
  EXPECT_EQ(v->GetTextStd(), "NMOS nmos Nmos\n");
}

// Undone and redone, Replace All leaves the caret, the selection and the
// scroll with the text around them.
TEST_F(cOxScintillaSearchTest, ReplaceAllKeepsTheCaretTheSelectionAndTheScroll) {
  std::string deck;
  for (int i = 0; i < 200; ++i) deck += "M" + std::to_string(i) + " d g s b nmos\n";
  v->SetText(deck);
  v->EmptyUndoBuffer(false);
  search("nmos");
  f.settings.findReplace.currentReplaceString = "nmos_lvt";
  // From the match of line 150 into line 151.
  const long long line150 = v->PositionFromLine(150);
  v->msg(SCI_SETSEL, static_cast<unsigned long long>(line150 + 13), line150 + 17 + 5);
  v->SetFirstVisibleLine(140);
  cOxTextEditorAction all(16);
  v->executeAction(all);
  const long long grown = 150 * 4;
  EXPECT_EQ(v->GetAnchor(), line150 + grown + 13);
  EXPECT_EQ(v->GetCurrentPos(), line150 + grown + 21 + 5);
  EXPECT_EQ(v->GetFirstVisibleLine(), 140);
  v->Undo();
  EXPECT_EQ(v->GetTextStd(), deck);
  EXPECT_EQ(v->GetAnchor(), line150 + 13);
  EXPECT_EQ(v->GetCurrentPos(), line150 + 17 + 5);
  EXPECT_EQ(v->GetFirstVisibleLine(), 140);
  v->Redo();
  EXPECT_EQ(v->GetCurrentPos(), line150 + grown + 21 + 5);
  EXPECT_EQ(v->GetFirstVisibleLine(), 140);
}

TEST_F(cOxScintillaSearchTest, ReplaceCurrentOnlyAtAMatchAndNothingInAReadOnlyView) {
  v->SetText("one two one");
  search("one");
  f.settings.findReplace.currentReplaceString = "1";
  v->msg(SCI_SETSEL, 4, 7);
  cOxTextEditorAction current(14);
  v->executeAction(current);
  EXPECT_FALSE(current.handled);
  EXPECT_EQ(v->GetSelectionStart(), 4);
  EXPECT_EQ(v->GetSelectionEnd(), 7);
  v->msg(SCI_SETSEL, 8, 11);
  v->executeAction(current);
  EXPECT_TRUE(current.handled);
  EXPECT_EQ(v->GetTextStd(), "one two 1");
  EXPECT_EQ(v->GetSelectionStart(), 8);
  EXPECT_EQ(v->GetSelectionEnd(), 9);

  cOxTextEditorAction readOnly(46);
  v->executeAction(readOnly);
  f.owner.clear();
  for (unsigned action : {14u, 16u, 17u, 18u}) {
    cOxTextEditorAction a(action);
    v->msg(SCI_SETSEL, 0, 3);
    v->executeAction(a);
  }
  EXPECT_EQ(v->GetTextStd(), "one two 1");
  ASSERT_EQ(f.owner.count(73), 4);
  for (const cOxTextEditorAction& status : f.owner.of(73)) {
    EXPECT_EQ(status.stringArguments, (std::vector<std::string>{"The file can't be edited (read-only).", ""}));
    EXPECT_EQ(status.intArguments, std::vector<int64_t>{2});
  }
}

// --- on screen ---

class cOxScintillaSearchWallClockTest : public cOxScintillaSearchTest {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(f.x.valid());
    ASSERT_TRUE(f.open(true, "Search view"));
    v = f.view;
  }
};

TEST_F(cOxScintillaSearchWallClockTest, AMatchUnderTheFindBarIsScrolledLeftOfIt) {
  std::string line(200, '.');
  line.replace(120, 6, "target");
  v->SetText(line + "\nshort\n");
  search("target");
  int wx = 0, wy = 0;
  v->getWidgetScreenPosition(wx, wy);
  // The bar covers the right half of the view's first lines.
  f.settings.findReplace.setFindDialogPosition(wx + 250, wy - 10, 400, 60);
  v->GotoPos(0);
  cOxTextEditorAction next(11);
  v->executeAction(next);
  ASSERT_TRUE(next.handled);
  gtkPumpFor(50);
  EXPECT_EQ(v->GetSelectionStart(), 120);
  const int x = static_cast<int>(v->msg(SCI_POINTXFROMPOSITION, 0, 126)) + wx;
  EXPECT_LE(x, wx + 250);
  EXPECT_GT(v->GetXOffset(), 0);
}

// Replace All is one step back, however the undo comes: the view's own
// undo, a plain undo message to the control, or the Undo of the control's
// right-click menu; a redo gives exactly the replaced text.
TEST_F(cOxScintillaSearchWallClockTest, EveryWayToUndoTakesReplaceAllBackAndRedoGivesItAgain) {
  search("a");
  f.settings.findReplace.currentReplaceString = "bb";
  auto replaceAll = [&] {
    v->SetText("a a a");
    v->EmptyUndoBuffer(false);
    v->SetSavePoint();
    cOxTextEditorAction all(16);
    v->executeAction(all);
    ASSERT_EQ(v->GetTextStd(), "bb bb bb");
  };
  // The control's menu: its first entries are Undo and Redo; the keys pass
  // over entries that are off, so Down reaches the one that is on.
  auto fromTheMenu = [&](int downs) {
    return [&, downs] {
      int wx = 0, wy = 0, px = 0, py = 0;
      v->getWidgetScreenPosition(wx, wy);
      v->PointFromPosition(2, px, py);
      f.x.click(wx + px, wy + py + static_cast<int>(v->TextHeight(0)) / 2, 3);
      gtkPumpFor(300);
      for (int i = 0; i < downs; ++i) f.type(XK_Down);
      f.type(XK_Return);
      gtkPumpFor(100);
    };
  };
  struct cWay {
    const char* name;
    std::function<void()> undo;
    std::function<void()> redo;
  };
  const std::vector<cWay> ways = {
      {"the view", [&] { v->Undo(); }, [&] { v->Redo(); }},
      {"a plain message", [&] { v->msg(SCI_UNDO, 0, 0); }, [&] { v->msg(SCI_REDO, 0, 0); }},
      {"the control's menu", fromTheMenu(1), fromTheMenu(1)},
  };
  for (const cWay& undoWay : ways) {
    for (const cWay& redoWay : ways) {
      SCOPED_TRACE(std::string("undone by ") + undoWay.name + ", redone by " + redoWay.name);
      replaceAll();
      undoWay.undo();
      EXPECT_TRUE(gtkPumpUntil([&] { return v->GetTextStd() == "a a a"; })) << v->GetTextStd();
      EXPECT_FALSE(v->CanUndo());
      EXPECT_FALSE(v->GetModify());
      redoWay.redo();
      EXPECT_TRUE(gtkPumpUntil([&] { return v->GetTextStd() == "bb bb bb"; })) << v->GetTextStd();
      gtkPumpFor(50);
      EXPECT_EQ(v->GetTextStd(), "bb bb bb");
      EXPECT_TRUE(v->CanUndo());
    }
  }
}

}  // namespace
}  // namespace ox3::test
