#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/gui/backend/xTestPointerSupport.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/plots/shownPlotTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

// A plot of 400 x 260 pixels placed 170 right and 140 down in its window,
// so that widget and screen coordinates differ as in the viewer.
class singlePlotOffsetWallClockTest : public ox3::test::shownSinglePlotFixture<400, 260> {
 protected:
  static constexpr int offsetX = 170;
  static constexpr int offsetY = 140;
  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    showPlot("Offset plot", offsetX, offsetY);
    if (HasFatalFailure()) return;
    showTenByFive();
  }
};

TEST_F(singlePlotOffsetWallClockTest, AClickedContextMenuOpensAtThePointerAndStaysAfterTheRelease) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  int wx = 0, wy = 0, sx = 0, sy = 0;
  plot->getWidgetPosition(wx, wy);
  ASSERT_EQ(wx, offsetX);
  ASSERT_EQ(wy, offsetY);
  plot->getWidgetScreenPosition(sx, sy);
  const int px = sx + 230, py = sy + 120;
  // Steps through the plot until it sees the pointer, whatever an earlier
  // test left it.
  bool seen = false;
  for (int step = 0; step < 5 && !seen; ++step) {
    x.moveTo(px - 20 + 5 * step, py);
    seen = ox3::test::gtkPumpUntil([&] { return plot->mouseX == px - 20 + 5 * step - sx; });
  }
  x.moveTo(px, py);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->mousePosition == singlePlotWidgetImpl::mouse_position_plot; }))
      << plot->mousePosition << " at " << plot->mouseX << "," << plot->mouseY;

  // Seen from inside the menu's own loop: where it opened, and whether it is
  // still open a while after the button went up.
  int menuX = -1, menuY = -1;
  bool openAfterRelease = false;
  ox3::test::gtkWhenShown([] { return ox3::test::gtkShownWindow(""); },
                          [&](GtkWidget* menu) {
                            GtkWidget* window = gtk_widget_get_toplevel(menu);
                            gdk_window_get_origin(window->window, &menuX, &menuY);
                            x.button(3, false);
                            ox3::test::gtkTestLater(700, [&x, &openAfterRelease] {
                              openAfterRelease = ox3::test::gtkShownWindow("") != nullptr;
                              x.type(XK_Escape);
                            });
                          });
  x.button(3, true);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return menuX >= 0; }));
  ox3::test::gtkPumpFor(900);
  x.type(XK_Escape);
  ox3::test::gtkPumpFor(100);
  EXPECT_LE(std::abs(menuX - px), 4) << menuX << " for the pointer at " << px;
  EXPECT_LE(std::abs(menuY - py), 4) << menuY << " for the pointer at " << py;
  EXPECT_TRUE(openAfterRelease);
}

TEST_F(singlePlotOffsetWallClockTest, TheZoomRubberBandRunsFromThePressToThePointer) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  int sx = 0, sy = 0;
  plot->getWidgetScreenPosition(sx, sy);
  // Down and to the right, well inside the plot area.
  const int fromX = sx + 150, fromY = sy + 60, toX = sx + 330, toY = sy + 160;
  x.moveTo(fromX, fromY);
  ox3::test::gtkPumpFor(200);
  const int top = fromY - (toY - fromY), rows = 2 * (toY - fromY) + 1;
  const std::vector<unsigned> before = x.screenArea(fromX, top, 1, rows);
  ASSERT_EQ(before.size(), size_t(rows));
  x.button(1, true);
  ox3::test::gtkPumpFor(50);
  for (int step = 1; step <= 10; ++step) {
    x.moveTo(fromX + (toX - fromX) * step / 10, fromY + (toY - fromY) * step / 10);
    ox3::test::gtkPumpFor(30);
  }
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->flagZoomBoxPending && plot->zoomBoxY1 == height - 160; }));
  ox3::test::gtkPumpFor(200);
  // The band's left edge, a column of screen pixels at the press.
  const std::vector<unsigned> during = x.screenArea(fromX, top, 1, rows);
  x.button(1, false);
  ox3::test::gtkPumpFor(100);
  ASSERT_EQ(during.size(), size_t(rows));
  int changedBelow = 0, changedAbove = 0;
  for (int row = 0; row < rows; ++row) {
    if (during[row] == before[row]) continue;
    // The label beside the pointer lies to the right, not in this column.
    if (top + row > fromY + 1 && top + row < toY - 1) ++changedBelow;
    if (top + row < fromY - 1) ++changedAbove;
  }
  EXPECT_GE(changedBelow, (toY - fromY) * 3 / 4) << "between the press and the pointer";
  EXPECT_EQ(changedAbove, 0) << "above the press";
}

}  // namespace
