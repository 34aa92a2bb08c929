// Decimal and hexadecimal integer lexing, over the three parser sources.

#include <gtest/gtest.h>

#include <limits>

#include "tests/base/parsers/cParserBaseTestSources.h"

namespace ox3::test {
namespace {

template <class Source>
class IntegersTest : public LexerTest<Source> {};
TYPED_TEST_SUITE(IntegersTest, AllSources, SourceNames);

constexpr long long kUntouched = 4242;

enum class Op { uint, signedBlanks, integer, fixed2, fixed3, hex64, hex16, hexPairs };

struct Case {
  Op op;
  std::string input;
  bool ok;
  long long value;  // kUntouched after a failure
  uint64_t stop;
};

template <class P, class It>
bool run(const P& lex, Op op, It& cur, const It& end, long long& value) {
  unsigned long long wide = static_cast<unsigned long long>(value);
  unsigned short narrow = static_cast<unsigned short>(value);
  bool ok = false;
  switch (op) {
    case Op::uint: return lex.parseUInt(cur, end, value);
    case Op::signedBlanks: return lex.parseInt(cur, end, value, true);
    case Op::integer: return lex.parseInteger(cur, end, value);
    case Op::fixed2: return lex.parseFixedSizeUInt(cur, end, value, 2);
    case Op::fixed3: return lex.parseFixedSizeUInt(cur, end, value, 3);
    case Op::hex64:
      ok = lex.parseUnsignedHexadecimalInteger(cur, end, wide);
      value = static_cast<long long>(wide);
      return ok;
    case Op::hex16:
      ok = lex.parseUnsignedHexadecimalInteger(cur, end, narrow);
      if (ok) value = narrow;
      return ok;
    case Op::hexPairs:
      ok = lex.parseUnsignedHexadecimalIntegerBigEndian(cur, end, wide);
      value = static_cast<long long>(wide);
      return ok;
  }
  return false;
}

TYPED_TEST(IntegersTest, ValuesAndStoppingPlace) {
  const long long kMin = std::numeric_limits<long long>::min();
  const Case cases[] = {
      {Op::uint, "007;", true, 7, 3},
      {Op::uint, "18446744073709551616", true, 0, 20},  // 2^64 wraps to 0
      {Op::uint, "12", true, 12, 2},
      {Op::uint, "+1", false, kUntouched, 0},
      {Op::uint, "", false, kUntouched, 0},
      {Op::integer, "12abc", true, 12, 2},
      {Op::integer, "+5", true, 5, 2},
      {Op::integer, "-5", true, -5, 2},
      {Op::integer, "- 5", false, kUntouched, 0},
      {Op::integer, " 5", false, kUntouched, 0},
      {Op::integer, "-", false, kUntouched, 0},
      {Op::integer, "-9223372036854775808", true, kMin, 20},
      {Op::integer, "+-1", false, kUntouched, 0},
      {Op::signedBlanks, "- 5", true, -5, 3},
      {Op::signedBlanks, "+\t 7x", true, 7, 4},
      {Op::signedBlanks, "-  ", false, kUntouched, 0},
      {Op::signedBlanks, "- x", false, kUntouched, 0},
      {Op::fixed2, "123", true, 12, 2},
      {Op::fixed2, "1x", false, kUntouched, 0},
      {Op::fixed2, "12", false, kUntouched, 0},  // the field must not end the input
      {Op::fixed3, "0019", true, 1, 3},
      {Op::hex64, "123456789", true, 0x12345678, 8},
      {Op::hex64, "fF", true, 255, 2},
      {Op::hex64, "g", false, kUntouched, 0},
      {Op::hex64, "0x1F", true, 0, 1},
      {Op::hex64, "A", true, 10, 1},
      {Op::hex16, "AB7", true, 171, 2},
      {Op::hex16, "c", true, 12, 1},
      {Op::hex16, "-1", false, kUntouched, 0},
      {Op::hexPairs, "A ", false, kUntouched, 0},
      {Op::hexPairs, "A", false, kUntouched, 0},
      {Op::hexPairs, "AB7", true, 171, 3},
      {Op::hexPairs, "0102", true, 513, 4},
      {Op::hexPairs, "0A0B0C;", true, 0x0C0B0A, 6},
      {Op::hexPairs, "0102030405060708090A", true, 0x0807060504030201LL, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    long long value = kUntouched;
    EXPECT_EQ(run(this->lex, c.op, s.cur, s.end, value), c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(this->pos(s.cur), c.stop);
  }
}

TYPED_TEST(IntegersTest, EveryFormFailsAtTheEnd) {
  auto& s = this->source("");
  long long value = kUntouched;
  for (Op op : {Op::uint, Op::signedBlanks, Op::integer, Op::fixed2, Op::hex64, Op::hex16,
                Op::hexPairs}) {
    EXPECT_FALSE(run(this->lex, op, s.cur, s.end, value));
    EXPECT_EQ(value, kUntouched);
  }
  EXPECT_FALSE(this->lex.parseUnsignedInteger(s.cur, s.end, value));
  EXPECT_FALSE(this->lex.parseFixedSizeUInt(s.cur, s.end, value, 0));
  EXPECT_EQ(value, kUntouched);
}

TYPED_TEST(IntegersTest, FailureRestoresTheLineCount) {
  auto& s = this->source("1\n2\n");
  ++s.cur;
  ++s.cur;
  auto before = s.cur;
  long long value = 0;
  EXPECT_FALSE(this->lex.parseFixedSizeUInt(s.cur, s.end, value, 2));
  EXPECT_TRUE(s.cur == before);
  if constexpr (requires { s.cur.getLineNumber(); }) {
    EXPECT_EQ(s.cur.getLineNumber(), before.getLineNumber());
  }
  // A zero-digit field reads nothing and succeeds before the end.
  EXPECT_TRUE(this->lex.parseFixedSizeUInt(s.cur, s.end, value, 0));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(s.cur == before);
}

// The digit-count byte forms exist over the string iterator only.
TEST(DigitCountBytes, HexadecimalAndDecimal) {
  cParserBase<cParserBaseStringIterator> lex;
  struct Case {
    bool hex;
    unsigned digits;
    std::string input;
    bool ok;
    unsigned value;
    uint64_t stop;
  } cases[] = {
      {true, 2, "ff00", true, 255, 2},
      {true, 3, "fff", true, 255, 3},  // 4095 modulo 256
      {true, 2, "f", false, 9, 0},
      {true, 2, "fg", false, 9, 0},
      {true, 0, "x", true, 0, 0},
      {true, 0, "", false, 9, 0},
      {false, 3, "300", true, 44, 3},  // 300 modulo 256
      {false, 3, "12", true, 12, 2},
      {false, 3, "12x", false, 9, 0},
      {false, 2, "123", true, 12, 2},
      {false, 0, "1", false, 9, 0},
      {false, 2, "", false, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    cParserBaseStringIteratorHandler handler;
    handler.copyStringData(c.input);
    cParserBaseStringIterator cur = handler.beginIterator;
    unsigned char value = 9;
    const bool ok = c.hex ? lex.parseHexUnsignedInteger(cur, handler.endIterator, value, c.digits)
                          : lex.parseUnsignedInteger(cur, handler.endIterator, value, c.digits);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(cur.getPosition(), c.stop);
  }
}

// A signed field wraps a long digit run modulo 2^64 as its unsigned twin
// does, without overflowing on the way.
TEST(DigitCountBytes, SignedFieldsWrapLikeUnsignedOnes) {
  cParserBase<cParserBaseStringIterator> lex;
  cParserBaseStringIteratorHandler handler;
  handler.copyStringData("55555555555555555555555 7fffffffffffffffff");
  cParserBaseStringIterator cur = handler.beginIterator;
  int64_t decimal = 0;
  ASSERT_TRUE(lex.parseUnsignedInteger(cur, handler.endIterator, decimal, 23));
  EXPECT_EQ(static_cast<uint64_t>(decimal), 12409149616095639779ull);
  ++cur;
  int64_t hex = 0;
  ASSERT_TRUE(lex.parseHexUnsignedInteger(cur, handler.endIterator, hex, 18));
  EXPECT_EQ(hex, -1);
}

}  // namespace
}  // namespace ox3::test
