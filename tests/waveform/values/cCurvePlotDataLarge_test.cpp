// Arrays past the size from which a buffer is a mapping of its own: values
// survive every enlargement across and beyond that size, in the plain and
// in the split pair layout, and copies and moves of such arrays.
#include "waveform/values/cCurvePlotData.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using ox3::cCurvePlotData;

constexpr unsigned kValues = 6u << 20;  // 48 MB of doubles

bool holdsRamp(const cCurvePlotData& buffer, unsigned n, double scale) {
  const double* v = buffer.values<double>();
  for (unsigned i = 0; i < n; ++i)
    if (v[i] != double(i) * scale) return false;
  return true;
}

TEST(cCurvePlotDataLargeTest, DoublesSurviveGrowthCopyAndMove) {
  cCurvePlotData buffer;
  buffer.mayGrow = true;
  for (unsigned i = 0; i < kValues; ++i) ASSERT_TRUE(buffer.pushBackValue(double(i)));
  ASSERT_EQ(buffer.size(), kValues);
  EXPECT_TRUE(holdsRamp(buffer, kValues, 1.0));
  EXPECT_LE(buffer.capacityBytes, buffer.usedBytes + buffer.usedBytes / 4 + 8192);

  cCurvePlotData copy(buffer);
  EXPECT_TRUE(holdsRamp(copy, kValues, 1.0));
  cCurvePlotData small;
  small.mayGrow = true;
  small.pushBackValue(7.0);
  small = std::move(copy);
  EXPECT_TRUE(holdsRamp(small, kValues, 1.0));
  // A large store given a small one's contents, and freed.
  buffer = cCurvePlotData();
  EXPECT_EQ(buffer.data, nullptr);
  small.freeStorage();
  EXPECT_EQ(small.capacityBytes, 0u);
}

TEST(cCurvePlotDataLargeTest, PairsKeepTheSplitLayoutAcrossTheMappingSize) {
  cCurvePlotData buffer;
  buffer.elementSize = 16;
  buffer.mayGrow = true;
  const unsigned n = kValues / 2;
  for (unsigned i = 0; i < n; ++i) ASSERT_TRUE(buffer.pushBackValuePair(double(i), double(i) * 0.5));
  ASSERT_EQ(buffer.size(), n);
  const double* x = buffer.values<double>();
  const double* y = x + buffer.capacityBytes / 16;
  bool same = true;
  for (unsigned i = 0; i < n && same; ++i) same = x[i] == double(i) && y[i] == double(i) * 0.5;
  EXPECT_TRUE(same);
}

TEST(cCurvePlotDataLargeTest, SetSizeAcrossTheMappingSizeKeepsTheValues) {
  cCurvePlotData buffer;
  buffer.elementSize = 8;
  ASSERT_TRUE(buffer.setSize(1000));
  for (unsigned i = 0; i < 1000; ++i) buffer.values<double>()[i] = double(i) * 2.0;
  ASSERT_TRUE(buffer.setSize(kValues));
  EXPECT_TRUE(holdsRamp(buffer, 1000, 2.0));
  ASSERT_TRUE(buffer.setSize(kValues + (1u << 20)));
  EXPECT_TRUE(holdsRamp(buffer, 1000, 2.0));
}

}  // namespace
