/*
 * Checks how cOxTextEncoding detects the encoding of a byte buffer, finds its kind of line end and
 * converts it to UTF-8 and back. An object keeps the encoding, the length of the byte order mark,
 * the line-end mode and the last output between calls, so a test first sets the encoding, by
 * detectEncoding or setEncoding, and then scans or converts. The tables give encodings as numbers:
 * 2 is UTF-8, 3 and 4 are big-endian and little-endian UTF-16, 5 and 6 the same for UTF-32, 7 is
 * Latin-1 and 0 means undetected. Inputs and results are spelled out as bytes, so they do not
 * depend on the byte order of the machine.
 */
#include "base/text/cOxTextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/base/byteTextTestSupport.h"

namespace ox3 {
namespace {

using ox3test::bytes;

std::string repeat(const std::string& unit, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += unit;
  return s;
}

// Uses pointer and length together, because UTF-16 output is full of zero bytes and would end at
// the first one if read as a C string.
std::string outputOf(const cOxTextEncoding& encoding) {
  return std::string(encoding.getOutput().data(), encoding.getOutput().length());
}

// decided is the return value of detectEncoding, and markLength is the number of bytes to skip
// before the text proper.
struct detectionCase {
  const char* name;
  std::string text;
  bool decided;
  int encoding;
  unsigned markLength;
};

TEST(TextEncoding, DetectsMarksAndZeroBytePatterns) {
  const std::string ascii = "The quick brown fox jumps over the lazy dog. ";
  // A deck of 8-bit text with one NUL byte at the position given.
  auto deckWithNul = [&](std::size_t at) {
    // The sentence has 45 bytes, so the deck has 900. The even length leaves UTF-16 possible, and
    // the result must come from how few zero bytes there are.
    std::string deck = repeat(ascii, 20);
    deck[at] = '\0';
    return deck;
  };
  // Marks are tried with the longer one first, since FF FE also begins the UTF-32 mark FF FE 00
  // 00. Without a mark, UTF-16 needs an even length and a zero high half in at least half of the
  // units: 20 of 40 is enough, one in three is not. What remains is UTF-8 if every sequence is
  // well formed and Latin-1 otherwise. A NUL or plain ASCII is well-formed UTF-8, which is why
  // those rows expect 2.
  const detectionCase cases[] = {
      {"bare UTF-8 mark is too short for a mark", bytes({0xEF, 0xBB, 0xBF}), true, 2, 0},
      {"UTF-8 mark", bytes({0xEF, 0xBB, 0xBF}) + "a", true, 2, 3},
      {"UTF-32 LE mark wins over UTF-16 LE", bytes({0xFF, 0xFE, 0x00, 0x00}), true, 6, 4},
      {"UTF-16 LE mark", bytes({0xFF, 0xFE, 0x41, 0x00}), true, 4, 2},
      {"UTF-16 BE mark", bytes({0xFE, 0xFF, 0x00, 0x41}), true, 3, 2},
      {"UTF-32 BE mark", bytes({0x00, 0x00, 0xFE, 0xFF}), true, 5, 4},
      {"empty text", "", true, 2, 0},
      {"short ASCII", ascii.substr(0, 25), true, 2, 0},
      {"40 ASCII bytes", ascii.substr(0, 40), true, 2, 0},
      {"UTF-16 LE without mark", repeat(bytes({'A', 0}), 40), true, 4, 0},
      {"UTF-16 BE without mark", repeat(bytes({0, 'A'}), 40), true, 3, 0},
      {"short UTF-16 LE without mark", bytes({'R', 0, '1', 0, '\n', 0}), true, 4, 0},
      // Greek and Latin letters mixed: every other unit has a zero high half.
      {"UTF-16 LE, half its units beyond Latin-1", repeat(bytes({'A', 0, 0xA9, 0x03}), 20), true, 4, 0},
      {"UTF-16 LE, fewer than half its units Latin", repeat(bytes({'A', 0, 0xA9, 0x03, 0xA9, 0x03}), 20), true, 7, 0},
      {"odd length is no UTF-16", repeat(bytes({'A', 0}), 40) + "x", true, 2, 0},
      {"one NUL at byte 32", deckWithNul(32), true, 2, 0},
      {"one NUL at byte 1", deckWithNul(1), true, 2, 0},
      {"UTF-32 LE without mark is 8-bit", repeat(bytes({'A', 0, 0, 0}), 10), true, 2, 0},
      {"UTF-32 BE without mark is 8-bit", repeat(bytes({0, 0, 0, 'A'}), 10), true, 2, 0},
      {"zero bytes everywhere", std::string(400, '\0'), true, 2, 0},
      {"Latin-1 micro and ohm sign", "C1 a b 5\xB5 ; 10\xA9\n", true, 7, 0},
      {"UTF-8 micro sign", "C1 a b 5\xC2\xB5\n", true, 2, 0},
      // The whole text is judged, not its first 1000 bytes.
      {"Latin-1 after 1000 ASCII bytes", std::string(1000, 'a') + "\xE9", true, 7, 0},
      {"cut-off UTF-8 at the end", "ab\xE2\x82", true, 7, 0},
      {"UTF-8 surrogate", "\xED\xA0\x80", true, 7, 0},
      {"overlong UTF-8", "\xC0\xAF", true, 7, 0},
      {"four-byte UTF-8", "\xF0\x9F\x98\x80", true, 2, 0},
  };
  for (const detectionCase& c : cases) {
    // A new object for each row keeps one result from hiding a value the next call failed to set.
    cOxTextEncoding encoding;
    EXPECT_EQ(encoding.detectEncoding(c.text.data(), c.text.size()), c.decided) << c.name;
    EXPECT_EQ(encoding.getEncoding(), c.encoding) << c.name;
    EXPECT_EQ(encoding.getMarkLength(), c.markLength) << c.name;
  }
  cOxTextEncoding encoding;
  // A null pointer is the one input here that leaves detection undecided.
  EXPECT_FALSE(encoding.detectEncoding(nullptr, 4));
}

TEST(TextEncoding, DetectionResetsEarlierResult) {
  cOxTextEncoding encoding;
  const std::string marked = bytes({0xFE, 0xFF, 0x00, 0x41});
  // This first call leaves encoding 3 and a mark of two bytes behind. Neither may survive the
  // second call, or a caller would skip two bytes of real text.
  ASSERT_TRUE(encoding.detectEncoding(marked.data(), marked.size()));
  EXPECT_TRUE(encoding.detectEncoding("short", 5));
  EXPECT_EQ(encoding.getEncoding(), 2);
  EXPECT_EQ(encoding.getMarkLength(), 0u);
}

TEST(TextEncoding, Latin1TextComesBackByteForByte) {
  // All 256 byte values in order. 80 directly after 7F is a continuation byte with no lead, so the
  // text cannot be UTF-8 and is taken for Latin-1.
  std::string every;
  for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
  cOxTextEncoding load;
  ASSERT_TRUE(load.detectEncoding(every.data(), every.size()));
  ASSERT_EQ(load.getEncoding(), cOxTextEncoding::encodingLatin1);
  ASSERT_TRUE(load.convertToUtf8(every.data(), every.size()));
  const std::string utf8 = outputOf(load);
  // The lower 128 bytes stay single and the upper 128 take two bytes each, 384 in all.
  EXPECT_EQ(utf8.size(), 128u + 2u * 128u);
  EXPECT_TRUE(cOxTextEncoding::isValidUtf8(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size()));
  // The upper half starts at offset 128 with two bytes per character. B5 is 53 places after 80, so
  // its pair stands at 128 + 106 = 234.
  EXPECT_EQ(utf8.substr(128 + 2 * (0xB5 - 0x80), 2), "\xC2\xB5");

  cOxTextEncoding save;
  save.setEncoding(cOxTextEncoding::encodingLatin1);
  ASSERT_TRUE(save.convertFromUtf8(utf8.data(), utf8.size()));
  EXPECT_TRUE(outputOf(save) == every);

  // A typed micro sign takes the file's one-byte form; an ohm sign has none.
  const std::string typed = "5\xC2\xB5 and 10\xCE\xA9";
  EXPECT_FALSE(save.convertFromUtf8(typed.data(), typed.size()));
  // The position counts bytes of the UTF-8 input, not characters: one for 5, two for the micro
  // sign, five for the word with its blanks and two for 10. That makes it usable as a length, and
  // the next call converts exactly the part before the ohm sign.
  EXPECT_EQ(save.getUnconvertibleAt(), 10u);
  ASSERT_TRUE(save.convertFromUtf8(typed.data(), 10));
  EXPECT_EQ(outputOf(save), "5\xB5 and 10");
}

TEST(TextEncoding, LineEndModes) {
  struct eolCase {
    const char* name;
    std::string text;
    int encoding;
    bool found;
    int mode;
  };
  // Modes 1, 2 and 3 mean only CR, only LF and only CR LF. Mixed texts get 4, 5 or 6 after the
  // most frequent of the three in the same order. On a tie CR LF wins over the others and LF wins
  // over CR, so one CR and one LF give 5. LF followed by CR is two line ends, not a pair.
  const eolCase cases[] = {
      {"3 LF, 3 CR LF", "a\nb\nc\nd\r\ne\r\nf\r\n", 2, true, 6},
      {"3 LF, 2 CR LF", "a\nb\nc\nd\r\ne\r\n", 2, true, 5},
      {"1 CR, 1 LF", "a\rb\n", 2, true, 5},
      {"2 CR, 1 LF", "a\rb\rc\n", 2, true, 4},
      {"2 CR, 2 CR LF", "a\rb\rc\r\nd\r\n", 2, true, 6},
      {"only CR LF", "a\r\nb\r\n", 2, true, 3},
      {"only CR", "a\rb\r", 2, true, 1},
      {"only LF", "a\nb", 1, true, 2},
      {"CR as the last byte", "a\r", 2, true, 1},
      {"LF CR is LF then CR", "a\n\rb", 2, true, 5},
      {"no line end", "abc", 2, false, 0},
      {"not examined for UTF-16", "a\nb\n", 3, false, 0},
      {"not examined when undetected", "a\nb\n", 0, false, 0},
  };
  for (const eolCase& c : cases) {
    cOxTextEncoding encoding;
    // The encoding is set by hand so that the scan is tested apart from detection. It also decides
    // whether the scan runs: for UTF-16 and for undetected text the mode stays 0.
    encoding.setEncoding(c.encoding);
    EXPECT_EQ(encoding.detectEolMode(c.text.data(), c.text.size()), c.found) << c.name;
    EXPECT_EQ(encoding.getEolMode(), c.mode) << c.name;
  }
}

TEST(TextEncoding, LineEndScanStartsAfterTheMark) {
  // A UTF-8 text whose mark is followed by CR LF line ends only.
  const std::string text = bytes({0xEF, 0xBB, 0xBF}) + repeat("line of text\r\n", 4);
  cOxTextEncoding encoding;
  ASSERT_TRUE(encoding.detectEncoding(text.data(), text.size()));
  ASSERT_EQ(encoding.getMarkLength(), 3u);
  // The whole buffer is passed, mark included. The scan skips the mark itself by the length that
  // detectEncoding stored, so both calls need the same start of text.
  EXPECT_TRUE(encoding.detectEolMode(text.data(), text.size()));
  EXPECT_EQ(encoding.getEolMode(), 3);
  // The result of an earlier call does not survive a text without line ends.
  EXPECT_FALSE(encoding.detectEolMode(text.data(), 5));
  EXPECT_EQ(encoding.getEolMode(), 0);
}

struct toUtf8Case {
  const char* name;
  int encoding;
  std::string utf16;
  std::string utf8;
};

TEST(TextEncoding, Utf16ToUtf8AtSurrogatesAndBrokenInput) {
  // A pair joins ten bits from each half and adds 10000 hex: D83D gives 3D and DE00 gives 200, so
  // the result is 1F600, or F0 9F 98 80 in UTF-8. A high half takes the low ten bits of whatever
  // unit follows, so 0041 after D83D gives 1F441. With no full unit after it, a high half yields
  // nothing.
  const toUtf8Case cases[] = {
      {"BMP, little-endian", 4, bytes({0x41, 0x00, 0xE9, 0x00, 0xAC, 0x20}),
       bytes({0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC})},
      {"BMP, big-endian", 3, bytes({0x00, 0x41, 0x00, 0xE9, 0x20, 0xAC}),
       bytes({0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC})},
      {"surrogate pair", 4, bytes({0x3D, 0xD8, 0x00, 0xDE}), bytes({0xF0, 0x9F, 0x98, 0x80})},
      {"surrogate pair, big-endian", 3, bytes({0xD8, 0x3D, 0xDE, 0x00}), bytes({0xF0, 0x9F, 0x98, 0x80})},
      {"highest pair", 4, bytes({0xFF, 0xDB, 0xFF, 0xDF}), bytes({0xF4, 0x8F, 0xBF, 0xBF})},
      {"odd trailing byte ignored", 4, bytes({0x41, 0x00, 0x42}), "A"},
      {"lone low half passes", 4, bytes({0x00, 0xDC, 0x41, 0x00}), bytes({0xED, 0xB0, 0x80, 0x41})},
      {"high half in the last unit", 4, bytes({0x41, 0x00, 0x3D, 0xD8}), "A"},
      {"high half with one byte after", 4, bytes({0x3D, 0xD8, 0x41}), ""},
      {"high half before a plain unit", 4, bytes({0x3D, 0xD8, 0x41, 0x00}), bytes({0xF0, 0x9F, 0x91, 0x81})},
      {"mark left in becomes U+FEFF", 4, bytes({0xFF, 0xFE, 0x41, 0x00}), bytes({0xEF, 0xBB, 0xBF, 0x41})},
      {"two-byte form", 3, bytes({0x07, 0xFF}), bytes({0xDF, 0xBF})},
      {"NUL unit", 4, bytes({0x00, 0x00, 0x41, 0x00}), std::string("\0A", 2)},
      {"empty", 4, "", ""},
  };
  for (const toUtf8Case& c : cases) {
    cOxTextEncoding encoding;
    encoding.setEncoding(c.encoding);
    // Broken input does not make the call fail. The return value says only that this encoding can
    // be converted.
    ASSERT_TRUE(encoding.convertToUtf8(c.utf16.data(), c.utf16.size())) << c.name;
    EXPECT_EQ(outputOf(encoding), c.utf8) << c.name;
    // The output ends in a NUL that its length does not count, so it can also be used as a C
    // string.
    EXPECT_EQ(encoding.getOutput().data()[encoding.getOutput().length()], '\0') << c.name;
  }
}

TEST(TextEncoding, Utf8ToUtf16WithMarkAndTerminator) {
  struct fromUtf8Case {
    const char* name;
    int encoding;
    std::string utf8;
    std::string utf16;
  };
  // Each expected text begins with the byte order mark, even for empty input. In the row beyond
  // 10FFFF the sequence stands for 1FFFFF. Less 10000 this is 1EFFFF, whose upper part 7BF added
  // to D800 gives DFBF and whose low ten bits give DFFF.
  const fromUtf8Case cases[] = {
      {"big-endian", 3, bytes({0x41, 0xC3, 0xA9}), bytes({0xFE, 0xFF, 0x00, 0x41, 0x00, 0xE9})},
      {"little-endian", 4, bytes({0x41, 0xE2, 0x82, 0xAC}), bytes({0xFF, 0xFE, 0x41, 0x00, 0xAC, 0x20})},
      {"pair, little-endian", 4, bytes({0xF0, 0x9F, 0x98, 0x80}), bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE})},
      {"pair, big-endian", 3, bytes({0xF4, 0x8F, 0xBF, 0xBF}), bytes({0xFE, 0xFF, 0xDB, 0xFF, 0xDF, 0xFF})},
      {"stray continuation byte", 3, bytes({0x80}), bytes({0xFE, 0xFF, 0x00, 0x80})},
      {"cut-off sequence yields nothing", 4, bytes({0x41, 0xE2, 0x82}), bytes({0xFF, 0xFE, 0x41, 0x00})},
      {"beyond 10FFFF keeps low 16 bits", 3, bytes({0xF7, 0xBF, 0xBF, 0xBF}),
       bytes({0xFE, 0xFF, 0xDF, 0xBF, 0xDF, 0xFF})},
      {"empty", 3, "", bytes({0xFE, 0xFF})},
  };
  for (const fromUtf8Case& c : cases) {
    for (const bool withMark : {true, false}) {
      cOxTextEncoding encoding;
      encoding.setEncoding(c.encoding);
      ASSERT_TRUE(encoding.convertFromUtf8(c.utf8.data(), c.utf8.size(), withMark)) << c.name;
      // Without the mark the output must be the same apart from its first two bytes.
      EXPECT_EQ(outputOf(encoding), withMark ? c.utf16 : c.utf16.substr(2)) << c.name;
      // The terminator is one whole UTF-16 unit, so two zero bytes have to follow the counted
      // output.
      const char* end = encoding.getOutput().data() + encoding.getOutput().length();
      EXPECT_EQ(end[0], '\0') << c.name;
      EXPECT_EQ(end[1], '\0') << c.name;
    }
  }
}

TEST(TextEncoding, RoundTripThroughBothByteOrders) {
  std::string utf8;
  // Encodes code points by hand, so the expected text does not come from the class under test. The
  // limits 80, 800 and 10000 hex are where UTF-8 moves to two, three and four bytes.
  auto append = [&](unsigned cp) {
    if (cp < 0x80) {
      utf8 += static_cast<char>(cp);
    } else if (cp < 0x800) {
      utf8 += static_cast<char>(0xC0 | (cp >> 6));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (cp >> 12));
      utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (cp >> 18));
      utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    }
  };
  // The loops leave out D800 to DFFF, which are surrogate halves and not characters. The steps
  // only sample the ranges, but they reach all four sequence lengths.
  for (unsigned cp = 1; cp < 0xD800; cp += 7) append(cp);
  for (unsigned cp = 0xE000; cp <= 0x10FFFF; cp += 613) append(cp);
  // Steps of 613 stop 568 short of the highest code point, so it is added separately.
  append(0x10FFFF);

  for (int order : {3, 4}) {
    cOxTextEncoding to16;
    to16.setEncoding(order);
    ASSERT_TRUE(to16.convertFromUtf8(utf8.data(), utf8.size()));
    const std::string utf16 = outputOf(to16);

    // A second object sees only the bytes, so the byte order has to be found from the mark and
    // cannot be left over from the conversion.
    cOxTextEncoding detect;
    ASSERT_TRUE(detect.detectEncoding(utf16.data(), utf16.size()));
    ASSERT_EQ(detect.getEncoding(), order);
    ASSERT_EQ(detect.getMarkLength(), 2u);
    // The two mark bytes are skipped here because the conversion would turn them into U+FEFF at
    // the front of the text.
    ASSERT_TRUE(detect.convertToUtf8(utf16.data() + 2, utf16.size() - 2));
    EXPECT_TRUE(outputOf(detect) == utf8) << "byte order " << order;
  }
}

TEST(TextEncoding, OtherEncodingsAreNotConverted) {
  cOxTextEncoding encoding;
  encoding.setEncoding(4);
  const std::string utf16 = bytes({0x41, 0x00, 0x42, 0x00});
  ASSERT_TRUE(encoding.convertToUtf8(utf16.data(), utf16.size()));
  // One object is used throughout on purpose. A refused conversion has to leave the output of the
  // last successful one in place, so the return value must be checked before the output is used.
  for (int other : {0, 1, 2, 5, 6}) {
    encoding.setEncoding(other);
    EXPECT_FALSE(encoding.convertToUtf8(utf16.data(), utf16.size())) << other;
    EXPECT_FALSE(encoding.convertFromUtf8("xyz", 3)) << other;
    EXPECT_EQ(outputOf(encoding), "AB") << other;
  }
}

}  // namespace
}  // namespace ox3
