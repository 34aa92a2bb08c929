#ifndef OX_EDITOR_PAGES_CFINDREPLACEDIALOG_H
#define OX_EDITOR_PAGES_CFINDREPLACEDIALOG_H

#include <string>

#include "editor/actions/cOxTextEditorAction.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/framework/cGenericFindReplaceDialog.h"
#include "gui/framework/cOxAutoHiddenWidget.h"

// The editor's find/replace bar: the framework's find/replace panel that
// floats in the top right corner of the current view, slides out to the
// right after a long spell of disuse, and whose left edge the user drags to
// widen it.
//
// It searches nothing itself. It keeps its fields in a find configuration
// (individualFindReplaceConf) and asks its owner for every step with a
// call-back: 96 remember the search start, 97 find next, 98 find previous,
// 99 incremental search, 100 replace, 101 skip the file, 102-104 replace
// all; the owner answers a search in the action's handled flag (found).
// Shown and hidden it reports cb_find_bar_shown and cb_find_bar_hidden, a
// Ctrl+character cb_control_key, the moving keys cb_key_left to cb_key_down
// and cb_key_page_up to cb_key_document_end.
//
// Made hidden by the editor page on first use and kept until the page
// goes; settings and owner outlive it. GUI thread only.
class cFindReplaceDialog : public cOxAutoHiddenWidget<cGenericFindReplaceDialog> {
 public:
  cFindReplaceDialog(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner);
  ~cFindReplaceDialog() override;
  cFindReplaceDialog(const cFindReplaceDialog&) = delete;
  cFindReplaceDialog& operator=(const cFindReplaceDialog&) = delete;

  // The configuration every field, option, history, search start and bar
  // rectangle goes to: the individual one when set, else the settings'.
  oxScintillaConfiguration::cFindReplaceConfiguration& individualFindReplaceConf();
  // A page with a find configuration of its own binds the bar to it (null:
  // back to the shared one); the caller refills the fields afterwards.
  void setIndividualFindReplaceConf(oxScintillaConfiguration::cFindReplaceConfiguration* conf) {
    individualConf_ = conf;
  }
  bool checkUsesIndividualFindReplaceConf(const oxScintillaConfiguration::cFindReplaceConfiguration* conf) const {
    return individualConf_ == conf;
  }

  // Switches the layout and puts a non-empty text into the search field.
  void defineDialogType(genericFindReplaceDialog::dialog_type type, const std::string& text);
  // 11 and 26 find the next match, 12 and 25 the previous one, as the
  // buttons do; other numbers nothing. Always true.
  bool executeAction(cOxTextEditorAction& action);

  // act_none yet, else the call-back of the last search: cb_find_next,
  // cb_find_previous or cb_find_from_search_end.
  unsigned getLastSearch() const { return lastSearch_; }

  void on_show() override;
  void on_hide() override;
  void on_display() override;
  // Acts on the moving keys, F3, Shift+F3 and Ctrl+character and consumes
  // them, so the page does not run them a second time; every other key
  // goes to the panel (Return, Tab, Shift+Tab) and on up.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  void on_commandEvent(long id) override;

 private:
  // The owner's answer (its handled flag) to a call-back without arguments.
  bool callBack(unsigned number);
  // The last search went forward or backward (not an incremental one).
  bool searchedOneWay() const;
  void findStep(unsigned number);
  void incrementalSearch();
  void replace();
  void enableReplaceButton(bool found);

  cOxScintillaConfiguration* settings_;
  cOxTextEditorVirtual* owner_;
  bool ready_ = false;
  unsigned lastSearch_ = 0;
  oxScintillaConfiguration::cFindReplaceConfiguration* individualConf_ = nullptr;
};

#endif  // OX_EDITOR_PAGES_CFINDREPLACEDIALOG_H
