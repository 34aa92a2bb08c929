#include "gui/treegrid/wxTreeGridSorting.h"

#include "gui/treegrid/wxTreeGridFilterApplication.h"
#include "gui/treegrid/wxTreeGridGrouping.h"
#include "gui/treegrid/wxTreeGridLevelSorting.h"
#include "gui/treegrid/wxTreeGridSorters.h"

using namespace treeGridGeometry;
using treeGridVirtual::key_decreasing;
using treeGridVirtual::key_increasing;
using treeGridVirtual::key_unordered;

void wxTreeGridSorting::reSort(int column) {
  if (column > 0 && static_cast<unsigned>(column) < geometry.nbOfTotalCols && geometry.singleColSorting)
    singleColSort(column);
  else
    sort();
  if (geometry.automaticExpanders) wxTreeGridGrouping(geometry, client).createExpanders();
  wxTreeGridFilterApplication(geometry, client).filterRulesChanged();
  client.treeGridVirtualColumnsWereResized();
}

void wxTreeGridSorting::sort() {
  std::vector<unsigned> sorted;
  for (unsigned e = 0; e < geometry.nbOfEffectiveCols; ++e) {
    const unsigned t = geometry.convertEffectiveToTotalCol(e);
    if (geometry.checkTotalColIsSorted(t)) sorted.push_back(t);
  }
  if (sorted.empty()) {
    std::vector<unsigned> order;
    if (defaultNestedOrder(order))
      applyWholeOrder(order);
    else
      applyIdentityOrder();
  } else if (sorted.size() == 1 && geometry.singleColSorting) {
    singleColSort(static_cast<int>(sorted.front()));
    return;
  } else if (!preformSimplifiedSorting()) {
    wxTreeGridImplSorter sorter(client, geometry);
    const unsigned end = std::min<unsigned>(geometry.nbOfUnsuppressedRows,
                                            static_cast<unsigned>(geometry.rowPermutation.size()));
    sorter.sort(geometry.firstSortableRow, end, sorter);
  }
  geometry.clearVisibleToTotalPermutedRowIndexMap();
}

void wxTreeGridSorting::reSortAfterDataChange(bool keepExpanders, const ox3::cOxLogger& logger) {
  if (geometry.automaticExpanders) {
    sort();
    if (!keepExpanders) wxTreeGridGrouping(geometry, client).createExpanders();
  } else if (geometry.sortingAllowed) {
    sort();
  }
  if (geometry.nbOfTotalRows == 0 || geometry.nbOfTotalCols == 0) return;
  wxTreeGridLevelSorting levels(geometry, client, logger);
  if (geometry.lowLevelSortingEnabled && geometry.checkTotalColIsSorted(0)) levels.sortLow();
  if (geometry.highLevelSortingEnabled && !(geometry.sortFlags[0] & sort_high_unsorted)) levels.sortHigh();
}

void wxTreeGridSorting::singleColSort(int column) {
  const bool unsorted =
      column < 0 ? geometry.rowHeaderSortState == row_header_unsorted
                 : !geometry.checkTotalColIsSorted(static_cast<unsigned>(column));
  unsigned count = 0, stride = 0, kind = 0;
  if (unsorted) {
    applyIdentityOrder();
  } else if (client.treeGridVirtualCheckIfSimplifiedSortingIsPossible(column, count, stride, kind) &&
             kind != key_unordered) {
    const bool ascending = column < 0 ? geometry.rowHeaderSortState == row_header_ascending
                                      : geometry.checkTotalColIsSortedAscending(static_cast<unsigned>(column));
    if ((kind == key_increasing && !ascending) ||
        (kind == key_decreasing && ascending)) {
      std::vector<unsigned> order;
      wxTreeGridGeometry::initPermutationInverted(order, geometry.nbOfTotalRows);
      applyWholeOrder(order);
    } else {
      applyIdentityOrder();
    }
  } else {
    wxTreeGridImplSingleColSorter sorter(client, geometry);
    sorter.setColumn(column);
    const unsigned end = std::min<unsigned>(geometry.nbOfUnsuppressedRows,
                                            static_cast<unsigned>(geometry.rowPermutation.size()));
    sorter.sort(geometry.firstSortableRow, end, sorter);
  }
  geometry.clearVisibleToTotalPermutedRowIndexMap();
}

void wxTreeGridSorting::unsort() {
  geometry.clearSortFlags();
  applyIdentityOrder();
  geometry.clearVisibleToTotalPermutedRowIndexMap();
}

void wxTreeGridSorting::resetAllOtherSortIndicators(unsigned column) {
  for (unsigned t = 0; t < geometry.nbOfTotalCols; ++t)
    if (t != column) geometry.setTotalColIsUnsorted(t);
}

void wxTreeGridSorting::applyIdentityOrder() {
  std::vector<unsigned> order;
  wxTreeGridGeometry::initPermutation(order, geometry.nbOfTotalRows, true);
  applyWholeOrder(order);
}

void wxTreeGridSorting::applyWholeOrder(const std::vector<unsigned>& order) {
  auto& permutation = geometry.rowPermutation;
  const unsigned inPlay = std::min<unsigned>(geometry.nbOfUnsuppressedRows, static_cast<unsigned>(permutation.size()));
  if (inPlay == permutation.size()) {
    permutation = order;
    return;
  }
  std::vector<bool> suppressed(geometry.nbOfTotalRows, false);
  for (size_t p = inPlay; p < permutation.size(); ++p)
    if (permutation[p] < suppressed.size()) suppressed[permutation[p]] = true;
  size_t next = 0;
  for (unsigned row : order) {
    if (next >= inPlay) break;
    if (row < suppressed.size() && !suppressed[row]) permutation[next++] = row;
  }
}

bool wxTreeGridSorting::getVectorsForSimplifiedSorting(std::vector<unsigned>& sizes, std::vector<unsigned>& strides,
                                                       std::vector<bool>& inversionFlags,
                                                       std::vector<unsigned>& effectiveColumns,
                                                       std::vector<bool>& needsValueSort) {
  sizes.clear();
  strides.clear();
  inversionFlags.clear();
  effectiveColumns.clear();
  needsValueSort.clear();
  if (geometry.nbOfEffectiveCols == 0) return false;
  unsigned long long product = 1;
  for (unsigned e = 0; e < geometry.nbOfEffectiveCols; ++e) {
    const unsigned t = geometry.convertEffectiveToTotalCol(e);
    unsigned count = 0, stride = 0, kind = 0;
    if (client.treeGridVirtualCheckIfSimplifiedSortingIsPossible(static_cast<int>(t), count, stride, kind)) {
      const bool ascending = geometry.checkTotalColIsSortedAscending(t);
      const bool descending = geometry.checkTotalColIsSortedDescending(t);
      sizes.push_back(count);
      strides.push_back(stride);
      inversionFlags.push_back((ascending && kind == key_decreasing) ||
                               (descending && kind == key_increasing));
      effectiveColumns.push_back(e);
      needsValueSort.push_back(kind == key_unordered);
      product *= count;
    } else if (geometry.checkTotalColIsSorted(t)) {
      return false;
    }
  }
  return !sizes.empty() && product == geometry.nbOfTotalRows;
}

bool wxTreeGridSorting::simplifiedSortingCreatePartialSortVector(unsigned effectiveColumn,
                                                                 std::vector<unsigned>& indexVector, unsigned count,
                                                                 unsigned stride) {
  if (effectiveColumn >= geometry.nbOfEffectiveCols) return false;
  wxTreeGridGeometry::initPermutation(indexVector, count, true);
  if (count >= 2) {
    wxTreeGridImplSimplifiedSorter sorter(client, geometry, geometry.convertEffectiveToTotalCol(effectiveColumn),
                                          stride, indexVector);
    sorter.sort(count, sorter);
  }
  return true;
}

void wxTreeGridSorting::enumerate(unsigned depth, unsigned base, std::vector<unsigned>& output,
                                  const std::vector<unsigned>& sizes, const std::vector<unsigned>& strides,
                                  const std::vector<bool>& inversion,
                                  const std::vector<std::vector<unsigned>>& indexVectors) {
  const unsigned n = sizes[depth], s = strides[depth];
  const bool last = depth + 1 == sizes.size();
  for (unsigned k = 0; k < n; ++k) {
    unsigned offset;
    if (indexVectors[depth].size() == n)
      offset = base + s * indexVectors[depth][k];
    else if (inversion[depth])
      offset = base + s * (n - 1 - k);
    else
      offset = base + s * k;
    if (last)
      output.push_back(offset);
    else
      enumerate(depth + 1, offset, output, sizes, strides, inversion, indexVectors);
  }
}

bool wxTreeGridSorting::preformSimplifiedSorting() {
  std::vector<unsigned> sizes, strides, columns;
  std::vector<bool> inversion, needsSort;
  if (!getVectorsForSimplifiedSorting(sizes, strides, inversion, columns, needsSort)) return false;
  std::vector<std::vector<unsigned>> indexVectors(sizes.size());
  for (size_t d = 0; d < sizes.size(); ++d)
    if (needsSort[d] && !simplifiedSortingCreatePartialSortVector(columns[d], indexVectors[d], sizes[d], strides[d]))
      return false;
  std::vector<unsigned> order;
  order.reserve(geometry.nbOfTotalRows);
  enumerate(0, 0, order, sizes, strides, inversion, indexVectors);
  applyWholeOrder(order);
  return true;
}

bool wxTreeGridSorting::defaultNestedOrder(std::vector<unsigned>& order) {
  std::vector<unsigned> sizes, strides, columns;
  std::vector<bool> inversion, needsSort;
  if (!getVectorsForSimplifiedSorting(sizes, strides, inversion, columns, needsSort)) return false;
  order.clear();
  if (geometry.nbOfTotalRows == 0) return true;
  order.reserve(geometry.nbOfTotalRows);
  std::vector<unsigned> counters(sizes.size(), 0);
  unsigned row = 0;
  for (;;) {
    order.push_back(row);
    size_t d = sizes.size();
    for (;;) {
      if (d == 0) return true;
      --d;
      row += strides[d];
      if (++counters[d] < sizes[d]) break;
      row -= sizes[d] * strides[d];
      counters[d] = 0;
    }
  }
}
