/*
 * Checks how an editor page runs its status bar and the two bars, find/replace and goto-line, that
 * it lays over a view. A probe page supplies one view and passes call-backs to a recording owner.
 * The tests give the view a rectangle, open a bar and compare the bar's right and top edges with
 * those of the view. The bars are created on first use and then kept, and opening one hides the
 * other. Status messages may come from another thread and then show once the main loop runs.
 */
#include "editor/pages/cOxTextEditorPage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "editor/pages/cFindReplaceDialog.h"
#include "editor/pages/cGotoLineDialog.h"
#include "editor/view/cOxScintilla.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "tests/editor/editorPageTestSupport.h"

namespace ox3::test {
namespace {

// The smallest page: the bars' call-backs go to a recording owner, and one
// view stands where the test puts it.
class cProbeEditorPage : public cOxTextEditorPage {
 public:
  // The page is both the parent of the view and the receiver of its call-backs. owner_ is set
  // before the body runs, so a call-back during createScintilla already finds it.
  cProbeEditorPage(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cViewOwner& owner)
      : cOxTextEditorPage(parent, settings), owner_(owner) {
    view = new cOxScintilla(this, *this, settings);
    view->createScintilla();
    view->showWidget();
  }
  // Passes the action on without acting on it, so what the owner records is what the view and the
  // bars sent.
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override {
    owner_.textEditorVirtualExecuteCallBackAction(action);
  }
  // The sidebar's notices play no part in these tests, so they are all ignored.
  void sidebarWidgetVirtualIndicatorEntered() override {}
  void sidebarWidgetVirtualIndicatorMoved() override {}
  void sidebarWidgetVirtualIndicatorClicked() override {}
  void sidebarWidgetVirtualIndicatorClicked(unsigned) override {}
  void sidebarWidgetVirtualResized() override {}
  void sidebarWidgetVirtualResizing() override {}
  void sidebarWidgetVirtualCloseButtonHit() override {}
  void sidebarWidgetVirtualPermanentButtonHit() override {}
  void sidebarWidgetVirtualStyleChanged() override {}
  void sidebarWidgetVirtualTemporaryButtonHit() override {}
  void sidebarWidgetVirtualPageChanged() override {}
  void sidebarWidgetVirtualSidebarShown(bool) override {}

  cOxScintilla* view = nullptr;

 private:
  // Held by reference: the owner must outlive the page.
  cViewOwner& owner_;
};

class cOxTextEditorPageWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    f.create(640, 360);
    page = new cProbeEditorPage(f.top, settings, owner);
    f.setContents("editor page base", page);
  }
  // Places the view after the window is shown, then lets the main loop run briefly so that the
  // layout settles before a test measures anything.
  bool showWithView(int x, int y, int w, int h) {
    if (!f.show()) return false;
    page->view->resizeWidget(x, y, w, h);
    gtkPumpFor(50);
    return true;
  }
  // The bar's rectangle in page coordinates.
  template <class Bar>
  std::vector<int> rectangle(Bar* bar) {
    // The result is {x, y, width, height}, so elements 0 and 2 added together give the right edge.
    int x, y, w, h;
    bar->getWidgetPositionAndSize(x, y, w, h);
    return {x, y, w, h};
  }

  // Members are destroyed in reverse order, so f goes first, while the settings and the owner that
  // the page refers to still exist.
  cOxScintillaConfiguration settings;
  cViewOwner owner;
  cEditorWindowFixture f;
  cProbeEditorPage* page = nullptr;
};

TEST_F(cOxTextEditorPageWallClockTest, WithoutStatusBarMessagesAndTheStatusBarOptionChangeNothing) {
  // There is no status bar yet, so the message is dropped and the option below must leave its
  // setting at false.
  page->printStatusBarMessage(1, "Opened file \"%%\".", "a.sp");
  cOxTextEditorAction enable(textEditorAction::act_option_enable_status_bar, 1LL);
  page->executeActionEditorPage(enable);
  EXPECT_FALSE(settings.flagStatusBar);
  EXPECT_EQ(page->getStatusBar(), nullptr);
  EXPECT_FALSE(page->checkFindReplaceDialogHasFocus());

  page->createStatusBar();
  wxCustomStatusBarImpl* bar = page->getStatusBar();
  ASSERT_NE(bar, nullptr);
  // A second call keeps the bar that is there, so pointers to it stay valid.
  page->createStatusBar();
  EXPECT_EQ(page->getStatusBar(), bar);
  // Without its argument the option changes nothing either.
  cOxTextEditorAction bare(textEditorAction::act_option_enable_status_bar);
  page->executeActionEditorPage(bare);
  EXPECT_FALSE(settings.flagStatusBar);
  // The same action that did nothing before now takes effect, because the status bar exists.
  page->executeActionEditorPage(enable);
  EXPECT_TRUE(settings.flagStatusBar);
  cOxTextEditorAction disable(textEditorAction::act_option_enable_status_bar, 0LL);
  page->executeActionEditorPage(disable);
  EXPECT_FALSE(settings.flagStatusBar);
}

TEST_F(cOxTextEditorPageWallClockTest, AMessageFromAWorkerThreadShowsOnceTheMainLoopRuns) {
  ASSERT_TRUE(f.show());
  settings.flagStatusBar = true;
  page->createStatusBar();
  wxCustomStatusBarImpl* bar = page->getStatusBar();
  // On the GUI thread the message is in the bar as soon as the call returns, with the file name in
  // it and no main loop run in between.
  page->printStatusBarMessage(1, "Opened file \"%%\".", "first.sp");
  EXPECT_NE(bar->getCurrentMessage().find("first.sp"), std::string::npos);
  const auto before = std::chrono::steady_clock::now();
  std::thread worker([&] { page->printStatusBarMessage(4, "Saved file \"%%\".", "second.sp"); });
  // The main thread sits in join and runs no main loop, so a worker that waited for the GUI would
  // never finish.
  worker.join();
  // The worker neither waited for the GUI thread nor touched the widget.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
  EXPECT_EQ(bar->getCurrentMessage().find("second.sp"), std::string::npos);
  // Running the main loop delivers the queued message, and its severity 4 arrives with it.
  ASSERT_TRUE(gtkPumpUntil([&] { return bar->getCurrentMessage().find("second.sp") != std::string::npos; }));
  EXPECT_EQ(bar->getLastSeverity(), 4u);
}

TEST_F(cOxTextEditorPageWallClockTest, TheBarsStandInTheTopRightCornerOfTheViewOneAtATime) {
  // The view spans x from 40 to 40 + 400 = 440 and starts at y 30; the bars must end and start
  // there.
  ASSERT_TRUE(showWithView(40, 30, 400, 240));
  // The second argument picks the layout: 0 gives find, 3 gives replace.
  page->createFindReplaceDialog(page->view, 0);
  cFindReplaceDialog* find = page->getFindReplaceDialog();
  ASSERT_NE(find, nullptr);
  std::vector<int> r = rectangle(find);
  EXPECT_EQ(r[0] + r[2], 440);
  EXPECT_EQ(r[1], 30);
  EXPECT_TRUE(page->checkFindReplaceDialogIsShown());
  EXPECT_EQ(find->getDialogType(), genericFindReplaceDialog::find);

  // Opening it again only changes the layout, in place.
  page->createFindReplaceDialog(page->view, 3);
  // find is still the pointer from the first opening, so this also shows that the bar was reused
  // and not built anew.
  EXPECT_EQ(find->getDialogType(), genericFindReplaceDialog::replace);
  EXPECT_EQ(rectangle(find)[0] + rectangle(find)[2], 440);

  // The goto-line bar hides the find bar at once and shows the caret.
  page->view->SetText("one\ntwo\nthree\n");
  page->view->GotoPos(9);
  page->createGotoLineDialog(page->view);
  cGotoLineDialog* gotoBar = page->getGotoLineDialog();
  ASSERT_NE(gotoBar, nullptr);
  EXPECT_FALSE(page->checkFindReplaceDialogIsShown());
  EXPECT_TRUE(page->checkGotoLineDialogIsShown());
  r = rectangle(gotoBar);
  EXPECT_EQ(r[0] + r[2], 440);
  EXPECT_EQ(r[1], 30);
  EXPECT_EQ(gotoBar->caretLabel->getLabel(), "Line: 3, Position : 10  ");
  // Asking again while it is shown refreshes nothing.
  page->view->GotoPos(0);
  page->createGotoLineDialog(page->view);
  EXPECT_EQ(gotoBar->caretLabel->getLabel(), "Line: 3, Position : 10  ");

  // A moved view takes the shown bar along.
  page->view->resizeWidget(10, 60, 500, 200);
  page->repositionDialogs(page->view);
  r = rectangle(gotoBar);
  EXPECT_EQ(r[0] + r[2], 510);
  EXPECT_EQ(r[1], 60);

  // Hiding works in the other direction too: opening find puts the goto-line bar away.
  page->createFindReplaceDialog(page->view, 0);
  EXPECT_FALSE(page->checkGotoLineDialogIsShown());
  page->hideDialogs();
  EXPECT_FALSE(page->checkFindReplaceDialogIsShown());
  EXPECT_FALSE(page->checkGotoLineDialogIsShown());
}

TEST_F(cOxTextEditorPageWallClockTest, ANarrowViewNarrowsTheBarAndNoViewOpensNothing) {
  ASSERT_TRUE(showWithView(0, 0, 600, 300));
  page->createFindReplaceDialog(page->view, 0);
  cFindReplaceDialog* find = page->getFindReplaceDialog();
  int minimumWidth = 0, minimumHeight = 0;
  find->getWidgetMinimumSize(minimumWidth, minimumHeight);
  // Makes sure that the 120 pixels used below really are less than the bar asks for; otherwise the
  // test would prove nothing.
  ASSERT_GT(minimumWidth, 120);
  page->hideDialogs();
  page->view->resizeWidget(0, 0, 120, 300);
  // The bar gives up its minimum width and takes exactly the 120 pixels of the view, instead of
  // starting left of it.
  page->createFindReplaceDialog(page->view, 0);
  std::vector<int> r = rectangle(find);
  EXPECT_EQ(r[0], 0);
  EXPECT_EQ(r[2], 120);
  // Without view nothing opens.
  page->hideDialogs();
  page->createFindReplaceDialog(nullptr, 0);
  page->createGotoLineDialog(nullptr);
  EXPECT_FALSE(page->checkFindReplaceDialogIsShown());
  // The goto-line bar was never opened in this test, so a null view must not even create it. The
  // find bar exists from before and merely stays hidden.
  EXPECT_EQ(page->getGotoLineDialog(), nullptr);
}

TEST_F(cOxTextEditorPageWallClockTest, TheSelectionBecomesTheSearchTextOnlyWhileTheViewHasTheFocus) {
  ASSERT_TRUE(showWithView(0, 0, 600, 300));
  page->view->SetText("alpha beta gamma");
  // The end of a selection is exclusive: 6 to 10 covers "beta".
  page->view->msg(SCI_SETSEL, 6, 10);
  ASSERT_TRUE(f.focus(page->view));
  page->createFindReplaceDialog(page->view, 0);
  cFindReplaceDialog* find = page->getFindReplaceDialog();
  EXPECT_EQ(find->getControls()->getSearchText(), "beta");
  // With the focus in the bar itself the field is left alone.
  ASSERT_TRUE(gtkPumpUntil([&] { return page->checkFindReplaceDialogHasFocus(); }));
  // Selects "gamma" while the focus is in the bar. Had the selection been taken over, the field
  // would no longer read "beta".
  page->view->msg(SCI_SETSEL, 11, 16);
  page->createFindReplaceDialog(page->view, 3);
  EXPECT_EQ(find->getControls()->getSearchText(), "beta");
}

}  // namespace
}  // namespace ox3::test
