#ifndef OX_EDITOR_VIEW_CCHANGEBARLINES_H
#define OX_EDITOR_VIEW_CCHANGEBARLINES_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace oxScintilla {

// A line's text as the change bar compares it: a hash of the text without
// its line end, or one of the two values below, which no hash takes. 32
// bits keep a mark of a line within 8 bytes; two different texts of one
// line look alike once in four thousand million.
using lineText = std::uint32_t;
// The reference is the line's text as it is now: it has not changed since.
constexpr lineText lineAsItIs = 0;
// The line did not exist then.
constexpr lineText lineAbsent = 1;

// What a line was when the file was last saved and when it was opened.
struct cLineReference {
  lineText saved = lineAsItIs;
  lineText opened = lineAsItIs;
  bool operator==(const cLineReference&) const = default;
};

// The change bar's memory of every line of a view: the line's text when
// the file was last saved and when it was opened. A line's mark follows
// from its text now, so that an edit undone, redone or typed back leaves
// the mark its text deserves: changed since the save (unsaved), saved
// (equal to the saved text, not to the opened one) or neither.
//
// The owner keeps the invariant "as it is" by calling fix for every line
// before its text changes, and follows the lines a modification inserts
// or removes. Lines past the last one held are as they are and cost
// nothing. A plain value.
class cChangeBarLines {
 public:
  enum eMark : std::uint8_t { none = 0, unsaved = 1, saved = 2 };

  // The hash of a line's text; never lineAsItIs or lineAbsent.
  static lineText textOf(std::string_view text);

  cLineReference at(int line) const {
    return line >= 0 && static_cast<std::size_t>(line) < lines_.size() ? lines_[line] : cLineReference();
  }
  // The mark of a line that holds the text `current` now.
  eMark mark(int line, lineText current) const;
  // Before the line's text changes: the text it holds (current) becomes
  // the reference wherever that was "as it is". Negative lines are ignored.
  void fix(int line, lineText current);
  // Whether fix would change anything: a reference still "as it is".
  bool needsFix(int line) const {
    const cLineReference reference = at(line);
    return line >= 0 && (reference.saved == lineAsItIs || reference.opened == lineAsItIs);
  }

  // count lines that did not exist become lines at..at + count - 1; the
  // lines from at move down.
  void insertAbsent(int at, int count);
  // The lines given become lines at..; the lines from at move down.
  void insert(int at, const std::vector<cLineReference>& references);
  // Lines at..at + count - 1 go; their references are returned.
  std::vector<cLineReference> remove(int at, int count);

  // The text now is the saved text.
  void markAllSaved();
  // The lines whose reference is not "as it is": every other line is
  // unmarked whatever its text.
  std::size_t size() const { return lines_.size(); }
  void set(int line, const cLineReference& reference);
  void clear() { lines_.clear(); }

 private:
  void reach(std::size_t count);

  std::vector<cLineReference> lines_;
};

}  // namespace oxScintilla

#endif  // OX_EDITOR_VIEW_CCHANGEBARLINES_H
