/*
 * Checks the eye diagram options record, whose named getters read from plain vectors of doubles,
 * flags and unsigned numbers. The tests cover the default values, the completion of records stored
 * with fewer entries, the interval restriction, and the trigger mode with its names and the
 * predicates derived from it. Entries are found by position, so the order of the vectors matters
 * to stored records.
 */
#include "waveform/spectral/cEyeDiagramAnalysisOptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ox3;

TEST(cEyeDiagramAnalysisOptions, DefaultsAndCompletionOfShortRecords) {
  // The interval bounds default to NaN, which means no bound is set; they need std::isnan because
  // NaN compares unequal to itself.
  const cEyeDiagramAnalysisOptions fresh;
  EXPECT_EQ(fresh.kind, 5);
  ASSERT_EQ(fresh.doubleOptions.size(), 15u);
  EXPECT_EQ(fresh.flagOptions.size(), 6u);
  EXPECT_EQ(fresh.unsignedOptions.size(), 3u);
  EXPECT_TRUE(fresh.integerOptions.empty());
  EXPECT_EQ(fresh.getTimeInterval(), 2e-10);
  EXPECT_EQ(fresh.doubleOptions[1], 2.0);
  EXPECT_EQ(fresh.getNumberShownIntervals(), 2.0);
  EXPECT_EQ(fresh.getScaleX(), 1.0);
  EXPECT_EQ(fresh.getLevelComputationIntervalUpper(), 60.0);
  EXPECT_EQ(fresh.getRiseFallTimeComputationUpperThreshold(), 80.0);
  EXPECT_TRUE(std::isnan(fresh.getIntervalStart()));
  EXPECT_EQ(fresh.getFallingEdgeTriggerLevel(), 50.0);
  EXPECT_TRUE(fresh.getFlagShowUnfolded());
  EXPECT_FALSE(fresh.getFlagShowVertical());
  EXPECT_TRUE(fresh.getFlagAutoZoomUnfolded());
  EXPECT_FALSE(fresh.getFlagRestrictToInterval());
  EXPECT_EQ(cEyeDiagramAnalysisOptions::getFlagShowCurveDensityIndex(), 4u);

  // A record with 10 of 15 doubles, 2 of 3 unsigned numbers and no flags. Present entries are kept
  // and the rest take defaults: the tenth double, 10.0, is the lower threshold, while the upper
  // one after it becomes 80.
  cAnalysisOptions stored;
  stored.kind = 5;
  stored.doubleOptions = {1e-9, 7.0, 3.0, 0.5, 2.0, 0.25, 4.0, 30.0, 70.0, 10.0};
  stored.unsignedOptions = {100, 50};
  const cEyeDiagramAnalysisOptions completed(stored);
  EXPECT_EQ(completed.getTimeInterval(), 1e-9);
  EXPECT_EQ(completed.doubleOptions[1], 7.0);
  EXPECT_EQ(completed.getRiseFallTimeComputationLowerThreshold(), 10.0);
  EXPECT_EQ(completed.getRiseFallTimeComputationUpperThreshold(), 80.0);
  EXPECT_TRUE(std::isnan(completed.getIntervalEnd()));
  EXPECT_EQ(completed.getRisingEdgeTriggerLevel(), 50.0);
  EXPECT_EQ(completed.getNumberOfBinsY(), 50u);
  EXPECT_EQ(completed.getTriggerMode(), 0u);

  stored.kind = 1;  // an FFT record is not copied
  const cEyeDiagramAnalysisOptions other(stored);
  EXPECT_EQ(other.kind, 5);
  // The default shows that the stored 1e-9 was ignored: a record of another kind may give its
  // positions other meanings.
  EXPECT_EQ(other.getTimeInterval(), 2e-10);

  cEyeDiagramAnalysisOptions reset = completed;
  reset.setTriggerMode(7u);
  reset.setFlagShowVertical(true);
  // Times and flags go back to their defaults, but trigger mode 7 survives the call.
  reset.setDefaults();
  EXPECT_EQ(reset.getTriggerMode(), 7u);
  EXPECT_EQ(reset.getNumberOfBinsX(), 100u);
  EXPECT_FALSE(reset.getFlagShowVertical());
  EXPECT_EQ(reset.getTimeInterval(), 2e-10);
}

TEST(cEyeDiagramAnalysisOptions, IntervalsInAnyOrder) {
  cEyeDiagramAnalysisOptions options;
  // Equal bounds are accepted, and reversed ones are stored as given: after (6, 1) the end is 1.
  // Code that reads the interval has to order the bounds itself.
  options.restrictToInterval(5.0, 5.0);
  EXPECT_TRUE(options.getFlagRestrictToInterval());
  EXPECT_EQ(options.getIntervalStart(), 5.0);
  options.restrictToInterval(6.0, 1.0);
  EXPECT_EQ(options.getIntervalEnd(), 1.0);
  options.resetRestrictToInterval();
  EXPECT_FALSE(options.getFlagRestrictToInterval());
  EXPECT_TRUE(std::isnan(options.getIntervalStart()));
  EXPECT_TRUE(std::isnan(options.getIntervalEnd()));
}

TEST(cEyeDiagramAnalysisOptions, TriggerModesByNumberAndName) {
  std::vector<std::string> names;
  // The position in the list is the mode number, 0 to 13; a number past the end yields an empty
  // name.
  cEyeDiagramAnalysisOptions::getTriggerModesAsString(names);
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names[0], "Automatic trigger period");
  EXPECT_EQ(names[13], "Use both edges of first curve for synchronization");
  EXPECT_EQ(cEyeDiagramAnalysisOptions::getTriggerModeAsString(14), "");

  cEyeDiagramAnalysisOptions options;
  // Names match without regard to case, with underscores read as spaces, but otherwise in full.
  // The trailing space further down therefore fails, and the mode drops from 2 to 0 instead of
  // staying.
  options.setTriggerMode(std::string("use_both_edges_of_first_curve_for_synchronization"));
  EXPECT_EQ(options.getTriggerMode(), 13u);
  options.setTriggerMode(std::string("AUTO TRIGGER RISING EDGE"));
  EXPECT_EQ(options.getTriggerMode(), 2u);
  options.setTriggerMode(std::string("Auto_trigger_rising_edge"));
  EXPECT_EQ(options.getTriggerMode(), 2u);
  options.setTriggerMode(std::string("Auto trigger rising edge "));
  EXPECT_EQ(options.getTriggerMode(), 0u);
  options.setTriggerMode(std::string());
  EXPECT_EQ(options.getTriggerMode(), 0u);

  // Auto, rising, falling, external, synchronised, auto-correct per mode.
  const char* table[] = {"00000Y", "000000", "YY0000", "Y0Y000", "YYY000", "0Y0Y00", "00YY00", "0YYY00",
                         "YY00Y0", "Y0Y0Y0", "YYY0Y0", "0Y0YY0", "00YYY0", "0YYYY0", "000000"};
  // Mode 14 lies one past the last name and must answer no to every predicate. As a sample row,
  // mode 2 is YY0000: automatic and rising edge.
  for (unsigned mode = 0; mode <= 14; ++mode) {
    options.setTriggerMode(mode);
    const std::string expected = table[mode];
    // The characters must stay in the column order of the table, since the two strings are
    // compared as a whole.
    const std::string actual = {options.checkAutoTrigger() ? 'Y' : '0', options.checkRisingEdgeTrigger() ? 'Y' : '0',
                                options.checkFallingEdgeTrigger() ? 'Y' : '0',
                                options.checkExternalTrigger() ? 'Y' : '0', options.checkSynchronization() ? 'Y' : '0',
                                options.checkAutoCorrectInterval() ? 'Y' : '0'};
    EXPECT_EQ(actual, expected) << "mode " << mode;
  }
}

}  // namespace
