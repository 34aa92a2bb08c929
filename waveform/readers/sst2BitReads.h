#ifndef OX_WAVEFORM_READERS_SST2BITREADS_H
#define OX_WAVEFORM_READERS_SST2BITREADS_H

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "base/parsers/cBitWiseParser.h"

// Bit reads of the SST2 decoders with the end of the data made visible.
namespace ox3::sst2BitReads {

// The byte offset of the next byte the reader loads.
template <class File>
uint64_t position(cBitWiseParser<File>& reader) {
  if constexpr (std::is_same_v<File, cOxMemoryFile>) {
    return reader.file.readPosition;
  } else {
    if (reader.file.stream == nullptr) return 0;
    const off_t at = ::ftello(reader.file.stream);
    return at < 0 ? 0 : static_cast<uint64_t>(at);
  }
}

// True once a byte past the data was loaded. The memory reader then reads
// the spare byte behind the data; every read here is of one bit and tests
// this first, so no read goes further than that one byte.
template <class File>
bool ended(cBitWiseParser<File>& reader) {
  if constexpr (std::is_same_v<File, cOxMemoryFile>) {
    return reader.file.data == nullptr || reader.file.readPosition > reader.file.size;
  } else {
    return reader.file.stream == nullptr || std::feof(reader.file.stream) || std::ferror(reader.file.stream);
  }
}

// 0 without reading once the data has ended.
template <class File>
unsigned bit(cBitWiseParser<File>& reader) {
  if (ended(reader)) return 0;
  unsigned char bits = 0;
  reader.readBitwise(1, bits);
  return bits & 1u;
}

// `bits` bits, most significant first, kept in the low 64; false at the end
// of the data with the bits read so far.
template <class File>
bool readWide(cBitWiseParser<File>& reader, uint64_t& value, uint64_t bits) {
  value = 0;
  for (uint64_t i = 0; i < bits; ++i) {
    const unsigned next = bit(reader);
    if (ended(reader)) return false;
    value = value << 1 | next;
  }
  return true;
}

}  // namespace ox3::sst2BitReads

#endif  // OX_WAVEFORM_READERS_SST2BITREADS_H
