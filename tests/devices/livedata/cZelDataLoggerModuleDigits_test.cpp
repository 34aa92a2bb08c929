// The data logger on a SCPI module over TCP whose answers carry values
// that are no round binary numbers: the file says what the module said in
// the configured digits, with zeros where widening the device's
// single-precision values would make up digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "devices/livedata/cZelDataLogger.h"
#include "devices/model/cZelMainData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/livedata/dataLoggerTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace moduleDigitsLogTest {

using test::eventually;

constexpr unsigned kChannelLog = 217;
constexpr unsigned kLoggedChannel = 0;

class cIgnoringCallBack : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction&) override { return true; }
  using cZelVirtual::zelVirtualCallBack;
};

std::vector<std::string> cells(const std::string& line, char separator) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, separator);) out.push_back(cell);
  return out;
}

// The first value of the module's own answer to the query the device sent
// that starts with `query`, without its unit.
std::string moduleText(test::cScpiTcpModule& module, const std::string& query, char unit) {
  const std::vector<std::string> asked = module.lines();
  const auto line = std::find_if(asked.begin(), asked.end(), [&](const std::string& l) { return l.rfind(query, 0) == 0; });
  if (line == asked.end()) return "(never asked " + query + ")";
  std::string first = cells(test::simulatedReply(module.agent, *line), ',').at(0);
  first.erase(first.find_last_not_of("\r\n") + 1);
  if (!first.empty() && first.back() == unit) first.pop_back();
  return first;
}

// The logged Vmeas and Imeas of the first row that holds a reading.
std::vector<std::string> firstReadRow(const std::string& file) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '"') continue;
    std::vector<std::string> row = cells(line, ',');
    if (row.size() == 3 && row[1] != "nan") return {row[1], row[2]};
  }
  return {};
}

TEST(cZelDataLoggerModuleDigits, TheFileSaysWhatTheModuleSaid) {
  const struct {
    int resolution;
    double volts;
    double amps;
  } cases[] = {
      {10, 57.9579, 8e-10},
      {6, 1234.5, 1.25e-6},
      // The resolution rounds what the module said.
      {3, 57.9579, 8e-10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resolution);
    test::cScpiTcpModule module;
    {
      cOxScopedLock lock(module.agent.mMutex);
      cDevicePropertyCollection& channel = module.agent.modules()[0].channels[kLoggedChannel];
      channel.setPropertyDoubleValue(deviceProperty::type_vmeas, c.volts);
      channel.setPropertyDoubleValue(deviceProperty::type_imeas, c.amps);
    }
    cZelCurveData curves;
    test::cRecordingCallBack deviceCallBack;
    cQuarnScpiNetworkDevice device(curves);
    device.mCallBack = &deviceCallBack;
    device.initForNetworkScpi("network-scpi://127.0.0.1:" + std::to_string(module.port));
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually(
        [&] {
          const std::vector<std::string> said = deviceCallBack.texts(kChannelLog);
          return std::find(said.begin(), said.end(), "Connection established.") != said.end();
        },
        std::chrono::seconds(60)));

    const test::oxTestTempDirectory folder("digitslog");
    zelCsvLogger::cSettings settings;
    settings.fileName = folder.string() + "/log.csv";
    settings.interval = 0.0;
    settings.precision = c.resolution;
    cZelMainData registry;
    cIgnoringCallBack loggerCallBack;
    cZelCsvLogger logger(settings, registry, loggerCallBack);
    logger.setFileFormat(3);
    ASSERT_TRUE(logger.initializeDataLoggerForChannel(&device, 0, kLoggedChannel));
    // The update tick of the logging page until a row holds a reading.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (firstReadRow(settings.fileName).empty() && std::chrono::steady_clock::now() < deadline) {
      logger.checkForUpdatesForDataLogger();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    logger.stopLogging();
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }, std::chrono::seconds(30)));

    const std::vector<std::string> row = firstReadRow(settings.fileName);
    EXPECT_EQ(row, test::numpyFloatTexts({c.volts, c.amps}, c.resolution));
    // The module's own texts carry the same figures.
    const std::string volts = moduleText(module, ":MEAS:VOLT?", 'V');
    const std::string amps = moduleText(module, ":MEAS:CURR?", 'A');
    if (c.resolution >= 6) {
      ASSERT_EQ(row.size(), 2u);
      EXPECT_EQ(std::stod(volts), std::stod(row[0])) << volts << " logged as " << row[0];
      EXPECT_EQ(std::stod(amps), std::stod(row[1])) << amps << " logged as " << row[1];
    }
  }
}

}  // namespace moduleDigitsLogTest
}  // namespace ox3
