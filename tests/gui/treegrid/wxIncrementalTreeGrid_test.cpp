/*
 * Feeds levels of rows into an incremental tree grid and checks that rows and expanders still
 * agree after each change. A small row type supplies the members the grid template works with.
 * Inserting or removing rows shifts the row numbers and indices of later expanders, so the tests
 * run expectConsistent after such changes to follow the links in both directions.
 */
#include "gui/treegrid/wxIncrementalTreeGrid.h"

#include <gtest/gtest.h>

#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

// A directory (expander) or file row.
struct cTestRow {
  cTestRow() = default;
  cTestRow(unsigned kind, std::string name) : kind(kind), name(std::move(name)) {
    // Any index other than 0xFFFFFFFF marks the row as an expander; the grid replaces this 0 by
    // the real index when it takes the row in.
    if (kind == 1) expanderIndex = 0;
  }
  std::string getValue(unsigned) const { return name; }
  unsigned firstField() const { return kind; }

  unsigned kind = 0;
  uint32_t expanderIndex = 0xFFFFFFFFu;
  uint32_t iconIndex = 0xFFFFFFFFu;
  std::string name;
};

using cTestGrid = wxIncrementalTreeGrid<cTestRow>;

class wxIncrementalTreeGridTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    if (IsSkipped()) return;
    tree = new cTestGrid(grid, 0, 0, 200, 200);
  }
  std::vector<cTestRow> list(std::initializer_list<std::pair<unsigned, const char*>> items) {
    std::vector<cTestRow> rows;
    for (const auto& [kind, name] : items) rows.emplace_back(kind, name);
    return rows;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const cTestRow& r : tree->browserRows()) out.push_back(r.name);
    return out;
  }
  // Every expander's row holds the row that names it back.
  void expectConsistent() {
    const auto& rows = tree->browserRows();
    for (unsigned i = 0; i < tree->expanders.size(); ++i) {
      const wxTreeGridExpander& e = tree->expanders[i];
      // Asserted, not just expected, since the next line indexes the rows with it.
      ASSERT_LT(e.totalPermutedRow, rows.size()) << i;
      EXPECT_EQ(rows[e.totalPermutedRow].expanderIndex, i) << i;
      // The nbRows of an expander counts its own row too, so its block may end exactly at the end
      // of the list.
      EXPECT_LE(e.totalPermutedRow + e.nbRows, rows.size()) << i;
    }
  }

  cTestGrid* tree = nullptr;
};

TEST_F(wxIncrementalTreeGridTest, LevelsAreFilledAndReplacedWithConsistentExpanders) {
  EXPECT_EQ(tree->getWidgetLabel(), "wxIncrementalTreeGrid");
  auto top = list({{1, "a"}, {1, "b"}, {2, "f"}, {1, "c"}});
  tree->updateIncrementalRows(0, 0, top);
  EXPECT_EQ(tree->effectiveNbOfRows, 4u);
  ASSERT_EQ(tree->expanders.size(), 3u);
  // The links join neighbouring expanders of one level. No next is written as 0, and no previous
  // as the expander's own index, as "c" shows with 2.
  EXPECT_EQ(tree->expanders[0].nextIdentical, 1u);
  EXPECT_EQ(tree->expanders[1].nextIdentical, 0u) << "a plain row breaks the chain";
  EXPECT_EQ(tree->expanders[2].previousIdentical, 2u);
  expectConsistent();

  auto again = list({{1, "x"}});
  tree->updateIncrementalRows(0, 0, again);
  EXPECT_EQ(names().size(), 4u) << "number 0 on a filled grid changes nothing";

  // Children of "a": a sub-directory and a file.
  auto children = list({{1, "a/d"}, {2, "a/g"}});
  // Number 1 addresses "a". Its sub-directory takes expander index 1, so "b" moves from 1 to 2 and
  // the link from "a" skips the nested level.
  tree->updateIncrementalRows(1, 1, children);
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "a/d", "a/g", "b", "f", "c"}));
  EXPECT_EQ(tree->expanders.size(), 4u);
  EXPECT_EQ(tree->expanders[0].nbRows, 3u);
  EXPECT_EQ(tree->expanders[1].level, 1u);
  EXPECT_EQ(tree->expanders[0].nextIdentical, 2u);
  EXPECT_EQ(tree->expanders[2].previousIdentical, 0u);
  expectConsistent();

  auto deeper = list({{2, "a/d/h"}});
  tree->updateIncrementalRows(2, 2, deeper);
  // The new row counts for every enclosing level: "a", "a/d", "a/d/h" and "a/g" make 4.
  EXPECT_EQ(tree->expanders[0].nbRows, 4u);
  // Replacing "a"'s children drops the nested level with them.
  auto fresh = list({{2, "a/z"}});
  tree->updateIncrementalRows(1, 1, fresh);
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "a/z", "b", "f", "c"}));
  EXPECT_EQ(tree->expanders.size(), 3u);
  EXPECT_EQ(tree->expanders[0].nbRows, 2u);
  EXPECT_EQ(tree->expanders[0].nextIdentical, 1u);
  // With only "a" and "a/z" before it, "b" is back at row 2 and expander 1.
  EXPECT_EQ(tree->expanders[1].totalPermutedRow, 2u);
  expectConsistent();

  std::vector<cTestRow> empty;
  tree->updateIncrementalRows(1, 1, empty);
  // Without children just the expander's own row is left.
  EXPECT_EQ(tree->expanders[0].nbRows, 1u);
  expectConsistent();
}

TEST_F(wxIncrementalTreeGridTest, RowsAreRemovedFoundAndGivenIcons) {
  auto top = list({{1, "a"}, {1, "b"}, {2, "f"}});
  tree->updateIncrementalRows(0, 0, top);
  EXPECT_TRUE(tree->removeRow(0));
  EXPECT_EQ(names(), (std::vector<std::string>{"b", "f"}));
  EXPECT_EQ(tree->expanders.size(), 1u);
  // The expander of "a" went with its row, so "b" moves down from index 1 to 0.
  EXPECT_EQ(tree->browserRows()[0].expanderIndex, 0u);
  EXPECT_EQ(tree->effectiveNbOfRows, 2u);
  expectConsistent();
  EXPECT_FALSE(tree->removeRow(9));

  cTestRow file(2, "anything");
  ASSERT_NE(tree->findBrowserRow(file), nullptr);
  // The row is found although the names differ; both are of kind 2.
  EXPECT_EQ(tree->findBrowserRow(file)->name, "f");
  tree->setIconIndexAndName(1, 0, "renamed");
  // The row takes the icon index but keeps its name.
  EXPECT_EQ(tree->browserRows()[1].name, "f");
  EXPECT_EQ(tree->browserRows()[1].iconIndex, 0u);
  EXPECT_EQ(tree->treeGridVirtualGetBitmap(0, 1), nullptr) << "no bitmap with that index yet";
  EXPECT_EQ(tree->treeGridVirtualGetValue(1, 1), "");
  EXPECT_EQ(tree->treeGridVirtualGetColHeaderLabel(0), "Files");
}

}  // namespace
}  // namespace ox3::test
