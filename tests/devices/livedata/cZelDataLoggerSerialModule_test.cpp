// The data logger on serial-line modules that list their channels right
// below the crate, without a module row: a ZOZ, a ZUZ and a DIZ, each a
// simulated module at the far end of a pty, are logged as one module each
// with the values they sent; a device that gives the logger nothing is named
// with the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/livedata/cZelDataLogger.h"
#include "devices/model/cZelMainData.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace serialModuleLogTest {

using test::cSimulatedSerialModule;
using test::eventually;
using test::readingEnds;

constexpr unsigned kLogMessage = 13;
constexpr long long kFailure = 2;

class cMessageRecorder : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction& action) override {
    if (action.type == kLogMessage) messages.push_back({action.getStringArgument(0), action.getIntArgument(0)});
    return true;
  }
  using cZelVirtual::zelVirtualCallBack;
  bool has(const std::string& text, long long severity) const {
    for (const auto& m : messages)
      if (m.first == text && m.second == severity) return true;
    return false;
  }
  std::vector<std::pair<std::string, long long>> messages;
};

// Our device of kind T on the slave side, a simulated one of the same kind
// on the master side, reading until the pair goes.
template <class T>
class cModuleOnPty {
 public:
  cModuleOnPty(zel::zel_agent_device_type agent, cSimulatedSerialModule::Framing framing,
               unsigned deviceId)
      : simulated(moduleCurves), device(curves) {
    simulated.createAgent(agent);
    device.mPortName = pty.slaveName;
    device.mDeviceId = deviceId;
    device.mCallBack = &callBack;
    far = std::make_unique<cSimulatedSerialModule>(pty, simulated, framing);
  }
  ~cModuleOnPty() {
    EXPECT_TRUE(readingEnds(device)) << "the module's reading thread did not end";
    far.reset();
  }
  // Reads until the module is connected and, when it has channels, a
  // whole cycle after that is complete.
  bool start(bool hasChannels = true) {
    constexpr std::chrono::milliseconds kPatience(20000);
    if (!device.deviceVirtualStartReadingOfData()) return false;
    if (!eventually([&] {
          cOxScopedLock lock(device.mMutex);
          return device.mFlagConnected;
        }, kPatience)) return false;
    if (!hasChannels) return true;
    device.deviceVirtualSetFlagCycleIsComplete(false);
    return eventually([&] { return device.deviceVirtualGetFlagCycleIsComplete(); }, kPatience);
  }

  cZelCurveData moduleCurves;
  cZelCurveData curves;
  test::cPtyPair pty;
  T simulated;
  T device;
  test::cRecordingCallBack callBack;
  std::unique_ptr<cSimulatedSerialModule> far;
};

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<double> rowValues(const std::string& row) {
  std::vector<double> values;
  std::stringstream cells(row);
  std::string cell;
  std::getline(cells, cell, ',');  // the time
  while (std::getline(cells, cell, ',')) values.push_back(std::stod(cell));
  return values;
}

class cSerialModuleLogWallClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.ok());
    settings.fileName = (temp / "log.csv").string();
    settings.interval = 0.0;
  }
  // Starts, takes one row from a completed cycle, stops; the file's lines.
  std::vector<std::string> logOnce(cDevice& device, unsigned slot, unsigned channel) {
    cZelCsvLogger logger(settings, registry, recorder);
    logger.setFileFormat(3);
    EXPECT_TRUE(logger.initializeDataLoggerForChannel(&device, slot, channel));
    EXPECT_TRUE(logger.checkIsLogging());
    device.deviceVirtualSetFlagCycleIsComplete(false);
    EXPECT_TRUE(eventually([&] { return device.deviceVirtualGetFlagCycleIsComplete(); }));
    logger.checkForUpdatesForDataLogger();
    logger.stopLogging();
    return readLines(settings.fileName);
  }

  test::oxTestTempDirectory temp;
  zelCsvLogger::cSettings settings;
  cZelMainData registry;
  cMessageRecorder recorder;
};

TEST_F(cSerialModuleLogWallClockTest, ZozAndZuzAreLoggedAsOneModuleWithTheirChannels) {
  const struct {
    zel::zel_agent_device_type agent;
    std::string label;
  } cases[] = {
      {zel::zel_agent_device_zoz, "quarn ZOZ - 484377"},
      {zel::zel_agent_device_zuz, "quarn ZUZ - 484377"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    cModuleOnPty<cQuarnZozSerialDevice> line(c.agent, cSimulatedSerialModule::Framing::plainEcho, 7);
    ASSERT_TRUE(line.start());
    double sent[2][2] = {};
    line.far->withModule([&](cSerialDevice& d) {
      auto& m = static_cast<cQuarnZozSerialDevice&>(d);
      for (int k = 0; k < 2; ++k) sent[k][0] = m.channels[k].measuredVoltage;
    });
    const std::vector<std::string> file = logOnce(line.device, cDeviceProperty::noIndex, cDeviceProperty::noIndex);
    ASSERT_EQ(file.size(), 6u);
    EXPECT_EQ(file[1], "# connection: serial:" + line.pty.slaveName);
    EXPECT_EQ(file[2], "# modules:");
    EXPECT_EQ(file[3], "#   module0 : " + c.label);
    EXPECT_EQ(file[4],
              "\"Time\",\"Vmeas(module0.Channel 1)\",\"Imeas(module0.Channel 1)\","
              "\"Vmeas(module0.Channel 2)\",\"Imeas(module0.Channel 2)\"");
    const std::vector<double> values = rowValues(file[5]);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_DOUBLE_EQ(values[0], sent[0][0]);
    EXPECT_DOUBLE_EQ(values[2], sent[1][0]);
    EXPECT_FALSE(std::isnan(values[1]));
  }
}

// The logging page hands a channel of a module without module row with the
// slot of the channel's row (all modules).
TEST_F(cSerialModuleLogWallClockTest, OneChannelOfAZozAndAllChannelsOfADiz) {
  {
    cModuleOnPty<cQuarnZozSerialDevice> line(zel::zel_agent_device_zoz,
                                             cSimulatedSerialModule::Framing::plainEcho, 8);
    ASSERT_TRUE(line.start());
    const std::vector<std::string> file = logOnce(line.device, cDeviceProperty::noIndex, 1);
    ASSERT_EQ(file.size(), 6u);
    EXPECT_EQ(file[4], "\"Time\",\"Vmeas(module0.Channel 2)\",\"Imeas(module0.Channel 2)\"");
    EXPECT_EQ(rowValues(file[5]).size(), 2u);
  }
  cModuleOnPty<cQuarnDizDevice> line(zel::zel_agent_device_diz, cSimulatedSerialModule::Framing::echoThenAnswer, 9);
  ASSERT_TRUE(line.start());
  const std::vector<std::string> file = logOnce(line.device, cDeviceProperty::noIndex, cDeviceProperty::noIndex);
  ASSERT_EQ(file.size(), 6u);
  EXPECT_EQ(file[3], "#   module0 : quarn DIZ - 930020");
  EXPECT_EQ(rowValues(file[5]).size(), 12u);  // six channels, Vmeas and Imeas
}

// A device without channels gives no column: the logger names it and why,
// and no log runs.
TEST_F(cSerialModuleLogWallClockTest, ADeviceWithoutChannelsIsNamedWithTheReason) {
  cModuleOnPty<cVorlekHa51Device> line(zel::zel_agent_device_do51r, cSimulatedSerialModule::Framing::noEcho, 10);
  line.device.mInterfaceType = zel::interface_do51r;
  ASSERT_TRUE(line.start(false));
  cZelCsvLogger logger(settings, registry, recorder);
  EXPECT_FALSE(logger.initializeDataLoggerForCrate(&line.device));
  EXPECT_FALSE(logger.checkIsLogging());
  EXPECT_TRUE(recorder.has("Cannot log serial:" + line.pty.slaveName + ": it lists no module and no channel.",
                           kFailure));
  EXPECT_TRUE(recorder.has("Failed to open device.", kFailure));
  EXPECT_FALSE(line.device.lockAndGetFlagVetoClosingOfDevice());

  cModuleOnPty<cQuarnZozSerialDevice> zoz(zel::zel_agent_device_zoz, cSimulatedSerialModule::Framing::plainEcho, 11);
  ASSERT_TRUE(zoz.start());
  EXPECT_FALSE(logger.initializeDataLoggerForChannel(&zoz.device, cDeviceProperty::noIndex, 7));
  EXPECT_TRUE(recorder.has("Cannot log serial:" + zoz.pty.slaveName + ": module quarn ZOZ - 484377 has no channel 7.",
                           kFailure));
}

}  // namespace serialModuleLogTest
}  // namespace ox3
