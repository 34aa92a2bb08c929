// The bit interval measured from the spacings of a curve's edges.

#include <algorithm>
#include <cmath>

#include "waveform/spectral/cEyeDiagramAnalysis.h"
#include "waveform/spectral/cEyeDiagramEdgeWalker.h"

namespace ox3 {

namespace {

constexpr size_t kSpacingBins = 1024;
// Start value for the smallest spacing; still finding it afterwards means that no spacing was
// seen.
constexpr double kNoSpacing = 1e300;

}  // namespace

// Collects the times at which accepted edges cross the middle between low and high, rising and
// falling apart. Needs results.correctedTimeInterval to be set beforehand, and two edges of one
// direction to succeed, since a spacing takes two.
template <class X, class Y>
bool cEyeDiagramAnalysis::computeRisingFallingEdgeTimePoints(const X* x, const Y* y, int stride, unsigned count,
                                                             double low, double high, std::vector<double>& rising,
                                                             std::vector<double>& falling) {
  rising.clear();
  falling.clear();
  if (x == nullptr || y == nullptr || count == 0 || stride < 1) {
    errorText = "Curve data could not be processed.";
    return false;
  }
  double start = 0.0, end = 0.0;
  unsigned i = 0;
  const double limit = results.correctedTimeInterval;
  const double fraction =
      (options.getRiseFallTimeComputationUpperThreshold() - options.getRiseFallTimeComputationLowerThreshold()) *
      0.01;
  // The edge durations are divided by this below, so zero, negative and NaN spans are refused.
  if (!(fraction > 0)) return false;
  if (!findAnalysedRange(x, count, start, end, i)) {
    errorText = "Curve data could not be processed.";
    return false;
  }
  const double middle = (low + high) / 2;
  // For levels 0 and 1 the walker gets 0.4 and 0.6, one on either side of the middle.
  eyeDiagram::cEdgeWalker walker(low + 0.4 * (high - low), low + 0.6 * (high - low));
  const size_t step = size_t(stride);
  // The last segment that crossed the middle.
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  // Linear interpolation on the remembered segment: from (0, 0.2) to (1, 0.7) with middle 0.5 the
  // crossing is at 0.6.
  auto middleTime = [&]() { return y1 == y0 ? (x0 + x1) / 2 : x0 + (middle - y0) * (x1 - x0) / (y1 - y0); };
  for (unsigned previous = i; i < count && double(x[i]) <= end; previous = i++) {
    const double px = double(x[previous]), pv = double(y[previous * step]);
    const double cx = double(x[i]), cv = double(y[i * step]);
    // Done before the walker's step, so that an edge completed by this very segment already finds
    // its crossing. A point exactly on the middle counts on arrival and not again on leaving.
    if ((cv <= middle && pv > middle) || (cv >= middle && pv < middle)) {
      x0 = px, y0 = pv, x1 = cx, y1 = cv;
    }
    switch (walker.step(px, pv, cx, cv)) {
      case eyeDiagram::cEdgeWalker::rise:
        // Transitions whose scaled duration reaches the interval are too slow to count as edges
        // and are dropped.
        if ((walker.highTime - walker.lowTime) / fraction < limit) rising.push_back(middleTime());
        break;
      case eyeDiagram::cEdgeWalker::fall:
        if ((walker.lowTime - walker.highTime) / fraction < limit) falling.push_back(middleTime());
        break;
      default:
        break;
    }
  }
  if (rising.size() >= 2 || falling.size() >= 2) return true;
  errorText = "Could not detect rising or falling edges.";
  return false;
}

// Estimates the period in two stages: a histogram of neighbouring edge spacings gives a coarse
// period, then longer distances divided by their whole number of periods refine it. On failure the
// corrected interval stays at the configured one.
template <class X, class Y>
bool cEyeDiagramAnalysis::autoCorrectTimeIntervalUntilStable(const X* x, const Y* y, int stride, unsigned count,
                                                             double low, double high) {
  errorText.clear();
  // Set first because the edge search reads it as its limit for slow edges.
  results.correctedTimeInterval = options.getTimeInterval();
  std::vector<double> rising, falling;
  if (!computeRisingFallingEdgeTimePoints(x, y, stride, count, low, high, rising, falling)) return false;
  double largest = 0.0;
  findLargestInterval(rising, largest);
  findLargestInterval(falling, largest);
  if (largest == 0.0) return false;
  double smallest = kNoSpacing;
  findSmallestInterval(rising, smallest);
  findSmallestInterval(falling, smallest);
  if (smallest == kNoSpacing) return false;
  // With equal spacings there is nothing to weigh, and the spacing itself is the period.
  if (smallest == largest) {
    results.correctedTimeInterval = largest;
    return true;
  }
  // The finer of two widths, so the smallest spacing lies at least two bins from 0. Spacings from
  // 1 to 5 give 5 / 1024, about 0.0049, and put the smallest in bin 204.
  const double width = largest / kSpacingBins <= smallest / 2 ? largest / kSpacingBins : smallest / 2;
  std::vector<double> histogram(kSpacingBins, 0.0);
  computeStatistics(rising, width, histogram);
  computeStatistics(falling, width, histogram);
  const unsigned best = computeBestIndex(histogram);
  // Also refuses the ~0u that computeBestIndex returns when no bin wins.
  if (best < 2 || best > kSpacingBins) return false;
  const double period = best * width;
  // The longest distance over which periods one bin width too short and too long differ by at most
  // one in their count. Period 100 and width 1 give 4999.5, which is 50.5 periods of 99 or 49.5 of
  // 101.
  const double tolerance = (period + width) * (period - width) / (2 * width);
  if (!(tolerance > 0)) return false;
  double sum = 0.0, periods = 0.0;
  computeAverageInterval(rising, period, sum, periods, tolerance);
  computeAverageInterval(falling, period, sum, periods, tolerance);
  // Both directions feed the same sums; without a usable distance the coarse period stands.
  results.correctedTimeInterval = periods != 0 ? sum / periods : period;
  return true;
}

// Rates each bin from 1 up as a period by adding the histogram around its multiples, so spacings
// of two or three periods support it too. The work grows with the square of the bin count.
unsigned cEyeDiagramAnalysis::computeBestIndex(const std::vector<double>& histogram) {
  const size_t bins = histogram.size();
  unsigned best = ~0u;
  if (bins < 2) return best;
  double bestScore = histogram[0];
  for (size_t b = 1; b < bins; ++b) {
    double sum = 0.0;
    for (size_t m = b; m < bins; m += b) {
      sum += histogram[m];
      // The weight falls linearly away from the multiple: for b = 8 the neighbours at 1, 2 and 3
      // count 0.75, 0.5 and 0.25. Since d stays below b / 2, m − d cannot go below 0.
      for (size_t d = 1; d < b / 2; ++d) {
        const double weight = 1.0 - 2.0 * double(d) / double(b);
        sum += weight * histogram[m - d];
        if (m + d < bins) sum += weight * histogram[m + d];
      }
    }
    // Small bins have more multiples to collect from; the logarithm counters this and gives bin 1
    // a score of 0.
    const double score = std::log(double(b)) * sum;
    if (score > bestScore) {
      bestScore = score;
      best = unsigned(b);
    }
  }
  return best;
}

// Adds distances up to the tolerance to sum and their whole periods to count, so long distances
// weigh more. The times must ascend. Both totals are carried on from the caller.
void cEyeDiagramAnalysis::computeAverageInterval(const std::vector<double>& times, double period, double& sum,
                                                 double& count, double tolerance) {
  const size_t n = times.size();
  if (n < 2) return;
  auto counted = [&](double d) {
    // Rounds to the nearest whole number: 3.1 with period 1 adds 3.1 to the sum and 3 to the
    // count. Distances under half a period are left out.
    const double k = std::floor(d / period + 0.5);
    if (k == 0) return;
    sum += d;
    count += k;
  };
  // Starts with a far partner and halves its index until the distance from the first time fits the
  // tolerance.
  size_t s = 0, r = n / 2;
  while (r > 0 && !(times[r] - times[0] <= tolerance || times[r] <= times[0])) r /= 2;
  while (r < n) {
    const double d = times[r] - times[s];
    if (d <= 0) {
      ++r;
    } else if (d > tolerance) {
      // Too far apart, so the start moves up; one index advances per pass, which ends the loop.
      ++s;
    } else {
      counted(d);
      ++r;
    }
  }
  // The later starts are still unpaired with the last time; s itself was handled in the loop.
  for (size_t u = s + 1; u + 1 < n; ++u) {
    const double d = times[n - 1] - times[u];
    if (d <= tolerance) counted(d);
  }
}

void cEyeDiagramAnalysis::computeStatistics(const std::vector<double>& times, double binWidth,
                                            std::vector<double>& histogram) {
  for (size_t k = 1; k < times.size(); ++k) {
    // Equal times fall in bin 0. A spacing of exactly 1024 widths lies past bin 1023 and is
    // dropped, as is NaN.
    const double bin = std::floor((times[k] - times[k - 1]) / binWidth);
    if (bin >= 0 && bin < double(histogram.size())) histogram[size_t(bin)] += 1;
  }
}

// Measures how far the times stray from whole periods after the first one. The error is raised,
// not reset, so the caller supplies its start value.
void cEyeDiagramAnalysis::computeApproxError(const std::vector<double>& times, double period, double& error) {
  for (size_t i = 1; i < times.size(); ++i) {
    const double d = times[i] - times[0];
    const double k = std::floor(d / period + 0.5);
    if (k == 0) continue;
    const double deviation = std::fabs(d - k * period);
    if (deviation > error) error = deviation;
    // Rounding allows at most half a period, so near that the multiple is ambiguous and the search
    // ends, with the time reached in error instead of a deviation.
    if (deviation > 0.45 * period) {
      error = times[i];
      return;
    }
  }
}

// Lowers the caller's value, so several lists can share it; fewer than two times leave it
// unchanged.
void cEyeDiagramAnalysis::findSmallestInterval(const std::vector<double>& times, double& smallest) {
  for (size_t k = 1; k < times.size(); ++k) smallest = std::min(smallest, times[k] - times[k - 1]);
}

void cEyeDiagramAnalysis::findLargestInterval(const std::vector<double>& times, double& largest) {
  for (size_t k = 1; k < times.size(); ++k) largest = std::max(largest, times[k] - times[k - 1]);
}

// Walks two ascending lists together, starting at their second entries and advancing the smaller
// one. {0, 3, 7} and {0, 5, 6} give 2, 2 and 1; equal times are passed over without counting as 0.
void cEyeDiagramAnalysis::findSmallestInterval(const std::vector<double>& a, const std::vector<double>& b,
                                               double& smallest) {
  size_t i = 1, j = 1;
  while (i < a.size() && j < b.size()) {
    if (a[i] > b[j]) {
      smallest = std::min(smallest, a[i] - b[j]);
      ++j;
    } else if (a[i] < b[j]) {
      smallest = std::min(smallest, b[j] - a[i]);
      ++i;
    } else {
      ++i;
      ++j;
    }
  }
}

// Adds over the common length; surplus elements of a stay as they are.
void cEyeDiagramAnalysis::addVectors(std::vector<double>& a, const std::vector<double>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) a[i] += b[i];
}

void cEyeDiagramAnalysis::multiplyVector(std::vector<double>& a, double factor) {
  for (double& v : a) v *= factor;
}

void cEyeDiagramAnalysis::vectorPower2(std::vector<double>& a) {
  for (double& v : a) v *= v;
}

// Negative elements become NaN.
void cEyeDiagramAnalysis::vectorSqrt(std::vector<double>& a) {
  for (double& v : a) v = std::sqrt(v);
}

#define OX_EYE_INTERVAL_MEMBERS(X, Y)                                                                         \
  template bool cEyeDiagramAnalysis::computeRisingFallingEdgeTimePoints(                                      \
      const X*, const Y*, int, unsigned, double, double, std::vector<double>&, std::vector<double>&);        \
  template bool cEyeDiagramAnalysis::autoCorrectTimeIntervalUntilStable(const X*, const Y*, int, unsigned, double, \
                                                                        double);
OX_EYE_INTERVAL_MEMBERS(double, double)
OX_EYE_INTERVAL_MEMBERS(double, float)
OX_EYE_INTERVAL_MEMBERS(float, double)
OX_EYE_INTERVAL_MEMBERS(float, float)
#undef OX_EYE_INTERVAL_MEMBERS

}  // namespace ox3
