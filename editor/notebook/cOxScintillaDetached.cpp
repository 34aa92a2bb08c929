#include "editor/notebook/cOxScintillaDetached.h"

#include <cctype>

#include "editor/notebook/cOxTextEditorFileName.h"
#include "editor/pages/cFindReplaceDialog.h"
#include "editor/pages/cGotoLineDialog.h"
#include "editor/view/cOxScintilla.h"

cOxScintillaDetached::cOxScintillaDetached(gtkOxWidget* parent, cOxScintillaConfiguration& settings,
                                           cOxTextEditorVirtual& owner)
    : cOxTextEditorPage(parent, settings), owner_(owner) {
  setWidgetLabel("cOxScintillaDetached");
  ownMenuActivation_.clear();
}

cOxScintillaDetached::~cOxScintillaDetached() = default;

void cOxScintillaDetached::createDetached() {
  view_ = nullptr;
  uniqueId_ = 0;
  fileNameLabel_ = nullptr;
  buttonBar_ = nullptr;
  floating_ = false;
  inNotebook_ = false;
  registerEventHandlers(true, true, true, true, false, true);
  registerSizeEvent();
  cOxTextEditorAction show(42);
  executeAction(show);
}

void cOxScintillaDetached::setScintilla(cOxScintilla* view) {
  view_ = view;
  if (view_ != nullptr) {
    view_->viewId = static_cast<int>(uniqueId_);
    view_->showWidget();
  }
  layoutDetached();
}

void cOxScintillaDetached::setUniqueId(unsigned int id) {
  uniqueId_ = id;
  if (view_ != nullptr) view_->viewId = static_cast<int>(id);
}

void cOxScintillaDetached::createButtonBar() {
  if (buttonBar_ != nullptr) return;
  buttonBar_ = new oxBitmapButtonBar(this, false, false);
  buttonBar_->pushButton(13u, ox3::cOxString("Attach To Tabs"), cmd_attach);
  buttonBar_->pushMenuEntry(109u, ox3::cOxString("Save File"), cmd_save, true, 0);
  buttonBar_->pushMenuEntry(110u, ox3::cOxString("Save File As"), cmd_save_as, true, 0);
  buttonBar_->pushMenuEntry(112u, ox3::cOxString("Find In File"), cmd_find, true, 0);
  buttonBar_->pushMenuEntry(104u, ox3::cOxString("Unfold"), cmd_unfold, true, 0);
  buttonBar_->pushMenuEntry(121u, ox3::cOxString("Fold"), cmd_fold, true, 0);
}

void cOxScintillaDetached::setFlagDetached(bool floating) {
  floating_ = floating;
  cOxTextEditorAction recompute(65);
  if (!floating) {
    if (buttonBar_ != nullptr) buttonBar_->hideWidget();
    showFileNameText();
    if (view_ != nullptr) {
      view_->individualFindReplaceConfiguration = nullptr;
      view_->individualMenuActivationFlags = nullptr;
      if (getFlagShown()) view_->executeAction(recompute);
    }
    hideDialogs();
    return;
  }
  createButtonBar();
  buttonBar_->showWidget();
  showFileNameText();
  if (view_ != nullptr) {
    view_->individualFindReplaceConfiguration = &ownFindReplace_;
    ownFindReplace_.clearSearchPosition();
    view_->individualMenuActivationFlags = &ownMenuActivation_;
    ownMenuActivation_.clear();
    view_->executeAction(recompute);
  }
  updateMenuActivation();
}

void cOxScintillaDetached::layoutDetached() {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  layoutDetached(width, height);
}

void cOxScintillaDetached::layoutDetached(int width, int height) {
  int x = 0, y = 0;
  if (floating_) {
    x = y = 5;
    width -= 10;
    height -= 10;
  }
  if (buttonBar_ != nullptr && buttonBar_->getFlagShown()) {
    int barWidth = 0, barHeight = 0;
    buttonBar_->getWidgetMinimumSize(barWidth, barHeight);
    buttonBar_->resizeWidget(x, y, barWidth, height);
    x += barWidth;
    width -= barWidth;
    if (floating_) {
      x += 10;
      width -= 10;
    }
  }
  if (fileNameLabel_ != nullptr && fileNameLabel_->getFlagShown()) {
    int labelWidth = 0, labelHeight = 0;
    fileNameLabel_->getWidgetMinimumSize(labelWidth, labelHeight);
    fileNameLabel_->resizeWidget(x + 5, y + 5, width - 10, labelHeight);
    y += labelHeight + 10;
    height -= labelHeight + 10;
  }
  if (view_ != nullptr) {
    if (floating_ || !inNotebook_)
      view_->resizeWidget(x + 1, y + 1, width - 3, height - 3);
    else
      view_->resizeWidget(x, y, width, height);
  }
  repositionDialogs(view_);
  redrawRequired(true, false);
  if (!floating_) {
    cOxTextEditorAction laidOut(134);
    textEditorVirtualExecuteCallBackAction(laidOut);
  }
}

void cOxScintillaDetached::showFileNameText() {
  if (fileNameLabel_ == nullptr) fileNameLabel_ = new cOxTextEditorFileName(this, ox3::cOxString("-"), *this);
  fileNameLabel_->showWidget();
  setFileNameText(getFileName());
  layoutDetached();
}

void cOxScintillaDetached::setFileNameText(const std::string& text) {
  if (fileNameLabel_ != nullptr) fileNameLabel_->setLabelTruncateFront(text);
}

bool cOxScintillaDetached::executeAction(cOxTextEditorAction& action) {
  switch (action.type) {
    case 42:
      showFileNameText();
      return action.handled;
    case 43:
      if (fileNameLabel_ != nullptr) {
        fileNameLabel_->hideWidget();
        layoutDetached();
      }
      return action.handled;
    case 24: hideDialogsGivingFocusTo(view_); break;
    default: break;
  }
  if (view_ == nullptr) return false;
  view_->executeAction(action);
  return action.handled;
}

bool cOxScintillaDetached::controlKey(int character) {
  if (view_ == nullptr) return false;
  switch (std::toupper(character)) {
    case 'A': view_->msg(SCI_SELECTALL, 0, 0); return true;
    case 'L': view_->msg(SCI_LOWERCASE, 0, 0); return true;
    case 'U': view_->msg(SCI_UPPERCASE, 0, 0); return true;
    case 'Y': view_->Redo(); return true;
    case 'Z': view_->Undo(); return true;
    default: break;
  }
  if (!floating_) return false;
  switch (std::toupper(character)) {
    case 'F': on_commandEvent(cmd_find); return true;
    case 'G': on_commandEvent(cmd_goto_line); return true;
    case 'H': on_commandEvent(cmd_replace); return true;
    default: return false;
  }
}

void cOxScintillaDetached::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  const unsigned number = action.type;
  if (number == 90 || number == 94) {
    setFileNameText(getFileName());
    forward(action);
    return;
  }
  if (number == 92) {
    long long character = 0;
    if (action.getIntArgument(character, 0) && controlKey(static_cast<int>(character)))
      action.handled = true;
    else
      forward(action);
    return;
  }
  if (!floating_) {
    forward(action);
    return;
  }
  switch (number) {
    case 73:
      if (!printStatusBarMessageOf(action)) forward(action);
      return;
    case 83:
    case 105: updateMenuActivation(); return;
    case 84:
      if (checkFindReplaceDialogHasFocus() && view_ != nullptr) view_->setFocusToWidget();
      updateMenuActivation();
      return;
    case 85: ownFindReplace_.gotoLineBarShown = true; return;
    case 86:
      if (getGotoLineDialog() != nullptr && getGotoLineDialog()->checkWidgetOrChildHasFocus() && view_ != nullptr)
        view_->setFocusToWidget();
      ownFindReplace_.gotoLineBarShown = false;
      return;
    case 131:
      action.convertToForwardAction();
      if (getGotoLineDialog() != nullptr) getGotoLineDialog()->executeAction(action);
      return;
    default: break;
  }
  const bool carriedOut = (number >= 96 && number <= 98) || (number >= 100 && number <= 104) ||
                          (number >= 112 && number <= 115) || (number >= 118 && number <= 125) || number == 144 ||
                          (number >= 146 && number <= 164 && number % 2 == 0 && number != 154) || number == 174 ||
                          number == 176;
  if (!carriedOut) {
    forward(action);
    return;
  }
  action.convertToForwardAction();
  executeAction(action);
  if (number == 174 || number == 176) focusViewAfterGoTo(view_, number == 174);
}

void cOxScintillaDetached::updateMenuActivation() { insertCommandEvent(cmd_update_buttons); }

void cOxScintillaDetached::updateMenuActivationIml() {
  if (buttonBar_ == nullptr) return;
  const oxScintillaConfiguration::cMenuActivationFlag& flags = ownMenuActivation_;
  buttonBar_->enableButton(cmd_save, flags.modified && !flags.untitled);
  buttonBar_->enableButton(cmd_save_as, true);
  buttonBar_->enableButton(cmd_unfold, !flags.nothingToUnfold);
  buttonBar_->enableButton(cmd_fold, !flags.nothingToFold);
  buttonBar_->enableButton(cmd_find, !checkFindReplaceDialogIsShown());
  buttonBar_->redrawRequired(true, true);
}

std::string cOxScintillaDetached::getFileName() const { return view_ != nullptr ? view_->getFileName() : ""; }

std::string cOxScintillaDetached::getShortFileName() const {
  return view_ != nullptr ? view_->getShortFileName() : "";
}

bool cOxScintillaDetached::GetModify() const { return view_ != nullptr && view_->GetModify(); }

long long cOxScintillaDetached::GetCurrentPos() const { return view_ != nullptr ? view_->GetCurrentPos() : -1; }

long long cOxScintillaDetached::GetSelectionStart() const {
  return view_ != nullptr ? view_->GetSelectionStart() : -1;
}

bool cOxScintillaDetached::checkIfFileDoesNoLongerExist() const {
  return view_ != nullptr && view_->checkIfFileDoesNoLongerExist();
}

bool cOxScintillaDetached::checkIfFileChangedOnDisk() const {
  return view_ != nullptr && view_->checkIfFileChangedOnDisk();
}

bool cOxScintillaDetached::getFlagTabMarkedAsModified() const {
  return view_ != nullptr && view_->flagTabMarkedAsModified;
}

void cOxScintillaDetached::setFlagTabMarkedAsModified(bool marked) {
  if (view_ != nullptr) view_->flagTabMarkedAsModified = marked;
}

void cOxScintillaDetached::setCodeCompletion(const cOxScintillaCodeCompletion* tree) {
  if (view_ != nullptr) view_->setCodeCompletion(tree);
}

void cOxScintillaDetached::setCodeCompletion(int index) {
  if (view_ != nullptr) view_->setCodeCompletion(index);
}

void cOxScintillaDetached::clearLoopFlags() {
  if (view_ == nullptr) return;
  const long long start = view_->GetSelectionStart();
  view_->searchStartPosition = static_cast<int>(start < 0 ? view_->GetCurrentPos() : start);
  view_->searchWrappedForward = false;
  view_->searchWrappedBackward = false;
}

void cOxScintillaDetached::openFindBar(int type) {
  createFindReplaceDialog(view_, type);
  cFindReplaceDialog* bar = getFindReplaceDialog();
  if (bar == nullptr || bar->checkUsesIndividualFindReplaceConf(&ownFindReplace_)) return;
  bar->setIndividualFindReplaceConf(&ownFindReplace_);
  bar->initFromConfig(ownFindReplace_);
}

void cOxScintillaDetached::on_commandEvent(long id) {
  cOxTextEditorAction request;
  switch (id) {
    case cmd_attach: {
      cOxTextEditorAction attach(132, static_cast<long long>(uniqueId_));
      textEditorVirtualExecuteCallBackAction(attach);
      return;
    }
    case cmd_save: request = cOxTextEditorAction(1); break;
    case cmd_save_as: request = cOxTextEditorAction(5); break;
    case cmd_find: openFindBar(0); return;
    case cmd_unfold: request = cOxTextEditorAction(63); break;
    case cmd_fold: request = cOxTextEditorAction(62); break;
    case cmd_update_buttons: updateMenuActivationIml(); return;
    case cmd_replace: openFindBar(3); return;
    case cmd_goto_line: createGotoLineDialog(view_); return;
    default: return;
  }
  if (view_ != nullptr) view_->executeAction(request);
}

bool cOxScintillaDetached::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  cOxTextEditorAction action;
  if (key == oxSystemSettings::key_escape)
    action = cOxTextEditorAction(109);
  else if (key == oxSystemSettings::key_f3)
    action = cOxTextEditorAction(110);
  else if (key == oxSystemSettings::key_shift_f3)
    action = cOxTextEditorAction(111);
  else if (text.size() == 1 && (key == oxSystemSettings::key_control || checkCtrlIsDown()))
    action = cOxTextEditorAction(92, static_cast<long long>(static_cast<signed char>(text[0])));
  if (action.type != 0) textEditorVirtualExecuteCallBackAction(action);
  return true;
}

void cOxScintillaDetached::on_show() { layoutDetached(); }

void cOxScintillaDetached::on_hide() {
  if (view_ != nullptr) view_->releaseFocus();
}

void cOxScintillaDetached::on_size(int width, int height) { layoutDetached(width, height); }

void cOxScintillaDetached::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  if (view_ != nullptr && (floating_ || !inNotebook_)) dc.drawBorderAroundWidget(view_);
}

bool cOxScintillaDetached::boxSizerVirtualSetFocusToWidget() {
  if (view_ == nullptr) return false;
  view_->setFocusToWidget();
  return true;
}
