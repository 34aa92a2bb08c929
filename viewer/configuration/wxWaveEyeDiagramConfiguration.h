#ifndef OX_VIEWER_CONFIGURATION_WXWAVEEYEDIAGRAMCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXWAVEEYEDIAGRAMCONFIGURATION_H

#include <string>
#include <vector>

#include "waveform/spectral/cEyeDiagramAnalysisOptions.h"

namespace ox3 {
class cDataBaseSerializer;
class cOxLogger;
}  // namespace ox3
class wxTreeGridProperties;

namespace waveEyeDiagramConfiguration {

// The eye-diagram measurements the measurement panel can show; 3 to 8 are
// the local values. The full name of each equals its short name.
enum measure_eye_type : unsigned {
  eye_ref_cursor = 0,
  eye_cursor,
  eye_abs_diff,
  eye_local_horiz_mean,
  eye_local_horiz_std_dev,
  eye_local_horiz_3_std_dev,
  eye_local_vert_mean,
  eye_local_vert_std_dev,
  eye_local_vert_3_std_dev,
  eye_crossing_interval,
  eye_crossing_amplitude,
  eye_average_high_level,
  eye_average_low_level,
  eye_width,
  eye_height,
  eye_amplitude,
  eye_snr,
  eye_average_rise_time,
  eye_average_fall_time,
  eye_min_rise_time,
  eye_min_fall_time,
  eye_max_rise_time,
  eye_max_fall_time,
  eye_rms_jitter,
  eye_peak_to_peak_jitter,
  eye_nb_of_measured_values
};

}  // namespace waveEyeDiagramConfiguration

// The viewer's eye-diagram settings: the analysis options and which of the
// 25 eye measurements the measurement panel shows. A member of the
// post-processing record and saved with it; the row width is not saved.
//
// measuredEyeValuesEnabled is never grown by the setters: a stored record
// with fewer flags answers false for the missing ones.
class wxWaveEyeDiagramConfiguration : public ox3::cEyeDiagramAnalysisOptions {
 public:
  std::vector<bool> measuredEyeValuesEnabled;
  // Pixels of the row-header column of the eye measurement grid.
  unsigned eyeRowHeaderWidth = 70;

  wxWaveEyeDiagramConfiguration();

  // Every option to its default (trigger mode 0 included), all 25
  // measurements on, row width 70.
  void setDefaults();

  // --- measurements ---
  static unsigned getNbMeasuredEyeDiagramValues() { return waveEyeDiagramConfiguration::eye_nb_of_measured_values; }
  // "" past the table.
  static std::string getMeasuredEyeDiagramValuesAsString(unsigned index);
  static std::string getMeasuredEyeDiagramValuesAsString(waveEyeDiagramConfiguration::measure_eye_type index) {
    return getMeasuredEyeDiagramValuesAsString(unsigned(index));
  }
  static std::string getMeasuredEyeDiagramValuesAsShortString(unsigned index);
  static std::string getMeasuredEyeDiagramValuesAsShortString(waveEyeDiagramConfiguration::measure_eye_type index) {
    return getMeasuredEyeDiagramValuesAsShortString(unsigned(index));
  }
  // False past the stored flags.
  bool getMeasuredEyeDiagramValuesEnabled(unsigned index) const;
  bool getMeasuredEyeDiagramValuesEnabled(waveEyeDiagramConfiguration::measure_eye_type index) const {
    return getMeasuredEyeDiagramValuesEnabled(unsigned(index));
  }
  // Changes nothing past the stored flags.
  void enableMeasuredEyeDiagramValues(unsigned index, bool on);
  void enableMeasuredEyeDiagramValues(waveEyeDiagramConfiguration::measure_eye_type index, bool on) {
    enableMeasuredEyeDiagramValues(unsigned(index), on);
  }
  // Any of the local values (3 to 8) that the flags hold is on.
  bool getLocalEyeDiagramValuesMeasured() const;

  // Corrects out-of-range options in a fixed order, one report line per
  // correction. When anything was corrected: report gets the lines, the
  // logger one warning, the answer is false; otherwise report is untouched.
  // A value that is not a number passes unchanged.
  bool verifyEyePlotParameters(std::string& report, ox3::cOxLogger& logger);

  // --- property-grid rows, bound to options that must outlive the grid ---
  // Trigger mode and period, edge levels, the interval (withInterval),
  // rise/fall thresholds.
  static void appendEyeComputationParametersToGrid(ox3::cEyeDiagramAnalysisOptions& options,
                                                   wxTreeGridProperties* grid, bool editable, bool withInterval);
  // Density, shown intervals, unfolded curve and cuts, auto zoom.
  static void appendEyeDisplayParametersToGrid(ox3::cEyeDiagramAnalysisOptions& options,
                                               wxTreeGridProperties* grid, bool editable);
  // The "Eye Diagram" group on this record; for a plot with the interval
  // rows and without the measurement flags.
  void appendEyeConfigToGrid(bool forPlot, wxTreeGridProperties* grid);

  // The five option vectors, then the measurement flags. Reading completes
  // short vectors with defaults and drops any restriction to an interval.
  void serializedeserialize(ox3::cDataBaseSerializer& s);
};

#endif  // OX_VIEWER_CONFIGURATION_WXWAVEEYEDIAGRAMCONFIGURATION_H
