#ifndef OX_GUI_TREEGRID_WXTREEGRIDGEOMETRY_H
#define OX_GUI_TREEGRID_WXTREEGRIDGEOMETRY_H

#include <string>
#include <utility>
#include <vector>

#include "gui/framework/cOxGuiBase.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/treegrid/wxTreeGridExpanderHandler.h"
#include "gui/treegrid/wxTreeGridFilters.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class cOxSystemSettings;

namespace treeGridGeometry {
// (visible row of an expander row, index of its expander).
using wxExpanderPosition = std::pair<unsigned, unsigned>;

// The bits of a column's sort word: the low level (the column's own order)
// ascending, descending or unsorted, and the high level the same three bits
// higher.
constexpr unsigned sort_low_ascending = 1u;
constexpr unsigned sort_low_descending = 2u;
constexpr unsigned sort_low_sorted = sort_low_ascending | sort_low_descending;
constexpr unsigned sort_low_unsorted = 4u;
constexpr unsigned sort_low_bits = 7u;
constexpr unsigned sort_high_ascending = sort_low_ascending << 3;
constexpr unsigned sort_high_descending = sort_low_descending << 3;
constexpr unsigned sort_high_unsorted = sort_low_unsorted << 3;
constexpr unsigned sort_high_bits = sort_low_bits << 3;
// A column neither level has sorted.
constexpr unsigned sort_unsorted_word = sort_low_unsorted | sort_high_unsorted;
static_assert(sort_high_bits == 56u && sort_unsorted_word == 36u);

// The look of the expander mark: a boxed plus or minus, a filled triangle,
// the theme's expander, arrows, or the client's bitmap (arrows without one).
enum expander_style : int {
  expander_boxed_sign = 0,
  expander_triangle = 1,
  expander_theme = 2,
  expander_arrows = 3,
  expander_client_bitmap = 4
};

// The order of the row header's labels.
enum row_header_sort_state : int { row_header_unsorted = 0, row_header_ascending = 1, row_header_descending = 2 };
}  // namespace treeGridGeometry

// The state model of one tree grid: counts, column order and widths, row
// order, visible-row map, selection, sort marks, fonts, colours and the
// switches that decide what the user may do. It holds no widgets: the grid
// widget derives from it and implements the 41 treeGridInternal* operations
// through which the grid's elements make the widget act.
//
// Index kinds: total column (the client's), effective column (position on
// screen), data row (the client's), total row (position in rowPermutation)
// and visible row. The count of each kind is its "none": a conversion that
// fails answers the count. Setters ignore indices out of range.
//
// Column invariants: totalToEffectiveCol is a permutation of the total
// columns; effectiveToTotalCol lists the shown ones, and maps back through
// it; colIsShown has exactly those bits set. Row invariants: rowPermutation
// is a permutation of the data rows; suppressed rows stand after the first
// nbOfUnsuppressedRows; effectiveNbOfRows <= nbOfUnsuppressedRows. Only one
// kind of selection (rows, columns or cells) exists at a time.
//
// No virtual destructor: destroyed only as part of the grid widget.
class wxTreeGridGeometry : public wxTreeGridExpanderHandler, public wxTreeGridFilters, public ox3::cOxGuiBase {
 public:
  explicit wxTreeGridGeometry(cOxSystemSettings& settings);
  wxTreeGridGeometry(const wxTreeGridGeometry&) = delete;
  wxTreeGridGeometry& operator=(const wxTreeGridGeometry&) = delete;

  // --- construction and defaults ---
  // Every switch to its default, the normal colour set, no level sorting,
  // default filter switches; ends with clearGeometry.
  void setDefaults(cOxSystemSettings& settings);
  // Forgets columns, rows, selections and the map; keeps the switches and
  // the expander list.
  void clearGeometry();
  // Adapts every vector to new counts. keepExpanders keeps the visible-row
  // count and resets the row order.
  void dataChanged(bool automaticExpanders, unsigned nbOfCols, unsigned nbOfRows, bool keepExpanders);

  // --- header sizes, fonts, colours ---
  void setEnableRowHeader(bool enable);
  void setEnableColHeader(bool enable);
  void setFont(const std::string& font, const std::string& headerFont, int textHeight, int headerFontHeight,
               int ascent);
  int getHeaderFontHeight() const { return headerFontHeight; }
  // Nothing when neither the settings' counter nor the set changed.
  void setColours(cOxSystemSettings& settings, bool alternative);
  void setColoursIfNecessary(cOxSystemSettings& settings) { setColours(settings, alternativeColours); }
  // A non-empty label enables its level.
  void enableLevelDependentSorting(const std::string& lowLabel, const std::string& highLabel);

  // --- columns ---
  void setTotalColLabel(unsigned total, const std::string& label);
  void setTotalColType(unsigned total, treeGridVirtual::data_type type);
  unsigned convertEffectiveToTotalCol(unsigned effective) const;
  unsigned getNumberOfHiddenCols() const { return nbOfTotalCols - nbOfEffectiveCols; }
  bool checkIfColumnsHaveBeenPermuted() const;
  // Ignored unless it has nbOfTotalCols entries; the shown columns must fill
  // positions 0 to nbOfEffectiveCols - 1.
  void setTotalColPermutation(const std::vector<unsigned>& permutation);
  // Inserts count columns before an existing one; refused at the end.
  void insertColumnData(unsigned effective, unsigned total, unsigned count);
  void removeColumnData(unsigned effective, unsigned total);
  void setFlagEffectiveColXStartPositionNeedsUpdate();
  void setFlagEffectiveColXStartPositionNeedsUpdate(unsigned);
  void setFlagEffectiveColXStartPositionNeedsUpdate(unsigned, unsigned);
  void computeEffectiveColXStartPositions();
  unsigned getWidthOfAllActiveCells();

  // --- rows ---
  unsigned getNumberOfSupressedRows() const { return nbOfTotalRows - nbOfUnsuppressedRows; }
  void incrementEffectiveNbOfRows(unsigned n);
  void decrementEffectiveNbOfRows(unsigned n);
  unsigned convertVisibleToTotalRow(unsigned visible) const;
  unsigned convertVisibleToDataRow(unsigned visible) const;
  unsigned getTotalRowIndex(unsigned dataRow) const;
  static void initPermutation(std::vector<unsigned>& permutation, unsigned n, bool fromStart);
  static void initPermutation(std::vector<unsigned long long>& permutation, unsigned n, bool fromStart);
  static void initPermutationInverted(std::vector<unsigned>& permutation, unsigned n);
  // The total rows of visible rows [first, end) into out; the stored map
  // is left alone.
  void updateVisibleToTotalPermutedRowIndexMap(unsigned first, unsigned end, std::vector<unsigned>& out);
  // Maps the visible rows of a view start and extent (pixels) when the
  // window changed.
  void updateRowIndexMapIfNecessary(int position, int extent);
  void clearVisibleToTotalPermutedRowIndexMap();

  // --- selection ---
  void setDataRowIsSelected(unsigned dataRow, bool selected);
  void setTotalColIsSelected(unsigned total, bool selected);
  // cell = data row x nbOfTotalCols + total column.
  void setDataCellIsSelected(unsigned cell, bool selected);
  bool getDataRowIsSelected(unsigned dataRow) const { return dataRow < rowIsSelected.size() && rowIsSelected[dataRow]; }
  bool getTotalColIsSelected(unsigned total) const { return total < colIsSelected.size() && colIsSelected[total]; }
  void clearRowSelection();
  void clearColSelection();
  void clearCellSelection();
  void clearCompleteSelection();
  void selectAllColumns();
  bool checkIfMoreThanOneTotalColIsSelected() const;
  bool checkIfRowsAreSelected() const;

  // --- sort marks: the treeGridGeometry sort_* bits ---
  void setTotalColIsSortedAscending(unsigned total);
  void setTotalColIsSortedDescending(unsigned total);
  void setTotalColIsUnsorted(unsigned total);
  void setRowHeaderIsSortedAscending();
  void setRowHeaderIsSortedDescending();
  void setRowHeaderIsUnsorted();
  void clearSortFlags();
  void clearSortFlagsIfNecessary();
  bool checkTotalColIsSortedAscending(unsigned total) const {
    return total < sortFlags.size() && (sortFlags[total] & treeGridGeometry::sort_low_ascending);
  }
  bool checkTotalColIsSortedDescending(unsigned total) const {
    return total < sortFlags.size() && (sortFlags[total] & treeGridGeometry::sort_low_descending);
  }
  bool checkTotalColIsSorted(unsigned total) const {
    return total < sortFlags.size() && (sortFlags[total] & treeGridGeometry::sort_low_sorted);
  }

  void verifyColPermutations() const {}
  void pcw() const {}
  void prp() const {}
  void pcols() const {}
  void pperm() const {}
  void pvex() const {}

  // --- operations the grid widget implements, in slot order ---
  virtual void treeGridInternalClearColResizeLine() = 0;
  virtual void treeGridInternalDrawColResizeLine(int x) = 0;
  virtual void treeGridInternalMoveColumns(unsigned from, unsigned to) = 0;
  virtual void treeGridInternalHideColumn(unsigned effective) = 0;
  virtual void treeGridInternalShowAllColumns() = 0;
  virtual void treeGridInternalRestoreColumnOrder() = 0;
  virtual void treeGridInternalProcessRowMouseWheel(int) = 0;
  virtual void treeGridInternalProcessColMouseWheel(int) = 0;
  virtual void treeGridInternalRedrawRows() = 0;
  virtual void treeGridInternalRedrawCols() = 0;
  virtual void treeGridInternalRedrawAll() = 0;
  virtual void treeGridInternalRedrawData() = 0;
  virtual void treeGridInternalDetectColResizeAttempt(int x, int& effective) = 0;
  virtual void treeGridInternalRedrawRowColIfNecessary(int x, int y) = 0;
  virtual void treeGridInternalFindText(unsigned) = 0;
  virtual bool treeGridInternalCheckColCanBeRemoved(unsigned effective) = 0;
  virtual bool treeGridInternalCheckRemovableColsSelected() = 0;
  virtual void treeGridInternalRemoveColumn(unsigned effective, bool refresh) = 0;
  virtual void treeGridInternalRemoveSelectedColumns(bool refresh) = 0;
  virtual void treeGridInternalAppendMenuItemsToColMenu(unsigned effective, ox3::cOxMenuEntry&, unsigned) = 0;
  virtual void treeGridInternalAppendMenuItemsToRowMenu(unsigned row, ox3::cOxMenuEntry&, unsigned) = 0;
  virtual void treeGridInternalResizeColumn(int effective, int delta) = 0;
  virtual void treeGridInternalInverseSorting(int) = 0;
  virtual void treeGridInternalReSort(int) = 0;
  virtual void treeGridInternalReSortLow() = 0;
  virtual void treeGridInternalReSortHigh() = 0;
  virtual void treeGridInternalShowAllSuppressedRows() = 0;
  virtual void treeGridInternalSuppressSelectedRows() = 0;
  virtual bool treeGridInternalCheckIfColCanBeMoved(unsigned, unsigned, bool&, bool&) = 0;
  virtual void treeGridInternalCollapseEffectiveColumn(unsigned) = 0;
  virtual void treeGridInternalExpandEffectiveColumn(unsigned) = 0;
  virtual void treeGridInternalMouseActivityDetected() = 0;
  virtual void treeGridInternalHitTest(int x, int y, unsigned& totalRow, unsigned& visibleRow, unsigned& totalCol,
                                       unsigned& effectiveCol) const = 0;
  virtual void treeGridInternalInverseRowCol() = 0;
  virtual void treeGridInternalRowSelectionCleared() = 0;
  virtual void treeGridInternalColSelectionCleared() = 0;
  virtual void treeGridInternalCellSelectionCleared() = 0;
  virtual void treeGridInternalShowFilterDialog(int) = 0;
  virtual void treeGridInternalClearColFilters(unsigned) = 0;
  virtual void treeGridInternalUpdateFilterRules() = 0;
  virtual bool treeGridInternalExpanding(unsigned, bool) = 0;

  // --- switches (written by clients before the first dataChanged) ---
  int rowHeight = 25;
  int colHeaderHeight = 30;
  int rowHeaderWidth = 70;
  int expanderIndent = 16;
  int cellMargin = 5;
  int textOffset = 7;
  int expanderOffset = 7;
  int expanderStyle = treeGridGeometry::expander_triangle;  // an expander_style
  bool automaticExpanders = false;
  bool gridLinesShown = true;
  bool colLinesShown = true;
  bool colMenuEnabled = true;
  bool firstColMenuEnabled = false;
  bool colMovingAllowed = true;
  bool findTextInMenu = false;
  bool rowHeaderEnabled = true;
  bool colHeaderEnabled = true;
  bool leftAlignedColLabels = true;
  bool hidingAllowed = false;
  bool sortingAllowed = false;
  bool lowLevelSortingEnabled = false;
  bool highLevelSortingEnabled = false;
  bool caseSensitiveSorting = true;
  bool multipleSelection = true;
  bool rowSelectionEnabled = true;
  bool simplifiedColHeader = false;
  bool clientRowLabels = false;
  bool colWidthsKept = false;
  bool singleColSorting = false;
  bool rowHeaderSorting = false;
  bool rowSuppressionAllowed = true;
  bool sortIndicatorsShown = false;
  bool sortByHeaderClick = false;
  bool cellSelectionEnabled = false;
  bool colSelectionEnabled = false;
  bool removingAllowed = false;
  bool reorderingAllowed = true;
  bool expanderMenuItems = false;
  bool rowsAndColumnsInverted = false;
  bool inverseButtonShown = false;
  bool menuTitleShown = false;
  bool expanderIndicatorsInHeader = false;
  bool colResizingAllowed = true;
  bool expanderRowCellsShown = true;
  bool lastColStretched = false;
  bool inPlaceEditing = false;
  bool truncatedTextToolTips = false;
  bool borderDrawn = false;
  // Inverting a sort direction sorts again instead of reversing the order.
  bool simplifiedSortingDisabled = false;
  bool expandNeedsConsent = false;
  bool editorHiddenOnDataChanged = true;
  bool menuOnRelease = false;
  // Look of a grid placed in a side bar.
  bool sidebarLook = false;
  int firstRowNumber = 1;
  unsigned nbOfRowsForColWidth = 0;
  // Total rows before it keep their place in a comparison sort.
  unsigned firstSortableRow = 0;
  double colDragDistance = 0.0;
  double rowDragDistance = 0.0;
  double cellDragDistance = 0.0;

  // --- columns ---
  unsigned nbOfTotalCols = 0;
  std::vector<int> colWidths;
  std::vector<unsigned> totalToEffectiveCol;
  std::vector<bool> colIsShown;
  std::vector<unsigned> sortFlags;
  std::vector<treeGridVirtual::data_type> colTypes;
  std::vector<std::string> colLabels;
  std::vector<bool> colIsSelected;
  bool anyColSelected = false;
  unsigned nbOfEffectiveCols = 0;
  std::vector<unsigned> effectiveColXStart;
  std::vector<unsigned> effectiveToTotalCol;

  // --- rows ---
  unsigned nbOfTotalRows = 0;
  std::vector<unsigned> rowPermutation;
  std::vector<bool> rowIsSelected;
  bool anyRowSelected = false;
  std::vector<bool> cellIsSelected;
  bool anyCellSelected = false;
  unsigned nbOfUnsuppressedRows = 0;
  unsigned effectiveNbOfRows = 0;

  std::string lowLevelSortLabel;
  std::string highLevelSortLabel;
  std::string headerFont;
  int headerFontHeight = 0;
  std::string font;
  bool rowLabelsInFont = false;

  // --- colours, 0x00BBGGRR ---
  int coloursVersion = -1;
  bool alternativeColours = false;
  unsigned textColour = 0;
  unsigned backgroundColour = 0;
  unsigned selectedTextColour = 0;
  unsigned selectedBackgroundColour = 0;
  unsigned selectedHeaderTextColour = 0;
  unsigned selectedHeaderColour = 0;
  unsigned disabledTextColour = 0;
  unsigned disabledSelectedTextColour = 0;
  unsigned gridLineColour = 0;
  unsigned headerLightColour = 0;
  unsigned headerShadeColour = 0;
  unsigned headerBackgroundColour = 0;
  unsigned filteredTextColour = 0;
  unsigned selectedFilteredTextColour = 0;
  unsigned borderColour = 0;

  // A row_header_sort_state.
  int rowHeaderSortState = treeGridGeometry::row_header_unsorted;

  // --- visible-row map ---
  unsigned mapStartExpander = 0;
  unsigned mapStartVisibleRow = 0;
  unsigned mapStartTotalRow = 0;
  unsigned mapFirstVisibleRow = 0;
  unsigned mapEndVisibleRow = 0;
  std::vector<unsigned> visibleToTotalPermutedRowIndexMap;
  std::vector<treeGridGeometry::wxExpanderPosition> expanderPositions;
  bool flagEffectiveColXStartPositionNeedsUpdate = true;
  bool rowIndexMapNeedsUpdate = false;
  int lastMapPosition = 0;
  int lastMapExtent = 0;

 private:
  // Walks total rows from the map's start state through visible rows
  // [first, end); records expander positions when asked.
  void walkVisibleRows(unsigned first, unsigned end, std::vector<unsigned>& out, bool recordExpanders);
  void resetSortFlagsForSingleColSorting();
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDGEOMETRY_H
