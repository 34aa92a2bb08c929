/*
 * Pins down the byte layout cDataBaseSerializer writes and the rules it applies when reading.
 * Expected and input bytes are spelled as hex text: written() runs a write callback on a fresh
 * serializer and returns its buffer as hex, while reader goes the other way and loads hex bytes
 * for deser calls. Tags are 32-bit little-endian numbers, and counts and lengths are themselves
 * tagged integers. The failure tests separate two cases: a tag that does not fit gives
 * cSerializerException, and a record that ends too early gives cSqliteDataBaseException.
 */
#include "base/settings/cDataBaseSerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "base/settings/cDataBaseContentsEntry.h"
#include "base/cExceptions.h"
#include "tests/base/byteTextTestSupport.h"

namespace {

using ox3::cDataBaseSerializer;
using ox3test::hexCount;
using ox3test::hexU32;
using ox3test::hexU64;

using ox3test::hex;

// Turns each pair of hex digits into one byte, so "0B00" gives the two bytes 11 and 0. A lone last
// digit is dropped, and an empty string gives an empty result.
std::string unhex(const std::string& h) {
  std::string out;
  // The test adds to i instead of subtracting from size(), because size() - 1 would wrap to a huge
  // value for an empty string.
  for (std::size_t i = 0; i + 1 < h.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16)));
  return out;
}

// Each call uses its own serializer, so the result holds just the bytes of this one callback.
std::string written(const std::function<void(cDataBaseSerializer&)>& write) {
  cDataBaseSerializer s;
  write(s);
  return hex(s.getBufferAsString());
}

// Serializer holding the given bytes, ready to read.
struct reader : cDataBaseSerializer {
  explicit reader(const std::string& hexBytes) {
    setBufferString(unhex(hexBytes));
    // serdeservec picks its direction from this flag, and a new serializer starts out writing. The
    // plain deser calls do not depend on it: other tests read from a serializer that is still set
    // to write.
    serializing = false;
  }
};

// These strings are the stored format itself, so a changed expectation here means that records
// already written would no longer match. Some are spelled as raw hex instead of through the
// helpers, which also ties the helpers to real bytes: 0B000000 is tag 11, 13000000 is tag 19, and
// the next eight bytes are the length 3.
TEST(DataBaseSerializer, ItemsAreWrittenByteForByte) {
  using pairUD = std::vector<std::pair<unsigned int, double>>;
  using pairUU = std::vector<std::pair<unsigned int, unsigned int>>;
  using pairUS = std::vector<std::pair<unsigned long long, std::string>>;
  // The letters of "abc" as hex, without tag or length, since the cases place these differently
  // for each container.
  const std::string abc = "616263";
  struct Case {
    const char* what;
    std::function<void(cDataBaseSerializer&)> write;
    std::string expected;
  };
  // Sequences write container tag, count, element tag, then bare items. Pair vectors put the
  // description (39 and both component tags) before the count and tag numbers again in each item,
  // but a string in a pair has just its length and text. Maps put the count before the key and
  // value tags and tag every entry again. Booleans are packed eight to a byte, first one in the
  // highest bit: 1,0,1,1,0,0,0,0 gives B0, and the ninth starts a new byte, 80.
  const Case cases[] = {
      {"int -1", [](auto& s) { s.ser(-1); }, "10000000FFFFFFFF"},
      {"unsigned 7", [](auto& s) { s.ser(7u); }, hexU32(18) + hexU32(7)},
      {"long long -2", [](auto& s) { s.ser(-2ll); }, hexU32(17) + "FEFFFFFFFFFFFFFF"},
      {"unsigned long long", [](auto& s) { s.ser(0x0102030405060708ull); },
       hexU32(19) + "0807060504030201"},
      {"double 1.0", [](auto& s) { s.ser(1.0); }, hexU32(21) + "000000000000F03F"},
      {"float 1.0", [](auto& s) { s.ser(1.0f); }, hexU32(22) + "0000803F"},
      {"true", [](auto& s) { s.ser(true); }, "22000000"},
      {"false", [](auto& s) { s.ser(false); }, "23000000"},
      {"string abc", [](auto& s) { s.ser(std::string("abc")); },
       "0B000000" "13000000" "0300000000000000" "616263"},
      {"empty vector<int>", [](auto& s) { s.ser(std::vector<int>{}); },
       "0C000000" "13000000" "0000000000000000" "10000000"},
      {"vector<string>", [](auto& s) { s.ser(std::vector<std::string>{"abc", ""}); },
       hexU32(12) + hexCount(2) + hexU32(11) + hexCount(3) + abc + hexCount(0)},
      {"list<string>", [](auto& s) { s.ser(std::list<std::string>{"abc"}); },
       hexU32(13) + hexCount(1) + hexU32(11) + hexCount(3) + abc},
      {"set<string> sorted", [](auto& s) { s.ser(std::set<std::string>{"b", "a"}); },
       hexU32(14) + hexCount(2) + hexU32(11) + hexCount(1) + "61" + hexCount(1) + "62"},
      {"vector<unsigned>", [](auto& s) { s.ser(std::vector<unsigned>{1, 2}); },
       hexU32(12) + hexCount(2) + hexU32(18) + hexU32(1) + hexU32(2)},
      {"vector<long long>", [](auto& s) { s.ser(std::vector<long long>{-1}); },
       hexU32(12) + hexCount(1) + hexU32(17) + "FFFFFFFFFFFFFFFF"},
      {"vector<unsigned long long>", [](auto& s) { s.ser(std::vector<unsigned long long>{5}); },
       hexU32(12) + hexCount(1) + hexU32(19) + hexU64(5)},
      {"vector<double>", [](auto& s) { s.ser(std::vector<double>{1.0}); },
       hexU32(12) + hexCount(1) + hexU32(21) + "000000000000F03F"},
      {"nine booleans",
       [](auto& s) { s.ser(std::vector<bool>{1, 0, 1, 1, 0, 0, 0, 0, 1}); },
       hexU32(12) + hexCount(9) + hexU32(20) + "B080"},
      {"eight booleans", [](auto& s) { s.ser(std::vector<bool>(8, true)); },
       hexU32(12) + hexCount(8) + hexU32(20) + "FF"},
      {"no booleans", [](auto& s) { s.ser(std::vector<bool>{}); },
       hexU32(12) + hexCount(0) + hexU32(20)},
      {"pairs unsigned/double", [](auto& s) { s.ser(pairUD{{3, 1.0}}); },
       hexU32(12) + hexU32(39) + hexU32(18) + hexU32(21) + hexCount(1) + hexU32(18) + hexU32(3) + hexU32(21) +
           "000000000000F03F"},
      {"pairs unsigned/unsigned", [](auto& s) { s.ser(pairUU{{3, 4}}); },
       hexU32(12) + hexU32(39) + hexU32(18) + hexU32(18) + hexCount(1) + hexU32(18) + hexU32(3) + hexU32(18) + hexU32(4)},
      {"pairs key/string", [](auto& s) { s.ser(pairUS{{9, "abc"}}); },
       hexU32(12) + hexU32(39) + hexU32(19) + hexU32(11) + hexCount(1) + hexU32(19) + hexU64(9) + hexCount(3) + abc},
      {"map key/value",
       [](auto& s) { s.sermap(std::map<unsigned long long, unsigned long long>{{2, 20}, {1, 10}}); },
       hexU32(15) + hexCount(2) + hexU32(19) + hexU32(19) + hexU32(19) + hexU64(1) + hexU32(19) + hexU64(10) + hexU32(19) +
           hexU64(2) + hexU32(19) + hexU64(20)},
      {"map string/value",
       [](auto& s) { s.sermap(std::map<std::string, unsigned long long>{{"abc", 7}}); },
       hexU32(15) + hexCount(1) + hexU32(11) + hexU32(19) + hexU32(11) + hexCount(3) + abc + hexU32(19) + hexU64(7)},
  };
  // The label is printed on failure because the table's comparisons all share this one source
  // line.
  for (const Case& c : cases) EXPECT_EQ(written(c.write), c.expected) << c.what;
}

TEST(DataBaseSerializer, RawBlockCarriesTheScratchAreaAndReadsIntoOne) {
  ox3::cOxTmpBuffer block;
  char* area = block.getTmpBuffer(3);
  // The serializer writes getSize() bytes, which need not be the 3 asked for, so the pattern and
  // the expectation both follow the reported size.
  const unsigned size = block.getSize();
  // Fills the whole area, as any byte left unset would make the expected text unpredictable.
  for (unsigned i = 0; i < size; ++i) area[i] = static_cast<char>(i + 1);
  cDataBaseSerializer s;
  s.ser(block);
  std::string expected = hexU32(48) + hexCount(size);
  for (unsigned i = 0; i < size; ++i) expected += hex(std::string(1, static_cast<char>(i + 1)));
  EXPECT_EQ(hex(s.getBufferAsString()), expected);

  ox3::cOxTmpBuffer into;
  // Reads back from the serializer that did the writing: reading starts at the first byte although
  // the write has just ended at the last.
  s.deser(into);
  // Must be an ASSERT: the comparison below reads size bytes from this block and would run past
  // its end if it were smaller. The block may be larger, so only the first size bytes are
  // compared.
  ASSERT_GE(into.getSize(), size);
  EXPECT_EQ(std::string(into.getData(), size), std::string(area, size));
}

// long and long long are distinct C++ types even where both have 64 bits, so each of these
// spellings has to resolve to the 64-bit form by itself. The expectations hold on platforms where
// long has 64 bits.
TEST(DataBaseSerializer, SixtyFourBitPlatformTypesUseSixtyFourBitTags) {
  const std::vector<int> v(3);
  const std::size_t n = v.size();
  const std::uint64_t u = 5;
  const std::int64_t i = -5;
  const unsigned long ul = 6;
  const long l = -6;
  EXPECT_EQ(written([&](auto& s) { s.ser(n); }), hexU32(19) + hexU64(3));
  EXPECT_EQ(written([&](auto& s) { s.ser(u); }), hexU32(19) + hexU64(5));
  EXPECT_EQ(written([&](auto& s) { s.ser(ul); }), hexU32(19) + hexU64(6));
  EXPECT_EQ(written([&](auto& s) { s.ser(i); }), hexU32(17) + "FBFFFFFFFFFFFFFF");
  EXPECT_EQ(written([&](auto& s) { s.ser(l); }), hexU32(17) + "FAFFFFFFFFFFFFFF");

  // 1 << 40 has no bits in its low 32, so a read that passed through a 32-bit integer would give 0
  // here.
  reader r(hexU32(19) + hexU64(1ull << 40) + hexU32(17) + "FBFFFFFFFFFFFFFF");
  std::size_t readSize = 0;
  std::int64_t readSigned = 0;
  r.deser(readSize);
  r.deser(readSigned);
  EXPECT_EQ(readSize, 1ull << 40);
  EXPECT_EQ(readSigned, -5);
}

TEST(DataBaseSerializer, IntegersReadFromAnyIntegerTagKeepingLowBits) {
  // A value written as unsigned int reads into every integer type.
  {
    // The same value is stored three times because each read consumes one copy.
    reader r(hexU32(18) + hexU32(0xFFFFFFFE) + hexU32(18) + hexU32(0xFFFFFFFE) + hexU32(18) + hexU32(0xFFFFFFFE));
    long long ll = 0;
    int i = 0;
    unsigned long long ull = 0;
    r.deser(ll);
    r.deser(i);
    r.deser(ull);
    // The stored type decides how the value widens. 0xFFFFFFFE was written unsigned, so 64-bit
    // targets get 4294967294, while an int keeps the same 32 bits and shows -2.
    EXPECT_EQ(ll, 0xFFFFFFFEll);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(ull, 0xFFFFFFFEull);
  }
  {
    // Covers narrowing and sign extension: 2^32 + 5 loses its upper half and becomes 5, while an
    // int of -1 is widened with its sign and fills all 64 bits of the unsigned target.
    reader r(hexU32(19) + hexU64((1ull << 32) + 5) + hexU32(16) + "FFFFFFFF");
    unsigned u = 0;
    unsigned long long ull = 0;
    r.deser(u);
    r.deser(ull);
    EXPECT_EQ(u, 5u);
    EXPECT_EQ(ull, std::numeric_limits<unsigned long long>::max());
  }
  {
    // Lengths and counts take any integer tag too.
    reader r(hexU32(11) + hexU32(16) + hexU32(2) + "6869");
    std::string s;
    r.deser(s);
    EXPECT_EQ(s, "hi");
  }
}

TEST(DataBaseSerializer, VectorsReadWithTheirAcceptedElementTags) {
  {
    // Items stored as 32-bit unsigned fill a 64-bit vector, and 0xFFFFFFFF must not turn into a
    // negative value on the way. The destination starts with three elements to show that it
    // shrinks to the stored two.
    reader r(hexU32(12) + hexCount(2) + hexU32(18) + hexU32(1) + hexU32(0xFFFFFFFF));
    std::vector<unsigned long long> v{9, 9, 9};
    r.deser(v);
    EXPECT_EQ(v, (std::vector<unsigned long long>{1, 0xFFFFFFFF}));
  }
  {
    // 64-bit items read into a vector of int keep their low half, so 2^32 + 7 becomes 7.
    reader r(hexU32(12) + hexCount(1) + hexU32(17) + hexU64((1ull << 32) | 7));
    std::vector<int> v;
    r.deser(v);
    EXPECT_EQ(v, std::vector<int>{7});
  }
  {
    reader r(hexU32(12) + hexCount(1) + hexU32(22) + "0000C03F");
    std::vector<double> v;
    r.deser(v);
    EXPECT_EQ(v, std::vector<double>{1.5});
  }
  {
    // Booleans stored as whole numbers instead of packed bits: nonzero counts as true, so 5 reads
    // as true.
    reader r(hexU32(12) + hexCount(3) + hexU32(18) + hexU32(0) + hexU32(5) + hexU32(0));
    std::vector<bool> v;
    r.deser(v);
    EXPECT_EQ(v, (std::vector<bool>{false, true, false}));
  }
  {
    // A pair's second component of another kind stays 0.
    reader r(hexU32(12) + hexU32(39) + hexU32(18) + hexU32(21) + hexCount(2) + hexU32(16) + hexU32(1) + hexU32(22) +
             "0000C03F" + hexU32(18) + hexU32(2) + hexU32(35));
    // The tags inside each item win over the description in front. The vector announces 18 and 21,
    // yet the first item carries 16 and 22 and reads as 1 and 1.5. The second ends in tag 35,
    // which has no payload, so its double is 0.
    std::vector<std::pair<unsigned, double>> v;
    r.deser(v);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], (std::pair<unsigned, double>{1, 1.5}));
    EXPECT_EQ(v[1], (std::pair<unsigned, double>{2, 0.0}));
  }
}

TEST(DataBaseSerializer, RoundTripsEveryContainer) {
  cDataBaseSerializer s;
  // The explicit length keeps the zero byte; built from the literal alone, the string would end
  // before it.
  const std::vector<std::string> vs{"a", "", std::string("\0b", 2)};
  const std::list<std::string> ls{"x", "y"};
  const std::set<std::string> ss{"q", "p"};
  const std::vector<int> vi{-1, 0, 7};
  const std::vector<unsigned> vu{1, 2};
  const std::vector<long long> vll{-(1ll << 40)};
  const std::vector<unsigned long long> vull{1ull << 63};
  const std::vector<double> vd{0.25, -3};
  // Ten values, so the packed form fills one byte and continues into a second.
  const std::vector<bool> vb{1, 0, 0, 1, 1, 0, 1, 0, 1, 1};
  const std::vector<std::pair<unsigned, double>> pud{{1, 2.5}};
  const std::vector<std::pair<unsigned, unsigned>> puu{{1, 2}, {3, 4}};
  const std::vector<std::pair<unsigned long long, std::string>> pus{{1ull << 40, "z"}};
  const std::map<unsigned long long, unsigned long long> mu{{1, 2}, {3, 4}};
  const std::map<std::string, unsigned long long> ms{{"k", 1}};
  // The comma operator runs left to right, so the order in the buffer is fixed. Nothing in the
  // data names a value, which is why the reads further down must follow exactly this order.
  s.ser(vs), s.ser(ls), s.ser(ss), s.ser(vi), s.ser(vu), s.ser(vll), s.ser(vull), s.ser(vd);
  s.ser(vb), s.ser(pud), s.ser(puu), s.ser(pus), s.sermap(mu), s.sermap(ms);

  // Destinations start non-empty: reading replaces, never appends.
  std::vector<std::string> rvs{"old"};
  std::list<std::string> rls{"old"};
  std::set<std::string> rss{"old"};
  std::vector<int> rvi{5};
  std::vector<unsigned> rvu{5};
  std::vector<long long> rvll{5};
  std::vector<unsigned long long> rvull{5};
  std::vector<double> rvd{5};
  std::vector<bool> rvb{true};
  std::vector<std::pair<unsigned, double>> rpud{{5, 5}};
  std::vector<std::pair<unsigned, unsigned>> rpuu{{5, 5}};
  std::vector<std::pair<unsigned long long, std::string>> rpus{{5, "old"}};
  std::map<unsigned long long, unsigned long long> rmu{{9, 9}};
  std::map<std::string, unsigned long long> rms{{"old", 9}};
  s.deser(rvs), s.deser(rls), s.deser(rss), s.deser(rvi), s.deser(rvu), s.deser(rvll);
  s.deser(rvull), s.deser(rvd), s.deser(rvb), s.deser(rpud), s.deser(rpuu), s.deser(rpus);
  s.desermap(rmu), s.desermap(rms);
  EXPECT_EQ(rvs, vs);
  EXPECT_EQ(rls, ls);
  EXPECT_EQ(rss, ss);
  EXPECT_EQ(rvi, vi);
  EXPECT_EQ(rvu, vu);
  EXPECT_EQ(rvll, vll);
  EXPECT_EQ(rvull, vull);
  EXPECT_EQ(rvd, vd);
  EXPECT_EQ(rvb, vb);
  EXPECT_EQ(rpud, pud);
  EXPECT_EQ(rpuu, puu);
  EXPECT_EQ(rpus, pus);
  EXPECT_EQ(rmu, mu);
  EXPECT_EQ(rms, ms);
  // Each reader must consume exactly what its writer produced; a leftover byte would show up here
  // even if all the values matched.
  EXPECT_EQ(s.unreadSize(), 0u);
}

TEST(DataBaseSerializer, RepeatedMapKeyKeepsTheFirstValue) {
  reader r(hexU32(15) + hexCount(2) + hexU32(19) + hexU32(19) + hexU32(19) + hexU64(1) + hexU32(19) + hexU64(10) +
           hexU32(19) + hexU64(1) + hexU32(19) + hexU64(20));
  std::map<unsigned long long, unsigned long long> m;
  r.desermap(m);
  // Two entries are announced and read, (1,10) and (1,20), but the map ends with one. Its size can
  // therefore be smaller than the stored count.
  EXPECT_EQ(m, (std::map<unsigned long long, unsigned long long>{{1, 10}}));
}

TEST(DataBaseSerializer, RealsAndBooleansReadLeniently) {
  {
    // A double where an int stands: unchanged, only the tag consumed.
    reader r(hexU32(16) + hexU32(42));
    // Starts at a value that is not in the data, so an untouched variable can be told from one
    // that was set to 0 or 42.
    double d = 3.5;
    r.deser(d);
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(r.readOffset(), 4u);
    // The int's payload was left in place, so the next four bytes, 42, are now taken as a tag. A
    // caller that goes on after such a read is no longer aligned with the stored values.
    EXPECT_EQ(r.getType(), 42u);
  }
  {
    // Float and double read into each other. 1.5 is exact in both, so plain equality is enough.
    reader r(hexU32(22) + "0000C03F" + hexU32(21) + "000000000000F83F");
    float f = 0;
    double d = 0;
    r.deser(d);
    r.deser(f);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(f, 1.5f);
  }
  {
    // Tags 34 and 35 carry true and false in the tag itself, with no payload. Numbers count as
    // true when nonzero; 256 is used because its lowest byte is 0 and a test of that byte alone
    // would say false.
    reader r(hexU32(34) + hexU32(35) + hexU32(18) + hexU32(0) + hexU32(18) + hexU32(256));
    // Each start value is the opposite of the expected result, so a read that left its target
    // alone would fail.
    bool b[4] = {false, true, true, false};
    for (bool& x : b) r.deser(x);
    EXPECT_TRUE(b[0]);
    EXPECT_FALSE(b[1]);
    EXPECT_FALSE(b[2]);
    EXPECT_TRUE(b[3]);
  }
}

// Leniency has limits: a bool takes integers but not a double, and vectors accept fewer element
// tags than single values do. A lone int reads from tag 18, yet a vector of int refuses 18 as its
// element tag.
TEST(DataBaseSerializer, MismatchesThrowSerializerException) {
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(cDataBaseSerializer&)> read;
  };
  // The containers here have a count of 0 and the scalars a full payload, so the exception comes
  // from the tag and not from missing bytes.
  const Case cases[] = {
      {"bool from double", hexU32(21) + hexU64(0), [](auto& s) { bool b; s.deser(b); }},
      {"string from int", hexU32(16) + hexU32(1), [](auto& s) { std::string x; s.deser(x); }},
      {"int from string", hexU32(11) + hexCount(0), [](auto& s) { int x; s.deser(x); }},
      {"count with real tag", hexU32(11) + hexU32(21) + hexU64(0), [](auto& s) { std::string x; s.deser(x); }},
      {"vector<long long> from 16", hexU32(12) + hexCount(0) + hexU32(16),
       [](auto& s) { std::vector<long long> v; s.deser(v); }},
      {"vector<int> from 18", hexU32(12) + hexCount(0) + hexU32(18),
       [](auto& s) { std::vector<int> v; s.deser(v); }},
      {"vector<bool> from 21", hexU32(12) + hexCount(0) + hexU32(21),
       [](auto& s) { std::vector<bool> v; s.deser(v); }},
      {"list from vector", hexU32(12) + hexCount(0) + hexU32(11),
       [](auto& s) { std::list<std::string> v; s.deser(v); }},
      {"strings without tag 11", hexU32(12) + hexCount(0) + hexU32(16),
       [](auto& s) { std::vector<std::string> v; s.deser(v); }},
      {"map key tag", hexU32(15) + hexCount(0) + hexU32(11) + hexU32(19),
       [](auto& s) { std::map<unsigned long long, unsigned long long> m; s.desermap(m); }},
      {"pair description", hexU32(12) + hexU32(39) + hexU32(18) + hexU32(18) + hexCount(0),
       [](auto& s) { std::vector<std::pair<unsigned, double>> v; s.deser(v); }},
      {"raw block tag", hexU32(11) + hexCount(0), [](auto& s) { ox3::cOxTmpBuffer b; s.deser(b); }},
      {"checkType", hexU32(7), [](auto& s) { s.checkType(8); }},
  };
  for (const Case& c : cases) {
    // A new reader for each case, because a failed read may stop anywhere in its data.
    reader r(c.bytes);
    EXPECT_THROW(c.read(r), ox3::cSerializerException) << c.what;
  }
}

// Lengths and counts far beyond the record must fail before any memory is
// reserved for them (the sanitizer would abort on such an allocation).
TEST(DataBaseSerializer, CountsBeyondTheRecordThrowReadExceeded) {
  // Two oversized counts, one for each width a count can be stored in: 2^60 as a 64-bit integer
  // and the largest 32-bit value.
  const std::string huge = hexU32(19) + hexU64(1ull << 60);
  const std::string huge32 = hexU32(18) + hexU32(0xFFFFFFFF);
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void(cDataBaseSerializer&)> read;
  };
  // The all-ones count of packed booleans tests the size arithmetic: rounding up as (n + 7) / 8
  // wraps in 64 bits, 2^64 - 1 + 7 becomes 6 and gives 0 bytes, which would seem to fit. Other
  // cases are short by a little, such as a string of length 5 with two bytes, or two 64-bit items
  // with only one present.
  const Case cases[] = {
      {"string cut in the middle", hexU32(11) + hexCount(5) + "6162",
       [](auto& s) { std::string x; s.deser(x); }},
      {"string length", hexU32(11) + huge, [](auto& s) { std::string x; s.deser(x); }},
      {"vector<string> count", hexU32(12) + huge + hexU32(11),
       [](auto& s) { std::vector<std::string> v; s.deser(v); }},
      {"set count", hexU32(14) + huge32 + hexU32(11), [](auto& s) { std::set<std::string> v; s.deser(v); }},
      {"vector<int> count", hexU32(12) + huge + hexU32(16) + hexU32(1),
       [](auto& s) { std::vector<int> v; s.deser(v); }},
      {"vector<double> count", hexU32(12) + huge32 + hexU32(21),
       [](auto& s) { std::vector<double> v; s.deser(v); }},
      {"vector<unsigned long long> count", hexU32(12) + hexCount(2) + hexU32(19) + hexU64(1),
       [](auto& s) { std::vector<unsigned long long> v; s.deser(v); }},
      {"packed booleans", hexU32(12) + huge + hexU32(20) + "FF",
       [](auto& s) { std::vector<bool> v; s.deser(v); }},
      {"packed booleans all ones", hexU32(12) + hexU32(19) + "FFFFFFFFFFFFFFFF" + hexU32(20),
       [](auto& s) { std::vector<bool> v; s.deser(v); }},
      {"booleans as numbers", hexU32(12) + huge + hexU32(18),
       [](auto& s) { std::vector<bool> v; s.deser(v); }},
      {"pairs", hexU32(12) + hexU32(39) + hexU32(18) + hexU32(21) + huge,
       [](auto& s) { std::vector<std::pair<unsigned, double>> v; s.deser(v); }},
      {"key/string pairs", hexU32(12) + hexU32(39) + hexU32(19) + hexU32(11) + huge,
       [](auto& s) { std::vector<std::pair<unsigned long long, std::string>> v; s.deser(v); }},
      {"map", hexU32(15) + huge + hexU32(19) + hexU32(19),
       [](auto& s) { std::map<unsigned long long, unsigned long long> m; s.desermap(m); }},
      {"string map", hexU32(15) + huge + hexU32(11) + hexU32(19),
       [](auto& s) { std::map<std::string, unsigned long long> m; s.desermap(m); }},
      {"raw block", hexU32(48) + huge, [](auto& s) { ox3::cOxTmpBuffer b; s.deser(b); }},
      {"records", hexU32(12) + huge + hexU32(30),
       [](auto& s) { std::vector<ox3::cDataBaseContentsEntry> v; s.serdeservec(v); }},
      {"tag cut short", "0B00", [](auto& s) { s.getType(); }},
  };
  for (const Case& c : cases) {
    reader r(c.bytes);
    EXPECT_THROW(c.read(r), ox3::cSqliteDataBaseException) << c.what;
  }
}

TEST(DataBaseSerializer, VectorOfRecordsWritesCountTypeThenItems) {
  std::vector<ox3::cDataBaseContentsEntry> none;
  cDataBaseSerializer s;
  s.serdeservec(none);
  // An empty vector still writes its element type, 30, so a reader can check the type even when no
  // record follows.
  EXPECT_EQ(hex(s.getBufferAsString()), hexU32(12) + hexCount(0) + hexU32(30));

  std::vector<ox3::cDataBaseContentsEntry> two{
      {100, ox3::dataBaseContentsTypes::dbViewerConfiguration},
      {101, ox3::dataBaseContentsTypes::dbEditorSettings, "t"}};
  s.emptyBuffer();
  // Tag 30 stands once, before the first record, and is not repeated. Each record is then its key
  // as a 64-bit integer, its contents type as a 32-bit one, and its texts as an ordinary vector of
  // strings.
  s.serdeservec(two);
  EXPECT_EQ(hex(s.getBufferAsString()),
            hexU32(12) + hexCount(2) + hexU32(30) + hexU32(19) + hexU64(100) + hexU32(18) + hexU32(3) + hexU32(12) +
                hexCount(0) + hexU32(11) + hexU32(19) + hexU64(101) + hexU32(18) + hexU32(41) + hexU32(12) + hexCount(1) +
                hexU32(11) + hexCount(1) + "74");

  // Starts with one unrelated record, so a final size of 2 shows that reading replaces the
  // contents; appending would give 3.
  std::vector<ox3::cDataBaseContentsEntry> back{{1, ox3::dataBaseContentsTypes::dbLexer}};
  // The same call now reads. The buffer still holds the two records written above.
  s.serializing = false;
  s.serdeservec(back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].entryKey, 101u);
  EXPECT_EQ(back[1].entryTexts, std::vector<std::string>{"t"});
  EXPECT_FALSE(s.serializing);

  // The buffer has been read to its end by now, so emptying it must also let the next read begin
  // at the first byte. The direction is switched back separately.
  s.emptyBuffer();
  s.serializing = true;
  s.serdeservec(none);
  s.serializing = false;
  s.serdeservec(back);
  // A stored count of 0 has to clear the two records left from the previous read.
  EXPECT_TRUE(back.empty());

  reader wrongType(hexU32(12) + hexCount(0) + hexU32(49));
  EXPECT_THROW(wrongType.serdeservec(back), ox3::cSerializerException);
}

TEST(DataBaseSerializer, CopyHasEmptyBufferAndSameDirection) {
  cDataBaseSerializer s;
  s.ser(1);
  s.serializing = false;
  // A copy takes over the direction but not the data, so it cannot be used to duplicate a filled
  // serializer.
  cDataBaseSerializer copy(s);
  EXPECT_EQ(copy.size(), 0u);
  EXPECT_FALSE(copy.serializing);
  // The source keeps its data: four bytes of tag and four of value.
  EXPECT_EQ(s.size(), 8u);
}

TEST(DataBaseSerializer, PrintDumpsTwoDigitHex) {
  cDataBaseSerializer s;
  // 33 bytes are one more than fits on a line of 32, which forces a second line. The value 0a
  // needs its leading zero, so missing padding would show.
  std::string data(33, '\x0a');
  s.setBufferString(data);
  std::ostringstream os;
  s.print(os);
  std::string line;
  for (int i = 0; i < 32; ++i) line += "0a ";
  EXPECT_EQ(os.str(), "*** this file was generated for Marnel software ***\n" + line + "\n0a \n\n");
  // print() leaves the caller's stream in hexadecimal mode, so 255 written afterwards appears as
  // ff. Code that prints numbers to the same stream later is affected by this.
  os << 255;
  EXPECT_TRUE(os.str().ends_with("ff"));
  EXPECT_EQ(s.getPosition(), 0u);
}

}  // namespace
