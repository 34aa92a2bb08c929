#include "viewer/commands/wxZeruZarurereCommandFileEditor.h"

#include <exception>

#include "base/cExceptions.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/view/cOxScintillaCodeCompletion.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

// Two call-backs of the editor that its own list leaves unnamed; the viewer
// answers them by holding and resuming its file reloading.
constexpr unsigned editorHoldsReloading = 126;
constexpr unsigned editorReleasesReloading = 127;

// The editor shows its tool bar.
constexpr int commandFileEditorFlags = 2;
// The editor's user-defined command that runs the file shown.
constexpr long long commandFileEditorRunCommand = 21;
// The built-in "run" icon of the editor's run button.
constexpr unsigned commandFileEditorRunBitmap = 65;
// Why a text that was never saved to a file does not run.
constexpr const char* neverSavedMessage = "The file must have been saved first.";
// The run saved the changes shown first.
constexpr const char* savedBeforeRunMessage = "Saved the changes to \"%%\" before running it.";

}  // namespace

wxZeruZarurereCommandFileEditor::wxZeruZarurereCommandFileEditor(gtkOxWidget* parent,
                                                                 wxZeruZarurereConfiguration& configuration,
                                                                 wxZeruZarurereWidgetVirtual& owner, int, int, int,
                                                                 int)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      configuration(configuration),
      owner(owner) {
  pendingAction = wxZeruZarurereAction();
  createEditor();
}

wxZeruZarurereCommandFileEditor::~wxZeruZarurereCommandFileEditor() {
  // Call-backs the editor raises while it goes find no editor and are
  // dropped: the owner may itself be half destroyed.
  textEditor = nullptr;
  detachedStatusBar = nullptr;
  destroyWidget();
}

void wxZeruZarurereCommandFileEditor::createEditor() {
  setWidgetLabel("wxZeruZarurereCommandFileEditor");
  textEditor = new cOxTextEditor(this, configuration.editorSettings, *this, commandFileEditorFlags);
  codeCompletionId = -1;
  textEditor->addUserDefinedMenuEntry(static_cast<unsigned>(commandFileEditorRunCommand), commandFileEditorRunBitmap,
                                      "Execute Command File");
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->addManagedWidget(textEditor);
  setBoxSizer(sizer);
}

int wxZeruZarurereCommandFileEditor::createCommandFileCodeCompletion() {
  if (textEditor->findCodeCompletion(static_cast<unsigned>(codeCompletionId)) != nullptr) return codeCompletionId;
  cOxScintillaCodeCompletion tree;
  // The view styles command files with the tree and offers its words.
  tree.stylingMode = 1;
  std::string keyword, callTip;
  for (unsigned number = zeruZarurereAction::act_no_command; number <= zeruZarurereAction::act_last; ++number) {
    wxZeruZarurereCommand::getCmdAndCallTip(number, keyword, callTip);
    if (!keyword.empty()) tree.pushCode(keyword, callTip);
  }
  codeCompletionId = textEditor->pushCodeCompletion(tree);
  return codeCompletionId;
}

bool wxZeruZarurereCommandFileEditor::showCommandFile(const std::string& fileName) {
  return textEditor->openFile(fileName, false, false, createCommandFileCodeCompletion());
}

bool wxZeruZarurereCommandFileEditor::askCloseCurrentFile(wxZeruZarurereAction& action,
                                                          wxZeruZarurereAction::act_type held) {
  pendingAction = wxZeruZarurereAction(false, held);
  cOxTextEditorAction close(textEditorAction::act_close_request);
  textEditor->executeAction(close);
  if (!close.handled) return false;
  action.handled = true;
  pendingAction = wxZeruZarurereAction();
  return true;
}

int wxZeruZarurereCommandFileEditor::executeAction(wxZeruZarurereAction& action) {
  pendingAction = wxZeruZarurereAction();
  if (textEditor == nullptr) return ox3::rc_failed;
  switch (action.actionNumber()) {
    case act_query_editor_can_close: {
      cOxTextEditorAction query(textEditorAction::act_query_modified);
      textEditor->executeAction(query);
      action.handled = query.handled;
      break;
    }
    case act_ask_editor_close_before_exit: askCloseCurrentFile(action, act_editor_may_exit); break;
    case act_close_text_editor_asking:
      askCloseCurrentFile(action, act_editor_may_be_removed);
      break;
    case cmd_show_command_file_in_text_editor:
      action.handled = showCommandFile(action.getStringArgument(0));
      break;
    case cmd_show_file_in_text_editor:
      action.handled = textEditor->openFile(action.getStringArgument(0), false, false, -1);
      break;
    case cmd_show_string_in_text_editor: {
      cOxTextEditorAction show(textEditorAction::act_open_text_string, action.getStringArgument(0),
                               action.getStringArgument(1));
      action.handled = textEditor->executeAction(show);
      break;
    }
    default: return ox3::rc_failed;
  }
  return action.handled ? ox3::rc_ok : ox3::rc_failed;
}

void wxZeruZarurereCommandFileEditor::executeCurrentCommandFile() {
  if (textEditor == nullptr) return;
  cOxTextEditorAction current(2);
  if (!textEditor->executeAction(current)) return;
  const std::string fileName = current.getStringArgument(0);
  if (fileName.empty()) {
    // The status bar's line passes: the Message Logger keeps it, at the
    // level it shows by default, as the refusal of what the user ran.
    statusBarMessage(2, neverSavedMessage, std::string());
    logger().errorMsg(neverSavedMessage);
    return;
  }
  cOxTextEditorAction unchanged(textEditorAction::act_query_modified);
  textEditor->executeAction(unchanged);
  // Running the file on disk after a failed save would run something
  // other than what the user sees; the editor has reported the failure.
  if (!textEditor->saveFile(std::string())) return;
  // What runs is what the user sees, saved first: said where the user
  // looks. The program that embeds the viewer keeps each status line in
  // its log; a log line of the editor's own would be the same line twice.
  if (!unchanged.handled) statusBarMessage(1, savedBeforeRunMessage, fileName);
  wxZeruZarurereAction run(false, act_run_command_file);
  run.stringArguments.push_back(fileName);
  owner.zeruZarurereVirtualCallBackAction(run);
}

void wxZeruZarurereCommandFileEditor::sendToOwner(wxZeruZarurereAction::act_type number) {
  wxZeruZarurereAction action(false, number);
  owner.zeruZarurereVirtualCallBackAction(action);
}

void wxZeruZarurereCommandFileEditor::enableKeyboardShortcuts(bool enable) { sendToOwner(enable ? act_enable_keyboard_shortcuts : act_disable_keyboard_shortcuts); }

void wxZeruZarurereCommandFileEditor::setFlagHasBeenDetachedFromNotebook(bool detached) {
  flagDetached = detached;
  // Back in the tabs, the viewer's own line says the page's messages.
  if (!detached && detachedStatusBar != nullptr) detachedStatusBar->activateStatusBar(false);
  if (textEditor == nullptr) return;
  cOxTextEditorAction attachButton(22, static_cast<long long>(detached));
  textEditor->executeAction(attachButton);
}

void wxZeruZarurereCommandFileEditor::statusBarMessage(unsigned severity, const std::string& text,
                                                       const std::string& detail) {
  owner.zeruZarurereVirtualStatusBarMessage(severity, text, detail);
  if (flagDetached && textEditor != nullptr) sayInDetachedWindow(severity, text, detail);
}

void wxZeruZarurereCommandFileEditor::sayInDetachedWindow(unsigned severity, const std::string& text,
                                                          const std::string& detail) {
  if (detachedStatusBar == nullptr) {
    // A line that cannot be made leaves the message to the owner's line
    // and log.
    try {
      detachedStatusBar = new wxCustomStatusBarImpl(this, *this);
    } catch (const std::exception&) {
      return;
    }
    detachedStatusBar->setFlagEnable(configuration.enableStatusBar);
    detachedStatusBar->setClearLogTimerDelay(configuration.messageVisibilityInterval);
  }
  detachedStatusBar->activateStatusBar(true);
  placeDetachedStatusBar();
  detachedStatusBar->printMessage(int(severity), text, detail);
}

void wxZeruZarurereCommandFileEditor::placeDetachedStatusBar() {
  if (detachedStatusBar == nullptr) return;
  detachedStatusBar->setStatusBarPosition();
  detachedStatusBar->raiseStatusBar();
}

void wxZeruZarurereCommandFileEditor::customStatusBarVirtualGetParentWindowDimension(int& width, int& height) {
  getWidgetSize(width, height);
}

void wxZeruZarurereCommandFileEditor::on_size(int, int) { placeDetachedStatusBar(); }

void wxZeruZarurereCommandFileEditor::on_hide() {
  // Keys typed into the editor stop reaching the viewer while it has the
  // focus; a hidden editor gets no focus-lost report.
  if (textEditor != nullptr) enableKeyboardShortcuts(true);
}

void wxZeruZarurereCommandFileEditor::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  if (textEditor == nullptr) return;
  switch (action.type) {
    case textEditorAction::cb_status_message: {
      long long severity = 0;
      if (!action.getIntArgument(severity, 0)) return;
      statusBarMessage(static_cast<unsigned>(severity), action.getStringArgument(0), action.getStringArgument(1));
      action.handled = true;
      return;
    }
    case textEditorAction::cb_user_button:
      if (action.getIntArgument(0) == commandFileEditorRunCommand) executeCurrentCommandFile();
      return;
    case textEditorAction::cb_focus_in: enableKeyboardShortcuts(false); return;
    case textEditorAction::cb_focus_out: enableKeyboardShortcuts(true); return;
    case textEditorAction::cb_attach_to_tabs: sendToOwner(act_attach_text_editor); return;
    case textEditorAction::cb_close_confirmed:
      if (pendingAction.actionNumber() == 0) return;
      {
        wxZeruZarurereAction held = pendingAction;
        pendingAction = wxZeruZarurereAction();
        owner.zeruZarurereVirtualCallBackAction(held);
      }
      action.handled = true;
      return;
    case editorHoldsReloading: sendToOwner(act_disable_file_reloading); return;
    case editorReleasesReloading: sendToOwner(act_reenable_file_reloading); return;
    case textEditorAction::cb_quit_key:
      sendToOwner(act_exit);
      action.handled = true;
      return;
    default: return;
  }
}
