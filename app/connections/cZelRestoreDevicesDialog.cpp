#include "app/connections/cZelRestoreDevicesDialog.h"

#include <algorithm>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelDialogParts.h"
#include "gui/framework/cOxBoxSizer.h"

void cZelRestoreDevicesDialog::createDialog(cZelGuiMainData& data, cZelVirtual& callBack) {
  mCallBack = &callBack;
  std::string text = "Reconnect the devices of the last session?";
  for (const std::string& connection : data.mPreviouslyConnectedDevices) text += "\n" + connection;
  gtkOxWidget* label = zelDialogParts::createLabel(this, text);
  std::vector<gtkOxButton*> buttons;
  gtkOxWidget* bar = zelDialogParts::createButtonRow(
      this, {{"Cancel", kCancel}, {"Reconnect", kReconnect}}, buttons);
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->maxPaddingVer = 10;
  sizer->setOffset(10, 10, 10, 10);
  sizer->addManagedWidget(label);
  sizer->addManagedWidget(bar);
  setBoxSizer(sizer);
  setDefaultButton(buttons.back());
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(std::max(width + 20, 250), std::max(height + 20, 150));
  setFocusToDefaultButton(true);
}

void cZelRestoreDevicesDialog::on_commandEvent(long id) {
  if (id != kReconnect && id != kCancel) return;
  closeDialog();
  if (id == kReconnect && mCallBack != nullptr) mCallBack->zelVirtualCallBack(246u);
}
