#include "app/core/cTuvoConfirmDialog.h"

#include <algorithm>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelDialogParts.h"
#include "devices/model/cDevice.h"
#include "gui/framework/cOxBoxSizer.h"

namespace tuvoConfirmDialog {
namespace {

std::string lines(const std::string& a, const std::string& b) { return a + "\n" + b; }
std::string lines(const std::string& a, const std::string& b, const std::string& c) {
  return a + "\n" + b + "\n" + c;
}

}  // namespace

cContents::cContents(gtkGenericDialog* dialog, cZelGuiMainData& mainData, const cZelAction& action)
    : cOxDialogMain(dialog), mMainData(mainData) {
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
  setDefaultButton(buttons.back());
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(std::max(width + 20, 250), std::max(height + 20, 150));
  setFocusToDefaultButton(true);
}

void cContents::on_commandEvent(long id) {
  if (id != kOk && id != kCancel) return;
  mMainData.mFlagDialogConfirmed = id == kOk;
  closeDialog();
}

std::string cContents::getDeviceName(unsigned int crate) const {
  ox3::cDevice* device = mMainData.findCrate(crate);
  return device == nullptr ? std::string("System") : device->getDeviceName();
}

std::string cContents::getDeviceName(const ox3::cDeviceProperty& property) const {
  ox3::cDevice* device = mMainData.findCrate(property.crateIndex);
  if (device == nullptr) return "System";
  return device->generateDevicePrefix(property.crateIndex, property.slotIndex, property.channelIndex);
}

std::string cContents::getDeviceName(const cZelAction& action) const {
  return action.mProperties.empty() ? std::string() : getDeviceName(action.mProperties.front());
}

std::string cContents::getNewValString(const ox3::cDeviceProperty& property, const std::string& d) {
  const unsigned type = property.type;
  const auto onOff = [](bool on) { return std::string(on ? " enabled for" : " disabled for"); };
  switch (type) {
    case 94: return lines("The channel", d, "will be swiched on.");
    case 95: return lines("The channel", d, "will be swiched off.");
    case 96: return lines("An emergency will be sent to channel", d + ".");
    case 97: return lines("The emergency for channel", d, "will be cleared.");
    case 98: return lines("The events of channel", d, "will be cleared.");
    case 100: return lines("The output polarity of channel", d, "will be set to positive.");
    case 101: return lines("The output polarity of channel", d, "will be set to negative.");
    case 119: case 127: return lines("All events of", d, "will be cleared.");
    case 120: case 128: return lines("The device", d, "will be reset.");
    case 121: return lines("Fine adjustment will be" + onOff(true), d + ".");
    case 122: return lines("Fine adjustment will be" + onOff(false), d + ".");
    case 123: return lines("The kill option will be" + onOff(true), d + ".");
    case 124: return lines("The kill option will be" + onOff(false), d + ".");
    case 125: return lines("The crate", d, "will be swiched on.");
    case 126: return lines("The crate", d, "will be swiched off.");
    case 129: return lines("The connection to", d, "will be restablished.");
    case 131: return lines("Fine adjust will be enabled for all HV modules of", d + " .");
    case 132: return lines("Fine adjust will be disabled for all HV modules of", d + " .");
    case 133: return lines("The kill option will be enabled for all modules of", d + " .");
    case 134: return lines("The kill option will be disabled for all modules of", d + " .");
    case 139: return lines("All channels of ", d, "will be swiched on.");
    case 140: return lines("All channels of ", d, "will be swiched off.");
    case 141: return lines("An emergency will be sent to all channels of", d + ".");
    case 142: return lines("The emergencies for all channels of", d, "will be cleared.");
    case 454: case 455: return lines("The channel voltage changes for", d, "will be confirmed.");
    case 458:
      return lines(property.integerValue != 0 ? "The auto start function will be enabled for"
                                              : "The auto start function will be disabled for",
                   d + ".");
    case 459: return lines("The current will be written to eeprom for", d + ".");
    case 460: return lines("The voltage will be written to eeprom for", d + ".");
    case 461: return lines("The ramp speed will be written to eeprom for", d + ".");
    case 516: return lines("Fine adjustment will be" + onOff(property.getBoolValue()), d + ".");
    case 517: return lines("The kill option will be" + onOff(property.getBoolValue()), d + ".");
    case 571:
      return lines("All channels of ", d,
                   std::string("will be swiched") + (property.integerValue != 0 ? " on." : " off."));
    default:
      break;
  }
  if (type >= 103 && type <= 118)
    return lines("The output mode of channel", d,
                 "will be set to " + std::to_string(type - 102) + ".");
  const std::string name = property.getTypeAsShortString();
  const std::string value = property.getValueAsString(true);
  if (name.empty() || value.empty()) return lines("Data will be written to", d + ".");
  return lines("The value \"" + name + "\" for", d, "will be set to " + value + ".");
}

std::string cContents::getMessage(const cZelAction& action) const {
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
  mContents = new tuvoConfirmDialog::cContents(this, mainData, action);
  setContents("Please Confirm", mContents);
}
