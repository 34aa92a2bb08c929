/*
 * Checks what turning round one column's direction does to rows that already stand in an order,
 * using small tables with the expected result written out. A test loads the client, puts the rows
 * in a starting order, sets the column's new direction and then calls inverseSorting, which
 * rearranges the existing permutation. Results are read back from the grid as data row indexes in
 * display order and, for grouped tables, as expanders.
 */
#include "gui/treegrid/wxTreeGridInverseSorting.h"

#include <gtest/gtest.h>

#include "gui/treegrid/wxTreeGridGrouping.h"
#include "gui/treegrid/wxTreeGridSorting.h"
#include "tests/gui/treegrid/treeGridTestSupport.h"

using ox3::test::treeGridTableClient;
using ox3::test::treeGridTestGeometry;

namespace {

// Rows 0 and 4 are both a/2 and rows 2 and 5 both a/1, so a result shows whether equal rows keep
// their order.
treeGridTableClient twoLevels() {
  return treeGridTableClient({"o", "i"}, {treeGridVirtual::type_text, treeGridVirtual::type_text},
                             {{"a", "2"}, {"b", "1"}, {"a", "1"}, {"b", "2"}, {"a", "2"}, {"a", "1"}});
}

}  // namespace

TEST(wxTreeGridInverseSortingTest, RunsChangePlacesInsideOuterBlocks) {
  cOxSystemSettings settings;
  auto client = twoLevels();
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.setTotalColIsSortedAscending(0);
  grid.setTotalColIsSortedAscending(1);
  wxTreeGridSorting(grid, client).sort();
  ASSERT_EQ(grid.order(), (std::vector<unsigned>{2, 5, 0, 4, 1, 3}));
  grid.setTotalColIsSortedDescending(1);
  wxTreeGridInverseSorting(grid, client).inverseSorting(1);
  // Runs keep their inner order (0 before 4), rows stay inside a and b.
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 4, 2, 5, 3, 1}));
  EXPECT_EQ(client.resizedCalls, 1);
}

TEST(wxTreeGridInverseSortingTest, SingleColumnSortingReversesRowsInPlayOnly) {
  cOxSystemSettings settings;
  auto client = twoLevels();
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.singleColSorting = true;
  grid.rowPermutation = {0, 1, 2, 3, 5, 4};
  // Just the first four places are in play: 0 1 2 3 turns into 3 2 1 0, while 5 and 4 keep the
  // last two places.
  grid.nbOfUnsuppressedRows = 4;
  grid.setTotalColIsSortedDescending(0);
  wxTreeGridInverseSorting(grid, client).inverseSorting(0);
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{3, 2, 1, 0, 5, 4}));
}

TEST(wxTreeGridInverseSortingTest, DeclaredKeyColumnIsSortedAgain) {
  cOxSystemSettings settings;
  treeGridTableClient client({"k"}, {treeGridVirtual::type_real}, {{"1"}, {"1"}, {"2"}});
  client.keys = {{3, 1, 0}};
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.setTotalColIsSortedDescending(0);
  wxTreeGridInverseSorting(grid, client).inverseSorting(0);
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{2, 0, 1}));  // a reversal would give 2, 1, 0
}

TEST(wxTreeGridInverseSortingTest, GroupsTravelWithTheirRowsAndKeepTheirState) {
  cOxSystemSettings settings;
  treeGridTableClient client({"g", "v"}, {treeGridVirtual::type_text, treeGridVirtual::type_text},
                             {{"x", "1"}, {"x", "1"}, {"y", "2"}, {"y", "3"}, {"y", "3"}, {"z", "4"}});
  treeGridTestGeometry grid(settings);
  grid.load(client, true);
  grid.setTotalColIsSortedAscending(0);
  wxTreeGridSorting(grid, client).sort();
  wxTreeGridGrouping(grid, client).createExpanders();
  ASSERT_EQ(grid.getNumberOfExpanders(), 3u);  // x, y and the 3-run inside y
  // Expander 1 is y, starting at row 2; once z comes first, y starts at row 1 and becomes expander
  // 0, still open.
  grid.expander(1).expanded = true;
  grid.setTotalColIsSortedDescending(0);
  wxTreeGridInverseSorting(grid, client).inverseSorting(0);
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{5, 2, 3, 4, 0, 1}));
  ASSERT_EQ(grid.getNumberOfExpanders(), 3u);
  const auto& y = grid.expander(0);
  EXPECT_EQ(y.totalPermutedRow, 1u);
  EXPECT_TRUE(y.expanded);
  EXPECT_EQ(grid.expander(1).totalPermutedRow, 2u);
  EXPECT_EQ(grid.expander(1).effectiveCol, 1u);
  EXPECT_EQ(grid.expander(2).totalPermutedRow, 4u);
  // The links join groups of the same column, so y points past its nested run at index 1 to x at
  // index 2.
  EXPECT_EQ(y.nextIdentical, 2u);
  EXPECT_EQ(grid.expander(2).previousIdentical, 0u);
}
