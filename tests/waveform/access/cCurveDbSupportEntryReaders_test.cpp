/*
 * Builds a tiny file for several storage kinds, describes it to a curve through database entries,
 * and loads the curve by loadDataFromDb as a whole. The file record's storage kind picks the
 * reader, and what the entries mean depends on it, so a case has to pair its bytes, storage and
 * entries correctly. The wanted size is set before the load, and the curve's size afterwards tells
 * how much was found. The second test puts stamps, strings and numbers in one file and reads them
 * through three curves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include "tests/support/oxTestTempDirectory.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

using ox3::fileDbSupport::db_type;
using kind = ox3::curvePlotProperties::data_type;

// Reverses the bytes inside each value, not the order of the values, so on a little-endian host
// {1, -2} is still read as 1 first.
template <class T>
std::string entryBytes(std::initializer_list<T> values, bool bigEndian = false) {
  std::string bytes;
  for (T v : values) {
    std::string one(reinterpret_cast<const char*>(&v), sizeof v);
    if (bigEndian) std::reverse(one.begin(), one.end());
    bytes += one;
  }
  return bytes;
}

// The first value of the curve's buffer, of the curve's own type, as a double.
double entryValue(ox3::cCurvePlotVariable& curve, kind data, unsigned i) {
  // For complex curves i counts single floats, two to a point: i = 2 is the first float of the
  // second point.
  switch (data) {
    case kind::int_16: return curve.values<int16_t>()[i];
    case kind::int_32: return curve.values<int32_t>()[i];
    case kind::data_float: return curve.values<float>()[i];
    case kind::data_float_complex: return curve.values<float>()[i];
    default: return curve.values<double>()[i];
  }
}

// Each storage kind reaches its reader through the curve's own load, which
// reads the file record's mapping.
TEST(cCurveDbSupportEntryReadersTest, CurvesLoadThroughTheirFileRecord) {
  ox3::test::oxTestTempDirectory dir;
  // The count is what the curve asks for and may exceed the expected values, as in the first case:
  // 3 wanted, 2 in the file.
  struct Case {
    const char* what;
    db_type storage;
    kind data;
    std::string bytes;
    std::function<void(ox3::cCurvePlotVariable&, ox3::cFileDbSupport&)> record;
    unsigned long long count;
    std::vector<double> expected;  // empty: the load fails
  };
  // Three entries describe one TDMS block. The last names the kind stored in the file, which may
  // differ from the curve's: the kind 53 case stores doubles for a float curve.
  const auto tdms = [](unsigned long long offset, unsigned long long count, unsigned long long size, kind stored) {
    // Captured by value, because the returned function runs long after the arguments of this call
    // are gone.
    return [=](ox3::cCurvePlotVariable& curve, ox3::cFileDbSupport&) {
      curve.addDbEntry(offset, count);
      curve.addDbEntry(size, 0);
      curve.addDbEntry(size, stored);
    };
  };
  const Case cases[] = {
      {"TDMS int16 curve, a value short", db_type::db_tdms, kind::int_16, entryBytes<int16_t>({-3, 4}),
       tdms(0, 3, 2, kind::int_16), 3, {-3, 4}},
      {"TDMS big-endian doubles", db_type::db_tdms_big_endian, kind::data_double, entryBytes<double>({1, -2}, true),
       tdms(0, 2, 8, kind::data_double), 2, {1, -2}},
      {"TDMS kind 53 floats from doubles", db_type::db_tdms_2, kind::data_float, entryBytes<double>({0.5}),
       tdms(0, 1, 8, kind::data_double), 1, {0.5}},
      {"TDMS kind 53 serves no integers", db_type::db_tdms_2, kind::int_32, entryBytes<int32_t>({7}),
       tdms(0, 1, 4, kind::int_32), 1, {}},
      {"tr0 doubles over two blocks", db_type::db_tr0, kind::data_double,
       entryBytes<double>({1, 99, 2, 3}),
       [](ox3::cCurvePlotVariable& curve, ox3::cFileDbSupport& file) {
         // The bounds are pairs of start and end: bytes 0 to 8 and 16 to 32. The 99 lies between
         // them, at byte 8, and must not appear in the curve.
         file.blockBounds = {0, 8, 16, 32};
         curve.addDbEntry(0, 8);
         curve.addDbEntry(0, 0);
       },
       3, {1, 2, 3}},
      {"tr0 complex singles", db_type::db_tr0, kind::data_float_complex, entryBytes<float>({1, 2, 3, 4}),
       [](ox3::cCurvePlotVariable& curve, ox3::cFileDbSupport& file) {
         // A point is two floats, 8 bytes, so the 16 bytes hold two points and four expected
         // numbers.
         file.blockBounds = {0, 16};
         curve.addDbEntry(0, 8);
         curve.addDbEntry(0, 0);
       },
       2, {1, 2, 3, 4}},
      {"COU big-endian doubles", db_type::db_cou_double_swapped, kind::data_double,
       entryBytes<double>({5, 6, 7}, true),
       [](ox3::cCurvePlotVariable& curve, ox3::cFileDbSupport&) {
         // From byte 0 in steps of 16: 5 at byte 0 and 7 at byte 16, with the 6 between them
         // passed over.
         curve.addDbEntry(0, 16);
         curve.addDbEntry(1, 2);
       },
       2, {5, 7}},
      {"COU single kind refuses doubles", db_type::db_cou_float, kind::data_double, entryBytes<float>({1}),
       [](ox3::cCurvePlotVariable& curve, ox3::cFileDbSupport&) {
         curve.addDbEntry(0, 4);
         curve.addDbEntry(1, 1);
       },
       1, {}},
      {"WDF sweep", db_type::db_wdf_sweep, kind::data_float,
       std::string(8, '\0') + entryBytes<uint64_t>({0}) + entryBytes<uint32_t>({0x40000000, 384u << 16 | 8}) +
           entryBytes<float>({1.5f, 2.5f}),
       [](ox3::cCurvePlotVariable& curve, ox3::cFileDbSupport&) { curve.addDbEntry(8, 0); }, 4, {1.5, 2.5}},
  };
  for (const Case& c : cases) {
    const std::string name = (dir / "entries.bin").string();
    // Opening the stream empties the file left by the case before, whose file record has already
    // gone out of scope.
    std::ofstream(name, std::ios::binary) << c.bytes;
    ox3::cFileDbSupport file(name, c.storage);
    const ox3::cCurvePlotDataType type("t", c.data, ox3::curvePlotDataType::volt);
    // The curve is given the addresses of the record and the type, so both are declared before it
    // and outlive it.
    ox3::cCurvePlotVariable curve(&file, &type, "v");
    // Must come before the load: it adds the curve's entries and, for tr0, the block bounds on the
    // file record.
    c.record(curve, file);
    curve.setDbSize(c.count);
    if (c.expected.empty()) {
      EXPECT_EQ(curve.loadDataFromDb(nullptr), ox3::rc_failed) << c.what;
      continue;
    }
    ASSERT_EQ(curve.loadDataFromDb(nullptr), ox3::rc_ok) << c.what;
    const unsigned values = c.data == kind::data_float_complex ? curve.size() * 2 : curve.size();
    // Stops the test on a wrong size, so the loop below cannot index past the expected values or
    // the buffer.
    ASSERT_EQ(values, c.expected.size()) << c.what;
    for (unsigned i = 0; i < values; ++i) EXPECT_EQ(entryValue(curve, c.data, i), c.expected[i]) << c.what;
  }
}

// Time stamps, strings and x/y curves of a TDMS file.
TEST(cCurveDbSupportEntryReadersTest, TdmsStampsStringsAndGeneratedX) {
  ox3::test::oxTestTempDirectory dir;
  const std::string name = (dir / "entries.tdms").string();
  // Layout by byte: the stamp at 0, two string offsets at 16, "abc" at 24, two int16 values at 27.
  // The + binds tighter than the <<, so the joined string is written at once.
  std::ofstream(name, std::ios::binary) << entryBytes<uint64_t>({1ull << 63, 100}) + entryBytes<uint32_t>({2, 3})
                                               + "abc" + entryBytes<int16_t>({8, 9});
  ox3::cFileDbSupport file(name, db_type::db_tdms);

  const ox3::cCurvePlotDataType stampType("t", kind::int_128, ox3::curvePlotDataType::volt);
  ox3::cCurvePlotVariable stamps(&file, &stampType, "t");
  stamps.addDbEntry(0, 1);
  stamps.addDbEntry(16, 0);
  stamps.addDbEntry(16, kind::int_128);
  stamps.setDbSize(1);
  ASSERT_EQ(stamps.loadDataFromDb(nullptr), ox3::rc_ok);
  // The low half comes first in the file. Its top bit is set, which shows that it is kept as
  // unsigned and does not spill into the high half.
  EXPECT_EQ(stamps.values<ox3::cInt128>()[0].high, 100);
  EXPECT_EQ(stamps.values<ox3::cInt128>()[0].low, 1ull << 63);

  const ox3::cCurvePlotDataType textType("s", kind::data_uint32_string, ox3::curvePlotDataType::undefined_unit);
  ox3::cCurvePlotVariable texts(&file, &textType, "s");
  texts.addDbEntry(16, 2);
  // 11 is the byte length of the string block: two offsets of 4 bytes and three characters.
  texts.addDbEntry(4, 11);
  texts.addDbEntry(4, kind::data_uint32_string);
  texts.setDbSize(2);
  ASSERT_EQ(texts.loadDataFromDb(nullptr), ox3::rc_ok);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts.getUint32StringValue(0), "ab");
  EXPECT_EQ(texts.getUint32StringValue(1), "c");

  const ox3::cCurvePlotDataType xyType("xy", kind::parameterized_double, ox3::curvePlotDataType::volt);
  ox3::cCurvePlotVariable xy(&file, &xyType, "xy");
  // 27 is odd, so the int16 values lie unaligned in the file.
  xy.addDbEntry(27, 2);
  xy.addDbEntry(2, 0);
  xy.addDbEntry(2, kind::int_16);
  xy.setDbSize(2);
  ASSERT_EQ(xy.loadDataFromDb(nullptr), ox3::rc_ok);
  ASSERT_EQ(xy.size(), 2u);
  const double* x = xy.values<double>();
  // The file holds only y. The x values are the point numbers 0 and 1, and the buffer has all x
  // before all y, so two points make four doubles, converted from the stored int16.
  EXPECT_EQ(std::vector<double>(x, x + 4), (std::vector<double>{0, 1, 8, 9}));
}

}  // namespace
