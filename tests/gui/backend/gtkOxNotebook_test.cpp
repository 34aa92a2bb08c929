/*
 * Exercises a notebook through its calls and through real clicks, keys and drags, with a subclass
 * that logs each report the notebook makes to its owner side. Tests clear that log before the step
 * they examine, then look for entries or their order in it. The first group covers current page,
 * tabs and tab menu. The second detaches pages into windows of their own and brings them back by
 * call, by closing the window or by removal. The last opens the tab menu of the extended notebook.
 * Pages removed from a notebook stay alive, so some tests delete them themselves.
 */
#include "gui/backend/gtkOxNotebook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/backend/gtkOxEdit.h"
#include "gui/widgets/cOxNotebookExtensions.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/gui/gtkRightToLeftTestSupport.h"

namespace ox3::test {
namespace {

// A notebook whose owner side records every report.
class cRecordingNotebook : public ox3::gtkOxNotebook {
 public:
  using gtkOxNotebook::gtkOxNotebook;
  void on_notebookPageAdded(void*, const std::string& label) override { log.push_back("added " + label); }
  void on_notebookPageRemoved(void*) override { log.push_back("removed"); }
  // The answer decides whether a click on the close button may remove the page; setting
  // allowRemoval to false refuses it.
  bool on_notebookPageCanBeRemoved(void*) override {
    log.push_back("may remove");
    return allowRemoval;
  }
  void on_notebookPageChanged(int from, int to) override {
    log.push_back("changed " + std::to_string(from) + " " + std::to_string(to));
  }
  void on_notebookContextMenuShown(bool shown) override { log.push_back(shown ? "menu" : "menu gone"); }
  void on_commandEvent(long id) override { log.push_back("command " + std::to_string(id)); }
  void on_notebookPageDetached(void*) override { log.push_back("detached"); }
  void on_notebookPageAttached(void*) override { log.push_back("attached"); }
  // Matches whole entries, so "changed 1 2" has to be spelled exactly as it was logged.
  bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }

  std::vector<std::string> log;
  bool allowRemoval = true;
};

class gtkOxNotebookWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    notebook = new cRecordingNotebook(owner);
    place(notebook, 10, 10, 360, 250);
  }
  cRecordingWidget* addPage(const char* label, bool current = false) {
    auto* page = new cRecordingWidget(notebook);
    // The last argument is the bitmap id, and 0 gives the tab no image. The notebook returns the
    // page it was given.
    EXPECT_EQ(notebook->addNotebookPage(page, label, current, 0), page);
    return page;
  }
  // Screen centre of a tab's label.
  void tabCentre(int index, int& sx, int& sy) {
    GtkWidget* box = notebook->getTab(index)->tabBox;
    int ox, oy;
    notebook->getWidgetScreenPosition(ox, oy);
    // Aims a third of the way along the tab box and at half its height: a box 90 pixels wide is
    // hit 30 pixels in. Allocations are relative to the notebook's window, so its screen origin is
    // added.
    sx = ox + box->allocation.x + box->allocation.width / 3;
    sy = oy + box->allocation.y + box->allocation.height / 2;
  }

  cRecordingNotebook* notebook = nullptr;
};

TEST_F(gtkOxNotebookWallClockTest, TheFirstPageBecomesCurrentAndIsReportedAfterItsAdd) {
  addPage("Devices");
  int index = -1;
  EXPECT_TRUE(notebook->getCurrentNotebookPageIndex(index));
  EXPECT_EQ(index, 0);
  auto added = std::find(notebook->log.begin(), notebook->log.end(), "added Devices");
  ASSERT_NE(added, notebook->log.end());
  // The search starts at the "added" entry, so a change reported before the add would not be
  // found. The -1 means that no page was current before, and the page becomes current although it
  // was added without asking for it.
  EXPECT_NE(std::find(added, notebook->log.end(), "changed -1 0"), notebook->log.end());
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 1);
  EXPECT_EQ(notebook->getNotebookPageText(0), "Devices");
}

// Pages added while their window is not on screen yet: the one behind the
// current page is laid out, with what it holds, once the window is shown,
// as a page added later is, so it can be drawn off screen.
TEST_F(gtkOxNotebookWallClockTest, APageAddedBeforeItsWindowIsShownIsLaidOutBehindTheCurrentOne) {
  auto* later = new gtkOxTopWidget(*root, nullptr, 400, 300);
  auto* contents = new cRecordingWidget(later);
  later->setContents("Later", contents);
  auto* book = new cRecordingNotebook(contents);
  book->resizeWidget(10, 10, 360, 250);
  auto* front = new cRecordingWidget(book);
  auto* behind = new cRecordingWidget(book);
  auto* inside = new cRecordingWidget(behind);
  ASSERT_EQ(book->addNotebookPage(front, "Front", true, 0), front);
  ASSERT_EQ(book->addNotebookPage(behind, "Behind", false, 0), behind);
  gtk_widget_show_all(later->getGtkWidget());
  ASSERT_TRUE(gtkPumpUntil([&] { return front->checkWidgetIsShown(); }));
  int width = 0, height = 0;
  EXPECT_TRUE(gtkPumpUntil([&] {
    behind->getSizeWH(width, height);
    // The notebook is 360 x 250, so a page that was laid out is well past 100 pixels both ways;
    // the pending flag must have cleared as well.
    return width > 100 && height > 100 && !behind->getFlagLayoutPending();
  })) << width << "x" << height;
  EXPECT_TRUE(GTK_WIDGET_REALIZED(inside->getGtkWidget()));
  // Laid out and realized, but not on screen, since Front is the current page.
  EXPECT_FALSE(behind->checkWidgetIsShown());
  delete later;
}

TEST_F(gtkOxNotebookWallClockTest, SwitchingSkipsTheCurrentAndDisabledTabs) {
  addPage("A");
  addPage("B");
  addPage("C");
  addPage("D");
  EXPECT_TRUE(notebook->switchToNotebookTab(2));
  notebook->log.clear();
  // Page 2 is already current: the call returns false and reports nothing.
  EXPECT_FALSE(notebook->switchToNotebookTab(2));
  EXPECT_TRUE(notebook->log.empty());
  // Disabling the current tab moves to a neighbour, here from 2 back to 1.
  notebook->enableTab(2, false);
  int index;
  notebook->getCurrentNotebookPageIndex(index);
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(notebook->switchToNotebookTab(2));
  EXPECT_FALSE(notebook->checkTabIsEnabled(2));
  // Four tabs exist; an index past them counts as enabled.
  EXPECT_TRUE(notebook->checkTabIsEnabled(9));
  gtkPumpFor(50);
  // A click on the disabled tab leaves page 1 current and reports nothing.
  notebook->log.clear();
  int sx, sy;
  tabCentre(2, sx, sy);
  x.click(sx, sy);
  gtkPumpFor(150);
  notebook->getCurrentNotebookPageIndex(index);
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(notebook->has("changed 1 2"));
  // A click on an enabled tab switches.
  tabCentre(3, sx, sy);
  x.click(sx, sy);
  EXPECT_TRUE(gtkPumpUntil([&] { return notebook->getCurrentNotebookPage() == notebook->getNotebookPage(3); }));
  notebook->enableTab(0, true);
  notebook->switchToNotebookTab(0);
  // Tab 0 has none before it, so disabling it moves forward to 1, where disabling tab 2 moved
  // back.
  notebook->enableTab(0, false);
  notebook->getCurrentNotebookPageIndex(index);
  EXPECT_EQ(index, 1);
}

// Control+PageDown and Control+PageUp change the page whichever widget of
// the page holds the focus (a field, or a widget that takes every key, as a
// plot or a table does), past a disabled tab and round past either end;
// the focus goes into the page shown, so the next key stays on screen.
TEST_F(gtkOxNotebookWallClockTest, ControlPageKeysChangeThePageFromAnyWidgetOnIt) {
  cRecordingWidget* first = addPage("A");
  addPage("B");
  cRecordingWidget* third = addPage("C");
  auto* field = new gtkOxSingleLineEdit(first, 70);
  place(field, 10, 10, 150, 28);
  // With B disabled, the keys can reach just 0 and 2. The presses below go 0 to 2, round the end
  // to 0, then back round the start to 2.
  notebook->enableTab(1, false);
  const auto current = [&] {
    int index = -1;
    notebook->getCurrentNotebookPageIndex(index);
    return index;
  };
  // True when the focus is on the page itself or on any widget inside it, as a page without a
  // field can take the focus itself.
  const auto focusIn = [&](gtkOxWidget* page) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top->getGtkWidget()));
    return focus != nullptr &&
           (focus == page->getGtkWidget() || gtk_widget_is_ancestor(focus, page->getGtkWidget()) != FALSE);
  };
  gtk_widget_grab_focus(field->getGtkWidget());
  ASSERT_TRUE(gtkPumpUntil([&] { return field->checkWidgetHasFocus(); }));
  // PageDown alone is the field's own key.
  x.type(XK_Page_Down);
  gtkPumpFor(100);
  EXPECT_EQ(current(), 0);
  x.type(XK_Page_Down, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == 2; })) << current();
  EXPECT_TRUE(gtkPumpUntil([&] { return focusIn(third); }));
  x.type(XK_Page_Down, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == 0; })) << current();
  EXPECT_TRUE(gtkPumpUntil([&] { return focusIn(first); }));
  x.type(XK_Page_Up, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return current() == 2; })) << current();
  EXPECT_TRUE(notebook->has("changed 0 2"));
  // Skipping must not make the disabled page current even for a moment, which a logged change to 1
  // would show.
  EXPECT_FALSE(notebook->has("changed 0 1"));
  EXPECT_FALSE(notebook->has("changed 2 1"));
}

// A tab labelled with a number shows it in a right-to-left language as in
// any other, where the language puts the tab.
TEST_F(gtkOxNotebookWallClockTest, NumbersReadLeftToRightInARightToLeftLanguage) {
  addPage("-0.5", true);
  addPage("Log");
  GtkWidget* label = notebook->getTab(0)->labelWidget;
  // GTK starts a widget with an allocation 1 pixel wide, so a greater width shows that the label
  // has been laid out.
  ASSERT_TRUE(gtkPumpUntil([&] { return label->allocation.width > 1; }));
  // Taken before the language changes, as the picture both right-to-left languages must match.
  const cInk leftToRight = drawnInk(label);
  for (const char* language : {"he_IL", "ar_EG"}) {
    SCOPED_TRACE(language);
    gtkTestRightToLeftLanguage rightToLeft(language);
    // A language that cannot be set up here ends the test as skipped, not failed.
    if (!rightToLeft.ok()) GTEST_SKIP() << rightToLeft.failure();
    ASSERT_EQ(gtk_widget_get_direction(notebook->getGtkWidget()), GTK_TEXT_DIR_RTL) << "the window lays out right to left";
    EXPECT_TRUE(gtkPumpUntil([&] { return shownInk(label) == leftToRight; }));
  }
}

TEST_F(gtkOxNotebookWallClockTest, TheCloseButtonAsksTheOwnerAndRemovalKeepsThePage) {
  cRecordingWidget* page = addPage("Log");
  gtkPumpFor(80);
  // The owner refuses, so the click on the close button must ask and then leave the page in place.
  notebook->allowRemoval = false;
  GtkWidget* close = notebook->getTab(0)->closeButtonWidget;
  ASSERT_NE(close, nullptr);
  int ox, oy;
  notebook->getWidgetScreenPosition(ox, oy);
  x.click(ox + close->allocation.x + close->allocation.width / 2, oy + close->allocation.y + close->allocation.height / 2);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->has("may remove"); }));
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 1);
  notebook->log.clear();
  // Removal by call does not ask the owner, whose refusal still stands, but it is reported.
  notebook->removeNotebookPageWithoutDeleting(page, true);
  EXPECT_FALSE(notebook->has("may remove"));
  EXPECT_TRUE(notebook->has("removed"));
  // Set to 7 so that the -1 for "no current page" must have been written by the call.
  int index = 7;
  EXPECT_FALSE(notebook->getCurrentNotebookPageIndex(index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(notebook->getCurrentNotebookPage(), nullptr);
  EXPECT_EQ(notebook->getNotebookPage(0), nullptr);
  // The page widget survives the removal.
  ASSERT_NE(page->getGtkWidget(), nullptr);
  EXPECT_TRUE(GTK_IS_WIDGET(page->getGtkWidget()));
}

TEST_F(gtkOxNotebookWallClockTest, TabTextsBitmapsAndTheHiddenTabs) {
  addPage("First");
  cRecordingWidget* second = addPage("Second");
  notebook->setNotebookPageText(1, "Renamed");
  EXPECT_EQ(notebook->getNotebookPageText(1), "Renamed");
  EXPECT_EQ(notebook->getNotebookPageText(5), "");
  notebook->setNotebookPageBitmapId(1, 0);
  EXPECT_EQ(notebook->getTab(1)->image, nullptr);
  notebook->setNotebookPageBitmapId(1, 85);
  GtkWidget* image = notebook->getTab(1)->image;
  ASSERT_NE(image, nullptr);
  // Setting the same bitmap id again must keep the image widget and not build a new one.
  notebook->setNotebookPageBitmapId(1, 85);
  EXPECT_EQ(notebook->getTab(1)->image, image);
  // A border of 3 is set first so that hiding the tabs has something to clear and showing them
  // something to restore. The pages' background style switches along with it.
  gtk_container_set_border_width(GTK_CONTAINER(notebook->getGtkWidget()), 3);
  notebook->setFlagShowTabs(false);
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(notebook->getGtkWidget())), 0u);
  EXPECT_EQ(second->getBackgroundStyle(), oxSystemSettings::bg_style_window);
  notebook->setFlagShowTabs(true);
  EXPECT_EQ(gtk_container_get_border_width(GTK_CONTAINER(notebook->getGtkWidget())), 3u);
  EXPECT_EQ(second->getBackgroundStyle(), oxSystemSettings::bg_style_notebook_page);
}

TEST_F(gtkOxNotebookWallClockTest, ARightClickOnATabOpensItsMenuAndADismissalPostsZero) {
  addPage("Menu");
  gtkPumpFor(80);
  int sx, sy;
  tabCentre(0, sx, sy);
  // Escape is typed from the main loop 200 ms later, when the menu is up, so the test needs no
  // control of its own while the menu is open. Returning FALSE makes the timer fire once.
  g_timeout_add(
      200,
      [](gpointer p) -> gboolean {
        static_cast<cXTestClient*>(p)->type(XK_Escape);
        return FALSE;
      },
      &x);
  x.click(sx, sy, 3);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->has("command 0"); }));
  EXPECT_TRUE(notebook->has("menu"));
  EXPECT_TRUE(notebook->has("menu gone"));
  // The index of the clicked tab is kept after the menu has closed.
  EXPECT_EQ(notebook->contextMenuPageIndex, 0);
  int index = -1;
  EXPECT_TRUE(notebook->notebookTabHitTest(notebook->getTab(0)->tabBox->allocation.x + 1,
                                           notebook->getTab(0)->tabBox->allocation.y + 1, index));
  EXPECT_EQ(index, 0);
  // A miss also writes the index: 1, one past the single tab, in place of the 0 found before.
  EXPECT_FALSE(notebook->notebookTabHitTest(-50, -50, index));
  EXPECT_EQ(index, 1);
}

}  // namespace
}  // namespace ox3::test

namespace ox3::test {
namespace {

class gtkOxNotebookFloatingWallClockTest : public gtkOxNotebookWallClockTest {};

TEST_F(gtkOxNotebookFloatingWallClockTest, ADetachedPageFloatsInATitledWindowOfTheNotebooksSize) {
  // The label begins with "* ", while the window is looked up under "run.cfg" alone.
  cRecordingWidget* page = addPage("* run.cfg");
  notebook->log.clear();
  notebook->detachNotebookPage(0);
  EXPECT_EQ(notebook->log.back(), "detached");
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 0);
  // Detaching is no removal: the owner is neither asked nor told of one.
  EXPECT_FALSE(notebook->has("may remove"));
  EXPECT_FALSE(notebook->has("removed"));
  ASSERT_EQ(notebook->getDetachedNotebookPage(0), page);
  EXPECT_EQ(notebook->getDetachedNotebookPage(1), nullptr);
  Window window = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (window = x.findWindowByTitle("run.cfg")) != 0; }));
  // The page now lives in the floating window, so its toplevel is that window and not the
  // fixture's.
  GtkWidget* top = gtk_widget_get_toplevel(page->getGtkWidget());
  int width = 0, height = 0;
  gtk_window_get_default_size(GTK_WINDOW(top), &width, &height);
  // The notebook was placed at 360 x 250, which makes the default size 356 x 215.
  EXPECT_EQ(width, 360 - 4);
  EXPECT_EQ(height, 250 - 35);
  EXPECT_TRUE(notebook->bringDetachedNotebookPageToFront(page));
  // Closing a page with close button removes it for good.
  x.sendDeleteWindow(window);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->has("removed"); }));
  EXPECT_EQ(notebook->getDetachedNotebookPage(0), nullptr);
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 0);
  gtkPumpFor(50);
  ASSERT_NE(page->getGtkWidget(), nullptr);
  // The page is out of the notebook but was not destroyed with its window, so the test has to
  // delete it.
  delete page;
}

TEST_F(gtkOxNotebookFloatingWallClockTest, AFloatingPageKeepsItsHiddenChildrenHidden) {
  cRecordingWidget* page = addPage("Parts");
  auto* shown = new cRecordingWidget(page);
  auto* hidden = new cRecordingWidget(page);
  shown->resizeWidget(0, 0, 50, 50);
  hidden->resizeWidget(60, 0, 50, 50);
  shown->showWidget();
  hidden->hideWidget();
  gtkPumpFor(50);
  notebook->detachNotebookPage(page);
  Window window = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (window = x.findWindowByTitle("Parts")) != 0 && x.isViewable(window); }));
  EXPECT_TRUE(gtkPumpUntil([&] { return shown->checkWidgetIsShown(); }));
  gtkPumpFor(50);
  // Showing the window together with everything in it would turn this child visible too.
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(hidden->getGtkWidget()));
  notebook->attachAllFloatingPages();
  gtkPumpFor(50);
  EXPECT_FALSE(GTK_WIDGET_VISIBLE(hidden->getGtkWidget()));
}

TEST_F(gtkOxNotebookFloatingWallClockTest, ClosingAPageWithoutCloseButtonBringsItBackWithItsBitmap) {
  // The flags are close, then detach, and they apply to tabs added afterwards. Here pages can be
  // detached but not closed.
  notebook->setDefaultTabButtons(false, true);
  addPage("Stay");
  cRecordingWidget* page = new cRecordingWidget(notebook);
  notebook->addNotebookPage(page, "Plot", false, 85);
  notebook->detachNotebookPage(page);
  notebook->log.clear();
  Window window = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (window = x.findWindowByTitle("Plot")) != 0; }));
  x.sendDeleteWindow(window);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->has("attached"); }));
  // Coming back is a new add: "added Plot" is logged before "attached".
  EXPECT_EQ(notebook->log.front(), "added Plot");
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 2);
  EXPECT_EQ(notebook->getNotebookPage(1), page);
  EXPECT_NE(notebook->getTab(1)->image, nullptr);
  EXPECT_EQ(notebook->getTab(1)->bitmapId, 85u);
  // Both start at the opposite of what is expected, so the call must write each one.
  bool close = true, detach = false;
  notebook->getFlagsForTab(1, close, detach);
  EXPECT_FALSE(close);
  EXPECT_TRUE(detach);
  gtkPumpFor(50);
}

TEST_F(gtkOxNotebookFloatingWallClockTest, AllFloatingPagesReturnInDetachOrder) {
  cRecordingWidget* a = addPage("A");
  cRecordingWidget* b = addPage("B");
  cRecordingWidget* c = addPage("C");
  notebook->detachNotebookPage(b);
  notebook->detachNotebookPage(a);
  notebook->detachNotebookPage(c);
  // The owner widget is no floating page, so there is nothing to bring forward.
  EXPECT_FALSE(notebook->bringDetachedNotebookPageToFront(owner));
  notebook->attachAllFloatingPages();
  EXPECT_EQ(notebook->getDetachedNotebookPage(0), nullptr);
  ASSERT_EQ(notebook->getNbOfNotebookPages(), 3);
  // The pages left as B, A, C and come back in that order, not in their former tab order.
  EXPECT_EQ(notebook->getNotebookPage(0), b);
  EXPECT_EQ(notebook->getNotebookPage(1), a);
  EXPECT_EQ(notebook->getNotebookPage(2), c);
  // A is attached again and no longer counts as detached.
  EXPECT_FALSE(notebook->bringDetachedNotebookPageToFront(a));
}

TEST_F(gtkOxNotebookFloatingWallClockTest, RemovingAFloatingPagePutsItBackFirst) {
  addPage("Keep");
  cRecordingWidget* page = addPage("Float");
  notebook->detachNotebookPage(page);
  notebook->log.clear();
  // The floating page is attached first, so the owner sees the same removal as for a page in a
  // tab.
  notebook->removeNotebookPageWithoutDeleting(page, true);
  std::vector<std::string> order;
  // Keeps the three reports whose order matters and leaves out others, such as page changes.
  for (const std::string& entry : notebook->log)
    if (entry == "added Float" || entry == "attached" || entry == "removed") order.push_back(entry);
  EXPECT_EQ(order, (std::vector<std::string>{"added Float", "attached", "removed"}));
  EXPECT_EQ(notebook->getDetachedNotebookPage(0), nullptr);
  delete page;
}

// The real pointer drags a tab by its label to a screen point.
void dragTabTo(cXTestClient& x, gtkOxNotebook& notebook, int index, int toX, int toY) {
  int fromX = 0, fromY = 0;
  // ASSERT needs a function returning void, and a failure leaves this helper alone; the calling
  // test goes on and has to check the outcome itself.
  ASSERT_TRUE(gtkWidgetScreenCentre(notebook.getTab(index)->labelWidget, fromX, fromY));
  dragWithPointer(x, fromX, fromY, toX, toY);
}

TEST_F(gtkOxNotebookFloatingWallClockTest, ATabDraggedOutOfTheNotebookFloatsWhereItIsDropped) {
  notebook->setDefaultTabButtons(true, true);
  addPage("Stay");
  cRecordingWidget* page = addPage("Drag");
  gtkPumpFor(80);
  notebook->log.clear();
  // The drop point (900, 700) is outside the notebook.
  dragTabTo(x, *notebook, 1, 900, 700);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->has("detached"); }));
  EXPECT_EQ(notebook->getDetachedNotebookPage(0), page);
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 1);
  Window window = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (window = x.findWindowByTitle("Drag")) != 0 && x.isViewable(window); }));
  int wx = 0, wy = 0;
  ASSERT_TRUE(gtkPumpUntil([&] {
    x.windowOrigin(window, wx, wy);
    // Allows the window to sit up to 50 pixels left of or above the drop point.
    return wx >= 850 && wy >= 650;
  })) << wx << "," << wy;
  // Attached again it is the last tab.
  notebook->attachAllFloatingPages();
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 2);
  EXPECT_EQ(notebook->getNotebookPage(1), page);
}

TEST_F(gtkOxNotebookFloatingWallClockTest, ATabStaysWhenItIsFixedOrDroppedOnItsNotebook) {
  // Button flags are taken when a tab is added, so Fixed cannot be detached while Loose, added
  // after the next call, can.
  notebook->setDefaultTabButtons(true, false);
  addPage("Fixed");
  notebook->setDefaultTabButtons(true, true);
  addPage("Loose");
  gtkPumpFor(80);
  notebook->log.clear();
  dragTabTo(x, *notebook, 0, 900, 700);
  gtkPumpFor(300);
  int inside = 0, insideY = 0;
  notebook->getWidgetScreenPosition(inside, insideY);
  // 200 and 150 pixels in from the notebook's corner is still inside its 360 x 250, so even the
  // loose tab must stay.
  dragTabTo(x, *notebook, 1, inside + 200, insideY + 150);
  gtkPumpFor(300);
  EXPECT_FALSE(notebook->has("detached"));
  EXPECT_EQ(notebook->getDetachedNotebookPage(0), nullptr);
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 2);
}

TEST_F(gtkOxNotebookFloatingWallClockTest, TheNotebookTakesItsFloatingPagesBackWhenItGoes) {
  addPage("One");
  cRecordingWidget* page = addPage("Two");
  bool gone = false;
  // The page sets this flag when it is destroyed, which allows a check after the page itself is
  // gone.
  page->destroyed = &gone;
  notebook->detachNotebookPage(page);
  delete notebook;
  // Cleared because the fixture's pointer would otherwise still name the deleted notebook.
  notebook = nullptr;
  EXPECT_TRUE(gone);
  gtkPumpFor(30);
}

}  // namespace
}  // namespace ox3::test


namespace ox3::test {
namespace {

typedef cOxNotebookExtensions<ox3::gtkOxNotebook> cExtendedNotebook;

TEST_F(gtkOxNotebookWallClockTest, TheTabMenuClosesTheTabItWasOpenedOn) {
  auto* extended = new cExtendedNotebook(owner);
  // Covers the same rectangle as the fixture's notebook, which has no pages here.
  place(extended, 10, 10, 360, 250);
  auto* first = new cRecordingWidget(extended);
  auto* second = new cRecordingWidget(extended);
  // First is current while the menu opens on Second, so the test tells closing the clicked tab
  // from closing the current one.
  extended->addNotebookPage(first, "First", true, 0);
  extended->addNotebookPage(second, "Second", false, 0);
  gtkPumpFor(80);
  GtkWidget* box = extended->getTab(1)->tabBox;
  int ox, oy;
  extended->getWidgetScreenPosition(ox, oy);
  // Set before the click: Down selects the menu's first entry and Return runs it, which closes the
  // tab.
  g_timeout_add(
      200,
      [](gpointer p) -> gboolean {
        auto* x = static_cast<cXTestClient*>(p);
        x->type(XK_Down);
        x->type(XK_Return);
        return FALSE;
      },
      &x);
  x.click(ox + box->allocation.x + box->allocation.width / 3, oy + box->allocation.y + box->allocation.height / 2, 3);
  ASSERT_TRUE(gtkPumpUntil([&] { return extended->getNbOfNotebookPages() == 1; }));
  EXPECT_EQ(extended->getNotebookPage(0), first);
  // Closing the tab took the page out of the notebook without deleting it.
  delete second;
}

}  // namespace
}  // namespace ox3::test
