#ifndef OX_WAVEFORM_OPERATORS_BASEEXPRESSIONCOMPARISONOPERATORS_H
#define OX_WAVEFORM_OPERATORS_BASEEXPRESSIONCOMPARISONOPERATORS_H

#include "base/parsers/oxComplex.h"
#include "waveform/operators/baseExpressionOperatorElements.h"

// The element operations of the calculator's comparisons "==", "!=" ("~="),
// "<", "<=", ">", ">=" and of "&&" and "||", for numbers, vectors and curves
// alike. Operands and slots as in baseExpressionArithmeticOperators.h.
//
// Truth values are 1.0 and 0.0, or (1, 0) and (0, 0) when an operand is
// complex; a real operand x then takes part as (x, 0). "==", "!=", "&&" and
// "||" give +infinity (both parts) when any operand value is not ordinary
// (infinite, subnormal or NaN, judged in the precision it is held in), before
// looking at the values: 0 && +infinity is +infinity. The ordering
// comparisons have no class test (NaN compares false, infinities are
// ordered) and give (+infinity, +infinity) for every complex pairing. The
// ordering comparisons have no twin: the curve layer uses the mirror
// comparison ("<" for ">", "<=" for ">=") when it swaps operands.
namespace baseExpressionOperator {

namespace element {

template <class A, class B, class Real, class Complex>
auto truthOfClassTested(const A& a, const B& b, Real realRule, Complex complexRule) {
  if constexpr (isComplex<A> || isComplex<B>) {
    if (!isOrdinary(a) || !isOrdinary(b)) return complexInfinity;
    return complexRule(toComplex(a), toComplex(b)) ? ox3::double_complex{1.0, 0.0} : ox3::double_complex{0.0, 0.0};
  } else {
    if (!isOrdinary(a) || !isOrdinary(b)) return infinity;
    return realRule(widen(a), widen(b)) ? 1.0 : 0.0;
  }
}

template <class A, class B, class Rule>
auto truthOfOrdering(const A& a, const B& b, Rule rule) {
  if constexpr (isComplex<A> || isComplex<B>) {
    return complexInfinity;
  } else {
    return rule(widen(a), widen(b)) ? 1.0 : 0.0;
  }
}

}  // namespace element

struct cOpeq : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return element::truthOfClassTested(
        a, b, [](double x, double y) { return x == y; },
        [](const ox3::double_complex& x, const ox3::double_complex& y) { return x.re == y.re && x.im == y.im; });
  }
};

struct cOpneq : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return element::truthOfClassTested(
        a, b, [](double x, double y) { return x != y; },
        [](const ox3::double_complex& x, const ox3::double_complex& y) { return x.re != y.re || x.im != y.im; });
  }
};

struct cOpand : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return element::truthOfClassTested(
        a, b, [](double x, double y) { return x != 0 && y != 0; },
        [](const ox3::double_complex& x, const ox3::double_complex& y) {
          return element::isNonZero(x) && element::isNonZero(y);
        });
  }
};

struct cOpor : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return element::truthOfClassTested(
        a, b, [](double x, double y) { return x != 0 || y != 0; },
        [](const ox3::double_complex& x, const ox3::double_complex& y) {
          return element::isNonZero(x) || element::isNonZero(y);
        });
  }
};

struct cOpless : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return element::truthOfOrdering(a, b, [](double x, double y) { return x < y; });
  }
};

struct cOpleq : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return element::truthOfOrdering(a, b, [](double x, double y) { return x <= y; });
  }
};

struct cOpgreater : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return element::truthOfOrdering(a, b, [](double x, double y) { return x > y; });
  }
};

struct cOpgeq : cOperandSlots {
  using cOperandSlots::cOperandSlots;
  template <class A, class B>
  auto operator()(const A& a, const B& b) const {
    return element::truthOfOrdering(a, b, [](double x, double y) { return x >= y; });
  }
};

}  // namespace baseExpressionOperator

#endif  // OX_WAVEFORM_OPERATORS_BASEEXPRESSIONCOMPARISONOPERATORS_H
