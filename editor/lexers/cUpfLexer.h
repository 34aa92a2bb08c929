#ifndef OX_EDITOR_LEXERS_CUPFLEXER_H
#define OX_EDITOR_LEXERS_CUPFLEXER_H

#include <string>

#include <ILexer.h>

#include "editor/lexers/cLexerCommon.h"
#include "editor/lexers/cUpfFileBase.h"

namespace ox3 {

// Scintilla lexer "Upf" (lexer 1002) for power-intent files in the Unified
// Power Format (IEEE 1801): command words 1, the object name after a
// command 0, option names from their "-" 11, values in braces 12 (over as
// many lines as the braces span), other values 0, comments 8, ";" and line
// ends 0. A stretch reaches from the end of the previous one to the end of
// its token, so the blanks before a token take its style. Names are looked
// up in the UPF vocabulary but coloured alike, known or not. No folding.
//
// Every pass restyles from position 0 to the end of the requested range;
// text after the range keeps its styles. Scintilla owns the lexer and ends
// it with Release.
class cUpfLexer final : public cLexerCommon, public cUpfFileBase<cParserBaseStringIterator> {
 public:
  static constexpr int lexerIdentifier = 1002;
  static constexpr const char* lexerName = "Upf";

  static Scintilla::ILexer5* LexerFactoryUpf();

  cUpfLexer();

  void SCI_METHOD Release() override;
  void SCI_METHOD Lex(Sci_PositionU start, Sci_Position length, int initStyle,
                      Scintilla::IDocument* document) override;
  void SCI_METHOD Fold(Sci_PositionU, Sci_Position, int, Scintilla::IDocument*) override {}
  const char* SCI_METHOD GetName() override { return lexerName; }
  int SCI_METHOD GetIdentifier() override { return lexerIdentifier; }

  // Sets up a pass from position 0 to start + length for the stored
  // accessor; Lex does its own set-up.
  void initLex(Sci_PositionU start, Sci_Position length, int initStyle, Scintilla::IDocument* document);

 private:
  ~cUpfLexer() = default;

  // Reads a word; a "(" where it begins is passed as a word of its own.
  std::string readWord();
  // From "{" to its matching "}", over line ends; a closing character that
  // does not match ends it.
  void readBraceValue();
  // Colours from the last stretch up to the cursor.
  void colourToCursor(int style);

  std::string brackets;
};

}  // namespace ox3

#endif  // OX_EDITOR_LEXERS_CUPFLEXER_H
