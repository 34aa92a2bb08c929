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
    case 30: case 32: case 39: case 40: return cElement::real;
    case 29: case 31: return cElement::single;
    default: return cElement::none;
  }
}

// dense: the kinds over a sweep variable count too.
inline cElement yElementOfKind(int kind, bool dense) {
  switch (kind) {
    case 30: case 39: return cElement::real;
    case 29: return cElement::single;
    case 32: case 40: return cElement::complex;
    case 31: return cElement::singleComplex;
    case 18: return cElement::real;
    case 17: return cElement::single;
    case 24: return dense ? cElement::real : cElement::none;
    case 23: return dense ? cElement::single : cElement::none;
    case 20: case 26: return dense ? cElement::complex : cElement::none;
    case 19: case 25: return dense ? cElement::singleComplex : cElement::none;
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
    op.op1(out, v);
  } else if constexpr (numberFunctor<Op>) {
    if constexpr (isComplex<R>) {
      out = toComplex(op(v, op.complex));
    } else {
      out = op(v, op.real);
    }
  } else if constexpr (isComplex<R>) {
    double_complex z = toComplex(v);
    op(z);
    out = z;
  } else {
    double x = widen(v);
    op(x);
    out = x;
  }
}

// out receives op(a, b) of two defined values.
template <class Op, class R, class A, class B>
inline void applyPair(const Op& op, R& out, const A& a, const B& b) {
  if constexpr (isComplex<R>) {
    out = toComplex(op(a, b));
  } else {
    out = op(a, b);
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

template <class Op, class R, class V>
void combineInPlace(const Op& op, R* out, const V* in, size_t step, unsigned n) {
  for (unsigned i = 0; i < n; ++i) {
    const R a = out[i];
    const V& b = in[i * step];
    if (isUndefined(a) || isUndefined(b)) {
      setUndefined(out[i]);
    } else {
      applyPair(op, out[i], a, b);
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

// Both operands' x values, each in walk order, agree point by point; a NaN
// on either side agrees, as in the exact-match test of x vectors.
inline bool shareAxis(const cSourceValues& a, const cSourceValues& b) {
  const unsigned n = a.count;
  if (b.count != n) return false;
  const bool forwardA = a.forwards(), forwardB = b.forwards();
  return visitX(a, [&](auto* xa) {
    return visitX(b, [&](auto* xb) {
      for (unsigned i = 0; i < n; ++i) {
        const double va = xa[forwardA ? i : n - 1 - i], vb = xb[forwardB ? i : n - 1 - i];
        if (va != vb && !std::isnan(va) && !std::isnan(vb)) return false;
      }
      return true;
    });
  });
}

// The element types of the shared-x kernels: result y Y, first operand x
// X1 and y Y1, second operand y Y2.
template <class Y, class X1, class Y1, class Y2>
constexpr bool sharedXKernelExists() {
  constexpr bool floatX = std::is_same_v<X1, float>;
  if constexpr (!isComplex<Y>) {
    return !isComplex<Y1> && !isComplex<Y2> && !(floatX && std::is_same_v<Y1, double>);
  } else if constexpr (!floatX) {
    if constexpr (std::is_same_v<Y1, double_complex>) return !std::is_same_v<Y2, float>;
    if constexpr (std::is_same_v<Y1, double>) return isComplex<Y2>;
    return false;
  } else {
    if constexpr (std::is_same_v<Y1, float_complex>) {
      return std::is_same_v<Y2, double> || std::is_same_v<Y2, double_complex>;
    }
    if constexpr (std::is_same_v<Y1, float>) return std::is_same_v<Y2, double_complex>;
    return false;
  }
}

}  // namespace ox3::curveOperatorForms

namespace ox3 {

template <class Op>
bool cPostProcessCurveDescriptionUser::applyOperatorToSingleCurve(cPostProcessCurveDescription& handle,
                                                                  Op& op) const {
  cCurvePlotVariable* curve = handle.getCurvePtr();
  if (curve == nullptr) return false;
  const curveOperatorForms::cResultValues values(*curve);
  curve->resetMinMaxInitialized();
  if (values.y == curveOperatorForms::cElement::real) {
    curveOperatorForms::mapInPlace(op, values.yd, values.count);
  } else if (values.y == curveOperatorForms::cElement::complex) {
    curveOperatorForms::mapInPlace(op, values.ydc, values.count);
  } else {
    curve->setSize(0);
    return false;
  }
  return true;
}

template <class Op>
bool cPostProcessCurveDescriptionUser::applyOperatorToSingleCurve(cPostProcessCurveDescription& result,
                                                                  const cPostProcessCurveDescription& source,
                                                                  Op& op) const {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = source.getCurvePtr();
  if (out == nullptr) return false;
  bool done = false;
  if (in != nullptr) {
    const curveOperatorForms::cSourceValues values(source, *in);
    if (out->setSize(values.count)) {
      const curveOperatorForms::cResultValues target(*out);
      out->resetMinMaxInitialized();
      done = target.count == values.count && curveOperatorForms::copyX(target, values) &&
             curveOperatorForms::visitY(values, [&](auto* y) {
               using V = std::remove_cv_t<std::remove_pointer_t<decltype(y)>>;
               return curveOperatorForms::withResultY<V>(
                   target, [&](auto* r) { curveOperatorForms::mapInto(op, r, y, values.step, values.count); });
             });
    }
  }
  if (!done) out->setSize(0);
  return done;
}

template <class Op>
bool cPostProcessCurveDescriptionUser::applyOperatorToTwoCurves(cPostProcessCurveDescription& result,
                                                                const cPostProcessCurveDescription& other,
                                                                Op& op) const {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = other.getCurvePtr();
  if (out == nullptr) return false;
  bool done = false;
  if (in != nullptr) {
    const curveOperatorForms::cSourceValues values(other, *in);
    if (out->setSize(values.count)) {
      const curveOperatorForms::cResultValues target(*out);
      out->resetMinMaxInitialized();
      done = target.count == values.count && curveOperatorForms::visitY(values, [&](auto* y) {
               using V = std::remove_cv_t<std::remove_pointer_t<decltype(y)>>;
               return curveOperatorForms::withResultY<V>(
                   target, [&](auto* r) { curveOperatorForms::combineInPlace(op, r, y, values.step, values.count); });
             });
    }
  }
  if (!done) out->setSize(0);
  return done;
}

template <class Op>
bool cPostProcessCurveDescriptionUser::applyOperatorToTwoCurves(cPostProcessCurveDescription& result,
                                                                const cPostProcessCurveDescription& a,
                                                                const cPostProcessCurveDescription& b,
                                                                Op& op) const {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* first = a.getCurvePtr();
  const cCurvePlotVariable* second = b.getCurvePtr();
  if (out == nullptr) return false;
  bool done = false;
  if (first != nullptr && second != nullptr) {
    const curveOperatorForms::cSourceValues va(a, *first), vb(b, *second);
    const curveOperatorForms::cResultValues target(*out);
    out->resetMinMaxInitialized();
    const unsigned n = target.count;
    if (va.count == n && vb.count == n && target.x == curveOperatorForms::cElement::real &&
        curveOperatorForms::shareAxis(va, vb)) {
      auto run = [&](auto* ry) {
        using Y = std::remove_pointer_t<decltype(ry)>;
        return curveOperatorForms::visitX(va, [&](auto* x1) {
          return curveOperatorForms::visitY(va, [&](auto* y1) {
            return curveOperatorForms::visitY(vb, [&](auto* y2) {
              using X1 = std::remove_cv_t<std::remove_pointer_t<decltype(x1)>>;
              using Y1 = std::remove_cv_t<std::remove_pointer_t<decltype(y1)>>;
              using Y2 = std::remove_cv_t<std::remove_pointer_t<decltype(y2)>>;
              if constexpr (curveOperatorForms::sharedXKernelExists<Y, X1, Y1, Y2>()) {
                applyOperatorToTwoCurvesImpl<Op, double, Y, X1, Y1, Y2>(target.xd, ry, n, x1, y1, int(va.step), y2,
                                                                        int(vb.step), op, va.monotony, vb.monotony);
                return true;
              } else {
                return false;
              }
            });
          });
        });
      };
      if (target.y == curveOperatorForms::cElement::real) {
        done = run(target.yd);
      } else if (target.y == curveOperatorForms::cElement::complex) {
        done = run(target.ydc);
      }
    }
  }
  if (!done) out->setSize(0);
  return done;
}

template <class Op, class X, class Y, class X1, class Y1, class Y2>
void cPostProcessCurveDescriptionUser::applyOperatorToTwoCurvesImpl(X* rx, Y* ry, unsigned n, const X1* x1,
                                                                    const Y1* y1, int stride1, const Y2* y2,
                                                                    int stride2, Op& op,
                                                                    value_monotony_type monotony1,
                                                                    value_monotony_type monotony2) const {
  const bool forward1 = derivedCurveFunction::check_monotony_increasing(monotony1);
  const bool forward2 = derivedCurveFunction::check_monotony_increasing(monotony2);
  if (n == 0) return;
  const ptrdiff_t last = ptrdiff_t(n) - 1;
  const ptrdiff_t d1 = forward1 ? 1 : -1, d2 = forward2 ? 1 : -1;
  ptrdiff_t i1 = forward1 ? 0 : last, i2 = forward2 ? 0 : last;
  Y undefined;
  curveOperatorForms::setUndefined(undefined);
  for (unsigned i = 0; i < n; ++i, i1 += d1, i2 += d2) {
    rx[i] = static_cast<X>(x1[i1]);
    const Y1& va = y1[i1 * stride1];
    const Y2& vb = y2[i2 * stride2];
    if (curveOperatorForms::isUndefined(va) || curveOperatorForms::isUndefined(vb)) {
      ry[i] = undefined;
    } else {
      curveOperatorForms::applyPair(op, ry[i], va, vb);
    }
  }
}

}  // namespace ox3

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSEROPERATORS_H
