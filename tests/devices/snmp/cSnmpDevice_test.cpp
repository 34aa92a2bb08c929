#include "devices/snmp/cSnmpDevice.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cZelMainData.h"
#include "devices/snmp/cSnmpManager.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using snmp::pt;

void setSystemText(cSnmpDevice& device, int32_t type, uint32_t column, const std::string& text) {
  cDeviceProperty cell;
  cell.type = pt(type);
  cell.dataType = deviceProperty::data_text;
  cell.text = text;
  bool inserted = false, changed = false;
  device.systemTree.insert(0, {column, 0}, cell, inserted, changed);
}

TEST(cSnmpDevice, ReadsNameSerialAndFirmwareFromTheSystemDescription) {
  struct Case {
    std::string description;
    bool force;
    bool result;
    std::string name, serial, firmware;
    bool mpod, muhse;
  };
  const Case cases[] = {
      {"ABC (12345, 1.2.3, x, y)", false, true, "ABC", "12345", "1.2.3", false, false},
      // The crate words count only after the bracket.
      {"mpod muhse (1, 2, 3, 4)", false, true, "mpod muhse", "1", "2", false, false},
      {"REDARU (1, MPOD 2, 3, 4)", false, true, "REDARU", "1", "MPOD 2", true, false},
      {"MPOD Controller", false, false, "old", "old-sn", "old-fw", true, false},
      {"MPOD Controller", true, true, "MPOD Controller", "old-sn", "old-fw", true, false},
      {"LINUX Apalis-imx6 4.14", true, true, "Linux Apalis", "old-sn", "old-fw", true, false},
      {"Crate (7, MUHSE 2, BL)", false, false, "old", "old-sn", "old-fw", false, true},
      {"Crate (7, MUHSE 2, BL)", true, true, "Crate", "7", "MUHSE 2", false, true},
  };
  cZelCurveData curves;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    cSnmpDevice device(curves);
    device.crateName = "old";
    device.crateSerialNumber = "old-sn";
    device.crateFirmware = "old-fw";
    setSystemText(device, 163, 1, c.description);
    EXPECT_EQ(device.extractRedaruCrateInformation(c.force), c.result);
    EXPECT_EQ(device.crateName, c.name);
    EXPECT_EQ(device.crateSerialNumber, c.serial);
    EXPECT_EQ(device.crateFirmware, c.firmware);
    EXPECT_EQ(device.flagIsMpod, c.mpod);
    EXPECT_EQ(device.flagIsMuhse, c.muhse);
  }
}

TEST(cSnmpDevice, IdentifiesARedaruCrateByItsObjectIdentifier) {
  struct Case {
    std::string objectId;
    bool identified;
  };
  const Case cases[] = {{".1.3.6.1.4.1.19947.1.1.1.0", true},
                        {".1.3.6.1.4.1.1994", false},
                        {".1.3.6.1.4.1.8072.3.2.10", true},
                        {".1.3.6.1.4.1.9", false}};
  cZelCurveData curves;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objectId);
    cSnmpDevice device(curves);
    device.mInterfaceType = static_cast<zel::device_interface_type>(12);
    device.mIpAddress = cIpAddress("10.0.0.5");
    device.mPort = 161;
    device.mFlagConnected = true;
    setSystemText(device, 164, 2, c.objectId);
    cDeviceProperty row(deviceProperty::type_crate);
    EXPECT_TRUE(device.deviceVirtualUpdateData(row));
    EXPECT_EQ(row.name, "10.0.0.5:161");
    EXPECT_EQ(device.mDeviceStatus, c.identified ? deviceProperty::status_identified
                                                 : deviceProperty::status_unknown_device);
    EXPECT_EQ(static_cast<int>(device.mInterfaceType), c.identified ? 16 : 12);
  }
}

TEST(cSnmpDevice, NamesAnUnknownDeviceByItsAddressAndShowsConnecting) {
  cZelCurveData curves;
  cSnmpDevice device(curves);
  device.mIpAddress = cIpAddress("10.0.0.5");
  cDeviceProperty row(deviceProperty::type_crate);
  EXPECT_TRUE(device.deviceVirtualUpdateData(row));
  EXPECT_EQ(row.name, "10.0.0.5");
  EXPECT_EQ(row.status, deviceProperty::status_connecting);
  cDeviceProperty other(deviceProperty::type_module);
  std::vector<cDeviceProperty> rows(2);
  EXPECT_FALSE(device.deviceVirtualUpdateData(other));
  EXPECT_FALSE(device.deviceVirtualGenerateDataTree(other, rows, {}));
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(device.deviceVirtualGenerateToolTip(other, {}), "");
}

TEST(cSnmpDevice, CrateRowsAndToolTipNeverShowTheCommunity) {
  cZelCurveData curves;
  cSnmpDevice device(curves);
  device.mInterfaceType = static_cast<zel::device_interface_type>(11);
  device.mIpAddress = cIpAddress("127.0.0.1");
  device.mPort = 161;
  device.mCommunity = "s3cret";
  device.crateName = "Crate";
  device.crateSerialNumber = "42";
  std::vector<cDeviceProperty> rows;
  ASSERT_TRUE(device.deviceVirtualGenerateDataTree(cDeviceProperty(deviceProperty::type_crate),
                                                   rows, {}));
  std::vector<std::string> labels;
  for (const cDeviceProperty& row : rows) {
    labels.push_back(row.name);
    EXPECT_THAT(row.text, Not(HasSubstr("s3cret")));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Name", "Serial Number", "Status", "Connection"}));
  EXPECT_EQ(rows.back().text, "snmp://127.0.0.1:161");
  EXPECT_EQ(rows[2].text, "Connecting");

  cDataTreeOptions options;
  options.toolTipName = true;
  EXPECT_EQ(device.deviceVirtualGenerateToolTip(cDeviceProperty(deviceProperty::type_crate),
                                                options),
            "Name: Crate\nSerial Number: 42\nStatus:Connecting\n"
            "Connection: snmp://127.0.0.1:161");
}

TEST(cSnmpDevice, ComparesOidsAndConvertsBitsValues) {
  cZelCurveData curves;
  cSnmpDevice device(curves);
  using oid = std::vector<uint32_t>;
  EXPECT_TRUE(device.verifyOidLeq(oid{1, 3, 6}, oid{1, 3, 6, 1}));
  EXPECT_FALSE(device.verifyOidLeq(oid{1, 3, 6, 1}, oid{1, 3, 6}));
  EXPECT_FALSE(device.verifyOidLeq(oid{1, 3, 7}, oid{1, 3, 6, 1}));
  EXPECT_TRUE(device.verifyOidLeq(oid{}, oid{}));
  EXPECT_FALSE(device.verifyOidLeq(oid{1}, oid{}));
  EXPECT_FALSE(device.verifyOidEq(oid{1, 3}, oid{1, 3, 0}));
  const uint32_t array[] = {1, 3, 6};
  EXPECT_TRUE(device.verifyOidEq(array, 3, oid{1, 3, 6}));
  EXPECT_TRUE(device.verifyOidLeq(oid{1, 3}, array, 3));
  EXPECT_EQ(device.generateTmpOidVector(array, 3, 1), (oid{3, 6}));
  EXPECT_TRUE(device.generateTmpOidVector(array, 3, 3).empty());
  std::vector<uint32_t> base;
  device.createRedaruBaseOid(base);
  EXPECT_EQ(device.convertOidToString(base), ".1.3.6.1.4.1.19947");

  EXPECT_EQ(device.hexStringBitConversion(0), 7u);
  EXPECT_EQ(device.hexStringBitConversion(9), 14u);
  EXPECT_EQ(device.hexStringBitConversion(16), 23u);
  EXPECT_EQ(device.hexStringBitConversion(31), 24u);
  unsigned value = 0;
  device.setBit(value, 0);
  EXPECT_EQ(value, 128u);
  EXPECT_TRUE(device.checkBitIsSet(128, 0));
  // Positions past the 32-bit value test false and set nothing.
  for (unsigned bit : {32u, 39u, 64u, 71u, 100u}) {
    SCOPED_TRACE(bit);
    unsigned all = 0xFFFFFFFFu;
    EXPECT_FALSE(device.checkBitIsSet(all, bit));
    unsigned none = 0;
    device.setBit(none, bit);
    EXPECT_EQ(none, 0u);
  }
}

TEST(cSnmpDevice, ConnectionErrorDisconnectsOnce) {
  cZelCurveData curves;
  cSnmpDevice device(curves);
  device.mFlagConnected = true;
  const int32_t before = device.mValueUpdateIndex;
  device.deviceVirtualConnectionError();
  device.deviceVirtualConnectionError();
  EXPECT_FALSE(device.mFlagConnected);
  EXPECT_EQ(device.mValueUpdateIndex, before + 1);
  EXPECT_FALSE(device.deviceVirtualWriteData(static_cast<variable_list*>(nullptr)));
}

size_t openDescriptors() {
  size_t count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir) != nullptr) ++count;
    closedir(dir);
  }
  return count;
}

TEST(cSnmpManager, FailsAtOnceAndOpensNothing) {
  cZelCurveData curves;
  cSnmpRedaruCrate crate(curves);
  cSnmpManager manager;
  const size_t before = openDescriptors();
  std::string walk = "kept";
  EXPECT_FALSE(manager.performSnmpWalk(&crate, walk));
  EXPECT_FALSE(manager.performSnmpWalk(nullptr, walk));
  EXPECT_EQ(walk, "kept");
  EXPECT_FALSE(manager.readGenericDeviceProperties(nullptr));
  EXPECT_FALSE(manager.readUpdateDeviceProperties(&crate, true));
  EXPECT_FALSE(manager.writeDeviceProperties(&crate, {}));
  EXPECT_FALSE(manager.writeDeviceProperties(&crate, {cDeviceProperty(pt(189))}));
  bool changed = false;
  EXPECT_FALSE(manager.readImplV2c(0, crate, "zoth", changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(manager.oidToString(nullptr, 0), "");
  const unsigned long oid[] = {1, 3, 6};
  EXPECT_EQ(manager.oidToString(oid, 3), "");
  EXPECT_EQ(openDescriptors(), before);
}

TEST(cSnmpRegistry, CreatesSnmpDevicesAndRedaruCrates) {
  cZelMainData registry;
  for (unsigned kind = 11; kind <= 17; ++kind) {
    SCOPED_TRACE(kind);
    std::unique_ptr<cDevice> device = registry.createNewDevice(kind);
    ASSERT_NE(device, nullptr);
    EXPECT_NE(dynamic_cast<cSnmpDevice*>(device.get()), nullptr);
    EXPECT_EQ(dynamic_cast<cSnmpRedaruCrate*>(device.get()) != nullptr, kind >= 15);
    EXPECT_EQ(device->mInterfaceType, static_cast<zel::device_interface_type>(kind));
  }
}

}  // namespace
}  // namespace ox3
