/*
 * Exercises the record of one channel: how its status word and voltages become one device status,
 * how register bits become lists of entries, and how values go in through writeDataImpl and come
 * out through updateDataImpl. Most tests set fields of a record directly, call one method and
 * compare the result with literal tables of property type numbers. Writes and updates meet in the
 * same fields, so write tests read a field back and update tests fill it first. The last two tests
 * send measured values to curve sections of a store and check the texts offered for enumerated
 * properties, which need no channel record.
 */
#include "devices/quarn/cQuarnChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/devicePropertyTestSupport.h"

namespace {

using ox3::cDataTreeOptions;
using ox3::cDeviceProperty;
using ox3::cQuarnChannel;
using ox3::cQuarnCommon;
namespace dp = ox3::deviceProperty;
using ox3::test::propertyOf;

// Stands for a value not known yet. It compares unequal to everything, itself included, so neither
// "above" nor "below" the set voltage holds for it.
const double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The tables here hold plain type numbers, so the cast is needed to reach the constructor that
// takes a type and a double.
cDeviceProperty real(int type, double value) {
  return cDeviceProperty(static_cast<dp::property_type>(type), value);
}

cDataTreeOptions allBits(bool on) {
  cDataTreeOptions options;
  options.showAllBits = on;
  return options;
}

// Keeps type and bit number in list order, so one comparison checks which entries exist and how
// they are sorted.
std::vector<std::pair<int, uint32_t>> typesAndBits(const std::vector<cDeviceProperty>& entries) {
  std::vector<std::pair<int, uint32_t>> out;
  for (const cDeviceProperty& e : entries) out.emplace_back(e.type, e.index);
  return out;
}

TEST(QuarnChannel, StartsEmpty) {
  const cQuarnChannel channel;
  EXPECT_EQ(zel::interface_not_identified, channel.deviceKind);
  // The OR of the four registers is 0 only if each one of them is 0.
  EXPECT_EQ(0u, channel.statusBits | channel.controlBits | channel.eventStatusBits | channel.eventMaskBits);
  // NaN rather than 0 marks these as unknown, because 0 V is a valid reading.
  EXPECT_TRUE(std::isnan(channel.nominalVoltage) && std::isnan(channel.setVoltage) &&
              std::isnan(channel.measuredCurrent) && std::isnan(channel.vctCoefficient));
  // An integer has no NaN, so this field starts at 0 instead.
  EXPECT_EQ(0, channel.delayedTripTime);
  EXPECT_TRUE(channel.curves.empty());
}

TEST(QuarnChannel, StatusRulesInTheirOrder) {
  // Rows with several bits fix the ranking: bit 12 beats the ramp bit 4, bit 2 beats bit 5, bit 5
  // beats bit 13, bit 13 beats bit 14, and bit 7 beats bit 6, which beats bit 3. For a ramp the
  // voltages give the direction: 1200 V measured against 1000 V set is down, 800 V is up, and NaN
  // on a fresh record counts as up. The first row sets all sixteen bits and still yields
  // connecting, since a missing connection outranks them.
  struct {
    uint32_t bits;
    double measured, set;
    bool connected;
    dp::device_status_type expected;
  } cases[] = {
      {0xFFFF, 0, 0, false, dp::status_connecting},
      {(1u << 3) | (1u << 4), 1200, 1000, true, dp::status_ramping_down},
      {(1u << 3) | (1u << 4), 800, 1000, true, dp::status_ramping_up},
      {(1u << 4), kNotANumber, 1000, true, dp::status_ramping_up},
      {(1u << 3) | (1u << 4) | (1u << 12), 1200, 1000, true, dp::status_external_inhibit},
      {(1u << 2) | (1u << 5), 0, 0, true, dp::status_input_error},
      {(1u << 5) | (1u << 13), 0, 0, true, dp::status_error},
      {(1u << 14), 0, 0, true, dp::status_event_occurred},
      {(1u << 14) | (1u << 13), 0, 0, true, dp::status_current_trip},
      {(1u << 10), 0, 0, true, dp::status_event_occurred},
      {(1u << 7) | (1u << 6) | (1u << 3), 0, 0, true, dp::status_constant_voltage},
      {(1u << 6) | (1u << 3), 0, 0, true, dp::status_constant_current},
      {(1u << 3), 0, 0, true, dp::status_switched_on},
      {0, 0, 0, true, dp::status_switched_off},
  };
  for (const auto& c : cases) {
    // Each row needs its own record, because getChannelStatus remembers the last ramp direction
    // and could carry it into the next row.
    cQuarnChannel channel;
    channel.statusBits = c.bits;
    channel.measuredVoltage = c.measured;
    channel.setVoltage = c.set;
    EXPECT_EQ(c.expected, channel.getChannelStatus(c.connected)) << std::hex << c.bits;
  }
}

// A channel that has arrived at its set value while its module still
// reports the ramp keeps the direction it ramped in.
TEST(QuarnChannel, AnArrivedChannelKeepsItsRampDirection) {
  // One record has to serve all steps, since the remembered direction lives in it.
  cQuarnChannel channel;
  channel.statusBits = (1u << 3) | (1u << 4);
  // The order of the steps matters. 220 V against 50 V set gives down, and at exactly 50 V, where
  // the comparison decides nothing, down is kept. The new set value of 80 V with 60 V measured
  // turns it to up, which then survives both equal voltages and a NaN reading.
  const struct {
    double set;
    double measured;
    dp::device_status_type expected;
  } steps[] = {
      {50, 220, dp::status_ramping_down}, {50, 50, dp::status_ramping_down}, {50, 50.0001, dp::status_ramping_down},
      {80, 60, dp::status_ramping_up},    {80, 80, dp::status_ramping_up},   {80, kNotANumber, dp::status_ramping_up},
  };
  for (const auto& step : steps) {
    channel.setVoltage = step.set;
    channel.measuredVoltage = step.measured;
    EXPECT_EQ(step.expected, channel.getChannelStatus(true)) << step.set << " V set, " << step.measured << " V";
  }
}

TEST(QuarnChannel, RegisterFlagLists) {
  using List = std::vector<std::pair<int, uint32_t>>;
  // Fills one register, generates its list below a node and checks what all entries have in common
  // before returning them. Pointers to members let the same body serve each register with its
  // generator.
  auto list = [](uint32_t (cQuarnChannel::*reg), zel::device_interface_type kind, bool all,
                 bool (cQuarnChannel::*generate)(const cDeviceProperty&, std::vector<cDeviceProperty>&,
                                                 const cDataTreeOptions&) const) {
    cQuarnChannel channel;
    channel.deviceKind = kind;
    // Just this register is filled, so an entry holding 0x1234 shows that the generator read the
    // right one.
    channel.*reg = 0x1234;
    cDeviceProperty node = propertyOf(35);
    node.crateIndex = 3;
    // Set to a real slot so that the check below can tell that entries drop it, while crate 3 and
    // channel 5 are passed on.
    node.slotIndex = 1;
    node.channelIndex = 5;
    std::vector<cDeviceProperty> entries;
    EXPECT_TRUE((channel.*generate)(node, entries, allBits(all)));
    for (const cDeviceProperty& e : entries) {
      // An entry carries the whole register word, and its index tells which bit it stands for. The
      // bit with index 2 is set in 0x1234, yet the value is not reduced to 1.
      EXPECT_EQ(0x1234, e.integerValue);
      EXPECT_EQ(dp::data_flags_uint64, e.dataType);
      EXPECT_EQ(3u, e.crateIndex);
      EXPECT_EQ(cDeviceProperty::noIndex, e.slotIndex);
      EXPECT_EQ(5u, e.channelIndex);
      EXPECT_FALSE(e.writable);
    }
    return entries;
  };
  const auto diz = zel::interface_diz;
  const auto other = zel::interface_not_identified;

  // For this interface kind bits 1 and 9 have no named type, so 14 of the 16 bits are listed.
  auto dizStatus = typesAndBits(list(&cQuarnChannel::statusBits, diz, false, &cQuarnChannel::generateChannelStatus));
  EXPECT_EQ((List{{238, 0}, {240, 2}, {235, 3}, {255, 4}, {260, 5}, {267, 6}, {268, 7}, {263, 8},
                  {264, 10}, {269, 11}, {243, 12}, {265, 13}, {271, 14}, {272, 15}}),
            dizStatus);
  // The timeout avoiding kind follows the same rule. Asking for all bits brings bits 1 and 9 back
  // as entries of type 0, which also makes position and bit number agree.
  auto dizAll = typesAndBits(list(&cQuarnChannel::statusBits, zel::interface_diz_avoiding_timeout, true,
                                  &cQuarnChannel::generateChannelStatus));
  ASSERT_EQ(16u, dizAll.size());
  EXPECT_EQ(std::make_pair(0, 1u), dizAll[1]);
  EXPECT_EQ(std::make_pair(0, 9u), dizAll[9]);
  // For another kind bits 1 and 9 do have types, and they appear without asking for all bits.
  auto status = typesAndBits(list(&cQuarnChannel::statusBits, other, false, &cQuarnChannel::generateChannelStatus));
  EXPECT_EQ(std::make_pair(239, 1u), status[1]);
  EXPECT_EQ(std::make_pair(270, 9u), status[9]);

  struct {
    const char* what;
    uint32_t cQuarnChannel::*reg;
    bool (cQuarnChannel::*generate)(const cDeviceProperty&, std::vector<cDeviceProperty>&,
                                    const cDataTreeOptions&) const;
    zel::device_interface_type kind;
    // List sizes with showAllBits off and on. The DIZ kind costs the event status two named bits,
    // 14 down to 12, while the control list ends at 6 entries even with all bits on.
    size_t without, with;
  } counts[] = {
      {"event status", &cQuarnChannel::eventStatusBits, &cQuarnChannel::generateChannelEventStatus, other, 14, 16},
      {"event status, DIZ", &cQuarnChannel::eventStatusBits, &cQuarnChannel::generateChannelEventStatus, diz, 12, 16},
      {"event mask", &cQuarnChannel::eventMaskBits, &cQuarnChannel::generateChannelEventMask, other, 13, 16},
      {"control", &cQuarnChannel::controlBits, &cQuarnChannel::generateChannelControl, other, 3, 6},
  };
  for (const auto& c : counts) {
    EXPECT_EQ(c.without, list(c.reg, c.kind, false, c.generate).size()) << c.what;
    EXPECT_EQ(c.with, list(c.reg, c.kind, true, c.generate).size()) << c.what;
  }
  // Bit 4 is listed with type 0 although all bits were not asked for, so type 0 alone does not
  // mean that showAllBits added the entry.
  EXPECT_EQ((List{{445, 3}, {0, 4}, {447, 5}}),
            typesAndBits(list(&cQuarnChannel::controlBits, other, false, &cQuarnChannel::generateChannelControl)));
}

TEST(QuarnChannel, WritesStoreValuesOfTheRecord) {
  cQuarnChannel channel;
  bool changed = false;
  EXPECT_TRUE(channel.writeDataImpl(real(189, kNotANumber), changed));
  EXPECT_TRUE(changed);  // NaN never equals NaN
  // The flag is cleared by the caller before a step that could be misread, so the test does not
  // depend on writeDataImpl resetting it.
  changed = false;
  EXPECT_TRUE(channel.writeDataImpl(real(189, 1000.0), changed));
  EXPECT_TRUE(changed);
  changed = false;
  EXPECT_TRUE(channel.writeDataImpl(real(189, 1000.0), changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(1000.0, channel.setVoltage);

  cDeviceProperty trip = propertyOf(214);
  // Integer properties travel in integerValue, and a negative number shows that the sign survives.
  trip.integerValue = -5;
  EXPECT_TRUE(channel.writeDataImpl(trip, changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(-5, channel.delayedTripTime);
  changed = false;
  EXPECT_TRUE(channel.writeDataImpl(trip, changed));
  EXPECT_FALSE(changed);

  // 235 and 272 are the lowest and highest types in the status list above. The types are no plain
  // range, though: 236 lies between them and is refused below.
  struct {
    int type;
    uint32_t cQuarnChannel::*reg;
  } registers[] = {{235, &cQuarnChannel::statusBits}, {272, &cQuarnChannel::statusBits},
                   {445, &cQuarnChannel::controlBits}, {467, &cQuarnChannel::eventStatusBits},
                   {481, &cQuarnChannel::eventStatusBits}, {483, &cQuarnChannel::eventMaskBits},
                   {496, &cQuarnChannel::eventMaskBits}};
  for (const auto& r : registers) {
    cQuarnChannel record;
    cDeviceProperty flag = propertyOf(r.type);
    flag.dataType = dp::data_flags_uint32;
    flag.integerValue = 0x8009;
    // The index names bit 3 alone, but 0x8009 also has bits 0 and 15 set. Storing just the named
    // bit would leave 8 in the register.
    flag.index = 3;
    changed = false;
    EXPECT_TRUE(record.writeDataImpl(flag, changed)) << r.type;
    EXPECT_TRUE(changed) << r.type;
    EXPECT_EQ(0x8009u, record.*r.reg) << r.type;  // the whole word
    changed = false;
    EXPECT_TRUE(record.writeDataImpl(flag, changed)) << r.type;
    EXPECT_FALSE(changed) << r.type;
  }
  // A refused type returns false and must not report a change either.
  for (int type : {182, 236, 482, 0}) {
    changed = false;
    EXPECT_FALSE(channel.writeDataImpl(real(type, 1.0), changed)) << type;
    EXPECT_FALSE(changed) << type;
  }
}

TEST(QuarnChannel, UpdatesFillRequests) {
  cQuarnChannel channel;
  channel.setVoltage = 1500.0;
  channel.measuredCurrent = 2e-6;
  channel.delayedTripTime = -1;
  channel.externalInhibitAction = 2;
  channel.statusBits = 1u << 3;
  struct {
    int type;
    int dataType;
    bool writable;
  } cases[] = {{189, dp::data_double, true}, {184, dp::data_double, false}, {585, dp::data_double, false},
               {214, dp::data_int32, true},  {229, dp::data_enum_int32, true}, {453, dp::data_text, false}};
  for (const auto& c : cases) {
    cDeviceProperty request = propertyOf(c.type);
    // Starts as the opposite of what is expected, so a pass proves that updateDataImpl set it.
    request.writable = !c.writable;
    EXPECT_TRUE(channel.updateDataImpl(request, true)) << c.type;
    EXPECT_EQ(c.dataType, request.dataType) << c.type;
    EXPECT_EQ(c.writable, request.writable) << c.type;
    EXPECT_EQ(cDeviceProperty::defineUnit(request.type), request.unit) << c.type;
  }
  cDeviceProperty request = propertyOf(214);
  channel.updateDataImpl(request, true);
  EXPECT_EQ(-1, request.integerValue);
  // No field holds the status; it is worked out from statusBits on request. Bit 3 gives switched
  // on, delivered both as a number and as text.
  request = propertyOf(453);
  channel.updateDataImpl(request, true);
  EXPECT_EQ(dp::status_switched_on, request.integerValue);
  EXPECT_EQ(cDeviceProperty::getStatusTypeAsString(dp::status_switched_on), request.text);

  request = propertyOf(182);
  // Preset so that the reset to undefined on a refused type becomes visible.
  request.dataType = dp::data_double;
  EXPECT_FALSE(channel.updateDataImpl(request, true));
  EXPECT_EQ(dp::data_undefined, request.dataType);
}

TEST(QuarnChannel, ConfigurationView) {
  cQuarnChannel channel;
  channel.setVoltage = 100.0;
  channel.eventMaskBits = 0xFF;
  cDeviceProperty node = propertyOf(49);
  node.crateIndex = 1;
  node.slotIndex = 0;
  node.channelIndex = 2;
  std::vector<cDeviceProperty> entries;
  cDataTreeOptions options = allBits(true);  // the mask list ignores it
  EXPECT_TRUE(channel.generateChannelConfiguration(node, entries, options, true));

  std::vector<int> types;
  for (const cDeviceProperty& e : entries) types.push_back(e.type);
  // Positions 0, 5 and 9 hold types 33, 52 and 38, the entries checked for an auxIndex1 of 1. The
  // 13 event mask flags follow from position 10; honouring showAllBits would have made them 16.
  EXPECT_EQ((std::vector<int>{33, 189, 191, 585, 586, 52, 214, 577, 229, 38, 495, 486, 487, 488,
                              489, 490, 496, 491, 492, 484, 483, 493, 494}),
            types);
  EXPECT_EQ(1u, entries[0].auxIndex1);
  EXPECT_EQ(1u, entries[5].auxIndex1);
  EXPECT_EQ(1u, entries[9].auxIndex1);
  // One position out of each group. The node's slot 0 is replaced by noIndex, while crate and
  // channel are kept.
  for (size_t i : {1u, 6u, 12u}) {
    EXPECT_EQ(cDeviceProperty::noIndex, entries[i].slotIndex);
    EXPECT_EQ(1u, entries[i].crateIndex);
    EXPECT_EQ(2u, entries[i].channelIndex);
  }
  EXPECT_EQ(100.0, entries[1].realValue);
  // The mask flags can be edited in this view, whereas generateChannelEventMask called directly
  // returns them read-only.
  for (size_t i = 10; i < entries.size(); ++i) EXPECT_TRUE(entries[i].writable);
}

TEST(QuarnChannel, CurveValuesGoToTheCurvesOfTheirType) {
  ox3::cZelCurveData store;
  cOxWpDataSection* section = store.lockAndFindOrPushSection("DIZ");
  {
    // Both variables are pushed under one hold of the section mutex, and the braces release it
    // before the calls below that take the lock themselves.
    ox3::cOxScopedLock lock(section->mutex());
    section->findOrPushVariableLocked("Vmeas[0]", 8);
    section->findOrPushVariableLocked("Imeas[0]", 8);
  }
  cQuarnChannel channel;
  zel::cCurveDefinition voltage;
  voltage.mPropertyType = dp::type_vterm;
  voltage.mSection = section;
  // Indexes follow the order of the pushes above: Vmeas[0] is 0 and Imeas[0] is 1.
  voltage.mVariableIndex = 0;
  zel::cCurveDefinition current = voltage;
  current.mPropertyType = dp::type_imeas;
  current.mVariableIndex = 1;
  zel::cCurveDefinition unplaced = voltage;
  // Has the same type as the voltage curve, so the appends below match it and must pass over the
  // null section.
  unplaced.mSection = nullptr;
  channel.curves = {voltage, current, unplaced};

  channel.appendCurveValue(store, dp::type_vterm, 10.0, 500.0);
  channel.appendCurveValue(store, dp::type_vterm, 11.0, 501.0);
  double x = 0, y = 0;
  ASSERT_TRUE(section->lockAndGetLastValue(0, x, y));
  EXPECT_EQ(11.0, x);
  EXPECT_EQ(501.0, y);
  // The current variable is still empty, which shows that voltage values did not reach it.
  EXPECT_FALSE(section->lockAndGetLastValue(1, x, y));

  // One element is there beforehand, so 1 + 3 = 4 shows that curves are appended, the one without
  // a section included. Index 2 is then the channel's second curve, the current.
  std::vector<zel::cCurveDefinition> listed(1);
  channel.addChannelCurves(listed);
  EXPECT_EQ(4u, listed.size());
  EXPECT_EQ(1, listed[2].mVariableIndex);
}

TEST(QuarnCommon, EnumerationTexts) {
  const std::vector<std::string> actions = {"Ignore failure", "Switch off channel",
                                            "Switch off all channels of the same group",
                                            "Switch off LV channels of entire crate"};
  // Types 222 and 227 share their texts, but 227 also returns flags that disable the first choice.
  // For 571 the slot index picks the wording: 0 speaks of a module, 10000 and noIndex of the
  // crate. Type 189 is no enumeration and adds nothing.
  struct {
    int type;
    uint32_t module;
    std::vector<std::string> texts;
    std::vector<bool> enabled;
  } cases[] = {
      {217, 0, {"Fast (short cable)", "Moderate (medium length cable)", "Slow (long cable)"}, {}},
      {232, 0, {"Fast (short cable)", "Moderate (medium length cable)", "Slow (long cable)", "Slow"}, {}},
      {222, 0, actions, {}},
      {227, 0, actions, {false, true, true, true}},
      {229, 0, {"Ignore failure", "Ramp down channel", "Switch off channel without ramp",
                "Switch off entire module without ramp"}, {}},
      {231, 0, {"Ramp down at switch off", "No ramp at switch off"}, {}},
      {233, 0, {"External sense", "Internal sense"}, {}},
      {234, 0, {"External inhibit disabled", "External inhibit enabled"}, {}},
      {571, 10000, {"Switch channels off for entrire crate", "Switch channels on for entrire crate"}, {}},
      {571, cDeviceProperty::noIndex,
       {"Switch channels off for entrire crate", "Switch channels on for entrire crate"}, {}},
      {571, 0, {"Switch channels off for entrire module", "Switch channels on for entrire module"}, {}},
      {189, 0, {}, {}},
  };
  for (const auto& c : cases) {
    cDeviceProperty p = propertyOf(c.type);
    p.slotIndex = c.module;
    // The extra text exposes a call that clears the list: the erase below would then remove a real
    // choice and the comparison would fail.
    std::vector<std::string> texts = {"x"};
    std::vector<bool> enabled;
    cQuarnCommon::getEnumValues(p, texts, enabled);
    texts.erase(texts.begin());  // appended after what was there
    EXPECT_EQ(c.texts, texts) << c.type;
    EXPECT_EQ(c.enabled, enabled) << c.type;
  }
}

}  // namespace
