#include <algorithm>
#include <utility>

#include "editor/view/cOxScintilla.h"

namespace {

using oxScintilla::cChangeBarLines;

constexpr long long kUnsavedMask = 1LL << cOxScintilla::unsavedChangeMarker;
constexpr long long kSavedMask = 1LL << cOxScintilla::savedChangeMarker;

}  // namespace

long long cOxScintilla::changeBarMarks(int line) const {
  const std::uint8_t marks = changeBarLines.marks(line);
  return ((marks & cChangeBarLines::unsaved) != 0 ? kUnsavedMask : 0) | ((marks & cChangeBarLines::saved) != 0 ? kSavedMask : 0);
}

bool cOxScintilla::showChangeBarMarks() {
  const long long lineCount = GetLineCount();
  if (lineCount <= 0) return false;
  const long long top = GetFirstVisibleLine();
  const long long first = DocLineFromVisible(static_cast<int>(top));
  // One line more for the one cut off at the bottom.
  const long long last = std::min(lineCount - 1, DocLineFromVisible(static_cast<int>(top + LinesOnScreen())) + 1);
  bool changed = false;
  for (long long line = first; line <= last; ++line) {
    const int l = static_cast<int>(line);
    const long long shown = MarkerGet(l) & (kUnsavedMask | kSavedMask);
    const long long held = changeBarMarks(l);
    if (shown == held) continue;
    changed = true;
    for (const auto& [mask, marker] : {std::pair{kUnsavedMask, unsavedChangeMarker}, std::pair{kSavedMask, savedChangeMarker}}) {
      if ((held & mask) != 0 && (shown & mask) == 0) MarkerAdd(l, marker);
      // A marker added twice stays until deleted as often.
      if ((held & mask) == 0)
        while ((MarkerGet(l) & mask) != 0) MarkerDelete(l, marker);
    }
  }
  return changed;
}

oxScintilla::eChangeBarLine cOxScintilla::changeLineMarks(int line) {
  const std::uint8_t marks = changeBarLines.marks(line);
  if ((marks & cChangeBarLines::saved) != 0) {
    changeBarLines.remove(line, cChangeBarLines::saved);
    changeBarLines.add(line, cChangeBarLines::unsaved);
    return oxScintilla::eChangeBarLine::saved;
  }
  if ((marks & cChangeBarLines::unsaved) != 0) return oxScintilla::eChangeBarLine::unsaved;
  changeBarLines.add(line, cChangeBarLines::unsaved);
  return oxScintilla::eChangeBarLine::clean;
}

void cOxScintilla::followChangeBarLines(const SCNotification& notification) {
  const int added = static_cast<int>(notification.linesAdded);
  if (added == 0) return;
  const int position = static_cast<int>(notification.position);
  const int line = static_cast<int>(LineFromPosition(position));
  if (added < 0) {
    changeBarLines.removeLines(line, -added);
  } else {
    // Text inserted at a line's start pushes the line and its marks down.
    const bool atLineStart = PositionFromLine(line) == position;
    changeBarLines.insertLines(atLineStart ? line : line + 1, added);
  }
}

void cOxScintilla::handleChangeBarModifications(const SCNotification& notification) {
  const int type = notification.modificationType;
  const bool innerStep = (type & SC_MULTISTEPUNDOREDO) != 0 && (type & SC_LASTSTEPINUNDOREDO) == 0;
  bool recorded = false;
  if ((type & SC_PERFORMED_UNDO) != 0) {
    if (innerStep) undoChangeBarHistory(currentUndoAction());
  } else if ((type & SC_PERFORMED_REDO) != 0) {
    if (innerStep) redoChangeBarHistory(currentUndoAction() - 1);
  } else if ((type & SC_PERFORMED_USER) != 0) {
    recorded = true;
  } else {
    return;
  }
  markChangedLines(notification, recorded);
  showChangeBarMarks();
}

void cOxScintilla::markChangedLines(const SCNotification& notification, bool recorded) {
  const int type = notification.modificationType;
  oxScintilla::cChangeBarHistory record;
  if ((type & SC_MOD_INSERTTEXT) != 0) {
    record.undoIndex = currentUndoAction() - 1;
    const long long from = notification.position;
    const long long to = from + notification.length;
    if (from < to) {
      // The lines from the position's to the last that begins inside the
      // inserted text; a text ending with a line end leaves the next alone.
      const int first = static_cast<int>(LineFromPosition(static_cast<int>(from)));
      const int last = static_cast<int>(LineFromPosition(static_cast<int>(to - 1)));
      oxScintilla::cChangeBarEntryBuilder builder;
      builder.feed(first, changeLineMarks(first));
      // Lines that begin inside the inserted text are new: no mark yet.
      if (last > first) {
        changeBarLines.addRange(first + 1, last, cChangeBarLines::unsaved);
        builder.feed(first + 1, oxScintilla::eChangeBarLine::clean);
        if (last > first + 1) builder.feed(last, oxScintilla::eChangeBarLine::clean);
      }
      record.entries = builder.take();
    }
  } else if ((type & SC_MOD_DELETETEXT) != 0) {
    record.undoIndex = currentUndoAction() - 1;
    const int line = static_cast<int>(LineFromPosition(static_cast<int>(notification.position)));
    switch (changeLineMarks(line)) {
      case oxScintilla::eChangeBarLine::saved: record.entries = {2, line}; break;
      case oxScintilla::eChangeBarLine::clean: record.entries = {1, line}; break;
      case oxScintilla::eChangeBarLine::unsaved: break;
    }
  } else {
    return;
  }
  if (!recorded || record.entries.empty()) return;
  // A new user change ends every redo.
  changeBarHistory.resize(changeBarHistoryCount);
  changeBarHistory.push_back(std::move(record));
  ++changeBarHistoryCount;
}

void cOxScintilla::applyChangeBarEntries(const std::vector<int>& entries, bool undo) {
  auto apply = [this, undo](int line, bool wasSaved) {
    if (undo) {
      changeBarLines.remove(line, cChangeBarLines::unsaved);
      if (wasSaved) changeBarLines.add(line, cChangeBarLines::saved);
    } else {
      if (wasSaved) changeBarLines.remove(line, cChangeBarLines::saved);
      changeBarLines.add(line, cChangeBarLines::unsaved);
    }
  };
  using kinds = oxScintilla::cChangeBarHistory;
  for (size_t i = 0; i + 1 < entries.size();) {
    const int kind = entries[i];
    if (kind == kinds::clean_line || kind == kinds::saved_line) {
      apply(entries[i + 1], kind == kinds::saved_line);
      i += 2;
    } else {
      if (i + 2 >= entries.size()) break;
      for (int line = entries[i + 1]; line <= entries[i + 2]; ++line) apply(line, kind == kinds::saved_range);
      i += 3;
    }
  }
}

void cOxScintilla::undoChangeBarHistory(int index) {
  if (index < 0) return;
  while (changeBarHistoryCount > 0 && changeBarHistory[changeBarHistoryCount - 1].undoIndex >= index) {
    applyChangeBarEntries(changeBarHistory[changeBarHistoryCount - 1].entries, true);
    --changeBarHistoryCount;
  }
}

void cOxScintilla::redoChangeBarHistory(int index) {
  if (index < 0) return;
  while (changeBarHistoryCount < changeBarHistory.size() && changeBarHistory[changeBarHistoryCount].undoIndex <= index) {
    applyChangeBarEntries(changeBarHistory[changeBarHistoryCount].entries, false);
    ++changeBarHistoryCount;
  }
}

void cOxScintilla::Undo() {
  if (!CanUndo()) return;
  undoChangeBarHistory(currentUndoAction() - 1);
  cOxScintillaStyles::Undo();
  showChangeBarMarks();
}

void cOxScintilla::Redo() {
  if (!CanRedo()) return;
  cOxScintillaStyles::Redo();
  redoChangeBarHistory(currentUndoAction() - 1);
  showChangeBarMarks();
}

void cOxScintilla::changeBarMarkAsSaved() {
  changeBarLines.markAllSaved();
  showChangeBarMarks();
}

void cOxScintilla::clearChangeBarHistory() {
  changeBarHistoryCount = 0;
  changeBarHistory.clear();
  changeBarLines.removeAll(cChangeBarLines::unsaved);
  MarkerDeleteAll(unsavedChangeMarker);
  EmptyUndoBuffer(false);
}
