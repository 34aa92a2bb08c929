#ifndef OX_WAVEFORM_GRIDEXPORT_CSWEEPVALUE_H
#define OX_WAVEFORM_GRIDEXPORT_CSWEEPVALUE_H

#include <cstdint>
#include <string>

#include "waveform/model/curvePlotDataType.h"
#include "waveform/values/cDerivedCurveFunction.h"

namespace ox3::exportGridSectionData {

// One value of one sweep column of the export grid, with what it takes to
// write it as text (unit, kind, complex conversion, date format), the
// monotony of the column merged over every section, and the divisor and
// count that turn a row number into a value index of a sweep matrix. A
// small value type, copied freely; the grid chooses the kind, unit and
// conversions, the sections only fill the values.
class cSweepValue : public cDerivedCurveFunction {
 public:
  using dataUnit = curvePlotDataType::dataUnit;
  using value_monotony_type = derivedCurveFunction::value_monotony_type;

  // Kinds of value.
  enum : int { kind_none = 0, kind_integer = 1, kind_real = 2, kind_time_stamp = 3, kind_complex = 4, kind_text = 5 };

  int unit = curvePlotDataType::no_unit;
  int kind = kind_none;
  double realValue = 0;  // also the time stamp in seconds and the real part
  double imagValue = 0;
  std::string textValue;
  uint64_t integerValue = 0;
  complex_data_conversion_type complexConversion = derivedCurveFunction::conversion_real_and_imaginary;
  double_data_conversion_type timeConversion = derivedCurveFunction::date_month_day_year;
  // The grid's time-stamp format; timeConversion is it or its time-only form.
  double_data_conversion_type sweepTimeConversion = derivedCurveFunction::date_month_day_year;
  bool flagDateRequired = true;
  // Sweep matrix: row r shows value (r / moduloDivisor) mod moduloCount.
  uint32_t moduloDivisor = 1;
  uint32_t moduloCount = 0;
  value_monotony_type monotony = derivedCurveFunction::monotony_unknown;

  // Every field back to its start value but sweepTimeConversion.
  void clear();
  void resetMonotony() { monotony = derivedCurveFunction::monotony_unknown; }
  value_monotony_type mergeMonotony(value_monotony_type other);
  // A decreasing column: the grid compares its values the other way round.
  bool checkInverseComparison() const {
    return monotony == derivedCurveFunction::monotony_decreasing ||
           monotony == derivedCurveFunction::monotony_strictly_decreasing;
  }
  // Time stamps (kind 3) whose range and the current time share one date
  // are written without the date; every other kind keeps it.
  void checkIfDateIsRequired(double minimum, double maximum, bool useLocalTime, int timeOffset);
  // The value as text: integers in decimal, reals with the precision (or,
  // when exact, the more digits they need to read back exactly; "-" for
  // NaN), time stamps in timeConversion, complex values in
  // complexConversion, texts as they are; kind 0 the empty text.
  std::string getValueAsString(unsigned precision, bool scientific, bool useLocalTime, int timeOffset,
                               bool exact = false) const;
};

}  // namespace ox3::exportGridSectionData

#endif  // OX_WAVEFORM_GRIDEXPORT_CSWEEPVALUE_H
