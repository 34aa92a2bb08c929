/*
 * Asks the user to confirm a write or a removal, with a message worked out from the action. While
 * the contents are built, getMessage words removals itself and gives a property write to
 * getNewValString, where types without a sentence of their own end in getWrittenValueString.
 * Device names are looked up through findCrate at that moment. The answer travels back through a
 * flag in the shared application data, set just before the dialog closes.
 */
#include "app/core/cTuvoConfirmDialog.h"

#include <algorithm>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelDialogParts.h"
#include "devices/model/cDevice.h"
#include "gui/framework/cOxBoxSizer.h"

namespace tuvoConfirmDialog {
namespace {

// No line break follows the last part and no punctuation is added: callers bring their own full
// stop.
std::string lines(const std::string& a, const std::string& b) { return a + "\n" + b; }
std::string lines(const std::string& a, const std::string& b, const std::string& c) {
  return a + "\n" + b + "\n" + c;
}

}  // namespace

cContents::cContents(gtkGenericDialog* dialog, cZelGuiMainData& mainData, const cZelAction& action)
    : cOxDialogMain(dialog), mMainData(mainData) {
  // The message is made once and no member keeps the action, so a later change to it does not
  // reach the dialog. mMainData must be bound by now, as getMessage looks devices up through it.
  mText = zelDialogParts::createLabel(this, getMessage(action));
  std::vector<gtkOxButton*> buttons;
  gtkOxWidget* bar =
      zelDialogParts::createButtonRow(this, {{"Cancel", kCancel}, {"Ok", kOk}}, buttons);
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->maxPaddingVer = 10;
  sizer->maxPaddingHor = 10;
  sizer->setOffset(10, 10, 10, 10);
  sizer->addManagedWidget(mText);
  sizer->addManagedWidget(bar);
  setBoxSizer(sizer);
  // The list filled by createButtonRow must hold at least one button, as back() on an empty vector
  // is undefined.
  setDefaultButton(buttons.back());
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  // The sizer's minimum plus 20 each way, but no less than 250 x 150: a computed 180 x 160 becomes
  // 250 x 180.
  setWidgetMinimumSize(std::max(width + 20, 250), std::max(height + 20, 150));
  setFocusToDefaultButton(true);
}

void cContents::on_commandEvent(long id) {
  // Other commands neither close the dialog nor touch the flag.
  if (id != kOk && id != kCancel) return;
  // Set before closeDialog, so that the answer is in place once the dialog is gone. The class
  // writes the flag nowhere else.
  mMainData.mFlagDialogConfirmed = id == kOk;
  closeDialog();
}

std::string cContents::getDeviceName(unsigned int crate) const {
  ox3::cDevice* device = mMainData.findCrate(crate);
  return device == nullptr ? std::string("System") : device->getDeviceName();
}

std::string cContents::getDeviceName(const ox3::cDeviceProperty& property) const {
  // The crate index serves twice: it finds the device, and it goes with slot and channel into the
  // prefix that device makes.
  ox3::cDevice* device = mMainData.findCrate(property.crateIndex);
  if (device == nullptr) return "System";
  return device->generateDevicePrefix(property.crateIndex, property.slotIndex, property.channelIndex);
}

std::string cContents::getDeviceName(const cZelAction& action) const {
  // The first property alone gives the name, as it alone gives the sentence in getMessage.
  return action.mProperties.empty() ? std::string() : getDeviceName(action.mProperties.front());
}

// Picks a sentence by the property's type; d is the device name, already looked up. Some types
// carry the new state in themselves, such as enabling or disabling the kill option, while others
// carry it in their value, which then chooses the words.
std::string cContents::getNewValString(const ox3::cDeviceProperty& property, const std::string& d) {
  const unsigned type = property.type;
  // Ends in "for", so the device name has to follow as the next line.
  const auto onOff = [](bool on) { return std::string(on ? " enabled for" : " disabled for"); };
  switch (type) {
    case ox3::deviceProperty::type_switch_channel_on:
      return lines("The channel", d, "will be swiched on.");
    case ox3::deviceProperty::type_switch_channel_off:
      return lines("The channel", d, "will be swiched off.");
    case ox3::deviceProperty::type_channel_emergency_off:
      return lines("An emergency will be sent to channel", d + ".");
    case ox3::deviceProperty::type_channel_clear_emergency:
      return lines("The emergency for channel", d, "will be cleared.");
    case ox3::deviceProperty::type_channel_clear_events:
      return lines("The events of channel", d, "will be cleared.");
    case ox3::deviceProperty::type_channel_polarity_positive:
      return lines("The output polarity of channel", d, "will be set to positive.");
    case ox3::deviceProperty::type_channel_polarity_negative:
      return lines("The output polarity of channel", d, "will be set to negative.");
    case ox3::deviceProperty::type_module_clear_events:
    case ox3::deviceProperty::type_clear_events_of_all_modules:
      return lines("All events of", d, "will be cleared.");
    case ox3::deviceProperty::type_device_reset:
    case ox3::deviceProperty::type_module_reset: return lines("The device", d, "will be reset.");
    case ox3::deviceProperty::type_enable_module_fine_adjust:
      return lines("Fine adjustment will be" + onOff(true), d + ".");
    case ox3::deviceProperty::type_disable_module_fine_adjust:
      return lines("Fine adjustment will be" + onOff(false), d + ".");
    case ox3::deviceProperty::type_enable_module_kill:
      return lines("The kill option will be" + onOff(true), d + ".");
    case ox3::deviceProperty::type_disable_module_kill:
      return lines("The kill option will be" + onOff(false), d + ".");
    case ox3::deviceProperty::type_switch_crate_on:
      return lines("The crate", d, "will be swiched on.");
    case ox3::deviceProperty::type_switch_crate_off:
      return lines("The crate", d, "will be swiched off.");
    case ox3::deviceProperty::type_reconnect:
      return lines("The connection to", d, "will be restablished.");
    case ox3::deviceProperty::type_enable_fine_adjust_of_all_modules:
      return lines("Fine adjust will be enabled for all HV modules of", d + " .");
    case ox3::deviceProperty::type_disable_fine_adjust_of_all_modules:
      return lines("Fine adjust will be disabled for all HV modules of", d + " .");
    case ox3::deviceProperty::type_enable_kill_of_all_modules:
      return lines("The kill option will be enabled for all modules of", d + " .");
    case ox3::deviceProperty::type_disable_kill_of_all_modules:
      return lines("The kill option will be disabled for all modules of", d + " .");
    case ox3::deviceProperty::type_switch_all_channels_on:
      return lines("All channels of ", d, "will be swiched on.");
    case ox3::deviceProperty::type_switch_all_channels_off:
      return lines("All channels of ", d, "will be swiched off.");
    case ox3::deviceProperty::type_emergency_off_of_all_channels:
      return lines("An emergency will be sent to all channels of", d + ".");
    case ox3::deviceProperty::type_clear_emergency_of_all_channels:
      return lines("The emergencies for all channels of", d, "will be cleared.");
    case ox3::deviceProperty::type_confirm_channel_voltage_settings:
    case ox3::deviceProperty::type_confirm_all_voltage_settings:
      return lines("The channel voltage changes for", d, "will be confirmed.");
    case ox3::deviceProperty::type_enable_auto_start:
      return lines(property.integerValue != 0 ? "The auto start function will be enabled for"
                                              : "The auto start function will be disabled for",
                   d + ".");
    case ox3::deviceProperty::type_save_current_to_eeprom:
      return lines("The current will be written to eeprom for", d + ".");
    case ox3::deviceProperty::type_save_voltage_to_eeprom:
      return lines("The voltage will be written to eeprom for", d + ".");
    case ox3::deviceProperty::type_save_ramp_speed_to_eeprom:
      return lines("The ramp speed will be written to eeprom for", d + ".");
    case ox3::deviceProperty::type_module_control_fine_adjustment:
      return lines("Fine adjustment will be" + onOff(property.getBoolValue()), d + ".");
    case ox3::deviceProperty::type_module_control_kill_enable:
      return lines("The kill option will be" + onOff(property.getBoolValue()), d + ".");
    // One type for both directions: integer 0 means off, any other value on.
    case ox3::deviceProperty::type_on_off:
      return lines("All channels of ", d,
                   std::string("will be swiched") + (property.integerValue != 0 ? " on." : " off."));
    // A type not listed above still gets a sentence, made from its short name and its value.
    default: return getWrittenValueString(property, d);
  }
}

std::string cContents::getWrittenValueString(const ox3::cDeviceProperty& property, const std::string& d) {
  // An output mode is told by the type alone: its number is the distance from
  // type_set_channel_mode, so a mode type two past it gives "will be set to 2."
  const unsigned type = property.type;
  // The modes count from 1, the first mode's type being one past the setting's.
  if (type >= ox3::deviceProperty::type_channel_mode_first && type <= ox3::deviceProperty::type_channel_mode_last)
    return lines("The output mode of channel", d,
                 "will be set to " + std::to_string(type - ox3::deviceProperty::type_set_channel_mode) + ".");
  const std::string name = property.getTypeAsShortString();
  const std::string value = property.getValueAsString(true);
  // With either part missing the sentence below would have a gap, so the general text is used.
  if (name.empty() || value.empty()) return lines("Data will be written to", d + ".");
  return lines("The value \"" + name + "\" for", d, "will be set to " + value + ".");
}

std::string cContents::getMessage(const cZelAction& action) const {
  // Removals are told by the action's type and, for a single device, by the crate index in integer
  // argument 0; their properties are not looked at.
  switch (action.type) {
    case zel::act_remove_all_devices: return "All device will be removed.";
    case zel::act_remove_managed_devices: return "All controlled device will be removed.";
    case zel::act_remove_device:
      return lines("The device", getDeviceName(static_cast<unsigned>(action.getIntArgument(0))),
                   "will be removed.");
    default: break;
  }
  const std::string device = getDeviceName(action);
  if (!action.mProperties.empty()) return getNewValString(action.mProperties.front(), device);
  return lines("A new value will be written to", device + ".");
}

}  // namespace tuvoConfirmDialog

cTuvoConfirmDialog::cTuvoConfirmDialog(gtkOxWidget* parent, cZelGuiMainData& mainData,
                                       const cZelAction& action)
    : gtkGenericDialog(parent) {
  // Set in the constructor because contents() dereferences the pointer without a test.
  mContents = new tuvoConfirmDialog::cContents(this, mainData, action);
  setContents("Please Confirm", mContents);
}
