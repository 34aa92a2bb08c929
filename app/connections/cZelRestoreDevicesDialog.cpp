/*
 * Offers the saved devices for reconnecting, together with two start-up options. The grid keeps no
 * rows of its own: it reads the device list in the main data on each query and flips the selection
 * flags right there, so a toggle stays even when the dialog is cancelled. The option panel instead
 * holds its states in its check boxes until a button is pressed. Either button then stores the
 * options and closes the dialog; Ok sends the restore action in between, which carries no list, as
 * the selection is already in the main data.
 */
#include "app/connections/cZelRestoreDevicesDialog.h"

#include <algorithm>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelDialogParts.h"
#include "gui/backend/gtkOxButton.h"
#include "gui/framework/cOxBoxSizer.h"

namespace zelRestoreDevicesDialog {

namespace {

// Options change only together, and only when one of them differs.
bool storeOptions(cZelGuiMainData& data, bool automatic, bool never) {
  // The mark is set here but not cleared, so a change noted earlier survives a call that finds
  // both options equal.
  if (automatic != data.mFlagAutoReconnect || never != data.mFlagNeverReconnect) {
    data.mFlagAutoReconnect = automatic;
    data.mFlagNeverReconnect = never;
    data.mFlagOptionsChanged = true;
  }
  return never;
}

}  // namespace

// The grid is its own data source and passes itself to the base. mData is bound only after the
// base constructor has run, so the first dataChanged waits for the body.
cZelRestoreGrid::cZelRestoreGrid(gtkOxWidget* parent, cZelGuiMainData& data)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), mData(data) {
  setEnableRowHeader(false);
  colWidths = {30};
  // A press on a row's check box unchecks it: the grid edits only cells
  // whose client says they are editable, and only with in-place editing on.
  inPlaceEditing = true;
  dataChanged(false, false);
}

unsigned cZelRestoreGrid::treeGridVirtualGetNumberOfRows() const {
  return static_cast<unsigned>(mData.getSavedDevices().size());
}

std::string cZelRestoreGrid::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  static const char* const labels[] = {" ", "Device", "Connection"};
  return column < 3 ? labels[column] : "";
}

std::string cZelRestoreGrid::treeGridVirtualGetValue(unsigned column, unsigned row) {
  const auto& devices = mData.getSavedDevices();
  // Checked against the list as it is now, since no row count is kept here. Column 0 has no text:
  // its state goes through treeGridVirtualGetBooleanValue.
  if (row >= devices.size()) return std::string();
  // The SNMP community is a secret and stays out of the grid.
  if (column == 1) return devices[row].identification;
  if (column == 2) return devices[row].getConnectionAsStringWithoutCommunity();
  return std::string();
}

bool cZelRestoreGrid::treeGridVirtualGetBooleanValue(unsigned column, unsigned row) {
  const auto& devices = mData.getSavedDevices();
  return column == 0 && row < devices.size() && devices[row].selected;
}

treeGridVirtual::data_type cZelRestoreGrid::treeGridVirtualGetColType(unsigned column) const {
  return column == 0 ? treeGridVirtual::type_boolean : treeGridVirtual::type_text;
}

void cZelRestoreGrid::treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) {
  auto& devices = mData.getSavedDevices();
  if (column == 0 && row < devices.size()) devices[row].selected = !devices[row].selected;
}

cZelRestoreFlags::cZelRestoreFlags(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(0), 0) {
  mAutomatic = new gtkOxCheckBox(this, ox3::cOxString("Automatically reconnect on startup."), false, kAutomatic);
  mNever = new gtkOxCheckBox(this, ox3::cOxString("Never reconnect on startup."), false, kNever);
  mAutomatic->setMinMaxSize();
  mNever->setMinMaxSize();
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->maxPaddingHor = 2;
  sizer->maxPaddingVer = 2;
  sizer->setGrowableDefaults(false, true);
  sizer->addManagedWidget(mAutomatic);
  sizer->addManagedWidget(mNever);
  setBoxSizer(sizer);
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height);
}

void cZelRestoreFlags::on_commandEvent(long id) {
  if (id != kAutomatic && id != kNever) return;
  (id == kAutomatic ? mAutomatic : mNever)->handleClick(true);
  // Both boxes are enabled first, so that unticking one frees the other; then a ticked box
  // disables its counterpart. With "Automatically" ticked, "Never" cannot be clicked until the
  // tick is gone.
  mAutomatic->enableWidget(true);
  mNever->enableWidget(true);
  if (mAutomatic->isChecked()) mNever->enableWidget(false);
  if (mNever->isChecked()) mAutomatic->enableWidget(false);
}

bool cZelRestoreFlags::getFlags(cZelGuiMainData& data) {
  return storeOptions(data, mAutomatic->isChecked(), mNever->isChecked());
}

cZelRestore::cZelRestore(gtkGenericDialog* dialog, cZelGuiMainData& data, cZelVirtual& callBack)
    : cOxDialogMain(dialog), mData(data), mCallBack(callBack) {
  setWidgetLabel("cZelRestore");
  mText = zelDialogParts::createLabel(this, "The connection to the following devices can be restored:");
  mGrid = new cZelRestoreGrid(this, data);
  mFlags = new cZelRestoreFlags(this);
  std::vector<gtkOxButton*> buttons;
  gtkOxWidget* bar = zelDialogParts::createButtonRow(this, {{"Cancel", kCancel}, {"Ok", kOk}}, buttons);
  auto* sizer = new cOxBoxSizer(4, 1);
  sizer->maxPaddingHor = 2;
  sizer->maxPaddingVer = 2;
  sizer->setOffset(10, 10, 10, 10);
  sizer->setGrowableDefaults(false, true);
  sizer->addManagedWidget(mText);
  sizer->addManagedWidget(mGrid);
  sizer->addManagedWidget(mFlags);
  sizer->addManagedWidget(bar);
  sizer->setRowIsGrowable(1, true);
  setBoxSizer(sizer);
  // Must come before the minimum size is computed, so that a hidden panel takes no room in it.
  if (data.mFlagUsedInMpodDataLogger) mFlags->boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(false);
  setDefaultButton(buttons.back());
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  // Five pixels are added per row before the lower limits apply: with four rows, a computed height
  // of 200 becomes 220 and is then raised to 250.
  height += 5 * static_cast<int>(sizer->getNbOfRows());
  setWidgetMinimumSize(std::max(width, 300), std::max(height, 250));
  resetTabTraversalIndex(0);
  setFocusToDefaultButton(true);
}

void cZelRestore::on_commandEvent(long id) {
  if (id != kCancel && id != kOk) return;
  // Stored before the restore action goes out, so that its handler already finds the new options
  // in the main data.
  mFlags->getFlags(mData);
  if (id == kOk) {
    cZelAction restore(zel::act_restore_previous_devices);
    mCallBack.zelVirtualCallBack(restore);
  }
  closeDialog();
}

}  // namespace zelRestoreDevicesDialog

void cZelRestoreDevicesDialog::createDialog(cZelGuiMainData& data, cZelVirtual& callBack) {
  mRestore = new zelRestoreDevicesDialog::cZelRestore(this, data, callBack);
  setContents("Reconnect", mRestore);
}
