/*
 * Builds the menu bar and tool bar of the editor and keeps their entries in step with the state of
 * the current text. Menu entries and buttons carry cmd_ ids, and updateMenuActivationIml later
 * uses those ids to enable or check them, so the bars must be filled before it can affect them.
 * The state comes from settings_.menuActivation and from whether the find bar is shown. Either bar
 * may be absent, and the code for it is then skipped.
 */
#include "editor/frame/cOxTextEditor.h"
#include "gui/backend/gtkOxMenuBar.h"

void cOxTextEditor::addMenuToMenubar() {
  if (menuBar_ == nullptr) return;
  gtkOxMenuBar& bar = *menuBar_;
  // updateMenuActivationIml addresses an entry by its menu id together with its command id. An
  // entry moved to another menu here needs the same change there.
  bar.pushMenu("File", cmd_menu_file);
  bar.pushMenuEntryId(107, "Open File", "CTRL+O", cmd_open_file);
  bar.pushMenuEntryId(109, "Save File", "CTRL+S", cmd_save_file);
  bar.pushMenuEntryId(110, "Save File As", "", cmd_save_file_as);
  bar.pushMenuEntryId(111, "New File", "", cmd_new_file);
  bar.pushSeparator();
  bar.pushMenuEntryId(95, "Exit", "CTRL+Q", cmd_exit);

  bar.pushMenu("Edit", cmd_menu_edit);
  bar.pushMenuEntryId(0, "Undo", "", cmd_undo);
  bar.pushMenuEntryId(0, "Redo", "", cmd_redo);
  bar.pushMenuEntryId(0, "Cut", "", cmd_cut);
  bar.pushMenuEntryId(0, "Copy", "", cmd_copy);
  bar.pushMenuEntryId(0, "Paste", "", cmd_paste);
  bar.pushSeparator();
  bar.pushMenuEntryId(0, "Uppercase", "", cmd_uppercase);
  bar.pushMenuEntryId(0, "Lowercase", "", cmd_lowercase);
  bar.pushSeparator();
  bar.pushMenuEntryId(112, "Find In File", "CTRL+F", cmd_find);
  bar.pushMenuEntryId(0, "Find Next", "F3", cmd_find_next);
  bar.pushMenuEntryId(0, "Find Previous", "SHIFT+F3", cmd_find_previous);
  bar.pushMenuEntryId(0, "Replace In File", "CTRL+H", cmd_replace);

  bar.pushMenu("Options", cmd_menu_options);
  // These three entries are checkable because updateMenuActivationIml sets their check marks from
  // the state of the text.
  bar.pushCheckableMenuEntry("Read Only", "", cmd_read_only);
  bar.pushCheckableMenuEntry("Show Tab And Whitespace Characters", "", cmd_show_white_space);
  bar.pushCheckableMenuEntry("Show End Of Line Characters", "", cmd_show_end_of_line);
  bar.pushMenuEntryId(0, "Convert To Windows EOL Characters", "", cmd_windows_eol);
  bar.pushMenuEntryId(0, "Convert To Mac EOL Characters", "", cmd_mac_eol);
  bar.pushMenuEntryId(0, "Convert To Linux EOL Characters", "", cmd_linux_eol);
  bar.pushMenuEntryId(0, "Define Font", "", cmd_define_font);
}

void cOxTextEditor::createToolBarButtons(oxBitmapButtonBar* bar, bool notebookMode, int flags) {
  if (bar == nullptr) return;
  bar->pushMenuEntry(5u, ox3::cOxString("Exit"), cmd_exit, true, 0);
  bar->pushMenuEntry(13u, ox3::cOxString("Attach To Tabs"), cmd_attach_to_tabs, true, 0);
  bar->pushMenuEntry(107u, ox3::cOxString("Open File"), cmd_open_file, true, 0);
  bar->pushMenuEntry(7u, ox3::cOxString("Recent Files"), cmd_recent_files, true, 0);
  bar->pushMenuEntry(109u, ox3::cOxString("Save File"), cmd_save_file, true, 0);
  bar->pushMenuEntry(110u, ox3::cOxString("Save File As"), cmd_save_file_as, true, 0);
  bar->pushMenuEntry(111u, ox3::cOxString("New File"), cmd_new_file, true, 0);
  bar->pushMenuEntry(112u, ox3::cOxString("Find In File"), cmd_find, true, 0);
  bar->pushMenuEntry(104u, ox3::cOxString("Unfold"), cmd_unfold, true, 0);
  bar->pushMenuEntry(121u, ox3::cOxString("Fold"), cmd_fold, true, 0);
  if (notebookMode) bar->pushMenuEntry(102u, ox3::cOxString("Show Message Logger"), cmd_show_logger, true, 0);
  // Both buttons stay in the bar under their ids but hidden, and they are hidden before the
  // minimum size is measured below.
  bar->showButton(cmd_exit, false);
  bar->showButton(cmd_attach_to_tabs, false);
  bar->hideWidget();
  int width = 0, height = 0;
  bar->getWidgetMinimumSize(width, height);
  // The bar gets its minimum width and 8 more than its minimum height: a minimum of 300 by 24
  // gives 300 by 32.
  bar->resizeWidget(0, 0, width, height + 8);
  // Without flag_tool_bar the buttons are still created, but the configured style becomes
  // toolbar_none. With the flag, the style already in settings_ stands.
  if ((flags & flag_tool_bar) == 0) settings_.sidebar.toolbarStyle = sidebarWidgetConfiguration::toolbar_none;
}

// The button's command is cmd_first_user_button plus index, so index 2 yields the third id of that
// range. Callers must give each button its own index for its command to be told apart. The layout
// is redone because the bar has gained a button.
void cOxTextEditor::addUserDefinedMenuEntry(unsigned int index, unsigned int bitmap, const std::string& toolTip) {
  if (buttonBar_ == nullptr) return;
  buttonBar_->pushMenuEntry(bitmap, ox3::cOxString(toolTip), cmd_first_user_button + static_cast<long>(index), true,
                            0);
  updateLayout();
}

void cOxTextEditor::updateMenuActivationIml() {
  const oxScintillaConfiguration::cMenuActivationFlag& flags = settings_.menuActivation;
  const bool active = flags.state == 1;
  // The find bar has to be hidden before its visibility is read on the next line, or Find and
  // Replace would be judged by the old state.
  if (!active) executeAction(textEditorAction::req_hide_find_bar);
  const bool findBarShown = checkFindReplaceDialogIsShown();
  // An untitled text has no file to save to, so a modified one gets Save File disabled while Save
  // File As stays enabled.
  const bool canSave = active && flags.modified && !flags.untitled;
  if (menuBar_ != nullptr) {
    gtkOxMenuBar& bar = *menuBar_;
    const bool searchText = !settings_.findReplace.currentSearchString.empty();
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_undo, active && flags.canUndo);
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_redo, active && flags.canRedo);
    // Cutting changes the text and so also requires that it is not read-only; copying needs just a
    // selection.
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_cut, active && flags.selection && !flags.readOnly);
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_copy, active && flags.selection);
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_paste, active && flags.canPaste);
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_uppercase, active && flags.selection);
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_lowercase, active && flags.selection);
    bar.enableSubMenuEntry(cmd_menu_file, cmd_save_file, canSave);
    bar.enableSubMenuEntry(cmd_menu_file, cmd_save_file_as, active);
    // Repeating a search depends on a remembered search string, not on the find bar being open.
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_find_next, active && searchText);
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_find_previous, active && searchText);
    // Find and Replace are disabled while the find bar is already on screen.
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_find, active && !findBarShown);
    bar.enableSubMenuEntry(cmd_menu_edit, cmd_replace, active && !findBarShown);
    bar.enableSubMenuEntry(cmd_menu_options, cmd_read_only, active && !flags.untitled);
    // Combining each mark with active clears it when no text is active, whatever the flags still
    // hold.
    bar.checkSubMenuEntry(cmd_menu_options, cmd_read_only, active && flags.readOnly);
    bar.checkSubMenuEntry(cmd_menu_options, cmd_show_white_space, active && flags.whiteSpaceShown);
    bar.checkSubMenuEntry(cmd_menu_options, cmd_show_end_of_line, active && flags.endOfLineShown);
  }
  if (buttonBar_ != nullptr) {
    buttonBar_->enableButton(cmd_save_file, canSave);
    buttonBar_->enableButton(cmd_save_file_as, active);
    // The fold flags are negative: a button is enabled when there is something left to unfold or
    // fold.
    buttonBar_->enableButton(cmd_unfold, active && !flags.nothingToUnfold);
    buttonBar_->enableButton(cmd_fold, active && !flags.nothingToFold);
    buttonBar_->enableButton(cmd_find, active && !findBarShown);
    buttonBar_->redrawRequired(true, true);
  }
}
