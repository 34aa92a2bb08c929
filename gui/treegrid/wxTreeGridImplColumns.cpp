// The columns of the tree grid: widths, the user's resizing, hiding,
// showing, moving, inserting, removing, groups of a column and inversion.
#include <algorithm>
#include <sstream>

#include "gui/backend/gtkOxBitmap.h"
#include "gui/treegrid/wxTreeGridColHeader.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "gui/treegrid/wxTreeGridGrouping.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"

namespace {
// Smallest widths and the bounds of the automatic widths.
constexpr int labelMinimumWidth = 100;
// Added to a label's width only while sort indicators are shown and the callback reports the
// column as sortable.
constexpr int sortIndicatorRoom = 16;
// These two bound the user's dragging only, so a drag can go below the automatic minimums of 70.
constexpr int userMinimumWidth = 20;
constexpr int userMinimumRowHeaderWidth = 10;
constexpr int rowHeaderMinimumWidth = 70;
// Gives way to half the grid's width where that is larger, see updateHeaderAndColWidth.
constexpr int rowHeaderMaximumWidth = 280;
constexpr int invertedMinimumWidth = 70;
constexpr int invertedMaximumWidth = 140;
// A column is first this wide.
constexpr int firstColWidth = 70;
// Beyond this many rows a column grown by a text keeps its width: measuring
// every row on each refresh would cost more than the width saves.
constexpr unsigned shrinkRowLimit = 1000;
}  // namespace

// --- widths ---

int wxTreeGridImpl::measure(const std::string& text) const {
  int width = 0, height = 0;
  getWidgetTextExtent(text, width, height);
  return width;
}

// Measures the columns from first up to, not including, end. The row header is measured only when
// the range starts at 0 and widths are not kept, so a partial update leaves its width as it is.
void wxTreeGridImpl::updateHeaderAndColWidth(unsigned first, unsigned end) {
  const unsigned rows = callBack.treeGridVirtualGetNumberOfRows();
  // The font is switched before the first measurement and set back to the cell font on the last
  // line; an early return in between would leave the header's font active.
  setWidgetFont(rowLabelsInFont ? font : headerFont);
  const int countWidth = measure(std::to_string(rows));
  if (!colWidthsKept && first == 0) {
    if (rowHeaderEnabled) {
      // Names as long as half the grid still show whole; the other half is
      // left to the columns.
      int gridWidth = 0, gridHeight = 0;
      getWidgetSize(gridWidth, gridHeight);
      // A grid 800 wide allows a row header of 400, while one 400 wide still allows 280.
      const int widest = std::max(rowHeaderMaximumWidth, gridWidth / 2);
      int w = std::max((rowHeader != nullptr ? rowHeader->getLabelX() : 0) + countWidth + 25, rowHeaderMinimumWidth);
      // The scan ends as soon as the limit is reached, because further labels could not change the
      // clamped result.
      for (unsigned i = 0; w < widest; ++i) {
        const unsigned limit = rowsAndColumnsInverted ? callBack.treeGridVirtualGetNumberOfColumns()
                                                      : callBack.treeGridVirtualGetNumberOfRows();
        if (i >= limit) break;
        const std::string label = rowsAndColumnsInverted ? callBack.treeGridVirtualGetColHeaderLabel(i)
                                                         : callBack.treeGridVirtualGetRowHeaderLabel(i);
        // Empty labels are skipped near the start, but past index nbOfRowsForColWidth the first
        // empty one ends the scan. With a value of 50, an empty label at row 50 is passed over and
        // one at row 51 stops the loop, so later names no longer count.
        if (label.empty()) {
          if (i > nbOfRowsForColWidth) break;
          continue;
        }
        w = std::max(w, rowsAndColumnsInverted ? columnLabelRoom(i, label) : rowLabelRoom(i, label));
      }
      w = std::min(w, widest);
      // The callback hears of the row header only when its width really differs; a disabled header
      // reports 0 each time.
      if (w != rowHeaderWidth) {
        rowHeaderWidth = w;
        callBack.treeGridVirtualRowHeaderWasResized(w);
      }
    } else {
      rowHeaderWidth = 0;
      callBack.treeGridVirtualRowHeaderWasResized(0);
    }
  }
  updateColWidth(first, end);
  resizeWindows();
  redraw(true, true);
  updateScrollbars();
  setWidgetFont(font);
}

int wxTreeGridImpl::columnLabelRoom(unsigned column, const std::string& label) const {
  // As the row header draws a column's label: from its label start, with
  // the column's sort indicator after it.
  int room = (rowHeader != nullptr ? rowHeader->getLabelX() : 0) + measure(label) + cellMargin;
  bool ascending, descending, unsorted;
  if (sortIndicatorsShown && callBack.treeGridVirtualCheckColCanBeSorted(column, ascending, descending, unsorted))
    room += sortIndicatorRoom;
  return room;
}

int wxTreeGridImpl::rowLabelRoom(unsigned dataRow, const std::string& label) const {
  // As the row header draws it: from its label start, indented, after the
  // row's picture.
  int room = (rowHeader != nullptr ? rowHeader->getLabelX() : 0) + callBack.treeGridVirtualGetRowHeaderLabelOffset(dataRow) +
             measure(label) + cellMargin;
  // Only the picture's width matters here, and it comes on top of the label's own room. Rows
  // without a picture return null and add nothing.
  if (gtkOxBitmap* bitmap = callBack.treeGridVirtualGetRowHeaderBitmap(dataRow)) {
    int bw = 0, bh = 0;
    bitmap->getImageSize(bw, bh);
    room += bw + 3;
  }
  return room;
}

// True when the cell texts alone decide the width. A width dragged by the user, the sample width
// of a real column, a fixed width or a text supplied for the computation each take precedence, and
// the growing and shrinking below must leave such columns alone. The value written to fixed is not
// used.
bool wxTreeGridImpl::sizedByTheRows(unsigned col) {
  int fixed = 0;
  return !(col < colSizedByUser.size() && colSizedByUser[col]) &&
         !(col < colTypes.size() && colTypes[col] == treeGridVirtual::type_real) &&
         !callBack.treeGridVirtualGetFixedColWidth(col, fixed) &&
         callBack.treeGridVirtualGetValueForColWidthComputation(col).empty();
}

// Expects a data row, not a position in the sorted view. A column at expander level 2 gets three
// indents, level 0 none; updateColWidth adds the same amount, and the two must agree or columns
// would change width between updates.
int wxTreeGridImpl::cellWidth(unsigned col, unsigned dataRow) const {
  int m = measure(callBack.treeGridVirtualGetValue(col, dataRow)) + 2 * cellMargin;
  if (const unsigned level = getEffectiveColExpandersLevel(col); level > 0)
    m += static_cast<int>(level + 1) * expanderIndent;
  return m;
}

// Returns 0 when no label is drawn, which leaves a std::max in the caller unaffected. Otherwise
// even an empty label yields at least 100.
int wxTreeGridImpl::labelWidth(unsigned col) {
  if (simplifiedColHeader || col >= colLabels.size()) return 0;
  int m = measure(colLabels[col]) + 2 * cellMargin;
  bool ascending, descending, unsorted;
  if (sortIndicatorsShown && callBack.treeGridVirtualCheckColCanBeSorted(col, ascending, descending, unsorted))
    m += sortIndicatorRoom;
  return std::max(m, labelMinimumWidth);
}

// Narrows columns that are wider than the widest of their cells, their label and firstColWidth.
// All data rows are read, not only those on screen, so a column does not shrink and widen again
// while scrolling. A column 200 wide with a label needing 100 and a widest cell of 150 becomes
// 150.
bool wxTreeGridImpl::shrinkColWidthsToAllRows() {
  if (colWidthsKept || nbOfTotalRows > shrinkRowLimit) return false;
  bool changed = false;
  for (unsigned j = 0; j < nbOfTotalCols && j < colWidths.size(); ++j) {
    int needed = std::max(firstColWidth, labelWidth(j));
    // If the label already needs the present width there is nothing to gain, and the rows are not
    // read.
    if (colWidths[j] <= needed || !sizedByTheRows(j)) continue;
    // Reaching the current width ends the scan early, since the column then cannot shrink.
    for (unsigned r = 0; r < nbOfTotalRows && needed < colWidths[j]; ++r) needed = std::max(needed, cellWidth(j, r));
    if (needed < colWidths[j]) {
      colWidths[j] = needed;
      changed = true;
    }
  }
  return changed;
}

// Shrinking comes first and growing second, so that the shown rows have the last word. The
// inverted view is left out because colWidths is indexed by data row there, not by column.
bool wxTreeGridImpl::growColWidthsToShownRows() {
  if (rowsAndColumnsInverted) return false;
  bool changed = shrinkColWidthsToAllRows();
  for (unsigned totalRow : visibleToTotalPermutedRowIndexMap) {
    // A position beyond the permutation is mapped to nbOfTotalRows, which the next test rejects.
    const unsigned dataRow = totalRow < rowPermutation.size() ? rowPermutation[totalRow] : nbOfTotalRows;
    if (dataRow >= nbOfTotalRows) continue;
    for (unsigned j = 0; j < nbOfTotalCols && j < colWidths.size(); ++j) {
      if (!sizedByTheRows(j)) continue;
      const int m = cellWidth(j, dataRow);
      if (colWidths[j] < m) {
        colWidths[j] = m;
        changed = true;
      }
    }
  }
  // Start positions and the callback are dealt with once after all columns, and not at all if no
  // width moved.
  if (changed) {
    setFlagEffectiveColXStartPositionNeedsUpdate();
    callBack.treeGridVirtualColumnsWereResized();
  }
  return changed;
}

// Works in two modes that share colWidths: normally one entry per total column, in the inverted
// view one per data row, all set to invertedColWidth. The result tells whether a width changed.
bool wxTreeGridImpl::updateColWidth(unsigned first, unsigned end) {
  std::ostringstream sample;
  sample.precision(callBack.treeGridVirtualGetFloatingPointPrecision());
  // Stands for the longest usual number: sign and three digits in the exponent. At precision 6 it
  // prints as 1.23457e-101. Real columns take this width without any of their values being read.
  sample << 1.2345678987654321e-101;
  const int sampleWidth = measure(sample.str());
  const int margins = 2 * cellMargin;
  bool changed = false;

  if (rowsAndColumnsInverted) {
    // The common width is measured once after each inversion; later calls only hand it to the rows
    // from first to end.
    if (!invertedColWidthDone) {
      end = nbOfUnsuppressedRows;
      invertedColWidth = invertedMinimumWidth;
      // Without rows the done flag stays false, so the next call measures again once there is
      // data.
      if (nbOfTotalRows == 0) {
        setFlagEffectiveColXStartPositionNeedsUpdate();
        callBack.treeGridVirtualColumnsWereResized();
        return false;
      }
      invertedColWidthDone = true;
      // A cell keeps its margins on both sides of the widest number.
      int w = std::max(invertedMinimumWidth, sampleWidth + margins);
      // Both loops stop at the upper bound of 140. Real columns are skipped because the sample
      // width already covers them.
      for (unsigned r = 0; r < nbOfTotalRows && w < invertedMaximumWidth; ++r) {
        const std::string label = callBack.treeGridVirtualGetRowHeaderLabel(r);
        if (!label.empty()) w = std::max(w, measure(label) + margins);
        for (unsigned c = 0; c < nbOfTotalCols && w < invertedMaximumWidth; ++c)
          if (colTypes[c] != treeGridVirtual::type_real)
            w = std::max(w, measure(callBack.treeGridVirtualGetValue(c, r)) + margins);
      }
      invertedColWidth = std::min(w, invertedMaximumWidth);
      first = 0;
    }
    end = std::min<unsigned>(end, static_cast<unsigned>(colWidths.size()));
    for (unsigned i = first; i < end; ++i) {
      changed = changed || colWidths[i] != invertedColWidth;
      colWidths[i] = invertedColWidth;
    }
  } else {
    if (invertedColWidthDone) {
      // Back from the inverted view: every column is measured again.
      first = 0;
      end = static_cast<unsigned>(colLabels.size());
      invertedColWidthDone = false;
    }
    if (colLabels.size() < end) colLabels.resize(end);
    // Must precede the resize below, which would hide how many widths existed before. With 5 kept
    // widths and end at 7, only columns 5 and 6 are measured.
    if (colWidthsKept) first = static_cast<unsigned>(colWidths.size());
    if (colWidths.size() < end) colWidths.resize(end, firstColWidth);
    for (unsigned j = first; j < end; ++j) {
      const unsigned level = getEffectiveColExpandersLevel(j);
      // Only ever widens. Narrowing happens through a fixed width or in shrinkColWidthsToAllRows.
      auto raise = [&](int m) {
        if (level > 0) m += static_cast<int>(level + 1) * expanderIndent;
        if (colWidths[j] < m) {
          colWidths[j] = m;
          changed = true;
        }
      };
      // Starts as the current width, so the width stays unchanged if the callback answers true
      // without writing a value.
      int fixed = colWidths[j];
      if (j < colTypes.size() && colTypes[j] == treeGridVirtual::type_real) {
        raise(sampleWidth + margins);
      } else if (callBack.treeGridVirtualGetFixedColWidth(j, fixed)) {
        changed = changed || colWidths[j] != fixed;
        colWidths[j] = fixed;
      } else if (const std::string text = callBack.treeGridVirtualGetValueForColWidthComputation(j); !text.empty()) {
        raise(measure(text) + margins);
      } else {
        // Only the first few data rows are sampled to keep this cheap; growColWidthsToShownRows
        // widens a column later when a longer text comes into view.
        const unsigned rows = std::min(nbOfRowsForColWidth, nbOfUnsuppressedRows);
        for (unsigned k = 0; k < rows && j < nbOfTotalCols; ++k)
          raise(measure(callBack.treeGridVirtualGetValue(j, k)) + margins);
      }
    }
    // Labels come last and apply to every kind of column: a fixed width of 50 still ends up at 100
    // or more when the full header is shown.
    if (!simplifiedColHeader) {
      for (unsigned j = first; j < end; ++j) {
        const int m = labelWidth(j);
        if (colWidths[j] < m) {
          colWidths[j] = m;
          changed = true;
        }
      }
    }
  }
  setFlagEffectiveColXStartPositionNeedsUpdate();
  callBack.treeGridVirtualColumnsWereResized();
  return changed;
}

// --- user resize and resize line ---

void wxTreeGridImpl::treeGridInternalResizeColumn(int index, int delta) {
  // Index -1 means the row header, other indexes are positions on screen. The new width is
  // clamped: a column 60 wide dragged by -50 becomes 20, not 10. The drag line is cleared first,
  // whether or not the index turns out to be valid.
  treeGridInternalClearColResizeLine();
  bool accepted = false;
  if (index == -1) {
    rowHeaderWidth = std::max(rowHeaderWidth + delta, userMinimumRowHeaderWidth);
    callBack.treeGridVirtualRowHeaderWasResized(rowHeaderWidth);
    resizeWindows();
    accepted = true;
  } else if (index >= 0) {
    unsigned key = nbOfTotalCols;
    if (!rowsAndColumnsInverted) {
      if (static_cast<unsigned>(index) < nbOfEffectiveCols) key = effectiveToTotalCol[index];
    } else {
      // The inverted view keeps one width per data row.
      key = convertVisibleToDataRow(static_cast<unsigned>(index));
    }
    if (key < colWidths.size()) {
      colWidths[key] = std::max(colWidths[key] + delta, userMinimumWidth);
      // The mark keeps later automatic sizing by the rows off this column. In the inverted view
      // key is a data row, so it must not be written into a list kept per column.
      if (!rowsAndColumnsInverted) {
        if (colSizedByUser.size() <= key) colSizedByUser.resize(key + 1, false);
        colSizedByUser[key] = true;
      }
      setFlagEffectiveColXStartPositionNeedsUpdate();
      if (colHeader != nullptr) colHeader->resetCursor();
      updateScrollbars();
      accepted = true;
    }
  }
  // An index that matches nothing causes neither a redraw nor a callback. The general callback
  // comes before the one for user resizing.
  if (accepted) {
    redraw(true, true);
    callBack.treeGridVirtualColumnsWereResized();
    callBack.treeGridVirtualColumnsWereResizedByUser();
  }
  lastColStretched = false;
}

void wxTreeGridImpl::treeGridInternalDetectColResizeAttempt(int x, int& effective) {
  // Only a found border is written: the caller's value stands for none.
  int column = 0;
  if (colHeader != nullptr && colHeader->detectColResizeAttempt(x, column)) effective = column;
}

void wxTreeGridImpl::treeGridInternalDrawColResizeLine(int x) {
  if (dataWindow == nullptr || rowHeader == nullptr) return;
  // A drag may start in either window, so both flags are raised as soon as one is set.
  if (dataWindow->resizeDragging || rowHeader->resizing) dataWindow->resizeDragging = rowHeader->resizing = true;
  // x counts from the left edge of the row header, while the data window has its own origin. With
  // a row header of 120, x = 300 is drawn at 180. The other window's line is cleared so that only
  // one shows as the mouse crosses over.
  if (x < rowHeaderWidth) {
    rowHeader->drawRowWindowColResizeLine(x);
    dataWindow->clearDataWindowColResizeLine();
  } else {
    dataWindow->drawDataWindowColResizeLine(x - rowHeaderWidth);
    rowHeader->clearRowWindowColResizeLine();
  }
}

void wxTreeGridImpl::treeGridInternalClearColResizeLine() {
  if (dataWindow != nullptr) {
    dataWindow->clearDataWindowColResizeLine();
    dataWindow->resizeDragging = false;
  }
  if (rowHeader != nullptr) {
    rowHeader->clearRowWindowColResizeLine();
    rowHeader->resizing = false;
  }
}

// --- hiding and showing ---

void wxTreeGridImpl::treeGridInternalHideColumn(unsigned effective) {
  // totalToEffectiveCol stays a permutation of all columns: shown ones hold the positions below
  // nbOfEffectiveCols, hidden ones those from there on. Showing a column again relies on this.
  if (effective >= nbOfEffectiveCols) return;
  const unsigned t = effectiveToTotalCol[effective];
  if (!colIsShown[t]) return;
  colIsShown[t] = false;
  // With four of five columns shown, hiding position 1 moves 2 and 3 down to 1 and 2. The hidden
  // column takes 3, and the one already hidden keeps 4.
  for (unsigned& position : totalToEffectiveCol)
    if (position > effective && position < nbOfEffectiveCols) --position;
  totalToEffectiveCol[t] = nbOfEffectiveCols - 1;
  --nbOfEffectiveCols;
  effectiveToTotalCol.erase(effectiveToTotalCol.begin() + effective);
  // Groups depend on the order of both rows and columns, so the column maps are updated first,
  // then the rows are sorted, then the expanders are built from them.
  sort();
  if (automaticExpanders) wxTreeGridGrouping(*this, callBack).createExpanders();
  wxTreeGridExpanderHandler::reset();
  clearVisibleToTotalPermutedRowIndexMap();
  setFlagEffectiveColXStartPositionNeedsUpdate();
  if (rowHeader != nullptr) rowHeader->redraw();
  if (colHeader != nullptr) colHeader->resetCursor();
  updateScrollbars();
  redraw(false, true);
}

void wxTreeGridImpl::hideTotalColumn(unsigned total) {
  if (total < nbOfTotalCols && colIsShown[total]) treeGridInternalHideColumn(totalToEffectiveCol[total]);
}

// The column comes back as the last one shown, not at its former place.
void wxTreeGridImpl::showTotalColumn(unsigned total) {
  if (total >= nbOfTotalCols || colIsShown[total]) return;
  colIsShown[total] = true;
  // Trades places with the hidden column that holds the first hidden position. With three shown
  // and hidden ones at 3 and 4, showing the one at 4 gives it 3 and moves the other to 4, which
  // keeps the positions unique.
  const unsigned old = totalToEffectiveCol[total];
  for (unsigned t = 0; t < nbOfTotalCols; ++t)
    if (totalToEffectiveCol[t] == nbOfEffectiveCols) {
      totalToEffectiveCol[t] = old;
      break;
    }
  totalToEffectiveCol[total] = nbOfEffectiveCols;
  effectiveToTotalCol.push_back(total);
  ++nbOfEffectiveCols;
  setFlagEffectiveColXStartPositionNeedsUpdate();
  updateScrollbars();
  redraw(false, true);
}

// Positions parked by hiding become real ones, so the returning columns stand to the right of
// those that were shown, the one hidden last coming first.
void wxTreeGridImpl::treeGridInternalShowAllColumns() {
  colIsShown.assign(nbOfTotalCols, true);
  nbOfEffectiveCols = nbOfTotalCols;
  effectiveToTotalCol.assign(nbOfTotalCols, 0);
  for (unsigned t = 0; t < nbOfTotalCols; ++t)
    if (totalToEffectiveCol[t] < nbOfTotalCols) effectiveToTotalCol[totalToEffectiveCol[t]] = t;
  if (automaticExpanders) {
    sort();
    wxTreeGridGrouping(*this, callBack).createExpanders();
    wxTreeGridExpanderHandler::reset();
  }
  setFlagEffectiveColXStartPositionNeedsUpdate();
  updateScrollbars();
  redraw(automaticExpanders, true);
}

// --- moving and restoring ---

void wxTreeGridImpl::treeGridInternalMoveColumns(unsigned from, unsigned to) { moveColumnsImpl(from, to); }

// The target is wherever toTotal stands now. Hidden columns have positions past the shown ones, so
// moveColumnsImpl turns them down.
void wxTreeGridImpl::moveTotalColumn(unsigned fromTotal, unsigned toTotal) {
  if (fromTotal == toTotal || fromTotal >= nbOfTotalCols || toTotal >= nbOfTotalCols) return;
  moveColumnsImpl(totalToEffectiveCol[fromTotal], totalToEffectiveCol[toTotal]);
}

// The column ends up exactly at position to: moving 1 to 3 in A B C D gives A C D B. Columns left
// of the smaller position are not touched, so their groups can stay.
void wxTreeGridImpl::moveColumnsImpl(unsigned from, unsigned to) {
  if (from == to || from >= nbOfEffectiveCols || to >= nbOfEffectiveCols) return;
  const unsigned first = std::min(from, to);
  std::vector<bool> expanded;
  // Has to run before the maps change, because the expanders still refer to the old positions.
  computeArrayTotalColShouldBeExpanded(expanded, first);
  const unsigned moved = effectiveToTotalCol[from];
  effectiveToTotalCol.erase(effectiveToTotalCol.begin() + from);
  effectiveToTotalCol.insert(effectiveToTotalCol.begin() + to, moved);
  for (unsigned e = 0; e < nbOfEffectiveCols; ++e) totalToEffectiveCol[effectiveToTotalCol[e]] = e;
  setFlagEffectiveColXStartPositionNeedsUpdate();
  reorderColumns(first, expanded);
}

void wxTreeGridImpl::treeGridInternalRestoreColumnOrder() { restoreColumnOrderImpl(); }

// Shown columns return to ascending total order and hidden ones are numbered after them, also
// ascending.
void wxTreeGridImpl::restoreColumnOrderImpl() {
  std::vector<unsigned> shown, hidden;
  for (unsigned t = 0; t < nbOfTotalCols; ++t) (colIsShown[t] ? shown : hidden).push_back(t);
  // Finds the leftmost column out of place. If there is none, first equals nbOfEffectiveCols, and
  // reorderColumns finds no expanders to rebuild and merely redraws.
  unsigned first = nbOfEffectiveCols;
  for (unsigned e = 0; e < nbOfEffectiveCols && e < shown.size(); ++e)
    if (effectiveToTotalCol[e] != shown[e]) {
      first = e;
      break;
    }
  std::vector<bool> expanded;
  computeArrayTotalColShouldBeExpanded(expanded, first);
  effectiveToTotalCol = shown;
  for (unsigned e = 0; e < shown.size(); ++e) totalToEffectiveCol[shown[e]] = e;
  for (unsigned k = 0; k < hidden.size(); ++k)
    totalToEffectiveCol[hidden[k]] = static_cast<unsigned>(shown.size()) + k;
  setFlagEffectiveColXStartPositionNeedsUpdate();
  reorderColumns(first, expanded);
}

// Rebuilds groups only from first rightwards, and only if one of those columns has expanders. The
// list expanded is indexed by total column, so it remains valid after the move.
void wxTreeGridImpl::reorderColumns(unsigned first, const std::vector<bool>& expanded) {
  bool withExpanders = false;
  for (unsigned e = first; e < nbOfEffectiveCols && !withExpanders; ++e)
    withExpanders = checkIfEffectiveColHasExpanders(e);
  if (withExpanders && automaticExpanders) {
    sort();
    wxTreeGridGrouping(*this, callBack).createExpandersPartial(first, expanded);
    wxTreeGridExpanderHandler::reset();
    clearVisibleToTotalPermutedRowIndexMap();
    if (colHeader != nullptr) colHeader->resetCursor();
    redraw(true, true);
    updateScrollbars();
  } else {
    if (colHeader != nullptr) colHeader->resetCursor();
    redraw(false, true);
  }
  callBack.treeGridVirtualColumnsWereResized();
}

// Carries the user's folding over a reordering, one state per column. A column departs from the
// default only when all its expanders do: with default expanded, a fully collapsed column stays
// collapsed, while a mixed one falls back to expanded.
void wxTreeGridImpl::computeArrayTotalColShouldBeExpanded(std::vector<bool>& expanded, unsigned first) const {
  const bool byDefault = callBack.treeGridVirtualGetDefaultExpanded();
  expanded.assign(nbOfTotalCols, byDefault);
  for (unsigned e = first; e < nbOfEffectiveCols; ++e) {
    bool hasExpanded = false, hasCollapsed = false;
    if (!checkIfEffectiveColHasExpanders(e, hasExpanded, hasCollapsed)) continue;
    const unsigned t = effectiveToTotalCol[e];
    if (byDefault && hasCollapsed && !hasExpanded) expanded[t] = false;
    if (!byDefault && hasExpanded && !hasCollapsed) expanded[t] = true;
  }
}

// --- insertion and removal ---

void wxTreeGridImpl::insertEffectiveColumn(unsigned effective, unsigned count) {
  // The data source must already contain the new columns. With 10 known, 12 in the source and a
  // count of 5, two are inserted; if the source has no more than the grid knows, nothing happens.
  const unsigned columns = callBack.treeGridVirtualGetNumberOfColumns();
  if (columns <= nbOfTotalCols || effective >= nbOfEffectiveCols) return;
  count = std::min(count, columns - nbOfTotalCols);
  const unsigned t = effectiveToTotalCol[effective];
  insertColumnData(effective, t, count);
  setColLabelsAndType(t, t + count);
  wxTreeGridExpanderHandler::resize(nbOfTotalCols);
  // In the inverted view widths belong to rows, so new columns need none.
  if (!rowsAndColumnsInverted) updateColWidth(t, t + count);
  resizeWindows();
  updateScrollbars();
  redraw(false, true);
}

void wxTreeGridImpl::insertTotalColumn(unsigned total, unsigned count) {
  if (total < nbOfTotalCols) insertEffectiveColumn(totalToEffectiveCol[total], count);
}

bool wxTreeGridImpl::treeGridInternalCheckColCanBeRemoved(unsigned effective) {
  return effective < nbOfEffectiveCols && callBack.treeGridVirtualCheckColCanBeRemoved(effectiveToTotalCol[effective]);
}

bool wxTreeGridImpl::treeGridInternalCheckRemovableColsSelected() {
  for (unsigned t = 0; t < nbOfTotalCols; ++t)
    if (getTotalColIsSelected(t) && callBack.treeGridVirtualCheckColCanBeRemoved(t)) return true;
  return false;
}

void wxTreeGridImpl::treeGridInternalRemoveColumn(unsigned effective, bool refresh) {
  if (!treeGridInternalCheckColCanBeRemoved(effective)) return;
  const unsigned t = effectiveToTotalCol[effective];
  removeColumnData(effective, t);
  // Counted before the callback, which may drop rows along with the column. An unchanged count
  // needs only a redraw, otherwise the grid reloads through dataChanged. Passing refresh as false
  // lets a caller remove several columns and refresh once.
  const unsigned rows = callBack.treeGridVirtualGetNumberOfRows();
  callBack.treeGridVirtualColHasBeenRemoved(t);
  if (!refresh) return;
  if (callBack.treeGridVirtualGetNumberOfRows() == rows) {
    updateScrollbars();
    redraw(false, true);
  } else {
    dataChanged(automaticExpanders, false);
  }
}

void wxTreeGridImpl::treeGridInternalRemoveSelectedColumns(bool refresh) {
  if (nbOfTotalCols == 0) return;
  const unsigned rows = callBack.treeGridVirtualGetNumberOfRows();
  bool removed = false;
  // Goes from the highest index down, so a removal does not shift the columns still to be visited.
  // The decrement inside the condition lets the unsigned counter reach 0 without wrapping into the
  // body.
  for (unsigned t = nbOfTotalCols; t-- > 0;) {
    if (!getTotalColIsSelected(t) || !colIsShown[t] || !callBack.treeGridVirtualCheckColCanBeRemoved(t)) continue;
    treeGridInternalRemoveColumn(totalToEffectiveCol[t], false);
    removed = true;
  }
  if (!removed) return;
  if (nbOfTotalCols > 0) callBack.treeGridVirtualColDeselected(0, false);
  if (!refresh) return;
  if (callBack.treeGridVirtualGetNumberOfRows() != rows) {
    dataChanged(automaticExpanders, false);
  } else {
    updateScrollbars();
    redraw(false, true);
  }
}

void wxTreeGridImpl::removeTotalColumn(unsigned total) {
  if (total < nbOfTotalCols) treeGridInternalRemoveColumn(totalToEffectiveCol[total], true);
}

// --- expanders of a column ---

void wxTreeGridImpl::treeGridInternalCollapseOrExpandEffectiveColumn(unsigned effective, bool expand) {
  // Each group is changed without a refresh; the scrollbars and the redraw follow once at the end.
  if (!checkIfExpandersActive() || dataWindow == nullptr) return;
  for (unsigned i = 0; i < getNumberOfExpanders(); ++i)
    if (expander(i).effectiveCol == effective) dataWindow->expandNoRefresh(i, expand);
  dataWindow->updateScrollbars();
  redraw(true, true);
}

// --- inversion ---

void wxTreeGridImpl::treeGridInternalInverseRowCol() {
  // Entering the inverted view clears the done flag so that updateColWidth measures the common
  // width afresh.
  rowsAndColumnsInverted = !rowsAndColumnsInverted;
  if (rowsAndColumnsInverted) {
    invertedColWidthDone = false;
    invertedColWidth = 70;
  }
  if (rowHeader != nullptr && colHeader != nullptr) {
    bool rowExtended = false, colExtended = false;
    unsigned rowAnchor = 0, rowAnchorData = 0, colAnchor = 0, colAnchorData = 0;
    // Rows and columns trade roles, and so do the selection anchors. Both sets are read before
    // either is written, or one would be overwritten before it was copied.
    rowHeader->getSelectionFlags(rowExtended, rowAnchor, rowAnchorData);
    colHeader->getSelectionFlags(colExtended, colAnchor, colAnchorData);
    rowHeader->setSelectionFlags(colExtended, colAnchor, colAnchorData);
    colHeader->setSelectionFlags(rowExtended, rowAnchor, rowAnchorData);
  }
  dataChangedRowColInversion();
  setAbsoluteScrollPosition(0, 0);
  callBack.treeGridVirtualRowAndColWereInverted();
}
