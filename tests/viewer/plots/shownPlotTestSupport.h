#ifndef OX_TESTS_VIEWER_PLOTS_SHOWNPLOTTESTSUPPORT_H
#define OX_TESTS_VIEWER_PLOTS_SHOWNPLOTTESTSUPPORT_H

#include <gtest/gtest.h>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace ox3::test {

// One plot of W x H pixels filling a window of its own, on a page that
// records its call-backs. A test's SetUp sets the configuration up, then
// calls showPlot.
template <int W, int H>
class shownSinglePlotFixture : public plotDrawingFixture {
 protected:
  static constexpr int width = W;
  static constexpr int height = H;
  plotsRecordingPage page{&root};
  gtkOxTopWidget* top = nullptr;
  wxSinglePlotWidgetImpl* plot = nullptr;

  void showPlot(const char* title) {
    top = new gtkOxTopWidget(guiRoot(), nullptr, width, height);
    plot = new wxSinglePlotWidgetImpl(top, configuration, page, 0, 0, width, height);
    top->setContents(title, plot);
    plot->resizeWidget(0, 0, width, height);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return plot->checkWidgetIsShown(); }));
  }
  // The view x 0 ... 10, y 0 ... 5.
  void showTenByFive() {
    plot->setBoundingBox(0, 10, 0, 5, 0, 1);
    ASSERT_TRUE(plot->fit(0, 10, 0, 5, 0, 1, false));
  }
  void TearDown() override {
    delete top;
    gtkTestDrain();
  }
  // The plot area's left and bottom edges.
  int left() const { return plot->y2Axis.axisPosition; }
  int bottom() const { return plot->xAxis.axisPosition; }
  // The real pointer to (px, py upward), waiting until the plot saw it.
  bool pointerTo(cXTestClient& x, int px, int py) {
    int sx = 0, sy = 0;
    plot->getWidgetScreenPosition(sx, sy);
    x.moveTo(sx + px, sy + height - py);
    return gtkPumpUntil([&] { return plot->mouseX == px && plot->mouseY == py; });
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_PLOTS_SHOWNPLOTTESTSUPPORT_H
