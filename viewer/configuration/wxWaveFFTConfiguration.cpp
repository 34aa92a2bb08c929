/*
 * Holds the defaults, checks, grid rows and storage shared by the FFT and convolution settings.
 * One set of analysis options serves both, so a sampling frequency edited in either group applies
 * to the other. The verify functions correct bad values in place, then report and return false,
 * which means a second call on the same record succeeds. Two display switches are kept beside the
 * options and stored ahead of them.
 */
#include "viewer/configuration/wxWaveFFTConfiguration.h"

#include <limits>
#include <vector>

#include "base/cOxLogger.h"
#include "gui/treegrid/wxTreeGridProperties.h"
#include "viewer/configuration/configurationFields.h"

wxWaveFFTConfiguration::wxWaveFFTConfiguration() { setDefaults(); }

void wxWaveFFTConfiguration::setDefaults() {
  showOriginalCurve = true;
  extraDisplayFlag = false;
  cFFTAnalysisOptions::setDefaults();
  // The options keep the window and resampling types; the configuration's
  // defaults reset them too.
  unsignedOptions.clear();
  completeWithDefaults();
}

// Clears the bounds as well as the switch, so turning the restriction on later does not bring back
// an old interval.
void wxWaveFFTConfiguration::resetRestrictToInterval() {
  setIntervalStart(0.0);
  setIntervalEnd(0.0);
  setFlagRestrictToInterval(false);
}

bool wxWaveFFTConfiguration::verifyFFTPlotParameters(std::string& report, ox3::cOxLogger& logger) {
  std::string lines;
  bool ok = true;
  // The largest value is odd too: it cannot grow, so it shrinks.
  if (getDimension() % 2 != 0) {
    setDimension(getDimension() == std::numeric_limits<long long>::max() ? getDimension() - 1 : getDimension() + 1);
    configurationFields::reportLine(lines, "fft configuration : nb of time samples must be multiple of 2 ");
    ok = false;
  }
  // Zero and negative factors both become 1; this check runs even if the dimension was already
  // corrected, so one call can report both.
  if (getOverSamplingFactor() <= 0) {
    setOverSamplingFactor(1);
    configurationFields::reportLine(lines, "fft configuration : oversampling factor <= 0 ");
    ok = false;
  }
  if (ok) return true;
  // The caller's report is overwritten only here, so it keeps its text when all values pass.
  report = lines;
  logger.warnMsg("One or several parameters for FFT computations was changed due to a configuration error.");
  return false;
}

bool wxWaveFFTConfiguration::verifyConvolutionPlotParameters(std::string& report, ox3::cOxLogger& logger) {
  // The negated test lets NaN through as valid, since NaN <= 0.0 is false; a plain > 0.0 would
  // reject it. Zero and negative frequencies go on to be replaced by 1000000.
  if (!(getSamplingFrequency() <= 0.0)) return true;
  setSamplingFrequency(1000000.0);
  // Drops the caller's earlier text, so after a correction the report holds this one line.
  report.clear();
  configurationFields::reportLine(report, "convolution configuration : sampling frequency <= 0.0 ");
  logger.warnMsg("One or several parameters for Convolution computations was changed due to a configuration error.");
  return false;
}

void wxWaveFFTConfiguration::appendFFTComputationParametersToGrid(ox3::cFFTAnalysisOptions& options, bool editable,
                                                                  bool withInterval, wxTreeGridProperties* grid) {
  using options_t = ox3::cFFTAnalysisOptions;
  grid->addBoolVectorProperty("Inverse FFT", options.flagOptions, options_t::getFlagFreqToTimeIndex(), editable);
  grid->addRefProperty("Number of Time Samples", options.dimension(), editable);
  // Without the interval rows the options keep whatever interval they hold; it just cannot be
  // edited here.
  if (withInterval) {
    grid->addBoolVectorProperty("Restict to Interval", options.flagOptions,
                                options_t::getFlagRestrictToIntervalIndex(), editable);
    grid->addRefProperty("Interval Start", options.intervalStart(), editable)->precision = 20;
    grid->addRefProperty("Interval End", options.intervalEnd(), editable)->precision = 20;
  }
  // The names come from the analysis options, so the choices offered follow that list and not a
  // copy kept here.
  std::vector<std::string> windows;
  ox3::FFTAnalysisOptions::get_fft_window_function_types_as_string(windows);
  grid->addEnumProperty("Window Function", options.windowFunctionType(), windows, editable);
  grid->addRefProperty("Fundamental Frequency", options.fundamentalFrequency(), editable)->precision = 20;
  grid->addRefProperty("Sampling Frequency", options.samplingFrequency(), editable)->precision = 20;
  grid->addBoolVectorProperty("Normalize", options.flagOptions, options_t::getFlagNormalizeIndex(), editable);
  grid->addBoolVectorProperty("Normalize Inverse", options.flagOptions, options_t::getFlagNormalizeInverseIndex(),
                              editable);
  grid->addBoolVectorProperty("Generate Resampled Curves", options.flagOptions,
                              options_t::getFlagGenerateResampledCurvesIndex(), editable);
}

// forPlot only decides whether the interval rows appear; all rows are editable either way.
void wxWaveFFTConfiguration::appendFFTConfigToGrid(bool forPlot, wxTreeGridProperties* grid) {
  grid->addPropertyWithExpander("FFT", "");
  grid->addPropertyWithExpander("Computation Parameters", "");
  appendFFTComputationParametersToGrid(*this, true, forPlot, grid);
  grid->finishedExpander();
  grid->addPropertyWithExpander("Display Parameters", "");
  grid->addRefProperty("Show Original Curve", showOriginalCurve, true);
  grid->finishedExpander();
  grid->finishedExpander();
}

// The unnamed flag has no effect: plots and general settings get the same rows. "Show Original
// Curve" edits the same member as the row in the FFT group.
void wxWaveFFTConfiguration::appendConvolutionConfigToGrid(bool, wxTreeGridProperties* grid) {
  grid->addPropertyWithExpander("Convolution", "");
  grid->addPropertyWithExpander("Convolution Computation Parameters", "");
  grid->addRefProperty("Sampling Frequency", samplingFrequency(), true);
  grid->addBoolVectorProperty("Compute Periodic Convolution", flagOptions, getFlagPeriodicConvolutionIndex(), true);
  grid->finishedExpander();
  grid->addPropertyWithExpander("Default Convolution Display Parameters", "");
  grid->addRefProperty("Show Original Curve", showOriginalCurve, true);
  grid->finishedExpander();
  grid->finishedExpander();
}

// Both directions run through the same calls, so the order cannot differ between saving and
// loading. Moving a line changes the stored form.
void wxWaveFFTConfiguration::serializedeserialize(ox3::cDataBaseSerializer& s) {
  configurationFields::field(s, showOriginalCurve);
  configurationFields::field(s, extraDisplayFlag);
  configurationFields::optionVectors(s, *this);
  // Fills in options that a shorter stored record lacks; when writing, the options are left as
  // they are.
  if (!s.serializing) completeWithDefaults();
}
