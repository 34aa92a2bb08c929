#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/viewer/browser/browserTestSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// Two ngspice runs in the browser; the context menu of a file row offers
// the link with the schematic tool for the file's one section.
class browserLinkTest : public browserFixture {
 protected:
  bool readTwo() {
    first = simulate(curvesTransientCircuit, "a.raw");
    second = simulate(curvesTransientCircuit, "b.raw");
    tree->appendNewSections();
    return first != nullptr && second != nullptr;
  }
  // The menu of a row; the entry of that id, or null.
  const cOxMenuEntry* entry(const std::string& label, long id) {
    const unsigned row = rowOf(label);
    tree->buildContextMenu(0, row, tree->mRows[row].mExpanderIndex, menu);
    for (const auto& item : menu.items)
      if (item.type != oxMenuEntry::separator && item.id == id) return &item;
    return nullptr;
  }
  static long long markOf(const cCurvePlotDataSection& section) {
    const auto* mark = section.findProperty(curvePlotProperties::property_used_by_link_to_schematic);
    return mark == nullptr ? -1 : mark->integerValue;
  }

  cCurvePlotDataSection* first = nullptr;
  cCurvePlotDataSection* second = nullptr;
  cOxMenuEntry menu;
};

TEST_F(browserLinkTest, UseForLinkToSchematicLinksAndUnlinksButKeepsTheLastSection) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_TRUE(readTwo());
  // Only the Brevik specialization offers the entries.
  EXPECT_EQ(entry("a.raw", 1216), nullptr);
  EXPECT_EQ(entry("a.raw", 1219), nullptr);
  configuration.setCustomerSpecializationType("Brevik");

  const cOxMenuEntry* use = entry("a.raw", 1216);
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->label, "Use For Link To Schematic");
  EXPECT_FALSE(use->checked);
  EXPECT_TRUE(use->enabled);
  ASSERT_NE(entry("a.raw", 1219), nullptr);
  EXPECT_FALSE(entry("a.raw", 1219)->enabled);
  tree->onMenuImpl(1216);
  EXPECT_EQ(markOf(*first), 1);
  EXPECT_EQ(viewer.count(291), 1);

  // The only linked section: checked, but cannot be unlinked.
  const cOxMenuEntry* linked = entry("a.raw", 1217);
  ASSERT_NE(linked, nullptr);
  EXPECT_TRUE(linked->checked);
  EXPECT_FALSE(linked->enabled);
  EXPECT_TRUE(entry("a.raw", 1219)->enabled);
  tree->onMenuImpl(1217);
  EXPECT_EQ(markOf(*first), 1);
  EXPECT_EQ(viewer.count(291), 1);

  entry("b.raw", 1216);
  tree->onMenuImpl(1216);
  EXPECT_EQ(viewer.count(291), 2);
  ASSERT_NE(entry("a.raw", 1217), nullptr);
  EXPECT_TRUE(entry("a.raw", 1217)->enabled);
  tree->onMenuImpl(1217);
  EXPECT_EQ(markOf(*first), 0);
  EXPECT_EQ(configuration.customerSpecializationSections, std::set<cCurvePlotDataSection*>{second});
  EXPECT_EQ(viewer.count(291), 3);

  // A curve row names no section for the link.
  EXPECT_EQ(entry("v(out)", 1216), nullptr);
  EXPECT_EQ(entry("v(out)", 1217), nullptr);
}

}  // namespace
