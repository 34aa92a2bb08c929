/*
 * Opens real notebook pages in a viewer with its bars and checks that menu entries, tools and the
 * viewer's enable flags follow the current page. Pages are opened and closed through the notebook,
 * then GTK events are pumped so that the new state can reach the bars before it is read. A second
 * fixture keeps the default configuration, which has no menu bar, and switches the bar on by a
 * command.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/viewer/bars/barsTestSupport.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace ox3::test {
namespace {

// A viewer with menu bar, tool bar and side bar whose real pages publish
// what they allow as they become current.
class wxZeruZarurereBarsPagesWallClockTest : public barsFixture {
 protected:
  void SetUp() override {
    // Assigned before the base SetUp runs, so that the hook is in place while the fixture is being
    // built.
    configure = [](wxZeruZarurereConfiguration& c) { c.sideBarSettings.showMenuBar = true; };
    barsFixture::SetUp();
  }
  wxZeruZarurereViewerNotebook& book() const { return *viewer->notebook(); }
  // The notebook writes the new page's name into created, and the tests use that name to find the
  // page again. The check is an EXPECT because an ASSERT cannot be used in a function that returns
  // a value.
  std::string newPage(zeruZarurereWidgetVirtual::window_type kind) {
    std::string created;
    EXPECT_NE(book().newTab(kind, false, true, std::string(), created), nullptr);
    gtkPumpFor(50);
    return created;
  }
  // Gives null when the named page is no analog plot page or has no content yet, so callers assert
  // the result before using it.
  wxSinglePlotWidgetImpl* activePlot(const std::string& name) {
    auto* page = dynamic_cast<wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>*>(book().getDrawArea(name));
    return page != nullptr && page->contentImpl != nullptr ? page->contentImpl->activePlot : nullptr;
  }
  // A missing entry adds a failure and counts as insensitive, so an EXPECT_FALSE on a mistyped
  // path cannot pass unnoticed. GTK reports the item's own flag here, not that of the menus above
  // it.
  bool sensitive(const std::vector<std::string>& path) const {
    GtkWidget* found = item(path);
    EXPECT_NE(found, nullptr) << path.back();
    return found != nullptr && gtk_widget_get_sensitive(found);
  }
  bool toolEnabled(long id) const {
    for (sidebarMenu::cOxToolOrMenuBarEntry* entry : viewer->toolBar->entries())
      if (entry->eventId == id) return entry->getFlagEnabled();
    ADD_FAILURE() << "no tool " << id;
    return false;
  }
  // Zoom, cursor and split tools, the plot entries and the side-bar pages
  // of a plot page.
  void expectPlotPageState() {
    EXPECT_TRUE(sensitive({"View", "Zoom In"}));
    EXPECT_TRUE(sensitive({"View", "Unzoom"}));
    EXPECT_TRUE(toolEnabled(13410));
    EXPECT_TRUE(toolEnabled(13417));
    EXPECT_TRUE(sensitive({"Measurement", "Activate Cursor Mode"}));
    EXPECT_TRUE(sensitive({"Page", "Page Layout"}));
    EXPECT_TRUE(sensitive({"Page", "Show Page Parameters"}));
    EXPECT_TRUE(viewer->measurementsEnabled);
    EXPECT_TRUE(viewer->pageParametersEnabled);
    EXPECT_TRUE(viewer->pageLayoutEnabled);
    EXPECT_FALSE(sensitive({"Spreadsheet"}));
  }
};

TEST_F(wxZeruZarurereBarsPagesWallClockTest, TheMenuStateFollowsTheCurrentPageAfterASpreadsheetCloses) {
  const std::string plots = newPage(zeruZarurereWidgetVirtual::analog);
  {
    SCOPED_TRACE("plot page");
    expectPlotPageState();
  }
  const std::string table = newPage(zeruZarurereWidgetVirtual::spreadsheet);
  // The next call closes whichever tab is current, so the spreadsheet has to be in front or the
  // plot page would go instead.
  ASSERT_EQ(book().getDrawArea(table), book().getCurrentNotebookPage());
  book().actionCloseCurrentTab();
  gtkPumpFor(50);
  // Switching explicitly keeps the test independent of the tab the notebook selects after a close.
  book().switchToNotebookTab(book().getDrawArea(plots));
  gtkPumpFor(50);
  {
    SCOPED_TRACE("plot page again");
    expectPlotPageState();
  }
  newPage(zeruZarurereWidgetVirtual::analog);
  {
    SCOPED_TRACE("a new plot page");
    expectPlotPageState();
  }
}

TEST_F(wxZeruZarurereBarsPagesWallClockTest, PreviousViewPortStepsBackAfterAZoom) {
  const std::string name = newPage(zeruZarurereWidgetVirtual::analog);
  wxSinglePlotWidgetImpl* plot = activePlot(name);
  ASSERT_NE(plot, nullptr);
  plot->setBoundingBox(0, 100, 0, 10, 0, 1);
  plot->unzoom(true);
  // The unzoomed limits are the reference that stepping back has to restore.
  const double x0 = plot->xAxis.minValue, x1 = plot->xAxis.maxValue;
  EXPECT_FALSE(sensitive({"View", "Previous View Port"}));
  plot->zoomIn(1);
  // The upper limit must really have moved, otherwise the wait further down would succeed before
  // anything was restored.
  ASSERT_NE(plot->xAxis.maxValue, x1);
  gtkPumpFor(20);
  ASSERT_TRUE(sensitive({"View", "Previous View Port"}));
  EXPECT_TRUE(toolEnabled(13416));

  // This test checks the effect on the plot and not only a recorded action, so the flag is set
  // before the entry is activated.
  viewer->passForward = true;
  gtk_menu_item_activate(GTK_MENU_ITEM(item({"View", "Previous View Port"})));
  // An exact comparison is meant: the earlier limits have to come back unchanged.
  ASSERT_TRUE(gtkPumpUntil([&] { return plot->xAxis.maxValue == x1; }));
  EXPECT_EQ(plot->xAxis.minValue, x0);
  EXPECT_TRUE(sensitive({"View", "Next View Port"}));
  // One zoom leaves one step back. Once it is used, only the way forward remains.
  EXPECT_FALSE(sensitive({"View", "Previous View Port"}));
}

// The viewer starts without a menu bar.
class wxZeruZarurereBarsLateMenuBarTest : public barsFixture {};

TEST_F(wxZeruZarurereBarsLateMenuBarTest, AMenuBarShownLaterWithoutAPageOffersNoPageEntries) {
  // Proves the starting point, so that the bar found later must come from the command.
  ASSERT_EQ(bar(), nullptr);
  wxZeruZarurereCommand command;
  ox3::cOxLogger parseLogger;
  ASSERT_TRUE(command.parseCommandString("set_option show_menu_bar 1", parseLogger));
  viewer->executeCommandImpl(command, false);
  gtkPumpFor(20);
  ASSERT_NE(bar(), nullptr);
  // A path with one element names a top-level menu itself, the longer ones name an entry inside a
  // menu.
  for (const std::vector<std::string>& path : std::vector<std::vector<std::string>>{
           {"Spreadsheet"},
           {"View", "Zoom In"},
           {"View", "Scroll Left"},
           {"Page", "Page Layout"},
           {"Page", "Show Page Parameters"},
           {"Measurement", "Add Annotation"},
           {"Plot", "Grid"},
           {"Edit", "Paste Curves"}}) {
    GtkWidget* found = item(path);
    ASSERT_NE(found, nullptr) << path.back();
    EXPECT_FALSE(gtk_widget_get_sensitive(found)) << path.back();
  }
}

}  // namespace
}  // namespace ox3::test
