#ifndef OX_BASE_COXTEXTENCODING_H
#define OX_BASE_COXTEXTENCODING_H

#include <cstddef>

#include "base/cOxVectorMemory.h"

namespace ox3 {

// Finds how a text file is encoded and which line ends it uses, and
// converts UTF-16 and 8-bit (Latin-1) text to UTF-8 and back, so that a
// file saved comes back in the form it was read in. The byte order of
// UTF-16 without a mark is judged from the first 1000 bytes; whether a
// text is valid UTF-8 from all of it.
class cOxTextEncoding {
 public:
  // Encodings; 1 is accepted wherever 2 is but never detected.
  static constexpr int encodingNone = 0;
  static constexpr int encodingUtf8Plain = 1;
  static constexpr int encodingUtf8 = 2;
  static constexpr int encodingUtf16BigEndian = 3;
  static constexpr int encodingUtf16LittleEndian = 4;
  static constexpr int encodingUtf32BigEndian = 5;
  static constexpr int encodingUtf32LittleEndian = 6;
  // A text that is no valid UTF-8: each byte stands for its Latin-1
  // character (U+0000 to U+00FF).
  static constexpr int encodingLatin1 = 7;

  // Line-end modes.
  static constexpr int eolNone = 0;
  static constexpr int eolCr = 1;
  static constexpr int eolLf = 2;
  static constexpr int eolCrLf = 3;
  static constexpr int eolMixedCr = 4;
  static constexpr int eolMixedLf = 5;
  static constexpr int eolMixedCrLf = 6;

  cOxTextEncoding() = default;

  // Sets the encoding and the mark length from a byte-order mark (texts of
  // at least 4 bytes). Without one, a text is UTF-16 only when its zero
  // bytes fall on every other byte (see isUtf16WithoutMark); any other text
  // is 8-bit: UTF-8 when it is valid UTF-8, else Latin-1, NUL bytes kept
  // either way. False only for a null text.
  bool detectEncoding(const char* text, std::size_t n);
  // An even count of bytes whose first min(n, 1000) hold zero bytes on one
  // parity only, at least on every other unit of it: the high halves of
  // mostly Latin characters. Sets the byte order (3 or 4) when true. One
  // NUL byte in an 8-bit text is no such pattern.
  bool isUtf16WithoutMark(const unsigned char* text, std::size_t n);
  // Every sequence is a shortest form of a code point up to 10FFFF, no
  // surrogate, none cut off by the end.
  static bool isValidUtf8(const unsigned char* text, std::size_t n);
  // For encodings 1 and 2 only: sets the line-end mode from the text after
  // the mark; false when no line end was found.
  bool detectEolMode(const char* text, std::size_t n);

  // For encodings 3 and 4: UTF-16 (without its mark) to NUL-terminated
  // UTF-8 in the output; for encoding 7 each byte to its character. False
  // for other encodings, and for input whose output could reach 4 GiB; the
  // output is then left alone.
  bool convertToUtf8(const char* text, std::size_t n);
  // For encodings 3 and 4: UTF-8 to the mark (when withMark) and UTF-16
  // units followed by a zero unit; the output length leaves the zero unit
  // out. For encoding 7: each character to its byte, followed by a NUL; false
  // at the first character above U+00FF (or a broken sequence), whose byte
  // offset in the input getUnconvertibleAt then gives.
  bool convertFromUtf8(const char* text, std::size_t n, bool withMark = true);

  int getEncoding() const { return mEncoding; }
  void setEncoding(int encoding) { mEncoding = encoding; }
  int getEolMode() const { return mEolMode; }
  unsigned getMarkLength() const { return mMarkLength; }
  std::size_t getUnconvertibleAt() const { return mUnconvertibleAt; }
  const cOxVectorMemory<char>& getOutput() const { return mOutput; }

 private:
  cOxVectorMemory<char> mOutput;
  int mEncoding = encodingNone;
  int mEolMode = eolNone;
  unsigned mMarkLength = 0;
  std::size_t mUnconvertibleAt = 0;

  bool convertLatin1ToUtf8(const char* text, std::size_t n);
  bool convertUtf8ToLatin1(const char* text, std::size_t n);
};

}  // namespace ox3

#endif  // OX_BASE_COXTEXTENCODING_H
