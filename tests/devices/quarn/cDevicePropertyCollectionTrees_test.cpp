/*
 * Compares the entry lists that a cDevicePropertyCollection generates for display with the
 * expected type numbers, in order. A test fills a collection by hand or from the simulated zav
 * module, hands a node address, a result vector and tree options to a generator, and reads the
 * vector back, mostly through typesOf. Entries already in the vector can stay at its front, so a
 * filled vector is cleared before it is used again. The options choose what to list, but a
 * property missing from the collection yields no entry and no error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devices/quarn/cDevicePropertyCollection.h"
#include "tests/devices/devicePropertyTestSupport.h"
#include "tests/devices/quarn/quarnStatusWordTestSupport.h"

namespace ox3 {
namespace {

using test::moduleStatusGood;
using test::statusBit;
using test::propertyType;
using namespace deviceProperty;

// Builds the address that generators stamp on their entries. The node's own type is type_module
// even when a channel generator receives it; the tests rely on its three indices only.
cDeviceProperty nodeAt(uint32_t crate, uint32_t slot, uint32_t channel) {
  cDeviceProperty node(type_module);
  node.crateIndex = crate;
  node.slotIndex = slot;
  node.channelIndex = channel;
  return node;
}

// Reduces entries to plain type numbers, so one vector comparison checks order, completeness and
// the absence of extra entries together.
std::vector<int> typesOf(const std::vector<cDeviceProperty>& entries) {
  std::vector<int> types;
  for (const auto& e : entries) types.push_back(e.type);
  return types;
}

// insertProperty can convert the object it is given, hence the named local instead of a temporary.
// It also never replaces, so a second call for the same type would keep the first index.
void addCurveIndex(cDevicePropertyCollection& c, property_type type, int index) {
  cDeviceProperty property(type, index);
  c.insertProperty(property);
}

cDevicePropertyCollection simulatedZav() {
  cDevicePropertyCollection module;
  module.initModule(zel::interface_zav, true);
  return module;
}

// The vector starts with one foreign entry to show that the generator appends: it must still be in
// front, as 189, with eleven channel properties after it.
TEST(cDevicePropertyCollectionTrees, channelPropertyListInOrderWithTheNodeAddress) {
  cDevicePropertyCollection module = simulatedZav();
  const cDevicePropertyCollection& channel = module.channels[0];
  std::vector<cDeviceProperty> entries = {cDeviceProperty(type_vset)};
  cDataTreeOptions options;
  EXPECT_TRUE(channel.generateChannelProperties(nodeAt(0, 2, 1), entries, options));
  EXPECT_EQ(typesOf(entries),
            std::vector<int>({189, 585, 586, 583, 584, 581, 580, 578, 577, 579, 574, 575}));
  // Starts at 1 because entry 0 was put there by the test and never received the node's address.
  for (size_t i = 1; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].crateIndex, 0u);
    EXPECT_EQ(entries[i].slotIndex, 2u);
    EXPECT_EQ(entries[i].channelIndex, 1u);
  }
  // Entries are filled from the stored properties, with unit and value, and do not just name a
  // type.
  EXPECT_EQ(entries[1].unit, unit_V);
  EXPECT_EQ(entries[1].realValue, 2000.0);

  options.showEventProperties = true;
  entries.clear();
  channel.generateChannelProperties(nodeAt(0, 2, 1), entries, options);
  // With event properties enabled, two more entries close the list, 482 and then 179. Checking
  // from the back keeps this independent of the entries before them.
  EXPECT_EQ(typesOf(entries).back(), 179);
  EXPECT_EQ(typesOf(entries)[entries.size() - 2], 482);

  // An empty collection is no failure for the list generator, which returns true and adds nothing.
  // Adding one named property is stricter and returns false when that property is absent.
  cDevicePropertyCollection empty;
  entries.clear();
  EXPECT_TRUE(empty.generateChannelProperties(nodeAt(0, 0, 0), entries, options));
  EXPECT_TRUE(entries.empty());
  EXPECT_FALSE(empty.addPropertyImpl(type_vset, nodeAt(0, 0, 0), entries));
}

TEST(cDevicePropertyCollectionTrees, modeAndPolarityEntriesAreWritableOnlyWhileOff) {
  struct row {
    int control;  // -1: no Switch
    bool writable;
  };
  // 8 is bit 3 of the control word, the On flag, so the channel is on and the entries are locked;
  // 0 means off and unlocks them. Without a Switch property the state is unknown, and the entries
  // stay read-only.
  const row rows[] = {{8, false}, {0, true}, {-1, false}};
  for (const row& r : rows) {
    cDevicePropertyCollection channel;
    channel.initZavChannel(true, false, true, true);
    if (r.control < 0) {
      // initZavChannel has already created a Switch, so the row without one must remove it. The
      // other rows can use the set form, which changes existing properties only.
      channel.properties.erase(type_switch);
    } else {
      channel.setPropertyIntegerValue(type_switch, r.control);
    }
    std::vector<cDeviceProperty> entries;
    channel.generateChannelProperties(nodeAt(0, 0, 0), entries, cDataTreeOptions());
    // Counts the matching entries. If the generator dropped both of them, the loop would check
    // nothing and the test would still pass without this.
    int seen = 0;
    for (const auto& e : entries) {
      if (e.type == type_output_mode_index || e.type == type_output_polarity) {
        EXPECT_EQ(e.writable, r.writable) << e.type << " with Switch " << r.control;
        ++seen;
      }
    }
    EXPECT_EQ(seen, 2);
  }
}

TEST(cDevicePropertyCollectionTrees, modulePropertyListWithControlFlags) {
  cDevicePropertyCollection module = simulatedZav();
  std::vector<cDeviceProperty> entries;
  cDataTreeOptions options;
  EXPECT_TRUE(
      module.generateModuleProperties(nodeAt(1, 3, cDeviceProperty::noIndex), entries, options));
  EXPECT_EQ(typesOf(entries), std::vector<int>({525, 528, 529, 317, 318, 319, 320, 516, 517, 523,
                                                524, 519, 527, 518, 520, 521}));
  // Entry 7 is type 516, a single bit of the module control word. Its index is the bit number,
  // while integerValue holds the whole word: 6144 = 4096 + 2048, so bits 12 and 11 are set. A
  // reader has to test the bit itself.
  const cDeviceProperty& fine = entries[7];
  EXPECT_EQ(fine.dataType, data_flags_int32);
  EXPECT_EQ(fine.index, 12u);
  EXPECT_EQ(fine.integerValue, 6144);
  EXPECT_TRUE(fine.writable);
  EXPECT_EQ(fine.slotIndex, 3u);
  EXPECT_EQ(entries[8].index, 14u);

  // Erasing the control word removes both entries derived from it, 516 and 517, and leaves the
  // order of the others alone. The event option adds 435 at the end.
  options.showEventProperties = true;
  module.properties.erase(type_module_control);
  entries.clear();
  module.generateModuleProperties(nodeAt(1, 3, 0), entries, options);
  EXPECT_EQ(typesOf(entries), std::vector<int>({525, 528, 529, 317, 318, 319, 320, 523, 524, 519,
                                                527, 518, 520, 521, 435}));
}

// showCurves has no effect by itself: unless showModuleChannels is set too, the tree stays empty,
// although the call still returns true.
TEST(cDevicePropertyCollectionTrees, moduleTreeNeedsTheModuleChannelsOption) {
  cDevicePropertyCollection module = simulatedZav();
  std::vector<cDeviceProperty> entries;
  cDataTreeOptions options;
  options.showCurves = true;
  EXPECT_TRUE(module.generateModuleTree(nodeAt(0, 0, 0), entries, options, true));
  EXPECT_TRUE(entries.empty());
}

TEST(cDevicePropertyCollectionTrees, channelEntriesCarryStatusAndCurves) {
  cDevicePropertyCollection module;
  module.initModuleChannels(zel::interface_zav, 1, true);
  module.moduleResponding = true;
  // The numbers 5 and 6 are curve indices. They come back below as integerValue of the curve
  // entries, which is how an entry refers to its curve.
  addCurveIndex(module.channels[0], type_curve_index_4, 5);
  addCurveIndex(module.channels[0], type_curve_index_7, 6);
  cDataTreeOptions options;
  options.showModuleChannels = true;
  options.showCurves = true;
  options.expandChannels = true;
  std::vector<cDeviceProperty> entries;
  // The node names channel 9, yet the entries must carry the index of the channel they describe,
  // here 0. Crate and slot are what the tree takes over from the node.
  module.generateModuleTree(nodeAt(0, 4, 9), entries, options, true);
  // One channel gives a channel entry followed by its two curves. No group entry such as
  // "Vmeas[0-2]" appears in front, unlike in the test with three channels.
  ASSERT_EQ(typesOf(entries), std::vector<int>({32, 71, 74}));
  EXPECT_EQ(entries[0].name, "Channel 0");
  EXPECT_EQ(entries[0].slotIndex, 4u);
  EXPECT_EQ(entries[0].channelIndex, 0u);
  // auxIndex1 is 1 while the channel is expanded with its curves, and noIndex further down, where
  // both options are off.
  EXPECT_EQ(entries[0].auxIndex1, 1u);
  // Simulated Switch 8 and Status 152, falling from Vmeas 1900 toward Vset 100.
  EXPECT_EQ(entries[0].status, status_ramping_down);
  EXPECT_EQ(entries[1].name, "Vmeas[0]");
  EXPECT_EQ(entries[1].integerValue, 5);
  EXPECT_EQ(entries[1].status, status_blank);
  EXPECT_EQ(entries[1].auxIndex1, 1u);
  EXPECT_EQ(entries[2].name, "Imeas[0]");
  EXPECT_EQ(entries[2].integerValue, 6);

  // A module that does not answer shows its channels as connecting.
  module.moduleResponding = false;
  options.showCurves = false;
  options.expandChannels = false;
  entries.clear();
  module.generateModuleChannelTree(nodeAt(0, 4, 9), entries, options, true);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].status, status_connecting);
  EXPECT_EQ(entries[0].auxIndex1, cDeviceProperty::noIndex);
}

TEST(cDevicePropertyCollectionTrees, moduleTreeGroupsCurvesOfSeveralChannels) {
  cDevicePropertyCollection module;
  module.initModuleChannels(zel::interface_zav, 3, false);
  for (unsigned i = 0; i < 3; ++i) {
    // Channel i gets curves 2i and 2i + 1, so channel 2 owns 4 and 5. The module's own curve 7
    // lies outside that range and cannot be mistaken for a channel curve.
    addCurveIndex(module.channels[i], type_curve_index_4, static_cast<int>(2 * i));
    addCurveIndex(module.channels[i], type_curve_index_7, static_cast<int>(2 * i + 1));
  }
  addCurveIndex(module, type_curve_index_0, 7);
  module.moduleResponding = true;
  cDataTreeOptions options;
  options.showModuleChannels = true;
  options.showCurves = true;
  std::vector<cDeviceProperty> entries;
  module.generateModuleTree(nodeAt(0, 1, 2), entries, options, true);
  // Two group entries come first (64, 67), then each channel with its own two curves (32, 71, 74),
  // and last the module's curves (63).
  EXPECT_EQ(typesOf(entries), std::vector<int>({64, 67, 32, 71, 74, 32, 71, 74, 32, 71, 74, 63}));
  EXPECT_EQ(entries[0].name, "Vmeas[0-2]");
  EXPECT_EQ(entries[1].name, "Imeas[0-2]");
  EXPECT_EQ(entries[0].channelIndex, 2u) << "group entries take the node's indices";
  EXPECT_EQ(entries[0].status, status_blank);
  // Entry 9 belongs to channel 2: two group entries, two channels of three entries each, then that
  // channel's own entry at 8 and its Vmeas curve at 9.
  EXPECT_EQ(entries[9].name, "Vmeas[2]");
  EXPECT_EQ(entries[9].integerValue, 4);
  EXPECT_EQ(entries[11].name, "Module Monitoring");
  EXPECT_EQ(entries[11].auxIndex1, 1u);
  EXPECT_EQ(entries[2].status, status_switched_off) << "an unread status word holds 0";

  // Without curves the group entries and "Module Monitoring" disappear as well, and one entry per
  // channel remains.
  options.showCurves = false;
  entries.clear();
  module.generateModuleTree(nodeAt(0, 1, 2), entries, options, true);
  EXPECT_EQ(typesOf(entries), std::vector<int>({32, 32, 32}));
}

TEST(cDevicePropertyCollectionTrees, supervisionTreeListsTheModuleCurves) {
  cDevicePropertyCollection module;
  // Inserted in reverse on purpose: the tree lists by curve type, so "Temp" from
  // type_curve_index_0 still comes first. type_curve_index_1 was not inserted and leaves no gap or
  // placeholder.
  addCurveIndex(module, type_curve_index_2, 3);
  addCurveIndex(module, type_curve_index_0, 1);
  std::vector<cDeviceProperty> entries;
  EXPECT_TRUE(
      module.generateModuleSupervisionTree(nodeAt(0, 5, 0), entries, cDataTreeOptions(), false));
  EXPECT_EQ(typesOf(entries), std::vector<int>({59, 61}));
  EXPECT_EQ(entries[0].name, "Temp");
  EXPECT_EQ(entries[0].integerValue, 1);
  EXPECT_EQ(entries[1].name, "24V Supply");
  EXPECT_EQ(entries[1].integerValue, 3);
  EXPECT_EQ(entries[1].slotIndex, 5u);
  EXPECT_EQ(entries[1].status, status_blank);
}

using tableMaker = std::function<bool(const cDevicePropertyCollection&, const cDeviceProperty&,
                                      std::vector<cDeviceProperty>&, const cDataTreeOptions&)>;

TEST(cDevicePropertyCollectionTrees, flagTablesListTheNamedBits) {
  struct row {
    const char* name;
    int word;
    tableMaker make;
    std::vector<int> named;  // flag types in bit order
  };
  using C = cDevicePropertyCollection;
  // The generators are stored as member function pointers in a std::function, so the collection
  // becomes the first call argument. That lets one loop check all eight tables.
  const row rows[] = {
      {"channel status",
       180,
       &C::generateChannelStatus,
       {239, 240, 235, 255, 260, 254, 262, 263, 270, 264, 269, 243, 248, 271, 272}},
      {"channel event",
       466,
       &C::generateChannelEventStatus,
       {480, 470, 472, 473, 474, 475, 481, 476, 477, 468, 467, 478, 479}},
      {"channel mask",
       482,
       &C::generateChannelEventMask,
       {495, 486, 488, 489, 490, 496, 491, 492, 484, 483, 493, 494}},
      {"channel control", 188, &C::generateChannelControl, {445, 447}},
      {"module status",
       321,
       &C::generateModuleStatus,
       {273, 274, 275, 276, 278, 279, 280, 281, 282, 283, 284, 285, 286}},
      {"module event", 323, &C::generateModuleEventStatus, {428, 429, 430, 431, 432, 434}},
      {"module mask", 435, &C::generateModuleEventMask, {438, 439, 440, 441, 442, 443}},
      {"module control", 513, &C::generateModuleControl, {514, 515, 516, 517}},
  };
  for (const row& r : rows) {
    cDevicePropertyCollection c;
    std::vector<cDeviceProperty> entries;
    cDataTreeOptions options;
    EXPECT_TRUE(r.make(c, nodeAt(0, 1, 2), entries, options)) << r.name;
    EXPECT_TRUE(entries.empty()) << r.name << ": no word, no entries";

    // The word's value does not select the bits: named bits are listed whether set or clear, and
    // each entry carries the full 0xABCD. Entries of the two control words are read-only here too,
    // while generateModuleProperties lists bit 12 of the module control word as writable.
    c.insertProperty<unsigned long long>(propertyType(r.word), 0xABCD);
    r.make(c, nodeAt(0, 1, 2), entries, options);
    EXPECT_EQ(typesOf(entries), r.named) << r.name;
    for (const auto& e : entries) {
      EXPECT_EQ(e.dataType, data_flags_uint64) << r.name;
      EXPECT_EQ(e.integerValue, 0xABCD) << r.name;
      EXPECT_FALSE(e.writable) << r.name;
      EXPECT_EQ(e.channelIndex, 2u) << r.name;
    }

    // With showAllBits the table has 16 entries and position equals bit number; unnamed bits
    // become type_reserved. Without it, only index tells which bit an entry stands for.
    options.showAllBits = true;
    entries.clear();
    r.make(c, nodeAt(0, 1, 2), entries, options);
    ASSERT_EQ(entries.size(), 16u) << r.name;
    size_t named = 0;
    // Walks the bits and the expected names side by side. The assertion stops before r.named is
    // read past its end, and the count after the loop catches names that never appeared.
    for (unsigned b = 0; b < 16; ++b) {
      EXPECT_EQ(entries[b].index, b) << r.name;
      if (entries[b].type != type_reserved) {
        ASSERT_LT(named, r.named.size()) << r.name;
        EXPECT_EQ(entries[b].type, r.named[named++]) << r.name << " bit " << b;
      }
    }
    EXPECT_EQ(named, r.named.size()) << r.name;
  }
}

TEST(cDevicePropertyCollectionTrees, flagTableBitPositions) {
  cDevicePropertyCollection channel;
  channel.insertProperty<unsigned long long>(type_switch, 8);
  std::vector<cDeviceProperty> entries;
  channel.generateChannelControl(nodeAt(0, 0, 0), entries, cDataTreeOptions());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].index, 3u);
  EXPECT_EQ(entries[1].index, 5u);

  cDevicePropertyCollection module;
  // The word is 0, yet 13 entries are expected: the property only has to exist. The second entry
  // is bit 2 and the last is bit 15, so list position and bit number differ.
  module.insertProperty<unsigned long long>(type_module_status, 0);
  entries.clear();
  module.generateModuleStatus(nodeAt(0, 0, 0), entries, cDataTreeOptions());
  ASSERT_EQ(entries.size(), 13u);
  EXPECT_EQ(entries[1].type, 274);
  EXPECT_EQ(entries[1].index, 2u);
  EXPECT_EQ(entries[12].index, 15u);
}

TEST(cDevicePropertyCollectionTrees, eventChannelMaskNamesOneBitPerChannel) {
  // Pairs of channel count and expected named bits. The mask has 16 bits, so 20 channels still
  // give 16 names, and no channels give an empty list although the word exists.
  const std::pair<unsigned, size_t> rows[] = {{4, 4}, {0, 0}, {16, 16}, {20, 16}};
  for (auto [channels, named] : rows) {
    cDevicePropertyCollection module;
    module.channels.resize(channels);
    module.insertProperty<unsigned long long>(type_module_event_channel_mask, 3);
    std::vector<cDeviceProperty> entries;
    module.generateModuleEventChannelMask(nodeAt(0, 0, 0), entries, cDataTreeOptions());
    ASSERT_EQ(entries.size(), named) << channels;
    // Types run on from 497 by channel, so channel 3 is 500. The stored word 3 plays no part in
    // the choice.
    for (size_t b = 0; b < named; ++b) EXPECT_EQ(entries[b].type, 497 + static_cast<int>(b));

    cDataTreeOptions all;
    all.showAllBits = true;
    entries.clear();
    module.generateModuleEventChannelMask(nodeAt(0, 0, 0), entries, all);
    ASSERT_EQ(entries.size(), 16u);
    for (size_t b = named; b < 16; ++b) EXPECT_EQ(entries[b].type, type_reserved) << b;
  }
}

// The two fields of a status strip entry that matter to the tests. The defaulted comparison lets
// whole strips be compared as vectors, order included.
struct badge {
  int type;
  int status;
  bool operator==(const badge&) const = default;
};

// Also checks that a badge carries neither address nor value: slotIndex stays noIndex although the
// callers pass slot 3, and integerValue stays 0.
std::vector<badge> badgesOf(const std::vector<cDeviceProperty>& flags) {
  std::vector<badge> out;
  for (const auto& f : flags) {
    EXPECT_EQ(f.slotIndex, cDeviceProperty::noIndex);
    EXPECT_EQ(f.integerValue, 0);
    out.push_back({f.type, f.status});
  }
  return out;
}

// A negative event means that no event word is stored, which is not the same input as an event
// word of 0.
std::vector<badge> moduleStrip(int status, int event) {
  cDevicePropertyCollection module;
  module.insertProperty<unsigned long long>(type_module_status, static_cast<unsigned>(status));
  if (event >= 0) {
    module.insertProperty<unsigned long long>(type_event_status, static_cast<unsigned>(event));
  }
  std::vector<cDeviceProperty> flags;
  module.generateModuleStatusFlags(nodeAt(0, 3, 0), flags, cDataTreeOptions());
  return badgesOf(flags);
}

std::vector<badge> channelStrip(int status, int event) {
  cDevicePropertyCollection channel;
  channel.insertProperty<unsigned long long>(type_status, static_cast<unsigned>(status));
  if (event >= 0) {
    channel.insertProperty<unsigned long long>(type_channel_event, static_cast<unsigned>(event));
  }
  std::vector<cDeviceProperty> flags;
  channel.generateChannelStatusFlags(nodeAt(0, 3, 1), flags, cDataTreeOptions());
  return badgesOf(flags);
}

TEST(cDevicePropertyCollectionTrees, moduleStatusStrip) {
  using V = std::vector<badge>;
  // Bit 9 decides about badge 280: with the good status alone it is shown, and once bit 9 is added
  // the strip is empty.
  EXPECT_EQ(moduleStrip(moduleStatusGood, 0), V({{280, 30}}));
  EXPECT_EQ(moduleStrip(moduleStatusGood | statusBit(9), -1), V());
  // Several module bits count when they are clear, so a status of 0 yields five badges of status
  // 29 besides 280. With 0xFFFF those five are gone and the badges for set bits appear instead.
  EXPECT_EQ(moduleStrip(0, 0),
            V({{285, 29}, {284, 29}, {283, 29}, {281, 29}, {279, 29}, {280, 30}}));
  EXPECT_EQ(moduleStrip(moduleStatusGood | statusBit(9), statusBit(4) | statusBit(14) | statusBit(13) | statusBit(5) | statusBit(10)),
            V({{428, 29}, {434, 29}, {432, 29}, {429, 29}, {431, 29}}));
  // Bit 4 is set in both words but gives one badge, 276 from the live status. The event badge 428
  // appears only when the live bit is clear, as in the case before.
  EXPECT_EQ(moduleStrip(moduleStatusGood | statusBit(9) | statusBit(4), statusBit(4)), V({{276, 29}}));
  EXPECT_EQ(moduleStrip(0xFFFF, 0),
            V({{276, 29}, {282, 29}, {275, 8}, {286, 31}, {273, 31}, {274, 30}, {278, 30}}));

  cDevicePropertyCollection none;
  std::vector<cDeviceProperty> flags;
  none.generateModuleStatusFlags(nodeAt(0, 0, 0), flags, cDataTreeOptions());
  EXPECT_TRUE(flags.empty());
}

TEST(cDevicePropertyCollectionTrees, channelStatusStrip) {
  using V = std::vector<badge>;
  // Bit 3 chooses the leading badge: 444 when it is clear, 235 when it is set. Events follow it,
  // here 467 for bit 13.
  EXPECT_EQ(channelStrip(0, statusBit(13)), V({{444, 32}, {467, 29}}));
  EXPECT_EQ(channelStrip(statusBit(3), -1), V({{235, 8}}));
  // As for modules, a live condition hides its event: bit 13 set in both words gives 265 and no
  // 467.
  EXPECT_EQ(channelStrip(statusBit(3) | statusBit(13), statusBit(13)), V({{235, 8}, {265, 29}}));
  EXPECT_EQ(channelStrip(0xFFFF, 0), V({{235, 8},
                                        {260, 29},
                                        {265, 29},
                                        {243, 29},
                                        {272, 29},
                                        {271, 29},
                                        {269, 29},
                                        {264, 29},
                                        {239, 29},
                                        {254, 31},
                                        {262, 31},
                                        {263, 31},
                                        {255, 30},
                                        {240, 30}}));
  // Not every named event has a badge. The event table names 13 bits, but with all of them set
  // only nine follow 444; 470, 472, 474 and 475 are left out.
  EXPECT_EQ(channelStrip(0, 0xFFFF), V({{444, 32},
                                        {473, 29},
                                        {467, 29},
                                        {468, 29},
                                        {479, 29},
                                        {478, 29},
                                        {477, 29},
                                        {476, 29},
                                        {480, 29},
                                        {481, 29}}));

  // Without a status word the strip is empty; even 444 needs a stored word with bit 3 clear.
  cDevicePropertyCollection none;
  std::vector<cDeviceProperty> flags;
  none.generateChannelStatusFlags(nodeAt(0, 0, 0), flags, cDataTreeOptions());
  EXPECT_TRUE(flags.empty());
}

}  // namespace
}  // namespace ox3
