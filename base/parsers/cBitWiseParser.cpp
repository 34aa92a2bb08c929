/*
 * Serves bit fields, 32-bit words and byte dumps from a stdio stream or a memory file, the branch
 * being picked at compile time from File. Bit reads keep one loaded byte and the number of its
 * bits already used, and fetch the next byte once those are spent or a field runs past them.
 * Moving the position drops that byte, while word reads and dumps advance the file and leave it
 * alone.
 */
#include "base/parsers/cBitWiseParser.h"

#include <sys/types.h>

#include <cstring>
#include <vector>

#include "base/parsers/cParserBaseFileIteratorHandler.h"

namespace ox3 {

template <class File>
void cBitWiseParser<File>::setStreamPosition(unsigned long long position) {
  if constexpr (std::is_same_v<File, cOxMemoryFile>) {
    file.readPosition = position;
  } else {
    if (file.stream != nullptr) ::fseeko(file.stream, static_cast<off_t>(position), SEEK_SET);
  }
  // Without this the next field would still take leftover bits of the byte loaded before the move.
  clearBitBuffer();
}

template <class File>
void cBitWiseParser<File>::loadByte() {
  if constexpr (std::is_same_v<File, cOxMemoryFile>) {
    // Past the data this takes the spare bytes the memory file keeps.
    if (file.data == nullptr) return;
    m_currentByte = static_cast<unsigned char>(file.data[file.readPosition]);
    ++file.readPosition;
  } else {
    unsigned char byte = 0;
    // A read that delivers nothing leaves the current byte as it was.
    if (file.stream != nullptr && std::fread(&byte, 1, 1, file.stream) == 1) m_currentByte = byte;
  }
}

template <class File>
uint32_t cBitWiseParser<File>::loadWord() {
  uint32_t word = 0;
  if constexpr (std::is_same_v<File, cOxMemoryFile>) {
    if (file.data == nullptr) return word;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data + file.readPosition);
    // Built by shifts, so the host's byte order does not matter: bytes 78 56 34 12 give
    // 0x12345678.
    word = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    file.readPosition += 4;
  }
  return word;
}

template <class File>
void cBitWiseParser<File>::readBitwise(unsigned int count, unsigned char& bits) {
  if (count > 8) count = 8;
  // The offset counts used bits: 8 is a spent byte, the larger start value no byte at all. Even a
  // count of 0 loads a byte here, and then yields 0.
  if (m_bitOffset > 7) {
    loadByte();
    m_bitOffset = 0;
  }
  const unsigned o = m_bitOffset;
  const unsigned current = m_currentByte;
  if (count == 8) {
    if (o == 0) {
      bits = m_currentByte;
      m_bitOffset = 8;
      return;
    }
    // With o = 3 the low 5 bits move to the top and the next byte's upper 3 bits fill in below.
    // The offset stays 3, as just those 3 bits of the new byte are used.
    unsigned value = (current << o) & 0xFF;
    loadByte();
    value |= static_cast<unsigned>(m_currentByte) >> (8 - o);
    bits = static_cast<unsigned char>(value);
    return;
  }
  const unsigned left = 8 - o;
  if (count == left) {
    bits = static_cast<unsigned char>(current & ((1u << count) - 1));
    m_bitOffset = 8;
  } else if (count < left) {
    // With o = 2 and count = 3, 6 bits are left: the shift by 3 drops those still to come, the
    // mask the 2 already used.
    bits = static_cast<unsigned char>((current >> (left - count)) & ((1u << count) - 1));
    m_bitOffset = o + count;
  } else {
    // The field crosses into the next byte.
    const unsigned next = o + count - 8;
    // With o = 6 and count = 5, left is 2 and next is 3: two old bits move up by 3, and the new
    // byte's top 3 bits, shifted down by 5, fill the gap.
    unsigned value = (current & ((1u << left) - 1)) << next;
    loadByte();
    m_bitOffset = next;
    value |= static_cast<unsigned>(m_currentByte) >> (8 - next);
    bits = static_cast<unsigned char>(value);
  }
}

template <class File>
std::string cBitWiseParser<File>::pchar(char c) const {
  return cParserBaseFileIteratorHandler::pchar(c);
}

template <class File>
std::string cBitWiseParser<File>::pbit(char c) const {
  const auto byte = static_cast<unsigned char>(c);
  std::string bits(8, '0');
  for (int i = 0; i < 8; ++i)
    if (byte & (0x80u >> i)) bits[static_cast<size_t>(i)] = '1';
  return bits;
}

template <class File>
std::string cBitWiseParser<File>::getNBytesHexBin(unsigned int count) {
  // The dump starts at the file's position, so bits still waiting in the loaded byte do not appear
  // in it. It is shorter than count when the data ends sooner.
  std::vector<char> bytes;
  if constexpr (std::is_same_v<File, cOxMemoryFile>) {
    if (file.data != nullptr && file.readPosition < file.size) {
      const uint64_t available = file.size - file.readPosition;
      const uint64_t n = count < available ? count : available;
      bytes.assign(file.data + file.readPosition, file.data + file.readPosition + n);
      file.readPosition += n;
    }
  } else {
    if (file.stream != nullptr && count > 0) {
      bytes.resize(count);
      bytes.resize(std::fread(bytes.data(), 1, count, file.stream));
    }
  }
  std::string hex, bin;
  for (char c : bytes) {
    hex.append(1, ' ').append(pchar(c)).append(6, ' ');
    bin.append(2, ' ').append(pbit(c));
  }
  hex.append(1, '\n').append(bin).append(1, '\n');
  return hex;
}

// The header declares these two instantiations extern while the bodies are here, so another File
// type needs its own line.
template class cBitWiseParser<cOxBinFile>;
template class cBitWiseParser<cOxMemoryFile>;

}  // namespace ox3
