/*
 * Checks the decoding of compressed WDB15 sections, of 32-bit words and of characters, by calling
 * the static loaders of cCurveDbSupport without a curve. Hand-written bytes go into a mapped and a
 * buffered handle, and both decodes must agree in answer and output. Word sections pass through a
 * shared helper, character sections through the loop of their own test. Output buffers have one
 * marked element more than asked for, so that a write past the end shows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/waveform/access/wdbBlockTestSupport.h"
#include "waveform/access/cCurveDbSupport.h"

namespace {

using ox3::cCurveDbSupport;
using ox3::test::wdb::handles;

// Decodes one word section on both handles, the block ending with the
// file; answers the words of the mapped decode and checks the buffered one
// agrees and both stop at the same byte.
bool decodeWordsBothWays(const std::string& section, unsigned n, std::vector<uint32_t>& words,
                         unsigned long long end = ~0ull) {
  handles file(section);
  // The default of ~0 stands for the section's own size. An explicit end can lie before the file's
  // end, to cut the block, or behind it, so that the file runs out first.
  if (end == ~0ull) end = section.size();
  std::vector<uint32_t> mapped(n + 1, 0xDEADBEEF), buffered(n + 1, 0xDEADBEEF);
  const bool ok = cCurveDbSupport::loadDataFromWdb15DbCompressed<decltype(file.mapped), float>(
      file.mapped, end, reinterpret_cast<char*>(mapped.data()), n);
  const bool again = cCurveDbSupport::loadDataFromWdb15DbCompressed<decltype(file.buffered), float>(
      file.buffered, end, reinterpret_cast<char*>(buffered.data()), n);
  EXPECT_EQ(ok, again);
  // The whole buffers are compared, also after a refusal, so both handles must have written the
  // same words before giving up.
  EXPECT_EQ(mapped, buffered);
  if (ok) {
    EXPECT_EQ(file.mapped.file.readPosition, static_cast<uint64_t>(std::ftell(file.buffered.file.stream)));
  }
  EXPECT_EQ(mapped[n], 0xDEADBEEF) << "a word past n was written";
  words.assign(mapped.begin(), mapped.begin() + n);
  return ok;
}

// A section is a big-endian first word, a method byte and the steps to the later words, added
// modulo 2^32. Method 1 takes one byte a step, with 0xFE announcing a two-byte and 0xFF a
// four-byte step: 0xFE 0x0100 leads from 0x3FF0000A to 0x3FF0010A. Method 2 takes two bytes, with
// 0xFFFF announcing four, so 0xFFFF 0xFFFFFFFB takes 5 back to 0.
TEST(cCurveDbSupportWdb15Test, WordSectionsDecodeEveryMethod) {
  struct Case {
    const char* what;
    std::string section;
    std::vector<uint32_t> expected;
  };
  // The low bits of a method byte such as 0x82 count the corrections. Codes 0x11 to 0x14 are
  // followed by a signed value of 1 to 4 bytes; 0x10 is 0, 0x19 is 1, 0x1A is 2. A 0x00 behind
  // them means direct selection: with 1 and -1, the byte 0x90 (1001) steps from 100 to 99, 100,
  // 101, 100. A 0x83 there announces three pattern bytes instead, and 0x61 (01 10 00 01) picks
  // patterns 1, 2, 0, 1, four steps each.
  const Case cases[] = {
      {"one-byte differences with both escapes",
       ox3::test::wdb::bytes({0x3F, 0xF0, 0x00, 0x00, 0x01, 0x00, 0x0A, 0xFE, 0x01, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x01}),
       {0x3FF00000, 0x3FF00000, 0x3FF0000A, 0x3FF0010A, 0x3FF0010B}},
      {"two-byte differences, a decrease wrapping",
       ox3::test::wdb::bytes({0, 0, 0, 0, 0x02, 0x00, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB}),
       {0, 5, 0}},
      {"four-byte differences", ox3::test::wdb::bytes({0, 0, 0, 7, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0}), {7, 6, 262}},
      {"two corrections selected directly", ox3::test::wdb::bytes({0, 0, 0, 0x64, 0x82, 0x19, 0x11, 0xFF, 0x00, 0x90}),
       {100, 99, 100, 101, 100}},
      {"one pattern repeated without a selection byte", ox3::test::wdb::bytes({0, 0, 0, 0, 0x82, 0x19, 0x11, 0xFF, 0x81, 0xF0}),
       {0, 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFC, 0xFFFFFFFD, 0xFFFFFFFE, 0xFFFFFFFF, 0, 0xFFFFFFFF,
        0xFFFFFFFE}},
      {"three patterns of four corrections",
       ox3::test::wdb::bytes({0, 0, 0, 0x0A, 0x84, 0x10, 0x19, 0x1A, 0x11, 0xFD, 0x83, 0x00, 0x55, 0xBB, 0x61}),
       {10, 11, 12, 13, 14, 16, 13, 15, 12, 12, 12, 12, 12, 13, 14, 15, 16}},
      {"a single correction makes a sequence", ox3::test::wdb::bytes({0, 0, 0, 1, 0x81, 0x1A}), {1, 3, 5, 7}},
      {"wide corrections: 16-, 24- and 32-bit, 4-bit fields",
       ox3::test::wdb::bytes({0, 0, 0, 0, 0x85, 0x12, 0x01, 0x00, 0x13, 0xFF, 0xFF, 0xFE, 0x14, 0x00, 0x01, 0x00, 0x00, 0x1F, 0x10,
              0x00, 0x01, 0x12, 0x30}),
       {0, 256, 254, 252, 65788, 65795}},
      {"a one-value section reads nothing after the method", ox3::test::wdb::bytes({0x12, 0x34, 0x56, 0x78, 0x01}), {0x12345678}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> words;
    ASSERT_TRUE(decodeWordsBothWays(c.section, static_cast<unsigned>(c.expected.size()), words)) << c.what;
    EXPECT_EQ(words, c.expected) << c.what;
  }
}

// Every refusal on both handles; none writes past n or reads past the file.
TEST(cCurveDbSupportWdb15Test, WordSectionsRefuseMalformedOrCutData) {
  struct Case {
    const char* what;
    std::string section;
    unsigned n;
    unsigned long long end;
  };
  const unsigned long long toFileEnd = ~0ull;
  // Fields are 1 bit wide for two corrections and 2 bits for three, so with three a field can hold
  // 3, which selects nothing: 0x0C (00 00 11 00) has it in its third field. For 33 words, 32
  // one-bit fields need four selection bytes where two are left. An end of 100 lies past the file,
  // so there the file's end must stop the read.
  const Case cases[] = {
      {"method-1 code 253", ox3::test::wdb::bytes({0, 0, 0, 0, 0x01, 0x05, 0xFD, 0x01}), 4, toFileEnd},
      {"method byte 3", ox3::test::wdb::bytes({0, 0, 0, 0, 0x03, 0, 0, 0}), 2, toFileEnd},
      {"method byte 145", ox3::test::wdb::bytes({0, 0, 0, 0, 0x91, 0x19}), 2, toFileEnd},
      {"correction code 21", ox3::test::wdb::bytes({0, 0, 0, 0, 0x81, 0x15}), 3, toFileEnd},
      {"correction code 32", ox3::test::wdb::bytes({0, 0, 0, 0, 0x81, 0x20}), 3, toFileEnd},
      {"pattern field 3 of three corrections", ox3::test::wdb::bytes({0, 0, 0, 0, 0x83, 0x19, 0x1A, 0x1B, 0x81, 0x03}), 9, toFileEnd},
      {"selection field past the corrections", ox3::test::wdb::bytes({0, 0, 0, 0, 0x83, 0x19, 0x1A, 0x1B, 0x00, 0x0C}), 5, toFileEnd},
      {"pattern byte 0x7F", ox3::test::wdb::bytes({0, 0, 0, 0, 0x82, 0x19, 0x1A, 0x7F, 0x00}), 3, toFileEnd},
      {"first word past the block end", ox3::test::wdb::bytes({0, 0, 0, 0, 0x01, 0x01}), 2, 3},
      {"corrections past the block end", ox3::test::wdb::bytes({0, 0, 0, 0, 0x82, 0x19, 0x1A, 0x00, 0xFF}), 9, 6},
      {"too few selection bytes left", ox3::test::wdb::bytes({0, 0, 0, 0, 0x82, 0x19, 0x1A, 0x00, 0xFF, 0xFF}), 33, 10},
      {"file ends in the first word", ox3::test::wdb::bytes({0, 0}), 2, toFileEnd},
      {"file ends after the method", ox3::test::wdb::bytes({0, 0, 0, 0, 0x01}), 2, toFileEnd},
      {"file ends in a wide difference", ox3::test::wdb::bytes({0, 0, 0, 0, 0x02, 0xFF, 0xFF, 0x00}), 2, toFileEnd},
      {"file ends in the selections", ox3::test::wdb::bytes({0, 0, 0, 0, 0x82, 0x19, 0x1A, 0x00, 0xFF}), 20, 100},
      {"file ends in the corrections", ox3::test::wdb::bytes({0, 0, 0, 0, 0x82, 0x19, 0x14, 0x00}), 3, 100},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> words;
    EXPECT_FALSE(decodeWordsBothWays(c.section, c.n, words, c.end)) << c.what;
  }
}

TEST(cCurveDbSupportWdb15Test, CharSectionsCopyOrSelectFromTheAlphabet) {
  struct Case {
    const char* what;
    std::string section;
    unsigned n;
    std::string expected;  // empty: refused
  };
  // The first byte is 0x00 for raw bytes or 0x80 plus the alphabet's size; an alphabet of one
  // needs no selection. With five entries the fields are 4 bits wide: pattern 0x01 is "ab" and
  // 0x43 is "ed", so 0x40 (bits 0, 1, 0) gives "ab", "ed" and the "a" that fills the fifth place.
  const Case cases[] = {
      {"alphabet of two selected directly", ox3::test::wdb::bytes({0x82, 0x4C, 0x48, 0x00, 0x50}), 4, "LHLH"},
      {"alphabet of one", ox3::test::wdb::bytes({0x81, 0x5A}), 5, "ZZZZZ"},
      {"raw bytes", ox3::test::wdb::bytes({0x00, 'a', 'b', 'c', 'd'}), 3, "abc"},
      {"patterns of an alphabet of five", ox3::test::wdb::bytes({0x85, 'a', 'b', 'c', 'd', 'e', 0x82, 0x01, 0x43, 0x40}), 5, "abeda"},
      {"first byte 0x80", ox3::test::wdb::bytes({0x80, 0x41}), 2, ""},
      {"alphabet field past the entries", ox3::test::wdb::bytes({0x83, 'a', 'b', 'c', 0x00, 0xC0}), 2, ""},
      {"raw bytes cut by the file", ox3::test::wdb::bytes({0x00, 'a'}), 3, ""},
      {"alphabet cut by the file", ox3::test::wdb::bytes({0x84, 'a'}), 3, ""},
  };
  for (const Case& c : cases) {
    handles file(c.section);
    std::string mapped(c.n + 1, '#'), buffered(c.n + 1, '#');
    const bool ok =
        cCurveDbSupport::loadDataFromWdb15DbCharSection(file.mapped, c.section.size(), mapped.data(), c.n, 1);
    const bool again =
        cCurveDbSupport::loadDataFromWdb15DbCharSection(file.buffered, c.section.size(), buffered.data(), c.n, 1);
    EXPECT_EQ(ok, !c.expected.empty()) << c.what;
    EXPECT_EQ(again, ok) << c.what;
    EXPECT_EQ(mapped[c.n], '#') << c.what;
    if (ok) {
      EXPECT_EQ(mapped.substr(0, c.n), c.expected) << c.what;
      EXPECT_EQ(buffered.substr(0, c.n), c.expected) << c.what;
    }
  }
}

}  // namespace
