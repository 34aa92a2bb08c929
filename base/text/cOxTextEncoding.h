#ifndef OX_BASE_COXTEXTENCODING_H
#define OX_BASE_COXTEXTENCODING_H

#include <cstddef>
#include <vector>

#include "base/cOxVectorMemory.h"

namespace ox3 {

// Finds how a text file is encoded and which line ends it uses, and
// converts UTF-16 to UTF-8 and back. Detection reads at most 1000 bytes.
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
  // at least 4 bytes) or from where the zero bytes lie in 4-byte groups
  // (texts of at least 40 bytes); returns whether it decided.
  bool detectEncoding(const char* text, std::size_t n);
  // The decision over counts of groups with a non-zero byte at each of the
  // four positions, after `groups` groups.
  bool checkCounter(const std::vector<unsigned int>& counts, unsigned groups);
  // For encodings 1 and 2 only: sets the line-end mode from the text after
  // the mark; false when no line end was found.
  bool detectEolMode(const char* text, std::size_t n);

  // For encodings 3 and 4: UTF-16 (without its mark) to NUL-terminated
  // UTF-8 in the output. False for other encodings, and for input whose
  // output could reach 4 GiB; the output is then left alone.
  bool convertToUtf8(const char* text, std::size_t n);
  // For encodings 3 and 4: UTF-8 to the mark and UTF-16 units followed by a
  // zero unit; the output length leaves the zero unit out.
  bool convertFromUtf8(const char* text, std::size_t n);

  int getEncoding() const { return mEncoding; }
  void setEncoding(int encoding) { mEncoding = encoding; }
  int getEolMode() const { return mEolMode; }
  unsigned getMarkLength() const { return mMarkLength; }
  const cOxVectorMemory<char>& getOutput() const { return mOutput; }

 private:
  cOxVectorMemory<char> mOutput;
  int mEncoding = encodingNone;
  int mEolMode = eolNone;
  unsigned mMarkLength = 0;
};

}  // namespace ox3

#endif  // OX_BASE_COXTEXTENCODING_H
