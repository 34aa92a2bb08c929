#ifndef OX_TESTS_WAVEFORM_ACCESS_WDBBLOCKTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_ACCESS_WDBBLOCKTESTSUPPORT_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/parsers/cBitWiseParser.h"
#include "tests/support/oxTestTempDirectory.h"

// WDB and WDB15 bytes written from the block layout, and a real file of
// them opened through both file handles.
namespace ox3::test::wdb {

// Both handles of one file, as a source file record opens them.
class handles {
 public:
  explicit handles(const std::string& content) {
    name = (dir / "blocks.wdb").string();
    std::ofstream(name, std::ios::binary) << content;
    mapped.file.openFile(name);
    buffered.file.stream = std::fopen(name.c_str(), "rb");
    buffered.file.size = content.size();
  }
  oxTestTempDirectory dir;
  std::string name;
  cBitWiseParser<cOxMemoryFile> mapped;
  cBitWiseParser<cOxBinFile> buffered;
};

inline std::string bytes(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += static_cast<char>(v);
  return text;
}

inline std::string bigEndian(uint64_t value, unsigned width) {
  std::string text;
  for (unsigned i = width; i-- > 0;) text += static_cast<char>(value >> (8 * i) & 0xFF);
  return text;
}

inline uint64_t bitsOf(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  return bits;
}

inline uint32_t bitsOf(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  return bits;
}

inline std::string bigEndianDoubles(const std::vector<double>& values) {
  std::string text;
  for (double v : values) text += bigEndian(bitsOf(v), 8);
  return text;
}

// A compressed word section in its widest form: the first word, method 4,
// then every difference as four bytes.
inline std::string wordSection(const std::vector<uint32_t>& words) {
  std::string text = bigEndian(words.at(0), 4) + '\x04';
  for (size_t i = 1; i < words.size(); ++i) text += bigEndian(words[i] - words[i - 1], 4);
  return text;
}

// The double section: high halves, then (when asked) low halves.
inline std::string doubleSection(const std::vector<double>& values, bool withLowHalves = true) {
  if (values.size() == 1) return bigEndianDoubles(values);
  std::vector<uint32_t> high, low;
  for (double v : values) {
    high.push_back(static_cast<uint32_t>(bitsOf(v) >> 32));
    low.push_back(static_cast<uint32_t>(bitsOf(v)));
  }
  return wordSection(high) + (withLowHalves ? wordSection(low) : std::string());
}

// A block header from the 0x70 marker on: block kind, the first number
// (code 20: four bytes), for kinds 3, 5 and 7 the value count, then for
// kinds 2 to 7 an ignored byte and the type code, and for kinds 2 to 5
// `skipped` bytes up to a 0x09.
inline std::string header(int blockKind, uint32_t first, uint32_t count, int type,
                          const std::string& skipped = "") {
  std::string text = bytes({0x70, blockKind, 20}) + bigEndian(first, 4);
  if (blockKind < 2 || blockKind > 7) return text;
  if (blockKind == 3 || blockKind == 5 || blockKind == 7) text += '\x14' + bigEndian(count, 4);
  text += bytes({0x00, type});
  if (blockKind <= 5 && type != 0x09) text += skipped + '\x09';
  return text;
}

// A WDB15 block: the 0x40 marker, a header naming n values, the sections.
inline std::string wdb15Block(int blockKind, int type, uint32_t n, const std::string& sections) {
  return '\x40' + header(blockKind, blockKind == 3 || blockKind == 5 || blockKind == 7 ? 1 : n, n, type) + sections;
}

}  // namespace ox3::test::wdb

#endif  // OX_TESTS_WAVEFORM_ACCESS_WDBBLOCKTESTSUPPORT_H
