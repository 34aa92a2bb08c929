/*
 * Turns typed C++ calls into Scintilla messages that go through the one `msg` call, so no caret,
 * selection or layout state is kept here and a getter asks the control afresh. Arguments pass
 * through the `oxScintilla` helpers on the way in; on the way out, flags become `bool` by a test
 * against zero, while positions, lines and pixel measures come back mostly as the plain message
 * result. A few methods chain messages, feeding the result of one into the next, to answer
 * questions about the caret's line or the last line. Scintilla positions are byte offsets, and
 * lines and selection numbers count from 0. The template bodies are compiled for `gtkOxScintilla`
 * by the explicit instantiations at the end, which must stay in step with the definitions.
 */
#include "editor/host/cOxScintillaMessages.h"

#include <algorithm>

#include "editor/host/oxScintillaMessageParameters.h"

// The messages of the caret, anchor and selections (multiple, rectangular,
// virtual space), positions, lines and measures.

using oxScintilla::sciInt;
using oxScintilla::sciBool;
using oxScintilla::sciColour;
using oxScintilla::sciPointer;

// Hands back both ends through the references, ordered by position and not by direction. With the
// anchor at 9 and the caret at 4 the result is still start 4, end 9. With nothing selected both
// ends are equal, so a caller can test `start == end`. The message results are narrowed to `int`
// to fit the parameters.
template <class Host>
void cOxScintillaMessages<Host>::GetSelectionRange(int& start, int& end) const {
  start = static_cast<int>(this->msg(SCI_GETSELECTIONSTART, 0, 0));
  end = static_cast<int>(this->msg(SCI_GETSELECTIONEND, 0, 0));
}

// Drops the selection, places the caret and scrolls it into view, unlike SetCurrentPos and
// SetEmptySelection, which leave the scroll position alone.
template <class Host>
long long cOxScintillaMessages<Host>::GotoPos(int pos) {
  // A negative position becomes 0, so the -1 that Scintilla returns for a failed lookup moves the
  // caret to the start of the document. Only the lower bound is handled here; a position past the
  // end goes to Scintilla as it is.
  return this->msg(SCI_GOTOPOS, sciInt(std::max(pos, 0)), 0);
}

// Chains two messages: the caret's byte position is read first, then mapped to its line. A caret
// on the first line gives 0.
template <class Host>
long long cOxScintillaMessages<Host>::GetCurrentLine() {
  return this->msg(SCI_LINEFROMPOSITION, sciInt(this->msg(SCI_GETCURRENTPOS, 0, 0)), 0);
}

// Builds on GetCurrentLine, so three messages are sent in all: caret position, its line, and that
// line's start.
template <class Host>
long long cOxScintillaMessages<Host>::GetFirstPositionInCurrentLine() {
  return this->msg(SCI_POSITIONFROMLINE, sciInt(GetCurrentLine()), 0);
}

// Gives the byte offset of the caret from the start of its line. With the caret at 27 on a line
// that starts at 20 the result is 7. Tabs count as one and a multi-byte character as several, so
// this differs from GetColumn, which expands tabs. GetCurrentLine is not const and can't be called
// from here, hence the separate messages.
template <class Host>
long long cOxScintillaMessages<Host>::GetPositionInCurrentLine() const {
  const long long pos = this->msg(SCI_GETCURRENTPOS, 0, 0);
  const long long line = this->msg(SCI_LINEFROMPOSITION, sciInt(pos), 0);
  return pos - this->msg(SCI_POSITIONFROMLINE, sciInt(line), 0);
}

// The text length is also the position just after the last byte, which lies on the last line. For
// the text "a\nb\n" the length is 4 and the result is 2, the empty line after the final line end.
// An empty document gives 0. The result is an index, one less than GetLineCount.
template <class Host>
long long cOxScintillaMessages<Host>::GetLastLineIndex() const {
  return this->msg(SCI_LINEFROMPOSITION, sciInt(this->msg(SCI_GETTEXTLENGTH, 0, 0)), 0);
}

// Gives pixel coordinates within the view, the reverse direction of PositionFromPoint.
template <class Host>
void cOxScintillaMessages<Host>::PointFromPosition(int pos, int& x, int& y) {
  // These two messages take the position as their second argument and leave the first unused,
  // unlike most position messages here. Swapping the arguments would ask about position 0 whatever
  // `pos` is.
  x = static_cast<int>(this->msg(SCI_POINTXFROMPOSITION, 0, sciInt(pos)));
  y = static_cast<int>(this->msg(SCI_POINTYFROMPOSITION, 0, sciInt(pos)));
}

// Makes Scintilla remember the caret's present x as the column to aim for when the caret next
// moves up or down. It is of use after the caret has been moved by code.
template <class Host>
long long cOxScintillaMessages<Host>::ChooseCaretX() {
  return this->msg(SCI_CHOOSECARETX, 0, 0);
}

// Scrolls only; the caret and selection stay where they are. Useful after setters that move the
// caret without scrolling, such as SetCurrentPos.
template <class Host>
long long cOxScintillaMessages<Host>::EnsureCaretVisible() {
  return this->msg(SCI_SCROLLCARET, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetAnchor() const {
  return this->msg(SCI_GETANCHOR, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCurrentPos() const {
  return this->msg(SCI_GETCURRENTPOS, 0, 0);
}

// Yields Scintilla's invalid position, -1, when the line holds no part of the selection, so test
// for that before using the result. GetLineSelStartPosition behaves the same way.
template <class Host>
long long cOxScintillaMessages<Host>::GetLineSelEndPosition(int line) {
  return this->msg(SCI_GETLINESELENDPOSITION, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLineSelStartPosition(int line) {
  return this->msg(SCI_GETLINESELSTARTPOSITION, sciInt(line), 0);
}

// With several selections this is true only if every one of them is empty, so it can be false
// while the main selection is empty.
template <class Host>
bool cOxScintillaMessages<Host>::GetSelectionEmpty() const {
  return this->msg(SCI_GETSELECTIONEMPTY, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionEnd() const {
  return this->msg(SCI_GETSELECTIONEND, 0, 0);
}

// The number is one of Scintilla's SC_SEL_ values, for stream, rectangular, line or thin
// selection; SetSelectionMode takes the same values.
template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionMode() const {
  return this->msg(SCI_GETSELECTIONMODE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionStart() const {
  return this->msg(SCI_GETSELECTIONSTART, 0, 0);
}

// Moves the caret to the start of the line, drops the selection and scrolls to it. Scintilla
// brings an out-of-range line to the nearest end: below 0 means the first line, past the end the
// last.
template <class Host>
long long cOxScintillaMessages<Host>::GotoLine(int line) {
  return this->msg(SCI_GOTOLINE, sciInt(line), 0);
}

// Affects drawing only. The selected range still exists while hidden, and the getters go on
// reporting it.
template <class Host>
long long cOxScintillaMessages<Host>::HideSelection(bool hide) {
  return this->msg(SCI_HIDESELECTION, sciBool(hide), 0);
}

// Moves the caret to the nearest visible line if it has been scrolled out of view, and any
// selection is lost when that happens. EnsureCaretVisible does the reverse, moving the view to the
// caret.
template <class Host>
long long cOxScintillaMessages<Host>::MoveCaretInsideView() {
  return this->msg(SCI_MOVECARETINSIDEVIEW, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SelectAll() {
  return this->msg(SCI_SELECTALL, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::SelectionIsRectangle() const {
  return this->msg(SCI_SELECTIONISRECTANGLE, 0, 0) != 0;
}

// Moves one end of the selection and keeps the caret, so the text between them becomes selected.
// SetAnchor(3) followed by SetCurrentPos(8) selects 3 to 8. Neither call scrolls the view.
template <class Host>
long long cOxScintillaMessages<Host>::SetAnchor(int anchor) {
  return this->msg(SCI_SETANCHOR, sciInt(anchor), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCurrentPos(int caret) {
  return this->msg(SCI_SETCURRENTPOS, sciInt(caret), 0);
}

// Collapses to a bare caret without scrolling, where GotoPos also scrolls.
template <class Host>
long long cOxScintillaMessages<Host>::SetEmptySelection(int caret) {
  return this->msg(SCI_SETEMPTYSELECTION, sciInt(caret), 0);
}

// Makes this position the caret and pulls the anchor back if it lies beyond it. With the anchor at
// 10, SetSelectionEnd(4) leaves an empty selection at 4.
template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionEnd(int caret) {
  return this->msg(SCI_SETSELECTIONEND, sciInt(caret), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionMode(int selectionMode) {
  return this->msg(SCI_SETSELECTIONMODE, sciInt(selectionMode), 0);
}

// Makes this position the anchor and pushes the caret forward if it lies before it. With the caret
// at 4, SetSelectionStart(10) leaves both at 10.
template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionStart(int anchor) {
  return this->msg(SCI_SETSELECTIONSTART, sciInt(anchor), 0);
}

// Takes the anchor first, then the caret, the opposite order to SetSelectionInt and AddSelection.
// Scintilla reads a negative caret as the end of the document and a negative anchor as "no
// selection", and it scrolls the caret into view. Both arguments are `int`, so the compiler won't
// notice a swap.
template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionVoid(int anchor, int caret) {
  return this->msg(SCI_SETSEL, sciInt(anchor), sciInt(caret));
}

// Caret comes first here. The new range becomes the main selection and the existing ones stay as
// additional selections, so start a fresh set with SetSelectionInt and add the rest with this.
template <class Host>
long long cOxScintillaMessages<Host>::AddSelection(int caret, int anchor) {
  return this->msg(SCI_ADDSELECTION, sciInt(caret), sciInt(anchor));
}

// Leaves a single empty selection at position 0, not at the old caret.
template <class Host>
long long cOxScintillaMessages<Host>::ClearSelections() {
  return this->msg(SCI_CLEARSELECTIONS, 0, 0);
}

// Returns the message value with only a cast. Scintilla keeps red in the lowest byte of a colour,
// so pure red reads as 0x0000FF.
template <class Host>
unsigned int cOxScintillaMessages<Host>::GetAdditionalCaretForeground() const {
  return static_cast<unsigned int>(this->msg(SCI_GETADDITIONALCARETFORE, 0, 0));
}

template <class Host>
bool cOxScintillaMessages<Host>::GetAdditionalCaretsBlink() const {
  return this->msg(SCI_GETADDITIONALCARETSBLINK, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::GetAdditionalCaretsVisible() const {
  return this->msg(SCI_GETADDITIONALCARETSVISIBLE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetAdditionalSelAlpha() const {
  return this->msg(SCI_GETADDITIONALSELALPHA, 0, 0);
}

// When this is off, typing and deleting act on the main selection only, even if several exist.
template <class Host>
bool cOxScintillaMessages<Host>::GetAdditionalSelectionTyping() const {
  return this->msg(SCI_GETADDITIONALSELECTIONTYPING, 0, 0) != 0;
}

// The index can be passed to the SelectionN methods to reach the main selection's ends.
template <class Host>
long long cOxScintillaMessages<Host>::GetMainSelection() const {
  return this->msg(SCI_GETMAINSELECTION, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetMultipleSelection() const {
  return this->msg(SCI_GETMULTIPLESELECTION, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetRectangularSelectionAnchor() const {
  return this->msg(SCI_GETRECTANGULARSELECTIONANCHOR, 0, 0);
}

// Virtual space counts the columns beyond the end of the line, so the full place of a corner is
// its position plus this number.
template <class Host>
long long cOxScintillaMessages<Host>::GetRectangularSelectionAnchorVirtualSpace() const {
  return this->msg(SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetRectangularSelectionCaret() const {
  return this->msg(SCI_GETRECTANGULARSELECTIONCARET, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetRectangularSelectionCaretVirtualSpace() const {
  return this->msg(SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetRectangularSelectionModifier() const {
  return this->msg(SCI_GETRECTANGULARSELECTIONMODIFIER, 0, 0);
}

// Valid selection numbers run from 0 to GetSelections() - 1. Anchor and caret keep the direction
// of the selection, whereas GetSelectionNStart and GetSelectionNEnd return the lower and the
// higher position.
template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionNAnchor(int selection) const {
  return this->msg(SCI_GETSELECTIONNANCHOR, sciInt(selection), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionNAnchorVirtualSpace(int selection) const {
  return this->msg(SCI_GETSELECTIONNANCHORVIRTUALSPACE, sciInt(selection), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionNCaret(int selection) const {
  return this->msg(SCI_GETSELECTIONNCARET, sciInt(selection), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionNCaretVirtualSpace(int selection) const {
  return this->msg(SCI_GETSELECTIONNCARETVIRTUALSPACE, sciInt(selection), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionNEnd(int selection) const {
  return this->msg(SCI_GETSELECTIONNEND, sciInt(selection), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionNStart(int selection) const {
  return this->msg(SCI_GETSELECTIONNSTART, sciInt(selection), 0);
}

// At least 1, since a bare caret counts as an empty selection.
template <class Host>
long long cOxScintillaMessages<Host>::GetSelections() const {
  return this->msg(SCI_GETSELECTIONS, 0, 0);
}

// A set of bit flags, not a single choice; to change one option, read the value, alter its bit and
// pass the result to SetVirtualSpaceOptions.
template <class Host>
long long cOxScintillaMessages<Host>::GetVirtualSpaceOptions() const {
  return this->msg(SCI_GETVIRTUALSPACEOPTIONS, 0, 0);
}

// Makes the next selection the main one; the ranges themselves don't change.
template <class Host>
long long cOxScintillaMessages<Host>::RotateSelection() {
  return this->msg(SCI_ROTATESELECTION, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetAdditionalCaretForeground(const unsigned int& fore) {
  return this->msg(SCI_SETADDITIONALCARETFORE, sciColour(fore), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetAdditionalCaretsBlink(bool additionalCaretsBlink) {
  return this->msg(SCI_SETADDITIONALCARETSBLINK, sciBool(additionalCaretsBlink), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetAdditionalCaretsVisible(bool additionalCaretsVisible) {
  return this->msg(SCI_SETADDITIONALCARETSVISIBLE, sciBool(additionalCaretsVisible), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetAdditionalSelAlpha(int alpha) {
  return this->msg(SCI_SETADDITIONALSELALPHA, sciInt(alpha), 0);
}

// Shows only once the selection background has been switched on with SCI_SETSELBACK. The
// foreground setter depends on SCI_SETSELFORE in the same way.
template <class Host>
long long cOxScintillaMessages<Host>::SetAdditionalSelBackground(const unsigned int& back) {
  return this->msg(SCI_SETADDITIONALSELBACK, sciColour(back), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetAdditionalSelectionTyping(bool additionalSelectionTyping) {
  return this->msg(SCI_SETADDITIONALSELECTIONTYPING, sciBool(additionalSelectionTyping), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetAdditionalSelForeground(const unsigned int& fore) {
  return this->msg(SCI_SETADDITIONALSELFORE, sciColour(fore), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMainSelection(int selection) {
  return this->msg(SCI_SETMAINSELECTION, sciInt(selection), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMultipleSelection(bool multipleSelection) {
  return this->msg(SCI_SETMULTIPLESELECTION, sciBool(multipleSelection), 0);
}

// Turns the selection into a rectangle between this anchor and the rectangular caret, which
// Scintilla then breaks into one selection per line. Setting the position resets its virtual space
// to 0, so set the virtual space afterwards.
template <class Host>
long long cOxScintillaMessages<Host>::SetRectangularSelectionAnchor(int anchor) {
  return this->msg(SCI_SETRECTANGULARSELECTIONANCHOR, sciInt(anchor), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetRectangularSelectionAnchorVirtualSpace(int space) {
  return this->msg(SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, sciInt(space), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetRectangularSelectionCaret(int caret) {
  return this->msg(SCI_SETRECTANGULARSELECTIONCARET, sciInt(caret), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetRectangularSelectionCaretVirtualSpace(int space) {
  return this->msg(SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, sciInt(space), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetRectangularSelectionModifier(int modifier) {
  return this->msg(SCI_SETRECTANGULARSELECTIONMODIFIER, sciInt(modifier), 0);
}

// Replaces every selection with a single one. The caret comes first: SetSelectionInt(8, 3) covers
// the same range as SetSelectionVoid(3, 8).
template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionInt(int caret, int anchor) {
  return this->msg(SCI_SETSELECTION, sciInt(caret), sciInt(anchor));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionNAnchor(int selection, int anchor) {
  return this->msg(SCI_SETSELECTIONNANCHOR, sciInt(selection), sciInt(anchor));
}

// Call this after SetSelectionNAnchor, since setting the position clears the virtual space. The
// same order holds for the caret pair.
template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionNAnchorVirtualSpace(int selection, int space) {
  return this->msg(SCI_SETSELECTIONNANCHORVIRTUALSPACE, sciInt(selection), sciInt(space));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionNCaret(int selection, int caret) {
  return this->msg(SCI_SETSELECTIONNCARET, sciInt(selection), sciInt(caret));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionNCaretVirtualSpace(int selection, int space) {
  return this->msg(SCI_SETSELECTIONNCARETVIRTUALSPACE, sciInt(selection), sciInt(space));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionNEnd(int selection, int caret) {
  return this->msg(SCI_SETSELECTIONNEND, sciInt(selection), sciInt(caret));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionNStart(int selection, int anchor) {
  return this->msg(SCI_SETSELECTIONNSTART, sciInt(selection), sciInt(anchor));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetVirtualSpaceOptions(int virtualSpaceOptions) {
  return this->msg(SCI_SETVIRTUALSPACEOPTIONS, sciInt(virtualSpaceOptions), 0);
}

// Reverses the direction of the main selection without changing the text it covers.
template <class Host>
long long cOxScintillaMessages<Host>::SwapMainAnchorCaret() {
  return this->msg(SCI_SWAPMAINANCHORCARET, 0, 0);
}

// Finds the character under the point, while PositionFromPoint finds the nearest gap between
// characters, where a caret would go.
template <class Host>
long long cOxScintillaMessages<Host>::CharPositionFromPoint(int x, int y) {
  return this->msg(SCI_CHARPOSITIONFROMPOINT, sciInt(x), sciInt(y));
}

// Gives -1 when the point isn't close to a character, instead of the nearest match.
template <class Host>
long long cOxScintillaMessages<Host>::CharPositionFromPointClose(int x, int y) {
  return this->msg(SCI_CHARPOSITIONFROMPOINTCLOSE, sciInt(x), sciInt(y));
}

// Counts whole characters between two byte positions. In UTF-8, a two-byte letter from position 0
// to 2 counts as 1.
template <class Host>
long long cOxScintillaMessages<Host>::CountCharacters(int start, int end) {
  return this->msg(SCI_COUNTCHARACTERS, sciInt(start), sciInt(end));
}

// The reverse of GetColumn: tabs count at their displayed width, and a column past the end of the
// line gives the line's end position.
template <class Host>
long long cOxScintillaMessages<Host>::FindColumn(int line, int column) {
  return this->msg(SCI_FINDCOLUMN, sciInt(line), sciInt(column));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetColumn(int pos) const {
  return this->msg(SCI_GETCOLUMN, sciInt(pos), 0);
}

// Counts display lines, so with wrapped or folded text it can differ from the document line at the
// top of the view.
template <class Host>
long long cOxScintillaMessages<Host>::GetFirstVisibleLine() const {
  return this->msg(SCI_GETFIRSTVISIBLELINE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLineCount() const {
  return this->msg(SCI_GETLINECOUNT, 0, 0);
}

// Stops before the line end characters, whereas LineLength includes them. For a line "ab\r\n"
// starting at 10 this gives 12, while LineLength gives 4.
template <class Host>
long long cOxScintillaMessages<Host>::GetLineEndPosition(int line) const {
  return this->msg(SCI_GETLINEENDPOSITION, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineFromPosition(int pos) {
  return this->msg(SCI_LINEFROMPOSITION, sciInt(pos), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineLength(int line) {
  return this->msg(SCI_LINELENGTH, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LinesOnScreen() const {
  return this->msg(SCI_LINESONSCREEN, 0, 0);
}

// Steps over a whole character, so unlike `pos + 1` it can't land inside a multi-byte one. It
// stops at the document's end, and PositionBefore stops at 0.
template <class Host>
long long cOxScintillaMessages<Host>::PositionAfter(int pos) {
  return this->msg(SCI_POSITIONAFTER, sciInt(pos), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PositionBefore(int pos) {
  return this->msg(SCI_POSITIONBEFORE, sciInt(pos), 0);
}

// Scintilla reads a negative line as the line where the selection starts. A line equal to the line
// count gives the end of the document, and a larger one gives -1.
template <class Host>
long long cOxScintillaMessages<Host>::PositionFromLine(int line) {
  return this->msg(SCI_POSITIONFROMLINE, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PositionFromPoint(int x, int y) {
  return this->msg(SCI_POSITIONFROMPOINT, sciInt(x), sciInt(y));
}

template <class Host>
long long cOxScintillaMessages<Host>::PositionFromPointClose(int x, int y) {
  return this->msg(SCI_POSITIONFROMPOINTCLOSE, sciInt(x), sciInt(y));
}

template <class Host>
long long cOxScintillaMessages<Host>::TextHeight(int line) {
  return this->msg(SCI_TEXTHEIGHT, sciInt(line), 0);
}

// Measures in pixels as drawn in the given style. The text goes over as a bare pointer without a
// length.
template <class Host>
long long cOxScintillaMessages<Host>::TextWidth(int style, const ox3::cOxString& text) {
  return this->msg(SCI_TEXTWIDTH, sciInt(style), sciPointer(text.c_str()));
}

// Same message as TextWidth, for callers that hold a `std::string`. Scintilla measures up to the
// first zero byte, so text after an embedded zero isn't counted.
template <class Host>
long long cOxScintillaMessages<Host>::TextWidthStd(int style, const std::string& text) {
  return this->msg(SCI_TEXTWIDTH, sciInt(style), sciPointer(text.c_str()));
}

// With `onlyWordCharacters` true the search stops at the first non-word character; with false the
// character at the starting point decides what kind of run is followed. In "foo bar", position 1
// gives end 3, and WordStartPosition gives 0.
template <class Host>
long long cOxScintillaMessages<Host>::WordEndPosition(int pos, bool onlyWordCharacters) {
  return this->msg(SCI_WORDENDPOSITION, sciInt(pos), sciBool(onlyWordCharacters));
}

template <class Host>
long long cOxScintillaMessages<Host>::WordStartPosition(int pos, bool onlyWordCharacters) {
  return this->msg(SCI_WORDSTARTPOSITION, sciInt(pos), sciBool(onlyWordCharacters));
}

// The bodies above are visible only in this translation unit, so these lines emit the code that
// other units link against. A new method needs its own line here, with parameters and `const`
// matching exactly, or callers get an unresolved symbol. Another host type would need its own set.
template void cOxScintillaMessages<gtkOxScintilla>::GetSelectionRange(int&, int&) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GotoPos(int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetCurrentLine();
template long long cOxScintillaMessages<gtkOxScintilla>::GetFirstPositionInCurrentLine();
template long long cOxScintillaMessages<gtkOxScintilla>::GetPositionInCurrentLine() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLastLineIndex() const;
template void cOxScintillaMessages<gtkOxScintilla>::PointFromPosition(int, int&, int&);
template long long cOxScintillaMessages<gtkOxScintilla>::ChooseCaretX();
template long long cOxScintillaMessages<gtkOxScintilla>::EnsureCaretVisible();
template long long cOxScintillaMessages<gtkOxScintilla>::GetAnchor() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetCurrentPos() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLineSelEndPosition(int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetLineSelStartPosition(int);
template bool cOxScintillaMessages<gtkOxScintilla>::GetSelectionEmpty() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionEnd() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionMode() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionStart() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GotoLine(int);
template long long cOxScintillaMessages<gtkOxScintilla>::HideSelection(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::MoveCaretInsideView();
template long long cOxScintillaMessages<gtkOxScintilla>::SelectAll();
template bool cOxScintillaMessages<gtkOxScintilla>::SelectionIsRectangle() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SetAnchor(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCurrentPos(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetEmptySelection(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionEnd(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionMode(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionStart(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionVoid(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::AddSelection(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::ClearSelections();
template unsigned int cOxScintillaMessages<gtkOxScintilla>::GetAdditionalCaretForeground() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetAdditionalCaretsBlink() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetAdditionalCaretsVisible() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetAdditionalSelAlpha() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetAdditionalSelectionTyping() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetMainSelection() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetMultipleSelection() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetRectangularSelectionAnchor() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetRectangularSelectionAnchorVirtualSpace() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetRectangularSelectionCaret() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetRectangularSelectionCaretVirtualSpace() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetRectangularSelectionModifier() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionNAnchor(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionNAnchorVirtualSpace(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionNCaret(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionNCaretVirtualSpace(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionNEnd(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelectionNStart(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelections() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetVirtualSpaceOptions() const;
template long long cOxScintillaMessages<gtkOxScintilla>::RotateSelection();
template long long cOxScintillaMessages<gtkOxScintilla>::SetAdditionalCaretForeground(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetAdditionalCaretsBlink(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetAdditionalCaretsVisible(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetAdditionalSelAlpha(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetAdditionalSelBackground(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetAdditionalSelectionTyping(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetAdditionalSelForeground(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMainSelection(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMultipleSelection(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetRectangularSelectionAnchor(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetRectangularSelectionAnchorVirtualSpace(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetRectangularSelectionCaret(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetRectangularSelectionCaretVirtualSpace(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetRectangularSelectionModifier(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionInt(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionNAnchor(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionNAnchorVirtualSpace(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionNCaret(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionNCaretVirtualSpace(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionNEnd(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelectionNStart(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetVirtualSpaceOptions(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SwapMainAnchorCaret();
template long long cOxScintillaMessages<gtkOxScintilla>::CharPositionFromPoint(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::CharPositionFromPointClose(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::CountCharacters(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::FindColumn(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetColumn(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetFirstVisibleLine() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLineCount() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLineEndPosition(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::LineFromPosition(int);
template long long cOxScintillaMessages<gtkOxScintilla>::LineLength(int);
template long long cOxScintillaMessages<gtkOxScintilla>::LinesOnScreen() const;
template long long cOxScintillaMessages<gtkOxScintilla>::PositionAfter(int);
template long long cOxScintillaMessages<gtkOxScintilla>::PositionBefore(int);
template long long cOxScintillaMessages<gtkOxScintilla>::PositionFromLine(int);
template long long cOxScintillaMessages<gtkOxScintilla>::PositionFromPoint(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::PositionFromPointClose(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::TextHeight(int);
template long long cOxScintillaMessages<gtkOxScintilla>::TextWidth(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::TextWidthStd(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::WordEndPosition(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::WordStartPosition(int, bool);
