/*
 * Keeps a grid's row groups as one flat list and derives from it what drawing needs: which rows
 * collapsed groups hide, which group encloses a row and how deep each column is indented. The
 * sibling links in the list are plain indices, so code that adds, moves or removes entries must
 * shift links and first rows together. Queries climb to parents through previousIdentical and jump
 * over nested groups through getNextEquivalentExpander. For drawing, initExpanders places a
 * cursor, initIndentLevelAutoMode builds the indentation state from a given start, and
 * initIndentLevelContinue carries that state on to later rows.
 */
#include "gui/treegrid/wxTreeGridExpanderHandler.h"

#include <algorithm>
#include <iostream>

namespace {

// Adds a signed shift in 64 bits, so a negative result is seen before it could wrap around. Such a
// result becomes 0: shifted(5, -8) gives 0, shifted(5, 3) gives 8.
uint32_t shifted(uint32_t value, long long shift) {
  const long long result = static_cast<long long>(value) + shift;
  return result < 0 ? 0 : static_cast<uint32_t>(result);
}

// The group's own row does not count. With totalPermutedRow 4 and nbRows 3 the positions 5 and 6
// match, while 4 and 7 do not; a group of one row matches nothing.
bool containsContentRow(const wxTreeGridExpander& e, unsigned position) {
  return e.totalPermutedRow < position && position < e.totalPermutedRow + e.nbRows;
}

}  // namespace

void wxTreeGridExpander::p() const {
  const std::string indent(2 * level, ' ');
  std::cout << indent << (expanded ? "   expanded :" : "   collapsed :") << "\n"
            << indent << "     total permuted row : " << totalPermutedRow << "\n"
            << indent << "     effective col      : " << effectiveCol << "\n"
            << indent << "     nb rows            : " << nbRows << "\n"
            << indent << "     level              : " << level << "\n"
            << indent << "     next identical     : " << nextIdentical << "\n"
            << indent << "     previous identical : " << previousIdentical << std::endl;
}

void wxTreeGridExpanderHandler::clear() {
  expanders.clear();
  expandersActive = false;
  reset();
  colExpanderLevels.clear();
  indentLevels.clear();
}

// With lastRequestedRow at 0, a following initExpanders(0) returns at once, which fits because the
// cursor already stands at the grid start.
void wxTreeGridExpanderHandler::reset() {
  currentTotalRow = currentEffectiveRow = currentExpander = 0;
  lastRequestedRow = 0;
}

void wxTreeGridExpanderHandler::resize(unsigned n) {
  colExpanderLevels.resize(n, 0);
  indentLevels.resize(n, 0);
}

// Stores level + 1, so that 0 can mean a column without expanders. The value only grows here, and
// removeExpander does not lower it.
void wxTreeGridExpanderHandler::raiseColumnLevel(const wxTreeGridExpander& e) {
  if (colExpanderLevels.size() <= e.effectiveCol) colExpanderLevels.resize(e.effectiveCol + 1, 0);
  colExpanderLevels[e.effectiveCol] = std::max(colExpanderLevels[e.effectiveCol], e.level + 1);
}

// The returned reference points into the vector and is valid until the list next reallocates or
// that entry is erased.
wxTreeGridExpander& wxTreeGridExpanderHandler::addExpander(const wxTreeGridExpander& e) {
  expanders.push_back(e);
  raiseColumnLevel(e);
  expandersActive = true;
  return expanders.back();
}

void wxTreeGridExpanderHandler::pushBackExpanders(const std::vector<wxTreeGridExpander>& list) {
  expanders.reserve(expanders.size() + list.size());
  for (const auto& e : list) addExpander(e);
}

void wxTreeGridExpanderHandler::insertExpanders(unsigned position, const std::vector<wxTreeGridExpander>& list) {
  // The list never grows here: entries that would fall beyond its end are dropped.
  for (size_t i = 0; i < list.size() && position + i < expanders.size(); ++i) {
    expanders[position + i] = list[i];
    raiseColumnLevel(list[i]);
  }
  if (!list.empty()) expandersActive = true;
}

void wxTreeGridExpanderHandler::moveExpandersBackWard(unsigned first, unsigned last, unsigned indexShift,
                                                      unsigned rowShift) {
  if (first >= last || last > expanders.size()) return;
  const size_t count = last - first;
  const size_t target = expanders.size() - count;
  // Source and target may overlap, with the target at or above the source, so the copy runs from
  // the last entry down. In a list grown from 5 to 7, moving [2, 5) copies 4 to 6, 3 to 5 and 2 to
  // 4; the opposite order would overwrite slot 4 before it was read.
  for (size_t k = count; k-- > 0;) {
    wxTreeGridExpander e = expanders[first + k];
    e.totalPermutedRow += rowShift;
    if (e.nextIdentical != 0) e.nextIdentical += indexShift;
    // A link to an expander before first stays, because that expander does not move.
    if (e.previousIdentical >= first) e.previousIdentical += indexShift;
    expanders[target + k] = e;
  }
}

void wxTreeGridExpanderHandler::moveExpandersForWard(unsigned position, unsigned count, unsigned rowShift) {
  // Entries move down, so an ascending copy reads each slot before it is overwritten. With
  // position 3 and count 2, slot 5 goes to 3 and slot 6 to 4. The last count slots keep their old
  // contents until the caller shrinks the list.
  for (size_t from = position + count; from < expanders.size(); ++from) {
    wxTreeGridExpander e = expanders[from];
    e.totalPermutedRow = shifted(e.totalPermutedRow, -static_cast<long long>(rowShift));
    if (e.nextIdentical != 0) e.nextIdentical = shifted(e.nextIdentical, -static_cast<long long>(count));
    if (e.previousIdentical >= position)
      e.previousIdentical = shifted(e.previousIdentical, -static_cast<long long>(count));
    expanders[from - count] = e;
  }
}

// Expanders after the removed block are corrected first, then the sibling links around it, and the
// block is erased last, so all indexing before the erase uses the old positions. Row counts and
// next links of the ancestors are not changed here; incrementNbOfRowsInExpanderAndParents and
// incrementExpanderIndicesInParents do that kind of update.
void wxTreeGridExpanderHandler::removeExpander(const wxTreeGridExpander& removedRef, unsigned index) {
  if (index >= expanders.size()) return;
  // A copy is needed because the argument may refer to an entry of this same list, which the steps
  // below change and erase.
  const wxTreeGridExpander removed = removedRef;
  const unsigned end = getNextEquivalentExpander(index);
  const unsigned k = end - index;
  for (size_t j = end; j < expanders.size(); ++j) {
    wxTreeGridExpander& e = expanders[j];
    e.totalPermutedRow = shifted(e.totalPermutedRow, -static_cast<long long>(removed.nbRows));
    if (e.nextIdentical != 0) e.nextIdentical = shifted(e.nextIdentical, -static_cast<long long>(k));
    if (e.previousIdentical >= index) e.previousIdentical = shifted(e.previousIdentical, -static_cast<long long>(k));
  }
  // A first sibling holds its own index as previousIdentical, so a value that is not below index
  // means there is no earlier sibling.
  const bool hasPrevious = removed.previousIdentical < index;
  const bool hasNext = removed.nextIdentical > index && removed.nextIdentical < expanders.size();
  if (hasNext) {
    // The next sibling directly follows the removed block, so it ends up in the removed slot: for
    // index 3 and next 6, k is 3 and the new index is 3. If the removed expander was a first
    // sibling, its previousIdentical is that same index, so the successor correctly becomes a
    // first sibling.
    const unsigned nextNew = removed.nextIdentical - k;
    if (hasPrevious) expanders[removed.previousIdentical].nextIdentical = nextNew;
    expanders[removed.nextIdentical].previousIdentical = removed.previousIdentical;
  } else if (hasPrevious) {
    // The previous sibling becomes the last one. A link to its own index is not above that index,
    // so the tests of the form nextIdentical > index take it as no next sibling.
    expanders[removed.previousIdentical].nextIdentical = removed.previousIdentical;
  }
  expanders.erase(expanders.begin() + index, expanders.begin() + end);
}

void wxTreeGridExpanderHandler::increaseFirstRowInAllExpanders(unsigned from, unsigned delta) {
  for (size_t i = from; i < expanders.size(); ++i) expanders[i].totalPermutedRow += delta;
}

void wxTreeGridExpanderHandler::incrementNbOfRowsInExpanderAndParents(unsigned index, int delta) {
  if (index >= expanders.size()) return;
  for (;;) {
    wxTreeGridExpander& e = expanders[index];
    // Computed in 64 bits so that a negative delta cannot wrap the unsigned count. The climb goes
    // on to the parents even when this count is left alone.
    const long long rows = static_cast<long long>(e.nbRows) + delta;
    if (rows > 0) e.nbRows = static_cast<uint32_t>(rows);
    if (e.level == 0) return;
    unsigned parent = 0;
    if (!getParentIndex(index, parent)) return;
    index = parent;
  }
}

// Corrects the next links of the ancestors after the number of expanders nested below them has
// changed by delta. The expander at index keeps its own link. A link not above its owner means no
// next sibling and is left alone.
void wxTreeGridExpanderHandler::incrementExpanderIndicesInParents(unsigned index, int delta) {
  unsigned parent = 0;
  while (index < expanders.size() && getParentIndex(index, parent)) {
    wxTreeGridExpander& e = expanders[parent];
    if (e.nextIdentical > parent && static_cast<long long>(e.nextIdentical) + delta >= 0)
      e.nextIdentical = static_cast<uint32_t>(static_cast<long long>(e.nextIdentical) + delta);
    index = parent;
  }
}

void wxTreeGridExpanderHandler::relocateExpanders(unsigned index, int rowShift, int indexShift, unsigned previous) {
  if (index >= expanders.size()) return;
  const wxTreeGridExpander& e = expanders[index];
  const uint32_t next = e.nextIdentical;
  relocateExpanders(expanders, index, rowShift, indexShift, previous, shifted(next, indexShift));
}

// Works on a given list, so a block can be moved in a list other than the handler's own. The head
// of the block gets its two sibling links from the caller, since its neighbours may differ at the
// new place; the nested expanders keep their links relative to each other and are only shifted.
void wxTreeGridExpanderHandler::relocateExpanders(std::vector<wxTreeGridExpander>& list, unsigned index,
                                                  int rowShift, int indexShift, unsigned previous, unsigned next) {
  if (index >= list.size()) return;
  wxTreeGridExpander& e = list[index];
  // Taken before the head moves, because the nested expanders are still compared by their old
  // rows.
  const uint32_t rowEnd = e.totalPermutedRow + e.nbRows;
  e.totalPermutedRow = shifted(e.totalPermutedRow, rowShift);
  e.nextIdentical = next;
  e.previousIdentical = previous;
  for (size_t j = index + 1; j < list.size(); ++j) {
    wxTreeGridExpander& f = list[j];
    // An expander in a column further right is nested. In the same column the rows decide: for a
    // head at row 10 with 5 rows, one at row 12 belongs to it and one at row 15 does not. The
    // first expander that fails ends the block, because the list is in pre-order.
    const bool belongs =
        f.effectiveCol > e.effectiveCol || (f.effectiveCol == e.effectiveCol && f.totalPermutedRow < rowEnd);
    if (!belongs) break;
    f.totalPermutedRow = shifted(f.totalPermutedRow, rowShift);
    f.previousIdentical = shifted(f.previousIdentical, indexShift);
    // Since 0 stands for no next sibling, a stored 0 is kept, and a shift that would lead to 0 or
    // below is not applied.
    if (f.nextIdentical != 0 && static_cast<long long>(f.nextIdentical) + indexShift > 0)
      f.nextIdentical = shifted(f.nextIdentical, indexShift);
  }
}

// Despite the name this only raises the value; a smaller n changes nothing.
void wxTreeGridExpanderHandler::setEffectiveColExpanderLevel(unsigned column, unsigned n) {
  if (colExpanderLevels.size() <= column) colExpanderLevels.resize(column + 1, 0);
  colExpanderLevels[column] = std::max<uint32_t>(colExpanderLevels[column], n);
}

// The cursor of initExpanders is not touched here. As that method returns early for an unchanged
// row, reset() is what makes it walk again with the new states.
bool wxTreeGridExpanderHandler::expandEffectiveColumn(unsigned column, bool expand) {
  if (!expandersActive) return false;
  bool changed = false;
  for (auto& e : expanders) {
    if (e.effectiveCol != column || e.expanded == expand) continue;
    e.expanded = expand;
    changed = true;
  }
  return changed;
}

unsigned wxTreeGridExpanderHandler::getEffectiveColExpandersLevel(unsigned column) const {
  if (!expandersActive || column >= colExpanderLevels.size()) return 0;
  return colExpanderLevels[column];
}

// The two flags are only ever set to true, so the caller must initialise them. They stay as passed
// when no expander of the column passes the filters, although the result is then still true.
bool wxTreeGridExpanderHandler::checkIfEffectiveColHasExpanders(unsigned column, bool& hasExpanded,
                                                                bool& hasCollapsed) const {
  if (!checkIfEffectiveColHasExpanders(column)) return false;
  unsigned i = getNextExpanderInColumn(column, 0);
  // getNextExpanderInColumn starts looking after the given index, so expander 0 has to be tested
  // separately.
  if (!expanders.empty() && expanders[0].effectiveCol == column) i = 0;
  while (i < expanders.size()) {
    const wxTreeGridExpander& e = expanders[i];
    if (e.passesFilters) {
      (e.expanded ? hasExpanded : hasCollapsed) = true;
      if (hasExpanded && hasCollapsed) break;
    }
    // The sibling link is the short way; at the end of a sibling chain the scan finds the column's
    // next expander, which may lie in another parent group.
    i = e.nextIdentical > i ? e.nextIdentical : getNextExpanderInColumn(column, i);
  }
  return true;
}

// The answer 0 can mean column 0 as well as no expanders at all.
unsigned wxTreeGridExpanderHandler::getLastEffectiveColWithExpanders() const {
  if (!expandersActive) return 0;
  for (size_t c = colExpanderLevels.size(); c-- > 0;)
    if (colExpanderLevels[c] != 0) return static_cast<unsigned>(c);
  return 0;
}

bool wxTreeGridExpanderHandler::flagCheckMultiColMode() const {
  if (!expandersActive) return false;
  return std::count_if(colExpanderLevels.begin(), colExpanderLevels.end(), [](uint32_t l) { return l != 0; }) > 1;
}

// Walks back to the first sibling; in pre-order the entry just before that is the parent. With 0
// at level 0, 1 and 3 as siblings at level 1 and 2 nested in 1, index 3 leads to 1 and the parent
// is 0. Level 0 has no parent here, so in automatic grouping the answer is false. On false, parent
// is not written.
bool wxTreeGridExpanderHandler::getParentIndex(unsigned index, unsigned& parent) const {
  if (index >= expanders.size() || expanders[index].level == 0) return false;
  unsigned first = index;
  // A sibling chain points backwards; a bad link ends the walk.
  while (expanders[first].previousIdentical < first) first = expanders[first].previousIdentical;
  if (first == 0) return false;
  parent = first - 1;
  return true;
}

// Climbs from ancestor to ancestor until one lies in a column further left, or in the same column
// at a lower level. The argument is both input and output and changes only when the result is
// true. Each step goes to a smaller index, so the loop ends.
bool wxTreeGridExpanderHandler::getPreviousHigherLevelExpanderIndex(unsigned& index) const {
  if (index == 0 || index >= expanders.size() || expanders[index].level == 0) return false;
  const wxTreeGridExpander& start = expanders[index];
  unsigned current = index;
  for (;;) {
    unsigned first = current;
    while (expanders[first].previousIdentical < first) first = expanders[first].previousIdentical;
    if (first == 0) return false;
    const unsigned candidate = first - 1;
    const wxTreeGridExpander& c = expanders[candidate];
    if (c.effectiveCol < start.effectiveCol || (c.effectiveCol == start.effectiveCol && c.level < start.level)) {
      index = candidate;
      return true;
    }
    current = candidate;
  }
}

// Looks at all ancestors up to level 0, not just the nearest one; the expander's own state plays
// no part.
bool wxTreeGridExpanderHandler::checkIfParentIsCollapsed(unsigned index) const {
  unsigned parent = 0;
  while (getParentIndex(index, parent)) {
    if (parent >= expanders.size()) return false;
    if (!expanders[parent].expanded) return true;
    index = parent;
  }
  return false;
}

// For a valid index the result is always above index, which callers rely on to move forward. An
// index beyond the list comes back unchanged. A link pointing past the end is cut to the list
// length.
unsigned wxTreeGridExpanderHandler::getNextEquivalentExpander(const std::vector<wxTreeGridExpander>& list,
                                                              unsigned index) {
  const unsigned n = static_cast<unsigned>(list.size());
  if (index >= n) return index;
  const wxTreeGridExpander& e = list[index];
  if (e.nextIdentical > index) return std::min(e.nextIdentical, n);
  for (unsigned j = index + 1; j < n; ++j)
    if (list[j].effectiveCol <= e.effectiveCol && list[j].level <= e.level) return j;
  return n;
}

unsigned wxTreeGridExpanderHandler::getNextVisibleExpander(const wxTreeGridExpander& e, unsigned index) const {
  return e.expanded ? index + 1 : getNextEquivalentExpander(index);
}

unsigned wxTreeGridExpanderHandler::getNextExpanderWithIdenticalColIndex(const std::vector<wxTreeGridExpander>& list,
                                                                         const wxTreeGridExpander& e, unsigned index) {
  if (e.nextIdentical > index) return e.nextIdentical;
  return getNextExpanderInColumn(list, e.effectiveCol, index);
}

unsigned wxTreeGridExpanderHandler::getNextExpanderInColumn(const std::vector<wxTreeGridExpander>& list,
                                                            unsigned column, unsigned index) {
  const unsigned n = static_cast<unsigned>(list.size());
  for (unsigned j = index + 1; j < n; ++j)
    if (list[j].effectiveCol == column) return j;
  return n;
}

// A hit steps into the nested expanders, a miss jumps to the next sibling, and a miss without a
// next sibling ends the search. Take an outer group at row 0 with 10 rows, nested siblings at rows
// 1 and 5 with 4 and 5 rows: position 7 gives the second sibling, while position 5, that sibling's
// own row, gives the outer group.
int wxTreeGridExpanderHandler::findExpanderIndexContainingRowForward(unsigned position, unsigned start) const {
  int found = -1;
  unsigned i = start;
  while (i < expanders.size()) {
    const wxTreeGridExpander& e = expanders[i];
    if (containsContentRow(e, position)) {
      found = static_cast<int>(i);
      ++i;
    } else if (e.nextIdentical > i) {
      i = e.nextIdentical;
    } else {
      break;
    }
  }
  return found;
}

// Goes back over previous siblings, and from a first sibling to the entry before it, until some
// group contains the position. The forward search from there then finds the innermost one. A start
// beyond the list becomes a forward search from the beginning.
int wxTreeGridExpanderHandler::findExpanderIndexContainingRowBackward(unsigned position, unsigned start) const {
  if (start >= expanders.size()) return findExpanderIndexContainingRowForward(position, 0);
  unsigned i = start;
  while (!containsContentRow(expanders[i], position)) {
    if (i == 0) return -1;
    const unsigned previous = expanders[i].previousIdentical;
    i = previous < i ? previous : i - 1;
  }
  return findExpanderIndexContainingRowForward(position, i);
}

// Whether the group itself is collapsed is not considered.
unsigned wxTreeGridExpanderHandler::computeVisibleNbOfRows(unsigned index) const {
  if (index >= expanders.size()) return 0;
  long long rows = expanders[index].nbRows;
  const unsigned end = getNextEquivalentExpander(index);
  for (unsigned i = index + 1; i < end;) {
    if (!expanders[i].expanded) {
      // The own row of a collapsed group stays visible: 10 rows with a collapsed group of 4 inside
      // show 7. Everything nested in that group is then skipped, as its rows are already
      // subtracted.
      rows -= static_cast<long long>(expanders[i].nbRows) - 1;
      i = std::max(i + 1, getNextEquivalentExpander(i));
    } else {
      ++i;
    }
  }
  return rows < 0 ? 0 : static_cast<unsigned>(rows);
}

unsigned wxTreeGridExpanderHandler::computeEffectiveNbOfRows(const std::vector<wxTreeGridExpander>& list) {
  return computeEffectiveNbOfRows(list, 0, static_cast<unsigned>(list.size()));
}

unsigned wxTreeGridExpanderHandler::computeEffectiveNbOfRows(const std::vector<wxTreeGridExpander>& list,
                                                             unsigned first, unsigned end) {
  end = std::min<unsigned>(end, static_cast<unsigned>(list.size()));
  if (first >= end) return 0;
  const uint32_t base = list[first].level;
  long long rows = 0;
  for (unsigned i = first; i < end;) {
    const wxTreeGridExpander& e = list[i];
    if (e.level > base) break;
    const unsigned after = std::max(i + 1, getNextEquivalentExpander(list, i));
    if (e.level == base) {
      rows += e.expanded ? e.nbRows : 1;
      i = e.expanded ? i + 1 : after;
    } else if (e.expanded) {
      ++i;
    } else {
      rows -= static_cast<long long>(e.nbRows) - 1;
      i = after;
    }
  }
  return rows < 0 ? 0 : static_cast<unsigned>(rows);
}

// Walks visible rows and permuted rows side by side. With a collapsed group of 4 rows at row 0 and
// a second group at row 4, asking for row 1 leaves total row 4, effective row 1 and expander 1.
// The early return for a repeated row means that changed expander states need reset() first.
void wxTreeGridExpanderHandler::initExpanders(unsigned row) {
  if (row == lastRequestedRow) return;
  lastRequestedRow = row;
  // Going back restarts from the grid start: the forward walk reaches the
  // same resting point, and the walk is bounded by the rows before `row`.
  if (row < currentEffectiveRow) currentTotalRow = currentEffectiveRow = currentExpander = 0;
  unsigned position = currentTotalRow;
  unsigned visible = currentEffectiveRow;
  unsigned x = currentExpander;
  const unsigned n = getNumberOfExpanders();
  while (x < n && visible <= row) {
    unsigned next = position + 1;
    // Several expanders may share one row, for instance the first groups of neighbouring columns,
    // so all of them are handled before the walk moves on.
    while (x < n && expanders[x].totalPermutedRow <= position) {
      const wxTreeGridExpander& e = expanders[x];
      if (e.totalPermutedRow < position) {
        ++x;
        continue;
      }
      if (e.level == 0 && e.effectiveCol == 0) {
        currentExpander = x;
        currentTotalRow = position;
        currentEffectiveRow = visible;
      }
      if (!e.expanded) {
        // At least one row is taken, so the walk advances even for an expander with nbRows 0.
        next = position + std::max<uint32_t>(e.nbRows, 1);
        x = std::max(x + 1, getNextEquivalentExpander(x));
        break;
      }
      ++x;
    }
    if (visible == row) break;
    position = next;
    ++visible;
  }
}

// The last three arguments must describe the same place, and come back describing the row reached.
// The stacks start empty, so in tree mode the walk has to begin at or before the outermost group
// around the row, or the enclosing levels are not known.
void wxTreeGridExpanderHandler::initIndentLevelAutoMode(unsigned row, unsigned& expanderIndex, unsigned& visibleRow,
                                                        unsigned& position) {
  const size_t columns = colExpanderLevels.size();
  indentLevels.assign(columns, 0);
  for (size_t c = 0; c < columns; ++c) indentLevels[c] = colExpanderLevels[c] != 0 ? 1 : 0;
  indentStacks.assign(columns, {});
  indentEndRows.assign(columns, 0);
  initIndentLevelContinue(row, expanderIndex, visibleRow, position);
}

void wxTreeGridExpanderHandler::enterExpanderWhileDrawing(unsigned index) {
  const wxTreeGridExpander& e = expanders[index];
  const unsigned c = e.effectiveCol;
  if (indentLevels.size() <= c) indentLevels.resize(c + 1, 0);
  if (indentStacks.size() <= c) indentStacks.resize(c + 1);
  if (indentEndRows.size() <= c) indentEndRows.resize(c + 1, 0);
  indentLevels[c] = e.level + (treeMode ? 2 : 1);
  if (treeMode) {
    // Keeps the chain of open groups in this column. With levels 0, 1, 2 on the stack, entering
    // level 1 drops 2 and the old 1 and leaves 0, 1. The entries are list indices, so they become
    // stale when the list changes.
    auto& stack = indentStacks[c];
    while (!stack.empty() && expanders[stack.back()].level >= e.level) stack.pop_back();
    stack.push_back(index);
  }
  indentEndRows[c] = e.totalPermutedRow + e.nbRows;
}

// Stops with the expanders of the target row itself not yet entered; a later call with a larger
// row picks them up from x.
void wxTreeGridExpanderHandler::initIndentLevelContinue(unsigned row, unsigned& x, unsigned& visible,
                                                        unsigned& position) {
  const unsigned n = getNumberOfExpanders();
  while (visible < row) {
    if (x >= n) {
      // After the last expander no group hides anything, so visible and permuted rows advance by
      // the same amount.
      position += row - visible;
      visible = row;
      return;
    }
    unsigned next = position + 1;
    while (x < n && expanders[x].totalPermutedRow <= position) {
      if (expanders[x].totalPermutedRow < position) {
        ++x;
        continue;
      }
      enterExpanderWhileDrawing(x);
      if (!expanders[x].expanded) {
        next = position + std::max<uint32_t>(expanders[x].nbRows, 1);
        x = std::max(x + 1, getNextEquivalentExpander(x));
        break;
      }
      ++x;
    }
    position = next;
    ++visible;
    detectIfExpandersAreOver(position);
  }
}

void wxTreeGridExpanderHandler::detectIfExpandersAreOver(unsigned position) {
  for (size_t c = 0; c < indentEndRows.size() && c < indentLevels.size(); ++c) {
    const uint32_t fallback = c < colExpanderLevels.size() && colExpanderLevels[c] != 0 ? 1 : 0;
    if (!treeMode) {
      // An exact match is enough because the walk calls this after each visible row, and a jump
      // over a collapsed group lands on the group's end row.
      if (indentEndRows[c] == position) indentLevels[c] = fallback;
      continue;
    }
    if (indentEndRows[c] > position || c >= indentStacks.size()) continue;
    auto& stack = indentStacks[c];
    // Closes ended groups and returns to the enclosing one. With level 1 ending at row 5 inside
    // level 0 ending at row 8, position 5 takes the indent from 3 to 2 and position 8 takes it to
    // the fallback.
    while (!stack.empty()) {
      const wxTreeGridExpander& top = expanders[stack.back()];
      if (top.totalPermutedRow + top.nbRows > position) break;
      stack.pop_back();
    }
    if (stack.empty()) {
      indentLevels[c] = fallback;
    } else {
      const wxTreeGridExpander& top = expanders[stack.back()];
      indentLevels[c] = top.level + 2;
      indentEndRows[c] = top.totalPermutedRow + top.nbRows;
    }
  }
}

void wxTreeGridExpanderHandler::p() const {
  if (!expandersActive) {
    std::cout << "NO EXPANDERS." << std::endl;
    return;
  }
  std::cout << expanders.size() << " expanders in columns [ ";
  for (size_t c = 0; c < colExpanderLevels.size(); ++c)
    if (colExpanderLevels[c] != 0) std::cout << c << " ";
  std::cout << "]\n" << expanders.size() << " indent levels [ ";
  for (uint32_t l : indentLevels) std::cout << l << " ";
  std::cout << "]\n"
            << "current total row     : " << currentTotalRow << "\n"
            << "current effective row : " << currentEffectiveRow << "\n"
            << "current expander      : " << currentExpander << std::endl;
  for (size_t i = 0; i < expanders.size(); ++i) {
    std::cout << std::string(2 * expanders[i].level, ' ') << "expander #" << i << std::endl;
    expanders[i].p();
  }
}
