/*
 * Wraps a device-properties page in a modal dialog: createDialog builds the contents, whose
 * constructor builds the page with itself as call-back, so a request travels from the page to the
 * contents and from there to the owner.
 */
#include "app/pages/cZelDeviceSettingsDialog.h"

#include "app/pages/cZelGenericPage.h"
#include "gui/framework/cOxBoxSizer.h"

namespace zelDeviceSettingsDialog {

cZelDeviceSettings::cZelDeviceSettings(gtkGenericDialog* dialog, cZelGuiMainData& data, cZelVirtual& owner)
    : cOxDialogMain(dialog), mOwner(&owner) {
  setWidgetLabel("cZelDeviceSettings");
  resizeWidget(0, 0, 100, 100);
  // mOwner is set before the page exists, so a request sent while the page is being built can
  // already be forwarded.
  mPage = new cZelGenericPage(static_cast<gtkOxWidget*>(this), data, *this, 12, 0);
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->setOffset(5, 5, 5, 5);
  sizer->addManagedWidget(mPage);
  setBoxSizer(sizer);
  setWidgetMinimumSize(500, 350);
}

bool cZelDeviceSettings::zelVirtualCallBack(cZelAction& action) {
  if (action.type == zel::act_close_connect_dialog) {
    closeDialog();
    return false;
  }
  return mOwner->zelVirtualCallBack(action);
}

}  // namespace zelDeviceSettingsDialog

void cZelDeviceSettingsDialog::createDialog(cZelGuiMainData& data, cZelVirtual& owner) {
  mSettings = new zelDeviceSettingsDialog::cZelDeviceSettings(this, data, owner);
  setContents("Device Settings", mSettings);
}
