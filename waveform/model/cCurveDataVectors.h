#ifndef OX_WAVEFORM_MODEL_CCURVEDATAVECTORS_H
#define OX_WAVEFORM_MODEL_CCURVEDATAVECTORS_H

#include <type_traits>

#include "base/parsers/oxComplex.h"
#include "waveform/values/derivedCurveFunction.h"

namespace ox3 {

// Where the x and y values of a curve lie, as cCurvePlotVariable's
// computeDataVectors and computeDataVectorsParameterized hand them out: at
// most one x array (double or float) and one y array (double, float, double
// complex or float complex) set, the others null; `count` values, y values
// `step` apart. The arrays belong to the curve and stay valid while its
// values do; `writable` gives them without const.
template <bool writable>
struct cCurveDataVectorsOf {
  template <class T>
  using array = std::conditional_t<writable, T*, const T*>;

  array<double> xd = nullptr;
  array<float> xf = nullptr;
  array<double> yd = nullptr;
  array<float> yf = nullptr;
  array<double_complex> ydc = nullptr;
  array<float_complex> yfc = nullptr;
  unsigned step = 1;
  unsigned count = 0;
  derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;

  bool complex() const { return ydc != nullptr || yfc != nullptr; }
  // Both an x and a y array.
  bool complete() const { return (xd != nullptr || xf != nullptr) && (yd != nullptr || yf != nullptr || complex()); }
};

using cCurveDataVectors = cCurveDataVectorsOf<false>;
using cWritableCurveDataVectors = cCurveDataVectorsOf<true>;

}  // namespace ox3

#endif  // OX_WAVEFORM_MODEL_CCURVEDATAVECTORS_H
