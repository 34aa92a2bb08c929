#ifndef OX_GUI_TREEGRID_WXTREEGRIDHEADER_H
#define OX_GUI_TREEGRID_WXTREEGRIDHEADER_H

#include <string>
#include <vector>

#include "gui/framework/cOxMenuEntry.h"
#include "gui/treegrid/wxTreeGridElement.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// What the column and row headers share: the client, the state of a press
// (anchor, the operation a press leaves for the release, drag start), the
// hover state of the sort and expander indicators, the two context menus
// and the painting of header cells. Its operations work on "columns"
// (effective columns) or "rows" (visible rows) as the caller asks, so the
// two headers swap roles when rows and columns are inverted.
//
// The client and the geometry belong to the grid and outlive the header.
class wxTreeGridHeader : public wxTreeGridElement {
 public:
  // Menu ids of the headers; a client's entries start at clientMenuIdBase.
  enum : int {
    menuTitle = 1989,
    menuShowAllSuppressedRows = 1990,
    menuSuppressSelectedRows = 1991,
    menuRowSortAscending = 1992,
    menuRowSortDescending = 1993,
    menuRowUnsorted = 1994,
    menuRemoveColumn = 2130,
    menuRemoveSelectedColumns = 2131,
    menuHideColumn = 2132,
    menuMoveLeft = 2133,
    menuMoveRight = 2134,
    menuShowAllColumns = 2135,
    menuRestoreOrder = 2136,
    menuSortAscending = 2137,
    menuSortDescending = 2138,
    menuUnsorted = 2139,
    menuLowAscending = 2140,
    menuLowDescending = 2141,
    menuLowUnsorted = 2142,
    menuHighAscending = 2143,
    menuHighDescending = 2144,
    menuHighUnsorted = 2145,
    menuFindText = 2146,
    menuCollapse = 2147,
    menuExpand = 2148,
    menuDefineFilters = 2149,
    menuClearFilters = 2150,
    clientMenuIdBase = 3130
  };

  wxTreeGridHeader(gtkOxWidget* parent, wxTreeGridVirtual& client, wxTreeGridGeometry& geometry);

  // --- view and hits ---
  // Follows the data window's view start along the header's axis.
  void redrawIfNecessary(int offset);
  // The hit of header cell `cell`: an effective column when cellIsColumn,
  // else a visible row. The kind not hit answers its "none" values
  // (effectiveNbOfRows and nbOfUnsuppressedRows, nbOfEffectiveCols and
  // nbOfTotalCols); false past the last cell of its kind.
  bool hitTestCell(unsigned cell, bool cellIsColumn, unsigned& totalRow, unsigned& visibleRow, unsigned& totalCol,
                   unsigned& effectiveCol) const;
  // Ends an armed resize or a move: arrow cursor, resize line cleared.
  void resetCursor();
  // A press on effective column col's cell arms its move with the hand
  // cursor; false when there is no such column.
  bool beginColumnMove(unsigned effectiveCol);
  // At the release: the grid moves the column, the header repaints.
  void finishColumnMove();

  // --- menus ---
  // Builds the column menu of effective column col (nbOfEffectiveCols: right
  // of the last column) and shows it when it holds more than its title.
  void handleColHeaderContextMenu(int x, int y, unsigned effectiveCol);
  void handleRowHeaderContextMenu(int x, int y, unsigned visibleRow);
  // The entries of the two menus, without showing them; false when there is
  // nothing to show. They set menuTarget and rowMenuShown as showing does.
  bool buildColHeaderMenu(unsigned effectiveCol, ox3::cOxMenuEntry& menu);
  bool buildRowHeaderMenu(unsigned visibleRow, ox3::cOxMenuEntry& menu);
  // Modal at the pointer; runs the chosen entry (none for 0).
  void showPopupMenu(ox3::cOxMenuEntry& menu);
  // Runs a menu id against menuTarget.
  void handleMenuSelection(int id);
  // A command event reaching a header is a chosen menu entry.
  void on_commandEvent(long id) override;

  // --- labels and tool tips ("" out of range) ---
  std::string getColHeaderLabelForEffectiveCol(unsigned effectiveCol) const;
  std::string getColHeaderToolTipForEffectiveCol(unsigned effectiveCol) const;
  std::string getColHeaderToolTipForTotalCol(unsigned totalCol) const;
  std::string getRowHeaderToolTipForEffectiveRow(unsigned visibleRow) const;
  std::string getRowHeaderToolTipForDataRow(unsigned dataRow) const;
  // The tool tip of header cell `cell` (an effective column when
  // cellIsColumn, else a visible row): the client's, none for " ", else the
  // full label when the painted cell shortened it.
  bool getCellToolTipText(unsigned cell, bool cellIsColumn, bool labelWasShortened, std::string& text) const;
  // The client's label with clientRowLabels ("" for a suppressed or absent
  // row), else the number totalRow + firstRowNumber.
  void getRowLabel(unsigned totalRow, std::string& label) const;

  // --- selection by header clicks ---
  void clearSelectionFlags();
  void getSelectionFlags(bool& extended, unsigned& anchor, unsigned& anchorData) const;
  void setSelectionFlags(bool extended, unsigned anchor, unsigned anchorData);
  // x, y as the indicator hit test takes them. True when an indicator used
  // the press (sorting or expanding), false for a selection or nothing.
  bool processColSelection(unsigned effectiveCol, bool shift, bool control, int x, int y);
  void processRowSelection(unsigned visibleRow, bool shift, bool control);
  // Runs what the press left for the release: a click on a selected header
  // deselects on release unless a drag started.
  void processLeftUpScheduledOperations();
  void clearScheduledOperations();

  // --- sort and expander indicators at a cell's right end ---
  void checkOverSortIndicator(unsigned effectiveCol, int x, int y, bool& overSort, bool& overExpander) const;
  // True when the header must be redrawn.
  bool highlightSortIndicator(unsigned effectiveCol, unsigned totalCol, int x, int y, bool selected);
  bool clearSortIndicator();
  // right, top in widget coordinates; true when the label must end 16
  // pixels earlier.
  bool paintSortIndicator(wxTreeGridDrawContext& dc, unsigned effectiveCol, unsigned totalCol, int right, int top,
                          bool selected) const;
  void setSortIndicatorColour(wxTreeGridDrawContext& dc, bool selected, bool hovered) const;
  bool checkExpandIndicatorCanBeShown(unsigned effectiveCol, int& height) const;

  // --- drag start ---
  void initDragStartPosition(int x, int y);
  // True when the client started its own drag.
  bool startColDragAndDrop(int x, int y, unsigned effectiveCol, bool control);
  bool startRowDragAndDrop(int x, int y, unsigned visibleRow, bool control);

  // --- painting of header cells ---
  // Row labels' form: bitmap (when given) before the label. True when the
  // label was shortened.
  bool drawSelectedRectangleAndText(wxTreeGridDrawContext& dc, bool selected, int x, int y, int w, int h,
                                    const std::string& label, int tx, int ty, gtkOxBitmap* bitmap);
  // Column labels' form: selection, filter colours and sort indicator.
  bool drawSelectedRectangleAndText(wxTreeGridDrawContext& dc, int x, int y, int w, int h, const std::string& label,
                                    int tx, int ty, unsigned effectiveCol, unsigned totalCol, gtkOxBitmap* bitmap);
  void computeColHeaderAlignment(wxTreeGridDrawContext& dc, const std::string& label, int left, int right, int& x);
  void paintColHeaderBorder(wxTreeGridDrawContext& dc, int x, int y, int w, int h);
  void paintColHeaderSeparator(wxTreeGridDrawContext& dc, int x, int h);
  void paintRowHeaderBorder(wxTreeGridDrawContext& dc, int& w, int& h);
  void paintRowHeaderBackground(wxTreeGridDrawContext& dc, int top, int w, int bottom);
  void paintSimplifiedColHeader(wxTreeGridDrawContext& dc, int w, int h, int ty);

  wxTreeGridVirtual& client;
  unsigned menuTarget = 0;
  // Along the header's axis; kept equal to the data window's view start.
  int scrollOffset = 0;
  bool anchorExtended = false;
  unsigned anchor = static_cast<unsigned>(-1);
  unsigned anchorData = static_cast<unsigned>(-1);
  // What a release of the left button does to a selection the press left
  // as it was.
  enum scheduled_operation : unsigned {
    scheduled_none = 0,
    scheduled_clear_all_from_column = 1,
    scheduled_deselect_column = 3,
    scheduled_deselect_row = 4,
    scheduled_clear_all_from_row = 5
  };
  unsigned scheduledOperation = scheduled_none;
  bool scheduledFlag = false;
  unsigned scheduledIndex = static_cast<unsigned>(-1);
  bool sortIndicatorHovered = false;
  bool expanderIndicatorHovered = false;
  unsigned hoveredColumn = 0;
  unsigned hoveredTotalColumn = 0;
  int pressX = 0, pressY = 0;
  bool rightPressed = false;
  // No menu follows the right release.
  bool rightDragStarted = false;
  bool rowMenuShown = false;
  // A press on a border resizes; one on a cell moves it from moveSource to
  // moveTarget.
  bool resizeArmed = false;
  bool resizing = false;
  bool moving = false;
  unsigned moveSource = 0;
  unsigned moveTarget = 0;
  // Per cell painted at the last paint, from the first painted one on:
  // whether its label was shortened.
  std::vector<bool> labelTruncated;

 private:
  // The indicator cell's right edge R, top T and height H; false when the
  // column has no cell.
  bool indicatorCell(unsigned effectiveCol, int& right, int& top, int& height) const;
  bool columnSortable(unsigned totalCol, bool& ascending, bool& descending, bool& unsorted) const;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDHEADER_H
