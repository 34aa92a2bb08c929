#ifndef OX_BASE_COXLOGGERCALLBACK_H
#define OX_BASE_COXLOGGERCALLBACK_H

#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/cDateAndTime.h"
#include "base/files/cOxFileStream.h"

namespace ox3 {

// The levels of log messages, the most urgent first; a logger or sink with
// threshold t passes the levels 1 to t.
namespace oxLogLevel {
constexpr unsigned log_info = 1;
constexpr unsigned log_fatal_error = 2;
constexpr unsigned log_error = 3;
constexpr unsigned log_high_warning = 4;
constexpr unsigned log_warning = 5;
constexpr unsigned log_debug = 6;
constexpr unsigned log_below_debug = 7;
}  // namespace oxLogLevel

// Receiver of a logger's messages. The start time of its cDateAndTime base
// is the origin of the elapsed time in its log lines.
class cOxLoggerCallBack : public cDateAndTime {
 public:
  virtual void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) = 0;
  virtual void loggerCallBackVirtualCout(const std::string& text);
  virtual void loggerCallBackVirtualSetActionIsInterrupted(bool interrupted);
  virtual bool loggerCallBackVirtualCheckActionIsInterrupted();

  // One log line without a line end: level tag, absolute or elapsed time,
  // " - ", text.
  void printLogMessage(std::ostream& out, unsigned level, const std::string& text,
                       bool absoluteTime) const;
  std::string logMessageToString(unsigned level, const std::string& text,
                                 bool absoluteTime) const;

 protected:
  cOxLoggerCallBack() = default;
  cOxLoggerCallBack(const cOxLoggerCallBack&) = default;
  cOxLoggerCallBack& operator=(const cOxLoggerCallBack&) = default;
  // Sinks are destroyed through their own type, never through this base.
  ~cOxLoggerCallBack() = default;
};

// Writes log lines with the elapsed time to standard output, and plain
// output after "++ ".
class cOxConsoleLogger : public cOxLoggerCallBack {
 public:
  cOxConsoleLogger(unsigned level, bool enabled);
  ~cOxConsoleLogger() = default;

  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;
  void loggerCallBackVirtualCout(const std::string& text) override;

  void setConsoleLogger(bool enabled, unsigned level);
  bool checkConsoleLoggerIsEnabled() const { return m_consoleEnabled; }
  unsigned getConsoleLevel() const { return m_consoleLevel; }

 protected:
  void writeConsoleLine(unsigned level, const std::string& text);

  bool m_consoleEnabled;
  uint32_t m_consoleLevel;
};

// Collects log lines in memory, whatever their level.
class cOxStringLogger : public cOxLoggerCallBack {
 public:
  cOxStringLogger() = default;
  ~cOxStringLogger() = default;

  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;
  // Every line followed by "\n".
  std::string getBufferAsString() const;
  void setAbsoluteTime(bool absoluteTime) { m_absoluteTime = absoluteTime; }

 private:
  bool m_absoluteTime = true;
  std::vector<std::string> m_lines;
};

// Console sink that also writes log lines with the absolute time to a file,
// flushed line by line. Lines may come from any thread (a viewer's parse
// logs from its worker) while the GUI thread opens another file.
class cOxFileLogger : public cOxConsoleLogger {
 public:
  cOxFileLogger();
  ~cOxFileLogger();
  cOxFileLogger(const cOxFileLogger&) = delete;
  cOxFileLogger& operator=(const cOxFileLogger&) = delete;

  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;

  // Opens (truncating) the file through the door of every writer
  // (base/files/outputDoor.h); the name goes through the file-path rules
  // first. Returns whether the file is open. A file that cannot be opened,
  // or that the shared folders' rule refuses, leaves the file that was
  // open, its name and its level as they were.
  bool enableFileLogger(int level, const std::string& fileName);
  void disableFileLogger();
  // Starts the current log file again empty.
  void clearFileLogger();
  bool checkFileLoggerIsEnabled() const;
  const std::string& getFileLoggerName() const { return m_fileName; }
  // Why the last enableFileLogger did not open its file: the system's
  // reason ("No such file or directory") or the rule's ("the link
  // "/tmp/x.log" in the shared folder "/tmp" belongs to another user");
  // empty when it opened it.
  const std::string& getFileLoggerFailure() const { return m_fileFailure; }
  unsigned getFileLevel() const { return m_fileLevel; }

 protected:
  // A line that does not reach the file says so once on standard error,
  // naming the file and the reason; the lines after it go nowhere.
  void writeFileLine(unsigned level, const std::string& text);

  cOxFileStream m_file;
  uint32_t m_fileLevel;
  std::string m_fileName;
  std::string m_fileFailure;
  // Guards m_file and m_fileLevel.
  mutable std::mutex m_fileMutex;

 private:
  void sayLostLines(int error);
};

// File sink that can hold messages back while its hold flag is set and
// write them later.
class cOxBufferedLogger : public cOxFileLogger {
 public:
  cOxBufferedLogger() = default;

  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;
  // Writes every held message to console and file; they stay held.
  void dumpBufferedLogMessages();

  void setHoldMessages(bool hold) { m_hold = hold; }
  bool checkHoldMessages() const { return m_hold; }

 private:
  bool m_hold = false;
  std::vector<std::pair<uint32_t, std::string>> m_held;
};

}  // namespace ox3

#endif  // OX_BASE_COXLOGGERCALLBACK_H
