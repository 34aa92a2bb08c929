#ifndef OX_EDITOR_LEXERS_CLEXERSTYLERUNS_H
#define OX_EDITOR_LEXERS_CLEXERSTYLERUNS_H

#include <string>

#include <Sci_Position.h>

namespace Lexilla {
class LexAccessor;
}

namespace ox3 {

// The styling state of one lexer pass and its colouring operations, shared
// by the system's lexers. Styles go out through Lexilla's LexAccessor,
// which buffers them and writes them to the document in blocks.
//
// A pass: make a LexAccessor on the document and store its address in
// `accessor`, startRange, colouring calls at non-decreasing positions,
// saveFlushStyle, the accessor's Flush, clear `accessor`. During a pass
// rangeStart - 1 <= lastColoured <= rangeEnd - 1, and every position up to
// lastColoured has gone to the accessor; outside one the fields are stale.
//
// Runs: a lexer calls saveSetNewStyle where a token of a new style begins;
// the previous run is coloured only then, so its style can still be changed
// (saveCorrectCurrentStyle) until the next run starts or the pass ends.
class cLexerStyleRuns {
 public:
  // Starts styling [start, end) through the stored accessor.
  void startRange(Sci_Position start, Sci_Position end);
  // Gives `style` to every position after lastColoured up to `position`,
  // lowered to rangeEnd - 1; nothing before rangeStart or not after
  // lastColoured, so a style once written in a pass stays.
  void saveColourTo(Sci_Position position, int style);
  // Ends the current run before `position` and starts a run of `style`
  // there; nothing when `style` is the current style.
  void saveSetNewStyle(Sci_Position position, int style);
  // The current style up to rangeEnd - 1.
  void saveFlushStyle() { saveColourTo(rangeEnd - 1, currentStyle); }
  // Changes the style of the run being built without colouring anything.
  void saveCorrectCurrentStyle(int style) { currentStyle = style; }

  // In place, with the current locale's tolower and toupper.
  void to_lower(std::string& text) const;
  void to_upper(std::string& text) const;

 protected:
  cLexerStyleRuns() = default;
  ~cLexerStyleRuns() { accessor = nullptr; }

  // Not owned; null outside a pass.
  Lexilla::LexAccessor* accessor = nullptr;
  Sci_Position rangeStart = 0;
  Sci_Position rangeEnd = 0;
  Sci_Position lastColoured = 0;
  int currentStyle = 0;
  Sci_Position currentStyleStart = 0;
};

}  // namespace ox3

#endif  // OX_EDITOR_LEXERS_CLEXERSTYLERUNS_H
