/*
 * Checks how raw status, event and control words become a device status, a text, a log message,
 * flags and menu entries. The connection is looked at first, then the presence of the status word,
 * then its bits in a fixed order of priority in which the first match wins. Log messages depend on
 * the status text remembered in the collection by the previous call, so the order of those calls
 * matters. Menus are built from the same words and are compared as short strings, which show what
 * is enabled, marked and checkable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/quarn/cDevicePropertyCollection.h"
#include "tests/devices/quarn/quarnStatusWordTestSupport.h"

namespace ox3 {
namespace {

using test::moduleStatusGood;
using test::statusBit;
using namespace deviceProperty;

cDevicePropertyCollection moduleWithStatus(int status) {
  cDevicePropertyCollection module;
  // Without this the module would count as connecting, whatever its status word says.
  module.moduleResponding = true;
  // The cast to unsigned before widening keeps a set bit 31 from spreading into the upper half of
  // the 64-bit value.
  module.insertProperty<unsigned long long>(type_module_status, static_cast<unsigned>(status));
  return module;
}

struct channelWords {
  // Stored even when it is 0, because a zero word means switched off while an absent word means
  // undefined.
  int status;
  int event;    // -1: absent
  int control;  // -1: absent
};

// An event or control value of 0 is stored as a word with no bits set, and -1 leaves the property
// out. The difference matters for ramping, where an absent control word reads as up and a zero one
// as down.
cDevicePropertyCollection channelWith(const channelWords& words) {
  cDevicePropertyCollection channel;
  channel.insertProperty<unsigned long long>(type_status, static_cast<unsigned>(words.status));
  if (words.event >= 0) {
    channel.insertProperty<unsigned long long>(type_channel_event,
                                               static_cast<unsigned>(words.event));
  }
  if (words.control >= 0) {
    channel.insertProperty<unsigned long long>(type_switch, static_cast<unsigned>(words.control));
  }
  return channel;
}

TEST(cDevicePropertyCollectionStatus, moduleStatusRulesApplyInOrder) {
  // Bits 8, 10, 12, 13 and 14 are faults when clear, bits 4, 6 and 11 when set. Rows with two
  // faults fix the order: with 12 and 13 both clear the general error wins, and with 10 clear and
  // 6 set the safety loop wins. A word of 0 has every one of the clear faults and gives the sum
  // error, so bit 8 is tested before the others. Bits 0, 9 and 15 have no influence.
  const std::pair<int, device_status_type> rows[] = {
      {moduleStatusGood, status_ok},
      {moduleStatusGood | statusBit(4), status_maintenance_required},
      {moduleStatusGood & ~statusBit(13), status_power_supply_error},
      {moduleStatusGood & ~statusBit(12) & ~statusBit(13), status_error},
      {moduleStatusGood & ~statusBit(8) & ~statusBit(10), status_sum_error},
      {moduleStatusGood & ~statusBit(10), status_safety_loop_open},
      {moduleStatusGood & ~statusBit(14), status_max_temperature_exceeded},
      {moduleStatusGood | statusBit(11) | statusBit(6), status_event_occurred},
      {(moduleStatusGood & ~statusBit(10)) | statusBit(6), status_safety_loop_open},
      {moduleStatusGood | statusBit(6), status_input_error},
      {0, status_sum_error},
      {moduleStatusGood | statusBit(4) | statusBit(11), status_maintenance_required},
      {moduleStatusGood | statusBit(15) | statusBit(0) | statusBit(9), status_ok},
  };
  for (auto [word, expected] : rows) {
    EXPECT_EQ(moduleWithStatus(word).computeModuleStatus(true), expected) << std::hex << word;
  }
}

TEST(cDevicePropertyCollectionStatus, moduleIsConnectingUnlessConnectedAndResponding) {
  cDevicePropertyCollection module = moduleWithStatus(moduleStatusGood);
  // The word is good in both checks, so the result can only come from the connection flag or from
  // moduleResponding.
  EXPECT_EQ(module.computeModuleStatus(false), status_connecting);
  module.moduleResponding = false;
  EXPECT_EQ(module.computeModuleStatus(true), status_connecting);

  cDevicePropertyCollection empty;
  empty.moduleResponding = true;
  // Starts as status_unset so that the check below proves the call wrote the status along with
  // returning the text.
  device_status_type status = status_unset;
  EXPECT_EQ(empty.getModuleStatusAsString(status, true), "Undefined");
  EXPECT_EQ(status, status_undefined);
  // The connection is tested before the missing word, hence Connecting and not Undefined.
  EXPECT_EQ(empty.getModuleStatusAsString(status, false), "Connecting");

  // A status word that cannot be read as an integer is no status word.
  cDevicePropertyCollection real;
  real.moduleResponding = true;
  real.createPropertyDoubleValue(type_module_status, 1.0);
  EXPECT_EQ(real.computeModuleStatus(true), status_undefined);
}

TEST(cDevicePropertyCollectionStatus, channelStatusRulesApplyInOrder) {
  struct row {
    channelWords words;
    device_status_type expected;
  };
  // Event bits count like status bits, except bit 2. Emergency off wins over trip, inhibit and
  // input error in one row, and inhibit wins over input error in another. Constant voltage, bit 7,
  // comes before constant current, bit 6, and both come before the on bit. Exceeded limits and
  // bounds come before ramping: status bit 4 with event bit 11 gives the voltage bound.
  const row rows[] = {
      {{0, -1, -1}, status_switched_off},
      {{statusBit(3), -1, -1}, status_switched_on},
      {{statusBit(3) | statusBit(4), -1, statusBit(3)}, status_ramping_up},
      {{statusBit(3) | statusBit(4), -1, 0}, status_ramping_down},
      {{statusBit(3) | statusBit(4), -1, -1}, status_ramping_up},
      {{statusBit(3), statusBit(13), -1}, status_current_trip},
      {{statusBit(5) | statusBit(12) | statusBit(13) | statusBit(2), statusBit(14), 0}, status_emergency_off},
      {{statusBit(6) | statusBit(7), -1, -1}, status_constant_voltage},
      {{statusBit(6) | statusBit(3), -1, -1}, status_constant_current},
      {{statusBit(2) | statusBit(14), -1, -1}, status_input_error},
      {{statusBit(2), statusBit(12), -1}, status_external_inhibit},
      {{0, statusBit(2), -1}, status_switched_off},  // input error is read from S only
      {{statusBit(15), statusBit(14), -1}, status_current_limit_exceeded},
      {{statusBit(15) | statusBit(10), 0, -1}, status_voltage_limit_exceeded},
      {{statusBit(11), statusBit(10), -1}, status_current_bound_exceeded},
      {{statusBit(4), statusBit(11), -1}, status_voltage_bound_exceeded},
      {{statusBit(3), 0, -1}, status_switched_on},
  };
  for (const row& r : rows) {
    EXPECT_EQ(channelWith(r.words).computeChannelStatus(true), r.expected)
        << std::hex << r.words.status << " " << r.words.event << " " << r.words.control;
  }
}

// The channel word has one ramping bit: a channel that is on ramps down
// while its measured voltage is above its set value.
TEST(cDevicePropertyCollectionStatus, anOnChannelRampsDownWhileAboveItsSetValue) {
  struct row {
    double measured;
    double set;
    device_status_type expected;
  };
  // Equal values count as ramping up, so the comparison must be strictly greater. With 465.9
  // measured and 300 set the channel is still coming down to its new value.
  const row rows[] = {
      {465.9, 300, status_ramping_down},
      {120, 300, status_ramping_up},
      {300, 300, status_ramping_up},
  };
  for (const row& r : rows) {
    // Control bit 3 is set here because a control word without it means ramping down regardless of
    // the voltages.
    cDevicePropertyCollection channel = channelWith({statusBit(3) | statusBit(4), -1, statusBit(3)});
    channel.createPropertyDoubleValue(type_vmeas, r.measured);
    channel.createPropertyDoubleValue(type_vset, r.set);
    EXPECT_EQ(channel.computeChannelStatus(true), r.expected) << r.measured << " " << r.set;
  }
}

TEST(cDevicePropertyCollectionStatus, channelWithoutStatusWordDependsOnlyOnTheConnection) {
  cDevicePropertyCollection channel;
  device_status_type status = status_unset;
  EXPECT_EQ(channel.getChannelStatusAsString(status, true), "Undefined");
  EXPECT_EQ(status, status_undefined);
  // The missing word no longer matters once the connection is gone, and the last check shows the
  // same for a channel whose word is present.
  EXPECT_EQ(channel.getChannelStatusAsString(status, false), "Connecting");
  EXPECT_EQ(status, status_connecting);
  // This channel never had moduleResponding set by the test; for a channel the connection is
  // passed in by the caller alone.
  EXPECT_EQ(channelWith({statusBit(3), -1, -1}).computeChannelStatus(false), status_connecting);
}

TEST(cDevicePropertyCollectionStatus, statusChangesAreReportedOncePerChange) {
  cDevicePropertyCollection module = moduleWithStatus(moduleStatusGood);
  // A value no message uses, so that an untouched severity can be told from a written one.
  unsigned severity = 99;
  // The first call has no remembered status to compare with, and so reports even a good one. Each
  // message stores its text as the previous status, which silences the next call until the text
  // differs.
  EXPECT_EQ(module.generateLogMessageForModuleStatusChange(true, severity),
            "Status changed to \"Ok\".");
  EXPECT_EQ(severity, 1u);
  EXPECT_EQ(module.properties.at(type_module_previous_status).text, "Ok");
  severity = 99;
  EXPECT_EQ(module.generateLogMessageForModuleStatusChange(true, severity), "");
  EXPECT_EQ(severity, 99u) << "left unchanged without a message";
  // Losing the connection is itself a change, with severity 2. Coming back reports Ok again
  // although the status word stayed the same throughout.
  EXPECT_EQ(module.generateLogMessageForModuleStatusChange(false, severity),
            "Status changed to \"Connecting\".");
  EXPECT_EQ(severity, 2u);
  EXPECT_EQ(module.generateLogMessageForModuleStatusChange(true, severity),
            "Status changed to \"Ok\".");

  cDevicePropertyCollection channel = channelWith({statusBit(3), statusBit(13), -1});
  EXPECT_EQ(channel.generateLogMessageForChannelStatusChange(true, severity),
            "Status changed to \"Current Trip\".");
  EXPECT_EQ(severity, 2u);
  EXPECT_EQ(channel.properties.at(type_previous_status).text, "Current Trip");
  EXPECT_EQ(channel.generateLogMessageForChannelStatusChange(true, severity), "");
  // Clearing the event ends the trip; bit 3 of the status word is still set, so the channel falls
  // back to Switched On.
  channel.setPropertyIntegerValue(type_channel_event, 0);
  EXPECT_EQ(channel.generateLogMessageForChannelStatusChange(true, severity),
            "Status changed to \"Switched On\".");
  EXPECT_EQ(severity, 1u);
  // Modules remember their status under type_module_previous_status, channels under
  // type_previous_status, so a module must not gain the channel property.
  EXPECT_EQ(module.properties.count(type_previous_status), 0u);
}

TEST(cDevicePropertyCollectionStatus, spreadsheetColumnsTakeTheirWritableFlag) {
  cDevicePropertyCollection channel;
  channel.insertProperty<float>(type_vset, 1.0f);
  channel.insertProperty<float>(type_vmeas, 1.0f);
  std::vector<cDeviceProperty> columns = {cDeviceProperty(type_vset), cDeviceProperty(type_vmeas),
                                          cDeviceProperty(type_on_off), cDeviceProperty(type_iset)};
  // Inverts the flags each column got from its type, so that the checks show what
  // defineSpreadsheetRow sets and not what construction left there.
  for (cDeviceProperty& column : columns) column.writable = !column.writable;
  // Gives the column without a matching property a known start, to be found unchanged afterwards.
  columns[3].writable = false;
  EXPECT_TRUE(channel.defineSpreadsheetRow(cDeviceProperty(), columns));
  EXPECT_TRUE(columns[0].writable);
  EXPECT_FALSE(columns[1].writable);
  // The channel holds no type_on_off property, yet this column is filled in, unlike the absent
  // type_iset.
  EXPECT_TRUE(columns[2].writable);
  EXPECT_EQ(columns[2].dataType, data_enum_uint32);
  EXPECT_FALSE(columns[3].writable) << "absent column unchanged";
  EXPECT_EQ(columns[3].dataType, data_undefined);
}

TEST(cDevicePropertyCollectionStatus, channelFlagsCarryPolarityModeAndModeNames) {
  cDevicePropertyCollection channel;
  channel.initZavChannel(true, true, true, true);
  // Index 2 is the last of the three simulated modes, and the names below are still given for all
  // of them, not only the selected one.
  channel.setPropertyIntegerValue(type_output_mode_index, 2);
  device::cDeviceFlags flags;
  flags.clear();
  channel.getChannelDeviceFlags(flags);
  EXPECT_EQ(flags.outputPolarity, 1);
  EXPECT_EQ(flags.outputModeIndex, 2);
  EXPECT_EQ(flags.outputModeNames,
            std::vector<std::string>({"2000V/4mA", "4000V/3mA", "6000V/2mA"}));

  cDevicePropertyCollection plain;
  plain.initZudChannel(true);
  // The same object is used again, so the values of the first channel have to be cleared.
  // Afterwards -1 stands for no polarity and no mode, since 0 is a real value for both.
  flags.clear();
  plain.getChannelDeviceFlags(flags);
  EXPECT_EQ(flags.outputPolarity, -1);
  EXPECT_EQ(flags.outputModeIndex, -1);
  EXPECT_TRUE(flags.outputModeNames.empty());
}

// A menu entry as (action, label, enabled, marked, checkable).
std::string describe(const device::cDeviceMenuEntry& e) {
  // For example "100 Positive EMC" is action 100, enabled, marked and checkable, and a dash stands
  // for each flag that is off. Sub-entries do not appear in the text and have to be described
  // separately.
  return std::to_string(e.action) + " " + e.label + " " + (e.enabled ? "E" : "-") +
         (e.checked ? "M" : "-") + (e.checkItem ? "C" : "-");
}

std::vector<std::string> describeAll(const std::vector<device::cDeviceMenuEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(describe(e));
  return out;
}

device::cDeviceMenuEntry channelMenu(int control, bool toolBar, bool polarity, bool modes) {
  cDevicePropertyCollection channel;
  // The last two arguments are modes and then polarity, the reverse of this helper's own order.
  // Both are bool, so a swap would compile without complaint.
  channel.initZavChannel(true, false, modes, polarity);
  channel.setPropertyIntegerValue(type_switch, control);
  // Runs even for a channel without modes; the menus expected in that case have no mode entry, so
  // setting the index must not bring one about.
  channel.setPropertyIntegerValue(type_output_mode_index, 1);
  device::cDeviceMenuOptions options;
  options.forToolBar = toolBar;
  device::cDeviceMenuEntry menu;
  channel.getChannelDeviceMenu(cDeviceProperty(), menu, options);
  return menu;
}

TEST(cDevicePropertyCollectionStatus, channelMenuFollowsTheControlWord) {
  const auto off = channelMenu(0, false, true, true);
  // With a control word of 0 the channel is off and not in emergency, so the entries for those two
  // states are marked and disabled, while their opposites are enabled.
  EXPECT_EQ(describeAll(off.subEntries),
            std::vector<std::string>({"94 Switch Channel On E-C", "95 Switch Channel Off -MC",
                                      "581 Output Polarity E--", "580 Output Mode E--",
                                      "98 Clear Channel Events E--", "96 Emergency Off E--",
                                      "97 Clear Emergency -M-"}));
  // The simulated polarity is 1, so Positive is marked. The mode actions count up from 103, and
  // index 1 therefore marks 104.
  EXPECT_EQ(describeAll(off.subEntries[2].subEntries),
            std::vector<std::string>({"101 Negative E-C", "100 Positive EMC"}));
  EXPECT_EQ(
      describeAll(off.subEntries[3].subEntries),
      std::vector<std::string>({"103 2000V/4mA E-C", "104 4000V/3mA EMC", "105 6000V/2mA E-C"}));

  // 8 is bit 3, the on bit. Polarity and mode choices lose their enabled flag while the channel is
  // on but keep their marks, so the current setting stays visible.
  const auto on = channelMenu(8, false, true, true);
  EXPECT_EQ(describe(on.subEntries[0]), "94 Switch Channel On -MC");
  EXPECT_EQ(describe(on.subEntries[1]), "95 Switch Channel Off E-C");
  EXPECT_EQ(describe(on.subEntries[2].subEntries[1]), "100 Positive -MC");
  EXPECT_EQ(describe(on.subEntries[3].subEntries[0]), "103 2000V/4mA --C");

  // 40 is 32 + 8, emergency together with on. The channel still shows as on and can be switched
  // off, and only Clear Emergency remains of the emergency pair.
  const auto emergency = channelMenu(40, false, false, false);
  EXPECT_EQ(describeAll(emergency.subEntries),
            std::vector<std::string>({"94 Switch Channel On -MC", "95 Switch Channel Off E-C",
                                      "98 Clear Channel Events E--", "96 Emergency Off -M-",
                                      "97 Clear Emergency E--"}));
  // With 32 alone the channel is off but in emergency, which blocks switching on: the entry is
  // neither enabled nor marked.
  EXPECT_EQ(describe(channelMenu(32, false, false, false).subEntries[0]),
            "94 Switch Channel On --C");

  // The menu rests on the control word; without one there are no entries, not even those for
  // clearing events.
  cDevicePropertyCollection noSwitch;
  device::cDeviceMenuEntry menu;
  noSwitch.getChannelDeviceMenu(cDeviceProperty(), menu, device::cDeviceMenuOptions());
  EXPECT_TRUE(menu.subEntries.empty());
}

TEST(cDevicePropertyCollectionStatus, toolBarChannelMenuCombinesPolarityAndMode) {
  const auto both = channelMenu(0, true, true, true);
  ASSERT_EQ(both.subEntries.size(), 6u);
  EXPECT_EQ(describe(both.subEntries[2]), "582 Output Configuration E--");
  // Both choices share one sub-menu here, so the polarity labels gain the word Polarity, while the
  // action numbers stay those of the separate menus.
  EXPECT_EQ(
      describeAll(both.subEntries[2].subEntries),
      std::vector<std::string>({"101 Negative Polarity E-C", "100 Positive Polarity EMC",
                                "103 2000V/4mA E-C", "104 4000V/3mA EMC", "105 6000V/2mA E-C"}));

  // The combined sub-menu needs modes. With polarity alone the tool bar leaves it out, giving 5
  // entries, while the ordinary menu still offers polarity as its sixth.
  EXPECT_EQ(channelMenu(0, true, true, false).subEntries.size(), 5u) << "no mode: no sub-menu";
  const auto polarityOnly = channelMenu(0, false, true, false);
  ASSERT_EQ(polarityOnly.subEntries.size(), 6u);
  EXPECT_EQ(describe(polarityOnly.subEntries[2]), "581 Output Polarity E--");
}

TEST(cDevicePropertyCollectionStatus, moduleMenu) {
  // Kill Enable is read from bit 15 of the status word and Fine Adjust from bit 12 of the control
  // word, so the two marks change independently.
  cDevicePropertyCollection module = moduleWithStatus(moduleStatusGood | statusBit(15));
  module.insertProperty<unsigned long long>(type_module_control, 0);
  device::cDeviceMenuEntry menu;
  module.getModuleDeviceMenu(cDeviceProperty(), menu, device::cDeviceMenuOptions());
  EXPECT_EQ(
      describeAll(menu.subEntries),
      std::vector<std::string>(
          {"119 Clear Module And Channel Events E--", "121 Fine Adjust E-C", "124 Kill Enable EMC",
           "139 Switch All Channels On E--", "140 Switch All Channels Off E--",
           "141 Emergency Off For All Channels E--", "142 Clear Emergency For All Channels E--"}));

  // Both bits are now reversed. The action follows the state: Fine Adjust goes from 121 to 122
  // when set, and Kill Enable from 124 to 123 when clear.
  module.setPropertyIntegerValue(type_module_control, statusBit(12));
  module.setPropertyIntegerValue(type_module_status, moduleStatusGood);
  device::cDeviceMenuEntry flipped;
  module.getModuleDeviceMenu(cDeviceProperty(), flipped, device::cDeviceMenuOptions());
  EXPECT_EQ(describe(flipped.subEntries[1]), "122 Fine Adjust EMC");
  EXPECT_EQ(describe(flipped.subEntries[2]), "123 Kill Enable E-C");

  cDevicePropertyCollection bare;
  device::cDeviceMenuEntry plain;
  bare.getModuleDeviceMenu(cDeviceProperty(), plain, device::cDeviceMenuOptions());
  // The full menu has 7 entries; the two that show a state read from a word drop out, and the
  // commands remain.
  EXPECT_EQ(plain.subEntries.size(), 5u) << "no status words: no fine adjust or kill";

  device::cDeviceMenuOptions toolBar;
  toolBar.forToolBar = true;
  device::cDeviceMenuEntry bar;
  // This module has both words, so Fine Adjust and Kill Enable are missing because of the tool bar
  // option. Switching all channels is left out as well, and the profile sub-menu is added.
  module.getModuleDeviceMenu(cDeviceProperty(), bar, toolBar);
  EXPECT_EQ(
      describeAll(bar.subEntries),
      std::vector<std::string>(
          {"119 Clear Module And Channel Events E--", "141 Emergency Off For All Channels E--",
           "142 Clear Emergency For All Channels E--", "155 Save And Restore Profile E--"}));
  EXPECT_EQ(describeAll(bar.subEntries[3].subEntries),
            std::vector<std::string>({"157 Save Profile E--", "158 Restore Profile E--"}));
}

}  // namespace
}  // namespace ox3
