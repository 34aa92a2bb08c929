/*
 * Colours SPICE text in one forward scan, token by token, through the base's run operations. Lex
 * moves the start back to a point it can resume from, prepares range, style and line, and hands
 * over to cStylingPass, which shares those with the lexer and keeps its own position, line flags
 * and bracket stack. The current style doubles as state: the scan knows a block comment or the
 * rest of an element line by it, and the styles already in the document carry a block comment into
 * the next pass.
 */
#include "editor/lexers/cSpiceLexerImpl.h"

#include <cassert>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include <ILexer.h>
#include <LexAccessor.h>
#include <WordList.h>

namespace ox3 {

namespace {

// These numbers are stored in the document, and Lex reads 0 and 9 back to find its starting point,
// so both carry meaning between passes.
constexpr int spiceStyleDefault = 0;
constexpr int spiceStyleCommand = 1;
constexpr int spiceStyleComment = 8;
constexpr int spiceStyleBlockComment = 9;
constexpr int spiceStyleKeyword = 11;
constexpr int spiceStyleExpression = 12;
constexpr int spiceStyleElement = 14;
constexpr int spiceStyleElementRest = 15;

// Indexed by the lexer's `dialect`, in both PropertySet and PropertyGet, so the order must follow
// the dialect constants.
constexpr const char* spiceDialectNames[] = {"generic", "hspice", "eldo", "cdl", "calibre", "dspf"};

constexpr bool spiceIsBlank(char c) { return c == ' ' || c == '\t'; }

// A line ends at a line feed or a carriage return, as the control counts
// lines: CR LF is one line end, a CR or LF alone another.
constexpr bool spiceIsLineEnd(char c) { return c == '\n' || c == '\r'; }

bool spiceIsKeyword(std::string_view word) {
  static constexpr std::string_view keywords[] = {"pulse", "tran", "pwl",  "ac",   "dc", "sweep",
                                                  "monte", "poly", "data", "model", "uic"};
  for (std::string_view keyword : keywords)
    if (word == keyword) return true;
  return false;
}

bool spiceStartsSubcircuitLine(std::string_view command) {
  return command == ".subckt" || command == ".subcircuit" || command == ".macro" || command == ".mac" ||
         command == ".sstprobe";
}

std::string spiceLowered(const char* text, Sci_Position length) {
  std::string word(text, static_cast<size_t>(length));
  // The cast matters: tolower is undefined for negative values, which a plain char above 127 can
  // be.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

}  // namespace

// One styling pass over the document's contiguous text. Positions are
// document positions; the text holds a NUL at the document's end, so the
// character at the range end (never past the document end) may be read.
class cSpiceLexerImpl::cStylingPass {
 public:
  cStylingPass(cSpiceLexerImpl& lexer, const char* text) : lexer(lexer), text(text) {}

  // Each round skips line ends and blanks, then lets the first matching test consume text from p.
  // The order of the tests is therefore part of the grammar, and a branch that continues without
  // moving p or changing state would loop forever.
  void run(Sci_Position start) {
    p = start;
    const Sci_Position end = lexer.rangeEnd;
    while (true) {
      while (p < end && spiceIsLineEnd(text[p])) {
        if (text[p] == '\r' && p + 1 < end && text[p + 1] == '\n') ++p;
        ++p;
        ++lexer.currentLine;
        lineStart = true;
        afterEquals = false;
        afterBlank = false;
      }
      // Blanks leave lineStart set, so an indented "  * note" is still a comment line.
      if (p < end && spiceIsBlank(text[p])) {
        while (p < end && spiceIsBlank(text[p])) ++p;
        afterBlank = true;
      }
      if (p >= end) return;
      const char c = text[p];
      // p is below the document end here, so p + 1 reaches the closing NUL at most.
      const char next = text[p + 1];
      if (lexer.currentStyle == spiceStyleBlockComment) {
        if (!blockCommentLine(c)) return;
        continue;
      }
      // A deck's first line is its title, whatever it holds; a file that
      // opens with a subcircuit definition is one to include, without one.
      if (lineStart && lexer.currentLine == 0 && !opensSubcircuitDefinition()) {
        comment();
        continue;
      }
      // Must come before the comment test below, which would take the '*' of "*.", or of "*|" in
      // dspf, as a comment.
      if (lineStart && c == '*' && isDirective(next)) {
        lexer.saveSetNewStyle(p, spiceStyleCommand);
        while (p < end && !spiceIsLineEnd(text[p]) && !spiceIsBlank(text[p])) ++p;
        lexer.saveSetNewStyle(p, spiceStyleDefault);
        clearFlags();
        continue;
      }
      if (lineStart && (c == '*' || c == ';' || c == '$')) {
        comment();
        continue;
      }
      // '$' and '#' need the right character after them: "$ note" is a comment, while "$x" goes on
      // to be read as a word.
      if (afterBlank && ((c == '!' && lexer.dialect == dialectEldo) || c == ';' ||
                         (c == '$' && (next == ' ' || next == '$')) || (c == '#' && next == ' '))) {
        comment();
        continue;
      }
      // A continuation line keeps the current style and clears lineStart, so in "+ c" after an
      // element line the c stays style 15 and is not taken for a new element name.
      if (lineStart && c == '+') {
        ++p;
        clearFlags();
        continue;
      }
      if (lineStart && c == '.') {
        dotCommand();
        continue;
      }
      if (c == '\'' || c == '{' || c == '(' || c == '"') {
        lexer.saveSetNewStyle(p, spiceStyleExpression);
        brackets.push_back(c);
        ++p;
        closeExpression(false);
        continue;
      }
      if (afterEquals) {
        value();
        continue;
      }
      word();
    }
  }

 private:
  void clearFlags() { afterBlank = afterEquals = lineStart = false; }

  bool isDirective(char next) const {
    const int dialect = lexer.dialect;
    if (dialect == dialectCdl || dialect == dialectCalibre) return next == '.';
    return dialect == dialectDspf && next == '|';
  }

  void toLineEnd() {
    while (p < lexer.rangeEnd && !spiceIsLineEnd(text[p])) ++p;
  }

  // Inside a "#com" block; false when the pass ends here.
  bool blockCommentLine(char c) {
    if (!(lineStart && c == '#')) {
      toLineEnd();
      return true;
    }
    // With four characters or fewer left the pass stops, and the final flush in Lex gives them the
    // block comment style.
    if (lexer.rangeEnd - p <= 4) return false;
    const std::string head = spiceLowered(text + p, 4);
    p += 4;
    if (head == "#end") {
      toLineEnd();
      // Style 0 starts at the line end, so the "#end" line itself stays style 9 while a pass
      // starting on the next line finds a 0 before it and begins outside the block.
      lexer.saveSetNewStyle(p, spiceStyleDefault);
      clearFlags();
    }
    return true;
  }

  void comment() {
    lexer.saveSetNewStyle(p, spiceStyleComment);
    toLineEnd();
    lexer.saveSetNewStyle(p, spiceStyleDefault);
    clearFlags();
  }

  bool opensSubcircuitDefinition() const {
    if (text[p] != '.') return false;
    Sci_Position end = p;
    while (end < lexer.rangeEnd && !spiceIsLineEnd(text[end]) && !spiceIsBlank(text[end])) ++end;
    const std::string command = spiceLowered(text + p, end - p);
    // Without ".sstprobe", which spiceStartsSubcircuitLine accepts: a first line with that command
    // is still a title.
    return command == ".subckt" || command == ".subcircuit" || command == ".macro" || command == ".mac";
  }

  void dotCommand() {
    lexer.saveSetNewStyle(p, spiceStyleCommand);
    const Sci_Position wordStart = p;
    while (p < lexer.rangeEnd && !spiceIsLineEnd(text[p]) && !spiceIsBlank(text[p])) ++p;
    const std::string command = spiceLowered(text + wordStart, p - wordStart);
    lexer.saveSetNewStyle(p, spiceStyleDefault);
    // In ".subckt amp in out" the names after the command get style 15; other commands leave the
    // rest of the line at 0.
    if (spiceStartsSubcircuitLine(command)) lexer.saveSetNewStyle(p, spiceStyleElementRest);
    clearFlags();
  }

  // Scans an expression whose opening characters are on the stack, up to
  // the line end, the range end or the point where the stack empties.
  void closeExpression(bool squareBrackets) {
    // Closers count only against the top of the stack, so in '{a}' the inner brace pair must close
    // before the last quote does. Square brackets take part only when asked for.
    while (!brackets.empty() && p < lexer.rangeEnd && !spiceIsLineEnd(text[p])) {
      const char d = text[p];
      const char top = brackets.back();
      if ((d == '\'' && top == '\'') || (d == '}' && top == '{') || (d == ')' && top == '(') ||
          (d == '"' && top == '"') || (squareBrackets && d == ']' && top == '[')) {
        brackets.pop_back();
      } else if (d == '\'' || d == '{' || d == '(' || d == '"' || (squareBrackets && d == '[')) {
        brackets.push_back(d);
      }
      ++p;
    }
    // An expression left open is not one: it gives its whole run style 0.
    if (!brackets.empty()) lexer.saveCorrectCurrentStyle(spiceStyleDefault);
    // After an expression left open the style is already 0, so this call does nothing and the text
    // joins the run that follows.
    lexer.saveSetNewStyle(p, spiceStyleDefault);
    clearFlags();
  }

  // Takes the text after '=' up to a blank, or through the matching closer once an opener is met:
  // "2u" ends at the blank, while "2*(a b)" runs on to the ')'.
  void value() {
    lexer.saveSetNewStyle(p, spiceStyleExpression);
    while (p < lexer.rangeEnd) {
      const char d = text[p];
      if (d == '\'' || d == '{' || d == '(' || d == '[' || d == '"') {
        brackets.push_back(d);
        ++p;
        break;
      }
      if (spiceIsBlank(d) || spiceIsLineEnd(d)) break;
      ++p;
    }
    closeExpression(true);
  }

  void word() {
    // Words on an element line stay in its style 15 run; starting style 0 here would cut it short.
    if (lexer.currentStyle != spiceStyleElementRest) lexer.saveSetNewStyle(p, spiceStyleDefault);
    const Sci_Position wordStart = p;
    while (p < lexer.rangeEnd) {
      const char d = text[p];
      if (spiceIsBlank(d) || spiceIsLineEnd(d) || d == '(' || d == ')' || d == '{' || d == '}') break;
      // At a line start '=' belongs to the word, so "r1=5" is one element name, while "w=2u" after
      // a '+' splits at the '='.
      if (!lineStart && d == '=') break;
      ++p;
    }
    // Returning before the keyword test makes the "dc" in "dc=5" a parameter name, not a keyword.
    if (p < lexer.rangeEnd && text[p] == '=') {
      ++p;
      afterEquals = true;
      afterBlank = false;
      lineStart = false;
      return;
    }
    // A stray ')' or '}' ends the word before it begins; stepping over it keeps the scan moving.
    if (p == wordStart && !spiceIsLineEnd(text[p])) {
      ++p;
      afterBlank = false;
      lineStart = false;
      return;
    }
    const std::string lowered = spiceLowered(text + wordStart, p - wordStart);
    // The word is classified after it was scanned, which works because nothing from wordStart on
    // has been coloured yet. Keywords win over element names, even at a line start.
    if (spiceIsKeyword(lowered)) {
      lexer.saveSetNewStyle(wordStart, spiceStyleKeyword);
      lexer.saveSetNewStyle(p, spiceStyleDefault);
    } else if (lineStart) {
      if (lowered == "#com") {
        // The run is left open on purpose: the main loop recognises the block by this style until
        // "#end".
        lexer.saveSetNewStyle(wordStart, spiceStyleBlockComment);
      } else if (!lowered.empty() && lowered[0] == '#') {
        lexer.saveSetNewStyle(wordStart, spiceStyleComment);
        toLineEnd();
        lexer.saveSetNewStyle(p, spiceStyleDefault);
      } else {
        lexer.saveSetNewStyle(wordStart, spiceStyleElement);
        // In "R1 a b" R1 gets 14 and " a b" gets 15, which also covers the line end, so a
        // following continuation line can carry on.
        lexer.saveSetNewStyle(p, spiceStyleElementRest);
      }
    }
    afterBlank = false;
    lineStart = false;
  }

  cSpiceLexerImpl& lexer;
  const char* text;
  Sci_Position p = 0;
  // Openers of expressions; what one expression leaves open stays for the
  // rest of the pass.
  std::string brackets;
  bool afterBlank = true;
  bool afterEquals = false;
  bool lineStart = true;
};

Scintilla::ILexer5* cSpiceLexerImpl::LexerFactorySpice() { return new cSpiceLexerImpl(); }

cSpiceLexerImpl::cSpiceLexerImpl() {
  for (auto& list : keywordLists) list = std::make_unique<Lexilla::WordList>();
}

cSpiceLexerImpl::~cSpiceLexerImpl() = default;

void SCI_METHOD cSpiceLexerImpl::Release() { delete this; }

// Returns the position to restyle from: 0 for a known key, even if its value did not change, and
// -1 for an unknown one.
Sci_Position SCI_METHOD cSpiceLexerImpl::PropertySet(const char* key, const char* value) {
  const std::string_view name(key != nullptr ? key : "");
  const char first = value != nullptr ? value[0] : '\0';
  if (name == "foldcommentlines") {
    foldCommentLines = first == '1';
    return 0;
  }
  if (name == "foldmodeldescriptions") {
    foldModelDescriptions = first == '1';
    return 0;
  }
  if (name == "spicelexersyntax") {
    const std::string_view text(value != nullptr ? value : "");
    // Set first, so a null or unlisted name selects generic; names are compared with case.
    dialect = dialectGeneric;
    for (int i = 0; i <= dialectDspf; ++i)
      if (text == spiceDialectNames[i]) dialect = i;
    return 0;
  }
  return -1;
}

const char* SCI_METHOD cSpiceLexerImpl::PropertyGet(const char* key) {
  const std::string_view name(key != nullptr ? key : "");
  if (name == "foldcommentlines") return foldCommentLines ? "1" : "0";
  if (name == "foldmodeldescriptions") return foldModelDescriptions ? "1" : "0";
  if (name == "spicelexersyntax") return spiceDialectNames[dialect];
  return "";
}

Sci_Position SCI_METHOD cSpiceLexerImpl::WordListSet(int n, const char* words) {
  if (n < 0 || n >= keywordListCount) return -1;
  // Set answers whether the list changed, so an identical list causes no restyling.
  return keywordLists[static_cast<size_t>(n)]->Set(words != nullptr ? words : "") ? 0 : -1;
}

void SCI_METHOD cSpiceLexerImpl::Lex(Sci_PositionU startPos, Sci_Position length, int /*initStyle*/,
                                     Scintilla::IDocument* document) {
  Lexilla::LexAccessor styler(document);
  accessor = &styler;
  // Resume where a construct begins: after a character of style 0 or 9.
  auto start = static_cast<Sci_Position>(startPos);
  // With "T", "R1 a b" and "+ c" on three lines, a start at the '+' (9) moves back over styles 15
  // and 14 to R1 (2), and length grows by 7 to keep the same end.
  while (start > 0) {
    const auto before = static_cast<unsigned char>(document->StyleAt(start - 1));
    if (before == spiceStyleDefault || before == spiceStyleBlockComment) break;
    --start;
    ++length;
  }
  const int firstStyle = start > 0 ? static_cast<unsigned char>(document->StyleAt(start - 1)) : 0;
  startRange(start, start + length);
  currentStyle = static_cast<unsigned char>(document->StyleAt(start));
  currentLine = document->LineFromPosition(start);
  // Makes firstStyle current without colouring anything, since the position before start lies
  // outside the range.
  saveSetNewStyle(start, firstStyle);

  cStylingPass pass(*this, document->BufferPointer());
  pass.run(start);

  // The scan returns with its last run still open; it must be coloured before the accessor writes
  // its buffer out.
  saveFlushStyle();
  styler.Flush();
  accessor = nullptr;
}

}  // namespace ox3
