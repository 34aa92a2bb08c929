#ifndef OX_GUI_TREEGRID_WXTREEGRIDSORTERS_H
#define OX_GUI_TREEGRID_WXTREEGRIDSORTERS_H

#include <string>
#include <vector>

#include "base/cOxSort.h"
#include "gui/treegrid/wxTreeGridGeometry.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// The comparison objects the grid hands to ox3::cOxSort. Each is built on
// the stack for one sort, refers to (never owns) the client, the geometry
// and the vector it reorders, and ends every comparison with a tie-break on
// the data row, so the unstable heap sort gives a total, repeatable order.
namespace treeGridSorting {

// How two cells of a column compare: reals (NaN equal to everything),
// vectors of reals (lexicographic, a prefix first) or texts (bytes).
enum class compareKind { real, vector, text };

// -1, 0 or 1 for the cells (column, a) and (column, b).
int compareCells(wxTreeGridVirtual& client, compareKind kind, unsigned column, unsigned a, unsigned b,
                 bool caseSensitive);
// 1 and 2 as reals, 3 and 6 as vectors, everything else as text.
compareKind columnKind(treeGridVirtual::data_type type);

}  // namespace treeGridSorting

// All sorted columns in display order; the first that differs decides.
class wxTreeGridImplSorter : public ox3::cOxSort<unsigned, wxTreeGridImplSorter> {
 public:
  wxTreeGridImplSorter(wxTreeGridVirtual& client, wxTreeGridGeometry& geometry);
  bool comp(unsigned i, unsigned j);
  void swap(unsigned i, unsigned j) { std::swap(permutation[i], permutation[j]); }

 private:
  struct sortedColumn {
    unsigned column;
    treeGridSorting::compareKind kind;
    bool ascending;
  };
  wxTreeGridVirtual& client;
  std::vector<unsigned>& permutation;
  bool caseSensitive;
  std::vector<sortedColumn> columns;
};

// One column (negative: the row labels); a per-cell column (5) compares by
// the cells' own kinds when they agree, else as text.
class wxTreeGridImplSingleColSorter : public ox3::cOxSort<unsigned, wxTreeGridImplSingleColSorter> {
 public:
  // Announces column 0 to the client, as every single-column sort does.
  wxTreeGridImplSingleColSorter(wxTreeGridVirtual& client, wxTreeGridGeometry& geometry);
  // Announces the column and its direction to the client.
  void setColumn(int column);
  bool comp(unsigned i, unsigned j);
  void swap(unsigned i, unsigned j) { std::swap(permutation[i], permutation[j]); }

 private:
  wxTreeGridVirtual& client;
  wxTreeGridGeometry& geometry;
  std::vector<unsigned>& permutation;
  int column = 0;
};

// The value indices of one key column of an array-shaped grid, compared by
// the cells of data rows index x stride.
class wxTreeGridImplSimplifiedSorter : public ox3::cOxSort<unsigned, wxTreeGridImplSimplifiedSorter> {
 public:
  wxTreeGridImplSimplifiedSorter(wxTreeGridVirtual& client, wxTreeGridGeometry& geometry, unsigned column,
                                 unsigned stride, std::vector<unsigned>& indices);
  bool comp(unsigned i, unsigned j);
  void swap(unsigned i, unsigned j) { std::swap(indices[i], indices[j]); }

 private:
  wxTreeGridVirtual& client;
  wxTreeGridGeometry& geometry;
  unsigned column;
  unsigned stride;
  std::vector<unsigned>& indices;
};

// Top-level expander indices, compared by the first shown column of their
// own rows under its high-level state.
class wxTreeGridImplHighLevelSorter : public ox3::cOxSort<unsigned, wxTreeGridImplHighLevelSorter> {
 public:
  wxTreeGridImplHighLevelSorter(wxTreeGridVirtual& client, wxTreeGridGeometry& geometry,
                                const std::vector<wxTreeGridExpander>& list, std::vector<unsigned>& chain);
  bool comp(unsigned i, unsigned j);
  void swap(unsigned i, unsigned j) { std::swap(chain[i], chain[j]); }

 private:
  wxTreeGridVirtual& client;
  wxTreeGridGeometry& geometry;
  const std::vector<wxTreeGridExpander>& list;
  std::vector<unsigned>& chain;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDSORTERS_H
