// Level search, picking and values of logic and enumerated curves, whose
// levels are held from one record to the next.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "waveform/values/cCurvePlotData.h"
#include "waveform/values/curveValueParts.h"

namespace ox3 {

using namespace derivedCurveFunction;

namespace {

// Picks points on curves whose level holds from one record to the next, so a curve is measured as
// horizontal runs joined by vertical steps. The logic searches take the caller's index as a
// starting guess, step from it to the last record at or before the window's low end if there is
// one, then walk forward until a record passes the high end. The enumeration searches start from a
// closest-x search and share one walk for dense arrays and sparse records. Window tests and
// distances use the axis scale, so x goes through onAxisScale first.
constexpr unsigned char kNoLogicValue = 255;

}  // namespace

// Named rather than file-local: the member templates' lambdas capture it.
namespace logicDistance {

// Reading sparse records: the low 32 bits of the position index xValues.
template <class X>
struct cRecords {
  // Both arrays are borrowed and nothing is checked here: callers test the pointers, keep r below
  // the record count and need every position to lie inside xs.
  const X* xs;
  const char* records;
  unsigned size;

  X x(unsigned r) const {
    uint64_t position;
    // Copied bytewise because records need not be aligned: with a size of 9, record 1 starts at
    // byte 9.
    std::memcpy(&position, records + size_t(r) * size, sizeof position);
    return xs[uint32_t(position)];
  }
  const char* value(unsigned r) const { return records + size_t(r) * size + 8; }
  // Needs a size of at least 8, as the unsigned subtraction would wrap below that. A size of
  // exactly 8 gives an empty text.
  std::string text(unsigned r) const { return std::string(value(r), size - 8); }
};

}  // namespace logicDistance

namespace {

// The axis scale: log10 of the bounded x on a logarithmic axis. Single
// precision x is bounded and taken in single precision.
template <class X>
double onAxisScale(X x, bool logX, double logMinimum) {
  if (!logX) return double(x);
  if constexpr (std::is_same_v<X, float>) {
    return double(std::log10(std::max(x, float(logMinimum))));
  } else {
    // Bounding before the logarithm keeps zero and negative x finite as long as logMinimum is
    // positive: with logMinimum 0.001, an x of 0 lands at -3.
    return std::log10(std::max(double(x), logMinimum));
  }
}

// The window of a search on the axis scale.
struct cWindow {
  double target, low, high;
  // The window is a half width in axis units, which means decades on a logarithmic axis: xTarget
  // 100 and window 0.5 give target 2 and the range 1.5 to 2.5. Unlike the samples, xTarget is not
  // bounded by logMinimum, so a logarithmic search needs it positive.
  cWindow(double xTarget, double window, bool logX) {
    target = logX ? std::log10(xTarget) : xTarget;
    low = target - window;
    high = target + window;
  }
};

}  // namespace

// Returns the text held at x without any blending of neighbours. It compares raw x, not the axis
// scale, and relies on x not decreasing from record to record. On a miss at either end, index
// moves to that end and valueText keeps its old contents.
template <class X>
bool cCurvePlotData::computeInterpolatedSparseLogicValue(X x, const X* xValues, const char* records,
                                                         unsigned recordSize, unsigned& index,
                                                         std::string& valueText) const {
  const unsigned n = size();
  if (records == nullptr || xValues == nullptr || n == 0 || recordSize < 8) return false;
  const logicDistance::cRecords<X> r{xValues, records, recordSize};
  if (index >= n) index = n - 1;
  if (x > r.x(n - 1)) {
    index = n - 1;
    return false;
  }
  if (x < r.x(0)) {
    index = 0;
    return false;
  }
  // The forward loop stops at the first record not below x, and the backward loop then steps to
  // one not above it. With records at 0, 10 and 20, x 15 and index 0, i runs up to 2 and back to
  // 1, the record at 10 whose level still holds at 15. Starting at the old index keeps lookups
  // short when x moves little.
  unsigned i = index;
  while (i < n - 1 && r.x(i) < x) ++i;
  while (i > 0 && r.x(i) > x) --i;
  index = i;
  valueText = r.text(i);
  return true;
}

namespace {

// Steps shared by the two logic searches: records that can be read, no
// distance yet, the window test and the start record with its text. False
// when there are no records to read or the window misses them.
bool startLogic(const logicDistance::cRecords<double>& r, unsigned n, const cWindow& w, bool logX,
                double logMinimum, unsigned& index, double& distance, std::string& valueText) {
  // At least 9 bytes are needed: 8 for the position and one for the value that the callers read.
  if (n == 0 || r.records == nullptr || r.xs == nullptr || r.size < 9) return false;
  // Reset before the window tests, so that a distance from an earlier search cannot pass for a
  // result when the window misses the records.
  distance = curveValueParts::kNoDistance;
  if (index >= n) index = n - 1;
  if (w.low > onAxisScale(r.x(n - 1), logX, logMinimum)) {
    index = n - 1;
    return false;
  }
  if (onAxisScale(r.x(0), logX, logMinimum) > w.high) {
    index = 0;
    return false;
  }
  // The target of this walk is the low end of the window, not its centre. With records at 0, 10,
  // 20 and 30 and a window of 12 to 18, it ends at the record at 10: no record lies inside, yet
  // that level spans the whole window.
  unsigned i = index;
  while (i < n - 1 && onAxisScale(r.x(i), logX, logMinimum) < w.low) ++i;
  while (i > 0 && onAxisScale(r.x(i), logX, logMinimum) > w.low) --i;
  index = i;
  valueText = r.text(i);
  return true;
}

// The flags are independent, because the bits of a multi-bit value can stand at different levels
// at the same time. Each set flag adds its own point.
struct cBusLevels {
  bool high, highImpedance, low;
};

}  // namespace

// Looks for the level change nearest to xTarget in x alone, among the changes that pass through
// yTarget. A true result only means that the records were searched: if no change fits, or
// endPointsOnly is set, distance stays at kNoDistance, xResult is not written and valueText is
// that of the start record. xResult is on the axis scale, thus a log10 when logX is set.
bool cCurvePlotData::findClosestXValueForGivenYLogic(const double* xValues, const char* records,
                                                     unsigned recordSize, double xTarget, double yTarget,
                                                     unsigned& index, double& distance, double& xResult,
                                                     std::string& valueText, double window, bool endPointsOnly,
                                                     bool logX, double logMinimum) const {
  const unsigned n = size();
  const logicDistance::cRecords<double> r{xValues, records, recordSize};
  const cWindow w(xTarget, window, logX);
  if (!startLogic(r, n, w, logX, logMinimum, index, distance, valueText)) return false;
  unsigned i = index;
  // Nine bytes leave one value byte after the position, so the value is a single signal with one
  // numeric level. Longer records are compared as digit strings.
  const bool single = recordSize == 9;
  auto level = [&](unsigned k) { return convertDigitalValueToDouble(*r.value(k), records, recordSize, k); };
  auto simplified = [&](unsigned k) {
    std::string v = r.text(k);
    simplifyDigitalValue(v);
    return v;
  };
  std::string previous = single ? std::string() : simplified(i);
  while (i < n - 1) {
    const unsigned j = i + 1;
    const double xj = onAxisScale(r.x(j), logX, logMinimum);
    bool candidate = false;
    if (single) {
      // Level i holds right up to record j, so a crossing can only lie at the x of j. With level 0
      // at 10 and 1 at 20, yTarget 0.5 and xTarget 18, the result is x 20 at distance 2.
      candidate = !endPointsOnly && curveValueParts::between(yTarget, level(i), level(j));
    } else {
      const std::string current = simplified(j);
      unsigned high, highImpedance, low, rising, leftLow, leftHigh, falling;
      analyzeDigitalValue(current, previous, high, highImpedance, low, rising, leftLow, leftHigh, falling);
      // A multi-bit value has no single level to compare, so any reported transition counts,
      // provided yTarget lies in the unscaled range 0 to 1.
      candidate = !endPointsOnly && (rising || leftLow || leftHigh || falling) && yTarget >= 0 && yTarget <= 1;
      previous = current;
    }
    if (candidate) {
      const double d = std::fabs(xj - w.target);
      // The strict comparison keeps the earlier of two changes that are equally far away.
      if (d < distance) {
        distance = d, xResult = xj;
        valueText = r.text(j);
      }
    }
    // Tested after the candidate, so the first change beyond the window is still considered.
    // Leaving before the next line also keeps index at the record before it, which suits a
    // following search as a start.
    if (xj > w.high) break;
    index = i = j;
  }
  return true;
}

// Measures the distance in both directions to the drawn shape, or only to the record points when
// endPointsOnly is set. Target and levels are multiplied by yScale before measuring, so that x and
// y are in comparable units. As in the search by x, true means searched, not necessarily hit.
bool cCurvePlotData::computeDistanceToSparseLogicValue(const double* xValues, const char* records,
                                                       unsigned recordSize, double xTarget, double yTarget,
                                                       unsigned& index, double& distance, double& xResult,
                                                       double& yResult, std::string& valueText, double yScale,
                                                       double window, bool endPointsOnly, bool logX,
                                                       double logMinimum) const {
  const unsigned n = size();
  const logicDistance::cRecords<double> r{xValues, records, recordSize};
  const cWindow w(xTarget, window, logX);
  if (!startLogic(r, n, w, logX, logMinimum, index, distance, valueText)) return false;
  unsigned i = index;
  const double y0 = yTarget * yScale;
  auto point = [&](double x, double y, unsigned k) {
    // The text is replaced only when the helper reports a result, so valueText stays in step with
    // distance, xResult and yResult.
    if (computePointToPointDistance(w.target, y0, x, y, distance, xResult, yResult)) valueText = r.text(k);
  };
  auto line = [&](double x1, double y1, double x2, double y2, unsigned k) {
    if (computePointToLineDistance(w.target, y0, x1, y1, x2, y2, distance, xResult, yResult)) valueText = r.text(k);
  };
  double x0 = onAxisScale(r.x(i), logX, logMinimum);
  if (recordSize == 9) {
    auto level = [&](unsigned k) {
      return convertDigitalValueToDouble(*r.value(k), records, recordSize, k) * yScale;
    };
    double l0 = level(i);
    // The last record has no successor and hence no run to measure, so its point stands in.
    // Otherwise the run starting at x0 already covers this point.
    if (i == n - 1 || endPointsOnly) point(x0, l0, i);
    while (i < n - 1) {
      const unsigned j = i + 1;
      const double x1 = onAxisScale(r.x(j), logX, logMinimum), l1 = level(j);
      if (endPointsOnly) {
        point(x1, l1, j);
      } else {
        // The run at the old level belongs to record i and the step at x1 to record j. For level 0
        // at x 10, level 1 at x 20 and yScale 5, these are (10, 0) to (20, 0) with the text of i,
        // then (20, 0) to (20, 5) with that of j.
        line(x0, l0, x1, l0, i);
        line(x1, l0, x1, l1, j);
      }
      if (x1 > w.high) break;
      index = i = j;
      x0 = x1, l0 = l1;
    }
    return true;
  }
  auto simplified = [&](unsigned k) {
    std::string v = r.text(k);
    simplifyDigitalValue(v);
    return v;
  };
  auto levelsOf = [&](const std::string& value) {
    unsigned high, highImpedance, low;
    analyzeDigitalValue(value, high, highImpedance, low);
    return cBusLevels{high != 0, highImpedance != 0, low != 0};
  };
  // High, high impedance and low sit at the full, half and zero height of yScale, the same heights
  // the lines below use.
  auto points = [&](double x, const cBusLevels& levels, unsigned k) {
    if (levels.high) point(x, yScale, k);
    if (levels.highImpedance) point(x, 0.5 * yScale, k);
    if (levels.low) point(x, 0, k);
  };
  std::string previous = simplified(i);
  if (i == n - 1 || endPointsOnly) points(x0, levelsOf(previous), i);
  while (i < n - 1) {
    const unsigned j = i + 1;
    const double x1 = onAxisScale(r.x(j), logX, logMinimum);
    const std::string current = simplified(j);
    if (endPointsOnly) {
      points(x1, levelsOf(current), j);
    } else {
      unsigned high, highImpedance, low, rising, leftLow, leftHigh, falling;
      analyzeDigitalValue(current, previous, high, highImpedance, low, rising, leftLow, leftHigh, falling);
      // Runs span the time between the two records and carry the text of i. The vertical halves
      // stand at x1, meet at half height and carry the text of j: with yScale 10 they go from 5 to
      // 10 and from 5 to 0.
      if (high) line(x0, yScale, x1, yScale, i);
      if (highImpedance) line(x0, 0.5 * yScale, x1, 0.5 * yScale, i);
      if (low) line(x0, 0, x1, 0, i);
      if (rising || leftHigh) line(x1, 0.5 * yScale, x1, yScale, j);
      if (leftLow || falling) line(x1, 0.5 * yScale, x1, 0, j);
    }
    if (x1 > w.high) break;
    index = i = j;
    x0 = x1;
    previous = current;
  }
  return true;
}

namespace {

// Tells the enumeration walk which end of the window may stop it. An unsorted axis gives no such
// end.
enum class eLogicAxis { unsorted, increasing, decreasing };

eLogicAxis directionOf(value_monotony_type monotony) {
  switch (monotony) {
    // A constant axis can share the increasing case, because its first and last x are equal and
    // the window tests hold for either direction.
    case monotony_constant:
    case monotony_increasing:
    case monotony_strictly_increasing:
      return eLogicAxis::increasing;
    case monotony_decreasing:
    case monotony_strictly_decreasing:
      return eLogicAxis::decreasing;
    default:
      return eLogicAxis::unsorted;
  }
}

// Steps 6 to 9 of enumeration picking from sample `start`: xAt gives the
// axis x, valueAt the byte of a sample; `found` is the result index.
template <class XAt, class ValueAt>
bool pickEnumeration(XAt xAt, ValueAt valueAt, unsigned n, unsigned start, unsigned found, const cWindow& w,
                     eLogicAxis axis, double yTarget, double yScale, bool endPointsOnly, unsigned& index,
                     double& distance, double& xResult, double& yResult) {
  const double y0 = yTarget * yScale;
  unsigned i = start, result = found;
  unsigned char v0 = valueAt(i);
  double x0 = xAt(i), l0 = v0 * yScale;
  // Only one sample is left, so its point is the sole thing to measure. The index needs no update
  // here, since both callers reach this case with it already at the last sample.
  if (i == n - 1) {
    if (v0 == kNoLogicValue) return false;
    cCurvePlotData::computePointToPointDistance(w.target, y0, x0, l0, distance, xResult, yResult);
    return true;
  }
  // The loop measures just the later sample of each pair, so the first one has to be tested
  // beforehand.
  if (endPointsOnly && v0 != kNoLogicValue &&
      cCurvePlotData::computePointToPointDistance(w.target, y0, x0, l0, distance, xResult, yResult)) {
    result = i;
  }
  while (i < n - 1) {
    const unsigned j = i + 1;
    const unsigned char v1 = valueAt(j);
    const double x1 = xAt(j), l1 = v1 * yScale;
    if (endPointsOnly) {
      if (v1 != kNoLogicValue &&
          cCurvePlotData::computePointToPointDistance(w.target, y0, x1, l1, distance, xResult, yResult)) {
        result = j;
      }
    } else if (v0 != kNoLogicValue) {
      // A hit on the run reports sample i, whose level it shows; a hit on the step reports j,
      // where the new level begins.
      if (cCurvePlotData::computePointToLineDistance(w.target, y0, x0, l0, x1, l0, distance, xResult, yResult)) {
        result = i;
      }
      if (v1 != kNoLogicValue &&
          cCurvePlotData::computePointToLineDistance(w.target, y0, x1, l0, x1, l1, distance, xResult, yResult)) {
        result = j;
      }
    }
    // Once x has left the window on the far side, a sorted axis cannot return to it. An unsorted
    // axis can, so there the walk goes on to the last sample.
    if (axis == eLogicAxis::increasing && x1 > w.high) break;
    if (axis == eLogicAxis::decreasing && x1 < w.low) break;
    i = j, v0 = v1, x0 = x1, l0 = l1;
  }
  index = result;
  return true;
}

}  // namespace

template <class X, class V>
bool cCurvePlotData::computeDistanceToDenseEnumValue(const X* xValues, const V* enumValues, double xTarget,
                                                     double yTarget, unsigned& index, double& distance,
                                                     double& xResult, double& yResult, double yScale, double window,
                                                     bool endPointsOnly, bool logX, double logMinimum,
                                                     value_monotony_type monotony) const {
  const unsigned n = size();
  if (n == 0 || xValues == nullptr || enumValues == nullptr) return false;
  double closest;
  if (!computeClosestXValue<X>(xTarget, xValues, index, closest, n, monotony)) return false;
  const unsigned found = index;
  distance = curveValueParts::kNoDistance;
  const cWindow w(xTarget, window, logX);
  const eLogicAxis axis = directionOf(monotony);
  auto xAt = [&](unsigned k) { return onAxisScale(xValues[k], logX, logMinimum); };
  // For an unsorted axis both bounds are set to the target, so neither window test below can fail
  // it for a window that is not negative; its end samples say nothing about its range.
  const double largest = axis == eLogicAxis::increasing   ? xAt(n - 1)
                         : axis == eLogicAxis::decreasing ? xAt(0)
                                                          : w.target;
  const double smallest = axis == eLogicAxis::increasing   ? xAt(0)
                          : axis == eLogicAxis::decreasing ? xAt(n - 1)
                                                           : w.target;
  if (largest < w.low) {
    index = n - 1;
    return false;
  }
  if (smallest > w.high) {
    index = 0;
    return false;
  }
  // On a decreasing axis the run reaching found starts at the sample before it. With x 30, 20, 10,
  // target 22 and found 1, the run from 30 to 20 belongs to sample 0.
  const unsigned start = axis == eLogicAxis::decreasing && found > 0 ? found - 1 : found;
  return pickEnumeration(xAt, [&](unsigned k) { return static_cast<unsigned char>(enumValues[k]); }, n, start, found,
                         w, axis, yTarget, yScale, endPointsOnly, index, distance, xResult, yResult);
}

template <class X>
bool cCurvePlotData::computeDistanceToSparseEnumValue(const X* xValues, const char* records, unsigned recordSize,
                                                      double xTarget, double yTarget, unsigned& index,
                                                      double& distance, double& xResult, double& yResult,
                                                      double yScale, double window, bool endPointsOnly, bool logX,
                                                      double logMinimum, value_monotony_type monotony) const {
  const unsigned n = size();
  // The value is the byte after the 8-byte position, so a record needs at least 9 bytes. Further
  // value bytes are not read.
  if (n == 0 || xValues == nullptr || records == nullptr || recordSize < 9) return false;
  double closest;
  if (!computeClosestSparseXValue<X>(xTarget, xValues, index, closest, n, monotony, records, recordSize)) {
    return false;
  }
  const unsigned found = index;
  distance = curveValueParts::kNoDistance;
  const cWindow w(xTarget, window, logX);
  const eLogicAxis axis = directionOf(monotony);
  const logicDistance::cRecords<X> r{xValues, records, recordSize};
  auto xAt = [&](unsigned k) { return onAxisScale(r.x(k), logX, logMinimum); };
  const bool rising = axis == eLogicAxis::increasing;
  if (rising ? xAt(n - 1) < w.low : xAt(n - 1) > w.high) {
    index = n - 1;
    return false;
  }
  if (rising ? xAt(0) > w.high : xAt(0) < w.low) {
    index = 0;
    return false;
  }
  const unsigned start = !rising && found > 0 ? found - 1 : found;
  // The cast matters where char is signed: a stored 255 would read as -1 there and never match
  // kNoLogicValue.
  return pickEnumeration(xAt, [&](unsigned k) { return static_cast<unsigned char>(*r.value(k)); }, n, start, found,
                         w, axis, yTarget, yScale, endPointsOnly, index, distance, xResult, yResult);
}

// The member templates are defined in this source file, so other sources can link only to the x
// types instantiated here. Another x type needs its own line.
template bool cCurvePlotData::computeInterpolatedSparseLogicValue<double>(double, const double*, const char*,
                                                                          unsigned, unsigned&, std::string&) const;
template bool cCurvePlotData::computeInterpolatedSparseLogicValue<unsigned long long>(
    unsigned long long, const unsigned long long*, const char*, unsigned, unsigned&, std::string&) const;

// Instantiates the dense and the sparse pick together, so that an x type gets both or neither.
#define OX_ENUM_PICK(X)                                                                                           \
  template bool cCurvePlotData::computeDistanceToDenseEnumValue<X, unsigned char>(                                \
      const X*, const unsigned char*, double, double, unsigned&, double&, double&, double&, double, double, bool, \
      bool, double, value_monotony_type) const;                                                                   \
  template bool cCurvePlotData::computeDistanceToSparseEnumValue<X>(const X*, const char*, unsigned, double,      \
                                                                    double, unsigned&, double&, double&, double&, \
                                                                    double, double, bool, bool, double,           \
                                                                    value_monotony_type) const;

OX_ENUM_PICK(double)
OX_ENUM_PICK(float)

#undef OX_ENUM_PICK

}  // namespace ox3
