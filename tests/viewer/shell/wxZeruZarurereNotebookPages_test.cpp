/*
 * Checks what the viewer's notebook reports to its host, how closed pages wait before they are
 * destroyed, and how a page moves to a window of its own and back. The pages come from newPage,
 * and the tests then read the numbered actions kept by host: 210 for a page added, 212 for a
 * change of page, 211 for a removal, 214 for detaching and 213 for attaching. Recorded actions
 * pile up, so a test resets host before the steps it counts. The short pumps let GTK deliver its
 * events before the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using zeruZarurereWidgetVirtual::window_type;

// The top-level GTK window that holds a widget, or null.
GtkWidget* notebookPagesToplevelOf(const gtkOxWidget& widget) {
  // For a widget outside a window GTK returns the topmost ancestor, or the widget itself, so the
  // flag has to be tested before the result counts as a window.
  GtkWidget* top = gtk_widget_get_toplevel(widget.getGtkWidget());
  return top != nullptr && GTK_WIDGET_TOPLEVEL(top) ? top : nullptr;
}

class shellNotebookPagesWallClockTest : public shellFixture {
 protected:
  // The empty name makes the notebook generate one, which comes back in created. A function with a
  // return value cannot use ASSERT, so after a failure the test runs on with whatever name created
  // holds.
  std::string newPage(window_type kind) {
    std::string created;
    EXPECT_NE(book().newTab(kind, false, true, std::string(), created), nullptr);
    gtkPumpFor(10);
    return created;
  }
};

TEST_F(shellNotebookPagesWallClockTest, OwnerHearsOfPagesAddedChangedAndRemoved) {
  host.reset();
  const std::string first = newPage(zeruZarurereWidgetVirtual::analog);
  const std::string second = newPage(zeruZarurereWidgetVirtual::spreadsheet);
  wxCurveDrawWidget* secondPage = book().getDrawArea(second);
  ASSERT_NE(secondPage, nullptr);

  const auto added = host.numbered(210);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].getStringArgument(0), first);
  EXPECT_EQ(added[1].getStringArgument(0), second);
  // The cast to gtkOxWidget comes before the one to void*, because a base class may lie at another
  // address than the whole object and the pointers would then differ.
  EXPECT_EQ(added[1].objectPointer, static_cast<void*>(static_cast<gtkOxWidget*>(secondPage)));
  const auto changed = host.numbered(212);
  ASSERT_FALSE(changed.empty());
  // Tabs count from zero, so the second page has index 1. Only the last 212 is checked, which
  // leaves room for earlier ones.
  EXPECT_EQ(changed.back().getIntArgument(0), 1);
  EXPECT_EQ(changed.back().getStringArgument(0), second);

  // Switching to a fixed page names it and makes no plot page current.
  book().actionShowPreferences();
  gtkPumpFor(10);
  EXPECT_EQ(host.numbered(212).back().getStringArgument(0), "Configure");
  EXPECT_FALSE(secondPage->flagActiveNotebookPage);
  EXPECT_EQ(configuration.activeWindowKind, 0u);

  host.reset();
  ASSERT_TRUE(book().closePlot(first));
  gtkPumpFor(10);
  const auto removed = host.numbered(211);
  ASSERT_FALSE(removed.empty());
  EXPECT_EQ(removed.front().getStringArgument(0), first);
  // The map is keyed by the page's gtkOxWidget pointer; closing the first page must leave the
  // second one's entry alone.
  EXPECT_EQ(book().pages().count(static_cast<gtkOxWidget*>(secondPage)), 1u);
}

TEST_F(shellNotebookPagesWallClockTest, RemovingTheLastPageStartsGeneratedNamesAgain) {
  const std::string first = newPage(zeruZarurereWidgetVirtual::analog);
  ASSERT_TRUE(book().closePlot(first));
  gtkPumpFor(10);
  // Names start again only with an empty page map, so this has to hold before the next page is
  // made.
  ASSERT_TRUE(book().pages().empty());
  EXPECT_EQ(newPage(zeruZarurereWidgetVirtual::analog), first);
  // While another page lives, the next name is a new one.
  const std::string second = newPage(zeruZarurereWidgetVirtual::analog);
  EXPECT_NE(second, first);
}

TEST_F(shellNotebookPagesWallClockTest, RetiredPagesAreDestroyedOnceTheyMayGo) {
  const std::string name = newPage(zeruZarurereWidgetVirtual::analog);
  wxCurveDrawWidget* page = book().getDrawArea(name);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(book().closePlot(name));
  ASSERT_EQ(book().garbage().size(), 1u);
  // The closed page waits in the garbage list, so its pointer can still be read here. After the
  // next newPage it dangles, and the later checks go by name and list.
  EXPECT_FALSE(page->flagPageIsAlive);
  // Adding a page clears the garbage: the analog page has no running worker.
  newPage(zeruZarurereWidgetVirtual::spreadsheet);
  EXPECT_TRUE(book().garbage().empty());
  EXPECT_EQ(book().getDrawArea(name), nullptr);
}

TEST_F(shellNotebookPagesWallClockTest, DetachedWindowsAreSizedForPlotsAndFixedPages) {
  const std::string name = newPage(zeruZarurereWidgetVirtual::analog);
  wxCurveDrawWidget* page = book().getDrawArea(name);
  ASSERT_NE(page, nullptr);
  book().createLogWidget();
  // The expected sizes fit a minimum of 300 by 200, to which a plot page adds 56 in width and 10
  // in height: 100 by 100 gives 356 by 210, and 400 by 500 gives 456 by 510. The log page gets the
  // bare 300 by 200, or its own size when larger.
  struct {
    void* page;
    int width, height, expectedWidth, expectedHeight;
  } const cases[] = {
      {static_cast<gtkOxWidget*>(page), 100, 100, 356, 210},
      {static_cast<gtkOxWidget*>(page), 400, 500, 456, 510},
      {static_cast<gtkOxWidget*>(book().getLogWidget()), 100, 100, 300, 200},
      {static_cast<gtkOxWidget*>(book().getLogWidget()), 400, 500, 400, 500},
  };
  for (const auto& c : cases) {
    // The notebook changes both values in place, so each case works on copies.
    int width = c.width, height = c.height;
    book().on_estimateDetachedNotebookPageSize(c.page, width, height);
    EXPECT_EQ(width, c.expectedWidth) << c.width;
    EXPECT_EQ(height, c.expectedHeight) << c.height;
  }
}

TEST_F(shellNotebookPagesWallClockTest, APlotPageFloatsInAWindowOfItsOwnAndComesBack) {
  const std::string name = newPage(zeruZarurereWidgetVirtual::analog);
  // This second page stays in the tabs while the first one floats.
  newPage(zeruZarurereWidgetVirtual::analog);
  wxCurveDrawWidget* page = book().getDrawArea(name);
  ASSERT_NE(page, nullptr);
  GtkWidget* mainWindow = notebookPagesToplevelOf(*page);
  ASSERT_EQ(mainWindow, window);

  host.reset();
  // Busy has to be set before detaching, since the check below is about the state a page takes on
  // as it starts to float.
  viewer->setApplicationBusy(true);
  book().detachNotebookPage(page);
  gtkPumpFor(50);
  GtkWidget* floating = notebookPagesToplevelOf(*page);
  ASSERT_NE(floating, nullptr);
  EXPECT_NE(floating, window) << "the page sits in a window of its own";
  EXPECT_TRUE(page->flagHasBeenDetachedFromNotebook);
  EXPECT_TRUE(page->checkToolBarIsShown());
  EXPECT_EQ(host.count(214), 1u);
  EXPECT_FALSE(page->checkWidgetIsEnabled()) << "a page floating while busy is disabled";
  viewer->setApplicationBusy(false);

  // "Attach To Tabs" brings it back.
  page->on_commandEvent(8922);
  gtkPumpFor(50);
  EXPECT_EQ(notebookPagesToplevelOf(*page), window);
  EXPECT_FALSE(page->flagHasBeenDetachedFromNotebook);
  EXPECT_FALSE(page->checkToolBarIsShown());
  EXPECT_EQ(host.count(213), 1u);
}

}  // namespace
