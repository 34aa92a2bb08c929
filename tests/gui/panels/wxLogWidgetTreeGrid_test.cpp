/*
 * Drives the log grid inside a real window and reads back what it would display and what it
 * reports to its owner. Messages are queued, then transferred by writeStoredMessages, which also
 * updates the row count and the sorted order. Cell values are asked for by row index, while
 * rowPermutation gives the order on screen, so the tests go through shownTexts() for anything
 * about order. Selection and activation arrive in a recording owner and are checked there
 * afterwards.
 */
#include "gui/panels/wxLogWidgetTreeGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridColHeader.h"
#include "tests/gui/backend/gtkControlTestSupport.h"
#include "tests/support/oxTestTimeZone.h"

namespace ox3::test {
namespace {

// One reported item. Only selection reports carry a flag, so activations are stored with false.
struct cRecordedItem {
  unsigned severity;
  unsigned long long timeStamp;
  std::string text;
  unsigned identifier;
  bool flag;
};

// Keeps activations and selections in separate lists, so that a test can count each kind. The
// other callbacks have to be overridden but play no part here.
class cLogOwner : public wxLogWidgetImplCallback {
 public:
  void logWidgetVirtualSetSeverity(unsigned) override {}
  void logWidgetVirtualClearLog() override {}
  void logWidgetVirtualDefineLogFile(const std::string&) override {}
  void logWidgetVirtualItemActivated(unsigned severity, unsigned long long timeStamp, std::string text,
                                     unsigned identifier) override {
    activated.push_back({severity, timeStamp, text, identifier, false});
  }
  void logWidgetVirtualItemSelected(unsigned severity, unsigned long long timeStamp, std::string text,
                                    unsigned identifier, bool flag) override {
    selected.push_back({severity, timeStamp, text, identifier, flag});
  }

  std::vector<cRecordedItem> activated, selected;
};

class wxLogWidgetTreeGridWallClockTest : public cControlWindowTest {
 public:
  void SetUp() override {
    cControlWindowTest::SetUp();
    // A skip or fatal failure inside the base SetUp ends just that function, so it has to be
    // checked again before the window is used.
    if (IsSkipped() || HasFatalFailure()) return;
    grid = new wxLogWidgetTreeGrid(owner, 1000);
    // The grid holds a plain pointer to a member of the fixture, so the fixture must outlive any
    // report from the grid.
    grid->callBack = &owner_;
    place(grid, 0, 0, 380, 280);
  }
  // Messages in the order the table shows them (no groups: every row is
  // a top-level row, in the grid's row order).
  std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    // The text is in the last column whether or not the time column is shown.
    const unsigned message = grid->messages.getNumberOfColumns() - 1;
    for (unsigned row : grid->rowPermutation) texts.push_back(grid->treeGridVirtualGetValue(message, row));
    return texts;
  }

  cLogOwner owner_;
  wxLogWidgetTreeGrid* grid = nullptr;
};

TEST_F(wxLogWidgetTreeGridWallClockTest, ShowsTheTransferredMessagesWithIconsAndThreshold) {
  EXPECT_EQ(grid->nbOfTotalCols, 3u);
  EXPECT_EQ(grid->nbOfTotalRows, 0u);
  grid->addPendingMessage(1000, 0, "info", 0);
  grid->addPendingMessage(2000, 4, "warning", 0);
  grid->addPendingMessage(3000, 2, "error", 7);
  EXPECT_EQ(grid->nbOfTotalRows, 0u);  // pending messages stay invisible
  grid->writeStoredMessages();
  // The initial threshold lets severities 0 and 2 through and holds back 4. Raising it to 6 below
  // brings the stored warning into view at its old place between the two.
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"info", "error"}));
  // Repeated requests must hand back the same bitmap object.
  EXPECT_EQ(grid->treeGridVirtualGetBitmap(0, 1), grid->treeGridVirtualGetBitmap(0, 1));
  EXPECT_NE(grid->treeGridVirtualGetBitmap(0, 0), nullptr);
  EXPECT_EQ(grid->treeGridVirtualGetBitmap(2, 0), nullptr);
  // Row 9 does not exist and gets no icon, and neither does the text column in the line before.
  EXPECT_EQ(grid->treeGridVirtualGetBitmap(0, 9), nullptr);

  grid->setSeverity(6);
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"info", "warning", "error"}));
  grid->setFlagShowTimeColumn(false);
  EXPECT_EQ(grid->nbOfTotalCols, 2u);
  EXPECT_EQ(grid->colLabels[1], "Message");
  // Header numbers count the time column even while it is hidden: header 2 ends up as label 1.
  // Number 7 has no column and changes nothing.
  grid->setColumnHeader(2, "Text");
  grid->setColumnHeader(7, "ignored");
  EXPECT_EQ(grid->colLabels[1], "Text");

  grid->clearMessages();
  EXPECT_EQ(grid->nbOfTotalRows, 0u);
}

TEST_F(wxLogWidgetTreeGridWallClockTest, SortingBySeverityKeepsCountingRowsUnderTheirMessages) {
  grid->setSeverity(6);
  grid->supressIdenticalMessages(5);
  EXPECT_TRUE(grid->simplifiedSortingDisabled);
  // Five messages become four rows: "low" with one repeat and "high" with two. The first letter
  // picks severity 4 or 1.
  for (const char* text : {"low", "low", "high", "high", "high"})
    grid->addPendingMessage(0, text[0] == 'l' ? 4 : 1, text, 0);
  grid->writeStoredMessages();
  ASSERT_EQ(grid->nbOfTotalRows, 4u);
  for (bool ascending : {true, false}) {
    // Old flags are cleared first, so that column 0 carries one direction at a time.
    grid->clearSortFlags();
    if (ascending)
      grid->setTotalColIsSortedAscending(0);
    else
      grid->setTotalColIsSortedDescending(0);
    grid->sort();
    const std::vector<std::string> texts = shownTexts();
    const std::string once = wxLogWidgetMessageList::suppressionText(1);
    const std::string twice = wxLogWidgetMessageList::suppressionText(2);
    // Turning the ascending order upside down would put each count row above its message. The
    // descending expectation shows that messages change places while their count rows stay below
    // them.
    if (ascending)
      EXPECT_EQ(texts, (std::vector<std::string>{"high", twice, "low", once}));
    else
      EXPECT_EQ(texts, (std::vector<std::string>{"low", once, "high", twice}));
  }
}

// Every label of the menu and its sub-menus.
void collectLogGridMenuLabels(const ox3::cOxMenuEntry& menu, std::vector<std::string>& labels) {
  // Parents come before their children. The labels are appended, so the caller starts with an
  // empty list.
  for (const ox3::cOxMenuEntry& item : menu.items) {
    labels.push_back(item.label);
    collectLogGridMenuLabels(item, labels);
  }
}

TEST_F(wxLogWidgetTreeGridWallClockTest, NewMessagesTakeTheirPlaceInTheChosenSortOrder) {
  grid->setSeverity(6);
  // The sort column is chosen while the grid is empty, and sort() is not called in this test: the
  // transfer of messages has to apply the order by itself.
  grid->setTotalColIsSortedAscending(0);
  grid->addPendingMessage(0, 4, "warning", 0);
  grid->writeStoredMessages();
  grid->addPendingMessage(0, 1, "fatal", 0);
  grid->addPendingMessage(0, 3, "error", 0);
  grid->writeStoredMessages();
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"fatal", "error", "warning"}));

  // One sorting offered per column: the grid's own, without a second set
  // of entries for a nameless sort level.
  ox3::cOxMenuEntry menu;
  ASSERT_TRUE(grid->colHeader->buildColHeaderMenu(0, menu));
  std::vector<std::string> labels;
  collectLogGridMenuLabels(menu, labels);
  // The search is case-sensitive, so an entry reading "Descending" is not counted.
  EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                          [](const std::string& l) { return l.find("Ascending") != std::string::npos; }),
            1);
}

TEST_F(wxLogWidgetTreeGridWallClockTest, ReportsSelectionActivationAndTheElapsedTimeMenu) {
  // The identifier is 2^32 + 7, wider than the unsigned the owner receives. The reports below
  // therefore carry 7, the low 32 bits.
  grid->addPendingMessage(5000, 1, "fatal", 0x100000007ull);
  grid->writeStoredMessages();
  grid->selectRow(0, true);
  ASSERT_EQ(owner_.selected.size(), 1u);
  EXPECT_EQ(owner_.selected[0].severity, 1u);
  EXPECT_EQ(owner_.selected[0].timeStamp, 5000u);
  EXPECT_EQ(owner_.selected[0].text, "fatal");
  EXPECT_EQ(owner_.selected[0].identifier, 7u);
  grid->treeGridVirtualElementActivated(2, 0);
  ASSERT_EQ(owner_.activated.size(), 1u);
  EXPECT_EQ(owner_.activated[0].identifier, 7u);

  grid->treeGridVirtualRowDeselected(3, true);
  ASSERT_EQ(owner_.selected.size(), 2u);
  EXPECT_EQ(owner_.selected[1].text, "");
  EXPECT_TRUE(owner_.selected[1].flag);
  // Row 0 exists, and deselecting it reports nothing. Row 3 above does not exist, and its
  // deselection was reported as an empty item with the flag passed on.
  grid->treeGridVirtualRowDeselected(0, true);
  EXPECT_EQ(owner_.selected.size(), 2u);

  ox3::cOxMenuEntry menu;
  // The text column adds no entry; the single one comes from the time column. Its id is the base
  // 100 plus action 11, and the action is later executed without the base, as 11.
  grid->treeGridVirtualAppendMenuItemsToColMenu(2, menu, 100);
  grid->treeGridVirtualAppendMenuItemsToColMenu(1, menu, 100);
  ASSERT_EQ(menu.items.size(), 1u);
  EXPECT_EQ(menu.items[0].id, 111);
  EXPECT_EQ(menu.items[0].label, "Use Elapsed Time");
  // The zone is fixed for the rest of the test, because the absolute time is shown as local time.
  // A stamp of 5000 milliseconds then reads five seconds past midnight on January 1.
  oxTestTimeZone utc("UTC");
  const std::string absolute = grid->treeGridVirtualGetValue(1, 0);
  EXPECT_EQ(absolute, "Jan 01, 00:00:05");
  grid->treeGridVirtualExecuteColMenuAction(1, 11);
  EXPECT_TRUE(grid->messages.flagUseElapsedTime);
  EXPECT_NE(grid->treeGridVirtualGetValue(1, 0), absolute);
}

}  // namespace
}  // namespace ox3::test
