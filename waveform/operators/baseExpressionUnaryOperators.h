#ifndef OX_WAVEFORM_OPERATORS_BASEEXPRESSIONUNARYOPERATORS_H
#define OX_WAVEFORM_OPERATORS_BASEEXPRESSIONUNARYOPERATORS_H

#include <cmath>
#include <type_traits>

#include "base/parsers/oxComplex.h"
#include "waveform/operators/baseExpressionOperatorElements.h"
#include "waveform/operators/oxBasicOperators.h"

// The element rules of the calculator's one-operand functions and of the
// prefix "!" and "-", for numbers, vectors and curves alike. Each functor
// holds no data and applies its rule in place: op(x) on a double, op(z) on
// an ox3::double_complex. Callers never pass NaN (for a complex value, NaN
// in either part). A real operand gives a real result and a complex one a
// complex result: out of their real domain the functions give NaN, and the
// functions with a real meaning (abs, real, imag, phase, db) give (value, 0)
// for a complex operand.
namespace baseExpressionOperator {

// The double nearest pi/180 and 180/pi.
inline constexpr double degreeToRadian = 0.017453292519943295;
inline constexpr double radianToDegree = 57.29577951308232;

struct cOpsin {
  void operator()(double& x) const { x = std::sin(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::sin(z); }
};

struct cOpcos {
  void operator()(double& x) const { x = std::cos(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::cos(z); }
};

struct cOptan {
  void operator()(double& x) const { x = std::tan(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::tan(z); }
};

struct cOpsinh {
  void operator()(double& x) const { x = std::sinh(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::sinh(z); }
};

struct cOpcosh {
  void operator()(double& x) const { x = std::cosh(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::cosh(z); }
};

struct cOptanh {
  void operator()(double& x) const { x = std::tanh(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::tanh(z); }
};

// NaN for |x| > 1.
struct cOpasin {
  void operator()(double& x) const { x = std::asin(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::asin(z); }
};

// NaN for |x| > 1.
struct cOpacos {
  void operator()(double& x) const { x = std::acos(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::acos(z); }
};

struct cOpatan {
  void operator()(double& x) const { x = std::atan(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::atan(z); }
};

struct cOpasinh {
  void operator()(double& x) const { oxBasicOperators::asinh(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::asinh(z); }
};

// NaN below 1.
struct cOpacosh {
  void operator()(double& x) const { oxBasicOperators::acosh(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::acosh(z); }
};

// NaN for |x| > 1, -infinity at -1, +infinity at 1.
struct cOpatanh {
  void operator()(double& x) const { oxBasicOperators::atanh(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::atanh(z); }
};

struct cOpexp {
  void operator()(double& x) const { x = std::exp(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::exp(z); }
};

// Natural logarithm: -infinity at 0, NaN below.
struct cOplognat {
  void operator()(double& x) const { x = std::log(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::log(z); }
};

// -infinity at 0, NaN below.
struct cOplog10 {
  void operator()(double& x) const { x = std::log10(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::log10(z); }
};

// NaN below 0.
struct cOpsqrt {
  void operator()(double& x) const { x = std::sqrt(x); }
  void operator()(ox3::double_complex& z) const { oxBasicOperators::sqrt(z); }
};

// The complex magnitude is formed in long double, so that parts beyond
// 1e154 keep it.
struct cOpabs {
  void operator()(double& x) const { x = std::fabs(x); }
  void operator()(ox3::double_complex& z) const { z = {magnitude(z), 0.0}; }
  static double magnitude(const ox3::double_complex& z) {
    const long double re = z.re, im = z.im;
    return static_cast<double>(std::sqrt(re * re + im * im));
  }
};

struct cOpreal {
  void operator()(double&) const {}
  void operator()(ox3::double_complex& z) const { z.im = 0.0; }
};

struct cOpimag {
  void operator()(double& x) const { x = 0.0; }
  void operator()(ox3::double_complex& z) const { z = {z.im, 0.0}; }
};

struct cOpconj {
  void operator()(double&) const {}
  void operator()(ox3::double_complex& z) const { z.im = -z.im; }
};

// The angle of z in (-pi, pi], built from the arc tangent of im / re by
// quadrant; 0 for every real operand, negative ones included. Zeros of
// either sign count as 0, so (-1, -0) gives pi.
struct cOpphase {
  void operator()(double& x) const { x = 0.0; }
  void operator()(ox3::double_complex& z) const { z = {angle(z.re, z.im), 0.0}; }
  static double angle(double re, double im) {
    constexpr double pi = 3.141592653589793, halfPi = 1.5707963267948966;
    if (re > 0) return std::atan(im / re);
    if (re < 0) return im >= 0 ? std::atan(im / re) + pi : std::atan(im / re) - pi;
    if (im > 0) return halfPi;
    if (im < 0) return -halfPi;
    return 0.0;
  }
};

// 20 log10 of the magnitude; -300 below a magnitude of 1e-300.
struct cOpdb {
  void operator()(double& x) const {
    const double m = std::fabs(x);
    x = m < 1e-300 ? -300.0 : 20.0 * std::log10(m);
  }
  void operator()(ox3::double_complex& z) const {
    const long double re = z.re, im = z.im;
    const long double m = std::sqrt(re * re + im * im);
    z = {m < 1e-300L ? -300.0 : static_cast<double>(20.0L * std::log10(m)), 0.0};
  }
};

struct cOpfloor {
  void operator()(double& x) const { x = std::floor(x); }
  void operator()(ox3::double_complex& z) const { z = {std::floor(z.re), std::floor(z.im)}; }
};

struct cOpceil {
  void operator()(double& x) const { x = std::ceil(x); }
  void operator()(ox3::double_complex& z) const { z = {std::ceil(z.re), std::ceil(z.im)}; }
};

// Halves away from zero; x + 0.5 is formed in long double so that
// 0.49999999999999994 rounds to 0.
struct cOpround {
  void operator()(double& x) const { x = rounded(x); }
  void operator()(ox3::double_complex& z) const { z = {rounded(z.re), rounded(z.im)}; }
  static double rounded(double x) {
    const long double v = x;
    return static_cast<double>(x >= 0 ? std::floor(v + 0.5L) : std::ceil(v - 0.5L));
  }
};

// Toward zero, over the whole double range.
struct cOptrunc {
  void operator()(double& x) const { x = std::trunc(x); }
  void operator()(ox3::double_complex& z) const { z = {std::trunc(z.re), std::trunc(z.im)}; }
};

// -1, 0 or +1; (+infinity, +infinity) for a complex operand, which only the
// whole-curve forms pass.
struct cOpsgn {
  void operator()(double& x) const { x = x < 0 ? -1.0 : x > 0 ? 1.0 : 0.0; }
  void operator()(ox3::double_complex& z) const { z = element::complexInfinity; }
};

// +infinity for an infinite or subnormal operand (either part), which is
// neither true nor false; else the truth of being zero.
struct cOpnot {
  void operator()(double& x) const { x = !element::isOrdinary(x) ? element::infinity : x == 0 ? 1.0 : 0.0; }
  void operator()(ox3::double_complex& z) const {
    if (!element::isOrdinary(z)) {
      z = element::complexInfinity;
    } else {
      z = {element::isNonZero(z) ? 0.0 : 1.0, 0.0};
    }
  }
};

// Both parts change sign, zeros included.
struct cOpneg {
  void operator()(double& x) const { x = -x; }
  void operator()(ox3::double_complex& z) const { z = {-z.re, -z.im}; }
};

// F with its argument in degrees: the argument (both parts) is multiplied by
// degreeToRadian and rounded to double before F.
template <class F>
struct cOpToPhase {
  void operator()(double& x) const {
    x *= degreeToRadian;
    F()(x);
  }
  void operator()(ox3::double_complex& z) const {
    z.re *= degreeToRadian;
    z.im *= degreeToRadian;
    F()(z);
  }
};

// F with its result in degrees: both parts of the result times
// radianToDegree.
template <class F>
struct cOpToDegree {
  void operator()(double& x) const {
    F()(x);
    x *= radianToDegree;
  }
  void operator()(ox3::double_complex& z) const {
    F()(z);
    z.re *= radianToDegree;
    z.im *= radianToDegree;
  }
};

// The functions whose value of any complex operand is real: a curve of
// their values is a real curve, which tables and exports write as one real
// column, not as a pair whose imaginary parts are all 0.
template <class Op>
inline constexpr bool yieldsRealOfComplex =
    std::is_same_v<Op, cOpabs> || std::is_same_v<Op, cOpreal> || std::is_same_v<Op, cOpimag> ||
    std::is_same_v<Op, cOpphase> || std::is_same_v<Op, cOpToDegree<cOpphase>> || std::is_same_v<Op, cOpdb>;

}  // namespace baseExpressionOperator

#endif  // OX_WAVEFORM_OPERATORS_BASEEXPRESSIONUNARYOPERATORS_H
