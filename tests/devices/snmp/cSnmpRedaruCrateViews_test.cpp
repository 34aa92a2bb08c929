#include <gtest/gtest.h>

#include "tests/devices/snmp/cSnmpCrateTestSupport.h"

namespace ox3 {
namespace {

using snmp::pt;
using test::cSimulatedCrate;
using test::rowOf;
using test::slotsOf;
using test::typesOf;
using ::testing::ElementsAre;

std::vector<cDeviceProperty> tree(cSnmpRedaruCrate& crate, const cDeviceProperty& parent,
                                  const cDataTreeOptions& options) {
  std::vector<cDeviceProperty> rows(1);
  crate.deviceVirtualGenerateDataTree(parent, rows, options);
  return rows;
}

std::vector<std::string> labelsOf(const std::vector<cDeviceProperty>& rows) {
  std::vector<std::string> labels;
  for (const cDeviceProperty& row : rows) labels.push_back(row.name);
  return labels;
}

TEST(cSnmpRedaruCrateViews, CrateTreeHasModulesOrChannels) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 0, 2}));
  cDataTreeOptions options;
  options.showModules = true;
  options.groupChannels = true;  // the module branch wins
  options.crateInformation = true;
  std::vector<cDeviceProperty> rows = tree(*crate, rowOf(20), options);
  EXPECT_THAT(labelsOf(rows),
              ElementsAre("Name", "Serial Number", "Firmware", "Status", "Connection",
                          "R08E2 - 781390", "DAV8008I"));
  EXPECT_EQ(rows[6].slotIndex, 1u);
  EXPECT_EQ(rows[5].status, deviceProperty::status_ok);  // 0xEE00: every good-state bit

  cDataTreeOptions channels;
  channels.groupChannels = true;
  channels.showChannels = true;
  rows = tree(*crate, rowOf(20), channels);
  EXPECT_THAT(typesOf(rows), ElementsAre(31));
  rows = tree(*crate, rowOf(31), channels);
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[8].name, "U200");
  EXPECT_EQ(rows[8].channelIndex, 201u);
  EXPECT_EQ(rows[8].oid, (std::vector<uint32_t>{1, 3, 2, 1, 2, 201}));
  channels.showChannels = false;
  rows = tree(*crate, rowOf(31), channels);
  EXPECT_EQ(rows[0].name, "Channel U0");

  options.groupModules = true;
  options.showCurves = true;
  rows = tree(*crate, rowOf(20), options);
  EXPECT_THAT(typesOf(rows), ElementsAre(3, 3, 3, 3, 3, 28, 70));
}

TEST(cSnmpRedaruCrateViews, EmptyCrateAndUnknownParents) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, {});
  cDataTreeOptions options;
  options.showModules = true;
  std::vector<cDeviceProperty> rows = tree(*crate, rowOf(28), options);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "No active modules");
  EXPECT_EQ(rows[0].text, "No active modules");
  EXPECT_EQ(rows[0].status, deviceProperty::status_error);
  std::vector<cDeviceProperty> none(2);
  EXPECT_FALSE(crate->deviceVirtualGenerateDataTree(rowOf(35, 0, 1), none, options));
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(crate->deviceVirtualGenerateDataTree(rowOf(37, 0, 1), none, options));
  EXPECT_FALSE(crate->deviceVirtualGenerateDataTree(rowOf(38, 0, 1), none, options));
}

TEST(cSnmpRedaruCrateViews, ModuleChannelsAndMonitoring) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 0, 2}));
  cDataTreeOptions options;
  options.showModuleChannels = true;
  options.showCurves = true;
  options.expandChannels = true;
  std::vector<cDeviceProperty> rows = tree(*crate, rowOf(29, 1), options);
  // Curve rows of the module, the channels with theirs, then monitoring.
  EXPECT_EQ(rows.front().type, pt(65));
  EXPECT_EQ(rows.front().name, "Vterm[0-7]");
  EXPECT_EQ(rows.back().type, pt(63));
  EXPECT_EQ(rows.back().name, "Module Monitoring");
  std::vector<cDeviceProperty> channels;
  for (const cDeviceProperty& row : rows)
    if (row.type == pt(32)) channels.push_back(row);
  ASSERT_EQ(channels.size(), 8u);
  EXPECT_EQ(channels[2].name, "Channel 2");
  EXPECT_EQ(channels[2].channelIndex, 203u);
  EXPECT_EQ(channels[2].auxIndex1, 1u);
  EXPECT_EQ(channels[2].status, deviceProperty::status_switched_off);

  rows = tree(*crate, rowOf(63, 0), options);
  EXPECT_THAT(labelsOf(rows).front(), "Temp");
  EXPECT_EQ(rows.back().name, "Pterm[7]");
  rows = tree(*crate, rowOf(63, 1), options);
  EXPECT_EQ(rows.front().name, "Temp[0]");
  EXPECT_EQ(rows.front().type, pt(75));

  options.showModuleChannels = false;
  EXPECT_TRUE(tree(*crate, rowOf(29, 1), options).empty());
  rows = tree(*crate, rowOf(70), options);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Pterm");
}

TEST(cSnmpRedaruCrateViews, RowsAnswerTheirValues) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 0, 2}));
  cDeviceProperty module = rowOf(29, 0);
  EXPECT_TRUE(crate->deviceVirtualUpdateData(module));
  EXPECT_EQ(module.name, "R08E2 - 781390 - slot 0");
  cDeviceProperty channel = rowOf(32, 1, 203);
  EXPECT_TRUE(crate->deviceVirtualUpdateData(channel));
  EXPECT_EQ(channel.name, "Channel 2");

  // A Quarn output reads its measured voltage from the terminal column.
  cDeviceProperty vmeas = rowOf(182, 0, 2);
  vmeas.dataType = deviceProperty::data_double;
  EXPECT_TRUE(crate->deviceVirtualUpdateData(vmeas));
  EXPECT_DOUBLE_EQ(vmeas.realValue, static_cast<double>(0.33f));
  cDeviceProperty vterm = rowOf(183, 0, 2);
  EXPECT_FALSE(crate->deviceVirtualUpdateData(vterm));

  cDeviceProperty onOff = rowOf(571, 1, 201);
  EXPECT_TRUE(crate->deviceVirtualUpdateData(onOff));
  EXPECT_EQ(onOff.index, 7u);
  EXPECT_EQ(onOff.dataType, deviceProperty::data_flags_bits);
  EXPECT_TRUE(onOff.writable);

  cDeviceProperty nominal = rowOf(585, 1, 201);
  EXPECT_FALSE(crate->deviceVirtualUpdateData(nominal));  // DAV8008: no rating
  crate->computeVlimIlimForAllChannels();
  cDeviceProperty limit = rowOf(583, 0, 1);
  EXPECT_TRUE(crate->deviceVirtualUpdateData(limit));
  EXPECT_FALSE(limit.writable);

  // Module rows merge their channels: equal values, then a range.
  cDeviceProperty merged = rowOf(199, 1, 100000);
  merged.dataType = deviceProperty::data_double;
  EXPECT_TRUE(crate->deviceVirtualUpdateData(merged));
  EXPECT_DOUBLE_EQ(merged.realValue, static_cast<double>(5.05f));
  cDeviceProperty one;
  one.dataType = deviceProperty::data_double;
  one.realValue = 1.0;
  crate->snmpTree.writeVector(pt(199), 201, one);
  one.realValue = 2.0;
  crate->snmpTree.writeVector(pt(199), 202, one);
  merged = rowOf(199, 1, 100000);
  merged.dataType = deviceProperty::data_double;
  EXPECT_TRUE(crate->deviceVirtualUpdateData(merged));
  EXPECT_EQ(merged.dataType, deviceProperty::data_double_interval);

  cDeviceProperty serial = rowOf(398, 1);
  EXPECT_TRUE(crate->deviceVirtualUpdateData(serial));
  EXPECT_EQ(serial.text, "4688040 - slot 2");
  cDeviceProperty upTime = rowOf(165);
  upTime.oid = {3, 0};
  EXPECT_TRUE(crate->deviceVirtualUpdateData(upTime));
  EXPECT_EQ(upTime.integerValue, 466884);
}

// Rows answered by their type alone, and the module and crate rows.
TEST(cSnmpRedaruCrateViews, RowsAnswerByTheirType) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 0, 2}));
  struct cCase {
    int32_t type;
    uint32_t slot;
    uint32_t channel;
    bool answered;
    long long integer;  // checked when answered and not -1000
  };
  const std::vector<cCase> cases = {
      {28, 0, cDeviceProperty::noIndex, false, -1000},  // group headers answer nothing
      {36, 0, 1, false, -1000},
      {40, 0, cDeviceProperty::noIndex, false, -1000},
      {92, 0, 203, true, 1},                  // position of the module listing output 203
      {92, 0, 9000, true, -1},
      {93, 0, cDeviceProperty::noIndex, true, 25},  // Quarn module
      {93, 1, cDeviceProperty::noIndex, true, 24},
      {93, 7, cDeviceProperty::noIndex, false, -1000},
      {296, 7, 100000, false, -1000},
      {307, 1, 100000, true, -1000},
      {308, 1, 100000, true, 0},
      {308, 7, 100000, false, -1000},
      {259, 0, 1, true, 0},
      {398, 7, cDeviceProperty::noIndex, false, -1000},
      {397, 7, cDeviceProperty::noIndex, false, -1000},
      {165, 0, cDeviceProperty::noIndex, false, -1000},  // no OID to read
      {587, 0, 1, true, -1000},              // Quarn: maximum terminal voltage
      {588, 0, 1, true, -1000},
      {193, 0, 1, false, -1000},             // Quarn: no rise rate
      {12345, 0, 100000, false, -1000},
  };
  for (const cCase& c : cases) {
    cDeviceProperty row = rowOf(c.type, c.slot, c.channel);
    EXPECT_EQ(crate->deviceVirtualUpdateData(row), c.answered) << c.type << " " << c.slot << " " << c.channel;
    if (c.answered && c.integer != -1000) {
      EXPECT_EQ(row.integerValue, c.integer) << c.type;
    }
  }

  cDeviceProperty crateRow = rowOf(20);
  EXPECT_TRUE(crate->deviceVirtualUpdateData(crateRow));
  EXPECT_FALSE(crateRow.name.empty());
  cDeviceProperty mainSwitch = rowOf(91);
  EXPECT_TRUE(crate->deviceVirtualUpdateData(mainSwitch));
  EXPECT_FALSE(mainSwitch.oid.empty());
  // The read at an OID answers from exactly that entry.
  cDeviceProperty again(snmp::pt(12345));
  again.oid = mainSwitch.oid;
  EXPECT_TRUE(crate->deviceVirtualUpdateData(again));
  EXPECT_EQ(again.integerValue, mainSwitch.integerValue);
  again.oid.push_back(99);
  EXPECT_FALSE(crate->deviceVirtualUpdateData(again));
  cDeviceProperty vbound = rowOf(587, 0, 1), maximum = rowOf(198, 0, 1);
  EXPECT_TRUE(crate->deviceVirtualUpdateData(vbound));
  EXPECT_TRUE(crate->deviceVirtualUpdateData(maximum));
  EXPECT_EQ(vbound.oid, maximum.oid);
  EXPECT_EQ(vbound.type, snmp::pt(587));
}

TEST(cSnmpRedaruCrateViews, FlagTablesListOneRowPerBit) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  cDataTreeOptions all;
  all.showAllBits = true;
  EXPECT_EQ(tree(*crate, rowOf(36, 0, 1), all).size(), 24u);
  std::vector<cDeviceProperty> rows = tree(*crate, rowOf(36, 0, 1), {});
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0].type, pt(235));
  EXPECT_EQ(rows[0].index, 7u);
  EXPECT_FALSE(rows[0].writable);
  EXPECT_EQ(rows[0].dataType, deviceProperty::data_flags_bits);

  rows = tree(*crate, rowOf(36, 1, 101), {});
  std::vector<int32_t> types = typesOf(rows);
  EXPECT_EQ(std::count(types.begin(), types.end(), 1), 6);  // bits 13 and 15 to 19
  EXPECT_EQ(rows[13].type, pt(259));
  EXPECT_EQ(rows[13].index, 0u);
  EXPECT_EQ(rows[13].integerValue, 0);

  EXPECT_EQ(tree(*crate, rowOf(34, 0, 1), all).size(), 16u);
  EXPECT_THAT(typesOf(tree(*crate, rowOf(34, 0, 1), {})), ElementsAre(444, 445, 446, 447, 448));
  EXPECT_EQ(tree(*crate, rowOf(22), {}).size(), 14u);
  EXPECT_EQ(tree(*crate, rowOf(22), all).size(), 16u);
  EXPECT_EQ(tree(*crate, rowOf(21), {}).size(), 1u);
  EXPECT_EQ(tree(*crate, rowOf(41, 0), all).size(), 16u);
  EXPECT_TRUE(tree(*crate, rowOf(41, 1), all).empty());
  EXPECT_EQ(tree(*crate, rowOf(42, 1), {}).size(), 15u);
  EXPECT_TRUE(tree(*crate, rowOf(42, 7), {}).empty());
}

TEST(cSnmpRedaruCrateViews, PropertyAndValueTables) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  EXPECT_THAT(typesOf(tree(*crate, rowOf(47), {})), ElementsAre(411, 397, 165, 399));
  EXPECT_THAT(typesOf(tree(*crate, rowOf(48, 0), {})),
              ElementsAre(525, 528, 526, 314, 317, 318, 319, 320, 329, 327, 328));
  EXPECT_THAT(typesOf(tree(*crate, rowOf(48, 1), {})), ElementsAre(315, 314));
  EXPECT_THAT(typesOf(tree(*crate, rowOf(49, 0, 1), {})), ElementsAre(585, 586, 583, 584, 214, 226, 229));
  EXPECT_THAT(typesOf(tree(*crate, rowOf(49, 1, 101), {})),
              ElementsAre(585, 586, 185, 179, 231, 79, 232, 233, 80, 196, 222, 201, 197, 223, 81,
                          202, 198, 224, 82, 203, 199, 225, 83, 204, 228, 86, 227, 230, 234));
  EXPECT_TRUE(tree(*crate, rowOf(49, 1, 999), {}).empty());
  EXPECT_THAT(typesOf(tree(*crate, rowOf(33, 1, 101), {})),
              ElementsAre(189, 183, 198, 202, 191, 184, 199, 203, 182, 201));

  cSimulatedCrate muhse(zel::zel_agent_crate_muhse);
  const std::vector<int32_t> types = typesOf(tree(*muhse, rowOf(49, 0, 1), {}));
  EXPECT_EQ(std::count(types.begin(), types.end(), 585), 0);
  EXPECT_EQ(std::count(types.begin(), types.end(), 85), 1);
}

TEST(cSnmpRedaruCrateViews, Badges) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  auto badges = [&](const cDeviceProperty& row) {
    std::vector<cDeviceProperty> found;
    crate->deviceVirtualGenerateStatusFlags(row, found, {});
    std::vector<std::string> words;
    for (const cDeviceProperty& b : found)
      words.push_back(b.text.empty() ? cDeviceProperty::getTypeAsShortString(b.type) : b.text);
    return words;
  };
  EXPECT_THAT(badges(rowOf(20)), ElementsAre("ON"));
  EXPECT_THAT(badges(rowOf(32, 1, 101)), ElementsAre("OFF"));
  EXPECT_THAT(badges(rowOf(32, 0, 1)), ElementsAre("OFF", "ADJ"));
  EXPECT_THAT(badges(rowOf(29, 1)), ElementsAre("OFF"));
  cDeviceProperty missing;
  missing.dataType = deviceProperty::data_uint_bits;
  crate->snmpTree.clearChildren();
  crate->mFlagConnected = true;
  EXPECT_TRUE(badges(rowOf(20)).empty());
  EXPECT_THAT(badges(rowOf(29, 0)),
              ElementsAre("MAX TEMP", "SUPPLY", "MOD ERROR", "SAFETY", "SUM ERROR", "RAMP"));
  crate->mFlagConnected = false;
  EXPECT_THAT(badges(rowOf(20)), ElementsAre("Connecting"));
}

TEST(cSnmpRedaruCrateViews, ToolTipsFlagsAndMenus) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  cDataTreeOptions named;
  named.toolTipName = true;
  EXPECT_EQ(crate->deviceVirtualGenerateToolTip(rowOf(29, 0), named),
            "Name: R08E2\nSlot: 0\nSerial Number: 781390\nFirmware: 1.22\nStatus: Ok");
  EXPECT_EQ(crate->deviceVirtualGenerateToolTip(rowOf(32, 1, 102), named),
            "Name: Channel 1\nModule: DAV8008I\nStatus: Switched Off");
  EXPECT_EQ(crate->deviceVirtualGenerateToolTip(rowOf(33), named), "");

  device::cDeviceFlags flags;
  EXPECT_TRUE(crate->deviceVirtualGetDeviceFlags(rowOf(32, 0, 1), flags));
  EXPECT_TRUE(flags.showNextChannel);
  EXPECT_FALSE(flags.showPreviousChannel);
  EXPECT_TRUE(crate->deviceVirtualGetDeviceFlags(rowOf(20), flags));
  EXPECT_TRUE(flags.switchChannelOn && flags.flag11 && flags.isCrate);
  EXPECT_FALSE(crate->deviceVirtualGetDeviceFlags(rowOf(33), flags));

  device::cDeviceMenuEntry menu;
  EXPECT_TRUE(crate->deviceVirtualGetDeviceMenu(rowOf(20), menu, {}));
  ASSERT_GE(menu.subEntries.size(), 2u);
  EXPECT_EQ(menu.subEntries[0].label, "Switch Crate On");
  EXPECT_FALSE(menu.subEntries[0].enabled);
  EXPECT_TRUE(menu.subEntries[0].checked);
  EXPECT_TRUE(menu.subEntries[1].enabled);
  EXPECT_EQ(menu.subEntries.back().label, "SNMP Walk (Debug)");
  device::cDeviceMenuOptions actions;
  actions.forToolBar = true;
  crate->deviceVirtualGetDeviceMenu(rowOf(20), menu, actions);
  EXPECT_EQ(menu.subEntries[0].label, "Switch Crate Off");
  EXPECT_EQ(menu.subEntries.back().label, "Save And Restore Profile");
  crate->deviceVirtualGetDeviceMenu(rowOf(32, 0, 1), menu, {});
  ASSERT_EQ(menu.subEntries.size(), 5u);
  EXPECT_TRUE(menu.subEntries[1].checked);  // switched off
  EXPECT_FALSE(crate->deviceVirtualGetDeviceMenu(rowOf(33), menu, {}));
  EXPECT_TRUE(menu.subEntries.empty());

  EXPECT_EQ(crate->deviceVirtualGetHardwareType(rowOf(20)), 2u);
  EXPECT_EQ(crate->deviceVirtualGetHardwareType(rowOf(29, 1)), 1u);
  EXPECT_EQ(crate->deviceVirtualGetHardwareType(rowOf(29, 5)), 0u);
}

}  // namespace
}  // namespace ox3
