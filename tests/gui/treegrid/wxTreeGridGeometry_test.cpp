/*
 * Checks the bookkeeping that places the grid's columns and rows on the screen, without a window.
 * Columns are mapped between total numbers, which count hidden ones too, and effective numbers,
 * which count only the shown ones. Rows go from visible row through the permuted order to the data
 * row, with collapsed groups and filtered rows left out. Several tests write the public fields
 * directly and then have to raise an update flag or clear a map themselves before reading derived
 * values.
 */
#include "gui/treegrid/wxTreeGridGeometry.h"

#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridTestSupport.h"

using ox3::test::treeGridTableClient;
using ox3::test::treeGridTestGeometry;

namespace {

treeGridTableClient threeByFour() {
  return treeGridTableClient({"a", "b", "c"}, {treeGridVirtual::type_text, treeGridVirtual::type_real, treeGridVirtual::type_text},
                             {{"x", "1", "p"}, {"y", "2", "q"}, {"z", "3", "r"}, {"w", "4", "s"}});
}

}  // namespace

TEST(wxTreeGridGeometryTest, EmptyGridHasOneColumnStart) {
  cOxSystemSettings settings;
  treeGridTestGeometry grid(settings);
  grid.dataChanged(false, 0, 0, false);
  EXPECT_EQ(grid.getWidthOfAllActiveCells(), 0u);
  // The list of starts has one entry more than there are columns, the last being the total width,
  // so an empty grid still holds a 0.
  EXPECT_EQ(grid.effectiveColXStart, std::vector<unsigned>{0});
}

TEST(wxTreeGridGeometryTest, ColumnsInsertRemoveAndKeepTheirMaps) {
  cOxSystemSettings settings;
  auto client = threeByFour();
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.insertColumnData(grid.nbOfEffectiveCols, 1, 1);  // at the end: refused
  EXPECT_EQ(grid.nbOfTotalCols, 3u);
  grid.insertColumnData(1, 1, 2);
  EXPECT_EQ(grid.nbOfTotalCols, 5u);
  EXPECT_EQ(grid.effectiveToTotalCol, (std::vector<unsigned>{0, 1, 2, 3, 4}));
  // Two columns of width 70 were inserted before total column 1; the three loaded ones keep their
  // 100.
  EXPECT_EQ(grid.colWidths, (std::vector<int>{100, 70, 70, 100, 100}));
  // The list gives the display place of each total column: column 0 goes to place 4 and column 1
  // to place 0, which is why effective column 0 is total column 1 below.
  grid.setTotalColPermutation({4, 0, 1, 2, 3});
  EXPECT_TRUE(grid.checkIfColumnsHaveBeenPermuted());
  EXPECT_EQ(grid.convertEffectiveToTotalCol(0), 1u);
  grid.flagEffectiveColXStartPositionNeedsUpdate = true;
  // 100 + 70 + 70 + 100 + 100; the order of the columns does not change the sum.
  EXPECT_EQ(grid.getWidthOfAllActiveCells(), 440u);
  grid.removeColumnData(0, 1);
  EXPECT_EQ(grid.nbOfTotalCols, 4u);
  // After a removal the two maps must still be inverse to each other for the shown columns.
  for (unsigned e = 0; e < grid.nbOfEffectiveCols; ++e)
    EXPECT_EQ(grid.totalToEffectiveCol[grid.effectiveToTotalCol[e]], e);
  // An effective number out of range yields the number of total columns, which is no valid index,
  // so callers have to compare before they use the result.
  EXPECT_EQ(grid.convertEffectiveToTotalCol(9), grid.nbOfTotalCols);
}

TEST(wxTreeGridGeometryTest, SelectionKindsExcludeEachOther) {
  cOxSystemSettings settings;
  auto client = threeByFour();
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.setTotalColIsSelected(1, true);
  // Selecting a row drops the column selection, and selectAllColumns() below drops the row in
  // turn.
  grid.setDataRowIsSelected(2, true);
  EXPECT_FALSE(grid.getTotalColIsSelected(1));
  EXPECT_EQ(grid.colSelectionCleared, 1);
  EXPECT_TRUE(grid.checkIfRowsAreSelected());
  grid.selectAllColumns();
  EXPECT_FALSE(grid.getDataRowIsSelected(2));
  EXPECT_TRUE(grid.checkIfMoreThanOneTotalColIsSelected());
  grid.setDataRowIsSelected(99, true);  // ignored
}

TEST(wxTreeGridGeometryTest, SingleColumnSortingMarksOneColumn) {
  cOxSystemSettings settings;
  auto client = threeByFour();
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.setTotalColIsSortedAscending(0);
  grid.setTotalColIsSortedDescending(1);
  // The low three bits hold the state: 32 + 1 is ascending, 32 + 2 descending, 32 + 4 unsorted.
  // Without single column sorting, both marks stay side by side.
  EXPECT_EQ(grid.sortFlags, (std::vector<unsigned>{33, 34, 36}));
  grid.singleColSorting = true;
  grid.setRowHeaderIsSortedAscending();
  grid.setTotalColIsSortedAscending(2);
  // In single column mode the last call resets columns 0 and 1 to unsorted and also clears the row
  // header's sort state.
  EXPECT_EQ(grid.sortFlags, (std::vector<unsigned>{36, 36, 33}));
  EXPECT_EQ(grid.rowHeaderSortState, 0);
}

TEST(wxTreeGridGeometryTest, FontsAndHeaders) {
  cOxSystemSettings settings;
  treeGridTestGeometry grid(settings);
  grid.setEnableColHeader(false);
  grid.setFont("Sans 10", "Sans Bold 10", 13, 13, 10);
  EXPECT_EQ(grid.rowHeight, 17);
  EXPECT_EQ(grid.textOffset, 13);
  EXPECT_EQ(grid.expanderOffset, 3);
  EXPECT_EQ(grid.colHeaderHeight, 0);
  grid.setEnableColHeader(true);
  // The height comes from the font set while the header was off, so enabling it needs no second
  // setFont().
  EXPECT_EQ(grid.colHeaderHeight, 22);
}

TEST(wxTreeGridGeometryTest, ColoursFollowTheSystemCounter) {
  cOxSystemSettings settings;
  treeGridTestGeometry grid(settings);
  const unsigned before = grid.selectedBackgroundColour;
  // With unchanged system settings the call leaves the colours alone; after setSystemColor() the
  // same call computes them anew.
  grid.setColoursIfNecessary(settings);
  EXPECT_EQ(grid.selectedBackgroundColour, before);
  settings.setSystemColor(static_cast<oxSystemSettings::color_type>(14), 0x00FF0000);
  grid.setColoursIfNecessary(settings);
  EXPECT_EQ(grid.selectedHeaderColour, ox3::cOxGuiBase::mixColours(0x00FF0000, grid.backgroundColour));
  EXPECT_EQ(grid.selectedTextColour, grid.textColour);
}

TEST(wxTreeGridGeometryTest, VisibleRowMapSkipsCollapsedGroupsAndFilteredRows) {
  cOxSystemSettings settings;
  treeGridTableClient client({"a"}, {treeGridVirtual::type_text},
                             {{"0"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  wxTreeGridExpander e;
  // The group covers permuted rows 2, 3 and 4. Being collapsed it shows only row 2, so the test
  // lowers the row count by 3 - 1 = 2 itself.
  e.totalPermutedRow = 2;
  e.nbRows = 3;
  e.previousIdentical = 0;
  grid.addExpander(e);
  grid.decrementEffectiveNbOfRows(2);
  grid.updateRowIndexMapIfNecessary(0, 1000);
  EXPECT_EQ(grid.visibleToTotalPermutedRowIndexMap, (std::vector<unsigned>{0, 1, 2, 5, 6, 7}));
  ASSERT_EQ(grid.expanderPositions.size(), 1u);
  EXPECT_EQ(grid.expanderPositions[0], (treeGridGeometry::wxExpanderPosition{2, 0}));
  EXPECT_EQ(grid.convertVisibleToDataRow(3), 5u);
  // Six rows are visible, 0 to 5. Row 6 yields the total row count as the sign for "no row".
  EXPECT_EQ(grid.convertVisibleToTotalRow(6), grid.nbOfTotalRows);

  grid.filtersEnabled = true;
  grid.rowIsShown = {true, false, true, true, true, true, true, true};
  // 8 rows less 2 in the collapsed group less the filtered row 1. The fields are set directly, so
  // the old map has to be cleared for them to take effect.
  grid.effectiveNbOfRows = 5;
  grid.clearVisibleToTotalPermutedRowIndexMap();
  grid.updateRowIndexMapIfNecessary(grid.rowHeight * 2, grid.rowHeight);
  EXPECT_EQ(grid.mapFirstVisibleRow, 2u);
  // The visible rows are now 0, 2, 5, 6, 7. The requested strip starts two rows down and is one
  // row high, yet the map runs on past it, so its size does not tell how many rows fit.
  EXPECT_EQ(grid.visibleToTotalPermutedRowIndexMap, (std::vector<unsigned>{5, 6, 7}));
}

TEST(wxTreeGridGeometryTest, DataChangeKeepsOrderUnlessRowsShrink) {
  cOxSystemSettings settings;
  auto client = threeByFour();
  treeGridTestGeometry grid(settings);
  grid.load(client);
  grid.rowPermutation = {3, 2, 1, 0};
  grid.dataChanged(false, 3, 5, false);
  // A new row is appended behind the existing order. Shrinking to two rows below restores 0, 1,
  // because the old order names rows that no longer exist.
  EXPECT_EQ(grid.rowPermutation, (std::vector<unsigned>{3, 2, 1, 0, 4}));
  grid.dataChanged(false, 3, 2, false);
  EXPECT_EQ(grid.rowPermutation, (std::vector<unsigned>{0, 1}));
  EXPECT_EQ(grid.getTotalRowIndex(1), 1u);
  EXPECT_EQ(grid.getTotalRowIndex(7), 2u);
}

TEST(wxTreeGridGeometryTest, InvertedViewMapsRowsByTheirWidths) {
  cOxSystemSettings settings;
  auto client = threeByFour();
  treeGridTestGeometry grid(settings);
  // Set before load(), which sizes colWidths by it: one width for each data row instead of one for
  // each column.
  grid.rowsAndColumnsInverted = true;
  grid.load(client);
  ASSERT_EQ(grid.colWidths.size(), 4u);  // one width per data row
  grid.colWidths = {10, 20, 30, 40};
  grid.rowPermutation = {3, 2, 1, 0};
  grid.setFlagEffectiveColXStartPositionNeedsUpdate();
  EXPECT_EQ(grid.getWidthOfAllActiveCells(), 100u);
  // The widths follow the permuted rows: row 3 takes 40, row 2 takes 30, row 1 takes 20 and row 0
  // takes 10.
  EXPECT_EQ(grid.effectiveColXStart, (std::vector<unsigned>{0, 40, 70, 90, 100}));
  grid.updateRowIndexMapIfNecessary(45, 30);  // x 45 to 75: rows at 40 and 70
  EXPECT_EQ(grid.mapFirstVisibleRow, 1u);
  EXPECT_EQ(grid.visibleToTotalPermutedRowIndexMap, (std::vector<unsigned>{1, 2}));
  EXPECT_EQ(grid.convertVisibleToDataRow(2), 1u);
}

TEST(wxTreeGridGeometryTest, FewerColumnsShowEveryColumnAgain) {
  cOxSystemSettings settings;
  auto client = threeByFour();
  treeGridTestGeometry grid(settings);
  grid.load(client);
  // Hide column 1: shown order 0, 2.
  grid.nbOfEffectiveCols = 2;
  grid.effectiveToTotalCol = {0, 2};
  // Total column 1 gets place 2, which lies beyond the two shown places 0 and 1, and so becomes
  // hidden.
  grid.setTotalColPermutation({0, 2, 1});
  ASSERT_FALSE(grid.colIsShown[1]);
  grid.dataChanged(false, 2, 4, false);
  EXPECT_EQ(grid.nbOfEffectiveCols, 2u);
  EXPECT_EQ(grid.colIsShown, (std::vector<bool>{true, true}));
  EXPECT_EQ(grid.effectiveToTotalCol, (std::vector<unsigned>{0, 1}));
  // More columns later: appended after the shown ones, hidden ones move up.
  grid.nbOfEffectiveCols = 1;
  grid.effectiveToTotalCol = {1};
  grid.setTotalColPermutation({1, 0});
  grid.dataChanged(false, 3, 4, false);
  EXPECT_EQ(grid.effectiveToTotalCol, (std::vector<unsigned>{1, 2}));
  // The new column 2 takes effective place 1, right after the shown column 1, and the hidden
  // column 0 moves from place 1 to 2.
  EXPECT_EQ(grid.totalToEffectiveCol, (std::vector<unsigned>{2, 0, 1}));
  EXPECT_EQ(grid.getNumberOfHiddenCols(), 1u);
}
