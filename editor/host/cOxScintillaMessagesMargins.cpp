/*
 * Turns typed calls on an embedded Scintilla editor into SCI_* messages for its margins,
 * annotations, markers, indicators, braces and folds. A method wraps its arguments with the sci*
 * helpers, hands them to msg as the message's two parameters, and returns the reply as a number, a
 * bool or a colour. Nothing is kept here: margin widths, marker definitions, the current indicator
 * and fold states live in the Scintilla control, so a setter affects whatever later messages read
 * that state. The template bodies are followed by explicit instantiations for gtkOxScintilla,
 * which give other translation units something to link against.
 */
#include "editor/host/cOxScintillaMessages.h"

#include "editor/host/oxScintillaMessageParameters.h"

// The messages of margins, annotations, markers, indicators, brace
// highlighting, folding and line visibility.

using oxScintilla::sciInt;
using oxScintilla::sciBool;
using oxScintilla::sciColour;
using oxScintilla::sciPointer;

// Sets the blank space on both sides of the text in one call, with the same two messages as
// SetMarginLeft and SetMarginRight. This is separate from the numbered margins that SetMarginWidth
// sizes. The replies are dropped, hence the void return.
template <class Host>
void cOxScintillaMessages<Host>::SetMargins(int left, int right) {
  // The width travels in the second parameter; Scintilla ignores the first one for this message,
  // so swapping them would lose the width.
  this->msg(SCI_SETMARGINLEFT, 0, sciInt(left));
  this->msg(SCI_SETMARGINRIGHT, 0, sciInt(right));
}

// Sets symbol and both colours of one marker number, so a caller need not follow up with
// MarkerSetForeground and MarkerSetBackground. Defining a marker puts it on no line; MarkerAdd
// does that. Because the definition belongs to the number, calling this again restyles the marker
// on all lines that already carry it.
template <class Host>
void cOxScintillaMessages<Host>::MarkerDefine(int marker, int symbol, unsigned int foreground,
                                              unsigned int background) {
  this->msg(SCI_MARKERDEFINE, sciInt(marker), sciInt(symbol));
  this->msg(SCI_MARKERSETFORE, sciInt(marker), sciColour(foreground));
  this->msg(SCI_MARKERSETBACK, sciInt(marker), sciColour(background));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarginCursor(int margin) const {
  return this->msg(SCI_GETMARGINCURSORN, sciInt(margin), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarginLeft() const {
  return this->msg(SCI_GETMARGINLEFT, 0, 0);
}

// The reply is a bit set in which bit n stands for marker number n. A margin displays just the
// markers whose bits are set here.
template <class Host>
long long cOxScintillaMessages<Host>::GetMarginMask(int margin) const {
  return this->msg(SCI_GETMARGINMASKN, sciInt(margin), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarginOptions() const {
  return this->msg(SCI_GETMARGINOPTIONS, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarginRight() const {
  return this->msg(SCI_GETMARGINRIGHT, 0, 0);
}

// Scintilla answers with an integer, and comparing with zero makes the bool explicit. The other
// yes/no queries below do the same.
template <class Host>
bool cOxScintillaMessages<Host>::GetMarginSensitive(int margin) const {
  return this->msg(SCI_GETMARGINSENSITIVEN, sciInt(margin), 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarginType(int margin) const {
  return this->msg(SCI_GETMARGINTYPEN, sciInt(margin), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarginWidth(int margin) const {
  return this->msg(SCI_GETMARGINWIDTHN, sciInt(margin), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarginGetStyle(int line) const {
  return this->msg(SCI_MARGINGETSTYLE, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarginGetStyleOffset() const {
  return this->msg(SCI_MARGINGETSTYLEOFFSET, 0, 0);
}

// Gives the whole margin text of the line one style. MarginSetStyles is the alternative when parts
// of the text need different styles.
template <class Host>
long long cOxScintillaMessages<Host>::MarginSetStyle(int line, int style) {
  return this->msg(SCI_MARGINSETSTYLE, sciInt(line), sciInt(style));
}

// The offset is added to the style numbers used for margin text, which lets margin styles occupy a
// range apart from the lexer's. With an offset of 256, for instance, style 2 on a line is looked
// up as 258.
template <class Host>
long long cOxScintillaMessages<Host>::MarginSetStyleOffset(int style) {
  return this->msg(SCI_MARGINSETSTYLEOFFSET, sciInt(style), 0);
}

// Scintilla reads one style byte for each byte of the line's margin text, taking the length from
// the text it already holds. So MarginSetText has to come first, and the buffer must be at least
// that long: the text "12 ab" needs five bytes. No length is passed, and a zero byte is an
// ordinary style number, not an end mark.
template <class Host>
long long cOxScintillaMessages<Host>::MarginSetStyles(int line, const char* styles) {
  return this->msg(SCI_MARGINSETSTYLES, sciInt(line), sciPointer(styles));
}

// The text goes over as a zero-terminated string, so anything after an embedded zero byte is lost.
// It is drawn only in a margin whose type, set with SetMarginType, is one of the text types.
template <class Host>
long long cOxScintillaMessages<Host>::MarginSetText(int line, const ox3::cOxString& text) {
  return this->msg(SCI_MARGINSETTEXT, sciInt(line), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarginTextClearAll() {
  return this->msg(SCI_MARGINTEXTCLEARALL, 0, 0);
}

// With useSetting false Scintilla falls back to its default colour and back has no effect. The
// colour is taken by const reference, and the explicit instantiation at the end has to repeat
// exactly that signature.
template <class Host>
long long cOxScintillaMessages<Host>::SetFoldMarginColour(bool useSetting, const unsigned int& back) {
  return this->msg(SCI_SETFOLDMARGINCOLOUR, sciBool(useSetting), sciColour(back));
}

// Sets the second colour of the fold margin's pattern, the one set by SetFoldMarginColour being
// the first. Giving both the same value yields a plain background.
template <class Host>
long long cOxScintillaMessages<Host>::SetFoldMarginHiColour(bool useSetting, const unsigned int& fore) {
  return this->msg(SCI_SETFOLDMARGINHICOLOUR, sciBool(useSetting), sciColour(fore));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMarginCursor(int margin, int cursor) {
  return this->msg(SCI_SETMARGINCURSORN, sciInt(margin), sciInt(cursor));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMarginLeft(int pixelWidth) {
  return this->msg(SCI_SETMARGINLEFT, 0, sciInt(pixelWidth));
}

// Replaces the whole mask, so adding one marker means reading GetMarginMask, setting the bit and
// writing the result back. Marker 3 alone is 1 << 3, or 8. The fold markers use the top bits, so
// SC_MASK_FOLDERS is a negative number once held in an int.
template <class Host>
long long cOxScintillaMessages<Host>::SetMarginMask(int margin, int mask) {
  return this->msg(SCI_SETMARGINMASKN, sciInt(margin), sciInt(mask));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMarginOptions(int marginOptions) {
  return this->msg(SCI_SETMARGINOPTIONS, sciInt(marginOptions), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMarginRight(int pixelWidth) {
  return this->msg(SCI_SETMARGINRIGHT, 0, sciInt(pixelWidth));
}

// A sensitive margin reports mouse clicks to the container as notifications; in an insensitive one
// a click selects text instead.
template <class Host>
long long cOxScintillaMessages<Host>::SetMarginSensitive(int margin, bool sensitive) {
  return this->msg(SCI_SETMARGINSENSITIVEN, sciInt(margin), sciBool(sensitive));
}

// The type decides what the margin draws, such as symbols, line numbers or the text given to
// MarginSetText. It does not change the width, and a margin of width 0 stays invisible whatever
// its type.
template <class Host>
long long cOxScintillaMessages<Host>::SetMarginType(int margin, int marginType) {
  return this->msg(SCI_SETMARGINTYPEN, sciInt(margin), sciInt(marginType));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMarginWidth(int margin, int pixelWidth) {
  return this->msg(SCI_SETMARGINWIDTHN, sciInt(margin), sciInt(pixelWidth));
}

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationClearAll() {
  return this->msg(SCI_ANNOTATIONCLEARALL, 0, 0);
}

// Counts the lines of text in the annotation below this document line, with 0 meaning that there
// is none.
template <class Host>
long long cOxScintillaMessages<Host>::AnnotationGetLines(int line) const {
  return this->msg(SCI_ANNOTATIONGETLINES, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationGetStyle(int line) const {
  return this->msg(SCI_ANNOTATIONGETSTYLE, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationGetStyleOffset() const {
  return this->msg(SCI_ANNOTATIONGETSTYLEOFFSET, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationGetVisible() const {
  return this->msg(SCI_ANNOTATIONGETVISIBLE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetStyle(int line, int style) {
  return this->msg(SCI_ANNOTATIONSETSTYLE, sciInt(line), sciInt(style));
}

// Works for annotations as MarginSetStyleOffset does for margin text; the two offsets are
// independent settings.
template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetStyleOffset(int style) {
  return this->msg(SCI_ANNOTATIONSETSTYLEOFFSET, sciInt(style), 0);
}

// As with MarginSetStyles, the byte count comes from the stored text, so call AnnotationSetText
// first and supply one style byte per text byte, line ends included. For "ab\ncd" that is five
// bytes.
template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetStyles(int line, const char* styles) {
  return this->msg(SCI_ANNOTATIONSETSTYLES, sciInt(line), sciPointer(styles));
}

// Attaches text below a document line. Line feeds in it split the annotation over several display
// lines, which shifts the display line numbers that VisibleFromDocLine returns for lines further
// down while annotations are visible.
template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetText(int line, const ox3::cOxString& text) {
  return this->msg(SCI_ANNOTATIONSETTEXT, sciInt(line), sciPointer(text.c_str()));
}

// Takes one of Scintilla's ANNOTATION_* modes, not a plain flag, which is why the parameter is an
// int. Annotations start out hidden, so text set with AnnotationSetText shows up only after a
// visible mode has been chosen.
template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetVisible(int visible) {
  return this->msg(SCI_ANNOTATIONSETVISIBLE, sciInt(visible), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarkerSymbolDefined(int markerNumber) {
  return this->msg(SCI_MARKERSYMBOLDEFINED, sciInt(markerNumber), 0);
}

// Returns a handle for this one marker, or -1 when it could not be added. Keep the handle if the
// marker must be found again after edits: line numbers shift as text is inserted or removed,
// whereas MarkerLineFromHandle follows the marker.
template <class Host>
long long cOxScintillaMessages<Host>::MarkerAdd(int line, int markerNumber) {
  return this->msg(SCI_MARKERADD, sciInt(line), sciInt(markerNumber));
}

// Adds several markers in one message, taking a bit set where MarkerAdd takes a number. A
// markerSet of 5 has bits 0 and 2 set and so adds markers 0 and 2, not marker 5. No handles come
// back, so use MarkerAdd for markers that will be tracked.
template <class Host>
long long cOxScintillaMessages<Host>::MarkerAddSet(int line, int markerSet) {
  return this->msg(SCI_MARKERADDSET, sciInt(line), sciInt(markerSet));
}

// The image size is not part of this message: Scintilla uses the width and height set earlier
// through its RGBA image size messages. The buffer must hold four bytes per pixel for that size,
// so a 16 by 16 image needs 1024 bytes.
template <class Host>
long long cOxScintillaMessages<Host>::MarkerDefineRGBAImage(int markerNumber, const unsigned char* pixels) {
  return this->msg(SCI_MARKERDEFINERGBAIMAGE, sciInt(markerNumber), sciPointer(pixels));
}

// Passing -1 as markerNumber removes all markers from the line. If the same marker was added to a
// line more than once, one call takes away one copy.
template <class Host>
long long cOxScintillaMessages<Host>::MarkerDelete(int line, int markerNumber) {
  return this->msg(SCI_MARKERDELETE, sciInt(line), sciInt(markerNumber));
}

// Removes one marker number from the whole document, or all markers when the number is -1.
template <class Host>
long long cOxScintillaMessages<Host>::MarkerDeleteAll(int markerNumber) {
  return this->msg(SCI_MARKERDELETEALL, sciInt(markerNumber), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerDeleteHandle(int markerHandle) {
  return this->msg(SCI_MARKERDELETEHANDLE, sciInt(markerHandle), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerEnableHighlight(bool enabled) {
  return this->msg(SCI_MARKERENABLEHIGHLIGHT, sciBool(enabled), 0);
}

// Returns the line's markers as a bit set, in the same layout that MarkerAddSet takes. Test for
// marker n with a bitwise and against 1 << n; comparing the reply with n gives wrong answers,
// since marker 3 alone is reported as 8.
template <class Host>
long long cOxScintillaMessages<Host>::MarkerGet(int line) {
  return this->msg(SCI_MARKERGET, sciInt(line), 0);
}

// The reply is -1 once the marker no longer exists, so check it before using it as a line number.
template <class Host>
long long cOxScintillaMessages<Host>::MarkerLineFromHandle(int markerHandle) {
  return this->msg(SCI_MARKERLINEFROMHANDLE, sciInt(markerHandle), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerNext(int lineStart, int markerMask) {
  return this->msg(SCI_MARKERNEXT, sciInt(lineStart), sciInt(markerMask));
}

// The upward counterpart of MarkerNext, also including lineStart, so continue from the line before
// the last hit.
template <class Host>
long long cOxScintillaMessages<Host>::MarkerPrevious(int lineStart, int markerMask) {
  return this->msg(SCI_MARKERPREVIOUS, sciInt(lineStart), sciInt(markerMask));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerSetAlpha(int markerNumber, int alpha) {
  return this->msg(SCI_MARKERSETALPHA, sciInt(markerNumber), sciInt(alpha));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerSetBackground(int markerNumber, unsigned int back) {
  return this->msg(SCI_MARKERSETBACK, sciInt(markerNumber), sciColour(back));
}

// This background applies to the highlighted fold block, which Scintilla shows only after
// MarkerEnableHighlight(true).
template <class Host>
long long cOxScintillaMessages<Host>::MarkerSetBackgroundSelected(int markerNumber, const unsigned int& back) {
  return this->msg(SCI_MARKERSETBACKSELECTED, sciInt(markerNumber), sciColour(back));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerSetForeground(int markerNumber, unsigned int fore) {
  return this->msg(SCI_MARKERSETFORE, sciInt(markerNumber), sciColour(fore));
}

// Here start and end are both document positions, while IndicatorFillRange and IndicatorClearRange
// take a start and a length. The same five characters from position 10 are (10, 15) here and (10,
// 5) there.
template <class Host>
long long cOxScintillaMessages<Host>::FindIndicatorFlash(int start, int end) {
  return this->msg(SCI_FINDINDICATORFLASH, sciInt(start), sciInt(end));
}

template <class Host>
long long cOxScintillaMessages<Host>::FindIndicatorHide() {
  return this->msg(SCI_FINDINDICATORHIDE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::FindIndicatorShow(int start, int end) {
  return this->msg(SCI_FINDINDICATORSHOW, sciInt(start), sciInt(end));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetIndicatorCurrent() const {
  return this->msg(SCI_GETINDICATORCURRENT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetIndicatorValue() const {
  return this->msg(SCI_GETINDICATORVALUE, 0, 0);
}

// Returns a bit set of the indicators present at pos, with bit n for indicator n. It has room for
// the low 32 numbers only; ask IndicatorValueAt about a particular indicator.
template <class Host>
long long cOxScintillaMessages<Host>::IndicatorAllOnFor(int pos) {
  return this->msg(SCI_INDICATORALLONFOR, sciInt(pos), 0);
}

// Clears only the indicator last chosen with SetIndicatorCurrent; others over the same text stay.
// Clearing one position at 12 in a run covering 10 to 14 leaves two runs, 10 to 11 and 13 to 14.
template <class Host>
long long cOxScintillaMessages<Host>::IndicatorClearRange(int start, int lengthClear) {
  return this->msg(SCI_INDICATORCLEARRANGE, sciInt(start), sciInt(lengthClear));
}

// Finds the end of the run of equal value that contains pos, where the end is the first position
// after it. A run filled from 10 with length 5 ends at 15. Gaps count as runs of value 0, so
// repeated calls can step through the document.
template <class Host>
long long cOxScintillaMessages<Host>::IndicatorEnd(int indicator, int pos) {
  return this->msg(SCI_INDICATOREND, sciInt(indicator), sciInt(pos));
}

// Neither the indicator nor its value is an argument: both come from the control's state. Call
// SetIndicatorCurrent first, and SetIndicatorValue if a particular value matters, or the range is
// filled for whichever indicator was selected before.
template <class Host>
long long cOxScintillaMessages<Host>::IndicatorFillRange(int start, int lengthFill) {
  return this->msg(SCI_INDICATORFILLRANGE, sciInt(start), sciInt(lengthFill));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorGetAlpha(int indicator) const {
  return this->msg(SCI_INDICGETALPHA, sciInt(indicator), 0);
}

// The reply is narrowed from long long to the 32-bit colour type. It is handed back as Scintilla
// reports it, with red in the lowest byte, so pure red reads as 0x0000FF.
template <class Host>
unsigned int cOxScintillaMessages<Host>::IndicatorGetForeground(int indicator) const {
  return static_cast<unsigned int>(this->msg(SCI_INDICGETFORE, sciInt(indicator), 0));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorGetOutlineAlpha(int indicator) const {
  return this->msg(SCI_INDICGETOUTLINEALPHA, sciInt(indicator), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorGetStyle(int indicator) const {
  return this->msg(SCI_INDICGETSTYLE, sciInt(indicator), 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::IndicatorGetUnder(int indicator) const {
  return this->msg(SCI_INDICGETUNDER, sciInt(indicator), 0) != 0;
}

// Sets the transparency of the fill for box-like styles; the border has its own value through
// IndicatorSetOutlineAlpha.
template <class Host>
long long cOxScintillaMessages<Host>::IndicatorSetAlpha(int indicator, int alpha) {
  return this->msg(SCI_INDICSETALPHA, sciInt(indicator), sciInt(alpha));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorSetForeground(int indicator, unsigned int fore) {
  return this->msg(SCI_INDICSETFORE, sciInt(indicator), sciColour(fore));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorSetOutlineAlpha(int indicator, int alpha) {
  return this->msg(SCI_INDICSETOUTLINEALPHA, sciInt(indicator), sciInt(alpha));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorSetStyle(int indicator, int indicatorStyle) {
  return this->msg(SCI_INDICSETSTYLE, sciInt(indicator), sciInt(indicatorStyle));
}

// Chooses whether the indicator is painted beneath the text or over it. Painting beneath matters
// for filled styles, which could otherwise cover the characters.
template <class Host>
long long cOxScintillaMessages<Host>::IndicatorSetUnder(int indicator, bool under) {
  return this->msg(SCI_INDICSETUNDER, sciInt(indicator), sciBool(under));
}

// Returns the first position of the run around pos. For a run filled from 10 with length 5, asking
// at 12 gives 10, and IndicatorEnd gives 15.
template <class Host>
long long cOxScintillaMessages<Host>::IndicatorStart(int indicator, int pos) {
  return this->msg(SCI_INDICATORSTART, sciInt(indicator), sciInt(pos));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorValueAt(int indicator, int pos) {
  return this->msg(SCI_INDICATORVALUEAT, sciInt(indicator), sciInt(pos));
}

// Selects the indicator that IndicatorFillRange and IndicatorClearRange work on. The choice
// persists in the control and is shared by all its users, so select again before each batch of
// changes.
template <class Host>
long long cOxScintillaMessages<Host>::SetIndicatorCurrent(int indicator) {
  return this->msg(SCI_SETINDICATORCURRENT, sciInt(indicator), 0);
}

// Sets the value that later fills store. Ranges already filled keep theirs, and the value also
// separates neighbouring runs for IndicatorStart and IndicatorEnd.
template <class Host>
long long cOxScintillaMessages<Host>::SetIndicatorValue(int value) {
  return this->msg(SCI_SETINDICATORVALUE, sciInt(value), 0);
}

// Marks a brace that has no partner. Position -1 removes the mark, so the -1 from a failed
// BraceMatch must not be passed on in place of the brace's own position.
template <class Host>
long long cOxScintillaMessages<Host>::BraceBadLight(int pos) {
  return this->msg(SCI_BRACEBADLIGHT, sciInt(pos), 0);
}

// With useSetting true the unmatched brace is shown with the given indicator instead of the
// bad-brace style; false returns to the style.
template <class Host>
long long cOxScintillaMessages<Host>::BraceBadLightIndicator(bool useSetting, int indicator) {
  return this->msg(SCI_BRACEBADLIGHTINDICATOR, sciBool(useSetting), sciInt(indicator));
}

// Highlights a matching pair, typically the brace position and the reply of BraceMatch for it.
// Passing -1 for both positions removes the highlight.
template <class Host>
long long cOxScintillaMessages<Host>::BraceHighlight(int posA, int posB) {
  return this->msg(SCI_BRACEHIGHLIGHT, sciInt(posA), sciInt(posB));
}

template <class Host>
long long cOxScintillaMessages<Host>::BraceHighlightIndicator(bool useSetting, int indicator) {
  return this->msg(SCI_BRACEHIGHLIGHTINDICATOR, sciBool(useSetting), sciInt(indicator));
}

// Returns the position of the partner of the brace at pos, or -1 if there is none. Nesting is
// counted and the partner must have the same style, so a bracket inside a string is not paired
// with one in code. Scintilla reserves maxReStyle, and callers pass 0.
template <class Host>
long long cOxScintillaMessages<Host>::BraceMatch(int pos, int maxReStyle) {
  return this->msg(SCI_BRACEMATCH, sciInt(pos), sciInt(maxReStyle));
}

// Searches from lineStart, itself included, for a fold header that is contracted, and returns -1
// when there are no more. This lets a caller save the folded lines without asking GetFoldExpanded
// for each line.
template <class Host>
long long cOxScintillaMessages<Host>::ContractedFoldNext(int lineStart) {
  return this->msg(SCI_CONTRACTEDFOLDNEXT, sciInt(lineStart), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocLineFromVisible(int displayLine) {
  return this->msg(SCI_DOCLINEFROMVISIBLE, sciInt(displayLine), 0);
}

// Opens the contracted folds that hide the line but does not scroll to it. Use it before moving to
// a search hit that may lie inside a fold.
template <class Host>
long long cOxScintillaMessages<Host>::EnsureVisible(int line) {
  return this->msg(SCI_ENSUREVISIBLE, sciInt(line), 0);
}

// Does what EnsureVisible does and then also scrolls according to the control's visible policy.
template <class Host>
long long cOxScintillaMessages<Host>::EnsureVisibleEnforcePolicy(int line) {
  return this->msg(SCI_ENSUREVISIBLEENFORCEPOLICY, sciInt(line), 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetAllLinesVisible() const {
  return this->msg(SCI_GETALLLINESVISIBLE, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::GetFoldExpanded(int line) const {
  return this->msg(SCI_GETFOLDEXPANDED, sciInt(line), 0) != 0;
}

// The reply combines the level number with flag bits, such as the one for a fold header. Mask it
// with SC_FOLDLEVELNUMBERMASK before comparing depths, or a header and a plain line of equal depth
// will look different.
template <class Host>
long long cOxScintillaMessages<Host>::GetFoldLevel(int line) const {
  return this->msg(SCI_GETFOLDLEVEL, sciInt(line), 0);
}

// Returns the header line of the enclosing fold, or -1 when the line has no parent.
template <class Host>
long long cOxScintillaMessages<Host>::GetFoldParent(int line) const {
  return this->msg(SCI_GETFOLDPARENT, sciInt(line), 0);
}

// Returns the last line of the fold that starts at line. A level of -1 makes Scintilla use the
// line's own level.
template <class Host>
long long cOxScintillaMessages<Host>::GetLastChild(int line, int level) const {
  return this->msg(SCI_GETLASTCHILD, sciInt(line), sciInt(level));
}

template <class Host>
bool cOxScintillaMessages<Host>::GetLineVisible(int line) const {
  return this->msg(SCI_GETLINEVISIBLE, sciInt(line), 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::HideLines(int lineStart, int lineEnd) {
  return this->msg(SCI_HIDELINES, sciInt(lineStart), sciInt(lineEnd));
}

// Changes only the expanded state stored for the header and its fold symbol. The child lines keep
// their visibility, so pair this with HideLines or ShowLines, or use ToggleFold, which handles
// both.
template <class Host>
long long cOxScintillaMessages<Host>::SetFoldExpanded(int line, bool expanded) {
  return this->msg(SCI_SETFOLDEXPANDED, sciInt(line), sciBool(expanded));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetFoldFlags(int flags) {
  return this->msg(SCI_SETFOLDFLAGS, sciInt(flags), 0);
}

// Writes the number and flag bits together, so a level without the header flag stops the line from
// being a fold point. A lexer that folds sets these levels as well and may overwrite a value set
// by hand.
template <class Host>
long long cOxScintillaMessages<Host>::SetFoldLevel(int line, int level) {
  return this->msg(SCI_SETFOLDLEVEL, sciInt(line), sciInt(level));
}

template <class Host>
long long cOxScintillaMessages<Host>::ShowLines(int lineStart, int lineEnd) {
  return this->msg(SCI_SHOWLINES, sciInt(lineStart), sciInt(lineEnd));
}

template <class Host>
long long cOxScintillaMessages<Host>::ToggleFold(int line) {
  return this->msg(SCI_TOGGLEFOLD, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VisibleFromDocLine(int docLine) {
  return this->msg(SCI_VISIBLEFROMDOCLINE, sciInt(docLine), 0);
}

// A caller in another source file sees only the declarations, so the code for each member has to
// be generated here, where the bodies are. A new method above needs its own line in this list with
// an identical signature, including const and reference parameters; a forgotten line shows up as
// an undefined symbol at link time. Another host type would need a list of its own.
template void cOxScintillaMessages<gtkOxScintilla>::SetMargins(int, int);
template void cOxScintillaMessages<gtkOxScintilla>::MarkerDefine(int, int, unsigned int, unsigned int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetMarginCursor(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetMarginLeft() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetMarginMask(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetMarginOptions() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetMarginRight() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetMarginSensitive(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetMarginType(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetMarginWidth(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::MarginGetStyle(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::MarginGetStyleOffset() const;
template long long cOxScintillaMessages<gtkOxScintilla>::MarginSetStyle(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarginSetStyleOffset(int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarginSetStyles(int, const char*);
template long long cOxScintillaMessages<gtkOxScintilla>::MarginSetText(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::MarginTextClearAll();
template long long cOxScintillaMessages<gtkOxScintilla>::SetFoldMarginColour(bool, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetFoldMarginHiColour(bool, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMarginCursor(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMarginLeft(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMarginMask(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMarginOptions(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMarginRight(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMarginSensitive(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMarginType(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetMarginWidth(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationClearAll();
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationGetLines(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationGetStyle(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationGetStyleOffset() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationGetVisible() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationSetStyle(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationSetStyleOffset(int);
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationSetStyles(int, const char*);
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationSetText(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::AnnotationSetVisible(int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetMarkerSymbolDefined(int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerAdd(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerAddSet(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerDefineRGBAImage(int, const unsigned char*);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerDelete(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerDeleteAll(int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerDeleteHandle(int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerEnableHighlight(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerGet(int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerLineFromHandle(int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerNext(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerPrevious(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerSetAlpha(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerSetBackground(int, unsigned int);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerSetBackgroundSelected(int, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::MarkerSetForeground(int, unsigned int);
template long long cOxScintillaMessages<gtkOxScintilla>::FindIndicatorFlash(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::FindIndicatorHide();
template long long cOxScintillaMessages<gtkOxScintilla>::FindIndicatorShow(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetIndicatorCurrent() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetIndicatorValue() const;
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorAllOnFor(int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorClearRange(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorEnd(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorFillRange(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorGetAlpha(int) const;
template unsigned int cOxScintillaMessages<gtkOxScintilla>::IndicatorGetForeground(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorGetOutlineAlpha(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorGetStyle(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::IndicatorGetUnder(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorSetAlpha(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorSetForeground(int, unsigned int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorSetOutlineAlpha(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorSetStyle(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorSetUnder(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorStart(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::IndicatorValueAt(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetIndicatorCurrent(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetIndicatorValue(int);
template long long cOxScintillaMessages<gtkOxScintilla>::BraceBadLight(int);
template long long cOxScintillaMessages<gtkOxScintilla>::BraceBadLightIndicator(bool, int);
template long long cOxScintillaMessages<gtkOxScintilla>::BraceHighlight(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::BraceHighlightIndicator(bool, int);
template long long cOxScintillaMessages<gtkOxScintilla>::BraceMatch(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::ContractedFoldNext(int);
template long long cOxScintillaMessages<gtkOxScintilla>::DocLineFromVisible(int);
template long long cOxScintillaMessages<gtkOxScintilla>::EnsureVisible(int);
template long long cOxScintillaMessages<gtkOxScintilla>::EnsureVisibleEnforcePolicy(int);
template bool cOxScintillaMessages<gtkOxScintilla>::GetAllLinesVisible() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetFoldExpanded(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetFoldLevel(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetFoldParent(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLastChild(int, int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetLineVisible(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::HideLines(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetFoldExpanded(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetFoldFlags(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetFoldLevel(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::ShowLines(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::ToggleFold(int);
template long long cOxScintillaMessages<gtkOxScintilla>::VisibleFromDocLine(int);
