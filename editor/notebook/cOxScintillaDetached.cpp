/*
 * Routes actions between one editor view and the owner of its page, and lays out the view with its
 * label and tool buttons. Requests go down through executeAction, which handles the label itself
 * and passes other requests to the view. Call-backs come up through
 * textEditorVirtualExecuteCallBackAction, which forwards nearly all of them while docked and acts
 * on many itself while floating. setFlagDetached switches between the two states and decides whose
 * find settings and menu flags the view uses. The view may be absent, and the queries then give
 * fixed answers.
 */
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

// Only resets the child pointers and deletes nothing, so it belongs before setScintilla and before
// any button bar exists. The closing request works without a view because executeAction handles
// label requests before it tests view_.
void cOxScintillaDetached::createDetached() {
  view_ = nullptr;
  uniqueId_ = 0;
  fileNameLabel_ = nullptr;
  buttonBar_ = nullptr;
  floating_ = false;
  inNotebook_ = false;
  registerEventHandlers(true, true, true, true, false, true);
  registerSizeEvent();
  cOxTextEditorAction show(textEditorAction::req_show_file_name_label);
  executeAction(show);
}

// A null view is accepted and just leaves the space below the label empty. The id is copied here
// as well as in setUniqueId, so the two calls may come in either order.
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

// The flag is set first because the layout run by showFileNameText reads it. The button bar is
// shown or hidden before that call for the same reason: the layout gives room only to a visible
// bar.
void cOxScintillaDetached::setFlagDetached(bool floating) {
  floating_ = floating;
  cOxTextEditorAction recompute(textEditorAction::req_recompute_menus);
  if (!floating) {
    if (buttonBar_ != nullptr) buttonBar_->hideWidget();
    showFileNameText();
    if (view_ != nullptr) {
      // Null sends the view back to the shared settings. Both pointers are reset before the
      // recompute, so the page's own flags are no longer the view's target when it runs.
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
    // The flags are attached and cleared before the recompute, so the view fills a fresh set that
    // updateMenuActivationIml can then read.
    view_->individualMenuActivationFlags = &ownMenuActivation_;
    ownMenuActivation_.clear();
    view_->executeAction(recompute);
  }
  // Also reached without a view, so the buttons still get a state, taken from whatever the page's
  // own flags hold.
  updateMenuActivation();
}

void cOxScintillaDetached::layoutDetached() {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  layoutDetached(width, height);
}

// Takes space off the left for the buttons, then off the top for the label, and gives the view the
// rest. Example, floating at 400 x 300 with a bar 30 wide and a label 20 high: the margin leaves
// 390 x 290 at (5, 5); after bar and gap x is 45 and width 350; the label sits at (50, 10), 340
// wide; y becomes 35 and height 260; the view gets (46, 36) and 347 x 257.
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
    // The inset leaves room for the border that on_display draws round the view. Both places test
    // the same condition and must change together, or the border is hidden or a bare gap stays.
    if (floating_ || !inNotebook_)
      view_->resizeWidget(x + 1, y + 1, width - 3, height - 3);
    else
      view_->resizeWidget(x, y, width, height);
  }
  repositionDialogs(view_);
  redrawRequired(true, false);
  // A docked page passes this on to its owner, which can then move its bars to fit the new layout.
  // A floating page has placed its own bars just above.
  if (!floating_) {
    cOxTextEditorAction laidOut(textEditorAction::cb_reposition_bars);
    textEditorVirtualExecuteCallBackAction(laidOut);
  }
}

// The label is made visible before the layout, which skips a hidden one. The "-" is replaced at
// once by the view's file name, or by an empty text without a view.
void cOxScintillaDetached::showFileNameText() {
  if (fileNameLabel_ == nullptr) fileNameLabel_ = new cOxTextEditorFileName(this, ox3::cOxString("-"), *this);
  fileNameLabel_->showWidget();
  setFileNameText(getFileName());
  layoutDetached();
}

void cOxScintillaDetached::setFileNameText(const std::string& text) {
  if (fileNameLabel_ != nullptr) fileNameLabel_->setLabelTruncateFront(text);
}

// The label requests end here and never reach the view. Escape first hides the page's bars,
// handing the focus to the view, and then still goes on to the view; without a view the answer is
// false although the bars were hidden.
bool cOxScintillaDetached::executeAction(cOxTextEditorAction& action) {
  switch (action.type) {
    case textEditorAction::req_show_file_name_label: showFileNameText(); return action.handled;
    case textEditorAction::req_hide_file_name_label:
      if (fileNameLabel_ != nullptr) {
        fileNameLabel_->hideWidget();
        layoutDetached();
      }
      return action.handled;
    case textEditorAction::req_escape: hideDialogsGivingFocusTo(view_); break;
    default: break;
  }
  if (view_ == nullptr) return false;
  view_->executeAction(action);
  return action.handled;
}

// Folding to upper case makes Ctrl+a and Ctrl+A the same key. The first group works docked and
// floating; F, G and H open the page's own bars and so count only while floating. When docked they
// return false, and the caller forwards them to the owner.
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
  using namespace textEditorAction;
  // Kept in a local because the action is converted further down, while the last test still needs
  // the type that came in.
  const unsigned number = action.type;
  // The label is refreshed in both states, before the owner hears of the change, so this test has
  // to stand above the docked shortcut.
  if (number == cb_file_changed || number == cb_other_file_shown) {
    setFileNameText(getFileName());
    forward(action);
    return;
  }
  // Tried on the view first in both states. A key that controlKey declines, or an action without a
  // readable number, goes to the owner.
  if (number == cb_control_key) {
    long long character = 0;
    if (action.getIntArgument(character, 0) && controlKey(static_cast<int>(character)))
      action.handled = true;
    else
      forward(action);
    return;
  }
  // From here on the page is floating; a docked page leaves the rest to its owner.
  if (!floating_) {
    forward(action);
    return;
  }
  switch (number) {
    case cb_status_message:
      if (!printStatusBarMessageOf(action)) forward(action);
      return;
    case cb_find_bar_shown:
    case cb_menus_changed: updateMenuActivation(); return;
    case cb_find_bar_hidden:
      // A bar that vanishes with the focus would leave typing without a target, so the focus
      // returns to the view. If the focus is elsewhere it is left alone.
      if (checkFindReplaceDialogHasFocus() && view_ != nullptr) view_->setFocusToWidget();
      updateMenuActivation();
      return;
    case cb_goto_line_bar_shown: ownFindReplace_.gotoLineBarShown = true; return;
    case cb_goto_line_bar_hidden:
      if (getGotoLineDialog() != nullptr && getGotoLineDialog()->checkWidgetOrChildHasFocus() && view_ != nullptr)
        view_->setFocusToWidget();
      ownFindReplace_.gotoLineBarShown = false;
      return;
    case cb_caret_moved:
      // The caret position concerns the page's own goto-line bar, so it is sent there and not to
      // the owner. Without that bar it is dropped.
      action.convertToForwardAction();
      if (getGotoLineDialog() != nullptr) getGotoLineDialog()->executeAction(action);
      return;
    default: break;
  }
  // A floating page runs these wishes itself; the others (finding from the
  // search end, Escape and the find keys, closing pages) go to its owner.
  const bool carriedOut = (number >= cb_first_search_wish && number <= cb_find_previous) ||
                          (number >= cb_replace_selection && number <= cb_last_search_wish) ||
                          (number >= cb_key_left && number <= cb_key_down) ||
                          (number >= cb_unused_118 && number <= cb_last_key_wish) || number == cb_goto_line_key ||
                          (number >= cb_first_dialog_answer && number <= cb_last_dialog_answer && number % 2 == 0 &&
                           number != cb_answer_close_pages) ||
                          number == cb_goto_line || number == cb_goto_position;
  if (!carriedOut) {
    forward(action);
    return;
  }
  // Turns the call-back into the matching request before executeAction, which switches on request
  // types and hands the rest to the view.
  action.convertToForwardAction();
  executeAction(action);
  if (number == cb_goto_line || number == cb_goto_position) focusViewAfterGoTo(view_, number == cb_goto_line);
}

// Posting instead of refreshing directly lets the work run later through on_commandEvent, after
// the current call-back has returned.
void cOxScintillaDetached::updateMenuActivation() { insertCommandEvent(cmd_update_buttons); }

// Example: a modified but untitled file has Save File off, since there is no name to save under,
// while Save File As stays on. Find is off while the find bar is already open.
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
  // A selection starting at 120 makes 120 the search start; a negative start falls back to the
  // caret.
  view_->searchStartPosition = static_cast<int>(start < 0 ? view_->GetCurrentPos() : start);
  view_->searchWrappedForward = false;
  view_->searchWrappedBackward = false;
}

void cOxScintillaDetached::openFindBar(int type) {
  createFindReplaceDialog(view_, type);
  cFindReplaceDialog* bar = getFindReplaceDialog();
  // A bar already bound to the page's settings keeps its contents; initialising it again would
  // overwrite what the user has entered. A newly made bar is bound first and then filled from
  // those settings.
  if (bar == nullptr || bar->checkUsesIndividualFindReplaceConf(&ownFindReplace_)) return;
  bar->setIndividualFindReplaceConf(&ownFindReplace_);
  bar->initFromConfig(ownFindReplace_);
}

void cOxScintillaDetached::on_commandEvent(long id) {
  cOxTextEditorAction request;
  switch (id) {
    case cmd_attach: {
      // Carries the page's id so that the receiver can tell which page is meant. It needs no view,
      // unlike the requests sent at the end.
      cOxTextEditorAction attach(textEditorAction::cb_page_request, static_cast<long long>(uniqueId_));
      textEditorVirtualExecuteCallBackAction(attach);
      return;
    }
    case cmd_save: request = cOxTextEditorAction(textEditorAction::req_save_file); break;
    case cmd_save_as: request = cOxTextEditorAction(textEditorAction::req_save_file_as); break;
    case cmd_find: openFindBar(genericFindReplaceDialog::find); return;
    case cmd_unfold: request = cOxTextEditorAction(textEditorAction::req_unfold_all); break;
    case cmd_fold: request = cOxTextEditorAction(textEditorAction::req_fold_all); break;
    case cmd_update_buttons: updateMenuActivationIml(); return;
    case cmd_replace: openFindBar(genericFindReplaceDialog::replace); return;
    case cmd_goto_line: createGotoLineDialog(view_); return;
    // Unknown commands leave here, so an empty request never reaches the view.
    default: return;
  }
  if (view_ != nullptr) view_->executeAction(request);
}

// Example: Ctrl with the text "f" becomes cb_control_key with 102, which controlKey folds to 'F';
// a floating page opens its find bar, a docked one forwards the key. Text longer than one byte
// makes no control key.
bool cOxScintillaDetached::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  cOxTextEditorAction action;
  if (key == oxSystemSettings::key_escape)
    action = cOxTextEditorAction(textEditorAction::cb_escape);
  else if (key == oxSystemSettings::key_f3)
    action = cOxTextEditorAction(textEditorAction::cb_find_next_key);
  else if (key == oxSystemSettings::key_shift_f3)
    action = cOxTextEditorAction(textEditorAction::cb_find_previous_key);
  else if (text.size() == 1 && (key == oxSystemSettings::key_control || checkCtrlIsDown()))
    action = cOxTextEditorAction(textEditorAction::cb_control_key,
                                 static_cast<long long>(static_cast<signed char>(text[0])));
  if (action.type != textEditorAction::act_none) textEditorVirtualExecuteCallBackAction(action);
  return true;
}

void cOxScintillaDetached::on_show() { layoutDetached(); }

void cOxScintillaDetached::on_hide() {
  if (view_ != nullptr) view_->releaseFocus();
}

void cOxScintillaDetached::on_size(int width, int height) { layoutDetached(width, height); }

void cOxScintillaDetached::on_display() {
  // With nothing changed the stored picture is enough; only a required redraw paints background
  // and border anew.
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
