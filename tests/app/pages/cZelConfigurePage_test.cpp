#include "app/pages/cZelConfigurePage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelConfigureTreeGrid.h"
#include "tests/app/pages/pagesTestSupport.h"
#include "tests/support/oxTestSqliteCli.h"

namespace ox3::test {
namespace {

class cZelConfigurePageTest : public pagesFixture {
 protected:
  void SetUp() override {
    pagesFixture::SetUp();
    if (IsSkipped()) return;
    page = new cZelConfigurePage(holder, *data, owner);
    page->resizeWidget(0, 0, 900, 700);
  }
  // "Accept Changes", "Cancel Changes", "Set To Default Values", "Move Up",
  // "Move Down": enabled or not.
  std::vector<bool> enabled() const {
    std::vector<bool> out;
    for (long id : {cZelConfigurePage::kAcceptChanges, cZelConfigurePage::kCancelChanges,
                    cZelConfigurePage::kSetToDefaults, cZelConfigurePage::kMoveUp, cZelConfigurePage::kMoveDown})
      out.push_back(page->getButtonBar()->getFlagButtonEnabled(id));
    return out;
  }
  cZelConfigureTreeGrid& tree() { return *page->getTree(); }
  unsigned row(const std::string& label) { return tree().findEntry(label); }
  std::string sqlite(const std::string& sql) {
    std::string out = runSqliteCli((home / ".Marnel/hv_control_conf.db").string(), home.path(), sql);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  cZelConfigurePage* page = nullptr;
};

TEST_F(cZelConfigurePageTest, ButtonsFollowPendingEditsAndTheSelection) {
  using v = std::vector<bool>;
  EXPECT_EQ(enabled(), (v{false, true, true, false, false}));
  page->on_commandEvent(cZelConfigurePage::kSetToDefaults);
  EXPECT_TRUE(page->getFlagChangesPending());
  EXPECT_EQ(enabled(), (v{true, true, false, false, false}));
  page->on_commandEvent(cZelConfigurePage::kCancelChanges);
  EXPECT_EQ(enabled(), (v{false, true, false, false, false})) << "defaults stay off until the next edit";
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{27});

  tree().selectRow(row("Status"), true);
  EXPECT_EQ(enabled(), (v{false, true, false, false, true}));
  page->on_commandEvent(cZelConfigurePage::kMoveDown);
  EXPECT_EQ(enabled(), (v{true, true, true, true, true}));
  tree().selectRow(row("Debug"), true);
  EXPECT_EQ(enabled(), (v{true, true, true, false, false}));

  cZelAction other(54);
  EXPECT_FALSE(page->zelVirtualCallBack(other));
  EXPECT_EQ(owner.requests.back().type, 54u) << "other requests reach the owner";
  cZelAction notMine(75);
  EXPECT_FALSE(page->executeAction(notMine));
}

TEST_F(cZelConfigurePageTest, AReloadDropsThePendingEditAndShowsTheStoredOptions) {
  tree().treeGridVirtualToggleBooleanValue(1, row("Show confirm dialog when writing"));
  EXPECT_FALSE(tree().getOptionsCopy().mFlagConfirmWrites);
  EXPECT_TRUE(page->getFlagChangesPending());
  cZelAction reload(80);
  EXPECT_TRUE(page->executeAction(reload));
  EXPECT_FALSE(page->getFlagChangesPending());
  EXPECT_TRUE(tree().getOptionsCopy().mFlagConfirmWrites);
  EXPECT_TRUE(data->mFlagConfirmWrites);
  EXPECT_TRUE(owner.requests.empty());
}

TEST_F(cZelConfigurePageTest, AcceptedOptionsReachTheSettingsFile) {
  tree().treeGridVirtualSetStringValue(1, row("Communication Log File"), "/tmp/ox-comm-marker.log");
  tree().treeGridVirtualSetIntegerValue(1, row("Unit for Iset"), 3);
  tree().selectRow(row("Vlim"), true);
  page->on_commandEvent(cZelConfigurePage::kMoveUp);
  page->on_commandEvent(cZelConfigurePage::kAcceptChanges);
  EXPECT_EQ(owner.numbers().back(), 27u);
  EXPECT_EQ(owner.numbers()[owner.numbers().size() - 2], 8u) << "accepted, then closed";
  EXPECT_FALSE(page->getFlagChangesPending());
  EXPECT_TRUE(data->mFlagOptionsChanged);
  EXPECT_EQ(data->mCommunicationLogFile, "/tmp/ox-comm-marker.log") << "a run-time option, not stored";

  ASSERT_TRUE(data->saveToConfig(*root));
  // The column order as the file stores it: a vector of 13 32-bit integers.
  std::string order = "0C000000" "13000000" "0D00000000000000" "10000000";
  for (int type : {0, 1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11, 12}) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%02X000000", type);
    order += digits;
  }
  EXPECT_EQ(sqlite("SELECT count(*) FROM perm_data WHERE id >= 100 AND instr(hex(data), '" + order + "') > 0"),
            "1");

  cZelGuiMainData reader;
  ASSERT_TRUE(reader.loadFromConfig(*root));
  EXPECT_EQ(reader.mUnitIset, 3u);
  EXPECT_EQ(reader.mSpreadsheetColumnOrder[6], 7);
  EXPECT_FALSE(reader.mSpreadsheetColumnVisible[6]);
}

}  // namespace
}  // namespace ox3::test
