/*
 * Shows the curves of one data section one at a time and steps through them by button. The single
 * piece of navigation state is position_, an index in the order of the curve hierarchy, which
 * curveAtPosition turns into an index into mVariables. Each goto method changes the position and
 * then calls showCurveValues, which refreshes both the text and the enabled buttons. Both dialogs
 * here keep file reloading disabled from the construction of their contents to its destruction.
 */
#include "viewer/shell/cIterateSectionDialog.h"

#include <algorithm>

#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/widgets/cOxButtonBar.h"
#include "gui/widgets/cOxTextWidget.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;

namespace ox3 {
namespace iterateSectionDialog {

using cIterateSectionLabel = cOxTextWidget<gtkOxWidget, gtkOxWidget, cOxString, gtkOxBufferedDrawContext>;

// The section may be null; the dialog then shows an empty value and disables its four navigation
// buttons. Otherwise it holds one reference to the section, which the destructor gives back.
cTextEdit::cTextEdit(gtkGenericDialog* dialog, wxZeruZarurereConfiguration& configuration,
                     cCurvePlotDataSection* section, wxZeruZarurereWidgetVirtualMinimum& callBack)
    : cOxDialogMain(dialog), configuration_(configuration), callBack_(callBack), section_(section) {
  auto* conditionLabel = new cIterateSectionLabel(this, cOxString("Condition"));
  condition_ = new gtkOxSingleLineEdit(this, 0);
  auto* valueLabel = new cIterateSectionLabel(this, cOxString("Current Value"));
  value_ = new gtkOxMultiLineEdit(this, true);
  value_->setFlagReadOnly(true);
  buttonBar = new cButtonBar(this, true, true);
  buttonBar->pushButton("Start", startButton);
  buttonBar->pushButton("Previous", previousButton);
  buttonBar->pushButton("Next", nextButton);
  buttonBar->pushButton("End", endButton);
  buttonBar->pushButton("Close", closeButton);
  buttonBar->makeSureButtonsHaveIdenticalSize();
  defaultButtonId = nextButton;

  auto* sizer = new cOxBoxSizer(5, 1);
  sizer->addManagedWidget(conditionLabel);
  sizer->addManagedWidget(condition_);
  sizer->addManagedWidget(valueLabel);
  sizer->addManagedWidget(value_);
  sizer->addManagedWidget(buttonBar);
  // Row 3, the value box, is left growable and takes the extra height when the dialog is enlarged.
  for (unsigned row : {0u, 1u, 2u, 4u}) sizer->setRowIsGrowable(row, false);
  setBoxSizer(sizer);
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  // The floor is 300 by 250: a computed height of 180 becomes 205 with the added 25 and is raised
  // to 250, while 240 becomes 265 and stays.
  setWidgetMinimumSize(std::max(width, 300), std::max(height + 5 * 5, 250));
  resetTabTraversalIndex(-1);

  if (section_ != nullptr) section_->incrementReferenceCounter();
  // Has to follow the creation of value_ and buttonBar, since it writes to both.
  showCurveValues();
  callBack_.zeruZarurereVirtualCallBackAction(act_disable_file_reloading);
}

cTextEdit::~cTextEdit() {
  if (section_ != nullptr) section_->decrementReferenceCounter();
  section_ = nullptr;
  // Balances the disabling in the constructor; each needs the other, or reloading would stay off
  // after the dialog is gone.
  callBack_.zeruZarurereVirtualCallBackAction(act_reenable_file_reloading);
}

unsigned cTextEdit::curveCount() const {
  // Zero for a null section, so a test of position_ against this count also guards the pointer.
  return section_ != nullptr ? unsigned(section_->mVariables.size()) : 0u;
}

// Call only with position_ below curveCount(), because section_ is used without a test.
unsigned cTextEdit::curveAtPosition() const {
  // The hierarchy gets a copy to work on, so position_ cannot change during the lookup.
  unsigned index = position_;
  const unsigned curve = section_->mCurveHierarchy.getCurveIndexFromHierarchyIndexRecursive(index);
  // An index outside mVariables falls back to the position itself, which the caller has checked to
  // be in range.
  return curve < curveCount() ? curve : position_;
}

void cTextEdit::showCurveValues() {
  std::string text;
  if (position_ < curveCount()) {
    curveIndex_ = curveAtPosition();
    text = "name = " + section_->mVariables[curveIndex_].name;
  }
  value_->setText(cOxString(text));
  // With 5 curves, position 0 enables only Next and End, position 4 only Start and Previous. A
  // single curve enables none of the four.
  const bool back = position_ > 0 && curveCount() > 1;
  const bool forward = position_ + 1 < curveCount();
  buttonBar->enableButton(startButton, back);
  buttonBar->enableButton(previousButton, back);
  buttonBar->enableButton(endButton, forward);
  buttonBar->enableButton(nextButton, forward);
}

bool cTextEdit::checkIfConditionIsMet() {
  cOxString condition = condition_->getText();
  condition.trim();
  if (condition.empty()) return true;
  if (position_ >= curveCount()) return false;
  curveIndex_ = curveAtPosition();
  return true;
}

void cTextEdit::gotoStart() {
  position_ = 0;
  showCurveValues();
}

void cTextEdit::gotoEnd() {
  // The count is unsigned, so 0 - 1 would wrap to a huge position in an empty section.
  position_ = curveCount() == 0 ? 0 : curveCount() - 1;
  showCurveValues();
}

void cTextEdit::gotoNext() {
  do {
    // Adding 1 to the position instead of subtracting 1 from the count keeps the test right for an
    // empty section. At the last curve the walk ends and the position stays.
    if (position_ + 1 >= curveCount()) break;
    ++position_;
  } while (!checkIfConditionIsMet());
  showCurveValues();
}

void cTextEdit::gotoPrevious() {
  // The step comes before the test, so the curve already shown is never the one found; at position
  // 0 the walk stops before the unsigned index can wrap.
  do {
    if (position_ == 0) break;
    --position_;
  } while (!checkIfConditionIsMet());
  showCurveValues();
}

// The ids are those given to pushButton in the constructor; a new button needs a case here too,
// otherwise its command is ignored.
void cTextEdit::on_commandEvent(long id) {
  switch (id) {
    case startButton: gotoStart(); break;
    case previousButton: gotoPrevious(); break;
    case nextButton: gotoNext(); break;
    case endButton: gotoEnd(); break;
    case closeButton: closeDialog(); break;
    default: break;
  }
}

}  // namespace iterateSectionDialog

cIterateSectionDialog::cIterateSectionDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                             cCurvePlotDataSection* section,
                                             wxZeruZarurereWidgetVirtualMinimum& callBack)
    : gtkGenericDialog(parent) {
  // The contents are built first because setContents takes them together with the title; the
  // section reference and the hold on reloading are theirs, not the dialog's.
  contents_ = new iterateSectionDialog::cTextEdit(this, configuration, section, callBack);
  setContents("Iterate Over Data Section", contents_);
}

namespace annotateSectionDialog {

cTextEdit::cTextEdit(gtkGenericDialog* dialog, wxZeruZarurereWidgetVirtualMinimum& callBack)
    : cOxDialogMain(dialog), callBack_(callBack) {
  // Disabled once per contents object and enabled again once by its destructor, as in the iterate
  // dialog.
  callBack_.zeruZarurereVirtualCallBackAction(act_disable_file_reloading);
}

cTextEdit::~cTextEdit() {
  callBack_.zeruZarurereVirtualCallBackAction(act_reenable_file_reloading);
}

}  // namespace annotateSectionDialog

cAnnotateSectionDialog::cAnnotateSectionDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration&,
                                               cCurvePlotDataSection*, wxZeruZarurereWidgetVirtualMinimum& callBack)
    : gtkGenericDialog(parent) {
  setContents("Annotate Data Section To Schematic", new annotateSectionDialog::cTextEdit(this, callBack));
}

}  // namespace ox3
