/*
 * Sets up the Scintilla control of a text view, picks its lexer and applies the configured look.
 * createScintilla resets the view's state, then empties and configures the control. A file name
 * and extension go through defineLexerMode to setLexerMode, which records the mode, loads the
 * lexer and calls configurationChanged; that in turn reads the recorded mode and file name to
 * choose the styles, so both must be up to date before it runs. Requests and notices for the owner
 * leave through sendCallBack.
 */
#include "editor/view/cOxScintilla.h"

#include <SciLexer.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "base/files/cOxFilePath.h"
#include "editor/view/cOxScintillaCodeCompletion.h"

namespace {

// Scintilla's key definitions: key code | modifiers << 16.
constexpr unsigned long long kRemovedKeyBindings[] = {0x2005A, 0x20059, 0x20055, 0x2004C, 0x30059, 0x30055, 0x3004C};

// Extensions include the dot. Slots a rule doesn't use are null, but the C rule fills all twelve,
// so a reader must stop at the array's bound and not count on a closing null.
struct cLexerRule {
  const char* extensions[12];
  unsigned mode;
  unsigned subMode;
  const char* message;
};

// The built-in choice by extension, in the order the rules are tried.
constexpr cLexerRule kExtensionRules[] = {
    {{".upf"}, cOxScintilla::upfLexerMode, cOxScintilla::defaultSubMode, "Lexer mode : upf."},
    {{".h", ".hpp", ".hxx", ".cpp", ".cxx", ".c", ".cc", ".hh", ".ipp", ".mm", ".ino", ".sma"},
     SCLEX_CPP, cOxScintilla::defaultSubMode, "Lexer mode : C."},
    {{".va", ".vla"}, SCLEX_VERILOG, cOxScintilla::defaultSubMode, "Lexer mode : verilog."},
    {{".vhdl", ".hdl", ".hdla"}, SCLEX_VHDL, cOxScintilla::defaultSubMode, "Lexer mode : vhdl."},
    {{".py"}, SCLEX_PYTHON, cOxScintilla::defaultSubMode, "Lexer mode : Python."},
    {{".tcl", ".tk"}, SCLEX_TCL, cOxScintilla::defaultSubMode, "Lexer mode : Tcl."},
};

// Tried only after the CMake file names. Java shares the C++ lexer and differs by its sub mode
// alone.
constexpr cLexerRule kLateExtensionRules[] = {
    {{".xml"}, SCLEX_XML, cOxScintilla::defaultSubMode, "Lexer mode : xml."},
    {{".m", ".matlab", ".octave"}, SCLEX_MATLAB, cOxScintilla::defaultSubMode, "Lexer mode : matlab."},
    {{".jad", ".java", ".pde"}, SCLEX_CPP, cOxScintilla::javaSubMode, "Lexer mode : cpp."},
};

template <size_t N>
const cLexerRule* findLexerRule(const cLexerRule (&rules)[N], const std::string& extension) {
  // The comparison is exact and case sensitive: ".cpp" finds the C rule, ".CPP" finds none. The
  // pointer returned leads into a constant table, so it stays valid.
  for (const cLexerRule& rule : rules)
    for (const char* e : rule.extensions)
      if (e != nullptr && extension == e) return &rule;
  return nullptr;
}

}  // namespace

cOxScintilla::cOxScintilla(gtkOxWidget* parent, cOxTextEditorVirtual& callBack,
                           cOxScintillaConfiguration& settings, cLexerStyleLibrary* library)
    : cOxScintillaStyles(parent, callBack), configuration(settings) {
  setWidgetLabel("cOxScintilla");
  SetCodePage(SC_CP_UTF8);
  setStyleLibrary(library);
}

cOxScintilla::~cOxScintilla() = default;

// --- creation and settings ---

void cOxScintilla::createScintilla() {
  // The margin numbers and the lexer mode must be set before clearEditorForced and
  // configurationChanged below, which already work with them.
  lineNumberMargin = 0;
  changeBarMargin = 1;
  foldMargin = 2;
  lineNumberMarginWidth = 0;
  zoomLevel = 0;
  lineNumberMarginLimit = 0;
  lexerMode = SCLEX_NULL;
  lexerSubMode = defaultSubMode;
  fileName.clear();
  lastWriteTime = {};
  searchWrappedForward = searchWrappedBackward = false;
  resetSearchStartPosition();
  flagMenuUpdates = true;
  viewId = 0;
  pendingAction = cOxTextEditorAction();
  flagAllFoldsExpanded = true;
  flagAllFoldsContracted = false;
  undoSelectionStart = undoSelectionLength = -1;
  changeBarHistory.clear();

  // The control starts without any lexer; the view's record says SCLEX_NULL.
  SetLexer(SCLEX_NULL);
  clearEditorForced();
  configurationChanged();
  // Text changes only, and the notices before them, from which the change
  // bar keeps what a line held: the view's own marker and style changes
  // are no modifications of the text, and a paste would send one per line.
  SetModEventMask(SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE |
                  SC_MOD_CONTAINER);
  // Undo and redo must pass the view to keep the change bar in step.
  setFlagRedoUndoEnabled(false);
  // Takes these keys from the control's own key map, so that it no longer runs its built-in
  // commands for them. For example, 0x2005A is key code 0x5A with modifiers 2.
  for (unsigned long long key : kRemovedKeyBindings) msg(SCI_CLEARCMDKEY, key, 0);
}

void cOxScintilla::applyFonts() {
  StyleSetFont(STYLE_DEFAULT, configuration.textFont);
  StyleSetFont(STYLE_CALLTIP, configuration.textFont);
  StyleSetFont(STYLE_LINENUMBER, configuration.lineNumberFont);
}

// Can be run again at any time, as it sets the whole look anew from the configuration and the
// current lexer mode. StyleResetDefault has to come first, because it would wipe the default
// style's font and colours set further down.
void cOxScintilla::configurationChanged() {
  StyleResetDefault();
  SetViewEOL(configuration.showEndOfLine);
  defineLineNumberMarginWidth();
  applyFonts();
  SetUseTabs(configuration.useTabs);
  // A negative width leaves the control's tab width as it is.
  if (configuration.tabWidth >= 0) SetTabWidth(configuration.tabWidth);
  StyleSetForeground(STYLE_DEFAULT, configuration.defaultForeground);
  StyleSetBackground(STYLE_DEFAULT, configuration.defaultBackground);
  StyleSetForeground(STYLE_LINENUMBER, configuration.lineNumberForeground);
  StyleSetBackground(STYLE_LINENUMBER, configuration.lineNumberBackground);
  // Selected text is drawn in one pair of colours, whatever its style:
  // a grey comment on the control's grey selection could not be read.
  SetSelBackground(true, selectionBackground);
  SetSelForeground(true, selectionForeground);
  // These two modes get their styles here, which is why the switch below has nothing left to do
  // for them and doesn't ask the style library.
  if (lexerMode == spiceLexerMode || lexerMode == upfLexerMode) {
    setSpiceStyle(configuration);
    defineSyntaxType();
  }
  SetVisiblePolicy(VISIBLE_SLOP | VISIBLE_STRICT, 1);
  SetXCaretPolicy(CARET_SLOP | CARET_STRICT | CARET_EVEN, 1);
  SetYCaretPolicy(CARET_SLOP | CARET_STRICT | CARET_EVEN, 1);

  SetMarginMask(changeBarMargin, 0);
  SetMarginType(changeBarMargin, SC_MARGIN_SYMBOL);
  SetMarginWidth(changeBarMargin, 10);
  SetMarginSensitive(changeBarMargin, false);
  // The mask was zeroed above, so the result is exactly 0x1800000: this margin shows markers 23
  // and 24 and no others.
  SetMarginMask(changeBarMargin, static_cast<int>(GetMarginMask(changeBarMargin) | 0x1800000));
  MarkerDefine(unsavedChangeMarker, SC_MARK_LEFTRECT, 0xFFFFFF, 0x0000FF);
  MarkerDefine(savedChangeMarker, SC_MARK_LEFTRECT, 0xFFFFFF, 0x008000);

  SetMarginType(foldMargin, SC_MARGIN_SYMBOL);
  // The folder mask covers markers 25 to 31, so fold symbols and change bar marks each stay in
  // their own margin.
  SetMarginMask(foldMargin, static_cast<int>(SC_MASK_FOLDERS));
  SetMarginWidth(foldMargin, 16);
  // Without this the control would send no notification for a click on a fold symbol.
  SetMarginSensitive(foldMargin, true);
  SetFoldFlags(16);
  const std::pair<int, int> folders[] = {{SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
                                         {SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
                                         {SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
                                         {SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER},
                                         {SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED},
                                         {SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED},
                                         {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER}};
  for (const auto& [marker, symbol] : folders) MarkerDefine(marker, symbol, 0xFFFFFF, 0x000000);

  switch (lexerMode) {
    case spiceLexerMode:
    case upfLexerMode:
      break;
    case SCLEX_CONTAINER:
      setContainerStyle(configuration);
      break;
    default:
      // A style from the library wins; the built-in styles are used only when it answers false.
      // The break leaves the outer switch.
      if (setLexerStyleFromLibrary(fileName, configuration)) break;
      switch (lexerMode) {
        case SCLEX_CPP:
          setCppStyle(configuration);
          // Both languages use the same lexer and style, so only the keyword set tells them apart.
          if (lexerSubMode == javaSubMode)
            setJavaKeywords();
          else
            setCppKeywords();
          break;
        case SCLEX_CMAKE: setCmakeStyle(configuration); break;
        case SCLEX_VERILOG: setVerilogStyle(configuration); break;
        case SCLEX_PYTHON: setPythonStyle(configuration); break;
        case SCLEX_VHDL: setVhdlStyle(configuration); break;
        case SCLEX_TCL: setTclStyle(configuration); break;
        case SCLEX_XML: setXmlStyle(configuration); break;
        case SCLEX_MATLAB: setMatlabStyle(configuration); break;
        default: break;
      }
      break;
  }

  SetIndicatorCurrent(11);
  IndicatorSetStyle(11, INDIC_SQUIGGLE);
  IndicatorSetForeground(11, 0x0000FF);
  IndicatorSetUnder(11, true);
  IndicatorSetAlpha(11, SC_ALPHA_NOALPHA);
  // Indicator 10 now replaces 11 as the current one, which is the indicator that later fill and
  // clear calls act on.
  SetIndicatorCurrent(10);
  IndicatorSetStyle(10, INDIC_ROUNDBOX);
  IndicatorSetForeground(10, 0xFF0000);
  IndicatorSetAlpha(10, 128);
  IndicatorSetUnder(10, true);
  setBraceDetectionStyle(configuration.defaultForeground);
}

// Makes room for as many digits as the line count has, but at least three, so that the margin
// doesn't jump while a short file grows. The limit is the first count that needs one more digit:
// 50 lines are taken as 100 and give 3 digits and limit 1000; 1234 lines give 4 digits and limit
// 10000.
void cOxScintilla::defineLineNumberMarginWidth() {
  long long lines = GetLineCount();
  if (lines <= 99) lines = 100;
  int digits = 0;
  long long limit = 1;
  for (long long n = lines; n > 0; n /= 10) {
    ++digits;
    limit *= 10;
  }
  // A count of ten digits gives a limit of 10000000000, which doesn't fit an int and is cut to
  // INT_MAX.
  lineNumberMarginLimit = static_cast<int>(std::min<long long>(limit, INT_MAX));
  lineNumberMarginWidth = static_cast<int>(TextWidthStd(STYLE_LINENUMBER, std::string(static_cast<size_t>(digits), '9'))) + 10;
  SetMarginWidth(lineNumberMargin, lineNumberMarginWidth);
}

// Empties the view without asking about unsaved changes; a caller that wants to keep them must
// check before. The answer is always true.
bool cOxScintilla::clearEditorForced() {
  // Scintilla ignores changes to a read-only document, so ClearAll would leave the text in place.
  SetReadOnly(false);
  ClearAll();
  // Cleared before setLexerMode, whose configurationChanged passes the name to the style library.
  fileName.clear();
  lastWriteTime = {};
  readStamp_ = {};
  setLexerMode(SCLEX_NULL, defaultSubMode);
  setCodeCompletionTree(nullptr);
  ClearDocumentStyle();
  StartStyling(0, 255);
  // Width tracking only ever widens the scroll range, so it's put back to a small value here;
  // otherwise the longest line of the previous text would still set it.
  SetScrollWidth(100);
  SetScrollWidthTracking(true);
  // The next text starts at its first column: an offset kept from a long
  // line would show the short lines of another file as an empty area.
  SetXOffset(0);
  // Comes after ClearAll, which is itself an undoable step: undo could otherwise bring the
  // previous text back. The save point then marks the empty document as unmodified.
  EmptyUndoBuffer(false);
  SetSavePoint();
  sendCallBack(cOxTextEditorAction(textEditorAction::cb_file_changed, std::string(), viewId));
  updateMenuItemActivation(false);
  // Dropped after the text is gone, so that nothing recorded for its lines, the deletion included,
  // is applied to the next text.
  changeBarHistory.clear();
  replaceAllRecords_.clear();
  changeBarLines.clear();
  MarkerDeleteAll(unsavedChangeMarker);
  MarkerDeleteAll(savedChangeMarker);
  flagAllFoldsExpanded = true;
  flagAllFoldsContracted = false;
  // Affects only line ends typed from now on; Scintilla doesn't convert existing ones when the
  // mode changes.
  SetEOLMode(SC_EOL_CRLF);
  forgetLoadedForm();
  overwriteAsked_ = false;
  return true;
}

// --- word trees and lexers ---

void cOxScintilla::setCodeCompletion(int index) {
  const cOxScintillaCodeCompletion* tree = getCodeCompletionTree();
  // The tree asked for is already attached, so switching to container styling is enough. For any
  // other index the owner is asked through the callback.
  if (tree != nullptr && tree->identifier == index) {
    setLexerMode(SCLEX_CONTAINER, defaultSubMode);
    return;
  }
  sendCallBack(cOxTextEditorAction(textEditorAction::cb_attach_code_completion, static_cast<long long>(viewId),
                                   static_cast<long long>(index)));
}

void cOxScintilla::setCodeCompletion(const cOxScintillaCodeCompletion* tree) {
  if (tree != nullptr) {
    // Passing through SCLEX_NULL makes the next call see a changed mode, so the container lexer is
    // set afresh even when the view was already using it. A null tree skips this and leaves the
    // lexer mode alone.
    setLexerMode(SCLEX_NULL, defaultSubMode);
    if (tree->stylingMode == cOxScintillaCodeCompletion::styling_command_file)
      setLexerMode(SCLEX_CONTAINER, defaultSubMode);
  }
  setCodeCompletionTree(tree);
}

// The first match wins: style library, Spice extensions, first table, CMake file names, second
// table. An empty name changes nothing.
void cOxScintilla::defineLexerMode(const std::string& name, const std::string& extension) {
  if (name.empty()) return;
  auto choose = [this](unsigned mode, unsigned subMode, const char* message) {
    logger().debugMsg(message);
    setLexerMode(mode, subMode);
  };
  const unsigned fromLibrary = checkLibraryForAvailableLexer(name, extension);
  // A Spice answer from the library isn't taken as final: the configured Spice extensions below
  // decide, and they choose spiceLexerMode instead.
  if (fromLibrary != SCLEX_NULL && fromLibrary != SCLEX_SPICE) return choose(fromLibrary, cOxScintilla::defaultSubMode, "Lexer mode : loaded from db.");
  if (configuration.checkIsSpiceExtension(extension)) return choose(spiceLexerMode, cOxScintilla::defaultSubMode, "Lexer mode : spice.");
  if (const cLexerRule* rule = findLexerRule(kExtensionRules, extension))
    return choose(rule->mode, rule->subMode, rule->message);
  if (name == "CMakeLists.txt" || name == "CMakeCache.txt") return choose(SCLEX_CMAKE, cOxScintilla::defaultSubMode, "Lexer mode : Cmake.");
  if (const cLexerRule* rule = findLexerRule(kLateExtensionRules, extension))
    return choose(rule->mode, rule->subMode, rule->message);
  if (lexerMode == SCLEX_NULL) return choose(SCLEX_NULL, cOxScintilla::defaultSubMode, "Lexer mode : undefined.");
  // An unknown extension keeps the lexer in use: after SCLEX_PYTHON, "notes.abc" is still styled
  // as Python.
  choose(lexerMode, cOxScintilla::defaultSubMode, "Lexer mode : undefined. Reusing previous Lexer.");
}

// The configured path may name a directory or a file in it; for a file the search moves up to its
// directory. With no configured path the bare file name is tried, and if nothing exists there the
// built-in name is returned.
std::string cOxScintilla::lexerLibraryPath() const {
  ox3::cOxFilePath path(lexerLibraryFileName);
  if (!configuration.libraryPath.empty()) {
    path = ox3::cOxFilePath(configuration.libraryPath);
    if (!path.isDirectory()) path.directoryUp();
    path /= lexerLibraryFileName;
  }
  return path.exists() ? path.name() : std::string(builtInLexerLibraryName);
}

void cOxScintilla::setLexerMode(unsigned mode, unsigned subMode) {
  // An unchanged mode skips the reload, but the styles below are applied again all the same.
  if (mode != lexerMode || subMode != lexerSubMode) {
    lexerMode = mode;
    lexerSubMode = subMode;
    // Must precede SetLexer, which can only select a lexer that is already loaded.
    if (mode == spiceLexerMode || mode == upfLexerMode) LoadLexerLibrary(lexerLibraryPath());
    StartStyling(0, 255);
    SetLexer(static_cast<int>(mode));
  }
  // No lexer will restyle the text, so the old style bytes are cleared here and there is nothing
  // to colour.
  if (lexerMode == SCLEX_NULL) {
    ClearDocumentStyle();
    configurationChanged();
    return;
  }
  configurationChanged();
  colouriseVisibleText();
}

// Styles from where styling ended to the end of the last line on screen, which keeps large files
// quick to open. Display lines are mapped to document lines because folds hide some. With 500
// styled and the last line ending at 2000, it colours 500 to 2000; with 2500 styled it does
// nothing.
void cOxScintilla::colouriseVisibleText() {
  const long long lastLine =
      DocLineFromVisible(static_cast<int>(GetFirstVisibleLine() + LinesOnScreen()));
  const long long last = std::max<long long>(GetLineEndPosition(static_cast<int>(lastLine)), 0);
  const long long styled = GetEndStyled();
  if (styled < last) Colourise(static_cast<int>(styled), static_cast<int>(std::min(last, GetLength())));
}

void cOxScintilla::defineSyntaxType() {
  if (lexerMode == spiceLexerMode) SetPropertyStd("spicelexersyntax", "generic");
  // Restyles only what was styled before, as the lexer's property may have changed its meaning;
  // the text beyond is still unstyled and gets the new setting anyway.
  if (lexerMode == spiceLexerMode || lexerMode == upfLexerMode)
    Colourise(0, static_cast<int>(std::min(GetEndStyled(), GetLength())));
}

// --- helpers shared by the view's parts ---

void cOxScintilla::sendCallBack(cOxTextEditorAction action) { getCallBack().textEditorVirtualExecuteCallBackAction(action); }

void cOxScintilla::sendStatusMessage(const std::string& format, const std::string& text, int severity) {
  cOxTextEditorAction action(textEditorAction::cb_status_message, format, text, static_cast<long long>(severity));
  sendCallBack(action);
}

// A document whose text was all deleted counts as having nothing to save, although the control
// reports it as modified.
bool cOxScintilla::isModifiedAndNotEmpty() const { return GetModify() && GetLength() > 0; }

// Returns a reference, so a change made through it lands in the view's own settings if it has
// them, and otherwise in the configuration.
oxScintillaConfiguration::cFindReplaceConfiguration& cOxScintilla::individualFindReplaceConf() {
  return individualFindReplaceConfiguration != nullptr ? *individualFindReplaceConfiguration : configuration.findReplace;
}

// Falls back in the same way as individualFindReplaceConf, so writing through the result may alter
// the configuration's flags.
oxScintillaConfiguration::cMenuActivationFlag& cOxScintilla::individualMenuActivation() {
  return individualMenuActivationFlags != nullptr ? *individualMenuActivationFlags : configuration.menuActivation;
}
