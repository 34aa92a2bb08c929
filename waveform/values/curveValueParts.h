#ifndef OX_WAVEFORM_VALUES_CURVEVALUEPARTS_H
#define OX_WAVEFORM_VALUES_CURVEVALUEPARTS_H

#include <cmath>
#include <type_traits>

#include "waveform/values/cDerivedCurveFunction.h"

// Small element-type helpers shared by the query templates of the value
// buffer: a y element is a real of either precision or a complex pair.
namespace ox3::curveValueParts {

template <class Y>
constexpr bool isComplex = std::is_same_v<Y, double_complex> || std::is_same_v<Y, float_complex>;

// A gap: NaN, or a complex value with a NaN part.
template <class Y>
bool missing(const Y& y) {
  if constexpr (isComplex<Y>) {
    return std::isnan(y.re) || std::isnan(y.im);
  } else {
    return std::isnan(y);
  }
}

// A normal number or zero, part by part for complex values.
template <class Y>
bool usable(const Y& y) {
  auto real = [](double v) {
    const int kind = std::fpclassify(v);
    return kind == FP_NORMAL || kind == FP_ZERO;
  };
  if constexpr (isComplex<Y>) {
    return real(y.re) && real(y.im);
  } else {
    return real(y);
  }
}

template <class Y>
Y converted(derivedCurveFunction::complex_data_conversion_type conversion, const Y& y) {
  Y out{};
  cDerivedCurveFunction::computeValue(conversion, &out, &y);
  return out;
}

// The shown real of a stored y.
template <class Y>
double shown(derivedCurveFunction::complex_data_conversion_type conversion, const Y& y) {
  double out = 0;
  cDerivedCurveFunction::computeValue(conversion, &out, &y);
  return out;
}

// x in the closed interval of a and b, either order; false with NaN.
template <class X>
bool between(X x, X a, X b) {
  return a <= b ? (x >= a && x <= b) : (x >= b && x <= a);
}

// Complex values lie between two others part by part.
template <class Y>
bool valueBetween(const Y& y, const Y& a, const Y& b) {
  if constexpr (isComplex<Y>) {
    return between(double(y.re), double(a.re), double(b.re)) && between(double(y.im), double(a.im), double(b.im));
  } else {
    return between(double(y), double(a), double(b));
  }
}

// The distance of a search that found no point: above any real distance.
constexpr double kNoDistance = 1e300;

}  // namespace ox3::curveValueParts

#endif  // OX_WAVEFORM_VALUES_CURVEVALUEPARTS_H
