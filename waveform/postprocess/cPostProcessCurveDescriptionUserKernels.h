#ifndef OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERKERNELS_H
#define OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERKERNELS_H

// The two element kernels of cPostProcessCurveDescriptionUser that combine
// two curves point by point: the shared-x kernel pairs points by their
// place in increasing x, the merge kernel interpolates both operands at the
// result's x values. One instance per functor and element types, the
// functor's element operation inlined; they work on raw arrays and know no
// curve. cPostProcessCurveDescriptionUser.h includes this file through
// cPostProcessCurveDescriptionUserBinaryOperators.h; include that one.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "waveform/operators/baseExpressionOperatorElements.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3::curveKernels {

using baseExpressionOperator::element::isComplex;
using baseExpressionOperator::element::isUndefined;
using baseExpressionOperator::element::toComplex;
using baseExpressionOperator::element::widen;

// The undefined value of a result element: the default quiet NaN, in both
// parts of a complex value.
template <class Y>
Y undefinedValue() {
  if constexpr (isComplex<Y>) {
    return Y{std::nan(""), std::nan("")};
  } else {
    return std::nan("");
  }
}

// out receives op(a, b), a from the first operand and b from the second,
// each in its own element type.
template <class Op, class Y, class A, class B>
inline void combine(const Op& op, Y& out, const A& a, const B& b) {
  if constexpr (isComplex<Y>) {
    out = toComplex(op(a, b));
  } else {
    out = op(a, b);
  }
}

// The value of one shared-x point: NaN when either value is undefined.
template <class Op, class Y, class A, class B>
inline void combineDefined(const Op& op, Y& out, const A& a, const B& b, const Y& undefined) {
  if (isUndefined(a) || isUndefined(b)) {
    out = undefined;
  } else {
    combine(op, out, a, b);
  }
}

// From this many points on (8 MiB an array, more than the caches keep for
// one core) a real shared-x result is stored around the caches, so that
// the stores need not first read the lines they fill.
inline constexpr unsigned kStreamingCount = 1u << 20;

// Whether stores to `store` land just behind loads from `load` within a
// page: such a load matches the low address bits of a store made a moment
// before and waits for it, and beside streamed stores, which wait in the
// write-combining buffers, that costs many times the loop.
inline bool storesTrailLoads(const void* store, const void* load) {
  const std::uintptr_t gap = (reinterpret_cast<std::uintptr_t>(store) - reinterpret_cast<std::uintptr_t>(load)) & 4095;
  return gap != 0 && gap < 1024;
}

template <class... Loads>
bool streamingStalls(const double* rx, const double* ry, const Loads*... loads) {
  return ((storesTrailLoads(rx, loads) || storesTrailLoads(ry, loads)) || ...);
}

// The shared-x loop of plain curves in stored order with double x and real
// values, storing two results at a time around the caches where the
// processor can.
template <class Op, class Y1, class Y2>
void sharedXStreamed(double* rx, double* ry, unsigned n, const double* x1, const Y1* y1, const Y2* y2, const Op& op) {
  const double undefined = undefinedValue<double>();
  unsigned i = 0;
#if defined(__SSE2__)
  for (; i < n && (reinterpret_cast<std::uintptr_t>(ry + i) & 15) != 0; ++i) {
    rx[i] = x1[i];
    combineDefined(op, ry[i], y1[i], y2[i], undefined);
  }
  const bool xAligned = (reinterpret_cast<std::uintptr_t>(rx + i) & 15) == 0;
  // A block of results first, then its x: two streams stored around the
  // caches at once run at a fraction of one stream's speed on some
  // processors, one after the other at nearly its speed. The values are
  // fetched a page ahead, where the processor's own prefetching falls behind.
  constexpr unsigned kBlock = 8192;
  if (xAligned) {
    for (; i + kBlock <= n; i += kBlock) {
      for (unsigned k = i; k < i + kBlock; k += 2) {
        if ((k & 7) == 0) {
          const unsigned ahead = std::min(k + 512, n - 1);
          _mm_prefetch(reinterpret_cast<const char*>(y1 + ahead), _MM_HINT_T0);
          _mm_prefetch(reinterpret_cast<const char*>(y2 + ahead), _MM_HINT_T0);
        }
        double first, second;
        combineDefined(op, first, y1[k], y2[k], undefined);
        combineDefined(op, second, y1[k + 1], y2[k + 1], undefined);
        _mm_stream_pd(ry + k, _mm_set_pd(second, first));
      }
      for (unsigned k = i; k < i + kBlock; k += 2) _mm_stream_pd(rx + k, _mm_loadu_pd(x1 + k));
    }
  }
  for (; i + 1 < n; i += 2) {
    double first, second;
    combineDefined(op, first, y1[i], y2[i], undefined);
    combineDefined(op, second, y1[i + 1], y2[i + 1], undefined);
    _mm_stream_pd(ry + i, _mm_set_pd(second, first));
    if (xAligned) {
      _mm_stream_pd(rx + i, _mm_loadu_pd(x1 + i));
    } else {
      rx[i] = x1[i];
      rx[i + 1] = x1[i + 1];
    }
  }
#endif
  for (; i < n; ++i) {
    rx[i] = x1[i];
    combineDefined(op, ry[i], y1[i], y2[i], undefined);
  }
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

// One operand of the merge kernel: a walk in increasing x (forwards from
// its first point, or backwards from its last) and the bracket of two
// walk positions that only moves on. The operand holds at least one point.
template <class XT, class YT>
class cBracket {
 public:
  cBracket(const XT* x, const YT* y, int stride, unsigned count, bool forwards)
      : xAt_(forwards ? x : x + (count - 1)),
        upperY_(forwards ? y : y + ptrdiff_t(count - 1) * stride),
        xStep_(forwards ? 1 : -1),
        yStep_(forwards ? ptrdiff_t(stride) : -ptrdiff_t(stride)),
        remaining_(count - 1) {
    lowerX_ = upperX_ = double(*xAt_);
    lowerY_ = upperY_;
  }

  // Moves on while t reaches the upper point and a next point exists; a
  // NaN t or a NaN upper x never moves it.
  void advanceTo(double t) {
    while (remaining_ != 0 && t >= upperX_) {
      lowerX_ = upperX_;
      lowerY_ = upperY_;
      xAt_ += xStep_;
      upperY_ += yStep_;
      --remaining_;
      upperX_ = double(*xAt_);
    }
  }

  // Both stored ends of the bracket are defined.
  bool defined() const { return !isUndefined(*lowerY_) && !isUndefined(*upperY_); }

  // The value at t: the mean of the ends when their x are equal, else the
  // line through them (the product formed before the division for a real
  // operand, one weight for both parts of a complex one); rounded to the
  // operand's precision.
  YT valueAt(double t) const {
    if constexpr (isComplex<YT>) {
      using part = decltype(YT{}.re);
      const double_complex l = widen(*lowerY_), u = widen(*upperY_);
      if (lowerX_ == upperX_) {
        return YT{static_cast<part>((l.re + u.re) * 0.5), static_cast<part>((l.im + u.im) * 0.5)};
      }
      const double w = (t - lowerX_) / (upperX_ - lowerX_);
      return YT{static_cast<part>(l.re + (u.re - l.re) * w), static_cast<part>(l.im + (u.im - l.im) * w)};
    } else {
      const double l = widen(*lowerY_), u = widen(*upperY_);
      if (lowerX_ == upperX_) return static_cast<YT>((l + u) * 0.5);
      return static_cast<YT>(l + (u - l) * (t - lowerX_) / (upperX_ - lowerX_));
    }
  }

 private:
  const XT* xAt_;  // the upper point's x
  const YT* upperY_;
  const YT* lowerY_;
  ptrdiff_t xStep_, yStep_;
  unsigned remaining_;  // walk positions after the upper point
  double lowerX_ = 0, upperX_ = 0;
};

}  // namespace ox3::curveKernels

namespace ox3 {

template <class Op, class X, class Y, class X1, class Y1, class Y2>
void cPostProcessCurveDescriptionUser::applyOperatorToTwoCurvesImpl(X* rx, Y* ry, unsigned n, const X1* x1,
                                                                    const Y1* y1, int stride1, const Y2* y2,
                                                                    int stride2, Op& op,
                                                                    value_monotony_type monotony1,
                                                                    value_monotony_type monotony2) const {
  const bool forward1 = derivedCurveFunction::check_monotony_increasing(monotony1);
  const bool forward2 = derivedCurveFunction::check_monotony_increasing(monotony2);
  if (n == 0) return;
  const Y undefined = curveKernels::undefinedValue<Y>();
  if (forward1 && forward2 && stride1 == 1 && stride2 == 1) {
    // Plain curves in stored order, the common case: indexed so that the
    // loop vectorises.
    if constexpr (std::is_same_v<X, double> && std::is_same_v<Y, double> && std::is_same_v<X1, double>) {
      if (n >= curveKernels::kStreamingCount && !curveKernels::streamingStalls(rx, ry, x1, y1, y2)) {
        curveKernels::sharedXStreamed(rx, ry, n, x1, y1, y2, op);
        return;
      }
    }
    for (unsigned i = 0; i < n; ++i) {
      rx[i] = static_cast<X>(x1[i]);
      curveKernels::combineDefined(op, ry[i], y1[i], y2[i], undefined);
    }
    return;
  }
  const ptrdiff_t last = ptrdiff_t(n) - 1;
  const X1* px = forward1 ? x1 : x1 + last;
  const Y1* pa = forward1 ? y1 : y1 + last * stride1;
  const Y2* pb = forward2 ? y2 : y2 + last * stride2;
  const ptrdiff_t dx = forward1 ? 1 : -1;
  const ptrdiff_t da = forward1 ? ptrdiff_t(stride1) : -ptrdiff_t(stride1);
  const ptrdiff_t db = forward2 ? ptrdiff_t(stride2) : -ptrdiff_t(stride2);
  for (unsigned i = 0; i < n; ++i, px += dx, pa += da, pb += db) {
    rx[i] = static_cast<X>(*px);
    curveKernels::combineDefined(op, ry[i], *pa, *pb, undefined);
  }
}

template <class Op, class X, class Y, class X1, class Y1, class X2, class Y2>
void cPostProcessCurveDescriptionUser::applyOperatorToTwoCurvesImpl(const X* rx, Y* ry, unsigned n, const X1* x1,
                                                                    const Y1* y1, int stride1, unsigned count1,
                                                                    const X2* x2, const Y2* y2, int stride2,
                                                                    unsigned count2, Op& op,
                                                                    value_monotony_type monotony1,
                                                                    value_monotony_type monotony2) const {
  if (n == 0) return;
  curveKernels::cBracket<X1, Y1> a(x1, y1, stride1, count1, derivedCurveFunction::check_monotony_increasing(monotony1));
  curveKernels::cBracket<X2, Y2> b(x2, y2, stride2, count2, derivedCurveFunction::check_monotony_increasing(monotony2));
  const Y undefined = curveKernels::undefinedValue<Y>();
  for (unsigned i = 0; i < n; ++i) {
    const double t = double(rx[i]);
    a.advanceTo(t);
    b.advanceTo(t);
    if (a.defined() && b.defined()) {
      curveKernels::combine(op, ry[i], a.valueAt(t), b.valueAt(t));
    } else {
      ry[i] = undefined;
    }
  }
}

}  // namespace ox3

#endif  // OX_WAVEFORM_POSTPROCESS_CPOSTPROCESSCURVEDESCRIPTIONUSERKERNELS_H
