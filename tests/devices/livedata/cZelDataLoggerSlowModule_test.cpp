// The data logger at a 1 s interval on a SCPI module whose replies a proxy
// delays, so that a reading cycle takes longer than the interval: every
// completed cycle still writes its row, carrying the reading the module
// gave in that cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "devices/livedata/cZelDataLogger.h"
#include "devices/model/cZelMainData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"
#include "tests/support/oxTestLoopbackProxy.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace slowModuleLogTest {

using test::eventually;

constexpr const char* kVoltageQuery = ":MEAS:VOLT?";
constexpr unsigned kLoggedChannel = 0;
constexpr unsigned kChannelLog = 217;

class cIgnoringCallBack : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction&) override { return true; }
  using cZelVirtual::zelVirtualCallBack;
};

// The simulated module answers the k-th voltage query with k volts on the
// logged channel, so a row tells which cycle it came from.
struct cCountingModule {
  cCountingModule() {
    module.onLine([this](const std::string& line) {
      if (line.rfind(kVoltageQuery, 0) != 0) return;
      const int k = ++voltageQueries;
      cOxScopedLock lock(module.agent.mMutex);
      module.agent.modules()[0].channels[kLoggedChannel].setPropertyDoubleValue(deviceProperty::type_vmeas, k);
    });
  }
  test::cScpiTcpModule module;
  std::atomic<int> voltageQueries{0};
};

std::vector<double> loggedVoltages(const std::string& file) {
  std::vector<double> voltages;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '"') continue;
    std::stringstream cells(line);
    std::string time, vmeas;
    std::getline(cells, time, ',');
    std::getline(cells, vmeas, ',');
    voltages.push_back(std::stod(vmeas));
  }
  return voltages;
}

class cZelDataLoggerSlowModule : public ::testing::TestWithParam<int> {};

// One row per completed cycle: the rows read 1, 2, 3 … volts with none
// left out or repeated, as the module answered them.
TEST_P(cZelDataLoggerSlowModule, EveryCompletedCycleWritesItsRow) {
  const std::chrono::milliseconds delay(GetParam());
  constexpr int kRows = 3;
  cCountingModule counting;
  test::oxTestLoopbackProxy proxy(counting.module.port);
  ASSERT_NE(proxy.port(), 0);
  cZelCurveData curves;
  test::cRecordingCallBack deviceCallBack;
  cQuarnScpiNetworkDevice device(curves);
  device.mCallBack = &deviceCallBack;
  device.initForNetworkScpi("network-scpi://127.0.0.1:" + std::to_string(proxy.port()));
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  // The logger's header needs the module's channels, and its rows values
  // the device holds as the module's.
  ASSERT_TRUE(eventually(
      [&] {
        const std::vector<std::string> said = deviceCallBack.texts(kChannelLog);
        return std::find(said.begin(), said.end(), "Connection established.") != said.end();
      },
      std::chrono::seconds(60)));
  proxy.delayReplies(delay);

  const test::oxTestTempDirectory folder("slowlog");
  zelCsvLogger::cSettings settings;
  settings.fileName = folder.string() + "/log.csv";
  settings.interval = 1.0;
  cZelMainData registry;
  cIgnoringCallBack loggerCallBack;
  cZelCsvLogger logger(settings, registry, loggerCallBack);
  logger.setFileFormat(3);
  ASSERT_TRUE(logger.initializeDataLoggerForChannel(&device, 0, kLoggedChannel));
  // The update tick of the logging page, every 50 ms, until the rows come.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
  while (loggedVoltages(settings.fileName).size() < kRows + 2 && std::chrono::steady_clock::now() < deadline) {
    logger.checkForUpdatesForDataLogger();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  logger.stopLogging();
  device.deviceVirtualStopReadingOfData();
  EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }, std::chrono::seconds(30)));

  const std::vector<double> voltages = loggedVoltages(settings.fileName);
  ASSERT_GE(voltages.size(), size_t(kRows + 2)) << "rows stopped coming at " << delay.count() << " ms per reply";
  // The log starts in the middle of a cycle: its first row is that of the
  // first cycle that ends after the start, and each later one reads one
  // more volt than the one before, the first two as well.
  for (size_t i = 1; i < voltages.size(); ++i)
    EXPECT_EQ(voltages[i], voltages[i - 1] + 1.0)
        << "row " << i << " at " << delay.count() << " ms per reply: " << testing::PrintToString(voltages);
}

INSTANTIATE_TEST_SUITE_P(RepliesLate, cZelDataLoggerSlowModule, ::testing::Values(200, 500, 900));

}  // namespace slowModuleLogTest
}  // namespace ox3
