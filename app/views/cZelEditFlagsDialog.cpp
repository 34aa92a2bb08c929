/*
 * Shows the bits of one mask in a parameter grid inside a modal dialog. The grid's owner is the
 * contents object, which hands each request on to the call-back given to the dialog, so writes
 * take the same route as those of a grid on a page. The window title is derived from the mask's
 * type and set together with the rows, which lets one dialog be pointed at another mask.
 */
#include "app/views/cZelEditFlagsDialog.h"

#include <algorithm>
#include <vector>

#include "app/core/zelDialogParts.h"
#include "app/views/cZelDeviceConfiguration.h"
#include "gui/framework/cOxBoxSizer.h"

namespace ox3 {
namespace editFlagsDialog {

cContents::cContents(gtkGenericDialog* dialog, cZelGuiMainData& data, cZelVirtual& forward)
    : cOxDialogMain(dialog), forward_(forward) {
  grid_ = new cZelDeviceConfiguration(this, data, *this);
  std::vector<gtkOxButton*> buttons;
  gtkOxWidget* bar = zelDialogParts::createButtonRow(this, {{"Close", kClose}}, buttons);
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->maxPaddingVer = 10;
  sizer->maxPaddingHor = 10;
  // The grid is added first and so becomes row 0, the one that grows with the window; the button
  // bar is row 1 and keeps its height.
  sizer->addManagedWidget(grid_);
  sizer->addManagedWidget(bar);
  sizer->setRowIsGrowable(0, true);
  sizer->setRowIsGrowable(1, false);
  setBoxSizer(sizer);
  setDefaultButton(buttons.back());
  setFocusToDefaultButton(true);
  setWidgetMinimumSize(450, 400);
}

bool cContents::showFlags(cDevice& device, const cDeviceProperty& mask) { return grid_->showFlags(device, mask); }

bool cContents::executeAction(cZelAction& action) { return grid_->executeAction(action); }

bool cContents::zelVirtualCallBack(cZelAction& action) { return forward_.zelVirtualCallBack(action); }

void cContents::on_commandEvent(long id) {
  if (id == kClose) closeDialog();
}

}  // namespace editFlagsDialog

cZelEditFlagsDialog::cZelEditFlagsDialog(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                                         cDevice& device, const cDeviceProperty& mask)
    : gtkGenericDialog(parent) {
  // The contents must exist before showFlags, which passes the mask to the grid through them.
  contents_ = new editFlagsDialog::cContents(this, data, callBack);
  setContents(getWindowTitle(mask), contents_);
  showFlags(device, mask);
}

std::string cZelEditFlagsDialog::getWindowTitle(const cDeviceProperty& mask) const {
  switch (static_cast<int>(mask.type)) {
    case ox3::deviceProperty::type_module_event_mask_group: return "Define Module Event Mask";
    case ox3::deviceProperty::type_module_event_channel_mask_group:
      return "Define Module Event Channel Mask";
    default: return "Define Channel Event Mask";
  }
}

// The title is changed even when the device then supplies no flags and the answer is false.
bool cZelEditFlagsDialog::showFlags(cDevice& device, const cDeviceProperty& mask) {
  setWindowTitle(getWindowTitle(mask));
  return contents_ != nullptr && contents_->showFlags(device, mask);
}

}  // namespace ox3
