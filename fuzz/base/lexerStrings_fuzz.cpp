// String lexing, skipping and matching over every input kind: each form at
// every position of the text. The string and the block-read file must agree
// on every result, text and position.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/base/lexerFuzzSources.h"

namespace {

using ox3::fuzz::cLexerTrace;
using ox3::fuzz::walk;

// Applies a text-producing step everywhere and notes result, text and position.
template <class Iterator, class Parse>
void walkText(Iterator begin, const Iterator& end, cLexerTrace& trace, Parse parse) {
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    std::string text;
    trace.note(parse(cur, e, text), cur);
    trace.add(text);
  });
}

// Applies a skipping step everywhere and notes the position.
template <class Iterator, class Skip>
void walkSkip(Iterator begin, const Iterator& end, cLexerTrace& trace, Skip skip) {
  walk(begin, end, [&](Iterator& cur, const Iterator& e) {
    skip(cur, e);
    trace.note(true, cur);
  });
}

// knob: the first input byte, choosing the stop character and the lengths.
template <class Lexer, class Iterator>
uint64_t lexStrings(Lexer& lex, Iterator begin, Iterator end, unsigned knob) {
  const char stop = "=,;:)]\"' \t\n"[knob % 11];
  const unsigned n = (knob >> 2) % 20;
  const std::string word = std::vector<std::string>{"inf", "e", "ab", "\\", ""}[knob % 5];
  const std::string marker = std::vector<std::string>{"*/", "-->", "\"", "x"}[knob % 4];
  cLexerTrace trace;

  walkSkip(begin, end, trace, [&](Iterator& c, const Iterator& e) { lex.skipWhiteSpace(c, e); });
  walkSkip(begin, end, trace, [&](Iterator& c, const Iterator& e) { lex.skipNewLine(c, e); });
  walkSkip(begin, end, trace,
           [&](Iterator& c, const Iterator& e) { lex.skipNewLineAndWhiteSpace(c, e); });
  walkSkip(begin, end, trace, [&](Iterator& c, const Iterator&) { lex.skipNewLineAndWhiteSpace(c); });
  walkSkip(begin, end, trace,
           [&](Iterator& c, const Iterator& e) { trace.add(lex.skipAndCountWhiteSpace(c, e)); });
  walkSkip(begin, end, trace,
           [&](Iterator& c, const Iterator& e) { lex.skipContinuedWhiteSpace(c, e); });
  walkSkip(begin, end, trace, [&](Iterator& c, const Iterator& e) { lex.skipCurrentLine(c, e); });
  walkSkip(begin, end, trace, [&](Iterator& c, const Iterator& e) {
    trace.add(lex.skipCurrentContinuedLine(c, e));
  });
  walkSkip(begin, end, trace, [&](Iterator& c, const Iterator& e) { lex.skipLine(c, e); });
  walkSkip(begin, end, trace,
           [&](Iterator& c, const Iterator& e) { trace.add(lex.skipContinuedLine(c, e)); });
  walkSkip(begin, end, trace,
           [&](Iterator& c, const Iterator& e) { trace.add(lex.skipUntil(c, e, stop)); });
  walkSkip(begin, end, trace,
           [&](Iterator& c, const Iterator& e) { trace.add(lex.checkMatchesCase(c, e, word)); });
  walkSkip(begin, end, trace,
           [&](Iterator& c, const Iterator& e) { trace.add(lex.checkMatches(c, e, word)); });
  walkSkip(begin, end, trace, [&](Iterator& c, const Iterator& e) {
    trace.add(lex.checkMatches(c, e, std::vector<std::string>{word, "x"}));
  });
  walkSkip(begin, end, trace, [&](Iterator& c, const Iterator& e) {
    trace.add(lex.checkLineContains(c, e, word));
  });

  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    t = lex.getLine(c, e);
    return true;
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    t = lex.getFirstString(c, e);
    return true;
  });
  walkText(begin, end, trace,
           [&](Iterator& c, const Iterator& e, std::string& t) { return lex.parseLine(c, e, t); });
  walk(begin, end, [&](Iterator& c, const Iterator& e) {
    std::wstring wide;
    trace.note(lex.parseLine(c, e, wide), c);
    trace.add(wide);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseLineUntil(c, e, t, stop);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseLineUntil(c, e, t, marker);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseAnyString(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseAnyStringToLower(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseAlphaString(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseAlphaStringToLower(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseAnyStringUntilEquals(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseStringUntil(c, e, t, stop);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseNameWithWildcards(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseString(c, e, t, n);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseStringOfFixedSize(c, e, n, t);
  });
  walkText(begin, end, trace,
           [&](Iterator& c, const Iterator& e, std::string& t) { return lex.parseString(c, e, t); });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseStringUntilEquals(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseQuotedString(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseQuotedStringIncludingNewline(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseQuotedStringFollowedBySpaceOrNewLine(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseStringInSingleQuotes(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.parseStringWithQuotes(c, e, t);
  });
  walkText(begin, end, trace, [&](Iterator& c, const Iterator& e, std::string& t) {
    return lex.convertUTF8Character(c, e, t);
  });
  return trace.digest();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned knob = data[0];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto digests = ox3::fuzz::runOverEveryKind(
      text, [knob](auto& lex, auto begin, auto end) { return lexStrings(lex, begin, end, knob); });
  if (digests.string != digests.file) std::abort();
  return 0;
}
