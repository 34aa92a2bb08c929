/*
 * Checks a multi-line text field that wraps a cOxScintilla view: its text, caret and read-only
 * calls, its Ctrl shortcuts and the command events it raises on its parent. The fixture realizes
 * the widgets but does not show the window, so shortcuts and focus reports are handed to the box
 * as action objects instead of being typed. The parent is a recording widget, and its log tells
 * which command ids arrived.
 */
#include "editor/pages/cOxMultiLineTextEdit.h"

#include <gtest/gtest.h>

#include "editor/view/cOxScintilla.h"
#include "tests/editor/scintillaViewTestSupport.h"

namespace ox3::test {
namespace {

class cOxMultiLineTextEditTest : public ::testing::Test {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 300, 300);
    page = new cRecordingWidget(top);
    top->setContents("Text box", page);
    box = new cOxMultiLineTextEdit(page);
    box->createTextEdit();
    box->resizeWidget(0, 0, 250, 250);
    gtk_widget_realize(box->getGtkWidget());
  }
  // The window was built on *root, so it is deleted and the pending X requests are flushed before
  // root goes.
  void TearDown() override {
    delete top;
    gdk_flush();
    root.reset();
  }
  // Hands the box action 92 with the character as its integer argument, as a Ctrl key would
  // arrive. The box must leave the action unhandled even when it acted on it.
  void shortcut(char c) {
    cOxTextEditorAction a(92, static_cast<long long>(c));
    box->textEditorVirtualExecuteCallBackAction(a);
    EXPECT_FALSE(a.handled);
  }
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  cRecordingWidget* page = nullptr;
  cOxMultiLineTextEdit* box = nullptr;
};

TEST_F(cOxMultiLineTextEditTest, ATextFieldOnAnEditorView) {
  EXPECT_EQ(box->getTextSize(), 0);
  EXPECT_EQ(box->getText(), "");
  EXPECT_FALSE(box->getFlagReadOnly());
  int w = 0, h = 0;
  box->getWidgetMinimumSize(w, h);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 200);
  box->setText("first line\nsecond");
  box->setCursorPosition(5);
  // Inserts at the caret: 17 characters with "[x]" put in after the fifth make the 20 checked
  // below.
  box->insertText("[x]");
  EXPECT_EQ(box->getText(), "first[x] line\nsecond");
  EXPECT_EQ(box->getTextSize(), 20);
  // Makes a selection first, so that the next checks prove that setCursorPosition also collapses
  // it: start and end both become 4.
  box->getView()->msg(SCI_SETSEL, 2, 10);
  box->setCursorPosition(4);
  EXPECT_EQ(box->getCursorPosition(), 4);
  EXPECT_EQ(box->getView()->GetSelectionStart(), 4);
  EXPECT_EQ(box->getView()->GetSelectionEnd(), 4);
  box->setFlagReadOnly(true);
  EXPECT_TRUE(box->getFlagReadOnly());
  // Read-only holds against calls from the program too, for setText as well as insertText.
  box->setText("replaced");
  box->insertText("more");
  EXPECT_EQ(box->getText(), "first[x] line\nsecond");
  box->setFlagReadOnly(false);
  box->scrollToEnd();
  EXPECT_EQ(box->getCursorPosition(), 20);
}

TEST_F(cOxMultiLineTextEditTest, CtrlShortcutsSelectChangeCaseAndUndoWithTheChangeBar) {
  box->setText("Mixed Case");
  // The case shortcuts below work on the selection made here, which covers all 10 characters. The
  // tests mix upper and lower case letters because both are accepted.
  shortcut('a');
  EXPECT_EQ(box->getView()->GetSelectionEnd(), 10);
  shortcut('U');
  EXPECT_EQ(box->getText(), "MIXED CASE");
  shortcut('l');
  EXPECT_EQ(box->getText(), "mixed case");
  shortcut('b');
  EXPECT_EQ(box->getText(), "mixed case");

  cOxScintilla* view = box->getView();
  // Drops the undo steps and change marks so far, so that the insertion below is the one step that
  // 'z' takes back and 'Y' repeats.
  view->EmptyUndoBuffer(false);
  view->clearChangeBarHistory();
  view->SetSavePoint();
  view->InsertTextStd(0, "x");
  // Marker 23 is one bit of the line's marker mask; the & keeps other markers on the line from
  // disturbing the check.
  EXPECT_EQ(view->MarkerGet(0) & (1 << 23), 1 << 23);
  shortcut('z');
  EXPECT_EQ(box->getText(), "mixed case");
  EXPECT_EQ(view->changeBarMarks(0), 0) << "back to its text";
  shortcut('Y');
  EXPECT_EQ(box->getText(), "xmixed case");
  EXPECT_EQ(view->changeBarMarks(0), 1 << 23);
}

TEST_F(cOxMultiLineTextEditTest, ReportsOfTheViewBecomeTheParentsCommandEvents) {
  auto commands = [&] {
    int n = 0;
    // rfind with position 0 matches at the start of the entry alone, so other log entries that
    // contain the word are not counted.
    for (const std::string& e : page->log) n += e.rfind("command ", 0) == 0 ? 1 : 0;
    return n;
  };
  // No command id has been set yet, so none of the three reports may reach the parent as a
  // command.
  for (unsigned report : {78u, 79u, 80u}) {
    cOxTextEditorAction a(report, 0LL);
    box->textEditorVirtualExecuteCallBackAction(a);
  }
  EXPECT_EQ(commands(), 0);
  box->focusInCommandId = 501;
  box->focusOutCommandId = 502;
  box->modifiedCommandId = 503;
  // Report 80 is not handed in this time, so command 503 has to come from the change of text
  // itself.
  box->setText("typed");
  cOxTextEditorAction in(78, 0LL), out(79, 0LL);
  box->textEditorVirtualExecuteCallBackAction(in);
  box->textEditorVirtualExecuteCallBackAction(out);
  EXPECT_NE(std::find(page->log.begin(), page->log.end(), "command 501"), page->log.end());
  EXPECT_NE(std::find(page->log.begin(), page->log.end(), "command 502"), page->log.end());
  EXPECT_NE(std::find(page->log.begin(), page->log.end(), "command 503"), page->log.end());
}

}  // namespace
}  // namespace ox3::test
