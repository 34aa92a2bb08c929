#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/waveform/spectral/spectralTestSupport.h"
#include "waveform/spectral/cFFTAnalysis.h"

namespace {

using namespace ox3;
using test::spectral::cValues;
using test::spectral::numpy;
using test::spectral::relativeError;

struct cFrequencyToTime : test::spectral::cSpectralFixture {
  cFFTAnalysisOptions options;
  cFFTAnalysis analysis{options, results, root};

  cFrequencyToTime() { options.setFlagFreqToTime(true); }

  void setRates(long long n, long long oversampling, double fs) {
    options.setDimension(n);
    options.setOverSamplingFactor(oversampling);
    options.setSamplingFrequency(fs);
    options.setFundamentalFrequency(0.0);
    options.setSamplingRate(0.0);
  }
  // The time signal of a spectrum curve; empty when the run fails.
  cValues signalOf(unsigned curve) {
    cFFTAnalysisArguments arguments;
    arguments.setFirstArgumentCurve(&data, curve);
    if (!analysis.computeFFTAndAddCurve(arguments)) return {};
    lastArguments = arguments;
    return valuesOf(arguments.resultCurve());
  }
  cFFTAnalysisArguments lastArguments;

  // Bins 0 … 512 Hz in 1 Hz steps with values both sides make.
  static std::string spectrumProgram() {
    return "f = np.arange(513.0)\nre = np.cos(f * 0.37) / (1 + f * 0.01)\nim = np.sin(f * 0.11) * 0.5\n"
           "spectrum = re + 1j * im\n";
  }
  unsigned addSpectrum() {
    std::vector<double> f(513), z(2 * 513);
    for (unsigned k = 0; k < 513; ++k) {
      f[k] = k;
      z[2 * k] = std::cos(k * 0.37) / (1 + k * 0.01);
      z[2 * k + 1] = std::sin(k * 0.11) * 0.5;
    }
    return addXY("spectrum", 32, f, z);
  }
};

// A one-sided spectrum on the bins of N = 1024: the real inverse of
// numpy.fft.irfft, scaled by 1/N; with two times oversampling every point
// lands on every second bin of 2048 and the signal is still scaled by
// 1/N, twice numpy's 1/2048.
TEST_F(cFrequencyToTime, OneSidedSpectraMatchNumpyIrfft) {
  const unsigned spectrum = addSpectrum();
  options.frequencyResamplingType() = 0;
  const std::vector<double> expected =
      numpy(spectrumProgram() + "np.savetxt(sys.stdout, np.fft.irfft(spectrum, 1024), fmt='%.17g')\n"
                                "wide = np.zeros(1025, dtype=complex)\nwide[0::2] = spectrum\n"
                                "np.savetxt(sys.stdout, 2 * np.fft.irfft(wide, 2048), fmt='%.17g')\n");
  ASSERT_EQ(expected.size(), 1024u + 2048u);

  setRates(1024, 1, 0.0);
  const cValues signal = signalOf(spectrum);
  ASSERT_EQ(signal.x.size(), 1024u) << analysis.message;
  EXPECT_TRUE(analysis.getFlagRealTransform());
  EXPECT_EQ(options.getSamplingFrequency(), 1024.0);
  EXPECT_EQ(signal.x[1], 1.0 / 1024);
  EXPECT_FALSE(signal.complex);
  EXPECT_LT(relativeError(signal.y, std::vector<double>(expected.begin(), expected.begin() + 1024)), 1e-12);

  setRates(1024, 2, 0.0);
  const cValues oversampled = signalOf(spectrum);
  ASSERT_EQ(oversampled.x.size(), 2048u) << analysis.message;
  EXPECT_LT(relativeError(oversampled.y, std::vector<double>(expected.begin() + 1024, expected.end())), 1e-12);

  // The curve closed by its first value.
  options.setFlagCompleteTimeDomainCurve(true);
  setRates(1024, 1, 0.0);
  const cValues closed = signalOf(spectrum);
  ASSERT_EQ(closed.x.size(), 1025u);
  EXPECT_EQ(closed.y[1024], closed.y[0]);
  EXPECT_EQ(closed.x[1024], 1.0);
}

// A spectrum from −5 to 5 Hz on N = 10: the complex inverse of
// numpy.fft.ifft over bins 0 … 5 Hz and −4 … −1 Hz; −5 Hz has no bin, and
// 0 Hz reaches bin 0 in either storage order.
TEST_F(cFrequencyToTime, TwoSidedSpectraMatchNumpyIfft) {
  std::vector<double> f, z, fDown, zDown;
  for (int k = -5; k <= 5; ++k) {
    f.push_back(k);
    z.insert(z.end(), {1.0 + 0.1 * k, 0.05 * k * k});
  }
  for (size_t k = f.size(); k-- > 0;) {
    fDown.push_back(f[k]);
    zDown.insert(zDown.end(), {z[2 * k], z[2 * k + 1]});
  }
  const unsigned up = addXY("up", 32, f, z);
  const unsigned down = addXY("down", 32, fDown, zDown);
  options.frequencyResamplingType() = 0;
  options.setFlagGenerateResampledCurves(true);
  const std::vector<double> expected =
      numpy("k = np.array([0, 1, 2, 3, 4, 5, -4, -3, -2, -1])\nout(np.fft.ifft(1.0 + 0.1*k + 1j*0.05*k*k))\n");
  for (unsigned curve : {up, down}) {
    setRates(10, 1, 0.0);
    const cValues signal = signalOf(curve);
    ASSERT_EQ(signal.x.size(), 10u) << analysis.message;
    EXPECT_FALSE(analysis.getFlagRealTransform());
    EXPECT_EQ(options.getSamplingFrequency(), 10.0);
    EXPECT_LT(relativeError(signal.y, expected), 1e-12) << curve;
    // The bins in increasing frequency, their extremes and monotony known.
    const cCurvePlotVariable& bins = lastArguments.firstResampledCurve();
    const cValues resampled = valuesOf(bins);
    EXPECT_EQ(resampled.x, (std::vector<double>{-4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(resampled.y[8], 1.0);
    EXPECT_EQ(bins.monotony, derivedCurveFunction::monotony_strictly_increasing);
    EXPECT_EQ(bins.getRealMaxYValue(), 1.5);
  }
}

TEST_F(cFrequencyToTime, PointsBetweenBins) {
  // Halfway between the bins of 1 Hz.
  const unsigned between = addXY("b", 30, {0.5, 1.5, 2.5, 3.5}, {4.0, 8.0, 2.0, 6.0});
  options.setFlagGenerateResampledCurves(true);
  options.frequencyResamplingType() = 0;
  setRates(8, 1, 8.0);
  const cValues none = signalOf(between);
  ASSERT_EQ(none.y.size(), 8u);
  for (double v : none.y) EXPECT_EQ(v, 0.0);

  options.frequencyResamplingType() = 1;
  setRates(8, 1, 8.0);
  ASSERT_EQ(signalOf(between).y.size(), 8u);
  const cValues shared = valuesOf(lastArguments.firstResampledCurve());
  const double bins[] = {2.0, 6.0, 5.0, 4.0, 3.0};
  for (unsigned k = 0; k < 5; ++k) EXPECT_NEAR(shared.y[2 * k], bins[k], 1e-12) << k;
  EXPECT_EQ(shared.x[4], 4.0);

  // A two-sided spectrum whose points below 0 end far from it: bin 0 gets
  // only what lies within one bin.
  const unsigned gap = addXY("g", 30, {-3.5, -2.5, 0.25, 1.0}, {1.0, 1.0, 4.0, 2.0});
  setRates(8, 1, 8.0);
  ASSERT_EQ(signalOf(gap).y.size(), 16u) << analysis.message;
  const cValues twoSided = valuesOf(lastArguments.firstResampledCurve());
  // Increasing frequency: −3 … −1 Hz, then 0 … 4 Hz.
  const double expected[] = {1.0, 0.5, 0.0, 3.0, 3.0, 0.0, 0.0, 0.0};
  for (unsigned k = 0; k < 8; ++k) EXPECT_NEAR(twoSided.y[2 * k], expected[k], 1e-12) << k;
}

// Forward then inverse through curves returns the samples; with N = 0 the
// inverse takes N from fs and the spectrum's own step.
TEST_F(cFrequencyToTime, ForwardThenInverseReturnsTheSamples) {
  std::vector<double> x(64), y(64);
  for (unsigned k = 0; k < 64; ++k) {
    x[k] = k / 64.0;
    y[k] = std::sin(0.3 * k) + 0.1 * k;
  }
  const unsigned samples = addXY("v", 30, x, y);
  options.setFlagFreqToTime(false);
  setRates(64, 1, 64.0);
  cFFTAnalysisArguments forward;
  forward.setFirstArgumentCurve(&data, samples);
  ASSERT_TRUE(analysis.computeFFTAndAddCurve(forward)) << analysis.message;

  for (long long n : {64LL, 0LL}) {
    options.setFlagFreqToTime(true);
    setRates(n, 1, 64.0);
    options.frequencyResamplingType() = 0;
    cFFTAnalysisArguments inverse;
    inverse.setFirstArgumentCurve(forward.resultHandle.section, forward.resultHandle.curveIndex);
    ASSERT_TRUE(analysis.computeFFTAndAddCurve(inverse)) << analysis.message;
    EXPECT_EQ(options.getDimension(), 64);
    const cValues back = valuesOf(inverse.resultCurve());
    ASSERT_EQ(back.y.size(), 64u);
    for (unsigned k = 0; k < 64; ++k) {
      EXPECT_NEAR(back.y[k], y[k], 1e-12) << k;
      EXPECT_EQ(back.x[k], x[k]);
    }
  }
}

TEST_F(cFrequencyToTime, FailuresOfTheBinsAndTheTransform) {
  const unsigned spectrum = addXY("s", 30, {0.0, 1.0, 2.0, 3.0}, {1.0, 2.0, 3.0, 4.0});
  const unsigned single = addXY("one", 30, {2.0}, {1.0});
  struct cCase {
    unsigned curve;
    long long n, oversampling;
    double fs;
    unsigned type;
    const char* message;
  } cases[] = {
      {spectrum, 1LL << 20, 1LL << 10, 0.0, 0, "The FFT number of points is too large."},
      {spectrum, 1LL << 40, 1LL << 40, 0.0, 0, "The FFT number of points is too large."},
      {spectrum, -4, 1, 8.0, 0, "The FFT number of points is too large."},
      {spectrum, 0, 1, 1e300, 0, "The FFT number of points is too large."},
      {spectrum, 8, 1, std::nan(""), 0, "Bad sampling Frequency."},
      {spectrum, 8, 1, -8.0, 0, "Bad sampling Frequency."},
      {spectrum, 0, 1, 0.0, 0, "The number of Points and the FFT sampling frequency are 0.0."},
      {single, 0, 1, 8.0, 0, "The number of FFT points is 0."},
      {spectrum, 0, 1, 0.1, 0, "The number of FFT points is 0."},
      {spectrum, 8, 1, 8.0, 3, "Failed to resample frequency data."},
      {spectrum, 8, 1, 8.0, 4, "Failed to resample frequency data."},
      {spectrum, 7, 1, 8.0, 0, "The FFT on real time values can only be computed on an even number of points."},
  };
  for (const cCase& c : cases) {
    setRates(c.n, c.oversampling, c.fs);
    options.frequencyResamplingType() = c.type;
    EXPECT_TRUE(signalOf(c.curve).x.empty()) << c.message;
    EXPECT_EQ(analysis.message, c.message) << c.n << " " << c.oversampling << " " << c.fs;
  }
  // A spectrum at 0 Hz only has no width to derive the step from.
  const unsigned zero = addXY("zero", 30, {0.0}, {1.0});
  setRates(8, 1, 0.0);
  EXPECT_TRUE(signalOf(zero).x.empty());
  EXPECT_EQ(analysis.message, "The FFT window size is 0.0.");
}

}  // namespace
