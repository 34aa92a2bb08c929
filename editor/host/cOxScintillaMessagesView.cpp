#include "editor/host/cOxScintillaMessages.h"

#include "editor/host/oxScintillaMessageParameters.h"

// The messages of scrolling, white space and line-end display, caret and
// selection colours, tabs and indentation, wrapping and layout, zoom and the
// long-line edge.

using oxScintilla::sciInt;
using oxScintilla::sciBool;
using oxScintilla::sciColour;

template <class Host>
void cOxScintillaMessages<Host>::ScrollToLine(int line) {
  const long long pos = this->msg(SCI_GETCURRENTPOS, 0, 0);
  const long long caretLine = this->msg(SCI_LINEFROMPOSITION, sciInt(pos), 0);
  const long long lineStart = this->msg(SCI_POSITIONFROMLINE, sciInt(caretLine), 0);
  this->msg(SCI_LINESCROLL, sciInt(pos - lineStart), sciInt(line - caretLine));
}

template <class Host>
void cOxScintillaMessages<Host>::ScrollToColumn(int column) {
  const long long pos = this->msg(SCI_GETCURRENTPOS, 0, 0);
  const long long caretLine = this->msg(SCI_LINEFROMPOSITION, sciInt(pos), 0);
  const long long lineStart = this->msg(SCI_POSITIONFROMLINE, sciInt(caretLine), 0);
  this->msg(SCI_LINESCROLL, sciInt(column - lineStart), sciInt(caretLine));
}

template <class Host>
bool cOxScintillaMessages<Host>::GetEndAtLastLine() const {
  return this->msg(SCI_GETENDATLASTLINE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetScrollWidth() const {
  return this->msg(SCI_GETSCROLLWIDTH, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetScrollWidthTracking() const {
  return this->msg(SCI_GETSCROLLWIDTHTRACKING, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::GetUseHorizontalScrollBar() const {
  return this->msg(SCI_GETHSCROLLBAR, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::GetUseVerticalScrollBar() const {
  return this->msg(SCI_GETVSCROLLBAR, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetXOffset() const {
  return this->msg(SCI_GETXOFFSET, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineScroll(int columns, int lines) {
  return this->msg(SCI_LINESCROLL, sciInt(columns), sciInt(lines));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetEndAtLastLine(bool endAtLastLine) {
  return this->msg(SCI_SETENDATLASTLINE, sciBool(endAtLastLine), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetFirstVisibleLine(int displayLine) {
  return this->msg(SCI_SETFIRSTVISIBLELINE, sciInt(displayLine), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetScrollWidth(int pixelWidth) {
  return this->msg(SCI_SETSCROLLWIDTH, sciInt(pixelWidth), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetScrollWidthTracking(bool tracking) {
  return this->msg(SCI_SETSCROLLWIDTHTRACKING, sciBool(tracking), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetUseHorizontalScrollBar(bool visible) {
  return this->msg(SCI_SETHSCROLLBAR, sciBool(visible), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetUseVerticalScrollBar(bool visible) {
  return this->msg(SCI_SETVSCROLLBAR, sciBool(visible), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetVisiblePolicy(int visiblePolicy, int visibleSlop) {
  return this->msg(SCI_SETVISIBLEPOLICY, sciInt(visiblePolicy), sciInt(visibleSlop));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetXCaretPolicy(int caretPolicy, int caretSlop) {
  return this->msg(SCI_SETXCARETPOLICY, sciInt(caretPolicy), sciInt(caretSlop));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetXOffset(int xOffset) {
  return this->msg(SCI_SETXOFFSET, sciInt(xOffset), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetYCaretPolicy(int caretPolicy, int caretSlop) {
  return this->msg(SCI_SETYCARETPOLICY, sciInt(caretPolicy), sciInt(caretSlop));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetControlCharSymbol() const {
  return this->msg(SCI_GETCONTROLCHARSYMBOL, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetExtraAscent() const {
  return this->msg(SCI_GETEXTRAASCENT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetExtraDescent() const {
  return this->msg(SCI_GETEXTRADESCENT, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetOvertype() const {
  return this->msg(SCI_GETOVERTYPE, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::GetViewEOL() const {
  return this->msg(SCI_GETVIEWEOL, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetViewWhiteSpace() const {
  return this->msg(SCI_GETVIEWWS, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetWhitespaceSize() const {
  return this->msg(SCI_GETWHITESPACESIZE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetControlCharSymbol(int symbol) {
  return this->msg(SCI_SETCONTROLCHARSYMBOL, sciInt(symbol), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetExtraAscent(int extraAscent) {
  return this->msg(SCI_SETEXTRAASCENT, sciInt(extraAscent), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetExtraDescent(int extraDescent) {
  return this->msg(SCI_SETEXTRADESCENT, sciInt(extraDescent), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetOvertype(bool overType) {
  return this->msg(SCI_SETOVERTYPE, sciBool(overType), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetViewEOL(bool visible) {
  return this->msg(SCI_SETVIEWEOL, sciBool(visible), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetViewWhiteSpace(int viewWS) {
  return this->msg(SCI_SETVIEWWS, sciInt(viewWS), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWhitespaceBackground(bool useSetting, const unsigned int& back) {
  return this->msg(SCI_SETWHITESPACEBACK, sciBool(useSetting), sciColour(back));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWhitespaceForeground(bool useSetting, const unsigned int& fore) {
  return this->msg(SCI_SETWHITESPACEFORE, sciBool(useSetting), sciColour(fore));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWhitespaceSize(int size) {
  return this->msg(SCI_SETWHITESPACESIZE, sciInt(size), 0);
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::GetCaretForeground() const {
  return static_cast<unsigned int>(this->msg(SCI_GETCARETFORE, 0, 0));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCaretLineBackAlpha() const {
  return this->msg(SCI_GETCARETLINEBACKALPHA, 0, 0);
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::GetCaretLineBackground() const {
  return static_cast<unsigned int>(this->msg(SCI_GETCARETLINEBACK, 0, 0));
}

template <class Host>
bool cOxScintillaMessages<Host>::GetCaretLineVisible() const {
  return this->msg(SCI_GETCARETLINEVISIBLE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCaretPeriod() const {
  return this->msg(SCI_GETCARETPERIOD, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCaretSticky() const {
  return this->msg(SCI_GETCARETSTICKY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCaretStyle() const {
  return this->msg(SCI_GETCARETSTYLE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCaretWidth() const {
  return this->msg(SCI_GETCARETWIDTH, 0, 0);
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::GetHotspotActiveBackground() const {
  return static_cast<unsigned int>(this->msg(SCI_GETHOTSPOTACTIVEBACK, 0, 0));
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::GetHotspotActiveForeground() const {
  return static_cast<unsigned int>(this->msg(SCI_GETHOTSPOTACTIVEFORE, 0, 0));
}

template <class Host>
bool cOxScintillaMessages<Host>::GetHotspotActiveUnderline() const {
  return this->msg(SCI_GETHOTSPOTACTIVEUNDERLINE, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::GetHotspotSingleLine() const {
  return this->msg(SCI_GETHOTSPOTSINGLELINE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelAlpha() const {
  return this->msg(SCI_GETSELALPHA, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetSelEOLFilled() const {
  return this->msg(SCI_GETSELEOLFILLED, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCaretForeground(const unsigned int& fore) {
  return this->msg(SCI_SETCARETFORE, sciColour(fore), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCaretLineBackAlpha(int alpha) {
  return this->msg(SCI_SETCARETLINEBACKALPHA, sciInt(alpha), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCaretLineBackground(const unsigned int& back) {
  return this->msg(SCI_SETCARETLINEBACK, sciColour(back), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCaretLineVisible(bool show) {
  return this->msg(SCI_SETCARETLINEVISIBLE, sciBool(show), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCaretPeriod(int periodMilliseconds) {
  return this->msg(SCI_SETCARETPERIOD, sciInt(periodMilliseconds), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCaretSticky(int useCaretStickyBehaviour) {
  return this->msg(SCI_SETCARETSTICKY, sciInt(useCaretStickyBehaviour), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCaretStyle(int caretStyle) {
  return this->msg(SCI_SETCARETSTYLE, sciInt(caretStyle), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCaretWidth(int pixelWidth) {
  return this->msg(SCI_SETCARETWIDTH, sciInt(pixelWidth), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetHotspotActiveBackground(bool useSetting, const unsigned int& back) {
  return this->msg(SCI_SETHOTSPOTACTIVEBACK, sciBool(useSetting), sciColour(back));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetHotspotActiveForeground(bool useSetting, const unsigned int& fore) {
  return this->msg(SCI_SETHOTSPOTACTIVEFORE, sciBool(useSetting), sciColour(fore));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetHotspotActiveUnderline(bool underline) {
  return this->msg(SCI_SETHOTSPOTACTIVEUNDERLINE, sciBool(underline), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetHotspotSingleLine(bool singleLine) {
  return this->msg(SCI_SETHOTSPOTSINGLELINE, sciBool(singleLine), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelAlpha(int alpha) {
  return this->msg(SCI_SETSELALPHA, sciInt(alpha), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelBackground(bool useSetting, const unsigned int& back) {
  return this->msg(SCI_SETSELBACK, sciBool(useSetting), sciColour(back));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelEOLFilled(bool filled) {
  return this->msg(SCI_SETSELEOLFILLED, sciBool(filled), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelForeground(bool useSetting, const unsigned int& fore) {
  return this->msg(SCI_SETSELFORE, sciBool(useSetting), sciColour(fore));
}

template <class Host>
long long cOxScintillaMessages<Host>::ToggleCaretSticky() {
  return this->msg(SCI_TOGGLECARETSTICKY, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetBackSpaceUnIndents() const {
  return this->msg(SCI_GETBACKSPACEUNINDENTS, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetHighlightGuide() const {
  return this->msg(SCI_GETHIGHLIGHTGUIDE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetIndent() const {
  return this->msg(SCI_GETINDENT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetIndentationGuides() const {
  return this->msg(SCI_GETINDENTATIONGUIDES, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLineIndentation(int line) const {
  return this->msg(SCI_GETLINEINDENTATION, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLineIndentPosition(int line) const {
  return this->msg(SCI_GETLINEINDENTPOSITION, sciInt(line), 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetTabIndents() const {
  return this->msg(SCI_GETTABINDENTS, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetTabWidth() const {
  return this->msg(SCI_GETTABWIDTH, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetUseTabs() const {
  return this->msg(SCI_GETUSETABS, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::SetBackSpaceUnIndents(bool bsUnIndents) {
  return this->msg(SCI_SETBACKSPACEUNINDENTS, sciBool(bsUnIndents), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetHighlightGuide(int column) {
  return this->msg(SCI_SETHIGHLIGHTGUIDE, sciInt(column), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetIndent(int indentSize) {
  return this->msg(SCI_SETINDENT, sciInt(indentSize), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetIndentationGuides(int indentView) {
  return this->msg(SCI_SETINDENTATIONGUIDES, sciInt(indentView), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetLineIndentation(int line, int indentation) {
  return this->msg(SCI_SETLINEINDENTATION, sciInt(line), sciInt(indentation));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetTabIndents(bool tabIndents) {
  return this->msg(SCI_SETTABINDENTS, sciBool(tabIndents), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetTabWidth(int tabWidth) {
  return this->msg(SCI_SETTABWIDTH, sciInt(tabWidth), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetUseTabs(bool useTabs) {
  return this->msg(SCI_SETUSETABS, sciBool(useTabs), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLayoutCache() const {
  return this->msg(SCI_GETLAYOUTCACHE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetPositionCacheSize() const {
  return this->msg(SCI_GETPOSITIONCACHE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetWrapIndentMode() const {
  return this->msg(SCI_GETWRAPINDENTMODE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetWrapMode() const {
  return this->msg(SCI_GETWRAPMODE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetWrapStartIndent() const {
  return this->msg(SCI_GETWRAPSTARTINDENT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetWrapVisualFlags() const {
  return this->msg(SCI_GETWRAPVISUALFLAGS, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetWrapVisualFlagsLocation() const {
  return this->msg(SCI_GETWRAPVISUALFLAGSLOCATION, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LinesJoin() {
  return this->msg(SCI_LINESJOIN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LinesSplit(int pixelWidth) {
  return this->msg(SCI_LINESSPLIT, sciInt(pixelWidth), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetLayoutCache(int cacheMode) {
  return this->msg(SCI_SETLAYOUTCACHE, sciInt(cacheMode), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetPositionCacheSize(int size) {
  return this->msg(SCI_SETPOSITIONCACHE, sciInt(size), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWrapIndentMode(int wrapIndentMode) {
  return this->msg(SCI_SETWRAPINDENTMODE, sciInt(wrapIndentMode), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWrapMode(int wrapMode) {
  return this->msg(SCI_SETWRAPMODE, sciInt(wrapMode), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWrapStartIndent(int indent) {
  return this->msg(SCI_SETWRAPSTARTINDENT, sciInt(indent), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWrapVisualFlags(int wrapVisualFlags) {
  return this->msg(SCI_SETWRAPVISUALFLAGS, sciInt(wrapVisualFlags), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWrapVisualFlagsLocation(int wrapVisualFlagsLocation) {
  return this->msg(SCI_SETWRAPVISUALFLAGSLOCATION, sciInt(wrapVisualFlagsLocation), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WrapCount(int docLine) {
  return this->msg(SCI_WRAPCOUNT, sciInt(docLine), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetZoom() const {
  return this->msg(SCI_GETZOOM, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetZoom(int zoomInPoints) {
  return this->msg(SCI_SETZOOM, sciInt(zoomInPoints), 0);
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::GetEdgeColour() const {
  return static_cast<unsigned int>(this->msg(SCI_GETEDGECOLOUR, 0, 0));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetEdgeColumn() const {
  return this->msg(SCI_GETEDGECOLUMN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetEdgeMode() const {
  return this->msg(SCI_GETEDGEMODE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetEdgeColour(const unsigned int& edgeColour) {
  return this->msg(SCI_SETEDGECOLOUR, sciColour(edgeColour), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetEdgeColumn(int column) {
  return this->msg(SCI_SETEDGECOLUMN, sciInt(column), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetEdgeMode(int edgeMode) {
  return this->msg(SCI_SETEDGEMODE, sciInt(edgeMode), 0);
}

template void cOxScintillaMessages<gtkOxScintilla>::ScrollToLine(int);
template void cOxScintillaMessages<gtkOxScintilla>::ScrollToColumn(int);
template bool cOxScintillaMessages<gtkOxScintilla>::GetEndAtLastLine() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetScrollWidth() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetScrollWidthTracking() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetUseHorizontalScrollBar() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetUseVerticalScrollBar() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetXOffset() const;
template long long cOxScintillaMessages<gtkOxScintilla>::LineScroll(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetEndAtLastLine(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetFirstVisibleLine(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetScrollWidth(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetScrollWidthTracking(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetUseHorizontalScrollBar(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetUseVerticalScrollBar(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetVisiblePolicy(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetXCaretPolicy(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetXOffset(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetYCaretPolicy(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetControlCharSymbol() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetExtraAscent() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetExtraDescent() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetOvertype() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetViewEOL() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetViewWhiteSpace() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetWhitespaceSize() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SetControlCharSymbol(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetExtraAscent(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetExtraDescent(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetOvertype(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetViewEOL(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetViewWhiteSpace(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWhitespaceBackground(bool, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWhitespaceForeground(bool, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWhitespaceSize(int);
template unsigned int cOxScintillaMessages<gtkOxScintilla>::GetCaretForeground() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetCaretLineBackAlpha() const;
template unsigned int cOxScintillaMessages<gtkOxScintilla>::GetCaretLineBackground() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetCaretLineVisible() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetCaretPeriod() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetCaretSticky() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetCaretStyle() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetCaretWidth() const;
template unsigned int cOxScintillaMessages<gtkOxScintilla>::GetHotspotActiveBackground() const;
template unsigned int cOxScintillaMessages<gtkOxScintilla>::GetHotspotActiveForeground() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetHotspotActiveUnderline() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetHotspotSingleLine() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetSelAlpha() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetSelEOLFilled() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SetCaretForeground(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCaretLineBackAlpha(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCaretLineBackground(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCaretLineVisible(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCaretPeriod(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCaretSticky(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCaretStyle(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCaretWidth(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetHotspotActiveBackground(bool, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetHotspotActiveForeground(bool, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetHotspotActiveUnderline(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetHotspotSingleLine(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelAlpha(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelBackground(bool, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelEOLFilled(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSelForeground(bool, const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::ToggleCaretSticky();
template bool cOxScintillaMessages<gtkOxScintilla>::GetBackSpaceUnIndents() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetHighlightGuide() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetIndent() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetIndentationGuides() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLineIndentation(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLineIndentPosition(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetTabIndents() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetTabWidth() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetUseTabs() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SetBackSpaceUnIndents(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetHighlightGuide(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetIndent(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetIndentationGuides(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetLineIndentation(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetTabIndents(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetTabWidth(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetUseTabs(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::GetLayoutCache() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetPositionCacheSize() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetWrapIndentMode() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetWrapMode() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetWrapStartIndent() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetWrapVisualFlags() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetWrapVisualFlagsLocation() const;
template long long cOxScintillaMessages<gtkOxScintilla>::LinesJoin();
template long long cOxScintillaMessages<gtkOxScintilla>::LinesSplit(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetLayoutCache(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetPositionCacheSize(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWrapIndentMode(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWrapMode(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWrapStartIndent(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWrapVisualFlags(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWrapVisualFlagsLocation(int);
template long long cOxScintillaMessages<gtkOxScintilla>::WrapCount(int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetZoom() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SetZoom(int);
template unsigned int cOxScintillaMessages<gtkOxScintilla>::GetEdgeColour() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetEdgeColumn() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetEdgeMode() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SetEdgeColour(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetEdgeColumn(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetEdgeMode(int);
