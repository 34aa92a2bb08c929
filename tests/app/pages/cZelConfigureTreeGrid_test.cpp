#include "app/pages/cZelConfigureTreeGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "tests/app/pages/pagesTestSupport.h"

namespace ox3::test {
namespace {

class cZelConfigureTreeGridTest : public pagesFixture {
 protected:
  cZelConfigureTreeGrid* build(const zelGuiMainData::cFlags& options) {
    tree = new cZelConfigureTreeGrid(holder, configuration, options, owner);
    return tree;
  }
  // The group rows, in order.
  std::vector<std::string> groups() const {
    std::vector<std::string> out;
    for (const wxTreeGridPropertyEntry& e : tree->entries)
      if (e.expanderIndex != 0xFFFFFFFFu) out.push_back(e.name);
    return out;
  }
  bool has(const std::string& label) const { return tree->findEntry(label) < tree->entries.size(); }
  unsigned row(const std::string& label) const { return tree->findEntry(label); }
  std::vector<std::string> columnLabels() const {
    std::vector<std::string> out;
    for (unsigned i = 0; i < 13; ++i) out.push_back(tree->entries[tree->getFirstColumnEntry() + i].name);
    return out;
  }
  std::string value(const std::string& label) { return tree->treeGridVirtualGetValue(1, row(label)); }

  wxTreeGridPropertiesConfiguration configuration;
  cZelConfigureTreeGrid* tree = nullptr;
};

TEST_F(cZelConfigureTreeGridTest, TheEditionDecidesTheGroupsAndEntries) {
  struct {
    const char* edition;
    std::vector<std::string> groups;
    bool style, plotFlags;
    const char* title;
  } cases[] = {
      {"quarn",
       {"Startup", "Preferred Units", "Behavior", "Channel List Columns", "Waveform Viewer", "ZUZ/ZOZ", "Debug"},
       false, false, "quarn ZOZ/ZUZ Control Configuration"},
      {"hv",
       {"Startup", "User Interface", "Preferred Units", "Behavior", "Channel List Columns", "Waveform Viewer",
        "Debug"},
       true, true, "Marnel - Tuvo Configuration"},
      {"vorlek",
       {"Startup", "Preferred Units", "Behavior", "Channel List Columns", "Waveform Viewer", "Debug"},
       false, false, "Vorlek Amplifier Control Configuration"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition);
    zelGuiMainData::cFlags options;
    options.mFlagUsedInQuarnZozZuzControl = std::string(c.edition) == "quarn";
    options.mFlagUsedInVorlekControl = std::string(c.edition) == "vorlek";
    options.mConfigFileName = "/home/u/.Marnel/x.db";
    build(options);
    EXPECT_EQ(groups(), c.groups);
    EXPECT_EQ(tree->treeGridVirtualGetColHeaderLabel(0), c.title);
    EXPECT_EQ(tree->treeGridVirtualGetColHeaderLabel(1), "Value");
    EXPECT_EQ(tree->entries[0].name, "Software version");
    EXPECT_EQ(value("Software version"), "2020.11.04 - 6");
    EXPECT_EQ(value("Configuration File"), "/home/u/.Marnel/x.db");
    EXPECT_FALSE(tree->treeGridVirtualIsEditable(1, 1));
    EXPECT_EQ(has("Style"), c.style);
    EXPECT_EQ(has("Show voltages in plot"), c.plotFlags);
    EXPECT_TRUE(has("Show symbols on curve points"));
    EXPECT_EQ(columnLabels()[7], "Vlim");
    delete tree;
  }
}

TEST_F(cZelConfigureTreeGridTest, EitherReconnectionChoiceGreysTheOther) {
  zelGuiMainData::cFlags options;
  build(options);
  const unsigned automatic = row("Automatically reconnect on startup");
  const unsigned never = row("Never reconnect on startup");
  EXPECT_TRUE(tree->treeGridVirtualIsEditable(1, automatic));
  EXPECT_TRUE(tree->treeGridVirtualIsEditable(1, never));
  tree->treeGridVirtualToggleBooleanValue(1, automatic);
  EXPECT_TRUE(tree->getOptionsCopy().mFlagAutoReconnect);
  EXPECT_FALSE(options.mFlagAutoReconnect) << "only the copy is edited";
  EXPECT_FALSE(tree->treeGridVirtualIsEditable(1, never));
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{7});
  tree->treeGridVirtualToggleBooleanValue(1, automatic);
  EXPECT_TRUE(tree->treeGridVirtualIsEditable(1, never));

  options.mFlagAutoReconnect = options.mFlagNeverReconnect = true;
  tree->setMainData(options);
  EXPECT_FALSE(tree->treeGridVirtualIsEditable(1, automatic));
  EXPECT_FALSE(tree->treeGridVirtualIsEditable(1, never));
}

TEST_F(cZelConfigureTreeGridTest, ColumnsMoveWithTheirVisibilityAndReportWhereTheyCanGo) {
  zelGuiMainData::cFlags options;
  build(options);
  const unsigned first = tree->getFirstColumnEntry();
  tree->selectRow(row("Status"), true);
  EXPECT_EQ(owner.requests.back().type, 28u);
  EXPECT_EQ(owner.requests.back().intArguments, (std::vector<int64_t>{0, 1}));
  tree->moveItemUp();
  EXPECT_EQ(columnLabels()[0], "Status") << "the first column cannot move up";
  tree->selectRow(row("Isoft"), true);
  EXPECT_EQ(owner.requests.back().intArguments, (std::vector<int64_t>{1, 0}));
  owner.requests.clear();
  tree->moveItemDown();
  EXPECT_TRUE(owner.requests.empty()) << "the last column cannot move down";
  tree->selectRow(row("Behavior"), true);
  EXPECT_EQ(owner.requests.back().intArguments, (std::vector<int64_t>{0, 0}));

  tree->selectRow(row("Vlim"), true);
  owner.requests.clear();
  tree->moveItemUp();
  EXPECT_EQ(owner.requests.front().type, 7u);
  EXPECT_EQ(tree->getSelectedEntry(), first + 6) << "the selection follows the moved column";
  const zelGuiMainData::cFlags& copy = tree->getOptionsCopy();
  EXPECT_EQ(copy.mSpreadsheetColumnOrder[6], 7);
  EXPECT_EQ(copy.mSpreadsheetColumnOrder[7], 6);
  EXPECT_FALSE(copy.mSpreadsheetColumnVisible[6]) << "Vlim stays hidden";
  EXPECT_TRUE(copy.mSpreadsheetColumnVisible[7]) << "Imeas stays shown";
  EXPECT_EQ(columnLabels()[6], "Vlim");
  EXPECT_EQ(columnLabels()[7], "Imeas");

  tree->setMainData(options);
  EXPECT_EQ(columnLabels()[6], "Imeas") << "cancelling shows the stored order again";
  tree->deselectRow(0, true);
}

TEST_F(cZelConfigureTreeGridTest, ShortColumnListsAreShownAsTheDefaultColumns) {
  zelGuiMainData::cFlags options;
  options.mSpreadsheetColumnOrder.assign({5, 4, 3, 2, 1, 0, 6, 7, 8, 9, 10, 11});
  options.mSpreadsheetColumnVisible.assign(12, false);
  build(options);
  EXPECT_EQ(columnLabels(), (std::vector<std::string>{"Status", "Vset", "Iset", "Iset_1", "Iset_2", "Vmeas",
                                                      "Imeas", "Vlim", "Vnom", "Vramp", "Ilim", "Inom", "Isoft"}));
  EXPECT_EQ(tree->getOptionsCopy().mSpreadsheetColumnVisible.size(), 13u);
  tree->setMainData(options);
  EXPECT_EQ(value("Isoft"), tree->treeGridVirtualGetValue(1, tree->getFirstColumnEntry() + 12))
      << "a short record reloaded is repaired too";
  EXPECT_EQ(tree->getOptionsCopy().mSpreadsheetColumnOrder.size(), 13u);
}

TEST_F(cZelConfigureTreeGridTest, DefaultsFollowTheEditionAndAcceptStoresTheCopy) {
  data->setFlagUsedInQuarnZozZuzControl(true);
  data->mFlagConfirmWrites = true;
  data->mFlagShowSymbols = false;
  data->mFlagOptimizeFrequentMeasurements = true;
  data->mUpdateInterval = 20000;
  build(*data);
  tree->setToDefaults();
  EXPECT_FALSE(tree->getOptionsCopy().mFlagConfirmWrites);
  EXPECT_TRUE(tree->getOptionsCopy().mFlagShowSymbols);
  EXPECT_TRUE(tree->getOptionsCopy().mFlagUsedInQuarnZozZuzControl) << "the edition stays";

  tree->treeGridVirtualToggleBooleanValue(1, row("Optimize for frequent measurements"));
  tree->treeGridVirtualSetStringValue(1, row("Waveform viewer user zoom timeout [s]"), "-3.5");
  data->mFlagOptionsChanged = false;
  tree->getMainData(*data);
  EXPECT_FALSE(data->mFlagConfirmWrites);
  EXPECT_DOUBLE_EQ(data->mViewerUserZoomTimeout, -3.5) << "zoom times are passed on as typed";
  EXPECT_TRUE(data->mFlagOptionsChanged);
  EXPECT_EQ(data->mUpdateInterval, 500u) << "the defaults' interval";
  EXPECT_FALSE(data->getCurveData().lockAndGetFlagOptionOptimizeForFrequentMeasurements());
}

}  // namespace
}  // namespace ox3::test
