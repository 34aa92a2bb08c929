/*
 * Sends keys, clicks and wheel steps to an analog page and checks which of them move or zoom the
 * plot and which are passed on to the host. The first test calls the key handlers directly; the
 * other two drive a real X pointer and keyboard, so their results arrive through the event loop
 * and are waited for. A host stub records the keys handed on, and the fixture gives the plot a
 * fixed range without any curve.
 */
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cmath>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace singlePlotWidgetImpl;

// The host tab as a page sees it: records the keys handed on.
class multiPlotKeysHost : public wxZeruZarurereWidgetVirtual {
 public:
  // Like the tab, gives the page the focus when one of its plots is made
  // active (action 192).
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    if (action.type == 192 && focusTarget != nullptr) focusTarget->setFocusToWidget();
  }
  gtkOxWidget* focusTarget = nullptr;
  bool zeruZarurereVirtualOnKeyDown(oxSystemSettings::key_code_type code, const std::string&) override {
    keysDown.push_back(code);
    // Down answers true and up answers false, so a test can see that the page returns the host's
    // answer for keys it passes on.
    return true;
  }
  bool zeruZarurereVirtualOnKeyUp(oxSystemSettings::key_code_type code, const std::string&, bool) override {
    keysUp.push_back(code);
    return false;
  }
  std::vector<unsigned> keysDown, keysUp;
};

// An analog page of one plot, 800 x 600, in a shown top window.
class multiPlotKeysWallClockTest : public ox3::test::plotDrawingFixture {
 protected:
  multiPlotKeysHost host;
  gtkOxTopWidget* top = nullptr;
  wxAnalogPlotDrawWidgetImpl* page = nullptr;
  wxSinglePlotWidgetImpl* plot = nullptr;

  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    // A skip in the base ends just the base's SetUp(), so it is asked about again before any
    // widget is made.
    if (IsSkipped()) return;
    configuration.minimumPlotWidth = 100;
    configuration.minimumPlotHeight = 80;
    top = new gtkOxTopWidget(guiRoot(), nullptr, 800, 600);
    page = new wxAnalogPlotDrawWidgetImpl(top, configuration, host, 0, 0, 800, 600, "plot 1");
    top->setContents("Keys page", page);
    page->createPlotCommon();
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return page->checkWidgetIsShown(); }));
    page->createPlotWidget(800, 600, "plot 1");
    ox3::test::gtkPumpFor(50);
    ASSERT_FALSE(page->plotWindows.empty());
    plot = page->plotWindows.front();
    ox3::test::gtkPumpFor(50);
    // The limits come first, then the view is fitted to the same numbers, so x starts at 0 to 10
    // though the plot has no curve.
    plot->setBoundingBox(0, 10, 0, 5, 0, 1);
    ASSERT_TRUE(plot->fit(0, 10, 0, 5, 0, 1, false));
  }
  void TearDown() override {
    // TearDown() runs after a skipped SetUp() as well; top is then null and the delete does
    // nothing.
    delete top;
    ox3::test::gtkTestDrain();
  }
  // The real pointer to the middle of the plot.
  bool pointerOverPlot(ox3::test::cXTestClient& x) {
    // Screen position plus half the size: a plot of 800 x 600 at (100, 50) gets the pointer at
    // (500, 350).
    int sx = 0, sy = 0, w = 0, h = 0;
    plot->getWidgetScreenPosition(sx, sy);
    plot->getWidgetSize(w, h);
    x.moveTo(sx + w / 2, sy + h / 2);
    return ox3::test::gtkPumpUntil([&] { return plot->checkMouseIsOverWidget(); });
  }
};

TEST_F(multiPlotKeysWallClockTest, ArrowsMoveThePlotUnderTheMouseOtherKeysGoToTheViewer) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ASSERT_TRUE(pointerOverPlot(x));
  // Made inactive so that the arrow key can be seen to activate the plot under the pointer.
  plot->setFlagActiveWindow(false);
  const double x0 = plot->xAxis.minValue;
  EXPECT_TRUE(page->on_keyDown(static_cast<oxSystemSettings::key_code_type>(6), ""));
  EXPECT_TRUE(plot->flagActiveWindow);
  EXPECT_NE(plot->xAxis.minValue, x0);
  // Left undoes the move right.
  EXPECT_TRUE(page->on_keyDown(static_cast<oxSystemSettings::key_code_type>(5), ""));
  EXPECT_NEAR(plot->xAxis.minValue, x0, 1e-9);
  const double y0 = plot->y1Axis.minValue;
  EXPECT_TRUE(page->on_keyDown(static_cast<oxSystemSettings::key_code_type>(7), ""));
  EXPECT_NE(plot->y1Axis.minValue, y0);

  // Space: the next zoom-box style of the active plot.
  plot->zoomBoxX0 = 300, plot->zoomBoxY0 = 100, plot->zoomBoxX1 = 200, plot->zoomBoxY1 = 200;
  plot->zoomBoxStyle = zoom_box_in;
  plot->flagZoomBoxPending = true;
  EXPECT_TRUE(page->on_keyDown(static_cast<oxSystemSettings::key_code_type>(9), ""));
  EXPECT_EQ(plot->zoomBoxStyle, zoom_box_x);
  plot->setZoomBoxStyle(zoom_box_auto);

  // Escape and releases belong to the viewer.
  EXPECT_TRUE(page->on_keyDown(static_cast<oxSystemSettings::key_code_type>(22), ""));
  // The whole list is compared, so it also shows that the arrows and space were not handed on. The
  // release of key 6 goes to the host although the page used its press.
  EXPECT_EQ(host.keysDown, (std::vector<unsigned>{22}));
  EXPECT_FALSE(page->on_keyUp(static_cast<oxSystemSettings::key_code_type>(6), "", false));
  EXPECT_EQ(host.keysUp, (std::vector<unsigned>{6}));
}

TEST_F(multiPlotKeysWallClockTest, KeysAfterAClickInThePlotReachThePage) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  // Real keys go to the widget with the focus, and the click's action 192 gives it to the page
  // through this target.
  host.focusTarget = page;
  ASSERT_TRUE(pointerOverPlot(x));
  x.button(1, true);
  ox3::test::gtkPumpFor(60);
  x.button(1, false);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return page->checkWidgetHasFocus(); }));
  const double x0 = plot->xAxis.minValue;
  x.key(XK_Right, true);
  x.key(XK_Right, false);
  EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->xAxis.minValue != x0; }));
  x.key(XK_plus, true);
  x.key(XK_plus, false);
  EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return !host.keysDown.empty(); }));
}

TEST_F(multiPlotKeysWallClockTest, TheWheelReachesThePlotUnderTheMouse) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ASSERT_TRUE(pointerOverPlot(x));
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->mousePosition == mouse_position_plot; }));
  const double span = plot->xAxis.maxValue - plot->xAxis.minValue;
  // Three real wheel steps up within 30 ms make one zoom of three steps.
  for (int i = 0; i < 3; ++i) {
    x.button(4, true);
    x.button(4, false);
  }
  // A changed range alone could be an intermediate state, so the wait also asks that nothing is
  // still scheduled.
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] {
    return std::abs(plot->xAxis.maxValue - plot->xAxis.minValue - span) > 1e-12 &&
           plot->scheduledOperation == scheduled_none;
  }));
  // Steps multiply: with a factor of 0.8, a span of 10 becomes 10 * 0.8 * 0.8 * 0.8 = 5.12.
  EXPECT_NEAR(plot->xAxis.maxValue - plot->xAxis.minValue, span * std::pow(configuration.zoomFactor, 3), 1e-9);
}

}  // namespace
