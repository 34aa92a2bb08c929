/*
 * Holds the defaults, checks, grid rows and storage of the eye-diagram settings. The analysis
 * options live in the base class, and the flags for the shown measurements are kept beside them in
 * a vector indexed by measure_eye_type. That vector can be shorter than the enum after reading, so
 * access goes through bounds checks until setDefaults or the settings grid brings it to full
 * length. The two static grid functions work on whatever options they are given, while
 * appendEyeConfigToGrid applies them to this record.
 */
#include "viewer/configuration/wxWaveEyeDiagramConfiguration.h"

#include <cmath>
#include <iterator>

#include "base/cOxLogger.h"
#include "gui/treegrid/wxTreeGridProperties.h"
#include "viewer/configuration/configurationFields.h"

namespace {

// Indexed by measure_eye_type, so the order must follow the enum: entry 13 is "Eye Width" because
// eye_width is 13.
const char* const eyeConfigurationMeasureNames[] = {
    "Ref Cursor",          "Cursor",              "Abs Diff",
    "Local Horiz. Mean",   "Local Horiz. Std Dev", "Local Horiz. 3 Std Dev",
    "Local Vert. Mean",    "Local Vert. Std Dev", "Local Vert. 3 Std Dev",
    "Crossing Interval",   "Crossing Amplitude",  "Average High Level",
    "Average Low Level",   "Eye Width",           "Eye Height",
    "Eye Amplitude",       "Eye SNR",             "Average Rise Time",
    "Average Fall Time",   "Min Rise Time",       "Min Fall Time",
    "Max Rise Time",       "Max fall Time",       "RMS Jitter",
    "Peak to Peak Jitter",
};
// Catches a missing or surplus name when the enum changes, but not two names in swapped order.
static_assert(std::size(eyeConfigurationMeasureNames) == waveEyeDiagramConfiguration::eye_nb_of_measured_values);

// Clamps value into [0, 100], one report line per side.
bool eyeConfigurationPercent(double& value, std::string& report, const std::string& what) {
  // The bounds themselves are accepted: 100.0 passes, while 120.0 becomes 100.0 and returns false.
  // NaN fails both comparisons and so returns true unchanged.
  if (value < 0.0) {
    value = 0.0;
    configurationFields::reportLine(report, "eye diagram configuration : " + what + " < 0.0");
    return false;
  }
  if (value > 100.0) {
    value = 100.0;
    configurationFields::reportLine(report, "eye diagram configuration : " + what + " > 100.0");
    return false;
  }
  return true;
}

}  // namespace

wxWaveEyeDiagramConfiguration::wxWaveEyeDiagramConfiguration() { setDefaults(); }

void wxWaveEyeDiagramConfiguration::setDefaults() {
  // The base defaults run first, then the unsigned options are emptied so that
  // completeWithDefaults has to fill them anew.
  cEyeDiagramAnalysisOptions::setDefaults();
  // The options keep bins and trigger mode; the configuration's defaults
  // reset them too.
  unsignedOptions.clear();
  completeWithDefaults();
  eyeRowHeaderWidth = 70;
  // assign replaces the whole vector, so a list shortened by an old record is back at full length
  // with every flag on.
  measuredEyeValuesEnabled.assign(getNbMeasuredEyeDiagramValues(), true);
}

std::string wxWaveEyeDiagramConfiguration::getMeasuredEyeDiagramValuesAsString(unsigned index) {
  return getMeasuredEyeDiagramValuesAsShortString(index);
}

std::string wxWaveEyeDiagramConfiguration::getMeasuredEyeDiagramValuesAsShortString(unsigned index) {
  return index < getNbMeasuredEyeDiagramValues() ? eyeConfigurationMeasureNames[index] : "";
}

bool wxWaveEyeDiagramConfiguration::getMeasuredEyeDiagramValuesEnabled(unsigned index) const {
  return index < measuredEyeValuesEnabled.size() && measuredEyeValuesEnabled[index];
}

// An index past the vector is ignored instead of growing it, so with 20 stored flags, enabling 22
// has no effect.
void wxWaveEyeDiagramConfiguration::enableMeasuredEyeDiagramValues(unsigned index, bool on) {
  if (index < measuredEyeValuesEnabled.size()) measuredEyeValuesEnabled[index] = on;
}

// Relies on the six local kinds standing next to each other in the enum; a kind inserted between
// them would be counted as local too.
bool wxWaveEyeDiagramConfiguration::getLocalEyeDiagramValuesMeasured() const {
  for (unsigned i = waveEyeDiagramConfiguration::eye_local_horiz_mean;
       i <= waveEyeDiagramConfiguration::eye_local_vert_3_std_dev; ++i)
    if (getMeasuredEyeDiagramValuesEnabled(i)) return true;
  return false;
}

bool wxWaveEyeDiagramConfiguration::verifyEyePlotParameters(std::string& report, ox3::cOxLogger& logger) {
  using configurationFields::reportLine;
  // Lines are collected here first so that the caller's report stays as it was when nothing needs
  // correcting.
  std::string lines;
  bool ok = true;
  // Zero is replaced as well as negative values.
  if (timeInterval() <= 0.0) {
    timeInterval() = 2e-10;
    reportLine(lines, "eye diagram configuration : time interval < 0");
    ok = false;
  }
  // Rounding down comes before the check so that a fraction below 1 is caught: 0.5 becomes 0 and
  // then 2. A value such as 3.7 becomes 3 without a report line and without changing the answer.
  numberShownIntervals() = std::floor(numberShownIntervals());
  if (numberShownIntervals() <= 0.0) {
    numberShownIntervals() = 2.0;
    reportLine(lines, "eye diagram configuration : nb of intervals < 0");
    ok = false;
  }
  // &= evaluates its right side even when ok is already false, so each value is clamped and
  // reported; a short-circuiting && would stop at the first failure.
  ok &= eyeConfigurationPercent(levelComputationIntervalLower(), lines, "lower level");
  ok &= eyeConfigurationPercent(levelComputationIntervalUpper(), lines, "upper level");
  // Compares the values after clamping, so the upper one can be raised without leaving the range.
  // Limits 120 and 50 give 100 and 50, then 100 and 100, with two report lines.
  if (levelComputationIntervalLower() > levelComputationIntervalUpper()) {
    levelComputationIntervalUpper() = levelComputationIntervalLower();
    reportLine(lines, "eye diagram configuration : upper level < lower level");
    ok = false;
  }
  // The thresholds follow the same pattern: clamp both, then lift the upper one to the lower. 90
  // and 10 end as 90 and 90.
  ok &= eyeConfigurationPercent(riseFallTimeComputationLowerThreshold(), lines, "rise-fall time lower level");
  ok &= eyeConfigurationPercent(riseFallTimeComputationUpperThreshold(), lines, "rise-fall time upper level");
  if (riseFallTimeComputationLowerThreshold() > riseFallTimeComputationUpperThreshold()) {
    riseFallTimeComputationUpperThreshold() = riseFallTimeComputationLowerThreshold();
    reportLine(lines, "eye diagram configuration : rise-fall time lower level < upper level");
    ok = false;
  }
  if (ok) return true;
  // Replaces the report's former text instead of adding to it.
  report = lines;
  logger.warnMsg("One or several parameters for eye diagram computations was changed due to a configuration error.");
  return false;
}

void wxWaveEyeDiagramConfiguration::appendEyeComputationParametersToGrid(ox3::cEyeDiagramAnalysisOptions& options,
                                                                         wxTreeGridProperties* grid, bool editable,
                                                                         bool withInterval) {
  std::vector<std::string> modes;
  ox3::cEyeDiagramAnalysisOptions::getTriggerModesAsString(modes);
  grid->addEnumProperty("Trigger Mode", options.triggerMode(), modes, editable);
  grid->addRefProperty("Trigger Period", options.timeInterval(), editable)->precision = 20;
  grid->addRefProperty("Rising Edge Trigger Level (in %)", options.risingEdgeTriggerLevel(), editable);
  grid->addRefProperty("Falling Edge Trigger Level (in %)", options.fallingEdgeTriggerLevel(), editable);
  if (withInterval) {
    // An element of a vector<bool> is not a bool that a reference can bind to, so flag rows take
    // the vector and an index, unlike the numeric rows.
    grid->addBoolVectorProperty("Restrict Input to Interval", options.flagOptions,
                                ox3::cEyeDiagramAnalysisOptions::getFlagRestrictToIntervalIndex(), editable);
    grid->addRefProperty("Interval Start", options.intervalStart(), editable);
    grid->addRefProperty("Interval End", options.intervalEnd(), editable);
  }
  grid->addRefProperty("Rise / Fall Time Low Level (in %)", options.riseFallTimeComputationLowerThreshold(), editable);
  grid->addRefProperty("Rise / Fall Time High Level (in %)", options.riseFallTimeComputationUpperThreshold(),
                       editable);
}

void wxWaveEyeDiagramConfiguration::appendEyeDisplayParametersToGrid(ox3::cEyeDiagramAnalysisOptions& options,
                                                                     wxTreeGridProperties* grid, bool editable) {
  using options_t = ox3::cEyeDiagramAnalysisOptions;
  grid->addBoolVectorProperty("Show Curve Density", options.flagOptions, options_t::getFlagShowCurveDensityIndex(),
                              editable);
  grid->addRefProperty("Number of Shown Intervals", options.numberShownIntervals(), editable);
  grid->addBoolVectorProperty("Show Unfolded Curve", options.flagOptions, options_t::getFlagShowUnfoldedIndex(),
                              editable);
  grid->addBoolVectorProperty("Show Vertical Cut", options.flagOptions, options_t::getFlagShowVerticalIndex(),
                              editable);
  grid->addBoolVectorProperty("Show Horizontal Cut", options.flagOptions, options_t::getFlagShowHorizontalIndex(),
                              editable);
  grid->addBoolVectorProperty("Auto Zoom Unfolded Curve", options.flagOptions,
                              options_t::getFlagAutoZoomUnfoldedIndex(), editable);
}

// Groups nest: each addPropertyWithExpander here is matched by one finishedExpander, and the last
// call closes the outer "Eye Diagram" group. A missing one would put the following rows a level
// too deep.
void wxWaveEyeDiagramConfiguration::appendEyeConfigToGrid(bool forPlot, wxTreeGridProperties* grid) {
  grid->addPropertyWithExpander("Eye Diagram", "");
  grid->addPropertyWithExpander("Computation Parameters", "");
  appendEyeComputationParametersToGrid(*this, grid, true, forPlot);
  grid->finishedExpander();
  grid->addPropertyWithExpander("Display Parameters", "");
  appendEyeDisplayParametersToGrid(*this, grid, true);
  grid->finishedExpander();
  if (!forPlot) {
    // The flags are bound by index: they must all exist.
    measuredEyeValuesEnabled.resize(getNbMeasuredEyeDiagramValues(), false);
    grid->addPropertyWithExpander("Eye Diagram Measured Values", "");
    for (unsigned i = 0; i < getNbMeasuredEyeDiagramValues(); ++i)
      grid->addBoolVectorProperty(getMeasuredEyeDiagramValuesAsShortString(i), measuredEyeValuesEnabled, i, true);
    grid->finishedExpander();
  }
  grid->finishedExpander();
}

// The options come before the measurement flags in both directions, so this order is part of the
// stored form.
void wxWaveEyeDiagramConfiguration::serializedeserialize(ox3::cDataBaseSerializer& s) {
  configurationFields::optionVectors(s, *this);
  configurationFields::field(s, measuredEyeValuesEnabled);
  // Only reading repairs the options; writing leaves the record unchanged. The measurement flags
  // are not filled up here and keep their stored length.
  if (!s.serializing) {
    completeWithDefaults();
    resetRestrictToInterval();
  }
}
