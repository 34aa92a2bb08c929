#ifndef OX_EDITOR_HOST_COXSCINTILLAMESSAGES_H
#define OX_EDITOR_HOST_COXSCINTILLAMESSAGES_H

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include <Scintilla.h>

#include "base/text/cOxString.h"
#include "editor/host/gtkOxScintilla.h"

// Messages of the control that Scintilla 5 no longer names; the control
// answers them with 0.
namespace oxScintilla {
constexpr unsigned setStyleBitsMessage = 2090;
constexpr unsigned getStyleBitsMessage = 2091;
constexpr unsigned getTwoPhaseDrawMessage = 2283;
constexpr unsigned setTwoPhaseDrawMessage = 2284;
constexpr unsigned getStyleBitsNeededMessage = 4011;
// The host queries the install step patches into Scintilla.
constexpr unsigned getCurrentDragPositionMessage = 14027;
constexpr unsigned getIsInDragDropMessage = 14028;
constexpr unsigned getCurrentUndoActionMessage = 14029;
}  // namespace oxScintilla

// The typed interface of the host's Scintilla control: one method per
// message, named after it, every one sent through the host's `msg`, plus a
// few composite methods, the loading and saving of files and the text
// getters. Its only instance is cOxScintillaMessages<gtkOxScintilla>; the
// editor's view classes derive from it.
//
// A method named X sends SCI_X (upper case) after these substitutions: a
// trailing Std or Raw is dropped, Foreground and Background become Fore and
// Back, IndicatorSet/IndicatorGet become IndicSet/IndicGet, AutoComp becomes
// AutoC, and Get/SetMargin{Type,Width,Mask,Sensitive,Cursor} take a
// trailing N; a few keep an older name (SetSCIFocus, SetStyleBytes, ...).
// Arguments go to wParam and lParam in Scintilla's order (a lone text or
// document goes to lParam); integers are sign-extended, texts passed as
// pointers to their NUL-terminated bytes, colours unchanged (0x00BBGGRR).
// Results come back as `msg` gives them; boolean getters answer bool,
// colour getters the colour, GetCharAt and GetStyleAt the byte 0-255.
//
// The wrapper owns one scratch buffer that the getters, LoadFile and
// SaveFile reuse and that only grows. GUI thread only.
//
// The definitions stand in one source file per message family, named in
// the headings below. cOxScintillaMessages.cpp also instantiates the class
// (its virtual table and its own members); every other family file
// instantiates the members it defines.
template <class Host>
class cOxScintillaMessages : public Host {
 public:
  template <class... Args>
  explicit cOxScintillaMessages(Args&&... args) : Host(std::forward<Args>(args)...) {
    SetDefaultNullCmdKeys();
  }
  ~cOxScintillaMessages() override = default;

  // ==== files and the text getters (cOxScintillaMessagesFiles.cpp) ====

  // --- files ---
  // Reads the whole file into the control: a byte-order mark is skipped,
  // UTF-16 and 8-bit text that is no valid UTF-8 (taken as Latin-1) become
  // UTF-8, every byte up to the file's size reaches the control, NUL bytes
  // included; the encoding and whether a mark came first are kept for
  // SaveFile. Then nothing can be undone, the text counts as unmodified,
  // and the end-of-line mode follows the line ends the file uses (CR LF
  // when it has none). False, control untouched, when the file cannot be
  // opened. Undoable: the text before stays one undo step away (the step
  // replaces it with the file) and the control's undo history is kept; the
  // load is then a modification like any other.
  bool LoadFile(const std::string& fileName, bool undoable);
  bool LoadFile(const std::string& fileName) { return LoadFile(fileName, false); }
  // Does nothing: false.
  bool LoadFile(const ox3::cOxString&) { return false; }
  // Replaces the file in place with the control's text in the form the
  // last LoadFile read: UTF-16 or Latin-1 converted back, a mark written
  // only when one was read, else byte for byte. Sets the save point only
  // when every byte was written and the file closed; false, and the text
  // still counts as modified, when a character has no form in the file's
  // 8-bit text (nothing written; the reason names it and its line) or when
  // opening, writing or closing failed.
  bool SaveFile(const ox3::cOxString& fileName);
  // The system's reason why the last SaveFile failed ("No space left on
  // device"); empty after a save that held or when none is known.
  const std::string& getSaveFailure() const { return saveFailure_; }
  // True only while LoadFile hands the file's text to the control.
  bool getFlagFileIsLoaded() const { return loading_; }
  // The file last loaded mixes line-end kinds; ConvertEOLs clears it.
  bool getFlagInhomogeneousEolCharacters() const { return inhomogeneousEol_; }
  // A text that comes from no file is saved as UTF-8 without a mark.
  void forgetLoadedForm();

  // --- text getters ---
  // The whole text, NUL bytes included.
  std::string GetTextStd();
  // The selection; "" when it is empty.
  std::string GetSelectedTextStd();
  // The text between two positions (swapped when end < start, end clipped
  // to the text), up to its first NUL byte; "" for an empty range.
  void GetTextRange(int start, int end, std::string& text);
  // One line with its line end.
  void GetLine(int line, std::string& text);
  // The caret's line with its line end and the caret's offset in it; the
  // offset stays as it was for an empty line.
  void GetCurLine(int& caretOffset, std::string& text);
  std::string StyleGetFaceNameStd(int style);

  // ==== text, undo, clipboard, search and line ends (cOxScintillaMessagesText.cpp) ====

  // --- text ---
  // The text's length in wParam and its bytes in lParam; NUL bytes included.
  long long AddText(const std::string& text);
  long long AppendText(const std::string& text);
  // A length of -1 stands for the whole NUL-terminated text.
  long long AddTextRaw(const char* text, int length);
  long long AppendTextRaw(const char* text, int length);
  long long Allocate(int bytes);
  long long ClearAll();
  long long ClearDocumentStyle();
  long long DeleteRange(int start, int lengthDelete);
  long long GetCharacterPointer() const;
  int GetCharAt(int pos) const;
  long long GetGapPosition() const;
  long long GetLength() const;
  long long GetRangePointer(int start, int lengthRange) const;
  bool GetReadOnly() const;
  int GetStyleAt(int pos) const;
  long long GetTextLength() const;
  long long InsertTextRaw(int pos, const char* text);
  long long InsertTextStd(int pos, const std::string& text);
  long long ReplaceSelection(const ox3::cOxString& text);
  long long ReplaceSelectionStd(const std::string& text);
  long long SetReadOnly(bool readOnly);
  long long SetText(const ox3::cOxString& text);
  long long SetTextRaw(const char* text);

  // --- undo and redo ---
  // The flag goes in wParam, which the control does not read.
  long long EmptyUndoBuffer(bool flag);
  long long AddUndoAction(int token, int flags);
  long long BeginUndoAction();
  bool CanRedo();
  bool CanUndo();
  long long EndUndoAction();
  bool GetModify() const;
  bool GetUndoCollection() const;
  long long Redo();
  long long SetSavePoint();
  long long SetUndoCollection(bool collectUndo);
  long long Undo();

  // --- clipboard ---
  bool CanPaste();
  long long Clear();
  long long Copy();
  long long CopyAllowLine();
  long long CopyRange(int start, int end);
  long long CopyText(int length, const ox3::cOxString& text);
  long long Cut();
  bool GetPasteConvertEndings() const;
  long long Paste();
  long long SetPasteConvertEndings(bool convert);

  // --- search and target ---
  long long GetSearchFlags() const;
  long long GetTargetEnd() const;
  long long GetTargetStart() const;
  long long SearchAnchor();
  long long SearchNext(int searchFlags, const ox3::cOxString& text);
  long long SearchNextStd(int searchFlags, const std::string& text);
  long long SearchPrev(int searchFlags, const ox3::cOxString& text);
  long long SearchPrevStd(int searchFlags, const std::string& text);
  long long SetSearchFlags(int searchFlags);
  long long SetTargetEnd(int end);
  long long SetTargetStart(int start);
  long long TargetFromSelection();

  // --- end of line ---
  // Also clears the inhomogeneous-line-ends flag.
  long long ConvertEOLs(int mode);
  long long GetEOLMode() const;
  long long SetEOLMode(int eolMode);

  // --- word and punctuation characters ---
  long long SetCharsDefault();
  long long SetPunctuationChars(const ox3::cOxString& characters);
  long long SetWhitespaceChars(const ox3::cOxString& characters);

  // ==== caret, selections and positions (cOxScintillaMessagesSelection.cpp) ====

  // --- caret, anchor and selection ---
  void GetSelectionRange(int& start, int& end) const;
  // A negative position goes to 0.
  long long GotoPos(int pos);
  long long ChooseCaretX();
  long long EnsureCaretVisible();
  long long GetAnchor() const;
  long long GetCurrentPos() const;
  long long GetLineSelEndPosition(int line);
  long long GetLineSelStartPosition(int line);
  bool GetSelectionEmpty() const;
  long long GetSelectionEnd() const;
  long long GetSelectionMode() const;
  long long GetSelectionStart() const;
  long long GotoLine(int line);
  long long HideSelection(bool hide);
  long long MoveCaretInsideView();
  long long SelectAll();
  bool SelectionIsRectangle() const;
  long long SetAnchor(int anchor);
  long long SetCurrentPos(int caret);
  long long SetEmptySelection(int caret);
  long long SetSelectionEnd(int caret);
  long long SetSelectionMode(int selectionMode);
  long long SetSelectionStart(int anchor);
  long long SetSelectionVoid(int anchor, int caret);

  // --- multiple and rectangular selection, virtual space ---
  long long AddSelection(int caret, int anchor);
  long long ClearSelections();
  unsigned int GetAdditionalCaretForeground() const;
  bool GetAdditionalCaretsBlink() const;
  bool GetAdditionalCaretsVisible() const;
  long long GetAdditionalSelAlpha() const;
  bool GetAdditionalSelectionTyping() const;
  long long GetMainSelection() const;
  bool GetMultipleSelection() const;
  long long GetRectangularSelectionAnchor() const;
  long long GetRectangularSelectionAnchorVirtualSpace() const;
  long long GetRectangularSelectionCaret() const;
  long long GetRectangularSelectionCaretVirtualSpace() const;
  long long GetRectangularSelectionModifier() const;
  long long GetSelectionNAnchor(int selection) const;
  long long GetSelectionNAnchorVirtualSpace(int selection) const;
  long long GetSelectionNCaret(int selection) const;
  long long GetSelectionNCaretVirtualSpace(int selection) const;
  long long GetSelectionNEnd(int selection) const;
  long long GetSelectionNStart(int selection) const;
  long long GetSelections() const;
  long long GetVirtualSpaceOptions() const;
  long long RotateSelection();
  long long SetAdditionalCaretForeground(const unsigned int& fore);
  long long SetAdditionalCaretsBlink(bool additionalCaretsBlink);
  long long SetAdditionalCaretsVisible(bool additionalCaretsVisible);
  long long SetAdditionalSelAlpha(int alpha);
  long long SetAdditionalSelBackground(const unsigned int& back);
  long long SetAdditionalSelectionTyping(bool additionalSelectionTyping);
  long long SetAdditionalSelForeground(const unsigned int& fore);
  long long SetMainSelection(int selection);
  long long SetMultipleSelection(bool multipleSelection);
  long long SetRectangularSelectionAnchor(int anchor);
  long long SetRectangularSelectionAnchorVirtualSpace(int space);
  long long SetRectangularSelectionCaret(int caret);
  long long SetRectangularSelectionCaretVirtualSpace(int space);
  long long SetRectangularSelectionModifier(int modifier);
  long long SetSelectionInt(int caret, int anchor);
  long long SetSelectionNAnchor(int selection, int anchor);
  long long SetSelectionNAnchorVirtualSpace(int selection, int space);
  long long SetSelectionNCaret(int selection, int caret);
  long long SetSelectionNCaretVirtualSpace(int selection, int space);
  long long SetSelectionNEnd(int selection, int caret);
  long long SetSelectionNStart(int selection, int anchor);
  long long SetVirtualSpaceOptions(int virtualSpaceOptions);
  long long SwapMainAnchorCaret();

  // --- positions, lines and measures ---
  // The caret's line, the start of that line, the caret's byte offset in it.
  long long GetCurrentLine();
  long long GetFirstPositionInCurrentLine();
  long long GetPositionInCurrentLine() const;
  // The line that holds the end of the text.
  long long GetLastLineIndex() const;
  void PointFromPosition(int pos, int& x, int& y);
  long long CharPositionFromPoint(int x, int y);
  long long CharPositionFromPointClose(int x, int y);
  long long CountCharacters(int start, int end);
  long long FindColumn(int line, int column);
  long long GetColumn(int pos) const;
  long long GetFirstVisibleLine() const;
  long long GetLineCount() const;
  long long GetLineEndPosition(int line) const;
  long long LineFromPosition(int pos);
  long long LineLength(int line);
  long long LinesOnScreen() const;
  long long PositionAfter(int pos);
  long long PositionBefore(int pos);
  long long PositionFromLine(int line);
  long long PositionFromPoint(int x, int y);
  long long PositionFromPointClose(int x, int y);
  long long TextHeight(int line);
  long long TextWidth(int style, const ox3::cOxString& text);
  long long TextWidthStd(int style, const std::string& text);
  long long WordEndPosition(int pos, bool onlyWordCharacters);
  long long WordStartPosition(int pos, bool onlyWordCharacters);

  // ==== scrolling and how the text looks (cOxScintillaMessagesView.cpp) ====

  // --- scrolling ---
  // One SCI_LINESCROLL each, measured from the caret: towards a line, and
  // towards a column of the caret's line.
  void ScrollToLine(int line);
  void ScrollToColumn(int column);
  bool GetEndAtLastLine() const;
  long long GetScrollWidth() const;
  bool GetScrollWidthTracking() const;
  bool GetUseHorizontalScrollBar() const;
  bool GetUseVerticalScrollBar() const;
  long long GetXOffset() const;
  long long LineScroll(int columns, int lines);
  long long SetEndAtLastLine(bool endAtLastLine);
  long long SetFirstVisibleLine(int displayLine);
  long long SetScrollWidth(int pixelWidth);
  long long SetScrollWidthTracking(bool tracking);
  long long SetUseHorizontalScrollBar(bool visible);
  long long SetUseVerticalScrollBar(bool visible);
  long long SetVisiblePolicy(int visiblePolicy, int visibleSlop);
  long long SetXCaretPolicy(int caretPolicy, int caretSlop);
  long long SetXOffset(int xOffset);
  long long SetYCaretPolicy(int caretPolicy, int caretSlop);

  // --- white space, end-of-line view and overtype ---
  long long GetControlCharSymbol() const;
  long long GetExtraAscent() const;
  long long GetExtraDescent() const;
  bool GetOvertype() const;
  bool GetViewEOL() const;
  long long GetViewWhiteSpace() const;
  long long GetWhitespaceSize() const;
  long long SetControlCharSymbol(int symbol);
  long long SetExtraAscent(int extraAscent);
  long long SetExtraDescent(int extraDescent);
  long long SetOvertype(bool overType);
  long long SetViewEOL(bool visible);
  long long SetViewWhiteSpace(int viewWS);
  long long SetWhitespaceBackground(bool useSetting, const unsigned int& back);
  long long SetWhitespaceForeground(bool useSetting, const unsigned int& fore);
  long long SetWhitespaceSize(int size);

  // --- caret, selection and hotspot colours ---
  unsigned int GetCaretForeground() const;
  long long GetCaretLineBackAlpha() const;
  unsigned int GetCaretLineBackground() const;
  bool GetCaretLineVisible() const;
  long long GetCaretPeriod() const;
  long long GetCaretSticky() const;
  long long GetCaretStyle() const;
  long long GetCaretWidth() const;
  unsigned int GetHotspotActiveBackground() const;
  unsigned int GetHotspotActiveForeground() const;
  bool GetHotspotActiveUnderline() const;
  bool GetHotspotSingleLine() const;
  long long GetSelAlpha() const;
  bool GetSelEOLFilled() const;
  long long SetCaretForeground(const unsigned int& fore);
  long long SetCaretLineBackAlpha(int alpha);
  long long SetCaretLineBackground(const unsigned int& back);
  long long SetCaretLineVisible(bool show);
  long long SetCaretPeriod(int periodMilliseconds);
  long long SetCaretSticky(int useCaretStickyBehaviour);
  long long SetCaretStyle(int caretStyle);
  long long SetCaretWidth(int pixelWidth);
  long long SetHotspotActiveBackground(bool useSetting, const unsigned int& back);
  long long SetHotspotActiveForeground(bool useSetting, const unsigned int& fore);
  long long SetHotspotActiveUnderline(bool underline);
  long long SetHotspotSingleLine(bool singleLine);
  long long SetSelAlpha(int alpha);
  long long SetSelBackground(bool useSetting, const unsigned int& back);
  long long SetSelEOLFilled(bool filled);
  long long SetSelForeground(bool useSetting, const unsigned int& fore);
  long long ToggleCaretSticky();

  // --- tabs and indentation ---
  bool GetBackSpaceUnIndents() const;
  long long GetHighlightGuide() const;
  long long GetIndent() const;
  long long GetIndentationGuides() const;
  long long GetLineIndentation(int line) const;
  long long GetLineIndentPosition(int line) const;
  bool GetTabIndents() const;
  long long GetTabWidth() const;
  bool GetUseTabs() const;
  long long SetBackSpaceUnIndents(bool bsUnIndents);
  long long SetHighlightGuide(int column);
  long long SetIndent(int indentSize);
  long long SetIndentationGuides(int indentView);
  long long SetLineIndentation(int line, int indentation);
  long long SetTabIndents(bool tabIndents);
  long long SetTabWidth(int tabWidth);
  long long SetUseTabs(bool useTabs);

  // --- line wrapping and layout ---
  long long GetLayoutCache() const;
  long long GetPositionCacheSize() const;
  long long GetWrapIndentMode() const;
  long long GetWrapMode() const;
  long long GetWrapStartIndent() const;
  long long GetWrapVisualFlags() const;
  long long GetWrapVisualFlagsLocation() const;
  long long LinesJoin();
  long long LinesSplit(int pixelWidth);
  long long SetLayoutCache(int cacheMode);
  long long SetPositionCacheSize(int size);
  long long SetWrapIndentMode(int wrapIndentMode);
  long long SetWrapMode(int wrapMode);
  long long SetWrapStartIndent(int indent);
  long long SetWrapVisualFlags(int wrapVisualFlags);
  long long SetWrapVisualFlagsLocation(int wrapVisualFlagsLocation);
  long long WrapCount(int docLine);

  // --- zoom ---
  long long GetZoom() const;
  long long SetZoom(int zoomInPoints);

  // --- long-line edge ---
  unsigned int GetEdgeColour() const;
  long long GetEdgeColumn() const;
  long long GetEdgeMode() const;
  long long SetEdgeColour(const unsigned int& edgeColour);
  long long SetEdgeColumn(int column);
  long long SetEdgeMode(int edgeMode);

  // ==== margins and what marks the text (cOxScintillaMessagesMargins.cpp) ====

  // --- margins ---
  void SetMargins(int left, int right);
  long long GetMarginCursor(int margin) const;
  long long GetMarginLeft() const;
  long long GetMarginMask(int margin) const;
  long long GetMarginOptions() const;
  long long GetMarginRight() const;
  bool GetMarginSensitive(int margin) const;
  long long GetMarginType(int margin) const;
  long long GetMarginWidth(int margin) const;
  long long MarginGetStyle(int line) const;
  long long MarginGetStyleOffset() const;
  long long MarginSetStyle(int line, int style);
  long long MarginSetStyleOffset(int style);
  long long MarginSetStyles(int line, const char* styles);
  long long MarginSetText(int line, const ox3::cOxString& text);
  long long MarginTextClearAll();
  long long SetFoldMarginColour(bool useSetting, const unsigned int& back);
  long long SetFoldMarginHiColour(bool useSetting, const unsigned int& fore);
  long long SetMarginCursor(int margin, int cursor);
  long long SetMarginLeft(int pixelWidth);
  long long SetMarginMask(int margin, int mask);
  long long SetMarginOptions(int marginOptions);
  long long SetMarginRight(int pixelWidth);
  long long SetMarginSensitive(int margin, bool sensitive);
  long long SetMarginType(int margin, int marginType);
  long long SetMarginWidth(int margin, int pixelWidth);

  // --- annotations ---
  long long AnnotationClearAll();
  long long AnnotationGetLines(int line) const;
  long long AnnotationGetStyle(int line) const;
  long long AnnotationGetStyleOffset() const;
  long long AnnotationGetVisible() const;
  long long AnnotationSetStyle(int line, int style);
  long long AnnotationSetStyleOffset(int style);
  long long AnnotationSetStyles(int line, const char* styles);
  long long AnnotationSetText(int line, const ox3::cOxString& text);
  long long AnnotationSetVisible(int visible);

  // --- markers ---
  // The symbol, then its foreground, then its background.
  void MarkerDefine(int marker, int symbol, unsigned int foreground, unsigned int background);
  long long GetMarkerSymbolDefined(int markerNumber);
  long long MarkerAdd(int line, int markerNumber);
  long long MarkerAddSet(int line, int markerSet);
  long long MarkerDefineRGBAImage(int markerNumber, const unsigned char* pixels);
  long long MarkerDelete(int line, int markerNumber);
  long long MarkerDeleteAll(int markerNumber);
  long long MarkerDeleteHandle(int markerHandle);
  long long MarkerEnableHighlight(bool enabled);
  long long MarkerGet(int line);
  long long MarkerLineFromHandle(int markerHandle);
  long long MarkerNext(int lineStart, int markerMask);
  long long MarkerPrevious(int lineStart, int markerMask);
  long long MarkerSetAlpha(int markerNumber, int alpha);
  long long MarkerSetBackground(int markerNumber, unsigned int back);
  long long MarkerSetBackgroundSelected(int markerNumber, const unsigned int& back);
  long long MarkerSetForeground(int markerNumber, unsigned int fore);

  // --- indicators ---
  long long FindIndicatorFlash(int start, int end);
  long long FindIndicatorHide();
  long long FindIndicatorShow(int start, int end);
  long long GetIndicatorCurrent() const;
  long long GetIndicatorValue() const;
  long long IndicatorAllOnFor(int pos);
  long long IndicatorClearRange(int start, int lengthClear);
  long long IndicatorEnd(int indicator, int pos);
  long long IndicatorFillRange(int start, int lengthFill);
  long long IndicatorGetAlpha(int indicator) const;
  unsigned int IndicatorGetForeground(int indicator) const;
  long long IndicatorGetOutlineAlpha(int indicator) const;
  long long IndicatorGetStyle(int indicator) const;
  bool IndicatorGetUnder(int indicator) const;
  long long IndicatorSetAlpha(int indicator, int alpha);
  long long IndicatorSetForeground(int indicator, unsigned int fore);
  long long IndicatorSetOutlineAlpha(int indicator, int alpha);
  long long IndicatorSetStyle(int indicator, int indicatorStyle);
  long long IndicatorSetUnder(int indicator, bool under);
  long long IndicatorStart(int indicator, int pos);
  long long IndicatorValueAt(int indicator, int pos);
  long long SetIndicatorCurrent(int indicator);
  long long SetIndicatorValue(int value);

  // --- brace highlighting ---
  long long BraceBadLight(int pos);
  long long BraceBadLightIndicator(bool useSetting, int indicator);
  long long BraceHighlight(int posA, int posB);
  long long BraceHighlightIndicator(bool useSetting, int indicator);
  long long BraceMatch(int pos, int maxReStyle);

  // --- folding and line visibility ---
  long long ContractedFoldNext(int lineStart);
  long long DocLineFromVisible(int displayLine);
  long long EnsureVisible(int line);
  long long EnsureVisibleEnforcePolicy(int line);
  bool GetAllLinesVisible() const;
  bool GetFoldExpanded(int line) const;
  long long GetFoldLevel(int line) const;
  long long GetFoldParent(int line) const;
  long long GetLastChild(int line, int level) const;
  bool GetLineVisible(int line) const;
  long long HideLines(int lineStart, int lineEnd);
  long long SetFoldExpanded(int line, bool expanded);
  long long SetFoldFlags(int flags);
  long long SetFoldLevel(int line, int level);
  long long ShowLines(int lineStart, int lineEnd);
  long long ToggleFold(int line);
  long long VisibleFromDocLine(int docLine);

  // ==== styles and lexers (cOxScintillaMessagesStyles.cpp) ====

  // --- styling by the lexer ---
  // Nothing for a length of 0 or less.
  void SetStyling(int length, int style);
  // The start of the line that holds the end of the styled text.
  long long GetPositionToStartStylingFrom();
  // Has the lexer style at least to pos and to the end of the last line on
  // screen; nothing when it already has.
  void EnsureIsStyledToPosition(int pos);
  long long ChangeLexerState(int start, int end);
  long long GetEndStyled() const;
  long long GetLineState(int line) const;
  long long GetMaxLineState() const;
  long long GetStyleBits() const;
  long long GetStyleBitsNeeded() const;
  long long SetLineState(int line, int state);
  long long SetStyleBits(int bits);
  long long SetStyleBytes(int length, const char* styles);
  long long StartStyling(int start, int unused);

  // --- style definition ---
  // Size, face, bold, italic and underline, in this order.
  void StyleSetFontAttr(int style, int size, const ox3::cOxString& faceName, bool bold, bool italic, bool underline);
  // A Pango font description; one without a size (or not understood)
  // changes nothing. Never underlined.
  void StyleSetFont(int style, const std::string& fontDescription);
  long long StyleClearAll();
  unsigned int StyleGetBackground(int style) const;
  bool StyleGetBold(int style) const;
  long long StyleGetCase(int style) const;
  bool StyleGetChangeable(int style) const;
  long long StyleGetCharacterSet(int style) const;
  bool StyleGetEOLFilled(int style) const;
  unsigned int StyleGetForeground(int style) const;
  bool StyleGetHotSpot(int style) const;
  bool StyleGetItalic(int style) const;
  long long StyleGetSize(int style) const;
  long long StyleGetSizeFractional(int style) const;
  bool StyleGetUnderline(int style) const;
  bool StyleGetVisible(int style) const;
  long long StyleGetWeight(int style) const;
  long long StyleResetDefault();
  long long StyleSetBackground(int style, unsigned int back);
  long long StyleSetBold(int style, bool bold);
  long long StyleSetCase(int style, int caseVisible);
  long long StyleSetChangeable(int style, bool changeable);
  long long StyleSetEOLFilled(int style, bool eolFilled);
  long long StyleSetFaceName(int style, const ox3::cOxString& fontName);
  long long StyleSetFaceNameStd(int style, const std::string& fontName);
  long long StyleSetForeground(int style, unsigned int fore);
  long long StyleSetHotSpot(int style, bool hotspot);
  long long StyleSetItalic(int style, bool italic);
  long long StyleSetSize(int style, int sizePoints);
  long long StyleSetSizeFractional(int style, int sizeHundredthPoints);
  long long StyleSetUnderline(int style, bool underline);
  long long StyleSetVisible(int style, bool visible);
  long long StyleSetWeight(int style, int weight);

  // --- lexer, properties and key words ---
  // The end is clipped to the text's length; -1 stays (to the end).
  long long Colourise(int start, int end);
  // Answered by the host widget (gtkOxScintilla): lexer by number, by name,
  // and a lexer library to load once.
  long long SetLexer(int lexer);
  long long SetLexerLanguage(const ox3::cOxString& name);
  long long LoadLexerLibrary(const ox3::cOxString& path);
  long long GetLexer() const;
  long long GetPropertyInt(const ox3::cOxString& key, int defaultValue) const;
  long long PrivateLexerCall(int operation, void* pointer);
  long long PropertyType(const ox3::cOxString& name);
  long long SetKeyWords(int keyWordSet, const ox3::cOxString& keyWords);
  long long SetKeyWordsStd(int keyWordSet, const std::string& keyWords);
  long long SetProperty(const ox3::cOxString& key, const ox3::cOxString& value);
  long long SetPropertyStd(const std::string& key, const std::string& value);

  // ==== completion lists and call tips (cOxScintillaMessagesCompletion.cpp) ====

  // --- auto-completion and user lists ---
  // Cancels an open auto-completion list, then an open call tip.
  void CodeCompletionOff();
  bool AutoCompActive();
  long long AutoCompCancel();
  long long AutoCompComplete();
  bool AutoCompGetAutoHide() const;
  bool AutoCompGetCancelAtStart() const;
  long long AutoCompGetCaseInsensitiveBehaviour() const;
  bool AutoCompGetChooseSingle() const;
  long long AutoCompGetCurrent() const;
  bool AutoCompGetDropRestOfWord() const;
  bool AutoCompGetIgnoreCase() const;
  long long AutoCompGetMaxHeight() const;
  long long AutoCompGetMaxWidth() const;
  long long AutoCompGetSeparator() const;
  long long AutoCompGetTypeSeparator() const;
  long long AutoCompPosStart();
  long long AutoCompSelect(const ox3::cOxString& select);
  long long AutoCompSetAutoHide(bool autoHide);
  long long AutoCompSetCancelAtStart(bool cancel);
  long long AutoCompSetCaseInsensitiveBehaviour(int behaviour);
  long long AutoCompSetChooseSingle(bool chooseSingle);
  long long AutoCompSetDropRestOfWord(bool dropRestOfWord);
  long long AutoCompSetFillUps(const ox3::cOxString& characterSet);
  long long AutoCompSetIgnoreCase(bool ignoreCase);
  long long AutoCompSetMaxHeight(int rowCount);
  long long AutoCompSetMaxWidth(int characterCount);
  long long AutoCompSetSeparator(int separatorCharacter);
  long long AutoCompSetTypeSeparator(int separatorCharacter);
  long long AutoCompShow(int lengthEntered, const ox3::cOxString& itemList);
  long long AutoCompShowStd(int lengthEntered, const std::string& itemList);
  long long AutoCompStops(const ox3::cOxString& characterSet);
  long long ClearRegisteredImages();
  long long UserListShow(int listType, const ox3::cOxString& itemList);

  // --- call tips ---
  bool CallTipActive();
  long long CallTipCancel();
  long long CallTipPosAtStart();
  long long CallTipSetBackground(const unsigned int& back);
  long long CallTipSetForeground(const unsigned int& fore);
  long long CallTipSetForegroundHighlight(const unsigned int& fore);
  long long CallTipSetHighlight(int highlightStart, int highlightEnd);
  long long CallTipSetPosition(bool above);
  long long CallTipShow(int pos, const ox3::cOxString& definition);
  long long CallTipShowStd(int pos, const std::string& definition);
  long long CallTipUseStyle(int tabSize);

  // ==== keyboard commands and key bindings (cOxScintillaMessagesKeys.cpp) ====

  // --- keyboard commands (no argument) ---
  long long BackTab();
  long long Cancel();
  long long CharLeft();
  long long CharLeftExtend();
  long long CharLeftRectExtend();
  long long CharRight();
  long long CharRightExtend();
  long long CharRightRectExtend();
  long long DeleteBack();
  long long DeleteBackNotLine();
  long long DelLineLeft();
  long long DelLineRight();
  long long DelWordLeft();
  long long DelWordRight();
  long long DelWordRightEnd();
  long long DocumentEnd();
  long long DocumentEndExtend();
  long long DocumentStart();
  long long DocumentStartExtend();
  long long EditToggleOvertype();
  long long FormFeed();
  long long Home();
  long long HomeDisplay();
  long long HomeDisplayExtend();
  long long HomeExtend();
  long long HomeRectExtend();
  long long HomeWrap();
  long long HomeWrapExtend();
  long long LineCopy();
  long long LineCut();
  long long LineDelete();
  long long LineDown();
  long long LineDownExtend();
  long long LineDownRectExtend();
  long long LineDuplicate();
  long long LineEnd();
  long long LineEndDisplay();
  long long LineEndDisplayExtend();
  long long LineEndExtend();
  long long LineEndRectExtend();
  long long LineEndWrap();
  long long LineEndWrapExtend();
  long long LineScrollDown();
  long long LineScrollUp();
  long long LineTranspose();
  long long LineUp();
  long long LineUpExtend();
  long long LineUpRectExtend();
  long long LowerCase();
  long long MoveSelectedLinesDown();
  long long MoveSelectedLinesUp();
  long long NewLine();
  long long PageDown();
  long long PageDownExtend();
  long long PageDownRectExtend();
  long long PageUp();
  long long PageUpExtend();
  long long PageUpRectExtend();
  long long ParaDown();
  long long ParaDownExtend();
  long long ParaUp();
  long long ParaUpExtend();
  long long ScrollToEnd();
  long long ScrollToStart();
  long long SelectionDuplicate();
  long long StutteredPageDown();
  long long StutteredPageDownExtend();
  long long StutteredPageUp();
  long long StutteredPageUpExtend();
  long long Tab();
  long long UpperCase();
  long long VCHome();
  long long VCHomeDisplay();
  long long VCHomeDisplayExtend();
  long long VCHomeExtend();
  long long VCHomeRectExtend();
  long long VCHomeWrap();
  long long VCHomeWrapExtend();
  long long VerticalCentreCaret();
  long long WordLeft();
  long long WordLeftEnd();
  long long WordLeftEndExtend();
  long long WordLeftExtend();
  long long WordPartLeft();
  long long WordPartLeftExtend();
  long long WordPartRight();
  long long WordPartRightExtend();
  long long WordRight();
  long long WordRightEnd();
  long long WordRightEndExtend();
  long long WordRightExtend();
  long long ZoomIn();
  long long ZoomOut();

  // --- key bindings ---
  // key | modifiers << 16 in wParam.
  long long CmdKeyAssign(int key, int modifiers, int command);
  long long CmdKeyClear(int key, int modifiers);
  // Clears every binding, then SetDefaultNullCmdKeys.
  void CmdKeyClearAll();
  // Sends the command itself as the message.
  long long CmdKeyExecute(int command);
  // Control with that key does nothing.
  void SetDefaultNullCmdKey(char key);
  // Binds nothing: the hook of the constructor and of CmdKeyClearAll.
  void SetDefaultNullCmdKeys() {}

  // ==== documents, settings and conversions (cOxScintillaMessages.cpp) ====

  // --- documents ---
  long long AddRefDocument(void* doc);
  long long CreateDocument(int bytes, int documentOptions);
  long long CreateLoader(int bytes, int documentOptions);
  long long GetDocPointer() const;
  long long ReleaseDocument(void* doc);
  long long SetDocPointer(void* doc);

  // --- images ---
  long long RegisterRGBAImage(int type, const unsigned char* pixels);
  long long RGBAImageSetHeight(int height);
  long long RGBAImageSetScale(int scalePercent);
  long long RGBAImageSetWidth(int width);

  // --- printing ---
  long long GetPrintColourMode() const;
  long long GetPrintMagnification() const;
  long long GetPrintWrapMode() const;
  long long SetPrintColourMode(int mode);
  long long SetPrintMagnification(int magnification);
  long long SetPrintWrapMode(int wrapMode);

  // --- notifications, focus, cursor and other settings ---
  bool GetBufferedDraw() const;
  long long GetCodePage() const;
  long long GetFontQuality() const;
  long long GetIdentifier() const;
  long long GetModEventMask() const;
  bool GetMouseDownCaptures() const;
  long long GetMouseDwellTime() const;
  long long GetMultiPaste() const;
  long long GetSCICursor() const;
  bool GetSCIFocus() const;
  long long GetStatus() const;
  long long GetTechnology() const;
  bool GetTwoPhaseDraw() const;
  long long GrabSCIFocus();
  long long SetBufferedDraw(bool buffered);
  long long SetCodePage(int codePage);
  long long SetFontQuality(int fontQuality);
  long long SetIdentifier(int identifier);
  long long SetModEventMask(int eventMask);
  long long SetMouseDownCaptures(bool captures);
  long long SetMouseDwellTime(int periodMilliseconds);
  long long SetMultiPaste(int multiPaste);
  long long SetSCICursor(int cursorType);
  long long SetSCIFocus(bool focus);
  long long SetStatus(int status);
  long long SetTechnology(int technology);
  long long SetTwoPhaseDraw(bool twoPhase);
  long long StartRecord();
  long long StopRecord();
  long long UsePopUp(int popUpMode);

  // --- added messages of this system ---
  // The drop caret's document position; -1 when no drop is under way.
  long long GetCurrentDragPosition() const;
  // A drag that started in this control is in progress.
  bool GetIsInDragDrop() const;
  // The undo history's slot for the next action: one past the action just
  // recorded; undo lowers it, redo raises it.
  long long GetCurrentUndoAction();

  // --- raw access ---
  long long SendMessage(unsigned long long message, unsigned long long wParam, unsigned long long lParam) const;
  long long SendMsg(unsigned long long message, unsigned long long wParam, unsigned long long lParam) const;

  // --- conversions ---
  // low | high << 16.
  long makeLong(int low, int high) const;
  const char* platform2sciString(const ox3::cOxString& text) const;
  // The bytes with trailing NUL bytes dropped.
  ox3::cOxString sci2platformString(const char* text, unsigned int length) const;
  ox3::cOxString sci2platformString(const char* text) const;
  // Colours pass unchanged: the control and the framework share the layout.
  long platformColourAsLong(const unsigned int& colour) const;
  unsigned int platformColourFromLong(long colour) const;

  // --- fixed answers ---
  // Send nothing: 0, -1 (nothing found), and no effect.
  int FindChangedLine(int, int) const { return 0; }
  long long FindText(int, int, const ox3::cOxString&, int, int*) { return -1; }
  void pNot(const SCNotification&) {}
  void SetChangeCollection(bool) {}

 protected:
  // The scratch buffer with room for at least `need` bytes, its used
  // length and fourth count set to 0. It grows to `need`, or by 16 bytes
  // when that is more, keeping the used bytes.
  char* scratchBuffer(std::size_t need);

 private:
  std::unique_ptr<char[]> scratch_;
  int scratchUsed_ = 0;
  std::size_t scratchCapacity_ = 0;
  int scratchFourth_ = 0;
  // The form the loaded file was read in: the kind (ox3::cOxTextEncoding)
  // it was converted from, 0 for bytes taken as they are, and whether a
  // byte-order mark came first.
  struct cLoadedForm {
    int encoding = 0;
    bool mark = false;
  };
  void putLoadedText(const char* text, std::size_t length, bool undoable);
  void followLineEnds(const char* text, std::size_t length);
  // The failure's words for the character at a byte offset of the text.
  std::string unconvertibleText(const char* text, std::size_t at);
  cLoadedForm loadedForm_;
  bool loading_ = false;
  bool inhomogeneousEol_ = false;
  std::string saveFailure_;
};

extern template class cOxScintillaMessages<gtkOxScintilla>;

#endif  // OX_EDITOR_HOST_COXSCINTILLAMESSAGES_H
