/*
 * Checks the eye diagram record in four ways: defaults and measurement flags, correction of bad
 * parameters, the stored form, and the property grid rows. The table-driven part edits a fresh
 * record per case, runs the verification and compares its return value, its report text and the
 * logged summary. The storage part sends one record through a serializer into another. The grid
 * tests build rows over a record and then edit those rows to show that the change lands in the
 * record.
 */
#include "viewer/configuration/wxWaveEyeDiagramConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/settings/cDataBaseSerializer.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/viewer/configuration/configurationTestSupport.h"

namespace ox3::test {
namespace {

using namespace waveEyeDiagramConfiguration;

TEST(wxWaveEyeDiagramConfigurationTest, DefaultsNamesAndFlags) {
  wxWaveEyeDiagramConfiguration eye;
  // The accessor returns a reference, so 7 is written straight into the record and setDefaults has
  // to bring it back to 0.
  eye.triggerMode() = 7;
  eye.setNumberOfBinsX(400);
  eye.setDefaults();
  EXPECT_EQ(eye.triggerMode(), 0u) << "the configuration's defaults reset the trigger mode";
  EXPECT_EQ(eye.getNumberOfBinsX(), 0u);
  EXPECT_EQ(eye.getTimeInterval(), 2e-10);
  EXPECT_EQ(eye.getLevelComputationIntervalUpper(), 60.0);
  // NaN compares unequal even to itself, so an unset interval end can only be recognised with
  // isnan.
  EXPECT_TRUE(std::isnan(eye.intervalStart()));
  EXPECT_EQ(eye.eyeRowHeaderWidth, 70u);
  // The 25 flags bound the indexes used below: 24 is the last one with a name, and 25 yields an
  // empty string.
  ASSERT_EQ(eye.measuredEyeValuesEnabled.size(), 25u);
  EXPECT_TRUE(eye.getLocalEyeDiagramValuesMeasured());
  EXPECT_EQ(eye.getMeasuredEyeDiagramValuesAsString(eye_max_fall_time), "Max fall Time");
  EXPECT_EQ(eye.getMeasuredEyeDiagramValuesAsShortString(24u), "Peak to Peak Jitter");
  EXPECT_EQ(eye.getMeasuredEyeDiagramValuesAsString(25u), "");

  // An index past the end is ignored: the vector does not grow to hold it, and asking for it
  // answers false.
  eye.enableMeasuredEyeDiagramValues(30, true);
  EXPECT_EQ(eye.measuredEyeValuesEnabled.size(), 25u);
  EXPECT_FALSE(eye.getMeasuredEyeDiagramValuesEnabled(30));
  // Switching off indexes 3 to 8 is enough to turn the local answer false; the other flags are not
  // touched here and do not count towards it.
  for (unsigned i = 3; i <= 8; ++i) eye.enableMeasuredEyeDiagramValues(i, false);
  EXPECT_FALSE(eye.getLocalEyeDiagramValuesMeasured());
  eye.measuredEyeValuesEnabled.resize(5);
  eye.enableMeasuredEyeDiagramValues(eye_local_vert_3_std_dev, true);
  EXPECT_FALSE(eye.getLocalEyeDiagramValuesMeasured()) << "a short stored vector is not grown";
}

TEST(wxWaveEyeDiagramConfigurationTest, VerifyCorrectsInOrderAndReportsEachLine) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must do
    // all their work on the record passed in.
    void (*edit)(wxWaveEyeDiagramConfiguration&);
    std::string lines;
    bool ok;
  };
  const Case cases[] = {
      {"defaults", [](wxWaveEyeDiagramConfiguration&) {}, "", true},
      {"interval", [](wxWaveEyeDiagramConfiguration& e) { e.setTimeInterval(-1); },
       "eye diagram configuration : time interval < 0\n", false},
      {"3.7 intervals", [](wxWaveEyeDiagramConfiguration& e) { e.setNumberShownIntervals(3.7); }, "", true},
      {"0.4 intervals", [](wxWaveEyeDiagramConfiguration& e) { e.setNumberShownIntervals(0.4); },
       "eye diagram configuration : nb of intervals < 0\n", false},
      {"levels crossed",
       [](wxWaveEyeDiagramConfiguration& e) {
         // Both levels lie within 0 to 100, so only the crossing is reported. The correction
         // raises the upper level to the lower one, 30 to 70, as the last part of this test shows.
         e.setLevelComputationIntervalLower(70);
         e.setLevelComputationIntervalUpper(30);
       },
       "eye diagram configuration : upper level < lower level\n", false},
      {"out of range",
       [](wxWaveEyeDiagramConfiguration& e) {
         // The first pair is out of range but still in order, -5 below 150, and gives two lines.
         // The second pair is also crossed, 120 above -1, and so gives a third line after its two
         // range lines.
         e.setLevelComputationIntervalLower(-5);
         e.setLevelComputationIntervalUpper(150);
         e.setRiseFallTimeComputationLowerThreshold(120);
         e.setRiseFallTimeComputationUpperThreshold(-1);
       },
       "eye diagram configuration : lower level < 0.0\n"
       "eye diagram configuration : upper level > 100.0\n"
       "eye diagram configuration : rise-fall time lower level > 100.0\n"
       "eye diagram configuration : rise-fall time upper level < 0.0\n"
       "eye diagram configuration : rise-fall time lower level < upper level\n",
       false},
      {"not a number",
       [](wxWaveEyeDiagramConfiguration& e) {
         // Every ordered comparison with NaN is false, so no range check fires and the record
         // passes.
         e.setTimeInterval(std::nan(""));
         e.setNumberShownIntervals(std::nan(""));
         e.setLevelComputationIntervalLower(std::nan(""));
       },
       "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wxWaveEyeDiagramConfiguration eye;
    c.edit(eye);
    // The logger is handed the sink's address, so the sink is declared first and is destroyed
    // last.
    oxTestLoggerSink sink;
    ox3::cOxLogger logger;
    logger.setLoggerCallBack(&sink);
    // A marker text shows that a successful verification leaves the caller's string alone and does
    // not even clear it.
    std::string report = "untouched";
    EXPECT_EQ(eye.verifyEyePlotParameters(report, logger), c.ok);
    EXPECT_EQ(report, c.ok ? "untouched" : c.lines);
    // The log gets a single summary at level 5 however many lines the report holds; the case with
    // five lines still logs one.
    EXPECT_EQ(sink.textsAt(5).size(), c.ok ? 0u : 1u);
    if (!c.ok) {
      EXPECT_TRUE(sink.has(
          5, "One or several parameters for eye diagram computations was changed due to a configuration error."));
    }
  }
  wxWaveEyeDiagramConfiguration eye;
  eye.setTimeInterval(-1);
  // 3.7 is cut to 3.0 without a report line, and on its own it still counts as success. 0.4 leaves
  // no whole interval and is reported, as in the table above.
  eye.setNumberShownIntervals(3.7);
  eye.setLevelComputationIntervalLower(70);
  eye.setLevelComputationIntervalUpper(30);
  std::string report;
  ox3::cOxLogger quiet;
  eye.verifyEyePlotParameters(report, quiet);
  EXPECT_EQ(eye.getTimeInterval(), 2e-10);
  EXPECT_EQ(eye.getNumberShownIntervals(), 3.0);
  EXPECT_EQ(eye.getLevelComputationIntervalUpper(), 70.0);
}

TEST(wxWaveEyeDiagramConfigurationTest, StoredRecordCompletesDefaultsAndDropsTheInterval) {
  wxWaveEyeDiagramConfiguration written;
  // Index 0 is what getTimeInterval reads. The reader must end with all 15 reals however few were
  // stored, so the 80.0 expected below can only be its own default.
  written.doubleOptions.assign(1, 5e-9);
  written.restrictToInterval(1.0, 2.0);
  written.flagOptions.assign(6, true);
  written.measuredEyeValuesEnabled.assign(25, false);
  written.measuredEyeValuesEnabled[24] = true;
  ox3::cDataBaseSerializer s;
  // One method both writes and reads, and this member picks the direction, so it has to be set
  // before each call.
  s.serializing = true;
  written.serializedeserialize(s);

  wxWaveEyeDiagramConfiguration read;
  s.serializing = false;
  read.serializedeserialize(s);
  // Nothing may be left over: unread bytes would be taken for the next field by whatever reads on
  // from here.
  EXPECT_EQ(s.unreadSize(), 0u);
  EXPECT_EQ(read.getTimeInterval(), 5e-9);
  ASSERT_EQ(read.doubleOptions.size(), 15u);
  EXPECT_EQ(read.getRiseFallTimeComputationUpperThreshold(), 80.0);
  // The interval was set before writing, yet the reader comes back without it, while another flag,
  // getFlagShowHorizontal, survives. The reset on loading therefore concerns the interval alone.
  EXPECT_FALSE(read.getFlagRestrictToInterval());
  EXPECT_TRUE(std::isnan(read.getIntervalStart()) && std::isnan(read.getIntervalEnd()));
  EXPECT_TRUE(read.getFlagShowHorizontal());
  EXPECT_TRUE(read.getMeasuredEyeDiagramValuesEnabled(24));
  EXPECT_FALSE(read.getMeasuredEyeDiagramValuesEnabled(0));
  EXPECT_EQ(read.kind, 5);
}

class wxWaveEyeDiagramConfigurationGridTest : public configurationGridFixture {};

TEST_F(wxWaveEyeDiagramConfigurationGridTest, RowsOfAPlotAndOfTheConfiguration) {
  wxWaveEyeDiagramConfiguration eye;
  // The rows write into eye itself, so they may be used only while it lives.
  eye.appendEyeConfigToGrid(true, grid);
  // The outer group counts its sub-headings: 1 + 9 + 1 + 6 = 17 rows below the first heading.
  EXPECT_EQ(groupSizes(), (std::vector<unsigned>{17, 9, 6}));
  EXPECT_EQ(names(), (std::vector<std::string>{
                         "Eye Diagram", "Computation Parameters", "Trigger Mode", "Trigger Period",
                         "Rising Edge Trigger Level (in %)", "Falling Edge Trigger Level (in %)",
                         "Restrict Input to Interval", "Interval Start", "Interval End",
                         "Rise / Fall Time Low Level (in %)", "Rise / Fall Time High Level (in %)",
                         "Display Parameters", "Show Curve Density", "Number of Shown Intervals",
                         "Show Unfolded Curve", "Show Vertical Cut", "Show Horizontal Cut",
                         "Auto Zoom Unfolded Curve"}));
  EXPECT_EQ(row("Trigger Period").precision, 20u);
  EXPECT_EQ(row("Number of Shown Intervals").precision, 5u);
  std::vector<std::string> modes;
  row("Trigger Mode").getEnumValues(modes);
  ASSERT_EQ(modes.size(), 14u);
  EXPECT_EQ(modes[13], "Use both edges of first curve for synchronization");
  // Rows edit the record in place.
  grid->entries[3].setStringValue("1e-9");
  EXPECT_EQ(eye.getTimeInterval(), 1e-9);
  // Positions in entries count headings too: 0 is "Eye Diagram", 3 the trigger period and 12 the
  // curve density.
  grid->entries[12].toggleBooleanValue();
  EXPECT_FALSE(eye.getFlagShowCurveDensity());

  // Appending adds to what the grid already holds, so it is emptied before the second layout is
  // built.
  grid->clear();
  eye.appendEyeConfigToGrid(false, grid);
  // Here three sub-headings and 6 + 6 + 25 rows make 40. The computation group has three rows
  // fewer than for a plot, and the measurement flags come last.
  EXPECT_EQ(groupSizes(), (std::vector<unsigned>{40, 6, 6, 25}));
  EXPECT_EQ(grid->entries.back().name, "Peak to Peak Jitter");
  grid->entries.back().toggleBooleanValue();
  EXPECT_FALSE(eye.getMeasuredEyeDiagramValuesEnabled(24));
}

TEST_F(wxWaveEyeDiagramConfigurationGridTest, ReadOnlyRowsOnAnotherRecord) {
  ox3::cEyeDiagramAnalysisOptions plotOptions;
  // These functions are static and take any options record, so a plot's own options can be shown
  // without a configuration object. They add no headings, hence 6 + 6 = 12 entries.
  wxWaveEyeDiagramConfiguration::appendEyeComputationParametersToGrid(plotOptions, grid, false, false);
  wxWaveEyeDiagramConfiguration::appendEyeDisplayParametersToGrid(plotOptions, grid, false);
  ASSERT_EQ(grid->entries.size(), 12u);
  for (const auto& entry : grid->entries) EXPECT_FALSE(entry.enabled) << entry.name;
  grid->finishedAddingProperties();
  EXPECT_FALSE(grid->treeGridVirtualIsEditable(1, 1));
}

}  // namespace
}  // namespace ox3::test
