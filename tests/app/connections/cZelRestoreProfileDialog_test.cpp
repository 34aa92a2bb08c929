#include "app/connections/cZelRestoreProfileDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/views/viewsTestSupport.h"

namespace ox3::test {
namespace {

class RestoreProfileDialog : public viewsFixture {
 protected:
  void SetUp() override {
    viewsFixture::SetUp();
    crate = addCrate(2, 2);
    // Saved: a module of another serial number, then module 1 of this crate.
    cScriptedModuleCrate other(1, 2);
    other.serialPrefix = "XX";
    ASSERT_TRUE(data->mSavedProfile.appendModule(other, 11, 0));
    ASSERT_TRUE(data->mSavedProfile.appendModule(*crate, crate->mDeviceId, 1));
    for (unsigned slot : {0u, 1u}) {
      zelMainTreeGrid::cChannel entry;
      entry.mDevice = crate;
      entry.mRow.type = kindOf(29);
      entry.mRow.crateIndex = crate->mDeviceId;
      entry.mRow.slotIndex = slot;
      entries.push_back(entry);
    }
    dialog = std::make_unique<cZelRestoreProfileDialog>(holder, "");
    dialog->createDialog(*data, owner, entries);
    grid = dialog->contents()->getGrid();
  }
  void TearDown() override {
    dialog.reset();
    viewsFixture::TearDown();
  }

  cScriptedModuleCrate* crate = nullptr;
  std::vector<zelMainTreeGrid::cChannel> entries;
  std::unique_ptr<cZelRestoreProfileDialog> dialog;
  zelRestoreProfileDialog::cZelRestoreGrid* grid = nullptr;
};

TEST_F(RestoreProfileDialog, ProposesTheModuleOfTheSameSerialNumberAndColoursTheMatch) {
  EXPECT_EQ(grid->getChosen(0), 0u);
  EXPECT_EQ(grid->getMatch(0), 0u);
  EXPECT_EQ(grid->getChosen(1), 2u);
  EXPECT_EQ(grid->getMatch(1), 2u);
  EXPECT_EQ(grid->treeGridVirtualGetValue(1, 3), "Module 1");
  EXPECT_EQ(grid->treeGridVirtualGetValue(2, 3), "Module 1");
  EXPECT_EQ(grid->treeGridVirtualGetValue(2, 4), "SN1");
  unsigned text = 0, background = 0;
  cOxSystemSettings& settings = grid->systemSettings();
  ASSERT_TRUE(grid->treeGridVirtualGetCellColours(2, 4, false, text, background));
  EXPECT_EQ(background, settings.getSystemColor(oxSystemSettings::color_type(6)));

  // Same kind, other serial number: attention, a red serial row, a green
  // kind row. Nothing chosen: no colours, no details.
  grid->treeGridVirtualSetIntegerValue(2, 0, 1);
  EXPECT_EQ(grid->getMatch(0), 3u);
  ASSERT_TRUE(grid->treeGridVirtualGetCellColours(2, 1, false, text, background));
  EXPECT_EQ(background, settings.getSystemColor(oxSystemSettings::color_type(7)));
  ASSERT_TRUE(grid->treeGridVirtualGetCellColours(2, 2, false, text, background));
  EXPECT_EQ(background, settings.getSystemColor(oxSystemSettings::color_type(6)));
  grid->treeGridVirtualSetIntegerValue(2, 0, 0);
  EXPECT_EQ(grid->getMatch(0), 0u);
  EXPECT_EQ(grid->treeGridVirtualGetValue(2, 1), "");
  EXPECT_FALSE(grid->treeGridVirtualGetCellColours(2, 1, false, text, background));
}

TEST_F(RestoreProfileDialog, AppliesTheChosenKindsOfValuesWithoutAskingPerModule) {
  data->mFlagConfirmWrites = true;
  grid->applyProfile(true, false, false, false);
  EXPECT_TRUE(data->mFlagConfirmWrites);
  ASSERT_EQ(owner.numbers(), std::vector<unsigned>{202});  // entry 0 has no module chosen
  const auto& written = owner.requests.front().mProperties;
  ASSERT_EQ(written.size(), 2u);
  for (unsigned c = 0; c < 2; ++c) {
    EXPECT_EQ(written[c].type, 189);
    EXPECT_EQ(written[c].slotIndex, 1u);
    EXPECT_EQ(written[c].channelIndex, c);
    EXPECT_EQ(written[c].realValue, 100.0 + c);
  }
  owner.requests.clear();
  grid->applyProfile(false, false, false, false);
  ASSERT_EQ(owner.numbers(), std::vector<unsigned>{202});
  EXPECT_TRUE(owner.requests.front().mProperties.empty());

  bool voltages, currents, flags, ramps;
  dialog->contents()->getFlags()->getFlags(voltages, currents, flags, ramps);
  EXPECT_TRUE(voltages && currents && ramps);
  EXPECT_FALSE(flags) << "flags and masks start unchecked";
}

}  // namespace
}  // namespace ox3::test
