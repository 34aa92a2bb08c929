// Level search and picking over the x/y values of numeric curves.

#include <algorithm>
#include <cmath>

#include "waveform/values/cCurvePlotData.h"
#include "waveform/values/curveAxisWalk.h"
#include "waveform/values/curveValueParts.h"

namespace ox3 {

using namespace derivedCurveFunction;
using curveAxisWalk::axisOf;
using curveAxisWalk::eAxis;

namespace {

// One point as the scans see it. A gap has no usable y and carries 0 in its place, so gap must be
// checked before y is read. Its x is still valid, and the monotone scan relies on that to decide
// when to stop.
struct cSample {
  bool gap;
  double x;  // axis x
  double y;  // shown y, scaled
};

// How the samples of one call are read: axis x and scaled shown y.
template <class X, class Y>
struct cReader {
  // The arrays are borrowed and must outlive the reader. The callers fill this struct by position,
  // so reordering the fields would silently change what they pass.
  const X* xs;
  const Y* ys;
  complex_data_conversion_type conversion;
  bool logX;
  // Floor applied to x before the logarithm. With 0.001, a stored x of 0 lands at -3 instead of
  // minus infinity. It has to be positive to serve that purpose, and it is not used on a linear
  // axis.
  double logMinimum;
  // Offset and stride pick one y series out of interleaved data: offset 1 and stride 3 put the y
  // of sample 2 at element 7.
  unsigned offset, stride;
  // 1.0 for the level search; for picking, the factor that brings y onto a scale comparable with
  // the axis x.
  double scale;

  double axis(X x) const { return logX ? std::log10(std::max(double(x), logMinimum)) : double(x); }
  cSample operator()(unsigned i) const {
    const Y& y = ys[offset + size_t(stride) * i];
    // The stored value is tested before conversion, so a gap is never converted.
    if (curveValueParts::missing(y)) return {true, axis(xs[i]), 0};
    return {false, axis(xs[i]), curveValueParts::shown(conversion, y) * scale};
  }
};

// The tests of the level search.
struct cLevel {
  double yTarget;
  // These references are the caller's own outputs, which is why const methods can update them. The
  // scan resets the same distance variable before its first test, so each test competes with the
  // best hit of the current call.
  double& distance;
  double& xResult;
  bool point(double xTarget, const cSample& s) const {
    return cCurvePlotData::findClosestXValueForGivenYOnPoint(xTarget, yTarget, s.x, s.y, distance, xResult);
  }
  // The last argument, the ordering wish, is ignored because a crossing does not depend on which
  // end comes first. It is there so that both test types fit the same scans.
  bool segment(double xTarget, const cSample& a, const cSample& b, bool) const {
    return cCurvePlotData::findClosestXValueForGivenYOnLine(xTarget, yTarget, a.x, a.y, b.x, b.y, distance, xResult);
  }
};

// The tests of picking; yTarget is scaled.
struct cPick {
  // Sample y values arrive scaled by the reader, so this has to carry the same factor or the
  // distances would mix units. Hits are reported in the same terms: yResult is scaled and xResult
  // is an axis x, a log10 on a logarithmic axis.
  double yTarget;
  double& distance;
  double& xResult;
  double& yResult;
  bool point(double xTarget, const cSample& s) const {
    return cCurvePlotData::computePointToPointDistance(xTarget, yTarget, s.x, s.y, distance, xResult, yResult);
  }
  bool segment(double xTarget, const cSample& a, const cSample& b, bool ordered) const {
    // When asked, the end with the smaller x goes first: a.x = 5 and b.x = 2 gives p = b. Equal x
    // values keep their order.
    const cSample& p = ordered && b.x < a.x ? b : a;
    // Comparing addresses tells whether the ends were swapped, so q is the other sample even when
    // both hold equal values.
    const cSample& q = &p == &a ? b : a;
    return cCurvePlotData::computePointToLineDistance(xTarget, yTarget, p.x, p.y, q.x, q.y, distance, xResult,
                                                      yResult);
  }
};

// The monotone scan from the hint over [xTarget - window, xTarget + window]
// (rising) or its mirror. The start is placed on the axis scale, so on a
// logarithmic axis the window is in decades for the start as for the stop.
template <class X, class Y, class Tests>
void monotoneScan(const cReader<X, Y>& read, const Tests& tests, double xTarget, unsigned& index,
                  double& distance, double window, bool endPointsOnly, unsigned count, bool rising) {
  // Starts each call without a best hit. If nothing matches, distance keeps this value although
  // the calling method still returns true, so distance is what tells a hit from a miss.
  distance = curveValueParts::kNoDistance;
  if (index >= count) index = count - 1;
  // The target does not go through the logMinimum floor, so on a logarithmic axis xTarget has to
  // be positive.
  const double target = read.logX ? std::log10(xTarget) : xTarget;
  // With target 5 and window 2 a rising scan runs from 3 to 7 and a falling one from 7 to 3. On a
  // logarithmic axis xTarget 100 and window 1 give 1 to 3, that is, x from 10 to 1000.
  const double from = rising ? target - window : target + window;
  const double stop = rising ? target + window : target - window;
  // The walk takes its target in stored x units, so the start is raised back from the logarithm: 1
  // becomes 10. The predicates still compare on the axis scale, where from was computed.
  const double guess = read.logX ? std::pow(10.0, from) : from;
  auto axis = [&read](X v) { return read.axis(v); };
  unsigned i = rising ? curveAxisWalk::walk(read.xs, count, index, guess, [&](X v) { return axis(v) < from; },
                                            [&](X v) { return axis(v) > from; })
                      : curveAxisWalk::walk(read.xs, count, index, guess, [&](X v) { return axis(v) > from; },
                                            [&](X v) { return axis(v) < from; });
  index = i;
  cSample a = read(i);
  // No segment begins at the last point, so it can only be tested by itself. This also covers a
  // curve of one point and keeps read(i + 1) below within the array.
  if (i == count - 1) {
    if (!a.gap) tests.point(target, a);
    return;
  }
  // The loop tests just the later sample of each pair in this mode, so the first one has to be
  // tested here.
  if (!a.gap && endPointsOnly) tests.point(target, a);
  for (;;) {
    const cSample b = read(i + 1);
    if (!b.gap) {
      // After a gap no line leads to b, so b is tested as a lone point. Nothing is ever drawn
      // across a gap.
      if (endPointsOnly || a.gap) {
        tests.point(target, b);
      } else {
        tests.segment(target, a, b, false);
      }
    }
    // The check uses the near end of the pair and comes after the test, so a segment that
    // straddles the edge of the window still counts. With stop 7 and x values 6, 8, 9 the pair 6
    // to 8 is tested, then 8 to 9, and then the scan ends.
    if (rising ? a.x >= stop : a.x <= stop) return;
    // index follows the progress of the scan, not the best hit. It therefore serves as a hint for
    // a later call, and does not say where xResult was found.
    index = ++i;
    if (i == count - 1) return;
    a = b;
  }
}

// Tests the whole curve without a window, for x values in no particular order. Here index changes
// only on an improvement, so it names the best hit, unlike in the monotone scan. Each sample is
// read once and handed on as the start of the next pair.
template <class X, class Y, class Tests>
void fullScan(const cReader<X, Y>& read, const Tests& tests, double xTarget, unsigned& index, double& distance,
              bool endPointsOnly, unsigned count, bool ordered) {
  distance = curveValueParts::kNoDistance;
  const double target = read.logX ? std::log10(xTarget) : xTarget;
  cSample a = read(0);
  // The loop tests only the later sample of a pair as a point, so the first one needs its own test
  // when just points count or when there is no pair at all.
  if (count == 1 || endPointsOnly) {
    if (!a.gap && tests.point(target, a)) index = 0;
    if (count == 1) return;
  }
  for (unsigned i = 0; i + 1 < count; ++i) {
    const cSample b = read(i + 1);
    if (!b.gap) {
      if (endPointsOnly || a.gap) {
        // A hit on a point records that point, i + 1, while a hit on a segment records the point
        // where the segment starts, i.
        if (tests.point(target, b)) index = i + 1;
      } else if (tests.segment(target, a, b, ordered)) {
        index = i;
      }
    }
    a = b;
  }
}

}  // namespace

bool cCurvePlotData::findClosestXValueForGivenYOnPoint(double xTarget, double yTarget, double x, double y,
                                                       double& distance, double& xResult) {
  // Only an exact match of y counts. Written as a negated equality, the test also turns away NaN.
  if (!(y == yTarget)) return false;
  const double d = std::fabs(x - xTarget);
  // The strict < keeps the first of several equally distant hits and leaves the outputs alone on a
  // miss; a NaN distance is refused as well.
  if (!(d < distance)) return false;
  distance = d, xResult = x;
  return true;
}

// Finds where the segment meets the level and keeps that x if it is nearer to xTarget than the
// best so far. Distance is measured along x alone, because y already equals the level at the
// crossing.
bool cCurvePlotData::findClosestXValueForGivenYOnLine(double xTarget, double yTarget, double x1, double y1,
                                                      double x2, double y2, double& distance, double& xResult) {
  if (!curveValueParts::between(yTarget, y1, y2)) return false;
  // The line from (0, 0) to (4, 8) meets level 2 at 0 + 4 * 2 / 8 = 1. A flat segment has no
  // single crossing and would divide by zero, so its midpoint is used instead.
  const double crossing = y1 != y2 ? x1 + (x2 - x1) * (yTarget - y1) / (y2 - y1) : (x1 + x2) * 0.5;
  const double d = std::fabs(crossing - xTarget);
  if (!(d < distance)) return false;
  distance = d, xResult = crossing;
  return true;
}

// Plain Euclidean distance, so x and y must already be on comparable scales. The outputs change
// only when this point is strictly nearer than the best so far.
bool cCurvePlotData::computePointToPointDistance(double x0, double y0, double x, double y, double& distance,
                                                 double& xResult, double& yResult) {
  const double d = std::sqrt((x0 - x) * (x0 - x) + (y0 - y) * (y0 - y));
  if (!(d < distance)) return false;
  distance = d, xResult = x, yResult = y;
  return true;
}

// Projects the point onto the line; t is 0 at the first end and 1 at the second. For the point (1,
// 1) and the line (0, 0) to (4, 0), t = 4 / 16 = 0.25, the distance is 4 / 4 = 1 and the foot is
// (1, 0).
bool cCurvePlotData::computePointToLineDistance(double x0, double y0, double x1, double y1, double x2, double y2,
                                                double& distance, double& xResult, double& yResult) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  // If both ends coincide, length2 is 0 and t becomes NaN. Both end tests then fail, d is NaN too,
  // and the method returns false.
  const double t = ((x0 - x1) * dx + (y0 - y1) * dy) / length2;
  // A foot outside the segment means the nearest place is an end point, so the distance to the
  // endless line must not be used.
  if (t <= 0) return computePointToPointDistance(x0, y0, x1, y1, distance, xResult, yResult);
  if (t >= 1) return computePointToPointDistance(x0, y0, x2, y2, distance, xResult, yResult);
  const double d = std::fabs((y0 - y1) * dx - (x0 - x1) * dy) / std::sqrt(length2);
  if (!(d < distance)) return false;
  distance = d;
  // On a vertical segment the stored x is returned as it is, since blending two equal values could
  // bring in rounding.
  xResult = x1 == x2 ? x2 : x2 * t + x1 * (1 - t);
  yResult = y2 * t + y1 * (1 - t);
  return true;
}

// Level search on a sorted axis, with index as the starting hint. True means the scan ran, not
// that the level was met. On a logarithmic axis xResult is the log10 of x, and distance and window
// are in decades.
template <class X, class Y>
bool cCurvePlotData::findClosestXValueForGivenYMonotone(const X* xs, const Y* ys, double xTarget, double yTarget,
                                                        unsigned& index, double& distance, double& xResult,
                                                        complex_data_conversion_type conversion, double window,
                                                        bool endPointsOnly, bool logX, double logMinimum,
                                                        unsigned yOffset, unsigned yStride, unsigned count,
                                                        bool increasing) const {
  if (count == 0) return false;
  const cReader<X, Y> read{xs, ys, conversion, logX, logMinimum, yOffset, yStride, 1.0};
  monotoneScan(read, cLevel{yTarget, distance, xResult}, xTarget, index, distance, window, endPointsOnly, count,
               increasing);
  return true;
}

// The unnamed parameter is the window: unsorted x values offer no range to stop at, so the whole
// curve is searched. index is purely an output here.
template <class X, class Y>
bool cCurvePlotData::findClosestXValueForGivenYNone(const X* xs, const Y* ys, double xTarget, double yTarget,
                                                    unsigned& index, double& distance, double& xResult,
                                                    complex_data_conversion_type conversion, double,
                                                    bool endPointsOnly, bool logX, double logMinimum,
                                                    unsigned yOffset, unsigned yStride, unsigned count) const {
  if (count == 0) return false;
  const cReader<X, Y> read{xs, ys, conversion, logX, logMinimum, yOffset, yStride, 1.0};
  fullScan(read, cLevel{yTarget, distance, xResult}, xTarget, index, distance, endPointsOnly, count, false);
  return true;
}

// Chooses the scan from the monotony. On an empty curve or an invalid axis it returns false with
// distance and xResult untouched.
template <class X, class Y>
bool cCurvePlotData::findClosestXValueForGivenY(const X* xs, const Y* ys, double xTarget, double yTarget,
                                                unsigned& index, double& distance, double& xResult,
                                                complex_data_conversion_type conversion, double window,
                                                bool endPointsOnly, bool logX, double logMinimum, unsigned yOffset,
                                                unsigned yStride, unsigned count,
                                                value_monotony_type monotony) const {
  // Must come before the clamp, because count - 1 would wrap to the largest unsigned value.
  if (count == 0) return false;
  if (index >= count) index = count - 1;
  const eAxis axis = axisOf(monotony);
  switch (axis) {
    case eAxis::unsorted:
      return findClosestXValueForGivenYNone(xs, ys, xTarget, yTarget, index, distance, xResult, conversion, window,
                                            endPointsOnly, logX, logMinimum, yOffset, yStride, count);
    case eAxis::increasing:
    case eAxis::decreasing:
      return findClosestXValueForGivenYMonotone(xs, ys, xTarget, yTarget, index, distance, xResult, conversion,
                                                window, endPointsOnly, logX, logMinimum, yOffset, yStride, count,
                                                axis == eAxis::increasing);
    default:
      return false;
  }
}

// Picking on a sorted axis. yTarget is passed unscaled and multiplied here by the same factor as
// the samples: with yScale 2, a target of 3 is compared as 6. yResult is left in that scaled form.
template <class X, class Y>
bool cCurvePlotData::computeDistanceToValueMonotone(const X* xs, const Y* ys, double xTarget, double yTarget,
                                                    unsigned& index, double& distance, double& xResult,
                                                    double& yResult, complex_data_conversion_type conversion,
                                                    double yScale, double window, bool endPointsOnly, bool logX,
                                                    double logMinimum, unsigned yOffset, unsigned yStride,
                                                    unsigned count, bool increasing) const {
  if (count == 0) return false;
  const cReader<X, Y> read{xs, ys, conversion, logX, logMinimum, yOffset, yStride, yScale};
  monotoneScan(read, cPick{yTarget * yScale, distance, xResult, yResult}, xTarget, index, distance, window,
               endPointsOnly, count, increasing);
  return true;
}

template <class X, class Y>
bool cCurvePlotData::computeDistanceToValueNone(const X* xs, const Y* ys, double xTarget, double yTarget,
                                                unsigned& index, double& distance, double& xResult, double& yResult,
                                                complex_data_conversion_type conversion, double yScale, double,
                                                bool endPointsOnly, bool logX, double logMinimum, unsigned yOffset,
                                                unsigned yStride, unsigned count) const {
  if (count == 0) return false;
  const cReader<X, Y> read{xs, ys, conversion, logX, logMinimum, yOffset, yStride, yScale};
  // The final true asks for segments with their smaller x first, since neighbouring points of an
  // unsorted curve can run either way.
  fullScan(read, cPick{yTarget * yScale, distance, xResult, yResult}, xTarget, index, distance, endPointsOnly, count,
           true);
  return true;
}

// Counterpart of findClosestXValueForGivenY that measures distance in both directions and also
// returns a y. The choice of scan and the handling of index are the same.
template <class X, class Y>
bool cCurvePlotData::computeDistanceToValue(const X* xs, const Y* ys, double xTarget, double yTarget,
                                            unsigned& index, double& distance, double& xResult, double& yResult,
                                            complex_data_conversion_type conversion, double yScale, double window,
                                            bool endPointsOnly, bool logX, double logMinimum, unsigned yOffset,
                                            unsigned yStride, unsigned count, value_monotony_type monotony) const {
  if (count == 0) return false;
  if (index >= count) index = count - 1;
  const eAxis axis = axisOf(monotony);
  switch (axis) {
    case eAxis::unsorted:
      return computeDistanceToValueNone(xs, ys, xTarget, yTarget, index, distance, xResult, yResult, conversion,
                                        yScale, window, endPointsOnly, logX, logMinimum, yOffset, yStride, count);
    case eAxis::increasing:
    case eAxis::decreasing:
      return computeDistanceToValueMonotone(xs, ys, xTarget, yTarget, index, distance, xResult, yResult, conversion,
                                            yScale, window, endPointsOnly, logX, logMinimum, yOffset, yStride, count,
                                            axis == eAxis::increasing);
    default:
      return false;
  }
}

// The scans' parameters after the y stride: the count, and for the
// monotone scans the direction.
#define OX_DISTANCE_SCAN(name, X, Y, ...)                                                                         \
  template bool cCurvePlotData::name<X, Y>(const X*, const Y*, double, double, unsigned&, double&, double&,      \
                                           complex_data_conversion_type, double, bool, bool, double, unsigned,   \
                                           unsigned, __VA_ARGS__) const;
// Differs from the macro above by one more double& for yResult and one more double for yScale. The
// variable part again ends the signature.
#define OX_PICK_SCAN(name, X, Y, ...)                                                                             \
  template bool cCurvePlotData::name<X, Y>(const X*, const Y*, double, double, unsigned&, double&, double&,      \
                                           double&, complex_data_conversion_type, double, double, bool, bool,    \
                                           double, unsigned, unsigned, __VA_ARGS__) const;
// Instantiates both dispatchers and their four scans for one pair, so a change to any of these
// signatures has to be repeated here.
#define OX_DISTANCE_PAIR(X, Y)                                                                                    \
  OX_DISTANCE_SCAN(findClosestXValueForGivenYMonotone, X, Y, unsigned, bool)                                      \
  OX_DISTANCE_SCAN(findClosestXValueForGivenYNone, X, Y, unsigned)                                                \
  template bool cCurvePlotData::findClosestXValueForGivenY<X, Y>(                                                 \
      const X*, const Y*, double, double, unsigned&, double&, double&, complex_data_conversion_type, double, bool, \
      bool, double, unsigned, unsigned, unsigned, value_monotony_type) const;                                     \
  OX_PICK_SCAN(computeDistanceToValueMonotone, X, Y, unsigned, bool)                                              \
  OX_PICK_SCAN(computeDistanceToValueNone, X, Y, unsigned)                                                        \
  template bool cCurvePlotData::computeDistanceToValue<X, Y>(                                                     \
      const X*, const Y*, double, double, unsigned&, double&, double&, double&, complex_data_conversion_type,     \
      double, double, bool, bool, double, unsigned, unsigned, unsigned, value_monotony_type) const;

// x is real in every pair, while y may be complex; the reader's conversion turns such a y into the
// one number that the tests compare.
OX_DISTANCE_PAIR(double, double)
OX_DISTANCE_PAIR(float, double)
OX_DISTANCE_PAIR(double, float)
OX_DISTANCE_PAIR(float, float)
OX_DISTANCE_PAIR(double, float_complex)
OX_DISTANCE_PAIR(float, float_complex)
OX_DISTANCE_PAIR(double, double_complex)
OX_DISTANCE_PAIR(float, double_complex)

#undef OX_DISTANCE_PAIR
#undef OX_PICK_SCAN
#undef OX_DISTANCE_SCAN

}  // namespace ox3
