#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/shell/commandsTestSupport.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using dispatchAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

// A started viewer that gets its lines handed over from a second thread, as
// the embedding program sends them; the named plot is read back afterwards.
class plotDispatchCommandsWallClockTest : public shellCommandFixture {
 protected:
  wxSinglePlotWidgetImpl* plotNamed(const std::string& name) {
    for (int i = 0; i < book().getNbOfNotebookPages(); ++i) {
      auto* page = dynamic_cast<dispatchAnalogPage*>(book().getDrawArea(i));
      if (page == nullptr || page->contentImpl == nullptr) continue;
      for (wxSinglePlotWidgetImpl* plot : page->contentImpl->plotWindows)
        if (plot->plotName == name) return plot;
    }
    return nullptr;
  }
};

// The lines the program sends to the plot of a new page (its live plot set-up,
// the current axis factor, clearing the annotations): the plot exists, so
// each of them succeeds and takes effect.
TEST_F(plotDispatchCommandsWallClockTest, TheLivePlotSetUpSucceedsOnTheNamedPlot) {
  ASSERT_TRUE(settled());
  EXPECT_EQ(run("add_plot \"\" analog 1 0"), std::make_pair(0, std::vector<std::string>{"plot 1"}));
  wxSinglePlotWidgetImpl* plot = plotNamed("plot 1");
  ASSERT_NE(plot, nullptr);
  for (const char* line : {"clear_plot \"plot 1\"", "define_sliding_plot_window \"plot 1\" 20 300",
                           "set_curve_style * * x \"no symbol\" -1 -1 -1 -1 x \"no symbol\" -1 -1 -1",
                           "set_option make_curve_style_changes_global \"plot 1\" 1",
                           "set_plot_axis_scale_factor \"plot 1\" V 1.0", "clear_annotations_in_plot \"plot 1\""})
    EXPECT_EQ(run(line).first, 0) << line;
  EXPECT_TRUE(plot->flagSlidingWindow);
  EXPECT_EQ(plot->slidingWindowUserZoomTimeout, 20.0);
  EXPECT_EQ(plot->slidingWindowXInterval, 300.0);
  EXPECT_TRUE(plot->flagGlobalStyleChanges);
  EXPECT_TRUE(host.logged(3).empty());

  // Switching both off is a success too: the plot still took the line.
  EXPECT_EQ(run("define_sliding_plot_window \"plot 1\" 5 0").first, 0);
  EXPECT_EQ(run("set_option make_curve_style_changes_global \"plot 1\" 0").first, 0);
  EXPECT_FALSE(plot->flagSlidingWindow);
  EXPECT_EQ(plot->slidingWindowUserZoomTimeout, 5.0);
  EXPECT_FALSE(plot->flagGlobalStyleChanges);
}

// A plot name no page holds is still refused, and no plot changes.
TEST_F(plotDispatchCommandsWallClockTest, ANameWithoutPlotIsRefused) {
  ASSERT_TRUE(settled());
  ASSERT_EQ(run("add_plot \"\" analog 1 0").first, 0);
  wxSinglePlotWidgetImpl* plot = plotNamed("plot 1");
  ASSERT_NE(plot, nullptr);
  for (const char* line : {"define_sliding_plot_window \"plot 9\" 20 300",
                           "set_option make_curve_style_changes_global \"plot 9\" 1",
                           "set_plot_axis_scale_factor \"plot 9\" V 1.0", "clear_annotations_in_plot \"plot 9\""})
    EXPECT_EQ(run(line).first, 3) << line;
  EXPECT_FALSE(plot->flagSlidingWindow);
  EXPECT_FALSE(plot->flagGlobalStyleChanges);
}

}  // namespace
