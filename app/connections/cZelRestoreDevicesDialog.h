#ifndef OX_APP_CONNECTIONS_CZELRESTOREDEVICESDIALOG_H
#define OX_APP_CONNECTIONS_CZELRESTOREDEVICESDIALOG_H

#include <string>

#include "devices/zel/cZelVirtual.h"
#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class cZelGuiMainData;
class gtkOxCheckBox;

namespace zelRestoreDevicesDialog {

// One row per previously connected device of the registry, in list order:
// a check box bound to the entry's selection flag, the device name and the
// connection without the SNMP community. A toggle changes the registry's
// entry at once.
class cZelRestoreGrid : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  cZelRestoreGrid(gtkOxWidget* parent, cZelGuiMainData& data);

  unsigned treeGridVirtualGetNumberOfColumns() const override { return 3; }
  unsigned treeGridVirtualGetNumberOfRows() const override;
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetBooleanValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  bool treeGridVirtualIsEditable(unsigned column, unsigned) override { return column == 0; }
  void treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) override;

 private:
  cZelGuiMainData& mData;
};

// The two start-up options as exclusive check boxes; both start unchecked.
class cZelRestoreFlags : public gtkOxWidget {
 public:
  static constexpr long kAutomatic = 10114;
  static constexpr long kNever = 10115;

  explicit cZelRestoreFlags(gtkOxWidget* parent);

  void on_commandEvent(long id) override;
  // Both options take the check boxes' states when either differs (the
  // options-changed mark is set then); answers "Never reconnect".
  bool getFlags(cZelGuiMainData& data);

  gtkOxCheckBox* getAutomatic() const { return mAutomatic; }
  gtkOxCheckBox* getNever() const { return mNever; }

 private:
  gtkOxCheckBox* mAutomatic = nullptr;
  gtkOxCheckBox* mNever = nullptr;
};

// The contents: text, device grid, option panel (hidden in the data-logger
// edition) and "Cancel" / "Ok". Both buttons store the options; "Ok" also
// asks the call-back to restore the checked devices (act_restore_previous_devices).
class cZelRestore : public cOxDialogMain {
 public:
  static constexpr long kCancel = 10112;
  static constexpr long kOk = 10113;

  cZelRestore(gtkGenericDialog* dialog, cZelGuiMainData& data, cZelVirtual& callBack);

  void on_commandEvent(long id) override;

  cZelRestoreGrid* getGrid() const { return mGrid; }
  cZelRestoreFlags* getFlagsPanel() const { return mFlags; }

 private:
  cZelGuiMainData& mData;
  cZelVirtual& mCallBack;
  gtkOxWidget* mText = nullptr;
  cZelRestoreGrid* mGrid = nullptr;
  cZelRestoreFlags* mFlags = nullptr;
};

}  // namespace zelRestoreDevicesDialog

// Asked at start when the last run's devices are not reconnected
// automatically, titled "Reconnect". The caller runs showDialogModal after
// createDialog; data and call-back outlive the dialog.
class cZelRestoreDevicesDialog : public gtkGenericDialog {
 public:
  explicit cZelRestoreDevicesDialog(gtkOxWidget* parent) : gtkGenericDialog(parent) {}

  void createDialog(cZelGuiMainData& data, cZelVirtual& callBack);

  zelRestoreDevicesDialog::cZelRestore* getRestore() const { return mRestore; }

 private:
  zelRestoreDevicesDialog::cZelRestore* mRestore = nullptr;
};

#endif  // OX_APP_CONNECTIONS_CZELRESTOREDEVICESDIALOG_H
