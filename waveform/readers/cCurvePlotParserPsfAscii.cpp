#include "waveform/readers/cCurvePlotParserPsfAscii.h"

#include <cctype>
#include <charconv>
#include <exception>

#include "base/files/cOxMemoryFile.h"
#include "base/parsers/oxComplex.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/model/cCurvePlotVariable.h"
#include "waveform/values/cCurvePlotDataTemplates.h"

namespace ox3 {

returnCode cCurvePlotParserPsfAscii::parseFileImpl(bool reload, const std::string& fileName,
                                                   const std::vector<cCurvePlotDataSection*>& sections) {
  cOxMemoryFile file;
  if (!file.openFile(fileName)) return rc_failed;
  curvePlotParserPsfAscii::cParser parser(mDataFile, mOptions);
  const returnCode result = parser.parseFileImpl(file.data, file.data + file.size, reload, fileName, sections);
  mFlagInterrupted = parser.mFlagInterrupted;
  return result;
}

namespace curvePlotParserPsfAscii {

namespace {

using kind_t = curvePlotProperties::data_type;

bool white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Values are read between checks of the user's interruption request.
constexpr unsigned long long kValuesPerCheck = 999999;

}  // namespace

cParser::cParser(cCurvePlotDataFile& dataFile, cCurvePlotParserOptions& options)
    : cCurvePlotParserWsfCommon(dataFile, options) {
  mFlagUseTypeMap = true;
}

// ---- lexing -------------------------------------------------------------------

void cParser::skipBlanks() {
  while (mPosition < mEnd && (*mPosition == ' ' || *mPosition == '\t')) ++mPosition;
}

void cParser::skipWhiteSpace() {
  while (mPosition < mEnd && white(*mPosition)) ++mPosition;
}

bool cParser::atWhiteSpace() const { return mPosition >= mEnd || white(*mPosition); }

bool cParser::readToken(std::string& token) {
  const char* start = mPosition;
  while (mPosition < mEnd && !white(*mPosition)) ++mPosition;
  token.assign(start, mPosition);
  return !token.empty();
}

std::string cParser::lowerToken(std::string token) const {
  for (char& c : token) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return token;
}

bool cParser::readName(std::string& name) {
  if (mPosition >= mEnd || *mPosition != '"') return false;
  const char* p = mPosition + 1;
  while (p < mEnd && *p != '"' && *p != '\n' && *p != '\r') ++p;
  if (p >= mEnd || *p != '"') return false;
  name.assign(mPosition + 1, p);
  mPosition = p + 1;
  return true;
}

bool cParser::readText(std::string& text) {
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

bool cParser::readReal(double& value) {
  const char* p = mPosition;
  if (p < mEnd && *p == '+') ++p;
  double parsed = 0;
  const auto [next, error] = std::from_chars(p, mEnd, parsed);
  if (error != std::errc() && error != std::errc::result_out_of_range) return false;
  // A unit or any other suffix makes it no number.
  if (next < mEnd && !white(*next) && *next != ')' && *next != '(') return false;
  value = parsed;
  mPosition = next;
  return true;
}

bool cParser::readUnsigned(long long& value) {
  const char* p = mPosition;
  if (p < mEnd && *p == '+') ++p;
  long long parsed = 0;
  const auto [next, error] = std::from_chars(p, mEnd, parsed);
  if (error != std::errc() || (next < mEnd && !white(*next) && *next != ')')) return false;
  value = parsed;
  mPosition = next;
  return true;
}

bool cParser::readSize(int& size) {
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

bool cParser::readArraySizes(std::vector<int>& sizes) {
  if (mPosition >= mEnd || *mPosition != '(') return false;
  ++mPosition;
  for (;;) {
    skipWhiteSpace();
    if (mPosition >= mEnd) return false;
    if (*mPosition == ')') {
      ++mPosition;
      return true;
    }
    int size = 0;
    if (!readSize(size)) return false;
    sizes.push_back(size);
  }
}

// ---- values ----------------------------------------------------------------------

bool cParser::readValue(cCurvePlotVariable& curve, const cCurvePlotDataType* type, unsigned long long x) {
  if (type == nullptr) return false;
  const int kind = type->kind;
  auto complexPair = [&](double& re, double& im) {
    if (mPosition >= mEnd || *mPosition != '(') return false;
    ++mPosition;
    skipWhiteSpace();
    if (!readReal(re)) return false;
    skipWhiteSpace();
    if (!readReal(im)) return false;
    skipWhiteSpace();
    if (mPosition >= mEnd || *mPosition != ')') return false;
    ++mPosition;
    return true;
  };
  double re = 0, im = 0;
  switch (kind) {
    case curvePlotProperties::data_string:
    case curvePlotProperties::scalar_string: {
      std::string text;
      return readText(text) && curve.pushBackStringValue(text);
    }
    case curvePlotProperties::int_8:
    case 59: {
      long long value = 0;
      if (mPosition < mEnd && *mPosition == '-') {
        ++mPosition;
        if (!readUnsigned(value)) return false;
        value = -value;
      } else if (!readUnsigned(value)) {
        return false;
      }
      return curve.pushBackValue(static_cast<int8_t>(value));
    }
    case curvePlotProperties::int_64:
    case 57: {
      long long value = 0;
      const auto [next, error] = std::from_chars(mPosition, mEnd, value);
      if (error != std::errc() || (next < mEnd && !white(*next) && *next != ')')) return false;
      mPosition = next;
      return curve.pushBackValue(static_cast<int64_t>(value));
    }
    case curvePlotProperties::data_float:
    case curvePlotProperties::scalar_float:
      return readReal(re) && curve.pushBackValue(static_cast<float>(re));
    case curvePlotProperties::data_double:
    case curvePlotProperties::scalar_double:
      return readReal(re) && curve.pushBackValue(re);
    case curvePlotProperties::data_float_complex:
    case curvePlotProperties::scalar_float_complex:
      return complexPair(re, im) &&
             curve.pushBackValue(float_complex{static_cast<float>(re), static_cast<float>(im)});
    case curvePlotProperties::data_double_complex:
    case curvePlotProperties::scalar_double_complex:
      return complexPair(re, im) && curve.pushBackValue(double_complex{re, im});
    case curvePlotProperties::sparse_float:
      return readReal(re) && curve.pushBackSparseValuePair(x, static_cast<float>(re));
    case curvePlotProperties::sparse_double:
      return readReal(re) && curve.pushBackSparseValuePair(x, re);
    case curvePlotProperties::string_vector: {
      if (mPosition >= mEnd || *mPosition != '(') return false;
      ++mPosition;
      std::vector<std::string> texts;
      for (;;) {
        skipWhiteSpace();
        if (mPosition < mEnd && *mPosition == ')') break;
        std::string text;
        if (!readText(text)) return false;
        texts.push_back(std::move(text));
      }
      ++mPosition;
      curve.pushBackStringVector(texts);
      return true;
    }
    default:
      if (kind >= curvePlotProperties::struct_scalar && kind <= curvePlotProperties::struct_vector_float_complex) {
        return readStructValue(curve, type);
      }
      return false;
  }
}

bool cParser::readStructValue(cCurvePlotVariable& curve, const cCurvePlotDataType* type) {
  if (mPosition >= mEnd || *mPosition != '(') return false;
  ++mPosition;
  const unsigned before = curve.size();
  for (const cCurvePlotDataType* member : type->subTypes) {
    skipWhiteSpace();
    // Members are plain values: a nested struct is not part of the format.
    if (member == nullptr || (member->kind >= curvePlotProperties::struct_scalar &&
                              member->kind <= curvePlotProperties::struct_vector_float_complex)) {
      return false;
    }
    if (!readValue(curve, member, 0)) return false;
  }
  skipWhiteSpace();
  if (mPosition >= mEnd || *mPosition != ')') return false;
  ++mPosition;
  curve.recordCount = before + 1;
  return true;
}

bool cParser::checkInterrupted(unsigned long long& count) {
  if (count <= kValuesPerCheck) return false;
  if (mOptions.checkActionIsInterrupted()) {
    debugMsg("Parsing interrupted.");
    mFlagInterrupted = true;
    return true;
  }
  count = 0;
  return false;
}

}  // namespace curvePlotParserPsfAscii

}  // namespace ox3
