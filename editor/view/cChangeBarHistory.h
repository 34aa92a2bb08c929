#ifndef OX_EDITOR_VIEW_CCHANGEBARHISTORY_H
#define OX_EDITOR_VIEW_CCHANGEBARHISTORY_H

#include <utility>
#include <vector>

namespace oxScintilla {

// The change-bar marks one user modification set, keyed by the Scintilla
// undo action that made it, so that the marks can be rolled back and
// re-applied in step with the undo history.
//
// `entries` is a flat sequence, each entry a kind and one or two lines:
//   1 L     line L had no mark and got the unsaved mark
//   2 L     line L had the saved mark, which became the unsaved one
//   3 F T   lines F..T got the unsaved mark (they had none, or it already)
//   4 F T   lines F..T got the unsaved mark (they had the saved one, or it)
// A plain value.
struct cChangeBarHistory {
  // The first word of an entry, the numbers of the list above. A range is
  // its single line's kind widened by rangeStep.
  enum eEntryKind : int { clean_line = 1, saved_line = 2, clean_range = 3, saved_range = 4 };
  static constexpr int rangeStep = clean_range - clean_line;
  static_assert(saved_range - saved_line == rangeStep);

  int undoIndex = 0;
  std::vector<int> entries;
};

// How a line stood before a modification marked it.
enum class eChangeBarLine { clean, saved, unsaved };

// Builds the entries of one insertion from its lines in order, joining runs
// of consecutive lines into one range, so that a large paste costs a few
// words. A line already unsaved sets nothing but may extend a range.
class cChangeBarEntryBuilder {
 public:
  void feed(int line, eChangeBarLine kind);
  const std::vector<int>& entries() const { return entries_; }
  std::vector<int> take() { return std::move(entries_); }

 private:
  enum class eLast { none, single1, single2, range3, range4 };

  void append(int kind, int line, eLast state);
  void widen(int line, eLast state);

  eLast last_ = eLast::none;
  std::vector<int> entries_;
};

}  // namespace oxScintilla

#endif  // OX_EDITOR_VIEW_CCHANGEBARHISTORY_H
