/*
 * Tests what cDevice offers to each kind of device: neutral answers for optional operations,
 * clearing and copying, messages, names, connection checks, reading of numbers with units, and the
 * communication log. The tests drive cDevice directly or through small subclasses, with a
 * recording call-back in the place of the application. The device number and the call-back have to
 * be set before messages are posted, since the number is part of the crate, slot and channel
 * messages and nothing is sent without a call-back. Several tests end by checking that mMutex is
 * free, because some operations lock it on their own.
 */
#include "devices/model/cDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::IsEmpty;

// The application side: keeps every action a device posts.
class cCapturingCallBack : public cZelVirtual {
 public:
  // Records nothing, so an action that came by this route would be missing from the counts in the
  // tests.
  bool zelVirtualCallBack(cZelAction&) override { return false; }
  // Keeps a copy, as the action belongs to the caller and may be gone when the test looks at it.
  // Both lists grow together, so entry n of one belongs to entry n of the other. There is no lock,
  // so this recorder suits tests that post from their own thread.
  void zelVirtualCallBackFromThread(unsigned int requestId, cZelAction& action) override {
    requestIds.push_back(requestId);
    actions.push_back(action);
  }

  std::vector<unsigned> requestIds;
  std::vector<cZelAction> actions;
};

// A device that knows names, answering under its mutex as real devices do.
class cNamedDevice : public cDevice {
 public:
  using cDevice::cDevice;

  // The name getters of the base class end up here. Kind 88 is looked up by slot and kind 87 by
  // slot and channel; other kinds and unknown keys return false and leave the name as it was. The
  // lock lasts until the return, so each path reads the maps under it.
  bool deviceVirtualUpdateData(cDeviceProperty& property) override {
    cOxScopedLock lock(mMutex);
    // Map and key have to be set together, since the length of the key depends on the kind: {2}
    // for slot 2, but {2, 5} for channel 5 in that slot.
    const std::map<std::vector<uint32_t>, std::string>* names = nullptr;
    std::vector<uint32_t> key;
    if (property.type == deviceProperty::type_crate) {
      // The crate index of such a query holds the device number, not a position, so a query meant
      // for another device gets no answer.
      if (property.crateIndex != mDeviceId) return false;
      if (deviceName.empty()) return false;
      property.name = deviceName;
      return true;
    }
    if (property.type == 88) {
      names = &slotNames;
      key = {property.slotIndex};
    } else if (property.type == 87) {
      names = &channelNames;
      key = {property.slotIndex, property.channelIndex};
    } else {
      return false;
    }
    auto found = names->find(key);
    if (found == names->end()) return false;
    property.name = found->second;
    // Slot names are filled in but not confirmed, as some devices do.
    return property.type != 88;
  }

  // Left empty, it stands for a device that does not know its name, and the crate query then
  // fails.
  std::string deviceName;
  std::map<std::vector<uint32_t>, std::string> slotNames;
  std::map<std::vector<uint32_t>, std::string> channelNames;
};

// The structure index starts at 1 and the value index at 0. A reader that remembers 0 for both
// would therefore see a new structure at its first look, but no new values.
TEST(cDeviceTest, NewDeviceState) {
  cDevice device;
  EXPECT_EQ(device.getStructureUpdateIndex(), 1);
  EXPECT_EQ(device.getCrateValueUpdateIndex(), 0);
  EXPECT_EQ(device.mInterfaceType, zel::interface_not_identified);
  EXPECT_EQ(device.getConnectionAsString(), "");
  EXPECT_EQ(device.getInterfaceTypeAsString(), "");
  EXPECT_EQ(device.mDeviceId, 0u);
  EXPECT_EQ(device.mCallBack, nullptr);
  EXPECT_EQ(device.mCurveData, nullptr);
  EXPECT_TRUE(device.deviceVirtualGetFlagCycleIsComplete());
  EXPECT_FALSE(device.lockAndGetFlagVetoClosingOfDevice());
  EXPECT_FALSE(device.lockAndGetFlagFoundByScan());
  EXPECT_FALSE(device.deviceVirtualCheckIsUpdating());
  EXPECT_FALSE(device.mFlagConnected);
  EXPECT_FALSE(device.mMutex.isLocked());
  // Preset to 9, so that the 0 expected for the value index proves the output was written.
  unsigned structure = 9, value = 9;
  device.deviceVirtualCheckForUpdates(structure, value);
  EXPECT_EQ(structure, 1u);
  EXPECT_EQ(value, 0u);

  // The device keeps the address of the store and no copy, so the store must live longer. Declared
  // first, it is destroyed last.
  cZelCurveData store;
  cDevice bound(store);
  EXPECT_EQ(bound.mCurveData, &store);
}

// In the base class these operations refuse or give an empty answer, so a subclass overrides just
// what it supports. Output arguments must stay as they were: the text remains "kept", isCrate
// remains true and the lists remain empty.
TEST(cDeviceTest, DefaultOperationsAnswerFalseZeroOrEmpty) {
  cDevice device;
  cDeviceProperty property;
  // Two entries, so that the versions for lists are seen to refuse even when there is something to
  // work on.
  std::vector<cDeviceProperty> properties(2);
  std::vector<cDeviceProperty> out;
  const cDataTreeOptions treeOptions;
  const device::cWriteDataOptions writeOptions;
  EXPECT_FALSE(device.deviceVirtualUpdateData(property));
  EXPECT_FALSE(device.deviceVirtualUpdateData(properties));
  EXPECT_EQ(device.deviceVirtualGenerateToolTip(property, treeOptions), "");
  EXPECT_FALSE(device.deviceVirtualDefineSpreadsheetRow(property, out));
  EXPECT_EQ(device.deviceVirtualGetHardwareType(property), 0u);
  EXPECT_FALSE(device.deviceVirtualWriteData(property, writeOptions));
  EXPECT_FALSE(device.deviceVirtualWriteData(properties, writeOptions));
  EXPECT_FALSE(device.deviceVirtualWriteDataAllModuleChannels(property, writeOptions));
  EXPECT_FALSE(device.deviceVirtualWriteDataAllCrateChannels(properties, writeOptions));
  EXPECT_FALSE(device.deviceVirtualWriteDataAllCrateModules(properties, writeOptions));
  // The cast picks the overload for a variable list; the base version has to accept a null pointer
  // without touching it.
  EXPECT_FALSE(device.deviceVirtualWriteData(static_cast<variable_list*>(nullptr)));
  device.deviceVirtualExtendDataToAllCrateChannels(properties, out);
  EXPECT_THAT(out, IsEmpty());
  unsigned first = 5, second = 6;
  std::string text = "kept";
  EXPECT_FALSE(device.deviceVirtualGetUpdateInformation(true, first, second, text));
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(device.deviceVirtualStartReadingOfData());
  EXPECT_FALSE(device.deviceVirtualStopReadingOfData());
  EXPECT_FALSE(device.deviceVirtualCheckCanBeRemoved());
  device::cDeviceFlags flags;
  flags.isCrate = true;
  EXPECT_FALSE(device.deviceVirtualGetDeviceFlags(property, flags));
  EXPECT_TRUE(flags.isCrate);
  device::cDeviceMenuEntry menu;
  EXPECT_FALSE(device.deviceVirtualGetDeviceMenu(property, menu, {}));
  EXPECT_THAT(menu.subEntries, IsEmpty());
  std::vector<std::string> texts;
  std::vector<bool> enabled;
  device.deviceVirtualGetEnumValues(property, texts, enabled);
  EXPECT_THAT(texts, IsEmpty());
  EXPECT_EQ(device.deviceVirtualGetCrateStatus(), deviceProperty::status_undefined);
  EXPECT_EQ(device.deviceVirtualGetChannelStatus(), deviceProperty::status_undefined);
  EXPECT_EQ(device.deviceVirtualGetCrateName(), "");
  // The two forms have opposite defaults: with a list of numbers as third argument the answer is
  // false, with just a bool it is true.
  EXPECT_FALSE(device.convertProperty(nullptr, property, {1}, true));
  EXPECT_TRUE(device.convertProperty(nullptr, property, false));
  // A request that is not for the minimum tree gives no tree.
  EXPECT_FALSE(device.deviceVirtualGenerateDataTree(property, out, treeOptions));
  EXPECT_THAT(out, IsEmpty());
}

// Offers enumeration texts by property type only.
class cEnumDevice : public cDevice {
 public:
  // Overriding one overload hides the others of that name in this class. That is why the test
  // below calls the version for a whole property through a cDevice reference.
  void deviceVirtualGetEnumValues(property_type type, std::vector<std::string>& texts,
                                  std::vector<bool>& enabled) override {
    texts.push_back("type " + std::to_string(type));
    enabled.push_back(true);
  }
};

// The base version for a property passes the property's kind on to the overload that takes a kind,
// so a subclass that fills in the latter serves both. type_switch is 188, hence "type 188".
TEST(cDeviceTest, EnumValuesOfAPropertyAskByItsType) {
  cEnumDevice device;
  cDeviceProperty property(deviceProperty::type_switch);
  std::vector<std::string> texts;
  std::vector<bool> enabled;
  static_cast<cDevice&>(device).deviceVirtualGetEnumValues(property, texts, enabled);
  EXPECT_THAT(texts, ElementsAre("type 188"));
  EXPECT_THAT(enabled, ElementsAre(true));
}

// clear() drops the state of the connection and sets the update indices back to 1 and 0, but keeps
// what ties the object to its surroundings: number, call-back, store, flags and crate information.
// The port name also stays, although the address, both ports and the community go, so an old port
// name lives on until something replaces it.
TEST(cDeviceTest, ClearResetsTheConnectionAndKeepsIdentityAndFlags) {
  cCapturingCallBack callBack;
  cZelCurveData store;
  cDevice device(store);
  device.mDeviceId = 12;
  device.mCallBack = &callBack;
  device.mInterfaceType = zel::interface_snmp;
  device.mDeviceStatus = deviceProperty::status_ok;
  device.mIpAddress = cIpAddress("10.1.2.3");
  device.mPort = 161;
  device.mSecondPort = 7;
  device.mCommunity = "guru";
  device.mPortName = "/dev/ttyS0";
  device.mStructureUpdateIndex = 5;
  device.mValueUpdateIndex = 9;
  device.mFlagConnected = true;
  device.mDeviceFlags.isCrate = true;
  device.mCrateInformation.resize(1);
  device.clear();
  EXPECT_EQ(device.mInterfaceType, zel::interface_not_identified);
  EXPECT_EQ(device.mDeviceStatus, deviceProperty::status_undefined);
  EXPECT_EQ(device.mIpAddress.getText(), "");
  EXPECT_EQ(device.mPort, 0u);
  EXPECT_EQ(device.mSecondPort, 0u);
  EXPECT_EQ(device.mCommunity, "");
  EXPECT_EQ(device.getStructureUpdateIndex(), 1);
  EXPECT_EQ(device.getCrateValueUpdateIndex(), 0);
  EXPECT_EQ(device.mDeviceId, 12u);
  EXPECT_EQ(device.mCallBack, &callBack);
  EXPECT_EQ(device.mCurveData, &store);
  EXPECT_EQ(device.mPortName, "/dev/ttyS0");
  EXPECT_TRUE(device.mFlagConnected);
  EXPECT_TRUE(device.mDeviceFlags.isCrate);
  EXPECT_EQ(device.mCrateInformation.size(), 1u);
}

// Neither way of copying may carry over the state of the lock. A copy of a locked device starts
// with a free mutex, since nobody would be due to unlock it, and assigning to a locked device
// leaves it locked for its holder to release.
TEST(cDeviceTest, CopiesCarryEveryFieldButGetAMutexOfTheirOwn) {
  cCapturingCallBack callBack;
  cDevice original;
  original.mDeviceId = 14;
  original.mAgentSlots = {zel::zel_agent_slot_quarn_hv, zel::zel_agent_slot_empty};
  original.mCallBack = &callBack;
  original.mInterfaceType = zel::interface_network_can;
  original.mIpAddress = cIpAddress("127.0.0.2");
  original.mPort = 10002;
  original.mSecondPort = 10001;
  original.mValueUpdateIndex = 3;
  original.mLastActivityTime = 1234;
  original.mFlagUpdating = true;
  original.mFlagCycleIsComplete = false;
  original.mFlagVetoClosing = true;
  original.lockAndSetFlagFoundByScan(true);
  original.mDeviceFlags.outputModeNames = {"a"};
  original.mCrateInformation.resize(2);

  original.mMutex.lock();
  cDevice copy(original);
  EXPECT_FALSE(copy.mMutex.isLocked());
  EXPECT_EQ(copy.mMutex.getName(), original.mMutex.getName());
  original.mMutex.unlock();

  cDevice assigned;
  // Stands for a caller that guards the target while its fields are replaced and still expects to
  // own the lock afterwards.
  assigned.mMutex.lock();
  assigned = original;
  EXPECT_TRUE(assigned.mMutex.isLocked());  // the mutex is not assigned
  assigned.mMutex.unlock();

  for (const cDevice* device : {&copy, &assigned}) {
    EXPECT_EQ(device->mDeviceId, 14u);
    EXPECT_EQ(device->mAgentSlots, original.mAgentSlots);
    EXPECT_EQ(device->mCallBack, &callBack);
    // This one text covers the interface type, the address and both ports, so they need no checks
    // of their own.
    EXPECT_EQ(device->getConnectionAsString(), "network-can://127.0.0.2:10002:10001");
    EXPECT_EQ(device->mValueUpdateIndex, 3);
    EXPECT_EQ(device->mLastActivityTime, 1234u);
    EXPECT_TRUE(device->mFlagUpdating);
    EXPECT_FALSE(device->mFlagCycleIsComplete);
    EXPECT_TRUE(device->mFlagVetoClosing);
    EXPECT_TRUE(device->mFlagFoundByScan);
    EXPECT_THAT(device->mDeviceFlags.outputModeNames, ElementsAre("a"));
    EXPECT_EQ(device->mCrateInformation.size(), 2u);
  }
}

TEST(cDeviceTest, FlagsUnderTheMutex) {
  cDevice device;
  device.deviceVirtualSetFlagCycleIsComplete(false);
  EXPECT_FALSE(device.deviceVirtualGetFlagCycleIsComplete());
  {
    // This setter is called with the mutex already held, unlike the one above it. The block ends
    // before the next getter, which therefore finds the mutex free.
    cOxScopedLock lock(device.mMutex);
    device.setFlagCycleIsCompleteLocked(true);
  }
  EXPECT_TRUE(device.deviceVirtualGetFlagCycleIsComplete());
  device.lockAndSetFlagVetoClosingOfDevice(true);
  EXPECT_TRUE(device.lockAndGetFlagVetoClosingOfDevice());
  device.mFlagUpdating = true;
  EXPECT_TRUE(device.deviceVirtualCheckIsUpdating());
  EXPECT_FALSE(device.mMutex.isLocked());
}

// Crate, slot and channel messages start with mDeviceId, followed by the slot, the channel and
// then the severity: level 4 for channel 7 of slot 2 gives {21, 2, 7, 4}. Common messages carry
// the severity alone, without a device number. Messages that clear carry the address alone,
// without severity or text.
TEST(cDeviceTest, MessagesCarryTheIdentifierFirstAndTheTextLast) {
  struct Case {
    const char* what;
    // A lambda without captures converts to this plain function pointer, so a row can hold its own
    // call.
    void (*post)(cDevice&);
    unsigned type;
    std::vector<int64_t> integers;
    bool hasText;
  };
  const Case cases[] = {
      {"log common", [](cDevice& d) { d.logCommonMessage(3, "t"); }, 13, {3}, true},
      {"status common", [](cDevice& d) { d.statusCommonMessage(1, "t"); }, 14, {1}, true},
      {"log crate", [](cDevice& d) { d.logCrateMessage(6, "t"); }, 215, {21, 6}, true},
      {"log slot", [](cDevice& d) { d.logSlotMessage(2, 5, "t"); }, 216, {21, 2, 5}, true},
      {"log channel", [](cDevice& d) { d.logChannelMessage(2, 7, 4, "t"); }, 217,
       {21, 2, 7, 4}, true},
      {"status crate", [](cDevice& d) { d.statusCrateMessage(0, "t"); }, 218, {21, 0}, true},
      {"status slot", [](cDevice& d) { d.statusSlotMessage(1, 2, "t"); }, 219, {21, 1, 2}, true},
      {"status channel", [](cDevice& d) { d.statusChannelMessage(1, 3, 2, "t"); }, 220,
       {21, 1, 3, 2}, true},
      {"clear crate", [](cDevice& d) { d.clearCrateMessages(); }, 222, {21}, false},
      {"clear slot", [](cDevice& d) { d.clearSlotMessages(4); }, 223, {21, 4}, false},
      {"clear channel", [](cDevice& d) { d.clearChannelMessages(4, 5); }, 224, {21, 4, 5},
       false},
      // No particular channel: all ones, not sign-extended.
      {"whole slot", [](cDevice& d) { d.logChannelMessage(1, 0xFFFFFFFFu, 2, "t"); }, 217,
       {21, 1, 4294967295LL, 2}, true},
  };
  for (const Case& c : cases) {
    cCapturingCallBack callBack;
    cDevice device;
    device.mDeviceId = 21;
    device.mCallBack = &callBack;
    c.post(device);
    // Must be fatal: with an empty list, reading the first action below would be undefined. The
    // recorder and the device are new for each row, so exactly one action is expected.
    ASSERT_EQ(callBack.actions.size(), 1u) << c.what;
    const cZelAction& action = callBack.actions[0];
    EXPECT_EQ(callBack.requestIds[0], 0u) << c.what;
    EXPECT_EQ(action.type, c.type) << c.what;
    EXPECT_EQ(action.intArguments, c.integers) << c.what;
    EXPECT_EQ(action.stringArguments,
              c.hasText ? std::vector<std::string>{"t"} : std::vector<std::string>{})
        << c.what;
    EXPECT_EQ(action.mDevice, nullptr) << c.what;
    EXPECT_THAT(action.mProperties, IsEmpty()) << c.what;
  }
}

// A port whose name is Latin-1 bytes (a link named on a colleague's
// machine) that does not open: the device's text names it in its bytes
// on its way to Messages, whose drawing reads them as a name.
TEST(cDeviceTest, AMessageKeepsTheBytesOfThePortItNames) {
  // The folder exists but nothing in it has the name used below, so opening fails with error 2 and
  // no serial hardware is needed.
  test::oxTestTempDirectory folder("oxdeviceport");
  // The literal is split because a hexadecimal escape takes in all the hex digits that follow it;
  // the "f" would otherwise become part of the character code.
  const std::string port = (folder / "Pr\xfc" "fstand").string();
  // The failure is reported while reading runs in the background, so this test takes the recorder
  // of the support header and waits with eventually, where the other tests can look at once.
  test::cRecordingCallBack callBack;
  cZelCurveData curves;
  cVorlekHa51Device device(curves);
  device.mPortName = port;
  device.mInterfaceType = zel::interface_do51r;
  device.mCallBack = &callBack;
  // Starting succeeds even though the port cannot be opened; the failure comes afterwards as a
  // message, so the result alone does not tell that a port is usable.
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  const std::string said = "Failed to open serial port " + port + " (2 - No such file or directory).";
  EXPECT_TRUE(test::eventually([&] {
    const std::vector<std::string> texts = callBack.texts(test::kCrateLogAction);
    return std::find(texts.begin(), texts.end(), said) != texts.end();
  })) << ::testing::PrintToString(callBack.texts(test::kCrateLogAction));
  // Waits for the reading to end while the recorder and the curve store that it uses still exist.
  EXPECT_TRUE(test::readingEnds(device));
}

// Level 6 is the last one that is posted; 7 and above are dropped, and so is the -1 given to the
// version for all channels. A message sent without a call-back is lost and not kept for later,
// since the first text does not turn up once a call-back is set.
TEST(cDeviceTest, SeveritiesAboveSixAndMissingCallBacksPostNothing) {
  cCapturingCallBack callBack;
  cDevice device;
  device.mDeviceId = 3;
  device.logCrateMessage(1, "no call-back yet");
  device.mCallBack = &callBack;
  device.logCommonMessage(7, "t");
  device.statusCommonMessage(7, "t");
  device.logCrateMessage(7, "t");
  device.logSlotMessage(0, 7, "t");
  device.logChannelMessage(0, 0, 8, "t");
  device.statusCrateMessage(7, "t");
  device.statusSlotMessage(0, 100, "t");
  device.statusChannelMessage(0, 0, 7, "t");
  device.logAllChannelMessage(4, 0, 7, "t");
  device.logAllChannelMessage(4, 0, -1, "t");
  EXPECT_THAT(callBack.actions, IsEmpty());

  device.logCrateMessage(6, "last shown level\n");
  ASSERT_EQ(callBack.actions.size(), 1u);
  EXPECT_THAT(callBack.actions[0].intArguments, ElementsAre(3, 6));
  // The line end at the close of the text is passed on unchanged; whoever shows the message has to
  // deal with it.
  EXPECT_THAT(callBack.actions[0].stringArguments, ElementsAre("last shown level\n"));
}

// The first argument is a number of channels, not a channel: 3 gives one message each for channels
// 0, 1 and 2, and 0 gives none. Each is an ordinary channel message of type 217, so the receiver
// needs no special case.
TEST(cDeviceTest, AllChannelMessagesGoToEachChannelInOrder) {
  cCapturingCallBack callBack;
  cDevice device;
  device.mDeviceId = 11;
  device.mCallBack = &callBack;
  device.logAllChannelMessage(0, 1, 2, "none");
  EXPECT_THAT(callBack.actions, IsEmpty());
  device.logAllChannelMessage(3, 1, 2, "each");
  ASSERT_EQ(callBack.actions.size(), 3u);
  for (unsigned channel = 0; channel < 3; ++channel) {
    EXPECT_EQ(callBack.actions[channel].type, 217u);
    EXPECT_THAT(callBack.actions[channel].intArguments, ElementsAre(11, 1, channel, 2));
  }
}

// A getter sends a query of the fitting kind through deviceVirtualUpdateData and returns the name
// it finds in the property, or an empty text. For slots the returned bool does not decide, because
// the subclass answers false there even after filling in the name. The device number must be set
// first, as the crate query is matched against it.
TEST(cDeviceTest, NamesComeFromTheDevice) {
  cNamedDevice device;
  device.mDeviceId = 4;
  EXPECT_EQ(device.getDeviceName(), "");
  device.deviceName = "Crate A";
  device.slotNames[{2}] = "Slot 2";
  device.channelNames[{2, 5}] = "Ch 5";
  EXPECT_EQ(device.getDeviceName(), "Crate A");
  EXPECT_EQ(device.getSlotName(2), "Slot 2");  // unconfirmed, still taken
  EXPECT_EQ(device.getSlotName(3), "");
  EXPECT_EQ(device.getChannelName(2, 5), "Ch 5");
  EXPECT_EQ(device.getChannelName(2, 6), "");
  EXPECT_FALSE(device.mMutex.isLocked());
}

// The prefix joins the names of crate, slot and channel with " | " and skips the parts that have
// none, so no separator is left over at the start or the end. Number 99999 is still looked up,
// while 100000 stands for no particular slot or channel, even though this device has names stored
// under it. A crate number of all ones leaves the device name out in the same way.
TEST(cDeviceTest, DevicePrefixJoinsTheKnownNames) {
  cNamedDevice device;
  device.mDeviceId = 4;
  device.slotNames[{2}] = "S";
  device.slotNames[{99999}] = "far slot";
  device.slotNames[{100000}] = "too far";
  device.channelNames[{2, 5}] = "C";
  device.channelNames[{2, 100000}] = "too far";
  struct Case {
    bool named;
    uint32_t crate;
    uint32_t slot;
    uint32_t channel;
    const char* prefix;
  };
  const Case cases[] = {
      {false, 0xFFFFFFFFu, 100000, 100000, ""},
      {true, 0xFFFFFFFFu, 100000, 100000, ""},
      {true, 4, 100000, 100000, "D"},
      {true, 4, 2, 100000, "D | S"},
      {true, 4, 2, 5, "D | S | C"},
      {false, 4, 2, 5, "S | C"},        // no device name: no leading separator
      {true, 4, 3, 5, "D"},             // unnamed slot and channel skipped
      {true, 0xFFFFFFFFu, 2, 5, "S | C"},
      {true, 4, 99999, 100000, "D | far slot"},
      {true, 4, 100000, 5, "D"},
      {true, 4, 2, 100000, "D | S"},
  };
  for (const Case& c : cases) {
    // One device serves all rows, so the name is set anew each time; a row without a name must not
    // inherit it from the row before.
    device.deviceName.clear();
    if (c.named) device.deviceName.push_back('D');
    EXPECT_EQ(device.generateDevicePrefix(c.crate, c.slot, c.channel), c.prefix)
        << c.crate << " " << c.slot << " " << c.channel;
  }
}

// The base class knows just the smallest tree: the records of mCrateInformation, followed by one
// text record with the connection. It is built when crateInformation is set and the request is for
// a crate. If either is missing, the answer is false and nothing is added.
TEST(cDeviceTest, MinimumTreeListsCrateInformationAndTheConnection) {
  cDevice device;
  device.mInterfaceType = zel::interface_serial_can_250k;
  device.mPortName = "/dev/ttyUSB0";
  cDeviceProperty serial(deviceProperty::type_serial_number, 1234);
  device.mCrateInformation = {serial};
  cDeviceProperty request;
  request.clear();
  request.type = deviceProperty::type_crate;
  cDataTreeOptions options;

  std::vector<cDeviceProperty> tree;
  EXPECT_FALSE(device.deviceVirtualGenerateDataTree(request, tree, options));
  EXPECT_THAT(tree, IsEmpty());

  options.crateInformation = true;
  cDeviceProperty module = request;
  module.type = deviceProperty::type_module;
  EXPECT_FALSE(device.deviceVirtualGenerateDataTree(module, tree, options));
  EXPECT_THAT(tree, IsEmpty());

  // The entry made here takes position 0, so the two new ones are expected at 1 and 2, and a size
  // of 3 shows that the list was not emptied first.
  tree.resize(1);  // the tree is appended to
  ASSERT_TRUE(device.deviceVirtualGenerateDataTree(request, tree, options));
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[1].type, deviceProperty::type_serial_number);
  EXPECT_EQ(tree[1].integerValue, serial.integerValue);
  EXPECT_EQ(tree[2].type, deviceProperty::type_named_text);
  EXPECT_EQ(tree[2].name, "Connection");
  EXPECT_EQ(tree[2].dataType, deviceProperty::data_text);
  EXPECT_EQ(tree[2].text, "serial-can:/dev/ttyUSB0");
  EXPECT_EQ(tree[2].crateIndex, cDeviceProperty::noIndex);
}

// The kind of interface decides what is compared. Kinds 11 and 16 go by address and port and
// ignore the port name, so they match each other; kinds 19 and 151 go by the port name alone.
// Devices of kinds 304 and 71 do not match even when all fields agree, and neither does a pair of
// kinds 11 and 19.
TEST(cDeviceTest, CorrespondingDevices) {
  auto make = [](unsigned kind, const char* address, uint32_t port, const char* portName) {
    cDevice device;
    device.mInterfaceType = static_cast<zel::device_interface_type>(kind);
    device.mIpAddress = cIpAddress(address);
    device.mPort = port;
    device.mPortName = portName;
    return device;
  };
  struct Case {
    cDevice a;
    cDevice b;
    bool same;
  };
  const Case cases[] = {
      {make(11, "10.0.0.1", 161, ""), make(16, "10.0.0.1", 161, "x"), true},
      {make(11, "10.0.0.1", 161, ""), make(11, "10.0.0.1", 162, ""), false},
      {make(11, "10.0.0.1", 161, ""), make(11, "10.0.0.2", 161, ""), false},
      {make(19, "", 0, "/dev/ttyS0"), make(151, "1.1.1.1", 5, "/dev/ttyS0"), true},
      {make(19, "", 0, "/dev/ttyS0"), make(19, "", 0, "/dev/ttyS1"), false},
      {make(304, "", 0, "can0"), make(304, "", 0, "can0"), false},
      {make(71, "10.0.0.1", 80, ""), make(71, "10.0.0.1", 80, ""), false},
      {make(11, "10.0.0.1", 161, "/dev/ttyS0"), make(19, "10.0.0.1", 161, "/dev/ttyS0"),
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.checkCorresponds(c.b), c.same)
        << c.a.getConnectionAsString() << " / " << c.b.getConnectionAsString();
    // The relation has to be symmetric, so each pair is also tried the other way round.
    EXPECT_EQ(c.b.checkCorresponds(c.a), c.same);
  }
  // Such a device does not correspond even to itself, so this check cannot replace a comparison of
  // identity.
  cDevice socketCan = make(304, "", 0, "can0");
  EXPECT_FALSE(socketCan.checkCorresponds(socketCan));
}

// The last character is the unit and the one before it may be a prefix from k down to f; what is
// left has to be a number. So "1.5kA" gives 1.5 * 1000, and "1e3mV" gives 1000 * 0.001 = 1. The
// unit is reported even if the number cannot be read, as with "xV", but not for texts of fewer
// than two characters.
TEST(cDeviceTest, NumbersWithUnits) {
  struct Case {
    const char* text;
    bool read;  // the number and prefix read
    double value;
    char unit;
  };
  const Case cases[] = {
      {"5V", true, 5.0, 'V'},           {"12.5mV", true, 0.0125, 'V'},
      {"1.5kA", true, 1500.0, 'A'},     {"0.5kV", true, 500.0, 'V'},
      {"3uA", true, 3e-6, 'A'},         {"2nA", true, 2e-9, 'A'},
      {"7pA", true, 7e-12, 'A'},        {"4fA", true, 4e-15, 'A'},
      {"-2.5v", true, -2.5, 'v'},       {"1e3mV", true, 1.0, 'V'},
      {"3MV", false, 0, 'V'},           // no mega prefix: "3M" is no number
      {"mV", false, 0, 'V'},            {"V", false, 0, 0},
      {"", false, 0, 0},                {"xV", false, 0, 'V'},
      {"kV", false, 0, 'V'},
  };
  cDevice device;
  for (const Case& c : cases) {
    // The marks -99 and 0 show which outputs were written. A failed read may set the unit but must
    // leave the value alone.
    double value = -99;
    char unit = 0;
    EXPECT_EQ(device.toSomething(c.text, value, unit), c.read) << c.text;
    if (c.read) EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    else EXPECT_EQ(value, -99) << c.text;
    EXPECT_EQ(unit, c.unit) << c.text;
  }
}

// The unit letter is accepted in upper and lower case, and it is checked after the number has been
// stored. Reading "3mV" as an amperage thus returns false and still leaves 0.003 in the output, so
// a caller has to go by the result and not by the number.
TEST(cDeviceTest, VoltageAndAmperageCheckTheUnitAfterReading) {
  cDevice device;
  double value = 0;
  EXPECT_TRUE(device.toVoltage("0.5kV", value));
  EXPECT_DOUBLE_EQ(value, 500.0);
  EXPECT_TRUE(device.toVoltage("2v", value));
  EXPECT_DOUBLE_EQ(value, 2.0);
  EXPECT_FALSE(device.toAmperage("3mV", value));
  EXPECT_DOUBLE_EQ(value, 0.003);  // already set
  EXPECT_TRUE(device.toAmperage("3ma", value));
  EXPECT_DOUBLE_EQ(value, 0.003);
  EXPECT_FALSE(device.toVoltage("3mA", value));
  EXPECT_FALSE(device.toVoltage("mV", value));
}

// Severity 2 is given to error states and 1 to the rest. The codes are not the same as in
// cDeviceProperty::checkStatusDefinesError: 15 to 20 count as errors just here, and 10 just there,
// so one list cannot stand in for the other.
TEST(cDeviceTest, SeverityOfStatusMessages) {
  for (int status = -1; status <= 40; ++status) {
    const bool error = status == 1 || status == 6 || status == 7 || status == 11 ||
                       status == 12 || (status >= 15 && status <= 20) || status == 24 ||
                       status == 29;
    EXPECT_EQ(cDevice::getSeverityForStatusMessage(
                  static_cast<deviceProperty::device_status_type>(status)),
              error ? 2u : 1u)
        << status;
  }
}

// The member and the static form have to give the wording of cDeviceProperty, so a status reads
// the same wherever it is shown. In an OID each number gets a dot in front, the first one
// included, and an empty list gives an empty text.
TEST(cDeviceTest, StatusTextsAndOids) {
  cDevice device;
  device.mDeviceStatus = deviceProperty::status_ok;
  EXPECT_EQ(device.getDeviceStatusAsString(),
            cDeviceProperty::getStatusTypeAsString(deviceProperty::status_ok));
  EXPECT_EQ(cDevice::getDeviceStatusAsString(deviceProperty::status_connecting),
            cDeviceProperty::getStatusTypeAsString(deviceProperty::status_connecting));
  EXPECT_EQ(device.convertOidToString({1, 3, 6}), ".1.3.6");
  EXPECT_EQ(device.convertOidToString({4294967295u}), ".4294967295");
  EXPECT_EQ(device.convertOidToString({}), "");
}

// The member forms go by mInterfaceType, the static ones take a raw number and need no device.
// Kind 314 counts as a CAN interface and also as a USB one, so the two checks do not exclude each
// other.
TEST(cDeviceTest, ConnectionKindsOfTheDevice) {
  cDevice device;
  device.mInterfaceType = static_cast<zel::device_interface_type>(314);
  EXPECT_TRUE(device.checkIsCanInterface());
  EXPECT_TRUE(device.checkIsUsbCanInterface());
  EXPECT_FALSE(device.checkIsSerialInterface());
  EXPECT_EQ(device.getCanBusBaudRate(), 250000u);
  EXPECT_EQ(cDevice::getCanBusBaudRate(316), 125000u);
  EXPECT_FALSE(cDevice::checkIsCanInterface(301));
  EXPECT_TRUE(cDevice::checkIsSerialInterface(151));
  EXPECT_EQ(cDevice::getInterfaceTypeAsString(151), "Vorlek DO51R");
  EXPECT_FALSE(cDevice::checkSetVoltageSupportsFloat(500));

  device.mInterfaceType = zel::interface_snmp;
  device.mIpAddress = cIpAddress("10.0.0.9");
  device.mPort = 161;
  device.mCommunity = "secret";
  EXPECT_EQ(device.getConnectionAsString(), "snmp://10.0.0.9:161:secret");
  // In SNMP the community works like a password, so a text that is going to be shown or logged
  // needs this form, which leaves it out.
  EXPECT_EQ(device.getConnectionAsStringWithoutCommunity(), "snmp://10.0.0.9:161");
}

// The set-up starts from a cleared device: the old community and structure index are gone, while
// the device number stays. The scheme in front of the address is not looked at, as "anything"
// still leads to the SCPI type.
TEST(cDeviceTest, NetworkScpiSetUpClearsTheRest) {
  cDevice device;
  device.mDeviceId = 7;
  device.mCommunity = "old";
  device.mStructureUpdateIndex = 8;
  device.initForNetworkScpi("anything://127.0.0.1:5025");
  EXPECT_EQ(device.mInterfaceType, zel::interface_network_scpi);
  EXPECT_EQ(device.getConnectionAsString(), "network-scpi://127.0.0.1:5025");
  EXPECT_EQ(device.mCommunity, "");
  EXPECT_EQ(device.mStructureUpdateIndex, 1);
  EXPECT_EQ(device.mDeviceId, 7u);
}

// Line ends are written out as a backslash and a letter, so one transfer stays on one line of the
// log. An empty name keeps its separating blank, which is why the last result starts with a space.
TEST(cDeviceTest, CommunicationLogLineShowsControlCharacters) {
  EXPECT_EQ(cDevice::formatCommunicationLogLine("a\r\nb", true, "N"), "N writing a\\r\\nb");
  EXPECT_EQ(cDevice::formatCommunicationLogLine("\n\r", false, "P"), "P reading \\n\\r");
  EXPECT_EQ(cDevice::formatCommunicationLogLine("", false, ""), " reading ");
}

// Gives each test a temporary folder with a log path in it, so runs do not see each other's lines.
class cDeviceLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the body of the test from running, so nothing is written if
    // the folder could not be made.
    ASSERT_TRUE(temp_.ok());
  }
  // Opens the file on its own while the store may still have it open. A line must therefore have
  // reached the file by the time the writing call returns.
  std::vector<std::string> readLines() const {
    std::ifstream in(path_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The order of these members matters: they are initialised from top to bottom, and each of the
  // other two is built from the one before it.
  const test::oxTestTempDirectory temp_{"cDeviceLog"};
  const std::string directory_ = temp_.string();
  const std::string path_ = directory_ + "/comm.log";
};

// A device has no log file of its own and writes through its curve store. Without a third argument
// the line is headed by the device name, otherwise by the given text. Five calls leave two lines,
// because the last three must write nothing.
TEST_F(cDeviceLogTest, LinesGoToTheCurveStoresLog) {
  cZelCurveData store;
  ASSERT_TRUE(store.openCommunicationLog(path_));
  cNamedDevice device(store);
  device.deviceName = "N";
  device.writeMessageToCommunicationLog("a\r\nb", true);
  device.writeMessageToCommunicationLog("frame 01 02", false, "network-can://127.0.0.1:1:2");
  cDeviceProperty property;
  // With a null pointer as the first argument, no line is written.
  device.writeMessageToCommunicationLog(nullptr, true, "never", property);
  // Without a store there is nowhere to write, and both forms have to return quietly.
  device.mCurveData = nullptr;  // as after a stop
  device.writeMessageToCommunicationLog("dropped", true);
  device.writeMessageToCommunicationLog("dropped", true, "P");

  const std::vector<std::string> lines = readLines();
  ASSERT_EQ(lines.size(), 2u);
  // The store puts its own text in front of the dash, so just the end of the line can be compared.
  EXPECT_THAT(lines[0], EndsWith(" - N writing a\\r\\nb"));
  EXPECT_THAT(lines[1], EndsWith(" - network-can://127.0.0.1:1:2 reading frame 01 02"));
}

// The option lives in the curve store and the device asks for it on each call, so a change there
// shows at once without anything being set on the device. A device without a store answers false,
// although a new store says true.
TEST(cDeviceCurveStoreTest, ScpiOptionComesFromTheCurveStore) {
  cDevice unbound;
  EXPECT_FALSE(unbound.getFlagOptionScpiIsAvailable());
  cZelCurveData store;
  cDevice device(store);
  EXPECT_TRUE(device.getFlagOptionScpiIsAvailable());
  store.lockAndSetFlagOptionScpiIsAvailable(false);
  EXPECT_FALSE(device.getFlagOptionScpiIsAvailable());
  EXPECT_FALSE(device.mMutex.isLocked());
}

}  // namespace
}  // namespace ox3
