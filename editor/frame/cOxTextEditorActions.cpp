#include <cctype>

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
  return (number >= 96 && number <= 104) || (number >= 109 && number <= 125) || number == 144 ||
         (number >= 146 && number <= 164 && number % 2 == 0 && number != 154) || number == 174 || number == 176;
}

}  // namespace

bool cOxTextEditor::executeAction(textEditorAction::act_type number) {
  cOxTextEditorAction action(number);
  return executeAction(action);
}

bool cOxTextEditor::executeAction(cOxTextEditorAction& action) {
  switch (action.type) {
    case 6:
    case 7:
    case 8:
    case 9: {
      static constexpr int types[] = {1, 4, 0, 3};
      if (cOxScintilla* view = getCurrentScintillaPage()) createFindReplaceDialog(view, types[action.type - 6]);
      action.handled = true;
      return false;
    }
    case 21:
    case 22:
      if (buttonBar_ != nullptr) {
        buttonBar_->showButton(action.type == 21 ? cmd_exit : cmd_attach_to_tabs, action.getIntArgumentAsBool(0));
        updateLayout();
      }
      return false;
    case 24: hideDialogsGivingFocusTo(getCurrentScintillaPage()); break;
    case 25:
    case 26:
      if (getFindReplaceDialog() != nullptr) getFindReplaceDialog()->executeAction(action);
      return false;
    case 27:
      if (getFindReplaceDialog() != nullptr) {
        quietFindBarHide_ = true;
        getFindReplaceDialog()->hideHiddenWidget(true);
        quietFindBarHide_ = false;
      }
      return false;
    case 67:
      if (getGotoLineDialog() != nullptr) getGotoLineDialog()->executeAction(action);
      return false;
    case 68: {
      std::string font;
      if (openFontDialog(settings_.textFont, font)) {
        settings_.textFont = font;
        executeAction(static_cast<textEditorAction::act_type>(69));
      }
      return false;
    }
    case 145:
      if (cOxScintilla* view = getCurrentScintillaPage()) createGotoLineDialog(view);
      action.handled = true;
      return false;
    case textEditorAction::act_add_notebook_page: {
      long long flag = 1;
      action.getIntArgument(flag, 0);
      return addNotebookPage(action.getStringArgument(0), flag != 0);
    }
    case textEditorAction::act_open_text_string:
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
  const oxScintillaConfiguration::cMenuActivationFlag& flags = settings_.menuActivation;
  auto request = [this](unsigned number) { executeAction(static_cast<textEditorAction::act_type>(number)); };
  auto toOwner = [this](cOxTextEditorAction action) { owner_.textEditorVirtualExecuteCallBackAction(action); };
  switch (id) {
    case cmd_deferred_action: {
      cOxTextEditorAction deferred = deferredAction_;
      executeAction(deferred);
      break;
    }
    case cmd_update_menus: updateMenuActivationIml(); break;
    case cmd_close_requested: toOwner(cOxTextEditorAction(106)); break;
    case cmd_focus_view:
      if (cOxScintilla* view = getCurrentScintillaPage()) view->setFocusToWidget();
      break;
    case cmd_open_file: openFileDialog(); break;
    case cmd_save_file: saveFile(std::string()); break;
    case cmd_save_file_as: saveFileAsDialog(); break;
    case cmd_new_file: openNewFileEditor(); break;
    case cmd_find: request(notebookMode_ ? 6 : 8); break;
    case cmd_show_logger: request(19); break;
    case cmd_exit:
      if (executeAction(static_cast<textEditorAction::act_type>(23))) toOwner(cOxTextEditorAction(106));
      break;
    case cmd_undo: request(55); break;
    case cmd_redo: request(56); break;
    case cmd_cut: request(57); break;
    case cmd_copy: request(58); break;
    case cmd_paste: request(59); break;
    case cmd_find_next:
    case cmd_find_previous: {
      cOxTextEditorAction find(id == cmd_find_next ? 11 : 12);
      if (getFindReplaceDialog() != nullptr)
        getFindReplaceDialog()->executeAction(find);
      else
        executeAction(find);
      break;
    }
    case cmd_replace: request(notebookMode_ ? 7 : 9); break;
    case cmd_read_only: request(flags.readOnly ? 47 : 46); break;
    case cmd_fold: request(62); break;
    case cmd_unfold: request(63); break;
    case cmd_attach_to_tabs: toOwner(cOxTextEditorAction(107)); break;
    case cmd_show_end_of_line: request(flags.endOfLineShown ? 49 : 48); break;
    case cmd_windows_eol: request(53); break;
    case cmd_mac_eol: request(52); break;
    case cmd_linux_eol: request(54); break;
    case cmd_uppercase: request(60); break;
    case cmd_lowercase: request(61); break;
    case cmd_show_white_space: request(flags.whiteSpaceShown ? 51 : 50); break;
    case cmd_define_font: request(68); break;
    case cmd_recent_files: break;
    default:
      if (id >= cmd_first_recent_file && id <= cmd_last_recent_file) {
        const std::string name = settings_.getRecentFile(static_cast<unsigned>(id - cmd_first_recent_file));
        if (!name.empty()) openFile(name, false, true, -1);
      } else if (id >= cmd_first_user_button) {
        toOwner(cOxTextEditorAction(75, static_cast<long long>(id - cmd_first_user_button)));
      }
      break;
  }
}

void cOxTextEditor::on_timerEvent(long id) {
  if (id == cmd_idle_timer) {
    if (cpuLoad_.estimate() < 0.02) executeAction(static_cast<textEditorAction::act_type>(64));
  } else if (id == cmd_changed_files_timer) {
    executeAction(static_cast<textEditorAction::act_type>(45));
  } else {
    cOxTextEditorPage::on_timerEvent(id);
  }
}

bool cOxTextEditor::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  handleKeyDownFromParent(key, text);
  return true;
}

bool cOxTextEditor::handleKeyDownFromParent(oxSystemSettings::key_code_type key, const std::string& text) {
  switch (key) {
    case oxSystemSettings::key_f3: executeAction(static_cast<textEditorAction::act_type>(26)); return true;
    case oxSystemSettings::key_shift_f3: executeAction(static_cast<textEditorAction::act_type>(25)); return true;
    case oxSystemSettings::key_escape: executeAction(static_cast<textEditorAction::act_type>(24)); return true;
    default: break;
  }
  if (text.size() != 1) return false;
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  if (!ctrl && key != oxSystemSettings::key_control) return false;
  return ctrlAndKeyPressed(static_cast<unsigned char>(text[0]));
}

bool cOxTextEditor::ctrlAndKeyPressed(int character) {
  switch (std::toupper(character)) {
    case 'F': on_commandEvent(cmd_find); return true;
    case 'G': executeAction(static_cast<textEditorAction::act_type>(145)); return false;
    case 'H': on_commandEvent(cmd_replace); return true;
    case 'N': on_commandEvent(cmd_new_file); return true;
    case 'O': openFileDialog(); return true;
    case 'Q': {
      cOxTextEditorAction quit(129);
      textEditorVirtualExecuteCallBackAction(quit);
      // An owner that took the Exit keeps the key from its host's own Exit.
      return quit.handled;
    }
    case 'S': executeAction(static_cast<textEditorAction::act_type>(1)); return true;
    default: return false;
  }
}

void cOxTextEditor::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  owner_.textEditorVirtualExecuteCallBackAction(action);
  if (action.handled) return;
  const unsigned number = action.type;
  if (editorPageForwardsCallBack(number)) {
    action.convertToForwardAction();
    executeAction(action);
    if (number == 174 || number == 176) focusViewAfterGoTo(getCurrentScintillaPage(), number == 174);
    updateMenuActivation();
    return;
  }
  switch (number) {
    case 73:
      if (!printStatusBarMessageOf(action)) owner_.textEditorVirtualExecuteCallBackAction(action);
      break;
    case 83:
    case 105: updateMenuActivation(); break;
    case 84:
      if (!quietFindBarHide_ && !checkFindReplaceDialogHasFocus())
        if (cOxScintilla* view = getCurrentScintillaPage()) view->setFocusToWidget();
      updateMenuActivation();
      break;
    case 85: settings_.findReplace.gotoLineBarShown = true; break;
    case 86:
      if (getGotoLineDialog() != nullptr && getGotoLineDialog()->checkWidgetOrChildHasFocus())
        if (cOxScintilla* view = getCurrentScintillaPage()) view->setFocusToWidget();
      settings_.findReplace.gotoLineBarShown = false;
      break;
    case 90:
    case 94: updateRecentFiles(action.getStringArgument(0)); break;
    case 91: insertCommandEvent(cmd_focus_view); break;
    case 92: {
      long long character = 0;
      if (action.getIntArgument(character, 0)) action.handled = ctrlAndKeyPressed(static_cast<int>(character));
      break;
    }
    case 95: openFile(action.getStringArgument(0), false, false, -1); break;
    case 108: insertCommandEvent(cmd_close_requested); break;
    case 128: {
      long long viewId = 0, treeId = 0;
      if (!action.getIntArgument(viewId, 0) || !action.getIntArgument(treeId, 1) || treeId < 0) break;
      const cOxScintillaCodeCompletion* tree = findCodeCompletion(static_cast<unsigned>(treeId));
      if (tree == nullptr) break;
      if (singlePage_ != nullptr)
        singlePage_->setCodeCompletion(tree);
      else if (notebookMode_)
        oxTextEditorVirtualSetCodeCompletionPtr(static_cast<int>(viewId), tree);
      break;
    }
    case 130: {
      const std::vector<std::string> names = action.stringArguments;
      if (names.empty()) break;
      if (notebookMode_) {
        for (const std::string& name : names) openFile(name, false, false, -1);
      } else {
        openFile(names.back(), false, false, -1);
      }
      break;
    }
    case 131:
      action.convertToForwardAction();
      executeAction(action);
      break;
    case 133:
      if (getFileBrowser() != nullptr) getFileBrowser()->currentFilesChanged();
      break;
    case 134: repositionDialogs(getCurrentScintillaPage()); break;
    case 136:
    case 138:
    case 140:
    case 142:
      action.convertToForwardAction();
      if (dialogs_ != nullptr) dialogs_->executeAction(action);
      break;
    case 154:
    case 168:
      action.convertToForwardAction();
      deferredAction_ = action;
      insertCommandEvent(cmd_deferred_action);
      break;
    default: break;
  }
}

int cOxTextEditor::applyToolBarStyle(const std::string& name) {
  using namespace sidebarWidgetConfiguration;
  toolbar_style style;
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
    return -1;
  }
  if (style == settings_.sidebar.toolbarStyle) return 0;
  settings_.sidebar.toolbarStyle = style;
  if (buttonBar_ != nullptr && orientation != 0) buttonBar_->setFlagHorizontal(orientation == 1);
  updateLayout();
  return 1;
}

int cOxTextEditor::executeInteractiveCommandFromThread(cOxTextEditorCommand& command) {
  using namespace textEditorAction;
  switch (command.type) {
    case act_comment: return 0;
    case act_open_file:
      return openFile(command.getStringArgument(0), command.getIntArgumentAsBool(0), command.getIntArgumentAsBool(1),
                      -1)
                 ? 0
                 : 3;
    case act_clear_editor: return executeAction(act_clear_editor) ? 0 : 3;
    case act_add_notebook_page: {
      long long flag = 1;
      command.getIntArgument(flag, 0);
      return addNotebookPage(command.getStringArgument(0), flag != 0) ? 0 : 3;
    }
    case act_open_text_string:
      if (executeAction(static_cast<cOxTextEditorAction&>(command))) {
        statusBarMessage(1, "Showing text string.", std::string());
        return 0;
      }
      statusBarMessage(2, "Failed to show text string.", std::string());
      return 3;
    case act_close: on_commandEvent(cmd_exit); return 0;
    case act_bring_window_to_front: {
      cOxTextEditorAction front(135);
      owner_.textEditorVirtualExecuteCallBackAction(front);
      return 0;
    }
    case act_option_tool_bar_style: return applyToolBarStyle(command.getStringArgument(0)) < 0 ? 3 : 0;
    case act_option_enable_status_bar: executeActionEditorPage(command); return 0;
    case act_option_show_exit_button: {
      cOxTextEditorAction show(21, command.getIntArgument(0));
      executeAction(show);
      return 0;
    }
    case act_option_color_minimum_button_black:
      systemSettings().setSystemColor(static_cast<oxSystemSettings::color_type>(38),
                                      static_cast<unsigned>(command.getIntArgument(0)));
      return 0;
    case act_option_bg_style_active:
      setBackgroundStyleRecursive(command.getIntArgumentAsBool(0) ? oxSystemSettings::bg_style_notebook_page
                                                                  : oxSystemSettings::bg_style_window);
      redrawRequired(true, true);
      return 0;
    case act_widget_is_hidden:
      if (buttonBar_ != nullptr) buttonBar_->resetFlagsMouseOver();
      return 0;
    default: return 3;
  }
}
