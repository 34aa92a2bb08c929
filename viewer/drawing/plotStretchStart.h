#ifndef OX_VIEWER_DRAWING_PLOTSTRETCHSTART_H
#define OX_VIEWER_DRAWING_PLOTSTRETCHSTART_H

#include "waveform/values/derivedCurveFunction.h"

// Where the drawing of a curve with increasing x starts: the last point at
// or just before the left border, so that the segment entering the window
// is drawn. One search for every kind of curve.
namespace plotStretch {

// xAt(i) is the x of point i of a range of n points (increasing, NaN
// allowed); only points 0 .. n - 1 are read, and ranges under three points
// are not searched (0). The first guess interpolates between the curve's
// x extremes minX and maxX; a guess that is not a number or outside the
// range falls back to the middle. Returns the point to start from.
template <class XAt>
unsigned findStartIndex(XAt&& xAt, unsigned n, double xMin, double minX, double maxX) {
  if (n < 3) return 0;
  const double estimate = (n - 2.0) * (xMin - minX) / (maxX - minX);
  unsigned g = estimate >= 0 && estimate < n - 1.0 ? static_cast<unsigned>(estimate) : n / 2;
  unsigned lower = 0, limitLow = 1, limitHigh = n - 2;
  // Each round halves the interval; the bound only guards against values
  // that are not ordered.
  for (int round = 0; round < 80 && limitHigh > limitLow; ++round) {
    if (xAt(g) > xMin) {
      if (g == 0 || xAt(g - 1) <= xMin) break;
      limitHigh = g;
      g = (g + lower) / 2;
    } else {
      if (xAt(g + 1) >= xMin) break;
      lower = g;
      limitLow = g + 1;
      g = (g + limitHigh) / 2;
    }
  }
  return g > 0 ? g - 1 : 0;
}

// Index of the first point from `from` on whose x is not below xMin (a NaN
// x stops too), one before it when that is not `from`; `from` when none.
template <class XAt>
unsigned scanStartIndex(XAt&& xAt, unsigned from, unsigned to, double xMin) {
  for (unsigned i = from; i < to; ++i)
    if (!(xAt(i) < xMin)) return i == from ? from : i - 1;
  return from;
}

inline bool isIncreasing(ox3::derivedCurveFunction::value_monotony_type monotony) {
  return monotony == ox3::derivedCurveFunction::monotony_increasing ||
         monotony == ox3::derivedCurveFunction::monotony_strictly_increasing;
}

// The codes whose curves are walked from a linear scan to their end.
inline bool isScanned(ox3::derivedCurveFunction::value_monotony_type monotony) {
  using namespace ox3::derivedCurveFunction;
  return monotony == monotony_unknown || monotony == monotony_none || monotony == monotony_constant ||
         monotony == monotony_decreasing || monotony == monotony_strictly_decreasing;
}

// The start of a stretch and its walk bound.
struct cStart {
  unsigned index = 0;
  bool monotone = false;
  double xHigh = 0;
};

// By monotony: increasing x searches (when minX < xLow and the extremes
// differ) and keeps xHigh; the scanned codes (and every other code when
// scanOthers is set) scan and walk to the end (xHigh := maxX + 1); any
// other code starts at `from` and keeps xHigh.
template <class XAt>
cStart findStart(XAt&& xAt, unsigned from, unsigned to, ox3::derivedCurveFunction::value_monotony_type monotony,
                 bool scanOthers, double xLow, double xHigh, double minX, double maxX) {
  cStart start{from, false, xHigh};
  if (isIncreasing(monotony)) {
    start.monotone = true;
    if (minX != maxX && minX < xLow && to > from)
      start.index =
          from + findStartIndex([&](unsigned i) { return double(xAt(from + i)); }, to - from, xLow, minX, maxX);
  } else if (scanOthers || isScanned(monotony)) {
    start.index = scanStartIndex(xAt, from, to, xLow);
    start.xHigh = maxX + 1;
  }
  return start;
}

}  // namespace plotStretch

#endif  // OX_VIEWER_DRAWING_PLOTSTRETCHSTART_H
