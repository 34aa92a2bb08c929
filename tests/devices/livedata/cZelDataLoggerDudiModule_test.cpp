// The data logger on a DUDI module behind the simulated UDP gateway: the
// module sends its readings in single precision, and the file gives each in
// the configured digits, zeros past what the float holds, as numpy writes
// the module's float.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/devices/dudi/dudiLoggerTestSupport.h"
#include "tests/devices/livedata/dataLoggerTestSupport.h"

namespace ox3 {
namespace dudiDigitsLogTest {

using test::eventually;

constexpr unsigned kLoggedChannel = 3;

std::vector<std::string> cells(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
  return out;
}

// The logged Vmeas and Imeas of the first row, by the heading's column names.
std::vector<std::string> firstRow(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> heading;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (heading.empty()) {
      heading = cells(line);
      continue;
    }
    const std::vector<std::string> row = cells(line);
    std::vector<std::string> out;
    for (const char* name : {"Vmeas(", "Imeas("})
      for (size_t i = 0; i < heading.size() && i < row.size(); ++i)
        if (heading[i].find(name) != std::string::npos) out.push_back(row[i]);
    return out;
  }
  return {};
}

bool readsAsFloats(cQuarnDudiNetworkCanDevice& device, double volts, double amps) {
  cOxScopedLock lock(device.mMutex);
  if (device.modules().empty() || device.modules()[0].channels.size() <= kLoggedChannel) return false;
  const cDevicePropertyCollection& channel = device.modules()[0].channels[kLoggedChannel];
  double v = 0, i = 0;
  return channel.getPropertyValueAsDouble(deviceProperty::type_vmeas, v) &&
         channel.getPropertyValueAsDouble(deviceProperty::type_imeas, i) &&
         v == static_cast<double>(static_cast<float>(volts)) && i == static_cast<double>(static_cast<float>(amps));
}

TEST(cZelDataLoggerDudiModuleWallClockTest, FloatReadingsTakeTheConfiguredDigits) {
  const double volts = 57.9579, amps = 8.25e-10;
  test::cDudiLoggedModule logged;
  {
    cOxScopedLock lock(logged.gateway.agent.mMutex);
    cDevicePropertyCollection& channel = logged.gateway.agent.modules()[0].channels[kLoggedChannel];
    channel.setPropertyDoubleValue(deviceProperty::type_vmeas, volts);
    channel.setPropertyDoubleValue(deviceProperty::type_imeas, amps);
  }
  ASSERT_TRUE(logged.start());
  ASSERT_TRUE(eventually([&] { return readsAsFloats(logged.device, volts, amps); }, std::chrono::seconds(60)))
      << "the module's readings never came";

  for (int precision : {3, 6, 10}) {
    SCOPED_TRACE(precision);
    const test::oxTestTempDirectory folder("dudidigits");
    const std::unique_ptr<cZelCsvLogger> logger = logged.logger(folder, precision);
    ASSERT_TRUE(logger->initializeDataLoggerForChannel(&logged.device, 0, kLoggedChannel));
    const std::string file = test::cDudiLoggedModule::fileIn(folder);
    // The update tick of the logging page until a row is written.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (firstRow(file).empty() && std::chrono::steady_clock::now() < deadline) {
      logger->checkForUpdatesForDataLogger();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    logger->stopLogging();
    EXPECT_EQ(firstRow(file), test::numpyFloatTexts({volts, amps}, precision));
  }
}

}  // namespace dudiDigitsLogTest
}  // namespace ox3
