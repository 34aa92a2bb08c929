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

  // The line stalls as the Vset goes out, so that the Vset is sent, whatever
  // the moment of the pass it was given in: a question of that pass held
  // would put the module in doubt first, and the Vset would not go.
  far.holdFrom(":VOLT ");
  cDeviceProperty vset(deviceProperty::type_vset, 1500.0);
  vset.channelIndex = 1;
  device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
  const std::string notConfirmed =
      "Vset 1500 V for channel 1 was not confirmed: no acknowledgement came from " + pty.slaveName + ".";
  ASSERT_TRUE(eventually([&] { return containsText(callBack.texts(kChannelLog), notConfirmed); }, kWait))
      << testing::PrintToString(callBack.texts(kChannelLog)) << testing::PrintToString(far.requests());
  EXPECT_TRUE(containsText(callBack.texts(kChannelLog), "Writing failed."));
  const std::vector<std::string> asked = far.requests();
  const size_t held = static_cast<size_t>(
      std::find_if(asked.begin(), asked.end(), [](const std::string& r) { return r.rfind(":VOLT ", 0) == 0; }) -
      asked.begin());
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

// A Vset whose line a silent module records and does not answer: "Writing
// failed." and it is named as not confirmed. The line's module is then in
// doubt: an Ibound and an Iset given meanwhile are said at once as not
// written, and never go, not even once the same module answers again. The
// module takes the Vset later,
// after its read-backs have shown the old value: it is said taken at the
// read-back that shows it, once, and its outcome waits for the read-backs
// meanwhile.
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

  // The line stalls as the Vset goes out, so that the Vset is sent, whatever
  // the moment of the pass it was given in.
  far.setSilentFrom(":VOLT ");
  const auto onChannel = [](deviceProperty::property_type type, double value, uint32_t channel) {
    cDeviceProperty write(type, value);
    write.channelIndex = channel;
    return write;
  };
  device.deviceVirtualWriteData(onChannel(deviceProperty::type_vset, 1500.0, 1), device::cWriteDataOptions());
  EXPECT_TRUE(said("Vset 1500 V for channel 1 was not confirmed: no acknowledgement came from " + pty.slaveName + "."))
      << testing::PrintToString(callBack.texts(kChannelLog));
  EXPECT_TRUE(containsText(callBack.texts(kChannelLog), "Writing failed."));
  device.deviceVirtualWriteData({onChannel(deviceProperty::type_ibound, 0.002, 2),
                                 onChannel(deviceProperty::type_iset, 0.0015, 3)},
                                device::cWriteDataOptions());
  // The link is down while the module is asked who it is, and no module is
  // identified once it is forgotten.
  const std::string down = " was not written: the link to " + device.getConnectionAsString() + " is down.";
  const std::string none = " was not written: no module is identified on " + pty.slaveName + ".";
  const auto saidNotWritten = [&](const std::string& write) {
    return eventually([&] {
      const std::vector<std::string> texts = callBack.texts(kChannelLog);
      return containsText(texts, write + down) || containsText(texts, write + none);
    }, kWait);
  };
  EXPECT_TRUE(saidNotWritten("Ibound 2 mA for channel 2")) << testing::PrintToString(callBack.texts(kChannelLog));
  EXPECT_TRUE(saidNotWritten("Iset 1.5 mA for channel 3")) << testing::PrintToString(callBack.texts(kChannelLog));
  EXPECT_TRUE(device.deviceVirtualDescribeQueuedWrites().empty());
  const size_t asked = far.requests().size();
  ASSERT_TRUE(eventually([&] { return far.requests().size() > asked + 2; }, kWait));
  // The module is asked who it is; once it is forgotten the passes ask the
  // cycle's questions of the channels they have, and send no write.
  const std::vector<std::string> inDoubt = far.requests();
  EXPECT_TRUE(containsText(inDoubt, "*IDN?"));
  for (size_t k = asked; k < inDoubt.size(); ++k)
    EXPECT_NE(inDoubt[k].find('?'), std::string::npos) << "sent while in doubt: " << inDoubt[k];
  far.setSilent(false);
  ASSERT_TRUE(afterACycle());
  for (const std::string& request : far.requests())
    EXPECT_TRUE(request.rfind(":CURR", 0) != 0) << "sent after it was said as not written: " << request;
  ASSERT_TRUE(afterACycle());
  EXPECT_TRUE(device.mWriteOutcomes.awaiting());

  far.withModule([](cSerialDevice& taker) { static_cast<cQuarnDizDevice&>(taker).channels[1].setVoltage = 1500.0; });
  const std::string taken = "Output voltage set to 1500 V (taken by the module after the link came back).";
  EXPECT_TRUE(said(taken)) << testing::PrintToString(callBack.texts(kChannelLog));
  ASSERT_TRUE(afterACycle());
  const std::vector<std::string> messages = callBack.texts(kChannelLog);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), taken), 1);
  EXPECT_EQ(device.mWriteOutcomes.read().taken, before.taken + 1);
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(readingEnds(device));
  EXPECT_FALSE(device.mWriteOutcomes.awaiting());
  EXPECT_EQ(device.mWriteOutcomes.read().notTaken, before.notTaken + 2);
}

}  // namespace
}  // namespace ox3
