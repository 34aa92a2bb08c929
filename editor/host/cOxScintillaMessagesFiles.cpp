#include <algorithm>
#include <fstream>

#include "base/files/cOxFilePath.h"
#include "base/files/cOxReplacingFile.h"
#include "base/text/cOxTextEncoding.h"
#include "editor/host/cOxScintillaMessages.h"
#include "editor/host/oxScintillaMessageParameters.h"

namespace {

// The end-of-line mode for a detected line-end result, and whether that
// result stands for a file that mixes kinds.
int scintillaEolModeFor(int detected) {
  switch (detected) {
    case ox3::cOxTextEncoding::eolCr:
    case ox3::cOxTextEncoding::eolMixedCr:
      return SC_EOL_CR;
    case ox3::cOxTextEncoding::eolLf:
    case ox3::cOxTextEncoding::eolMixedLf:
      return SC_EOL_LF;
    default:
      return SC_EOL_CRLF;
  }
}

bool scintillaEolIsMixed(int detected) { return detected >= ox3::cOxTextEncoding::eolMixedCr; }

constexpr const char kUtf8Mark[] = "\xEF\xBB\xBF";

}  // namespace

using oxScintilla::sciInt;
using oxScintilla::sciPointer;

template <class Host>
char* cOxScintillaMessages<Host>::scratchBuffer(std::size_t need) {
  if (need > scratchCapacity_) {
    const std::size_t capacity = need - scratchCapacity_ <= 15 ? scratchCapacity_ + 16 : need;
    auto grown = std::make_unique<char[]>(capacity);
    if (scratch_ && scratchUsed_ > 0)
      std::copy_n(scratch_.get(), std::min<std::size_t>(static_cast<std::size_t>(scratchUsed_), capacity), grown.get());
    scratch_ = std::move(grown);
    scratchCapacity_ = capacity;
  }
  scratchUsed_ = 0;
  scratchFourth_ = 0;
  return scratch_.get();
}

template <class Host>
bool cOxScintillaMessages<Host>::LoadFile(const std::string& fileName, bool undoable) {
  std::ifstream in(fileName, std::ios::binary);
  const uint64_t size = ox3::cOxFilePath(fileName).getFileSize();
  if (!in.is_open()) return false;
  loadedForm_ = {};
  inhomogeneousEol_ = false;
  loading_ = !undoable;
  char* buffer = scratchBuffer(static_cast<std::size_t>(size) + 1);
  in.read(buffer, static_cast<std::streamsize>(size));
  const std::size_t n = static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0));
  buffer[n] = '\0';

  ox3::cOxTextEncoding encoding;
  const char* text = buffer;
  std::size_t length = n;
  if (encoding.detectEncoding(buffer, n)) {
    const int kind = encoding.getEncoding();
    const unsigned mark = encoding.getMarkLength();
    if (kind == ox3::cOxTextEncoding::encodingUtf8Plain || kind == ox3::cOxTextEncoding::encodingUtf8) {
      text = buffer + mark;
      length = n - mark;
      loadedForm_.mark = mark > 0;
    } else if (encoding.convertToUtf8(buffer + mark, n - mark)) {
      text = encoding.getOutput().data();
      length = encoding.getOutput().length();
      loadedForm_ = {kind, mark > 0};
    }
  }
  putLoadedText(text, length, undoable);
  followLineEnds(text, length);
  return true;
}

template <class Host>
void cOxScintillaMessages<Host>::putLoadedText(const char* text, std::size_t length, bool undoable) {
  // Every byte goes to the control, NUL bytes too: a NUL-terminated text
  // would cut the file at its first NUL and a later save would lose the
  // rest. The caret stays at the start, as a replaced text leaves it.
  // The undo buffer is emptied after the load, so the old and the new text
  // need not be copied into it on the way.
  const bool collecting = GetUndoCollection();
  if (undoable) {
    this->msg(SCI_BEGINUNDOACTION, 0, 0);
  } else {
    SetUndoCollection(false);
  }
  this->msg(SCI_CLEARALL, 0, 0);
  this->msg(SCI_ADDTEXT, static_cast<unsigned long long>(length), sciPointer(text));
  this->msg(SCI_SETEMPTYSELECTION, 0, 0);
  if (undoable) {
    this->msg(SCI_ENDUNDOACTION, 0, 0);
  } else {
    this->msg(SCI_EMPTYUNDOBUFFER, 0, 0);
    SetUndoCollection(collecting);
  }
  this->msg(SCI_SETSAVEPOINT, 0, 0);
  scratchUsed_ = 0;
  scratchFourth_ = 0;
  loading_ = false;
}

template <class Host>
void cOxScintillaMessages<Host>::followLineEnds(const char* text, std::size_t length) {
  // Counted over the text as the control holds it, whatever the file's
  // encoding: its line ends are the file's. Only a text without any takes
  // CR LF.
  ox3::cOxTextEncoding lineEnds;
  lineEnds.setEncoding(ox3::cOxTextEncoding::encodingUtf8Plain);
  lineEnds.detectEolMode(text, length);
  const int detected = lineEnds.getEolMode();
  this->msg(SCI_SETEOLMODE, static_cast<unsigned long long>(scintillaEolModeFor(detected)), 0);
  if (scintillaEolIsMixed(detected)) inhomogeneousEol_ = true;
}

template <class Host>
bool cOxScintillaMessages<Host>::SaveFile(const ox3::cOxString& fileName) {
  saveFailure_.clear();
  const long long n = std::max<long long>(this->msg(SCI_GETTEXTLENGTH, 0, 0), 0);
  char* buffer = scratchBuffer(static_cast<std::size_t>(n) + 1);
  this->msg(SCI_GETTEXT, sciInt(n + 1), sciPointer(buffer));

  // The file is written in the form it was read in: its encoding, and its
  // mark only when it had one.
  ox3::cOxTextEncoding encoding;
  encoding.setEncoding(loadedForm_.encoding);
  const char* bytes = buffer;
  std::size_t length = static_cast<std::size_t>(n);
  if (loadedForm_.encoding != ox3::cOxTextEncoding::encodingNone) {
    if (!encoding.convertFromUtf8(buffer, length, loadedForm_.mark)) {
      saveFailure_ = unconvertibleText(buffer, encoding.getUnconvertibleAt());
      return false;
    }
    bytes = encoding.getOutput().data();
    length = encoding.getOutput().length();
  }

  ox3::cOxFilePath path(fileName);
  ox3::cOxReplacingFile replacing(path.name());
  std::ostream& out = replacing.stream();
  if (!replacing.isOpen()) {
    saveFailure_ = replacing.failure();
    return false;
  }
  if (loadedForm_.encoding == ox3::cOxTextEncoding::encodingNone && loadedForm_.mark) out.write(kUtf8Mark, 3);
  out.write(bytes, static_cast<std::streamsize>(length));
  // The save point waits until every byte is on the disk; until then the
  // older file of that name stays whole.
  if (!replacing.commit()) {
    saveFailure_ = replacing.failure();
    return false;
  }
  this->msg(SCI_SETSAVEPOINT, 0, 0);
  return true;
}

template <class Host>
std::string cOxScintillaMessages<Host>::unconvertibleText(const char* text, std::size_t at) {
  const long long line = this->msg(SCI_LINEFROMPOSITION, sciInt(static_cast<long long>(at)), 0);
  std::size_t end = at + 1;
  while (end < at + 4 && text[end] != '\0' && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) ++end;
  return "the character \"" + std::string(text + at, end - at) + "\" in line " + std::to_string(line + 1) +
         " has no form in the file's 8-bit text";
}

template <class Host>
void cOxScintillaMessages<Host>::forgetLoadedForm() {
  loadedForm_ = {};
  inhomogeneousEol_ = false;
}

template <class Host>
std::string cOxScintillaMessages<Host>::GetTextStd() {
  const long long n = std::max<long long>(this->msg(SCI_GETTEXTLENGTH, 0, 0), 0);
  char* buffer = scratchBuffer(static_cast<std::size_t>(n) + 10);
  this->msg(SCI_GETTEXT, sciInt(n + 1), sciPointer(buffer));
  return std::string(buffer, static_cast<std::size_t>(n));
}

template <class Host>
std::string cOxScintillaMessages<Host>::GetSelectedTextStd() {
  // The control counts no terminator but writes one.
  const long long n = this->msg(SCI_GETSELTEXT, 0, 0);
  if (n <= 0) return std::string();
  char* buffer = scratchBuffer(static_cast<std::size_t>(n) + 1);
  this->msg(SCI_GETSELTEXT, 0, sciPointer(buffer));
  return ox3::cOxString(buffer, n);
}

template <class Host>
void cOxScintillaMessages<Host>::GetTextRange(int start, int end, std::string& text) {
  if (end < start) std::swap(start, end);
  const long long length = this->msg(SCI_GETLENGTH, 0, 0);
  const long long last = std::min<long long>(end, length);
  if (last <= start) {
    text.clear();
    return;
  }
  char* buffer = scratchBuffer(static_cast<std::size_t>(last - start) + 1);
  Sci_TextRange range;
  range.chrg.cpMin = start;
  range.chrg.cpMax = static_cast<Sci_PositionCR>(last);
  range.lpstrText = buffer;
  this->msg(SCI_GETTEXTRANGE, 0, sciPointer(&range));
  text.assign(buffer);
}

template <class Host>
void cOxScintillaMessages<Host>::GetLine(int line, std::string& text) {
  const long long n = this->msg(SCI_LINELENGTH, sciInt(line), 0);
  if (n <= 0) {
    text.clear();
    return;
  }
  char* buffer = scratchBuffer(static_cast<std::size_t>(n));
  this->msg(SCI_GETLINE, sciInt(line), sciPointer(buffer));
  text = ox3::cOxString(buffer, n);
}

template <class Host>
void cOxScintillaMessages<Host>::GetCurLine(int& caretOffset, std::string& text) {
  const long long pos = this->msg(SCI_GETCURRENTPOS, 0, 0);
  const long long line = this->msg(SCI_LINEFROMPOSITION, sciInt(pos), 0);
  const long long n = this->msg(SCI_LINELENGTH, sciInt(line), 0);
  if (n <= 0) {
    text.clear();
    return;
  }
  char* buffer = scratchBuffer(static_cast<std::size_t>(n) + 1);
  caretOffset = static_cast<int>(
      this->msg(SCI_GETCURLINE, sciInt(n + 1), sciPointer(buffer)));
  text = ox3::cOxString(buffer, n);
}

template <class Host>
std::string cOxScintillaMessages<Host>::StyleGetFaceNameStd(int style) {
  const auto styleParam = sciInt(style);
  const long long n = this->msg(SCI_STYLEGETFONT, styleParam, 0);
  if (n <= 0) return std::string();
  char* buffer = scratchBuffer(static_cast<std::size_t>(n) + 1);
  this->msg(SCI_STYLEGETFONT, styleParam, sciPointer(buffer));
  return std::string(buffer, static_cast<std::size_t>(n));
}

template char* cOxScintillaMessages<gtkOxScintilla>::scratchBuffer(std::size_t);
template bool cOxScintillaMessages<gtkOxScintilla>::LoadFile(const std::string&, bool);
template void cOxScintillaMessages<gtkOxScintilla>::putLoadedText(const char*, std::size_t, bool);
template void cOxScintillaMessages<gtkOxScintilla>::followLineEnds(const char*, std::size_t);
template bool cOxScintillaMessages<gtkOxScintilla>::SaveFile(const ox3::cOxString&);
template std::string cOxScintillaMessages<gtkOxScintilla>::unconvertibleText(const char*, std::size_t);
template void cOxScintillaMessages<gtkOxScintilla>::forgetLoadedForm();
template std::string cOxScintillaMessages<gtkOxScintilla>::GetTextStd();
template std::string cOxScintillaMessages<gtkOxScintilla>::GetSelectedTextStd();
template void cOxScintillaMessages<gtkOxScintilla>::GetTextRange(int, int, std::string&);
template void cOxScintillaMessages<gtkOxScintilla>::GetLine(int, std::string&);
template void cOxScintillaMessages<gtkOxScintilla>::GetCurLine(int&, std::string&);
template std::string cOxScintillaMessages<gtkOxScintilla>::StyleGetFaceNameStd(int);
