#include "editor/pages/cGotoLineDialog.h"

#include <gtest/gtest.h>

#include "tests/editor/editorPageTestSupport.h"

namespace ox3::test {
namespace {

// A goto-line bar over a recording host of 600 x 300.
class cGotoLineDialogWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    f.create(600, 300);
    host = new cRecordingWidget(f.top);
    f.setContents("goto bar host", host);
    bar = new cGotoLineDialog(host, settings, owner);
  }
  bool showShown() {
    if (!f.show()) return false;
    int w = 0, h = 0;
    bar->getWidgetMinimumSize(w, h);
    bar->resizeWidget(w, h);
    bar->availableSpaceChanged(0, 0, 600, 300);
    bar->showHiddenWidget(true);
    if (!gtkPumpUntil([&] { return bar->checkWidgetIsShown() && owner.count(85) > 0; })) return false;
    gtkPumpFor(150);
    return true;
  }
  gotoLineDialog::cDialogControls& fields() { return *bar->fields; }
  std::string lineText() { return fields().lineField->getText(); }

  cOxScintillaConfiguration settings;
  cViewOwner owner;
  cEditorWindowFixture f;
  cRecordingWidget* host = nullptr;
  cGotoLineDialog* bar = nullptr;
};

TEST_F(cGotoLineDialogWallClockTest, TheFieldsTurnWhatTheUserTypedIntoIndicesOrEmptyThemselves) {
  struct cRow {
    std::string text;
    int index;
    std::string left;
  };
  const std::vector<cRow> rows = {
      {"1", 0, "1"},
      {"120", 119, "120"},
      {"0", -1, ""},
      {"", -1, ""},
      {"x7", -1, ""},
      {"#1A", 25, "#1A"},
      // Too large for a signed index: nothing to go to, and the field keeps it.
      {"2147483649", -2147483648, "2147483649"},
      {"4294967295", -2, "4294967295"},
  };
  for (const cRow& row : rows) {
    SCOPED_TRACE(row.text);
    fields().lineField->setText(ox3::cOxString(row.text));
    EXPECT_EQ(fields().getLineNumber(), row.index);
    EXPECT_EQ(lineText(), row.left);
    fields().positionField->setText(ox3::cOxString(row.text));
    EXPECT_EQ(fields().getTextPosition(), row.index);
  }
  fields().setLineNumber(41);
  EXPECT_EQ(lineText(), "42");
  fields().setLineNumber(-1);
  EXPECT_EQ(lineText(), "");
  bar->setCurrentLineAndPos(9, 120);
  EXPECT_EQ(bar->caretLabel->getLabel(), "Line: 10, Position : 121  ");
  // Shown or hidden, 67 shows the caret; other numbers change nothing.
  cOxTextEditorAction caret(67, 4LL, 77LL);
  EXPECT_TRUE(bar->executeAction(caret));
  EXPECT_EQ(bar->caretLabel->getLabel(), "Line: 5, Position : 78  ");
  cOxTextEditorAction other(68, 1LL, 1LL);
  EXPECT_TRUE(bar->executeAction(other));
  EXPECT_EQ(bar->caretLabel->getLabel(), "Line: 5, Position : 78  ");
  // The go command sends nothing for a field that gives no index.
  fields().lineField->setText(ox3::cOxString("0"));
  bar->on_commandEvent(gotoLineDialog::cmd_go);
  EXPECT_EQ(owner.count(174), 0);
}

TEST_F(cGotoLineDialogWallClockTest, ReturnGoesToTheTypedLineOrToThePositionOfTheFieldEnteredLast) {
  ASSERT_TRUE(showShown());
  EXPECT_TRUE(bar->getFlagLineMode());
  ASSERT_TRUE(f.focus(fields().lineField));
  owner.clear();
  // Only digits are typed into the fields.
  f.typeText("1x2");
  EXPECT_EQ(lineText(), "12");
  f.type(XK_Return);
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(174) == 1; }));
  EXPECT_EQ(owner.of(174).front().getIntArgument(0), 11);
  // Entering the position field empties the line field and turns Return
  // to positions.
  ASSERT_TRUE(f.focus(fields().positionField));
  ASSERT_TRUE(gtkPumpUntil([&] { return !bar->getFlagLineMode(); }));
  EXPECT_EQ(lineText(), "");
  f.typeText("300");
  f.type(XK_Return);
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(176) == 1; }));
  EXPECT_EQ(owner.of(176).front().getIntArgument(0), 299);
  // Tab goes back to the line field, which empties the position field.
  f.type(XK_Tab);
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getFlagLineMode(); }));
  EXPECT_EQ(fields().positionField->getText(), "");
  // A typed number with nothing after it stays where it is: the bar stays
  // open.
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_shown);
}

TEST_F(cGotoLineDialogWallClockTest, KeysReachTheViewOnceAndClosingReportsHidden) {
  ASSERT_TRUE(showShown());
  ASSERT_TRUE(f.focus(fields().lineField));
  host->log.clear();
  owner.clear();
  f.type(XK_Up);
  f.type(XK_Page_Down);
  f.type(XK_g, {XK_Control_L});
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(92) == 1; }));
  EXPECT_EQ(owner.count(114), 1);
  EXPECT_EQ(owner.count(121), 1);
  EXPECT_EQ(owner.of(92).front().getIntArgument(0), 'g');
  // Consumed by the bar (the Control key alone may travel on).
  for (const char* acted : {"key 7 ''", "key 15 ''", "key 3 'g'"}) EXPECT_FALSE(host->has(acted)) << acted;
  owner.clear();
  ASSERT_TRUE(editorClickButton(f.xClient, bar->buttons, gotoLineDialog::cmd_close));
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(86) >= 2; }));
  EXPECT_EQ(owner.actions.front().type, 86u);
  EXPECT_EQ(bar->getCurrentPosition(), autoHiddenWidget::position_hidden);
}

}  // namespace
}  // namespace ox3::test
