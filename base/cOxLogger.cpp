/*
 * Passes messages and console text to one bound call-back. A message goes through the threshold,
 * is put on one line, and is then delivered, or stored if no call-back is bound and buffering is
 * on. Binding a call-back replays the store in order. Console output takes a separate path: the
 * stream operators turn their value into text and end in stdOut, which applies neither threshold
 * nor buffer.
 */
#include "base/cOxLogger.h"

#include <cstdint>
#include <sstream>

namespace ox3 {
namespace {

// The message as one line without white space at either end. A file name
// quoted in it keeps its bytes, so the log file names the file as it is;
// the widgets draw such bytes as a name where they draw the line.
std::string oneLine(const std::string& text) {
  cOxString line(text);
  line.trim();
  line.replaceNewlineBySpace();
  return line;
}

template <typename T>
std::string streamed(const T& value) {
  // A fresh stream has default formatting: true becomes "1", and 3.14159265 becomes "3.14159".
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void cOxLogger::sendMsg(unsigned level, const std::string& text) {
  // Tested before any text work, so a suppressed message costs no copy.
  if (level > m_threshold) return;
  if (m_callBack != nullptr) {
    m_callBack->loggerCallBackVirtualLogMessage(level, oneLine(text));
  } else if (m_bufferEnabled) {
    m_buffer.push_back({oneLine(text), level});
  }
}

// Chosen whenever the logger is reached through a const reference. It cannot change the buffer, so
// a message sent this way before a call-back is bound is lost even with buffering on.
void cOxLogger::sendMsg(unsigned level, const std::string& text) const {
  if (level > m_threshold || m_callBack == nullptr) return;
  m_callBack->loggerCallBackVirtualLogMessage(level, oneLine(text));
}

void cOxLogger::enableBuffer() {
  m_bufferEnabled = true;
  m_buffer.clear();
}

void cOxLogger::disableBuffer() {
  m_bufferEnabled = false;
  m_buffer.clear();
}

void cOxLogger::setLoggerCallBack(cOxLoggerCallBack* callBack) {
  // Set before the replay, which needs the new call-back. With null the replay returns at once and
  // stored messages stay for the next binding.
  m_callBack = callBack;
  replayBuffer();
}

void cOxLogger::handleBuffer() { replayBuffer(); }

void cOxLogger::replayBuffer() {
  if (!m_bufferEnabled || m_callBack == nullptr) return;
  // Taken out first: the call-back may log through this logger again.
  std::vector<oxLogger::cBufferedMessages> stored;
  // The swap leaves the buffer empty, so a second replay does not repeat messages. Buffering
  // itself stays on.
  stored.swap(m_buffer);
  for (const oxLogger::cBufferedMessages& message : stored) {
    m_callBack->loggerCallBackVirtualLogMessage(message.level, message.text);
  }
}

void cOxLogger::stdOut(const std::string& text) const {
  if (m_callBack != nullptr) m_callBack->loggerCallBackVirtualCout(text);
}

void cOxLogger::stdOutHex(unsigned long long value) const {
  std::ostringstream out;
  // The flags sit on a local stream and do not affect later numbers; 255 gives "0xff".
  out << std::hex << std::showbase << value;
  stdOut(out.str());
}

void cOxLogger::stdOutHex(const void* address) const {
  stdOutHex(static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(address)));
}

const cOxLogger& cOxLogger::operator<<(const std::string& text) const {
  stdOut(text);
  return *this;
}

// Receives std::endl and its like as function pointers. Passing std::hex also ends the line, and
// the numbers after it stay decimal.
const cOxLogger& cOxLogger::operator<<(std::ostream& (*)(std::ostream&)) const {
  stdOut("\n");
  return *this;
}

// The text from streamed selects the std::string overload, which does the output for all the
// numeric ones.
const cOxLogger& cOxLogger::operator<<(unsigned long long value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(long long value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(unsigned long value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(long value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(unsigned int value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(int value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(unsigned short value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(short value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(char value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(bool value) const { return *this << streamed(value); }
const cOxLogger& cOxLogger::operator<<(double value) const { return *this << streamed(value); }

// A null text writes nothing rather than reading through the pointer.
const cOxLogger& cOxLogger::operator<<(const char* text) const {
  return *this << std::string(text != nullptr ? text : "");
}

const cOxLogger& cOxLogger::operator<<(cOxString text) const {
  // The cast selects the std::string overload; without it this operator would match best and call
  // itself endlessly.
  return *this << static_cast<const std::string&>(text);
}

void cOxLogger::setActionIsInterrupted(bool interrupted) const {
  if (m_callBack != nullptr) m_callBack->loggerCallBackVirtualSetActionIsInterrupted(interrupted);
}

bool cOxLogger::checkActionIsInterrupted() const {
  // Without a call-back the answer is false, so unattended work runs on.
  return m_callBack != nullptr && m_callBack->loggerCallBackVirtualCheckActionIsInterrupted();
}

}  // namespace ox3
