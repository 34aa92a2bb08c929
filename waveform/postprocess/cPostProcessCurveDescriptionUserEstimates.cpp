// Measurements of whole curves: the part between two x values, the
// integral, the average and the frequency.
#include <cmath>
#include <limits>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

namespace {
namespace estimates {

using namespace derivedCurveFunction;

const double undefined = std::numeric_limits<double>::quiet_NaN();

// Whether an axis runs downwards: its stored monotony, or, when that is
// not known yet, the classification of its values in one pass.
template <class X>
bool decreasingAxis(const X* x, unsigned n, value_monotony_type monotony) {
  if (monotony != monotony_unknown) return check_monotony_decreasing(monotony);
  bool rising = false, falling = false;
  for (unsigned k = 1; k < n; ++k) {
    if (x[k] > x[k - 1]) rising = true;
    if (x[k] < x[k - 1]) falling = true;
    if (rising && falling) return false;
  }
  return falling;
}

// The values of a curve of double x and double y, walked in increasing x
// when the axis decreases, else in stored order.
struct cWalk {
  const double* x = nullptr;
  const double* y = nullptr;
  unsigned n = 0;
  size_t step = 1;
  bool reversed = false;

  // False for other element types.
  bool read(const cPostProcessCurveDescription& handle) {
    const cCurvePlotVariable* curve = handle.getCurvePtr();
    if (curve == nullptr) return false;
    const curveOperatorForms::cSourceValues values(handle, *curve);
    if (values.xd == nullptr || values.yd == nullptr) return false;
    x = values.xd;
    y = values.yd;
    n = values.count;
    step = values.step;
    reversed = decreasingAxis(x, n, values.monotony);
    return true;
  }
  // With four points and a decreasing axis, walk position 0 reads stored index 3. Both accessors
  // must map k the same way, or x and y would no longer belong to one point.
  double xAt(unsigned k) const { return x[reversed ? n - 1 - k : k]; }
  double yAt(unsigned k) const { return y[size_t(reversed ? n - 1 - k : k) * step]; }
  // The first point whose x is at or above v; n when none (NaN included).
  unsigned reaching(double v) const {
    for (unsigned k = 0; k < n; ++k) {
      if (xAt(k) >= v) return k;
    }
    return n;
  }
};

// The first stored index whose x reaches v in the direction of the axis;
// n when none.
template <class X>
unsigned reachingInOrder(const X* x, unsigned n, bool decreasing, double v) {
  for (unsigned k = 0; k < n; ++k) {
    if (decreasing ? x[k] <= v : x[k] >= v) return k;
  }
  return n;
}

}  // namespace estimates
}  // namespace

// The interval is half open: on x = 0, 1, 2, 3 the limits 1 and 3 give first = 1 and end = 3,
// which copies the points at 1 and 2. On a decreasing axis the limits follow its direction, so x1
// is the larger one. A NaN x2, or one past the last point, copies through to the end.
bool cPostProcessCurveDescriptionUser::reduceWaveformToInterval(cPostProcessCurveDescription& result,
                                                                const cPostProcessCurveDescription& source,
                                                                double x1, double x2) const {
  cCurvePlotVariable* out = result.getCurvePtr();
  const cCurvePlotVariable* in = source.getCurvePtr();
  if (out == nullptr || in == nullptr) return false;
  const curveOperatorForms::cSourceValues values(source, *in);
  unsigned first = 0, end = 0;
  // The positions are found on whichever x the source has; only double
  // values are copied.
  curveOperatorForms::visitX(values, [&](auto* x) {
    const bool decreasing = estimates::decreasingAxis(x, values.count, values.monotony);
    first = estimates::reachingInOrder(x, values.count, decreasing, x1);
    end = estimates::reachingInOrder(x, values.count, decreasing, x2);
    return true;
  });
  // An empty or reversed interval, and a NaN x1, stop here, before the result is resized.
  if (first >= end) return false;
  if (!out->setSize(end - first)) return false;
  // Taken only after setSize, so that the count and arrays describe the resized result.
  const curveOperatorForms::cResultValues target(*out);
  out->resetMinMaxInitialized();
  if (values.xd == nullptr || values.yd == nullptr || target.xd == nullptr || target.yd == nullptr ||
      target.count != end - first) {
    out->setSize(0);
    return false;
  }
  for (unsigned k = 0; k < end - first; ++k) {
    target.xd[k] = values.xd[first + k];
    // The index is widened before it is multiplied by the step, so that the product isn't cut to
    // unsigned.
    target.yd[k] = values.yd[size_t(first + k) * values.step];
  }
  return true;
}

// Sums trapezoids between stored points and interpolates nothing at the limits. With x = 0, 1, 2,
// 3 and y = 0, 2, 4, 6, the limits 0.5 and 2 leave the segment from 1 to 2, giving 3. A NaN limit
// leaves that side open. Fewer than two points in range give 0, not NaN.
double_complex cPostProcessCurveDescriptionUser::integrateCurve(const cPostProcessCurveDescription& curve, double x1,
                                                                double x2) const {
  double_complex integral{estimates::undefined, estimates::undefined};
  estimates::cWalk walk;
  if (!walk.read(curve)) return integral;
  unsigned start = std::isnan(x1) ? 0 : walk.reaching(x1);
  unsigned end = walk.n;
  if (!std::isnan(x2)) {
    end = walk.reaching(x2);
    // The point at x2 closes the last segment.
    if (end < walk.n && walk.xAt(end) == x2) ++end;
  }
  if (start > end) start = end;
  double sum = 0.0;
  for (unsigned k = start; k + 1 < end; ++k) {
    sum += (walk.xAt(k + 1) - walk.xAt(k)) * 0.5 * (walk.yAt(k) + walk.yAt(k + 1));
  }
  // Only the real part is set; the imaginary part stays NaN even on success.
  integral.re = sum;
  return integral;
}

// The integral divided by the distance between the limits: y = 0, 2, 4, 6 over x = 0 to 3 gives 9
// / 3 = 3. A NaN limit is first replaced by the smallest or largest x, because the division needs
// a finite width.
double_complex cPostProcessCurveDescriptionUser::computeCurveAverage(const cPostProcessCurveDescription& curve,
                                                                     double x1, double x2) const {
  const double_complex none{estimates::undefined, estimates::undefined};
  const cCurvePlotVariable* variable = curve.getCurvePtr();
  if (variable == nullptr) return none;
  if (std::isnan(x1) || std::isnan(x2)) {
    const curveOperatorForms::cSourceValues values(curve, *variable);
    double smallest = estimates::undefined, largest = estimates::undefined;
    curveOperatorForms::visitX(values, [&](auto* x) {
      for (unsigned k = 0; k < values.count; ++k) {
        const double v = x[k];
        if (std::isnan(v)) continue;
        // The negated comparisons are also true while the bound is still NaN, so the first defined
        // x sets both bounds. Written as v < smallest, the bound would stay NaN.
        if (!(v >= smallest)) smallest = v;
        if (!(v <= largest)) largest = v;
      }
      return true;
    });
    if (std::isnan(x1)) x1 = smallest;
    if (std::isnan(x2)) x2 = largest;
  }
  const double_complex integral = integrateCurve(curve, x1, x2);
  // Equal limits give NaN in both parts instead of a division by zero.
  if (x2 - x1 == 0) return none;
  if (std::isnan(integral.re)) return integral;
  const double scale = 1 / (x2 - x1);
  return {integral.re * scale, std::isnan(integral.im) ? integral.im : integral.im * scale};
}

// Points are taken in stored order whatever the axis direction, and only the real part of the
// level is used.
double cPostProcessCurveDescriptionUser::computeFrequency(const cPostProcessCurveDescription& curve,
                                                          const double_complex& level) const {
  const cCurvePlotVariable* variable = curve.getCurvePtr();
  if (variable == nullptr) return estimates::undefined;
  const curveOperatorForms::cSourceValues values(curve, *variable);
  if (values.xd == nullptr || values.yd == nullptr) return estimates::undefined;
  return computeFrequencyForVector(values.xd, values.yd, values.count, values.step, level.re);
}

// Averages the distance between crossings in one direction, the one leading away from the side of
// the first value. With x = 0 to 5, y = -1, 1, -1, 1, -1, 1 and level 0, the crossings lie at 0.5,
// 2.5 and 4.5: two periods over 4, so 0.5.
template <class X, class Y>
double cPostProcessCurveDescriptionUser::computeFrequencyForVector(const X* x, const Y* y, unsigned n,
                                                                   unsigned stride, double level) const {
  if (n == 0) return estimates::undefined;
  auto value = [&](unsigned k) { return double(y[size_t(k) * stride]); };
  const bool rising = level >= value(0);
  auto reaches = [&](double v) { return rising ? v >= level : v <= level; };
  auto startingSide = [&](double v) { return rising ? v < level : v > level; };
  // Where the values pass the level between points j - 1 and j.
  auto crossing = [&](unsigned j) {
    const double xa = x[j - 1], xb = x[j], ya = value(j - 1), yb = value(j);
    // Equal values, possible when the curve starts exactly on the level, would divide by zero
    // below; the midpoint stands in.
    if (ya == yb) return (xb + xa) * 0.5;
    return xa + (xb - xa) * (level - ya) / (yb - ya);
  };
  unsigned k = 1;
  while (k < n && !reaches(value(k))) ++k;
  if (k >= n) return estimates::undefined;
  const double first = crossing(k);
  double last = first;
  unsigned periods = 0;
  for (unsigned j = k + 1; j < n; ++j) {
    // A new period needs a value strictly back on the starting side, so points resting on the
    // level or beyond it don't count again.
    if (!startingSide(value(j))) continue;
    unsigned again = j + 1;
    while (again < n && !reaches(value(again))) ++again;
    // A last swing that never reaches the level again is no full period and is left out.
    if (again >= n) break;
    last = crossing(again);
    ++periods;
    j = again;
  }
  if (periods == 0) return estimates::undefined;
  if (last > first) return 1 / ((last - first) / periods);
  // A decreasing axis puts later crossings at smaller x; the difference is turned round to keep
  // the frequency positive.
  if (last < first) return 1 / ((first - last) / periods);
  return estimates::undefined;
}

// The template body lives in this source file, so other translation units can link only to element
// types instantiated here.
template double cPostProcessCurveDescriptionUser::computeFrequencyForVector<double, double>(const double*,
                                                                                           const double*, unsigned,
                                                                                           unsigned, double) const;

}  // namespace ox3
