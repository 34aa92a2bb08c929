/*
 * Builds a property list on a grid and checks what its cells hold, how edits reach the bound
 * variables and which call-backs the owner gets. cPropertiesOwner writes its call-backs to a log,
 * so the tests compare both the calls and their order. The list is filled first, groups are opened
 * and closed in pairs, and finishedAddingProperties comes last, since the columns exist only after
 * it. Cell calls take the column before the row, and row numbers count hidden rows too.
 */
#include "gui/treegrid/wxTreeGridProperties.h"

#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

class cPropertiesOwner : public wxTreeGridPropertiesVirtual {
 public:
  void treeGridPropertiesVirtualElementActivated(const std::string& key) override { log.push_back("activated " + key); }
  void treeGridPropertiesVirtualContextMenu(std::string key) override { log.push_back("menu " + key); }
  void treeGridPropertiesVirtualValueHasChanged() override { log.push_back("changed"); }
  std::vector<std::string> log;
};

class wxTreeGridPropertiesTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    if (IsSkipped()) return;
    properties = new wxTreeGridProperties(grid, configuration, owner);
  }
  // A top-level group "Supply" holding a nested group "Limits", then a
  // second top-level group.
  void build() {
    // The rows come out as 0 Supply, 1 Voltage, 2 Limits, 3 Current limit, 4 Network and 5 Host,
    // the numbers the tests use below. Two finishedExpander calls in a row close Limits and then
    // Supply; with only one, Network would end up inside Supply.
    properties->addPropertyWithExpander("Supply", "HV crate", "supply");
    properties->addRefProperty("Voltage", voltage, true);
    properties->addPropertyWithExpander("Limits", "");
    properties->addRefProperty("Current limit", limit, true);
    properties->finishedExpander();
    properties->finishedExpander();
    properties->addPropertyWithExpander("Network", "");
    properties->addRefProperty("Host", host, false);
    properties->finishedExpander();
    properties->finishedAddingProperties();
  }

  wxTreeGridPropertiesConfiguration configuration;
  cPropertiesOwner owner;
  wxTreeGridProperties* properties = nullptr;
  double voltage = 1500.0;
  unsigned limit = 3;
  std::string host = "127.0.0.1";
};

TEST_F(wxTreeGridPropertiesTest, GroupsNestAndStartOpenBelowTheExpandLevel) {
  properties->addProperty("Model", "EHS 8");
  EXPECT_EQ(properties->nbOfTotalCols, 0u) << "no columns before the list is finished";
  // Drops the Model row, which would otherwise shift the rows added by build() and raise the row
  // count below from 5 to 6.
  properties->clear();
  build();
  EXPECT_EQ(properties->nbOfTotalCols, 2u);
  EXPECT_EQ(properties->colLabels, (std::vector<std::string>{"Property", "Value"}));
  ASSERT_EQ(properties->expanders.size(), 3u);
  EXPECT_TRUE(properties->expanders[0].expanded);
  EXPECT_FALSE(properties->expanders[1].expanded) << "nested groups start closed at level 1";
  // A group counts its own row: Supply covers rows 0 to 3 and Limits rows 2 and 3. With Limits
  // closed, row 3 is hidden, which leaves 5 of the 6 rows.
  EXPECT_EQ(properties->expanders[0].nbRows, 4u);
  EXPECT_EQ(properties->expanders[1].nbRows, 2u);
  EXPECT_EQ(properties->expanders[0].nextIdentical, 2u) << "siblings at one level are linked";
  EXPECT_EQ(properties->expanders[2].previousIdentical, 0u);
  EXPECT_EQ(properties->effectiveNbOfRows, 5u);
  EXPECT_TRUE(properties->canBeExpanded());

  properties->setExpandLevel(true);
  EXPECT_TRUE(properties->expanders[1].expanded);
  EXPECT_EQ(configuration.expandLevel, 2u);
  properties->setExpandLevel(false);
  EXPECT_FALSE(properties->expanders[1].expanded);
  EXPECT_EQ(configuration.expandLevel, 1u);
}

TEST_F(wxTreeGridPropertiesTest, ValuesEditTheOwnersVariablesAndReportChanges) {
  build();
  EXPECT_EQ(properties->treeGridVirtualGetValue(1, 1), "1500");
  EXPECT_TRUE(properties->treeGridVirtualIsEditable(1, 1));
  EXPECT_FALSE(properties->treeGridVirtualIsEditable(1, 5)) << "the host is not editable";
  EXPECT_FALSE(properties->treeGridVirtualIsEditable(0, 1));
  // 5000000000 is above 4294967295, the largest 32-bit unsigned value, so limit keeps 3. The owner
  // is still told, which is why the log holds two changes after one refused and one accepted edit.
  properties->treeGridVirtualSetStringValue(1, 3, "5000000000");
  EXPECT_EQ(limit, 3u) << "out of range for the bound type: refused";
  properties->treeGridVirtualSetStringValue(1, 1, "2000.5");
  EXPECT_DOUBLE_EQ(voltage, 2000.5);
  EXPECT_EQ(owner.log, (std::vector<std::string>{"changed", "changed"}));
  properties->treeGridVirtualSetStringValue(1, 42, "1");
  EXPECT_EQ(owner.log.size(), 2u) << "no call-back for a row outside the list";
  properties->enableEntry(1, false);
  EXPECT_FALSE(properties->treeGridVirtualIsEditable(1, 1));
  properties->enableEntry(42, false);

  owner.log.clear();
  properties->treeGridVirtualElementActivated(0, 1);
  properties->treeGridVirtualElementActivated(0, 0);
  properties->treeGridVirtualContextMenu(1, 5, 0);
  // A row is reported by its key, here supply for the row labelled Supply; rows added without a
  // key, such as Voltage and Host, are reported by their label.
  EXPECT_EQ(owner.log, (std::vector<std::string>{"activated Voltage", "activated supply", "menu Host"}));
}

TEST_F(wxTreeGridPropertiesTest, ReadOnlyGridsHaveAPlainTextValueColumn) {
  properties->addProperty("Model", "EHS 8");
  properties->addIntProperty("Channels", 8);
  properties->addDoubleProperty("Ramp", 12.345678);
  properties->finishedAddingProperties();
  EXPECT_EQ(properties->treeGridVirtualGetColType(1), treeGridVirtual::type_text);
  // Six significant digits are kept, so 12.345678 reads as 12.3457.
  EXPECT_EQ(properties->treeGridVirtualGetValue(1, 2), "12.3457");
  for (unsigned r = 0; r < 3; ++r) {
    EXPECT_FALSE(properties->treeGridVirtualIsEditable(1, r));
    EXPECT_TRUE(properties->treeGridVirtualIsEnabled(1, r));
  }
  EXPECT_FALSE(properties->inPlaceEditing);
  properties->colWidths = {120, 80};
  properties->treeGridVirtualColumnsWereResized();
  EXPECT_EQ(configuration.colWidths, (std::vector<int>{120, 80}));
}

}  // namespace
}  // namespace ox3::test
