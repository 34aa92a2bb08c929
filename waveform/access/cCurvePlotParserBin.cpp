/*
 * Moves numbers between native values and binary data in a stream or in memory, in host or
 * reversed byte order. Stream reads add the number of bytes asked for to mStreamPosition, which
 * skipping, peeking and position output rely on, so the stream must not be moved by other means.
 * Reads through the scratch buffer give zero bytes for missing data, so the end of the data shows
 * in the stream's state and not in the value. Reversed order equals big-endian on a little-endian
 * host, which the code takes for granted where it mixes both helpers. The memory functions move
 * the caller's cursor instead and leave the stream position alone.
 */
#include "waveform/access/cCurvePlotParserBin.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iostream>

#include "base/cExceptions.h"

namespace ox3 {

namespace {

// The first byte is the most significant: 01 02 gives 258. With n of 0 the result is 0, which
// codes without payload rely on.
uint64_t bigEndian(const unsigned char* bytes, unsigned n) {
  uint64_t value = 0;
  for (unsigned i = 0; i < n; ++i) value = value << 8 | bytes[i];
  return value;
}

// Copying with memcpy allows unaligned input and avoids aliasing trouble; the reversal works on
// the copy, so the source bytes stay as they were.
template <class T>
T fromBytes(const unsigned char* bytes, bool reversed) {
  unsigned char ordered[sizeof(T)];
  std::memcpy(ordered, bytes, sizeof(T));
  if (reversed) std::reverse(ordered, ordered + sizeof(T));
  T value;
  std::memcpy(&value, ordered, sizeof(T));
  return value;
}

// The counterpart of fromBytes. It does not touch mStreamPosition, so the put functions do not
// advance it.
template <class T>
void writeValue(std::ostream& out, T value, bool reversed) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  if (reversed) std::reverse(bytes, bytes + sizeof(T));
  out.write(bytes, sizeof(T));
}

[[noreturn]] void throwNotInteger() { throw cLoggedException("this is not an integer value"); }

// The negated range test also refuses NaN, and it must come before the cast, which is undefined
// for values out of range. 3.0 passes; 3.5 becomes 3, differs from the original and is refused. On
// false, value keeps its old content.
bool integralSigned(double real, int32_t& value) {
  if (!(real >= -2147483648.0 && real <= 2147483647.0)) return false;
  const auto whole = static_cast<int32_t>(real);
  if (static_cast<double>(whole) != real) return false;
  value = whole;
  return true;
}

// The limits are those of 32 unsigned bits: 4294967295.0 passes, -1.0 does not, and -0.0 passes as
// 0.
bool integralUnsigned(double real, uint32_t& value) {
  if (!(real >= 0.0 && real <= 4294967295.0)) return false;
  const auto whole = static_cast<uint32_t>(real);
  if (static_cast<double>(whole) != real) return false;
  value = whole;
  return true;
}

// The upper 32 bits hold the sign, the exponent and the top of the fraction, so 0x3FF00000 alone
// already gives 1.0.
double highHalf(uint32_t high) {
  return std::bit_cast<double>(static_cast<uint64_t>(high) << 32);
}

// The upper half of out is kept, so it must have been set before: 1.0 with a low half of 1 becomes
// the next double above 1.
double withLow(double out, uint32_t low) {
  const uint64_t bits = std::bit_cast<uint64_t>(out);
  return std::bit_cast<double>((bits & 0xFFFFFFFF00000000ull) | low);
}

}  // namespace

// --- position and raw bytes -------------------------------------------

const unsigned char* cCurvePlotParserBin::readScratch(std::istream& in, unsigned n) {
  // n must not exceed the size of mScratch. The buffer is zeroed so that a short read does not
  // show bytes of the previous value. The returned pointer is good until the next call, which
  // overwrites the same buffer.
  std::memset(mScratch, 0, sizeof mScratch);
  in.read(reinterpret_cast<char*>(mScratch), n);
  mStreamPosition += n;
  return mScratch;
}

// The state is cleared first because seekg does nothing on a failed stream, such as one that has
// been read past its end.
void cCurvePlotParserBin::setStreamPosition(std::istream& in, uint64_t position) {
  in.clear();
  in.seekg(static_cast<std::streamoff>(position), std::ios::beg);
  mStreamPosition = position;
}

// The target is computed from mStreamPosition and not from the stream's own position. The error
// state is not cleared, so a failed stream stays failed.
void cCurvePlotParserBin::skipInvalid(std::istream& in, unsigned n) {
  mStreamPosition += n;
  in.seekg(static_cast<std::streamoff>(mStreamPosition), std::ios::beg);
}

// Unlike readScratch this does not zero the buffer: after a short read its tail keeps what the
// caller had there.
void cCurvePlotParserBin::readInput(std::istream& in, char* buffer, unsigned n) {
  in.read(buffer, n);
  mStreamPosition += n;
}

void cCurvePlotParserBin::printPosition(uint64_t position) const {
  if (position == 0) {
    std::cout << "0";
  } else {
    // The number format is sticky on std::cout; without the reset, integers printed next would
    // come out in hex.
    std::cout << std::hex << std::showbase << position << std::dec << std::noshowbase;
  }
  std::cout << " == ";
}

void cCurvePlotParserBin::getCharacters(std::istream& in, char* buffer, int n, int verbosity) {
  // Taken before the read, which moves mStreamPosition on.
  const uint64_t start = mStreamPosition;
  // A negative n counts as 0; converted directly to unsigned it would become a huge length.
  const unsigned count = n > 0 ? static_cast<unsigned>(n) : 0;
  readInput(in, buffer, count);
  if (verbosity <= 9) return;
  printPosition(start);
  for (unsigned i = 0; i < count; ++i) std::cout << buffer[i] << ' ';
  std::cout << '\n';
}

// Swaps whatever mFlagReverse says, so the caller decides whether a swap is due; swapping twice
// restores the bytes.
double cCurvePlotParserBin::convertEndianType(const double& value) const {
  return std::bit_cast<double>(__builtin_bswap64(std::bit_cast<uint64_t>(value)));
}

float cCurvePlotParserBin::convertEndianType(const float& value) const {
  return std::bit_cast<float>(__builtin_bswap32(std::bit_cast<uint32_t>(value)));
}

// --- fixed-width values ----------------------------------------------

int16_t cCurvePlotParserBin::getShortInt(std::istream& in) { return fromBytes<int16_t>(readScratch(in, 2), false); }
uint16_t cCurvePlotParserBin::getUnsignedShort(std::istream& in) {
  return fromBytes<uint16_t>(readScratch(in, 2), false);
}
int16_t cCurvePlotParserBin::getShortIntReverse(std::istream& in) {
  return fromBytes<int16_t>(readScratch(in, 2), true);
}
uint16_t cCurvePlotParserBin::getUnsignedShortReverse(std::istream& in) {
  return fromBytes<uint16_t>(readScratch(in, 2), true);
}
int32_t cCurvePlotParserBin::getInt3BitReverse(std::istream& in) {
  return static_cast<int32_t>(bigEndian(readScratch(in, 3), 3));
}
// Three bytes are read, not three bits: 01 00 02 gives 65538.
uint32_t cCurvePlotParserBin::getUnsigned3BitReverse(std::istream& in) {
  return static_cast<uint32_t>(bigEndian(readScratch(in, 3), 3));
}
int32_t cCurvePlotParserBin::getInt3Bit(std::istream& in) { return static_cast<int32_t>(getUnsigned3Bit(in)); }
// Here the least significant byte comes first: 02 00 01 gives 65538. The shifts give the same
// result on a host of either byte order.
uint32_t cCurvePlotParserBin::getUnsigned3Bit(std::istream& in) {
  const unsigned char* b = readScratch(in, 3);
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16;
}
uint32_t cCurvePlotParserBin::getUnsigned(std::istream& in) { return fromBytes<uint32_t>(readScratch(in, 4), false); }
int32_t cCurvePlotParserBin::getIntReverse(std::istream& in) { return fromBytes<int32_t>(readScratch(in, 4), true); }
uint32_t cCurvePlotParserBin::getUnsignedReverse(std::istream& in) {
  return fromBytes<uint32_t>(readScratch(in, 4), true);
}
uint64_t cCurvePlotParserBin::getUnsigned64Reverse(std::istream& in) {
  return fromBytes<uint64_t>(readScratch(in, 8), true);
}
float cCurvePlotParserBin::getFloat(std::istream& in) { return fromBytes<float>(readScratch(in, 4), false); }
float cCurvePlotParserBin::getFloatReverse(std::istream& in) { return fromBytes<float>(readScratch(in, 4), true); }
double cCurvePlotParserBin::getDouble(std::istream& in) { return fromBytes<double>(readScratch(in, 8), false); }
double cCurvePlotParserBin::getDoubleReverse(std::istream& in) { return fromBytes<double>(readScratch(in, 8), true); }

// One block read in host order; out must hold n values. Those the stream cannot supply stay 0
// because of the memset.
void cCurvePlotParserBin::getFloats(std::istream& in, float* out, unsigned n) {
  const size_t bytes = size_t{n} * sizeof(float);
  std::memset(out, 0, bytes);
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(bytes));
  mStreamPosition += bytes;
}

void cCurvePlotParserBin::getDoubles(std::istream& in, double* out, unsigned n) {
  const size_t bytes = size_t{n} * sizeof(double);
  std::memset(out, 0, bytes);
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(bytes));
  mStreamPosition += bytes;
}

// Each value passes through the scratch buffer, since its bytes must be reversed one value at a
// time; missing values become 0 here too.
void cCurvePlotParserBin::getFloatsAndReverse(std::istream& in, float* out, unsigned n) {
  for (unsigned i = 0; i < n; ++i) out[i] = getFloatReverse(in);
}

void cCurvePlotParserBin::getDoublesAndReverse(std::istream& in, double* out, unsigned n) {
  for (unsigned i = 0; i < n; ++i) out[i] = getDoubleReverse(in);
}

bool cCurvePlotParserBin::readNLengthUnsignedReverse(std::istream& in, uint64_t& out, unsigned n) {
  // n may be larger than the scratch buffer, so this read uses a buffer requested for its size.
  auto* bytes = getTmpBufferUnsigned(n);
  std::memset(bytes, 0, n);
  in.read(reinterpret_cast<char*>(bytes), n);
  mStreamPosition += n;
  out = bigEndian(bytes, n);  // the shifts keep the last 8 bytes
  return true;
}

// In reversed order the eight bytes act as one big-endian unit, so the words change places as
// well: 00 00 00 01 00 00 00 02 gives second 1 and first 2. In host order the first four bytes are
// first.
void cCurvePlotParserBin::getPairOfUnsignedEventuallyReverse(std::istream& in, unsigned& first, unsigned& second) {
  const unsigned char* b = readScratch(in, 8);
  if (mFlagReverse) {
    second = static_cast<unsigned>(bigEndian(b, 4));
    first = static_cast<unsigned>(bigEndian(b + 4, 4));
  } else {
    first = fromBytes<uint32_t>(b, false);
    second = fromBytes<uint32_t>(b + 4, false);
  }
}

// --- verbose variants ---------------------------------------------------

namespace {
template <class T>
T printed(bool print, T value) {
  // The unary plus promotes small integer types, so a char-sized value would print as a number and
  // not as a character.
  if (print) std::cout << +value << '\n';
  return value;
}
}  // namespace

// In this and the following overloads the position is printed before the read, which advances it.
// The inner call has no verbosity argument and so picks the silent overload.
double cCurvePlotParserBin::getDouble(std::istream& in, int verbosity) {
  if (verbosity > 9) printPosition(mStreamPosition);
  return printed(verbosity > 9, getDouble(in));
}
uint32_t cCurvePlotParserBin::getUnsigned(std::istream& in, int verbosity) {
  if (verbosity > 9) printPosition(mStreamPosition);
  return printed(verbosity > 9, getUnsigned(in));
}
uint64_t cCurvePlotParserBin::getUnsigned64Reverse(std::istream& in, int verbosity) {
  if (verbosity > 9) printPosition(mStreamPosition);
  return printed(verbosity > 9, getUnsigned64Reverse(in));
}
double cCurvePlotParserBin::getDoubleReverse(std::istream& in, int verbosity) {
  if (verbosity > 9) printPosition(mStreamPosition);
  return printed(verbosity > 9, getDoubleReverse(in));
}
float cCurvePlotParserBin::getFloatReverse(std::istream& in, int verbosity) {
  if (verbosity > 9) printPosition(mStreamPosition);
  return printed(verbosity > 9, getFloatReverse(in));
}
uint32_t cCurvePlotParserBin::getUnsignedReverse(std::istream& in, int verbosity) {
  if (verbosity > 9) printPosition(mStreamPosition);
  return printed(verbosity > 9, getUnsignedReverse(in));
}
int32_t cCurvePlotParserBin::getIntReverse(std::istream& in, int verbosity) {
  if (verbosity > 9) printPosition(mStreamPosition);
  return printed(verbosity > 9, getIntReverse(in));
}

// Nothing is returned: at a verbosity of 9 or less this just steps over four bytes, above that it
// prints them in several readings.
void cCurvePlotParserBin::getUnknown(std::istream& in, int verbosity) {
  const uint64_t start = mStreamPosition;
  const unsigned char* b = readScratch(in, 4);
  if (verbosity <= 9) return;
  const int32_t native = fromBytes<int32_t>(b, false);
  printPosition(start);
  // b[0] to b[3] are unsigned char, which the stream prints as characters, so text among the data
  // can be recognised.
  std::cout << fromBytes<int32_t>(b, true) << " or " << native << " ( " << std::hex << std::showbase << native
            << std::dec << std::noshowbase << " ) ( " << b[0] << b[1] << b[2] << b[3] << " ) \n";
}

// --- float-or-double ------------------------------------------------------

double cCurvePlotParserBin::getDoubleOrFloat(std::istream& in) {
  // mFlagFloat also decides whether 4 or 8 bytes are consumed, so it must be set before the first
  // value; a wrong setting displaces all later reads.
  return mFlagFloat ? static_cast<double>(getFloat(in)) : getDouble(in);
}
double cCurvePlotParserBin::getDoubleOrFloatReverse(std::istream& in) {
  return mFlagFloat ? static_cast<double>(getFloatReverse(in)) : getDoubleReverse(in);
}
double cCurvePlotParserBin::getDoubleOrFloatEventuallyReverse(std::istream& in) {
  return mFlagReverse ? getDoubleOrFloatReverse(in) : getDoubleOrFloat(in);
}

// The exception comes after the value has been consumed, so the stream then stands behind it.
int32_t cCurvePlotParserBin::getDoubleOrFloatCastedInt(std::istream& in) {
  int32_t value = 0;
  if (!integralSigned(getDoubleOrFloat(in), value)) throwNotInteger();
  return value;
}
uint32_t cCurvePlotParserBin::getDoubleOrFloatCastedUnsigned(std::istream& in) {
  uint32_t value = 0;
  if (!integralUnsigned(getDoubleOrFloat(in), value)) throwNotInteger();
  return value;
}
int32_t cCurvePlotParserBin::getDoubleOrFloatEventuallyReverseCastedInt(std::istream& in) {
  int32_t value = 0;
  if (!integralSigned(getDoubleOrFloatEventuallyReverse(in), value)) throwNotInteger();
  return value;
}
uint32_t cCurvePlotParserBin::getDoubleOrFloatEventuallyReverseCastedUnsigned(std::istream& in) {
  uint32_t value = 0;
  if (!integralUnsigned(getDoubleOrFloatEventuallyReverse(in), value)) throwNotInteger();
  return value;
}

// This overload answers false where the others throw. real receives the number in both cases,
// while value changes only on success.
bool cCurvePlotParserBin::getDoubleOrFloatEventuallyReverseCastedUnsigned(std::istream& in, unsigned& value,
                                                                          double& real) {
  real = getDoubleOrFloatEventuallyReverse(in);
  uint32_t whole = 0;
  if (!integralUnsigned(real, whole)) return false;
  value = whole;
  return true;
}

bool cCurvePlotParserBin::peekDoubleOrFloatEventuallyReverseCastedUnsigned(std::istream& in, unsigned& value) {
  const uint64_t start = mStreamPosition;
  const double real = getDoubleOrFloatEventuallyReverse(in);
  // Going back before the test leaves the stream at the start for either answer. It also clears
  // the error state that reading near the end may have set.
  setStreamPosition(in, start);
  uint32_t whole = 0;
  if (!integralUnsigned(real, whole)) return false;
  value = whole;
  return true;
}

// --- variable-length code -------------------------------------------------

int cCurvePlotParserBin::variableLengthPayload(unsigned char code, bool real) {
  // The payload length is the distance of the code from codeNoBytes, so these codes must stay
  // consecutive. Small codes carry their value in themselves and need no further byte. codeReal
  // counts only where the caller accepts a real, and -1 marks a code that is not valid.
  if (code >= codeNoBytes && code <= codeFourBytes) return code - codeNoBytes;
  if (code >= codeSmallFirst && code <= codeSmallLast) return 0;
  if (real && code == codeReal) return 8;
  return -1;
}

// The code must have passed variableLengthPayload, and codeReal must not come here. A small code
// gives its distance from codeSmallBase; otherwise the payload is read as big-endian, so two bytes
// 01 00 give 256.
uint64_t cCurvePlotParserBin::decodeUnsigned(unsigned char code, const unsigned char* bytes) {
  if (code >= codeSmallFirst) return code - unsigned(codeSmallBase);
  return bigEndian(bytes, code - unsigned(codeNoBytes));
}

// bigEndian fills the upper bits with zeros, so the sign has to be restored by the width the code
// names: FF under codeOneByte is 255 first and then -1, and FF FE under codeTwoBytes becomes -2.
int64_t cCurvePlotParserBin::decodeInt(unsigned char code, const unsigned char* bytes) {
  const uint64_t raw = decodeUnsigned(code, bytes);
  switch (code) {
    case codeOneByte: return static_cast<int8_t>(raw);
    case codeTwoBytes: return static_cast<int16_t>(raw);
    case codeFourBytes: return static_cast<int32_t>(raw);
    default: return static_cast<int64_t>(raw);
  }
}

// The cursor carries no end, so the code byte and its payload must lie within the caller's buffer.
// On an invalid code the cursor does not move; otherwise it passes the code and the payload.
bool cCurvePlotParserBin::readVariableLengthUnsigned(const char** cursor, uint64_t& out) const {
  const auto* bytes = reinterpret_cast<const unsigned char*>(*cursor);
  const int length = variableLengthPayload(bytes[0], false);
  if (length < 0) return false;
  out = decodeUnsigned(bytes[0], bytes + 1);
  *cursor += 1 + length;
  return true;
}

// The caller has already read the code, so this consumes the payload alone, and nothing at all
// when the code is invalid.
bool cCurvePlotParserBin::readVariableLengthUnsigned(std::istream& in, unsigned char code, uint64_t& out) {
  const int length = variableLengthPayload(code, false);
  if (length < 0) return false;
  out = decodeUnsigned(code, readScratch(in, static_cast<unsigned>(length)));
  return true;
}

bool cCurvePlotParserBin::readVariableLengthUnsigned(std::istream& in, uint64_t& out) {
  // The code byte is passed by value, so it survives the second readScratch, which overwrites the
  // buffer for the payload.
  return readVariableLengthUnsigned(in, *readScratch(in, 1), out);
}

// An invalid code also gives 0, so a caller that must tell it from a stored 0 needs the bool form.
uint64_t cCurvePlotParserBin::getVariableLengthUnsigned(std::istream& in, unsigned char code) {
  uint64_t value = 0;
  readVariableLengthUnsigned(in, code, value);
  return value;
}

uint64_t cCurvePlotParserBin::getVariableLengthUnsigned(std::istream& in) {
  return getVariableLengthUnsigned(in, *readScratch(in, 1));
}

// Signed counterpart: the same codes and payload lengths, but decoded with the sign restored; an
// invalid code gives 0.
int64_t cCurvePlotParserBin::getVariableLengthInt(std::istream& in, unsigned char code) {
  const int length = variableLengthPayload(code, false);
  if (length < 0) return 0;
  return decodeInt(code, readScratch(in, static_cast<unsigned>(length)));
}

int64_t cCurvePlotParserBin::getVariableLengthInt(std::istream& in) {
  return getVariableLengthInt(in, *readScratch(in, 1));
}

bool cCurvePlotParserBin::readVariableLengthDouble(std::istream& in, unsigned char code, double& out) {
  const int length = variableLengthPayload(code, true);
  if (length < 0) return false;
  const unsigned char* bytes = readScratch(in, static_cast<unsigned>(length));
  // codeReal has eight big-endian payload bytes. The other codes hold an integer, decoded as
  // signed and converted, so a whole number can take fewer bytes than a full double.
  out = code == codeReal ? fromBytes<double>(bytes, true) : static_cast<double>(decodeInt(code, bytes));
  return true;
}

bool cCurvePlotParserBin::readVariableLengthDouble(std::istream& in, double& out) {
  return readVariableLengthDouble(in, *readScratch(in, 1), out);
}

double cCurvePlotParserBin::getVariableLengthDouble(std::istream& in, unsigned char code) {
  double value = 0.0;
  readVariableLengthDouble(in, code, value);
  return value;
}

double cCurvePlotParserBin::getVariableLengthDouble(std::istream& in) {
  return getVariableLengthDouble(in, *readScratch(in, 1));
}

// out has n entries even on failure: those from the first invalid code onwards are 0, and the
// stream stands just behind that code.
bool cCurvePlotParserBin::readVariableLengthUnsignedVector(std::istream& in, std::vector<uint64_t>& out, unsigned n) {
  out.assign(n, 0);
  for (unsigned i = 0; i < n; ++i) {
    if (!readVariableLengthUnsigned(in, out[i])) return false;
  }
  return true;
}

// --- memory cursor --------------------------------------------------------

bool cCurvePlotParserBin::readUnsignedShortReverse(const char** cursor, uint64_t& out) const {
  // This and the next two functions read without a bounds check and answer true each time; the
  // caller must know that the bytes are there.
  out = bigEndian(reinterpret_cast<const unsigned char*>(*cursor), 2);
  *cursor += 2;
  return true;
}

bool cCurvePlotParserBin::readUnsigned3BitReverse(const char** cursor, uint64_t& out) const {
  out = bigEndian(reinterpret_cast<const unsigned char*>(*cursor), 3);
  *cursor += 3;
  return true;
}

bool cCurvePlotParserBin::readUnsignedReverse(const char** cursor, uint64_t& out) const {
  out = bigEndian(reinterpret_cast<const unsigned char*>(*cursor), 4);
  *cursor += 4;
  return true;
}

void cCurvePlotParserBin::getDoublesAndReverse(const char** cursor, double* out, unsigned n) const {
  // The cursor moves eight bytes a value and ends behind the last one; with n of 0 it stays.
  for (unsigned i = 0; i < n; ++i, *cursor += 8) {
    out[i] = fromBytes<double>(reinterpret_cast<const unsigned char*>(*cursor), true);
  }
}

bool cCurvePlotParserBin::readReverseFirst4BytesDouble(const char** cursor, double& out) const {
  // The low half is left at zero, so the result is an approximation until
  // readReverseSecond4BytesDouble fills it in.
  out = highHalf(static_cast<uint32_t>(bigEndian(reinterpret_cast<const unsigned char*>(*cursor), 4)));
  *cursor += 4;
  return true;
}

bool cCurvePlotParserBin::readReverseSecond4BytesDouble(const char** cursor, double& out) const {
  // out must still hold the value from the first half. As it carries that half, the two need not
  // be adjacent in memory.
  out = withLow(out, static_cast<uint32_t>(bigEndian(reinterpret_cast<const unsigned char*>(*cursor), 4)));
  *cursor += 4;
  return true;
}

namespace {

// One delta-coded half: the low `code - 16` bytes of `previous` change by
// `step`, the rest stay; answers the 32-bit half or false.
template <class Step>
bool readCompressedHalf(const char** cursor, std::vector<char>& previous, uint32_t& half, Step step) {
  const auto code = static_cast<unsigned char>(**cursor);
  *cursor += 1;
  // Codes 16 to 20 announce 0 to 4 changed bytes, and previous must supply four. On a refusal the
  // cursor has already passed the code byte, while previous is unchanged.
  if (code < 16 || code > 20 || previous.size() < 4) return false;
  const unsigned k = code - 16u;
  // Code 18 gives k of 2, so two bytes are read and previous[2] and previous[3] change; code 16
  // repeats the previous half as it is.
  for (unsigned i = 4 - k; i < 4; ++i) {
    const auto b = static_cast<unsigned char>(**cursor);
    *cursor += 1;
    // The new byte replaces the old one, so the next call builds on it. Values must therefore be
    // decoded in their stored order, none left out. There is no carry between bytes.
    previous[i] = static_cast<char>(step(static_cast<unsigned char>(previous[i]), b));
  }
  half = static_cast<uint32_t>(bigEndian(reinterpret_cast<const unsigned char*>(previous.data()), 4));
  return true;
}

}  // namespace

bool cCurvePlotParserBin::readCompressedReverseVariableSizeFirst4BytesDouble(const char** cursor, double& out,
                                                                             std::vector<char>& previous) const {
  uint32_t half = 0;
  // The step adds the stored byte plus one, modulo 256: previous 10 with stored 02 gives 13 in
  // hex, and FF with 00 wraps to 00.
  if (!readCompressedHalf(cursor, previous, half, [](unsigned p, unsigned b) { return (p + 1 + b) & 0xFF; })) {
    return false;
  }
  out = highHalf(half);
  return true;
}

bool cCurvePlotParserBin::readCompressedReverseVariableSizeSecond4BytesDouble(const char** cursor, double& out,
                                                                              std::vector<char>& previous) const {
  uint32_t half = 0;
  // The step here is the stored byte minus the previous one, modulo 256: previous 10 with stored
  // 12 gives 02 in hex. As the rule differs from that of the first half, sharing one previous
  // vector would mix the two sequences.
  if (!readCompressedHalf(cursor, previous, half, [](unsigned p, unsigned b) { return (b - p) & 0xFF; })) {
    return false;
  }
  out = withLow(out, half);
  return true;
}

// --- writing --------------------------------------------------------------

void cCurvePlotParserBin::putChars(std::ostream& out, const char* text, unsigned n) const { out.write(text, n); }

void cCurvePlotParserBin::putChars(std::ostream& out, char c, unsigned n) const {
  for (unsigned i = 0; i < n; ++i) out.put(c);
}

// Writes the characters alone, without a length or terminator; zero bytes inside the text are
// written too.
void cCurvePlotParserBin::putString(std::ostream& out, const std::string& text) const {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The explicit uint32_t fixes the width in the file at four bytes.
void cCurvePlotParserBin::putUnsigned(std::ostream& out, unsigned value) const {
  writeValue<uint32_t>(out, value, false);
}
void cCurvePlotParserBin::putUnsignedReverse(std::ostream& out, unsigned value) const {
  writeValue<uint32_t>(out, value, true);
}
void cCurvePlotParserBin::putUnsignedLongLong(std::ostream& out, uint64_t value) const {
  writeValue<uint64_t>(out, value, false);
}
// first is written first, the layout getPairOfUnsignedEventuallyReverse expects while mFlagReverse
// is off.
void cCurvePlotParserBin::putPairOfUnsigned(std::ostream& out, unsigned first, unsigned second) const {
  char bytes[8];
  const uint32_t words[2] = {first, second};
  std::memcpy(bytes, words, 8);
  out.write(bytes, 8);
}
// Narrowing loses digits: 0.1 reads back as about 0.100000001.
void cCurvePlotParserBin::putFloat(std::ostream& out, const double& value) const {
  writeValue<float>(out, static_cast<float>(value), false);
}
void cCurvePlotParserBin::putFloatReverse(std::ostream& out, const double& value) const {
  writeValue<float>(out, static_cast<float>(value), true);
}
void cCurvePlotParserBin::putDouble(std::ostream& out, const double& value) const {
  writeValue<double>(out, value, false);
}
void cCurvePlotParserBin::putDoubleReverse(std::ostream& out, const double& value) const {
  writeValue<double>(out, value, true);
}
// A double holds each 32-bit integer exactly, so the number can be read back by
// getDoubleOrFloatCastedUnsigned while mFlagFloat is off.
void cCurvePlotParserBin::putDoubleCastedUnsigned(std::ostream& out, unsigned value) const {
  writeValue<double>(out, static_cast<double>(value), false);
}
void cCurvePlotParserBin::putDoubleCastedInteger(std::ostream& out, int value) const {
  writeValue<double>(out, static_cast<double>(value), false);
}

// tellp gives -1 on a failed stream; it is turned into 0, since the cast would make it a huge
// offset.
uint64_t cCurvePlotParserBin::getStreamPosition(std::ostream& out) const {
  const auto position = out.tellp();
  return position < 0 ? 0 : static_cast<uint64_t>(position);
}

// Unlike the input version this does not clear the state, so a failed output stream stays failed.
void cCurvePlotParserBin::setStreamPosition(std::ostream& out, uint64_t position) {
  out.seekp(static_cast<std::streamoff>(position), std::ios::beg);
  mStreamPosition = position;
}

namespace {

template <class Write>
void writeAt(cCurvePlotParserBin& bin, std::ostream& out, uint64_t position, Write write) {
  // Writing must resume where it stopped, or the next data would overwrite what follows the
  // patched field. With the stream at 100 and a field at 8, the value goes to 8 and the stream
  // returns to 100. mStreamPosition ends at the restored position as well.
  const uint64_t back = bin.getStreamPosition(out);
  bin.setStreamPosition(out, position);
  write();
  bin.setStreamPosition(out, back);
}

}  // namespace

// The four bytes at position are overwritten, not inserted, so room for them must have been
// written before.
void cCurvePlotParserBin::putUnsignedReverseAtStreamPosition(std::ostream& out, uint64_t position, unsigned value) {
  writeAt(*this, out, position, [&] { putUnsignedReverse(out, value); });
}
void cCurvePlotParserBin::putDoubleReverseAtStreamPosition(std::ostream& out, uint64_t position,
                                                           const double& value) {
  writeAt(*this, out, position, [&] { putDoubleReverse(out, value); });
}
void cCurvePlotParserBin::putDoubleAtStreamPosition(std::ostream& out, uint64_t position, const double& value) {
  writeAt(*this, out, position, [&] { putDouble(out, value); });
}
void cCurvePlotParserBin::putDoubleCastedIntegerAtStreamPosition(std::ostream& out, uint64_t position, int value) {
  writeAt(*this, out, position, [&] { putDoubleCastedInteger(out, value); });
}
// The number is stored as a double, so eight bytes are replaced: at position 16 those are bytes 16
// to 23.
void cCurvePlotParserBin::putDoubleCastedUnsignedAtStreamPosition(std::ostream& out, uint64_t position,
                                                                  unsigned value) {
  writeAt(*this, out, position, [&] { putDoubleCastedUnsigned(out, value); });
}

}  // namespace ox3
