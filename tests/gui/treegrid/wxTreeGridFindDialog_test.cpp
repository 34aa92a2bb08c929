/*
 * Runs the find dialog in its real modal loop and checks which data rows its searches select. The
 * fixture shows a four-row, two-column table in a reversed row order, and run() queues a timer
 * that feeds commands to the dialog's bar while showDialogModal() holds the caller. Selections are
 * read from the table, and the settings object outlives the dialog, so both can be checked after
 * it has closed.
 */
#include "gui/treegrid/wxTreeGridFindDialog.h"

#include <gtest/gtest.h>

#include "gui/treegrid/wxSimpleTreeGrid.h"
#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

using namespace genericFindReplaceDialog;
using treeGridFindDialog::cDialogImpl;

// The find dialog over a shown table, sorted so that row order and data
// rows differ.
class wxTreeGridFindDialogWallClockTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    // A skip in the base SetUp() returns only from that function, so without this test the table
    // would be built on a fixture that was not set up.
    if (IsSkipped()) return;
    table = new wxSimpleTreeGrid(grid);
    table->setSize(4, 2);
    table->setColHeader(0, "Channel");
    // Cells run row by row: data row 0 is "ch ab" and "1", data row 2 is "AB" and "3".
    table->cells = {"ch ab", "1", "xyz", "2", "AB", "3", "abc", "4"};
    table->dataChanged(false, false);
    table->resizeWidget(0, 0, 300, 200);
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return table->checkWidgetIsShown(); }));
    table->rowPermutation = {3, 2, 1, 0};
  }
  // Opens the dialog on column 0, runs step inside it, then closes it
  // through the bar's "Close Dialog" command.
  void run(cGenericFindReplaceDialogConfiguration* settings, const std::function<void(cDialogImpl&)>& step) {
    wxTreeGridFindDialog dialog(table, settings, *table, 0, 0);
    cDialogImpl& bar = *dialog.contents->bar;
    bool fired = false;
    // Both timers must be queued before showDialogModal(), which returns only once the dialog is
    // closed.
    gtkTestLater(100, [&] {
      // A failed ASSERT inside step leaves only step itself, so the close command below still
      // runs.
      step(bar);
      bar.on_commandEvent(cmd_close);
    });
    // Ends the modal loop if the close command did not, so that a failure cannot hang the test
    // run.
    const guint fallback = gtkTestLater(5000, [&] {
      fired = true;
      dialog.contents->closeDialog();
    });
    dialog.showDialogModal();
    // A fallback that has run is no longer removed here, as its source id may be gone by then.
    if (!fired) g_source_remove(fallback);
  }
  std::vector<unsigned> selected() const {
    std::vector<unsigned> rows;
    for (unsigned r = 0; r < 4; ++r)
      if (table->getDataRowIsSelected(r)) rows.push_back(r);
    return rows;
  }

  wxSimpleTreeGrid* table = nullptr;
};

TEST_F(wxTreeGridFindDialogWallClockTest, FindNextSelectsMatchingRowsInTheSortedOrder) {
  cGenericFindReplaceDialogConfiguration settings;
  std::vector<std::vector<unsigned>> found;
  run(&settings, [&](cDialogImpl& bar) {
    EXPECT_EQ(bar.search.totalColumn, 0u);
    bar.getControls()->setSearchText("ab");
    for (int i = 0; i < 4; ++i) {
      bar.on_commandEvent(cmd_find_next);
      found.push_back(selected());
    }
    // The fourth step wrapped to data row 3 at the top, so one step back wraps to data row 0 at
    // the bottom.
    bar.on_commandEvent(cmd_find_previous);
    found.push_back(selected());
  });
  // Order 3, 2, 1, 0: "abc", "AB", "xyz", "ch ab".
  EXPECT_EQ(found, (std::vector<std::vector<unsigned>>{{3}, {2}, {0}, {3}, {0}}));
  EXPECT_EQ(settings.currentSearchString, "ab");
  EXPECT_EQ(settings.searchHistory.front(), "ab");
}

TEST_F(wxTreeGridFindDialogWallClockTest, OptionsMenuListsTheColumnsAndChoosesOne) {
  cGenericFindReplaceDialogConfiguration settings;
  run(&settings, [&](cDialogImpl& bar) {
    ox3::cOxMenuEntry* menu = bar.getButtonBar()->findButtonMenu(cmd_options);
    ASSERT_NE(menu, nullptr);
    // One command and two columns: entry 1 stands for column 0, entry 2 for column 1.
    ASSERT_EQ(menu->items.size(), 3u);
    EXPECT_EQ(std::string(menu->items[0].label), "Find from top");
    EXPECT_EQ(std::string(menu->items[2].label), "Column 2") << "the grid names a column without label";
    EXPECT_FALSE(menu->items[1].enabled) << "the chosen column";
    bar.on_commandEvent(cDialogImpl::firstColumnId + 1);
    EXPECT_EQ(bar.search.totalColumn, 1u);
    // "3" occurs only in column 1, in data row 2, so a search still on column 0 would select
    // nothing.
    bar.getControls()->setSearchText("3");
    bar.on_commandEvent(cmd_find_next);
  });
  EXPECT_EQ(selected(), std::vector<unsigned>{2});
}

}  // namespace
}  // namespace ox3::test
