#ifndef OX_GUI_TREEGRID_WXSIMPLETREEGRID_H
#define OX_GUI_TREEGRID_WXSIMPLETREEGRID_H

#include <string>
#include <vector>

#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

// The smallest ready-made tree grid: a flat, read-only table of texts with
// column headers, its own client. The owner sets the size and headers,
// writes cells and calls dataChanged(false, false). Cells and headers
// outside the size read as empty; texts beyond rows x columns are not
// shown. No expanders, no editing, no owner call-backs.
class wxSimpleTreeGrid : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  explicit wxSimpleTreeGrid(gtkOxWidget* parent);

  // Nothing is redrawn until the owner's dataChanged.
  void setSize(unsigned rows, unsigned columns);
  // The header list takes exactly the number of columns first; a column
  // outside them is ignored.
  void setColHeader(unsigned column, const std::string& text);

  unsigned treeGridVirtualGetNumberOfColumns() const override { return numberOfColumns; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return numberOfRows; }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  bool treeGridVirtualExpanding(unsigned, bool) override { return false; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}

  unsigned numberOfRows = 0;
  unsigned numberOfColumns = 0;
  std::vector<std::string> colHeaders;
  // Row-major: row r, column c at r x numberOfColumns + c. Written by the
  // owner.
  std::vector<std::string> cells;
};

#endif  // OX_GUI_TREEGRID_WXSIMPLETREEGRID_H
