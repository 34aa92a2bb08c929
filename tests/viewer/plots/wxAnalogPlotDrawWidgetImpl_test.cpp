/*
 * Drives analog and bus pages through splitting, closing, maximising, sorting and numbered
 * actions, and checks the plot list against the box sizer's grid. A fixture template shows one
 * page of either kind in a real top window, with a host that records the call-backs. The tests
 * call the page directly and then settle, since layout and the delayed closing happen in the GTK
 * main loop. plotWindows holds the plots in list order, while cellOf gives their place in the
 * grid.
 */
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "gui/framework/cOxBoxSizer.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

// The host tab as a page sees it: records the call-back actions.
class analogPageRecordingHost : public wxZeruZarurereWidgetVirtual {
 public:
  // Only the type is kept, and the action is not marked as handled.
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override { actions.push_back(action.type); }
  std::vector<unsigned> actions;
};

// A shown top window holding one page of the given kind, 800 x 600.
template <class Page>
class analogPageFixture : public ox3::test::plotDrawingFixture {
 protected:
  // The page is given this host at construction. As a fixture member it outlives the top window,
  // which TearDown deletes first.
  analogPageRecordingHost host;
  gtkOxTopWidget* top = nullptr;
  Page* page = nullptr;

  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    // The largest grid here, two rows of three, leaves each plot about 266 x 300 pixels, well
    // above these minimums, so the split limits are what the tests meet.
    configuration.minimumPlotWidth = 100;
    configuration.minimumPlotHeight = 80;
    top = new gtkOxTopWidget(guiRoot(), nullptr, 800, 600);
    page = new Page(top, configuration, host, 0, 0, 800, 600, "plot 1");
    top->setContents("Page", page);
    page->createPlotCommon();
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return page->checkWidgetIsShown(); }));
  }
  void TearDown() override {
    // After a skipped SetUp top is still null, and deleting null does nothing. The drain then runs
    // while host and configuration still exist.
    delete top;
    ox3::test::gtkTestDrain();
  }
  cOxBoxSizer& grid() { return *page->getBoxSizer(); }
  void settle() { ox3::test::gtkPumpFor(50); }
  // Numbers the cells row by row: row 1, column 2 of a three-column grid is 1 * 3 + 2 = 5. For a
  // plot the grid doesn't hold the EXPECT fails and the number means nothing.
  unsigned cellOf(wxSinglePlotWidgetImpl* plot) {
    unsigned row = 0, column = 0;
    EXPECT_TRUE(grid().getPositionOfWidget(plot, row, column));
    return row * grid().getNbOfCols() + column;
  }
};

using wxAnalogPlotDrawWidgetImplTest = analogPageFixture<wxAnalogPlotDrawWidgetImpl>;
using wxAnalogBusPlotWidgetImplTest = analogPageFixture<wxAnalogBusPlotWidgetImpl>;

TEST_F(wxAnalogPlotDrawWidgetImplTest, SplitsGrowTheGridUpToTheLimitsAndSetCloseButtons) {
  page->createPlotWidget(800, 600, "plot 1");
  settle();
  ASSERT_EQ(page->plotWindows.size(), 1u);
  wxSinglePlotWidgetImpl* first = page->plotWindows.front();
  EXPECT_EQ(first->plotName, "plot 1");
  EXPECT_EQ(page->activePlot, first);
  EXPECT_FALSE(first->flagCloseButton);
  EXPECT_EQ(page->analogPlotVirtualGetPlotWindowType(), zeruZarurereWidgetVirtual::analog);

  std::vector<std::string> names;
  ASSERT_TRUE(page->splitVertically("", true, names));  // one empty plot is reused
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(page->plotWindows.size(), 1u);
  // With false as the second argument the empty plot is not reused, so a second one appears beside
  // it.
  ASSERT_TRUE(page->splitVertically("right", false, names));
  settle();
  ASSERT_EQ(page->plotWindows.size(), 2u);
  EXPECT_EQ(names, std::vector<std::string>{"right"});
  EXPECT_EQ(grid().getNbOfRows(), 1u);
  EXPECT_EQ(grid().getNbOfCols(), 2u);
  EXPECT_EQ(cellOf(page->plotWindows.back()), 1u);
  for (wxSinglePlotWidgetImpl* plot : page->plotWindows) {
    EXPECT_TRUE(plot->flagCloseButton);
    EXPECT_TRUE(plot->flagMaximizeButton);
  }

  // A horizontal split adds one plot below each column, here two. The names list held one entry
  // before and has two afterwards, so the call starts it afresh.
  ASSERT_TRUE(page->splitHorizontally("", false, names));
  settle();
  EXPECT_EQ(page->plotWindows.size(), 4u);
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(grid().getNbOfRows(), 2u);
  // 2 x 2 split vertically: the new plots end both rows.
  ASSERT_TRUE(page->splitVertically("", false, names));
  EXPECT_EQ(page->plotWindows.size(), 6u);
  std::vector<unsigned> newCells;
  // New plots are appended to the list, so the first four are the old ones. In the 2 x 3 grid the
  // last column has the cells 0 * 3 + 2 = 2 and 1 * 3 + 2 = 5; sorting makes the check independent
  // of the order in which they were added.
  for (auto it = std::next(page->plotWindows.begin(), 4); it != page->plotWindows.end(); ++it)
    newCells.push_back(cellOf(*it));
  std::sort(newCells.begin(), newCells.end());
  EXPECT_EQ(newCells, (std::vector<unsigned>{2, 5}));

  // The grid already has two rows, so the limit is reached and the refused split must leave all
  // six plots in place.
  configuration.maxPlotsSplitHorizontally = 2;
  EXPECT_FALSE(page->splitHorizontally("", false, names));
  EXPECT_EQ(page->plotWindows.size(), 6u);
}

TEST_F(wxAnalogPlotDrawWidgetImplTest, ClosingAPlotRemovesItsFreeRowLater) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  page->createPlotWidget(800, 600, "plot 1");
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitHorizontally("below", false, names));
  settle();
  wxSinglePlotWidgetImpl* a = page->plotWindows.front();
  wxSinglePlotWidgetImpl* b = page->plotWindows.back();
  wxCurveDescription out(tran, 1);
  // The plot to be closed gets a curve, so closing is tried on a plot in use and not just on an
  // empty one.
  ASSERT_TRUE(a->addToPlot(out));

  // Not inside the plot's own call: only command event 112 closes it.
  page->analogPlotVirtualCloseChildWindow(a);
  // The call has only noted the plot in plotToClose; both plots stay until the main loop delivers
  // the event.
  EXPECT_EQ(page->plotWindows.size(), 2u);
  EXPECT_EQ(page->plotToClose, a);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return page->plotWindows.size() == 1; }));
  EXPECT_EQ(page->plotWindows.front(), b);
  EXPECT_EQ(grid().getNbOfRows(), 1u);
  EXPECT_EQ(grid().getNbOfCols(), 1u);
  EXPECT_EQ(page->plotToClose, nullptr);
  // The remaining plot is now the only one, so it loses the close button that the split had given
  // it.
  EXPECT_FALSE(b->flagCloseButton);

  // A single plot is never closed.
  page->analogPlotVirtualCloseChildWindow(b);
  EXPECT_EQ(page->plotToClose, nullptr);
}

TEST_F(wxAnalogPlotDrawWidgetImplTest, MaximiseRestoreAndPlotCountingActions) {
  page->createPlotWidget(800, 600, "plot 1");
  wxSinglePlotWidgetImpl* first = page->plotWindows.front();
  EXPECT_FALSE(page->analogPlotVirtualMaximizeWindow(first));  // a single plot
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitVertically("plot 2", false, names));
  settle();
  wxSinglePlotWidgetImpl* second = page->plotWindows.back();
  // Nothing is maximised yet, so there is nothing to restore.
  EXPECT_FALSE(page->analogPlotVirtualMinimizeWindow(second));
  ASSERT_TRUE(page->analogPlotVirtualMaximizeWindow(second));
  settle();
  EXPECT_TRUE(page->flagPlotMaximised);
  // The other plot is hidden from the sizer but stays in the page's list.
  EXPECT_FALSE(page->checkPlotIsVisibleToSizer(first));
  EXPECT_TRUE(second->flagMinimizeButton);
  EXPECT_FALSE(second->flagMaximizeButton);
  // The combined call picks the direction by the present state: the plot is maximised, so this
  // restores it.
  ASSERT_TRUE(page->analogPlotVirtualMaximizeOrMinimizeWindow(second));
  settle();
  EXPECT_FALSE(page->flagPlotMaximised);
  EXPECT_TRUE(page->checkPlotIsVisibleToSizer(first));

  // The action adds the page's plots to the number it brings, 5 + 2 = 7, so one action can count
  // over several pages.
  wxZeruZarurereAction count(false, 133u);
  count.setIntArgument(5, 0);
  page->executeAction(count);
  EXPECT_EQ(count.getIntArgument(0), 7);
  // Here the argument is a plot index counted from 0. Index 2 lies beyond the page's two plots, so
  // the page subtracts them, 2 - 2 = 0, and leaves the action unfound for whoever is asked next.
  wxZeruZarurereAction pass(false, 134u);
  pass.setIntArgument(2, 0);
  page->executeAction(pass);
  EXPECT_EQ(pass.getIntArgument(0), 0);
  EXPECT_FALSE(pass.flagFound);
  // Index 1 falls inside this page, so the action is answered with the second plot's name.
  wxZeruZarurereAction second134(false, 134u);
  second134.setIntArgument(1, 0);
  page->executeAction(second134);
  EXPECT_TRUE(second134.flagFound && second134.handled);
  EXPECT_EQ(second134.getStringArgument(0), "plot 2");

  wxZeruZarurereAction closeButtons(false, 453u);
  // Cleared first, so that the true value afterwards can only come from the action.
  page->flagCloseButtonsAllowed = false;
  page->executeAction(closeButtons);
  EXPECT_TRUE(page->flagCloseButtonsAllowed);
  // Carried out, and so answered: the command does not fail.
  EXPECT_TRUE(closeButtons.handled);
  EXPECT_TRUE(page->checkIfPlotNameCorresponds(wxZeruZarurereAction(std::string(), 0u), false, false));
}

TEST_F(wxAnalogPlotDrawWidgetImplTest, SortingByPositionNeverDividesByAnEmptyCell) {
  page->createPlotWidget(800, 600, "plot 1");
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitVertically("", false, names));
  settle();
  // A copy of the order, to which the list is compared after each group of calls. The first four
  // calls have a zero in them: 1 / 2 is 0 whole pixels, then no rows, no columns and no height.
  const std::list<wxSinglePlotWidgetImpl*> before = page->plotWindows;
  // A page narrower than its columns, a grid without rows or columns.
  page->sortPlotsAnalog(1, 600, 1, 2);
  page->sortPlotsAnalog(800, 600, 0, 2);
  page->sortPlotsAnalog(800, 600, 1, 0);
  page->sortPlotsAnalog(800, 0, 1, 2);
  EXPECT_EQ(page->plotWindows, before);

  // Listed right to left, sorted back into grid order.
  page->plotWindows.reverse();
  page->sortPlotsAnalog(800, 600, 1, 2);
  EXPECT_EQ(page->plotWindows, before);
}

TEST_F(wxAnalogBusPlotWidgetImplTest, BusPagesGrowByOnePlotPerSplitOnly) {
  page->createBusPlot(800, 600, "connected 1");
  EXPECT_TRUE(page->busPage && page->flagConnectPlots);
  EXPECT_EQ(page->analogPlotVirtualGetPlotWindowType(), zeruZarurereWidgetVirtual::analog_connected);
  std::vector<std::string> names;
  ASSERT_TRUE(page->splitHorizontally("", false, names));
  settle();
  // A bus page has a single column, so a horizontal split adds just one plot.
  ASSERT_EQ(page->plotWindows.size(), 2u);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(page->plotWindows.back()->plotName, names[0]);
  EXPECT_EQ(grid().getNbOfCols(), 1u);
  EXPECT_EQ(grid().getNbOfRows(), 2u);

  wxZeruZarurereAction vertical(false, 483u);
  page->executeAction(vertical);
  // The vertical split is turned down and the page keeps its two plots; the horizontal action
  // after it still adds the third.
  EXPECT_EQ(page->plotWindows.size(), 2u);
  EXPECT_EQ(grid().getNbOfCols(), 1u);
  wxZeruZarurereAction horizontal(false, 484u);
  page->executeAction(horizontal);
  EXPECT_EQ(page->plotWindows.size(), 3u);

  // Three plots are already there, so a limit of three leaves no room for another split.
  configuration.maxBusPlots = 3;
  EXPECT_FALSE(page->splitHorizontally("", false, names));
}

}  // namespace
