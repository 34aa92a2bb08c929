/*
 * Turns the buttons, typing and keys of the find bar into call-backs to the owner, which does the
 * searching and replacing and reports a hit through the handled flag. Before a search the fields
 * are copied into the find settings, and a changed text or an undefined start first requests a new
 * start position. lastSearch_ remembers the kind of the last search: it gives Return its
 * direction, lets a replacement go on to the next hit and ties a run of typing together.
 */
#include "editor/pages/cFindReplaceDialog.h"

#include "editor/pages/editorFloatingBar.h"

namespace findBar = genericFindReplaceDialog;

cFindReplaceDialog::cFindReplaceDialog(gtkOxWidget* parent, cOxScintillaConfiguration& settings,
                                       cOxTextEditorVirtual& owner)
    : cOxAutoHiddenWidget<cGenericFindReplaceDialog>(parent, genericFindReplaceDialog::find), settings_(&settings), owner_(&owner) {
  setWidgetLabel("cFindReplaceDialog");
  editorFloatingBar::setUpFloatingBar(*this);
  // Filling the controls from the settings can raise command events; on_commandEvent ignores them
  // until ready_ is set, so loading starts no search.
  ready_ = false;
  initFromConfig(individualFindReplaceConf());
  ready_ = true;
  setBackgroundStyle(oxSystemSettings::bg_style_window_2);
  setBorderStyle(3);
}

cFindReplaceDialog::~cFindReplaceDialog() = default;

// The bar's own settings win over the shared ones when they are set. Callers ask again at each use
// instead of keeping the reference, so a change of settings takes effect at once.
oxScintillaConfiguration::cFindReplaceConfiguration& cFindReplaceDialog::individualFindReplaceConf() {
  return individualConf_ != nullptr ? *individualConf_ : settings_->findReplace;
}

void cFindReplaceDialog::defineDialogType(genericFindReplaceDialog::dialog_type type, const std::string& text) {
  setDialogType(type);
  // An empty text leaves the search field as it is instead of clearing it.
  if (!text.empty()) getControls()->setSearchText(text);
}

// Requests run through the same commands as the buttons. The result is true even for an unknown
// type or a search without a hit, so it does not tell whether anything was found.
bool cFindReplaceDialog::executeAction(cOxTextEditorAction& action) {
  switch (action.type) {
    case textEditorAction::req_find_next:
    case textEditorAction::req_find_next_key: on_commandEvent(findBar::cmd_find_next); break;
    case textEditorAction::req_find_previous:
    case textEditorAction::req_find_previous_key: on_commandEvent(findBar::cmd_find_previous); break;
    default: break;
  }
  return true;
}

bool cFindReplaceDialog::callBack(unsigned number) {
  cOxTextEditorAction action(number);
  owner_->textEditorVirtualExecuteCallBackAction(action);
  return action.handled;
}

// Replacing needs a hit to replace and a text that may be changed, so both conditions count.
void cFindReplaceDialog::enableReplaceButton(bool found) {
  getButtonBar()->enableButton(findBar::cmd_replace_current, found && !settings_->menuActivation.readOnly);
  getButtonBar()->redrawRequired(true, true);
}

void cFindReplaceDialog::findStep(unsigned number) {
  oxScintillaConfiguration::cFindReplaceConfiguration& conf = individualFindReplaceConf();
  // Stores the fields first, since the start position and the empty-text test below depend on the
  // new settings.
  const bool changed = dataToConfig(conf, true);
  if (changed || conf.checkSearchStartPositionIsUndefined()) callBack(textEditorAction::cb_reset_search_start);
  // An empty search text switches Replace off and leaves lastSearch_ alone, so the earlier
  // direction survives.
  if (conf.currentSearchString.empty()) {
    enableReplaceButton(false);
    return;
  }
  const bool found = callBack(number);
  lastSearch_ = number;
  enableReplaceButton(found);
}

// Typing "cat" after a Find Next resets the start at "c" only; "ca" and "cat" find lastSearch_
// already set to this kind and search from the same place, so the hit grows instead of jumping
// ahead.
void cFindReplaceDialog::incrementalSearch() {
  oxScintillaConfiguration::cFindReplaceConfiguration& conf = individualFindReplaceConf();
  if (!searchTextToConfig(conf, false)) return;
  // A run of typing searches again from where it began.
  if (lastSearch_ != textEditorAction::cb_find_from_search_end || conf.checkSearchStartPositionIsUndefined())
    callBack(textEditorAction::cb_reset_search_start);
  const bool found = callBack(textEditorAction::cb_find_from_search_end);
  lastSearch_ = textEditorAction::cb_find_from_search_end;
  enableReplaceButton(found);
}

bool cFindReplaceDialog::searchedOneWay() const {
  return lastSearch_ == textEditorAction::cb_find_next || lastSearch_ == textEditorAction::cb_find_previous;
}

// After a search by direction it goes on to the next hit the same way, and the button follows that
// result. After typing alone there is no direction, so it replaces and stays.
void cFindReplaceDialog::replace() {
  callBack(textEditorAction::cb_replace_selection);
  if (!searchedOneWay()) return;
  enableReplaceButton(callBack(lastSearch_));
}

void cFindReplaceDialog::on_commandEvent(long id) {
  if (!ready_) return;
  oxScintillaConfiguration::cFindReplaceConfiguration& conf = individualFindReplaceConf();
  switch (id) {
    case findBar::cmd_close:
      callBack(textEditorAction::cb_find_bar_hidden);
      hideHiddenWidget(true);
      break;
    case findBar::cmd_case_sensitive:
    case findBar::cmd_whole_words:
    case findBar::cmd_word_start: dataToConfig(conf, false); break;
    case findBar::cmd_find_previous: findStep(textEditorAction::cb_find_previous); break;
    case findBar::cmd_find_next: findStep(textEditorAction::cb_find_next); break;
    case findBar::cmd_replace_current:
      // The replace text is the one the field shows, whether or not Return
      // stored it.
      dataToConfig(conf, true);
      replace();
      break;
    case findBar::cmd_switch_to_replace:
    case findBar::cmd_switch_to_find:
      conf.clearSearchPosition();
      toggleReplace();
      break;
    case findBar::cmd_return:
      // Return goes backwards only if the last search did; after typing or before any search it
      // goes forwards.
      findStep(lastSearch_ == textEditorAction::cb_find_previous ? textEditorAction::cb_find_previous
                                                                 : textEditorAction::cb_find_next);
      break;
    case findBar::cmd_return_in_replace:
      if (!checkIsReplace()) break;
      // dataToConfig stands first so that the fields are stored in every case. A changed text or a
      // missing direction sets forward search, so replace() always moves on from here.
      if (dataToConfig(conf, true) || !searchedOneWay()) lastSearch_ = textEditorAction::cb_find_next;
      replace();
      break;
    case findBar::cmd_search_text_edited: incrementalSearch(); break;
    case findBar::cmd_all_open_files:
      dataToConfig(conf, false);
      callBack(textEditorAction::cb_reset_search_start);
      break;
    case findBar::cmd_skip_file: callBack(textEditorAction::cb_search_next_file); break;
    case findBar::cmd_replace_all:
      dataToConfig(conf, true);
      callBack(textEditorAction::cb_replace_all);
      break;
    case findBar::cmd_replace_all_files:
      dataToConfig(conf, true);
      // The start is set anew before the replacement runs over all files.
      callBack(textEditorAction::cb_reset_search_start);
      callBack(textEditorAction::cb_replace_all_in_every_file);
      break;
    case findBar::cmd_replace_all_selection:
      dataToConfig(conf, true);
      callBack(textEditorAction::cb_replace_all_in_selection);
      break;
    default: break;
  }
}

bool cFindReplaceDialog::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  switch (static_cast<unsigned>(key)) {
    case oxSystemSettings::key_f3: on_commandEvent(findBar::cmd_find_next); return true;
    case oxSystemSettings::key_shift_f3: on_commandEvent(findBar::cmd_find_previous); return true;
    default: break;
  }
  // Checked before the control keys, so a navigation key reaches the owner even while Ctrl is
  // down.
  const unsigned number = textEditorAction::navigationKeyCallBack(static_cast<unsigned>(key));
  if (number != textEditorAction::act_none) {
    callBack(number);
    return true;
  }
  if (text.size() == 1 && (key == oxSystemSettings::key_control || checkCtrlIsDown())) {
    // The cast to signed char gives the same number on every platform, whatever the sign of plain
    // char: byte 233 is sent as -23.
    cOxTextEditorAction action(textEditorAction::cb_control_key,
                               static_cast<long long>(static_cast<signed char>(text[0])));
    owner_->textEditorVirtualExecuteCallBackAction(action);
    return true;
  }
  return cGenericFindReplaceDialog::on_keyDown(key, text);
}

void cFindReplaceDialog::on_show() {
  getControls()->resetTabTraversalIndex();
  callBack(textEditorAction::cb_find_bar_shown);
  // Measured after the call-back, so a move the owner makes in answer to it is included.
  int x = 0, y = 0, width = 0, height = 0;
  getWidgetScreenPosition(x, y);
  getWidgetSize(width, height);
  individualFindReplaceConf().setFindDialogPosition(x, y, width, height);
}

void cFindReplaceDialog::on_hide() {
  callBack(textEditorAction::cb_find_bar_hidden);
  // Zeros replace the stored rectangle, so the settings keep no area for a bar that is hidden.
  individualFindReplaceConf().setFindDialogPosition(0, 0, 0, 0);
}

void cFindReplaceDialog::on_display() { onDisplayResizeBarsImpl(); }
