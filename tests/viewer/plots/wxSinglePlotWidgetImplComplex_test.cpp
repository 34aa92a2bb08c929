#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "tests/viewer/plots/shownPlotTestSupport.h"
#include "viewer/curves/wxSectionCurveDescription.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using ox3::derivedCurveFunction::complex_data_conversion_type;

// A shown plot of v(out) of an ngspice AC run in the style the viewer
// gives it, real part red, imaginary part blue, over a logarithmic
// frequency axis.
class singlePlotComplexWallClockTest : public ox3::test::shownSinglePlotFixture<500, 300> {
 protected:
  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    OX_SKIP_WITHOUT_NGSPICE();
    showPlot("Complex plot");
    if (HasFatalFailure()) return;
    ac = simulate(ox3::test::curvesAcCircuit, "ac.raw");
    ASSERT_NE(ac, nullptr);
    // The style the viewer gives a new curve of this section, in two
    // colours the test can tell apart.
    const unsigned k = ac->findVariableIndex("v(out)");
    wxSectionCurveDescription styles(configuration);
    sectionCurveDescription::cAllRandomIndices indices;
    styles.init(ac, indices, true, 1);
    ASSERT_LT(k, styles.numberOfStyles());
    acStyle = styles.style(k);
    acStyle.realColour = ox3::test::red;
    acStyle.imagColour = ox3::test::blue;
    acStyle.realSymbol = acStyle.imagSymbol = curveStyle::no_symbol;
    wxCurveDescription out(ac, k, acStyle);
    ASSERT_TRUE(plot->addToPlot(out)) << sink.all();
    plot->unzoom(false);
  }
  // Column and row of every point of v(out) as numpy maps it: the
  // frequency in decades over the plot width with 1 % margins, the values
  // of both parts (expressions of re and im) over the plot height with 3 %
  // margins.
  std::vector<double> mapped(const std::string& first, const std::string& second) {
    return ox3::test::pythonNumbers(
        "import numpy as np, struct\n"
        "b = open('" + path("ac.raw") + "', 'rb').read()\n"
        "i = b.index(b'Binary:\\n')\n"
        "h = b[:i].decode('latin-1').splitlines()\n"
        "nv = int([l for l in h if l.startswith('No. Variables:')][0].split(':')[1])\n"
        "n = int([l for l in h if l.startswith('No. Points:')][0].split(':')[1])\n"
        "v0 = h.index('Variables:') + 1\n"
        "k = [j for j in range(nv) if h[v0 + j].split()[1] == 'v(out)'][0]\n"
        "d = np.frombuffer(b[i + 8:i + 8 + n * nv * 16], dtype='<f8').reshape(n, nv, 2)\n"
        "f = d[:, 0, 0]\n"
        "re, im = d[:, k, 0], d[:, k, 1]\n"
        "a, b = " + first + ", " + second + "\n"
        "lo, hi = min(a.min(), b.min()), max(a.max(), b.max())\n"
        "lo = lo - (hi - lo) * 0.03\n"
        "hi = hi + (hi - lo) * 0.03\n"
        "l0, l1 = np.log10(f.min()), np.log10(f.max())\n"
        "e0 = l0 - (l1 - l0) / 100\n"
        "e1 = l1 + (l1 - e0) / 100\n"
        "L, W, B, H = " + std::to_string(left()) + ", " + std::to_string(width) + ", " + std::to_string(bottom()) +
        ", " + std::to_string(height) + "\n"
        "cols = L + (np.log10(f) - e0) * (W - L) / (e1 - e0)\n"
        "rows = lambda v: B + (v - lo) * (H - B) / (hi - lo)\n"
        "print(lo, hi)\n"
        "for c, r0, r1 in zip(cols, rows(a), rows(b)): print(int(c), int(r0), int(r1))\n");
  }
  ox3::cCurvePlotDataSection* ac = nullptr;
  wxCurveStyle acStyle;

  void paintInto(ox3::test::cPlotImage& image) {
    image.draw([&](gtkOxMemoryDrawContextInverted& dc) { plot->paint(dc, width, height); });
  }
  // Every point of both parts lies on its colour, and no column of the
  // plot area is coloured over most of its height.
  void expectPointsAndLines(const std::vector<double>& numbers, bool twoParts) {
    ASSERT_GT(numbers.size(), 20u);
    EXPECT_NEAR(plot->y1Axis.minValue, numbers[0], 1e-9 * (numbers[1] - numbers[0]));
    EXPECT_NEAR(plot->y1Axis.maxValue, numbers[1], 1e-9 * (numbers[1] - numbers[0]));
    ox3::test::cPlotImage image(guiRoot(), width, height, ox3::test::white);
    paintInto(image);
    int checked = 0, missed = 0;
    for (size_t k = 2; k + 2 < numbers.size(); k += 3) {
      const int column = static_cast<int>(numbers[k]);
      if (column <= left() + 1 || column >= width - 40) continue;
      const int realRow = static_cast<int>(numbers[k + 1]), imagRow = static_cast<int>(numbers[k + 2]);
      // Where the parts meet, the imaginary one is drawn over the real one.
      if (twoParts && std::abs(realRow - imagRow) <= 4) continue;
      ++checked;
      if (!image.colourNear(column, realRow, ox3::test::red, 2)) ++missed;
      if (twoParts && !image.colourNear(column, imagRow, ox3::test::blue, 2)) ++missed;
    }
    EXPECT_GT(checked, 10);
    EXPECT_EQ(missed, 0);
    // Lines between the points: columns between two points are coloured;
    // stems would colour them from the x axis up.
    const int area = height - bottom();
    int lineColumns = 0;
    for (int c = left() + 3; c < width - 40; ++c) {
      int low = height, high = -1;
      for (int r = bottom() + 2; r < height; ++r)
        if (image.pixel(c, r) == ox3::test::red) low = std::min(low, r), high = std::max(high, r);
      if (high < 0) continue;
      ++lineColumns;
      EXPECT_LT(high - low, area / 2) << "column " << c;
    }
    EXPECT_GT(lineColumns, (width - 40 - left()) * 9 / 10) << "a connected line";
  }
};

TEST_F(singlePlotComplexWallClockTest, RealAndImaginaryPartsAreLinesInAViewOfBoth) {
  EXPECT_EQ(plot->curves[0].realConversion, ox3::derivedCurveFunction::conversion_real);
  expectPointsAndLines(mapped("re", "im"), true);
}

TEST_F(singlePlotComplexWallClockTest, MagnitudeInDecibelsIsALine) {
  plot->changeComplexCurveRepresentation(ox3::derivedCurveFunction::conversion_magnitude_db);
  plot->unzoom(false);
  expectPointsAndLines(mapped("20 * np.log10(np.hypot(re, im))", "20 * np.log10(np.hypot(re, im))"), false);
}

TEST_F(singlePlotComplexWallClockTest, ACurveAddedInDecibelsIsALine) {
  plot->clear();
  plot->complexRepresentation = ox3::derivedCurveFunction::conversion_magnitude_db;
  wxCurveDescription out(ac, ac->findVariableIndex("v(out)"), acStyle);
  ASSERT_TRUE(plot->addToPlot(out)) << sink.all();
  EXPECT_EQ(plot->curves[0].realConversion, ox3::derivedCurveFunction::conversion_magnitude_db);
  plot->unzoom(false);
  expectPointsAndLines(mapped("20 * np.log10(np.hypot(re, im))", "20 * np.log10(np.hypot(re, im))"), false);
}

}  // namespace
