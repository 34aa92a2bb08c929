#include <SciLexer.h>

#include "base/files/cOxFilePath.h"
#include "editor/view/cOxScintilla.h"
#include "editor/view/cOxScintillaCodeCompletion.h"
#include "gui/framework/oxDialogBoxes.h"

namespace {

constexpr const char* kReadOnlyFileMessage = "The file \"%%\" can't be edited (read-only).";

}  // namespace

// --- opening ---

bool cOxScintilla::openFile(const std::string& name, bool readOnly, int codeCompletionIndex) {
  ox3::cOxFilePath path(name);
  openingDeclined_ = false;
  if (!path.exists()) return false;
  flagMenuUpdates = false;
  const std::string full = path.name();
  // The same file is read again when it changed on disk, which would
  // discard the edits as surely as another file.
  const bool replaced = full != fileName || oxScintilla::cFileStamp::of(full) != lastWriteTime;
  if (replaced && isModifiedAndNotEmpty()) {
    askBeforeDiscarding(
        cOxTextEditorAction(textEditorAction::req_open_file_forced, name, readOnly ? 1 : 0, codeCompletionIndex));
    flagMenuUpdates = true;
    // A question answered at once may have opened the file already: that
    // is no failure.
    const bool opened = fileName == full && lastWriteTime == oxScintilla::cFileStamp::of(full) && !GetModify();
    openingDeclined_ = !opened;
    return opened;
  }
  const bool result = openFileForced(name, readOnly, codeCompletionIndex);
  flagMenuUpdates = true;
  return result;
}

bool cOxScintilla::openFileForced(const std::string& name, bool readOnly, int codeCompletionIndex) {
  ox3::cOxFilePath path(name);
  const std::string full = path.name();
  const oxScintilla::cFileStamp stamp = oxScintilla::cFileStamp::of(full);
  bool load = false;
  bool undoable = false;
  bool viewPortSaved = false;
  const bool another = full != fileName;
  // Shown again with a word tree (a SPICE deck run as a command file), a
  // file keeps the lexer its name chose: the tree colours only a file
  // that has none. Judged before a reload clears the lexer away.
  const bool keepsLexer =
      !another && codeCompletionIndex >= 0 && lexerMode != SCLEX_NULL && lexerMode != SCLEX_CONTAINER;
  if (another) {
    clearEditorForced();
    load = true;
  } else {
    saveViewPort();
    viewPortSaved = true;
    if (stamp != lastWriteTime) {
      // Edits the reload replaces stay one undo step away.
      undoable = hasUnsavedEdits();
      if (undoable)
        SetReadOnly(false);
      else
        clearEditorForced();
      load = true;
    }
  }
  fileName = full;
  lastWriteTime = stamp;
  if (load) readStamp_ = {full, stamp};
  const bool lexerCleared = lexerMode == SCLEX_NULL;
  if (codeCompletionIndex < 0 || (keepsLexer && lexerCleared))
    defineLexerMode(path.fileName(), path.extensionLowerCase());
  else if (!keepsLexer)
    setCodeCompletion(codeCompletionIndex);

  bool result = true;
  if (load) result = LoadFile(fileName, undoable);
  if (load) diskMarkAt_ = -1;
  // The text reloaded is the file as opened: no line shows a change.
  if (undoable) changeBarLines.clear();
  if (result) {
    defineLineNumberMarginWidth();
    if (path.checkIsReadOnly()) {
      sendStatusMessage(kReadOnlyFileMessage, fileName, 4);
      readOnly = true;
    }
    SetReadOnly(readOnly);
    if (viewPortSaved) restoreViewPort();
    if (getFlagInhomogeneousEolCharacters())
      logger().warnMsg("The file \"" + fileName + "\" has inhomogeneous end of line characters.");
  }
  flagMenuUpdates = true;
  sendCallBack(cOxTextEditorAction(textEditorAction::cb_file_changed, fileName, viewId));
  if (another) sendCallBack(cOxTextEditorAction(textEditorAction::cb_other_file_shown, fileName, viewId));
  updateMenuItemActivation(false);
  return result;
}

bool cOxScintilla::openTextString(const std::string& text, const std::string& extension) {
  if (isModifiedAndNotEmpty())
    return askBeforeDiscarding(cOxTextEditorAction(textEditorAction::req_open_text_string_forced, text, extension));
  flagMenuUpdates = false;
  return openTextStringForced(text, extension);
}

bool cOxScintilla::openTextStringForced(const std::string& text, const std::string& extension) {
  clearEditorForced();
  fileName.clear();
  lastWriteTime = {};
  readStamp_ = {};
  SetSavePoint();
  AddText(text);
  defineLexerMode("a" + extension, extension);
  flagMenuUpdates = true;
  sendCallBack(cOxTextEditorAction(textEditorAction::cb_file_changed, "unsaved" + extension, viewId));
  updateMenuItemActivation(false);
  return true;
}

bool cOxScintilla::clearEditor() {
  if (isModifiedAndNotEmpty())
    return askBeforeDiscarding(cOxTextEditorAction(textEditorAction::req_clear_editor_forced));
  return clearEditorForced();
}

bool cOxScintilla::askBeforeDiscarding(const cOxTextEditorAction& request) {
  pendingAction = request;
  checkCanBeRemoved(true, std::string());
  return false;
}

bool cOxScintilla::checkCanBeRemoved(bool ask, const std::string& reason) {
  if (!isModifiedAndNotEmpty()) return true;
  if (ask) sendCallBack(cOxTextEditorAction(textEditorAction::cb_file_must_be_saved, reason, fileName, viewId));
  return false;
}

// --- saving ---

bool cOxScintilla::saveFile(const std::string& name) {
  saveAsked_ = false;
  if (!name.empty() && name != fileName) {
    const bool result = saveFileImpl(name);
    sendCallBack(cOxTextEditorAction(textEditorAction::cb_file_changed, fileName, viewId));
    return result;
  }
  if (!GetModify()) return true;
  if (askBeforeOverwriting()) {
    saveAsked_ = true;
    // An answer given at once may have saved already.
    return !GetModify();
  }
  if (saveFileImpl(fileName)) {
    updateMenuItemActivation(false);
    return true;
  }
  saveFileAsDialog();
  return false;
}

bool cOxScintilla::saveFileImpl(const std::string& name) {
  if (!SaveFile(name)) {
    logger().errorMsg(failedSaveText(name));
    sendStatusMessage(failedSaveText("%%"), name, 2);
    return false;
  }
  changeBarMarkAsSaved();
  diskMarkAt_ = -1;
  if (name != fileName) {
    fileName = name;
    if (getCodeCompletionTree() == nullptr) {
      const ox3::cOxFilePath path(fileName);
      defineLexerMode(path.fileName(), path.extensionLowerCase());
    }
    sendCallBack(cOxTextEditorAction(textEditorAction::cb_file_changed, fileName, viewId));
  }
  lastWriteTime = oxScintilla::cFileStamp::of(fileName);
  readStamp_ = {fileName, lastWriteTime};
  updateMenuItemActivation(false);
  return true;
}

bool cOxScintilla::askBeforeOverwriting() {
  const oxScintilla::cFileStamp now = oxScintilla::cFileStamp::of(fileName);
  if (readStamp_.name != fileName || !readStamp_.stamp.valid() || !now.valid() || now == readStamp_.stamp)
    return false;
  // Judged against the text's own read, so the question lists the file
  // however often the user put the change aside; Overwrite saves without
  // asking again, Cancel keeps the text and the file as they are.
  lastWriteTime = readStamp_.stamp;
  overwriteAsked_ = true;
  cOxTextEditorAction changed(textEditorAction::cb_file_changed_on_disk, fileName, viewId);
  changed.unsavedEdits = hasUnsavedEdits();
  sendCallBack(changed);
  return true;
}

std::string cOxScintilla::failedSaveText(const std::string& name) const {
  const std::string& reason = getSaveFailure();
  return "Failed to save file \"" + name + "\"" + (reason.empty() ? std::string() : " (" + reason + ")") + ".";
}

bool cOxScintilla::saveFileAsDialog() {
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  request.flagOpen = false;
  request.flagMultiple = false;
  request.flagDirectory = false;
  request.title = "Save File As";
  if (!fileName.empty()) {
    ox3::cOxFilePath path(fileName);
    request.fileName = path.fileName();
    path.directoryUp();
    request.directory = path.name();
  } else if (!configuration.saveAsDirectory.empty()) {
    request.directory = configuration.saveAsDirectory;
  } else if (!configuration.lastDirectory.empty()) {
    request.directory = configuration.lastDirectory;
  } else {
    request.directory = ox3::cOxFilePath("~").name();
  }
  openMultipleExistingFilesDialog(request);
  if (request.fileNames.empty()) return false;
  const std::string chosen = request.fileNames.front();
  ox3::cOxFilePath directory(chosen);
  directory.directoryUp();
  configuration.saveAsDirectory = directory.name();
  return saveFileImpl(chosen);
}

// --- the file on disk ---

bool cOxScintilla::checkIfFileChangedOnDisk() {
  if (fileName.empty() || !lastWriteTime.valid()) return false;
  const oxScintilla::cFileStamp now = oxScintilla::cFileStamp::of(fileName);
  if (!now.valid() || now == lastWriteTime) return false;
  // Off the save point, so the text shows as modified while the owner asks.
  markChangedOnDisk();
  // The question's Overwrite (req_answer_save) writes without asking again.
  overwriteAsked_ = true;
  return true;
}

void cOxScintilla::markChangedOnDisk() {
  if (GetModify()) return;
  AddUndoAction(changedOnDiskUndoToken, 0);
  diskMarkAt_ = currentUndoAction();
  // The Save button follows the text off its save point.
  updateMenuItemActivation(false);
}

bool cOxScintilla::hasUnsavedEdits() { return GetModify() && currentUndoAction() != diskMarkAt_; }

bool cOxScintilla::checkIfFileDoesNoLongerExist() {
  if (fileName.empty() || !lastWriteTime.valid()) return false;
  if (oxScintilla::cFileStamp::of(fileName).valid()) {
    keptWhileGone_ = false;
    return false;
  }
  // The user chose to keep the text of the vanished file: asked once.
  if (keptWhileGone_) return false;
  markChangedOnDisk();
  return true;
}

bool cOxScintilla::checkIfAnyFileChangedOnDisk() {
  if (getRoot().getFlagContextMenuIsShown() || getRoot().getFlagDialogIsShown()) return false;
  // A question opened under a held button would take its release: the
  // control would go on selecting as if the button were still down. The
  // next check, after the release, asks.
  bool left = false, right = false, ctrl = false, shift = false;
  getMouseStatus(left, right, ctrl, shift);
  if (left || right || getFlagButtonHeld()) return false;
  if (checkIfFileDoesNoLongerExist()) {
    sendCallBack(cOxTextEditorAction(textEditorAction::cb_file_no_longer_exists, fileName, viewId));
    return true;
  }
  if (checkIfFileChangedOnDisk()) {
    cOxTextEditorAction changed(textEditorAction::cb_file_changed_on_disk, fileName, viewId);
    changed.unsavedEdits = hasUnsavedEdits();
    sendCallBack(changed);
    return true;
  }
  return false;
}

void cOxScintilla::updateLastWriteTime() {
  if (fileName.empty()) return;
  const oxScintilla::cFileStamp now = oxScintilla::cFileStamp::of(fileName);
  // A vanished file keeps the stamp it had, so that its return is a change.
  keptWhileGone_ = !now.valid();
  if (now.valid()) lastWriteTime = now;
}

std::string cOxScintilla::getShortFileName() const { return ox3::cOxFilePath(fileName).fileName(); }

void cOxScintilla::textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) {
  switch (action.type) {
    case textEditorAction::cb_save_as_chosen: action.handled = saveFile(action.getStringArgument(0)); return;
    case textEditorAction::cb_reload_file: {
      const cOxScintillaCodeCompletion* tree = getCodeCompletionTree();
      action.handled = openFile(fileName, GetReadOnly(), tree != nullptr ? tree->identifier : -1);
      return;
    }
    case textEditorAction::cb_check_files_on_disk: checkIfAnyFileChangedOnDisk(); break;
    default: break;
  }
  getCallBack().textEditorVirtualExecuteCallBackAction(action);
}
