/*
 * Turns the per-column filter rules into one shown flag per data row, then into the number of rows
 * the grid displays. Each change of a rule ends in filterRulesChanged, which marks the rows first
 * and then counts them, with the groups' expanders taken into account. Suppression works
 * separately on the row permutation: rows in play fill its front and nbOfUnsuppressedRows marks
 * where they end. All state lives in the shared geometry, while cell values are asked of the
 * client when needed.
 */
#include "gui/treegrid/wxTreeGridFilterApplication.h"

#include <cmath>
#include <limits>

#include "gui/treegrid/wxTreeGridGrouping.h"
#include "gui/treegrid/wxTreeGridSorting.h"

// Hidden texts are tested before bounds, so a cell whose text is hidden fails whatever its number
// is. Bounds count only for real and complex columns; a column without a known type is taken as
// text, and its bounds are ignored.
bool wxTreeGridFilterApplication::checkCellIsFiltered(unsigned t, unsigned row) {
  if (t >= geometry.filterRules.size()) return false;
  const auto& rule = geometry.filterRules[t];
  if (!rule.hiddenTexts.empty() && rule.hiddenTexts.count(client.treeGridVirtualGetValue(t, row)) != 0) return true;
  if (rule.bounds.empty()) return false;
  const auto type = t < geometry.colTypes.size() ? geometry.colTypes[t] : treeGridVirtual::type_text;
  if (type == treeGridVirtual::type_real)
    return geometry.checkFilteredByNumericalFilter(t, client.treeGridVirtualGetDoubleValue(t, row));
  if (type == treeGridVirtual::type_complex) {
    std::vector<double> values;
    client.treeGridVirtualGetDoubleVectorValue(t, row, values);
    return geometry.checkFilteredByNumericalFilter(t, values);
  }
  return false;
}

// The order matters: updateRowArray fills the flags and the counts that handleExpanders reads. The
// visible-to-total row map is dropped last, because it described the rows shown before.
void wxTreeGridFilterApplication::filterRulesChanged() {
  if (!geometry.filtersEnabled) return;
  std::vector<unsigned> counts(geometry.getNbOfColsWithFilterRules(), 0);
  updateRowArray(counts);
  handleExpanders(counts);
  geometry.reset();
  geometry.clearVisibleToTotalPermutedRowIndexMap();
}

void wxTreeGridFilterApplication::updateRowArray(std::vector<unsigned>& counts) {
  const unsigned rows = geometry.nbOfTotalRows;
  // Starting from all rows shown lets rows come back when a rule is loosened; the columns below
  // only ever clear flags, which gives the AND of their rules.
  geometry.rowIsShown.assign(rows, true);
  const unsigned ruled = std::min<unsigned>(static_cast<unsigned>(counts.size()), geometry.nbOfTotalCols);
  for (unsigned t = 0; t < ruled; ++t) {
    if (!geometry.checkIfColHasActiveFilters(t)) continue;
    unsigned count = 0, stride = 0, kind = 0;
    const bool key = client.treeGridVirtualCheckIfSimplifiedSortingIsPossible(static_cast<int>(t), count, stride, kind);
    if (!key || stride == 0 || count == 0) {
      // Without a key pattern each row needs its own test; a row already hidden by an earlier
      // column is not asked again.
      for (unsigned row = 0; row < rows; ++row)
        if (geometry.rowIsShown[row] && checkCellIsFiltered(t, row)) geometry.rowIsShown[row] = false;
      continue;
    }
    // A key column: one cell per value; a failing value hides every row
    // carrying it.
    const unsigned long long period = static_cast<unsigned long long>(count) * stride;
    // Value k fills stride consecutive rows and returns every count * stride rows. With count 3,
    // stride 2 and 12 rows the period is 6, so if value 1 fails, its cell at row 2 is the only one
    // tested and rows 2, 3, 8 and 9 are hidden. The products are 64 bits wide so that a large
    // count times stride does not wrap.
    for (unsigned k = 0; k < count; ++k) {
      const unsigned long long start = static_cast<unsigned long long>(k) * stride;
      if (start >= rows || !checkCellIsFiltered(t, static_cast<unsigned>(start))) continue;
      // Counts failing values of the column, not hidden rows; handleExpanders takes this number
      // off each open innermost group.
      ++counts[t];
      for (unsigned long long block = start; block < rows; block += period)
        for (unsigned long long row = block; row < block + stride && row < rows; ++row) geometry.rowIsShown[row] = false;
    }
  }
}

void wxTreeGridFilterApplication::handleExpanders(const std::vector<unsigned>& counts) {
  const unsigned inPlay = std::min<unsigned>(geometry.nbOfUnsuppressedRows,
                                             static_cast<unsigned>(geometry.rowPermutation.size()));
  if (!geometry.automaticExpanders) {
    unsigned visible = 0;
    // Without automatic expanders there are no group rows to weigh, so the result is simply the
    // shown rows among those in play.
    for (unsigned p = 0; p < inPlay; ++p) visible += geometry.checkIfRowIsShown(geometry.rowPermutation[p]) ? 1 : 0;
    geometry.effectiveNbOfRows = visible;
    return;
  }
  // Starts with every row in play and subtracts what each group hides. It is signed because the
  // subtractions may pass below zero, which the end turns into 0.
  long long visible = geometry.nbOfUnsuppressedRows;
  const unsigned columns = geometry.nbOfEffectiveCols;
  std::vector<bool> parentExpanded(columns + 1, true), parentShown(columns + 1, true);
  const unsigned lastExpanderColumn = geometry.getLastEffectiveColWithExpanders();
  // Expanders must come with each parent before its children, since parentExpanded and parentShown
  // hold the state of the latest expander met in each column.
  for (unsigned i = 0; i < geometry.getNumberOfExpanders(); ++i) {
    wxTreeGridExpander& e = geometry.expander(i);
    const unsigned c = e.effectiveCol;
    if (c >= columns) continue;
    const unsigned t = geometry.convertEffectiveToTotalCol(c);
    const unsigned r = e.totalPermutedRow < geometry.rowPermutation.size() ? geometry.rowPermutation[e.totalPermutedRow]
                                                                            : geometry.nbOfTotalRows;
    bool shown = !geometry.checkIfColHasActiveFilters(t) || !checkCellIsFiltered(t, r);
    bool expanded = e.expanded;
    // A group under a closed or filtered parent subtracts nothing: its rows already went with the
    // parent's, and would otherwise be counted twice.
    const bool parentsOpen = c == 0 || (parentExpanded[c - 1] && parentShown[c - 1]);
    if (c > 0) {
      shown = shown && parentShown[c - 1];
      // The parent's state is folded in, so a collapse two levels up still reaches this group's
      // children through the column directly before them.
      expanded = expanded && parentExpanded[c - 1];
    }
    e.nbFilteredRows = 0;
    if (parentsOpen) {
      if (!shown) {
        visible -= e.nbRows;
      } else if (!e.expanded) {
        // A collapsed group keeps its own row: one with 5 rows takes 4 off the count, while a
        // filtered one above takes all 5.
        visible -= static_cast<long long>(e.nbRows) - 1;
      } else if (c == lastExpanderColumn && c + 1 < columns) {
        const unsigned u = geometry.convertEffectiveToTotalCol(c + 1);
        if (u < counts.size()) {
          visible -= counts[u];
          e.nbFilteredRows = counts[u];
        }
      }
    }
    e.passesFilters = shown;
    parentExpanded[c] = expanded;
    parentShown[c] = shown;
  }
  geometry.effectiveNbOfRows = visible < 0 ? 0 : static_cast<unsigned>(visible);
}

bool wxTreeGridFilterApplication::addFilterRule(unsigned column, const std::string& text) {
  if (!client.treeGridVirtualCheckIfColumnAcceptsFilters(column)) return false;
  std::set<std::string> texts;
  // defineFilterRules receives the column's whole set of texts, so the existing ones are copied
  // and extended. A text already present ends the call before anything is recomputed.
  if (geometry.checkIfColHasActiveFilters(column)) texts = geometry.filterRules[column].hiddenTexts;
  if (!texts.insert(text).second) return false;
  geometry.defineFilterRules(column, texts, treeGridFilters::wxNumericalFilter());
  filterRulesChanged();
  return true;
}

bool wxTreeGridFilterApplication::addFilterRule(unsigned column, const std::vector<double>& values) {
  if (!client.treeGridVirtualCheckIfColumnAcceptsFilters(column) || column >= geometry.colTypes.size()) return false;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  treeGridFilters::wxNumericalFilter numerical;
  const auto type = geometry.colTypes[column];
  if (type == treeGridVirtual::type_real && values.size() == 2) {
    // The order of the pair selects the mode and the bounds are stored ascending: {2, 5} keeps the
    // inside of 2 to 5, {5, 2} stores the same bounds with keepInside false. Equal values count as
    // ascending.
    numerical.keepInside = values[1] >= values[0];
    numerical.bounds = {std::min(values[0], values[1]), std::max(values[0], values[1]), nan, nan};
  } else if (type == treeGridVirtual::type_complex && values.size() == 4) {
    // Values are real from, real to, imaginary from, imaginary to. Both pairs must run the same
    // way to give usable bounds; {3, 1, 6, 4} becomes {1, 3, 4, 6} with keepInside false, and
    // mixed directions store four NaN.
    const bool realUp = values[1] >= values[0], imagUp = values[3] >= values[2];
    if (realUp && imagUp) {
      numerical.bounds = values;
    } else if (!realUp && !imagUp) {
      numerical.keepInside = false;
      numerical.bounds = {values[1], values[0], values[3], values[2]};
    } else {
      numerical.bounds = {nan, nan, nan, nan};
    }
  } else {
    return false;
  }
  std::set<std::string> texts;
  if (geometry.checkIfColHasActiveFilters(column)) texts = geometry.filterRules[column].hiddenTexts;
  geometry.defineFilterRules(column, texts, numerical);
  filterRulesChanged();
  return true;
}

void wxTreeGridFilterApplication::clearAllFilters() {
  if (geometry.getNbOfColsWithFilterRules() == 0) return;
  // The rules go before the pass runs, so it finds nothing to hide and leaves each row flagged as
  // shown.
  geometry.filterRules.clear();
  filterRulesChanged();
}

void wxTreeGridFilterApplication::clearColFilters(unsigned column) {
  if (!geometry.checkIfColHasActiveFilters(column)) return;
  geometry.clearFilterRules(column);
  filterRulesChanged();
}

void wxTreeGridFilterApplication::updateFilterRuleSizes() {
  if (!geometry.filtersEnabled)
    geometry.wxTreeGridFilters::clear();
  else if (geometry.rowIsShown.size() != geometry.nbOfTotalRows)
    filterRulesChanged();
}

void wxTreeGridFilterApplication::suppressSelectedRows() {
  auto& permutation = geometry.rowPermutation;
  const unsigned n = std::min<unsigned>(geometry.nbOfUnsuppressedRows, static_cast<unsigned>(permutation.size()));
  unsigned cursor = n;  // one past the last row still in play
  // Walking backwards keeps the rows from j + 1 to cursor - 1 unselected and those from cursor on
  // selected, so each swap brings a row already checked to j. With {0, 1, 2, 3, 4} and rows 1 and
  // 3 selected the result is {0, 4, 2, 1, 3} with cursor 3.
  for (unsigned j = n; j-- > 0;) {
    if (!geometry.getDataRowIsSelected(permutation[j])) continue;
    std::swap(permutation[j], permutation[cursor - 1]);
    --cursor;
  }
  geometry.nbOfUnsuppressedRows = geometry.effectiveNbOfRows = cursor;
  // The swaps disturb the order of the remaining rows, so they are sorted again. Groups follow
  // after that, because expanders refer to positions in the permutation.
  wxTreeGridSorting(geometry, client).sort();
  if (geometry.automaticExpanders) wxTreeGridGrouping(geometry, client).createExpanders();
}

void wxTreeGridFilterApplication::showAllSuppressedRows() {
  geometry.nbOfUnsuppressedRows = geometry.effectiveNbOfRows = geometry.nbOfTotalRows;
  geometry.clearSortFlags();
  // The permutation is rebuilt before the expanders, whose stored positions would otherwise point
  // at other rows. The filter rules themselves are not touched here.
  wxTreeGridGeometry::initPermutation(geometry.rowPermutation, geometry.nbOfTotalRows, true);
  geometry.clearVisibleToTotalPermutedRowIndexMap();
  if (geometry.automaticExpanders) wxTreeGridGrouping(geometry, client).createExpanders();
}
