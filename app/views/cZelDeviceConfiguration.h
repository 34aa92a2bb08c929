#ifndef OX_APP_VIEWS_CZELDEVICECONFIGURATION_H
#define OX_APP_VIEWS_CZELDEVICECONFIGURATION_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class cZelGuiMainData;
namespace ox3 {
class cDevice;
class cZelEditFlagsDialog;
}  // namespace ox3

// The parameter grid: the settable parameters of one crate, module or
// channel (or the bits of one mask) as label and value rows, gathered in
// groups that fold. The device generates the rows; the grid keeps copies,
// refreshes them while shown and turns every edit into a write request to
// its owner. A row keeps its old value until the device reports the new one.
//
// The crate is looked up again on every tick and never owned. An open
// editor is closed without writing whenever the rows are replaced, so a
// typed value never lands on another row. GUI thread only; the main data
// and the owner outlive the grid.
class cZelDeviceConfiguration : public wxTreeGridImpl, public wxTreeGridVirtual, public cZelVirtual {
 public:
  cZelDeviceConfiguration(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner);
  ~cZelDeviceConfiguration() override;

  // 73 empties, 108/288 system, 279/283/289 crate, 280/290 module,
  // 281/291 channel, 276 tick, 111 "anything to show", 333 device removed.
  bool executeAction(cZelAction& action);

  bool showOverview();
  bool showCrate(cZelAction& action);
  bool showSlot(cZelAction& action);
  bool showChannel(cZelAction& action);
  // One row per bit of mask; false, the grid empty, when the device
  // generates nothing.
  bool showFlags(ox3::cDevice& device, const ox3::cDeviceProperty& mask);
  void checkForUpdates();
  void clearDeviceConfig();
  void enableAllProperties();
  void disableSimilarProperties(const ox3::cDeviceProperty& property);
  // 202 in the single-device editions and for a channel or a mask; 203,
  // 206, 208 for the system, a crate, a module.
  zel::zel_action_type getDeviceUpdateType() const;
  // Runs the event-mask dialog modally; always false.
  bool editMask(ox3::cDevice& device, const ox3::cDeviceProperty& mask);
  void generateExpanders();

  // The selection shown; mText1 is the title ("Device Settings" when empty
  // is the page's business).
  const zel::cPageContents& getPageContents() const { return contents_; }
  const std::vector<ox3::cDeviceProperty>& getRows() const { return rows_; }
  // The event-mask dialog while it runs, else null.
  ox3::cZelEditFlagsDialog* getEditFlagsDialog() const { return dialog_.get(); }

  // Hands the action to the owner unchanged.
  bool zelVirtualCallBack(cZelAction& action) override;

  unsigned treeGridVirtualGetNumberOfColumns() const override { return 2; }
  unsigned treeGridVirtualGetNumberOfRows() const override { return static_cast<unsigned>(rows_.size()); }
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetBooleanValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return usesGroups_; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualRowSelected(unsigned, bool) override {}
  void treeGridVirtualRowDeselected(unsigned, bool) override {}
  void treeGridVirtualElementActivated(unsigned, unsigned) override {}
  std::string treeGridVirtualGetToolTip(unsigned, unsigned) override { return std::string(); }
  void treeGridVirtualContextMenu(unsigned, unsigned, unsigned) override {}
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned column, unsigned row) override;
  bool treeGridVirtualIsEnabled(unsigned column, unsigned row) override;
  bool treeGridVirtualIsEditable(unsigned column, unsigned row) override;
  std::string treeGridVirtualGetValueForColWidthComputation(unsigned column) override;
  void treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) override;
  // Reals: only a finite value that differs from the row's is written, read
  // with a point, or a comma where the user's locale takes one. Integers:
  // decimal or "#" and hex, read in 64 bits; a value outside the row's data
  // type is dropped. A text that does not read is dropped without a message.
  void treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) override;
  long long treeGridVirtualGetIntegerValue(unsigned column, unsigned row) override;
  // Writes only when the row chosen from is still the row at that number.
  void treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) override;
  void treeGridVirtualGetEnumValues(unsigned column, unsigned row, std::vector<std::string>& texts,
                                    std::vector<bool>& enabled) override;
  bool treeGridVirtualEditValueString(unsigned column, unsigned row, std::string& text) override;

 private:
  bool showLevel(cZelAction& action, zel::zel_page_type kind, unsigned indices, const char* word,
                 int requestType, int nameType);
  // Rows, crate, counters and groups gone; an open editor closed unwritten.
  void dropRows();
  void resetContents();
  void refreshRow(ox3::cDeviceProperty& row);
  void sendWrite(const ox3::cDeviceProperty& changed);
  // A typed text becomes a write of the row's copy, or nothing.
  void writeTypedReal(ox3::cDeviceProperty copy, const std::string& text);
  void writeTypedInteger(ox3::cDeviceProperty copy, const std::string& text);

  cZelGuiMainData& data_;
  cZelVirtual& owner_;
  std::vector<ox3::cDeviceProperty> rows_;
  ox3::cDataTreeOptions options_;
  zel::cPageContents contents_;
  ox3::cDevice* crate_ = nullptr;  // not owned
  unsigned structureCounter_ = 0;
  unsigned valueCounter_ = 0;
  bool usesGroups_ = false;
  std::unique_ptr<ox3::cZelEditFlagsDialog> dialog_;
  // Counts row replacements, so a choice made in a list that stayed open
  // across one is not written to whatever row took that number.
  unsigned generation_ = 0;
  unsigned choiceGeneration_ = 0;
  ox3::cDeviceProperty choiceIdentity_;
  bool droppingEdits_ = false;
};

#endif  // OX_APP_VIEWS_CZELDEVICECONFIGURATION_H
