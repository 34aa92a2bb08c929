#include "waveform/spectral/cEyeDiagramAnalysis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/spectral/eyeTestSupport.h"

namespace {

using namespace ox3;
using test::eye::cNrzStream;
using test::eye::nrzStream;

constexpr double ns = 1e-9;

// An eye of two bit intervals of 1 ns over 200 columns (0.01 ns each) and
// 100 rows from −0.6 V to 0.8 V (0.014 V each).
struct cEye : ::testing::Test {
  cEye() {
    options.setTimeInterval(ns);
    options.setNumberShownIntervals(2);
    options.setNumberOfBinsX(200);
    options.setNumberOfBinsY(100);
    options.setScaleX(200 / (2 * ns));
    options.setOffsetY(-0.6);
    options.setScaleY(100 / 1.4);
  }
  void reset() {
    results.clear();
    results.binningVector.assign(size_t(options.getNumberOfBinsX()) * options.getNumberOfBinsY(), 0.0);
    results.setCurrentCurveIndex(0);
  }
  double column() const { return 1 / options.getScaleX(); }
  double row() const { return 1 / options.getScaleY(); }

  cEyeDiagramAnalysisOptions options;
  cEyeDiagramCurveData results;
  cEyeDiagramAnalysis analysis{options, results};
};

// 254 PRBS7 bits between −0.4 V and 0.6 V with ±0.03 V of noise, edges
// jittered by ±0.02 ns and ramped over 0.2 ns, measured in the automatic
// mode: the bit interval from the edges, then the eye cut at that period.
// Every measurement lies within one histogram cell of what the
// construction gives (computed in Python from the same sequences).
TEST_F(cEye, Prbs7StreamMeasuresItsConstruction) {
  const unsigned count = 254;
  const cNrzStream stream = nrzStream(count, -0.4, 0.6, 0.03, 0.02, 0.2);
  const std::vector<double> expected = test::pythonNumbers(
      "import numpy as np\n" + test::eye::prbsPython() +
      "count = 254\nb = bits(count)\nlv = levels(count, -0.4, 0.6, 0.03)\ns = shifts(count, 0.02)\n"
      "edge = b[1:] != b[:-1]\nlow, high = lv[b == 0], lv[b == 1]\nL, H = low.mean(), high.mean()\n"
      "lo, up = L + 0.2 * (H - L), L + 0.8 * (H - L)\n"
      "v0, v1 = lv[:-1][edge], lv[1:][edge]\nr = 0.2 * (up - lo) / np.abs(v1 - v0) / 0.6\n"
      "j = s[edge]\n"
      "print(L, low.std(), H, high.std(), 0.5 + j.mean(), j.std(), j.max() - j.min(), "
      "r[v1 > v0].mean(), r[v1 > v0].min(), r[v1 > v0].max(), r[v1 < v0].mean())\n");
  ASSERT_EQ(expected.size(), 11u);
  const double lowLevel = expected[0], lowSigma = expected[1], highLevel = expected[2], highSigma = expected[3];
  const double crossing = expected[4] * ns, jitter = expected[5] * ns, peakToPeak = expected[6] * ns;

  reset();
  options.setTriggerMode(0u);
  ASSERT_TRUE(analysis.autoCorrectTimeIntervalUntilStable(stream.x.data(), stream.y.data(), 1, unsigned(stream.x.size()),
                                                          -0.4, 0.6))
      << analysis.errorText;
  EXPECT_NEAR(results.correctedTimeInterval, ns, column());
  ASSERT_TRUE(analysis.computeEyeDiagram(stream.x.data(), stream.y.data(), 1, unsigned(stream.x.size()), -0.4, 0.6))
      << analysis.errorText;
  EXPECT_EQ(results.curves[0].sections.size(), count);
  ASSERT_TRUE(analysis.computeEyeDiagramMeasurements()) << analysis.errorText;

  double a = 0, b = 0;
  ASSERT_TRUE(results.getLowLevel(a));
  EXPECT_NEAR(a, lowLevel, row());
  ASSERT_TRUE(results.getHighLevel(a));
  EXPECT_NEAR(a, highLevel, row());
  ASSERT_EQ(results.levelSigmas.size(), 2u);
  EXPECT_NEAR(results.levelSigmas[0], lowSigma, row());
  EXPECT_NEAR(results.levelSigmas[1], highSigma, row());
  // The crossing level is measured in the column of the crossing, across
  // which an edge of 1 V in 0.2 ns travels 0.05 V: that is its cell.
  ASSERT_TRUE(results.getCrossingAmplitude(a, 0));
  EXPECT_NEAR(a, (lowLevel + highLevel) / 2, column() / (0.2 * ns));
  ASSERT_EQ(results.crossingTimes.size(), 1u);
  EXPECT_NEAR(results.crossingTimes[0], crossing, column());

  ASSERT_TRUE(results.computeRmsJitter(a, b, ns, 0));
  EXPECT_NEAR((b - a) / 2, jitter, column());
  EXPECT_NEAR((a + b) / 2, crossing, column());
  ASSERT_TRUE(results.computePeakToPeakJitter(a, b, ns, 0));
  EXPECT_NEAR(b - a, peakToPeak, column());
  ASSERT_TRUE(results.getEyeWidth(a, ns, 0));
  EXPECT_NEAR(a, results.correctedTimeInterval - 6 * jitter, 6 * column());
  ASSERT_TRUE(results.getEyeHeight(a, b, 0));
  EXPECT_NEAR(a, lowLevel + 3 * lowSigma, 4 * row());
  EXPECT_NEAR(b, highLevel - 3 * highSigma, 4 * row());
  ASSERT_TRUE(results.computeSNR(a, 0));
  EXPECT_GT(a, (highLevel - lowLevel - 2 * row()) / (lowSigma + highSigma + 2 * row()));
  EXPECT_LT(a, (highLevel - lowLevel + 2 * row()) / (lowSigma + highSigma - 2 * row()));

  ASSERT_TRUE(analysis.computeRiseFallTimes(stream.x.data(), stream.y.data(), 1, unsigned(stream.x.size())));
  const eyeDiagramCurveData::cCurve& curve = results.curves[0];
  EXPECT_NEAR(curve.averageRiseTime, expected[7] * ns, column());
  EXPECT_NEAR(curve.minRiseTime, expected[8] * ns, column());
  EXPECT_NEAR(curve.maxRiseTime, expected[9] * ns, column());
  EXPECT_NEAR(curve.averageFallTime, expected[10] * ns, column());
  ASSERT_EQ(curve.minRiseTimePoints.size(), 4u);
  EXPECT_LT(curve.minRiseTimePoints[0], curve.minRiseTimePoints[2]);

  // Measured again without clear(): the appended lists start empty.
  ASSERT_TRUE(analysis.computeEyeDiagramMeasurements());
  EXPECT_EQ(results.crossingAmplitudes.size(), 1u);
  EXPECT_EQ(results.levelSigmas.size(), 2u);
}

// Two curves into one eye, the second in single precision, triggered on
// the rising edges of each: sections start at the edges' 50 % crossings.
TEST_F(cEye, TriggeredSectionsStartAtTheEdges) {
  const cNrzStream stream = nrzStream(127, -0.4, 0.6, 0.0, 0.0, 0.2);
  const std::vector<float> single(stream.y.begin(), stream.y.end());
  reset();
  options.setTriggerMode(2u);
  ASSERT_TRUE(analysis.computeEyeDiagram(stream.x.data(), stream.y.data(), 1, unsigned(stream.x.size()), -0.4, 0.6))
      << analysis.errorText;
  results.setCurrentCurveIndex(1);
  ASSERT_TRUE(analysis.computeEyeDiagram(stream.x.data(), single.data(), 1, unsigned(stream.x.size()), -0.4, 0.6))
      << analysis.errorText;
  const std::vector<int> bits = test::eye::prbs7(127);
  std::vector<double> risingEdges;
  for (unsigned n = 1; n < 127; ++n) {
    if (bits[n] && !bits[n - 1]) risingEdges.push_back((n - 0.5) * ns);
  }
  for (unsigned curve : {0u, 1u}) {
    const auto& sections = results.curves[curve].sections;
    // Every rising edge but the first starts a stored section (the first
    // ends the partial one before it, which is not stored); then the end
    // marker.
    ASSERT_EQ(sections.size(), risingEdges.size() + 1) << curve;
    for (size_t k = 0; k + 1 < sections.size(); ++k) EXPECT_NEAR(sections[k].second, risingEdges[k], 1e-17) << k;
    EXPECT_EQ(sections.back().first, stream.x.size());
  }
  ASSERT_TRUE(analysis.computeEyeDiagramMeasurements()) << analysis.errorText;
  // The first crossing after the trigger, one bit interval on.
  ASSERT_FALSE(results.crossingTimes.empty());
  EXPECT_NEAR(results.crossingTimes[0], ns, column());
  EXPECT_LE(results.crossingTimes.size(), 2u);
}

TEST_F(cEye, SectioningFailures) {
  const cNrzStream stream = nrzStream(20, 0.0, 1.0, 0.0, 0.0, 0.2);
  const unsigned count = unsigned(stream.x.size());
  reset();
  const double* none = nullptr;
  EXPECT_FALSE(analysis.computeEyeDiagram(none, stream.y.data(), 1, count, 0, 1));
  EXPECT_EQ(analysis.errorText, "Curve data could not be processed.");
  EXPECT_FALSE(analysis.computeEyeDiagram(stream.x.data(), stream.y.data(), 0, count, 0, 1));
  EXPECT_EQ(analysis.errorText, "Curve data could not be processed.");

  // A bit interval that is not finite and positive, in every kind of mode:
  // the synchronised walk would never advance.
  const auto started = std::chrono::steady_clock::now();
  for (double interval : {0.0, std::nan(""), -1e-9, double(INFINITY), -double(INFINITY)}) {
    for (unsigned mode : {1u, 2u, 8u, 13u}) {
      options.setTimeInterval(interval);
      options.setTriggerMode(mode);
      EXPECT_FALSE(analysis.computeEyeDiagram(stream.x.data(), stream.y.data(), 1, count, 0, 1)) << interval;
      EXPECT_EQ(analysis.errorText, "The bit interval is 0.") << interval << " mode " << mode;
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

  // Times so large that a bit interval adds nothing.
  const std::vector<double> late = {1e6, 1e6 + 1e-9, 1e6 + 2e-9, 1e6 + 3e-9};
  const std::vector<double> values = {0, 1, 0, 1};
  options.setTimeInterval(1e-12);
  options.setTriggerMode(1u);
  EXPECT_FALSE(analysis.computeEyeDiagram(late.data(), values.data(), 1, 4, 0, 1));
  EXPECT_EQ(analysis.errorText, "The bit interval is too small.");

  // An interval from −∞ leaves no boundary to walk to.
  options.setTimeInterval(ns);
  options.restrictToInterval(-INFINITY, 1.0);
  for (unsigned mode : {1u, 8u}) {
    options.setTriggerMode(mode);
    EXPECT_FALSE(analysis.computeEyeDiagram(stream.x.data(), stream.y.data(), 1, count, 0, 1));
    EXPECT_EQ(analysis.errorText, "The bit interval is too small.") << mode;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  options.setTriggerMode(1u);

  options.restrictToInterval(1.0, 2.0);
  EXPECT_FALSE(analysis.computeEyeDiagram(stream.x.data(), stream.y.data(), 1, count, 0, 1));
  EXPECT_EQ(analysis.errorText, "Curve data could not be processed.");
  options.resetRestrictToInterval();

  EXPECT_FALSE(analysis.computeEyeDiagram(stream.x.data(), stream.y.data(), 1, 2, 0, 1));
  EXPECT_EQ(analysis.errorText, "Too few curve sections found.");
  options.setNumberOfBinsY(0);
  EXPECT_FALSE(analysis.computeEyeDiagram(stream.x.data(), stream.y.data(), 1, count, 0, 1));
  EXPECT_EQ(analysis.errorText, "Failed to compute histogram data.");

  results.clear();
  EXPECT_FALSE(analysis.computeEyeDiagramMeasurements());
  EXPECT_EQ(analysis.errorText, "All computed curve sections are empty.");
}

// Points at and past 1e300 under an interval that ends beyond them (the
// viewer's eye interval may end at +∞): every mode finishes, and an edge
// walk without synchronization stops at them as at the end of the curve.
TEST_F(cEye, TimesPastTheLastBoundaryEndTheWalk) {
  const cNrzStream stream = nrzStream(40, -0.4, 0.6, 0.0, 0.0, 0.2);
  std::vector<double> x = stream.x, y = stream.y;
  const unsigned near = unsigned(x.size());
  for (double far : {1e300, 1.5e300, 1.7e300}) {
    x.push_back(far);
    y.push_back(y.back());
  }
  for (unsigned mode = 0; mode <= 13; ++mode) {
    for (double end : {2e300, double(INFINITY)}) {
      options.setTriggerMode(mode);
      options.restrictToInterval(0.0, end);
      reset();
      const bool farOk = analysis.computeEyeDiagram(x.data(), y.data(), 1, unsigned(x.size()), -0.4, 0.6);
      const auto farSections = results.curves[0].sections;
      if (mode < 2 || mode > 7) continue;
      reset();
      const bool nearOk = analysis.computeEyeDiagram(x.data(), y.data(), 1, near, -0.4, 0.6);
      EXPECT_EQ(farOk, nearOk) << mode;
      EXPECT_EQ(farSections, results.curves[0].sections) << mode << " " << end;
      EXPECT_GT(farSections.size(), 2u) << mode;
    }
  }
  options.resetRestrictToInterval();
}

// A square wave of 2 ns with 100 points per period: sections at the rising
// edges in mode 2, every 1 ns with 50 points in mode 1.
TEST_F(cEye, SquareWaveSections) {
  std::vector<double> x, y;
  for (unsigned k = 0; k < 500; ++k) {
    x.push_back(k * 0.02 * ns);
    y.push_back((k % 100) < 50 ? 0.0 : 1.0);
  }
  reset();
  options.setTriggerMode(2u);
  ASSERT_TRUE(analysis.computeEyeDiagram(x.data(), y.data(), 1, 500, 0.0, 1.0));
  const auto& edges = results.curves[0].sections;
  ASSERT_EQ(edges.size(), 6u);
  for (unsigned k = 0; k < 5; ++k) {
    EXPECT_EQ(edges[k].first, 50 + 100 * k);
    EXPECT_NEAR(edges[k].second, (0.99 + 2 * k) * ns, 1e-18);
  }
  EXPECT_EQ(edges[5].first, 500u);

  reset();
  options.setTriggerMode(1u);
  ASSERT_TRUE(analysis.computeEyeDiagram(x.data(), y.data(), 1, 500, 0.0, 1.0));
  const auto& periods = results.curves[0].sections;
  ASSERT_EQ(periods.size(), 11u);
  for (unsigned k = 0; k < 10; ++k) {
    EXPECT_EQ(periods[k].first, 50 * k);
    EXPECT_NEAR(periods[k].second, k * ns, 1e-18);
  }
}

TEST_F(cEye, RiseAndFallTimesOfOneStep) {
  const std::vector<double> x = {0, 1e-9, 2e-9, 3e-9};
  const std::vector<double> y = {0, 1, 1, 0};
  reset();
  results.levels = {0.0, 1.0};
  options.setTimeInterval(ns);
  ASSERT_TRUE(analysis.computeRiseFallTimes(x.data(), y.data(), 1, 4));
  EXPECT_TRUE(std::isnan(results.curves[0].averageRiseTime));
  options.setTimeInterval(2 * ns);
  ASSERT_TRUE(analysis.computeRiseFallTimes(x.data(), y.data(), 1, 4));
  const eyeDiagramCurveData::cCurve& curve = results.curves[0];
  EXPECT_NEAR(curve.averageRiseTime, ns, 1e-21);
  EXPECT_NEAR(curve.minRiseTimePoints[0], 0.2 * ns, 1e-21);
  EXPECT_NEAR(curve.minRiseTimePoints[2], 0.8 * ns, 1e-21);
  EXPECT_NEAR(curve.averageFallTime, ns, 1e-21);
  EXPECT_NEAR(curve.maxFallTimePoints[0], 2.2 * ns, 1e-21);

  options.setRiseFallTimeComputationUpperThreshold(20.0);
  analysis.errorText.clear();
  EXPECT_FALSE(analysis.computeRiseFallTimes(x.data(), y.data(), 1, 4));
  EXPECT_TRUE(analysis.errorText.empty());
}

}  // namespace
