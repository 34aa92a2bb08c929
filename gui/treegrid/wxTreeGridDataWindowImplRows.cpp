// The data window's groups (marks, indentation, toggling) and its sizing,
// scrolling and keys.
#include <algorithm>
#include <string>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/backend/gtkOxEditedText.h"
#include "gui/backend/gtkStylePainter.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

namespace {

// The view start along one axis `pages` pages of `page` pixels on from
// start, within 0 ... extent.
int pagedViewStart(int pages, int start, int page, int extent) {
  const long target = pages == wxTreeGridDataWindowImpl::pagesToEnd     ? extent
                      : pages == wxTreeGridDataWindowImpl::pagesToStart ? 0
                                                                        : start + static_cast<long>(pages) * page;
  return static_cast<int>(std::clamp<long>(target, 0, extent));
}

}  // namespace

// --- toggling ---

void wxTreeGridDataWindowImpl::expand(unsigned index) {
  if (index >= geometry.getNumberOfExpanders()) return;
  expandNoRefresh(index, !geometry.expander(index).expanded);
  updateScrollbars();
  geometry.treeGridInternalRedrawCols();
  geometry.treeGridInternalRedrawRows();
  redraw();
}

void wxTreeGridDataWindowImpl::expandedByUser(unsigned index) {
  if (index >= geometry.getNumberOfExpanders()) return;
  const bool wanted = !geometry.expander(index).expanded;
  if (geometry.treeGridInternalExpanding(index, wanted) || !geometry.expandNeedsConsent) expand(index);
}

void wxTreeGridDataWindowImpl::expanderActivatedByUser(unsigned index) {
  if (!expanderHovered) expandedByUser(index);
}

void wxTreeGridDataWindowImpl::expandNoRefresh(unsigned index, bool wanted) {
  if (index < geometry.currentExpander) geometry.reset();
  const unsigned n = geometry.getNumberOfExpanders();
  if (index >= n) return;
  wxTreeGridExpander& e = geometry.expander(index);
  if (e.expanded == wanted || !e.passesFilters) return;
  e.expanded = wanted;

  // A group inside a collapsed ancestor changes no visible row. The parent
  // of a group is the expander just before its first sibling.
  for (unsigned kept = index;;) {
    unsigned first = kept;
    while (geometry.expander(first).previousIdentical < first) first = geometry.expander(first).previousIdentical;
    if (first == 0) break;
    const wxTreeGridExpander& k = geometry.expander(kept);
    const wxTreeGridExpander& a = geometry.expander(first - 1);
    const bool encloses = (a.effectiveCol < k.effectiveCol || (a.effectiveCol == k.effectiveCol && a.level < k.level)) &&
                          a.totalPermutedRow <= k.totalPermutedRow &&
                          k.totalPermutedRow < a.totalPermutedRow + a.nbRows;
    if (!encloses) break;
    if (!a.expanded || !a.passesFilters) return;
    kept = first - 1;
  }

  long rows = static_cast<long>(e.nbRows) - static_cast<long>(e.nbFilteredRows);
  const unsigned end = e.nextIdentical > index ? e.nextIdentical : n;
  for (unsigned i = index + 1; i < end && i < n;) {
    const wxTreeGridExpander& inner = geometry.expander(i);
    if (inner.effectiveCol < e.effectiveCol || (inner.effectiveCol == e.effectiveCol && inner.level <= e.level)) break;
    if (!inner.passesFilters)
      rows -= inner.nbRows;
    else if (inner.expanded)
      rows -= inner.nbFilteredRows;
    else
      rows -= static_cast<long>(inner.nbRows) - 1;
    i = geometry.getNextVisibleExpander(inner, i);
  }
  const unsigned d = static_cast<unsigned>(std::max(rows - 1, 0L));
  if (wanted)
    geometry.incrementEffectiveNbOfRows(d);
  else
    geometry.decrementEffectiveNbOfRows(d);
  geometry.clearVisibleToTotalPermutedRowIndexMap();
}

void wxTreeGridDataWindowImpl::unselectExpander() {
  const bool was = expanderHovered;
  expanderHovered = false;
  hoveredVisibleRow = 0;
  if (was) redraw();
}

void wxTreeGridDataWindowImpl::setDefaults() {
  expanderHovered = false;
  hoveredExpander = hoveredVisibleRow = 0;
}

bool wxTreeGridDataWindowImpl::expanderHitTest(int x, unsigned totalRow, unsigned visibleRow,
                                               unsigned effectiveColumn, unsigned& expander) const {
  unsigned level = 0;
  return expanderHitTestImpl(x, totalRow, visibleRow, effectiveColumn, expander, true, level);
}

bool wxTreeGridDataWindowImpl::expanderHitTestImpl(int x, unsigned totalRow, unsigned visibleRow,
                                                   unsigned effectiveColumn, unsigned& expander, bool onMarkOnly,
                                                   unsigned& level) const {
  level = 0;
  if (!geometry.checkIfExpandersActive() || !geometry.checkIfEffectiveColHasExpanders(effectiveColumn)) return false;
  const unsigned screenColumn = geometry.rowsAndColumnsInverted ? visibleRow : effectiveColumn;
  if (screenColumn + 1 >= geometry.effectiveColXStart.size()) return false;
  const auto& positions = geometry.expanderPositions;
  if (positions.empty() || positions.front().first > visibleRow) return false;
  const int base = screenColumnStart(screenColumn) + geometry.cellMargin;
  for (const auto& [row, index] : positions) {
    if (row > visibleRow) break;
    if (index >= geometry.getNumberOfExpanders()) continue;
    const wxTreeGridExpander& e = geometry.expander(index);
    if (row < visibleRow) {
      if (e.effectiveCol == effectiveColumn && e.totalPermutedRow + e.nbRows > totalRow) level = e.level + 1;
      continue;
    }
    if (e.effectiveCol > effectiveColumn) return false;
    if (e.effectiveCol != effectiveColumn) continue;
    level = e.level + 1;
    const int left = base + static_cast<int>(e.level) * geometry.expanderIndent;
    if (!onMarkOnly || (left < x && x < left + geometry.expanderIndent)) {
      expander = index;
      return true;
    }
  }
  return false;
}

// --- drawing groups ---

void wxTreeGridDataWindowImpl::drawRow(gtkOxMemoryDrawContext& dc, unsigned visibleRow, unsigned totalRow,
                                       unsigned columnBegin, unsigned columnEnd, unsigned expanderIndex) {
  if (totalRow >= geometry.rowPermutation.size()) return;
  const unsigned dataRow = geometry.rowPermutation[totalRow];
  const bool inverted = geometry.rowsAndColumnsInverted;
  const wxTreeGridExpander* own =
      expanderIndex < geometry.getNumberOfExpanders() ? &geometry.expander(expanderIndex) : nullptr;
  // Inverted, the data row is one screen column and its cells stack
  // downward, one screen row per effective column.
  const unsigned begin = std::max(inverted ? firstRow : firstColumn, columnBegin);
  const unsigned end = std::min(columnEnd, inverted ? lastRow : geometry.nbOfEffectiveCols);
  for (unsigned e = begin; e < end && e < geometry.nbOfEffectiveCols; ++e) {
    const unsigned screenColumn = inverted ? visibleRow : e;
    if (!inverted && screenColumnStart(e) >= x1) break;
    const int cx0 = screenColumnStart(screenColumn) - viewX, cx1 = screenColumnEnd(screenColumn) - viewX;
    const int y = static_cast<int>(inverted ? e : visibleRow) * geometry.rowHeight - viewY;
    unsigned level = e < geometry.indentLevels.size() ? geometry.indentLevels[e] : 0;
    if (own != nullptr && own->effectiveCol == e) level = own->level + 1;
    const unsigned total = geometry.effectiveToTotalCol[e];
    // Trees may give a cell its own font; grouped rows keep the grid's.
    unsigned fontType = 0;
    std::string fontDescription;
    const bool ownFont =
        geometry.treeMode && client.treeGridVirtualGetFont(total, dataRow, fontType, fontDescription);
    if (ownFont) {
      if (!fontDescription.empty())
        dc.setDcFont(fontDescription);
      else
        dc.setDcFont(static_cast<oxSystemSettings::font_type>(fontType));
    }
    dc.setDcClippingRegion(cx0, y, cx1 - cx0, geometry.rowHeight);
    drawSingleCellStandard(dc, dataRow, total, cx0, cx1, y,
                           geometry.cellMargin + static_cast<int>(level) * geometry.expanderIndent);
    dc.destroyDcClippingRegion();
    if (ownFont) dc.setDcFont(geometry.font);
  }
}

void wxTreeGridDataWindowImpl::drawSingleLevel(gtkOxMemoryDrawContext& dc) {
  geometry.indentLevels.assign(geometry.nbOfEffectiveCols, 0);
  for (unsigned e = 0; e < geometry.nbOfEffectiveCols && e < geometry.colExpanderLevels.size(); ++e)
    geometry.indentLevels[e] = geometry.colExpanderLevels[e] != 0 ? 1 : 0;
  const auto& map = geometry.visibleToTotalPermutedRowIndexMap;
  const auto& positions = geometry.expanderPositions;
  const unsigned from = std::max(firstVisibleRow(), geometry.mapFirstVisibleRow);
  const unsigned to =
      std::min<unsigned>(lastVisibleRow(), geometry.mapFirstVisibleRow + static_cast<unsigned>(map.size()));
  size_t p = 0;
  for (unsigned v = from; v < to; ++v) {
    while (p < positions.size() && positions[p].first < v) ++p;
    // The innermost group of a row comes last; a collapsed one shows only
    // the columns up to its own.
    unsigned columnEnd = geometry.nbOfEffectiveCols;
    for (size_t q = p; q < positions.size() && positions[q].first == v; ++q) {
      const wxTreeGridExpander& e = geometry.expander(positions[q].second);
      columnEnd = e.expanded ? geometry.nbOfEffectiveCols : e.effectiveCol + 1;
    }
    // Without expander row cells, a group's value stands on its own row only.
    const unsigned total = map[v - geometry.mapFirstVisibleRow];
    unsigned columnBegin = 0;
    if (!geometry.expanderRowCellsShown) {
      const int holder = geometry.findExpanderIndexContainingRowForward(total, 0);
      if (holder >= 0) columnBegin = geometry.expander(static_cast<unsigned>(holder)).effectiveCol + 1;
    }
    drawRow(dc, v, total, columnBegin, columnEnd, wxTreeGridDataWindowImpl::none);
  }
  drawExpanderMarks(dc);
}

void wxTreeGridDataWindowImpl::drawCellDataMultiLevel(gtkOxMemoryDrawContext& dc) {
  unsigned x = geometry.mapStartExpander, visible = geometry.mapStartVisibleRow, position = geometry.mapStartTotalRow;
  geometry.initIndentLevelAutoMode(firstVisibleRow(), x, visible, position);
  const unsigned n = geometry.getNumberOfExpanders();
  while (visible < lastVisibleRow() && position < geometry.nbOfUnsuppressedRows) {
    while (x < n && geometry.expander(x).totalPermutedRow < position) ++x;
    const unsigned own = x < n && geometry.expander(x).totalPermutedRow == position ? x : none;
    drawRow(dc, visible, position, 0, geometry.nbOfEffectiveCols, own);
    geometry.initIndentLevelContinue(visible + 1, x, visible, position);
  }
  drawExpanderMarks(dc);
}

void wxTreeGridDataWindowImpl::drawExpanderMarks(gtkOxMemoryDrawContext& dc) {
  const bool inverted = geometry.rowsAndColumnsInverted;
  for (const auto& [visibleRow, index] : geometry.expanderPositions) {
    if (visibleRow < firstVisibleRow() || visibleRow >= lastVisibleRow() || index >= geometry.getNumberOfExpanders())
      continue;
    const wxTreeGridExpander& e = geometry.expander(index);
    if (e.effectiveCol >= geometry.nbOfEffectiveCols) continue;
    const unsigned total = geometry.effectiveToTotalCol[e.effectiveCol];
    if (total >= geometry.colIsShown.size() || !geometry.colIsShown[total]) continue;
    // The mark stands where the hit test looks for it: in the screen column
    // of its data row (inverted) or of its effective column.
    const unsigned screenColumn = inverted ? visibleRow : e.effectiveCol;
    const unsigned screenRow = inverted ? e.effectiveCol : visibleRow;
    const int x = screenColumnStart(screenColumn) + geometry.cellMargin +
                  static_cast<int>(e.level) * geometry.expanderIndent - viewX;
    const int y = static_cast<int>(screenRow) * geometry.rowHeight + geometry.expanderOffset - viewY;
    const unsigned dataRow =
        e.totalPermutedRow < geometry.rowPermutation.size() ? geometry.rowPermutation[e.totalPermutedRow] : 0;
    drawExpanderBitmap(dc, index, x, y, cellSelected(dataRow, total));
  }
}

void wxTreeGridDataWindowImpl::drawExpanderBitmap(gtkOxMemoryDrawContext& dc, unsigned index, int x, int y,
                                                  bool selected) {
  const wxTreeGridExpander& e = geometry.expander(index);
  const bool hovered = expanderHovered && hoveredExpander == index;
  const unsigned text = geometry.textColour;
  forcePaintState(dc, selected, true);
  const unsigned fill = selected ? geometry.selectedBackgroundColour : geometry.backgroundColour;
  using namespace treeGridGeometry;
  int style = geometry.expanderStyle;
  if (style == expander_client_bitmap) {
    if (gtkOxBitmap* bitmap = client.treeGridVirtualGetExpanderBitmap(e.expanded ? 1 : 0)) {
      dc.dBitmap(*bitmap, x, y);
      resetPaintFlags();
      return;
    }
    style = expander_arrows;
  }
  if (style == expander_theme && getRoot().getStylePainter().paintExpander(getGtkWidget(), getDrawableWindow(), dc, true, hovered,
                                                              false, e.expanded, x, y + 1, 11, 11, fill)) {
    resetPaintFlags();
    return;
  }
  if (style == expander_boxed_sign) {
    dc.setDcBrushTransparent();
    dc.setDcPen(hovered ? text : fill);
    dc.dBox(x + 1, y + 1, 12, 12);
    dc.setDcPen(text);
    dc.dBox(x + 2, y + 2, 10, 10);
    dc.dLine(x + 4, y + 7, x + 11, y + 7);
    if (!e.expanded) dc.dLine(x + 7, y + 4, x + 7, y + 11);
  } else if (style == expander_arrows) {
    dc.setDcPen(text);
    dc.setDcBrush(text);
    if (e.expanded)
      dc.dDownRightArrow(x + 7, y + 5, 5);
    else
      dc.dRightArrow(x + 5, y + 6, 7);
  } else {
    dc.setDcPen(text);
    dc.setDcBrush(hovered ? text : fill);
    // Else the outline would start at the end of the last text drawn.
    dc.flagStartNewPolygon = true;
    if (e.expanded) {
      dc.pushPoint(x + 13, y + 4);
      dc.pushPoint(x + 7, y + 10);
      dc.pushPoint(x + 1, y + 4);
    } else {
      dc.pushPoint(x + 5, y + 12);
      dc.pushPoint(x + 11, y + 6);
      dc.pushPoint(x + 5, y);
    }
    dc.dPolygon();
  }
  resetPaintFlags();
}

// --- placement, content size and scroll bars ---

void wxTreeGridDataWindowImpl::resize(int x, int y, int width, int height) {
  int oldWidth = 0, oldHeight = 0;
  getWidgetSize(oldWidth, oldHeight);
  const int w = std::max(width - geometry.rowHeaderWidth, 0), h = std::max(height - geometry.colHeaderHeight, 0);
  setFlagEnableLayout(false);
  resizeWidget(x + geometry.rowHeaderWidth, y + geometry.colHeaderHeight, w, h);
  int newWidth = 0, newHeight = 0;
  getWidgetSize(newWidth, newHeight);
  const bool sizeChanged = newWidth != oldWidth || newHeight != oldHeight;
  if (sizeChanged) toolTipOff();
  setFlagEnableLayout(true);
  if (w <= 0 || h <= 0) {
    hideWidget();
    return;
  }
  showWidget();
  if (sizeChanged) updateScrollbarsAndLayout(newWidth, newHeight);
}

void wxTreeGridDataWindowImpl::updateScrollbars(int width, int height) {
  int contentWidth = 0, contentHeight = 0;
  geometry.computeEffectiveColXStartPositions();
  if (!geometry.rowsAndColumnsInverted) {
    contentWidth = static_cast<int>(geometry.getWidthOfAllActiveCells());
    contentHeight = static_cast<int>(geometry.effectiveNbOfRows) * geometry.rowHeight;
  } else {
    contentWidth = geometry.effectiveNbOfRows < geometry.effectiveColXStart.size()
                       ? static_cast<int>(geometry.effectiveColXStart[geometry.effectiveNbOfRows])
                       : 0;
    contentHeight = static_cast<int>(geometry.nbOfEffectiveCols) * geometry.rowHeight;
  }
  int barWidth = 0, barHeight = 0;
  getScrollbarDimensions(barWidth, barHeight);
  int availableWidth = width, availableHeight = height;
  if (contentWidth > width) {
    availableHeight -= barHeight;
    if (contentHeight > availableHeight) availableWidth -= barWidth;
  } else if (contentHeight > height) {
    availableWidth -= barWidth;
    if (contentWidth > availableWidth) availableHeight -= barHeight;
  }
  adjustLastColWidth(availableWidth, availableHeight, contentWidth, contentHeight);
  setWidgetMinimumSize(contentWidth, contentHeight);
}

void wxTreeGridDataWindowImpl::updateScrollbarsAndLayout(int width, int height) {
  int oldWidth = 0, oldHeight = 0;
  getWidgetMinimumSize(oldWidth, oldHeight);
  updateScrollbars(width, height);
  int newWidth = 0, newHeight = 0;
  getWidgetMinimumSize(newWidth, newHeight);
  if (newWidth != oldWidth || newHeight != oldHeight) generateLayout();
}

void wxTreeGridDataWindowImpl::updateScrollbars() {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  updateScrollbarsAndLayout(width, height);
}

void wxTreeGridDataWindowImpl::on_size(int width, int height) {
  updateScrollbars(width, height);
  generateLayout();
}

bool wxTreeGridDataWindowImpl::adjustLastColWidth(int availableWidth, int, int& contentWidth, int&) {
  if (!geometry.lastColStretched || geometry.nbOfEffectiveCols == 0) return false;
  const unsigned t = geometry.effectiveToTotalCol[geometry.nbOfEffectiveCols - 1];
  if (t >= geometry.colWidths.size()) return false;
  const int w = geometry.colWidths[t];
  int proposed = w + availableWidth - static_cast<int>(geometry.getWidthOfAllActiveCells());
  if (proposed <= 99) proposed = 100;
  // The client may want the column wider than the room (its texts whole):
  // the content grows by what the column really changes.
  client.treeGridVirtualGetFixedColWidth(t, proposed);
  const int delta = proposed - w;
  if (proposed != w) {
    geometry.colWidths[t] = proposed;
    geometry.setFlagEffectiveColXStartPositionNeedsUpdate();
  }
  if (delta == 0) return false;
  contentWidth += delta;
  return true;
}

void wxTreeGridDataWindowImpl::removeScrollBars(bool horizontal, bool vertical) {
  deactivateScrollBars(vertical, horizontal);
}

// --- scrolling ---

void wxTreeGridDataWindowImpl::scroll(int dx, int dy) { scrollDelta(dx, dy); }

void wxTreeGridDataWindowImpl::scrollPage(int pages) {
  int vx = 0, vy = 0, cw = 0, ch = 0, ww = 0, wh = 0;
  getWidgetViewStart(vx, vy);
  getWidgetClientSize(cw, ch);
  getWidgetVirtualSize(ww, wh);
  scrollAbsolute(vx, pagedViewStart(pages, vy, ch, wh));
}

void wxTreeGridDataWindowImpl::scrollPageX(int pages) {
  int vx = 0, vy = 0, cw = 0, ch = 0, ww = 0, wh = 0;
  getWidgetViewStart(vx, vy);
  getWidgetClientSize(cw, ch);
  getWidgetVirtualSize(ww, wh);
  scrollAbsolute(pagedViewStart(pages, vx, cw, ww), vy);
}

void wxTreeGridDataWindowImpl::ensureVisible(unsigned dataRow) {
  const unsigned target = geometry.getTotalRowIndex(dataRow);
  if (target >= geometry.nbOfUnsuppressedRows) return;
  unsigned visible = target;
  bool expandedAny = false;
  if (geometry.checkIfExpandersActive()) {
    // Every expander starting at a position is looked at, so groups that
    // automatic grouping nests on one row open as well.
    const unsigned n = geometry.getNumberOfExpanders();
    unsigned i = 0, position = 0, counted = 0;
    while (position < target) {
      while (i < n && geometry.expander(i).totalPermutedRow < position) ++i;
      if (i < n && geometry.expander(i).totalPermutedRow == position) {
        const wxTreeGridExpander& e = geometry.expander(i);
        if (e.expanded || !e.passesFilters) {
          ++i;
          continue;
        }
        if (target < e.totalPermutedRow + e.nbRows) {
          expandNoRefresh(i, true);
          expandedAny = true;
          ++i;
          continue;
        }
        ++counted;
        position = e.totalPermutedRow + e.nbRows;
        i = std::max(i + 1, geometry.getNextEquivalentExpander(i));
        continue;
      }
      ++counted;
      ++position;
    }
    visible = counted;
  }
  if (expandedAny) {
    geometry.reset();
    updateScrollbars();
  }
  int vx = 0, vy = 0, cw = 0, ch = 0;
  getWidgetViewStart(vx, vy);
  getWidgetClientSize(cw, ch);
  const int y = (static_cast<int>(visible) - 2) * geometry.rowHeight;
  if (y < vy || (static_cast<int>(visible) + 1) * geometry.rowHeight > vy + ch) {
    scrollAbsolute(0, std::max(y, 0));
  } else if (expandedAny) {
    geometry.treeGridInternalRedrawRows();
    geometry.treeGridInternalRedrawCols();
  }
  if (expandedAny) redraw();
}

// --- keys ---

bool wxTreeGridDataWindowImpl::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  if (handleKeyDownByEditor(key, text)) return true;
  using namespace oxSystemSettings;
  int cw = 0, ch = 0, vw = 0, vh = 0;
  getWidgetClientSize(cw, ch);
  getWidgetVirtualSize(vw, vh);
  switch (key) {
    case key_left: scrollDelta(-1, 0); return true;
    case key_right: scrollDelta(1, 0); return true;
    case key_up: scrollDelta(0, -1); return true;
    case key_down: scrollDelta(0, 1); return true;
    case key_page_up: scrollAbsoluteDelta(0, -ch); return true;
    case key_page_down: scrollAbsoluteDelta(0, ch); return true;
    case key_home: scrollAbsoluteDelta(0, -vh); return true;
    case key_end: scrollAbsoluteDelta(0, vh); return true;
    case key_tab: scrollAbsoluteDelta(cw, 0); return true;
    case key_shift_tab: scrollAbsoluteDelta(-cw, 0); return true;
    case key_space: return toggleSelectedCheckBox();
    default: return false;
  }
}
