/*
 * Sends textual shell commands to a running viewer and checks three things: the returned code, the
 * state the command leaves behind and the message it logs. Each command goes through fromThread,
 * which yields 0 for a command carried out and 3 for one refused. The effects are then read
 * straight from the fixture's configuration, the open file's record or the widgets. Where a widget
 * or page changes through the GTK loop, gtkPumpUntil comes before the check. Within one test the
 * commands build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui/panels/wxSidebarWidgetConfiguration.h"
#include "tests/viewer/shell/commandsTestSupport.h"

namespace {

using namespace ox3;
using namespace ox3::test;

class optionCommandsWallClockTest : public shellCommandFixture {};

TEST_F(optionCommandsWallClockTest, OptionsChangeTheirSettingsOrRefuseAndChangeNothing) {
  // An alias, not a copy: the lambdas below read the same configuration object the commands
  // change.
  wxZeruZarurereConfiguration& c = configuration;
  // The rows run in order on one configuration that is not reset between them. A refused row
  // therefore checks the value an earlier row left: "xls" must leave the 7 that "matlab" set. The
  // refused "tool_bar_style NONE" has no earlier row and relies on the fixture starting with
  // toolbar_permanent_top, so a row that sets the style must not be put before it.
  const struct {
    const char* line;
    // Expected result of fromThread: 0 when the option is taken, 3 when it is refused.
    int code;
    // Evaluated after the command has run, so it sees the new state. It compares the stored form,
    // which can differ from the text: 4.7 is kept as 4, the fraction dropped rather than rounded,
    // and "#102030" as 0x302010, with red in the lowest byte. Rows that simply return true check
    // the code alone.
    std::function<bool()> holds;
  } cases[] = {
      {"set_option fft_parameter_nb_time_samples 1024", 0, [&] { return c.fft.getDimension() == 1024; }},
      // Past 64 bits or not finite: refused, the setting stays.
      {"set_option fft_parameter_nb_time_samples 1e30", 3, [&] { return c.fft.getDimension() == 1024; }},
      {"set_option fft_parameter_nb_time_samples -1e19", 3, [&] { return c.fft.getDimension() == 1024; }},
      {"set_option fft_parameter_oversampling_factor 4.7", 0, [&] { return c.fft.getOverSamplingFactor() == 4; }},
      // Read as infinity.
      {"set_option fft_parameter_oversampling_factor 1e400", 3,
       [&] { return c.fft.getOverSamplingFactor() == 4; }},
      {"set_option fft_parameter_sampling_frequency 2e9", 0, [&] { return c.fft.getSamplingFrequency() == 2e9; }},
      {"set_option fft_parameter_normalize 1", 0, [&] { return c.fft.getFlagNormalize(); }},
      // Flags of their own: the analysis' flags 4 (complete the time-domain
      // curve, off) and 5 (auto-correlation through the FFT, on) stay.
      {"set_option fft_parameter_extract_frequency_from_data 1", 0,
       [&] { return c.fft.flagExtractFrequencyFromData && !c.fft.getFlagCompleteTimeDomainCurve(); }},
      {"set_option fft_parameter_extract_interval_from_cursors 0", 0,
       [&] { return !c.fft.flagExtractIntervalFromCursors && c.fft.getFlagUseFFT(); }},
      {"set_option fft_parameter_extract_interval_from_cursors 1", 0,
       [&] { return c.fft.flagExtractIntervalFromCursors && c.fft.getFlagUseFFT(); }},
      {"set_option default_curve_point_style circles", 0,
       [&] {
         // Only requires that some symbol is set and that real and imaginary parts share it; which
         // symbol "circles" selects is not pinned down.
         return c.defaultCurveStyle.realSymbol != curveStyle::no_symbol &&
                c.defaultCurveStyle.realSymbol == c.defaultCurveStyle.imagSymbol;
       }},
      {"set_option eye_diagram_number_of_intervals 3", 0, [&] { return c.eyeDiagram.getNumberShownIntervals() == 3; }},
      {"set_option eye_diagram_number_of_intervals 0", 3, [&] { return c.eyeDiagram.getNumberShownIntervals() == 3; }},
      {"set_option export_file_format CSV", 0, [&] { return c.exportSelection == 0; }},
      {"set_option export_file_format matlab", 0, [&] { return c.exportSelection == 7; }},
      {"set_option export_file_format xls", 3, [&] { return c.exportSelection == 7; }},
      {"set_option export_precision", 0, [&] { return c.exportPrecision == 0; }},
      {"set_gui_option export_precision 9", 0, [&] { return c.exportPrecision == 9; }},
      {"set_option tool_bar_style NONE", 3,
       [&] { return c.sideBarSettings.toolbarStyle == sidebarWidgetConfiguration::toolbar_permanent_top; }},
      {"set_option tool_bar_style in_sidebar", 0,
       [&] { return c.sideBarSettings.toolbarStyle == sidebarWidgetConfiguration::toolbar_in_sidebar; }},
      {"set_option browser_colorize_curves TEXT", 0, [&] { return c.browserColorization == 1; }},
      {"set_option browser_colorize_curves stripes", 3, [&] { return c.browserColorization == 1; }},
      {"set_option set_legend_position nosuchplace", 3, [] { return true; }},
      {"set_option legend_position \"On the Right\"", 0,
       [&] { return zeruZarurereConfiguration::legend_position_to_string(c.legendPosition) == "On the Right"; }},
      {"set_option spreadsheet_repeat_values yes", 0, [&] { return c.spreadsheetRepeatValues; }},
      {"set_option data_reduction_tolerance 0.02", 0, [&] { return c.reduction.doubleOptions[0] == 0.02; }},
      {"set_option minimum_analog_plot_height 321", 0, [&] { return c.minimumPlotHeight == 321; }},
      {"set_option minimum_analog_plot_width 432", 0, [&] { return c.minimumPlotWidth == 432; }},
      {"set_option utc_offset 2.5", 0, [&] { return c.utcOffset == 2.5; }},
      {"set_option time_zone utc", 0, [] { return true; }},
      {"set_option incremental_file_reload /nowhere/file.raw 1", 3, [] { return true; }},
      {"set_option file_can_be_closed_by_user /nowhere/file.raw 0", 3, [] { return true; }},
      {"set_option zoom_box_color #102030", 0, [&] { return c.zoomBoxColor == 0x302010u; }},
  };
  for (const auto& entry : cases) {
    // Names the command in a failure message, since all rows share the two checks below.
    SCOPED_TRACE(entry.line);
    EXPECT_EQ(fromThread(entry.line), entry.code);
    // Checked for refused rows too: a command that returns 3 but still changes the setting fails
    // here.
    EXPECT_TRUE(entry.holds());
  }
  // The legend's placement says whom it concerns; the placement it had
  // already (the program's own start-up option) leaves no info line.
  const std::string right = "The legend of plots made from now on is \"On the Right\"; the plots shown keep theirs.";
  EXPECT_TRUE(logged(1, right));
  // Repeats the placement the table has already set. It still succeeds, but must not log a second
  // line, hence the count of exactly 1 below.
  EXPECT_EQ(fromThread("set_option legend_position \"On the Right\""), 0);
  const std::vector<std::string> infos = host.logged(1);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), right), 1) << testing::PrintToString(infos);
  // The first call changes the placement and logs; the second finds it unchanged and stays silent,
  // so two calls give one line.
  EXPECT_EQ(fromThread("set_option legend_position \"No Legend\""), 0);
  EXPECT_EQ(fromThread("set_option legend_position \"No Legend\""), 0);
  const std::vector<std::string> after = host.logged(1);
  EXPECT_EQ(std::count(after.begin(), after.end(),
                       "The legend of plots made from now on is \"No Legend\"; the plots shown keep theirs."),
            1)
      << testing::PrintToString(after);
  // A format word it does not know is refused with the words it knows.
  EXPECT_TRUE(logged(3, "\"xls\" is no export file format; the formats are \"csv\", \"html\", \"spice_pwl\", "
                        "\"tdms\", \"vcd\", \"pwf\", \"tmf\", \"amf\", \"matlab\"."));
}

TEST_F(optionCommandsWallClockTest, FileOptionsSucceedOnALoadedFile) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  // ASSERT, because everything after this needs the simulated file to exist.
  ASSERT_TRUE(simulate(shellTransientCircuit("rc options", "50u"), "options.raw"));
  const std::string file = path("options.raw");
  EXPECT_EQ(fromThread("open_file " + file), 0);
  // The record is looked up only after the opening has settled; the 0 from open_file alone is not
  // taken as proof that the file is there.
  ASSERT_TRUE(settled());
  EXPECT_EQ(fromThread("set_option incremental_file_reload " + file + " 1"), 0);
  EXPECT_EQ(fromThread("set_option file_can_be_closed_by_user " + file + " 0"), 0);
  // Kept for the rest of the test: the later commands name the section instead of the path, and
  // their effect must show in this same record.
  const cFileDbSupport* record = viewer->dataFile.findDbSupportPtr(file);
  ASSERT_NE(record, nullptr);
  // These flags become true and false here and the reverse further down, so neither check can pass
  // merely because of a default value.
  EXPECT_TRUE(record->flagIncrementalFileReload);
  EXPECT_FALSE(record->flagFileCanBeClosedByUser);
  // The section's name, as reload_file takes it, names the same file.
  EXPECT_EQ(fromThread("set_option incremental_file_reload options.raw 0"), 0);
  EXPECT_EQ(fromThread("set_option file_can_be_closed_by_user options.raw 1"), 0);
  EXPECT_FALSE(record->flagIncrementalFileReload);
  EXPECT_TRUE(record->flagFileCanBeClosedByUser);
  EXPECT_EQ(fromThread("set_option incremental_file_reload nosuch.raw 1"), 3);
  EXPECT_TRUE(logged(3, "Interactive Mode: the command \"set_option incremental_file_reload nosuch.raw 1\" failed: No "
                        "open file or section is named \"nosuch.raw\" (the option takes a file or a section name, as "
                        "reload_file does)."))
      << testing::PrintToString(host.logged(3));
  // The refused command asked for 1; the flag keeps the 0 set through the section name.
  EXPECT_FALSE(record->flagIncrementalFileReload);
}

}  // namespace

namespace {

using namespace ox3;
using namespace ox3::test;

class sideBarCommandsWallClockTest : public shellCommandFixture {
 protected:
  wxWaveMeasurementsImpl& measurements() { return *viewer->measurementsPage; }
  // Runs the GTK loop while waiting, since the page may come to the front only once pending events
  // are handled.
  bool measurementsInFront() {
    return gtkPumpUntil([&] { return viewer->checkIfMeasurementsAreShown(); });
  }
};

// The browser's header (its button bar and the tree's column header) goes
// and comes back; each measurement table takes its rows-and-columns
// setting at once, the eye table's once it shows an eye plot.
TEST_F(sideBarCommandsWallClockTest, BrowserHeaderAndMeasurementGridsTakeTheirOptions) {
  wxZeruZarurereBrowserWidget& browser = *viewer->browserPage;
  // Hides first and then shows, so the header's return is tested from a hidden state and the test
  // ends with it visible.
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(fromThread(std::string("set_option show_browser_header ") + (shown ? "1" : "0")), 0);
    EXPECT_TRUE(gtkPumpUntil([&] { return browser.mBar->checkWidgetIsShown() == shown; }));
    EXPECT_EQ(browser.mTree->colHeaderEnabled, shown);
    // The height has to follow the enabled flag: a disabled header must take up no space.
    EXPECT_EQ(browser.mTree->colHeaderHeight > 0, shown);
  }
  const struct {
    const char* option;
    // Pointers, so that each round reads the current value and not one copied when the array was
    // built.
    const wxTreeGridImpl* table;
    const bool* setting;
  } grids[] = {
      {"measurements_invert_grid", measurements().cursorTable(), &configuration.measurementsInvertGrid},
      {"statistics_invert_grid", measurements().comparisonTable(), &configuration.statisticsInvertGrid},
  };
  for (const auto& grid : grids) {
    // The second true shows that the option sets a state and does not toggle it: a toggle would
    // end at false.
    for (const bool inverted : {false, true, true}) {
      SCOPED_TRACE(std::string(grid.option) + " " + (inverted ? "1" : "0"));
      EXPECT_EQ(fromThread(std::string("set_option ") + grid.option + (inverted ? " 1" : " 0")), 0);
      // Read without running the GTK loop first, so the table must have its new layout by the time
      // the command returns.
      EXPECT_EQ(grid.table->rowsAndColumnsInverted, inverted);
      EXPECT_EQ(*grid.setting, inverted);
    }
  }
  // Only the stored setting is checked here, as no eye plot is shown that the table could follow.
  EXPECT_EQ(fromThread("set_option measurements_eye_diagram_invert_grid 0"), 0);
  EXPECT_FALSE(configuration.eyeDiagramMeasurementsInvertGrid);
  // Covers the whole test: none of the commands above may have logged an error.
  EXPECT_TRUE(host.logged(3).empty()) << testing::PrintToString(host.logged(3));
}

// The side bar shows the "Measurements" page with the cursor table; with the
// side bar off the command says why it cannot.
TEST_F(sideBarCommandsWallClockTest, ActivatingMeasurementsShowsTheirPageOrSaysWhyNot) {
  EXPECT_EQ(fromThread("activate_measurements 1"), 0);
  ASSERT_TRUE(measurementsInFront());
  EXPECT_EQ(measurements().currentPage(), wxWaveMeasurementsImpl::pageCursor);
  EXPECT_TRUE(gtkPumpUntil([&] { return measurements().cursorTable()->checkWidgetIsShown(); }));
  EXPECT_TRUE(configuration.measurementsActive);
  // Has to stay ahead of the part below, whose refused command logs an error on purpose.
  EXPECT_TRUE(host.logged(3).empty()) << testing::PrintToString(host.logged(3));

  // ASSERT, because the refusal expected next depends on the side bar being off. The command is
  // the same one that succeeded above.
  ASSERT_EQ(fromThread("set_option side_bar_style none"), 0);
  EXPECT_EQ(fromThread("activate_measurements 1"), 3);
  EXPECT_TRUE(logged(3, "the side bar, which holds the \"Measurements\" page, is off (set_option side_bar_style)"))
      << testing::PrintToString(host.logged(3));
}

// activate_statistics is one of the commands the top widget hands on to the
// plot pages: no page of the viewer carries it out, so it fails as such a
// command does, and the side bar stays as it was.
TEST_F(sideBarCommandsWallClockTest, ActivatingStatisticsGoesOnToThePlotPages) {
  ASSERT_EQ(fromThread("add_plot P analog"), 0);
  // Brings the browser to the front and waits until the measurements are hidden; otherwise the
  // checks in the loop could not tell whether a command had opened that page.
  viewer->showBrowser();
  ASSERT_TRUE(gtkPumpUntil([&] { return !viewer->checkIfMeasurementsAreShown(); }));
  // With and without an argument the outcome must be the same. The message checked after the loop
  // quotes the second form.
  for (const char* line : {"activate_statistics 1", "activate_statistics"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(fromThread(line), 3);
    EXPECT_FALSE(viewer->checkIfMeasurementsAreShown());
  }
  EXPECT_TRUE(logged(3, "Interactive Mode: the command \"activate_statistics\" failed: the viewer did not carry it "
                        "out and gave no reason."))
      << testing::PrintToString(host.logged(3));
}

}  // namespace
