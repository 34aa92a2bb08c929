// The centred moving average of whole curves ("smooth_average").
#include "waveform/postprocess/cPostProcessCurveDescriptionUserSmoothing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

namespace {
namespace movingAverage {

using baseExpressionOperator::element::isComplex;

constexpr double third = 1.0 / 3.0;

// Sums of the parts of source values: the real part, and the imaginary part
// (0 for a real value).
template <class V>
inline double realOf(const V& v) {
  if constexpr (isComplex<V>) {
    return v.re;
  } else {
    return v;
  }
}
template <class V>
inline double imagOf(const V& v) {
  if constexpr (isComplex<V>) {
    return v.im;
  } else {
    return 0.0;
  }
}

// One part of the result: the mean of the window of half-width h around
// point i, read through part(k); the centre first, then the neighbours by
// distance for h of 1 and 2, else from left to right.
template <class Part>
inline double windowMean(const Part& part, unsigned i, unsigned h) {
  if (h == 1) return (part(i) + part(i - 1) + part(i + 1)) * third;
  if (h == 2) return (part(i) + part(i - 1) + part(i + 1) + part(i - 2) + part(i + 2)) * 0.2;
  double sum = 0.0;
  for (unsigned k = i - h; k <= i + h; ++k) sum += part(k);
  return sum * (1.0 / (2.0 * h + 1.0));
}

// The points of fixed half-width N (1 or 2) away from the ends, with the
// stride known at compile time when it is 1, so that the loop vectorises.
// The sums run as in windowMean: the centre, then the neighbours by
// distance.
template <unsigned N, size_t fixedStride, class Y, class Y1>
void interior(Y* out, const Y1* in, size_t stride, size_t from, size_t to) {
  const ptrdiff_t s = static_cast<ptrdiff_t>(fixedStride != 0 ? fixedStride : stride);
  const double undefined = std::nan("");
  const double scale = N == 1 ? third : 0.2;
  auto mean = [&](auto part, const Y1* p) {
    double sum = part(p[0]) + part(p[-s]) + part(p[s]);
    if constexpr (N == 2) sum = sum + part(p[-2 * s]) + part(p[2 * s]);
    return sum * scale;
  };
  auto re = [](const Y1& v) { return realOf(v); };
  for (size_t i = from; i < to; ++i) {
    const Y1* p = in + static_cast<ptrdiff_t>(i) * s;
    if constexpr (isComplex<Y>) {
      const double meanRe = mean(re, p), meanIm = mean([](const Y1& v) { return imagOf(v); }, p);
      const bool defined = !std::isnan(meanRe) && !std::isnan(meanIm);
      out[i].re = defined ? meanRe : undefined;
      out[i].im = defined ? meanIm : undefined;
    } else {
      const double m = mean(re, p);
      out[i] = std::isnan(re(p[0])) ? undefined : m;
    }
  }
}

#if defined(__SSE2__)
// Results of many megabytes go straight to memory: a store that first read
// each line into the cache would move a third more bytes than the loop
// needs. The sums are those of interior, two points at a time.
constexpr size_t kStreamedBytes = size_t{32} << 20;

template <unsigned N>
void interiorStreamed(double* out, const double* in, size_t from, size_t to) {
  const __m128d scale = _mm_set1_pd(N == 1 ? third : 0.2);
  const __m128d undefined = _mm_set1_pd(std::nan(""));
  size_t i = from;
  for (; i < to && reinterpret_cast<uintptr_t>(out + i) % 16 != 0; ++i) interior<N, 1>(out, in, 1, i, i + 1);
  for (; i + 2 <= to; i += 2) {
    const double* p = in + i;
    const __m128d centre = _mm_loadu_pd(p);
    __m128d sum = _mm_add_pd(_mm_add_pd(centre, _mm_loadu_pd(p - 1)), _mm_loadu_pd(p + 1));
    if constexpr (N == 2) sum = _mm_add_pd(_mm_add_pd(sum, _mm_loadu_pd(p - 2)), _mm_loadu_pd(p + 2));
    const __m128d mean = _mm_mul_pd(sum, scale);
    const __m128d nan = _mm_cmpunord_pd(centre, centre);
    _mm_stream_pd(out + i, _mm_or_pd(_mm_and_pd(nan, undefined), _mm_andnot_pd(nan, mean)));
  }
  _mm_sfence();
  if (i < to) interior<N, 1>(out, in, 1, i, to);
}
#endif

// The interior of a stride-1 curve.
template <unsigned N, class Y, class Y1>
void interiorOfContiguous(Y* out, const Y1* in, size_t from, size_t to) {
#if defined(__SSE2__)
  if constexpr (std::is_same_v<Y, double> && std::is_same_v<Y1, double>) {
    if ((to - from) * sizeof(double) >= kStreamedBytes) {
      interiorStreamed<N>(out, in, from, to);
      return;
    }
  }
#endif
  interior<N, 1>(out, in, 1, from, to);
}

// Any point: NaN for an undefined centre, the value itself at the ends,
// else the mean of its window. A complex mean with an undefined part is
// undefined in both, as every undefined complex value.
template <class Y, class Y1>
void point(Y* out, const Y1* in, size_t s, unsigned n, unsigned halfWidth, unsigned i) {
  const double undefined = std::nan("");
  const Y1& v = in[i * s];
  const unsigned h = std::min({i, n - 1 - i, halfWidth});
  auto re = [&](unsigned k) { return realOf(in[k * s]); };
  if constexpr (isComplex<Y>) {
    auto im = [&](unsigned k) { return imagOf(in[k * s]); };
    if (std::isnan(realOf(v)) || std::isnan(imagOf(v))) {
      out[i] = {undefined, undefined};
    } else if (i == 0 || i == n - 1) {
      out[i] = {realOf(v), imagOf(v)};
    } else {
      out[i] = {windowMean(re, i, h), windowMean(im, i, h)};
      if (std::isnan(out[i].re) || std::isnan(out[i].im)) out[i] = {undefined, undefined};
    }
  } else if (std::isnan(realOf(v))) {
    out[i] = undefined;
  } else if (i == 0 || i == n - 1) {
    out[i] = realOf(v);
  } else {
    out[i] = windowMean(re, i, h);
  }
}

template <class Y, class Y1>
void smooth(Y* out, const Y1* in, unsigned n, size_t stride, unsigned halfWidth) {
  if (n == 0) return;
  // Points 1 … n-2 whose window has the full half-width, when it is 1 or 2.
  const unsigned reach = std::max(halfWidth, 1u);
  const bool fixed = (halfWidth == 1 || halfWidth == 2) && n > 2 * reach;
  const unsigned from = fixed ? reach : n, to = fixed ? n - reach : n;
  for (unsigned i = 0; i < std::min(from, n); ++i) point(out, in, stride, n, halfWidth, i);
  if (fixed) {
    if (halfWidth == 1) {
      stride == 1 ? interiorOfContiguous<1>(out, in, from, to) : interior<1, 0>(out, in, stride, from, to);
    } else {
      stride == 1 ? interiorOfContiguous<2>(out, in, from, to) : interior<2, 0>(out, in, stride, from, to);
    }
    for (unsigned i = to; i < n; ++i) point(out, in, stride, n, halfWidth, i);
  }
}

// The y loops of the copying form: a double result from real values, a
// complex double one from any.
template <class F>
bool withFilterResult(const curveOperatorForms::cResultValues& result, const curveOperatorForms::cSourceValues& source,
                      F&& f) {
  using curveOperatorForms::cElement;
  return curveOperatorForms::visitY(source, [&](auto* y) {
    using V = std::remove_cv_t<std::remove_pointer_t<decltype(y)>>;
    if (result.y == cElement::complex) {
      f(result.ydc, y);
      return true;
    }
    if constexpr (!isComplex<V>) {
      if (result.y == cElement::real) {
        f(result.yd, y);
        return true;
      }
    }
    return false;
  });
}

}  // namespace movingAverage
}  // namespace

template <class Op, class Y, class Y1>
void cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurveImpl(Y* result, const Y1* source, unsigned n,
                                                                           unsigned stride, Op& op) const {
  movingAverage::smooth(result, source, n, stride, op.halfWidth);
}

template <class Op>
bool cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurve(cPostProcessCurveDescription& handle,
                                                                        Op& op) const {
  return curveOperatorForms::updateInPlace(handle, [&](auto* y, unsigned n) {
    // Every mean is taken over the values as they were.
    using V = std::remove_pointer_t<decltype(y)>;
    const std::vector<V> before(y, y + n);
    applyFilterOperatorToSingleCurveImpl(y, before.data(), n, 1, op);
  });
}

template <class Op>
bool cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurve(cPostProcessCurveDescription& result,
                                                                        const cPostProcessCurveDescription& source,
                                                                        Op& op) const {
  return curveOperatorForms::fillCopy(result, source, [&](const auto& target, const auto& values) {
    return movingAverage::withFilterResult(target, values, [&](auto* r, auto* y) {
      applyFilterOperatorToSingleCurveImpl(r, y, values.count, values.step, op);
    });
  });
}

using baseExpressionOperator::cOpSmoothAverage;

template bool cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurve<cOpSmoothAverage>(
    cPostProcessCurveDescription&, cOpSmoothAverage&) const;
template bool cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurve<cOpSmoothAverage>(
    cPostProcessCurveDescription&, const cPostProcessCurveDescription&, cOpSmoothAverage&) const;
template void cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurveImpl<cOpSmoothAverage, double, double>(
    double*, const double*, unsigned, unsigned, cOpSmoothAverage&) const;
template void cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurveImpl<cOpSmoothAverage, double, float>(
    double*, const float*, unsigned, unsigned, cOpSmoothAverage&) const;
template void
cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurveImpl<cOpSmoothAverage, double_complex, double>(
    double_complex*, const double*, unsigned, unsigned, cOpSmoothAverage&) const;
template void
cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurveImpl<cOpSmoothAverage, double_complex, float>(
    double_complex*, const float*, unsigned, unsigned, cOpSmoothAverage&) const;
template void cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurveImpl<cOpSmoothAverage, double_complex,
                                                                                     double_complex>(
    double_complex*, const double_complex*, unsigned, unsigned, cOpSmoothAverage&) const;
template void cPostProcessCurveDescriptionUser::applyFilterOperatorToSingleCurveImpl<cOpSmoothAverage, double_complex,
                                                                                     float_complex>(
    double_complex*, const float_complex*, unsigned, unsigned, cOpSmoothAverage&) const;

}  // namespace ox3
