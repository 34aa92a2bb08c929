/*
 * Checks the records a buffer holds besides plain numbers: positions paired with values,
 * length-prefixed strings, string vectors, strings cut out by a table of end offsets, and strings
 * of one fixed size. The tests fill a buffer through its append calls, or copy bytes into data and
 * set the counters by hand, and then read it back by record index. Where records are not 8 bytes
 * wide, elementSize has to be set first, because it decides how the bytes divide into records.
 * Several tests compare raw bytes or offsets, so a change of layout fails here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "waveform/values/cCurvePlotData.h"

namespace {

using ox3::cCurvePlotData;

// A record is an 8-byte position and a 1-byte value, hence elementSize 9. The value follows from
// the position, 'f' for position 5, so reading the wrong record shows in the value.
cCurvePlotData sparseLogic(const std::vector<unsigned long long>& positions) {
  cCurvePlotData buffer;
  buffer.elementSize = 9;
  buffer.mayGrow = true;
  for (unsigned long long p : positions) buffer.pushBackSparseValuePair<unsigned char>(p, static_cast<unsigned char>('a' + p));
  return buffer;
}

// The hint goes in as the record index to start from and comes out as the index where the search
// ended. Target 7 among positions 0, 2, 5, 9 is not found, but yields hint 2 and the 'f' of
// position 5, the last record before it. Past the last record the hint becomes the count, 4, and
// the value stays untouched. A start behind the target, or a hint of 99 past the end, still gives
// the right record.
TEST(cCurvePlotDataRecordsTest, SparseSearchFromAHint) {
  const cCurvePlotData buffer = sparseLogic({0, 2, 5, 9});
  const struct {
    unsigned target;
    unsigned long long hint;
    bool found;
    unsigned long long hintAfter;
    unsigned char value;
  } cases[] = {
      {5, 0, true, 2, 'a' + 5},  {7, 0, false, 2, 'a' + 5}, {20, 0, false, 4, '-'}, {0, 3, true, 0, 'a'},
      {9, 1, true, 3, 'a' + 9},  {1, 99, false, 0, 'a'},     {3, 3, false, 1, 'a' + 2},
  };
  for (const auto& c : cases) {
    unsigned long long hint = c.hint;
    unsigned char value = '-';
    EXPECT_EQ(buffer.findSparseValuePair(c.target, hint, value), c.found) << c.target;
    EXPECT_EQ(hint, c.hintAfter) << c.target;
    EXPECT_EQ(value, c.value) << c.target;
  }
  const cCurvePlotData late = sparseLogic({3, 4});
  // Before the first record there is no earlier value to report, so the '-' must survive.
  unsigned long long hint = 0;
  unsigned char value = '-';
  EXPECT_FALSE(late.findSparseValuePair(1, hint, value));
  EXPECT_EQ(hint, 0u);
  EXPECT_EQ(value, '-');
}

TEST(cCurvePlotDataRecordsTest, SparseRecordsAppendShiftAndConvert) {
  cCurvePlotData buffer = sparseLogic({});
  EXPECT_FALSE(buffer.pushBackLastSparseValuePair<unsigned char>(4294967295ull, '1'));
  EXPECT_TRUE(buffer.pushBackLastSparseValuePair<unsigned char>(0, '0'));
  // Position 0 is already the last one stored, so a second record for it is refused; position 1
  // continues the run.
  EXPECT_FALSE(buffer.pushBackLastSparseValuePair<unsigned char>(0, '1'));
  EXPECT_TRUE(buffer.pushBackLastSparseValuePair<unsigned char>(1, '1'));
  buffer.pushBackSparseValuePair<unsigned char>(2, 'z');
  EXPECT_EQ(buffer.size(), 3u);

  // Inserting position 1 moves the records at 1 and 2 up to 2 and 3, while position 0, before the
  // insertion, stays.
  buffer.insertSparsePositions({1});
  const unsigned long long expected[] = {0, 2, 3};
  for (unsigned i = 0; i < 3; ++i) {
    unsigned long long position = 0;
    unsigned char value = 0;
    buffer.getSparseValuePair(i, position, value);
    EXPECT_EQ(position, expected[i]);
  }
  // An insertion at a record's own position moves that record too: 0 becomes 1 and keeps its value
  // '0'.
  buffer.insertSparsePositions({0});
  unsigned long long position = 0;
  unsigned char value = 0;
  buffer.getSparseValuePair(0, position, value);
  EXPECT_EQ(position, 1u);
  EXPECT_EQ(value, '0');

  cCurvePlotData vectors;
  // 8 bytes of position plus 4 characters; here the position word first holds a double.
  vectors.elementSize = 12;
  vectors.mayGrow = true;
  vectors.pushBackSparseValueVectorPair(0.5, "01zx", 4);
  // The literal is split because "\01" would be read as one octal escape. The explicit length 4
  // keeps the zero bytes.
  vectors.pushBackSparseValueVectorPair(1.5, std::string("1\0\0" "1", 4).data(), 4);
  // Each double position is looked up in the table: 0.5 becomes 7, while 1.5 has no entry and
  // becomes 0.
  vectors.convertDoubleParameterizedLogicToSparseLogic({{0.5, 7}, {2.0, 9}});
  std::string text;
  vectors.getSparseValueVectorPair(0, position, text);
  EXPECT_EQ(position, 7u);
  EXPECT_EQ(text, "01zx");
  vectors.getSparseValueVectorPair(1, position, text);
  EXPECT_EQ(position, 0u);
  EXPECT_EQ(text, std::string("1\0\0" "1", 4));
  // An index past the last record answers with an all-ones position and an empty text.
  vectors.getSparseValueVectorPair(2, position, text);
  EXPECT_EQ(position, ~0ull);
  EXPECT_EQ(text, "");
  unsigned long long hint = 0;
  EXPECT_TRUE(vectors.findSparseValueVectorPair(7, hint, text));
  EXPECT_EQ(text, "01zx");
}

TEST(cCurvePlotDataRecordsTest, PackedValuesBecomePositionPairs) {
  cCurvePlotData buffer;
  buffer.setSize(3);
  const double values[] = {1.5, 2.5, 3.5};
  std::memcpy(buffer.data, values, 24);
  // A sparse record here needs 8 bytes of position and 8 of value, so an element size of 20 is
  // refused and 16 accepted.
  EXPECT_FALSE(buffer.convertToSparseCurve(3, 8, 20, 2));
  ASSERT_TRUE(buffer.convertToSparseCurve(3, 8, 16, 2));
  EXPECT_EQ(buffer.capacityBytes, 48u);
  EXPECT_EQ(buffer.usedBytes, 48u);
  EXPECT_EQ(buffer.elementSize, 16u);
  // The layout is split: three positions fill the first 24 bytes and the values follow, so value 0
  // is the double at index 3.
  const unsigned long long* positions = buffer.values<unsigned long long>();
  EXPECT_EQ(positions[0], 0u);
  EXPECT_EQ(positions[1], 1u);
  EXPECT_EQ(positions[2], 1u);
  EXPECT_EQ(buffer.values<double>()[3], 1.5);
  EXPECT_EQ(buffer.values<double>()[5], 3.5);

  // A position past the x values given changes nothing.
  const double x[] = {10.0, 20.0};
  EXPECT_FALSE(buffer.convertSparseVariableToParameterizedVariable(x, 1));
  EXPECT_EQ(buffer.values<unsigned long long>()[2], 1u);
  // Each position is replaced in place by the x value it indexes, so position 1 becomes 20.0.
  ASSERT_TRUE(buffer.convertSparseVariableToParameterizedVariable(x, 2));
  EXPECT_EQ(buffer.values<double>()[2], 20.0);
  EXPECT_FALSE(buffer.convertSparseVariableToParameterizedVariable(static_cast<const double*>(nullptr), 2));

  cCurvePlotData floats;
  floats.setSize(2, 4);
  const float y[] = {7.0f, 8.0f};
  std::memcpy(floats.data, y, 8);
  // With 4-byte values the positions are 4 bytes as well, giving 8-byte records whose values start
  // at float index 2.
  ASSERT_TRUE(floats.convertToSparseCurve(2, 4, 8, 0));
  const float fx[] = {0.25f, 0.75f};
  // One x value cannot serve position 1, so both calls are refused and the positions remain for
  // the conversion below.
  EXPECT_FALSE(floats.convertSparseVariableToParameterizedVariable(fx, 1));
  EXPECT_FALSE(floats.convertSparseFloatVariableToParameterizedVariable(x, 1));
  ASSERT_TRUE(floats.convertSparseVariableToParameterizedVariable(fx, 2));
  EXPECT_EQ(floats.values<float>()[1], 0.75f);
  EXPECT_EQ(floats.values<float>()[3], 8.0f);
}

TEST(cCurvePlotDataRecordsTest, StringRecords) {
  cCurvePlotData buffer;
  EXPECT_TRUE(buffer.pushBackStringValue("abc"));
  EXPECT_EQ(buffer.capacityBytes, 112u);
  EXPECT_EQ(buffer.recordCount, 1u);
  // A record is an 8-byte length, low byte first, followed by the text without a terminator: 8 + 3
  // = 11 bytes.
  EXPECT_EQ(std::string(buffer.data, 11), std::string("\3\0\0\0\0\0\0\0abc", 11));
  buffer.pushBackStringValue("");
  buffer.pushBackStringValue("defg");
  EXPECT_EQ(buffer.getStringValue(0), "abc");
  EXPECT_EQ(buffer.getStringValue(1), "");
  EXPECT_EQ(buffer.getStringValue(2), "defg");
  EXPECT_EQ(buffer.getStringValue(3), "");

  cCurvePlotData vectors;
  vectors.mayGrow = true;
  vectors.pushBackStringVector({"a", "bc"});
  vectors.pushBackStringVector({});
  vectors.pushBackStringVector({"def"});
  EXPECT_EQ(vectors.elementSize, 8u);
  EXPECT_EQ(vectors.size(), 3u);  // one value a vector, however many strings
  // The stale entry shows that reading replaces the list instead of adding to it.
  std::vector<std::string> strings{"stale"};
  vectors.getStringVector(0, strings);
  EXPECT_EQ(strings, (std::vector<std::string>{"a", "bc"}));
  vectors.getStringVector(1, strings);
  EXPECT_TRUE(strings.empty());
  vectors.getStringVector(2, strings);
  EXPECT_EQ(strings, (std::vector<std::string>{"def"}));
  vectors.getStringVector(3, strings);
  EXPECT_TRUE(strings.empty());

  // A length word that points past the used bytes reads only what is there.
  cCurvePlotData lying;
  lying.pushBackStringValue("xyz");
  const unsigned long long tooLong = 1000;
  // The length word now says 1000, but 11 bytes are used, which leaves 3 after the word.
  std::memcpy(lying.data, &tooLong, 8);
  EXPECT_EQ(lying.getStringValue(0), "xyz");
}

TEST(cCurvePlotDataRecordsTest, Uint32AndConstantSizeStrings) {
  cCurvePlotData table;
  table.elementSize = 4;
  ASSERT_TRUE(table.reserveForUint32StringValues(3, 12 + 7));
  // End offsets count from the start of the text, and a string begins where the one before it
  // ends. Ends 3, 3, 9 give "abc", an empty string, and "defg", since 9 is cut to the 7 text bytes
  // present.
  const unsigned ends[] = {3, 3, 9};
  std::memcpy(table.data, ends, 12);
  std::memcpy(table.data + 12, "abcdefg", 7);
  table.usedBytes = 19;
  table.recordCount = 3;
  EXPECT_EQ(table.getUint32StringValue(0), "abc");
  EXPECT_EQ(table.getUint32StringValue(1), "");
  EXPECT_EQ(table.getUint32StringValue(2), "defg");
  EXPECT_EQ(table.getUint32StringValue(3), "");
  // Room for two more strings: the texts move behind the larger table; a
  // last end offset past the text moves only the text that is there.
  ASSERT_TRUE(table.reserveForUint32StringValues(5, 20 + 7));
  EXPECT_EQ(std::string(table.data + 20, 7), "abcdefg");
  const unsigned* entries = table.values<unsigned>();
  // New entries take 7, the length of the text, and not the 9 of the last old entry.
  EXPECT_EQ(entries[3], 7u);
  EXPECT_EQ(entries[4], 7u);

  cCurvePlotData fixed;
  fixed.elementSize = 4;
  // Shorter strings are padded with zero bytes and longer ones cut to 4. Reading drops the padding
  // at the end but keeps a zero byte inside, as in the third string.
  fixed.pushBackConstantSizeString("ab");
  fixed.pushBackConstantSizeString("abcdef");
  fixed.pushBackConstantSizeString(std::string("a\0b", 3));
  EXPECT_EQ(std::string(fixed.data, 4), std::string("ab\0\0", 4));
  EXPECT_EQ(fixed.getConstantSizeStringValue(0), "ab");
  EXPECT_EQ(fixed.getConstantSizeStringValue(1), "abcd");
  EXPECT_EQ(fixed.getConstantSizeStringValue(2), std::string("a\0b", 3));
  EXPECT_EQ(fixed.getConstantSizeStringValue(3), "");
}

}  // namespace
