/*
 * Drives a flag table with numbered actions and checks the rows, labels, colours and outgoing
 * requests that result. A test fills the groups of a fake crate, create() shows the table in a
 * window, and run() sends it an action; the table then asks the crate for its flags, and what it
 * requests in turn lands in page_. Counters in the crate show how often it was asked, which tells
 * a refresh of values from a rebuild. Groups must be filled before the action that selects the
 * device, and create() must come before run() or row(), as table_ is null until then. The last
 * test does without the fake crate and reads a simulated SCPI module.
 */
#include "app/views/cZelFlagSpreadSheet.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "devices/model/cDevice.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/app/views/viewsTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

using ox3::cDeviceProperty;
using namespace ox3::deviceProperty;

// n flags of consecutive kinds from first, bit i at position i, each set
// when its bit in `set` is.
std::vector<cDeviceProperty> flags(int first, unsigned n, unsigned long long set = 0) {
  std::vector<cDeviceProperty> out;
  for (unsigned i = 0; i < n; ++i) {
    cDeviceProperty p;
    p.clear();
    p.type = static_cast<cDeviceProperty::property_type>(first + static_cast<int>(i));
    p.dataType = data_flags_uint32;
    p.index = i;
    // Each flag carries the whole mask and its index picks the bit, so with set = 5 the flags at
    // positions 0 and 2 are set and the one at 1 is clear.
    p.integerValue = static_cast<int64_t>(set);
    out.push_back(p);
  }
  return out;
}

// A crate whose flag groups the test sets, with channel names and counters.
class flagCrate : public ox3::cDevice {
 public:
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
                                     const ox3::cDataTreeOptions&) override {
    // Counted before the lookup, so a request for a group the crate lacks counts too; the tick
    // test relies on this when it expects exactly one more.
    ++generated;
    auto found = groups.find(static_cast<int>(request.type));
    if (found == groups.end()) return false;
    tree = found->second;
    // The copy is stamped, not the stored group, so one group can serve several channels, each
    // getting its own channelIndex.
    for (cDeviceProperty& p : tree) p.crateIndex = mDeviceId, p.channelIndex = request.channelIndex;
    return true;
  }
  bool deviceVirtualUpdateData(cDeviceProperty& property) override {
    const int type = static_cast<int>(property.type);
    if (type == 20) property.name = "Crate F";
    if (type == 29) property.name = "Slot";
    if (type == 32) property.name = "Ch " + std::to_string(property.channelIndex);
    if (type == 621) property.dataType = data_int32, property.integerValue = 2;
    auto found = current.find(type);
    if (found != current.end()) property.integerValue = found->second;
    // Clears the mark that asks for a fresh value, so a cell that is still marked has not been
    // through this method since it was marked.
    property.updateBeforeShow = false;
    return true;
  }
  void deviceVirtualCheckForUpdates(unsigned& structure, unsigned& value) override {
    // Each call is one poll, whichever counter moved; a test that counts polls has to reset this
    // after the table is built.
    ++counterReads;
    structure = structureCounter;
    value = valueCounter;
  }
  std::map<int, std::vector<cDeviceProperty>> groups;
  std::map<int, int64_t> current;
  unsigned structureCounter = 1, valueCounter = 1;
  int generated = 0, counterReads = 0;
};

// Stands in for the page around the table: it keeps a copy of each request in order of arrival and
// answers true, so a test can look at type and arguments afterwards.
class recordingPage : public cZelVirtual {
 public:
  bool zelVirtualCallBack(cZelAction& action) override {
    requests.push_back(action);
    return true;
  }
  std::vector<cZelAction> requests;
};

class ZelFlagSpreadSheet : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root_ = std::make_unique<gtkApplicationRoot>();
    auto device = std::make_unique<flagCrate>();
    // Taken before the move, which leaves device empty; the registry owns the crate from the next
    // line on.
    crate_ = device.get();
    id_ = data_.appendManagedDevice(std::move(device))->mDeviceId;
  }
  void TearDown() override {
    // The window goes first, because its table works on data_ and page_ and shows the crate's
    // flags. A test that never called create() leaves top_ null, which delete accepts.
    delete top_;
    data_.removeAllDevices();
    data_.deleteAllDevices();
    root_.reset();
  }
  // Kept apart from SetUp so that a test can set groups or the edition flag before the table
  // exists. It has to return void, as ASSERT_TRUE does not compile in a function that returns a
  // value.
  void create() {
    top_ = new gtkOxTopWidget(*root_, nullptr, 600, 300);
    table_ = new cZelFlagSpreadSheet(top_, data_, page_);
    top_->setContents("Flag table test", table_);
    gtk_widget_show_all(top_->getGtkWidget());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return table_->checkWidgetIsShown(); }));
  }
  // Takes the action by value, so a test can pass a temporary and executeAction still gets a named
  // object.
  bool run(cZelAction action) { return table_->executeAction(action); }
  // Gives the kinds of a row's cells as text, "0" for an empty cell. Not for a separator row: its
  // mCells is empty, so indexing by column would run past the end.
  std::vector<std::string> row(unsigned r) {
    std::vector<std::string> texts;
    for (unsigned c = 0; c < table_->treeGridVirtualGetNumberOfColumns(); ++c)
      texts.push_back(std::to_string(static_cast<int>(table_->getRows()[r].mCells[c].type)));
    return texts;
  }

  std::unique_ptr<gtkApplicationRoot> root_;
  cZelGuiMainData data_;
  recordingPage page_;
  flagCrate* crate_ = nullptr;
  unsigned id_ = 0;
  gtkOxTopWidget* top_ = nullptr;
  cZelFlagSpreadSheet* table_ = nullptr;
};

TEST_F(ZelFlagSpreadSheet, GroupsFillRowsOfEightHighestBitFirst) {
  crate_->groups[22] = flags(300, 16);
  crate_->groups[24] = flags(400, 12);
  create();
  EXPECT_TRUE(run(cZelAction(279, id_)));
  const auto& rows = table_->getRows();
  // Sixteen status flags make two rows, then comes one separator, and twelve event flags make two
  // more.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(table_->treeGridVirtualGetRowHeaderLabel(0), "Crate Status Flags");
  EXPECT_EQ(row(0), (std::vector<std::string>{"315", "314", "313", "312", "311", "310", "309", "308"}));
  EXPECT_EQ(table_->treeGridVirtualGetRowHeaderLabel(1), "");
  EXPECT_EQ(row(1).front(), "307");
  EXPECT_TRUE(rows[2].mCells.empty()) << "separator after the status group";
  // Twelve event flags keep all twelve: the four missing high bits are empty.
  EXPECT_EQ(table_->treeGridVirtualGetRowHeaderLabel(3), "Crate Event Flags");
  EXPECT_EQ(row(3), (std::vector<std::string>{"0", "0", "0", "0", "411", "410", "409", "408"}));
  EXPECT_EQ(row(4), (std::vector<std::string>{"407", "406", "405", "404", "403", "402", "401", "400"}));
  EXPECT_EQ(table_->treeGridVirtualGetValue(0, 3), "");
  EXPECT_EQ(table_->treeGridVirtualGetToolTip(0, 3), "");
  EXPECT_EQ(table_->getRowsPerItem(), 2u);
  // A header names the bits of both rows of an item: column c holds bit 15 - c in the upper row
  // and 7 - c in the lower, so column 7 reads 8/0.
  EXPECT_EQ(table_->treeGridVirtualGetColHeaderLabel(0), "Bit 15/7");
  EXPECT_EQ(table_->treeGridVirtualGetColHeaderLabel(7), "Bit 8/0");
  EXPECT_EQ(table_->getPageContents().mText1, "Crate F");

  // The same crate again is not rebuilt; the same module is.
  const int generated = crate_->generated;
  run(cZelAction(279, id_));
  EXPECT_EQ(crate_->generated, generated);
  // Selecting a module asks for group 41, so the module needs flags of its own beside the crate's.
  crate_->groups[41] = flags(300, 8);
  run(cZelAction(280, id_, 1));
  const int afterModule = crate_->generated;
  run(cZelAction(280, id_, 1));
  EXPECT_GT(crate_->generated, afterModule);

  // A channel without flags clears the table.
  EXPECT_FALSE(run(cZelAction(281, id_, 1, 2)));
  EXPECT_EQ(table_->getPageContents().mPageType, 0u);
  // Action 110 returns true now that the page has nothing to show.
  EXPECT_TRUE(run(cZelAction(110)));
}

TEST_F(ZelFlagSpreadSheet, EachDeviceIsPolledOnceATick) {
  crate_->groups[22] = flags(300, 32);
  create();
  run(cZelAction(279, id_));
  // Thirty-two flags make four rows of eight; the fifth row is the separator, which stands even
  // though this crate has no event group.
  ASSERT_EQ(table_->getRows().size(), 5u);
  crate_->counterReads = 0;
  EXPECT_TRUE(run(cZelAction(276)));
  EXPECT_EQ(crate_->counterReads, 1) << "four rows of one crate";

  const int generated = crate_->generated;
  crate_->valueCounter++;
  run(cZelAction(276));
  EXPECT_EQ(crate_->generated, generated + 1) << "values only refresh: the absent event group alone is asked again";
  // A value change only marks the cells for reading again; the rows themselves stay.
  EXPECT_TRUE(table_->getRows()[0].mCells[0].updateBeforeShow);
  crate_->structureCounter++;
  run(cZelAction(276));
  EXPECT_GT(crate_->generated, generated);

  // The shown crate going away empties the table.
  run(cZelAction(333, id_));
  // The crate is still registered in data_ here, so the announcement alone is enough to empty the
  // rows.
  EXPECT_TRUE(table_->getRows().empty());
}

TEST_F(ZelFlagSpreadSheet, CellsAreColouredByStateAndKind) {
  // Each kind set: error, inverted error, category 1, category 2, plain.
  std::vector<cDeviceProperty> group;
  // The entry at position i lands in column 7 - i, so the first 242 is in column 7. Each flag is
  // made alone, with index 0 and mask 1, and therefore starts out set.
  for (int type : {242, 277, 240, 253, 235, 242, 1, 235}) {
    cDeviceProperty p = flags(type, 1, 1).front();
    group.push_back(p);
  }
  // Position 5 is column 2, which lets the same kind be compared set in column 7 and clear in
  // column 2.
  group[5].integerValue = 0;  // the error flag in its normal state
  crate_->groups[22] = group;
  create();
  run(cZelAction(279, id_));
  cOxSystemSettings& settings = table_->gtkOxWidget::systemSettings();
  // Expected colours are looked up by index in the same settings the table uses, so the test does
  // not depend on the desktop's actual colours.
  auto colour = [&](unsigned index) { return settings.getSystemColor(oxSystemSettings::color_type(index)); };
  struct expected {
    unsigned column;  // last cell first
    unsigned background, text;
  };
  const std::vector<expected> cases = {
      {7, colour(5), colour(0)},   // error flag set
      {6, colour(0), colour(11)},  // inverted error set: its normal state
      {5, colour(4), colour(11)},  // category 1
      {4, colour(2), colour(0)},   // category 2
      {3, colour(3), colour(11)},  // plain flag set
      {2, colour(0), colour(11)},  // error flag clear
      {1, colour(0), colour(11)},  // reserved bit
  };
  for (const expected& e : cases) {
    unsigned text = 0, background = 0;
    EXPECT_TRUE(table_->treeGridVirtualGetCellColours(e.column, 0, false, text, background));
    EXPECT_EQ(background, e.background) << e.column;
    EXPECT_EQ(text, e.text) << e.column;
  }
  EXPECT_EQ(table_->treeGridVirtualGetValue(1, 0), "-");

  // Clicks ask for the flag's help text; a reserved bit for the general one.
  page_.requests.clear();
  table_->treeGridVirtualElementClicked(7, 0);
  table_->treeGridVirtualElementClicked(1, 0);
  ASSERT_EQ(page_.requests.size(), 2u);
  EXPECT_EQ(page_.requests[0].type, 369u);
  // The request names the kind of the clicked flag, 242 from column 7, not its column or bit.
  EXPECT_EQ(page_.requests[0].getIntArgument(0), 242);
  EXPECT_EQ(page_.requests[1].type, 371u);
}

TEST_F(ZelFlagSpreadSheet, PerChannelCrateInTheSingleModuleEdition) {
  data_.setFlagUsedInQuarnZozZuzControl(true);
  // With the edition flag set, a crate's flags come from group 35 channel by channel, instead of
  // from groups 22 and 24.
  crate_->groups[35] = flags(300, 16);
  create();
  run(cZelAction(279, id_));
  // Two channels of sixteen flags take two rows each, with no separator between them; only the
  // upper row of a channel has a label.
  ASSERT_EQ(table_->getRows().size(), 4u);
  EXPECT_EQ(table_->treeGridVirtualGetRowHeaderLabel(0), "Ch 0");
  EXPECT_EQ(table_->treeGridVirtualGetRowHeaderLabel(1), "");
  EXPECT_EQ(table_->treeGridVirtualGetRowHeaderLabel(2), "Ch 1");
  EXPECT_EQ(table_->getRowsPerItem(), 2u);
}

TEST_F(ZelFlagSpreadSheet, RowHeaderWidthIsSharedOnlyAfterItWasGiven) {
  crate_->groups[22] = flags(300, 8);
  create();
  // Set first, so that the silence checked below can only come from the width not having been
  // given.
  data_.mFlagStarted = true;
  table_->treeGridVirtualRowHeaderWasResized(120);
  EXPECT_TRUE(page_.requests.empty()) << "no width was given yet";
  run(cZelAction(352, 90));
  EXPECT_EQ(table_->rowHeaderWidth, 90);
  EXPECT_TRUE(page_.requests.empty()) << "the given width is not echoed";
  table_->treeGridVirtualRowHeaderWasResized(120);
  ASSERT_EQ(page_.requests.size(), 1u);
  EXPECT_EQ(page_.requests[0].type, 261u);
  EXPECT_EQ(page_.requests[0].getIntArgument(0), 120);
  data_.mFlagStarted = false;
  // A width other than the last one, so the missing request is due to the cleared flag and not to
  // an unchanged value.
  table_->treeGridVirtualRowHeaderWasResized(130);
  EXPECT_EQ(page_.requests.size(), 1u);
}

// The simulated SCPI module on loopback is a connection that holds one
// module of sixteen channels; the single-module edition's crate view lists
// the flags of each of them.
class ZelFlagSpreadSheetScpi : public ox3::test::scpiModuleFixture {};

TEST_F(ZelFlagSpreadSheetScpi, ACrateOfModulesShowsEachChannelsStatusFlags) {
  data().setFlagUsedInQuarnZozZuzControl(true);
  recordingPage page;
  auto* top = new gtkOxTopWidget(*root, nullptr, 600, 300);
  auto* table = new cZelFlagSpreadSheet(top, data(), page);
  top->setContents("Flag table over SCPI", table);
  gtk_widget_show_all(top->getGtkWidget());
  cZelAction crate(279, static_cast<long long>(device->mDeviceId));
  table->executeAction(crate);
  // The module is listed once its reading thread has identified it; the
  // update tick rebuilds an empty crate view.
  const bool filled = ox3::test::gtkPumpUntil(
      [&] {
        cZelAction tick(276);
        table->executeAction(tick);
        // An empty table means the module is not listed yet, so the wait goes on, for 20000 ms at
        // most.
        return !table->getRows().empty();
      },
      20000);
  std::vector<std::string> labels;
  for (unsigned r = 0; r < table->getRows().size(); ++r) {
    const std::string label = table->treeGridVirtualGetRowHeaderLabel(r);
    // The lower row of each channel has an empty label, so the 32 rows give 16 labels.
    if (!label.empty()) labels.push_back(label);
    for (const cDeviceProperty& flag : table->getRows()[r].mCells) EXPECT_EQ(flag.slotIndex, 0u);
  }
  // Sixteen channels of two rows each scroll under a table eight rows high,
  // with the room of the horizontal scroll bar when the columns need one.
  int width = 0, height = 0, tableWidth = 0, tableHeight = 0;
  table->getWidgetMinimumSize(width, height);
  table->getWidgetSize(tableWidth, tableHeight);
  // The scroll bar takes room only when the row header and all active columns together are wider
  // than the table.
  const bool scrolls = table->rowHeaderWidth + static_cast<int>(table->getWidthOfAllActiveCells()) > tableWidth;
  const int eightRows =
      8 * table->rowHeight + table->colHeaderHeight +
      (scrolls ? table->systemSettings().getSystemMetric(oxSystemSettings::metric_hor_scroll_bar_height) : 0);
  const size_t rows = table->getRows().size();
  // Everything checked below was copied out before this. Deleting the window ahead of the
  // assertions means that a failing ASSERT, which returns at once, cannot leave a table behind
  // that refers to the local page.
  delete top;
  ASSERT_TRUE(filled);
  EXPECT_EQ(rows, 32u);
  EXPECT_EQ(height, eightRows);
  ASSERT_EQ(labels.size(), 16u);
  EXPECT_EQ(labels.front(), "Channel 0");
  EXPECT_EQ(labels.back(), "Channel 15");
}

}  // namespace
