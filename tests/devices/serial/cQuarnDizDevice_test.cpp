/*
 * Drives a cQuarnDizDevice in three ways: by calling its answer setters directly, by letting it
 * read through a pty, and by making it play the module itself. In the pty tests, the device's
 * reading loop sends queries to a far end that echoes them and answers, either from the script in
 * cScriptedDiz or through a second cQuarnDizDevice set up with createAgent. Those tests set port
 * name, callback and script before reading starts, wait with eventually() for a request or state
 * to appear, and stop with readingEnds(). While the loop runs, device fields are read under
 * mMutex; after it has ended they are read without it.
 */
#include "devices/serial/cQuarnDizDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/zel/cCurveDefinition.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/devicePropertyTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"

namespace ox3 {
namespace {

using test::cCountingWaitClock;
using test::cPtyFarEnd;
using test::cPtyPair;
using test::cRecordingCallBack;
using test::cSimulatedSerialModule;
using test::containsText;
using test::eventually;
using test::kChannelLog;
using test::kCrateLog;
using test::propertyType;
using test::readingEnds;

std::vector<cOxString> words(std::initializer_list<const char*> texts) {
  std::vector<cOxString> result;
  for (const char* text : texts) result.emplace_back(text);
  return result;
}

// Calls the setters without a port, on a device that still has its two default channels. Answers
// arrive already split into one text per value, so the number of texts has to fit the number of
// channels.
TEST(cQuarnDizDeviceTest, SettersFollowTheAnswerFormat) {
  cZelCurveData curves;
  cQuarnDizDevice device(curves);
  bool changed = false;
  // Three answers for two channels are refused as a whole, and `changed` stays false.
  auto three = words({"1V", "2V", "3V"});
  EXPECT_FALSE(device.setChannelVoltage(three, changed));
  EXPECT_FALSE(changed);
  // The unit is accepted in either case: channel 1 gets its 12.5 from "12.5v".
  auto volts = words({"12.5V", "12.5v"});
  EXPECT_TRUE(device.setChannelVoltage(volts, changed));
  EXPECT_TRUE(changed);
  EXPECT_DOUBLE_EQ(device.channels[1].setVoltage, 12.5);
  // "#64" is read as hexadecimal, 6 * 16 + 4 = 100, so both channels end at the same trip time.
  auto times = words({"100ms", "#64"});
  EXPECT_TRUE(device.setChannelTripTime(times, changed));
  EXPECT_EQ(device.channels[0].delayedTripTime, 100);
  EXPECT_EQ(device.channels[1].delayedTripTime, 100);
  // A negative time does not overwrite the stored one: channel 0 keeps the 100 ms from the step
  // before.
  auto negative = words({"-5ms", "x"});
  device.setChannelTripTime(negative, changed);
  EXPECT_EQ(device.channels[0].delayedTripTime, 100);
  auto flags = words({"1", "2", "3"});
  EXPECT_FALSE(device.setModuleFlags(flags, changed));
  // A false return does not mean that nothing was stored: the 24 V supply value is taken although
  // the call reports failure.
  auto temperature = words({"30C", "24V"});
  EXPECT_FALSE(device.setModuleTemperature(temperature, changed));
  EXPECT_DOUBLE_EQ(device.module.supplyVoltage24V, 24.0);

  // Channel 0 reports 0 V and channel 1 reports 3000 V. The module's nominal voltage ends at 3000,
  // and the differing channel values set up both ramp cases below.
  auto nominal = words({"0V", "3000V"});
  device.setChannelNominalVoltage(nominal, changed);
  EXPECT_DOUBLE_EQ(device.module.nominalVoltage, 3000.0);
  auto current = words({"0.003A", "0.003A"});
  device.setChannelNominalCurrent(current, changed);
  // The first text is the voltage ramp and the second the current ramp, both in percent of nominal
  // per second. For channel 1 that gives 3000 V * 5 / 100 = 150 V/s and 0.003 A * 2 / 100 =
  // 0.00006 A/s.
  auto ramps = words({"5%/s", "2%/s"});
  EXPECT_TRUE(device.setModuleRamp(ramps, changed));
  EXPECT_DOUBLE_EQ(device.channels[0].voltageRampSpeed, 5.0) << "nominal 0: the percentage itself";
  EXPECT_DOUBLE_EQ(device.channels[1].voltageRampSpeed, 150.0);
  EXPECT_DOUBLE_EQ(device.channels[1].currentRampSpeed, 0.00006);

  EXPECT_FALSE(device.setChannelCount(65)) << "a garbled count keeps the channels";
  EXPECT_EQ(device.channels.size(), 2u);
  // The channel list carries its own leading space, so it can be appended straight to a command.
  // With one channel it is empty and the command goes out without a list.
  EXPECT_TRUE(device.setChannelCount(6));
  EXPECT_EQ(device.getAllChannelString(), " (@0-5)");
  EXPECT_TRUE(device.setChannelCount(1));
  EXPECT_EQ(device.getAllChannelString(), "");

  // Failures count only in a row. Two failures, a success and two more make four in total, yet
  // query 4 stays available; the next one is the third since the success and drops it.
  for (int i = 0; i < 2; ++i) device.queryFailed(4);
  device.querySucceeded(4);
  for (int i = 0; i < 2; ++i) device.queryFailed(4);
  EXPECT_TRUE(device.checkQueryFunctionalityIsAvailable(4));
  device.queryFailed(4);
  EXPECT_FALSE(device.checkQueryFunctionalityIsAvailable(4));
}

// A DIZ module played from a script: echo, then the answer line; settings
// get the echo only.
class cScriptedDiz {
 public:
  explicit cScriptedDiz(const cPtyPair& pty)
      : far(pty, '\n', [this](const std::string& line) { return answer(line); }) {}

  // Returns a copy taken under the mutex, so a test can search it while answer() goes on
  // appending.
  std::vector<std::string> requests() {
    const std::lock_guard<std::mutex> lock(mutex);
    return lines;
  }
  // Set it before the device starts reading, because answer() reads it without taking the mutex.
  std::string channelCount = "4";

 private:
  // Matches on the line without its '\r' but echoes `raw`, so the echo still has the line ending
  // the device sent. Most queries are matched by prefix, which lets the channel list after them
  // vary. The order of the branches matters: the general '?' test must come after the specific
  // ones, or ":CONF:AVER?" would get "0,0,0,0" instead of its empty answer. A line without '?' is
  // taken as a setting.
  std::string answer(const std::string& raw) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    {
      const std::lock_guard<std::mutex> lock(mutex);
      lines.push_back(line);
    }
    std::string reply;
    if (line == "*IDN?") reply = "QUARN,DIZ 30 305,930020,1.11";
    else if (line == ":READ:MOD:CHAN?") reply = channelCount;
    else if (line.rfind(":READ:VOLT:NOM?", 0) == 0) reply = "3000V,3000V,3000V,3000V";
    else if (line.rfind(":MEAS:VOLT?", 0) == 0) reply = "100.5V,101V,102V,103V";
    else if (line.rfind(":READ:VOLT?", 0) == 0) reply = "1500V,1500V,0V,0V";
    else if (line == ":CONF:AVER?") reply = "";  // not supported: an empty answer
    else if (line.find('?') != std::string::npos) reply = "0,0,0,0";
    else return raw + "\n";
    return raw + "\n" + reply + "\r\n";
  }

  std::mutex mutex;
  std::vector<std::string> lines;

 public:
  // Declared last, so that it is built after the mutex, the lines and the channel count its
  // callback uses, and destroyed before them.
  cPtyFarEnd far;
};

TEST(cQuarnDizDeviceTest, IdentifiesReadsWritesAndIsRemoved) {
  cZelCurveData curves;
  cPtyPair pty;
  cQuarnDizDevice device(curves);
  device.mPortName = pty.slaveName;
  cRecordingCallBack callBack;
  device.mCallBack = &callBack;
  cScriptedDiz module(pty);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  // The list (@0-3) shows that the channel count of 4 has been taken over; with the two default
  // channels the query would end in (@0-1).
  ASSERT_TRUE(eventually([&] { return containsText(module.requests(), ":READ:VOLT:NOM? (@0-3)"); }));
  {
    cOxScopedLock lock(device.mMutex);
    EXPECT_EQ(device.mInterfaceType, zel::interface_diz);
    EXPECT_EQ(device.channels.size(), 4u);
    EXPECT_EQ(device.moduleName, "quarn DIZ");
  }
  cDeviceProperty vset(propertyType(189), 1500.0);
  vset.channelIndex = 1;
  device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
  std::vector<std::string> r;
  // `sent` points into `r`, so it is searched again after each refill. It is kept outside the
  // lambda because the check below looks at the request after it, which is why the wait also
  // requires that one to exist.
  auto sent = r.end();
  ASSERT_TRUE(eventually([&] {
    r = module.requests();
    sent = std::find(r.begin(), r.end(), ":VOLT 1500,(@1)");
    return sent != r.end() && sent + 1 != r.end();
  }));
  EXPECT_EQ(*(sent + 1), ":READ:VOLT? (@0-3)");
  // By the fifth nominal voltage query the loop has run well past three passes, so a count of
  // exactly 3 for ":CONF:AVER?" means the device stopped asking, not that the test looked too
  // early.
  ASSERT_TRUE(eventually([&] {
    std::vector<std::string> all = module.requests();
    return std::count(all.begin(), all.end(), ":READ:VOLT:NOM? (@0-3)") >= 5;
  }, std::chrono::milliseconds(20000)));
  r = module.requests();
  EXPECT_EQ(std::count(r.begin(), r.end(), ":CONF:AVER?"), 3) << "dropped after three failures";
  EXPECT_TRUE(containsText(callBack.texts(kChannelLog), "Output voltage set to 1500 V."));
  EXPECT_TRUE(containsText(callBack.texts(kChannelLog), "Connection established."));
  {
    // Both values come from the script: ":READ:VOLT?" reports 1500 V for channel 1 whatever was
    // written, so this checks the parsing of answers and not that the module kept the write.
    cOxScopedLock lock(device.mMutex);
    EXPECT_DOUBLE_EQ(device.channels[0].measuredVoltage, 100.5);
    EXPECT_DOUBLE_EQ(device.channels[1].setVoltage, 1500.0);
  }
  std::vector<zel::cCurveDefinition> list;
  device.deviceVirtualGetAssociatedCurves(cDeviceProperty(deviceProperty::type_crate), list);
  EXPECT_EQ(list.size(), 8u);
  ASSERT_TRUE(readingEnds(device));
  EXPECT_EQ(device.getFileDescriptor(), 0);
}

// Each write goes out as its command, the cycle reads its value back in the
// same pass, and the message goes to the level the write addressed.
TEST(cQuarnDizDeviceTest, WritesAreReadBackAndReportedOnTheirLevel) {
  cZelCurveData curves;
  cPtyPair pty;
  cQuarnDizDevice device(curves);
  device.mPortName = pty.slaveName;
  cRecordingCallBack callBack;
  device.mCallBack = &callBack;
  cScriptedDiz module(pty);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return containsText(module.requests(), ":READ:VOLT:NOM? (@0-3)"); }));
  // One write and what it must cause: the command sent, the query right after it, and the message
  // on the channel or crate log. The value is in `real` unless `integer` is nonzero.
  struct cWrite {
    deviceProperty::property_type type;
    unsigned channel;
    double real;
    int integer;
    const char* command;
    const char* readBack;
    unsigned log;
    const char* message;
  };
  using namespace deviceProperty;
  // The types for all channels address (@0-3) even though their row gives channel 0. "*RST" has to
  // stay last, because the wait below takes its arrival as the end of the queue.
  const cWrite writes[] = {
      {type_channel_clear_events, 2, 0.0, 0, ":EVENT CLEAR,(@2)", ":READ:CHAN:EV:STAT? (@0-3)", kChannelLog,
       "Events were cleared."},
      {type_ibound, 0, 0.002, 0, ":CURR:BOU 0.002,(@0)", ":READ:CURR? (@0-3)", kChannelLog,
       "Current bound set to 2 mA."},
      {type_switch_all_channels_off, 0, 0.0, 0, ":VOLT OFF,(@0-3)", ":READ:CHAN:EV:MASK? (@0-3)", kChannelLog,
       "Switched off."},
      {type_trip_time_of_all_channels, 0, 0.0, 250, ":CONF:TRIP:TIME 250,(@0-3)", ":CONF:TRIP:TIME? (@0-3)",
       kChannelLog, "Trip time set to 250 ms."},
      {type_module_control_kill_enable, 0, 0.0, 1, ":CONF:KILL ENABLE", ":READ:MOD:CONT?;STAT?;EV:STAT?;MASK?",
       kCrateLog, "Kill enabled."},
      {type_module_reset, 0, 0.0, 0, "*RST", ":READ:VOLT:NOM? (@0-3)", kCrateLog, "Module reset."},
  };
  std::vector<cDeviceProperty> queued;
  for (const cWrite& w : writes) {
    cDeviceProperty property(w.type, w.real);
    // An integer of 0 means the row has no integer value, so a row that needs to write the integer
    // 0 cannot be expressed here.
    if (w.integer != 0) property = cDeviceProperty(w.type, w.integer);
    property.channelIndex = w.channel;
    queued.push_back(property);
  }
  // Handing over all the writes in one call checks that each is still followed by its own
  // read-back, rather than all commands going out first.
  device.deviceVirtualWriteData(queued, device::cWriteDataOptions());
  ASSERT_TRUE(eventually([&] {
    const std::vector<std::string> r = module.requests();
    const auto reset = std::find(r.begin(), r.end(), "*RST");
    return reset != r.end() && reset + 1 != r.end();
  }));
  ASSERT_TRUE(readingEnds(device));
  const std::vector<std::string> r = module.requests();
  for (const cWrite& w : writes) {
    const auto sent = std::find(r.begin(), r.end(), w.command);
    ASSERT_NE(sent, r.end()) << w.command;
    ASSERT_NE(sent + 1, r.end()) << w.command;
    EXPECT_EQ(*(sent + 1), w.readBack) << w.command;
    EXPECT_TRUE(containsText(callBack.texts(w.log), w.message)) << w.message;
  }
}

TEST(cQuarnDizDeviceTest, GarbledChannelCountKeepsTheChannels) {
  cZelCurveData curves;
  cPtyPair pty;
  cQuarnDizDevice device(curves);
  device.mPortName = pty.slaveName;
  cScriptedDiz module(pty);
  // This is 2^64 - 1, far beyond any accepted count; the device must go on with its two default
  // channels and ask for (@0-1).
  module.channelCount = "18446744073709551615";
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return containsText(module.requests(), ":READ:VOLT:NOM? (@0-1)"); }));
  ASSERT_TRUE(readingEnds(device));
  EXPECT_EQ(device.channels.size(), 2u);
}

TEST(cQuarnDizDeviceTest, WritesWithoutChannelsOrNominalValueSendNothing) {
  cZelCurveData curves;
  cPtyPair pty;
  cQuarnDizDevice device(curves);
  device.mPortName = pty.slaveName;
  cScriptedDiz module(pty);
  // Unlike a garbled count, 0 is accepted and leaves the device without channels, so there is
  // neither a channel to address nor a nominal value to turn the ramp into a percentage.
  module.channelCount = "0";
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return containsText(module.requests(), ":READ:VOLT:NOM?"); }));
  cDeviceProperty ramp(propertyType(192), 30.0);
  ramp.channelIndex = 0;
  device.deviceVirtualWriteData({cDeviceProperty(propertyType(135), 100.0), ramp, cDeviceProperty(propertyType(127))},
                                device::cWriteDataOptions());
  // "*CLS" belongs to the last of the three writes. Once it has arrived, the two before it have
  // had their turn, and their absence from the requests is meaningful.
  ASSERT_TRUE(eventually([&] { return containsText(module.requests(), "*CLS"); }));
  ASSERT_TRUE(readingEnds(device));
  for (const std::string& request : module.requests()) {
    // rfind() also finds matches further on, so only position 0 counts as a command of this kind.
    // The space after ":VOLT" ties the check to the setting with a value.
    EXPECT_NE(request.rfind(":VOLT ", 0), 0u) << request;
    EXPECT_NE(request.rfind(":CONF:RAMP", 0), 0u) << request;
  }
  EXPECT_TRUE(device.channels.empty());
}

TEST(cQuarnDizDeviceTest, WithoutScpiTheFailureIsPostedOnce) {
  cZelCurveData curves;
  curves.lockAndSetFlagOptionScpiIsAvailable(false);
  const cCountingWaitClock clock;
  cQuarnDizDevice device(curves);
  device.setWaitClock(clock);
  device.mPortName = "/nonexistent/tty";
  cRecordingCallBack callBack;
  device.mCallBack = &callBack;
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return containsText(callBack.texts(kCrateLog), "Failed to read data from SCPI device."); }));
  // The loop goes on failing through three more of its pauses for a port
  // that is missing.
  const unsigned failedAt = clock.passedMs();
  ASSERT_TRUE(eventually([&] { return clock.passedMs() >= failedAt + 3 * cReadingThreadDevice::retryPauseMs; }));
  const std::vector<std::string> texts = callBack.texts(kCrateLog);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Failed to read data from SCPI device."), 1);
  ASSERT_TRUE(readingEnds(device));
}

TEST(cQuarnDizDeviceTest, SimulatedModuleAnswers) {
  cZelCurveData curves;
  cQuarnDizDevice module(curves);
  module.createAgent(zel::zel_agent_device_diz_avoiding_timeout);
  EXPECT_EQ(module.channels.size(), 6u);
  EXPECT_EQ(module.mInterfaceType, zel::interface_diz_avoiding_timeout);
  for (cQuarnChannel& c : module.channels) c.nominalVoltage = 3000.0;
  module.module.voltageRampPercent = 5.0;
  module.module.currentRampPercent = 2.0;
  // Starts with an empty answer for each request, so "" below means that the module wrote nothing.
  auto reply = [&](const std::string& request) {
    cOxString answer;
    module.serialDeviceVirtualHandleAgentRequest(cOxString(request), answer, false);
    return std::string(answer);
  };
  EXPECT_EQ(reply(":READ:VOLT:NOM? (@0-5)\r\n"), "3000V,3000V,3000V,3000V,3000V,3000V\r\n");
  // A list may mix single channels and ranges: (@1,3-4) switches on channels 1, 3 and 4, which
  // sets their control bits to 8 and leaves the others at 0.
  EXPECT_EQ(reply(":VOLT ON,(@1,3-4)\r\n"), "");
  std::vector<uint32_t> control;
  for (const cQuarnChannel& c : module.channels) control.push_back(c.controlBits);
  EXPECT_EQ(control, (std::vector<uint32_t>{0, 8, 0, 8, 8, 0}));
  // Channel 6 does not exist among the six channels 0 to 5, and one bad channel voids the whole
  // query instead of giving a partial answer. A list without '@' is not answered either.
  EXPECT_EQ(reply(":READ:VOLT? (@0-6)\r\n"), "");
  EXPECT_EQ(reply(":READ:VOLT? (0-5)\r\n"), "");
  // Queries chained with ';' come back as one line, with their answers joined by ';' in the same
  // order.
  EXPECT_EQ(reply(":READ:RAMP:VOLT?;CURR?\r\n"), "5%/s;2%/s\r\n");
  EXPECT_EQ(reply(":READ:CHAN:TEMP? (@0)\r\n"), "nan\r\n");
  EXPECT_EQ(reply(":UNKNOWN:THING\r\n"), "");
  EXPECT_EQ(reply("*IDN?\r\n"), "quarn,DIZ 30 305,930020,1.11\r\n");
  EXPECT_EQ(reply(":VOLT EMCY OFF,(@2)\r\n"), "");
  EXPECT_EQ(module.channels[2].controlBits, 32u);
  const size_t before = module.channels[0].curves.size();
  // The timer event moves the simulated temperature within 30 to below 40 degrees, but adds no
  // curves to channel 0 of a module that is only simulated.
  module.deviceVirtualUpdateTimerEvent();
  EXPECT_GE(module.module.moduleTemperature, 30.0);
  EXPECT_LT(module.module.moduleTemperature, 40.0);
  EXPECT_EQ(module.channels[0].curves.size(), before);
}

TEST(cQuarnDizDeviceTest, SimulatedModuleOverAPty) {
  cZelCurveData moduleCurves;
  cQuarnDizDevice module(moduleCurves);
  module.createAgent(zel::zel_agent_device_diz);
  cZelCurveData curves;
  cPtyPair pty;
  cQuarnDizDevice device(curves);
  device.mPortName = pty.slaveName;
  cRecordingCallBack callBack;
  device.mCallBack = &callBack;
  {
    // Declared in an inner block, so the far end is gone before the final checks and before the
    // module it answers for. Reading is ended inside the block, while the far end still exists.
    cSimulatedSerialModule far(pty, module, cSimulatedSerialModule::Framing::echoThenAnswer);
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually([&] { return containsText(far.requests(), ":READ:VOLT? (@0-5)"); }));
    cDeviceProperty vset(propertyType(189), 1500.0);
    vset.channelIndex = 1;
    cDeviceProperty on(propertyType(94));
    on.channelIndex = 3;
    device.deviceVirtualWriteData({vset, on}, device::cWriteDataOptions());
    // Waits on the reader's own fields, which shows that both writes made the round trip through
    // the simulated module and came back in its answers.
    ASSERT_TRUE(eventually([&] {
      cOxScopedLock lock(device.mMutex);
      return device.channels.size() == 6 && device.channels[1].setVoltage == 1500.0 &&
             device.channels[3].controlBits == 8u;
    }));
    far.withModule([](cSerialDevice& d) {
      EXPECT_EQ(static_cast<cQuarnDizDevice&>(d).channels[1].setVoltage, 1500.0);
    });
    EXPECT_TRUE(containsText(callBack.texts(kChannelLog), "Switched on."));
    ASSERT_TRUE(readingEnds(device));
  }
  EXPECT_EQ(device.serialNumber, "930020");
  EXPECT_EQ(device.firmwareRelease, "N06C2 1.11");
  EXPECT_EQ(device.getFileDescriptor(), 0);
}

TEST(cQuarnDizDeviceTest, ViewsAndFlags) {
  cZelCurveData curves;
  cQuarnDizDevice device(curves);
  // Set by hand, since no port is opened here and the views are built from the two default
  // channels.
  device.mFlagConnected = true;
  cDataTreeOptions options;
  options.groupChannels = true;
  std::vector<cDeviceProperty> rows;
  EXPECT_TRUE(device.deviceVirtualGenerateDataTree(cDeviceProperty(deviceProperty::type_crate), rows, options));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].name, "Channel 1");
  EXPECT_EQ(rows[1].slotIndex, 0xFFFFFFFFu);
  cDeviceProperty channel(deviceProperty::type_channel);
  // Channel 5 is not among the two channels, and its tool tip is reduced to the name.
  channel.channelIndex = 5;
  EXPECT_EQ(device.deviceVirtualGenerateToolTip(channel, options), "Name: Channel 5\n");
  device::cDeviceFlags flags;
  channel.channelIndex = 0;
  EXPECT_TRUE(device.deviceVirtualGetDeviceFlags(channel, flags));
  EXPECT_TRUE(flags.showNextChannel);
  EXPECT_FALSE(flags.showPreviousChannel);
  cDeviceProperty status(propertyType(35));
  status.channelIndex = 2;
  EXPECT_FALSE(device.deviceVirtualGenerateDataTree(status, rows, options));
  // Reading was never started, so the writes stay in pendingWrites. They are queued in order with
  // their types changed from the single channel form to the one for all channels: 189 becomes 135
  // and 577 becomes 145.
  device.deviceVirtualWriteDataAllCrateChannels({cDeviceProperty(propertyType(189), 5.0), cDeviceProperty(propertyType(577))},
                                                device::cWriteDataOptions());
  ASSERT_EQ(device.pendingWrites.size(), 2u);
  EXPECT_EQ(device.pendingWrites.front().type, 135);
  EXPECT_EQ(device.pendingWrites.back().type, 145);
}

}  // namespace
}  // namespace ox3
