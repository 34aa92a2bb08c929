#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "editor/view/cOxScintilla.h"

// --- the viewport ---

void cOxScintilla::saveViewPort() {
  savedCurrentPos = static_cast<int>(GetCurrentPos());
  savedCurrentLine = static_cast<int>(LineFromPosition(savedCurrentPos));
  savedFirstVisibleLine = static_cast<int>(GetFirstVisibleLine());
  savedSelectionStart = static_cast<int>(GetSelectionStart());
  savedSelectionEnd = static_cast<int>(GetSelectionEnd());
}

void cOxScintilla::restoreViewPort() {
  GotoPos(std::max(savedCurrentPos, 0));
  GotoLine(savedCurrentLine);
  SetFirstVisibleLine(savedFirstVisibleLine);
  SetSelectionStart(savedSelectionStart);
  SetSelectionEnd(savedSelectionEnd);
}

void cOxScintilla::adjustViewPort(int position, int positionChange, int line, int lineChange) {
  for (int* saved : {&savedCurrentPos, &savedSelectionStart, &savedSelectionEnd})
    if (*saved > position) *saved += positionChange;
  for (int* saved : {&savedCurrentLine, &savedFirstVisibleLine})
    if (*saved > line) *saved += lineChange;
}

// --- the search pass ---

int cOxScintilla::initializeSearchFlags() {
  const oxScintillaConfiguration::cFindReplaceConfiguration& settings = individualFindReplaceConf();
  int flags = 0;
  if (settings.flagCaseSensitive) flags |= SCFIND_MATCHCASE;
  if (settings.flagWholeWords) flags |= SCFIND_WHOLEWORD;
  if (settings.flagWordStart) flags |= SCFIND_WORDSTART;
  return flags;
}

void cOxScintilla::resetSearchStartPosition() {
  const long long start = GetSelectionStart();
  searchStartPosition = static_cast<int>(start < 0 ? GetCurrentPos() : start);
  searchWrappedForward = searchWrappedBackward = false;
}

void cOxScintilla::resetSearchPass() {
  individualFindReplaceConf().clearSearchPosition();
  resetSearchStartPosition();
}

namespace {

// Caret, selection and search anchor at one position.
void searchFromPosition(cOxScintilla& view, int position) {
  view.SetCurrentPos(position);
  view.SetSelectionStart(position);
  view.SetSelectionEnd(position);
  view.SearchAnchor();
}

}  // namespace

bool cOxScintilla::findNext(bool continueAfterStart) {
  bool wrapped = searchWrappedForward;
  searchWrappedBackward = false;
  saveViewPort();
  const std::string text = individualFindReplaceConf().currentSearchString;
  const int flags = initializeSearchFlags();
  searchFromPosition(*this, static_cast<int>(GetSelectionEnd()));
  long long hit = SearchNextStd(flags, text);
  if (hit < 0) {
    searchFromPosition(*this, 0);
    hit = SearchNextStd(flags, text);
    if (continueAfterStart) {
      wrapped = false;
    } else {
      wrapped = true;
      // A second wrap within one pass finds nothing.
      if (searchWrappedForward) hit = -1;
    }
  }
  if (hit >= searchStartPosition && searchWrappedForward) {
    if (continueAfterStart) {
      wrapped = false;
    } else {
      searchWrappedForward = wrapped;
      restoreViewPort();
      return false;
    }
  }
  searchWrappedForward = wrapped;
  if (hit < 0) {
    restoreViewPort();
    return false;
  }
  makeSearchPositionVisible(static_cast<int>(hit), static_cast<int>(text.size()));
  return true;
}

bool cOxScintilla::findPrevious(bool continueAfterStart) {
  bool wrapped = searchWrappedBackward;
  searchWrappedForward = false;
  saveViewPort();
  const std::string text = individualFindReplaceConf().currentSearchString;
  const int flags = initializeSearchFlags();
  searchFromPosition(*this, static_cast<int>(GetSelectionStart()));
  long long hit = SearchPrevStd(flags, text);
  bool show = hit >= 0 && continueAfterStart;
  if (!show) {
    if (hit < 0) {
      searchFromPosition(*this, static_cast<int>(GetLength()));
      hit = SearchPrevStd(flags, text);
      wrapped = true;
      if (!continueAfterStart && searchWrappedBackward) hit = -1;
      show = continueAfterStart;
    }
    if (!show && searchWrappedBackward && hit < searchStartPosition) {
      searchWrappedBackward = wrapped;
      restoreViewPort();
      return false;
    }
  }
  searchWrappedBackward = wrapped;
  if (hit < 0) {
    restoreViewPort();
    return false;
  }
  makeSearchPositionVisible(static_cast<int>(hit), static_cast<int>(text.size()));
  return true;
}

// --- showing a match ---

bool cOxScintilla::ensureStyled(int position, int length) {
  const long long end = PositionFromLine(static_cast<int>(LineFromPosition(position + length)) + 1);
  const long long styled = GetEndStyled();
  if (styled >= end) return false;
  Colourise(static_cast<int>(styled), static_cast<int>(std::min(end, GetLength())));
  return true;
}

void cOxScintilla::makeSearchPositionVisible(int position, int length) {
  const int line = static_cast<int>(LineFromPosition(position));
  const int end = position + length;
  GotoPos(std::max(position, 0));
  GotoPos(std::max(end, 0));
  ensureStyled(position, length);
  EnsureVisible(line);
  SetSelectionStart(position);
  SetSelectionEnd(end);

  int screenX = 0, screenY = 0;
  getWidgetScreenPosition(screenX, screenY);
  auto matchEndX = [&] { return static_cast<int>(msg(SCI_POINTXFROMPOSITION, 0, static_cast<unsigned long long>(end))) + screenX; };
  const int x = matchEndX();
  const int y = static_cast<int>(msg(SCI_POINTYFROMPOSITION, 0, static_cast<unsigned long long>(end))) + screenY;
  const oxScintillaConfiguration::cFindReplaceConfiguration& settings = individualFindReplaceConf();
  if (!settings.checkIsHiddenByDialog(x, y)) return;

  int barX = 0, barY = 0, barWidth = 0, barHeight = 0;
  settings.getFindDialogPosition(barX, barY, barWidth, barHeight);
  const long long lineEnd = PositionFromLine(line + 1) - 2;
  int shownX = x;
  if (position < lineEnd) {
    // As far left as the line's end allows.
    GotoPos(static_cast<int>(std::max<long long>(lineEnd, 0)));
    GotoPos(std::max(position, 0));
    GotoPos(std::max(end, 0));
    SetSelectionStart(position);
    SetSelectionEnd(end);
    shownX = matchEndX();
  }
  while (shownX > barX) {
    LineScroll(10, 0);
    const int next = matchEndX();
    if (next >= shownX) break;
    shownX = next;
  }
}

// --- replacing ---

bool cOxScintilla::replaceCurrentSelection() {
  const int start = static_cast<int>(GetSelectionStart());
  const int end = static_cast<int>(GetSelectionEnd());
  saveViewPort();
  const oxScintillaConfiguration::cFindReplaceConfiguration& settings = individualFindReplaceConf();
  SetCurrentPos(start);
  SearchAnchor();
  const long long hit = SearchNextStd(initializeSearchFlags(), settings.currentSearchString);
  if (hit != start) {
    restoreViewPort();
    return false;
  }
  const std::string replacement = settings.currentReplaceString;
  ReplaceSelectionStd(replacement);
  if (start < searchStartPosition) searchStartPosition += static_cast<int>(replacement.size()) - (end - start);
  SetSelectionStart(start);
  SetSelectionEnd(start + static_cast<int>(replacement.size()));
  return true;
}

void cOxScintilla::replaceAllMatchesImpl(int from, int to) {
  const oxScintillaConfiguration::cFindReplaceConfiguration& settings = individualFindReplaceConf();
  if (settings.currentSearchString.empty()) return;
  saveViewPort();
  oxScintilla::cReplaceAll record = findAllMatches(from, to);
  const std::size_t count = record.starts.size();
  // The saved caret and selection after a match move with it.
  const long long delta = static_cast<long long>(record.replacement.size()) - static_cast<long long>(record.search.size());
  for (int* saved : {&savedCurrentPos, &savedSelectionStart, &savedSelectionEnd}) {
    const auto before = std::lower_bound(record.starts.begin(), record.starts.end(), static_cast<long long>(*saved));
    *saved += static_cast<int>(delta * (before - record.starts.begin()));
  }
  // Switching the control's undo collection off and on, as the own step
  // does, ends any undo group open around it: that step takes no group,
  // its mark is a step by itself.
  if (count > 0 && record.withinLines()) {
    replaceWithOwnUndo(std::move(record));
  } else if (count > 0) {
    BeginUndoAction();
    replaceEachMatch(record);
    EndUndoAction();
  }
  restoreViewPort();
  sendStatusMessage(count == 1 ? "Replaced %% match." : "Replaced %% matches.", std::to_string(count), 1);
}

oxScintilla::cReplaceAll cOxScintilla::findAllMatches(int from, int to) {
  const oxScintillaConfiguration::cFindReplaceConfiguration& settings = individualFindReplaceConf();
  oxScintilla::cReplaceAll record;
  record.search = settings.currentSearchString;
  record.replacement = settings.currentReplaceString;
  const int flags = initializeSearchFlags();
  // An exact search needs no word or case rules: the text itself is looked
  // through, far faster than the control's search.
  if (flags == SCFIND_MATCHCASE) {
    const std::string_view text = textRange(0, GetLength());
    for (std::size_t at = text.find(record.search, static_cast<std::size_t>(std::max(from, 0)));
         at != std::string_view::npos && static_cast<long long>(at) < to;
         at = text.find(record.search, at + record.search.size()))
      record.add(static_cast<long long>(at), record.search);
    return record;
  }
  msg(SCI_SETSEARCHFLAGS, static_cast<unsigned long long>(flags), 0);
  for (long long position = from;;) {
    msg(SCI_SETTARGETRANGE, static_cast<unsigned long long>(position), GetLength());
    const long long hit =
        msg(SCI_SEARCHINTARGET, record.search.size(), reinterpret_cast<long long>(record.search.data()));
    if (hit < 0 || hit >= to) break;
    const long long matchEnd = msg(SCI_GETTARGETEND, 0, 0);
    record.add(hit, textRange(hit, matchEnd));
    position = matchEnd;
  }
  return record;
}

// Every match by itself, each an undo action of the step: text with line
// ends moves lines, and the change bar follows each move.
void cOxScintilla::replaceEachMatch(const oxScintilla::cReplaceAll& record) {
  long long shift = 0;
  for (std::size_t i = 0; i < record.starts.size(); ++i) {
    const long long start = record.starts[i] + shift;
    const long long length = record.matchLength(i);
    msg(SCI_SETTARGETRANGE, static_cast<unsigned long long>(start), start + length);
    msg(SCI_REPLACETARGET, record.replacement.size(), reinterpret_cast<long long>(record.replacement.data()));
    shift += static_cast<long long>(record.replacement.size()) - length;
  }
}

// Text within lines is replaced outside the control's undo history, which
// would keep the old and the new text whole; the step's undo action is a
// mark the view undoes and redoes itself from the matches.
void cOxScintilla::replaceWithOwnUndo(oxScintilla::cReplaceAll record) {
  replaceAllRuns(record, true);
  record.token = replaceAllFirstUndoToken + nextReplaceAllToken_;
  nextReplaceAllToken_ = (nextReplaceAllToken_ + 1) % replaceAllTokenCount;
  AddUndoAction(record.token, 0);
  record.undoIndex = currentUndoAction() - 1;
  replaceAllRecords_.erase(record.token);
  const int token = record.token;
  replaceAllRecords_.emplace(token, std::move(record));
}

void cOxScintilla::replaceAllRuns(const oxScintilla::cReplaceAll& record, bool forward) {
  const bool collecting = GetUndoCollection();
  SetUndoCollection(false);
  replacingOutsideUndo_ = true;
  replaceWholeText(record, forward);
  replacingOutsideUndo_ = false;
  SetUndoCollection(collecting);
}

namespace {

// Where the record's matches start and how long they are in the text
// they are found in: forward the text as found, backward the text as
// replaced; and what each becomes.
class cReplacedMatches {
 public:
  cReplacedMatches(const oxScintilla::cReplaceAll& record, bool forward) : record_(record), forward_(forward) {}
  std::size_t size() const { return record_.starts.size(); }
  // Called in order of i: the start moves by what the matches before changed.
  long long start(std::size_t i) {
    const long long at = forward_ ? record_.starts[i] : record_.starts[i] + replacedSoFar_;
    replacedSoFar_ += replacementLength() - record_.matchLength(i);
    return at;
  }
  long long length(std::size_t i) const { return forward_ ? record_.matchLength(i) : replacementLength(); }
  std::string_view becomes(std::size_t i) const {
    return forward_ ? std::string_view(record_.replacement) : record_.original(i);
  }
  // The length of the text once every match is replaced or back.
  std::size_t lengthAfter(std::size_t textLength) const {
    const long long count = static_cast<long long>(size());
    const long long matched = record_.lengths.empty() ? count * static_cast<long long>(record_.search.size())
                                                      : static_cast<long long>(record_.originals.size());
    const long long grown = count * replacementLength() - matched;
    return textLength + static_cast<std::size_t>(forward_ ? grown : -grown);
  }

 private:
  long long replacementLength() const { return static_cast<long long>(record_.replacement.size()); }
  const oxScintilla::cReplaceAll& record_;
  const bool forward_;
  long long replacedSoFar_ = 0;
};

// The text with the record's matches replaced (forward) or brought back
// (backward, the text as replaced).
std::string textReplacedAll(std::string_view text, const oxScintilla::cReplaceAll& record, bool forward) {
  cReplacedMatches matches(record, forward);
  std::string out;
  out.reserve(matches.lengthAfter(text.size()));
  long long from = 0;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const long long start = matches.start(i);
    out.append(text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(start - from)));
    out.append(matches.becomes(i));
    from = start + matches.length(i);
  }
  out.append(text.substr(static_cast<std::size_t>(from)));
  return out;
}

// Where a position moves with the text before it; one within a match
// goes to the match's start.
long long positionReplacedAll(long long position, const oxScintilla::cReplaceAll& record, bool forward) {
  cReplacedMatches matches(record, forward);
  long long moved = 0;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const long long start = matches.start(i);
    const long long end = start + matches.length(i);
    if (position < end) return std::min(position, start) + moved;
    moved += static_cast<long long>(matches.becomes(i).size()) - (end - start);
  }
  return position + moved;
}

}  // namespace

// The control drops its line index at once when the whole text goes,
// where removing part of it walks the index line by line, and it takes
// the grown text into one buffer. The caret, the selection and the
// scroll stay with the text around them.
void cOxScintilla::replaceWholeText(const oxScintilla::cReplaceAll& record, bool forward) {
  const long long firstVisible = GetFirstVisibleLine();
  const long long xOffset = GetXOffset();
  const long long anchor = positionReplacedAll(GetAnchor(), record, forward);
  const long long caret = positionReplacedAll(GetCurrentPos(), record, forward);
  const std::string replaced = textReplacedAll(textRange(0, GetLength()), record, forward);
  msg(SCI_SETTARGETRANGE, 0, GetLength());
  msg(SCI_REPLACETARGET, replaced.size(), reinterpret_cast<long long>(replaced.data()));
  SetAnchor(static_cast<int>(anchor));
  SetCurrentPos(static_cast<int>(caret));
  SetFirstVisibleLine(static_cast<int>(firstVisible));
  SetXOffset(static_cast<int>(xOffset));
  showChangeBarMarks();
}

void cOxScintilla::replayReplaceAll() {
  if (pendingReplay_.token == 0) return;
  const auto found = replaceAllRecords_.find(pendingReplay_.token);
  const bool forward = pendingReplay_.redo;
  pendingReplay_ = {};
  if (found == replaceAllRecords_.end()) {
    logger().errorMsg("Replace All: the replaced text to bring back is no longer known.");
    return;
  }
  replaceAllRuns(found->second, forward);
  // The control reached its save point before the text came back: the
  // text is the saved one only now.
  if (!GetModify()) changeBarMarkAsSaved();
}

std::string_view cOxScintilla::textRange(long long start, long long end) {
  if (end <= start) return std::string_view();
  const auto* text = reinterpret_cast<const char*>(
      msg(SCI_GETRANGEPOINTER, static_cast<unsigned long long>(start), end - start));
  return std::string_view(text, static_cast<std::size_t>(end - start));
}

void cOxScintilla::replaceAllMatches() { replaceAllMatchesImpl(0, static_cast<int>(GetLength())); }

void cOxScintilla::replaceAllMatchesInCurrentSelection() {
  replaceAllMatchesImpl(static_cast<int>(GetSelectionStart()), static_cast<int>(GetSelectionEnd()));
}
