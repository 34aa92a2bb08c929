/*
 * Checks how a cDevicePropertyCollection stores, converts and reports property values, from single
 * inserts to list answers for all channels. Text from a module has its unit cut, is parsed, and is
 * then stored in the module or in the channel at the same list position; measured values also go
 * to a live curve if one is attached. The create functions add a missing property, the set
 * functions change existing ones only, and their bool result means "changed", not "succeeded". The
 * fixture near the end supplies a real curve section, which collections point to and share.
 */
#include "devices/quarn/cDevicePropertyCollection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/cOxMutex.h"
#include "base/dateAndTime.h"
#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/devicePropertyTestSupport.h"

namespace ox3 {
namespace {

using test::propertyType;
using namespace deviceProperty;

// NaN is unequal to itself, so change detection by comparison reports a change each time NaN is
// stored.
constexpr double kQuietNaN = std::numeric_limits<double>::quiet_NaN();

// Builds an answer list as the createAll functions take it: the position in the list is the
// channel number.
std::vector<cOxString> texts(std::initializer_list<const char*> items) {
  std::vector<cOxString> out;
  for (const char* item : items) out.emplace_back(item);
  return out;
}

// Only sizes the channel vector. Unlike initModule it creates no properties, so a test sees just
// what it stored itself.
cDevicePropertyCollection moduleWithChannels(unsigned count) {
  cDevicePropertyCollection module;
  module.channels.resize(count);
  return module;
}

TEST(cDevicePropertyCollection, constructionGivesAnEmptyUnknownModule) {
  cDevicePropertyCollection c;
  EXPECT_TRUE(c.properties.empty());
  EXPECT_TRUE(c.namedProperties.empty());
  EXPECT_TRUE(c.channels.empty());
  EXPECT_EQ(c.deviceKind, zel::interface_not_identified);
  EXPECT_EQ(c.pendingRequests, 0);
  // Joined with ||, so one expectation covers three flags; a failure does not tell which one was
  // true.
  EXPECT_FALSE(c.firstPassDone || c.passSucceeded || c.moduleResponding);
  EXPECT_EQ(c.fastQueryInterval, 150u);
  EXPECT_EQ(c.curveSection, nullptr);
  EXPECT_EQ(c.catTmpData(), "");
}

TEST(cDevicePropertyCollection, copyIsAnIndependentSnapshotSharingOnlyTheCurveSection) {
  cDevicePropertyCollection module = moduleWithChannels(2);
  module.createPropertyDoubleValue(type_module_temperature_518, 30.0);
  module.createSubPropertyDoubleValue(1, type_vmeas, 100.0);
  // Failures are recorded by query number, so failing query 2 grows the record to three counters,
  // {0, 0, 1}. The success below clears it in the original only, and the copy must keep its 1.
  module.queryFailed(2);
  cDevicePropertyCollection copy = module;
  module.setPropertyDoubleValue(type_module_temperature_518, 31.0);
  module.setSubPropertyDoubleValue(1, type_vmeas, 200.0);
  module.querySucceeded(2);

  double value = 0;
  ASSERT_TRUE(copy.getPropertyValueAsDouble(type_module_temperature_518, value));
  EXPECT_EQ(value, 30.0);
  ASSERT_TRUE(copy.channels.at(1).getPropertyValueAsDouble(type_vmeas, value));
  EXPECT_EQ(value, 100.0);
  EXPECT_EQ(copy.queryFailures, std::vector<uint32_t>({0, 0, 1}));

  // Repeats the check for copy assignment, which must also replace the nested channels of a
  // collection that already holds data.
  copy = module;
  ASSERT_TRUE(copy.channels.at(1).getPropertyValueAsDouble(type_vmeas, value));
  EXPECT_EQ(value, 200.0);
}

TEST(cDevicePropertyCollection, insertPropertyNeverReplacesAndFilesLabelledPropertiesByLabel) {
  cDevicePropertyCollection c;
  c.insertProperty<float>(type_vmeas, 5.0f);
  // The second insert is ignored and 5.0 stays. Updating a value is the job of the create and set
  // functions.
  c.insertProperty<float>(type_vmeas, 7.0f);
  const cDeviceProperty& stored = c.properties.at(type_vmeas);
  EXPECT_EQ(stored.realValue, 5.0);
  EXPECT_EQ(stored.dataType, data_float);
  EXPECT_EQ(stored.unit, unit_V);
  EXPECT_FALSE(stored.writable);

  // The template argument fixes the stored data type, while unit and writability follow from the
  // property type: Switch is writable, Vmeas is not.
  c.insertProperty<unsigned long long>(type_switch, 8);
  EXPECT_EQ(c.properties.at(type_switch).dataType, data_uint64);
  EXPECT_TRUE(c.properties.at(type_switch).writable);

  // A property with a name is filed under that name only and cannot be found by type. It still
  // receives the default unit of its type.
  cDeviceProperty labelled(type_vset, 1.0);
  labelled.name = "Vset of the spare";
  c.insertProperty(labelled);
  EXPECT_EQ(c.properties.count(type_vset), 0u);
  ASSERT_EQ(c.namedProperties.count("Vset of the spare"), 1u);
  EXPECT_EQ(c.namedProperties.at("Vset of the spare").unit, unit_V);
}

TEST(cDevicePropertyCollection, insertPropertyTurnsActionModeAndPolarityIntoEnumerations) {
  struct row {
    int type;
    property_data_type given;
    property_data_type stored;
  };
  // The integer types of 577, 579, 580 and 581 become the enumeration of the same width and sign.
  // 578 and 188 are not enumerated, and a real value stays real even for 581.
  const row rows[] = {
      {577, data_uint64, data_enum_uint64}, {579, data_uint32, data_enum_uint32},
      {580, data_int32, data_enum_int32},   {581, data_int64, data_enum_int64},
      {578, data_uint64, data_uint64},      {188, data_uint64, data_uint64},
      {581, data_double, data_double},
  };
  for (const row& r : rows) {
    cDevicePropertyCollection c;
    cDeviceProperty p(propertyType(r.type));
    p.dataType = r.given;
    c.insertProperty(p);
    EXPECT_EQ(c.properties.at(propertyType(r.type)).dataType, r.stored) << r.type;
    EXPECT_EQ(p.dataType, r.stored) << "the caller's object is converted too";
  }
}

TEST(cDevicePropertyCollection, createPropertyDoubleValueReportsChanges) {
  struct row {
    double before;  // NaN here means: absent
    // Decides whether the property exists beforehand; `before` is stored only when this is true.
    bool present;
    double value;
    bool changed;
  };
  // An absent property always counts as changed. NaN over NaN does too, because the comparison
  // finds them unequal.
  const row rows[] = {
      {0, false, 3.5, true},  {3.5, true, 3.5, false}, {3.5, true, 4.0, true},
      {kQuietNaN, true, kQuietNaN, true}, {kQuietNaN, true, 1.0, true},  {1.0, true, kQuietNaN, true},
  };
  for (const row& r : rows) {
    cDevicePropertyCollection c;
    if (r.present) c.insertProperty<float>(type_vmeas, static_cast<float>(r.before));
    EXPECT_EQ(c.createPropertyDoubleValue(type_vmeas, r.value), r.changed)
        << r.before << " -> " << r.value;
    const cDeviceProperty& p = c.properties.at(type_vmeas);
    // An existing property keeps its data type, here float, even though a double is written; only
    // a newly created one becomes double. The row values are exact in float, so the conversion
    // cannot fake a change.
    EXPECT_EQ(p.dataType, r.present ? data_float : data_double);
    if (std::isnan(r.value)) {
      EXPECT_TRUE(std::isnan(p.realValue));
    } else {
      EXPECT_EQ(p.realValue, r.value);
    }
  }
}

TEST(cDevicePropertyCollection, createPropertyDoubleValueFromTextCutsTheUnitFirst) {
  cDevicePropertyCollection c;
  cOxString text("1000.0V");
  // The text is edited in place: the caller's string has lost its unit afterwards. Code that needs
  // the original answer must copy it first.
  EXPECT_TRUE(c.createPropertyDoubleValue(type_vmeas, text));
  EXPECT_EQ(text, "1000.0");
  EXPECT_EQ(c.properties.at(type_vmeas).realValue, 1000.0);

  // A milli prefix survives and makes the text unreadable.
  cOxString current("2mA");
  // Only the "A" is cut, and "2m" is not a number. The text is refused before a property is
  // created, so no scaled or zero value gets in.
  EXPECT_FALSE(c.createPropertyDoubleValue(type_imeas, current));
  EXPECT_EQ(c.properties.count(type_imeas), 0u);
}

TEST(cDevicePropertyCollection, integerCreateAndSetFollowTheirOwnComparisonRules) {
  cDevicePropertyCollection c;
  // Set on a missing property returns false and creates nothing, so false can mean "absent" as
  // well as "unchanged".
  EXPECT_FALSE(c.setPropertyIntegerValue(type_switch, 8));
  EXPECT_EQ(c.properties.count(type_switch), 0u);
  EXPECT_TRUE(c.createPropertyIntegerValue(type_switch, 8));
  EXPECT_EQ(c.properties.at(type_switch).dataType, data_int32);
  EXPECT_FALSE(c.createPropertyIntegerValue(type_switch, 8));
  EXPECT_TRUE(c.createPropertyIntegerValue(type_switch, 9));
  EXPECT_FALSE(c.setPropertyIntegerValue(type_switch, 9));
  EXPECT_TRUE(c.setPropertyIntegerValue(type_switch, -1));
  EXPECT_EQ(c.properties.at(type_switch).integerValue, -1);

  // Real and text data cannot be read as integers, so nothing changes.
  c.createPropertyDoubleValue(type_vset, 2.5);
  // The stored data type decides, not the new value: an integer does not overwrite a real or a
  // text, and false is returned with the old value kept.
  EXPECT_FALSE(c.createPropertyIntegerValue(type_vset, 3));
  EXPECT_EQ(c.properties.at(type_vset).realValue, 2.5);
  c.createPropertyStringValue(type_firmware_528, "N06C2");
  EXPECT_FALSE(c.createPropertyIntegerValue(type_firmware_528, 3));
  int value = 0;
  EXPECT_FALSE(c.getPropertyValueAsInteger(type_vset, value));
}

TEST(cDevicePropertyCollection, packedFieldsCompareTheirFieldOnCreateAndTheWholeWordOnSet) {
  cDevicePropertyCollection c;
  // A one-bit field at bit 2 of the word. Reading it gives (4 >> 2) & 1 = 1, which is the value
  // that create compares with.
  cDeviceProperty field(propertyType(700));
  field.dataType = data_field_1bit;
  field.index = 2;
  field.integerValue = 0b100;  // field holds 1
  c.insertProperty(field);
  EXPECT_FALSE(c.createPropertyIntegerValue(propertyType(700), 1));
  // Set compares 1 with the whole word 4 and reports a change, yet writing 1 into bit 2 leaves the
  // word at 0b100. Create compares the field and reports none for the same value.
  EXPECT_TRUE(c.setPropertyIntegerValue(propertyType(700), 1));  // word 4 differs from 1
  EXPECT_EQ(c.properties.at(propertyType(700)).integerValue, 0b100);
  // The field goes from 1 to 0, so bit 2 is cleared and the word becomes 0.
  EXPECT_TRUE(c.createPropertyIntegerValue(propertyType(700), 0));
  EXPECT_EQ(c.properties.at(propertyType(700)).integerValue, 0);
}

TEST(cDevicePropertyCollection, integerTextsAreDecimalOrHashHexAndMustBeWhole) {
  struct row {
    const char* text;
    bool accepted;
    int value;
  };
  // "#1F" is hexadecimal, 16 + 15 = 31. "12x" shows that trailing characters spoil the whole text,
  // and "8V" fails likewise because Switch has no unit that could be cut.
  const row rows[] = {{"42", true, 42},  {"#1F", true, 31}, {"-3", true, -3},
                      {"12x", false, 0}, {"", false, 0},    {"8V", false, 0}};
  for (const row& r : rows) {
    cDevicePropertyCollection c;
    cOxString text(r.text);
    EXPECT_EQ(c.createPropertyIntegerValue(type_switch, text), r.accepted) << r.text;
    int value = 0;
    // A refused text must leave no property behind, so the getter has to fail exactly where create
    // did.
    EXPECT_EQ(c.getPropertyValueAsInteger(type_switch, value), r.accepted) << r.text;
    if (r.accepted) {
      EXPECT_EQ(value, r.value) << r.text;
    }
  }
}

TEST(cDevicePropertyCollection, stringAndSetOperationsOnAbsentTypesCreateNothing) {
  cDevicePropertyCollection c = moduleWithChannels(1);
  EXPECT_FALSE(c.setPropertyDoubleValue(type_vset, 1.0));
  EXPECT_FALSE(c.setPropertyStringValue(type_description_529, "x"));
  EXPECT_FALSE(c.setSubPropertyDoubleValue(0, type_vset, 1.0));
  EXPECT_FALSE(c.setSubPropertyIntegerValue(0, type_switch, 1));
  EXPECT_FALSE(c.setSubPropertyStringValue(0, type_description_529, "x"));
  EXPECT_TRUE(c.properties.empty());
  EXPECT_TRUE(c.channels[0].properties.empty());
  // A failing getter leaves the output untouched, so callers can preset a default and ignore the
  // result.
  std::string text = "kept";
  EXPECT_FALSE(c.getPropertyValueAsString(type_description_529, text));
  EXPECT_EQ(text, "kept");

  EXPECT_TRUE(c.createPropertyStringValue(type_description_529, "ab"));
  EXPECT_FALSE(c.createPropertyStringValue(type_description_529, "ab"));
  EXPECT_TRUE(c.setPropertyStringValue(type_description_529, "abc"));
  EXPECT_TRUE(c.getPropertyValueAsString(type_description_529, text));
  EXPECT_EQ(text, "abc");
}

TEST(cDevicePropertyCollection, channelOperationsRefuseChannelsBeyondTheCount) {
  cDevicePropertyCollection c = moduleWithChannels(2);
  EXPECT_TRUE(c.createSubPropertyDoubleValue(1, type_vset, 1.0));
  EXPECT_TRUE(c.createSubPropertyIntegerValue(1, type_switch, 8));
  EXPECT_TRUE(c.createSubPropertyStringValue(1, propertyType(87), "out"));
  EXPECT_TRUE(c.setSubPropertyDoubleValue(1, type_vset, 2.0));
  // Index 2 is the first one past two channels. The call is refused; it neither adds a channel nor
  // falls back to the module, whose own properties stay empty.
  EXPECT_FALSE(c.createSubPropertyDoubleValue(2, type_vset, 1.0));
  EXPECT_FALSE(c.createSubPropertyIntegerValue(2, type_switch, 8));
  EXPECT_FALSE(c.createSubPropertyStringValue(2, propertyType(87), "out"));
  EXPECT_FALSE(c.setSubPropertyDoubleValue(2, type_vset, 1.0));
  EXPECT_TRUE(c.properties.empty());
}

TEST(cDevicePropertyCollection, listAnswersGoToTheChannelsInOrder) {
  cDevicePropertyCollection c = moduleWithChannels(3);
  bool changed = false;
  // Mode texts count from 1 and stored indices from 0, so "1" becomes 0 and "3" becomes 2. The
  // list is one short, and channel 2 is left without the property.
  auto modes = texts({"1", "3"});
  c.createAllSubPropertyIntegerValue(type_output_mode_index, modes, changed);
  EXPECT_TRUE(changed);
  int value = -1;
  ASSERT_TRUE(c.channels[0].getPropertyValueAsInteger(type_output_mode_index, value));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(c.channels[1].getPropertyValueAsInteger(type_output_mode_index, value));
  EXPECT_EQ(value, 2);
  EXPECT_EQ(c.channels[2].properties.count(type_output_mode_index), 0u);

  // "n" is stored as 0 and "p" as 1. Any other letter such as "x" is skipped, which leaves that
  // channel without a value instead of with a wrong one.
  auto polarities = texts({"n", "p", "x"});
  c.createAllSubPropertyIntegerValue(type_output_polarity, polarities, changed);
  ASSERT_TRUE(c.channels[0].getPropertyValueAsInteger(type_output_polarity, value));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(c.channels[1].getPropertyValueAsInteger(type_output_polarity, value));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(c.channels[2].properties.count(type_output_polarity), 0u);

  // Four cases in one list: 1e-16 is noise and stored as 0, "abc" is skipped without shifting the
  // later values, "12.5v" reaches channel 2, and "99" has no channel and is dropped.
  auto voltages = texts({"1e-16V", "abc", "12.5v", "99"});
  c.createAllSubPropertyDoubleValue(type_vmeas, voltages, changed);
  double v = -1;
  ASSERT_TRUE(c.channels[0].getPropertyValueAsDouble(type_vmeas, v));
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(c.channels[1].properties.count(type_vmeas), 0u);
  ASSERT_TRUE(c.channels[2].getPropertyValueAsDouble(type_vmeas, v));
  EXPECT_EQ(v, 12.5);

  // The same answer again changes nothing, and `changed` is never reset.
  bool again = false;
  // "0" equals the 0.0 stored after noise removal, and the empty text is skipped, so nothing
  // counts as changed.
  auto same = texts({"0", "", "12.5"});
  c.createAllSubPropertyDoubleValue(type_vmeas, same, again);
  EXPECT_FALSE(again);
  again = true;
  c.createAllSubPropertyDoubleValue(type_vmeas, same, again);
  EXPECT_TRUE(again);
}

// The simulated module answers a channel's queries and takes its settings;
// a setting it refuses changes nothing.
TEST(cDevicePropertyCollection, simulatedChannelsAnswerQueriesAndTakeSettings) {
  cDevicePropertyCollection module;
  module.initModule(zel::interface_zav, true);
  ASSERT_GE(module.channels.size(), 2u);
  struct cLine {
    const char* command;
    const char* answer;
    bool changed;
  };
  // The lines run in order on one module, and queries read back what earlier settings wrote, so
  // they cannot be reordered freely. The refused settings, polarity x and mode 0, still return
  // true with an empty answer; only `changed` tells them from accepted ones.
  const cLine lines[] = {
      {":CONF:OUTP:POL n,(@1)", "", true},
      {":CONF:OUTP:POL? (@0-1)", "p,n", false},
      {":CONF:OUTP:POL x,(@1)", "", false},
      {":CONF:OUTP:POL:LIST? (@1)", "p,n", false},
      {":CONF:OUTP:MODE 2,(@0)", "", true},
      {":CONF:OUTP:MODE? (@0)", "2", false},
      {":CONF:OUTP:MODE 0,(@0)", "", false},
      {":CONF:TRIP:TIME 250,(@1)", "", true},
      {":CONF:TRIP:TIME? (@1)", "250ms", false},
      {":EV:MASK 12,(@0)", "", true},
      {":READ:CHAN:EV:MASK? (@0)", "12", false},
      {":CURR:BOU 0.001,(@0)", "", true},
      {":READ:CURR:BOU? (@0)", "0.001A", false},
      {":VOLT 125.5,(@1)", "", true},
      {":READ:VOLT? (@1)", "125.5V", false},
      {":VOLT ON,(@0)", "", true},
      {":READ:CHAN:CONT? (@0)", "8", false},
      {":EVENT CLEAR,(@0)", "", true},
      {":READ:CHAN:EV:STAT? (@0)", "0", false},
  };
  for (const cLine& line : lines) {
    cOxString answer;
    // Starts at false for each line, so a true left by an earlier setting cannot pass for the
    // result of a query.
    bool changed = false;
    EXPECT_TRUE(module.handleScpiAgendRequestImpl(cOxString(line.command), answer, changed)) << line.command;
    EXPECT_EQ(std::string(answer), line.answer) << line.command;
    EXPECT_EQ(changed, line.changed) << line.command;
  }
}

TEST(cDevicePropertyCollection, removeUnitFromStringCutsOneSuffixOfTheDefaultUnit) {
  struct row {
    int type;
    const char* text;
    const char* left;
  };
  // The unit comes from the property type, not from the text. One-letter units match in either
  // case, while "%/s" and "ms" must match exactly, so "250MS" stays as it is. One suffix is cut at
  // most: "1000.0VV" becomes "1000.0V".
  const row rows[] = {
      {182, "1000.0V", "1000.0"},
      {182, "1000.0v", "1000.0"},
      {182, "1000.0VV", "1000.0V"},
      {518, "35.5C", "35.5"},
      {518, "35.5c", "35.5"},
      {184, "1E-6A", "1E-6"},
      {184, "2mA", "2m"},
      {319, "5%/s", "5"},
      {319, "5%/S", "5%/S"},
      {317, "105%", "105"},
      {578, "250ms", "250"},
      {578, "250MS", "250MS"},
      {188, "8V", "8V"},
      {182, "", ""},
  };
  for (const row& r : rows) {
    cOxString text(r.text);
    cDevicePropertyCollection::removeUnitFromString(text, propertyType(r.type));
    EXPECT_EQ(text, r.left) << r.type << " " << r.text;
  }
}

TEST(cDevicePropertyCollection, queriesAreGivenUpAfterThreeFailuresUntilASuccess) {
  cDevicePropertyCollection c;
  // A query number without a record counts as available, so nothing has to be set up before the
  // first query.
  EXPECT_TRUE(c.checkPropertyIsAvailable(5));
  c.queryFailed(10);
  std::vector<uint32_t> expected(11, 0);
  expected[10] = 1;
  EXPECT_EQ(c.queryFailures, expected);

  // Two failures are tolerated and the third one gives the query up. A single success makes it
  // available again.
  c.queryFailed(3);
  c.queryFailed(3);
  EXPECT_TRUE(c.checkPropertyIsAvailable(3));
  c.queryFailed(3);
  EXPECT_FALSE(c.checkPropertyIsAvailable(3));
  c.querySucceeded(3);
  EXPECT_TRUE(c.checkPropertyIsAvailable(3));

  c.querySucceeded(40);  // a success never grows the record
  EXPECT_EQ(c.queryFailures.size(), 11u);

  // Marking a query unavailable extends the record up to it, here to 21 counters. Further failures
  // must not bring it back, but setting it to true does so at once.
  c.setPropertyIsAvailable(20, false);
  EXPECT_EQ(c.queryFailures.size(), 21u);
  for (int i = 0; i < 5; ++i) c.queryFailed(20);
  EXPECT_FALSE(c.checkPropertyIsAvailable(20));
  c.setPropertyIsAvailable(20, true);
  EXPECT_TRUE(c.checkPropertyIsAvailable(20));
}

TEST(cDevicePropertyCollection, channelLimitsFollowTheModulePercentages) {
  cDevicePropertyCollection module = moduleWithChannels(2);
  // Starts at true to show that the function resets the flag, unlike the createAll functions,
  // which only ever set it.
  bool changed = true;
  module.createPropertyDoubleValue(type_hardware_voltage_limit, 105.0);
  module.computeAllSubPropertyVoltageCurrentLimits(changed);
  EXPECT_FALSE(changed) << "318 missing: nothing happens";

  module.createPropertyDoubleValue(type_hardware_current_limit, 95.0);
  module.createSubPropertyDoubleValue(0, type_nominal_voltage, 2000.0);
  module.createSubPropertyDoubleValue(0, type_nominal_current, 0.002);
  // Channel 1 has a nominal voltage but no nominal current. Both are needed, so it does not even
  // get the voltage limit.
  module.createSubPropertyDoubleValue(1, type_nominal_voltage, 500.0);  // no nominal current
  module.computeAllSubPropertyVoltageCurrentLimits(changed);
  EXPECT_TRUE(changed);
  double v = 0;
  ASSERT_TRUE(module.channels[0].getPropertyValueAsDouble(type_hardware_voltage_limit_583, v));
  // Limit = nominal value × module percentage / 100: 2000 × 105 / 100 = 2100, and for the current
  // 0.002 × 95 / 100 = 0.0019.
  EXPECT_DOUBLE_EQ(v, 2100.0);
  ASSERT_TRUE(module.channels[0].getPropertyValueAsDouble(type_hardware_current_limit_584, v));
  EXPECT_DOUBLE_EQ(v, 0.0019);
  EXPECT_EQ(module.channels[1].properties.count(type_hardware_voltage_limit_583), 0u);

  // A new value of an existing limit does not count as a change.
  module.setPropertyDoubleValue(type_hardware_voltage_limit, 50.0);
  module.computeAllSubPropertyVoltageCurrentLimits(changed);
  EXPECT_FALSE(changed);
  ASSERT_TRUE(module.channels[0].getPropertyValueAsDouble(type_hardware_voltage_limit_583, v));
  EXPECT_DOUBLE_EQ(v, 1000.0);
}

TEST(cDevicePropertyCollection, updatePropertyCopiesTheStoredValueButKeepsTheAddress) {
  cDevicePropertyCollection channel;
  channel.insertProperty<float>(type_vset, 12.5f);
  // The request says which property is wanted and where it belongs. The stored copy has no such
  // address, so taking it over whole would lose crate, slot and channel.
  cDeviceProperty request(type_vset);
  request.crateIndex = 1;
  request.slotIndex = 2;
  request.channelIndex = 3;
  ASSERT_TRUE(channel.updateProperty(request));
  EXPECT_EQ(request.realValue, 12.5);
  EXPECT_EQ(request.dataType, data_float);
  EXPECT_EQ(request.unit, unit_V);
  EXPECT_EQ(request.crateIndex, 1u);
  EXPECT_EQ(request.slotIndex, 2u);
  EXPECT_EQ(request.channelIndex, 3u);

  cDeviceProperty other;
  other.realValue = 7.0;
  // The form with a separate type writes that type into the object even when the property is
  // missing; value and result show that nothing was found.
  EXPECT_FALSE(channel.updateProperty(type_vmeas, other));
  EXPECT_EQ(other.type, type_vmeas);
  EXPECT_EQ(other.realValue, 7.0);
}

TEST(cDevicePropertyCollection, updatePropertyDerivesFlagsFromTheirWord) {
  cDevicePropertyCollection channel;
  cDeviceProperty onOff(type_on_off);
  // The On/Off flag is never stored itself. It is derived from the Switch word and cannot be
  // filled until that word exists.
  EXPECT_FALSE(channel.updateProperty(onOff));

  channel.insertProperty<unsigned long long>(type_switch, 8);
  ASSERT_TRUE(channel.updateProperty(onOff));
  EXPECT_EQ(onOff.type, type_on_off);
  EXPECT_EQ(onOff.dataType, data_flags_int64);
  EXPECT_EQ(onOff.index, 3u);
  // The flag carries the whole word, not 0 or 1: the 8 is bit 3, the bit named by index.
  EXPECT_EQ(onOff.integerValue, 8);
  EXPECT_TRUE(onOff.writable);

  // A flag of the status word (235, "On") is filled from word 180.
  cDeviceProperty on(propertyType(235));
  on.dataType = data_flags_uint64;
  on.index = 3;
  EXPECT_FALSE(channel.updateProperty(on));
  // Bit 32 is set to show the cut to 32 bits: 0x1'0000'0098 arrives as 0x98.
  channel.insertProperty<unsigned long long>(type_status, 0x1'0000'0098ULL);
  ASSERT_TRUE(channel.updateProperty(on));
  EXPECT_EQ(on.type, propertyType(235));
  EXPECT_EQ(on.integerValue, 0x98) << "low 32 bits of the word";
}

TEST(cDevicePropertyCollection, modeAndPolarityAreWritableOnlyWhileTheChannelIsOff) {
  struct row {
    bool hasSwitch;
    unsigned long long control;
    bool writable;
  };
  // Only bit 3 matters: 40 = 32 + 8 has it and locks the properties, while 32 alone does not. A
  // missing Switch counts as not writable, since the channel cannot be shown to be off.
  const row rows[] = {
      {true, 0, true}, {true, 8, false}, {true, 40, false}, {true, 32, true}, {false, 0, false}};
  for (const row& r : rows) {
    cDevicePropertyCollection channel;
    channel.insertProperty<unsigned long long>(type_output_polarity, 1);
    if (r.hasSwitch) channel.insertProperty<unsigned long long>(type_switch, r.control);
    cDeviceProperty request(type_output_polarity);
    ASSERT_TRUE(channel.updateProperty(request));
    EXPECT_EQ(request.writable, r.writable) << r.hasSwitch << " " << r.control;
    // Calls the rule directly on a fresh property, which must agree with what updateProperty gave
    // for the same Switch.
    cDeviceProperty mode(type_output_mode_index);
    channel.setPropReadWrite(mode);
    EXPECT_EQ(mode.writable, r.writable);
    cDeviceProperty vset(type_vset);
    vset.writable = false;
    channel.setPropReadWrite(vset);
    EXPECT_FALSE(vset.writable) << "other types are left alone";
  }
}

TEST(cDevicePropertyCollection, writeDataLockedStoresPlainValuesOfTheBaseType) {
  cDevicePropertyCollection c;
  c.insertProperty<float>(type_vset, 1.0f);
  c.insertProperty<unsigned long long>(type_switch, 0);
  c.createPropertyStringValue(propertyType(87), "out");
  c.insertProperty<unsigned long long>(type_output_polarity, 0);  // an enumeration
  const device::cWriteDataOptions options;

  cDeviceProperty vset(type_vset, 1.0);
  // Writing an equal value returns false, so false is no sign of an error here.
  EXPECT_FALSE(c.writeDataLocked(vset, options));
  vset.realValue = 2.0;
  EXPECT_TRUE(c.writeDataLocked(vset, options));
  EXPECT_EQ(c.properties.at(type_vset).realValue, 2.0);
  vset.realValue = kQuietNaN;
  EXPECT_TRUE(c.writeDataLocked(vset, options));
  EXPECT_TRUE(c.writeDataLocked(vset, options)) << "NaN never equals";

  // A flag of the control word (445, "On") writes into word 188.
  cDeviceProperty on(propertyType(445));
  // A flag is written as its complete word: 8 is bit 3 in position, not the value 1. It ends up in
  // the Switch property, and no property 445 is needed.
  on.integerValue = 8;
  EXPECT_TRUE(c.writeDataLocked(on, options));
  EXPECT_EQ(c.properties.at(type_switch).integerValue, 8);
  EXPECT_FALSE(c.writeDataLocked(on, options));

  cDeviceProperty name(propertyType(87));
  name.text = "HV 1";
  EXPECT_TRUE(c.writeDataLocked(name, options));
  EXPECT_EQ(c.properties.at(propertyType(87)).text, "HV 1");

  cDeviceProperty polarity(type_output_polarity);
  // Inserting the polarity turned it into an enumeration, and this function leaves enumerations
  // alone, so the stored 0 survives.
  polarity.integerValue = 1;
  EXPECT_FALSE(c.writeDataLocked(polarity, options));
  EXPECT_EQ(c.properties.at(type_output_polarity).integerValue, 0);

  // A write never creates a property; an absent type is refused.
  EXPECT_FALSE(c.writeDataLocked(cDeviceProperty(type_iset, 1.0), options));
  EXPECT_EQ(c.properties.count(type_iset), 0u);
}

TEST(cDevicePropertyCollection, readersConvertTheStoredValue) {
  cDevicePropertyCollection c;
  c.createPropertyDoubleValue(type_vset, 0.1);
  float f = 0;
  ASSERT_TRUE(c.getPropertyValueAsFloat(type_vset, f));
  // The value is stored as double and narrowed on reading, so it is compared with 0.1f, not with
  // 0.1.
  EXPECT_EQ(f, 0.1f);
  c.createPropertyStringValue(type_firmware_528, "E08F2");
  double d = 5;
  // The real reader does not check the data type. A text property yields its unused real value 0.0
  // with a true result, so true does not prove that the property is numeric.
  ASSERT_TRUE(c.getPropertyValueAsDouble(type_firmware_528, d)) << "whatever real it holds";
  EXPECT_EQ(d, 0.0);
  std::string text;
  ASSERT_TRUE(c.getPropertyValueAsString(type_firmware_528, text));
  EXPECT_EQ(text, "E08F2");
  EXPECT_FALSE(c.getPropertyValueAsFloat(type_iset, f));
}

TEST(cDevicePropertyCollection, textPartsJoinInOrder) {
  cDevicePropertyCollection c;
  // The empty part adds nothing, and no separator is put between the parts.
  c.textParts = {"ab", "", "c"};
  EXPECT_EQ(c.catTmpData(), "abc");
}

TEST(cDevicePropertyCollection, snmpHexStringBitsAreNumberedFromTheTopOfEachOctet) {
  // In the first two octets the bit order is mirrored: 0 becomes 7 and 8 becomes 15. Bits 16 to 39
  // are mirrored and moved up by one octet, so 16 becomes 24 + 7 = 31. From 40 on, 32 is
  // subtracted: 100 becomes 68.
  const std::pair<unsigned, unsigned> rows[] = {{0, 7},   {7, 0},   {8, 15},  {15, 8},
                                                {16, 31}, {23, 24}, {24, 39}, {31, 32},
                                                {32, 47}, {39, 40}, {40, 8},  {100, 68}};
  for (auto [bit, converted] : rows) {
    EXPECT_EQ(cDevicePropertyCollection::snmpHexStringBitConversion(bit), converted) << bit;
  }
}

TEST(cDevicePropertyCollection, channelFifteenIsChannelZeroOnlyForOneFirmwareWithFewChannels) {
  struct row {
    const char* firmware;
    unsigned channels;
    unsigned channel;
    unsigned fixed;
  };
  // The correction needs three things together: the exact firmware text, index 15 and fewer than
  // 15 channels. With 15 or more channels the index stays 15, and a trailing blank in the firmware
  // text is enough to prevent a match.
  const row rows[] = {{"N06C2", 4, 15, 0},   {"N06C2", 14, 15, 0}, {"N06C2", 15, 15, 15},
                      {"N06C2", 16, 15, 15}, {"N04C2", 4, 15, 15}, {"N06C2 ", 4, 15, 15},
                      {"N06C2", 4, 3, 3},    {"", 4, 15, 15}};
  for (const row& r : rows) {
    cDevicePropertyCollection module = moduleWithChannels(r.channels);
    // An empty text stands for a module whose firmware property is absent, so the lookup itself
    // fails.
    if (*r.firmware != '\0') module.createPropertyStringValue(type_firmware_528, r.firmware);
    // The correction works in place and accepts both integer widths, so both calls are checked
    // with the same input.
    unsigned int wide = r.channel;
    unsigned char narrow = static_cast<unsigned char>(r.channel);
    module.fixChannelIndexBug(wide);
    module.fixChannelIndexBug(narrow);
    EXPECT_EQ(wide, r.fixed) << r.firmware << " " << r.channels;
    EXPECT_EQ(narrow, r.fixed) << r.firmware << " " << r.channels;
  }
}

// Live curves: a real curve store with one section.
class cDevicePropertyCollectionCurveTest : public ::testing::Test {
 protected:
  // Finds or creates the curve and returns its index, the number a collection keeps in its curve
  // index property. The Locked suffix asks for the section's mutex to be held.
  unsigned variable(const std::string& name) {
    cOxScopedLock lock(section->mutex());
    return section->findOrPushVariableLocked(name, 100);
  }
  unsigned samples(unsigned index) {
    cOxScopedLock lock(section->mutex());
    return section->variables().at(index).getNumberOfValues();
  }
  // lockAndGetLastValue takes the lock itself, so none is taken here, in contrast to the two
  // helpers above.
  double lastY(unsigned index) {
    double x = 0;
    double y = 0;
    EXPECT_TRUE(section->lockAndGetLastValue(index, x, y));
    return y;
  }

  // Must stay declared before `section`: members are initialised in declaration order, and the
  // section pointer is obtained from this object.
  cZelCurveData curves;
  cOxWpDataSection* section = curves.lockAndFindOrPushSection("module 0");
};

TEST_F(cDevicePropertyCollectionCurveTest, moduleValuesAreStoredAndPushedIntoTheirCurves) {
  cDevicePropertyCollection module;
  module.curveSection = section;
  const unsigned temp = variable("Temp");
  const unsigned five = variable("5V Supply");
  // Links a measured value to its curve: index_0 serves the temperature and index_1 the 5 V
  // supply. index_2, for 24 V, is left out on purpose.
  module.insertProperty<unsigned long long>(type_curve_index_0, temp);
  module.insertProperty<unsigned long long>(type_curve_index_1, five);

  cOxString text("35.5C");
  EXPECT_TRUE(module.setModuleTemperature(text));
  EXPECT_EQ(samples(temp), 1u);
  EXPECT_EQ(lastY(temp), 35.5);
  cOxString same("35.5");
  // The bool speaks of the stored value only. A steady reading returns false but is still plotted,
  // or the curve would have gaps.
  EXPECT_FALSE(module.setModuleTemperature(same)) << "stored value unchanged";
  EXPECT_EQ(samples(temp), 2u) << "but every reading is a sample";

  cOxString bad("hot");
  // An unreadable text returns false as well, but adds no sample, so the count stays at 2.
  EXPECT_FALSE(module.setModuleTemperature(bad));
  EXPECT_EQ(samples(temp), 2u);

  cOxString five5("5.01V");
  EXPECT_TRUE(module.setModuleSupply5V(five5));
  EXPECT_EQ(lastY(five), 5.01);
  // No 24 V curve yet: the value is stored without a sample.
  cOxString twentyFour("24.1V");
  EXPECT_TRUE(module.setModuleSupply24V(twentyFour));
  double v = 0;
  ASSERT_TRUE(module.getPropertyValueAsDouble(type_module_supply_voltage_24v_521, v));
  EXPECT_EQ(v, 24.1);
}

TEST_F(cDevicePropertyCollectionCurveTest, measuredCurrentsFlushNoiseBeforeStoreAndPush) {
  cDevicePropertyCollection module = moduleWithChannels(3);
  const unsigned i0 = variable("Imeas[0]");
  const unsigned i1 = variable("Imeas[1]");
  for (unsigned c = 0; c < 2; ++c) {
    // Channel curves go through the channel's own section pointer; setting it on the module alone
    // would not be the same setup.
    module.channels[c].curveSection = section;
    module.channels[c].insertProperty<unsigned long long>(type_curve_index_7, c == 0 ? i0 : i1);
  }
  bool changed = false;
  // 5e-16 counts as noise and must be 0 both in the property and on the curve. "x" leaves channel
  // 2 without a value, and the last two texts have no channel.
  auto answer = texts({"5e-16A", "1.5E-6A", "x", "2E-6", "9"});
  module.setAllSubMeasuredCurrent(answer, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(lastY(i0), 0.0);
  EXPECT_EQ(lastY(i1), 1.5e-6);
  double v = -1;
  ASSERT_TRUE(module.channels[0].getPropertyValueAsDouble(type_imeas, v));
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(module.channels[2].properties.count(type_imeas), 0u);
}

TEST(cDevicePropertyCollection, measuredValuesWithoutACurveSectionAreOnlyStored) {
  cDevicePropertyCollection module;
  // A curve index alone is not enough: without a section pointer the index must not be followed,
  // and the value is only stored.
  module.insertProperty<unsigned long long>(type_curve_index_0, 0);
  cOxString text("20");
  EXPECT_TRUE(module.setModuleTemperature(text));
  double v = 0;
  ASSERT_TRUE(module.getPropertyValueAsDouble(type_module_temperature_518, v));
  EXPECT_EQ(v, 20.0);
}

}  // namespace
}  // namespace ox3
