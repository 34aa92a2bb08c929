#ifndef OX_APP_VIEWS_CZELMAINTREEGRID_H
#define OX_APP_VIEWS_CZELMAINTREEGRID_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/views/cZelDeviceMenu.h"
#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/treegrid/wxIncrementalTreeGrid.h"

class cZelGuiMainData;

namespace ox3 {
class cDevice;
}

namespace zelMainTreeGrid {

// One row of the device tree: the device property it shows, plus the two
// numbers the incremental grid keeps per row. A device marks a row that
// has children by setting auxIndex1 to anything but all ones.
struct cTreeRow : ox3::cDeviceProperty {
  cTreeRow() = default;
  explicit cTreeRow(const ox3::cDeviceProperty& property);

  std::string getValue(unsigned column) const;
  uint32_t firstField() const { return crateIndex; }

  uint32_t expanderIndex = 0xFFFFFFFFu;
  uint32_t iconIndex = 0xFFFFFFFFu;
};

// A device with rows in the tree and its update counters as last read.
struct cCrates {
  ox3::cDevice* device = nullptr;  // not owned
  uint32_t structureCounter = 0;
  uint32_t valueCounter = 0;
  bool rebuildPending = false;
  bool shownStale = false;  // some of its readings were stale when last drawn
};

}  // namespace zelMainTreeGrid

// The device tree of the hardware browser (page kind 1), of the found
// devices (3, 10) and of the agent's emulated devices (2): a device row,
// its modules, their channels and further rows as the device offers them,
// asked one level at a time when a row is expanded. On every update tick
// it reads each device's two counters once: a value change redraws, a
// structure change rebuilds the expanded device rows one per main-loop
// pass. Gestures and menu choices become requests to the owner.
//
// The tree never removes a device from the registry: adding a found
// device asks the controller (259, 244, 262), which removes and announces
// (333) before a device is destroyed. A context menu acts on the identity
// of the row it opened on; when that row has gone, its command does
// nothing. Devices are not owned. GUI thread only.
class cZelMainTreeGrid : public wxIncrementalTreeGrid<zelMainTreeGrid::cTreeRow> {
 public:
  cZelMainTreeGrid(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner,
                   zel::zel_page_type pageType);
  ~cZelMainTreeGrid() override;

  // Handled flag as result; unknown numbers answer false.
  bool executeAction(cZelAction& action);

  bool appendCrate(unsigned id);
  bool showEmulatedDevices(unsigned id) { return appendCrate(id); }
  void clearDevices();
  void checkForUpdates();
  void treeGridStructureChanged();
  void updateDeviceInfo(unsigned expander, unsigned row);
  void selectSystemOverview();
  void selectCrate(uint32_t crate);
  void selectSlot(uint32_t crate, uint32_t slot);
  void selectChannel(uint32_t crate, uint32_t slot, uint32_t channel);
  void showDetails(unsigned row);
  void showSettings(unsigned row);
  void showStatus(unsigned row);
  bool addControlledDevice(unsigned row);
  void clearCurveData(unsigned row);
  void update();
  void clear() { clearDevices(); }
  void defineColors();
  ox3::cDevice* findCrateFromId(unsigned id) const;
  int findRowForCrate(unsigned id) const;

  // Builds the context menu of row into menu (empty when none); the menu
  // then acts on that row until the next one is built.
  void buildContextMenu(unsigned row, ox3::cOxMenuEntry& menu);

  const zel::cPageContents& getShownItem() const { return shown_; }
  const std::map<unsigned, zelMainTreeGrid::cCrates>& getCrates() const { return crates_; }
  zel::zel_page_type getPageType() const { return pageType_; }
  const ox3::cDataTreeOptions& getTreeOptions() const { return treeOptions_; }

  // --- events ---
  void on_show() override;
  void on_commandEvent(long id) override;

  // --- grid client ---
  unsigned treeGridVirtualGetNumberOfColumns() const override;
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetFixedColWidth(unsigned column, int& width) override;
  bool treeGridVirtualGetBooleanValue(unsigned column, unsigned row) override;
  void treeGridVirtualElementSelected(unsigned column, unsigned row, bool flag) override;
  void treeGridVirtualElementDeselected(unsigned column, unsigned row, bool flag) override;
  void treeGridVirtualRowSelected(unsigned row, bool flag) override;
  void treeGridVirtualRowDeselected(unsigned row, bool flag) override;
  void treeGridVirtualElementActivated(unsigned column, unsigned row) override;
  std::string treeGridVirtualGetToolTip(unsigned column, unsigned row) override;
  void treeGridVirtualContextMenu(unsigned column, unsigned row, unsigned other) override;
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned column, unsigned row) override;
  gtkOxBitmap* treeGridVirtualGetBitmap(unsigned column, unsigned row) override;
  bool treeGridVirtualCellIsDragged(unsigned column, unsigned row, bool flag) override;
  bool treeGridVirtualExpanding(unsigned expander, bool expand) override;
  bool treeGridVirtualGetCellColours(unsigned column, unsigned row, bool selected, unsigned& text,
                                     unsigned& background) override;
  bool treeGridVirtualGetFont(unsigned column, unsigned row, unsigned& style, std::string& face) override;

  // Command event ids of the tree's own deferred work.
  static constexpr long kExpandLastEvent = 21118;
  static constexpr long kStructureChangedEvent = 21119;

 private:
  void createGrid();
  void refreshGrid();
  // Fills the row from its device when it is marked for a refresh.
  void refreshRow(unsigned row);
  // After the rebuilds: moves the shown item up to what still exists and
  // tells the owner when it moved.
  void checkShownItemExists();
  // The remembered menu row when it still is the row the menu opened on.
  zelMainTreeGrid::cTreeRow* menuRow();
  // A device's own menu entry becomes a write (or a walk) request.
  void runDeviceMenuEntry(long id);
  void runRowCommand(long id, const ox3::cDeviceProperty& row);
  // Whether "Add Selected Device" may take the device of that row.
  bool checkCanBeAdded(const zelMainTreeGrid::cTreeRow& row) const;
  ox3::cDevice* deviceOfRow(unsigned row) const;
  // A device, module or channel row whose readings were not refreshed
  // within their poll cycle, as last looked at by the update tick.
  bool rowReadingsAreStale(const zelMainTreeGrid::cTreeRow* row) const;
  void selectFirstRow(ox3::deviceProperty::property_type type, uint32_t crate, uint32_t slot,
                      uint32_t channel, zel::zel_page_type kind);
  void send(zel::zel_action_type type, std::initializer_list<int> arguments);

  cZelGuiMainData& data_;
  cZelVirtual& owner_;
  zel::zel_page_type pageType_;
  std::map<unsigned, zelMainTreeGrid::cCrates> crates_;
  ox3::cDevice* menuDevice_ = nullptr;
  unsigned menuRow_ = 0;
  ox3::cDeviceProperty menuIdentity_;
  unsigned selectedRow_ = 0;
  ox3::cDataTreeOptions treeOptions_;
  ox3::cZelDeviceMenu deviceMenu_;
  ox3::device::cDeviceMenuOptions menuOptions_;
  unsigned highlightText_ = 0;
  unsigned highlightBackground_ = 0x95562C;
  zel::cPageContents shown_;
};

#endif  // OX_APP_VIEWS_CZELMAINTREEGRID_H
