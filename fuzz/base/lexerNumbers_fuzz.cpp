// Real-number lexing over every input kind: a program of lexing forms run
// over the text. The string and the block-read file must agree on every
// result, value and position.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/base/lexerFuzzSources.h"

namespace {

using ox3::fuzz::cLexerInput;
using ox3::fuzz::cLexerTrace;
using ox3::fuzz::walk;

// The knob's settings hold for the whole run; only the form changes from step to step, as the
// program chooses.
template <class Lexer, class Iterator>
uint64_t lexNumbers(Lexer& lex, Iterator begin, Iterator end, const cLexerInput& input) {
  const bool blanks = (input.knob & 1) != 0;
  const bool commaIsPoint = (input.knob & 2) != 0;
  const bool atto = (input.knob & 4) != 0;
  // Bits 3 and 4 give 1 to 4 exponent digits, above the three flag bits. Knob 29 (binary 11101)
  // means blanks on, comma off, atto on and 1 + 3 = 4 digits.
  const unsigned exponentDigits = 1 + (input.knob >> 3) % 4;
  cLexerTrace trace;

  walk(begin, end, input.program, [&](Iterator& cur, const Iterator& e, unsigned choice) {
    double value = 0;
    double im = 0;
    // Only cases 0, 3 and 4 hand this to the lexer; after the other forms it enters the trace as
    // false.
    bool commaUsed = false;
    std::vector<double> values;
    std::vector<ox3::double_complex> complexValues;
    bool ok = false;
    switch (choice % 11) {
      case 0: ok = lex.parseDoubleNoUnits(cur, e, value, blanks, commaIsPoint, commaUsed); break;
      case 1: ok = lex.parseDoubleNoUnits(cur, e, value, blanks); break;
      case 2: ok = lex.parseDoubleNoUnitsFast(cur, e, value); break;
      case 3:
        ok = lex.parseScientificDouble(cur, e, value, commaIsPoint, commaUsed, exponentDigits);
        break;
      case 4:
        ok = lex.parseDoubleWithUnits(cur, e, value, blanks, commaIsPoint, commaUsed, atto);
        break;
      case 5: ok = lex.parseDoubleWithUnits(cur, e, value, blanks); break;
      case 6: ok = lex.parseDoubleInfNan(cur, e, value); break;
      case 7: ok = lex.parseComplex(cur, e, value, im, blanks); break;
      case 8: ok = lex.parseVectorOfDoubleNoUnits(cur, e, values, blanks); break;
      case 9: ok = lex.parseVectorOfComplexNoUnits(cur, e, complexValues, blanks); break;
      // The answer goes straight into the trace and ok stays false. The second argument runs from
      // 1 to 8 and reuses the flag bits: knob 29 gives 1 + 29 % 8 = 6.
      default: trace.add(lex.skipBinaryData(cur, e, 1 + input.knob % 8, 64)); break;
    }
    trace.note(ok, cur);
    // Doubles are digested by their bytes, so agreement means identical bits: 0.0 and -0.0 differ,
    // while two NaNs with the same bits agree although == would say otherwise.
    trace.add(value);
    trace.add(im);
    trace.add(commaUsed);
    for (const double v : values) trace.add(v);
    for (const auto& v : complexValues) {
      trace.add(v.re);
      trace.add(v.im);
    }
  });
  return trace.digest();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const cLexerInput input = ox3::fuzz::splitLexerInput(data, size);
  const auto digests = ox3::fuzz::runOverEveryKind(
      input.text, [&input](auto& lex, auto begin, auto end) { return lexNumbers(lex, begin, end, input); });
  if (digests.string != digests.file) std::abort();
  return 0;
}
