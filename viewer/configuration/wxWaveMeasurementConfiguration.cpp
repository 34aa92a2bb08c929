/*
 * Decides which measurements, comparison values and statistics curves are shown. Three flag
 * vectors and three name tables are read with the same indices, those of the header's
 * enumerations. The defaults fill the vectors anew, the enable operations then change single
 * flags, and the whole record is written or read field by field. Enabling and naming go through
 * shared helpers that check the bounds, so an index that is too large is ignored or answered with
 * an empty string. Generated curves differ from the other two groups: switching one can switch two
 * more with it.
 */
#include "viewer/configuration/wxWaveMeasurementConfiguration.h"

#include "viewer/configuration/configurationFields.h"

namespace {

struct measurementConfigurationName {
  const char* full;
  const char* brief;
};

// Positions follow measure_type, so a row cannot move without its enumerator. The table stops at
// 10 rows while the flags number 11: index 10, measure_unused, can be set as a flag but has no
// name.
const measurementConfigurationName measurementConfigurationMeasured[] = {
    {"Reference Cursor Value", "Ref Cursor"},
    {"Cursor Value", "Cursor"},
    {"Absolute Difference", "Abs Diff"},
    {"Relative Difference", "Rel Diff"},
    {"Global Minimum", "Global Min"},
    {"Global Maximum", "Global Max"},
    {"Global Peak to Peak", "Global PP"},
    {"Local Minimum (between cursors)", "Local Min"},
    {"Local Maximum (between cursors)", "Local Max"},
    {"Local Peak to Peak (between cursors)", "Local PP"},
};

const measurementConfigurationName measurementConfigurationCompared[] = {
    {"Cursor Value", "Cursor"},
    {"Absolute Difference", "Abs Diff"},
    {"Relative Difference", "Rel Diff"},
    {"Average Value", "Average"},
    {"Standard Deviation", "Std Dev"},
    {"3 * Standard Deviation", "3 * Std Dev"},
    {"Minimum Cursor Value", "Min"},
    {"Maximum Cursor Value", "Max"},
    {"Absolute Maximum Difference", "Abs Max Diff"},
    {"Relative Maximum Difference", "Rel Max Diff"},
    {"Absolute Integral Difference", "Abs Int Diff"},
    {"Relative Integral Difference", "Rel Int Diff"},
};

// The empty row at 6 belongs to generated_unused and keeps the companions at 7 to 12. Without it,
// index 7 would yield the text that now belongs to 8, the one with 3 * Standard Deviation.
const measurementConfigurationName measurementConfigurationGenerated[] = {
    {"Average", "Average"},
    {"Average +- Standard Deviation", "Std Dev"},
    {"Average +- 3 * Standard Deviation", "3 * Std Dev"},
    {"Envelope", "Envelope"},
    {"Absolute Difference", "Abs Diff"},
    {"Relative Difference", "Rel Diff"},
    {"", ""},
    {"Average + Standard Deviation", "+ Std Dev"},
    {"Average + 3 * Standard Deviation", "+ 3 * Std Dev"},
    {"+ Envelope", "+ Envelope"},
    {"Average - Standard Deviation", "- Std Dev"},
    {"Average - 3 * Standard Deviation", "- 3 * Std Dev"},
    {"- Envelope", "- Envelope"},
};

// N is deduced from the array, so the bound follows the table when rows are added or removed and
// no separate count has to be kept.
template <size_t N>
std::string measurementConfigurationText(const measurementConfigurationName (&table)[N], unsigned index, bool full) {
  if (index >= N) return std::string();
  return full ? table[index].full : table[index].brief;
}

// Sizes the flags to count (cutting a longer vector), then sets one.
void measurementConfigurationSet(std::vector<bool>& flags, unsigned count, unsigned index, bool on) {
  // Runs even when index turns out to be too large: a restored vector of 3 flags still grows to
  // count, with the new flags false and the old ones kept.
  flags.resize(count, false);
  if (index < flags.size()) flags[index] = on;
}

}  // namespace

wxWaveMeasurementConfiguration::wxWaveMeasurementConfiguration() { setDefaults(); }

void wxWaveMeasurementConfiguration::setDefaults() {
  using namespace waveMeasurementConfiguration;
  // Full size first, because the loop below writes by index without a bounds check.
  measuredValuesEnabled.assign(getNbMeasuredValues(), false);
  for (unsigned i : {measure_ref_cursor, measure_cursor, measure_abs_diff, measure_global_min, measure_global_max})
    measuredValuesEnabled[i] = true;
  generatedCurvesEnabled.assign(getNbGeneratedCurves(), false);
  // Goes through the method rather than the vector so that the companions are set too: afterwards
  // the flags 0, 1, 3, 7, 9, 10 and 12 are on.
  for (unsigned i : {generated_average, generated_std_dev, generated_envelope}) enableGeneratedCurve(i, true);
  comparedValuesEnabled.assign(getNbComparedValues(), false);
  for (unsigned i : {compare_cursor, compare_average, compare_abs_max_diff, compare_abs_int_diff})
    comparedValuesEnabled[i] = true;
  measurementsRowHeaderWidth = 70;
  comparisonsRowHeaderWidth = 70;
}

void wxWaveMeasurementConfiguration::enableMeasuredValues(unsigned index, bool on) {
  measurementConfigurationSet(measuredValuesEnabled, getNbMeasuredValues(), index, on);
}

void wxWaveMeasurementConfiguration::enableComparedValues(unsigned index, bool on) {
  measurementConfigurationSet(comparedValuesEnabled, getNbComparedValues(), index, on);
}

void wxWaveMeasurementConfiguration::enableGeneratedCurve(unsigned index, bool on) {
  using namespace waveMeasurementConfiguration;
  measurementConfigurationSet(generatedCurvesEnabled, getNbGeneratedCurves(), index, on);
  // The companion calls go one level deep and stop, since 7 to 12 reach the default case.
  // Switching on 2 also sets 8 and 11. The link runs one way: switching off 8 alone leaves 2 and
  // 11 as they are.
  switch (index) {
    case generated_std_dev:
      enableGeneratedCurve(generated_plus_std_dev, on);
      enableGeneratedCurve(generated_minus_std_dev, on);
      break;
    case generated_3_std_dev:
      enableGeneratedCurve(generated_plus_3_std_dev, on);
      enableGeneratedCurve(generated_minus_3_std_dev, on);
      break;
    case generated_envelope:
      enableGeneratedCurve(generated_plus_envelope, on);
      enableGeneratedCurve(generated_minus_envelope, on);
      break;
    default:
      break;
  }
}

std::string wxWaveMeasurementConfiguration::getMeasuredValuesAsString(unsigned index) {
  return measurementConfigurationText(measurementConfigurationMeasured, index, true);
}

std::string wxWaveMeasurementConfiguration::getMeasuredValuesAsShortString(unsigned index) {
  return measurementConfigurationText(measurementConfigurationMeasured, index, false);
}

std::string wxWaveMeasurementConfiguration::getComparedValuesAsString(unsigned index) {
  return measurementConfigurationText(measurementConfigurationCompared, index, true);
}

std::string wxWaveMeasurementConfiguration::getComparedValuesAsShortString(unsigned index) {
  return measurementConfigurationText(measurementConfigurationCompared, index, false);
}

std::string wxWaveMeasurementConfiguration::getGeneratedCurveAsString(unsigned index) {
  return measurementConfigurationText(measurementConfigurationGenerated, index, true);
}

std::string wxWaveMeasurementConfiguration::getGeneratedCurveAsShortString(unsigned index) {
  return measurementConfigurationText(measurementConfigurationGenerated, index, false);
}

void wxWaveMeasurementConfiguration::serializedeserialize(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  // One sequence serves both directions, so its order is the layout of the stored record; moving a
  // field would load existing records into the wrong members.
  field(s, measuredValuesEnabled);
  field(s, comparedValuesEnabled);
  field(s, generatedCurvesEnabled);
  field(s, measurementsRowHeaderWidth);
  field(s, comparisonsRowHeaderWidth);
  field(s, reservedList);
}
