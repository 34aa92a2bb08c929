#ifndef OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERPOLYNOMIALS_H
#define OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERPOLYNOMIALS_H

// The element rules of the polynomial and interpolation tables on whole
// curves, where they depart from the table functor's op1: a real table's
// imaginary part for a real value written into a complex result, and the
// single-precision spline of a curve stored in single precision. Included
// by cPostProcessCurveDescriptionUserOperators.h.

#include <cmath>
#include <complex>
#include <type_traits>

#include "base/parsers/oxComplex.h"
#include "waveform/operators/baseExpressionOperatorElements.h"
#include "waveform/operators/baseExpressionTableOperators.h"

namespace ox3::curveOperatorForms {

namespace polynomial {

namespace ops = baseExpressionOperator;

template <class Op>
inline constexpr bool realCoefficients =
    std::is_same_v<Op, ops::cOprealpoly> || std::is_same_v<Op, ops::cOprealpiecewisepoly>;

// The natural spline of a real table at t (or at the complex z = (t, im))
// in single precision: the interval's ends rounded to float before the
// weights are formed over the double width h, and the weights, the two
// linear products, the two cubic terms and their sum times h^2/6 each
// rounded to float; the three parts are added in double. False outside the
// samples' range without extrapolation.
inline bool singleSpline(const ops::cOprealsplineinterpol& op, double t, double im, bool complexArgument,
                         double_complex& value) {
  using cf = std::complex<float>;
  const ops::table::cSampleLayout& layout = op.layout();
  size_t k = 0;
  if (layout.points() == 0 || !ops::table::findInterval(layout, t, op.extrapolates(), k)) return false;
  const double low = static_cast<float>(layout.x(k)), high = static_cast<float>(layout.x(k + 1));
  const double h = layout.x(k + 1) - layout.x(k);
  const cf a(static_cast<float>((high - t) / h), complexArgument ? static_cast<float>(-im / h) : 0.0f);
  const cf b(static_cast<float>((t - low) / h), complexArgument ? static_cast<float>(im / h) : 0.0f);
  const double yk = layout.realAt(0, k), yk1 = layout.realAt(0, k + 1);
  const double sk = layout.realAt(1, k), sk1 = layout.realAt(1, k + 1);
  auto rounded = [](const cf& v, double factor) {
    return cf(static_cast<float>(double(v.real()) * factor), static_cast<float>(double(v.imag()) * factor));
  };
  const cf linearLow = rounded(a, yk), linearHigh = rounded(b, yk1);
  const cf cubicLow = rounded(a * a * a - a, sk), cubicHigh = rounded(b * b * b - b, sk1);
  const double scale = h * h / 6.0;
  const cf curvature(static_cast<float>((double(cubicLow.real()) + double(cubicHigh.real())) * scale),
                     static_cast<float>((double(cubicLow.imag()) + double(cubicHigh.imag())) * scale));
  value.re = double(linearLow.real()) + double(linearHigh.real()) + double(curvature.real());
  value.im = complexArgument
                 ? double(linearLow.imag()) + double(linearHigh.imag()) + double(curvature.imag())
                 : 0.0;
  return true;
}

// out receives the table's value at the defined value v.
template <class Op, class R, class V>
inline void applyTable(const Op& op, R& out, const V& v) {
  using ops::element::isComplex;
  using ops::element::toComplex;
  using ops::element::widen;
  if constexpr (realCoefficients<Op> && isComplex<R> && !isComplex<V>) {
    // The real Horner value; the imaginary part, 0 times x at every step,
    // stays 0 for a finite x and is NaN for an infinite one of degree 1 up.
    // Without a value (outside the pieces) both parts are undefined.
    double re = 0.0;
    op.op1(re, v);
    double im = 0.0;
    if (std::isnan(re)) {
      im = re;
    } else if (std::isinf(widen(v))) {
      double_complex z{};
      op.op1(z, toComplex(v));
      im = z.im;
    }
    out = {re, im};
  } else if constexpr (std::is_same_v<Op, ops::cOprealsplineinterpol> && ops::element::isSingle<V>) {
    double_complex value{};
    bool inside = false;
    if constexpr (isComplex<V>) {
      inside = singleSpline(op, v.re, v.im, true, value);
    } else {
      inside = singleSpline(op, v, 0.0, false, value);
    }
    if (!inside) value = {ops::element::undefined, ops::element::undefined};
    if constexpr (isComplex<R>) {
      out = value;
    } else {
      out = value.re;
    }
  } else {
    op.op1(out, v);
  }
}

}  // namespace polynomial

}  // namespace ox3::curveOperatorForms

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERPOLYNOMIALS_H
