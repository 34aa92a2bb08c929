#ifndef OX_APP_PAGES_CZELCONFIGURETREEGRID_H
#define OX_APP_PAGES_CZELCONFIGURETREEGRID_H

#include <array>
#include <string>
#include <vector>

#include "app/core/cZelGuiMainDataFlags.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/treegrid/wxTreeGridProperties.h"

class cZelGuiMainData;

// The body of the configuration page: the application's options as a
// property grid of entries grouped by topic, every entry bound to a field
// of a private copy of the options. Edits change only the copy; the page
// decides when it is accepted into the application data, reloaded or reset.
// The tree also reorders the thirteen channel-list columns and tells its
// owner which moves the selected entry allows.
//
// Requests to the owner: 7 after any edit or move; 28 after a selection
// change, integer 0 and 1 being 1 when the selection can move up or down.
// The set of entries is fixed at construction by the copy's edition. The
// owner outlives the tree. GUI thread only.
class cZelConfigureTreeGrid : public wxTreeGridProperties, public wxTreeGridPropertiesVirtual {
 public:
  static constexpr const char* kSoftwareVersion = "2020.11.04 - 6";

  cZelConfigureTreeGrid(gtkOxWidget* parent, wxTreeGridPropertiesConfiguration& configuration,
                        const zelGuiMainData::cFlags& options, cZelVirtual& owner);

  void createGrid();
  // Accept: the copy into data's options (update interval clamped, marked
  // changed for the next save) and the two ZOZ/ZUZ options into the curve
  // store, where the device threads read them.
  void getMainData(cZelGuiMainData& data);
  // Cancel or reload: the copy from options.
  void setMainData(const zelGuiMainData::cFlags& options);
  // The copy's defaults; its edition steers them.
  void setToDefaults();
  // Move the selected column entry; nothing at the ends or outside them.
  void moveItemUp();
  void moveItemDown();
  void initSpreadsheetColumnLabels();
  // Either reconnection choice, once set, greys the other.
  void enableOrDisableProperties();

  const zelGuiMainData::cFlags& getOptionsCopy() const { return mOptions; }
  unsigned getFirstColumnEntry() const { return mFirstColumnEntry; }
  unsigned getSelectedEntry() const { return mSelectedEntry; }
  // The row of the entry with that label; entries.size() when none.
  unsigned findEntry(const std::string& label) const;

  // --- call-backs of the grid ---
  void treeGridVirtualElementSelected(unsigned column, unsigned row, bool flag) override;
  void treeGridVirtualElementDeselected(unsigned column, unsigned row, bool flag) override;
  void treeGridVirtualRowSelected(unsigned row, bool flag) override;
  void treeGridVirtualRowDeselected(unsigned row, bool flag) override;
  void treeGridPropertiesVirtualElementActivated(const std::string&) override {}
  void treeGridPropertiesVirtualContextMenu(std::string) override {}
  void treeGridPropertiesVirtualValueHasChanged() override;

 private:
  bool isColumnEntry(unsigned row) const { return row >= mFirstColumnEntry && row < mEndColumnEntry; }
  void reportMovability();
  void moveItem(int step);

  zelGuiMainData::cFlags mOptions;
  cZelVirtual& mOwner;
  std::string mSoftwareVersion = kSoftwareVersion;
  std::string mConfigurationFile;
  std::vector<std::string> mStyles;
  std::vector<std::string> mUnits{"A", "mA", "uA", "nA"};
  unsigned mAutoReconnectEntry = 0;
  unsigned mNeverReconnectEntry = 0;
  unsigned mFirstColumnEntry = 0;
  unsigned mEndColumnEntry = 0;
  unsigned mSelectedEntry = 0;
};

#endif  // OX_APP_PAGES_CZELCONFIGURETREEGRID_H
