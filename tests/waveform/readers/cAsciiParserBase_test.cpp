/*
 * Drives the parser's scanning routines over short texts and checks both the answer and the place
 * where the iterator stops. A test loads a text with use(), calls one routine that moves `it`
 * towards `end`, and looks at at() or offset(). The stop matters as much as the answer, because
 * the next routine goes on from there, and a failed one may or may not have given back what it
 * read. The value tests also check the bytes that reach a curve's buffer.
 */
#include "waveform/readers/cAsciiParserBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/parsers/cParserBaseMappedIteratorHandler.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using Iterator = cParserBaseMappedIterator;

class AsciiParserBaseTest : public ::testing::Test {
 protected:
  // Positions the iterators on a copy of the text.
  void use(const std::string& text) {
    // Both iterators are taken again from the handler, since the old ones belong to the text
    // before.
    handler.copyStringData(text);
    it = handler.beginIterator;
    end = Iterator(handler.beginIterator.getDataStart(), handler.beginIterator.data() + text.size());
  }
  // Gives '\0' at the end instead of reading past it.
  char at() const { return it < end ? *it : '\0'; }
  size_t offset() const { return static_cast<size_t>(it.data() - handler.beginIterator.data()); }
  // The curve starts without reserved memory, so it must be allowed to grow to take values.
  cCurvePlotVariable curve(curvePlotProperties::data_type kind) {
    cCurvePlotVariable v(nullptr, file.addType("", kind, curvePlotDataType::volt), "c");
    v.mayGrow = true;
    return v;
  }

  cAsciiParserBase<Iterator> lexer;
  cParserBaseMappedIteratorHandler handler;
  Iterator it, end;
  cCurvePlotDataFile file;
};

TEST_F(AsciiParserBaseTest, BlockCommentsAndSpiceConventions) {
  use(" /* a */\n/* b **/x");
  lexer.skipCommentAndNewLine(it, end);
  EXPECT_EQ(at(), 'x');
  // A comment that never closes is not skipped, not even in part.
  use("/* not closed");
  lexer.skipCommentAndNewLine(it, end);
  EXPECT_EQ(offset(), 0u);

  // True says that something was skipped. The second call finds no comment, answers false and does
  // not move.
  use("\n* comment\n; other\nR1 1 2");
  EXPECT_TRUE(lexer.skipSpiceCommentLines(it, end));
  EXPECT_EQ(at(), 'R');
  EXPECT_FALSE(lexer.skipSpiceCommentLines(it, end));
  EXPECT_EQ(at(), 'R');

  // A '+' that opens the next line continues the statement, so the break and the '+' count as
  // white space. Without it the iterator goes back to before the break.
  use("  \n+ 3");
  EXPECT_TRUE(lexer.skipSpiceWhiteSpace(it, end));
  EXPECT_EQ(at(), '3');
  use("\nR2");
  EXPECT_FALSE(lexer.skipSpiceWhiteSpace(it, end));
  EXPECT_EQ(offset(), 0u);

  struct cCase {
    const char* text;
    char stop;
    bool answer;
  } cases[] = {{"! note\n+ x", 'x', true},
               {"! note\ny", '\n', false},
               {"\n* note\n+ x", 'x', true},
               {"\n* note\nz", '\n', false},
               {"\nz", '\n', false}};
  // True means that a continuation line was reached. Otherwise the stop is a line break, left for
  // the caller to see.
  for (const cCase& c : cases) {
    use(c.text);
    EXPECT_EQ(lexer.skipSpiceWhiteSpaceAndComments(it, end), c.answer) << c.text;
    EXPECT_EQ(at(), c.stop) << c.text;
  }
  // The '*' line stays skipped: the stop is the break after it.
  use("\n* note\nz");
  // The first break is at 0, the comment takes 1 to 6, and the second break is at 7.
  lexer.skipSpiceWhiteSpaceAndComments(it, end);
  EXPECT_EQ(offset(), 7u);

  // The '+' line belongs to the current statement and is skipped with it.
  use(" rest\n+ more\nnext");
  lexer.skipCurrentSpiceLine(it, end);
  EXPECT_EQ(at(), 'n');
}

TEST_F(AsciiParserBaseTest, SizesAndPairs) {
  int64_t size = 0;
  use("*");
  ASSERT_TRUE(lexer.parseStringSize(it, end, size));
  EXPECT_EQ(size, -1);
  std::vector<int32_t> sizes;
  // '*' is an entry of its own, an open size stored as -1, and not a product.
  use("( 3 * 2 )");
  ASSERT_TRUE(lexer.parseArraySize(it, end, sizes));
  EXPECT_EQ(sizes, (std::vector<int32_t>{3, -1, 2}));

  double a = 0, b = 0;
  use("( 1.5 nan )");
  ASSERT_TRUE(lexer.parseTwoValues(it, end, a, b));
  EXPECT_EQ(a, 1.5);
  EXPECT_TRUE(std::isnan(b));
  // The two failures stop at different places: without a second value the iterator stays at ')',
  // without the closing parenthesis it returns to the start.
  use("( 1.5 )");
  EXPECT_FALSE(lexer.parseTwoValues(it, end, a, b));
  EXPECT_EQ(at(), ')');
  use("( 1.5 2");
  EXPECT_FALSE(lexer.parseTwoValues(it, end, a, b));
  EXPECT_EQ(offset(), 0u);
}

TEST_F(AsciiParserBaseTest, ValuesOfEachKindGoToTheBuffer) {
  cCurvePlotVariable u16 = curve(curvePlotProperties::uint_16);
  // Too large for 16 bits, the value wraps: 70000 - 65536 = 4464.
  use("70000 ");
  ASSERT_TRUE(lexer.parseOneOrSeveralValues(it, end, u16, 0));
  EXPECT_EQ(u16.values<uint16_t>()[0], 4464);

  cCurvePlotVariable fc = curve(curvePlotProperties::data_float_complex);
  use("(1 2)");
  ASSERT_TRUE(lexer.parseOneOrSeveralValues(it, end, fc, 0));
  EXPECT_EQ(fc.floatComplexValues()[0].re, 1.0f);
  EXPECT_EQ(fc.floatComplexValues()[0].im, 2.0f);

  cCurvePlotVariable sparse = curve(curvePlotProperties::sparse_float);
  use("2.5");
  ASSERT_TRUE(lexer.parseOneOrSeveralValues(it, end, sparse, 7));
  uint32_t x = 0;
  float y = 0;
  std::memcpy(&x, sparse.data, 4);
  // A sparse buffer keeps the indices in its first half and the values in its second. A record
  // takes 4 + 4 bytes, so the values start after capacityBytes / 8 indices of 4 bytes.
  std::memcpy(&y, sparse.data + sparse.capacityBytes / 8 * 4, 4);
  EXPECT_EQ(x, 7u);
  EXPECT_EQ(y, 2.5f);

  cCurvePlotVariable text = curve(curvePlotProperties::data_string);
  use("\"a b\" /* c */ next");
  // The quotes are dropped, and the blanks and the comment after the text are consumed too.
  ASSERT_TRUE(lexer.parseOneValue(it, end, text));
  EXPECT_EQ(text.getStringValue(0), "a b");
  EXPECT_EQ(at(), 'n');
  EXPECT_FALSE(lexer.parseOneValue(it, end, fc));
}

TEST_F(AsciiParserBaseTest, StructureRecordsKeepTheElementSize) {
  const cCurvePlotDataType* i32 = file.addType("n", curvePlotProperties::int_32, curvePlotDataType::volt);
  const cCurvePlotDataType* d = file.addType("v", curvePlotProperties::data_double, curvePlotDataType::volt);
  const cCurvePlotDataType* record =
      file.addType("rec", curvePlotProperties::struct_scalar, curvePlotDataType::volt,
                   std::vector<const cCurvePlotDataType*>{i32, d});
  cCurvePlotVariable s(nullptr, record, "s");
  s.mayGrow = true;
  // Must be the same after a parsed record and after a failed one.
  const unsigned elementSize = s.elementSize;
  use("( 5 2.5 )");
  ASSERT_TRUE(lexer.parseOneOrSeveralValues(it, end, s, 0));
  // The fields are packed: 4 bytes of integer and 8 of double, with the double at offset 4. That
  // offset is not aligned, hence the memcpy below.
  EXPECT_EQ(s.usedBytes, 12u);
  EXPECT_EQ(s.recordCount, 1u);
  EXPECT_EQ(s.elementSize, elementSize);
  int32_t n = 0;
  double v = 0;
  std::memcpy(&n, s.data, 4);
  std::memcpy(&v, s.data + 4, 8);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(v, 2.5);
  use("( 5 x )");
  EXPECT_FALSE(lexer.parseOneOrSeveralValues(it, end, s, 0));
  EXPECT_EQ(s.elementSize, elementSize);

  cCurvePlotVariable strings = curve(curvePlotProperties::string_vector);
  use("( \"a\" \"bc\" )");
  ASSERT_TRUE(lexer.parseOneOrSeveralValues(it, end, strings, 0));
  std::vector<std::string> read;
  strings.getStringVector(0, read);
  EXPECT_EQ(read, (std::vector<std::string>{"a", "bc"}));
}

}  // namespace
