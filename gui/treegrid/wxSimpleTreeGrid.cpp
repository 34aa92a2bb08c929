/*
 * Configures the grid as a plain table and answers its queries from two vectors. The column count
 * given to setSize is both the stride for reading cells and the limit for headers, so setSize has
 * to come before setColHeader.
 */
#include "gui/treegrid/wxSimpleTreeGrid.h"

wxSimpleTreeGrid::wxSimpleTreeGrid(gtkOxWidget* parent) : wxTreeGridImpl(parent, *this, 0, 0, 100, 100) {
  setWidgetLabel("wxSimpleTreeGrid");
  nbOfRowsForColWidth = 1000;
  lastColStretched = false;
  colMenuEnabled = true;
  firstColMenuEnabled = false;
  colMovingAllowed = false;
  reorderingAllowed = false;
  setEnableRowHeader(false);
  treeMode = false;
  gridLinesShown = false;
  colLinesShown = false;
  firstRowNumber = 0;
  leftAlignedColLabels = true;
  multipleSelection = false;
  colResizingAllowed = true;
  caseSensitiveSorting = false;
  borderDrawn = false;
  truncatedTextToolTips = true;
  cellDragDistance = 5.0;
  expanderStyle = treeGridGeometry::expander_arrows;
  dataChanged(false, false);
}

void wxSimpleTreeGrid::setSize(unsigned rows, unsigned columns) {
  numberOfRows = rows;
  numberOfColumns = columns;
}

void wxSimpleTreeGrid::setColHeader(unsigned column, const std::string& text) {
  if (column >= numberOfColumns) return;
  // Resizing to the present column count also drops headers left over from a wider table.
  colHeaders.resize(numberOfColumns);
  colHeaders[column] = text;
}

std::string wxSimpleTreeGrid::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  return column < colHeaders.size() ? colHeaders[column] : std::string();
}

std::string wxSimpleTreeGrid::treeGridVirtualGetValue(unsigned column, unsigned row) {
  // Without this check, column 3 of a three-column grid would read the first cell of the next row.
  if (column >= numberOfColumns) return std::string();
  const size_t index = static_cast<size_t>(row) * numberOfColumns + column;
  return index < cells.size() ? cells[index] : std::string();
}
