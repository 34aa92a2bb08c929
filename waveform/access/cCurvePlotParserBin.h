#ifndef OX_WAVEFORM_ACCESS_CCURVEPLOTPARSERBIN_H
#define OX_WAVEFORM_ACCESS_CCURVEPLOTPARSERBIN_H

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "base/cOxTmpBuffer.h"
#include "base/cOxVectorMemory.h"
#include "base/parsers/cBitWiseParser.h"
#include "waveform/model/curvePlotProperties.h"

namespace ox3 {

class cCurvePlotVariable;

template <class Parser>
concept cIsBitWiseParser =
    std::is_same_v<Parser, cBitWiseParser<cOxBinFile>> || std::is_same_v<Parser, cBitWiseParser<cOxMemoryFile>>;

// Reader and writer of binary values, the base of every curve's access
// record and of the binary waveform readers and writers. It holds no file:
// each operation works on the stream, memory cursor or bit parser it is
// handed. The object keeps its own count of the input stream's position
// (the tracked position): every stream read adds the bytes it asked for,
// also past the end of the file, so it matches the stream only while every
// read and seek on that stream goes through this object. Stream reads do
// not check the stream's state; bytes a short read did not deliver count
// as zero. "Reverse" means big-endian on the little-endian target;
// "EventuallyReverse" reverses only when the reverse flag is set.
// Copies keep the flags and the tracked position, not the scratch buffer.
// One thread at a time per object and stream.
class cCurvePlotParserBin : public cOxTmpBuffer {
 public:
  // Text hooks of readers that store strings their own way; both answer
  // false here, reading nothing.
  virtual bool parseStringPsf(std::istream&, std::string&) { return false; }
  virtual bool parseStringVectorPsf(std::istream&, std::vector<std::string>&) { return false; }

  // --- position and raw bytes -------------------------------------------
  uint64_t getStreamPosition(std::istream&) const { return mStreamPosition; }
  // Seeks to the absolute position and tracks it.
  void setStreamPosition(std::istream& in, uint64_t position);
  // Skips n bytes by a seek; nothing is read.
  void skipInvalid(std::istream& in, unsigned n);
  void readInput(std::istream& in, char* buffer, unsigned n);
  // Prints the bytes (position " == " each byte and a blank) above verbosity 9.
  void getCharacters(std::istream& in, char* buffer, int n, int verbosity);
  double convertEndianType(const double& value) const;
  float convertEndianType(const float& value) const;

  // --- fixed-width values ----------------------------------------------
  int16_t getShortInt(std::istream& in);
  uint16_t getUnsignedShort(std::istream& in);
  int16_t getShortIntReverse(std::istream& in);
  uint16_t getUnsignedShortReverse(std::istream& in);
  // Three bytes into the low bytes of the result, never sign-extended.
  int32_t getInt3BitReverse(std::istream& in);
  uint32_t getUnsigned3BitReverse(std::istream& in);
  int32_t getInt3Bit(std::istream& in);
  uint32_t getUnsigned3Bit(std::istream& in);
  uint32_t getUnsigned(std::istream& in);
  int32_t getIntReverse(std::istream& in);
  uint32_t getUnsignedReverse(std::istream& in);
  uint64_t getUnsigned64Reverse(std::istream& in);
  float getFloat(std::istream& in);
  float getFloatReverse(std::istream& in);
  double getDouble(std::istream& in);
  double getDoubleReverse(std::istream& in);
  void getFloats(std::istream& in, float* out, unsigned n);
  void getDoubles(std::istream& in, double* out, unsigned n);
  void getFloatsAndReverse(std::istream& in, float* out, unsigned n);
  void getDoublesAndReverse(std::istream& in, double* out, unsigned n);
  // n big-endian bytes as one number; n above 8 reads the bytes and keeps
  // the last 8.
  bool readNLengthUnsignedReverse(std::istream& in, uint64_t& out, unsigned n);
  // Low word to first, high word to second, in the byte order the reverse
  // flag chooses.
  void getPairOfUnsignedEventuallyReverse(std::istream& in, unsigned& first, unsigned& second);

  // Above verbosity 9 these print "<position in hex> == <value>".
  double getDouble(std::istream& in, int verbosity);
  uint32_t getUnsigned(std::istream& in, int verbosity);
  uint64_t getUnsigned64Reverse(std::istream& in, int verbosity);
  double getDoubleReverse(std::istream& in, int verbosity);
  float getFloatReverse(std::istream& in, int verbosity);
  uint32_t getUnsignedReverse(std::istream& in, int verbosity);
  int32_t getIntReverse(std::istream& in, int verbosity);
  // Reads a 4-byte field of unknown meaning and prints its readings.
  void getUnknown(std::istream& in, int verbosity);

  // --- float-or-double by the float flag --------------------------------
  double getDoubleOrFloat(std::istream& in);
  double getDoubleOrFloatReverse(std::istream& in);
  double getDoubleOrFloatEventuallyReverse(std::istream& in);
  // These throw cLoggedException "this is not an integer value" when the
  // real is not a whole number in the result's range; the bytes stay read.
  int32_t getDoubleOrFloatCastedInt(std::istream& in);
  uint32_t getDoubleOrFloatCastedUnsigned(std::istream& in);
  int32_t getDoubleOrFloatEventuallyReverseCastedInt(std::istream& in);
  uint32_t getDoubleOrFloatEventuallyReverseCastedUnsigned(std::istream& in);
  // `real` always set; `value` only when integral.
  bool getDoubleOrFloatEventuallyReverseCastedUnsigned(std::istream& in, unsigned& value, double& real);
  // As above, then back to the tracked position the read started at.
  bool peekDoubleOrFloatEventuallyReverseCastedUnsigned(std::istream& in, unsigned& value);

  // --- variable-length code: a code byte, then its payload ---------------
  // 16: 0; 17-20: 1-4 big-endian bytes; 25-30: 1-6; 40 (reals only): a
  // big-endian double; any other code is invalid and reads no payload.
  // The cursor form stays on an invalid code; stream forms that read the
  // code themselves consume it. Value forms answer 0 when invalid.
  bool readVariableLengthUnsigned(const char** cursor, uint64_t& out) const;
  bool readVariableLengthUnsigned(std::istream& in, unsigned char code, uint64_t& out);
  bool readVariableLengthUnsigned(std::istream& in, uint64_t& out);
  uint64_t getVariableLengthUnsigned(std::istream& in, unsigned char code);
  uint64_t getVariableLengthUnsigned(std::istream& in);
  // Whole bytes from the parser's file (the bit offset is ignored); the
  // tracked position is not touched. Bytes past the data count as zero.
  template <class Parser>
    requires cIsBitWiseParser<Parser>
  uint64_t getVariableLengthUnsigned(Parser& parser, unsigned char code);
  template <class Parser>
    requires cIsBitWiseParser<Parser>
  uint64_t getVariableLengthUnsigned(Parser& parser);
  // 17, 18 and 20 are two's complement; 19 is not sign-extended.
  int64_t getVariableLengthInt(std::istream& in, unsigned char code);
  int64_t getVariableLengthInt(std::istream& in);
  double getVariableLengthDouble(std::istream& in, unsigned char code);
  double getVariableLengthDouble(std::istream& in);
  bool readVariableLengthDouble(std::istream& in, unsigned char code, double& out);
  bool readVariableLengthDouble(std::istream& in, double& out);
  // The vector always ends with n elements; those after an invalid code are 0.
  bool readVariableLengthUnsignedVector(std::istream& in, std::vector<uint64_t>& out, unsigned n);

  // --- memory cursor (advanced past what was read) -----------------------
  bool readUnsignedShortReverse(const char** cursor, uint64_t& out) const;
  bool readUnsigned3BitReverse(const char** cursor, uint64_t& out) const;
  bool readUnsignedReverse(const char** cursor, uint64_t& out) const;
  void getDoublesAndReverse(const char** cursor, double* out, unsigned n) const;
  // High half of out from 4 big-endian bytes; the low half becomes 0.
  bool readReverseFirst4BytesDouble(const char** cursor, double& out) const;
  // Low half of out from 4 big-endian bytes; the high half stays.
  bool readReverseSecond4BytesDouble(const char** cursor, double& out) const;
  // Delta-coded halves against `previous` (at least 4 bytes, the caller's,
  // updated in place): code 16 to 20 is followed by code - 16 bytes for
  // the low end of the half. The code byte is consumed also when invalid.
  bool readCompressedReverseVariableSizeFirst4BytesDouble(const char** cursor, double& out,
                                                          std::vector<char>& previous) const;
  bool readCompressedReverseVariableSizeSecond4BytesDouble(const char** cursor, double& out,
                                                           std::vector<char>& previous) const;

  // --- PSF values ----------------------------------------------------------
  // Reads one big-endian value of `kind` (the curve's own kind in the short
  // form) and appends it to the curve's buffer. int_64 and uint_64 take 4
  // bytes; vectors take `count` elements (-1: no count, refused except for
  // a string vector the text hook reads whole); a struct reads each member
  // with count 0 and then counts one more value. False for any other kind
  // or a refused struct member, which leaves the members read so far.
  // Bytes the stream lacks read as zero: callers test the stream.
  bool parseOneValueForOneVariablePsf(std::istream& in, cCurvePlotVariable& curve, int count,
                                      curvePlotProperties::data_type kind);
  bool parseOneValueForOneVariablePsf(std::istream& in, cCurvePlotVariable& curve, int count);

  // --- text -------------------------------------------------------------------
  // Reads n bytes; out is the text before the first unprintable byte
  // (printable: 32 to 126, tab, line feed, carriage return).
  void getString(std::istream& in, unsigned n, std::string& out);
  // False when the stream failed or ended during the read.
  bool verifyString(std::istream& in, const std::string& expected);
  // Up to the stop byte (consumed, not stored): true. An unprintable byte
  // is stored and ends with false, as does the end of the stream.
  bool parseStringUntil(std::istream& in, std::string& out, char stop);
  bool parseNullTerminatedString(std::istream& in, std::string& out) { return parseStringUntil(in, out, '\0'); }
  // "0x", then " 0d" or " dd" per byte, lower case.
  static std::string getHexString(const unsigned char* bytes, unsigned n);
  static std::string getHexString(const cOxVectorMemory<unsigned char>& bytes);
  // Bytes 32 to 126 as themselves, the others as '.'.
  static std::string getCharString(const cOxVectorMemory<unsigned char>& bytes);
  // "0" or the position in hexadecimal with "0x".
  std::string getStringStreamPosition(std::istream& in) const;
  std::string getStringStreamPosition(std::ostream& out) const;
  void pStreamPosition(std::istream& in) const;
  void pStreamPosition(std::ostream& out) const;

  // --- diagnostic dumps to standard output ------------------------------------
  // The stream dumps of n bytes put the stream and the tracked position
  // back where they found them.
  std::string pchar(char c) const;
  std::string pbit(char c) const;
  // Per byte, most significant first: a blank and its two digits.
  std::string puichar(unsigned value) const;
  void printBuffer(const char* bytes, unsigned n) const;
  void printBufferNoEndl(const char* bytes, unsigned n) const;
  void printBufferNoEndl(const unsigned char* bytes, unsigned n) const;
  void printBufferBin(const char* bytes, unsigned n) const;
  void printBufferHexBin(const char* bytes, unsigned n) const;
  void printDataHexBin(const char* bytes, unsigned n) const;
  void printNBytes(std::istream& in, unsigned n);
  void printNBytesBinary(std::istream& in, unsigned n);
  // The bytes as groups of `bits` bits, most significant first.
  void printNBytesModulo(std::istream& in, unsigned n, unsigned bits);
  std::string getNBytesHexBin(std::istream& in, unsigned n);
  void printNBytesHexBin(std::istream& in, unsigned n);
  void watch(std::istream& in) { printNBytes(in, 16); }
  void watchBits(std::istream& in) { printNBytesBinary(in, 16); }
  void watchHexBin(std::istream& in) { printNBytesHexBin(in, 16); }
  void watchMod5(std::istream& in) { printNBytesModulo(in, 16, 5); }
  // The bytes from `from` to `to` run through zlib; these leave the stream
  // and the tracked position behind the stretch.
  void deflateAndDumpBytes(std::ostream& out, std::istream& in, uint64_t from, uint64_t to);
  void deflateAndPrintBytes(std::istream& in, uint64_t from, uint64_t to);
  void uncompressAndPrintBytes(std::istream& in, uint64_t from, uint64_t to);

  // --- writing: results are left in the stream's state --------------------
  void putChars(std::ostream& out, const char* text, unsigned n) const;
  void putChars(std::ostream& out, char c, unsigned n) const;
  void putString(std::ostream& out, const std::string& text) const;
  void putUnsigned(std::ostream& out, unsigned value) const;
  void putUnsignedReverse(std::ostream& out, unsigned value) const;
  void putUnsignedLongLong(std::ostream& out, uint64_t value) const;
  void putPairOfUnsigned(std::ostream& out, unsigned first, unsigned second) const;
  // Rounded to the nearest float.
  void putFloat(std::ostream& out, const double& value) const;
  void putFloatReverse(std::ostream& out, const double& value) const;
  void putDouble(std::ostream& out, const double& value) const;
  void putDoubleReverse(std::ostream& out, const double& value) const;
  void putDoubleCastedUnsigned(std::ostream& out, unsigned value) const;
  void putDoubleCastedInteger(std::ostream& out, int value) const;
  // The stream's own write position; the tracked position is not used.
  uint64_t getStreamPosition(std::ostream& out) const;
  void setStreamPosition(std::ostream& out, uint64_t position);
  // Overwrite at an absolute position, then return to where the stream
  // stood; the tracked position ends there too.
  void putUnsignedReverseAtStreamPosition(std::ostream& out, uint64_t position, unsigned value);
  void putDoubleReverseAtStreamPosition(std::ostream& out, uint64_t position, const double& value);
  void putDoubleAtStreamPosition(std::ostream& out, uint64_t position, const double& value);
  void putDoubleCastedIntegerAtStreamPosition(std::ostream& out, uint64_t position, int value);
  void putDoubleCastedUnsignedAtStreamPosition(std::ostream& out, uint64_t position, unsigned value);

 protected:
  cCurvePlotParserBin() = default;
  cCurvePlotParserBin(const cCurvePlotParserBin&) = default;
  cCurvePlotParserBin& operator=(const cCurvePlotParserBin&) = default;
  ~cCurvePlotParserBin() = default;

  // Reads n (at most 8) bytes into the scratch bytes, zero-filled past a
  // short read, and tracks them.
  const unsigned char* readScratch(std::istream& in, unsigned n);
  // Variable-length codes: codeNoBytes plus n announces n big-endian bytes
  // (up to four); codeSmallFirst to codeSmallLast carry their number (the
  // code minus codeSmallBase) themselves; codeReal announces an 8-byte real.
  static constexpr unsigned char codeNoBytes = 16, codeOneByte = 17, codeTwoBytes = 18,
                                 codeFourBytes = 20;
  static constexpr unsigned char codeSmallBase = 24, codeSmallFirst = 25, codeSmallLast = 30,
                                 codeReal = 40;
  // The payload length of a code, or -1 when the code is invalid.
  static int variableLengthPayload(unsigned char code, bool real);
  // Decodes a payload of the given code; `bytes` holds its payload.
  static uint64_t decodeUnsigned(unsigned char code, const unsigned char* bytes);
  static int64_t decodeInt(unsigned char code, const unsigned char* bytes);

  unsigned char mScratch[8] = {};
  bool mFlagFloat = false;    // float-or-double readers read 4-byte floats
  bool mFlagReverse = false;  // EventuallyReverse readers reverse
  uint64_t mStreamPosition = 0;

 private:
  template <class Parser>
  static void readParserBytes(Parser& parser, unsigned char* bytes, unsigned n);
  void printPosition(uint64_t position) const;
  // Reads n bytes for a dump and puts the stream back.
  std::string peekForDump(std::istream& in, unsigned n);
  // n = to - from bytes at `from`, tracked; empty when from > to.
  std::string readStretch(std::istream& in, uint64_t from, uint64_t to);
};

template <class Parser>
void cCurvePlotParserBin::readParserBytes(Parser& parser, unsigned char* bytes, unsigned n) {
  for (unsigned i = 0; i < n; ++i) bytes[i] = 0;
  auto& file = parser.file;
  if constexpr (std::is_same_v<Parser, cBitWiseParser<cOxMemoryFile>>) {
    for (unsigned i = 0; i < n; ++i) {
      if (file.data != nullptr && file.readPosition < file.size) {
        bytes[i] = static_cast<unsigned char>(file.data[file.readPosition]);
      }
      ++file.readPosition;
    }
  } else {
    if (file.stream != nullptr && n > 0) {
      const size_t got = std::fread(bytes, 1, n, file.stream);
      (void)got;  // bytes not delivered stay zero
    }
  }
}

template <class Parser>
  requires cIsBitWiseParser<Parser>
uint64_t cCurvePlotParserBin::getVariableLengthUnsigned(Parser& parser, unsigned char code) {
  const int length = variableLengthPayload(code, false);
  if (length < 0) return 0;
  unsigned char bytes[8];
  readParserBytes(parser, bytes, static_cast<unsigned>(length));
  return decodeUnsigned(code, bytes);
}

template <class Parser>
  requires cIsBitWiseParser<Parser>
uint64_t cCurvePlotParserBin::getVariableLengthUnsigned(Parser& parser) {
  unsigned char code = 0;
  readParserBytes(parser, &code, 1);
  return getVariableLengthUnsigned(parser, code);
}

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEPLOTPARSERBIN_H
