#include "editor/host/cOxScintillaMessages.h"

#include <algorithm>

#include "editor/host/oxScintillaMessageParameters.h"

// The messages of styling by the lexer, style definitions, the lexer, its
// properties and key words.

using oxScintilla::sciInt;
using oxScintilla::sciBool;
using oxScintilla::sciColour;
using oxScintilla::sciPointer;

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

template void cOxScintillaMessages<gtkOxScintilla>::SetStyling(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetPositionToStartStylingFrom();
template void cOxScintillaMessages<gtkOxScintilla>::EnsureIsStyledToPosition(int);
template void cOxScintillaMessages<gtkOxScintilla>::StyleSetFontAttr(int, int, const ox3::cOxString&, bool, bool, bool);
template void cOxScintillaMessages<gtkOxScintilla>::StyleSetFont(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::Colourise(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetLexer(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetLexerLanguage(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::LoadLexerLibrary(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::ChangeLexerState(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetEndStyled() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetLineState(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetMaxLineState() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetStyleBits() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetStyleBitsNeeded() const;
template long long cOxScintillaMessages<gtkOxScintilla>::SetLineState(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetStyleBits(int);
template long long cOxScintillaMessages<gtkOxScintilla>::SetStyleBytes(int, const char*);
template long long cOxScintillaMessages<gtkOxScintilla>::StartStyling(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleClearAll();
template unsigned int cOxScintillaMessages<gtkOxScintilla>::StyleGetBackground(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::StyleGetBold(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::StyleGetCase(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::StyleGetChangeable(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::StyleGetCharacterSet(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::StyleGetEOLFilled(int) const;
template unsigned int cOxScintillaMessages<gtkOxScintilla>::StyleGetForeground(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::StyleGetHotSpot(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::StyleGetItalic(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::StyleGetSize(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::StyleGetSizeFractional(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::StyleGetUnderline(int) const;
template bool cOxScintillaMessages<gtkOxScintilla>::StyleGetVisible(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::StyleGetWeight(int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::StyleResetDefault();
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetBackground(int, unsigned int);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetBold(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetCase(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetChangeable(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetEOLFilled(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetFaceName(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetFaceNameStd(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetForeground(int, unsigned int);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetHotSpot(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetItalic(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetSize(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetSizeFractional(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetUnderline(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetVisible(int, bool);
template long long cOxScintillaMessages<gtkOxScintilla>::StyleSetWeight(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::GetLexer() const;
template long long cOxScintillaMessages<gtkOxScintilla>::GetPropertyInt(const ox3::cOxString&, int) const;
template long long cOxScintillaMessages<gtkOxScintilla>::PrivateLexerCall(int, void*);
template long long cOxScintillaMessages<gtkOxScintilla>::PropertyType(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetKeyWords(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetKeyWordsStd(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetProperty(const ox3::cOxString&, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::SetPropertyStd(const std::string&, const std::string&);
