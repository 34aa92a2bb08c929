/*
 * Puts editor questions to the user in modal windows and passes the answers to the owner.
 * executeAction stores the request's identifiers and opens the matching dialog; the dialog answers
 * through this object's call-back, which adds the identifiers before relaying. Save As works
 * differently: it uses the file chooser and reports the chosen path straight to the owner.
 */
#include "editor/pages/cOxTextEditorDialogs.h"

#include "base/files/cOxFilePath.h"
#include "editor/pages/oxTextEditorDialogs.h"
#include "gui/framework/oxDialogBoxes.h"

cOxTextEditorDialogs::cOxTextEditorDialogs(gtkOxWidget* parent, cOxScintillaConfiguration&, cOxTextEditorVirtual& owner)
    : owner_(owner), parent_(parent) {}

std::unique_ptr<gtkGenericDialog> cOxTextEditorDialogs::createDialogWindow() {
  return std::make_unique<gtkGenericDialog>(parent_);
}

template <class Dialog, class... More>
void cOxTextEditorDialogs::ask(const std::vector<std::string>& files, More... more) {
  // The window lives for this one question and is destroyed on return. The dialog reports to
  // *this, so identifiers_ must be filled before ask is called.
  std::unique_ptr<gtkGenericDialog> window = createDialogWindow();
  auto* dialog = new Dialog(window.get(), *this, files, more...);
  window->setContents(dialog->getWidgetLabel(), dialog);
  window->showDialogModal();
}

bool cOxTextEditorDialogs::executeAction(cOxTextEditorAction& request) {
  // Cleared first, so a request that stores no identifiers cannot send on those of an earlier
  // question.
  identifiers_.clear();
  if (parent_ == nullptr) return false;
  const std::vector<std::string>& files = request.stringArguments;
  switch (request.type) {
    case textEditorAction::req_ask_save_modified_file:
      ask<oxTextEditorDialogs::cFileMustBeSavedDialog>(files);
      return true;
    // Returns false even when a file was chosen; the choice arrives through the cb_save_as_chosen
    // call-back.
    case textEditorAction::req_save_file_as: showSaveAsDialog(request.getStringArgument(0)); return false;
    case textEditorAction::req_ask_file_must_be_saved:
      identifiers_ = request.intArguments;
      ask<oxTextEditorDialogs::cFileMustBeSavedDialog>(files);
      return true;
    case textEditorAction::req_ask_files_must_be_saved:
      identifiers_ = request.intArguments;
      ask<oxTextEditorDialogs::cSeveralFilesMustBeSavedDialog>(files);
      return true;
    case textEditorAction::req_ask_file_no_longer_exists:
      identifiers_ = request.intArguments;
      if (files.empty()) return false;
      ask<oxTextEditorDialogs::cFileNoLongerExistsDialog>(files);
      return true;
    case textEditorAction::req_ask_file_changed_on_disk:
      identifiers_ = request.intArguments;
      if (files.empty()) return false;
      ask<oxTextEditorDialogs::cFileChangedOnDiskDialog>(files, request.unsavedEdits);
      return true;
    default: return false;
  }
}

void cOxTextEditorDialogs::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  // Even-numbered answers in this range have their integers replaced by the stored identifiers.
  // Odd ones, and actions outside the range, pass through unchanged.
  if (action.type >= textEditorAction::cb_first_dialog_answer &&
      action.type <= textEditorAction::cb_last_dialog_answer && action.type % 2 == 0)
    action.intArguments = identifiers_;
  owner_.textEditorVirtualExecuteCallBackAction(action);
}

void cOxTextEditorDialogs::showSaveAsDialog(const std::string& path) {
  if (parent_ == nullptr) return;
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.flagOpen = false;
  request.flagMultiple = false;
  request.flagDirectory = false;
  request.title = "Save File As";
  ox3::cOxFilePath file(path);
  // The name must be read before directoryUp, which changes file itself.
  request.fileName = file.name();
  file.directoryUp();
  request.directory = file.name();
  parent_->openMultipleExistingFilesDialog(request);
  // No chosen name means no call-back, so the owner must not wait for one.
  if (request.fileNames.empty()) return;
  cOxTextEditorAction save(textEditorAction::cb_save_as_chosen, request.fileNames.front());
  owner_.textEditorVirtualExecuteCallBackAction(save);
}
