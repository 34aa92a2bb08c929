#ifndef OX_WAVEFORM_GRIDEXPORT_EXPORTGRIDHANDLE_H
#define OX_WAVEFORM_GRIDEXPORT_EXPORTGRIDHANDLE_H

#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/model/cPostProcessCurveDescription.h"

// The export grid stores curve handles of a type D of its user's choice
// and reads them only through the post-processing handle they embed (and
// D's own getName). A type derived from that handle needs nothing more; any
// other type gives these two overloads in its own namespace.
namespace ox3::exportGridHandle {

inline const cPostProcessCurveDescription& handleOf(const cPostProcessCurveDescription& curve) { return curve; }
inline cPostProcessCurveDescription& handleOf(cPostProcessCurveDescription& curve) { return curve; }

// A curve of a complex type whose derivation takes one real of its source
// (a magnitude, a phase) holds reals: one column, never a pair.
inline bool holdsComplexValues(const cPostProcessCurveDescription& curve) {
  const cCurvePlotVariable* c = curve.getCurvePtr();
  return c != nullptr && c->flagComplex() &&
         !derivedCurveFunction::check_conversion_yields_double(c->derivationConversion);
}

}  // namespace ox3::exportGridHandle

#endif  // OX_WAVEFORM_GRIDEXPORT_EXPORTGRIDHANDLE_H
