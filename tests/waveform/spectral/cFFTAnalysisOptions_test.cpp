/*
 * Checks the option record of the spectral analysis on its own, without running a transform. The
 * tests start from the defaults or from a shorter stored record, change a few entries and read
 * back what the record derives. The frequency tests share an order of calls: the point count, the
 * frequencies and the period are set first, then handleRedundantEntries reconciles them in place.
 * Since the default point count is 1024, a test that wants the count derived from the frequencies
 * sets it to 0 first.
 */
#include "waveform/spectral/cFFTAnalysisOptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ox3;

TEST(cFFTAnalysisOptions, DefaultsAndCompletionOfShortRecords) {
  const cFFTAnalysisOptions fresh;
  EXPECT_EQ(fresh.kind, 1);
  EXPECT_EQ(fresh.getDimension(), 1024);
  EXPECT_EQ(fresh.getOverSamplingFactor(), 1);
  EXPECT_EQ(fresh.getFrequencyResamplingType(), 1u);
  EXPECT_TRUE(fresh.getFlagNormalizeInverse());
  EXPECT_TRUE(fresh.getFlagUseFFT());
  EXPECT_FALSE(fresh.getFlagPeriodicConvolution());
  EXPECT_EQ(fresh.doubleOptions.size(), 6u);
  EXPECT_EQ(fresh.flagOptions.size(), 8u);
  EXPECT_EQ(cFFTAnalysisOptions::getFlagGenerateResampledCurvesIndex(), 7u);

  // Only two of the six doubles and one integer are stored. The given values keep their positions
  // (2.5 is the interval end, 64 the point count), and the entries past them take their defaults,
  // such as an oversampling factor of 1.
  cAnalysisOptions stored;
  stored.kind = 1;
  stored.auxiliary = 3;
  stored.doubleOptions = {1.5, 2.5};
  stored.integerOptions = {64};
  const cFFTAnalysisOptions completed(stored);
  EXPECT_EQ(completed.auxiliary, 3);
  EXPECT_EQ(completed.getIntervalEnd(), 2.5);
  EXPECT_EQ(completed.getSamplingFrequency(), 0.0);
  EXPECT_EQ(completed.getDimension(), 64);
  EXPECT_EQ(completed.getOverSamplingFactor(), 1);
  EXPECT_EQ(completed.flagOptions.size(), 8u);

  stored.kind = 5;  // another view's record is not copied
  const cFFTAnalysisOptions other(stored);
  EXPECT_EQ(other.kind, 1);
  EXPECT_EQ(other.auxiliary, 0);
  EXPECT_EQ(other.getIntervalEnd(), 0.0);

  // setDefaults keeps the window type the caller chose but resets the normalize flag and the point
  // count. setZero also clears entries whose default is not zero, such as the FFT flag. The kind
  // stays 1 through both.
  cFFTAnalysisOptions reset = completed;
  reset.windowFunctionType() = 4;
  reset.setFlagNormalize(true);
  reset.setDefaults();
  EXPECT_EQ(reset.getWindowFunctionType(), 4u);
  EXPECT_FALSE(reset.getFlagNormalize());
  EXPECT_EQ(reset.getDimension(), 1024);
  reset.setZero();
  EXPECT_EQ(reset.getDimension(), 0);
  EXPECT_FALSE(reset.getFlagUseFFT());
  EXPECT_EQ(reset.kind, 1);
}

TEST(cFFTAnalysisOptions, IntervalsAndNames) {
  cFFTAnalysisOptions options;
  options.restrictToInterval(1.0, 2.0);
  EXPECT_TRUE(options.getFlagRestrictToInterval());
  EXPECT_EQ(options.getIntervalStart(), 1.0);
  // An interval of no width switches the restriction off and zeroes both ends, so neither 5 nor
  // the earlier 1 to 2 is left behind. A NaN bound leaves it off as well.
  options.restrictToInterval(5.0, 5.0);
  EXPECT_FALSE(options.getFlagRestrictToInterval());
  EXPECT_EQ(options.getIntervalStart(), 0.0);
  EXPECT_EQ(options.getIntervalEnd(), 0.0);
  options.restrictToInterval(std::nan(""), 5.0);
  EXPECT_FALSE(options.getFlagRestrictToInterval());

  std::vector<std::string> names;
  FFTAnalysisOptions::get_fft_window_function_types_as_string(names);
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[2], "Kaiser (beta = 0.5)");
  EXPECT_EQ(FFTAnalysisOptions::get_fft_window_function_type_as_string(7), "");
  // The vector still holds the seven window names here, so the exact comparison shows that the
  // call replaces the contents and does not append. The list stops at two names although type 4
  // has one too.
  FFTAnalysisOptions::get_fft_frequency_resampling_types_as_string(names);
  EXPECT_EQ(names, (std::vector<std::string>{"None", "Triangles"}));
  EXPECT_EQ(FFTAnalysisOptions::get_fft_frequency_resampling_type_as_string(4), "Gaussian");
  EXPECT_EQ(FFTAnalysisOptions::get_fft_frequency_resampling_type_as_string(2), "");
}

TEST(cFFTAnalysisOptions, FrequencyEntriesKeptConsistent) {
  cFFTAnalysisOptions options;
  // N stays at its default of 1024, so F = 1e6 / 1024 = 976.5625 Hz. The sampling rate entry holds
  // a period, 1 / 1e6 = 1e-6 s.
  options.setSamplingFrequency(1e6);
  options.handleRedundantEntries();
  EXPECT_DOUBLE_EQ(options.getFundamentalFrequency(), 976.5625);
  EXPECT_DOUBLE_EQ(options.getSamplingRate(), 1e-6);

  cFFTAnalysisOptions inverse;
  // In the inverse direction the oversampling factor divides the derived count: 1e6 / 1000 / 4 =
  // 250. Both frequencies stay as given, so here fs equals N · F · factor.
  inverse.setDimension(0);
  inverse.setFundamentalFrequency(1000);
  inverse.setSamplingFrequency(1e6);
  inverse.setFlagFreqToTime(true);
  inverse.setOverSamplingFactor(4);
  inverse.handleRedundantEntries();
  EXPECT_EQ(inverse.getDimension(), 250);
  EXPECT_DOUBLE_EQ(inverse.getFundamentalFrequency(), 1000);
  EXPECT_DOUBLE_EQ(inverse.getSamplingFrequency(), 1e6);
  EXPECT_DOUBLE_EQ(inverse.getSamplingRate(), 1e-6);

  cFFTAnalysisOptions empty;
  // With neither a count nor a frequency there is nothing to derive from, and the entries stay 0.
  // The negative factor is still brought up to 1.
  empty.setDimension(0);
  empty.setOverSamplingFactor(-3);
  empty.handleRedundantEntries();
  EXPECT_EQ(empty.getOverSamplingFactor(), 1);
  EXPECT_EQ(empty.getDimension(), 0);
  EXPECT_EQ(empty.getSamplingFrequency(), 0.0);

  // A sampling period alone settles the frequencies.
  cFFTAnalysisOptions period;
  period.setDimension(100);
  period.setSamplingRate(1e-3);
  period.handleRedundantEntries(6);
  EXPECT_DOUBLE_EQ(period.getSamplingFrequency(), 1000);
  EXPECT_DOUBLE_EQ(period.getFundamentalFrequency(), 10);
  // A fundamental frequency above the sampling frequency raises it.
  cFFTAnalysisOptions raised;
  // fs / F = 20 / 50 would be less than one point. With fs lifted to 50 the count becomes 50 / 50
  // = 1.
  raised.setDimension(0);
  raised.setFundamentalFrequency(50);
  raised.setSamplingFrequency(20);
  raised.handleRedundantEntries(4);
  EXPECT_EQ(raised.getSamplingFrequency(), 50);
  EXPECT_EQ(raised.getDimension(), 1);
}

}  // namespace

namespace {

using namespace ox3;

// fs / F beyond what a 64-bit count holds (2^63 and above, infinite, NaN,
// negative) leaves the number of points as it is instead of converting.
TEST(cFFTAnalysisOptions, NumberOfPointsKeptWhenTheQuotientHasNoCount) {
  const double nan = std::nan("");
  // 1e300 / 1e-300 overflows to infinity, and 9.3e18 lies just above 2^63, about 9.22e18.
  // Converting a NaN or a double outside the integer's range is undefined behaviour in C++, so the
  // quotient has to be tested before the cast.
  struct cCase {
    double f, fs;
  } cases[] = {{1e-300, 1e300}, {1.0, 9.3e18}, {0.0 + 1e-10, INFINITY}, {1.0, nan}, {nan, 5.0}, {-2.0, 5.0}};
  for (const cCase& c : cases) {
    for (unsigned changed : {4u, 5u, 6u}) {
      // A new record for each run, because a reconciled one holds derived entries that would feed
      // into the next run.
      cFFTAnalysisOptions options;
      options.setDimension(0);
      options.setFundamentalFrequency(c.f);
      options.setSamplingFrequency(c.fs);
      options.setSamplingRate(1 / c.fs);
      options.handleRedundantEntries(changed);
      EXPECT_EQ(options.getDimension(), 0) << c.f << " " << c.fs << " rule " << changed;
    }
  }
  // Just below 2^63 still converts.
  cFFTAnalysisOptions large;
  large.setDimension(0);
  large.setFundamentalFrequency(1.0);
  // 9.2e18 has an exact double representation, so the quotient by 1.0 converts without rounding
  // and the count can be compared for equality.
  large.setSamplingFrequency(9.2e18);
  large.handleRedundantEntries(5);
  EXPECT_EQ(large.getDimension(), 9200000000000000000LL);
}

}  // namespace
