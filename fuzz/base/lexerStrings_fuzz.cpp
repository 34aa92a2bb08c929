// String lexing, skipping and matching over every input kind: a program of
// lexing forms run over the text. The string and the block-read file must
// agree on every result, text and position.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/base/lexerFuzzSources.h"

namespace {

using ox3::fuzz::cLexerInput;
using ox3::fuzz::cLexerTrace;
using ox3::fuzz::walk;

// The knob fixes one stop character, length, word and marker for the whole run, and each step's
// form uses those it needs. What a form reads, returns or skips shows up in the digest through
// text, wide, a traced count or the position.
template <class Lexer, class Iterator>
uint64_t lexStrings(Lexer& lex, Iterator begin, Iterator end, const cLexerInput& input) {
  const unsigned knob = input.knob;
  // The literal holds eleven characters, so the modulo never reaches its closing NUL. The moduli
  // 11, 5 and 4 share no factor and 11 * 5 * 4 = 220 fits in a byte, so every combination of stop,
  // word and marker has a knob. Knob 47 gives ':', "ab" and "x", with n = 11.
  const char stop = "=,;:)]\"' \t\n"[knob % 11];
  const unsigned n = (knob >> 2) % 20;
  const std::string word = std::vector<std::string>{"inf", "e", "ab", "\\", ""}[knob % 5];
  const std::string marker = std::vector<std::string>{"*/", "-->", "\"", "x"}[knob % 4];
  const std::vector<std::string> words{word, "x"};
  cLexerTrace trace;

  walk(begin, end, input.program, [&](Iterator& c, const Iterator& e, unsigned choice) {
    std::string text;
    std::wstring wide;
    // Starts true because many skipping forms return nothing; for those the position is what tells
    // two input kinds apart.
    bool ok = true;
    switch (choice % 37) {
      case 0: lex.skipWhiteSpace(c, e); break;
      case 1: lex.skipNewLine(c, e); break;
      case 2: lex.skipNewLineAndWhiteSpace(c, e); break;
      // This overload is given no end, so walk's position check afterwards is what catches a skip
      // that runs beyond the guard byte.
      case 3: lex.skipNewLineAndWhiteSpace(c); break;
      case 4: trace.add(lex.skipAndCountWhiteSpace(c, e)); break;
      case 5: lex.skipContinuedWhiteSpace(c, e); break;
      case 6: lex.skipCurrentLine(c, e); break;
      case 7: ok = lex.skipCurrentContinuedLine(c, e); break;
      case 8: lex.skipLine(c, e); break;
      case 9: ok = lex.skipContinuedLine(c, e); break;
      case 10: ok = lex.skipUntil(c, e, stop); break;
      case 11: ok = lex.checkMatchesCase(c, e, word); break;
      case 12: ok = lex.checkMatches(c, e, word); break;
      case 13: ok = lex.checkMatchesCase(c, e, words); break;
      case 14: ok = lex.checkMatches(c, e, words); break;
      case 15: ok = lex.checkLineContains(c, e, word); break;
      case 16: text = lex.getLine(c, e); break;
      case 17: text = lex.getFirstString(c, e); break;
      case 18: ok = lex.parseLine(c, e, text); break;
      // The wide overload fills wide and leaves text empty; both are traced after every step, so
      // neither needs a case of its own below.
      case 19: ok = lex.parseLine(c, e, wide); break;
      case 20: ok = lex.parseLineUntil(c, e, text, stop); break;
      case 21: ok = lex.parseLineUntil(c, e, text, marker); break;
      case 22: ok = lex.parseAnyString(c, e, text); break;
      case 23: ok = lex.parseAnyStringToLower(c, e, text); break;
      case 24: ok = lex.parseAlphaString(c, e, text); break;
      case 25: ok = lex.parseAlphaStringToLower(c, e, text); break;
      case 26: ok = lex.parseAnyStringUntilEquals(c, e, text); break;
      case 27: ok = lex.parseStringUntil(c, e, text, stop); break;
      case 28: ok = lex.parseNameWithWildcards(c, e, text); break;
      case 29: ok = lex.parseString(c, e, text, n); break;
      case 30: ok = lex.parseStringOfFixedSize(c, e, n, text); break;
      case 31: ok = lex.parseString(c, e, text); break;
      case 32: ok = lex.parseStringUntilEquals(c, e, text); break;
      case 33: ok = lex.parseQuotedString(c, e, text); break;
      case 34: ok = lex.parseQuotedStringIncludingNewline(c, e, text); break;
      case 35: ok = lex.parseQuotedStringFollowedBySpaceOrNewLine(c, e, text); break;
      default:
        // Three forms share remainder 36, told apart by the high bits of the choice, with bit 64
        // tested first. Of the program bytes that land here, 36 converts a UTF-8 character, 147
        // and 184 take the form with quotes, and 73, 110 and 221 the single-quoted one.
        ok = (choice & 64) != 0 ? lex.parseStringInSingleQuotes(c, e, text)
             : (choice & 128) != 0 ? lex.parseStringWithQuotes(c, e, text)
                                   : lex.convertUTF8Character(c, e, text);
        break;
    }
    trace.note(ok, c);
    // The trace adds the length before the characters, so text moving from one step's result into
    // the next cannot pass as the same sequence.
    trace.add(text);
    trace.add(wide);
  });
  return trace.digest();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const cLexerInput input = ox3::fuzz::splitLexerInput(data, size);
  const auto digests = ox3::fuzz::runOverEveryKind(
      input.text,
      [&input](auto& lex, auto begin, auto end) { return lexStrings(lex, begin, end, input); });
  // Both runs got the same program and knob, so a difference can come only from how the two input
  // kinds deliver the text.
  if (digests.string != digests.file) std::abort();
  return 0;
}
