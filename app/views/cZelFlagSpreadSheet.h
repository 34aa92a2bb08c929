#ifndef OX_APP_VIEWS_CZELFLAGSPREADSHEET_H
#define OX_APP_VIEWS_CZELFLAGSPREADSHEET_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/views/zelMainTreeGridChannel.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class cZelGuiMainData;

// The flag table of a page: the status and event flags of the selected
// crate, module or channel, eight cells to a row under headers that number
// the bits from the highest on the left, each cell coloured by the flag's
// state and kind. A group whose size is not a multiple of 8 is padded with
// empty cells on the high side, so no flag is left out and every bit stays
// under its own header.
//
// Rows refer to registry devices; act_device_removed for the shown crate clears the
// table before the registry deletes it. GUI thread only; the main data and
// the call-back outlive the table.
class cZelFlagSpreadSheet : public wxTreeGridImpl, public wxTreeGridVirtual {
 public:
  cZelFlagSpreadSheet(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);

  // The action's handled flag after it ran; 110 answers "empty", 111 "has
  // rows", 276 true.
  bool executeAction(cZelAction& action);

  // Each device's counters are read once per tick, whatever its number of
  // rows; a structure change (or an empty table) rebuilds the selection.
  void checkForUpdates();
  bool showOverviewFlags();
  bool showCrateFlags(cZelAction& action);
  bool showModuleFlags(cZelAction& action);
  bool showChannelFlags(cZelAction& action);
  void clearAllFlags(bool showDescription);
  // Request 373 for an SNMP crate, else 371.
  void showFlagDescription();
  // Request 369 with the flag's type, or the general text.
  void showDescription(unsigned column, unsigned row);
  // Moves the work row's cells into table rows of eight, last cell first;
  // the first row keeps the label. The work row ends without cells.
  void pushChannel(zelMainTreeGrid::cChannel& work);
  void pushEmptyRow();

  const zel::cPageContents& getPageContents() const { return contents_; }
  const std::vector<zelMainTreeGrid::cChannel>& getRows() const { return rows_; }
  unsigned getRowsPerItem() const { return rowsPerItem_; }

  unsigned treeGridVirtualGetNumberOfColumns() const override { return columns_; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return static_cast<unsigned>(rows_.size()); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetRowHeaderLabel(unsigned row) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  void treeGridVirtualElementSelected(unsigned column, unsigned row, bool) override { showDescription(column, row); }
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  void treeGridVirtualElementActivated(unsigned column, unsigned row) override { showDescription(column, row); }
  void treeGridVirtualElementClicked(unsigned column, unsigned row) override { showDescription(column, row); }
  // Request 261 once start-up has ended, unless the width was given to us.
  void treeGridVirtualRowHeaderWasResized(int width) override;
  std::string treeGridVirtualGetToolTip(unsigned column, unsigned row) override;
  bool treeGridVirtualGetCellColours(unsigned column, unsigned row, bool selected, unsigned& text,
                                     unsigned& background) override;

  void on_show() override;

 private:
  enum class show { crate, module, channel };
  bool showItemFlags(cZelAction& action, show level);
  // The action that shows the flags of the page's own level (108, 279, 280
  // or 281 by page kind, with its address); false for other kinds.
  bool pageShowAction(cZelAction& out) const;
  // Generates one group into the work row and pushes it; false when it
  // gave no flag.
  bool pushGroup(ox3::cDevice& device, zelMainTreeGrid::cChannel& work, ox3::cDeviceProperty request, int type,
                 const char* label, bool always);
  // The (slot, channel) pairs of a crate's per-channel view: the crate's
  // own channel count with no slot, else the channels of each of its modules.
  std::vector<std::pair<uint32_t, uint32_t>> crateChannels(ox3::cDevice& device, zelMainTreeGrid::cChannel& work,
                                                           ox3::cDeviceProperty request);
  // Generates one group's flags into `cells`; a group that gave none is
  // held as absent.
  void generateGroup(ox3::cDevice& device, const ox3::cDeviceProperty& request,
                     std::vector<ox3::cDeviceProperty>& cells);
  // Whether a group that gave no flag when the page was shown gives some:
  // its first answer moves the device's values, not its structure.
  bool absentGroupArrived();
  void finishShow(unsigned perItemDivisor);
  // The minimum height of the rows the table has, at most 8, under its header.
  void askRoomForRows();
  void setRowHeaderWidth(int width);
  const ox3::cDeviceProperty* cell(unsigned column, unsigned row) const;

  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  std::vector<zelMainTreeGrid::cChannel> rows_;
  zel::cPageContents contents_;
  struct cAbsentGroup {
    ox3::cDevice* device;
    ox3::cDeviceProperty request;
  };
  std::vector<cAbsentGroup> absentGroups_;
  unsigned columns_ = 8;
  unsigned rowsPerItem_ = 1;
  ox3::cDataTreeOptions options_;
  bool echoSuppressed_ = true;
  bool firstShow_ = true;
};

#endif  // OX_APP_VIEWS_CZELFLAGSPREADSHEET_H
