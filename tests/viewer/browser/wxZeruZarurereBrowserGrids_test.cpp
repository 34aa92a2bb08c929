/*
 * Tests the browser's filter grid and its setup grid, each over a configuration the fixture holds.
 * Both grids edit a copy: a change shows in the grid at once, reaches the configuration with
 * applyChanges() and is dropped by cancelChanges(). Most commands given through executeAction()
 * are checked against the configuration directly, with no apply between. Rules have to be in the
 * configuration before a grid is made, or be announced to it afterwards. The recording panel shows
 * which notices the grids send.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/viewer/browser/browserTestSupport.h"
#include "viewer/browser/wxZeruZarurereBrowserConfigureGrid.h"
#include "viewer/browser/wxZeruZarurereBrowserFilterGrid.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// The two grids in a real window, over a configuration whose rules are
// set by the test before the grids are made.
class browserGridsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    guiRoot = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*guiRoot, nullptr, 400, 500);
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    guiRoot.reset();
  }
  // Calls with the same name extend one rule, so this makes a run parameter with two values and a
  // sweep variable with three, all accepted. To be called before either grid is made.
  void withRules() {
    auto& rules = configuration.browserConfiguration;
    rules.setParameterFilter("temp", "27", true);
    rules.setParameterFilter("temp", "50", true);
    rules.setSweepVariableFilter("v(b)", "1", true);
    rules.setSweepVariableFilter("v(b)", "2", true);
    rules.setSweepVariableFilter("v(b)", "3", true);
  }
  wxZeruZarurereBrowserFilterGrid* makeFilterGrid() {
    filter = new wxZeruZarurereBrowserFilterGrid(top, configuration, panel);
    top->setContents("Filters", filter);
    // Forgets whatever was sent while the grid was being made, so the tests see only the notices
    // they cause themselves.
    panel.actions.clear();
    panel.flags.clear();
    return filter;
  }
  wxZeruZarurereBrowserConfigureGrid* makeSetupGrid() {
    setup = new wxZeruZarurereBrowserConfigureGrid(top, configuration, panel);
    top->setContents("Setup", setup);
    panel.actions.clear();
    panel.flags.clear();
    return setup;
  }
  // Reads through the virtual interface, which counts rows inside collapsed groups too, so the
  // result does not depend on what is expanded.
  std::vector<std::string> column(wxTreeGridVirtual& grid, unsigned c) {
    std::vector<std::string> out;
    for (unsigned r = 0; r < grid.treeGridVirtualGetNumberOfRows(); ++r)
      out.push_back(grid.treeGridVirtualGetValue(c, r));
    return out;
  }

  std::unique_ptr<gtkApplicationRoot> guiRoot;
  gtkOxTopWidget* top = nullptr;
  wxZeruZarurereConfiguration configuration;
  browserRecordingViewer panel;
  // Set by makeFilterGrid() and then handed to the window; the fixture deletes only the window.
  wxZeruZarurereBrowserFilterGrid* filter = nullptr;
  wxZeruZarurereBrowserConfigureGrid* setup = nullptr;
};

TEST_F(browserGridsTest, FilterGridWithoutRulesIsOneMasterCheckBox) {
  makeFilterGrid();
  EXPECT_EQ(filter->treeGridVirtualGetNumberOfRows(), 1u);
  EXPECT_EQ(filter->treeGridVirtualGetValue(0, 0), "All");
  EXPECT_TRUE(filter->treeGridVirtualGetBooleanValue(1, 0));
  EXPECT_EQ(filter->treeGridVirtualGetCellDataType(1, 0), treeGridVirtual::type_boolean);
  filter->treeGridVirtualToggleBooleanValue(1, 0);
  EXPECT_FALSE(filter->treeGridVirtualGetBooleanValue(1, 0));
  filter->treeGridVirtualToggleBooleanValue(1, 0);
  // Two toggles but one notice: 264 with true goes out when the first pending change appears, and
  // the second toggle finds changes pending already.
  EXPECT_EQ(panel.actions, (std::vector<unsigned>{264}));
  EXPECT_EQ(panel.flags, (std::vector<bool>{true}));
}

TEST_F(browserGridsTest, FilterGridRowsExpandersAndEdits) {
  withRules();
  makeFilterGrid();
  // A rule takes eight fixed rows and one for each value: 10 rows for "temp" and 11 for "v(b)".
  // With the master row in front that makes 22.
  const std::vector<std::string> labels = {"All",
                                           "Run parameter \"temp\"",
                                           "Number filters",
                                           "Minimum real part",
                                           "Maximum real part",
                                           "Minimum imaginary part",
                                           "Maximum imaginary part",
                                           "Discrete filters",
                                           "All",
                                           "27",
                                           "50",
                                           "Sweep variable \"v(b)\"",
                                           "Number filters",
                                           "Minimum real part",
                                           "Maximum real part",
                                           "Minimum imaginary part",
                                           "Maximum imaginary part",
                                           "Discrete filters",
                                           "All",
                                           "1",
                                           "2",
                                           "3"};
  EXPECT_EQ(column(*filter, 0), labels);
  using treeGridVirtual::type_boolean, treeGridVirtual::type_real, treeGridVirtual::type_text;
  // Covers rows 0 to 10, the master row and the whole first rule. Group headers are text in the
  // value column, and exactly those cannot be edited.
  const std::vector<treeGridVirtual::data_type> types = {type_boolean, type_text,    type_text,   type_real,
                                                         type_real,    type_real,    type_real,   type_text,
                                                         type_boolean, type_boolean, type_boolean};
  for (unsigned r = 0; r < types.size(); ++r) {
    EXPECT_EQ(filter->treeGridVirtualGetCellDataType(1, r), types[r]) << r;
    EXPECT_EQ(filter->treeGridVirtualIsEditable(1, r), types[r] != type_text) << r;
  }
  EXPECT_EQ(filter->treeGridVirtualGetCellDataType(0, 3), type_text);
  // Three expanders a rule: the rule chain, and a chain of two inside.
  const auto& e = filter->mGrid->expanders;
  ASSERT_EQ(e.size(), 6u);
  // Each record is header row, row count with the header, level, next and previous. An expander at
  // the end of its chain names itself: {7, 4, 1, 2, 1} covers rows 7 to 10, is number 2 and has 2
  // as its next.
  const std::vector<std::vector<unsigned>> records = {{1, 10, 0, 3, 0},  {2, 5, 1, 2, 1},  {7, 4, 1, 2, 1},
                                                      {11, 11, 0, 3, 0}, {12, 5, 1, 5, 4}, {17, 5, 1, 5, 4}};
  for (unsigned i = 0; i < 6; ++i)
    EXPECT_EQ((std::vector<unsigned>{e[i].totalPermutedRow, e[i].nbRows, e[i].level, e[i].nextIdentical,
                                     e[i].previousIdentical}),
              records[i])
        << i;
  // With all groups collapsed only rows 0, 1 and 11 remain: the master row and the two rule
  // headers.
  EXPECT_EQ(filter->mGrid->effectiveNbOfRows, 3u);

  // Bounds: trimmed numbers are taken, a text that is no number changes
  // nothing, an empty one unsets; the first change alone sends 264.
  filter->treeGridVirtualSetStringValue(1, 3, " 2.5 ");
  EXPECT_EQ(filter->treeGridVirtualGetValue(1, 3), "2.5");
  filter->treeGridVirtualSetStringValue(1, 4, "abc");
  EXPECT_EQ(filter->treeGridVirtualGetValue(1, 4), "");
  filter->treeGridVirtualSetStringValue(1, 5, "0.000001");
  EXPECT_EQ(filter->treeGridVirtualGetValue(1, 5), "1e-06");
  filter->treeGridVirtualSetStringValue(1, 6, "123456789");
  // The text is shortened to six significant digits, but the number behind it is kept whole: after
  // the apply below the configuration holds 123456789 exactly.
  EXPECT_EQ(filter->treeGridVirtualGetValue(1, 6), "1.23457e+08");
  filter->treeGridVirtualSetStringValue(1, 3, "");
  // NaN marks a bound that is not set, which the grid shows as an empty cell.
  EXPECT_TRUE(std::isnan(filter->mRunParameters[0].mBounds.mMinReal));
  filter->treeGridVirtualSetStringValue(1, 9, "7");
  EXPECT_EQ(panel.actions, (std::vector<unsigned>{264}));
  // The rule's All sets every value to the inverse of its flag.
  filter->treeGridVirtualToggleBooleanValue(1, 10);
  EXPECT_FALSE(filter->treeGridVirtualGetBooleanValue(1, 10));
  // Row 10 is already false here. The rule's All writes its own new state into both values instead
  // of flipping each one, so row 10 has to stay false while row 9 changes.
  filter->treeGridVirtualToggleBooleanValue(1, 8);
  EXPECT_FALSE(filter->treeGridVirtualGetBooleanValue(1, 8));
  EXPECT_FALSE(filter->treeGridVirtualGetBooleanValue(1, 9));
  EXPECT_FALSE(filter->treeGridVirtualGetBooleanValue(1, 10));
  // The bound was entered several steps ago and is still missing from the configuration, which
  // changes only with the apply below.
  EXPECT_TRUE(std::isnan(configuration.browserConfiguration.mRunParameters[0].mBounds.mMaxImaginary));
  filter->applyChanges();
  EXPECT_EQ(configuration.browserConfiguration.mRunParameters[0].mBounds.mMaxImaginary, 123456789.0);
  EXPECT_FALSE(configuration.browserConfiguration.mRunParameters[0].mValues[0].second);
  EXPECT_EQ(panel.flags.back(), false);

  // Clear, then cancel: the configuration's rules again; clear, then apply:
  // no bounds, everything accepted.
  filter->clearFilters();
  // Clearing accepts every value in the grid's copy only; the configuration still holds false for
  // this one, and the cancel that follows brings it back.
  EXPECT_TRUE(filter->treeGridVirtualGetBooleanValue(1, 9));
  filter->cancelChanges();
  EXPECT_FALSE(filter->treeGridVirtualGetBooleanValue(1, 9));
  filter->clearFilters();
  filter->applyChanges();
  EXPECT_TRUE(configuration.browserConfiguration.mRunParameters[0].mValues[0].second);
  EXPECT_TRUE(std::isnan(configuration.browserConfiguration.mRunParameters[0].mBounds.mMaxImaginary));
}

TEST_F(browserGridsTest, FilterCommandsChangeTheConfigurationAndDropEdits) {
  withRules();
  makeFilterGrid();
  // Left pending on purpose: the command below makes the grid take over the configuration again,
  // and this edit must not survive that.
  filter->treeGridVirtualSetStringValue(1, 3, "5");
  wxZeruZarurereAction reject(false, wxZeruZarurereAction::act_type(83), false);
  reject.stringArguments = {"v(b)", "2"};
  filter->executeAction(reject);
  EXPECT_TRUE(reject.handled);
  // Value "2" is the second one of "v(b)", hence index 1. No applyChanges() was called, so the
  // command wrote to the configuration itself.
  EXPECT_FALSE(configuration.browserConfiguration.mSweepVariables[0].mValues[1].second);
  EXPECT_EQ(filter->treeGridVirtualGetValue(1, 3), "") << "unapplied edit dropped";
  EXPECT_FALSE(filter->checkHasChanges());
  // No rule is named "vdd" yet, so the command has to add one behind "temp". The second of the
  // four numbers becomes the upper real bound, and NAN leaves a bound unset.
  wxZeruZarurereAction bounds(false, wxZeruZarurereAction::act_type(81), false);
  bounds.stringArguments = {"vdd"};
  bounds.doubleArguments = {1.0, 2.0, NAN, NAN};
  filter->executeAction(bounds);
  EXPECT_TRUE(bounds.handled);
  ASSERT_EQ(configuration.browserConfiguration.mRunParameters.size(), 2u);
  EXPECT_EQ(configuration.browserConfiguration.mRunParameters[1].mBounds.mMaxReal, 2.0);
  // One number instead of four: a command with the wrong count is left unhandled.
  wxZeruZarurereAction wrong(false, wxZeruZarurereAction::act_type(81), false);
  wrong.stringArguments = {"vdd"};
  wrong.doubleArguments = {1.0};
  filter->executeAction(wrong);
  EXPECT_FALSE(wrong.handled);
}

TEST_F(browserGridsTest, FilterGridKeepsExpandedStatesByPosition) {
  withRules();
  makeFilterGrid();
  // Opens the first expander, which is the header of "temp" for now. The state belongs to the
  // position: once "alpha" is inserted in front it takes over position 0 and appears open, while
  // "temp" moves on by three expanders to position 3 and appears closed.
  filter->mGrid->expandNoRefresh(0, true);
  // Changes the configuration without the grid's knowledge, so the grid shows it only after the
  // call that follows.
  configuration.browserConfiguration.mRunParameters.insert(configuration.browserConfiguration.mRunParameters.begin(),
                                                           browserConfiguration::wxFilterRules("alpha"));
  filter->sweepMatricesOrParametersChanged();
  EXPECT_EQ(filter->treeGridVirtualGetValue(0, 1), "Run parameter \"alpha\"");
  EXPECT_TRUE(filter->mGrid->expanders[0].expanded);
  EXPECT_FALSE(filter->mGrid->expanders[3].expanded);
}

TEST_F(browserGridsTest, SetupGridListsAndMoves) {
  withRules();
  // "vdd" has no filter so far; naming it in the order is enough to give it a row.
  configuration.browserConfiguration.setRunParameterOrder({"temp", "vdd"});
  makeSetupGrid();
  EXPECT_EQ(column(*setup, 0),
            (std::vector<std::string>{"Item Order", "File name", "Section name", "Analysis type", "Section alter index",
                                      "Section run index or parameter", "Additional section index",
                                      "Additional sweep variable value", "Curve name", "Run Parameter Order", "temp",
                                      "vdd", "Sweep Variable Order", "v(b)"}));
  EXPECT_EQ(setup->mGrid->expanders.size(), 3u);
  // All 14 rows count at once, so the groups of this grid start expanded, unlike those of the
  // filter grid.
  EXPECT_EQ(setup->mGrid->effectiveNbOfRows, 14u);

  setup->mGrid->selectRow(1, true);
  // Selecting sends the pair 262 and 263 twice, first with both flags false and then for the new
  // row. Row 1 is the first of its list, which fits the final false and true: it can move down but
  // not up.
  EXPECT_EQ(panel.actions, (std::vector<unsigned>{262, 263, 262, 263}));
  EXPECT_EQ(panel.flags, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(setup->moveSelectedItemDown());
  EXPECT_TRUE(setup->moveSelectedItemDown());
  // The selection moves along with the item. From 0, 1, 2 the first step gives 1, 0, 2 and the
  // second 1, 2, 0, so the item ends at index 2.
  EXPECT_EQ(setup->mSelectedIndex, 2u);
  EXPECT_EQ(setup->mCopy.mGroupPriorities, (std::vector<unsigned>{1, 2, 0, 3, 4, 5, 6, 7}));
  EXPECT_EQ(configuration.browserConfiguration.mGroupPriorities, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7}));
  // The second run parameter moves up within its own list only.
  setup->mGrid->selectRow(11, true);
  // Row 11 is the last run parameter. More rows follow it in the grid, but they belong to the
  // sweep variables, so the move is refused.
  EXPECT_FALSE(setup->moveSelectedItemDown());
  EXPECT_TRUE(setup->moveSelectedItemUp());
  EXPECT_EQ(setup->mCopy.mRunParameters[0].mName, "vdd");
  EXPECT_EQ(setup->mCopy.mSweepVariables[0].mName, "v(b)");
  setup->applyChanges();
  EXPECT_EQ(configuration.browserConfiguration.mGroupPriorities, (std::vector<unsigned>{1, 2, 0, 3, 4, 5, 6, 7}));
  EXPECT_EQ(configuration.browserConfiguration.mRunParameters[0].mName, "vdd");
  // Reset to default, then cancel: the configuration's order again.
  setup->setDefaults();
  // The defaults go into the copy as a pending change, which is why cancelling can still bring
  // back the order applied before.
  EXPECT_TRUE(setup->checkHasChanges());
  setup->cancelChanges();
  EXPECT_EQ(setup->mCopy.mGroupPriorities, (std::vector<unsigned>{1, 2, 0, 3, 4, 5, 6, 7}));
  // A header row selects nothing.
  setup->mGrid->selectRow(9, true);
  EXPECT_FALSE(setup->moveSelectedItemUp());
}

TEST_F(browserGridsTest, SetupCommandsForTheItemOrder) {
  makeSetupGrid();
  // Returns whether the grid accepted the command, the only answer a caller gets; a refused one
  // leaves `handled` false.
  auto command = [this](unsigned number, std::vector<std::string> names) {
    wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number), false);
    action.stringArguments = std::move(names);
    setup->executeAction(action);
    return action.handled;
  };
  // The names are matched without regard to case. Each priority is the item's position in the
  // default order: "Curve name" is number 7 there, so putting it first gives 7, 0, 1 and so on up
  // to 6.
  const std::vector<std::string> mixed = {"CURVE NAME",
                                          "file name",
                                          "Section Name",
                                          "analysis type",
                                          "section alter index",
                                          "section run index or parameter",
                                          "additional section index",
                                          "additional sweep variable value"};
  EXPECT_TRUE(command(79, mixed));
  EXPECT_EQ(configuration.browserConfiguration.mGroupPriorities, (std::vector<unsigned>{7, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(setup->treeGridVirtualGetValue(0, 1), "Curve name");
  // The command wants all eight names, each exactly once. The three lists below each break this in
  // one way: one name short, one name twice, one name unknown.
  auto seven = mixed;
  seven.pop_back();
  EXPECT_FALSE(command(79, seven));
  auto twice = mixed;
  twice[7] = "file name";
  EXPECT_FALSE(command(79, twice));
  auto unknown = mixed;
  unknown[7] = "sweep";
  EXPECT_FALSE(command(79, unknown));
  // None of the refused lists was taken over in part.
  EXPECT_EQ(configuration.browserConfiguration.mGroupPriorities, (std::vector<unsigned>{7, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(command(373, {}));
  // The reset by 373 has to be applied before the second attempt, which is then measured against
  // an order that is already the default.
  setup->applyChanges();
  EXPECT_FALSE(command(373, {})) << "already the default order";
  // Even the attempt that was not handled leaves the grid with changes pending.
  EXPECT_TRUE(setup->checkHasChanges());
  // This grid was made without rules, so the command itself brings in both names. Row 10 is the
  // first run parameter: it follows the item header, eight items and the second header.
  EXPECT_TRUE(command(82, {"vdd", "temp"}));
  EXPECT_EQ(setup->treeGridVirtualGetValue(0, 10), "vdd");
}

}  // namespace
