/*
 * Runs the forward transform from a time curve to its spectrum and compares the outcome with
 * numpy, with closed-form values or with an expected error message. A test adds a curve to the
 * data section, sets the count and rate in the shared options and calls spectrumOf, which runs the
 * analysis and reads the new curve back. A run writes the count or rate it derived into those same
 * options, so the next run starts from them unless they are set again. With resampled curves
 * switched on, lastArguments gives access to the samples that were transformed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "tests/waveform/spectral/spectralTestSupport.h"
#include "waveform/spectral/cFFTAnalysis.h"

namespace {

using namespace ox3;
using test::spectral::cValues;
using test::spectral::numpy;
using test::spectral::relativeError;

constexpr double pi = std::numbers::pi;

// The analysis works on this options object, not on a private copy: changes made after
// construction count for the next run, and derived values can be read here afterwards. Members are
// built in declaration order, so options has to stay ahead of analysis.
struct cTimeToFrequency : test::spectral::cSpectralFixture {
  cFFTAnalysisOptions options;
  cFFTAnalysis analysis{options, results, root};

  // N and fs, the redundant frequency entries cleared.
  void setRates(long long n, double fs) {
    // A zero entry is one to be derived. The previous run may have left its own fundamental
    // frequency and period here, and clearing them keeps those stale values from competing with
    // the new N and fs.
    options.setDimension(n);
    options.setSamplingFrequency(fs);
    options.setFundamentalFrequency(0.0);
    options.setSamplingRate(0.0);
  }
  // The spectrum of a curve; empty when the run fails.
  cValues spectrumOf(unsigned curve) {
    cFFTAnalysisArguments arguments;
    arguments.setFirstArgumentCurve(&data, curve);
    // After a failed run lastArguments still holds the arguments of the last successful one, so
    // check the returned values before reading it.
    if (!analysis.computeFFTAndAddCurve(arguments)) return {};
    lastArguments = arguments;
    return valuesOf(arguments.resultCurve());
  }
  cFFTAnalysisArguments lastArguments;
};

// 1000 samples of a sine and a cosine over 1 s, brought onto 1024 points
// and weighted by each window: numpy.interp, the scipy window and
// numpy.fft.rfft of the same samples.
TEST_F(cTimeToFrequency, RealSpectraMatchNumpyForEveryWindow) {
  std::vector<double> x(1000), y(1000);
  for (unsigned k = 0; k < 1000; ++k) {
    // Dividing by 999 puts the last sample at exactly 1 s. The data are then 1 s wide, and 1024
    // points give fs = 1024 Hz.
    x[k] = k / 999.0;
    y[k] = std::sin(2 * pi * 5.3 * x[k]) + 0.3 * std::cos(2 * pi * 40 * x[k]);
  }
  const unsigned curve = addXY("v", 30, x, y);
  const char* windows[] = {"np.ones(n)",     "sw.triang(n)",           "sw.kaiser(n, 0.5)",    "sw.bartlett(n)",
                           "sw.blackman(n)", "sw.hamming(n, sym=False)", "sw.hann(n, sym=False)"};
  std::string program =
      "n = 1024\nx = np.arange(1000) / 999.0\ny = np.sin(2*np.pi*5.3*x) + 0.3*np.cos(2*np.pi*40*x)\n"
      "t = np.interp(np.arange(n) / 1024.0, x, y)\n";
  for (const char* window : windows) program += "out(np.fft.rfft(t * " + std::string(window) + "))\n";
  const std::vector<double> expected = numpy(program);
  // A real transform of 1024 points has 1024 / 2 + 1 = 513 bins. As real and imaginary parts they
  // take 1026 numbers per window, and the seven windows follow each other in the order of their
  // type numbers.
  ASSERT_EQ(expected.size(), 7u * 513 * 2);
  for (unsigned type = 0; type <= 6; ++type) {
    // fs goes back to 0 for each window so that it is derived anew, as 1024 points / 1 s. Bin 512
    // then lies at fs / 2 = 512 Hz.
    setRates(1024, 0.0);
    options.windowFunctionType() = type;
    const cValues spectrum = spectrumOf(curve);
    ASSERT_EQ(spectrum.x.size(), 513u) << analysis.message;
    EXPECT_EQ(options.getSamplingFrequency(), 1024.0);
    EXPECT_EQ(spectrum.x[512], 512.0);
    const std::vector<double> reference(expected.begin() + type * 1026, expected.begin() + (type + 1) * 1026);
    EXPECT_LT(relativeError(spectrum.y, reference), 1e-9) << "window " << type;
  }
}

// Complex data through the complex transform, frequency 0 inside the
// axis, for an even and an odd number of points; single precision too.
TEST_F(cTimeToFrequency, ComplexSpectraMatchNumpyFftShift) {
  std::vector<double> x(64), z(128);
  for (unsigned k = 0; k < 64; ++k) {
    x[k] = k / 64.0;
    z[2 * k] = std::cos(2 * pi * 3 * x[k]) + 0.25 * k / 64.0;
    z[2 * k + 1] = std::sin(2 * pi * 7 * x[k]) - 0.5;
  }
  const unsigned doubles = addXY("z", 32, x, z);
  const unsigned floats = addXY("zf", 31, x, z);
  std::string program = "k = np.arange(64)\nx = k / 64.0\n";
  // The nesting here, N outside and precision inside, must match the loop that reads the output,
  // since that one walks through it with a running offset.
  for (long long n : {64LL, 63LL}) {
    for (const char* type : {"np.float64", "np.float32"}) {
      // The detour through the curve's own precision gives the reference the same rounding as the
      // stored values. Without it the float curve would miss the 1e-9 limit.
      program += "n = " + std::to_string(n) + "\nre = (np.cos(2*np.pi*3*x) + 0.25*k/64.0).astype(" + type +
                 ").astype(float)\nim = (np.sin(2*np.pi*7*x) - 0.5).astype(" + type +
                 ").astype(float)\nout(np.roll(np.fft.fft((re + 1j*im)[:n]), (n - 1) // 2))\n";
    }
  }
  const std::vector<double> expected = numpy(program);
  ASSERT_EQ(expected.size(), 2u * 2 * (64 + 63));
  size_t at = 0;
  for (long long n : {64LL, 63LL}) {
    for (unsigned curve : {doubles, floats}) {
      // fs stays at 64 Hz for both counts, so the samples fall on the data points k / 64 s. N = 63
      // drops the last point and makes the bin spacing 64 / 63 Hz.
      setRates(n, 64.0);
      const cValues spectrum = spectrumOf(curve);
      ASSERT_EQ(spectrum.x.size(), size_t(n)) << analysis.message;
      ASSERT_TRUE(spectrum.complex);
      // Integer division truncates towards zero, so N = 64 gives -63 / 2 = -31, and N = 63 gives
      // -31 too. The bins run from -31 to 32 and from -31 to 31. Frequency 0 is at index 31 in
      // both cases, which is the shift np.roll applies above.
      const long long lowest = -(n - 1) / 2;
      const double df = 64.0 / double(n);
      EXPECT_DOUBLE_EQ(spectrum.x.front(), double(lowest) * df);
      EXPECT_DOUBLE_EQ(spectrum.x.back(), double(lowest + n - 1) * df);
      const std::vector<double> reference(expected.begin() + long(at), expected.begin() + long(at + 2 * size_t(n)));
      at += 2 * size_t(n);
      EXPECT_LT(relativeError(spectrum.y, reference), 1e-9) << "n " << n << " curve " << curve;
    }
  }
}

// Theory: a cosine on bin k gives N/2·e^(jφ) there and nothing elsewhere,
// within 1e-9 of the bin (a single-precision transform misses this); a
// constant under the periodic Hann window gives N/2 and −N/4.
TEST_F(cTimeToFrequency, CosineOnABinAndHannBins) {
  const unsigned n = 64, k = 5;
  const double phase = 0.7;
  std::vector<double> x(n + 1), y(n + 1);
  // The extra point makes the data last a full second, so 64 samples at 64 Hz fall on data points
  // and cover five whole periods of the cosine.
  for (unsigned i = 0; i <= n; ++i) {
    x[i] = double(i) / n;
    y[i] = std::cos(2 * pi * k * x[i] + phase);
  }
  const unsigned cosine = addXY("cos", 30, x, y);
  setRates(n, n);
  const cValues spectrum = spectrumOf(cosine);
  ASSERT_EQ(spectrum.x.size(), n / 2 + 1u);
  const double bin = n / 2.0;
  for (unsigned i = 0; i <= n / 2; ++i) {
    const std::complex<double> value(spectrum.y[2 * i], spectrum.y[2 * i + 1]);
    // The spectrum of a real curve stops at bin 32, so the mirror image of the cosine at bin 59
    // does not appear.
    const std::complex<double> expected = i == k ? std::polar(bin, phase) : 0.0;
    EXPECT_LT(std::abs(value - expected), 1e-9 * bin) << "bin " << i;
  }

  const unsigned constant = addXY("one", 30, {0.0, 1.0}, {1.0, 1.0});
  // N and fs are still 64 from the cosine run. The window's mean of 0.5 gives 32 in bin 0, and its
  // cosine term gives -16 in bin 1, whose real part is y[2]. The Hann window also stays selected
  // for the normalized runs below.
  options.windowFunctionType() = 6;
  const cValues hann = spectrumOf(constant);
  ASSERT_EQ(hann.y.size(), 2 * (n / 2 + 1u));
  EXPECT_NEAR(hann.y[0], n / 2.0, 1e-12);
  EXPECT_NEAR(hann.y[2], -(n / 4.0), 1e-12);
  for (unsigned i = 2; i <= n / 2; ++i) EXPECT_LT(std::hypot(hann.y[2 * i], hann.y[2 * i + 1]), 1e-12) << i;

  // Normalize divides the forward transform by N, with NormalizeInverse
  // by √N.
  options.setFlagNormalize(true);
  // NormalizeInverse is on by default and must be cleared to see the plain division by N: 32 / 64
  // = 0.5. With the flag back on, bin 0 is 32 / √64 = 4.
  options.setFlagNormalizeInverse(false);
  EXPECT_NEAR(spectrumOf(constant).y[0], 0.5, 1e-15);
  options.setFlagNormalizeInverse(true);
  EXPECT_NEAR(spectrumOf(constant).y[0], n / 2.0 / 8.0, 1e-13);
}

// Leaves N or fs at 0 so that the run derives it from the width of the data or of the restricted
// interval, and reads the resampled curve to check the grid itself.
TEST_F(cTimeToFrequency, GridsDerivedFromTheOptions) {
  std::vector<double> x, y;
  for (unsigned k = 0; k <= 2000; ++k) {
    x.push_back(k * 0.001);
    y.push_back(std::sin(3.0 * k * 0.001));
  }
  const unsigned curve = addXY("v", 30, x, y);
  options.setFlagGenerateResampledCurves(true);

  // N from fs over the data's 2 s.
  setRates(0, 128.0);
  const cValues derived = spectrumOf(curve);
  // 128 Hz · 2 s = 256 points, which give 256 / 2 + 1 = 129 bins.
  EXPECT_EQ(options.getDimension(), 256);
  EXPECT_EQ(derived.x.size(), 129u);

  // A restricted interval with fs from N: 1 ms steps from 0.2 s, the first
  // sample between the points at 0.199 s and 0.2 s.
  options.restrictToInterval(0.2, 0.4);
  // fs = 200 / (0.4 - 0.2) = 1000 Hz. The options keep the interval as requested, although
  // sampling starts slightly earlier, at 0.2 · (1 - 1e-7).
  setRates(200, 0.0);
  ASSERT_EQ(spectrumOf(curve).x.size(), 101u);
  EXPECT_DOUBLE_EQ(options.getSamplingFrequency(), 1000.0);
  EXPECT_EQ(options.getIntervalStart(), 0.2);
  EXPECT_EQ(options.getIntervalEnd(), 0.4);
  const cValues samples = valuesOf(lastArguments.firstResampledCurve());
  ASSERT_EQ(samples.y.size(), 200u);
  // The time axis of the resampled curve counts from the start of the interval, so the second
  // sample is at 0.001 and not at 0.201.
  EXPECT_EQ(samples.x[1], 0.001);
  const std::vector<double> expected = numpy(
      "x = np.arange(2001) * 0.001\ny = np.sin(3.0 * np.arange(2001) * 0.001)\n"
      "g = 0.2 * (1 - 1e-7) + np.arange(200) * 0.001\nnp.savetxt(sys.stdout, np.interp(g, x, y), fmt='%.17g')\n");
  EXPECT_LT(relativeError(samples.y, expected), 1e-12);

  // A grid longer than the data: zeros after its end.
  options.restrictToInterval(0, 0);
  setRates(4096, 1000.0);
  ASSERT_EQ(spectrumOf(curve).x.size(), 2049u);
  const cValues padded = valuesOf(lastArguments.firstResampledCurve());
  // At 1 ms steps sample 2000 lies on the last data point, 2 s, where sin(6) is not 0. Sample 2001
  // is the first one past the data, and the grid goes on to about 4.1 s.
  EXPECT_NE(padded.y[2000], 0.0);
  EXPECT_EQ(padded.y[2001], 0.0);
  EXPECT_EQ(padded.y[4095], 0.0);
}

// Data ending at 0: the widened end stays 0 and the last segment is used.
TEST_F(cTimeToFrequency, DataEndingAtZeroKeepItsLastSegment) {
  const unsigned curve = addXY("v", 30, {-1.0, -0.5, 0.0}, {1.0, 2.0, 3.0});
  options.setFlagGenerateResampledCurves(true);
  setRates(4, 0.0);
  ASSERT_EQ(spectrumOf(curve).x.size(), 3u) << analysis.message;
  const cValues samples = valuesOf(lastArguments.firstResampledCurve());
  // The widening is relative to the bound, so it moves -1 to -1.0000001 but cannot move 0.
  // np.interp holds the first value, 1.0, for the sample before the data. Four points over 1 s
  // give steps of 0.25 s.
  const std::vector<double> expected = numpy(
      "g = -1.0 * (1 + 1e-7) + np.arange(4) * 0.25\n"
      "np.savetxt(sys.stdout, np.interp(g, [-1.0, -0.5, 0.0], [1.0, 2.0, 3.0]), fmt='%.17g')\n");
  EXPECT_LT(relativeError(samples.y, expected), 1e-12);
}

// Stores the same five points in both orders and demands exactly equal spectra, without a
// tolerance, so interpolation must come to the same numbers whichever way the times run.
TEST_F(cTimeToFrequency, DecreasingTimesGiveTheSameSamples) {
  const std::vector<double> x = {0.0, 0.3, 0.5, 1.1, 2.0}, y = {1.0, -1.0, 0.5, 2.0, 0.0};
  const unsigned up = addXY("up", 30, x, y);
  const unsigned down = addXY("down", 30, {2.0, 1.1, 0.5, 0.3, 0.0}, {0.0, 2.0, 0.5, -1.0, 1.0});
  setRates(16, 0.0);
  const cValues increasing = spectrumOf(up);
  // The first run stored fs = 16 / 2 s = 8 Hz in the options. Clearing it makes this run derive
  // the rate from the decreasing times itself.
  setRates(16, 0.0);
  const cValues decreasing = spectrumOf(down);
  ASSERT_EQ(increasing.y.size(), 18u);
  EXPECT_EQ(increasing.y, decreasing.y);
}

// Lengths and rates from the options are checked before anything is
// allocated or converted.
TEST_F(cTimeToFrequency, LengthsAndRatesAreRefused) {
  const unsigned curve = addXY("v", 30, {0.0, 1.0, 2.0}, {1.0, 2.0, 3.0});
  // The data last 2 s. The oversized counts are even, so the check for an even count cannot be
  // what refuses them. A count of 0 is derived from fs: 1e300 Hz asks for far too many points,
  // while 0.1 Hz · 2 s = 0.2 comes to none.
  struct cCase {
    long long n;
    double fs;
    const char* message;
  } cases[] = {
      {(1LL << 33) + 2, 0.0, "The FFT number of points is too large."},
      {-2, 0.0, "The FFT number of points is too large."},
      {(1LL << 24) + 2, 100.0, "The FFT number of points is too large."},
      {0, 1e300, "The FFT number of points is too large."},
      {1024, std::nan(""), "Bad sampling Frequency."},
      {1024, INFINITY, "Bad sampling Frequency."},
      {1024, -5.0, "Bad sampling Frequency."},
      {0, 0.1, "The number of FFT points is 0."},
      {0, 0.0, "The FFT number of points and FFT sampling frequency are 0.0."},
      {1023, 0.0, "The FFT on real time values can only be computed on an even number of points."},
  };
  for (const cCase& c : cases) {
    setRates(c.n, c.fs);
    cFFTAnalysisArguments arguments;
    arguments.setFirstArgumentCurve(&data, curve);
    EXPECT_FALSE(analysis.computeFFTAndAddCurve(arguments)) << c.n << " " << c.fs;
    EXPECT_EQ(analysis.message, c.message) << c.n << " " << c.fs;
    // The result curve can still be asked for after a refusal, and it holds no points.
    EXPECT_EQ(arguments.resultCurve().size(), 0u) << c.n << " " << c.fs;
  }
  // A reversed interval derives a negative sampling frequency.
  options.restrictToInterval(0.0, 1.0);
  // Moving the start once the restriction is on leaves an interval from 2 to 1. Eight points over
  // -1 s give fs = -8 Hz, refused with the same message as a negative fs from the options.
  options.setIntervalStart(2.0);
  setRates(8, 0.0);
  EXPECT_TRUE(spectrumOf(curve).x.empty());
  EXPECT_EQ(analysis.message, "Bad sampling Frequency.");
  // Without this the runs below would use the reversed interval and not the width of their own
  // data.
  options.restrictToInterval(0.0, 0.0);

  // A window of zero width.
  const unsigned point = addXY("p", 30, {1.0}, {1.0});
  setRates(8, 0.0);
  EXPECT_TRUE(spectrumOf(point).x.empty());
  EXPECT_EQ(analysis.message, "The FFT Window Size is 0.0.");

  // An odd number of complex points works.
  const unsigned complex = addXY("z", 32, {0.0, 1.0, 2.0}, {1, 0, 2, 0, 3, 0});
  // Over 2 s, 1023 points give fs = 511.5 Hz and bins 0.5 Hz apart. Dividing the ends of the axis
  // by that spacing turns them into the bin numbers -511 and 511.
  setRates(1023, 0.0);
  const cValues odd = spectrumOf(complex);
  ASSERT_EQ(odd.x.size(), 1023u) << analysis.message;
  EXPECT_NEAR(odd.x.front() / (options.getSamplingFrequency() / 1023), -511.0, 1e-9);
  EXPECT_NEAR(odd.x.back() / (options.getSamplingFrequency() / 1023), 511.0, 1e-9);
}

}  // namespace
