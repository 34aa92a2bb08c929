#include "app/views/cZelMainSpreadSheet.h"

#include <gtest/gtest.h>

#include <gdk/gdkx.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/connections/cZelRestoreProfileDialog.h"
#include "app/views/cZelMainTreeGrid.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "gui/backend/gtkOxEditedText.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "tests/app/views/viewsTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestFullDisk.h"
#include "tests/support/oxTestLocale.h"
#include "tests/support/oxTestLoopbackProxy.h"

namespace ox3::test {
namespace {

class MainSpreadSheet : public viewsFixture {
 protected:
  cZelMainSpreadSheet& make(zel::zel_page_type kind) {
    sheet = new cZelMainSpreadSheet(holder, *data, owner, kind);
    sheet->resizeWidget(0, 0, 880, 600);
    return *sheet;
  }
  void act(unsigned type, std::vector<long long> arguments = {}) {
    cZelAction action(type);
    for (size_t i = 0; i < arguments.size(); ++i) action.setIntArgument(arguments[i], static_cast<unsigned>(i));
    sheet->executeAction(action);
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (unsigned r = 0; r < sheet->treeGridVirtualGetNumberOfRows(); ++r)
      out.push_back(sheet->treeGridVirtualGetRowHeaderLabel(r));
    return out;
  }
  std::vector<std::string> headers() const {
    std::vector<std::string> out;
    for (unsigned c = 0; c < sheet->treeGridVirtualGetNumberOfColumns(); ++c)
      out.push_back(sheet->treeGridVirtualGetColHeaderLabel(c));
    return out;
  }
  unsigned column(const std::string& header) const {
    const auto all = headers();
    for (unsigned c = 0; c < all.size(); ++c)
      if (all[c].rfind(header, 0) == 0) return c;
    ADD_FAILURE() << "no column " << header;
    return 0;
  }
  // The only request sent since the last look, or an empty action.
  cZelAction takeRequest() {
    cZelAction last;
    if (owner.requests.size() == 1) last = owner.requests.front();
    EXPECT_LE(owner.requests.size(), 1u);
    owner.requests.clear();
    return last;
  }

  cZelMainSpreadSheet* sheet = nullptr;  // owned by the holder
};

TEST_F(MainSpreadSheet, OverviewListsSystemCratesModulesAndChannelsInTheirUnits) {
  addCrate(2, 2);
  addCrate(0, 1, 1);  // low-voltage channels straight under their crate
  make(4);
  act(108);
  EXPECT_EQ(labels(), (std::vector<std::string>{"System", "Crate 11", "Module 0", "Channel 0", "Channel 1",
                                                "Module 1", "Channel 0", "Channel 1", "Crate 12", "Channel 0"}));
  // Columns no device knows are gone; both kinds of hardware put the
  // current units into the cells.
  EXPECT_EQ(headers(), (std::vector<std::string>{"Status", "Vset [V]", "Iset", "Vmeas [V]", "Imeas", "Vramp [V/s]"}));
  EXPECT_EQ(sheet->treeGridVirtualGetValue(column("Iset"), 4), "2 mA");  // 0.002 A, high voltage
  EXPECT_EQ(sheet->treeGridVirtualGetValue(column("Iset"), 9), "0.001 A");
  EXPECT_EQ(sheet->treeGridVirtualGetValue(column("Vset"), 2), "<module>");
  EXPECT_EQ(sheet->treeGridVirtualGetValue(column("Vmeas"), 2), "-");
  EXPECT_EQ(sheet->treeGridVirtualGetValue(column("Iset"), 1), "<crate> [mA]");
  const std::vector<int> offsets = {0, 0, 10, 20, 20, 10, 20, 20, 0, 10};
  for (unsigned r = 0; r < offsets.size(); ++r) EXPECT_EQ(sheet->treeGridVirtualGetRowHeaderLabelOffset(r), offsets[r]);
  cZelAction obsolete(110);
  EXPECT_FALSE(sheet->executeAction(obsolete));

  // High voltage alone: the unit moves into the header.
  act(279, {11});
  EXPECT_EQ(headers(), (std::vector<std::string>{"Status", "Vset [V]", "Iset [mA]", "Vmeas [V]", "Imeas [mA]", "Vramp [V/s]"}));
  EXPECT_EQ(sheet->treeGridVirtualGetValue(column("Imeas"), 2), "1");
}

// While the link is down the channels keep their rows and last values,
// greyed; they regain their colours when the module answers again.
TEST_F(MainSpreadSheet, ChannelsOfAModuleThatDoesNotAnswerKeepTheirRowsGreyed) {
  cScriptedModuleCrate* crate = addCrate(0, 1);
  make(4);
  act(108);
  ASSERT_EQ(labels(), (std::vector<std::string>{"System", "Crate 11", "Channel 0"}));
  unsigned text = 0;
  unsigned background = 0;
  EXPECT_TRUE(sheet->treeGridVirtualGetCellColours(column("Status"), 2, false, text, background));
  const unsigned connectedText = text;
  {
    cOxScopedLock lock(crate->mMutex);
    crate->statusOfChannels = deviceProperty::status_connecting;
  }
  crate->changeValues();
  act(108);
  ASSERT_EQ(labels(), (std::vector<std::string>{"System", "Crate 11", "Channel 0"}));
  EXPECT_NE(sheet->treeGridVirtualGetValue(column("Vset"), 2), "-");
  const unsigned grey = sheet->systemSettings().getSystemColor(oxSystemSettings::col_disabled_text);
  for (const char* header : {"Status", "Vset", "Vmeas"}) {
    SCOPED_TRACE(header);
    ASSERT_TRUE(sheet->treeGridVirtualGetCellColours(column(header), 2, false, text, background));
    EXPECT_EQ(text, grey);
  }
  {
    cOxScopedLock lock(crate->mMutex);
    crate->statusOfChannels = deviceProperty::status_switched_on;
  }
  crate->changeValues();
  act(108);
  EXPECT_TRUE(sheet->treeGridVirtualGetCellColours(column("Status"), 2, false, text, background));
  EXPECT_EQ(text, connectedText);
  EXPECT_FALSE(sheet->treeGridVirtualGetCellColours(column("Vset"), 2, false, text, background));
}

// A reconnected module is registered before it has told its channels: its
// page stays for the rows to come.
TEST_F(MainSpreadSheet, ThePageOfARegisteredCrateWithoutChannelsYetIsNotObsolete) {
  const unsigned crate = addCrate(0, 0)->mDeviceId;
  make(5);
  act(279, {crate});
  cZelAction obsolete(110);
  EXPECT_FALSE(sheet->executeAction(obsolete)) << labels().size() << " rows";
  data->removeDevice(crate);
  act(333, {crate});
  EXPECT_TRUE(sheet->executeAction(obsolete));
}

TEST_F(MainSpreadSheet, PagesWithoutChannelsEndEmptyAndARemovedDeviceMakesItsPageObsolete) {
  make(4);
  ASSERT_EQ(labels(), std::vector<std::string>{"Channel"});
  for (unsigned c = 0; c < sheet->treeGridVirtualGetNumberOfColumns(); ++c)
    EXPECT_EQ(sheet->treeGridVirtualGetValue(c, 0), "-");
  act(108);
  EXPECT_TRUE(labels().empty());
  EXPECT_EQ(sheet->treeGridVirtualGetNumberOfColumns(), 0u);

  cScriptedModuleCrate* first = addCrate(1, 1);
  addCrate(1, 1);
  act(108);
  EXPECT_EQ(labels().size(), 7u);
  act(333, {first->mDeviceId});
  data->removeDevice(first->mDeviceId);
  act(333, {first->mDeviceId});
  EXPECT_EQ(labels(), (std::vector<std::string>{"System", "Crate 12", "Module 0", "Channel 0"}));
  cZelAction obsolete(110);
  EXPECT_FALSE(sheet->executeAction(obsolete));

  act(280, {12, 0});
  EXPECT_EQ(labels(), (std::vector<std::string>{"Module 0", "Channel 0"}));
  owner.requests.clear();
  // The registry lets go of a device before it announces the removal.
  data->removeDevice(12);
  act(333, {12});
  EXPECT_TRUE(labels().empty());
  EXPECT_TRUE(sheet->executeAction(obsolete));
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{263});
}

TEST_F(MainSpreadSheet, TicksReadEachDeviceOnceRefreshValuesAndRebuildOnStructureChanges) {
  cScriptedModuleCrate* crate = addCrate(2, 2);
  make(4);
  act(108);
  const unsigned vset = column("Vset");
  EXPECT_EQ(sheet->treeGridVirtualGetValue(vset, 3), "100");
  crate->changeValues();
  act(276);
  EXPECT_EQ(sheet->treeGridVirtualGetValue(vset, 3), "101");
  EXPECT_EQ(labels().size(), 8u);

  crate->changeStructure(1, 3);
  act(276);
  EXPECT_EQ(labels(), (std::vector<std::string>{"System", "Crate 11", "Module 0", "Channel 0", "Channel 1",
                                                "Channel 2"}));
}

TEST_F(MainSpreadSheet, ACratePageBuiltBeforeItsDeviceHadChannelsFillsOnceTheDeviceGrows) {
  cScriptedModuleCrate* crate = addCrate(1, 0);
  make(14);
  act(279, {crate->mDeviceId});
  ASSERT_TRUE(labels().empty());
  owner.requests.clear();
  act(276);
  EXPECT_TRUE(owner.requests.empty()) << "nothing moved, nothing rebuilt";

  crate->changeStructure(1, 2);
  act(276);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Crate " + std::to_string(crate->mDeviceId), "Module 0",
                                                "Channel 0", "Channel 1"}));
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{263});
}

// A channel at a limit shows its status as the flag views show the event:
// not as a plain cell, nor as the ramp that led there.
TEST_F(MainSpreadSheet, StatusCellsAreColouredByTheKindOfStatus) {
  using namespace ox3::deviceProperty;
  cScriptedModuleCrate* crate = addCrate(1, 1);
  make(4);
  const struct {
    device_status_type status;
    oxSystemSettings::color_type text, background;
  } cases[] = {
      {status_switched_on, oxSystemSettings::col_text_2, oxSystemSettings::col_green},
      {status_ramping_up, oxSystemSettings::col_text_2, oxSystemSettings::col_amber},
      {status_current_trip, oxSystemSettings::col_white, oxSystemSettings::col_red},
      {status_voltage_limit_exceeded, oxSystemSettings::col_white, oxSystemSettings::col_red},
      {status_current_limit_exceeded, oxSystemSettings::col_white, oxSystemSettings::col_red},
      {status_voltage_bound_exceeded, oxSystemSettings::col_white, oxSystemSettings::col_red},
      {status_event_occurred, oxSystemSettings::col_white, oxSystemSettings::col_red},
  };
  cOxSystemSettings& settings = sheet->gtkOxWidget::systemSettings();
  for (const auto& entry : cases) {
    SCOPED_TRACE(cDeviceProperty::getStatusTypeAsString(entry.status));
    crate->statusOfChannels = entry.status;
    act(108);
    ASSERT_EQ(labels().at(3), "Channel 0");
    unsigned text = 0, background = 0;
    ASSERT_TRUE(sheet->treeGridVirtualGetCellColours(column("Status"), 3, false, text, background));
    EXPECT_EQ(text, settings.getSystemColor(entry.text));
    EXPECT_EQ(background, settings.getSystemColor(entry.background));
  }
}

TEST_F(MainSpreadSheet, ColumnsFollowTheOptionsAfterAConfigurationChange) {
  cScriptedModuleCrate* crate = addCrate(1, 1);
  make(5);
  act(279, {crate->mDeviceId});
  const std::vector<std::string> before = headers();
  ASSERT_GT(before.size(), 1u);
  ASSERT_TRUE(data->mSpreadsheetColumnVisible[0]);
  data->mSpreadsheetColumnVisible[0] = false;
  act(75);
  EXPECT_EQ(headers(), std::vector<std::string>(before.begin() + 1, before.end()));
}

TEST_F(MainSpreadSheet, TypedValuesBecomeWritesInBaseUnitsForTheRowsReach) {
  addCrate(1, 1);                  // 11: high voltage
  addCrate(1, 1, 1);               // 12: low voltage
  make(4);
  act(108);
  owner.requests.clear();
  // Rows: 0 System, 1 Crate 11, 2 Module 0, 3 Channel 0, 4 Crate 12, 5 Module 0, 6 Channel 0.
  const unsigned vset = column("Vset"), iset = column("Iset");
  struct {
    unsigned column, row;
    std::string text;
    unsigned request;
    double value;
  } const cases[] = {
      {vset, 3, "1.5 kV", 202, 1500},  {vset, 3, "250", 202, 250},      {vset, 3, "500m", 202, 0.5},
      {vset, 3, " 1,5 ", 202, 1.5},    {iset, 3, "20", 202, 0.02},      {iset, 3, "20ua", 202, 2e-5},
      {iset, 3, "20 mA", 202, 0.02},   {iset, 6, "20", 202, 20},        {vset, 2, "10", 208, 10},
      {vset, 1, "10", 206, 10},        {vset, 0, "10", 203, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    sheet->treeGridVirtualSetStringValue(c.column, c.row, c.text);
    const cZelAction sent = takeRequest();
    ASSERT_EQ(sent.type, c.request);
    ASSERT_EQ(sent.mProperties.size(), 1u);
    const cDeviceProperty& p = sent.mProperties.front();
    EXPECT_NEAR(p.realValue, c.value, std::abs(c.value) * 1e-12);
    const auto& row = sheet->getRows()[c.row].mRow;
    EXPECT_EQ(p.crateIndex, c.request == 203 ? cDeviceProperty::noIndex : row.crateIndex);
    EXPECT_EQ(p.slotIndex, c.request == 202 || c.request == 208 ? row.slotIndex : cDeviceProperty::noIndex);
    EXPECT_EQ(p.channelIndex, c.request == 202 ? row.channelIndex : cDeviceProperty::noIndex);
  }
  // Unreadable and non-finite texts write nothing and say so, naming the
  // text and the channel.
  const std::string channel = sheet->getRows()[3].mDevice->generateDevicePrefix(
      sheet->getRows()[3].mRow.crateIndex, sheet->getRows()[3].mRow.slotIndex, sheet->getRows()[3].mRow.channelIndex);
  for (const char* text : {"", "abc", "kv", "inf", "-inf", "nan", "nan(1)", "1e999", "1e308k"}) {
    SCOPED_TRACE(text);
    sheet->treeGridVirtualSetStringValue(vset, 3, text);
    const cZelAction said = takeRequest();
    ASSERT_EQ(said.type, 14u);
    EXPECT_EQ(said.getIntArgument(0), 3);
    EXPECT_EQ(said.getStringArgument(0),
              "\"" + std::string(text) + "\" is not a value: nothing was written to " + channel + ".");
    EXPECT_TRUE(said.mProperties.empty());
  }
}

// A set value below 0 is no value a channel of one polarity can take: it is
// refused as an unreadable text is, naming the text and the channel, and
// nothing is written; 0 is written.
TEST_F(MainSpreadSheet, SetValuesBelowZeroAreRefusedAndWriteNothing) {
  addCrate(1, 1);
  make(4);
  act(108);
  owner.requests.clear();
  const unsigned vset = column("Vset"), iset = column("Iset");
  const std::string channel = sheet->getRows()[3].mDevice->generateDevicePrefix(
      sheet->getRows()[3].mRow.crateIndex, sheet->getRows()[3].mRow.slotIndex, sheet->getRows()[3].mRow.channelIndex);
  const struct {
    unsigned column;
    const char* text;
  } refused[] = {{vset, "-5"}, {vset, "-1.5 kV"}, {vset, " -0,5 "}, {vset, "-1e-9"}, {iset, "-20"}, {iset, "-2ua"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.text);
    sheet->treeGridVirtualSetStringValue(c.column, 3, c.text);
    const cZelAction said = takeRequest();
    ASSERT_EQ(said.type, 14u) << "a message, no write";
    EXPECT_EQ(said.getIntArgument(0), 3);
    EXPECT_EQ(said.getStringArgument(0), "\"" + std::string(c.text) +
                                             "\" is below 0, which the channel cannot take: nothing was written to " +
                                             channel + ".");
    EXPECT_TRUE(said.mProperties.empty());
  }
  sheet->treeGridVirtualSetStringValue(vset, 3, "0");
  const cZelAction sent = takeRequest();
  ASSERT_EQ(sent.type, 202u);
  ASSERT_EQ(sent.mProperties.size(), 1u);
  EXPECT_EQ(sent.mProperties.front().realValue, 0.0);
}

// Where the desktop's locale writes a decimal point, with a comma between
// thousands (en_US) or grouping nothing (the C locale of a bare session), a
// typed text whose comma comes before exactly three digits is written
// nowhere and both readings are named; any other comma stays a decimal
// comma. A German desktop's "1,500" is 1.5.
TEST_F(MainSpreadSheet, ACommaBeforeThreeDigitsIsRefusedWhereItMayStandBetweenThousands) {
  addCrate(1, 1);
  make(4);
  act(108);
  owner.requests.clear();
  const unsigned vset = column("Vset");
  const std::string channel = sheet->getRows()[3].mDevice->generateDevicePrefix(
      sheet->getRows()[3].mRow.crateIndex, sheet->getRows()[3].mRow.slotIndex, sheet->getRows()[3].mRow.channelIndex);
  const struct {
    const char* text;
    const char* refusal;  // null: written as `value`
    double value;
  } english[] = {{"1,500", "\"1,500\" could be 1500 or 1.5", 0},
                 {" 2,250 kV", "\" 2,250 kV\" could be 2250 or 2.25", 0},
                 {"12,345", "\"12,345\" could be 12345 or 12.345", 0},
                 {"1,5", nullptr, 1.5},
                 {"1,50", nullptr, 1.5},
                 {"1,5000", nullptr, 1.5},
                 {"0,000", nullptr, 0},
                 {"1500", nullptr, 1500}},
    german[] = {{"1,500", nullptr, 1.5}, {"1,5", nullptr, 1.5}, {"12,345", nullptr, 12.345}};
  const auto typeAll = [&](const auto& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      sheet->treeGridVirtualSetStringValue(vset, 3, c.text);
      const cZelAction sent = takeRequest();
      if (c.refusal != nullptr) {
        ASSERT_EQ(sent.type, 14u) << "a message, no write";
        EXPECT_EQ(sent.getIntArgument(0), 3);
        EXPECT_EQ(sent.getStringArgument(0), std::string(c.refusal) + ": nothing was written to " + channel + ".");
        EXPECT_TRUE(sent.mProperties.empty());
      } else {
        ASSERT_EQ(sent.type, 202u);
        ASSERT_EQ(sent.mProperties.size(), 1u);
        EXPECT_NEAR(sent.mProperties.front().realValue, c.value, 1e-12);
      }
    }
  };
  oxTestEnvironment environment;
  for (const char* name : {"LC_NUMERIC", "LANG"}) environment.unset(name);
  {
    const oxTestLocale locale("en_US", "UTF-8", "en_US.UTF-8");
    if (!locale.ok()) GTEST_SKIP() << locale.failure();
    environment.set("LC_ALL", locale.name());
    typeAll(english);
  }
  for (const char* bare : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(bare);
    environment.set("LC_ALL", bare);
    typeAll(english);
  }
  const oxTestLocale locale("de_DE", "UTF-8", "de_DE.UTF-8");
  if (!locale.ok()) GTEST_SKIP() << locale.failure();
  environment.set("LC_ALL", locale.name());
  typeAll(german);
}

// The controller's answer to a write its device took, or not.
class cWritingOwner : public cRecordingOwner {
 public:
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override {
    const bool write = action.type == zel::act_write_device_request ||
                       action.type == zel::act_write_all_module_channels_request ||
                       action.type == zel::act_write_all_crate_channels_request ||
                       action.type == zel::act_write_all_system_channels_request;
    if (write && takes) action.setIntReturnValue(true, 0);
    return cRecordingOwner::zelVirtualCallBack(action);
  }
  bool takes = true;
};

// A channel's cell shows the value its device took for writing until the
// module's read-back replaces it: a read-back still of the old value (the
// module has not got to the write) leaves it; one of the value, of another
// value, or a channel that says the value was not written ends the wait.
TEST_F(MainSpreadSheet, ACellShowsTheValueBeingWrittenUntilTheReadBackReplacesIt) {
  cScriptedModuleCrate* crate = addCrate(1, 1);
  cWritingOwner writer;
  sheet = new cZelMainSpreadSheet(holder, *data, writer, 4);
  sheet->resizeWidget(0, 0, 880, 600);
  act(108);
  const unsigned vset = column("Vset");
  constexpr unsigned kChannel0 = 3;
  const auto shown = [&] { return sheet->treeGridVirtualGetValue(vset, kChannel0); };
  const auto tick = [&] { act(276); };
  ASSERT_EQ(shown(), "100");

  sheet->treeGridVirtualSetStringValue(vset, kChannel0, "150");
  EXPECT_EQ(shown(), "150") << "at once";
  tick();
  EXPECT_EQ(shown(), "150") << "the old read-back again";
  crate->changeValues();  // the module holds 101: another value
  tick();
  EXPECT_EQ(shown(), "101");

  sheet->treeGridVirtualSetStringValue(vset, kChannel0, "102");
  sheet->treeGridVirtualSetStringValue(vset, kChannel0, "103");
  EXPECT_EQ(shown(), "103");
  crate->changeValues();  // 102: the first of the two taken
  tick();
  EXPECT_EQ(shown(), "103");
  crate->changeValues();  // 103: the last taken, the wait is over
  tick();
  EXPECT_EQ(shown(), "103");
  crate->changeValues();
  tick();
  EXPECT_EQ(shown(), "104");

  sheet->treeGridVirtualSetStringValue(vset, kChannel0, "300");
  EXPECT_EQ(shown(), "300");
  crate->statusOfChannels = deviceProperty::status_error;  // said as not written
  tick();
  EXPECT_EQ(shown(), "104");
  crate->statusOfChannels = deviceProperty::status_switched_on;

  writer.takes = false;
  sheet->treeGridVirtualSetStringValue(vset, kChannel0, "400");
  EXPECT_EQ(shown(), "104") << "a write the device did not take";
  EXPECT_EQ(writer.numbers().back(), 202u);
}

// A value written for all channels of a module, crate or system goes out
// one channel after the other: a channel's read-back of it, while the
// channel's own later write is still on its way, is no end of that wait.
TEST_F(MainSpreadSheet, AReadBackOfAnEarlierWriteForTheWholeModuleLeavesTheChannelsWait) {
  cScriptedModuleCrate* crate = addCrate(1, 1);
  cWritingOwner writer;
  sheet = new cZelMainSpreadSheet(holder, *data, writer, 4);
  sheet->resizeWidget(0, 0, 880, 600);
  act(108);
  // Rows: 0 System, 1 Crate, 2 Module 0, 3 Channel 0; the module reads 100 + offset.
  const unsigned vset = column("Vset");
  constexpr unsigned kSystemRow = 0, kCrateRow = 1, kModuleRow = 2, kChannel0 = 3;
  const auto shown = [&] { return sheet->treeGridVirtualGetValue(vset, kChannel0); };
  const auto readBack = [&] {
    crate->changeValues();
    act(276);
  };
  struct {
    unsigned row;
    const char* text;
  } const rowsAbove[] = {{kModuleRow, "module"}, {kCrateRow, "crate"}, {kSystemRow, "system"}};
  for (const auto& above : rowsAbove) {
    SCOPED_TRACE(above.text);
    const int held = 100 + crate->offset;
    const std::string earlier = std::to_string(held + 1), last = std::to_string(held + 2);
    sheet->treeGridVirtualSetStringValue(vset, above.row, earlier);
    sheet->treeGridVirtualSetStringValue(vset, kChannel0, last);
    EXPECT_EQ(shown(), last);
    readBack();
    EXPECT_EQ(shown(), last) << "the read-back of the write for the whole row";
    readBack();
    EXPECT_EQ(shown(), last);
    readBack();
    EXPECT_EQ(shown(), std::to_string(held + 3)) << "the wait is over";
  }

  // The channel's own write first, then one for the whole module: the
  // module's value is the last on its way.
  const int held = 100 + crate->offset;
  sheet->treeGridVirtualSetStringValue(vset, kChannel0, std::to_string(held + 1));
  sheet->treeGridVirtualSetStringValue(vset, kModuleRow, std::to_string(held + 2));
  act(276);
  EXPECT_EQ(shown(), std::to_string(held + 2));
  readBack();
  EXPECT_EQ(shown(), std::to_string(held + 2));
  readBack();
  readBack();
  EXPECT_EQ(shown(), std::to_string(held + 3));
}

TEST_F(MainSpreadSheet, OnOffClicksSendSwitchCommandsOfTheRowsLevel) {
  cScriptedModuleCrate* crate = addCrate(1, 1);
  data->mSpreadsheetColumnOrder.assign({100, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  data->mSpreadsheetColumnVisible.assign(13, true);
  make(4);
  act(108);
  owner.requests.clear();
  ASSERT_EQ(sheet->treeGridVirtualGetCellDataType(0, 3), treeGridVirtual::type_boolean);
  sheet->treeGridVirtualToggleBooleanValue(0, 3);  // shows on
  cZelAction sent = takeRequest();
  ASSERT_EQ(sent.type, 202u);
  EXPECT_EQ(sent.mProperties.front().type, 95);
  EXPECT_EQ(sent.mProperties.front().channelIndex, 0u);
  crate->statusOfChannels = deviceProperty::status_switched_off;
  crate->changeValues();
  act(276);
  EXPECT_FALSE(sheet->treeGridVirtualGetBooleanValue(0, 3));
  sheet->treeGridVirtualToggleBooleanValue(0, 3);
  EXPECT_EQ(takeRequest().mProperties.front().type, 94);
  sheet->treeGridVirtualToggleBooleanValue(1, 3);  // not an On/Off cell
  EXPECT_TRUE(owner.requests.empty());
}

TEST_F(MainSpreadSheet, EditorsAndMenusActOnlyOnTheRowTheyOpenedOn) {
  cScriptedModuleCrate* crate = addCrate(1, 3);
  make(4);
  showWindow();
  act(108);
  owner.requests.clear();
  const unsigned vset = column("Vset");
  // Value ticks keep an open editor; the typed text reaches its channel.
  wxTreeGridDataWindowImpl& window = *sheet->dataWindow;
  window.showTextEditor(vset, 4);
  ASSERT_TRUE(window.checkTextEditorShown());
  crate->changeValues();
  act(276);
  ASSERT_TRUE(window.checkTextEditorShown());
  window.getTextEditor()->setText("42");
  window.handleKeyDownByEditor(oxSystemSettings::key_return, "");
  cZelAction sent = takeRequest();
  ASSERT_EQ(sent.type, 202u);
  EXPECT_EQ(sent.mProperties.front().channelIndex, 1u);
  EXPECT_EQ(sent.mProperties.front().realValue, 42.0);

  // A rebuild closes the editor without a write: another channel may now
  // stand at the row.
  window.showTextEditor(vset, 4);
  window.getTextEditor()->setText("43");
  crate->changeStructure(2, 3);
  act(276);
  EXPECT_FALSE(window.checkTextEditorShown());
  for (const cZelAction& a : owner.requests) EXPECT_NE(a.type, 202u);

  // A row menu whose row changed identity does nothing.
  ox3::cOxMenuEntry menu;
  sheet->treeGridVirtualAppendMenuItemsToRowMenu(1, menu, 1000);  // Crate 11
  ASSERT_FALSE(menu.items.empty());
  EXPECT_EQ(menu.items.front().label, "Remove Device");
  act(281, {11, 0, 0});
  owner.requests.clear();
  sheet->treeGridVirtualExecuteRowMenuAction(1, 17);
  EXPECT_TRUE(owner.requests.empty());
  act(108);
  sheet->treeGridVirtualAppendMenuItemsToRowMenu(1, menu, 1000);
  owner.requests.clear();
  sheet->treeGridVirtualExecuteRowMenuAction(1, 17);
  EXPECT_EQ(takeRequest().type, 257u);
}

class MainSpreadSheetWallClockTest : public scpiModuleFixture {};

TEST_F(MainSpreadSheetWallClockTest, AValueTypedIntoAVsetCellReachesTheSimulatedModule) {
  auto* sheet = new cZelMainSpreadSheet(controller, data(), *controller, 4);  // owned by the controller
  sheet->resizeWidget(0, 0, 800, 400);
  sheet->showWidget();
  // The module is listed once its reading thread has identified it.
  auto channelRows = [&] {
    cZelAction overview(108);
    sheet->executeAction(overview);
    size_t n = 0;
    for (const auto& row : sheet->getRows()) n += row.mRow.type == 32 ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(gtkPumpUntil([&] { return channelRows() >= 4; }));
  unsigned vset = 0, channel3 = 0;
  for (unsigned c = 0; c < sheet->treeGridVirtualGetNumberOfColumns(); ++c)
    if (sheet->treeGridVirtualGetColHeaderLabel(c).rfind("Vset", 0) == 0) vset = c;
  for (unsigned r = 0; r < sheet->getRows().size(); ++r)
    if (sheet->getRows()[r].mRow.type == 32 && sheet->getRows()[r].mRow.channelIndex == 3) channel3 = r;
  ASSERT_NE(channel3, 0u);
  ASSERT_TRUE(sheet->treeGridVirtualIsEditable(vset, channel3));

  // Ticks may rebuild the rows as the module tells more of itself.
  const auto channel3Vset = [&] {
    for (unsigned r = 0; r < sheet->getRows().size(); ++r)
      if (sheet->getRows()[r].mRow.type == 32 && sheet->getRows()[r].mRow.channelIndex == 3)
        return sheet->treeGridVirtualGetValue(vset, r);
    return std::string("no row");
  };
  // A write goes only to a link that has answered: the cell shows the
  // module's reading first, which a loaded machine may take a while to read.
  ASSERT_TRUE(gtkPumpUntil([&] {
    cZelAction tick(276);
    sheet->executeAction(tick);
    return channel3Vset() != "-" && channel3Vset() != "no row";
  })) << channel3Vset();
  ASSERT_NE(channel3Vset(), "1250");

  wxTreeGridDataWindowImpl& editor = *sheet->dataWindow;
  editor.showTextEditor(vset, channel3);
  ASSERT_TRUE(editor.checkTextEditorShown());
  editor.getTextEditor()->setText("1.25 kV");
  editor.handleKeyDownByEditor(oxSystemSettings::key_return, "");
  // The cell shows the value being written from the first moment on, and
  // never the old one again, until the module's read-back is that value.
  EXPECT_EQ(channel3Vset(), "1250");
  std::vector<std::string> seen;
  EXPECT_TRUE(gtkPumpUntil(
      [&] {
        cZelAction tick(276);
        sheet->executeAction(tick);
        if (seen.empty() || seen.back() != channel3Vset()) seen.push_back(channel3Vset());
        return moduleVset(3) == 1250.0;
      }))
      << moduleVset(3);
  EXPECT_EQ(seen, std::vector<std::string>{"1250"});
  EXPECT_EQ(channel3Vset(), "1250");
  EXPECT_NE(moduleVset(2), 1250.0);
}

// The simulated module answers through a relay that the test stalls: the
// module's bytes stop coming while the link stays up, as a failing adapter
// does. Its rows keep their last values, greyed and saying since when,
// until readings come again; so do its device row in the tree and the
// connection badge.
class MainSpreadSheetStaleWallClockTest : public scpiModuleFixture {
 protected:
  std::string moduleConnection() override { return "network-scpi://127.0.0.1:" + std::to_string(proxy.port()); }
  oxTestLoopbackProxy proxy{server.port()};
};

TEST_F(MainSpreadSheetStaleWallClockTest, RowsOfAStalledLinkTurnStaleAndLiveAgainWhenReadingsCome) {
  auto* sheet = new cZelMainSpreadSheet(controller, data(), *controller, 4);  // owned by the controller
  sheet->resizeWidget(0, 0, 800, 400);
  sheet->showWidget();
  cViewsOwner owner;
  auto* tree = new cZelMainTreeGrid(controller, data(), owner, 1);  // owned by the controller
  tree->resizeWidget(0, 400, 400, 400);
  tree->showWidget();
  ASSERT_TRUE(tree->appendCrate(device->mDeviceId));
  const auto tick = [&] {
    cZelAction overview(108);
    sheet->executeAction(overview);
    cZelAction update(zel::act_update_tick);
    sheet->executeAction(update);
    tree->executeAction(update);
  };
  // The tree's row of the device.
  const auto treeGreyed = [&] {
    unsigned text = 0, background = 0;
    return tree->treeGridVirtualGetCellColours(0, 1, false, text, background) &&
           text == sheet->systemSettings().getSystemColor(oxSystemSettings::col_disabled_text);
  };
  const auto channelRow = [&] {
    for (unsigned r = 0; r < sheet->getRows().size(); ++r)
      if (sheet->getRows()[r].mRow.type == 32) return static_cast<int>(r);
    return -1;
  };
  unsigned vmeas = 0;
  const auto greyed = [&] {
    const int row = channelRow();
    unsigned text = 0, background = 0;
    return row >= 0 &&
           sheet->treeGridVirtualGetCellColours(vmeas, static_cast<unsigned>(row), false, text, background) &&
           text == sheet->systemSettings().getSystemColor(oxSystemSettings::col_disabled_text);
  };
  // Listed, and read.
  ASSERT_TRUE(gtkPumpUntil([&] {
    tick();
    return channelRow() >= 0 && device->mReadingFreshness.ageMs(0, cReadingFreshness::nowMs()) > 0;
  }));
  for (unsigned c = 0; c < sheet->treeGridVirtualGetNumberOfColumns(); ++c)
    if (sheet->treeGridVirtualGetColHeaderLabel(c).rfind("Vmeas", 0) == 0) vmeas = c;
  ASSERT_NE(vmeas, 0u);
  tick();
  EXPECT_FALSE(greyed());
  EXPECT_FALSE(treeGreyed());
  const std::string before = sheet->treeGridVirtualGetValue(vmeas, static_cast<unsigned>(channelRow()));

  proxy.stall(true);
  const auto stalled = std::chrono::steady_clock::now();
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        tick();
        return greyed();
      },
      120000))
      << "the rows of a stalled link never turned stale";
  // Not before the floor that a slow link needs (counted from the last
  // reading, which came less than a poll cycle before the stall).
  EXPECT_GE(std::chrono::steady_clock::now() - stalled + std::chrono::seconds(1),
            std::chrono::milliseconds(cReadingFreshness::staleFloorMs));
  const unsigned row = static_cast<unsigned>(channelRow());
  EXPECT_EQ(sheet->treeGridVirtualGetValue(vmeas, row), before) << "the last values stay";
  EXPECT_EQ(sheet->treeGridVirtualGetToolTip(vmeas, row).rfind("No reading for ", 0), 0u)
      << sheet->treeGridVirtualGetToolTip(vmeas, row);
  EXPECT_TRUE(treeGreyed());
  EXPECT_EQ(tree->treeGridVirtualGetToolTip(0, 1).rfind("No reading for ", 0), 0u) << tree->treeGridVirtualGetToolTip(0, 1);

  proxy.stall(false);
  EXPECT_TRUE(gtkPumpUntil(
      [&] {
        tick();
        return !greyed();
      },
      120000))
      << "the rows stayed stale after readings came again";
  EXPECT_EQ(sheet->treeGridVirtualGetToolTip(vmeas, static_cast<unsigned>(channelRow())), "");
  EXPECT_FALSE(treeGreyed());
}

// A slow link that still answers (each reply 900 ms late) is not taken for
// a failing one: over its first poll cycles, whose length the rows learn
// as they go, no row turns stale.
class MainSpreadSheetSlowLinkWallClockTest : public scpiModuleFixture {
 protected:
  std::string moduleConnection() override {
    proxy.delayReplies(std::chrono::milliseconds(900));
    return "network-scpi://127.0.0.1:" + std::to_string(proxy.port());
  }
  oxTestLoopbackProxy proxy{server.port()};
};

TEST_F(MainSpreadSheetSlowLinkWallClockTest, NoRowOfASlowLinkThatStillAnswersTurnsStale) {
  auto* sheet = new cZelMainSpreadSheet(controller, data(), *controller, 4);  // owned by the controller
  sheet->resizeWidget(0, 0, 800, 400);
  sheet->showWidget();
  uint64_t lastReading = 0;
  unsigned readings = 0, staleTicks = 0;
  // The page is built anew and ticked at the pace of the program's own
  // update ticks, each far shorter than a reply's delay: built at every
  // turn of the loop it would keep a core busy.
  constexpr auto kTickEvery = std::chrono::milliseconds(100);
  auto nextTick = std::chrono::steady_clock::now();
  const bool read = gtkPumpUntil(
      [&] {
        if (std::chrono::steady_clock::now() < nextTick) return false;
        nextTick = std::chrono::steady_clock::now() + kTickEvery;
        cZelAction overview(108);
        sheet->executeAction(overview);
        cZelAction update(zel::act_update_tick);
        sheet->executeAction(update);
        const uint64_t now = cReadingFreshness::nowMs();
        const uint64_t age = device->mReadingFreshness.ageMs(0, now);
        if (age > 0 && now - age != lastReading) {
          lastReading = now - age;
          ++readings;
        }
        for (const zelMainTreeGrid::cChannel& row : sheet->getRows())
          if (row.mShownStale) ++staleTicks;
        return readings >= 3;
      },
      600000);
  ASSERT_TRUE(read) << readings << " readings";
  EXPECT_EQ(staleTicks, 0u);
}

// The user at the channel list with confirmation on, typing values quickly
// into one Vset cell: a double click on the cell, the digits, Return, and
// Return again for "Please Confirm", the next double click at once. The
// module answers through a relay that delays each of its replies by 900 ms.
// The user is a thread of its own with its own X connection, as the
// program's loop (and the confirmation's own loop) must run meanwhile.
class MainSpreadSheetConfirmWallClockTest : public scpiModuleFixture {
 protected:
  std::string moduleConnection() override {
    proxy.delayReplies(replyDelay);
    return "network-scpi://127.0.0.1:" + std::to_string(proxy.port());
  }

  // Whether every step found what it waited for.
  struct cTyping {
    std::string value;
    int cellY;
  };
  static bool typeValues(const std::vector<std::string>& values, int cellX, int cellY, Window main) {
    std::vector<cTyping> typings;
    for (const std::string& value : values) typings.push_back({value, cellY});
    return typeValues(typings, cellX, main);
  }
  static bool typeValues(const std::vector<cTyping>& typings, int cellX, Window main) {
    cXTestClient x;
    if (!x.valid()) return false;
    const auto until = [&](const std::function<bool()>& done) {
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      return true;
    };
    // A loaded machine may rebuild the list between the double click and
    // the keys, which closes the cell's editor and drops them, as a user's
    // typing would be lost: with no question, the value is typed again.
    constexpr int kTypings = 3;
    for (const auto& [value, cellY] : typings) {
      Window confirm = 0;
      bool asked = false;
      for (int typing = 0; typing < kTypings && !asked; ++typing) {
        x.focusWindow(main);
        x.moveTo(cellX, cellY);
        for (int press = 0; press < 2; ++press) {
          x.button(1, true);
          x.button(1, false);
        }
        for (char digit : value) x.type(static_cast<KeySym>(digit));
        x.type(XK_Return);
        asked = until([&] { return (confirm = x.findWindowByTitle("Please Confirm")) != 0 && x.isViewable(confirm); });
      }
      if (!asked) return false;
      x.focusWindow(confirm);
      x.type(XK_Return);
      if (!until([&] { return x.findWindowByTitle("Please Confirm") == 0 || !x.isViewable(confirm); })) return false;
    }
    return true;
  }
  std::chrono::milliseconds replyDelay{900};
  oxTestLoopbackProxy proxy{server.port()};
  // What the module's channel said of the value: written or not.
  bool toldOf(const std::string& value) {
    for (const zelGuiMainData::cMessage& message : data().getMessages())
      if (message.mText.find("voltage set to " + value + " V") != std::string::npos ||
          message.mText.find("voltage " + value + " V was not written") != std::string::npos)
        return true;
    return false;
  }
};

TEST_F(MainSpreadSheetConfirmWallClockTest, EveryConfirmedValueIsWrittenOrSaidNotToBeAndTheLastWins) {
  data().mFlagConfirmWrites = true;
  // The list in a window of its own, where the user's clicks reach it.
  cTestWindow list("channel list", 50, 50, 820, 420);
  auto* holder = new cRecordingWidget(*root, list.window);
  holder->resizeWidget(0, 0, 820, 420);
  auto* sheet = new cZelMainSpreadSheet(holder, data(), *controller, 4);  // owned by the holder
  sheet->resizeWidget(0, 0, 800, 400);
  gtk_widget_show_all(list.window);
  ASSERT_TRUE(gtkPumpUntil([&] { return sheet->checkWidgetIsShown(); }));
  const auto channel3 = [&]() -> int {
    for (unsigned r = 0; r < sheet->getRows().size(); ++r)
      if (sheet->getRows()[r].mRow.type == 32 && sheet->getRows()[r].mRow.channelIndex == 3) return int(r);
    return -1;
  };
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        cZelAction overview(108);
        sheet->executeAction(overview);
        return channel3() >= 0;
      },
      20000));
  unsigned vset = 0;
  for (unsigned c = 0; c < sheet->treeGridVirtualGetNumberOfColumns(); ++c)
    if (sheet->treeGridVirtualGetColHeaderLabel(c).rfind("Vset", 0) == 0) vset = c;
  sheet->computeEffectiveColXStartPositions();
  unsigned effective = 0;
  while (effective < sheet->effectiveToTotalCol.size() && sheet->effectiveToTotalCol[effective] != vset) ++effective;
  ASSERT_LT(effective, sheet->effectiveToTotalCol.size());
  gtkPumpFor(200);
  int sx = 0, sy = 0;
  sheet->dataWindow->getWidgetScreenPosition(sx, sy);
  const int cellX = sx + static_cast<int>(sheet->effectiveColXStart[effective]) + sheet->colWidths[vset] / 2;
  const int cellY = sy + channel3() * sheet->rowHeight + sheet->rowHeight / 2;
  const Window main = GDK_WINDOW_XID(list.window->window);

  const std::vector<std::string> values = {"1001", "1002", "1003", "1004", "1005",
                                           "1006", "1007", "1008", "1009", "1010"};
  std::atomic<int> typed{-1};
  std::thread user([&] { typed = typeValues(values, cellX, cellY, main) ? 1 : 0; });
  const bool done = gtkPumpUntil(
      [&] {
        cZelAction tick(276);
        sheet->executeAction(tick);
        return typed >= 0;
      },
      120000);
  user.join();
  ASSERT_TRUE(done);
  ASSERT_EQ(typed, 1) << "a confirmation did not come or did not go";
  EXPECT_TRUE(gtkPumpUntil(
      [&] {
        cZelAction tick(276);
        sheet->executeAction(tick);
        return moduleVset(3) == 1010.0 && toldOf("1010");
      },
      30000))
      << "the module holds " << moduleVset(3);
  for (const std::string& value : values) EXPECT_TRUE(toldOf(value)) << value << " went nowhere";
  EXPECT_EQ(sheet->treeGridVirtualGetValue(vset, static_cast<unsigned>(channel3())), "1010");
  delete holder;
}

// The module row's Vset confirmed, then at once a channel's own: the
// module's sixteen writes go out one after the other and the channel's
// last. The channel's cell shows its own value from the moment it is
// typed on, also while the module reads back the row's value for it. The
// replies come late, but all writes go out within the bound of a wait.
class MainSpreadSheetModuleRowWallClockTest : public MainSpreadSheetConfirmWallClockTest {
 protected:
  MainSpreadSheetModuleRowWallClockTest() { replyDelay = std::chrono::milliseconds(150); }
};

TEST_F(MainSpreadSheetModuleRowWallClockTest, AChannelsValueTypedAfterItsModuleRowsShowsUntilItIsReadBack) {
  data().mFlagConfirmWrites = true;
  cTestWindow list("channel list", 50, 50, 820, 420);
  auto* holder = new cRecordingWidget(*root, list.window);
  holder->resizeWidget(0, 0, 820, 420);
  auto* sheet = new cZelMainSpreadSheet(holder, data(), *controller, 4);  // owned by the holder
  sheet->resizeWidget(0, 0, 800, 400);
  gtk_widget_show_all(list.window);
  ASSERT_TRUE(gtkPumpUntil([&] { return sheet->checkWidgetIsShown(); }));
  const auto rowOf = [&](int type, uint32_t channel) -> int {
    for (unsigned r = 0; r < sheet->getRows().size(); ++r)
      if (sheet->getRows()[r].mRow.type == type && (type != 32 || sheet->getRows()[r].mRow.channelIndex == channel))
        return int(r);
    return -1;
  };
  constexpr int kModuleKind = 29, kChannelKind = 32;
  constexpr unsigned kChannel = 3;
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        cZelAction overview(108);
        sheet->executeAction(overview);
        return rowOf(kChannelKind, kChannel) >= 0 && rowOf(kModuleKind, 0) >= 0;
      },
      20000));
  unsigned vset = 0;
  for (unsigned c = 0; c < sheet->treeGridVirtualGetNumberOfColumns(); ++c)
    if (sheet->treeGridVirtualGetColHeaderLabel(c).rfind("Vset", 0) == 0) vset = c;
  const auto shown = [&] {
    const int row = rowOf(kChannelKind, kChannel);
    return row < 0 ? std::string("no row") : sheet->treeGridVirtualGetValue(vset, static_cast<unsigned>(row));
  };
  // The user waits for the channel's values before typing.
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        cZelAction tick(276);
        sheet->executeAction(tick);
        return moduleVset(kChannel) >= 0 && shown() == std::to_string(std::lround(moduleVset(kChannel)));
      },
      30000))
      << shown();
  sheet->computeEffectiveColXStartPositions();
  unsigned effective = 0;
  while (effective < sheet->effectiveToTotalCol.size() && sheet->effectiveToTotalCol[effective] != vset) ++effective;
  ASSERT_LT(effective, sheet->effectiveToTotalCol.size());
  gtkPumpFor(200);
  int sx = 0, sy = 0;
  sheet->dataWindow->getWidgetScreenPosition(sx, sy);
  const int cellX = sx + static_cast<int>(sheet->effectiveColXStart[effective]) + sheet->colWidths[vset] / 2;
  const auto cellY = [&](int row) { return sy + row * sheet->rowHeight + sheet->rowHeight / 2; };
  const std::vector<cTyping> typings = {{"700", cellY(rowOf(kModuleKind, 0))},
                                        {"777", cellY(rowOf(kChannelKind, kChannel))}};

  std::atomic<int> typed{-1};
  std::thread user([&] { typed = typeValues(typings, cellX, GDK_WINDOW_XID(list.window->window)) ? 1 : 0; });
  std::vector<std::string> seen;
  const auto tickAndLook = [&] {
    cZelAction tick(276);
    sheet->executeAction(tick);
    if ((shown() == "777" || !seen.empty()) && (seen.empty() || seen.back() != shown())) seen.push_back(shown());
  };
  const bool done = gtkPumpUntil(
      [&] {
        tickAndLook();
        return typed >= 0;
      },
      120000);
  user.join();
  ASSERT_TRUE(done);
  ASSERT_EQ(typed, 1) << "a confirmation did not come or did not go";
  EXPECT_TRUE(gtkPumpUntil(
      [&] {
        tickAndLook();
        return moduleVset(kChannel) == 777.0 && moduleVset(15) == 700.0 && toldOf("777");
      },
      90000))
      << "the module holds " << moduleVset(kChannel) << " and " << moduleVset(15);
  EXPECT_EQ(seen, std::vector<std::string>{"777"});
  delete holder;
}

// A spreadsheet whose file choice the test makes; the titles and the
// proposed names are the chooser's.
class cChosenFileSheet : public cZelMainSpreadSheet {
 public:
  using cZelMainSpreadSheet::cZelMainSpreadSheet;
  std::string chooseProfileFile(bool save) override {
    asked.push_back(save);
    return next;
  }
  std::string next;
  std::vector<bool> asked;
};

TEST_F(MainSpreadSheet, ProfilesAreSavedOverTheOldFileOnlyWhenWrittenWhole) {
  addCrate(2, 2);
  auto* chosen = new cChosenFileSheet(holder, *data, owner, 6);
  sheet = chosen;
  act(280, {11, 1});
  const std::string good = home.string() + "/module.db";
  data->mSavedProfileFileName = home.string() + "/stored.db";
  chosen->next = good;
  owner.requests.clear();
  act(171);
  EXPECT_EQ(chosen->asked, std::vector<bool>{true});
  EXPECT_EQ(data->mSavedProfileFileName, good);
  // The save says where the file went.
  ASSERT_EQ(owner.numbers(), std::vector<unsigned>{218});
  EXPECT_EQ(owner.requests.front().getStringArgument(0), "Profile saved to \"" + good + "\".");
  EXPECT_EQ(owner.requests.front().getIntArgument(0), 11) << "a line of the one device the rows show";
  EXPECT_EQ(owner.requests.front().getIntArgument(1), 1);
  ASSERT_EQ(data->mSavedProfile.modules.size(), 1u);
  cZelSavedProfile reread;
  ASSERT_TRUE(reread.loadFromFile(good));
  EXPECT_EQ(reread.modules.front().moduleIdentification, "SN1");

  // A save that cannot be written keeps the old file and says so.
  const std::string notProfile = home.string() + "/notes.db";
  std::ofstream(notProfile) << "old";
  oxTestFullDisk disk;
  if (disk.ok()) {
    const std::string full = (disk / "old.db").string();
    std::ofstream(full) << "old";
    ASSERT_TRUE(disk.fill());
    owner.requests.clear();
    chosen->next = full;
    act(171);
    ASSERT_EQ(owner.numbers(), std::vector<unsigned>{218});
    EXPECT_EQ(owner.requests.front().getStringArgument(0),
              "Failed to save file \"" + full + "\" (No space left on device).");
    EXPECT_EQ(owner.requests.front().getIntArgument(1), 2);
    EXPECT_EQ(data->mSavedProfileFileName, good);
    std::ifstream in(full);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  }

  // A file that is no profile store opens no dialog: the status bar says
  // "Failed to open file." (severity 2), and "Messages" the same words with
  // the file and the reason, beside the lines of the device the rows show:
  // deleted, cut short, garbage.
  const std::string deleted = home.string() + "/deleted.db";
  ASSERT_TRUE(data->mSavedProfile.saveToFile(deleted));
  std::filesystem::remove(deleted);
  const std::string cut = home.string() + "/cut.db";
  ASSERT_TRUE(data->mSavedProfile.saveToFile(cut));
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 3);
  const std::string garbage = home.string() + "/garbage.db";
  std::ofstream(garbage) << std::string(4096, '\x5a');
  const struct {
    std::string file;
    std::string told;
  } unreadable[] = {
      {notProfile, "Failed to open file. \"" + notProfile + "\" is no profile."},
      {deleted, "Failed to open file. \"" + deleted + "\": no such file."},
      {cut, "Failed to open file. \"" + cut + "\" is no profile."},
      {garbage, "Failed to open file. \"" + garbage + "\" is no profile."},
  };
  for (const auto& u : unreadable) {
    SCOPED_TRACE(u.file);
    owner.requests.clear();
    chosen->next = u.file;
    act(172);
    EXPECT_EQ(chosen->asked.back(), false);
    ASSERT_EQ(owner.numbers(), (std::vector<unsigned>{215, 14}));
    const cZelAction& line = owner.requests[0];
    EXPECT_EQ(line.getStringArgument(0), u.told);
    EXPECT_EQ(line.getIntArgument(0), 11) << "a line of the one device the rows show";
    EXPECT_EQ(line.getIntArgument(1), 2);
    const cZelAction& status = owner.requests[1];
    EXPECT_EQ(status.getStringArgument(0), "Failed to open file.");
    EXPECT_EQ(status.getStringArgument(1), "");
    EXPECT_EQ(status.getIntArgument(0), 2);
    EXPECT_EQ(status.getIntArgument(1), zel::status_message_shown_only) << "the bare words stand on \"Messages\" too";
  }
  chosen->next = notProfile;

  std::vector<zelMainTreeGrid::cChannel> entries;
  act(281, {11, 1, 1});
  sheet->generateHandledDevices(entries);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().mRow.type, 29);
  EXPECT_EQ(entries.front().mRow.slotIndex, 1u);
  EXPECT_EQ(entries.front().mRow.channelIndex, cDeviceProperty::noIndex);
  act(108);  // the overview: its two modules, not its system or crate row
  sheet->generateHandledDevices(entries);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].mRow.slotIndex, 0u);
  EXPECT_EQ(entries[1].mRow.slotIndex, 1u);
}

// Save Profile proposes a name no file has: the stored one while it is
// free, else the first free numbered one beside it.
TEST_F(MainSpreadSheet, SaveProfileProposesAFreeName) {
  const std::string stored = home.string() + "/profile.db";
  EXPECT_EQ(cZelMainSpreadSheet::proposeProfileName(stored), stored);
  std::ofstream(stored) << "kept";
  EXPECT_EQ(cZelMainSpreadSheet::proposeProfileName(stored), home.string() + "/profile-2.db");
  std::ofstream(home.string() + "/profile-2.db") << "kept";
  EXPECT_EQ(cZelMainSpreadSheet::proposeProfileName(stored), home.string() + "/profile-3.db");
  EXPECT_EQ(cZelMainSpreadSheet::proposeProfileName(""), "");
}

// A ZOZ lists its channels without a module row: its profile is saved,
// matched by its serial number in "Apply Profile" and written back, and
// the set voltages reach the module at the far end of its line.
class MainSpreadSheetSerialModuleWallClockTest : public MainSpreadSheet {};

TEST_F(MainSpreadSheetSerialModuleWallClockTest, AProfileOfASerialModuleIsMatchedAndReachesTheModule) {
  cZelCurveData moduleCurves;
  cQuarnZozSerialDevice module(moduleCurves);
  module.createAgent(zel::zel_agent_device_zoz);
  cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  cSimulatedSerialModule far(pty, module, cSimulatedSerialModule::Framing::plainEcho);
  auto* zoz = static_cast<cQuarnZozSerialDevice*>(
      data->appendManagedDevice(std::make_unique<cQuarnZozSerialDevice>(data->getCurveData())));
  ASSERT_NE(zoz, nullptr);
  zoz->mPortName = pty.slaveName;
  ASSERT_TRUE(zoz->deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(zoz->mMutex);
    return zoz->mFlagConnected && zoz->channels.size() == 2 && zoz->channels[1].setVoltage == 500.0;
  }, std::chrono::milliseconds(20000)));

  auto* chosen = new cChosenFileSheet(holder, *data, owner, 6);
  sheet = chosen;
  act(108);
  std::vector<zelMainTreeGrid::cChannel> entries;
  sheet->generateHandledDevices(entries);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.front().mDevice, zoz);
  chosen->next = home.string() + "/zoz.db";
  act(171);
  ASSERT_EQ(data->mSavedProfile.modules.size(), 1u);
  EXPECT_EQ(data->mSavedProfile.modules.front().moduleIdentification, "484377");

  // The module's set voltages change after the save; the profile brings
  // the saved ones back.
  far.withModule([](cSerialDevice& d) {
    for (auto& channel : static_cast<cQuarnZozSerialDevice&>(d).channels) channel.setVoltage = 42.0;
  });
  cZelSavedProfile reread;
  ASSERT_TRUE(reread.loadFromFile(chosen->next));
  data->mSavedProfile = reread;
  cZelRestoreProfileDialog dialog(holder, "");
  cZelProfileWrites writes(*data, owner);
  dialog.createDialog(*data, owner, entries, writes);
  zelRestoreProfileDialog::cZelRestoreGrid* grid = dialog.contents()->getGrid();
  EXPECT_EQ(grid->getChosen(0), 1u);
  EXPECT_EQ(grid->getMatch(0), 2u);
  EXPECT_EQ(dialog.contents()->getUnmatchedLine(), nullptr);
  owner.requests.clear();
  grid->applyProfile(true, false, false, false);
  ASSERT_EQ(owner.numbers(), (std::vector<unsigned>{202, 218}));
  const std::vector<cDeviceProperty> written = owner.requests.front().mProperties;
  ASSERT_EQ(written.size(), 2u);
  ASSERT_TRUE(zoz->deviceVirtualWriteData(written, device::cWriteDataOptions()));
  std::vector<double> held;
  EXPECT_TRUE(eventually([&] {
    held.clear();
    far.withModule([&](cSerialDevice& d) {
      for (const auto& channel : static_cast<cQuarnZozSerialDevice&>(d).channels) held.push_back(channel.setVoltage);
    });
    return held == std::vector<double>{written[0].realValue, written[1].realValue};
  }, std::chrono::milliseconds(20000))) << ::testing::PrintToString(held);
  EXPECT_NE(written[0].realValue, 42.0);
  zoz->deviceVirtualStopReadingOfData();
  EXPECT_TRUE(readingEnds(*zoz)) << "the module's reading thread did not end";
}

}  // namespace
}  // namespace ox3::test

namespace ox3::test {
namespace {

// Hands the sheet's writes to the device of each, as a page does.
class cDeviceWritingOwner : public cRecordingOwner {
 public:
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override {
    if (action.type == zel::act_write_device_request && device != nullptr)
      action.setIntReturnValue(device->deviceVirtualWriteData(action.mProperties, device::cWriteDataOptions()), 0);
    return cRecordingOwner::zelVirtualCallBack(action);
  }
  cDevice* device = nullptr;
};

// A number typed in a ZUZ's "Iset_1 [mA]" or "Iset_2 [uA]" column is in
// that column's unit and reaches the module as that; one the module refuses
// leaves the cell showing the module's value again.
TEST_F(MainSpreadSheetSerialModuleWallClockTest, ACurrentTypedInAZuzsRangeColumnIsInTheColumnsUnit) {
  cZelCurveData moduleCurves;
  cQuarnZozSerialDevice module(moduleCurves);
  module.createAgent(zel::zel_agent_device_zuz);
  cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  cSimulatedSerialModule far(pty, module, cSimulatedSerialModule::Framing::plainEcho);
  std::unique_ptr<cDevice> made = data->createNewDevice(zel::interface_zuz);
  ASSERT_NE(made, nullptr);
  made->mPortName = pty.slaveName;
  auto* zuz = static_cast<cQuarnZozSerialDevice*>(data->appendManagedDevice(std::move(made)));
  ASSERT_TRUE(zuz->deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(zuz->mMutex);
    return zuz->mFlagConnected && zuz->channels.size() == 2 && std::isfinite(zuz->channels[1].currentTripMicroRange);
  }, std::chrono::milliseconds(20000)));
  cDeviceWritingOwner writer;
  writer.device = zuz;
  sheet = new cZelMainSpreadSheet(holder, *data, writer, 4);
  sheet->resizeWidget(0, 0, 880, 600);
  act(108);
  unsigned channel0 = 0;
  while (channel0 < sheet->getRows().size() && sheet->getRows()[channel0].mRow.type != deviceProperty::type_channel)
    ++channel0;
  ASSERT_LT(channel0, sheet->getRows().size());
  const unsigned milli = column("Iset_1 [mA]"), micro = column("Iset_2 [uA]");
  const auto held = [&](double quarnZozSerialDevice::cChannel::*field) {
    double value = 0.0;
    far.withModule([&](cSerialDevice& d) { value = static_cast<cQuarnZozSerialDevice&>(d).channels[0].*field; });
    return value;
  };
  const auto tick = [&] { act(276); };

  sheet->treeGridVirtualSetStringValue(milli, channel0, "0.7");
  EXPECT_TRUE(eventually([&] { return std::fabs(held(&quarnZozSerialDevice::cChannel::currentTrip) - 0.7e-3) < 1e-9; },
                         std::chrono::milliseconds(20000)))
      << held(&quarnZozSerialDevice::cChannel::currentTrip);
  sheet->treeGridVirtualSetStringValue(micro, channel0, "7");
  EXPECT_TRUE(eventually(
      [&] { return std::fabs(held(&quarnZozSerialDevice::cChannel::currentTripMicroRange) - 7e-6) < 1e-12; },
      std::chrono::milliseconds(20000)))
      << held(&quarnZozSerialDevice::cChannel::currentTripMicroRange);
  ASSERT_TRUE(eventually([&] {
    tick();
    return sheet->treeGridVirtualGetValue(milli, channel0) == "0.7";
  }, std::chrono::milliseconds(20000))) << sheet->treeGridVirtualGetValue(milli, channel0);

  // 20 mA is past the mA range: refused by the device, the cell shows 0.7 again.
  const auto before = zuz->mWriteOutcomes.read();
  sheet->treeGridVirtualSetStringValue(milli, channel0, "20");
  EXPECT_EQ(sheet->treeGridVirtualGetValue(milli, channel0), "20") << "shown while it is written";
  ASSERT_TRUE(eventually([&] { return zuz->mWriteOutcomes.read().notTaken > before.notTaken; },
                         std::chrono::milliseconds(20000)));
  EXPECT_TRUE(eventually([&] {
    tick();
    return sheet->treeGridVirtualGetValue(milli, channel0) == "0.7";
  }, std::chrono::milliseconds(std::chrono::seconds(cZelPendingWrites::kLimit) / 2)))
      << "the refused value stays: " << sheet->treeGridVirtualGetValue(milli, channel0);
  EXPECT_NEAR(held(&quarnZozSerialDevice::cChannel::currentTrip), 0.7e-3, 1e-9);
  zuz->deviceVirtualStopReadingOfData();
  EXPECT_TRUE(readingEnds(*zuz)) << "the module's reading thread did not end";
}

}  // namespace
}  // namespace ox3::test
