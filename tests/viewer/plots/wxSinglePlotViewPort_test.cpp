/*
 * Checks the zoom history of a plot: a list of views, six numbers each, with an index for the
 * current one. Adding a view cuts off what lies ahead of the index, skips a repeat of the last
 * view and drops the oldest beyond fifty. Stepping moves only the index. Taking the x range of
 * another plot follows rules of its own.
 */
#include "viewer/plots/wxSinglePlotViewPort.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/cExceptions.h"

namespace {

// All six values are set, so equal views do compare equal. x marks the view, which makes the
// survivors easy to name.
wxSinglePlotViewPort viewPortSix(double x) { return wxSinglePlotViewPort(x, x + 1, 0, 1, 2, 3); }

TEST(wxSinglePlotViewPortTest, NaNViewsNeverCompareEqual) {
  EXPECT_EQ(viewPortSix(1), viewPortSix(1));
  // Four arguments leave the last two values NaN, and NaN is not equal even to itself.
  const wxSinglePlotViewPort four(0, 1, 2, 3);
  EXPECT_FALSE(four == four);
  EXPECT_TRUE(std::isnan(four.values[4]) && std::isnan(four.values[5]));
  EXPECT_FALSE(wxSinglePlotViewPort() == wxSinglePlotViewPort());
}

TEST(wxSinglePlotViewPortTest, HistoryKeepsFiftyAndDropsTheForwardTail) {
  wxSinglePlotViewPortList list;
  // Adds 51 views, so view 0 falls out and view 1 becomes the front.
  for (int i = 0; i <= 50; ++i) list.addViewPort(viewPortSix(i));
  EXPECT_EQ(list.viewPorts.size(), 50u);
  EXPECT_EQ(list.currentIndex, 49u);
  EXPECT_EQ(list.viewPorts.front().values[0], 1.0);

  wxSinglePlotViewPortList steps;
  for (int i = 0; i < 5; ++i) steps.addViewPort(viewPortSix(i));
  EXPECT_TRUE(steps.moveToPreviousViewPort());
  EXPECT_TRUE(steps.moveToPreviousViewPort());
  // Two steps back from view 4 lead to view 2. Adding view 10 drops 3 and 4 and leaves 0, 1, 2,
  // 10.
  steps.addViewPort(viewPortSix(10));
  EXPECT_EQ(steps.viewPorts.size(), 4u);
  EXPECT_EQ(steps.currentViewPort().values[0], 10.0);

  // A duplicate of the last view after stepping back: tail dropped, no append.
  EXPECT_TRUE(steps.moveToPreviousViewPort());
  steps.addViewPort(viewPortSix(2));
  EXPECT_EQ(steps.viewPorts.size(), 3u);
  EXPECT_EQ(steps.currentIndex, 2u);
  EXPECT_FALSE(steps.moveToNextViewPort());

  // Views built from four numbers never match, so the repeat is kept.
  wxSinglePlotViewPortList fours;
  fours.addViewPort(0, 1, 2, 3);
  fours.addViewPort(0, 1, 2, 3);
  EXPECT_EQ(fours.viewPorts.size(), 2u);
}

TEST(wxSinglePlotViewPortTest, SteppingAtTheEndsAndOnEmptyListsIsRefused) {
  wxSinglePlotViewPortList list;
  EXPECT_FALSE(list.moveToPreviousViewPort());
  EXPECT_FALSE(list.moveToNextViewPort());
  EXPECT_FALSE(list.checkCurrentViewPortExists());
  EXPECT_THROW(list.currentViewPort(), ox3::cLoggedException);
  list.addViewPort(viewPortSix(0));
  EXPECT_FALSE(list.moveToPreviousViewPort());
  list.addViewPort(viewPortSix(1));
  EXPECT_TRUE(list.checkPreviousViewPortExists());
  EXPECT_FALSE(list.checkNextViewPortExists());
  // Returns the number of views, not the index. An index past the end, 7 of 2, leaves the current
  // one at 1.
  EXPECT_EQ(list.setCurrentViewPortIndex(7), 2u);
  EXPECT_EQ(list.currentIndex, 1u);
  EXPECT_EQ(list.setCurrentViewPortIndex(0), 2u);
  EXPECT_TRUE(list.checkNextViewPortExists());
  list.clear();
  EXPECT_TRUE(list.viewPorts.empty());
  EXPECT_EQ(list.currentIndex, 0u);
}

TEST(wxSinglePlotViewPortTest, TakingAnotherPlotsXRangeKeepsOwnYAndIgnoresTheLimit) {
  wxSinglePlotViewPortList list;
  list.addZoomBoxesXCoordinates({});
  EXPECT_TRUE(list.viewPorts.empty());

  // Only the last view given counts, hence 7 ... 9 and not 4 ... 5. An empty list has no y range
  // to keep, so y becomes NaN.
  list.addZoomBoxesXCoordinates({viewPortSix(4), wxSinglePlotViewPort(7, 9, 0, 0)});
  ASSERT_EQ(list.viewPorts.size(), 1u);
  EXPECT_EQ(list.viewPorts[0].values[0], 7.0);
  EXPECT_EQ(list.viewPorts[0].values[1], 9.0);
  EXPECT_TRUE(std::isnan(list.viewPorts[0].values[2]));

  wxSinglePlotViewPortList full;
  for (int i = 0; i < 50; ++i) full.addViewPort(viewPortSix(i));
  // The x range 49 ... 50 is already the current one, so nothing is added.
  full.addZoomBoxesXCoordinates({viewPortSix(49)});
  EXPECT_EQ(full.viewPorts.size(), 50u);
  // A new x range is appended with the y values of view 49, and no old view is dropped: 50 become
  // 51.
  full.addZoomBoxesXCoordinates({wxSinglePlotViewPort(-5, 5, 0, 0)});
  ASSERT_EQ(full.viewPorts.size(), 51u);
  EXPECT_EQ(full.viewPorts.back().values[2], 0.0);
  EXPECT_EQ(full.viewPorts.back().values[5], 3.0);
  EXPECT_EQ(full.currentIndex, 50u);
}

}  // namespace
