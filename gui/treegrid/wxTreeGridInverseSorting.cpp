/*
 * Turns the sort order of a column around by rearranging the existing row permutation instead of
 * sorting again. inverseSorting picks the way: a full sort by wxTreeGridSorting, a plain reversal,
 * or a reversal run by run inside the blocks set by columns further left. With expanders the
 * groups are then moved to their new start rows and linked again. The geometry object holds the
 * permutation and the expanders, and the filter is applied after they have changed.
 */
#include "gui/treegrid/wxTreeGridInverseSorting.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "gui/treegrid/wxTreeGridFilterApplication.h"
#include "gui/treegrid/wxTreeGridSorting.h"

void wxTreeGridInverseSorting::inverseSorting(int column) {
  unsigned count = 0, stride = 0, kind = 0;
  if (geometry.simplifiedSortingDisabled || column < 0 ||
      static_cast<unsigned>(column) >= geometry.nbOfTotalCols ||
      client.treeGridVirtualCheckIfSimplifiedSortingIsPossible(column, count, stride, kind)) {
    wxTreeGridSorting(geometry, client).reSort(column);
    return;
  }
  const unsigned t = static_cast<unsigned>(column);
  // Reverses the sortable part as a whole, equal rows included. With 4 2 0 1 and firstSortableRow
  // 1 the result is 4 1 0 2.
  if (geometry.singleColSorting) {
    const unsigned end = std::min<unsigned>(geometry.nbOfUnsuppressedRows,
                                            static_cast<unsigned>(geometry.rowPermutation.size()));
    if (geometry.firstSortableRow < end)
      std::reverse(geometry.rowPermutation.begin() + geometry.firstSortableRow, geometry.rowPermutation.begin() + end);
  } else if (geometry.checkIfExpandersActive()) {
    // Groups not built automatically are not moved here; the full sort handles them.
    if (!geometry.automaticExpanders) {
      wxTreeGridSorting(geometry, client).reSort(column);
      return;
    }
    inverseSortingWithExpanders(t);
  } else {
    inverseSortingNoExpanders(t);
  }
  // The map of visible rows was built from the old permutation, so it is dropped before the filter
  // is applied.
  geometry.clearVisibleToTotalPermutedRowIndexMap();
  wxTreeGridFilterApplication(geometry, client).filterRulesChanged();
  client.treeGridVirtualColumnsWereResized();
}

// Takes data rows. Vectors are compared over their common length, so (1, 2) equals (1, 2, 3). NaN
// differs even from itself, which makes each such row a run of its own.
bool wxTreeGridInverseSorting::cellsEqual(unsigned t, unsigned a, unsigned b) {
  const auto type = t < geometry.colTypes.size() ? geometry.colTypes[t] : treeGridVirtual::type_text;
  if (type == treeGridVirtual::type_real)
    return client.treeGridVirtualGetDoubleValue(t, a) == client.treeGridVirtualGetDoubleValue(t, b);
  if (type == treeGridVirtual::type_vector || type == treeGridVirtual::type_complex) {
    std::vector<double> x, y;
    client.treeGridVirtualGetDoubleVectorValue(t, a, x);
    client.treeGridVirtualGetDoubleVectorValue(t, b, y);
    const size_t n = std::min(x.size(), y.size());
    for (size_t k = 0; k < n; ++k)
      if (!(x[k] == y[k])) return false;
    return true;
  }
  return client.treeGridVirtualGetValue(t, a) == client.treeGridVirtualGetValue(t, b);
}

// Returns the end, exclusive, of the run of equal values beginning at start; it is at least start
// + 1. Only neighbours are looked at, so equal values must already be adjacent.
unsigned wxTreeGridInverseSorting::getRowBlockOfIdenticalData(unsigned t, unsigned start) {
  const unsigned rows = std::min<unsigned>(geometry.nbOfUnsuppressedRows,
                                           static_cast<unsigned>(geometry.rowPermutation.size()));
  unsigned end = start + 1;
  while (end < rows && cellsEqual(t, geometry.rowPermutation[start], geometry.rowPermutation[end])) ++end;
  return end;
}

// The nearest sorted or grouped column to the left decides where the block ends; columns of
// type_number are passed over. If none qualifies, all unsuppressed rows form one block.
unsigned wxTreeGridInverseSorting::outerBlockEnd(unsigned effective, unsigned start, bool withExpanders) {
  const unsigned rows = geometry.nbOfUnsuppressedRows;
  for (unsigned e = effective; e-- > 0;) {
    const unsigned t = geometry.convertEffectiveToTotalCol(e);
    if (t < geometry.colTypes.size() && geometry.colTypes[t] == treeGridVirtual::type_number) continue;
    const bool grouped = withExpanders && geometry.checkIfEffectiveColHasExpanders(e);
    if (!geometry.checkTotalColIsSorted(t) && !grouped) continue;
    if (!grouped) return std::min(rows, getRowBlockOfIdenticalData(t, start));
    for (unsigned i = 0; i < geometry.getNumberOfExpanders(); ++i) {
      const wxTreeGridExpander& x = geometry.expander(i);
      if (x.effectiveCol == e && x.totalPermutedRow == start) return std::min(rows, start + x.nbRows);
    }
    // A row where no group of that column starts is a block by itself.
    return start + 1;
  }
  return rows;
}

// Runs of equal values are written from the back of each block forwards, while rows inside a run
// keep their order. Rows 5 3 8 1 with values a a b c become 1 8 5 3. Suppressed rows at the end
// stay in place.
std::vector<unsigned> wxTreeGridInverseSorting::invertedPermutation(unsigned t, bool withExpanders) {
  const std::vector<unsigned>& old = geometry.rowPermutation;
  std::vector<unsigned> result = old;
  const unsigned rows = std::min<unsigned>(geometry.nbOfUnsuppressedRows, static_cast<unsigned>(old.size()));
  const unsigned effective = t < geometry.totalToEffectiveCol.size() ? geometry.totalToEffectiveCol[t] : 0;
  for (unsigned start = 0; start < rows;) {
    // At least one row is taken per round, so the loop always advances.
    const unsigned end = std::max(start + 1, std::min(rows, outerBlockEnd(effective, start, withExpanders)));
    unsigned cursor = end;
    for (unsigned run = start; run < end;) {
      const unsigned runEnd = std::min(end, getRowBlockOfIdenticalData(t, run));
      cursor -= runEnd - run;
      std::copy(old.begin() + run, old.begin() + runEnd, result.begin() + cursor);
      run = runEnd;
    }
    start = end;
  }
  return result;
}

void wxTreeGridInverseSorting::inverseSortingNoExpanders(unsigned t) {
  geometry.rowPermutation = invertedPermutation(t, false);
}

void wxTreeGridInverseSorting::inverseSortingWithExpanders(unsigned t) {
  // Every group is a run of the inverted column or lies inside one, or is an
  // outer block; so each keeps its rows as one contiguous range and only
  // its start moves.
  std::vector<unsigned> inverted = invertedPermutation(t, true);
  // Maps a data row to its position after the inversion.
  std::vector<unsigned> newPosition(geometry.nbOfTotalRows, 0);
  for (unsigned p = 0; p < inverted.size(); ++p)
    if (inverted[p] < newPosition.size()) newPosition[inverted[p]] = p;
  std::vector<wxTreeGridExpander> moved = geometry.expanders;
  for (auto& e : moved) {
    // A group's new start is the smallest new position among its rows; an empty group keeps its
    // old one. This reads the old permutation, which therefore may be replaced only afterwards.
    unsigned first = e.nbRows == 0 ? e.totalPermutedRow : ~0u;
    for (unsigned p = e.totalPermutedRow; p < e.totalPermutedRow + e.nbRows && p < geometry.rowPermutation.size(); ++p)
      first = std::min(first, newPosition[geometry.rowPermutation[p]]);
    e.totalPermutedRow = first;
  }
  std::vector<unsigned> order(moved.size());
  std::iota(order.begin(), order.end(), 0u);
  // Ordering by start row and then by column puts an outer group before the inner ones that start
  // on the same row, as the linking below needs.
  std::stable_sort(order.begin(), order.end(), [&moved](unsigned a, unsigned b) {
    if (moved[a].totalPermutedRow != moved[b].totalPermutedRow)
      return moved[a].totalPermutedRow < moved[b].totalPermutedRow;
    return moved[a].effectiveCol < moved[b].effectiveCol;
  });
  geometry.rowPermutation = std::move(inverted);
  geometry.expanders.clear();
  // Holds, per column, the index of the latest group under the current parent, or -1. The extra
  // entry takes expanders whose column is out of range.
  std::vector<int> last(geometry.nbOfEffectiveCols + 1, -1);
  for (unsigned i : order) {
    wxTreeGridExpander e = moved[i];
    const unsigned c = std::min<unsigned>(e.effectiveCol, geometry.nbOfEffectiveCols);
    const unsigned index = geometry.getNumberOfExpanders();
    // A sibling follows under the same parent only while no group of a
    // column to its left started in between.
    e.nextIdentical = 0;
    if (last[c] >= 0) {
      e.previousIdentical = static_cast<unsigned>(last[c]);
      geometry.expanders[static_cast<unsigned>(last[c])].nextIdentical = index;
    } else {
      // The first sibling points to itself, and a nextIdentical of 0 marks the last, since index 0
      // can never follow another group.
      e.previousIdentical = index;
    }
    geometry.expanders.push_back(e);
    last[c] = static_cast<int>(index);
    for (unsigned right = c + 1; right < last.size(); ++right) last[right] = -1;
  }
}
