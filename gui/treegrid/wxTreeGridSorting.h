#ifndef OX_GUI_TREEGRID_WXTREEGRIDSORTING_H
#define OX_GUI_TREEGRID_WXTREEGRIDSORTING_H

#include <vector>

#include "base/cOxLogger.h"
#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// The row sorting of a grid: rewrites the geometry's rowPermutation from
// the columns' sort marks and the client's cells, never the client's data.
// Array-shaped grids (the client declares key columns) are ordered by
// arithmetic instead of comparison. Orders over whole rows keep suppressed
// rows after the rows in play. Built on the stack; refers to both parts.
class wxTreeGridSorting {
 public:
  wxTreeGridSorting(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client) : geometry(geometry), client(client) {}

  // The full sort after data and column changes.
  void sort();
  // Sorts by one total column, or by the row labels for a negative one.
  void singleColSort(int column);
  // The model part of a re-sort asked by a header: sorts, regroups with
  // automatic expanders, re-applies the filters and tells the client.
  void reSort(int column);
  // The re-sort a data change makes: sort and regroup with automatic
  // expanders (regrouping unless keepExpanders), else sort when sorting is
  // allowed; then the level-dependent sorts that are enabled and marked.
  void reSortAfterDataChange(bool keepExpanders, const ox3::cOxLogger& logger);
  // Every mark cleared and the identity order.
  void unsort();
  void resetAllSortIndicators() { geometry.clearSortFlags(); }
  void resetAllOtherSortIndicators(unsigned column);

  // --- array-shaped grids ---
  // The key columns in display order; false when a sorted column is not a
  // key column or the sizes do not multiply to the row count.
  bool getVectorsForSimplifiedSorting(std::vector<unsigned>& sizes, std::vector<unsigned>& strides,
                                      std::vector<bool>& inversionFlags, std::vector<unsigned>& effectiveColumns,
                                      std::vector<bool>& needsValueSort);
  bool simplifiedSortingCreatePartialSortVector(unsigned effectiveColumn, std::vector<unsigned>& indexVector,
                                                unsigned count, unsigned stride);
  // True when it wrote the permutation.
  bool preformSimplifiedSorting();
  // The unsorted order of an array-shaped grid; false without the layout.
  bool defaultNestedOrder(std::vector<unsigned>& order);

  // Gives the rows in play a whole-grid order of data rows; suppressed
  // rows keep their places after them.
  void applyWholeOrder(const std::vector<unsigned>& order);
  void applyIdentityOrder();

 private:
  void enumerate(unsigned depth, unsigned base, std::vector<unsigned>& output, const std::vector<unsigned>& sizes,
                 const std::vector<unsigned>& strides, const std::vector<bool>& inversion,
                 const std::vector<std::vector<unsigned>>& indexVectors);

  wxTreeGridGeometry& geometry;
  wxTreeGridVirtual& client;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDSORTING_H
