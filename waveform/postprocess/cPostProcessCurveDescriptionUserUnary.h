#ifndef OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERUNARY_H
#define OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERUNARY_H

// The element rules of the functions of one value on whole curves, where
// they depart from applying the functor to the widened value: the
// single-precision library functions for curves stored in single
// precision, and the real rule of the sign, rounding and part functions
// for a real value written into a complex result. Included by
// cPostProcessCurveDescriptionUserOperators.h.

#include <math.h>

#include <type_traits>

#include "base/parsers/oxComplex.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/operators/baseExpressionOperatorElements.h"
#include "waveform/operators/baseExpressionUnaryOperators.h"

namespace baseExpressionOperator {

// The undefined values of a computed curve made uniform: an infinite or
// subnormal value (either part of a complex one) becomes NaN; zeros keep
// their sign and every other value its bits. Whole curves only.
struct cOpunifyUndefined {
  void operator()(double& x) const {
    if (!element::isOrdinary(x)) x = element::undefined;
  }
  void operator()(ox3::double_complex& z) const {
    if (!element::isOrdinary(z)) z = {element::undefined, element::undefined};
  }
};

}  // namespace baseExpressionOperator

namespace ox3::curveOperatorForms {

namespace unary {

namespace ops = baseExpressionOperator;

// The single-precision rule of a function for a real float value into a
// real result, where the function has one; `exists` false otherwise.
template <class Op>
struct cSingle {
  static constexpr bool exists = false;
};

#define OX_CURVE_SINGLE_RULE(Functor, expression) \
  template <>                                     \
  struct cSingle<Functor> {                       \
    static constexpr bool exists = true;          \
    static double apply(float v) { return expression; } \
  };

OX_CURVE_SINGLE_RULE(ops::cOpsin, ::sinf(v))
OX_CURVE_SINGLE_RULE(ops::cOpcos, ::cosf(v))
OX_CURVE_SINGLE_RULE(ops::cOptan, ::tanf(v))
OX_CURVE_SINGLE_RULE(ops::cOpasin, ::asinf(v))
OX_CURVE_SINGLE_RULE(ops::cOpacos, ::acosf(v))
OX_CURVE_SINGLE_RULE(ops::cOpatan, ::atanf(v))
OX_CURVE_SINGLE_RULE(ops::cOpsinh, ::sinhf(v))
OX_CURVE_SINGLE_RULE(ops::cOpcosh, ::coshf(v))
OX_CURVE_SINGLE_RULE(ops::cOptanh, ::tanhf(v))
OX_CURVE_SINGLE_RULE(ops::cOplog10, ::log10f(v))
// The degrees of the single-precision inverse functions, scaled in double.
OX_CURVE_SINGLE_RULE(ops::cOpToDegree<ops::cOpasin>, double(::asinf(v)) * ops::radianToDegree)
OX_CURVE_SINGLE_RULE(ops::cOpToDegree<ops::cOpacos>, double(::acosf(v)) * ops::radianToDegree)
OX_CURVE_SINGLE_RULE(ops::cOpToDegree<ops::cOpatan>, double(::atanf(v)) * ops::radianToDegree)

#undef OX_CURVE_SINGLE_RULE

// The sign, rounding and part functions keep their real rule for a real
// value in a complex result, which then gets (F(x), +0); so do the decibel
// rule of |x| and the phase, 0 for every real value. The other functions
// take (x, +0) into their complex rule.
template <class Op>
inline constexpr bool realRuleIntoComplex =
    std::is_same_v<Op, ops::cOpsign> || std::is_same_v<Op, ops::cOpsgn> || std::is_same_v<Op, ops::cOpabs> ||
    std::is_same_v<Op, ops::cOpreal> || std::is_same_v<Op, ops::cOpimag> || std::is_same_v<Op, ops::cOpconj> ||
    std::is_same_v<Op, ops::cOpneg> || std::is_same_v<Op, ops::cOpnot> || std::is_same_v<Op, ops::cOpfloor> ||
    std::is_same_v<Op, ops::cOpceil> || std::is_same_v<Op, ops::cOpround> || std::is_same_v<Op, ops::cOptrunc> ||
    std::is_same_v<Op, ops::cOpunifyUndefined> || std::is_same_v<Op, ops::cOpdb> ||
    std::is_same_v<Op, ops::cOpphase> || std::is_same_v<Op, ops::cOpToDegree<ops::cOpphase>>;

// The phase of a single-precision complex value: the quotient im / re and
// its arc tangent in single precision, the half turn added in double.
inline double singlePhase(float re, float im) {
  constexpr double pi = 3.141592653589793, halfPi = 1.5707963267948966;
  const double turn = ::atanf(im / re);
  if (re > 0) return turn;
  if (re < 0) return im >= 0 ? turn + pi : turn - pi;
  if (im > 0) return halfPi;
  if (im < 0) return -halfPi;
  return 0.0;
}

// "!" of a single-precision complex value judges its parts as floats.
inline double_complex singleNot(const float_complex& z) {
  using baseExpressionOperator::element::isOrdinary;
  if (!isOrdinary(z.re) || !isOrdinary(z.im)) return baseExpressionOperator::element::complexInfinity;
  return {z.re == 0 && z.im == 0 ? 1.0 : 0.0, 0.0};
}

// out receives the function of the defined value v.
template <class Op, class R, class V>
inline void applyFunction(const Op& op, R& out, const V& v) {
  using baseExpressionOperator::element::isComplex;
  using baseExpressionOperator::element::toComplex;
  using baseExpressionOperator::element::widen;
  if constexpr (isComplex<R>) {
    if constexpr (!isComplex<V> && realRuleIntoComplex<Op>) {
      double x = widen(v);
      op(x);
      out = {x, 0.0};
    } else if constexpr (std::is_same_v<Op, ops::cOpdb>) {
      // The magnitude, formed in long double, then the real rule in double.
      double m = ops::cOpabs::magnitude(widen(v));
      op(m);
      out = {m, 0.0};
    } else if constexpr (std::is_same_v<V, float_complex> && std::is_same_v<Op, ops::cOpphase>) {
      out = {singlePhase(v.re, v.im), 0.0};
    } else if constexpr (std::is_same_v<V, float_complex> && std::is_same_v<Op, ops::cOpToDegree<ops::cOpphase>>) {
      out = {singlePhase(v.re, v.im) * ops::radianToDegree, 0.0};
    } else if constexpr (std::is_same_v<V, float_complex> && std::is_same_v<Op, ops::cOpnot>) {
      out = singleNot(v);
    } else {
      double_complex z = toComplex(v);
      op(z);
      out = z;
    }
  } else if constexpr (std::is_same_v<V, float> && cSingle<Op>::exists) {
    out = cSingle<Op>::apply(v);
  } else {
    double x = widen(v);
    op(x);
    out = x;
  }
}

}  // namespace unary

}  // namespace ox3::curveOperatorForms

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERUNARY_H
