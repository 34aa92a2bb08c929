// The derivative of whole curves ("derivative" of a curve).
#include <type_traits>
#include <vector>

#include "waveform/operators/oxBasicOperators.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

namespace {

using baseExpressionOperator::element::isComplex;
using baseExpressionOperator::element::toComplex;
using baseExpressionOperator::element::widen;

// A source value in the result's element type.
template <class R, class V>
R resultValue(const V& v) {
  if constexpr (isComplex<R>) {
    return toComplex(v);
  } else {
    return widen(v);
  }
}

template <class R>
R firstDifference(const R& from, const R& to, double dx) {
  if constexpr (isComplex<R>) {
    return {(to.re - from.re) / dx, (to.im - from.im) / dx};
  } else {
    return (to - from) / dx;
  }
}

// The slope at every stored point: the derivative of the parabola through
// a point and its two neighbours inside, the first difference at the ends.
template <class R, class V>
void differentiate(R* out, const double* x, const V* in, unsigned n, unsigned stride) {
  auto y = [&](unsigned k) { return resultValue<R>(in[static_cast<size_t>(k) * stride]); };
  if (n == 1) out[0] = R{};
  if (n < 2) return;
  out[0] = firstDifference(y(0), y(1), x[1] - x[0]);
  for (unsigned i = 1; i + 1 < n; ++i)
    oxBasicOperators::difference_quotient_order_2(out[i], x[i], x[i + 1], x[i - 1], y(i), y(i + 1), y(i - 1));
  out[n - 1] = firstDifference(y(n - 2), y(n - 1), x[n - 1] - x[n - 2]);
}

}  // namespace

bool cPostProcessCurveDescriptionUser::differentiateCurve(cPostProcessCurveDescription& result,
                                                          const cPostProcessCurveDescription& source) const {
  return curveOperatorForms::fillCopy(result, source, [](const auto& target, const auto& values) {
    std::vector<double> x(values.count);
    curveOperatorForms::visitX(values, [&](auto* from) {
      for (unsigned i = 0; i < values.count; ++i) x[i] = from[i];
      return true;
    });
    return curveOperatorForms::visitY(values, [&](auto* y) {
      using V = std::remove_cv_t<std::remove_pointer_t<decltype(y)>>;
      return curveOperatorForms::withResultY<V>(
          target, [&](auto* r) { differentiate(r, x.data(), y, values.count, values.step); });
    });
  });
}

}  // namespace ox3
