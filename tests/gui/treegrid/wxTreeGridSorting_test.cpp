/*
 * Sorts small tables and compares the resulting row order. The tests load a treeGridTableClient
 * into a treeGridTestGeometry, mark columns as sorted and run wxTreeGridSorting, which leaves its
 * result in the geometry; order() then lists the data rows from top to bottom. They cover the
 * sorter for several columns, the one for a single column, and the arithmetic used when key
 * columns describe the table as an array. Where the order alone can't tell which way was taken,
 * the client's records of cell requests and prepared sorts help.
 */
#include "gui/treegrid/wxTreeGridSorting.h"

#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridTestSupport.h"

using ox3::test::treeGridTableClient;
using ox3::test::treeGridTestGeometry;
using tgv = treeGridVirtual::data_type;

TEST(wxTreeGridSortingTest, MultiColumnSortBreaksTiesByDataRow) {
  cOxSystemSettings settings;
  treeGridTableClient client({"a", "b"}, {treeGridVirtual::type_text, treeGridVirtual::type_real},
                             {{"x", "3"}, {"y", "1"}, {"x", "2"}, {"x", "2"}, {"y", "nan"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  // Column a puts x (rows 0, 2, 3) before y (rows 1, 4). Within x, column b descending gives 3, 2,
  // 2, and the two equal rows stay in data order, 2 before 3. Within y, the nan follows the 1.
  grid.setTotalColIsSortedAscending(0);
  grid.setTotalColIsSortedDescending(1);
  wxTreeGridSorting(grid, client).sort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 2, 3, 1, 4}));
}

TEST(wxTreeGridSortingTest, FirstSortableRowStaysAndCaseRuleApplies) {
  cOxSystemSettings settings;
  treeGridTableClient client({"a"}, {treeGridVirtual::type_text}, {{"sum"}, {"b"}, {"B"}, {"a"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  // Row 0 is left out of the sort; as plain text, "sum" would come last.
  grid.firstSortableRow = 1;
  grid.setTotalColIsSortedAscending(0);
  wxTreeGridSorting(grid, client).sort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 2, 3, 1}));  // "B" < "a" < "b" as bytes
  grid.caseSensitiveSorting = false;
  wxTreeGridSorting(grid, client).sort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 3, 1, 2}));  // b and B tie: data row decides
}

TEST(wxTreeGridSortingTest, NumberAndComplexKindsSortByValueInBothSorters) {
  cOxSystemSettings settings;
  treeGridTableClient client({"n", "c"}, {treeGridVirtual::type_number, treeGridVirtual::type_complex},
                             {{"10", "2 1"}, {"9", "1 5"}, {"100", "2"}, {"9", "1 5"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.setTotalColIsSortedAscending(0);
  wxTreeGridSorting(grid, client).sort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{1, 3, 0, 2}));
  grid.singleColSorting = true;
  // With singleColSorting on, this mark replaces the one on column 0, so only column 1 decides.
  // The switch has to be set first: marks made before it stay, which the last test here relies on.
  grid.setTotalColIsSortedDescending(1);
  wxTreeGridSorting(grid, client).sort();
  // A prefix sorts first ascending, so last descending; ties by data row.
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 2, 1, 3}));
  EXPECT_EQ(client.prepared.back(), (std::pair<int, bool>{1, false}));
}

TEST(wxTreeGridSortingTest, PerCellKindsThatDifferCompareAsText) {
  cOxSystemSettings settings;
  treeGridTableClient client({"p"}, {treeGridVirtual::type_per_cell}, {{"9"}, {"10"}, {"8"}});
  client.cellTypes = {treeGridVirtual::type_real, treeGridVirtual::type_text, treeGridVirtual::type_real};
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.singleColSorting = true;
  grid.setTotalColIsSortedAscending(0);
  wxTreeGridSorting(grid, client).sort();
  // 8 < 9 as reals; "10" < "8" and "10" < "9" as texts.
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{1, 2, 0}));
}

TEST(wxTreeGridSortingTest, MonotonicKeyColumnReversesWithoutAskingCells) {
  cOxSystemSettings settings;
  treeGridTableClient client({"k"}, {treeGridVirtual::type_real}, {{"1"}, {"2"}, {"3"}, {"4"}});
  // The three numbers are the count of values, the rows from one value to the next and the kind;
  // kind 1 marks values already in ascending order, so a descending sort only reverses the row
  // numbers.
  client.keys = {{4, 1, 1}};
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.singleColSorting = true;
  grid.setTotalColIsSortedDescending(0);
  wxTreeGridSorting(grid, client).sort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{3, 2, 1, 0}));
  EXPECT_EQ(client.cellRequests, 0);
}

TEST(wxTreeGridSortingTest, ArrayShapedGridsSortByArithmetic) {
  cOxSystemSettings settings;
  std::vector<std::vector<std::string>> rows;
  for (unsigned a = 0; a < 3; ++a)
    for (unsigned b = 0; b < 4; ++b) rows.push_back({std::to_string(a), std::to_string(b), "v"});
  treeGridTableClient client({"a", "b", "v"}, {treeGridVirtual::type_real, treeGridVirtual::type_real, treeGridVirtual::type_text},
                             rows);
  // The data row is 4 * a + b: a has 3 values 4 rows apart, b has 4 values 1 row apart. With a
  // ascending and b descending, the first block is 3, 2, 1, 0.
  client.keys = {{3, 4, 1}, {4, 1, 1}};
  treeGridTestGeometry grid(settings);
  grid.load(client);
  // Column b is marked first, yet a still varies slowest: the column position decides, not the
  // order of marking.
  grid.setTotalColIsSortedDescending(1);
  grid.setTotalColIsSortedAscending(0);
  wxTreeGridSorting(grid, client).sort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8}));

  // Unsorted, with the second key column shown first: it varies slowest.
  grid.clearSortFlags();
  grid.setTotalColPermutation({1, 0, 2});
  wxTreeGridSorting(grid, client).sort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11}));

  // A sorted column that is not a key column disables the arithmetic.
  grid.setTotalColIsSortedAscending(2);
  std::vector<unsigned> sizes, strides, columns;
  std::vector<bool> inversion, needsSort;
  EXPECT_FALSE(wxTreeGridSorting(grid, client).getVectorsForSimplifiedSorting(sizes, strides, inversion, columns,
                                                                              needsSort));
}

TEST(wxTreeGridSortingTest, KindZeroKeyColumnSortsItsValuesOnly) {
  cOxSystemSettings settings;
  std::vector<std::vector<std::string>> rows;
  const char* names[] = {"c", "a", "b"};
  for (const char* name : names)
    for (unsigned b = 0; b < 2; ++b) rows.push_back({name, std::to_string(b)});
  treeGridTableClient client({"n", "b"}, {treeGridVirtual::type_text, treeGridVirtual::type_real}, rows);
  // Kind 0 means the names need not be in order, so the three names are sorted and whole blocks of
  // two rows move: a is rows 2 and 3, b rows 4 and 5, c rows 0 and 1.
  client.keys = {{3, 2, 0}, {2, 1, 1}};
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.setTotalColIsSortedAscending(0);
  client.cellRequests = 0;
  wxTreeGridSorting(grid, client).sort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{2, 3, 4, 5, 0, 1}));
  EXPECT_LE(client.cellRequests, 12);
}

TEST(wxTreeGridSortingTest, SuppressedRowsStayBehindWholeOrders) {
  cOxSystemSettings settings;
  treeGridTableClient client({"a"}, {treeGridVirtual::type_text}, {{"d"}, {"c"}, {"b"}, {"a"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  // Rows 3 and 0 are shown and return to data order, 0 then 3; the suppressed rows 2 and 1 stay
  // behind them as they were.
  grid.rowPermutation = {3, 0, 2, 1};
  grid.nbOfUnsuppressedRows = 2;  // 2 and 1 suppressed
  wxTreeGridSorting(grid, client).unsort();
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{0, 3, 2, 1}));
}

TEST(wxTreeGridSortingTest, TwoMarkedColumnsUseTheMultiColumnSorterEvenWithSingleColumnSorting) {
  cOxSystemSettings settings;
  treeGridTableClient client({"a", "b"}, {treeGridVirtual::type_text, treeGridVirtual::type_text},
                             {{"x", "2"}, {"x", "1"}, {"w", "3"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.setTotalColIsSortedAscending(0);
  grid.setTotalColIsSortedAscending(1);
  grid.singleColSorting = true;  // marked by another path before the switch
  wxTreeGridSorting(grid, client).sort();
  // Column a alone would give 2, 0, 1; column b puts row 1 before row 0.
  EXPECT_EQ(grid.order(), (std::vector<unsigned>{2, 1, 0}));
  EXPECT_TRUE(client.prepared.empty());  // no single-column sorter was built
}
