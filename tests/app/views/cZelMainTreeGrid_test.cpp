#include "app/views/cZelMainTreeGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/views/viewsTestSupport.h"

namespace ox3::test {
namespace {

class MainTreeGrid : public viewsFixture {
 protected:
  cZelMainTreeGrid& make(zel::zel_page_type kind) {
    tree = new cZelMainTreeGrid(holder, *data, owner, kind);
    tree->resizeWidget(0, 0, 600, 600);
    showWindow();
    return *tree;
  }
  void act(unsigned type, std::vector<long long> arguments = {}) {
    cZelAction action(type);
    for (size_t i = 0; i < arguments.size(); ++i) action.setIntArgument(arguments[i], static_cast<unsigned>(i));
    tree->executeAction(action);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& row : tree->browserRows()) out.push_back(row.getTypeAsString());
    return out;
  }
  // The deferred expansions and rebuilds run on later passes of the loop.
  bool pumpUntilRows(size_t count) {
    return gtkPumpUntil([&] { return tree->browserRows().size() == count; });
  }
  std::vector<std::string> labels(const ox3::cOxMenuEntry& menu) const {
    std::vector<std::string> out;
    for (const auto& item : menu.items)
      if (item.type != ox3::oxMenuEntry::separator) out.push_back(item.label);
    return out;
  }

  // A connecting found device on a fresh connection page's tree, its row
  // selected after the requests were cleared.
  cScriptedModuleCrate* selectFound(std::unique_ptr<cScriptedModuleCrate> found) {
    found->statusOfCrate = 1;  // "Connecting"
    auto* candidate = static_cast<cScriptedModuleCrate*>(data->appendFoundDevice(std::move(found)));
    make(10);
    tree->appendCrate(candidate->mDeviceId);
    EXPECT_TRUE(pumpUntilRows(2));
    owner.requests.clear();
    tree->treeGridVirtualRowSelected(0, true);
    return candidate;
  }

  cZelMainTreeGrid* tree = nullptr;  // owned by the holder
};

TEST_F(MainTreeGrid, BrowserStartsWithSystemAndExpandsEachNewDevice) {
  cScriptedModuleCrate* first = addCrate(2, 1);
  cScriptedModuleCrate* second = addCrate(1, 1);
  make(1);
  EXPECT_TRUE(tree->appendCrate(first->mDeviceId));
  ASSERT_TRUE(pumpUntilRows(4));
  EXPECT_EQ(names(), (std::vector<std::string>{"System", "Crate 11", "Module 0", "Module 1"}));
  EXPECT_TRUE(tree->appendCrate(second->mDeviceId));
  ASSERT_TRUE(pumpUntilRows(6));
  EXPECT_EQ(names(), (std::vector<std::string>{"System", "Crate 11", "Module 0", "Module 1", "Crate 12", "Module 0"}));
  EXPECT_FALSE(tree->appendCrate(99));

  act(333, {first->mDeviceId});
  EXPECT_EQ(names(), (std::vector<std::string>{"System", "Crate 12", "Module 0"}));
  EXPECT_EQ(tree->getCrates().count(first->mDeviceId), 0u);
  cZelAction caption(306);
  tree->executeAction(caption);
  EXPECT_EQ(caption.getStringReturnValue(0), "Browser");
}

TEST_F(MainTreeGrid, TicksRebuildExpandedDevicesAndTheShownItemMovesUp) {
  cScriptedModuleCrate* crate = addCrate(2, 1);
  make(1);
  tree->appendCrate(crate->mDeviceId);
  ASSERT_TRUE(pumpUntilRows(4));
  act(299, {crate->mDeviceId, 1});
  EXPECT_EQ(tree->getShownItem().mPageType, 6u);
  act(276);  // the first tick sees the counters for the first time
  gtkPumpFor(50);
  owner.requests.clear();

  crate->changeValues();
  act(276);
  gtkPumpFor(50);
  EXPECT_TRUE(owner.requests.empty());
  EXPECT_EQ(tree->browserRows().size(), 4u);

  // Module 1 goes: the device row is rebuilt and the browser follows the
  // details page up to the crate.
  crate->changeStructure(1, 1);
  act(276);
  ASSERT_TRUE(pumpUntilRows(3));
  ASSERT_TRUE(gtkPumpUntil([&] { return !owner.requests.empty(); }));
  EXPECT_EQ(owner.requests.back().type, 180u);
  EXPECT_EQ(owner.requests.back().getIntArgument(0), crate->mDeviceId);
  EXPECT_EQ(tree->getShownItem().mPageType, 5u);
}

// A module that a port or network scan has identified shows as connecting
// until it is under control; it can be added all the same. An SNMP crate
// that still connects cannot.
TEST_F(MainTreeGrid, AModuleIdentifiedByAScanCanBeAddedThoughNotConnected) {
  struct addCase {
    zel::device_interface_type kind;
    bool foundByScan;
    long long added;
  };
  const addCase cases[] = {
      {zel::interface_network_scpi, true, 1},
      {zel::interface_network_scpi, false, 0},
      {zel::interface_snmp, true, 0},
  };
  for (const addCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.foundByScan ? " found by a scan" : ""));
    auto found = std::make_unique<cScriptedModuleCrate>(1, 1);
    found->mInterfaceType = c.kind;
    found->lockAndSetFlagFoundByScan(c.foundByScan);
    cScriptedModuleCrate* candidate = selectFound(std::move(found));
    ASSERT_FALSE(owner.requests.empty());
    EXPECT_EQ(owner.requests.back().type, 138u);
    EXPECT_EQ(owner.requests.back().getIntArgument(0), c.added);
    delete tree;
    tree = nullptr;
    data->removeDevice(candidate->mDeviceId);
  }
}

// The connection page's list and the agent page name both their columns;
// none shows a placeholder title.
TEST_F(MainTreeGrid, EveryColumnHeaderHasItsTitle) {
  make(10);
  ASSERT_TRUE(gtkPumpUntil([&] { return tree->colLabels.size() == 2; }));
  EXPECT_EQ(tree->colLabels, (std::vector<std::string>{"Found Devices", "Value"}));
}

TEST_F(MainTreeGrid, FoundDevicesAreAddedThroughTheControllerOnly) {
  data->mFlagUsedInMpodDataLogger = true;
  cScriptedModuleCrate* controlled = addCrate(1, 1);
  cScriptedModuleCrate* candidate = selectFound(std::make_unique<cScriptedModuleCrate>(1, 1));
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{138}));
  EXPECT_EQ(owner.requests.back().getIntArgument(0), 0);
  ox3::cOxMenuEntry menu;
  tree->buildContextMenu(0, menu);
  EXPECT_TRUE(menu.items.empty());

  candidate->statusOfCrate = 9;  // "Identified"
  candidate->changeValues();
  act(276);
  tree->treeGridVirtualGetValue(0, 0);
  owner.requests.clear();
  tree->treeGridVirtualRowSelected(0, true);
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{138, 138}));
  EXPECT_EQ(owner.requests.back().getIntArgument(0), 1);
  tree->buildContextMenu(0, menu);
  EXPECT_EQ(labels(menu), std::vector<std::string>{"Add To Controlled Devices"});

  // The double click asks the controller to swap the devices; the registry
  // is left to it, so no view ever polls a device it deleted unannounced.
  owner.requests.clear();
  tree->treeGridVirtualElementActivated(0, 0);
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{259, 244, 262}));
  EXPECT_EQ(owner.requests[1].getIntArgument(0), candidate->mDeviceId);
  EXPECT_EQ(data->findCrate(controlled->mDeviceId), controlled);
  EXPECT_EQ(data->getManagedDevices().size(), 1u);
}

TEST_F(MainTreeGrid, MenusNameTheEntityAndActOnlyOnTheRowTheyOpenedOn) {
  cScriptedModuleCrate* crate = addCrate(2, 1);
  make(1);
  tree->appendCrate(crate->mDeviceId);
  ASSERT_TRUE(pumpUntilRows(4));
  data->mFlagSinglePageMode = true;  // settings in a dialog
  ox3::cOxMenuEntry menu;
  tree->buildContextMenu(1, menu);
  EXPECT_EQ(labels(menu), (std::vector<std::string>{"Show Crate Details", "Show Crate Settings", "Remove Crate"}));
  tree->buildContextMenu(3, menu);  // Module 1
  EXPECT_EQ(labels(menu), (std::vector<std::string>{"Show Module Details", "Show Settings"}));

  owner.requests.clear();
  tree->on_commandEvent(21115);
  ASSERT_EQ(owner.numbers(), std::vector<unsigned>{181});
  EXPECT_EQ(owner.requests.back().getIntArgument(1), 1);

  // The row changes identity (module 1 is gone) before the choice arrives.
  crate->changeStructure(1, 1);
  act(276);
  ASSERT_TRUE(pumpUntilRows(3));
  tree->buildContextMenu(2, menu);
  crate->changeStructure(0, 1);  // channels straight under the crate
  act(276);
  ASSERT_TRUE(gtkPumpUntil([&] { return tree->browserRows().size() == 3 && tree->browserRows()[2].type == 32; }));
  owner.requests.clear();
  tree->on_commandEvent(21115);
  EXPECT_TRUE(owner.requests.empty());
  tree->on_commandEvent(21112);
  EXPECT_TRUE(owner.requests.empty());
}

class MainTreeGridWallClockTest : public scpiModuleFixture {};

TEST_F(MainTreeGridWallClockTest, TheSimulatedModuleShowsInTheBrowser) {
  cViewsOwner owner;
  auto* tree = new cZelMainTreeGrid(controller, data(), owner, 1);  // owned by the controller
  tree->resizeWidget(0, 0, 400, 400);
  tree->showWidget();
  ASSERT_TRUE(tree->appendCrate(device->mDeviceId));
  auto showsModule = [&] {
    cZelAction tick(276);
    tree->executeAction(tick);
    for (const auto& row : tree->browserRows())
      if (row.type == 29 || row.type == 32) return true;
    return false;
  };
  EXPECT_TRUE(gtkPumpUntil(showsModule, 20000));
  EXPECT_EQ(tree->browserRows().front().getTypeAsString(), "System");
  EXPECT_EQ(tree->browserRows()[1].crateIndex, device->mDeviceId);
}

}  // namespace
}  // namespace ox3::test
