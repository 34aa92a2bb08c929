#ifndef OX_TESTS_WAVEFORM_READERS_SST2TESTSUPPORT_H
#define OX_TESTS_WAVEFORM_READERS_SST2TESTSUPPORT_H

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "waveform/readers/cSST2FileData.h"

namespace ox3::test {

// A bit stream as SST2 data holds it: most significant bit first, every
// table of the test sections being the plain 8-bit code (symbol s is the
// eight bits of s).
class sst2TestBits {
 public:
  std::string bytes;

  sst2TestBits& put(uint64_t value, unsigned count) {
    for (unsigned i = count; i-- > 0;) {
      if (used_ == 8) {
        bytes += '\0';
        used_ = 0;
      }
      if (value >> i & 1) bytes.back() = static_cast<char>(bytes.back() | 0x80 >> used_);
      ++used_;
    }
    return *this;
  }
  sst2TestBits& symbol(uint64_t s) { return put(s, 8); }
  sst2TestBits& symbols(std::initializer_list<uint64_t> list) {
    for (uint64_t s : list) symbol(s);
    return *this;
  }
  // Sizes up to 16 are the symbol; larger ones are 2^n + 1 + an n-bit number.
  sst2TestBits& size(uint64_t v) {
    if (v <= 16) return symbol(v);
    unsigned n = 4;
    while (v > (2ull << n)) ++n;
    return symbol(n + 13).put(v - 1 - (1ull << n), n);
  }
  sst2TestBits& value(uint64_t v, unsigned count = 8) {
    for (unsigned i = count; i-- > 0;) symbol(v >> (8 * i) & 0xFF);
    return *this;
  }
  sst2TestBits& real(double v) {
    uint64_t raw;
    std::memcpy(&raw, &v, sizeof raw);
    return value(raw);
  }

 private:
  unsigned used_ = 8;
};

inline ox3::SST2FileData::cCompressionTable sst2TestByteCode() {
  ox3::SST2FileData::cCompressionTable table;
  for (uint32_t s = 0; s < 256; ++s) table.tree.insertLeaf(8, static_cast<uint16_t>(s << 8), s);
  return table;
}

// `tables` tables of the 8-bit code; table 10 is left empty when asked.
inline ox3::SST2FileData::cSectionData sst2TestSection(unsigned tables = 13, bool emptyKindTree = false) {
  ox3::SST2FileData::cSectionData section;
  const ox3::SST2FileData::cCompressionTable code = sst2TestByteCode();
  for (unsigned t = 0; t < tables; ++t) section.insertCompressionTable(t, code);
  if (emptyKindTree && tables > 10) section.compressionTables[10] = ox3::SST2FileData::cCompressionTable();
  return section;
}

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_READERS_SST2TESTSUPPORT_H
