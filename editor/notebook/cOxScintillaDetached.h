#ifndef OX_EDITOR_NOTEBOOK_COXSCINTILLADETACHED_H
#define OX_EDITOR_NOTEBOOK_COXSCINTILLADETACHED_H

#include <string>

#include "editor/pages/cOxTextEditorPage.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/widgets/oxWidgetInstances.h"

class cOxScintilla;
class cOxScintillaCodeCompletion;
class cOxTextEditorFileName;

// The page that holds one editor view under its file-name label: a tab of
// the editor's notebook (which may pull it out into a window of its own
// and put it back) or, in single-view mode, the editor page's one page.
//
// Docked, it hands the requests of its view and bars to its owner. While
// it floats it shows a column of tool buttons at its left edge, opens its
// own find/replace and goto-line bars, and keeps its own find settings and
// menu flags, which its view then uses. It answers the notebook's
// questions about its file and routes the editor's key combinations.
//
// The owner and the settings outlive the page; the label, the button bar
// and the view are child widgets of the page. GUI thread only.
class cOxScintillaDetached : public cOxTextEditorPage {
 public:
  // Commands of the tool buttons and the page's own posts.
  enum command_id : long {
    cmd_attach = 13241,
    cmd_save = 13242,
    cmd_save_as = 13243,
    cmd_find = 13244,
    cmd_unfold = 13245,
    cmd_fold = 13246,
    cmd_update_buttons = 13247,
    cmd_replace = 13248,
    cmd_goto_line = 13349,
  };

  cOxScintillaDetached(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner);
  ~cOxScintillaDetached() override;
  cOxScintillaDetached(const cOxScintillaDetached&) = delete;
  cOxScintillaDetached& operator=(const cOxScintillaDetached&) = delete;

  // No view, id 0, docked, outside a notebook; then the label is shown
  // (req_show_file_name_label), holding an empty file name.
  void createDetached();
  // Puts the view into the page with the page's id, shows it, lays out.
  void setScintilla(cOxScintilla* view);
  cOxScintilla* getScintilla() const { return view_; }

  // Floating: the tool buttons (made on first use) are shown and the view
  // uses the page's own find settings (search position cleared) and menu
  // flags (reset). Docked: the buttons and both bars are hidden and the
  // view uses the shared ones again. Either way the view recomputes its
  // menu flags (req_recompute_menus; when docked only while the page is shown).
  void setFlagDetached(bool floating);
  bool getFlagDetached() const { return floating_; }
  // A docked page of a notebook is drawn without a border round its view.
  void setFlagNotebookPage(bool inNotebook) { inNotebook_ = inNotebook; }
  bool getFlagNotebookPage() const { return inNotebook_; }
  // Copied into the view.
  void setUniqueId(unsigned int id);
  unsigned int getUniqueId() const { return uniqueId_; }

  void layoutDetached(int width, int height);
  void layoutDetached();
  // Makes the label on first use ("-"), shows it with the view's file
  // name and lays out.
  void showFileNameText();
  void setFileNameText(const std::string& text);
  cOxTextEditorFileName* getFileNameLabel() const { return fileNameLabel_; }
  oxBitmapButtonBar* getButtonBar() const { return buttonBar_; }

  // 42 shows the label, 43 hides it, 24 hides both bars and goes on to the
  // view; everything else goes to the view. The view's answer (handled
  // flag); false without view.
  bool executeAction(cOxTextEditorAction& action);
  // The call-backs of the view, the bars and the buttons: acted on while
  // floating, forwarded to the owner while docked (see the source).
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;

  // Posts cmd_update_buttons; updateMenuActivationIml refreshes the tool buttons from
  // the page's own menu flags.
  void updateMenuActivation();
  void updateMenuActivationIml();

  // --- answers from the view (fixed answers without one) ---
  std::string getFileName() const;
  std::string getShortFileName() const;
  bool GetModify() const;
  long long GetCurrentPos() const;
  long long GetSelectionStart() const;
  bool checkIfFileDoesNoLongerExist() const;
  bool checkIfFileChangedOnDisk() const;
  bool getFlagTabMarkedAsModified() const;
  void setFlagTabMarkedAsModified(bool marked);
  void setCodeCompletion(const cOxScintillaCodeCompletion* tree);
  void setCodeCompletion(int index);
  // The view's next search starts at its selection start (or the caret)
  // with both wrap-around flags cleared.
  void clearLoopFlags();

  oxScintillaConfiguration::cFindReplaceConfiguration& getOwnFindReplaceConf() { return ownFindReplace_; }
  oxScintillaConfiguration::cMenuActivationFlag& getOwnMenuActivation() { return ownMenuActivation_; }
  cOxTextEditorVirtual& getOwner() const { return owner_; }

  // --- events ---
  void on_show() override;
  void on_hide() override;
  void on_display() override;
  void on_size(int width, int height) override;
  // Escape, F3, Shift+F3 and Ctrl+character become cb_escape,
  // cb_find_next_key, cb_find_previous_key and cb_control_key through the
  // page's own call-back; every key counts as used.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  void on_commandEvent(long id) override;
  bool boxSizerVirtualSetFocusToWidget() override;

  // --- the side bar: a page has none ---
  void sidebarWidgetVirtualIndicatorEntered() override {}
  void sidebarWidgetVirtualIndicatorMoved() override {}
  void sidebarWidgetVirtualIndicatorClicked() override {}
  void sidebarWidgetVirtualIndicatorClicked(unsigned) override {}
  void sidebarWidgetVirtualResized() override {}
  void sidebarWidgetVirtualResizing() override {}
  void sidebarWidgetVirtualCloseButtonHit() override {}
  void sidebarWidgetVirtualPermanentButtonHit() override {}
  void sidebarWidgetVirtualStyleChanged() override {}
  void sidebarWidgetVirtualTemporaryButtonHit() override {}
  void sidebarWidgetVirtualPageChanged() override {}
  void sidebarWidgetVirtualSidebarShown(bool) override {}
  bool sidebarWidgetVirtualCheckSidebarCanBeClosed() override { return true; }
  bool sidebarWidgetVirtualOnDrop(int, int, const std::string&, const char*, unsigned) override { return false; }

 private:
  void forward(cOxTextEditorAction& action) { owner_.textEditorVirtualExecuteCallBackAction(action); }
  // Ctrl+character on the view; true when the page acted.
  bool controlKey(int character);
  void createButtonBar();
  // Opens the find bar bound to the page's own find settings.
  void openFindBar(int type);

  cOxTextEditorVirtual& owner_;
  cOxTextEditorFileName* fileNameLabel_ = nullptr;
  cOxScintilla* view_ = nullptr;
  oxBitmapButtonBar* buttonBar_ = nullptr;
  unsigned int uniqueId_ = 0;
  bool floating_ = false;
  bool inNotebook_ = false;
  oxScintillaConfiguration::cFindReplaceConfiguration ownFindReplace_;
  oxScintillaConfiguration::cMenuActivationFlag ownMenuActivation_;
};

#endif  // OX_EDITOR_NOTEBOOK_COXSCINTILLADETACHED_H
