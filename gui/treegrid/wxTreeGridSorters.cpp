/*
 * Decides which of two grid rows comes first, using cell values fetched from the client at each
 * comparison. columnKind chooses numeric, vector or text comparison, compareCells answers -1, 0 or
 * 1, and the comp methods turn that into "comes before" with the sort direction applied. comp
 * receives positions, not rows, and looks them up in a permutation or index list first. Equal
 * cells fall back to ascending row number in both directions, so distinct rows never tie.
 */
#include "gui/treegrid/wxTreeGridSorters.h"

#include <algorithm>
#include <cctype>

using namespace treeGridGeometry;

namespace treeGridSorting {

namespace {

std::string lowered(std::string text) {
  // The cast matters: tolower is undefined for negative values, which bytes above 127 have where
  // char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

compareKind columnKind(treeGridVirtual::data_type type) {
  if (type == treeGridVirtual::type_real || type == treeGridVirtual::type_number) return compareKind::real;
  if (type == treeGridVirtual::type_vector || type == treeGridVirtual::type_complex) return compareKind::vector;
  // type_per_cell ends here too; wxTreeGridImplSingleColSorter::comp replaces it by the cells' own
  // type before asking.
  return compareKind::text;
}

int compareCells(wxTreeGridVirtual& client, compareKind kind, unsigned column, unsigned a, unsigned b,
                 bool caseSensitive) {
  switch (kind) {
    case compareKind::real: {
      const double x = client.treeGridVirtualGetDoubleValue(column, a);
      const double y = client.treeGridVirtualGetDoubleValue(column, b);
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    case compareKind::vector: {
      std::vector<double> x, y;
      client.treeGridVirtualGetDoubleVectorValue(column, a, x);
      client.treeGridVirtualGetDoubleVectorValue(column, b, y);
      // The first differing component decides; if the common part is equal, the shorter vector
      // comes first. So (1, 2) precedes (1, 2, 0), and (1, 2, 9) precedes (1, 3).
      const size_t n = std::min(x.size(), y.size());
      for (size_t k = 0; k < n; ++k) {
        if (x[k] < y[k]) return -1;
        if (y[k] < x[k]) return 1;
      }
      return x.size() < y.size() ? -1 : (y.size() < x.size() ? 1 : 0);
    }
    case compareKind::text:
      break;
  }
  std::string x = client.treeGridVirtualGetValue(column, a);
  std::string y = client.treeGridVirtualGetValue(column, b);
  if (!caseSensitive) {
    x = lowered(std::move(x));
    y = lowered(std::move(y));
  }
  // std::string compares as unsigned bytes.
  const int c = x.compare(y);
  // compare may return any positive or negative number, so it is reduced to the -1, 0, 1 that the
  // other kinds give.
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace treeGridSorting

using treeGridSorting::compareCells;
using treeGridSorting::compareKind;

wxTreeGridImplSorter::wxTreeGridImplSorter(wxTreeGridVirtual& c, wxTreeGridGeometry& g)
    : client(c), permutation(g.rowPermutation), caseSensitive(g.caseSensitiveSorting) {
  // Columns are collected in effective order, so the first sorted one is the main key and later
  // ones only break its ties. The list is filled once: flags changed afterwards need a new sorter.
  for (unsigned e = 0; e < g.nbOfEffectiveCols && e < g.effectiveToTotalCol.size(); ++e) {
    const unsigned t = g.effectiveToTotalCol[e];
    if (t >= g.sortFlags.size() || (g.sortFlags[t] & sort_low_sorted) == 0) continue;
    const auto type = t < g.colTypes.size() ? g.colTypes[t] : treeGridVirtual::type_text;
    columns.push_back({t, treeGridSorting::columnKind(type), (g.sortFlags[t] & sort_low_ascending) != 0});
  }
}

bool wxTreeGridImplSorter::comp(unsigned i, unsigned j) {
  const unsigned a = permutation[i], b = permutation[j];
  for (const auto& c : columns) {
    const int order = compareCells(client, c.kind, c.column, a, b, caseSensitive);
    if (order != 0) return c.ascending ? order < 0 : order > 0;
  }
  // Reached when all listed columns are equal or none is listed, which gives plain data order.
  return a < b;
}

wxTreeGridImplSingleColSorter::wxTreeGridImplSingleColSorter(wxTreeGridVirtual& c, wxTreeGridGeometry& g)
    : client(c), geometry(g), permutation(g.rowPermutation) {
  client.treeGridVirtualPrepareColumnSorting(0, g.checkTotalColIsSortedAscending(0));
}

// Call this before sorting by another column: it sets the column comp reads and lets the client
// prepare for it. A negative column means the row header's labels, whose direction comes from
// rowHeaderSortState.
void wxTreeGridImplSingleColSorter::setColumn(int c) {
  column = c;
  const bool ascending =
      c < 0 ? geometry.rowHeaderSortState == row_header_ascending
            : geometry.checkTotalColIsSortedAscending(static_cast<unsigned>(c));
  client.treeGridVirtualPrepareColumnSorting(c, ascending);
}

bool wxTreeGridImplSingleColSorter::comp(unsigned i, unsigned j) {
  const unsigned a = permutation[i], b = permutation[j];
  const bool caseSensitive = geometry.caseSensitiveSorting;
  if (column < 0) {
    if (geometry.rowHeaderSortState == row_header_unsorted) return a < b;
    std::string x = client.treeGridVirtualGetRowHeaderLabel(a);
    std::string y = client.treeGridVirtualGetRowHeaderLabel(b);
    if (!caseSensitive) {
      std::transform(x.begin(), x.end(), x.begin(), [](unsigned char ch) { return std::tolower(ch); });
      std::transform(y.begin(), y.end(), y.begin(), [](unsigned char ch) { return std::tolower(ch); });
    }
    const int order = x.compare(y);
    if (order == 0) return a < b;
    return geometry.rowHeaderSortState == row_header_ascending ? order < 0 : order > 0;
  }
  const unsigned t = static_cast<unsigned>(column);
  // An unsorted column puts the rows back in data order.
  if (!geometry.checkTotalColIsSorted(t)) return a < b;
  auto type = t < geometry.colTypes.size() ? geometry.colTypes[t] : treeGridVirtual::type_text;
  if (type == treeGridVirtual::type_per_cell) {
    const auto ta = client.treeGridVirtualGetCellDataType(t, a);
    const auto tb = client.treeGridVirtualGetCellDataType(t, b);
    // Two cells of one type are compared by that type; cells of different types have only their
    // texts in common.
    type = ta == tb ? ta : treeGridVirtual::type_text;
  }
  const int order = compareCells(client, treeGridSorting::columnKind(type), t, a, b, caseSensitive);
  if (order == 0) return a < b;
  return geometry.checkTotalColIsSortedAscending(t) ? order < 0 : order > 0;
}

wxTreeGridImplSimplifiedSorter::wxTreeGridImplSimplifiedSorter(wxTreeGridVirtual& c, wxTreeGridGeometry& g,
                                                               unsigned col, unsigned s, std::vector<unsigned>& v)
    : client(c), geometry(g), column(col), stride(s), indices(v) {}

bool wxTreeGridImplSimplifiedSorter::comp(unsigned i, unsigned j) {
  // An index counts groups of stride rows and its group's first row is compared: index 3 with
  // stride 4 reads row 12.
  const unsigned a = indices[i] * stride, b = indices[j] * stride;
  if (!geometry.checkTotalColIsSorted(column)) return a < b;
  const auto type = column < geometry.colTypes.size() ? geometry.colTypes[column] : treeGridVirtual::type_text;
  const int order =
      compareCells(client, treeGridSorting::columnKind(type), column, a, b, geometry.caseSensitiveSorting);
  if (order == 0) return a < b;
  return geometry.checkTotalColIsSortedAscending(column) ? order < 0 : order > 0;
}

wxTreeGridImplHighLevelSorter::wxTreeGridImplHighLevelSorter(wxTreeGridVirtual& c, wxTreeGridGeometry& g,
                                                             const std::vector<wxTreeGridExpander>& l,
                                                             std::vector<unsigned>& ch)
    : client(c), geometry(g), list(l), chain(ch) {}

bool wxTreeGridImplHighLevelSorter::comp(unsigned i, unsigned j) {
  // Three lookups lead to the data row: chain gives the expander, the expander its permuted row,
  // and rowPermutation the row the client knows.
  const unsigned a = geometry.rowPermutation[list[chain[i]].totalPermutedRow];
  const unsigned b = geometry.rowPermutation[list[chain[j]].totalPermutedRow];
  const unsigned column = geometry.convertEffectiveToTotalCol(0);
  // A column without a flags entry counts as unsorted, which leaves the expanders in data order.
  const unsigned flags = column < geometry.sortFlags.size() ? geometry.sortFlags[column] : sort_high_unsorted;
  if (flags & sort_high_unsorted) return a < b;
  // Compared as text whatever type the column has, unlike in the other sorters.
  const int order = compareCells(client, compareKind::text, column, a, b, geometry.caseSensitiveSorting);
  if (order == 0) return a < b;
  return (flags & 8u) ? order < 0 : order > 0;
}
