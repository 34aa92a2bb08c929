#include "editor/host/cOxScintillaMessages.h"

#include <cstring>

#include "editor/host/oxScintillaMessageParameters.h"

// The messages of the text itself, undo and redo, the clipboard, search and
// target, line ends and word characters.

using oxScintilla::sciInt;
using oxScintilla::sciBool;
using oxScintilla::sciPointer;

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
long long cOxScintillaMessages<Host>::ConvertEOLs(int mode) {
  const long long result = this->msg(SCI_CONVERTEOLS, sciInt(mode), 0);
  inhomogeneousEol_ = false;
  return result;
}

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

template long long cOxScintillaMessages<gtkOxScintilla>::AddText(const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::AppendText(const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::AddTextRaw(const char*, int);
template long long cOxScintillaMessages<gtkOxScintilla>::AppendTextRaw(const char*, int);
template long long cOxScintillaMessages<gtkOxScintilla>::EmptyUndoBuffer(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::ConvertEOLs(int);
template long long cOxScintillaMessages<gtkOxScintilla>::Allocate(int);
template long long cOxScintillaMessages<gtkOxScintilla>::ClearAll();
template long long cOxScintillaMessages<gtkOxScintilla>::ClearDocumentStyle();
template long long cOxScintillaMessages<gtkOxScintilla>::DeleteRange(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetCharacterPointer() const;
template int cOxScintillaMessages<gtkOxScintilla>::GetCharAt(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetGapPosition() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLength() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetRangePointer(int, int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetReadOnly() const;
template int cOxScintillaMessages<gtkOxScintilla>::GetStyleAt(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetTextLength() const;
template long long cOxScintillaMessages<gtkOxScintilla>::InsertTextRaw(int, const char*);
template long long cOxScintillaMessages<gtkOxScintilla>::InsertTextStd(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::ReplaceSelection(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::ReplaceSelectionStd(const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetReadOnly(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::SetText(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetTextRaw(const char*);
template long long cOxScintillaMessages<gtkOxScintilla>::AddUndoAction(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::BeginUndoAction();
template bool cOxScintillaMessages<gtkOxScintilla>::CanRedo();
template bool cOxScintillaMessages<gtkOxScintilla>::CanUndo();
template long long cOxScintillaMessages<gtkOxScintilla>::EndUndoAction();
template bool cOxScintillaMessages<gtkOxScintilla>::GetModify() const;
template bool cOxScintillaMessages<gtkOxScintilla>::GetUndoCollection() const;
template long long cOxScintillaMessages<gtkOxScintilla>::Redo();
template long long cOxScintillaMessages<gtkOxScintilla>::SetSavePoint();
template long long cOxScintillaMessages<gtkOxScintilla>::SetUndoCollection(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::Undo();
template bool cOxScintillaMessages<gtkOxScintilla>::CanPaste();
template long long cOxScintillaMessages<gtkOxScintilla>::Clear();
template long long cOxScintillaMessages<gtkOxScintilla>::Copy();
template long long cOxScintillaMessages<gtkOxScintilla>::CopyAllowLine();
template long long cOxScintillaMessages<gtkOxScintilla>::CopyRange(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::CopyText(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::Cut();
template bool cOxScintillaMessages<gtkOxScintilla>::GetPasteConvertEndings() const;
template long long cOxScintillaMessages<gtkOxScintilla>::Paste();
template long long cOxScintillaMessages<gtkOxScintilla>::SetPasteConvertEndings(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::GetSearchFlags() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetTargetEnd() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetTargetStart() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SearchAnchor();
template long long cOxScintillaMessages<gtkOxScintilla>::SearchNext(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::SearchNextStd(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::SearchPrev(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::SearchPrevStd(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetSearchFlags(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetTargetEnd(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetTargetStart(int);
template long long cOxScintillaMessages<gtkOxScintilla>::TargetFromSelection();
template long long cOxScintillaMessages<gtkOxScintilla>::GetEOLMode() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SetEOLMode(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetCharsDefault();
template long long cOxScintillaMessages<gtkOxScintilla>::SetPunctuationChars(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetWhitespaceChars(const ox3::cOxString&);
