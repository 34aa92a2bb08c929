#include "editor/host/cOxScintillaMessages.h"

#include <algorithm>
#include <cstring>

namespace {

// Message parameters as the control takes them: integers sign-extended,
// flags 0 or 1, colours unchanged, texts and other data by address.
unsigned long long sciInt(long long value) { return static_cast<unsigned long long>(value); }
unsigned long long sciBool(bool value) { return value ? 1 : 0; }
unsigned long long sciColour(unsigned int colour) { return colour; }
unsigned long long sciPointer(const void* pointer) { return reinterpret_cast<unsigned long long>(pointer); }

}  // namespace

// --- composite and special methods ---

template <class Host>
long long cOxScintillaMessages<Host>::AddText(const std::string& text) {
  return this->msg(SCI_ADDTEXT, sciInt(static_cast<long long>(text.size())), sciPointer(text.data()));
}

template <class Host>
long long cOxScintillaMessages<Host>::AppendText(const std::string& text) {
  return this->msg(SCI_APPENDTEXT, sciInt(static_cast<long long>(text.size())), sciPointer(text.data()));
}

template <class Host>
long long cOxScintillaMessages<Host>::AddTextRaw(const char* text, int length) {
  const long long n = length == -1 ? static_cast<long long>(std::strlen(text)) : length;
  return this->msg(SCI_ADDTEXT, sciInt(n), sciPointer(text));
}

template <class Host>
long long cOxScintillaMessages<Host>::AppendTextRaw(const char* text, int length) {
  const long long n = length == -1 ? static_cast<long long>(std::strlen(text)) : length;
  return this->msg(SCI_APPENDTEXT, sciInt(n), sciPointer(text));
}

template <class Host>
long long cOxScintillaMessages<Host>::EmptyUndoBuffer(bool flag) {
  return this->msg(SCI_EMPTYUNDOBUFFER, sciBool(flag), 0);
}

template <class Host>
void cOxScintillaMessages<Host>::GetSelectionRange(int& start, int& end) const {
  start = static_cast<int>(this->msg(SCI_GETSELECTIONSTART, 0, 0));
  end = static_cast<int>(this->msg(SCI_GETSELECTIONEND, 0, 0));
}

template <class Host>
long long cOxScintillaMessages<Host>::GotoPos(int pos) {
  return this->msg(SCI_GOTOPOS, sciInt(std::max(pos, 0)), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCurrentLine() {
  return this->msg(SCI_LINEFROMPOSITION, sciInt(this->msg(SCI_GETCURRENTPOS, 0, 0)), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetFirstPositionInCurrentLine() {
  return this->msg(SCI_POSITIONFROMLINE, sciInt(GetCurrentLine()), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetPositionInCurrentLine() const {
  const long long pos = this->msg(SCI_GETCURRENTPOS, 0, 0);
  const long long line = this->msg(SCI_LINEFROMPOSITION, sciInt(pos), 0);
  return pos - this->msg(SCI_POSITIONFROMLINE, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLastLineIndex() const {
  return this->msg(SCI_LINEFROMPOSITION, sciInt(this->msg(SCI_GETTEXTLENGTH, 0, 0)), 0);
}

template <class Host>
void cOxScintillaMessages<Host>::PointFromPosition(int pos, int& x, int& y) {
  x = static_cast<int>(this->msg(SCI_POINTXFROMPOSITION, 0, sciInt(pos)));
  y = static_cast<int>(this->msg(SCI_POINTYFROMPOSITION, 0, sciInt(pos)));
}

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
long long cOxScintillaMessages<Host>::ConvertEOLs(int mode) {
  const long long result = this->msg(SCI_CONVERTEOLS, sciInt(mode), 0);
  inhomogeneousEol_ = false;
  return result;
}

template <class Host>
void cOxScintillaMessages<Host>::SetStyling(int length, int style) {
  if (length > 0) this->msg(SCI_SETSTYLING, sciInt(length), sciInt(style));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetPositionToStartStylingFrom() {
  const long long styled = this->msg(SCI_GETENDSTYLED, 0, 0);
  return this->msg(SCI_POSITIONFROMLINE, sciInt(this->msg(SCI_LINEFROMPOSITION, sciInt(styled), 0)), 0);
}

template <class Host>
void cOxScintillaMessages<Host>::EnsureIsStyledToPosition(int pos) {
  const long long first = this->msg(SCI_GETFIRSTVISIBLELINE, 0, 0);
  const long long count = this->msg(SCI_LINESONSCREEN, 0, 0);
  const long long lastLine = this->msg(SCI_DOCLINEFROMVISIBLE, sciInt(first + count), 0);
  long long target = this->msg(SCI_GETLINEENDPOSITION, sciInt(lastLine), 0);
  if (target < pos) target = pos;
  const long long styled = this->msg(SCI_GETENDSTYLED, 0, 0);
  if (styled >= target) return;
  this->msg(SCI_COLOURISE, sciInt(styled), sciInt(std::min(target, this->msg(SCI_GETLENGTH, 0, 0))));
}

template <class Host>
void cOxScintillaMessages<Host>::StyleSetFontAttr(int style, int size, const ox3::cOxString& faceName, bool bold,
                                                  bool italic, bool underline) {
  this->msg(SCI_STYLESETSIZE, sciInt(style), sciInt(size));
  StyleSetFaceName(style, faceName);
  this->msg(SCI_STYLESETBOLD, sciInt(style), sciBool(bold));
  this->msg(SCI_STYLESETITALIC, sciInt(style), sciBool(italic));
  this->msg(SCI_STYLESETUNDERLINE, sciInt(style), sciBool(underline));
}

template <class Host>
void cOxScintillaMessages<Host>::StyleSetFont(int style, const std::string& fontDescription) {
  int size = 0;
  std::string face;
  bool bold = false, italic = false, underline = false;
  if (!this->getRoot().getFontAttributes(fontDescription, size, face, bold, italic, underline)) return;
  StyleSetFontAttr(style, size, face, bold, italic, false);
}

template <class Host>
void cOxScintillaMessages<Host>::SetMargins(int left, int right) {
  this->msg(SCI_SETMARGINLEFT, 0, sciInt(left));
  this->msg(SCI_SETMARGINRIGHT, 0, sciInt(right));
}

template <class Host>
void cOxScintillaMessages<Host>::MarkerDefine(int marker, int symbol, unsigned int foreground,
                                              unsigned int background) {
  this->msg(SCI_MARKERDEFINE, sciInt(marker), sciInt(symbol));
  this->msg(SCI_MARKERSETFORE, sciInt(marker), sciColour(foreground));
  this->msg(SCI_MARKERSETBACK, sciInt(marker), sciColour(background));
}

template <class Host>
void cOxScintillaMessages<Host>::CodeCompletionOff() {
  if (this->msg(SCI_AUTOCACTIVE, 0, 0) != 0) this->msg(SCI_AUTOCCANCEL, 0, 0);
  if (this->msg(SCI_CALLTIPACTIVE, 0, 0) != 0) this->msg(SCI_CALLTIPCANCEL, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Colourise(int start, int end) {
  const long long length = this->msg(SCI_GETLENGTH, 0, 0);
  return this->msg(SCI_COLOURISE, sciInt(start), sciInt(std::min<long long>(end, length)));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetLexer(int lexer) {
  return this->msg(gtkOxScintilla::setLexerMessage, sciInt(lexer), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetLexerLanguage(const ox3::cOxString& name) {
  return this->msg(gtkOxScintilla::setLexerLanguageMessage, 0, sciPointer(name.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::LoadLexerLibrary(const ox3::cOxString& path) {
  return this->msg(gtkOxScintilla::loadLexerLibraryMessage, 0, sciPointer(path.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::CmdKeyAssign(int key, int modifiers, int command) {
  return this->msg(SCI_ASSIGNCMDKEY, sciInt(key | (modifiers << 16)), sciInt(command));
}

template <class Host>
long long cOxScintillaMessages<Host>::CmdKeyClear(int key, int modifiers) {
  return this->msg(SCI_CLEARCMDKEY, sciInt(key | (modifiers << 16)), 0);
}

template <class Host>
void cOxScintillaMessages<Host>::CmdKeyClearAll() {
  this->msg(SCI_CLEARALLCMDKEYS, 0, 0);
  SetDefaultNullCmdKeys();
}

template <class Host>
long long cOxScintillaMessages<Host>::CmdKeyExecute(int command) {
  return this->msg(static_cast<unsigned long long>(command), 0, 0);
}

template <class Host>
void cOxScintillaMessages<Host>::SetDefaultNullCmdKey(char key) {
  this->msg(SCI_ASSIGNCMDKEY, sciInt(key + (SCMOD_CTRL << 16)), SCI_NULL);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCurrentDragPosition() const {
  return this->msg(oxScintilla::getCurrentDragPositionMessage, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetIsInDragDrop() const {
  return this->msg(oxScintilla::getIsInDragDropMessage, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCurrentUndoAction() {
  return this->msg(oxScintilla::getCurrentUndoActionMessage, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SendMessage(unsigned long long message, unsigned long long wParam,
                                                  unsigned long long lParam) const {
  return this->msg(message, wParam, lParam);
}

template <class Host>
long long cOxScintillaMessages<Host>::SendMsg(unsigned long long message, unsigned long long wParam,
                                              unsigned long long lParam) const {
  return this->msg(message, wParam, lParam);
}

template <class Host>
long cOxScintillaMessages<Host>::makeLong(int low, int high) const {
  return static_cast<long>(low) | (static_cast<long>(high) << 16);
}

template <class Host>
const char* cOxScintillaMessages<Host>::platform2sciString(const ox3::cOxString& text) const {
  return text.c_str();
}

template <class Host>
ox3::cOxString cOxScintillaMessages<Host>::sci2platformString(const char* text, unsigned int length) const {
  return ox3::cOxString(text, length);
}

template <class Host>
ox3::cOxString cOxScintillaMessages<Host>::sci2platformString(const char* text) const {
  return text != nullptr ? ox3::cOxString(text, std::strlen(text)) : ox3::cOxString();
}

template <class Host>
long cOxScintillaMessages<Host>::platformColourAsLong(const unsigned int& colour) const {
  return static_cast<long>(colour);
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::platformColourFromLong(long colour) const {
  return static_cast<unsigned int>(colour);
}

// --- one message each ---

template <class Host>
long long cOxScintillaMessages<Host>::Allocate(int bytes) {
  return this->msg(SCI_ALLOCATE, sciInt(bytes), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ClearAll() {
  return this->msg(SCI_CLEARALL, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ClearDocumentStyle() {
  return this->msg(SCI_CLEARDOCUMENTSTYLE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DeleteRange(int start, int lengthDelete) {
  return this->msg(SCI_DELETERANGE, sciInt(start), sciInt(lengthDelete));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCharacterPointer() const {
  return this->msg(SCI_GETCHARACTERPOINTER, 0, 0);
}

template <class Host>
int cOxScintillaMessages<Host>::GetCharAt(int pos) const {
  return static_cast<int>(this->msg(SCI_GETCHARAT, sciInt(pos), 0) & 0xFF);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetGapPosition() const {
  return this->msg(SCI_GETGAPPOSITION, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLength() const {
  return this->msg(SCI_GETLENGTH, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetRangePointer(int start, int lengthRange) const {
  return this->msg(SCI_GETRANGEPOINTER, sciInt(start), sciInt(lengthRange));
}

template <class Host>
bool cOxScintillaMessages<Host>::GetReadOnly() const {
  return this->msg(SCI_GETREADONLY, 0, 0) != 0;
}

template <class Host>
int cOxScintillaMessages<Host>::GetStyleAt(int pos) const {
  return static_cast<int>(this->msg(SCI_GETSTYLEAT, sciInt(pos), 0) & 0xFF);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetTextLength() const {
  return this->msg(SCI_GETTEXTLENGTH, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::InsertTextRaw(int pos, const char* text) {
  return this->msg(SCI_INSERTTEXT, sciInt(pos), sciPointer(text));
}

template <class Host>
long long cOxScintillaMessages<Host>::InsertTextStd(int pos, const std::string& text) {
  return this->msg(SCI_INSERTTEXT, sciInt(pos), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::ReplaceSelection(const ox3::cOxString& text) {
  return this->msg(SCI_REPLACESEL, 0, sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::ReplaceSelectionStd(const std::string& text) {
  return this->msg(SCI_REPLACESEL, 0, sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetReadOnly(bool readOnly) {
  return this->msg(SCI_SETREADONLY, sciBool(readOnly), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetText(const ox3::cOxString& text) {
  return this->msg(SCI_SETTEXT, 0, sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetTextRaw(const char* text) {
  return this->msg(SCI_SETTEXT, 0, sciPointer(text));
}

template <class Host>
long long cOxScintillaMessages<Host>::AddUndoAction(int token, int flags) {
  return this->msg(SCI_ADDUNDOACTION, sciInt(token), sciInt(flags));
}

template <class Host>
long long cOxScintillaMessages<Host>::BeginUndoAction() {
  return this->msg(SCI_BEGINUNDOACTION, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::CanRedo() {
  return this->msg(SCI_CANREDO, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::CanUndo() {
  return this->msg(SCI_CANUNDO, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::EndUndoAction() {
  return this->msg(SCI_ENDUNDOACTION, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetModify() const {
  return this->msg(SCI_GETMODIFY, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::GetUndoCollection() const {
  return this->msg(SCI_GETUNDOCOLLECTION, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::Redo() {
  return this->msg(SCI_REDO, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSavePoint() {
  return this->msg(SCI_SETSAVEPOINT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetUndoCollection(bool collectUndo) {
  return this->msg(SCI_SETUNDOCOLLECTION, sciBool(collectUndo), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Undo() {
  return this->msg(SCI_UNDO, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::CanPaste() {
  return this->msg(SCI_CANPASTE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::Clear() {
  return this->msg(SCI_CLEAR, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Copy() {
  return this->msg(SCI_COPY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CopyAllowLine() {
  return this->msg(SCI_COPYALLOWLINE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CopyRange(int start, int end) {
  return this->msg(SCI_COPYRANGE, sciInt(start), sciInt(end));
}

template <class Host>
long long cOxScintillaMessages<Host>::CopyText(int length, const ox3::cOxString& text) {
  return this->msg(SCI_COPYTEXT, sciInt(length), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::Cut() {
  return this->msg(SCI_CUT, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetPasteConvertEndings() const {
  return this->msg(SCI_GETPASTECONVERTENDINGS, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::Paste() {
  return this->msg(SCI_PASTE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetPasteConvertEndings(bool convert) {
  return this->msg(SCI_SETPASTECONVERTENDINGS, sciBool(convert), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ChooseCaretX() {
  return this->msg(SCI_CHOOSECARETX, 0, 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::GetLineSelEndPosition(int line) {
  return this->msg(SCI_GETLINESELENDPOSITION, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLineSelStartPosition(int line) {
  return this->msg(SCI_GETLINESELSTARTPOSITION, sciInt(line), 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetSelectionEmpty() const {
  return this->msg(SCI_GETSELECTIONEMPTY, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionEnd() const {
  return this->msg(SCI_GETSELECTIONEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionMode() const {
  return this->msg(SCI_GETSELECTIONMODE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSelectionStart() const {
  return this->msg(SCI_GETSELECTIONSTART, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GotoLine(int line) {
  return this->msg(SCI_GOTOLINE, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HideSelection(bool hide) {
  return this->msg(SCI_HIDESELECTION, sciBool(hide), 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::SetAnchor(int anchor) {
  return this->msg(SCI_SETANCHOR, sciInt(anchor), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCurrentPos(int caret) {
  return this->msg(SCI_SETCURRENTPOS, sciInt(caret), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetEmptySelection(int caret) {
  return this->msg(SCI_SETEMPTYSELECTION, sciInt(caret), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionEnd(int caret) {
  return this->msg(SCI_SETSELECTIONEND, sciInt(caret), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionMode(int selectionMode) {
  return this->msg(SCI_SETSELECTIONMODE, sciInt(selectionMode), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionStart(int anchor) {
  return this->msg(SCI_SETSELECTIONSTART, sciInt(anchor), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionVoid(int anchor, int caret) {
  return this->msg(SCI_SETSEL, sciInt(anchor), sciInt(caret));
}

template <class Host>
long long cOxScintillaMessages<Host>::AddSelection(int caret, int anchor) {
  return this->msg(SCI_ADDSELECTION, sciInt(caret), sciInt(anchor));
}

template <class Host>
long long cOxScintillaMessages<Host>::ClearSelections() {
  return this->msg(SCI_CLEARSELECTIONS, 0, 0);
}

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

template <class Host>
bool cOxScintillaMessages<Host>::GetAdditionalSelectionTyping() const {
  return this->msg(SCI_GETADDITIONALSELECTIONTYPING, 0, 0) != 0;
}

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

template <class Host>
long long cOxScintillaMessages<Host>::GetSelections() const {
  return this->msg(SCI_GETSELECTIONS, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetVirtualSpaceOptions() const {
  return this->msg(SCI_GETVIRTUALSPACEOPTIONS, 0, 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionInt(int caret, int anchor) {
  return this->msg(SCI_SETSELECTION, sciInt(caret), sciInt(anchor));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSelectionNAnchor(int selection, int anchor) {
  return this->msg(SCI_SETSELECTIONNANCHOR, sciInt(selection), sciInt(anchor));
}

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

template <class Host>
long long cOxScintillaMessages<Host>::SwapMainAnchorCaret() {
  return this->msg(SCI_SWAPMAINANCHORCARET, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharPositionFromPoint(int x, int y) {
  return this->msg(SCI_CHARPOSITIONFROMPOINT, sciInt(x), sciInt(y));
}

template <class Host>
long long cOxScintillaMessages<Host>::CharPositionFromPointClose(int x, int y) {
  return this->msg(SCI_CHARPOSITIONFROMPOINTCLOSE, sciInt(x), sciInt(y));
}

template <class Host>
long long cOxScintillaMessages<Host>::CountCharacters(int start, int end) {
  return this->msg(SCI_COUNTCHARACTERS, sciInt(start), sciInt(end));
}

template <class Host>
long long cOxScintillaMessages<Host>::FindColumn(int line, int column) {
  return this->msg(SCI_FINDCOLUMN, sciInt(line), sciInt(column));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetColumn(int pos) const {
  return this->msg(SCI_GETCOLUMN, sciInt(pos), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetFirstVisibleLine() const {
  return this->msg(SCI_GETFIRSTVISIBLELINE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLineCount() const {
  return this->msg(SCI_GETLINECOUNT, 0, 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::PositionAfter(int pos) {
  return this->msg(SCI_POSITIONAFTER, sciInt(pos), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PositionBefore(int pos) {
  return this->msg(SCI_POSITIONBEFORE, sciInt(pos), 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::TextWidth(int style, const ox3::cOxString& text) {
  return this->msg(SCI_TEXTWIDTH, sciInt(style), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::TextWidthStd(int style, const std::string& text) {
  return this->msg(SCI_TEXTWIDTH, sciInt(style), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::WordEndPosition(int pos, bool onlyWordCharacters) {
  return this->msg(SCI_WORDENDPOSITION, sciInt(pos), sciBool(onlyWordCharacters));
}

template <class Host>
long long cOxScintillaMessages<Host>::WordStartPosition(int pos, bool onlyWordCharacters) {
  return this->msg(SCI_WORDSTARTPOSITION, sciInt(pos), sciBool(onlyWordCharacters));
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
long long cOxScintillaMessages<Host>::GetSearchFlags() const {
  return this->msg(SCI_GETSEARCHFLAGS, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetTargetEnd() const {
  return this->msg(SCI_GETTARGETEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetTargetStart() const {
  return this->msg(SCI_GETTARGETSTART, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SearchAnchor() {
  return this->msg(SCI_SEARCHANCHOR, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SearchNext(int searchFlags, const ox3::cOxString& text) {
  return this->msg(SCI_SEARCHNEXT, sciInt(searchFlags), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SearchNextStd(int searchFlags, const std::string& text) {
  return this->msg(SCI_SEARCHNEXT, sciInt(searchFlags), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SearchPrev(int searchFlags, const ox3::cOxString& text) {
  return this->msg(SCI_SEARCHPREV, sciInt(searchFlags), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SearchPrevStd(int searchFlags, const std::string& text) {
  return this->msg(SCI_SEARCHPREV, sciInt(searchFlags), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSearchFlags(int searchFlags) {
  return this->msg(SCI_SETSEARCHFLAGS, sciInt(searchFlags), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetTargetEnd(int end) {
  return this->msg(SCI_SETTARGETEND, sciInt(end), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetTargetStart(int start) {
  return this->msg(SCI_SETTARGETSTART, sciInt(start), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::TargetFromSelection() {
  return this->msg(SCI_TARGETFROMSELECTION, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetEOLMode() const {
  return this->msg(SCI_GETEOLMODE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetEOLMode(int eolMode) {
  return this->msg(SCI_SETEOLMODE, sciInt(eolMode), 0);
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
long long cOxScintillaMessages<Host>::SetCharsDefault() {
  return this->msg(SCI_SETCHARSDEFAULT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetPunctuationChars(const ox3::cOxString& characters) {
  return this->msg(SCI_SETPUNCTUATIONCHARS, 0, sciPointer(characters.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetWhitespaceChars(const ox3::cOxString& characters) {
  return this->msg(SCI_SETWHITESPACECHARS, 0, sciPointer(characters.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::ChangeLexerState(int start, int end) {
  return this->msg(SCI_CHANGELEXERSTATE, sciInt(start), sciInt(end));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetEndStyled() const {
  return this->msg(SCI_GETENDSTYLED, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetLineState(int line) const {
  return this->msg(SCI_GETLINESTATE, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMaxLineState() const {
  return this->msg(SCI_GETMAXLINESTATE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetStyleBits() const {
  return this->msg(oxScintilla::getStyleBitsMessage, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetStyleBitsNeeded() const {
  return this->msg(oxScintilla::getStyleBitsNeededMessage, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetLineState(int line, int state) {
  return this->msg(SCI_SETLINESTATE, sciInt(line), sciInt(state));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetStyleBits(int bits) {
  return this->msg(oxScintilla::setStyleBitsMessage, sciInt(bits), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetStyleBytes(int length, const char* styles) {
  return this->msg(SCI_SETSTYLINGEX, sciInt(length), sciPointer(styles));
}

template <class Host>
long long cOxScintillaMessages<Host>::StartStyling(int start, int unused) {
  return this->msg(SCI_STARTSTYLING, sciInt(start), sciInt(unused));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleClearAll() {
  return this->msg(SCI_STYLECLEARALL, 0, 0);
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::StyleGetBackground(int style) const {
  return static_cast<unsigned int>(this->msg(SCI_STYLEGETBACK, sciInt(style), 0));
}

template <class Host>
bool cOxScintillaMessages<Host>::StyleGetBold(int style) const {
  return this->msg(SCI_STYLEGETBOLD, sciInt(style), 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleGetCase(int style) const {
  return this->msg(SCI_STYLEGETCASE, sciInt(style), 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::StyleGetChangeable(int style) const {
  return this->msg(SCI_STYLEGETCHANGEABLE, sciInt(style), 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleGetCharacterSet(int style) const {
  return this->msg(SCI_STYLEGETCHARACTERSET, sciInt(style), 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::StyleGetEOLFilled(int style) const {
  return this->msg(SCI_STYLEGETEOLFILLED, sciInt(style), 0) != 0;
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::StyleGetForeground(int style) const {
  return static_cast<unsigned int>(this->msg(SCI_STYLEGETFORE, sciInt(style), 0));
}

template <class Host>
bool cOxScintillaMessages<Host>::StyleGetHotSpot(int style) const {
  return this->msg(SCI_STYLEGETHOTSPOT, sciInt(style), 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::StyleGetItalic(int style) const {
  return this->msg(SCI_STYLEGETITALIC, sciInt(style), 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleGetSize(int style) const {
  return this->msg(SCI_STYLEGETSIZE, sciInt(style), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleGetSizeFractional(int style) const {
  return this->msg(SCI_STYLEGETSIZEFRACTIONAL, sciInt(style), 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::StyleGetUnderline(int style) const {
  return this->msg(SCI_STYLEGETUNDERLINE, sciInt(style), 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::StyleGetVisible(int style) const {
  return this->msg(SCI_STYLEGETVISIBLE, sciInt(style), 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleGetWeight(int style) const {
  return this->msg(SCI_STYLEGETWEIGHT, sciInt(style), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleResetDefault() {
  return this->msg(SCI_STYLERESETDEFAULT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetBackground(int style, unsigned int back) {
  return this->msg(SCI_STYLESETBACK, sciInt(style), sciColour(back));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetBold(int style, bool bold) {
  return this->msg(SCI_STYLESETBOLD, sciInt(style), sciBool(bold));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetCase(int style, int caseVisible) {
  return this->msg(SCI_STYLESETCASE, sciInt(style), sciInt(caseVisible));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetChangeable(int style, bool changeable) {
  return this->msg(SCI_STYLESETCHANGEABLE, sciInt(style), sciBool(changeable));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetEOLFilled(int style, bool eolFilled) {
  return this->msg(SCI_STYLESETEOLFILLED, sciInt(style), sciBool(eolFilled));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetFaceName(int style, const ox3::cOxString& fontName) {
  return this->msg(SCI_STYLESETFONT, sciInt(style), sciPointer(fontName.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetFaceNameStd(int style, const std::string& fontName) {
  return this->msg(SCI_STYLESETFONT, sciInt(style), sciPointer(fontName.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetForeground(int style, unsigned int fore) {
  return this->msg(SCI_STYLESETFORE, sciInt(style), sciColour(fore));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetHotSpot(int style, bool hotspot) {
  return this->msg(SCI_STYLESETHOTSPOT, sciInt(style), sciBool(hotspot));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetItalic(int style, bool italic) {
  return this->msg(SCI_STYLESETITALIC, sciInt(style), sciBool(italic));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetSize(int style, int sizePoints) {
  return this->msg(SCI_STYLESETSIZE, sciInt(style), sciInt(sizePoints));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetSizeFractional(int style, int sizeHundredthPoints) {
  return this->msg(SCI_STYLESETSIZEFRACTIONAL, sciInt(style), sciInt(sizeHundredthPoints));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetUnderline(int style, bool underline) {
  return this->msg(SCI_STYLESETUNDERLINE, sciInt(style), sciBool(underline));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetVisible(int style, bool visible) {
  return this->msg(SCI_STYLESETVISIBLE, sciInt(style), sciBool(visible));
}

template <class Host>
long long cOxScintillaMessages<Host>::StyleSetWeight(int style, int weight) {
  return this->msg(SCI_STYLESETWEIGHT, sciInt(style), sciInt(weight));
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
long long cOxScintillaMessages<Host>::GetMarginCursor(int margin) const {
  return this->msg(SCI_GETMARGINCURSORN, sciInt(margin), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarginLeft() const {
  return this->msg(SCI_GETMARGINLEFT, 0, 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::MarginSetStyle(int line, int style) {
  return this->msg(SCI_MARGINSETSTYLE, sciInt(line), sciInt(style));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarginSetStyleOffset(int style) {
  return this->msg(SCI_MARGINSETSTYLEOFFSET, sciInt(style), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarginSetStyles(int line, const char* styles) {
  return this->msg(SCI_MARGINSETSTYLES, sciInt(line), sciPointer(styles));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarginSetText(int line, const ox3::cOxString& text) {
  return this->msg(SCI_MARGINSETTEXT, sciInt(line), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarginTextClearAll() {
  return this->msg(SCI_MARGINTEXTCLEARALL, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetFoldMarginColour(bool useSetting, const unsigned int& back) {
  return this->msg(SCI_SETFOLDMARGINCOLOUR, sciBool(useSetting), sciColour(back));
}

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

template <class Host>
long long cOxScintillaMessages<Host>::SetMarginSensitive(int margin, bool sensitive) {
  return this->msg(SCI_SETMARGINSENSITIVEN, sciInt(margin), sciBool(sensitive));
}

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

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetStyleOffset(int style) {
  return this->msg(SCI_ANNOTATIONSETSTYLEOFFSET, sciInt(style), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetStyles(int line, const char* styles) {
  return this->msg(SCI_ANNOTATIONSETSTYLES, sciInt(line), sciPointer(styles));
}

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetText(int line, const ox3::cOxString& text) {
  return this->msg(SCI_ANNOTATIONSETTEXT, sciInt(line), sciPointer(text.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::AnnotationSetVisible(int visible) {
  return this->msg(SCI_ANNOTATIONSETVISIBLE, sciInt(visible), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMarkerSymbolDefined(int markerNumber) {
  return this->msg(SCI_MARKERSYMBOLDEFINED, sciInt(markerNumber), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerAdd(int line, int markerNumber) {
  return this->msg(SCI_MARKERADD, sciInt(line), sciInt(markerNumber));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerAddSet(int line, int markerSet) {
  return this->msg(SCI_MARKERADDSET, sciInt(line), sciInt(markerSet));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerDefineRGBAImage(int markerNumber, const unsigned char* pixels) {
  return this->msg(SCI_MARKERDEFINERGBAIMAGE, sciInt(markerNumber), sciPointer(pixels));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerDelete(int line, int markerNumber) {
  return this->msg(SCI_MARKERDELETE, sciInt(line), sciInt(markerNumber));
}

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

template <class Host>
long long cOxScintillaMessages<Host>::MarkerGet(int line) {
  return this->msg(SCI_MARKERGET, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerLineFromHandle(int markerHandle) {
  return this->msg(SCI_MARKERLINEFROMHANDLE, sciInt(markerHandle), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerNext(int lineStart, int markerMask) {
  return this->msg(SCI_MARKERNEXT, sciInt(lineStart), sciInt(markerMask));
}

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

template <class Host>
long long cOxScintillaMessages<Host>::MarkerSetBackgroundSelected(int markerNumber, const unsigned int& back) {
  return this->msg(SCI_MARKERSETBACKSELECTED, sciInt(markerNumber), sciColour(back));
}

template <class Host>
long long cOxScintillaMessages<Host>::MarkerSetForeground(int markerNumber, unsigned int fore) {
  return this->msg(SCI_MARKERSETFORE, sciInt(markerNumber), sciColour(fore));
}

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

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorAllOnFor(int pos) {
  return this->msg(SCI_INDICATORALLONFOR, sciInt(pos), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorClearRange(int start, int lengthClear) {
  return this->msg(SCI_INDICATORCLEARRANGE, sciInt(start), sciInt(lengthClear));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorEnd(int indicator, int pos) {
  return this->msg(SCI_INDICATOREND, sciInt(indicator), sciInt(pos));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorFillRange(int start, int lengthFill) {
  return this->msg(SCI_INDICATORFILLRANGE, sciInt(start), sciInt(lengthFill));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorGetAlpha(int indicator) const {
  return this->msg(SCI_INDICGETALPHA, sciInt(indicator), 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorSetUnder(int indicator, bool under) {
  return this->msg(SCI_INDICSETUNDER, sciInt(indicator), sciBool(under));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorStart(int indicator, int pos) {
  return this->msg(SCI_INDICATORSTART, sciInt(indicator), sciInt(pos));
}

template <class Host>
long long cOxScintillaMessages<Host>::IndicatorValueAt(int indicator, int pos) {
  return this->msg(SCI_INDICATORVALUEAT, sciInt(indicator), sciInt(pos));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetIndicatorCurrent(int indicator) {
  return this->msg(SCI_SETINDICATORCURRENT, sciInt(indicator), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetIndicatorValue(int value) {
  return this->msg(SCI_SETINDICATORVALUE, sciInt(value), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::BraceBadLight(int pos) {
  return this->msg(SCI_BRACEBADLIGHT, sciInt(pos), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::BraceBadLightIndicator(bool useSetting, int indicator) {
  return this->msg(SCI_BRACEBADLIGHTINDICATOR, sciBool(useSetting), sciInt(indicator));
}

template <class Host>
long long cOxScintillaMessages<Host>::BraceHighlight(int posA, int posB) {
  return this->msg(SCI_BRACEHIGHLIGHT, sciInt(posA), sciInt(posB));
}

template <class Host>
long long cOxScintillaMessages<Host>::BraceHighlightIndicator(bool useSetting, int indicator) {
  return this->msg(SCI_BRACEHIGHLIGHTINDICATOR, sciBool(useSetting), sciInt(indicator));
}

template <class Host>
long long cOxScintillaMessages<Host>::BraceMatch(int pos, int maxReStyle) {
  return this->msg(SCI_BRACEMATCH, sciInt(pos), sciInt(maxReStyle));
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
bool cOxScintillaMessages<Host>::AutoCompActive() {
  return this->msg(SCI_AUTOCACTIVE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompCancel() {
  return this->msg(SCI_AUTOCCANCEL, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompComplete() {
  return this->msg(SCI_AUTOCCOMPLETE, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::AutoCompGetAutoHide() const {
  return this->msg(SCI_AUTOCGETAUTOHIDE, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::AutoCompGetCancelAtStart() const {
  return this->msg(SCI_AUTOCGETCANCELATSTART, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompGetCaseInsensitiveBehaviour() const {
  return this->msg(SCI_AUTOCGETCASEINSENSITIVEBEHAVIOUR, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::AutoCompGetChooseSingle() const {
  return this->msg(SCI_AUTOCGETCHOOSESINGLE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompGetCurrent() const {
  return this->msg(SCI_AUTOCGETCURRENT, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::AutoCompGetDropRestOfWord() const {
  return this->msg(SCI_AUTOCGETDROPRESTOFWORD, 0, 0) != 0;
}

template <class Host>
bool cOxScintillaMessages<Host>::AutoCompGetIgnoreCase() const {
  return this->msg(SCI_AUTOCGETIGNORECASE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompGetMaxHeight() const {
  return this->msg(SCI_AUTOCGETMAXHEIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompGetMaxWidth() const {
  return this->msg(SCI_AUTOCGETMAXWIDTH, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompGetSeparator() const {
  return this->msg(SCI_AUTOCGETSEPARATOR, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompGetTypeSeparator() const {
  return this->msg(SCI_AUTOCGETTYPESEPARATOR, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompPosStart() {
  return this->msg(SCI_AUTOCPOSSTART, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSelect(const ox3::cOxString& select) {
  return this->msg(SCI_AUTOCSELECT, 0, sciPointer(select.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetAutoHide(bool autoHide) {
  return this->msg(SCI_AUTOCSETAUTOHIDE, sciBool(autoHide), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetCancelAtStart(bool cancel) {
  return this->msg(SCI_AUTOCSETCANCELATSTART, sciBool(cancel), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetCaseInsensitiveBehaviour(int behaviour) {
  return this->msg(SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR, sciInt(behaviour), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetChooseSingle(bool chooseSingle) {
  return this->msg(SCI_AUTOCSETCHOOSESINGLE, sciBool(chooseSingle), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetDropRestOfWord(bool dropRestOfWord) {
  return this->msg(SCI_AUTOCSETDROPRESTOFWORD, sciBool(dropRestOfWord), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetFillUps(const ox3::cOxString& characterSet) {
  return this->msg(SCI_AUTOCSETFILLUPS, 0, sciPointer(characterSet.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetIgnoreCase(bool ignoreCase) {
  return this->msg(SCI_AUTOCSETIGNORECASE, sciBool(ignoreCase), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetMaxHeight(int rowCount) {
  return this->msg(SCI_AUTOCSETMAXHEIGHT, sciInt(rowCount), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetMaxWidth(int characterCount) {
  return this->msg(SCI_AUTOCSETMAXWIDTH, sciInt(characterCount), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetSeparator(int separatorCharacter) {
  return this->msg(SCI_AUTOCSETSEPARATOR, sciInt(separatorCharacter), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompSetTypeSeparator(int separatorCharacter) {
  return this->msg(SCI_AUTOCSETTYPESEPARATOR, sciInt(separatorCharacter), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompShow(int lengthEntered, const ox3::cOxString& itemList) {
  return this->msg(SCI_AUTOCSHOW, sciInt(lengthEntered), sciPointer(itemList.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompShowStd(int lengthEntered, const std::string& itemList) {
  return this->msg(SCI_AUTOCSHOW, sciInt(lengthEntered), sciPointer(itemList.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::AutoCompStops(const ox3::cOxString& characterSet) {
  return this->msg(SCI_AUTOCSTOPS, 0, sciPointer(characterSet.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::ClearRegisteredImages() {
  return this->msg(SCI_CLEARREGISTEREDIMAGES, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::UserListShow(int listType, const ox3::cOxString& itemList) {
  return this->msg(SCI_USERLISTSHOW, sciInt(listType), sciPointer(itemList.c_str()));
}

template <class Host>
bool cOxScintillaMessages<Host>::CallTipActive() {
  return this->msg(SCI_CALLTIPACTIVE, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipCancel() {
  return this->msg(SCI_CALLTIPCANCEL, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipPosAtStart() {
  return this->msg(SCI_CALLTIPPOSSTART, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipSetBackground(const unsigned int& back) {
  return this->msg(SCI_CALLTIPSETBACK, sciColour(back), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipSetForeground(const unsigned int& fore) {
  return this->msg(SCI_CALLTIPSETFORE, sciColour(fore), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipSetForegroundHighlight(const unsigned int& fore) {
  return this->msg(SCI_CALLTIPSETFOREHLT, sciColour(fore), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipSetHighlight(int highlightStart, int highlightEnd) {
  return this->msg(SCI_CALLTIPSETHLT, sciInt(highlightStart), sciInt(highlightEnd));
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipSetPosition(bool above) {
  return this->msg(SCI_CALLTIPSETPOSITION, sciBool(above), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipShow(int pos, const ox3::cOxString& definition) {
  return this->msg(SCI_CALLTIPSHOW, sciInt(pos), sciPointer(definition.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipShowStd(int pos, const std::string& definition) {
  return this->msg(SCI_CALLTIPSHOW, sciInt(pos), sciPointer(definition.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::CallTipUseStyle(int tabSize) {
  return this->msg(SCI_CALLTIPUSESTYLE, sciInt(tabSize), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ContractedFoldNext(int lineStart) {
  return this->msg(SCI_CONTRACTEDFOLDNEXT, sciInt(lineStart), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocLineFromVisible(int displayLine) {
  return this->msg(SCI_DOCLINEFROMVISIBLE, sciInt(displayLine), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::EnsureVisible(int line) {
  return this->msg(SCI_ENSUREVISIBLE, sciInt(line), 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::GetFoldLevel(int line) const {
  return this->msg(SCI_GETFOLDLEVEL, sciInt(line), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetFoldParent(int line) const {
  return this->msg(SCI_GETFOLDPARENT, sciInt(line), 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::SetFoldExpanded(int line, bool expanded) {
  return this->msg(SCI_SETFOLDEXPANDED, sciInt(line), sciBool(expanded));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetFoldFlags(int flags) {
  return this->msg(SCI_SETFOLDFLAGS, sciInt(flags), 0);
}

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

template <class Host>
long long cOxScintillaMessages<Host>::GetLexer() const {
  return this->msg(SCI_GETLEXER, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetPropertyInt(const ox3::cOxString& key, int defaultValue) const {
  return this->msg(SCI_GETPROPERTYINT, sciPointer(key.c_str()), sciInt(defaultValue));
}

template <class Host>
long long cOxScintillaMessages<Host>::PrivateLexerCall(int operation, void* pointer) {
  return this->msg(SCI_PRIVATELEXERCALL, sciInt(operation), sciPointer(pointer));
}

template <class Host>
long long cOxScintillaMessages<Host>::PropertyType(const ox3::cOxString& name) {
  return this->msg(SCI_PROPERTYTYPE, sciPointer(name.c_str()), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetKeyWords(int keyWordSet, const ox3::cOxString& keyWords) {
  return this->msg(SCI_SETKEYWORDS, sciInt(keyWordSet), sciPointer(keyWords.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetKeyWordsStd(int keyWordSet, const std::string& keyWords) {
  return this->msg(SCI_SETKEYWORDS, sciInt(keyWordSet), sciPointer(keyWords.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetProperty(const ox3::cOxString& key, const ox3::cOxString& value) {
  return this->msg(SCI_SETPROPERTY, sciPointer(key.c_str()), sciPointer(value.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetPropertyStd(const std::string& key, const std::string& value) {
  return this->msg(SCI_SETPROPERTY, sciPointer(key.c_str()), sciPointer(value.c_str()));
}

template <class Host>
long long cOxScintillaMessages<Host>::AddRefDocument(void* doc) {
  return this->msg(SCI_ADDREFDOCUMENT, 0, sciPointer(doc));
}

template <class Host>
long long cOxScintillaMessages<Host>::CreateDocument(int bytes, int documentOptions) {
  return this->msg(SCI_CREATEDOCUMENT, sciInt(bytes), sciInt(documentOptions));
}

template <class Host>
long long cOxScintillaMessages<Host>::CreateLoader(int bytes, int documentOptions) {
  return this->msg(SCI_CREATELOADER, sciInt(bytes), sciInt(documentOptions));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetDocPointer() const {
  return this->msg(SCI_GETDOCPOINTER, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ReleaseDocument(void* doc) {
  return this->msg(SCI_RELEASEDOCUMENT, 0, sciPointer(doc));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetDocPointer(void* doc) {
  return this->msg(SCI_SETDOCPOINTER, 0, sciPointer(doc));
}

template <class Host>
long long cOxScintillaMessages<Host>::RegisterRGBAImage(int type, const unsigned char* pixels) {
  return this->msg(SCI_REGISTERRGBAIMAGE, sciInt(type), sciPointer(pixels));
}

template <class Host>
long long cOxScintillaMessages<Host>::RGBAImageSetHeight(int height) {
  return this->msg(SCI_RGBAIMAGESETHEIGHT, sciInt(height), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::RGBAImageSetScale(int scalePercent) {
  return this->msg(SCI_RGBAIMAGESETSCALE, sciInt(scalePercent), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::RGBAImageSetWidth(int width) {
  return this->msg(SCI_RGBAIMAGESETWIDTH, sciInt(width), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetPrintColourMode() const {
  return this->msg(SCI_GETPRINTCOLOURMODE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetPrintMagnification() const {
  return this->msg(SCI_GETPRINTMAGNIFICATION, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetPrintWrapMode() const {
  return this->msg(SCI_GETPRINTWRAPMODE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetPrintColourMode(int mode) {
  return this->msg(SCI_SETPRINTCOLOURMODE, sciInt(mode), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetPrintMagnification(int magnification) {
  return this->msg(SCI_SETPRINTMAGNIFICATION, sciInt(magnification), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetPrintWrapMode(int wrapMode) {
  return this->msg(SCI_SETPRINTWRAPMODE, sciInt(wrapMode), 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetBufferedDraw() const {
  return this->msg(SCI_GETBUFFEREDDRAW, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetCodePage() const {
  return this->msg(SCI_GETCODEPAGE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetFontQuality() const {
  return this->msg(SCI_GETFONTQUALITY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetIdentifier() const {
  return this->msg(SCI_GETIDENTIFIER, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetModEventMask() const {
  return this->msg(SCI_GETMODEVENTMASK, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetMouseDownCaptures() const {
  return this->msg(SCI_GETMOUSEDOWNCAPTURES, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMouseDwellTime() const {
  return this->msg(SCI_GETMOUSEDWELLTIME, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetMultiPaste() const {
  return this->msg(SCI_GETMULTIPASTE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetSCICursor() const {
  return this->msg(SCI_GETCURSOR, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetSCIFocus() const {
  return this->msg(SCI_GETFOCUS, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GetStatus() const {
  return this->msg(SCI_GETSTATUS, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::GetTechnology() const {
  return this->msg(SCI_GETTECHNOLOGY, 0, 0);
}

template <class Host>
bool cOxScintillaMessages<Host>::GetTwoPhaseDraw() const {
  return this->msg(oxScintilla::getTwoPhaseDrawMessage, 0, 0) != 0;
}

template <class Host>
long long cOxScintillaMessages<Host>::GrabSCIFocus() {
  return this->msg(SCI_GRABFOCUS, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetBufferedDraw(bool buffered) {
  return this->msg(SCI_SETBUFFEREDDRAW, sciBool(buffered), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetCodePage(int codePage) {
  return this->msg(SCI_SETCODEPAGE, sciInt(codePage), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetFontQuality(int fontQuality) {
  return this->msg(SCI_SETFONTQUALITY, sciInt(fontQuality), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetIdentifier(int identifier) {
  return this->msg(SCI_SETIDENTIFIER, sciInt(identifier), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetModEventMask(int eventMask) {
  return this->msg(SCI_SETMODEVENTMASK, sciInt(eventMask), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMouseDownCaptures(bool captures) {
  return this->msg(SCI_SETMOUSEDOWNCAPTURES, sciBool(captures), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMouseDwellTime(int periodMilliseconds) {
  return this->msg(SCI_SETMOUSEDWELLTIME, sciInt(periodMilliseconds), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetMultiPaste(int multiPaste) {
  return this->msg(SCI_SETMULTIPASTE, sciInt(multiPaste), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSCICursor(int cursorType) {
  return this->msg(SCI_SETCURSOR, sciInt(cursorType), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSCIFocus(bool focus) {
  return this->msg(SCI_SETFOCUS, sciBool(focus), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetStatus(int status) {
  return this->msg(SCI_SETSTATUS, sciInt(status), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetTechnology(int technology) {
  return this->msg(SCI_SETTECHNOLOGY, sciInt(technology), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetTwoPhaseDraw(bool twoPhase) {
  return this->msg(oxScintilla::setTwoPhaseDrawMessage, sciBool(twoPhase), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StartRecord() {
  return this->msg(SCI_STARTRECORD, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StopRecord() {
  return this->msg(SCI_STOPRECORD, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::UsePopUp(int popUpMode) {
  return this->msg(SCI_USEPOPUP, sciInt(popUpMode), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::BackTab() {
  return this->msg(SCI_BACKTAB, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Cancel() {
  return this->msg(SCI_CANCEL, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharLeft() {
  return this->msg(SCI_CHARLEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharLeftExtend() {
  return this->msg(SCI_CHARLEFTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharLeftRectExtend() {
  return this->msg(SCI_CHARLEFTRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharRight() {
  return this->msg(SCI_CHARRIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharRightExtend() {
  return this->msg(SCI_CHARRIGHTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::CharRightRectExtend() {
  return this->msg(SCI_CHARRIGHTRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DeleteBack() {
  return this->msg(SCI_DELETEBACK, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DeleteBackNotLine() {
  return this->msg(SCI_DELETEBACKNOTLINE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelLineLeft() {
  return this->msg(SCI_DELLINELEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelLineRight() {
  return this->msg(SCI_DELLINERIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelWordLeft() {
  return this->msg(SCI_DELWORDLEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelWordRight() {
  return this->msg(SCI_DELWORDRIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DelWordRightEnd() {
  return this->msg(SCI_DELWORDRIGHTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocumentEnd() {
  return this->msg(SCI_DOCUMENTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocumentEndExtend() {
  return this->msg(SCI_DOCUMENTENDEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocumentStart() {
  return this->msg(SCI_DOCUMENTSTART, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::DocumentStartExtend() {
  return this->msg(SCI_DOCUMENTSTARTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::EditToggleOvertype() {
  return this->msg(SCI_EDITTOGGLEOVERTYPE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::FormFeed() {
  return this->msg(SCI_FORMFEED, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Home() {
  return this->msg(SCI_HOME, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeDisplay() {
  return this->msg(SCI_HOMEDISPLAY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeDisplayExtend() {
  return this->msg(SCI_HOMEDISPLAYEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeExtend() {
  return this->msg(SCI_HOMEEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeRectExtend() {
  return this->msg(SCI_HOMERECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeWrap() {
  return this->msg(SCI_HOMEWRAP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::HomeWrapExtend() {
  return this->msg(SCI_HOMEWRAPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineCopy() {
  return this->msg(SCI_LINECOPY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineCut() {
  return this->msg(SCI_LINECUT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDelete() {
  return this->msg(SCI_LINEDELETE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDown() {
  return this->msg(SCI_LINEDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDownExtend() {
  return this->msg(SCI_LINEDOWNEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDownRectExtend() {
  return this->msg(SCI_LINEDOWNRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineDuplicate() {
  return this->msg(SCI_LINEDUPLICATE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEnd() {
  return this->msg(SCI_LINEEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndDisplay() {
  return this->msg(SCI_LINEENDDISPLAY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndDisplayExtend() {
  return this->msg(SCI_LINEENDDISPLAYEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndExtend() {
  return this->msg(SCI_LINEENDEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndRectExtend() {
  return this->msg(SCI_LINEENDRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndWrap() {
  return this->msg(SCI_LINEENDWRAP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineEndWrapExtend() {
  return this->msg(SCI_LINEENDWRAPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineScrollDown() {
  return this->msg(SCI_LINESCROLLDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineScrollUp() {
  return this->msg(SCI_LINESCROLLUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineTranspose() {
  return this->msg(SCI_LINETRANSPOSE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineUp() {
  return this->msg(SCI_LINEUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineUpExtend() {
  return this->msg(SCI_LINEUPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LineUpRectExtend() {
  return this->msg(SCI_LINEUPRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::LowerCase() {
  return this->msg(SCI_LOWERCASE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MoveSelectedLinesDown() {
  return this->msg(SCI_MOVESELECTEDLINESDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::MoveSelectedLinesUp() {
  return this->msg(SCI_MOVESELECTEDLINESUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::NewLine() {
  return this->msg(SCI_NEWLINE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageDown() {
  return this->msg(SCI_PAGEDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageDownExtend() {
  return this->msg(SCI_PAGEDOWNEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageDownRectExtend() {
  return this->msg(SCI_PAGEDOWNRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageUp() {
  return this->msg(SCI_PAGEUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageUpExtend() {
  return this->msg(SCI_PAGEUPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::PageUpRectExtend() {
  return this->msg(SCI_PAGEUPRECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ParaDown() {
  return this->msg(SCI_PARADOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ParaDownExtend() {
  return this->msg(SCI_PARADOWNEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ParaUp() {
  return this->msg(SCI_PARAUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ParaUpExtend() {
  return this->msg(SCI_PARAUPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ScrollToEnd() {
  return this->msg(SCI_SCROLLTOEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ScrollToStart() {
  return this->msg(SCI_SCROLLTOSTART, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SelectionDuplicate() {
  return this->msg(SCI_SELECTIONDUPLICATE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StutteredPageDown() {
  return this->msg(SCI_STUTTEREDPAGEDOWN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StutteredPageDownExtend() {
  return this->msg(SCI_STUTTEREDPAGEDOWNEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StutteredPageUp() {
  return this->msg(SCI_STUTTEREDPAGEUP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::StutteredPageUpExtend() {
  return this->msg(SCI_STUTTEREDPAGEUPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::Tab() {
  return this->msg(SCI_TAB, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::UpperCase() {
  return this->msg(SCI_UPPERCASE, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHome() {
  return this->msg(SCI_VCHOME, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeDisplay() {
  return this->msg(SCI_VCHOMEDISPLAY, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeDisplayExtend() {
  return this->msg(SCI_VCHOMEDISPLAYEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeExtend() {
  return this->msg(SCI_VCHOMEEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeRectExtend() {
  return this->msg(SCI_VCHOMERECTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeWrap() {
  return this->msg(SCI_VCHOMEWRAP, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VCHomeWrapExtend() {
  return this->msg(SCI_VCHOMEWRAPEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::VerticalCentreCaret() {
  return this->msg(SCI_VERTICALCENTRECARET, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordLeft() {
  return this->msg(SCI_WORDLEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordLeftEnd() {
  return this->msg(SCI_WORDLEFTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordLeftEndExtend() {
  return this->msg(SCI_WORDLEFTENDEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordLeftExtend() {
  return this->msg(SCI_WORDLEFTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordPartLeft() {
  return this->msg(SCI_WORDPARTLEFT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordPartLeftExtend() {
  return this->msg(SCI_WORDPARTLEFTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordPartRight() {
  return this->msg(SCI_WORDPARTRIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordPartRightExtend() {
  return this->msg(SCI_WORDPARTRIGHTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordRight() {
  return this->msg(SCI_WORDRIGHT, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordRightEnd() {
  return this->msg(SCI_WORDRIGHTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordRightEndExtend() {
  return this->msg(SCI_WORDRIGHTENDEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::WordRightExtend() {
  return this->msg(SCI_WORDRIGHTEXTEND, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ZoomIn() {
  return this->msg(SCI_ZOOMIN, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ZoomOut() {
  return this->msg(SCI_ZOOMOUT, 0, 0);
}

template class cOxScintillaMessages<gtkOxScintilla>;
