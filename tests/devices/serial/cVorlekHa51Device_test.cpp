/*
 * Exercises one amplifier class in both of its roles: as the simulated end that answers request
 * strings, and as the driver that identifies, polls and switches an amplifier over a serial line.
 * The first tests call methods on a bare object with no reading thread, so they can set fields
 * freely. The later ones join two instances by a pseudo-terminal: writes are queued on the driver,
 * its reading thread sends them between read cycles, and results come back as recorded requests,
 * log lines and outcome counts. Because that thread runs alongside the test, these tests poll for
 * an effect, clear the recorded requests before waiting for new ones, and lock the driver's mutex
 * to read fields the thread fills.
 */
#include "devices/serial/cVorlekHa51Device.h"
#include "devices/serial/vorlekHa51StatusBits.h"
#include "devices/zel/cCurveDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/devicePropertyTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"

namespace ox3 {
namespace {

using test::cPtyPair;
using test::cRecordingCallBack;
using test::cSimulatedSerialModule;
using test::containsText;
using test::eventually;
using test::kChannelLog;
using test::kCrateLog;
using test::propertyType;
using test::readingEnds;

// Runs the badge generator for the crate row with default tree options and keeps the texts in the
// order produced, so comparisons below also fix the badge order.
std::vector<std::string> badgeTexts(cVorlekHa51Device& device) {
  std::vector<cDeviceProperty> badges;
  device.deviceVirtualGenerateStatusFlags(cDeviceProperty(deviceProperty::type_crate), badges,
                                          cDataTreeOptions());
  std::vector<std::string> texts;
  for (const cDeviceProperty& b : badges) texts.push_back(b.text);
  return texts;
}

TEST(cVorlekHa51DeviceTest, SimulatedAmplifierAnswers) {
  cZelCurveData curves;
  cVorlekHa51Device amplifier(curves);
  amplifier.createAgent(zel::zel_agent_device_do51r);
  EXPECT_EQ(amplifier.moduleName, "Vorlek DO51R");
  // Each call starts with an empty answer, so an empty result means the agent wrote nothing, not
  // that an earlier reply was left over.
  auto reply = [&](const std::string& request) {
    cOxString answer;
    amplifier.serialDeviceVirtualHandleAgentRequest(cOxString(request), answer, false);
    return std::string(answer);
  };
  // The status word travels in decimal: 1536 is 0x600, the preset checked in hex further down.
  EXPECT_EQ(reply("$YRS\r\n"), "$0Y1536\r\n");
  // The fields do not share one scale. The driver test below reads this same reply as 3000.0 for
  // the first field but as 5.0 and -15.0 for 5000 and -15000, so the low supplies are sent in
  // thousandths.
  EXPECT_EQ(reply("$YRA\r\n"), "$0Y3000;-3000;0;0;0;5000;-15000;15000;0;0;0;0\r\n");
  // Switches are acknowledged; the simulated status word keeps its preset.
  for (const char* request : {"$YEN1\r\n", "$YES0\r\n", "$YSD1\r\n", "$YSS0\r\n", "$YEN0\r\n"}) {
    EXPECT_EQ(reply(request), "$0Y\r\n") << request;
    EXPECT_EQ(amplifier.statusWord, 0x600u) << request;
  }
  EXPECT_EQ(reply("$YRS\r\n"), "$0Y1536\r\n");
  // A switch takes 0 or 1. Another digit or a missing argument gets the $9Y refusal instead of the
  // $0Y acknowledgement.
  EXPECT_EQ(reply("$YEN2\r\n"), "$9Y\r\n");
  EXPECT_EQ(reply("$YEN\r\n"), "$9Y\r\n");
  // 19 is 16 + 3: the request is acknowledged, yet 3 is what remains stored, so bit 4 is dropped
  // without an error. Text that is no number is refused.
  EXPECT_EQ(reply("$YGO19\r\n"), "$0Y\r\n");
  EXPECT_EQ(amplifier.generalPurposeOutput, 3u);
  EXPECT_EQ(reply("$YGOx\r\n"), "$9Y\r\n");
  EXPECT_EQ(reply("$YID\r\n"), "$0YVorlek DO51R 1.0\r\n");
  // Without the leading $Y the request gets no reply at all, not even a refusal.
  EXPECT_EQ(reply("RS\r\n"), "");

  cVorlekHa51Device other(curves);
  // An agent type the class does not simulate leaves the interface unidentified instead of falling
  // back to a default model.
  other.createAgent(3);
  EXPECT_EQ(other.mInterfaceType, zel::interface_not_identified);
}

TEST(cVorlekHa51DeviceTest, StatusFromTheStatusWord) {
  cZelCurveData curves;
  cVorlekHa51Device amplifier(curves);
  // The pairs fix which bit wins when several are set. 0x80 alone gives 3, but 0x81 gives 16, so
  // bit 0 outranks bit 7. 0x08 alone gives 15, but 0x0A, which adds bit 1, gives 29. A change to
  // the order of the checks in computeModuleStatus shows up in these two mixed words.
  const std::vector<std::pair<uint64_t, int>> cases = {
      {0x81, 16}, {0x0A, 29}, {0x08, 15}, {0x1000, 16}, {0x80, 3}, {0, 2}};
  for (const auto& [word, status] : cases) {
    amplifier.statusWord = word;
    EXPECT_EQ(amplifier.computeModuleStatus(), status) << word;
  }
  // Nothing has been read yet, so the value of type 650 must be NaN: a 0 could be taken for a
  // measurement. The call returns false for this list.
  std::vector<cDeviceProperty> properties = {cDeviceProperty(propertyType(650)), cDeviceProperty(propertyType(999))};
  EXPECT_FALSE(amplifier.deviceVirtualUpdateData(properties));
  EXPECT_TRUE(std::isnan(properties[0].realValue));
}

TEST(cVorlekHa51DeviceTest, BadgesTablesAndMenu) {
  cZelCurveData curves;
  cVorlekHa51Device amplifier(curves);
  EXPECT_EQ(badgeTexts(amplifier), std::vector<std::string>{"Connecting"});
  amplifier.mFlagConnected = true;
  amplifier.mDeviceStatus = deviceProperty::status_ok;
  // 0x283 is 0x200 + 0x80 + 0x03. The two low bits yield the two fault badges, and bits 7 and 9
  // yield none, although 0x380 below shows badges for its bits 7, 8 and 9. A fault therefore hides
  // the normal operating badges.
  amplifier.statusWord = 0x283;
  EXPECT_EQ(badgeTexts(amplifier),
            (std::vector<std::string>{"Connected", "AUX Power Failure", "Interlock Open"}));
  amplifier.statusWord = 0x380;
  EXPECT_EQ(badgeTexts(amplifier),
            (std::vector<std::string>{"Connected", "HV On", "HV Switch Active", "Analog Setpoint"}));

  std::vector<cDeviceProperty> rows;
  cDataTreeOptions options;
  EXPECT_TRUE(amplifier.deviceVirtualGenerateDataTree(cDeviceProperty(propertyType(47)), rows, options));
  EXPECT_EQ(rows.size(), 16u);
  options.option18 = true;  // flagStatusBitRows
  // The same vector is passed again and ends with 30 rows, not 16 + 30, so the call replaces the
  // earlier content.
  EXPECT_TRUE(amplifier.deviceVirtualGenerateDataTree(cDeviceProperty(propertyType(47)), rows, options));
  ASSERT_EQ(rows.size(), 30u);
  // Bit n sits at index 17 + n, here 24 for bit 7. With 30 rows, indexes 17 to 29 leave room for
  // bits 0 to 12. Adding a row ahead of the bit rows shifts this index.
  EXPECT_TRUE(rows[17 + 7].getBoolValue()) << "bit 7 of 0x380";
  // The crate type is accepted, so the result is true, but it has no rows of its own. The rows
  // from the previous call must be gone.
  EXPECT_TRUE(amplifier.deviceVirtualGenerateDataTree(cDeviceProperty(deviceProperty::type_crate), rows,
                                                      cDataTreeOptions()));
  EXPECT_TRUE(rows.empty());

  device::cDeviceMenuEntry menu;
  device::cDeviceMenuOptions menuOptions;
  // The same property gives no menu until forToolBar is set, so the result depends on the options
  // as well as on the row.
  EXPECT_FALSE(amplifier.deviceVirtualGetDeviceMenu(cDeviceProperty(deviceProperty::type_crate), menu, menuOptions));
  menuOptions.forToolBar = true;
  EXPECT_TRUE(amplifier.deviceVirtualGetDeviceMenu(cDeviceProperty(deviceProperty::type_crate), menu, menuOptions));
  ASSERT_EQ(menu.subEntries.size(), 7u);
  EXPECT_EQ(menu.subEntries.front().action, 153);
  EXPECT_EQ(menu.subEntries.back().action, 98);

  std::vector<zel::cCurveDefinition> list;
  amplifier.deviceVirtualGetAssociatedCurves(cDeviceProperty(deviceProperty::type_crate), list);
  EXPECT_TRUE(list.empty()) << "no curves before identification";
}

// A write meant for all channels is translated to its crate-wide type before it is queued: 189
// becomes 135 and 98 becomes 143, while 94 has no separate crate type and stays. The queue keeps
// the order in which the writes were given.
TEST(cVorlekHa51DeviceTest, CrateWideWritesTakeTheirCrateTypes) {
  cZelCurveData curves;
  cVorlekHa51Device amplifier(curves);
  amplifier.deviceVirtualWriteDataAllCrateChannels(
      {cDeviceProperty(propertyType(189), 10.0), cDeviceProperty(propertyType(98)), cDeviceProperty(propertyType(94))},
      device::cWriteDataOptions());
  std::vector<int> types;
  for (const cDeviceProperty& p : amplifier.pendingWrites) types.push_back(p.type);
  EXPECT_EQ(types, (std::vector<int>{135, 143, 94}));
  // No reading thread was started, so nothing empties the queue and the device goes on reporting
  // an update in progress.
  EXPECT_TRUE(amplifier.deviceVirtualCheckIsUpdating());
}

// Our amplifier on the slave side, a simulated one on the master side.
class cDo51rOnPty {
 public:
  // The two amplifiers get separate curve stores, so what the driver records cannot be mixed with
  // anything the simulated side keeps.
  cDo51rOnPty() : simulated(moduleCurves), device(curves) {
    simulated.createAgent(zel::zel_agent_device_do51r);
    device.mPortName = pty.slaveName;
    // The interface type is preset, but the driver still asks $YID before it reads anything, as
    // the first recorded cycle shows.
    device.mInterfaceType = zel::interface_do51r;
    device.mCallBack = &callBack;
    far = std::make_unique<cSimulatedSerialModule>(pty, simulated, cSimulatedSerialModule::Framing::noEcho);
  }
  // The wait for the thread comes first, while the far end can still answer it and the callback is
  // still alive. Resetting the far end first would leave the thread talking to a line nobody
  // serves.
  ~cDo51rOnPty() {
    EXPECT_TRUE(readingEnds(device)) << "the amplifier's reading thread did not end";
    far.reset();
  }
  // Looks through the requests recorded since the last clearRequests. A request from an earlier
  // cycle satisfies it at once, so clear the record first when a new one is meant.
  bool sawRequest(const std::string& request) {
    return eventually([&] { return containsText(far->requests(), request); });
  }

  cZelCurveData moduleCurves;
  cZelCurveData curves;
  cPtyPair pty;
  cVorlekHa51Device simulated;
  cVorlekHa51Device device;
  cRecordingCallBack callBack;
  std::unique_ptr<cSimulatedSerialModule> far;
};

TEST(cVorlekHa51DeviceTest, IdentifiesReadsAndSwitches) {
  cDo51rOnPty line;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  // $YRV closes the read cycle. Once it has been asked, the answers to the earlier questions, such
  // as $YRS and $YRA, have been taken in, which is why the fields below are checked without a
  // further wait.
  ASSERT_TRUE(line.sawRequest("$YRV"));
  std::vector<std::string> requests = line.far->requests();
  const std::vector<std::string> cycle = {"$YID", "$YRS", "$YGI", "$YRA", "$YRC",
                                          "$YRH", "$YRN", "$YRP", "$YRT", "$YRV"};
  // The next cycle may already have begun, so the list is cut to the ten requests of interest: the
  // identity question and nine reads.
  requests.resize(cycle.size());
  EXPECT_EQ(requests, cycle);
  {
    cOxScopedLock lock(line.device.mMutex);
    EXPECT_EQ(line.device.moduleType, "DO51R");
    // The identity answer is "Vorlek DO51R 1.0". The type keeps the middle word, the name keeps
    // the first two, and the trailing 1.0 appears in neither.
    EXPECT_EQ(line.device.moduleName, "Vorlek DO51R") << "the answer leads with the maker's name";
    EXPECT_EQ(line.device.statusWord, 0x600u);
    EXPECT_DOUBLE_EQ(line.device.positiveSupplyVoltage, 3000.0);
    EXPECT_DOUBLE_EQ(line.device.supplyVoltageMinus15V, -15.0);
    EXPECT_DOUBLE_EQ(line.device.supplyVoltage5V, 5.0);
    // 0x600 has bits 9 and 10 set and bit 7 clear, so the amplifier counts as switched off.
    EXPECT_EQ(line.device.mDeviceStatus, deviceProperty::status_switched_off);
    EXPECT_TRUE(line.device.mFlagConnected);
  }
  EXPECT_TRUE(containsText(line.callBack.texts(kChannelLog), "Status changed to \"Switched Off\"."));
  EXPECT_TRUE(containsText(line.callBack.texts(kChannelLog), "Connection established."));

  line.far->clearRequests();
  // Three writes go in as one batch. 94 is sent as $YEN1 and 98 as $YSR, and since the queue is
  // served in order, seeing $YSR means the first one has already gone out.
  line.device.deviceVirtualWriteData(
      {cDeviceProperty(propertyType(94)), cDeviceProperty(propertyType(650)), cDeviceProperty(propertyType(98))},
      device::cWriteDataOptions());
  ASSERT_TRUE(line.sawRequest("$YSR"));
  requests = line.far->requests();
  const auto enable = std::find(requests.begin(), requests.end(), "$YEN1");
  ASSERT_NE(enable, requests.end());
  // The entry after $YEN1 exists because $YSR was recorded behind it. It is $YRS and not $YID: the
  // cycle starts over with the status word, without identifying again.
  EXPECT_EQ(*(enable + 1), "$YRS") << "a switch restarts the cycle";
  // This line belongs to the last write, so after waiting for it the line of the earlier one can
  // be checked directly.
  EXPECT_TRUE(eventually([&] { return containsText(line.callBack.texts(kCrateLog), "Shutdown reset."); }));
  EXPECT_TRUE(containsText(line.callBack.texts(kCrateLog), "HV and amplifier enabled."));
  // The simulated amplifier acknowledges switches and reads back its preset.
  line.far->clearRequests();
  ASSERT_TRUE(line.sawRequest("$YRV"));
  {
    cOxScopedLock lock(line.device.mMutex);
    EXPECT_EQ(line.device.statusWord, 0x600u);
    EXPECT_EQ(line.device.mDeviceStatus, deviceProperty::status_switched_off);
  }

  std::vector<zel::cCurveDefinition> list;
  line.device.deviceVirtualGetAssociatedCurves(cDeviceProperty(deviceProperty::type_crate), list);
  // The same call gave an empty list before identification. Now there are 15 curves, the first of
  // which carries the 3000 read from the first $YRA field.
  ASSERT_EQ(list.size(), 15u);
  double x = 0, y = 0;
  ASSERT_TRUE(list[0].mSection->lockAndGetLastValue(static_cast<unsigned>(list[0].mVariableIndex), x, y));
  EXPECT_DOUBLE_EQ(y, 3000.0);
  {
    // The section's name is read under the section's own mutex. The lock is taken after
    // lockAndGetLastValue has returned, so the two never overlap.
    cOxScopedLock sectionLock(list[0].mSection->mutex());
    EXPECT_EQ(list[0].mSection->name(), "Vorlek DO51R");
  }
}

// The data logger clears the cycle-complete flag when it takes a row and
// writes the next row when a cycle has ended since.
TEST(cVorlekHa51DeviceTest, EveryReadCycleThatEndsIsMarkedComplete) {
  cDo51rOnPty line;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("$YRV"));
  // Two rounds show that the flag is set again after each clearing, not just once at the start.
  // The flag is cleared before the requests, and the wait for it follows $YRV because a cycle ends
  // after its last question is answered.
  for (int cycle = 0; cycle < 2; ++cycle) {
    line.device.deviceVirtualSetFlagCycleIsComplete(false);
    line.far->clearRequests();
    ASSERT_TRUE(line.sawRequest("$YRV"));
    EXPECT_TRUE(eventually([&] { return line.device.deviceVirtualGetFlagCycleIsComplete(); })) << "cycle " << cycle;
  }
}

// The channel list's switch of the crate row and the Properties page's
// switch buttons hand the amplifier its crate main switch: each reaches it
// as HV and amplifier on or off, and the row shows the switch the status
// word reads. A write the amplifier has no command for is said as not
// written, with its value and unit.
TEST(cVorlekHa51DeviceTest, TheCrateSwitchOfTheChannelListReachesTheAmplifier) {
  cDo51rOnPty line;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("$YRV"));
  // -1 while the row shows no switch.
  const auto mainSwitch = [&] {
    cDeviceProperty shown(deviceProperty::type_crate_main_switch);
    int on = -1;
    if (!line.device.deviceVirtualUpdateData(shown) || !shown.getValueAsInteger(on)) return -1;
    return on;
  };
  EXPECT_EQ(mainSwitch(), 0);
  const auto switchTo = [&](int on) {
    cDeviceProperty write(deviceProperty::type_crate_main_switch, on);
    line.device.deviceVirtualWriteData(write, device::cWriteDataOptions());
  };
  // The far end plays the amplifier that takes the switch: its status word
  // shows HV on once the command has arrived.
  const auto showHvOn = [&](bool on) {
    // The simulated amplifier acknowledges $YEN1 without changing its status word, so the test has
    // to set the bit itself. The change goes through withModule because the far end is serving
    // requests at the same time. The cast holds since the fixture built the far end around a
    // cVorlekHa51Device.
    line.far->withModule([on](cSerialDevice& module) {
      uint64_t& word = static_cast<cVorlekHa51Device&>(module).statusWord;
      word = on ? word | vorlekHa51::kStatusHvOn : word & ~vorlekHa51::kStatusHvOn;
    });
  };
  switchTo(1);
  ASSERT_TRUE(line.sawRequest("$YEN1"));
  EXPECT_TRUE(eventually([&] { return containsText(line.callBack.texts(kCrateLog), "HV and amplifier enabled."); }));
  showHvOn(true);
  // The shown switch follows the status word and not the command, so it turns to 1 when a later
  // $YRS brings the new bit.
  EXPECT_TRUE(eventually([&] { return mainSwitch() == 1; })) << "the status word never showed HV on";
  switchTo(0);
  ASSERT_TRUE(line.sawRequest("$YEN0"));
  EXPECT_TRUE(eventually([&] { return containsText(line.callBack.texts(kCrateLog), "HV and amplifier disabled."); }));
  showHvOn(false);
  EXPECT_TRUE(eventually([&] { return mainSwitch() == 0; }));

  // Outcomes are compared with a count taken just before the write, so the earlier switches do not
  // enter the result.
  const cWriteOutcomes::cCounts before = line.device.mWriteOutcomes.read();
  line.device.deviceVirtualWriteData(cDeviceProperty(deviceProperty::type_vset, 120.0), device::cWriteDataOptions());
  EXPECT_TRUE(eventually([&] {
    return containsText(line.callBack.texts(kChannelLog),
                        line.device.moduleName + " has no command for it.") ||
           !line.device.deviceVirtualCheckIsUpdating();
  }));
  const std::vector<std::string> lines = line.callBack.texts(kChannelLog);
  EXPECT_TRUE(containsText(lines, "Vset 120 V was not written: Vorlek DO51R has no command for it."))
      << testing::PrintToString(lines);
  // The reading thread counts the write after it said it.
  EXPECT_TRUE(eventually([&] { return line.device.mWriteOutcomes.read().notTaken >= before.notTaken + 1; }));
  EXPECT_EQ(line.device.mWriteOutcomes.read().notTaken, before.notTaken + 1);
}

// HV on whose line a silent amplifier records and does not answer:
// "Writing failed." and the switch named as not confirmed. Once the
// amplifier's status word shows HV on, the switch is said taken, once, and
// its outcome counted taken. The setpoint switch given behind it finds the
// amplifier asked who it is and no answer: it is said at once as not
// written, the link being down, and never sent, not even once the
// amplifier answers again.
TEST(cVorlekHa51DeviceWallClockTest, ASwitchTheAmplifierTakesLateIsSaidTakenWhenTheStatusWordShowsIt) {
  cDo51rOnPty line;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("$YRV"));
  const cWriteOutcomes::cCounts before = line.device.mWriteOutcomes.read();
  // Silence starts after a full cycle, so the amplifier is identified and the link is up when the
  // switch is queued. The request still reaches the far end; what is missing is the reply.
  line.far->setSilent(true);
  line.device.deviceVirtualWriteData(cDeviceProperty(deviceProperty::type_crate_main_switch, 1),
                                     device::cWriteDataOptions());
  line.device.deviceVirtualWriteData(cDeviceProperty(deviceProperty::type_switch_setpoint_off),
                                     device::cWriteDataOptions());
  const auto said = [&](unsigned log, const std::string& text) {
    // The limit is 60 seconds because these lines appear after real timeouts on the line have run
    // out.
    return eventually([&] { return containsText(line.callBack.texts(log), text); }, std::chrono::seconds(60));
  };
  EXPECT_TRUE(said(kChannelLog, "Writing failed."));
  // Without a reply the driver cannot tell whether the amplifier took the switch, so it says "not
  // confirmed" and keeps the outcome open. The setpoint switch was never sent, so that one can be
  // called not written.
  EXPECT_TRUE(said(kChannelLog, "Enable HV and amplifier was not confirmed: no acknowledgement came from " +
                                    line.pty.slaveName + "."))
      << testing::PrintToString(line.callBack.texts(kChannelLog));
  EXPECT_TRUE(said(kChannelLog, std::string("Swich setpoint off") + " was not written: the link to " +
                                    line.device.getConnectionAsString() + " is down."))
      << testing::PrintToString(line.callBack.texts(kChannelLog));
  line.far->setSilent(false);
  line.far->clearRequests();
  ASSERT_TRUE(line.sawRequest("$YRV"));
  // A whole cycle has been read since the link came back, but the status word still shows HV off,
  // so the outcome must remain open.
  EXPECT_TRUE(line.device.mWriteOutcomes.awaiting());

  line.far->withModule([](cSerialDevice& amplifier) {
    static_cast<cVorlekHa51Device&>(amplifier).statusWord |= vorlekHa51::kStatusHvOn;
  });
  const std::string taken = "HV and amplifier enabled (taken by the module after the link came back).";
  EXPECT_TRUE(said(kCrateLog, taken)) << testing::PrintToString(line.callBack.texts(kCrateLog));
  // Another full cycle passes with HV still on. If the driver announced the switch on every status
  // read, the count below would exceed 1.
  line.far->clearRequests();
  ASSERT_TRUE(line.sawRequest("$YRV"));
  const std::vector<std::string> lines = line.callBack.texts(kCrateLog);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), taken), 1);
  EXPECT_EQ(line.device.mWriteOutcomes.read().taken, before.taken + 1);
  EXPECT_FALSE(containsText(line.far->requests(), "$YES0")) << "sent after it was said as not written";
  line.device.deviceVirtualStopReadingOfData();
  // The final counts are read after the thread has ended, so nothing can change them any more. The
  // one write not taken is the setpoint switch; the late HV switch adds to taken alone.
  ASSERT_TRUE(readingEnds(line.device));
  EXPECT_FALSE(line.device.mWriteOutcomes.awaiting());
  EXPECT_EQ(line.device.mWriteOutcomes.read().notTaken, before.notTaken + 1);
}

// A port that opens but gives no identity says so once; one that does not
// open says only that (its open failure line).
TEST(cVorlekHa51DeviceTest, FailedIdentificationIsReportedOnce) {
  cDo51rOnPty line;
  line.far->setSilent(true);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] {
    return containsText(line.callBack.texts(kCrateLog), "Failed to read data from serial interface.");
  }));
  // 400 ms leaves time for further attempts, so a line repeated with each attempt would be counted
  // more than once.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  const std::vector<std::string> texts = line.callBack.texts(kCrateLog);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Failed to read data from serial interface."), 1);

  // Declared ahead of the device that points to it, so it is destroyed after that device.
  cRecordingCallBack missingCallBack;
  cZelCurveData curves;
  cVorlekHa51Device missing(curves);
  missing.mPortName = "/nonexistent/tty";
  missing.mInterfaceType = zel::interface_do51r;
  missing.mCallBack = &missingCallBack;
  // Starting succeeds even for a path that does not exist. The port is opened later, and the
  // failure arrives through the callback, not through the return value.
  ASSERT_TRUE(missing.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] {
    return containsText(missingCallBack.texts(kCrateLog),
                        "Failed to open serial port /nonexistent/tty (2 - No such file or directory).");
  }));
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_FALSE(containsText(missingCallBack.texts(kCrateLog), "Failed to read data from serial interface."))
      << testing::PrintToString(missingCallBack.texts(kCrateLog));
  EXPECT_TRUE(readingEnds(missing)) << "the reading thread of the port that did not open did not end";
}

// Each action of the amplifier's menu, given from its crate row (whose name
// the write carries), and the crate switch of the channel list are named in
// the lines about their writes as the menu labels them, also while no
// amplifier answers on the line.
TEST(cVorlekHa51DeviceTest, EveryWriteIsNamedAsItsMenuLabelsIt) {
  cDo51rOnPty line;
  line.far->setSilent(true);
  device::cDeviceMenuEntry menu;
  device::cDeviceMenuOptions menuOptions;
  menuOptions.forToolBar = true;
  ASSERT_TRUE(line.device.deviceVirtualGetDeviceMenu(cDeviceProperty(deviceProperty::type_crate), menu, menuOptions));
  // The order is part of the check: entry k of the menu must have both the action and the label of
  // pair k, and the log lines are later compared in the same order.
  const std::vector<std::pair<int, std::string>> labelled = {
      {153, "Shutdown request"},        {127, "Shutdown reset"},     {95, "Disable HV and amplifier"},
      {94, "Enable HV and amplifier"},  {148, "Swich setpoint off"}, {147, "Switch setpoint on"},
      {98, "Reset shutdown"}};
  ASSERT_EQ(menu.subEntries.size(), labelled.size());
  std::vector<std::pair<cDeviceProperty, std::string>> writes;
  for (size_t k = 0; k < labelled.size(); ++k) {
    EXPECT_EQ(menu.subEntries[k].action, labelled[k].first);
    EXPECT_EQ(menu.subEntries[k].label, labelled[k].second);
    cDeviceProperty write(menu.subEntries[k].action);
    // The name is set to that of the row, so a driver that built its message from the property's
    // name would print it in place of the menu label and fail.
    write.name = "Vorlek DO51R";
    writes.emplace_back(write, menu.subEntries[k].label);
  }
  // The crate switch is one type with a value, while the menu has two actions. Value 1 must be
  // named like action 94 and value 0 like action 95.
  writes.emplace_back(cDeviceProperty(deviceProperty::type_crate_main_switch, 1), "Enable HV and amplifier");
  writes.emplace_back(cDeviceProperty(deviceProperty::type_crate_main_switch, 0), "Disable HV and amplifier");
  // Queued before reading starts, so the nine writes are already waiting when the thread finds
  // that nobody answers.
  for (const auto& [write, label] : writes) line.device.deviceVirtualWriteData(write, device::cWriteDataOptions());
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  const std::string why = " was not written: no module is identified on " + line.pty.slaveName + ".";
  // Nine lines must be there before the loop below indexes them. It compares by position, so these
  // have to be the first nine lines of the channel log, in queue order.
  ASSERT_TRUE(eventually([&] { return line.callBack.texts(kChannelLog).size() >= writes.size(); }))
      << testing::PrintToString(line.callBack.texts(kChannelLog));
  const std::vector<std::string> said = line.callBack.texts(kChannelLog);
  for (size_t k = 0; k < writes.size(); ++k) EXPECT_EQ(said[k], writes[k].second + why);
  line.device.deviceVirtualStopReadingOfData();
}

// An amplifier that never names itself: on a line that answers nothing, on
// one that answers everything but the identity question, and on one that
// comes to answer so after the amplifier was connected and the line went
// quiet. No connection is said established while no amplifier has named
// itself, and the row shows no state of one, only "Connecting".
TEST(cVorlekHa51DeviceWallClockTest, NoConnectionIsSaidEstablishedBeforeTheAmplifierNamesItself) {
  enum class Far { silent, allButTheIdentity, allButTheIdentityAfterAQuietSpell };
  const std::pair<Far, const char*> cases[] = {
      {Far::silent, "a line that answers nothing"},
      {Far::allButTheIdentity, "a line that answers all but the identity question"},
      {Far::allButTheIdentityAfterAQuietSpell, "the same after the amplifier was connected"},
  };
  constexpr auto kLong = std::chrono::milliseconds(60000);
  for (const auto& [far, name] : cases) {
    SCOPED_TRACE(name);
    // A new fixture for each case, so log lines and connection state from one case cannot count in
    // the next.
    cDo51rOnPty line;
    const auto said = [&](const std::string& text) {
      const std::vector<std::string> texts = line.callBack.texts(kChannelLog);
      return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
    };
    const auto identityAsked = [&] {
      const std::vector<std::string> requests = line.far->requests();
      return static_cast<size_t>(std::count(requests.begin(), requests.end(), "$YID"));
    };
    size_t established = 0;
    if (far == Far::silent) line.far->setSilent(true);
    if (far == Far::allButTheIdentity) line.far->setUnanswered("$YID");
    ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    if (far == Far::allButTheIdentityAfterAQuietSpell) {
      ASSERT_TRUE(eventually([&] { return said("Connection established.") == 1; }));
      established = 1;
      // The identity question is blocked before the silence begins. Were it blocked after the
      // silence is lifted, the driver could identify the amplifier in between and connect again.
      line.far->setUnanswered("$YID");
      line.far->clearRequests();
      line.far->setSilent(true);
      ASSERT_TRUE(eventually([&] { return line.far->requests().size() >= 2; }, kLong));
      line.far->setSilent(false);
      ASSERT_TRUE(eventually([&] { return said("Connection lost.") == 1; }, kLong));
    }
    // From here on the record must hold nothing but identity questions, so the requests of the
    // connected phase are removed first.
    line.far->clearRequests();
    // Asked who answers pass after pass, and never told.
    ASSERT_TRUE(eventually([&] { return identityAsked() >= 3; }, kLong));
    // The expected count is 0 for the first two cases and 1 for the third, where the line from the
    // real connection at the start stays in the log.
    EXPECT_EQ(said("Connection established."), established) << testing::PrintToString(line.callBack.texts(kChannelLog));
    EXPECT_FALSE(line.device.deviceVirtualCheckLinkIsUp());
    cDeviceProperty row(deviceProperty::type_crate);
    line.device.deviceVirtualUpdateData(row);
    EXPECT_EQ(row.status, deviceProperty::status_connecting);
    for (const std::string& request : line.far->requests())
      EXPECT_EQ(request, "$YID") << "a question to an amplifier that has not named itself";
    line.device.deviceVirtualStopReadingOfData();
  }
}

// HV on answered with bytes that are no acknowledgement (a garbled line):
// the failure names the write, the amplifier and its port.
TEST(cVorlekHa51DeviceTest, AWriteAnsweredWithGarbageNamesTheWriteAndTheModule) {
  cDo51rOnPty line;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("$YRV"));
  // The far end still records requests but no longer answers, which leaves the test free to send
  // the reply itself.
  line.far->setSilent(true);
  line.far->clearRequests();
  line.device.deviceVirtualWriteData(cDeviceProperty(deviceProperty::type_crate_main_switch, 1),
                                     device::cWriteDataOptions());
  // The garbage must wait until $YEN1 has been asked. Sent earlier, it would be taken as the
  // answer to a read request and not to the write.
  ASSERT_TRUE(line.sawRequest("$YEN1"));
  line.pty.send("#%&garbage\r\n");
  const std::string failed = "Writing failed. Enable HV and amplifier was not taken by Vorlek DO51R on " +
                             line.pty.slaveName + ": its answer was no acknowledgement.";
  EXPECT_TRUE(eventually([&] { return containsText(line.callBack.texts(kChannelLog), failed); }))
      << testing::PrintToString(line.callBack.texts(kChannelLog));
  // containsText compares whole entries, so the longer line that begins with the same words does
  // not match. The bare text, which the silent amplifier test expects, must not appear here as
  // well.
  EXPECT_FALSE(containsText(line.callBack.texts(kChannelLog), "Writing failed."));
  line.far->setSilent(false);
}

}  // namespace
}  // namespace ox3
