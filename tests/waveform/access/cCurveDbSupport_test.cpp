#include "waveform/access/cCurveDbSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using ox3::cCurveDbSupport;

TEST(cCurveDbSupportTest, SizeRuleNeverWrapsNorReadsPastTheFile) {
  constexpr unsigned long long max = std::numeric_limits<unsigned long long>::max();
  struct Case { unsigned long long count, offset, stride, fileSize; unsigned width; unsigned long long fits; };
  const Case cases[] = {
      {10, 0, 8, 80, 8, 10},            // exactly to the end
      {10, 0, 8, 79, 8, 9},             // the last value cut
      {10, 8, 32, 8 + 32 * 3 + 4, 8, 3},
      {5, 100, 8, 100, 8, 0},           // nothing after the offset
      {5, max - 4, 8, 100, 8, 0},       // offset past the file
      {max, 0, max / 2, 1000, 8, 1},    // count times stride wraps
      {1ull << 40, 16, 1ull << 40, 1ull << 41, 8, 2},
      {7, 0, 0, 8, 8, 7},               // a repeated value
      {0, 0, 8, 0, 8, 0},
  };
  for (const Case& c : cases) {
    unsigned long long count = c.count;
    const bool whole =
        cCurveDbSupport::checkOrAdjustNbValuesFromFileSize(count, c.offset, c.stride, c.fileSize, c.width);
    EXPECT_EQ(whole, c.fits == c.count) << c.count << " " << c.offset;
    EXPECT_EQ(count, c.fits) << c.count << " " << c.offset;
  }
}

}  // namespace
