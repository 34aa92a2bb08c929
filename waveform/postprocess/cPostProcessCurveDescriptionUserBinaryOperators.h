#ifndef OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERBINARYOPERATORS_H
#define OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERBINARYOPERATORS_H

// The two-curve forms of cPostProcessCurveDescriptionUser's operators: in
// place on a curve of the same x values, and into a result on the common x
// axis of both operands through the kernels of
// cPostProcessCurveDescriptionUserKernels.h, their element types chosen
// once per call from the tables below. cPostProcessCurveDescriptionUser.h
// includes this file; include that one.

#include <cmath>
#include <cstring>
#include <type_traits>

#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUserKernels.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUserOperators.h"

namespace ox3::curveBinaryForms {

using curveOperatorForms::cElement;
using curveOperatorForms::cResultValues;
using curveOperatorForms::cSourceValues;
using curveOperatorForms::visitX;
using curveOperatorForms::visitY;
using curveKernels::isComplex;

template <class T>
using element_t = std::remove_cv_t<std::remove_pointer_t<T>>;

// Both operands' x values, each in walk order, agree point by point (a NaN
// on either side agrees, as in the exact-match test of x vectors): only
// then do equal counts stand for one grid.
inline bool shareAxis(const cSourceValues& a, const cSourceValues& b) {
  const unsigned n = a.count;
  if (b.count != n) return false;
  if (n == 0) return true;
  const bool forwardA = a.forwards(), forwardB = b.forwards();
  // One sweep variable, or the same bytes walked the same way.
  if (forwardA == forwardB && a.x == b.x) {
    if (a.x == cElement::real && (a.xd == b.xd || std::memcmp(a.xd, b.xd, n * sizeof(double)) == 0)) return true;
    if (a.x == cElement::single && (a.xf == b.xf || std::memcmp(a.xf, b.xf, n * sizeof(float)) == 0)) return true;
  }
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

// The shared-x table: result y Y, first operand x X1 and y Y1, second
// operand y Y2. Real results from real operands (no double y over float
// x); complex results from double x with complex double y beside any but a
// float, double y beside a complex, float x with complex float y beside
// double or complex double, float y beside complex double.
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

template <class X, class Y>
constexpr bool onePrecision() {
  return std::is_same_v<X, float> == (std::is_same_v<Y, float> || std::is_same_v<Y, float_complex>);
}

// The merge table: each operand's x and y of one precision, not both x
// float, a complex result exactly when an operand is complex.
template <class Y, class X1, class Y1, class X2, class Y2>
constexpr bool mergeKernelExists() {
  return onePrecision<X1, Y1>() && onePrecision<X2, Y2>() &&
         !(std::is_same_v<X1, float> && std::is_same_v<X2, float>) &&
         isComplex<Y> == (isComplex<Y1> || isComplex<Y2>);
}

// Calls f with the result's y array by its element type; false for a
// result of neither double nor complex double values.
template <class F>
bool visitResultY(const cResultValues& result, F&& f) {
  if (result.y == cElement::real) return f(result.yd);
  if (result.y == cElement::complex) return f(result.ydc);
  return false;
}

// y = op(y, c) in place, c read through its step.
template <class Op, class R, class V>
void combineInPlace(const Op& op, R* out, const V* in, size_t step, unsigned n) {
  const R undefined = curveKernels::undefinedValue<R>();
  for (unsigned i = 0; i < n; ++i) {
    const R a = out[i];
    const V& b = in[i * step];
    if (curveKernels::isUndefined(a) || curveKernels::isUndefined(b)) {
      out[i] = undefined;
    } else {
      curveKernels::combine(op, out[i], a, b);
    }
  }
}

}  // namespace ox3::curveBinaryForms

namespace ox3 {

template <class Op>
bool cPostProcessCurveDescriptionUser::applyOperatorToTwoCurves(cPostProcessCurveDescription& result,
                                                                const cPostProcessCurveDescription& other,
                                                                Op& op) const {
  using namespace curveBinaryForms;
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = other.getCurvePtr();
  if (out == nullptr) return false;
  if (in == nullptr) {
    out->setSize(0);
    return false;
  }
  const cSourceValues values(other, *in);
  return curveOperatorForms::fillResult(*out, values.count, [&](const cResultValues& target) {
    return visitY(values, [&](auto* c) {
      using V = element_t<decltype(c)>;
      return visitResultY(target, [&](auto* r) {
        using R = element_t<decltype(r)>;
        if constexpr (isComplex<V> && !isComplex<R>) {
          return false;
        } else {
          combineInPlace(op, r, c, values.step, values.count);
          return true;
        }
      });
    });
  });
}

template <class Op>
bool cPostProcessCurveDescriptionUser::applyOperatorToTwoCurves(cPostProcessCurveDescription& result,
                                                                const cPostProcessCurveDescription& a,
                                                                const cPostProcessCurveDescription& b,
                                                                Op& op) const {
  using namespace curveBinaryForms;
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* first = a.getCurvePtr();
  const cCurvePlotVariable* second = b.getCurvePtr();
  if (out == nullptr) return false;
  bool done = false;
  if (first != nullptr && second != nullptr) {
    const cSourceValues va(a, *first), vb(b, *second);
    const cResultValues target(*out);
    out->resetMinMaxInitialized();
    const unsigned n = target.count;
    const bool doubleX = target.x == cElement::real;
    if (va.count == n && vb.count == n && shareAxis(va, vb)) {
      done = doubleX && visitResultY(target, [&](auto* ry) {
               using Y = element_t<decltype(ry)>;
               return visitX(va, [&](auto* x1) {
                 return visitY(va, [&](auto* y1) {
                   return visitY(vb, [&](auto* y2) {
                     using X1 = element_t<decltype(x1)>;
                     using Y1 = element_t<decltype(y1)>;
                     using Y2 = element_t<decltype(y2)>;
                     if constexpr (sharedXKernelExists<Y, X1, Y1, Y2>()) {
                       applyOperatorToTwoCurvesImpl<Op, double, Y, X1, Y1, Y2>(
                           target.xd, ry, n, x1, y1, int(va.step), y2, int(vb.step), op, va.monotony, vb.monotony);
                       return true;
                     } else {
                       return false;
                     }
                   });
                 });
               });
             });
    } else if (!derivedCurveFunction::check_monotony_none(va.monotony) &&
               !derivedCurveFunction::check_monotony_none(vb.monotony)) {
      if (n == 0) return true;
      // The kernel starts at each operand's first point: an empty operand
      // has nothing to interpolate.
      done = doubleX && va.count != 0 && vb.count != 0 && visitResultY(target, [&](auto* ry) {
               using Y = element_t<decltype(ry)>;
               return visitX(va, [&](auto* x1) {
                 return visitY(va, [&](auto* y1) {
                   return visitX(vb, [&](auto* x2) {
                     return visitY(vb, [&](auto* y2) {
                       using X1 = element_t<decltype(x1)>;
                       using Y1 = element_t<decltype(y1)>;
                       using X2 = element_t<decltype(x2)>;
                       using Y2 = element_t<decltype(y2)>;
                       if constexpr (mergeKernelExists<Y, X1, Y1, X2, Y2>()) {
                         applyOperatorToTwoCurvesImpl<Op, double, Y, X1, Y1, X2, Y2>(
                             static_cast<const double*>(target.xd), ry, n, x1, y1, int(va.step), va.count, x2, y2,
                             int(vb.step), vb.count, op, va.monotony, vb.monotony);
                         return true;
                       } else {
                         return false;
                       }
                     });
                   });
                 });
               });
             });
    }
  }
  if (!done) out->setSize(0);
  return done;
}

}  // namespace ox3

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERBINARYOPERATORS_H
