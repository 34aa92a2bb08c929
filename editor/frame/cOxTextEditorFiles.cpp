/*
 * Opens and saves files for the editor window, whether they are named by code, picked in a chooser
 * or dropped on it. The routes for opening end in openFile and those for saving in saveFile; both
 * hand the work to executeAction and then report the outcome to owner_ through statusBarMessage.
 * notebookMode_ decides whether a file gets a page of its own or goes into the single view.
 * Directories and recent names kept in settings_ feed the save chooser and the recent files menu.
 */
#include <list>

#include "base/files/cOxFilePath.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/notebook/cOxFileBrowser.h"
#include "editor/notebook/cOxScintillaDetached.h"
#include "editor/view/cOxScintilla.h"
#include "gui/framework/cOxClipboardDataObject.h"

namespace {

// The format with the name in place of its "%%".
std::string editorPageMessage(const std::string& format, const std::string& text) {
  std::string message = format;
  // Just the first "%%" is replaced and the inserted text is not searched again, so a file name
  // that itself holds "%%" comes out intact. A format without the marker is returned as it is.
  const size_t at = message.find("%%");
  if (at != std::string::npos) message.replace(at, 2, text);
  return message;
}

}  // namespace

// The format and the name travel to owner_ separately, with "%%" still unfilled. Callers here pass
// 1 for an outcome that succeeded or that the user chose, and 2 for a failure.
void cOxTextEditor::statusBarMessage(unsigned int severity, const std::string& format, const std::string& text) {
  cOxTextEditorAction message(textEditorAction::cb_status_message, format, text, static_cast<long long>(severity));
  owner_.textEditorVirtualExecuteCallBackAction(message);
}

bool cOxTextEditor::openFile(const std::string& name, bool readOnly, bool, int completionId) {
  ox3::cOxFilePath path(name);
  const char* failure = nullptr;
  if (!path.exists())
    failure = "The file \"%%\" doesn't exist.";
  else if (!path.isFile())
    failure = "The path \"%%\" is not a file.";
  if (failure != nullptr) {
    logger().errorMsg(editorPageMessage(failure, name));
    // The page's owner shows it (an embedding host hears it as a status
    // message): an embedded page has no status bar of its own.
    statusBarMessage(2, failure, name);
    return false;
  }
  // A page that can already be shown for this file ends the call without an open action or a
  // status message. Otherwise a page titled with the bare file name is added first, to receive the
  // text.
  if (notebookMode_) {
    cOxTextEditorAction show(textEditorAction::act_show_file_page, name);
    if (executeAction(show)) return true;
    cOxTextEditorAction add(textEditorAction::act_add_notebook_page, path.fileName(), 1LL);
    executeAction(add);
  }
  // This lookup has to follow the add above, so that the current page can be the new one. A set
  // singlePage_ takes precedence over it.
  cOxScintillaDetached* page = singlePage_ != nullptr ? singlePage_ : oxTextEditorVirtualGetCurrentEditorPage();
  if (page == nullptr || page->getScintilla() == nullptr) return false;
  cOxTextEditorAction open(textEditorAction::act_open_file, name, readOnly ? 1LL : 0LL,
                           static_cast<long long>(completionId));
  if (executeAction(open)) {
    statusBarMessage(1, "Opened file \"%%\".", name);
    return true;
  }
  // The user kept the text the view shows: a choice, not a failure.
  if (page->getScintilla()->getFlagOpeningDeclined()) {
    statusBarMessage(1, "Did not open file \"%%\": the unsaved text was kept.", name);
    return false;
  }
  statusBarMessage(2, "Failed to open file \"%%\".", name);
  return false;
}

bool cOxTextEditor::saveFile(const std::string& name) {
  // The name found here serves the messages and the test for an untitled text; the save action
  // below still receives the name as it was passed, even when empty.
  const std::string reported = name.empty() ? getCurrentFileName() : name;
  if (reported.empty()) {
    saveFileAsDialog();
    return true;
  }
  cOxTextEditorAction save(textEditorAction::req_save_file, name);
  if (executeAction(save)) {
    statusBarMessage(1, "Saved file \"%%\".", reported);
    return true;
  }
  const cOxScintilla* view = getCurrentScintillaPage();
  // The question about the file changed on disk is on screen: no failure.
  if (view != nullptr && view->getFlagSaveAsked()) return false;
  statusBarMessage(2, view != nullptr ? view->failedSaveText("%%") : "Failed to save file \"%%\".", reported);
  return false;
}

void cOxTextEditor::saveFileAsDialog() {
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.flagOpen = false;
  request.flagMultiple = false;
  request.title = "Save File As";
  const std::string current = getCurrentFileName();
  if (!current.empty()) {
    ox3::cOxFilePath path(current);
    // Read the file name before directoryUp, which changes path in place: for "/a/b.txt" the
    // chooser gets "b.txt" and then "/a".
    request.fileName = path.fileName();
    path.directoryUp();
    request.directory = path.name();
  } else {
    // The chooser wants a real folder; "~" is the path's to expand.
    const std::string& start = !settings_.saveAsDirectory.empty() ? settings_.saveAsDirectory
                               : !settings_.lastDirectory.empty() ? settings_.lastDirectory
                                                                   : std::string("~");
    // The "~" alternative makes the whole conditional yield a temporary string, which the const
    // reference keeps alive until the end of this block.
    request.directory = ox3::cOxFilePath(start).name();
  }
  openMultipleExistingFilesDialog(request);
  if (request.fileNames.empty()) return;
  const std::string chosen = request.fileNames.front();
  saveFile(chosen);
  // The chosen folder becomes the first choice of directory the next time an untitled text is
  // saved.
  ox3::cOxFilePath folder(chosen);
  folder.directoryUp();
  settings_.saveAsDirectory = folder.name();
}

void cOxTextEditor::openFileDialog() {
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.flagOpen = true;
  request.flagMultiple = true;
  request.title = "Open File";
  const std::string current = getCurrentFileName();
  if (!current.empty()) {
    ox3::cOxFilePath path(current);
    request.fileName = current;
    path.directoryUp();
    request.directory = path.name();
  }
  openMultipleExistingFilesDialog(request);
  bool opened = false;
  // openFile stands on the left of || so that it runs for every name; the other way round, the
  // first success would skip the remaining files.
  for (const std::string& name : request.fileNames) opened = openFile(name, false, false, -1) || opened;
  // The chooser hands the keyboard back to the button that opened it,
  // where typing would go nowhere.
  if (opened) insertCommandEvent(cmd_focus_view);
}

bool cOxTextEditor::openMultipleFiles(const std::vector<std::string>& names) {
  if (names.empty()) return false;
  // Without a notebook there is one view to fill, so just the last name is opened.
  if (!notebookMode_) return openFile(names.back(), false, false, -1);
  bool opened = false;
  for (const std::string& name : names) opened = openFile(name, false, false, -1);
  return opened;
}

void cOxTextEditor::openNewFileEditor() {
  if (notebookMode_) {
    cOxTextEditorAction add(textEditorAction::act_add_notebook_page, std::string(), 1LL);
    executeAction(add);
    return;
  }
  executeAction(textEditorAction::act_clear_editor);
  on_commandEvent(cmd_focus_view);
}

bool cOxTextEditor::on_drop(int, int, const std::string& format, const char* data, unsigned int length) {
  if (!cOxClipboardDataObject::checkIsFileNameFormat(format)) return false;
  std::list<std::string> names;
  // The length is passed explicitly, so the dropped data needs no terminating zero.
  if (data != nullptr) ox3::cOxFilePath::parseStringDefiningFileNames(std::string(data, length), names);
  for (const std::string& name : names) {
    openFile(name, false, false, -1);
    if (!notebookMode_) break;
  }
  // True means that the format was accepted, even if no name was found or a file failed to open.
  return true;
}

void cOxTextEditor::updateRecentFiles(const std::string& name) {
  // An empty name leaves the list alone and just refreshes what is displayed.
  if (!name.empty()) settings_.updateRecentFiles(name);
  // With a file browser present, the browser is told of the change and the button's menu is left
  // untouched.
  if (fileBrowser_ != nullptr) {
    fileBrowser_->recentFilesChanged();
    return;
  }
  if (buttonBar_ == nullptr) return;
  if (settings_.recentFiles.empty()) {
    buttonBar_->enableButton(cmd_recent_files, false);
    buttonBar_->redrawRequired(true, true);
    return;
  }
  ox3::cOxMenuEntry menu;
  long id = cmd_first_recent_file;
  for (const std::string& file : settings_.recentFiles) {
    // Command ids run upward from cmd_first_recent_file in list order; names beyond
    // cmd_last_recent_file get no entry, which keeps the ids inside their reserved range.
    if (id > cmd_last_recent_file) break;
    menu.pushItem(id++, ox3::cOxFilePath(file).fileName());
  }
  buttonBar_->enableButton(cmd_recent_files, true);
  buttonBar_->setMenuEvents(cmd_recent_files, menu);
  buttonBar_->redrawRequired(true, true);
}
