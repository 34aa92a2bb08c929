/*
 * Checks curves drawn from simulated circuits against pixel positions worked out apart from the
 * drawing code. Each test simulates a circuit into a raw file, sets the axes to fixed scales and
 * draws the loaded section into an image. pythonRawPoints then evaluates column and row
 * expressions on the raw file's own points, and the image must hold ink there. Every scale
 * therefore stands twice, in the axis call and in the expression string, and the two must change
 * together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tests/viewer/drawing/drawingTestSupport.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace {

using namespace ox3;
using namespace ox3::test;
namespace dft = ox3::derivedCurveFunction;

// Adds the name lookup and the column check that the tests share. The helpers report through
// gtest, so a fatal failure inside one ends that helper but not the test that called it.
class curveDrawingNgspiceTest : public plotDrawingFixture {
 protected:
  // Index of a variable among the raw file's variables (time first).
  unsigned rawIndex(const rawPlot& plot, const std::string& name) const {
    for (unsigned i = 0; i < plot.names.size(); ++i)
      if (plot.names[i] == name) return i;
    // ADD_FAILURE marks the test failed but does not leave the function, so 0 is returned as a
    // valid index and the caller goes on with the first variable.
    ADD_FAILURE() << "no variable " << name;
    return 0;
  }

  // Every column that holds points shows ink from their lowest to their
  // highest row, and no ink beyond the rows of the points of the nearest
  // columns on either side, which the joining lines reach (one pixel of
  // rasterising allowed).
  void expectColumnExtremes(const cPlotImage& image, const std::vector<double>& points) {
    // The points come as a flat list with four numbers each, column and row first, which is why
    // loops over them step by 4.
    const auto extremes = columnExtremes(points);
    ASSERT_GT(extremes.size(), 10u);
    int checked = 0;
    for (auto it = extremes.begin(); it != extremes.end(); ++it) {
      const int column = it->first;
      // The first and last entries have no neighbour on one side, so std::prev or std::next could
      // not be read there. Columns at the image border are left out too.
      if (column < 1 || column >= image.width() - 1 || it == extremes.begin() || std::next(it) == extremes.end())
        continue;
      int low = 0, high = 0;
      if (!image.inkRange(column, low, high)) {
        std::string around;
        for (int c = column - 2; c <= column + 2; ++c) {
          int l = 0, h = 0;
          image.inkRange(c, l, h);
          around += " " + std::to_string(c) + ":" + std::to_string(l) + "-" + std::to_string(h);
        }
        for (size_t i = 0; i + 3 < points.size(); i += 4)
          if (std::abs(points[i] - column) <= 2)
            around += " p(" + std::to_string(points[i]) + "," + std::to_string(points[i + 1]) + ")";
        FAIL() << "column " << column << around;
      }
      // With points on rows 25 to 30, the ink must start at row 26 or lower and end at row 29 or
      // higher.
      EXPECT_LE(low, it->second.first + 1) << "column " << column;
      EXPECT_GE(high, it->second.second - 1) << "column " << column;
      // Neighbours on rows 10 to 20 and 40 to 45 around a column on rows 25 to 30 give a reach of
      // 10 to 45, so ink from row 9 to 46 is accepted.
      const int reachLow = std::min({std::prev(it)->second.first, it->second.first, std::next(it)->second.first});
      const int reachHigh = std::max({std::prev(it)->second.second, it->second.second, std::next(it)->second.second});
      EXPECT_GE(low, reachLow - 1) << "column " << column;
      EXPECT_LE(high, reachHigh + 1) << "column " << column;
      ++checked;
    }
    // Keeps the test from passing when nearly all columns were skipped above.
    EXPECT_GT(checked, 10);
  }
};

// A sine through a low pass, sampled densely: several points per column.
const char* const sineCircuit =
    "sine rc\n"
    "v1 in 0 sin(0 1 5k)\n"
    "r1 in out 1k\n"
    "c1 out 0 100n\n"
    ".tran 0.5u 1m\n"
    ".end\n";

TEST_F(curveDrawingNgspiceTest, TransientCurvesDrawWhereTheHandWorkedMappingPutsThem) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* tran = simulate(sineCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  const rawPlot plot = decoded("tran.raw");
  // 1 ms on 400 pixels (4e5 px/s); -1.2 ... 1.2 V on 300 pixels (125 px/V).
  showLinearAxis(xAxis, 0, 4e5, 0, 400);
  showLinearAxis(yAxis, -1.2, 125, 0, 300);
  for (const char* name : {"v(in)", "v(out)"}) {
    // This index counts the section's variables, while rawIndex counts those of the raw file; the
    // two must not be swapped.
    const unsigned curve = tran->findVariableIndex(name);
    ASSERT_LT(curve, tran->mVariables.size());
    wxSinglePlotWidgetData data = plotData(tran, curve, plainStyle(black));
    cPlotImage image(guiRoot(), 400, 300);
    drawCurve(image, data);
    const std::vector<double> points =
        pythonRawPoints(path("tran.raw"), rawIndex(plot, name), "int(x * 4e5)", "int((re + 1.2) * 125)");
    ASSERT_EQ(points.size(), 4 * plot.points);
    expectColumnExtremes(image, points);
    // The peak of the input, 1 V at 50 us: column 20, row 275.
    if (std::string(name) == "v(in)") {
      // A 5 kHz sine peaks after a quarter of its 200 us period: 50e-6 * 4e5 = 20 and (1 + 1.2) *
      // 125 = 275.
      EXPECT_TRUE(image.inkNear(20, 275));
    }
  }
}

TEST_F(curveDrawingNgspiceTest, AcCurveShowsDecibelsAndAnglesOnTwoAxes) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* ac = simulate(curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  const rawPlot plot = decoded("ac.raw");
  const unsigned out = ac->findVariableIndex("v(out)");
  ASSERT_LT(out, ac->mVariables.size());
  // 10 Hz ... 100 kHz on 400 pixels: 100 pixels per decade from pixel 0.
  showLogAxis(xAxis, 10, 1e5, 0, 400);
  // 300 rows at 3.75 per dB span 80 dB, from -70 to 10; 0 dB falls on row 262.
  showLinearAxis(yAxis, -70, 3.75, 0, 300);       // dB
  showLinearAxis(secondAxis, -100, 2.5, 0, 300);  // degrees
  wxCurveStyle style = plainStyle(red);
  style.imagColour = blue;
  wxSinglePlotWidgetData data(configuration, wxCurveDescription(ac, out, style), xAxis, yAxis);
  data.imagYAxis = &secondAxis;
  // The conversions come before the extrema are computed, since those are taken from the converted
  // values.
  data.setRealConversion(dft::conversion_magnitude_db);
  data.setImagConversion(dft::conversion_angle);
  data.computeDerivedMinMaxValuesIfNecessary(false);
  cPlotImage image(guiRoot(), 400, 300);
  drawCurve(image, data);

  // 10 Hz gives column 0, 1 kHz column 200 and 100 kHz column 400.
  const std::string column = "int(math.log10(x) * 100 - 100)";
  const auto db = pythonRawPoints(path("ac.raw"), rawIndex(plot, "v(out)"), column,
                                  "int((20 * math.log10(math.sqrt(re * re + im * im)) + 70) * 3.75)");
  // The factor turns radians into degrees: 0 degrees lies on row 250 and -90 on row 25.
  const auto angle = pythonRawPoints(path("ac.raw"), rawIndex(plot, "v(out)"), column,
                                     "int((math.atan(im / re) * 57.29577951308232 + 100) * 2.5)");
  ASSERT_EQ(db.size(), 4 * plot.points);
  ASSERT_EQ(angle.size(), db.size());
  int apart = 0;
  for (size_t i = 0; i < db.size(); i += 4) {
    const int c = int(db[i]);
    // Column 400 is one past the last column of the image.
    if (c >= 400) continue;
    EXPECT_TRUE(image.inkNear(c, int(db[i + 1]))) << "dB at " << db[i + 2];
    EXPECT_TRUE(image.inkNear(c, int(angle[i + 1]))) << "angle at " << db[i + 2];
    // Where the curves run within 3 rows of each other, one may cover the other, so colour is
    // compared only further apart.
    if (std::abs(db[i + 1] - angle[i + 1]) > 3) {
      ++apart;
      EXPECT_TRUE(image.colourNear(c, int(db[i + 1]), red)) << "dB at " << db[i + 2];
      EXPECT_TRUE(image.colourNear(c, int(angle[i + 1]), blue)) << "angle at " << db[i + 2];
    }
  }
  EXPECT_GT(apart, 5);

  // The magnitude as a curve derived from v(out).
  const cCurvePlotDataType* magnitude = root.addType("mag", curvePlotProperties::data_double, curvePlotDataType::volt);
  const unsigned derived = ac->addVariable(magnitude, "mag(v(out))");
  ac->mVariables[derived].defineDerivation(dft::conversion_magnitude, out, 0);
  showLinearAxis(yAxis, -0.1, 250, 0, 300);
  wxSinglePlotWidgetData mag = plotData(ac, derived, plainStyle(black));
  cPlotImage magImage(guiRoot(), 400, 300);
  drawCurve(magImage, mag);
  // The raw file has no variable for the derived curve, so its rows are computed from v(out); a
  // magnitude of 1 lies on row 275.
  const auto points = pythonRawPoints(path("ac.raw"), rawIndex(plot, "v(out)"), column,
                                      "int((math.sqrt(re * re + im * im) + 0.1) * 250)");
  for (size_t i = 0; i < points.size(); i += 4) {
    if (points[i] < 400) {
      EXPECT_TRUE(magImage.inkNear(int(points[i]), int(points[i + 1]))) << points[i + 2];
    }
  }
}

TEST_F(curveDrawingNgspiceTest, SweepMatrixCutDrawsOnlyItsOwnPoints) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* dc = simulate(curvesNestedDcCircuit, "dc.raw");
  ASSERT_NE(dc, nullptr);
  ASSERT_EQ(dc->mSweepVariables.size(), 2u);
  const rawPlot plot = decoded("dc.raw");
  const unsigned current = dc->findVariableIndex("i(v1)");
  ASSERT_LT(current, dc->mVariables.size());
  const wxCurveDescription loaded(dc, current);  // reads the sweeps
  // The sweep of v1 has 5 values (the x axis), the sweep of v2 three.
  const unsigned xSweep = dc->mSweepVariables[0].size() == 5 ? 0 : 1, fixed = 1 - xSweep;
  ASSERT_EQ(dc->mSweepVariables[xSweep].size(), 5u);
  ASSERT_EQ(dc->mSweepVariables[fixed].size(), 3u);

  // v1 from -0.1 V at 100 px/V; -4 ... 4 mA on 300 pixels.
  showLinearAxis(xAxis, -0.1, 100, 0, 300);
  showLinearAxis(yAxis, -0.004, 37500, 0, 300);
  const auto points =
      pythonRawPoints(path("dc.raw"), rawIndex(plot, "i(v1)"), "int((x + 0.1) * 100)", "int((re + 0.004) * 37500)");
  // Same point order as in the list above, so one index i serves both.
  const auto second = pythonRawPoints(path("dc.raw"), rawIndex(plot, "v(b)"), "0", "re");  // v2 of each point
  ASSERT_EQ(points.size(), 4u * 15);
  const double v2Values[] = {1, 2, 3};
  for (unsigned k = 0; k < 3; ++k) {
    wxCurveDescription description(dc, current, plainStyle(black));
    // The permutation lists sweep numbers with the x sweep last, whereas cut is indexed by sweep
    // number. With xSweep 0, fixed 1 and k 2 they become {1, 0} and {0, 2}; the x sweep's entry in
    // cut stays 0.
    std::vector<unsigned> permutation(2), cut(2, 0);
    permutation[0] = fixed, permutation[1] = xSweep;
    cut[fixed] = k;
    description.postProcessDescription.initForSweepMatrix(permutation, cut);
    wxSinglePlotWidgetData data(configuration, description, xAxis, yAxis);
    data.computeDerivedMinMaxValuesIfNecessary(false);
    cPlotImage image(guiRoot(), 300, 300);
    drawCurve(image, data);
    int own = 0;
    for (size_t i = 0; i < points.size(); i += 4) {
      const bool inCut = std::abs(second[i + 3] - v2Values[k]) < 1e-9;
      const bool inked = image.inkNear(int(points[i]), int(points[i + 1]));
      if (inCut) {
        ++own;
        EXPECT_TRUE(inked) << "cut " << k << " point " << i / 4;
      } else {
        // Holds only while the scales keep the other cuts' points beyond the reach of inkNear
        // around this cut's line.
        EXPECT_FALSE(inked) << "cut " << k << " shows point " << i / 4;
      }
    }
    // Without this count, a cut that matched no point would pass the loop without its own points
    // being checked.
    EXPECT_EQ(own, 5);
  }
}

}  // namespace
