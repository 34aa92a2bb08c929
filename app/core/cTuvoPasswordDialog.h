#ifndef OX_APP_CORE_CTUVOPASSWORDDIALOG_H
#define OX_APP_CORE_CTUVOPASSWORDDIALOG_H

#include <string>

#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"

class cZelGuiMainData;
class gtkOxSingleLineEdit;

namespace tuvoPasswordDialog {

// The message, a hidden entry and "Ok". Ok sets the application data's
// mFlagDialogConfirmed to whether the entry equals the write-protection
// password exactly; Return answers as Ok, Escape and closing leave the flag
// as it was.
class cContents : public cOxDialogMain {
 public:
  static constexpr long kOk = 10113;

  cContents(gtkGenericDialog* dialog, cZelGuiMainData& mainData, const std::string& text);

  void on_commandEvent(long id) override;
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  gtkOxSingleLineEdit& passwordEdit() { return *mPasswordEdit; }

 private:
  cZelGuiMainData& mMainData;
  gtkOxWidget* mText = nullptr;
  gtkOxSingleLineEdit* mPasswordEdit = nullptr;
};

}  // namespace tuvoPasswordDialog

// "Password Protected": asks for the password before a protected write.
class cTuvoPasswordDialog : public gtkGenericDialog {
 public:
  cTuvoPasswordDialog(gtkOxWidget* parent, cZelGuiMainData& mainData, const std::string& text);
  tuvoPasswordDialog::cContents& contents() { return *mContents; }

 private:
  tuvoPasswordDialog::cContents* mContents = nullptr;
};

#endif  // OX_APP_CORE_CTUVOPASSWORDDIALOG_H
