#include "gui/treegrid/wxTreeGridImpl.h"

#include <algorithm>
#include <sstream>

#include "gui/treegrid/wxTreeGridColHeader.h"
#include "gui/treegrid/wxTreeGridCornerHeader.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "gui/treegrid/wxTreeGridFilterApplication.h"
#include "gui/treegrid/wxTreeGridFilterDialog.h"
#include "gui/treegrid/wxTreeGridFindDialog.h"
#include "gui/treegrid/wxTreeGridGrouping.h"
#include "gui/treegrid/wxTreeGridInverseSorting.h"
#include "gui/treegrid/wxTreeGridLevelSorting.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "gui/treegrid/wxTreeGridSorting.h"

namespace {
// Smallest widths and the bounds of the automatic widths.
constexpr int labelMinimumWidth = 100;
constexpr int sortIndicatorRoom = 16;
constexpr int userMinimumWidth = 20;
constexpr int userMinimumRowHeaderWidth = 10;
constexpr int rowHeaderMinimumWidth = 70;
constexpr int rowHeaderMaximumWidth = 200;
constexpr int invertedMinimumWidth = 70;
constexpr int invertedMaximumWidth = 140;
}  // namespace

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
  dataWindow = nullptr;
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
  setFont(std::string());
  if (dataWindow != nullptr) dataWindow->setDefaults();
}

void wxTreeGridImpl::setFont(const std::string& description) {
  setWidgetFont(description);
  int textHeight = 0, ascent = 0;
  getWidgetTextHeight(textHeight);
  getWidgetTextAscentHeight(ascent);
  wxTreeGridGeometry::setFont(description, description, textHeight, textHeight, ascent);
}

void wxTreeGridImpl::on_show() {
  if (!coloursPending) return;
  coloursPending = false;
  setColours(getRoot(), false);
}

void wxTreeGridImpl::setBusy(bool busy) {
  setWidgetCursor(busy ? oxSystemSettings::cursor_watch : oxSystemSettings::cursor_arrow);
  for (gtkOxWidget* element : {static_cast<gtkOxWidget*>(cornerHeader), static_cast<gtkOxWidget*>(colHeader),
                               static_cast<gtkOxWidget*>(rowHeader), static_cast<gtkOxWidget*>(dataWindow)})
    if (element != nullptr) element->enableWidget(!busy);
}

void wxTreeGridImpl::resetCursor() {
  setWidgetCursor(oxSystemSettings::cursor_arrow);
  treeGridInternalClearColResizeLine();
}

// --- layout and redrawing ---

void wxTreeGridImpl::resizeWindows() {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (cornerHeader != nullptr) cornerHeader->resize(0, 0, width, height);
  if (colHeader != nullptr) colHeader->resize(0, 0, width, height);
  if (rowHeader != nullptr) rowHeader->resize(0, 0, width, height);
  if (dataWindow != nullptr) dataWindow->resize(0, 0, width, height);
}

void wxTreeGridImpl::on_size(int, int) { resizeWindows(); }

void wxTreeGridImpl::redraw(bool rowHeaderToo, bool colHeaderToo) {
  if (dataWindow != nullptr) dataWindow->redraw();
  if (rowsAndColumnsInverted) std::swap(rowHeaderToo, colHeaderToo);
  if (rowHeaderToo) treeGridInternalRedrawRows();
  if (colHeaderToo) treeGridInternalRedrawCols();
}

void wxTreeGridImpl::treeGridInternalRedrawRows() {
  if (cornerHeader != nullptr) cornerHeader->redraw();
  if (rowHeader != nullptr) rowHeader->redraw();
}

void wxTreeGridImpl::treeGridInternalRedrawCols() {
  if (cornerHeader != nullptr) cornerHeader->redraw();
  if (colHeader != nullptr) colHeader->redraw();
}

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
  return row < nbOfTotalRows && getDataRowIsSelected(row) ? static_cast<int>(row) : -1;
}

// --- refreshing after the client's data changed ---

void wxTreeGridImpl::dataChanged(bool automatic, bool keepExpanders) {
  if (!automatic && automaticExpanders) {
    // The grid's own groups do not survive a switch to the client's rows.
    clearGeometry();
    wxTreeGridExpanderHandler::clear();
  }
  const unsigned oldCols = nbOfTotalCols, oldRows = nbOfTotalRows;
  const unsigned cols = callBack.treeGridVirtualGetNumberOfColumns();
  const unsigned rows = callBack.treeGridVirtualGetNumberOfRows();
  if (rows != oldRows && automatic) keepExpanders = false;
  if (cols > 0)
    wxTreeGridExpanderHandler::resize(cols);
  else
    wxTreeGridExpanderHandler::clear();
  if (rows == 0) wxTreeGridExpanderHandler::clear();
  if (dataWindow != nullptr && (editorHiddenOnDataChanged || cols != oldCols || rows != oldRows))
    dataWindow->hideTextEditor();

  wxTreeGridGeometry::dataChanged(automatic, cols, rows, keepExpanders);
  setColLabelsAndType(0, cols);
  if (rowsAndColumnsInverted)
    updateHeaderAndColWidth(oldRows, rows);
  else
    updateHeaderAndColWidth(oldCols, cols);

  wxTreeGridSorting(*this, callBack).reSortAfterDataChange(keepExpanders, getRoot());
  if (automatic && !keepExpanders) wxTreeGridExpanderHandler::reset();
  applyFiltersAfterChange();
  clearVisibleToTotalPermutedRowIndexMap();
  setFlagEffectiveColXStartPositionNeedsUpdate();
  if (dataWindow != nullptr) {
    dataWindow->updateScrollbars();
    dataWindow->checkIfToolTipIsStillOk();
    mapWindowRows();
  }
  redraw(true, true);
}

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
  if (!filtersEnabled)
    clearFilterRules();
  else if (rowIsShown.size() != nbOfTotalRows)
    wxTreeGridFilterApplication(*this, callBack).filterRulesChanged();
}

void wxTreeGridImpl::dataChangedRowColInversion() {
  if (dataWindow != nullptr) dataWindow->hideTextEditor();
  wxTreeGridGeometry::dataChanged(automaticExpanders, nbOfTotalCols, nbOfTotalRows, false);
  setColLabelsAndType(0, nbOfTotalCols);
  const unsigned n = rowsAndColumnsInverted ? nbOfTotalRows : nbOfTotalCols;
  updateHeaderAndColWidth(n, n);
  applyFiltersAfterChange();
  if (dataWindow != nullptr) dataWindow->updateScrollbars();
}

void wxTreeGridImpl::configurationChanged() {
  updateHeaderAndColWidth(0, rowsAndColumnsInverted ? nbOfUnsuppressedRows : static_cast<unsigned>(colLabels.size()));
}

void wxTreeGridImpl::setColLabelsAndType(unsigned first, unsigned end) {
  for (unsigned i = first; i < end; ++i) {
    std::string label = callBack.treeGridVirtualGetColHeaderLabel(i);
    if (label.empty()) label = "Column " + std::to_string(i + 1);
    setTotalColLabel(i, label);
    setTotalColType(i, callBack.treeGridVirtualGetColType(i));
  }
}

// --- selection ---

void wxTreeGridImpl::selectRow(unsigned dataRow, bool clearFirst) {
  if (clearFirst) clearCompleteSelection();
  if (dataRow >= nbOfTotalRows || getDataRowIsSelected(dataRow)) return;
  setDataRowIsSelected(dataRow, true);
  callBack.treeGridVirtualRowSelected(dataRow, clearFirst);
  redraw(true, true);
  if (dataWindow != nullptr) dataWindow->setLastSelectedDataRow(wxTreeGridDataWindowImpl::none, dataRow, !clearFirst);
}

void wxTreeGridImpl::deselectRow(unsigned dataRow, bool clearAll) {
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
  if (totalCol >= nbOfTotalCols || getTotalColIsSelected(totalCol)) return;
  setTotalColIsSelected(totalCol, true);
  callBack.treeGridVirtualColSelected(totalCol, clearFirst);
}

void wxTreeGridImpl::selectAllColumns() {
  wxTreeGridGeometry::selectAllColumns();
  redraw(false, true);
}

void wxTreeGridImpl::clearSelection() {
  clearCompleteSelection();
  redraw(true, true);
}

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
  return std::all_of(colIsSelected.begin(), colIsSelected.end(), [](bool b) { return b; });
}

unsigned wxTreeGridImpl::countSelectedRows() const {
  return static_cast<unsigned>(std::count(rowIsSelected.begin(), rowIsSelected.end(), true));
}

bool wxTreeGridImpl::checkIsVisible(unsigned dataRow) const {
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
    case key_home: scrollPage(-100000); break;
    case key_end: scrollPage(100000); break;
    case key_tab: scrollPageX(1); break;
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
  totalRow = nbOfUnsuppressedRows;
  visibleRow = effectiveNbOfRows;
  totalCol = nbOfTotalCols;
  effectiveCol = nbOfEffectiveCols;
  if (rowHeader == nullptr || colHeader == nullptr) return;
  if (x < rowHeaderWidth) {
    rowHeader->hitTest(x, y, totalRow, visibleRow, totalCol, effectiveCol);
    return;
  }
  if (y < colHeaderHeight) {
    colHeader->hitTest(x, y, totalRow, visibleRow, totalCol, effectiveCol);
    return;
  }
  unsigned rowTotal = 0, rowVisible = 0, rowTotalCol = 0, rowEffective = 0;
  unsigned colTotal = 0, colVisible = 0, colTotalCol = 0, colEffective = 0;
  const bool rowHit = rowHeader->hitTest(x, y, rowTotal, rowVisible, rowTotalCol, rowEffective);
  const bool colHit = colHeader->hitTest(x, y, colTotal, colVisible, colTotalCol, colEffective);
  if (!rowHit || !colHit) return;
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
  unsigned totalRow, visibleRow, effectiveCol;
  treeGridInternalHitTest(x, y, totalRow, visibleRow, totalCol, effectiveCol);
  const bool rowHit = totalRow < nbOfUnsuppressedRows;
  const bool colHit = totalCol < nbOfTotalCols;
  if (!rowHit && !colHit) return false;
  dataRow = rowHit && totalRow < rowPermutation.size() ? rowPermutation[totalRow] : nbOfUnsuppressedRows;
  return true;
}

// --- requests forwarded to the client ---

void wxTreeGridImpl::treeGridInternalAppendMenuItemsToColMenu(unsigned effective, ox3::cOxMenuEntry& menu,
                                                              unsigned firstId) {
  if (effective < nbOfEffectiveCols)
    callBack.treeGridVirtualAppendMenuItemsToColMenu(effectiveToTotalCol[effective], menu, firstId);
}

void wxTreeGridImpl::treeGridInternalAppendMenuItemsToRowMenu(unsigned visibleRow, ox3::cOxMenuEntry& menu,
                                                              unsigned firstId) {
  if (visibleRow >= effectiveNbOfRows) return;
  const unsigned dataRow = convertVisibleToDataRow(visibleRow);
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
  wxTreeGridSorting(*this, callBack).sort();
  clearVisibleToTotalPermutedRowIndexMap();
}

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

void wxTreeGridImpl::expandedBySoftware(unsigned index) {
  if (dataWindow != nullptr) dataWindow->expandedBySoftware(index);
}

bool wxTreeGridImpl::exportColumns(std::ostream& out, bool selectedColumnsOnly, bool visibleRowsOnly,
                                   TreeGridExportFormatType format, bool decimalComma, const std::string& separator,
                                   const std::string& quote, double from, double to) {
  return wxTreeGridExport(*this, callBack)
      .exportColumns(out, selectedColumnsOnly, visibleRowsOnly, format, decimalComma, separator, quote, from, to);
}

// --- widths ---

int wxTreeGridImpl::measure(const std::string& text) const {
  int width = 0, height = 0;
  getWidgetTextExtent(text, width, height);
  return width;
}

void wxTreeGridImpl::updateHeaderAndColWidth(unsigned first, unsigned end) {
  const unsigned rows = callBack.treeGridVirtualGetNumberOfRows();
  setWidgetFont(rowLabelsInFont ? font : headerFont);
  const int countWidth = measure(std::to_string(rows));
  if (!colWidthsKept && first == 0) {
    if (rowHeaderEnabled) {
      int w = std::max((rowHeader != nullptr ? rowHeader->getLabelX() : 0) + countWidth + 25, rowHeaderMinimumWidth);
      for (unsigned i = 0; w < rowHeaderMaximumWidth; ++i) {
        const unsigned limit = rowsAndColumnsInverted ? callBack.treeGridVirtualGetNumberOfColumns()
                                                      : callBack.treeGridVirtualGetNumberOfRows();
        if (i >= limit) break;
        const std::string label = rowsAndColumnsInverted ? callBack.treeGridVirtualGetColHeaderLabel(i)
                                                         : callBack.treeGridVirtualGetRowHeaderLabel(i);
        if (label.empty()) {
          if (i > nbOfRowsForColWidth) break;
          continue;
        }
        w = std::max(w, measure(label));
      }
      w = std::min(w, rowHeaderMaximumWidth);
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

bool wxTreeGridImpl::updateColWidth(unsigned first, unsigned end) {
  std::ostringstream sample;
  sample.precision(callBack.treeGridVirtualGetFloatingPointPrecision());
  sample << 1.2345678987654321e-101;
  const int sampleWidth = measure(sample.str());
  const int margins = 2 * cellMargin;
  bool changed = false;

  if (rowsAndColumnsInverted) {
    if (!invertedColWidthDone) {
      end = nbOfUnsuppressedRows;
      invertedColWidth = invertedMinimumWidth;
      if (nbOfTotalRows == 0) {
        setFlagEffectiveColXStartPositionNeedsUpdate();
        callBack.treeGridVirtualColumnsWereResized();
        return false;
      }
      invertedColWidthDone = true;
      int w = std::max(invertedMinimumWidth, sampleWidth);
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
    if (colWidthsKept) first = static_cast<unsigned>(colWidths.size());
    if (colWidths.size() < end) colWidths.resize(end, 70);
    for (unsigned j = first; j < end; ++j) {
      const unsigned level = getEffectiveColExpandersLevel(j);
      auto raise = [&](int m) {
        if (level > 0) m += static_cast<int>(level + 1) * expanderIndent;
        if (colWidths[j] < m) {
          colWidths[j] = m;
          changed = true;
        }
      };
      int fixed = colWidths[j];
      if (j < colTypes.size() && colTypes[j] == treeGridVirtual::type_real) {
        raise(sampleWidth + margins);
      } else if (callBack.treeGridVirtualGetFixedColWidth(j, fixed)) {
        changed = changed || colWidths[j] != fixed;
        colWidths[j] = fixed;
      } else if (const std::string text = callBack.treeGridVirtualGetValueForColWidthComputation(j); !text.empty()) {
        raise(measure(text) + margins);
      } else {
        const unsigned rows = std::min(nbOfRowsForColWidth, nbOfUnsuppressedRows);
        for (unsigned k = 0; k < rows && j < nbOfTotalCols; ++k)
          raise(measure(callBack.treeGridVirtualGetValue(j, k)) + margins);
      }
    }
    if (!simplifiedColHeader) {
      for (unsigned j = first; j < end; ++j) {
        int m = measure(colLabels[j]) + margins;
        bool ascending, descending, unsorted;
        if (sortIndicatorsShown && callBack.treeGridVirtualCheckColCanBeSorted(j, ascending, descending, unsorted))
          m += sortIndicatorRoom;
        m = std::max(m, labelMinimumWidth);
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
      setFlagEffectiveColXStartPositionNeedsUpdate();
      if (colHeader != nullptr) colHeader->resetCursor();
      updateScrollbars();
      accepted = true;
    }
  }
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
  if (dataWindow->resizeDragging || rowHeader->resizing) dataWindow->resizeDragging = rowHeader->resizing = true;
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
  if (effective >= nbOfEffectiveCols) return;
  const unsigned t = effectiveToTotalCol[effective];
  if (!colIsShown[t]) return;
  colIsShown[t] = false;
  for (unsigned& position : totalToEffectiveCol)
    if (position > effective && position < nbOfEffectiveCols) --position;
  totalToEffectiveCol[t] = nbOfEffectiveCols - 1;
  --nbOfEffectiveCols;
  effectiveToTotalCol.erase(effectiveToTotalCol.begin() + effective);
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

void wxTreeGridImpl::showTotalColumn(unsigned total) {
  if (total >= nbOfTotalCols || colIsShown[total]) return;
  colIsShown[total] = true;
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

void wxTreeGridImpl::moveTotalColumn(unsigned fromTotal, unsigned toTotal) {
  if (fromTotal == toTotal || fromTotal >= nbOfTotalCols || toTotal >= nbOfTotalCols) return;
  moveColumnsImpl(totalToEffectiveCol[fromTotal], totalToEffectiveCol[toTotal]);
}

void wxTreeGridImpl::moveColumnsImpl(unsigned from, unsigned to) {
  if (from == to || from >= nbOfEffectiveCols || to >= nbOfEffectiveCols) return;
  const unsigned first = std::min(from, to);
  std::vector<bool> expanded;
  computeArrayTotalColShouldBeExpanded(expanded, first);
  const unsigned moved = effectiveToTotalCol[from];
  effectiveToTotalCol.erase(effectiveToTotalCol.begin() + from);
  effectiveToTotalCol.insert(effectiveToTotalCol.begin() + to, moved);
  for (unsigned e = 0; e < nbOfEffectiveCols; ++e) totalToEffectiveCol[effectiveToTotalCol[e]] = e;
  setFlagEffectiveColXStartPositionNeedsUpdate();
  reorderColumns(first, expanded);
}

void wxTreeGridImpl::treeGridInternalRestoreColumnOrder() { restoreColumnOrderImpl(); }

void wxTreeGridImpl::restoreColumnOrderImpl() {
  std::vector<unsigned> shown, hidden;
  for (unsigned t = 0; t < nbOfTotalCols; ++t) (colIsShown[t] ? shown : hidden).push_back(t);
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
  const unsigned columns = callBack.treeGridVirtualGetNumberOfColumns();
  if (columns <= nbOfTotalCols || effective >= nbOfEffectiveCols) return;
  count = std::min(count, columns - nbOfTotalCols);
  const unsigned t = effectiveToTotalCol[effective];
  insertColumnData(effective, t, count);
  setColLabelsAndType(t, t + count);
  wxTreeGridExpanderHandler::resize(nbOfTotalCols);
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
  if (!checkIfExpandersActive() || dataWindow == nullptr) return;
  for (unsigned i = 0; i < getNumberOfExpanders(); ++i)
    if (expander(i).effectiveCol == effective) dataWindow->expandNoRefresh(i, expand);
  dataWindow->updateScrollbars();
  redraw(true, true);
}

// --- inversion ---

void wxTreeGridImpl::treeGridInternalInverseRowCol() {
  rowsAndColumnsInverted = !rowsAndColumnsInverted;
  if (rowsAndColumnsInverted) {
    invertedColWidthDone = false;
    invertedColWidth = 70;
  }
  if (rowHeader != nullptr && colHeader != nullptr) {
    bool rowExtended = false, colExtended = false;
    unsigned rowAnchor = 0, rowAnchorData = 0, colAnchor = 0, colAnchorData = 0;
    rowHeader->getSelectionFlags(rowExtended, rowAnchor, rowAnchorData);
    colHeader->getSelectionFlags(colExtended, colAnchor, colAnchorData);
    rowHeader->setSelectionFlags(colExtended, colAnchor, colAnchorData);
    colHeader->setSelectionFlags(rowExtended, rowAnchor, rowAnchorData);
  }
  dataChangedRowColInversion();
  setAbsoluteScrollPosition(0, 0);
  callBack.treeGridVirtualRowAndColWereInverted();
}
