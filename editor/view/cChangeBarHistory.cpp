#include "editor/view/cChangeBarHistory.h"

namespace oxScintilla {

void cChangeBarEntryBuilder::append(int kind, int line, eLast state) {
  entries_.push_back(kind);
  entries_.push_back(line);
  last_ = state;
}

// (k, F) becomes (k + rangeStep, F, line).
void cChangeBarEntryBuilder::widen(int line, eLast state) {
  entries_[entries_.size() - 2] += cChangeBarHistory::rangeStep;
  entries_.push_back(line);
  last_ = state;
}

void cChangeBarEntryBuilder::feed(int line, eChangeBarLine kind) {
  switch (last_) {
    case eLast::none:
      if (kind == eChangeBarLine::clean) append(cChangeBarHistory::clean_line, line, eLast::single1);
      if (kind == eChangeBarLine::saved) append(cChangeBarHistory::saved_line, line, eLast::single2);
      break;
    case eLast::single1:
      if (kind == eChangeBarLine::saved)
        append(cChangeBarHistory::saved_line, line, eLast::single2);
      else
        widen(line, eLast::range3);
      break;
    case eLast::single2:
      if (kind == eChangeBarLine::clean)
        append(cChangeBarHistory::clean_line, line, eLast::single1);
      else
        widen(line, eLast::range4);
      break;
    case eLast::range3:
      if (kind == eChangeBarLine::saved)
        append(cChangeBarHistory::saved_line, line, eLast::single2);
      else
        entries_.back() = line;
      break;
    case eLast::range4:
      if (kind == eChangeBarLine::clean)
        append(cChangeBarHistory::clean_line, line, eLast::single1);
      else
        entries_.back() = line;
      break;
  }
}

}  // namespace oxScintilla
