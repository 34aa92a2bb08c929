/*
 * Keeps the option flags of the curve store, its communication log and the name of its live file
 * record. Flags and file records are reached under the plug-in mutex, the log's stream, path and
 * failure text under a log mutex of their own, so writing a log line never holds up threads that
 * push samples. A message passes through hideSnmpCommunity(), then showLineBreaks(), and only then
 * to the stream.
 */
#include "devices/livedata/cZelCurveData.h"

#include "base/dateAndTime.h"
#include "base/files/outputDoor.h"

namespace ox3 {

cZelCurveData::cZelCurveData() : logMutex_("communication log") {}

cZelCurveData::~cZelCurveData() = default;

bool cZelCurveData::lockAndGetFlagOptionOptimizeForFrequentMeasurements() {
  cOxScopedLock lock(mutex());
  return optimizeForFrequentMeasurements_;
}

void cZelCurveData::lockAndSetFlagOptionOptimizeForFrequentMeasurements(bool on) {
  cOxScopedLock lock(mutex());
  optimizeForFrequentMeasurements_ = on;
}

bool cZelCurveData::lockAndGetFlagOptionShowIsoftColumns() {
  cOxScopedLock lock(mutex());
  return showIsoftColumns_;
}

void cZelCurveData::lockAndSetFlagOptionShowIsoftColumns(bool on) {
  cOxScopedLock lock(mutex());
  showIsoftColumns_ = on;
}

bool cZelCurveData::lockAndGetFlagOptionScpiIsAvailable() {
  cOxScopedLock lock(mutex());
  return scpiIsAvailable_;
}

void cZelCurveData::lockAndSetFlagOptionScpiIsAvailable(bool on) {
  cOxScopedLock lock(mutex());
  scpiIsAvailable_ = on;
}

bool cZelCurveData::openCommunicationLog(const std::string& path) {
  cOxScopedLock lock(logMutex_);
  if (path == logPath_) return false;
  // Stays unopened for an empty path; moved into logStream_ below, it makes later messages return
  // at the is_open() check.
  cOxFileStream opened;
  logFailure_.clear();
  // Open first: a path that fails leaves the running log as it was.
  if (!path.empty() && !outputDoor::openStream(opened, path, std::ios::out | std::ios::trunc, logFailure_)) return false;
  logStream_.close();
  logStream_ = std::move(opened);
  logPath_ = path;
  return true;
}

std::string cZelCurveData::getCommunicationLogFailure() const {
  cOxScopedLock lock(logMutex_);
  return logFailure_;
}

std::string cZelCurveData::getCommunicationLogPath() const {
  cOxScopedLock lock(logMutex_);
  return logPath_;
}

std::string cZelCurveData::hideSnmpCommunity(const std::string& text) {
  static const std::string scheme = "snmp://";
  std::string result;
  size_t from = 0;
  for (size_t at = text.find(scheme); at != std::string::npos; at = text.find(scheme, from)) {
    const size_t hostStart = at + scheme.size();
    size_t end = text.find_first_of(" \t", hostStart);
    if (end == std::string::npos) end = text.size();
    const size_t hostEnd = text.find(':', hostStart);
    const size_t portEnd = hostEnd < end ? text.find(':', hostEnd + 1) : std::string::npos;
    if (portEnd < end) {
      result.append(text, from, portEnd - from);
    } else {
      result.append(text, from, end - from);
    }
    from = end;
  }
  result.append(text, from, std::string::npos);
  return result;
}

std::string cZelCurveData::showLineBreaks(const std::string& text) {
  std::string line;
  // Each break grows the text by one character, so up to 16 of them fit without a new allocation.
  line.reserve(text.size() + 16);
  for (char c : text) {
    if (c == '\r') {
      line += "\\r";
    } else if (c == '\n') {
      line += "\\n";
    } else {
      line += c;
    }
  }
  return line;
}

void cZelCurveData::writeMessageToCommunicationLog(const std::string& message) {
  const std::string line = showLineBreaks(hideSnmpCommunity(message));
  cOxScopedLock lock(logMutex_);
  if (!logStream_.is_open()) return;
  // The time is read with the log mutex held, so lines stand in the file in the order their stamps
  // were taken.
  logStream_ << get_time_of_day_ms_precision_as_string(get_time_stamp_ms_precision()) << " - "
             << line << '\n';
  logStream_.flush();
}

void cZelCurveData::setFakeFileName(const std::string& name) {
  cOxScopedLock lock(mutex());
  setFakeFileNameLocked(name);
  if (files().empty()) {
    pushFileLocked(name);
  } else {
    files().front().setFileName(name);
    // setFileName() does nothing for an unchanged name; this call still picks up a new size or
    // write time on disk.
    files().front().checkFileChanged();
  }
}

}  // namespace ox3
