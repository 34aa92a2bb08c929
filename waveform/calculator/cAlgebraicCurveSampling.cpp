// Sampling an algebraic curve into x/y values.
#include <cmath>

#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace ox3 {

namespace {

// Infinities, NaN and subnormal numbers such as 1e-310 all count as undefined.
bool defined(double value) {
  const int c = std::fpclassify(value);
  return c == FP_NORMAL || c == FP_ZERO;
}

}  // namespace

// Sizes the curve for the grid points plus the required x values and merges both into its x
// vector. requiredX must be in ascending order, since the merge looks only at its next entry.
bool cAlgebraicCurve::createXAxisVector(cCurvePlotVariable& curve, double start, double stop, double step,
                                        bool logarithmic, const std::vector<double>& requiredX) const {
  if (curve.elementSize < 16) return false;
  double lower = NAN, upper = NAN;
  if (checkIsLimittedToInterval(lower, upper)) {
    if (!std::isnan(lower) && lower > start) start = lower;
    if (!std::isnan(upper) && upper < stop) stop = upper;
    if (start > stop) start = stop;
  }
  double count = 0;
  if (logarithmic) {
    // A logarithmic grid needs ends above zero for the quotient and its logarithm.
    start = std::max(start, 1e-100);
    stop = std::max(stop, 1e-100);
    // Here step is a factor: 1 to 100 by 10 gives 2 / 1 + 1 = 3 points. A factor of 1 or less
    // would never reach stop, so one point is taken.
    count = step <= 1 ? 1.0 : std::trunc(std::log10(stop / start) / std::log10(step) + 1);
  } else {
    count = std::trunc((stop - start) / step + 1);
  }
  // Written as a negation so that a NaN count fails too; it must come before the cast, which is
  // undefined for values an unsigned cannot hold.
  if (!(count >= 0 && count <= 1000000)) return false;
  const unsigned slots = static_cast<unsigned>(count) + static_cast<unsigned>(requiredX.size());
  if (requiredX.size() > 1000000 || !curve.setSize(slots)) return false;
  cWritableCurveDataVectors v;
  curve.computeDataVectorsParameterized(v);
  if (v.xd == nullptr || v.count != slots) return false;
  size_t extra = 0;
  double grid = start;
  unsigned k = 0;
  // For 0 to 2 by 1 with 0.5 required there are 4 slots, filled with 0, 0.5, 1, 2.
  for (unsigned written = 0; written < slots;) {
    while (extra < requiredX.size() && requiredX[extra] < grid && written < slots) v.xd[written++] = requiredX[extra++];
    if (written == slots) break;
    v.xd[written++] = grid;
    ++k;
    // The linear grid is computed from start each time, so rounding errors do not add up over many
    // points.
    grid = logarithmic ? grid * step : start + k * step;
  }
  // A grid that falls short of stop has its last point moved there: 0 to 1 by 0.3 gives 0, 0.3,
  // 0.6 and then 1 instead of 0.9.
  if (slots > 0 && stop > v.xd[slots - 1]) v.xd[slots - 1] = stop;
  curve.monotony = derivedCurveFunction::monotony_strictly_increasing;
  return true;
}

bool cAlgebraicCurve::updateAlgebraicCurveValues(cPostProcessCurveDescription& handle, double from, double to,
                                                 double step, bool logarithmic, double yTolerance,
                                                 const std::vector<double>& requiredX) {
  if (!(from < to) || !handle.check()) return false;
  // After sampling 0 to 10 by 0.1, a request for 2 to 5 by 0.5 is covered and the values stay; a
  // step of 0.05 samples again.
  if (buffer.start <= from && to <= buffer.stop && buffer.step <= step && buffer.logarithmic == logarithmic &&
      buffer.tolerance <= yTolerance && buffer.step > 0) {
    return false;
  }
  cCurvePlotVariable& curve = handle.curve();
  cWaveformExpressionEvaluator calculator;
  curve.clearValues();
  if (variableNames.size() == 1) {
    // The curve first carries the x values to the calculator, so it may be cleared only after
    // createTimeVector has taken them. The calculator ends with this call, hence the copy of its
    // result into the handle.
    if (!createXAxisVector(curve, from, to, step, logarithmic, requiredX)) return false;
    const std::string name = *variableNames.begin();
    if (!calculator.createTimeVector(name, curve)) return false;
    curve.clearValues();
    cWaveformExpression work = expression;
    calculator.topLevelEvaluate(work, false);
    const cPostProcessCurveDescription* result = calculator.getResultCurvePtr(work);
    if (result == nullptr || !calculator.copyVariable(handle, *result)) return false;
  } else if (variableNames.empty()) {
    if (!createXAxisVector(curve, from, to, step, logarithmic, requiredX)) return false;
    cWaveformExpression work = expression;
    const int kind = calculator.topLevelEvaluate(work, false);
    cWritableCurveDataVectors v;
    curve.computeDataVectorsParameterized(v);
    double re = NAN, im = NAN;
    // A double needs the real y vector and a complex value the complex one; otherwise the curve is
    // left empty.
    if (kind == baseExpression::op_double && v.yd != nullptr && work.getAsDouble(re)) {
      for (unsigned i = 0; i < v.count; ++i) v.yd[i] = defined(re) ? re : NAN;
    } else if (kind == baseExpression::op_complex && v.ydc != nullptr && work.getAsComplex(re, im)) {
      // One undefined part makes the whole value undefined, so both parts become NaN.
      const bool usable = defined(re) && defined(im);
      for (unsigned i = 0; i < v.count; ++i) v.ydc[i] = usable ? double_complex{re, im} : double_complex{NAN, NAN};
    } else {
      curve.clearValues();
    }
  }
  calculator.unifyUndefinedValues(handle);
  if (yTolerance > 0) {
    if (logarithmic) {
      calculator.reduceNumberOfPointsLogX(handle, yTolerance, requiredX);
    } else {
      calculator.reduceNumberOfPoints(handle, yTolerance, requiredX);
    }
  }
  // The extremes are computed after the thinning, from the points that remain.
  curve.resetMinMaxInitialized();
  curve.computeMinMaxValues(*handle.section);
  curve.monotony = derivedCurveFunction::monotony_strictly_increasing;
  // The range as requested is recorded, because the next request is compared with it.
  buffer.start = from;
  buffer.stop = to;
  buffer.step = step;
  buffer.logarithmic = logarithmic;
  buffer.tolerance = yTolerance;
  return true;
}

}  // namespace ox3
