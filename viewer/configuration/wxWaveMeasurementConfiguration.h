#ifndef OX_VIEWER_CONFIGURATION_WXWAVEMEASUREMENTCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXWAVEMEASUREMENTCONFIGURATION_H

#include <string>
#include <vector>

namespace ox3 {
class cDataBaseSerializer;
}  // namespace ox3

namespace waveMeasurementConfiguration {

// Cursor measurements; the first 10 are offered.
enum measure_type : unsigned {
  measure_ref_cursor = 0,
  measure_cursor,
  measure_abs_diff,
  measure_rel_diff,
  measure_global_min,
  measure_global_max,
  measure_global_peak_to_peak,
  measure_local_min,
  measure_local_max,
  measure_local_peak_to_peak,
  measure_unused,
  measure_nb_of_values
};

// Values of the comparison table; the first 12 are offered.
enum compare_type : unsigned {
  compare_cursor = 0,
  compare_abs_diff,
  compare_rel_diff,
  compare_average,
  compare_std_dev,
  compare_3_std_dev,
  compare_min,
  compare_max,
  compare_abs_max_diff,
  compare_rel_max_diff,
  compare_abs_int_diff,
  compare_rel_int_diff,
  compare_unused,
  compare_nb_of_values
};

// Generated statistics curves; the first 6 are offered, 7 to 12 are the
// upper and lower companions of 1, 2 and 3 and follow them.
enum generated_curve_type : unsigned {
  generated_average = 0,
  generated_std_dev,
  generated_3_std_dev,
  generated_envelope,
  generated_abs_diff,
  generated_rel_diff,
  generated_unused,
  generated_plus_std_dev,
  generated_plus_3_std_dev,
  generated_plus_envelope,
  generated_minus_std_dev,
  generated_minus_3_std_dev,
  generated_minus_envelope,
  generated_nb_of_curves
};

}  // namespace waveMeasurementConfiguration

// Which cursor measurements, comparison values and statistics curves the
// measurement panel shows. Saved inside the main configuration record.
//
// A stored record may hold shorter flag vectors: queries answer false past
// them, and the enable operations first size them to the full count.
class wxWaveMeasurementConfiguration {
 public:
  // Set by "activate_measurements"; neither saved nor reset by the defaults.
  bool measurementsActive = false;
  std::vector<bool> measuredValuesEnabled;
  std::vector<bool> comparedValuesEnabled;
  std::vector<bool> generatedCurvesEnabled;
  // Pixels of the row-header columns of the measurement and comparison
  // grids.
  unsigned measurementsRowHeaderWidth = 70;
  unsigned comparisonsRowHeaderWidth = 70;
  // Saved and restored; nothing reads it.
  std::vector<int> reservedList;

  wxWaveMeasurementConfiguration();

  void setDefaults();

  // --- flags ---
  void enableMeasuredValues(unsigned index, bool on);
  void enableComparedValues(unsigned index, bool on);
  // 1, 2 and 3 pass the value on to their upper and lower companions.
  void enableGeneratedCurve(unsigned index, bool on);
  bool getMeasuredValuesEnabled(unsigned index) const { return flag(measuredValuesEnabled, index); }
  bool getComparedValuesEnabled(unsigned index) const { return flag(comparedValuesEnabled, index); }
  bool getGeneratedCurveEnabled(unsigned index) const { return flag(generatedCurvesEnabled, index); }

  // --- names: "" past the tables ---
  static std::string getMeasuredValuesAsString(unsigned index);
  static std::string getMeasuredValuesAsShortString(unsigned index);
  static std::string getComparedValuesAsString(unsigned index);
  static std::string getComparedValuesAsShortString(unsigned index);
  static std::string getGeneratedCurveAsString(unsigned index);
  static std::string getGeneratedCurveAsShortString(unsigned index);

  // --- counts ---
  static unsigned getNbMeasuredValues() { return waveMeasurementConfiguration::measure_nb_of_values; }
  static unsigned getNbComparedValues() { return waveMeasurementConfiguration::compare_nb_of_values; }
  static unsigned getNbGeneratedCurves() { return waveMeasurementConfiguration::generated_nb_of_curves; }
  static unsigned getNbMeasuredValuesInMenu() { return 10; }
  static unsigned getNbComparedValuesInMenu() { return 12; }
  static unsigned getNbGeneratedCurvesInMenu() { return 6; }

  // The enumeration forms forward to the index forms.
  void enableMeasuredValues(waveMeasurementConfiguration::measure_type i, bool on) { enableMeasuredValues(unsigned(i), on); }
  void enableComparedValues(waveMeasurementConfiguration::compare_type i, bool on) { enableComparedValues(unsigned(i), on); }
  void enableGeneratedCurve(waveMeasurementConfiguration::generated_curve_type i, bool on) {
    enableGeneratedCurve(unsigned(i), on);
  }
  bool getMeasuredValuesEnabled(waveMeasurementConfiguration::measure_type i) const {
    return getMeasuredValuesEnabled(unsigned(i));
  }
  bool getComparedValuesEnabled(waveMeasurementConfiguration::compare_type i) const {
    return getComparedValuesEnabled(unsigned(i));
  }
  bool getGeneratedCurveEnabled(waveMeasurementConfiguration::generated_curve_type i) const {
    return getGeneratedCurveEnabled(unsigned(i));
  }
  static std::string getMeasuredValuesAsString(waveMeasurementConfiguration::measure_type i) {
    return getMeasuredValuesAsString(unsigned(i));
  }
  static std::string getMeasuredValuesAsShortString(waveMeasurementConfiguration::measure_type i) {
    return getMeasuredValuesAsShortString(unsigned(i));
  }
  static std::string getComparedValuesAsString(waveMeasurementConfiguration::compare_type i) {
    return getComparedValuesAsString(unsigned(i));
  }
  static std::string getComparedValuesAsShortString(waveMeasurementConfiguration::compare_type i) {
    return getComparedValuesAsShortString(unsigned(i));
  }
  static std::string getGeneratedCurveAsString(waveMeasurementConfiguration::generated_curve_type i) {
    return getGeneratedCurveAsString(unsigned(i));
  }
  static std::string getGeneratedCurveAsShortString(waveMeasurementConfiguration::generated_curve_type i) {
    return getGeneratedCurveAsShortString(unsigned(i));
  }

  // The three flag vectors, the two widths, the reserved list.
  void serializedeserialize(ox3::cDataBaseSerializer& s);

 private:
  static bool flag(const std::vector<bool>& flags, unsigned index) { return index < flags.size() && flags[index]; }
};

#endif  // OX_VIEWER_CONFIGURATION_WXWAVEMEASUREMENTCONFIGURATION_H
