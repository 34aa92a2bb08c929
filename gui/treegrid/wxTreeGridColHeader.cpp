/*
 * Paints the strip of labels above the grid and turns pointer events on it into selection,
 * resizing, moving and menus. Each paint refreshes the column start positions, firstPaintedColumn
 * and the flags for truncated labels, and the pointer handlers rely on what the last paint left
 * there. Pointer x is relative to this widget; adding scrollOffset gives the scale of
 * effectiveColXStart. on_motion arms a resize near a border, on_leftDown starts the resize or a
 * column move, and on_leftUp completes it. With rowsAndColumnsInverted the cells stand for rows.
 */
#include "gui/treegrid/wxTreeGridColHeader.h"

#include <algorithm>
#include <cstdlib>

wxTreeGridColHeader::wxTreeGridColHeader(gtkOxWidget* parent, wxTreeGridVirtual& client, wxTreeGridGeometry& geometry)
    : wxTreeGridHeader(parent, client, geometry) {
  setWidgetLabel("wxTreeGridColHeader");
  registerEventHandlers(true, true, true, true, false, false);
}

void wxTreeGridColHeader::resize(int x, int y, int w, int h) {
  const int width = std::max(0, w - geometry.rowHeaderWidth);
  const int height = std::max(0, std::min(h, geometry.colHeaderHeight));
  placeOrHide(x + geometry.rowHeaderWidth, y, width, height);
}

void wxTreeGridColHeader::updateRowIndexMapIfNecessary() {
  if (!geometry.rowsAndColumnsInverted) return;
  int w = 0, h = 0;
  getWidgetSize(w, h);
  // Inverted, the rows run from left to right, so the visible ones follow from the horizontal
  // offset and the width.
  geometry.updateRowIndexMapIfNecessary(scrollOffset, w);
}

// x includes the scroll offset. A pixel on a border belongs to the column on its left: with
// positions 0, 50, 120 and column 0 painted first, 50 gives column 0, 51 gives column 1 and 121
// gives 2, one past the last. At or before the start of the first painted column the result is
// firstPaintedColumn - 1, which wraps to the largest unsigned value for column 0, so callers must
// check the range.
unsigned wxTreeGridColHeader::columnUnder(int x) const {
  const std::vector<unsigned>& xs = geometry.effectiveColXStart;
  if (firstPaintedColumn >= xs.size()) return geometry.nbOfEffectiveCols;
  if (x <= static_cast<int>(xs[firstPaintedColumn])) return firstPaintedColumn - 1;
  unsigned c = firstPaintedColumn;
  while (c + 1 < xs.size() && x > static_cast<int>(xs[c + 1])) ++c;
  return c;
}

unsigned wxTreeGridColHeader::findCurrentEffectiveCol(int x) const { return columnUnder(x); }

// Sets col to the column whose right border is within two pixels of x, or to -1 for the border to
// the row header. With a border at 50, x = 51 lies under column 1 but near its left edge, and x =
// 49 lies under column 0 near its right edge; both give column 0.
bool wxTreeGridColHeader::detectColResizeAttempt(int x, int& col) const {
  if (!geometry.colResizingAllowed) return false;
  const std::vector<unsigned>& xs = geometry.effectiveColXStart;
  const long size = static_cast<long>(xs.size());
  const long first = firstPaintedColumn;
  const unsigned under = columnUnder(x);
  // Undoes the unsigned wrap of columnUnder, so that a point before the first painted column
  // compares as smaller below.
  const long i = under == firstPaintedColumn - 1u ? first - 1 : static_cast<long>(under);
  col = static_cast<int>(i);
  if (i < first) return false;
  const bool nearRight = i + 1 < size && std::labs(static_cast<long>(xs[i + 1]) - x) < 3;
  if (i < size && i > 0 && std::labs(x - static_cast<long>(xs[i])) < 3) {
    col = static_cast<int>(i - 1);
    return true;
  }
  if (nearRight) return true;
  if (i == first && geometry.rowHeaderWidth != 0 && x <= 2) {
    col = -1;
    return true;
  }
  return false;
}

bool wxTreeGridColHeader::hitTest(int x, int, unsigned& totalRow, unsigned& visibleRow, unsigned& totalCol,
                                  unsigned& effectiveCol) const {
  // Here x counts from the grid's left edge, row header included, unlike in the pointer handlers.
  const unsigned c = columnUnder(x + scrollOffset - geometry.rowHeaderWidth);
  return hitTestCell(c, !geometry.rowsAndColumnsInverted, totalRow, visibleRow, totalCol, effectiveCol);
}

// --- painting ---

void wxTreeGridColHeader::paintTheRest(wxTreeGridDrawContext& dc) {
  wxTreeGridGeometry& g = geometry;
  int w = 0, h = 0;
  getWidgetSize(w, h);
  paintColHeaderBorder(dc, 0, 0, w, h);
  if (g.rowsAndColumnsInverted) updateRowIndexMapIfNecessary();
  const int ty = (g.colHeaderHeight - g.headerFontHeight) / 2 + g.textOffset;
  // Both are reset on every paint, because getToolTipText finds a cell's flag by its distance from
  // firstPaintedColumn.
  firstPaintedColumn = 0;
  labelTruncated.clear();
  g.computeEffectiveColXStartPositions();
  if (g.rowsAndColumnsInverted)
    paintInverted(dc, w, h, ty);
  else if (g.simplifiedColHeader)
    paintSimplifiedColHeader(dc, w, h, ty);
  else
    paintColumns(dc, w, h, ty);
  if (g.borderDrawn) {
    dc.setDcPen(g.borderColour);
    if (g.rowHeaderWidth == 0) dc.dLine(0, 0, 0, h);
    dc.dLine(w - 1, 0, w - 1, h);
    dc.dLine(0, 0, w, 0);
  }
}

void wxTreeGridColHeader::paintInverted(wxTreeGridDrawContext& dc, int w, int h, int ty) {
  const wxTreeGridGeometry& g = geometry;
  const std::vector<unsigned>& xs = g.effectiveColXStart;
  const std::vector<unsigned>& map = g.visibleToTotalPermutedRowIndexMap;
  const unsigned first = g.mapFirstVisibleRow;
  if (first >= xs.size()) return;
  int left = static_cast<int>(xs[first]) - scrollOffset;
  bool painted = false;
  std::string label;
  // map[k] belongs to visible row first + k, whose cell spans xs[first + k] to xs[first + k + 1].
  for (size_t k = 0; k < map.size() && first + k + 1 < xs.size(); ++k) {
    const unsigned visible = first + static_cast<unsigned>(k);
    const int right = static_cast<int>(xs[visible + 1]) - scrollOffset;
    if (right > 0) {
      if (!painted) firstPaintedColumn = visible;
      painted = true;
      const unsigned totalRow = map[k];
      getRowLabel(totalRow, label);
      // Selection is looked up by data row, so the permuted row goes through rowPermutation once
      // both bounds hold.
      const bool selected = totalRow < g.nbOfUnsuppressedRows && totalRow < g.rowPermutation.size() &&
                            g.getDataRowIsSelected(g.rowPermutation[totalRow]);
      paintColHeaderSeparator(dc, right, h);
      int tx = 0;
      computeColHeaderAlignment(dc, label, left, right, tx);
      const int x0 = left == 0 ? 0 : left + 1;
      dc.setDcBrush(g.selectedBackgroundColour);
      dc.setDcPenTransparent();
      labelTruncated.push_back(
          drawSelectedRectangleAndText(dc, selected, x0, 0, right - x0, h - 1, label, tx, ty, nullptr));
      if (right > w) return;
    }
    left = right;
  }
}

void wxTreeGridColHeader::paintColumns(wxTreeGridDrawContext& dc, int w, int h, int ty) {
  const wxTreeGridGeometry& g = geometry;
  const std::vector<unsigned>& xs = g.effectiveColXStart;
  const int width = moving && moveSource + 1 < xs.size() ? static_cast<int>(xs[moveSource + 1] - xs[moveSource]) : 0;
  int shift = 0;
  bool painted = false;
  for (unsigned i = 0; i < g.nbOfEffectiveCols && i + 1 < xs.size(); ++i) {
    const unsigned total = g.convertEffectiveToTotalCol(i);
    if (total >= g.nbOfTotalCols) continue;
    // The cells between the moved column and its target make room for it.
    if (moving) {
      // shift closes the gap at the source and opens one at the target. With positions 0, 50, 120,
      // moving column 0 onto column 1 sets shift to -50, so column 1 is painted from 0 to 70 and
      // 70 to 120 stays free. If source and target are the same, the two steps cancel out.
      if (shift == 0) {
        if (i == moveSource) shift = -width;
        if (i == moveTarget) shift += width;
      } else if (i == moveSource) {
        // In a move to the left, shift was raised at the target and ends here.
        shift -= width;
      }
    }
    const int left = static_cast<int>(xs[i]) - scrollOffset + shift;
    const int right = static_cast<int>(xs[i + 1]) - scrollOffset + shift;
    // In a move to the right, the target itself is still painted shifted, so shift is undone only
    // after left and right are taken.
    if (moving && shift != 0 && i == moveTarget && moveSource < moveTarget) shift += width;
    if (right < 0) continue;
    if (!painted) firstPaintedColumn = i;
    painted = true;
    // The moved column is painted after the loop, on top of the others; the false entry keeps the
    // flags in step with the column numbers.
    if (moving && i == moveSource) {
      labelTruncated.push_back(false);
    } else {
      const std::string& label = g.colLabels[total];
      int tx = 0;
      computeColHeaderAlignment(dc, label, left, right, tx);
      int cellLeft = left;
      if (left != 0) {
        paintColHeaderSeparator(dc, left, h);
        cellLeft = left + 1;
      }
      paintColHeaderSeparator(dc, right, h);
      labelTruncated.push_back(
          drawSelectedRectangleAndText(dc, cellLeft, 0, right - cellLeft, h - 1, label, tx, ty, i, total, nullptr));
    }
    if (right > w) break;
  }
  if (!moving || moveSource + 1 >= xs.size()) return;
  const unsigned total = g.convertEffectiveToTotalCol(moveSource);
  if (total >= g.nbOfTotalCols) return;
  // Keeps the grabbed point under the pointer: unscrolled, a column starting at 50, grabbed at 60
  // and dragged to 100, is painted from 90.
  const int left = static_cast<int>(xs[moveSource]) + (moveCurrentX - scrollOffset - moveStartX);
  const int right = left + width;
  paintColHeaderSeparator(dc, left - 1, h);
  paintColHeaderSeparator(dc, right, h);
  int tx = 0;
  computeColHeaderAlignment(dc, g.colLabels[total], left, right, tx);
  drawSelectedRectangleAndText(dc, left, 0, width, h - 1, g.colLabels[total], tx, ty, moveSource, total, nullptr);
}

// --- pointer ---

void wxTreeGridColHeader::armResize(int target) {
  if (resizeArmed) return;
  setWidgetCursor(oxSystemSettings::cursor_size_we);
  resizeTarget = target;
  resizeArmed = true;
  clearScheduledOperations();
}

void wxTreeGridColHeader::on_motion(int x, int y) {
  wxTreeGridGeometry& g = geometry;
  bool left = false, right = false, control = false, shift = false;
  getMouseStatus(left, right, control, shift);
  int w = 0, h = 0;
  getWidgetSize(w, h);
  // Unscrolled, x = 0 would make columnUnder wrap, and the std::min below would then choose the
  // last column as the target.
  if (moving) x = std::clamp(x, 1, std::max(1, w));
  if (g.nbOfEffectiveCols == 0) {
    toolTipOff();
    return;
  }
  const int xc = x + scrollOffset;
  const unsigned col = g.simplifiedColHeader ? 0 : columnUnder(xc);
  if (resizing) {
    toolTipOff();
    g.treeGridInternalDrawColResizeLine(x + g.rowHeaderWidth);
    return;
  }
  if (moving) {
    toolTipOff();
    moveTarget = std::min(col, g.nbOfEffectiveCols - 1);
    moveCurrentX = xc;
    redraw();
    return;
  }
  // The row header's border lies at this widget's left edge, so the first three pixels arm target
  // -1.
  if (x < 3 && g.rowHeaderWidth > 0) {
    toolTipOff();
    armResize(-1);
    return;
  }
  if (left || (rightPressed && right)) {
    toolTipOff();
    if (!g.rowsAndColumnsInverted) startColDragAndDrop(x, y, col, control);
    return;
  }
  int border = 0;
  if (detectColResizeAttempt(xc, border) && !g.simplifiedColHeader) {
    armResize(border);
    if (clearSortIndicator()) redraw();
  } else {
    if (!g.rowsAndColumnsInverted && col < g.nbOfEffectiveCols) {
      const unsigned total = g.convertEffectiveToTotalCol(col);
      if (highlightSortIndicator(col, total, xc, y, g.getTotalColIsSelected(total))) redraw();
    }
    resetCursor();
  }
  // Set first, because getToolTipText reads the column from here.
  toolTipColumn = col;
  std::string text;
  if (getToolTipText(text))
    setToolTipText(text);
  else
    toolTipOff();
}

void wxTreeGridColHeader::on_leftDown(int x, int y) {
  wxTreeGridGeometry& g = geometry;
  g.treeGridInternalMouseActivityDetected();
  toolTipOff();
  clearScheduledOperations();
  if (g.nbOfEffectiveCols == 0) return;
  initDragStartPosition(x, y);
  if (resizeArmed) {
    resizing = true;
    g.treeGridInternalDrawColResizeLine(x + g.rowHeaderWidth);
    return;
  }
  const int xc = x + scrollOffset;
  const unsigned col = g.simplifiedColHeader ? 0 : columnUnder(xc);
  bool left = false, right = false, control = false, shift = false;
  getMouseStatus(left, right, control, shift);
  if (g.rowsAndColumnsInverted) {
    processRowSelection(col, shift, control);
    return;
  }
  if (processColSelection(col, shift, control, xc, y)) return;
  if (!g.colMovingAllowed || g.simplifiedColHeader) return;
  if (beginColumnMove(col)) moveStartX = moveCurrentX = xc;
}

void wxTreeGridColHeader::on_leftUp(int x, int) {
  wxTreeGridGeometry& g = geometry;
  toolTipOff();
  if (g.nbOfEffectiveCols == 0 || g.simplifiedColHeader) return;
  const int xc = x + scrollOffset;
  if (resizing) {
    // A column gets the distance from its right border to the release point: a border at 120
    // released at 135 gives 15. For the row header x is already that distance, since this widget
    // starts at its edge.
    if (resizeTarget == -1) {
      g.treeGridInternalResizeColumn(-1, x);
    } else if (static_cast<size_t>(resizeTarget) + 1 < g.effectiveColXStart.size()) {
      g.treeGridInternalResizeColumn(resizeTarget, xc - static_cast<int>(g.effectiveColXStart[resizeTarget + 1]));
    }
    resetCursor();
  } else if (moving) {
    finishColumnMove();
  }
  processLeftUpScheduledOperations();
}

void wxTreeGridColHeader::on_doubleLeftDown(int x, int) {
  const wxTreeGridGeometry& g = geometry;
  if (g.nbOfEffectiveCols == 0 || resizeArmed || resizing) return;
  const unsigned col = columnUnder(x + scrollOffset);
  if (g.rowsAndColumnsInverted) {
    const unsigned dataRow = g.convertVisibleToDataRow(col);
    if (dataRow < g.nbOfTotalRows) client.treeGridVirtualRowHeaderActivated(dataRow);
  } else if (col < g.nbOfEffectiveCols) {
    client.treeGridVirtualColHeaderActivated(g.convertEffectiveToTotalCol(col));
  }
}

void wxTreeGridColHeader::on_rightDown(int x, int y) {
  wxTreeGridGeometry& g = geometry;
  g.treeGridInternalMouseActivityDetected();
  toolTipOff();
  // Without menuOnRelease the press opens the menu and selects nothing here; with it the press
  // selects, and on_rightUp opens the menu unless a right drag has started.
  if (!g.menuOnRelease) {
    handleMenu(x, y);
    return;
  }
  clearScheduledOperations();
  if (g.nbOfEffectiveCols == 0) return;
  initDragStartPosition(x, y);
  rightPressed = true;
  const int xc = x + scrollOffset;
  const unsigned col = g.simplifiedColHeader ? 0 : columnUnder(xc);
  bool left = false, right = false, control = false, shift = false;
  getMouseStatus(left, right, control, shift);
  if (g.rowsAndColumnsInverted)
    processRowSelection(col, shift, control);
  else
    processColSelection(col, shift, control, xc, y);
}

void wxTreeGridColHeader::on_rightUp(int x, int y) {
  if (geometry.menuOnRelease && !rightDragStarted) handleMenu(x, y);
}

void wxTreeGridColHeader::handleMenu(int x, int y) {
  geometry.treeGridInternalMouseActivityDetected();
  toolTipOff();
  // Paired with the call at the end; a return between the two would leave the client believing the
  // menu is still shown.
  client.treeGridVirtualPopupMenuShown(true);
  const unsigned col = geometry.simplifiedColHeader ? 0 : columnUnder(x + scrollOffset);
  if (geometry.rowsAndColumnsInverted)
    handleRowHeaderContextMenu(x, y, col);
  else
    handleColHeaderContextMenu(x, y, col);
  client.treeGridVirtualPopupMenuShown(false);
}

bool wxTreeGridColHeader::on_mouseWheel(int delta) {
  geometry.treeGridInternalMouseActivityDetected();
  toolTipOff();
  geometry.treeGridInternalProcessColMouseWheel(delta);
  return true;
}

void wxTreeGridColHeader::on_leave() {
  toolTipOff();
  if (clearSortIndicator()) redraw();
  bool left = false, right = false, control = false, shift = false;
  getMouseStatus(left, right, control, shift);
  // With the left button still down a resize may be going on outside the widget, so the cursor
  // stays.
  if (!left) resetCursor();
}

// --- tool tips ---

bool wxTreeGridColHeader::getToolTipText(std::string& text) const {
  const unsigned c = toolTipColumn;
  // Flags exist only for painted cells; a column outside them, a wrapped one included, counts as
  // not shortened.
  const bool shortened = c >= firstPaintedColumn && c - firstPaintedColumn < labelTruncated.size() &&
                         labelTruncated[c - firstPaintedColumn];
  return getCellToolTipText(c, !geometry.rowsAndColumnsInverted, shortened, text);
}

void wxTreeGridColHeader::toolTipOff() {
  stopToolTip();
  setToolTipText("");
}
