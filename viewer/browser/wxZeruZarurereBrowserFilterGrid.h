#ifndef OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERFILTERGRID_H
#define OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERFILTERGRID_H

#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

class wxZeruZarurereAction;
class wxZeruZarurereWidgetVirtual;

// The browser's filter page: a two-column tree grid over an edited copy of
// the configuration's run-parameter and sweep-variable rules. Row 0 is the
// "All" check box; then each rule takes 8 + n rows (its header, the four
// numeric bounds under "Number filters", "All" and one check box per value
// under "Discrete filters"). Apply writes the copy into the configuration,
// Cancel reads it back; the browser commands change the configuration at
// once and then re-read it, dropping unapplied edits.
//
// The panel interface receives action 264 whenever the changed flag is
// set or cleared. The grid control is a child widget, destroyed with this
// one. GUI thread only.
class wxZeruZarurereBrowserFilterGrid : public gtkOxWidget, public wxTreeGridVirtual {
 public:
  using wxFilterRules = browserConfiguration::wxFilterRules;

  wxZeruZarurereBrowserFilterGrid(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                                  wxZeruZarurereWidgetVirtual& panel);

  void create();
  void applyChanges();
  void cancelChanges();
  void sweepMatricesOrParametersChanged() { cancelChanges(); }
  void configurationChanged() {}
  void clearFilters();
  void executeAction(wxZeruZarurereAction& action);
  bool setParameterFilter(const std::string& name, const std::string& value, bool accepted);
  bool setParameterFilter(const std::string& name, const std::vector<double>& bounds);
  bool setSweepVariableFilter(const std::string& name, const std::string& value, bool accepted);
  bool setSweepVariableFilter(const std::string& name, const std::vector<double>& bounds);
  // The rule a row (counted without the top row) falls in, the row reduced
  // to its offset in the rule; null past the end.
  wxFilterRules* findFilterRule(unsigned& row, bool& runParameter);
  void reBuid();
  bool checkHasChanges() const { return mChanged; }

  // --- wxTreeGridVirtual ---
  unsigned treeGridVirtualGetNumberOfColumns() const override { return 2; }
  unsigned treeGridVirtualGetNumberOfRows() const override;
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override {
    return column == 0 ? "Browser Filters" : std::string();
  }
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return true; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  bool treeGridVirtualCheckExpanderCanBeSorted(unsigned) override { return false; }
  bool treeGridVirtualCheckFirstExpanderCanBeSortedHigh() override { return false; }
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override {
    return column == 1 ? treeGridVirtual::type_per_cell : treeGridVirtual::type_text;
  }
  bool treeGridVirtualCheckColCanBeSorted(unsigned, bool&, bool&, bool&) const override { return false; }
  bool treeGridVirtualGetBooleanValue(unsigned column, unsigned row) override;
  void treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) override;
  void treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) override;
  treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned column, unsigned row) override;
  bool treeGridVirtualIsEditable(unsigned column, unsigned row) override {
    return treeGridVirtualGetCellDataType(column, row) != treeGridVirtual::type_text;
  }

  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereWidgetVirtual& panel;
  std::vector<wxFilterRules> mRunParameters;
  std::vector<wxFilterRules> mSweepVariables;
  wxTreeGridImpl* mGrid = nullptr;
  bool mMasterFlag = true;
  bool mChanged = false;
  int mColWidth0 = 0;
  int mColWidth1 = 0;

 private:
  void setChanged();
  void sendChanged(bool changed);
  void copyFromConfiguration();
};

#endif  // OX_VIEWER_BROWSER_WXZERUZARUREREBROWSERFILTERGRID_H
