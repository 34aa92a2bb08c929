#ifndef OX_BASE_UTF8_16_H
#define OX_BASE_UTF8_16_H

#include <cstddef>
#include <cstdio>
#include <memory>

namespace ox3 {

// Encodings and byte-order marks of the UTF-16 <-> UTF-8 decoders, the
// buffer converter and the file writer. Nothing here validates its input:
// invalid UTF-8, lone surrogates and odd lengths are converted or skipped.
class Utf8_16 {
 public:
  enum encodingType { eNone = 0, eUtf16BigEndian = 1, eUtf16LittleEndian = 2, eUtf8 = 3 };
  // Where the iterators stand in a UTF-8 sequence: at its lead byte, or
  // with three, two or one of its continuation bytes still to come.
  enum sequenceState { eAtLeadByte = 0, eThreeBytesLeft = 1, eTwoBytesLeft = 2, eOneByteLeft = 3 };

  // Indexed by encodingType; UTF-16 uses the first 2 bytes, UTF-8 all 3.
  static const unsigned char k_Boms[4][3];

  // Bytes in the mark of an encoding: 2 for UTF-16, 3 for UTF-8, else 0.
  static std::size_t markLength(encodingType encoding);
  // The encoding whose mark p[0, n) starts with, or eNone.
  static encodingType detectMark(const unsigned char* p, std::size_t n);

  // Writes the UTF-8 of n bytes of UTF-16 (little-endian for
  // eUtf16LittleEndian, big-endian otherwise) to out and returns the count
  // of bytes written; out needs room for n + n / 2 bytes.
  static std::size_t convertUtf16ToUtf8(const unsigned char* in, std::size_t n, encodingType encoding,
                                        unsigned char* out);
  // Writes the UTF-16 units of n bytes of UTF-8 in the given byte order and
  // returns the count of bytes written; out needs room for 2 * n bytes.
  static std::size_t convertUtf8ToUtf16(const unsigned char* in, std::size_t n, bool bigEndian,
                                        unsigned char* out);
};

// UTF-8 decoder. After each step value() holds a whole code point when
// isComplete(); a sequence cut off by the end yields nothing. Leads from F0
// up (F8 to FF included) start four bytes, E0 three, C0 two; any other byte
// is a character of its own value.
class Utf8_Iter {
 public:
  Utf8_Iter() = default;
  void reset();
  // Starts on p[0, n) and takes the first byte.
  void set(const unsigned char* p, std::size_t n, Utf8_16::encodingType encoding);
  // Takes the next byte; past the last byte more() turns false.
  Utf8_Iter& operator++();
  // Back to a character boundary without moving.
  void toStart() { mState = Utf8_16::eAtLeadByte; }

  bool more() const { return !mPassedEnd; }
  bool isComplete() const { return mState == Utf8_16::eAtLeadByte; }
  unsigned value() const { return mValue; }

 private:
  Utf8_16::encodingType mEncoding = Utf8_16::eNone;
  int mState = Utf8_16::eAtLeadByte;
  unsigned mValue = 0;
  const unsigned char* mStart = nullptr;
  const unsigned char* mCurrent = nullptr;
  const unsigned char* mEnd = nullptr;
  bool mPassedEnd = false;
};

// UTF-16 decoder giving UTF-8 bytes one at a time. Little-endian for
// eUtf16LittleEndian, big-endian for any other encoding. A high surrogate
// takes the next unit as its low half unchecked; a lone low half passes as
// a code point. An odd last byte or a high half in the last unit ends it.
class Utf16_Iter {
 public:
  Utf16_Iter() = default;
  void reset();
  // Starts on p[0, n) and makes the first UTF-8 byte available.
  void set(const unsigned char* p, std::size_t n, Utf8_16::encodingType encoding);
  // Makes the next UTF-8 byte available; at the end more() turns false.
  Utf16_Iter& operator++();

  bool more() const { return !mPassedEnd; }
  unsigned char get() const { return mOutput; }

 private:
  void takeUnit();
  unsigned readUnit(const unsigned char* at) const;

  Utf8_16::encodingType mEncoding = Utf8_16::eNone;
  int mState = Utf8_16::eAtLeadByte;
  unsigned char mOutput = 0;
  unsigned mCodePoint = 0;
  const unsigned char* mStart = nullptr;
  const unsigned char* mCurrent = nullptr;
  const unsigned char* mEnd = nullptr;
  bool mPassedEnd = false;
};

// Converts a text buffer to UTF-8. The encoding is taken from the byte-order
// mark on the first call and kept; later calls skip no mark. Without a mark
// the output is the input itself.
class Utf8_16_Read {
 public:
  Utf8_16_Read() = default;
  Utf8_16_Read(const Utf8_16_Read&) = delete;
  Utf8_16_Read& operator=(const Utf8_16_Read&) = delete;
  ~Utf8_16_Read();

  // Returns the count of bytes now at getOutput() (not NUL-terminated).
  // Buffers of 4 GiB or more, and UTF-16 whose output would reach it,
  // throw std::length_error.
  unsigned convert(char* buffer, std::size_t n);
  // Sets the encoding from the stored input and returns the mark length.
  unsigned determineEncoding();

  const char* getOutput() const { return mOutput; }
  Utf8_16::encodingType getEncoding() const { return mEncoding; }

 private:
  Utf8_16::encodingType mEncoding = Utf8_16::eNone;
  const unsigned char* mInput = nullptr;
  const char* mOutput = nullptr;
  unsigned mAreaSize = 0;
  bool mFirstRead = true;
  unsigned mLength = 0;
  Utf16_Iter mIter;
  std::unique_ptr<char[]> mArea;  // owned output, only for UTF-16
};

// Writes UTF-8 input to a file in a chosen encoding, with the byte-order
// mark before the first block after each setfile. The writer owns the file
// and closes it in fclose() or its destructor.
class Utf8_16_Write {
 public:
  Utf8_16_Write() = default;
  Utf8_16_Write(const Utf8_16_Write&) = delete;
  Utf8_16_Write& operator=(const Utf8_16_Write&) = delete;
  ~Utf8_16_Write();

  void setfile(FILE* file);
  void setEncoding(Utf8_16::encodingType encoding) { mEncoding = encoding; }
  // The standard write's item count: 1 when the block was written, else 0
  // (also without a file or for 4 GiB or more). Each call decodes its own
  // bytes; a character cut by the end of the call is dropped.
  std::size_t fwrite(const void* data, std::size_t n);
  // Releases the area, closes and forgets the file; the close result, or 0
  // without a file.
  int fclose();

 private:
  Utf8_16::encodingType mEncoding = Utf8_16::eNone;
  FILE* mFile = nullptr;
  std::unique_ptr<unsigned char[]> mArea;
  unsigned mAreaInputSize = 0;
  bool mFirstWrite = true;
};

}  // namespace ox3

#endif  // OX_BASE_UTF8_16_H
