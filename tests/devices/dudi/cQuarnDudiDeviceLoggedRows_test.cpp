// The data logger's rows of a DUDI module behind the simulated UDP gateway,
// taken far more often than the module's measured readings come: each
// logger pass finds a cycle complete, as it does when the answers of the
// module's currents straggle in one by one. The far end's readings change
// before every pass, so that every answer brings a value of its own; a
// reading whose answer did not come since the row before is written "nan",
// and no row gives the reading of the row before as new.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/devices/dudi/dudiLoggerTestSupport.h"

namespace ox3 {
namespace dudiLoggedRowsTest {

using test::eventually;

constexpr unsigned kChannels = 16;
constexpr int kPasses = 200;
constexpr auto kPassEvery = std::chrono::milliseconds(20);

// At pass k channel c holds 1000 + 40 c + k volts and a millionth of that
// in amperes: every value a float of its own.
double volts(int pass, unsigned channel) { return 1000.0 + 40.0 * channel + pass; }

void holdPass(test::cSimulatedGateway& gateway, int pass) {
  cOxScopedLock lock(gateway.agent.mMutex);
  for (unsigned c = 0; c < kChannels; ++c) {
    cDevicePropertyCollection& channel = gateway.agent.modules()[0].channels[c];
    channel.setPropertyDoubleValue(deviceProperty::type_vmeas, volts(pass, c));
    channel.setPropertyDoubleValue(deviceProperty::type_imeas, 1e-6 * volts(pass, c));
  }
}

// The data rows' cells after the time column, "nan" as NaN.
std::vector<std::vector<double>> readRows(const std::string& file) {
  std::vector<std::vector<double>> rows;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line[0] == '"') continue;
    std::stringstream cells(line);
    std::string cell;
    std::getline(cells, cell, ',');
    std::vector<double>& row = rows.emplace_back();
    while (std::getline(cells, cell, ',')) row.push_back(cell == "nan" ? std::nan("") : std::stod(cell));
  }
  return rows;
}

TEST(cQuarnDudiDeviceLoggedRowsWallClockTest, ARowNeverGivesTheReadingOfTheRowBeforeAsNew) {
  test::cDudiLoggedModule logged;
  cQuarnDudiNetworkCanDevice& device = logged.device;
  holdPass(logged.gateway, 0);
  ASSERT_TRUE(logged.start());
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(device.mMutex);
    double v = 0;
    return !device.modules().empty() && device.modules()[0].channels.size() == kChannels &&
           device.modules()[0].channels[kChannels - 1].getPropertyValueAsDouble(deviceProperty::type_vmeas, v) &&
           v == volts(0, kChannels - 1);
  }, std::chrono::seconds(60))) << "the module's readings never came";

  const test::oxTestTempDirectory folder("dudiloggedrows");
  const std::unique_ptr<cZelCsvLogger> logger = logged.logger(folder, 8);
  ASSERT_TRUE(logger->initializeDataLoggerForCrate(&device));
  std::vector<deviceProperty::property_type> columns;
  for (const cDeviceProperty& p : logger->getDevices().at(0).properties) columns.push_back(p.type);
  for (int pass = 1; pass <= kPasses; ++pass) {
    holdPass(logged.gateway, pass);
    device.deviceVirtualSetFlagCycleIsComplete(true);
    logger->checkForUpdatesForDataLogger();
    std::this_thread::sleep_for(kPassEvery);
  }
  logger->stopLogging();

  const std::vector<std::vector<double>> rows = readRows(test::cDudiLoggedModule::fileIn(folder));
  ASSERT_GT(rows.size(), static_cast<size_t>(kPasses / 2)) << "the logger wrote few rows";
  size_t given = 0, repeated = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] != deviceProperty::type_vmeas && columns[i] != deviceProperty::type_imeas) continue;
      if (std::isnan(rows[r][i])) continue;
      ++given;
      if (r > 0 && rows[r - 1][i] == rows[r][i] && ++repeated <= 5)
        ADD_FAILURE() << "row " << r << " gives " << rows[r][i] << " in column " << i << " as the row before did";
    }
  }
  EXPECT_GT(given, 0u) << "no row gave a reading";
  EXPECT_EQ(repeated, 0u) << "of " << given << " readings given";
}

}  // namespace dudiLoggedRowsTest
}  // namespace ox3
