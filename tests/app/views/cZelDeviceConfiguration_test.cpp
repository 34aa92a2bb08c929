/*
 * Drives the device parameter grid through its actions and cell calls, then checks what it shows
 * and what it asks its owner to write. A scripted device supplies rows, values and counters, and a
 * recording owner keeps the actions the grid sends, so an edit in the fixture tests ends there and
 * never reaches the device. A test changes the script and then calls tick(), after which the grid
 * is expected to have noticed. The last test uses a simulated module and the main window's
 * controller instead, and follows one edit until the module holds the new value.
 */
#include "app/views/cZelDeviceConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelMainPageCommon.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/views/cZelEditFlagsDialog.h"
#include "devices/model/cDevice.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxEditedText.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestEnvironment.h"
#include "tests/support/oxTestLocale.h"

namespace {

using ox3::cDeviceProperty;
using namespace ox3::deviceProperty;

cDeviceProperty::property_type kind(int type) { return static_cast<cDeviceProperty::property_type>(type); }

// A group index marks a row that opens a group in the grid; rows left at noIndex fall into the
// group opened before them, or stand alone when none is open yet.
cDeviceProperty row(int type, property_data_type dataType, bool writable, unsigned group = cDeviceProperty::noIndex) {
  cDeviceProperty p;
  p.clear();
  p.type = kind(type);
  p.dataType = dataType;
  p.writable = writable;
  p.auxIndex1 = group;
  return p;
}

// A crate whose parameter rows, names, counters and updating flag the test
// sets; the rows it generates carry the request's indices.
class scriptedCrate : public ox3::cDevice {
 public:
  // A request type without scripted rows returns false and leaves the tree untouched. The counter
  // rises before that lookup, so refused requests count as well; tests compare it before and after
  // an action to tell a rebuild from a refresh.
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
                                     const ox3::cDataTreeOptions& options) override {
    ++generated;
    lastOptions = options;
    auto found = trees.find(static_cast<int>(request.type));
    if (found == trees.end()) return false;
    tree = found->second;
    // The scripted rows hold no position of their own. Stamping the request's indices on the
    // copies is what later lets a write from channel 3 carry channelIndex 3.
    for (cDeviceProperty& p : tree) {
      p.crateIndex = request.crateIndex;
      p.slotIndex = request.slotIndex;
      p.channelIndex = request.channelIndex;
    }
    return true;
  }
  // Name rows are answered from fixed texts, the others from the values map. A type without an
  // entry returns false with the property unchanged, so row 575 keeps the 0.001 it was generated
  // with until a test adds an entry for it.
  bool deviceVirtualUpdateData(cDeviceProperty& property) override {
    ++updates;
    const int type = static_cast<int>(property.type);
    if (type == 20 || type == 29 || type == 32 || type == 87 || type == 88) {
      property.name = type == 20 ? "Crate A" : (type == 29 || type == 88) ? "Module 2" : "Channel 3";
      return true;
    }
    auto found = values.find(type);
    if (found == values.end()) return false;
    property.integerValue = found->second.integerValue;
    property.realValue = found->second.realValue;
    // Marks the row as read. A tick after a value change sets the mark again, which makes the next
    // look at the cell ask the device once more.
    property.updateBeforeShow = false;
    return true;
  }
  // Hands out the counters as the test left them. Raising structureCounter announces other rows,
  // raising valueCounter only other values in the same rows.
  void deviceVirtualCheckForUpdates(unsigned& structure, unsigned& value) override {
    structure = structureCounter;
    value = valueCounter;
  }
  bool deviceVirtualCheckIsUpdating() override { return updating; }
  void deviceVirtualGetEnumValues(const cDeviceProperty&, std::vector<std::string>& texts,
                                  std::vector<bool>& enabled) override {
    // Five texts make 0 to 4 the values that have a text; the fixture's choice row holds 7 on
    // purpose, to lie beyond them.
    texts = {"off", "ramp down", "trip", "kill", "none"};
    enabled.assign(texts.size(), true);
  }

  // Keyed by the type of the request: 49 fetches the rows of a channel, 38 the bits of its event
  // mask.
  std::map<int, std::vector<cDeviceProperty>> trees;
  std::map<int, cDeviceProperty> values;
  unsigned structureCounter = 1, valueCounter = 1;
  bool updating = false;
  int generated = 0, updates = 0;
  ox3::cDataTreeOptions lastOptions;
};

class recordingOwner : public cZelVirtual {
 public:
  // The action is copied, so a test can look at it after the grid's call has returned. Answering
  // true without forwarding it means the device never confirms a write.
  bool zelVirtualCallBack(cZelAction& action) override {
    actions.push_back(action);
    return true;
  }
  std::vector<cZelAction> actions;
};

class ZelDeviceConfiguration : public testing::Test {
 public:  // the dialog's timer reaches in

  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root_ = std::make_unique<gtkApplicationRoot>();
    auto device = std::make_unique<scriptedCrate>();
    // The raw pointer is taken before the move, because data_ owns the crate from then on. It
    // stays usable until TearDown deletes the devices.
    crate_ = device.get();
    // The value is stored in amperes and shown in the row's unit: 0.001 with unit_mA reads as 1 in
    // the grid, and a typed 12.5 becomes 0.0125.
    cDeviceProperty current = row(575, data_double, true, 1);
    current.unit = unit_mA;
    current.realValue = 0.001;
    cDeviceProperty choice = row(579, data_enum_uint32, true, 1);
    choice.integerValue = 7;
    cDeviceProperty saveCurrent = row(459, data_flags_uint32, true);
    saveCurrent.index = 0;
    crate_->trees[49] = {row(585, data_double, false),
                         current,
                         row(574, data_uint32, true),
                         row(578, data_int32, true),
                         choice,
                         saveCurrent,
                         row(482, data_uint32, true)};
    crate_->trees[38] = {row(244, data_flags_uint32, true), row(1, data_flags_uint32, false),
                         row(245, data_flags_uint32, true)};
    // The index is the place of the bit: 244 is bit 0, the read-only row bit 1 and 245 bit 2. The
    // dialog lists the highest bit first, so 245 becomes its row 0.
    for (unsigned bit = 0; bit < 3; ++bit) crate_->trees[38][bit].index = bit;
    id_ = data_.appendManagedDevice(std::move(device))->mDeviceId;
    // Set before anything is shown, since the options travel with the request that generates the
    // rows.
    data_.mFlagHideControlFlags = false;
    top_ = new gtkOxTopWidget(*root_, nullptr, 500, 400);
    grid_ = new cZelDeviceConfiguration(top_, data_, owner_);
    top_->setContents("Parameter grid test", grid_);
    gtk_widget_show_all(top_->getGtkWidget());
    ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return grid_->checkWidgetIsShown(); }));
  }
  // The window goes first, while the data, the owner and the devices its grid was built on still
  // exist. The application root goes last, because the window was created on it. googletest also
  // calls this after a SetUp that stopped early, and deleting a null top_ does nothing.
  void TearDown() override {
    delete top_;
    data_.removeAllDevices();
    data_.deleteAllDevices();
    root_.reset();
  }

  void showChannel() {
    cZelAction show(281, id_, 2, 3);
    ASSERT_TRUE(grid_->executeAction(show));
  }
  // Searches the rows as they are now, so an index kept across a rebuild may point at another row.
  // A missing type fails the test and yields 0, which keeps the index usable for the calls that
  // follow while rows exist.
  unsigned rowOf(int type) const {
    const auto& rows = grid_->getRows();
    for (unsigned i = 0; i < rows.size(); ++i)
      if (static_cast<int>(rows[i].type) == type) return i;
    ADD_FAILURE() << "no row of type " << type;
    return 0;
  }
  void tick() {
    cZelAction action(276);
    grid_->executeAction(action);
  }

  std::unique_ptr<gtkApplicationRoot> root_;
  cZelGuiMainData data_;
  recordingOwner owner_;
  scriptedCrate* crate_ = nullptr;
  unsigned id_ = 0;
  gtkOxTopWidget* top_ = nullptr;
  cZelDeviceConfiguration* grid_ = nullptr;
};

TEST_F(ZelDeviceConfiguration, ShowsTheLevelInGroupsUnderItsTitle) {
  // Sent twice: refused while no device is shown, accepted further down once the channel is.
  cZelAction anything(111);
  EXPECT_FALSE(grid_->executeAction(anything)) << "nothing shown yet";
  showChannel();
  EXPECT_EQ(grid_->getRows().size(), 7u);
  EXPECT_EQ(grid_->getPageContents().mPageType, 7u);
  EXPECT_EQ(grid_->getPageContents().mText1, "Crate A | Module 2: Channel 3");
  EXPECT_EQ(grid_->treeGridVirtualGetColHeaderLabel(0), "Crate A | Module 2: Channel 3 Configuration");
  EXPECT_TRUE(crate_->lastOptions.showEventProperties)
      << "event-mask rows offered, since the option hiding them is off";
  // Two groups; the first row stands before them.
  ASSERT_EQ(grid_->getNumberOfExpanders(), 2u);
  // Rows 575 and 579 open the groups. From row 1 come 575, 574 and 578, from row 4 come 579, 459
  // and 482; 585 stays alone at row 0. Both openers carry the index 1, so an equal index does not
  // join them.
  EXPECT_EQ(grid_->expander(0).totalPermutedRow, 1u);
  EXPECT_EQ(grid_->expander(0).nbRows, 3u);
  EXPECT_EQ(grid_->expander(1).totalPermutedRow, 4u);
  EXPECT_EQ(grid_->expander(1).nbRows, 3u);
  EXPECT_TRUE(grid_->treeGridVirtualGetGridUsesExpanders());
  EXPECT_TRUE(grid_->executeAction(anything));

  // The unit stands in the name column, which leaves the value column with a bare number that can
  // be typed back.
  EXPECT_EQ(grid_->treeGridVirtualGetValue(0, rowOf(575)).find(" [mA]") != std::string::npos, true);
  EXPECT_EQ(grid_->treeGridVirtualGetValue(1, rowOf(579)), "<set>") << "value 7 of five texts";
  // Rows 482 and 574 are both plain uint32 by data type, so the editor for the mask has to be
  // chosen by the row's own type.
  EXPECT_EQ(grid_->treeGridVirtualGetCellDataType(1, rowOf(482)), treeGridVirtual::type_client_edited_text);
  EXPECT_EQ(grid_->treeGridVirtualGetCellDataType(1, rowOf(579)), treeGridVirtual::type_enum);
  EXPECT_EQ(grid_->treeGridVirtualGetCellDataType(1, rowOf(459)), treeGridVirtual::type_boolean);
  EXPECT_FALSE(grid_->treeGridVirtualIsEditable(1, rowOf(585)));

  // The same channel again changes nothing; another one rebuilds.
  const int generated = crate_->generated;
  showChannel();
  EXPECT_EQ(crate_->generated, generated);
  cZelAction other(281, id_, 2, 4);
  grid_->executeAction(other);
  EXPECT_EQ(crate_->generated, generated + 1);

  // An identifier wider than 32 bits names no crate.
  cZelAction wide(279, (1LL << 32) + id_);
  grid_->executeAction(wide);
  EXPECT_TRUE(grid_->getRows().empty());
  EXPECT_EQ(grid_->getPageContents().mText1, "Crate");

  // The shown device going away returns the grid to the system level.
  cZelAction crate(279, id_);
  grid_->executeAction(crate);
  cZelAction removed(333, id_);
  grid_->executeAction(removed);
  EXPECT_EQ(grid_->getPageContents().mPageType, 4u);
  EXPECT_EQ(grid_->getPageContents().mText1, "System");
}

TEST_F(ZelDeviceConfiguration, TicksRebuildOnStructureAndRefreshOnValues) {
  showChannel();
  const int generated = crate_->generated;
  crate_->valueCounter++;
  tick();
  EXPECT_EQ(crate_->generated, generated);
  // A value change marks the rows and reads nothing yet. The value scripted after the tick is
  // therefore still picked up when the cell is asked for: 0.002 A, shown as 2 in mA.
  for (const cDeviceProperty& p : grid_->getRows()) EXPECT_TRUE(p.updateBeforeShow);
  crate_->values[575] = row(575, data_double, true);
  crate_->values[575].realValue = 0.002;
  EXPECT_EQ(grid_->treeGridVirtualGetValue(1, rowOf(575)), "2");

  crate_->structureCounter++;
  tick();
  EXPECT_EQ(crate_->generated, generated + 1);
  // The rebuild keeps the level and the channel that were shown before it.
  EXPECT_EQ(grid_->getPageContents().mPageType, 7u);
  EXPECT_EQ(grid_->getPageContents().mChannel, 3);
}

// A text that does not read, a number the row cannot hold and one that
// reads as the stored value all send nothing, not even a message.
TEST_F(ZelDeviceConfiguration, TypedTextsBecomeWritesOnlyWhenTheyFit) {
  showChannel();
  struct typed {
    int type;
    const char* text;
    bool written;
    double real;
    long long integer;
  };
  // The limits are tried from both sides. 3000000000 passes the signed range but fits uint32,
  // while 4294967296 is one past its maximum; 2147483648 is one past that of int32. "#1F" is
  // hexadecimal for 31. "12x" and "1,5" are refused whole instead of being read up to the first
  // odd character, and an empty text is not taken as 0.
  const std::vector<typed> cases = {
      {575, "12.5", true, 0.0125, 0},        {575, "1", false, 0, 0},  // reads as the stored value
      {575, "inf", false, 0, 0},             {575, "nan(1)", false, 0, 0},
      {575, "1e999", false, 0, 0},           {575, "volts", false, 0, 0},
      {574, "#1F", true, 0, 31},             {574, "3000000000", true, 0, 3000000000LL},
      {574, "4294967296", false, 0, 0},      {574, "-1", false, 0, 0},
      {574, "12x", false, 0, 0},             {574, "1,5", false, 0, 0},
      {578, "-1", true, 0, -1},              {578, "2147483648", false, 0, 0},
      {578, "", false, 0, 0},
  };
  for (const typed& c : cases) {
    owner_.actions.clear();
    grid_->treeGridVirtualSetStringValue(1, rowOf(c.type), c.text);
    ASSERT_EQ(owner_.actions.size(), c.written ? 1u : 0u) << c.text;
    if (!c.written) continue;
    const cZelAction& write = owner_.actions.front();
    EXPECT_EQ(write.type, 202u) << "a channel is written alone";
    ASSERT_EQ(write.mProperties.size(), 1u);
    EXPECT_EQ(write.mProperties[0].channelIndex, 3u);
    // A real travels in realValue and the integer types in integerValue, so the row's type decides
    // which field is compared.
    if (c.type == 575)
      EXPECT_DOUBLE_EQ(write.mProperties[0].realValue, c.real);
    else
      EXPECT_EQ(write.mProperties[0].integerValue, c.integer) << c.text;
  }
  // The edit of 12.5 was sent but never confirmed, so the row still holds 0.001. That is also why
  // typing 1 right after it counts as the stored value.
  EXPECT_DOUBLE_EQ(grid_->getRows()[rowOf(575)].realValue, 0.001) << "the row waits for the device";

  // The level decides how far a write reaches.
  const std::vector<std::pair<cZelAction, unsigned>> levels = {
      {cZelAction(279, id_), 206u}, {cZelAction(280, id_, 2), 208u}, {cZelAction(281, id_, 2, 3), 202u}};
  // Each action is copied out of the const list, because executeAction takes a reference it may
  // change.
  for (auto [show, number] : levels) {
    // Gives the crate and module levels the channel's rows too, before the level is shown;
    // otherwise they would have no row 574 to edit.
    crate_->trees[47] = crate_->trees[48] = crate_->trees[49];
    grid_->executeAction(show);
    owner_.actions.clear();
    grid_->treeGridVirtualSetStringValue(1, rowOf(574), "5");
    ASSERT_EQ(owner_.actions.size(), 1u);
    EXPECT_EQ(owner_.actions[0].type, number);
  }
}

// A real is read with a point, or with a comma where the desktop's locale
// takes one. On an American desktop "1,5" and "1,500" do not read: nothing
// is written and nothing is said. On a German one a comma is the decimal
// sign, so "1,500" is 1.5, and the point still reads.
TEST_F(ZelDeviceConfiguration, ACommaIsReadOnlyWhereTheLocaleTakesOne) {
  showChannel();
  const unsigned iset = rowOf(575);
  // The text is typed in mA while the expected value is in amperes: " 2,25 " on a German desktop
  // gives 0.00225, and "0,5e1" is 5 mA or 0.005.
  struct typed {
    const char* text;
    bool written;
    double ampere;
  };
  // Neither locale gets digit grouping. The English "1,500" is refused instead of being read as
  // 1500, and the German "1.500,5" is refused for having both signs.
  const typed english[] = {{"1,5", false, 0},   {"1,500", false, 0},    {" 2,25 ", false, 0},
                           {"1.5", true, 0.0015}, {"inf", false, 0}},
              german[] = {{"1,5", true, 0.0015},   {"1,500", true, 0.0015}, {" 2,25 ", true, 0.00225},
                          {"0,5e1", true, 0.005},  {"2.5", true, 0.0025},   {"1,5,0", false, 0},
                          {"1.500,5", false, 0},   {"inf", false, 0},       {"nan", false, 0}};
  const auto typeAll = [&](const auto& cases) {
    for (const typed& c : cases) {
      SCOPED_TRACE(c.text);
      owner_.actions.clear();
      grid_->treeGridVirtualSetStringValue(1, iset, c.text);
      ASSERT_EQ(owner_.actions.size(), c.written ? 1u : 0u) << "nothing but a write is sent";
      if (!c.written) continue;
      const cZelAction& sent = owner_.actions.front();
      ASSERT_EQ(sent.type, 202u);
      ASSERT_EQ(sent.mProperties.size(), 1u);
      // Turning mA into amperes may round the last digit, so the comparison allows a tiny
      // difference.
      EXPECT_NEAR(sent.mProperties[0].realValue, c.ampere, 1e-15);
    }
  };
  // LC_ALL takes precedence over LC_NUMERIC and LANG, and clearing those two leaves it as the one
  // setting that counts. The grid exists already at this point, so it has to look up the locale
  // when a text is typed and not when it is built.
  ox3::test::oxTestEnvironment environment;
  for (const char* name : {"LC_NUMERIC", "LANG"}) environment.unset(name);
  {
    const ox3::test::oxTestLocale locale("en_US", "UTF-8", "en_US.UTF-8");
    // A system that cannot provide the locale skips the rest of the test, the German part
    // included.
    if (!locale.ok()) GTEST_SKIP() << locale.failure();
    environment.set("LC_ALL", locale.name());
    SCOPED_TRACE(locale.name());
    typeAll(english);
  }
  const ox3::test::oxTestLocale locale("de_DE", "UTF-8", "de_DE.UTF-8");
  if (!locale.ok()) GTEST_SKIP() << locale.failure();
  environment.set("LC_ALL", locale.name());
  SCOPED_TRACE(locale.name());
  typeAll(german);
}

TEST_F(ZelDeviceConfiguration, ToggledFlagsGreyOutUntilTheDeviceHasUpdated) {
  showChannel();
  const unsigned save = rowOf(459);
  // Set before the click, so that the device still counts as busy when the write goes out and the
  // row has a reason to turn grey.
  crate_->updating = true;
  grid_->treeGridVirtualToggleBooleanValue(1, save);
  ASSERT_EQ(owner_.actions.size(), 1u);
  // The write carries the flipped flag. The row takes it over at the same moment, unlike a number,
  // which waits for the device.
  EXPECT_TRUE(owner_.actions[0].mProperties[0].getBoolValue());
  EXPECT_TRUE(grid_->getRows()[save].getBoolValue()) << "a save flag flips at once";
  EXPECT_FALSE(grid_->treeGridVirtualIsEnabled(1, save));
  EXPECT_TRUE(grid_->treeGridVirtualIsEnabled(1, rowOf(575)));
  grid_->treeGridVirtualToggleBooleanValue(1, save);
  EXPECT_EQ(owner_.actions.size(), 1u) << "a greyed row does not react";

  tick();
  EXPECT_FALSE(grid_->treeGridVirtualIsEnabled(1, save));
  // The device never wrote the flag: once usable again the row shows what
  // the device holds, not the click.
  crate_->updating = false;
  // Until now type 459 had no scripted value, so an update would have left the clicked state in
  // place. This entry has the flag off, which is what the row must fall back to.
  crate_->values[459] = row(459, data_flags_uint32, true);
  tick();
  EXPECT_TRUE(grid_->treeGridVirtualIsEnabled(1, save));
  EXPECT_FALSE(grid_->treeGridVirtualGetBooleanValue(1, save));
}

TEST_F(ZelDeviceConfiguration, EditsNeverLandOnARowThatTookAnotherPlace) {
  showChannel();
  // A choice from a list opened before a rebuild is dropped.
  std::vector<std::string> texts;
  std::vector<bool> enabled;
  const unsigned choice = rowOf(579);
  // A choice counts only when the texts were fetched since the last rebuild. The row has the same
  // index in both attempts below, so the index alone does not make a choice valid.
  grid_->treeGridVirtualGetEnumValues(1, choice, texts, enabled);
  EXPECT_EQ(texts.size(), 5u);
  crate_->structureCounter++;
  tick();
  grid_->treeGridVirtualSetIntegerValue(1, choice, 2);
  EXPECT_TRUE(owner_.actions.empty());
  grid_->treeGridVirtualGetEnumValues(1, choice, texts, enabled);
  grid_->treeGridVirtualSetIntegerValue(1, choice, 2);
  ASSERT_EQ(owner_.actions.size(), 1u);
  EXPECT_EQ(owner_.actions[0].mProperties[0].integerValue, 2);

  // A rebuild closes an open editor without writing; a value change keeps it.
  owner_.actions.clear();
  wxTreeGridDataWindowImpl& window = *grid_->dataWindow;
  window.showTextEditor(1, rowOf(574));
  ASSERT_TRUE(window.checkTextEditorShown());
  // A valid number for this row, so an editor that committed its text on closing would leave an
  // action behind.
  window.getTextEditor()->init("77");
  crate_->valueCounter++;
  tick();
  EXPECT_TRUE(window.checkTextEditorShown());
  // Without the first row, 574 moves from index 2 to 1 and 578 takes its place. That row would
  // accept 77 as well, so a late commit at the old index would change the wrong parameter.
  crate_->trees[49].erase(crate_->trees[49].begin());
  crate_->structureCounter++;
  tick();
  EXPECT_FALSE(window.checkTextEditorShown());
  EXPECT_TRUE(owner_.actions.empty());
}

TEST_F(ZelDeviceConfiguration, MaskBitsAreEditedInTheirDialog) {
  showChannel();
  const unsigned mask = rowOf(482);
  bool seen = false;
  struct probe {
    ZelDeviceConfiguration* test;
    bool* seen;
  } p{this, &seen};
  // Installed before the edit call further down, because that call returns only once the dialog
  // has closed. The callback polls every 50 ms until the dialog exists, and reaches the test
  // through a pointer since a lambda with captures cannot be passed as a C callback.
  g_timeout_add(
      50,
      [](gpointer data) -> gboolean {
        auto* p = static_cast<probe*>(data);
        ox3::cZelEditFlagsDialog* dialog = p->test->grid_->getEditFlagsDialog();
        if (dialog == nullptr) return TRUE;
        cZelDeviceConfiguration& inner = dialog->contents()->grid();
        *p->seen = true;
        EXPECT_EQ(dialog->getWindowTitle(inner.getRows().front()), "Define Channel Event Mask");
        // Bits in reverse order; the reserved bit stays read-only.
        EXPECT_EQ(static_cast<int>(inner.getRows().front().type), 245);
        EXPECT_FALSE(inner.getRows()[1].writable);
        inner.treeGridVirtualToggleBooleanValue(1, 0);
        // Ticks reach the dialog's grid while it is open.
        p->test->crate_->valueCounter++;
        p->test->tick();
        EXPECT_TRUE(inner.getRows().front().updateBeforeShow);
        // Closing comes last, as it lets the edit call return. FALSE then removes the timer, so it
        // never runs after its probe on the stack is gone.
        dialog->contents()->on_commandEvent(ox3::editFlagsDialog::cContents::kClose);
        return FALSE;
      },
      &p);
  std::string text;
  // False means there is no text to store: the dialog has already sent the bit that was toggled as
  // a write of its own.
  EXPECT_FALSE(grid_->treeGridVirtualEditValueString(1, mask, text));
  EXPECT_TRUE(seen);
  EXPECT_EQ(grid_->getEditFlagsDialog(), nullptr);
  ASSERT_EQ(owner_.actions.size(), 1u) << "the toggle reached the outer owner";
  EXPECT_EQ(owner_.actions[0].type, 202u);
  EXPECT_EQ(static_cast<int>(owner_.actions[0].mProperties[0].type), 245);

  // Two mask types at module level, tried on a dialog that is built directly and never run. The
  // title follows the type alone.
  cDeviceProperty module = row(45, data_uint32, true);
  ox3::cZelEditFlagsDialog dialog(top_, data_, owner_, *crate_, module);
  EXPECT_EQ(dialog.getWindowTitle(module), "Define Module Event Mask");
  module.type = kind(46);
  EXPECT_EQ(dialog.getWindowTitle(module), "Define Module Event Channel Mask");
  EXPECT_FALSE(dialog.showFlags(*crate_, module)) << "the device supplies no such mask";
  EXPECT_TRUE(dialog.contents()->grid().getRows().empty());
}

}  // namespace

namespace {

// The whole way of an edit: the grid over a module on the network, the
// controller's write, the device's command on the wire, the module's value.
TEST(ZelDeviceConfigurationWallClockTest, AnEditReachesTheSimulatedModule) {
  OX_REQUIRE_DISPLAY();
  // Declared before the window and its device, so the server is still there while both are taken
  // down.
  ox3::cScpiSimulatedServer server;
  ASSERT_NE(server.port(), 0);
  gtkApplicationRoot root;
  auto window = std::make_unique<gtkTuvoMainFrame>(root, nullptr);
  cZelGuiMainData& data = window->getMainData();
  data.mFlagStarted = true;
  data.mFlagConfirmWrites = false;
  std::unique_ptr<ox3::cDevice> created = data.createNewDevice(zel::interface_network_scpi);
  ASSERT_NE(created, nullptr);
  created->initForNetworkScpi(server.connection());
  ox3::cDevice* module = data.appendManagedDevice(std::move(created));
  ASSERT_TRUE(module->deviceVirtualStartReadingOfData());

  auto* top = new gtkOxTopWidget(root, nullptr, 500, 400);
  // The owner is the main window's controller, so an edit is carried out instead of recorded.
  auto* grid = new cZelDeviceConfiguration(top, data, *window->getController());
  top->setContents("Parameter grid over the network", grid);
  // Slot 0 and channel 0 are the place whose value is read from the simulated module below.
  cZelAction show(281, module->mDeviceId, 0, 0);
  grid->executeAction(show);
  // Gives -1 while the module has not yet reported the row. The search runs again on each call
  // because a tick may rebuild the rows.
  auto tripTime = [&]() -> int {
    const auto& rows = grid->getRows();
    for (unsigned i = 0; i < rows.size(); ++i)
      if (rows[i].type == type_delayed_trip_time_578) return static_cast<int>(i);
    return -1;
  };
  // The rows appear only after the module has been read, and the grid takes them up on a tick, so
  // each poll sends one.
  ASSERT_TRUE(ox3::test::gtkPumpUntil(
      [&] {
        cZelAction tick(276);
        grid->executeAction(tick);
        return tripTime() >= 0;
      },
      20000));
  grid->treeGridVirtualSetStringValue(1, static_cast<unsigned>(tripTime()), "42");
  EXPECT_TRUE(ox3::test::gtkPumpUntil(
      [&] {
        // The server works on the module while the test waits, so its value is read under the
        // module's lock.
        ox3::cOxScopedLock lock(server.module().mMutex);
        int value = 0;
        server.module().modules()[0].channels[0].getPropertyValueAsInteger(type_delayed_trip_time_578, value);
        return value == 42;
      },
      10000));
  // The grid goes before the controller and the data it refers to. Reading does not end at once
  // when told to stop, so the test waits until the device may be removed before the main window
  // takes the data down.
  delete top;
  module->deviceVirtualStopReadingOfData();
  EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return module->deviceVirtualCheckCanBeRemoved(); }));
  window.reset();
}

}  // namespace
