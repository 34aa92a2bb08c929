/*
 * Carries out the requests an owner sends to the view and turns the control's notifications,
 * posted events and unused keys into edits or reports. A request is offered to four families in
 * turn, and the first that knows its number ends the search. Requests that could discard text wait
 * in pendingAction until an answer runs or drops them. Notifications arrive in the middle of a
 * control call, so reselecting text and noting a new selection are posted as command events and
 * done later. Menu state is refreshed through one method, which flagMenuUpdates silences while a
 * longer operation runs.
 */
#include <algorithm>
#include <list>

#include "base/files/cOxFilePath.h"
#include "editor/view/cOxScintilla.h"
#include "editor/view/cOxScintillaCodeCompletion.h"

namespace {

constexpr const char* kReadOnlyViewMessage = "The file can't be edited (read-only).";
constexpr const char* kReadOnlyNamedMessage = "The file \"%%\" can't be edited (read-only).";

}  // namespace

// The request runs from a copy with the member already emptied, so a nested answer that arrives
// while it runs can't carry it out a second time.
void cOxScintilla::runPendingAction() {
  cOxTextEditorAction request = pendingAction;
  pendingAction = cOxTextEditorAction();
  if (request.type != textEditorAction::act_none) executeAction(request);
}

// True means refused and reported, so callers go on only when it returns false. A view without a
// file gets the general message even when the name was asked for.
bool cOxScintilla::refuseWhenReadOnly(bool nameTheFile) {
  if (!GetReadOnly()) return false;
  if (nameTheFile && !fileName.empty())
    sendStatusMessage(kReadOnlyNamedMessage, fileName, 2);
  else
    sendStatusMessage(kReadOnlyViewMessage, std::string(), 2);
  return true;
}

void cOxScintilla::showReadOnlyRefusal() {
  // The call tip takes finished text, so the %% is filled in here, while refuseWhenReadOnly hands
  // over the format and the name separately.
  std::string text = fileName.empty() ? kReadOnlyViewMessage : kReadOnlyNamedMessage;
  if (const size_t at = text.find("%%"); at != std::string::npos) text.replace(at, 2, fileName);
  // Must be read before the tip is shown: afterwards the tip is active because of this very call,
  // and the status message would never be sent.
  const bool shown = CallTipActive();
  CallTipShowStd(static_cast<int>(GetCurrentPos()), text);
  if (!shown) refuseWhenReadOnly(true);
}

void cOxScintilla::foldAll(bool contract) {
  flagMenuUpdates = false;
  // Both start true and a toggled fold clears one of them. In a text without fold headers both
  // stay true, so the menus show nothing to fold and nothing to unfold.
  flagAllFoldsExpanded = flagAllFoldsContracted = true;
  // Fold levels are a product of styling, so text not yet coloured would show no headers to the
  // loop below.
  if (contract) ensureStyled(0, static_cast<int>(GetLength()));
  const int lines = static_cast<int>(GetLineCount());
  for (int line = 0; line < lines; ++line) {
    if ((GetFoldLevel(line) & SC_FOLDLEVELHEADERFLAG) == 0) continue;
    // ToggleFold flips whatever it finds, so a header already in the wanted state is skipped. With
    // contract true, a contracted header gives false != true and stays as it is.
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
  // A Replace All step the control undid by itself is over before anything
  // else reads or changes the text.
  replayReplaceAll();
  return executeFileAction(action) || executeEditingAction(action) || executeSearchAction(action) ||
         executeMovingAction(action);
}

// The operation can set off several notifications that each ask for a menu refresh; with the flag
// off those return at once. The flag is set to true afterwards, not put back to its earlier value,
// so these calls must not be nested.
template <class Operation>
void cOxScintilla::withMenuUpdatesSuspended(Operation operation) {
  // A suspended operation refreshes the menus once, after it.
  flagMenuUpdates = false;
  operation();
  flagMenuUpdates = true;
  updateMenuItemActivation(false);
}

bool cOxScintilla::executeFileAction(cOxTextEditorAction& action) {
  using namespace textEditorAction;
  switch (action.type) {
    case req_save_file: saveRequested(action); break;
    case req_get_file_name:
      action.stringArguments.assign(1, fileName);
      action.handled = true;
      break;
    case req_save_file_as: action.handled = saveFileAsDialog(); break;
    case req_close:
    case act_close_request: closeRequested(action); break;
    // The request is stored before the check because the check puts the question to the owner, and
    // an answer given inside that call must already find it. When it runs, it reports
    // cb_remove_page with viewId and leaves the removal to the owner.
    case req_close_page:
      pendingAction = cOxTextEditorAction(req_remove_page_after_check);
      action.handled = checkCanBeRemoved(true, action.getStringArgument(0));
      break;
    case req_answer_save: answerSave(); break;
    // Saving under a chosen name replaces the question about overwriting, so that question is
    // closed first. If the dialog is cancelled, the waiting request is dropped and the text stays.
    case req_answer_save_as:
      overwriteAsked_ = false;
      if (saveFileAsDialog()) runPendingAction();
      pendingAction = cOxTextEditorAction();
      break;
    case req_answer_cancel: pendingAction = cOxTextEditorAction(); break;
    case req_answer_discard: runPendingAction(); break;
    // After a question about a change on disk, a request may still be waiting for the save.
    // Reloading takes the place of that save, so the request is dropped before the file is read.
    case req_answer_reload:
      if (overwriteAsked_) pendingAction = cOxTextEditorAction();
      overwriteAsked_ = false;
      reloadFile();
      break;
    case req_answer_keep:
      // Kept over a change on disk: the request that waited for the save
      // is dropped with it.
      if (overwriteAsked_) pendingAction = cOxTextEditorAction();
      overwriteAsked_ = false;
      // A new stamp stops the same change from being reported at each check. readStamp_ keeps its
      // old value, so a later save still asks before it writes over the file.
      updateLastWriteTime();
      break;
    // A page of its own closes its file; a notebook closes the page before
    // the answer reaches it.
    case req_answer_close_pages: clearEditorForced(); break;
    case req_remove_page_after_check:
      sendCallBack(cOxTextEditorAction(cb_remove_page, static_cast<long long>(viewId)));
      break;
    case req_open_file_forced: openFileForcedRequested(action); break;
    case req_close_forced: sendCallBack(cOxTextEditorAction(cb_close_confirmed)); break;
    case req_open_text_string_forced:
      action.handled = openTextStringForced(action.getStringArgument(0), action.getStringArgumentLowerCase(1));
      break;
    case req_clear_editor_forced: action.handled = clearEditorForced(); break;
    case act_open_file: openFileRequested(action); break;
    case act_show_file_page: action.handled = action.getStringArgument(0) == fileName; break;
    case act_clear_editor: action.handled = clearEditor(); break;
    case act_open_text_string:
      action.handled = openTextString(action.getStringArgument(0), action.getStringArgumentLowerCase(1));
      break;
    // The answer is inverted: handled comes back false when the view holds modified, non-empty
    // text, and true when nothing would be lost.
    case act_query_modified: action.handled = !isModifiedAndNotEmpty(); break;
    case req_release_focus: releaseFocus(); break;
    // A view without the focus skips the check here and makes it when it gets the focus, in
    // SCN_FOCUSIN.
    case req_check_files_on_disk:
      if (checkWidgetHasFocus()) checkIfAnyFileChangedOnDisk();
      break;
    default: return false;
  }
  return true;
}

bool cOxScintilla::executeEditingAction(cOxTextEditorAction& action) {
  using namespace textEditorAction;
  switch (action.type) {
    case req_read_only_on:
    case req_read_only_off:
      SetReadOnly(action.type == req_read_only_on);
      updateMenuItemActivation(false);
      break;
    case req_show_end_of_line:
    case req_hide_end_of_line:
      SetViewEOL(action.type == req_show_end_of_line);
      updateMenuItemActivation(false);
      break;
    case req_show_white_space:
    case req_hide_white_space:
      SetViewWhiteSpace(action.type == req_show_white_space ? SCWS_VISIBLEALWAYS : SCWS_INVISIBLE);
      updateMenuItemActivation(false);
      break;
    case req_mac_line_ends:
    case req_windows_line_ends:
    case req_linux_line_ends: convertLineEnds(action.type); break;
    case req_undo:
      if (CanUndo()) withMenuUpdatesSuspended([this] { Undo(); });
      break;
    case req_redo:
      if (CanRedo()) withMenuUpdatesSuspended([this] { Redo(); });
      break;
    case req_cut:
      if (!GetReadOnly() && GetSelectionEnd() > GetSelectionStart()) Cut();
      break;
    case req_copy:
      if (GetSelectionEnd() > GetSelectionStart()) withMenuUpdatesSuspended([this] { Copy(); });
      break;
    case req_paste:
      if (CanPaste()) withMenuUpdatesSuspended([this] { Paste(); });
      break;
    case req_upper_case: UpperCase(); break;
    case req_lower_case: LowerCase(); break;
    // Colours the next stretch of text: with styling done up to 5000 the range is 5000 to 6000.
    // handled is true while there was something to colour, so the owner can repeat the request
    // until it turns false.
    case req_idle_work: action.handled = ensureStyled(static_cast<int>(GetEndStyled()), 1000); break;
    case req_recompute_menus: updateMenuItemActivation(true); break;
    case req_apply_font: applyFonts(); break;
    case req_clear_edit_history: clearChangeBarHistory(); break;
    case req_mark_saved: changeBarMarkAsSaved(); break;
    case req_use_spice_lexer: setLexerMode(spiceLexerMode, defaultSubMode); break;
    default: return false;
  }
  return true;
}

bool cOxScintilla::executeSearchAction(cOxTextEditorAction& action) {
  using namespace textEditorAction;
  // With all open files searched, findNext and findPrevious get false and make one pass, so the
  // owner learns when this text is exhausted. Otherwise they get true and wrap endlessly.
  const bool allFiles = individualFindReplaceConf().flagAllOpenFiles;
  switch (action.type) {
    case req_reset_search_start: resetSearchStartPosition(); break;
    case req_find_next: action.handled = findNext(!allFiles); break;
    case req_find_previous: action.handled = findPrevious(!allFiles); break;
    case req_find_from_search_end: action.handled = findFromSearchEnd(); break;
    case req_replace_selection:
      if (!refuseWhenReadOnly(false)) action.handled = replaceCurrentSelection();
      break;
    case req_replace_all:
      if (!refuseWhenReadOnly(false)) replaceAllMatchesImpl(0, static_cast<int>(GetLength()));
      break;
    // Names the file in a refusal, since the request goes to several files and a general message
    // would not tell which one was left alone.
    case req_replace_all_in_every_file:
      if (!refuseWhenReadOnly(true)) replaceAllMatchesImpl(0, static_cast<int>(GetLength()));
      break;
    case req_replace_all_in_selection:
      if (!refuseWhenReadOnly(false)) replaceAllMatchesInCurrentSelection();
      break;
    default: return false;
  }
  return true;
}

bool cOxScintilla::executeMovingAction(cOxTextEditorAction& action) {
  using namespace textEditorAction;
  switch (action.type) {
    // LineScroll takes columns first and lines second.
    case req_scroll_left: LineScroll(-1, 0); break;
    case req_scroll_right: LineScroll(1, 0); break;
    case req_scroll_up: LineScroll(0, -1); break;
    case req_scroll_down: LineScroll(0, 1); break;
    case req_line_up: LineUp(); break;
    case req_line_down: LineDown(); break;
    case req_page_up: PageUp(); break;
    case req_page_down: PageDown(); break;
    case req_line_start: Home(); break;
    case req_line_end: LineEnd(); break;
    case req_document_start: DocumentStart(); break;
    case req_document_end: DocumentEnd(); break;
    case req_goto_line: gotoLineSelected(static_cast<int>(action.getIntArgument(0))); break;
    case req_goto_position: gotoPositionSelected(static_cast<int>(action.getIntArgument(0))); break;
    case req_fold_all: foldAll(true); break;
    case req_unfold_all: foldAll(false); break;
    default: return false;
  }
  return true;
}

// Takes up to two rounds. If the file changed on disk, the first call only asks and returns with
// pendingAction kept; the second finds overwriteAsked_ set, skips the question and writes. A text
// without a file goes to the save-as dialog instead.
void cOxScintilla::answerSave() {
  // "Save" over a file changed on disk asks first, keeping the request; the
  // question's Overwrite comes back here and writes.
  if (!fileName.empty() && !overwriteAsked_ && askBeforeOverwriting()) return;
  // The permission to overwrite covers one save; left set, it would let a later save pass over a
  // new change on disk without asking.
  overwriteAsked_ = false;
  // A failed save keeps the text: the request that would discard it is
  // dropped, not carried out.
  if (!fileName.empty() ? saveFileImpl(fileName) : saveFileAsDialog()) runPendingAction();
  pendingAction = cOxTextEditorAction();
}

void cOxScintilla::saveRequested(cOxTextEditorAction& action) {
  if (fileName.empty() && action.getStringArgument(0).empty())
    action.handled = saveFileAsDialog();
  else
    action.handled = saveFile(action.getStringArgument(0));
}

// The request is stored before the check, as the answer may come during it. If the check returns
// true, no question was needed: handled tells the owner to close now, and the stored request is
// withdrawn so that no later answer reports cb_close_confirmed. Otherwise that report follows once
// the user has answered.
void cOxScintilla::closeRequested(cOxTextEditorAction& action) {
  pendingAction = cOxTextEditorAction(textEditorAction::req_close_forced);
  if (checkCanBeRemoved(true, std::string())) {
    action.handled = true;
    pendingAction = cOxTextEditorAction();
  }
}

// Keeps the read-only state and the word tree over the reload; -1, for a view without a tree, lets
// the lexer be chosen by name. fileName is passed by reference to a method of the same object, so
// openFileForced must not change the member while it still needs the name.
void cOxScintilla::reloadFile() {
  const cOxScintillaCodeCompletion* tree = getCodeCompletionTree();
  openFileForced(fileName, GetReadOnly(), tree != nullptr ? tree->identifier : -1);
}

void cOxScintilla::openFileForcedRequested(cOxTextEditorAction& action) {
  // -1 is the index that makes the file name decide the lexer.
  long long index = -1;
  action.getIntArgument(index, 1);
  openFileForced(action.getStringArgument(0), action.getIntArgumentAsBool(0), static_cast<int>(index));
}

void cOxScintilla::openFileRequested(cOxTextEditorAction& action) {
  long long index = -1;
  action.getIntArgument(index, 1);
  action.handled = openFile(action.getStringArgument(0), action.getIntArgument(0) != 0, static_cast<int>(index));
}

void cOxScintilla::convertLineEnds(unsigned request) {
  // The menu's Mac, Windows and Linux entries.
  const int mode = request == textEditorAction::req_mac_line_ends       ? SC_EOL_CR
                   : request == textEditorAction::req_windows_line_ends ? SC_EOL_CRLF
                                                                        : SC_EOL_LF;
  ConvertEOLs(mode);
  updateMenuItemActivation(false);
}

bool cOxScintilla::findFromSearchEnd() {
  // The remembered start is a page index and a position in that page.
  const int start = individualFindReplaceConf().searchEnd;
  searchStartPosition = start;
  // Two calls collapse the selection onto start. With 10 to 20 selected and start 5, the first
  // gives 5 to 20 and the second 5 to 5, so the search begins exactly there.
  SetSelectionStart(start);
  SetSelectionEnd(start);
  return findNext(true);
}

// Lines count from 0, as the control counts them; a number shown to users from 1 must be lowered
// by the caller.
void cOxScintilla::gotoLineSelected(int line) {
  GotoLine(line);
  // In a text with LF line ends, a line starting at 40 with the next at 52 is selected from 40 to
  // 51, without its line feed.
  msg(SCI_SETSEL, static_cast<unsigned long long>(PositionFromLine(line)),
      static_cast<unsigned long long>(PositionFromLine(line + 1) - 1));
}

// Selects the one byte before the position: 8 selects 7 to 8 with the caret at 8. Nothing precedes
// position 0, so there the caret is only placed, and a negative position counts as 0.
void cOxScintilla::gotoPositionSelected(int position) {
  GotoPos(std::max(position, 0));
  if (position > 0)
    msg(SCI_SETSEL, static_cast<unsigned long long>(position - 1), static_cast<unsigned long long>(position));
}

// --- notifications ---

void cOxScintilla::on_scintillaNotification(SCNotification& n) {
  switch (n.nmhdr.code) {
    // Colouring restarts at the beginning of the line that holds the last styled position, not in
    // its middle: styled up to 130 in a line that starts at 120, it begins again at 120.
    case SCN_STYLENEEDED:
      handleStyleNeeded(static_cast<int>(PositionFromLine(static_cast<int>(LineFromPosition(static_cast<int>(GetEndStyled()))))),
                        static_cast<int>(n.position));
      break;
    case SCN_CHARADDED: handleCodeCompletion(); break;
    // Sent not only after a save but also when undo or redo brings the text back to the saved
    // state; in both cases the text equals what was saved.
    case SCN_SAVEPOINTREACHED:
      changeBarMarkAsSaved();
      updateMenuItemActivation(false);
      break;
    case SCN_SAVEPOINTLEFT: updateMenuItemActivation(false); break;
    // A notification has no result to return, so a key that was used is noted with
    // markKeyUsedByReport; on_scintillaNotConsumedKey returns it instead.
    case SCN_KEY:
      if (handleNotConsumedKey((n.modifiers & SCMOD_SHIFT) != 0, (n.modifiers & SCMOD_ALT) != 0,
                               (n.modifiers & SCMOD_CTRL) != 0, n.ch))
        markKeyUsedByReport();
      break;
    case SCN_UPDATEUI:
      // Sent from inside the paint, before the margins are drawn.
      showChangeBarMarks();
      // The event is handled after the paint, where on_commandEvent records the selection and
      // refreshes the menus.
      if ((n.updated & SC_UPDATE_SELECTION) != 0)
        insertCommandEvent(selectionChangedCommandEvent);
      else
        highlightBraces();
      if (individualFindReplaceConf().gotoLineBarShown) {
        const long long position = GetCurrentPos();
        sendCallBack(cOxTextEditorAction(textEditorAction::cb_caret_moved, LineFromPosition(static_cast<int>(position)),
                                         position));
      }
      // A search started from elsewhere, such as a find field, selects its matches while this view
      // lacks the focus. Those updates must not restart the pass, or it would never reach its end.
      if (checkWidgetHasFocus()) resetSearchPass();
      break;
    case SCN_MODIFIED: {
      const int type = n.modificationType;
      if (!getFlagFileIsLoaded()) handleChangeBarModifications(n);
      // The notices before a change concern the change bar alone, which must keep the lines'
      // contents while they are still there. The break therefore comes after its call, and the
      // owner is told once the text has really changed.
      if ((type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) != 0) break;
      // Recognises an undo that puts back the text last selected: with start 10 and length 5
      // remembered, an insertion of 5 bytes at 10 matches. Selecting is posted because the control
      // places the caret itself when the undo step ends. Another insertion makes the view forget
      // the range.
      if ((type & SC_PERFORMED_UNDO) != 0 && (type & SC_MOD_INSERTTEXT) != 0) {
        if (n.position == undoSelectionStart && n.length == undoSelectionLength)
          insertCommandEvent(reselectCommandEvent);
        else
          undoSelectionStart = undoSelectionLength = -1;
      }
      showChangeBarMarks();
      // Only an insertion can add lines, and the limit spares a new measurement of the margin for
      // each one.
      if ((type & SC_MOD_INSERTTEXT) != 0 && GetLineCount() >= lineNumberMarginLimit) defineLineNumberMarginWidth();
      sendCallBack(cOxTextEditorAction(textEditorAction::cb_modified, static_cast<long long>(viewId)));
      break;
    }
    // The extra paint can't repeat forever: showChangeBarMarks returns true only when a mark
    // changed, so the next paint finds the marks in place and queues nothing.
    case SCN_PAINTED:
      // Lines that came on screen without an update (a larger window, an
      // unfolded block) get their marks with one more paint.
      if (showChangeBarMarks()) gtk_widget_queue_draw(getGtkWidget());
      break;
    case SCN_MODIFYATTEMPTRO: showReadOnlyRefusal(); break;
    case SCN_MARGINCLICK: on_MarginClick(static_cast<int>(n.position), n.margin); break;
    case SCN_URIDROPPED: {
      std::list<std::string> files;
      if (n.text != nullptr && ox3::cOxFilePath::parseStringDefiningFileNames(n.text, files)) {
        cOxTextEditorAction dropped(textEditorAction::cb_files_dropped);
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
      sendCallBack(cOxTextEditorAction(textEditorAction::cb_focus_in, static_cast<long long>(viewId)));
      resetSearchPass();
      break;
    case SCN_FOCUSOUT:
      sendCallBack(cOxTextEditorAction(textEditorAction::cb_focus_out, static_cast<long long>(viewId)));
      getRoot().applicationRootVirtualReleaseFocus();
      break;
    default:
      break;
  }
}

void cOxScintilla::on_commandEvent(long id) {
  if (id == selectionChangedCommandEvent) {
    // Forgets the old range first, so that an empty selection leaves -1 and no later undo can
    // match it.
    undoSelectionStart = undoSelectionLength = -1;
    const long long start = GetSelectionStart();
    const long long end = GetSelectionEnd();
    if (start < end) {
      undoSelectionStart = static_cast<int>(start);
      undoSelectionLength = static_cast<int>(end - start);
    }
    updateMenuItemActivation(false);
  } else if (id == replayReplaceAllCommandEvent) {
    // executeAction makes the same call before each request; this event covers the case where no
    // request comes first. The marks follow, since the replay may have changed the text.
    replayReplaceAll();
    showChangeBarMarks();
    updateMenuItemActivation(false);
  } else if (id == reselectCommandEvent) {
    // The selection may have changed between the post and now, which leaves -1 here and nothing to
    // select.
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

// Returns true when the key was used. Ctrl+Z counts as used even with nothing to undo, as Undo
// then does nothing. Letters are tested in both cases because Shift and Caps Lock change what
// arrives.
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
      // Calls the owner directly because the answer is read back from shortcut; sendCallBack takes
      // its action by value, so handled would be lost in the copy.
      cOxTextEditorAction shortcut(textEditorAction::cb_control_key, static_cast<long long>(key));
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
  // The end of a block depends on the fold levels of the lines below it, so the text is coloured
  // to its end before the fold is toggled.
  ensureStyled(0, static_cast<int>(GetLength()));
  ToggleFold(line);
  // Read after the toggle: an expanded fold proves that not all are contracted, and the reverse. A
  // click only clears a flag; it doesn't look at the other folds, and foldAll is what sets them
  // again.
  if (GetFoldExpanded(line))
    flagAllFoldsContracted = false;
  else
    flagAllFoldsExpanded = false;
  updateMenuItemActivation(false);
}

// While updates are suspended even a forced refresh is dropped, so whoever clears flagMenuUpdates
// must call this after setting it again. The flags may be shared with other views; the comparison
// is then with what the last view left there.
void cOxScintilla::updateMenuItemActivation(bool force) {
  if (!flagMenuUpdates) return;
  oxScintillaConfiguration::cMenuActivationFlag& flags = individualMenuActivation();
  // Flags not yet filled in, with a state other than 1, count as changed, so the first refresh is
  // reported even if each value happens to match.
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
  // Set before the report, so that an owner reading the flags from inside the call-back finds them
  // complete.
  flags.state = 1;
  if (force || changed) sendCallBack(cOxTextEditorAction(textEditorAction::cb_menus_changed));
}
