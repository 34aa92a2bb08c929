#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

// Set values written to a module behind the UDP gateway: the last value the
// user gives is the one the module keeps, and a module that keeps a value
// to its own resolution or limit is read as having taken it.

namespace ox3 {
namespace dudiLastValueTest {

using test::eventually;

constexpr unsigned kChannelLog = 217;
// A channel's set voltage, in its write form.
constexpr unsigned kVsetObject = 0x4100;
// The Messages page shows at first information, errors and important
// warnings: the severities up to this one.
constexpr unsigned kShownByDefault = oxLogLevel::log_high_warning;

size_t count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

bool identified(cQuarnDudiNetworkCanDevice& device) {
  cOxScopedLock lock(device.mMutex);
  double nominal = 0;
  return !device.modules().empty() && device.modules()[0].moduleResponding &&
         device.modules()[0].channels.size() == 16 &&
         device.modules()[0].channels[15].getPropertyValueAsDouble(deviceProperty::type_nominal_voltage, nominal) &&
         nominal == 2000.0;
}

void queueVset(cQuarnDudiNetworkCanDevice& device, unsigned channel, double volts) {
  cDeviceProperty vset(deviceProperty::type_vset, volts);
  vset.slotIndex = 0;
  vset.channelIndex = channel;
  ASSERT_TRUE(device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
}

double agentVset(cQuarnDudiNetworkCanDevice& agent, unsigned channel) {
  cOxScopedLock lock(agent.mMutex);
  double value = 0;
  agent.modules()[0].channels[channel].getPropertyValueAsDouble(deviceProperty::type_vset, value);
  return value;
}

// The Vset values written to a channel that reached the module, in order.
std::vector<float> vsetWritesTaken(const std::vector<cQuarnDudiCanFrame>& frames, unsigned channel) {
  std::vector<float> values;
  for (const cQuarnDudiCanFrame& frame : frames) {
    float value = 0;
    if (test::isModuleWrite(frame) && frame.data[0] == 0x41 && frame.data[1] == 0x00 && frame.data[2] == channel &&
        frame.getData(value, 3))
      values.push_back(value);
  }
  return values;
}

class cQuarnDudiDeviceLastValueWallClockTest : public testing::Test {
 protected:
  void SetUp() override {
    test::connectToGateway(device, gateway, &callBack);
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually([&] { return identified(device); }));
  }
  void TearDown() override {
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  }
  std::vector<std::string> lines() { return callBack.texts(kChannelLog); }
  // The channel lines with their severities (the fourth number of the line).
  std::vector<std::pair<std::string, unsigned>> severities() {
    std::vector<std::pair<std::string, unsigned>> said;
    for (const cZelAction& action : callBack.all())
      if (action.type == kChannelLog)
        said.emplace_back(action.getStringArgument(0), static_cast<unsigned>(action.getIntArgument(3)));
    return said;
  }
  // No write is queued or awaits its read-back: none can go out again.
  bool settled() { return device.deviceVirtualDescribeQueuedWrites().empty(); }

  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway{24, 5};
  cQuarnDudiNetworkCanDevice device;
};

// Five quick pairs on a bus that loses every answer of the set voltages for
// a while (the module's other answers keep it answering): the first value's
// read-back is lost, the second is given 0.8 s later. The first is
// named as replaced and never goes out again after the second; the module
// keeps the second, and only the second is said as set.
TEST_F(cQuarnDudiDeviceLastValueWallClockTest, ANewerWriteEndsTheWaitOfTheOlderOne) {
  for (unsigned pair = 0; pair < 5; ++pair) {
    SCOPED_TRACE(pair);
    const unsigned channel = 2 + pair;
    const double first = 111 + pair, second = 222 + pair;
    const std::string firstVolts = std::to_string(static_cast<int>(first)) + " V";
    const std::string secondVolts = std::to_string(static_cast<int>(second)) + " V";
    gateway.dropAnswersOf = kVsetObject;
    queueVset(device, channel, first);
    ASSERT_TRUE(eventually([&] { return agentVset(gateway.agent, channel) == first; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    queueVset(device, channel, second);
    ASSERT_TRUE(eventually([&] {
      const std::vector<float> taken = vsetWritesTaken(gateway.taken(), channel);
      return !taken.empty() && taken.back() == static_cast<float>(second);
    }));
    // The answers stay lost past the second the first write waits for its read-back.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    gateway.dropAnswersOf = 0;
    ASSERT_TRUE(eventually([&] { return count(lines(), "Vset set to " + secondVolts + ".") == 1; }))
        << testing::PrintToString(lines());
    ASSERT_TRUE(eventually([&] { return settled(); }));
    const std::vector<float> taken = vsetWritesTaken(gateway.taken(), channel);
    const auto last = std::find(taken.begin(), taken.end(), static_cast<float>(second));
    EXPECT_EQ(std::count(last, taken.end(), static_cast<float>(first)), 0) << "the older value sent after the newer";
    EXPECT_EQ(agentVset(gateway.agent, channel), second);
    EXPECT_EQ(count(lines(), "Vset " + firstVolts + " was replaced by Vset " + secondVolts +
                                 " before the module showed it."),
              1u)
        << testing::PrintToString(lines());
    EXPECT_EQ(count(lines(), "Vset set to " + firstVolts + "."), 0u);
  }
  for (unsigned pair = 0; pair < 5; ++pair) EXPECT_EQ(agentVset(gateway.agent, 2 + pair), 222.0 + pair);
}

// How a quick pair of writes is lost, and how the loss ends.
struct cPairLoss {
  const char* name;
  std::function<void(test::cSimulatedGateway&)> begin;
  std::function<void(test::cSimulatedGateway&)> end;
  // The loss ends this long after the first write; 0: once both writes are said.
  std::chrono::milliseconds lasts;
};

std::string vsetWords(double volts) { return "Vset " + std::to_string(static_cast<int>(volts)) + " V"; }

// A line about the Vset of these volts: its success, its replacement, its
// failure or its late confirmation.
bool namesVset(const std::string& line, double volts) {
  const std::string set = "Vset set to " + std::to_string(static_cast<int>(volts)) + " V";
  return line.rfind(vsetWords(volts) + " ", 0) == 0 || line.rfind(set + ".", 0) == 0 || line.rfind(set + " (", 0) == 0;
}

// Two Vsets 0.95 s apart on one channel while the answers are lost (all
// those of the set voltages for 1.5 s from the first write, or every second
// frame across the gateway, which loses every answer to the channel's
// read-backs), the module answering its other reads: each
// write gets a line the Messages page shows as it opens, the older one that
// it was replaced, the newer one its success or failure; none of their
// lines is kept out of sight.
TEST_F(cQuarnDudiDeviceLastValueWallClockTest, BothWritesOfAQuickPairAreSaidWhereTheUserLooks) {
  const cPairLoss losses[] = {
      {"every Vset answer lost for 1.5 s", [](test::cSimulatedGateway& g) { g.dropAnswersOf = kVsetObject; },
       [](test::cSimulatedGateway& g) { g.dropAnswersOf = 0; }, std::chrono::milliseconds(1500)},
      {"every second frame lost", [](test::cSimulatedGateway& g) { g.dropEvery = 2; },
       [](test::cSimulatedGateway& g) { g.dropEvery = 0; }, std::chrono::milliseconds(0)},
  };
  for (size_t k = 0; k < std::size(losses); ++k) {
    const cPairLoss& loss = losses[k];
    SCOPED_TRACE(loss.name);
    // An even channel: every second frame lost passes no answer of it.
    const unsigned channel = 8 + 2 * static_cast<unsigned>(k);
    const double first = 327 + 10.0 * static_cast<double>(k), second = first + 7;
    const std::string replaced = vsetWords(first) + " was replaced by " + vsetWords(second) +
                                 " before the module showed it.";
    ASSERT_TRUE(eventually([&] { return identified(device) && device.deviceVirtualCheckLinkIsUp(); }));
    loss.begin(gateway);
    const auto firstGiven = std::chrono::steady_clock::now();
    queueVset(device, channel, first);
    std::this_thread::sleep_until(firstGiven + std::chrono::milliseconds(950));
    queueVset(device, channel, second);
    if (loss.lasts.count() > 0) {
      std::this_thread::sleep_until(firstGiven + loss.lasts);
      loss.end(gateway);
    }
    ASSERT_TRUE(eventually([&] {
      const std::vector<std::string> said = lines();
      return count(said, replaced) == 1 &&
             std::any_of(said.begin(), said.end(), [&](const std::string& line) { return namesVset(line, second); });
    })) << testing::PrintToString(lines());
    loss.end(gateway);
    ASSERT_TRUE(eventually([&] { return settled(); }));
    for (const auto& [line, severity] : severities()) {
      if (namesVset(line, first) || namesVset(line, second)) {
        EXPECT_LE(severity, kShownByDefault) << line << ": kept off the Messages page";
      }
    }
  }
}

// A module that rounds its set voltage to 0.1 V shows the written value
// within its resolution: said set at once, sent once. One that clamps a
// value beyond its nominal 2000 V is said as having taken its own value,
// on the Messages page as it opens.
TEST_F(cQuarnDudiDeviceLastValueWallClockTest, AReadBackWithinTheModulesResolutionOrAtItsLimitConfirmsTheWrite) {
  gateway.keepVsetStep = 0.1;
  gateway.keepVsetAtMost = 2000;
  const struct {
    unsigned channel;
    double written;
    const char* said;
  } cases[] = {
      {1, 123.456, "Vset set to 123.456 V."},
      {2, 1999.97, "Vset set to 1999.97 V."},
      {3, 2100, "Vset 2100 V for channel 3 was taken as 2000 V."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    queueVset(device, c.channel, c.written);
    ASSERT_TRUE(eventually([&] { return count(lines(), c.said) == 1; })) << testing::PrintToString(lines());
  }
  ASSERT_TRUE(eventually([&] { return settled(); }));
  for (const auto& c : cases) {
    EXPECT_EQ(vsetWritesTaken(gateway.received(), c.channel).size(), 1u) << c.said << ": sent again";
  }
  for (const std::string& line : lines()) EXPECT_EQ(line.find("was not confirmed"), std::string::npos) << line;
  for (const auto& [line, severity] : severities())
    EXPECT_LE(severity, kShownByDefault) << line << ": kept off the Messages page";
}

// The channel list's Vset cells of module 0, asked again and again as the
// list asks them: a cell keeps what it showed while the device gives it
// nothing. NaN for none.
class cVsetCells {
 public:
  explicit cVsetCells(cQuarnDudiNetworkCanDevice& device) : device_(device) {}
  double operator()(unsigned channel) {
    auto [at, added] = cells_.try_emplace(channel, deviceProperty::type_vset);
    cDeviceProperty& cell = at->second;
    if (added) {
      cell.crateIndex = device_.mDeviceId;
      cell.slotIndex = 0;
      cell.channelIndex = channel;
      cell.dataType = deviceProperty::data_double;
      cell.realValue = std::nan("");
    }
    device_.deviceVirtualUpdateData(cell);
    return cell.realValue;
  }

 private:
  cQuarnDudiNetworkCanDevice& device_;
  std::map<unsigned, cDeviceProperty> cells_;
};

int heldSerialNumber(cQuarnDudiNetworkCanDevice& device) {
  cOxScopedLock lock(device.mMutex);
  int serial = -1;
  if (!device.modules().empty())
    device.modules()[0].getPropertyValueAsInteger(deviceProperty::type_serial_number_525, serial);
  return serial;
}

// The module control word the device holds for its first module, -1 while
// it holds none.
int heldControlWord(cQuarnDudiNetworkCanDevice& device) {
  cOxScopedLock lock(device.mMutex);
  int word = -1;
  if (!device.modules().empty())
    device.modules()[0].getPropertyValueAsInteger(deviceProperty::type_module_control, word);
  return word;
}

// Another module put in at the same address logs on: from the moment its
// serial number is read, no Vset cell shows the set value of the module
// taken out, and at last every cell shows the new module's own. Nor is the
// old module's control word held for the new one, whose control flags a
// write would build on it.
TEST(cQuarnDudiDeviceSwapWallClockTest, AfterASwapTheVsetCellsShowTheNewModulesValues) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  constexpr double kOldVset = 100, kNewVset = 275;
  // Kill enable set in the old module, clear in the new one.
  constexpr int kOldControl = 0x4000, kNewControl = 0x0000;
  int oldSerial = 0;
  {
    cOxScopedLock lock(gateway.agent.mMutex);
    cDevicePropertyCollection& module = gateway.agent.modules()[0];
    module.getPropertyValueAsInteger(deviceProperty::type_serial_number_525, oldSerial);
    module.createPropertyIntegerValue(deviceProperty::type_module_control, kOldControl);
    for (unsigned c = 0; c < module.channels.size(); ++c)
      module.createSubPropertyDoubleValue(c, deviceProperty::type_vset, kOldVset);
  }
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  cVsetCells vsetCell(device);
  auto cellsShow = [&](double volts) {
    for (unsigned c = 0; c < 16; ++c)
      if (vsetCell(c) != volts) return false;
    return true;
  };
  ASSERT_TRUE(eventually([&] { return identified(device) && cellsShow(kOldVset) && heldControlWord(device) == kOldControl; }));
  ASSERT_EQ(heldSerialNumber(device), oldSerial);

  // A bus that loses a frame now and then, as the one of the swap did.
  gateway.dropPercent = 10;
  const int newSerial = oldSerial + 1;
  {
    cOxScopedLock lock(gateway.agent.mMutex);
    cDevicePropertyCollection& module = gateway.agent.modules()[0];
    module.createPropertyIntegerValue(deviceProperty::type_serial_number_525, newSerial);
    module.createPropertyIntegerValue(deviceProperty::type_module_control, kNewControl);
    for (unsigned c = 0; c < module.channels.size(); ++c)
      module.createSubPropertyDoubleValue(c, deviceProperty::type_vset, kNewVset);
    // Just powered on: it asks to log on.
    module.createPropertyIntegerValue(deviceProperty::type_connection_status, 3);
  }
  size_t oldShown = 0, oldControlHeld = 0, looks = 0;
  ASSERT_TRUE(eventually(
      [&] {
        const bool swapped = heldSerialNumber(device) == newSerial;
        looks += swapped ? 1 : 0;
        for (unsigned c = 0; c < 16 && swapped; ++c)
          if (vsetCell(c) == kOldVset) ++oldShown;
        if (swapped && heldControlWord(device) == kOldControl) ++oldControlHeld;
        return swapped && cellsShow(kNewVset) && heldControlWord(device) == kNewControl;
      },
      std::chrono::seconds(60)))
      << "channel 0's Vset shows " << vsetCell(0);
  EXPECT_EQ(oldShown, 0u) << "cells of the new module showed the set value of the one taken out, in " << looks
                          << " looks";
  EXPECT_EQ(oldControlHeld, 0u) << "the control word of the module taken out was held for the new one, in " << looks
                                << " looks";
  gateway.dropPercent = 0;
  EXPECT_TRUE(test::readingEnds(device));
}

// Reads of one channel's Vset (0x4100 or 0x6100) the host sent.
size_t vsetReadsOfChannel(const std::vector<cQuarnDudiCanFrame>& frames, unsigned channel) {
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const cQuarnDudiCanFrame& frame) {
    return (frame.identifier & 1) != 0 && frame.length == 3 && (frame.data[0] & ~0x20u) == 0x41 &&
           frame.data[1] == 0x00 && frame.data[2] == channel;
  }));
}

// A Vset whose frame reaches the module while every answer of its
// read-back is lost is said as not confirmed. It is read back as every
// write is, with its one repetition, and no more: no read of that channel
// alone goes out after the line, whose answer may be lost for ever. The round's own
// read of every channel's Vset shows it taken, with the cell showing the
// value as the line comes.
TEST(cQuarnDudiDeviceLateWriteWallClockTest, AVsetTakenLateIsSaidByTheRoundsOwnRead) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  cVsetCells vsetCell(device);
  ASSERT_TRUE(eventually([&] { return identified(device) && vsetCell(7) == agentVset(gateway.agent, 7); }));
  constexpr double kVolts = 275;
  ASSERT_NE(vsetCell(7), kVolts);

  gateway.dropAnswersOfChannel = 7;
  gateway.dropAnswersOf = 0x4100;
  queueVset(device, 7, kVolts);
  const std::string notConfirmed = "Vset 275 V was not confirmed: sent twice, no answer of the module showed it.";
  ASSERT_TRUE(eventually([&] { return count(callBack.texts(kChannelLog), notConfirmed) == 1; }))
      << testing::PrintToString(callBack.texts(kChannelLog));
  ASSERT_EQ(agentVset(gateway.agent, 7), kVolts) << "the write's frame did not reach the module";
  const size_t readsWhenGivenUp = vsetReadsOfChannel(gateway.received(), 7);
  // Long enough for several reads of its own, as the module's reads go on.
  const size_t framesThen = gateway.received().size();
  ASSERT_TRUE(eventually([&] { return gateway.received().size() > framesThen + 400; }));
  EXPECT_EQ(vsetReadsOfChannel(gateway.received(), 7), readsWhenGivenUp) << "read back after its line";

  gateway.dropAnswersOf = 0;
  const std::string taken = "Vset set to 275 V (taken by the module after the link came back).";
  double shown = 0;
  ASSERT_TRUE(eventually(
      [&] {
        if (count(callBack.texts(kChannelLog), taken) != 1) return false;
        shown = vsetCell(7);
        return true;
      },
      std::chrono::seconds(60)))
      << testing::PrintToString(callBack.texts(kChannelLog));
  EXPECT_EQ(shown, kVolts) << "the cell did not show the value the line said taken";
  EXPECT_EQ(vsetReadsOfChannel(gateway.received(), 7), readsWhenGivenUp) << "read back after its line";
  EXPECT_TRUE(test::readingEnds(device));
}

int agentSwitch(cQuarnDudiNetworkCanDevice& agent, unsigned channel) {
  cOxScopedLock lock(agent.mMutex);
  int value = -1;
  agent.modules()[0].channels[channel].getPropertyValueAsInteger(deviceProperty::type_switch, value);
  return value;
}

size_t countReads(const std::vector<cQuarnDudiCanFrame>& frames, unsigned object) {
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const cQuarnDudiCanFrame& f) {
    return (f.identifier & 1) != 0 && f.length >= 2 && static_cast<unsigned>((f.data[0] << 8) | f.data[1]) == object;
  }));
}

// The host's read requests of a module, by object number, in the order they
// went out: the measurements slipped in between the steps of the round and
// the read-backs of the writes (`readBack`) left out, and a request asked
// again after a lost answer counted once.
std::vector<unsigned> roundReads(const std::vector<cQuarnDudiCanFrame>& frames, unsigned address,
                                 unsigned readBack) {
  std::vector<unsigned> objects;
  const cQuarnDudiCanFrame* last = nullptr;
  for (const cQuarnDudiCanFrame& frame : frames) {
    if ((frame.identifier & 1) == 0 || frame.moduleAddress() != address || frame.length < 2) continue;
    const unsigned object = (frame.data[0] << 8) | frame.data[1];
    if (object == 0x6102 || object == 0x6103 || object == readBack) continue;
    const bool again = last != nullptr && test::dataOf(*last) == test::dataOf(frame);
    last = &frame;
    if (!again) objects.push_back(object);
  }
  return objects;
}

// Reads of one channel's switch alone (0x4001) the host sent.
size_t switchReadsOfChannel(const std::vector<cQuarnDudiCanFrame>& frames, unsigned channel) {
  return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const cQuarnDudiCanFrame& frame) {
    return (frame.identifier & 1) != 0 && frame.length == 3 && frame.data[0] == 0x40 && frame.data[1] == 0x01 &&
           frame.data[2] == channel;
  }));
}

// A switch whose frame reaches the module while every answer about the
// channel's switch is lost is said as not confirmed. It is read back by
// its own object, 0x4001 of that channel, with its one repetition; no read
// of the switches goes out beyond the round's own, which comes after its
// read of the module's sensors (0x2001, or 0x2002 where the module gives
// it). Once the link carries every frame again, that read shows the switch
// taken, and that is said, as it is of a Vset.
TEST(cQuarnDudiDeviceLateWriteWallClockTest, ASwitchTakenLateIsSaidFromTheModulesOwnRead) {
  test::cRecordingCallBack callBack;
  test::cSimulatedGateway gateway(24, 5);
  cQuarnDudiNetworkCanDevice device;
  test::connectToGateway(device, gateway, &callBack);
  {
    cOxScopedLock lock(gateway.agent.mMutex);
    gateway.agent.modules()[0].createSubPropertyIntegerValue(1, deviceProperty::type_switch, 8);
  }
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return identified(device); }));

  gateway.dropAnswersOfChannel = 1;
  gateway.dropAnswersOf = 0x4001;
  cDeviceProperty off(deviceProperty::type_switch_channel_off);
  off.slotIndex = 0;
  off.channelIndex = 1;
  ASSERT_TRUE(device.deviceVirtualWriteData(off, device::cWriteDataOptions()));
  const std::string notConfirmed = "Switched off was not confirmed: sent twice, no answer of the module showed it.";
  ASSERT_TRUE(eventually([&] { return count(callBack.texts(kChannelLog), notConfirmed) == 1; }))
      << testing::PrintToString(callBack.texts(kChannelLog));
  ASSERT_EQ(agentSwitch(gateway.agent, 1), 0) << "the write's frame did not reach the module";
  EXPECT_EQ(switchReadsOfChannel(gateway.received(), 1), 2u) << "the read-back and its one repetition";
  // A round under the loss, its read of the switches unanswered for the channel.
  const size_t roundsThen = countReads(gateway.received(), 0x1003);
  ASSERT_TRUE(eventually([&] { return countReads(gateway.received(), 0x1003) > roundsThen + 1; }));

  gateway.dropAnswersOf = 0;
  const std::string taken = "Switched off (taken by the module after the link came back).";
  ASSERT_TRUE(eventually([&] { return count(callBack.texts(kChannelLog), taken) == 1; }))
      << testing::PrintToString(callBack.texts(kChannelLog));
  const size_t roundsNow = countReads(gateway.received(), 0x1003);
  ASSERT_TRUE(eventually([&] { return countReads(gateway.received(), 0x1003) > roundsNow + 1; }));
  EXPECT_EQ(count(callBack.texts(kChannelLog), taken), 1u);
  EXPECT_EQ(switchReadsOfChannel(gateway.received(), 1), 2u) << "read back after its line";
  const std::vector<unsigned> reads = roundReads(gateway.received(), 5, 0x4001);
  size_t switchReads = 0;
  for (size_t i = 0; i < reads.size(); ++i) {
    if (reads[i] != 0x6001) continue;
    ++switchReads;
    const unsigned before = i > 0 ? reads[i - 1] : 0;
    EXPECT_TRUE(before == 0x2001 || before == 0x2002)
        << "a read of the switches out of the round, after 0x" << std::hex << before;
  }
  EXPECT_GE(switchReads, 3u);
  EXPECT_TRUE(test::readingEnds(device));
}

// Writes of channel `channel` with that Vset the bus took to the module.
size_t vsetWritesOf(const std::vector<cQuarnDudiCanFrame>& frames, unsigned channel, float volts) {
  const std::vector<float> values = vsetWritesTaken(frames, channel);
  return static_cast<size_t>(std::count(values.begin(), values.end(), volts));
}

// A module is taken out while the bus loses its writes, and another one
// logs on at its address. A Vset said as not confirmed for the old module
// is never said taken from the new one's values, though it holds that very
// value; a Vset given before the new module's serial number came (its
// answers lost, its read given up as one the module cannot answer or not)
// waits, is never sent, and is said as not written, naming both modules.
TEST(cQuarnDudiDeviceSwapWallClockTest, WritesForTheModuleTakenOutNeverReachTheOneInItsPlace) {
  for (const bool givenUp : {false, true}) {
    SCOPED_TRACE(givenUp ? "its serial number's read given up" : "its serial number's answers lost");
    test::cRecordingCallBack callBack;
    test::cSimulatedGateway gateway(24, 5);
    cQuarnDudiNetworkCanDevice device;
    test::connectToGateway(device, gateway, &callBack);
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually([&] { return identified(device); }));
    const int oldSerial = heldSerialNumber(device);
    ASSERT_GT(oldSerial, 0);

    gateway.dropWrites = 1000;
    queueVset(device, 7, 275);
    const std::string notConfirmed = "Vset 275 V was not confirmed: sent twice, no answer of the module showed it.";
    ASSERT_TRUE(eventually([&] { return count(callBack.texts(kChannelLog), notConfirmed) == 1; }))
        << testing::PrintToString(callBack.texts(kChannelLog));
    gateway.dropWrites = 0;

    // The new module holds the value written to the old one; its serial
    // number's answers are lost for a while.
    gateway.dropAnswersOf = 0x1200;
    const int newSerial = oldSerial + 1;
    {
      cOxScopedLock lock(gateway.agent.mMutex);
      cDevicePropertyCollection& module = gateway.agent.modules()[0];
      module.createPropertyIntegerValue(deviceProperty::type_serial_number_525, newSerial);
      module.createPropertyIntegerValue(deviceProperty::type_connection_status, 3);
    }
    const auto serialReads = [&] {
      const std::vector<cQuarnDudiCanFrame> frames = gateway.received();
      return std::count_if(frames.begin(), frames.end(), [](const cQuarnDudiCanFrame& frame) {
        return (frame.identifier & 1) != 0 && frame.length == 2 && frame.data[0] == 0x12 && frame.data[1] == 0x00;
      });
    };
    const auto readsBefore = serialReads();
    // A module that goes a second without a frame is silent and takes no
    // write: the Vset is given and the answers come back within that second,
    // two reads of the serial number in.
    // A log-on clears what the schedule gave up: the read is given up again
    // at every look.
    const auto giveUpTheSerialRead = [&] {
      if (!givenUp) return;
      cOxScopedLock lock(device.mMutex);
      device.mConnectionData.moduleList[0].setPropertyIsAvailable(dudi::poll_serial_number, false);
    };
    ASSERT_TRUE(eventually([&] {
      giveUpTheSerialRead();
      return serialReads() > readsBefore;
    }));
    // Until it is known, no reading of the module taken out is shown live.
    for (unsigned c = 0; c < 16; ++c) EXPECT_TRUE(device.checkReadingIsStale(0, c)) << "channel " << c;
    {
      cOxScopedLock lock(gateway.agent.mMutex);
      gateway.agent.modules()[0].createSubPropertyDoubleValue(7, deviceProperty::type_vset, 275.0);
    }
    queueVset(device, 3, 333);
    ASSERT_TRUE(eventually([&] {
      giveUpTheSerialRead();
      return serialReads() > readsBefore + 1;
    }));
    EXPECT_EQ(vsetWritesOf(gateway.received(), 3, 333.0f), 0u) << "sent while the module was in doubt";

    gateway.dropAnswersOf = 0;
    const std::string replaced = " - " + std::to_string(oldSerial) + " was replaced by ";
    const std::string notWritten = "Vset 333 V was not written: ";
    const auto saidOnce = [&](const std::string& part) {
      const std::vector<std::string> texts = callBack.texts(kChannelLog);
      return std::count_if(texts.begin(), texts.end(), [&](const std::string& text) {
               return text.find(part) != std::string::npos && text.find(replaced) != std::string::npos &&
                      text.find(" - " + std::to_string(newSerial) + ".") != std::string::npos;
             }) == 1;
    };
    ASSERT_TRUE(eventually([&] { return saidOnce(notWritten); })) << testing::PrintToString(callBack.texts(kChannelLog));
    // A round of the new module's reads every channel's Vset.
    cVsetCells vsetCell(device);
    ASSERT_TRUE(eventually([&] { return vsetCell(7) == 275.0; }, std::chrono::seconds(60)));
    const std::vector<std::string> texts = callBack.texts(kChannelLog);
    EXPECT_EQ(count(texts, "Vset set to 275 V (taken by the module after the link came back)."), 0u)
        << testing::PrintToString(texts);
    EXPECT_EQ(vsetWritesOf(gateway.received(), 3, 333.0f), 0u);
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::readingEnds(device));
  }
}

}  // namespace dudiLastValueTest
}  // namespace ox3
