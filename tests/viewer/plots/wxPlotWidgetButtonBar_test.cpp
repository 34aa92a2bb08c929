/*
 * Checks where the button bar of a plot sits, which button a point in it belongs to and what the
 * bar paints. The bar hangs in the top right corner, and y counts upwards, so a plot of height h
 * has its top row at h. Button flags set on the bar decide its width, and the hit test and the
 * drawing must both follow that layout.
 */
#include "viewer/plots/wxPlotWidgetButtonBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "tests/viewer/drawing/drawingTestSupport.h"

namespace {

using plotWidgetButtonBar::plot_widget_button_type;

// Both widths fit 14 columns per shown button plus 4: two buttons give 2 * 14 + 4 = 32, one gives
// 18. The height stays 18.
TEST(wxPlotWidgetButtonBarTest, DimensionsCountTheShownButtons) {
  wxPlotWidgetButtonBar bar;
  int width = 0, height = 0;
  bar.getButtonBarDimensions(width, height);
  EXPECT_EQ(width, 32);
  EXPECT_EQ(height, 18);
  EXPECT_EQ(bar.getButtonBarHeight(), 18);
  bar.flagFitButton = bar.flagRulersButton = false;
  bar.flagCloseButton = true;
  bar.getButtonBarDimensions(width, height);
  EXPECT_EQ(width, 18);
}

TEST(wxPlotWidgetButtonBarTest, HitTestWalksFromTheRightEdge) {
  wxPlotWidgetButtonBar bar;
  bar.flagFitButton = bar.flagRulersButton = false;
  bar.flagCloseButton = bar.flagTrashButton = bar.flagLegendButton = true;
  const int w = 400, h = 300;
  // The last column holds the position code the plot's mouse handling gets. Column w and row h
  // still hit, while w + 1 and h + 1 miss. Row h - 14 hits and h - 15 misses.
  const std::vector<std::tuple<int, int, plot_widget_button_type, unsigned>> cases = {
      {w, h, plotWidgetButtonBar::button_close, 23},      {w - 15, h - 14, plotWidgetButtonBar::button_close, 23},
      {w - 20, h, plotWidgetButtonBar::button_trash, 24}, {w - 31, h - 3, plotWidgetButtonBar::button_legend, 27},
      {w - 45, h, plotWidgetButtonBar::button_none, 1},   {w - 20, h - 15, plotWidgetButtonBar::button_none, 1},
      {w + 1, h, plotWidgetButtonBar::button_none, 1},    {w - 5, h + 1, plotWidgetButtonBar::button_none, 1},
  };
  for (const auto& [x, y, expected, position] : cases) {
    // Starts as a button that no case expects, so a miss passes only if the call itself writes
    // button_none.
    plot_widget_button_type button = plotWidgetButtonBar::button_maximize;
    EXPECT_EQ(bar.checkIsOverButtonBar(x, y, w, h, button), expected != plotWidgetButtonBar::button_none)
        << x << "," << y;
    EXPECT_EQ(button, expected) << x << "," << y;
    singlePlotWidgetImpl::mouse_position_type mouse = singlePlotWidgetImpl::mouse_position_button_clear;
    bar.adaptMousePositionFromButtonBar(x, y, w, h, mouse);
    EXPECT_EQ(static_cast<unsigned>(mouse), position) << x << "," << y;
  }

  // Without a close button the bar starts after a 2-column margin.
  wxPlotWidgetButtonBar plain;
  plot_widget_button_type button = plotWidgetButtonBar::button_none;
  EXPECT_FALSE(plain.checkIsOverButtonBar(w - 1, h, w, h, button));
  EXPECT_TRUE(plain.checkIsOverButtonBar(w - 3, h, w, h, button));
  EXPECT_EQ(button, plotWidgetButtonBar::button_fit);
  // 14 columns left of the fit hit at w - 3, one button further on.
  EXPECT_TRUE(plain.checkIsOverButtonBar(w - 17, h, w, h, button));
  EXPECT_EQ(button, plotWidgetButtonBar::button_rulers);
}

class wxPlotWidgetButtonBarDrawingTest : public ox3::test::plotDrawingFixture {};

TEST_F(wxPlotWidgetButtonBarDrawingTest, BitmapsSitFifteenColumnsLeftOfEachButtonEdge) {
  const int w = 120, h = 60;
  ox3::test::cPlotImage image(guiRoot(), w, h, ox3::test::white);
  configuration.axisColor = ox3::test::red;
  configuration.setFlagUseWhiteBackground(true);
  wxPlotWidgetButtonBar bar;
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    dc.setDcBrushTransparent();
    bar.drawButtonBar(dc, configuration, true, w, h);
  });
  // Rows 5 ... 17 from the top: inside the bitmaps of fit (from w - 15)
  // and rulers (from w - 29), nothing left of the bar's rectangle.
  const int top = h - 4;
  EXPECT_GT(image.inkCount(w - 15, w - 1, top - 12, top), 0);
  EXPECT_GT(image.inkCount(w - 29, w - 15, top - 12, top), 0);
  // The counted area ends at column 87, just short of the bar's left edge at 120 - 32 = 88.
  EXPECT_EQ(image.inkCount(0, w - 33, 1, h + 1), 0);
  // The rectangle's left edge is the bar's width from the right.
  EXPECT_TRUE(image.inkNear(w - 32, h - 9, 0));
  // Row 30 lies below the bar, which covers only the top 18 of 60 rows, so its edge must not reach
  // down here.
  EXPECT_FALSE(image.ink(w - 32, h - 30));
}

}  // namespace
