/*
 * Checks the record that holds both FFT and convolution settings: defaults, correction of bad
 * values, the stored form and the grid rows. Verification is called on records with deliberately
 * bad values, and the corrected values, the report text and the logged summary are compared. The
 * storage test writes shortened vectors and reads them into a fresh record, which has to fill the
 * gaps from its defaults. The grid tests edit rows by position and look for the change in the
 * options behind them.
 */
#include "viewer/configuration/wxWaveFFTConfiguration.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/settings/cDataBaseSerializer.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/viewer/configuration/configurationTestSupport.h"

namespace ox3::test {
namespace {

TEST(wxWaveFFTConfigurationTest, DefaultsMeasurementsAndInterval) {
  wxWaveFFTConfiguration fft;
  // Both kinds of state are spoiled first, an option reached by reference and a plain member,
  // because setDefaults has to restore the two alike.
  fft.windowFunctionType() = 6;
  fft.showOriginalCurve = false;
  fft.setDefaults();
  EXPECT_EQ(fft.getDimension(), 1024);
  EXPECT_EQ(fft.getOverSamplingFactor(), 1);
  EXPECT_EQ(fft.getWindowFunctionType(), 0u) << "Rectangular";
  EXPECT_TRUE(fft.getFlagNormalizeInverse());
  EXPECT_FALSE(fft.getFlagNormalize());
  EXPECT_EQ(fft.getSamplingFrequency(), 0.0);
  EXPECT_TRUE(fft.showOriginalCurve);
  EXPECT_FALSE(fft.extraDisplayFlag);

  fft.restrictToInterval(1.0, 2.0);
  fft.resetRestrictToInterval();
  EXPECT_EQ(fft.getIntervalStart(), 0.0) << "zero, where the eye record uses not a number";
  EXPECT_EQ(fft.getIntervalEnd(), 0.0);
  EXPECT_FALSE(fft.getFlagRestrictToInterval());

  // There are no measured FFT values, so even index 0 is out of range: enabling it has no effect
  // and both of its names are empty.
  EXPECT_EQ(fft.getNbMeasuredFFTValues(), 0u);
  fft.enableMeasuredFFTValues(0, true);
  EXPECT_FALSE(fft.getMeasuredFFTValuesEnabled(0));
  EXPECT_FALSE(fft.getLocalFFTValuesMeasured());
  EXPECT_EQ(fft.getMeasuredFFTValuesAsString(0), "");
  EXPECT_EQ(fft.getMeasuredFFTValuesAsShortString(0), "");
}

TEST(wxWaveFFTConfigurationTest, VerifyFFTAndConvolution) {
  struct Case {
    long long samples, oversampling, wantSamples, wantOversampling;
    std::string lines;
  };
  // This value is odd, 2^63 - 1, and no larger even number fits the type. It is therefore the one
  // row of the table whose count goes down by one instead of up.
  const long long largest = std::numeric_limits<long long>::max();
  // An odd sample count otherwise goes up by one, 1023 to 1024 and -3 to -2, and an oversampling
  // factor of 0 or -5 becomes 1. When both are wrong, the line for the samples comes first.
  const Case cases[] = {
      {1024, 1, 1024, 1, ""},
      {1023, 1, 1024, 1, "fft configuration : nb of time samples must be multiple of 2 \n"},
      {1024, 0, 1024, 1, "fft configuration : oversampling factor <= 0 \n"},
      {-3, -5, -2, 1,
       "fft configuration : nb of time samples must be multiple of 2 \n"
       "fft configuration : oversampling factor <= 0 \n"},
      // Growing the largest odd count would overflow.
      {largest, 2, largest - 1, 2, "fft configuration : nb of time samples must be multiple of 2 \n"},
  };
  for (const Case& c : cases) {
    // The trace shows the sample count only, and 1024 stands for two rows of the table, which
    // differ in the oversampling factor.
    SCOPED_TRACE(c.samples);
    wxWaveFFTConfiguration fft;
    fft.setDimension(c.samples);
    fft.setOverSamplingFactor(c.oversampling);
    oxTestLoggerSink sink;
    ox3::cOxLogger logger;
    logger.setLoggerCallBack(&sink);
    std::string report = "untouched";
    // The expected report doubles as the expected result: an empty text means that verification
    // returns true, leaves the marker in place and logs no summary.
    EXPECT_EQ(fft.verifyFFTPlotParameters(report, logger), c.lines.empty());
    EXPECT_EQ(report, c.lines.empty() ? "untouched" : c.lines);
    EXPECT_EQ(fft.getDimension(), c.wantSamples);
    EXPECT_EQ(fft.getOverSamplingFactor(), c.wantOversampling);
    EXPECT_EQ(sink.count("One or several parameters for FFT computations was changed due to a configuration error."),
              c.lines.empty() ? 0 : 1);
  }

  // A fresh record has a sampling frequency of 0.0, which is no error for the FFT check above but
  // fails the convolution check. The first call therefore returns false and puts in 1000000.0.
  wxWaveFFTConfiguration convolution;
  oxTestLoggerSink sink;
  ox3::cOxLogger logger;
  logger.setLoggerCallBack(&sink);
  std::string report;
  EXPECT_FALSE(convolution.verifyConvolutionPlotParameters(report, logger));
  EXPECT_EQ(convolution.getSamplingFrequency(), 1000000.0);
  EXPECT_EQ(report, "convolution configuration : sampling frequency <= 0.0 \n");
  EXPECT_TRUE(sink.has(
      5, "One or several parameters for Convolution computations was changed due to a configuration error."));
  report = "untouched";
  // The second call passes because the first one already stored a valid frequency; verifying again
  // changes nothing.
  EXPECT_TRUE(convolution.verifyConvolutionPlotParameters(report, logger));
  // NaN <= 0.0 is false, so NaN is not reported and the marker text stays.
  convolution.setSamplingFrequency(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(convolution.verifyConvolutionPlotParameters(report, logger));
  EXPECT_EQ(report, "untouched");
}

TEST(wxWaveFFTConfigurationTest, StoredRecordKeepsFlagsAndCompletesShortVectors) {
  wxWaveFFTConfiguration written;
  // Both flags are set to the opposite of their defaults, true and false, so a reader that skipped
  // them would be noticed.
  written.showOriginalCurve = false;
  written.extraDisplayFlag = true;
  written.integerOptions = {4096};
  // Three of the six reals are stored. Index 2 is what getFundamentalFrequency reads; the sampling
  // frequency is not among the three and must come back as its default, 0.0.
  written.doubleOptions = {0.5, 1.5, 50.0};
  ox3::cDataBaseSerializer s;
  s.serializing = true;
  written.serializedeserialize(s);

  // showOriginalCurve false, extraDisplayFlag true, then the real vector:
  // tags 35, 34, vector 12 with count and element tag 21.
  const std::string bytes = s.getBufferAsString();
  // A flag is stored as its four-byte tag alone, 35 for false and 34 for true, so the second flag
  // starts at byte 4. The size is asserted first because the bytes are then read by index.
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 35u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 34u);

  wxWaveFFTConfiguration read;
  // The same serializer is turned round to read back what was just written, through the same
  // method.
  s.serializing = false;
  read.serializedeserialize(s);
  EXPECT_EQ(s.unreadSize(), 0u);
  EXPECT_FALSE(read.showOriginalCurve);
  EXPECT_TRUE(read.extraDisplayFlag);
  EXPECT_EQ(read.getDimension(), 4096);
  EXPECT_EQ(read.getOverSamplingFactor(), 1) << "completed with its default";
  EXPECT_EQ(read.getFundamentalFrequency(), 50.0);
  ASSERT_EQ(read.doubleOptions.size(), 6u);
  EXPECT_EQ(read.getSamplingFrequency(), 0.0);
}

class wxWaveFFTConfigurationGridTest : public configurationGridFixture {};

TEST_F(wxWaveFFTConfigurationGridTest, ComputationFFTAndConvolutionRows) {
  ox3::cFFTAnalysisOptions options;
  // With both switches off the rows are still added, but disabled, and the three rows for the
  // interval are left out: 8 here against 11 further down.
  wxWaveFFTConfiguration::appendFFTComputationParametersToGrid(options, false, false, grid);
  EXPECT_EQ(names(), (std::vector<std::string>{"Inverse FFT", "Number of Time Samples", "Window Function",
                                               "Fundamental Frequency", "Sampling Frequency", "Normalize",
                                               "Normalize Inverse", "Generate Resampled Curves"}));
  for (const auto& entry : grid->entries) EXPECT_FALSE(entry.enabled) << entry.name;
  EXPECT_EQ(row("Sampling Frequency").precision, 20u);
  std::vector<std::string> windows;
  row("Window Function").getEnumValues(windows);
  EXPECT_EQ(windows, (std::vector<std::string>{"Rectangular", "Triangular", "Kaiser (beta = 0.5)", "Bartlett",
                                               "Blackman (periodic)", "Hamming (periodic)", "Hann (periodic)"}));
  grid->clear();
  wxWaveFFTConfiguration::appendFFTComputationParametersToGrid(options, true, true, grid);
  ASSERT_EQ(grid->entries.size(), 11u);
  EXPECT_EQ(grid->entries[2].name, "Restict to Interval");
  EXPECT_EQ(row("Interval End").precision, 20u);
  // Row 1 is the number of time samples. The text is converted and written through to options,
  // with no separate step to apply it.
  grid->entries[1].setStringValue("2048");
  EXPECT_EQ(options.getDimension(), 2048);

  grid->clear();
  wxWaveFFTConfiguration fft;
  fft.appendFFTConfigToGrid(false, grid);
  // Two sub-headings and 8 + 1 rows make the 11 of the outer group.
  EXPECT_EQ(groupSizes(), (std::vector<unsigned>{11, 8, 1}));
  EXPECT_EQ(grid->entries.back().name, "Show Original Curve");
  grid->entries.back().toggleBooleanValue();
  EXPECT_FALSE(fft.showOriginalCurve);

  grid->clear();
  wxWaveFFTConfiguration convolution;
  // The same class serves convolution with its own, shorter set of rows, and it shows the sampling
  // frequency with precision 5 where the FFT rows use 20.
  convolution.appendConvolutionConfigToGrid(true, grid);
  EXPECT_EQ(names(), (std::vector<std::string>{"Convolution", "Convolution Computation Parameters",
                                               "Sampling Frequency", "Compute Periodic Convolution",
                                               "Default Convolution Display Parameters", "Show Original Curve"}));
  EXPECT_EQ(row("Sampling Frequency").precision, 5u);
  row("Compute Periodic Convolution");
  // Headings count as entries, so position 3 is "Compute Periodic Convolution", after two headings
  // and the sampling frequency.
  grid->entries[3].toggleBooleanValue();
  EXPECT_TRUE(convolution.getFlagPeriodicConvolution());
}

}  // namespace
}  // namespace ox3::test
