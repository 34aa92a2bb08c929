// Exact stored values at an x, the stored x nearest to an x, and integrals.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "waveform/values/cCurvePlotData.h"
#include "waveform/values/curveAxisWalk.h"
#include "waveform/values/curveValueParts.h"

namespace ox3 {

using namespace derivedCurveFunction;
using curveAxisWalk::axisOf;
using curveAxisWalk::eAxis;
using curveAxisWalk::walk;

namespace {

// The x of sparse record r: the low 32 bits of its position index xValues.
template <class T>
double recordX(const T* xValues, const char* records, unsigned recordSize, unsigned r) {
  // The records are raw bytes spaced recordSize apart and may not be aligned for a 64-bit read, so
  // the position is copied out instead of being read through a cast pointer. Widening r to size_t
  // first keeps the byte offset from wrapping at 32 bits. With recordSize 12, record 3 is read
  // from bytes 36 to 43, so each record needs at least eight readable bytes.
  uint64_t position;
  std::memcpy(&position, records + size_t(r) * recordSize, sizeof position);
  return double(xValues[uint32_t(position)]);
}

// The nearer of the point in force at x (j) and the one after it; ties to j.
template <class XAt>
void nearer(double x, XAt xAt, unsigned j, unsigned count, unsigned& index, double& result) {
  // index stays on j even when the point after it supplies the result, so the two outputs can name
  // different points. With x values 1 and 2 and x = 1.8, j = 0 gives index 0 but result 2.
  index = j;
  result = xAt(j);
  // The bound on j + 1 comes first because j may be the last point. The negated <= keeps j on a
  // tie, and moves on to j + 1 when either distance is NaN.
  if (j + 1 < count && !(std::fabs(xAt(j) - x) <= std::fabs(xAt(j + 1) - x))) result = xAt(j + 1);
}

template <class Y>
double real(const Y& y) {
  return double(y);
}

}  // namespace

// Looks for a stored x equal to the given one and returns its converted y. index is the starting
// hint on entry and the place reached on exit, and it may have moved even when the answer is
// false. result is written only on a match.
template <class X, class Y>
bool cCurvePlotData::computeCorrespondingValue(X x, const X* xs, const Y* yValues, unsigned& index, Y& result,
                                               complex_data_conversion_type conversion, unsigned start,
                                               unsigned stride, unsigned count, value_monotony_type monotony) const {
  const eAxis axis = axisOf(monotony);
  if (axis == eAxis::invalid || count == 0) return false;
  // A hint left over from a longer curve is pulled back to the last point. The empty case has to
  // be gone by now, or count - 1 would wrap around.
  if (index >= count) index = count - 1;
  // An unsorted axis takes neither branch, so there just the element at the hint is compared; a
  // match elsewhere in the array is not searched for.
  if (axis == eAxis::increasing) {
    index = walk(xs, count, index, double(x), [x](X v) { return v < x; }, [x](X v) { return v > x; });
  } else if (axis == eAxis::decreasing) {
    index = walk(xs, count, index, double(x), [x](X v) { return v > x; }, [x](X v) { return v < x; });
  }
  // The comparison is exact and made in X, with no tolerance. A NaN on either side fails it.
  if (!(xs[index] == x)) return false;
  // y values may be interleaved with other data: with start 1 and stride 2, index 3 reads element
  // 7.
  result = curveValueParts::converted(conversion, yValues[start + size_t(stride) * index]);
  return true;
}

// Finds the stored x nearest to x. A sorted axis uses index as a hint, while an unsorted one
// ignores it and compares every point. For a sorted axis index ends on the point in force at x,
// which need not be the one whose x is returned.
template <class T>
bool cCurvePlotData::computeClosestXValue(double x, const T* xs, unsigned& index, double& result, unsigned count,
                                          value_monotony_type monotony) const {
  const eAxis axis = axisOf(monotony);
  if (axis == eAxis::invalid || count == 0) return false;
  if (axis == eAxis::unsorted) {
    unsigned best = 0;
    double distance = std::fabs(double(xs[0]) - x);
    for (unsigned i = 1; i < count; ++i) {
      const double d = std::fabs(double(xs[i]) - x);
      // The strict < keeps the earliest of several equally near points. For 5, 1, 3 and x = 2 the
      // distances are 3, 1, 1, so best is 1 and the result is 1.
      if (d < distance) best = i, distance = d;
    }
    index = best;
    result = double(xs[best]);
    return true;
  }
  if (index >= count) index = count - 1;
  const bool rising = axis == eAxis::increasing;
  const double first = double(xs[0]), last = double(xs[count - 1]);
  // Targets at or beyond an end are settled before the walk, which clamps them to the end value
  // and also covers a single point. The last point is tested first, so if first and last are equal
  // to x, index becomes count - 1.
  if (rising ? x >= last : x <= last) {
    index = count - 1, result = last;
    return true;
  }
  if (rising ? x <= first : x >= first) {
    index = 0, result = first;
    return true;
  }
  // The stored values are widened for the comparison instead of narrowing x to T, which could
  // round x onto a neighbouring float. For a falling axis the two predicates swap their
  // comparisons.
  const unsigned j = rising ? walk(xs, count, index, x, [x](T v) { return double(v) < x; },
                                   [x](T v) { return double(v) > x; })
                            : walk(xs, count, index, x, [x](T v) { return double(v) > x; },
                                   [x](T v) { return double(v) < x; });
  nearer(x, [xs](unsigned k) { return double(xs[k]); }, j, count, index, result);
  return true;
}

// Same search as the dense version, but each x is reached through a record. An unsorted axis is
// refused here, since both searches below depend on the order of the records.
template <class T>
bool cCurvePlotData::computeClosestSparseXValue(double x, const T* xValues, unsigned& index, double& result,
                                                unsigned count, value_monotony_type monotony, const char* records,
                                                unsigned recordSize) const {
  if (xValues == nullptr || records == nullptr || count == 0) return false;
  switch (axisOf(monotony)) {
    case eAxis::increasing:
      return computeClosestSparseXValueIncreasing(x, xValues, index, result, count, records, recordSize);
    case eAxis::decreasing:
      return computeClosestSparseXValueDecreasing(x, xValues, index, result, count, records, recordSize);
    default:
      return false;
  }
}

// Expects the x values to rise from record to record. index counts records, not positions in
// xValues. The empty check is repeated because this method can also be called directly, and count
// - 1 is used right after it.
template <class T>
bool cCurvePlotData::computeClosestSparseXValueIncreasing(double x, const T* xValues, unsigned& index,
                                                          double& result, unsigned count, const char* records,
                                                          unsigned recordSize) const {
  if (count == 0) return false;
  auto xAt = [&](unsigned r) { return recordX(xValues, records, recordSize, r); };
  if (index >= count) index = count - 1;
  if (x >= xAt(count - 1)) {
    index = count - 1, result = xAt(count - 1);
    return true;
  }
  if (x <= xAt(0)) {
    index = 0, result = xAt(0);
    return true;
  }
  // Moves up from the hint to the first record not below x, then back to the last one not above
  // it, so a hint close to the target costs few steps. For 0, 10, 20, 30 with x = 12 and hint 0, l
  // climbs to 2 and drops to 1; distances 2 and 8 then choose 10. The bounds on l keep both loops
  // inside the records.
  unsigned l = index;
  while (l < count - 1 && xAt(l) < x) ++l;
  while (l > 0 && xAt(l) > x) --l;
  nearer(x, xAt, l, count, index, result);
  return true;
}

// Mirror of the rising search, for x values that fall from record to record. For 30, 20, 10 with x
// = 12 and hint 0, l climbs to 2 and returns to 1. The distances are 8 and 2, so the result is 10
// while index stays 1.
template <class T>
bool cCurvePlotData::computeClosestSparseXValueDecreasing(double x, const T* xValues, unsigned& index,
                                                          double& result, unsigned count, const char* records,
                                                          unsigned recordSize) const {
  if (count == 0) return false;
  auto xAt = [&](unsigned r) { return recordX(xValues, records, recordSize, r); };
  if (index >= count) index = count - 1;
  // On a falling axis the last record holds the smallest x, so both end tests turn their
  // comparisons round.
  if (x <= xAt(count - 1)) {
    index = count - 1, result = xAt(count - 1);
    return true;
  }
  if (x >= xAt(0)) {
    index = 0, result = xAt(0);
    return true;
  }
  unsigned l = index;
  while (l < count - 1 && xAt(l) > x) ++l;
  while (l > 0 && xAt(l) < x) --l;
  nearer(x, xAt, l, count, index, result);
  return true;
}

// Trapezoid rule, summed in double even for float data. Points (0, 1) and (2, 3) give (1 + 3) / 2
// * 2 = 4. A step where x falls has a negative width and is subtracted.
template <class X, class Y>
double cCurvePlotData::computeRealIntegral(const X* xs, const Y* ys, unsigned count) const {
  double sum = 0;
  // Writing i + 1 < count instead of i < count - 1 avoids unsigned wrap for an empty curve; zero
  // or one point gives 0.
  for (unsigned i = 0; i + 1 < count; ++i) {
    sum += (real(ys[i]) + real(ys[i + 1])) / 2 * (double(xs[i + 1]) - double(xs[i]));
  }
  return sum;
}

// Integrates the absolute value of the straight-line curve, so areas below zero add instead of
// cancelling. Falling x adds too, because fabs is taken over the signed width.
template <class X, class Y>
double cCurvePlotData::computeRealAbsIntegral(const X* xs, const Y* ys, unsigned count) const {
  double sum = 0;
  for (unsigned i = 0; i + 1 < count; ++i) {
    const double a = real(ys[i]), b = real(ys[i + 1]), d = double(xs[i + 1]) - double(xs[i]);
    // Ends of the same sign, or one at zero, need just the trapezoid. Otherwise the segment is
    // split where it crosses zero: a = 2, b = -1, d = 3 gives 2 + 0.5 = 2.5, where the plain
    // trapezoid would give 1.5. Opposite signs also mean a - b cannot be zero there.
    if (a * b >= 0 || std::isnan(a * b)) {
      sum += std::fabs((a + b) / 2 * d);
    } else {
      // Two triangles, one on either side of the zero crossing.
      sum += std::fabs(a * (d * a / 2) / (a - b)) + std::fabs(b * (d * b / 2) / (a - b));
    }
  }
  return sum;
}

// The template bodies live in this source file, so other sources can link just the type pairs
// instantiated here. A new x or y type needs its own line below.
#define OX_CLOSEST_PAIR(X, Y)                                                                                   \
  template bool cCurvePlotData::computeCorrespondingValue<X, Y>(X, const X*, const Y*, unsigned&, Y&,          \
                                                                complex_data_conversion_type, unsigned, unsigned, \
                                                                unsigned, value_monotony_type) const;

OX_CLOSEST_PAIR(double, double)
OX_CLOSEST_PAIR(float, double)
OX_CLOSEST_PAIR(double, float)
OX_CLOSEST_PAIR(float, float)
OX_CLOSEST_PAIR(double, float_complex)
OX_CLOSEST_PAIR(float, float_complex)
OX_CLOSEST_PAIR(double, double_complex)
OX_CLOSEST_PAIR(float, double_complex)

#undef OX_CLOSEST_PAIR

#define OX_CLOSEST_X(T)                                                                                             \
  template bool cCurvePlotData::computeClosestXValue<T>(double, const T*, unsigned&, double&, unsigned,            \
                                                        value_monotony_type) const;                                \
  template bool cCurvePlotData::computeClosestSparseXValue<T>(double, const T*, unsigned&, double&, unsigned,      \
                                                              value_monotony_type, const char*, unsigned) const;   \
  template bool cCurvePlotData::computeClosestSparseXValueIncreasing<T>(double, const T*, unsigned&, double&,      \
                                                                        unsigned, const char*, unsigned) const;    \
  template bool cCurvePlotData::computeClosestSparseXValueDecreasing<T>(double, const T*, unsigned&, double&,      \
                                                                        unsigned, const char*, unsigned) const;

OX_CLOSEST_X(double)
OX_CLOSEST_X(float)

#undef OX_CLOSEST_X

#define OX_INTEGRAL_PAIR(X, Y)                                                                \
  template double cCurvePlotData::computeRealIntegral<X, Y>(const X*, const Y*, unsigned) const; \
  template double cCurvePlotData::computeRealAbsIntegral<X, Y>(const X*, const Y*, unsigned) const;

OX_INTEGRAL_PAIR(double, double)
OX_INTEGRAL_PAIR(double, float)
OX_INTEGRAL_PAIR(float, double)
OX_INTEGRAL_PAIR(float, float)

#undef OX_INTEGRAL_PAIR

}  // namespace ox3
