#include "waveform/access/cCurveDbSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using namespace ox3;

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

// Records of 12 bytes: a 4-byte tag, then the value (8 or 4 bytes, host or
// reversed order); the file ends inside the last record's value.
TEST(cCurveDbSupportTest, StridedKindsFromTheMapping) {
  test::oxTestTempDirectory dir;
  struct Case { fileDbSupport::db_type kind; curvePlotProperties::data_type data; unsigned width; bool reversed; };
  const Case cases[] = {
      {fileDbSupport::db_strided, curvePlotProperties::data_double, 8, false},
      {fileDbSupport::db_strided_swapped, curvePlotProperties::data_double, 8, true},
      {fileDbSupport::db_strided_float, curvePlotProperties::data_float, 4, false},
      {fileDbSupport::db_strided_float_swapped, curvePlotProperties::data_float, 4, true},
  };
  for (const Case& c : cases) {
    const std::string name = (dir / ("s" + std::to_string(c.kind))).string();
    std::string bytes;
    for (int i = 0; i < 6; ++i) {
      char value[8];
      const double d = 1.5 * i;
      const float f = static_cast<float>(d);
      std::memcpy(value, c.width == 8 ? static_cast<const void*>(&d) : static_cast<const void*>(&f), c.width);
      if (c.reversed) std::reverse(value, value + c.width);
      bytes += "tag:" + std::string(value, c.width) + std::string(8 - c.width, '-');
    }
    std::ofstream(name, std::ios::binary) << bytes.substr(0, bytes.size() - 8);
    cFileDbSupport file(name, c.kind);
    const cCurvePlotDataType type("t", c.data, curvePlotDataType::volt);
    cCurvePlotVariable curve(&file, &type, "x");
    curve.addDbEntry(4, 12);
    curve.setDbSize(6);
    ASSERT_EQ(curve.loadDataFromDb(nullptr), rc_ok) << c.kind;
    ASSERT_EQ(curve.size(), 5u) << c.kind;
    for (unsigned i = 0; i < 5; ++i) {
      const double value = c.width == 8 ? curve.values<double>()[i] : curve.values<float>()[i];
      EXPECT_EQ(value, 1.5 * i) << c.kind;
    }
    // Another element type than the kind holds has no reader.
    const cCurvePlotDataType other("o", c.width == 8 ? curvePlotProperties::data_float_complex
                                                     : curvePlotProperties::data_double, curvePlotDataType::volt);
    cCurvePlotVariable wrong(&file, &other, "y");
    wrong.addDbEntry(4, 12);
    wrong.setDbSize(2);
    EXPECT_EQ(wrong.loadDataFromDb(nullptr), rc_failed) << c.kind;
  }
}

}  // namespace
