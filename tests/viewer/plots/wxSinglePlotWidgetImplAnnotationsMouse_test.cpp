#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "tests/viewer/plots/shownPlotTestSupport.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace singlePlotWidgetImpl;
using singlePlotWidgetAnnotations::wxAnnotation;

// A shown plot of 500 x 300 pixels over x 0 ... 10 and y 0 ... 5, driven
// by the real pointer.
class singlePlotAnnotationsWallClockTest : public ox3::test::shownSinglePlotFixture<500, 300> {
 protected:
  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    configuration.dataFile = &root;
    showPlot("Annotation mouse plot");
    if (HasFatalFailure()) return;
    showTenByFive();
  }
  // A text label drawn once, so that its box is measured.
  bool labelAt(int x, int y, const std::string& text) {
    wxAnnotation label(singlePlotWidgetAnnotations::annotation_text, {double(x), double(y)}, text);
    label.flagPermanent = true;
    plot->annotate(false, label);
    plot->annotationsMustBeRedrawn();
    return ox3::test::gtkPumpUntil([&] { return plot->y1Annotations.back().textWidth > 0; });
  }
};

TEST_F(singlePlotAnnotationsWallClockTest, DraggingALabelMovesItAndItsMenuActsOnIt) {
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ASSERT_TRUE(labelAt(200, 150, "drag me"));
  int l = 0, b = 0, r = 0, t = 0;
  plot->y1Annotations[0].getBBox(l, b, r, t, plot->xAxis, plot->y1Axis);
  const int px = (l + r) / 2, py = (b + t) / 2;
  ASSERT_TRUE(pointerTo(x, px, py));
  EXPECT_EQ(plot->mousePosition, mouse_position_plot_annotation);
  EXPECT_EQ(plot->plotCursor, plot_cursor_hand);

  // Press, move 30 right and 20 up in steps, release: the label follows.
  x.button(1, true);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->moveBoxActive; }));
  for (int step = 1; step <= 5; ++step) ASSERT_TRUE(pointerTo(x, px + 6 * step, py + 4 * step));
  x.button(1, false);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !plot->moveBoxActive; }));
  ASSERT_EQ(plot->y1Annotations.size(), 1u);
  EXPECT_EQ(plot->y1Annotations[0].dataPoints[0], 200 + 30);
  EXPECT_EQ(plot->y1Annotations[0].dataPoints[1], 150 + 20);

  // Its menu: title, the four entries; "Make Annotation Permanent" is
  // disabled for a permanent label; highlighting it sets its flag.
  ASSERT_TRUE(pointerTo(x, px + 31, py + 21));
  ASSERT_EQ(plot->mousePosition, mouse_position_plot_annotation);
  ox3::test::shownPopupMenu shown;
  ox3::test::answerShownPopupMenu(shown, "Highlight Annotation");
  const std::vector<std::string>& labels = shown.labels;
  const std::vector<bool>& sensitive = shown.sensitive;
  x.button(3, true);
  ox3::test::gtkPumpUntil([&] { return !labels.empty(); }, 3000);
  x.button(3, false);
  ox3::test::gtkPumpFor(100);
  ASSERT_GE(labels.size(), 5u);
  EXPECT_EQ(labels[0], "drag me");
  const auto at = [&](const std::string& label) {
    return static_cast<size_t>(std::find(labels.begin(), labels.end(), label) - labels.begin());
  };
  ASSERT_LT(at("Edit Annotation"), labels.size());
  ASSERT_LT(at("Remove Annotation"), labels.size());
  ASSERT_LT(at("Make Annotation Permanent"), labels.size());
  EXPECT_FALSE(sensitive[at("Make Annotation Permanent")]);
  EXPECT_TRUE(plot->y1Annotations[0].flagHighlighted);
}

TEST_F(singlePlotAnnotationsWallClockTest, ToolTipAppearsAfterTheMouseRestsOnACurve) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription d(tran, tran->findVariableIndex("v(out)"), ox3::test::plainStyle(ox3::test::red));
  ASSERT_TRUE(plot->addToPlot(d));
  plot->unzoom(false);
  ox3::test::gtkTestDrain();
  const std::vector<double> v = ox3::test::pythonNumbers("import numpy as np\nprint(repr(1 - np.exp(-0.5)))\n");
  ASSERT_EQ(v.size(), 1u);
  const int px = static_cast<int>(plot->xAxis.valueToPixel(5e-4));
  const int py = static_cast<int>(plot->y1Axis.valueToPixel(v[0]));
  ASSERT_TRUE(pointerTo(x, px + 1, py));
  // Replays of the motion show it at once; a real motion waits.
  ox3::test::gtkPumpFor(700);
  ASSERT_TRUE(pointerTo(x, px, py));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(plot->toolTipAnnotation.type, singlePlotWidgetAnnotations::annotation_none);
  ASSERT_TRUE(ox3::test::gtkPumpUntil(
      [&] { return plot->toolTipAnnotation.type == singlePlotWidgetAnnotations::annotation_text; }, 3000));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(450));
  const std::string text = plot->toolTipAnnotation.text;
  EXPECT_NE(text.find("v(out)"), std::string::npos) << text;
  // A real motion hides it; with the left button held none comes back.
  x.button(1, true);
  ASSERT_TRUE(pointerTo(x, px + 1, py));
  EXPECT_EQ(plot->toolTipAnnotation.type, singlePlotWidgetAnnotations::annotation_none);
  ox3::test::gtkPumpFor(800);
  EXPECT_EQ(plot->toolTipAnnotation.type, singlePlotWidgetAnnotations::annotation_none);
  x.button(1, false);
  ox3::test::gtkPumpFor(100);
}

// A window of another kind laid over the screen at (x, y), as a menu or a
// dialogue lies over a plot.
struct coveringWindow {
  std::unique_ptr<GtkWidget, void (*)(GtkWidget*)> window{gtk_window_new(GTK_WINDOW_POPUP), gtk_widget_destroy};
  coveringWindow(int x, int y, int side) {
    gtk_window_move(GTK_WINDOW(window.get()), x - side / 2, y - side / 2);
    gtk_widget_set_size_request(window.get(), side, side);
    gtk_widget_show(window.get());
  }
  bool viewable() const { return window->window != nullptr && gdk_window_is_viewable(window->window); }
};

TEST_F(singlePlotAnnotationsWallClockTest, ToolTipShowsOnlyWhileThePointerRestsOnThePlotItself) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  wxCurveDescription d(tran, tran->findVariableIndex("v(out)"), ox3::test::plainStyle(ox3::test::red));
  ASSERT_TRUE(plot->addToPlot(d));
  plot->unzoom(false);
  ox3::test::gtkTestDrain();
  const std::vector<double> v = ox3::test::pythonNumbers("import numpy as np\nprint(repr(1 - np.exp(-0.5)))\n");
  ASSERT_EQ(v.size(), 1u);
  const int px = static_cast<int>(plot->xAxis.valueToPixel(5e-4));
  const int py = static_cast<int>(plot->y1Axis.valueToPixel(v[0]));
  const auto shown = [&] { return plot->toolTipAnnotation.type != singlePlotWidgetAnnotations::annotation_none; };
  ASSERT_TRUE(pointerTo(x, px, py));
  ASSERT_TRUE(ox3::test::gtkPumpUntil(shown, 3000));

  // A window mapped over the resting pointer takes it from the plot: the
  // tip goes, and the delay of the last motion does not bring it back.
  int sx = 0, sy = 0;
  plot->getWidgetScreenPosition(sx, sy);
  {
    coveringWindow cover(sx + px, sy + height - py, 60);
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return cover.viewable(); }));
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !shown(); }, 3000));
    EXPECT_FALSE(plot->showToolTip());
    plot->startToolTipCounter();
    ox3::test::gtkPumpFor(800);
    EXPECT_FALSE(shown());
  }

  // The pointer away from the plot while the plot still holds its last
  // motion over the curve (a drag that left keeps the zone): a note added
  // there by command, with its redraw and motion replay, shows no tip.
  ASSERT_TRUE(pointerTo(x, px + 1, py));
  ASSERT_TRUE(pointerTo(x, px, py));
  ASSERT_TRUE(ox3::test::gtkPumpUntil(shown, 3000));
  x.moveTo(sx + width + 200, sy + height + 200);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !shown(); }, 3000));
  plot->mousePosition = mouse_position_plot;
  plot->mouseX = px;
  plot->mouseY = py;
  plot->addAnnotation(zeruZarurereCommandNumber::cmd_add_text_annotation_to_plot, px, py, true, "Channel 5: Output voltage set to 403 V.");
  plot->startToolTipCounter();
  ox3::test::gtkPumpFor(800);
  EXPECT_EQ(plot->y1Annotations.size(), 1u);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(plot->showToolTip());

  // Hidden by a page change, the plot drops the tip it showed.
  plot->clearAnnotations(true);
  ASSERT_TRUE(pointerTo(x, px + 1, py));
  ASSERT_TRUE(pointerTo(x, px, py));
  ASSERT_TRUE(ox3::test::gtkPumpUntil(shown, 3000));
  plot->hideWidget();
  EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return !shown(); }, 3000));
  plot->showWidget();
}

}  // namespace
