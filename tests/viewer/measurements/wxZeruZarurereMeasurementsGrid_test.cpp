/*
 * Checks the cursor table cell by cell against what numpy reads from the same raw file. Row 0 is
 * the x axis and row n belongs to legend entry n - 1; columns 0 to 9 are reference, cursor,
 * absolute and relative difference, global minimum, maximum and their distance, then the same
 * three between the rulers. Rulers normally come from the members cursor and reference, while two
 * tests install the reader that takes the plot's own. A test sets the rulers, calls showProperties
 * and reads cells; the recording host shows which markers and actions were sent.
 */
#include "viewer/measurements/wxZeruZarurereMeasurementsGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/viewer/measurements/measurementsTestSupport.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "waveform/model/curvePlotDataType.h"

namespace {

using ox3::test::measurementsRulerAt;

// The cursor table over a plot of v(in) and v(out) of the sine run, rows
// and columns as the data interface numbers them (not swapped).
class wxZeruZarurereMeasurementsGridGuiTest : public ox3::test::measurementsPlotFixture<> {
 protected:
  wxZeruZarurereMeasurementsGrid* grid = nullptr;
  ox3::cCurvePlotDataSection* section = nullptr;
  // The grid also calls the reader when it computes a cell, not just in showProperties, so a
  // changed member can alter a cell at once. The test with both rulers on one sample relies on
  // this.
  wxMeasurementRuler cursor, reference;

  void SetUp() override {
    measurementsPlotFixture::SetUp();
    if (IsSkipped()) return;
    configuration.measurementsInvertGrid = false;
    for (unsigned c = 0; c < 10; ++c) configuration.enableMeasuredValues(c, true);
    grid = new wxZeruZarurereMeasurementsGrid(tableTop, configuration, host);
    tableTop->setContents("Measurements", grid);
    grid->setRulerReader([this](const wxSinglePlotWidgetImpl&, wxMeasurementRuler& c, wxMeasurementRuler& r) {
      c = cursor;
      r = reference;
    });
  }
  bool loadSine() {
    if (!ox3::test::ngspiceAvailable()) return false;
    section = simulate(ox3::test::measurementsSineCircuit, "sine.raw");
    // The order fixes the rows: v(in) is row 1 and entry 0 of a ruler's yValues, v(out) is row 2
    // and entry 1.
    return section != nullptr && addCurves(section, {"v(in)", "v(out)"});
  }
  std::string cell(unsigned col, unsigned row) { return grid->treeGridVirtualGetValue(col, row); }
  double number(unsigned col, unsigned row) { return grid->treeGridVirtualGetDoubleValue(col, row); }
  singlePlotWidgetAnnotations::wxAnnotation marker(unsigned col, unsigned row) {
    double value = 0;
    std::string text;
    singlePlotWidgetAnnotations::wxAnnotation annotation;
    int precision = 0;
    grid->computeDoubleValueAndPoints(col, row, value, text, annotation, precision);
    return annotation;
  }
};

TEST_F(wxZeruZarurereMeasurementsGridGuiTest, WithoutPlotEverythingIsEmpty) {
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfRows(), 0u);
  // Unlike the eye table, this one has its columns before a plot is shown.
  EXPECT_EQ(grid->treeGridVirtualGetNumberOfColumns(), 10u);
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderLabel(2), "Abs Diff");
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderToolTip(7), "Local Minimum (between cursors)");
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderLabel(10), "");
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderLabel(0), "");
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderToolTip(1), "");
  EXPECT_EQ(cell(1, 0), "");
  // A row header without a curve sends nothing, but an exclusive cell selection reaches the host
  // even with no plot, as index 0 and a marker of type 0.
  grid->treeGridVirtualRowHeaderSelected(1, true);
  EXPECT_TRUE(host.calls.empty());
  grid->treeGridVirtualElementSelected(1, 1, true);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"highlightMarker 0 0 1 type 0"}));
}

TEST_F(wxZeruZarurereMeasurementsGridGuiTest, ValuesBetweenTheRulersMatchNumpy) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(loadSine()) << sink.all();
  const unsigned n = plot->legend.getCurvePtr(0)->curveDescription.size();
  // Sample 140 has to exist in the run before a ruler can stand on it.
  ASSERT_GT(n, 150u);
  const unsigned iR = 20, iC = 140;
  reference = measurementsRulerAt(*plot, iR);
  cursor = measurementsRulerAt(*plot, iC);
  grid->showProperties(plot);
  ASSERT_EQ(grid->treeGridVirtualGetNumberOfRows(), 3u);
  EXPECT_TRUE(grid->bothRulersShown());
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderLabel(0),
            ox3::curvePlotDataType::unitToFullString(ox3::curvePlotDataType::second, 0));
  EXPECT_EQ(grid->treeGridVirtualGetRowHeaderLabel(2), plot->legend.getCurveName(1));
  EXPECT_NE(grid->treeGridVirtualGetRowHeaderToolTip(2).find("Variable"), std::string::npos);

  // Per voltage: value at each ruler, difference, relative difference,
  // global min and max with the x of their samples, local min and max over
  // the closed ruler interval with the x of their samples.
  const std::vector<double> expected = ox3::test::measurementsNumpy(
      path("sine.raw"),
      "r, c = " + std::to_string(iR) + ", " + std::to_string(iC) +
          "\n"
          "for name in ['v(in)', 'v(out)']:\n"
          "    y = v[names.index(name) - 1]\n"
          "    w = y[r:c + 1]\n"
          "    print(y[r], y[c], abs(y[c] - y[r]), (y[c] - y[r]) / y[c], y.min(), t[y.argmin()], y.max(), t[y.argmax()],\n"
          "          w.min(), t[r + w.argmin()], w.max(), t[r + w.argmax()])\n"
          "print(t[c] - t[r], t.max() - t.min())\n");
  // Twelve numbers per voltage and two for the x axis. In the script, names counts the sweep and v
  // does not, hence the - 1; r:c + 1 includes the cursor's sample, and r is added back because
  // argmin counts from the start of the slice.
  ASSERT_EQ(expected.size(), 26u);
  for (unsigned e = 0; e < 2; ++e) {
    const double* want = &expected[12 * e];
    const unsigned row = e + 1;
    SCOPED_TRACE(plot->legend.getCurveName(e));
    // Maps columns 0 to 5 to the printed numbers. The global maximum is number 6 because number 5
    // is the x of the minimum.
    const unsigned source[] = {0, 1, 2, 3, 4, 6};
    for (unsigned col = 0; col < 6; ++col) EXPECT_DOUBLE_EQ(number(col, row), want[source[col]]) << col;
    EXPECT_DOUBLE_EQ(number(6, row), want[6] - want[4]);
    EXPECT_DOUBLE_EQ(number(7, row), want[8]);
    EXPECT_DOUBLE_EQ(number(8, row), want[10]);
    EXPECT_DOUBLE_EQ(number(9, row), want[10] - want[8]);
    // The cell texts are Python's '%.6g' of the same numbers.
    const std::vector<std::string> texts = ox3::test::measurementsPythonTexts({want[0], want[2], want[8], want[10]});
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(cell(0, row), texts[0]);
    EXPECT_EQ(cell(2, row), texts[1]);
    EXPECT_EQ(cell(7, row), texts[2]);
    EXPECT_EQ(cell(8, row), texts[3]);
    // Markers: the global minimum at its sample, the local extremes at
    // theirs, the difference between the two rulers' points.
    const auto globalMin = marker(4, row);
    EXPECT_EQ(globalMin.type, singlePlotWidgetAnnotations::annotation_point);
    EXPECT_EQ(globalMin.dataPoints, (std::vector<double>{want[5], want[4]}));
    EXPECT_EQ(std::string(globalMin.text.c_str()), "glob min: " + ox3::test::measurementsPythonTexts({want[4]})[0]);
    EXPECT_EQ(marker(7, row).dataPoints, (std::vector<double>{want[9], want[8]}));
    EXPECT_EQ(marker(8, row).dataPoints, (std::vector<double>{want[11], want[10]}));
    const auto localPP = marker(9, row);
    EXPECT_EQ(localPP.type, singlePlotWidgetAnnotations::annotation_delta);
    EXPECT_EQ(localPP.dataPoints, (std::vector<double>{want[9], want[8], want[11], want[10]}));
    // The difference marker lists the cursor's point first, whereas the local peak-to-peak marker
    // above lists the minimum before the maximum.
    EXPECT_EQ(marker(2, row).dataPoints, (std::vector<double>{cursor.xValue, want[1], reference.xValue, want[0]}));
  }
  // The x-axis row: the rulers, their distance, the plotted x extent.
  EXPECT_DOUBLE_EQ(number(0, 0), reference.xValue);
  EXPECT_DOUBLE_EQ(number(1, 0), cursor.xValue);
  EXPECT_DOUBLE_EQ(number(9, 0), expected[24]);
  // In the x row the local minimum and maximum are the rulers themselves; the reference stands on
  // the left here, so it is the minimum.
  EXPECT_DOUBLE_EQ(number(7, 0), reference.xValue);
  EXPECT_DOUBLE_EQ(number(8, 0), cursor.xValue);
  EXPECT_EQ(marker(7, 0).type, singlePlotWidgetAnnotations::annotation_none);
  // The x row divides by the magnitude of the cursor's x, while the curve rows divide by the
  // signed cursor value.
  EXPECT_DOUBLE_EQ(number(3, 0), (cursor.xValue - reference.xValue) / std::fabs(cursor.xValue));

  // The absolute difference is a magnitude whichever ruler stands first.
  std::swap(reference, cursor);
  grid->showProperties(plot);
  EXPECT_DOUBLE_EQ(number(2, 0), expected[24]);
  for (unsigned e = 0; e < 2; ++e) EXPECT_DOUBLE_EQ(number(2, e + 1), expected[12 * e + 2]) << e;
  std::swap(reference, cursor);
  grid->showProperties(plot);

  // The same texts come out of the real grid's export.
  const auto exported = ox3::test::measurementsExportedGrid(*grid);
  // The export's header line supplies the keys, quotes included, which leaves the x row and one
  // row per curve.
  ASSERT_EQ(exported.size(), 3u);
  EXPECT_EQ(exported[2].at("\"Local Min\""), cell(7, 2));
  EXPECT_EQ(exported[1].at("\"Cursor\""), cell(1, 1));
  EXPECT_EQ(exported[0].at("\"Local PP\""), cell(9, 0));
}

TEST_F(wxZeruZarurereMeasurementsGridGuiTest, MovingARulerMeasuresTheNewIntervalAndKeepsOtherwise) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(loadSine()) << sink.all();
  reference = measurementsRulerAt(*plot, 10);
  cursor = measurementsRulerAt(*plot, 60);
  grid->showProperties(plot);
  const double firstMin = number(7, 2);
  // The same rulers again keep the row; a moved cursor measures anew.
  grid->showProperties(plot);
  EXPECT_DOUBLE_EQ(number(7, 2), firstMin);
  cursor = measurementsRulerAt(*plot, 150);
  grid->showProperties(plot);
  // The slice covers samples 10 to 150, both rulers included. Extremes measured for the first
  // interval, 10 to 60, must not be kept once a ruler has moved.
  const std::vector<double> expected = ox3::test::measurementsNumpy(
      path("sine.raw"), "y = v[names.index('v(out)') - 1][10:151]\nprint(y.min(), y.max())\n");
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_DOUBLE_EQ(number(7, 2), expected[0]);
  EXPECT_DOUBLE_EQ(number(8, 2), expected[1]);
}

TEST_F(wxZeruZarurereMeasurementsGridGuiTest, RulersOnOneSampleAndOnlyTheCursorShown) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(loadSine()) << sink.all();
  // Both rulers on sample 30: no sample between, the extremes are the
  // ruler values at the rulers' x.
  reference = measurementsRulerAt(*plot, 30);
  cursor = measurementsRulerAt(*plot, 30);
  // The offsets tell the rulers apart although they start from one sample: the cursor is 0.25
  // higher, so the minimum is the reference's value and the maximum the cursor's, each at its own
  // x.
  cursor.yValues[1] += 0.25;
  cursor.xValue += 1e-6;
  grid->showProperties(plot);
  EXPECT_DOUBLE_EQ(number(7, 2), reference.yValues[1]);
  EXPECT_EQ(marker(7, 2).dataPoints, (std::vector<double>{reference.xValue, reference.yValues[1]}));
  EXPECT_EQ(marker(8, 2).dataPoints, (std::vector<double>{cursor.xValue, cursor.yValues[1]}));

  // Only the cursor: columns 0, 2, 3 and 7 to 9 are empty everywhere.
  reference.flagActive = false;
  grid->showProperties(plot);
  EXPECT_FALSE(grid->bothRulersShown());
  for (unsigned row = 0; row < 3; ++row) {
    for (unsigned col : {0u, 2u, 3u, 7u, 8u, 9u}) EXPECT_EQ(cell(col, row), "") << col << " " << row;
    for (unsigned col : {1u, 4u, 5u, 6u}) EXPECT_NE(cell(col, row), "") << col << " " << row;
    // An empty cell still has the numeric value 0.0, so the text and not the number tells it from
    // a real zero.
    EXPECT_EQ(number(0, row), 0.0);
  }
  // A value 0 at the cursor leaves Rel Diff empty; a negative one turns
  // its sign against the x row's rule.
  reference.flagActive = true;
  grid->showProperties(plot);
  // No showProperties follows this change, as the cell reads the ruler anew. A cursor value of 0
  // would be the divisor, hence the empty text.
  cursor.yValues[0] = 0;
  EXPECT_EQ(cell(3, 1), "");
  cursor.yValues[0] = -2;
  reference.yValues[0] = 1;
  // This gives 1.5; with the magnitude as divisor, as in the x row, it would be -1.5.
  EXPECT_DOUBLE_EQ(number(3, 1), (-2.0 - 1.0) / -2.0);
  // An entry beyond the ruler's lists has no values there.
  cursor.yValues.resize(1);
  EXPECT_EQ(cell(1, 2), "");
}

TEST_F(wxZeruZarurereMeasurementsGridGuiTest, SelectionsReachTheHostAndAnotherPlotClearsTheOldMarkers) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(loadSine()) << sink.all();
  reference = measurementsRulerAt(*plot, 20);
  cursor = measurementsRulerAt(*plot, 90);
  grid->showProperties(plot);
  host.calls.clear();
  // Eight selections give seven calls, because the non-exclusive one on row 0 is silent: no curve
  // belongs to that row. A cell sends its marker and a row header the curve, while an exclusive
  // header deselection or an exclusive selection of the row 0 header clears everything.
  grid->treeGridVirtualElementSelected(1, 2, true);
  grid->treeGridVirtualElementSelected(1, 0, true);
  grid->treeGridVirtualElementSelected(1, 0, false);
  grid->treeGridVirtualElementDeselected(1, 2, false);
  grid->treeGridVirtualRowHeaderSelected(2, false);
  grid->treeGridVirtualRowHeaderDeselected(2, false);
  grid->treeGridVirtualRowHeaderDeselected(2, true);
  grid->treeGridVirtualRowHeaderSelected(0, true);
  // The host is addressed by the legend's plot data index and not by the table row; row 2 is
  // legend entry 1.
  const unsigned index1 = plot->legend.plotDataIndices[1];
  const std::string i = std::to_string(index1);
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"highlightMarker " + i + " 0 1 type 2", "highlightMarker 2 0 1 type 0",
                                      "clearMarker " + i + " 0 0 type 2", "highlight " + i + " 0 0",
                                      "clear " + i + " 0", "clearAll", "clearAll"}));
  EXPECT_EQ(host.markers[0].plot, plot);
  EXPECT_EQ(std::string(host.markers[0].marker.text.c_str()),
            "val: " + ox3::test::measurementsPythonTexts({cursor.yValues[1]})[0]);

  // Another plot: action 229 with the previous plot's name, once.
  gtkOxTopWidget otherTop(guiRoot(), nullptr, 100, 100);
  wxSinglePlotWidgetImpl other(&otherTop, configuration, page, 0, 0, 100, 100);
  other.setName("plot 2");
  host.actions.clear();
  // Two changes of plot give two actions. The nullptr in between sends none and does not make the
  // table forget the last plot, so going back reports plot 2.
  grid->showProperties(&other);
  grid->showProperties(nullptr);
  grid->showProperties(plot);
  ASSERT_EQ(host.actions.size(), 2u);
  EXPECT_EQ(host.actions[0].actionNumber(), 229u);
  EXPECT_EQ(host.actions[0].plotName, "plot 1");
  EXPECT_EQ(host.actions[1].plotName, "plot 2");
  grid->showProperties(nullptr);
}

TEST_F(wxZeruZarurereMeasurementsGridGuiTest, TheDefaultReaderReadsThePlotsOwnRulers) {
  grid->setRulerReader(measurementCells::plotRulerReader());
  // The cursor is the plot's mouse ruler, the reference cursor its fixed
  // ruler; a plot without rulers shows none.
  auto check = [this](auto* p) {
    // This depends on the lambda being generic: in a template the branch not chosen is dropped, so
    // a plot class without these rulers still compiles. In a plain function both branches would
    // have to be valid.
    if constexpr (requires {
                    p->mouseRuler.flagActive;
                    p->fixedRuler.flagActive;
                  }) {
      // No curve is loaded, as the x row needs nothing but the rulers' x values: reference 1,
      // cursor 3, difference 2.
      p->mouseRuler.flagActive = p->fixedRuler.flagActive = true;
      p->mouseRuler.xValue = 3;
      p->fixedRuler.xValue = 1;
      grid->showProperties(p);
      EXPECT_TRUE(grid->bothRulersShown());
      EXPECT_EQ(cell(0, 0), "1");
      EXPECT_EQ(cell(1, 0), "3");
      EXPECT_EQ(cell(2, 0), "2");
    } else {
      grid->showProperties(p);
      EXPECT_FALSE(grid->bothRulersShown());
      EXPECT_EQ(cell(1, 0), "");
    }
  };
  check(plot);
}

TEST_F(wxZeruZarurereMeasurementsGridGuiTest, ThePlotsRulersOnSamplesGiveNumpysClosedIntervalExtremes) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(loadSine()) << sink.all();
  grid->setRulerReader(measurementCells::plotRulerReader());
  auto place = [this](auto* p) {
    if constexpr (requires { p->mouseRuler.computeDoubleYCoordinates(); }) {
      // One sweep serves both curves, since they come from the same section.
      const double* x = p->legend.getCurvePtr(0)->curveDescription.doubleSweepVariable();
      p->fixedRuler.flagActive = p->mouseRuler.flagActive = true;
      p->fixedRuler.xValue = x[33];
      p->mouseRuler.xValue = x[171];
      // Has to follow the assignment of xValue, because the y values belong to the x the ruler has
      // at the time of the call.
      p->fixedRuler.computeDoubleYCoordinates();
      p->mouseRuler.computeDoubleYCoordinates();
      return true;
    } else {
      return false;
    }
  };
  // The skip stands here and not in the lambda because it returns only from the function that
  // contains it; the lambda reports through its result instead.
  if (!place(plot)) GTEST_SKIP() << "the plot has no rulers";
  grid->showProperties(plot);
  ASSERT_TRUE(grid->bothRulersShown());
  const std::vector<double> expected =
      ox3::test::measurementsNumpy(path("sine.raw"),
                                   "for name in ['v(in)', 'v(out)']:\n"
                                   "    y = v[names.index(name) - 1]\n"
                                   "    print(y[33], y[171], y[33:172].min(), y[33:172].max())\n");
  ASSERT_EQ(expected.size(), 8u);
  for (unsigned e = 0; e < 2; ++e) {
    // The y values now come from the ruler's own computation, so they are compared with a
    // tolerance. The slice 33:172 in the script includes the cursor's sample 171.
    EXPECT_NEAR(number(0, e + 1), expected[4 * e], 1e-12) << e;
    EXPECT_NEAR(number(1, e + 1), expected[4 * e + 1], 1e-12) << e;
    EXPECT_NEAR(number(7, e + 1), expected[4 * e + 2], 1e-12) << e;
    EXPECT_NEAR(number(8, e + 1), expected[4 * e + 3], 1e-12) << e;
  }
}

TEST_F(wxZeruZarurereMeasurementsGridGuiTest, ConfigurationHidesColumnsAndStoresTheInversion) {
  configuration.enableMeasuredValues(2, false);
  // Action 64 makes the table read the configuration again. Column 2 is hidden but keeps its
  // number, so Rel Diff is still column 3.
  wxZeruZarurereAction changed(false, 64);
  grid->executeAction(changed);
  ASSERT_GE(grid->colIsShown.size(), 10u);
  EXPECT_FALSE(grid->colIsShown[2]);
  EXPECT_TRUE(grid->colIsShown[3]);
  EXPECT_EQ(grid->treeGridVirtualGetColHeaderLabel(3), "Rel Diff");

  configuration.setFlagConfigChanged(false);
  // Asking for the layout already in use must not mark the configuration as changed. The second
  // action does change the layout, so it has to store the flag and set the mark.
  wxZeruZarurereAction same(false, 121, false);
  grid->executeAction(same);
  EXPECT_FALSE(grid->rowsAndColumnsInverted);
  EXPECT_FALSE(configuration.getFlagConfigChanged());
  wxZeruZarurereAction invert(false, 121, true);
  grid->executeAction(invert);
  EXPECT_TRUE(grid->rowsAndColumnsInverted);
  EXPECT_TRUE(configuration.measurementsInvertGrid);
  EXPECT_TRUE(configuration.getFlagConfigChanged());
}

}  // namespace
