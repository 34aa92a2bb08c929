#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/deviceLogsTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

// A queued write that goes nowhere leaves one line naming the write and why,
// where the user looks for it, and counts as not taken; a write behind it
// for a module that still owes answers waits in the queue and goes out.

namespace ox3 {
namespace dudiRefusedWritesTest {

using test::eventually;

constexpr unsigned kModuleLog = 216;
constexpr int kWithChannels = 5, kWithoutChannels = 6;
constexpr unsigned kNoModule = 7;

// The device's slot of the module at the CAN address, once it has gone
// through its first round.
std::optional<unsigned> readSlotOf(cQuarnDudiNetworkCanDevice& device, int address) {
  cOxScopedLock lock(device.mMutex);
  for (unsigned slot = 0; slot < device.modules().size(); ++slot) {
    const cDevicePropertyCollection& module = device.modules()[slot];
    int id = -1;
    if (module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, id) && id == address &&
        module.firstPassDone && module.moduleResponding)
      return slot;
  }
  return std::nullopt;
}

double agentVset(test::cSimulatedGateway& gateway, unsigned channel) {
  cOxScopedLock lock(gateway.agent.mMutex);
  double value = 0;
  gateway.agent.modules()[0].channels[channel].getPropertyValueAsDouble(deviceProperty::type_vset, value);
  return value;
}

// The host's writes that reached the bus, each as its object.
std::vector<unsigned> writtenObjects(test::cSimulatedGateway& gateway) {
  std::vector<unsigned> objects;
  for (const cQuarnDudiCanFrame& frame : gateway.received())
    if (test::isModuleWrite(frame)) objects.push_back((frame.data[0] << 8) | frame.data[1]);
  return objects;
}

size_t controlWordReads(test::cSimulatedGateway& gateway, int address) {
  const std::vector<cQuarnDudiCanFrame> frames = gateway.received();
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const cQuarnDudiCanFrame& f) {
    return (f.identifier & 1) != 0 && static_cast<int>(f.moduleAddress()) == address && f.length == 2 &&
           f.data[0] == 0x10 && f.data[1] == 0x01;
  }));
}

// From now on no answer of a control word reaches the device, and the one
// it read is forgotten once no answer sent before can still come: the
// device has asked the module for it again since.
void forgetControlWord(cQuarnDudiNetworkCanDevice& device, test::cSimulatedGateway& gateway, unsigned slot) {
  if (gateway.dropAnswersOf == 0x1001) return;
  gateway.dropAnswersOf = 0x1001;
  const size_t asked = controlWordReads(gateway, kWithChannels);
  ASSERT_TRUE(eventually([&] { return controlWordReads(gateway, kWithChannels) > asked; }));
  cOxScopedLock lock(device.mMutex);
  device.modules()[slot].properties.erase(deviceProperty::type_module_control);
}

// Where a line stands: the bus, a module's row or a channel's.
enum class where { bus, module, channel };

bool saidAt(test::cRecordingCallBack& callBack, where at, unsigned slot, unsigned channel, const std::string& text) {
  for (const cZelAction& action : callBack.all()) {
    if (action.getStringArgument(0) != text) continue;
    switch (at) {
      case where::bus: if (action.type == test::kCrateLog) return true; break;
      case where::module:
        if (action.type == kModuleLog && action.getIntArgument(1) == static_cast<int>(slot)) return true;
        break;
      case where::channel:
        if (action.type == test::kChannelLog && action.getIntArgument(1) == static_cast<int>(slot) &&
            action.getIntArgument(2) == static_cast<int>(channel))
          return true;
        break;
    }
  }
  return false;
}

// Two modules behind the gateway: one with its 16 channels, one without any.
// For the last cases the control word of the first is forgotten and never
// reaches the device again.
TEST(cQuarnDudiDeviceRefusedWritesWallClockTest, AWriteThatGoesNowhereIsSaidWithItsReason) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, {kWithChannels, kWithoutChannels}, "127.0.0.2", 0, test::findFreePort());
  {
    cOxScopedLock lock(gateway.agent.mMutex);
    gateway.agent.modules()[1].channels.clear();
  }
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  std::optional<unsigned> channels, none;
  ASSERT_TRUE(eventually([&] {
    channels = readSlotOf(device, kWithChannels);
    none = readSlotOf(device, kWithoutChannels);
    return channels && none;
  }, std::chrono::seconds(20)));
  const std::string connection = device.getConnectionAsString();

  enum class given { queued, refusedBeforeTheQueue };
  struct cCase {
    deviceProperty::property_type type;
    int slot;  // the address of the module, or kNoModule
    unsigned channel;
    std::optional<double> volts;
    std::optional<int64_t> integer;
    given how;
    where at;
    std::string said;
    // The write objects that go out all the same.
    std::vector<unsigned> sent;
    bool withoutControlWord = false;
  };
  constexpr unsigned noChannel = cDeviceProperty::noIndex;
  const std::vector<cCase> cases = {
      {deviceProperty::type_switch_channel_on, kWithChannels, 20, {}, {}, given::queued, where::channel,
       "Switch Channel On was not written: the module has no channel 20.", {}},
      {deviceProperty::type_vset, kWithChannels, 16, 100.0, {}, given::queued, where::channel,
       "Vset 100 V was not written: the module has no channel 16.", {}},
      // The frames carry the channel's low byte: 257 is not channel 1.
      {deviceProperty::type_channel_polarity_positive, kWithChannels, 257, {}, {}, given::queued, where::channel,
       "Positive polarity was not written: the module has no channel 257.", {}},
      {deviceProperty::type_output_polarity, kWithChannels, 3, {}, 2, given::queued, where::channel,
       "Output Polarity was not written: there is no polarity 2 (1 is positive, 0 negative).", {}},
      {deviceProperty::type_output_mode_index, kWithChannels, 2, {}, 16, given::queued, where::channel,
       "Output Mode Index was not written: there is no output mode 16 (the modes are 0 to 15).", {}},
      {deviceProperty::type_output_mode_index, kWithChannels, 2, {}, -1, given::queued, where::channel,
       "Output Mode Index was not written: there is no output mode -1 (the modes are 0 to 15).", {}},
      {deviceProperty::type_switch_all_channels_on, kWithoutChannels, noChannel, {}, {}, given::queued, where::module,
       "Switch All Channels On was not written: the module has no channels.", {}},
      {deviceProperty::type_enable_module_kill, kWithChannels, noChannel, {}, {}, given::queued, where::module,
       "Enable kill was not written: the module's control word has not been read yet.", {}, true},
      {deviceProperty::type_module_clear_events, kWithChannels, noChannel, {}, {}, given::queued, where::module,
       "Clear Module And Channel Events was not written: the module's control word has not been read yet, so "
       "only the clearing of its channels' events went out.",
       std::vector<unsigned>(16, 0x4002), true},
      {deviceProperty::type_vset, kNoModule, 1, 100.0, {}, given::queued, where::bus,
       "Vset 100 V was not written: there is no module 7 on " + connection + ".", {}},
      // The program's own refusal of a write that never reached the queue
      // names it in the family's words and marks the channel's cell.
      {deviceProperty::type_channel_polarity_positive, kWithChannels, 4, {}, {}, given::refusedBeforeTheQueue,
       where::channel, "Positive polarity was not written: the program ends.", {}},
  };
  double marker = 200.0;
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.said);
    if (c.withoutControlWord) forgetControlWord(device, gateway, *channels);
    const unsigned slot = c.slot == kWithChannels      ? *channels
                          : c.slot == kWithoutChannels ? *none
                                                       : kNoModule;
    const uint64_t notTaken = device.mWriteOutcomes.read().notTaken;
    const std::vector<unsigned> before = writtenObjects(gateway);
    cDeviceProperty write(c.type);
    if (c.volts) write = cDeviceProperty(c.type, *c.volts);
    if (c.integer) {
      write.dataType = deviceProperty::data_int32;
      write.integerValue = *c.integer;
    }
    write.slotIndex = slot;
    write.channelIndex = c.channel;
    if (c.how == given::queued)
      ASSERT_TRUE(device.deviceVirtualWriteData(write, device::cWriteDataOptions()));
    else
      device.deviceVirtualRefuseWrites({write}, "the program ends");
    EXPECT_TRUE(eventually([&] { return saidAt(callBack, c.at, slot, c.channel, c.said); }))
        << ::testing::PrintToString(callBack.texts(test::kChannelLog)) << "\n"
        << ::testing::PrintToString(callBack.texts(kModuleLog)) << "\n"
        << ::testing::PrintToString(callBack.texts(test::kCrateLog));
    // The reading thread counts the write after it said it.
    EXPECT_TRUE(eventually([&] { return device.mWriteOutcomes.read().notTaken >= notTaken + 1; }));
    EXPECT_EQ(device.mWriteOutcomes.read().notTaken, notTaken + 1) << "counted as not taken";
    if (c.at == where::channel && c.channel < 16) {
      cDeviceProperty status(deviceProperty::type_status_453);
      status.crateIndex = device.mDeviceId;
      status.slotIndex = slot;
      status.channelIndex = c.channel;
      ASSERT_TRUE(device.deviceVirtualUpdateData(status));
      EXPECT_EQ(status.text, c.said) << "the channel's cell says it";
    }
    // A Vset queued behind it goes out once its module owes no answer, so
    // nothing of the refused write is still to come; it is said set once
    // its read-back showed it, its outcome counted before the next case.
    marker += 1;
    cDeviceProperty vset(deviceProperty::type_vset, marker);
    vset.slotIndex = *channels;
    vset.channelIndex = 9;
    ASSERT_TRUE(device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
    const std::string set = "Vset set to " + std::to_string(static_cast<int>(marker)) + " V.";
    ASSERT_TRUE(eventually([&] { return saidAt(callBack, where::channel, *channels, 9, set); }));
    EXPECT_EQ(agentVset(gateway, 9), marker);
    // The Vset may go out twice on a slow machine.
    std::vector<unsigned> after = writtenObjects(gateway);
    after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size()));
    std::erase(after, 0x4100u);
    EXPECT_EQ(after, c.sent) << "only these writes went out";
  }
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

}  // namespace dudiRefusedWritesTest
}  // namespace ox3
