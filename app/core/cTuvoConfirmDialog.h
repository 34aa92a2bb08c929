#ifndef OX_APP_CORE_CTUVOCONFIRMDIALOG_H
#define OX_APP_CORE_CTUVOCONFIRMDIALOG_H

#include <string>

#include "devices/model/cDeviceProperty.h"
#include "devices/zel/cZelAction.h"
#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"

class cZelGuiMainData;

namespace tuvoConfirmDialog {

// Says in plain words what a write or a removal will do, with "Cancel"
// and "Ok"; the answer goes to the application data's mFlagDialogConfirmed.
class cContents : public cOxDialogMain {
 public:
  static constexpr long kOk = 10113;
  static constexpr long kCancel = 10114;

  cContents(gtkGenericDialog* dialog, cZelGuiMainData& mainData, const cZelAction& action);

  void on_commandEvent(long id) override;

  // "System" when no registered device has the index.
  std::string getDeviceName(unsigned int crate) const;
  std::string getDeviceName(const ox3::cDeviceProperty& property) const;
  // Empty for an action without properties.
  std::string getDeviceName(const cZelAction& action) const;
  static std::string getNewValString(const ox3::cDeviceProperty& property, const std::string& device);
  // The dialog's message for the action.
  std::string getMessage(const cZelAction& action) const;

 private:
  // The text of a property without a fixed text: an output mode or a value.
  static std::string getWrittenValueString(const ox3::cDeviceProperty& property, const std::string& device);

  cZelGuiMainData& mMainData;
  gtkOxWidget* mText = nullptr;
};

}  // namespace tuvoConfirmDialog

// "Please Confirm": asked before writes and removals when the option is on.
class cTuvoConfirmDialog : public gtkGenericDialog {
 public:
  cTuvoConfirmDialog(gtkOxWidget* parent, cZelGuiMainData& mainData, const cZelAction& action);
  tuvoConfirmDialog::cContents& contents() { return *mContents; }

 private:
  tuvoConfirmDialog::cContents* mContents = nullptr;
};

#endif  // OX_APP_CORE_CTUVOCONFIRMDIALOG_H
