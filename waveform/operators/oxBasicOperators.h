#ifndef OX_WAVEFORM_OPERATORS_OXBASICOPERATORS_H
#define OX_WAVEFORM_OPERATORS_OXBASICOPERATORS_H

#include <cmath>
#include <limits>
#include <type_traits>

#include "base/parsers/oxComplex.h"

// Element rules shared by the curve numerics and the calculator.
namespace oxBasicOperators {

namespace detail {

template <class Y>
constexpr bool isComplex = std::is_same_v<Y, ox3::double_complex> || std::is_same_v<Y, ox3::float_complex>;

}  // namespace detail

// The slope at (x0, y0) of the parabola through it and two neighbours;
// +infinity when a neighbour shares x0, the first difference when x0 does
// not lie between the neighbours.
template <class X, class Y>
void difference_quotient_order_2(Y& result, const X& x0, const X& x1, const X& x2, const Y& y0, const Y& y1,
                                 const Y& y2) {
  const double d1 = double(x1) - double(x0), d2 = double(x2) - double(x0);
  auto rule = [&](double a0, double a1, double a2) {
    if (d1 == 0.0 || d2 == 0.0) return std::numeric_limits<double>::infinity();
    const double s1 = (a1 - a0) / d1, s2 = (a2 - a0) / d2;
    const double lo = std::min<double>(x1, x2), hi = std::max<double>(x1, x2);
    if (!(double(x0) >= lo && double(x0) <= hi)) return s1;
    if (x1 < x2) return s1 + (double(x0) - double(x1)) * (s2 - s1) / (double(x2) - double(x1));
    return s2 + (double(x0) - double(x2)) * (s1 - s2) / (double(x1) - double(x2));
  };
  if constexpr (detail::isComplex<Y>) {
    using part = decltype(result.re);
    result.re = static_cast<part>(rule(y0.re, y1.re, y2.re));
    result.im = static_cast<part>(rule(y0.im, y1.im, y2.im));
  } else {
    result = static_cast<Y>(rule(y0, y1, y2));
  }
}

// log10 with a floor at 1e-100 (log -100), in the precision of T.
template <class T>
double saveLog10(T v) {
  if (!(v >= T(1e-100))) return -100.0;
  return static_cast<double>(std::log10(v));
}

// Linear interpolation in log10(x); the mean when the ends coincide in log
// (equal x, or both below 1e-100).
template <class T, class T0, class T1>
double interpolate_save_log(const T& x, const T0& x0, const T0& x1, const T1& y0, const T1& y1) {
  if (x1 == x0) return (double(y0) + double(y1)) / 2.0;
  const double l0 = saveLog10(x0), l1 = saveLog10(x1);
  if (l1 == l0) return (double(y0) + double(y1)) / 2.0;
  return double(y0) + (double(y1) - double(y0)) * (saveLog10(x) - l0) / (l1 - l0);
}

}  // namespace oxBasicOperators

#endif  // OX_WAVEFORM_OPERATORS_OXBASICOPERATORS_H
