/*
 * Implements the column and row headers of a tree grid: hit tests, labels, tool tips, context
 * menus, selection by mouse, the sort and expander indicators and the painting. The shared
 * geometry holds the grid state and carries out sorting, hiding and moving, while the client
 * grants permissions and hears of selections, drags and its own menu actions. Building a menu
 * stores its column or row in menuTarget, which handleMenuSelection reads when an id has been
 * chosen. Pressing on something already selected can schedule a deselection instead of doing it at
 * once; the button release carries it out, and a drag started in between cancels it.
 */
#include "gui/treegrid/wxTreeGridHeader.h"

#include <algorithm>
#include <cstdlib>

#include "gui/backend/gtkOxBitmap.h"

namespace {

// Being the largest unsigned value, it fails tests of the form anchor < count, so an unset anchor
// needs no check of its own.
constexpr unsigned none = static_cast<unsigned>(-1);
using namespace treeGridGeometry;

}  // namespace

wxTreeGridHeader::wxTreeGridHeader(gtkOxWidget* parent, wxTreeGridVirtual& client, wxTreeGridGeometry& geometry)
    : wxTreeGridElement(parent, geometry), client(client) {}

// --- view and hits ---

void wxTreeGridHeader::redrawIfNecessary(int offset) {
  if (offset == scrollOffset) return;
  scrollOffset = offset;
  redraw();
}

// Translates a header cell into grid coordinates. The axis the cell does not lie on gets its count
// as index, one past the last valid one: with 8 visible rows, column cell 2 yields visibleRow 8.
// When the result is false the outputs are left untouched.
bool wxTreeGridHeader::hitTestCell(unsigned cell, bool cellIsColumn, unsigned& totalRow, unsigned& visibleRow,
                                   unsigned& totalCol, unsigned& effectiveCol) const {
  const wxTreeGridGeometry& g = geometry;
  if (cellIsColumn) {
    if (cell >= g.nbOfEffectiveCols) return false;
    effectiveCol = cell;
    totalCol = g.convertEffectiveToTotalCol(cell);
    visibleRow = g.effectiveNbOfRows;
    totalRow = g.nbOfUnsuppressedRows;
    return true;
  }
  if (cell >= g.effectiveNbOfRows) return false;
  visibleRow = cell;
  totalRow = g.convertVisibleToTotalRow(cell);
  effectiveCol = g.nbOfEffectiveCols;
  totalCol = g.nbOfTotalCols;
  return true;
}

void wxTreeGridHeader::resetCursor() {
  // With no resize armed and no move running, the cursor and the resize line are left alone.
  if (!resizeArmed && !moving) return;
  resizeArmed = resizing = moving = false;
  setWidgetCursor(oxSystemSettings::cursor_arrow);
  geometry.treeGridInternalClearColResizeLine();
}

bool wxTreeGridHeader::beginColumnMove(unsigned effectiveCol) {
  moving = false;
  moveSource = effectiveCol;
  if (effectiveCol >= geometry.nbOfEffectiveCols) return false;
  // The target starts as the column itself, so finishing without another target asks for a move
  // onto its own place.
  moveTarget = effectiveCol;
  moving = true;
  setWidgetCursor(oxSystemSettings::cursor_hand);
  return true;
}

void wxTreeGridHeader::finishColumnMove() {
  geometry.treeGridInternalMoveColumns(moveSource, moveTarget);
  resetCursor();
  redraw();
}

// --- labels and tool tips ---

std::string wxTreeGridHeader::getColHeaderLabelForEffectiveCol(unsigned effectiveCol) const {
  const unsigned total = geometry.convertEffectiveToTotalCol(effectiveCol);
  // colLabels may be shorter than the number of columns; a column without an entry has an empty
  // label.
  return total < geometry.colLabels.size() ? geometry.colLabels[total] : std::string();
}

std::string wxTreeGridHeader::getColHeaderToolTipForEffectiveCol(unsigned effectiveCol) const {
  return getColHeaderToolTipForTotalCol(geometry.convertEffectiveToTotalCol(effectiveCol));
}

std::string wxTreeGridHeader::getColHeaderToolTipForTotalCol(unsigned totalCol) const {
  // An index past the last column, as used for a missing column, is answered here and does not
  // reach the client.
  if (totalCol >= geometry.nbOfTotalCols) return std::string();
  return client.treeGridVirtualGetColHeaderToolTip(totalCol);
}

// A tool tip from the client wins over the label. A tip of one blank suppresses the tool tip
// altogether, even for a shortened label. With an empty tip the full label is shown, but only if
// the header had to cut it, and an empty label still gives false.
bool wxTreeGridHeader::getCellToolTipText(unsigned cell, bool cellIsColumn, bool labelWasShortened,
                                          std::string& text) const {
  const std::string tip =
      cellIsColumn ? getColHeaderToolTipForEffectiveCol(cell) : getRowHeaderToolTipForEffectiveRow(cell);
  if (!tip.empty()) {
    if (tip == " ") return false;
    text = tip;
    return true;
  }
  if (!labelWasShortened) return false;
  if (cellIsColumn)
    text = getColHeaderLabelForEffectiveCol(cell);
  else
    getRowLabel(geometry.convertVisibleToTotalRow(cell), text);
  return !text.empty();
}

std::string wxTreeGridHeader::getRowHeaderToolTipForEffectiveRow(unsigned visibleRow) const {
  return getRowHeaderToolTipForDataRow(geometry.convertVisibleToDataRow(visibleRow));
}

std::string wxTreeGridHeader::getRowHeaderToolTipForDataRow(unsigned dataRow) const {
  if (dataRow >= geometry.nbOfTotalRows) return std::string();
  return client.treeGridVirtualGetRowHeaderToolTip(dataRow);
}

// Without client labels the number counts positions in the present row order, so it does not
// travel with the data when rows are sorted: position 4 with firstRowNumber 1 is labelled 5.
// Client labels are fetched by data row through rowPermutation and therefore do follow the data.
void wxTreeGridHeader::getRowLabel(unsigned totalRow, std::string& label) const {
  if (!geometry.clientRowLabels) {
    label = std::to_string(static_cast<long long>(totalRow) + geometry.firstRowNumber);
    return;
  }
  // Positions from nbOfUnsuppressedRows on are not in play, and the second test protects the
  // lookup in rowPermutation.
  if (totalRow >= geometry.nbOfUnsuppressedRows || totalRow >= geometry.rowPermutation.size()) {
    label.clear();
    return;
  }
  label = client.treeGridVirtualGetRowHeaderLabel(geometry.rowPermutation[totalRow]);
}

// --- menus ---

bool wxTreeGridHeader::buildColHeaderMenu(unsigned col, ox3::cOxMenuEntry& menu) {
  wxTreeGridGeometry& g = geometry;
  if (g.simplifiedColHeader && !g.firstColMenuEnabled) return false;
  const bool inverted = g.rowsAndColumnsInverted;
  const std::string word = inverted ? "Row" : "Column";
  const std::string leftWord = inverted ? "Up" : "Left";
  const std::string rightWord = inverted ? "Down" : "Right";
  // Right of the last column (col = nbOfEffectiveCols) there is no column,
  // but the menu still offers to show the hidden ones.
  if (col > g.nbOfEffectiveCols || (col < g.nbOfEffectiveCols && col >= g.effectiveToTotalCol.size())) return false;
  // nbOfTotalCols stands for no column here. The size tests on colLabels below then yield an empty
  // label, so no title is added.
  unsigned totalCol = col < g.nbOfEffectiveCols ? g.effectiveToTotalCol[col] : g.nbOfTotalCols;
  // A simplified header is a single cell, so a click anywhere on it is treated as a click on the
  // first column.
  if (g.simplifiedColHeader) col = totalCol = 0;
  if (!(g.colMenuEnabled || (totalCol == 0 && g.firstColMenuEnabled))) return false;
  // Stored as an effective column; handleMenuSelection converts it to a total column when the
  // choice arrives.
  menuTarget = col;
  menu = ox3::cOxMenuEntry();
  const std::string label = totalCol < g.colLabels.size() ? g.colLabels[totalCol] : std::string();
  size_t titleEntries = 0;
  if (g.menuTitleShown && !label.empty()) {
    menu.pushItem(menuTitle, label);
    menu.pushSeparator();
    titleEntries = 1;
  }
  if (col < g.nbOfEffectiveCols) {
    if (g.expanderMenuItems && g.checkIfEffectiveColHasExpanders(col)) {
      // A column can hold both open and closed groups. Expand is usable while at least one is
      // collapsed, Collapse while at least one is expanded, so in a mixed column both are.
      bool expanded = false, collapsed = false;
      g.checkIfEffectiveColHasExpanders(col, expanded, collapsed);
      ox3::cOxMenuEntry* sub = menu.addSubItem("Expanders");
      sub->pushItem(menuExpand, "Expand", collapsed);
      sub->pushItem(menuCollapse, "Collapse", expanded);
    }
    if (g.hidingAllowed) {
      menu.pushItem(menuHideColumn, "Hide " + word);
      menu.pushItem(menuShowAllColumns, "Show All " + word + "s", g.getNumberOfHiddenCols() > 0);
    }
    // A column beyond sortFlags counts as unsorted. Bit 1 marks ascending and bit 2 descending,
    // and the direction already in force is offered but disabled.
    const unsigned flags = totalCol < g.sortFlags.size() ? g.sortFlags[totalCol] : 0u;
    bool ascending = false, descending = false, unsorted = false;
    if (g.sortingAllowed && columnSortable(totalCol, ascending, descending, unsorted)) {
      const bool isAscending = (flags & 1u) != 0, isDescending = (flags & 2u) != 0;
      const bool isUnsorted = !isAscending && !isDescending;
      // Without a title the entries go into a submenu. With a title they stand in the main menu
      // and carry the column label.
      if (!g.menuTitleShown) {
        ox3::cOxMenuEntry* sub = menu.addSubItem("Sorting");
        if (ascending) sub->pushItem(menuSortAscending, "Sort Ascending", !isAscending);
        if (descending) sub->pushItem(menuSortDescending, "Sort Descending", !isDescending);
        if (unsorted) sub->pushItem(menuUnsorted, "Don't Sort", !isUnsorted);
      } else {
        if (ascending) menu.pushItem(menuSortAscending, "Sort " + label + " Ascending", !isAscending);
        if (descending) menu.pushItem(menuSortDescending, "Sort " + label + " Descending", !isDescending);
        if (unsorted) menu.pushItem(menuUnsorted, "Don't Sort " + label, !isUnsorted);
      }
    }
    if (g.highLevelSortingEnabled) {
      const std::string& key = g.highLevelSortLabel;
      const bool a = (flags & sort_high_ascending) != 0, d = (flags & sort_high_descending) != 0;
      menu.pushItem(menuHighAscending, "Sort " + key + " Ascending", !a);
      menu.pushItem(menuHighDescending, "Sort " + key + " Descending", !d);
      // Removing the order makes sense only if one of the two directions is set.
      menu.pushItem(menuHighUnsorted, "Don't Sort " + key, a || d);
    }
    if (g.lowLevelSortingEnabled) {
      const std::string& key = g.lowLevelSortLabel;
      const bool a = (flags & 1u) != 0, d = (flags & 2u) != 0;
      menu.pushItem(menuLowAscending, "Sort " + key + " Ascending", !a);
      menu.pushItem(menuLowDescending, "Sort " + key + " Descending", !d);
      menu.pushItem(menuLowUnsorted, "Don't Sort " + key, a || d);
    }
    if (g.reorderingAllowed) {
      bool left = false, right = false;
      // A refused move disables both directions, whatever the call left in left and right. The
      // tests on col below also keep the first column from moving left and the last from moving
      // right.
      if (!g.treeGridInternalCheckIfColCanBeMoved(totalCol, col, left, right)) left = right = false;
      ox3::cOxMenuEntry* sub = menu.addSubItem(word + " Order");
      sub->pushItem(menuMoveLeft, "Move " + leftWord, col > 0 && left);
      sub->pushItem(menuMoveRight, "Move " + rightWord, col + 1 < g.nbOfEffectiveCols && right);
      sub->pushItem(menuRestoreOrder, "Restore Default Order", g.checkIfColumnsHaveBeenPermuted());
    }
    if (g.filtersEnabled && client.treeGridVirtualCheckIfColumnAcceptsFilters(totalCol)) {
      ox3::cOxMenuEntry* sub = menu.addSubItem("Filter");
      sub->pushItem(menuDefineFilters, "Define Filters");
      sub->pushItem(menuClearFilters, "Clear Filters", g.checkIfColHasActiveFilters(totalCol));
    }
    if (g.findTextInMenu) menu.pushItem(menuFindText, "Find Text");
    if (g.removingAllowed) {
      menu.pushItem(menuRemoveColumn, "Remove " + word, g.treeGridInternalCheckColCanBeRemoved(col));
      menu.pushItem(menuRemoveSelectedColumns, "Remove Selected " + word + "s",
                    g.treeGridInternalCheckRemovableColsSelected());
    }
  } else if (g.getNumberOfHiddenCols() > 0 && g.hidingAllowed) {
    menu.pushItem(menuShowAllColumns, "Show All " + word + "s");
  }
  // Added ids start at clientMenuIdBase, by which handleMenuSelection tells them from the built-in
  // ones. This comes before the emptiness test, so a menu with nothing but added entries is still
  // shown.
  if (col < g.nbOfEffectiveCols) g.treeGridInternalAppendMenuItemsToColMenu(col, menu, clientMenuIdBase);
  // A title alone is no reason to open a menu, so it is not counted as content.
  if (menu.items.size() <= titleEntries) return false;
  // Tells handleMenuSelection that a client action belongs to a column and not to a row.
  rowMenuShown = false;
  return true;
}

// Fills the menu for the row header. The sort entries concern the header's own order, kept in
// rowHeaderSortState and not in the flags of a column, and the state in force is disabled. The
// target and the row marker are stored only once the menu has content.
bool wxTreeGridHeader::buildRowHeaderMenu(unsigned row, ox3::cOxMenuEntry& menu) {
  wxTreeGridGeometry& g = geometry;
  const bool rowsSelected = g.checkIfRowsAreSelected();
  menu = ox3::cOxMenuEntry();
  if (g.rowHeaderSorting && g.sortingAllowed) {
    menu.pushItem(menuRowSortAscending, "Sort Ascending", g.rowHeaderSortState != row_header_ascending);
    menu.pushItem(menuRowSortDescending, "Sort Descending", g.rowHeaderSortState != row_header_descending);
    menu.pushItem(menuRowUnsorted, "Don't Sort", g.rowHeaderSortState != row_header_unsorted);
  }
  if (g.rowSuppressionAllowed) {
    menu.pushItem(menuShowAllSuppressedRows, "Show All Suppressed Rows", g.getNumberOfSupressedRows() > 0);
    menu.pushItem(menuSuppressSelectedRows, "Suppress Selected Rows", rowsSelected);
  }
  g.treeGridInternalAppendMenuItemsToRowMenu(row, menu, clientMenuIdBase);
  if (menu.items.empty()) return false;
  rowMenuShown = true;
  menuTarget = row;
  return true;
}

void wxTreeGridHeader::handleColHeaderContextMenu(int, int, unsigned effectiveCol) {
  ox3::cOxMenuEntry menu;
  if (buildColHeaderMenu(effectiveCol, menu)) showPopupMenu(menu);
}

void wxTreeGridHeader::handleRowHeaderContextMenu(int, int, unsigned visibleRow) {
  ox3::cOxMenuEntry menu;
  if (buildRowHeaderMenu(visibleRow, menu)) showPopupMenu(menu);
}

// Brackets the menu and the chosen action with two notices to the client: the closing one comes
// after the action has run. The menu opens at the mouse position on the screen, not at the header
// cell.
void wxTreeGridHeader::showPopupMenu(ox3::cOxMenuEntry& menu) {
  client.treeGridVirtualPopupMenuShown(true);
  int x = 0, y = 0;
  getMousePositionOnScreen(x, y);
  // Zero is what gets handed on if the dialog stores no choice.
  int chosen = 0;
  showPopupMenuDialog(menu, x, y, chosen);
  handleMenuSelection(chosen);
  client.treeGridVirtualPopupMenuShown(false);
}

// Handles a choice that arrives as an event. It sends the same closing notice as showPopupMenu,
// again after the action.
void wxTreeGridHeader::on_commandEvent(long id) {
  handleMenuSelection(static_cast<int>(id));
  client.treeGridVirtualPopupMenuShown(false);
}

// Carries out a menu entry on the target stored when the menu was built. Entries about columns
// pass either the effective or the total index, as the called method needs it: hiding and moving
// work on shown positions, sorting and filters on total columns.
void wxTreeGridHeader::handleMenuSelection(int id) {
  wxTreeGridGeometry& g = geometry;
  const unsigned col = menuTarget;
  const unsigned totalCol = g.convertEffectiveToTotalCol(col);
  const int sortCol = static_cast<int>(totalCol);
  // Swaps the high-level bits and keeps the others, so the low-level direction of the column
  // survives.
  auto setHigh = [&](unsigned bit) {
    if (totalCol < g.sortFlags.size()) g.sortFlags[totalCol] = (g.sortFlags[totalCol] & ~sort_high_bits) | bit;
  };
  switch (id) {
    case menuShowAllSuppressedRows: g.treeGridInternalShowAllSuppressedRows(); break;
    case menuSuppressSelectedRows: g.treeGridInternalSuppressSelectedRows(); break;
    // The -1 takes the place of a column index, since the order by row header belongs to no
    // column.
    case menuRowSortAscending: g.setRowHeaderIsSortedAscending(); g.treeGridInternalReSort(-1); break;
    case menuRowSortDescending: g.setRowHeaderIsSortedDescending(); g.treeGridInternalReSort(-1); break;
    case menuRowUnsorted: g.setRowHeaderIsUnsorted(); g.treeGridInternalReSort(-1); break;
    case menuRemoveColumn: g.treeGridInternalRemoveColumn(col, true); break;
    case menuRemoveSelectedColumns: g.treeGridInternalRemoveSelectedColumns(true); break;
    case menuHideColumn: g.treeGridInternalHideColumn(col); break;
    case menuMoveLeft:
      // col is unsigned, so col - 1 would wrap around for the first column.
      if (col > 0) g.treeGridInternalMoveColumns(col, col - 1);
      break;
    case menuMoveRight: g.treeGridInternalMoveColumns(col, col + 1); break;
    case menuShowAllColumns: g.treeGridInternalShowAllColumns(); break;
    case menuRestoreOrder: g.treeGridInternalRestoreColumnOrder(); break;
    case menuSortAscending: {
      // Must be read before the next line changes the flags. Going from descending to ascending
      // needs only a reversal of the rows; coming from an unsorted column needs a real sort.
      const bool reverse = g.checkTotalColIsSortedDescending(totalCol);
      g.setTotalColIsSortedAscending(totalCol);
      reverse ? g.treeGridInternalInverseSorting(sortCol) : g.treeGridInternalReSort(sortCol);
      break;
    }
    case menuSortDescending: {
      // The mirror case: a column that was ascending is reversed, any other is sorted anew.
      const bool reverse = g.checkTotalColIsSortedAscending(totalCol);
      g.setTotalColIsSortedDescending(totalCol);
      reverse ? g.treeGridInternalInverseSorting(sortCol) : g.treeGridInternalReSort(sortCol);
      break;
    }
    case menuUnsorted:
      g.setTotalColIsUnsorted(totalCol);
      g.treeGridInternalReSort(sortCol);
      break;
    case menuLowAscending: g.setTotalColIsSortedAscending(totalCol); g.treeGridInternalReSortLow(); break;
    case menuLowDescending: g.setTotalColIsSortedDescending(totalCol); g.treeGridInternalReSortLow(); break;
    case menuLowUnsorted:
      if (totalCol < g.sortFlags.size()) {
        // The low-level bits are replaced as a group, leaving a high-level direction in the same
        // flags untouched.
        g.sortFlags[totalCol] = (g.sortFlags[totalCol] & ~sort_low_bits) | sort_low_unsorted;
      }
      g.treeGridInternalReSortLow();
      break;
    case menuHighAscending: setHigh(sort_high_ascending); g.treeGridInternalReSortHigh(); break;
    case menuHighDescending: setHigh(sort_high_descending); g.treeGridInternalReSortHigh(); break;
    case menuHighUnsorted: setHigh(sort_high_unsorted); g.treeGridInternalReSortHigh(); break;
    case menuFindText: g.treeGridInternalFindText(col); break;
    case menuCollapse: g.treeGridInternalCollapseEffectiveColumn(col); break;
    case menuExpand: g.treeGridInternalExpandEffectiveColumn(col); break;
    case menuDefineFilters: g.treeGridInternalShowFilterDialog(sortCol); break;
    case menuClearFilters: g.treeGridInternalClearColFilters(totalCol); break;
    default:
      // Smaller ids that matched no case are ignored. Above the base, the client receives the
      // distance to it: clientMenuIdBase + 2 is its action 2.
      if (id < clientMenuIdBase) break;
      if (rowMenuShown) {
        if (col < g.rowPermutation.size())
          client.treeGridVirtualExecuteRowMenuAction(g.rowPermutation[col], static_cast<unsigned>(id - clientMenuIdBase));
      } else if (totalCol < g.nbOfTotalCols) {
        client.treeGridVirtualExecuteColMenuAction(totalCol, static_cast<unsigned>(id - clientMenuIdBase));
      }
      break;
  }
}

// --- selection ---

void wxTreeGridHeader::clearSelectionFlags() {
  anchorExtended = false;
  anchor = anchorData = none;
}

void wxTreeGridHeader::getSelectionFlags(bool& extended, unsigned& anchorOut, unsigned& anchorDataOut) const {
  extended = anchorExtended;
  anchorOut = anchor;
  anchorDataOut = anchorData;
}

// Takes the three values in the order getSelectionFlags returns them, so a saved selection state
// can be put back unchanged. Nothing is checked; an anchor out of range later counts as unset.
void wxTreeGridHeader::setSelectionFlags(bool extended, unsigned anchorIn, unsigned anchorDataIn) {
  anchorExtended = extended;
  anchor = anchorIn;
  anchorData = anchorDataIn;
}

// Drops a deselection waiting for the button release. Both drag methods call this, so that
// dragging selected columns or rows does not deselect them at the end.
void wxTreeGridHeader::clearScheduledOperations() {
  scheduledOperation = scheduled_none;
  scheduledFlag = false;
  scheduledIndex = none;
}

// The outputs are cleared first, so a direction the client does not mention counts as not allowed.
// Callers may therefore pass uninitialized variables.
bool wxTreeGridHeader::columnSortable(unsigned totalCol, bool& ascending, bool& descending, bool& unsorted) const {
  ascending = descending = unsorted = false;
  return client.treeGridVirtualCheckColCanBeSorted(totalCol, ascending, descending, unsorted);
}

// Handles a press on a column header. The indicators are checked before the selection, and true
// means the press was used up by one of them. A press that selects, or does nothing, gives false.
bool wxTreeGridHeader::processColSelection(unsigned col, bool shift, bool control, int x, int y) {
  wxTreeGridGeometry& g = geometry;
  if (col >= g.nbOfEffectiveCols) return false;
  const unsigned totalCol = g.convertEffectiveToTotalCol(col);
  bool overSort = false, overExpander = false;
  checkOverSortIndicator(col, x, y, overSort, overExpander);
  bool ascending = false, descending = false, unsorted = false;
  // The press counts as used even if the client allows no direction that could be switched to.
  if (overSort && columnSortable(totalCol, ascending, descending, unsorted)) {
    const bool isAscending = g.checkTotalColIsSortedAscending(totalCol);
    const bool isDescending = g.checkTotalColIsSortedDescending(totalCol);
    const int sortCol = static_cast<int>(totalCol);
    if (g.sortingAllowed) {
      // Clicking runs from unsorted to ascending, then back and forth between the two directions.
      // Only the first step sorts; the later ones reverse the existing order. A step to a
      // direction the client does not allow is left out.
      if (!isAscending && !isDescending) {
        if (ascending) {
          g.setTotalColIsSortedAscending(totalCol);
          g.treeGridInternalReSort(sortCol);
        }
      } else if (isDescending) {
        if (ascending) {
          g.setTotalColIsSortedAscending(totalCol);
          g.treeGridInternalInverseSorting(sortCol);
        }
      } else if (descending) {
        g.setTotalColIsSortedDescending(totalCol);
        g.treeGridInternalInverseSorting(sortCol);
      }
    } else if (g.lowLevelSortingEnabled) {
      bool changed = false;
      // Low-level sorting is always computed again and not reversed. An ascending column turns
      // descending where allowed; in other cases ascending is set where allowed, also for a column
      // that was descending.
      if (isAscending && descending) {
        g.setTotalColIsSortedDescending(totalCol);
        changed = true;
      } else if (ascending) {
        g.setTotalColIsSortedAscending(totalCol);
        changed = true;
      }
      if (changed) g.treeGridInternalReSortLow();
    }
    return true;
  }
  if (overExpander) {
    bool expanded = false, collapsed = false;
    g.checkIfEffectiveColHasExpanders(col, expanded, collapsed);
    // Collapsed groups come first: in a column with open and closed groups the first click opens
    // them, and the next one can close them.
    if (collapsed) {
      g.treeGridInternalExpandEffectiveColumn(col);
      return true;
    }
    if (expanded) {
      g.treeGridInternalCollapseEffectiveColumn(col);
      return true;
    }
  }
  if (!g.colSelectionEnabled) return false;
  // With single selection the modifier keys are dropped, so what follows treats the press as a
  // plain click.
  if (!g.multipleSelection) shift = control = false;
  // Selects the range between anchor and click in either direction: anchor 5 and a click on 2
  // select columns 2 to 5. Columns already selected stay so, and the clicked column becomes the
  // new anchor. Only the clicked column is reported to the client. Without a valid anchor the
  // press is handled by the branch below.
  if (shift && anchor < g.nbOfEffectiveCols) {
    anchorExtended = true;
    scheduledFlag = false;
    for (unsigned c = std::min(anchor, col); c <= std::max(anchor, col); ++c)
      g.setTotalColIsSelected(g.convertEffectiveToTotalCol(c), true);
    anchor = col;
    client.treeGridVirtualColSelected(totalCol, false);
  } else {
    anchorExtended = control;
    // Kept for the release, where it is passed to the client along with the deselected column.
    scheduledFlag = !control;
    const bool selected = g.getTotalColIsSelected(totalCol);
    if (control) {
      if (!selected) {
        g.setTotalColIsSelected(totalCol, true);
        anchor = col;
        client.treeGridVirtualColSelected(totalCol, false);
      } else {
        // Deselecting waits for the button release, because the press may be the start of dragging
        // the selected columns. The anchor is dropped since its column is about to leave the
        // selection.
        scheduledOperation = scheduled_deselect_column;
        scheduledIndex = totalCol;
        anchor = none;
      }
    } else {
      anchor = none;
      if (!selected) {
        g.clearColSelection();
        g.setTotalColIsSelected(totalCol, true);
        anchor = col;
        // The true goes with a selection that replaced the earlier one; columns added to a
        // selection are reported with false.
        client.treeGridVirtualColSelected(totalCol, true);
      } else {
        // A plain click on a selected column clears the selection only on release, so that several
        // selected columns can be dragged together.
        scheduledOperation = scheduled_clear_all_from_column;
        scheduledIndex = totalCol;
      }
    }
  }
  g.treeGridInternalRedrawAll();
  return false;
}

// Handles a press on a row header. Clicks come as visible rows, but the selection is stored by
// data row, so sorting or collapsing does not change which data is selected. The anchor is kept in
// both forms.
void wxTreeGridHeader::processRowSelection(unsigned row, bool shift, bool control) {
  wxTreeGridGeometry& g = geometry;
  if (row >= g.effectiveNbOfRows || !g.rowSelectionEnabled) return;
  if (!g.multipleSelection) shift = control = false;
  bool changed = false;
  const bool anchorValid = anchor < g.effectiveNbOfRows;
  if (anchorValid && shift) {
    for (unsigned r = std::min(anchor, row); r <= std::max(anchor, row); ++r) {
      const unsigned dataRow = g.convertVisibleToDataRow(r);
      // The loop passes over visible rows, so rows hidden in collapsed groups are not selected.
      // Rows already selected are skipped and the client is not told about them again.
      if (dataRow >= g.nbOfTotalRows || g.getDataRowIsSelected(dataRow)) continue;
      g.setDataRowIsSelected(dataRow, true);
      client.treeGridVirtualRowSelected(dataRow, false);
      changed = true;
    }
    // If the range was selected already, the old anchor stays in place.
    if (!changed) return;
    anchor = row;
    anchorData = g.convertVisibleToDataRow(row);
    anchorExtended = true;
  } else if (anchorValid && control) {
    const unsigned dataRow = g.convertVisibleToDataRow(row);
    if (dataRow >= g.nbOfTotalRows) return;
    if (!g.getDataRowIsSelected(dataRow)) {
      g.setDataRowIsSelected(dataRow, true);
      client.treeGridVirtualRowSelected(dataRow, false);
      changed = true;
    } else {
      // As with columns, a selected row is deselected only on release, in case a drag follows.
      scheduledOperation = scheduled_deselect_row;
      scheduledIndex = dataRow;
    }
    anchor = row;
    anchorData = dataRow;
    anchorExtended = true;
  } else {
    // A plain click away from a single selected row first takes that row back and tells the
    // client. After an extended selection this step is skipped: the whole selection is then
    // cleared either below or, if the clicked row belongs to it, on release.
    if (!anchorExtended && anchor != row) {
      if (anchorData < g.nbOfTotalRows) {
        g.setDataRowIsSelected(anchorData, false);
        client.treeGridVirtualRowDeselected(anchorData, false);
        changed = true;
      }
      g.clearRowSelection();
    }
    const unsigned dataRow = g.convertVisibleToDataRow(row);
    // The visible row has no data row behind it, so nothing can be selected; the deselection above
    // may still need a redraw.
    if (dataRow >= g.nbOfTotalRows) {
      if (changed) g.treeGridInternalRedrawAll();
      return;
    }
    if (!g.getDataRowIsSelected(dataRow)) {
      g.clearCompleteSelection();
      g.setDataRowIsSelected(dataRow, true);
      client.treeGridVirtualRowSelected(dataRow, true);
      changed = true;
    } else {
      // Clicking a selected row again clears the selection on release, which lets selected rows be
      // dragged first.
      scheduledOperation = scheduled_clear_all_from_row;
      scheduledIndex = dataRow;
    }
    anchor = row;
    anchorData = dataRow;
    anchorExtended = false;
  }
  if (changed) g.treeGridInternalRedrawAll();
}

// Carries out on button release what the press put off. scheduledIndex is a total column for the
// column operations and a data row for the row operations. The two clearing operations empty the
// complete selection but report just the one clicked column or row.
void wxTreeGridHeader::processLeftUpScheduledOperations() {
  wxTreeGridGeometry& g = geometry;
  switch (scheduledOperation) {
    case scheduled_clear_all_from_column:
      g.clearCompleteSelection();
      client.treeGridVirtualColDeselected(scheduledIndex, scheduledFlag);
      break;
    case scheduled_deselect_column:
      g.setTotalColIsSelected(scheduledIndex, false);
      client.treeGridVirtualColDeselected(scheduledIndex, scheduledFlag);
      break;
    case scheduled_deselect_row:
      g.setDataRowIsSelected(scheduledIndex, false);
      client.treeGridVirtualRowDeselected(scheduledIndex, false);
      break;
    case scheduled_clear_all_from_row:
      g.clearCompleteSelection();
      client.treeGridVirtualRowDeselected(scheduledIndex, scheduledFlag);
      break;
    // Nothing was put off, or a drag has cancelled it, so no redraw is needed.
    default: return;
  }
  // Without this the next release would repeat the operation.
  clearScheduledOperations();
  g.treeGridInternalRedrawAll();
}

// --- indicators ---

bool wxTreeGridHeader::checkExpandIndicatorCanBeShown(unsigned effectiveCol, int& height) const {
  // The height is stored even if the result is false. In an inverted grid the header cells are as
  // high as a row. The marker needs more than 20 pixels: at 20 it is left out, at 21 it is shown.
  height = geometry.rowsAndColumnsInverted ? geometry.rowHeight : geometry.colHeaderHeight;
  return geometry.expanderIndicatorsInHeader && geometry.checkIfEffectiveColHasExpanders(effectiveCol) && height > 20;
}

// Finds the edges of a header cell, from which the indicators are positioned. Inverted cells lie
// below each other and move with the scroll offset: cell 3 with row height 20 and offset 15 starts
// at 45. A simplified header has one cell as wide as the widget.
bool wxTreeGridHeader::indicatorCell(unsigned col, int& right, int& top, int& height) const {
  const wxTreeGridGeometry& g = geometry;
  height = g.rowsAndColumnsInverted ? g.rowHeight : g.colHeaderHeight;
  if (g.rowsAndColumnsInverted) {
    right = g.rowHeaderWidth;
    top = static_cast<int>(col) * g.rowHeight - scrollOffset;
    return true;
  }
  top = 0;
  if (g.simplifiedColHeader) {
    if (col != 0) return false;
    int w = 0, h = 0;
    getWidgetSize(w, h);
    right = w;
    return true;
  }
  // The right edge of a column is the start of the next one, so effectiveColXStart needs an entry
  // after the last column.
  if (col + 1 >= g.effectiveColXStart.size()) return false;
  right = static_cast<int>(g.effectiveColXStart[col + 1]);
  return true;
}

// Tells which indicator lies under the point; at most one output is true. The sort area is at the
// top right of the cell and the expander area at the bottom right. For a right edge of 100 both
// cover x from 85 to 99.
void wxTreeGridHeader::checkOverSortIndicator(unsigned col, int x, int y, bool& overSort, bool& overExpander) const {
  overSort = overExpander = false;
  const wxTreeGridGeometry& g = geometry;
  int right = 0, top = 0, height = 0;
  if (!indicatorCell(col, right, top, height)) return;
  if (g.sortByHeaderClick && (g.sortingAllowed || g.lowLevelSortingEnabled || g.highLevelSortingEnabled)) {
    // The sort area is 12 pixels high, 11 in cells of 22 or 23 pixels and 10 in lower ones, which
    // leaves more room for the expander marker below.
    const int bottom = top + 12 - (height < 24 ? 1 : 0) - (height < 22 ? 1 : 0);
    overSort = right - 16 < x && x < right && top <= y && y < bottom;
    if (overSort) {
      bool a, d, u;
      // A column that cannot be sorted gives up the area, and the point is then tested against the
      // expander marker.
      overSort = columnSortable(g.convertEffectiveToTotalCol(col), a, d, u);
      if (overSort) return;
    }
  }
  int h = 0;
  if (checkExpandIndicatorCanBeShown(col, h)) {
    const int bottom = g.rowsAndColumnsInverted ? static_cast<int>(col + 1) * g.rowHeight - scrollOffset
                                                : g.colHeaderHeight;
    overExpander = right - 16 < x && x < right && bottom - 12 <= y && y < bottom;
  }
}

// Updates the hover state and returns whether it changed. At most one indicator is hovered at a
// time, and staying on the same one gives false.
bool wxTreeGridHeader::highlightSortIndicator(unsigned col, unsigned totalCol, int x, int y, bool) {
  bool overSort = false, overExpander = false;
  checkOverSortIndicator(col, x, y, overSort, overExpander);
  if (overSort) {
    // Hover left over from another column or from the expander marker is dropped first; otherwise
    // the next test would take the new position for an unchanged one.
    if ((sortIndicatorHovered && hoveredColumn != col) || expanderIndicatorHovered)
      sortIndicatorHovered = expanderIndicatorHovered = false;
    if (sortIndicatorHovered) return false;
    sortIndicatorHovered = true;
  } else if (overExpander) {
    // In the same column only a hovered sort indicator is out of date. In another column both
    // kinds are, including a hovered expander marker.
    const bool stale = col == hoveredColumn ? sortIndicatorHovered : (sortIndicatorHovered || expanderIndicatorHovered);
    if (stale) sortIndicatorHovered = expanderIndicatorHovered = false;
    if (expanderIndicatorHovered) return false;
    expanderIndicatorHovered = true;
  } else {
    return clearSortIndicator();
  }
  // Both indexes are kept: the effective one to notice a change of column, the total one for the
  // comparison when painting.
  hoveredColumn = col;
  hoveredTotalColumn = totalCol;
  return true;
}

bool wxTreeGridHeader::clearSortIndicator() {
  if (!sortIndicatorHovered && !expanderIndicatorHovered) return false;
  sortIndicatorHovered = expanderIndicatorHovered = false;
  return true;
}

void wxTreeGridHeader::setSortIndicatorColour(wxTreeGridDrawContext& dc, bool selected, bool hovered) const {
  // An indicator is drawn faintly in the disabled colour until the mouse is over it, then in the
  // text colour that suits the header's selection.
  const unsigned c = !hovered ? geometry.disabledTextColour
                              : (selected ? geometry.selectedHeaderTextColour : geometry.textColour);
  dc.setDcPen(c);
  dc.setDcBrush(c);
}

// Paints the expander marker and the sort indicator at the right edge of a cell. The result tells
// the caller whether to keep the label out of that strip. The offsets must agree with the areas in
// checkOverSortIndicator, or clicks would miss what is drawn.
bool wxTreeGridHeader::paintSortIndicator(wxTreeGridDrawContext& dc, unsigned col, unsigned totalCol, int right,
                                          int top, bool selected) const {
  const wxTreeGridGeometry& g = geometry;
  const int R = right;
  int height = 0;
  bool result = false;
  if (checkExpandIndicatorCanBeShown(col, height)) {
    bool expanded = false, collapsed = false;
    g.checkIfEffectiveColHasExpanders(col, expanded, collapsed);
    setSortIndicatorColour(dc, selected, expanderIndicatorHovered && totalCol == hoveredTotalColumn);
    const int B = (g.rowsAndColumnsInverted ? top + g.rowHeight : g.colHeaderHeight) + (height < 23 ? 1 : 0);
    if (collapsed) {
      // The two bars share the centre R - 9.5, B - 7.5 and form a plus. A column without collapsed
      // groups gets the horizontal bar alone, a minus.
      dc.dRectangle(R - 14, B - 9, 9, 3);
      dc.dRectangle(R - 11, B - 12, 3, 9);
      result = true;
    } else if (expanded) {
      dc.dRectangle(R - 14, B - 9, 9, 3);
      result = true;
    }
  }
  if (!g.sortIndicatorsShown) return result;
  height = g.rowsAndColumnsInverted ? g.rowHeight : g.colHeaderHeight;
  const unsigned flags = totalCol < g.sortFlags.size() ? g.sortFlags[totalCol] : 0u;
  bool ascending = false, descending = false;
  // The column's own direction has priority; the high-level bits are shown only when neither of
  // the other sorting modes is on.
  if (g.sortingAllowed || g.lowLevelSortingEnabled) {
    ascending = (flags & 1u) != 0;
    descending = (flags & 2u) != 0;
  } else if (g.highLevelSortingEnabled) {
    ascending = (flags & sort_high_ascending) != 0;
    descending = (flags & sort_high_descending) != 0;
  }
  setSortIndicatorColour(dc, selected, sortIndicatorHovered && totalCol == hoveredTotalColumn);
  // Low cells move the symbol up by the amount their click area is shortened: one pixel at height
  // 23, two at 21.
  const double T = top - (height < 24 ? 1 : 0) - (height < 22 ? 1 : 0);
  auto triangle = [&dc](double x0, double y0, double x1, double y1, double x2, double y2) {
    dc.enableAntiAliasing(true);
    dc.flagStartNewPolygon = true;
    dc.pushDoublePoint(x0, y0);
    dc.pushDoublePoint(x1, y1);
    dc.pushDoublePoint(x2, y2);
    dc.dPolygon();
    dc.enableAntiAliasing(false);
  };
  if (ascending) {
    // The two outer corners are at the top and the tip is below, so ascending points downwards and
    // descending upwards.
    triangle(R - 3.5, T + 4.5, R - 9.5, T + 10.5, R - 15.5, T + 4.5);
  } else if (descending) {
    triangle(R - 3.5, T + 10.5, R - 9.5, T + 4.5, R - 15.5, T + 10.5);
  } else {
    bool a, d, u;
    // A column that could be sorted but is not gets a flat bar as a hint.
    if (columnSortable(totalCol, a, d, u)) dc.dRectangle(R - 16, static_cast<int>(T) + 6, 12, 4);
  }
  // True even if nothing was drawn, so labels keep the same width whether or not a column is
  // sorted or sortable.
  return true;
}

// --- drag start ---

void wxTreeGridHeader::initDragStartPosition(int x, int y) {
  pressX = x;
  pressY = y;
  rightPressed = rightDragStarted = false;
}

// Starts a drag once the mouse is further from the press than colDragDistance on one axis; a
// distance of 0 turns dragging off. With distance 4 and a press at x 10, x 14 is not enough and 15
// is. The result is the client's answer.
bool wxTreeGridHeader::startColDragAndDrop(int x, int y, unsigned col, bool control) {
  const double distance = geometry.colDragDistance;
  if (distance == 0.0) return false;
  if (!(std::abs(pressX - x) > distance || std::abs(pressY - y) > distance)) return false;
  if (col >= geometry.nbOfEffectiveCols) return false;
  // The press may have scheduled a deselection, which must not happen at the end of a drag.
  clearScheduledOperations();
  const unsigned totalCol = geometry.convertEffectiveToTotalCol(col);
  if (rightPressed) {
    rightDragStarted = true;
    return client.treeGridVirtualColumnIsDraggedRightButton(totalCol, control);
  }
  return client.treeGridVirtualColumnIsDragged(totalCol, control);
}

bool wxTreeGridHeader::startRowDragAndDrop(int x, int y, unsigned row, bool control) {
  const double distance = geometry.rowDragDistance;
  if (distance == 0.0) return false;
  if (!(std::abs(pressX - x) > distance || std::abs(pressY - y) > distance)) return false;
  if (row >= geometry.effectiveNbOfRows) return false;
  const unsigned dataRow = geometry.convertVisibleToDataRow(row);
  // Checked before the scheduled operation is cleared, so a row without data leaves the pending
  // deselection in force.
  if (dataRow >= geometry.nbOfTotalRows) return false;
  clearScheduledOperations();
  if (rightPressed) rightDragStarted = true;
  return client.treeGridVirtualRowIsDragged(dataRow, control);
}

// --- painting ---

bool wxTreeGridHeader::drawSelectedRectangleAndText(wxTreeGridDrawContext& dc, bool selected, int x, int y, int w,
                                                    int h, const std::string& label, int tx, int ty,
                                                    gtkOxBitmap* bitmap) {
  if (selected) {
    dc.setDcPen(geometry.selectedHeaderColour);
    dc.setDcBrush(geometry.selectedHeaderColour);
    dc.textColour = geometry.selectedHeaderTextColour;
    dc.dRectangle(x, y, w, h);
  } else {
    dc.textColour = geometry.textColour;
  }
  if (bitmap != nullptr) {
    int bw = 0, bh = 0;
    bitmap->getImageSize(bw, bh);
    // The bitmap stands with its lower edge on ty, and the label moves right by its width plus 3:
    // a 16 pixel bitmap at 4 puts the text at 23.
    dc.dBitmap(*bitmap, tx, ty - bh);
    tx += bw + 3;
  }
  return drawTruncatedText(dc, label, tx, ty, x + w);
}

// The variant for columns adds the filter colours and the indicators. If the column is neither
// selected nor filtered, the text colour set by the caller stays in use for the label.
bool wxTreeGridHeader::drawSelectedRectangleAndText(wxTreeGridDrawContext& dc, int x, int y, int w, int h,
                                                    const std::string& label, int tx, int ty, unsigned col,
                                                    unsigned totalCol, gtkOxBitmap*) {
  const bool selected = geometry.getTotalColIsSelected(totalCol);
  const bool filtered = geometry.checkIfColHasActiveFilters(totalCol);
  if (selected) {
    dc.setDcPen(geometry.selectedHeaderColour);
    dc.setDcBrush(geometry.selectedHeaderColour);
    dc.textColour = filtered ? geometry.selectedFilteredTextColour : geometry.selectedHeaderTextColour;
    dc.dRectangle(x, y, w, h);
  } else if (filtered) {
    dc.textColour = geometry.filteredTextColour;
  }
  const unsigned labelColour = dc.textColour;
  // Selection background first, then indicators, then the label, which ends 16 pixels earlier if
  // the indicator strip is in use.
  const int right = paintSortIndicator(dc, col, totalCol, x + w, y, selected) ? x + w - 16 : x + w;
  dc.textColour = labelColour;
  const bool shortened = drawTruncatedText(dc, label, tx, ty, right);
  // Keeps the selected or filtered colour from carrying over to the next label drawn with the same
  // context.
  dc.textColour = geometry.textColour;
  return shortened;
}

void wxTreeGridHeader::computeColHeaderAlignment(wxTreeGridDrawContext& dc, const std::string& label, int left,
                                                 int right, int& x) {
  if (geometry.leftAlignedColLabels) {
    x = left + geometry.cellMargin;
    return;
  }
  int w = 0, h = 0;
  dc.getDcTextExtent(label, w, h);
  // Centres a label that fits: between 100 and 200 a width of 40 starts at 130. A wider one starts
  // at the left edge, so its beginning stays readable.
  x = right - left >= w ? (left + right - w) / 2 : left;
}

// Draws a raised cell: light lines at the top and left, a border line at the bottom. The
// background has to come first because it would cover them. The line at the right is left out when
// borderDrawn is set.
void wxTreeGridHeader::paintColHeaderBorder(wxTreeGridDrawContext& dc, int x, int y, int w, int h) {
  paintBackGround(dc, false, x, y, w, h);
  dc.setDcPen(geometry.headerLightColour);
  dc.dLine(x, y, x + w, y);
  dc.dLine(x, y + 1, x, y + h - 1);
  dc.setDcPen(geometry.borderColour);
  dc.dLine(x, y + h - 1, x + w, y + h - 1);
  if (!geometry.borderDrawn) dc.dLine(x + w - 1, y + 1, x + w - 1, y + h - 1);
}

void wxTreeGridHeader::paintColHeaderSeparator(wxTreeGridDrawContext& dc, int x, int h) {
  dc.setDcPen(geometry.headerLightColour);
  // The light line beside the border line stops short at both ends, which spares the horizontal
  // lines at the top and bottom of the header.
  dc.dLine(x + 1, 1, x + 1, h - 2);
  dc.setDcPen(geometry.borderColour);
  dc.dLine(x, 0, x, h);
}

// Returns the widget size in w and h for the painting that follows. The border line at the right
// is drawn after the light one at the top and so owns their common corner.
void wxTreeGridHeader::paintRowHeaderBorder(wxTreeGridDrawContext& dc, int& w, int& h) {
  getWidgetSize(w, h);
  paintBackGround(dc, true);
  dc.setDcPen(geometry.headerLightColour);
  dc.dLine(0, 0, 0, h);
  dc.dLine(0, 0, w - 1, 0);
  dc.setDcPen(geometry.borderColour);
  dc.dLine(w - 1, 0, w - 1, h);
}

void wxTreeGridHeader::paintRowHeaderBackground(wxTreeGridDrawContext& dc, int top, int w, int bottom) {
  // A row height of 0 would otherwise keep y in place and the loop would never end.
  const int step = std::max(1, geometry.rowHeight);
  for (int y = top; y <= bottom; y += step) {
    // The fill starts at 1 and is 2 pixels narrower than the header, leaving its left and right
    // edge lines visible.
    dc.gradientFill(1, y, geometry.rowHeaderWidth - 2, geometry.rowHeight, geometry.headerBackgroundColour,
                    geometry.headerShadeColour, oxDrawContext::gradient_top_to_bottom);
    dc.setDcPen(geometry.borderColour);
    dc.dLine(0, y, w, y);
    dc.setDcPen(geometry.headerLightColour);
    dc.dLine(0, y + 1, w - 1, y + 1);
  }
}

void wxTreeGridHeader::paintSimplifiedColHeader(wxTreeGridDrawContext& dc, int w, int h, int ty) {
  if (geometry.colLabels.empty()) return;
  // The single cell stands for column 0, so it shows that column's selection, filter colour and
  // indicators across the full width.
  drawSelectedRectangleAndText(dc, 0, 0, w, h, geometry.colLabels[0], geometry.cellMargin, ty, 0, 0, nullptr);
}
