#ifndef OX_VIEWER_CONFIGURATION_WXWAVEFFTCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXWAVEFFTCONFIGURATION_H

#include <string>

#include "waveform/spectral/cFFTAnalysisOptions.h"

namespace ox3 {
class cDataBaseSerializer;
class cOxLogger;
}  // namespace ox3
class wxTreeGridProperties;

namespace waveFFTConfiguration {

// There are no FFT measurements; the type keeps the measurement interface
// alike for every analysis.
enum measure_fft_type : unsigned { fft_nb_of_measured_values = 0 };

}  // namespace waveFFTConfiguration

// The viewer's settings of one spectral analysis: the FFT's, and in a
// second instance the convolution's. Both are members of the
// post-processing record and saved with it.
class wxWaveFFTConfiguration : public ox3::cFFTAnalysisOptions {
 public:
  // The analysed curve is shown with the result.
  bool showOriginalCurve = true;
  // Stored and restored; nothing reads it.
  bool extraDisplayFlag = false;
  // Take the sampling frequency from the data and the interval from the
  // cursors. Set by the command options; apart from the option vectors,
  // whose flags 4 and 5 mean other things, and not stored.
  bool flagExtractFrequencyFromData = false;
  bool flagExtractIntervalFromCursors = false;

  wxWaveFFTConfiguration();

  void setDefaults();
  // Interval start and end 0.0, the restriction off.
  void resetRestrictToInterval();

  // An odd number of time samples grows by one; an oversampling factor not
  // above 0 becomes 1. False, the report and one warning when anything was
  // corrected; the report is untouched otherwise.
  bool verifyFFTPlotParameters(std::string& report, ox3::cOxLogger& logger);
  // A sampling frequency not above 0 becomes 1 MHz; NaN passes.
  bool verifyConvolutionPlotParameters(std::string& report, ox3::cOxLogger& logger);

  // --- measurements: none ---
  static unsigned getNbMeasuredFFTValues() { return waveFFTConfiguration::fft_nb_of_measured_values; }
  bool getMeasuredFFTValuesEnabled(unsigned) const { return false; }
  void enableMeasuredFFTValues(unsigned, bool) {}
  bool getLocalFFTValuesMeasured() const { return false; }
  static std::string getMeasuredFFTValuesAsString(unsigned) { return std::string(); }
  static std::string getMeasuredFFTValuesAsShortString(unsigned) { return std::string(); }

  // --- property-grid rows, bound to options that must outlive the grid ---
  // 8 rows, 11 with the interval.
  static void appendFFTComputationParametersToGrid(ox3::cFFTAnalysisOptions& options, bool editable,
                                                   bool withInterval, wxTreeGridProperties* grid);
  // The "FFT" group on this record, with the interval rows for a plot.
  void appendFFTConfigToGrid(bool forPlot, wxTreeGridProperties* grid);
  // The "Convolution" group on this record; the flag has no effect.
  void appendConvolutionConfigToGrid(bool, wxTreeGridProperties* grid);

  // The two display flags, then the five option vectors; reading completes
  // short vectors with defaults.
  void serializedeserialize(ox3::cDataBaseSerializer& s);
};

#endif  // OX_VIEWER_CONFIGURATION_WXWAVEFFTCONFIGURATION_H
