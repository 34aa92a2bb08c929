/*
 * Implements a find and replace bar: a button strip beside two text fields and a set of option
 * boxes. Settings flow in through initFromConfig and back through dataToConfig, whose result tells
 * whether anything differed. User actions travel as command events from the boxes to the controls
 * and on to the parent. Focus changes are requested by storing an index and inserting
 * cmd_apply_focus, which the controls handle themselves. The dialog type decides which fields,
 * buttons and menu entries are shown, and each change of type recomputes the size limits.
 */
#include "gui/framework/cGenericFindReplaceDialog.h"

#include <cstdlib>

namespace genericFindReplaceDialog {

namespace {

// Limits what the list shows, not what the settings store: of 30 entries the first 21 are pushed
// and the loop stops at the next.
constexpr size_t shownHistory = 21;

void fillCombo(gtkOxComboBox& combo, const std::list<std::string>& history) {
  // Saved before the refill and put back last, so what the user has typed survives the clear and
  // the choice of entry 0.
  const ox3::cOxString kept = combo.getText();
  combo.clear();
  size_t n = 0;
  for (const std::string& text : history) {
    if (n++ == shownHistory) break;
    combo.pushText(text);
  }
  combo.setChoice(0);
  combo.setText(kept);
}

}  // namespace

// --- option boxes ---

cDialogCheckBoxes::cDialogCheckBoxes(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  checkBoxCaseSensitive = new gtkOxCheckBox(this, "Search case sensitive", true, cmd_case_sensitive);
  checkBoxWholeWords = new gtkOxCheckBox(this, "Search for entire words", true, cmd_whole_words);
  checkBoxWordStart = new gtkOxCheckBox(this, "Search for the beginning of a word", true, cmd_word_start);
  checkBoxAllOpenFiles = new gtkOxCheckBox(this, "Search all open files", true, cmd_all_open_files);
  auto* sizer = new cOxBoxSizer(4, 1);
  for (gtkOxCheckBox* box : {checkBoxCaseSensitive, checkBoxWholeWords, checkBoxWordStart, checkBoxAllOpenFiles})
    sizer->addManagedWidget(box);
  setBoxSizer(sizer);
  // Needs the sizer set just above, as it takes the size from it.
  updateMinimumSize();
}

void cDialogCheckBoxes::updateMinimumSize() {
  int w, h;
  getBoxSizer()->computeMinimumSize(w, h, false);
  setWidgetMinimumSize(w, h);
}

void cDialogCheckBoxes::initFromConfig(const cGenericFindReplaceDialogConfiguration& settings) {
  // While this flag is set on_commandEvent drops what arrives, so loading settings is not reported
  // as a user's click.
  applying_ = true;
  checkBoxCaseSensitive->setChecked(settings.flagCaseSensitive);
  checkBoxWholeWords->setChecked(settings.flagWholeWords);
  checkBoxWordStart->setChecked(settings.flagWordStart);
  checkBoxAllOpenFiles->setChecked(settings.flagAllOpenFiles);
  applying_ = false;
  // Showing or hiding the box changes the space the sizer needs, so the minimum is recomputed, but
  // only on a real change.
  if (settings.flagShowAllOpenFiles != checkBoxAllOpenFiles->boxSizerVirtualCheckWidgetIsVisibleToSizer()) {
    checkBoxAllOpenFiles->boxSizerVirtualCheckWidgetSetFlagIsVisibleToSizer(settings.flagShowAllOpenFiles);
    updateMinimumSize();
  }
}

// Compares before it writes: equal flags leave the settings alone and return false, and one
// difference is enough for true.
bool cDialogCheckBoxes::dataToConfig(cGenericFindReplaceDialogConfiguration& settings) {
  const bool caseSensitive = checkBoxCaseSensitive->isChecked(), wholeWords = checkBoxWholeWords->isChecked();
  const bool wordStart = checkBoxWordStart->isChecked(), allFiles = checkBoxAllOpenFiles->isChecked();
  if (settings.flagCaseSensitive == caseSensitive && settings.flagWholeWords == wholeWords &&
      settings.flagWordStart == wordStart && settings.flagAllOpenFiles == allFiles)
    return false;
  settings.flagCaseSensitive = caseSensitive;
  settings.flagWholeWords = wholeWords;
  settings.flagWordStart = wordStart;
  settings.flagAllOpenFiles = allFiles;
  return true;
}

void cDialogCheckBoxes::checkMenuEntry(long id, long itemId, bool check) {
  // Either id may name the all-files option; other menu entries have no box here.
  if (id != cmd_all_open_files && itemId != cmd_all_open_files) return;
  applying_ = true;
  checkBoxAllOpenFiles->setChecked(check);
  applying_ = false;
}

void cDialogCheckBoxes::on_commandEvent(long id) {
  if (applying_) return;
  // Whole words and word start exclude each other. Ticking whole words unticks and disables word
  // start, and unticking it enables word start again. For other ids other is null and self is not
  // used.
  gtkOxCheckBox* other = id == cmd_whole_words ? checkBoxWordStart : id == cmd_word_start ? checkBoxWholeWords : nullptr;
  gtkOxCheckBox* self = id == cmd_whole_words ? checkBoxWholeWords : checkBoxWordStart;
  if (other != nullptr) {
    // Changing the partner box must not run this handler again or send a second event.
    applying_ = true;
    if (self->isChecked()) {
      other->setChecked(false);
      other->enableWidget(false);
    } else {
      other->enableWidget(true);
    }
    applying_ = false;
  }
  // Sent last, so the owner finds both boxes already consistent.
  commandEventFromChild(id);
}

// --- controls ---

cDialogControls::cDialogControls(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  searchComboBox = new gtkOxComboBox(this, 0);
  searchComboBox->setEventIdForTextChanged(cmd_search_text_edited);
  replaceComboBox = new gtkOxComboBox(this, 0);
  checkBoxes = new cDialogCheckBoxes(this);
  auto* sizer = new cOxBoxSizer(3, 1);
  sizer->setGrowableDefaults(false, true);
  sizer->addManagedWidget(searchComboBox);
  sizer->addManagedWidget(replaceComboBox);
  sizer->addManagedWidget(checkBoxes);
  setBoxSizer(sizer);
  updateMinimumSize();
  setBackgroundStyle(oxSystemSettings::bg_style_window_2);
  tabTraversalIndex_ = 0;
  // Focus is set when this event reaches on_commandEvent, not here.
  insertCommandEvent(cmd_apply_focus);
}

void cDialogControls::updateMinimumSize() {
  int w, h;
  getBoxSizer()->computeMinimumSize(w, h, false);
  setWidgetMinimumSize(w, h);
}

void cDialogControls::setSearchText(const std::string& text) {
  // An empty text keeps the current search text, so the bar can be reopened without losing it.
  if (!text.empty()) searchComboBox->setText(text);
  // Read after the new text is in place, so the index depends on what the field now holds.
  tabTraversalIndex_ = replaceComboBox->getFlagShown() && !getSearchText().empty() ? 1 : 0;
  insertCommandEvent(cmd_apply_focus);
}

void cDialogControls::enableReplace(bool enable) {
  if (enable)
    replaceComboBox->showWidget();
  else
    replaceComboBox->hideWidget();
  // A hidden field needs no room, so the minimum follows its visibility.
  updateMinimumSize();
}

void cDialogControls::initFromConfig(const cGenericFindReplaceDialogConfiguration& settings) {
  checkBoxes->initFromConfig(settings);
  initComboBoxesFromConfig(settings);
}

void cDialogControls::initComboBoxesFromConfig(const cGenericFindReplaceDialogConfiguration& settings) {
  fillCombo(*searchComboBox, settings.searchHistory);
  fillCombo(*replaceComboBox, settings.replaceHistory);
}

bool cDialogControls::dataToConfig(cGenericFindReplaceDialogConfiguration& settings, bool isReplace,
                                   bool addToHistory) {
  // Two results are tracked apart: changed is the answer to the caller, while the inserted flags
  // only say whether the lists must be refilled.
  bool changed = checkBoxes->dataToConfig(settings);
  const std::string search = getSearchText();
  // Compared before the setter runs, because afterwards the stored string could no longer show the
  // difference.
  if (search != settings.currentSearchString) changed = true;
  const bool searchInserted = settings.setCurrentSearchString(search, addToHistory);
  if (isReplace) {
    const std::string replace = getReplaceText();
    if (replace != settings.currentReplaceString) changed = true;
    if (settings.setCurrentReplaceString(replace, addToHistory)) {
      // This refills both lists, so an inserted search text is covered too and the method can
      // return.
      initComboBoxesFromConfig(settings);
      return changed;
    }
  }
  if (searchInserted) initComboBoxesFromConfig(settings);
  return changed;
}

bool cDialogControls::searchTextToConfig(cGenericFindReplaceDialogConfiguration& settings, bool addToHistory) {
  const std::string search = getSearchText();
  // An unchanged text stops here, so it is not offered to the history again even when addToHistory
  // is true.
  if (search == settings.currentSearchString) return false;
  if (settings.setCurrentSearchString(search, addToHistory)) initComboBoxesFromConfig(settings);
  return true;
}

void cDialogControls::resetTabTraversalIndex(int n) {
  tabTraversalIndex_ = n;
  insertCommandEvent(cmd_apply_focus);
}

void cDialogControls::resetTabTraversalIndexImpl() {
  // The size of the index gives the steps and its sign the direction: -2 means two steps backward,
  // 0 and 2 go forward.
  int steps = std::abs(tabTraversalIndex_);
  bool searching = false;
  setFocusForTraversalImpl(steps, tabTraversalIndex_ >= 0, searching, true);
}

bool cDialogControls::traverse(bool forward) {
  int steps = 0;
  // The first pass looks for the control that has the focus and moves on from there.
  bool searching = true;
  if (setFocusForTraversalImpl(steps, forward, searching, true)) return true;
  // Past the last control, or from none: round to the first.
  steps = 0;
  // Both variables are set again because the first pass may have changed them.
  searching = false;
  return setFocusForTraversalImpl(steps, forward, searching, true);
}

void cDialogControls::on_display() {
  // When nothing has changed the buffered picture is drawn again without repainting.
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

void cDialogControls::on_commandEvent(long id) {
  // Consumed here, as it concerns only these controls; other events go to the parent, or are
  // dropped when there is none.
  if (id == cmd_apply_focus) {
    resetTabTraversalIndexImpl();
    return;
  }
  if (gtkOxWidget* parent = getParentWidgetPtr()) parent->forwardCommandEvent(id);
}

bool cDialogControls::boxSizerVirtualCheckWidgetOrChildHasFocus() const {
  return checkWidgetHasFocus() || checkIfChildHasFocus() || searchComboBox->boxSizerVirtualCheckWidgetHasFocus() ||
         replaceComboBox->boxSizerVirtualCheckWidgetHasFocus();
}

}  // namespace genericFindReplaceDialog

using namespace genericFindReplaceDialog;

cGenericFindReplaceDialog::cGenericFindReplaceDialog(gtkOxWidget* parent, dialog_type type)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  createReplaceDialog(type);
}

void cGenericFindReplaceDialog::createReplaceDialog(dialog_type type) {
  registerEventHandlers(true, true, true, true, true, false);
  // The bar and the controls must exist before setDialogType at the end, which uses both without a
  // null check.
  buttonBar_ = new oxBitmapButtonBar(this, false, false);
  buttonBar_->pushButton(71u, "Close Dialog", cmd_close);
  buttonBar_->pushButton(90u, "Replace", cmd_switch_to_replace);
  buttonBar_->pushButton(112u, "Find", cmd_switch_to_find);
  buttonBar_->pushButton(89u, "Find Previous", cmd_find_previous);
  buttonBar_->pushButton(86u, "Find Next", cmd_find_next);
  buttonBar_->pushButton(116u, "Replace Current Occurence", cmd_replace_current);
  buttonBar_->pushButton(115u, "Options", cmd_options);
  controls_ = new cDialogControls(this);
  controls_->showWidget();
  auto* sizer = new cOxBoxSizer(1, 2);
  sizer->setColIsGrowable(0, false);
  sizer->maxPaddingVer = sizer->maxPaddingHor = 5;
  sizer->addManagedWidget(buttonBar_);
  sizer->addManagedWidget(controls_);
  setBoxSizer(sizer);
  setDialogType(type);
}

void cGenericFindReplaceDialog::setDialogType(dialog_type type) {
  const dialog_type old = dialogType_;
  // Must be read before apply hides the replace field, since the question is whether the user was
  // typing there.
  const bool replaceHadFocus = controls_->checkReplaceLineEditHasFocus();
  dialogType_ = type;
  ox3::cOxMenuEntry options;
  auto apply = [&](bool replaceField, bool replaceButton, bool findButton) {
    controls_->enableReplace(replaceField);
    buttonBar_->showButton(cmd_switch_to_replace, replaceButton);
    buttonBar_->showButton(cmd_switch_to_find, findButton);
  };
  switch (type) {
    case find:
    case find_in_files:
      apply(false, true, false);
      buttonBar_->showButton(cmd_replace_current, false);
      if (type == find_in_files) options.pushItem(cmd_skip_file, "Skip current file");
      break;
    case find_only:
      apply(false, false, false);
      break;
    case replace:
      apply(true, false, true);
      buttonBar_->showButton(cmd_replace_current, true);
      options.pushItem(cmd_replace_all, "Replace all occurences");
      options.pushItem(cmd_replace_all_selection, "Replace all occurences in selection");
      break;
    case replace_in_files:
      apply(true, false, true);
      buttonBar_->showButton(cmd_replace_current, true);
      options.pushItem(cmd_replace_all, "Replace all occurences in current file");
      options.pushItem(cmd_replace_all_selection, "Replace all occurences in selection");
      options.pushItem(cmd_replace_all_files, "Replace all occurences in all files");
      options.pushItem(cmd_skip_file, "Skip current file");
      break;
    default:
      break;
  }
  const bool isReplace = checkIsReplace();
  const bool wasReplace = old == replace || old == replace_in_files;
  // Going from find to replace with "abc" in the search field requests index 2. Going from replace
  // to replace_in_files keeps the focus, as both are replace types.
  if (isReplace && !wasReplace && !controls_->getSearchText().empty()) controls_->resetTabTraversalIndex(2);
  // The focused field has just been hidden, so the focus is sent back to the start.
  if (replaceHadFocus && !isReplace) controls_->resetTabTraversalIndex(0);
  // The options button is shown only with entries behind it; plain find adds none, so it is hidden
  // there.
  if (!options.items.empty()) {
    buttonBar_->setMenuEvents(cmd_options, options);
    buttonBar_->showButton(cmd_options, true);
  } else {
    buttonBar_->showButton(cmd_options, false);
  }
  // Comes after the fields and buttons are switched, because hidden ones change the computed size.
  adjustWidgetMinimumSize();
  int w, h;
  getWidgetMinimumSize(w, h);
  if (h != 0) {
    int x, y, cw, ch;
    getWidgetPositionAndSize(x, y, cw, ch);
    // Position and width stay as they are; only the height follows the new minimum.
    resizeWidget(x, y, cw, h);
  }
}

void cGenericFindReplaceDialog::toggleReplace() {
  switch (dialogType_) {
    case find: setDialogType(replace); break;
    case replace: setDialogType(find); break;
    case find_in_files: setDialogType(replace_in_files); break;
    case replace_in_files: setDialogType(find_in_files); break;
    // Other types, such as find_only, have no counterpart and stay unchanged.
    default: break;
  }
}

void cGenericFindReplaceDialog::checkMenuEntry(long id, long itemId, bool check) {
  // The bar hears of every entry, the controls only of the all-files option, which they mirror in
  // a box.
  buttonBar_->checkMenuEntry(id, itemId, check);
  if (id == cmd_all_open_files || itemId == cmd_all_open_files) controls_->checkMenuEntry(id, itemId, check);
}

void cGenericFindReplaceDialog::adjustWidgetMinimumSize() {
  int w, h;
  getBoxSizer()->computeMinimumSize(w, h, false);
  // A sizer result of 200 by 60 gives a minimum of 215 by 70 and a maximum of 645 by 70. The
  // height is the same in both, so only the width can vary.
  setWidgetMinimumSize(w + 15, h + 10);
  setWidgetMaximumSize(3 * (w + 15), h + 10);
}

bool cGenericFindReplaceDialog::on_keyDown(oxSystemSettings::key_code_type key, const std::string&) {
  switch (key) {
    case oxSystemSettings::key_tab:
      controls_->incrementTabTraversalIndex();
      return true;
    case oxSystemSettings::key_shift_tab:
      controls_->decrementTabTraversalIndex();
      return true;
    case oxSystemSettings::key_return:
      // Return in the replace field sends its own event, so the owner can tell it from Return
      // elsewhere.
      insertCommandEvent(controls_->checkReplaceLineEditHasFocus() ? cmd_return_in_replace : cmd_return);
      return true;
    default:
      // False marks the key as not handled here.
      return false;
  }
}
