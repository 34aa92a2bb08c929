/*
 * Collects the results of an eye-diagram computation and derives levels, time intervals, eye
 * openings, jitter and signal-to-noise ratio from them on demand. Writers pick a curve with
 * setCurrentCurveIndex and size the per-level lists with resizeForLevels; the update methods
 * silently do nothing while that curve or entry is missing. The getters cache nothing, so an
 * answer reflects whatever crossingTimes, crossingJitter, levels and levelSigmas hold at the call.
 * These lists are filled separately and can differ in length, which is why the getters test sizes
 * before they write an output.
 */
#include "waveform/spectral/cEyeDiagramCurveData.h"

#include <cmath>

namespace ox3 {

namespace eyeDiagramCurveData {

// NaN, not 0, has to mark an unmeasured time: the updateMinMax methods accept the first edge
// through their isnan test, while a minimum starting at 0 would never be replaced by a positive
// time.
cCurve::cCurve()
    : averageRiseTime(std::nan("")),
      averageFallTime(std::nan("")),
      minRiseTime(std::nan("")),
      minFallTime(std::nan("")),
      maxRiseTime(std::nan("")),
      maxFallTime(std::nan("")) {}

}  // namespace eyeDiagramCurveData

// clear() leaves correctedTimeInterval alone, so its NaN start value has to be set here.
cEyeDiagramCurveData::cEyeDiagramCurveData() : correctedTimeInterval(std::nan("")) { clear(); }

// Afterwards currentCurve() yields null, because index 0 has no curve yet, and the rise and fall
// time setters are without effect until setCurrentCurveIndex is called.
void cEyeDiagramCurveData::clear() {
  currentCurveIndex = 0;
  binningVector.clear();
  curves.clear();
  crossingTimes.clear();
  crossingJitter.clear();
  crossingAmplitudes.clear();
  levels.clear();
  levelSigmas.clear();
  crossingTimeMin.clear();
  crossingTimeMax.clear();
}

// Only grows the list, so returning to a lower index keeps the later curves. Index 3 on an empty
// list creates four curves, with NaN times in all of them. Growth may move the curves in memory,
// so pointers from currentCurve() must not be held across this call.
void cEyeDiagramCurveData::setCurrentCurveIndex(unsigned i) {
  currentCurveIndex = i;
  // Widening before the addition keeps the largest unsigned index from wrapping to size 0.
  if (i >= curves.size()) curves.resize(size_t(i) + 1);
}

// Discards earlier offsets and jitter even when n is unchanged. Both offset lists get the same
// length here, and the methods below rely on that: they test only crossingTimeMin before indexing
// either list.
void cEyeDiagramCurveData::resizeForLevels(unsigned n) {
  crossingTimeMin.assign(n, 0.0);
  crossingTimeMax.assign(n, 0.0);
  crossingJitter.assign(n, std::vector<double>());
}

void cEyeDiagramCurveData::resizeForMultipleLevels() { resizeForLevels(unsigned(levels.size())); }

void cEyeDiagramCurveData::resetCrossingTimeMinMax(unsigned i) {
  if (i >= crossingTimeMin.size()) return;
  crossingTimeMin[i] = 0.0;
  crossingTimeMax[i] = 0.0;
}

// The offsets are relative to the crossing and start at 0, so the range always includes 0 when
// filled this way. Offsets of 2 to 5 on a fresh entry give the range 0 to 5, not 2 to 5.
void cEyeDiagramCurveData::increaseCrossingTimeMinMax(unsigned i, double earliest, double latest) {
  if (i >= crossingTimeMin.size()) return;
  if (earliest < crossingTimeMin[i]) crossingTimeMin[i] = earliest;
  if (latest > crossingTimeMax[i]) crossingTimeMax[i] = latest;
}

cEyeDiagramCurveData::cCurve* cEyeDiagramCurveData::currentCurve() {
  return currentCurveIndex < curves.size() ? &curves[currentCurveIndex] : nullptr;
}

void cEyeDiagramCurveData::setAverageRiseTime(double value) {
  if (cCurve* curve = currentCurve()) curve->averageRiseTime = value;
}

void cEyeDiagramCurveData::setAverageFallTime(double value) {
  if (cCurve* curve = currentCurve()) curve->averageFallTime = value;
}

// The first edge sets both extremes, since both are still NaN. After that the strict comparisons
// let the earlier of two equal edges keep its points. A NaN value cannot displace a measured
// extreme, because its comparisons are false.
void cEyeDiagramCurveData::updateMinMaxRiseTime(double value, double startTime, double startLevel, double endTime,
                                                double endLevel) {
  cCurve* curve = currentCurve();
  if (curve == nullptr) return;
  if (std::isnan(curve->minRiseTime) || curve->minRiseTime > value) {
    curve->minRiseTime = value;
    curve->minRiseTimePoints = {startTime, startLevel, endTime, endLevel};
  }
  if (std::isnan(curve->maxRiseTime) || value > curve->maxRiseTime) {
    curve->maxRiseTime = value;
    curve->maxRiseTimePoints = {startTime, startLevel, endTime, endLevel};
  }
}

// Works like updateMinMaxRiseTime on the fall fields; minimum and maximum are tested
// independently, as one edge can be both.
void cEyeDiagramCurveData::updateMinMaxFallTime(double value, double startTime, double startLevel, double endTime,
                                                double endLevel) {
  cCurve* curve = currentCurve();
  if (curve == nullptr) return;
  if (std::isnan(curve->minFallTime) || curve->minFallTime > value) {
    curve->minFallTime = value;
    curve->minFallTimePoints = {startTime, startLevel, endTime, endLevel};
  }
  if (std::isnan(curve->maxFallTime) || value > curve->maxFallTime) {
    curve->maxFallTime = value;
    curve->maxFallTimePoints = {startTime, startLevel, endTime, endLevel};
  }
}

// ---- measurements

bool cEyeDiagramCurveData::getLowLevel(double& value) const {
  // A single level cannot be told apart as low or high, so two are required. With ascending levels
  // the front is the lowest.
  if (levels.size() < 2) return false;
  value = levels.front();
  return true;
}

bool cEyeDiagramCurveData::getHighLevel(double& value) const {
  if (levels.size() < 2) return false;
  value = levels.back();
  return true;
}

// The differences telescope, so the mean equals last minus first over n - 1: crossings 1, 2.1 and
// 3 give (1.1 + 0.9) / 2 = 1.
bool cEyeDiagramCurveData::getAverageTimeInterval(double& value) const {
  const size_t n = crossingTimes.size();
  if (n == 0) return false;
  if (n == 1) {
    // One crossing spans no interval, so the auto-corrected one stands in; it is NaN, with a true
    // result, if no correction has run.
    value = correctedTimeInterval;
    return true;
  }
  double sum = 0.0;
  for (size_t k = 1; k < n; ++k) sum += crossingTimes[k] - crossingTimes[k - 1];
  value = sum / double(n - 1);
  return true;
}

bool cEyeDiagramCurveData::getCrossingAmplitude(double& value, unsigned i) const {
  if (i >= crossingAmplitudes.size()) return false;
  value = crossingAmplitudes[i];
  return true;
}

bool cEyeDiagramCurveData::getCenterOfFirstTimeInterval(double& value, double T) const {
  const size_t n = crossingTimes.size();
  if (n == 0) return false;
  double c = 0.0;
  if (n >= 2) {
    c = (crossingTimes[0] + crossingTimes[1]) / 2;
    // A centre before T moves on to the next pair when there is one. With T = 1, crossings 0.2,
    // 1.2 and 2.2 give 0.7 first and then 1.7.
    if (c < T && n >= 3) c = (crossingTimes[1] + crossingTimes[2]) / 2;
  } else {
    c = crossingTimes[0] + T / 2;
    // Folds the centre back into the first period: crossing 0.7 with T = 1 gives 1.2 and then 0.2.
    if (c >= T) c -= T;
  }
  value = c;
  return true;
}

bool cEyeDiagramCurveData::getFirstTimePoint(double& value, double T) const {
  const size_t n = crossingTimes.size();
  if (n == 0) return false;
  double p = crossingTimes[0];
  if (crossingTimes[0] < 0) {
    p = n >= 2 ? crossingTimes[1] : crossingTimes[0] + T;
  }
  // A crossing within the first tenth of the interval gives way to the second one. With T = 1,
  // crossings 0.05 and 1.05 yield 1.05.
  if (p < 0.1 * T && n >= 2) p = crossingTimes[1];
  value = p;
  return true;
}

bool cEyeDiagramCurveData::getFirstTimeInterval(double& start, double& end, double T) const {
  const size_t n = crossingTimes.size();
  if (n == 0) return false;
  if (n == 1) {
    start = crossingTimes[0];
    end = crossingTimes[0] + correctedTimeInterval;
    return true;
  }
  if (crossingTimes[0] < 0) {
    if (n >= 3) {
      start = crossingTimes[1];
      end = crossingTimes[2];
    } else {
      // With only two crossings the pair itself is shifted by one period: -0.1 and 0.9 with T = 1
      // become 0.9 and 1.9.
      start = crossingTimes[0] + T;
      end = crossingTimes[1] + T;
    }
    return true;
  }
  start = crossingTimes[0];
  end = crossingTimes[1];
  return true;
}

bool cEyeDiagramCurveData::getAverageEyeWidth(double& left, double& right, double T, unsigned i) const {
  const size_t n = crossingTimes.size();
  if (i >= crossingJitter.size() || i >= crossingAmplitudes.size() || crossingJitter[i].empty() || n == 0) {
    return false;
  }
  const std::vector<double>& jitter = crossingJitter[i];
  // The first two jitter entries belong to the left and right crossing; a lone entry serves both
  // sides.
  const double s0 = jitter[0], s1 = jitter.size() >= 2 ? jitter[1] : s0;
  double a = crossingTimes[0], b = 0.0, span = 0.0;
  if (n >= 2) {
    b = crossingTimes[1];
    span = crossingTimes[1] - crossingTimes[0];
  } else {
    b = crossingTimes[0] + correctedTimeInterval;
    span = T;
  }
  a += 3 * s0;
  b -= 3 * s1;
  // When the margins overlap, both edges collapse to their midpoint, so the width is 0 rather than
  // negative.
  if (b < a) a = b = (a + b) / 2;
  // Moves the opening one period later without changing its width. Crossings -0.2 and 0.8 with
  // sigmas of 0.01 give -0.17 to 0.77, then 0.83 to 1.77.
  if (a < 0) {
    a += span;
    b += span;
  }
  left = a;
  right = b;
  return true;
}

bool cEyeDiagramCurveData::getEyeWidth(double& width, double T, unsigned i) const {
  double left = 0.0, right = 0.0;
  if (getAverageEyeWidth(left, right, T, i)) {
    width = right - left;
    return true;
  }
  // Reached with a single crossing when no crossing amplitude exists for i. The width is then T
  // less 3 sigma on each side, and unlike above it is not limited to 0.
  if (crossingTimes.size() == 1 && i < crossingJitter.size() && !crossingJitter[i].empty()) {
    width = T - 6 * crossingJitter[i][0];
    return true;
  }
  return false;
}

bool cEyeDiagramCurveData::computeRmsJitter(double& start, double& end, double T, unsigned i) const {
  if (i >= crossingJitter.size()) return false;
  const std::vector<double>& jitter = crossingJitter[i];
  double sigma = 0.0;
  if (!jitter.empty()) {
    for (double s : jitter) sigma += s * s;
    // Root mean square of the listed sigmas: 3 and 4 give sqrt(25 / 2), about 3.54. An empty list
    // leaves sigma 0, so start and end coincide.
    sigma = std::sqrt(sigma / double(jitter.size()));
  }
  double e = T;
  if (!crossingTimes.empty()) {
    e = crossingTimes[0];
    // Takes the second crossing if the band around the first would begin before time 0. Without
    // any crossing the band is centred on T.
    if (e - sigma < 0 && crossingTimes.size() >= 2) e = crossingTimes[1];
  }
  start = e - sigma;
  end = e + sigma;
  return true;
}

bool cEyeDiagramCurveData::computePeakToPeakJitter(double& start, double& end, double T, unsigned i) const {
  if (i >= crossingTimeMin.size()) return false;
  const double lo = crossingTimeMin[i], hi = crossingTimeMax[i];
  double e = T;
  if (!crossingTimes.empty()) {
    e = crossingTimes[0];
    // lo is an offset of 0 or below, so adding it gives the earliest crossing time.
    if (e + lo < 0 && crossingTimes.size() >= 2) e = crossingTimes[1];
  }
  start = e + lo;
  end = e + hi;
  return true;
}

bool cEyeDiagramCurveData::computeSNR(double& value, unsigned i) const {
  // Adding 1 in size_t keeps a huge i from wrapping and passing the test.
  if (size_t(i) + 1 >= levels.size() || size_t(i) + 1 >= levelSigmas.size()) return false;
  const double sigmas = levelSigmas[i] + levelSigmas[i + 1];
  // Noise-free levels have no finite ratio, so the result is false instead of a division by zero.
  if (sigmas == 0) return false;
  value = (levels[i + 1] - levels[i]) / sigmas;
  return true;
}

// Levels 0 and 1 with sigmas 0.05 and 0.1 give an opening from 0.15 to 0.7.
bool cEyeDiagramCurveData::getEyeHeight(double& lower, double& upper, unsigned i) const {
  if (size_t(i) + 1 >= levels.size() || size_t(i) + 1 >= levelSigmas.size()) return false;
  lower = levels[i] + 3 * levelSigmas[i];
  upper = levels[i + 1] - 3 * levelSigmas[i + 1];
  return true;
}

bool cEyeDiagramCurveData::getEyeAmplitude(double& lower, double& upper, unsigned i) const {
  if (size_t(i) + 1 >= levels.size()) return false;
  lower = levels[i];
  upper = levels[i + 1];
  return true;
}

}  // namespace ox3
