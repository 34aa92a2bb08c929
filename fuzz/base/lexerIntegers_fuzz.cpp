// Integer lexing over every input kind: a program of lexing forms run over
// the text. The string and the block-read file must agree on every result,
// value and position.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/base/lexerFuzzSources.h"

namespace {

using ox3::fuzz::cLexerInput;
using ox3::fuzz::cLexerTrace;
using ox3::fuzz::walk;

// Folds each step's verdict, position and six outputs into one 64-bit digest, so a single
// comparison in the caller covers the whole run.
template <class Lexer, class Iterator>
uint64_t lexIntegers(Lexer& lex, Iterator begin, Iterator end, const cLexerInput& input) {
  const bool blanks = (input.knob & 1) != 0;
  // Bit 0 of the knob is taken by blanks, so the width comes from the bits above it and ranges
  // from 0 to 23: knob 43 turns blanks on and gives 43 >> 1 = 21 digits.
  const unsigned digits = (input.knob >> 1) % 24;
  cLexerTrace trace;

  walk(begin, end, input.program, [&](Iterator& cur, const Iterator& e, unsigned choice) {
    // These start at zero in every step and are all traced whichever form ran, so a value left
    // behind by a failed parse counts too and nothing carries over from the step before.
    long long value = 0;
    unsigned long long wide = 0;
    unsigned short shortValue = 0;
    uint32_t narrow = 0;
    uint16_t small = 0;
    int64_t signedValue = 0;
    bool ok = false;
    // A program byte of 27 picks case 3; without a program the choice is the step number, so the
    // forms take turns in order.
    switch (choice % 12) {
      case 0: ok = lex.parseUInt(cur, e, value); break;
      case 1: ok = lex.parseUnsignedInteger(cur, e, value); break;
      case 2: ok = lex.parseInt(cur, e, value, blanks); break;
      case 3: ok = lex.parseInteger(cur, e, value); break;
      case 4: ok = lex.parseFixedSizeUInt(cur, e, value, digits); break;
      case 5: ok = lex.parseUnsignedHexadecimalInteger(cur, e, wide); break;
      case 6: ok = lex.parseUnsignedHexadecimalInteger(cur, e, shortValue); break;
      case 7: ok = lex.parseUnsignedHexadecimalIntegerBigEndian(cur, e, wide); break;
      case 8: ok = lex.parseHexUnsignedInteger(cur, e, narrow, digits); break;
      case 9: ok = lex.parseHexUnsignedInteger(cur, e, wide, digits); break;
      case 10: ok = lex.parseUnsignedInteger(cur, e, small, digits); break;
      default: ok = lex.parseUnsignedInteger(cur, e, signedValue, digits); break;
    }
    trace.note(ok, cur);
    trace.add(value);
    trace.add(wide);
    trace.add(shortValue);
    trace.add(narrow);
    trace.add(small);
    trace.add(signedValue);
  });
  return trace.digest();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const cLexerInput input = ox3::fuzz::splitLexerInput(data, size);
  const auto digests = ox3::fuzz::runOverEveryKind(
      input.text,
      [&input](auto& lex, auto begin, auto end) { return lexIntegers(lex, begin, end, input); });
  // The memory-mapped run has no digest here: it can fail only inside the run itself, by a crash
  // or by walk's abort.
  if (digests.string != digests.file) std::abort();
  return 0;
}
