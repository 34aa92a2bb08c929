#ifndef OX_BASE_COXLOGGER_H
#define OX_BASE_COXLOGGER_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "base/text/cOxString.h"

namespace ox3 {

namespace oxLogger {

// A message kept until a call-back is set: trimmed, on one line.
struct cBufferedMessages {
  std::string text;
  uint32_t level = 0;
};

}  // namespace oxLogger

// Levelled logger. It writes nothing itself: messages whose level is at most
// the threshold are trimmed, put on one line and handed to the call-back.
// Levels: the oxLogLevel list. Without a call-back, messages are kept only
// while buffering is on, and replayed when a call-back is set. No locking.
class cOxLogger {
 public:
  cOxLogger() = default;
  explicit cOxLogger(unsigned threshold) : m_threshold(threshold) {}

  // Non-const sends may buffer; const sends never do.
  void sendMsg(unsigned level, const std::string& text);
  void sendMsg(unsigned level, const std::string& text) const;
  void infoMsg(const std::string& text) { sendMsg(oxLogLevel::log_info, text); }
  void infoMsg(const std::string& text) const { sendMsg(oxLogLevel::log_info, text); }
  void fatalErrorMsg(const std::string& text) { sendMsg(oxLogLevel::log_fatal_error, text); }
  void fatalErrorMsg(const std::string& text) const { sendMsg(oxLogLevel::log_fatal_error, text); }
  void errorMsg(const std::string& text) { sendMsg(oxLogLevel::log_error, text); }
  void errorMsg(const std::string& text) const { sendMsg(oxLogLevel::log_error, text); }
  void highWarnMsg(const std::string& text) { sendMsg(oxLogLevel::log_high_warning, text); }
  void highWarnMsg(const std::string& text) const { sendMsg(oxLogLevel::log_high_warning, text); }
  void warnMsg(const std::string& text) { sendMsg(oxLogLevel::log_warning, text); }
  void warnMsg(const std::string& text) const { sendMsg(oxLogLevel::log_warning, text); }
  void debugMsg(const std::string& text) { sendMsg(oxLogLevel::log_debug, text); }
  void debugMsg(const std::string& text) const { sendMsg(oxLogLevel::log_debug, text); }
  void noclMsg(const std::string& text) { sendMsg(oxLogLevel::log_below_debug, text); }
  void noclMsg(const std::string& text) const { sendMsg(oxLogLevel::log_below_debug, text); }

  // Switching buffering on or off discards what is stored.
  void enableBuffer();
  void disableBuffer();
  // Null unbinds. Binding replays the stored messages.
  void setLoggerCallBack(cOxLoggerCallBack* callBack);
  cOxLoggerCallBack* getLoggerCallBack() const { return m_callBack; }
  // Replays the stored messages if buffering is on and a call-back is set.
  void handleBuffer();

  // Plain console output: unchanged text to the call-back's console channel,
  // no level, no time, never stored. Nothing happens without a call-back.
  void stdOut(const std::string& text) const;
  // Lower-case hexadecimal with "0x" ("0" for zero).
  void stdOutHex(unsigned long long value) const;
  void stdOutHex(const void* address) const;
  const cOxLogger& operator<<(const std::string& text) const;
  // Any manipulator is passed as a single "\n" and not applied.
  const cOxLogger& operator<<(std::ostream& (*manipulator)(std::ostream&)) const;
  const cOxLogger& operator<<(unsigned long long value) const;
  const cOxLogger& operator<<(long long value) const;
  // uint64_t/size_t and int64_t on this platform.
  const cOxLogger& operator<<(unsigned long value) const;
  const cOxLogger& operator<<(long value) const;
  const cOxLogger& operator<<(unsigned int value) const;
  const cOxLogger& operator<<(int value) const;
  const cOxLogger& operator<<(unsigned short value) const;
  const cOxLogger& operator<<(short value) const;
  const cOxLogger& operator<<(char value) const;
  const cOxLogger& operator<<(bool value) const;
  const cOxLogger& operator<<(double value) const;
  const cOxLogger& operator<<(const char* text) const;
  const cOxLogger& operator<<(cOxString text) const;

  // Relay of the request to stop the running action.
  void setActionIsInterrupted(bool interrupted) const;
  bool checkActionIsInterrupted() const;

 private:
  void replayBuffer();

  cOxLoggerCallBack* m_callBack = nullptr;  // never owned
  bool m_bufferEnabled = false;
  std::vector<oxLogger::cBufferedMessages> m_buffer;
  uint32_t m_threshold = oxLogLevel::log_debug;
};

}  // namespace ox3

#endif  // OX_BASE_COXLOGGER_H
