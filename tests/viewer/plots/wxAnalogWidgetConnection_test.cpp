/*
 * Checks how plots that share an x axis are held in groups and what a group passes on. The first
 * test lets the page connect its plots and watches zoom, scrolling and rulers travel between them.
 * The other two leave the page unconnected and drive a wxAnalogWidgetConnection of their own, so
 * that joining, locking, edge alignment and clearing can be followed call by call.
 */
#include "viewer/plots/wxAnalogWidgetConnection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"

namespace {

// An analog page of three plots side by side: the first two will show
// curves of an ngspice transient run (x in seconds), the third one of an
// AC run (x in hertz).
class analogConnectionTest : public ox3::test::plotPageFixture<wxAnalogPlotDrawWidgetImpl> {
 protected:
  wxSinglePlotWidgetImpl *a = nullptr, *b = nullptr, *c = nullptr;
  ox3::cCurvePlotDataSection *tran = nullptr, *ac = nullptr;

  void makePlots(bool connect) {
    tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
    ac = simulate(ox3::test::curvesAcCircuit, "ac.raw");
    ASSERT_NE(tran, nullptr);
    ASSERT_NE(ac, nullptr);
    page->createPlotWidget(800, 600, "a");
    // The page is itself a connection, so this switch decides whether its own groups come into
    // play; the tests with a connection of their own pass false.
    page->flagConnectPlots = connect;
    std::vector<std::string> names;
    ASSERT_TRUE(page->splitVertically("b", false, names));
    ASSERT_TRUE(page->splitVertically("c", false, names));
    settle();
    ASSERT_EQ(page->plotWindows.size(), 3u);
    auto it = page->plotWindows.begin();
    a = *it++, b = *it++, c = *it;
  }
  // Index of the first group that holds the plot, or ~0u for a plot in no group, a value no real
  // index takes.
  static unsigned groupOf(const wxAnalogWidgetConnection& connection, const wxSinglePlotWidgetImpl* plot) {
    for (unsigned i = 0; i < connection.connections.size(); ++i)
      if (connection.connections[i].findPlot(plot)) return i;
    return ~0u;
  }
};

TEST_F(analogConnectionTest, ZoomScrollAndRulersReachOnlyTheGroupOfTheSameXUnit) {
  OX_SKIP_WITHOUT_NGSPICE();
  makePlots(true);
  plotCurve(*a, tran, 1, ox3::test::red);
  plotCurve(*b, tran, 2, ox3::test::blue);
  plotCurve(*c, ac, 1, ox3::test::red);
  settle();
  ASSERT_EQ(page->connections.size(), 2u);
  EXPECT_EQ(groupOf(*page, a), 0u);
  EXPECT_EQ(groupOf(*page, b), 0u);
  EXPECT_EQ(groupOf(*page, c), 1u);
  // c has a group too, but a group of one does not count as connected.
  EXPECT_TRUE(page->checkIfPlotIsConnected(a));
  EXPECT_FALSE(page->checkIfPlotIsConnected(c));
  EXPECT_TRUE(page->checkIfXAxisTypeIsLocked(b));
  EXPECT_EQ(a->y2Axis.axisPosition, b->y2Axis.axisPosition);

  const double cMin = c->xAxis.minValue, cMax = c->xAxis.maxValue;
  a->zoomFactor(4, 1, 1);
  settle();
  // A zoom by 4 leaves about a quarter of the bounding range; 0.3 gives that 0.25 some room.
  EXPECT_LT(a->xAxis.maxValue - a->xAxis.minValue, 0.3 * (a->xAxis.boundingBoxMax - a->xAxis.boundingBoxMin));
  EXPECT_DOUBLE_EQ(b->xAxis.minValue, a->xAxis.minValue);
  EXPECT_DOUBLE_EQ(b->xAxis.maxValue, a->xAxis.maxValue);
  EXPECT_EQ(c->xAxis.minValue, cMin);
  EXPECT_EQ(c->xAxis.maxValue, cMax);

  const double before = a->xAxis.minValue;
  a->scrollX(40, true);
  settle();
  EXPECT_NE(a->xAxis.minValue, before);
  EXPECT_DOUBLE_EQ(b->xAxis.minValue, a->xAxis.minValue);
  EXPECT_EQ(c->xAxis.minValue, cMin);

  // A ruler placed in one plot stands at the same x in the other.
  const int px = (a->y2Axis.axisPosition + 260) / 2;
  // px is halfway between the left edge and pixel 260: an edge at 60, for example, puts the ruler
  // at 160, clear of the axis.
  a->setRulerImpl(0, px, 150);
  settle();
  ASSERT_TRUE(a->fixedRuler.flagActive);
  ASSERT_TRUE(b->fixedRuler.flagActive);
  EXPECT_NEAR(b->fixedRuler.xValue, a->fixedRuler.xValue, 2 * a->xAxis.valuePerPixel);
  EXPECT_FALSE(c->fixedRuler.flagActive);
  // No settle() follows: b's ruler has to go within the same call.
  a->clearRuler(0, singlePlotWidgetImpl::ruler_status_none, false);
  EXPECT_FALSE(b->fixedRuler.flagActive);
}

TEST_F(analogConnectionTest, GroupsLockClearAndKeepTheirLeftEdge) {
  OX_SKIP_WITHOUT_NGSPICE();
  makePlots(false);
  plotCurve(*b, tran, 1, ox3::test::red);
  plotCurve(*c, tran, 2, ox3::test::blue);
  const int key = b->xAxis.dataType;
  const std::string labelOfB = b->xAxis.label;

  wxAnalogWidgetConnection connection;
  // A plot without curves founds an unlocked group; a newcomer with
  // curves is not forced.
  EXPECT_FALSE(connection.checkIfConnectionIsPossible(a, key));
  EXPECT_TRUE(connection.checkIfConnectionIsPossible(b, key));
  EXPECT_FALSE(connection.checkIfXAxisTypeIsLocked(b));
  EXPECT_EQ(b->xAxis.label, labelOfB);
  // keyMatches starts false, and label and scale hold marks: in an unlocked group even key + 1
  // counts as matching, and the label is left as it was.
  bool keyMatches = false, logX = true;
  std::string label = "kept";
  double scale = 7;
  EXPECT_FALSE(connection.checkIfXAxisTypeIsLocked(b, key + 1, keyMatches, logX, label, scale));
  EXPECT_TRUE(keyMatches);
  EXPECT_EQ(label, "kept");
  EXPECT_TRUE(connection.checkIfXAxisShouldBeUnzoomed(a)) << "an unlocked group";

  // The lock is asked for through b but belongs to the group, so a reports it as well.
  connection.lockXAxisType(b, false, key, "time", 1.0);
  EXPECT_TRUE(connection.checkIfXAxisTypeIsLocked(a));
  // The answer depends on the other members of the group, not on the plot asked about: a sees b's
  // curve, b sees the empty a.
  EXPECT_FALSE(connection.checkIfXAxisShouldBeUnzoomed(a)) << "b shows curves";
  EXPECT_TRUE(connection.checkIfXAxisShouldBeUnzoomed(b)) << "a shows none";
  // A second lock does not replace the first, so "time" and 1.0 survive; the switch to a log axis
  // further down does replace both.
  connection.lockXAxisType(b, false, key, "other", 3.0);
  EXPECT_TRUE(connection.checkIfXAxisTypeIsLocked(b, key, keyMatches, logX, label, scale));
  EXPECT_EQ(label, "time");
  EXPECT_EQ(scale, 1.0);
  connection.switchToLogXAxis(b, false, key, "third", 2.0);
  EXPECT_TRUE(connection.checkIfXAxisTypeIsLocked(b, key + 1, keyMatches, logX, label, scale));
  EXPECT_FALSE(keyMatches);
  EXPECT_EQ(label, "third");
  EXPECT_EQ(scale, 2.0);

  // A newcomer of a locked group takes the reference plot's x range.
  b->zoomFactor(4, 1, 1);
  EXPECT_TRUE(connection.checkIfConnectionIsPossible(c, key));
  EXPECT_DOUBLE_EQ(c->xAxis.minValue, a->xAxis.minValue);

  connection.synchronizeY1AxisPositions(b, 0);
  const int edge = connection.connections[0].y1AxisPosition;
  EXPECT_GT(edge, 0);
  // A smaller proposal must not pull the shared edge back: with an edge at 60, a request for 50
  // leaves 60 in all three plots.
  connection.synchronizeY1AxisPositions(b, edge - 10);
  EXPECT_EQ(connection.connections[0].y1AxisPosition, edge);
  for (const wxSinglePlotWidgetImpl* p : {a, b, c}) EXPECT_EQ(p->y2Axis.axisPosition, edge);

  // Ordinary page: a cleared plot leaves; the last one takes the group.
  connection.curvesWereCleared(b, false, false);
  EXPECT_EQ(b->getDataSize(), 0u);
  EXPECT_EQ(groupOf(connection, b), ~0u);
  connection.curvesWereCleared(a, false, false);
  connection.curvesWereCleared(c, false, false);
  EXPECT_TRUE(connection.connections.empty());
}

TEST_F(analogConnectionTest, BusPageClearsEveryMemberAndUnlocks) {
  OX_SKIP_WITHOUT_NGSPICE();
  makePlots(false);
  plotCurve(*a, tran, 1, ox3::test::red);
  plotCurve(*b, tran, 2, ox3::test::blue);
  wxAnalogWidgetConnection connection;
  // On a bus page the plots are put into the first group directly, without comparing x keys.
  connection.busPage = true;
  connection.addToFirstConnection(a);
  connection.addToFirstConnection(b);
  connection.lockXAxisType(a, false, a->xAxis.dataType, "time", 1.0);
  ASSERT_EQ(connection.connections.size(), 1u);
  EXPECT_TRUE(connection.checkIfPlotIsConnected(b));

  // With the second argument false, b keeps its curve. With true the clearing spreads to b and
  // ends the lock, yet both plots remain members; the third argument makes the cleared plot leave.
  connection.curvesWereCleared(a, false, false);
  EXPECT_EQ(b->getDataSize(), 1u) << "the page still holds curves";
  connection.curvesWereCleared(a, true, false);
  EXPECT_EQ(a->getDataSize(), 0u);
  EXPECT_EQ(b->getDataSize(), 0u);
  EXPECT_FALSE(connection.checkIfXAxisTypeIsLocked(a));
  EXPECT_EQ(connection.connections[0].plots.size(), 2u);
  connection.curvesWereCleared(b, true, true);
  EXPECT_EQ(connection.connections[0].plots.size(), 1u);
  connection.deconnectAllPlots();
  EXPECT_TRUE(connection.connections.empty());
}

}  // namespace
