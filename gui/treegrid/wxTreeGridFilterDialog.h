#ifndef OX_GUI_TREEGRID_WXTREEGRIDFILTERDIALOG_H
#define OX_GUI_TREEGRID_WXTREEGRIDFILTERDIALOG_H

#include <memory>
#include <string>
#include <vector>

#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"
#include "gui/treegrid/wxTreeGridFilterModel.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/widgets/oxWidgetInstances.h"

namespace treeGridFilterDialog {

// The dialog's own two-column grid and its client: headings, bounds and
// check boxes over the editing model. The grid widget is a child of the
// dialog contents; this object must outlive it.
class wxGrid final : public wxTreeGridVirtual, public wxFilterModel {
 public:
  wxGrid(gtkOxWidget* parent, wxTreeGridGeometry& geometry, wxTreeGridVirtual& data, int column);

  // Reads the filter store into the dialog grid and sizes its columns.
  void copyFiltersToDialog();
  // Ends an edit in progress, then writes back as the model does.
  void copyFiltersToGeometry(unsigned column);
  void copyFiltersToGeometry();

  unsigned treeGridVirtualGetNumberOfColumns() const override { return 2; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return mNumberOfRows; }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetFixedColWidth(unsigned column, int& width) override;
  double treeGridVirtualGetDoubleValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetBooleanValue(unsigned column, unsigned row) override;
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned column, unsigned row) override;
  bool treeGridVirtualIsEnabled(unsigned column, unsigned row) override;
  bool treeGridVirtualIsEditable(unsigned column, unsigned row) override;
  void treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) override;
  void treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return true; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}

  wxTreeGridImpl* mGrid;
  int mLabelWidth = 100;
  int mValueWidth = 100;
};

// The contents: the grid over the buttons "Cancel" and "Ok" (the default).
// Ok writes every listed column back and applies the filters; Cancel,
// Escape and closing leave the main grid's filters unchanged.
class wxDialog : public cOxDialogMain {
 public:
  static constexpr long cancelId = 10112, okId = 10113;

  wxDialog(gtkOxWidget* dialog, wxTreeGridGeometry& geometry, wxTreeGridVirtual& data, int column);
  ~wxDialog() override;

  void on_commandEvent(long id) override;
  // Ok's write-back without closing.
  void getData();

  wxTreeGridGeometry& mainGeometry;
  std::unique_ptr<wxGrid> grid;
  // A child of the contents.
  oxNativeButtonBar* buttons;
};

}  // namespace treeGridFilterDialog

// The modal "Filters" window of one column (or of every column that accepts
// filters, for a column outside the grid's columns such as -1).
class wxTreeGridFilterDialog : public gtkGenericDialog {
 public:
  wxTreeGridFilterDialog(gtkOxWidget* parent, wxTreeGridGeometry& geometry, wxTreeGridVirtual& data, int column);

  treeGridFilterDialog::wxDialog* contents;
};

#endif  // OX_GUI_TREEGRID_WXTREEGRIDFILTERDIALOG_H
