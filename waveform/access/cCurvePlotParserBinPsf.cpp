/*
 * Reads PSF values from a binary stream into curves, and holds the text helpers that go with it. A
 * value is read according to a data kind, either the curve's own or, inside a struct, that of each
 * member in turn, and is pushed onto the curve. The text readers consume bytes and stop at
 * unprintable characters, while the formatting helpers turn bytes and stream positions into text
 * for messages. Callers have to check the bool results, because a refused kind or a broken text is
 * reported only there.
 */
#include <cstring>
#include <iostream>
#include <sstream>

#include "base/parsers/oxComplex.h"
#include "waveform/access/cCurvePlotParserBin.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/values/cCurvePlotDataTemplates.h"

namespace ox3 {

namespace {

using kind_t = curvePlotProperties::data_type;

// Tab, line feed and carriage return count as text besides the visible ASCII range; every other
// control byte and everything above 126 ends a string.
bool printable(unsigned char c) { return (c >= 32 && c <= 126) || c == 9 || c == 10 || c == 13; }

std::string positionText(uint64_t position) {
  if (position == 0) return "0";
  std::ostringstream text;
  text << std::hex << std::showbase << position;
  return text.str();
}

}  // namespace

// --- PSF values -------------------------------------------------------------

bool cCurvePlotParserBin::parseOneValueForOneVariablePsf(std::istream& in, cCurvePlotVariable& curve, int count) {
  return parseOneValueForOneVariablePsf(in, curve, count, curve.getDataType());
}

// The kind is passed separately so that a struct can have its members read into the same curve,
// whose own kind stays struct_scalar. False means no complete value was read.
bool cCurvePlotParserBin::parseOneValueForOneVariablePsf(std::istream& in, cCurvePlotVariable& curve, int count,
                                                        kind_t kind) {
  switch (kind) {
    case curvePlotProperties::data_string: {
      std::string text;
      // A string that cannot be read is stored as an empty one, so the curve still gains a value
      // for this point.
      if (!parseStringPsf(in, text)) text.clear();
      curve.pushBackStringValue(text);
      return true;
    }
    case curvePlotProperties::int_8: curve.pushBackValue(static_cast<int8_t>(*readScratch(in, 1))); return true;
    case curvePlotProperties::uint_8: curve.pushBackValue(static_cast<uint8_t>(*readScratch(in, 1))); return true;
    case curvePlotProperties::int_16: curve.pushBackValue(getShortIntReverse(in)); return true;
    case curvePlotProperties::uint_16: curve.pushBackValue(getUnsignedShortReverse(in)); return true;
    case curvePlotProperties::int_32:
    case curvePlotProperties::int_64: curve.pushBackValue(getIntReverse(in)); return true;
    case curvePlotProperties::uint_32:
    case curvePlotProperties::uint_64: curve.pushBackValue(getUnsignedReverse(in)); return true;
    case curvePlotProperties::data_float: curve.pushBackValue(getFloatReverse(in)); return true;
    case curvePlotProperties::data_double: curve.pushBackValue(getDoubleReverse(in)); return true;
    case curvePlotProperties::data_float_complex: {
      // The real part comes first in the stream; reading it into a local before the imaginary part
      // keeps that order plain.
      const float re = getFloatReverse(in);
      curve.pushBackValue(float_complex{re, getFloatReverse(in)});
      return true;
    }
    case curvePlotProperties::data_double_complex: {
      const double re = getDoubleReverse(in);
      curve.pushBackValue(double_complex{re, getDoubleReverse(in)});
      return true;
    }
    case curvePlotProperties::float_vector: {
      // A numeric vector needs its length from the caller, so -1 is refused before anything is
      // read. A count of 0 stores an empty vector.
      if (count == -1) return false;
      std::vector<float> values(count > 0 ? static_cast<size_t>(count) : 0);
      for (float& v : values) v = getFloatReverse(in);
      curve.pushBackValueVector(values);
      return true;
    }
    case curvePlotProperties::double_vector: {
      if (count == -1) return false;
      std::vector<double> values(count > 0 ? static_cast<size_t>(count) : 0);
      for (double& v : values) v = getDoubleReverse(in);
      curve.pushBackValueVector(values);
      return true;
    }
    case curvePlotProperties::string_vector: {
      std::vector<std::string> texts;
      // For strings -1 is allowed: parseStringVectorPsf is then left to read the vector without a
      // given count.
      if (count == -1) {
        if (!parseStringVectorPsf(in, texts)) return false;
      } else if (count > 0) {
        texts.resize(static_cast<size_t>(count));
        for (std::string& text : texts) {
          if (!parseStringPsf(in, text)) text.clear();
        }
      }
      curve.pushBackStringVector(texts);
      return true;
    }
    case curvePlotProperties::struct_scalar: {
      // Remembers the size before the members are pushed, since they all go onto this one curve.
      const unsigned before = curve.size();
      if (curve.type != nullptr) {
        for (const cCurvePlotDataType* member : curve.type->subTypes) {
          // A struct within a struct is refused, so the recursion goes one level deep. Members are
          // read with count 0, which makes a vector member an empty vector.
          if (member == nullptr || member->kind == curvePlotProperties::struct_scalar ||
              !parseOneValueForOneVariablePsf(in, curve, 0, member->kind)) {
            return false;
          }
        }
      }
      // Sets the count outright, whatever the member pushes did to it: with 4 records before, a
      // struct of three members leaves 5, not 7.
      curve.recordCount = before + 1;
      return true;
    }
    default: return false;
  }
}

// --- text -------------------------------------------------------------------

void cCurvePlotParserBin::getString(std::istream& in, unsigned n, std::string& out) {
  out.clear();
  if (n == 0) return;
  char* bytes = getTmpBuffer(n);
  // Zeroes are unprintable, so after a short read the text ends where the data ended instead of
  // running into what the buffer held before.
  std::memset(bytes, 0, n);
  readInput(in, bytes, n);
  unsigned length = 0;
  while (length < n && printable(static_cast<unsigned char>(bytes[length]))) ++length;
  out.assign(bytes, length);
}

// The bytes are consumed whether or not they match, so a caller that wants to try something else
// must set the position itself. A short read fails before the comparison.
bool cCurvePlotParserBin::verifyString(std::istream& in, const std::string& expected) {
  const auto n = static_cast<unsigned>(expected.size());
  char* bytes = getTmpBuffer(n);
  readInput(in, bytes, n);
  if (!in.good()) return false;
  return std::memcmp(bytes, expected.data(), n) == 0;
}

// The stop character is consumed and counted in mStreamPosition but not stored: reading abc and a
// zero byte with stop 0 gives abc and moves four bytes. On false, out holds what was read so far.
bool cCurvePlotParserBin::parseStringUntil(std::istream& in, std::string& out, char stop) {
  out.clear();
  for (;;) {
    const int c = in.get();
    if (c == std::char_traits<char>::eof()) return false;
    ++mStreamPosition;
    // Tested before printable, so that an unprintable character such as 0 can serve as the stop.
    if (static_cast<char>(c) == stop) return true;
    out += static_cast<char>(c);
    if (!printable(static_cast<unsigned char>(c))) return false;
  }
}

// The bytes 5 and 171 give 0x 05 ab; with no bytes the result is just 0x.
std::string cCurvePlotParserBin::getHexString(const unsigned char* bytes, unsigned n) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text = "0x";
  for (unsigned i = 0; i < n; ++i) {
    text += ' ';
    text += bytes[i] < 16 ? '0' : kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

std::string cCurvePlotParserBin::getHexString(const cOxVectorMemory<unsigned char>& bytes) {
  return getHexString(bytes.data(), bytes.length());
}

// Keeps one character per byte, so offsets in the text match offsets in the data. Unlike
// printable, it also shows tabs and line ends as dots, which keeps the text on one line.
std::string cCurvePlotParserBin::getCharString(const cOxVectorMemory<unsigned char>& bytes) {
  std::string text;
  for (unsigned i = 0; i < bytes.length(); ++i) {
    const unsigned char c = bytes.data()[i];
    text += c >= 32 && c <= 126 ? static_cast<char>(c) : '.';
  }
  return text;
}

// Reports the position the parser tracks itself; the stream argument only selects the overload.
// The output version asks the stream.
std::string cCurvePlotParserBin::getStringStreamPosition(std::istream&) const {
  return positionText(mStreamPosition);
}

std::string cCurvePlotParserBin::getStringStreamPosition(std::ostream& out) const {
  return positionText(getStreamPosition(out));
}

void cCurvePlotParserBin::pStreamPosition(std::istream& in) const { std::cout << getStringStreamPosition(in) << '\n'; }

void cCurvePlotParserBin::pStreamPosition(std::ostream& out) const {
  std::cout << getStringStreamPosition(out) << '\n';
}

}  // namespace ox3
