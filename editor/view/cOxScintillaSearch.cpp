#include <algorithm>
#include <climits>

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
  const std::string search = settings.currentSearchString;
  const std::string replacement = settings.currentReplaceString;
  if (search.empty()) return;
  saveViewPort();
  BeginUndoAction();
  searchFromPosition(*this, from);
  const int delta = static_cast<int>(replacement.size()) - static_cast<int>(search.size());
  const int flags = initializeSearchFlags();
  long long hit = SearchNextStd(flags, search);
  while (hit >= 0 && hit < to) {
    ReplaceSelectionStd(replacement);
    adjustViewPort(static_cast<int>(hit), delta, INT_MAX, 0);
    to += delta;
    GotoPos(std::max(static_cast<int>(hit) + static_cast<int>(replacement.size()), 0));
    SearchAnchor();
    hit = SearchNextStd(flags, search);
  }
  restoreViewPort();
  EndUndoAction();
}

void cOxScintilla::replaceAllMatches() { replaceAllMatchesImpl(0, static_cast<int>(GetLength())); }

void cOxScintilla::replaceAllMatchesInCurrentSelection() {
  replaceAllMatchesImpl(static_cast<int>(GetSelectionStart()), static_cast<int>(GetSelectionEnd()));
}
