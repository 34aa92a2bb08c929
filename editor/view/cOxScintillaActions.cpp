#include <algorithm>
#include <list>

#include "base/files/cOxFilePath.h"
#include "editor/view/cOxScintilla.h"
#include "editor/view/cOxScintillaCodeCompletion.h"

namespace {

constexpr const char* kReadOnlyViewMessage = "The file can't be edited (read-only).";
constexpr const char* kReadOnlyNamedMessage = "The file \"%%\" can't be edited (read-only).";

}  // namespace

void cOxScintilla::runPendingAction() {
  cOxTextEditorAction request = pendingAction;
  pendingAction = cOxTextEditorAction();
  if (request.type != 0) executeAction(request);
}

bool cOxScintilla::refuseWhenReadOnly(bool nameTheFile) {
  if (!GetReadOnly()) return false;
  if (nameTheFile && !fileName.empty())
    sendStatusMessage(kReadOnlyNamedMessage, fileName, 2);
  else
    sendStatusMessage(kReadOnlyViewMessage, std::string(), 2);
  return true;
}

void cOxScintilla::foldAll(bool contract) {
  flagMenuUpdates = false;
  flagAllFoldsExpanded = flagAllFoldsContracted = true;
  if (contract) ensureStyled(0, static_cast<int>(GetLength()));
  const int lines = static_cast<int>(GetLineCount());
  for (int line = 0; line < lines; ++line) {
    if ((GetFoldLevel(line) & SC_FOLDLEVELHEADERFLAG) == 0) continue;
    if (GetFoldExpanded(line) != contract) continue;
    ToggleFold(line);
    if (contract)
      flagAllFoldsExpanded = false;
    else
      flagAllFoldsContracted = false;
  }
  flagMenuUpdates = true;
  updateMenuItemActivation(false);
}

bool cOxScintilla::executeAction(cOxTextEditorAction& action) {
  // A suspended operation refreshes the menus once, after it.
  auto suspended = [this](auto&& operation) {
    flagMenuUpdates = false;
    operation();
    flagMenuUpdates = true;
    updateMenuItemActivation(false);
  };
  const bool allFiles = individualFindReplaceConf().flagAllOpenFiles;
  switch (action.type) {
    // --- file and document ---
    case 1:
      if (fileName.empty() && action.getStringArgument(0).empty())
        action.handled = saveFileAsDialog();
      else
        action.handled = saveFile(action.getStringArgument(0));
      break;
    case 2:
      action.stringArguments.assign(1, fileName);
      action.handled = true;
      break;
    case 5: action.handled = saveFileAsDialog(); break;
    case 23:
    case 188:
      pendingAction = cOxTextEditorAction(171);
      if (checkCanBeRemoved(true, std::string())) {
        action.handled = true;
        pendingAction = cOxTextEditorAction();
      }
      break;
    case 66:
      pendingAction = cOxTextEditorAction(166);
      action.handled = checkCanBeRemoved(true, action.getStringArgument(0));
      break;
    case 147:
      // A failed save keeps the text: the request that would discard it
      // is dropped, not carried out.
      if (!fileName.empty() ? saveFileImpl(fileName) : saveFileAsDialog()) runPendingAction();
      pendingAction = cOxTextEditorAction();
      break;
    case 149:
      if (saveFileAsDialog()) runPendingAction();
      pendingAction = cOxTextEditorAction();
      break;
    case 151: pendingAction = cOxTextEditorAction(); break;
    case 153: runPendingAction(); break;
    case 163: {
      const cOxScintillaCodeCompletion* tree = getCodeCompletionTree();
      openFileForced(fileName, GetReadOnly(), tree != nullptr ? tree->identifier : -1);
      break;
    }
    case 165: updateLastWriteTime(); break;
    case 166: sendCallBack(cOxTextEditorAction(168, static_cast<long long>(viewId))); break;
    case 167: {
      long long index = -1;
      action.getIntArgument(index, 1);
      openFileForced(action.getStringArgument(0), action.getIntArgumentAsBool(0), static_cast<int>(index));
      break;
    }
    case 171: sendCallBack(cOxTextEditorAction(108)); break;
    case 172: action.handled = openTextStringForced(action.getStringArgument(0), action.getStringArgumentLowerCase(1)); break;
    case 173: action.handled = clearEditorForced(); break;
    case 182: {
      long long index = -1;
      action.getIntArgument(index, 1);
      action.handled = openFile(action.getStringArgument(0), action.getIntArgument(0) != 0, static_cast<int>(index));
      break;
    }
    case 183: action.handled = action.getStringArgument(0) == fileName; break;
    case 184: action.handled = clearEditor(); break;
    case 186: action.handled = openTextString(action.getStringArgument(0), action.getStringArgumentLowerCase(1)); break;
    case 187: action.handled = !isModifiedAndNotEmpty(); break;
    case 44: releaseFocus(); break;
    case 45:
      if (checkWidgetHasFocus()) checkIfAnyFileChangedOnDisk();
      break;

    // --- editing, line ends, view options ---
    case 46:
    case 47:
      SetReadOnly(action.type == 46);
      updateMenuItemActivation(false);
      break;
    case 48:
    case 49:
      SetViewEOL(action.type == 48);
      updateMenuItemActivation(false);
      break;
    case 50:
    case 51:
      SetViewWhiteSpace(action.type == 50 ? SCWS_VISIBLEALWAYS : SCWS_INVISIBLE);
      updateMenuItemActivation(false);
      break;
    case 52:
    case 53:
    case 54: {
      // The menu's Mac, Windows and Linux entries.
      const int mode = action.type == 52 ? SC_EOL_CR : action.type == 53 ? SC_EOL_CRLF : SC_EOL_LF;
      ConvertEOLs(mode);
      updateMenuItemActivation(false);
      break;
    }
    case 55:
      if (CanUndo()) suspended([this] { Undo(); });
      break;
    case 56:
      if (CanRedo()) suspended([this] { Redo(); });
      break;
    case 57:
      if (!GetReadOnly() && GetSelectionEnd() > GetSelectionStart()) Cut();
      break;
    case 58:
      if (GetSelectionEnd() > GetSelectionStart()) suspended([this] { Copy(); });
      break;
    case 59:
      if (CanPaste()) suspended([this] { Paste(); });
      break;
    case 60: UpperCase(); break;
    case 61: LowerCase(); break;
    case 64: action.handled = ensureStyled(static_cast<int>(GetEndStyled()), 1000); break;
    case 65: updateMenuItemActivation(true); break;
    case 69: applyFonts(); break;
    case 70: clearChangeBarHistory(); break;
    case 71: changeBarMarkAsSaved(); break;
    case 72: setLexerMode(spiceLexerMode, 0); break;

    // --- search and replace ---
    case 10: resetSearchStartPosition(); break;
    case 11: action.handled = findNext(!allFiles); break;
    case 12: action.handled = findPrevious(!allFiles); break;
    case 13: {
      // The remembered start is a page index and a position in that page.
      const int start = individualFindReplaceConf().searchEnd;
      searchStartPosition = start;
      SetSelectionStart(start);
      SetSelectionEnd(start);
      action.handled = findNext(true);
      break;
    }
    case 14:
      if (!refuseWhenReadOnly(false)) action.handled = replaceCurrentSelection();
      break;
    case 16:
      if (!refuseWhenReadOnly(false)) replaceAllMatchesImpl(0, static_cast<int>(GetLength()));
      break;
    case 17:
      if (!refuseWhenReadOnly(true)) replaceAllMatchesImpl(0, static_cast<int>(GetLength()));
      break;
    case 18:
      if (!refuseWhenReadOnly(false)) replaceAllMatchesInCurrentSelection();
      break;

    // --- moving and folding ---
    case 28: LineScroll(-1, 0); break;
    case 29: LineScroll(1, 0); break;
    case 30: LineScroll(0, -1); break;
    case 31: LineScroll(0, 1); break;
    case 34: LineUp(); break;
    case 35: LineDown(); break;
    case 36: PageUp(); break;
    case 37: PageDown(); break;
    case 38: Home(); break;
    case 39: LineEnd(); break;
    case 40: DocumentStart(); break;
    case 41: DocumentEnd(); break;
    case 175: {
      const int line = static_cast<int>(action.getIntArgument(0));
      GotoLine(line);
      msg(SCI_SETSEL, static_cast<unsigned long long>(PositionFromLine(line)),
          static_cast<unsigned long long>(PositionFromLine(line + 1) - 1));
      break;
    }
    case 177: {
      const int position = static_cast<int>(action.getIntArgument(0));
      GotoPos(std::max(position, 0));
      if (position > 0)
        msg(SCI_SETSEL, static_cast<unsigned long long>(position - 1), static_cast<unsigned long long>(position));
      break;
    }
    case 62: foldAll(true); break;
    case 63: foldAll(false); break;
    default:
      return false;
  }
  return true;
}

// --- notifications ---

void cOxScintilla::on_scintillaNotification(SCNotification& n) {
  switch (n.nmhdr.code) {
    case SCN_STYLENEEDED:
      handleStyleNeeded(static_cast<int>(PositionFromLine(static_cast<int>(LineFromPosition(static_cast<int>(GetEndStyled()))))),
                        static_cast<int>(n.position));
      break;
    case SCN_CHARADDED: handleCodeCompletion(); break;
    case SCN_SAVEPOINTREACHED:
      changeBarMarkAsSaved();
      updateMenuItemActivation(false);
      break;
    case SCN_SAVEPOINTLEFT: updateMenuItemActivation(false); break;
    case SCN_KEY:
      if (handleNotConsumedKey((n.modifiers & SCMOD_SHIFT) != 0, (n.modifiers & SCMOD_ALT) != 0,
                               (n.modifiers & SCMOD_CTRL) != 0, n.ch))
        markKeyUsedByReport();
      break;
    case SCN_UPDATEUI:
      // Sent from inside the paint, before the margins are drawn.
      showChangeBarMarks();
      if ((n.updated & SC_UPDATE_SELECTION) != 0)
        insertCommandEvent(selectionChangedCommandEvent);
      else
        highlightBraces();
      if (individualFindReplaceConf().gotoLineBarShown) {
        const long long position = GetCurrentPos();
        sendCallBack(cOxTextEditorAction(131, LineFromPosition(static_cast<int>(position)), position));
      }
      if (checkWidgetHasFocus()) resetSearchPass();
      break;
    case SCN_MODIFIED: {
      const int type = n.modificationType;
      if ((type & SC_PERFORMED_UNDO) != 0 && (type & SC_MOD_INSERTTEXT) != 0) {
        if (n.position == undoSelectionStart && n.length == undoSelectionLength)
          insertCommandEvent(reselectCommandEvent);
        else
          undoSelectionStart = undoSelectionLength = -1;
      }
      followChangeBarLines(n);
      if (!getFlagFileIsLoaded()) handleChangeBarModifications(n);
      if ((type & SC_MOD_INSERTTEXT) != 0 && GetLineCount() >= lineNumberMarginLimit) defineLineNumberMarginWidth();
      sendCallBack(cOxTextEditorAction(80, static_cast<long long>(viewId)));
      break;
    }
    case SCN_PAINTED:
      // Lines that came on screen without an update (a larger window, an
      // unfolded block) get their marks with one more paint.
      if (showChangeBarMarks()) gtk_widget_queue_draw(getGtkWidget());
      break;
    case SCN_MARGINCLICK: on_MarginClick(static_cast<int>(n.position), n.margin); break;
    case SCN_URIDROPPED: {
      std::list<std::string> files;
      if (n.text != nullptr && ox3::cOxFilePath::parseStringDefiningFileNames(n.text, files)) {
        cOxTextEditorAction dropped(130);
        dropped.stringArguments.assign(files.begin(), files.end());
        sendCallBack(dropped);
      }
      break;
    }
    case SCN_ZOOM:
      if (GetZoom() != zoomLevel) {
        zoomLevel = static_cast<int>(GetZoom());
        defineLineNumberMarginWidth();
      }
      break;
    case SCN_FOCUSIN:
      getRoot().applicationRootVirtualGrabFocus();
      checkIfAnyFileChangedOnDisk();
      sendCallBack(cOxTextEditorAction(78, static_cast<long long>(viewId)));
      resetSearchPass();
      break;
    case SCN_FOCUSOUT:
      sendCallBack(cOxTextEditorAction(79, static_cast<long long>(viewId)));
      getRoot().applicationRootVirtualReleaseFocus();
      break;
    default:
      break;
  }
}

void cOxScintilla::on_commandEvent(long id) {
  if (id == selectionChangedCommandEvent) {
    undoSelectionStart = undoSelectionLength = -1;
    const long long start = GetSelectionStart();
    const long long end = GetSelectionEnd();
    if (start < end) {
      undoSelectionStart = static_cast<int>(start);
      undoSelectionLength = static_cast<int>(end - start);
    }
    updateMenuItemActivation(false);
  } else if (id == reselectCommandEvent) {
    if (undoSelectionStart >= 0 && undoSelectionLength > 0)
      msg(SCI_SETSEL, static_cast<unsigned long long>(undoSelectionStart),
          static_cast<unsigned long long>(undoSelectionStart + undoSelectionLength));
    undoSelectionStart = undoSelectionLength = -1;
  }
}

// --- keys ---

bool cOxScintilla::on_scintillaNotConsumedKey(bool shift, bool alt, bool control, int key) {
  return handleNotConsumedKey(shift, alt, control, key);
}

bool cOxScintilla::handleNotConsumedKey(bool shift, bool alt, bool control, int key) {
  if (key == 0 || !control || alt) return false;
  switch (key) {
    case 'Y':
    case 'y':
      if (shift) return false;
      Redo();
      return true;
    case 'Z':
    case 'z':
      if (shift)
        Redo();
      else
        Undo();
      return true;
    default: {
      if (shift) return false;
      cOxTextEditorAction shortcut(92, static_cast<long long>(key));
      getCallBack().textEditorVirtualExecuteCallBackAction(shortcut);
      return shortcut.handled;
    }
  }
}

// --- folds and menus ---

void cOxScintilla::on_MarginClick(int position, int margin) {
  if (margin != foldMargin) return;
  const int line = static_cast<int>(LineFromPosition(position));
  if ((GetFoldLevel(line) & SC_FOLDLEVELHEADERFLAG) == 0) return;
  ensureStyled(0, static_cast<int>(GetLength()));
  ToggleFold(line);
  if (GetFoldExpanded(line))
    flagAllFoldsContracted = false;
  else
    flagAllFoldsExpanded = false;
  updateMenuItemActivation(false);
}

void cOxScintilla::updateMenuItemActivation(bool force) {
  if (!flagMenuUpdates) return;
  oxScintillaConfiguration::cMenuActivationFlag& flags = individualMenuActivation();
  bool changed = flags.state != 1;
  auto set = [&changed](bool& flag, bool value) {
    if (flag != value) changed = true;
    flag = value;
  };
  set(flags.untitled, fileName.empty());
  set(flags.readOnly, GetReadOnly());
  set(flags.endOfLineShown, GetViewEOL());
  set(flags.whiteSpaceShown, GetViewWhiteSpace() != 0);
  set(flags.modified, GetModify());
  set(flags.canUndo, CanUndo());
  set(flags.canRedo, CanRedo());
  set(flags.selection, GetSelectionEnd() > GetSelectionStart());
  set(flags.canPaste, CanPaste());
  set(flags.nothingToUnfold, flagAllFoldsExpanded);
  set(flags.nothingToFold, flagAllFoldsContracted);
  flags.state = 1;
  if (force || changed) sendCallBack(cOxTextEditorAction(105));
}
