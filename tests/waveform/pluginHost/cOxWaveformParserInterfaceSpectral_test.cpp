/*
 * Runs the Fourier transform, convolution and correlation calls of the access object on short
 * curves whose results can be worked out by hand. Each call takes source curves and a result
 * section, checks them, reads its numeric settings from options set beforehand, and appends one
 * curve to the result section. Settings persist between calls, so the order of the setOption calls
 * decides what a later computation does. Return codes, log messages and the number of curves in
 * the result section together show whether a refused call left anything behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "tests/waveform/pluginHost/accessTestSupport.h"

namespace {

using namespace ox3;

using cAccessSpectral = test::cAccessFixture;

// A curve's values as x, then y (complex values as real and imaginary
// part in turn).
std::vector<double> xyValues(const cCurvePlotVariable& curve) {
  // The pointers start null and the call sets those that match the precision and kind of the
  // curve, so a null test picks the branch. Just the double vectors are gathered; for a curve in
  // single precision the result would be empty and the size checks of the callers would fail.
  const double *xd = nullptr, *yd = nullptr;
  const float *xf = nullptr, *yf = nullptr;
  const double_complex* ydc = nullptr;
  const float_complex* yfc = nullptr;
  unsigned n = 0;
  derivedCurveFunction::value_monotony_type monotony = derivedCurveFunction::monotony_unknown;
  curve.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, n, monotony);
  std::vector<double> values;
  for (unsigned k = 0; k < n && xd; ++k) values.push_back(xd[k]);
  for (unsigned k = 0; k < n; ++k) {
    if (yd) values.push_back(yd[k]);
    // Complex values add two entries per point, so n points give 3n numbers in total, against 2n
    // for a real curve.
    if (ydc) values.insert(values.end(), {ydc[k].re, ydc[k].im});
  }
  return values;
}

// The checks and messages first; then a run computes the spectrum into the
// result section, and a failed run leaves no placeholder behind.
TEST_F(cAccessSpectral, FFTChecksItsArgumentsAndComputesTheSpectrum) {
  const int source = id(readSection({0, 1, 2, 3}, {{1, 0, -1, 0}}));
  const int built = access.addSection("spectra");
  ASSERT_NE(built, 0);
  cCurvePlotDataSection& target = *access.getSectionFromId(built);

  // An unknown source section and a negative index give 1, while an index past the last curve and
  // an unknown result section give 8.
  EXPECT_EQ(access.FFTComputeFFT(source + 50, 0, built), 1);
  EXPECT_EQ(access.FFTComputeFFT(source, -1, built), 1);
  messages.clear();
  EXPECT_EQ(access.FFTComputeFFT(source, 1, built), 8);
  EXPECT_TRUE(logged("The curve index is invalid."));
  EXPECT_EQ(access.FFTComputeFFT(source, 0, built + 50), 8);
  messages.clear();
  // The source section exists, but it was read instead of made with addSection, so it may not
  // receive results; its curve count is checked to be unchanged.
  EXPECT_EQ(access.FFTComputeFFT(source, 0, source), 1);
  EXPECT_TRUE(logged("The result section has not been defined using \"add_section\"."));
  EXPECT_EQ(access.getSectionFromId(source)->mVariables.size(), 1u);

  // A point count no integer type holds is refused as it is set.
  for (double bad : {std::nan(""), -2.0, 1e300}) EXPECT_EQ(access.setOption(100300, bad), 9) << bad;
  // These two ids answer 1 to a value that cannot be used, not the 9 of the point count.
  EXPECT_EQ(access.setOption(1001, std::nan("")), 1);
  EXPECT_EQ(access.setOption(100312, 1e300), 1);

  // Four samples at 1 s: the bins of 1, 0, −1, 0 are 0, 2 and 0.
  EXPECT_EQ(access.setOption(100300, 4), 0);
  EXPECT_EQ(access.setOption(100301, 1), 0);
  messages.clear();
  ASSERT_EQ(access.FFTComputeFFT(source, 0, built), 0);
  ASSERT_EQ(target.mVariables.size(), 1u);
  EXPECT_EQ(target.mVariables[0].name, "FFT(v0)");
  const std::vector<double> spectrum = xyValues(target.mVariables[0]);
  // Three frequencies 1/4 Hz apart, then three pairs of real and imaginary part. The middle bin is
  // 1 * 1 + (-1) * (-1) = 2, with no scaling by the number of points.
  const std::vector<double> expected = {0, 0.25, 0.5, 0, 0, 2, 0, 0, 0};
  ASSERT_EQ(spectrum.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(spectrum[k], expected[k], 1e-12) << k;

  // An odd number of real points is refused: the log says why, and the
  // result section keeps only what it held.
  EXPECT_EQ(access.setOption(100300, 3), 0);
  EXPECT_EQ(access.setOption(100303, 0), 0);
  messages.clear();
  EXPECT_EQ(access.FFTComputeFFT(source, 0, built), 1);
  EXPECT_TRUE(logged("FFT : The FFT on real time values can only be computed on an even number of points."));
  // The curve from the successful run is still the only one.
  EXPECT_EQ(target.mVariables.size(), 1u);
}

TEST_F(cAccessSpectral, ConvolutionAndCorrelationChecksAndResults) {
  const int source = id(readSection({0, 1, 2}, {{1, 2, 3}, {3, 2, 1}}));
  const int built = access.addSection("results");
  const unsigned s = unsigned(source), b = unsigned(built);
  cCurvePlotDataSection& target = *access.getSectionFromId(built);
  messages.clear();
  EXPECT_EQ(access.FFTComputeConvolution(s, 2, s, 0, b), 8);
  EXPECT_EQ(access.FFTComputeCrossCorrelation(s, 0, s, 2, b), 8);
  EXPECT_EQ(access.FFTComputeConvolution(s + 50, 0, s, 0, b), 1);
  EXPECT_EQ(access.FFTComputeConvolution(s, 0, s + 50, 0, b), 1);
  EXPECT_EQ(access.FFTComputeConvolution(s, 0, s, 1, b + 50), 8);
  EXPECT_EQ(access.FFTComputeCrossCorrelation(s, 0, s, 1, s), 1);
  EXPECT_TRUE(logged("The result section has not been defined using \"add_section\"."));
  // The correlation options start without a sampling frequency.
  EXPECT_EQ(access.FFTComputeConvolution(s, 0, s, 1, b), 1);
  EXPECT_TRUE(logged("Bad sampling Frequency."));
  EXPECT_TRUE(target.mVariables.empty());

  // numpy.convolve([1, 2, 3], [3, 2, 1]) and numpy.correlate([3, 2, 1],
  // [1, 2, 3], 'full') on lags from 0 and from −3.
  EXPECT_EQ(access.setOption(100307, 1.0), 0);
  ASSERT_EQ(access.FFTComputeConvolution(s, 0, s, 1, b), 0);
  ASSERT_EQ(access.FFTComputeCrossCorrelation(s, 0, s, 1, b), 0);
  ASSERT_EQ(target.mVariables.size(), 2u);
  EXPECT_EQ(target.mVariables[0].name, "v0*v1");
  EXPECT_EQ(target.mVariables[1].name, "xcorr(v0,v1)");
  // Each row is six x values, then six y values. Two curves of three points have five overlaps,
  // and the sixth value is a 0, at the end for the convolution and at lag -3 for the correlation.
  // The order of the curves matters: lag 0 gives 1 * 3 + 2 * 2 + 3 * 1 = 10, and swapping them
  // would mirror the values around it.
  const std::vector<std::vector<double>> expected = {
      {0, 1, 2, 3, 4, 5, 3, 8, 14, 8, 3, 0},
      {-3, -2, -1, 0, 1, 2, 0, 9, 12, 10, 4, 1},
  };
  for (size_t curve = 0; curve < 2; ++curve) {
    const std::vector<double> values = xyValues(target.mVariables[curve]);
    ASSERT_EQ(values.size(), 12u) << curve;
    for (size_t k = 0; k < 12; ++k) EXPECT_NEAR(values[k], expected[curve][k], 1e-12) << curve << " " << k;
  }

  messages.clear();
  // A negative index is refused with 1 and no message, while an index past the end gives 8 and a
  // message.
  EXPECT_EQ(access.FFTComputeAutoCorrelation(source, -1, built), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(access.FFTComputeAutoCorrelation(source, 2, built), 8);
  EXPECT_TRUE(logged("The curve index is invalid."));
  ASSERT_EQ(access.FFTComputeAutoCorrelation(source, 0, built), 0);
  // Results are appended, so the newest curve is the last one.
  const std::vector<double> autocorrelation = xyValues(target.mVariables.back());
  // At lag 0 the sum is 1 + 4 + 9 = 14, and the values on both sides of it are symmetric.
  const std::vector<double> lags = {-3, -2, -1, 0, 1, 2, 0, 3, 8, 14, 8, 3};
  ASSERT_EQ(autocorrelation.size(), lags.size());
  for (size_t k = 0; k < lags.size(); ++k) EXPECT_NEAR(autocorrelation[k], lags[k], 1e-12) << k;
}

TEST_F(cAccessSpectral, NumericOptionsFillTheTwoOptionRecords) {
  EXPECT_EQ(access.setOption(100300, 4096), 0);
  EXPECT_EQ(access.setOption(100301, 1e6), 0);
  EXPECT_EQ(access.setOption(100302, 1), 0);
  EXPECT_EQ(access.setOption(100303, std::nan("")), 0);
  EXPECT_EQ(access.setOption(100304, 1), 0);
  EXPECT_EQ(access.setOption(100305, 0.25), 0);
  EXPECT_EQ(access.setOption(100306, 0.75), 0);
  EXPECT_EQ(access.setOption(100307, 5e5), 0);
  EXPECT_EQ(access.setOption(100308, 1), 0);
  // Held by reference, so the change made through a record further down is visible here without
  // asking again.
  const cFFTAnalysisOptions& fft = access.getFFTOptions();
  EXPECT_EQ(fft.getDimension(), 4096);
  EXPECT_EQ(fft.getSamplingFrequency(), 1e6);
  EXPECT_TRUE(fft.getFlagFreqToTime());
  EXPECT_TRUE(fft.getFlagNormalize());  // NaN counts as set
  EXPECT_TRUE(fft.getFlagRestrictToInterval());
  EXPECT_EQ(fft.getIntervalStart(), 0.25);
  EXPECT_EQ(fft.getIntervalEnd(), 0.75);
  // The two records are independent: 100308 sets the periodic flag for correlation and leaves this
  // one alone.
  EXPECT_FALSE(fft.getFlagPeriodicConvolution());
  const cFFTAnalysisOptions& correlation = access.getCorrelationOptions();
  EXPECT_EQ(correlation.getSamplingFrequency(), 5e5);
  EXPECT_TRUE(correlation.getFlagPeriodicConvolution());
  // Correlation keeps its initial dimension, although 100300 set the one of the transform to 4096.
  EXPECT_EQ(correlation.getDimension(), 1024);

  // By record: the id less 100000 is the numeric option.
  // Ids outside the enumeration are stored as the int a C client writes.
  auto setId = [](_ox_wp_prop_type& record, int value) { std::memcpy(&record.prop_type, &value, sizeof value); };
  _ox_wp_prop_type record{};
  // The id is 200301; less 100000 it is option 100301, the sampling frequency.
  setId(record, 100000 + 100301);
  record.data_type = ox_wp_data_double;
  record.real_value = 2e6;
  EXPECT_EQ(access.setOption(&record), 0);
  EXPECT_EQ(fft.getSamplingFrequency(), 2e6);
  // Without the added 100000 the same number would mean option 301, and the call returns 1.
  setId(record, 100301);
  EXPECT_EQ(access.setOption(&record), 1);
}

}  // namespace
