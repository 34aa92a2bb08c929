#ifndef OX_APP_VIEWS_CZELFLAGSPREADSHEET_H
#define OX_APP_VIEWS_CZELFLAGSPREADSHEET_H

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class cZelGuiMainData;

// The flag table of a page: the status and event flags of the selected
// crate, module or channel, eight cells to a row, highest bit on the left.
// GUI thread only; the main data and the call-back outlive the table.
class cZelFlagSpreadSheet : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  cZelFlagSpreadSheet(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);

  // The action's handled flag after it ran.
  bool executeAction(cZelAction& action);

  unsigned treeGridVirtualGetNumberOfColumns() const override { return 8; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return 0; }
  std::string treeGridVirtualGetColHeaderLabel(unsigned) const override { return std::string(); }
  std::string treeGridVirtualGetValue(unsigned, unsigned) override { return std::string(); }
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}

 private:
  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
};

#endif  // OX_APP_VIEWS_CZELFLAGSPREADSHEET_H
