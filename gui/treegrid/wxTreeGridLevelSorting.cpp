#include "gui/treegrid/wxTreeGridLevelSorting.h"

#include <vector>

#include "gui/treegrid/wxTreeGridSorters.h"

namespace {

template <class Sorter>
void sortInnermostGroups(wxTreeGridGeometry& geometry, wxTreeGridVirtual& client, Sorter& sorter) {
  const unsigned n = geometry.getNumberOfExpanders();
  const unsigned rows = static_cast<unsigned>(geometry.rowPermutation.size());
  for (unsigned i = 0; i < n; ++i) {
    const wxTreeGridExpander& e = geometry.expander(i);
    if (i + 1 < n && geometry.expander(i + 1).level > e.level) continue;
    if (!client.treeGridVirtualCheckExpanderCanBeSorted(i)) continue;
    const unsigned end = std::min(rows, e.totalPermutedRow + e.nbRows);
    sorter.sort(e.totalPermutedRow + 1, end, sorter);
  }
}

}  // namespace

void wxTreeGridLevelSorting::sortLow() {
  if (geometry.automaticExpanders) return;
  if (geometry.singleColSorting) {
    wxTreeGridImplSingleColSorter sorter(client, geometry);
    sorter.setColumn(0);
    sortInnermostGroups(geometry, client, sorter);
  } else {
    wxTreeGridImplSorter sorter(client, geometry);
    sortInnermostGroups(geometry, client, sorter);
  }
  geometry.clearVisibleToTotalPermutedRowIndexMap();
}

bool wxTreeGridLevelSorting::sortHigh() {
  if (geometry.automaticExpanders) return true;
  std::vector<wxTreeGridExpander> list = geometry.expanders;
  const unsigned n = static_cast<unsigned>(list.size());
  if (n == 0) return true;
  std::vector<unsigned> chain;
  // The rebuild writes only the groups' rows, so they must tile the rows
  // in play exactly; anything else would duplicate or drop rows.
  unsigned covered = 0;
  bool sound = true;
  for (unsigned i = 0;;) {
    if (list[i].level != 0 || list[i].totalPermutedRow != covered) {
      sound = false;
      break;
    }
    chain.push_back(i);
    covered += list[i].nbRows;
    if (list[i].nextIdentical > i && list[i].nextIdentical < n) {
      i = list[i].nextIdentical;
    } else {
      list[i].nextIdentical = n;
      break;
    }
  }
  if (!sound || covered != geometry.nbOfUnsuppressedRows || covered > geometry.rowPermutation.size()) {
    logger.noclMsg("tree grid sort high : failed.");
    return false;
  }
  std::vector<unsigned> blockEnd(n, n);
  for (size_t k = 0; k + 1 < chain.size(); ++k) blockEnd[chain[k]] = chain[k + 1];

  wxTreeGridImplHighLevelSorter sorter(client, geometry, list, chain);
  if (client.treeGridVirtualCheckFirstExpanderCanBeSortedHigh())
    sorter.sort(static_cast<unsigned>(chain.size()), sorter);
  else if (chain.size() >= 2)
    sorter.sort(1, static_cast<unsigned>(chain.size()), sorter);

  const std::vector<unsigned> oldPermutation = geometry.rowPermutation;
  std::vector<wxTreeGridExpander> rebuilt;
  rebuilt.reserve(n);
  unsigned row = 0;
  std::vector<unsigned> starts;
  for (unsigned group : chain) {
    const wxTreeGridExpander& g = list[group];
    std::copy(oldPermutation.begin() + g.totalPermutedRow, oldPermutation.begin() + g.totalPermutedRow + g.nbRows,
              geometry.rowPermutation.begin() + row);
    const unsigned newIndex = static_cast<unsigned>(rebuilt.size());
    rebuilt.insert(rebuilt.end(), list.begin() + group, list.begin() + blockEnd[group]);
    const unsigned previous = starts.empty() ? newIndex : starts.back();
    wxTreeGridExpanderHandler::relocateExpanders(rebuilt, newIndex, static_cast<int>(row) - static_cast<int>(g.totalPermutedRow),
                                                 static_cast<int>(newIndex) - static_cast<int>(group), previous, 0);
    starts.push_back(newIndex);
    row += g.nbRows;
  }
  for (size_t k = 0; k < starts.size(); ++k)
    rebuilt[starts[k]].nextIdentical = k + 1 < starts.size() ? starts[k + 1] : static_cast<unsigned>(rebuilt.size());
  geometry.expanders = std::move(rebuilt);
  geometry.clearVisibleToTotalPermutedRowIndexMap();
  return true;
}
