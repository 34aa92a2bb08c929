// Commands that name a plot, a page kind or an axis type the viewer cannot
// act on: each fails and leaves one error line saying what it named and
// why; a command that finds its wish already true succeeds; a curve style
// set by command shows on the plots that show the curve; a curve of another
// x unit plotted from the browser is refused with the units named; a plot
// closed by name goes alone; a zoom by command and an unzoom move the
// cursor's line.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/viewer/shell/commandsTestSupport.h"
#include "viewer/browser/wxZeruZarurereBrowserTreeGrid.h"
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxCurveDrawWidgetImpl.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using namedPlotsAnalogPage = wxCurveDrawWidgetImpl<wxAnalogPlotDrawWidgetImpl>;

// The pixels of a PNG file, read by gdk-pixbuf, of exactly that colour.
size_t namedPlotsPixelsOfColour(const std::string& file, unsigned red, unsigned green, unsigned blue) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
  if (pixbuf == nullptr) return 0;
  const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  size_t count = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const guchar* p = data + y * stride + x * channels;
      if (p[0] == red && p[1] == green && p[2] == blue) ++count;
    }
  g_object_unref(pixbuf);
  return count;
}

// A PNG read by gdk-pixbuf as RGB words, rows downward; empty when unreadable.
struct cNamedPlotsImage {
  int width = 0, height = 0;
  std::vector<unsigned> pixels;
  unsigned at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

cNamedPlotsImage namedPlotsReadPng(const std::string& file) {
  cNamedPlotsImage image;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
  if (pixbuf == nullptr) return image;
  image.width = gdk_pixbuf_get_width(pixbuf), image.height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const guchar* p = data + y * stride + x * channels;
      image.pixels.push_back(unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16);
    }
  g_object_unref(pixbuf);
  return image;
}

// The column where two pictures of one size differ in the most rows; -1
// when they are alike.
int namedPlotsMostChangedColumn(const cNamedPlotsImage& a, const cNamedPlotsImage& b) {
  int best = -1, bestRows = 0;
  for (int x = 0; x < a.width; ++x) {
    int rows = 0;
    for (int y = 0; y < a.height; ++y) rows += a.at(x, y) != b.at(x, y);
    if (rows > bestRows) best = x, bestRows = rows;
  }
  return best;
}

class namedPlotsWallClockTest : public shellCommandFixture {
 protected:
  std::vector<std::string> pageNames() {
    std::vector<std::string> names;
    for (int i = 0; i < book().getNbOfNotebookPages(); ++i)
      if (wxCurveDrawWidget* page = book().getDrawArea(i)) names.push_back(page->curveDrawWidgetVirtualGetName());
    return names;
  }
  wxSinglePlotWidgetImpl* plotOf(const std::string& page) {
    auto* analog = dynamic_cast<namedPlotsAnalogPage*>(book().getDrawArea(page));
    if (analog == nullptr || analog->contentImpl == nullptr || analog->contentImpl->plotWindows.empty()) return nullptr;
    return analog->contentImpl->plotWindows.front();
  }
  // Opens a 1 ms RC run of ngspice; false without ngspice.
  bool openRun() {
    if (!ngspiceAvailable()) return false;
    if (!simulate(shellTransientCircuit("rc named plots", "10u"), "rc.raw")) return false;
    EXPECT_EQ(fromThread("open_file " + path("rc.raw")), 0);
    EXPECT_TRUE(settled());
    return viewer->dataFile.sectionCount == 1;
  }
  std::string sectionName() { return viewer->dataFile.sections.front().completeName(false); }
  // A page P showing v(out) of the run, laid out on screen.
  wxSinglePlotWidgetImpl* plotOfTheRun(const std::string& page) {
    EXPECT_EQ(fromThread("add_plot " + page + " analog"), 0);
    EXPECT_EQ(fromThread("add_curve_to_plot \"" + sectionName() + "\" v(out) " + page), 0);
    gtkPumpFor(100);
    wxSinglePlotWidgetImpl* plot = plotOf(page);
    EXPECT_NE(plot, nullptr);
    return plot;
  }
  std::vector<std::string> errors() { return host.logged(3); }
  // The error lines logged while the line ran.
  std::vector<std::string> errorsOf(const std::string& line, int expectedCode) {
    const size_t before = errors().size();
    EXPECT_EQ(fromThread(line), expectedCode) << line;
    const std::vector<std::string> all = errors();
    return {all.begin() + long(before), all.end()};
  }
  // The line fails with one error line that ends with the reason.
  void expectRefused(const std::string& line, const std::string& reason) {
    const std::vector<std::string> lines = errorsOf(line, 3);
    ASSERT_EQ(lines.size(), 1u) << line;
    const std::string& logged = lines.front();
    EXPECT_TRUE(logged.size() >= reason.size() &&
                logged.compare(logged.size() - reason.size(), reason.size(), reason) == 0)
        << logged;
  }
};

TEST_F(namedPlotsWallClockTest, CommandsOnAPlotThatDoesNotExistFailWithALineNamingIt) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_NE(plotOfTheRun("P"), nullptr);
  const std::string missing = "The plot \"NOPE\" does not exist.";
  for (const std::string& line :
       {"export_as_data NOPE " + path("x.csv"), std::string("set_cursor NOPE 1e-4"), std::string("zoom NOPE 0 1e-4 0 1"),
        std::string("set_x_axis_label NOPE \"t\""), std::string("set_x_axis_type NOPE log"),
        std::string("make_tab_visible NOPE"), std::string("clear_plot NOPE"), std::string("maximize_plot NOPE"),
        "export_page_as_png NOPE " + path("x.png"), std::string("clear_annotations_in_plot NOPE")}) {
    SCOPED_TRACE(line);
    expectRefused(line, missing);
  }
  expectRefused("get_plot_name 5", "There is no plot number 5.");
  expectRefused("spreadsheet_get_nb_sweep_variable_columns P", "The plot \"P\" is no spreadsheet.");
  EXPECT_TRUE(readBytes(path("x.csv")).empty());
  EXPECT_TRUE(readBytes(path("x.png")).empty());
  // The plotting command names the curve, the section and the page.
  expectRefused("add_curve_to_plot_by_name NOPE \"" + sectionName() + "\" v(in) 0",
                "The curve \"v(in)\" in section \"" + sectionName() +
                    "\" could not be plotted in \"NOPE\": the plot \"NOPE\" does not exist.");
  // The plot that exists still takes the same commands.
  EXPECT_TRUE(errorsOf("set_x_axis_label P \"t\"", 0).empty());
  ASSERT_EQ(fromThread("set_option export_only_selected 0"), 0);
  const std::vector<std::string> exported = errorsOf("export_as_data P " + path("p.csv"), 0);
  EXPECT_TRUE(exported.empty()) << exported.front();
  EXPECT_FALSE(readBytes(path("p.csv")).empty());
}

TEST_F(namedPlotsWallClockTest, CurveCommandsNamingASectionOrCurveThatDoesNotExistSayWhich) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_NE(plotOfTheRun("P"), nullptr);
  const std::string section = sectionName();
  const std::string quoted = "\"" + section + "\"";
  const struct {
    std::string line;
    std::string reason;
  } cases[] = {
      {"add_voltage_on_spice_node_to_plot P \"no run\" out", "The section \"no run\" was not found."},
      {"add_voltage_on_spice_node_to_plot P " + quoted + " nowhere",
       "The voltage on the node \"nowhere\" was not found in section " + quoted + "."},
      {"add_current_through_spice_device_to_plot P " + quoted + " rnone",
       "The current through the device \"rnone\" was not found in section " + quoted + "."},
      {"colorize_curve_by_name " + quoted + " v(nowhere) 255", "The curve \"v(nowhere)\" was not found in section " +
                                                                  quoted + "."},
      {"colorize_curve_by_index " + quoted + " 99 255", "The curve number 99 was not found in section " + quoted + "."},
      {"add_curve_to_plot_by_id_and_index P 999 1", "No section has the identifier 999."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    expectRefused(c.line, c.reason);
  }
  // What exists still takes the same commands.
  EXPECT_TRUE(errorsOf("colorize_curve_by_name " + quoted + " v(out) 255", 0).empty());
  EXPECT_TRUE(errorsOf("add_voltage_on_spice_node_to_plot P " + quoted + " in", 0).empty());
}

TEST_F(namedPlotsWallClockTest, SetXAxisTypeToTheTypeTheAxisHasSucceedsAndChangesNothing) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  wxSinglePlotWidgetImpl* plot = plotOfTheRun("P");
  ASSERT_NE(plot, nullptr);
  const struct {
    const char* word;
    bool logarithmic;
  } steps[] = {{"lin", false}, {"log", true}, {"log", true}, {"logarithmic", true}, {"lin", false}, {"lin", false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.word);
    EXPECT_TRUE(errorsOf(std::string("set_x_axis_type P ") + step.word, 0).empty());
    EXPECT_EQ(plot->xAxis.flagLogarithmic, step.logarithmic);
  }
  // A plot without a curve has no scale to give a logarithmic axis.
  ASSERT_EQ(fromThread("add_plot E analog"), 0);
  expectRefused("set_x_axis_type E log", "The plot \"E\" has no curve to take the scale of its x axis from.");
  EXPECT_TRUE(errorsOf("set_x_axis_type E lin", 0).empty());
}

TEST_F(namedPlotsWallClockTest, AddPlotOfAKindThatIsNotBuiltIsRefusedNamingTheKind) {
  for (const char* kind : {"fft", "eye_diagram", "psd", "nosuchkind"}) {
    SCOPED_TRACE(kind);
    expectRefused(std::string("add_plot P ") + kind + " 0 0",
                  std::string("The plot kind \"") + kind + "\" can't be created here.");
    EXPECT_TRUE(pageNames().empty());
  }
  // The kinds that are built still make their pages.
  for (const char* line : {"add_plot A analog", "add_plot B analog_bus 1", "add_plot T table 1"})
    EXPECT_TRUE(errorsOf(line, 0).empty()) << line;
  EXPECT_EQ(pageNames(), (std::vector<std::string>{"A", "B", "T"}));
  expectRefused("add_plot A analog", "The plot window \"A\" already exists.");
}

// The viewer of a command file before its "show": started, its window
// never on screen.
class namedPlotsNotShownWallClockTest : public namedPlotsWallClockTest {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    configuration.autoReloadInterval = 0.0;
    app = std::make_unique<gtkApplicationRoot>();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 900, 650);
    viewer = new wxZeruZarurereWidgetImpl(*app, window, configuration, host, 0, 0, 900, 650);
    viewer->startup();
    ASSERT_TRUE(gtkPumpUntil([&] { return host.count(301) == 1 && ready(); }));
  }
};

// A page not laid out on screen has no pixels to take a zoom's or a
// cursor's values from: both are refused until the page is shown, and
// then land where they were asked.
TEST_F(namedPlotsNotShownWallClockTest, ZoomAndCursorBeforeTheLayoutAreRefusedAndTakeOnceThePageIsShown) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(fromThread("add_plot S analog 0 1"), 0);
  ASSERT_EQ(fromThread("add_curve_to_plot_by_name S \"" + sectionName() + "\" v(out) 0"), 0);
  gtkPumpFor(100);
  wxSinglePlotWidgetImpl* plot = plotOf("S");
  ASSERT_NE(plot, nullptr);
  ASSERT_FALSE(plot->checkLaidOutOnScreen());
  expectRefused("zoom S 0 2e-4 0 1", "The plot \"S\" has not been laid out on screen yet: it cannot be zoomed.");
  expectRefused("set_cursor S 1e-4", "The plot \"S\" has not been laid out on screen yet: its cursor cannot be set.");
  EXPECT_FALSE(plot->fixedRuler.flagActive);

  gtk_widget_show_all(window);
  ASSERT_TRUE(gtkPumpUntil([&] { return plot->checkLaidOutOnScreen(); }));
  gtkPumpFor(100);
  EXPECT_TRUE(errorsOf("zoom S 0 2e-4 0 1", 0).empty());
  gtkPumpFor(100);
  EXPECT_NEAR(plot->xAxis.minValue, 0.0, 1e-12);
  EXPECT_NEAR(plot->xAxis.maxValue, 2e-4, 1e-12);
  EXPECT_TRUE(errorsOf("set_cursor S 1e-4", 0).empty());
  ASSERT_TRUE(plot->fixedRuler.flagActive);
  // The ruler stands on a point of the run, 10 us apart at most.
  EXPECT_NEAR(plot->fixedRuler.xValue, 1e-4, 10e-6);
}

TEST_F(namedPlotsWallClockTest, ACursorOutsideTheShownRangeIsRefusedNamingTheRange) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  wxSinglePlotWidgetImpl* plot = plotOfTheRun("P");
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(fromThread("zoom P 0 3e-4"), 0);
  expectRefused("set_cursor P 0.0005",
                "The cursor position 0.0005 is outside the shown x range of the plot \"P\" (0 to 0.0003).");
  EXPECT_EQ(errorsOf("set_cursor P 150%", 3).size(), 1u);
  EXPECT_FALSE(plot->fixedRuler.flagActive);
  EXPECT_TRUE(errorsOf("set_cursor P 0.0003", 0).empty());
  ASSERT_TRUE(plot->fixedRuler.flagActive);
  EXPECT_NEAR(plot->fixedRuler.xValue, 3e-4, 10e-6);
}

// close_plot takes the plot of that name alone from the page it shares:
// the count drops by one, the other plot stays with its curve; the page's
// last plot goes with its page.
TEST_F(namedPlotsWallClockTest, ClosePlotClosesThatPlotAloneAndKeepsTheOthersOfItsPage) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  const std::string curve = " \"" + sectionName() + "\" v(out) 0";
  const struct {
    const char* second;  // the add_plot line of the plot joining Q1's page
    const char* closed;
    const char* kept;
    size_t keptCurves;
    const char* refusal;  // of a second close_plot of that name
  } cases[] = {
      {"add_plot Q2 analog 0 0", "Q2", "Q1", 1, "The plot \"Q2\" does not exist."},
      {"add_plot Q2 analog 0 1", "Q2", "Q1", 1, "The plot \"Q2\" does not exist."},
      // The page keeps its name, which no plot of it has now.
      {"add_plot Q2 analog 0 0", "Q1", "Q2", 0,
       "The plot \"Q1\" does not exist: \"Q1\" is the name of a page whose plots have other names."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.second) + ", close_plot " + c.closed);
    ASSERT_EQ(fromThread("add_plot Q1 analog 0 1"), 0);
    ASSERT_EQ(fromThread("add_curve_to_plot_by_name Q1" + curve), 0);
    ASSERT_EQ(fromThread(c.second), 0);
    gtkPumpFor(50);
    ASSERT_EQ(pageNames(), std::vector<std::string>{"Q1"}) << "Q2 did not join Q1's page";
    ASSERT_EQ(answer("get_number_of_plots"), "2");

    EXPECT_TRUE(errorsOf(std::string("close_plot ") + c.closed, 0).empty());
    EXPECT_EQ(answer("get_number_of_plots"), "1");
    EXPECT_EQ(answer("get_plot_name 0"), c.kept);
    gtkPumpFor(50);
    wxSinglePlotWidgetImpl* kept = plotOf("Q1");
    ASSERT_NE(kept, nullptr) << "the page went with the plot";
    EXPECT_EQ(kept->plotName, c.kept);
    EXPECT_EQ(kept->curves.size(), c.keptCurves);
    EXPECT_TRUE(kept->checkWidgetIsShown());
    expectRefused(std::string("close_plot ") + c.closed, c.refusal);
    EXPECT_EQ(answer("get_number_of_plots"), "1");

    EXPECT_EQ(fromThread(std::string("close_plot ") + c.kept), 0);
    gtkPumpFor(50);
    EXPECT_EQ(answer("get_number_of_plots"), "0");
    EXPECT_TRUE(pageNames().empty());
  }
  // A table is a plot of its own page.
  ASSERT_EQ(fromThread("add_plot A analog"), 0);
  ASSERT_EQ(fromThread("add_plot T table"), 0);
  EXPECT_TRUE(errorsOf("close_plot T", 0).empty());
  EXPECT_EQ(pageNames(), std::vector<std::string>{"A"});
}

// A zoom by command draws the cursor's line at the cursor's x in the new
// view, where its value boxes say it stands.
TEST_F(namedPlotsWallClockTest, AZoomCommandDrawsTheCursorAtItsXInTheNewView) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  wxSinglePlotWidgetImpl* plot = plotOfTheRun("P");
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(fromThread("zoom P 0 2e-4 0 1"), 0);
  gtkPumpFor(100);
  ASSERT_EQ(fromThread("export_page_as_png P " + path("plain.png")), 0);
  const cNamedPlotsImage plain = namedPlotsReadPng(path("plain.png"));
  ASSERT_GT(plain.width, 0);

  ASSERT_EQ(fromThread("zoom P 0 1e-3 0 1"), 0);
  ASSERT_EQ(fromThread("set_cursor P 1e-4"), 0);
  gtkPumpFor(100);
  ASSERT_TRUE(plot->fixedRuler.flagActive);
  const double cursor = plot->fixedRuler.xValue;
  const int before = plot->fixedRuler.xPixel;
  ASSERT_EQ(fromThread("zoom P 0 2e-4 0 1"), 0);
  gtkPumpFor(100);
  ASSERT_TRUE(plot->fixedRuler.flagActive);
  EXPECT_DOUBLE_EQ(plot->fixedRuler.xValue, cursor);
  ASSERT_EQ(fromThread("export_page_as_png P " + path("zoomed.png")), 0);
  const cNamedPlotsImage zoomed = namedPlotsReadPng(path("zoomed.png"));
  ASSERT_EQ(zoomed.width, plain.width);
  ASSERT_EQ(zoomed.height, plain.height);

  // The same view without and with the cursor: its line is the column that changed most.
  const int expected = int(plot->xAxis.valueToPixel(cursor));
  ASSERT_GT(std::abs(expected - before), 5);
  const int line = namedPlotsMostChangedColumn(plain, zoomed);
  EXPECT_NEAR(line, expected, 1) << "the line stayed near column " << before;
}

// An unzoom draws the cursor's line at the cursor's x on the whole axis,
// the column its label names, not at the pixel it had in the zoomed view.
TEST_F(namedPlotsWallClockTest, AnUnzoomDrawsTheCursorAtItsXOnTheWholeAxis) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  wxSinglePlotWidgetImpl* plot = plotOfTheRun("P");
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(fromThread("unzoom"), 0);
  gtkPumpFor(100);
  ASSERT_EQ(fromThread("export_page_as_png P " + path("whole.png")), 0);
  const cNamedPlotsImage whole = namedPlotsReadPng(path("whole.png"));
  ASSERT_GT(whole.width, 0);

  ASSERT_EQ(fromThread("zoom P 2e-4 3e-4 0 1"), 0);
  ASSERT_EQ(fromThread("set_cursor P 2.5e-4"), 0);
  gtkPumpFor(100);
  ASSERT_TRUE(plot->fixedRuler.flagActive);
  const double cursor = plot->fixedRuler.xValue;
  const int zoomed = plot->fixedRuler.xPixel;
  ASSERT_EQ(fromThread("unzoom"), 0);
  gtkPumpFor(100);
  ASSERT_TRUE(plot->fixedRuler.flagActive);
  EXPECT_DOUBLE_EQ(plot->fixedRuler.xValue, cursor);
  ASSERT_EQ(fromThread("export_page_as_png P " + path("unzoomed.png")), 0);
  const cNamedPlotsImage unzoomed = namedPlotsReadPng(path("unzoomed.png"));
  ASSERT_EQ(unzoomed.width, whole.width);
  ASSERT_EQ(unzoomed.height, whole.height);

  const int expected = int(plot->xAxis.valueToPixel(cursor));
  ASSERT_GT(std::abs(expected - zoomed), 5);
  EXPECT_NEAR(namedPlotsMostChangedColumn(whole, unzoomed), expected, 1)
      << "the line stayed near column " << zoomed;
}

// The style a command sets reaches the curve a plot shows already: its
// colour and width on screen and in the page's picture; the fields the
// command leaves stay as the plot showed them.
TEST_F(namedPlotsWallClockTest, SetCurveStyleReachesTheCurvesAlreadyOnPlots) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  wxSinglePlotWidgetImpl* plot = plotOfTheRun("P");
  ASSERT_NE(plot, nullptr);
  ASSERT_EQ(plot->curves.size(), 1u);
  const wxCurveStyle before = plot->curves.front().curveDescription.curveStyle;
  ASSERT_EQ(fromThread("export_page_as_png P " + path("before.png")), 0);
  const size_t redBefore = namedPlotsPixelsOfColour(path("before.png"), 230, 20, 40);

  ASSERT_EQ(fromThread("set_curve_style \"" + sectionName() + "\" v(out) \"\" \"\" 4 230 20 40"), 0);
  gtkPumpFor(100);
  const wxCurveStyle& shown = plot->curves.front().curveDescription.curveStyle;
  EXPECT_EQ(shown.realColour, 230u + 20u * 256u + 40u * 65536u);
  EXPECT_EQ(shown.realLineWidth, 4);
  EXPECT_EQ(shown.realLineStyle, before.realLineStyle);
  EXPECT_EQ(shown.realSymbol, before.realSymbol);
  ASSERT_EQ(fromThread("export_page_as_png P " + path("after.png")), 0);
  const size_t redAfter = namedPlotsPixelsOfColour(path("after.png"), 230, 20, 40);
  EXPECT_EQ(redBefore, 0u);
  // A 4-pixel line across the plot area.
  EXPECT_GT(redAfter, 1000u);

  // Every curve of every section: the width changes, the colour stays.
  ASSERT_EQ(fromThread("set_curve_style * * \"\" \"\" 2 -1 -1 -1"), 0);
  gtkPumpFor(100);
  EXPECT_EQ(shown.realLineWidth, 2);
  EXPECT_EQ(shown.realColour, 230u + 20u * 256u + 40u * 65536u);
  ASSERT_EQ(fromThread("export_page_as_png P " + path("thin.png")), 0);
  const size_t redThin = namedPlotsPixelsOfColour(path("thin.png"), 230, 20, 40);
  EXPECT_GT(redThin, 0u);
  EXPECT_LT(redThin, redAfter);
}

// A double click on a browser row plots its curves into the active plot:
// an AC curve over a transient page is refused, on the status bar and in
// the log, with both x units named.
TEST_F(namedPlotsWallClockTest, ACurveOfAnotherXUnitActivatedInTheBrowserIsRefusedWithItsUnit) {
  if (!openRun()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate("rc low pass\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 1u\n.ac dec 10 1 100k\n.end\n",
                       "ac.raw"));
  ASSERT_EQ(fromThread("open_file " + path("ac.raw")), 0);
  ASSERT_TRUE(settled());
  ox3::cCurvePlotDataSection* ac = nullptr;
  for (auto& section : viewer->dataFile.sections)
    if (section.getXAxisUnitIdentifier() != viewer->dataFile.sections.front().getXAxisUnitIdentifier()) ac = &section;
  ASSERT_NE(ac, nullptr);
  const unsigned curve = ac->findVariableIndex("v(out)");
  ASSERT_LT(curve, ac->mVariables.size());
  wxSinglePlotWidgetImpl* plot = plotOfTheRun("P");
  ASSERT_NE(plot, nullptr);

  // The browser's row of the AC curve, double clicked.
  wxZeruZarurereAction show(false, zeruZarurereActionNumber::act_show_browser);
  viewer->executeAction(show);
  gtkPumpFor(100);
  ASSERT_NE(viewer->browserPage, nullptr);
  wxZeruZarurereBrowserTreeGrid* tree = viewer->browserPage->mTree;
  ASSERT_NE(tree, nullptr);
  unsigned row = unsigned(tree->mRows.size());
  for (unsigned r = 0; r < tree->mRows.size(); ++r)
    if (tree->mRows[r].mObject == ac && tree->mRows[r].mCurveIndex == int(curve)) row = r;
  ASSERT_LT(row, tree->mRows.size());
  tree->treeGridVirtualElementActivated(0, row);
  ASSERT_TRUE(settled());
  gtkPumpFor(100);

  EXPECT_EQ(plot->curves.size(), 1u);
  const std::string refusal = "The curve \"v(out)\" can't be plotted in \"P\": its x unit \"" +
                              ox3::curvePlotDataType::unitToString(int(ac->getXAxisUnitIdentifier())) +
                              "\" is not the plot's \"" +
                              ox3::curvePlotDataType::unitToString(int(plot->xAxis.dataType)) + "\".";
  EXPECT_TRUE(logged(3, refusal)) << refusal;
  EXPECT_TRUE(host.hasMessage("2 " + refusal + " | ")) << refusal;
}

}  // namespace
