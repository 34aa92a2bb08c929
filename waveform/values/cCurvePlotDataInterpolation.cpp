// Values and slopes of a curve at an x, and the placing of the index hint.

#include <cmath>
#include <limits>

#include "waveform/operators/oxBasicOperators.h"
#include "waveform/values/cCurvePlotData.h"
#include "waveform/values/curveAxisWalk.h"
#include "waveform/values/curveValueParts.h"

namespace ox3 {

using namespace derivedCurveFunction;

namespace {

using curveValueParts::converted;
using curveValueParts::missing;

// a + (b - a) × num / den, part by part for complex values.
template <class Y>
Y lerp(const Y& a, const Y& b, double num, double den) {
  // The difference is formed in double and narrowed only at the end, so float data loses no
  // precision in between. den must not be zero. With a = 10, b = 20, den = 4, num = 1 gives 12.5,
  // and num = -1 extrapolates to 7.5.
  if constexpr (curveValueParts::isComplex<Y>) {
    using part = decltype(a.re);
    return Y{static_cast<part>(a.re + (double(b.re) - a.re) * num / den),
             static_cast<part>(a.im + (double(b.im) - a.im) * num / den)};
  } else {
    return static_cast<Y>(double(a) + (double(b) - double(a)) * num / den);
  }
}

template <class Y>
Y mean(const Y& a, const Y& b) {
  // Used where two points share an x and a line through them has no defined slope. Widening before
  // the addition keeps large float values from overflowing.
  if constexpr (curveValueParts::isComplex<Y>) {
    using part = decltype(a.re);
    return Y{static_cast<part>((double(a.re) + b.re) / 2), static_cast<part>((double(a.im) + b.im) / 2)};
  } else {
    return static_cast<Y>((double(a) + double(b)) / 2);
  }
}

// Interpolates evenly along the logarithm of x. Real values are left to the operator library,
// while complex ones are worked out here part by part. If saveLog10 gives 0, 1 and 2 for 1, 10 and
// 100, then x = 10 lies halfway between the ends.
template <class X, class Y>
Y logRule(X x, X x0, X x1, const Y& y0, const Y& y1) {
  if constexpr (curveValueParts::isComplex<Y>) {
    if (x1 == x0) return mean(y0, y1);
    const double l0 = oxBasicOperators::saveLog10(x0), l1 = oxBasicOperators::saveLog10(x1);
    // Two different x values can round to the same logarithm, which would make the denominator of
    // lerp zero.
    if (l1 == l0) return mean(y0, y1);
    return lerp(y0, y1, oxBasicOperators::saveLog10(x) - l0, l1 - l0);
  } else {
    return static_cast<Y>(oxBasicOperators::interpolate_save_log(x, x0, x1, y0, y1));
  }
}

// Difference quotient between two points: 1 and 4 over a width of 2 give 1.5. A width of zero
// yields positive infinity whichever way the value jumps, in both parts of a complex result.
template <class Y>
Y slope(const Y& a, const Y& b, double d) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if constexpr (curveValueParts::isComplex<Y>) {
    using part = decltype(a.re);
    if (d == 0) return Y{static_cast<part>(inf), static_cast<part>(inf)};
    return Y{static_cast<part>((double(b.re) - a.re) / d), static_cast<part>((double(b.im) - a.im) / d)};
  } else {
    if (d == 0) return static_cast<Y>(inf);
    return static_cast<Y>((double(b) - double(a)) / d);
  }
}

using curveValueParts::between;
using curveAxisWalk::walk;

// Value on the segment from point f to f + 1, so f must not be the last point. x is not checked
// against the ends; on a linear axis an x outside them is extrapolated. result is written only
// when true is returned.
template <class X, class Y>
bool twoPointRule(const cCurvePlotData&, X x, const X* xs, const Y* ys, unsigned f, Y& result,
                  complex_data_conversion_type conversion, bool logX, double logMinimum, unsigned start,
                  unsigned stride) {
  const Y& ya = ys[start + size_t(stride) * f];
  const Y& yb = ys[start + size_t(stride) * (f + 1)];
  X xa = xs[f];
  const X xb = xs[f + 1];
  // At a vertical step the later point wins and nothing is blended. Settling this first also keeps
  // a zero width away from the linear rule below.
  if (xa == xb) {
    if (missing(yb)) return false;
    result = converted(conversion, yb);
    return true;
  }
  // With one end missing there is no line to follow, so only an x that falls exactly on the other
  // end has a value. The next block does the same for the other side.
  if (missing(ya)) {
    if (missing(yb) || !(x == xb)) return false;
    result = converted(conversion, yb);
    return true;
  }
  if (missing(yb)) {
    if (!(x == xa)) return false;
    result = converted(conversion, ya);
    return true;
  }
  // The points are converted first and then interpolated. For a non-linear conversion the reverse
  // order would give a different curve between the points.
  const Y ca = converted(conversion, ya), cb = converted(conversion, yb);
  if (logX) {
    // Raises the start of the segment to the floor before the logarithm is taken: with xa = 0 and
    // logMinimum = 0.001 the segment is treated as starting at 0.001. The copy in xa changes, not
    // the stored array.
    if (logMinimum > double(xa)) xa = static_cast<X>(logMinimum);
    result = logRule<X, Y>(x, xa, xb, ca, cb);
  } else {
    result = lerp(ca, cb, double(x) - double(xa), double(xb) - double(xa));
  }
  return true;
}

// Shared by both sorted directions: finds the segment for x from the hint, then applies the
// two-point rule. index ends on the start of the segment used, or on the last point if that point
// is missing or the only one.
template <class X, class Y>
bool monotoneValue(const cCurvePlotData& buffer, X x, const X* xs, const Y* ys, unsigned& index, Y& result,
                   complex_data_conversion_type conversion, bool logX, double logMinimum, unsigned start,
                   unsigned stride, unsigned count, bool increasing) {
  if (count == 0) return false;
  if (index >= count) index = count - 1;
  unsigned f = increasing ? walk(xs, count, index, double(x), [x](X v) { return v < x; }, [x](X v) { return v > x; })
                          : walk(xs, count, index, double(x), [x](X v) { return v > x; }, [x](X v) { return v < x; });
  index = f;
  if (f == count - 1) {
    const Y& last = ys[start + size_t(stride) * f];
    if (missing(last)) return false;
    // A single point counts as a constant curve: its value is returned whatever x is.
    if (count == 1) {
      result = converted(conversion, last);
      return true;
    }
    // No segment starts at the last point, so the one before it is used. On a linear axis an x
    // past the end therefore continues that line: points (1, 10) and (2, 30) give 50 at x = 3.
    f = count - 2;
    index = f;
  }
  return twoPointRule(buffer, x, xs, ys, f, result, conversion, logX, logMinimum, start, stride);
}

}  // namespace

template <class X, class Y>
bool cCurvePlotData::computeInterpolatedValueIncreasing(X x, const X* xValues, const Y* yValues, unsigned& index,
                                                        Y& result, complex_data_conversion_type conversion, bool logX,
                                                        double logMinimum, unsigned start, unsigned stride,
                                                        unsigned count) const {
  return monotoneValue(*this, x, xValues, yValues, index, result, conversion, logX, logMinimum, start, stride, count,
                       true);
}

template <class X, class Y>
bool cCurvePlotData::computeInterpolatedValueDecreasing(X x, const X* xValues, const Y* yValues, unsigned& index,
                                                        Y& result, complex_data_conversion_type conversion, bool logX,
                                                        double logMinimum, unsigned start, unsigned stride,
                                                        unsigned count) const {
  return monotoneValue(*this, x, xValues, yValues, index, result, conversion, logX, logMinimum, start, stride, count,
                       false);
}

// Interpolates around the point at index without searching, so the caller has to place index
// first, as computeInterpolatedValue does. index itself is not changed; a value too large is
// clamped in the local i.
template <class X, class Y>
bool cCurvePlotData::computeInterpolatedValueNone(X x, const X* xValues, const Y* yValues, unsigned& index,
                                                  Y& result, complex_data_conversion_type conversion, bool logX,
                                                  double, unsigned start, unsigned stride, unsigned count,
                                                  bool extrapolate) const {
  if (count == 0) return false;
  const unsigned i = index < count ? index : count - 1;
  auto y = [&](unsigned k) -> const Y& { return yValues[start + size_t(stride) * k]; };
  // The point at i anchors both possible segments, so without its value neither neighbour can
  // help.
  if (missing(y(i))) return false;
  const Y yi = converted(conversion, y(i));
  if (x == xValues[i]) {
    result = yi;
    return true;
  }
  if (count == 1) return false;
  // The other point may lie on either side of i. With xi = 4, xo = 2 and x = 3 both differences
  // are negative, -1 / -2, and the result is still halfway. Two points with the same x give their
  // mean.
  auto interpolate = [&](unsigned other) {
    const Y yo = converted(conversion, y(other));
    const X xi = xValues[i], xo = xValues[other];
    if (logX) {
      result = logRule<X, Y>(x, xi, xo, yi, yo);
    } else {
      result = xi != xo ? lerp(yi, yo, double(x) - double(xi), double(xo) - double(xi)) : mean(yi, yo);
    }
    return true;
  };
  if (i > 0 && !missing(y(i - 1)) && (extrapolate || between(x, xValues[i - 1], xValues[i]))) return interpolate(i - 1);
  // The bound is tested first so that y(i + 1) is not read past the end.
  if (i >= count - 1 || missing(y(i + 1))) return false;
  // Without extrapolate, x has to lie between the two stored x values, or there is no result.
  if (!extrapolate && !between(x, xValues[i], xValues[i + 1])) return false;
  return interpolate(i + 1);
}

template <class X, class Y>
bool cCurvePlotData::computeInterpolatedValue(X x, const X* xValues, const Y* yValues, unsigned& index, Y& result,
                                              complex_data_conversion_type conversion, bool logX, double logMinimum,
                                              unsigned start, unsigned stride, unsigned count,
                                              value_monotony_type monotony, bool extrapolate) const {
  switch (monotony) {
    case monotony_unknown:
    case monotony_none: {
      // NaN stands for having no y to steer the search, and needs setting part by part for complex
      // types.
      Y unknown{};
      if constexpr (curveValueParts::isComplex<Y>) {
        unknown.re = unknown.im = std::numeric_limits<decltype(unknown.re)>::quiet_NaN();
      } else {
        unknown = std::numeric_limits<Y>::quiet_NaN();
      }
      // The return value is deliberately not used to stop: when no segment holds x, index stays at
      // the clamped hint, and the next call decides through extrapolate whether a value can still
      // be given.
      adjustSweepIndex(x, xValues, unknown, yValues, index, conversion, start, stride, count, monotony);
      return computeInterpolatedValueNone(x, xValues, yValues, index, result, conversion, logX, logMinimum, start,
                                          stride, count, extrapolate);
    }
    // A constant axis takes the rising path. There the two x values of a segment are equal, so the
    // two-point rule returns the later value.
    case monotony_constant:
    case monotony_increasing:
    case monotony_strictly_increasing:
      return computeInterpolatedValueIncreasing(x, xValues, yValues, index, result, conversion, logX, logMinimum,
                                                start, stride, count);
    case monotony_decreasing:
    case monotony_strictly_decreasing:
      return computeInterpolatedValueDecreasing(x, xValues, yValues, index, result, conversion, logX, logMinimum,
                                                start, stride, count);
    default:
      return false;
  }
}

// Moves index to the start of the segment holding x. How repeated x values are treated depends on
// the monotony. y matters only for a non-strict falling axis and must be in converted form,
// because it is compared with converted values.
template <class X, class Y>
bool cCurvePlotData::adjustSweepIndex(X x, const X* xs, const Y& y, const Y* yValues, unsigned& index,
                                      complex_data_conversion_type conversion, unsigned start, unsigned stride,
                                      unsigned count, value_monotony_type monotony) const {
  if (count == 0) return false;
  if (index >= count) index = count - 1;
  const unsigned i = index;
  switch (monotony) {
    case monotony_unknown:
    case monotony_none:
      // The segment at the hint and the one before it are tried ahead of the full scan, so a curve
      // that passes x several times stays on the branch the caller was on. For x values 0, 5, 2, 8
      // with x = 3 and hint 3, index becomes 2, although the scan from the front would stop at 0.
      if (i < count - 1 && between(x, xs[i], xs[i + 1])) return true;
      if (i > 0 && between(x, xs[i - 1], xs[i])) {
        index = i - 1;
        return true;
      }
      if (count < 2) return false;
      for (unsigned k = 1; k < count; ++k) {
        if (between(x, xs[k - 1], xs[k])) {
          index = k - 1;
          return true;
        }
      }
      // x lies in no segment; index keeps the clamped hint.
      return false;
    case monotony_constant:
    case monotony_strictly_increasing:
      index = walk(xs, count, i, double(x), [x](X v) { return v < x; }, [x](X v) { return v > x; });
      return true;
    case monotony_strictly_decreasing:
      index = walk(xs, count, i, double(x), [x](X v) { return v > x; }, [x](X v) { return v < x; });
      return true;
    case monotony_increasing:
      // Unlike the strict case, an x equal to the target still counts as before it, so the walk
      // may move on through repeated values instead of stopping at the first.
      index = walk(xs, count, i, double(x), [x](X v) { return v <= x; }, [x](X v) { return v > x; });
      return true;
    case monotony_decreasing: {
      unsigned k = walk(xs, count, i, double(x), [x](X v) { return v >= x; }, [x](X v) { return v < x; });
      index = k;
      // Without y values or a usable y, the place found by x alone is the answer.
      if (yValues == nullptr || !curveValueParts::usable(y)) return true;
      auto yAt = [&](unsigned p) { return converted(conversion, yValues[start + size_t(stride) * p]); };
      // Goes back through points that share this x and looks for the jump that contains y. With x
      // values 3, 2, 2, 1, y values 0, 4, 9, 9 and x = 2, starting at k = 2, y = 6 lies between 4
      // and 9 and index is 2; y = 2 fits the pair before it and index is 1. Without a match, index
      // stays where the walk put it.
      for (; k > 0 && xs[k] == x; --k) {
        if (curveValueParts::valueBetween(y, yAt(k - 1), yAt(k))) {
          index = k;
          return true;
        }
      }
      return true;
    }
    default:
      return false;
  }
}

// Slope at x around a point already chosen by index. index is not clamped here; one out of range
// simply fails. On a stored point with neighbours on both sides three points are used, elsewhere
// the slope of one segment.
template <class X, class Y>
bool cCurvePlotData::computeInterpolatedGradientIncreasing(X x, const X* xs, const Y* yValues, unsigned& index,
                                                           Y& result, complex_data_conversion_type conversion,
                                                           unsigned start, unsigned stride, unsigned count) const {
  const unsigned i = index;
  if (i >= count) return false;
  auto y = [&](unsigned k) { return converted(conversion, yValues[start + size_t(stride) * k]); };
  if (missing(yValues[start + size_t(stride) * i])) return false;
  auto segment = [&](unsigned a, unsigned b) {
    result = slope(y(a), y(b), double(xs[b]) - double(xs[a]));
    return true;
  };
  // The last point has no segment after it, so the one before it supplies the slope. An x beyond
  // the last point has no slope and is refused, not extrapolated.
  if (i == count - 1) {
    if (x > xs[i]) return false;
    // A single point has no direction, so its slope is zero.
    if (count == 1) {
      result = Y{};
      return true;
    }
    return segment(i - 1, i);
  }
  // Nothing lies before the first point, so a one-sided difference is used; this also keeps i - 1
  // below from wrapping.
  if (i == 0) {
    if (x < xs[0]) return false;
    return segment(0, 1);
  }
  // The slope changes at a stored point, so the neighbours on both sides take part. The end cases
  // have returned by now, so i - 1 and i + 1 both exist. The point itself is passed first.
  if (x == xs[i]) {
    oxBasicOperators::difference_quotient_order_2(result, xs[i], xs[i + 1], xs[i - 1], y(i), y(i + 1), y(i - 1));
    return true;
  }
  // x may also sit on the far end of the segment. The same formula is then centred on i + 1, which
  // needs a point at i + 2; without one the plain segment slope is used.
  if (x == xs[i + 1] && i + 2 < count) {
    oxBasicOperators::difference_quotient_order_2(result, xs[i + 1], xs[i], xs[i + 2], y(i + 1), y(i), y(i + 2));
    return true;
  }
  // Between stored points the slope is constant: from (1, 2) to (3, 8) it is 6 / 2 = 3 wherever x
  // lies.
  return segment(i, i + 1);
}

template <class X, class Y>
bool cCurvePlotData::computeInterpolatedGradientImpl(X x, const X* xValues, const Y& y, const Y* yValues,
                                                     unsigned& index, Y& result,
                                                     complex_data_conversion_type conversion, unsigned start,
                                                     unsigned stride, unsigned count,
                                                     value_monotony_type monotony) const {
  // Has to come first, because the gradient method does not search for x and trusts index. If no
  // place is found, result is left untouched.
  if (!adjustSweepIndex(x, xValues, y, yValues, index, conversion, start, stride, count, monotony)) return false;
  return computeInterpolatedGradientIncreasing(x, xValues, yValues, index, result, conversion, start, stride, count);
}

// Covers the public entry points and the steps they call. The helpers in the unnamed namespace
// need no line here, since these instantiations pull them in.
#define OX_INTERPOLATION_PAIR(X, Y)                                                                                \
  template bool cCurvePlotData::computeInterpolatedValue<X, Y>(X, const X*, const Y*, unsigned&, Y&,              \
                                                               complex_data_conversion_type, bool, double,        \
                                                               unsigned, unsigned, unsigned, value_monotony_type, \
                                                               bool) const;                                       \
  template bool cCurvePlotData::computeInterpolatedValueIncreasing<X, Y>(                                          \
      X, const X*, const Y*, unsigned&, Y&, complex_data_conversion_type, bool, double, unsigned, unsigned,        \
      unsigned) const;                                                                                             \
  template bool cCurvePlotData::computeInterpolatedValueDecreasing<X, Y>(                                          \
      X, const X*, const Y*, unsigned&, Y&, complex_data_conversion_type, bool, double, unsigned, unsigned,        \
      unsigned) const;                                                                                             \
  template bool cCurvePlotData::computeInterpolatedValueNone<X, Y>(X, const X*, const Y*, unsigned&, Y&,          \
                                                                   complex_data_conversion_type, bool, double,    \
                                                                   unsigned, unsigned, unsigned, bool) const;     \
  template bool cCurvePlotData::computeInterpolatedGradientImpl<X, Y>(                                             \
      X, const X*, const Y&, const Y*, unsigned&, Y&, complex_data_conversion_type, unsigned, unsigned, unsigned,  \
      value_monotony_type) const;                                                                                  \
  template bool cCurvePlotData::computeInterpolatedGradientIncreasing<X, Y>(                                       \
      X, const X*, const Y*, unsigned&, Y&, complex_data_conversion_type, unsigned, unsigned, unsigned) const;     \
  template bool cCurvePlotData::adjustSweepIndex<X, Y>(X, const X*, const Y&, const Y*, unsigned&,                \
                                                       complex_data_conversion_type, unsigned, unsigned, unsigned, \
                                                       value_monotony_type) const;

// A real or complex y is combined with a float or double x. For the complex pairs the helpers
// above compile their part-by-part branches.
OX_INTERPOLATION_PAIR(double, double)
OX_INTERPOLATION_PAIR(float, double)
OX_INTERPOLATION_PAIR(double, float)
OX_INTERPOLATION_PAIR(float, float)
OX_INTERPOLATION_PAIR(double, float_complex)
OX_INTERPOLATION_PAIR(float, float_complex)
OX_INTERPOLATION_PAIR(double, double_complex)
OX_INTERPOLATION_PAIR(float, double_complex)

#undef OX_INTERPOLATION_PAIR

}  // namespace ox3
