#ifndef OX_GUI_TREEGRID_WXTREEGRIDINVERSESORTING_H
#define OX_GUI_TREEGRID_WXTREEGRIDINVERSESORTING_H

#include <vector>

#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// Reverses a column's sort direction without sorting again: inside each
// block of rows that the columns to its left hold together, the runs of
// equal values of the column change places while the rows of a run keep
// their order. Groups travel with their rows and keep their states. Cases
// it does not handle fall back to a full re-sort, which matches the marks.
class wxTreeGridInverseSorting {
 public:
  wxTreeGridInverseSorting(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client)
      : geometry(geometry), client(client) {}

  // The header has already flipped the column's marks (negative: row labels).
  void inverseSorting(int column);
  // First total row after start whose cell differs from the one at start.
  unsigned getRowBlockOfIdenticalData(unsigned column, unsigned start);
  void inverseSortingNoExpanders(unsigned column);
  void inverseSortingWithExpanders(unsigned column);

 private:
  // End of the outer block at start for the effective column's left side.
  unsigned outerBlockEnd(unsigned effectiveColumn, unsigned start, bool withExpanders);
  bool cellsEqual(unsigned column, unsigned a, unsigned b);
  // The new permutation: runs of the column placed from each block's end.
  std::vector<unsigned> invertedPermutation(unsigned column, bool withExpanders);

  wxTreeGridGeometry& geometry;
  wxTreeGridVirtual& client;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDINVERSESORTING_H
