#ifndef OX_WAVEFORM_OPERATORS_BASEEXPRESSIONOPERATORELEMENTS_H
#define OX_WAVEFORM_OPERATORS_BASEEXPRESSIONOPERATORELEMENTS_H

#include <cmath>
#include <limits>
#include <type_traits>

#include "base/parsers/oxComplex.h"

// The element types the operator functors of the calculator take: double
// and float (numbers, real curve values) and ox3::double_complex and
// ox3::float_complex (complex values, real part first). Arithmetic widens
// single precision to double; a value's class (normal, subnormal, ...) is
// judged in the precision it is held in.
namespace baseExpressionOperator::element {

template <class T>
inline constexpr bool isComplex = std::is_same_v<T, ox3::double_complex> || std::is_same_v<T, ox3::float_complex>;
template <class T>
inline constexpr bool isSingle = std::is_same_v<T, float> || std::is_same_v<T, ox3::float_complex>;

inline constexpr double infinity = std::numeric_limits<double>::infinity();
inline constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
inline constexpr ox3::double_complex complexInfinity{infinity, infinity};

inline double widen(double v) { return v; }
inline double widen(float v) { return v; }
inline ox3::double_complex widen(const ox3::double_complex& v) { return v; }
inline ox3::double_complex widen(const ox3::float_complex& v) { return {v.re, v.im}; }

// A real value x takes part in complex arithmetic as (x, 0).
inline ox3::double_complex toComplex(double v) { return {v, 0.0}; }
inline ox3::double_complex toComplex(float v) { return {v, 0.0}; }
inline ox3::double_complex toComplex(const ox3::double_complex& v) { return v; }
inline ox3::double_complex toComplex(const ox3::float_complex& v) { return {v.re, v.im}; }

// NaN, for a complex value in either part: the calculator's undefined value.
template <class T>
bool isUndefined(const T& v) {
  if constexpr (isComplex<T>) {
    return std::isnan(v.re) || std::isnan(v.im);
  } else {
    return std::isnan(v);
  }
}

// Normal or zero (of either sign); for a complex value both parts.
template <class T>
bool isOrdinary(const T& v) {
  if constexpr (isComplex<T>) {
    return isOrdinary(v.re) && isOrdinary(v.im);
  } else {
    const int kind = std::fpclassify(v);
    return kind == FP_NORMAL || kind == FP_ZERO;
  }
}

// A complex value is non-zero when either part is.
template <class T>
bool isNonZero(const T& v) {
  if constexpr (isComplex<T>) {
    return v.re != 0 || v.im != 0;
  } else {
    return v != 0;
  }
}

}  // namespace baseExpressionOperator::element

namespace baseExpressionOperator {

// The two number slots a two-operand functor carries for the whole-curve
// operations, in this order: `real` (NaN, unset, where no curve layer stored
// a real number) and `complex`.
struct cOperandSlots {
  explicit cOperandSlots(const ox3::double_complex& number = {}) : complex(number) {}

  double real = element::undefined;
  ox3::double_complex complex;
};

// A functor with slots whose call is Rule::apply(a, b). An operator derives
// from it naming itself as Rule.
template <class Rule>
struct cSlottedOperator : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return Rule::apply(a, b);
  }
};

// The twin of a functor whose operands may not be swapped:
// Twin(a, b) = Rule(b, a) under every rule and threshold of Rule.
template <class Rule>
struct cSwappedOperands : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return apply(a, b);
  }
  template <class A, class B>
  static auto apply(const A& a, const B& b) {
    return Rule::apply(b, a);
  }
};

// The operation of a two-operand functor with its stored number, as the
// whole-curve operations apply it to a curve value y: y op s, s being the
// functor's real slot for a real y and its complex slot for a complex y. A
// twin thereby gives s op y of its operator.
template <class Op, class Y>
auto applyWithNumber(const Op& op, const Y& y) {
  if constexpr (element::isComplex<Y>) {
    return op(y, op.complex);
  } else {
    return op(y, op.real);
  }
}

}  // namespace baseExpressionOperator

#endif  // OX_WAVEFORM_OPERATORS_BASEEXPRESSIONOPERATORELEMENTS_H
