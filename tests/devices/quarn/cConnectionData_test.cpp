/*
 * Exercises the connection's action queue, its look-ups and reads, and its curve creation, with
 * module lists built by hand and no device behind them. The queue tests follow a property from the
 * write methods into actionQueue and out again through getExecutableActionsFromQueueLocked, where
 * a module's pendingRequests holds its actions back. The read tests store values in modules and
 * channels and fetch them through requests addressed by slotIndex and channelIndex. The curve
 * tests hand one cZelCurveData store to the connections; its sections outlive the module lists
 * that feed them, so pointers to them can be compared across a reconnection.
 */
#include "devices/quarn/cConnectionData.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <tuple>
#include <vector>

#include "devices/zel/cCurveDefinition.h"
#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/devicePropertyTestSupport.h"

namespace {

using ox3::cConnectionData;
using ox3::cDeviceProperty;
using ox3::cDevicePropertyCollection;
namespace dp = ox3::deviceProperty;
using ox3::test::kNoIndex;

// One unchanged options object goes into the writes, so differences between cases come from the
// property and the modules alone.
const ox3::device::cWriteDataOptions kOptions;

// A connection whose module i has channelCounts[i] channels.
void addModules(cConnectionData& data, const std::vector<unsigned>& channelCounts) {
  // A count of 0 still adds a module, one that exists but has no channels, while an empty vector
  // adds no module at all. The cases below expect different results for the two.
  for (unsigned count : channelCounts) {
    cDevicePropertyCollection module;
    module.channels.resize(count);
    data.moduleList.push_back(module);
  }
}

// Builds a property addressed at one target: module goes into slotIndex, channel into
// channelIndex. The type is a plain int so that the tables can use bare numbers; the cast does not
// check them.
cDeviceProperty action(int type, uint32_t module, uint32_t channel, double value = 0.0) {
  cDeviceProperty p(static_cast<dp::property_type>(type), value);
  // The crate number is the same in every action and no expectation reads it. Look-ups succeed by
  // slotIndex and channelIndex while it stays 7.
  p.crateIndex = 7;
  p.slotIndex = module;
  p.channelIndex = channel;
  return p;
}

using Queued = std::tuple<int, uint32_t, uint32_t>;  // type, module, channel

// Reduces a queue to type, module and channel in queue order, so that one comparison covers
// number, order and addresses. Values are left out and have to be checked separately.
std::vector<Queued> queued(const std::list<cDeviceProperty>& queue) {
  std::vector<Queued> out;
  for (const cDeviceProperty& p : queue) out.emplace_back(p.type, p.slotIndex, p.channelIndex);
  return out;
}

// Each case writes through one method and compares the whole queue. A crate-wide write takes its
// channel count from the first module: {4, 8} gives four actions on module 0, channels 0 to 3, and
// none for module 1. A slot-wide write takes the module from the property instead, so slotIndex 1
// with {1, 3} gives channels 0 to 2 of module 1. With two properties, both are queued for one
// channel before the next channel follows.
TEST(ConnectionDataQueue, WritesExpandIntoOneActionPerTarget) {
  const cDeviceProperty vset = action(189, 1, 5, 1000.0);
  const cDeviceProperty iset = action(191, 1, 5, 0.001);
  // A false result comes with an empty queue, but an empty queue can also come with true. A module
  // without channels is a valid target with nothing to write, whereas a missing module, a crate
  // without modules or an empty vector is refused.
  struct {
    const char* what;
    std::vector<unsigned> modules;  // channel count per module
    std::function<bool(cConnectionData&)> write;
    bool result;
    std::vector<Queued> expected;
  } cases[] = {
      {"one property, unchanged", {}, [&](cConnectionData& d) { return d.writeDataLocked(vset, kOptions); },
       true, {{189, 1, 5}}},
      {"vector: clear-all-events per module", {2, 1, 3},
       [&](cConnectionData& d) {
         // The 127 in the middle is replaced, at its own place, by one 119 per module with channel
         // 0. With three modules the queue therefore holds 1 + 3 + 1 = 5 actions, and the writes
         // around it keep their order.
         return d.writeDataLocked({vset, action(127, kNoIndex, kNoIndex), iset}, kOptions);
       },
       true, {{189, 1, 5}, {119, 0, 0}, {119, 1, 0}, {119, 2, 0}, {191, 1, 5}}},
      {"vector: clear-all-events without modules", {},
       [&](cConnectionData& d) { return d.writeDataLocked(std::vector<cDeviceProperty>{action(127, 3, 3)}, kOptions); }, true, {}},
      {"all crate modules", {2, 2},
       [&](cConnectionData& d) { return d.writeDataAllCrateModulesLocked({vset, iset}, kOptions); },
       true, {{189, 0, kNoIndex}, {191, 0, kNoIndex}}},
      {"all crate modules without modules", {},
       [&](cConnectionData& d) { return d.writeDataAllCrateModulesLocked({vset}, kOptions); }, false, {}},
      {"entire crate: channels of the first module", {4, 8},
       [&](cConnectionData& d) { return d.writeDataEntireCrateLocked(vset, kOptions); },
       true, {{189, 0, 0}, {189, 0, 1}, {189, 0, 2}, {189, 0, 3}}},
      {"entire crate, vector", {2},
       [&](cConnectionData& d) { return d.writeDataEntireCrateLocked({vset, iset}, kOptions); },
       true, {{189, 0, 0}, {191, 0, 0}, {189, 0, 1}, {191, 0, 1}}},
      {"entire crate without modules", {},
       [&](cConnectionData& d) { return d.writeDataEntireCrateLocked(vset, kOptions); }, false, {}},
      {"entire slot", {1, 3},
       [&](cConnectionData& d) { return d.writeDataEntireSlotLocked(vset, kOptions); },
       true, {{189, 1, 0}, {189, 1, 1}, {189, 1, 2}}},
      {"entire slot, vector", {1, 2},
       [&](cConnectionData& d) { return d.writeDataEntireSlotLocked({vset, iset}, kOptions); },
       true, {{189, 1, 0}, {191, 1, 0}, {189, 1, 1}, {191, 1, 1}}},
      {"entire slot of a module without channels", {1, 0},
       [&](cConnectionData& d) { return d.writeDataEntireSlotLocked(vset, kOptions); }, true, {}},
      {"entire slot of a missing module", {1},
       [&](cConnectionData& d) { return d.writeDataEntireSlotLocked(vset, kOptions); }, false, {}},
      {"entire slot, empty vector", {1},
       [&](cConnectionData& d) { return d.writeDataEntireSlotLocked(std::vector<cDeviceProperty>{}, kOptions); },
       false, {}},
  };
  for (const auto& c : cases) {
    // A new connection for each case, so the queue holds only what this case wrote.
    cConnectionData data;
    addModules(data, c.modules);
    EXPECT_EQ(c.result, c.write(data)) << c.what;
    EXPECT_EQ(c.expected, queued(data.actionQueue)) << c.what;
    for (const cDeviceProperty& p : data.actionQueue) {
      // Only the 189 actions were built with 1000.0; 191 carries 0.001, and 119 is made by the
      // write method itself.
      if (p.type == 189) {
        EXPECT_EQ(1000.0, p.realValue) << c.what;  // values travel with the copy
      }
    }
  }
  EXPECT_EQ(5u, vset.channelIndex);  // the caller's property is left alone
}

// Equal writes are not merged, even when type, address and value all match. Queueing does not need
// the addressed module to exist either, as this connection has none.
TEST(ConnectionDataQueue, SameWriteTwiceIsQueuedTwice) {
  cConnectionData data;
  const cDeviceProperty p = action(189, 0, 0, 5.0);
  data.writeDataLocked(p, kOptions);
  data.writeDataLocked(p, kOptions);
  EXPECT_EQ(2u, data.actionQueue.size());
}

// In one pass a module gives up at most one action, and only while its pendingRequests is 0. The
// walk goes on past an action that has to wait, so later ones for other modules can leave before
// it. Actions that address no existing module, such as kNoIndex or module 9 of three, are not
// limited in this way: 128 and 129 both leave in the first pass.
TEST(ConnectionDataQueue, ListDrainTakesOneActionPerFreeModulePerPass) {
  cConnectionData data;
  addModules(data, {1, 1, 1});
  // The 191 stands behind the 189 for the same module 0, so it has to wait for the second pass
  // although that module is idle.
  for (const cDeviceProperty& p : {action(189, 0, 0, 1), action(191, 0, 0, 2), action(189, 1, 0, 3),
                                   action(189, 2, 0, 4), action(128, kNoIndex, kNoIndex),
                                   action(129, 9, kNoIndex)}) {
    data.writeDataLocked(p, kOptions);
  }
  // Keeps the 189 of module 2 in the queue through the next two passes. Taking an action does not
  // raise this count by itself, or module 0 could not be served again in the second pass.
  data.moduleList[2].pendingRequests = 3;

  std::list<cDeviceProperty> taken = {action(1, 0, 0)};  // not emptied first
  data.getExecutableActionsFromQueueLocked(taken);
  EXPECT_EQ((std::vector<Queued>{{1, 0, 0}, {189, 0, 0}, {189, 1, 0}, {128, kNoIndex, kNoIndex}, {129, 9, kNoIndex}}),
            queued(taken));
  // What is left behind keeps its order in the queue.
  EXPECT_EQ((std::vector<Queued>{{191, 0, 0}, {189, 2, 0}}), queued(data.actionQueue));

  // The call appends, so without clearing, the actions of the first pass would turn up in the next
  // comparison.
  taken.clear();
  data.getExecutableActionsFromQueueLocked(taken);
  EXPECT_EQ((std::vector<Queued>{{191, 0, 0}}), queued(taken));

  data.moduleList[2].pendingRequests = 0;
  taken.clear();
  data.getExecutableActionsFromQueueLocked(taken);
  EXPECT_EQ((std::vector<Queued>{{189, 2, 0}}), queued(taken));
  taken.clear();
  data.getExecutableActionsFromQueueLocked(taken);
  EXPECT_TRUE(taken.empty());
}

// The overload for a single property removes the first action that may run and copies it into its
// argument. Actions of modules with pending requests are stepped over and stay queued, so the 191
// for module 1 comes out before the older 189 for module 0.
TEST(ConnectionDataQueue, SingleDrainSkipsBusyModules) {
  cConnectionData data;
  addModules(data, {1, 1});
  data.moduleList[0].pendingRequests = 1;
  cDeviceProperty busy = action(189, 0, 0, 1.0);
  busy.name = "busy";
  cDeviceProperty free = action(191, 1, 0, 2.0);
  free.name = "free";
  free.text = "text";
  // Name, text and this list are filled in to show that the whole property passes through the
  // queue and not just its type, address and value.
  free.oid = {1, 3, 6};
  data.writeDataLocked(busy, kOptions);
  data.writeDataLocked(free, kOptions);
  data.writeDataLocked(action(129, kNoIndex, kNoIndex), kOptions);

  cDeviceProperty taken;
  data.getExecutableActionsFromQueueLocked(taken);
  EXPECT_EQ(191, taken.type);
  EXPECT_EQ("free", taken.name);
  EXPECT_EQ("text", taken.text);
  EXPECT_EQ(2.0, taken.realValue);
  EXPECT_EQ((std::vector<uint32_t>{1, 3, 6}), taken.oid);
  data.getExecutableActionsFromQueueLocked(taken);
  EXPECT_EQ(129, taken.type);  // a connection-wide action is never skipped

  // Only the busy module's action is left: nothing is taken, nothing changes.
  cDeviceProperty untouched(dp::type_undefined);
  // Starting from type_undefined makes the outcome visible, since the type stays as it was when no
  // action could be taken.
  data.getExecutableActionsFromQueueLocked(untouched);
  EXPECT_EQ(dp::type_undefined, untouched.type);
  EXPECT_EQ(1u, data.actionQueue.size());
  // Setting the count back to 0 is enough to release the action; it need not be queued again.
  data.moduleList[0].pendingRequests = 0;
  data.getExecutableActionsFromQueueLocked(untouched);
  EXPECT_EQ("busy", untouched.name);
  EXPECT_TRUE(data.actionQueue.empty());
}

// findModule looks at the module index alone, so a channel index out of range still finds the
// module. findChannel needs both indices in range and gives null otherwise: 0/2 finds module 0 but
// no channel, since its channels are 0 and 1, and 1/0 finds a module that has no channel at all.
TEST(ConnectionDataLookUps, ModuleAndChannelByIndex) {
  cConnectionData data;
  addModules(data, {2, 0});
  data.moduleList[0].channels[1].createPropertyIntegerValue(dp::type_output_mode_index, 3);
  data.moduleList[0].channels[1].createPropertyStringValue(static_cast<dp::property_type>(87), "HV A");
  struct {
    uint32_t module, channel;
    bool module_found, channel_found;
  } cases[] = {
      {0, 0, true, true},      {0, 1, true, true},        {0, 2, true, false},
      {0, kNoIndex, true, false}, {0, 10000, true, false},   {1, 0, true, false},
      {2, 0, false, false},    {kNoIndex, 0, false, false},  {10000, 0, false, false},
  };
  // Looks up through a const connection as well, which must give the same address as the non-const
  // call in every case, null included.
  const cConnectionData& constData = data;
  for (const auto& c : cases) {
    const cDeviceProperty p = action(0, c.module, c.channel);
    EXPECT_EQ(c.module_found, data.findModule(p) != nullptr) << c.module << "/" << c.channel;
    EXPECT_EQ(c.channel_found, data.findChannel(p) != nullptr) << c.module << "/" << c.channel;
    EXPECT_EQ(data.findChannel(p), constData.findChannel(p));
  }
  // The result points into moduleList itself and not at a copy, so it must not be kept once the
  // list is cleared or rebuilt.
  EXPECT_EQ(&data.moduleList[0].channels[1], data.findChannel(action(0, 0, 1)));

  int mode = -1;
  std::string name;
  EXPECT_TRUE(data.getChannelPropertyAsInteger(action(0, 0, 1), dp::type_output_mode_index, mode));
  EXPECT_EQ(3, mode);
  EXPECT_TRUE(data.getChannelPropertyAsString(action(0, 0, 1), static_cast<dp::property_type>(87), name));
  EXPECT_EQ("HV A", name);
  // The getters give false both for a channel that lacks the property, here channel 0, and for a
  // channel that does not exist, as in module 1.
  EXPECT_FALSE(data.getChannelPropertyAsInteger(action(0, 0, 0), dp::type_output_mode_index, mode));
  EXPECT_FALSE(data.getChannelPropertyAsString(action(0, 1, 0), static_cast<dp::property_type>(87), name));
}

// updateDataImpl takes type and address from a request and fills in the value, the data type and
// the texts. The table checks the result and the type, the blocks after it the contents. Some
// types are answered from the module although a channel is addressed: 185 on channel 1 succeeds
// with the temperature stored in module 0.
TEST(ConnectionDataReads, UpdateDataFillsChannelAndModuleValues) {
  cConnectionData data;
  addModules(data, {4});
  cDevicePropertyCollection& module = data.moduleList[0];
  module.createPropertyDoubleValue(dp::type_module_temperature_518, 41.5);
  module.createPropertyDoubleValue(dp::type_voltage_rise_rate, 20.0);
  module.createPropertyIntegerValue(dp::type_serial_number_525, 4711);
  module.createPropertyStringValue(dp::type_description_529, "ZUD 4 kV");
  // Only channel 1 gets values of its own, so the other channels can stand for those with nothing
  // stored.
  module.channels[1].createPropertyDoubleValue(dp::type_vset, 1234.5);
  module.channels[1].createPropertyStringValue(static_cast<dp::property_type>(87), "Anode");

  // The call may rewrite the type of the request: 397 comes back as 525, while the other cases
  // keep theirs, whether they succeed or not.
  struct {
    const char* what;
    int type;
    uint32_t channel;
    bool result;
    int typeAfter;
  } cases[] = {
      {"channel Vset", 189, 1, true, 189},
      {"missing channel value", 191, 1, false, 191},
      {"missing channel", 189, 4, false, 189},
      {"channel temperature is the module's", 185, 1, true, 185},
      {"module rise rate on a channel", 193, 0, true, 193},
      {"serial number", 397, 10000, true, 525},
      {"module name", 29, kNoIndex, true, 29},
      {"high-voltage module", 89, 10000, true, 89},
      {"channel name", 32, 3, true, 32},
  };
  for (const auto& c : cases) {
    cDeviceProperty request = action(c.type, 0, c.channel);
    EXPECT_EQ(c.result, data.updateDataImpl(request, true)) << c.what;
    EXPECT_EQ(c.typeAfter, request.type) << c.what;
  }

  // The request is built anew for each check, because the call writes into it and leftovers could
  // hide a member that was not filled in.
  cDeviceProperty request = action(189, 0, 1);
  ASSERT_TRUE(data.updateDataImpl(request, true));
  EXPECT_DOUBLE_EQ(1234.5, request.realValue);
  EXPECT_EQ(dp::data_double, request.dataType);
  EXPECT_TRUE(request.writable);

  request = action(185, 0, 2);
  ASSERT_TRUE(data.updateDataImpl(request, true));
  EXPECT_DOUBLE_EQ(41.5, request.realValue);
  // The value came from the module, but the request keeps the channel address it was asked with.
  EXPECT_EQ(2u, request.channelIndex);

  request = action(397, 0, 10000);
  ASSERT_TRUE(data.updateDataImpl(request, true));
  // The serial number is stored as an integer and handed out as text.
  EXPECT_EQ("4711", request.text);

  request = action(29, 0, kNoIndex);
  ASSERT_TRUE(data.updateDataImpl(request, true));
  EXPECT_EQ("ZUD 4 kV", request.name);
  EXPECT_EQ("ZUD 4 kV", request.text);

  request = action(89, 0, 10000);
  ASSERT_TRUE(data.updateDataImpl(request, true));
  EXPECT_EQ(dp::data_uint32, request.dataType);
  EXPECT_EQ(1, request.integerValue);

  request = action(93, 0, 10000);
  ASSERT_TRUE(data.updateDataImpl(request, true));
  EXPECT_EQ(27, request.integerValue);

  // Channel names: the channel's own text, else "Channel " and its number.
  request = action(32, 0, 1);
  ASSERT_TRUE(data.updateDataImpl(request, true));
  EXPECT_EQ("Anode", request.name);
  request = action(87, 0, 3);
  ASSERT_TRUE(data.updateDataImpl(request, true));
  EXPECT_EQ("Channel 3", request.name);
  request = action(87, 0, 9);  // no such channel: named anyway, status 0
  EXPECT_TRUE(data.updateModuleOutputName(request, true));
  EXPECT_EQ("Channel 9", request.name);
  EXPECT_EQ(dp::status_undefined, request.status);

  // The status entry is text, read-only, with the code as its integer.
  request = action(453, 0, 1);
  request.integerValue = 99;
  ASSERT_TRUE(data.updateDataImpl(request, false));
  EXPECT_EQ(dp::data_text, request.dataType);
  EXPECT_FALSE(request.writable);
  EXPECT_FALSE(request.text.empty());

  request = action(189, 1, 0);
  // Module 1 does not exist, so the call fails and the value set here has to survive it.
  request.realValue = 3.0;
  EXPECT_FALSE(data.updateDataImpl(request, true));
  EXPECT_EQ(3.0, request.realValue);
  request = action(453, 5, 0);
  EXPECT_FALSE(data.updateStatusStringAndType(request, true));
  // The data type is text even after a false result for a missing module.
  EXPECT_EQ(dp::data_text, request.dataType);
}

// The texts depend on the module index alone: 9999 still names a module, while 10000 and kNoIndex
// name the connection. The list of modules is empty here, so for this type it does not matter
// whether the module exists.
TEST(ConnectionDataReads, OnOffTextsNameModuleOrConnection) {
  cConnectionData data;
  struct {
    uint32_t module;
    const char* scope;
  } cases[] = {{0, "module"}, {9999, "module"}, {10000, "connection"}, {kNoIndex, "connection"}};
  for (const auto& c : cases) {
    // An entry set beforehand shows that the call appends to the vector and does not replace it.
    std::vector<std::string> texts = {"kept"};
    data.getEnumValuesLocked(action(571, c.module, 0), texts);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ("kept", texts[0]);
    EXPECT_EQ(std::string("Switch channels off for entrire ") + c.scope, texts[1]);
    EXPECT_EQ(std::string("Switch channels on for entrire ") + c.scope, texts[2]);
  }
  std::vector<std::string> texts;
  data.getEnumValuesLocked(action(dp::type_delayed_trip_action, 0, 0), texts);
  EXPECT_TRUE(texts.empty());  // no module, nothing added
}

// The firmware name selects a set of flags, and for some names the release switches single ones.
// N04C2 gains option5 between 1.235 and 1.3, and MICC has option5 and option10 at 4.2 but not at
// 4.0. Names are compared with their case: n06c2 gets the same flags as the unlisted X1, whatever
// N06C2 would get.
TEST(ConnectionDataOptions, FirmwareDecidesTheOptionalQueries) {
  using Flags = std::vector<bool>;
  struct {
    const char* firmware;
    double release;
    Flags expected;  // option1 .. option11
  } cases[] = {
      {"N06C2", 1.205, {false, false, true, false, false, false, false, false, false, false, false}},
      {"N06C2", 1.115, {false, false, false, false, false, false, false, false, false, false, false}},
      {"N06C2", 2.1, {false, false, true, false, true, false, false, false, false, true, false}},
      {"E08F2", 0.0, {true, false, true, true, true, true, false, false, false, true, false}},
      {"N04C2", 1.235, {true, true, true, true, false, false, true, true, false, true, false}},
      {"N04C2", 1.3, {true, true, true, true, true, false, true, true, false, true, false}},
      {"MICP", 4.1, {true, false, true, true, false, false, false, true, false, true, true}},
      {"MICC", 4.2, {true, false, true, true, true, false, false, true, false, true, true}},
      {"MICC", 4.0, {true, false, true, true, false, false, false, true, false, false, true}},
      {"H101C1", 0.0, {true, false, true, true, true, false, false, true, true, false, false}},
      {"H201C0", 0.0, {true, false, true, true, true, false, false, true, true, false, false}},
      {"X1", 0.0, {true, false, true, true, true, false, false, true, false, true, false}},
      {"n06c2", 9.0, {true, false, true, true, true, false, false, true, false, true, false}},
  };
  const cConnectionData data;
  for (const auto& c : cases) {
    bool o[11];
    // The difference &flag - o is the index of the flag, 0 for option1 to 10 for option11. Each
    // flag starts as the opposite of its expected value, so option3 of the first case starts false
    // and passes only once the call has set it to true.
    for (bool& flag : o) flag = !c.expected[&flag - o];  // every flag must be written
    data.checkAvailabilityOfOptions(c.firmware, c.release, o[0], o[1], o[2], o[3], o[4], o[5],
                                    o[6], o[7], o[8], o[9], o[10]);
    EXPECT_EQ(c.expected, Flags(o, o + 11)) << c.firmware << " " << c.release;
  }
}

// Crate and system rows succeed even without modules, while a module node needs a module that
// exists and has a channel. The row is empty in all calls and stays so, which shows that no
// columns are added.
TEST(ConnectionDataReads, SpreadsheetRowsAndStatusMessagesOfMissingTargets) {
  cConnectionData data;
  std::vector<cDeviceProperty> row;
  EXPECT_FALSE(data.defineSpreadsheetRowLocked(cDeviceProperty(static_cast<dp::property_type>(18)), row));
  EXPECT_TRUE(data.defineSpreadsheetRowLocked(cDeviceProperty(dp::type_crate), row));
  EXPECT_TRUE(data.defineSpreadsheetRowLocked(cDeviceProperty(dp::type_system), row));
  EXPECT_FALSE(data.defineSpreadsheetRowLocked(action(29, 0, kNoIndex), row));
  EXPECT_FALSE(data.defineSpreadsheetRowLocked(cDeviceProperty(dp::type_channel), row));
  EXPECT_TRUE(row.empty());

  addModules(data, {0});
  EXPECT_FALSE(data.defineSpreadsheetRowLocked(action(29, 0, kNoIndex), row));  // no channel

  // Starts above 0, so that the 0 afterwards must come from the call. Module 1 is out of range and
  // module 0 has no channel 0; both give an empty message with severity 0.
  unsigned severity = 7;
  EXPECT_EQ("", data.generateLogMessageForModuleStatusChange(1, true, severity));
  EXPECT_EQ(0u, severity);
  severity = 7;
  EXPECT_EQ("", data.generateLogMessageForChannelStatusChange(0, 0, true, severity));
  EXPECT_EQ(0u, severity);
}

// A message appears only when the status differs from that of the call before, so the steps build
// on each other and their order matters. The channel counts as responding only if both the
// argument and the module's moduleResponding are true. The last step swaps which of the two is
// false, and since the status remains "Connecting", no message follows.
TEST(ConnectionDataReads, ChannelStatusMessageCountsTheModulesResponse) {
  cConnectionData data;
  addModules(data, {1});
  data.moduleList[0].channels[0].createPropertyIntegerValue(dp::type_status, 8);  // on
  struct {
    bool responding, moduleResponding;
    std::string message;
    unsigned severity;
  } steps[] = {
      {true, false, "Status changed to \"Connecting\".", 2},
      {true, true, "Status changed to \"Switched On\".", 1},
      {true, true, "", 0},
      {false, true, "Status changed to \"Connecting\".", 2},
      {true, false, "", 0},
  };
  for (const auto& s : steps) {
    data.moduleList[0].moduleResponding = s.moduleResponding;
    // A value that no step expects, so that a severity of 0 also has to be written by the call.
    unsigned severity = 99;
    EXPECT_EQ(s.message, data.generateLogMessageForChannelStatusChange(0, 0, s.responding, severity))
        << s.responding << s.moduleResponding;
    EXPECT_EQ(s.severity, severity) << s.message;
  }
}

// A voltage column changes only if the first channel of a visited module holds a value of its
// type: a set voltage makes 189 writable, a measured voltage makes 182 read-only. Crate and system
// visit all modules, so module 0 settles 189 and module 1 settles 182. A module node visits its
// own module alone.
TEST(ConnectionDataReads, SpreadsheetRowFromTheFirstChannelOfEachModule) {
  // Module 0 has a set voltage, module 1 a measured voltage, module 2 no channel.
  cConnectionData data;
  addModules(data, {2, 1, 0});
  data.moduleList[0].channels[0].createPropertyDoubleValue(dp::type_vset, 100.0);
  // Stored in the second channel, where it must have no effect: in the case of module 0, column
  // 182 keeps the writable flag it started with.
  data.moduleList[0].channels[1].createPropertyDoubleValue(dp::type_vmeas, 1.0);
  data.moduleList[1].channels[0].createPropertyDoubleValue(dp::type_vmeas, 99.0);
  struct Column {
    int type;
    bool writable;
    dp::property_data_type dataType;
    // A defaulted comparison over all three members, which needs C++20.
    bool operator==(const Column&) const = default;
  };
  // Gives each case a row of its own, since the call changes the columns in place and one result
  // would leak into the next.
  auto row = [] {
    std::vector<cDeviceProperty> columns;
    for (int type : {189, 182, 571, 191}) {
      cDeviceProperty column(static_cast<dp::property_type>(type));
      column.dataType = dp::data_double;
      column.writable = type == 182;  // the opposite of what the type says
      columns.push_back(column);
    }
    return columns;
  };
  // Column 571 becomes a writable enumeration whenever the call succeeds, whatever the channels
  // hold. The module without channels fails and leaves the entire row as it was. Column 191 stays
  // read-only, as no channel here has a value for it.
  struct {
    const char* what;
    cDeviceProperty node;
    bool result;
    std::vector<Column> expected;
  } cases[] = {
      {"crate", cDeviceProperty(dp::type_crate), true,
       {{189, true, dp::data_double}, {182, false, dp::data_double},
        {571, true, dp::data_enum_uint32}, {191, false, dp::data_double}}},
      {"system", cDeviceProperty(dp::type_system), true,
       {{189, true, dp::data_double}, {182, false, dp::data_double},
        {571, true, dp::data_enum_uint32}, {191, false, dp::data_double}}},
      {"module 0", action(29, 0, kNoIndex), true,
       {{189, true, dp::data_double}, {182, true, dp::data_double},
        {571, true, dp::data_enum_uint32}, {191, false, dp::data_double}}},
      {"module 1", action(29, 1, kNoIndex), true,
       {{189, false, dp::data_double}, {182, false, dp::data_double},
        {571, true, dp::data_enum_uint32}, {191, false, dp::data_double}}},
      {"module without channels", action(29, 2, kNoIndex), false,
       {{189, false, dp::data_double}, {182, true, dp::data_double},
        {571, false, dp::data_double}, {191, false, dp::data_double}}},
  };
  for (const auto& c : cases) {
    std::vector<cDeviceProperty> columns = row();
    EXPECT_EQ(c.result, data.defineSpreadsheetRowLocked(c.node, columns)) << c.what;
    std::vector<Column> got;
    for (const cDeviceProperty& p : columns) got.push_back({p.type, p.writable, p.dataType});
    EXPECT_TRUE(c.expected == got) << c.what;
  }
}

// An existing channel answers with its own modes, even when it has none: channel 1 adds nothing
// and does not fall back on the module. Only an index past the module's channels does, so channel
// 2 of a module with channels 0 and 1 gets the module's "500V/4mA".
TEST(ConnectionDataReads, EnumTextsComeFromTheAddressedChannelOrModule) {
  // Channel 0 of module 1 and module 1 itself list different output modes.
  cConnectionData data;
  addModules(data, {1, 2});
  cDevicePropertyCollection& module = data.moduleList[1];
  // Voltage and current are joined to one text with the current in milliamperes, so 500.0 and
  // 0.004 become "500V/4mA".
  module.createPropertyDoubleValue(dp::type_vmode_0, 500.0);
  module.createPropertyDoubleValue(dp::type_imode_0, 0.004);
  module.channels[0].createPropertyDoubleValue(dp::type_vmode_0, 2000.0);
  module.channels[0].createPropertyDoubleValue(dp::type_imode_0, 0.001);
  // These texts do not come from stored values; the channel they are asked for below has none.
  const std::vector<std::string> tripActions = {
      "kept", "No Action", "Ramp down channel", "Shut down channel without ramp",
      "Shut down all module channels without ramp", "Disable delayed trip function"};
  struct {
    const char* what;
    int type;
    uint32_t module, channel;
    std::vector<std::string> expected;
  } cases[] = {
      {"channel's modes", 580, 1, 0, {"kept", "2000V/1mA"}},
      {"module's modes", 580, 1, kNoIndex, {"kept", "500V/4mA"}},
      {"module value index", 580, 1, 10000, {"kept", "500V/4mA"}},
      {"channel beyond the module's", 580, 1, 2, {"kept", "500V/4mA"}},
      {"channel without modes", 580, 1, 1, {"kept"}},
      {"missing module", 580, 2, 0, {"kept"}},
      {"trip action", 577, 1, 1, tripActions},
      {"polarity", 581, 0, 0, {"kept", "Negative", "Positive"}},
      {"no texts for the type", 189, 1, 0, {"kept"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts = {"kept"};
    data.getEnumValuesLocked(action(c.type, c.module, c.channel), texts);
    EXPECT_EQ(c.expected, texts) << c.what;
  }
}

// Modules 0 and 1 share a description and still get a section each. Module 2 has no channels and
// gets none, yet the overall result is true.
TEST(ConnectionDataCurves, CreatesAndListsCurvesOfAllModules) {
  ox3::cZelCurveData store;
  store.setCurveBufferSize(16);
  cConnectionData data;
  addModules(data, {1, 2, 0});
  data.moduleList[0].createPropertyStringValue(dp::type_description_529, "ZUD");
  data.moduleList[1].createPropertyStringValue(dp::type_description_529, "ZUD");
  data.moduleList[1].createPropertyIntegerValue(dp::type_serial_number_525, 8);
  EXPECT_TRUE(data.createCurvesLocked(store));
  EXPECT_NE(nullptr, data.moduleList[0].curveSection);
  EXPECT_NE(nullptr, data.moduleList[1].curveSection);
  EXPECT_EQ(nullptr, data.moduleList[2].curveSection);  // no channels
  EXPECT_NE(data.moduleList[0].curveSection, data.moduleList[1].curveSection);

  // The three entries made here must disappear. With kNoIndex as the module, the curves of all
  // modules are listed, (1 + 2) channels with 2 curves each; with module 1 it is 2 channels with 2
  // curves each.
  std::vector<zel::cCurveDefinition> curves(3);
  data.getAssociatedCurvesLocked(action(29, kNoIndex, kNoIndex), curves);
  EXPECT_EQ(6u, curves.size());  // emptied first, then two per channel
  data.getAssociatedCurvesLocked(action(29, 1, kNoIndex), curves);
  ASSERT_EQ(4u, curves.size());
  EXPECT_EQ(data.moduleList[1].curveSection, curves[0].mSection);

  cDevicePropertyCollection extra;
  // Index 3 is just past the three modules, so this overload gives false.
  EXPECT_FALSE(data.createCurvesLocked(3, store, extra));
}

// Counts the sections of the first file, or 0 while the store has no file. Closed sections are
// counted too, as the last check of the test below relies on.
size_t openSections(ox3::cZelCurveData& store) {
  ox3::cOxScopedLock lock(store.mutex());
  return store.files().empty() ? 0 : store.files().front().sections().size();
}

// Locks through the section, where openSections locks through the store, and reads the number
// before the lock goes out of scope.
unsigned samplesOfFirstCurve(cOxWpDataSection* section) {
  ox3::cOxScopedLock lock(section->mutex());
  return section->variables().at(0).getNumberOfValues();
}

// A reconnection empties the module list; the modules identified anew (in
// any order) feed the sections their connection made for them, their
// samples kept behind a gap, and never a section of another connection.
TEST(ConnectionDataCurves, ModulesIdentifiedAnewFeedTheirOwnSectionsAgain) {
  ox3::cZelCurveData store;
  store.setCurveBufferSize(16);
  // Plays one identification of a connection's modules: the list is emptied and filled with
  // modules of one channel and one common description, where -1 stands for no serial number. The
  // sections belong to the store, so clearing the list drops only the pointers to them.
  auto identify = [&](cConnectionData& data, const std::vector<int>& serials) {
    data.moduleList.clear();
    for (int serial : serials) {
      // The reference is used only within this turn of the loop, as adding the next module may
      // move the elements.
      cDevicePropertyCollection& module = data.moduleList.emplace_back();
      module.createPropertyStringValue(dp::type_description_529, "ZUD");
      if (serial >= 0) module.createPropertyIntegerValue(dp::type_serial_number_525, serial);
      module.channels.resize(1);
    }
    data.createCurvesLocked(store);
  };
  cConnectionData data;
  cConnectionData other;
  // All three modules have the same description, so only the connection and the serial number can
  // tell their sections apart.
  identify(data, {-1, 8});
  identify(other, {-1});
  cOxWpDataSection* plain = data.moduleList[0].curveSection;
  cOxWpDataSection* eight = data.moduleList[1].curveSection;
  cOxWpDataSection* theirs = other.moduleList[0].curveSection;
  ASSERT_EQ(3u, openSections(store));
  data.moduleList[0].channels[0].setChannelMeasuredVoltage(5.0);
  other.moduleList[0].channels[0].setChannelMeasuredVoltage(5.0);
  // Two gap samples from the creation of the curve and the one voltage pushed above.
  EXPECT_EQ(3u, samplesOfFirstCurve(plain));

  // The same two modules in the opposite order. Handing out sections by position in the list would
  // give each module the other's section.
  identify(data, {8, -1});
  EXPECT_EQ(eight, data.moduleList[0].curveSection);
  EXPECT_EQ(plain, data.moduleList[1].curveSection);
  // The channels were rebuilt too, so their own section pointers have to be set again along with
  // the module's.
  EXPECT_EQ(eight, data.moduleList[0].channels[0].curveSection);
  EXPECT_EQ(5u, samplesOfFirstCurve(plain)) << "the samples before, then the two gaps of the curve going on";
  EXPECT_EQ(3u, samplesOfFirstCurve(theirs)) << "another connection's curves go on";
  EXPECT_EQ(3u, openSections(store));
  {
    // Still one voltage and one current curve: the rebuilt channel goes on with the existing pair
    // and does not add another.
    ox3::cOxScopedLock lock(plain->mutex());
    EXPECT_EQ(2u, plain->getNumberOfVariables());
  }

  // A module of another serial number, and a module whose section was let
  // go of, get sections of their own.
  plain->lockAndCloseSection();
  identify(data, {-1, 9});
  EXPECT_NE(plain, data.moduleList[0].curveSection);
  EXPECT_NE(eight, data.moduleList[1].curveSection);
  EXPECT_NE(theirs, data.moduleList[1].curveSection);
  // The three sections from before, the closed one among them, and a new one for each of the two
  // modules.
  EXPECT_EQ(5u, openSections(store));
}

}  // namespace
