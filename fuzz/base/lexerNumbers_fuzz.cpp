// Real-number lexing over every input kind: each form at every position of
// the text. The string and the block-read file must agree on every result,
// value and position.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/base/lexerFuzzSources.h"

namespace {

using ox3::fuzz::cLexerTrace;
using ox3::fuzz::walk;

// knob: the first input byte, choosing the flags and the exponent width.
template <class Lexer, class Iterator>
uint64_t lexNumbers(Lexer& lex, Iterator begin, Iterator end, unsigned knob) {
  const bool blanks = (knob & 1) != 0;
  const bool commaIsPoint = (knob & 2) != 0;
  const bool atto = (knob & 4) != 0;
  const unsigned exponentDigits = 1 + (knob >> 3) % 4;
  cLexerTrace trace;

  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    double value = 0;
    bool commaUsed = false;
    trace.note(lex.parseDoubleNoUnits(cur, e, value, blanks, commaIsPoint, commaUsed), cur);
    trace.add(value);
    trace.add(commaUsed);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    double value = 0;
    trace.note(lex.parseDoubleNoUnits(cur, e, value, blanks), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    double value = 0;
    trace.note(lex.parseDoubleNoUnitsFast(cur, e, value), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    double value = 0;
    bool commaUsed = false;
    trace.note(lex.parseScientificDouble(cur, e, value, commaIsPoint, commaUsed, exponentDigits),
               cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    double value = 0;
    bool commaUsed = false;
    trace.note(lex.parseDoubleWithUnits(cur, e, value, blanks, commaIsPoint, commaUsed, atto),
               cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    double value = 0;
    trace.note(lex.parseDoubleWithUnits(cur, e, value, blanks), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    double value = 0;
    trace.note(lex.parseDoubleInfNan(cur, e, value), cur);
    trace.add(value);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    double re = 0;
    double im = 0;
    trace.note(lex.parseComplex(cur, e, re, im, blanks), cur);
    trace.add(re);
    trace.add(im);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    std::vector<double> values;
    trace.note(lex.parseVectorOfDoubleNoUnits(cur, e, values, blanks), cur);
    for (const double v : values) trace.add(v);
  });
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    std::vector<ox3::double_complex> values;
    trace.note(lex.parseVectorOfComplexNoUnits(cur, e, values, blanks), cur);
    for (const auto& v : values) {
      trace.add(v.re);
      trace.add(v.im);
    }
  });
  Iterator cur = begin;
  trace.add(lex.skipBinaryData(cur, end, 1 + knob % 8, 64));
  trace.note(true, cur);
  return trace.digest();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned knob = data[0];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto digests = ox3::fuzz::runOverEveryKind(
      text, [knob](auto& lex, auto begin, auto end) { return lexNumbers(lex, begin, end, knob); });
  if (digests.string != digests.file) std::abort();
  return 0;
}
