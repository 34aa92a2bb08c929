#ifndef OX_GUI_TREEGRID_WXTREEGRIDDATAWINDOWIMPL_H
#define OX_GUI_TREEGRID_WXTREEGRIDDATAWINDOWIMPL_H

#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/templates/cOxWidget.h"
#include "gui/treegrid/wxTreeGridElement.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class gtkOxEditedText;

// The scrolled child of a tree grid that shows the cells. It keeps no
// data: each frame asks the client for the type, value, bitmap, colours and
// enabled state of the cells on screen only, and reads rows, columns,
// widths, selection and groups from the grid's geometry. It turns the mouse
// into selections (telling the client), clicks, context-menu and drag
// requests, column resizing and group toggles; it edits one cell at a time
// in place and writes a changed value back through the client.
//
// Event positions are content coordinates; drawing uses window coordinates
// (content less the view start); grid coordinates add rowHeaderWidth and
// colHeaderHeight. The data window owns its editor widget; the client and
// the geometry belong to the grid and outlive it. GUI thread only.
class wxTreeGridDataWindowImpl : public cOxScrolledWidget<gtkOxWidget>, public wxTreeGridElementBase {
 public:
  static constexpr unsigned none = static_cast<unsigned>(-1);
  // Posted by the editor when it loses the keyboard focus.
  static constexpr long editorFocusLostEvent = 2014;
  // Entry i of the enumeration menu.
  static constexpr long firstEnumEvent = 12015;
  // Page counts of scrollPage that go straight to the end and the start.
  static constexpr int pagesToEnd = 100000;
  static constexpr int pagesToStart = -10000;

  wxTreeGridDataWindowImpl(gtkOxWidget* parent, wxTreeGridVirtual& client, wxTreeGridGeometry& geometry);
  ~wxTreeGridDataWindowImpl() override;
  wxTreeGridDataWindowImpl(const wxTreeGridDataWindowImpl&) = delete;
  wxTreeGridDataWindowImpl& operator=(const wxTreeGridDataWindowImpl&) = delete;

  // --- drawing ---
  void redraw();
  // x in window coordinates; -1 removes the line.
  void drawDataWindowColResizeLine(int x);
  void clearDataWindowColResizeLine();
  void resetPaintFlags();
  // The column's kind, or the cell's for a per-cell column.
  treeGridVirtual::data_type getColOrCellDataType(unsigned column, unsigned row);

  // --- mouse and selection ---
  // True only for a position on a cell of a visible row and shown column.
  bool hitTest(int x, int y, unsigned& totalRow, unsigned& visibleRow, unsigned& totalColumn,
               unsigned& effectiveColumn) const;
  // The rows and group marks the window shows mapped as they stand, not
  // as the last paint left them: a press that comes before the paint after
  // a change (a group opened by the program, rows added) meets what it sees.
  void mapShownRows();
  void setLastSelectedDataRow(unsigned visibleRow, unsigned dataRow, bool extended);
  unsigned getLastSelectedDataRow() const { return anchorDataRow; }
  void clearSelectionFlags();
  void clearScheduledOperations();
  void processRowMouseWheel(int delta);
  void processColMouseWheel(int delta);
  // Switches a tool tip off whose cell or text no longer holds.
  void checkIfToolTipIsStillOk();
  void resetCursor();

  // --- in-place editing ---
  void showTextEditor(unsigned column, unsigned row);
  // Writes a changed text back; nothing without an edit.
  void hideTextEditor();
  // Return and Escape while editing; true when used.
  bool handleKeyDownByEditor(oxSystemSettings::key_code_type key, const std::string& text);
  bool handleKeyUpByEditor(oxSystemSettings::key_code_type, const std::string&, bool) { return false; }
  bool checkTextEditorShown() const { return editorShown; }
  // The cell the in-place editor or choice menu belongs to.
  unsigned getEditedRow() const { return editedRow; }
  unsigned getEditedColumn() const { return editedColumn; }
  gtkOxEditedText* getTextEditor() const { return editor; }

  // --- groups ---
  void expand(unsigned index);
  void expandedBySoftware(unsigned index) { expand(index); }
  // Toggles when the client consents or consent is not needed.
  void expandedByUser(unsigned index);
  void expanderActivatedByUser(unsigned index);
  // Sets the state and the visible-row count without redrawing.
  void expandNoRefresh(unsigned index, bool expand);
  void unselectExpander();
  void setDefaults();
  // The mark of an expander starting at this cell, under content x.
  bool expanderHitTest(int x, unsigned totalRow, unsigned visibleRow, unsigned effectiveColumn,
                       unsigned& expander) const;
  bool expanderHitTestImpl(int x, unsigned totalRow, unsigned visibleRow, unsigned effectiveColumn,
                           unsigned& expander, bool onMarkOnly, unsigned& level) const;

  // --- scrolling, sizing and keys ---
  // Places the window in the grid's area below and right of the headers.
  void resize(int x, int y, int width, int height);
  void updateScrollbars();
  void updateScrollbars(int width, int height);
  void updateScrollbarsAndLayout(int width, int height);
  // True when the last column was widened to fill the window.
  bool adjustLastColWidth(int availableWidth, int availableHeight, int& contentWidth, int& contentHeight);
  void removeScrollBars(bool horizontal, bool vertical);
  // Steps of the scroll bars.
  void scroll(int dx, int dy);
  // pagesToEnd pages: to the end; pagesToStart: to the start.
  void scrollPage(int pages);
  void scrollPageX(int pages);
  // Brings the row into view, expanding collapsed groups around it.
  void ensureVisible(unsigned dataRow);

  // --- events ---
  void on_show() override;
  void on_display() override;
  void on_enter(int x, int y) override;
  void on_leave() override;
  void on_motion(int x, int y) override;
  bool on_mouseWheel(int delta) override;
  void on_leftDown(int x, int y) override;
  void on_doubleLeftDown(int x, int y) override;
  void on_leftUp(int x, int y) override;
  void on_rightDown(int x, int y) override;
  void on_rightUp(int x, int y) override;
  void on_size(int width, int height) override;
  // Space toggles the check box of the selected row (of the selected cell
  // when cells are selected) as a click on it does; false when there is
  // none to toggle.
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  bool on_keyUp(oxSystemSettings::key_code_type, const std::string&, bool) override { return false; }
  void on_commandEvent(long id) override;
  void on_scrolled(int dx, int dy) override;
  void on_focusLost() override {}

  wxTreeGridVirtual& client;
  // Window x of the resize line, -1 for none.
  int resizeLine = -1;
  // Column whose right border is dragged; -1 the row header's border.
  int resizeColumn = 0;
  bool resizeArmed = false;
  // The grid sets it too, so a border drag may pass into the row header.
  bool resizeDragging = false;

 private:
  enum paintState { paintNone, paintSelectedEnabled, paintSelectedDisabled, paintPlainEnabled, paintPlainDisabled };
  enum releaseOperation { releaseNone = 0, releaseClearCells = 1, releaseCell = 3, releaseRow = 4, releaseClearRows = 5 };

  // --- frame ---
  void computeUpdateRegion();
  void setGridBrush(gtkOxMemoryDrawContext& dc, bool selected, bool enabled);
  void forcePaintState(gtkOxMemoryDrawContext& dc, bool selected, bool enabled);
  void drawRectanglesForSelectedColumns(gtkOxMemoryDrawContext& dc);
  void drawSingleLevelPlainCellData(gtkOxMemoryDrawContext& dc, unsigned firstRow, unsigned lastRow,
                                    unsigned firstColumn);
  void drawSingleLevelPlainCellDataInverted(gtkOxMemoryDrawContext& dc, unsigned firstColumn, unsigned lastColumn,
                                            unsigned firstRow);
  void drawSingleCellStandard(gtkOxMemoryDrawContext& dc, unsigned dataRow, unsigned totalColumn, int x0, int x1,
                              int y, int indent);
  // x is where the content starts inside the cell [cellX0, cellX1).
  void drawCellContent(gtkOxMemoryDrawContext& dc, unsigned dataRow, unsigned totalColumn, int cellX0, int x,
                       int cellX1, int y, bool selected, bool enabled, bool fill);
  void drawCheckBox(gtkOxMemoryDrawContext& dc, int x, int y, bool checked, bool enabled, bool selected);
  void drawTextInEditor(gtkOxMemoryDrawContext& dc, int x, int y, int x1);
  void drawGrid(gtkOxMemoryDrawContext& dc);
  bool cellSelected(unsigned dataRow, unsigned totalColumn) const;
  int screenColumnStart(unsigned index) const;
  int screenColumnEnd(unsigned index) const;
  unsigned screenColumns() const;
  // The visible rows of the update region: its screen columns when inverted.
  unsigned firstVisibleRow() const;
  unsigned lastVisibleRow() const;

  // --- groups ---
  void drawSingleLevel(gtkOxMemoryDrawContext& dc);
  // The cells of one row for effective columns in [columnBegin, columnEnd);
  // the cell of the expander (none for a plain row) leaves room for its mark.
  void drawRow(gtkOxMemoryDrawContext& dc, unsigned visibleRow, unsigned totalRow, unsigned columnBegin,
               unsigned columnEnd, unsigned expanderIndex);
  void drawCellDataMultiLevel(gtkOxMemoryDrawContext& dc);
  void drawExpanderBitmap(gtkOxMemoryDrawContext& dc, unsigned index, int x, int y, bool selected);
  void drawExpanderMarks(gtkOxMemoryDrawContext& dc);

  // --- mouse ---
  void processRowSelection(unsigned visibleRow, unsigned totalRow, bool shift, bool control);
  void processElementSelection(unsigned visibleRow, unsigned totalRow, unsigned effectiveColumn, bool shift,
                               bool control);
  // Total rows of visible rows [lo, hi] in order.
  std::vector<unsigned> totalRowsBetween(unsigned lo, unsigned hi);
  bool anchorIsStale() const;
  void startEditing(unsigned totalColumn, unsigned dataRow, bool scheduling);
  // The cell is edited in the text editor (text and number cells).
  bool takesTypedText(unsigned column, unsigned row);
  // The steps of startEditing.
  void writeIfChanged(unsigned column, unsigned row, const std::string& text);
  void showEnumMenu(unsigned column, unsigned row);
  // The cell's dialog, opened on its value before editing (current).
  void editInDialog(treeGridVirtual::data_type type, unsigned column, unsigned row, const std::string& current);
  // The folder or save-file dialog; false when the user cancels it.
  bool editFileNameInDialog(treeGridVirtual::data_type type, unsigned column, unsigned row,
                            const std::string& current);
  bool toggleSelectedCheckBox();
  void showPopupMenu(const std::vector<std::string>& labels, const std::vector<bool>& enabled, long long current);
  void handleMenuSelection(long id);
  void showContextMenu(int x, int y);
  void startCellDragAndDrop(int x, int y, bool control);
  void startToolTip(unsigned totalRow, unsigned totalColumn, unsigned level);
  void toolTipOff();
  void clearPress();
  void handleMotion(int x, int y);
  void unhover();
  // Content to grid coordinates with the view start of the last frame.
  void toGrid(int x, int y, int& gx, int& gy) const;

  // --- update region of the last frame ---
  int viewX = 0, viewY = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int regionWidth = 0, regionHeight = 0;
  unsigned firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
  paintState paintCache = paintNone;

  // --- expander hover ---
  bool expanderHovered = false;
  unsigned hoveredExpander = 0;
  unsigned hoveredVisibleRow = 0;

  // --- selection anchor ---
  unsigned anchorVisibleRow = none;
  unsigned anchorEffectiveColumn = none;
  unsigned anchorDataRow = none;
  unsigned anchorTotalColumn = none;
  bool anchorExtended = false;

  // --- scheduled release operation ---
  releaseOperation scheduled = releaseNone;
  bool scheduledFlag = false;
  unsigned scheduledCell = none;
  unsigned scheduledRow = none;
  unsigned scheduledColumn = none;

  // --- in-place editor ---
  bool editorShown = false;
  unsigned editedRow = 0;
  unsigned editedColumn = 0;
  gtkOxEditedText* editor = nullptr;

  // --- tool tip ---
  unsigned toolTipRow = none;
  unsigned toolTipColumn = none;
  std::string toolTipText;

  // --- press ---
  int pressX = 0, pressY = 0;
  unsigned pressRow = none;
  unsigned pressColumn = none;
  bool rightPressed = false;
  bool rightDragStarted = false;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDDATAWINDOWIMPL_H
