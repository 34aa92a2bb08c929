#ifndef OX_TESTS_DEVICES_DUDI_DUDILOGGERTESTSUPPORT_H
#define OX_TESTS_DEVICES_DUDI_DUDILOGGERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <memory>
#include <string>

#include "devices/livedata/cZelCurveData.h"
#include "devices/livedata/cZelDataLogger.h"
#include "devices/model/cZelMainData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// One DUDI module (address 5) behind the simulated UDP gateway, read by a
// device that keeps live curves, and File Loggers of it, each writing
// "log.csv" in the "CSV With Time Stamp Column" layout into a folder of its
// own at every update tick: what the tests of the rows a logger writes of a
// DUDI module share. The far end's values may be set before start(); the
// reading ends with the object, which waits until the device may go.
class cDudiLoggedModule {
 public:
  cDudiLoggedModule() = default;
  cDudiLoggedModule(const cDudiLoggedModule&) = delete;
  cDudiLoggedModule& operator=(const cDudiLoggedModule&) = delete;
  ~cDudiLoggedModule() {
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }, std::chrono::seconds(30)));
  }

  // Whether the reading thread started.
  bool start() {
    connectToGateway(device, gateway, &deviceCallBack);
    return device.deviceVirtualStartReadingOfData();
  }
  // A logger of `precision` digits writing fileIn(folder); it must go
  // before this object, which keeps the settings it refers to. Its lines
  // go nowhere.
  std::unique_ptr<cZelCsvLogger> logger(const oxTestTempDirectory& folder, int precision) {
    zelCsvLogger::cSettings& settings = settings_.emplace_back();
    settings.fileName = fileIn(folder);
    settings.interval = 0.0;
    settings.precision = precision;
    auto made = std::make_unique<cZelCsvLogger>(settings, registry_, loggerCallBack_);
    made->setFileFormat(cZelCsvLogger::timeStamp);
    return made;
  }
  static std::string fileIn(const oxTestTempDirectory& folder) { return folder.string() + "/log.csv"; }

  cSimulatedGateway gateway{24, 5};
  cZelCurveData curves;
  cRecordingCallBack deviceCallBack;
  cQuarnDudiNetworkCanDevice device{curves};

 private:
  class cIgnoringCallBack : public cZelVirtual {
   public:
    bool zelVirtualCallBack(cZelAction&) override { return true; }
    using cZelVirtual::zelVirtualCallBack;
  };
  std::list<zelCsvLogger::cSettings> settings_;
  cZelMainData registry_;
  cIgnoringCallBack loggerCallBack_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_DEVICES_DUDI_DUDILOGGERTESTSUPPORT_H
