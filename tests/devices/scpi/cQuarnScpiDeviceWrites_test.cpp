#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"
#include "tests/support/oxTestLoopbackProxy.h"

// Writes sent while the link to the module stalls or drops: each either
// reached the module (read back from the simulated module's own state) or
// is said as not written, and a success line is never said of a write the
// module did not take.

namespace ox3 {
namespace scpiWritesTest {

using test::eventually;
using lateBytes = test::oxTestLoopbackProxy::lateBytes;

constexpr unsigned kChannelLog = 217;
constexpr unsigned kVsetChannel = 6;
constexpr unsigned kSwitchedChannel = 4;
constexpr double kWrittenVset = 333.0;
constexpr const char* kVsetLine = ":VOLT 333,(@6)";
constexpr const char* kSwitchOffLine = ":VOLT OFF,(@4)";
constexpr const char* kIdentityLine = "*IDN?";
// A switch-off given from channel 4's row menu, named as its entry names it.
constexpr const char* kSwitchOffNamed = "Switch Channel Off for channel 4";

// A module on TCP behind a proxy of the test, with a socket wait short
// enough that a silent link is given up within a second or two.
struct cStalledModule {
  cStalledModule() {
    device.mCallBack = &callBack;
    device.initForNetworkScpi("network-scpi://127.0.0.1:" + std::to_string(proxy.port()));
    device.mSocket.timeOutSeconds = 0;
    device.mSocket.timeOutMicroseconds = 50000;
  }
  ~cStalledModule() {
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  }
  size_t established() { return count("Connection established."); }
  size_t count(const std::string& text) {
    const std::vector<std::string> texts = callBack.texts(kChannelLog);
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
  }
  // The channel log lines said of one channel of module 0.
  std::vector<std::string> linesOf(unsigned channel) {
    std::vector<std::string> lines;
    for (const cZelAction& action : callBack.all())
      if (action.type == kChannelLog && action.getIntArgument(1) == 0 &&
          action.getIntArgument(2) == static_cast<long long>(channel))
        lines.push_back(action.getStringArgument(0));
    return lines;
  }
  bool said(unsigned channel, const std::string& text) {
    const std::vector<std::string> lines = linesOf(channel);
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  // The last of the lines said of the channel that is one of `words`.
  std::string lastWordOf(unsigned channel, const std::vector<std::string>& words) {
    std::string last = "(none)";
    for (const std::string& text : linesOf(channel))
      if (std::find(words.begin(), words.end(), text) != words.end()) last = text;
    return last;
  }
  std::string notWritten(const std::string& what) {
    return what + " was not written: the link to " + device.getConnectionAsString() + " is down.";
  }
  void queueWrites() {
    cDeviceProperty vset(deviceProperty::type_vset, kWrittenVset);
    vset.slotIndex = 0;
    vset.channelIndex = kVsetChannel;
    ASSERT_TRUE(device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
    cDeviceProperty off(deviceProperty::type_switch_channel_off);
    off.slotIndex = 0;
    off.channelIndex = kSwitchedChannel;
    ASSERT_TRUE(device.deviceVirtualWriteData(off, device::cWriteDataOptions()));
  }
  // The proxy stalls as soon as the module has taken the Vset line: that
  // line went before any sign of the stall, and the module's answers after
  // it are held back.
  void stallOnceTheVsetIsTaken(lateBytes late) {
    module.onLine([this, late](const std::string& received) {
      if (received == kVsetLine && !stalledOnVset.exchange(true)) proxy.stall(true, late);
    });
  }
  size_t linesTaken(const std::string& text) {
    const std::vector<std::string> lines = module.lines();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), text));
  }
  // The channel's status as its row shows it.
  std::string rowStatus(unsigned channel) {
    cDeviceProperty status(deviceProperty::type_status_453);
    status.crateIndex = device.mDeviceId;
    status.slotIndex = 0;
    status.channelIndex = channel;
    return device.deviceVirtualUpdateData(status) ? status.text : std::string("(no status)");
  }
  bool queueTaken() {
    cOxScopedLock lock(device.mMutex);
    return device.executionQueue().empty();
  }
  // The simulated module's own values.
  double moduleVset() {
    cOxScopedLock lock(module.agent.mMutex);
    double value = 0;
    module.agent.modules()[0].channels[kVsetChannel].getPropertyValueAsDouble(deviceProperty::type_vset, value);
    return value;
  }
  bool moduleSwitchedOn() {
    cOxScopedLock lock(module.agent.mMutex);
    int word = 0;
    module.agent.modules()[0].channels[kSwitchedChannel].getPropertyValueAsInteger(deviceProperty::type_switch,
                                                                                  word);
    return (word & 0x08) != 0;
  }
  // What the program said equals what the module did.
  void expectSaidAsDone() {
    const bool vsetReached = moduleVset() == kWrittenVset;
    const bool offReached = !moduleSwitchedOn();
    const bool vsetSaid = said(kVsetChannel, "Output voltage set to 333 V.");
    const bool offSaid = said(kSwitchedChannel, "Switched off.");
    const bool vsetLost = said(kVsetChannel, notWritten("Output voltage 333 V"));
    const bool offLost = said(kSwitchedChannel, notWritten(kSwitchOffNamed));
    EXPECT_TRUE(!vsetSaid || vsetReached) << "\"set\" is said only of a value the module took";
    EXPECT_TRUE(!offSaid || offReached) << "\"Switched off.\" is said only when the module switched off";
    EXPECT_TRUE(vsetSaid || vsetLost) << "the write of channel 6 is told either way";
    EXPECT_TRUE(offSaid || offLost) << "the switch-off of channel 4 is told either way";
    EXPECT_FALSE(vsetSaid && vsetLost);
    EXPECT_FALSE(offSaid && offLost);
  }

  test::cScpiTcpModule module;
  test::oxTestLoopbackProxy proxy{module.port};
  cZelCurveData curves;
  test::cRecordingCallBack callBack;
  cQuarnScpiNetworkDevice device{curves};
  std::atomic<bool> stalledOnVset{false};
};

void startAndWaitForTheModule(cStalledModule& line) {
  ASSERT_NE(line.proxy.port(), 0);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.established() >= 1; }, std::chrono::seconds(30)));
  ASSERT_NE(line.moduleVset(), kWrittenVset);
  ASSERT_TRUE(line.moduleSwitchedOn());
}

// The link stalls both ways, the writes are given and the program gives the
// link up: each write is said as not written on its channel.
void loseTheWritesInAStall(cStalledModule& line) {
  ASSERT_NO_FATAL_FAILURE(startAndWaitForTheModule(line));
  line.proxy.stall(true, lateBytes::swallowed, true);
  line.queueWrites();
  ASSERT_TRUE(eventually([&] { return line.count("Connection lost.") >= 1; }, std::chrono::seconds(30)));
  ASSERT_TRUE(eventually([&] { return line.said(kVsetChannel, line.notWritten("Output voltage 333 V")); }));
  ASSERT_TRUE(eventually([&] { return line.said(kSwitchedChannel, line.notWritten(kSwitchOffNamed)); }));
}

// The link stalls both ways: the lines handed to the socket never reach the
// module. The writes are said as not written once the link is given up,
// on their channels, and nothing is sent again once the link is back.
TEST(cQuarnScpiDeviceWritesWallClockTest, WritesLostInAStallAreSaidAsNotWritten) {
  cStalledModule line;
  ASSERT_NO_FATAL_FAILURE(loseTheWritesInAStall(line));
  line.proxy.stall(false);
  ASSERT_TRUE(eventually([&] { return line.established() >= 2; }, std::chrono::seconds(30)));
  const unsigned asked = line.proxy.requests();
  ASSERT_TRUE(eventually([&] { return line.proxy.requests() > asked + 60; }, std::chrono::seconds(30)));

  EXPECT_NE(line.moduleVset(), kWrittenVset);
  EXPECT_TRUE(line.moduleSwitchedOn());
  std::vector<std::string> lines = line.module.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ":VOLT 333,(@6)"), 0) << "nothing is resent by itself";
  EXPECT_FALSE(line.said(kVsetChannel, "Output voltage set to 333 V."));
  EXPECT_FALSE(line.said(kSwitchedChannel, "Switched off."));
  line.expectSaidAsDone();

  // The rows say it until the user acts: a new write to channel 6 answers
  // its notice and reaches the module; channel 4 still says its own.
  EXPECT_EQ(line.rowStatus(kVsetChannel), line.notWritten("Output voltage 333 V"));
  EXPECT_EQ(line.rowStatus(kSwitchedChannel), line.notWritten(kSwitchOffNamed));
  cDeviceProperty vset(deviceProperty::type_vset, kWrittenVset);
  vset.slotIndex = 0;
  vset.channelIndex = kVsetChannel;
  ASSERT_TRUE(line.device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
  EXPECT_NE(line.rowStatus(kVsetChannel), line.notWritten("Output voltage 333 V"));
  ASSERT_TRUE(eventually([&] { return line.said(kVsetChannel, "Output voltage set to 333 V."); }));
  EXPECT_EQ(line.moduleVset(), kWrittenVset);
  EXPECT_EQ(line.rowStatus(kSwitchedChannel), line.notWritten(kSwitchOffNamed));
}

// While the link is down another module takes the first one's place: an
// 8-channel module of another serial number answers once the link is back.
// It is identified anew, and its rows show none of the notices said of the
// module that went; the module that came back the same keeps them (above).
TEST(cQuarnScpiDeviceWritesWallClockTest, AModuleIdentifiedAnewShowsNoneOfTheEarlierModulesNotices) {
  constexpr int kOtherSerial = 5230099;
  constexpr size_t kOtherChannels = 8;
  cStalledModule line;
  ASSERT_NO_FATAL_FAILURE(loseTheWritesInAStall(line));
  ASSERT_EQ(line.rowStatus(kSwitchedChannel), line.notWritten(kSwitchOffNamed));
  {
    cOxScopedLock lock(line.module.agent.mMutex);
    cDevicePropertyCollection& other = line.module.agent.modules()[0];
    ASSERT_GT(other.channels.size(), kOtherChannels) << "the simulated module has too few channels";
    other.channels.resize(kOtherChannels);
    other.createPropertyIntegerValue(deviceProperty::type_serial_number_525, kOtherSerial);
    other.createPropertyIntegerValue(deviceProperty::type_firmware_release, 2);
  }
  const auto identified = [&] {
    cOxScopedLock lock(line.device.mMutex);
    const auto& modules = line.device.mConnectionData.moduleList;
    int serial = 0;
    return modules.size() == 1 && modules.front().channels.size() == kOtherChannels &&
           modules.front().getPropertyValueAsInteger(deviceProperty::type_serial_number_525, serial) &&
           serial == kOtherSerial;
  };
  line.proxy.stall(false);
  ASSERT_TRUE(eventually(identified, std::chrono::seconds(30))) << "the other module was not identified";
  for (unsigned channel = 0; channel < kOtherChannels; ++channel) {
    SCOPED_TRACE(channel);
    const std::string status = line.rowStatus(channel);
    EXPECT_NE(status, "(no status)");
    EXPECT_EQ(status.find("was not written"), std::string::npos) << status;
  }
  const unsigned asked = line.proxy.requests();
  ASSERT_TRUE(eventually([&] { return line.proxy.requests() > asked + 60; }, std::chrono::seconds(30)));
  EXPECT_EQ(line.rowStatus(kSwitchedChannel).find("was not written"), std::string::npos)
      << "a read-back brought the old module's notice back";
  EXPECT_FALSE(line.said(kSwitchedChannel, "Switched off (taken by the module after the link came back)."));
  EXPECT_EQ(line.linesTaken(kSwitchOffLine), 0u) << "the old module's write reached the new one";
}

// A stall shorter than the give-up time whose late answers then come: the
// write handed to the link before the stall reached the module, and its
// success line waits for the module's answer; the next write waits until
// the link answers again, then reaches the module too.
TEST(cQuarnScpiDeviceWritesWallClockTest, WritesInAShortStallAreSaidOnceTheModuleAnswered) {
  cStalledModule line;
  line.device.mSocket.timeOutMicroseconds = 2000000;
  startAndWaitForTheModule(line);
  line.stallOnceTheVsetIsTaken(lateBytes::delivered);
  line.queueWrites();
  ASSERT_TRUE(eventually([&] { return line.moduleVset() == kWrittenVset; }, std::chrono::seconds(30)));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(line.said(kVsetChannel, "Output voltage set to 333 V.")) << "no answer has come yet";
  EXPECT_FALSE(line.said(kSwitchedChannel, "Switched off."));
  EXPECT_EQ(line.linesTaken(kSwitchOffLine), 0u) << "no write goes to a link whose answer is overdue";
  line.proxy.stall(false);
  ASSERT_TRUE(eventually([&] { return line.said(kSwitchedChannel, "Switched off."); }, std::chrono::seconds(30)));
  EXPECT_TRUE(line.said(kVsetChannel, "Output voltage set to 333 V."));
  EXPECT_EQ(line.count("Connection lost."), 0u);
  line.expectSaidAsDone();
}

// The module takes the Vset line just before the link stalls; its answers
// are held back until the program has given the link up, and the switch-off
// that follows is kept off the wire. Once the link is back the module's
// read-back decides: what the program says last of each channel is what
// the module did.
TEST(cQuarnScpiDeviceWritesWallClockTest, AWriteTakenInAStallIsSaidAsTakenOnceTheLinkIsBack) {
  cStalledModule line;
  startAndWaitForTheModule(line);
  line.stallOnceTheVsetIsTaken(lateBytes::delivered);
  line.queueWrites();
  ASSERT_TRUE(eventually([&] { return line.count("Connection lost.") >= 1; }, std::chrono::seconds(30)));
  ASSERT_TRUE(eventually([&] { return line.said(kVsetChannel, line.notWritten("Output voltage 333 V")); }));
  ASSERT_TRUE(eventually([&] { return line.said(kSwitchedChannel, line.notWritten(kSwitchOffNamed)); }));
  EXPECT_EQ(line.moduleVset(), kWrittenVset);
  line.proxy.stall(false);
  const std::string taken = "Output voltage set to 333 V (taken by the module after the link came back).";
  ASSERT_TRUE(eventually([&] { return line.said(kVsetChannel, taken); }, std::chrono::seconds(30)));
  const unsigned asked = line.proxy.requests();
  ASSERT_TRUE(eventually([&] { return line.proxy.requests() > asked + 60; }, std::chrono::seconds(30)));

  const std::vector<std::string> vsetWords = {"Output voltage set to 333 V.",
                                             line.notWritten("Output voltage 333 V"), taken};
  const std::vector<std::string> offWords = {"Switched off.", line.notWritten(kSwitchOffNamed),
                                            "Switched off (taken by the module after the link came back)."};
  EXPECT_EQ(line.lastWordOf(kVsetChannel, vsetWords), taken);
  EXPECT_EQ(line.moduleVset(), kWrittenVset);
  EXPECT_NE(line.rowStatus(kVsetChannel), line.notWritten("Output voltage 333 V"));
  EXPECT_EQ(line.lastWordOf(kSwitchedChannel, offWords), line.notWritten(kSwitchOffNamed));
  EXPECT_TRUE(line.moduleSwitchedOn());
  EXPECT_EQ(line.rowStatus(kSwitchedChannel), line.notWritten(kSwitchOffNamed));
  EXPECT_EQ(line.linesTaken(kVsetLine), 1u) << "nothing is resent by itself";
  EXPECT_EQ(line.linesTaken(kSwitchOffLine), 0u);
}

// The program has seen the stall (a query went unanswered and it asks for
// the module's identity) while the link still passes its lines: the writes
// given then are kept off the wire and said as not written, and the module
// never gets them, also once the link answers again.
TEST(cQuarnScpiDeviceWritesWallClockTest, WritesDuringADetectedStallNeverReachTheModule) {
  cStalledModule line;
  line.device.mSocket.timeOutMicroseconds = 500000;
  startAndWaitForTheModule(line);
  const size_t identities = line.linesTaken(kIdentityLine);
  line.proxy.stall(true, lateBytes::delivered);
  ASSERT_TRUE(eventually([&] { return line.linesTaken(kIdentityLine) > identities; }, std::chrono::seconds(30)));
  line.queueWrites();
  ASSERT_TRUE(eventually([&] { return line.said(kVsetChannel, line.notWritten("Output voltage 333 V")); },
                         std::chrono::seconds(30)));
  ASSERT_TRUE(eventually([&] { return line.said(kSwitchedChannel, line.notWritten(kSwitchOffNamed)); },
                         std::chrono::seconds(30)));
  EXPECT_EQ(line.linesTaken(kVsetLine), 0u);
  EXPECT_EQ(line.linesTaken(kSwitchOffLine), 0u);
  line.proxy.stall(false);
  const unsigned asked = line.proxy.requests();
  ASSERT_TRUE(eventually([&] { return line.proxy.requests() > asked + 60; }, std::chrono::seconds(30)));

  EXPECT_NE(line.moduleVset(), kWrittenVset);
  EXPECT_TRUE(line.moduleSwitchedOn());
  EXPECT_EQ(line.linesTaken(kVsetLine), 0u);
  EXPECT_EQ(line.linesTaken(kSwitchOffLine), 0u);
  EXPECT_EQ(line.rowStatus(kVsetChannel), line.notWritten("Output voltage 333 V"));
  EXPECT_EQ(line.rowStatus(kSwitchedChannel), line.notWritten(kSwitchOffNamed));
  line.expectSaidAsDone();
}

// The link drops and the module is out of reach while the writes wait in
// the queue: they are taken from it as not written, and the module never
// gets them, also once it is reached again.
TEST(cQuarnScpiDeviceWritesWallClockTest, WritesQueuedDuringADropAreSaidAsNotWritten) {
  cStalledModule line;
  startAndWaitForTheModule(line);
  line.proxy.stall(true, lateBytes::swallowed, true);
  line.proxy.dropLinks();
  ASSERT_TRUE(eventually([&] { return line.count("Connection lost.") >= 1; }, std::chrono::seconds(30)));
  line.queueWrites();
  ASSERT_TRUE(eventually([&] { return line.queueTaken(); }, std::chrono::seconds(30)));
  ASSERT_TRUE(eventually([&] { return line.said(kVsetChannel, line.notWritten("Output voltage 333 V")); }));
  ASSERT_TRUE(eventually([&] { return line.said(kSwitchedChannel, line.notWritten(kSwitchOffNamed)); }));
  line.proxy.stall(false);
  ASSERT_TRUE(eventually([&] { return line.established() >= 2; }, std::chrono::seconds(30)));
  const unsigned asked = line.proxy.requests();
  ASSERT_TRUE(eventually([&] { return line.proxy.requests() > asked + 60; }, std::chrono::seconds(30)));
  EXPECT_NE(line.moduleVset(), kWrittenVset);
  EXPECT_TRUE(line.moduleSwitchedOn());
  line.expectSaidAsDone();
}

// Each action of a channel's row menu given while the link is down is
// named on its channel as its entry names it, one for all channels on every
// channel by its entry alone; a Vset typed in a cell keeps the words of its
// success line.
TEST(cQuarnScpiDeviceWritesWallClockTest, ActionsGivenWhileTheLinkIsDownAreNamedAsTheirMenuNamesThem) {
  using namespace deviceProperty;
  constexpr unsigned kChannel = 2;
  const struct {
    cDeviceProperty write;
    const char* named;
  } cases[] = {
      {cDeviceProperty(type_switch_channel_off), "Switch Channel Off for channel 2"},
      {cDeviceProperty(type_switch_channel_on), "Switch Channel On for channel 2"},
      {cDeviceProperty(type_channel_clear_events), "Clear Channel Events for channel 2"},
      {cDeviceProperty(type_channel_emergency_off), "Emergency Off for channel 2"},
      {cDeviceProperty(type_channel_clear_emergency), "Clear Emergency for channel 2"},
      {cDeviceProperty(type_emergency_off_of_all_channels), "Emergency Off For All Channels"},
      {cDeviceProperty(type_vset, kWrittenVset), "Output voltage 333 V"},
  };
  cStalledModule line;
  startAndWaitForTheModule(line);
  line.proxy.stall(true, lateBytes::swallowed, true);
  line.proxy.dropLinks();
  ASSERT_TRUE(eventually([&] { return line.count("Connection lost.") >= 1; }, std::chrono::seconds(30)));
  for (const auto& c : cases) {
    cDeviceProperty write = c.write;
    write.name = "Channel 2";
    write.slotIndex = 0;
    write.channelIndex = kChannel;
    ASSERT_TRUE(line.device.deviceVirtualWriteData(write, device::cWriteDataOptions())) << c.named;
  }
  ASSERT_TRUE(eventually([&] { return line.queueTaken(); }, std::chrono::seconds(30)));
  for (const auto& c : cases)
    EXPECT_TRUE(eventually([&] { return line.said(kChannel, line.notWritten(c.named)); }))
        << c.named << " in " << testing::PrintToString(line.linesOf(kChannel));
}

// A write right after a drop, on the new link: it reaches the module and
// is said as set.
TEST(cQuarnScpiDeviceWritesWallClockTest, WritesAfterADropReachTheModuleAndAreSaidAsSet) {
  cStalledModule line;
  startAndWaitForTheModule(line);
  line.proxy.dropLinks();
  line.queueWrites();
  ASSERT_TRUE(eventually([&] { return line.established() >= 2; }, std::chrono::seconds(30)));
  ASSERT_TRUE(eventually([&] {
    return (line.said(kVsetChannel, "Output voltage set to 333 V.") ||
            line.said(kVsetChannel, line.notWritten("Output voltage 333 V"))) &&
           (line.said(kSwitchedChannel, "Switched off.") ||
            line.said(kSwitchedChannel, line.notWritten(kSwitchOffNamed)));
  }, std::chrono::seconds(30)));
  line.expectSaidAsDone();
}

}  // namespace scpiWritesTest
}  // namespace ox3
