/*
 * Opens the real filter dialog modally over the fixture's grid, edits it from a timer callback and
 * closes it by clicking OK or Cancel. The edits act on the dialog's own copy of the rules, and the
 * tests check that only OK carries them back to the geometry. The modal call blocks, so the steps
 * have to be scheduled before the dialog is shown.
 */
#include "gui/treegrid/wxTreeGridFilterDialog.h"

#include <gtest/gtest.h>

#include "gui/backend/gtkOxButton.h"
#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

using treeGridFilterDialog::wxDialog;

// The filter dialog over the fixture's grid (texts a to e in column 2),
// driven through its real buttons.
class wxTreeGridFilterDialogWallClockTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    if (IsSkipped()) return;
    // A second "b" among the five rows leaves four distinct texts: a, b, c and e.
    client->rows[3][2] = "b";
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return grid->checkWidgetIsShown(); }));
  }
  // Opens the dialog of a column, runs step inside it and then presses the
  // button with id.
  void run(int column, long id, const std::function<void(wxDialog&)>& step) {
    wxTreeGridFilterDialog dialog(grid, *geometry, *client, column);
    wxDialog& contents = *dialog.contents;
    gtkTestLater(100, [&] {
      step(contents);
      gtkOxButton* button = contents.buttons->findButton(id);
      // A failed assertion leaves only this callback, with the dialog still open. The fallback
      // timer below then closes it.
      ASSERT_NE(button, nullptr);
      gtk_button_clicked(GTK_BUTTON(button->getGtkWidget()));
    });
    bool fired = false;
    const guint fallback = gtkTestLater(5000, [&] {
      fired = true;
      contents.closeDialog();
    });
    dialog.showDialogModal();
    // The fallback refers to locals of this function, so it must not stay scheduled after the
    // return.
    if (!fired) g_source_remove(fallback);
  }
};

TEST_F(wxTreeGridFilterDialogWallClockTest, OkWritesTheEditedChecksBackAndAppliesThem) {
  geometry->defineFilterRules(2, {"c"}, {});
  run(2, wxDialog::okId, [&](wxDialog& d) {
    wxTreeGridImpl& dialogGrid = *d.grid->mGrid;
    // Six fixed rows come first, then the All row and the texts, which puts a, b, c and e at rows
    // 7 to 10.
    EXPECT_EQ(dialogGrid.nbOfTotalRows, 6u + 1 + 4) << "four distinct texts";
    EXPECT_EQ(d.grid->treeGridVirtualGetValue(0, 8), "b");
    EXPECT_FALSE(d.grid->treeGridVirtualGetBooleanValue(1, 9)) << "c comes in hidden";
    // The user selects "a" and clears its box.
    dialogGrid.selectRow(7, true);
    d.grid->treeGridVirtualToggleBooleanValue(1, 7);
  });
  EXPECT_EQ(geometry->filterRules[2].hiddenTexts, (std::set<std::string>{"a", "c"}));
  EXPECT_EQ(geometry->last(), "updateFilterRules");
}

TEST_F(wxTreeGridFilterDialogWallClockTest, CancelLeavesTheFiltersAsTheyWere) {
  geometry->defineFilterRules(2, {"c"}, {});
  geometry->defineFilterRules(0, {}, {true, {0.5, 3.5}});
  // Column -1 opens the dialog for all columns.
  run(-1, wxDialog::cancelId, [&](wxDialog& d) {
    EXPECT_FALSE(d.grid->mSingleColumn);
    EXPECT_EQ(d.grid->treeGridVirtualGetColHeaderLabel(0), "All Filters");
    // Row 0 is the All Filters row, row 1 names column 0, row 2 heads its number filters, and row
    // 3 is the first bound.
    EXPECT_EQ(d.grid->treeGridVirtualGetValue(1, 3), "0.5") << "column 0's lower bound";
    d.grid->mGrid->selectRow(0, true);
    d.grid->treeGridVirtualToggleBooleanValue(1, 0);
  });
  EXPECT_EQ(geometry->filterRules[2].hiddenTexts, (std::set<std::string>{"c"}));
  EXPECT_TRUE(geometry->filterRules[1].hiddenTexts.empty());
  EXPECT_TRUE(geometry->log.empty());
}

}  // namespace
}  // namespace ox3::test
