#ifndef OX_EDITOR_FRAME_COXTEXTEDITOR_H
#define OX_EDITOR_FRAME_COXTEXTEDITOR_H

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "base/dateAndTime.h"
#include "editor/pages/cOxTextEditorPage.h"
#include "editor/view/cOxScintillaCodeCompletion.h"
#include "gui/backend/gtkOxNotebook.h"
#include "gui/widgets/cOxNotebookExtensions.h"
#include "gui/widgets/oxWidgetInstances.h"

class cLexerStyleLibrary;
class cOxFileBrowser;
class cOxScintilla;
class cOxScintillaDetached;
class cOxTextEditorCommand;
class cOxTextEditorDialogs;
class gtkOxMenuBar;
namespace sidebarIndicatorWidget {
class cBarForIndicator;
}

// The complete editor as one widget: one page with its view (single mode)
// or a notebook of pages (notebook mode, supplied by the class derived
// from it through the hooks below), with a menu bar, a tool bar of bitmap
// buttons, a side bar with the file browser, a status bar and the floating
// find/replace and goto-line bars.
//
// Requests go down through executeAction (to the single page or, through
// the hook, to the notebook); call-backs of the children come up through
// textEditorVirtualExecuteCallBackAction, which offers each to the owner
// first and acts only on what the owner left unhandled. Host programs drive
// it with parsed command lines (executeInteractiveCommandFromThread).
//
// Construction flags: the creation_flag bits, others ignored. The settings
// and the owner outlive the page; its children go with it, the views before
// the style library they share. Timers: cmd_idle_timer every 100 ms (idle
// work), cmd_changed_files_timer every 1000 ms (files changed on disk). GUI
// thread only.
class cOxTextEditor : public cOxTextEditorPage {
 public:
  // The construction flags: the bits of the C interface's creation flags
  // (gtkOxTextEditorInterface.h). The page reads the first four, the
  // embedding the last two.
  enum creation_flag : int {
    flag_tool_bar = 0x02,
    flag_menu_bar = 0x04,
    flag_notebook = 0x08,
    flag_side_bar = 0x10,
    flag_persistent_settings = 0x20,
    flag_black_glyphs = 0x40,
  };
  // Command events of the menus, the tool bar and the page's own posts.
  enum command_id : long {
    cmd_deferred_action = 11204,
    cmd_idle_timer = 11205,
    cmd_update_menus = 11206,
    cmd_close_requested = 11207,
    cmd_focus_view = 11208,
    cmd_changed_files_timer = 11209,
    cmd_menu_file = 11304,
    cmd_menu_edit = 11305,
    cmd_menu_options = 11306,
    cmd_open_file = 11404,
    cmd_save_file = 11405,
    cmd_save_file_as = 11406,
    cmd_new_file = 11407,
    cmd_find = 11408,
    cmd_show_logger = 11409,
    cmd_exit = 11410,
    cmd_undo = 11411,
    cmd_redo = 11412,
    cmd_cut = 11413,
    cmd_copy = 11414,
    cmd_paste = 11415,
    cmd_find_next = 11416,
    cmd_find_previous = 11417,
    cmd_replace = 11418,
    cmd_read_only = 11419,
    cmd_fold = 11420,
    cmd_unfold = 11421,
    cmd_attach_to_tabs = 11422,
    cmd_show_end_of_line = 11423,
    cmd_windows_eol = 11424,
    cmd_mac_eol = 11425,
    cmd_linux_eol = 11426,
    cmd_uppercase = 11427,
    cmd_lowercase = 11428,
    cmd_show_white_space = 11429,
    cmd_define_font = 11430,
    cmd_recent_files = 12005,
    cmd_first_recent_file = 12006,
    cmd_last_recent_file = 13004,
    cmd_first_user_button = 13005,
  };

  cOxTextEditor(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner, int flags);
  ~cOxTextEditor() override;
  cOxTextEditor(const cOxTextEditor&) = delete;
  cOxTextEditor& operator=(const cOxTextEditor&) = delete;

  // --- construction and layout (editor page) ---
  void createTextEditor(int flags);
  // Accepted once; shows notebook and holder, lays out again and sets the
  // settings' notebook flag.
  void setNotenbookPtr(cOxNotebookExtensions<ox3::gtkOxNotebook>* notebook, gtkOxWidget* holder);
  // Notebook mode only: a new page from the hook, titled "New File" when
  // the title is empty; true when the page came with a view.
  bool addNotebookPage(const std::string& title, bool flag);
  // Keeps a sorted copy and answers its id (0, 1, 2, ... in call order).
  int pushCodeCompletion(const cOxScintillaCodeCompletion& tree);
  // Null for an id never handed out.
  const cOxScintillaCodeCompletion* findCodeCompletion(unsigned int id) const;
  // The single page's view, else the view of the hook's current page.
  cOxScintilla* getCurrentScintillaPage();
  // To the owner; its handled flag.
  bool executeCallBackAction(cOxTextEditorAction& action);
  std::string getCurrentFileName();
  bool clearEditor();
  void updateLayout(int width, int height);
  void updateLayout();
  // Posts cmd_update_menus: menus and buttons follow from the main loop.
  void updateMenuActivation();
  void handleCommandEventEmittedFromMenubar(long id) { on_commandEvent(id); }
  // Once, with a side bar: the file browser as its page "File Browser";
  // the "Recent Files" button then goes.
  void createRecentFiles();

  // --- hooks of the notebook mode ---
  virtual cOxScintillaDetached* oxTextEditorVirtualCreateNotebookPage(const ox3::cOxString& title, bool flag);
  virtual cOxScintillaDetached* oxTextEditorVirtualGetCurrentEditorPage();
  virtual void oxTextEditorVirtualExecuteAction(cOxTextEditorAction& action);
  virtual void oxTextEditorVirtualSetCodeCompletionPtr(int viewId, const cOxScintillaCodeCompletion* tree);

  // --- files ---
  // The file must exist and be a regular file (else an error in the log
  // and the status bar, false). Notebook mode shows the page that holds it
  // (true at once) or adds one; the view then loads it (act_open_file) and
  // the owner hears "Opened file" or "Failed to open file". The flag is
  // not used.
  bool openFile(const std::string& name, bool readOnly, bool flag, int completionId);
  // Empty: the current file's own name; a text never named goes to the
  // save-as chooser (true). Reports "Saved file" or "Failed to save file".
  bool saveFile(const std::string& name);
  void saveFileAsDialog();
  void openFileDialog();
  // Notebook mode every name, single mode the last; the last result.
  bool openMultipleFiles(const std::vector<std::string>& names);
  void openNewFileEditor();
  // Records an existing file's name first among the recent files and
  // refreshes the browser or the "Recent Files" button's menu.
  void updateRecentFiles(const std::string& name);
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned int length) override;
  // cb_status_message straight to the owner (string 0 the format with "%%",
  // string 1 the text, integer 0 the severity).
  void statusBarMessage(unsigned int severity, const std::string& format, const std::string& text);

  // --- menus and tool bar ---
  void addMenuToMenubar();
  void createToolBarButtons(oxBitmapButtonBar* bar, bool notebookMode, int flags);
  // cmd_update_menus: enables and checks from the settings' menu flags.
  void updateMenuActivationIml();
  // A button with command cmd_first_user_button + index; pressing it reports
  // cb_user_button (index).
  void addUserDefinedMenuEntry(unsigned int index, unsigned int bitmap, const std::string& toolTip);

  // --- actions, commands, keys ---
  bool executeAction(cOxTextEditorAction& action);
  bool executeAction(textEditorAction::act_type number);
  // 0 done, 3 failed or not carried out.
  int executeInteractiveCommandFromThread(cOxTextEditorCommand& command);
  // F3, Shift+F3, Escape and Ctrl+character; true when used.
  bool handleKeyDownFromParent(oxSystemSettings::key_code_type key, const std::string& text);
  // True when the key was used; Ctrl+Q (cb_quit_key) counts as used when
  // the owner marked the call-back handled.
  bool ctrlAndKeyPressed(int character);
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;

  // --- events ---
  // The page itself given the keyboard focus (where GTK puts it when the
  // host's tab of the page is chosen) hands it on to the current view, so
  // that typing reaches the text.
  void on_focusIn() override;
  void on_display() override;
  void on_size(int width, int height) override;
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  bool on_keyUp(oxSystemSettings::key_code_type, const std::string&, bool) override { return true; }
  void on_commandEvent(long id) override;
  void on_timerEvent(long id) override;

  // --- the side bar ---
  void sidebarWidgetVirtualIndicatorEntered() override;
  void sidebarWidgetVirtualIndicatorMoved() override;
  void sidebarWidgetVirtualIndicatorClicked() override;
  void sidebarWidgetVirtualIndicatorClicked(unsigned page) override;
  void sidebarWidgetVirtualResized() override;
  void sidebarWidgetVirtualResizing() override {}
  void sidebarWidgetVirtualCloseButtonHit() override;
  void sidebarWidgetVirtualPermanentButtonHit() override;
  void sidebarWidgetVirtualTemporaryButtonHit() override;
  void sidebarWidgetVirtualStyleChanged() override;
  void sidebarWidgetVirtualPageChanged() override {}
  void sidebarWidgetVirtualSidebarShown(bool shown) override;
  bool sidebarWidgetVirtualCheckSidebarCanBeClosed() override;

  // --- parts ---
  bool getFlagNotebookMode() const { return notebookMode_; }
  cOxScintillaDetached* getSinglePage() const { return singlePage_; }
  oxBitmapButtonBar* getButtonBar() const { return buttonBar_; }
  gtkOxMenuBar* getMenuBar() const { return menuBar_; }
  cOxNotebookExtensions<ox3::gtkOxNotebook>* getNotebook() const { return notebook_; }
  gtkOxWidget* getNotebookHolder() const { return notebookHolder_; }
  sidebarIndicatorWidget::cBarForIndicator* getIndicatorStrip() const { return indicatorStrip_; }
  cOxFileBrowser* getFileBrowser() const { return fileBrowser_; }
  cLexerStyleLibrary* getStyleLibrary() const { return styleLibrary_.get(); }
  const cOxTextEditorAction& getDeferredAction() const { return deferredAction_; }
  cOxTextEditorVirtual& getOwner() const { return owner_; }
  cOxTextEditorDialogs* getDialogs() const { return dialogs_.get(); }

 protected:
  // Children first: the views go before the style library they share.
  void destroyChildrenFirst();

 private:
  // The view of a notebook page or of the single page; null without one.
  static cOxScintilla* viewOf(cOxScintillaDetached* page);
  // Keeps the focus where it is when the find bar hides (req_hide_find_bar).
  bool quietFindBarHide_ = false;
  // The tool-bar style of act_option_tool_bar_style; 0 changed nothing, 1 changed, -1
  // unknown name.
  int applyToolBarStyle(const std::string& name);

  cOxTextEditorVirtual& owner_;
  bool notebookMode_ = false;
  cOxScintillaDetached* singlePage_ = nullptr;
  oxBitmapButtonBar* buttonBar_ = nullptr;
  gtkOxMenuBar* menuBar_ = nullptr;
  cOxNotebookExtensions<ox3::gtkOxNotebook>* notebook_ = nullptr;
  gtkOxWidget* notebookHolder_ = nullptr;
  sidebarIndicatorWidget::cBarForIndicator* indicatorStrip_ = nullptr;
  cOxFileBrowser* fileBrowser_ = nullptr;
  std::unique_ptr<cLexerStyleLibrary> styleLibrary_;
  int nextCodeCompletionId_ = 0;
  std::list<cOxScintillaCodeCompletion> codeCompletions_;
  cOxTextEditorAction deferredAction_;
  std::unique_ptr<cOxTextEditorDialogs> dialogs_;
  ox3::cCpuLoad cpuLoad_;
};

#endif  // OX_EDITOR_FRAME_COXTEXTEDITOR_H
