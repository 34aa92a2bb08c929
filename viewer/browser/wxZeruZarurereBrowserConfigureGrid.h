#ifndef OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERCONFIGUREGRID_H
#define OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERCONFIGUREGRID_H

#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

class wxZeruZarurereAction;
class wxZeruZarurereWidgetVirtual;

// The browser's setup page: a one-column tree grid over an edited copy of
// the whole browser record with three lists, the level order ("Item
// Order"), the run-parameter order and the sweep-variable order. The user
// selects an item and moves it within its list; Apply writes the copy,
// Cancel re-reads it. The order commands change the configuration at once.
//
// The panel interface receives actions 262 and 263 (the selected item can
// move up, down) and 264 (the copy has changes). GUI thread only.
class wxZeruZarurereBrowserConfigureGrid : public gtkOxWidget, public wxTreeGridVirtual {
 public:
  enum class selected_list { none, levels, runParameters, sweepVariables };

  wxZeruZarurereBrowserConfigureGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                     wxZeruZarurereWidgetVirtual& panel);

  void create();
  bool moveSelectedItemUp() { return moveSelectedItem(true); }
  bool moveSelectedItemDown() { return moveSelectedItem(false); }
  void clearSelection();
  void setDefaults();
  void applyChanges();
  void cancelChanges();
  void update(const wxBrowserConfiguration& source, bool force);
  void sweepMatricesOrParametersChanged() { update(configuration.browserConfiguration, true); }
  void configurationChanged() { update(configuration.browserConfiguration, false); }
  void executeAction(wxZeruZarurereAction& action);
  // False, nothing changed, unless every level is named once.
  bool setBrowserItemOrder(const std::vector<std::string>& names);
  bool setBrowserRunParameterOrder(const std::vector<std::string>& names);
  bool setBrowserSweepVariableOrder(const std::vector<std::string>& names);
  bool checkHasChanges() const { return mChanged; }

  // --- wxTreeGridVirtual ---
  unsigned treeGridVirtualGetNumberOfColumns() const override { return 1; }
  unsigned treeGridVirtualGetNumberOfRows() const override;
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override {
    return column == 0 ? "Browser Setup" : std::string();
  }
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return true; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return true; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned row, bool) override;
  void treeGridVirtualRowDeselected(unsigned, bool) override { clearSelection(); }
  bool treeGridVirtualCheckExpanderCanBeSorted(unsigned) override { return false; }
  bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() override { return false; }
  bool treeGridVirtualCheckColCanBeSorted(unsigned, bool&, bool&, bool&) const override { return false; }

  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereWidgetVirtual& panel;
  wxBrowserConfiguration mCopy;
  wxTreeGridImpl* mGrid = nullptr;
  selected_list mSelectedList = selected_list::none;
  unsigned mSelectedIndex = 0;
  unsigned mSelectedRow = 0;
  bool mCanMoveUp = false;
  bool mCanMoveDown = false;
  bool mChanged = false;

 private:
  bool moveSelectedItem(bool up);
  void send(unsigned number, bool flag);
};

#endif  // OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERCONFIGUREGRID_H
