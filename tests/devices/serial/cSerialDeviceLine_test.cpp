// The line of every serial family (ZOZ/ZUZ, DIZ, DO51R) as the program's
// end and a replugged adapter see it, with the simulated module on a
// pseudo-terminal reached through a link name, as /dev/ttyUSB0 is.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "devices/zel/cCurveDefinition.h"
#include "tests/devices/cPortHolderTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/devicePropertyTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using test::cPtyPair;
using test::cRecordingCallBack;
using test::cSimulatedSerialModule;
using test::containsText;
using test::eventually;
using test::kChannelLog;
using test::propertyType;
using Framing = cSimulatedSerialModule::Framing;

// One serial family: how to make its device, how its module speaks, and
// a row of writes with the command each sends to the module.
struct cFamily {
  const char* name;
  Framing framing;
  std::function<std::unique_ptr<cSerialDevice>(cZelCurveData&)> device;
  std::function<std::unique_ptr<cSerialDevice>(cZelCurveData&)> module;
  std::vector<cDeviceProperty> writes;
  std::vector<std::string> commands;
  // A queued write's line as the end names it.
  std::vector<std::string> named;
};

cDeviceProperty channelWrite(int type, unsigned channel, double value) {
  cDeviceProperty write(propertyType(type), value);
  write.channelIndex = channel;
  return write;
}

cDeviceProperty channelWrite(int type, unsigned channel) {
  cDeviceProperty write(propertyType(type));
  write.channelIndex = channel;
  return write;
}

// An action of a channel row's menu, which carries the row's name.
cDeviceProperty channelMenuWrite(int type, unsigned channel) {
  cDeviceProperty write = channelWrite(type, channel);
  write.name = "Channel " + std::to_string(channel + 1);
  return write;
}

template <class Device>
std::unique_ptr<cSerialDevice> plain(cZelCurveData& curves) {
  return std::make_unique<Device>(curves);
}

template <class Device, zel::zel_agent_device_type agent>
std::unique_ptr<cSerialDevice> simulated(cZelCurveData& curves) {
  auto module = std::make_unique<Device>(curves);
  module->createAgent(agent);
  return module;
}

std::vector<cFamily> families() {
  return {
      {"ZOZ", Framing::plainEcho, plain<cQuarnZozSerialDevice>,
       simulated<cQuarnZozSerialDevice, zel::zel_agent_device_zoz>,
       {channelWrite(189, 0, 1501.0), channelMenuWrite(454, 0), channelWrite(189, 0, 1601.0),
        channelMenuWrite(454, 0)},
       {"D1=1501.00", "G1", "D1=1601.00", "G1"},
       {"Vset 1501 V for channel 1", "Confirm Voltage Settings (Start Ramping) for channel 1",
        "Vset 1601 V for channel 1", "Confirm Voltage Settings (Start Ramping) for channel 1"}},
      {"DIZ", Framing::echoThenAnswer, plain<cQuarnDizDevice>, simulated<cQuarnDizDevice, zel::zel_agent_device_diz>,
       {channelWrite(189, 1, 1500.0), channelWrite(189, 1, 1600.0)},
       {":VOLT 1500,(@1)", ":VOLT 1600,(@1)"},
       {"Vset 1500 V for channel 1", "Vset 1600 V for channel 1"}},
      {"DO51R", Framing::noEcho, plain<cVorlekHa51Device>,
       simulated<cVorlekHa51Device, zel::zel_agent_device_do51r>,
       {cDeviceProperty(propertyType(94)), cDeviceProperty(propertyType(98))},
       {"$YEN1", "$YSR"},
       {"Enable HV and amplifier", "Reset shutdown"}},
  };
}

// An adapter that can be unplugged and plugged in again: the device opens
// the link name; a plug makes a new pseudo-terminal behind it, an unplug
// closes both of its ends and removes the name.
class cReplugLine {
 public:
  explicit cReplugLine(const cFamily& family)
      : family_(family), module_(family.module(moduleCurves_)), device(family.device(curves_)) {
    link = (directory_ / "ttyUSB40").string();
    device->mPortName = link;
    device->mCallBack = &callBack;
    plug();
  }
  ~cReplugLine() {
    EXPECT_TRUE(test::readingEnds(*device)) << "the reading thread did not end";
    unplug();
  }

  void plug() {
    pty_ = std::make_unique<cPtyPair>();
    std::filesystem::create_symlink(pty_->slaveName, link);
    far = std::make_unique<cSimulatedSerialModule>(*pty_, *module_, family_.framing);
  }
  void unplug() {
    far.reset();
    pty_.reset();
    std::error_code ignored;
    std::filesystem::remove(link, ignored);
  }

  bool linkIsUp() { return device->deviceVirtualCheckLinkIsUp(); }
  // The device row's status as the main tree shows it.
  deviceProperty::device_status_type rowStatus() {
    cDeviceProperty row(deviceProperty::type_crate);
    device->deviceVirtualUpdateData(row);
    return row.status;
  }
  size_t said(const std::string& text) {
    const std::vector<std::string> texts = callBack.texts(kChannelLog);
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
  }
  size_t saidOnCrate(const std::string& text) {
    const std::vector<std::string> texts = callBack.texts(test::kCrateLog);
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
  }
  void startAndWaitUntilConnected() {
    ASSERT_TRUE(device->deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually([&] { return linkIsUp(); })) << family_.name;
  }

 private:
  const cFamily& family_;
  test::oxTestTempDirectory directory_{"oxserialline"};
  cZelCurveData moduleCurves_;
  cZelCurveData curves_;
  std::unique_ptr<cSerialDevice> module_;
  std::unique_ptr<cPtyPair> pty_;

 public:
  std::string link;
  std::unique_ptr<cSerialDevice> device;
  cRecordingCallBack callBack;
  std::unique_ptr<cSimulatedSerialModule> far;
};

// The end's wait, as the program runs it: send only, wait within the
// bound for the queue to empty, take back and name what is left.
std::vector<std::string> endWithin(cSerialDevice& device, std::chrono::milliseconds bound) {
  device.deviceVirtualSetSendOnlyQueuedWrites(true);
  eventually([&] { return device.deviceVirtualDescribeQueuedWrites().empty(); }, bound);
  return device.deviceVirtualTakeQueuedWrites();
}

// Descriptors of this process still on a pseudo-terminal that is gone.
size_t deletedTerminalsHeld() {
  size_t held = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::error_code unreadable;
    const std::string target = std::filesystem::read_symlink(entry.path(), unreadable).string();
    if (target.rfind("/dev/pts/", 0) == 0 && target.find("(deleted)") != std::string::npos) ++held;
  }
  return held;
}

bool isCommandOf(const cFamily& family, const std::string& request) {
  return std::find(family.commands.begin(), family.commands.end(), request) != family.commands.end();
}

// What a page plots of the whole device: each curve's quantity, section
// and variable.
std::vector<std::tuple<int, const cOxWpDataSection*, int32_t>> curvesOf(cSerialDevice& device) {
  std::vector<zel::cCurveDefinition> curves;
  device.deviceVirtualGetAssociatedCurves(cDeviceProperty(deviceProperty::type_crate), curves);
  std::vector<std::tuple<int, const cOxWpDataSection*, int32_t>> shown;
  for (const zel::cCurveDefinition& curve : curves)
    shown.emplace_back(curve.mPropertyType, curve.mSection, curve.mVariableIndex);
  return shown;
}

// A device that stops closes its live-curve section and lets it go, and
// keeps the definitions of the curves its module filled.
TEST(cSerialDeviceLineWallClockTest, AStopClosesTheCurveSectionAndKeepsTheCurveDefinitions) {
  for (const cFamily& family : families()) {
    if (std::string(family.name) == "DO51R") continue;  // no channels, no definitions of its own
    SCOPED_TRACE(family.name);
    cReplugLine line(family);
    line.startAndWaitUntilConnected();
    cOxWpDataSection* section = nullptr;
    {
      cOxScopedLock lock(line.device->mMutex);
      section = line.device->curveSection;
    }
    ASSERT_NE(section, nullptr);
    const auto before = curvesOf(*line.device);
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(test::readingEnds(*line.device));
    EXPECT_EQ(curvesOf(*line.device), before);
    {
      cOxScopedLock lock(line.device->mMutex);
      EXPECT_EQ(line.device->curveSection, nullptr);
    }
    cOxScopedLock lock(section->mutex());
    EXPECT_TRUE(section->isClosedLocked());
  }
}

// From the moment the end begins the module receives the queued writes,
// in their order, and not one reading request.
TEST(cSerialDeviceLineWallClockTest, EndSendsTheQueuedWritesAndReadsNothingMore) {
  for (const cFamily& family : families()) {
    cReplugLine line(family);
    line.startAndWaitUntilConnected();
    line.device->deviceVirtualSetSendOnlyQueuedWrites(true);
    // A read already under way when the end began ends first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    line.far->clearRequests();
    line.device->deviceVirtualWriteData(family.writes, device::cWriteDataOptions());
    const std::vector<std::string> left = endWithin(*line.device, std::chrono::milliseconds(20000));
    EXPECT_TRUE(left.empty()) << family.name << ": " << (left.empty() ? "" : left.front());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(line.far->requests(), family.commands) << family.name;
  }
}

// A module that stalls while writes are queued: when the end's bound has
// passed, each write has reached the far end or is named, and none goes
// after it was named.
TEST(cSerialDeviceLineWallClockTest, WritesQueuedDuringAStallArriveOrAreNamed) {
  for (const cFamily& family : families()) {
    cReplugLine line(family);
    line.startAndWaitUntilConnected();
    line.far->setSilent(true);
    line.device->deviceVirtualWriteData(family.writes, device::cWriteDataOptions());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<std::string> named = endWithin(*line.device, std::chrono::milliseconds(2000));
    std::vector<std::string> arrived = line.far->requests();
    for (size_t i = 0; i < family.writes.size(); ++i) {
      const bool reached = containsText(arrived, family.commands[i]);
      const bool said = containsText(named, family.named[i]);
      EXPECT_TRUE(reached || said)
          << family.name << ": " << family.commands[i] << " neither sent nor named";
    }
    EXPECT_FALSE(named.empty()) << family.name << ": a stalled module took every write within the bound";
    // The one being sent when the end took the rest may still go; no other.
    line.far->clearRequests();
    line.far->setSilent(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(cSerialDevice::maxPolls * cSerialDevice::pollIntervalMs + 500));
    const std::vector<std::string> after = line.far->requests();
    EXPECT_LE(after.size(), 1u) << family.name;
    for (const std::string& request : after) EXPECT_TRUE(isCommandOf(family, request)) << family.name << ": " << request;
  }
}

// Unplugged, the device says so in its row, closes the line and tries the
// name again; plugged in, it is polled on the new port and connected; twice.
TEST(cSerialDeviceLineWallClockTest, ReplugGoesBackToTheNewPortAndSaysSo) {
  for (const cFamily& family : families()) {
    cReplugLine line(family);
    line.startAndWaitUntilConnected();
    for (size_t round = 1; round <= 2; ++round) {
      line.unplug();
      ASSERT_TRUE(eventually([&] { return line.said("Connection lost.") == round; })) << family.name;
      EXPECT_FALSE(line.linkIsUp()) << family.name;
      EXPECT_EQ(line.rowStatus(), deviceProperty::status_connecting) << family.name;
      std::vector<cDeviceProperty> badges;
      line.device->deviceVirtualGenerateStatusFlags(cDeviceProperty(deviceProperty::type_crate), badges,
                                                    cDataTreeOptions());
      for (const cDeviceProperty& badge : badges)
        EXPECT_TRUE(cDeviceProperty::checkStatusDefinesError(badge.status))
            << family.name << ": a green badge while the line is down: " << badge.getTypeAsString();
      // The deleted terminal is not held open; the missing port is named once.
      EXPECT_TRUE(eventually([&] { return deletedTerminalsHeld() == 0; })) << family.name;
      const std::string missing = "Failed to open serial port " + line.link + " (2 - No such file or directory).";
      EXPECT_TRUE(eventually([&] { return line.saidOnCrate(missing) >= round; })) << family.name;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      EXPECT_EQ(line.saidOnCrate(missing), round) << family.name;

      line.plug();
      ASSERT_TRUE(eventually([&] { return !line.far->requests().empty(); })) << family.name << " round " << round;
      ASSERT_TRUE(eventually([&] { return line.linkIsUp(); })) << family.name;
      // The line is up before its return is logged.
      EXPECT_TRUE(eventually([&] { return line.said("Connection established.") == round + 1; })) << family.name;
      EXPECT_NE(line.rowStatus(), deviceProperty::status_connecting) << family.name;
    }
  }
}

// A port another program holds when the reading starts: the device says so
// once, shows itself connecting, and tries the port at its reading passes;
// once the holder lets go it is polled and connected.
TEST(cSerialDeviceLineWallClockTest, APortHeldAtTheStartIsTakenOnceItsHolderLetsGo) {
  for (const cFamily& family : families()) {
    SCOPED_TRACE(family.name);
    cReplugLine line(family);
    test::cPortHolder holder(line.link, "flock");
    ASSERT_TRUE(holder.ready) << "the other program did not take the port";
    ASSERT_TRUE(line.device->deviceVirtualStartReadingOfData());
    const std::string held =
        "Failed to open serial port " + line.link + ": " + line.link + " is in use by another program.";
    ASSERT_TRUE(eventually([&] { return line.saidOnCrate(held) == 1; }));
    EXPECT_FALSE(line.linkIsUp());
    EXPECT_EQ(line.rowStatus(), deviceProperty::status_connecting);
    EXPECT_TRUE(line.far->requests().empty()) << "bytes reached a port another program holds";

    holder.letGo();
    ASSERT_TRUE(eventually([&] { return !line.far->requests().empty(); })) << "the port was not tried again";
    ASSERT_TRUE(eventually([&] { return line.linkIsUp(); }));
    EXPECT_TRUE(eventually([&] { return line.said("Connection established.") == 1; }));
    EXPECT_NE(line.rowStatus(), deviceProperty::status_connecting);
    EXPECT_EQ(line.saidOnCrate(held), 1u);
  }
}

// Each write's outcome is counted as the line gives it: taken when the
// module answered it; one that went unanswered is not taken once the
// module's read-backs can no longer show it (its reading ended), and is
// awaited until then; one said as not written is not taken. The counts are
// in once the queue is empty and none is awaited. (A ZOZ's confirmations
// are no values of their own and are left out of its counts.)
TEST(cSerialDeviceLineWallClockTest, EachWritesOutcomeIsCountedByTheLine) {
  for (const cFamily& family : families()) {
    if (std::string(family.name) == "ZOZ") continue;
    SCOPED_TRACE(family.name);
    cReplugLine line(family);
    line.startAndWaitUntilConnected();
    EXPECT_TRUE(line.device->deviceVirtualCountsWriteOutcomes());
    const uint64_t n = family.writes.size();
    const auto countedOnceEmpty = [&](cWriteOutcomes::cCounts expected) {
      EXPECT_TRUE(eventually([&] { return line.device->deviceVirtualDescribeQueuedWrites().empty(); },
                             std::chrono::milliseconds(60000)));
      EXPECT_EQ(line.device->mWriteOutcomes.read(), expected);
    };
    line.device->deviceVirtualWriteData(family.writes, device::cWriteDataOptions());
    countedOnceEmpty({n, 0});
    // In a silence the first write may go out unanswered; the line's module
    // is then in doubt, and every write after it is said as not written at
    // once. None waits for the module to come back.
    line.far->clearRequests();
    line.far->setSilent(true);
    line.device->deviceVirtualWriteData(family.writes, device::cWriteDataOptions());
    EXPECT_TRUE(eventually([&] { return line.device->deviceVirtualDescribeQueuedWrites().empty(); },
                           std::chrono::milliseconds(30000)))
        << "held in the silence";
    size_t sent = 0;
    for (const std::string& command : family.commands) sent += containsText(line.far->requests(), command) ? 1 : 0;
    EXPECT_LE(sent, 1u) << "sent while in doubt: " << testing::PrintToString(line.far->requests());
    line.device->deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::readingEnds(*line.device)) << "the reading thread did not end";
    EXPECT_FALSE(line.device->mWriteOutcomes.awaiting());
    EXPECT_EQ(line.device->mWriteOutcomes.read(), (cWriteOutcomes::cCounts{n, n}));
    line.far->setSilent(false);
  }
}

// A write given while the line is quiet goes out at the next pass or is
// said at once as not written, named once as its menu names it; it never
// waits for the module to come back, and once the module answers again it
// is never sent. (A DIZ whose question of who answers went unanswered
// leaves none identified.)
TEST(cSerialDeviceLineWallClockTest, AWriteOnAQuietLineIsSaidAtOnceAndNeverSentLater) {
  for (const cFamily& family : families()) {
    SCOPED_TRACE(family.name);
    cReplugLine line(family);
    line.startAndWaitUntilConnected();
    line.far->clearRequests();
    line.far->setSilent(true);
    // A question went unanswered and the next is under way.
    ASSERT_TRUE(eventually([&] { return line.far->requests().size() >= 2; }));
    line.device->deviceVirtualWriteData(family.writes, device::cWriteDataOptions());
    const std::string noModule = "no module is identified on " + line.link;
    const std::string down = "the link to " + line.device->getConnectionAsString() + " is down";
    std::vector<std::string> reasons = {down};
    if (std::string(family.name) == "DIZ") reasons = {down, noModule};
    // Each write said the given number of times, all with one of the reasons.
    const auto saidEach = [&](size_t times) {
      for (const std::string& why : reasons) {
        std::vector<std::string> notWritten;
        for (const std::string& named : family.named) notWritten.push_back(named + " was not written: " + why + ".");
        if (std::all_of(notWritten.begin(), notWritten.end(), [&](const std::string& text) {
              return line.said(text) ==
                     times * static_cast<size_t>(std::count(notWritten.begin(), notWritten.end(), text));
            }))
          return true;
      }
      return false;
    };
    ASSERT_TRUE(eventually([&] { return saidEach(1); }, std::chrono::milliseconds(15000)))
        << testing::PrintToString(line.callBack.texts(kChannelLog));
    EXPECT_TRUE(line.device->deviceVirtualDescribeQueuedWrites().empty());

    line.far->setSilent(false);
    ASSERT_TRUE(eventually([&] { return line.linkIsUp(); }));
    const size_t from = line.far->requests().size();
    ASSERT_TRUE(eventually([&] { return line.far->requests().size() > from + 30; }));
    for (const std::string& command : family.commands)
      EXPECT_FALSE(containsText(line.far->requests(), command)) << command << " sent after it was said as not written";
    EXPECT_TRUE(saidEach(1));
    line.device->deviceVirtualStopReadingOfData();
  }
}

// No module answers on the port from the start: a write is said at once
// as not written, naming the port, and nothing of it reaches the line; one
// given once the end began is named by the end.
TEST(cSerialDeviceLineWallClockTest, AWriteWithNoModuleIdentifiedIsSaidAtOnceAndNamedAtTheEnd) {
  for (const cFamily& family : families()) {
    SCOPED_TRACE(family.name);
    cReplugLine line(family);
    line.far->setSilent(true);
    ASSERT_TRUE(line.device->deviceVirtualStartReadingOfData());
    line.device->deviceVirtualWriteData(family.writes.front(), device::cWriteDataOptions());
    const std::string notWritten = family.named.front() + " was not written: no module is identified on " + line.link + ".";
    ASSERT_TRUE(eventually([&] { return line.said(notWritten) == 1; }, std::chrono::milliseconds(15000)))
        << testing::PrintToString(line.callBack.texts(kChannelLog));
    EXPECT_TRUE(line.device->deviceVirtualDescribeQueuedWrites().empty());
    EXPECT_EQ(line.device->mWriteOutcomes.read(), (cWriteOutcomes::cCounts{0, 1}));

    line.device->deviceVirtualSetSendOnlyQueuedWrites(true);
    line.device->deviceVirtualWriteData(family.writes.back(), device::cWriteDataOptions());
    EXPECT_EQ(endWithin(*line.device, std::chrono::milliseconds(500)), std::vector<std::string>{family.named.back()});
    line.device->deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::readingEnds(*line.device));
    for (const std::string& command : family.commands)
      EXPECT_FALSE(containsText(line.far->requests(), command)) << command << " reached the line";
  }
}

// A module that never names itself: each pass's question of who answers
// begins at kind 10 and, no module naming itself, leaves it there, while
// the connection keeps the kind as stored, and its name; each write given
// meanwhile is said once as not written, nothing of it on the line and
// nothing left for the end to name.
TEST(cSerialDeviceLineWallClockTest, AModuleThatNeverNamesItselfKeepsTheStoredKindAndItsWritesAreSaid) {
  const std::map<std::string, zel::device_interface_type> storedKinds = {
      {"ZOZ", zel::interface_zoz}, {"DIZ", zel::interface_diz}, {"DO51R", zel::interface_do51r}};
  for (const cFamily& family : families()) {
    SCOPED_TRACE(family.name);
    const zel::device_interface_type stored = storedKinds.at(family.name);
    cReplugLine line(family);
    line.device->mInterfaceType = stored;
    const std::string connection = line.device->getConnectionAsString();
    line.far->setSilent(true);
    ASSERT_TRUE(line.device->deviceVirtualStartReadingOfData());
    bool keptAsStored = true;
    const auto saidOnceKeepingTheKind = [&](const std::string& text) {
      return eventually(
          [&] {
            cOxScopedLock lock(line.device->mMutex);
            keptAsStored = keptAsStored && line.device->getConnectionKind() == stored &&
                           line.device->getConnectionAsString() == connection;
            return line.said(text) == 1;
          },
          std::chrono::milliseconds(15000));
    };
    const std::string first = family.named.front() + " was not written: no module is identified on " + line.link + ".";
    const std::string last = family.named.back() + " was not written: no module is identified on " + line.link + ".";
    line.device->deviceVirtualWriteData(family.writes.front(), device::cWriteDataOptions());
    ASSERT_TRUE(saidOnceKeepingTheKind(first)) << testing::PrintToString(line.callBack.texts(kChannelLog));
    // A later pass says the next write, and the first is not said again.
    line.device->deviceVirtualWriteData(family.writes.back(), device::cWriteDataOptions());
    ASSERT_TRUE(saidOnceKeepingTheKind(last)) << testing::PrintToString(line.callBack.texts(kChannelLog));
    EXPECT_EQ(line.said(first), 1u);
    EXPECT_TRUE(keptAsStored) << "the connection's kind left " << stored << " while a pass asked who answers";
    EXPECT_EQ(line.device->mInterfaceType, zel::interface_not_identified);
    EXPECT_EQ(connection, "serial:" + line.link);
    EXPECT_TRUE(endWithin(*line.device, std::chrono::milliseconds(500)).empty());
    line.device->deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::readingEnds(*line.device));
    for (const std::string& command : family.commands)
      EXPECT_FALSE(containsText(line.far->requests(), command)) << command << " reached the line";
    // A ZOZ/ZUZ that never named itself has no connection nor reading of its own.
    if (std::string(family.name) != "ZOZ") continue;
    EXPECT_EQ(line.said("Connection established."), 0u);
    EXPECT_EQ(line.saidOnCrate("Connection established."), 0u);
    for (const char* read : {"T1", "S1", "T2", "U1", "I1"})
      EXPECT_FALSE(containsText(line.far->requests(), read)) << read << " reached the line";
  }
}

}  // namespace
}  // namespace ox3
