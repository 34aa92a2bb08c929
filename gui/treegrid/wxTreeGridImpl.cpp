/*
 * Assembles the grid control from a corner, two headers and a data window, and passes work between
 * them, the geometry they share and the client. Scrolling, group toggling and in-place editing go
 * to the data window, while sorting, filtering and export are done by short-lived helpers given
 * the grid and the client. When the client reports new data, dataChanged asks for the counts,
 * rebuilds the geometry, measures widths, sorts and filters, and only then maps and paints rows.
 * The sort and filter operations offered to the elements end in afterRowOrderChange, which drops
 * the cached visible-row map, refreshes the scroll bars and repaints.
 */
#include "gui/treegrid/wxTreeGridImpl.h"

#include <algorithm>

#include "gui/treegrid/wxTreeGridColHeader.h"
#include "gui/treegrid/wxTreeGridCornerHeader.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "gui/treegrid/wxTreeGridFilterApplication.h"
#include "gui/treegrid/wxTreeGridFilterDialog.h"
#include "gui/treegrid/wxTreeGridFindDialog.h"
#include "gui/treegrid/wxTreeGridInverseSorting.h"
#include "gui/treegrid/wxTreeGridLevelSorting.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "gui/treegrid/wxTreeGridSorting.h"

// The base takes unsigned sizes, so both are raised to at least 1 before the cast: a width of -1
// would otherwise turn into a huge number. create gets the sizes as they were passed.
wxTreeGridImpl::wxTreeGridImpl(gtkOxWidget* parent, wxTreeGridVirtual& client, int x, int y, int width, int height)
    : gtkOxWidget(parent, x, y, static_cast<unsigned>(std::max(width, 1)), static_cast<unsigned>(std::max(height, 1)),
                  0, oxSystemSettings::border_default, 0),
      wxTreeGridGeometry(parent->getRoot()),
      callBack(client) {
  create(x, y, width, height);
}

wxTreeGridImpl::~wxTreeGridImpl() {
  // The data window's scroll bars are the grid's children: it goes first,
  // while they exist. The elements refer to the geometry, so all of them go
  // while it still exists.
  delete dataWindow;
  // A request that arrives while the other elements are being destroyed now meets the null tests
  // in the forwarding methods instead of a deleted window.
  dataWindow = nullptr;
  // wxTreeGridGeometry is the second base and is therefore destroyed before gtkOxWidget, so
  // waiting for the widget base's destructor would be too late for elements that refer to the
  // geometry.
  destroyWidget();
}

void wxTreeGridImpl::create(int x, int y, int width, int height) {
  setWidgetLabel("wxTreeGridImpl");
  cornerHeader = new wxTreeGridCornerHeader(this, *this);
  colHeader = new wxTreeGridColHeader(this, callBack, *this);
  rowHeader = new wxTreeGridRowHeader(this, callBack, *this);
  dataWindow = new wxTreeGridDataWindowImpl(this, callBack, *this);
  cornerHeader->resize(x, y, width, height);
  colHeader->resize(x, y, width, height);
  rowHeader->resize(x, y, width, height);
  dataWindow->resize(x, y, width, height);
  // Comes after the elements are made, because setDefaults also resets the data window and would
  // skip it while the pointer is still null.
  setDefaults();
  invertedColWidthDone = false;
  invertedColWidth = 70;
  registerEventHandlers(false, false, false, true, false, false);
  setWidgetMinimumSize(60, 40);
  coloursPending = true;
}

// --- defaults and looks ---

void wxTreeGridImpl::setDefaults() {
  wxTreeGridExpanderHandler::clear();
  wxTreeGridGeometry::setDefaults(getRoot());
  // The font follows the geometry's defaults, so that the heights measured from it are the ones
  // that stay.
  setFont(std::string());
  if (dataWindow != nullptr) dataWindow->setDefaults();
}

// The widget takes the font first, because the height and ascent read back next must be those of
// the new font. The geometry then receives these measures and never has to ask the widget.
void wxTreeGridImpl::setFont(const std::string& description) {
  setWidgetFont(description);
  int textHeight = 0, ascent = 0;
  getWidgetTextHeight(textHeight);
  getWidgetTextAscentHeight(ascent);
  wxTreeGridGeometry::setFont(description, description, textHeight, textHeight, ascent);
}

void wxTreeGridImpl::on_show() {
  if (!coloursPending) return;
  // Cleared before the colours are set, so a further show event returns at once, even one raised
  // during setColours.
  coloursPending = false;
  setColours(getRoot(), false);
}

void wxTreeGridImpl::setBusy(bool busy) {
  setWidgetCursor(busy ? oxSystemSettings::cursor_watch : oxSystemSettings::cursor_arrow);
  // The casts give the four pointers one common type, without which the braced list has no element
  // type to deduce.
  for (gtkOxWidget* element : {static_cast<gtkOxWidget*>(cornerHeader), static_cast<gtkOxWidget*>(colHeader),
                               static_cast<gtkOxWidget*>(rowHeader), static_cast<gtkOxWidget*>(dataWindow)})
    if (element != nullptr) element->enableWidget(!busy);
}

// A column resize line still on the screen goes together with the resize cursor.
void wxTreeGridImpl::resetCursor() {
  setWidgetCursor(oxSystemSettings::cursor_arrow);
  treeGridInternalClearColResizeLine();
}

// --- layout and redrawing ---

void wxTreeGridImpl::resizeWindows() {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  // Whatever size the widget reports, the elements are never handed a negative extent.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (cornerHeader != nullptr) cornerHeader->resize(0, 0, width, height);
  if (colHeader != nullptr) colHeader->resize(0, 0, width, height);
  if (rowHeader != nullptr) rowHeader->resize(0, 0, width, height);
  if (dataWindow != nullptr) dataWindow->resize(0, 0, width, height);
}

// The reported size is ignored: resizeWindows reads the widget's current size itself, so the event
// and direct callers work from the same source.
void wxTreeGridImpl::on_size(int, int) { resizeWindows(); }

void wxTreeGridImpl::redraw(bool rowHeaderToo, bool colHeaderToo) {
  if (dataWindow != nullptr) dataWindow->redraw();
  // For example, redraw(true, false) in the inverted view becomes (false, true) here and repaints
  // the column header, which is where the rows are shown.
  if (rowsAndColumnsInverted) std::swap(rowHeaderToo, colHeaderToo);
  if (rowHeaderToo) treeGridInternalRedrawRows();
  if (colHeaderToo) treeGridInternalRedrawCols();
}

// Means the row header element whatever it shows at the moment. The swap for the inverted view is
// made in redraw, so a direct caller gets none.
void wxTreeGridImpl::treeGridInternalRedrawRows() {
  if (cornerHeader != nullptr) cornerHeader->redraw();
  if (rowHeader != nullptr) rowHeader->redraw();
}

void wxTreeGridImpl::treeGridInternalRedrawCols() {
  if (cornerHeader != nullptr) cornerHeader->redraw();
  if (colHeader != nullptr) colHeader->redraw();
}

// The null tests here and in the methods below matter while create is still building the elements
// and after the destructor has deleted the data window.
void wxTreeGridImpl::updateScrollbars() {
  if (dataWindow != nullptr) dataWindow->updateScrollbars();
}

void wxTreeGridImpl::removeScrollBars(bool horizontal, bool vertical) {
  if (dataWindow != nullptr) dataWindow->removeScrollBars(horizontal, vertical);
}

void wxTreeGridImpl::raiseTreeGridScrollbars() {
  if (dataWindow != nullptr) dataWindow->raiseScrollbars();
}

void wxTreeGridImpl::hideTextEditor() {
  if (dataWindow != nullptr) dataWindow->hideTextEditor();
}

// Without a data window both outputs keep what the caller put in them, so they need a value
// beforehand.
void wxTreeGridImpl::getDataWindowClientSize(int& width, int& height) const {
  if (dataWindow != nullptr) dataWindow->getWidgetClientSize(width, height);
}

void wxTreeGridImpl::getDataWindowMinimumSize(int& width, int& height) const {
  if (dataWindow != nullptr) dataWindow->getWidgetMinimumSize(width, height);
}

void wxTreeGridImpl::getDataWindowExpectedClientSize(int& width, int& height) {
  if (dataWindow == nullptr) return;
  dataWindow->getWidgetExpectedClientSize(width, height);
  width = std::max(width, static_cast<int>(getWidthOfAllActiveCells()));
}

int wxTreeGridImpl::getLastSelectedDataRow() const {
  if (dataWindow == nullptr) return -1;
  const unsigned row = dataWindow->getLastSelectedDataRow();
  // The remembered row can lie beyond the end once rows have gone, so the range is tested before
  // the flag is read: with 5 rows left, a remembered row 7 gives -1.
  return row < nbOfTotalRows && getDataRowIsSelected(row) ? static_cast<int>(row) : -1;
}

// --- refreshing after the client's data changed ---

void wxTreeGridImpl::dataChanged(bool automatic, bool keepExpanders) {
  if (!automatic && automaticExpanders) {
    // The grid's own groups do not survive a switch to the client's rows.
    clearGeometry();
    wxTreeGridExpanderHandler::clear();
  }
  // Taken before the geometry's dataChanged replaces them; the comparisons below decide what has
  // to be hidden, measured or forgotten.
  const unsigned oldCols = nbOfTotalCols, oldRows = nbOfTotalRows;
  const unsigned cols = callBack.treeGridVirtualGetNumberOfColumns();
  const unsigned rows = callBack.treeGridVirtualGetNumberOfRows();
  // Groups the grid made itself belong to the rows it saw then. If 10 rows become 12, they are
  // built anew even when the caller asked to keep them; a client that supplies its own groups is
  // taken at its word.
  if (rows != oldRows && automatic) keepExpanders = false;
  if (cols > 0)
    wxTreeGridExpanderHandler::resize(cols);
  else
    wxTreeGridExpanderHandler::clear();
  // Without rows there is nothing to group, so this also undoes the resize just made for the
  // columns.
  if (rows == 0) wxTreeGridExpanderHandler::clear();
  // Ending an edit writes a changed text back, so it is done before the geometry is rebuilt. With
  // unchanged counts the editor may stay open, unless editorHiddenOnDataChanged is set.
  if (dataWindow != nullptr && (editorHiddenOnDataChanged || cols != oldCols || rows != oldRows))
    dataWindow->hideTextEditor();

  // The flags are indexed by total column, so after a change in the number of columns they could
  // mark the wrong ones.
  if (cols != oldCols) colSizedByUser.clear();
  wxTreeGridGeometry::dataChanged(automatic, cols, rows, keepExpanders);
  // Labels and types are stored per total column, so the geometry must already have its new column
  // count.
  setColLabelsAndType(0, cols);
  // The range says which widths to measure, and in the inverted view it counts rows, since these
  // stand side by side there. In the normal view, going from 4 to 6 columns with the same rows
  // measures 4 and 5; a changed row count measures from 0; with nothing changed the range is
  // empty.
  if (rowsAndColumnsInverted)
    updateHeaderAndColWidth(oldRows, rows);
  else
    // New rows bring labels and values of their own to measure.
    updateHeaderAndColWidth(rows != oldRows ? 0 : oldCols, cols);

  wxTreeGridSorting(*this, callBack).reSortAfterDataChange(keepExpanders, getRoot());
  // Automatic groups depend on the order of the rows, so they are reset only after the sort above.
  if (automatic && !keepExpanders) wxTreeGridExpanderHandler::reset();
  applyFiltersAfterChange();
  // Sorting and filtering have changed which row stands where, so positions cached before them
  // must not be used by the mapping below.
  clearVisibleToTotalPermutedRowIndexMap();
  setFlagEffectiveColXStartPositionNeedsUpdate();
  if (dataWindow != nullptr) {
    // The scroll bars are settled first because mapWindowRows reads the view start. Its map tells
    // growColWidthsToShownRows which rows are on the screen, and a column that changed its width
    // alters the scroll range once more.
    dataWindow->updateScrollbars();
    dataWindow->checkIfToolTipIsStillOk();
    mapWindowRows();
    if (growColWidthsToShownRows()) dataWindow->updateScrollbars();
  }
  redraw(true, true);
}

// Uses dataWindow without a test, so the caller must have checked it. Rows run along x in the
// inverted view, which is why the horizontal start and extent are used there.
void wxTreeGridImpl::mapWindowRows() {
  // Row conversions answer for the window at once, not only after a paint.
  int x = 0, y = 0, width = 0, height = 0;
  dataWindow->getWidgetViewStart(x, y);
  dataWindow->getWidgetSize(width, height);
  if (rowsAndColumnsInverted)
    updateRowIndexMapIfNecessary(x, width);
  else
    updateRowIndexMapIfNecessary(y, height);
}

void wxTreeGridImpl::applyFiltersAfterChange() {
  // With filters off, leftover rules are dropped. With filters on, the rules run again only if
  // rowIsShown does not have exactly one entry per row.
  if (!filtersEnabled)
    clearFilterRules();
  else if (rowIsShown.size() != nbOfTotalRows)
    wxTreeGridFilterApplication(*this, callBack).filterRulesChanged();
}

void wxTreeGridImpl::dataChangedRowColInversion() {
  if (dataWindow != nullptr) dataWindow->hideTextEditor();
  // The client's data is the same, so the counts already held are reused instead of being asked
  // for again.
  wxTreeGridGeometry::dataChanged(automaticExpanders, nbOfTotalCols, nbOfTotalRows, false);
  setColLabelsAndType(0, nbOfTotalCols);
  const unsigned n = rowsAndColumnsInverted ? nbOfTotalRows : nbOfTotalCols;
  // First and end are equal, so the range holds no column to measure; the call still places the
  // elements for the new view.
  updateHeaderAndColWidth(n, n);
  applyFiltersAfterChange();
  // The rebuild counts every row as visible, but the groups keep their
  // state across the switch: the rows a collapsed group hides stay hidden.
  if (checkIfExpandersActive()) {
    std::vector<unsigned> shown;
    updateVisibleToTotalPermutedRowIndexMap(0, nbOfUnsuppressedRows, shown);
    // The local list receives one entry for each row that is not hidden in a group, so its size is
    // the count wanted: of 10 rows with 3 hidden in a collapsed group, 7 remain.
    effectiveNbOfRows = static_cast<unsigned>(shown.size());
    clearVisibleToTotalPermutedRowIndexMap();
    setFlagEffectiveColXStartPositionNeedsUpdate();
  }
  if (dataWindow != nullptr) dataWindow->updateScrollbars();
}

void wxTreeGridImpl::configurationChanged() {
  // The end counts what stands side by side: the rows in play in the inverted view, otherwise the
  // columns.
  updateHeaderAndColWidth(0, rowsAndColumnsInverted ? nbOfUnsuppressedRows : static_cast<unsigned>(colLabels.size()));
}

void wxTreeGridImpl::setColLabelsAndType(unsigned first, unsigned end) {
  // The end is exclusive, so a grid without columns asks the client nothing here.
  for (unsigned i = first; i < end; ++i) {
    std::string label = callBack.treeGridVirtualGetColHeaderLabel(i);
    if (label.empty()) label = "Column " + std::to_string(i + 1);
    setTotalColLabel(i, label);
    setTotalColType(i, callBack.treeGridVirtualGetColType(i));
  }
}

// --- selection ---

void wxTreeGridImpl::selectRow(unsigned dataRow, bool clearFirst) {
  // Clearing comes before the tests, so a row out of range still empties the selection, though the
  // method then returns without a redraw. It also means that a row already selected is selected
  // and reported again.
  if (clearFirst) clearCompleteSelection();
  if (dataRow >= nbOfTotalRows || getDataRowIsSelected(dataRow)) return;
  // Set before the client is told, so a client that looks at the selection from its callback finds
  // the new state.
  setDataRowIsSelected(dataRow, true);
  callBack.treeGridVirtualRowSelected(dataRow, clearFirst);
  redraw(true, true);
  // Recorded last: while the client's callback runs, the data window still remembers the row from
  // before.
  if (dataWindow != nullptr) dataWindow->setLastSelectedDataRow(wxTreeGridDataWindowImpl::none, dataRow, !clearFirst);
}

void wxTreeGridImpl::deselectRow(unsigned dataRow, bool clearAll) {
  // In this case dataRow is not looked at, and the redraw below is not reached.
  if (clearAll) {
    clearCompleteSelection();
    return;
  }
  if (dataRow >= nbOfTotalRows || !getDataRowIsSelected(dataRow)) return;
  setDataRowIsSelected(dataRow, false);
  callBack.treeGridVirtualRowDeselected(dataRow, false);
  redraw(true, true);
  if (dataWindow != nullptr) dataWindow->setLastSelectedDataRow(wxTreeGridDataWindowImpl::none, dataRow, true);
}

void wxTreeGridImpl::selectCol(unsigned totalCol, bool clearFirst) {
  if (clearFirst) clearCompleteSelection();
  // A column that is already selected is not reported a second time.
  if (totalCol >= nbOfTotalCols || getTotalColIsSelected(totalCol)) return;
  setTotalColIsSelected(totalCol, true);
  callBack.treeGridVirtualColSelected(totalCol, clearFirst);
}

void wxTreeGridImpl::selectAllColumns() {
  // The class name is needed: unqualified, the call would find this method again and recurse
  // without end.
  wxTreeGridGeometry::selectAllColumns();
  redraw(false, true);
}

void wxTreeGridImpl::clearSelection() {
  clearCompleteSelection();
  redraw(true, true);
}

// Runs after the column's flag has changed and reads it to tell the client which way it went.
// clearOthers drops row and cell selections here but leaves the other columns alone. An index out
// of range still repaints, but reports nothing.
void wxTreeGridImpl::treeGridInternalColumnWasSelected(unsigned effective, bool clearOthers) {
  if (clearOthers) {
    clearRowSelection();
    clearCellSelection();
  }
  redraw(true, true);
  if (effective >= nbOfEffectiveCols) return;
  const unsigned total = effectiveToTotalCol[effective];
  if (getTotalColIsSelected(total))
    callBack.treeGridVirtualColSelected(total, clearOthers);
  else
    callBack.treeGridVirtualColDeselected(total, clearOthers);
}

bool wxTreeGridImpl::checkAllColumnsAreSelected() const {
  // Also true when there are no columns at all.
  return std::all_of(colIsSelected.begin(), colIsSelected.end(), [](bool b) { return b; });
}

unsigned wxTreeGridImpl::countSelectedRows() const {
  return static_cast<unsigned>(std::count(rowIsSelected.begin(), rowIsSelected.end(), true));
}

bool wxTreeGridImpl::checkIsVisible(unsigned dataRow) const {
  // The map holds total row indices, so the data row is converted before the search. Once the map
  // has been cleared, the answer is false for each row until it is filled again.
  const unsigned total = getTotalRowIndex(dataRow);
  return std::find(visibleToTotalPermutedRowIndexMap.begin(), visibleToTotalPermutedRowIndexMap.end(), total) !=
         visibleToTotalPermutedRowIndexMap.end();
}

void wxTreeGridImpl::clearRowAnchor() {
  if (rowsAndColumnsInverted) {
    if (colHeader != nullptr) colHeader->clearSelectionFlags();
  } else if (rowHeader != nullptr) {
    rowHeader->clearSelectionFlags();
  }
}

void wxTreeGridImpl::clearColAnchor() {
  if (rowsAndColumnsInverted) {
    if (rowHeader != nullptr) rowHeader->clearSelectionFlags();
  } else if (colHeader != nullptr) {
    colHeader->clearSelectionFlags();
  }
}

// The two handlers go through the anchor methods rather than to a fixed header, so that the
// inverted view clears the flags in the header that really shows the rows or columns.
void wxTreeGridImpl::treeGridInternalRowSelectionCleared() { clearRowAnchor(); }
void wxTreeGridImpl::treeGridInternalColSelectionCleared() { clearColAnchor(); }
void wxTreeGridImpl::treeGridInternalCellSelectionCleared() {
  if (dataWindow != nullptr) dataWindow->clearSelectionFlags();
}

// --- keys ---

bool wxTreeGridImpl::on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) {
  if (dataWindow == nullptr) return false;
  if (dataWindow->handleKeyDownByEditor(key, text)) return true;
  using namespace oxSystemSettings;
  // This first switch only filters: other keys leave before the client is told of any activity,
  // and the second switch can rely on getting one of the listed keys.
  switch (key) {
    case key_left: case key_right: case key_up: case key_down: case key_page_up: case key_page_down:
    case key_home: case key_end: case key_tab: case key_shift_tab:
      break;
    default:
      return false;
  }
  treeGridInternalMouseActivityDetected();
  switch (key) {
    case key_left: scroll(-1, 0); break;
    case key_right: scroll(1, 0); break;
    case key_up: scroll(0, -1); break;
    case key_down: scroll(0, 1); break;
    case key_page_up: scrollPage(-1); break;
    case key_page_down: scrollPage(1); break;
    // As many pages back as End goes on; the view stops at the start.
    case key_home: scrollPage(-wxTreeGridDataWindowImpl::pagesToEnd); break;
    case key_end: scrollPage(wxTreeGridDataWindowImpl::pagesToEnd); break;
    case key_tab: scrollPageX(1); break;
    // Only key_shift_tab can arrive here. A key added to the first switch needs its own case
    // above, or it would scroll one page sideways too.
    default: scrollPageX(-1); break;
  }
  return true;
}

bool wxTreeGridImpl::on_keyUp(oxSystemSettings::key_code_type key, const std::string& text, bool flag) {
  return dataWindow != nullptr && dataWindow->handleKeyUpByEditor(key, text, flag);
}

// --- scrolling ---

void wxTreeGridImpl::scroll(int dx, int dy) {
  if (dataWindow != nullptr) dataWindow->scroll(dx, dy);
}

void wxTreeGridImpl::scrollPage(int pages) {
  if (dataWindow != nullptr) dataWindow->scrollPage(pages);
}

void wxTreeGridImpl::scrollPageX(int pages) {
  if (dataWindow != nullptr) dataWindow->scrollPageX(pages);
}

void wxTreeGridImpl::ensureVisible(unsigned dataRow) {
  if (dataWindow != nullptr) dataWindow->ensureVisible(dataRow);
}

void wxTreeGridImpl::setAbsoluteScrollPosition(int x, int y) {
  if (dataWindow != nullptr) dataWindow->scrollAbsolute(x, y);
}

void wxTreeGridImpl::getAbsoluteScrollPosition(int& x, int& y) const {
  if (dataWindow != nullptr) dataWindow->getWidgetViewStart(x, y);
}

void wxTreeGridImpl::getDataWindowViewStart(int& x, int& y) const {
  // getAbsoluteScrollPosition leaves its outputs alone without a data window, so the zeros set
  // here are the answer in that case.
  x = y = 0;
  getAbsoluteScrollPosition(x, y);
}

void wxTreeGridImpl::treeGridInternalProcessRowMouseWheel(int delta) {
  if (dataWindow != nullptr) dataWindow->processRowMouseWheel(delta);
}

void wxTreeGridImpl::treeGridInternalProcessColMouseWheel(int delta) {
  if (dataWindow != nullptr) dataWindow->processColMouseWheel(delta);
}

void wxTreeGridImpl::treeGridInternalRedrawRowColIfNecessary(int x, int y) {
  if (colHeader != nullptr) colHeader->redrawIfNecessary(x);
  if (rowHeader != nullptr) rowHeader->redrawIfNecessary(y);
}

// --- hit testing ---

void wxTreeGridImpl::treeGridInternalHitTest(int x, int y, unsigned& totalRow, unsigned& visibleRow,
                                             unsigned& totalCol, unsigned& effectiveCol) const {
  // Each output starts at its count, one past the last valid index, so a caller recognises a miss
  // by comparing with the count.
  totalRow = nbOfUnsuppressedRows;
  visibleRow = effectiveNbOfRows;
  totalCol = nbOfTotalCols;
  effectiveCol = nbOfEffectiveCols;
  if (rowHeader == nullptr || colHeader == nullptr) return;
  // The row header is asked first and so also gets the corner. With a header width of 50 and a
  // header height of 20, the point (10, 5) goes to the row header, (80, 5) to the column header,
  // and (80, 40) is put to both below.
  if (x < rowHeaderWidth) {
    rowHeader->hitTest(x, y, totalRow, visibleRow, totalCol, effectiveCol);
    return;
  }
  if (y < colHeaderHeight) {
    colHeader->hitTest(x, y, totalRow, visibleRow, totalCol, effectiveCol);
    return;
  }
  // Separate results keep the outputs at their miss values when only one of the two headers is
  // hit, as to the right of the last column.
  unsigned rowTotal = 0, rowVisible = 0, rowTotalCol = 0, rowEffective = 0;
  unsigned colTotal = 0, colVisible = 0, colTotalCol = 0, colEffective = 0;
  const bool rowHit = rowHeader->hitTest(x, y, rowTotal, rowVisible, rowTotalCol, rowEffective);
  const bool colHit = colHeader->hitTest(x, y, colTotal, colVisible, colTotalCol, colEffective);
  if (!rowHit || !colHit) return;
  // Each header gives one half of the cell. In the inverted view the column header knows the row
  // and the row header knows the column.
  if (!rowsAndColumnsInverted) {
    totalRow = rowTotal;
    visibleRow = rowVisible;
    totalCol = colTotalCol;
    effectiveCol = colEffective;
  } else {
    totalRow = colTotal;
    visibleRow = colVisible;
    totalCol = rowTotalCol;
    effectiveCol = rowEffective;
  }
}

bool wxTreeGridImpl::hitTest(unsigned& dataRow, unsigned& totalCol) const {
  int x = 0, y = 0;
  if (!checkMouseIsOverWidget(x, y)) return false;
  getMousePositionOnWidget(x, y);
  // Left without values because treeGridInternalHitTest sets all its outputs before it does
  // anything else.
  unsigned totalRow, visibleRow, effectiveCol;
  treeGridInternalHitTest(x, y, totalRow, visibleRow, totalCol, effectiveCol);
  const bool rowHit = totalRow < nbOfUnsuppressedRows;
  const bool colHit = totalCol < nbOfTotalCols;
  if (!rowHit && !colHit) return false;
  // Over the row header the row is valid while totalCol stays at nbOfTotalCols, so the caller has
  // to test both. When nothing is hit, the method has already returned with dataRow unchanged but
  // totalCol overwritten.
  dataRow = rowHit && totalRow < rowPermutation.size() ? rowPermutation[totalRow] : nbOfUnsuppressedRows;
  return true;
}

// --- requests forwarded to the client ---

void wxTreeGridImpl::treeGridInternalAppendMenuItemsToColMenu(unsigned effective, ox3::cOxMenuEntry& menu,
                                                              unsigned firstId) {
  // The client knows total columns only, so the position on the screen is translated first; an
  // index beyond the shown columns adds no entries.
  if (effective < nbOfEffectiveCols)
    callBack.treeGridVirtualAppendMenuItemsToColMenu(effectiveToTotalCol[effective], menu, firstId);
}

void wxTreeGridImpl::treeGridInternalAppendMenuItemsToRowMenu(unsigned visibleRow, ox3::cOxMenuEntry& menu,
                                                              unsigned firstId) {
  if (visibleRow >= effectiveNbOfRows) return;
  const unsigned dataRow = convertVisibleToDataRow(visibleRow);
  // The converted row is tested as well, so the client is never asked about a row it does not
  // have.
  if (dataRow < nbOfTotalRows) callBack.treeGridVirtualAppendMenuItemsToRowMenu(dataRow, menu, firstId);
}

bool wxTreeGridImpl::treeGridInternalCheckIfColCanBeMoved(unsigned from, unsigned to, bool& first, bool& second) {
  return callBack.treeGridVirtualCheckIfColCanBeMoved(from, to, first, second);
}

void wxTreeGridImpl::treeGridInternalMouseActivityDetected() { callBack.treeGridVirtualMouseActivityDetected(); }

bool wxTreeGridImpl::treeGridInternalExpanding(unsigned index, bool expand) {
  return callBack.treeGridVirtualExpanding(index, expand);
}

void wxTreeGridImpl::showFindTextDialog(unsigned col) {
  callBack.treeGridVirtualPopupMenuShown(true);
  {
    // The inner block destroys the dialog before the client hears that the popup is gone.
    wxTreeGridFindDialog dialog(this, callBack.treeGridVirtualGetFindReplaceConfData(), *this, col, 0);
    dialog.showDialogModal();
  }
  callBack.treeGridVirtualPopupMenuShown(false);
}

void wxTreeGridImpl::treeGridInternalShowFilterDialog(int column) {
  callBack.treeGridVirtualPopupMenuShown(true);
  {
    // Its OK applies the rules through treeGridInternalUpdateFilterRules.
    wxTreeGridFilterDialog dialog(this, *this, callBack, column);
    dialog.showDialogModal();
  }
  callBack.treeGridVirtualPopupMenuShown(false);
}

// --- rows ---

void wxTreeGridImpl::sort() {
  // Unlike treeGridInternalReSort, this leaves the groups, the scroll bars and the repainting to
  // the caller.
  wxTreeGridSorting(*this, callBack).sort();
  clearVisibleToTotalPermutedRowIndexMap();
}

// The groups are reset first because they decide how many rows are visible, which the scroll bars
// need. The map is filled after the scroll bars are updated, for the view they leave, and painting
// comes last.
void wxTreeGridImpl::afterRowOrderChange() {
  wxTreeGridExpanderHandler::reset();
  clearVisibleToTotalPermutedRowIndexMap();
  setFlagEffectiveColXStartPositionNeedsUpdate();
  updateScrollbars();
  if (dataWindow != nullptr) mapWindowRows();
  redraw(true, true);
}

void wxTreeGridImpl::treeGridInternalReSort(int column) {
  wxTreeGridSorting(*this, callBack).reSort(column);
  afterRowOrderChange();
}

void wxTreeGridImpl::treeGridInternalInverseSorting(int column) {
  // With the shortcut switched off, reversing the order is done as a full sort of the column.
  if (simplifiedSortingDisabled) {
    treeGridInternalReSort(column);
    return;
  }
  wxTreeGridInverseSorting(*this, callBack).inverseSorting(column);
  afterRowOrderChange();
}

void wxTreeGridImpl::treeGridInternalReSortLow() {
  wxTreeGridLevelSorting(*this, callBack, getRoot()).sortLow();
  afterRowOrderChange();
}

void wxTreeGridImpl::treeGridInternalReSortHigh() {
  wxTreeGridLevelSorting(*this, callBack, getRoot()).sortHigh();
  afterRowOrderChange();
}

void wxTreeGridImpl::treeGridInternalShowAllSuppressedRows() {
  wxTreeGridFilterApplication(*this, callBack).showAllSuppressedRows();
  // The headers' flags date from the rows shown before, so neither header may carry them over to
  // the new set.
  clearRowAnchor();
  clearColAnchor();
  afterRowOrderChange();
}

void wxTreeGridImpl::treeGridInternalSuppressSelectedRows() {
  wxTreeGridFilterApplication(*this, callBack).suppressSelectedRows();
  clearRowAnchor();
  clearColAnchor();
  afterRowOrderChange();
}

void wxTreeGridImpl::treeGridInternalClearColFilters(unsigned column) {
  wxTreeGridFilterApplication(*this, callBack).clearColFilters(column);
  afterRowOrderChange();
}

void wxTreeGridImpl::treeGridInternalUpdateFilterRules() {
  wxTreeGridFilterApplication(*this, callBack).filterRulesChanged();
  afterRowOrderChange();
}

void wxTreeGridImpl::expand(unsigned index) {
  if (dataWindow != nullptr) dataWindow->expand(index);
}

void wxTreeGridImpl::expandNoRefresh(unsigned index, bool wanted) {
  if (dataWindow != nullptr) dataWindow->expandNoRefresh(index, wanted);
}

void wxTreeGridImpl::expandedBySoftware(unsigned index) {
  if (dataWindow != nullptr) dataWindow->expandedBySoftware(index);
}

void wxTreeGridImpl::expandedByUser(unsigned index) {
  if (dataWindow != nullptr) dataWindow->expandedByUser(index);
}

void wxTreeGridImpl::expanderActivatedByUser(unsigned index) {
  if (dataWindow != nullptr) dataWindow->expanderActivatedByUser(index);
}

void wxTreeGridImpl::expandRecursive(unsigned index, bool wanted) {
  if (dataWindow == nullptr || index >= getNumberOfExpanders()) return;
  // Outer groups first: a group inside a collapsed one changes its state
  // but no visible row, so no row is counted twice either way.
  const unsigned end = getNextEquivalentExpander(index);
  // If the next equivalent group after 0 is 3, groups 0, 1 and 2 are set. The calls adjust the
  // state and the count of visible rows only, so scroll bars and painting follow once after the
  // loop.
  for (unsigned i = index; i < end; ++i) dataWindow->expandNoRefresh(i, wanted);
  dataWindow->updateScrollbars();
  redraw(true, true);
}

bool wxTreeGridImpl::addFilterRule(unsigned column, const std::string& text) {
  // A refused rule has changed nothing, so the groups are not reset and nothing is repainted.
  if (!wxTreeGridFilterApplication(*this, callBack).addFilterRule(column, text)) return false;
  afterRowOrderChange();
  return true;
}

bool wxTreeGridImpl::addFilterRule(unsigned column, const std::vector<double>& values) {
  if (!wxTreeGridFilterApplication(*this, callBack).addFilterRule(column, values)) return false;
  afterRowOrderChange();
  return true;
}

void wxTreeGridImpl::clearAllFilters() {
  // Without this test a call with nothing to clear would still reset the groups and repaint.
  if (getNbOfColsWithFilterRules() == 0) return;
  wxTreeGridFilterApplication(*this, callBack).clearAllFilters();
  afterRowOrderChange();
}

bool wxTreeGridImpl::exportColumns(std::ostream& out, bool selectedColumnsOnly, bool visibleRowsOnly,
                                   TreeGridExportFormatType format, bool decimalComma, const std::string& separator,
                                   const std::string& quote, double from, double to) {
  // The exporter is a temporary that ends with this statement, so the grid keeps no export state
  // between calls.
  return wxTreeGridExport(*this, callBack)
      .exportColumns(out, selectedColumnsOnly, visibleRowsOnly, format, decimalComma, separator, quote, from, to);
}

bool wxTreeGridImpl::exportSelection(std::ostream& out, TreeGridExportFormatType format, bool decimalComma,
                                     const std::string& separator, const std::string& quote) {
  return wxTreeGridExport(*this, callBack).exportSelection(out, format, decimalComma, separator, quote);
}
