#ifndef OX_EDITOR_VIEW_COXSCINTILLA_H
#define OX_EDITOR_VIEW_COXSCINTILLA_H

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "editor/actions/cOxTextEditorAction.h"
#include "editor/view/cChangeBarHistory.h"
#include "editor/view/cChangeBarLines.h"
#include "editor/view/cReplaceAll.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "editor/view/cOxScintillaStyles.h"
#include "editor/view/oxScintillaFileStamp.h"

class cLexerStyleLibrary;
class cOxScintillaCodeCompletion;

// The editing view of the text editor: one Scintilla control that shows at
// most one file. Every editor page makes its views with this class (the
// single page, the notebook's detachable pages, the multi-line text box):
// construct it as a child of the page with the page as call-back, the
// editor settings and, for a page that has one, the style library; then
// call createScintilla.
//
// Down, the owner drives the view through executeAction (numbers of
// cOxTextEditorAction); up, the view reports through the owner's
// textEditorVirtualExecuteCallBackAction, most reports carrying viewId.
// A request that would discard modified text (open another file or the
// same file changed on disk, show a text, clear, close) is kept as the one
// pendingAction and the owner is asked with cb_file_must_be_saved; the
// answer comes back as req_answer_save (save, then carry out; over a file
// changed on disk since it was read or saved, cb_file_changed_on_disk asks
// first, and its Overwrite, a second req_answer_save, saves),
// req_answer_save_as (save as, then carry out), req_answer_cancel or
// req_answer_discard (carry out without saving).
//
// The change bar (margin 1) marks changed lines: unsavedChangeMarker red
// for a line whose text differs from the saved one, savedChangeMarker green
// for a line saved since the file was opened. A mark follows the line's
// text, through typing, undo and redo: changeBarLines holds what every line
// was when saved and opened, and the view gives the control the markers of
// the lines on screen only, before each paint: the control's markers of
// other lines say nothing.
//
// The settings, the style library and a word tree given to the view belong
// to others and must outlive it. GUI thread only; notifications arrive
// synchronously from inside the Scintilla calls that cause them.
class cOxScintilla : public cOxScintillaStyles {
 public:
  static constexpr unsigned spiceLexerMode = 1001;
  static constexpr unsigned upfLexerMode = 1002;
  // Sub-modes of a lexer: the default one (C++ keywords for the C++ lexer)
  // and the C++ lexer with Java keywords.
  static constexpr unsigned defaultSubMode = 0;
  static constexpr unsigned javaSubMode = 1;
  // The selection's colours (blue, green, red bytes as the control takes
  // them): white on a dark blue, readable over every style's colour.
  static constexpr unsigned selectionBackground = 0xA46534;
  static constexpr unsigned selectionForeground = 0xFFFFFF;
  static constexpr int unsavedChangeMarker = 23;
  static constexpr int savedChangeMarker = 24;
  // Posted by the view to itself: re-select after an undo, and a changed
  // selection.
  static constexpr long reselectCommandEvent = 101010;
  static constexpr long selectionChangedCommandEvent = 101011;
  // A Replace All step the control undid or redid by itself (its own menu,
  // a plain undo message) is carried out once the control's step is over.
  static constexpr long replayReplaceAllCommandEvent = 101012;
  // The undo token of the marker action that takes a document changed on
  // disk away from its save point.
  static constexpr int changedOnDiskUndoToken = 3333;
  // The undo tokens of Replace All steps the view undoes itself, cycling.
  static constexpr int replaceAllFirstUndoToken = 5000;
  static constexpr int replaceAllTokenCount = 1000;
  // Looked for in the settings' library directory; without it the built-in
  // SPICE and UPF lexers serve under the reserved name.
  static constexpr const char* lexerLibraryFileName = "libox_vntedit_lex.so";
  static constexpr const char* builtInLexerLibraryName = "<OxSpiceLexer>";

  // A child of parent with the owner's call-back; the library (may be null)
  // is consulted for lexers and styles from the first file on.
  cOxScintilla(gtkOxWidget* parent, cOxTextEditorVirtual& callBack, cOxScintillaConfiguration& configuration,
               cLexerStyleLibrary* library = nullptr);
  ~cOxScintilla() override;
  cOxScintilla(const cOxScintilla&) = delete;
  cOxScintilla& operator=(const cOxScintilla&) = delete;

  // --- creation, settings and lexers ---
  // Empties the view, applies the settings, hands undo and redo keys to the
  // view and removes Scintilla's own bindings of Ctrl+Z, Y, U, L and
  // Ctrl+Shift+Y, U, L.
  void createScintilla();
  // Re-applies every setting: fonts, colours, tabs, margins and markers,
  // caret policy, the current lexer's styles, indicators, brace styles.
  void configurationChanged();
  // Room for the digits of the line count (at least three); never narrows.
  void defineLineNumberMarginWidth();
  // Empties the view without asking (no file, no lexer, no history, CR LF
  // for new lines, saved as UTF-8 without a mark) and reports
  // cb_file_changed with an empty name. True.
  bool clearEditorForced();
  // The held word tree when its identifier is index (then the container
  // colours), else cb_attach_code_completion asks the owner for it.
  void setCodeCompletion(int index);
  // Stores the tree (null clears it and keeps the lexer); a tree of styling
  // mode 1 makes the view colour the text itself.
  void setCodeCompletion(const cOxScintillaCodeCompletion* tree);
  // The lexer for a file (last component, lower-case extension): the style
  // library first, then the SPICE extensions of the settings, then the
  // built-in table. An empty name changes nothing.
  void defineLexerMode(const std::string& fileName, const std::string& extension);
  // Switches the lexer (loading the SPICE/UPF library for spiceLexerMode and upfLexerMode)
  // and always re-applies the settings and colours what is on screen.
  void setLexerMode(unsigned mode, unsigned subMode = defaultSubMode);
  // SPICE in the generic dialect, coloured again; UPF only coloured again.
  void defineSyntaxType();
  static unsigned getSpiceLexerMode() { return spiceLexerMode; }
  static unsigned getUpfLexerMode() { return upfLexerMode; }

  // --- files (results: carried out) ---
  // False for a file that does not exist. Asks first (pending req_open_file_forced) when
  // modified, non-empty text would be lost: another file, or this file
  // changed on disk.
  bool openFile(const std::string& name, bool readOnly, int codeCompletionIndex);
  // True after an openFile whose question the user answered by keeping the
  // text shown: the file was not opened, and nothing failed.
  bool getFlagOpeningDeclined() const { return openingDeclined_; }
  // Another file is loaded; the same file again only when it changed on
  // disk, else text, undo history, change bar and caret stay. A negative
  // index chooses the lexer by name. Read-only files open read-only with
  // cb_status_message (an important warning). Reports cb_file_changed (and
  // cb_other_file_shown for another file).
  bool openFileForced(const std::string& name, bool readOnly, int codeCompletionIndex);
  // A text that belongs to no file (asking first: pending
  // req_open_text_string_forced), modified, its lexer chosen as for "a" +
  // extension; reports cb_file_changed "unsaved" + extension.
  bool openTextString(const std::string& text, const std::string& extension);
  bool openTextStringForced(const std::string& text, const std::string& extension);
  // clearEditorForced, asking first (pending req_clear_editor_forced).
  bool clearEditor();
  // To name when it is another name (reporting cb_file_changed), else to the
  // file when modified; a failed save to the file offers the save-as dialog.
  // A file changed on disk since the text was read or last saved is not
  // written: cb_file_changed_on_disk asks first (its Overwrite saves), and
  // the result is whether the answer saved the text.
  bool saveFile(const std::string& name);
  // True after a saveFile that asked about a change on disk in place of
  // writing: nothing failed.
  bool getFlagSaveAsked() const { return saveAsked_; }
  // Writes and adopts the name. On failure: error log line, status message
  // cb_status_message "Failed to save file \"%%\" (<the system's reason>)."
  // (a fatal error), false, and the name and the modified state stay.
  bool saveFileImpl(const std::string& name);
  // "Failed to save file \"<name>\"." with the reason the last save failed
  // in brackets before the full stop, when one is known.
  std::string failedSaveText(const std::string& name) const;
  // "Save File As"; false when cancelled.
  bool saveFileAsDialog();
  // True when no modified text would be lost; otherwise, when told to,
  // cb_file_must_be_saved (reason, fileName, viewId) and false.
  bool checkCanBeRemoved(bool ask, const std::string& reason);
  // Against the stamp taken when the text was loaded or saved: another
  // time (to the nanosecond) or size. Both are false without file or
  // stamp, and put an unmodified text off its save point when true.
  bool checkIfFileChangedOnDisk();
  bool checkIfFileDoesNoLongerExist();
  // Modified by the user, not only by the mark a change on disk puts on an
  // unmodified text.
  bool hasUnsavedEdits();
  // cb_file_no_longer_exists or cb_file_changed_on_disk; nothing while a context menu or
  // a modal dialog is shown or a mouse button is held. The stamp stays
  // until the owner answers.
  // Once the owner answered keep, a vanished file is not reported again
  // while it stays away, and reported as changed should it come back.
  bool checkIfAnyFileChangedOnDisk();
  void updateLastWriteTime();
  const std::string& getFileName() const { return fileName; }
  // The last component of fileName; "" without one.
  std::string getShortFileName() const;
  // Dialog answers for the view: cb_save_as_chosen saves to string 0,
  // cb_reload_file reopens the file; everything else goes on to the owner
  // (cb_check_files_on_disk after the disk check).
  void textEditorVirtualExecuteCallBackAction(cOxTextEditorAction& action) override;

  // --- change bar ---
  // Follows a modification of the text (and the notices before one), also
  // in undo and redo steps.
  void handleChangeBarModifications(const SCNotification& notification);
  // One Scintilla undo (redo) step; nothing when there is none. The marks
  // follow the text. A Replace All step is taken back (or again) whole,
  // whichever way the control was told to undo it: its own right-click
  // menu and a plain undo message too, once their step is over.
  void Undo();
  void Redo();
  // The text now is the saved text: every red mark turns green.
  void changeBarMarkAsSaved();
  // Forgets the red marks (the lines count as unchanged) and Scintilla's
  // undo history; green marks stay.
  void clearChangeBarHistory();
  // The change-bar marks of a line as a marker mask (1 << 23, 1 << 24),
  // from its text now.
  long long changeBarMarks(int line);
  // Gives the control markers 23 and 24 of the lines on screen as
  // changeBarLines holds them; true when any changed.
  bool showChangeBarMarks();

  // --- search and replace (with the find/replace settings in force) ---
  // With continueAfterStart false one pass: to the end, wrapped once, false
  // at searchStartPosition; true wraps endlessly. A match is selected and
  // shown; nothing found restores the viewport.
  bool findNext(bool continueAfterStart);
  bool findPrevious(bool continueAfterStart);
  // Replaces the match that begins at the selection start; false (viewport
  // restored) when the selection does not begin with one.
  bool replaceCurrentSelection();
  // Every match that begins in [from, to), as one undo step; the number
  // of replacements goes to the status bar.
  void replaceAllMatchesImpl(int from, int to);
  void replaceAllMatches();
  void replaceAllMatchesInCurrentSelection();
  // Selects the match and scrolls it out from under the find bar.
  void makeSearchPositionVisible(int position, int length);
  // Colours up to the line after the range; false when it already was.
  bool ensureStyled(int position, int length);
  void saveViewPort();
  void restoreViewPort();
  void adjustViewPort(int position, int positionChange, int line, int lineChange);
  // SCFIND_ flags from the settings; never regular expressions.
  int initializeSearchFlags();
  // The search pass begins at the selection (req_reset_search_start).
  void resetSearchStartPosition();

  // --- actions, notifications, keys ---
  // Carries out a request; false for a number it does not know. The
  // outcome is the action's handled flag where the request has one.
  bool executeAction(cOxTextEditorAction& action);
  void on_scintillaNotification(SCNotification& notification) override;
  bool on_scintillaNotConsumedKey(bool shift, bool alt, bool control, int key) override;
  // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo; other Ctrl keys go to the
  // owner as cb_control_key and count as handled when it handled them.
  bool handleNotConsumedKey(bool shift, bool alt, bool control, int key);
  void on_commandEvent(long id) override;
  // Refreshes the menu flags in force; cb_menus_changed when any changed or
  // when forced. Nothing while menu updates are suspended.
  void updateMenuItemActivation(bool force);
  void on_MarginClick(int position, int margin);

  // The view's own settings when its page set them, else the shared ones.
  oxScintillaConfiguration::cFindReplaceConfiguration& individualFindReplaceConf();
  oxScintillaConfiguration::cMenuActivationFlag& individualMenuActivation();

  // --- state ---
  // Owners write viewId, the two individual settings pointers, the tab
  // mark and the search pass; everything else they only read.
  int lineNumberMargin = 0;
  int changeBarMargin = 1;
  int foldMargin = 2;
  int lineNumberMarginWidth = 0;
  int zoomLevel = 0;
  int lineNumberMarginLimit = 0;
  unsigned lexerMode = 1;  // SCLEX_NULL, no lexer
  unsigned lexerSubMode = defaultSubMode;
  std::string fileName;
  oxScintilla::cFileStamp lastWriteTime;
  bool searchWrappedForward = false;
  bool searchWrappedBackward = false;
  int searchStartPosition = 0;
  cOxScintillaConfiguration& configuration;
  bool flagMenuUpdates = true;
  int savedCurrentPos = 0;
  int savedSelectionStart = 0;
  int savedSelectionEnd = 0;
  int savedCurrentLine = 0;
  int savedFirstVisibleLine = 0;
  int viewId = 0;
  cOxTextEditorAction pendingAction;
  bool flagAllFoldsExpanded = true;
  bool flagAllFoldsContracted = false;
  int undoSelectionStart = -1;
  int undoSelectionLength = -1;
  oxScintilla::cChangeBarHistory changeBarHistory;
  oxScintilla::cChangeBarLines changeBarLines;
  oxScintillaConfiguration::cFindReplaceConfiguration* individualFindReplaceConfiguration = nullptr;
  oxScintillaConfiguration::cMenuActivationFlag* individualMenuActivationFlags = nullptr;
  // The page's record of whether its tab shows the modified mark.
  bool flagTabMarkedAsModified = false;

 private:
  void sendCallBack(cOxTextEditorAction action);
  // Runs the pending request and forgets it.
  void runPendingAction();
  // Stores the request and asks the owner; false.
  bool askBeforeDiscarding(const cOxTextEditorAction& request);
  bool isModifiedAndNotEmpty() const;
  // Puts an unmodified text off its save point for a change on disk.
  void markChangedOnDisk();
  // True, after asking with cb_file_changed_on_disk, when the file on disk
  // is no longer the one the text was read from or last saved to.
  bool askBeforeOverwriting();
  void sendStatusMessage(const std::string& format, const std::string& text, int severity);
  bool refuseWhenReadOnly(bool nameTheFile);
  // Typing into a read-only text: the refusal at the caret, where the user
  // looks, and once on the status bar while it shows.
  void showReadOnlyRefusal();
  // The search pass and the remembered start of the settings begin anew.
  void resetSearchPass();
  int currentUndoAction() { return static_cast<int>(GetCurrentUndoAction()); }
  // The matches from from to to, nothing replaced yet.
  oxScintilla::cReplaceAll findAllMatches(int from, int to);
  void replaceEachMatch(const oxScintilla::cReplaceAll& record);
  void replaceWithOwnUndo(oxScintilla::cReplaceAll record);
  // Forward the matches become the replacement, backward they come back;
  // outside the control's undo history.
  void replaceAllRuns(const oxScintilla::cReplaceAll& record, bool forward);
  void replaceWholeText(const oxScintilla::cReplaceAll& record, bool forward);
  // After an undo or redo step that took a Replace All's mark: its text.
  void replayReplaceAll();
  // The control's text from start to end, valid until it changes.
  std::string_view textRange(long long start, long long end);
  // The change bar's hash of a line's text now.
  oxScintilla::lineText changeBarTextOf(int line);
  // Before a modification: the lines it touches keep what they hold.
  void fixChangeBarLines(const SCNotification& notification);
  // The lines a modification inserted or removed, brought back with their
  // references when an undo or redo step returns them.
  void followChangeBarLines(const SCNotification& notification, oxScintilla::cChangeBarHistory::eStep step,
                            int index);
  void foldAll(bool contract);
  // The families of requests executeAction carries out; each false for a
  // number not its own.
  bool executeFileAction(cOxTextEditorAction& action);
  bool executeEditingAction(cOxTextEditorAction& action);
  bool executeSearchAction(cOxTextEditorAction& action);
  bool executeMovingAction(cOxTextEditorAction& action);
  template <class Operation>
  void withMenuUpdatesSuspended(Operation operation);
  void saveRequested(cOxTextEditorAction& action);
  // req_answer_save: saves, then carries out the pending request.
  void answerSave();
  void closeRequested(cOxTextEditorAction& action);
  void reloadFile();
  void openFileForcedRequested(cOxTextEditorAction& action);
  void openFileRequested(cOxTextEditorAction& action);
  // req_mac_line_ends, req_windows_line_ends or req_linux_line_ends.
  void convertLineEnds(unsigned request);
  bool findFromSearchEnd();
  // Goes to the line or position and selects it.
  void gotoLineSelected(int line);
  void gotoPositionSelected(int position);
  void applyFonts();
  void colouriseVisibleText();
  std::string lexerLibraryPath() const;

  bool openingDeclined_ = false;
  // While Replace All rewrites text outside the undo history: its
  // modifications leave every line where it is and record nothing.
  bool replacingOutsideUndo_ = false;
  std::map<int, oxScintilla::cReplaceAll> replaceAllRecords_;
  int nextReplaceAllToken_ = 0;
  struct cPendingReplay {
    int token = 0;
    bool redo = false;
  };
  cPendingReplay pendingReplay_;
  // While the view itself steps the control: it replays at once.
  bool steppingItself_ = false;
  // The user answered for a vanished file; cleared once it is back.
  bool keptWhileGone_ = false;
  // Where the undo history stood right after the mark of a change on disk;
  // -1 without one.
  int diskMarkAt_ = -1;
  // The file the text was read from or saved to, and its stamp then; a
  // change on disk put aside leaves it.
  struct cReadStamp {
    std::string name;
    oxScintilla::cFileStamp stamp;
  };
  cReadStamp readStamp_;
  bool saveAsked_ = false;
  // A change on disk was reported (by the check or before a save): the
  // next req_answer_save is the question's Overwrite.
  bool overwriteAsked_ = false;
};

#endif  // OX_EDITOR_VIEW_COXSCINTILLA_H
