#ifndef OX_DEVICES_CZELCURVEDATA_H
#define OX_DEVICES_CZELCURVEDATA_H

#include <atomic>
#include <string>

#include "base/cOxMutex.h"
#include "base/files/cOxFileStream.h"
#include "devices/livedata/cOxWpDataPlugin.h"

namespace ox3 {

// The application's curve store: the live curves of all devices (the data
// plug-in base), two device options read under the plug-in mutex, and the
// communication log that every device writes its frames and commands to.
// The plug-in mutex and the log mutex are never held together.
class cZelCurveData : public cOxWpDataPlugin {
 public:
  cZelCurveData();
  ~cZelCurveData() override;

  // Samples of every new device curve (10000).
  unsigned int getCurveBufferSize() const { return curveBufferSize_.load(); }
  void setCurveBufferSize(unsigned int samples) { curveBufferSize_.store(samples); }

  // ZOZ/ZUZ reading option ("Optimize for frequent measurements").
  bool getFlagOptionOptimizeForFrequentMeasurementsLocked() const { return optimizeForFrequentMeasurements_; }
  void setFlagOptionOptimizeForFrequentMeasurementsLocked(bool on) { optimizeForFrequentMeasurements_ = on; }
  bool lockAndGetFlagOptionOptimizeForFrequentMeasurements();
  void lockAndSetFlagOptionOptimizeForFrequentMeasurements(bool on);
  // "Show Isoft columns for ZUZ devices" (off by default).
  bool getFlagOptionShowIsoftColumnsLocked() const { return showIsoftColumns_; }
  void setFlagOptionShowIsoftColumnsLocked(bool on) { showIsoftColumns_ = on; }
  bool lockAndGetFlagOptionShowIsoftColumns();
  void lockAndSetFlagOptionShowIsoftColumns(bool on);
  // Whether SCPI modules may be used (clear in the ZOZ/ZUZ control edition).
  bool getFlagOptionScpiIsAvailableLocked() const { return scpiIsAvailable_; }
  void setFlagOptionScpiIsAvailableLocked(bool on) { scpiIsAvailable_ = on; }
  bool lockAndGetFlagOptionScpiIsAvailable();
  void lockAndSetFlagOptionScpiIsAvailable(bool on);

  // Opens `path` (truncating) as the communication log, closing the one
  // before; an empty path just closes it. The file is opened through the
  // door of every writer (base/files/outputDoor.h). False, with nothing
  // changed, when the path is the current one or the file cannot be
  // opened; getCommunicationLogFailure() then says why (empty for the
  // current path).
  bool openCommunicationLog(const std::string& path);
  std::string getCommunicationLogFailure() const;
  std::string getCommunicationLogPath() const;
  // One line "HH:MM:SS.mmm - message", flushed; lost when no log is open.
  // Carriage returns and line feeds are shown as \r and \n, and an SNMP
  // community in a connection string is left out; every other byte stays.
  void writeMessageToCommunicationLog(const std::string& message);
  // "snmp://host:port:community" becomes "snmp://host:port" wherever it
  // appears in the text.
  static std::string hideSnmpCommunity(const std::string& text);
  // Carriage returns and line feeds written as \r and \n, so a message stays on one line.
  static std::string showLineBreaks(const std::string& text);

  // The name under which the viewer opens the live curves; renames the one
  // file record, or creates it.
  void setFakeFileName(const std::string& name);

 private:
  std::atomic<unsigned int> curveBufferSize_{10000};
  bool optimizeForFrequentMeasurements_ = true;
  bool scpiIsAvailable_ = true;
  bool showIsoftColumns_ = false;

  mutable cOxMutex logMutex_;
  std::string logPath_;
  std::string logFailure_;
  cOxFileStream logStream_;
};

}  // namespace ox3

#endif
