#ifndef OX_BASE_CBITWISEPARSER_H
#define OX_BASE_CBITWISEPARSER_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "base/files/cOxMemoryFile.h"
#include "base/cOxVectorMemory.h"

namespace ox3 {

// A binary file read through a stdio stream. It has no operations of its
// own: its owner opens the stream ("rb"), stores the size and closes it.
class cOxBinFile {
 public:
  cOxBinFile() { scratch.resize(16); }
  cOxBinFile(const cOxBinFile&) = delete;
  cOxBinFile& operator=(const cOxBinFile&) = delete;
  ~cOxBinFile() {
    if (stream != nullptr) std::fclose(stream);
  }

  FILE* stream = nullptr;
  // Multi-byte values are read into it to reverse their byte order.
  cOxVectorMemory<char> scratch;
  uint64_t size = 0;
};

// Reads a binary file as a stream of bit fields of 0 to 8 bits, most
// significant bit first. Neither the end of the data nor read errors are
// detected: callers test the file after each read (the stream's indicators,
// or the memory file's read position against its size).
template <class File>
class cBitWiseParser {
 public:
  cBitWiseParser() = default;

  // Forgets the loaded byte: the next read loads a fresh one.
  void clearBitBuffer() {
    m_currentByte = 0;
    m_bitOffset = kNoByte;
  }
  // Absolute byte offset; the seek result is not reported.
  void setStreamPosition(unsigned long long position);
  // The next count bits (at most 8), right-aligned in bits.
  void readBitwise(unsigned int count, unsigned char& bits);
  // Memory files only: the next count bits of a stream of little-endian
  // 32-bit words, least significant first. The caller holds word and
  // bitsLeft between calls and masks the unused high bits of value off.
  template <class Value, class Word>
  void getBits(unsigned int count, Value& value, Word& word, unsigned int& bitsLeft);

  // Two lower-case hexadecimal digits, high nibble first.
  std::string pchar(char c) const;
  // Eight '0'/'1' characters, most significant bit first.
  std::string pbit(char c) const;
  // Two-line dump of the next count bytes in hexadecimal and binary; the
  // bit reader's state is neither used nor changed.
  std::string getNBytesHexBin(unsigned int count);

  File file;

 private:
  static constexpr unsigned kNoByte = 100;
  void loadByte();
  uint32_t loadWord();

  unsigned char m_currentByte = 0;
  unsigned int m_bitOffset = kNoByte;
};

template <class File>
template <class Value, class Word>
void cBitWiseParser<File>::getBits(unsigned int count, Value& value, Word& word,
                                   unsigned int& bitsLeft) {
  static_assert(std::is_same_v<File, cOxMemoryFile>, "memory files only");
  if (count > 32) count = 32;
  if (bitsLeft == 0) {
    word = static_cast<Word>(loadWord());
    value = static_cast<Value>(word);
    bitsLeft = 32 - count;
    return;
  }
  uint32_t bits = static_cast<uint32_t>(word) >> (32 - bitsLeft);
  if (bitsLeft < count) {
    word = static_cast<Word>(loadWord());
    bits |= static_cast<uint32_t>(word) << bitsLeft;
    bitsLeft = bitsLeft + 32 - count;
  } else {
    bitsLeft -= count;
  }
  value = static_cast<Value>(bits);
}

extern template class cBitWiseParser<cOxBinFile>;
extern template class cBitWiseParser<cOxMemoryFile>;

}  // namespace ox3

#endif  // OX_BASE_CBITWISEPARSER_H
