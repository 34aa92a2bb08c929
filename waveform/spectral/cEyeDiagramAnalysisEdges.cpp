// A curve cut into sections at trigger edges or at period boundaries and
// binned; its rise and fall times.

#include <algorithm>
#include <cmath>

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
  const double risingLevel = low + percent * options.getRisingEdgeTriggerLevel();
  const double fallingLevel = low + percent * options.getFallingEdgeTriggerLevel();
  const double lowerThreshold = low + percent * options.getRiseFallTimeComputationLowerThreshold();
  const double upperThreshold = low + percent * options.getRiseFallTimeComputationUpperThreshold();
  results.setCurrentCurveIndex(results.currentCurveIndex);
  std::vector<std::pair<unsigned, double>>& sections = results.curves[results.currentCurveIndex].sections;
  sections.clear();
  const size_t step = size_t(stride);
  auto value = [&](unsigned k) { return double(y[k * step]); };
  auto time = [&](unsigned k) { return double(x[k]); };
  // The boundary one period after a section's start, moved on by whole
  // periods when the points already lie beyond it. One that does not lie
  // after the start (an interval too small for the times, or a start of
  // −∞ that leaves no boundary at all) would never advance the walk.
  auto nextBoundary = [&](double sectionStart, unsigned k, double& boundary) {
    boundary = sectionStart + T;
    if (k < count && time(k) >= boundary) boundary += T * std::floor((time(k) - boundary) / T);
    if (!(boundary > sectionStart)) {
      errorText = "The bit interval is too small.";
      return false;
    }
    boundary = std::min(boundary, end);
    return true;
  };

  const bool edges = options.checkAutoTrigger() || (options.checkExternalTrigger() && results.currentCurveIndex == 0);
  if (edges) {
    const bool synchronized = options.checkSynchronization();
    const bool onFalling = options.checkFallingEdgeTrigger(), onRising = options.checkRisingEdgeTrigger();
    bool armedFalling = false, armedRising = false;
    unsigned sectionFirst = i;
    double sectionStart = start, boundary = start;
    bool byTrigger = false;
    for (;;) {
      if (synchronized) {
        if (!nextBoundary(sectionStart, i, boundary)) return false;
      } else {
        boundary = std::min(1e300, end);
      }
      bool triggered = false;
      for (; i < count && time(i) < boundary; ++i) {
        const double v = value(i);
        bool fell = false, rose = false;
        if (armedFalling) {
          fell = v <= fallingLevel;
        } else if (onFalling && v >= upperThreshold) {
          armedFalling = true;
        }
        if (!fell) {
          if (armedRising) {
            rose = v >= risingLevel;
          } else if (onRising && v <= lowerThreshold) {
            armedRising = true;
          }
        }
        if (fell || rose) {
          const double level = fell ? fallingLevel : risingLevel;
          const double x0 = time(i - 1), y0 = value(i - 1), x1 = time(i), y1 = value(i);
          boundary = y1 == y0 ? (x0 + x1) / 2 : x0 + (level - y0) * (x1 - x0) / (y1 - y0);
          armedFalling = armedRising = false;
          triggered = true;
          break;
        }
      }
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
  } else if (options.checkExternalTrigger()) {
    sections = results.curves[0].sections;
    for (std::pair<unsigned, double>& entry : sections) {
      while (i < count && !(time(i) >= entry.second)) ++i;
      entry.first = i < count ? i++ : count;
    }
  } else if (!(time(i) < end)) {
    sections.emplace_back(i, start);
  } else {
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
