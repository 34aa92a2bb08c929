// A DIZ module (simulated, on a pseudo-terminal) behind a line that stalls
// with a Vset among the lines it holds, then releases them at the pace of a
// 1,200-baud line: the values the device keeps are each its own question's
// answer, and the Vset is said as failed and named as not confirmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"

namespace ox3 {
namespace {

using test::cPtyPair;
using test::cRecordingCallBack;
using test::cSimulatedSerialModule;
using test::containsText;
using test::eventually;
using test::kChannelLog;
using test::readingEnds;

// The readings of a DIZ channel that a late answer could land in.
std::vector<double> dizReadings(const cQuarnChannel& c) {
  return {c.voltageRampSpeed, c.currentRampSpeed, c.maximumTerminalVoltage, c.maximumCurrent,
          c.setVoltage,       c.measuredVoltage,  c.measuredCurrent,        c.setCurrent};
}

bool sameDizReading(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

TEST(cQuarnDizStallWallClockTest, AnswersReleasedAfterAStallFeedNoOtherQuestion) {
  constexpr size_t kSetVoltage = 4;  // in dizReadings
  constexpr auto kWait = std::chrono::seconds(60);
  cZelCurveData moduleCurves;
  cQuarnDizDevice module(moduleCurves);
  module.createAgent(zel::zel_agent_device_diz);
  for (size_t k = 0; k < module.channels.size(); ++k) {
    module.channels[k].setVoltage = 1000.0 + static_cast<double>(k);
    module.channels[k].measuredVoltage = 10.0 + static_cast<double>(k);
  }
  cZelCurveData curves;
  cPtyPair pty;
  cQuarnDizDevice device(curves);
  device.mPortName = pty.slaveName;
  cRecordingCallBack callBack;
  device.mCallBack = &callBack;
  cSimulatedSerialModule far(pty, module, cSimulatedSerialModule::Framing::echoThenAnswer);
  const auto shown = [&] {
    cOxScopedLock lock(device.mMutex);
    std::vector<std::vector<double>> values;
    for (const cQuarnChannel& c : device.channels) values.push_back(dizReadings(c));
    return values;
  };
  const auto afterRequests = [&](size_t count) {
    const size_t from = far.requests().size();
    return eventually([&] { return far.requests().size() > from + count; }, kWait);
  };
  // More than two of the device's cycles of questions.
  constexpr size_t kCycles = 60;

  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(afterRequests(kCycles));
  const std::vector<std::vector<double>> before = shown();
  ASSERT_EQ(before.size(), module.channels.size());

  far.hold();
  const size_t held = far.requests().size();
  cDeviceProperty vset(deviceProperty::type_vset, 1500.0);
  vset.channelIndex = 1;
  device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
  const std::string notConfirmed =
      "Vset 1500 V for channel 1 was not confirmed: no acknowledgement came from " + pty.slaveName + ".";
  ASSERT_TRUE(eventually([&] { return containsText(callBack.texts(kChannelLog), notConfirmed); }, kWait))
      << testing::PrintToString(callBack.texts(kChannelLog));
  EXPECT_TRUE(containsText(callBack.texts(kChannelLog), "Writing failed."));
  // Questions after the Vset, held too.
  ASSERT_TRUE(eventually([&] { return far.requests().size() >= held + 3; }, kWait));
  far.release(std::chrono::milliseconds(8));

  const size_t released = far.requests().size();
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  while (far.requests().size() < released + kCycles) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the module was asked too little to watch it";
    const std::vector<std::vector<double>> now = shown();
    ASSERT_EQ(now.size(), before.size());
    for (size_t k = 0; k < now.size(); ++k) {
      for (size_t v = 0; v < now[k].size(); ++v) {
        const bool written = k == 1 && v == kSetVoltage && now[k][v] == 1500.0;
        ASSERT_TRUE(written || sameDizReading(now[k][v], before[k][v]))
            << "channel " << k << ", reading " << v << ": " << now[k][v] << " where the module says " << before[k][v];
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(readingEnds(device));
}

// A Vset and an Ibound whose lines a silent module records and does not
// answer: "Writing failed." and each named as not confirmed. The module
// takes them later, after its read-backs have shown the old values: each is
// said taken at the read-back that shows it, once, and their outcomes wait
// for the read-backs meanwhile; an Iset the module never takes is not said
// taken.
TEST(cQuarnDizStallWallClockTest, WritesTheModuleTakesLateAreSaidTakenWhenItsReadBacksShowThem) {
  constexpr auto kWait = std::chrono::seconds(60);
  cZelCurveData moduleCurves;
  cQuarnDizDevice module(moduleCurves);
  module.createAgent(zel::zel_agent_device_diz);
  cZelCurveData curves;
  cPtyPair pty;
  cQuarnDizDevice device(curves);
  device.mPortName = pty.slaveName;
  cRecordingCallBack callBack;
  device.mCallBack = &callBack;
  cSimulatedSerialModule far(pty, module, cSimulatedSerialModule::Framing::echoThenAnswer);
  const auto said = [&](const std::string& text) {
    return eventually([&] { return containsText(callBack.texts(kChannelLog), text); }, kWait);
  };
  const auto afterACycle = [&] {
    const size_t from = far.requests().size();
    return eventually([&] { return far.requests().size() > from + quarnDiz::read_step_count + 2; }, kWait);
  };
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(afterACycle());
  const cWriteOutcomes::cCounts before = device.mWriteOutcomes.read();

  far.setSilent(true);
  const auto onChannel = [](deviceProperty::property_type type, double value, uint32_t channel) {
    cDeviceProperty write(type, value);
    write.channelIndex = channel;
    return write;
  };
  device.deviceVirtualWriteData({onChannel(deviceProperty::type_vset, 1500.0, 1),
                                 onChannel(deviceProperty::type_ibound, 0.002, 2),
                                 onChannel(deviceProperty::type_iset, 0.0015, 3)},
                                device::cWriteDataOptions());
  for (const char* write : {"Vset 1500 V for channel 1", "Ibound 2 mA for channel 2", "Iset 1.5 mA for channel 3"})
    EXPECT_TRUE(said(std::string(write) + " was not confirmed: no acknowledgement came from " + pty.slaveName + "."))
        << testing::PrintToString(callBack.texts(kChannelLog));
  EXPECT_TRUE(containsText(callBack.texts(kChannelLog), "Writing failed."));
  far.setSilent(false);
  ASSERT_TRUE(afterACycle());
  ASSERT_TRUE(afterACycle());
  EXPECT_TRUE(device.mWriteOutcomes.awaiting());

  far.withModule([](cSerialDevice& taker) {
    auto& diz = static_cast<cQuarnDizDevice&>(taker);
    diz.channels[1].setVoltage = 1500.0;
    diz.channels[2].maximumCurrent = 0.002;
  });
  const std::vector<std::string> taken = {
      "Output voltage set to 1500 V (taken by the module after the link came back).",
      "Current bound set to 2 mA (taken by the module after the link came back)."};
  for (const std::string& line : taken) EXPECT_TRUE(said(line)) << testing::PrintToString(callBack.texts(kChannelLog));
  ASSERT_TRUE(afterACycle());
  const std::vector<std::string> messages = callBack.texts(kChannelLog);
  for (const std::string& line : taken) EXPECT_EQ(std::count(messages.begin(), messages.end(), line), 1) << line;
  EXPECT_FALSE(containsText(messages, "Output current set to 1.5 mA (taken by the module after the link came back)."));
  EXPECT_EQ(device.mWriteOutcomes.read().taken, before.taken + 2);
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(readingEnds(device));
  EXPECT_FALSE(device.mWriteOutcomes.awaiting()) << "the Iset no read-back showed ends with the reading";
  EXPECT_EQ(device.mWriteOutcomes.read().notTaken, before.notTaken + 1);
}

}  // namespace
}  // namespace ox3
