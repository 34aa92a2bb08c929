/*
 * Runs numbered actions on a cOxScintilla view and checks the text, selection and flags they
 * leave, together with the actions the view reports to its owner. The fixture's owner records
 * these reports by number, and tests clear it before a step so that the counts belong to that step
 * alone. Key, margin and selection handlers are called directly, without real input.
 */
#include <gtest/gtest.h>

#include <SciLexer.h>

#include "editor/view/cOxScintilla.h"
#include "tests/editor/scintillaViewTestSupport.h"

namespace ox3::test {
namespace {

class cOxScintillaActionsTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(f.open(false));
    v = f.view;
  }
  // Two results are kept apart: executeAction tells whether the number is known, which is expected
  // of each number passed here, and handled tells whether the action was carried out, which is
  // returned.
  bool act(unsigned number, long long argument = 0) {
    cOxTextEditorAction a(number, argument);
    EXPECT_TRUE(v->executeAction(a)) << number;
    return a.handled;
  }
  cScintillaViewFixture f;
  cOxScintilla* v = nullptr;
};

TEST_F(cOxScintillaActionsTest, UnknownNumbersAreRefusedAndChangeNothing) {
  v->SetText("abc");
  for (unsigned number : {0u, 3u, 6u, 15u, 19u, 32u, 33u, 67u, 68u, 90u, 150u, 176u, 500u}) {
    cOxTextEditorAction a(number);
    EXPECT_FALSE(v->executeAction(a)) << number;
    EXPECT_FALSE(a.handled);
  }
  EXPECT_EQ(v->GetTextStd(), "abc");
}

TEST_F(cOxScintillaActionsTest, GoingToLinesAndPositionsSelects) {
  v->SetText("zero\none\ntwo");
  act(175, 1);
  EXPECT_EQ(v->GetSelectionStart(), 5);
  EXPECT_EQ(v->GetSelectionEnd(), 8);
  // The last line, up to one before the end of the text.
  act(175, 2);
  EXPECT_EQ(v->GetSelectionStart(), 9);
  EXPECT_EQ(v->GetSelectionEnd(), 11);
  act(177, 0);
  EXPECT_EQ(v->GetCurrentPos(), 0);
  EXPECT_EQ(v->GetSelectionEnd(), 0);
  // A position selects the character before it, here the line end at 4. Position 0 has none before
  // it, so the selection above is empty.
  act(177, 5);
  EXPECT_EQ(v->GetSelectionStart(), 4);
  EXPECT_EQ(v->GetSelectionEnd(), 5);
}

TEST_F(cOxScintillaActionsTest, MenuFlagsFollowTheStateAndReportChanges) {
  oxScintillaConfiguration::cMenuActivationFlag& flags = f.settings.menuActivation;
  f.owner.clear();
  act(65);
  EXPECT_EQ(f.owner.count(105), 1);
  EXPECT_EQ(flags.state, 1u);
  EXPECT_TRUE(flags.untitled);
  EXPECT_FALSE(flags.modified);
  // Unchanged and not forced: no report.
  f.owner.clear();
  v->updateMenuItemActivation(false);
  EXPECT_EQ(f.owner.count(105), 0);
  v->SetText("some text");
  v->msg(SCI_SETSEL, 0, 4);
  f.owner.clear();
  act(48);
  EXPECT_TRUE(flags.endOfLineShown);
  EXPECT_TRUE(flags.modified);
  EXPECT_TRUE(flags.canUndo);
  EXPECT_TRUE(flags.selection);
  EXPECT_EQ(f.owner.count(105), 1);
  act(46);
  EXPECT_TRUE(flags.readOnly);
  act(50);
  EXPECT_TRUE(flags.whiteSpaceShown);
  // A page's own flags take the reports instead of the shared ones.
  oxScintillaConfiguration::cMenuActivationFlag own;
  // Action 46 left the shared read-only flag set. It stays set after 47 lifts the state, because
  // that change is now written to the page's own flags.
  v->individualMenuActivationFlags = &own;
  act(47);
  EXPECT_FALSE(own.readOnly);
  EXPECT_TRUE(flags.readOnly);
}

TEST_F(cOxScintillaActionsTest, LineEndsConvertToTheConventionTheMenuNames) {
  const struct {
    unsigned number;
    const char* expected;
  } cases[] = {
      {52, "a\rb\rc\r"},        // Mac
      {53, "a\r\nb\r\nc\r\n"},  // Windows
      {54, "a\nb\nc\n"},        // Linux
  };
  for (const auto& c : cases) {
    // The text mixes all three line ends and is set anew for each case, since the conversion
    // changes it. The "\r\n" pair counts as one line end and must not become two.
    v->SetText("a\r\nb\nc\r");
    act(c.number);
    EXPECT_EQ(v->GetTextStd(), c.expected) << c.number;
  }
}

TEST_F(cOxScintillaActionsTest, CopyWithoutSelectionDoesNothingAndCutRespectsReadOnly) {
  v->SetText("alpha beta");
  v->GotoPos(3);
  f.owner.clear();
  act(58);
  EXPECT_EQ(f.owner.count(105), 0);
  v->msg(SCI_SETSEL, 0, 5);
  act(46);
  // The cut is tried twice on the same selection: first while 46 makes the text read-only, then
  // after 47 lifts that.
  act(57);
  EXPECT_EQ(v->GetTextStd(), "alpha beta");
  act(47);
  act(57);
  EXPECT_EQ(v->GetTextStd(), " beta");
  // The last line is selected up to one before the end.
  act(175, 0);
  // Of the five characters in " beta" the first four are selected, so the final "a" stays in lower
  // case.
  act(60);
  EXPECT_EQ(v->GetTextStd(), " BETa");
  act(40);
  act(39);
  EXPECT_EQ(v->GetCurrentPos(), 5);
}

// With unsaved text a close request is not handled at once: the view asks its owner with 136 and
// keeps the request in pendingAction. Answering with 153 sends the report that was held back and
// clears it.
TEST_F(cOxScintillaActionsTest, ACloseRequestOnModifiedTextAsksAndGoesOnWhenToldNotToSave) {
  EXPECT_TRUE(act(188));
  v->SetText("changed");
  f.owner.clear();
  EXPECT_FALSE(act(23));
  EXPECT_EQ(f.owner.count(136), 1);
  EXPECT_EQ(f.owner.count(108), 0);
  act(153);
  EXPECT_EQ(f.owner.count(108), 1);
  EXPECT_EQ(v->pendingAction.type, 0u);
  // 66 asks with its reason; answering 153 reports 168 with the view's id.
  f.owner.clear();
  // Built by hand because act passes only a number as argument, and this action carries a text.
  cOxTextEditorAction remove(66, std::string("closing"));
  v->executeAction(remove);
  EXPECT_FALSE(remove.handled);
  ASSERT_EQ(f.owner.count(136), 1);
  EXPECT_EQ(f.owner.of(136)[0].getStringArgument(0), "closing");
  act(153);
  ASSERT_EQ(f.owner.count(168), 1);
  EXPECT_EQ(f.owner.of(168)[0].intArguments, std::vector<int64_t>{7});
  EXPECT_FALSE(act(187));
}

TEST_F(cOxScintillaActionsTest, FoldingAllWithoutHeadersLeavesBothFlagsSet) {
  v->SetText("plain\ntext\n");
  act(62);
  // Without fold headers "all expanded" and "all contracted" are both true, as no header
  // contradicts either.
  EXPECT_TRUE(v->flagAllFoldsExpanded);
  EXPECT_TRUE(v->flagAllFoldsContracted);

  v->SetLexer(SCLEX_CPP);
  v->SetPropertyStd("fold", "1");
  v->SetText("int f() {\n  a;\n}\nint g() {\n  b;\n}\n");
  act(62);
  EXPECT_FALSE(v->flagAllFoldsExpanded);
  EXPECT_TRUE(v->flagAllFoldsContracted);
  EXPECT_FALSE(v->GetFoldExpanded(0));
  EXPECT_FALSE(v->GetLineVisible(1));
  act(63);
  EXPECT_TRUE(v->flagAllFoldsExpanded);
  EXPECT_FALSE(v->flagAllFoldsContracted);
  EXPECT_TRUE(v->GetLineVisible(1));
  // A click in the fold margin folds one header.
  v->on_MarginClick(static_cast<int>(v->PositionFromLine(3)), 2);
  EXPECT_FALSE(v->GetFoldExpanded(3));
  EXPECT_FALSE(v->flagAllFoldsExpanded);
  v->on_MarginClick(static_cast<int>(v->PositionFromLine(3)), 1);
  EXPECT_FALSE(v->GetFoldExpanded(3));
}

TEST_F(cOxScintillaActionsTest, KeysTheViewKeepsAndThoseItHandsOn) {
  v->SetText("abc");
  v->InsertTextStd(3, "d");
  // The three flags are Shift, Alt and Ctrl, in that order. Ctrl+Z undoes and Ctrl+Shift+Z redoes;
  // without Ctrl, or with Alt added, the key is left alone.
  EXPECT_FALSE(v->handleNotConsumedKey(false, false, false, 'z'));
  EXPECT_FALSE(v->handleNotConsumedKey(false, true, true, 'z'));
  EXPECT_EQ(v->GetTextStd(), "abcd");
  EXPECT_TRUE(v->handleNotConsumedKey(false, false, true, 'z'));
  EXPECT_EQ(v->GetTextStd(), "abc");
  EXPECT_FALSE(v->handleNotConsumedKey(true, false, true, 'Y'));
  EXPECT_EQ(v->GetTextStd(), "abc");
  EXPECT_TRUE(v->handleNotConsumedKey(true, false, true, 'Z'));
  EXPECT_EQ(v->GetTextStd(), "abcd");
  // Other Ctrl keys: the owner decides.
  f.owner.clear();
  EXPECT_FALSE(v->handleNotConsumedKey(false, false, true, 'f'));
  ASSERT_EQ(f.owner.count(92), 1);
  EXPECT_EQ(f.owner.of(92)[0].intArguments, std::vector<int64_t>{'f'});
  f.owner.answer = [](cOxTextEditorAction& a) { a.handled = a.type == 92; };
  EXPECT_TRUE(v->handleNotConsumedKey(false, false, true, 'f'));
  // The owner would still accept 92, but with Shift held the key is refused all the same.
  EXPECT_FALSE(v->handleNotConsumedKey(true, false, true, 'f'));
}

TEST_F(cOxScintillaActionsTest, UndoingTheDeletionOfASelectionSelectsItAgain) {
  v->SetText("keep word keep");
  v->EmptyUndoBuffer(false);
  v->msg(SCI_SETSEL, 5, 9);
  gtkPumpFor(50);
  // Called directly to make the view remember the selection, start 5 and length 4, before the
  // deletion removes it.
  v->on_commandEvent(cOxScintilla::selectionChangedCommandEvent);
  EXPECT_EQ(v->undoSelectionStart, 5);
  EXPECT_EQ(v->undoSelectionLength, 4);
  v->ReplaceSelectionStd("");
  act(55);
  // The selection is restored while GTK events are processed, not inside the undo itself. A
  // negative start shows that the remembered selection is no longer pending; the wait ends after
  // 1000 ms at the latest.
  gtkPumpUntil([&] { return v->undoSelectionStart < 0; }, 1000);
  EXPECT_EQ(v->GetTextStd(), "keep word keep");
  EXPECT_EQ(v->GetSelectionStart(), 5);
  EXPECT_EQ(v->GetSelectionEnd(), 9);
}

}  // namespace
}  // namespace ox3::test
