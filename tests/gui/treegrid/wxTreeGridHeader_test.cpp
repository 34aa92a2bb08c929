/*
 * Checks the menus, labels, selection, sort clicks and drags that the grid headers share, using a
 * column header placed in a window. The geometry and the client keep logs of the calls they
 * receive, and most results are read from the end of those logs. The header carries state from one
 * call to the next: the column its menu was built for, the deselection waiting for the button
 * release, and the point where a drag began. The order of calls within a test therefore matters.
 */
#include "gui/treegrid/wxTreeGridHeader.h"

#include <gtest/gtest.h>

#include "gui/treegrid/wxTreeGridColHeader.h"
#include "gui/treegrid/wxTreeGridRowHeader.h"
#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

// "label" of every entry of a menu, sub-menus as "Sub/label", disabled
// entries with a leading "-"; separators as "|".
std::vector<std::string> entries(const ox3::cOxMenuEntry& menu, const std::string& prefix = "") {
  std::vector<std::string> out;
  for (const ox3::cOxMenuEntry& e : menu.items) {
    if (e.type == ox3::oxMenuEntry::separator) {
      out.push_back("|");
    } else if (e.type == ox3::oxMenuEntry::sub_menu) {
      // Recursion hands the path down as the prefix. The "-" is put in front of the whole path, as
      // in "-Sorting/Don't Sort".
      for (const std::string& s : entries(e, prefix + std::string(e.label) + "/")) out.push_back(s);
    } else {
      out.push_back((e.enabled ? "" : "-") + prefix + std::string(e.label));
    }
  }
  return out;
}

// The shared header operations, run through a column header in a window.
class wxTreeGridHeaderTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    if (IsSkipped()) return;
    header = new wxTreeGridColHeader(grid, *client, *geometry);
    header->resize(0, 0, 480, 30);
  }

  std::vector<std::string> colMenu(unsigned col) {
    ox3::cOxMenuEntry menu;
    return header->buildColHeaderMenu(col, menu) ? entries(menu) : std::vector<std::string>{"<none>"};
  }

  wxTreeGridColHeader* header = nullptr;
};

using strings = std::vector<std::string>;

TEST_F(wxTreeGridHeaderTest, ColumnMenuOffersWhatTheSwitchesAllow) {
  // Reordering is on from the start, so it has to be switched off to get a grid that offers
  // nothing.
  geometry->reorderingAllowed = false;
  EXPECT_EQ(colMenu(0), strings{"<none>"}) << "no menu switch on, nothing offered";
  geometry->menuTitleShown = true;
  EXPECT_EQ(colMenu(0), (strings{"Voltage", "|"})) << "a title alone is still shown";
  geometry->menuTitleShown = false;

  geometry->hidingAllowed = true;
  geometry->sortingAllowed = true;
  geometry->filtersEnabled = true;
  geometry->findTextInMenu = true;
  geometry->reorderingAllowed = true;
  // Entries that would have no effect stay visible but disabled: column 0 cannot move left,
  // nothing is hidden, and neither a sort nor a changed order could be undone.
  EXPECT_EQ(colMenu(0), (strings{"Hide Column", "-Show All Columns", "Sorting/Sort Ascending",
                                 "Sorting/Sort Descending", "-Sorting/Don't Sort", "-Column Order/Move Left",
                                 "Column Order/Move Right", "-Column Order/Restore Default Order",
                                 "Filter/Define Filters", "-Filter/Clear Filters", "Find Text"}));
  // Entry 6 is "Move Right", disabled here because column 2 is the last one.
  EXPECT_EQ(colMenu(2)[6], "-Column Order/Move Right");

  geometry->sortingAllowed = false;
  geometry->filtersEnabled = false;
  geometry->findTextInMenu = false;
  // In the inverted view the column header stands for data rows, so the same entries speak of rows
  // and of up and down.
  geometry->rowsAndColumnsInverted = true;
  EXPECT_EQ(colMenu(1), (strings{"Hide Row", "-Show All Rows", "Row Order/Move Up", "Row Order/Move Down",
                                 "-Row Order/Restore Default Order"}));
  geometry->rowsAndColumnsInverted = false;

  // Titled menus name the column in the sort entries; a sorted column's
  // own state is disabled.
  geometry->hidingAllowed = geometry->reorderingAllowed = false;
  // With sorting as the only group left, its entries stand directly in the menu instead of in a
  // "Sorting" sub-menu.
  geometry->sortingAllowed = geometry->menuTitleShown = true;
  geometry->setTotalColIsSortedDescending(1);
  EXPECT_EQ(colMenu(1), (strings{"Current", "|", "Sort Current Ascending", "-Sort Current Descending",
                                 "Don't Sort Current"}));
  geometry->sortingAllowed = geometry->menuTitleShown = false;
  // The first name is for the low level, the second for the high level, which is listed first. The
  // entries appear although sortingAllowed was just switched off.
  geometry->enableLevelDependentSorting("Rows", "Groups");
  EXPECT_EQ(colMenu(0), (strings{"Sort Groups Ascending", "Sort Groups Descending", "-Don't Sort Groups",
                                 "Sort Rows Ascending", "Sort Rows Descending", "-Don't Sort Rows"}));
}

TEST_F(wxTreeGridHeaderTest, RightOfTheLastColumnOnlyHiddenColumnsAreOffered) {
  geometry->hidingAllowed = true;
  geometry->clientEntries = {4};
  // Column 3 lies right of the three columns. With none hidden there is nothing to bring back, and
  // the client's entry is not offered there either.
  EXPECT_EQ(colMenu(3), strings{"<none>"});
  // Places total column 1 behind the two shown columns, which hides it and at the same time
  // departs from the default order.
  geometry->setTotalColPermutation({0, 2, 1});
  geometry->effectiveToTotalCol = {0, 2};
  geometry->nbOfEffectiveCols = 2;
  EXPECT_EQ(colMenu(2), strings{"Show All Columns"});
  EXPECT_EQ(colMenu(0), (strings{"Hide Column", "Show All Columns", "-Column Order/Move Left",
                                 "Column Order/Move Right", "Column Order/Restore Default Order", "Client 4"}));
}

TEST_F(wxTreeGridHeaderTest, ChosenEntriesActOnTheColumnTheMenuWasBuiltFor) {
  geometry->sortingAllowed = true;
  geometry->clientEntries = {4};
  ox3::cOxMenuEntry menu;
  // The handler receives only an entry id, so the header has to remember column 1 from this call.
  ASSERT_TRUE(header->buildColHeaderMenu(1, menu));
  // The cases share one header and run in this order; "inverseSorting" for ascending depends on
  // the descending sort just before it.
  struct {
    int id;
    std::string expected;
  } cases[] = {
      {wxTreeGridHeader::menuHideColumn, "hideColumn 1"},
      {wxTreeGridHeader::menuMoveLeft, "moveColumns 1 0"},
      {wxTreeGridHeader::menuMoveRight, "moveColumns 1 2"},
      {wxTreeGridHeader::menuSortDescending, "reSort 1"},
      // Ascending after descending reverses the order in place.
      {wxTreeGridHeader::menuSortAscending, "inverseSorting 1"},
      {wxTreeGridHeader::menuUnsorted, "reSort 1"},
      {wxTreeGridHeader::menuHighAscending, "reSortHigh"},
      {wxTreeGridHeader::menuFindText, "findText 1"},
      {wxTreeGridHeader::menuDefineFilters, "showFilterDialog 1"},
      {wxTreeGridHeader::menuClearFilters, "clearColFilters 1"},
  };
  for (const auto& c : cases) {
    header->handleMenuSelection(c.id);
    EXPECT_EQ(geometry->last(), c.expected) << c.id;
  }
  EXPECT_FALSE(geometry->checkTotalColIsSorted(1));
  // 56 is 8 + 16 + 32, the bits of the high level, and 8 among them is ascending. The low level
  // was set to unsorted two sorting steps earlier and is not touched by this.
  EXPECT_EQ(geometry->sortFlags[1] & 56u, 8u) << "the high level is marked apart from the low level";

  header->on_commandEvent(wxTreeGridHeader::clientMenuIdBase + 4);
  // The client gets its own number 4 back, with the menu's base already subtracted, next to the
  // column.
  EXPECT_EQ(client->log.back(), "colAction 1 4");
  const size_t before = geometry->log.size();
  // Neither id belongs to an action, so the log must not grow.
  header->handleMenuSelection(0);
  header->handleMenuSelection(wxTreeGridHeader::menuTitle);
  EXPECT_EQ(geometry->log.size(), before);
}

TEST_F(wxTreeGridHeaderTest, RowMenuAndRowLabels) {
  ox3::cOxMenuEntry menu;
  // Without a selected or a suppressed row both entries are there but disabled; selecting row 2
  // below enables the second.
  ASSERT_TRUE(header->buildRowHeaderMenu(0, menu));
  EXPECT_EQ(entries(menu), (strings{"-Show All Suppressed Rows", "-Suppress Selected Rows"}));
  geometry->setDataRowIsSelected(2, true);
  geometry->rowHeaderSorting = geometry->sortingAllowed = true;
  ASSERT_TRUE(header->buildRowHeaderMenu(0, menu));
  EXPECT_EQ(entries(menu), (strings{"Sort Ascending", "Sort Descending", "-Don't Sort", "-Show All Suppressed Rows",
                                    "Suppress Selected Rows"}));
  header->handleMenuSelection(wxTreeGridHeader::menuRowSortDescending);
  EXPECT_EQ(geometry->rowHeaderSortState, 2);
  // Column -1 stands for the row header in a sort request.
  EXPECT_EQ(geometry->last(), "reSort -1");

  std::string label;
  header->getRowLabel(0, label);
  // The default label is the row plus firstRowNumber, 0 + 1 here; with firstRowNumber 0, row 7
  // becomes "7".
  EXPECT_EQ(label, "1");
  geometry->firstRowNumber = 0;
  header->getRowLabel(7, label);
  EXPECT_EQ(label, "7");
  geometry->clientRowLabels = true;
  client->rowLabels = {"CH0", "CH1", "CH2", "CH3", "CH4"};
  header->getRowLabel(3, label);
  EXPECT_EQ(label, "CH3");
  header->getRowLabel(5, label);
  // Row 5 has no entry among the five client labels. The string still held "CH3", so the label
  // must be emptied, not just left alone.
  EXPECT_EQ(label, "");
}

TEST_F(wxTreeGridHeaderTest, AClickOnASelectedColumnDeselectsOnRelease) {
  geometry->colSelectionEnabled = true;
  // The two flags stand for shift and ctrl. The result is false because the click was not used for
  // sorting.
  EXPECT_FALSE(header->processColSelection(1, false, false, 150, 20));
  EXPECT_TRUE(geometry->getTotalColIsSelected(1));
  EXPECT_EQ(client->log.back(), "colSelected 1 all");
  header->processLeftUpScheduledOperations();
  EXPECT_TRUE(geometry->getTotalColIsSelected(1)) << "nothing scheduled for a fresh selection";

  // Shift extends the selection from column 1 to column 2 and keeps both.
  header->processColSelection(2, true, false, 250, 20);
  EXPECT_TRUE(geometry->getTotalColIsSelected(2));
  header->clearScheduledOperations();
  // Ctrl on a selected column removes just that one, and only when the release is processed. The
  // client is told without "all", which marks plain clicks that concern the whole selection.
  header->processColSelection(2, false, true, 250, 20);
  header->processLeftUpScheduledOperations();
  EXPECT_FALSE(geometry->getTotalColIsSelected(2));
  EXPECT_TRUE(geometry->getTotalColIsSelected(1));
  EXPECT_EQ(client->log.back(), "colDeselected 2");

  header->clearScheduledOperations();
  // Column 1 is the only one still selected, so a plain click on it leaves nothing selected after
  // the release.
  header->processColSelection(1, false, false, 150, 20);
  header->processLeftUpScheduledOperations();
  EXPECT_FALSE(geometry->getTotalColIsSelected(1));
  EXPECT_EQ(client->log.back(), "colDeselected 1 all");

  // Without multiple selection a shift click is a plain click.
  geometry->multipleSelection = false;
  header->processColSelection(0, false, false, 50, 20);
  header->processColSelection(2, true, false, 250, 20);
  EXPECT_FALSE(geometry->getTotalColIsSelected(0));
  EXPECT_TRUE(geometry->getTotalColIsSelected(2));
}

TEST_F(wxTreeGridHeaderTest, RowSelectionByHeaderClicks) {
  // Row clicks name visible rows, so the map that leads to data rows is filled first.
  geometry->updateRowIndexMapIfNecessary(0, 200);
  header->processRowSelection(1, false, false);
  // Shift selects the whole range from the row clicked before, 1 to 3, including row 2 between
  // them.
  header->processRowSelection(3, true, false);
  for (unsigned r : {1u, 2u, 3u}) EXPECT_TRUE(geometry->getDataRowIsSelected(r)) << r;
  EXPECT_FALSE(geometry->getDataRowIsSelected(0));
  header->clearScheduledOperations();
  header->processRowSelection(2, false, true);
  header->processLeftUpScheduledOperations();
  EXPECT_FALSE(geometry->getDataRowIsSelected(2));
  EXPECT_EQ(client->log.back(), "rowDeselected 2");
  // A plain click on an unselected row replaces the selection at once, without waiting for the
  // release.
  header->processRowSelection(4, false, false);
  EXPECT_TRUE(geometry->getDataRowIsSelected(4));
  EXPECT_FALSE(geometry->getDataRowIsSelected(1));
  EXPECT_EQ(client->log.back(), "rowSelected 4 all");
  const size_t before = client->log.size();
  header->processRowSelection(9, false, false);
  EXPECT_EQ(client->log.size(), before) << "a row beyond the grid changes nothing";
}

TEST_F(wxTreeGridHeaderTest, SortIndicatorClicksCycleAscendingDescendingNeverUnsorted) {
  geometry->sortingAllowed = geometry->sortByHeaderClick = true;
  // Column 1 spans 100 to 200; its indicator 184 < x < 200, 0 <= y < 12.
  bool overSort = false, overExpander = false;
  // Both borders are excluded, so the indicator begins at x = 185 and ends at 199.
  for (int x : {184, 200}) {
    header->checkOverSortIndicator(1, x, 5, overSort, overExpander);
    EXPECT_FALSE(overSort) << x;
  }
  header->checkOverSortIndicator(1, 185, 11, overSort, overExpander);
  EXPECT_TRUE(overSort);
  header->checkOverSortIndicator(1, 185, 12, overSort, overExpander);
  EXPECT_FALSE(overSort);
  // At a header height of 21 the limit in y drops from 12 to 10: 9 still hits, 10 no longer does.
  geometry->colHeaderHeight = 21;
  header->checkOverSortIndicator(1, 185, 9, overSort, overExpander);
  EXPECT_TRUE(overSort);
  header->checkOverSortIndicator(1, 185, 10, overSort, overExpander);
  EXPECT_FALSE(overSort) << "a low header has a shorter indicator";
  geometry->colHeaderHeight = 30;

  // Only the first click has to sort; the following ones switch between ascending and descending
  // by reversing the existing order.
  const strings expected = {"reSort 1", "inverseSorting 1", "inverseSorting 1", "inverseSorting 1"};
  for (const std::string& e : expected) {
    // True tells that the click went to the sort indicator and was not taken as a selection.
    EXPECT_TRUE(header->processColSelection(1, false, false, 190, 5));
    EXPECT_EQ(geometry->last(), e);
    EXPECT_TRUE(geometry->checkTotalColIsSorted(1));
  }
  client->unsortable = {false, false, true};
  // 290 lies as far inside column 2 as 190 does inside column 1, so only the client's refusal
  // explains the miss.
  header->checkOverSortIndicator(2, 290, 5, overSort, overExpander);
  EXPECT_FALSE(overSort) << "the client may refuse";
}

TEST_F(wxTreeGridHeaderTest, DragsStartOnlyPastTheDragDistance) {
  header->initDragStartPosition(50, 10);
  EXPECT_FALSE(header->startColDragAndDrop(90, 10, 0, false)) << "distance 0 never drags";
  geometry->colDragDistance = 4;
  // 4 pixels along both axes are not enough: the axes are compared one by one and must exceed the
  // distance, so 5 pixels in x alone start the drag below.
  EXPECT_FALSE(header->startColDragAndDrop(54, 14, 0, false));
  EXPECT_TRUE(header->startColDragAndDrop(55, 10, 0, false));
  EXPECT_EQ(client->log.back(), "colDragged 0");
  header->rightPressed = true;
  // The pointer moved 5 pixels up from y = 10, so movement counts in either direction. With the
  // right button down the client gets a different call.
  EXPECT_TRUE(header->startColDragAndDrop(50, 5, 2, false));
  EXPECT_EQ(client->log.back(), "colDraggedRight 2");
  EXPECT_TRUE(header->rightDragStarted);
  EXPECT_FALSE(header->startColDragAndDrop(50, 0, 3, false));
}

}  // namespace
}  // namespace ox3::test
