#include "base/cOxLoggerCallBack.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "base/files/cOxFilePath.h"
#include "base/files/sharedFolderRule.h"
#include "base/dateAndTime.h"

namespace ox3 {
namespace {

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

// Opens the log file for writing, truncating it, as a plain open would,
// save that a link, FIFO or device that another user planted under its
// name in a shared folder is refused (its reason in refusal).
void openLogFile(std::ofstream& file, const std::string& name, std::string& refusal) {
  const sharedFolderRule::cWalk walked = sharedFolderRule::walk(name);
  refusal = walked.refusal;
  if (!refusal.empty()) return;
  const int fd = sharedFolderRule::openChecked(walked.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666, refusal);
  if (fd < 0) return;
  // The stream takes the very file the check saw, through the process's
  // own name for the descriptor; where /proc is missing, by the name the
  // walk led to.
  file.open("/proc/self/fd/" + std::to_string(fd), std::ios::out | std::ios::trunc);
  if (!file.is_open()) file.open(walked.path, std::ios::out | std::ios::trunc);
  ::close(fd);
}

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

void cOxConsoleLogger::loggerCallBackVirtualCout(const std::string& text) { std::cout << "++ " << text; }

void cOxConsoleLogger::setConsoleLogger(bool enabled, unsigned level) {
  m_consoleEnabled = enabled;
  m_consoleLevel = level;
}

void cOxConsoleLogger::writeConsoleLine(unsigned level, const std::string& text) {
  if (!m_consoleEnabled || level > m_consoleLevel) return;
  printLogMessage(std::cout, level, text, false);
  std::cout << std::endl;
}

void cOxStringLogger::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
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

cOxFileLogger::~cOxFileLogger() {
  if (m_file.is_open()) m_file.close();
}

void cOxFileLogger::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  writeConsoleLine(level, text);
  writeFileLine(level, text);
}

void cOxFileLogger::writeFileLine(unsigned level, const std::string& text) {
  const std::lock_guard<std::mutex> lock(m_fileMutex);
  if (level > m_fileLevel || !m_file.is_open()) return;
  printLogMessage(m_file, level, text, true);
  m_file << std::endl;
}

bool cOxFileLogger::enableFileLogger(int level, const std::string& fileName) {
  // The name may be our own (clearFileLogger), which is forgotten below.
  const std::string requested = fileName;
  const std::lock_guard<std::mutex> lock(m_fileMutex);
  if (m_file.is_open()) m_file.close();
  m_fileName.clear();
  m_fileLevel = static_cast<uint32_t>(level);
  m_fileName = renderFileName(requested);
  openLogFile(m_file, m_fileName, m_fileRefusal);
  if (m_file.is_open()) {
    m_file.clear();
  } else {
    m_file.setstate(std::ios::failbit);
  }
  m_fileLevel = static_cast<uint32_t>(level);
  return m_file.is_open();
}

void cOxFileLogger::disableFileLogger() {
  const std::lock_guard<std::mutex> lock(m_fileMutex);
  if (m_file.is_open()) m_file.close();
  m_fileName.clear();
}

void cOxFileLogger::clearFileLogger() { enableFileLogger(static_cast<int>(m_fileLevel), m_fileName); }

bool cOxFileLogger::checkFileLoggerIsEnabled() const {
  const std::lock_guard<std::mutex> lock(m_fileMutex);
  return m_file.is_open();
}

void cOxBufferedLogger::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  if (m_hold) {
    m_held.emplace_back(level, text);
    return;
  }
  cOxFileLogger::loggerCallBackVirtualLogMessage(level, text);
}

void cOxBufferedLogger::dumpBufferedLogMessages() {
  for (const auto& [level, text] : m_held) {
    writeConsoleLine(level, text);
    writeFileLine(level, text);
  }
}

}  // namespace ox3
