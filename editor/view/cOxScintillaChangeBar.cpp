#include <algorithm>
#include <string_view>
#include <utility>

#include "editor/view/cOxScintilla.h"

namespace {

using oxScintilla::cChangeBarHistory;
using oxScintilla::cChangeBarLines;

constexpr long long kUnsavedMask = 1LL << cOxScintilla::unsavedChangeMarker;
constexpr long long kSavedMask = 1LL << cOxScintilla::savedChangeMarker;

// Where the line from `from` ends. A text without carriage returns has
// only line feeds to look for, which is far faster.
std::size_t lineEndFrom(std::string_view text, std::size_t from, bool feedsOnly) {
  const std::size_t to = feedsOnly ? text.find('\n', from) : text.find_first_of("\r\n", from);
  return to == std::string_view::npos ? text.size() : to;
}

}  // namespace

oxScintilla::lineText cOxScintilla::changeBarTextOf(int line) {
  const long long start = PositionFromLine(line);
  const long long end = msg(SCI_GETLINEENDPOSITION, static_cast<unsigned long long>(line), 0);
  if (start < 0 || end <= start) return cChangeBarLines::textOf(std::string_view());
  const auto* text = reinterpret_cast<const char*>(
      msg(SCI_GETRANGEPOINTER, static_cast<unsigned long long>(start), static_cast<long long>(end - start)));
  return cChangeBarLines::textOf(std::string_view(text, static_cast<std::size_t>(end - start)));
}

long long cOxScintilla::changeBarMarks(int line) {
  if (line < 0 || line >= GetLineCount()) return 0;
  // A line whose references are as it is has no mark: no need to read it.
  if (changeBarLines.at(line) == oxScintilla::cLineReference()) return 0;
  switch (changeBarLines.mark(line, changeBarTextOf(line))) {
    case cChangeBarLines::unsaved: return kUnsavedMask;
    case cChangeBarLines::saved: return kSavedMask;
    case cChangeBarLines::none: break;
  }
  return 0;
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

void cOxScintilla::fixChangeBarLines(const SCNotification& notification) {
  const long long position = notification.position;
  const int first = static_cast<int>(LineFromPosition(static_cast<int>(position)));
  const int last = (notification.modificationType & SC_MOD_BEFOREDELETE) != 0
                       ? static_cast<int>(LineFromPosition(static_cast<int>(position + notification.length)))
                       : first;
  if (first == last) {
    if (changeBarLines.needsFix(first)) changeBarLines.fix(first, changeBarTextOf(first));
    return;
  }
  // Many lines (a removal, a Replace All's whole text): their text read at once
  // and cut at the line ends as the control cuts it.
  const long long start = PositionFromLine(first);
  const long long end = msg(SCI_GETLINEENDPOSITION, static_cast<unsigned long long>(last), 0);
  const std::string_view text = textRange(start, end);
  const bool feedsOnly = text.find('\r') == std::string_view::npos;
  std::size_t from = 0;
  for (int line = first; line <= last; ++line) {
    const std::size_t to = lineEndFrom(text, from, feedsOnly);
    if (changeBarLines.needsFix(line)) changeBarLines.fix(line, cChangeBarLines::textOf(text.substr(from, to - from)));
    from = to < text.size() && text[to] == '\r' && to + 1 < text.size() && text[to + 1] == '\n' ? to + 2 : to + 1;
    if (from > text.size()) break;
  }
}

void cOxScintilla::handleChangeBarModifications(const SCNotification& notification) {
  const int type = notification.modificationType;
  if ((type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) != 0) {
    fixChangeBarLines(notification);
    return;
  }
  if (replacingOutsideUndo_) return;
  // An undo or redo step of a container action carries its token as the
  // position.
  const bool stepped = (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) != 0;
  const int token = static_cast<int>(notification.token != 0 ? notification.token : notification.position);
  if ((type & SC_MOD_CONTAINER) != 0 && stepped && replaceAllRecords_.count(token) != 0) {
    pendingReplay_ = {token, (type & SC_PERFORMED_REDO) != 0};
    // The control takes no change of the text inside its step.
    if (!steppingItself_) insertCommandEvent(replayReplaceAllCommandEvent);
  }
  // The index of the undo action the modification belongs to: after an
  // undo step the history stands just below it, otherwise just above.
  const int current = currentUndoAction();
  cChangeBarHistory::eStep step = cChangeBarHistory::eStep::doing;
  int index = current - 1;
  if ((type & SC_PERFORMED_UNDO) != 0) {
    step = cChangeBarHistory::eStep::undoing;
    index = current + 1;
  } else if ((type & SC_PERFORMED_REDO) == 0) {
    if ((type & SC_PERFORMED_USER) == 0) return;
    changeBarHistory.userAction(index);
    std::erase_if(replaceAllRecords_, [index](const auto& entry) { return entry.second.undoIndex >= index; });
  }
  if ((type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) == 0 || notification.linesAdded == 0) return;
  followChangeBarLines(notification, step, index);
}

void cOxScintilla::followChangeBarLines(const SCNotification& notification, cChangeBarHistory::eStep step,
                                        int index) {
  const int added = static_cast<int>(notification.linesAdded);
  const int position = static_cast<int>(notification.position);
  const int line = static_cast<int>(LineFromPosition(position));
  // Text inserted or removed from a line's start moves that line; from
  // within it, the lines after it.
  const int at = PositionFromLine(line) == position ? line : line + 1;
  if (added < 0) {
    changeBarHistory.removed(index, step, at, changeBarLines.remove(at, -added));
    return;
  }
  const bool userStep = (notification.modificationType & SC_PERFORMED_USER) != 0;
  if (!userStep && changeBarHistory.restore(index, step, added, changeBarLines)) return;
  changeBarLines.insertAbsent(at, added);
}

// A Replace All's own step changes the text once the control's step is
// over: the control takes no change of the text while it undoes.
void cOxScintilla::Undo() {
  // A step the control took by itself comes first.
  replayReplaceAll();
  if (!CanUndo()) return;
  steppingItself_ = true;
  cOxScintillaStyles::Undo();
  steppingItself_ = false;
  replayReplaceAll();
  showChangeBarMarks();
}

void cOxScintilla::Redo() {
  replayReplaceAll();
  if (!CanRedo()) return;
  steppingItself_ = true;
  cOxScintillaStyles::Redo();
  steppingItself_ = false;
  replayReplaceAll();
  showChangeBarMarks();
}

void cOxScintilla::changeBarMarkAsSaved() {
  changeBarLines.markAllSaved();
  showChangeBarMarks();
}

void cOxScintilla::clearChangeBarHistory() {
  // The unsaved marks go, the saved ones stay.
  const int held = static_cast<int>(std::min<long long>(static_cast<long long>(changeBarLines.size()), GetLineCount()));
  for (int line = 0; line < held; ++line)
    if (changeBarMarks(line) == kUnsavedMask) changeBarLines.set(line, oxScintilla::cLineReference());
  changeBarHistory.clear();
  replaceAllRecords_.clear();
  MarkerDeleteAll(unsavedChangeMarker);
  EmptyUndoBuffer(false);
  showChangeBarMarks();
}
