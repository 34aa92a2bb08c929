#ifndef OX_GUI_FRAMEWORK_CGENERICFINDREPLACEDIALOG_H
#define OX_GUI_FRAMEWORK_CGENERICFINDREPLACEDIALOG_H

#include <string>

#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cGenericFindReplaceDialogConfiguration.h"
#include "gui/widgets/oxWidgetInstances.h"

namespace genericFindReplaceDialog {

// 0 find, 1 find in several files, 2 find only, 3 replace, 4 replace in
// several files.
enum dialog_type : unsigned { find = 0, find_in_files = 1, find_only = 2, replace = 3, replace_in_files = 4 };

// Command ids; all of them travel up to the dialog's owner.
enum command_id : long {
  cmd_close = 12347,
  cmd_case_sensitive = 12348,
  cmd_whole_words = 12349,
  cmd_word_start = 12350,
  cmd_find_previous = 12351,
  cmd_find_next = 12352,
  cmd_options = 12353,
  cmd_replace_current = 12354,
  cmd_switch_to_replace = 12355,
  cmd_switch_to_find = 12356,
  cmd_return = 12357,
  cmd_return_in_replace = 12358,
  cmd_search_text_edited = 12360,
  cmd_skip_file = 13334,
  cmd_all_open_files = 13335,
  cmd_replace_all = 13336,
  cmd_replace_all_files = 13337,
  cmd_replace_all_selection = 13338,
  // Internal: the controls apply their pending focus position.
  cmd_apply_focus = 10022,
};

// The four option boxes. "Search for entire words" and "Search for the
// beginning of a word" exclude each other when the user checks one;
// initFromConfig sets them without that coupling.
class cDialogCheckBoxes : public gtkOxWidget {
 public:
  explicit cDialogCheckBoxes(gtkOxWidget* parent);
  ~cDialogCheckBoxes() override = default;

  void initFromConfig(const cGenericFindReplaceDialogConfiguration& settings);
  // False when the four flags already equal the boxes.
  bool dataToConfig(cGenericFindReplaceDialogConfiguration& settings);
  void checkMenuEntry(long id, long itemId, bool check);
  void on_commandEvent(long id) override;

  gtkOxCheckBox* checkBoxCaseSensitive;
  gtkOxCheckBox* checkBoxWholeWords;
  gtkOxCheckBox* checkBoxWordStart;
  gtkOxCheckBox* checkBoxAllOpenFiles;

 private:
  void updateMinimumSize();
  // Set while the panel itself changes boxes, whose reports then stop here.
  bool applying_ = false;
};

// The search and replace fields (editable combo boxes with the histories)
// over the option boxes. The focus position to apply next (0 and 1 the
// search field, 2 the replace field; negative counts from the end) is
// applied when cmd_apply_focus comes round the main loop.
class cDialogControls : public gtkOxWidget {
 public:
  explicit cDialogControls(gtkOxWidget* parent);
  ~cDialogControls() override = default;

  std::string getSearchText() const { return searchComboBox->getText(); }
  std::string getReplaceText() const { return replaceComboBox->getText(); }
  // A non-empty text replaces the field's; the search field gets the focus.
  void setSearchText(const std::string& text);
  void enableReplace(bool enable);
  bool checkReplaceLineEditHasFocus() { return replaceComboBox->boxSizerVirtualCheckWidgetHasFocus(); }
  void initFromConfig(const cGenericFindReplaceDialogConfiguration& settings);
  // Each field keeps its text; its list becomes the first 21 history texts.
  void initComboBoxesFromConfig(const cGenericFindReplaceDialogConfiguration& settings);
  // True when an option or a text (the replace text only with isReplace)
  // differs from the configuration.
  bool dataToConfig(cGenericFindReplaceDialogConfiguration& settings, bool isReplace, bool addToHistory);
  bool searchTextToConfig(cGenericFindReplaceDialogConfiguration& settings, bool addToHistory);
  void resetTabTraversalIndex(int n);
  void resetTabTraversalIndex() { insertCommandEvent(cmd_apply_focus); }
  bool incrementTabTraversalIndex() { return traverse(true); }
  bool decrementTabTraversalIndex() { return traverse(false); }
  void resetTabTraversalIndexImpl();
  int getTabTraversalIndex() const { return tabTraversalIndex_; }
  void setTabTraversalIndex(int n) { tabTraversalIndex_ = n; }
  void checkMenuEntry(long id, long itemId, bool check) { checkBoxes->checkMenuEntry(id, itemId, check); }

  void on_display() override;
  bool on_keyDown(oxSystemSettings::key_code_type, const std::string&) override { return false; }
  void on_commandEvent(long id) override;
  bool boxSizerVirtualCheckWidgetOrChildHasFocus() const override;

  gtkOxComboBox* searchComboBox;
  gtkOxComboBox* replaceComboBox;
  cDialogCheckBoxes* checkBoxes;

 private:
  bool traverse(bool forward);
  void updateMinimumSize();

  int tabTraversalIndex_ = 0;
};

}  // namespace genericFindReplaceDialog

// The panel with which a user searches and replaces text in a view: the
// fields and options (genericFindReplaceDialog::cDialogControls) right of a
// column of bitmap buttons. It searches nothing itself: every button, menu
// item, option and key becomes a command for its owner, which reads the
// texts and options back through dataToConfig or searchTextToConfig. Tab
// and Shift+Tab move the focus round the controls; Return posts
// cmd_return_in_replace in the replace field and cmd_return elsewhere;
// Escape is left to the owner.
class cGenericFindReplaceDialog : public gtkOxWidget {
 public:
  cGenericFindReplaceDialog(gtkOxWidget* parent, genericFindReplaceDialog::dialog_type type);
  ~cGenericFindReplaceDialog() override = default;

  void createReplaceDialog(genericFindReplaceDialog::dialog_type type);
  void setDialogType(genericFindReplaceDialog::dialog_type type);
  genericFindReplaceDialog::dialog_type getDialogType() const { return dialogType_; }
  bool checkIsReplace() const {
    return dialogType_ == genericFindReplaceDialog::replace || dialogType_ == genericFindReplaceDialog::replace_in_files;
  }
  // Find and replace swap (0 and 3, 1 and 4); a find-only dialog stays.
  void toggleReplace();
  void initFromConfig(const cGenericFindReplaceDialogConfiguration& settings) { controls_->initFromConfig(settings); }
  bool dataToConfig(cGenericFindReplaceDialogConfiguration& settings, bool addToHistory) {
    return controls_->dataToConfig(settings, checkIsReplace(), addToHistory);
  }
  bool searchTextToConfig(cGenericFindReplaceDialogConfiguration& settings, bool addToHistory) {
    return controls_->searchTextToConfig(settings, addToHistory);
  }
  void checkMenuEntry(long id, long itemId, bool check);
  // The sizer's minimum plus 15 x 10; at most three times that width.
  void adjustWidgetMinimumSize();
  oxBitmapButtonBar* getButtonBar() const { return buttonBar_; }
  genericFindReplaceDialog::cDialogControls* getControls() const { return controls_; }

  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  // Everything that reaches the dialog goes on to its owner.
  void on_commandEvent(long id) override { commandEventFromChild(id); }

 private:
  oxBitmapButtonBar* buttonBar_ = nullptr;                   // a child
  genericFindReplaceDialog::cDialogControls* controls_ = nullptr;  // a child
  genericFindReplaceDialog::dialog_type dialogType_ = genericFindReplaceDialog::find;
};

#endif  // OX_GUI_FRAMEWORK_CGENERICFINDREPLACEDIALOG_H
