/*
 * Paints the cells into a bitmap buffer and copies that to the window; when no redraw is flagged,
 * the copy alone is made. A frame first works out the rows and columns on screen, then lays down
 * selection bands, cells, grid lines and the resize line in that order. These steps share the
 * update region and the cached paint state, so the region must be computed before anything is
 * drawn. A visible row is mapped to a total row and then to a data row before the client is asked
 * about it. When inverted, screen columns stand for visible rows and screen rows for effective
 * columns.
 */
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

#include <algorithm>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxEditedText.h"
#include "gui/backend/gtkStylePainter.h"

namespace {
// The check mark of the predefined images.
constexpr unsigned checkMarkImage = 114;
}  // namespace

wxTreeGridDataWindowImpl::wxTreeGridDataWindowImpl(gtkOxWidget* parent, wxTreeGridVirtual& client,
                                                   wxTreeGridGeometry& geometry)
    : cOxScrolledWidget<gtkOxWidget>(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0),
      wxTreeGridElementBase(geometry),
      client(client) {
  activateScrollBars(true, true, true);
  setWidgetLabel("wxTreeGridDataWindowImpl");
  setWidgetBackgroundColour(geometry.backgroundColour);
  registerEventHandlers(true, true, true, true, false, true);
  editor = new gtkOxEditedText(this);
  // No cell is being edited yet. During an edit, drawTextInEditor places the editor as part of
  // painting.
  editor->hideWidget();
  editor->setCommandEventKillFocus(editorFocusLostEvent);
}

wxTreeGridDataWindowImpl::~wxTreeGridDataWindowImpl() {
  // The editor is a child widget: destroying the native widget deletes it.
  destroyWidget();
}

void wxTreeGridDataWindowImpl::redraw() {
  // Without this flag on_display would only copy the old buffer to the window.
  redrawRequired(true, false);
  eventuallyRedraw(true, false);
}

void wxTreeGridDataWindowImpl::drawDataWindowColResizeLine(int x) {
  resizeLine = x;
  redraw();
}

void wxTreeGridDataWindowImpl::clearDataWindowColResizeLine() {
  if (resizeLine == -1) return;
  resizeLine = -1;
  redraw();
}

// Brush, pen and text colour count as unknown afterwards, so the next setGridBrush sets all of
// them again.
void wxTreeGridDataWindowImpl::resetPaintFlags() { paintCache = paintNone; }

treeGridVirtual::data_type wxTreeGridDataWindowImpl::getColOrCellDataType(unsigned column, unsigned row) {
  // column is a total column. One beyond colTypes counts as text, and the client is asked only for
  // per-cell columns.
  const treeGridVirtual::data_type type =
      column < geometry.colTypes.size() ? geometry.colTypes[column] : treeGridVirtual::type_text;
  return type == treeGridVirtual::type_per_cell ? client.treeGridVirtualGetCellDataType(column, row) : type;
}

void wxTreeGridDataWindowImpl::on_show() {
  if (editor != nullptr) editor->hideWidget();
}

// --- frame ---

unsigned wxTreeGridDataWindowImpl::screenColumns() const {
  return geometry.rowsAndColumnsInverted ? geometry.effectiveNbOfRows : geometry.nbOfEffectiveCols;
}

int wxTreeGridDataWindowImpl::screenColumnStart(unsigned index) const {
  // The end of a column is the start of the next, so n columns need n + 1 entries: with 0, 50,
  // 120, column 1 spans 50 to 120. An index past the entries gives 0.
  return index < geometry.effectiveColXStart.size() ? static_cast<int>(geometry.effectiveColXStart[index]) : 0;
}

int wxTreeGridDataWindowImpl::screenColumnEnd(unsigned index) const { return screenColumnStart(index + 1); }

unsigned wxTreeGridDataWindowImpl::firstVisibleRow() const {
  return geometry.rowsAndColumnsInverted ? firstColumn : firstRow;
}

unsigned wxTreeGridDataWindowImpl::lastVisibleRow() const {
  return geometry.rowsAndColumnsInverted ? lastColumn : lastRow;
}

void wxTreeGridDataWindowImpl::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  geometry.setColoursIfNecessary(getRoot());
  gtkOxDrawableBitmap* buffer = getBitmapBuffer();
  if (buffer == nullptr) return;
  {
    // The context lives only in this block, so it is gone before the buffer is copied to the
    // window.
    gtkOxMemoryDrawContext dc(getRoot(), *buffer);
    getWidgetViewStart(viewX, viewY);
    // The colours of the new context are not those remembered from the last frame, so the cache
    // must be dropped before the first setGridBrush.
    resetPaintFlags();
    computeUpdateRegion();
    dc.initWithColour(geometry.backgroundColour);
    dc.setDcFont(geometry.font);
    // The bands come before the cells, which are drawn on top of them.
    drawRectanglesForSelectedColumns(dc);
    // Automatic expanders take precedence over tree mode when both are set, and these group cases
    // are decided before inversion is looked at.
    if (geometry.checkIfExpandersActive() && (geometry.automaticExpanders || geometry.treeMode)) {
      if (geometry.automaticExpanders)
        drawSingleLevel(dc);
      else
        drawCellDataMultiLevel(dc);
    } else if (geometry.rowsAndColumnsInverted) {
      drawSingleLevelPlainCellDataInverted(dc, firstColumn, lastColumn, firstRow);
    } else if (!geometry.checkIfExpandersActive()) {
      drawSingleLevelPlainCellData(dc, firstRow, lastRow, firstColumn);
    }
    drawGrid(dc);
    geometry.treeGridInternalRedrawRowColIfNecessary(viewX, viewY);
    // resizeLine is already a window coordinate, so viewX is not subtracted. It is drawn last so
    // that no cell or grid line covers it.
    if (resizeLine != -1) {
      dc.setDcPen(geometry.textColour);
      dc.dLine(resizeLine, 0, resizeLine, regionHeight);
    }
  }
  drawBufferedBitmap();
}

void wxTreeGridDataWindowImpl::computeUpdateRegion() {
  int clientWidth = 0, clientHeight = 0;
  getWidgetSize(clientWidth, clientHeight);
  x0 = viewX;
  y0 = viewY;
  x1 = x0 + clientWidth;
  y1 = y0 + clientHeight;
  // At least 1, since the height is a divisor below.
  const int height = std::max(geometry.rowHeight, 1);
  // lastRow is exclusive and allows for partly shown rows: with a height of 20, y0 = 50 and y1 =
  // 150, the rows are 2 up to but not including 9, before clamping.
  firstRow = static_cast<unsigned>(std::max(y0, 0) / height);
  lastRow = static_cast<unsigned>(std::max(y1, 0) / height) + 2;
  // The column searches below read these start positions, so they must be up to date first.
  geometry.computeEffectiveColXStartPositions();
  const unsigned n = screenColumns();
  firstColumn = lastColumn = 0;
  if (geometry.effectiveColXStart.size() > 1) {
    const unsigned limit = std::min<unsigned>(n, static_cast<unsigned>(geometry.effectiveColXStart.size()) - 1);
    unsigned i = 0;
    while (i < limit && screenColumnEnd(i) < x0) ++i;
    // With starts 0, 50, 120, 200, x0 = 60 and x1 = 130, the first search stops at column 1 and
    // the second at column 2, which is cut by the right edge; lastColumn, again exclusive, becomes
    // 3.
    firstColumn = i;
    while (i < limit && screenColumnEnd(i) <= x1) ++i;
    lastColumn = i + 1;
  }
  lastColumn = std::min(lastColumn, n);
  // When inverted the effective columns run downwards, so their number bounds the screen rows.
  lastRow = std::min(lastRow, geometry.rowsAndColumnsInverted ? geometry.nbOfEffectiveCols : geometry.effectiveNbOfRows);
  firstColumn = std::min(firstColumn, lastColumn);
  firstRow = std::min(firstRow, lastRow);
  // The row index map follows the axis along which rows run: horizontal when inverted, vertical
  // otherwise.
  if (geometry.rowsAndColumnsInverted)
    geometry.updateRowIndexMapIfNecessary(viewX, clientWidth);
  else
    geometry.updateRowIndexMapIfNecessary(viewY, clientHeight);
  regionWidth = x1 - x0;
  regionHeight = y1 - y0;
}

void wxTreeGridDataWindowImpl::setGridBrush(gtkOxMemoryDrawContext& dc, bool selected, bool enabled) {
  const paintState state = selected ? (enabled ? paintSelectedEnabled : paintSelectedDisabled)
                                    : (enabled ? paintPlainEnabled : paintPlainDisabled);
  // The cache holds only while nobody changes the colours of dc directly. Code that does must set
  // paintCache to paintNone or restore the colours, or the next cell of the same state is drawn in
  // the wrong ones.
  if (paintCache == state) return;
  const unsigned fill = selected ? geometry.selectedBackgroundColour : geometry.backgroundColour;
  dc.setDcBrush(fill);
  dc.setDcPen(fill);
  dc.textColour = selected ? (enabled ? geometry.selectedTextColour : geometry.disabledSelectedTextColour)
                           : (enabled ? geometry.textColour : geometry.disabledTextColour);
  paintCache = state;
}

void wxTreeGridDataWindowImpl::forcePaintState(gtkOxMemoryDrawContext& dc, bool selected, bool enabled) {
  // Dropping the cache first makes setGridBrush set the colours even if the state is the one it
  // remembers.
  paintCache = paintNone;
  setGridBrush(dc, selected, enabled);
}

bool wxTreeGridDataWindowImpl::cellSelected(unsigned dataRow, unsigned totalColumn) const {
  // A selected row or column selects its cells, even when single cells can't be selected.
  if (geometry.getDataRowIsSelected(dataRow) || geometry.getTotalColIsSelected(totalColumn)) return true;
  if (!geometry.cellSelectionEnabled) return false;
  // Cells are stored row by row: with 5 total columns, data row 3 and column 2 give index 17. A
  // cell past the end of the vector counts as not selected.
  const size_t cell = static_cast<size_t>(dataRow) * geometry.nbOfTotalCols + totalColumn;
  return cell < geometry.cellIsSelected.size() && geometry.cellIsSelected[cell];
}

void wxTreeGridDataWindowImpl::drawRectanglesForSelectedColumns(gtkOxMemoryDrawContext& dc) {
  setGridBrush(dc, true, true);
  int width = 0, height = 0;
  getWidgetSize(width, height);
  // Column bands cover the full window height, so they also show below the last row; when inverted
  // they cover the full width.
  if (geometry.nbOfEffectiveCols > 0 && geometry.colSelectionEnabled) {
    if (!geometry.rowsAndColumnsInverted) {
      for (unsigned e = 0; e < geometry.nbOfEffectiveCols; ++e) {
        const int start = screenColumnStart(e), end = screenColumnEnd(e);
        if (geometry.getTotalColIsSelected(geometry.effectiveToTotalCol[e]) && end > x0)
          dc.dRectangle(start - viewX, 0, end - start, height);
        // Columns run from left to right, so the remaining ones lie beyond the window.
        if (end > x1) break;
      }
    } else {
      for (unsigned r = firstRow; r < geometry.nbOfEffectiveCols && static_cast<int>(r) * geometry.rowHeight < y1; ++r)
        if (geometry.getTotalColIsSelected(geometry.effectiveToTotalCol[r]))
          dc.dRectangle(0, static_cast<int>(r) * geometry.rowHeight - viewY, width, geometry.rowHeight);
    }
  }
  // Row bands exist only in the normal orientation. When inverted, drawSingleCellStandard fills
  // the cells of a selected row one by one.
  if (geometry.nbOfUnsuppressedRows == 0 || !geometry.rowSelectionEnabled || geometry.rowsAndColumnsInverted) return;
  const auto& map = geometry.visibleToTotalPermutedRowIndexMap;
  for (size_t k = 0; k < map.size(); ++k) {
    const unsigned total = map[k];
    if (total >= geometry.nbOfUnsuppressedRows || !geometry.getDataRowIsSelected(geometry.rowPermutation[total]))
      continue;
    // Entry k of the map belongs to visible row mapFirstVisibleRow + k: with 10, k = 2, a height
    // of 20 and viewY = 205, y is 35.
    const int y = static_cast<int>(geometry.mapFirstVisibleRow + k) * geometry.rowHeight - viewY;
    dc.dRectangle(0, y, width, geometry.rowHeight - 1);
  }
}

void wxTreeGridDataWindowImpl::drawSingleLevelPlainCellData(gtkOxMemoryDrawContext& dc, unsigned first,
                                                            unsigned last, unsigned column) {
  if (geometry.nbOfEffectiveCols == 0 || column >= geometry.nbOfEffectiveCols) return;
  const auto& map = geometry.visibleToTotalPermutedRowIndexMap;
  // Only rows both requested and covered by the map can be drawn; this keeps the index v -
  // mapFirstVisibleRow within the map.
  const unsigned from = std::max(first, geometry.mapFirstVisibleRow);
  const unsigned to = std::min<unsigned>(last, geometry.mapFirstVisibleRow + static_cast<unsigned>(map.size()));
  if (from >= to) return;
  for (unsigned e = column; e < geometry.nbOfEffectiveCols && screenColumnStart(e) < x1; ++e) {
    const int cx0 = screenColumnStart(e) - viewX, cx1 = screenColumnEnd(e) - viewX;
    const unsigned level = e < geometry.indentLevels.size() ? geometry.indentLevels[e] : 0;
    // A margin of 4, level 2 and an expanderIndent of 16 put the content 36 pixels into the cell.
    const int indent = geometry.cellMargin + static_cast<int>(level) * geometry.expanderIndent;
    // Clipping keeps wide content out of the neighbouring columns. Drawing column by column needs
    // only one clipping region per column.
    dc.setDcClippingRegion(cx0, 0, cx1 - cx0, regionHeight);
    const unsigned total = geometry.effectiveToTotalCol[e];
    for (unsigned v = from; v < to; ++v) {
      const unsigned row = map[v - geometry.mapFirstVisibleRow];
      if (row >= geometry.rowPermutation.size()) continue;
      drawSingleCellStandard(dc, geometry.rowPermutation[row], total, cx0, cx1,
                             static_cast<int>(v) * geometry.rowHeight - viewY, indent);
    }
    dc.destroyDcClippingRegion();
  }
}

void wxTreeGridDataWindowImpl::drawSingleLevelPlainCellDataInverted(gtkOxMemoryDrawContext& dc, unsigned column,
                                                                    unsigned last, unsigned row) {
  const auto& map = geometry.visibleToTotalPermutedRowIndexMap;
  const unsigned end = std::min<unsigned>(last, geometry.mapFirstVisibleRow + static_cast<unsigned>(map.size()));
  bool firstDrawn = true;
  // v is a visible row here, although it selects a screen column.
  for (unsigned v = std::max(column, geometry.mapFirstVisibleRow); v < end && screenColumnStart(v) < x1; ++v) {
    const unsigned total = map[v - geometry.mapFirstVisibleRow];
    if (total >= geometry.rowPermutation.size()) continue;
    const unsigned dataRow = geometry.rowPermutation[total];
    const int cx0 = screenColumnStart(v) - viewX, cx1 = screenColumnEnd(v) - viewX;
    const unsigned level = !geometry.indentLevels.empty() ? geometry.indentLevels[0] : 0;
    const int indent =
        firstDrawn ? geometry.cellMargin + static_cast<int>(level) * geometry.expanderIndent : geometry.cellMargin;
    // Set only after the row has passed the check above, so a skipped row does not use up the
    // indent meant for the first drawn one.
    firstDrawn = false;
    dc.setDcClippingRegion(cx0, 0, cx1 - cx0, regionHeight);
    for (unsigned e = row; e < geometry.nbOfEffectiveCols; ++e) {
      const int y = static_cast<int>(e) * geometry.rowHeight - viewY;
      if (static_cast<int>(e) * geometry.rowHeight > static_cast<int>(lastRow) * geometry.rowHeight) break;
      drawSingleCellStandard(dc, dataRow, geometry.effectiveToTotalCol[e], cx0, cx1, y, indent);
    }
    dc.destroyDcClippingRegion();
  }
}

void wxTreeGridDataWindowImpl::drawSingleCellStandard(gtkOxMemoryDrawContext& dc, unsigned dataRow,
                                                      unsigned totalColumn, int cx0, int cx1, int y, int indent) {
  const bool selected = cellSelected(dataRow, totalColumn);
  const bool enabled = client.treeGridVirtualIsEnabled(totalColumn, dataRow);
  setGridBrush(dc, selected, enabled);
  // A plain cell needs no fill, as the buffer was initialised with the background colour. The last
  // pixel line of the row is left free for the grid line.
  if (selected) dc.dRectangle(cx0, y, cx1 - cx0, geometry.rowHeight - 1);
  drawCellContent(dc, dataRow, totalColumn, cx0, cx0 + indent, cx1, y, selected, enabled, true);
}

void wxTreeGridDataWindowImpl::drawCellContent(gtkOxMemoryDrawContext& dc, unsigned dataRow, unsigned totalColumn,
                                               int cx0, int x, int cx1, int y, bool selected, bool enabled,
                                               bool fill) {
  const treeGridVirtual::data_type type = getColOrCellDataType(totalColumn, dataRow);
  // Cells of this type show just their bitmap, if the client has one; their value is not drawn as
  // text.
  if (type == treeGridVirtual::type_number) {
    if (gtkOxBitmap* bitmap = client.treeGridVirtualGetBitmap(totalColumn, dataRow)) {
      int bw = 0, bh = 0;
      bitmap->getImageSize(bw, bh);
      dc.dBitmap(*bitmap, x, y + (geometry.rowHeight - bh + 1) / 2);
    }
    return;
  }
  if (type == treeGridVirtual::type_boolean) {
    drawCheckBox(dc, x, y, client.treeGridVirtualGetBooleanValue(totalColumn, dataRow), enabled, selected);
    return;
  }
  // The cell being edited gets the editor in place of its value, bitmap and custom colours.
  if (editorShown && editedRow == dataRow && editedColumn == totalColumn) {
    drawTextInEditor(dc, x, y, cx1);
    return;
  }
  unsigned text = 0, background = 0;
  const bool custom = client.treeGridVirtualGetCellColours(totalColumn, dataRow, selected, text, background);
  if (custom) {
    dc.setDcBrush(background);
    dc.setDcPen(background);
    if (fill) dc.dRectangle(cx0, y, cx1 - cx0, geometry.rowHeight - 1);
    // The client's colours match none of the cached states, so the cache is dropped here and the
    // normal colours are put back after the text.
    paintCache = paintNone;
    dc.textColour = text;
  }
  if (gtkOxBitmap* bitmap = client.treeGridVirtualGetBitmap(totalColumn, dataRow)) {
    int bw = 0, bh = 0;
    bitmap->getImageSize(bw, bh);
    // Centred in the row: a 16 pixel high bitmap in a row of 20 starts 2 pixels down. The text
    // then follows 3 pixels to the right of the bitmap.
    dc.dBitmap(*bitmap, x, y + (geometry.rowHeight - bh + 1) / 2);
    x += bw + 3;
  }
  drawTruncatedTextSimplified(dc, x, y, client.treeGridVirtualGetValue(totalColumn, dataRow), cx1);
  if (custom) forcePaintState(dc, selected, enabled);
}

void wxTreeGridDataWindowImpl::drawCheckBox(gtkOxMemoryDrawContext& dc, int x, int y, bool checked, bool enabled,
                                            bool selected) {
  setGridBrush(dc, false, true);
  // Read after setGridBrush, so the pen put back at the end agrees with the cached plain state.
  const unsigned remembered = dc.getDcPenColour();
  // Centres the 12 pixel box: in a row of height 20 at y = 40 it spans 44 to 56.
  const int top = y + geometry.rowHeight / 2 - 6;
  const unsigned background = selected ? geometry.selectedBackgroundColour : geometry.backgroundColour;
  // The style painter gets the first try; the box and mark below are drawn by hand only when it
  // returns false.
  if (getRoot().getStylePainter().paintCheck(getGtkWidget(), getDrawableWindow(), dc, enabled, checked, x,
                                             top - 1, 16, 16, background))
    return;
  const unsigned colour = enabled ? geometry.textColour : geometry.disabledTextColour;
  dc.setDcPen(colour);
  dc.dBox(x, top, 12, 12);
  dc.setDcPen(colour, 2);
  if (checked) dc.dImageId(checkMarkImage, x + 1, top, geometry.backgroundColour, colour);
  dc.setDcPen(remembered, 1);
}

void wxTreeGridDataWindowImpl::drawTextInEditor(gtkOxMemoryDrawContext& dc, int x, int y, int cx1) {
  setGridBrush(dc, false, true);
  const int m = geometry.cellMargin;
  // With x = 20, cx1 = 100 and a margin of 4, the editor starts at 18 and is 76 wide, ending at
  // 94, inside the cell.
  const int ex = x - m / 2, ey = y + 1, ew = cx1 - x - m, eh = geometry.rowHeight - 2;
  dc.dRectangle(ex, ey, ew, eh);
  // Moving the editor while painting makes it follow scrolling and column resizing. A very narrow
  // cell still gives it a size of at least 1.
  if (editor != nullptr) editor->resizeWidget(ex, ey, std::max(ew, 1), std::max(eh, 1));
  resetPaintFlags();
}

void wxTreeGridDataWindowImpl::drawGrid(gtkOxMemoryDrawContext& dc) {
  dc.setDcPen(geometry.gridLineColour);
  dc.setDcBrushTransparent();
  // Pen and brush were just set directly, so the cached state no longer holds.
  paintCache = paintNone;
  if ((geometry.gridLinesShown || geometry.colLinesShown) && geometry.nbOfEffectiveCols > 0) {
    for (unsigned i = firstColumn; i < lastColumn; ++i) {
      const int x = screenColumnEnd(i);
      // The end of the last column may lie beyond the window, so each line is checked against the
      // region.
      if (x0 <= x && x <= x1) dc.dLine(x - viewX, 0, x - viewX, y1 - y0);
    }
  }
  if (geometry.gridLinesShown && geometry.rowHeight > 0) {
    const int b = geometry.rowHeight * (y0 / geometry.rowHeight);
    // Lines fall on the last pixel of each row, which the cell fills leave free. With a height of
    // 20, y0 = 0 starts at 19; y0 = 50 starts at 39, just above the window, and the next line is
    // at 59.
    int y = b - 1 <= 0 ? b + geometry.rowHeight - 1 : b - 1;
    for (; y < y1; y += geometry.rowHeight) dc.dLine(0, y - viewY, x1 - x0, y - viewY);
  }
  if (!geometry.borderDrawn) return;
  int w = 0, h = 0;
  getWidgetSize(w, h);
  bool hor = false, ver = false;
  checkScrollbarsAreVisible(hor, ver);
  dc.setDcPen(geometry.borderColour);
  // A border line is drawn only on sides where the data window meets the grid's edge, not where a
  // header or a visible scroll bar adjoins it.
  if (geometry.rowHeaderWidth == 0) dc.dLine(0, 0, 0, h);
  if (geometry.colHeaderHeight == 0) dc.dLine(0, 0, w, 0);
  if (!hor) dc.dLine(0, h - 1, w, h - 1);
  if (!ver) dc.dLine(w - 1, 0, w - 1, h);
}
