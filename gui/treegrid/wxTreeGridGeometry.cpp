/*
 * Keeps the index maps, selection bits, sort words and colours of a grid consistent while columns
 * and rows change. dataChanged sizes the vectors, and the column and sort methods then edit them
 * in step with each other. Column starts are computed lazily behind a flag, and
 * updateRowIndexMapIfNecessary builds the window of visible rows that the convertVisible methods
 * read, so it has to run before them. Selecting rows, columns or cells clears the other two kinds
 * and reports each cleared kind through a treeGridInternal callback.
 */
#include "gui/treegrid/wxTreeGridGeometry.h"

#include <algorithm>

#include "gui/framework/cOxSystemSettings.h"

using namespace treeGridGeometry;

namespace {

unsigned systemColour(cOxSystemSettings& settings, oxSystemSettings::color_type type) {
  return settings.getSystemColor(type);
}

}  // namespace

wxTreeGridGeometry::wxTreeGridGeometry(cOxSystemSettings& settings) { setDefaults(settings); }

void wxTreeGridGeometry::setDefaults(cOxSystemSettings& settings) {
  rowHeight = 25;
  colHeaderHeight = 30;
  rowHeaderWidth = 70;
  expanderIndent = 16;
  cellMargin = 5;
  textOffset = 7;
  expanderOffset = 7;
  expanderStyle = expander_triangle;
  automaticExpanders = false;
  gridLinesShown = colLinesShown = colMenuEnabled = true;
  firstColMenuEnabled = false;
  colMovingAllowed = true;
  findTextInMenu = false;
  rowHeaderEnabled = colHeaderEnabled = leftAlignedColLabels = true;
  hidingAllowed = sortingAllowed = false;
  caseSensitiveSorting = multipleSelection = rowSelectionEnabled = true;
  simplifiedColHeader = clientRowLabels = colWidthsKept = singleColSorting = rowHeaderSorting = false;
  rowSuppressionAllowed = true;
  sortIndicatorsShown = sortByHeaderClick = cellSelectionEnabled = colSelectionEnabled = removingAllowed = false;
  reorderingAllowed = true;
  expanderMenuItems = rowsAndColumnsInverted = inverseButtonShown = menuTitleShown = false;
  expanderIndicatorsInHeader = false;
  colResizingAllowed = expanderRowCellsShown = true;
  lastColStretched = inPlaceEditing = truncatedTextToolTips = borderDrawn = false;
  simplifiedSortingDisabled = expandNeedsConsent = false;
  editorHiddenOnDataChanged = true;
  menuOnRelease = sidebarLook = false;
  firstRowNumber = 1;
  nbOfRowsForColWidth = 0;
  firstSortableRow = 0;
  colDragDistance = rowDragDistance = cellDragDistance = 0.0;
  rowLabelsInFont = false;
  rowHeaderSortState = row_header_unsorted;
  flagEffectiveColXStartPositionNeedsUpdate = true;
  rowIndexMapNeedsUpdate = false;
  lastMapPosition = lastMapExtent = 0;
  // Forgets the version remembered from an earlier call, so that setColours below compares the
  // counter with -1 and not with a stale match.
  coloursVersion = -1;
  setColours(settings, false);
  enableLevelDependentSorting(std::string(), std::string());
  wxTreeGridFilters::setDefaults();
  clearGeometry();
}

void wxTreeGridGeometry::clearGeometry() {
  nbOfTotalCols = nbOfEffectiveCols = nbOfTotalRows = nbOfUnsuppressedRows = effectiveNbOfRows = 0;
  colWidths.clear();
  totalToEffectiveCol.clear();
  colIsShown.clear();
  sortFlags.clear();
  colTypes.clear();
  colLabels.clear();
  colIsSelected.clear();
  effectiveColXStart.clear();
  effectiveToTotalCol.clear();
  rowPermutation.clear();
  rowIsSelected.clear();
  cellIsSelected.clear();
  // The flags are reset directly, not through clearRowSelection and its siblings: the constructor
  // comes through here, and their callbacks are still pure virtual at that time.
  anyColSelected = anyRowSelected = anyCellSelected = false;
  rowHeaderSortState = row_header_unsorted;
  clearVisibleToTotalPermutedRowIndexMap();
  flagEffectiveColXStartPositionNeedsUpdate = true;
  wxTreeGridFilters::clear();
}

void wxTreeGridGeometry::dataChanged(bool automatic, unsigned nbOfCols, unsigned nbOfRows, bool keepExpanders) {
  const unsigned oldRows = nbOfUnsuppressedRows;
  const unsigned oldCols = nbOfTotalCols;
  nbOfTotalCols = nbOfCols;
  nbOfTotalRows = nbOfUnsuppressedRows = nbOfRows;
  if (!keepExpanders) effectiveNbOfRows = nbOfRows;
  // With keepExpanders the old visible count survives, but never above the new row count: 40
  // visible rows become 30 when only 30 rows remain.
  effectiveNbOfRows = std::min(effectiveNbOfRows, nbOfUnsuppressedRows);

  if (nbOfCols < oldCols) {
    // A shrunk column set restarts from the client's order with every
    // column shown, so the maps and the shown bits stay consistent.
    colIsShown.assign(nbOfCols, true);
    nbOfEffectiveCols = nbOfCols;
    initPermutation(totalToEffectiveCol, nbOfCols, true);
    initPermutation(effectiveToTotalCol, nbOfCols, true);
  } else {
    const unsigned oldEffective = nbOfEffectiveCols;
    const unsigned added = nbOfCols - oldCols;
    totalToEffectiveCol.resize(oldCols);
    // Hidden columns hold effective values from oldEffective upwards. They move up by the number
    // of added columns, so that the new, shown columns can take the freed positions. With {0, 2,
    // 1}, two columns shown and two added, the hidden 2 becomes 4 and the new columns get 2 and 3,
    // which gives {0, 4, 1, 2, 3}.
    for (auto& v : totalToEffectiveCol)
      if (v >= oldEffective) v += added;
    colIsShown.resize(nbOfCols, true);
    effectiveToTotalCol.resize(oldEffective);
    for (unsigned t = oldCols; t < nbOfCols; ++t) {
      totalToEffectiveCol.push_back(oldEffective + (t - oldCols));
      effectiveToTotalCol.push_back(t);
    }
    nbOfEffectiveCols = oldEffective + added;
  }

  // In the inverted view the data rows stand side by side, so there is one width per row instead
  // of one per column.
  if (!rowsAndColumnsInverted) {
    colWidths.resize(nbOfCols, 100);
    effectiveColXStart.resize(nbOfEffectiveCols + 1, 0);
  } else {
    colWidths.resize(nbOfRows, 100);
    effectiveColXStart.resize(nbOfRows + 1, 0);
  }
  sortFlags.resize(nbOfCols, sort_unsorted_word);
  colTypes.resize(nbOfCols, treeGridVirtual::type_text);
  colLabels.resize(nbOfCols);
  colIsSelected.resize(nbOfCols, false);

  // Cutting a sorted order short could leave entries beyond the new count, so fewer rows restart
  // from the client's order. Otherwise the existing order stays and only the added positions are
  // filled in.
  if (nbOfRows < oldRows || keepExpanders)
    initPermutation(rowPermutation, nbOfRows, true);
  else
    initPermutation(rowPermutation, nbOfRows, false);

  rowIsSelected.resize(nbOfRows, false);
  if (cellSelectionEnabled) cellIsSelected.resize(static_cast<size_t>(nbOfCols) * nbOfRows, false);

  automaticExpanders = automatic;
  // Provisional starts that fit the default width of 100. The real widths count once
  // computeEffectiveColXStartPositions runs with its flag set.
  for (size_t i = 0; i < effectiveColXStart.size(); ++i) effectiveColXStart[i] = static_cast<unsigned>(100 * i);
  clearVisibleToTotalPermutedRowIndexMap();
  if (rowsAndColumnsInverted && (checkIfExpandersActive() || filtersEnabled))
    setFlagEffectiveColXStartPositionNeedsUpdate();
}

void wxTreeGridGeometry::setEnableRowHeader(bool enable) {
  rowHeaderEnabled = enable;
  rowHeaderWidth = enable ? 70 : 0;
}

void wxTreeGridGeometry::setEnableColHeader(bool enable) {
  colHeaderEnabled = enable;
  colHeaderHeight = enable ? rowHeight + 5 : 0;
}

// Derives the vertical layout from the font, with one extra pixel from a text height of 11 on. A
// text height of 13 and an ascent of 10 give a row height of 17, a text offset of 13, an expander
// offset of 17 / 2 - 5 = 3 and, if the header is enabled, a header height of 22. The expander
// offset never goes below 0.
void wxTreeGridGeometry::setFont(const std::string& dataFont, const std::string& header, int textHeight,
                                 int headerHeight, int ascent) {
  font = dataFont;
  headerFont = header;
  headerFontHeight = headerHeight;
  const int large = textHeight >= 11 ? 1 : 0;
  rowHeight = textHeight + 3 + large;
  textOffset = ascent + 2 + large;
  expanderOffset = std::max(0, rowHeight / 2 - 5);
  colHeaderHeight = colHeaderEnabled ? rowHeight + 5 : 0;
}

void wxTreeGridGeometry::setColours(cOxSystemSettings& settings, bool alternative) {
  using namespace oxSystemSettings;
  // The first colour request may read the toolkit and raise the counter,
  // so it comes before the counter is compared.
  systemColour(settings, col_white);
  if (settings.getChangeCounter() == coloursVersion && alternative == alternativeColours) return;
  coloursVersion = settings.getChangeCounter();
  alternativeColours = alternative;
  // A selection colour that was set explicitly is mixed with the background, once for headers and
  // once more for cells, and selected cells then keep the normal text colour. The alternative set
  // uses the selection colour unmixed.
  const bool tinted = !alternative && settings.selectionColourSet;
  textColour = systemColour(settings, alternative ? col_white : col_text_2);
  backgroundColour = systemColour(settings, alternative ? col_black : col_white);
  selectedHeaderTextColour = systemColour(settings, col_selection_text_2);
  const unsigned selection = systemColour(settings, col_selection_background);
  selectedHeaderColour = tinted ? mixColours(selection, backgroundColour) : selection;
  selectedTextColour = tinted ? textColour : systemColour(settings, col_selection_text_2);
  selectedBackgroundColour = tinted ? mixColours(selectedHeaderColour, backgroundColour) : selection;
  disabledTextColour = disabledSelectedTextColour = systemColour(settings, col_disabled_text);
  gridLineColour = mixColours(systemColour(settings, col_disabled_text), backgroundColour);
  headerLightColour = systemColour(settings, col_white);
  headerShadeColour = systemColour(settings, col_window_background);
  headerBackgroundColour = mixColours(headerShadeColour, headerLightColour);
  filteredTextColour = systemColour(settings, col_blue);
  selectedFilteredTextColour = mixColours(selectedHeaderTextColour, filteredTextColour);
  // Filtered text that would stand out too little on the selected background falls back to the
  // colour of other selected text.
  if (getColourContrast(selectedFilteredTextColour, selectedBackgroundColour) < 200)
    selectedFilteredTextColour = selectedTextColour;
  borderColour = systemColour(settings, col_dark_shade);
}

void wxTreeGridGeometry::enableLevelDependentSorting(const std::string& lowLabel, const std::string& highLabel) {
  lowLevelSortLabel = lowLabel;
  highLevelSortLabel = highLabel;
  lowLevelSortingEnabled = !lowLabel.empty();
  highLevelSortingEnabled = !highLabel.empty();
}

void wxTreeGridGeometry::setTotalColLabel(unsigned total, const std::string& label) {
  if (total < colLabels.size()) colLabels[total] = label;
}

void wxTreeGridGeometry::setTotalColType(unsigned total, treeGridVirtual::data_type type) {
  if (total < colTypes.size()) colTypes[total] = type;
}

unsigned wxTreeGridGeometry::convertEffectiveToTotalCol(unsigned effective) const {
  return effective < effectiveToTotalCol.size() ? effectiveToTotalCol[effective] : nbOfTotalCols;
}

// Walks the columns in the client's order and expects the shown ones to have rising effective
// positions without gaps. Hidden columns are skipped, so hiding alone is no permutation: {0, 2, 1}
// with column 1 hidden answers false.
bool wxTreeGridGeometry::checkIfColumnsHaveBeenPermuted() const {
  unsigned expected = 0;
  for (unsigned t = 0; t < nbOfTotalCols && t < totalToEffectiveCol.size(); ++t) {
    if (t >= colIsShown.size() || !colIsShown[t]) continue;
    if (totalToEffectiveCol[t] != expected) return true;
    ++expected;
  }
  return false;
}

void wxTreeGridGeometry::setTotalColPermutation(const std::vector<unsigned>& permutation) {
  if (permutation.size() != nbOfTotalCols) return;
  totalToEffectiveCol = permutation;
  colIsShown.resize(nbOfTotalCols, true);
  for (unsigned t = 0; t < nbOfTotalCols; ++t) {
    const unsigned v = permutation[t];
    // The size of effectiveToTotalCol, the number of shown columns, stays as it is and decides
    // which columns are shown. With two shown columns, {1, 2, 0} hides column 1 and yields
    // effectiveToTotalCol = {2, 0}.
    if (v < effectiveToTotalCol.size()) {
      effectiveToTotalCol[v] = t;
      colIsShown[t] = true;
    } else {
      colIsShown[t] = false;
    }
  }
  setFlagEffectiveColXStartPositionNeedsUpdate();
}

// Both maps are adjusted the same way: first the existing values at or above the insertion point
// move up by count, then the new entries go in. The reverse order would shift the new entries too.
// Inserting two columns at 1 into {0, 1, 2} gives {0, 3, 4} and then {0, 1, 2, 3, 4}. The other
// per-column vectors grow at the same total index, so they stay parallel.
void wxTreeGridGeometry::insertColumnData(unsigned effective, unsigned total, unsigned count) {
  if (total >= nbOfTotalCols || effective >= nbOfEffectiveCols || count == 0) return;
  nbOfTotalCols += count;
  if (!rowsAndColumnsInverted && total <= colWidths.size()) colWidths.insert(colWidths.begin() + total, count, 70);
  for (auto& v : totalToEffectiveCol)
    if (v >= effective) v += count;
  for (unsigned k = 0; k < count; ++k) {
    totalToEffectiveCol.insert(totalToEffectiveCol.begin() + total + k, effective + k);
    colIsShown.insert(colIsShown.begin() + total + k, true);
    sortFlags.insert(sortFlags.begin() + total + k, sort_unsorted_word);
    colTypes.insert(colTypes.begin() + total + k, treeGridVirtual::type_text);
    colLabels.insert(colLabels.begin() + total + k, std::string());
    colIsSelected.insert(colIsSelected.begin() + total + k, false);
  }
  nbOfEffectiveCols += count;
  for (auto& v : effectiveToTotalCol)
    if (v >= total) v += count;
  for (unsigned k = 0; k < count; ++k) effectiveToTotalCol.insert(effectiveToTotalCol.begin() + effective + k, total + k);
  if (cellSelectionEnabled) {
    cellIsSelected.resize(static_cast<size_t>(nbOfTotalCols) * nbOfTotalRows, false);
    // A cell's index depends on the column count, so the old bits would now mean other cells.
    // Raising the flag gets clearCellSelection past its early return, which wipes the bits and
    // notifies the widget even if nothing was selected.
    anyCellSelected = true;
    clearCellSelection();
  }
}

// effective and total must name the same shown column, because each is used to erase from its own
// map. Every value behind the removed one moves down by one, which closes the gap in both maps.
void wxTreeGridGeometry::removeColumnData(unsigned effective, unsigned total) {
  if (total >= nbOfTotalCols || effective >= nbOfEffectiveCols) return;
  nbOfTotalCols -= 1;
  int removedWidth = 0;
  if (!rowsAndColumnsInverted && total < colWidths.size()) {
    removedWidth = colWidths[total];
    colWidths.erase(colWidths.begin() + total);
  }
  for (auto& v : totalToEffectiveCol)
    if (v > effective) v -= 1;
  totalToEffectiveCol.erase(totalToEffectiveCol.begin() + total);
  colIsShown.erase(colIsShown.begin() + total);
  sortFlags.erase(sortFlags.begin() + total);
  colTypes.erase(colTypes.begin() + total);
  colLabels.erase(colLabels.begin() + total);
  colIsSelected.erase(colIsSelected.begin() + total);
  nbOfEffectiveCols -= 1;
  if (!rowsAndColumnsInverted && effective < effectiveColXStart.size()) {
    effectiveColXStart.erase(effectiveColXStart.begin() + effective);
    // Later columns move left by the removed width, and the minimum keeps a start from wrapping
    // below 0. Removing the middle column of {0, 100, 150, 250}, 50 wide, leaves {0, 150, 250}
    // after the erase and {0, 100, 200} after the shift.
    for (size_t i = effective; i < effectiveColXStart.size(); ++i)
      effectiveColXStart[i] -= std::min<unsigned>(effectiveColXStart[i], static_cast<unsigned>(removedWidth));
  }
  for (auto& v : effectiveToTotalCol)
    if (v > total) v -= 1;
  effectiveToTotalCol.erase(effectiveToTotalCol.begin() + effective);
  if (cellSelectionEnabled) {
    cellIsSelected.resize(static_cast<size_t>(nbOfTotalCols) * nbOfTotalRows, false);
    anyCellSelected = true;
    clearCellSelection();
  }
}

void wxTreeGridGeometry::setFlagEffectiveColXStartPositionNeedsUpdate() {
  flagEffectiveColXStartPositionNeedsUpdate = true;
  rowIndexMapNeedsUpdate = false;
  // Resetting the remembered view makes the next updateRowIndexMapIfNecessary with a non-zero
  // extent count as a change in the inverted view.
  lastMapPosition = lastMapExtent = 0;
}

// The arguments of this and the next overload are not used: one changed column marks all starts as
// outdated. In the inverted view widths belong to rows, so a column change leaves the starts
// valid.
void wxTreeGridGeometry::setFlagEffectiveColXStartPositionNeedsUpdate(unsigned) {
  if (!rowsAndColumnsInverted) flagEffectiveColXStartPositionNeedsUpdate = true;
}

void wxTreeGridGeometry::setFlagEffectiveColXStartPositionNeedsUpdate(unsigned, unsigned) {
  if (!rowsAndColumnsInverted) flagEffectiveColXStartPositionNeedsUpdate = true;
}

void wxTreeGridGeometry::computeEffectiveColXStartPositions() {
  if (!flagEffectiveColXStartPositionNeedsUpdate) return;
  flagEffectiveColXStartPositionNeedsUpdate = false;
  // Moved starts can put other rows into the same pixel window, so the inverted map must be
  // checked again even if the view did not scroll.
  rowIndexMapNeedsUpdate = true;
  effectiveColXStart.assign(1, 0);
  // A missing, zero or negative width counts as 0. The result has one more entry than there are
  // columns, the last being the total width: widths 80, 0 and 50 give {0, 80, 80, 130}.
  auto widthAt = [this](size_t i) -> unsigned {
    return i < colWidths.size() && colWidths[i] > 0 ? static_cast<unsigned>(colWidths[i]) : 0u;
  };
  if (!rowsAndColumnsInverted) {
    for (unsigned e = 0; e < nbOfEffectiveCols; ++e)
      effectiveColXStart.push_back(effectiveColXStart.back() +
                                   widthAt(e < effectiveToTotalCol.size() ? effectiveToTotalCol[e] : nbOfTotalCols));
    return;
  }
  // The inverted view keys its widths by data row, so a width follows its
  // row through sorting.
  if (!checkIfExpandersActive()) {
    for (unsigned i = 0; i < nbOfTotalRows && i < rowPermutation.size(); ++i)
      effectiveColXStart.push_back(effectiveColXStart.back() + widthAt(rowPermutation[i]));
    return;
  }
  // Rows inside collapsed groups take no width, so only the visible rows are walked. The local
  // vector leaves the stored map of the current window alone.
  std::vector<unsigned> visible;
  updateVisibleToTotalPermutedRowIndexMap(0, effectiveNbOfRows, visible);
  for (unsigned total : visible) effectiveColXStart.push_back(effectiveColXStart.back() + widthAt(rowPermutation[total]));
}

unsigned wxTreeGridGeometry::getWidthOfAllActiveCells() {
  computeEffectiveColXStartPositions();
  return effectiveColXStart.empty() ? 0 : effectiveColXStart.back();
}

void wxTreeGridGeometry::incrementEffectiveNbOfRows(unsigned n) {
  effectiveNbOfRows = std::min(effectiveNbOfRows + n, nbOfUnsuppressedRows);
}

void wxTreeGridGeometry::decrementEffectiveNbOfRows(unsigned n) {
  // A decrement larger than the count is ignored as a whole, not cut to 0: taking 7 from 5 leaves
  // 5.
  if (effectiveNbOfRows >= n) effectiveNbOfRows -= n;
}

// Answers only for the window mapped last. With mapFirstVisibleRow = 20 and ten entries, visible
// row 23 reads entry 3, while 19 and 30 answer nbOfTotalRows.
unsigned wxTreeGridGeometry::convertVisibleToTotalRow(unsigned visible) const {
  if (visible < mapFirstVisibleRow || visible - mapFirstVisibleRow >= visibleToTotalPermutedRowIndexMap.size())
    return nbOfTotalRows;
  return visibleToTotalPermutedRowIndexMap[visible - mapFirstVisibleRow];
}

unsigned wxTreeGridGeometry::convertVisibleToDataRow(unsigned visible) const {
  const unsigned total = convertVisibleToTotalRow(visible);
  return total < rowPermutation.size() ? rowPermutation[total] : nbOfTotalRows;
}

unsigned wxTreeGridGeometry::getTotalRowIndex(unsigned dataRow) const {
  if (dataRow >= nbOfTotalRows || dataRow >= rowPermutation.size()) return nbOfTotalRows;
  // A row standing at its own index is found at once, which covers an unsorted grid. Any other row
  // costs a linear search: in {2, 1, 0} row 1 is immediate and row 2 is found at position 0.
  if (rowPermutation[dataRow] == dataRow) return dataRow;
  const auto it = std::find(rowPermutation.begin(), rowPermutation.end(), dataRow);
  return it == rowPermutation.end() ? nbOfTotalRows : static_cast<unsigned>(it - rowPermutation.begin());
}

void wxTreeGridGeometry::initPermutation(std::vector<unsigned>& permutation, unsigned n, bool fromStart) {
  const size_t old = std::min<size_t>(permutation.size(), n);
  permutation.resize(n, 0);
  // Without fromStart the old entries keep their order and only the tail is numbered: {2, 0, 1}
  // grown to five becomes {2, 0, 1, 3, 4}.
  for (size_t i = fromStart ? 0 : old; i < n; ++i) permutation[i] = static_cast<unsigned>(i);
}

void wxTreeGridGeometry::initPermutation(std::vector<unsigned long long>& permutation, unsigned n, bool fromStart) {
  const size_t old = std::min<size_t>(permutation.size(), n);
  permutation.resize(n, 0);
  for (size_t i = fromStart ? 0 : old; i < n; ++i) permutation[i] = static_cast<unsigned long long>(i);
}

void wxTreeGridGeometry::initPermutationInverted(std::vector<unsigned>& permutation, unsigned n) {
  permutation.resize(n);
  for (unsigned i = 0; i < n; ++i) permutation[i] = n - 1 - i;
}

// Advances three cursors together: position in total rows, visible in visible rows and x in the
// expander list. It relies on the expanders being in ascending order of totalPermutedRow, because
// x only moves forward. Rows before first are counted but not stored.
void wxTreeGridGeometry::walkVisibleRows(unsigned first, unsigned end, std::vector<unsigned>& out,
                                         bool recordExpanders) {
  const unsigned n = getNumberOfExpanders();
  // Without active expanders x starts at the end of the list, so the expander loops below never
  // run.
  unsigned position = 0, visible = 0, x = expandersActive ? 0 : n;
  // The cursor counts filtered rows as visible, so with filters the walk
  // starts at the grid start.
  if (checkIfExpandersActive() && !filtersEnabled) {
    initExpanders(first);
    position = currentTotalRow;
    visible = currentEffectiveRow;
    x = currentExpander;
  }
  if (recordExpanders) {
    mapStartTotalRow = position;
    mapStartVisibleRow = visible;
    mapStartExpander = x;
  }
  const unsigned rows = std::min<unsigned>(nbOfUnsuppressedRows, static_cast<unsigned>(rowPermutation.size()));
  while (visible < end && position < rows) {
    unsigned next = position + 1;
    // A filtered row takes no visible number. Expanders up to this row are passed as well, so that
    // x does not fall behind position.
    if (filtersEnabled && !checkIfRowIsShown(rowPermutation[position])) {
      while (x < n && expanders[x].totalPermutedRow <= position) ++x;
      position = next;
      continue;
    }
    if (visible >= first) out.push_back(position);
    // Several expanders can begin at the same row, and each is handled until one is collapsed or
    // none is left. An expander that fails the filters is skipped up to its next equivalent; the
    // maximum with x + 1 guarantees progress.
    while (x < n && expanders[x].totalPermutedRow <= position) {
      const wxTreeGridExpander& e = expanders[x];
      if (e.totalPermutedRow < position) {
        ++x;
        continue;
      }
      if (!e.passesFilters) {
        x = std::max(x + 1, getNextEquivalentExpander(x));
        continue;
      }
      if (recordExpanders && visible >= first) expanderPositions.emplace_back(visible, x);
      if (!e.expanded) {
        // A collapsed expander shows one row and jumps over the rest of its group: at total row 10
        // with nbRows = 5 the walk goes on at 15, while visible rises by one. The minimum of 1
        // keeps the walk moving for an empty group.
        next = position + std::max<uint32_t>(e.nbRows, 1);
        x = std::max(x + 1, getNextEquivalentExpander(x));
        break;
      }
      ++x;
    }
    position = next;
    ++visible;
  }
}

void wxTreeGridGeometry::updateVisibleToTotalPermutedRowIndexMap(unsigned first, unsigned end,
                                                                 std::vector<unsigned>& out) {
  out.clear();
  if (first < end) walkVisibleRows(first, end, out, false);
}

void wxTreeGridGeometry::updateRowIndexMapIfNecessary(int position, int extent) {
  unsigned first = 0, end = 0;
  const unsigned start = position > 0 ? static_cast<unsigned>(position) : 0u;
  const unsigned span = extent > 0 ? static_cast<unsigned>(extent) : 0u;
  if (!rowsAndColumnsInverted) {
    const unsigned height = rowHeight > 0 ? static_cast<unsigned>(rowHeight) : 1u;
    first = start / height;
    // The two extra rows cover the partly visible row at the lower edge. With a height of 25, a
    // start of 60 and an extent of 100, first is 2 and end is 6 + 2 = 8, before the limit to the
    // existing rows.
    end = (start + span) / height + 2;
  } else {
    const bool built = mapFirstVisibleRow != 0 || mapEndVisibleRow != 0;
    if (!rowIndexMapNeedsUpdate && position == lastMapPosition && extent == lastMapExtent && built) return;
    rowIndexMapNeedsUpdate = false;
    lastMapPosition = position;
    lastMapExtent = extent;
    computeEffectiveColXStartPositions();
    // The starts hold one entry more than the columns, hence the - 1. For {0, 80, 130, 230}, a
    // start of 90 and an extent of 50, the scans below give first = 1 and end = 3.
    const unsigned rows = std::min<unsigned>(effectiveNbOfRows, static_cast<unsigned>(effectiveColXStart.size()) - 1);
    while (first < rows && effectiveColXStart[first + 1] < start) ++first;
    end = first;
    while (end < rows && effectiveColXStart[end] <= start + span) ++end;
  }
  end = std::min(end, effectiveNbOfRows);
  first = std::min(first, end);
  // Only the window bounds are compared. Whoever changes the order, the expanders or the filters
  // within the same window must call clearVisibleToTotalPermutedRowIndexMap, or the old rows stay
  // mapped.
  if (first != mapFirstVisibleRow || end != mapEndVisibleRow) {
    visibleToTotalPermutedRowIndexMap.clear();
    expanderPositions.clear();
    mapFirstVisibleRow = first;
    mapEndVisibleRow = end;
    if (first < end) walkVisibleRows(first, end, visibleToTotalPermutedRowIndexMap, true);
  }
  computeEffectiveColXStartPositions();
}

void wxTreeGridGeometry::clearVisibleToTotalPermutedRowIndexMap() {
  mapStartVisibleRow = mapStartTotalRow = 0;
  // Bounds of 0 and 0 differ from every non-empty window, so the next update builds the map anew.
  mapFirstVisibleRow = mapEndVisibleRow = 0;
  mapStartExpander = getNumberOfExpanders();
  visibleToTotalPermutedRowIndexMap.clear();
  expanderPositions.clear();
  reset();
}

void wxTreeGridGeometry::setDataRowIsSelected(unsigned dataRow, bool selected) {
  if (dataRow >= rowIsSelected.size()) return;
  rowIsSelected[dataRow] = selected;
  // The flag means that bits may be set, not that one is: it is raised on deselecting too. That is
  // why checkIfRowsAreSelected still searches the bits.
  anyRowSelected = true;
  clearColSelection();
  clearCellSelection();
}

void wxTreeGridGeometry::setTotalColIsSelected(unsigned total, bool selected) {
  if (total >= colIsSelected.size()) return;
  colIsSelected[total] = selected;
  anyColSelected = true;
  clearRowSelection();
  clearCellSelection();
}

void wxTreeGridGeometry::setDataCellIsSelected(unsigned cell, bool selected) {
  if (cell >= cellIsSelected.size()) return;
  cellIsSelected[cell] = selected;
  // Unlike for rows and columns, deselecting a cell does not raise the flag.
  anyCellSelected = anyCellSelected || selected;
  clearRowSelection();
  clearColSelection();
}

// The callback comes last and only if the flag was raised, so the widget sees the selection
// already gone, and a nested clear returns at once. The column and cell variants work the same
// way.
void wxTreeGridGeometry::clearRowSelection() {
  if (!anyRowSelected) return;
  std::fill(rowIsSelected.begin(), rowIsSelected.end(), false);
  anyRowSelected = false;
  treeGridInternalRowSelectionCleared();
}

void wxTreeGridGeometry::clearColSelection() {
  if (!anyColSelected) return;
  std::fill(colIsSelected.begin(), colIsSelected.end(), false);
  anyColSelected = false;
  treeGridInternalColSelectionCleared();
}

void wxTreeGridGeometry::clearCellSelection() {
  if (!anyCellSelected) return;
  std::fill(cellIsSelected.begin(), cellIsSelected.end(), false);
  anyCellSelected = false;
  treeGridInternalCellSelectionCleared();
}

void wxTreeGridGeometry::clearCompleteSelection() {
  clearCellSelection();
  clearRowSelection();
  clearColSelection();
}

void wxTreeGridGeometry::selectAllColumns() {
  clearCompleteSelection();
  std::fill(colIsSelected.begin(), colIsSelected.end(), true);
  anyColSelected = true;
}

bool wxTreeGridGeometry::checkIfMoreThanOneTotalColIsSelected() const {
  if (!anyColSelected) return false;
  return std::count(colIsSelected.begin(), colIsSelected.end(), true) >= 2;
}

bool wxTreeGridGeometry::checkIfRowsAreSelected() const {
  if (!anyRowSelected) return false;
  return std::find(rowIsSelected.begin(), rowIsSelected.end(), true) != rowIsSelected.end();
}

// With single-column sorting the old marks of all columns and of the row header go before a new
// one is set. Otherwise this does nothing, and marks of several columns add up.
void wxTreeGridGeometry::resetSortFlagsForSingleColSorting() {
  if (!singleColSorting) return;
  std::fill(sortFlags.begin(), sortFlags.end(), sort_unsorted_word);
  rowHeaderSortState = row_header_unsorted;
}

void wxTreeGridGeometry::setTotalColIsSortedAscending(unsigned total) {
  resetSortFlagsForSingleColSorting();
  // Replaces only the low three bits, so the mark of the high level survives: the unsorted word 36
  // becomes 32 and then 33, or 34 for descending.
  if (total < sortFlags.size()) sortFlags[total] = (sortFlags[total] & ~sort_low_bits) | sort_low_ascending;
}

void wxTreeGridGeometry::setTotalColIsSortedDescending(unsigned total) {
  resetSortFlagsForSingleColSorting();
  if (total < sortFlags.size()) sortFlags[total] = (sortFlags[total] & ~sort_low_bits) | sort_low_descending;
}

void wxTreeGridGeometry::setTotalColIsUnsorted(unsigned total) {
  // Resets both levels, not just the low one.
  if (total < sortFlags.size()) sortFlags[total] = sort_unsorted_word;
}

void wxTreeGridGeometry::setRowHeaderIsSortedAscending() {
  resetSortFlagsForSingleColSorting();
  // Has to follow the reset, which sets this state to unsorted itself when single-column sorting
  // is on.
  rowHeaderSortState = row_header_ascending;
}

void wxTreeGridGeometry::setRowHeaderIsSortedDescending() {
  resetSortFlagsForSingleColSorting();
  rowHeaderSortState = row_header_descending;
}

void wxTreeGridGeometry::setRowHeaderIsUnsorted() {
  resetSortFlagsForSingleColSorting();
  rowHeaderSortState = row_header_unsorted;
}

void wxTreeGridGeometry::clearSortFlags() {
  // Assigning also fits the vector to the current column count, whatever its size was before.
  sortFlags.assign(nbOfTotalCols, sort_unsorted_word);
  rowHeaderSortState = row_header_unsorted;
}

void wxTreeGridGeometry::clearSortFlagsIfNecessary() {
  if (singleColSorting) clearSortFlags();
}
