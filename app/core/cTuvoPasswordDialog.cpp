/*
 * Builds a modest password prompt and turns its Ok button into a verdict for the caller. The
 * window creates the contents and takes them over through setContents; a click on Ok, or Return
 * through the default button, ends in on_commandEvent, which compares the entry and closes. The
 * result travels only through the shared main data.
 */
#include "app/core/cTuvoPasswordDialog.h"

#include <algorithm>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelDialogParts.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/framework/cOxBoxSizer.h"

namespace tuvoPasswordDialog {

cContents::cContents(gtkGenericDialog* dialog, cZelGuiMainData& mainData, const std::string& text)
    : cOxDialogMain(dialog), mMainData(mainData) {
  mText = zelDialogParts::createLabel(this, text);
  mPasswordEdit = new gtkOxSingleLineEdit(this, 0);
  mPasswordEdit->setTextVisible(false);
  std::vector<gtkOxButton*> buttons;
  gtkOxWidget* bar = zelDialogParts::createButtonRow(this, {{"Ok", kOk}}, buttons);
  auto* sizer = new cOxBoxSizer(3, 1);
  sizer->maxPaddingVer = 10;
  sizer->maxPaddingHor = 10;
  sizer->setOffset(10, 10, 10, 10);
  sizer->addManagedWidget(mText);
  sizer->addManagedWidget(mPasswordEdit);
  sizer->addManagedWidget(bar);
  setBoxSizer(sizer);
  // The row was asked for one button, so front() is Ok, the button that Return activates.
  setDefaultButton(buttons.front());
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  // The computed size counts only above a floor: 180 by 90 becomes 250 by 150, while 400 by 90
  // becomes 400 by 150.
  setWidgetMinimumSize(std::max(width, 250), std::max(height, 150));
  setFocusToDefaultButton(true);
}

bool cContents::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  // The password field hands Return on: it answers as Ok does.
  if (key == oxSystemSettings::key_return) return zelDialogParts::activateWindowDefault(*this);
  return cOxDialogMain::on_keyDown(key, text);
}

void cContents::on_commandEvent(long id) {
  if (id != kOk) return;
  // Cleared first, so a wrong entry also overwrites a confirmation left by an earlier prompt. The
  // dialog closes either way.
  mMainData.mFlagDialogConfirmed = false;
  if (std::string(mPasswordEdit->getText()) == mMainData.mWriteProtectionPassword)
    mMainData.mFlagDialogConfirmed = true;
  closeDialog();
}

}  // namespace tuvoPasswordDialog

cTuvoPasswordDialog::cTuvoPasswordDialog(gtkOxWidget* parent, cZelGuiMainData& mainData,
                                         const std::string& text)
    : gtkGenericDialog(parent) {
  mContents = new tuvoPasswordDialog::cContents(this, mainData, text);
  setContents("Password Protected", mContents);
}
