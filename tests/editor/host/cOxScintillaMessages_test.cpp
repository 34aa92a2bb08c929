/*
 * Runs the view's wrapper methods against a live Scintilla control and reads the result back
 * through the matching getters. Every test gets a newly opened view, so text, styles and lexer
 * choice do not carry over from one test to the next. For styling, the probe view records in
 * styleNeededAt the positions up to which the control asked its container for styles; tests clear
 * that list just before the call they measure.
 */
#include "editor/host/cOxScintillaMessages.h"

#include <gtest/gtest.h>

#include <SciLexer.h>

#include "tests/editor/editorTestSupport.h"

namespace ox3::test {
namespace {

class cOxScintillaMessagesTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    // A fatal failure in SetUp keeps gtest from running the test body, so no test uses v while it
    // is still null.
    ASSERT_TRUE(f.open(false));
    v = f.view;
  }
  oxTestTempDirectory tmp{"oxeditmsg"};
  cEditorViewFixture f;
  cEditorProbeView* v = nullptr;
};

TEST_F(cOxScintillaMessagesTest, CompositeMethodsClipAndSkipAsTheControlNeeds) {
  v->SetText("abcdef");
  v->GotoPos(-5);
  EXPECT_EQ(v->GetCurrentPos(), 0);

  // With the container lexer no built-in lexer restyles the text, so the styled end moves only as
  // the calls below move it.
  v->SetLexer(SCLEX_CONTAINER);
  v->StartStyling(0, 0);
  v->SetStyling(0, 5);
  v->SetStyling(-1, 5);
  EXPECT_EQ(v->GetEndStyled(), 0);
  v->SetStyling(3, 5);
  EXPECT_EQ(v->GetEndStyled(), 3);
  EXPECT_EQ(v->GetStyleAt(2), 5);

  v->ClearAll();
  // A length of -1 takes the text up to its terminating zero; 2 takes just "uv".
  v->AddTextRaw("xyz", -1);
  v->AddTextRaw("uvw", 2);
  EXPECT_EQ(v->GetTextStd(), "xyzuv");
  v->AppendText(std::string("a\0b", 3));
  // Five bytes were there and three are appended, zero byte included: 8 in all, with the zero at 5
  // + 1 = 6.
  EXPECT_EQ(v->GetLength(), 8);
  EXPECT_EQ(v->GetCharAt(6), 0);

  // A byte above 127 is 233, not -23.
  v->SetText("\xE9");
  EXPECT_EQ(v->GetCharAt(0), 233);

  // The end of a colouring range is clipped to the text.
  v->SetText(std::string(500, 'x'));
  v->styleNeededAt.clear();
  v->Colourise(10, 1000000);
  ASSERT_FALSE(v->styleNeededAt.empty());
  EXPECT_EQ(v->styleNeededAt.back(), 500);
}

TEST_F(cOxScintillaMessagesTest, TypedGettersAnswerBoolsColoursAndWholeLines) {
  v->StyleSetForeground(5, 0x123456);
  EXPECT_EQ(v->StyleGetForeground(5), 0x123456u);
  unsigned colour = 0xABCDEF;
  v->SetCaretLineBackground(colour);
  EXPECT_EQ(v->GetCaretLineBackground(), 0xABCDEFu);
  v->SetReadOnly(true);
  EXPECT_TRUE(v->GetReadOnly());
  v->SetReadOnly(false);
  v->SetText("first\nsecond line\nlast");
  EXPECT_EQ(v->GetLastLineIndex(), 2);
  v->GotoPos(10);
  EXPECT_EQ(v->GetCurrentLine(), 1);
  EXPECT_EQ(v->GetFirstPositionInCurrentLine(), 6);
  EXPECT_EQ(v->GetPositionInCurrentLine(), 4);
  v->SetMargins(7, 9);
  EXPECT_EQ(v->GetMarginLeft(), 7);
  EXPECT_EQ(v->GetMarginRight(), 9);
  v->MarkerDefine(3, SC_MARK_CIRCLE, 0x0000FF, 0x00FF00);
  EXPECT_EQ(v->GetMarkerSymbolDefined(3), SC_MARK_CIRCLE);
  // The first argument is the low 16 bits and the second the high ones: 2 << 16 | 0x41 = 0x20041.
  EXPECT_EQ(v->makeLong(0x41, 2), 0x20041);
}

TEST_F(cOxScintillaMessagesTest, APangoDescriptionSetsTheStyleFont) {
  v->StyleSetFont(7, "Monospace Bold 10");
  EXPECT_EQ(v->StyleGetSize(7), 10);
  EXPECT_EQ(v->StyleGetFaceNameStd(7), "Monospace");
  EXPECT_TRUE(v->StyleGetBold(7));
  EXPECT_FALSE(v->StyleGetItalic(7));
  EXPECT_FALSE(v->StyleGetUnderline(7));
  // Without a size the description changes nothing.
  v->StyleSetFont(7, "Serif Italic");
  EXPECT_EQ(v->StyleGetFaceNameStd(7), "Monospace");
  EXPECT_FALSE(v->StyleGetItalic(7));
}

TEST_F(cOxScintillaMessagesTest, CodeCompletionOffClosesTheListAndTheTip) {
  v->SetText("open");
  v->GotoPos(4);
  // Nothing is open yet: the call must also do no harm then.
  v->CodeCompletionOff();
  // The 4 is the number of characters already typed, here "open", which both entries begin with.
  v->AutoCompShowStd(4, "open_file open_text_string");
  ASSERT_TRUE(v->AutoCompActive());
  v->CodeCompletionOff();
  EXPECT_FALSE(v->AutoCompActive());
  v->CallTipShowStd(0, "open_file name");
  ASSERT_TRUE(v->CallTipActive());
  v->CodeCompletionOff();
  EXPECT_FALSE(v->CallTipActive());
}

TEST_F(cOxScintillaMessagesTest, StylingIsCaughtUpOnlyWhenBehind) {
  v->SetLexer(SCLEX_CONTAINER);
  v->SetText("line\nline\nline\n");
  v->styleNeededAt.clear();
  // None of the 15 bytes is styled yet, so position 8 lies behind and one request goes out.
  v->EnsureIsStyledToPosition(8);
  ASSERT_EQ(v->styleNeededAt.size(), 1u);
  v->StartStyling(0, 0);
  v->SetStyling(static_cast<int>(v->GetLength()), 0);
  v->styleNeededAt.clear();
  v->EnsureIsStyledToPosition(8);
  EXPECT_TRUE(v->styleNeededAt.empty());
}

TEST_F(cOxScintillaMessagesTest, TheUndoSlotFollowsEditsUndoAndRedo) {
  const std::string path = (tmp / "undo.txt").string();
  editorWriteBytes(path, "one line\n");
  ASSERT_TRUE(v->LoadFile(path));
  EXPECT_EQ(v->GetCurrentUndoAction(), 0);
  v->GotoPos(0);
  v->ReplaceSelectionStd("x");
  // The slot is not a count of edits: one insertion moves it from 0 to 2, and a single Undo takes
  // it back to 0.
  EXPECT_EQ(v->GetCurrentUndoAction(), 2);
  v->Undo();
  EXPECT_EQ(v->GetCurrentUndoAction(), 0);
  v->Redo();
  EXPECT_EQ(v->GetCurrentUndoAction(), 2);
}

}  // namespace
}  // namespace ox3::test
