#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/deviceLogsTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

// Modules behind a gateway that loses frames, goes away or sends garbage
// keep being read and come back by themselves; what crossed the bus is
// read back from the simulated gateway.

namespace ox3 {
namespace dudiLossyBusTest {

using test::eventually;

constexpr unsigned kCrateLog = 215;
constexpr unsigned kModuleLog = 216;

size_t countReads(const std::vector<cQuarnDudiCanFrame>& frames, unsigned short object, int address = -1) {
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const cQuarnDudiCanFrame& f) {
    return (f.identifier & 1) != 0 && f.length >= 2 && ((f.data[0] << 8) | f.data[1]) == object &&
           (address < 0 || static_cast<int>(f.moduleAddress()) == address);
  }));
}

size_t count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

struct cModuleView {
  bool responding = false;
  size_t channels = 0;
  std::string description;
};

cModuleView viewOf(cQuarnDudiNetworkCanDevice& device, unsigned index) {
  cOxScopedLock lock(device.mMutex);
  cModuleView view;
  if (index >= device.modules().size()) return view;
  const cDevicePropertyCollection& module = device.modules()[index];
  view.responding = module.moduleResponding;
  view.channels = module.channels.size();
  module.getPropertyValueAsString(deviceProperty::type_description_529, view.description);
  return view;
}

bool allIdentified(cQuarnDudiNetworkCanDevice& device, size_t modules) {
  for (unsigned i = 0; i < modules; ++i) {
    const cModuleView view = viewOf(device, i);
    if (!view.responding || view.channels != 16 || view.description != "DO164-10v805ARU") return false;
  }
  return viewOf(device, static_cast<unsigned>(modules)).channels == 0;
}

void aimAt(cQuarnDudiNetworkCanDevice& device, const char* host, uint16_t gatewayPort, uint16_t devicePort) {
  device.mInterfaceType = zel::interface_network_can_dudi;
  device.mIpAddress = cIpAddress(host);
  device.mPort = gatewayPort;
  device.mSecondPort = devicePort;
}

void stop(cQuarnDudiNetworkCanDevice& device) {
  device.deviceVirtualStopReadingOfData();
  EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

// The lines of one module's slot, in order.
std::vector<std::string> slotLines(test::cRecordingCallBack& callBack, int slot) {
  std::vector<std::string> lines;
  for (const cZelAction& action : callBack.all())
    if (action.type == kModuleLog && action.getIntArgument(1) == slot) lines.push_back(action.getStringArgument(0));
  return lines;
}

// The module's status as its lines last told of it, once its status word
// was read.
std::string previousStatus(cQuarnDudiNetworkCanDevice& device, int slot) {
  std::string said;
  eventually([&] {
    cOxScopedLock lock(device.mMutex);
    device.modules()[static_cast<size_t>(slot)].getPropertyValueAsString(deviceProperty::type_module_previous_status,
                                                                         said);
    return !said.empty();
  });
  return said;
}

int slotOf(cQuarnDudiNetworkCanDevice& device, int address) {
  cOxScopedLock lock(device.mMutex);
  for (size_t i = 0; i < device.modules().size(); ++i) {
    int id = -1;
    if (device.modules()[i].getPropertyValueAsInteger(deviceProperty::type_can_device_id, id) && id == address)
      return static_cast<int>(i);
  }
  return -1;
}

// The rounds in which the module at `address` was read from its first step
// (its firmware name, 0x1203) among `frames` from `from` on; a request sent
// again because no answer came to it is the same round.
size_t identificationRounds(const std::vector<cQuarnDudiCanFrame>& frames, size_t from, int address) {
  const auto isFirstStep = [](const cQuarnDudiCanFrame& f) {
    return (f.identifier & 1) != 0 && f.length >= 2 && ((f.data[0] << 8) | f.data[1]) == 0x1203;
  };
  size_t rounds = 0;
  bool lastWasFirstStep = false;
  for (size_t i = from; i < frames.size(); ++i) {
    if (static_cast<int>(frames[i].moduleAddress()) != address) continue;
    const bool firstStep = isFirstStep(frames[i]);
    if (firstStep && !lastWasFirstStep) ++rounds;
    lastWasFirstStep = firstStep;
  }
  return rounds;
}

// With every tenth frame lost the measured voltages are still read from
// every module and the bus is not said lost. The loss goes on long enough
// for a single unanswered gap to show; a run of lost frames may leave a
// module a second without one now and then, which says it lost and reads it
// anew once, never over and over. The loss begins once every module's status
// was read, so that each spell of a module said lost is said.
TEST(cQuarnDudiDeviceLossyBusWallClockTest, ReadingGoesOnWhenEveryTenthFrameIsLost) {
  const std::vector<int> addresses = {3, 5, 9};
  const std::string connecting = "Status changed to \"Connecting\".";
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, addresses, "127.0.0.2", 0, test::findFreePort());
  cQuarnDudiNetworkCanDevice device;
  device.mCallBack = &callBack;
  aimAt(device, "127.0.0.2", gateway.sendPort(), gateway.receivePort);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return allIdentified(device, addresses.size()); }));
  for (int address : addresses) ASSERT_EQ(previousStatus(device, slotOf(device, address)), "Ok") << address;
  const std::vector<cQuarnDudiCanFrame> before = gateway.received();
  std::vector<size_t> linesBefore;
  for (int address : addresses) linesBefore.push_back(count(slotLines(callBack, slotOf(device, address)), connecting));

  gateway.dropEvery = 10;
  const auto lossyFor = std::chrono::seconds(25);
  const auto dropped = std::chrono::steady_clock::now();
  ASSERT_TRUE(eventually(
      [&] {
        // The copy of every frame is long: the gateway must not wait on it often.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (std::chrono::steady_clock::now() < dropped + lossyFor) return false;
        const std::vector<cQuarnDudiCanFrame> now = gateway.received();
        for (int address : addresses)
          if (countReads(now, 0x6102, address) < countReads(before, 0x6102, address) + 10) return false;
        return true;
      },
      std::chrono::seconds(90)));
  const std::vector<cQuarnDudiCanFrame> after = gateway.received();
  size_t saidLost = 0;
  for (size_t k = 0; k < addresses.size(); ++k) {
    const int address = addresses[k];
    const size_t lost = count(slotLines(callBack, slotOf(device, address)), connecting) - linesBefore[k];
    saidLost += lost;
    EXPECT_LE(identificationRounds(after, before.size(), address), lost)
        << "module " << address << " identified anew more often than it was said lost";
  }
  EXPECT_LE(saidLost, addresses.size()) << "a module said lost over and over: "
                                        << testing::PrintToString(callBack.texts(kModuleLog));
  EXPECT_EQ(count(callBack.texts(kCrateLog), "CAN connection lost"), 0u);
  stop(device);
}

// With half the frames lost at random a module may go a second without a
// frame, and is then said "Connecting" until its next one: each module's
// measured voltages are still read over the loss, each module said lost is
// said "Ok" again, and once the loss ends every module answers.
TEST(cQuarnDudiDeviceLossyBusWallClockTest, ReadingGoesOnWhenHalfTheFramesAreLost) {
  const std::vector<int> addresses = {3, 5};
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, addresses, "127.0.0.2", 0, test::findFreePort());
  cQuarnDudiNetworkCanDevice device;
  device.mCallBack = &callBack;
  aimAt(device, "127.0.0.2", gateway.sendPort(), gateway.receivePort);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return allIdentified(device, addresses.size()); }));
  std::vector<int> slots;
  for (int address : addresses) slots.push_back(slotOf(device, address));
  // Their status words read: the status the lines tell of.
  for (int slot : slots) ASSERT_EQ(previousStatus(device, slot), "Ok");

  gateway.dropPercent = 50;
  const auto lossyFor = std::chrono::seconds(20);
  const auto dropped = std::chrono::steady_clock::now();
  // Each module's voltage reads that reached it over the whole loss: one
  // request in two reaches the module, and one of its sixteen answers comes
  // back, also while the module is said lost and asked once a second.
  constexpr size_t kReadsOverTheLoss = 8;
  const std::vector<cQuarnDudiCanFrame> before = gateway.taken();
  ASSERT_TRUE(eventually(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return std::chrono::steady_clock::now() >= dropped + lossyFor;
      },
      std::chrono::seconds(90)));
  const std::vector<cQuarnDudiCanFrame> taken = gateway.taken();
  gateway.dropPercent = 0;
  for (int address : addresses)
    EXPECT_GE(countReads(taken, 0x6102, address), countReads(before, 0x6102, address) + kReadsOverTheLoss)
        << "module " << address;
  ASSERT_TRUE(eventually([&] { return viewOf(device, 0).responding && viewOf(device, 1).responding; }));
  for (int slot : slots) {
    SCOPED_TRACE(slot);
    const std::vector<std::string> lines = slotLines(callBack, slot);
    EXPECT_EQ(count(lines, "Status changed to \"Ok\"."), count(lines, "Status changed to \"Connecting\"."))
        << testing::PrintToString(lines);
  }
  stop(device);
}

// The status of a channel's row, as the channel list asks for it.
long channelStatus(cQuarnDudiNetworkCanDevice& device, unsigned slot, unsigned channel) {
  cDeviceProperty status(deviceProperty::type_status_453);
  status.crateIndex = device.mDeviceId;
  status.slotIndex = slot;
  status.channelIndex = channel;
  return device.deviceVirtualUpdateData(status) ? static_cast<long>(status.integerValue) : -1;
}

// With half the frames lost at random, a module that went silent while
// the other kept the bus alive is said lost; once its frames come again it
// is "Ok" again, and said so, within its next few measurement reads, and
// its rows no longer stand as connecting.
TEST(cQuarnDudiDeviceLossyBusWallClockTest, AModuleThatAnswersAgainIsSaidOkAtOnce) {
  const std::vector<int> addresses = {3, 5};
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, addresses, "127.0.0.2", 0, test::findFreePort());
  cQuarnDudiNetworkCanDevice device;
  device.mCallBack = &callBack;
  aimAt(device, "127.0.0.2", gateway.sendPort(), gateway.receivePort);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return allIdentified(device, addresses.size()); }));
  const int slot = slotOf(device, 3);
  ASSERT_GE(slot, 0);
  // Its status word read: the status the lines tell of.
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(device.mMutex);
    std::string said;
    device.modules()[static_cast<size_t>(slot)].getPropertyValueAsString(deviceProperty::type_module_previous_status,
                                                                         said);
    return said == "Ok";
  }));
  gateway.dropPercent = 50;
  gateway.silentAddress = 3;
  const std::vector<std::string> connecting = {"Status changed to \"Connecting\"."};
  ASSERT_TRUE(eventually([&] { return slotLines(callBack, slot) == connecting; }))
      << testing::PrintToString(slotLines(callBack, slot));
  EXPECT_EQ(channelStatus(device, slot, 0), deviceProperty::status_connecting);

  const size_t readsBefore = countReads(gateway.received(), 0x6102, 3);
  gateway.silentAddress = -1;
  const std::vector<std::string> back = {"Status changed to \"Connecting\".", "Status changed to \"Ok\"."};
  ASSERT_TRUE(eventually([&] { return slotLines(callBack, slot) == back; }, std::chrono::seconds(90)))
      << testing::PrintToString(slotLines(callBack, slot));
  // One of the sixteen answers of a read comes back with one chance in two.
  constexpr size_t kMeasuredReads = 16;
  EXPECT_LE(countReads(gateway.received(), 0x6102, 3), readsBefore + kMeasuredReads)
      << "said \"Ok\" only many measured reads after it answered again";
  EXPECT_NE(channelStatus(device, slot, 0), deviceProperty::status_connecting);
  gateway.dropPercent = 0;
  stop(device);
}

// A module leaves the bus while another keeps it alive: a second without a
// frame from it makes its page say "Connecting", and a Vset and a switch
// given on it then, well within three seconds of its last frame, are said
// at once as not written, leave nothing queued or awaited, and none of
// their frames reaches the bus, neither while it is gone nor once it
// answers again. Answering again, it is no longer silent: a Vset given
// then is written and said set.
TEST(cQuarnDudiDeviceLossyBusWallClockTest, AWriteForAModuleThatLeftTheBusIsSaidAtOnceAndNeverSent) {
  // A second without a frame, and the passes of a loaded machine.
  constexpr auto kSaidSilentWithin = std::chrono::milliseconds(2500);
  constexpr int kLeaving = 3;
  const std::vector<int> addresses = {kLeaving, 5};
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, addresses, "127.0.0.2", 0, test::findFreePort());
  cQuarnDudiNetworkCanDevice device;
  device.mCallBack = &callBack;
  aimAt(device, "127.0.0.2", gateway.sendPort(), gateway.receivePort);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return allIdentified(device, addresses.size()); }));
  const int slot = slotOf(device, kLeaving);
  ASSERT_GE(slot, 0);
  gateway.silentAddress = kLeaving;
  const auto leftAt = std::chrono::steady_clock::now();
  ASSERT_TRUE(eventually([&] { return !viewOf(device, static_cast<unsigned>(slot)).responding; }));
  EXPECT_LT(std::chrono::steady_clock::now() - leftAt, kSaidSilentWithin) << "said silent late";
  ASSERT_EQ(channelStatus(device, static_cast<unsigned>(slot), 0), deviceProperty::status_connecting);
  const size_t sentBefore = gateway.received().size();

  cDeviceProperty vset(deviceProperty::type_vset, 356.0);
  vset.slotIndex = static_cast<unsigned>(slot);
  vset.channelIndex = 0;
  cDeviceProperty on(deviceProperty::type_switch_channel_on);
  on.slotIndex = static_cast<unsigned>(slot);
  on.channelIndex = 1;
  ASSERT_TRUE(device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
  ASSERT_TRUE(device.deviceVirtualWriteData(on, device::cWriteDataOptions()));
  const std::string down = " was not written: the link to " + device.getConnectionAsString() + " is down.";
  const std::vector<std::string> said = {cDeviceProperty::getTypeAsString(deviceProperty::type_vset) + " 356 V" + down,
                                         "Switch Channel On" + down};
  const auto saidOnItsChannel = [&](unsigned channel, const std::string& text) {
    for (const cZelAction& action : callBack.all())
      if (action.type == test::kChannelLog && action.getIntArgument(1) == slot &&
          action.getIntArgument(2) == static_cast<int64_t>(channel) && action.getStringArgument(0) == text)
        return true;
    return false;
  };
  ASSERT_TRUE(eventually([&] { return saidOnItsChannel(0, said[0]) && saidOnItsChannel(1, said[1]); }))
      << testing::PrintToString(callBack.texts(test::kChannelLog));
  EXPECT_FALSE(viewOf(device, static_cast<unsigned>(slot)).responding) << "said only once the module was back";
  EXPECT_TRUE(device.deviceVirtualDescribeQueuedWrites().empty())
      << testing::PrintToString(device.deviceVirtualDescribeQueuedWrites());

  gateway.silentAddress = -1;
  ASSERT_TRUE(eventually([&] { return viewOf(device, static_cast<unsigned>(slot)).responding; },
                         std::chrono::seconds(60)));
  // A few of its measurement rounds: writes go before a module's next request.
  const size_t reads = countReads(gateway.received(), 0x6102, kLeaving);
  ASSERT_TRUE(eventually([&] { return countReads(gateway.received(), 0x6102, kLeaving) >= reads + 3; }));
  const std::vector<cQuarnDudiCanFrame> sent = gateway.received();
  const auto writesToIt = std::count_if(sent.begin() + static_cast<long>(sentBefore), sent.end(), [](const auto& f) {
    return test::isModuleWrite(f) && static_cast<int>(f.moduleAddress()) == kLeaving;
  });
  EXPECT_EQ(writesToIt, 0) << "a write for the module that left went on the bus";
  for (const std::string& text : said)
    EXPECT_EQ(count(callBack.texts(test::kChannelLog), text), 1u) << text;

  cDeviceProperty back(deviceProperty::type_vset, 357.0);
  back.slotIndex = static_cast<unsigned>(slot);
  back.channelIndex = 2;
  ASSERT_TRUE(device.deviceVirtualWriteData(back, device::cWriteDataOptions()));
  EXPECT_TRUE(eventually([&] { return saidOnItsChannel(2, "Vset set to 357 V."); }))
      << testing::PrintToString(callBack.texts(test::kChannelLog));
  stop(device);
}

// How the gateway's link goes away, and comes back without a click.
enum class outage {
  // The gateway on 127.0.0.1 stops and starts anew at the same ports: its
  // modules are just powered on and log on only after the network reset.
  gatewayRestarts,
  // The gateway's address and port send garbage for longer than the bus
  // may be silent.
  garbage,
};

TEST(cQuarnDudiDeviceLossyBusWallClockTest, ModulesComeBackByThemselves) {
  for (outage how : {outage::gatewayRestarts, outage::garbage}) {
    SCOPED_TRACE(how == outage::gatewayRestarts ? "gateway restarts" : "garbage");
    const char* host = how == outage::gatewayRestarts ? "127.0.0.1" : "127.0.0.2";
    const uint16_t gatewayPort = test::findFreePort();
    const uint16_t devicePort = test::findFreePort();
    test::cRecordingCallBack callBack;
    auto gateway = std::make_unique<test::cSimulatedGateway>(24, std::vector<int>{3, 5}, host, gatewayPort,
                                                              devicePort);
    ASSERT_GE(gateway->socket.fd, 0);
    cQuarnDudiNetworkCanDevice device;
    device.mCallBack = &callBack;
    aimAt(device, host, gatewayPort, devicePort);
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually([&] { return allIdentified(device, 2); }));
    auto lost = [&] { return count(callBack.texts(kCrateLog), "CAN connection lost") == 1; };

    if (how == outage::gatewayRestarts) {
      gateway.reset();
      ASSERT_TRUE(eventually(lost, std::chrono::seconds(10)));
      // Resets sent while no gateway listens.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      gateway = std::make_unique<test::cSimulatedGateway>(24, std::vector<int>{3, 5}, host, gatewayPort,
                                                           devicePort);
      ASSERT_GE(gateway->socket.fd, 0);
    } else {
      gateway->silent = true;
      const test::cUdpPeer sameSender(host, gatewayPort);
      ASSERT_GE(sameSender.fd, 0);
      const test::Bytes garbage = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x24, 0x00, 0x80, 0x13};
      while (!lost()) {
        sameSender.sendTo("127.0.0.1", devicePort, garbage);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      gateway->silent = false;
    }
    const size_t voltageReads = countReads(gateway->received(), 0x6102);
    ASSERT_TRUE(eventually([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      return viewOf(device, 0).responding && viewOf(device, 1).responding &&
             countReads(gateway->received(), 0x6102, 3) > voltageReads + 5 &&
             countReads(gateway->received(), 0x6102, 5) > voltageReads + 5;
    }));
    EXPECT_EQ(count(callBack.texts(kCrateLog), "CAN connection established"), 2u);
    EXPECT_EQ(count(callBack.texts(kCrateLog), "Reconnecting"), 0u);
    EXPECT_TRUE(allIdentified(device, 2)) << "the rows and names kept";
    // The line was reset before the modules logged on again.
    const std::vector<cQuarnDudiCanFrame> frames = gateway->received();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(test::dataOf(frames[0]), (test::Bytes{0xC8}));
    stop(device);
  }
}

// The same behind a serial-to-CAN adapter that stops answering and comes
// back: the adapter is opened again and the module logs on by itself.
TEST(cQuarnDudiDeviceLossyBusWallClockTest, BehindTheSerialAdapterTheModuleComesBack) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  test::cRecordingCallBack callBack;
  test::cSimulatedSerialAdapter adapter(line, 7);
  cQuarnDudiSerialCanDevice device;
  device.mCallBack = &callBack;
  device.mInterfaceType = zel::interface_serial_can_dudi_250k;
  device.mPortName = line.slaveName;
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  auto responding = [&] {
    cOxScopedLock lock(device.mMutex);
    return device.modules().size() == 1 && device.modules()[0].moduleResponding &&
           device.modules()[0].channels.size() == 16;
  };
  ASSERT_TRUE(eventually(responding));
  adapter.silent = true;
  ASSERT_TRUE(eventually([&] { return count(callBack.texts(kCrateLog), "CAN connection lost") == 1; },
                         std::chrono::seconds(10)));
  ASSERT_TRUE(eventually([&] { return !responding(); }));
  const size_t logOns = count(adapter.commands(), "t2382d801");
  adapter.silent = false;
  ASSERT_TRUE(eventually([&] { return responding() && count(adapter.commands(), "t2382d801") > logOns; }));
  // The line is said once the reading thread hands it over, which on a busy
  // machine can come after the module's first answers are in.
  EXPECT_TRUE(eventually([&] { return count(callBack.texts(kCrateLog), "CAN connection established") >= 2; }));
  EXPECT_EQ(count(callBack.texts(kCrateLog), "CAN connection established"), 2u);
  device.deviceVirtualStopReadingOfData();
  EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

// A description whose first part is lost is refused, read again, and the
// module is never named by the rest of it.
TEST(cQuarnDudiDeviceLossyBusWallClockTest, TheNameIsWholeAfterItsFirstPartWasLost) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  gateway.dropDescriptionStarts = 1;
  cQuarnDudiNetworkCanDevice device;
  device.mCallBack = &callBack;
  aimAt(device, "127.0.0.2", gateway.sendPort(), gateway.receivePort);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  std::vector<std::string> names;
  ASSERT_TRUE(eventually([&] {
    const cModuleView view = viewOf(device, 0);
    if (names.empty() || names.back() != view.description) names.push_back(view.description);
    return allIdentified(device, 1);
  }));
  EXPECT_EQ(gateway.dropDescriptionStarts, 0) << "the first part was dropped";
  EXPECT_GE(countReads(gateway.received(), 0x1209), 2u);
  for (const std::string& name : names) EXPECT_TRUE(name.empty() || name == "DO164-10v805ARU") << name;
  stop(device);
}

// Datagrams from the gateway's address but another port, or from another
// address, never set a reading; they are said once.
TEST(cQuarnDudiDeviceLossyBusWallClockTest, StrangersDatagramsAreDroppedAndSaidOnce) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device;
  device.mCallBack = &callBack;
  aimAt(device, "127.0.0.2", gateway.sendPort(), gateway.receivePort);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return allIdentified(device, 1); }));

  // Module 5's measured voltage of channel 0: 777 V.
  cQuarnDudiCanFrame answer;
  answer.createAgentReplyDudiFloatSubDev(5, 0x6102, 777.0f, 0);
  const test::Bytes datagram = test::encodeRecords({answer});
  const test::cUdpPeer besideTheGateway("127.0.0.2", 0);
  const test::cUdpPeer elsewhere("127.0.0.3", 0);
  for (int i = 0; i < 50; ++i) {
    besideTheGateway.sendTo("127.0.0.1", gateway.receivePort, datagram);
    elsewhere.sendTo("127.0.0.1", gateway.receivePort, datagram);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(eventually([&] { return device.strangerDatagrams() == 100; }));
  const std::string said = "Datagrams not from the gateway 127.0.0.2:" + std::to_string(gateway.sendPort()) +
                           " are dropped, the first from 127.0.0.2:" +
                           std::to_string(besideTheGateway.boundPort) + ".";
  EXPECT_EQ(count(callBack.texts(kCrateLog), said), 1u);
  {
    cOxScopedLock lock(device.mMutex);
    double vmeas = 0;
    device.modules()[0].channels[0].getPropertyValueAsDouble(deviceProperty::type_vmeas, vmeas);
    EXPECT_EQ(vmeas, 1900.0);
  }
  stop(device);
}

// No status line at the connection; one when the module goes silent, one
// when it is back, each on the module's own line.
TEST(cQuarnDudiDeviceLossyBusWallClockTest, StatusLinesAreChangesOnly) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device;
  device.mCallBack = &callBack;
  aimAt(device, "127.0.0.2", gateway.sendPort(), gateway.receivePort);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return allIdentified(device, 1) && countReads(gateway.received(), 0x1000) >= 3;
  }));
  EXPECT_EQ(callBack.texts(kModuleLog), std::vector<std::string>{});

  gateway.silent = true;
  ASSERT_TRUE(eventually([&] { return count(callBack.texts(kCrateLog), "CAN connection lost") == 1; },
                         std::chrono::seconds(10)));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  gateway.silent = false;
  ASSERT_TRUE(eventually([&] { return !callBack.texts(kModuleLog).empty() && callBack.texts(kModuleLog).back() ==
                                                                                  "Status changed to \"Ok\"."; }));
  EXPECT_EQ(callBack.texts(kModuleLog),
            (std::vector<std::string>{"Status changed to \"Connecting\".", "Status changed to \"Ok\"."}));
  for (const cZelAction& action : callBack.all()) {
    if (action.type == kModuleLog) {
      EXPECT_EQ(action.getIntArgument(1), 0) << "module 0's line";
    }
  }
  stop(device);
}

}  // namespace dudiLossyBusTest
}  // namespace ox3
