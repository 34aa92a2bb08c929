#ifndef OX_EDITOR_LEXERS_CUPFFILEBASE_H
#define OX_EDITOR_LEXERS_CUPFFILEBASE_H

#include "base/parsers/cParserBase.h"

namespace ox3 {

// Skipping of UPF (IEEE 1801) text on the framework's parser: comments,
// blanks and backslash continuations. A UPF file is a sequence of Tcl-style
// commands; "#" starts a comment, a backslash before a line end continues a
// line. No operation passes the end iterator.
template <class Iterator>
class cUpfFileBase : public cParserBase<Iterator> {
 public:
  // Set: a command continues past a line end only through a backslash.
  // Clear: a line that begins with "-" or "{" also continues it.
  bool flagStrictLineContinuation = false;

  // False, cursor unchanged, unless at "#". Otherwise passes the comment up
  // to its line feed or carriage return (not passed); a backslash before a
  // line end continues it onto the next line unless that line is empty.
  bool skipUpfComment(Iterator& cursor, const Iterator& end) const {
    if (!(cursor < end) || *cursor != '#') return false;
    ++cursor;
    while (cursor < end) {
      const char c = *cursor;
      if (isLineEnd(c)) break;
      ++cursor;
      if (c != '\\' || !(cursor < end) || !isLineEnd(*cursor)) continue;
      ++cursor;
      if (cursor < end && *cursor == '\r') ++cursor;
      if (cursor < end && isLineEnd(*cursor)) break;
    }
    return true;
  }

  // Blanks and tabs, then any backslash continuations with the line ends,
  // blanks and tabs after them. A backslash without a line end stays.
  void skipUpf(Iterator& cursor, const Iterator& end) const {
    this->skipWhiteSpace(cursor, end);
    while (cursor < end && *cursor == '\\') {
      Iterator next = cursor;
      ++next;
      if (!(next < end) || !isLineEnd(*next)) return;
      cursor = next;
      while (cursor < end && isLineEnd(*cursor)) ++cursor;
      this->skipWhiteSpace(cursor, end);
    }
  }

  // As skipUpf; without strict continuation a line end followed (after
  // further line ends, blanks and tabs) by "-" or "{" is passed as well.
  void skipUpfNewArgument(Iterator& cursor, const Iterator& end) const {
    skipUpf(cursor, end);
    if (flagStrictLineContinuation || !(cursor < end) || !isLineEnd(*cursor)) return;
    Iterator look = cursor;
    while (look < end && (isLineEnd(*look) || *look == ' ' || *look == '\t')) ++look;
    if (look < end && (*look == '-' || *look == '{')) cursor = look;
  }

 private:
  static constexpr bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
};

}  // namespace ox3

#endif  // OX_EDITOR_LEXERS_CUPFFILEBASE_H
