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

// The answer tells whether any value can be read: true with the count of
// whole values inside the file, false (count untouched) when none is.
TEST(cCurveDbSupportTest, SizeRuleNeverWrapsNorReadsPastTheFile) {
  constexpr unsigned long long max = std::numeric_limits<unsigned long long>::max();
  struct Case {
    unsigned long long count, offset, stride, fileSize;
    unsigned width;
    bool answer;
    unsigned long long after;
  };
  const Case cases[] = {
      {10, 0, 8, 80, 8, true, 10},              // exactly to the end
      {10, 0, 8, 79, 8, true, 9},               // the last value cut
      {10, 8, 32, 8 + 32 * 3 + 4, 8, true, 3},
      {100, 8, 16, 808, 8, true, 50},           // a raw file cut after 50 records
      {(1ull << 60) + 1, 8, 16, 808, 8, true, 50},  // count times stride wraps to 16
      {max, 0, max / 2, 1000, 8, true, 1},      // count times stride wraps
      {1ull << 40, 16, 1ull << 40, 1ull << 41, 8, true, 2},
      {7, 0, 0, 8, 8, true, 7},                 // a repeated value
      {0, 0, 8, 0, 8, true, 0},
      {5, 100, 8, 100, 8, false, 5},            // nothing after the offset
      {100, 808, 16, 808, 8, false, 100},
      {5, max - 4, 8, 100, 8, false, 5},        // offset past the file
      {100, 804, 16, 808, 8, false, 100},       // not one whole value
      {3, 4, 0, 8, 8, false, 3},
  };
  for (const Case& c : cases) {
    unsigned long long count = c.count;
    const bool answer =
        cCurveDbSupport::checkOrAdjustNbValuesFromFileSize(count, c.offset, c.stride, c.fileSize, c.width);
    EXPECT_EQ(answer, c.answer) << c.count << " " << c.offset;
    EXPECT_EQ(count, c.after) << c.count << " " << c.offset;
    cCurveDbSupport record;
    record.setDbSize(c.count);
    EXPECT_EQ(record.checkOrAdjustDbSizeFromFileSize(c.offset, c.stride, c.fileSize, c.width), c.answer);
    EXPECT_EQ(record.dbSize, c.after) << c.count << " " << c.offset;
  }
}

// Records of 16 bytes behind an 8-byte head, the curve's double in the
// first half of each: a file of 808 bytes holds 50 whole records, one of 8
// bytes none.
TEST(cCurveDbSupportTest, StridedLoadOfACutFileLowersTheCountOrFails) {
  test::oxTestTempDirectory dir;
  std::string bytes(8, 'h');
  for (int i = 0; i < 50; ++i) {
    const double value = 0.25 * i;
    char record[16];
    std::memcpy(record, &value, 8);
    std::memset(record + 8, 'r', 8);
    bytes.append(record, 16);
  }
  const std::string cut = (dir / "cut.raw").string(), head = (dir / "head.raw").string();
  std::ofstream(cut, std::ios::binary) << bytes;
  std::ofstream(head, std::ios::binary) << bytes.substr(0, 8);
  const cCurvePlotDataType type("t", curvePlotProperties::data_double, curvePlotDataType::volt);

  cFileDbSupport file(cut, fileDbSupport::db_nutmeg_binary_double);
  cCurvePlotVariable curve(&file, &type, "v");
  curve.addDbEntry(8, 16);
  curve.setDbSize(100);
  ASSERT_EQ(curve.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(curve.dbSize, 50u);
  ASSERT_EQ(curve.size(), 50u);
  EXPECT_EQ(curve.values<double>()[0], 0.0);
  EXPECT_EQ(curve.values<double>()[49], 0.25 * 49);

  for (const fileDbSupport::db_type kind : {fileDbSupport::db_nutmeg_binary_double, fileDbSupport::db_strided}) {
    cFileDbSupport empty(head, kind);
    cCurvePlotVariable none(&empty, &type, "v");
    none.addDbEntry(8, 16);
    none.setDbSize(100);
    EXPECT_EQ(none.loadDataFromDb(nullptr), rc_failed) << kind;
    EXPECT_EQ(none.dbSize, 100u) << kind;
    EXPECT_EQ(none.size(), 0u) << kind;
    // The loader itself, on a buffer sized as the data model sizes it.
    ASSERT_TRUE(none.openFile()) << kind;
    ASSERT_TRUE(none.setSize(100, 8)) << kind;
    EXPECT_EQ(none.loadDataFromDbDouble(none), rc_failed) << kind;
    EXPECT_EQ(none.dbSize, 100u) << kind;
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
