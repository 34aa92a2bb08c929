#ifndef OX_EDITOR_VIEW_CCHANGEBARLINES_H
#define OX_EDITOR_VIEW_CCHANGEBARLINES_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace oxScintilla {

// The change-bar marks of every line of a view: the unsaved and the saved
// mark, as Scintilla's markers 23 and 24 would hold them. The view keeps
// them here and hands the control markers only for the lines it draws, so
// that marking a paste of many lines costs a few bytes per line and no
// control call.
//
// The lines follow the text as Scintilla's own markers do: lines inserted
// into a line are clean and go after it, or before it when the text was
// inserted at its start; removed lines hand their marks to the line they
// were joined to. Lines past the last one marked are clean and cost
// nothing. A plain value.
class cChangeBarLines {
 public:
  static constexpr std::uint8_t unsaved = 1;
  static constexpr std::uint8_t saved = 2;

  // The marks of a line (unsaved, saved or both); 0 for any line beyond.
  std::uint8_t marks(int line) const {
    return line >= 0 && static_cast<std::size_t>(line) < lines_.size() ? lines_[line] : 0;
  }
  // Negative lines are ignored.
  void add(int line, std::uint8_t mark);
  void remove(int line, std::uint8_t mark);
  // Adds the mark to lines from to to (inclusive).
  void addRange(int from, int to, std::uint8_t mark);
  // Every unsaved mark becomes a saved one.
  void markAllSaved();
  // Removes one kind of mark from every line.
  void removeAll(std::uint8_t mark);
  void clear() { lines_.clear(); }

  // count clean lines become lines at..at + count - 1; the lines from at
  // move down.
  void insertLines(int at, int count);
  // Lines line + 1..line + count go; their marks join line's.
  void removeLines(int line, int count);

 private:
  std::vector<std::uint8_t> lines_;
};

}  // namespace oxScintilla

#endif  // OX_EDITOR_VIEW_CCHANGEBARLINES_H
