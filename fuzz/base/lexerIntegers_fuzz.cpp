// Integer lexing over every input kind: each form at every position of the
// text. The string and the block-read file must agree on every result,
// value and position.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/base/lexerFuzzSources.h"

namespace {

using ox3::fuzz::cLexerTrace;
using ox3::fuzz::walk;

// knob: the first input byte, choosing the flags and the digit counts.
template <class Lexer, class Iterator>
uint64_t lexIntegers(Lexer& lex, Iterator begin, Iterator end, unsigned knob) {
  const bool blanks = (knob & 1) != 0;
  const unsigned digits = (knob >> 1) % 24;
  cLexerTrace trace;

  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    long long value = 0;
    trace.note(lex.parseUInt(cur, e, value), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    long long value = 0;
    trace.note(lex.parseUnsignedInteger(cur, e, value), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    long long value = 0;
    trace.note(lex.parseInt(cur, e, value, blanks), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    long long value = 0;
    trace.note(lex.parseInteger(cur, e, value), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    long long value = 0;
    trace.note(lex.parseFixedSizeUInt(cur, e, value, digits), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    unsigned long long value = 0;
    trace.note(lex.parseUnsignedHexadecimalInteger(cur, e, value), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    unsigned short value = 0;
    trace.note(lex.parseUnsignedHexadecimalInteger(cur, e, value), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    unsigned long long value = 0;
    trace.note(lex.parseUnsignedHexadecimalIntegerBigEndian(cur, e, value), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    uint32_t value = 0;
    trace.note(lex.parseHexUnsignedInteger(cur, e, value, digits), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    uint64_t value = 0;
    trace.note(lex.parseHexUnsignedInteger(cur, e, value, digits), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    uint16_t value = 0;
    trace.note(lex.parseUnsignedInteger(cur, e, value, digits), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    int64_t value = 0;
    trace.note(lex.parseUnsignedInteger(cur, e, value, digits), cur);
    trace.add(value);
  });
  return trace.digest();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned knob = data[0];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto digests = ox3::fuzz::runOverEveryKind(
      text, [knob](auto& lex, auto begin, auto end) { return lexIntegers(lex, begin, end, knob); });
  if (digests.string != digests.file) std::abort();
  return 0;
}
