/*
 * Routes everything the editor is asked to do. Requests enter through executeAction, which settles
 * those concerning bars, buttons and fonts itself and sends the rest to the single page or the
 * notebook hook. Menu and button commands, timers, keys and parsed command lines are translated
 * into such requests or into call-backs for the owner. Call-backs from the children reach the
 * owner first and are acted on here only if left unhandled. Actions that must not run inside the
 * call-back that caused them wait in deferredAction_ for a posted cmd_deferred_action.
 */
#include <cctype>

#include "base/cExceptions.h"
#include "editor/actions/cOxTextEditorCommand.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/notebook/cOxFileBrowser.h"
#include "editor/notebook/cOxScintillaDetached.h"
#include "editor/pages/cFindReplaceDialog.h"
#include "editor/pages/cGotoLineDialog.h"
#include "editor/pages/cOxTextEditorDialogs.h"
#include "editor/view/cOxScintilla.h"
#include "gui/framework/cOxSystemSettings.h"

namespace {

// Requests the page carries out for call-backs of its children after
// turning them into their forward numbers.
bool editorPageForwardsCallBack(unsigned number) {
  using namespace textEditorAction;
  // Of the dialog answers only the even numbers are forwarded at once. cb_answer_close_pages is
  // left out because textEditorVirtualExecuteCallBackAction has to postpone it.
  return (number >= cb_first_search_wish && number <= cb_last_search_wish) ||
         (number >= cb_first_key_wish && number <= cb_last_key_wish) || number == cb_goto_line_key ||
         (number >= cb_first_dialog_answer && number <= cb_last_dialog_answer && number % 2 == 0 &&
          number != cb_answer_close_pages) ||
         number == cb_goto_line || number == cb_goto_position;
}

}  // namespace

// For requests without arguments. The action is local, so whatever it brings back besides the
// handled flag is lost.
bool cOxTextEditor::executeAction(textEditorAction::act_type number) {
  cOxTextEditorAction action(number);
  return executeAction(action);
}

bool cOxTextEditor::executeAction(cOxTextEditorAction& action) {
  using namespace textEditorAction;
  // A case that returns ends the request here; one that breaks lets it continue to the page or the
  // notebook below.
  switch (action.type) {
    case req_find_in_notebook:
    case req_replace_in_notebook:
    case req_find_in_page:
    case req_replace_in_page: {
      // The bar each of the four requests opens, in their order.
      using namespace genericFindReplaceDialog;
      static constexpr dialog_type kinds[] = {find_in_files, replace_in_files, find, replace};
      // The table is indexed by distance from req_find_in_notebook: req_replace_in_page is 3 away
      // and gives replace. The assertion stops the build if the numbers of the four requests drift
      // apart.
      static_assert(req_replace_in_page - req_find_in_notebook + 1 == 4);
      if (cOxScintilla* view = getCurrentScintillaPage())
        createFindReplaceDialog(view, kinds[action.type - req_find_in_notebook]);
      // Marked handled even when there is no view to open a bar for. The result is in the action's
      // flag, not in the return value.
      action.handled = true;
      return false;
    }
    case req_show_exit_button:
    case req_show_attach_to_tabs_button:
      if (buttonBar_ != nullptr) {
        buttonBar_->showButton(action.type == req_show_exit_button ? cmd_exit : cmd_attach_to_tabs,
                               action.getIntArgumentAsBool(0));
        updateLayout();
      }
      return false;
    // The bars are hidden here, then the page or notebook receives the escape as well.
    case req_escape: hideDialogsGivingFocusTo(getCurrentScintillaPage()); break;
    case req_find_previous_key:
    case req_find_next_key:
      // These two keys work through the find bar only; if it was never created, nothing happens.
      if (getFindReplaceDialog() != nullptr) getFindReplaceDialog()->executeAction(action);
      return false;
    case req_hide_find_bar:
      if (getFindReplaceDialog() != nullptr) {
        // Hiding the bar raises cb_find_bar_hidden, which normally moves the focus to the view.
        // The flag suppresses that only for a call-back arriving while hideHiddenWidget runs.
        quietFindBarHide_ = true;
        getFindReplaceDialog()->hideHiddenWidget(true);
        quietFindBarHide_ = false;
      }
      return false;
    case req_show_caret_in_goto_line_bar:
      if (getGotoLineDialog() != nullptr) getGotoLineDialog()->executeAction(action);
      return false;
    case req_choose_font: {
      std::string font;
      if (openFontDialog(settings_.textFont, font)) {
        // The setting is stored before req_apply_font is sent, so that the views find the new font
        // there. A cancelled dialog leaves both alone.
        settings_.textFont = font;
        executeAction(req_apply_font);
      }
      return false;
    }
    case req_show_goto_line_bar:
      if (cOxScintilla* view = getCurrentScintillaPage()) createGotoLineDialog(view);
      action.handled = true;
      return false;
    case act_add_notebook_page: {
      // The 1 is the default for a request that gives no integer argument.
      long long flag = 1;
      action.getIntArgument(flag, 0);
      return addNotebookPage(action.getStringArgument(0), flag != 0);
    }
    case act_open_text_string:
      // The text needs a view to go into, so an empty notebook first gets a page; the empty title
      // makes it "New File".
      if (notebookMode_ && getCurrentScintillaPage() == nullptr) addNotebookPage(std::string(), true);
      break;
    default: break;
  }
  if (singlePage_ != nullptr)
    singlePage_->executeAction(action);
  else if (notebookMode_)
    oxTextEditorVirtualExecuteAction(action);
  return action.handled;
}

void cOxTextEditor::on_commandEvent(long id) {
  using namespace textEditorAction;
  const oxScintillaConfiguration::cMenuActivationFlag& flags = settings_.menuActivation;
  auto request = [this](unsigned number) { executeAction(static_cast<act_type>(number)); };
  // Takes the action by value and bypasses the editor's own call-back handling, so an answer from
  // the owner is dropped.
  auto toOwner = [this](cOxTextEditorAction action) { owner_.textEditorVirtualExecuteCallBackAction(action); };
  switch (id) {
    case cmd_deferred_action: {
      // Works on a copy, because carrying out the action may alter it or store a new one in
      // deferredAction_.
      cOxTextEditorAction deferred = deferredAction_;
      executeAction(deferred);
      break;
    }
    case cmd_update_menus: updateMenuActivationIml(); break;
    case cmd_close_requested: toOwner(cOxTextEditorAction(cb_close_editor)); break;
    case cmd_focus_view:
      if (cOxScintilla* view = getCurrentScintillaPage()) view->setFocusToWidget();
      break;
    case cmd_open_file: openFileDialog(); break;
    case cmd_save_file: saveFile(std::string()); break;
    case cmd_save_file_as: saveFileAsDialog(); break;
    case cmd_new_file: openNewFileEditor(); break;
    case cmd_find: request(notebookMode_ ? req_find_in_notebook : req_find_in_page); break;
    case cmd_show_logger: request(req_show_message_logger); break;
    case cmd_exit:
      // The owner hears of the exit only if the close request was handled. Otherwise the close can
      // still follow later: cb_close_confirmed posts cmd_close_requested, which sends the same
      // cb_close_editor.
      if (executeAction(req_close)) toOwner(cOxTextEditorAction(cb_close_editor));
      break;
    case cmd_undo: request(req_undo); break;
    case cmd_redo: request(req_redo); break;
    case cmd_cut: request(req_cut); break;
    case cmd_copy: request(req_copy); break;
    case cmd_paste: request(req_paste); break;
    case cmd_find_next:
    case cmd_find_previous: {
      cOxTextEditorAction find(id == cmd_find_next ? req_find_next : req_find_previous);
      // An existing find bar gets the request, since it holds the search text; without one it goes
      // to the page or notebook.
      if (getFindReplaceDialog() != nullptr)
        getFindReplaceDialog()->executeAction(find);
      else
        executeAction(find);
      break;
    }
    case cmd_replace: request(notebookMode_ ? req_replace_in_notebook : req_replace_in_page); break;
    // Toggles ask for the opposite of the state kept in the menu flags: with readOnly set, the
    // command requests req_read_only_off. The same holds for line ends and white space below.
    case cmd_read_only: request(flags.readOnly ? req_read_only_off : req_read_only_on); break;
    case cmd_fold: request(req_fold_all); break;
    case cmd_unfold: request(req_unfold_all); break;
    case cmd_attach_to_tabs: toOwner(cOxTextEditorAction(cb_attach_to_tabs)); break;
    case cmd_show_end_of_line: request(flags.endOfLineShown ? req_hide_end_of_line : req_show_end_of_line); break;
    case cmd_windows_eol: request(req_windows_line_ends); break;
    case cmd_mac_eol: request(req_mac_line_ends); break;
    case cmd_linux_eol: request(req_linux_line_ends); break;
    case cmd_uppercase: request(req_upper_case); break;
    case cmd_lowercase: request(req_lower_case); break;
    case cmd_show_white_space: request(flags.whiteSpaceShown ? req_hide_white_space : req_show_white_space); break;
    case cmd_define_font: request(req_choose_font); break;
    case cmd_recent_files: break;
    default:
      // Two adjoining id ranges. Recent files run from 12006 to 13004, so id 12010 is entry 4 and
      // the last possible entry is 998. From 13005 on the ids are user buttons, so 13007 reports
      // button 2.
      if (id >= cmd_first_recent_file && id <= cmd_last_recent_file) {
        const std::string name = settings_.getRecentFile(static_cast<unsigned>(id - cmd_first_recent_file));
        // An id without an entry yields an empty name and is ignored. The focus follows only when
        // the file was opened.
        if (!name.empty() && openFile(name, false, true, -1)) insertCommandEvent(cmd_focus_view);
      } else if (id >= cmd_first_user_button) {
        toOwner(cOxTextEditorAction(cb_user_button, static_cast<long long>(id - cmd_first_user_button)));
      }
      break;
  }
}

void cOxTextEditor::on_timerEvent(long id) {
  if (id == cmd_idle_timer) {
    // Idle work is skipped on ticks where the load estimate is 0.02 or more; the next tick tries
    // again.
    if (cpuLoad_.estimate() < 0.02) executeAction(textEditorAction::req_idle_work);
  } else if (id == cmd_changed_files_timer) {
    executeAction(textEditorAction::req_check_files_on_disk);
  } else {
    cOxTextEditorPage::on_timerEvent(id);
  }
}

bool cOxTextEditor::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  // The result is dropped and the key reported as used in either case. A parent that needs to know
  // whether the key was taken calls handleKeyDownFromParent itself.
  handleKeyDownFromParent(key, text);
  return true;
}

bool cOxTextEditor::handleKeyDownFromParent(oxSystemSettings::key_code_type key, const std::string& text) {
  switch (key) {
    case oxSystemSettings::key_f3: executeAction(textEditorAction::req_find_next_key); return true;
    case oxSystemSettings::key_shift_f3: executeAction(textEditorAction::req_find_previous_key); return true;
    case oxSystemSettings::key_escape: executeAction(textEditorAction::req_escape); return true;
    default: break;
  }
  // Exactly one byte is accepted, so a character that takes several bytes in UTF-8 is never
  // treated as a shortcut.
  if (text.size() != 1) return false;
  bool left = false, right = false, ctrl = false, shift = false;
  // The key event does not carry the modifiers, so the state of Ctrl is queried separately.
  getMouseStatus(left, right, ctrl, shift);
  if (!ctrl && key != oxSystemSettings::key_control) return false;
  // The cast keeps bytes above 127 from becoming negative, which std::toupper does not allow.
  return ctrlAndKeyPressed(static_cast<unsigned char>(text[0]));
}

bool cOxTextEditor::ctrlAndKeyPressed(int character) {
  switch (std::toupper(character)) {
    case 'F': on_commandEvent(cmd_find); return true;
    case 'G': executeAction(textEditorAction::req_show_goto_line_bar); return false;
    case 'H': on_commandEvent(cmd_replace); return true;
    case 'N': on_commandEvent(cmd_new_file); return true;
    case 'O': openFileDialog(); return true;
    case 'Q': {
      cOxTextEditorAction quit(textEditorAction::cb_quit_key);
      // Takes the full call-back route; there is no case for cb_quit_key there, so the flag
      // reflects the owner's decision.
      textEditorVirtualExecuteCallBackAction(quit);
      // An owner that took the Exit keeps the key from its host's own Exit.
      return quit.handled;
    }
    case 'S': executeAction(textEditorAction::req_save_file); return true;
    default: return false;
  }
}

void cOxTextEditor::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  using namespace textEditorAction;
  // The owner can replace any of the behaviour below by setting handled. The action is passed by
  // reference, so the child that raised it also sees the result.
  owner_.textEditorVirtualExecuteCallBackAction(action);
  if (action.handled) return;
  // Kept because convertToForwardAction changes the type, while the tests after it need the
  // original number.
  const unsigned number = action.type;
  if (editorPageForwardsCallBack(number)) {
    action.convertToForwardAction();
    executeAction(action);
    if (number == cb_goto_line || number == cb_goto_position)
      focusViewAfterGoTo(getCurrentScintillaPage(), number == cb_goto_line);
    updateMenuActivation();
    return;
  }
  switch (number) {
    case cb_status_message:
      // A message the page does not print itself is offered to the owner once more.
      if (!printStatusBarMessageOf(action)) owner_.textEditorVirtualExecuteCallBackAction(action);
      break;
    case cb_find_bar_shown:
    case cb_menus_changed: updateMenuActivation(); break;
    case cb_find_bar_hidden:
      if (!quietFindBarHide_ && !checkFindReplaceDialogHasFocus())
        if (cOxScintilla* view = getCurrentScintillaPage()) view->setFocusToWidget();
      updateMenuActivation();
      break;
    case cb_goto_line_bar_shown: settings_.findReplace.gotoLineBarShown = true; break;
    case cb_goto_line_bar_hidden:
      // The focus moves to the view only if the bar had it, so hiding the bar takes it from no
      // other widget.
      if (getGotoLineDialog() != nullptr && getGotoLineDialog()->checkWidgetOrChildHasFocus())
        if (cOxScintilla* view = getCurrentScintillaPage()) view->setFocusToWidget();
      settings_.findReplace.gotoLineBarShown = false;
      break;
    case cb_file_changed:
    case cb_other_file_shown: updateRecentFiles(action.getStringArgument(0)); break;
    case cb_focus_current_view: insertCommandEvent(cmd_focus_view); break;
    case cb_control_key: {
      long long character = 0;
      // The flag tells the child that raised the call-back whether the key was used as a shortcut.
      if (action.getIntArgument(character, 0)) action.handled = ctrlAndKeyPressed(static_cast<int>(character));
      break;
    }
    case cb_open_file: openFile(action.getStringArgument(0), false, false, -1); break;
    case cb_close_confirmed: insertCommandEvent(cmd_close_requested); break;
    case cb_attach_code_completion: {
      long long viewId = 0, treeId = 0;
      // Integer 0 is the view, integer 1 the tree. Both must be present, and a negative tree id is
      // refused before the cast to unsigned. In single mode the view id plays no part, as there is
      // only one view.
      if (!action.getIntArgument(viewId, 0) || !action.getIntArgument(treeId, 1) || treeId < 0) break;
      const cOxScintillaCodeCompletion* tree = findCodeCompletion(static_cast<unsigned>(treeId));
      if (tree == nullptr) break;
      if (singlePage_ != nullptr)
        singlePage_->setCodeCompletion(tree);
      else if (notebookMode_)
        oxTextEditorVirtualSetCodeCompletionPtr(static_cast<int>(viewId), tree);
      break;
    }
    case cb_files_dropped: {
      // A copy, so the list stays intact whatever happens to the action while files are opened.
      const std::vector<std::string> names = action.stringArguments;
      if (names.empty()) break;
      if (notebookMode_) {
        for (const std::string& name : names) openFile(name, false, false, -1);
      } else {
        // A single page holds one file, so of three dropped files only the third is opened.
        openFile(names.back(), false, false, -1);
      }
      break;
    }
    case cb_caret_moved:
      // Forwarded like the requests above, but without the menu update, which would otherwise be
      // posted on each caret movement.
      action.convertToForwardAction();
      executeAction(action);
      break;
    case cb_open_files_changed:
      if (getFileBrowser() != nullptr) getFileBrowser()->currentFilesChanged();
      break;
    case cb_reposition_bars: repositionDialogs(getCurrentScintillaPage()); break;
    case cb_file_must_be_saved:
    case cb_files_must_be_saved:
    case cb_file_no_longer_exists:
    case cb_file_changed_on_disk:
      // Questions about saving and about files changed on disk are turned into their forward form
      // and put to the user by the dialogs, not by the page.
      action.convertToForwardAction();
      if (dialogs_ != nullptr) dialogs_->executeAction(action);
      break;
    case cb_answer_close_pages: {
      // The pages close once the question's window is gone; until then
      // they must not take their file's change for a new one to ask about.
      cOxTextEditorAction keep(req_answer_keep);
      // The keep request takes the integer arguments of the answer and has to run before the
      // conversion below changes the action.
      keep.intArguments = action.intArguments;
      executeAction(keep);
      action.convertToForwardAction();
      deferredAction_ = action;
      insertCommandEvent(cmd_deferred_action);
      break;
    }
    case cb_remove_page:
      action.convertToForwardAction();
      // The page that raised the call-back may still be running its own code, so its removal waits
      // for the main loop.
      deferredAction_ = action;
      insertCommandEvent(cmd_deferred_action);
      break;
    default: break;
  }
}

int cOxTextEditor::applyToolBarStyle(const std::string& name) {
  using namespace sidebarWidgetConfiguration;
  toolbar_style style;
  // The styles in_sidebar and none leave it at 0, so the bar keeps its direction. Going from
  // permanent_top to permanent_left sets 2, makes the bar vertical and returns 1.
  int orientation = 0;  // 1 horizontal, 2 vertical, 0 unchanged
  if (name == "permanent" || name == "permanent_top") {
    style = toolbar_permanent_top;
    orientation = 1;
  } else if (name == "permanent_left") {
    style = toolbar_permanent_left;
    orientation = 2;
  } else if (name == "permanent_right") {
    style = toolbar_permanent_right;
    orientation = 2;
  } else if (name == "in_sidebar") {
    style = toolbar_in_sidebar;
  } else if (name == "none") {
    style = toolbar_none;
  } else {
    // An unknown name leaves here, before the uninitialised style could be read.
    return -1;
  }
  // The same style again skips the layout. The caller counts 0 as success, just like 1.
  if (style == settings_.sidebar.toolbarStyle) return 0;
  settings_.sidebar.toolbarStyle = style;
  if (buttonBar_ != nullptr && orientation != 0) buttonBar_->setFlagHorizontal(orientation == 1);
  updateLayout();
  return 1;
}

int cOxTextEditor::executeInteractiveCommandFromThread(cOxTextEditorCommand& command) {
  using namespace textEditorAction;
  switch (command.type) {
    // A comment line succeeds without doing anything.
    case act_comment: return ox3::rc_ok;
    case act_open_file:
      // String 0 is the file name and integer 0 the read-only flag; -1 means that no code
      // completion tree is attached.
      return openFile(command.getStringArgument(0), command.getIntArgumentAsBool(0), command.getIntArgumentAsBool(1),
                      -1)
                 ? ox3::rc_ok
                 : ox3::rc_failed;
    case act_clear_editor: return executeAction(act_clear_editor) ? ox3::rc_ok : ox3::rc_failed;
    case act_add_notebook_page: {
      long long flag = 1;
      command.getIntArgument(flag, 0);
      return addNotebookPage(command.getStringArgument(0), flag != 0) ? ox3::rc_ok : ox3::rc_failed;
    }
    case act_open_text_string:
      // The cast passes the command itself as an action, without a copy, so the handled flag and
      // any answers end up in it.
      if (executeAction(static_cast<cOxTextEditorAction&>(command))) {
        statusBarMessage(1, "Showing text string.", std::string());
        return ox3::rc_ok;
      }
      statusBarMessage(2, "Failed to show text string.", std::string());
      return ox3::rc_failed;
    // Succeeds as soon as the exit has been requested, even if the editor stays open, for instance
    // over unsaved text.
    case act_close: on_commandEvent(cmd_exit); return ox3::rc_ok;
    case act_bring_window_to_front: {
      cOxTextEditorAction front(textEditorAction::cb_bring_to_front);
      owner_.textEditorVirtualExecuteCallBackAction(front);
      return ox3::rc_ok;
    }
    case act_option_tool_bar_style:
      return applyToolBarStyle(command.getStringArgument(0)) < 0 ? ox3::rc_failed : ox3::rc_ok;
    case act_option_enable_status_bar: executeActionEditorPage(command); return ox3::rc_ok;
    case act_option_show_exit_button: {
      cOxTextEditorAction show(textEditorAction::req_show_exit_button, command.getIntArgument(0));
      executeAction(show);
      return ox3::rc_ok;
    }
    case act_option_color_minimum_button_black:
      systemSettings().setSystemColor(oxSystemSettings::col_icon, static_cast<unsigned>(command.getIntArgument(0)));
      return ox3::rc_ok;
    case act_option_bg_style_active:
      setBackgroundStyleRecursive(command.getIntArgumentAsBool(0) ? oxSystemSettings::bg_style_notebook_page
                                                                  : oxSystemSettings::bg_style_window);
      // The new style reaches all child widgets first; the redraw then makes it visible.
      redrawRequired(true, true);
      return ox3::rc_ok;
    case act_widget_is_hidden:
      if (buttonBar_ != nullptr) buttonBar_->resetFlagsMouseOver();
      return ox3::rc_ok;
    // Command types not listed above count as failed and are not passed on to the page.
    default: return ox3::rc_failed;
  }
}
