#include "editor/host/gtkOxScintilla.h"

#include <gtest/gtest.h>

#include <SciLexer.h>

#include "tests/editor/editorTestSupport.h"

namespace ox3::test {
namespace {

class gtkOxScintillaTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(f.open(false));
    v = f.view;
  }
  std::string lexerName() {
    char name[64] = {};
    v->msg(SCI_GETLEXERLANGUAGE, 0, reinterpret_cast<unsigned long long>(name));
    return name;
  }
  cEditorViewFixture f;
  cEditorProbeView* v = nullptr;
};

TEST_F(gtkOxScintillaTest, ResultsAndParametersKeepTheirFullWidth) {
  v->SetText("alpha beta");
  v->msg(SCI_SETTARGETSTART, 0, 0);
  v->msg(SCI_SETTARGETEND, 10, 0);
  const char missing[] = "gamma";
  // A failed search answers -1, not 4294967295.
  EXPECT_EQ(v->msg(SCI_SEARCHINTARGET, 5, reinterpret_cast<unsigned long long>(missing)), -1);
  // A document is a heap address beyond 32 bits on x86-64; it must come
  // back whole and be usable again.
  const long long document = v->msg(SCI_GETDOCPOINTER, 0, 0);
  const long long fresh = v->msg(SCI_CREATEDOCUMENT, 0, 0);
  ASSERT_NE(fresh, 0);
  v->msg(SCI_ADDREFDOCUMENT, 0, static_cast<unsigned long long>(document));
  v->msg(SCI_SETDOCPOINTER, 0, static_cast<unsigned long long>(fresh));
  EXPECT_EQ(v->GetLength(), 0);
  v->msg(SCI_SETDOCPOINTER, 0, static_cast<unsigned long long>(document));
  EXPECT_EQ(v->msg(SCI_GETDOCPOINTER, 0, 0), document);
  EXPECT_EQ(v->GetLength(), 10);
  v->msg(SCI_RELEASEDOCUMENT, 0, static_cast<unsigned long long>(document));
  v->msg(SCI_RELEASEDOCUMENT, 0, static_cast<unsigned long long>(fresh));
}

TEST_F(gtkOxScintillaTest, LexersBySelectedNumberAndName) {
  v->SetText("int x; // note\n");
  v->SetLexer(SCLEX_CPP);
  EXPECT_EQ(v->GetLexer(), SCLEX_CPP);
  EXPECT_EQ(lexerName(), "cpp");
  v->SetKeyWordsStd(0, "int");
  v->Colourise(0, -1);
  EXPECT_EQ(v->GetStyleAt(0), SCE_C_WORD);
  EXPECT_EQ(v->GetStyleAt(8), SCE_C_COMMENTLINE);
  // Selecting the same lexer again keeps it with its keyword lists.
  v->SetLexer(SCLEX_CPP);
  v->ClearDocumentStyle();
  v->Colourise(0, -1);
  EXPECT_EQ(v->GetStyleAt(0), SCE_C_WORD);

  v->SetLexerLanguage("python");
  EXPECT_EQ(v->GetLexer(), SCLEX_PYTHON);
  EXPECT_EQ(lexerName(), "python");

  // A number nothing serves colours nothing, yet is the number reported.
  v->SetLexer(999);
  EXPECT_EQ(v->GetLexer(), 999);
  EXPECT_EQ(lexerName(), "null");
  v->SetLexerLanguage("no such lexer");
  EXPECT_EQ(v->GetLexer(), SCLEX_NULL);

  // 0 leaves styling to the container: the control asks for it.
  v->SetLexer(SCLEX_CONTAINER);
  EXPECT_EQ(v->GetLexer(), 0);
  EXPECT_EQ(lexerName(), "");
  v->styleNeededAt.clear();
  v->Colourise(0, -1);
  EXPECT_FALSE(v->styleNeededAt.empty());
}

TEST_F(gtkOxScintillaTest, TheBuiltInLexerSetIsNumberedFrom1001OnceLoaded) {
  // The registry is the process's: a missing library adds nothing, the
  // built-in set its two lexers after whatever was loaded before.
  v->LoadLexerLibrary("/nonexistent/libox_vntedit_lex.so");
  v->LoadLexerLibrary("<OxSpiceLexer>");
  v->SetLexerLanguage("Spice");
  const long long spice = v->GetLexer();
  EXPECT_GE(spice, 1001);
  EXPECT_EQ(lexerName(), "Spice");
  v->SetLexer(static_cast<int>(spice + 1));
  EXPECT_EQ(lexerName(), "Upf");
  // Loaded twice, the set is not numbered again.
  v->LoadLexerLibrary("<OxSpiceLexer>");
  v->SetLexer(static_cast<int>(spice + 2));
  EXPECT_EQ(lexerName(), "null");
}

TEST_F(gtkOxScintillaTest, MessagesScintillaNoLongerKnowsAnswerZero) {
  v->SetStyleBits(7);
  EXPECT_EQ(v->GetStyleBits(), 0);
  EXPECT_EQ(v->GetStyleBitsNeeded(), 0);
  v->SetTwoPhaseDraw(true);
  EXPECT_FALSE(v->GetTwoPhaseDraw());
}

TEST_F(gtkOxScintillaTest, AControlGtkDestroyedAnswersNothing) {
  int x, y, w, h;
  v->boxSizerVirtualGetWidgetPositionAndSize(x, y, w, h);
  EXPECT_GT(w, 1);
  v->SetText("abc");
  gtk_widget_destroy(v->getGtkWidget());
  EXPECT_EQ(v->getScintillaControl(), nullptr);
  EXPECT_EQ(v->GetLength(), 0);
  v->boxSizerVirtualGetWidgetPositionAndSize(x, y, w, h);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 1);
}

// --- on screen, through XTEST ---

class gtkOxScintillaWallClockTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(f.x.valid());
    ASSERT_TRUE(f.open(true));
    v = f.view;
    v->UsePopUp(0);
    v->StyleSetSize(STYLE_DEFAULT, 14);
    v->StyleClearAll();
  }
  void clickAt(int pos, unsigned button, const std::vector<KeySym>& modifiers = {}) {
    int sx, sy;
    f.screenPoint(pos, sx, sy);
    for (KeySym m : modifiers) f.x.key(m, true);
    f.x.click(sx + 2, sy, button);
    for (KeySym m : modifiers) f.x.key(m, false);
    gtkPumpFor(60);
  }
  void type(KeySym key, const std::vector<KeySym>& modifiers = {}) {
    f.x.type(key, modifiers);
    gtkPumpFor(60);
  }
  cEditorViewFixture f;
  cEditorProbeView* v = nullptr;
};

TEST_F(gtkOxScintillaWallClockTest, OnlyAPlainRightPressIsOffered) {
  v->SetText("some text to click on");
  clickAt(3, 3);
  ASSERT_EQ(v->rightPresses.size(), 1u);
  int px, py;
  v->PointFromPosition(3, px, py);
  EXPECT_NEAR(v->rightPresses[0].first, px + 2, 2);
  clickAt(3, 3, {XK_Shift_L});
  clickAt(3, 3, {XK_Control_L});
  clickAt(3, 1);
  clickAt(3, 2);
  EXPECT_EQ(v->rightPresses.size(), 1u);
  // The second press of a double click is a double-click event: not offered.
  int sx, sy;
  f.screenPoint(5, sx, sy);
  f.x.click(sx, sy, 3);
  f.x.click(sx, sy, 3);
  gtkPumpFor(100);
  EXPECT_EQ(v->rightPresses.size(), 3u);

  // A consumed press never reaches the control: its caret stays.
  v->consumeRightPress = true;
  v->GotoPos(0);
  v->UsePopUp(0);
  clickAt(8, 3);
  EXPECT_EQ(v->GetCurrentPos(), 0);
}

TEST_F(gtkOxScintillaWallClockTest, KeysReachTheControlUntilTheEditorInterceptsThem) {
  v->SetText("");
  type(XK_a);
  type(XK_b);
  EXPECT_EQ(v->GetTextStd(), "ab");
  EXPECT_TRUE(v->keys.empty());
  EXPECT_GT(v->count(SCN_CHARADDED), 0);
  type(XK_z, {XK_Control_L});
  EXPECT_EQ(v->GetTextStd(), "");
  type(XK_q);
  ASSERT_EQ(v->GetTextStd(), "q");

  // Intercepted: Ctrl+Z is offered with the modifiers held at that moment
  // (so Control stays down while GTK handles it) and, consumed, undoes
  // nothing in the control.
  v->setFlagRedoUndoEnabled(false);
  v->consumeKeys = true;
  f.x.key(XK_Control_L, true);
  type(XK_z);
  f.x.key(XK_Control_L, false);
  gtkPumpFor(30);
  const auto isZ = [](const cEditorProbeView::cKey& k) { return k.value == XK_z; };
  const auto offeredZ = [&] { return std::count_if(v->keys.begin(), v->keys.end(), isZ); };
  ASSERT_EQ(offeredZ(), 1);
  const auto z = std::find_if(v->keys.begin(), v->keys.end(), isZ);
  EXPECT_FALSE(z->shift);
  EXPECT_FALSE(z->alt);
  EXPECT_TRUE(z->control);
  EXPECT_EQ(v->GetTextStd(), "q");

  // F3 and Shift+F3 go to the parent chain, never to the editor's hook.
  f.owner->log.clear();
  const size_t beforeF3 = v->keys.size();
  type(XK_F3);
  type(XK_F3, {XK_Shift_L});
  EXPECT_TRUE(std::none_of(v->keys.begin() + static_cast<long>(beforeF3), v->keys.end(),
                           [](const cEditorProbeView::cKey& k) { return k.value == XK_F3; }));
  EXPECT_EQ(std::count(f.owner->log.begin(), f.owner->log.end(), "key 24 ''"), 1);
  EXPECT_EQ(std::count(f.owner->log.begin(), f.owner->log.end(), "key 25 ''"), 1);

  // Declined keys go on to the control; with the flag back every key does.
  v->consumeKeys = false;
  type(XK_c);
  EXPECT_EQ(v->GetTextStd(), "qc");
  v->setFlagRedoUndoEnabled(true);
  v->consumeKeys = true;
  type(XK_z, {XK_Control_L});
  EXPECT_EQ(offeredZ(), 1);
  EXPECT_EQ(v->GetTextStd(), "");
}

TEST_F(gtkOxScintillaWallClockTest, TheDragQueriesFollowADragOutOfTheSelection) {
  v->SetText("drag this word somewhere");
  EXPECT_EQ(v->GetCurrentDragPosition(), -1);
  EXPECT_FALSE(v->GetIsInDragDrop());
  v->SetSelectionVoid(5, 9);
  int sx, sy, ex, ey;
  f.screenPoint(6, sx, sy);
  f.screenPoint(20, ex, ey);
  f.x.moveTo(sx, sy);
  f.x.button(1, true);
  gtkPumpFor(60);
  // Pressed inside the selection, but not yet dragged.
  EXPECT_FALSE(v->GetIsInDragDrop());
  for (int step = 1; step <= 10; ++step) {
    f.x.moveTo(sx + (ex - sx) * step / 10, sy);
    gtkPumpFor(30);
  }
  const bool dragging = v->GetIsInDragDrop();
  const long long dropAt = v->GetCurrentDragPosition();
  f.x.button(1, false);
  gtkPumpFor(150);
  EXPECT_TRUE(dragging);
  EXPECT_GT(dropAt, 9);
  EXPECT_FALSE(v->GetIsInDragDrop());
}

}  // namespace
}  // namespace ox3::test
