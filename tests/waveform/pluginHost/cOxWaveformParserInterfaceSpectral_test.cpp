#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tests/waveform/pluginHost/accessTestSupport.h"

namespace {

using namespace ox3;

using cAccessSpectral = test::cAccessFixture;

// Until the transforms exist every run that passes the checks fails with
// the analysis's text; the checks and messages come first.
TEST_F(cAccessSpectral, FFTChecksItsArgumentsAndLeavesNoPlaceholder) {
  const int source = id(readSection({0, 1, 2, 3}, {{1, 0, -1, 0}}));
  const int built = access.addSection("spectra");
  ASSERT_NE(built, 0);
  cCurvePlotDataSection& target = *access.getSectionFromId(built);

  EXPECT_EQ(access.FFTComputeFFT(source + 50, 0, built), 1);
  EXPECT_EQ(access.FFTComputeFFT(source, -1, built), 1);
  messages.clear();
  EXPECT_EQ(access.FFTComputeFFT(source, 1, built), 8);
  EXPECT_TRUE(logged("The curve index is invalid."));
  EXPECT_EQ(access.FFTComputeFFT(source, 0, built + 50), 8);
  messages.clear();
  EXPECT_EQ(access.FFTComputeFFT(source, 0, source), 1);
  EXPECT_TRUE(logged("The result section has not been defined using \"add_section\"."));
  EXPECT_EQ(access.getSectionFromId(source)->mVariables.size(), 1u);

  messages.clear();
  EXPECT_EQ(access.FFTComputeFFT(source, 0, built), 1);
  EXPECT_TRUE(logged("FFT : The Fourier transform is not available in this build."));
  EXPECT_TRUE(target.mVariables.empty());
}

TEST_F(cAccessSpectral, ConvolutionAndCorrelationChecks) {
  const int source = id(readSection({0, 1, 2}, {{1, 2, 3}, {3, 2, 1}}));
  const int built = access.addSection("results");
  const unsigned s = unsigned(source), b = unsigned(built);
  messages.clear();
  EXPECT_EQ(access.FFTComputeConvolution(s, 2, s, 0, b), 8);
  EXPECT_EQ(access.FFTComputeCrossCorrelation(s, 0, s, 2, b), 8);
  EXPECT_EQ(access.FFTComputeConvolution(s + 50, 0, s, 0, b), 1);
  EXPECT_EQ(access.FFTComputeConvolution(s, 0, s + 50, 0, b), 1);
  EXPECT_EQ(access.FFTComputeConvolution(s, 0, s, 1, b + 50), 8);
  EXPECT_EQ(access.FFTComputeCrossCorrelation(s, 0, s, 1, s), 1);
  EXPECT_TRUE(logged("The result section has not been defined using \"add_section\"."));
  EXPECT_EQ(access.FFTComputeConvolution(s, 0, s, 1, b), 1);
  EXPECT_TRUE(logged("The convolution is not available in this build."));
  EXPECT_EQ(access.FFTComputeCrossCorrelation(s, 0, s, 1, b), 1);
  EXPECT_TRUE(logged("The cross-correlation is not available in this build."));

  messages.clear();
  EXPECT_EQ(access.FFTComputeAutoCorrelation(source, -1, built), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(access.FFTComputeAutoCorrelation(source, 2, built), 8);
  EXPECT_TRUE(logged("The curve index is invalid."));
  EXPECT_EQ(access.FFTComputeAutoCorrelation(source, 0, built), 1);
  EXPECT_TRUE(logged("The auto-correlation is not available in this build."));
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
  const cFFTAnalysisOptions& fft = access.getFFTOptions();
  EXPECT_EQ(fft.getDimension(), 4096);
  EXPECT_EQ(fft.getSamplingFrequency(), 1e6);
  EXPECT_TRUE(fft.getFlagFreqToTime());
  EXPECT_TRUE(fft.getFlagNormalize());  // NaN counts as set
  EXPECT_TRUE(fft.getFlagRestrictToInterval());
  EXPECT_EQ(fft.getIntervalStart(), 0.25);
  EXPECT_EQ(fft.getIntervalEnd(), 0.75);
  EXPECT_FALSE(fft.getFlagPeriodicConvolution());
  const cFFTAnalysisOptions& correlation = access.getCorrelationOptions();
  EXPECT_EQ(correlation.getSamplingFrequency(), 5e5);
  EXPECT_TRUE(correlation.getFlagPeriodicConvolution());
  EXPECT_EQ(correlation.getDimension(), 1024);

  // By record: the id less 100000 is the numeric option.
  // Ids outside the enumeration are stored as the int a C client writes.
  auto setId = [](_ox_wp_prop_type& record, int value) { std::memcpy(&record.prop_type, &value, sizeof value); };
  _ox_wp_prop_type record{};
  setId(record, 100000 + 100301);
  record.data_type = ox_wp_data_double;
  record.real_value = 2e6;
  EXPECT_EQ(access.setOption(&record), 0);
  EXPECT_EQ(fft.getSamplingFrequency(), 2e6);
  setId(record, 100301);
  EXPECT_EQ(access.setOption(&record), 1);
}

}  // namespace
