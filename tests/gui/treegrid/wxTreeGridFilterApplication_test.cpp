/*
 * Applies filter rules and row suppression to a loaded test geometry and checks which rows remain
 * shown. wxTreeGridFilterApplication works on the grid and the client it is given: rules are
 * stored in the grid's filterRules, cell values come from the client, and the results show up in
 * checkIfRowIsShown, the effective row count and the expanders. Rules accumulate on the same grid,
 * so within a test each expectation depends on the calls before it.
 */
#include "gui/treegrid/wxTreeGridFilterApplication.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gui/treegrid/wxTreeGridGrouping.h"
#include "tests/gui/treegrid/treeGridTestSupport.h"

using ox3::test::treeGridTableClient;
using ox3::test::treeGridTestGeometry;

namespace {

// One flag per total row, in data order, so that an expectation lines up with the rows given to
// the client.
std::vector<bool> shown(const wxTreeGridGeometry& grid) {
  std::vector<bool> result;
  for (unsigned r = 0; r < grid.nbOfTotalRows; ++r) result.push_back(grid.checkIfRowIsShown(r));
  return result;
}

}  // namespace

TEST(wxTreeGridFilterApplicationTest, IntervalsTextsAndTheirCombination) {
  cOxSystemSettings settings;
  treeGridTableClient client({"t", "v"}, {treeGridVirtual::type_text, treeGridVirtual::type_real},
                             {{"a", "0.5"}, {"b", "2"}, {"a", "5"}, {"c", "nan"}, {"b", "7"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.filtersEnabled = true;
  wxTreeGridFilterApplication filters(grid, client);
  // Descending bounds exclude the interval [1, 5]; NaN is never inside.
  ASSERT_TRUE(filters.addFilterRule(1, std::vector<double>{5, 1}));
  // Of 0.5, 2, 5, nan and 7 only 2 and 5 lie inside and are hidden. 5 equals a bound, so that end
  // belongs to the interval.
  EXPECT_EQ(shown(grid), (std::vector<bool>{true, false, false, true, true}));
  EXPECT_EQ(grid.effectiveNbOfRows, 3u);
  // New bounds replace the old ones. In ascending order they keep the inside, so nan is now hidden
  // where it was shown before.
  ASSERT_TRUE(filters.addFilterRule(1, std::vector<double>{1, 5}));
  EXPECT_EQ(shown(grid), (std::vector<bool>{false, true, true, false, false}));
  // Both columns must pass; adding a text keeps the bounds.
  ASSERT_TRUE(filters.addFilterRule(0, "b"));
  // The text is already hidden, so the rule changes nothing and the call returns false.
  EXPECT_FALSE(filters.addFilterRule(0, "b"));
  EXPECT_EQ(shown(grid), (std::vector<bool>{false, false, true, false, false}));
  // A text rule on a column with bounds drops the bounds.
  ASSERT_TRUE(filters.addFilterRule(1, "7"));
  EXPECT_TRUE(grid.filterRules[1].bounds.empty());
  // With the bounds gone, column 0 hides "b" (rows 1 and 4) and column 1 hides "7" (row 4 again),
  // so the nan row is back.
  EXPECT_EQ(shown(grid), (std::vector<bool>{true, false, true, true, false}));
  EXPECT_FALSE(filters.addFilterRule(0, std::vector<double>{1, 2}));  // a text column takes no bounds
  filters.clearAllFilters();
  EXPECT_EQ(grid.effectiveNbOfRows, 5u);
}

TEST(wxTreeGridFilterApplicationTest, GroupsWhoseOwnRowFailsVanishWhole) {
  cOxSystemSettings settings;
  treeGridTableClient client({"g", "v"}, {treeGridVirtual::type_text, treeGridVirtual::type_text},
                             {{"x", "1"}, {"x", "2"}, {"y", "3"}, {"y", "4"}, {"z", "5"}});
  client.defaultExpanded = true;
  treeGridTestGeometry grid(settings);
  grid.load(client, true);
  grid.filtersEnabled = true;
  wxTreeGridGrouping(grid, client).createExpanders();
  // x covers rows 0 and 1 and y covers rows 2 and 3. The single z gets no expander.
  ASSERT_EQ(grid.getNumberOfExpanders(), 2u);
  ASSERT_TRUE(wxTreeGridFilterApplication(grid, client).addFilterRule(0, "x"));
  EXPECT_FALSE(grid.expander(0).passesFilters);
  EXPECT_TRUE(grid.expander(1).passesFilters);
  EXPECT_EQ(grid.effectiveNbOfRows, 3u);
  // The visible row map has to be brought up to date for a range of rows before it is read.
  grid.updateRowIndexMapIfNecessary(0, 1000);
  EXPECT_EQ(grid.visibleToTotalPermutedRowIndexMap, (std::vector<unsigned>{2, 3, 4}));
}

TEST(wxTreeGridFilterApplicationTest, KeyColumnsHideWholeStrides) {
  cOxSystemSettings settings;
  std::vector<std::vector<std::string>> rows;
  for (unsigned a = 0; a < 3; ++a)
    for (unsigned b = 0; b < 2; ++b) rows.push_back({std::to_string(a), std::to_string(b)});
  treeGridTableClient client({"a", "b"}, {treeGridVirtual::type_text, treeGridVirtual::type_text}, rows);
  // Column a has 3 values that each span 2 rows, and b has 2 values that each span 1 row, which
  // matches the first two numbers of each entry. Hiding b = "1" therefore removes rows 1, 3 and 5.
  client.keys = {{3, 2, 1}, {2, 1, 1}};
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.filtersEnabled = true;
  ASSERT_TRUE(wxTreeGridFilterApplication(grid, client).addFilterRule(1, "1"));
  EXPECT_EQ(shown(grid), (std::vector<bool>{true, false, true, false, true, false}));
}

TEST(wxTreeGridFilterApplicationTest, SuppressionKeepsOrderAndShowingAgainUnsorts) {
  cOxSystemSettings settings;
  std::vector<std::vector<std::string>> rows;
  for (unsigned r = 0; r < 8; ++r) rows.push_back({std::to_string(r)});
  treeGridTableClient client({"n"}, {treeGridVirtual::type_text}, rows);
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.setDataRowIsSelected(2, true);
  grid.setDataRowIsSelected(5, true);
  wxTreeGridFilterApplication filters(grid, client);
  filters.suppressSelectedRows();
  EXPECT_EQ(grid.nbOfUnsuppressedRows, 6u);
  // The rows still in play are packed into the first nbOfUnsuppressedRows entries of the
  // permutation in their former order, here without 2 and 5.
  EXPECT_EQ(std::vector<unsigned>(grid.rowPermutation.begin(), grid.rowPermutation.begin() + 6),
            (std::vector<unsigned>{0, 1, 3, 4, 6, 7}));
  // Only the sort mark is set and no row moves. Showing the rows again must drop that mark, since
  // the order goes back to 0 to 7.
  grid.setTotalColIsSortedDescending(0);
  filters.showAllSuppressedRows();
  EXPECT_EQ(grid.nbOfUnsuppressedRows, 8u);
  EXPECT_FALSE(grid.checkTotalColIsSorted(0));
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(wxTreeGridFilterApplicationTest, ComplexBoundsByTheOrderOfTheirPairs) {
  cOxSystemSettings settings;
  treeGridTableClient client({"c"}, {treeGridVirtual::type_complex}, {{"1 1"}, {"3 3"}, {"1 9"}, {"nan 1"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.filtersEnabled = true;
  wxTreeGridFilterApplication filters(grid, client);
  ASSERT_TRUE(filters.addFilterRule(0, std::vector<double>{0, 2, 0, 2}));  // keep inside
  // The first pair bounds the real part, the second the imaginary part. "1 9" passes the first
  // pair but fails the second, and nan is inside nothing.
  EXPECT_EQ(shown(grid), (std::vector<bool>{true, false, false, false}));
  ASSERT_TRUE(filters.addFilterRule(0, std::vector<double>{2, 0, 2, 0}));  // exclude inside
  // Excluding drops a value only if both parts are inside, so "1 9" stays and just "1 1" goes.
  EXPECT_EQ(shown(grid), (std::vector<bool>{false, true, true, true}));
  ASSERT_TRUE(filters.addFilterRule(0, std::vector<double>{0, 2, 2, 0}));  // mixed: filters nothing
  EXPECT_EQ(shown(grid), (std::vector<bool>{true, true, true, true}));
  // The mixed rule hides no row but is still stored, so the column counts as filtered.
  EXPECT_TRUE(grid.checkIfColHasActiveFilters(0));
  // A complex column needs four bounds, so a single pair is refused.
  EXPECT_FALSE(filters.addFilterRule(0, std::vector<double>{0, 2}));
}
