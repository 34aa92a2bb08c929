/*
 * Paints the label strip and turns pointer events on it into selection, drags, resizing and
 * activation. Painting and pointer code share scrollOffset and rowHeight, so a press lands on the
 * cell drawn there, and rowsAndColumnsInverted decides whether that cell means a row or a column.
 * Each paint rebuilds labelTruncated, which the tool tip code reads later. Pointer work depends on
 * order: motion near the right border arms a resize, a press starts it and the release applies it;
 * a column move begins in the press, follows the motion and ends in the release.
 */
#include "gui/treegrid/wxTreeGridRowHeader.h"

#include <algorithm>

wxTreeGridRowHeader::wxTreeGridRowHeader(gtkOxWidget* parent, wxTreeGridVirtual& client, wxTreeGridGeometry& geometry)
    : wxTreeGridHeader(parent, client, geometry) {
  setWidgetLabel("wxTreeGridRowHeader");
  registerEventHandlers(true, true, true, true, false, false);
}

// With rowHeight 20 and scrollOffset 50, y 15 gives 65 / 20 = row 3. The division rounds towards
// zero, so a point less than one row above the first still gives 0, and a negative result means at
// least a whole row above. A rowHeight of 0 counts as 1 to avoid dividing by zero.
int wxTreeGridRowHeader::rowAt(int y) const { return (y + scrollOffset) / std::max(1, geometry.rowHeight); }

int wxTreeGridRowHeader::convertMousePosition(int y) const { return rowAt(y); }

void wxTreeGridRowHeader::recomputeFirstVisibleRow() { firstVisibleRow = scrollOffset / std::max(1, geometry.rowHeight); }

void wxTreeGridRowHeader::redraw() {
  // paintColumns starts at firstVisibleRow, so it has to match scrollOffset before the paint.
  recomputeFirstVisibleRow();
  wxTreeGridElement::redraw();
}

// paintTheRest works out the same margin for itself, so the two formulas must change together. A
// strip 30 wide gives 10, not 20.
int wxTreeGridRowHeader::getLabelX() const { return std::min(labelX, geometry.rowHeaderWidth / 3); }

void wxTreeGridRowHeader::resize(int x, int y, int w, int h) {
  const int width = std::max(0, std::min(w, geometry.rowHeaderWidth));
  const int height = std::max(0, h - geometry.colHeaderHeight);
  placeOrHide(x, y + geometry.colHeaderHeight, width, height);
}

void wxTreeGridRowHeader::updateRowIndexMapIfNecessary() {
  // Inverted, the strip lists columns and paintColumns does not use the row map.
  if (geometry.rowsAndColumnsInverted) return;
  int w = 0, h = 0;
  getWidgetSize(w, h);
  geometry.updateRowIndexMapIfNecessary(scrollOffset, h);
}

void wxTreeGridRowHeader::drawRowWindowColResizeLine(int x) {
  resizeLineX = x;
  redraw();
}

void wxTreeGridRowHeader::clearRowWindowColResizeLine() {
  // Without a line on show there is nothing to erase, so the repaint is saved.
  if (resizeLineX == -1) return;
  resizeLineX = -1;
  redraw();
}

bool wxTreeGridRowHeader::hitTest(int, int y, unsigned& totalRow, unsigned& visibleRow, unsigned& totalCol,
                                  unsigned& effectiveCol) const {
  const wxTreeGridGeometry& g = geometry;
  const int position = scrollOffset + y - g.colHeaderHeight;
  // Must come before the division: a position of -5 would round to 0 and report the first cell for
  // a point above it.
  if (position < 0) return false;
  const unsigned i = static_cast<unsigned>(position / std::max(1, g.rowHeight));
  return hitTestCell(i, g.rowsAndColumnsInverted, totalRow, visibleRow, totalCol, effectiveCol);
}

// --- painting ---

void wxTreeGridRowHeader::paintForDisplay(wxTreeGridDrawContext& dc) {
  paintTheRest(dc);
  // Only cells from the row map or the column list add flags, so a strip holding nothing but
  // filler numbers does not trigger the move. The second pass starts by clearing the background
  // and so replaces the first.
  if (!labelTruncated.empty() && labelX > 3) {
    labelX = 3;
    paintTheRest(dc);
  }
}

void wxTreeGridRowHeader::paintTheRest(wxTreeGridDrawContext& dc) {
  wxTreeGridGeometry& g = geometry;
  int w = 0, h = 0;
  getWidgetSize(w, h);
  const int rowHeight = std::max(1, g.rowHeight);
  // Zero or negative, so that a partly scrolled cell is cut at the upper edge: scrollOffset 50 and
  // rowHeight 20 give -10.
  const int top = -(scrollOffset % rowHeight);
  const int ty = g.textOffset + top - 1;
  dc.initWithBackgroundColour(getBackgroundStyle(), g.headerBackgroundColour);
  paintRowHeaderBackground(dc, top - 1, w, h);
  dc.setDcPen(g.headerLightColour);
  dc.dLine(0, 0, 0, h);
  dc.dLine(0, 0, w - 1, 0);
  dc.setDcPen(g.borderColour);
  dc.dLine(w - 1, 0, w - 1, h);
  // paintRows walks this map, so it has to fit the current offset and height first.
  if (!g.rowsAndColumnsInverted) g.updateRowIndexMapIfNecessary(scrollOffset, h);
  dc.setDcBrush(g.selectedBackgroundColour);
  dc.setDcPenTransparent();
  dc.setDcFont(headerLabelFont());
  dc.textColour = g.textColour;
  const int lx = std::min(g.rowHeaderWidth / 3, labelX);
  // Flag 0 belongs to the first visible cell of this paint; old flags would give tool tips to the
  // wrong cells after scrolling.
  labelTruncated.clear();
  if (g.rowsAndColumnsInverted)
    paintColumns(dc, w, h, top, ty, lx);
  else
    paintRows(dc, h, top, ty, lx);
  // Drawn after the cells, which would otherwise paint over the line.
  if (resizeLineX != -1) {
    dc.setDcPen(g.textColour);
    dc.dLine(resizeLineX, 0, resizeLineX, h);
  }
  if (g.borderDrawn) {
    dc.setDcPen(g.borderColour);
    if (g.colHeaderHeight <= 0) dc.dLine(0, 0, w, 0);
    dc.dLine(0, 0, 0, h);
    dc.dLine(0, h - 1, w, h - 1);
  }
}

void wxTreeGridRowHeader::paintRows(wxTreeGridDrawContext& dc, int h, int top, int ty, int lx) {
  const wxTreeGridGeometry& g = geometry;
  const int rowHeight = std::max(1, g.rowHeight);
  const int cellWidth = g.rowHeaderWidth - 1;
  std::string label;
  for (unsigned totalRow : g.visibleToTotalPermutedRowIndexMap) {
    getRowLabel(totalRow, label);
    // nbOfTotalRows stands for "no data row" here; the test below then keeps such a row from
    // reaching the client.
    const unsigned dataRow = totalRow < g.rowPermutation.size() ? g.rowPermutation[totalRow] : g.nbOfTotalRows;
    const bool selected = totalRow < g.nbOfUnsuppressedRows && g.getDataRowIsSelected(dataRow);
    gtkOxBitmap* bitmap = nullptr;
    int indentation = 0;
    if (dataRow < g.nbOfTotalRows) {
      bitmap = client.treeGridVirtualGetRowHeaderBitmap(dataRow);
      indentation = client.treeGridVirtualGetRowHeaderLabelOffset(dataRow);
    }
    labelTruncated.push_back(drawSelectedRectangleAndText(dc, selected, 0, top, cellWidth, rowHeight - 1, label,
                                                          lx + indentation, ty, bitmap));
    top += rowHeight;
    ty += rowHeight;
    if (top > h) return;
  }
  // Rows past the data keep their numbers; a table without rows shows none,
  // and a filtered one the rows that pass alone, as a number past them
  // would read as a row that passed.
  if (g.nbOfUnsuppressedRows == 0) return;
  if (g.filtersEnabled && g.getNbOfColsWithFilterRules() > 0) return;
  // Goes on at the top the mapped rows left behind. These numbers are drawn unselected and add no
  // flag to labelTruncated. rowHeight is at least 1, so top grows and the loop ends.
  for (unsigned r = g.nbOfUnsuppressedRows; top <= h; ++r) {
    getRowLabel(r, label);
    drawSelectedRectangleAndText(dc, false, 0, top, cellWidth, rowHeight - 1, label, lx, ty, nullptr);
    top += rowHeight;
    ty += rowHeight;
  }
}

void wxTreeGridRowHeader::paintColumns(wxTreeGridDrawContext& dc, int w, int h, int top, int ty, int lx) {
  const wxTreeGridGeometry& g = geometry;
  const int rowHeight = std::max(1, g.rowHeight);
  const int cellWidth = g.rowHeaderWidth - 1;
  for (unsigned c = static_cast<unsigned>(std::max(0, firstVisibleRow)); c < g.nbOfEffectiveCols; ++c) {
    const unsigned total = g.convertEffectiveToTotalCol(c);
    if (total >= g.nbOfTotalCols) continue;
    // The dragged column takes no space in the list, so the following ones close up; its false
    // flag keeps the later flags at their index.
    if (moving && c == moveSource) {
      labelTruncated.push_back(false);
      continue;
    }
    // The gap shows where the column would land. Dragging 1 to 3 leaves the order 0, 2, 3, gap, 4;
    // dragging 3 to 1 gives 0, gap, 1, 2, 4.
    const bool gapBefore = moving && c == moveTarget && moveSource >= moveTarget;
    const bool gapAfter = moving && c == moveTarget && moveSource < moveTarget;
    if (gapBefore) {
      top += rowHeight;
      ty += rowHeight;
    }
    labelTruncated.push_back(
        drawSelectedRectangleAndText(dc, 0, top, cellWidth, rowHeight - 1, g.colLabels[total], lx, ty, c, total, nullptr));
    top += rowHeight;
    ty += rowHeight;
    if (gapAfter) {
      top += rowHeight;
      ty += rowHeight;
    }
    if (top > h) break;
  }
  if (!moving) return;
  const unsigned total = g.convertEffectiveToTotalCol(moveSource);
  if (total >= g.nbOfTotalCols) return;
  // The dragged cell's own place plus the pointer's travel: source 4, first visible 2, rowHeight
  // 20 and scrollOffset 50 give 40 - 10 = 30, and a drag of 15 down puts it at 45. It is drawn
  // last so that it lies over the others.
  const int o = (static_cast<int>(moveSource) - firstVisibleRow) * rowHeight - (scrollOffset % rowHeight) +
                (moveCurrentY - moveStartY);
  dc.setDcPen(g.headerLightColour);
  dc.dLine(0, o, 0, o + h);
  paintRowHeaderBackground(dc, o - 1, w, o);
  dc.setDcPen(g.borderColour);
  dc.dLine(0, o + rowHeight - 1, w, o + rowHeight - 1);
  drawSelectedRectangleAndText(dc, 0, o, cellWidth, rowHeight - 1, g.colLabels[total], lx, g.textOffset + o - 1,
                               moveSource, total, nullptr);
}

// --- pointer ---

void wxTreeGridRowHeader::on_motion(int x, int y) {
  wxTreeGridGeometry& g = geometry;
  bool left = false, right = false, control = false, shift = false;
  getMouseStatus(left, right, control, shift);
  int w = 0, h = 0;
  getWidgetSize(w, h);
  // A pointer that leaves the strip during a move counts as being at its nearest edge.
  if (moving) y = std::clamp(y, 0, std::max(0, h));
  if (resizing) {
    toolTipOff();
    g.treeGridInternalDrawColResizeLine(x);
    return;
  }
  const unsigned row = static_cast<unsigned>(std::max(0, rowAt(y)));
  if (moving) {
    if (left) {
      toolTipOff();
      // The test for no columns comes first because 0 - 1 would wrap to the largest unsigned
      // value.
      moveTarget = g.nbOfEffectiveCols == 0 ? 0 : std::min(row, g.nbOfEffectiveCols - 1);
      if (static_cast<int>(moveSource) < firstVisibleRow) moveTarget = static_cast<unsigned>(firstVisibleRow);
      moveCurrentY = y;
    } else {
      resetCursor();
    }
    redraw();
    return;
  }
  if (left) {
    toolTipOff();
    if (g.rowsAndColumnsInverted)
      startColDragAndDrop(x, y, row, control);
    else
      startRowDragAndDrop(x, y, row, control);
    return;
  }
  // The last three pixels of the width are the resize grip: with a width of 60, x from 57 on arms
  // it.
  if (x < g.rowHeaderWidth - 3) {
    if (g.rowsAndColumnsInverted && row < g.nbOfEffectiveCols) {
      const unsigned total = g.convertEffectiveToTotalCol(row);
      if (total < g.nbOfTotalCols && highlightSortIndicator(row, total, x, y, g.getTotalColIsSelected(total))) redraw();
    }
    resetCursor();
    // getToolTipText reads toolTipRow, so it must be set before the call.
    toolTipRow = row;
    std::string text;
    if (getToolTipText(text))
      setToolTipText(text);
    else
      toolTipOff();
    return;
  }
  // The flag keeps the cursor from being set again at each motion over the grip.
  if (!resizeArmed) {
    setWidgetCursor(oxSystemSettings::cursor_size_we);
    resizeArmed = true;
  }
  toolTipOff();
}

void wxTreeGridRowHeader::on_leftDown(int x, int y) {
  geometry.treeGridInternalMouseActivityDetected();
  toolTipOff();
  // Goes by the flag the last motion left, not by x, and returns so that grabbing the border
  // neither selects nor starts a drag.
  if (resizeArmed) {
    resizing = true;
    geometry.treeGridInternalDrawColResizeLine(x);
    return;
  }
  initDragStartPosition(x, y);
  bool left = false, right = false, control = false, shift = false;
  getMouseStatus(left, right, control, shift);
  processLeftDownEvent(x, y, shift, control);
}

void wxTreeGridRowHeader::processLeftDownEvent(int x, int y, bool shift, bool control) {
  wxTreeGridGeometry& g = geometry;
  toolTipOff();
  const int position = rowAt(y);
  // Done before any return below, so on_leftUp does not run operations left from an earlier press.
  clearScheduledOperations();
  if (position < 0) return;
  const unsigned row = static_cast<unsigned>(position);
  if (g.rowsAndColumnsInverted) {
    // Selection comes first; a column move begins only if it did not use up the press and moving
    // is allowed.
    if (processColSelection(row, shift, control, x, y)) return;
    if (!g.colMovingAllowed) return;
    if (beginColumnMove(row)) moveStartY = moveCurrentY = y;
  } else if (g.rowSelectionEnabled) {
    processRowSelection(row, shift, control);
  }
}

void wxTreeGridRowHeader::on_leftUp(int x, int) {
  wxTreeGridGeometry& g = geometry;
  toolTipOff();
  if (resizing) {
    // The second argument is the distance from the old border: a width of 60 released at x 75
    // passes 15.
    g.treeGridInternalResizeColumn(-1, x - g.rowHeaderWidth);
    resetCursor();
  } else if (moving) {
    finishColumnMove();
  }
  processLeftUpScheduledOperations();
}

void wxTreeGridRowHeader::on_doubleLeftDown(int, int y) {
  const wxTreeGridGeometry& g = geometry;
  if (resizeArmed) return;
  const int position = rowAt(y);
  if (position < 0) return;
  const unsigned row = static_cast<unsigned>(position);
  if (g.rowsAndColumnsInverted) {
    if (row < g.nbOfEffectiveCols) client.treeGridVirtualColHeaderActivated(g.convertEffectiveToTotalCol(row));
    return;
  }
  // The numbers painted below the data belong to no row and activate nothing.
  if (row >= g.effectiveNbOfRows) return;
  const unsigned dataRow = g.convertVisibleToDataRow(row);
  if (dataRow < g.nbOfTotalRows) client.treeGridVirtualRowHeaderActivated(dataRow);
}

void wxTreeGridRowHeader::on_rightDown(int x, int y) {
  client.treeGridVirtualPopupMenuShown(true);
  geometry.treeGridInternalMouseActivityDetected();
  toolTipOff();
  const unsigned row = static_cast<unsigned>(std::max(0, rowAt(y)));
  if (geometry.rowsAndColumnsInverted)
    handleColHeaderContextMenu(x, y, row);
  else
    handleRowHeaderContextMenu(x, y, row);
  // No return lies between the two notices, so each true is followed by its false.
  client.treeGridVirtualPopupMenuShown(false);
}

bool wxTreeGridRowHeader::on_mouseWheel(int delta) {
  geometry.treeGridInternalMouseActivityDetected();
  toolTipOff();
  geometry.treeGridInternalProcessRowMouseWheel(delta);
  return true;
}

void wxTreeGridRowHeader::on_leave() {
  toolTipOff();
  if (clearSortIndicator()) redraw();
}

// --- tool tips ---

bool wxTreeGridRowHeader::getToolTipText(std::string& text) const {
  const unsigned c = toolTipRow;
  // Turns the row into its place among the painted cells: row 7 with scrollOffset 50 and rowHeight
  // 20 is flag 7 - 2 = 5. Rows outside the painted range count as not shortened.
  const long k = static_cast<long>(c) - scrollOffset / std::max(1, geometry.rowHeight);
  const bool shortened =
      k >= 0 && static_cast<size_t>(k) < labelTruncated.size() && labelTruncated[static_cast<size_t>(k)];
  return getCellToolTipText(c, geometry.rowsAndColumnsInverted, shortened, text);
}

void wxTreeGridRowHeader::toolTipOff() {
  stopToolTip();
  setToolTipText("");
  toolTipRow = static_cast<unsigned>(-1);
}
