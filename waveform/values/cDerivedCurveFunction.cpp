/*
 * Turns a complex value into one real number by forwarding to detail::single, and names the
 * conversions for labels. The evalFunction overloads differ in how they receive the two parts and
 * in the template flag, which sets the precision of the arc tangent.
 */
#include "waveform/values/cDerivedCurveFunction.h"

namespace ox3 {

using namespace derivedCurveFunction;

double cDerivedCurveFunction::evalFunction(complex_data_conversion_type conversion, const double* pair) const {
  return detail::single<false>(conversion, pair[0], pair[1]);
}

// The floats are widened to double; the true flag affects just the angle conversion.
double cDerivedCurveFunction::evalFunction(complex_data_conversion_type conversion, const float* pair) const {
  return detail::single<true>(conversion, pair[0], pair[1]);
}

double cDerivedCurveFunction::evalFunction(complex_data_conversion_type conversion, const double& re,
                                           const double& im) const {
  return detail::single<false>(conversion, re, im);
}

std::string cDerivedCurveFunction::getFunctionAsString(complex_data_conversion_type conversion) const {
  switch (conversion) {
    case conversion_real:
      return "Re";
    case conversion_imaginary:
      return "Im";
    case conversion_magnitude:
      return "Mag";
    case conversion_magnitude_db:
      return "DB";
    case conversion_angle:
      return "Angle";
    case conversion_magnitude_and_angle:
      return "Mag_Angle";
    case conversion_magnitude_db_and_angle:
      return "DB_Angle";
    // Conversions without a label, such as conversion_unchanged, end here.
    default:
      return std::string();
  }
}

}  // namespace ox3
