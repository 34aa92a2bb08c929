#include <gdk/gdkx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace ox3::test {
namespace {

using plotCommandFilesAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

// The plot commands of the command language, each run from a command file
// on a plot "P" that shows v(out) of an ngspice RC run.
class plotCommandFilesWallClockTest : public embedViewerFixture {
 protected:
  void SetUp() override {
    embedViewerFixture::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
    const std::string circuit =
        "rc\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 15u 30u)\nr1 in out 1k\nc1 out 0 10n\n.tran 0.1u 30u\n.end\n";
    ASSERT_TRUE(runNgspice(dir, circuit, "rc.raw", false)) << readBytes((dir / "ngspice.log").string());
    ASSERT_EQ(runFile("open.cmd", "open_file \"" + (dir / "rc.raw").string() + "\"\n"), 0);
    ASSERT_TRUE(gtkPumpUntil([&] { return waitReady(id) && viewer().getExplorer()->dataFile.sectionCount == 1; }));
    const std::string section = viewer().getExplorer()->dataFile.sections.front().completeName(false);
    ASSERT_EQ(runFile("plot.cmd", "add_plot P analog\nadd_curve_to_plot \"" + section + "\" v(out) P\nmake_tab_visible P\n"), 0);
    ASSERT_NE(plot(), nullptr);
    ASSERT_EQ(plot()->curves.size(), 1u);
  }
  // The result of a command file of these lines, once it ended.
  int runFile(const std::string& name, const std::string& lines) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << lines;
    const std::string command = "execute_command_file \"" + path + "\"";
    EXPECT_EQ(gtk_didivov_execute_command(id, command.c_str()), 11);
    EXPECT_TRUE(gtkPumpUntil([&] { return !viewer().checkWorkerRunning(); }, 30000));
    gtkPumpFor(50);
    return gtk_didivov_execute_command(id, "get_status");
  }
  wxSinglePlotWidgetImpl* plot() {
    auto* page = dynamic_cast<plotCommandFilesAnalogPage*>(viewer().getExplorer()->notebook()->getDrawArea("P"));
    if (page == nullptr || page->contentImpl == nullptr || page->contentImpl->plotWindows.empty()) return nullptr;
    return page->contentImpl->plotWindows.front();
  }

  oxTestTempDirectory dir{"oxembedplotcmd"};
};

TEST_F(plotCommandFilesWallClockTest, EveryPlotCommandActsOnTheExistingPlotAndFailsOnAMissingOne) {
  const char* const commands[] = {
      "set_x_axis_label P \"time\"",
      "set_y1_axis_label P \"output\"",
      "set_y2_axis_label P \"current\"",
      "set_plot_axis_scale_factor P V 1e-3",
      "define_sliding_plot_window P 0 0",
      "set_option make_curve_style_changes_global P yes",
      "add_text_annotation_to_plot P \"a note\"",
      "clear_annotations_in_plot P",
      "unhighlight_all_curves",
      "zoom_in",
      "zoom_out",
      "zoom_x",
      "zoom_y",
      "move_left",
      "move_right",
      "move_up",
      "move_down",
      "move_page_up",
      "move_page_down",
      "move_home",
      "move_end",
      "zoom_fit",
      "unzoom",
      "select_all_curves",
      "copy_curve",
  };
  for (const char* line : commands) EXPECT_EQ(runFile("one.cmd", std::string(line) + "\n"), 0) << line;
  wxSinglePlotWidgetImpl& shown = *plot();
  EXPECT_EQ(shown.xAxisLabel, "time");
  EXPECT_EQ(shown.y1AxisLabel, "output");
  EXPECT_EQ(shown.y2AxisLabel, "current");
  EXPECT_FALSE(shown.flagAutoXAxisLabel);
  // The keyboard zoom reaches the plot shown last, behind the editor page
  // that shows the running file.
  const double span = shown.xAxis.maxValue - shown.xAxis.minValue;
  ASSERT_EQ(runFile("zoom.cmd", "zoom_in\n"), 0);
  // One step of the zoom factor (0.9) narrows the span; rounding may land on it.
  EXPECT_LT(shown.xAxis.maxValue - shown.xAxis.minValue, 0.95 * span);

  // The commands that name a plot fail on a missing one; those that name
  // none fail once no plot is left to take them.
  for (const char* line : {"set_x_axis_label nosuch \"time\"", "set_y1_axis_label nosuch \"v\"",
                           "set_y2_axis_label nosuch \"i\"", "clear_annotations_in_plot nosuch"})
    EXPECT_EQ(runFile("missing.cmd", std::string(line) + "\n"), 1) << line;
  ASSERT_EQ(runFile("close.cmd", "close_plot P\n"), 0);
  for (const char* line : {"zoom_in", "move_left", "unzoom"})
    EXPECT_EQ(runFile("none.cmd", std::string(line) + "\n"), 1) << line;
}

// A picture of a plot its page does not show (another plot of the page
// maximized over it) is not written, and the failure says why.
TEST_F(plotCommandFilesWallClockTest, AnImageExportThatCannotBeMadeSaysWhy) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  ASSERT_EQ(runFile("q.cmd",
                    "add_plot R analog 1 1\nadd_curve_to_plot_by_name R rc.raw v(in) 0\n"
                    "add_plot Q analog 0 1\nadd_curve_to_plot_by_name Q rc.raw v(out) 0\nmaximize_plot R\n"),
            0);
  const std::string picture = (dir / "q.png").string();
  EXPECT_EQ(runFile("x.cmd", "export_page_as_png Q \"" + picture + "\"\n"), 1);
  EXPECT_FALSE(std::filesystem::exists(picture));
  viewer().handleNotifications();
  std::vector<std::string> failures;
  for (const auto& n : host.of(7))
    if (n.value == 3) failures.push_back(n.text);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("x.cmd:1: export_page_as_png Q"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find("the plot \"Q\" is not shown on its page"), std::string::npos) << failures[0];
}

// Control+PageUp and Control+PageDown typed on a plot change the viewer's
// page, as in every notebook of the program.
TEST_F(plotCommandFilesWallClockTest, ControlPageKeysOnAPlotChangeThePage) {
  ASSERT_EQ(runFile("q.cmd", "add_plot Q analog 1 1\nadd_curve_to_plot_by_name Q rc.raw v(in) 0\n"), 0);
  auto* book = viewer().getExplorer()->notebook();
  auto* pageQ = dynamic_cast<plotCommandFilesAnalogPage*>(book->getDrawArea("Q"));
  ASSERT_TRUE(pageQ != nullptr && pageQ->contentImpl != nullptr && !pageQ->contentImpl->plotWindows.empty());
  ASSERT_TRUE(book->switchToNotebookTab(pageQ) || book->getCurrentNotebookPage() == pageQ);
  wxSinglePlotWidgetImpl* shownPlot = pageQ->contentImpl->plotWindows.front();
  cXTestClient x;
  ASSERT_TRUE(x.valid());
  x.focusWindow(GDK_WINDOW_XID(window->window));
  ASSERT_TRUE(gtkPumpUntil([&] { return gtk_window_is_active(GTK_WINDOW(window)) != FALSE; }));
  // A click on the plot gives it the focus, as the user gives it.
  const auto clickPlot = [&] {
    int sx = 0, sy = 0, width = 0, height = 0;
    shownPlot->getWidgetScreenPosition(sx, sy);
    shownPlot->getSizeWH(width, height);
    x.click(sx + width / 2, sy + height / 2);
    return gtkPumpUntil([&] {
      GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
      return focus != nullptr && (focus == pageQ->getGtkWidget() || gtk_widget_is_ancestor(focus, pageQ->getGtkWidget()));
    });
  };
  ASSERT_TRUE(clickPlot());
  x.type(XK_Page_Up, {XK_Control_L});
  EXPECT_TRUE(gtkPumpUntil([&] { return book->getCurrentNotebookPage() != pageQ; })) << "Control+PageUp changed no page";
  for (int tries = 0; tries < book->getNbOfNotebookPages() && book->getCurrentNotebookPage() != pageQ; ++tries) {
    x.type(XK_Page_Down, {XK_Control_L});
    gtkPumpUntil([&] { return book->getCurrentNotebookPage() == pageQ; }, 2000);
  }
  EXPECT_EQ(book->getCurrentNotebookPage(), pageQ) << "Control+PageDown did not come round to the plot's page";
}

// numpy's reading of v(out) in the raw file at 5.05 us (between two stored
// times): the interpolated value, then the stored time nearest to it and
// its value.
constexpr double cursorX = 5.05e-6;
std::vector<double> rcReadingsAtCursorX(const std::string& raw) {
  return pythonNumbers(
      "import numpy as np\n"
      "data = open('" + raw + "', 'rb').read()\n"
      "head, body = data.split(b'Binary:\\n', 1)\n"
      "lines = head.decode().splitlines()\n"
      "count = int([l for l in lines if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "points = int([l for l in lines if l.startswith('No. Points:')][0].split(':')[1])\n"
      "start = lines.index('Variables:') + 1\n"
      "names = [lines[start + k].split()[1] for k in range(count)]\n"
      "table = np.frombuffer(body[:8 * count * points], dtype=np.float64).reshape(points, count)\n"
      "t, v = table[:, 0], table[:, names.index('v(out)')]\n"
      "near = int(np.argmin(np.abs(t - 5.05e-6)))\n"
      "print(repr(float(np.interp(5.05e-6, t, v))), repr(float(t[near])), repr(float(v[near])))\n");
}

// The cursor stands at the x given and reads the curve there, whatever the
// plot's width; with the snap to stored x values on, at the stored x
// nearest to it.
TEST_F(plotCommandFilesWallClockTest, TheCursorStandsAtTheGivenXWhateverThePlotsWidth) {
  const std::vector<double> reference = rcReadingsAtCursorX((dir / "rc.raw").string());
  ASSERT_EQ(reference.size(), 3u);
  ASSERT_NE(reference[1], cursorX) << "a stored time at the cursor's x hides the snap";
  const struct {
    bool snap;
    double x;
    double value;
  } cases[] = {{false, cursorX, reference[0]}, {true, reference[1], reference[2]}};
  // The window only grows here (nothing asks it to shrink), so the widths
  // come in rising order.
  for (const int width : {640, 1130}) {
    gtk_window_resize(GTK_WINDOW(window), width, 480);
    GtkAllocation allocation{};
    ASSERT_TRUE(gtkPumpUntil([&] {
      gtk_widget_get_allocation(window, &allocation);
      return allocation.width == width && plot()->checkLaidOutOnScreen();
    }, 10000)) << "the window is " << allocation.width << " pixels wide, not " << width;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.snap ? "snap, " : "no snap, ") + std::to_string(width) + " pixels");
      const std::string snap = c.snap ? "1" : "0";
      ASSERT_EQ(runFile("cursor.cmd", "set_option cursor_snap_to_grid " + snap + "\nset_cursor P 5.05e-6\n"), 0);
      // A second cursor command places the second ruler, a third the first again.
      const wxSinglePlotWidgetRuler& ruler = plot()->mouseRuler.flagActive ? plot()->mouseRuler : plot()->fixedRuler;
      ASSERT_TRUE(ruler.flagActive);
      EXPECT_DOUBLE_EQ(ruler.xValue, c.x);
      ASSERT_FALSE(ruler.yValues.empty());
      EXPECT_NEAR(ruler.yValues[0], c.value, 1e-9 * std::abs(c.value));
    }
  }
}

}  // namespace
}  // namespace ox3::test
