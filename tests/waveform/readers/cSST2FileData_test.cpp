/*
 * Checks the SST2 index and its decoders, from single codes up to whole curves joined over several
 * sections. Each TYPED_TEST runs twice, with a memory file and with a stdio file, and both must
 * give the same results. A test composes a bit stream, open() writes it at chosen offsets and
 * leaves the reader at 0, and the decoders consume it in order, so several calls on one stream
 * depend on each other. Curve tests add sst2TestReferences, which holds the offsets and counts of
 * the blocks in two parallel arrays.
 */
#include "waveform/readers/cSST2FileData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/sst2TestSupport.h"

namespace {

namespace sst2Data = ox3::SST2FileData;
using ox3::cBitWiseParser;
using ox3::cOxBinFile;
using ox3::cOxMemoryFile;
using ox3::cSST2FileData;
using ox3::test::sst2TestBits;
using ox3::test::sst2TestByteCode;
using ox3::test::sst2TestSection;

// All bits set marks "no position", both in decoded sequences and at the end of a selection.
constexpr uint64_t kSst2TestNone = ~0ull;

// Copies the bits instead of converting the number, so a test can name a double by its exact
// pattern.
double sst2TestBitsAsDouble(uint64_t raw) {
  double v;
  std::memcpy(&v, &raw, sizeof v);
  return v;
}

// The overloads let the typed fixture open either kind of file with the same call. They return
// void because ASSERT macros need it, and a failed ASSERT leaves just this helper, not the test
// that called it.
void sst2TestOpen(cBitWiseParser<cOxMemoryFile>& reader, const std::string& name) {
  ASSERT_TRUE(reader.file.openFile(name));
}

void sst2TestOpen(cBitWiseParser<cOxBinFile>& reader, const std::string& name) {
  reader.file.stream = std::fopen(name.c_str(), "rb");
  ASSERT_NE(reader.file.stream, nullptr);
}

template <class File>
class cSST2FileDataTest : public ::testing::Test {
 protected:
  ox3::test::oxTestTempDirectory dir;
  // Each open() replaces the reader with a new one, so neither the position nor buffered bits of
  // an earlier stream can reach the next case.
  std::unique_ptr<cBitWiseParser<File>> opened = std::make_unique<cBitWiseParser<File>>();
  int files = 0;

  cBitWiseParser<File>& reader() { return *opened; }

  // Writes the pieces at their offsets (holes stay sparse) and opens the
  // reader at offset 0.
  void open(const std::map<uint64_t, std::string>& pieces) {
    const std::string name = (dir / ("db" + std::to_string(++files) + ".trn")).string();
    {
      // The inner block closes the stream before the file is opened for reading; otherwise the
      // last bytes could still be in the buffer.
      std::ofstream out(name, std::ios::binary);
      for (const auto& [offset, bytes] : pieces) {
        // Moving past the end leaves a gap, which lets a test put a block beyond 4 GiB without
        // writing the space before it.
        out.seekp(static_cast<std::streamoff>(offset));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      }
    }
    opened = std::make_unique<cBitWiseParser<File>>();
    sst2TestOpen(*opened, name);
    opened->setStreamPosition(0);
  }
  void open(const sst2TestBits& bits) { open({{0, bits.bytes}}); }
};

using sst2TestReaders = ::testing::Types<cOxMemoryFile, cOxBinFile>;
// The fixture is a template, so the typed tests have to reach its members through this->.
TYPED_TEST_SUITE(cSST2FileDataTest, sst2TestReaders);

TEST(cSST2FileDataIndexTest, CodeTreesBuildSearchAndDump) {
  sst2Data::cTableLeaf tree;
  // Codes are given left-aligned in 16 bits. With length 1, 0x0000 is the code 0 and 0x8000 the
  // code 1.
  EXPECT_TRUE(tree.insertLeaf(1, 0x0000, 5));
  EXPECT_TRUE(tree.insertLeaf(1, 0x8000, 12));
  ASSERT_EQ(tree.children.size(), 2u);
  // The two-bit code 00 starts with the code 0, which is already a leaf. Accepting it would make
  // the codes ambiguous, so it is refused and the value 9 stays out of the tree.
  EXPECT_FALSE(tree.insertLeaf(2, 0x0000, 9));  // below the leaf of 5
  EXPECT_TRUE(tree.containsValue(12));
  EXPECT_FALSE(tree.containsValue(9));
  // The search returns the path as a number, here the single bit 0 or 1, and not the left-aligned
  // form used to insert.
  EXPECT_EQ(tree.findCorrespondingCode(0, 0, 5), 0u);
  EXPECT_EQ(tree.findCorrespondingCode(0, 0, 12), 1u);
  EXPECT_EQ(tree.findCorrespondingCode(0, 0, 9), sst2Data::kNoValue);
  std::ostringstream text;
  tree.dump(text);
  // Each leaf is shown as its length, its code in hexadecimal, and its value in hexadecimal and
  // decimal.
  EXPECT_EQ(text.str(), "(1, 0x0 ~ 0x5 ~ 5) (1, 0x1 ~ 0xc ~ 12) ");

  // Path code 0b11111111111111 = 16383 lies beyond what the search reports.
  sst2Data::cTableLeaf deep;
  ASSERT_TRUE(deep.insertLeaf(14, 0xFFFC, 3));
  EXPECT_TRUE(deep.containsValue(3));
  EXPECT_EQ(deep.findCorrespondingCode(0, 0, 3), sst2Data::kNoValue);
}

TEST(cSST2FileDataIndexTest, BuildingExtendsAndConstAccessThrows) {
  cSST2FileData index;
  // Access through a non-const index creates what is missing: asking for analysis 2 also makes 0
  // and 1, with scale 1.0 and index word -1.
  index.analysisData(2).scaleFactor = 0.5;
  ASSERT_EQ(index.analyses.size(), 3u);
  EXPECT_EQ(index.analyses[0].scaleFactor, 1.0);
  EXPECT_EQ(index.analyses[0].indexWord, -1);
  // Asking for the tables of section 3 creates sections 0 to 3.
  index.analysisData(1).compressionTables(3).resize(2);
  EXPECT_EQ(index.analyses[1].sections.size(), 4u);
  // The argument is the highest index wanted, not a count, so 5 gives six tables. A smaller
  // request later does not shrink the list, and existing tables are kept.
  index.analysisData(1).sectionData(0).resizeCompressionTables(5);
  EXPECT_EQ(index.analyses[1].sections[0].compressionTables.size(), 6u);
  index.analysisData(1).sectionData(0).resizeCompressionTables(2);
  EXPECT_EQ(index.analyses[1].sections[0].compressionTables.size(), 6u);
  index.analysisData(1).logicCompressionTables(0).resize(1);

  // Through a const reference nothing can be created, so the first index past each list throws.
  const cSST2FileData& constant = index;
  EXPECT_THROW(constant.analysisData(3), std::out_of_range);
  EXPECT_THROW(constant.analysisData(1).sectionData(4), std::out_of_range);
  EXPECT_THROW(constant.analysisData(1).compressionTables(4), std::out_of_range);
  EXPECT_EQ(constant.analysisData(1).logicCompressionTables(0).size(), 1u);

  // Clearing resets the contents to their defaults but leaves the analysis in its place, so the
  // numbers of the others do not move.
  index.analysisData(2).clear();
  EXPECT_EQ(index.analyses[2].scaleFactor, 1.0);
  // Levels take two bits each and the size is rounded up: 10 levels are 20 bits, so 3 bytes; 16
  // levels fill exactly 4.
  EXPECT_EQ(sst2Data::cSectionData::computeLogicByteSize(10), 3u);
  EXPECT_EQ(sst2Data::cSectionData::computeLogicByteSize(16), 4u);
}

TEST(cSST2FileDataIndexTest, MissingDataTableThrows) {
  const sst2Data::cSectionData section = sst2TestSection(5);
  cBitWiseParser<cOxMemoryFile> reader;
  const std::string bytes(4, '\0');
  reader.file.useStringData(bytes);
  // The table getter throws when its table is absent. The value loaders further down return false
  // for incomplete sections instead.
  EXPECT_THROW(section.getDataCompressionTable(reader), ox3::cLoggedException);
}

TYPED_TEST(cSST2FileDataTest, SymbolsSizesAndNumbers) {
  sst2Data::cTableLeaf single;
  single.value = 7;
  sst2TestBits bits;
  // Small symbols stand for themselves as a size. Symbol 17 adds four extra bits to 17, so extra
  // values 0 and 15 give 17 and 32; symbol 18 adds five bits to 33 and so carries on where 17
  // ends.
  bits.put(0xA5, 8).symbols({5, 17}).put(0, 4).symbol(17).put(15, 4).symbol(18).put(0, 5).put(0xABC, 12).put(1, 3);
  this->open(bits);
  EXPECT_EQ(single.parseCode(this->reader()), 7u);  // reads nothing
  uint32_t number = 0;
  ASSERT_TRUE(sst2Data::cSectionData::parseUIntegerReverse(this->reader(), number, 8));
  EXPECT_EQ(number, 0xA5u);
  const sst2Data::cCompressionTable code = sst2TestByteCode();
  EXPECT_EQ(sst2Data::cSectionData::parseSize(this->reader(), code), 5u);
  EXPECT_EQ(sst2Data::cSectionData::parseSize(this->reader(), code), 17u);
  EXPECT_EQ(sst2Data::cSectionData::parseSize(this->reader(), code), 32u);
  EXPECT_EQ(sst2Data::cSectionData::parseSize(this->reader(), code), 33u);
  uint64_t wide = 0;
  ASSERT_TRUE(sst2Data::cSectionData::parseUIntegerReverse(this->reader(), wide, 12));
  EXPECT_EQ(wide, 0xABCu);
  // 3 bits are written and 4 more are padding zeros: 9 bits run out.
  EXPECT_FALSE(sst2Data::cSectionData::parseUIntegerReverse(this->reader(), number, 9));
  // The read fails, yet the bits obtained before the end stay in the output: 001 and four zeros
  // give 16. A caller has to check the return value before using the number.
  EXPECT_EQ(number, 0b0010000u);
}

TYPED_TEST(cSST2FileDataTest, PositionSequences) {
  const sst2Data::cSectionData section = sst2TestSection();
  // A symbol from 28 up is a step of symbol minus 28: 30 adds 2. Symbol 0 with a size repeats the
  // last step that often, and symbol 1 repeats the one before it, so 2, 5, 9 goes on with 3 to 12.
  // A step of zero restarts at 0. Large steps take extra bits: 44 is 16 plus four bits, here 21,
  // and 45 is 32 plus five bits, here 33.
  struct {
    sst2TestBits bits;
    std::vector<uint64_t> expected;
  } cases[] = {
      {sst2TestBits().symbols({30, 30, 0}).size(2), {2, 4, 6, 8}},
      {sst2TestBits().symbols({30, 31, 32, 1}).size(1), {2, 5, 9, 12}},
      {sst2TestBits().symbols({30, 28, 31}), {2, 0, 3}},
      {sst2TestBits().symbols({30, 5}).size(0), {2, kSst2TestNone, 99, 99}},
      {sst2TestBits().symbol(44).put(5, 4).symbol(45).put(1, 5), {21, 21 + 33}},
      {sst2TestBits().symbols({29, 0}).size(9), {1, 2, 3}},  // the run is cut to the count
  };
  for (auto& c : cases) {
    this->open(c.bits);
    // The filler 99 shows which entries were left alone: after symbol 5 one "none" is written and
    // the rest of the output is not touched.
    std::vector<uint64_t> out(c.expected.size(), 99);
    EXPECT_TRUE(section.loadIncidencesVector(this->reader(), out.size(), out.data()));
    EXPECT_EQ(out, c.expected);
  }
  // Without an output the values are only counted; a cut stream is refused.
  this->open(sst2TestBits().symbols({30, 0}).size(5));
  // One step and five repeats make exactly the six values asked for. In the next case two symbols
  // cannot supply three values, and the call fails.
  EXPECT_TRUE(section.loadIncidencesVector(this->reader(), 6, nullptr));
  this->open(sst2TestBits().symbols({30, 30}));
  EXPECT_FALSE(section.loadIncidencesVector(this->reader(), 3, nullptr));
}

TYPED_TEST(cSST2FileDataTest, VariableHeaders) {
  sst2Data::cVariableHeader header;
  const sst2Data::cSectionData emptyKind = sst2TestSection(12, true);
  // In this section the kind is read from a single bit. Zero is accepted with its count and no
  // further size; one is refused.
  this->open(sst2TestBits().put(0, 1).size(40));
  ASSERT_TRUE(emptyKind.parseVariableWithoutData(this->reader(), header));
  EXPECT_EQ(header.kind, 0u);
  EXPECT_EQ(header.count, 40u);
  EXPECT_EQ(header.size1, sst2Data::kNoValue);
  this->open(sst2TestBits().put(1, 1).size(40));
  EXPECT_FALSE(emptyKind.parseVariableWithoutData(this->reader(), header));

  const sst2Data::cSectionData section = sst2TestSection();
  // Kind 6 begins with the number of codes that follow. With two, the third field must read "no
  // value", even though the same header object is used again for the next parse.
  this->open(sst2TestBits().symbol(6).size(2).symbols({11, 12}).size(20));
  ASSERT_TRUE(section.parseVariableWithoutData(this->reader(), header));
  EXPECT_EQ(header.code2, 11u);
  EXPECT_EQ(header.code3, 12u);
  EXPECT_EQ(header.code4, sst2Data::kNoValue);
  EXPECT_EQ(header.size1, 20u);
  this->open(sst2TestBits().symbol(6).size(3).symbols({11, 12, 13}).size(20));
  ASSERT_TRUE(section.parseVariableWithoutData(this->reader(), header));
  // With three codes the last is reported one higher than its symbol, 13 as 14.
  EXPECT_EQ(header.code4, 14u);
  EXPECT_EQ(header.size1, 20u);

  // Kind 4: the integer sequence behind the count is passed over.
  this->open(sst2TestBits().symbol(4).size(3).symbols({30, 30, 30}).size(9));
  ASSERT_TRUE(section.parseVariableImpl(this->reader(), header));
  EXPECT_EQ(header.count, 3u);
  EXPECT_EQ(header.size1, 9u);

  this->open(sst2TestBits().symbol(8).size(5));
  ASSERT_TRUE(section.parseVariableWithoutData(this->reader(), header));
  // Kind 8 has one number in the stream, and it serves as both sizes.
  EXPECT_EQ(header.size1, 5u);
  EXPECT_EQ(header.size2, 5u);
  // Kinds 5 and 9 are refused even though a valid size follows them.
  for (uint64_t refused : {5, 9}) {
    this->open(sst2TestBits().symbol(refused).size(1));
    EXPECT_FALSE(section.parseVariableWithoutData(this->reader(), header));
  }
  // A section built with fewer tables must refuse the header with a false result rather than throw
  // or read on.
  this->open(sst2TestBits().symbol(3).size(1));
  EXPECT_FALSE(sst2TestSection(12).parseVariableWithoutData(this->reader(), header));
  EXPECT_FALSE(sst2TestSection(11).parseVariableWithoutData(this->reader(), header));
}

TYPED_TEST(cSST2FileDataTest, IntegerSequences) {
  const sst2Data::cSectionData section = sst2TestSection();
  double out[3] = {-1, -1, -1};
  uint64_t running = 100;
  this->open(sst2TestBits().symbols({30, 30, 31}));
  // The arguments after the output are the count and the number of values to skip. Skipped steps
  // do not move the running value: the two steps of 2 are passed over and the 3 is added to 100.
  ASSERT_TRUE(section.loadDoubleValuesType1(this->reader(), 1.0, out, 1, 2, running));
  EXPECT_EQ(out[0], 103.0);
  EXPECT_EQ(out[1], -1.0);
  EXPECT_EQ(running, 103u);

  // A restart goes back to the value given at entry; the scale applies last.
  running = 10;
  // From 10 the values are 13, then 10 again after the restart, then 12; halved they are 6.5, 5
  // and 6.
  this->open(sst2TestBits().symbols({31, 28, 30}));
  ASSERT_TRUE(section.loadDoubleValuesType1(this->reader(), 0.5, out, 3, 0, running));
  EXPECT_EQ(out[0], 6.5);
  EXPECT_EQ(out[1], 5.0);
  EXPECT_EQ(out[2], 6.0);

  // Logic records take the values as their x, stride bytes apart.
  char records[3 * 12] = {};
  running = 0;
  // A repeat size of 0 means "until the count is reached": the step 3 gives 3, 6 and 9, which the
  // scale doubles.
  this->open(sst2TestBits().symbols({31, 0}).size(0));
  ASSERT_TRUE(section.loadLogicValuesType1(this->reader(), 2.0, records, 12, 3, 0, running));
  double x[3];
  for (int i = 0; i < 3; ++i) std::memcpy(&x[i], records + 12 * i, 8);
  EXPECT_EQ(x[0], 6.0);
  EXPECT_EQ(x[1], 12.0);
  EXPECT_EQ(x[2], 18.0);
  EXPECT_FALSE(sst2TestSection(5).loadDoubleValuesType1(this->reader(), 1.0, out, 1, 0, running));
}

TYPED_TEST(cSST2FileDataTest, SummedValuesAtSelectedPositions) {
  const sst2Data::cSectionData section = sst2TestSection();
  sst2TestBits bits;
  // One position and up to six repeats cover the six positions, which equals count plus skip in
  // both calls below. That is why the same stream serves both.
  bits.symbols({29, 0}).size(6);  // the position sequence, discarded
  for (uint64_t v = 1; v <= 6; ++v) bits.symbol(0).value(v);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Entries 1 and 3 are wanted; the end mark then lifts the selection, so the values after it are
  // all stored.
  const uint64_t selection[] = {1, 3, kSst2TestNone};

  this->open(bits);
  double out[6] = {nan, nan, nan, nan, nan, nan};
  // The running sums are 1, 3, 6, 10, 15 and 21, halved by the scale. Sums at 0 and 2 are not
  // selected, so the NaN written beforehand stays, but their values still count in the later sums.
  ASSERT_TRUE(section.loadDoubleValuesType2Sweep(this->reader(), 0.5, out, 6, 0, selection, 100));
  EXPECT_TRUE(std::isnan(out[0]));
  EXPECT_EQ(out[1], 1.5);
  EXPECT_TRUE(std::isnan(out[2]));
  EXPECT_EQ(out[3], 5.0);
  EXPECT_EQ(out[4], 7.5);
  EXPECT_EQ(out[5], 10.5);

  // The limit stops the stores; a skipped value still counts in the sum.
  this->open(bits);
  double limited[6] = {nan, nan, nan, nan, nan, nan};
  // One value is skipped and the limit is 2: the sums 3 and 6 are stored, and the third place
  // keeps its NaN.
  ASSERT_TRUE(section.loadDoubleValuesType2Sweep(this->reader(), 1.0, limited, 5, 1, nullptr, 2));
  EXPECT_EQ(limited[0], 3.0);
  EXPECT_EQ(limited[1], 6.0);
  EXPECT_TRUE(std::isnan(limited[2]));
}

TYPED_TEST(cSST2FileDataTest, RawValuesAndByteCounts) {
  const sst2Data::cSectionData section = sst2TestSection();
  sst2TestBits bits;
  // A raw value may have fewer than eight bytes. The first has all eight, the second states a size
  // of 4, and the third, under symbol 7, also takes four. The bytes form the low end of the bit
  // pattern and the upper bits are zero.
  bits.symbol(0).real(1.5).symbol(23).size(4).value(0x01020304, 4).symbol(7).value(0x0A0B0C0D, 4);
  this->open(bits);
  double out[3];
  ASSERT_TRUE(section.loadDoubleValuesType3(this->reader(), out, 3, 0));
  EXPECT_EQ(out[0], 1.5);
  EXPECT_EQ(out[1], sst2TestBitsAsDouble(0x01020304));
  EXPECT_EQ(out[2], sst2TestBitsAsDouble(0x0A0B0C0D));

  // Positions first (count + skip of them), then the values; one skipped.
  sst2TestBits withPositions;
  withPositions.symbols({31, 0}).size(2).symbol(0).real(-1.0).symbol(0).real(2.25).symbol(0).real(4.0);
  this->open(withPositions);
  uint64_t positions[3] = {};
  // Positions 3, 6 and 9 are all stored, the skipped one included, so that array needs room for
  // count plus skip. The values array needs room for the count alone: -1.0 is passed over.
  ASSERT_TRUE(section.loadDoubleValuesType2Std(this->reader(), out, 2, positions, 1));
  EXPECT_EQ(positions[2], 9u);
  EXPECT_EQ(out[0], 2.25);
  EXPECT_EQ(out[1], 4.0);

  // A byte count above eight is damage, not a longer double.
  this->open(sst2TestBits().symbol(23).size(9).value(1, 8).value(1, 1));
  EXPECT_FALSE(section.loadDoubleValuesType3(this->reader(), out, 1, 0));
  EXPECT_FALSE(sst2TestSection(7).loadDoubleValuesType3(this->reader(), out, 1, 0));
}

TYPED_TEST(cSST2FileDataTest, LogicVectors) {
  const sst2Data::cSectionData section = sst2TestSection();
  constexpr uint32_t stride = 8 + 10;
  char records[6 * stride];
  // The fill character shows which records were written; the sixth must keep it.
  std::memset(records, '-', sizeof records);
  sst2TestBits bits;
  // The bit pairs 00, 01, 10 and 11 stand for 0, 1, X and Z. Ten levels leave two for the third
  // byte, and these sit in its low bits: 11111001 ends in 10 01, which gives "X1".
  bits.symbol(24).symbols({0b00011011, 0b11100100, 0b11111001});  // 10 two-bit levels in 3 bytes
  bits.symbol(0).size(3);                                         // the previous text three times
  // With one bit a level, the last two levels again come from the low bits of the second byte. The
  // stated size is 4, so the two bytes after it must be consumed as well.
  bits.symbol(23).size(4).symbols({0b10110011, 0b11111101, 0xFF, 0xFF});  // one bit a level
  bits.symbol(24).symbols({0xFF, 0xFF, 0xFF, 0xFF});                    // skipped, still 4 bytes
  this->open(bits);
  ASSERT_TRUE(section.loadLogicValuesType3(this->reader(), records, stride, 5, 0));
  auto text = [&](int i) { return std::string(records + i * stride + 8, 10); };
  EXPECT_EQ(text(0), "01XZZX10X1");
  EXPECT_EQ(text(3), "01XZZX10X1");
  EXPECT_EQ(text(4), "1011001101");
  EXPECT_EQ(text(5), std::string(10, '-'));

  // A symbol the decoder has no meaning for must end the load with a failure.
  this->open(sst2TestBits().symbol(25));
  EXPECT_FALSE(section.loadLogicValuesType3(this->reader(), records, stride, 1, 0));

  // A 1 bit picks the logic data table, here a single leaf read without bits.
  sst2Data::cSectionData logic = sst2TestSection();
  sst2Data::cCompressionTable allZ;
  // A root that holds a value is a code of length zero, so each data byte reads as 0xFF, four
  // times Z, without using up any bits.
  allZ.tree.value = 0xFF;
  logic.insertLogicCompressionTable(5, allZ);
  sst2TestBits picked;
  picked.symbols({29, 29}).put(1, 1).symbol(0).symbol(0);
  this->open(picked);
  uint64_t positions[2];
  // Count 1 after a skip of 1: both positions are stored, but just the second text, in the first
  // record.
  ASSERT_TRUE(logic.loadLogicValuesType2Std(this->reader(), records, stride, 1, positions, 1));
  EXPECT_EQ(text(0), "ZZZZZZZZZZ");
  EXPECT_EQ(positions[1], 2u);
}

// Block references of one curve: A[0] the analysis, then per block the data
// offset and the value-count end in A, the end offset and the skip in B.
struct sst2TestReferences {
  // Both arrays start with one entry and grow by two per block, so they stay equally long and of
  // odd length, as the loaders require. The first entry of B is there to keep them in step.
  std::vector<unsigned long long> a{0}, b{0};
  sst2TestReferences& block(uint64_t start, uint64_t end, uint64_t countEnd, uint64_t skip = 0) {
    a.insert(a.end(), {start, countEnd});
    b.insert(b.end(), {end, skip});
    return *this;
  }
};

TYPED_TEST(cSST2FileDataTest, PlainCurveOverSectionsAndBeyondFourGiB) {
  cSST2FileData index;
  // Block n of a curve is decoded with section n of its analysis, so there must be as many
  // sections as blocks.
  index.analysisData(0).sectionData(0) = sst2TestSection();
  index.analysisData(0).sectionData(1) = sst2TestSection();
  sst2TestBits first, second;
  first.symbol(3).size(1).symbol(0).real(1.25).symbol(0).real(-2.0).symbol(0).real(3.5);
  // Header kind 0: its two integers are passed over, then the raw values.
  second.symbol(0).size(2).symbols({30, 30}).symbol(0).real(8.0).symbol(0).real(9.0);
  // An offset just above 4 GiB would come out as 24 if it were cut to 32 bits anywhere on the way.
  const uint64_t far = (1ull << 32) + 24;
  this->open({{8, first.bytes}, {far, second.bytes}});
  sst2TestReferences refs;
  // The blocks promise 3 + 2 values for a room of 4. The second block therefore gives just 8.0,
  // and the -7 behind the room must survive.
  refs.block(8, 8 + first.bytes.size(), 3).block(far, far + second.bytes.size(), 2);
  double out[5] = {0, 0, 0, 0, -7};
  ASSERT_EQ(index.loadDoubleValues(this->reader(), 64, out, 4, refs.a, refs.b), ox3::rc_ok);
  EXPECT_EQ(out[0], 1.25);
  EXPECT_EQ(out[2], 3.5);
  EXPECT_EQ(out[3], 8.0);
  EXPECT_EQ(out[4], -7.0);  // the count is cut to the room
}

TYPED_TEST(cSST2FileDataTest, PlainCurveRefusals) {
  cSST2FileData index;
  index.analysisData(0).sectionData(0) = sst2TestSection();
  index.analysisData(0).sectionData(1) = sst2TestSection();
  index.analysisData(1).scaleFactor = 2.0;
  sst2TestBits raw, passed, integers;
  raw.symbol(3).size(1).symbol(0).real(1.25).symbol(0).real(-2.0);
  passed.symbol(4).size(1).symbol(29).size(0);
  integers.symbol(0).size(2).symbols({30, 30});
  // Three blocks at fixed offsets let the cases below combine them by reference alone, without
  // writing new files.
  this->open({{0, raw.bytes}, {100, passed.bytes}, {200, integers.bytes}});
  const uint64_t rawEnd = raw.bytes.size(), passedEnd = 100 + passed.bytes.size();
  const uint64_t intEnd = 200 + integers.bytes.size();
  double out[4] = {0, 0, -7, -7};

  // A later block of header kind 4 keeps its places and still advances.
  sst2TestReferences ok;
  ok.block(0, rawEnd, 2).block(100, passedEnd, 1);
  EXPECT_EQ(index.loadDoubleValues(this->reader(), 64, out, 4, ok.a, ok.b), ox3::rc_ok);
  EXPECT_EQ(out[1], -2.0);
  EXPECT_EQ(out[2], -7.0);

  // Storage kind 66 decodes the integers straight, scaled.
  sst2TestReferences integral;
  // Each pass adds 2 and 2 from zero and doubles the sums, so the output is 4, 8, 4, 8. The second
  // block starts over, because the sum is not carried from one section to the next.
  integral.block(200, intEnd, 2).block(200, intEnd, 2);
  integral.a[0] = 1;
  index.analysisData(1).sections = index.analyses[0].sections;
  ASSERT_EQ(index.loadDoubleValues(this->reader(), 66, out, 4, integral.a, integral.b), ox3::rc_ok);
  EXPECT_EQ(out[1], 8.0);
  EXPECT_EQ(out[3], 8.0);

  // Most rows change one thing in a valid pair of arrays. The other values are chosen so that no
  // earlier check hides the one meant: the wide skip comes with an even larger count end, and the
  // offset past the file comes with the largest possible end offset.
  struct {
    const char* what;
    std::vector<unsigned long long> a, b;
  } refused[] = {
      {"even length", {0, 0}, {0, 0}},
      {"unequal lengths", ok.a, {0, rawEnd, 0}},
      {"unknown analysis", {7, 0, 2, 100, 1}, ok.b},
      {"no block for the last section", {0, 0, 2}, {0, rawEnd, 0}},
      {"first block of kind 4", {0, 100, 1, 0, 2}, {0, passedEnd, 0, rawEnd, 0}},
      {"past its end offset", {0, 0, 2, 100, 1}, {0, rawEnd - 1, 0, passedEnd, 0}},
      {"count end below the skip", {0, 0, 2, 100, 1}, {0, rawEnd, 3, passedEnd, 0}},
      {"skip wider than 32 bits", {0, 0, 1ull << 33, 100, 1}, {0, rawEnd, 1ull << 32, passedEnd, 0}},
      {"offset past the file", {0, 1ull << 40, 2, 100, 1}, {0, ~0ull, 0, passedEnd, 0}},
  };
  for (const auto& r : refused)
    EXPECT_EQ(index.loadDoubleValues(this->reader(), 64, out, 4, r.a, r.b), ox3::rc_failed) << r.what;

  // A cut stream fails even with an end offset past the file.
  this->open({{0, raw.bytes.substr(0, raw.bytes.size() - 3)}});
  EXPECT_EQ(index.loadDoubleValues(this->reader(), 64, out, 4, ok.a, {0, ~0ull, 0, ~0ull, 0}), ox3::rc_failed);

  cSST2FileData empty;
  empty.analysisData(0);
  // An analysis without sections and a reference without blocks agree with each other, so there is
  // nothing to load and the result is rc_ok.
  EXPECT_EQ(empty.loadDoubleValues(this->reader(), 64, out, 4, {0}, {0}), ox3::rc_ok);
}

TYPED_TEST(cSST2FileDataTest, ParameterizedCurvesCloseAtTheSectionEnd) {
  cSST2FileData index;
  index.analysisData(0).scaleFactor = 0.001;
  index.analysisData(0).sectionData(0) = sst2TestSection();
  sst2TestBits positions, xs, ys, levels;
  // A parameterized curve has three blocks: positions, x values and y values. The positions block
  // holds no values here, and its count end is 0.
  positions.symbol(0).size(0);
  xs.symbol(0).size(3).symbols({30, 30, 30});  // 2, 4, 6 thousandths
  ys.symbol(3).size(1).symbol(0).real(0.5).symbol(0).real(0.25).symbol(0).real(0.125);
  // One byte gives the text "01XZ" and symbol 0 repeats it twice, so the three records hold the
  // same levels.
  levels.symbol(3).size(1).symbol(24).symbol(0b00011011).symbol(0).size(2);
  this->open({{0, positions.bytes}, {100, xs.bytes}, {200, ys.bytes}, {300, levels.bytes}});
  sst2TestReferences refs;
  refs.block(0, 50, 0).block(100, 150, 3).block(200, 250, 3);

  double buffer[8] = {};
  bool closing = false;
  // The last x is 0.006 and the section ends at 0.01. A fourth point is added there with the last
  // y, which is why the room is one more than the three values in the stream.
  index.analysisData(0).sectionData(0).endPosition = 0.01;
  ASSERT_EQ(index.loadParameterizedDoubleValues(this->reader(), 64, buffer, buffer + 4, 4, refs.a, refs.b, closing),
            ox3::rc_ok);
  EXPECT_TRUE(closing);
  EXPECT_DOUBLE_EQ(buffer[2], 0.006);
  EXPECT_EQ(buffer[3], 0.01);
  EXPECT_EQ(buffer[6], 0.125);
  EXPECT_EQ(buffer[7], 0.125);

  // Now the last x is already the end of the section, so no point is added and the flag is
  // cleared.
  index.analysisData(0).sectionData(0).endPosition = 0.006;
  ASSERT_EQ(index.loadParameterizedDoubleValues(this->reader(), 64, buffer, buffer + 4, 4, refs.a, refs.b, closing),
            ox3::rc_ok);
  EXPECT_FALSE(closing);
  // Kind 66, accepted for plain curves, is refused here.
  EXPECT_EQ(index.loadParameterizedDoubleValues(this->reader(), 66, buffer, buffer + 4, 4, refs.a, refs.b, closing),
            ox3::rc_failed);

  // Logic vectors: three records, then the closing record with the last text.
  constexpr uint32_t stride = 12;
  char records[4 * stride] = {};
  sst2TestReferences logicRefs;
  logicRefs.block(0, 50, 0).block(100, 150, 3).block(300, 350, 3);
  index.analysisData(0).sectionData(0).endPosition = 0.01;
  ASSERT_EQ(index.loadParameterizedLogicVecorValues(this->reader(), 64, records, stride, 4, logicRefs.a,
                                                    logicRefs.b, closing),
            ox3::rc_ok);
  EXPECT_TRUE(closing);
  double x;
  // The closing record takes its x from the end of the section and its text from the record before
  // it.
  std::memcpy(&x, records + 3 * stride, 8);
  EXPECT_EQ(x, 0.01);
  EXPECT_EQ(std::string(records + 3 * stride + 8, 4), "01XZ");
  std::memcpy(&x, records + stride, 8);
  EXPECT_DOUBLE_EQ(x, 0.004);

  cSST2FileData empty;
  empty.analysisData(0);
  EXPECT_EQ(empty.loadParameterizedDoubleValues(this->reader(), 64, buffer, buffer + 4, 4, {0}, {0}, closing),
            ox3::rc_ok);
  // With nothing to load, this loader sets the closing flag and the logic loader below clears it,
  // so a caller cannot read the flag the same way for both.
  EXPECT_TRUE(closing);
  EXPECT_EQ(empty.loadParameterizedLogicVecorValues(this->reader(), 64, records, stride, 4, {0}, {0}, closing),
            ox3::rc_ok);
  EXPECT_FALSE(closing);
  // References to blocks in an analysis without sections are refused, unlike the empty reference
  // above.
  EXPECT_EQ(empty.loadParameterizedDoubleValues(this->reader(), 64, buffer, buffer + 4, 4, refs.a, refs.b, closing),
            ox3::rc_failed);
}

}  // namespace
