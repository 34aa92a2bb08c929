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

namespace {

// Replace All hands the control the replaced text a piece of about this
// size at a time: few modifications, and an undo history that grows by
// the text replaced and no more.
constexpr std::size_t kReplacedPieceBytes = 1u << 20;

}  // namespace

// The replaced text of a run of matches not yet handed to the control:
// from the first match's start to the last match's end.
struct cOxScintilla::cReplacedPiece {
  long long start = -1;
  long long end = -1;
  std::string text;
};

void cOxScintilla::replaceAllMatchesImpl(int from, int to) {
  const oxScintillaConfiguration::cFindReplaceConfiguration& settings = individualFindReplaceConf();
  const std::string search = settings.currentSearchString;
  const std::string replacement = settings.currentReplaceString;
  if (search.empty()) return;
  // Text with line ends moves lines: each match is replaced by itself, so
  // that the change bar marks only the lines that changed.
  const bool withinLines =
      search.find_first_of("\r\n") == std::string::npos && replacement.find_first_of("\r\n") == std::string::npos;
  const std::size_t pieceBytes = withinLines ? kReplacedPieceBytes : 0;
  saveViewPort();
  const int savedBefore[] = {savedCurrentPos, savedSelectionStart, savedSelectionEnd};
  int matchesBefore[] = {0, 0, 0};
  msg(SCI_SETSEARCHFLAGS, static_cast<unsigned long long>(initializeSearchFlags()), 0);
  // Room for the longer text at once: growing the buffer piece by piece
  // would copy the whole text each time.
  if (replacement.size() > search.size())
    msg(SCI_ALLOCATE, static_cast<unsigned long long>(GetLength() + GetLength() / 4 + 1), 0);
  BeginUndoAction();
  replacingWithinLines_ = withinLines;
  cReplacedPiece piece;
  long long position = from, end = to, shift = 0;
  long long count = 0;
  const int flags = initializeSearchFlags();
  while (true) {
    const long long hit = nextMatch(position, search, flags);
    if (hit < 0 || hit >= end) break;
    const long long matchEnd = flags == SCFIND_MATCHCASE ? hit + static_cast<long long>(search.size())
                                                         : msg(SCI_GETTARGETEND, 0, 0);
    if (piece.start < 0)
      piece = {hit, hit, std::string()};
    else
      piece.text.append(textRange(piece.end, hit));
    piece.text += replacement;
    piece.end = matchEnd;
    ++count;
    // The saved caret and selection after a match move with it.
    for (int i = 0; i < 3; ++i)
      if (savedBefore[i] > hit - shift) ++matchesBefore[i];
    position = matchEnd;
    if (piece.text.size() >= pieceBytes) {
      const long long moved = handOverReplacedPiece(piece);
      shift += moved;
      end += moved;
      position = piece.start + static_cast<long long>(piece.text.size());
      piece = cReplacedPiece();
    }
  }
  if (piece.start >= 0) handOverReplacedPiece(piece);
  replacingWithinLines_ = false;
  const int delta = static_cast<int>(replacement.size()) - static_cast<int>(search.size());
  int* saved[] = {&savedCurrentPos, &savedSelectionStart, &savedSelectionEnd};
  for (int i = 0; i < 3; ++i) *saved[i] += matchesBefore[i] * delta;
  restoreViewPort();
  EndUndoAction();
  sendStatusMessage(count == 1 ? "Replaced %% match." : "Replaced %% matches.", std::to_string(count), 1);
}

long long cOxScintilla::nextMatch(long long from, const std::string& search, int flags) {
  const long long length = GetLength();
  // An exact search needs no word or case rules: the text itself is looked
  // through, far faster than the control's search.
  if (flags == SCFIND_MATCHCASE) {
    const std::string_view text = textRange(from, length);
    const std::size_t at = text.find(search);
    return at == std::string_view::npos ? -1 : from + static_cast<long long>(at);
  }
  msg(SCI_SETTARGETRANGE, static_cast<unsigned long long>(from), length);
  return msg(SCI_SEARCHINTARGET, search.size(), reinterpret_cast<long long>(search.data()));
}

long long cOxScintilla::handOverReplacedPiece(const cReplacedPiece& piece) {
  msg(SCI_SETTARGETRANGE, static_cast<unsigned long long>(piece.start), piece.end);
  msg(SCI_REPLACETARGET, piece.text.size(), reinterpret_cast<long long>(piece.text.data()));
  return static_cast<long long>(piece.text.size()) - (piece.end - piece.start);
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
