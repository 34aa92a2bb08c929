// The common x axis of several curves: collecting their x values as walks in
// increasing order, telling whether they coincide, and merging them.
#include <algorithm>
#include <cmath>

#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

namespace ox3 {

namespace {

// Turns the x axes of a set of curves into walks, pairs of start and stop pointers into the
// curves' own storage, and either merges those walks or compares them step by step. buildX runs
// buildXVectors on both of its lists into the same vectors, then merges the walks when all are
// monotone, or copies the first one when it stands alone or the others coincide with it.
// checkNewXRequired uses the same collection but stops at the comparison. Because the walks borrow
// storage, they hold only while the source curves are neither resized nor reloaded.
const char* const kNonMonotoneAxes = "Can't post process curves with non-monotone x-axis data.";
// The mark of no value left; larger x values are never taken.
constexpr double kNoAxisValue = 1e300;

// Loads on demand: values are fetched when checkWasReloaded answers true, or when the object holds
// no points although dbSize is above 0. An object that is empty with dbSize 0 counts as loaded, so
// it later gives a walk of length 0 rather than a failure. The sweep flag tells the loader that
// index counts sweep variables, not curves.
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
    // A decreasing axis is walked from its end. With the values 5, 3, 1 the start is first + 3 and
    // the stop is first, so the steps read first[2], first[1], first[0]: 1, 3, 5.
    starts.push_back(first + count);
    stops.push_back(first);
  } else {
    starts.push_back(first);
    stops.push_back(first + count);
    // The flag is only ever lowered here, so one such axis marks the whole collection; the caller
    // sets it to true beforehand.
    allMonotone = false;
  }
}

// The value a walk meets at step k.
template <class T>
double axisValueAt(const T* start, const T* stop, ptrdiff_t k) {
  // The order of the two pointers alone gives the direction, which is why swapped pointers must
  // never be sorted. Backwards, step 0 reads start[-1], since start lies one past the last value.
  // k must stay below the distance between the pointers; an empty walk has no valid step.
  return start < stop ? double(start[k]) : double(start[-1 - k]);
}

// One x vector during the merge: its values in walk order (value k at
// base[k * step]), how many it has given, and whether it has given one.
template <class T>
struct cAxisWalk {
  // Base points at the first value to be read, not at the start pointer: going backwards it is
  // start - 1, so that the single formula base[taken * step] serves both directions.
  const T* base;
  ptrdiff_t step;
  size_t count;
  size_t taken = 0;
  // Differs from exhausted: an empty walk is exhausted from the outset but never consumed, and so
  // keeps a common range from opening.
  bool consumed = false;

  cAxisWalk(const T* start, const T* stop)
      : base(start <= stop ? start : start - 1),
        step(start <= stop ? 1 : -1),
        count(size_t(start <= stop ? stop - start : start - stop)) {}
  bool exhausted() const { return taken == count; }
  // Valid only while the walk is not exhausted; callers test that first.
  T current() const { return base[ptrdiff_t(taken) * step]; }
  void advance() {
    ++taken;
    consumed = true;
  }
};

// Pairs the two lists by index, so they must have equal length; appendAxisWalk keeps that by
// pushing to both at once.
template <class T>
std::vector<cAxisWalk<T>> axisWalks(const std::vector<const T*>& starts, const std::vector<const T*>& stops) {
  std::vector<cAxisWalk<T>> walks;
  walks.reserve(starts.size());
  for (size_t v = 0; v < starts.size(); ++v) walks.emplace_back(starts[v], stops[v]);
  return walks;
}

// The merge of any walks: each iteration takes the smallest current value
// m (a float walk's compared at m's single precision), advances every walk
// that holds m, and takes m over the whole range or, without wholeRange,
// from the iteration in which the last walk gives its first value up to
// the one before a walk is found used up. Writes to out, which has room for
// every value; answers the count written.
size_t mergeAxisWalks(std::vector<cAxisWalk<double>>& doubles, std::vector<cAxisWalk<float>>& floats,
                      bool wholeRange, double* out) {
  size_t written = 0;
  bool someExhausted = false, allConsumed = false;
  // Ends because each round that finds a value advances at least the walk it came from. NaN fails
  // both the "smaller" and the "equal" test, so a walk standing on one stays there and offers
  // nothing more.
  for (;;) {
    double m = kNoAxisValue;
    for (const auto& walk : doubles) {
      // Exhaustion is noted at the start of a round, before any walk advances. The round that
      // takes a walk's last value is therefore still written, and only the next one closes the
      // common range.
      if (walk.exhausted()) {
        someExhausted = true;
      } else if (walk.current() < m) {
        m = walk.current();
      }
    }
    for (const auto& walk : floats) {
      if (walk.exhausted()) {
        // Comparing at single precision lets a double 0.1 and a float 0.1f count as one value: m
        // stays the double 0.1, both walks advance, and 0.1 is written once, in double precision.
        someExhausted = true;
      } else if (static_cast<float>(m) > walk.current()) {
        m = walk.current();
      }
    }
    if (m == kNoAxisValue) return written;
    for (auto& walk : doubles) {
      // Each walk advances by one value at most, which keeps repeats: 1, 1, 2 merged with 1, 2
      // gives 1, 1, 2.
      if (!walk.exhausted() && walk.current() == m) walk.advance();
    }
    const float single = static_cast<float>(m);
    for (auto& walk : floats) {
      if (!walk.exhausted() && walk.current() == single) walk.advance();
    }
    if (!wholeRange) {
      if (!allConsumed) {
        // Checked after advancing, so the round in which the last walk gives its first value is
        // itself written. For 0, 1, 2, 3 and 1.5, 2.5 the values 0 and 1 are passed over, then
        // 1.5, 2 and 2.5 are written; the next round finds the second walk used up and returns
        // before writing 3.
        allConsumed = std::all_of(doubles.begin(), doubles.end(), [](const auto& w) { return w.consumed; }) &&
                      std::all_of(floats.begin(), floats.end(), [](const auto& w) { return w.consumed; });
      }
      // Must come before the allConsumed test. For 0, 1 and 5, 6 the round that takes 5 makes both
      // walks consumed, but the first is already used up, so nothing is written.
      if (someExhausted) return written;
      if (!allConsumed) continue;
    }
    out[written++] = m;
  }
}

// The same rules for the common case of two double walks, in one loop.
size_t mergeTwoAxisWalks(cAxisWalk<double> a, cAxisWalk<double> b, bool wholeRange, double* out) {
  size_t written = 0;
  bool someExhausted = false;
  for (;;) {
    const bool doneA = a.exhausted(), doneB = b.exhausted();
    // A used-up walk takes part as kNoAxisValue. Since the loop has returned by the time m equals
    // that mark, such a walk can never match m and be advanced past its end.
    const double va = doneA ? kNoAxisValue : a.current(), vb = doneB ? kNoAxisValue : b.current();
    someExhausted = someExhausted || doneA || doneB;
    double m = kNoAxisValue;
    if (va < m) m = va;
    if (vb < m) m = vb;
    if (m == kNoAxisValue) return written;
    if (va == m) a.advance();
    if (vb == m) b.advance();
    if (!wholeRange && (someExhausted || !(a.consumed && b.consumed))) {
      if (someExhausted) return written;
      continue;
    }
    out[written++] = m;
  }
}

// Merges the walks into the room after xCurve's used bytes.
bool mergeAxes(const std::vector<const double*>& doubleStarts, const std::vector<const double*>& doubleStops,
               const std::vector<const float*>& floatStarts, const std::vector<const float*>& floatStops,
               cCurvePlotVariable& xCurve, bool wholeRange) {
  std::vector<cAxisWalk<double>> doubles = axisWalks(doubleStarts, doubleStops);
  std::vector<cAxisWalk<float>> floats = axisWalks(floatStarts, floatStops);
  size_t total = 0;
  for (const auto& walk : doubles) total += walk.count;
  for (const auto& walk : floats) total += walk.count;
  // The sum of all counts is an upper bound, as every value written uses up at least one value of
  // some walk. The write pointer is taken only after this call, because resizing may move the
  // storage.
  if (!xCurve.resizeStorage(xCurve.usedBytes + total * sizeof(double))) return false;
  double* out = reinterpret_cast<double*>(xCurve.data + xCurve.usedBytes);
  const size_t written = doubles.size() == 2 && floats.empty()
                             ? mergeTwoAxisWalks(doubles[0], doubles[1], wholeRange, out)
                             : mergeAxisWalks(doubles, floats, wholeRange, out);
  // Only the values really written are counted; the rest of the room stays unused.
  xCurve.usedBytes += written * sizeof(double);
  return true;
}

}  // namespace

bool cPostProcessCurveDescriptionUser::buildXVectors(const std::vector<cPostProcessCurveDescription>& curves,
                                                     std::vector<const double*>& doubleStarts,
                                                     std::vector<const double*>& doubleStops,
                                                     std::vector<const float*>& floatStarts,
                                                     std::vector<const float*>& floatStops,
                                                     std::set<const cCurvePlotSweepVariable*>& usedSweeps,
                                                     bool& allMonotone) {
  // Reset on every call, though the vectors are appended to. A caller that collects two lists
  // therefore needs a flag for each and has to combine them.
  allMonotone = true;
  for (const cPostProcessCurveDescription& handle : curves) {
    if (handle.section == nullptr) continue;
    cCurvePlotDataSection& section = *handle.section;
    if (handle.curveIndex >= section.mVariables.size()) return false;
    cCurvePlotVariable& curve = section.mVariables[handle.curveIndex];
    // The curve itself is loaded even when its x values come from a sweep variable, and before its
    // kind is read.
    if (!axisValuesLoaded(section, curve, handle.curveIndex, false)) return false;
    const int kind = curve.getDataType();
    if (kind == curvePlotProperties::parameterized_double ||
        kind == curvePlotProperties::parameterized_double_complex ||
        kind == curvePlotProperties::double_algebraic ||
        kind == curvePlotProperties::double_complex_algebraic ||
        kind == curvePlotProperties::parameterized_float ||
        kind == curvePlotProperties::parameterized_float_complex) {
      const auto monotony = curve.computeMonotonyTypeIfNecessary();
      const double* doubles = curve.doubleValues();
      const float* floats = curve.floatValues();
      if (kind == curvePlotProperties::parameterized_float ||
          kind == curvePlotProperties::parameterized_float_complex) {
        // The kind decides which precision is expected; a curve whose storage does not offer it
        // fails instead of falling back to the other. Walks appended by earlier handles remain in
        // the vectors after a failure.
        if (floats == nullptr) return false;
        appendAxisWalk(floats, curve.size(), monotony, floatStarts, floatStops, allMonotone);
      } else {
        if (doubles == nullptr) return false;
        appendAxisWalk(doubles, curve.size(), monotony, doubleStarts, doubleStops, allMonotone);
      }
    } else if ((kind >= curvePlotProperties::data_float &&
                kind <= curvePlotProperties::data_double_complex) ||
               (kind >= curvePlotProperties::data_float_sweep_matrix &&
                kind <= curvePlotProperties::data_double_complex_sweep_matrix)) {
      const unsigned index = handle.getSweepVariableIndex();
      if (index >= section.mSweepVariables.size()) return false;
      cCurvePlotSweepVariable& sweep = section.mSweepVariables[index];
      // Curves over one sweep variable share its axis, so it needs a single walk. Ten curves over
      // the same sweep give one vector, which buildX copies without merging.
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
    // The signed length also compares directions: three points walked forwards give 3 and
    // backwards -3, so an increasing and a decreasing axis never match, even with the same values.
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
      // A difference equal to the tolerance passes. Every vector is held against the first, not
      // against its neighbour, so two later ones may lie up to twice the tolerance apart.
      if (std::fabs(axisValueAt(doubleStarts[v], doubleStops[v], k) - reference) > tolerance) return false;
    }
    for (size_t v = 0; v < floatStarts.size(); ++v) {
      // Float values are widened, not compared in single precision as in the merge: 0.1f differs
      // from a double 0.1 by about 1.5e-9 and fails at tolerance 0.
      if (std::fabs(axisValueAt(floatStarts[v], floatStops[v], k) - reference) > tolerance) return false;
    }
  }
  return true;
}

bool cPostProcessCurveDescriptionUser::buildX(const std::vector<cPostProcessCurveDescription>& curves,
                                              const std::vector<cPostProcessCurveDescription>& secondCurves,
                                              cCurvePlotVariable& xCurve, bool wholeRange, bool requireMonotone) {
  // Emptied before the sources are collected, so xCurve must not be one of them.
  xCurve.setSize(0);
  xCurve.mayGrow = true;
  std::vector<const double*> doubleStarts, doubleStops;
  std::vector<const float*> floatStarts, floatStops;
  std::set<const cCurvePlotSweepVariable*> usedSweeps;
  bool firstMonotone = true, secondMonotone = true;
  if (!buildXVectors(curves, doubleStarts, doubleStops, floatStarts, floatStops, usedSweeps, firstMonotone)) {
    // Leaves errorText as it was; only the monotony failures set it.
    return false;
  }
  // Tested before the second list is collected, so that its curves are not loaded in vain.
  if (!firstMonotone && requireMonotone) {
    errorText = kNonMonotoneAxes;
    return false;
  }
  // Receives the same usedSweeps as the first call, so a sweep variable that serves both lists
  // gives one walk.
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
  // A single axis skips the merge and is copied as it stands, with its NaN and very large values
  // and whatever wholeRange says.
  if (n != 1 && allMonotone) {
    if (mergeAxes(doubleStarts, doubleStops, floatStarts, floatStops, xCurve, wholeRange)) return true;
    xCurve.setSize(0);
    return false;
  }
  // Axes that are not all monotone combine only when they coincide: then
  // the first one, as it is walked.
  if (n > 1 && !checkXVectorsForExactMatch(doubleStarts, doubleStops, floatStarts, floatStops, 0.0)) {
    errorText = kNonMonotoneAxes;
    return false;
  }
  if (n == 0) return true;
  const bool byDouble = !doubleStarts.empty();
  const ptrdiff_t length = byDouble ? doubleStops[0] - doubleStarts[0] : floatStops[0] - floatStarts[0];
  const ptrdiff_t steps = length < 0 ? -length : length;
  // Makes room for the whole axis at once; pushBackValue below still reports whether each value
  // was stored.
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

// Can load curves and sweep variables on the way. Monotony plays no part in the answer: axes that
// jump back and forth but coincide need no new axis, nor do fewer than two distinct axes.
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

void cPostProcessCurveDescriptionUser::computeMinMaxXValues(const cPostProcessCurveDescription& handle,
                                                             cCurvePlotVariable& curve, double& xMin,
                                                             double& xMax) const {
  if (!std::isnan(xMin) && !std::isnan(xMax)) return;
  // Without a section the extremes are not computed here, and those the curve already holds are
  // used.
  if (handle.section != nullptr) curve.computeMinMaxValues(*handle.section);
  // Each bound is completed on its own: xMin 2 and xMax NaN on a curve from 0 to 10 become 2 and
  // 10.
  if (std::isnan(xMin)) xMin = curve.getMinXAxisValue();
  if (std::isnan(xMax)) xMax = curve.getMaxXAxisValue();
}

}  // namespace ox3
