#include "waveform/readers/cWaveformTextLexer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "base/parsers/oxComplex.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/values/cCurvePlotDataTemplates.h"

namespace ox3 {

namespace {

bool white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isStructKind(int kind) {
  return kind >= curvePlotProperties::struct_scalar && kind <= curvePlotProperties::struct_vector_float_complex;
}

}  // namespace

void cWaveformTextLexer::skipBlanks() {
  while (mPosition < mEnd && (*mPosition == ' ' || *mPosition == '\t')) ++mPosition;
}

void cWaveformTextLexer::skipWhiteSpace() {
  for (;;) {
    while (mPosition < mEnd && white(*mPosition)) ++mPosition;
    if (!mFlagBlockComments || mEnd - mPosition < 2 || mPosition[0] != '/' || mPosition[1] != '*') return;
    const char* close = std::search(mPosition + 2, mEnd, "*/", "*/" + 2);
    mPosition = close == mEnd ? mEnd : close + 2;
  }
}

bool cWaveformTextLexer::atWhiteSpace() const { return mPosition >= mEnd || white(*mPosition); }

bool cWaveformTextLexer::readToken(std::string& token) {
  const char* start = mPosition;
  while (mPosition < mEnd && !white(*mPosition)) ++mPosition;
  token.assign(start, mPosition);
  return !token.empty();
}

std::string cWaveformTextLexer::lowerToken(std::string token) {
  for (char& c : token) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return token;
}

bool cWaveformTextLexer::readName(std::string& name) {
  if (mPosition >= mEnd || *mPosition != '"') return false;
  const char* p = mPosition + 1;
  while (p < mEnd && *p != '"' && *p != '\n' && *p != '\r') ++p;
  if (p >= mEnd || *p != '"') return false;
  name.assign(mPosition + 1, p);
  mPosition = p + 1;
  return true;
}

bool cWaveformTextLexer::readText(std::string& text) {
  if (mPosition >= mEnd || *mPosition != '"') return false;
  std::string value;
  const char* p = mPosition + 1;
  for (;; ++p) {
    if (p >= mEnd) return false;
    char c = *p;
    if (c == '"') break;
    if (c == '\\') {
      if (++p >= mEnd) return false;
      c = *p;
    }
    const auto u = static_cast<unsigned char>(c);
    if (!(u == '\t' || u == '\n' || u == '\r' || (u >= 32 && u <= 126))) return false;
    value += c;
  }
  mPosition = p + 1;
  const size_t first = value.find_first_not_of(" \t\r\n");
  const size_t last = value.find_last_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
  return true;
}

bool cWaveformTextLexer::numberEnds(const char* next) const {
  return next >= mEnd || white(*next) || *next == ')' || *next == '(';
}

bool cWaveformTextLexer::readReal(double& value) {
  const char* p = mPosition;
  if (p < mEnd && *p == '+') ++p;
  double parsed = 0;
  const auto [next, error] = std::from_chars(p, mEnd, parsed);
  if ((error != std::errc() && error != std::errc::result_out_of_range) || !numberEnds(next)) return false;
  value = parsed;
  mPosition = next;
  return true;
}

bool cWaveformTextLexer::readInteger(long long& value) {
  const char* p = mPosition;
  if (p < mEnd && *p == '+') ++p;
  long long parsed = 0;
  const auto [next, error] = std::from_chars(p, mEnd, parsed);
  if (error != std::errc() || !numberEnds(next)) return false;
  value = parsed;
  mPosition = next;
  return true;
}

bool cWaveformTextLexer::readUnsigned(unsigned long long& value) {
  unsigned long long parsed = 0;
  const auto [next, error] = std::from_chars(mPosition, mEnd, parsed);
  if (error != std::errc() || !numberEnds(next)) return false;
  value = parsed;
  mPosition = next;
  return true;
}

bool cWaveformTextLexer::readSize(int& size) {
  if (mPosition < mEnd && *mPosition == '*') {
    ++mPosition;
    size = -1;
    return true;
  }
  unsigned parsed = 0;
  const auto [next, error] = std::from_chars(mPosition, mEnd, parsed);
  if (error != std::errc()) return false;
  size = static_cast<int>(std::min(parsed, 0x7FFFFFFFu));
  mPosition = next;
  return true;
}

bool cWaveformTextLexer::readArraySizes(std::vector<int>& sizes) {
  const char* start = mPosition;
  if (mPosition >= mEnd || *mPosition != '(') return false;
  ++mPosition;
  for (;;) {
    skipWhiteSpace();
    if (mPosition >= mEnd) break;
    if (*mPosition == ')') {
      ++mPosition;
      return true;
    }
    int size = 0;
    if (!readSize(size)) break;
    sizes.push_back(size);
  }
  mPosition = start;
  return false;
}

bool cWaveformTextLexer::readComplex(double& re, double& im) {
  const char* start = mPosition;
  if (mPosition < mEnd && *mPosition == '(') {
    ++mPosition;
    skipWhiteSpace();
    if (readReal(re)) {
      skipWhiteSpace();
      if (readReal(im)) {
        skipWhiteSpace();
        if (mPosition < mEnd && *mPosition == ')') {
          ++mPosition;
          return true;
        }
      }
    }
  }
  mPosition = start;
  return false;
}

bool cWaveformTextLexer::readValue(cCurvePlotVariable& curve, const cCurvePlotDataType* type, unsigned long long x) {
  if (type == nullptr) return false;
  double re = 0, im = 0;
  long long whole = 0;
  switch (static_cast<int>(type->kind)) {
    case curvePlotProperties::data_string:
    case curvePlotProperties::scalar_string: {
      std::string text;
      return (mFlagEscapedTexts ? readText(text) : readName(text)) && curve.pushBackStringValue(text);
    }
    case curvePlotProperties::int_8:
    case 59: return readInteger(whole) && curve.pushBackValue(static_cast<int8_t>(whole));
    case curvePlotProperties::uint_8: return readInteger(whole) && curve.pushBackValue(static_cast<uint8_t>(whole));
    case curvePlotProperties::int_16: return readInteger(whole) && curve.pushBackValue(static_cast<int16_t>(whole));
    case curvePlotProperties::uint_16: return readInteger(whole) && curve.pushBackValue(static_cast<uint16_t>(whole));
    case curvePlotProperties::int_32: return readInteger(whole) && curve.pushBackValue(static_cast<int32_t>(whole));
    case curvePlotProperties::uint_32: return readInteger(whole) && curve.pushBackValue(static_cast<uint32_t>(whole));
    case curvePlotProperties::int_64:
    case 57: return readInteger(whole) && curve.pushBackValue(static_cast<int64_t>(whole));
    case curvePlotProperties::uint_64: return readInteger(whole) && curve.pushBackValue(static_cast<uint64_t>(whole));
    case curvePlotProperties::data_float:
    case curvePlotProperties::scalar_float: return readReal(re) && curve.pushBackValue(static_cast<float>(re));
    case curvePlotProperties::data_double:
    case curvePlotProperties::scalar_double: return readReal(re) && curve.pushBackValue(re);
    case curvePlotProperties::data_float_complex:
    case curvePlotProperties::scalar_float_complex:
      return readComplex(re, im) &&
             curve.pushBackValue(float_complex{static_cast<float>(re), static_cast<float>(im)});
    case curvePlotProperties::data_double_complex:
    case curvePlotProperties::scalar_double_complex:
      return readComplex(re, im) && curve.pushBackValue(double_complex{re, im});
    case curvePlotProperties::sparse_float:
      return readReal(re) && curve.pushBackSparseValuePair(x, static_cast<float>(re));
    case curvePlotProperties::sparse_double: return readReal(re) && curve.pushBackSparseValuePair(x, re);
    case curvePlotProperties::string_vector: {
      const char* start = mPosition;
      if (mPosition >= mEnd || *mPosition != '(') return false;
      ++mPosition;
      std::vector<std::string> texts;
      for (;;) {
        skipWhiteSpace();
        if (mPosition < mEnd && *mPosition == ')') break;
        std::string text;
        if (!(mFlagEscapedTexts ? readText(text) : readName(text))) {
          mPosition = start;
          return false;
        }
        texts.push_back(std::move(text));
      }
      ++mPosition;
      curve.pushBackStringVector(texts);
      return true;
    }
    default: return isStructKind(type->kind) && readStructValue(curve, type);
  }
}

bool cWaveformTextLexer::readStructValue(cCurvePlotVariable& curve, const cCurvePlotDataType* type) {
  if (mPosition >= mEnd || *mPosition != '(') return false;
  ++mPosition;
  const unsigned before = curve.size();
  for (const cCurvePlotDataType* member : type->subTypes) {
    skipWhiteSpace();
    // Members are plain values: a nested struct is not part of the formats.
    if (member == nullptr || isStructKind(member->kind) || !readValue(curve, member, 0)) return false;
  }
  skipWhiteSpace();
  if (mPosition >= mEnd || *mPosition != ')') return false;
  ++mPosition;
  curve.recordCount = before + 1;
  return true;
}

}  // namespace ox3
