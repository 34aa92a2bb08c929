/*
 * Checks a cOxScintillaDetached page in its two states, docked and floating: its layout, whose
 * search settings its view uses, and whether a request is carried out by the page or passed to the
 * owner. The fixture builds the page without a view, and addView() attaches one where a test needs
 * it. setFlagDetached switches the state, after which the tests compare the view's geometry and
 * pointers and count the numbered actions in the owner. They clear the owner before a step whose
 * actions they count, so that earlier ones do not mix in.
 */
#include "editor/notebook/cOxScintillaDetached.h"

#include <gtest/gtest.h>

#include "editor/notebook/cOxTextEditorFileName.h"
#include "editor/pages/cFindReplaceDialog.h"
#include "editor/pages/cGotoLineDialog.h"
#include "editor/view/cOxScintilla.h"
#include "tests/editor/editorPageTestSupport.h"

namespace ox3::test {
namespace {

// A page of 600 x 320 as the notebook or the editor page makes it, with its
// view; the owner records what the page passes on.
class cOxScintillaDetachedWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    f.create(600, 320);
    page = new cOxScintillaDetached(f.top, settings, owner);
    page->createDetached();
    f.setContents("detachable page", page);
  }
  // The Scintilla control is created before the page receives the view. The page is passed twice,
  // as parent widget and, dereferenced, as the view's second argument.
  void addView() {
    view = new cOxScintilla(page, *page, settings);
    view->createScintilla();
    page->setScintilla(view);
  }
  // Position and size in the order x, y, width, height, so that one comparison covers all four.
  std::vector<int> geometry(gtkOxWidget* widget) {
    int x, y, w, h;
    widget->getWidgetPositionAndSize(x, y, w, h);
    return {x, y, w, h};
  }
  // Asked of the label at run time, because the height depends on the font in use.
  int labelHeight() {
    int w = 0, h = 0;
    page->getFileNameLabel()->getWidgetMinimumSize(w, h);
    return h;
  }

  cOxScintillaConfiguration settings;
  cViewOwner owner;
  cEditorWindowFixture f;
  cOxScintillaDetached* page = nullptr;
  cOxScintilla* view = nullptr;
  oxTestTempDirectory dir{"oxdetached"};
};

// Without a view the page must still answer: not modified, and -1 for the positions.
TEST_F(cOxScintillaDetachedWallClockTest, ANewPageShowsAnEmptyFileNameAndHandsItsIdToTheView) {
  ASSERT_NE(page->getFileNameLabel(), nullptr);
  EXPECT_EQ(page->getFileNameLabel()->getLabel(), "");
  EXPECT_EQ(page->getWidgetLabel(), "cOxScintillaDetached");
  EXPECT_EQ(page->getFileName(), "");
  EXPECT_FALSE(page->GetModify());
  EXPECT_EQ(page->GetCurrentPos(), -1);
  EXPECT_EQ(page->GetSelectionStart(), -1);
  // Set before there is a view, the id must reach the view attached later; changed to 6
  // afterwards, it must reach the view at once.
  page->setUniqueId(5);
  addView();
  EXPECT_EQ(view->viewId, 5);
  page->setUniqueId(6);
  EXPECT_EQ(view->viewId, 6);
  // 43 hides the label and 42 shows it again.
  cOxTextEditorAction hide(43);
  page->executeAction(hide);
  EXPECT_FALSE(page->getFileNameLabel()->getFlagShown());
  cOxTextEditorAction show(42);
  page->executeAction(show);
  EXPECT_TRUE(page->getFileNameLabel()->getFlagShown());
}

TEST_F(cOxScintillaDetachedWallClockTest, ADockedNotebookPageGivesItsViewTheWholeSpaceOthersKeepABorder) {
  addView();
  page->resizeWidget(0, 0, 600, 300);
  // The label has 5 pixels above and below it. With a label 20 high, below is 30: the bordered
  // view is then {1, 31, 597, 267}, and as a docked notebook page {0, 30, 600, 270}.
  const int below = labelHeight() + 10;
  EXPECT_EQ(geometry(view), (std::vector<int>{1, below + 1, 597, 300 - below - 3}));
  EXPECT_EQ(geometry(page->getFileNameLabel()), (std::vector<int>{5, 5, 590, labelHeight()}));
  // Docked, every layout tells the owner (134).
  EXPECT_GT(owner.count(134), 0);
  page->setFlagNotebookPage(true);
  page->layoutDetached();
  EXPECT_EQ(geometry(view), (std::vector<int>{0, below, 600, 300 - below}));
  // Floating: a 5-pixel frame, the button column, then the bordered view.
  owner.clear();
  page->setFlagDetached(true);
  ASSERT_NE(page->getButtonBar(), nullptr);
  int barWidth = 0, barHeight = 0;
  page->getButtonBar()->getWidgetMinimumSize(barWidth, barHeight);
  page->layoutDetached();
  EXPECT_EQ(geometry(page->getButtonBar()), (std::vector<int>{5, 5, barWidth, 290}));
  // With a bar 40 wide and below at 30, x is 55 and the view {56, 36, 537, 257}. The 290 is the
  // page's 300 less the 5-pixel frame at top and bottom.
  const int x = 5 + barWidth + 10;
  EXPECT_EQ(geometry(view), (std::vector<int>{x + 1, 5 + below + 1, 600 - 10 - barWidth - 10 - 3, 290 - below - 3}));
  // Floating, the layout must not notify the owner; the count covers only what came after the
  // clear above.
  EXPECT_EQ(owner.count(134), 0);
}

TEST_F(cOxScintillaDetachedWallClockTest, FloatingThePageGivesTheViewItsOwnSettingsAndDockingTakesThemBack) {
  addView();
  // Both configurations get a start position first, so that the checks can tell which one floating
  // resets: the page's own becomes undefined, the shared one stays.
  settings.findReplace.defineSearchStartPosition(3, 4);
  page->getOwnFindReplaceConf().defineSearchStartPosition(7, 8);
  page->setFlagDetached(true);
  EXPECT_TRUE(page->getFlagDetached());
  EXPECT_EQ(view->individualFindReplaceConfiguration, &page->getOwnFindReplaceConf());
  EXPECT_EQ(view->individualMenuActivationFlags, &page->getOwnMenuActivation());
  EXPECT_TRUE(page->getOwnFindReplaceConf().checkSearchStartPositionIsUndefined());
  EXPECT_FALSE(settings.findReplace.checkSearchStartPositionIsUndefined());
  ASSERT_NE(page->getButtonBar(), nullptr);
  EXPECT_TRUE(page->getButtonBar()->getFlagShown());
  // Floating, the page carries the bars' requests out itself.
  owner.clear();
  cOxTextEditorAction start(96);
  page->textEditorVirtualExecuteCallBackAction(start);
  cOxTextEditorAction menus(105);
  page->textEditorVirtualExecuteCallBackAction(menus);
  EXPECT_EQ(owner.count(96), 0);
  EXPECT_EQ(owner.count(105), 0);
  // Its own find bar, bound to its own settings.
  page->on_commandEvent(cOxScintillaDetached::cmd_find);
  ASSERT_NE(page->getFindReplaceDialog(), nullptr);
  EXPECT_TRUE(page->getFindReplaceDialog()->checkUsesIndividualFindReplaceConf(&page->getOwnFindReplaceConf()));

  // Docking hides the button bar but keeps the object, so getButtonBar may still be used. The
  // view's two pointers go back to null, which ends its use of the page's own settings.
  page->setFlagDetached(false);
  EXPECT_FALSE(page->getButtonBar()->getFlagShown());
  EXPECT_FALSE(page->checkFindReplaceDialogIsShown());
  EXPECT_EQ(view->individualFindReplaceConfiguration, nullptr);
  EXPECT_EQ(view->individualMenuActivationFlags, nullptr);
  // Docked, the same requests go to the owner.
  owner.clear();
  cOxTextEditorAction startDocked(96), menusDocked(105);
  page->textEditorVirtualExecuteCallBackAction(startDocked);
  page->textEditorVirtualExecuteCallBackAction(menusDocked);
  EXPECT_EQ(owner.count(96), 1);
  EXPECT_EQ(owner.count(105), 1);
}

TEST_F(cOxScintillaDetachedWallClockTest, TheLabelFollowsTheFileAndTheToolButtonsItsState) {
  addView();
  page->setUniqueId(3);
  const std::string name = (dir / "amp.sp").string();
  editorWriteBytes(name, "* amplifier\nR1 a b 1k\n");
  page->setFlagDetached(true);
  cOxTextEditorAction open(182, name, 0LL, -1LL);
  ASSERT_TRUE(page->executeAction(open));
  EXPECT_EQ(page->getFileNameLabel()->getFullText(), name);
  EXPECT_EQ(page->getFileName(), name);
  EXPECT_EQ(page->getShortFileName(), "amp.sp");
  ASSERT_GT(owner.count(90), 0);
  // The button states are refreshed by this call, so the test repeats it after each change before
  // reading them.
  page->updateMenuActivationIml();
  oxBitmapButtonBar* bar = page->getButtonBar();
  // A file just opened has nothing to save, while Save As is offered regardless; the insertion
  // below turns Save on.
  EXPECT_FALSE(bar->getFlagButtonEnabled(cOxScintillaDetached::cmd_save));
  EXPECT_TRUE(bar->getFlagButtonEnabled(cOxScintillaDetached::cmd_save_as));
  view->InsertTextRaw(0, "x");
  page->updateMenuActivationIml();
  EXPECT_TRUE(page->GetModify());
  EXPECT_TRUE(bar->getFlagButtonEnabled(cOxScintillaDetached::cmd_save));
  page->on_commandEvent(cOxScintillaDetached::cmd_find);
  page->updateMenuActivationIml();
  // With the page's find bar already open, its button is disabled.
  EXPECT_FALSE(bar->getFlagButtonEnabled(cOxScintillaDetached::cmd_find));
  // "Attach To Tabs" asks the owner with the page's id.
  owner.clear();
  page->on_commandEvent(cOxScintillaDetached::cmd_attach);
  ASSERT_EQ(owner.count(132), 1);
  EXPECT_EQ(owner.of(132).front().getIntArgument(0), 3);
  // The search loop starts again at the selection.
  view->msg(SCI_SETSEL, 4, 9);
  view->searchWrappedForward = view->searchWrappedBackward = true;
  page->clearLoopFlags();
  EXPECT_EQ(view->searchStartPosition, 4);
  EXPECT_FALSE(view->searchWrappedForward);
  EXPECT_FALSE(view->searchWrappedBackward);
}

TEST_F(cOxScintillaDetachedWallClockTest, KeysTypedInTheViewReachTheOwnerOrThePage) {
  addView();
  ASSERT_TRUE(f.show());
  view->SetText("alpha beta");
  ASSERT_TRUE(f.focus(view));
  owner.clear();
  f.type(XK_F3);
  f.type(XK_F3, {XK_Shift_L});
  f.type(XK_a, {XK_Control_L});
  f.type(XK_f, {XK_Control_L});
  // Ctrl+F was typed last, so once its action 92 is there the keys before it have been handled too
  // and can be checked without waiting.
  ASSERT_TRUE(gtkPumpUntil([&] { return owner.count(92) >= 1; }));
  EXPECT_EQ(owner.count(110), 1);
  EXPECT_EQ(owner.count(111), 1);
  // Ctrl+A is the page's, docked or floating; Ctrl+F docked the owner's.
  EXPECT_EQ(view->GetSelectionStart(), 0);
  // "alpha beta" is 10 characters long, so 0 to 10 is the whole text.
  EXPECT_EQ(view->GetSelectionEnd(), 10);
  // Folded to lower case, so that the test accepts the key code of either F or f.
  EXPECT_EQ(std::tolower(static_cast<int>(owner.of(92).front().getIntArgument(0))), 'f');
  // Called directly and not typed; true says that the page handled the key, which it did by
  // sending action 109.
  EXPECT_TRUE(page->on_keyDown(oxSystemSettings::key_escape, ""));
  EXPECT_EQ(owner.count(109), 1);

  page->setFlagDetached(true);
  ASSERT_TRUE(f.focus(view));
  owner.clear();
  f.type(XK_f, {XK_Control_L});
  ASSERT_TRUE(gtkPumpUntil([&] { return page->checkFindReplaceDialogIsShown(); }));
  // The floating page opened its own find bar, so the key must not also reach the owner.
  EXPECT_EQ(owner.count(92), 0);
}

TEST_F(cOxScintillaDetachedWallClockTest, EscapeInAFloatingPagesBarGivesTheViewBackTheFocus) {
  addView();
  ASSERT_TRUE(f.show());
  view->SetText("text\n");
  page->setFlagDetached(true);
  // As the notebook does: Escape (109) comes back as request 24 to the page.
  owner.answer = [&](cOxTextEditorAction& action) {
    if (action.type != 109) return;
    cOxTextEditorAction hide(24);
    page->executeAction(hide);
  };
  struct cRow {
    KeySym key;
    // A function and not a stored pointer, because the bar may not exist until its key has been
    // typed; each wait asks the page again.
    std::function<gtkOxWidget*()> bar;
  };
  const std::vector<cRow> rows = {
      {XK_g, [&]() -> gtkOxWidget* { return page->getGotoLineDialog(); }},
      {XK_f, [&]() -> gtkOxWidget* { return page->getFindReplaceDialog(); }},
  };
  for (const cRow& row : rows) {
    SCOPED_TRACE(XKeysymToString(row.key));
    ASSERT_TRUE(f.focus(view));
    f.type(row.key, {XK_Control_L});
    ASSERT_TRUE(gtkPumpUntil([&] { return row.bar() != nullptr && row.bar()->checkWidgetOrChildHasFocus(); }));
    f.type(XK_Escape);
    ASSERT_TRUE(gtkPumpUntil([&] { return !row.bar()->getFlagShown(); }));
    EXPECT_TRUE(gtkPumpUntil([&] { return view->checkWidgetHasFocus(); }));
    // Typed through the X client, the letter reaches the text only if the view really has the
    // focus. One "w" per row, each at the caret, turns "text" into "wwtext".
    f.typeText("w");
  }
  EXPECT_EQ(view->GetTextStd(), "wwtext\n");
}

}  // namespace
}  // namespace ox3::test
