// The common x axis of several curves: collecting their x values as walks in
// increasing order, telling whether they coincide, and writing the axis.
#include <cmath>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

namespace {

const char* const kNonMonotoneAxes = "Can't post process curves with non-monotone x-axis data.";
const char* const kMergeUnavailable = "The curve operation \"common x axis\" is not available.";

bool axisValuesLoaded(cCurvePlotDataSection& section, cCurvePlotVariable& curve, unsigned index, bool sweep) {
  if (!curve.checkWasReloaded() && !(curve.size() == 0 && curve.dbSize > 0)) return true;
  return curve.loadDataFromDb(nullptr, section, index, sweep) == rc_ok;
}

// Appends the walk over count values at first in increasing order.
template <class T>
void appendAxisWalk(const T* first, unsigned count, derivedCurveFunction::value_monotony_type monotony,
                    std::vector<const T*>& starts, std::vector<const T*>& stops, bool& allMonotone) {
  if (derivedCurveFunction::check_monotony_increasing(monotony)) {
    starts.push_back(first);
    stops.push_back(first + count);
  } else if (derivedCurveFunction::check_monotony_decreasing(monotony)) {
    starts.push_back(first + count);
    stops.push_back(first);
  } else {
    starts.push_back(first);
    stops.push_back(first + count);
    allMonotone = false;
  }
}

// The value a walk meets at step k.
template <class T>
double axisValueAt(const T* start, const T* stop, ptrdiff_t k) {
  return start < stop ? double(start[k]) : double(start[-1 - k]);
}

}  // namespace

bool cPostProcessCurveDescriptionUser::buildXVectors(const std::vector<cPostProcessCurveDescription>& curves,
                                                     std::vector<const double*>& doubleStarts,
                                                     std::vector<const double*>& doubleStops,
                                                     std::vector<const float*>& floatStarts,
                                                     std::vector<const float*>& floatStops,
                                                     std::set<const cCurvePlotSweepVariable*>& usedSweeps,
                                                     bool& allMonotone) {
  allMonotone = true;
  for (const cPostProcessCurveDescription& handle : curves) {
    if (handle.section == nullptr) continue;
    cCurvePlotDataSection& section = *handle.section;
    if (handle.curveIndex >= section.mVariables.size()) return false;
    cCurvePlotVariable& curve = section.mVariables[handle.curveIndex];
    if (!axisValuesLoaded(section, curve, handle.curveIndex, false)) return false;
    const int kind = curve.getDataType();
    if (kind == 30 || kind == 32 || kind == 39 || kind == 40 || kind == 29 || kind == 31) {
      const auto monotony = curve.computeMonotonyTypeIfNecessary();
      const double* doubles = curve.doubleValues();
      const float* floats = curve.floatValues();
      if (kind == 29 || kind == 31) {
        if (floats == nullptr) return false;
        appendAxisWalk(floats, curve.size(), monotony, floatStarts, floatStops, allMonotone);
      } else {
        if (doubles == nullptr) return false;
        appendAxisWalk(doubles, curve.size(), monotony, doubleStarts, doubleStops, allMonotone);
      }
    } else if ((kind >= 17 && kind <= 20) || (kind >= 23 && kind <= 26)) {
      const unsigned index = handle.getSweepVariableIndex();
      if (index >= section.mSweepVariables.size()) return false;
      cCurvePlotSweepVariable& sweep = section.mSweepVariables[index];
      if (usedSweeps.count(&sweep) != 0) continue;
      if (!axisValuesLoaded(section, sweep, index, true)) return false;
      const auto monotony = sweep.computeMonotonyTypeIfNecessary();
      usedSweeps.insert(&sweep);
      if (const double* doubles = sweep.doubleValues()) {
        appendAxisWalk(doubles, sweep.size(), monotony, doubleStarts, doubleStops, allMonotone);
      } else if (const float* floats = sweep.floatValues()) {
        appendAxisWalk(floats, sweep.size(), monotony, floatStarts, floatStops, allMonotone);
      } else {
        return false;
      }
    } else {
      unsupportedType = true;
      return false;
    }
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::checkXVectorsForExactMatch(const std::vector<const double*>& doubleStarts,
                                                                  const std::vector<const double*>& doubleStops,
                                                                  const std::vector<const float*>& floatStarts,
                                                                  const std::vector<const float*>& floatStops,
                                                                  double tolerance) const {
  if (doubleStarts.size() + floatStarts.size() < 2) return true;
  const bool byDouble = !doubleStarts.empty();
  const ptrdiff_t length = byDouble ? doubleStops[0] - doubleStarts[0] : floatStops[0] - floatStarts[0];
  for (size_t v = 0; v < doubleStarts.size(); ++v) {
    if (doubleStops[v] - doubleStarts[v] != length) return false;
  }
  for (size_t v = 0; v < floatStarts.size(); ++v) {
    if (floatStops[v] - floatStarts[v] != length) return false;
  }
  const ptrdiff_t steps = length < 0 ? -length : length;
  for (ptrdiff_t k = 0; k < steps; ++k) {
    const double reference = byDouble ? axisValueAt(doubleStarts[0], doubleStops[0], k)
                                      : axisValueAt(floatStarts[0], floatStops[0], k);
    for (size_t v = 0; v < doubleStarts.size(); ++v) {
      if (std::fabs(axisValueAt(doubleStarts[v], doubleStops[v], k) - reference) > tolerance) return false;
    }
    for (size_t v = 0; v < floatStarts.size(); ++v) {
      if (std::fabs(axisValueAt(floatStarts[v], floatStops[v], k) - reference) > tolerance) return false;
    }
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::buildX(const std::vector<cPostProcessCurveDescription>& curves,
                                              const std::vector<cPostProcessCurveDescription>& secondCurves,
                                              cCurvePlotVariable& xCurve, bool, bool requireMonotone) {
  xCurve.setSize(0);
  xCurve.mayGrow = true;
  std::vector<const double*> doubleStarts, doubleStops;
  std::vector<const float*> floatStarts, floatStops;
  std::set<const cCurvePlotSweepVariable*> usedSweeps;
  bool firstMonotone = true, secondMonotone = true;
  if (!buildXVectors(curves, doubleStarts, doubleStops, floatStarts, floatStops, usedSweeps, firstMonotone)) {
    return false;
  }
  if (!firstMonotone && requireMonotone) {
    errorText = kNonMonotoneAxes;
    return false;
  }
  if (!buildXVectors(secondCurves, doubleStarts, doubleStops, floatStarts, floatStops, usedSweeps,
                     secondMonotone)) {
    return false;
  }
  const bool allMonotone = firstMonotone && secondMonotone;
  if (!allMonotone && requireMonotone) {
    errorText = kNonMonotoneAxes;
    return false;
  }
  const size_t n = doubleStarts.size() + floatStarts.size();
  // Merging axes that coincide gives the first one as it is walked.
  if (n > 1 && !checkXVectorsForExactMatch(doubleStarts, doubleStops, floatStarts, floatStops, 0.0)) {
    errorText = allMonotone ? kMergeUnavailable : kNonMonotoneAxes;
    return false;
  }
  if (n == 0) return true;
  const bool byDouble = !doubleStarts.empty();
  const ptrdiff_t length = byDouble ? doubleStops[0] - doubleStarts[0] : floatStops[0] - floatStarts[0];
  const ptrdiff_t steps = length < 0 ? -length : length;
  xCurve.resizeStorage(size_t(steps) * sizeof(double));
  for (ptrdiff_t k = 0; k < steps; ++k) {
    const double x = byDouble ? axisValueAt(doubleStarts[0], doubleStops[0], k)
                              : axisValueAt(floatStarts[0], floatStops[0], k);
    if (!xCurve.pushBackValue(x)) {
      xCurve.setSize(0);
      return false;
    }
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::buildX(const std::vector<cPostProcessCurveDescription>& curves,
                                              cCurvePlotVariable& xCurve, bool wholeRange, bool requireMonotone) {
  return buildX(curves, {}, xCurve, wholeRange, requireMonotone);
}

bool cPostProcessCurveDescriptionUser::checkNewXRequired(const std::vector<cPostProcessCurveDescription>& curves,
                                                         double tolerance) {
  std::vector<const double*> doubleStarts, doubleStops;
  std::vector<const float*> floatStarts, floatStops;
  std::set<const cCurvePlotSweepVariable*> usedSweeps;
  bool allMonotone = true;
  if (!buildXVectors(curves, doubleStarts, doubleStops, floatStarts, floatStops, usedSweeps, allMonotone)) {
    return true;
  }
  return !checkXVectorsForExactMatch(doubleStarts, doubleStops, floatStarts, floatStops, tolerance);
}

}  // namespace ox3
