/*
 * Assigns Scintilla fold levels to a netlist: Fold moves the start back to a line at the base
 * level, and a cFoldingPass walks the text from there. The pass judges a line by its first
 * non-blank character, or by its first word after "." or "#", and writes the level in lineFeed,
 * once the line end is reached. An opening line raises the level for the lines after it. Line
 * numbers come from the lexer's currentLine, which findFoldStartLocation has to set first, and
 * style 9 before the start must already have been written by the colouring.
 */
#include "editor/lexers/cSpiceLexerImpl.h"

#include <cassert>
#include <cctype>
#include <string>

#include <ILexer.h>
#include <LexAccessor.h>

namespace ox3 {

namespace {

constexpr int spiceFoldBase = 0x400;
// Scintilla's header flag, combined with the level: a line at 0x400 that opens a fold is stored as
// 0x2400.
constexpr int spiceFoldHeader = 0x2000;
constexpr int spiceFoldBlockCommentStyle = 9;

constexpr bool spiceFoldIsBlank(char c) { return c == ' ' || c == '\t'; }

// Lines end as the control counts them: CR LF is one line end, a CR or LF
// alone another.
constexpr bool spiceFoldIsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Past line ends, then past the blanks and tabs after the last: a line of
// blanks stops it.
const char* spiceFoldSkipLineEnds(const char* text, const char* end) {
  while (text < end && spiceFoldIsLineEnd(*text)) ++text;
  while (text < end && spiceFoldIsBlank(*text)) ++text;
  return text;
}

const char* spiceFoldSkipRestOfLine(const char* text, const char* end) {
  while (text < end && !spiceFoldIsLineEnd(*text)) ++text;
  return text;
}

}  // namespace

// One folding pass over the document's contiguous text. A pass that reaches
// the range end with a comment or continuation block open reads on, one
// line at a time, until the block closes; a comment line met out there ends
// the pass.
class cSpiceLexerImpl::cFoldingPass {
 public:
  // Inside a block comment when the character before the pass has style 9.
  cFoldingPass(cSpiceLexerImpl& lexer, Lexilla::LexAccessor& styler, const char* text, Sci_Position documentLength,
               bool insideBlockComment)
      : lexer(lexer), styler(styler), text(text), documentLength(documentLength),
        insideBlockComment(insideBlockComment) {}

  void run(Sci_Position start, Sci_Position requestedEnd) {
    end = requestedEnd;
    p = start;
    while (p < documentLength && spiceFoldIsBlank(text[p])) ++p;
    while (true) {
      if (!withinRange()) return;
      const char c = text[p];
      lineEmpty = spiceFoldIsLineEnd(c);
      if (c == '*') {
        commentLine();
      } else if (!spiceFoldIsLineEnd(c)) {
        judgeLine(c);
      }
      // The range can end in the middle of a line. withinRange then either moves the end on, and
      // the scan resumes in the same line, or ends the pass before that line's level is written.
      while (true) {
        while (p < end && !spiceFoldIsLineEnd(text[p])) {
          // c is still the line's first character, so this also stops at a comment line that
          // starts inside the range and runs past its end.
          if (c == '*' && p >= requestedEnd) return;
          ++p;
        }
        if (p < end) break;
        if (!withinRange()) return;
      }
      lineFeed();
    }
  }

 private:
  void lowerLevel() { --level; }

  // True while p lies in the range; at its end, a block still open extends
  // the range to the end of the line at p, line feed included.
  bool withinRange() {
    if (p < end) return true;
    if (!(commentBlockOpen || continuationBlockOpen) || p >= documentLength) return false;
    const char* lineEnd = spiceFoldSkipRestOfLine(text + p, text + documentLength);
    // With CR LF the added 1 takes in just the CR; lineFeed steps over the LF because it checks
    // against documentLength, not end.
    end = lineEnd - text + (lineEnd < text + documentLength ? 1 : 0);
    return true;
  }

  void commentLine() {
    // A run opens at its first line if a second comment line follows within the range. Empty lines
    // between them do not break it, and later comment lines of the run change nothing.
    if (!commentBlockOpen && !insideBlockComment && lexer.foldCommentLines &&
        lexer.moreThanNbOfCommentLines(text + p, text + end, 1)) {
      header = true;
      commentBlockOpen = true;
    }
  }

  // A word up to a blank, tab, carriage return, line feed or the range end.
  std::string readWord() {
    const Sci_Position from = p;
    while (p < end && !spiceFoldIsBlank(text[p]) && text[p] != '\r' && text[p] != '\n') ++p;
    std::string word(text + from, static_cast<size_t>(p - from));
    // Lower case lets judgeLine match ".SUBCKT" and ".subckt" alike. The inner cast is needed
    // because tolower is undefined for negative values other than EOF.
    for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return word;
  }

  void closeContinuationBlock() {
    if (continuationBlockOpen) lowerLevel();
    continuationBlockOpen = false;
  }

  void closeCommentBlock() {
    if (commentBlockOpen) lowerLevel();
    commentBlockOpen = false;
  }

  // Blocks closed here lower the level before lineFeed writes it, so the closing line already lies
  // outside them. ".ends" and ".eom" set closesAfter instead and stay inside their fold.
  void judgeLine(char c) {
    if (c == '!' && afterBlank && lexer.dialect == dialectEldo) return;
    if (c == '+') {
      // A "+" line continues the statement above, so an open .model block goes on while a run of
      // comments ends.
      closeCommentBlock();
      return;
    }
    if (c != '.' && c != '#') {
      closeCommentBlock();
      closeContinuationBlock();
      return;
    }
    const std::string word = readWord();
    bool keepsContinuation = false;
    if (!insideBlockComment) {
      if (word == ".subckt") {
        while (p < end && spiceFoldIsBlank(text[p])) ++p;
        // ".subckt lib" opens no fold; keepsContinuation stays false, so an open .model block is
        // closed further down.
        if (readWord() != "lib") {
          closeContinuationBlock();
          header = true;
          keepsContinuation = true;
        }
      } else if (word == ".macro" || word == ".mac") {
        closeContinuationBlock();
        header = true;
        keepsContinuation = true;
      } else if (word == ".ends" || word == ".eom") {
        // With .subckt at 0x400, stored as 0x2400, the body and this line get 0x401; the drop to
        // 0x400 comes after.
        closesAfter = true;
      } else if (word == ".model") {
        keepsContinuation = true;
        if (continuationBlockOpen) lowerLevel();
        continuationBlockOpen = false;
        if (lexer.foldModelDescriptions && lexer.moreThanNbOfExtendedLines(text + p, text + end, 1)) {
          continuationBlockOpen = true;
          header = true;
        }
      } else if (word == "#com") {
        insideBlockComment = true;
        header = true;
      }
    }
    if (word.compare(0, 4, "#end") == 0) {
      lowerLevel();
      insideBlockComment = false;
    }
    // header is set here for "#com" too, which therefore leaves an open .model block open around
    // it.
    if (!keepsContinuation && continuationBlockOpen && !header) closeContinuationBlock();
    closeCommentBlock();
  }

  void lineFeed() {
    // Empty lines do not reach judgeLine, so a .model block is checked here: it closes unless the
    // next text begins with "+". As this precedes SetLevel, the empty line itself then falls
    // outside the block.
    if (continuationBlockOpen && lineEmpty && !firstLine) {
      const char* next = spiceFoldSkipLineEnds(text + p, text + documentLength);
      if (!(next < text + end && *next == '+')) closeContinuationBlock();
    }
    // A closing line without an opener can take the level below the base: after a stray .ends at
    // 0x400 it is 0x3FF, and the next line is written as 0x400 again.
    if (level < spiceFoldBase) level = spiceFoldBase;
    if (header) {
      styler.SetLevel(lexer.currentLine, level | spiceFoldHeader);
      ++level;
    } else {
      styler.SetLevel(lexer.currentLine, level);
    }
    if (closesAfter) lowerLevel();
    ++lexer.currentLine;
    if (text[p] == '\r' && p + 1 < documentLength && text[p + 1] == '\n') ++p;
    ++p;
    afterBlank = p < documentLength && spiceFoldIsBlank(text[p]);
    while (p < documentLength && spiceFoldIsBlank(text[p])) ++p;
    header = false;
    closesAfter = false;
    firstLine = false;
  }

  cSpiceLexerImpl& lexer;
  Lexilla::LexAccessor& styler;
  const char* text;
  const Sci_Position documentLength;
  bool insideBlockComment;
  // Starts at the requested end and moves on when withinRange extends the range.
  Sci_Position end = 0;
  Sci_Position p = 0;
  int level = spiceFoldBase;
  bool afterBlank = true;
  bool commentBlockOpen = false;
  bool continuationBlockOpen = false;
  bool header = false;
  bool closesAfter = false;
  bool lineEmpty = false;
  bool firstLine = true;
};

void SCI_METHOD cSpiceLexerImpl::Fold(Sci_PositionU startPos, Sci_Position length, int /*initStyle*/,
                                      Scintilla::IDocument* document) {
  Lexilla::LexAccessor styler(document);
  accessor = &styler;
  findFoldStartLocation(styler, startPos, length);
  const auto start = static_cast<Sci_Position>(startPos);
  const bool insideBlockComment =
      start > 0 && static_cast<unsigned char>(styler.StyleAt(start - 1)) == spiceFoldBlockCommentStyle;
  cFoldingPass pass(*this, styler, document->BufferPointer(), document->Length(), insideBlockComment);
  pass.run(start, start + length);
  accessor = nullptr;
}

void cSpiceLexerImpl::findFoldStartLocation(Lexilla::LexAccessor& styler, Sci_PositionU& start,
                                            Sci_Position& length) {
  const Sci_Position line = styler.GetLine(static_cast<Sci_Position>(start));
  currentLine = line;
  if (line == 0) return;
  Sci_Position restart = line >= 2 ? line - 2 : 1;
  while (restart != 0 && styler.LevelAt(restart) != spiceFoldBase) --restart;
  const Sci_PositionU newStart = findStartPositionForLine(styler, static_cast<Sci_PositionU>(restart), start);
  // Keeps the end of the range in place: moving the start from 500 to 420 turns length 100 into
  // 180.
  length += static_cast<Sci_Position>(start - newStart);
  start = newStart;
  currentLine = restart;
}

Sci_PositionU cSpiceLexerImpl::findStartPositionForLine(Lexilla::LexAccessor& styler, Sci_PositionU line,
                                                        Sci_PositionU position) const {
  if (line == 0 || position == 0) return 0;
  auto at = static_cast<Sci_Position>(position);
  while (at > 0 && styler.GetLine(at - 1) >= static_cast<Sci_Position>(line)) --at;
  return static_cast<Sci_PositionU>(at);
}

bool cSpiceLexerImpl::moreThanNbOfCommentLines(const char* text, const char* end, unsigned int n) const {
  unsigned int count = 0;
  while (true) {
    text = spiceFoldSkipLineEnds(text, end);
    if (text >= end || *text != '*') return false;
    if (++count > n) return true;
    text = spiceFoldSkipRestOfLine(text, end);
  }
}

// The line at `text` is not counted, so n = 1 asks for two "+" lines after it;
// moreThanNbOfCommentLines counts its first line, so there n = 1 means two lines in all.
bool cSpiceLexerImpl::moreThanNbOfExtendedLines(const char* text, const char* end, unsigned int n) const {
  unsigned int count = 0;
  while (true) {
    text = spiceFoldSkipRestOfLine(text, end);
    text = spiceFoldSkipLineEnds(text, end);
    if (text >= end || *text != '+') return false;
    if (++count > n) return true;
  }
}

}  // namespace ox3
