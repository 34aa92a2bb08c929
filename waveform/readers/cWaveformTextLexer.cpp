/*
 * Cuts declaration text into words, quoted texts, numbers and array sizes, moving one shared
 * cursor, mPosition, toward mEnd. The quoted-text and number readers scan with a local pointer and
 * store both result and cursor only once the whole item has proved valid, so a caller can try
 * another form at the same place. Apart from readArraySizes, no reader skips leading white space:
 * the caller does that first.
 */
#include "waveform/readers/cWaveformTextLexer.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "waveform/model/cCurvePlotDataType.h"
#include "waveform/readers/cAsciiParserBase.h"

namespace ox3 {

namespace {

bool white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void cWaveformTextLexer::skipBlanks() {
  while (mPosition < mEnd && (*mPosition == ' ' || *mPosition == '\t')) ++mPosition;
}

void cWaveformTextLexer::skipWhiteSpace() {
  for (;;) {
    while (mPosition < mEnd && white(*mPosition)) ++mPosition;
    if (!mFlagBlockComments || mEnd - mPosition < 2 || mPosition[0] != '/' || mPosition[1] != '*') return;
    static constexpr char closing[] = "*/";
    const char* close = std::search(mPosition + 2, mEnd, closing, closing + 2);
    mPosition = close == mEnd ? mEnd : close + 2;
  }
}

bool cWaveformTextLexer::atWhiteSpace() const { return mPosition >= mEnd || white(*mPosition); }

bool cWaveformTextLexer::readToken(std::string& token) {
  const char* start = mPosition;
  while (mPosition < mEnd && !white(*mPosition)) ++mPosition;
  // At white space or the end this empties token and returns false.
  token.assign(start, mPosition);
  return !token.empty();
}

std::string cWaveformTextLexer::lowerToken(std::string token) {
  // std::tolower is undefined for negative values, which a plain char may hold.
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
    // The escaped character is taken literally, so \n gives the letter n, and an escaped quote
    // does not end the text. It must still pass the character check below.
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

// Refuses "1.5n", where from_chars stops at the n, but accepts the 3 of "3)".
bool cWaveformTextLexer::numberEnds(const char* next) const {
  return next >= mEnd || white(*next) || *next == ')' || *next == '(';
}

bool cWaveformTextLexer::readReal(double& value) {
  const char* p = mPosition;
  if (p < mEnd && *p == '+') ++p;
  double parsed = 0;
  const auto [next, error] = std::from_chars(p, mEnd, parsed);
  // A real outside the range of double is accepted, with parsed left at 0, while readInteger
  // refuses an overflow.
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

// Takes no sign at all: from_chars refuses both "+5" and "-5" here.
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
  // Clamped to fit an int: 3000000000 becomes 2147483647. Beyond the range of unsigned, from_chars
  // has already failed.
  size = static_cast<int>(std::min(parsed, 0x7FFFFFFFu));
  mPosition = next;
  return true;
}

// Appends to sizes without clearing it, and sizes read before a failure stay in it. White space
// between sizes is optional around a star: "(3*4)" gives 3, -1, 4, and "()" succeeds with none.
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

bool cWaveformTextLexer::readValue(cCurvePlotVariable& curve, const cCurvePlotDataType* type, unsigned long long x) {
  if (type == nullptr) return false;
  cParserBaseMappedIterator it(mPosition, mPosition);
  const cParserBaseMappedIterator end(mPosition, mEnd);
  const cAsciiParserBase<cParserBaseMappedIterator> values;
  if (!values.parseOneOrSeveralValues(it, end, curve, type->kind, x)) return false;
  // The parser advances its own iterator, so the cursor moves only after success.
  mPosition = it.data();
  return true;
}

}  // namespace ox3
