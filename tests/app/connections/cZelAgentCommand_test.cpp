#include "app/connections/cZelAgentCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/app/connections/loggingTestSupport.h"

namespace ox3::test {
namespace {

class cZelAgentCommandTest : public pagesFixture {
 protected:
  void SetUp() override {
    pagesFixture::SetUp();
    if (IsSkipped()) return;
    page = new cZelAgentCommand(holder, *data, owner);
    page->resizeWidget(0, 0, 500, 600);
    grid = page->getGrid();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : grid->entries) out.push_back(entry.name);
    return out;
  }
  std::vector<std::pair<unsigned, long long>> sent() const {
    std::vector<std::pair<unsigned, long long>> out;
    for (const cZelAction& a : owner.requests)
      out.emplace_back(a.type, a.intArguments.empty() ? -1 : a.getIntArgument(0));
    return out;
  }
  // The user's edit of an enumeration row, as the grid's editor makes it.
  void choose(const std::string& name, long long index) {
    for (unsigned row = 0; row < grid->entries.size(); ++row) {
      if (grid->entries[row].name != name) continue;
      grid->treeGridVirtualSetIntegerValue(1, row, index);
      return;
    }
    FAIL() << name;
  }

  cZelAgentCommand* page = nullptr;
  zelAgentCommand::cPropGrid* grid = nullptr;
};

TEST_F(cZelAgentCommandTest, TheDefaultGridHasFiveSettingsAndEightSlots) {
  EXPECT_EQ(names(), (std::vector<std::string>{"Agent Type", "Serial Port", "Serial Port Device",
                                               "SMNP Agent Command", "SMNP Emulated Crate", "Crate Slot 0",
                                               "Crate Slot 1", "Crate Slot 2", "Crate Slot 3", "Crate Slot 4",
                                               "Crate Slot 5", "Crate Slot 6", "Crate Slot 7"}));
  EXPECT_EQ(grid->getSlots(), (std::vector<unsigned>{0, 2, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(grid->mAgentCommand,
            "-r -f -Le -C --rocommunity=\"tembix 192.168.0.100\" --rwcommunity=\"zoth 192.168.0.100\" "
            "192.168.0.100:161");
  EXPECT_EQ(grid->treeGridVirtualGetValue(1, 1), "/dev/ttyS4");
  EXPECT_EQ(grid->treeGridVirtualGetValue(1, 0), "RS232");
  std::string label;
  grid->getColLabel(0, label);
  EXPECT_EQ(label, "Emulated Instrument Configuration");
}

TEST_F(cZelAgentCommandTest, TheCrateTypeRebuildsTheSlotRowsAtOnce) {
  choose("Crate Slot 3", 0);
  EXPECT_EQ(grid->entries.size(), 13u);  // any other change keeps the rows
  choose("SMNP Emulated Crate", 1);
  ASSERT_EQ(grid->entries.size(), 21u);
  EXPECT_EQ(grid->entries.back().name, "Crate Slot 15");
  choose("Crate Slot 12", 1);
  EXPECT_EQ(grid->getSlots()[12], 1u);
  choose("SMNP Emulated Crate", 0);
  EXPECT_EQ(grid->entries.size(), 13u);
  choose("SMNP Emulated Crate", 1);
  EXPECT_EQ(grid->getSlots()[12], 0u);  // the values of slots 8 to 15 went
}

TEST_F(cZelAgentCommandTest, StartsLockTheGridAndSwitchTheButtonsButRunNothing) {
  struct startCase {
    unsigned action;
    unsigned agentType;
    bool builtSlots;
  };
  const startCase cases[] = {{154, 0, false}, {2, 1, false}, {154, 1, true}, {1, 0, true}};
  for (const startCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + "/" + std::to_string(c.agentType));
    grid->setToDefaults();
    grid->setEditable(true);
    grid->mAgentType = c.agentType;
    owner.requests.clear();
    cZelAction start(c.action);
    start.intReturnValues = {99};
    EXPECT_FALSE(page->executeAction(start));
    EXPECT_FALSE(start.handled);
    EXPECT_TRUE(start.intReturnValues.empty());
    EXPECT_EQ(sent(), (std::vector<std::pair<unsigned, long long>>{{143, 0}, {140, 1}, {139, 0}}));
    EXPECT_FALSE(grid->treeGridVirtualIsEditable(1, 0));
    EXPECT_EQ(grid->getAgentSlotKinds().empty(), !c.builtSlots);
  }
  EXPECT_EQ(grid->getAgentSlotKinds(), (std::vector<unsigned>{0, 2, 0, 1, 0, 0, 0, 0}));
  // A start whose sender already marked it handled is answered true.
  cZelAction marked(2);
  marked.handled = true;
  EXPECT_TRUE(page->executeAction(marked));
  cZelAction other(155);
  EXPECT_FALSE(page->executeAction(other));
}

TEST_F(cZelAgentCommandTest, StoppingDisablesTheStopButtonEmptiesTheTreeAndUnlocksTheGrid) {
  cZelAction start(154);
  page->executeAction(start);
  owner.requests.clear();
  cZelAction stop(153);
  EXPECT_FALSE(page->executeAction(stop));
  EXPECT_EQ(sent(), (std::vector<std::pair<unsigned, long long>>{{140, 0}, {178, -1}}));
  EXPECT_TRUE(grid->treeGridVirtualIsEditable(1, 0));
}

}  // namespace
}  // namespace ox3::test
