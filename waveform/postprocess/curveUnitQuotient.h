#ifndef OX_WAVEFORM_POSTPROCESS_CURVEUNITQUOTIENT_H
#define OX_WAVEFORM_POSTPROCESS_CURVEUNITQUOTIENT_H

#include <string>

#include "waveform/model/curvePlotDataType.h"

// The unit of a curve's slope, dy/dx, from the units of its y and x
// values, so that a derivative gets an axis of its own.
namespace ox3::curveUnitQuotient {

struct cQuotient {
  curvePlotDataType::dataUnit unit;
  // The type name shown on the axis: the quotient's symbol ("V/s"), or
  // the y type's name where x is a plain count and the unit stays y's.
  std::string name;
};

// A quotient the unit list holds has that unit (V over s is V/s, C over s
// is A); over an x without a physical unit (numbers, indices) the y unit
// stays; any other quotient has no unit of the list and shows its symbols
// ("V/Hz", "1/V") as the type's name.
cQuotient quotient(curvePlotDataType::dataUnit y, const std::string& yName, curvePlotDataType::dataUnit x);

}  // namespace ox3::curveUnitQuotient

#endif  // OX_WAVEFORM_POSTPROCESS_CURVEUNITQUOTIENT_H
