#ifndef OX_GUI_TREEGRID_WXTREEGRIDEXPANDERHANDLER_H
#define OX_GUI_TREEGRID_WXTREEGRIDEXPANDERHANDLER_H

#include <cstdint>
#include <vector>

// One collapsible group of consecutive rows: its own (header) row at
// `totalPermutedRow` of the row permutation and nbRows - 1 content rows.
// A value record; lists hold copies.
struct wxTreeGridExpander {
  bool passesFilters = true;     // the own row passes the filter rules
  uint32_t nbFilteredRows = 0;   // rows hidden by the rules of the next column
  bool expanded = false;
  uint32_t totalPermutedRow = 0;
  uint32_t effectiveCol = 0;     // column in which the mark is drawn
  uint32_t nbRows = 0;           // own row included
  uint32_t level = 0;            // 0 for a top-level group
  uint32_t nextIdentical = 0;    // index of the next sibling; 0 = none
  uint32_t previousIdentical = 0;  // a first sibling holds its own index

  void toggle() { expanded = !expanded; }
  void p() const;
};

// The list of all groups of one grid, in pre-order: a group precedes the
// groups nested in it, which follow it before its next sibling. Nesting is
// by column (automatic grouping: level 0 everywhere, a group of column c + 1
// inside one of column c) or by level (tree mode: one column).
//
// The end of group of expander i (the index after its last nested
// expander) is nextIdentical when that is above i, else the first later
// expander neither right of nor deeper than i, else the list length.
//
// Queries on an inactive handler or an index beyond the list answer false,
// -1, 0 or the list length; they never fail. GUI thread only.
class wxTreeGridExpanderHandler {
 public:
  // --- whole list ---
  // Empties the list and the per-column levels; the handler goes inactive.
  void clear();
  // Forgets the visible-row cursor, so the next initExpanders starts afresh.
  void reset();
  // Per-column vectors to n entries, new ones 0.
  void resize(unsigned n);
  // Appends a copy, raises its column's level count, activates the handler.
  wxTreeGridExpander& addExpander(const wxTreeGridExpander& expander);
  void pushBackExpanders(const std::vector<wxTreeGridExpander>& list);
  // Copies over existing slots from `position`; the caller grew the list and
  // opened the gap with moveExpandersBackWard.
  void insertExpanders(unsigned position, const std::vector<wxTreeGridExpander>& list);
  // Copies [first, last) into the last (last - first) slots, last first,
  // shifting rows by rowShift and links by indexShift.
  void moveExpandersBackWard(unsigned first, unsigned last, unsigned indexShift, unsigned rowShift);
  // Closes a gap of count expanders at position; the caller shrinks after.
  void moveExpandersForWard(unsigned position, unsigned count, unsigned rowShift);
  // Removes the expander and everything nested in it; mends sibling links.
  void removeExpander(const wxTreeGridExpander& expander, unsigned index);
  void increaseFirstRowInAllExpanders(unsigned from, unsigned delta);
  // To the expander and its ancestors, skipping any whose count would not
  // stay above 0; stops after the first level-0 expander.
  void incrementNbOfRowsInExpanderAndParents(unsigned index, int delta);
  void incrementExpanderIndicesInParents(unsigned index, int delta);
  // Moves the block of the expander at index (it and the expanders that
  // belong to it) by rowShift rows and indexShift indices.
  void relocateExpanders(unsigned index, int rowShift, int indexShift, unsigned previous);
  static void relocateExpanders(std::vector<wxTreeGridExpander>& list, unsigned index, int rowShift,
                                int indexShift, unsigned previous, unsigned next);
  void setEffectiveColExpanderLevel(unsigned column, unsigned n);
  // Whether any state changed; false when inactive.
  bool expandEffectiveColumn(unsigned column, bool expand);
  // Requires a valid index.
  wxTreeGridExpander& expander(unsigned index) { return expanders[index]; }
  const wxTreeGridExpander& expander(unsigned index) const { return expanders[index]; }
  unsigned getNumberOfExpanders() const { return static_cast<unsigned>(expanders.size()); }
  bool checkIfExpandersActive() const { return expandersActive && !expanders.empty(); }

  // --- queries ---
  unsigned getEffectiveColExpandersLevel(unsigned column) const;
  bool checkIfEffectiveColHasExpanders(unsigned column) const { return getEffectiveColExpandersLevel(column) != 0; }
  // States of the column's expanders whose own row passes the filters.
  bool checkIfEffectiveColHasExpanders(unsigned column, bool& hasExpanded, bool& hasCollapsed) const;
  unsigned getLastEffectiveColWithExpanders() const;
  bool flagCheckMultiColMode() const;
  bool getParentIndex(unsigned index, unsigned& parent) const;
  bool getPreviousHigherLevelExpanderIndex(unsigned& index) const;
  bool checkIfParentIsCollapsed(unsigned index) const;
  unsigned getNextEquivalentExpander(unsigned index) const { return getNextEquivalentExpander(expanders, index); }
  unsigned getNextEquivalentExpander(const wxTreeGridExpander&, unsigned index) const {
    return getNextEquivalentExpander(index);
  }
  static unsigned getNextEquivalentExpander(const std::vector<wxTreeGridExpander>& list, unsigned index);
  // index + 1 when expanded, else its end of group.
  unsigned getNextVisibleExpander(const wxTreeGridExpander& expander, unsigned index) const;
  unsigned getNextExpanderWithIdenticalColIndex(const wxTreeGridExpander& expander, unsigned index) const {
    return getNextExpanderWithIdenticalColIndex(expanders, expander, index);
  }
  static unsigned getNextExpanderWithIdenticalColIndex(const std::vector<wxTreeGridExpander>& list,
                                                       const wxTreeGridExpander& expander, unsigned index);
  unsigned getNextExpanderInColumn(unsigned column, unsigned index) const {
    return getNextExpanderInColumn(expanders, column, index);
  }
  static unsigned getNextExpanderInColumn(const std::vector<wxTreeGridExpander>& list, unsigned column,
                                          unsigned index);
  // Innermost expander whose content rows hold the position; -1 when none.
  int findExpanderIndexContainingRowForward(unsigned position, unsigned start) const;
  int findExpanderIndexContainingRowBackward(unsigned position, unsigned start) const;
  // Rows the group shows: nbRows less what its collapsed nested groups hide.
  unsigned computeVisibleNbOfRows(unsigned index) const;
  static unsigned computeEffectiveNbOfRows(const std::vector<wxTreeGridExpander>& list);
  static unsigned computeEffectiveNbOfRows(const std::vector<wxTreeGridExpander>& list, unsigned first,
                                           unsigned end);
  bool convertEffectiveIndexToTotalIndex(unsigned row) const { return row >= currentEffectiveRow; }
  bool getNextExpanderIndex() const { return false; }
  bool checkRowColHasVisibleExpander() const { return false; }
  bool verifyNextAndPrevious() const { return true; }

  // --- visible-row cursor ---
  // Leaves the cursor on the last own row of a top-level expander of
  // column 0 that is visible at or before `row` (or at the grid start).
  void initExpanders(unsigned row);
  unsigned getCurrentTotalRow() const { return currentTotalRow; }
  unsigned getCurrentEffectiveRow() const { return currentEffectiveRow; }
  unsigned getCurrentExpander() const { return currentExpander; }

  // --- indentation while rows are drawn ---
  void initIndentLevelAutoMode(unsigned row, unsigned& expanderIndex, unsigned& visibleRow, unsigned& position);
  void initIndentLevelContinue(unsigned row, unsigned& expanderIndex, unsigned& visibleRow, unsigned& position);
  void detectIfExpandersAreOver(unsigned position);

  void p() const;

  bool expandersActive = false;
  std::vector<uint32_t> colExpanderLevels;
  std::vector<wxTreeGridExpander> expanders;
  std::vector<uint32_t> indentLevels;
  std::vector<std::vector<uint32_t>> indentStacks;
  std::vector<uint32_t> indentEndRows;
  // Expanders nest by level in one column (tree-building grids).
  bool treeMode = false;
  uint32_t currentTotalRow = 0;
  uint32_t currentEffectiveRow = 0;
  uint32_t currentExpander = 0;
  uint32_t lastRequestedRow = 0;

 private:
  void raiseColumnLevel(const wxTreeGridExpander& expander);
  // Moves past every expander nested in the one at index.
  unsigned skipNested(unsigned index) const { return getNextEquivalentExpander(index); }
  void enterExpanderWhileDrawing(unsigned index);
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDEXPANDERHANDLER_H
