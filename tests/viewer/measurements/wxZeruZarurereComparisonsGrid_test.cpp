/*
 * Checks the comparison table cell by cell against numpy and against hand-written formulas,
 * together with the configuration record that holds its columns. The rows are the x value, one
 * "All Curves" row or one for each y axis, and then one row per legend entry. Column 0 holds the
 * value, 1 and 2 the absolute and relative difference, and 3 to 7 the mean, deviation, three
 * deviations, minimum and maximum. The tests set the fixture's two rulers, which the table gets
 * through its ruler reader, and call showProperties after each change before they read cells.
 */
#include "viewer/measurements/wxZeruZarurereComparisonsGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/viewer/measurements/measurementsTestSupport.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/configuration/wxCompareWidgetConfiguration.h"

namespace {

using ox3::test::measurementsRulerAt;

TEST(wxCompareWidgetConfigurationTest, DefaultsAndColumnNames) {
  wxCompareWidgetConfiguration record;
  EXPECT_EQ(record.options, (std::array<bool, 7>{true, true, true, false, true, true, false}));
  EXPECT_EQ(record.mColumns, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  record.options[3] = true;
  record.mColumns = {6};
  // An option and the column list are both altered first, so the checks below show that
  // setDefaults restores each of them.
  record.setDefaults();
  EXPECT_FALSE(record.options[3]);
  EXPECT_EQ(record.mColumns.size(), 8u);
  using compareWidgetConfiguration::compare_column_type_to_string;
  const std::vector<std::string> names = {"Reference Section", "Reference Curve", "Compared Section", "Compared Curve",
                                          "Int Abs Diff",      "Int Rel Diff",    "Max Abs Diff",     "Max Rel Diff"};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(compare_column_type_to_string(c), names[size_t(c)]);
  EXPECT_EQ(compare_column_type_to_string(8), "");
  EXPECT_EQ(compare_column_type_to_string(-1), "");
}

// The comparison table over a plot of the sine run's curves.
class wxZeruZarurereComparisonsGridGuiTest : public ox3::test::measurementsPlotFixture<> {
 protected:
  wxZeruZarurereComparisonsGrid* grid = nullptr;
  ox3::cCurvePlotDataSection* section = nullptr;
  // The ruler reader set in SetUp copies these two to the table, so a test moves or hides a ruler
  // by changing them and calling showProperties again.
  wxMeasurementRuler cursor, reference;

  void SetUp() override {
    measurementsPlotFixture::SetUp();
    if (IsSkipped()) return;
    // The action test relies on this start value: action 122 with false then changes nothing, and
    // with true it turns the grid.
    configuration.statisticsInvertGrid = false;
    grid = new wxZeruZarurereComparisonsGrid(tableTop, configuration, host);
    tableTop->setContents("Comparisons", grid);
    grid->setRulerReader([this](const wxSinglePlotWidgetImpl&, wxMeasurementRuler& c, wxMeasurementRuler& r) {
      c = cursor;
      r = reference;
    });
  }
  // The order of the names becomes the legend order and so decides which row a curve gets. False
  // means that ngspice is absent, the run failed or a curve was not found.
  bool load(const std::vector<std::string>& names) {
    if (!ox3::test::ngspiceAvailable()) return false;
    section = simulate(ox3::test::measurementsSineCircuit, "sine.raw");
    return section != nullptr && addCurves(section, names);
  }
  std::string cell(unsigned col, unsigned row) { return grid->treeGridVirtualGetValue(col, row); }
  double number(unsigned col, unsigned row) { return grid->treeGridVirtualGetDoubleValue(col, row); }
  singlePlotWidgetAnnotations::wxAnnotation marker(unsigned col, unsigned row) {
    double value = 0;
    std::string text;
    singlePlotWidgetAnnotations::wxAnnotation m;
    int precision = 0;
    grid->computeDoubleValueAndPoints(col, row, value, text, m, precision);
    return m;
  }
};

TEST_F(wxZeruZarurereComparisonsGridGuiTest, GroupStatisticsAndDifferencesMatchNumpy) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(load({"v(in)", "v(out)", "i(v1)"})) << sink.all();
  // The current sits on the right y axis: rows x, left, right, 3 curves.
  plot->y2Axis.flagUsed = true;
  const unsigned at = 37;
  cursor = measurementsRulerAt(*plot, at);
  // The ruler helper puts every curve on the left axis, so the current has to be moved to the
  // right one by hand.
  cursor.flagY2Axis = {false, false, true};
  grid->showProperties(plot);
  ASSERT_EQ(grid->treeGridVirtualGetNumberOfRows(), 6u);
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderLabel(1).rfind("All Curves (", 0), 0u);
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderLabel(3), plot->legend.getCurveName(0));
  EXPECT_EQ(grid->firstSortableRow, 3u);
  // The printed order is mean, deviation, three deviations, minimum, maximum, the current, then
  // the absolute and relative distance of the first curve from the mean. numpy's std divides by n:
  // values 1 and 3 give mean 2 and deviation 1, whereas dividing by n - 1 would give about 1.414.
  // The index is lowered by one because the names include time and v does not.
  const std::vector<double> want = ox3::test::measurementsNumpy(
      path("sine.raw"),
      "k = " + std::to_string(at) +
          "\n"
          "g = np.array([v[names.index(n) - 1][k] for n in ['v(in)', 'v(out)']])\n"
          "c = v[names.index('i(v1)') - 1][k]\n"
          "m = g.mean()\n"
          "print(m, g.std(), 3 * g.std(), g.min(), g.max(), c, abs(g[0] - m), abs((g[0] - m) / m))\n");
  ASSERT_EQ(want.size(), 8u);
  // Columns 3 to 7 of the left group's row match the first five printed numbers.
  for (unsigned col = 3; col < 8; ++col) EXPECT_NEAR(number(col, 1), want[col - 3], 1e-12) << col;
  EXPECT_DOUBLE_EQ(number(3, 2), want[5]);
  // A group of one curve has a real deviation of zero, so the cell shows "0" and is not left
  // empty.
  EXPECT_EQ(number(4, 2), 0.0);
  EXPECT_EQ(cell(4, 2), "0");
  EXPECT_DOUBLE_EQ(number(1, 3), want[6]);
  EXPECT_NEAR(number(2, 3), want[7], 1e-12);
  EXPECT_EQ(cell(1, 5), "0") << "the only right-axis curve is its own average";
  EXPECT_EQ(cell(0, 3), ox3::test::measurementsPythonTexts({cursor.yValues[0]})[0]);
  EXPECT_EQ(cell(4, 1), ox3::test::measurementsPythonTexts({want[1]})[0]);
  // Markers: the spread around the average, the distance to it.
  const auto sigma = marker(4, 1);
  EXPECT_EQ(sigma.type, singlePlotWidgetAnnotations::annotation_difference);
  // The points are x followed by the two ends of the span. For the deviation these are mean minus
  // and mean plus one deviation; for a curve's distance they are the mean and the curve's own
  // value.
  ASSERT_EQ(sigma.dataPoints.size(), 3u);
  EXPECT_DOUBLE_EQ(sigma.dataPoints[0], cursor.xValue);
  EXPECT_NEAR(sigma.dataPoints[1], want[0] - want[1], 1e-12);
  EXPECT_NEAR(sigma.dataPoints[2], want[0] + want[1], 1e-12);
  const auto distance = marker(1, 3);
  ASSERT_EQ(distance.dataPoints.size(), 3u);
  EXPECT_NEAR(distance.dataPoints[1], want[0], 1e-12);
  EXPECT_DOUBLE_EQ(distance.dataPoints[2], cursor.yValues[0]);
  // Only column 0 in the x row, nothing in columns 8 to 11.
  EXPECT_DOUBLE_EQ(number(0, 0), cursor.xValue);
  for (unsigned row = 0; row < 6; ++row)
    for (unsigned col = 8; col < 12; ++col) EXPECT_EQ(cell(col, row), "");
  EXPECT_EQ(cell(1, 0), "");
  EXPECT_EQ(cell(0, 1), "");
  EXPECT_EQ(cell(3, 3), "");
}

TEST_F(wxZeruZarurereComparisonsGridGuiTest, AnAxisGroupWithoutCurvesStaysEmpty) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(load({"v(in)", "v(out)", "i(v1)"})) << sink.all();
  plot->y2Axis.flagUsed = true;
  // Every curve on the right axis: the left group has nothing to average.
  cursor = measurementsRulerAt(*plot, 50);
  cursor.flagY2Axis = {true, true, true};
  grid->showProperties(plot);
  for (unsigned col = 3; col < 8; ++col) {
    EXPECT_EQ(cell(col, 1), "") << col;
    // An empty group still yields 0.0 as a number, so the text is what tells a missing value from
    // a true zero.
    EXPECT_EQ(number(col, 1), 0.0) << col;
    EXPECT_NE(cell(col, 2), "") << col;
  }
  // Selecting an empty all-curves cell only clears the markers.
  host.calls.clear();
  grid->treeGridVirtualElementSelected(3, 1, true);
  grid->treeGridVirtualElementSelected(3, 2, false);
  // The first selection, made with true, clears the markers and finds nothing to draw; the second,
  // made with false, draws its marker without clearing first.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"clearMarker 0 0 1 type 0", "highlightMarker 106 1 0 type 2"}));

  // A hidden curve (NaN at the ruler): no average, the envelope of the rest.
  cursor.flagY2Axis = {false, false, true};
  cursor.yValues[1] = std::numeric_limits<double>::quiet_NaN();
  cursor.xValue += 1e-9;
  grid->showProperties(plot);
  // One NaN in the group blanks the mean and the deviation, while minimum and maximum skip it and
  // both fall on the remaining curve. That curve's distance cell is blank too, since there is no
  // mean to measure from.
  EXPECT_EQ(cell(3, 1), "");
  EXPECT_EQ(cell(4, 1), "");
  EXPECT_DOUBLE_EQ(number(6, 1), cursor.yValues[0]);
  EXPECT_DOUBLE_EQ(number(7, 1), cursor.yValues[0]);
  EXPECT_EQ(cell(1, 3), "");
}

TEST_F(wxZeruZarurereComparisonsGridGuiTest, TwoCurvesAreComparedWithEachOther) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(load({"v(in)", "v(out)"})) << sink.all();
  // The cursor hidden: the reference cursor is the first active ruler.
  cursor.flagActive = false;
  reference = measurementsRulerAt(*plot, 25);
  grid->showProperties(plot);
  // The right axis is not in use, so there is a single group row, labelled without a suffix, and
  // the curves begin at row 2.
  ASSERT_EQ(grid->treeGridVirtualGetNumberOfRows(), 4u);
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderLabel(1), "All Curves");
  const double a = reference.yValues[0], b = reference.yValues[1];
  // With exactly two curves each is compared with the other and not with the mean, and the
  // relative difference is divided by the other curve's magnitude. For a = 1 and b = 4 both rows
  // have the difference 3, but row 2 gives 3 / 4 = 0.75 and row 3 gives 3 / 1 = 3.
  EXPECT_DOUBLE_EQ(number(1, 2), std::fabs(a - b));
  EXPECT_DOUBLE_EQ(number(2, 2), std::fabs((a - b) / std::fabs(b)));
  EXPECT_DOUBLE_EQ(number(2, 3), std::fabs((b - a) / std::fabs(a)));
  // The markers of both rows list a before b, whichever curve the row belongs to.
  EXPECT_EQ(marker(1, 3).dataPoints, (std::vector<double>{reference.xValue, a, b}));
  EXPECT_EQ(marker(2, 2).dataPoints, (std::vector<double>{reference.xValue, a, b}));
  // No active ruler: every cell empty.
  reference.flagActive = false;
  grid->showProperties(plot);
  for (unsigned row = 0; row < 4; ++row)
    for (unsigned col = 0; col < 12; ++col) EXPECT_EQ(cell(col, row), "");
}

TEST_F(wxZeruZarurereComparisonsGridGuiTest, RowsLabelsSelectionsAndActions) {
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfColumns(), 12u);
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderLabel(5), "3 * Std Dev");
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderToolTip(0), "The curve values under the current cursor.");
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderLabel(12), "");
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderToolTip(12), "");
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfRows(), 0u);
  // Before a plot is set the table has its 12 columns but no rows, and selecting in it must not
  // reach the host.
  grid->treeGridVirtualRowHeaderSelected(0, true);
  grid->treeGridVirtualElementSelected(0, 0, true);
  EXPECT_TRUE(host.calls.empty());

  // A plot without curves: the x row and "All Curves".
  cursor = wxMeasurementRuler();
  cursor.flagActive = true;
  cursor.xValue = 2;
  grid->showProperties(plot);
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfRows(), 2u);
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderLabel(1), "All Curves");
  EXPECT_EQ(cell(0, 0), "2");
  grid->treeGridVirtualElementSelected(0, 0, true);
  grid->treeGridVirtualElementSelected(0, 0, false);
  grid->treeGridVirtualElementDeselected(0, 0, true);
  grid->treeGridVirtualRowHeaderDeselected(1, true);
  // Four calls leave three records: selecting with true clears the markers, selecting the x cell
  // with false adds nothing, and each of the two deselections clears all highlighting.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"clearMarker 0 0 1 type 0", "clearAll", "clearAll"}));

  // The changed flag is lowered first, so it tells whether the action altered the configuration:
  // repeating the current orientation leaves it down, swapping raises it.
  configuration.setFlagConfigChanged(false);
  wxZeruZarurereAction same(false, 122, false);
  grid->executeAction(same);
  EXPECT_FALSE(configuration.getFlagConfigChanged());
  wxZeruZarurereAction swap(false, 122, true);
  grid->executeAction(swap);
  EXPECT_TRUE(configuration.statisticsInvertGrid);
  EXPECT_TRUE(configuration.getFlagConfigChanged());
  configuration.enableComparedValues(4, false);
  wxZeruZarurereAction changed(false, 64);
  grid->executeAction(changed);
  // Column 4 was switched off in the configuration beforehand; the table takes that over when
  // action 64 arrives.
  EXPECT_FALSE(grid->colIsShown[4]);
  grid->clear();
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfRows(), 0u);
}

}  // namespace
