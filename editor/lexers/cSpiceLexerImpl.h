#ifndef OX_EDITOR_LEXERS_CSPICELEXERIMPL_H
#define OX_EDITOR_LEXERS_CSPICELEXERIMPL_H

#include <array>
#include <memory>
#include <string>

#include <ILexer.h>

#include "editor/lexers/cLexerDefaultAnswers.h"
#include "editor/lexers/cLexerStyleRuns.h"

namespace Lexilla {
class WordList;
}

namespace ox3 {

// Scintilla lexer "Spice" (lexer 1001) for netlists in SPICE syntax and its
// dialects: it colours the deck's title (its first line, unless the file
// opens with a subcircuit definition, as a file to include does) as a
// comment,
// comments and "#com" blocks, dot commands, the element
// name that opens a line and the rest of the line, the keywords of sources
// and analyses, and expressions and values; and it folds subcircuits,
// macros, "#com" blocks and, when the options are on, runs of comment lines
// and model descriptions.
//
// Styles: 0 default, 1 dot command or directive, 8 comment, 9 block
// comment, 11 keyword, 12 expression or value, 14 element name, 15 rest of
// an element or subcircuit line. Fold levels: 0x400 and up, with 0x2000 on
// the line that opens a fold.
//
// Properties: "spicelexersyntax" ("generic", "hspice", "eldo", "cdl",
// "calibre", "dspf"; any other value is generic), "foldcommentlines" and
// "foldmodeldescriptions" (on when the value begins with "1"). Keyword lists
// are kept but not consulted: the keywords are a fixed set.
//
// Scintilla owns the lexer and ends it with Release; it calls it on the GUI
// thread, one call at a time.
class cSpiceLexerImpl final : public cLexerDefaultAnswers, public cLexerStyleRuns {
 public:
  static constexpr int lexerIdentifier = 1001;
  static constexpr const char* lexerName = "Spice";
  enum eDialect { dialectGeneric = 0, dialectHspice, dialectEldo, dialectCdl, dialectCalibre, dialectDspf };
  static constexpr int keywordListCount = 9;

  // Generic dialect, nine empty keyword lists, both fold options off.
  static Scintilla::ILexer5* LexerFactorySpice();

  cSpiceLexerImpl();
  cSpiceLexerImpl(const cSpiceLexerImpl&) = delete;
  cSpiceLexerImpl& operator=(const cSpiceLexerImpl&) = delete;

  void SCI_METHOD Release() override;
  // 0 (restyle from the start) for the three keys, also when nothing
  // changed; -1 for any other key.
  Sci_Position SCI_METHOD PropertySet(const char* key, const char* value) override;
  // Lists 0 to 8: 0 when the list changed, -1 when equal; -1 for others.
  Sci_Position SCI_METHOD WordListSet(int n, const char* words) override;
  void SCI_METHOD Lex(Sci_PositionU start, Sci_Position length, int initStyle,
                      Scintilla::IDocument* document) override;
  void SCI_METHOD Fold(Sci_PositionU start, Sci_Position length, int initStyle,
                       Scintilla::IDocument* document) override;

  const char* SCI_METHOD GetName() override { return lexerName; }
  int SCI_METHOD GetIdentifier() override { return lexerIdentifier; }
  // The value of one of the three properties as set; "" for other keys.
  const char* SCI_METHOD PropertyGet(const char* key) override;

  int getDialect() const { return dialect; }

  // ---- folding helpers ----
  // Moves the start back to a line outside every fold, two lines above the
  // start's line or earlier, lengthening the range; sets currentLine.
  void findFoldStartLocation(Lexilla::LexAccessor& styler, Sci_PositionU& start, Sci_Position& length);
  // First position of `line`, stepping back from `position`; 0 when either is 0.
  Sci_PositionU findStartPositionForLine(Lexilla::LexAccessor& styler, Sci_PositionU line,
                                         Sci_PositionU position) const;
  // Whether more than n consecutive lines from `text` begin with "*" (after
  // line feeds, each with one carriage return after it, and blanks).
  bool moreThanNbOfCommentLines(const char* text, const char* end, unsigned int n) const;
  // Whether more than n consecutive lines after the one at `text` begin
  // with "+" (after blanks); a line that begins otherwise ends the count.
  bool moreThanNbOfExtendedLines(const char* text, const char* end, unsigned int n) const;

 private:
  ~cSpiceLexerImpl();

  class cStylingPass;
  class cFoldingPass;

  int dialect = dialectGeneric;
  std::array<std::unique_ptr<Lexilla::WordList>, keywordListCount> keywordLists;
  // Line counter of the running pass.
  Sci_Position currentLine = 0;
  bool foldCommentLines = false;
  bool foldModelDescriptions = false;
};

}  // namespace ox3

#endif  // OX_EDITOR_LEXERS_CSPICELEXERIMPL_H
