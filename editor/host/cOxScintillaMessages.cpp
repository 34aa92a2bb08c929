/*
 * Gives typed methods for Scintilla messages, so that callers need not pack arguments themselves.
 * A call converts its values with sciInt, sciBool or sciPointer, passes them with a message number
 * to this->msg, and returns the result as a number or, for yes-or-no questions, as a bool. The
 * class keeps no state in these methods; settings live in the Scintilla instance that receives the
 * messages. The bodies are compiled for the host named in the explicit instantiation at the end.
 */
#include "editor/host/cOxScintillaMessages.h"

#include <cstring>

#include "editor/host/oxScintillaMessageParameters.h"

// The messages of documents, images, printing, notifications, focus, cursor and
// other settings, the messages this system adds, raw access and conversions.

using oxScintilla::sciInt;
using oxScintilla::sciBool;
using oxScintilla::sciPointer;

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

// Raw access for messages without a method of their own. The caller must already have converted
// both arguments to the unsigned form that msg takes, pointers included.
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
  // Packs two 16-bit halves: low 5 and high 2 give 5 + 131072 = 131077. low is not masked, so it
  // must lie between 0 and 65535 or its upper bits mix with high.
  return static_cast<long>(low) | (static_cast<long>(high) << 16);
}

template <class Host>
const char* cOxScintillaMessages<Host>::platform2sciString(const ox3::cOxString& text) const {
  // The pointer comes from text itself, so use it only while text is alive and unchanged.
  return text.c_str();
}

template <class Host>
ox3::cOxString cOxScintillaMessages<Host>::sci2platformString(const char* text, unsigned int length) const {
  // The explicit length allows text that is not zero-terminated.
  return ox3::cOxString(text, length);
}

template <class Host>
ox3::cOxString cOxScintillaMessages<Host>::sci2platformString(const char* text) const {
  // Null becomes an empty string, because strlen must not be given a null pointer. Other text has
  // to be zero-terminated.
  return text != nullptr ? ox3::cOxString(text, std::strlen(text)) : ox3::cOxString();
}

template <class Host>
long cOxScintillaMessages<Host>::platformColourAsLong(const unsigned int& colour) const {
  // The bits are carried over without reordering the colour channels, and platformColourFromLong
  // turns the result back into the same value.
  return static_cast<long>(colour);
}

template <class Host>
unsigned int cOxScintillaMessages<Host>::platformColourFromLong(long colour) const {
  return static_cast<unsigned int>(colour);
}

template <class Host>
long long cOxScintillaMessages<Host>::AddRefDocument(void* doc) {
  // Documents are reference counted. Each reference taken here must be given back with
  // ReleaseDocument, or the document stays in memory.
  return this->msg(SCI_ADDREFDOCUMENT, 0, sciPointer(doc));
}

template <class Host>
long long cOxScintillaMessages<Host>::CreateDocument(int bytes, int documentOptions) {
  // The result is a document pointer carried as a number, with one reference that belongs to the
  // caller. The new document is not shown until it is passed to SetDocPointer, and bytes is just
  // the space to reserve at the start.
  return this->msg(SCI_CREATEDOCUMENT, sciInt(bytes), sciInt(documentOptions));
}

template <class Host>
long long cOxScintillaMessages<Host>::CreateLoader(int bytes, int documentOptions) {
  // The result is a loader pointer carried as a number, or 0 on failure. A loader lets text be
  // read into a document that no view shows yet.
  return this->msg(SCI_CREATELOADER, sciInt(bytes), sciInt(documentOptions));
}

template <class Host>
long long cOxScintillaMessages<Host>::GetDocPointer() const {
  return this->msg(SCI_GETDOCPOINTER, 0, 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::ReleaseDocument(void* doc) {
  // The document is destroyed when its last reference goes, so doc must not be used after the
  // caller's final release.
  return this->msg(SCI_RELEASEDOCUMENT, 0, sciPointer(doc));
}

template <class Host>
long long cOxScintillaMessages<Host>::SetDocPointer(void* doc) {
  // The view drops its reference to the old document and takes one on the new. To keep the old
  // one, for instance to switch back to it, call AddRefDocument on it first. A null doc gives the
  // view a fresh, empty document.
  return this->msg(SCI_SETDOCPOINTER, 0, sciPointer(doc));
}

template <class Host>
long long cOxScintillaMessages<Host>::RegisterRGBAImage(int type, const unsigned char* pixels) {
  // Pixels are read with the width and height set beforehand through RGBAImageSetWidth and
  // RGBAImageSetHeight, so those calls must come first. At four bytes a pixel, a 16 by 16 image
  // needs 1024 bytes; a shorter buffer would be read past its end.
  return this->msg(SCI_REGISTERRGBAIMAGE, sciInt(type), sciPointer(pixels));
}

template <class Host>
long long cOxScintillaMessages<Host>::RGBAImageSetHeight(int height) {
  return this->msg(SCI_RGBAIMAGESETHEIGHT, sciInt(height), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::RGBAImageSetScale(int scalePercent) {
  // The scale is a percentage: at 200, an image 32 pixels wide is drawn 16 units wide.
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
  // The value is added to the point size of each style, not multiplied: -2 prints a 10-point font
  // at 8 points.
  return this->msg(SCI_SETPRINTMAGNIFICATION, sciInt(magnification), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetPrintWrapMode(int wrapMode) {
  // Wrapping on paper is set apart from wrapping on screen, so changing this leaves the view as it
  // is.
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
  // 65001 (SC_CP_UTF8) selects UTF-8. The setting changes how stored bytes are read, not the bytes
  // themselves, so existing text must be converted separately.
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
  // The mask is a set of SC_MOD_ bits naming the changes to report. A cleared bit silences that
  // notification, so code relying on it stops hearing of such changes.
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
  // SC_CURSORNORMAL, which is -1, returns the pointer to Scintilla's own choice, so negative
  // values are valid here.
  return this->msg(SCI_SETCURSOR, sciInt(cursorType), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetSCIFocus(bool focus) {
  // This changes Scintilla's internal focus flag without moving the keyboard focus; GrabSCIFocus
  // is the call that asks for it.
  return this->msg(SCI_SETFOCUS, sciBool(focus), 0);
}

template <class Host>
long long cOxScintillaMessages<Host>::SetStatus(int status) {
  // An error status stays until it is reset, so set 0 before an operation whose outcome is then
  // read with GetStatus.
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
  // From here until StopRecord, recordable actions are reported to the container as
  // SCN_MACRORECORD notifications; storing them is up to the receiver.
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

// The member bodies are in this source file, out of sight of other ones, so this line is what
// makes them available to the linker. Using the template with another host needs a matching line
// here.
template class cOxScintillaMessages<gtkOxScintilla>;
