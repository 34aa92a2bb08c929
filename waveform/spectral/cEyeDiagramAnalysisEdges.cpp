// A curve cut into sections at trigger edges or at period boundaries and
// binned; its rise and fall times.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "waveform/spectral/cEyeDiagramAnalysis.h"
#include "waveform/spectral/cEyeDiagramEdgeWalker.h"

namespace ox3 {

template <class X>
bool cEyeDiagramAnalysis::findAnalysedRange(const X* x, unsigned count, double& start, double& end,
                                            unsigned& first) const {
  const bool restricted = options.getFlagRestrictToInterval();
  start = restricted && !std::isnan(options.getIntervalStart()) ? options.getIntervalStart() : double(x[0]);
  end = restricted && !std::isnan(options.getIntervalEnd()) ? options.getIntervalEnd() : 1e300;
  first = 0;
  while (first < count && !(double(x[first]) >= start)) ++first;
  return first < count;
}

namespace {

// The levels the edge search triggers and arms at, and the edges it
// triggers on.
struct cEyeTrigger {
  double rising = 0, falling = 0, lower = 0, upper = 0;
  bool onRising = false, onFalling = false;
};

// An edge is only seen after the signal has been beyond the other
// threshold: a fall after the upper one, a rise after the lower one.
struct cEyeTriggerArming {
  bool rising = false, falling = false;
};

// Cuts the points from i on of a curve into sections, each its first
// point and its start time, up to the end time; the last entry is where
// the walk stopped. A walk whose period boundary would not advance fails
// with "The bit interval is too small." in the error text.
template <class X, class Y>
class cEyeSectionCutter {
 public:
  using cSections = std::vector<std::pair<unsigned, double>>;

  cEyeSectionCutter(const X* x, const Y* y, size_t step, unsigned count, double period, double end,
                    std::string& errorText)
      : x(x), y(y), step(step), count(count), period(period), end(end), errorText(errorText) {}

  // At trigger edges, synchronized to the period or not.
  bool atEdges(unsigned& i, double start, const cEyeTrigger& trigger, bool synchronized, cSections& sections) const;
  // At the times of the sections already cut from another curve.
  void atTimesOf(unsigned& i, cSections& sections) const;
  // At every period.
  bool atPeriods(unsigned& i, double start, cSections& sections) const;

 private:
  double value(unsigned k) const { return double(y[k * step]); }
  double time(unsigned k) const { return double(x[k]); }
  bool nextBoundary(double sectionStart, unsigned k, double& boundary) const;
  // Walks i on to the first trigger edge before the boundary; true, with
  // the boundary moved to the edge's crossing and i at the edge's point,
  // when there is one.
  bool findTrigger(unsigned& i, double& boundary, const cEyeTrigger& trigger, cEyeTriggerArming& armed) const;

  const X* x;
  const Y* y;
  size_t step;
  unsigned count;
  double period, end;
  std::string& errorText;
};

// The boundary one period after a section's start, moved on by whole
// periods when the points already lie beyond it. One that does not lie
// after the start (an interval too small for the times, or a start of
// −∞ that leaves no boundary at all) would never advance the walk.
template <class X, class Y>
bool cEyeSectionCutter<X, Y>::nextBoundary(double sectionStart, unsigned k, double& boundary) const {
  boundary = sectionStart + period;
  if (k < count && time(k) >= boundary) boundary += period * std::floor((time(k) - boundary) / period);
  if (!(boundary > sectionStart)) {
    errorText = "The bit interval is too small.";
    return false;
  }
  boundary = std::min(boundary, end);
  return true;
}

template <class X, class Y>
bool cEyeSectionCutter<X, Y>::findTrigger(unsigned& i, double& boundary, const cEyeTrigger& trigger,
                                          cEyeTriggerArming& armed) const {
  for (; i < count && time(i) < boundary; ++i) {
    const double v = value(i);
    bool fell = false, rose = false;
    if (armed.falling) {
      fell = v <= trigger.falling;
    } else if (trigger.onFalling && v >= trigger.upper) {
      armed.falling = true;
    }
    if (!fell) {
      if (armed.rising) {
        rose = v >= trigger.rising;
      } else if (trigger.onRising && v <= trigger.lower) {
        armed.rising = true;
      }
    }
    if (fell || rose) {
      const double level = fell ? trigger.falling : trigger.rising;
      const double x0 = time(i - 1), y0 = value(i - 1), x1 = time(i), y1 = value(i);
      boundary = y1 == y0 ? (x0 + x1) / 2 : x0 + (level - y0) * (x1 - x0) / (y1 - y0);
      armed.falling = armed.rising = false;
      return true;
    }
  }
  return false;
}

template <class X, class Y>
bool cEyeSectionCutter<X, Y>::atEdges(unsigned& i, double start, const cEyeTrigger& trigger, bool synchronized,
                                      cSections& sections) const {
  cEyeTriggerArming armed;
  unsigned sectionFirst = i;
  double sectionStart = start, boundary = start;
  bool byTrigger = false;
  for (;;) {
    if (synchronized) {
      if (!nextBoundary(sectionStart, i, boundary)) return false;
    } else {
      boundary = std::min(1e300, end);
    }
    const bool triggered = findTrigger(i, boundary, trigger, armed);
    // A time that is not below the end (NaN included) ends the walk. Without
    // synchronization only a trigger moves the boundary, so a walk that
    // stops at 1e300 without one would stop there again for ever.
    if (i >= count || !(time(i) < end) || (!synchronized && !triggered)) break;
    if (byTrigger && i - sectionFirst > 2) sections.emplace_back(sectionFirst, sectionStart);
    byTrigger = triggered || byTrigger;
    sectionFirst = i;
    sectionStart = boundary;
  }
  if (byTrigger && i - sectionFirst > 2) sections.emplace_back(sectionFirst, sectionStart);
  sections.emplace_back(i, boundary);
  return true;
}

template <class X, class Y>
void cEyeSectionCutter<X, Y>::atTimesOf(unsigned& i, cSections& sections) const {
  for (std::pair<unsigned, double>& entry : sections) {
    while (i < count && !(time(i) >= entry.second)) ++i;
    entry.first = i < count ? i++ : count;
  }
}

template <class X, class Y>
bool cEyeSectionCutter<X, Y>::atPeriods(unsigned& i, double start, cSections& sections) const {
  unsigned sectionFirst = i;
  double sectionStart = start, boundary = start;
  for (;;) {
    if (!nextBoundary(sectionStart, i, boundary)) return false;
    while (i < count && time(i) < boundary) ++i;
    if (i - sectionFirst > 2) sections.emplace_back(sectionFirst, sectionStart);
    if (i >= count || !(time(i) < end)) break;
    sectionFirst = i;
    sectionStart = boundary;
  }
  sections.emplace_back(i, boundary);
  return true;
}

}  // namespace

template <class X, class Y>
bool cEyeDiagramAnalysis::computeEyeDiagram(const X* x, const Y* y, int stride, unsigned count, double low,
                                            double high) {
  errorText.clear();
  if (x == nullptr || y == nullptr || count == 0 || stride < 1) {
    errorText = "Curve data could not be processed.";
    return false;
  }
  const double T = options.getTimeInterval();
  if (!(T > 0 && std::isfinite(T))) {
    errorText = "The bit interval is 0.";
    return false;
  }
  computeMinMaxXY();
  double start = 0.0, end = 0.0;
  unsigned i = 0;
  if (!findAnalysedRange(x, count, start, end, i)) {
    errorText = "Curve data could not be processed.";
    return false;
  }
  const double percent = (high - low) * 0.01;
  cEyeTrigger trigger;
  trigger.rising = low + percent * options.getRisingEdgeTriggerLevel();
  trigger.falling = low + percent * options.getFallingEdgeTriggerLevel();
  trigger.lower = low + percent * options.getRiseFallTimeComputationLowerThreshold();
  trigger.upper = low + percent * options.getRiseFallTimeComputationUpperThreshold();
  trigger.onFalling = options.checkFallingEdgeTrigger();
  trigger.onRising = options.checkRisingEdgeTrigger();
  results.setCurrentCurveIndex(results.currentCurveIndex);
  std::vector<std::pair<unsigned, double>>& sections = results.curves[results.currentCurveIndex].sections;
  sections.clear();
  const cEyeSectionCutter<X, Y> cutter(x, y, size_t(stride), count, T, end, errorText);

  const bool edges = options.checkAutoTrigger() || (options.checkExternalTrigger() && results.currentCurveIndex == 0);
  if (edges) {
    if (!cutter.atEdges(i, start, trigger, options.checkSynchronization(), sections)) return false;
  } else if (options.checkExternalTrigger()) {
    sections = results.curves[0].sections;
    cutter.atTimesOf(i, sections);
  } else if (!(double(x[i]) < end)) {
    sections.emplace_back(i, start);
  } else if (!cutter.atPeriods(i, start, sections)) {
    return false;
  }
  if (sections.size() < 2) {
    errorText = "Too few curve sections found.";
    return false;
  }
  if (!computeBinning(x, y, stride, count)) {
    errorText = "Failed to compute histogram data.";
    return false;
  }
  return true;
}

template <class X, class Y>
bool cEyeDiagramAnalysis::computeRiseFallTimes(const X* x, const Y* y, int stride, unsigned count) {
  if (x == nullptr || y == nullptr || count == 0 || stride < 1 || results.levels.size() < 2) return false;
  const double low = results.levels.front(), high = results.levels.back();
  const double percent = (high - low) * 0.01;
  const double lowerPercent = options.getRiseFallTimeComputationLowerThreshold();
  const double upperPercent = options.getRiseFallTimeComputationUpperThreshold();
  const double fraction = (upperPercent - lowerPercent) * 0.01;
  if (!(fraction > 0)) return false;
  const double T = options.getTimeInterval();
  double start = 0.0, end = 0.0;
  unsigned i = 0;
  if (!findAnalysedRange(x, count, start, end, i)) {
    errorText = "Curve data could not be processed.";
    return false;
  }
  eyeDiagram::cEdgeWalker walker(low + percent * lowerPercent, low + percent * upperPercent);
  const size_t step = size_t(stride);
  double riseSum = 0.0, fallSum = 0.0;
  unsigned rises = 0, falls = 0;
  for (unsigned previous = i; i < count && double(x[i]) <= end; previous = i++) {
    const double v = double(y[i * step]);
    switch (walker.step(double(x[previous]), double(y[previous * step]), double(x[i]), v)) {
      case eyeDiagram::cEdgeWalker::rise: {
        const double rise = (walker.highTime - walker.lowTime) / fraction;
        if (rise < T) {
          riseSum += rise;
          ++rises;
          results.updateMinMaxRiseTime(rise, walker.lowTime, walker.lower, walker.highTime, walker.upper);
        }
        break;
      }
      case eyeDiagram::cEdgeWalker::fall: {
        const double fall = (walker.lowTime - walker.highTime) / fraction;
        if (fall < T) {
          fallSum += fall;
          ++falls;
          results.updateMinMaxFallTime(fall, walker.highTime, walker.upper, walker.lowTime, walker.lower);
        }
        break;
      }
      default:
        break;
    }
  }
  if (falls > 0) results.setAverageFallTime(fallSum / falls);
  if (rises > 0) results.setAverageRiseTime(riseSum / rises);
  return true;
}

#define OX_EYE_EDGE_MEMBERS(X, Y)                                                                          \
  template bool cEyeDiagramAnalysis::computeEyeDiagram(const X*, const Y*, int, unsigned, double, double); \
  template bool cEyeDiagramAnalysis::computeRiseFallTimes(const X*, const Y*, int, unsigned);
OX_EYE_EDGE_MEMBERS(double, double)
OX_EYE_EDGE_MEMBERS(double, float)
OX_EYE_EDGE_MEMBERS(float, double)
OX_EYE_EDGE_MEMBERS(float, float)
#undef OX_EYE_EDGE_MEMBERS
template bool cEyeDiagramAnalysis::findAnalysedRange(const double*, unsigned, double&, double&, unsigned&) const;
template bool cEyeDiagramAnalysis::findAnalysedRange(const float*, unsigned, double&, double&, unsigned&) const;

}  // namespace ox3
