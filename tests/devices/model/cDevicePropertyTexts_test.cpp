#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/writeWords.h"
#include "devices/quarn/cDevicePropertyCollection.h"
#include "tests/devices/devicePropertyTestSupport.h"

namespace ox3 {
namespace {

using test::propertyType;
using namespace deviceProperty;

bool inAny(int k, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& [first, last] : ranges) {
    if (k >= first && k <= last) return true;
  }
  return false;
}

TEST(DevicePropertyTexts, KindsWithoutFixedNameShowTheirNameText) {
  const std::string given = "given name";
  int fixed = 0;
  for (int k = 0; k <= 700; ++k) {
    if (k == 20 || k == 29 || k == 32 || k == 40) continue;  // named by rule
    const bool noFixedName =
        k > 665 || inAny(k, {{2, 13},    {22, 22},   {24, 24},   {26, 27},   {30, 30},
                             {36, 36},   {41, 49},   {59, 78},   {87, 164},  {166, 169},
                             {267, 268}, {295, 295}, {350, 351}, {398, 398}, {433, 433},
                             {454, 455}, {463, 463}, {469, 469}, {536, 536}, {621, 621}});
    const bool showsGiven = cDeviceProperty::getTypeAsString(propertyType(k), given) == given;
    EXPECT_EQ(showsGiven, noFixedName) << k;
    if (!showsGiven) ++fixed;
  }
  EXPECT_EQ(fixed, 520);
}

TEST(DevicePropertyTexts, LongNamesAcrossTheRange) {
  const struct {
    int kind;
    const char* name;
  } cases[] = {
      {0, ""},
      {1, "reserved"},
      {14, "Up Time"},
      {19, "System"},
      {58, "Output Supervision For All HV Channels"},
      {79, "Sense Line Regulation"},
      {86, "Other Supervision"},
      {165, "System Up Time"},
      {171, "output_table"},
      {182, "Vmeas"},
      {185, "Measured Channel Temperature"},
      {220, "Trip Current 1st Measurement Range (mA Range)"},
      {230, "Action Internal Communication Timeout"},
      {235, "On"},
      {236, "On"},
      {242, "Ilimit / Vlimit Exceeded"},
      {244, "External Inhibit Detected"},
      {254, "Constant Current Mode"},
      {266, "Current Limit Exceeded"},
      {269, "Vbound Exceeded"},
      {294, "Software Current Trip"},
      {296, "On"},
      {308, "Emergency Off"},
      {332, "Module Temperature"},
      {334, "crate"},
      {349, "operating_time"},
      {352, "Main On"},
      {365, "Supply Failure 2"},
      {380, ""},
      {389, "community_community_name"},
      {397, "Serial Number"},
      {399, "Power Supply Operating Time"},
      {425, "analog_input_measurement_current"},
      {434, "Temperature High"},
      {443, "Mask Temperature High"},
      {452, "Set Voltage Ripple Measurement On"},
      {453, "Status"},
      {456, "Second measurement resolution"},
      {458, "Enable auto-start"},
      {462, "External Inhibit Detected"},
      {471, "State Changed From On To Off"},
      {485, "Mask Unspecific Error"},
      {497, "CH 0"},
      {512, "CH 15"},
      {522, "Module Supply Voltage -24V"},
      {535, "External Inhibit Detected"},
      {537, "Controller Uptime"},
      {554, "Supply Measurement 15"},
      {555, "Temperature Sensor 0"},
      {571, "On/Off"},
      {589, "Vmode[0]"},
      {620, "Imode[15]"},
      {622, "Temperature Output Stage Positive Branch"},
      {624, "Temperature DC/DC Converter"},
      {647, "Supply Voltage +15V"},
      {653, "Connection Name"},
      {654, "Curve Index"},
      {665, "Curve Index"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cDeviceProperty::getTypeAsString(propertyType(c.kind), "ignored"), c.name) << c.kind;
  }
  EXPECT_EQ(cDeviceProperty::getTypeAsString(propertyType(90), "HV flag"), "HV flag");
  EXPECT_EQ(cDeviceProperty::getTypeAsString(propertyType(380)), "");
}

TEST(DevicePropertyTexts, CratesModulesChannelsAndGroupsAreNamedByIndex) {
  const struct {
    int kind;
    std::string text;
    unsigned index;
    std::string expected;
  } cases[] = {
      {20, "", 3, "Crate 3"},
      {20, "Main crate", 3, "Main crate"},
      {20, "", 9999999, "Crate 9999999"},
      {20, "", 10000000, "Crate "},
      {29, "", 999999, "Module 999999"},
      {29, "", 1000000, "Module "},
      {32, "", 1000000, "Channel "},
      {32, "", 0, "Channel 0"},
      {40, "", 9999, "Group 9999"},
      {40, "", 10000, "Group "},
      {40, "Ring", 1, "Ring"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cDeviceProperty::getTypeAsString(propertyType(c.kind), c.text, c.index), c.expected)
        << c.kind << " " << c.index;
  }
  EXPECT_EQ(cDeviceProperty::getTypeAsString(type_crate), "Crate ");
  EXPECT_EQ(cDeviceProperty::getTypeAsString(type_channel, ""), "Channel ");

  cDeviceProperty channel(type_channel);
  channel.index = 7;
  EXPECT_EQ(channel.getTypeAsString(), "Channel 7");
  EXPECT_EQ(channel.getTypeAsShortString(), "Channel 7");
  channel.name = "Anode";
  EXPECT_EQ(channel.getTypeAsString(), "Anode");
}

// The entries of a row menu the module families build, with the actions
// they give, sub-menus' entries included.
void collectEntries(const device::cDeviceMenuEntry& menu, std::vector<const device::cDeviceMenuEntry*>& entries) {
  for (const device::cDeviceMenuEntry& entry : menu.subEntries) {
    if (entry.subEntries.empty()) entries.push_back(&entry);
    collectEntries(entry, entries);
  }
}

// A write refused on any family is said by words that begin its line; an
// action chosen from a channel's or a module's row menu is named there as
// the menu's entry names it, though the write carries the name of the row
// whose menu gave it. The entries that set a state the row shows (a
// polarity, an output mode, fine adjust, kill) are named by the family's
// own words for that state, and the clearing of a module's events by the
// family's words for what it clears: neither is the kind's.
TEST(DevicePropertyTexts, ARefusedActionIsNamedAsTheRowMenuNamesIt) {
  cDevicePropertyCollection channel;
  ASSERT_TRUE(channel.createPropertyIntegerValue(type_switch, 0));
  cDevicePropertyCollection module;
  cDeviceProperty channelRow(type_channel);
  channelRow.name = "Channel 2";
  channelRow.slotIndex = 0;
  channelRow.channelIndex = 2;
  cDeviceProperty moduleRow(type_module);
  moduleRow.name = "Module 0";
  moduleRow.slotIndex = 0;
  device::cDeviceMenuEntry channelMenu, moduleMenu;
  channel.getChannelDeviceMenu(channelRow, channelMenu, device::cDeviceMenuOptions());
  module.getModuleDeviceMenu(moduleRow, moduleMenu, device::cDeviceMenuOptions());

  size_t compared = 0;
  for (const auto& [menu, row] : {std::pair{&channelMenu, &channelRow}, std::pair{&moduleMenu, &moduleRow}}) {
    std::vector<const device::cDeviceMenuEntry*> entries;
    collectEntries(*menu, entries);
    for (const device::cDeviceMenuEntry* entry : entries) {
      if (cDeviceProperty::getActionWords(entry->action) == nullptr || entry->action == type_module_clear_events)
        continue;
      // As the page sends the chosen entry: the row with the entry's action.
      cDeviceProperty write = *row;
      write.type = entry->action;
      EXPECT_EQ(writeWords::subjectAndValue(write), entry->label) << write.type;
      ++compared;
    }
  }
  EXPECT_GE(compared, 9u) << "the menus offer the actions named by their words";
}

TEST(DevicePropertyTexts, ShortNamesFallBackToLongNames) {
  const struct {
    int kind;
    const char* shortName;
  } cases[] = {
      {185, "Temp"},      {203, "IMaxConfig"},
      {221, "Iset_2"},    {235, "ON"},
      {236, "ON"},        {244, "INHIBIT"},
      {263, "LCR"},       {267, "CC"},
      {268, "CV"},        {294, "SOFT TRIP"},
      {308, "EMCY"},      {350, "OFF"},
      {351, "ON"},        {352, "ON"},
      {365, "SUPPLY 2"},  {433, "ERROR"},
      {436, "PWR"},       {452, "VOLT RIPPLE ON"},
      {453, "Status"},    {463, "QUALITY"},
      {469, "ERROR"},     {471, "ON2OFF"},
      {496, "ARC ERROR"}, {515, "ENDN"},
      {536, "ERROR"},     {572, "Isoft"},
      {586, "Inom"},      {182, "Vmeas"},
      {1, "reserved"},    {587, "Vbound"},
      {497, "CH 0"},      {29, "Module 0"},
      {20, "Crate 0"},    {0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cDeviceProperty::getTypeAsShortString(propertyType(c.kind)), c.shortName) << c.kind;
  }
  EXPECT_EQ(cDeviceProperty::getTypeAsString(propertyType(235)), "On");
  EXPECT_EQ(cDeviceProperty::getTypeAsShortString(propertyType(100), "Switch On", 3), "Switch On");
  EXPECT_EQ(cDeviceProperty::getTypeAsShortString(propertyType(267), "ignored", 3), "CC");
}

TEST(DevicePropertyTexts, Descriptions) {
  EXPECT_EQ(cDeviceProperty::getDescription(type_vmeas),
            "Voltage measured at the output of the channel.");
  EXPECT_EQ(cDeviceProperty::getDescription(type_vterm),
            cDeviceProperty::getDescription(type_vmeas));
  EXPECT_EQ(cDeviceProperty(type_vset).getDescription(), "Output voltage defined for the channel.");
  EXPECT_EQ(cDeviceProperty::getDescription(type_pload),
            "Power computed at the load of the channel.\n"
            "If the sense regulation is enabled (LV only), this power\n"
            "might be different from the value computed for Pterm.");
  EXPECT_EQ(cDeviceProperty::getDescription(type_pterm),
            "Power computed at the output of the channel.\n"
            "If the sense regulation is enabled (LV only), this power\n"
            "might be different from the value computed for Pload.");
  for (int k : {0, 184, 188, 665, 900}) EXPECT_EQ(cDeviceProperty::getDescription(propertyType(k)), "");
}

TEST(DevicePropertyTexts, StatusTexts) {
  const char* const texts[] = {"Undefined",
                               "Connecting",
                               "Switched Off",
                               "Switched On",
                               "Ramping Up",
                               "Ramping Down",
                               "Error",
                               "Signal Caught",
                               "Ok",
                               "Identified",
                               "Unknown Device",
                               "Current Trip",
                               "External Inhibit",
                               "Manual Mode",
                               "Event Occurred",
                               "Max Temperature Exceeded",
                               "Power Supply Error",
                               "Safety Loop Open",
                               "Input Error",
                               "Sum Error",
                               "Maintenance Required",
                               "Constant Current",
                               "Constant Voltage",
                               "",
                               "Emergency Off",
                               "Voltage Limit Exceeded",
                               "Current Limit Exceeded",
                               "Voltage Bound Exceeded",
                               "Current Bound Exceeded",
                               "",
                               "",
                               ""};
  for (int status = 0; status < 32; ++status) {
    EXPECT_EQ(cDeviceProperty::getStatusTypeAsString(static_cast<device_status_type>(status)),
              texts[status])
        << status;
  }
  EXPECT_EQ(cDeviceProperty::getStatusTypeAsString(status_unset), "");
  cDeviceProperty crate(type_crate);
  crate.status = status_connecting;
  EXPECT_EQ(crate.getStatusTypeAsString(), "Connecting");
}

TEST(DevicePropertyTexts, UnitTextsAreReadyToAppend) {
  const char* const texts[] = {"",   "A",     "mA", "uA",  "nA",  "V",   "V/s",  "W",    "s",
                               "ms", "deg C", "%",  "%/s", "rpm", "V/K", "mA/s", "hours"};
  for (int unit = 1; unit <= 16; ++unit) {
    const auto u = static_cast<property_unit_type>(unit);
    EXPECT_EQ(cDeviceProperty::getUnitAsString(u, true), std::string(" [") + texts[unit] + "]");
    EXPECT_EQ(cDeviceProperty::getUnitAsString(u, false), std::string(" ") + texts[unit]);
  }
  for (int unit : {0, -1, 17, 1000}) {
    EXPECT_EQ(cDeviceProperty::getUnitAsString(static_cast<property_unit_type>(unit), true), "")
        << unit;
  }
  cDeviceProperty current(type_imeas);
  current.defineUnit();
  EXPECT_EQ(current.getUnitAsString(true), " [mA]");
}

TEST(DevicePropertyTexts, FlagToolTips) {
  auto flag = [](int type, bool set) {
    cDeviceProperty p(propertyType(type));
    p.dataType = data_flags_uint32;
    p.index = 2;
    p.integerValue = set ? 0b100 : 0;
    return p;
  };
  const struct {
    cDeviceProperty p;
    const char* tip;
  } cases[] = {
      {flag(462, true), "External Inhibit Detected"},
      {flag(247, false), "Channel Status Flag: Max Terminal Voltage Exceeded"},
      {flag(180, false), "Channel Status Flag: Status"},
      {flag(446, false), "Channel Control Flag: Clear Emergency Off"},
      {flag(321, false), "Module Status Flag: Status"},
      {flag(294, false), "Module Status Flag: Software Current Trip"},
      {flag(300, false), "Module Status/Event Flag: Max Terminal Voltage Exceeded"},
      {flag(434, false), "Module Event Flag: Temperature High"},
      {flag(433, false), "433"},  // no fixed name: the name text alone
      {flag(345, false), "Crate Status Flag: Status"},
      {flag(435, false), "Module Event Mask: Module Event Mask"},
      {flag(481, false), "Channel Event Flag: Arc Management Error"},
      {flag(496, false), "Channel Event Mask: Mask Arc Management Error"},
      {flag(513, false), "Module Control Flag: Module Control"},
      {flag(458, true), "Auto start is enabled."},
      {flag(458, false), "Auto start is disabled."},
      {flag(459, true), "The current will be saved to EEPROM."},
      {flag(460, false), "The voltage will not be saved to EEPROM."},
      {flag(461, true), "The ramp speed will be saved to EEPROM."},
      {flag(463, true), "The quality of the output voltage is currently not guaranteed."},
      {flag(463, false), "The quality of the output voltage is guaranteed."},
  };
  for (const auto& c : cases) {
    cDeviceProperty p = c.p;
    if (p.type == 433) p.name = "433";
    EXPECT_EQ(p.getFlagToolTip(), c.tip) << p.type;
  }
  // A family member without a fixed name keeps the prefix before its name text.
  cDeviceProperty unnamed = flag(295, false);
  unnamed.name = "Summary";
  EXPECT_EQ(unnamed.getFlagToolTip(), "Module Status/Event Flag: Summary");
}

}  // namespace
}  // namespace ox3
