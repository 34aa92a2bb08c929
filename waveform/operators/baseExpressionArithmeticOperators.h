#ifndef OX_WAVEFORM_OPERATORS_BASEEXPRESSIONARITHMETICOPERATORS_H
#define OX_WAVEFORM_OPERATORS_BASEEXPRESSIONARITHMETICOPERATORS_H

#include <cmath>

#include "base/parsers/oxComplex.h"
#include "waveform/operators/baseExpressionOperatorElements.h"
#include "waveform/operators/oxBasicOperators.h"

// The element operations of the calculator's "+", "-", "*", "/", the powers
// ("^", "**", "power", "pow"), the signed power "pwr" and the two-operand
// "sign", one functor per operator, for numbers, vectors and curves alike.
//
// op(a, b) takes a the left operand and b the right one, each a double,
// float, ox3::double_complex or ox3::float_complex; two real operands give a
// double, any complex operand an ox3::double_complex. Callers never pass an
// undefined (NaN) operand: they write NaN themselves. Infinities go through
// as IEEE arithmetic and the math library give them.
//
// Every functor except cOpsign carries the number slots of cOperandSlots for
// the whole-curve operations; applyWithNumber (baseExpressionOperatorElements.h)
// applies them. An operator whose operands may not be swapped has a twin,
// suffix Comm, with Twin(a, b) = Op(b, a) under every rule and threshold.
namespace baseExpressionOperator {

// A divisor whose magnitude is at most this gives +infinity (both parts for a
// complex result), whatever the dividend and its sign.
inline constexpr double divisorThreshold = 1e-100;

struct cOpPlus : cSlottedOperator<cOpPlus> {
  using cSlottedOperator::cSlottedOperator;
  template <class A, class B>
  static auto apply(const A& a, const B& b) {
    return compute(element::widen(a), element::widen(b));
  }
  static double compute(double a, double b) { return a + b; }
  static ox3::double_complex compute(double a, const ox3::double_complex& b) { return {a + b.re, b.im}; }
  static ox3::double_complex compute(const ox3::double_complex& a, double b) { return {a.re + b, a.im}; }
  static ox3::double_complex compute(const ox3::double_complex& a, const ox3::double_complex& b) {
    return {a.re + b.re, a.im + b.im};
  }
};

struct cOpMinus : cSlottedOperator<cOpMinus> {
  using cSlottedOperator::cSlottedOperator;
  template <class A, class B>
  static auto apply(const A& a, const B& b) {
    return compute(element::widen(a), element::widen(b));
  }
  static double compute(double a, double b) { return a - b; }
  static ox3::double_complex compute(double a, const ox3::double_complex& b) { return {a - b.re, -b.im}; }
  static ox3::double_complex compute(const ox3::double_complex& a, double b) { return {a.re - b, a.im}; }
  static ox3::double_complex compute(const ox3::double_complex& a, const ox3::double_complex& b) {
    return {a.re - b.re, a.im - b.im};
  }
};

// b - a.
using cOpMinusComm = cSwappedOperands<cOpMinus>;

// A real operand met by a complex one scales both parts.
struct cOpMult : cSlottedOperator<cOpMult> {
  using cSlottedOperator::cSlottedOperator;
  template <class A, class B>
  static auto apply(const A& a, const B& b) {
    return compute(element::widen(a), element::widen(b));
  }
  static double compute(double a, double b) { return a * b; }
  static ox3::double_complex compute(double a, const ox3::double_complex& b) { return {a * b.re, a * b.im}; }
  static ox3::double_complex compute(const ox3::double_complex& a, double b) { return {a.re * b, a.im * b}; }
  static ox3::double_complex compute(const ox3::double_complex& a, const ox3::double_complex& b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
  }
};

// The squared magnitude of a complex divisor and the products with it are
// formed in long double, so that operands beyond 1e154 keep their quotient.
struct cOpDiv : cSlottedOperator<cOpDiv> {
  using cSlottedOperator::cSlottedOperator;
  template <class A, class B>
  static auto apply(const A& a, const B& b) {
    return compute(element::widen(a), element::widen(b));
  }
  static double compute(double a, double b) { return std::fabs(b) <= divisorThreshold ? element::infinity : a / b; }
  static ox3::double_complex compute(const ox3::double_complex& a, double b) {
    if (std::fabs(b) <= divisorThreshold) return element::complexInfinity;
    const double t = 1.0 / b;
    return {a.re * t, a.im * t};
  }
  static ox3::double_complex compute(double a, const ox3::double_complex& b) {
    const long double re = b.re, im = b.im;
    const long double n = re * re + im * im;
    if (std::sqrt(n) <= divisorThreshold) return element::complexInfinity;
    const long double t = a / n;
    return {static_cast<double>(re * t), static_cast<double>(-im * t)};
  }
  static ox3::double_complex compute(const ox3::double_complex& a, const ox3::double_complex& b) {
    const long double ar = a.re, ai = a.im, br = b.re, bi = b.im;
    const long double n = br * br + bi * bi;
    if (std::sqrt(n) <= divisorThreshold) return element::complexInfinity;
    const long double t = 1.0L / n;
    return {static_cast<double>((ar * br + ai * bi) * t), static_cast<double>((ai * br - ar * bi) * t)};
  }
};

// b / a: the threshold applies to a.
using cOpDivComm = cSwappedOperands<cOpDiv>;

// Two real operands: pow, real (NaN for a negative base and a non-integer
// exponent); two single-precision operands: powf, widened. Any complex
// operand: the principal complex power.
struct cOppow : cSlottedOperator<cOppow> {
  using cSlottedOperator::cSlottedOperator;
  template <class A, class B>
  static auto apply(const A& a, const B& b) {
    if constexpr (std::is_same_v<A, float> && std::is_same_v<B, float>) {
      return static_cast<double>(::powf(a, b));
    } else if constexpr (element::isComplex<A> || element::isComplex<B>) {
      ox3::double_complex z = element::toComplex(a);
      oxBasicOperators::pow(z, element::toComplex(b));
      return z;
    } else {
      return std::pow(element::widen(a), element::widen(b));
    }
  }
};

// b ^ a.
using cOppowComm = cSwappedOperands<cOppow>;

// The signed power, odd in a: -(|a|^b) for a < 0, else |a|^b (also for -0),
// in double precision. Any complex operand: the complex power, as cOppow.
struct cOppwr : cSlottedOperator<cOppwr> {
  using cSlottedOperator::cSlottedOperator;
  template <class A, class B>
  static auto apply(const A& a, const B& b) {
    if constexpr (element::isComplex<A> || element::isComplex<B>) {
      return cOppow::apply(element::toComplex(a), element::toComplex(b));
    } else {
      const double x = element::widen(a), y = element::widen(b);
      const double magnitude = std::pow(std::fabs(x), y);
      return x < 0 ? -magnitude : magnitude;
    }
  }
};

// pwr(b, a): the sign rule looks at b.
using cOppwrComm = cSwappedOperands<cOppwr>;

// "sign" on numbers and vectors, without number slots. Two operands: |a|
// with the sign of b (b = -0 counts as positive). One operand, in place:
// -1 below 0, else +1 (also for 0 and -0). Any complex operand gives
// (+infinity, +infinity); the calculator refuses complex operands of "sign"
// before it gets here, the whole-curve forms do not.
struct cOpsign {
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return apply(a, b);
  }
  template <class A, class B>
  static auto apply(const A& a, const B& b) {
    if constexpr (element::isComplex<A> || element::isComplex<B>) {
      return element::complexInfinity;
    } else {
      const double magnitude = std::fabs(element::widen(a));
      return element::widen(b) < 0 ? -magnitude : magnitude;
    }
  }
  void operator()(double& x) const { x = x < 0 ? -1.0 : 1.0; }
  void operator()(ox3::double_complex& z) const { z = element::complexInfinity; }
};

// "sign" with two operands on curves: the rule of cOpsign, with slots.
using cOpsignTwoArguments = cSlottedOperator<cOpsign>;

// sign(b, a): |b| with the sign of a.
using cOpsignTwoArgumentsComm = cSwappedOperands<cOpsign>;

}  // namespace baseExpressionOperator

#endif  // OX_WAVEFORM_OPERATORS_BASEEXPRESSIONARITHMETICOPERATORS_H
