#ifndef OX_WAVEFORM_OPERATORS_OXBASICOPERATORS_H
#define OX_WAVEFORM_OPERATORS_OXBASICOPERATORS_H

#include <cmath>
#include <limits>
#include <type_traits>

#include "base/parsers/oxComplex.h"

// The calculator's numeric functions that the system math library does not
// offer in the form the operators need, and the element rules shared by the
// curve numerics. Free functions without state; the in-place ones overwrite
// their argument. Nothing here reports or throws: out-of-domain arguments,
// poles and overflows give NaN or an infinity, and NaN gives NaN.
namespace oxBasicOperators {

namespace detail {

template <class Y>
constexpr bool isComplex = std::is_same_v<Y, ox3::double_complex> || std::is_same_v<Y, ox3::float_complex>;
template <class Y>
constexpr bool isSingle = std::is_same_v<Y, float> || std::is_same_v<Y, ox3::float_complex>;

}  // namespace detail

// ---- error function and normal draws

// erf(x) by the three-term formula 7.1.25 of Abramowitz and Stegun (error
// below 2.5e-5), odd in x.
double error_function(double x);
// The closed-form approximation with a = 0.147: 0 at 0, +-infinity at +-1,
// NaN for |x| > 1; exactly odd in x.
double inverse_error_function(double x);
// mean + deviation * sqrt(2) * inverse_error_function(2u - 1) with u from the
// process-wide rand(); the two extreme draws of rand() give +-infinity.
double rand_gauss_distrib(double mean, double deviation);

// ---- complex elementary functions (libm, principal branch), in place
void sin(ox3::double_complex& z);
void cos(ox3::double_complex& z);
void tan(ox3::double_complex& z);
void sinh(ox3::double_complex& z);
void cosh(ox3::double_complex& z);
void tanh(ox3::double_complex& z);
void exp(ox3::double_complex& z);
void log(ox3::double_complex& z);
// clog(z) with both parts divided by ln 10.
void log10(ox3::double_complex& z);
void sqrt(ox3::double_complex& z);
// z to the power w (cpow, principal value).
void pow(ox3::double_complex& z, const ox3::double_complex& w);

// ---- real inverse hyperbolic functions, in extended precision, in place
// asinh: every x; acosh: NaN below 1; atanh: NaN beyond +-1, +-infinity at
// +-1.
void asinh(double& x);
void acosh(double& x);
void atanh(double& x);

// ---- complex inverse functions, in place; any failure inside gives NaN in
// both parts. acosh has a real part >= 0.
void asin(ox3::double_complex& z);
void acos(ox3::double_complex& z);
void atan(ox3::double_complex& z);
void asinh(ox3::double_complex& z);
void acosh(ox3::double_complex& z);
void atanh(ox3::double_complex& z);

// The slope at (x0, y0) of the parabola through it and two neighbours;
// +infinity when a neighbour shares x0, the first difference when x0 does
// not lie between the neighbours. x differences are taken in the precision
// of X, and in single precision for single-precision values.
template <class X, class Y>
void difference_quotient_order_2(Y& result, const X& x0, const X& x1, const X& x2, const Y& y0, const Y& y1,
                                 const Y& y2) {
  auto difference = [](const X& to, const X& from) {
    const X d = static_cast<X>(to - from);
    if constexpr (detail::isSingle<Y>) {
      return double(static_cast<float>(d));
    } else {
      return double(d);
    }
  };
  const double d1 = difference(x1, x0), d2 = difference(x2, x0);
  auto rule = [&](double a0, double a1, double a2) {
    if (d1 == 0.0 || d2 == 0.0) return std::numeric_limits<double>::infinity();
    const double s1 = (a1 - a0) / d1, s2 = (a2 - a0) / d2;
    const double lo = std::min<double>(x1, x2), hi = std::max<double>(x1, x2);
    if (!(double(x0) >= lo && double(x0) <= hi)) return s1;
    if (x1 < x2) return s1 + difference(x0, x1) * (s2 - s1) / difference(x2, x1);
    if (x1 > x2) return s2 + difference(x0, x2) * (s1 - s2) / difference(x1, x2);
    return (s1 + s2) / 2.0;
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
