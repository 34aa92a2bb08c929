/*
 * Drives a real notebook on an X display, with clicks and keys sent by a separate X client and
 * results read from widget state, screen pixels and a log of owner notices. The fixture nests the
 * notebook in a holder widget inside a test window and waits until it is visible, since the tests
 * turn widget coordinates into screen coordinates. Effects of X events arrive only while the GTK
 * loop runs, so tests pump until a condition holds. The owner's allowRemoval decides unforced
 * removals, and its log keeps the order of the notices.
 */
#include "gui/widgets/cOxNotebook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/widgets/cOxNotebookExtensions.h"
#include "tests/gui/backend/gtkWidgetTestSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/gui/widgets/hostWidgetTestSupport.h"

namespace ox3::test {
namespace {

using cNotebook = cOxNotebook<gtkOxWidget, cOxString, gtkOxBufferedDrawContext, gtkOxTopWidget>;

// A null page gets a readable name too, so a notice can be logged whatever page it carries.
std::string name(void* page) { return page != nullptr ? static_cast<gtkOxWidget*>(page)->getWidgetLabel() : "null"; }

// An owner with the page-menu commands that writes every notice into a log
// and decides removals.
class cOwnedNotebook : public cOxNotebookExtensions<cNotebook> {
 public:
  using cOxNotebookExtensions<cNotebook>::cOxNotebookExtensions;
  void on_notebookPageAdded(void*, const std::string& label) override { log.push_back("added " + label); }
  void on_notebookPageRemoved(void* page) override { log.push_back("removed " + name(page)); }
  // The question is logged before it is answered, so the log shows whether it came ahead of the
  // page switch and the removal.
  bool on_notebookPageCanBeRemoved(void* page) override {
    log.push_back("may remove " + name(page));
    return allowRemoval;
  }
  void on_notebookPageChanged(int from, int to) override {
    log.push_back("changed " + std::to_string(from) + " " + std::to_string(to));
  }
  void on_notebookPageDetached(void* page) override { log.push_back("detached " + name(page)); }
  void on_notebookPageAttached(void* page) override { log.push_back("attached " + name(page)); }
  void on_commandEvent(long id) override {
    commands.push_back(id);
    cOxNotebookExtensions<cNotebook>::on_commandEvent(id);
  }
  void on_notebookContextMenuShown(bool shown) override { log.push_back(shown ? "menu shown" : "menu hidden"); }
  // Searches everything since the log was last cleared and says nothing about order or repetition;
  // tests that care about these compare the whole log.
  bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }

  std::vector<std::string> log;
  std::vector<long> commands;
  bool allowRemoval = true;
};

class cOxNotebookWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(x.valid());
    root = std::make_unique<gtkApplicationRoot>();
    root->flagDetachableTabs = true;
    window = std::make_unique<cTestWindow>("notebook test", 100, 100, 400, 300);
    holder = new cRecordingWidget(*root, window->window);
    // Holder and notebook both fill the window from its corner, so notebook coordinates equal
    // window coordinates and the tests add only the window origin.
    holder->resizeWidget(0, 0, 400, 300);
    notebook = new cOwnedNotebook(holder);
    notebook->resizeWidget(0, 0, 400, 300);
    gtk_widget_show_all(window->window);
    ASSERT_TRUE(gtkPumpUntil([&] { return (xWindow = x.findWindowByTitle("notebook test")) != 0; }));
    ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(xWindow) && notebook->checkWidgetIsShown(); }));
    // Read once, after the window is viewable; every later click position relies on the window
    // staying there.
    x.windowOrigin(xWindow, screenX, screenY);
  }
  void TearDown() override {
    // Widgets go before the window that contains them, and the root they were built on goes last.
    // If SetUp stopped early, holder is still null and the delete does nothing.
    delete holder;
    window.reset();
    root.reset();
  }
  cRecordingWidget* page(const std::string& label) {
    // The page is a child of the notebook before it becomes a tab. Its widget label is what name()
    // later writes into the log.
    auto* widget = new cRecordingWidget(notebook);
    widget->setWidgetLabel(label);
    return widget;
  }
  std::vector<cRecordingWidget*> addPages(const std::vector<std::string>& labels) {
    std::vector<cRecordingWidget*> pages;
    for (const std::string& label : labels) {
      pages.push_back(page(label));
      // The same text serves as widget label and tab label, so log entries and labels() can be
      // compared with the names given here.
      notebook->addNotebookPage(pages.back(), cOxString(label), false, 0);
    }
    return pages;
  }
  // The centre of a light-weight button of the strip on the screen, once
  // the strip has drawn it.
  bool buttonCentre(cOxSimpleAlienWidget* button, int& sx, int& sy) {
    if (button == nullptr) return false;
    int bx, by, bw, bh;
    // The position is relative to the button's parent. Tab buttons sit on the strip at the window
    // corner, so the origin is enough; for a button inside the button bar the caller must add the
    // bar's own position.
    button->getPosXY(bx, by);
    button->getSizeWH(bw, bh);
    sx = screenX + bx + bw / 2;
    sy = screenY + by + bh / 2;
    return true;
  }
  std::string labels() const {
    std::string all;
    // Each label is followed by a space, the last one too, so two tabs read "Alpha Gamma " and an
    // empty notebook gives "".
    for (int i = 0; i < notebook->getNbOfNotebookPages(); ++i) all += notebook->getNotebookPageText(i) + " ";
    return all;
  }

  cXTestClient x;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<cTestWindow> window;
  cRecordingWidget* holder = nullptr;
  // TearDown deletes only the holder, so a test that deletes the notebook itself sets this to null
  // and must not use it again.
  cOwnedNotebook* notebook = nullptr;
  Window xWindow = 0;
  int screenX = 0, screenY = 0;
};

TEST_F(cOxNotebookWallClockTest, PagesShowOneAtATimeInThePageAreaAndLeaveWithoutBeingDeleted) {
  int index = 7;
  EXPECT_FALSE(notebook->getCurrentNotebookPageIndex(index));
  EXPECT_EQ(notebook->getCurrentNotebookPage(), nullptr);
  // The shown index is 0 even without pages, so it does not prove that a page exists;
  // getCurrentNotebookPageIndex tells the cases apart by its result.
  EXPECT_EQ(notebook->getShownIndex(), 0);
  EXPECT_EQ(notebook->getNotebookPageText(0), "");
  EXPECT_TRUE(notebook->checkTabIsEnabled(0));

  auto pages = addPages({"A", "B", "C"});
  // The first page added becomes current by itself, and the notice names 0 twice because the index
  // was already 0.
  EXPECT_TRUE(notebook->has("changed 0 0"));
  EXPECT_EQ(notebook->getCurrentNotebookPage(), pages[0]);
  EXPECT_TRUE(gtkPumpUntil([&] { return pages[0]->checkWidgetIsShown(); }));
  EXPECT_FALSE(pages[1]->getFlagShown());
  const int tab = notebook->getTabHeight();
  int px, py, pw, ph;
  pages[0]->getWidgetPositionAndSize(px, py, pw, ph);
  // The page area leaves 4 pixels at the left, right and bottom and 3 below the tabs: its bottom
  // edge is tab + 3 + 300 - tab - 7 = 296.
  EXPECT_EQ(px, 4);
  EXPECT_EQ(py, tab + 3);
  EXPECT_EQ(pw, 400 - 8);
  EXPECT_EQ(ph, 300 - tab - 7);

  notebook->log.clear();
  // Switching to the current tab succeeds without a notice, whereas index 3 of three pages fails.
  EXPECT_TRUE(notebook->switchToNotebookTab(0));
  EXPECT_TRUE(notebook->log.empty());
  EXPECT_FALSE(notebook->switchToNotebookTab(3));
  EXPECT_TRUE(notebook->switchToNotebookTab(pages[2]));
  EXPECT_FALSE(pages[0]->getFlagShown());
  EXPECT_TRUE(pages[2]->getFlagShown());
  EXPECT_EQ(notebook->log, std::vector<std::string>{"changed 0 2"});

  // The current tab at 0 hands over to tab 1 before it goes.
  notebook->switchToNotebookTab(0);
  notebook->log.clear();
  notebook->removeNotebookPageWithoutDeleting(0, false);
  // The indexes in the change notice are those before the removal. Page B then moves from 1 to 0
  // without a second change notice.
  EXPECT_EQ(notebook->log, (std::vector<std::string>{"may remove A", "changed 0 1", "removed A"}));
  EXPECT_EQ(notebook->getCurrentNotebookPage(), pages[1]);
  EXPECT_EQ(notebook->getShownIndex(), 0);
  // The removed page stays a hidden child of the notebook, so its widget lives on.
  EXPECT_EQ(pages[0]->getParentWidgetPtr(), notebook);
  EXPECT_FALSE(pages[0]->getFlagShown());

  notebook->allowRemoval = false;
  notebook->removeNotebookPageWithoutDeleting(0, false);
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 2);
  // Force overrides the owner's refusal. The higher index goes first, so that index 0 is still
  // valid for the second call.
  notebook->removeNotebookPageWithoutDeleting(1, true);
  notebook->removeNotebookPageWithoutDeleting(0, true);
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 0);
  EXPECT_TRUE(notebook->has("removed B"));
  EXPECT_EQ(notebook->getShownIndex(), 0);
}

TEST_F(cOxNotebookWallClockTest, DisabledTabsAreSkippedAndThePageListGoesToTheParent) {
  auto pages = addPages({"A", "B", "C", "D"});
  notebook->switchToNotebookTab(2);
  notebook->enableTab(1, false);
  // Disabling the current tab moves the selection at once, without a separate switch.
  notebook->enableTab(2, false);
  EXPECT_EQ(notebook->getShownIndex(), 0);  // left first, over the disabled one
  EXPECT_FALSE(notebook->switchToNotebookTab(1));

  notebook->on_commandEvent(oxNotebook::commandNextPage);
  EXPECT_EQ(notebook->getShownIndex(), 3);
  // Page 0 is enabled here, yet the command stays on 3: next page stops at the last enabled tab
  // and does not wrap.
  notebook->on_commandEvent(oxNotebook::commandNextPage);
  EXPECT_EQ(notebook->getShownIndex(), 3);
  notebook->on_commandEvent(oxNotebook::commandPreviousPage);
  EXPECT_EQ(notebook->getShownIndex(), 0);

  // Only disabled neighbours: the disabled tab stays current.
  notebook->enableTab(3, false);
  notebook->enableTab(0, false);
  EXPECT_EQ(notebook->getShownIndex(), 0);
  notebook->enableTab(3, true);

  cOxMenuEntry menu;
  notebook->getTabs()->setListOfNoteBookPages(oxNotebook::firstPageListCommand, menu);
  ASSERT_EQ(menu.items.size(), 4u);
  // Entries follow the tab order and carry the base id plus the index. The current page is checked
  // even when its tab is disabled, as with index 0 here.
  EXPECT_TRUE(menu.items[0].checked);
  EXPECT_FALSE(menu.items[0].enabled);
  EXPECT_FALSE(menu.items[1].enabled);
  EXPECT_TRUE(menu.items[3].enabled);
  EXPECT_EQ(menu.items[3].id, oxNotebook::firstPageListCommand + 3);

  notebook->on_commandEvent(oxNotebook::firstPageListCommand + 3);
  EXPECT_EQ(notebook->getShownIndex(), 3);
  // Tab 1 is disabled, so its command does not switch; it travels up to the holder, which logs the
  // id.
  notebook->on_commandEvent(oxNotebook::firstPageListCommand + 1);
  EXPECT_TRUE(gtkPumpUntil([&] { return holder->has("command 11501"); }));

  // The current tab goes while its neighbour cannot take over: the page
  // area still shows the tab now at that place.
  notebook->removeNotebookPageWithoutDeleting(3, true);
  EXPECT_EQ(notebook->getShownIndex(), 2);
  EXPECT_EQ(notebook->getCurrentNotebookPage(), pages[2]);
  EXPECT_TRUE(pages[2]->getFlagShown());
}

TEST_F(cOxNotebookWallClockTest, RowScrollsToKeepTheCurrentTabInView) {
  std::vector<std::string> names;
  // Twenty tabs are wider than the 400 pixel window, so the row has to scroll.
  for (int i = 0; i < 20; ++i) names.push_back("Page number " + std::to_string(i));
  addPages(names);
  auto* tabs = notebook->getTabs();
  const int available = tabs->getAvailableWidth();
  EXPECT_GT(available, 0);
  EXPECT_EQ(tabs->getScrollOffset(), 0);
  int textWidth, textHeight;
  tabs->getWidgetTextExtent("Page number 19", textWidth, textHeight);
  // A reference into the strip's own list: it follows position changes on a switch, but holds only
  // while no tab is added or removed.
  const auto& last = tabs->tabs().back();
  EXPECT_EQ(last.textWidth, textWidth);
  EXPECT_EQ(last.tabWidth, textWidth + 20 + 10);  // the close button

  notebook->switchToNotebookTab(19);
  // The row scrolls just far enough for the last tab to end 10 pixels before the available width.
  EXPECT_EQ(last.tabPosition + last.tabWidth, available - 10);
  notebook->switchToNotebookTab(0);
  EXPECT_EQ(tabs->getScrollOffset(), 0);

  // An earlier tab leaves while the row is scrolled: the current tab keeps
  // its place on the screen.
  notebook->switchToNotebookTab(15);
  // Copied as a number, because the removal shifts the entries: the tab at 15 is found at 14 once
  // tab 2 has gone.
  const int before = tabs->tabs()[15].tabPosition;
  notebook->removeNotebookPageWithoutDeleting(2, true);
  EXPECT_EQ(tabs->tabs()[14].tabPosition, before);
  EXPECT_EQ(notebook->getShownIndex(), 14);
}

TEST_F(cOxNotebookWallClockTest, ClickingATabAndItsCloseButtonActsOnThatTab) {
  auto pages = addPages({"Alpha", "Beta", "Gamma"});
  auto* tabs = notebook->getTabs();
  // A positive position for the third tab shows that the row has been laid out; a click computed
  // earlier would miss.
  ASSERT_TRUE(gtkPumpUntil([&] { return tabs->tabs()[2].tabPosition > 0 && tabs->checkWidgetIsShown(); }));
  gtkPumpFor(50);

  const auto& gamma = tabs->tabs()[2];
  // Eight pixels inside the tab's left edge and halfway down the strip, a spot that selects the
  // tab and does not close it.
  x.click(screenX + gamma.tabPosition + 8, screenY + notebook->getTabHeight() / 2);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->getShownIndex() == 2; }));
  EXPECT_TRUE(pages[2]->getFlagShown());
  // The current tab in the page colour, the others in the trough colour.
  const int bodyY = screenY + notebook->getTabHeight() - 4;
  // Two clearly different colours let one pixel tell the open tab from a closed one. They must be
  // set before the redraw is requested.
  const unsigned open = 0x00E0C0, closed = 0x806040;
  root->setSystemColor(oxSystemSettings::col_notebook_page_background, open);
  root->setSystemColor(oxSystemSettings::col_scroll_bar_trough, closed);
  tabs->redrawRequired(true, true);
  EXPECT_TRUE(gtkPumpUntil([&] { return x.screenPixel(screenX + tabs->tabs()[2].tabPosition + 2, bodyY) == open; }));
  // Read without waiting, since the pixel before it has already shown that the strip was
  // repainted.
  EXPECT_EQ(x.screenPixel(screenX + tabs->tabs()[0].tabPosition + 2, bodyY), closed);

  ASSERT_TRUE(gtkPumpUntil([&] { return tabs->tabs()[1].closeButton->getFlagShown(); }));
  gtkPumpFor(50);
  int bx, by;
  ASSERT_TRUE(buttonCentre(tabs->tabs()[1].closeButton, bx, by));
  // The pointer is moved and the loop run before the press, so the button can notice the pointer
  // over it first.
  x.moveTo(bx, by);
  gtkPumpFor(30);
  x.click(bx, by);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->has("removed Beta"); }));
  EXPECT_EQ(labels(), "Alpha Gamma ");
  // Closing a tab that is not current keeps the current page, though Gamma's index falls from 2 to
  // 1.
  EXPECT_EQ(notebook->getCurrentNotebookPage(), pages[2]);
}

TEST_F(cOxNotebookWallClockTest, TabMenuActsOnTheTabClickedAndThePageMenuListsThePages) {
  notebook->setFlagAllowToDetachTabs(true);
  auto pages = addPages({"Alpha", "Beta", "Gamma"});
  auto* tabs = notebook->getTabs();
  ASSERT_TRUE(gtkPumpUntil([&] { return tabs->tabs()[2].tabPosition > 0 && tabs->checkWidgetIsShown(); }));
  gtkPumpFor(50);

  // Close Page, Close All Pages, Close All Other Pages | Detach Page.
  typeLater(x, {XK_Down, XK_Down, XK_Down, XK_Down, XK_Return}, 150);
  x.click(screenX + tabs->tabs()[1].tabPosition + 8, screenY + notebook->getTabHeight() / 2, 3);
  Window floating = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (floating = x.findWindowByTitle("Beta")) != 0; }));
  x.moveWindow(floating, 700, 600);  // off the strip: no window manager places it
  // The menu remembers the tab under the pointer, index 1, although tab 0 is current.
  EXPECT_EQ(notebook->getPopupMenuSelection(), 1);
  EXPECT_TRUE(notebook->has("menu shown"));
  EXPECT_TRUE(notebook->has("detached Beta"));
  EXPECT_EQ(labels(), "Alpha Gamma ");

  // The page menu: ... | Detach Current Page, Attach Floating Pages |
  // Alpha (current, disabled), Gamma.
  int bx, by, bw, bh, sx, sy;
  auto* bar = tabs->getButtonBar();
  bar->getWidgetPositionAndSize(bx, by, bw, bh);
  ASSERT_TRUE(buttonCentre(bar->findButton(oxNotebook::commandPageMenu), sx, sy));
  typeLater(x, {XK_Down, XK_Down, XK_Down, XK_Down, XK_Down, XK_Down, XK_Return}, 150);
  // The button's position counts from the bar, so the bar's own offset is added here.
  x.click(sx + bx, sy + by);
  // Gamma is at index 1 by now, because Beta has left the strip.
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->getShownIndex() == 1; }));
  EXPECT_EQ(notebook->getCurrentNotebookPage(), pages[2]);
  // The closing notice comes after the chosen command has taken effect, so it is the last entry.
  EXPECT_EQ(notebook->log.back(), "menu hidden");

  // Attach Floating Pages from the tab menu of Gamma.
  const int gammaX = screenX + tabs->tabs()[1].tabPosition + 8, gammaY = screenY + notebook->getTabHeight() / 2;
  x.moveTo(gammaX, gammaY);
  gtkPumpFor(50);
  typeLater(x, {XK_Down, XK_Down, XK_Down, XK_Down, XK_Down, XK_Return}, 150);
  x.click(gammaX, gammaY, 3);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->getNbOfDetachedNotebookPages() == 0; }));
  // Beta comes back at the end of the row, not at its former place between the other two.
  EXPECT_EQ(labels(), "Alpha Gamma Beta ");
  gtkPumpFor(50);
}

TEST_F(cOxNotebookWallClockTest, DetachedPageFloatsInItsOwnWindowAndComesBackWhenItCloses) {
  notebook->detachedWindowTitle = "Viewer";
  notebook->setFlagAllowToDetachTabs(true);
  notebook->setFlagPagesCanBeClosed(false);
  auto pages = addPages({"* Alpha", "Beta"});
  auto* tabs = notebook->getTabs();
  // The detach button exists only once the strip has created it, so its pointer is checked before
  // its position is asked for.
  ASSERT_TRUE(gtkPumpUntil([&] { return tabs->tabs()[0].detachButton != nullptr && tabs->checkWidgetIsShown(); }));
  gtkPumpFor(80);

  int bx, by;
  ASSERT_TRUE(buttonCentre(tabs->tabs()[0].detachButton, bx, by));
  x.moveTo(bx, by);
  gtkPumpFor(30);
  x.click(bx, by);
  Window floating = 0;
  // The window title has the notebook's title in front and loses the leading "* ", while the
  // page's own label keeps it, as the next log entry shows.
  ASSERT_TRUE(gtkPumpUntil([&] { return (floating = x.findWindowByTitle("Viewer - Alpha")) != 0; }));
  EXPECT_TRUE(notebook->has("detached * Alpha"));
  EXPECT_EQ(notebook->getNbOfNotebookPages(), 1);
  EXPECT_EQ(notebook->getNbOfDetachedNotebookPages(), 1);
  EXPECT_EQ(notebook->getDetachedNotebookPage(0), pages[0]);
  EXPECT_EQ(notebook->getDetachedNotebookPage(1), nullptr);
  EXPECT_TRUE(notebook->checkIsDetachedNotebookPage(pages[0]));
  EXPECT_TRUE(notebook->getTabs()->getFlagDetachedTabsExist());
  EXPECT_EQ(notebook->getCurrentNotebookPage(), pages[1]);
  // While it floats, the page belongs to another parent; closing the window has to give it back to
  // the notebook.
  EXPECT_NE(pages[0]->getParentWidgetPtr(), notebook);
  ASSERT_TRUE(gtkPumpUntil([&] { return x.isViewable(floating) && pages[0]->checkWidgetIsShown(); }));

  // The user closes the window: a page that cannot be closed comes back as
  // the last tab, and the window object goes after its close handling.
  x.sendDeleteWindow(floating);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->getNbOfDetachedNotebookPages() == 0; }));
  EXPECT_TRUE(gtkPumpUntil([&] { return x.findWindowByTitle("Viewer - Alpha") == 0; }));
  EXPECT_EQ(labels(), "Beta * Alpha ");
  EXPECT_EQ(pages[0]->getParentWidgetPtr(), notebook);
  EXPECT_TRUE(pages[0]->checkParentWidgetCorresponds());
  EXPECT_FALSE(notebook->getTabs()->getFlagDetachedTabsExist());
  // The tab made for the returning page still takes the notebook's setting that pages cannot be
  // closed.
  EXPECT_FALSE(notebook->getTabs()->tabs()[1].flagCanBeClosed);
  gtkPumpFor(50);
}

TEST_F(cOxNotebookWallClockTest, ClosableFloatingPageIsRemovedOnlyWhenTheOwnerAgrees) {
  auto pages = addPages({"A", "B", "C"});
  notebook->detachNotebookPage(1);
  // Passing the page avoids a shifted index: once B has left, C is at 1 and no longer at 2.
  notebook->detachNotebookPage(pages[2]);
  Window floating = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (floating = x.findWindowByTitle("B")) != 0 && x.isViewable(floating); }));

  notebook->allowRemoval = false;
  x.sendDeleteWindow(floating);
  // A refusal has no event to wait for, so the loop runs for a fixed time before the unchanged
  // state is checked.
  gtkPumpFor(100);
  EXPECT_EQ(notebook->getNbOfDetachedNotebookPages(), 2);
  EXPECT_TRUE(x.isViewable(floating));

  notebook->allowRemoval = true;
  x.sendDeleteWindow(floating);
  ASSERT_TRUE(gtkPumpUntil([&] { return notebook->getNbOfDetachedNotebookPages() == 1; }));
  EXPECT_TRUE(notebook->has("removed B"));
  // After consent the page goes back under the notebook but stays hidden and gets no tab.
  EXPECT_EQ(pages[1]->getParentWidgetPtr(), notebook);
  EXPECT_FALSE(pages[1]->getFlagShown());
  // C still floats, so the flag stays set until the last floating page is gone.
  EXPECT_TRUE(notebook->getTabs()->getFlagDetachedTabsExist());
  EXPECT_EQ(labels(), "A ");

  // Removing a floating page brings it back first.
  notebook->removeNotebookPageWithoutDeleting(static_cast<void*>(pages[2]), true);
  EXPECT_TRUE(notebook->has("attached C"));
  EXPECT_TRUE(notebook->has("removed C"));
  EXPECT_EQ(notebook->getNbOfDetachedNotebookPages(), 0);
  EXPECT_EQ(labels(), "A ");
  gtkPumpFor(50);
}

TEST_F(cOxNotebookWallClockTest, AllFloatingPagesComeBackInDetachOrderAlsoWhenTheNotebookGoes) {
  auto pages = addPages({"A", "B", "C", "D"});
  notebook->detachNotebookPage(0);  // the only way to empty the page area left
  EXPECT_EQ(notebook->getCurrentNotebookPage(), pages[1]);
  notebook->detachNotebookPage(pages[3]);
  // D leaves before C, so the order of detaching is A, D, C. The pages come back behind B in that
  // order and give "B A D C ".
  notebook->detachNotebookPage(pages[2]);
  EXPECT_EQ(labels(), "B ");
  notebook->attachAllFloatingPages();
  EXPECT_EQ(notebook->getNbOfDetachedNotebookPages(), 0);
  EXPECT_EQ(labels(), "B A D C ");
  // Returning pages do not take over: B stays current throughout.
  EXPECT_EQ(notebook->getCurrentNotebookPage(), pages[1]);
  gtkPumpFor(50);

  // Deleting the notebook with a floating page takes the page back first.
  notebook->detachNotebookPage(1);
  ASSERT_TRUE(gtkPumpUntil([&] { return x.findWindowByTitle("A") != 0; }));
  delete notebook;
  notebook = nullptr;
  EXPECT_TRUE(gtkPumpUntil([&] { return x.findWindowByTitle("A") == 0; }));
}

}  // namespace
}  // namespace ox3::test
