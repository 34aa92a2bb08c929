#ifndef OX_WAVEFORM_VALUES_CURVEAXISWALK_H
#define OX_WAVEFORM_VALUES_CURVEAXISWALK_H

#include <cmath>

#include "waveform/values/derivedCurveFunction.h"

namespace ox3::curveAxisWalk {

// How a query walks an x axis of the given monotony.
enum class eAxis { unsorted, increasing, decreasing, invalid };

inline eAxis axisOf(derivedCurveFunction::value_monotony_type monotony) {
  using namespace derivedCurveFunction;
  switch (monotony) {
    case monotony_unknown:
    case monotony_none:
      return eAxis::unsorted;
    case monotony_constant:
    case monotony_increasing:
    case monotony_strictly_increasing:
      return eAxis::increasing;
    case monotony_decreasing:
    case monotony_strictly_decreasing:
      return eAxis::decreasing;
    default:
      return eAxis::invalid;
  }
}


// The search shared by the queries over a monotone x axis: from index i of
// xs[0, n) (n >= 1, i < n), move forward while before(x_i) holds, stopping
// at the last point, then back while after(x_i) holds. `before` and `after`
// must be the two sides of one monotone predicate (x_i < x and x_i > x, or
// x_i <= x and x_i > x, and their mirrors), so a point is never both.
//
// A few steps are walked; longer distances gallop and then narrow down the
// rest, each probe placed where the x values say the answer lies (a nearly
// even axis needs two or three probes), with a halving probe whenever a
// guess narrows too little. On an axis without NaN the point found is the
// one the plain walk finds; a NaN met on the way falls back to that walk.
template <class X, class Before, class After>
unsigned walk(const X* xs, unsigned n, unsigned i, double x, Before before, After after);

namespace detail {

// The first index in (lo, hi] at which `holds` is false, given that it holds
// at lo and not at hi; `target` is the x being looked for. Sets `nan` when a
// probe was NaN (the answer is then meaningless).
template <class X, class Holds>
unsigned narrow(const X* xs, unsigned lo, unsigned hi, double target, Holds holds, bool& nan) {
  double xLo = double(xs[lo]), xHi = double(xs[hi]);
  bool halve = false;
  while (hi - lo > 16) {
    const unsigned length = hi - lo;
    unsigned probe = lo + length / 2;
    if (!halve) {
      const double fraction = (target - xLo) / (xHi - xLo);
      if (fraction > 0 && fraction < 1) {
        probe = lo + unsigned(fraction * double(length));
        if (probe <= lo) probe = lo + 1;
        if (probe >= hi) probe = hi - 1;
      }
    }
    const X value = xs[probe];
    if (std::isnan(value)) {
      nan = true;
      return hi;
    }
    if (holds(value)) {
      lo = probe, xLo = double(value);
      // A good guess lands next to the answer: look a few points further.
      const unsigned near = probe + 8 < hi ? probe + 8 : hi - 1;
      if (!halve && near > lo && !holds(xs[near])) {
        if (std::isnan(xs[near])) return nan = true, hi;
        hi = near, xHi = double(xs[near]);
      }
    } else {
      hi = probe, xHi = double(value);
      const unsigned near = probe > lo + 8 ? probe - 8 : lo + 1;
      if (!halve && near < hi && holds(xs[near])) {
        lo = near, xLo = double(xs[near]);
      } else if (!halve && near < hi && std::isnan(xs[near])) {
        return nan = true, hi;
      }
    }
    halve = !halve && hi - lo > length / 4;
  }
  while (hi - lo > 1) {
    const unsigned half = (hi - lo) / 2;
    const X value = xs[lo + half];
    nan |= std::isnan(value);
    if (holds(value)) {
      lo += half;
    } else {
      hi = lo + half;
    }
  }
  return hi;
}

}  // namespace detail

template <class X, class Before, class After>
unsigned walk(const X* xs, unsigned n, unsigned i, double x, Before before, After after) {
  auto linear = [&](unsigned at) {
    while (at < n - 1 && before(xs[at])) ++at;
    while (at > 0 && after(xs[at])) --at;
    return at;
  };
  const unsigned hint = i;
  constexpr unsigned steps = 8;
  constexpr unsigned galloping = 64;
  for (unsigned k = 0; k < steps && i < n - 1 && before(xs[i]); ++k) ++i;
  if (i < n - 1 && before(xs[i])) {
    unsigned lo = i, hi = i, step = 1;
    for (;;) {
      hi = step > galloping || lo + step >= n - 1 ? n - 1 : lo + step;
      if (std::isnan(xs[hi])) return linear(hint);
      if (!before(xs[hi]) || hi == n - 1) break;
      lo = hi;
      step *= 2;
    }
    if (before(xs[hi])) {
      i = hi;  // every point lies before x: the last one
    } else {
      bool nan = false;
      i = detail::narrow(xs, lo, hi, x, before, nan);
      if (nan) return linear(hint);
    }
  }
  for (unsigned k = 0; k < steps && i > 0 && after(xs[i]); ++k) --i;
  if (i > 0 && after(xs[i])) {
    unsigned lo = i, hi = i, step = 1;
    for (;;) {
      lo = step > galloping || hi <= step ? 0 : hi - step;
      if (std::isnan(xs[lo])) return linear(hint);
      if (!after(xs[lo]) || lo == 0) break;
      hi = lo;
      step *= 2;
    }
    if (after(xs[lo])) {
      i = 0;
    } else {
      // after() holds at hi and not at lo: the answer is the last point in
      // [lo, hi) where it does not hold.
      bool nan = false;
      auto notAfter = [&after](X v) { return !after(v); };
      i = detail::narrow(xs, lo, hi, x, notAfter, nan) - 1;
      if (nan) return linear(hint);
    }
  }
  return i;
}

}  // namespace ox3::curveAxisWalk

#endif  // OX_WAVEFORM_VALUES_CURVEAXISWALK_H
