/*
 * Runs convolution, cross-correlation and auto-correlation on small curves and checks axes and
 * values against hand-worked numbers or numpy. A typical test adds operand curves to the fixture's
 * data, sets the shared options, calls the analysis and reads the newest curve in results.
 * Operands are resampled at steps of 1/fs and the sums are scaled by that step. A non-periodic run
 * gives nA + nB points, with an odd sum of 7 becoming 8, and zeros fill the places without
 * overlap. Its convolution axis starts at 0, its correlation axis at −nA steps. Curves pile up in
 * results within a test, which affects names and counts.
 */
#include "waveform/spectral/cConvolutionAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/waveform/spectral/spectralTestSupport.h"

namespace {

using namespace ox3;
using test::pythonList;
using test::spectral::cValues;
using test::spectral::numpy;
using test::spectral::relativeError;

// Adds the options and the analysis under test to the spectral fixture, which supplies data,
// results and root.
struct cConvolution : test::spectral::cSpectralFixture {
  cFFTAnalysisOptions options;
  // The analysis works on these very objects: tests change options after construction and the next
  // run follows them. Options is declared first, so it is built before the analysis and destroyed
  // after it.
  cConvolutionAnalysis analysis{options, results, root};

  // The last curve of the result section, where a run leaves its result.
  cValues lastResult() const { return valuesOf(results.mVariables.back()); }
  // Builds the expected axis, for example lags(-3, 6, 1) is −3 to 2. Each value comes from one
  // multiplication instead of a running sum, and the steps 1 and 0.5 are exact in binary, so the
  // axes can be compared with EXPECT_EQ.
  static std::vector<double> lags(double from, size_t count, double step) {
    std::vector<double> x;
    for (size_t k = 0; k < count; ++k) x.push_back(from + double(k) * step);
    return x;
  }
};

// Three ones convolved, cross- and auto-correlated, by the transform and
// by direct sums.
TEST_F(cConvolution, PulsesOfThreeOnes) {
  const unsigned ones = addXY("a", 30, {0, 1, 2}, {1, 1, 1});
  // A step of 1 puts the samples on the curve's own points and makes the scale factor 1, so the
  // expected values are plain sums of products.
  options.setSamplingFrequency(1.0);
  ASSERT_TRUE(analysis.computeConvolutionAndAddCurve(data, ones, data, ones)) << analysis.message;
  cValues result = lastResult();
  EXPECT_EQ(result.x, lags(0, 6, 1));
  // Three samples plus three give six points; the full convolution has only five, so the last one
  // is 0.
  EXPECT_LT(relativeError(result.y, {1, 2, 3, 2, 1, 0}), 1e-12);

  ASSERT_TRUE(analysis.computeCrossCorrelationAndAddCurve(data, ones, data, ones));
  result = lastResult();
  EXPECT_EQ(result.x, lags(-3, 6, 1));
  // Full overlap gives 3 at index 3, which is lag 0. The padding zero now comes first, at lag −3,
  // where the operands no longer overlap.
  EXPECT_LT(relativeError(result.y, {0, 1, 2, 3, 2, 1}), 1e-12);

  for (bool useFFT : {true, false}) {
    options.setFlagUseFFT(useFFT);
    ASSERT_TRUE(analysis.computeAutoCorrelationAndAddCurve(data, ones));
    result = lastResult();
    EXPECT_EQ(result.x, lags(-3, 6, 1)) << useFFT;
    EXPECT_LT(relativeError(result.y, {0, 1, 2, 3, 2, 1}), 1e-12) << useFFT;
  }
  // The transform pass already left a curve called autocorr(a), so the direct pass gets the suffix
  // _1.
  EXPECT_EQ(results.mVariables.back().name, "autocorr(a)_1");

  // Single points: L = 2.
  const unsigned point = addXY("p", 30, {0}, {2});
  // The only product is 2·2 = 4 at lag 0, and the second point is padding. A curve of one point
  // has no spacing of its own, so this also covers a zero-length x range.
  ASSERT_TRUE(analysis.computeConvolutionAndAddCurve(data, point, data, point));
  result = lastResult();
  EXPECT_EQ(result.x, lags(0, 2, 1));
  EXPECT_LT(relativeError(result.y, {4, 0}), 1e-12) << result.y[0] << " " << result.y[1];
}

// Direct auto-correlation sums conj(z[j])·z[j + k], the same lags and
// values as the transform: 1, 2, 3 gives 3, 8, 14, 8, 3 both ways.
TEST_F(cConvolution, DirectAutoCorrelationIsACorrelation) {
  const unsigned ramp = addXY("r", 30, {0, 1, 2}, {1, 2, 3});
  options.setSamplingFrequency(1.0);
  for (bool useFFT : {true, false}) {
    options.setFlagUseFFT(useFFT);
    ASSERT_TRUE(analysis.computeAutoCorrelationAndAddCurve(data, ramp));
    const cValues result = lastResult();
    EXPECT_EQ(result.x, lags(-3, 6, 1));
    // By hand: lag ±2 is 1·3 = 3, lag ±1 is 1·2 + 2·3 = 8, and lag 0 is 1 + 4 + 9 = 14. The
    // leading 0 belongs to lag −3.
    EXPECT_LT(relativeError(result.y, {0, 3, 8, 14, 8, 3}), 1e-12) << (useFFT ? "transform" : "direct sums");
  }
  // Complex values: conj(z[j])·z[j + k], against numpy.correlate.
  const unsigned complex = addXY("z", 32, {0, 1, 2, 3}, {1, 2, -1, 0.5, 3, -2, 0.25, 1});
  // The full correlation of four points has seven lags, −3 to 3; the zero in front stands for lag
  // −4 and brings the length to eight.
  const std::vector<double> expected = numpy(
      "z = np.array([1+2j, -1+0.5j, 3-2j, 0.25+1j])\nout(np.concatenate([[0], np.correlate(z, z, 'full')]))\n");
  for (bool useFFT : {true, false}) {
    options.setFlagUseFFT(useFFT);
    ASSERT_TRUE(analysis.computeAutoCorrelationAndAddCurve(data, complex));
    const cValues result = lastResult();
    ASSERT_TRUE(result.complex);
    EXPECT_EQ(result.x, lags(-4, 8, 1));
    EXPECT_LT(relativeError(result.y, expected), 1e-12) << useFFT;
  }
}

// Uneven operands resampled at half steps: numpy.interp onto the grid,
// then numpy.convolve and numpy.correlate times the step. The correlation
// of a long first operand with a short second one keeps every negative lag
// on the negative side of the axis.
TEST_F(cConvolution, MatchesNumpyConvolveAndCorrelate) {
  const std::vector<double> xa = {0.0, 0.7, 1.5, 2.0, 3.1, 4.0, 5.5}, ya = {1.0, -2.0, 0.5, 3.0, 2.0, -1.0, 0.25};
  const std::vector<double> xb = {1.0, 1.4, 2.5}, yb = {2.0, -0.5, 1.5};
  const unsigned a = addXY("a", 30, xa, ya);
  const unsigned b = addXY("b", 29, xb, yb);
  // At steps of 0.5, a spans 5.5, which is 11 steps and 12 samples; b spans 1.5, which is 3 steps
  // and 4 samples.
  options.setSamplingFrequency(2.0);
  // nA = 12, nB = 4, L = 16.
  const std::string prelude = "xa = np.array(" + pythonList(xa) + ")\nya = np.array(" + pythonList(ya) +
                              ")\nxb = np.array(" + pythonList(xb) + ", dtype=np.float32).astype(float)\n"
                              "yb = np.array(" + pythonList(yb) + ", dtype=np.float32).astype(float)\n"
                              "ra = np.interp(xa[0] + np.arange(12) * 0.5, xa, ya)\n"
                              "rb = np.interp(xb[0] + np.arange(4) * 0.5, xb, yb)\n";
  // Both references are 12 + 4 − 1 = 15 values long and get one zero to reach 16: after the
  // convolution, before the correlation. They share one vector, convolution first, which the
  // iterator ranges below rely on.
  const std::vector<double> expected =
      numpy(prelude + "np.savetxt(sys.stdout, 0.5 * np.append(np.convolve(ra, rb), 0), fmt='%.17g')\n"
                      "c = 0.5 * np.correlate(rb, ra, 'full')\n"
                      "np.savetxt(sys.stdout, np.concatenate([[0] * (12 - 11), c]), fmt='%.17g')\n");
  ASSERT_EQ(expected.size(), 32u);

  ASSERT_TRUE(analysis.computeConvolutionAndAddCurve(data, a, data, b)) << analysis.message;
  cValues result = lastResult();
  EXPECT_EQ(results.mVariables.back().name, "a*b");
  // The axis starts at 0 even though b's own x starts at 1; the start times of the operands do not
  // shift it.
  EXPECT_EQ(result.x, lags(0, 16, 0.5));
  EXPECT_LT(relativeError(result.y, std::vector<double>(expected.begin(), expected.begin() + 16)), 1e-6);

  ASSERT_TRUE(analysis.computeCrossCorrelationAndAddCurve(data, a, data, b));
  result = lastResult();
  EXPECT_EQ(results.mVariables.back().name, "xcorr(a,b)");
  // Twelve samples of a at half steps put the first lag at −12 · 0.5 = −6, and the last is 1.5.
  EXPECT_EQ(result.x, lags(-6, 16, 0.5));
  EXPECT_LT(relativeError(result.y, std::vector<double>(expected.begin() + 16, expected.end())), 1e-6);
}

// Complex operands make the run complex and add no resampled curves; a
// periodic run of an odd length goes through the complex transform with
// real output, lags from −L/2.
TEST_F(cConvolution, ComplexAndPeriodicRuns) {
  const unsigned real = addXY("r", 30, {0, 1, 2, 3}, {1, 2, 3, 4});
  const unsigned complex = addXY("z", 32, {0, 1, 2}, {1, 1, 0, -1, 2, 0.5});
  options.setSamplingFrequency(1.0);
  options.setFlagGenerateResampledCurves(true);
  const std::vector<double> expected = numpy(
      "r = np.array([1, 2, 3, 4.0])\nz = np.array([1+1j, -1j, 2+0.5j])\n"
      "out(np.concatenate([np.convolve(r, z), [0, 0]]))\n"
      "a = np.array([1, 2, 3.0])\nb = np.array([0.5, -1, 2.0])\n"
      "np.savetxt(sys.stdout, np.roll(np.real(np.fft.ifft(np.fft.fft(a) * np.fft.fft(b))), 1), fmt='%.17g')\n");
  // Eight complex values take 16 numbers, then come the three real values of the periodic run. The
  // convolution of four and three points has six values, hence the two zeros appended above.
  ASSERT_EQ(expected.size(), 2u * 8 + 3);
  const size_t before = results.mVariables.size();
  ASSERT_TRUE(analysis.computeConvolutionAndAddCurve(data, real, data, complex)) << analysis.message;
  // Only the result is added although resampled curves are switched on, because one operand is
  // complex.
  EXPECT_EQ(results.mVariables.size(), before + 1);
  const cValues result = lastResult();
  ASSERT_TRUE(result.complex);
  EXPECT_EQ(int(results.mVariables.back().getDataType()), 32);
  EXPECT_LT(relativeError(result.y, std::vector<double>(expected.begin(), expected.begin() + 16)), 1e-12);

  options.setFlagGenerateResampledCurves(false);
  options.setFlagPeriodicConvolution(true);
  const unsigned a = addXY("pa", 30, {0, 1, 2}, {1, 2, 3});
  const unsigned b = addXY("pb", 30, {0, 1, 2}, {0.5, -1, 2});
  ASSERT_TRUE(analysis.computeConvolutionAndAddCurve(data, a, data, b));
  const cValues periodic = lastResult();
  EXPECT_FALSE(periodic.complex);
  EXPECT_EQ(periodic.x, lags(-1, 3, 1));
  // The circular convolution is 1.5, 6, 1.5 for lags 0, 1, 2. Lag 2 is the same as −1 in a period
  // of 3, so rolling by one gives 1.5, 1.5, 6 on the axis −1, 0, 1.
  EXPECT_LT(relativeError(periodic.y, std::vector<double>(expected.begin() + 16, expected.end())), 1e-12);
}

TEST_F(cConvolution, ResampledCurvesComeBeforeTheResult) {
  addSweep({0.0, 0.5, 1.0, 1.5});
  const unsigned a = addDense("va", 18, {1, 2, 3, 4});
  const unsigned b = addDense("vb", 17, {1, 0, 0, 0});
  options.setSamplingFrequency(2.0);
  options.setFlagGenerateResampledCurves(true);
  ASSERT_TRUE(analysis.computeConvolutionAndAddCurve(data, a, data, b)) << analysis.message;
  ASSERT_EQ(results.mVariables.size(), 3u);
  EXPECT_EQ(results.mVariables[0].name, "Resampled(va)");
  EXPECT_EQ(results.mVariables[1].name, "Resampled(vb)");
  EXPECT_EQ(results.mVariables[2].name, "va*vb");
  const cValues first = valuesOf(results.mVariables[0]);
  EXPECT_EQ(first.x, lags(0, 8, 0.5));
  // The resampled curve is stored at the full length of the run, 4 + 4 = 8, with its zero padding.
  EXPECT_EQ(first.y, (std::vector<double>{1, 2, 3, 4, 0, 0, 0, 0}));
  EXPECT_EQ(results.mVariables[0].getUnitIdentifier(), curvePlotDataType::volt);
  // Convolving with a single 1 returns va itself, so what remains visible is the scaling by the
  // step of 0.5.
  EXPECT_LT(relativeError(lastResult().y, {0.5, 1, 1.5, 2, 0, 0, 0, 0}), 1e-12);
}

TEST_F(cConvolution, RatesIndicesAndLengthsAreRefused) {
  const unsigned curve = addXY("a", 30, {0, 1, 2}, {1, 1, 1});
  // One refused run per row. The index applies to the second operand of the convolution and to the
  // only operand of the auto-correlation, and both must give the same message.
  struct cCase {
    double fs;
    unsigned index;
    const char* message;
  } cases[] = {
      {0.0, curve, "Bad sampling Frequency."},
      {-1.0, curve, "Bad sampling Frequency."},
      {std::nan(""), curve, "Bad sampling Frequency."},
      {INFINITY, curve, "Bad sampling Frequency."},
      {1.0, curve + 1, "Bad curve index."},
      {1e300, curve, "The FFT number of points is too large."},
      {1e7, curve, "The FFT number of points is too large."},
  };
  for (const cCase& c : cases) {
    options.setSamplingFrequency(c.fs);
    // Cleared before each call, so that text left by an earlier refusal cannot satisfy the check.
    analysis.message.clear();
    EXPECT_FALSE(analysis.computeConvolutionAndAddCurve(data, curve, data, c.index)) << c.fs;
    EXPECT_EQ(analysis.message, c.message) << c.fs;
    analysis.message.clear();
    EXPECT_FALSE(analysis.computeAutoCorrelationAndAddCurve(data, c.index == curve ? curve : c.index)) << c.fs;
    EXPECT_EQ(analysis.message, c.message) << c.fs;
  }
  // A refused run must leave no partial output, not even a resampled curve.
  EXPECT_TRUE(results.mVariables.empty());
  // The first operand's length passes; the second has no x axis.
  options.setSamplingFrequency(4194303.5);
  const unsigned text = addDense("t", 3, {});
  analysis.message.clear();
  EXPECT_FALSE(analysis.computeConvolutionAndAddCurve(data, curve, data, text));
  EXPECT_EQ(analysis.message, "No associated sweep variable found.");

  // With only the first argument set, the run returns false. Creating the curve then succeeds and
  // fills in the result name.
  cFFTAnalysisArguments arguments;
  arguments.setFirstArgumentCurve(&data, curve);
  EXPECT_FALSE(analysis.computeAutoCorrelationAndAddCurve(arguments));
  ASSERT_TRUE(analysis.createCurveForAutoCorrelation(arguments));
  EXPECT_EQ(arguments.getResultCurveName(), "autocorr(a)");
}

}  // namespace
