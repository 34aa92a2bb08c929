/*
 * Checks a simple table grid that keeps its cells in one flat list and its headers in another. A
 * test sets the size, fills cells and headers and calls dataChanged, which brings the counts and
 * labels over to the grid. The first test reads values without showing the grid; the second shows
 * it and waits for a paint.
 */
#include "gui/treegrid/wxSimpleTreeGrid.h"

#include <gtest/gtest.h>

#include "gui/treegrid/wxTreeGridColHeader.h"
#include "tests/gui/treegrid/treeGridHeaderTestSupport.h"

namespace ox3::test {
namespace {

class wxSimpleTreeGridTest : public treeGridHeaderFixture {
 public:
  void SetUp() override {
    treeGridHeaderFixture::SetUp();
    if (IsSkipped()) return;
    table = new wxSimpleTreeGrid(grid);
  }
  wxSimpleTreeGrid* table = nullptr;
};

TEST_F(wxSimpleTreeGridTest, CellsAndHeadersOutsideTheSizeReadAsEmpty) {
  EXPECT_EQ(table->getWidgetLabel(), "wxSimpleTreeGrid");
  EXPECT_EQ(table->nbOfTotalCols, 0u);
  table->setSize(3, 2);
  // Cells run row by row, so column c of row r is at r * 2 + c. Five values for six cells leave
  // (1, 2) without one.
  table->cells = {"Page 1", "/tmp/a.txt", "Page 2", "/tmp/b.txt", "Page 3"};
  table->setColHeader(0, "Page");
  table->setColHeader(1, "File");
  table->setColHeader(2, "Size");
  table->dataChanged(false, false);
  EXPECT_EQ(table->nbOfTotalRows, 3u);
  // "Size" was set for column 2 of a grid with two columns and is dropped.
  EXPECT_EQ(table->colLabels, (std::vector<std::string>{"Page", "File"}));
  EXPECT_EQ(table->treeGridVirtualGetValue(0, 2), "Page 3");
  EXPECT_EQ(table->treeGridVirtualGetValue(1, 2), "");
  EXPECT_EQ(table->treeGridVirtualGetValue(2, 0), "");

  table->setSize(3, 3);
  table->setColHeader(2, "Size");
  EXPECT_EQ(table->treeGridVirtualGetColHeaderLabel(2), "Size");
  table->setSize(3, 1);
  table->setColHeader(0, "Name");
  EXPECT_EQ(table->colHeaders, std::vector<std::string>{"Name"}) << "cut to the new column count";
  EXPECT_FALSE(table->treeGridVirtualExpanding(0, true));
}

TEST_F(wxSimpleTreeGridTest, ShownGridPaintsItsHeaderWithoutRowHeader) {
  table->setSize(2, 2);
  table->cells = {"a", "b", "c", "d"};
  table->setColHeader(0, "Left");
  table->setColHeader(1, "Right");
  table->dataChanged(false, false);
  table->resizeWidget(0, 0, 300, 200);
  show(table);
  EXPECT_EQ(table->rowHeaderWidth, 0);
  ASSERT_NE(table->colHeader, nullptr);
  // Painting records one entry per header cell, so two entries mean both columns were drawn.
  ASSERT_TRUE(gtkPumpUntil([&] { return table->colHeader->labelTruncated.size() == 2; }));
  EXPECT_EQ(table->colHeader->labelTruncated, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace ox3::test
