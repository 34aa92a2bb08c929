#ifndef OX_APP_PAGES_CZELDEVICESETTINGSDIALOG_H
#define OX_APP_PAGES_CZELDEVICESETTINGSDIALOG_H

#include <string>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"

class cZelGuiMainData;
class cZelGenericPage;

namespace zelDeviceSettingsDialog {

// The dialog's contents: one page_device_properties page (unique id 0)
// filling the dialog 5 pixels in from every side. The page's requests go
// to the owner, except close (262), which ends the modal run. The page is
// a child and dies with the contents; the owner outlives the dialog.
class cZelDeviceSettings : public cOxDialogMain, public cZelVirtual {
 public:
  cZelDeviceSettings(gtkGenericDialog* dialog, cZelGuiMainData& data, cZelVirtual& owner);

  // Command events of the dialog keys are not used.
  void on_commandEvent(long) override {}
  // 262 closes the window and gives false; the rest is the owner's answer.
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;

  cZelGenericPage* getPage() const { return mPage; }

 private:
  cZelVirtual* mOwner;
  cZelGenericPage* mPage = nullptr;
};

}  // namespace zelDeviceSettingsDialog

// "Device Settings": a modal dialog around a device-properties page. The
// opener builds it, calls createDialog, hands the page its show-settings
// action, runs showDialogModal and deletes the dialog afterwards.
class cZelDeviceSettingsDialog : public gtkGenericDialog {
 public:
  explicit cZelDeviceSettingsDialog(gtkOxWidget* parent) : gtkGenericDialog(parent) {}
  // The title gives way to "Device Settings" in createDialog.
  cZelDeviceSettingsDialog(gtkOxWidget* parent, const std::string&) : gtkGenericDialog(parent) {}

  void createDialog(cZelGuiMainData& data, cZelVirtual& owner);
  // Null before createDialog.
  zelDeviceSettingsDialog::cZelDeviceSettings* getSettings() const { return mSettings; }
  cZelGenericPage* getPage() const { return mSettings == nullptr ? nullptr : mSettings->getPage(); }

 private:
  zelDeviceSettingsDialog::cZelDeviceSettings* mSettings = nullptr;
};

#endif  // OX_APP_PAGES_CZELDEVICESETTINGSDIALOG_H
