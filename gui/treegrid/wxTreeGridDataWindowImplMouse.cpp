// The data window's mouse, selection, drag, tool tip and in-place editing.
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "gui/backend/gtkOxEditedText.h"
#include "gui/framework/oxDialogBoxes.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

namespace {
// A column border is reported by writing the column; this value means none.
constexpr int noBorder = INT_MIN;
// Menu ids from firstEnumEvent up to this many entries count as enum choices. showPopupMenu and
// handleMenuSelection both use it as their upper bound, so offsets 0 to 99 are stored in the cell
// and anything else is ignored.
constexpr unsigned enumEntries = 100;

// True for whatever stat can reach, directories included. An empty path is false without a system
// call. The file dialogs use this to decide whether the cell's present value can be their starting
// point.
bool pathExists(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}
}  // namespace

// --- hit testing ---

void wxTreeGridDataWindowImpl::toGrid(int x, int y, int& gx, int& gy) const {
  // Mouse positions arrive in scrolled content coordinates, while the grid's hit test wants them
  // relative to the window with its headers. With x = 250, viewX = 200 and a row header 40 wide,
  // gx is 90.
  gx = x + geometry.rowHeaderWidth - viewX;
  gy = y + geometry.colHeaderHeight - viewY;
}

// Brings the grid's row index map up to date for the part scrolled into view. The press and motion
// handlers call it before hitTest, so that a position is matched against the rows now on screen.
// When rows and columns are inverted the rows run along x, so the horizontal offset and width are
// used.
void wxTreeGridDataWindowImpl::mapShownRows() {
  int x = 0, y = 0, width = 0, height = 0;
  getWidgetViewStart(x, y);
  getWidgetSize(width, height);
  if (geometry.rowsAndColumnsInverted)
    geometry.updateRowIndexMapIfNecessary(x, width);
  else
    geometry.updateRowIndexMapIfNecessary(y, height);
}

// The four indices are written even when the result is false and may then be out of range, so
// callers must test the result first. After true they index rowPermutation with totalRow without a
// further check.
bool wxTreeGridDataWindowImpl::hitTest(int x, int y, unsigned& totalRow, unsigned& visibleRow, unsigned& totalColumn,
                                       unsigned& effectiveColumn) const {
  int gx, gy;
  toGrid(x, y, gx, gy);
  geometry.treeGridInternalHitTest(gx, gy, totalRow, visibleRow, totalColumn, effectiveColumn);
  return totalRow < geometry.nbOfUnsuppressedRows && visibleRow < geometry.effectiveNbOfRows &&
         totalColumn < geometry.nbOfTotalCols && effectiveColumn < geometry.nbOfEffectiveCols;
}

// --- anchor and scheduled operations ---

void wxTreeGridDataWindowImpl::setLastSelectedDataRow(unsigned visibleRow, unsigned dataRow, bool extended) {
  // Only the row half of the anchor moves; the column fields keep their values. The extended flag
  // records that the selection was built with Shift or Control, which makes the next plain click
  // put off clearing it.
  anchorVisibleRow = visibleRow;
  anchorDataRow = dataRow;
  anchorExtended = extended;
}

// With no data row the anchor counts as stale, so the next Shift or Control click is handled as a
// plain one.
void wxTreeGridDataWindowImpl::clearSelectionFlags() {
  anchorVisibleRow = anchorEffectiveColumn = anchorDataRow = anchorTotalColumn = none;
  anchorExtended = false;
}

// Forgets the deselection that a press left for its release. Besides the press handlers, the start
// of a cell drag calls this, so that dragging selected cells does not deselect them when the
// button goes up.
void wxTreeGridDataWindowImpl::clearScheduledOperations() {
  scheduled = releaseNone;
  scheduledFlag = false;
  scheduledCell = scheduledRow = scheduledColumn = none;
}

// Forgets where the button went down. Clearing rightPressed also stops handleMotion from taking a
// right button that is still held for a drag.
void wxTreeGridDataWindowImpl::clearPress() {
  pressX = pressY = 0;
  pressRow = pressColumn = none;
  rightPressed = rightDragStarted = false;
}

// Rows and columns can disappear between two clicks, so the stored indices are checked against the
// present counts: visible row 12 is stale once only 10 rows are left. A missing visible row alone
// is accepted, as an anchor set by program has none. Cell selection needs a valid effective column
// too.
bool wxTreeGridDataWindowImpl::anchorIsStale() const {
  if (anchorVisibleRow != none && anchorVisibleRow >= geometry.effectiveNbOfRows) return true;
  if (anchorDataRow == none || anchorDataRow >= geometry.nbOfTotalRows) return true;
  return geometry.cellSelectionEnabled &&
         (anchorEffectiveColumn == none || anchorEffectiveColumn >= geometry.nbOfEffectiveCols);
}

// Returns the total rows for visible rows lo to hi, both included; lo must not exceed hi.
std::vector<unsigned> wxTreeGridDataWindowImpl::totalRowsBetween(unsigned lo, unsigned hi) {
  const auto& map = geometry.visibleToTotalPermutedRowIndexMap;
  const unsigned first = geometry.mapFirstVisibleRow;
  // The map kept by the grid covers only a window of visible rows starting at mapFirstVisibleRow.
  // With first = 20 and 30 entries, rows 25 to 27 are copied from entries 5 to 7, while a range
  // reaching row 50 falls outside and is worked out below.
  if (lo >= first && hi < first + map.size())
    return std::vector<unsigned>(map.begin() + (lo - first), map.begin() + (hi - first) + 1);
  std::vector<unsigned> rows;
  // The end of the range is exclusive in this call, hence hi + 1. The result goes to a local
  // vector, so the grid's own map is not the target.
  geometry.updateVisibleToTotalPermutedRowIndexMap(lo, hi + 1, rows);
  return rows;
}

// --- row and cell selection ---

void wxTreeGridDataWindowImpl::processRowSelection(unsigned visibleRow, unsigned totalRow, bool shift, bool control) {
  // Extending a selection needs both multiple selection and a usable anchor. Without either, Shift
  // and Control are dropped and the click selects like a plain one.
  if (!geometry.multipleSelection || anchorIsStale()) shift = control = false;
  const unsigned clicked = totalRow < geometry.rowPermutation.size() ? geometry.rowPermutation[totalRow] : none;
  bool changed = false;
  if (shift) {
    // An anchor set by program has no visible row: it is found by its row.
    unsigned anchorVisible = anchorVisibleRow;
    if (anchorVisible == none) {
      const unsigned anchorTotal = geometry.getTotalRowIndex(anchorDataRow);
      std::vector<unsigned> all;
      // The list covers all visible rows, since the anchor may lie far outside the part on screen.
      geometry.updateVisibleToTotalPermutedRowIndexMap(0, geometry.effectiveNbOfRows, all);
      const auto found = std::find(all.begin(), all.end(), anchorTotal);
      // An anchor row that is not among the visible rows shrinks the range to the clicked row
      // alone.
      anchorVisible = found == all.end() ? visibleRow : static_cast<unsigned>(found - all.begin());
    }
    const unsigned lo = std::min(anchorVisible, visibleRow), hi = std::max(anchorVisible, visibleRow);
    for (unsigned total : totalRowsBetween(lo, hi)) {
      if (total >= geometry.nbOfUnsuppressedRows) continue;
      const unsigned row = geometry.rowPermutation[total];
      // Rows already selected are passed over, so the client hears only about rows that are newly
      // selected.
      if (geometry.getDataRowIsSelected(row)) continue;
      geometry.setDataRowIsSelected(row, true);
      client.treeGridVirtualRowSelected(row, false);
      changed = true;
    }
    // The anchor follows the click. With the anchor on selected row 3, a Shift click on row 6 adds
    // 4, 5 and 6 and moves the anchor to 6, so the next Shift click extends from there. Rows
    // selected earlier stay selected, and if nothing was added the anchor stays where it was.
    if (changed) setLastSelectedDataRow(visibleRow, clicked, true);
  } else if (control) {
    if (clicked >= geometry.nbOfTotalRows) return;
    // Deselecting waits for the button release, because this press may turn out to be the start of
    // a drag of the selected rows.
    if (geometry.getDataRowIsSelected(clicked)) {
      scheduled = releaseRow;
      scheduledRow = clicked;
    } else {
      geometry.setDataRowIsSelected(clicked, true);
      client.treeGridVirtualRowSelected(clicked, false);
      changed = true;
    }
    setLastSelectedDataRow(visibleRow, clicked, true);
  } else {
    // An extended selection is not cleared yet: if the click lands on one of its rows, the user
    // may want to drag them all. It goes either below, when an unselected row is clicked, or in
    // on_leftUp.
    const bool wasExtended = anchorExtended && !anchorIsStale();
    if (!wasExtended) {
      if (anchorDataRow != clicked && anchorDataRow < geometry.nbOfTotalRows &&
          geometry.getDataRowIsSelected(anchorDataRow)) {
        client.treeGridVirtualRowDeselected(anchorDataRow, false);
        changed = true;
      }
      // The check has to come before the clearing; afterwards no row would be selected and the
      // redraw could be skipped although rows had changed.
      changed = changed || geometry.checkIfRowsAreSelected();
      geometry.clearRowSelection();
    }
    if (clicked < geometry.nbOfTotalRows) {
      // A row still selected at this point keeps its selection until on_leftUp clears everything.
      // If a drag starts first, the scheduled clearing is dropped and the selection survives.
      if (geometry.getDataRowIsSelected(clicked)) {
        scheduled = releaseClearRows;
        scheduledFlag = true;
        scheduledRow = clicked;
      } else {
        if (wasExtended) geometry.clearCompleteSelection();
        geometry.setDataRowIsSelected(clicked, true);
        client.treeGridVirtualRowSelected(clicked, true);
        setLastSelectedDataRow(visibleRow, clicked, false);
        changed = true;
      }
    }
  }
  if (changed) geometry.treeGridInternalRedrawAll();
}

// Follows the same scheme as processRowSelection, but for single cells. A cell's flag has the
// index data row * total columns + total column: with 5 columns, row 2 and column 3 give 13. The
// anchor needs its column as well.
void wxTreeGridDataWindowImpl::processElementSelection(unsigned visibleRow, unsigned totalRow,
                                                       unsigned effectiveColumn, bool shift, bool control) {
  if (!geometry.multipleSelection || anchorIsStale()) shift = control = false;
  const unsigned row = totalRow < geometry.rowPermutation.size() ? geometry.rowPermutation[totalRow] : none;
  const unsigned column =
      effectiveColumn < geometry.nbOfEffectiveCols ? geometry.effectiveToTotalCol[effectiveColumn] : none;
  const unsigned columns = geometry.nbOfTotalCols;
  // An index past the end of cellIsSelected counts as not selected, so the flags may cover fewer
  // cells than the grid has.
  auto selected = [&](unsigned r, unsigned c) {
    const size_t cell = static_cast<size_t>(r) * columns + c;
    return cell < geometry.cellIsSelected.size() && geometry.cellIsSelected[cell];
  };
  // Keeps the position on screen as well as in the data. Shift ranges are measured in visible rows
  // and effective columns, while deselecting the previous cell needs its data row and total
  // column.
  auto moveAnchor = [&](bool extended) {
    anchorVisibleRow = visibleRow;
    anchorDataRow = row;
    anchorEffectiveColumn = effectiveColumn;
    anchorTotalColumn = column;
    anchorExtended = extended;
  };
  bool changed = false;
  if (shift) {
    // The range is a rectangle as the user sees it, whichever corner was clicked first. An anchor
    // at visible row 2, effective column 1 and a click at row 4, column 3 cover nine cells.
    const unsigned lo = std::min(anchorVisibleRow, visibleRow), hi = std::max(anchorVisibleRow, visibleRow);
    const unsigned left = std::min(anchorEffectiveColumn, effectiveColumn);
    const unsigned right = std::max(anchorEffectiveColumn, effectiveColumn);
    for (unsigned total : totalRowsBetween(lo, hi)) {
      if (total >= geometry.nbOfUnsuppressedRows) continue;
      const unsigned r = geometry.rowPermutation[total];
      for (unsigned e = left; e <= right && e < geometry.nbOfEffectiveCols; ++e) {
        const unsigned c = geometry.effectiveToTotalCol[e];
        if (selected(r, c)) continue;
        geometry.setDataCellIsSelected(r * columns + c, true);
        client.treeGridVirtualElementSelected(c, r, false);
        changed = true;
      }
    }
    if (changed) moveAnchor(true);
  } else if (control) {
    if (row >= geometry.nbOfTotalRows || column >= columns) return;
    // As with rows, a selected cell is only marked for deselection here; on_leftUp carries it out
    // unless a drag begins.
    if (selected(row, column)) {
      scheduled = releaseCell;
      scheduledCell = row * columns + column;
      scheduledRow = row;
      scheduledColumn = column;
    } else {
      geometry.setDataCellIsSelected(row * columns + column, true);
      client.treeGridVirtualElementSelected(column, row, false);
      changed = true;
    }
    moveAnchor(true);
  } else {
    const bool wasExtended = anchorExtended && !anchorIsStale();
    // After a simple selection only the anchor cell is deselected, and the client is told.
    // Clicking the same cell again skips this, so the cell is still found selected below and is
    // cleared at the release.
    if (!wasExtended && (anchorDataRow != row || anchorTotalColumn != column) &&
        anchorDataRow < geometry.nbOfTotalRows && anchorTotalColumn < columns) {
      if (selected(anchorDataRow, anchorTotalColumn)) {
        geometry.setDataCellIsSelected(anchorDataRow * columns + anchorTotalColumn, false);
        client.treeGridVirtualElementDeselected(anchorTotalColumn, anchorDataRow, false);
        changed = true;
      }
    }
    if (row < geometry.nbOfTotalRows && column < columns) {
      if (selected(row, column)) {
        scheduled = releaseClearCells;
        scheduledFlag = true;
        scheduledCell = row * columns + column;
        scheduledRow = row;
        scheduledColumn = column;
        moveAnchor(false);
      } else {
        // The extended selection was kept for a possible drag, but an unselected cell was clicked,
        // so it has to go before the new cell is selected.
        if (wasExtended) geometry.clearCompleteSelection();
        geometry.setDataCellIsSelected(row * columns + column, true);
        client.treeGridVirtualElementSelected(column, row, true);
        moveAnchor(false);
        changed = true;
      }
    }
  }
  if (changed) geometry.treeGridInternalRedrawAll();
}

// --- left button ---

void wxTreeGridDataWindowImpl::on_leftDown(int x, int y) {
  // A press is offered to an expander first, then to a column or row header border, then to a
  // cell, and the first that takes it ends the handling. Each path that does not edit a cell hides
  // the text editor, which also stores its text.
  geometry.treeGridInternalMouseActivityDetected();
  toolTipOff();
  mapShownRows();
  // A deselection left over from an earlier press must not be carried out by the release that
  // belongs to this one.
  clearScheduledOperations();
  bool left, right, control, shift;
  getMouseStatus(left, right, control, shift);
  clearPress();
  // The expander under the press position counts, whatever motion came
  // before the press (none after a jump of the pointer or a tap).
  {
    unsigned row, visible, column, effective, expander = 0, level = 0;
    if (hitTest(x, y, row, visible, column, effective) &&
        expanderHitTestImpl(x, row, visible, effective, expander, true, level)) {
      expanderHovered = true;
      hoveredExpander = expander;
      hoveredVisibleRow = visible;
    } else {
      unhover();
    }
  }
  // A press on an expander stops here with the press data cleared, so it does not change the
  // selection or set up a cell drag.
  if (expanderHovered) {
    expandedByUser(hoveredExpander);
    hideTextEditor();
    return;
  }
  // handleMotion armed this when the pointer came close to a border. The press turns it into a
  // running resize; the new width is applied only in on_leftUp.
  if (resizeArmed) {
    resizeDragging = true;
    geometry.treeGridInternalDrawColResizeLine(geometry.rowHeaderWidth + x - viewX);
    hideTextEditor();
    return;
  }
  unsigned totalRow, visibleRow, totalColumn, effectiveColumn;
  // A press beside the cells clears the selection, but only at the release. With Shift or Control
  // held the selection is left alone.
  if (!hitTest(x, y, totalRow, visibleRow, totalColumn, effectiveColumn)) {
    if (!shift && !control) {
      scheduled = geometry.cellSelectionEnabled ? releaseClearCells : releaseClearRows;
      scheduledFlag = true;
    }
    hideTextEditor();
    return;
  }
  // Motion measures the drag distance from this point, and a drag concerns the cell pressed here,
  // not the one the pointer has reached since.
  pressX = x;
  pressY = y;
  pressRow = totalRow;
  pressColumn = totalColumn;
  const unsigned dataRow = geometry.rowPermutation[totalRow];
  if (geometry.cellSelectionEnabled)
    processElementSelection(visibleRow, totalRow, effectiveColumn, shift, control);
  else if (!geometry.rowSelectionEnabled)
    client.treeGridVirtualElementClicked(totalColumn, dataRow);
  else
    processRowSelection(visibleRow, totalRow, shift, control);
  // When the selection step left work for the release, startEditing is told so and does not open
  // the text editor, since on_leftUp ends such a click by hiding it.
  if (shift || control || !geometry.inPlaceEditing || !client.treeGridVirtualIsEditable(totalColumn, dataRow))
    hideTextEditor();
  else
    startEditing(totalColumn, dataRow, scheduled != releaseNone);
}

// Finishes a running resize first, then carries out whatever the press scheduled.
void wxTreeGridDataWindowImpl::on_leftUp(int x, int) {
  if (resizeDragging) {
    // Column -1 stands for the row header, which gets x itself. Other columns get the change in
    // width: with the column ending at 180 and the release at 200, that is 20.
    if (resizeColumn == -1) {
      geometry.treeGridInternalResizeColumn(-1, x);
    } else {
      const unsigned c = static_cast<unsigned>(resizeColumn);
      geometry.treeGridInternalResizeColumn(resizeColumn, x - screenColumnEnd(c));
    }
    setWidgetCursor(oxSystemSettings::cursor_arrow);
    resizeArmed = resizeDragging = false;
    geometry.treeGridInternalClearColResizeLine();
  }
  // Returning here when nothing is scheduled also leaves a text editor opened by the press on
  // screen.
  if (geometry.nbOfEffectiveCols == 0 || scheduled == releaseNone) return;
  bool changed = false;
  switch (scheduled) {
    case releaseClearCells:
      // The flags are read before clearCompleteSelection, so that a click that clears nothing
      // causes no redraw.
      changed = geometry.anyCellSelected || geometry.anyRowSelected || geometry.anyColSelected;
      geometry.clearCompleteSelection();
      // After a press outside the cells no cell was recorded, so the client receives none for both
      // column and row.
      client.treeGridVirtualElementDeselected(scheduledColumn, scheduledRow, true);
      break;
    case releaseCell:
      geometry.setDataCellIsSelected(scheduledCell, false);
      client.treeGridVirtualElementDeselected(scheduledColumn, scheduledRow, false);
      changed = true;
      break;
    case releaseRow:
      geometry.setDataRowIsSelected(scheduledRow, false);
      client.treeGridVirtualRowDeselected(scheduledRow, false);
      changed = true;
      break;
    // Handles releaseClearRows. Here too the reported row is none if the press was outside the
    // cells.
    default:
      geometry.clearCompleteSelection();
      client.treeGridVirtualRowDeselected(scheduledRow, true);
      changed = true;
      break;
  }
  // Done after the client calls, which still need the scheduled row and column.
  clearScheduledOperations();
  if (changed) geometry.treeGridInternalRedrawAll();
  hideTextEditor();
}

// The first press of a double click on a selected row only deselects it,
// so the second one opens the text editor of an editable cell: the cell a
// user double-clicks is always the one that takes what is typed next.
void wxTreeGridDataWindowImpl::on_doubleLeftDown(int x, int y) {
  geometry.treeGridInternalMouseActivityDetected();
  toolTipOff();
  mapShownRows();
  unsigned totalRow, visibleRow, totalColumn, effectiveColumn;
  if (!hitTest(x, y, totalRow, visibleRow, totalColumn, effectiveColumn)) return;
  const unsigned dataRow = geometry.rowPermutation[totalRow];
  client.treeGridVirtualElementActivated(totalColumn, dataRow);
  bool left, right, control, shift;
  getMouseStatus(left, right, control, shift);
  // An editor opened by the first press stays as it is, with anything already typed.
  if (shift || control || !geometry.inPlaceEditing || editorShown) return;
  // The client may have reordered or removed rows while handling the activation, so the row has to
  // be looked up again before it is edited.
  if (totalRow >= geometry.rowPermutation.size() || geometry.rowPermutation[totalRow] != dataRow ||
      !client.treeGridVirtualIsEditable(totalColumn, dataRow) || !takesTypedText(totalColumn, dataRow))
    return;
  showTextEditor(totalColumn, dataRow);
}

// These are the types that startEditing opens in the text editor; the two lists have to agree.
// Other types are left out, so a double click does not toggle a check box or open a dialog a
// second time.
bool wxTreeGridDataWindowImpl::takesTypedText(unsigned column, unsigned row) {
  using namespace treeGridVirtual;
  const data_type type = getColOrCellDataType(column, row);
  return type == type_text || type == type_real || type == type_edited_text;
}

// --- right button and context menu ---

void wxTreeGridDataWindowImpl::on_rightDown(int x, int y) {
  mapShownRows();
  bool left, right, control, shift;
  getMouseStatus(left, right, control, shift);
  // Without menuOnRelease the menu opens at the press, and the right button neither selects nor
  // drags. With it, the press selects like the left button and the menu waits for on_rightUp,
  // which leaves room for a drag.
  if (!geometry.menuOnRelease) {
    if (!shift && !control) showContextMenu(x, y);
    return;
  }
  clearPress();
  clearScheduledOperations();
  unsigned totalRow, visibleRow, totalColumn, effectiveColumn;
  if (!hitTest(x, y, totalRow, visibleRow, totalColumn, effectiveColumn)) return;
  pressX = x;
  pressY = y;
  pressRow = totalRow;
  pressColumn = totalColumn;
  rightPressed = true;
  // on_rightUp does not carry out what these calls schedule. A deselection put off here is
  // therefore dropped by the next left press, and the menu opens with those rows or cells still
  // selected.
  if (geometry.cellSelectionEnabled)
    processElementSelection(visibleRow, totalRow, effectiveColumn, shift, control);
  else if (geometry.rowSelectionEnabled && totalRow < geometry.nbOfUnsuppressedRows)
    processRowSelection(visibleRow, totalRow, shift, control);
}

// Once a right button drag has been reported, its release must not open the menu as well. The flag
// stays set until the next clearPress.
void wxTreeGridDataWindowImpl::on_rightUp(int x, int y) {
  if (!geometry.menuOnRelease || rightDragStarted) return;
  bool left, right, control, shift;
  getMouseStatus(left, right, control, shift);
  if (!shift && !control) showContextMenu(x, y);
}

void wxTreeGridDataWindowImpl::showContextMenu(int x, int y) {
  geometry.treeGridInternalMouseActivityDetected();
  toolTipOff();
  // An expander number above all real ones tells the client that none was hit: with 7 expanders it
  // is 107.
  const unsigned noExpander = geometry.getNumberOfExpanders() + 100;
  unsigned totalRow, visibleRow, totalColumn, effectiveColumn;
  if (!hitTest(x, y, totalRow, visibleRow, totalColumn, effectiveColumn)) {
    // Outside the cells the client gets indices beyond the grid. With 5 columns and 20 rows it
    // sees column 5 and row 120, so it must check ranges before using them.
    client.treeGridVirtualContextMenu(geometry.nbOfTotalCols, geometry.nbOfTotalRows + 100, noExpander);
    return;
  }
  unsigned expander = noExpander, level = 0;
  // The hit test takes expander by reference, so the marker is put back after a miss in case the
  // value was changed.
  if (!expanderHitTestImpl(x, totalRow, visibleRow, effectiveColumn, expander, false, level)) expander = noExpander;
  client.treeGridVirtualContextMenu(totalColumn, geometry.rowPermutation[totalRow], expander);
}

// --- motion, drag, enter and leave ---

void wxTreeGridDataWindowImpl::startCellDragAndDrop(int x, int y, bool control) {
  // A distance of 0 turns cell dragging off.
  const double distance = geometry.cellDragDistance;
  if (distance == 0.0 || pressColumn >= geometry.nbOfTotalCols || pressRow >= geometry.nbOfUnsuppressedRows) return;
  // The pointer must move by more than the distance along one axis. With a distance of 5 and a
  // press at (100, 50), motion to (105, 50) is still a click and (106, 50) is a drag.
  if (!(std::abs(pressX - x) > distance || std::abs(pressY - y) > distance)) return;
  // The selection has to outlive the drag, so the deselection put off by the press is cancelled
  // before the client is told.
  clearScheduledOperations();
  const unsigned dataRow = geometry.rowPermutation[pressRow];
  if (rightPressed) {
    // Makes on_rightUp skip the context menu.
    rightDragStarted = true;
    client.treeGridVirtualCellIsDraggedRightButton(pressColumn, dataRow, control);
  } else {
    client.treeGridVirtualCellIsDragged(pressColumn, dataRow, control);
  }
}

void wxTreeGridDataWindowImpl::on_motion(int x, int y) { handleMotion(x, y); }

// The cases are tried in a fixed order and each early one returns: a running resize, a drag with
// the left or right button, the row header border, a column border, and last the cells with their
// tool tip and expander hover. on_enter and on_scrolled come through here as well, so the state
// fits the pointer even without a motion event.
void wxTreeGridDataWindowImpl::handleMotion(int x, int y) {
  mapShownRows();
  bool left, right, control, shift;
  getMouseStatus(left, right, control, shift);
  if (resizeDragging) {
    toolTipOff();
    geometry.treeGridInternalDrawColResizeLine(geometry.rowHeaderWidth + x - viewX);
    return;
  }
  if (left) {
    toolTipOff();
    startCellDragAndDrop(x, y, control);
    return;
  }
  // The right button counts only if on_rightDown recorded a press on a cell, which it does just
  // when the menu opens at the release.
  if (rightPressed && right) {
    toolTipOff();
    startCellDragAndDrop(x, y, control);
    return;
  }
  int currentViewX = 0, currentViewY = 0;
  getWidgetViewStart(currentViewX, currentViewY);
  // x includes the scroll offset, so the left edge of the view is subtracted: scrolled to 300,
  // positions up to 302 grab the row header border. A header of zero width has no border to grab.
  if (x - currentViewX <= 2 && geometry.rowHeaderWidth >= 1) {
    toolTipOff();
    unhover();
    setWidgetCursor(oxSystemSettings::cursor_size_we);
    resizeColumn = -1;
    resizeArmed = true;
    return;
  }
  int column = noBorder;
  // Without visible column lines there is nothing to grab, and column keeps the value that means
  // no border.
  if (geometry.gridLinesShown || geometry.colLinesShown) geometry.treeGridInternalDetectColResizeAttempt(x, column);
  if (column != noBorder && column >= 0 && !checkMouseIsOverScrollBars()) {
    toolTipOff();
    unhover();
    setWidgetCursor(oxSystemSettings::cursor_size_we);
    resizeColumn = column;
    resizeArmed = true;
    return;
  }
  unsigned totalRow, visibleRow, totalColumn, effectiveColumn;
  bool onMark = false;
  if (hitTest(x, y, totalRow, visibleRow, totalColumn, effectiveColumn)) {
    unsigned expander = 0, level = 0;
    onMark = expanderHitTestImpl(x, totalRow, visibleRow, effectiveColumn, expander, true, level);
    startToolTip(totalRow, totalColumn, level);
    // The redraw is limited to a change of expander, so moving about on the same mark costs
    // nothing.
    if (onMark && (!expanderHovered || hoveredExpander != expander)) {
      expanderHovered = true;
      hoveredExpander = expander;
      hoveredVisibleRow = visibleRow;
      // Arrows and bitmaps do not show the hover.
      const int style = geometry.expanderStyle;
      if (style != treeGridGeometry::expander_arrows && style != treeGridGeometry::expander_client_bitmap) redraw();
    }
  } else {
    toolTipOff();
  }
  if (!onMark) unhover();
  setWidgetCursor(oxSystemSettings::cursor_arrow);
  // The pointer has left the border without a press. Were the resize still armed, the next press
  // on a cell would start resizing a column.
  if (resizeArmed) {
    resizeArmed = resizeDragging = false;
    geometry.treeGridInternalClearColResizeLine();
  }
}

// Redraws only if an expander was shown as hovered. hoveredExpander keeps its old number, so it
// has a meaning only while expanderHovered is true.
void wxTreeGridDataWindowImpl::unhover() {
  if (!expanderHovered) return;
  expanderHovered = false;
  hoveredVisibleRow = 0;
  redraw();
}

void wxTreeGridDataWindowImpl::on_enter(int x, int y) {
  toolTipOff();
  if (resizeDragging) setWidgetCursor(oxSystemSettings::cursor_size_we);
  handleMotion(x, y);
}

// A running resize goes on when the pointer leaves the window, so its cursor and flags are kept.
// The recorded press is dropped in either case.
void wxTreeGridDataWindowImpl::on_leave() {
  if (!resizeDragging) resetCursor();
  unhover();
  toolTipOff();
  clearPress();
}

void wxTreeGridDataWindowImpl::resetCursor() {
  setWidgetCursor(oxSystemSettings::cursor_arrow);
  // Read before the flags are reset, since it decides whether a resize line may need clearing.
  const bool active = resizeArmed || resizeDragging;
  resizeArmed = resizeDragging = false;
  if (active) geometry.treeGridInternalClearColResizeLine();
}

// --- wheel and scrolling ---

bool wxTreeGridDataWindowImpl::on_mouseWheel(int delta) {
  geometry.treeGridInternalMouseActivityDetected();
  // Only the sign of delta counts: one event scrolls one step, up for a positive value and down
  // otherwise.
  scrollDelta(0, delta > 0 ? -1 : 1);
  return true;
}

void wxTreeGridDataWindowImpl::processRowMouseWheel(int delta) { scrollDelta(0, delta > 0 ? -1 : 1); }

// The wheel moves the view sideways here: left for a positive delta, right otherwise.
void wxTreeGridDataWindowImpl::processColMouseWheel(int delta) { scrollDelta(delta > 0 ? -1 : 1, 0); }

void wxTreeGridDataWindowImpl::on_scrolled(int, int) {
  geometry.treeGridInternalRedrawRows();
  geometry.treeGridInternalRedrawCols();
  // Scrolling puts another cell under a pointer that has not moved, and no motion event follows.
  // The motion handling is therefore repeated, with the view start added to turn the widget
  // position into content coordinates: 40 in a view scrolled to 300 is 340.
  if (!checkMouseIsOverWidget()) return;
  int x = 0, y = 0, vx = 0, vy = 0;
  getMousePositionOnWidget(x, y);
  getWidgetViewStart(vx, vy);
  handleMotion(x + vx, y + vy);
}

// --- tool tips ---

void wxTreeGridDataWindowImpl::startToolTip(unsigned totalRow, unsigned totalColumn, unsigned level) {
  if (totalRow >= geometry.nbOfUnsuppressedRows || totalColumn >= geometry.nbOfTotalCols) {
    toolTipOff();
    return;
  }
  // The cell is remembered even if it has no tip, so the client is asked once when the pointer
  // enters a cell and not at every motion inside it.
  if (totalRow == toolTipRow && totalColumn == toolTipColumn) return;
  toolTipOff();
  toolTipRow = totalRow;
  toolTipColumn = totalColumn;
  const unsigned dataRow = geometry.rowPermutation[totalRow];
  std::string tip = client.treeGridVirtualGetToolTip(totalColumn, dataRow);
  // A tip from the client comes first. Otherwise the cell's own text serves as the tip if it does
  // not fit its column. Text 90 wide, a margin of 4, level 2 and an indent of 15 need 90 + 4 + 3 *
  // 15 = 139, so a column of 120 gets the tip.
  if (tip.empty() && geometry.truncatedTextToolTips && totalColumn < geometry.colWidths.size()) {
    std::string text = client.treeGridVirtualGetValue(totalColumn, dataRow);
    int width = 0, height = 0;
    getWidgetTextExtent(text, width, height);
    int needed = width + geometry.cellMargin;
    if (level > 0) needed += static_cast<int>(level + 1) * geometry.expanderIndent;
    if (geometry.colWidths[totalColumn] < needed) tip = std::move(text);
  }
  if (tip.empty()) return;
  toolTipText = tip;
  setToolTipText(ox3::cOxString(tip));
}

// Forgets the cell along with the text, so that startToolTip asks again even if the pointer is
// still on the same cell.
void wxTreeGridDataWindowImpl::toolTipOff() {
  if (toolTipRow == none && toolTipText.empty()) return;
  setToolTipText(ox3::cOxString());
  toolTipRow = toolTipColumn = none;
  toolTipText.clear();
}

void wxTreeGridDataWindowImpl::checkIfToolTipIsStillOk() {
  if (toolTipText.empty()) return;
  // The row is checked before it is used as an index, as the grid may have shrunk since the tip
  // was shown.
  if (toolTipRow >= geometry.rowPermutation.size() || toolTipColumn >= geometry.nbOfTotalCols ||
      client.treeGridVirtualGetToolTip(toolTipColumn, geometry.rowPermutation[toolTipRow]) != toolTipText)
    toolTipOff();
}

// --- in-place editing ---

void wxTreeGridDataWindowImpl::startEditing(unsigned column, unsigned row, bool scheduling) {
  using namespace treeGridVirtual;
  // scheduling is true when the press left a deselection for the release. Text cells and dialogs
  // then stay closed, whereas check boxes, enum menus and the client's own editor react to such a
  // click too.
  const data_type type = getColOrCellDataType(column, row);
  // Read before the text editor hides: hiding it may write the cell.
  const std::string current = client.treeGridVirtualGetValue(column, row);
  switch (type) {
    case type_text:
    case type_real:
    case type_edited_text:
      if (scheduling)
        hideTextEditor();
      else
        showTextEditor(column, row);
      return;
    case type_boolean:
      client.treeGridVirtualToggleBooleanValue(column, row);
      redraw();
      hideTextEditor();
      return;
    case type_enum:
      // The editor must be hidden before the menu opens: showEnumMenu overwrites editedRow and
      // editedColumn, and the pending text would otherwise be written to the enum cell.
      hideTextEditor();
      showEnumMenu(column, row);
      hideTextEditor();
      return;
    case type_client_edited_text: {
      std::string text = current;
      // A false result from the client's editor leaves the cell as it was.
      if (client.treeGridVirtualEditValueString(column, row, text)) writeIfChanged(column, row, text);
      hideTextEditor();
      return;
    }
    case type_colour:
    case type_font:
    case type_open_file:
    case type_open_file_or_empty:
    case type_folder:
    case type_save_file:
      hideTextEditor();
      if (!scheduling) editInDialog(type, column, row, current);
      return;
    default:
      hideTextEditor();
      return;
  }
}

// Compares with the value the cell has now, so the client gets no write when nothing changed. The
// redraw happens either way.
void wxTreeGridDataWindowImpl::writeIfChanged(unsigned column, unsigned row, const std::string& text) {
  if (text != client.treeGridVirtualGetValue(column, row)) client.treeGridVirtualSetStringValue(column, row, text);
  redraw();
}

// The cell's integer value is the index of its label, and that entry is shown checked. The target
// cell is kept in editedRow and editedColumn, where showPopupMenu and handleMenuSelection find it.
// Without labels no menu opens.
void wxTreeGridDataWindowImpl::showEnumMenu(unsigned column, unsigned row) {
  const long long value = client.treeGridVirtualGetIntegerValue(column, row);
  std::vector<std::string> labels;
  std::vector<bool> enabled;
  client.treeGridVirtualGetEnumValues(column, row, labels, enabled);
  if (labels.empty()) return;
  editedRow = row;
  editedColumn = column;
  showPopupMenu(labels, enabled, value);
}

// A dialog the user cancels leaves the cell in the text editor.
void wxTreeGridDataWindowImpl::editInDialog(treeGridVirtual::data_type type, unsigned column, unsigned row,
                                            const std::string& current) {
  using namespace treeGridVirtual;
  if (type == type_colour) {
    unsigned colour = 0;
    if (!openColourDialog(static_cast<unsigned>(client.treeGridVirtualGetIntegerValue(column, row)), colour)) {
      showTextEditor(column, row);
      return;
    }
    client.treeGridVirtualSetIntegerValue(column, row, colour);
    redraw();
  } else if (type == type_font) {
    std::string chosen;
    if (!openFontDialog(current, chosen)) {
      showTextEditor(column, row);
      return;
    }
    writeIfChanged(column, row, chosen);
  } else if (type == type_open_file || type == type_open_file_or_empty) {
    std::string name;
    // A path that does not exist is not handed to the dialog, which then starts with an empty
    // name.
    if (!openFileDialog(pathExists(current) ? current : std::string(), name)) {
      showTextEditor(column, row);
      return;
    }
    // An empty name is stored only for the type that allows it; for type_open_file it leaves the
    // cell unchanged.
    if (!name.empty() || type == type_open_file_or_empty) writeIfChanged(column, row, name);
  } else if (!editFileNameInDialog(type, column, row, current)) {
    showTextEditor(column, row);
    return;
  }
  hideTextEditor();
}

// Returns false only when the dialog is cancelled, which makes editInDialog fall back to the text
// editor. An accepted dialog returns true even if nothing was written.
bool wxTreeGridDataWindowImpl::editFileNameInDialog(treeGridVirtual::data_type type, unsigned column, unsigned row,
                                                    const std::string& current) {
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  if (type == treeGridVirtual::type_folder) {
    request.initForNonexistingDirectory(current);
  } else {
    request.flagOpen = false;
    if (pathExists(current)) {
      // Splits the present value for the dialog: "/data/out/run.txt" gives the directory
      // "/data/out" and the name "run.txt". A value without a slash is a plain name with an empty
      // directory.
      const size_t slash = current.find_last_of('/');
      request.directory = slash == std::string::npos ? std::string() : current.substr(0, slash);
      request.fileName = slash == std::string::npos ? current : current.substr(slash + 1);
    }
  }
  if (!openMultipleExistingFilesDialog(request)) return false;
  const std::string first = request.fileNames.empty() ? std::string() : request.fileNames.front();
  // An empty result clears a save file cell, but a folder cell keeps its value.
  if (type == treeGridVirtual::type_save_file || !first.empty()) writeIfChanged(column, row, first);
  return true;
}

void wxTreeGridDataWindowImpl::showTextEditor(unsigned column, unsigned row) {
  if (editor == nullptr) return;
  // Opening the editor again on the same cell would reload the stored value and lose what has been
  // typed.
  if (editorShown && editedColumn == column && editedRow == row) return;
  // Stores the text of the previous cell while editedColumn and editedRow still point to it.
  hideTextEditor();
  editedColumn = column;
  editedRow = row;
  editorShown = true;
  editor->resizeWidget(-1000, -1000, 1000, 20);
  editor->init(client.treeGridVirtualGetValue(column, row));
  editor->setColours(geometry.backgroundColour, geometry.textColour,
                     systemSettings().getSystemColor(oxSystemSettings::col_selection_background),
                     systemSettings().getSystemColor(oxSystemSettings::col_selection_text));
  editor->showWidget();
  editor->setFocusToWidget();
  editor->selectAllForTyping();
  raiseScrollbars();
  redraw();
  client.treeGridVirtualTextEditorShown(true);
}

// Closing the editor is what stores its text: Return, loss of focus and a click elsewhere all end
// up here. Escape must not, as it discards the text.
void wxTreeGridDataWindowImpl::hideTextEditor() {
  if (!editorShown) return;
  // Cleared before the client is called, so that a nested call, such as one caused by the client's
  // reaction to the new value, returns at once instead of storing the text twice.
  editorShown = false;
  const std::string text = editor != nullptr ? editor->text() : std::string();
  if (text != client.treeGridVirtualGetValue(editedColumn, editedRow))
    client.treeGridVirtualSetStringValue(editedColumn, editedRow, text);
  client.treeGridVirtualTextEditorShown(false);
  editedRow = editedColumn = 0;
  if (editor != nullptr) editor->hideWidget();
  redraw();
}

// Works on the anchor row. With cell selection only the anchor cell is considered; otherwise the
// first editable boolean column in display order is toggled. False means that nothing was toggled.
bool wxTreeGridDataWindowImpl::toggleSelectedCheckBox() {
  if (!geometry.inPlaceEditing || anchorIsStale()) return false;
  const unsigned row = anchorDataRow;
  auto toggles = [&](unsigned column) {
    return column < geometry.nbOfTotalCols && client.treeGridVirtualIsEditable(column, row) &&
           getColOrCellDataType(column, row) == treeGridVirtual::type_boolean;
  };
  unsigned column = none;
  if (geometry.cellSelectionEnabled) {
    if (toggles(anchorTotalColumn)) column = anchorTotalColumn;
  } else {
    for (unsigned effective = 0; effective < geometry.nbOfEffectiveCols && column == none; ++effective) {
      const unsigned total = geometry.convertEffectiveToTotalCol(effective);
      if (toggles(total)) column = total;
    }
  }
  if (column == none) return false;
  // Takes the same path as a click, so an open text editor is closed and the grid redrawn.
  startEditing(column, row, false);
  return true;
}

bool wxTreeGridDataWindowImpl::handleKeyDownByEditor(oxSystemSettings::key_code_type key, const std::string&) {
  if (!editorShown) return false;
  if (key == oxSystemSettings::key_return) {
    hideTextEditor();
    return true;
  }
  if (key == oxSystemSettings::key_escape) {
    // Escape leaves out hideTextEditor, which would store the text. The flag is cleared before the
    // widget is hidden, so a focus loss event caused by the hiding finds no editor open and writes
    // nothing.
    editorShown = false;
    if (editor != nullptr) editor->hideWidget();
    client.treeGridVirtualTextEditorShown(false);
    redraw();
    return true;
  }
  return false;
}

void wxTreeGridDataWindowImpl::showPopupMenu(const std::vector<std::string>& labels, const std::vector<bool>& enabled,
                                             long long current) {
  ox3::cOxMenuEntry menu;
  for (size_t i = 0; i < labels.size(); ++i) {
    // Entries beyond the end of enabled count as enabled: with three labels and two flags, the
    // third can be chosen.
    const bool on = i >= enabled.size() || enabled[i];
    const long id = firstEnumEvent + static_cast<long>(i);
    if (static_cast<long long>(i) == current)
      menu.pushCheckItem(id, ox3::cOxString(labels[i]), true, on);
    else
      menu.pushItem(id, ox3::cOxString(labels[i]), on);
  }
  client.treeGridVirtualPopupMenuShown(true);
  int chosen = 0;
  showPopupMenuDialog(menu, chosen);
  // Turns the menu id back into the label's index. If the dialog closes without setting chosen, it
  // is still 0 and the entry is negative as long as firstEnumEvent is above 0, so the cell is not
  // changed.
  const long entry = chosen - firstEnumEvent;
  if (entry >= 0 && entry < static_cast<long>(enumEntries)) {
    client.treeGridVirtualSetIntegerValue(editedColumn, editedRow, entry);
    redraw();
  }
  client.treeGridVirtualPopupMenuShown(false);
}

// Decodes a choice that arrives as a command event in the same way as showPopupMenu does, and
// writes it to the cell recorded by showEnumMenu.
void wxTreeGridDataWindowImpl::handleMenuSelection(long id) {
  const long entry = id - firstEnumEvent;
  if (entry < 0 || entry >= static_cast<long>(enumEntries)) return;
  client.treeGridVirtualSetIntegerValue(editedColumn, editedRow, entry);
  redraw();
}

// Loss of focus closes the editor and stores its text. Every other id is treated as coming from
// the menu, and the client is told that the menu is gone even if the id is out of range.
void wxTreeGridDataWindowImpl::on_commandEvent(long id) {
  if (id == editorFocusLostEvent) {
    hideTextEditor();
    return;
  }
  handleMenuSelection(id);
  client.treeGridVirtualPopupMenuShown(false);
}
