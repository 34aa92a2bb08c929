#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/deviceLogsTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

// A CAN module whose link drops and that logs on again keeps its channel
// rows with their last values while it reconnects, as an SCPI module does.

namespace ox3 {
namespace dudiDropTest {

using test::eventually;

constexpr unsigned char kLogOnCommand = 0xD8;

size_t logOnAnswers(test::cSimulatedGateway& gateway) {
  const std::vector<cQuarnDudiCanFrame> frames = gateway.received();
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [](const cQuarnDudiCanFrame& f) {
    return f.length == 2 && f.data[0] == kLogOnCommand;
  }));
}

struct cRows {
  size_t channels = 0;
  bool responding = false;
  double vmeas = 0;  // of the last channel
};

cRows rowsOf(cQuarnDudiNetworkCanDevice& device) {
  cOxScopedLock lock(device.mMutex);
  cRows rows;
  if (device.modules().empty()) return rows;
  const cDevicePropertyCollection& module = device.modules()[0];
  rows.channels = module.channels.size();
  rows.responding = module.moduleResponding;
  if (!module.channels.empty())
    module.channels.back().getPropertyValueAsDouble(deviceProperty::type_vmeas, rows.vmeas);
  return rows;
}

// How the link goes and comes back.
enum class drop {
  // The module goes silent, then comes back logged off and asks to log on.
  moduleLogsOnAgain,
  // The whole bus goes silent until the connection is lost; the bus is
  // opened anew by itself and logs every module on again.
  busLostThenBack,
};

void dropAndReconnect(drop how, cQuarnDudiNetworkCanDevice& device, test::cSimulatedGateway& gateway,
                      test::cRecordingCallBack& callBack) {
  gateway.silent = true;
  ASSERT_TRUE(eventually([&] { return !rowsOf(device).responding; }));
  if (how == drop::moduleLogsOnAgain) {
    cOxScopedLock lock(gateway.agent.mMutex);
    gateway.agent.modules()[0].createPropertyIntegerValue(deviceProperty::type_connection_status, 3);
  } else {
    ASSERT_TRUE(eventually([&] {
      const std::vector<std::string> texts = callBack.texts(215);
      return std::find(texts.begin(), texts.end(), "CAN connection lost") != texts.end();
    }, std::chrono::seconds(10)));
  }
  gateway.silent = false;
}

TEST(cQuarnDudiDeviceDropWallClockTest, AModuleThatLogsOnAgainKeepsItsRows) {
  for (drop how : {drop::moduleLogsOnAgain, drop::busLostThenBack}) {
    SCOPED_TRACE(how == drop::moduleLogsOnAgain ? "module logs on again" : "bus lost, then back");
    test::cRecordingCallBack callBack;
    test::cSimulatedGateway gateway(24, 5);
    cQuarnDudiNetworkCanDevice device;
    test::connectToGateway(device, gateway, &callBack);
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually([&] {
      const cRows rows = rowsOf(device);
      return rows.channels == 16 && rows.responding && rows.vmeas == 1900.0;
    }, std::chrono::seconds(20)));
    const double vmeas = rowsOf(device).vmeas;
    const size_t logOns = logOnAnswers(gateway);

    size_t fewestChannels = 16;
    bool keptValues = true;
    auto look = [&] {
      const cRows rows = rowsOf(device);
      fewestChannels = std::min(fewestChannels, rows.channels);
      keptValues = keptValues && rows.vmeas == vmeas;
      return rows;
    };
    dropAndReconnect(how, device, gateway, callBack);
    ASSERT_TRUE(eventually([&] { return look().responding && logOnAnswers(gateway) > logOns; },
                           std::chrono::seconds(20)));
    // Some more passes after the log-on, while the module is read anew.
    for (int i = 0; i < 500; ++i) {
      look();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(fewestChannels, 16u) << "the channel list was never emptied";
    EXPECT_TRUE(keptValues) << "the rows kept their last values";
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  }
}

// A write queued while the bus is lost is said as not written, on its
// channel and as the channel's status, and never reaches the module, also
// once the bus is back.
TEST(cQuarnDudiDeviceDropWallClockTest, AWriteWhileTheBusIsLostIsSaidAsNotWritten) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return rowsOf(device).channels == 16 && rowsOf(device).responding; },
                         std::chrono::seconds(20)));
  auto agentVset = [&] {
    cOxScopedLock lock(gateway.agent.mMutex);
    double value = 0;
    gateway.agent.modules()[0].channels[3].getPropertyValueAsDouble(deviceProperty::type_vset, value);
    return value;
  };
  const double before = agentVset();
  ASSERT_NE(before, 333.0);
  gateway.silent = true;
  ASSERT_TRUE(eventually([&] {
    const std::vector<std::string> texts = callBack.texts(215);
    return std::find(texts.begin(), texts.end(), "CAN connection lost") != texts.end();
  }, std::chrono::seconds(10)));
  cDeviceProperty vset(deviceProperty::type_vset, 333.0);
  vset.slotIndex = 0;
  vset.channelIndex = 3;
  ASSERT_TRUE(device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
  const std::string said = cDeviceProperty::getTypeAsString(deviceProperty::type_vset) +
                           " 333 V was not written: the link to " + device.getConnectionAsString() + " is down.";
  ASSERT_TRUE(eventually([&] {
    for (const cZelAction& action : callBack.all())
      if (action.type == 217 && action.getIntArgument(2) == 3 && action.getStringArgument(0) == said) return true;
    return false;
  }));
  cDeviceProperty status(deviceProperty::type_status_453);
  status.crateIndex = device.mDeviceId;
  status.slotIndex = 0;
  status.channelIndex = 3;
  ASSERT_TRUE(device.deviceVirtualUpdateData(status));
  EXPECT_EQ(status.text, said);

  // A module-wide write names itself on the module's line.
  cDeviceProperty allOff(deviceProperty::type_switch_all_channels_off);
  allOff.slotIndex = 0;
  ASSERT_TRUE(device.deviceVirtualWriteData(allOff, device::cWriteDataOptions()));
  const std::string allOffSaid =
      "Switch All Channels Off was not written: the link to " + device.getConnectionAsString() + " is down.";
  EXPECT_TRUE(eventually([&] {
    for (const cZelAction& action : callBack.all())
      if (action.type == 216 && action.getIntArgument(1) == 0 && action.getStringArgument(0) == allOffSaid)
        return true;
    return false;
  }));

  gateway.silent = false;
  cDeviceProperty reconnect(deviceProperty::type_reconnect);
  ASSERT_TRUE(device.deviceVirtualWriteData(reconnect, device::cWriteDataOptions()));
  ASSERT_TRUE(eventually([&] { return rowsOf(device).responding; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(agentVset(), before) << "nothing is sent again by itself";
  device.deviceVirtualStopReadingOfData();
  EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

// Frames of the device to the module at `address` that reached the bus.
size_t framesTo(const std::vector<cQuarnDudiCanFrame>& frames, int address) {
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const cQuarnDudiCanFrame& f) {
    return static_cast<int>(f.moduleAddress()) == address;
  }));
}

bool anySays(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The gateway goes astray for longer than the bus may be silent: it sends
// garbage and passes nothing to its bus, so the line resets the device
// sends reach no module. Meanwhile the module at address 3 is replaced by
// one of another serial number, which asks to log on. Once the gateway is
// whole again the new module's log-on starts its reading anew: it is asked
// its serial number, said as the replacement and read on. The module beside
// it, still logged on, is read on too, and a Vset given for it is written.
TEST(cQuarnDudiDeviceDropWallClockTest, EveryModuleIsReadAgainAfterTheGatewaySentGarbage) {
  constexpr int kReplaced = 3, kBeside = 5;
  constexpr unsigned kCrateLog = 215, kModuleLog = 216;
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, {kReplaced, kBeside}, "127.0.0.2", 0, test::findFreePort());
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  const auto responding = [&](size_t slot) {
    cOxScopedLock lock(device.mMutex);
    return device.modules().size() == 2 && device.modules()[slot].moduleResponding &&
           device.modules()[slot].channels.size() == 16;
  };
  ASSERT_TRUE(eventually([&] { return responding(0) && responding(1); }, std::chrono::seconds(20)));
  const auto slotOf = [&](int address) {
    cOxScopedLock lock(device.mMutex);
    int id = -1;
    device.modules()[0].getPropertyValueAsInteger(deviceProperty::type_can_device_id, id);
    return id == address ? 0u : 1u;
  };
  const unsigned beside = slotOf(kBeside);

  gateway.garbage = true;
  ASSERT_TRUE(eventually([&] { return anySays(callBack.texts(kCrateLog), "CAN connection lost"); },
                         std::chrono::seconds(10)));
  gateway.replaceModule(kReplaced, 4242);
  // Line resets sent while the gateway passes nothing on.
  const auto resets = [&] {
    const std::vector<cQuarnDudiCanFrame> frames = gateway.received();
    return std::count_if(frames.begin(), frames.end(),
                         [](const cQuarnDudiCanFrame& f) { return f.length >= 1 && f.data[0] == 0xC8; });
  };
  const auto resetsAtTheLoss = resets();
  ASSERT_TRUE(eventually([&] { return resets() >= resetsAtTheLoss + 2; }, std::chrono::seconds(20)));
  gateway.garbage = false;

  ASSERT_TRUE(eventually(
      [&] {
        const std::vector<std::string> lines = callBack.texts(kModuleLog);
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
          return line.find(" was replaced by ") != std::string::npos && line.ends_with(" - 4242.");
        });
      },
      std::chrono::seconds(20)))
      << testing::PrintToString(callBack.texts(kModuleLog)) << testing::PrintToString(callBack.texts(kCrateLog));
  const std::vector<cQuarnDudiCanFrame> atTheReplacement = gateway.taken();
  const auto readOn = [&](int address) {
    return framesTo(gateway.taken(), address) >= framesTo(atTheReplacement, address) + 20;
  };
  EXPECT_TRUE(eventually([&] { return responding(0) && responding(1) && readOn(kReplaced) && readOn(kBeside); },
                         std::chrono::seconds(20)))
      << "frames to the new module: " << framesTo(gateway.taken(), kReplaced) - framesTo(atTheReplacement, kReplaced)
      << ", to the one beside: " << framesTo(gateway.taken(), kBeside) - framesTo(atTheReplacement, kBeside);

  cDeviceProperty vset(deviceProperty::type_vset, 444.0);
  vset.slotIndex = beside;
  vset.channelIndex = 2;
  ASSERT_TRUE(device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
  EXPECT_TRUE(eventually([&] { return anySays(callBack.texts(test::kChannelLog), "Vset set to 444 V."); }))
      << testing::PrintToString(callBack.texts(test::kChannelLog));
  device.deviceVirtualStopReadingOfData();
  EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

}  // namespace dudiDropTest
}  // namespace ox3
