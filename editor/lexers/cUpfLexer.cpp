/*
 * Colours UPF text by walking a cursor over it command by command: command word, object name, then
 * options with their values. The reading methods move the cursor, and colourToCursor then gives a
 * style to everything between the last coloured stretch and the cursor. Tokens must therefore be
 * coloured in text order, and a token passed without a colourToCursor call takes the style of the
 * next stretch.
 */
#include "editor/lexers/cUpfLexer.h"

#include <cassert>
#include <string>

#include <ILexer.h>
#include <LexAccessor.h>

#include "editor/lexers/upfVocabulary.h"

namespace ox3 {

namespace {

constexpr int upfStyleDefault = 0;
constexpr int upfStyleCommand = 1;
constexpr int upfStyleComment = 8;
constexpr int upfStyleOption = 11;
constexpr int upfStyleBraces = 12;

constexpr bool upfIsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

Scintilla::ILexer5* cUpfLexer::LexerFactoryUpf() { return new cUpfLexer(); }

// With strict continuation, skipUpfNewArgument adds nothing to skipUpf: an option on the next line
// belongs to the command only after a backslash.
cUpfLexer::cUpfLexer() { flagStrictLineContinuation = true; }

void SCI_METHOD cUpfLexer::Release() { delete this; }

void cUpfLexer::initLex(Sci_PositionU start, Sci_Position length, int /*initStyle*/,
                        Scintilla::IDocument* document) {
  setBuffer(document->BufferPointer(), 0, static_cast<Sci_Position>(start) + length);
  currentStyle = static_cast<unsigned char>(document->StyleAt(0));
}

void cUpfLexer::colourToCursor(int style) {
  // The cursor stands one past the token, hence the - 1 for its last character.
  saveColourTo(static_cast<Sci_Position>(cursor.getPosition()) - 1, style);
}

std::string cUpfLexer::readWord() {
  std::string word = getFirstString(cursor, endCursor);
  if (word.empty() && cursor < endCursor && *cursor == '(') {
    ++cursor;
    word = "(";
  }
  return word;
}

void cUpfLexer::readBraceValue() {
  // The stack holds the brackets still open: for "{a (b)}" it goes "{", "{(", "{", empty. In "{a
  // ]b}" the "]" does not match "{", so the value ends just after the "]".
  brackets.assign(1, '{');
  ++cursor;
  while (!brackets.empty() && cursor < endCursor) {
    const char c = *cursor;
    ++cursor;
    if (c == '(' || c == '[' || c == '{') {
      brackets.push_back(c);
    } else if (c == ')' || c == ']' || c == '}') {
      const char opener = c == ')' ? '(' : c == ']' ? '[' : '{';
      if (brackets.back() != opener) return;
      brackets.pop_back();
    }
  }
}

void SCI_METHOD cUpfLexer::Lex(Sci_PositionU start, Sci_Position length, int initStyle,
                               Scintilla::IDocument* document) {
  Lexilla::LexAccessor styler(document);
  accessor = &styler;
  initLex(start, length, initStyle, document);

  while (cursor < endCursor) {
    skipWhiteSpace(cursor, endCursor);
    if (!(cursor < endCursor)) break;
    const char c = *cursor;
    if (upfIsLineEnd(c)) {
      while (cursor < endCursor && upfIsLineEnd(*cursor)) ++cursor;
      colourToCursor(upfStyleDefault);
      continue;
    }
    if (c == ';') {
      ++cursor;
      colourToCursor(upfStyleDefault);
      continue;
    }
    if (skipUpfComment(cursor, endCursor)) {
      colourToCursor(upfStyleComment);
      continue;
    }
    std::string command = readWord();
    if (command == "(") {
      colourToCursor(upfStyleDefault);
      continue;
    }
    // A word beginning with "-" outside a command's options gets no stretch of its own.
    if (command[0] == '-') continue;
    to_lower(command);
    string_to_upf_command(command);
    colourToCursor(upfStyleCommand);

    skipUpf(cursor, endCursor);
    if (readWord().empty()) continue;
    colourToCursor(upfStyleDefault);

    skipUpfNewArgument(cursor, endCursor);
    while (cursor < endCursor && *cursor == '-') {
      ++cursor;
      if (!(cursor < endCursor)) break;
      string_to_upf_argument(getFirstString(cursor, endCursor));
      colourToCursor(upfStyleOption);
      skipUpf(cursor, endCursor);
      // An option may have no value: when another "-" follows directly, nothing is read here and
      // the loop takes it as the next option.
      if (cursor < endCursor && *cursor == '{') {
        readBraceValue();
        colourToCursor(upfStyleBraces);
      } else if (!(cursor < endCursor && *cursor == '-')) {
        readWord();
        colourToCursor(upfStyleDefault);
      }
      skipUpfNewArgument(cursor, endCursor);
    }
  }

  saveFlushStyle();
  // LexAccessor buffers styles, and Flush hands the remainder to the document. The stored pointer
  // is cleared because styler is local to this call.
  styler.Flush();
  accessor = nullptr;
}

}  // namespace ox3
