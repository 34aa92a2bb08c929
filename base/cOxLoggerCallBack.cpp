/*
 * Turns log messages into single lines and hands them to sinks that write to the console, to
 * memory or to a file, the last with an option to hold messages back.
 * loggerCallBackVirtualLogMessage is the way in for each sink. Console and file filter by separate
 * thresholds, so a message may reach one and not the other. The file stream is used and swapped
 * under m_fileMutex, which is not recursive: code that holds it must not call a method that locks
 * it again.
 */
#include "base/cOxLoggerCallBack.h"

#include <cerrno>
#include <iostream>
#include <sstream>
#include <system_error>

#include "base/files/cOxFilePath.h"
#include "base/files/outputDoor.h"
#include "base/dateAndTime.h"

namespace ox3 {
namespace {

// Levels outside 1 to 7 get the X tag: 7 gives " - N - ", while 0 and 8 give " - X - ".
const char* levelTag(unsigned level) {
  switch (level) {
    case oxLogLevel::log_info: return " - I - ";
    case oxLogLevel::log_fatal_error: return " - F - ";
    case oxLogLevel::log_error: return " - E - ";
    case oxLogLevel::log_high_warning: return " - H - ";
    case oxLogLevel::log_warning: return " - W - ";
    case oxLogLevel::log_debug: return " - D - ";
    case oxLogLevel::log_below_debug: return " - N - ";
    default: return " - X - ";
  }
}

// "~", environment variables and separators resolved as for any path.
std::string renderFileName(const std::string& name) { return cOxFilePath(name).name(); }

}  // namespace

void cOxLoggerCallBack::loggerCallBackVirtualCout(const std::string&) {}

void cOxLoggerCallBack::loggerCallBackVirtualSetActionIsInterrupted(bool) {}

bool cOxLoggerCallBack::loggerCallBackVirtualCheckActionIsInterrupted() { return false; }

void cOxLoggerCallBack::printLogMessage(std::ostream& out, unsigned level, const std::string& text,
                                        bool absoluteTime) const {
  out << levelTag(level) << (absoluteTime ? getAbsoluteTime() : getElapsedTime()) << " - " << text;
}

std::string cOxLoggerCallBack::logMessageToString(unsigned level, const std::string& text,
                                                  bool absoluteTime) const {
  std::ostringstream out;
  printLogMessage(out, level, text, absoluteTime);
  return out.str();
}

cOxConsoleLogger::cOxConsoleLogger(unsigned level, bool enabled)
    : m_consoleEnabled(enabled), m_consoleLevel(level) {}

void cOxConsoleLogger::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  writeConsoleLine(level, text);
}

// Neither m_consoleEnabled nor a level is consulted, and no line end is added, so the text must
// bring its own.
void cOxConsoleLogger::loggerCallBackVirtualCout(const std::string& text) { std::cout << "++ " << text; }

// The parameters come in the opposite order to the constructor's; bool and unsigned convert
// silently, so swapped arguments still compile.
void cOxConsoleLogger::setConsoleLogger(bool enabled, unsigned level) {
  m_consoleEnabled = enabled;
  m_consoleLevel = level;
}

void cOxConsoleLogger::writeConsoleLine(unsigned level, const std::string& text) {
  // With threshold 4, level 4 is written and level 5 is dropped.
  if (!m_consoleEnabled || level > m_consoleLevel) return;
  printLogMessage(std::cout, level, text, false);
  std::cout << std::endl;
}

void cOxStringLogger::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  // The line is formatted on arrival, so a later setAbsoluteTime changes only the lines that
  // follow.
  m_lines.push_back(logMessageToString(level, text, m_absoluteTime));
}

std::string cOxStringLogger::getBufferAsString() const {
  std::string all;
  for (const std::string& line : m_lines) {
    all += line;
    all += '\n';
  }
  return all;
}

cOxFileLogger::cOxFileLogger() : cOxConsoleLogger(6, false), m_fileLevel(6) {}

// No lock is taken, so threads that log here must have stopped before destruction.
cOxFileLogger::~cOxFileLogger() {
  if (m_file.is_open()) m_file.close();
}

void cOxFileLogger::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  writeConsoleLine(level, text);
  writeFileLine(level, text);
}

void cOxFileLogger::writeFileLine(unsigned level, const std::string& text) {
  // Held across the check, the write and the failure test, so enableFileLogger cannot swap the
  // stream in between.
  const std::lock_guard<std::mutex> lock(m_fileMutex);
  if (level > m_fileLevel || !m_file.is_open() || !m_file) return;
  errno = 0;
  printLogMessage(m_file, level, text, true);
  m_file << std::endl;
  if (!m_file) sayLostLines(m_file.error() != 0 ? m_file.error() : EIO);
}

// The log cannot say its own failure: standard error does, once a file.
void cOxFileLogger::sayLostLines(int error) {
  std::cerr << "The log file \"" << m_fileName << "\" takes no more lines (" << std::system_category().message(error)
            << ")." << std::endl;
}

bool cOxFileLogger::enableFileLogger(int level, const std::string& fileName) {
  // The name may be our own (clearFileLogger): it is copied before use.
  const std::string rendered = renderFileName(fileName);
  // The new file opens first, so that a name that fails leaves the log
  // that was open taking its lines under its name.
  cOxFileStream opened;
  std::string failure;
  // The open runs before the lock is taken, so logging threads do not wait for it.
  const bool isOpen = outputDoor::openStream(opened, rendered, std::ios::out | std::ios::trunc, failure);
  const std::lock_guard<std::mutex> lock(m_fileMutex);
  m_fileFailure = failure;
  if (!isOpen) return false;
  if (m_file.is_open()) m_file.close();
  m_file = std::move(opened);
  m_fileName = rendered;
  m_fileLevel = static_cast<uint32_t>(level);
  return true;
}

void cOxFileLogger::disableFileLogger() {
  const std::lock_guard<std::mutex> lock(m_fileMutex);
  if (m_file.is_open()) m_file.close();
  m_fileName.clear();
}

// enableFileLogger takes m_fileMutex itself, so the caller must not hold it.
void cOxFileLogger::clearFileLogger() { enableFileLogger(static_cast<int>(m_fileLevel), m_fileName); }

bool cOxFileLogger::checkFileLoggerIsEnabled() const {
  const std::lock_guard<std::mutex> lock(m_fileMutex);
  return m_file.is_open();
}

// Only level and text are held; thresholds and time stamp apply when the message is written. A
// level 5 message held under file level 4 still reaches the file if the level is 6 at the dump.
void cOxBufferedLogger::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  if (m_hold) {
    m_held.emplace_back(level, text);
    return;
  }
  // The qualified call bypasses virtual dispatch, which would lead back here without end.
  cOxFileLogger::loggerCallBackVirtualLogMessage(level, text);
}

void cOxBufferedLogger::dumpBufferedLogMessages() {
  // Calling the writers directly lets a dump work while m_hold is set and keeps m_held unchanged
  // during the loop; a second dump writes the same messages again.
  for (const auto& [level, text] : m_held) {
    writeConsoleLine(level, text);
    writeFileLine(level, text);
  }
}

}  // namespace ox3
