/*
 * Runs DUDI devices along their whole path: a test queues a property, the device's reading thread
 * sends it as CAN frames, a simulated gateway or serial adapter passes them to an agent that plays
 * the module, and the answers come back as device values and log lines. Results arrive on other
 * threads, so the tests wait for them with eventually and read shared values under the owner's
 * mutex. A test that starts the reading thread also stops it and waits until the device can be
 * removed. Other tests need no module: buses that do not open, menus, flags, the registry and
 * firmware-dependent steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cZelMainData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/deviceLogsTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using test::eventually;

using test::kCrateLog;
constexpr unsigned kModuleLog = 216;
using test::kChannelLog;

bool contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The length is compared first, as the unsigned subtraction would wrap for a text shorter than the
// ending.
bool containsEnding(const std::vector<std::string>& texts, const std::string& ending) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
  });
}

// A read request has the lowest identifier bit set, and its object number stands high byte first:
// 61 02 is 0x6102. The gateway's list only grows during a test, so callers compare a count with an
// earlier one.
size_t countReads(const std::vector<cQuarnDudiCanFrame>& frames, unsigned short object) {
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const auto& f) {
    return (f.identifier & 1) != 0 && f.length >= 2 && ((f.data[0] << 8) | f.data[1]) == object;
  }));
}

template <typename Device>
bool identified(Device& device) {
  // The reading thread changes the modules, so the whole check runs under the device's mutex.
  cOxScopedLock lock(device.mMutex);
  if (device.modules().empty()) return false;
  const cDevicePropertyCollection& module = device.modules()[0];
  std::string description;
  double vmeas = 0;
  // The channel count is tested first, which makes channels[15] valid. A measured voltage on that
  // last channel shows that the values were read as well, not just the module's structure.
  return module.channels.size() == 16 &&
         module.getPropertyValueAsString(deviceProperty::type_description_529, description) &&
         description == "DO164-10v805ARU" &&
         module.channels[15].getPropertyValueAsDouble(deviceProperty::type_vmeas, vmeas) &&
         vmeas == 1900.0;
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves this helper only; the
// test itself goes on. Success means that the write was accepted for the queue, not that the
// module has it.
template <typename Device>
void queueVset(Device& device, unsigned channel, double volts) {
  cDeviceProperty vset(deviceProperty::type_vset, volts);
  vset.slotIndex = 0;
  vset.channelIndex = channel;
  ASSERT_TRUE(device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
}

// What the simulated module itself holds, as opposed to what the device believes or reports.
double agentVset(cQuarnDudiNetworkCanDevice& agent, unsigned channel) {
  cOxScopedLock lock(agent.mMutex);
  double value = 0;
  agent.modules()[0].channels[channel].getPropertyValueAsDouble(deviceProperty::type_vset, value);
  return value;
}

// The device reads and writes a simulated module through a network gateway
// on 127.0.0.2, with its communication log as a real file.
TEST(cQuarnDudiDeviceCycleWallClockTest, ThroughTheNetworkGateway) {
  test::oxTestTempDirectory directory;
  cZelCurveData curves;
  const std::string logPath = (directory.path() / "communication.log").string();
  ASSERT_TRUE(curves.openCommunicationLog(logPath));
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);

  // Declared after the call back and the gateway, so it is destroyed before them.
  cQuarnDudiNetworkCanDevice device(curves);
  test::connectToGateway(device, gateway, &callBack);
  // Taken before the start, since identification on the reading thread raises it.
  const int structureBefore = device.getStructureUpdateIndex();
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());

  ASSERT_TRUE(eventually([&] { return identified(device); }));
  EXPECT_TRUE(contains(callBack.texts(kCrateLog), "CAN connection established"));
  EXPECT_GT(device.getStructureUpdateIndex(), structureBefore);
  {
    cOxScopedLock lock(device.mMutex);
    std::string firmware;
    device.modules()[0].getPropertyValueAsString(deviceProperty::type_firmware_528, firmware);
    EXPECT_EQ(firmware, "E08F2");
    EXPECT_TRUE(device.mFlagConnected);
    EXPECT_EQ(device.mInterfaceType, zel::interface_network_can_dudi);
  }
  // The line reset went out first, to address 0.
  const auto frames = gateway.received();
  // Frames 0 and 3 are looked at below, so there must be four.
  ASSERT_GE(frames.size(), 4u);
  EXPECT_EQ(frames[0].identifier, 0x004u);
  EXPECT_EQ(test::dataOf(frames[0]), (test::Bytes{0xC8}));
  EXPECT_EQ(test::dataOf(frames[3]), (test::Bytes{0xF8, 0x00, 0x01}));

  // A queued set value goes out, is read back and reported.
  queueVset(device, 2, 100.5);
  // Three separate stages: the module holds the value, the log line is out, and the device shows
  // the value from its own reading.
  ASSERT_TRUE(eventually([&] { return agentVset(gateway.agent, 2) == 100.5; }));
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Vset set to 100.5 V."); }));
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(device.mMutex);
    double value = 0;
    device.modules()[0].channels[2].getPropertyValueAsDouble(deviceProperty::type_vset, value);
    return value == 100.5;
  }));
  // A write for a channel the module does not have reaches no channel.
  queueVset(device, 257, 7.0);
  queueVset(device, 3, 12.0);
  ASSERT_TRUE(eventually([&] { return agentVset(gateway.agent, 3) == 12.0; }));
  EXPECT_EQ(agentVset(gateway.agent, 1), 100.0);

  // Each kind of action goes out and is reported on its level: switches of
  // a channel, of the module's control word and of all channels, the
  // clearing of the module's events, a module value and a channel value.
  struct cAction {
    deviceProperty::property_type type;
    unsigned channel;
    double real;
    int64_t integer;
    unsigned log;
    // Only the ending is compared, so a case need not spell out what the line says before it.
    const char* ending;
  };
  const cAction actions[] = {
      {deviceProperty::type_switch_channel_on, 1, 0.0, 0, kChannelLog, "Switched on."},
      {deviceProperty::type_channel_emergency_off, 4, 0.0, 0, kChannelLog, "Emergency off."},
      {deviceProperty::type_enable_module_kill, 0, 0.0, 0, kModuleLog, "Enabling kill."},
      {deviceProperty::type_module_clear_events, 0, 0.0, 0, kModuleLog, "Clearing module events."},
      {deviceProperty::type_switch_all_channels_off, 0, 0.0, 0, kModuleLog, "All channels switched off."},
      {deviceProperty::type_module_voltage_ramp_speed, 0, 5.0, 0, kModuleLog, " set to 5%."},
      {deviceProperty::type_channel_event_mask, 2, 0.0, 3, kChannelLog, " set to 3."},
      {deviceProperty::type_ibound, 2, 0.002, 0, kChannelLog, "Ibound set to 2 mA."},
  };
  for (const cAction& a : actions) {
    cDeviceProperty action(a.type, a.real);
    // The constructor sets the real value only; cases that carry an integer, such as the event
    // mask 3, need it set here.
    action.integerValue = a.integer;
    action.slotIndex = 0;
    action.channelIndex = a.channel;
    ASSERT_TRUE(device.deviceVirtualWriteData(action, device::cWriteDataOptions()));
    EXPECT_TRUE(eventually([&] { return containsEnding(callBack.texts(a.log), a.ending); })) << a.ending;
  }

  // One lost answer: that request is asked again and the round goes on;
  // the module is not identified anew.
  const size_t firmwareReads = countReads(gateway.received(), 0x1203);
  const size_t voltageReads = countReads(gateway.received(), 0x6102);
  gateway.dropAnswers = 1;
  // The gateway counts this down when it swallows an answer, so from here on one request has gone
  // unanswered.
  ASSERT_TRUE(eventually([&] { return gateway.dropAnswers == 0; }));
  const std::vector<cQuarnDudiCanFrame> sent = gateway.received();
  // Ten further voltage reads show that the round went on after the loss.
  ASSERT_TRUE(eventually([&] { return countReads(gateway.received(), 0x6102) > voltageReads + 10; }));
  EXPECT_EQ(countReads(gateway.received(), 0x1203), firmwareReads);
  auto isRead = [](const cQuarnDudiCanFrame& f) { return (f.identifier & 1) != 0 && f.length >= 2; };
  // Searched from the back: the last read in the list taken just after the loss is the one without
  // an answer.
  const auto unanswered = std::find_if(sent.rbegin(), sent.rend(), isRead);
  ASSERT_NE(unanswered, sent.rend());
  const std::vector<cQuarnDudiCanFrame> later = gateway.received();
  // The later list begins with the same frames as the earlier one, so the first read behind that
  // length is the first one sent after the loss.
  const auto next = std::find_if(later.begin() + static_cast<std::ptrdiff_t>(sent.size()), later.end(), isRead);
  ASSERT_NE(next, later.end());
  EXPECT_EQ(test::dataOf(*next), test::dataOf(*unanswered)) << "the same request again";

  // A silent bus is lost, and comes back by itself once the gateway answers.
  gateway.silent = true;
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kCrateLog), "CAN connection lost"); },
                         std::chrono::seconds(10)));
  gateway.silent = false;
  // Two in all: the first connection and the one after the silence. Waiting for the bare presence
  // of the line would be satisfied at once by the first.
  ASSERT_TRUE(eventually([&] {
    const std::vector<std::string> texts = callBack.texts(kCrateLog);
    return std::count(texts.begin(), texts.end(), "CAN connection established") == 2;
  }));
  ASSERT_TRUE(eventually([&] { return identified(device); }));
  device.deviceVirtualStopReadingOfData();
  // The thread has to be finished before the log file is read and the objects it uses are
  // destroyed.
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));

  const std::string log = test::readWholeFile(logPath);
  const std::string connection =
      "network-can://127.0.0.2:" + std::to_string(gateway.sendPort()) + ":" +
      std::to_string(gateway.receivePort);
  // The log writes identifier, length in brackets and data: the line reset is identifier 0x4 with
  // the single byte c8. In the line below, 0x229 is (5 << 3) | 0x201, an answer from the module at
  // address 5.
  EXPECT_NE(log.find(connection + " writing 0x4 [1] 0x c8 "), std::string::npos);
  EXPECT_NE(log.find(connection + " reading 0x229 [3] 0x d8 00 1a "), std::string::npos);
}

// The Vset write frames of a channel the gateway received, lost or not.
size_t vsetWrites(const std::vector<cQuarnDudiCanFrame>& frames, unsigned channel) {
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const cQuarnDudiCanFrame& f) {
    // A Vset write carries object 0x4100 in its first two bytes and the channel in the third:
    // channel 7 begins 41 00 07.
    return test::isModuleWrite(f) && f.data[0] == 0x41 && f.data[1] == 0x00 && f.data[2] == channel;
  }));
}

// A write whose frame the gateway loses is not said as done: it is sent
// once more, and its success line comes only once the module holds the
// value; one lost both times is said as not confirmed, never as done.
TEST(cQuarnDudiDeviceCycleWallClockTest, AWriteIsSaidDoneOnlyOnceTheModuleShowsIt) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return identified(device); }));

  // Set before the write is queued, so that the very first frame of this write is the one lost.
  gateway.dropWrites = 1;
  queueVset(device, 7, 215.0);
  bool saidEarly = false;
  ASSERT_TRUE(eventually([&] {
    // The log is read before the module. In the opposite order the module could take the value
    // between the two looks, and a correct line would count as too early.
    const bool said = contains(callBack.texts(kChannelLog), "Vset set to 215 V.");
    if (said && agentVset(gateway.agent, 7) != 215.0) saidEarly = true;
    return said;
  }));
  EXPECT_FALSE(saidEarly) << "said done while the module did not hold the value";
  EXPECT_EQ(agentVset(gateway.agent, 7), 215.0);
  // The gateway lists lost frames as well, so the lost one and its repetition make two.
  EXPECT_EQ(vsetWrites(gateway.received(), 7), 2u) << "sent once more after the lost frame";

  // Both the first frame and its one repetition are lost now, so the module keeps its old value.
  // The count of two below also shows that there is no third attempt.
  gateway.dropWrites = 2;
  queueVset(device, 6, 216.0);
  ASSERT_TRUE(eventually([&] {
    return contains(callBack.texts(kChannelLog),
                    "Vset 216 V was not confirmed: sent twice, no answer of the module showed it.");
  }));
  EXPECT_FALSE(contains(callBack.texts(kChannelLog), "Vset set to 216 V."));
  EXPECT_NE(agentVset(gateway.agent, 6), 216.0);
  EXPECT_EQ(vsetWrites(gateway.received(), 6), 2u) << "sent at most once more";
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

// A write the module took while every answer was lost is said as not
// confirmed, then as taken once a read-back shows it; one the module never
// took is not, and a new write of its value ends the watch.
TEST(cQuarnDudiDeviceCycleWallClockTest, AWriteSaidNotConfirmedIsSaidTakenOnceAReadBackShowsIt) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return identified(device); }));

  // Silence stops the answers only. The agent still receives and carries out the write, as the
  // check of its value further down shows.
  gateway.silent = true;
  queueVset(device, 7, 215.0);
  // The module goes silent a second after its last frame, about when the
  // write's one repetition is due, and is sent nothing more: either line
  // says the write was not confirmed. A slow machine may find the silence
  // long enough to call the link down first, and says so instead.
  ASSERT_TRUE(eventually([&] {
    const std::vector<std::string> lines = callBack.texts(kChannelLog);
    return contains(lines, "Vset 215 V was not confirmed: sent twice, no answer of the module showed it.") ||
           contains(lines, "Vset 215 V was not confirmed: no answer of the module showed it.") ||
           std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
             // The middle of this line names the link, so only its beginning and its end are
             // compared.
             return line.rfind("Vset 215 V was not confirmed: the link to ", 0) == 0 && line.ends_with(" is down.");
           });
  })) << ::testing::PrintToString(callBack.texts(kChannelLog));
  EXPECT_EQ(agentVset(gateway.agent, 7), 215.0) << "the module took the write";
  // With answers back, a regular read of the set value shows 215, and the line said then differs
  // from the usual success line.
  gateway.silent = false;
  ASSERT_TRUE(eventually([&] {
    return contains(callBack.texts(kChannelLog), "Vset set to 215 V (taken by the module after the link came back).");
  }, std::chrono::seconds(20)));

  // Here the frames themselves are lost, so the module does not hold 216 and no later reading can
  // show it until it is written again.
  gateway.dropWrites = 2;
  queueVset(device, 6, 216.0);
  ASSERT_TRUE(eventually([&] {
    return contains(callBack.texts(kChannelLog),
                    "Vset 216 V was not confirmed: sent twice, no answer of the module showed it.");
  }));
  // Same channel and same value as the lost write. The module then shows 216 on account of this
  // new write, so only the usual success line may appear; the line about the link would mean that
  // the old watch was still running.
  queueVset(device, 6, 216.0);
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Vset set to 216 V."); }));
  EXPECT_FALSE(contains(callBack.texts(kChannelLog), "Vset set to 216 V (taken by the module after the link came back)."));
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

size_t moduleWrites(const std::vector<cQuarnDudiCanFrame>& frames) {
  // Counts writes of every kind, so a frame sent for the crate's property would show up here even
  // if its object were unknown to the test.
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), test::isModuleWrite));
}

// A write no DUDI module has a command for, as the page's side bar sends it
// for a selected crate (its main switch, its reset), goes nowhere and is
// said as not written on the crate's line.
TEST(cQuarnDudiDeviceCycleWallClockTest, AWriteTheModuleHasNoCommandForIsSaidAsNotWritten) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return identified(device); }));

  struct cCase {
    deviceProperty::property_type type;
    int64_t value;
    const char* said;
  };
  const cCase cases[] = {
      {deviceProperty::type_crate_main_switch, 0, "Switch crate off was not written: the module has no command for it."},
      {deviceProperty::type_crate_main_switch, 1, "Switch crate on was not written: the module has no command for it."},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.said);
    // Taken before the crate's write is queued, so the differences below cover just this pass.
    const std::vector<cQuarnDudiCanFrame> before = gateway.received();
    cDeviceProperty action(c.type);
    // Addressed to the device as a whole by its id, with no module or channel chosen; that is why
    // the answer is expected on the crate's log channel.
    action.crateIndex = device.mDeviceId;
    action.dataType = deviceProperty::data_int32;
    action.integerValue = c.value;
    ASSERT_TRUE(device.deviceVirtualWriteData(action, device::cWriteDataOptions()));
    EXPECT_TRUE(eventually([&] { return contains(callBack.texts(kCrateLog), c.said); }));
    // A Vset queued behind it is carried out, so the crate's write is no
    // longer waiting either.
    queueVset(device, 2, 120.0 + static_cast<double>(c.value));
    ASSERT_TRUE(eventually([&] { return agentVset(gateway.agent, 2) == 120.0 + static_cast<double>(c.value); }));
    const std::vector<cQuarnDudiCanFrame> after = gateway.received();
    // Compared as differences rather than with a fixed number, so a repeated Vset frame would not
    // disturb the result: both sides would grow by one.
    EXPECT_EQ(moduleWrites(after) - moduleWrites(before), vsetWrites(after, 2) - vsetWrites(before, 2))
        << "only the Vset went out";
  }
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

// The polling schedule reads the module's objects in its order, one round
// after the other, the measurement pair between them; the steps that the
// module's firmware (E08F2) lacks are left out.
TEST(cQuarnDudiDeviceCycleWallClockTest, ScheduleReadsTheObjectsInOrder) {
  cZelCurveData curves;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device(curves);
  device.mInterfaceType = zel::interface_network_can_dudi;
  device.mIpAddress = cIpAddress("127.0.0.2");
  device.mPort = gateway.sendPort();
  device.mSecondPort = gateway.receivePort;
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  // Objects read once after the start. They must appear in this order, but other reads may stand
  // between them.
  const std::vector<unsigned short> firstRound = {0x1203, 0x1201, 0x1209, 0x1200, 0x6106, 0x6107};
  const std::vector<unsigned short> round = {
      0x1003, 0x1204, 0x1205, 0x1100, 0x1101, 0x1102, 0x1103, 0x1107, 0x1202,          // module values
      0x6003, 0x6005, 0x6006, 0x6007, 0x6109, 0x6100, 0x6101, 0x6104, 0x6105, 0x6120,  // channel values
      0x6122, 0x6200,
      0x1001, 0x1000, 0x1002, 0x1004, 0x1005, 0x1006, 0x1007, 0x1104, 0x1105, 0x1106,  // module status
      0x2001, 0x6001, 0x6000, 0x6002, 0x6121};                                        // channel status
  auto reads = [&] {
    std::vector<unsigned short> objects;
    for (const cQuarnDudiCanFrame& f : gateway.received()) {
      // Skips writes and one-byte requests; the second object byte exists only from length 2 on.
      if ((f.identifier & 1) == 0 || f.length < 2) continue;
      const unsigned short object = static_cast<unsigned short>((f.data[0] << 8) | f.data[1]);
      // The measurement pair is read in between the other steps at no fixed place. Without it the
      // round stands in one unbroken piece that can be searched for.
      if (object != 0x6102 && object != 0x6103) objects.push_back(object);
    }
    return objects;
  };
  ASSERT_TRUE(eventually([&] {
    const std::vector<unsigned short> r = reads();
    // Looks for the round as a contiguous run, so an object left out, added or swapped makes the
    // search fail.
    return std::search(r.begin(), r.end(), round.begin(), round.end()) != r.end();
  }, std::chrono::seconds(20)));
  const std::vector<unsigned short> r = reads();
  const auto repeating = std::search(r.begin(), r.end(), round.begin(), round.end());
  size_t next = 0;
  // Steps through the reads ahead of the repeating round and moves on in the list only at the
  // object expected next. It ends at 6 when all six were met in order.
  for (auto it = r.begin(); it != repeating && next < firstRound.size(); ++it)
    if (*it == firstRound[next]) ++next;
  EXPECT_EQ(next, firstRound.size()) << "the first round before the repeating one";
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

// The same module behind a serial-to-CAN adapter on a pty.
TEST(cQuarnDudiDeviceCycleWallClockTest, ThroughTheSerialAdapter) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  test::cRecordingCallBack callBack;
  test::cSimulatedSerialAdapter adapter(line, 7);
  cQuarnDudiSerialCanDevice device;
  device.mCallBack = &callBack;
  device.mInterfaceType = zel::interface_serial_can_dudi_250k;
  device.mPortName = line.slaveName;
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return identified(device); }));
  const std::vector<std::string> commands = adapter.commands();
  // In the text protocol of serial CAN adapters "S" with a digit chooses the bit rate, and 5 is
  // 250 kbit/s, in keeping with the interface type set above.
  EXPECT_TRUE(contains(commands, "S5")) << "250 kbit/s";

  cDeviceProperty off(static_cast<deviceProperty::property_type>(95));
  off.slotIndex = 0;
  off.channelIndex = 4;
  ASSERT_TRUE(device.deviceVirtualWriteData(off, device::cWriteDataOptions()));
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Switched off."); }));
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(adapter.agent.mMutex);
    // Starts at -1, so the wait cannot be met by the variable's own start value. The switch is
    // read from the agent under the agent's mutex, as the adapter works on it at the same time.
    int value = -1;
    adapter.agent.modules()[0].channels[4].getPropertyValueAsInteger(deviceProperty::type_switch,
                                                                    value);
    return value == 0;
  }));
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  // The thread logged every module off as it ended.
  EXPECT_TRUE(eventually([&] { return contains(adapter.commands(), "t2382d800"); }));
}

// Without an adapter (USB) and with the inert SocketCAN port the bus never
// opens: nothing is identified and no connection is reported.
TEST(cQuarnDudiDeviceCycleTest, BusesThatDoNotOpen) {
  test::cRecordingCallBack callBack;
  cQuarnDudiPeakUsbDevice usb;
  usb.mCallBack = &callBack;
  EXPECT_EQ(usb.getModuleType("PeakCAN-USB_0", zel::interface_usb_can_dudi_250k),
            zel::interface_not_identified);
  cQuarnDudiSocketCanDevice socket;
  socket.mCallBack = &callBack;
  socket.mPortName = "can0";
  unsigned first = 0;
  unsigned second = 0;
  // Several passes, so that the attempts after the first failed one are covered too. The read
  // function is called directly, without a reading thread.
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_FALSE(usb.canDeviceVirtualReadData(first, second));
    EXPECT_FALSE(socket.canDeviceVirtualReadData(first, second));
  }
  EXPECT_FALSE(usb.mFlagConnected);
  EXPECT_FALSE(socket.mFlagConnected);
  // Neither "established" nor "lost" is said: a bus that was not open before cannot be lost.
  EXPECT_TRUE(callBack.texts(kCrateLog).empty());
}

TEST(cQuarnDudiDeviceCycleTest, ModuleTypeQueryOnASilentOrClosedBus) {
  cQuarnDudiNetworkCanDevice device;
  EXPECT_EQ(device.getModuleType("anything", zel::interface_network_can_dudi),
            zel::interface_not_identified);
  // An entry from before the query. It must still be the only one afterwards, as a failed query
  // neither clears the list nor adds to it.
  device.mCrateInformation.push_back(cDeviceProperty("Serial Number", "1"));
  EXPECT_EQ(device.getModuleType(zel::interface_network_can_dudi), zel::interface_not_identified)
      << "no gateway address: the bus does not open";
  EXPECT_EQ(device.mCrateInformation.size(), 1u);
}

TEST(cQuarnDudiDeviceCycleWallClockTest, ModuleTypeQueryIdentifiesTheModule) {
  test::cSimulatedGateway gateway(24, 9);
  cQuarnDudiNetworkCanDevice device;
  device.mIpAddress = cIpAddress("127.0.0.2");
  device.mPort = gateway.sendPort();
  device.mSecondPort = gateway.receivePort;
  device.mInterfaceType = zel::interface_network_can_dudi;
  // Asked with the plain network interface and answered with the DUDI one: the return value is the
  // type that was found, not the one passed in.
  EXPECT_EQ(device.getModuleType(zel::interface_network_can), zel::interface_network_can_dudi);
  // No reading thread was started on this device, so its modules are read here without the lock.
  ASSERT_EQ(device.modules().size(), 1u);
  ASSERT_EQ(device.mCrateInformation.size(), 3u);
  // The order is fixed: the number first, then firmware and description, the same two texts that
  // the reading tests expect.
  EXPECT_EQ(device.mCrateInformation[0].integerValue, 1105200623);
  EXPECT_EQ(device.mCrateInformation[1].text, "E08F2");
  EXPECT_EQ(device.mCrateInformation[2].text, "DO164-10v805ARU");
  // Logged off at the end.
  EXPECT_TRUE(eventually([&] {
    const auto frames = gateway.received();
    // D8 00 is the log-off. The gateway may take it in after the query has returned, hence the
    // wait.
    return !frames.empty() && test::dataOf(frames.back()) == test::Bytes{0xD8, 0x00};
  }));

  // The registry copies the found device whole.
  cZelMainData registry;
  cDevice* copy = registry.appendFoundDevice(device);
  ASSERT_NE(copy, nullptr);
  auto* dudi = dynamic_cast<cQuarnDudiNetworkCanDevice*>(copy);
  ASSERT_NE(dudi, nullptr);
  EXPECT_EQ(dudi->modules().size(), 1u);
  EXPECT_EQ(dudi->mCrateInformation.size(), 3u);
  // The copy takes over modules and crate information but not the open bus, and it gets an id of
  // its own so that both can stand side by side.
  EXPECT_FALSE(dudi->checkCanBusIsOpen());
  EXPECT_NE(dudi->mDeviceId, device.mDeviceId);
}

TEST(cQuarnDudiDeviceCycleTest, GuiOperationsQueueAndAnswer) {
  cQuarnDudiNetworkCanDevice device;
  device.createAgent(24, 0);
  device.createAgent(24, 0);
  // Three modules, whatever the agents made, so the operation on the whole crate below has three
  // slots to cover.
  device.modules().resize(3);
  const int values = device.getCrateValueUpdateIndex();
  cDeviceProperty clearAll(static_cast<deviceProperty::property_type>(127));
  // One crate-wide clearing is split into one entry of type 119 per module, in slot order 0, 1, 2,
  // while the update index rises by one for the whole call.
  ASSERT_TRUE(device.deviceVirtualWriteData(std::vector<cDeviceProperty>{clearAll},
                                           device::cWriteDataOptions()));
  EXPECT_EQ(device.getCrateValueUpdateIndex(), values + 1);
  ASSERT_EQ(device.executionQueue().size(), 3u);
  unsigned slot = 0;
  for (const cDeviceProperty& queued : device.executionQueue()) {
    EXPECT_EQ(static_cast<unsigned>(queued.type), 119u);
    EXPECT_EQ(queued.slotIndex, slot++);
  }
  cDeviceProperty module(deviceProperty::type_module);
  module.slotIndex = 0;
  device::cDeviceFlags flags;
  ASSERT_TRUE(device.deviceVirtualGetDeviceFlags(module, flags));
  EXPECT_TRUE(flags.isCrate && flags.flag5 && flags.flag6 && flags.flag7 && flags.showSettings &&
              flags.flag11 && flags.flag12 && flags.flag14 && flags.flag15);
  EXPECT_FALSE(flags.switchChannelOn || flags.switchChannelOff || flags.crateRow);
  device::cDeviceFlags untouched;
  // A mark unlike the default: it shows that a refused call leaves the caller's flags as they
  // were.
  untouched.outputPolarity = 7;
  EXPECT_FALSE(device.deviceVirtualGetDeviceFlags(cDeviceProperty(deviceProperty::type_status),
                                                  untouched));
  EXPECT_EQ(untouched.outputPolarity, 7);

  cDeviceProperty name(static_cast<deviceProperty::property_type>(87));
  name.channelIndex = 3;
  EXPECT_TRUE(device.deviceVirtualUpdateData(name));
  EXPECT_EQ(name.name, "Channel 3");
  cDeviceProperty crate(deviceProperty::type_crate);
  EXPECT_TRUE(device.deviceVirtualUpdateData(crate));
  // The device was not started, so it has no connection yet and reports itself as connecting.
  EXPECT_EQ(crate.status, deviceProperty::status_connecting);
  std::vector<cDeviceProperty> statusFlags;
  device.deviceVirtualGenerateStatusFlags(crate, statusFlags, cDataTreeOptions());
  ASSERT_EQ(statusFlags.size(), 1u);
  EXPECT_EQ(statusFlags[0].text, "Connecting");
  EXPECT_EQ(device.deviceVirtualGetHardwareType(crate), 2u);

  device::cDeviceMenuEntry menu;
  cDeviceProperty nowhere(deviceProperty::type_module);
  // Slot 9 lies beyond the three modules. The menu is still answered, but offers only what needs
  // no module.
  nowhere.slotIndex = 9;
  ASSERT_TRUE(device.deviceVirtualGetDeviceMenu(nowhere, menu, device::cDeviceMenuOptions()));
  ASSERT_EQ(menu.subEntries.size(), 1u);
  EXPECT_EQ(menu.subEntries[0].label, "Reconnect");

  // A module's page offers its profiles as other kinds' modules do.
  device::cDeviceMenuOptions forToolBar;
  forToolBar.forToolBar = true;
  cDeviceProperty first(deviceProperty::type_module);
  first.slotIndex = 0;
  ASSERT_TRUE(device.deviceVirtualGetDeviceMenu(first, menu, forToolBar));
  ASSERT_FALSE(menu.subEntries.empty());
  // Expected as the last entry, whatever else the menu holds; back() needs the check for an empty
  // list above it.
  const device::cDeviceMenuEntry& profiles = menu.subEntries.back();
  EXPECT_EQ(profiles.label, "Save And Restore Profile");
  ASSERT_EQ(profiles.subEntries.size(), 2u);
  EXPECT_EQ(profiles.subEntries[0].label, "Save Profile");
  EXPECT_EQ(profiles.subEntries[1].label, "Restore Profile");
}

TEST(cQuarnDudiDeviceCycleTest, TheRegistryCreatesEveryDudiKind) {
  cZelMainData registry;
  // The interface numbers a device can be created by. Each must come back in mInterfaceType, and
  // four of them are matched with their class below.
  for (unsigned kind : {304u, 306u, 309u, 311u, 314u, 316u}) {
    SCOPED_TRACE(kind);
    std::unique_ptr<cDevice> device = registry.createNewDevice(kind);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->mInterfaceType, kind);
    EXPECT_EQ(device->deviceVirtualGetHardwareType(cDeviceProperty()), 2u);
    EXPECT_TRUE(device->mDeviceFlags.isCrate && device->mDeviceFlags.switchChannelOff);
  }
  // The temporary pointer owns the device until the end of the whole expression, so the cast
  // result may be compared with null but not kept.
  EXPECT_NE(dynamic_cast<cQuarnDudiSocketCanDevice*>(registry.createNewDevice(304).get()), nullptr);
  EXPECT_NE(dynamic_cast<cQuarnDudiNetworkCanDevice*>(registry.createNewDevice(306).get()), nullptr);
  EXPECT_NE(dynamic_cast<cQuarnDudiSerialCanDevice*>(registry.createNewDevice(309).get()), nullptr);
  EXPECT_NE(dynamic_cast<cQuarnDudiPeakUsbDevice*>(registry.createNewDevice(316).get()), nullptr);
}

TEST(cQuarnDudiDeviceCycleTest, FirmwareSwitchesStepsOff) {
  cQuarnDudiSocketCanDevice device;
  // A fresh collection for each firmware, so that steps switched off by one call cannot be
  // mistaken for the work of the next.
  cDevicePropertyCollection module;
  device.enableOrDisableItemsDependingOnFirmwareVersion(module, "N06C2", 1.20);
  for (unsigned step : {61u, 62u, 80u}) EXPECT_FALSE(module.checkPropertyIsAvailable(step)) << step;
  EXPECT_EQ(module.fastQueryInterval, 250u);
  cDevicePropertyCollection newer;
  // Same firmware name with a higher release: steps 61, 62 and 80, which 1.20 lacks, are available
  // in 2.06, while a different group is left out.
  device.enableOrDisableItemsDependingOnFirmwareVersion(newer, "N06C2", 2.06);
  for (unsigned step : {2u, 5u, 36u, 50u, 51u, 55u, 63u, 71u, 76u})
    EXPECT_FALSE(newer.checkPropertyIsAvailable(step)) << step;
  for (unsigned step : {45u, 46u, 53u, 54u, 61u, 62u, 80u})
    EXPECT_TRUE(newer.checkPropertyIsAvailable(step)) << step;
  cDevicePropertyCollection limits;
  // Another firmware name at release 1.0 keeps steps 45 and 46, so the name counts as well as the
  // release number.
  device.enableOrDisableItemsDependingOnFirmwareVersion(limits, "H101C1", 1.0);
  EXPECT_TRUE(limits.checkPropertyIsAvailable(45));
  EXPECT_TRUE(limits.checkPropertyIsAvailable(46));
}

}  // namespace
}  // namespace ox3
