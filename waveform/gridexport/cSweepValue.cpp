/*
 * Holds one sweep value and turns it into text according to its kind. The date check picks the
 * time format that the text conversion later reads, so for time stamps it has to run first, and
 * again after a clear.
 */
#include "waveform/gridexport/cSweepValue.h"

#include <cmath>

#include "base/dateAndTime.h"
#include "waveform/gridexport/gridNumberText.h"

namespace ox3::exportGridSectionData {

void cSweepValue::clear() {
  // The grid's own time format survives, but the working one falls back to the default until the
  // next date check.
  unit = curvePlotDataType::no_unit;
  kind = kind_none;
  realValue = 0;
  imagValue = 0;
  textValue.clear();
  integerValue = 0;
  complexConversion = derivedCurveFunction::conversion_real_and_imaginary;
  timeConversion = derivedCurveFunction::date_month_day_year;
  flagDateRequired = true;
  moduloDivisor = 1;
  moduloCount = 0;
  monotony = derivedCurveFunction::monotony_unknown;
}

cSweepValue::value_monotony_type cSweepValue::mergeMonotony(value_monotony_type other) {
  // The result is stored, so successive sections accumulate until a reset or clear.
  monotony = derivedCurveFunction::merge_monotony(monotony, other);
  return monotony;
}

void cSweepValue::checkIfDateIsRequired(double minimum, double maximum, bool useLocalTime, int timeOffset) {
  // Set first, so other kinds undo a date dropped by an earlier call.
  flagDateRequired = true;
  timeConversion = sweepTimeConversion;
  if (kind == kind_time_stamp) {
    // Milliseconds become seconds, the unit of the range: 1500 gives 1.5.
    const double now = static_cast<double>(get_time_stamp_ms_precision()) * 0.001;
    flagDateRequired = cDerivedCurveFunction::checkIfDateIsRequired(sweepTimeConversion, minimum, now, maximum,
                                                                    useLocalTime, timeOffset);
  }
  if (!flagDateRequired) timeConversion = convertTimeConversionToTimeOnly(sweepTimeConversion);
}

std::string cSweepValue::getValueAsString(unsigned precision, bool scientific, bool useLocalTime, int timeOffset,
                                          bool exact) const {
  switch (kind) {
    case kind_integer:
      return std::to_string(integerValue);
    case kind_real:
      if (std::isnan(realValue)) return "-";
      // With precision 3 and not scientific, 0.1234 gives "0.123", or "0.1234" when exact.
      return exact ? gridNumberText::exactRealText(realValue, precision, scientific)
                   : gridNumberText::realText(realValue, precision, scientific);
    case kind_time_stamp:
      if (std::isnan(realValue)) return "-";
      // The caller's scientific and exact flags have no effect here.
      return convertValueToString<double>(timeConversion, realValue, precision, false, useLocalTime, timeOffset);
    case kind_complex:
      return convertValueToString(complexConversion, double_complex{realValue, imagValue}, precision, scientific);
    case kind_text:
      return textValue;
    default:
      return std::string();
  }
}

}  // namespace ox3::exportGridSectionData
