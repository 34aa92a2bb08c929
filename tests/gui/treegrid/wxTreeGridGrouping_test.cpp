#include "gui/treegrid/wxTreeGridGrouping.h"

#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridTestSupport.h"

using ox3::test::treeGridTableClient;
using ox3::test::treeGridTestGeometry;

namespace {

std::vector<std::vector<unsigned>> groups(const wxTreeGridGeometry& grid) {
  std::vector<std::vector<unsigned>> result;
  for (const auto& e : grid.expanders) result.push_back({e.effectiveCol, e.totalPermutedRow, e.nbRows});
  return result;
}

}  // namespace

TEST(wxTreeGridGroupingTest, RunsOfEqualTextsBecomeNestedGroups) {
  cOxSystemSettings settings;
  treeGridTableClient client({"m", "c", "v"}, {treeGridVirtual::type_text, treeGridVirtual::type_text, treeGridVirtual::type_text},
                             {{"a", "1", "x"}, {"b", "1", "x"}, {"b", "2", "y"}, {"b", "2", "z"}, {"c", "3", "z"}});
  treeGridTestGeometry grid(settings);
  grid.load(client, true);
  wxTreeGridGrouping(grid, client).createExpanders();
  // b is one group of three; inside it 2 is a group of two; a and c are not grouped.
  EXPECT_EQ(groups(grid), (std::vector<std::vector<unsigned>>{{0, 1, 3}, {1, 2, 2}}));
  EXPECT_EQ(grid.effectiveNbOfRows, 3u);  // the collapsed b group hides two rows, once
  EXPECT_EQ(grid.expander(0).previousIdentical, 0u);
}

TEST(wxTreeGridGroupingTest, ConstantAndEmptyColumns) {
  cOxSystemSettings settings;
  treeGridTableClient client({"k", "e", "v"}, {treeGridVirtual::type_text, treeGridVirtual::type_text, treeGridVirtual::type_text},
                             {{"k", "", "1"}, {"k", "", "1"}, {"k", "", "1"}, {"k", "", "2"}});
  client.defaultExpanded = true;
  treeGridTestGeometry grid(settings);
  grid.load(client, true);
  wxTreeGridGrouping(grid, client).createExpanders();
  // Neither the constant column nor the empty one groups; the empty run's
  // rows are grouped in the next column.
  EXPECT_EQ(groups(grid), (std::vector<std::vector<unsigned>>{{2, 0, 3}}));
  EXPECT_EQ(grid.effectiveNbOfRows, 4u);
  client.usesExpanders = false;
  wxTreeGridGrouping(grid, client).createExpanders();
  EXPECT_EQ(grid.getNumberOfExpanders(), 0u);
}

TEST(wxTreeGridGroupingTest, RegroupingLaterColumnsKeepsEarlierStates) {
  cOxSystemSettings settings;
  treeGridTableClient client({"a", "b", "c"}, {treeGridVirtual::type_text, treeGridVirtual::type_text, treeGridVirtual::type_text},
                             {{"x", "1", "p"}, {"x", "1", "q"}, {"x", "2", "q"}, {"y", "3", "r"}, {"y", "3", "r"}});
  treeGridTestGeometry grid(settings);
  grid.load(client, true);
  wxTreeGridGrouping(grid, client).createExpanders();
  // Inside y both later columns are constant, so they add no level.
  ASSERT_EQ(groups(grid), (std::vector<std::vector<unsigned>>{{0, 0, 3}, {1, 0, 2}, {0, 3, 2}}));
  grid.expander(0).expanded = true;
  grid.setTotalColPermutation({0, 2, 1});  // move the third column before the second
  wxTreeGridGrouping(grid, client).createExpandersPartial(1, std::vector<bool>(3, false));
  ASSERT_EQ(groups(grid), (std::vector<std::vector<unsigned>>{{0, 0, 3}, {1, 1, 2}, {0, 3, 2}}));
  EXPECT_TRUE(grid.expander(0).expanded);
  EXPECT_EQ(grid.expander(2).previousIdentical, 0u);
  EXPECT_EQ(grid.expander(0).nextIdentical, 2u);
  EXPECT_EQ(grid.effectiveNbOfRows, 3u);  // one row inside x, one inside y
}

TEST(wxTreeGridGroupingTest, ArrayShapedGridGroupsByArithmetic) {
  cOxSystemSettings settings;
  std::vector<std::vector<std::string>> rows;
  for (unsigned a = 0; a < 2; ++a)
    for (unsigned b = 0; b < 3; ++b) rows.push_back({std::to_string(a), std::to_string(b)});
  treeGridTableClient client({"a", "b"}, {treeGridVirtual::type_real, treeGridVirtual::type_real}, rows);
  client.keys = {{2, 3, 1}, {3, 1, 1}};
  treeGridTestGeometry grid(settings);
  grid.load(client, true);
  client.cellRequests = 0;
  wxTreeGridGrouping(grid, client).createExpanders();
  EXPECT_EQ(groups(grid), (std::vector<std::vector<unsigned>>{{0, 0, 3}, {0, 3, 3}}));
  EXPECT_EQ(client.cellRequests, 0);
  EXPECT_EQ(grid.effectiveNbOfRows, 2u);
}
