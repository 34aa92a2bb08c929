#include "editor/host/cOxScintillaMessages.h"

#include "editor/host/oxScintillaMessageParameters.h"

// The messages of auto-completion and user lists, call tips.

using oxScintilla::sciInt;
using oxScintilla::sciBool;
using oxScintilla::sciColour;
using oxScintilla::sciPointer;

template <class Host>
void cOxScintillaMessages<Host>::CodeCompletionOff() {
  if (this->msg(SCI_AUTOCACTIVE, 0, 0) != 0) this->msg(SCI_AUTOCCANCEL, 0, 0);
  if (this->msg(SCI_CALLTIPACTIVE, 0, 0) != 0) this->msg(SCI_CALLTIPCANCEL, 0, 0);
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

template void cOxScintillaMessages<gtkOxScintilla>::CodeCompletionOff();
template bool cOxScintillaMessages<gtkOxScintilla>::AutoCompActive();
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompCancel();
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompComplete();
template bool cOxScintillaMessages<gtkOxScintilla>::AutoCompGetAutoHide() const;
template bool cOxScintillaMessages<gtkOxScintilla>::AutoCompGetCancelAtStart() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompGetCaseInsensitiveBehaviour() const;
template bool cOxScintillaMessages<gtkOxScintilla>::AutoCompGetChooseSingle() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompGetCurrent() const;
template bool cOxScintillaMessages<gtkOxScintilla>::AutoCompGetDropRestOfWord() const;
template bool cOxScintillaMessages<gtkOxScintilla>::AutoCompGetIgnoreCase() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompGetMaxHeight() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompGetMaxWidth() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompGetSeparator() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompGetTypeSeparator() const;
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompPosStart();
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSelect(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetAutoHide(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetCancelAtStart(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetCaseInsensitiveBehaviour(int);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetChooseSingle(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetDropRestOfWord(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetFillUps(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetIgnoreCase(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetMaxHeight(int);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetMaxWidth(int);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetSeparator(int);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompSetTypeSeparator(int);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompShow(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompShowStd(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::AutoCompStops(const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::ClearRegisteredImages();
template long long cOxScintillaMessages<gtkOxScintilla>::UserListShow(int, const ox3::cOxString&);
template bool cOxScintillaMessages<gtkOxScintilla>::CallTipActive();
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipCancel();
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipPosAtStart();
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipSetBackground(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipSetForeground(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipSetForegroundHighlight(const unsigned int&);
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipSetHighlight(int, int);
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipSetPosition(bool);
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipShow(int, const ox3::cOxString&);
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipShowStd(int, const std::string&);
template long long cOxScintillaMessages<gtkOxScintilla>::CallTipUseStyle(int);
