#include "devices/snmp/cSnmpRedaruCrate.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/cOxLogger.h"
#include "tests/devices/snmp/cSnmpCrateTestSupport.h"

namespace ox3 {
namespace {

using snmp::pt;
using test::cSimulatedCrate;
using test::slotsOf;

std::vector<int> outputIndices(const cSnmpRedaruCrate& crate) {
  std::vector<int> indices;
  for (const auto& output : crate.outputs) indices.push_back(output.outputIndex);
  return indices;
}

std::vector<int> range(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(cSnmpRedaruCrate, SimulatedMpodCrateBuildsModulesAndOutputsFromItsTree) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 0, 2}));
  ASSERT_EQ(crate->modules.size(), 2u);
  EXPECT_TRUE(crate->modules[0].flagIsQuarn);
  EXPECT_EQ(crate->modules[0].slotNumber, 1);
  EXPECT_EQ(crate->modules[0].vendor, "quarn");
  EXPECT_EQ(crate->modules[0].moduleType, "R08E2");
  EXPECT_EQ(crate->modules[0].serialNumber, "781390");
  EXPECT_EQ(crate->modules[0].firmwareRelease, "1.22");
  EXPECT_FALSE(crate->modules[1].flagIsQuarn);
  EXPECT_EQ(crate->modules[1].slotNumber, 3);
  EXPECT_EQ(crate->modules[1].moduleType, "DAV8008I");
  EXPECT_EQ(outputIndices(*crate), concat(range(1, 8), range(201, 208)));
  EXPECT_EQ(crate->numberOfOutputs, 16u);
  EXPECT_EQ(crate->numberOfModules, 2u);
  EXPECT_TRUE(crate->flagMainSwitchOn);
  EXPECT_EQ(crate->mDeviceStatus, deviceProperty::status_ok);
  EXPECT_TRUE(crate->flagIsMpod);
  EXPECT_EQ(crate->crateName, "REDARU MPOD");
  EXPECT_EQ(crate->crateSerialNumber, "4688040");
  EXPECT_EQ(crate->findModuleIndexForOutput(203), 1);
  EXPECT_EQ(crate->findOutputIndexInModule(203), 2);
  EXPECT_EQ(crate->findModuleIndexForOutput(9), -1);
  EXPECT_EQ(crate->findSlotId(1), 3);
  EXPECT_EQ(crate->findSlotId(2), -1);
  // The DAV8008 type is not an MPV type: no nominal ratings.
  EXPECT_TRUE(std::isnan(crate->outputs[8].nominalVoltage));
  // Quarn outputs are switched off with constant-voltage bit 8 only.
  EXPECT_EQ(crate->outputs[0].lastStatus, deviceProperty::status_switched_off);
}

TEST(cSnmpRedaruCrate, MuhseAndLinuxCratesHaveTheirOwnContents) {
  cSimulatedCrate muhse(zel::zel_agent_crate_muhse, slotsOf({1}));
  EXPECT_TRUE(muhse->flagIsMuhse);
  ASSERT_EQ(muhse->modules.size(), 1u);
  EXPECT_EQ(muhse->modules[0].moduleType, "RU512");
  EXPECT_EQ(muhse->modules[0].slotNumber, 0);
  EXPECT_EQ(outputIndices(*muhse), range(1, 12));
  std::string text;
  EXPECT_FALSE(muhse->snmpTree.find(pt(382), text));  // no Html port
  EXPECT_FALSE(muhse->snmpTree.find(pt(411), text));  // no fan speed

  cSimulatedCrate linux(zel::zel_agent_crate_linux, slotsOf({2, 1}));
  unsigned value = 0;
  EXPECT_FALSE(linux->snmpTree.find(pt(170), value));
  EXPECT_FALSE(linux->snmpTree.find(pt(174), value));
  EXPECT_FALSE(linux->snmpTree.find(pt(313), value));
  EXPECT_TRUE(linux->flagIsCC24);
  EXPECT_TRUE(linux->flagIsMpod);
  EXPECT_EQ(linux->crateName, "Linux Apalis");
  ASSERT_EQ(linux->modules.size(), 2u);
  EXPECT_FALSE(linux->modules[0].flagIsQuarn);
  EXPECT_TRUE(linux->modules[1].flagIsQuarn);
  EXPECT_EQ(outputIndices(*linux), concat(range(1, 8), range(101, 108)));
  EXPECT_EQ(linux->numberOfOutputs, 16u);
}

TEST(cSnmpRedaruCrate, SimulatedTreeHoldsTheCrateObjects) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1}));
  std::string text;
  for (uint32_t level = 1; level <= 4; ++level) {
    cDeviceProperty community;
    ASSERT_TRUE(crate->snmpTree.findVectorImpl(pt(389), level, 0, community));
    EXPECT_EQ(community.text, crate->communities[level - 1]);
  }
  EXPECT_TRUE(crate->snmpTree.find(pt(384), text));
  EXPECT_EQ(text, "0.0.0.0");
  cDeviceProperty voltage;
  ASSERT_TRUE(crate->snmpTree.findVectorImpl(pt(404), 3, 0, voltage));
  EXPECT_DOUBLE_EQ(voltage.realValue, 2.0);
  EXPECT_EQ(voltage.dataType, deviceProperty::data_float);
  cDeviceProperty group;
  ASSERT_TRUE(crate->snmpTree.findVectorImpl(pt(310), 0, 0, group));
  EXPECT_EQ(group.integerValue, 0);
  cDeviceProperty vset;
  ASSERT_TRUE(crate->snmpTree.findVectorImpl(pt(189), 3, 0, vset));
  EXPECT_DOUBLE_EQ(vset.realValue, 103.0);
  EXPECT_TRUE(vset.writable);
  cDeviceProperty index;
  ASSERT_TRUE(crate->snmpTree.findVectorImpl(pt(177), 3, 0, index));
  EXPECT_FALSE(index.writable);
}

TEST(cSnmpRedaruCrate, MainSwitchWriteRebuildsTheSimulatedCrateInItsSlotOrder) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1, 2}));
  const int32_t structure = crate->mStructureUpdateIndex;
  cDeviceProperty off(pt(344));
  off.integerValue = 0;
  // The write holds the device mutex while the crate rebuilds itself.
  EXPECT_TRUE(crate->deviceVirtualWriteData(off, {}));
  EXPECT_FALSE(crate->flagSimulatedMainSwitchOn);
  EXPECT_TRUE(crate->modules.empty());
  EXPECT_TRUE(crate->outputs.empty());
  EXPECT_EQ(crate->mDeviceStatus, deviceProperty::status_switched_off);
  EXPECT_GT(crate->mStructureUpdateIndex, structure);

  cDeviceProperty on(pt(91));
  on.integerValue = 1;
  EXPECT_TRUE(crate->deviceVirtualWriteData(on, {}));
  ASSERT_EQ(crate->modules.size(), 2u);
  EXPECT_TRUE(crate->modules[0].flagIsQuarn);
  EXPECT_EQ(crate->modules[0].slotNumber, 1);
  EXPECT_EQ(crate->mAgentSlots, slotsOf({1, 2}));
}

TEST(cSnmpRedaruCrate, MainSwitchChoiceFromAMenuSwitchesBySelectedValue) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1}));
  cDeviceProperty choice(pt(344));
  choice.dataType = deviceProperty::data_enum_int32;
  choice.integerValue = 1;  // an enumeration carries its choice in the bit index
  choice.index = 0;
  EXPECT_TRUE(crate->deviceVirtualWriteData(choice, {}));
  EXPECT_FALSE(crate->flagSimulatedMainSwitchOn);
  EXPECT_TRUE(crate->modules.empty());
}

TEST(cSnmpRedaruCrate, MainSwitchWriteOfARealCrateRebuildsNothing) {
  cZelCurveData curves;
  cSnmpRedaruCrate crate(curves);
  EXPECT_EQ(crate.agentCrateType, zel::zel_agent_crate_mpod);
  cDeviceProperty sw;
  sw.type = pt(344);
  sw.dataType = deviceProperty::data_int32;
  crate.snmpTree.insert(0, {1, 1, 1, 0}, sw, *std::make_unique<bool>(), *std::make_unique<bool>());
  cDeviceProperty off(pt(344));
  off.integerValue = 0;
  EXPECT_TRUE(crate.deviceVirtualWriteData(off, {}));
  EXPECT_EQ(crate.snmpTree.children.size(), 1u);
  std::string text;
  EXPECT_FALSE(crate.systemTree.find(pt(163), text));
  // An empty tree has no main switch to write.
  cSnmpRedaruCrate empty(curves);
  EXPECT_FALSE(empty.deviceVirtualWriteData(off, {}));
}

TEST(cSnmpRedaruCrate, ConvertsChannelAndModuleStatus) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({2}));
  auto bits = [&](std::initializer_list<unsigned> numbers) {
    unsigned value = 0;
    for (unsigned n : numbers) crate->setBit(value, n);
    return value;
  };
  struct Case {
    std::initializer_list<unsigned> bits;
    bool quarn, emergency;
    int kind;
    std::string text;
  };
  const Case cases[] = {
      {{0}, false, false, 3, "Switched On"},
      {{}, false, false, 2, "Switched Off"},
      {{0, 5, 1}, false, false, 6, "External Inhibit Detected"},
      {{5}, true, false, 6, "Current Trip Occurred"},
      {{5}, false, false, 6, "Max Current Exceeded"},
      {{}, false, true, 6, "Emergency Off"},
      {{}, true, true, 2, "Switched Off"},
      {{14}, true, false, 6, "Emergency Off"},
      {{16}, false, false, 22, "Constant Voltage Mode"},
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_EQ(crate->convertToChannelStatus(bits(c.bits), text, c.quarn, c.emergency), c.kind);
    EXPECT_EQ(text, c.text);
  }
  std::string text;
  EXPECT_EQ(crate->convertToModuleStatusHv(0, 0, text), 6);
  EXPECT_EQ(text, "Sum Error");
  snmpRedaruCrate::cModule module;
  module.statusSummary = bits({16});
  EXPECT_EQ(crate->convertToModuleStatusLv(module, text), 8);
  EXPECT_EQ(crate->computeModuleStatus(5), 0);
}

TEST(cSnmpRedaruCrate, ConvertsQuarnModuleStatusBitByBit) {
  // Bits 8, 10, 12, 13 and 14 of the status word are good states, set when
  // nothing is wrong; each row changes one bit of that good word.
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1}));
  auto bits = [&](std::initializer_list<unsigned> numbers) {
    unsigned value = 0;
    for (unsigned n : numbers) crate->setBit(value, n);
    return value;
  };
  const unsigned good = bits({8, 10, 12, 13, 14});
  struct Case {
    unsigned status, events;
    int kind;
    std::string text;
  };
  const Case cases[] = {
      {good, 0, 8, "Ok"},
      {good | bits({6}), 0, 18, "Input Error"},
      {good | bits({3}), 0, 3, "High Voltage On"},
      {good | bits({2}), 0, 30, "Live Insertion"},
      {good, bits({0}), 16, "Power Supply Failure"},
      {good | bits({4}), 0, 20, "Maintenance Required"},
      {good, bits({4}), 20, "Maintenance Required"},
      {good & ~bits({14}), 0, 15, "Temperature High"},
      {good, bits({14}), 15, "Temperature High"},
      {good & ~bits({13}), 0, 16, "Power Supply Failure"},
      {good, bits({13}), 16, "Power Supply Failure"},
      {good & ~bits({12}), 0, 6, "Module Error"},
      {good, bits({5}), 25, "Hardware Voltage Limit Exceeded"},
      {good & ~bits({10}), 0, 17, "Safety Loop Open"},
      {good, bits({10}), 17, "Safety Loop Open"},
      {good | bits({11}), 0, 6, "Event Active"},
      {good & ~bits({8}), 0, 6, "Sum Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text;
    EXPECT_EQ(crate->convertToModuleStatusHv(c.status, c.events, text), c.kind);
    EXPECT_EQ(text, c.text);
  }
}

TEST(cSnmpRedaruCrate, LogsStatusChangesOnlyAfterTheFirstComputation) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({2}));
  unsigned tripped = 0;
  crate->setBit(tripped, 5);
  cDeviceProperty status;
  status.dataType = deviceProperty::data_uint_bits;
  status.integerValue = tripped;
  ASSERT_TRUE(crate->snmpTree.writeVector(pt(180), 1, status));
  crate->computeAllChannelsStatus(true);
  ASSERT_FALSE(crate.application.messages.empty());
  const auto& channel = crate.application.messages.front();
  EXPECT_EQ(channel.action, 217u);
  EXPECT_EQ(channel.slot, 0);
  EXPECT_EQ(channel.channel, 1);
  EXPECT_EQ(channel.severity, 1);
  EXPECT_EQ(channel.text, "Status changed to \"Max Current Exceeded\".");
  const auto& slot = crate.application.messages.back();
  EXPECT_EQ(slot.action, 216u);
  EXPECT_EQ(slot.text, "Module status changed to \"Max Current Exceeded\".");
}

TEST(cSnmpRedaruCrate, QuarnLimitsComeFromTheConfiguredMaximum) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1}));
  crate->computeVlimIlimForAllChannels();
  const auto& output = crate->outputs[0];
  EXPECT_DOUBLE_EQ(output.nominalVoltage, 6033.0);
  EXPECT_DOUBLE_EQ(output.voltageLimit, 6033.0 * static_cast<double>(101.99999f) * 0.01);
  EXPECT_DOUBLE_EQ(output.nominalCurrent, static_cast<double>(0.002f));
}

TEST(cSnmpRedaruCrate, UpdateListFollowsItsModes) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1}));
  crate->updateMode = 0;
  unsigned index = 17, count = 9;
  std::string oid;
  ASSERT_TRUE(crate->deviceVirtualGetUpdateInformation(false, index, count, oid));
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(oid, ".1.3.6.1.4.1.19947.1.1");
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(crate->updateMode, 1u);

  index = 9;
  ASSERT_TRUE(crate->deviceVirtualGetUpdateInformation(false, index, count, oid));
  EXPECT_EQ(oid, ".1.3.6.1.4.1.19947.1.3.2.1.4");
  EXPECT_EQ(count, 8u);
  index = 38;
  ASSERT_TRUE(crate->deviceVirtualGetUpdateInformation(false, index, count, oid));
  EXPECT_EQ(oid, ".1.3.6.1.2.1.1.3.0");

  const int32_t structure = crate->mStructureUpdateIndex;
  const int32_t value = crate->mValueUpdateIndex;
  index = 41;
  EXPECT_FALSE(crate->deviceVirtualGetUpdateInformation(false, index, count, oid));
  EXPECT_EQ(index, 0u);
  EXPECT_GT(crate->mStructureUpdateIndex, structure);
  EXPECT_GT(crate->mValueUpdateIndex, value);
  EXPECT_EQ(crate->updateMode, 2u);
  EXPECT_TRUE(crate->checkUpdateStatusIsInNormalMode());

  crate->deviceVirtualConnectionError();
  EXPECT_EQ(crate->updateMode, 6u);
  EXPECT_FALSE(crate->mFlagConnected);
}

TEST(cSnmpRedaruCrate, UpdateListNamesEveryColumnOfAnMpodCrate) {
  // One module of 8 outputs, main switch on: every step but the three
  // MUHSE-only columns applies.
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1}));
  crate->updateMode = 0;
  unsigned first = 0, rows = 0;
  std::string start;
  crate->deviceVirtualGetUpdateInformation(false, first, rows, start);
  struct cStep {
    unsigned index;
    const char* suffix;  // below the enterprise node; "" for a step left out
    unsigned count;
  };
  const cStep steps[] = {
      {0, ".1.1", 3},          {1, ".1.3.1.0", 0},      {2, ".1.6.2.0", 0},
      {3, ".1.3.4.1.9", 3},    {4, ".1.7.6.0", 0},      {5, ".1.3.5.0", 0},
      {6, ".1.3.6.1", 16},     {7, ".1.3.2.1.1", 8},    {8, ".1.3.2.1.3", 8},
      {9, ".1.3.2.1.4", 8},    {10, ".1.3.2.1.6", 8},   {11, ".1.3.2.1.5", 8},
      {12, ".1.3.2.1.7", 8},   {13, ".1.3.2.1.8", 8},   {14, ".1.3.2.1.9", 8},
      {15, ".1.3.2.1.10", 8},  {16, ".1.3.2.1.12", 8},  {17, ".1.3.2.1.15", 8},
      {18, ".1.3.2.1.22", 8},  {19, ".1.3.2.1.21", 8},  {20, ".1.3.2.1.23", 8},
      {21, ".1.3.2.1.18", 8},  {22, ".1.3.2.1.19", 8},  {23, ".1.3.2.1.27", 8},
      {24, ".1.3.2.1.16", 8},  {25, ".1.3.2.1.17", 8},  {26, ".1.3.2.1.24", 8},
      {27, "", 0},             {28, "", 0},             {29, "", 0},
      {30, ".1.3.6.1.4", 1},   {31, ".1.3.6.1.5", 1},   {32, ".1.3.6.1.6", 1},
      {33, ".1.3.6.1.7", 1},   {34, ".1.3.2.1.13", 8},  {35, ".1.3.2.1.14", 8},
      {36, ".1.6.3.0", 0},     {37, ".1.3.2.1.37", 8},  {39, ".1.6.5.1.3", 8},
      {40, ".1.6.5.1.4", 8},
  };
  for (const cStep& step : steps) {
    SCOPED_TRACE(step.index);
    unsigned index = step.index, count = 99;
    std::string oid = "x";
    ASSERT_TRUE(crate->deviceVirtualGetUpdateInformation(false, index, count, oid));
    EXPECT_EQ(index, step.index);
    EXPECT_EQ(oid, *step.suffix ? std::string(".1.3.6.1.4.1.19947") + step.suffix : "");
    EXPECT_EQ(count, step.count);
  }
}

TEST(cSnmpRedaruCrate, UpdateListLeavesOutWhatACrateDoesNotHave) {
  cSimulatedCrate muhse(zel::zel_agent_crate_muhse);
  unsigned first = 0, rows = 0;
  std::string start;
  muhse->deviceVirtualGetUpdateInformation(false, first, rows, start);  // enters mode 1
  for (unsigned step : {4u, 5u, 6u, 23u, 37u, 39u, 40u}) {
    SCOPED_TRACE(step);
    unsigned index = step, count = 0;
    std::string oid = "x";
    EXPECT_TRUE(muhse->deviceVirtualGetUpdateInformation(false, index, count, oid));
    EXPECT_EQ(oid, "");
  }

  cZelCurveData curves;
  cSnmpRedaruCrate crate(curves);
  unsigned index = 0, count = 0;
  std::string oid;
  crate.deviceVirtualGetUpdateInformation(false, index, count, oid);
  index = 7;
  EXPECT_TRUE(crate.deviceVirtualGetUpdateInformation(false, index, count, oid));
  EXPECT_EQ(oid, "");  // no outputs yet
  crate.deviceVirtualGetUpdateInformationFailed(2, "timeout");
  EXPECT_FALSE(crate.flagIsCC24);
  crate.deviceVirtualGetUpdateInformationFailed(7, "timeout");
  EXPECT_TRUE(crate.flagIsCC24);
  for (unsigned step : {1u, 5u, 7u, 8u}) {
    index = step;
    crate.deviceVirtualGetUpdateInformation(false, index, count, oid);
    EXPECT_EQ(oid, "");
  }
  index = 9;
  crate.deviceVirtualGetUpdateInformation(false, index, count, oid);
  EXPECT_EQ(oid, ".1.3.6.1.4.1.19947.1.3.2.1.4");
  EXPECT_EQ(count, 32u);
}

TEST(cSnmpRedaruCrate, ReaderAndPagesShareTheUpdateStateWithoutTheMutex) {
  cZelCurveData curves;
  cSnmpRedaruCrate crate(curves);
  // The reader reports failures and polls the mode without the device
  // mutex while the update list is walked under it.
  std::thread reader([&crate] {
    for (int i = 0; i < 2000; ++i) {
      crate.deviceVirtualGetUpdateInformationFailed(7, "timeout");
      (void)crate.checkUpdateStatusIsInNormalMode();
    }
  });
  unsigned index = 0, count = 0;
  std::string oid;
  for (int i = 0; i < 2000; ++i) {
    if (!crate.deviceVirtualGetUpdateInformation(false, index, count, oid)) continue;
    ++index;
  }
  reader.join();
  EXPECT_TRUE(crate.flagIsCC24);
}

TEST(cSnmpRedaruCrate, AgentAnswersFromItsTree) {
  cSimulatedCrate crate(zel::zel_agent_crate_mpod, slotsOf({1}));
  EXPECT_EQ(crate->getAccessRight("zoth"), 4u);
  EXPECT_EQ(crate->getAccessRight("tembix"), 1u);
  EXPECT_EQ(crate->getAccessRight("Zoth"), 0u);
  EXPECT_EQ(crate->getAccessRight("zoth "), 0u);
  crate->communities[2] = "tembix";
  EXPECT_EQ(crate->getAccessRight("tembix"), 1u);

  bool seekNext = false;
  cDeviceProperty current, next;
  EXPECT_TRUE(crate->handleGetCurrentAndNext(seekNext, {1, 1, 1, 0},
                                             snmpRedaruCrate::access_level_4, current, next));
  EXPECT_EQ(current.type, pt(344));
  EXPECT_EQ(next.type, pt(345));
  EXPECT_EQ(next.oid, (std::vector<uint32_t>{1, 1, 2, 0}));
  seekNext = false;
  cDeviceProperty none1, none2;
  EXPECT_FALSE(crate->handleGetCurrentAndNext(seekNext, {1, 1, 9, 0},
                                              snmpRedaruCrate::access_none, none1, none2));
  EXPECT_FALSE(seekNext);
  cDeviceProperty result;
  EXPECT_FALSE(crate->handleGet({1, 1, 1, 0}, snmpRedaruCrate::access_level_4, result));
  EXPECT_FALSE(crate->handleGetNext({1, 1, 1, 0}, snmpRedaruCrate::access_level_4, result));
  std::string community = "zoth";
  cOxLogger logger;
  EXPECT_FALSE(crate->snmpDeviceVirtualHandleRequest(0, nullptr, community, logger));
}

}  // namespace
}  // namespace ox3
