#include <gtest/gtest.h>

#include "tests/devices/snmp/cSnmpCrateTestSupport.h"

namespace ox3 {
namespace {

using snmp::pt;
using test::cSimulatedCrate;
using test::rowOf;
using test::slotsOf;

double realAt(cSnmpRedaruCrate& crate, int32_t type, unsigned row) {
  cDeviceProperty entry;
  return crate.snmpTree.findVectorImpl(pt(type), row, 0, entry) ? entry.realValue : -1.0;
}

int64_t integerAt(cSnmpRedaruCrate& crate, int32_t type, unsigned row) {
  cDeviceProperty entry;
  return crate.snmpTree.findVectorImpl(pt(type), row, 0, entry) ? entry.integerValue : -999;
}

cDeviceProperty setValue(int32_t type, uint32_t slot, uint32_t channel, double value) {
  cDeviceProperty p = rowOf(type, slot, channel);
  p.dataType = deviceProperty::data_double;
  p.realValue = value;
  return p;
}

TEST(cSnmpRedaruCrateWrite, SetValueLandsOnTheAddressedOutput) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 0, 2}));
  const int32_t before = crate->mValueUpdateIndex;
  EXPECT_TRUE(crate->deviceVirtualWriteData(setValue(189, 1, 205, 12.5), {}));
  EXPECT_DOUBLE_EQ(realAt(*crate, 189, 205), 12.5);
  EXPECT_DOUBLE_EQ(realAt(*crate, 189, 201), static_cast<double>(4.99f));
  EXPECT_DOUBLE_EQ(realAt(*crate, 189, 1), 101.0);
  EXPECT_EQ(crate->mValueUpdateIndex, before + 1);
  // A module value goes to the module's row at its slot number.
  EXPECT_TRUE(crate->deviceVirtualWriteData(setValue(319, 1, cDeviceProperty::noIndex, 3.0), {}));
  EXPECT_DOUBLE_EQ(realAt(*crate, 319, 3), 3.0);
  EXPECT_DOUBLE_EQ(realAt(*crate, 319, 1), static_cast<double>(1.0f));
  // No entry at the addressed row: refused, nothing changed.
  EXPECT_FALSE(crate->deviceVirtualWriteData(setValue(189, 1, 150, 7.0), {}));
  EXPECT_EQ(crate->mValueUpdateIndex, before + 2);
}

TEST(cSnmpRedaruCrateWrite, SwitchesAndClearsChannels) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({2}));
  const std::pair<int32_t, int64_t> actions[] = {{94, 1}, {95, 0}, {96, 3}, {97, 2}, {98, 10}};
  for (const auto& [type, stored] : actions) {
    SCOPED_TRACE(type);
    EXPECT_TRUE(crate->deviceVirtualWriteData(rowOf(type, 0, 3), {}));
    EXPECT_EQ(integerAt(*crate, 188, 3), stored);
  }
  EXPECT_FALSE(crate->deviceVirtualWriteData(rowOf(94, 0, 99), {}));
  ASSERT_FALSE(crate.application.messages.empty());
  EXPECT_EQ(crate.application.messages.back().text, "Events were cleared.");
  EXPECT_EQ(crate.application.messages.back().channel, 3);

  cDeviceProperty trip = setValue(199, 0, cDeviceProperty::noIndex, 2.0);
  EXPECT_TRUE(crate->deviceVirtualWriteDataAllModuleChannels(trip, {}));
  for (unsigned x = 1; x <= 8; ++x) EXPECT_DOUBLE_EQ(realAt(*crate, 199, x), 2.0);
  EXPECT_FALSE(crate->deviceVirtualWriteDataAllModuleChannels(rowOf(199, 4), {}));
  EXPECT_TRUE(crate->deviceVirtualWriteDataAllCrateChannels(setValue(191, 9, 9, 1.5), {}));
  EXPECT_DOUBLE_EQ(realAt(*crate, 191, 8), 1.5);
}

TEST(cSnmpRedaruCrateWrite, SoftwareEmergencyOffOfLowVoltageOutputs) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({2, 1}));
  EXPECT_FALSE(crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, rowOf(96, 0, 2)));
  EXPECT_TRUE(crate->findChannelFromChannelIndex(2)->flagSoftwareEmergencyOff);
  EXPECT_TRUE(crate->modules[0].flagSoftwareEmergencyOff);
  crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, rowOf(96, 0, 3));
  // Switching on is refused while the emergency holds.
  EXPECT_FALSE(crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, rowOf(94, 0, 2)));
  EXPECT_TRUE(crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, rowOf(97, 0, 2)));
  EXPECT_FALSE(crate->findChannelFromChannelIndex(2)->flagSoftwareEmergencyOff);
  EXPECT_TRUE(crate->modules[0].flagSoftwareEmergencyOff);  // output 3 is still off
  EXPECT_TRUE(crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, rowOf(97, 0, 3)));
  EXPECT_FALSE(crate->modules[0].flagSoftwareEmergencyOff);
  // A property that carries an OID is no SET of its own.
  cDeviceProperty withOid = rowOf(189, 0, 2);
  withOid.oid = {1};
  EXPECT_FALSE(crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, withOid));
  // Every output of the crate, and the module flags of low-voltage modules only.
  crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, rowOf(141));
  EXPECT_TRUE(crate->modules[0].flagSoftwareEmergencyOff);
  EXPECT_FALSE(crate->modules[1].flagSoftwareEmergencyOff);
  for (const auto& output : crate->outputs)
    EXPECT_EQ(output.flagSoftwareEmergencyOff, !output.flagIsQuarn);
  // The channel status follows the model flag.
  cDeviceProperty status;
  ASSERT_TRUE(crate->snmpTree.findVectorImpl(pt(180), 1, 0, status));
  status.channelIndex = 1;
  EXPECT_EQ(crate->convertToChannelStatusString(status), "Emergency Off");
  crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, rowOf(142));
  for (const auto& output : crate->outputs) EXPECT_FALSE(output.flagSoftwareEmergencyOff);
}

TEST(cSnmpRedaruCrateWrite, SetsThatNeedNoMessageSucceedWithoutATransport) {
  // Without a transport every SET that would be sent fails; what the model
  // settles by itself still succeeds.
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({2, 1}));
  struct cCase {
    const char* what;
    cDeviceProperty property;
    bool sent;
  };
  cDeviceProperty onOffOther = rowOf(571, 0, 2);
  onOffOther.integerValue = 2;
  const cCase cases[] = {
      {"module clear events, no such module", rowOf(119, 7), true},
      {"clear emergency of an output not off", rowOf(97, 0, 2), true},
      {"channel switch on", rowOf(94, 0, 2), false},
      {"crate switch on", rowOf(125), false},
      {"kill of all modules", rowOf(133), false},
      {"on-off neither on nor off", onOffOther, false},
      {"set value of an output the module does not list", setValue(189, 0, 150, 1.0), false},
      {"set value of the addressed output", setValue(189, 0, 2, 1.0), false},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(crate->deviceVirtualAppendPropertyForWriteOperation(nullptr, c.property), c.sent);
  }
}

TEST(cSnmpRedaruCrateWrite, ExpandsOverModulesAndChannels) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({2, 1}));
  std::vector<cDeviceProperty> out;
  crate->deviceVirtualExtendDataToAllModuleChannels({setValue(587, 1, 9, 5.0)}, out);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[0].type, pt(198));
  EXPECT_EQ(out[0].channelIndex, 101u);
  EXPECT_EQ(out[0].oid, (std::vector<uint32_t>{1, 3, 2, 1, 18, 101}));
  crate->deviceVirtualExtendDataToAllModuleChannels({setValue(587, 0, 9, 5.0)}, out);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[0].type, pt(587));
  EXPECT_TRUE(out[0].oid.empty());

  // Vset: Quarn modules first; rise rates only on low-voltage modules.
  crate->deviceVirtualExtendDataToAllCrateChannels({setValue(189, 0, 0, 1.0)}, out);
  ASSERT_EQ(out.size(), 16u);
  EXPECT_EQ(out.front().slotIndex, 1u);
  EXPECT_EQ(out.back().slotIndex, 0u);
  crate->deviceVirtualExtendDataToAllCrateChannels({setValue(193, 0, 0, 1.0)}, out);
  EXPECT_EQ(out.size(), 8u);
  crate->deviceVirtualExtendDataToAllCrateModules({rowOf(119)}, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].slotIndex, 1u);
  EXPECT_EQ(out[1].channelIndex, cDeviceProperty::noIndex);

  // A two-bit field replaces only its own bits of the current value.
  cDeviceProperty supervision;
  supervision.dataType = deviceProperty::data_int32;
  supervision.integerValue = 0x3F;
  ASSERT_TRUE(crate->snmpTree.writeVector(pt(195), 1, supervision));
  cDeviceProperty field = rowOf(195, 0);
  field.dataType = deviceProperty::data_field_2bit;
  field.index = 4;
  field.integerValue = 0x20;
  crate->deviceVirtualExtendDataToAllModuleChannels({field}, out);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[0].integerValue, 0x2F);
  EXPECT_EQ(out[0].channelIndex, 1u);
}

TEST(cSnmpRedaruCrateWrite, LogsWhatWasWritten) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({2, 2}));
  auto& messages = crate.application.messages;
  messages.clear();
  crate->deviceVirtualGenerateLogMessagesAfterWriting({rowOf(95, 1, 3)}, false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Failed to switch channel off.");
  EXPECT_EQ(messages[0].severity, 2);
  EXPECT_EQ(messages[0].slot, 1);
  EXPECT_EQ(messages[0].channel, 3);

  messages.clear();
  cDeviceProperty vset = setValue(189, 0, 2, 10.0);
  crate->deviceVirtualGenerateLogMessagesAfterWriting({vset}, true);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Successfully wrote \"Vset = 10\" to device.");
  EXPECT_EQ(messages[0].severity, 1);

  messages.clear();
  crate->deviceVirtualGenerateLogMessagesAfterWriting({rowOf(140, 1)}, true);
  EXPECT_EQ(messages.size(), 8u);
  messages.clear();
  crate->deviceVirtualGenerateLogMessagesAfterWriting({rowOf(127)}, true);
  EXPECT_EQ(messages.size(), 18u);  // every channel, then every module
  EXPECT_EQ(messages.back().action, 216u);
  messages.clear();
  cDeviceProperty crateOff = rowOf(91);
  crate->deviceVirtualGenerateLogMessagesAfterWriting({crateOff}, false);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].action, 215u);
  EXPECT_EQ(messages[0].text, "Failed to switch crate off.");
}

}  // namespace
}  // namespace ox3
