/*
 * Checks how the values of WDB and WDB15 blocks reach memory, from single block loaders up to a
 * whole curve load. The tests build blocks from headers and sections and send them along one of
 * two paths. wdbCurveFile writes them to a real file and loads them through a curve's
 * loadDataFromDb, while loadBothWays calls one loader on a mapped and a buffered handle and
 * compares the outcomes. On both paths the blocks are recorded with addDbEntry and the count is
 * announced with setDbSize before the load. The expectations pin down when a load lowers that
 * count and when it fails.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/waveform/access/wdbBlockTestSupport.h"
#include "waveform/access/cCurveDbSupport.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"

namespace {

namespace wdb = ox3::test::wdb;
namespace wdbKind = ox3::curvePlotProperties;
using ox3::cCurveDbSupport;
using ox3::cCurvePlotDataType;
using ox3::cCurvePlotVariable;
using ox3::cFileDbSupport;
using ox3::double_complex;
using ox3::fileDbSupport::db_type;

// Blocks laid one after the other into a file of the given storage kind;
// the curve records each block's offset and length.
class wdbCurveFile {
 public:
  // The offsets and lengths recorded are those of the uncut blocks. cutAt shortens the file alone,
  // so the entries then reach past its end; the default keeps the whole content. values is what
  // the curve announces and may differ from what the blocks hold.
  wdbCurveFile(db_type storage, const std::vector<std::string>& blocks, wdbKind::data_type data,
               unsigned long long values, size_t cutAt = std::string::npos)
      : type("t", data, ox3::curvePlotDataType::volt) {
    std::string content;
    for (const std::string& block : blocks) content += block;
    name = (dir / "curve.wdb").string();
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the file object is built on the name.
    std::ofstream(name, std::ios::binary) << content.substr(0, cutAt);
    file = std::make_unique<cFileDbSupport>(name, storage);
    curve = std::make_unique<cCurvePlotVariable>(file.get(), &type, "v");
    unsigned long long offset = 0;
    for (const std::string& block : blocks) {
      curve->addDbEntry(offset, block.size());
      offset += block.size();
    }
    curve->setDbSize(values);
  }
  // Members are destroyed in reverse order: curve, which was handed the addresses of file and
  // type, goes before them, and dir goes last. Keep this order.
  ox3::test::oxTestTempDirectory dir;
  std::string name;
  cCurvePlotDataType type;
  std::unique_ptr<cFileDbSupport> file;
  std::unique_ptr<cCurvePlotVariable> curve;
};

// A direct block load on both handles of one file: the same answer and
// the same values from each.
template <class T, class Load>
ox3::returnCode loadBothWays(const std::string& content, const std::vector<std::pair<uint64_t, uint64_t>>& entries,
                             unsigned long long values, size_t slots, std::vector<T>& out, Load load) {
  wdb::handles file(content);
  // Each handle gets its own record, so what one load changes in its record cannot reach the other
  // load.
  cCurveDbSupport mappedRecord, bufferedRecord;
  for (const auto& [offset, length] : entries) {
    mappedRecord.addDbEntry(offset, length);
    bufferedRecord.addDbEntry(offset, length);
  }
  mappedRecord.setDbSize(values);
  bufferedRecord.setDbSize(values);
  // The slots start as zeros, so values a load leaves unwritten compare equal below and show as 0
  // in out. slots counts elements of T and can exceed values, as for the Smith chart with three
  // doubles a value.
  std::vector<T> viaMapping(slots), viaStream(slots);
  const ox3::returnCode result = load(mappedRecord, file.mapped, viaMapping.data());
  EXPECT_EQ(load(bufferedRecord, file.buffered, viaStream.data()), result);
  // The comparison is byte by byte and also follows a failed load: both handles must leave the
  // same partial result.
  EXPECT_EQ(0, std::memcmp(viaMapping.data(), viaStream.data(), slots * sizeof(T)));
  out = viaMapping;
  return result;
}

TEST(cCurveDbSupportWdbTest, WdbBlocksFillBehindTheirHeadersAndAreCutToTheCurve) {
  // Two blocks of 4 and 5 doubles, the second header skipping two bytes.
  const std::string first = wdb::header(2, 512, 0, 2) + wdb::bigEndianDoubles({1, 2, 3, 4});
  const std::string second = wdb::header(4, 512, 0, 2, "ab") + wdb::bigEndianDoubles({5, 6, 7, 8, 9});
  // The blocks hold nine values and the curve announces seven: the first gives four, the second
  // three, and its 8 and 9 are dropped without a failure.
  wdbCurveFile doubles(ox3::fileDbSupport::db_wdb, {first, second}, wdbKind::data_double, 7);
  ASSERT_EQ(doubles.curve->loadDataFromDb(nullptr), ox3::rc_ok);
  ASSERT_EQ(doubles.curve->size(), 7u);
  for (unsigned i = 0; i < 7; ++i) EXPECT_EQ(doubles.curve->values<double>()[i], i + 1.0);

  const std::string complexBlock = wdb::header(2, 512, 0, 1) + wdb::bigEndianDoubles({1, -1, 2, -2, 3, -3});
  wdbCurveFile complex(ox3::fileDbSupport::db_wdb, {complexBlock}, wdbKind::data_double_complex, 3);
  ASSERT_EQ(complex.curve->loadDataFromDb(nullptr), ox3::rc_ok);
  ASSERT_EQ(complex.curve->size(), 3u);
  EXPECT_EQ(complex.curve->values<double_complex>()[2].re, 3.0);
  EXPECT_EQ(complex.curve->values<double_complex>()[2].im, -3.0);

  // The file ends inside the sixth value: five whole values stay.
  const std::string ten = wdb::header(2, 512, 0, 2) + wdb::bigEndianDoubles({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The cut takes off 35 of the 80 value bytes. The 45 left are five doubles and five bytes of the
  // sixth.
  wdbCurveFile cut(ox3::fileDbSupport::db_wdb, {ten}, wdbKind::data_double, 10, ten.size() - 4 * 8 - 3);
  ASSERT_EQ(cut.curve->loadDataFromDb(nullptr), ox3::rc_ok);
  ASSERT_EQ(cut.curve->size(), 5u);
  EXPECT_EQ(cut.curve->values<double>()[4], 4.0);

  // Blocks holding fewer values than the curve announces leave no zeros
  // behind: the count comes down to the values read.
  wdbCurveFile fewer(ox3::fileDbSupport::db_wdb, {first}, wdbKind::data_double, 6);
  ASSERT_EQ(fewer.curve->loadDataFromDb(nullptr), ox3::rc_ok);
  EXPECT_EQ(fewer.curve->size(), 4u);
}

TEST(cCurveDbSupportWdbTest, WdbBlocksRefuseBadMarkersCountsAndLengths) {
  const std::string values = wdb::bigEndianDoubles({1, 2});
  struct Case {
    const char* what;
    std::string block;
    uint64_t length;  // 0: the block's size
  };
  const Case cases[] = {
      {"first number 511", wdb::header(2, 511, 0, 2) + values, 0},
      {"marker 0x71", "\x71" + wdb::header(2, 512, 0, 2).substr(1) + values, 0},
      // Shorter than its own header: no values, not a wrapped count.
      {"length below the header", wdb::header(2, 512, 0, 2) + values, 3},
      {"header cut by the file", wdb::header(2, 512, 0, 2).substr(0, 5), 0},
  };
  for (const Case& c : cases) {
    std::vector<double> out;
    const uint64_t length = c.length != 0 ? c.length : c.block.size();
    // This owner with an empty name tells the loader the storage kind, on which the test of the
    // first number depends; the bytes come from the handles.
    cFileDbSupport wdbFile("", ox3::fileDbSupport::db_wdb);
    const auto result = loadBothWays<double>(c.block, {{0, length}}, 2, 2, out, [&](auto& record, auto& h, double* d) {
      record.file = &wdbFile;
      return record.loadDataFromWdbDb(h, d);
    });
    EXPECT_EQ(result, ox3::rc_failed) << c.what;
  }

  // The count test belongs to WDB files; a WDB15 file takes 511 as the count.
  for (db_type storage : {ox3::fileDbSupport::db_wdb, ox3::fileDbSupport::db_wdb15}) {
    // The marker byte is cut off because this reader starts at the numbers behind it.
    wdb::handles h(wdb::header(2, 511, 0, 2).substr(1));
    cFileDbSupport owner("", storage);
    cCurveDbSupport record(&owner);
    // The count starts at a value that neither outcome gives, so the 0 after a refusal shows that
    // the reader itself cleared it.
    unsigned long long count = 7;
    int dataKind = 0;
    const bool ok = record.loadDataFromWdbDbHeaderCommon(h.mapped, count, dataKind);
    EXPECT_EQ(ok, storage == ox3::fileDbSupport::db_wdb15);
    EXPECT_EQ(count, ok ? 511u : 0u);
    EXPECT_EQ(dataKind, ok ? wdbKind::data_double : 0);
  }
}

TEST(cCurveDbSupportWdbTest, Wdb15DoublesKeepOrDropTheirLowHalves) {
  const std::vector<double> exact = {0.1, -2.5e-7, 3.141592653589793, 1e300};
  const std::vector<double> rough = {1.1, 2.2, -3.3};
  const std::string one = wdb::wdb15Block(2, 2, 1, wdb::bytes({0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
  const std::string both = wdb::wdb15Block(3, 2, 4, wdb::doubleSection(exact));
  // Ends three bytes after the high halves: too short for low halves.
  const std::string high = wdb::wdb15Block(2, 2, 3, wdb::doubleSection(rough, false) + "xyz");
  wdbCurveFile f(ox3::fileDbSupport::db_wdb15, {one, both, high}, wdbKind::data_double, 8);
  ASSERT_EQ(f.curve->loadDataFromDb(nullptr), ox3::rc_ok);
  ASSERT_EQ(f.curve->size(), 8u);
  const double* v = f.curve->values<double>();
  EXPECT_EQ(v[0], 1.0);
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(v[1 + i], exact[i]);
  // Low halves that the block lacks come out as zero: 1.1 is 0x3FF199999999999A and comes back as
  // 0x3FF1999900000000.
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(wdb::bitsOf(v[5 + i]), wdb::bitsOf(rough[i]) & 0xFFFFFFFF00000000ull);

  // A block announcing 0 values writes nothing; too many values for the
  // curve stop the load and the earlier block's values stay.
  const std::string none = wdb::wdb15Block(2, 2, 0, "");
  const std::string five = wdb::wdb15Block(2, 2, 5, wdb::doubleSection({1, 2, 3, 4, 5}));
  const std::string four = wdb::wdb15Block(2, 2, 4, wdb::doubleSection({6, 7, 8, 9}));
  std::vector<double> out;
  // Together 5 and 4 values exceed the 8 announced. Unlike the WDB load above, which cuts its last
  // block to fit, this one fails, and the block of four writes nothing: the last three slots keep
  // their zeros.
  const auto result = loadBothWays<double>(
      none + five + four, {{0, none.size()}, {none.size(), five.size()}, {none.size() + five.size(), four.size()}},
      8, 8, out, [](auto& record, auto& h, double* d) { return record.loadDataFromWdb15Db(h, d); });
  EXPECT_EQ(result, ox3::rc_failed);
  EXPECT_EQ(out, (std::vector<double>{1, 2, 3, 4, 5, 0, 0, 0}));
}

// A first block of kind 0 or 1 names no data kind: the double, complex
// and Smith chart readers take it, the others refuse it; a later unnamed
// block inherits the kind of the block before.
TEST(cCurveDbSupportWdbTest, UnnamedBlocksInheritTheKindOfTheBlockBefore) {
  const std::string unnamedDoubles = '\x40' + wdb::header(1, 2, 0, 0) + wdb::doubleSection({4, 5});
  std::vector<double> doubles;
  EXPECT_EQ(loadBothWays<double>(unnamedDoubles, {{0, unnamedDoubles.size()}}, 2, 2, doubles,
                                 [](auto& r, auto& h, double* d) { return r.loadDataFromWdb15Db(h, d); }),
            ox3::rc_ok);
  EXPECT_EQ(doubles, (std::vector<double>{4, 5}));

  const std::string raw = wdb::bigEndianDoubles({1, 2, 3, 4, 5, 6});
  const std::string unnamedRaw = '\x40' + wdb::header(0, 2, 0, 0) + raw;
  // The entry's length is 1 though the block is longer, and the load must still succeed: the
  // amount read follows from the value count, here 2 values of three doubles each.
  EXPECT_EQ(loadBothWays<double>(unnamedRaw, {{0, 1}}, 2, 6, doubles,
                                 [](auto& r, auto& h, double* d) { return r.loadDataFromWdb15DbSmithChart(h, d); }),
            ox3::rc_ok);
  EXPECT_EQ(doubles, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  std::vector<double_complex> complexValues;
  // The pointer type picks the overload of loadDataFromWdb15Db, here the one for complex values.
  auto loadComplex = [](auto& r, auto& h, double_complex* d) { return r.loadDataFromWdb15Db(h, d); };
  // The same bytes now read as complex values: two of them take the first four doubles, so the
  // second has the imaginary part 4.
  EXPECT_EQ(loadBothWays<double_complex>(unnamedRaw, {{0, 1}}, 2, 2, complexValues, loadComplex), ox3::rc_ok);
  EXPECT_EQ(complexValues[1].im, 4.0);

  const float a = 1.5f, b = -0.25f, c = 1e-30f;
  const std::string named = wdb::wdb15Block(2, 8, 2, wdb::wordSection({wdb::bitsOf(a), wdb::bitsOf(b)}));
  // The single value is stored as its four plain bytes, with no word section around it.
  const std::string unnamed = '\x40' + wdb::header(1, 1, 0, 0) + wdb::bigEndian(wdb::bitsOf(c), 4);
  auto loadFloats = [](auto& r, auto& h, float* d) { return r.loadDataFromWdb15Db(h, d); };
  std::vector<float> floats;
  // The block in front is of data kind 8, single precision, and the unnamed one behind it takes
  // that over. With the order turned round below there is nothing to inherit, and the float reader
  // refuses.
  EXPECT_EQ(loadBothWays<float>(named + unnamed, {{0, named.size()}, {named.size(), unnamed.size()}}, 3, 3, floats,
                                loadFloats),
            ox3::rc_ok);
  EXPECT_EQ(floats, (std::vector<float>{a, b, c}));
  EXPECT_EQ(loadBothWays<float>(unnamed + named, {{0, unnamed.size()}, {unnamed.size(), named.size()}}, 3, 3, floats,
                                loadFloats),
            ox3::rc_failed);
  // The call with two pointers is the x/y reader, with x at d and y behind the two x values; it
  // refuses an unnamed first block as well.
  EXPECT_EQ(loadBothWays<double>(unnamedDoubles, {{0, unnamedDoubles.size()}}, 2, 4, doubles,
                                 [](auto& r, auto& h, double* d) { return r.loadDataFromWdb15Db(h, d, d + 2); }),
            ox3::rc_failed);
  // A block of another kind than the reader's.
  EXPECT_EQ(loadBothWays<double>(named, {{0, named.size()}}, 2, 2, doubles,
                                 [](auto& r, auto& h, double* d) { return r.loadDataFromWdb15Db(h, d); }),
            ox3::rc_failed);
}

// x/y blocks through the data model: x, bytes up to a 0x09, then y as
// doubles, singles widened to doubles, complex values or characters.
TEST(cCurveDbSupportWdbTest, XyBlocksLoadThroughTheCurve) {
  const std::vector<double> x = {0.5, 1.5, 2.5};
  const std::string xPart = wdb::doubleSection(x) + "junk\x09";
  struct Case {
    const char* what;
    int type;
    wdbKind::data_type data;
    std::string y;
  };
  const float s0 = 0.1f, s1 = -7.0f, s2 = 3e38f;
  // The singles go into a curve of doubles. The characters are an alphabet of '0' and '1' selected
  // directly, and the leading bits 0, 1, 0 of 0x40 give "010".
  const Case cases[] = {
      {"doubles", 2, wdbKind::parameterized_double, wdb::doubleSection({-1, -2, -3})},
      {"singles", 8, wdbKind::parameterized_double,
       wdb::wordSection({wdb::bitsOf(s0), wdb::bitsOf(s1), wdb::bitsOf(s2)})},
      {"complex", 1, wdbKind::parameterized_double_complex, wdb::bigEndianDoubles({1, 2, 3, 4, 5, 6})},
      {"characters", 0, wdbKind::parameterized_discrete, wdb::bytes({0x82, '0', '1', 0x00, 0x40})},
  };
  for (const Case& c : cases) {
    wdbCurveFile f(ox3::fileDbSupport::db_wdb15, {wdb::wdb15Block(6, c.type, 3, xPart + c.y)}, c.data, 3);
    ASSERT_EQ(f.curve->loadDataFromDb(nullptr), ox3::rc_ok) << c.what;
    ASSERT_EQ(f.curve->size(), 3u) << c.what;
    const double* xs = f.curve->values<double>();
    EXPECT_EQ(std::vector<double>(xs, xs + 3), x) << c.what;
    // The columns lie one after the other, not in pairs: three x values, then the y values, whose
    // element size depends on the case.
    const double* ys = xs + 3;
    switch (c.type) {
      case 2: EXPECT_EQ(std::vector<double>(ys, ys + 3), (std::vector<double>{-1, -2, -3})); break;
      case 8: EXPECT_EQ(std::vector<double>(ys, ys + 3), (std::vector<double>{s0, s1, s2})); break;
      case 1: EXPECT_EQ(reinterpret_cast<const double_complex*>(ys)[2].im, 6.0); break;
      default: EXPECT_EQ(std::string(reinterpret_cast<const char*>(ys), 3), "010");
    }
  }
}

TEST(cCurveDbSupportWdbTest, Wdb15RawAndCutBlocksThroughTheCurve) {
  const std::string complexBlock = wdb::wdb15Block(2, 1, 2, wdb::bigEndianDoubles({1, -1, 2, -2}));
  wdbCurveFile complex(ox3::fileDbSupport::db_wdb15, {complexBlock}, wdbKind::data_double_complex, 2);
  ASSERT_EQ(complex.curve->loadDataFromDb(nullptr), ox3::rc_ok);
  EXPECT_EQ(complex.curve->values<double_complex>()[1].im, -2.0);

  // A Smith chart value is three doubles, so the one value announced fills indices 0 to 2.
  const std::string smith = wdb::wdb15Block(2, 12, 1, wdb::bigEndianDoubles({0.25, 0.5, 0.75}));
  wdbCurveFile chart(ox3::fileDbSupport::db_wdb15, {smith}, wdbKind::double_smith_chart, 1);
  ASSERT_EQ(chart.curve->loadDataFromDb(nullptr), ox3::rc_ok);
  EXPECT_EQ(chart.curve->values<double>()[2], 0.75);

  const float f0 = 2.0f;
  const std::string single = wdb::wdb15Block(2, 8, 1, wdb::bigEndian(wdb::bitsOf(f0), 4));
  wdbCurveFile floats(ox3::fileDbSupport::db_wdb15, {single}, wdbKind::data_float, 1);
  ASSERT_EQ(floats.curve->loadDataFromDb(nullptr), ox3::rc_ok);
  EXPECT_EQ(floats.curve->values<float>()[0], f0);

  // Cut inside the header's skip, a compressed section and a raw section.
  const std::string compressed = wdb::wdb15Block(2, 2, 4, wdb::doubleSection({1, 2, 3, 4}));
  const std::string skipping = '\x40' + wdb::header(2, 2, 0, 2, "skipped") + wdb::doubleSection({1, 2});
  struct Case {
    std::string block;
    wdbKind::data_type data;
    unsigned values;
    size_t cutAt;
  };
  const Case cases[] = {
      {skipping, wdbKind::data_double, 2, 10},
      {compressed, wdbKind::data_double, 4, compressed.size() - 12},
      {complexBlock, wdbKind::data_double_complex, 2, complexBlock.size() - 1},
  };
  // Unlike the cut WDB file above, which keeps its whole values, a cut WDB15 block fails the load
  // and leaves the curve empty. The last case lacks a single byte of its raw values.
  for (const Case& c : cases) {
    wdbCurveFile f(ox3::fileDbSupport::db_wdb15, {c.block}, c.data, c.values, c.cutAt);
    EXPECT_EQ(f.curve->loadDataFromDb(nullptr), ox3::rc_failed) << c.cutAt;
    EXPECT_EQ(f.curve->size(), 0u);
  }
}

}  // namespace
