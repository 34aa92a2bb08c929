#ifndef OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSEROPERATORS_H
#define OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSEROPERATORS_H

// The operator templates of cPostProcessCurveDescriptionUser: one loop per
// accepted combination of element types, chosen once per call, with the
// functor's element operation inlined. cPostProcessCurveDescriptionUser.h
// includes this file; include that one.

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/operators/baseExpressionOperatorElements.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUserPolynomials.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUserUnary.h"

namespace ox3::curveOperatorForms {

using baseExpressionOperator::element::isComplex;
using baseExpressionOperator::element::isUndefined;
using baseExpressionOperator::element::toComplex;
using baseExpressionOperator::element::widen;

// The element type of x or y values. A curve without values may have no
// array yet; its data kind then tells what it would hold.
enum class cElement { none, real, single, complex, singleComplex };

inline cElement xElementOfKind(int kind) {
  switch (kind) {
    case curvePlotProperties::parameterized_double:
    case curvePlotProperties::parameterized_double_complex:
    case curvePlotProperties::double_algebraic:
    case curvePlotProperties::double_complex_algebraic: return cElement::real;
    case curvePlotProperties::parameterized_float:
    case curvePlotProperties::parameterized_float_complex: return cElement::single;
    default: return cElement::none;
  }
}

// dense: the kinds over a sweep variable count too.
inline cElement yElementOfKind(int kind, bool dense) {
  switch (kind) {
    case curvePlotProperties::parameterized_double:
    case curvePlotProperties::double_algebraic: return cElement::real;
    case curvePlotProperties::parameterized_float: return cElement::single;
    case curvePlotProperties::parameterized_double_complex:
    case curvePlotProperties::double_complex_algebraic: return cElement::complex;
    case curvePlotProperties::parameterized_float_complex: return cElement::singleComplex;
    case curvePlotProperties::data_double: return cElement::real;
    case curvePlotProperties::data_float: return cElement::single;
    case curvePlotProperties::data_double_sweep_matrix:
      return dense ? cElement::real : cElement::none;
    case curvePlotProperties::data_float_sweep_matrix:
      return dense ? cElement::single : cElement::none;
    case curvePlotProperties::data_double_complex:
    case curvePlotProperties::data_double_complex_sweep_matrix:
      return dense ? cElement::complex : cElement::none;
    case curvePlotProperties::data_float_complex:
    case curvePlotProperties::data_float_complex_sweep_matrix:
      return dense ? cElement::singleComplex : cElement::none;
    default: return cElement::none;
  }
}

template <class XD, class XF, class YD, class YF, class YDC, class YFC>
void findElements(XD* xd, XF* xf, YD* yd, YF* yf, YDC* ydc, YFC* yfc, unsigned count, int kind, bool dense,
                  cElement& x, cElement& y) {
  x = xd != nullptr ? cElement::real : xf != nullptr ? cElement::single : cElement::none;
  y = yd != nullptr    ? cElement::real
      : yf != nullptr  ? cElement::single
      : ydc != nullptr ? cElement::complex
      : yfc != nullptr ? cElement::singleComplex
                       : cElement::none;
  if (count != 0) return;
  if (x == cElement::none) x = xElementOfKind(kind);
  if (y == cElement::none) y = yElementOfKind(kind, dense);
}

// Where a source curve's values lie, as the handle selects them (a cut of
// a sweep matrix included).
struct cSourceValues {
  const double* xd = nullptr;
  const float* xf = nullptr;
  const double* yd = nullptr;
  const float* yf = nullptr;
  const double_complex* ydc = nullptr;
  const float_complex* yfc = nullptr;
  unsigned step = 1;
  unsigned count = 0;
  derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
  cElement x = cElement::none, y = cElement::none;

  cSourceValues(const cPostProcessCurveDescription& handle, const cCurvePlotVariable& curve) {
    curve.computeDataVectors(*handle.section, handle.sweepPermutation, handle.sweepIndices, &xd, &xf, &yd, &yf, &ydc,
                             &yfc, step, count, monotony);
    findElements(xd, xf, yd, yf, ydc, yfc, count, curve.getDataType(), true, x, y);
  }
  bool forwards() const { return derivedCurveFunction::check_monotony_increasing(monotony); }
};

// The writable x and y arrays of a result curve.
struct cResultValues {
  double* xd = nullptr;
  float* xf = nullptr;
  double* yd = nullptr;
  float* yf = nullptr;
  double_complex* ydc = nullptr;
  float_complex* yfc = nullptr;
  unsigned count = 0;
  derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
  cElement x = cElement::none, y = cElement::none;

  explicit cResultValues(cCurvePlotVariable& curve) {
    curve.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, count, monotony);
    findElements(xd, xf, yd, yf, ydc, yfc, count, curve.getDataType(), false, x, y);
  }
};

// Calls f with the y array of the source's element type (null for a curve
// without values); false without one.
template <class F>
bool visitY(const cSourceValues& values, F&& f) {
  switch (values.y) {
    case cElement::real: return f(values.yd);
    case cElement::single: return f(values.yf);
    case cElement::complex: return f(values.ydc);
    case cElement::singleComplex: return f(values.yfc);
    default: return false;
  }
}

template <class F>
bool visitX(const cSourceValues& values, F&& f) {
  switch (values.x) {
    case cElement::real: return f(values.xd);
    case cElement::single: return f(values.xf);
    default: return false;
  }
}

// A table functor (polynomials, interpolations) evaluates op1(result,
// argument) itself, for any argument type.
template <class Op>
concept tableFunctor = requires(const Op& op, double& result, const double& argument) { op.op1(result, argument); };

// A two-operand functor carries its number operand.
template <class Op>
concept numberFunctor = requires(const Op& op) {
  op.real;
  op.complex;
};

inline void setUndefined(double& out) { out = std::nan(""); }
inline void setUndefined(double_complex& out) { out = {std::nan(""), std::nan("")}; }

// out receives the operator's value of the defined curve value v.
template <class Op, class R, class V>
inline void applyElement(const Op& op, R& out, const V& v) {
  if constexpr (tableFunctor<Op>) {
    polynomial::applyTable(op, out, v);
  } else if constexpr (numberFunctor<Op>) {
    // An undefined number (the slot read) is undefined at every element, as
    // on numbers. A real result judges a float value as the double it
    // widens to.
    if constexpr (isComplex<R>) {
      if (isUndefined(op.complex)) {
        setUndefined(out);
      } else {
        out = toComplex(op(v, op.complex));
      }
    } else if (isUndefined(op.real)) {
      setUndefined(out);
    } else {
      out = op(widen(v), op.real);
    }
  } else {
    unary::applyFunction(op, out, v);
  }
}

template <class Op, class Y>
void mapInPlace(const Op& op, Y* y, unsigned n) {
  for (unsigned i = 0; i < n; ++i) {
    const Y v = y[i];
    if (isUndefined(v)) {
      setUndefined(y[i]);
    } else {
      applyElement(op, y[i], v);
    }
  }
}

template <class Op, class R, class V>
void mapInto(const Op& op, R* out, const V* in, size_t step, unsigned n) {
  for (unsigned i = 0; i < n; ++i) {
    const V& v = in[i * step];
    if (isUndefined(v)) {
      setUndefined(out[i]);
    } else {
      applyElement(op, out[i], v);
    }
  }
}

// The y loops of the copying forms: a double result from real values, a
// complex double result from any. False for other pairs.
template <class V, class F>
bool withResultY(const cResultValues& result, F&& f) {
  if (result.y == cElement::real) {
    if constexpr (isComplex<V>) {
      return false;
    } else {
      f(result.yd);
      return true;
    }
  }
  if (result.y == cElement::complex) {
    f(result.ydc);
    return true;
  }
  return false;
}

inline bool copyX(const cResultValues& result, const cSourceValues& source) {
  const unsigned n = result.count;
  if (result.x == cElement::real && source.x == cElement::real) {
    std::copy(source.xd, source.xd + n, result.xd);
  } else if (result.x == cElement::real && source.x == cElement::single) {
    std::copy(source.xf, source.xf + n, result.xd);
  } else if (result.x == cElement::single && source.x == cElement::real) {
    for (unsigned i = 0; i < n; ++i) result.xf[i] = static_cast<float>(source.xd[i]);
  } else if (result.x == cElement::single && source.x == cElement::single) {
    std::copy(source.xf, source.xf + n, result.xf);
  } else {
    return false;
  }
  return true;
}

// The result forms' frame: the curve takes count values, then fill(target)
// writes them; false, the curve emptied, when it cannot be sized or fill
// fails.
template <class F>
bool fillResult(cCurvePlotVariable& out, unsigned count, F&& fill) {
  bool done = false;
  if (out.setSize(count)) {
    const cResultValues target(out);
    out.resetMinMaxInitialized();
    done = target.count == count && fill(target);
  }
  if (!done) out.setSize(0);
  return done;
}

// The copying forms' frame: result takes source's count and x values, then
// fillY(target, values) writes the y values; false (result emptied) when
// that fails. False without a result curve, nothing changed.
template <class F>
bool fillCopy(cPostProcessCurveDescription& result, const cPostProcessCurveDescription& source, F&& fillY) {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = source.getCurvePtr();
  if (out == nullptr) return false;
  if (in == nullptr) {
    out->setSize(0);
    return false;
  }
  const cSourceValues values(source, *in);
  return fillResult(*out, values.count,
                    [&](const cResultValues& target) { return copyX(target, values) && fillY(target, values); });
}

// The in-place forms' frame: f(y, count) rewrites the curve's real or
// complex y values; false, the curve emptied, for any other values. False
// without a curve.
template <class F>
bool updateInPlace(cPostProcessCurveDescription& handle, F&& f) {
  cCurvePlotVariable* curve = handle.getCurvePtr();
  if (curve == nullptr) return false;
  const cResultValues values(*curve);
  curve->resetMinMaxInitialized();
  if (values.y == cElement::real) {
    f(values.yd, values.count);
  } else if (values.y == cElement::complex) {
    f(values.ydc, values.count);
  } else {
    curve->setSize(0);
    return false;
  }
  return true;
}

}  // namespace ox3::curveOperatorForms

namespace ox3 {

template <class Op>
bool cPostProcessCurveDescriptionUser::applyOperatorToSingleCurve(cPostProcessCurveDescription& handle,
                                                                  Op& op) const {
  return curveOperatorForms::updateInPlace(handle,
                                           [&](auto* y, unsigned n) { curveOperatorForms::mapInPlace(op, y, n); });
}

template <class Op>
bool cPostProcessCurveDescriptionUser::applyOperatorToSingleCurve(cPostProcessCurveDescription& result,
                                                                  const cPostProcessCurveDescription& source,
                                                                  Op& op) const {
  return curveOperatorForms::fillCopy(result, source, [&](const auto& target, const auto& values) {
    return curveOperatorForms::visitY(values, [&](auto* y) {
      using V = std::remove_cv_t<std::remove_pointer_t<decltype(y)>>;
      return curveOperatorForms::withResultY<V>(
          target, [&](auto* r) { curveOperatorForms::mapInto(op, r, y, values.step, values.count); });
    });
  });
}

}  // namespace ox3

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSEROPERATORS_H
