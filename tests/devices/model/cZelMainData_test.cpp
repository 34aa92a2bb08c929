/*
 * Exercises cZelMainData, the registry that creates and numbers devices, keeps the managed, found,
 * removed and saved lists, and writes the managed ones to a settings file. The tests without a
 * fixture stay in memory: they append devices built from a prototype and watch how these move
 * between lists. The tests on the fixture go through a real file: one registry saves it, another
 * loads and restores it, and the sqlite3 command-line tool reads or alters the record in between.
 * The hex helpers build the expected record from the same items the save writes, so a change of
 * the stored format shows up as a failed comparison. Database objects mostly live in inner blocks,
 * so that each is gone before the next user opens the same file.
 */
#include "devices/model/cZelMainData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "devices/zel/cZelVirtual.h"
#include "base/settings/cDataBaseInterface.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestSqliteCli.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using sqliteDataBaseInterface::flagReadOnly;
using sqliteDataBaseInterface::flagRecreate;
using sqliteDataBaseInterface::flagReadWrite;

// A logger that forwards every level into a sink.
struct cLoggedMessages {
  // The callback is set in the constructor body because the sink is declared after the logger and
  // exists only by then. The logger is given the address of this member, so the object has to stay
  // in place while it is in use.
  cLoggedMessages() { logger.setLoggerCallBack(&sink); }
  // With this setting both kinds of message the tests look for reach the sink: level 7 for a save
  // or load that worked and level 5 for one that failed.
  cOxLogger logger{7};
  test::oxTestLoggerSink sink;
};

// Gives the callback tests a real address to compare with mCallBack. The action itself is ignored
// and reported as handled by returning true.
class cNullApplication : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction&) override { return true; }
};

// The kind is a plain number so that tests can also use values that stand for no particular
// device, such as 0xFFFFFFFF. Id, curve data and callback are left alone, because the registry
// sets them on the device it makes from this one.
cDevice prototype(uint32_t kind, const std::string& portName = std::string()) {
  cDevice device;
  device.mInterfaceType = static_cast<zel::device_interface_type>(kind);
  device.mPortName = portName;
  return device;
}

// A fresh settings-store file in a private directory.
class cZelMainDataStore : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test works with an empty path.
  // The settings file does not exist yet; each test creates it with flagRecreate.
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    path_ = (temp_ / "config.db").string();
  }

  // One query through the sqlite3 command-line tool.
  std::string sqlite(const std::string& sql) const {
    // The tool ends its output with a newline. It is cut off below so that results compare with
    // bare strings and a key can be pasted into the next statement. A query without rows gives an
    // empty string.
    std::string out = test::runSqliteCli(path_, temp_.path(), sql);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  const test::oxTestTempDirectory temp_{"zelmaindata_"};
  std::string path_;
};

// Little-endian hex of the record items, as the sqlite3 tool shows them.
std::string hexUint32(uint32_t value) {
  // An item is a fixed four-byte prefix followed by the value, lowest byte first: 305 is 0x131 and
  // gives 1200000031010000. That is 16 digits and the terminator, which fit the 24 characters.
  char text[24];
  std::snprintf(text, sizeof text, "12000000%02X%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF,
                (value >> 16) & 0xFF, value >> 24);
  return text;
}

std::string hexString(const std::string& value) {
  // A string item is a fixed eight-byte prefix, the length as eight bytes with the lowest first,
  // then the characters without a terminator. "can0" gives the prefix, 0400000000000000 and
  // 63616E30; an empty string still takes 16 bytes.
  std::string out = "0B00000013000000";
  char text[4];
  // The length needs 64 bits, since the loop shifts it right by up to 56; with a 32-bit type,
  // shifts of 32 and more would be undefined.
  unsigned long long length = value.size();
  for (int i = 0; i < 8; ++i) {
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>((length >> (8 * i)) & 0xFF));
    out += text;
  }
  // Read as unsigned char because a negative char would widen to a negative int, print as eight
  // digits such as FFFFFFC3 and be cut to fit the small buffer.
  for (unsigned char c : value) {
    std::snprintf(text, sizeof text, "%02X", c);
    out += text;
  }
  return out;
}

TEST(cZelMainDataTest, StartsEmptyWithoutCallBackOrCanBusInterface) {
  cZelMainData registry;
  EXPECT_TRUE(registry.getManagedDevices().empty());
  EXPECT_TRUE(registry.getFoundDevices().empty());
  EXPECT_TRUE(registry.getRemovedDevices().empty());
  EXPECT_TRUE(registry.getSavedDevices().empty());
  EXPECT_FALSE(registry.getDevicesChanged());
  EXPECT_EQ(registry.getCallBackPtr(), nullptr);
  EXPECT_EQ(registry.getCanBusInterface(), nullptr);
}

// One counter serves both forms of createNewDevice and both append methods, so the ids follow the
// order of the calls: 11, 12, 13, 14. Changing the order of the four calls would change the
// expected ids.
TEST(cZelMainDataTest, NumbersDevicesFromElevenWhateverThePath) {
  cZelMainData registry;
  cNullApplication application;
  registry.setCallBackPtr(&application);

  // createNewDevice hands ownership to the caller and puts the device in no list, while the append
  // methods return a plain pointer to a device that the registry's list owns.
  std::unique_ptr<cDevice> byKind = registry.createNewDevice(zel::interface_serial_port);
  std::unique_ptr<cDevice> byPrototype = registry.createNewDevice(prototype(305));
  cDevice* found = registry.appendFoundDevice(prototype(307));
  cDevice* managed = registry.appendManagedDevice(prototype(18, "/dev/ttyS0"));
  ASSERT_TRUE(byKind && byPrototype && found && managed);
  EXPECT_EQ(byKind->mDeviceId, 11u);
  EXPECT_EQ(byPrototype->mDeviceId, 12u);
  EXPECT_EQ(found->mDeviceId, 13u);
  EXPECT_EQ(managed->mDeviceId, 14u);

  for (const cDevice* device : {byKind.get(), byPrototype.get(), found, managed}) {
    // Devices point at the registry's own curve data instead of holding a copy. The two owned here
    // are declared after the registry and so are destroyed before it.
    EXPECT_EQ(device->mCurveData, &registry.getCurveData());
    EXPECT_EQ(device->mCallBack, &application);
  }
  EXPECT_EQ(byKind->mInterfaceType, zel::interface_serial_port);
  EXPECT_EQ(found->mInterfaceType, zel::interface_serial_can);

  // Ids 11 to 14 are taken, so the next device gets 15. The temporary device is gone at the end of
  // this statement.
  EXPECT_EQ(registry.createNewDevice(10)->mDeviceId, 15u);
}

TEST(cZelMainDataTest, EveryKindHasItsClass) {
  // Kinds served by the serial-line classes.
  for (uint32_t kind : {19u, 22u, 23u, 28u, 40u, 41u, 42u, 45u, 151u, 500u}) {
    SCOPED_TRACE(kind);
    // A new registry and sink for each kind, so that a message caused by one kind cannot be
    // counted against the next.
    cZelMainData registry;
    test::oxTestLoggerSink sink;
    registry.getLogger().setLoggerCallBack(&sink);
    std::unique_ptr<cDevice> device = registry.createNewDevice(kind);
    ASSERT_NE(device, nullptr);
    // The cast checks for the common base, as the kinds in this list do not share one final class:
    // other tests here find cQuarnZozSerialDevice for 19 and cVorlekHa51Device for 151.
    EXPECT_NE(dynamic_cast<cSerialDevice*>(device.get()), nullptr);
    EXPECT_TRUE(sink.messages.empty());
  }
  // Kinds served by the plain device.
  const uint32_t plain[] = {0, 10, 18, 24, 27, 48, 69, 73, 100, 131, 150, 152,
                            200, 300, 303, 305, 307, 308, 310, 312, 313, 315, 501, 0xFFFFFFFFu};
  cZelMainData registry;
  for (uint32_t kind : plain) {
    SCOPED_TRACE(kind);
    std::unique_ptr<cDevice> device = registry.createNewDevice(kind);
    ASSERT_NE(device, nullptr);
    // typeid compares the exact dynamic type, where a dynamic_cast to cDevice would also accept
    // every derived class. Kind 18 is among the plain ones although its connection is a serial
    // port.
    EXPECT_EQ(typeid(*device), typeid(cDevice));
    EXPECT_EQ(static_cast<uint32_t>(device->mInterfaceType), kind);
  }
  EXPECT_TRUE(registry.getFoundDevices().empty());
}

// A device made from a prototype takes over its connection, update indexes, connected and veto
// flags and crate information. Three things are its own: the id, the pointer to the curve data and
// the device flags, which stay at their defaults.
TEST(cZelMainDataTest, PrototypeCopyKeepsItsOwnDeviceFlags) {
  cZelMainData registry;
  cDevice source = prototype(305);
  source.mDeviceId = 99;
  source.mIpAddress = cIpAddress("10.0.0.7");
  source.mPort = 10002;
  source.mSecondPort = 10001;
  source.mCommunity = "c";
  source.mPortName = "p";
  source.mStructureUpdateIndex = 5;
  source.mValueUpdateIndex = 6;
  source.mFlagConnected = true;
  source.mFlagVetoClosing = true;
  source.mCrateInformation.resize(2);
  source.mDeviceFlags.isCrate = true;
  source.mDeviceFlags.outputPolarity = 1;
  // A second store makes the check meaningful: the copy has to point at the registry's curve data,
  // not at the one its prototype used.
  cZelCurveData otherStore;
  source.mCurveData = &otherStore;

  std::unique_ptr<cDevice> copy = registry.createNewDevice(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->mDeviceId, 11u);
  EXPECT_EQ(copy->mCurveData, &registry.getCurveData());
  EXPECT_EQ(copy->mIpAddress.getText(), "10.0.0.7");
  EXPECT_EQ(copy->mPort, 10002u);
  EXPECT_EQ(copy->mSecondPort, 10001u);
  EXPECT_EQ(copy->mCommunity, "c");
  EXPECT_EQ(copy->mPortName, "p");
  EXPECT_EQ(copy->mStructureUpdateIndex, 5);
  EXPECT_EQ(copy->mValueUpdateIndex, 6);
  EXPECT_TRUE(copy->mFlagConnected);
  EXPECT_TRUE(copy->mFlagVetoClosing);
  EXPECT_EQ(copy->mCrateInformation.size(), 2u);
  EXPECT_FALSE(copy->mDeviceFlags.isCrate);
  // The prototype had 1 here; -1 is what the new device starts with.
  EXPECT_EQ(copy->mDeviceFlags.outputPolarity, -1);
  // The prototype is left as it was.
  EXPECT_EQ(source.mDeviceId, 99u);
}

TEST(cZelMainDataTest, ManagedDevicesRefuseASecondDeviceOnTheSameConnection) {
  cZelMainData registry;
  ASSERT_NE(registry.appendManagedDevice(prototype(18, "/dev/ttyS0")), nullptr);
  EXPECT_TRUE(registry.getDevicesChanged());
  // The append above has raised the flag. It is cleared so that the next check shows that a
  // refused device does not raise it again.
  registry.setDevicesChanged(false);

  // Kinds 18 and 113 differ but lead to the same serial port, and that is enough for a refusal. A
  // refusal is a null return, so callers must test the pointer before they use it.
  EXPECT_EQ(registry.appendManagedDevice(prototype(113, "/dev/ttyS0")), nullptr);
  EXPECT_FALSE(registry.getDevicesChanged());
  EXPECT_EQ(registry.getManagedDevices().size(), 1u);
  // Another port, or a kind that never corresponds, is taken.
  EXPECT_NE(registry.appendManagedDevice(prototype(18, "/dev/ttyS1")), nullptr);
  EXPECT_NE(registry.appendManagedDevice(prototype(307, "/dev/ttyS0")), nullptr);
  EXPECT_NE(registry.appendManagedDevice(prototype(307, "/dev/ttyS0")), nullptr);
  // The four are kind 18 on ttyS0 and on ttyS1, and kind 307 twice on ttyS0.
  EXPECT_EQ(registry.getManagedDevices().size(), 4u);
  // Found devices do not block a controlled one, and the check sees both lists.
  registry.appendFoundDevice(prototype(18, "/dev/ttyS9"));
  EXPECT_NE(registry.appendManagedDevice(prototype(18, "/dev/ttyS9")), nullptr);
  EXPECT_TRUE(registry.checkDeviceAlreadyExists(prototype(20, "/dev/ttyS9")));
  EXPECT_FALSE(registry.checkDeviceAlreadyExists(prototype(20, "/dev/ttyS8")));
}

// The module name, serial number and nominal voltage are set on a cSerialDevice and have to
// survive the append, although a new object of class cQuarnZozSerialDevice is built from it.
TEST(cZelMainDataTest, FoundSerialDeviceKeepsItsIdentity) {
  cZelMainData registry;
  for (const uint32_t kind : {19u, 22u, 28u, 40u, 42u, 45u, 500u}) {
    SCOPED_TRACE(kind);
    cSerialDevice found;
    found.mInterfaceType = static_cast<zel::device_interface_type>(kind);
    found.mPortName = "/dev/ttyS3";
    found.moduleName = "quarn ZOZ";
    found.serialNumber = "484377";
    found.nominalVoltage = 3000.0;
    // The cast gives null if the registry chose another class, and the assertion after it then
    // ends the test before the fields are read.
    auto* device = dynamic_cast<cQuarnZozSerialDevice*>(registry.appendFoundDevice(found));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->serialNumber, "484377");
    EXPECT_EQ(device->moduleName, "quarn ZOZ");
    EXPECT_DOUBLE_EQ(device->nominalVoltage, 3000.0);
    EXPECT_EQ(device->mPortName, "/dev/ttyS3");
    EXPECT_EQ(device->getFileDescriptor(), 0);
    EXPECT_TRUE(device->mDeviceFlags.listChannelsInSpreadsheet);
  }
}

// Lookups by id and by pointer cover managed and found devices alike. The port list takes in
// serial lines only, so the serial CAN device d and the network device e do not appear in it.
TEST(cZelMainDataTest, FindsDevicesAndListsSerialPortsInUse) {
  cZelMainData registry;
  cDevice* a = registry.appendManagedDevice(prototype(18, "/dev/ttyS0"));
  cDevice* b = registry.appendFoundDevice(prototype(18, "/dev/ttyS0"));
  cDevice* c = registry.appendFoundDevice(prototype(151, "/dev/ttyUSB1"));
  cDevice* d = registry.appendFoundDevice(prototype(308, "/dev/ttyUSB2"));  // serial CAN
  cDevice* e = registry.appendFoundDevice(prototype(300, "can0"));
  ASSERT_TRUE(a && b && c && e);
  EXPECT_NE(dynamic_cast<cVorlekHa51Device*>(c), nullptr);
  ASSERT_NE(d, nullptr);

  EXPECT_EQ(registry.findCrate(a->mDeviceId), a);
  EXPECT_EQ(registry.findCrate(b->mDeviceId), b);
  EXPECT_EQ(registry.findCrate(999), nullptr);
  EXPECT_TRUE(registry.checkDeviceExists(b));
  cDevice outsider;
  EXPECT_FALSE(registry.checkDeviceExists(&outsider));

  // The old entry shows that the call replaces the contents of the set instead of adding to them.
  // Devices a and b share ttyS0, which the set holds once.
  std::set<std::string> ports = {"stale"};
  registry.getSerialPortsAlreadyInUse(ports);
  EXPECT_EQ(ports, std::set<std::string>({"/dev/ttyS0", "/dev/ttyUSB1"}));
}

// A device leaves in two steps: removeDevice moves it to the removed list, where it still exists
// but findCrate no longer returns it, and deleteDevice then destroys it. Deleting works from the
// removed list alone, so the order of the two calls matters.
TEST(cZelMainDataTest, RemovesThenDeletes) {
  cZelMainData registry;
  const uint32_t managed = registry.appendManagedDevice(prototype(18, "/dev/ttyS0"))->mDeviceId;
  const uint32_t found = registry.appendFoundDevice(prototype(305))->mDeviceId;
  registry.setDevicesChanged(false);

  // Still controlled: nothing to delete yet.
  EXPECT_FALSE(registry.deleteDevice(managed));
  EXPECT_NE(registry.findCrate(managed), nullptr);

  EXPECT_TRUE(registry.removeDevice(found));
  // The changed flag follows the managed list: taking away a found device leaves it down, taking
  // away a managed one raises it.
  EXPECT_FALSE(registry.getDevicesChanged());
  EXPECT_TRUE(registry.removeDevice(managed));
  EXPECT_TRUE(registry.getDevicesChanged());
  EXPECT_FALSE(registry.removeDevice(managed));
  EXPECT_EQ(registry.findCrate(managed), nullptr);
  ASSERT_EQ(registry.getRemovedDevices().size(), 2u);
  // Removed devices are appended in the order of removal, so the managed one, removed second, is
  // at the back.
  EXPECT_EQ(registry.getRemovedDevices().back()->mDeviceId, managed);

  EXPECT_TRUE(registry.deleteDevice(managed));
  EXPECT_FALSE(registry.deleteDevice(managed));
  EXPECT_EQ(registry.getRemovedDevices().size(), 1u);
  // One device, the found one, is still in the removed list, so the call returns true; on the
  // empty list that follows it returns false.
  EXPECT_TRUE(registry.deleteAllDevices());
  EXPECT_FALSE(registry.deleteAllDevices());
}

TEST(cZelMainDataTest, VetoKeepsADeviceInService) {
  cZelMainData registry;
  cDevice* logged = registry.appendManagedDevice(prototype(18, "/dev/ttyS0"));
  // The veto keeps the device in the managed list, and with no other device there
  // removeManagedDevices has nothing to move and returns false.
  logged->lockAndSetFlagVetoClosingOfDevice(true);
  EXPECT_FALSE(registry.removeManagedDevices());
  EXPECT_EQ(registry.getManagedDevices().size(), 1u);

  registry.appendManagedDevice(prototype(18, "/dev/ttyS1"));
  registry.appendFoundDevice(prototype(10));
  registry.setDevicesChanged(false);
  // True means that something was moved, not that the lists are empty: ttyS1 and the found device
  // go, the vetoed one stays. Unlike removeDevice on a managed device, this leaves the changed
  // flag down.
  EXPECT_TRUE(registry.removeAllDevices());
  EXPECT_FALSE(registry.getDevicesChanged());
  ASSERT_EQ(registry.getManagedDevices().size(), 1u);
  EXPECT_EQ(registry.getManagedDevices().front().get(), logged);
  EXPECT_TRUE(registry.getFoundDevices().empty());
  EXPECT_EQ(registry.getRemovedDevices().size(), 2u);
}

// Setting the callback reaches devices that are already in the lists as well as later ones.
// Setting it to null also clears their pointer to the curve data, so code that runs on a device
// after that has to expect both to be null.
TEST(cZelMainDataTest, ClearingTheCallBackCutsDevicesLoose) {
  cZelMainData registry;
  cNullApplication application;
  cDevice* early = registry.appendFoundDevice(prototype(305));
  registry.setCallBackPtr(&application);
  EXPECT_EQ(early->mCallBack, &application);
  cDevice* late = registry.appendManagedDevice(prototype(18, "/dev/ttyS0"));
  EXPECT_EQ(late->mCallBack, &application);

  registry.setCallBackPtr(nullptr);
  for (const cDevice* device : {early, late}) {
    EXPECT_EQ(device->mCallBack, nullptr);
    EXPECT_EQ(device->mCurveData, nullptr);
  }
}

TEST(cZelMainDataTest, SavedDeviceConnectionStrings) {
  struct Case {
    uint32_t kind;
    const char* full;
    const char* withoutCommunity;
  };
  const Case cases[] = {
      {11, "snmp://10.0.0.2:161:private", "snmp://10.0.0.2:161"},
      {18, "serial:/dev/ttyS0", "serial:/dev/ttyS0"},
      {304, "socket-can:/dev/ttyS0", "socket-can:/dev/ttyS0"},
      {311, "serial-can:/dev/ttyS0", "serial-can:/dev/ttyS0"},
      {306, "network-can://10.0.0.2:161:10001", "network-can://10.0.0.2:161:10001"},
      {314, "usb-can:///dev/ttyS0", "usb-can:///dev/ttyS0"},
      {72, "network-scpi://10.0.0.2:161", "network-scpi://10.0.0.2:161"},
      {24, "", ""},
      {10, "", ""},
  };
  for (const Case& c : cases) {
    zelMainData::cRestoreDevice saved;
    saved.interfaceType = c.kind;
    saved.address = "10.0.0.2";
    saved.port = 161;
    saved.secondPort = 10001;
    saved.community = "private";
    saved.portName = "/dev/ttyS0";
    EXPECT_EQ(saved.getConnectionAsString(), c.full) << c.kind;
    EXPECT_EQ(saved.getConnectionAsStringWithoutCommunity(), c.withoutCommunity) << c.kind;
  }
}

TEST_F(cZelMainDataStore, SavesTheRecordByteForByte) {
  cZelMainData registry;
  cDevice serial = prototype(18, "/dev/ttyS0");
  cDevice gateway = prototype(305);
  gateway.mIpAddress = cIpAddress("192.168.1.2");
  gateway.mPort = 10002;
  gateway.mSecondPort = 10001;
  registry.appendManagedDevice(serial);
  registry.appendManagedDevice(gateway);
  registry.appendManagedDevice(prototype(10));
  registry.appendFoundDevice(prototype(18, "/dev/ttyS5"));  // found devices are not saved

  cLoggedMessages log;
  {
    // The block ends the life of the database object before the sqlite3 tool reads the same file.
    cDataBaseInterface db(path_, flagRecreate);
    ASSERT_TRUE(registry.saveToConfig(db, log.logger));
  }
  ASSERT_EQ(log.sink.messages.size(), 1u);
  EXPECT_EQ(log.sink.messages[0], std::make_pair(7u, std::string("Saved controlled devices.")));

  // The record starts with the number of entries. A full entry is kind, name, port name, address,
  // port, second port and a last string, with unused fields written as zero or as an empty string,
  // so the layout does not depend on the kind. The entry of kind 10 ends after its name.
  const std::string expected = hexUint32(3) +
                               // serial port
                               hexUint32(18) + hexString("") + hexString("/dev/ttyS0") +
                               hexString("") + hexUint32(0) + hexUint32(0) + hexString("") +
                               // network CAN gateway
                               hexUint32(305) + hexString("") + hexString("") +
                               hexString("192.168.1.2") + hexUint32(10002) + hexUint32(10001) +
                               hexString("") +
                               // not identified: kind and name only
                               hexUint32(10) + hexString("");
  // The key is read from the file, so the test does not depend on its exact value. It must not be
  // empty, as it is pasted into the statements that follow.
  const std::string key = sqlite("SELECT id FROM perm_data WHERE id >= 100");
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(sqlite("SELECT hex(data) FROM perm_data WHERE id = " + key), expected);

  // Saving again replaces the record under the same key.
  registry.removeDevice(registry.getManagedDevices().front()->mDeviceId);
  // Each call takes the new front of the list, so three calls empty it.
  registry.removeDevice(registry.getManagedDevices().front()->mDeviceId);
  registry.removeDevice(registry.getManagedDevices().front()->mDeviceId);
  {
    cDataBaseInterface db(path_, flagReadWrite);
    ASSERT_TRUE(registry.saveToConfig(db, log.logger));
  }
  EXPECT_EQ(sqlite("SELECT id FROM perm_data WHERE id >= 100"), key);
  // An empty list is stored as a record with the count 0, that is 1200000000000000; the row is not
  // deleted.
  EXPECT_EQ(sqlite("SELECT hex(data) FROM perm_data WHERE id = " + key), hexUint32(0));
}

TEST_F(cZelMainDataStore, RestoresWhatWasSaved) {
  {
    cZelMainData registry;
    cDevice gateway = prototype(305);
    gateway.mIpAddress = cIpAddress("192.168.1.2");
    gateway.mPort = 10002;
    gateway.mSecondPort = 10001;
    gateway.mCommunity = "kept";
    registry.appendManagedDevice(prototype(18, "/dev/ttyS0"));
    registry.appendManagedDevice(gateway);
    registry.appendManagedDevice(prototype(10));
    registry.appendManagedDevice(prototype(312, "PeakCAN-USB_0"));
    cLoggedMessages log;
    cDataBaseInterface db(path_, flagRecreate);
    ASSERT_TRUE(registry.saveToConfig(db, log.logger));
  }
  cZelMainData registry;
  cLoggedMessages log;
  {
    cDataBaseInterface db(path_, flagReadOnly);
    ASSERT_TRUE(registry.loadFromConfig(db, log.logger));
  }
  EXPECT_EQ(log.sink.messages.back(),
            std::make_pair(7u, std::string("Loaded previously controlled devices.")));
  // The entry of kind 10 is dropped; nothing is controlled yet.
  ASSERT_EQ(registry.getSavedDevices().size(), 3u);
  EXPECT_TRUE(registry.getManagedDevices().empty());
  // Saved entries keep their stored order: 18 at index 0, 305 at 1 and, with kind 10 dropped, 312
  // at 2.
  const zelMainData::cRestoreDevice& saved = registry.getSavedDevices()[1];
  EXPECT_EQ(saved.interfaceType, 305u);
  EXPECT_EQ(saved.address, "192.168.1.2");
  EXPECT_EQ(saved.port, 10002u);
  EXPECT_EQ(saved.secondPort, 10001u);
  EXPECT_EQ(saved.community, "kept");
  EXPECT_TRUE(saved.selected);

  // The plain serial port and the plain USB adapter have no class that
  // drives them: they are named, and stay stored.
  const std::vector<zelMainData::cLeftStoredDevice> left = registry.restorePreviousDevices(false);
  const auto& managed = registry.getManagedDevices();
  ASSERT_EQ(managed.size(), 1u);
  // createNewDevice gives kind 305 a plain cDevice, as another test checks, but
  // restorePreviousDevices picks a derived class for it. The type comparison below relies on this
  // being a reference to the object itself.
  const cDevice& restored = *managed.front();
  EXPECT_EQ(restored.mInterfaceType, zel::interface_network_can);
  // The connection fields are set afresh: the gateway has no community.
  EXPECT_EQ(restored.getConnectionAsString(), "network-can://192.168.1.2:10002:10001");
  EXPECT_TRUE(restored.mCommunity.empty());
  // The gateway stored before its modules answered is driven by their class.
  EXPECT_NE(typeid(restored), typeid(cDevice));
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].describe(),
            "The stored connection serial:/dev/ttyS0 is not opened: no device class of this program drives its "
            "interface kind 18. It stays stored for the next start.");
  EXPECT_EQ(left[1].connection, "usb-can://PeakCAN-USB_0");
  // Opening the devices of the last run does not count as a change, although it fills the managed
  // list.
  EXPECT_FALSE(registry.getDevicesChanged());
}

TEST(cZelMainDataTest, RestoreHonoursSelectionAndOnlyFirst) {
  auto entry = [](uint32_t kind, const std::string& portName, bool selected) {
    zelMainData::cRestoreDevice saved;
    saved.interfaceType = kind;
    saved.portName = portName;
    saved.selected = selected;
    return saved;
  };
  cZelMainData registry;
  // getSavedDevices returns the list itself, so a test can fill it directly without a settings
  // file.
  registry.getSavedDevices() = {entry(18, "a", false), entry(16, "snmp", true), entry(311, "b", true),
                                entry(19, "c", true), entry(311, "b", true)};
  std::vector<zelMainData::cLeftStoredDevice> left = registry.restorePreviousDevices(true);
  // The unselected entry is not opened and stays stored; the first
  // selected one is the crate, the others stay stored; "b", stored twice,
  // is named once.
  ASSERT_EQ(registry.getManagedDevices().size(), 1u);
  // Kind 16 is formatted as address, port and community. None of them was set, so what is left is
  // the separators and a 0; the port name does not show.
  EXPECT_EQ(registry.getManagedDevices().front()->getConnectionAsString(), "snmp://:0:");
  ASSERT_EQ(left.size(), 3u);
  // Kind 18 would also be left for want of a device class, but the reason given here is the
  // missing selection.
  EXPECT_EQ(left[0].describe(),
            "The stored connection serial:a is not opened: it is not checked in \"Reconnect\". It stays stored for "
            "the next start.");
  EXPECT_EQ(left[1].connection, "serial-can:b");
  // The entry of kind 19 is selected and can be opened, as the next call shows. It waits here
  // because true was passed and the first place was taken.
  EXPECT_EQ(left[2].reason, "this edition polls only the connection it shows, the first one stored");

  // Restored again: what is open already is not opened a second time.
  left = registry.restorePreviousDevices(false);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].connection, "serial:a");
  std::vector<std::string> connections;
  for (const auto& device : registry.getManagedDevices()) {
    connections.push_back(device->getConnectionAsString());
  }
  EXPECT_EQ(connections, (std::vector<std::string>{"snmp://:0:", "serial-can:b", "serial:c"}));
  // Restoring reads the saved list without using it up; even the double entry is still there.
  EXPECT_EQ(registry.getSavedDevices().size(), 5u);
}

// Three starts on one settings file: every run stores each connection
// once, whether it opened it, opened it twice or left it unopened; an
// edition that opens one connection keeps the others for the next start.
TEST_F(cZelMainDataStore, EachStoredConnectionStaysStoredOnceOverStarts) {
  cLoggedMessages log;
  // Reads the file through a registry of its own, so the result shows what a next start would find
  // and not what is in memory.
  const auto storedConnections = [&] {
    cZelMainData registry;
    cDataBaseInterface db(path_, flagReadOnly);
    EXPECT_TRUE(registry.loadFromConfig(db, log.logger));
    std::vector<std::string> connections;
    for (const zelMainData::cRestoreDevice& saved : registry.getSavedDevices())
      connections.push_back(saved.getConnectionAsString());
    return connections;
  };
  // Plays one program run: load, restore, whatever the test adds, save, then take the devices
  // down. It returns how many stored connections were left unopened. The save has to come before
  // the removal, because it writes the managed devices.
  const auto run = [&](bool onlyFirst, const std::function<void(cZelMainData&)>& also) {
    cZelMainData registry;
    {
      cDataBaseInterface db(path_, flagReadOnly);
      EXPECT_TRUE(registry.loadFromConfig(db, log.logger));
    }
    const std::vector<zelMainData::cLeftStoredDevice> left = registry.restorePreviousDevices(onlyFirst);
    also(registry);
    cDataBaseInterface db(path_, flagReadWrite);
    EXPECT_TRUE(registry.saveToConfig(db, log.logger));
    registry.removeAllDevices();
    registry.deleteAllDevices();
    return left.size();
  };
  cDevice gateway = prototype(zel::interface_network_can_dudi);
  gateway.mIpAddress = cIpAddress("127.0.0.2");
  gateway.mPort = 41002;
  gateway.mSecondPort = 41001;
  {
    cZelMainData first;
    first.appendManagedDevice(prototype(zel::interface_zoz, "/dev/ttyUSB40"));
    first.appendManagedDevice(gateway);
    first.appendManagedDevice(prototype(zel::interface_serial_port, "/dev/ttyUSB41"));
    cDataBaseInterface db(path_, flagRecreate);
    ASSERT_TRUE(first.saveToConfig(db, log.logger));
  }
  // A save writes the opened connections first and the unopened ones after them. The plain serial
  // port, which no class drives, is last here, so the order comes out the same after every run.
  const std::vector<std::string> all = {"serial:/dev/ttyUSB40", "network-can://127.0.0.2:41002:41001",
                                        "serial:/dev/ttyUSB41"};
  ASSERT_EQ(storedConnections(), all);
  // The run connects the gateway a second time, as a scan would.
  EXPECT_EQ(run(false, [&](cZelMainData& r) { r.appendManagedDevice(gateway); }), 1u);
  EXPECT_EQ(storedConnections(), all);
  // Just the first connection is opened, so the gateway and the plain serial port are left: 2. In
  // the runs with false the plain serial port alone is left: 1.
  EXPECT_EQ(run(true, [](cZelMainData&) {}), 2u);
  EXPECT_EQ(storedConnections(), all);
  EXPECT_EQ(run(false, [](cZelMainData&) {}), 1u);
  EXPECT_EQ(storedConnections(), all);
  // A save while the serial module is between the steps of its
  // identification, which name no kind, keeps its connection too.
  EXPECT_EQ(run(false,
                [](cZelMainData& r) {
                  // A device of this kind is normally stored without its port and dropped at the
                  // next load. The connection survives because the save does not go by the
                  // momentary kind here.
                  for (const auto& device : r.getManagedDevices())
                    if (device->mPortName == "/dev/ttyUSB40") device->mInterfaceType = zel::interface_not_identified;
                }),
            1u);
  EXPECT_EQ(storedConnections(), all);
}

// A serial connection made in this run whose module is identified again
// and found by no probe (kind 10) is stored as the kind of the module last
// identified on its port, with its port, so that the next start opens it.
TEST_F(cZelMainDataStore, AConnectionWhoseModuleIsBeingIdentifiedAgainIsStoredAsItsLastModule) {
  cLoggedMessages log;
  {
    cZelMainData registry;
    // The cast is needed because getZuzModuleType belongs to the serial class. The pointer stays
    // owned by the registry.
    auto* serial = dynamic_cast<cSerialDevice*>(registry.appendManagedDevice(prototype(zel::interface_zoz, "/dev/ttyUSB42")));
    ASSERT_NE(serial, nullptr);
    cOxString answer;
    // Its port is not open: the probe asks nothing and finds no module.
    EXPECT_EQ(serial->getZuzModuleType(answer), zel::interface_not_identified);
    // The probe writes its result into the device too, so at the time of the save the device
    // itself no longer tells which module it had.
    EXPECT_EQ(serial->mInterfaceType, zel::interface_not_identified);
    cDataBaseInterface db(path_, flagRecreate);
    ASSERT_TRUE(registry.saveToConfig(db, log.logger));
  }
  cZelMainData next;
  cDataBaseInterface db(path_, flagReadOnly);
  ASSERT_TRUE(next.loadFromConfig(db, log.logger));
  ASSERT_EQ(next.getSavedDevices().size(), 1u);
  EXPECT_EQ(next.getSavedDevices().front().interfaceType, zel::interface_zoz);
  EXPECT_EQ(next.getSavedDevices().front().getConnectionAsString(), "serial:/dev/ttyUSB42");
}

TEST_F(cZelMainDataStore, SaveFailureIsReported) {
  // A store that cannot be written, once without a record and once with one.
  for (bool withRecord : {false, true}) {
    SCOPED_TRACE(withRecord);
    {
      cDataBaseInterface db(path_, flagRecreate);
      // An empty registry still writes a record with the count 0, which is enough to have a row
      // that a failed save could damage.
      if (withRecord) {
        cZelMainData empty;
        cLoggedMessages log;
        ASSERT_TRUE(empty.saveToConfig(db, log.logger));
      }
    }
    cZelMainData registry;
    registry.appendManagedDevice(prototype(18, "/dev/ttyS0"));
    cLoggedMessages log;
    // Row count and contents together act as a fingerprint: the failed save must neither add a row
    // nor change one.
    const std::string before = sqlite("SELECT count(*), hex(group_concat(data)) FROM perm_data");
    {
      // Opening the file read-only is what makes the save fail; the registry itself is in order.
      cDataBaseInterface db(path_, flagReadOnly);
      EXPECT_FALSE(registry.saveToConfig(db, log.logger));
    }
    ASSERT_EQ(log.sink.messages.size(), 1u);
    EXPECT_EQ(log.sink.messages[0],
              std::make_pair(5u, std::string("Could not save controlled devices.")));
    EXPECT_EQ(sqlite("SELECT count(*), hex(group_concat(data)) FROM perm_data"), before);
  }
}

TEST_F(cZelMainDataStore, LoadFailures) {
  cLoggedMessages log;
  cZelMainData registry;
  // No record: false without a message.
  {
    // A file just created holds no record, as at a first start. That returns false like a failure,
    // but without a message.
    cDataBaseInterface db(path_, flagRecreate);
    EXPECT_FALSE(registry.loadFromConfig(db, log.logger));
  }
  EXPECT_TRUE(log.sink.messages.empty());

  // A record cut short after the first entry keeps what was read before.
  {
    cZelMainData source;
    source.appendManagedDevice(prototype(18, "/dev/ttyS0"));
    source.appendManagedDevice(prototype(18, "/dev/ttyS1"));
    cDataBaseInterface db(path_, flagRecreate);
    ASSERT_TRUE(source.saveToConfig(db, log.logger));
  }
  const std::string key = sqlite("SELECT id FROM perm_data WHERE id >= 100");
  // The last item of the second entry is an empty string of 16 bytes. Cutting 6 leaves its 8-byte
  // prefix and 2 of the 8 length bytes, so the read fails there, while the count still promises
  // two entries.
  sqlite("UPDATE perm_data SET data = substr(data, 1, length(data) - 6) WHERE id = " + key);
  // Five old entries show that a load starts from an empty list even when it fails: afterwards
  // there is the one entry that could be read.
  registry.getSavedDevices().assign(5, zelMainData::cRestoreDevice());
  log.sink.messages.clear();
  {
    cDataBaseInterface db(path_, flagReadOnly);
    EXPECT_FALSE(registry.loadFromConfig(db, log.logger));
  }
  ASSERT_EQ(log.sink.messages.size(), 1u);
  EXPECT_EQ(log.sink.messages[0],
            std::make_pair(5u, std::string("Failed to load previously controlled devices.")));
  ASSERT_EQ(registry.getSavedDevices().size(), 1u);
  EXPECT_EQ(registry.getSavedDevices()[0].portName, "/dev/ttyS0");

  // An empty record.
  sqlite("UPDATE perm_data SET data = x'' WHERE id = " + key);
  log.sink.messages.clear();
  {
    cDataBaseInterface db(path_, flagReadOnly);
    EXPECT_FALSE(registry.loadFromConfig(db, log.logger));
  }
  ASSERT_EQ(log.sink.messages.size(), 1u);
  EXPECT_EQ(log.sink.messages[0].first, 5u);
}

// The devices of the last run are the run's until it has restored them or
// chosen to open none: a save before then (an end while a first long task
// held the program) writes them as read, ahead of a device the run added;
// a save after writes the controlled devices, then the stored connections
// the run did not open, unchecked ones and all of them alike.
TEST_F(cZelMainDataStore, TheLastRunsDevicesAreWrittenAsReadUntilTheRunSettlesThem) {
  cLoggedMessages log;
  {
    cZelMainData source;
    source.appendManagedDevice(prototype(18, "/dev/ttyS0"));
    source.appendManagedDevice(prototype(18, "/dev/ttyS1"));
    cDataBaseInterface db(path_, flagRecreate);
    ASSERT_TRUE(source.saveToConfig(db, log.logger));
  }
  const std::string key = sqlite("SELECT id FROM perm_data WHERE id >= 100");
  // The whole record as hex is the reference for later saves, which have to reproduce it and not
  // merely hold the same connections.
  const std::string asRead = sqlite("SELECT hex(data) FROM perm_data WHERE id = " + key);
  const auto entry = [](const std::string& port) {
    return hexUint32(18) + hexString("") + hexString(port) + hexString("") + hexUint32(0) + hexUint32(0) +
           hexString("");
  };
  ASSERT_EQ(asRead, hexUint32(2) + entry("/dev/ttyS0") + entry("/dev/ttyS1"));
  // Loads the file, runs the given steps on the registry and saves. The steps decide whether the
  // last run's devices count as settled at the time of the save.
  const auto loadThenSave = [&](const std::function<void(cZelMainData&)>& run) {
    cZelMainData registry;
    {
      cDataBaseInterface db(path_, flagReadOnly);
      EXPECT_TRUE(registry.loadFromConfig(db, log.logger));
    }
    run(registry);
    cDataBaseInterface db(path_, flagReadWrite);
    EXPECT_TRUE(registry.saveToConfig(db, log.logger));
    registry.removeAllDevices();
    registry.deleteAllDevices();
  };
  // Nothing is restored and the managed list is empty, yet the save must not write an empty
  // record.
  loadThenSave([](cZelMainData&) {});
  EXPECT_EQ(sqlite("SELECT hex(data) FROM perm_data WHERE id = " + key), asRead);
  loadThenSave([](cZelMainData& r) { r.appendManagedDevice(prototype(18, "/dev/ttyS7")); });
  EXPECT_EQ(sqlite("SELECT hex(data) FROM perm_data WHERE id = " + key),
            hexUint32(3) + entry("/dev/ttyS0") + entry("/dev/ttyS1") + entry("/dev/ttyS7"));
  const std::string threeAsRead =
      hexUint32(3) + entry("/dev/ttyS0") + entry("/dev/ttyS1") + entry("/dev/ttyS7");
  loadThenSave([](cZelMainData& r) {
    // ttyS1 is left because it is unchecked, the other two because no class drives kind 18. With
    // nothing opened, all three are written back in their stored order.
    r.getSavedDevices()[1].selected = false;
    r.restorePreviousDevices(false);
    // Settled by the restore: nothing more to keep, nothing to say.
    EXPECT_EQ(r.keepDevicesOfLastRunUnopened("a reason"), "");
  });
  EXPECT_EQ(sqlite("SELECT hex(data) FROM perm_data WHERE id = " + key), threeAsRead);

  // Opening none keeps every one, said in one line, and only once; a
  // device the run adds is written ahead of them.
  std::vector<std::string> notes;
  loadThenSave([&](cZelMainData& r) {
    // The reason is put into the returned line word for word. This call settles the last run's
    // devices, so the second one has nothing left to report and returns an empty string.
    notes.push_back(r.keepDevicesOfLastRunUnopened("\"Never reconnect on startup\" is set"));
    notes.push_back(r.keepDevicesOfLastRunUnopened("a second time"));
    r.appendManagedDevice(prototype(18, "/dev/ttyS9"));
  });
  EXPECT_EQ(notes, (std::vector<std::string>{"The 3 stored connections are not opened: \"Never reconnect on "
                                             "startup\" is set. They stay stored for the next start.",
                                             ""}));
  // ttyS9 comes first because the stored devices were settled before the save. In the unsettled
  // case above, the added ttyS7 came last.
  EXPECT_EQ(sqlite("SELECT hex(data) FROM perm_data WHERE id = " + key),
            hexUint32(4) + entry("/dev/ttyS9") + entry("/dev/ttyS0") + entry("/dev/ttyS1") + entry("/dev/ttyS7"));

  // One stored connection is named.
  {
    cZelMainData one;
    one.appendManagedDevice(prototype(18, "/dev/ttyS0"));
    cDataBaseInterface db(path_, flagRecreate);
    ASSERT_TRUE(one.saveToConfig(db, log.logger));
  }
  loadThenSave([&](cZelMainData& r) {
    EXPECT_EQ(r.keepDevicesOfLastRunUnopened("the \"Reconnect\" dialog was cancelled"),
              "The stored connection serial:/dev/ttyS0 is not opened: the \"Reconnect\" dialog was cancelled. It "
              "stays stored for the next start.");
  });
  // The file was created anew, so the row is looked up again instead of by the earlier key.
  EXPECT_EQ(sqlite("SELECT hex(data) FROM perm_data WHERE id >= 100"), hexUint32(1) + entry("/dev/ttyS0"));
}

// A device record that does not read (10 MB of random bytes) gives its
// reason, and no save writes over it: it stays byte for byte.
TEST_F(cZelMainDataStore, AnUnreadableRecordIsKeptByteForByte) {
  cLoggedMessages log;
  {
    cZelMainData source;
    source.appendManagedDevice(prototype(18, "/dev/ttyS0"));
    cDataBaseInterface db(path_, flagRecreate);
    ASSERT_TRUE(source.saveToConfig(db, log.logger));
  }
  const std::string key = sqlite("SELECT id FROM perm_data WHERE id >= 100");
  const std::string kept = (temp_ / "kept").string(), after = (temp_ / "after").string();
  // The bytes are random and cannot be produced again, so the tool writes a copy of them to a file
  // in the same call.
  sqlite("UPDATE perm_data SET data = randomblob(10000000) WHERE id = " + key + ";" +
         "SELECT writefile('" + kept + "', data) FROM perm_data WHERE id = " + key + ";");
  // Confirms that both the update and the copy took place; otherwise the comparison at the end
  // would prove nothing.
  ASSERT_EQ(std::filesystem::file_size(kept), 10000000u);

  // The same registry has to load and then save, because it is the failed load that makes it
  // refuse to write.
  cZelMainData registry;
  {
    cDataBaseInterface db(path_, flagReadOnly);
    EXPECT_FALSE(registry.loadFromConfig(db, log.logger));
  }
  EXPECT_FALSE(registry.savedDevicesUnreadableReason().empty());
  registry.appendManagedDevice(prototype(18, "/dev/ttyS3"));
  log.sink.messages.clear();
  {
    // The file is open for writing this time, so the refusal comes from the registry and not from
    // the database.
    cDataBaseInterface db(path_, flagReadWrite);
    EXPECT_FALSE(registry.saveToConfig(db, log.logger));
  }
  ASSERT_EQ(log.sink.messages.size(), 1u);
  // The reason is taken from the registry, so the test fixes the sentence around it but not its
  // wording.
  EXPECT_EQ(log.sink.messages[0],
            std::make_pair(5u, "Could not save controlled devices. The stored ones could not be read at the start (" +
                                   registry.savedDevicesUnreadableReason() + ") and are kept as they are."));
  sqlite("SELECT writefile('" + after + "', data) FROM perm_data WHERE id = " + key + ";");
  std::ifstream a(kept, std::ios::binary), b(after, std::ios::binary);
  // Braces are used because with parentheses this line would declare a function instead of a
  // string.
  const std::string keptBytes{std::istreambuf_iterator<char>(a), std::istreambuf_iterator<char>()};
  const std::string afterBytes{std::istreambuf_iterator<char>(b), std::istreambuf_iterator<char>()};
  // A plain true or false comparison keeps 10 MB of bytes out of the output when it fails.
  EXPECT_TRUE(keptBytes == afterBytes) << "the record was written over";
  registry.removeAllDevices();
  registry.deleteAllDevices();
}

}  // namespace
}  // namespace ox3
