// Decimal and hexadecimal integer lexing, over the three parser sources.

#include <gtest/gtest.h>

#include <limits>

#include "tests/base/parsers/cParserBaseTestSources.h"

namespace ox3::test {
namespace {

// The base class depends on the template parameter, so the tests must reach lex, source and pos
// through this.
template <class Source>
class IntegersTest : public LexerTest<Source> {};
TYPED_TEST_SUITE(IntegersTest, AllSources, SourceNames);

// No case below expects this number as a parsed value, so finding it afterwards means that the
// output was not written. It also fits an unsigned short, which run needs for its narrow copy.
constexpr long long kUntouchedInteger = 4242;

enum class IntegerOp { uint, signedBlanks, integer, fixed2, fixed3, hex64, hex16, hexPairs };

// After a failure stop is 0, since the cursor must return to where it began.
struct IntegerCase {
  IntegerOp op;
  std::string input;
  bool ok;
  long long value;  // kUntouchedInteger after a failure
  uint64_t stop;
};

// Gives the different lexer calls one signature, so that a table can drive them all. The
// hexadecimal forms are called with unsigned types, so they work on copies that start from the
// value passed in.
template <class P, class It>
bool run(const P& lex, IntegerOp op, It& cur, const It& end, long long& value) {
  unsigned long long wide = static_cast<unsigned long long>(value);
  unsigned short narrow = static_cast<unsigned short>(value);
  bool ok = false;
  switch (op) {
    case IntegerOp::uint: return lex.parseUInt(cur, end, value);
    case IntegerOp::signedBlanks: return lex.parseInt(cur, end, value, true);
    case IntegerOp::integer: return lex.parseInteger(cur, end, value);
    case IntegerOp::fixed2: return lex.parseFixedSizeUInt(cur, end, value, 2);
    case IntegerOp::fixed3: return lex.parseFixedSizeUInt(cur, end, value, 3);
    case IntegerOp::hex64:
      ok = lex.parseUnsignedHexadecimalInteger(cur, end, wide);
      // Copying back after a failure is harmless: wide began as value, so an untouched wide
      // restores the same number.
      value = static_cast<long long>(wide);
      return ok;
    case IntegerOp::hex16:
      ok = lex.parseUnsignedHexadecimalInteger(cur, end, narrow);
      // The narrow copy holds just 16 bits of value, so it is written back on success alone.
      if (ok) value = narrow;
      return ok;
    case IntegerOp::hexPairs:
      ok = lex.parseUnsignedHexadecimalIntegerBigEndian(cur, end, wide);
      value = static_cast<long long>(wide);
      return ok;
  }
  return false;
}

TYPED_TEST(IntegersTest, ValuesAndStoppingPlace) {
  // The limit is taken from the library because 9223372036854775808 does not fit a long long, so
  // its negative cannot be written as a plain literal.
  const long long kMin = std::numeric_limits<long long>::min();
  // The plain hexadecimal form reads at most as many digits as the type has bytes: eight for the
  // wide type, two for the narrow one, so AB7 gives 0xAB and stops at 2. The pairs form puts the
  // first pair in the lowest byte: 0102 gives 0x0201, which is 513. It steps over a leftover
  // digit, and over pairs beyond the eighth, without using them.
  const IntegerCase cases[] = {
      {IntegerOp::uint, "007;", true, 7, 3},
      {IntegerOp::uint, "18446744073709551616", true, 0, 20},  // 2^64 wraps to 0
      {IntegerOp::uint, "12", true, 12, 2},
      {IntegerOp::uint, "+1", false, kUntouchedInteger, 0},
      {IntegerOp::uint, "", false, kUntouchedInteger, 0},
      {IntegerOp::integer, "12abc", true, 12, 2},
      {IntegerOp::integer, "+5", true, 5, 2},
      {IntegerOp::integer, "-5", true, -5, 2},
      {IntegerOp::integer, "- 5", false, kUntouchedInteger, 0},
      {IntegerOp::integer, " 5", false, kUntouchedInteger, 0},
      {IntegerOp::integer, "-", false, kUntouchedInteger, 0},
      {IntegerOp::integer, "-9223372036854775808", true, kMin, 20},
      {IntegerOp::integer, "+-1", false, kUntouchedInteger, 0},
      {IntegerOp::signedBlanks, "- 5", true, -5, 3},
      {IntegerOp::signedBlanks, "+\t 7x", true, 7, 4},
      {IntegerOp::signedBlanks, "-  ", false, kUntouchedInteger, 0},
      {IntegerOp::signedBlanks, "- x", false, kUntouchedInteger, 0},
      {IntegerOp::fixed2, "123", true, 12, 2},
      {IntegerOp::fixed2, "1x", false, kUntouchedInteger, 0},
      {IntegerOp::fixed2, "12", false, kUntouchedInteger, 0},  // the field must not end the input
      {IntegerOp::fixed3, "0019", true, 1, 3},
      {IntegerOp::hex64, "123456789", true, 0x12345678, 8},
      {IntegerOp::hex64, "fF", true, 255, 2},
      {IntegerOp::hex64, "g", false, kUntouchedInteger, 0},
      {IntegerOp::hex64, "0x1F", true, 0, 1},
      {IntegerOp::hex64, "A", true, 10, 1},
      {IntegerOp::hex16, "AB7", true, 171, 2},
      {IntegerOp::hex16, "c", true, 12, 1},
      {IntegerOp::hex16, "-1", false, kUntouchedInteger, 0},
      {IntegerOp::hexPairs, "A ", false, kUntouchedInteger, 0},
      {IntegerOp::hexPairs, "A", false, kUntouchedInteger, 0},
      {IntegerOp::hexPairs, "AB7", true, 171, 3},
      {IntegerOp::hexPairs, "0102", true, 513, 4},
      {IntegerOp::hexPairs, "0A0B0C;", true, 0x0C0B0A, 6},
      {IntegerOp::hexPairs, "0102030405060708090A", true, 0x0807060504030201LL, 20},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.input);
    auto& s = this->source(c.input);
    // The value is reset for each case, so a result left by an earlier one cannot hide a missing
    // write.
    long long value = kUntouchedInteger;
    EXPECT_EQ(run(this->lex, c.op, s.cur, s.end, value), c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(this->pos(s.cur), c.stop);
  }
}

TYPED_TEST(IntegersTest, EveryFormFailsAtTheEnd) {
  auto& s = this->source("");
  long long value = kUntouchedInteger;
  for (IntegerOp op : {IntegerOp::uint, IntegerOp::signedBlanks, IntegerOp::integer, IntegerOp::fixed2, IntegerOp::hex64, IntegerOp::hex16,
                IntegerOp::hexPairs}) {
    EXPECT_FALSE(run(this->lex, op, s.cur, s.end, value));
    EXPECT_EQ(value, kUntouchedInteger);
  }
  EXPECT_FALSE(this->lex.parseUnsignedInteger(s.cur, s.end, value));
  // Even a field of zero digits fails at the end, although it succeeds before the end, as the next
  // test shows.
  EXPECT_FALSE(this->lex.parseFixedSizeUInt(s.cur, s.end, value, 0));
  EXPECT_EQ(value, kUntouchedInteger);
}

TYPED_TEST(IntegersTest, FailureRestoresTheLineCount) {
  auto& s = this->source("1\n2\n");
  // Two steps lead to the 2. The failing call reads that digit and then meets the line feed where
  // a second digit should be, so it must take back both its position and a line it may have
  // counted.
  ++s.cur;
  ++s.cur;
  auto before = s.cur;
  long long value = 0;
  EXPECT_FALSE(this->lex.parseFixedSizeUInt(s.cur, s.end, value, 2));
  EXPECT_TRUE(s.cur == before);
  // The check is made at compile time, so sources whose iterator has no line number still build
  // and skip it.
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
  // This local type hides the outer IntegerCase. The two forms treat the digit count differently:
  // hexadecimal needs exactly that many digits, so "f" fails for 2, while decimal accepts fewer if
  // the input ends there, so "12" passes for 3 but "12x" does not.
  struct IntegerCase {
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
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.input);
    cParserBaseStringIteratorHandler handler;
    handler.copyStringData(c.input);
    cParserBaseStringIterator cur = handler.beginIterator;
    // The 9 must survive each failing case.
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
  // The wrapped value is above 2^63, so the signed field holds a negative number; the cast
  // compares the bits as unsigned.
  EXPECT_EQ(static_cast<uint64_t>(decimal), 12409149616095639779ull);
  // Steps over the blank between the two numbers.
  ++cur;
  int64_t hex = 0;
  // Eighteen digits are 72 bits. The leading 7f falls off the top and sixteen f digits remain,
  // which is -1 in a signed field.
  ASSERT_TRUE(lex.parseHexUnsignedInteger(cur, handler.endIterator, hex, 18));
  EXPECT_EQ(hex, -1);
}

}  // namespace
}  // namespace ox3::test
