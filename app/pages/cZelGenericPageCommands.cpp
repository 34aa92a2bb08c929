// The device commands of a page's side bar and "Actions" menu: each acts on
// the selection the page shows (its crate, module or channel), whatever row
// its list has selected.
#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/zelPageButtonIds.h"
#include "base/cOxLogger.h"
#include "devices/model/cDevice.h"
#include "devices/zel/zelActionNumbers.h"
#include "devices/zel/zelPageTypes.h"

namespace {

using ox3::cDeviceProperty;

// The write request that confirms the voltage settings of every channel
// below a selection of that level; act_none reaches no write.
zel::zel_action_type confirmRequestOf(zel::zel_page_type level) {
  switch (level) {
    case zel::page_system: return zel::act_write_all_system_channels_request;
    case zel::page_crate: return zel::act_write_all_crate_channels_request;
    case zel::page_module: return zel::act_write_all_module_channels_request;
    case zel::page_channel: return zel::act_write_device_request;
    default: return zel::act_none;
  }
}

bool isSwitch(long id) { return id == zelPageButton::button_switch_on || id == zelPageButton::button_switch_off; }

}  // namespace

bool cZelGenericPage::crateSwitchIsMissing(long id, const cDeviceProperty& selection) {
  if (!isSwitch(id) || selection.type != ox3::deviceProperty::type_crate) return false;
  ox3::cDevice* crate = mMainData->findCrate(selection.crateIndex);
  if (crate == nullptr) return false;
  ox3::device::cDeviceFlags flags;
  flags.clear();
  // A crate's switch is its main switch, offered only where the crate has
  // one, as the device tree's menu reads it.
  if (crate->deviceVirtualGetDeviceFlags(selection, flags) && flags.switchChannelOn) return false;
  // Named as the side bar's button reads, the one way to give a switch the
  // crate's menu does not offer.
  std::string command = std::string("Switch ") + (flags.isCrate ? "Crate" : "Device") +
                        (id == zelPageButton::button_switch_on ? " On" : " Off");
  if (mButtonBar != nullptr)
    if (const auto* button = mButtonBar->findButton(id); button != nullptr && !button->getToolTipText().empty())
      command = std::string(button->getToolTipText());
  const std::string text = "\"" + command + "\": " + crate->getDeviceName() +
                           " has no main switch. Nothing was sent.";
  cZelAction note(zel::act_status_message_request, text, static_cast<long long>(ox3::oxLogLevel::log_error));
  mCallBack->zelVirtualCallBack(note);
  return true;
}

void cZelGenericPage::switchCommand(long id) {
  const zel::cPageContents* shown = contents();
  if (shown == nullptr) return;
  cDeviceProperty selection;
  shown->convert(selection);
  if (crateSwitchIsMissing(id, selection)) return;
  // A level the command does not take sends nothing and says nothing.
  switch (id) {
    case zelPageButton::button_switch_on: switchOn(selection); break;
    case zelPageButton::button_switch_off: switchOff(selection); break;
    case zelPageButton::menu_emergency_off: emergencyOff(selection); break;
    case zelPageButton::menu_clear_emergency: clearEmergency(selection); break;
    case zelPageButton::menu_switch_all_channels_on: switchChannelsOn(selection); break;
    case zelPageButton::menu_switch_all_channels_off: switchChannelsOff(selection); break;
    case zelPageButton::menu_clear_all_channel_events: clearChannelEvents(selection); break;
    case zelPageButton::menu_emergency_off_all_channels: emergencyOffAllChannels(selection); break;
    case zelPageButton::menu_clear_emergency_all_channels: clearEmergencyAllChannels(selection); break;
    default: reset(selection); break;
  }
}

void cZelGenericPage::clearEvents() {
  if (mMainData->mFlagUsedInQuarnZozZuzControl || mMainData->mFlagUsedInVorlekControl ||
      !mMainData->checkIfOnlyOverviewIsUsed()) {
    const zel::cPageContents* shown = contents();
    if (shown == nullptr) return;
    cDeviceProperty selection;
    shown->convert(selection);
    cZelVirtual::clearEvents(selection);
  } else {
    cZelVirtual::clearEvents(cDeviceProperty(mMainData->mMenuActivationDevice));
  }
}

void cZelGenericPage::confirmVoltageChanges() {
  cDeviceProperty property;
  zel::zel_action_type request = zel::act_none;
  if (mMainData->mFlagUsedInQuarnZozZuzControl || !mMainData->checkIfOnlyOverviewIsUsed()) {
    const zel::cPageContents* shown = contents();
    if (shown == nullptr) return;
    shown->convert(property);
    request = confirmRequestOf(shown->mPageType);
  } else {
    property = mMainData->mMenuActivationDevice;
    request = zel::cPageContents().getDeviceUpdateTypeFromProperty(property);
  }
  confirmVoltageChanges(property, request);
}
