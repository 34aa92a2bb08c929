/*
 * Checks sorting of a tree's rows at two levels: sortLow orders the rows inside the innermost
 * groups, and sortHigh moves whole groups with their rows and expanders. The tests build the
 * groups by hand as expanders over the loaded rows, set the sort flags of the single column and
 * compare the resulting permutation. One test reaches both levels through reSortAfterDataChange,
 * and the failing cases also read the logger's sink.
 */
#include "gui/treegrid/wxTreeGridLevelSorting.h"

#include "gui/treegrid/wxTreeGridSorting.h"

#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridTestSupport.h"
#include "tests/support/oxTestLoggerSink.h"

using ox3::test::treeGridTableClient;
using ox3::test::treeGridTestGeometry;

namespace {

// The row count includes the group's own heading row, so m2 with its three children has 4 rows.
// The previous and next values are expander indexes; in these tables a group at an end of its
// chain names itself.
wxTreeGridExpander expanderBetweenIdentical(unsigned row, unsigned rows, unsigned level, unsigned previous,
                                            unsigned next, bool expanded = true) {
  wxTreeGridExpander e;
  e.totalPermutedRow = row;
  e.nbRows = rows;
  e.level = level;
  e.previousIdentical = previous;
  e.nextIdentical = next;
  e.expanded = expanded;
  return e;
}

// The grid is built from settings and the logger reports to the sink member by address, so the
// members belong together for as long as a test runs.
struct levelGrid {
  levelGrid()
      : client({"n"}, {treeGridVirtual::type_text},
               {{"m2"}, {"c"}, {"a"}, {"b"}, {"m1"}, {"z"}, {"y"}, {"m0"}, {"q"}}),
        grid(settings) {
    grid.load(client);
    // m2 { c a b }, m1 { z y }, m0 { q }; tree mode, one column.
    grid.addExpander(expanderBetweenIdentical(0, 4, 0, 0, 1));
    grid.addExpander(expanderBetweenIdentical(4, 3, 0, 0, 2, false));
    grid.addExpander(expanderBetweenIdentical(7, 2, 0, 1, 2));
    logger.setLoggerCallBack(&sink);
  }
  cOxSystemSettings settings;
  treeGridTableClient client;
  treeGridTestGeometry grid;
  ox3::cOxLogger logger{7};
  ox3::test::oxTestLoggerSink sink;
};

}  // namespace

TEST(wxTreeGridLevelSortingTest, LowLevelSortsInsideInnermostGroups) {
  levelGrid g;
  g.grid.setTotalColIsSortedAscending(0);
  wxTreeGridLevelSorting(g.grid, g.client, g.logger).sortLow();
  // Headings 0, 4 and 7 stay in place and the children are ordered beneath them: c a b becomes a b
  // c, rows 2 3 1. The collapsed group m1 is sorted too, z y giving 6 5.
  EXPECT_EQ(g.grid.order(), (std::vector<unsigned>{0, 2, 3, 1, 4, 6, 5, 7, 8}));
}

TEST(wxTreeGridLevelSortingTest, HighLevelMovesWholeGroupsWithTheirState) {
  levelGrid g;
  g.grid.sortFlags[0] = 8 | 4;  // high-level ascending
  ASSERT_TRUE(wxTreeGridLevelSorting(g.grid, g.client, g.logger).sortHigh());
  EXPECT_EQ(g.grid.order(), (std::vector<unsigned>{7, 8, 4, 5, 6, 0, 1, 2, 3}));
  ASSERT_EQ(g.grid.getNumberOfExpanders(), 3u);
  EXPECT_EQ(g.grid.expander(0).totalPermutedRow, 0u);
  EXPECT_EQ(g.grid.expander(1).totalPermutedRow, 2u);
  // The collapsed m1 group is still expander 1, but starts at row 2 because m0 with its two rows
  // now comes first.
  EXPECT_FALSE(g.grid.expander(1).expanded);
  EXPECT_EQ(g.grid.expander(2).totalPermutedRow, 5u);
  EXPECT_EQ(g.grid.expander(0).previousIdentical, 0u);
  EXPECT_EQ(g.grid.expander(0).nextIdentical, 1u);
  // After the sort the last group's next index is 3, the number of expanders, and not its own
  // index as in the starting table.
  EXPECT_EQ(g.grid.expander(2).nextIdentical, 3u);

  g.client.firstSortableHigh = false;  // the first group keeps its place
  // This sort starts from the order m0 m1 m2 left by the previous one. With m0 held in place,
  // descending order puts m2 before m1.
  g.grid.sortFlags[0] = 16 | 4;
  ASSERT_TRUE(wxTreeGridLevelSorting(g.grid, g.client, g.logger).sortHigh());
  EXPECT_EQ(g.grid.order(), (std::vector<unsigned>{7, 8, 0, 1, 2, 3, 4, 5, 6}));
}

TEST(wxTreeGridLevelSortingTest, RowsOutsideTheGroupsChangeNothing) {
  levelGrid g;
  // The last group stops one row short: row 8 lies outside every group.
  g.grid.expander(2).nbRows = 1;
  g.grid.sortFlags[0] = 16 | 4;
  const auto before = g.grid.expanders.size();
  EXPECT_FALSE(wxTreeGridLevelSorting(g.grid, g.client, g.logger).sortHigh());
  EXPECT_EQ(g.grid.order(), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(g.grid.expanders.size(), before);
  EXPECT_TRUE(g.sink.has(7, "tree grid sort high : failed.")) << g.sink.all();
  // A nested expander in the top-level chain fails the same way.
  g.grid.expander(2).nbRows = 2;
  // The row counts cover the whole table again, so the level alone causes this failure. The sink
  // still holds the first message, hence a count of 2.
  g.grid.expander(1).level = 1;
  EXPECT_FALSE(wxTreeGridLevelSorting(g.grid, g.client, g.logger).sortHigh());
  EXPECT_EQ(g.sink.count("tree grid sort high : failed."), 2);
}

TEST(wxTreeGridLevelSortingTest, OnlyInnermostGroupsAreSortedLow) {
  cOxSystemSettings settings;
  treeGridTableClient client({"n"}, {treeGridVirtual::type_text}, {{"top"}, {"z"}, {"mid"}, {"c"}, {"b"}, {"a"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.treeMode = true;
  // top { z, mid { c b a } }: top is followed by a deeper group.
  grid.addExpander(expanderBetweenIdentical(0, 6, 0, 0, 0));
  grid.addExpander(expanderBetweenIdentical(2, 4, 1, 1, 1));
  // Row 1, a direct child of top, stays where it is; the children of mid, rows 3 4 5, are sorted
  // into 5 4 3.
  grid.setTotalColIsSortedAscending(0);
  ox3::cOxLogger logger;
  wxTreeGridLevelSorting(grid, client, logger).sortLow();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 1, 2, 5, 4, 3}));
}

TEST(wxTreeGridLevelSortingTest, DataChangesApplyTheEnabledLevels) {
  levelGrid g;
  g.grid.enableLevelDependentSorting("Sort inside", "Sort groups");
  g.grid.sortFlags[0] = 8 | 1;  // both levels ascending
  wxTreeGridSorting(g.grid, g.client).reSortAfterDataChange(false, g.logger);
  // Both levels show in the result: the groups run m0 m1 m2, and the children inside each are
  // ascending, such as 0 2 3 1 for m2 a b c.
  EXPECT_EQ(g.grid.order(), (std::vector<unsigned>{7, 8, 4, 6, 5, 0, 2, 3, 1}));
  EXPECT_TRUE(g.sink.messages.empty()) << g.sink.all();
}
