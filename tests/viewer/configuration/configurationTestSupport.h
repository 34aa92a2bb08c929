#ifndef OX_TESTS_VIEWER_CONFIGURATION_CONFIGURATIONTESTSUPPORT_H
#define OX_TESTS_VIEWER_CONFIGURATION_CONFIGURATIONTESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxTopWidget.h"
#include "gui/treegrid/wxTreeGridProperties.h"
#include "tests/gui/gtkTestSupport.h"

namespace ox3::test {

// A real property grid in a top-level window; the rows a test adds are read
// back from the grid's entries and groups.
class configurationGridFixture : public ::testing::Test, public wxTreeGridPropertiesVirtual {
 public:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    root = std::make_unique<gtkApplicationRoot>();
    top = new gtkOxTopWidget(*root, nullptr, 500, 400);
    grid = new wxTreeGridProperties(top, gridSettings, *this);
  }
  void TearDown() override {
    delete top;
    gdk_flush();
    root.reset();
  }
  void treeGridPropertiesVirtualElementActivated(const std::string&) override {}
  void treeGridPropertiesVirtualContextMenu(std::string) override {}

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : grid->entries) out.push_back(entry.name);
    return out;
  }
  // Rows of each group, its heading row not counted, in pre-order.
  std::vector<unsigned> groupSizes() const {
    std::vector<unsigned> out;
    for (const auto& expander : grid->expanders) out.push_back(expander.nbRows - 1);
    return out;
  }
  const wxTreeGridPropertyEntry& row(const std::string& name) const {
    for (const auto& entry : grid->entries)
      if (entry.name == name) return entry;
    ADD_FAILURE() << "no row " << name;
    return grid->entries.front();
  }

  wxTreeGridPropertiesConfiguration gridSettings;
  std::unique_ptr<gtkApplicationRoot> root;
  gtkOxTopWidget* top = nullptr;
  wxTreeGridProperties* grid = nullptr;
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_CONFIGURATION_CONFIGURATIONTESTSUPPORT_H
