// The element-type pairs in which curve values are converted, instantiated
// once so that every pair is compiled and available to the library.

#include "waveform/values/cDerivedCurveFunction.h"

namespace ox3 {

#define OX_CONVERSION_PAIR(Y, X)                                                                              \
  template void cDerivedCurveFunction::computeValue<Y, X>(complex_data_conversion_type, Y*, const X*);       \
  template void cDerivedCurveFunction::computeVector<Y, X>(complex_data_conversion_type, unsigned int, Y*, \
                                                           const X*) const;

OX_CONVERSION_PAIR(double, double)
OX_CONVERSION_PAIR(float, float)
OX_CONVERSION_PAIR(double, float)
OX_CONVERSION_PAIR(double, double_complex)
OX_CONVERSION_PAIR(double, float_complex)
OX_CONVERSION_PAIR(float, float_complex)
OX_CONVERSION_PAIR(double_complex, double)
OX_CONVERSION_PAIR(double_complex, float)
OX_CONVERSION_PAIR(float_complex, float)
OX_CONVERSION_PAIR(double_complex, double_complex)
OX_CONVERSION_PAIR(double_complex, float_complex)
OX_CONVERSION_PAIR(float_complex, float_complex)

#undef OX_CONVERSION_PAIR

}  // namespace ox3
