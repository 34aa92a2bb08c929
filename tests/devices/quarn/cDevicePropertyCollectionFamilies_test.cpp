/*
 * Checks how a cDevicePropertyCollection is filled and then read back for two module kinds.
 * Initialising with simulation gives a module its values and channels at once; without it the
 * values start unread and resizeChannels adds the channels later. Text lists, split by channel and
 * then by mode, create the modes first and afterwards fill in their voltage and current limits.
 * Names, mode texts and polarity texts are then derived from whatever properties exist. Mode k
 * ties together types 589 + k for the voltage and 605 + k for the current, so many tests check
 * that index arithmetic stays inside its block of sixteen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devices/quarn/cDevicePropertyCollection.h"
#include "tests/devices/devicePropertyTestSupport.h"

namespace ox3 {
namespace {

using test::propertyType;
using namespace deviceProperty;

const auto zav = zel::interface_zav;
// Initialising with this kind gives a module whose deviceKind is 400 and channels of kind 401. A
// zav module keeps its own kind and has channels of kind 402.
const auto zudKind = static_cast<zel::device_interface_type>(304);

// A failed read is reported with the type number but does not stop the test, so the caller goes on
// with whatever value holds.
double realOf(const cDevicePropertyCollection& c, int type) {
  double value = 0;
  EXPECT_TRUE(c.getPropertyValueAsDouble(propertyType(type), value)) << type;
  return value;
}

int integerOf(const cDevicePropertyCollection& c, int type) {
  // Starts at -1 because 0 is a value many of the tests expect.
  int value = -1;
  EXPECT_TRUE(c.getPropertyValueAsInteger(propertyType(type), value)) << type;
  return value;
}

std::vector<std::string> enumTexts(const cDevicePropertyCollection& c, int type) {
  std::vector<std::string> values;
  // The property passed in carries only the type; the mode texts for 580 come from the limits
  // stored in c.
  c.getEnumValues(cDeviceProperty(propertyType(type)), values);
  return values;
}

// A channel with the given mode limits (Vmode[k], Imode[k]).
cDevicePropertyCollection channelWithModes(std::initializer_list<std::pair<float, float>> modes) {
  // Pair k is stored at 589 + k and 605 + k. Use at most sixteen pairs: a seventeenth voltage
  // would go to 589 + 16 = 605, which is the current of mode 0.
  cDevicePropertyCollection channel;
  int k = 0;
  for (auto [v, i] : modes) {
    channel.insertProperty<float>(propertyType(589 + k), v);
    channel.insertProperty<float>(propertyType(605 + k), i);
    ++k;
  }
  return channel;
}

TEST(cDevicePropertyCollectionFamilies, simulatedZavModuleIsComplete) {
  cDevicePropertyCollection module;
  module.initModule(zav, true);
  EXPECT_EQ(module.deviceKind, zel::interface_zav);
  EXPECT_EQ(module.properties.at(type_firmware_528).text, "N04C2");
  EXPECT_EQ(module.properties.at(type_description_529).text, "DO164-10v805ARU");
  EXPECT_EQ(integerOf(module, 321), 30473);
  // Narrowed to float because the value read back as a double may carry float rounding, which an
  // exact comparison with 24.001 would reject.
  EXPECT_FLOAT_EQ(static_cast<float>(realOf(module, 521)), 24.001f);
  EXPECT_EQ(module.properties.at(propertyType(319)).unit, unit_percent_per_s);
  EXPECT_TRUE(module.properties.at(propertyType(513)).writable);
  EXPECT_FALSE(module.properties.at(propertyType(321)).writable);
  ASSERT_EQ(module.channels.size(), 4u);
  for (const cDevicePropertyCollection& channel : module.channels) {
    EXPECT_EQ(channel.deviceKind, 402u);
    EXPECT_TRUE(channel.channels.empty());
    EXPECT_EQ(integerOf(channel, 580), 0);
    // The simulated index is an unsigned 64-bit enumeration, while the one created from a mode
    // list is data_enum_int32. Code that switches on the data type has to accept both.
    EXPECT_EQ(channel.properties.at(type_output_mode_index).dataType, data_enum_uint64);
    EXPECT_EQ(integerOf(channel, 581), 1);
    EXPECT_EQ(integerOf(channel, 577), 4);
    EXPECT_EQ(channel.properties.at(propertyType(578)).dataType, data_uint64);
    EXPECT_FLOAT_EQ(static_cast<float>(realOf(channel, 583)), 4.321f);
    // Each text joins the voltage and current of one mode, with amperes shown as milliamperes.
    // Index 0 selects the first text, which getOutputModeAsString returns below.
    EXPECT_EQ(enumTexts(channel, 580),
              std::vector<std::string>({"2000V/4mA", "4000V/3mA", "6000V/2mA"}));
    EXPECT_EQ(channel.getOutputPolarityAsString(), "positive");
    EXPECT_EQ(channel.getOutputModeAsString(), "2000V/4mA");
  }
}

TEST(cDevicePropertyCollectionFamilies, simulatedZudModuleHasSixteenPlainChannels) {
  cDevicePropertyCollection module;
  module.initModule(zudKind, true);
  EXPECT_EQ(module.deviceKind, 400u);
  EXPECT_EQ(module.properties.at(type_firmware_528).text, "E08F2");
  // Stops the test here on a wrong count, since channels[15] would otherwise be read out of range.
  ASSERT_EQ(module.channels.size(), 16u);
  const cDevicePropertyCollection& channel = module.channels[15];
  EXPECT_EQ(channel.deviceKind, 401u);
  EXPECT_EQ(integerOf(channel, 188), 8);
  EXPECT_EQ(integerOf(channel, 179), 2);
  // This channel kind has neither mode nor polarity, and the text getters answer with an empty
  // string instead of a default such as "negative".
  EXPECT_EQ(channel.properties.count(type_output_mode_index), 0u);
  EXPECT_EQ(channel.properties.count(type_output_polarity), 0u);
  EXPECT_EQ(channel.getOutputModeAsString(), "");
  EXPECT_EQ(channel.getOutputPolarityAsString(), "");
}

TEST(cDevicePropertyCollectionFamilies, foundModuleStartsUnreadAndGetsChannelsLater) {
  cDevicePropertyCollection module;
  // Nonzero leftovers show that initModule restarts the query sequence and drops the count of
  // pending requests.
  module.nextQueryStep = 7;
  module.pendingRequests = 2;
  module.initModule(zudKind, false);
  EXPECT_EQ(module.deviceKind, 400u);
  EXPECT_EQ(module.nextQueryStep, 0u);
  EXPECT_EQ(module.pendingRequests, 0);
  EXPECT_EQ(module.properties.at(type_firmware_528).text, "");
  EXPECT_EQ(module.properties.at(type_description_529).text, "");
  // An unread real is NaN, an unread integer 0 and an unread text empty. NaN compares unequal even
  // to itself, hence isnan.
  EXPECT_TRUE(std::isnan(realOf(module, 518)));
  EXPECT_EQ(integerOf(module, 525), 0);
  EXPECT_TRUE(module.channels.empty());

  // The return value tells whether the channels were rebuilt. Going from 0 to 16 gives true,
  // asking for 16 again gives false and keeps the 5.0 written below, and going to 2 gives true
  // with channel 0 unread again.
  EXPECT_TRUE(module.resizeChannels(16));
  ASSERT_EQ(module.channels.size(), 16u);
  EXPECT_EQ(module.channels[0].deviceKind, 401u);
  EXPECT_TRUE(std::isnan(realOf(module.channels[0], 189)));
  EXPECT_EQ(module.channels[0].properties.count(propertyType(577)), 0u) << "only simulated";
  module.channels[0].setPropertyDoubleValue(type_vset, 5.0);
  EXPECT_FALSE(module.resizeChannels(16));
  EXPECT_EQ(realOf(module.channels[0], 189), 5.0);
  EXPECT_TRUE(module.resizeChannels(2));
  EXPECT_TRUE(std::isnan(realOf(module.channels[0], 189))) << "a resize discards values";
}

TEST(cDevicePropertyCollectionFamilies, zavModuleResizesIntoZavChannels) {
  cDevicePropertyCollection module;
  module.initModule(zav, false);
  EXPECT_TRUE(module.channels.empty());
  EXPECT_EQ(module.properties.at(type_firmware_528).text, "");
  // The kind of the new channels follows from the module, so initModule has to run first: 402
  // here, 401 for the other kind.
  EXPECT_TRUE(module.resizeChannels(4));
  EXPECT_EQ(module.channels[3].deviceKind, 402u);
  // Without simulation the modes arrive later through the lists.
  EXPECT_EQ(module.channels[3].properties.count(type_output_mode_index), 0u);
}

TEST(cDevicePropertyCollectionFamilies, repeatedInitialisationKeepsValues) {
  cDevicePropertyCollection channel;
  // The value exists before initialisation, which must only add what is missing: 250.0 stays,
  // while type 180 is created with 152.
  channel.createPropertyDoubleValue(type_vset, 250.0);
  channel.initZudChannel(true);
  EXPECT_EQ(realOf(channel, 189), 250.0);
  EXPECT_EQ(integerOf(channel, 180), 152);

  cDevicePropertyCollection module;
  module.initModule(zav, true);
  // Unlike the set voltage above, this text is overwritten by the next simulated initialisation.
  module.setPropertyStringValue(type_firmware_528, "N06C2");
  module.initModule(zav, true);
  EXPECT_EQ(module.properties.at(type_firmware_528).text, "N04C2")
      << "a simulated ZAV module always names its firmware";
}

TEST(cDevicePropertyCollectionFamilies, modeNumbersCreateModesPerChannel) {
  cDevicePropertyCollection module;
  module.initModuleChannels(zav, 3, false);
  bool changed = false;
  // Semicolons separate channels and commas separate mode numbers, which count from 1. Channel 0
  // gets modes 1 to 3, stored at offsets 0 to 2. Channel 1 gets 1 and 2, while 17, 0 and x are
  // dropped. The blank third piece leaves channel 2 without a mode index.
  module.createAllSubPropertyModeList(cOxString(" 1, 2 ,3 ; 1,2,17,0,x ; "), changed);
  EXPECT_TRUE(changed);
  const auto& ch0 = module.channels[0];
  EXPECT_EQ(integerOf(ch0, 580), 0);
  EXPECT_EQ(ch0.properties.at(type_output_mode_index).dataType, data_enum_int32);
  for (int k = 0; k < 3; ++k) {
    // A new mode starts with both limits at 0 until the voltage and current lists arrive.
    EXPECT_EQ(realOf(ch0, 589 + k), 0.0);
    EXPECT_EQ(realOf(ch0, 605 + k), 0.0);
  }
  const auto& ch1 = module.channels[1];
  EXPECT_EQ(ch1.properties.count(propertyType(590)), 1u);
  EXPECT_EQ(ch1.properties.count(propertyType(591)), 0u);
  EXPECT_EQ(module.channels[2].properties.count(type_output_mode_index), 0u);

  bool again = false;
  // Mode 1 already exists on channel 0, yet the flag is set, so it does not mean that something
  // new was created.
  module.createAllSubPropertyModeList(cOxString("1"), again);
  EXPECT_TRUE(again) << "every valid number counts";
  bool none = false;
  module.createAllSubPropertyModeList(cOxString("0,17;x"), none);
  EXPECT_FALSE(none);
}

TEST(cDevicePropertyCollectionFamilies, modeLimitsUpdateOnlyExistingModes) {
  cDevicePropertyCollection module;
  module.initModuleChannels(zav, 2, false);
  bool changed = false;
  module.createAllSubPropertyModeList(cOxString("1;1,2"), changed);

  changed = false;
  // The unit may be in either case. Channel 0 has only mode 1, so 4000V finds no place. In the
  // second piece the empty entry still holds its position, which puts -3000 into mode 2 at type
  // 590.
  module.createAllSubPropertyVoltageModeList(cOxString("2000v,4000V;,-3000V"), changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(realOf(module.channels[0], 589), 2000.0);
  EXPECT_EQ(module.channels[0].properties.count(propertyType(590)), 0u);
  EXPECT_EQ(realOf(module.channels[1], 589), 0.0) << "an empty piece is passed over";
  EXPECT_EQ(realOf(module.channels[1], 590), -3000.0);

  changed = false;
  // The same value as stored is no change, unlike in the mode list, where a repeated number sets
  // the flag.
  module.createAllSubPropertyVoltageModeList(cOxString("2000"), changed);
  EXPECT_FALSE(changed);
  // Text that is not a number reads as 0, which differs from the stored 2000 and therefore counts
  // as a change.
  module.createAllSubPropertyVoltageModeList(cOxString("junk"), changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(realOf(module.channels[0], 589), 0.0) << "not a number counts as 0";

  changed = false;
  module.createAllSubPropertyCurrentModeList(cOxString("0.004A;0.003a,0.002"), changed);
  EXPECT_TRUE(changed);
  // Compared exactly with a double, so a limit taken from a list must not pick up float rounding
  // on its way to the reader.
  EXPECT_EQ(realOf(module.channels[0], 605), 0.004);
  EXPECT_EQ(realOf(module.channels[1], 606), 0.002);
}

TEST(cDevicePropertyCollectionFamilies, longLimitListsNeverSpillIntoTheCurrents) {
  cDevicePropertyCollection module;
  module.initModuleChannels(zav, 1, false);
  bool changed = false;
  module.createAllSubPropertyModeList(cOxString("1"), changed);
  module.createAllSubPropertyCurrentModeList(cOxString("0.001"), changed);
  // Builds "1" followed by sixteen times "99". The seventeenth entry has k = 16, and 589 + 16 =
  // 605 is the existing current of mode 1, so without a bound on k the 0.001 would become 99.
  std::string seventeen = "1";
  for (int i = 0; i < 16; ++i) seventeen += ",99";
  module.createAllSubPropertyVoltageModeList(cOxString(seventeen), changed);
  EXPECT_EQ(realOf(module.channels[0], 605), 0.001);
}

TEST(cDevicePropertyCollectionFamilies, polarityListGivesSwitchableChannelsAPolarity) {
  cDevicePropertyCollection module;
  module.initModuleChannels(zav, 4, false);
  // Set beforehand to 1, the opposite of the 0 that the list gives a new polarity, so an overwrite
  // would show.
  module.channels[3].createPropertyIntegerValue(type_output_polarity, 1);
  bool changed = false;
  // A channel needs both letters to be switchable; order, case and blanks do not matter. The lone
  // p gives channel 1 nothing, and the fifth piece has no channel to go to.
  module.createAllSubPropertyPolarityList(cOxString("p,n;p; N,P ;n,p;n,p"), changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(integerOf(module.channels[0], 581), 0);
  EXPECT_EQ(module.channels[1].properties.count(type_output_polarity), 0u);
  EXPECT_EQ(integerOf(module.channels[2], 581), 0);
  EXPECT_EQ(integerOf(module.channels[3], 581), 1) << "an existing polarity is kept";
  EXPECT_EQ(module.channels[0].properties.at(type_output_polarity).dataType, data_enum_int32);

  // The per-channel form takes the text as given.
  cDevicePropertyCollection channel;
  bool single = false;
  // Capitals are not recognised here, whereas " N,P " in the list for all channels was accepted
  // above.
  channel.createPropertyPolarityList(cOxString("N,P"), single);
  EXPECT_FALSE(single);
  channel.createPropertyPolarityList(cOxString("n,p"), single);
  EXPECT_TRUE(single);
}

TEST(cDevicePropertyCollectionFamilies, outputModeTexts) {
  struct row {
    cDevicePropertyCollection channel;
    unsigned index;
    const char* text;
  };
  // When the voltages form a negative and a positive half, only the positive half is numbered. For
  // -500, -1000, 1000, 500 index 0 means the third entry, 1000V, and index 2 would have no text. A
  // single -500 has no counterpart and keeps its sign. Numbers are written with six significant
  // digits.
  const row rows[] = {
      {channelWithModes({{2000, 0.004f}, {4000, 0.003f}}), 1, "4000V/3mA"},
      {channelWithModes({{2000, 0.004f}, {4000, 0.003f}}), 2, ""},
      {channelWithModes({{2000, 0.004f}}), 15, ""},
      {channelWithModes({{2000, 0.004f}, {-2000, -0.004f}}), 0, "2000V/4mA"},
      {channelWithModes({{2000, 0.004f}, {-2000, -0.004f}}), 1, ""},
      {channelWithModes({{-500, -0.01f}, {-1000, -0.02f}, {1000, 0.02f}, {500, 0.01f}}), 0,
       "1000V/20mA"},
      {channelWithModes({{-500, -0.01f}, {-1000, -0.02f}, {1000, 0.02f}, {500, 0.01f}}), 1,
       "500V/10mA"},
      {channelWithModes({{-500, -0.01f}}), 0, "-500V/-10mA"},
      {channelWithModes({{1234567, 1e-9f}}), 0, "1.23457e+06V/1e-06mA"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(r.channel.convertOutputModeToString(r.index), r.text) << r.index;
  }

  // A mode needs both limits; a voltage without its current gives no text.
  cDevicePropertyCollection noCurrent;
  noCurrent.insertProperty<float>(propertyType(589), 2000);
  EXPECT_EQ(noCurrent.convertOutputModeToString(0), "");
}

TEST(cDevicePropertyCollectionFamilies, symmetricModesOnTheUpperHalfDoNotReachTheCurrents) {
  // Fifteen voltages are never symmetric (odd); fourteen of them are, and
  // index 14 then points beyond the sixteen modes.
  cDevicePropertyCollection channel;
  // Puts -100 to -700 at 589 to 595 and 100 to 700 at 596 to 602, so index i stands for position i
  // + 7.
  for (int k = 0; k < 7; ++k) {
    channel.insertProperty<float>(propertyType(589 + k), static_cast<float>(-(k + 1) * 100));
    channel.insertProperty<float>(propertyType(589 + 7 + k), static_cast<float>((k + 1) * 100));
  }
  for (int k = 0; k < 16; ++k) channel.insertProperty<float>(propertyType(605 + k), 0.001f);
  // Index 11 means position 18, where 589 + 18 = 607 is a current and 605 + 18 = 623 is this
  // property. Both exist, so only a range check on the position keeps a false text from being
  // formed.
  channel.insertProperty<float>(propertyType(605 + 18), 5.0f);  // a type beyond Imode[15]
  // Position 13 is type 602 and holds 700, the last voltage. Index 7 leads to position 14, where
  // no voltage is stored.
  EXPECT_EQ(channel.convertOutputModeToString(6), "700V/1mA");
  EXPECT_EQ(channel.convertOutputModeToString(7), "");
  EXPECT_EQ(channel.convertOutputModeToString(11), "");
  EXPECT_EQ(channel.convertOutputModeToString(14), "");
}

TEST(cDevicePropertyCollectionFamilies, enumerationTextsAreAppended) {
  cDevicePropertyCollection channel;
  // The entry already present shows that getEnumValues does not clear the vector, so a caller
  // reusing one must empty it. The polarity texts follow in the order of their values, 0 for
  // Negative and 1 for Positive.
  std::vector<std::string> values = {"kept"};
  channel.getEnumValues(cDeviceProperty(propertyType(581)), values);
  EXPECT_EQ(values, std::vector<std::string>({"kept", "Negative", "Positive"}));
  const auto trip = enumTexts(channel, 577);
  ASSERT_EQ(trip.size(), 5u);
  EXPECT_EQ(trip[0], "No Action");
  EXPECT_EQ(trip[3], "Shut down all module channels without ramp");
  EXPECT_EQ(trip[4], "Disable delayed trip function");
  const auto inhibit = enumTexts(channel, 579);
  ASSERT_EQ(inhibit.size(), 5u);
  EXPECT_EQ(inhibit[1], "Ramp down channel");
  EXPECT_EQ(inhibit[4], "Disable external inhibit function");
  // Mode texts depend on the stored limits, and this channel has none. Type 188 has no enumeration
  // texts at all.
  EXPECT_TRUE(enumTexts(channel, 580).empty());
  EXPECT_TRUE(enumTexts(channel, 188).empty());
}

TEST(cDevicePropertyCollectionFamilies, moduleNames) {
  cDevicePropertyCollection module;
  // The name is taken from the description if it is not empty, then from the serial number, and
  // last from the number passed in.
  EXPECT_EQ(module.getModuleName(3), "Module 3");
  module.insertProperty<unsigned long long>(type_serial_number_525, 1105200623);
  EXPECT_EQ(module.getModuleName(3), "1105200623");
  module.createPropertyStringValue(type_description_529, "");
  EXPECT_EQ(module.getModuleName(3), "1105200623");
  module.setPropertyStringValue(type_description_529, "DO164");
  EXPECT_EQ(module.getModuleName(3), "DO164");
}

TEST(cDevicePropertyCollectionFamilies, polarityTexts) {
  // Only 1 reads as positive; any other stored value tested here, even 2, reads as negative.
  const std::pair<int, const char*> rows[] = {{1, "positive"}, {0, "negative"}, {2, "negative"}};
  for (auto [value, text] : rows) {
    cDevicePropertyCollection channel;
    channel.createPropertyIntegerValue(type_output_polarity, value);
    EXPECT_EQ(channel.getOutputPolarityAsString(), text);
  }
}

}  // namespace
}  // namespace ox3
