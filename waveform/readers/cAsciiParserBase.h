#ifndef OX_WAVEFORM_READERS_CASCIIPARSERBASE_H
#define OX_WAVEFORM_READERS_CASCIIPARSERBASE_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/parsers/cParserBase.h"
#include "base/parsers/cParserBaseFileIterator.h"
#include "base/parsers/cParserBaseMappedIterator.h"
#include "waveform/model/curvePlotProperties.h"

namespace ox3 {

class cCurvePlotVariable;

// The lexing shared by the text readers of waveform files: white space and
// comments in both cultures these files use (block comments between "/*"
// and "*/"; SPICE comment lines starting with '*', '!' or ';', in-line '!'
// comments and '+' continuation lines), parentheses, sizes, and one value
// of any storage kind appended to a curve's value buffer. Every operation
// takes the position by reference and never reads at or past `end`; a
// failed match leaves the position as its comment says. No state beyond
// the parser base; skipping allocates nothing.
template <class Iterator>
class cAsciiParserBase : public cParserBase<Iterator> {
 public:
  // ---- skipping
  // One block comment at the position; an unclosed one is no comment.
  bool skipComment(Iterator& it, const Iterator& end) const;
  // Blanks, line breaks and block comments.
  void skipCommentAndNewLine(Iterator& it, const Iterator& end) const;
  // Blanks and block comments, no line break.
  void skipCommentAndWhiteSpace(Iterator& it, const Iterator& end) const;
  // Line breaks and whole SPICE comment lines; true when a comment line went.
  bool skipSpiceCommentLines(Iterator& it, const Iterator& end) const;
  // Blanks and continuations (a line break run followed by '+').
  bool skipSpiceWhiteSpace(Iterator& it, const Iterator& end) const;
  // Also '!' comments, and one '*' comment line before a continuation;
  // true only when blanks or a continuation were skipped.
  bool skipSpiceWhiteSpaceAndComments(Iterator& it, const Iterator& end) const;
  // The rest of a SPICE line with its continuations, then its line break.
  void skipCurrentSpiceLine(Iterator& it, const Iterator& end) const;

  // ---- parsing
  // "(" or ")" and what skipCommentAndNewLine skips after it; nothing moves
  // on false.
  bool parseOpenParentheses(Iterator& it, const Iterator& end) const;
  bool parseCloseParentheses(Iterator& it, const Iterator& end) const;
  // "(" a b ")". A missing parenthesis restores the position; an
  // unreadable number leaves it in front of that number.
  bool parseTwoValues(Iterator& it, const Iterator& end, double& a, double& b) const;
  // An unsigned decimal number, or '*' read as -1.
  bool parseStringSize(Iterator& it, const Iterator& end, int64_t& size) const;
  // "(" sizes ")"; without the ")" the sizes read stay appended.
  bool parseArraySize(Iterator& it, const Iterator& end, std::vector<int32_t>& sizes) const;
  // One value of kinds 2 and 6 to 14 in the curve's own kind.
  bool parseOneValue(Iterator& it, const Iterator& end, cCurvePlotVariable& curve) const;
  // One value of the kind, or one structure or string vector; x matters
  // only for the x/y kinds 35 and 36. Integers keep their low bits.
  bool parseOneOrSeveralValues(Iterator& it, const Iterator& end, cCurvePlotVariable& curve,
                               curvePlotProperties::data_type kind, uint64_t x) const;
  bool parseOneOrSeveralValues(Iterator& it, const Iterator& end, cCurvePlotVariable& curve, uint64_t x) const;

 private:
  static bool isBlank(char c) { return c == ' ' || c == '\t'; }
  static bool isBreak(char c) { return c == '\n' || c == '\r'; }
  bool parseNumber(Iterator& it, const Iterator& end, double& value) const;
  bool parseStructure(Iterator& it, const Iterator& end, cCurvePlotVariable& curve, uint64_t x) const;
  bool parseStringVector(Iterator& it, const Iterator& end, cCurvePlotVariable& curve) const;
};

extern template class cAsciiParserBase<cParserBaseMappedIterator>;
extern template class cAsciiParserBase<cParserBaseFileIterator>;

}  // namespace ox3

#endif  // OX_WAVEFORM_READERS_CASCIIPARSERBASE_H
