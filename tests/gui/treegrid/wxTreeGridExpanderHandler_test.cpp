#include "gui/treegrid/wxTreeGridExpanderHandler.h"

#include <gtest/gtest.h>

namespace {

wxTreeGridExpander expanderInColumn(unsigned row, unsigned rows, unsigned column, unsigned level,
                                    bool expanded = false) {
  wxTreeGridExpander e;
  e.totalPermutedRow = row;
  e.nbRows = rows;
  e.effectiveCol = column;
  e.level = level;
  e.expanded = expanded;
  return e;
}

// A tree in one column: A(0..5) { B(1..3) { C(2..3) }, D(4..5) }, E(6..8).
void buildTree(wxTreeGridExpanderHandler& h) {
  h.addExpander(expanderInColumn(0, 6, 0, 0, true));  // 0 A
  h.addExpander(expanderInColumn(1, 3, 0, 1, true));  // 1 B
  h.addExpander(expanderInColumn(2, 2, 0, 2));        // 2 C
  h.addExpander(expanderInColumn(4, 2, 0, 1, true));  // 3 D
  h.addExpander(expanderInColumn(6, 3, 0, 0));        // 4 E
  h.expander(0).previousIdentical = 0;
  h.expander(0).nextIdentical = 4;
  h.expander(4).previousIdentical = 0;
  h.expander(4).nextIdentical = 4;
  h.expander(1).previousIdentical = 1;
  h.expander(1).nextIdentical = 3;
  h.expander(3).previousIdentical = 1;
  h.expander(3).nextIdentical = 3;
  h.expander(2).previousIdentical = 2;
}

}  // namespace

TEST(wxTreeGridExpanderHandlerTest, NewExpanderIsCollapsedAndPassesFilters) {
  const wxTreeGridExpander e;
  EXPECT_FALSE(e.expanded);
  EXPECT_TRUE(e.passesFilters);
}

TEST(wxTreeGridExpanderHandlerTest, LinksParentsAndEndsOfGroups) {
  wxTreeGridExpanderHandler h;
  buildTree(h);
  unsigned parent = 99;
  EXPECT_FALSE(h.getParentIndex(0, parent));
  ASSERT_TRUE(h.getParentIndex(3, parent));  // D's first sibling is B, so its parent is A
  EXPECT_EQ(parent, 0u);
  ASSERT_TRUE(h.getParentIndex(2, parent));
  EXPECT_EQ(parent, 1u);
  EXPECT_EQ(h.getNextEquivalentExpander(0), 4u);
  EXPECT_EQ(h.getNextEquivalentExpander(1), 3u);
  EXPECT_EQ(h.getNextEquivalentExpander(2), 3u);
  EXPECT_EQ(h.getNextEquivalentExpander(4), 5u);
  EXPECT_EQ(h.getEffectiveColExpandersLevel(0), 3u);
  EXPECT_EQ(h.findExpanderIndexContainingRowForward(3, 0), 2);
  EXPECT_EQ(h.findExpanderIndexContainingRowForward(5, 0), 3);
  EXPECT_EQ(h.findExpanderIndexContainingRowForward(6, 0), -1);
  EXPECT_EQ(h.findExpanderIndexContainingRowBackward(3, 4), 2);
  EXPECT_TRUE(h.checkIfParentIsCollapsed(2) == false);
  h.expander(1).expanded = false;
  EXPECT_TRUE(h.checkIfParentIsCollapsed(2));
  h.clear();
  EXPECT_EQ(h.getEffectiveColExpandersLevel(0), 0u);
}

TEST(wxTreeGridExpanderHandlerTest, VisibleRowsCountCollapsedGroupsOnce) {
  wxTreeGridExpanderHandler h;
  buildTree(h);
  EXPECT_EQ(h.computeVisibleNbOfRows(0), 5u);  // C hides one row
  h.expander(1).expanded = false;               // B hides C too, counted once
  EXPECT_EQ(h.computeVisibleNbOfRows(0), 4u);
  // A last child does not count the collapsed groups after its parent.
  EXPECT_EQ(h.computeVisibleNbOfRows(3), 2u);
  EXPECT_EQ(h.computeVisibleNbOfRows(9), 0u);
}

TEST(wxTreeGridExpanderHandlerTest, RemovingANestedLastChildKeepsLaterLinks) {
  wxTreeGridExpanderHandler h;
  buildTree(h);
  h.removeExpander(h.expander(3), 3);  // D, last child of A
  ASSERT_EQ(h.getNumberOfExpanders(), 4u);
  EXPECT_EQ(h.expander(1).nextIdentical, 1u);  // B is the last of its chain
  const wxTreeGridExpander& e = h.expander(3);  // E moved up
  EXPECT_EQ(e.totalPermutedRow, 4u);
  EXPECT_EQ(e.previousIdentical, 0u);  // still A, an earlier expander
  EXPECT_EQ(e.nextIdentical, 3u);
}

TEST(wxTreeGridExpanderHandlerTest, CursorRestsOnTheLastTopLevelRowBefore) {
  wxTreeGridExpanderHandler h;
  buildTree(h);  // visible rows: 0 A, 1 B, 2 C(collapsed), 3 D, 4 row5, 5 E(collapsed: rows 6..8)
  h.initExpanders(5);
  EXPECT_EQ(h.getCurrentExpander(), 4u);
  EXPECT_EQ(h.getCurrentTotalRow(), 6u);
  EXPECT_EQ(h.getCurrentEffectiveRow(), 5u);
  h.initExpanders(2);
  EXPECT_EQ(h.getCurrentExpander(), 0u);
  EXPECT_EQ(h.getCurrentEffectiveRow(), 0u);
  h.currentEffectiveRow = 77;  // the same request twice does nothing
  h.initExpanders(2);
  EXPECT_EQ(h.getCurrentEffectiveRow(), 77u);
}

TEST(wxTreeGridExpanderHandlerTest, RelocatesABlockWithItsNestedGroups) {
  wxTreeGridExpanderHandler h;
  buildTree(h);
  h.relocateExpanders(0, 3, 1, 5);
  EXPECT_EQ(h.expander(0).totalPermutedRow, 3u);
  EXPECT_EQ(h.expander(0).previousIdentical, 5u);
  EXPECT_EQ(h.expander(0).nextIdentical, 5u);
  EXPECT_EQ(h.expander(2).totalPermutedRow, 5u);
  EXPECT_EQ(h.expander(3).nextIdentical, 4u);
  EXPECT_EQ(h.expander(4).totalPermutedRow, 6u);  // E is not part of A's block
}

TEST(wxTreeGridExpanderHandlerTest, EffectiveRowsOfAListRange) {
  std::vector<wxTreeGridExpander> list = {expanderInColumn(0, 3, 0, 0), expanderInColumn(3, 4, 0, 0, true),
                                          expanderInColumn(7, 2, 0, 0)};
  list[0].nextIdentical = 1;
  list[1].nextIdentical = 2;
  EXPECT_EQ(wxTreeGridExpanderHandler::computeEffectiveNbOfRows(list), 1u + 4u + 1u);
  EXPECT_EQ(wxTreeGridExpanderHandler::computeEffectiveNbOfRows(list, 1, 2), 4u);
  EXPECT_EQ(wxTreeGridExpanderHandler::computeEffectiveNbOfRows(list, 2, 2), 0u);
}
