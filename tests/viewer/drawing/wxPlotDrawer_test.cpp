#include "viewer/drawing/wxPlotDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "tests/viewer/drawing/drawingTestSupport.h"

namespace {

using namespace ox3::test;

// Axes of 10 px per unit on a 200 x 200 image: value v at pixel 10 v.
class wxPlotDrawerTest : public ::testing::Test {
 protected:
  wxZeruZarurereConfiguration configuration;
  wxSinglePlotWidgetAxis xAxis{configuration}, yAxis{configuration};
  wxPlotDrawerColBuffer colBuffer;
  std::unique_ptr<gtkApplicationRoot> root;

  void SetUp() override {
    if (!gtkTestInit()) GTEST_SKIP() << "no display for GTK";
    root = std::make_unique<gtkApplicationRoot>();
    showLinearAxis(xAxis, 0, 10, 0, 200);
    showLinearAxis(yAxis, 0, 10, 0, 200);
  }
};

TEST_F(wxPlotDrawerTest, PointsSharingAColumnCostOneVerticalStroke) {
  cPlotImage image(*root, 200, 200);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    dc.setDcPen(black);
    wxPlotDrawer<double, double> drawer(dc, xAxis, yAxis, colBuffer);
    // Column 10 at rows 5, 40, 20 (after the first point), then column 11
    // at row 30; x values inside column 10 differ.
    const double xs[] = {1.0, 1.02, 1.05, 1.1}, ys[] = {0.5, 4.0, 2.0, 3.0};
    drawer.prevX = 0.5;
    drawer.prevY = 0.5;  // column 5, row 5
    for (int i = 0; i < 4; ++i) drawer.drawLine(xs + i, ys + i);
    EXPECT_FALSE(drawer.flagColumnRun);  // leaving column 10 drew its stroke
    drawer.flushColumnRun();
  });
  // The line entering column 10, the stroke from row 5 to 40, the line on.
  EXPECT_TRUE(image.ink(7, 5));
  for (int r = 6; r <= 39; ++r) EXPECT_TRUE(image.ink(10, r)) << r;
  EXPECT_FALSE(image.ink(10, 45));
  EXPECT_EQ(image.inkCount(12, 200), 0);
}

TEST_F(wxPlotDrawerTest, ClippingMovesPointsOntoTheBorders) {
  cPlotImage image(*root, 200, 200);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    wxPlotDrawer<double, double> drawer(dc, xAxis, yAxis, colBuffer);
    EXPECT_EQ(drawer.yClipMax, 20.5);  // 5 pixels beyond the update range
    double x1 = 2, y1 = 3;
    EXPECT_FALSE(drawer.computeIntersectionX(x1, y1, 2, 9, 5));
    EXPECT_EQ(y1, 3);
    EXPECT_FALSE(drawer.computeIntersectionY(x1, y1, 8, 3, 5));
    EXPECT_EQ(x1, 2);
    // From (2, 3) toward (6, -5): y = -0.5 is reached at x = 3.75.
    ASSERT_TRUE(drawer.computeIntersectionY(x1, y1, 6, -5, drawer.yClipMin));
    EXPECT_DOUBLE_EQ(x1, 3.75);
    EXPECT_DOUBLE_EQ(y1, -0.5);

    // Both ends above the clip limit: nothing drawn, a pending run stays.
    drawer.flagColumnRun = true;
    drawer.runColumn = 50, drawer.runMinRow = drawer.runMaxRow = 100;
    drawer.prevX = 1, drawer.prevY = 30;
    const double x = 2, y = 40;
    drawer.safeDrawLineImpl(&x, &y);
    EXPECT_TRUE(drawer.flagColumnRun);
    EXPECT_FALSE(drawer.flagLastPointMapped);

    // The box check takes a point exactly on the right clip limit, not one a
    // hair beyond.
    double bx = drawer.xClipMax, by = 10;
    EXPECT_TRUE(drawer.checkAndSafeDrawBox(&bx, &by, 3));
    bx = std::nextafter(bx, 1e9);
    EXPECT_FALSE(drawer.checkAndSafeDrawBox(&bx, &by, 3));
  });

  // On a logarithmic x axis the intersection interpolates in log10 x, and
  // x at or below 0 counts as 1e-100.
  showLogAxis(xAxis, 1, 1e4, 0, 200);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    wxPlotDrawer<double, float> drawer(dc, xAxis, yAxis, colBuffer);
    double x1 = 10;
    float y1 = 0;
    ASSERT_TRUE(drawer.computeIntersectionX(x1, y1, 1000.0, 4.0f, 100));
    EXPECT_FLOAT_EQ(y1, 2.0f);
    x1 = 0, y1 = 0;
    ASSERT_TRUE(drawer.computeIntersectionX(x1, y1, 1e-98, 98.0f, 1e-99));
    EXPECT_FLOAT_EQ(y1, 49.0f);
  });
}

TEST_F(wxPlotDrawerTest, PixelsSaturateInsteadOfOverflowing) {
  cPlotImage image(*root, 200, 200);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    showLinearAxis(yAxis, 0.5, 2e11, 0, 200);  // a 1e-9 wide view
    wxPlotDrawer<double, double> drawer(dc, xAxis, yAxis, colBuffer);
    EXPECT_EQ(drawer.rowOf(0), -(1 << 20));
    EXPECT_EQ(drawer.rowOf(1e300), 1 << 20);
    EXPECT_EQ(drawer.rowOf(std::numeric_limits<double>::quiet_NaN()), -(1 << 20));
    EXPECT_EQ(drawer.rowOf(0.5 + 2.505e-10), 50);
    showLogAxis(yAxis, 0.1, 1000, 0, 200);  // 50 px per decade, 1 at row 50
    EXPECT_EQ(drawer.rowOf(0), -(1 << 20));
    EXPECT_EQ(drawer.rowOf(10), 100);
    // A segment far outside still draws its visible part.
    dc.setDcPen(black);
    drawer.prevX = 5, drawer.prevY = 1e-300;
    const double x = 5, y = 1e300;
    drawer.drawLine(&x, &y);
    drawer.flushColumnRun();
  });
  int low = 0, high = 0;
  ASSERT_TRUE(image.inkRange(50, low, high));
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 200);
}

TEST_F(wxPlotDrawerTest, ColumnBufferMarksOnlyRowsOfItsRange) {
  cPlotImage image(*root, 100, 300);
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    dc.setDcPen(black);
    colBuffer.resize(150, 50);  // rows -50 ... 249
    EXPECT_EQ(colBuffer.rowOffset, 50);
    EXPECT_EQ(colBuffer.lowestMarked, 300);
    EXPECT_EQ(colBuffer.highestMarked, 0);
    EXPECT_TRUE(colBuffer.contains(-50));
    EXPECT_TRUE(colBuffer.contains(249));
    for (int row : {250, -51, 1 << 30, -(1 << 30), std::numeric_limits<int>::min()}) {
      EXPECT_FALSE(colBuffer.contains(row)) << row;
      colBuffer.insert(row);
    }
    EXPECT_EQ(colBuffer.highestMarked, 0);
    colBuffer.column = 40;
    for (int row : {120, 10, 120, 200}) colBuffer.insert(row);
    EXPECT_EQ(colBuffer.lowestMarked, 60);
    EXPECT_EQ(colBuffer.highestMarked, 250);
    colBuffer.drawPoints(dc);
    EXPECT_EQ(colBuffer.lowestMarked, 300);
    EXPECT_EQ(std::count(colBuffer.rowBits.begin(), colBuffer.rowBits.end(), true), 0);
  });
  EXPECT_EQ(image.inkCount(), 3);
  EXPECT_TRUE(image.ink(40, 10));
  EXPECT_TRUE(image.ink(40, 120));
  EXPECT_TRUE(image.ink(40, 200));
}

}  // namespace
