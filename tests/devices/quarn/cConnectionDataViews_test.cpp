/*
 * Checks the views a cConnectionData builds from the module list it holds: data trees, status
 * flags, tool tips and menus. The fixture fills that list with two small modules, and a test adds
 * the properties its view needs. A view is then asked for by a node that gives a type and a crate,
 * module and channel index, and the result is compared entry by entry or as one string. The
 * connected flag, the connection's status and its address go in as arguments where a view takes
 * them, so a state is chosen per call and no connection is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/quarn/cConnectionData.h"
#include "tests/devices/devicePropertyTestSupport.h"

namespace {

using ox3::cConnectionData;
using ox3::cDataTreeOptions;
using ox3::cDeviceProperty;
using ox3::cDevicePropertyCollection;
namespace dp = ox3::deviceProperty;
using ox3::test::kNoIndex;

// Only ever compared as text: it goes in as an argument and must come back unchanged inside rows
// and tool tips.
const std::string kConnection = "tcp://127.0.0.1:10001";

// An index left out stays kNoIndex, so the node addresses the level above: node(20) a crate,
// node(29, 1) the second module, node(32, 1, 0) that module's first channel. The crate index is a
// fixed 2, a value the tree test looks for again in the entries it gets back.
cDeviceProperty node(int type, uint32_t module = kNoIndex, uint32_t channel = kNoIndex) {
  cDeviceProperty p(static_cast<dp::property_type>(type));
  p.crateIndex = 2;
  p.slotIndex = module;
  p.channelIndex = channel;
  return p;
}

dp::property_type typeOf(int number) { return static_cast<dp::property_type>(number); }

// Bits 8, 10, 12, 13 and 14 set: a module in good order.
constexpr int kModuleGood = (1 << 8) | (1 << 10) | (1 << 12) | (1 << 13) | (1 << 14);

// Gives the module every word its views read, and its channel 1 the
// channel's words; channel 0 keeps none.
void fillModule(cDevicePropertyCollection& module) {
  // Zero is enough here: the tree and menu tests that use these words compare which entries appear
  // and in what order, not their values.
  for (int type : {321, 513, 323, 435, 531}) module.createPropertyIntegerValue(typeOf(type), 0);
  // The word is 256 + 1024 + 4096 + 8192 + 16384 = 29952.
  module.setPropertyIntegerValue(dp::type_module_status, kModuleGood);
  module.createPropertyIntegerValue(typeOf(654), 0);  // temperature curve
  // The module must already have two channels, as SetUp gives it; nothing here resizes the list.
  // Leaving channel 0 bare lets the menu test compare a channel with words and one without in the
  // same module.
  cDevicePropertyCollection& channel = module.channels[1];
  for (int type : {180, 188, 466, 482}) channel.createPropertyIntegerValue(typeOf(type), 0);
  channel.createPropertyDoubleValue(typeOf(585), 3000.0);
}

// Two modules of two channels, serial numbers 0 and 4711; the second has firmware.
class ConnectionViews : public ::testing::Test {
 protected:
  // The order of the serial numbers fixes the indexes the tests rely on: module 0 has serial 0,
  // module 1 has 4711. Zero is there as the edge case: the tree labels that module "0", while its
  // tool tip has no serial number line.
  void SetUp() override {
    for (int serial : {0, 4711}) {
      cDevicePropertyCollection module;
      module.createPropertyIntegerValue(dp::type_serial_number_525, serial);
      // Channel indexes 0 and 1 exist, so 2, 5, 7 and 9 in the tests below address a missing
      // channel.
      module.channels.resize(2);
      data.moduleList.push_back(module);
    }
    data.moduleList[1].createPropertyStringValue(dp::type_firmware_528, "E08F2");
    // Module 0 is not marked as responding, and the channel tool tip test depends on that
    // difference: its channel reads "Connecting" even when the connected flag is true.
    data.moduleList[1].moduleResponding = true;
  }
  cConnectionData data;
};

// One crate node is asked again under different options, and the rows show how these combine.
// Grouping replaces the two module entries with a single entry of type 28; expanding keeps both
// and sets their level to 1. Channels that are shown but not grouped add nothing to the crate, yet
// the call still returns true.
TEST_F(ConnectionViews, CrateTreeByOptions) {
  // The label is compared with the entry's name, the module with its slotIndex and the level with
  // its auxIndex1.
  struct cExpected {
    int type;
    std::string label;
    std::string text;
    uint32_t module;
    uint32_t level;
  };
  struct {
    const char* what;
    bool information, showModules, groupModules, expandModules, showChannels, groupChannels;
    std::vector<cExpected> entries;
  } cases[] = {
      {"information and modules",
       true, true, false, false, false, false,
       {{3, "Connection", kConnection, kNoIndex, kNoIndex},
        {3, "Module", "0", kNoIndex, kNoIndex},
        {3, "Module", "4711", kNoIndex, kNoIndex},
        {29, "0", "", 0, kNoIndex},
        {29, "4711", "", 1, kNoIndex}}},
      {"expandable modules", false, true, false, true, false, false,
       {{29, "0", "", 0, 1}, {29, "4711", "", 1, 1}}},
      {"grouped modules", true, true, true, false, false, false,
       {{3, "Connection", kConnection, kNoIndex, kNoIndex},
        {3, "Module", "0", kNoIndex, kNoIndex},
        {3, "Module", "4711", kNoIndex, kNoIndex},
        {28, "", "", kNoIndex, 1}}},
      {"grouped channels", false, false, false, false, true, true, {{31, "", "", kNoIndex, 1}}},
      {"channels not grouped", false, false, false, false, true, false, {}},
  };
  for (const auto& c : cases) {
    cDataTreeOptions options;
    options.crateInformation = c.information;
    options.showModules = c.showModules;
    options.groupModules = c.groupModules;
    options.expandModules = c.expandModules;
    options.showChannels = c.showChannels;
    options.groupChannels = c.groupChannels;
    // The last row expects no entries at all, so these two would show up if the call only
    // appended.
    std::vector<cDeviceProperty> entries(2);  // emptied first
    EXPECT_TRUE(data.generateDataTreeLocked(node(20), entries, options, true, dp::status_ok, kConnection))
        << c.what;
    // Stops the test on a mismatch, because the loop below indexes the expected list by the
    // position in the returned one.
    ASSERT_EQ(c.entries.size(), entries.size()) << c.what;
    for (size_t i = 0; i < entries.size(); ++i) {
      const cExpected& e = c.entries[i];
      EXPECT_EQ(e.type, entries[i].type) << c.what << " #" << i;
      EXPECT_EQ(e.label, entries[i].name) << c.what << " #" << i;
      EXPECT_EQ(e.text, entries[i].text) << c.what << " #" << i;
      EXPECT_EQ(e.module, entries[i].slotIndex) << c.what << " #" << i;
      EXPECT_EQ(e.level, entries[i].auxIndex1) << c.what << " #" << i;
      // Rows of type 3 are plain text; the others must carry on the crate index 2 of the node
      // asked for.
      if (e.type == 3) {
        EXPECT_EQ(dp::data_text, entries[i].dataType) << c.what;
      } else {
        EXPECT_EQ(2u, entries[i].crateIndex) << c.what;
      }
      // The expected status is computed from the same module with the same connected value, so the
      // test holds whatever status the module's words lead to. The index is valid because the type
      // 29 rows name module 0 or 1.
      if (e.type == 29) {
        EXPECT_EQ(data.moduleList[e.module].computeModuleStatus(true), entries[i].status) << c.what;
      }
    }
  }
}

// Without modules and with default options the slots tree is refused and stays empty. Once modules
// are to be shown, the call through generateDataTreeLocked succeeds with a single text row in
// error status, so the user sees why the tree has no modules.
TEST_F(ConnectionViews, AllSlotsTreeOfAnEmptyConnection) {
  cConnectionData empty;
  cDataTreeOptions options;
  std::vector<cDeviceProperty> entries;
  EXPECT_FALSE(empty.generateAllSlotsTree(node(28), entries, options, true));
  EXPECT_TRUE(entries.empty());
  options.showModules = true;
  EXPECT_TRUE(empty.generateDataTreeLocked(node(28), entries, options, true, dp::status_ok, kConnection));
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ(3, entries[0].type);
  EXPECT_EQ("No active modules", entries[0].name);
  EXPECT_EQ("No active modules", entries[0].text);
  EXPECT_EQ(dp::status_error, entries[0].status);
}

// The connected flag is true here, so the "Connecting" in the first row comes from the status
// argument.
TEST_F(ConnectionViews, CratePropertiesAreReadOnlyTexts) {
  std::vector<cDeviceProperty> entries;
  ASSERT_TRUE(data.generateDataTreeLocked(node(47), entries, cDataTreeOptions(), true,
                                          dp::status_connecting, kConnection));
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(652, entries[0].type);
  EXPECT_EQ("Connecting", entries[0].text);
  EXPECT_EQ(653, entries[1].type);
  EXPECT_EQ(kConnection, entries[1].text);
  for (const cDeviceProperty& e : entries) {
    EXPECT_EQ(dp::data_text, e.dataType);
    EXPECT_FALSE(e.writable);
  }
}

// The indexes lie just past the end (channel 2 of two, module 2 of two), far beyond it, or are
// absent where the type needs one. The last case is different: module 0 and channel 0 exist, so it
// is the type 99 that is refused.
TEST_F(ConnectionViews, NodesAddressingNothingGiveEmptyViews) {
  const cDataTreeOptions options;
  struct {
    int type;
    uint32_t module, channel;
  } cases[] = {{35, 0, 2}, {35, 0, kNoIndex}, {34, 2, 0}, {29, 2, kNoIndex}, {41, kNoIndex, kNoIndex},
               {49, 1, 5},  {63, 7, kNoIndex}, {99, 0, 0}};
  for (const auto& c : cases) {
    // A refused call must empty the list too, or a caller that ignores the result would show the
    // entries of an earlier view.
    std::vector<cDeviceProperty> entries(3);
    EXPECT_FALSE(data.generateDataTreeLocked(node(c.type, c.module, c.channel), entries, options,
                                             true, dp::status_ok, kConnection))
        << c.type;
    EXPECT_TRUE(entries.empty()) << c.type;
  }
}

// The connected list serves as the yardstick, so the number of flags is not fixed here: being
// disconnected must add exactly one entry, and at the front.
TEST_F(ConnectionViews, StatusFlagsBeginWithConnectingWhileDisconnected) {
  const cDataTreeOptions options;
  for (int type : {29, 32}) {
    std::vector<cDeviceProperty> connected, disconnected;
    data.generateStatusFlagsLocked(node(type, 1, 0), connected, options, true);
    data.generateStatusFlagsLocked(node(type, 1, 0), disconnected, options, false);
    ASSERT_EQ(connected.size() + 1, disconnected.size()) << type;
    EXPECT_EQ(0, disconnected[0].type);
    EXPECT_EQ(dp::status_error_flag, disconnected[0].status);
    EXPECT_EQ("Connecting", disconnected[0].text);
  }
  // A node that addresses nothing shows only that entry, or nothing.
  std::vector<cDeviceProperty> flags;
  // Module 0 has no channel 9, so there are no flags of its own to list and the "Connecting" entry
  // stands alone.
  data.generateStatusFlagsLocked(node(32, 0, 9), flags, options, false);
  EXPECT_EQ(1u, flags.size());
  // Drops the entry of the call before, so that the crate node, which gives no entry even while
  // disconnected, is judged by its own result.
  flags.clear();
  data.generateStatusFlagsLocked(node(20), flags, options, false);
  EXPECT_TRUE(flags.empty());
}

// The two options switch the name and the status. For a crate the connection line goes with the
// name; for a module the serial number, firmware and connection are given even when neither is
// asked for. A module or channel that does not exist gives an empty string, as does a node type
// without a tool tip.
TEST_F(ConnectionViews, ToolTips) {
  auto opts = [](bool name, bool status) {
    cDataTreeOptions o;
    o.toolTipName = name;
    o.toolTipStatus = status;
    return o;
  };
  struct {
    const char* what;
    cDeviceProperty node;
    cDataTreeOptions options;
    std::string expected;
  } cases[] = {
      {"crate, name and status", node(20), opts(true, true), "Connection: " + kConnection + "\nStatus: Ok"},
      {"crate, name", node(20), opts(true, false), "Connection: " + kConnection},
      {"crate, status", node(20), opts(false, true), "Status: Ok"},
      {"crate, neither", node(20), opts(false, false), ""},
      {"module with serial 0, nothing asked", node(29, 0), opts(false, false), "Connection: " + kConnection},
      {"module with serial and firmware", node(29, 1), opts(true, false),
       "Name: 4711\nSerial Number: 4711\nFirmware: E08F2\nConnection: " + kConnection},
      {"missing module", node(29, 2), opts(true, true), ""},
      {"channel, name only", node(32, 1, 1), opts(true, false), "Name: Channel 1"},
      {"missing channel", node(32, 1, 2), opts(true, true), ""},
      {"other node", node(47), opts(true, true), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, data.generateToolTipLocked(c.node, c.options, true, dp::status_ok, kConnection))
        << c.what;
  }
  // A disconnected module reads "Connecting" whatever its status word says.
  data.moduleList[1].createPropertyIntegerValue(dp::type_module_status, kModuleGood);
  EXPECT_EQ("Serial Number: 4711\nFirmware: E08F2\nStatus: Connecting\nConnection: " + kConnection,
            data.generateToolTipLocked(node(29, 1), opts(false, true), false, dp::status_ok,
                                       kConnection));
  // Node, options and status word are those of the call before; the connected flag alone turns
  // "Connecting" into "Ok".
  EXPECT_EQ("Serial Number: 4711\nFirmware: E08F2\nStatus: Ok\nConnection: " + kConnection,
            data.generateToolTipLocked(node(29, 1), opts(false, true), true, dp::status_ok,
                                       kConnection));
}

// Output lines begin with a line break, so a tip without a name starts with one: "\nStatus:
// Connecting". "Switched On" needs both a connected line and a responding module; if either is
// lacking, the same status word 8 reads "Connecting".
TEST_F(ConnectionViews, ChannelToolTipShowsOutputAndTheModulesResponse) {
  auto opts = [](bool name, bool status) {
    cDataTreeOptions o;
    o.toolTipName = name;
    o.toolTipStatus = status;
    return o;
  };
  // Both channels are on; module 0 does not answer, module 1 does.
  for (cDevicePropertyCollection& module : data.moduleList) {
    module.channels[0].createPropertyIntegerValue(dp::type_status, 8);
  }
  // This channel gets a mode as well as a polarity. Mode index 0 selects the pair numbered 0, and
  // 2000.0 with 0.001 is written as "2000V/1mA". Polarity 1 reads positive.
  cDevicePropertyCollection& channel = data.moduleList[1].channels[1];
  channel.createPropertyIntegerValue(dp::type_status, 8);
  channel.createPropertyDoubleValue(dp::type_vmode_0, 2000.0);
  channel.createPropertyDoubleValue(dp::type_imode_0, 0.001);
  channel.createPropertyIntegerValue(dp::type_output_mode_index, 0);
  channel.createPropertyIntegerValue(dp::type_output_polarity, 1);
  // Polarity 2 reads negative. Having no mode values, this channel shows no mode line.
  data.moduleList[1].channels[0].createPropertyIntegerValue(dp::type_output_polarity, 2);
  // The last row asks for neither name nor status and still gets polarity and mode: those two
  // depend on the channel's properties, not on the options.
  struct {
    const char* what;
    cDeviceProperty node;
    cDataTreeOptions options;
    bool connected;
    std::string expected;
  } cases[] = {
      {"module not responding", node(32, 0, 0), opts(false, true), true, "\nStatus: Connecting"},
      {"module responding", node(32, 1, 0), opts(false, true), true,
       "\nOutput Polarity: negative\nStatus: Switched On"},
      {"not connected", node(32, 1, 0), opts(false, true), false,
       "\nOutput Polarity: negative\nStatus: Connecting"},
      {"polarity and mode", node(32, 1, 1), opts(true, true), true,
       "Name: Channel 1\nOutput Polarity: positive\nOutput Mode: 2000V/1mA\nStatus: Switched On"},
      {"polarity and mode without status", node(32, 1, 1), opts(false, false), true,
       "\nOutput Polarity: positive\nOutput Mode: 2000V/1mA"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, data.generateToolTipLocked(c.node, c.options, c.connected,
                                                     dp::status_ok, kConnection))
        << c.what;
  }
}

// The lists are compared in order, and several are not ascending, so reordering a view's entries
// fails here as surely as dropping one. The entries come from two places: fillModule supplies the
// words, such as the 585 that is the whole view of node 49, while the serial number and firmware
// listed for node 48 come from SetUp.
TEST_F(ConnectionViews, EachNodeTypeGetsItsOwnView) {
  fillModule(data.moduleList[1]);
  cDataTreeOptions options;
  // Both options stay on for the whole table. Under them a module node lists its two channels and
  // then an entry of type 63, whereas nodes 30 and 31 list the channels alone.
  options.showModuleChannels = true;
  options.showCurves = true;
  struct {
    int type;
    uint32_t channel;
    std::vector<int> entryTypes;
  } cases[] = {
      {29, kNoIndex, {32, 32, 63}},
      {30, kNoIndex, {32, 32}},
      {31, kNoIndex, {32, 32}},
      {34, 1, {445, 447}},
      {35, 1, {239, 240, 235, 255, 260, 254, 262, 263, 270, 264, 269, 243, 248, 271, 272}},
      {37, 1, {480, 470, 472, 473, 474, 475, 481, 476, 477, 468, 467, 478, 479}},
      {38, 1, {495, 486, 488, 489, 490, 496, 491, 492, 484, 483, 493, 494}},
      {41, kNoIndex, {273, 274, 275, 276, 278, 279, 280, 281, 282, 283, 284, 285, 286}},
      {43, kNoIndex, {514, 515, 516, 517}},
      {44, kNoIndex, {428, 429, 430, 431, 432, 434}},
      {45, kNoIndex, {438, 439, 440, 441, 442, 443}},
      {46, kNoIndex, {497, 498}},
      {48, kNoIndex, {525, 528, 516, 517}},
      {49, 1, {585}},
      {63, kNoIndex, {59}},
  };
  for (const auto& c : cases) {
    std::vector<cDeviceProperty> entries(2);  // emptied first
    EXPECT_TRUE(data.generateDataTreeLocked(node(c.type, 1, c.channel), entries, options, true,
                                            dp::status_ok, kConnection))
        << c.type;
    std::vector<int> types;
    for (const cDeviceProperty& e : entries) {
      types.push_back(e.type);
      // Entries must name the module they belong to, since they can serve as nodes for a further
      // call.
      EXPECT_EQ(1u, e.slotIndex) << c.type;
    }
    EXPECT_EQ(c.entryTypes, types) << c.type;
  }
}

// A channel that exists but has no words gets an empty menu, and the call still returns true. A
// channel index past the end is not refused either: channel 7 falls back to the menu of its
// module.
TEST_F(ConnectionViews, MenuOfAChannelOrAModule) {
  fillModule(data.moduleList[1]);
  const std::vector<int> moduleMenu = {119, 121, 123, 139, 140, 141, 142};
  struct {
    const char* what;
    cDeviceProperty node;
    std::vector<int> actions;
  } cases[] = {
      {"channel", node(32, 1, 1), {94, 95, 98, 96, 97}},
      {"channel without a control word", node(32, 1, 0), {}},
      {"module", node(29, 1), moduleMenu},
      {"channel beyond the module's channels", node(32, 1, 7), moduleMenu},
  };
  for (const auto& c : cases) {
    ox3::device::cDeviceMenuEntry menu;
    // Must be gone afterwards; the case with an empty action list would otherwise find this entry.
    menu.pushEntry(dp::type_vset, "stale", true, false, false);
    EXPECT_TRUE(data.getDeviceMenuLocked(c.node, menu, ox3::device::cDeviceMenuOptions(), true))
        << c.what;
    std::vector<int> actions;
    for (const ox3::device::cDeviceMenuEntry& entry : menu.subEntries) actions.push_back(entry.action);
    EXPECT_EQ(c.actions, actions) << c.what;
  }
}

// The fallback goes one level further here: module 5 does not exist, so its node and that of its
// channel 0 get the crate's menu. Reconnect has to be enabled although the connected flag is
// false, as that is when it is needed.
TEST_F(ConnectionViews, MenuOfACrateOffersReconnect) {
  for (const cDeviceProperty& n : {node(20), node(29, 5), node(32, 5, 0)}) {
    ox3::device::cDeviceMenuEntry menu;
    menu.pushEntry(dp::type_vset, "stale", true, false, false);
    EXPECT_TRUE(data.getDeviceMenuLocked(n, menu, ox3::device::cDeviceMenuOptions(), false));
    // Exactly one entry also proves that the stale one was removed, and the access below relies on
    // it.
    ASSERT_EQ(1u, menu.subEntries.size());
    const ox3::device::cDeviceMenuEntry& reconnect = menu.subEntries[0];
    EXPECT_EQ(129, reconnect.action);
    EXPECT_EQ("Reconnect", reconnect.label);
    EXPECT_TRUE(reconnect.enabled);
    EXPECT_FALSE(reconnect.checkItem);
    EXPECT_FALSE(reconnect.checked);
    EXPECT_EQ(-1, reconnect.commandIndex);
    EXPECT_TRUE(reconnect.subEntries.empty());
  }
}

}  // namespace
