/*
 * Builds the list of expander groups and the visible row count that belongs to it. A build first
 * tries the array layout, where positions follow from the dimension sizes, and otherwise compares
 * the texts of neighbouring rows. Both ways append a group before the groups nested in it, and the
 * partial rebuild relies on that order when it walks the old list. Hidden rows are summed on the
 * way up and subtracted from effectiveNbOfRows at the end.
 */
#include "gui/treegrid/wxTreeGridGrouping.h"

#include <string>

#include "gui/treegrid/wxTreeGridFilterApplication.h"
#include "gui/treegrid/wxTreeGridSorting.h"

bool wxTreeGridGrouping::expandedDefault(unsigned effectiveColumn, const std::vector<bool>& defaults) const {
  const unsigned t = geometry.convertEffectiveToTotalCol(effectiveColumn);
  return t < defaults.size() ? defaults[t] : client.treeGridVirtualGetDefaultExpanded();
}

void wxTreeGridGrouping::startList() {
  geometry.wxTreeGridExpanderHandler::clear();
  geometry.wxTreeGridExpanderHandler::resize(geometry.nbOfEffectiveCols);
  // Each build subtracts its hidden rows from this count, so it must start again from the full
  // number or rows would be subtracted twice.
  geometry.effectiveNbOfRows = geometry.nbOfUnsuppressedRows;
}

// Chains the groups that share a column and a parent; previous is the index of the last sibling,
// -1 before the first. Siblings stored at 0, 3 and 5 get next links 3, 5, 0 and previous links 0,
// 0, 3: the first points back to itself, and 0 ends the chain because no next sibling can sit at
// index 0.
void wxTreeGridGrouping::linkAndAdd(wxTreeGridExpander e, int& previous) {
  const unsigned index = geometry.getNumberOfExpanders();
  e.nextIdentical = 0;
  if (previous >= 0) {
    e.previousIdentical = static_cast<unsigned>(previous);
    geometry.expander(static_cast<unsigned>(previous)).nextIdentical = index;
  } else {
    e.previousIdentical = index;
  }
  geometry.addExpander(e);
  previous = static_cast<int>(index);
}

void wxTreeGridGrouping::createExpanders() {
  std::vector<bool> defaults(geometry.nbOfTotalCols, client.treeGridVirtualGetDefaultExpanded());
  createExpandersPartial(0, defaults);
}

void wxTreeGridGrouping::createExpandersPartial(unsigned fromColumn, const std::vector<bool>& defaults) {
  if (!createExpandersSimplified(fromColumn, defaults)) {
    if (fromColumn == 0) {
      createExpandersImpl(defaults);
    } else {
      // A copy is needed: startList empties geometry.expanders, and the old groups are still read
      // while new ones are appended.
      const std::vector<wxTreeGridExpander> old = geometry.expanders;
      startList();
      if (client.treeGridVirtualGetGridUsesExpanders() && geometry.nbOfUnsuppressedRows > 0 &&
          geometry.nbOfEffectiveCols > 0) {
        const unsigned hidden = rebuildKeeping(old, fromColumn, fromColumn - 1, [&](const wxTreeGridExpander& e) {
          unsigned sub = 0;
          createExpandersRecursive(fromColumn, e.totalPermutedRow, e.totalPermutedRow + e.nbRows, sub, false,
                                   defaults);
          return sub;
        });
        geometry.decrementEffectiveNbOfRows(hidden);
      }
    }
  }
  geometry.clearVisibleToTotalPermutedRowIndexMap();
  if (geometry.getNbOfColsWithFilterRules() > 0) wxTreeGridFilterApplication(geometry, client).filterRulesChanged();
}

void wxTreeGridGrouping::createExpandersImpl(const std::vector<bool>& defaults) {
  startList();
  if (!client.treeGridVirtualGetGridUsesExpanders() || geometry.nbOfUnsuppressedRows == 0 ||
      geometry.nbOfEffectiveCols == 0)
    return;
  unsigned hidden = 0;
  createExpandersRecursive(0, 0, geometry.nbOfUnsuppressedRows, hidden, false, defaults);
  geometry.decrementEffectiveNbOfRows(hidden);
}

// Reads the texts once, then searches each run one column further right, even a run that gets no
// group itself. Texts a a b b b from row 0 give groups at rows 0 and 2; collapsed, they hide 1 + 2
// = 3 rows.
bool wxTreeGridGrouping::createExpandersRecursive(unsigned column, unsigned first, unsigned end, unsigned& hidden,
                                                  bool parentValueEmpty, const std::vector<bool>& defaults) {
  hidden = 0;
  const unsigned t = geometry.convertEffectiveToTotalCol(column);
  const bool expanded = expandedDefault(column, defaults);
  const bool lastColumn = column + 1 >= geometry.nbOfEffectiveCols;
  std::vector<std::string> texts;
  texts.reserve(end - first);
  for (unsigned p = first; p < end; ++p) texts.push_back(client.treeGridVirtualGetValue(t, geometry.rowPermutation[p]));
  bool created = false;
  int previous = -1;
  for (unsigned runFirst = first; runFirst < end;) {
    unsigned runEnd = runFirst + 1;
    while (runEnd < end && texts[runEnd - first] == texts[runFirst - first]) ++runEnd;
    if (runEnd - runFirst >= 2) {
      const std::string& text = texts[runFirst - first];
      const bool wholeRange = runFirst == first && runEnd == end;
      // A run filling the whole range would only repeat the parent group, so it gets none, unless
      // the parent text was empty and therefore left ungrouped.
      const bool makeGroup = !text.empty() && !(wholeRange && !parentValueEmpty);
      if (makeGroup) {
        wxTreeGridExpander e;
        e.totalPermutedRow = runFirst;
        e.effectiveCol = column;
        e.nbRows = runEnd - runFirst;
        e.expanded = expanded;
        linkAndAdd(e, previous);
        created = true;
      }
      unsigned sub = 0;
      if (!lastColumn) createExpandersRecursive(column + 1, runFirst, runEnd, sub, text.empty(), defaults);
      // A collapsed group keeps its first row visible and hides the others, including those its
      // inner groups hide, so sub must not be added to it.
      if (makeGroup && !expanded)
        hidden += runEnd - runFirst - 1;
      else
        hidden += sub;
    }
    runFirst = runEnd;
  }
  return created;
}

unsigned wxTreeGridGrouping::rebuildKeeping(const std::vector<wxTreeGridExpander>& old, unsigned skipFrom,
                                            unsigned triggerColumn, const regroupFunction& regroup) {
  unsigned hidden = 0;
  // Holds for each column the new index of its latest group, and serves as the sibling chain for
  // linkAndAdd.
  std::vector<int> last(geometry.nbOfEffectiveCols + 1, -1);
  for (unsigned i = 0; i < old.size();) {
    const wxTreeGridExpander& e = old[i];
    const unsigned c = e.effectiveCol;
    if (c >= skipFrom || c >= last.size()) {
      ++i;
      continue;
    }
    bool ancestorsExpanded = true;
    for (unsigned left = 0; left < c; ++left)
      if (last[left] >= 0 && !geometry.expander(static_cast<unsigned>(last[left])).expanded) ancestorsExpanded = false;
    linkAndAdd(e, last[c]);
    // Restarting the chains to the right keeps inner groups of different parents from being linked
    // as siblings.
    for (unsigned right = c + 1; right < last.size(); ++right) last[right] = -1;
    // Rows below a collapsed group further left are already counted there.
    if (!e.expanded && ancestorsExpanded) hidden += e.nbRows - 1;
    if (c == triggerColumn) {
      // This runs inside collapsed groups too, since their inner groups must exist once they are
      // opened; only the count depends on visibility.
      const unsigned sub = regroup(e);
      if (e.expanded && ancestorsExpanded) hidden += sub;
      // The old inner groups were just replaced and are skipped. The lower bound i + 1 keeps the
      // loop advancing whatever index comes back.
      i = std::max(i + 1, wxTreeGridExpanderHandler::getNextEquivalentExpander(old, i));
    } else {
      ++i;
    }
  }
  return hidden;
}

bool wxTreeGridGrouping::createExpandersSimplified(unsigned fromColumn, const std::vector<bool>& defaults) {
  std::vector<unsigned> sizes, strides, keyColumns;
  std::vector<bool> inversion, needsSort;
  if (!wxTreeGridSorting(geometry, client).getVectorsForSimplifiedSorting(sizes, strides, inversion, keyColumns,
                                                                          needsSort))
    return false;
  geometry.effectiveNbOfRows = geometry.nbOfUnsuppressedRows;
  if (!client.treeGridVirtualGetGridUsesExpanders() || geometry.nbOfUnsuppressedRows == 0 ||
      geometry.nbOfEffectiveCols == 0)
    return false;
  // d is the array dimension shown in fromColumn. In the partial rebuild below it is at least 1,
  // so keyColumns[d - 1] exists.
  unsigned d = 0;
  while (d < keyColumns.size() && keyColumns[d] != fromColumn) ++d;
  if (fromColumn == 0 || d == 0) {
    startList();
    unsigned hidden = 0;
    createExpandersSimplifiedRecursive(0, sizes, keyColumns, 0, geometry.nbOfUnsuppressedRows, hidden, defaults);
    geometry.decrementEffectiveNbOfRows(hidden);
    return true;
  }
  // d beyond the dimensions keeps every group; the rebuild still recounts
  // what the kept groups hide.
  const std::vector<wxTreeGridExpander> old = geometry.expanders;
  startList();
  const unsigned skipFrom = d < keyColumns.size() ? keyColumns[d] : geometry.nbOfEffectiveCols;
  const unsigned trigger = d < keyColumns.size() ? keyColumns[d - 1] : geometry.nbOfEffectiveCols;
  const unsigned hidden = rebuildKeeping(old, skipFrom, trigger, [&](const wxTreeGridExpander& e) {
    unsigned sub = 0;
    createExpandersSimplifiedRecursive(d, sizes, keyColumns, e.totalPermutedRow, e.totalPermutedRow + e.nbRows, sub,
                                       defaults);
    return sub;
  });
  geometry.decrementEffectiveNbOfRows(hidden);
  return true;
}

// Places groups by arithmetic, without reading a value. blockRows is the product of the sizes
// after d: sizes 2, 3, 4 give two groups of 12 rows, inside them six of 4 rows, and none in the
// last dimension, whose blocks are single rows.
void wxTreeGridGrouping::createExpandersSimplifiedRecursive(unsigned d, const std::vector<unsigned>& sizes,
                                                            const std::vector<unsigned>& keyColumns, unsigned first,
                                                            unsigned end, unsigned& hidden,
                                                            const std::vector<bool>& defaults) {
  hidden = 0;
  if (d >= sizes.size()) return;
  unsigned blockRows = 1;
  for (size_t k = d + 1; k < sizes.size(); ++k) blockRows *= sizes[k];
  if (blockRows <= 1) return;
  const bool expanded = expandedDefault(keyColumns[d], defaults);
  int previous = -1;
  for (unsigned k = 0; k < sizes[d] && first < end; ++k, first += blockRows) {
    wxTreeGridExpander e;
    e.totalPermutedRow = first;
    e.effectiveCol = keyColumns[d];
    e.nbRows = blockRows;
    e.expanded = expanded;
    linkAndAdd(e, previous);
    unsigned sub = 0;
    createExpandersSimplifiedRecursive(d + 1, sizes, keyColumns, first, first + blockRows, sub, defaults);
    hidden += expanded ? sub : blockRows - 1;
  }
}
