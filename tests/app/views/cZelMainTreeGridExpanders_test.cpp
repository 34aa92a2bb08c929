/*
 * Checks that a module's row in the browser tree opens and closes on repeated user activation,
 * with the same rows in the same order each time. A scripted crate supplies the modules, channels
 * and one extra group, the grid builds rows from them, and the fixture turns the visible rows back
 * into labels to compare.
 */
#include "app/views/cZelMainTreeGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/views/viewsTestSupport.h"

namespace ox3::test {
namespace {

// The scripted crate whose first module also offers its monitoring group
// after its channels, as a module with supervision curves does.
class cMonitoredModuleCrate : public cScriptedModuleCrate {
 public:
  using cScriptedModuleCrate::cScriptedModuleCrate;

  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
                                     const cDataTreeOptions& options) override {
    // The base call comes first because it fills in the channels; the group pushed afterwards
    // therefore lands behind them. If the base fails, nothing is added.
    if (!cScriptedModuleCrate::deviceVirtualGenerateDataTree(request, tree, options)) return false;
    if (request.type == 29 && request.slotIndex == 0) {
      cDeviceProperty monitoring;
      monitoring.type = kindOf(63);
      monitoring.crateIndex = request.crateIndex;
      monitoring.slotIndex = request.slotIndex;
      monitoring.name = "Module Monitoring";
      monitoring.auxIndex1 = 1;
      tree.push_back(monitoring);
    }
    return true;
  }
};

class MainTreeGridExpanders : public viewsFixture {
 protected:
  // The labels of the rows on screen, in order.
  std::vector<std::string> shown() {
    std::vector<unsigned> total;
    // A screen position takes two lookups: this map gives its place in the permuted order, and
    // rowPermutation turns that into an index into browserRows().
    tree->updateVisibleToTotalPermutedRowIndexMap(0, tree->effectiveNbOfRows, total);
    std::vector<std::string> out;
    for (unsigned t : total) out.push_back(tree->browserRows().at(tree->rowPermutation.at(t)).getTypeAsString());
    return out;
  }

  cZelMainTreeGrid* tree = nullptr;  // owned by the holder
};

TEST_F(MainTreeGridExpanders, ActivatingAModuleShowsAndHidesItsRowsEachTime) {
  auto* crate = static_cast<cScriptedModuleCrate*>(
      data->appendManagedDevice(std::make_unique<cMonitoredModuleCrate>(2, 2)));
  tree = new cZelMainTreeGrid(holder, *data, owner, 1);
  tree->resizeWidget(0, 0, 600, 600);
  showWindow();
  ASSERT_TRUE(tree->appendCrate(crate->mDeviceId));
  // Rows arrive on later passes of the loop, so wait for four: System, the crate and two closed
  // modules.
  ASSERT_TRUE(gtkPumpUntil([&] { return tree->effectiveNbOfRows == 4; }));
  const std::string name = "Crate " + std::to_string(crate->mDeviceId);
  const std::vector<std::string> closed{"System", name, "Module 0", "Module 1"};
  ASSERT_EQ(shown(), closed);

  const unsigned module = tree->browserRows()[2].expanderIndex;
  const std::vector<std::string> open{"System", name, "Module 0", "Channel 0", "Channel 1", "Module Monitoring",
                                      "Module 1"};
  tree->expanderActivatedByUser(module);
  EXPECT_EQ(shown(), open);
  tree->expanderActivatedByUser(module);
  EXPECT_EQ(tree->effectiveNbOfRows, 4u);
  EXPECT_EQ(shown(), closed);
  tree->expanderActivatedByUser(module);
  // Four closed rows plus two channels and the monitoring group make seven.
  EXPECT_EQ(tree->effectiveNbOfRows, 7u);
  EXPECT_EQ(shown(), open);
}

}  // namespace
}  // namespace ox3::test
