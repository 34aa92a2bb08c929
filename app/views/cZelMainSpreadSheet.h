#ifndef OX_APP_VIEWS_CZELMAINSPREADSHEET_H
#define OX_APP_VIEWS_CZELMAINSPREADSHEET_H

#include <cstdint>
#include <string>
#include <vector>

#include "app/connections/cZelProfileWrites.h"
#include "app/views/cZelDeviceMenu.h"
#include "app/views/cZelPendingWrites.h"
#include "app/views/zelMainTreeGridChannel.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/zel/cPageContents.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/treegrid/wxTreeGridImpl.h"
#include "gui/treegrid/wxTreeGridVirtual.h"

class cZelGuiMainData;

// The table of set and measured values of the overview, crate, module and
// channel pages: one row per system, crate or connection, module or
// channel, one column per configured value column. It is its own grid
// client; it reads the devices through the registry on every update tick
// and turns edits, menu choices and selections into requests to its page.
// It never writes to a device: a typed value becomes a write request, and
// a channel's cell shows the value its device took for writing until the
// module's read-back replaces it (cZelPendingWrites).
//
// Rows are rebuilt when the page is told what to show or a device's
// structure changes; a rebuild closes an open in-place editor, a value
// refresh keeps it. Menus and editors act on the row identity (kind,
// crate, slot, channel) they opened on, never on a bare row number.
// Devices are not owned: the registry keeps a removed device alive until
// act_device_removed has reached the page. GUI thread only.
class cZelMainSpreadSheet : public wxTreeGridImpl, public wxTreeGridVirtual, public cZelVirtual {
 public:
  cZelMainSpreadSheet(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                      zel::zel_page_type pageType);
  ~cZelMainSpreadSheet() override;

  // Handled flag as result; unknown numbers answer false.
  bool executeAction(cZelAction& action);
  // Passes the action unchanged to the page.
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;

  void update();
  void configurationChanged();
  // Reads each device's counters once, marks the rows of a device whose
  // values moved and rebuilds the page when a structure moved.
  void checkForUpdates();
  void definePageType(zel::zel_page_type pageType);
  void showSystemOverview();
  bool appendCrate(ox3::cDevice& device);
  bool appendCrateImpl(uint32_t crate);
  bool appendSlot(ox3::cDevice& device, uint32_t crate, uint32_t slot);
  bool appendSlotImpl(uint32_t crate, uint32_t slot);
  bool appendChannel(uint32_t crate, uint32_t slot, uint32_t channel);
  bool appendAllCrates();
  zelMainTreeGrid::cChannel& appendEmptyChannel(const std::string& label);
  void initializeDataVector(std::vector<ox3::cDeviceProperty>& cells, uint32_t crate, uint32_t slot,
                            uint32_t channel);
  void removeEmptyColumns();
  // Hands the application data the column types of the template's cells
  // that keep leaves out.
  void noteColumnsWithoutValues(const std::vector<bool>& keep);
  void clearRowData();
  void defineUnits();
  // Display unit of property in row: the configured current units by
  // hardware type for the current columns, none for the others.
  ox3::deviceProperty::property_unit_type getUnit(const zelMainTreeGrid::cChannel& row,
                                                  const ox3::cDeviceProperty& property) const;

  // --- profiles ---
  void saveProfile();
  void restoreProfile();
  void generateHandledDevices(std::vector<zelMainTreeGrid::cChannel>& entries) const;
  // The store to write the profile to, or the stored path; empty cancels.
  // The file chooser by default; tests answer it themselves. A save
  // proposes proposeProfileName of the stored path.
  virtual std::string chooseProfileFile(bool save);
  // The path itself when no file has it; else the first free one of
  // stem "-2", "-3" … with its extension in the same folder, so that a
  // save never proposes to overwrite a profile.
  static std::string proposeProfileName(const std::string& path);

  // --- read access for the page and tests ---
  const std::vector<zelMainTreeGrid::cChannel>& getRows() const { return rows_; }
  const zel::cPageContents& getPageContents() const { return page_; }
  int getSelectedRow() const { return selectedRow_; }
  unsigned getNumberOfColumns() const { return columns_; }

  // --- grid client ---
  unsigned treeGridVirtualGetNumberOfColumns() const override { return columns_; }
  unsigned treeGridVirtualGetNumberOfRows() const override;
  std::string treeGridVirtualGetColHeaderLabel(unsigned column) const override;
  std::string treeGridVirtualGetColHeaderToolTip(unsigned column) const override;
  std::string treeGridVirtualGetValue(unsigned column, unsigned row) override;
  bool treeGridVirtualGetCellColours(unsigned column, unsigned row, bool selected, unsigned& text,
                                     unsigned& background) override;
  std::string treeGridVirtualGetRowHeaderLabel(unsigned row) const override;
  int treeGridVirtualGetRowHeaderLabelOffset(unsigned row) const override;
  gtkOxBitmap* treeGridVirtualGetRowHeaderBitmap(unsigned row) override;
  std::string treeGridVirtualGetRowHeaderToolTip(unsigned row) const override;
  // A row whose readings are stale says since when.
  std::string treeGridVirtualGetToolTip(unsigned column, unsigned row) override;
  treeGridVirtual::data_type treeGridVirtualGetColType(unsigned column) const override;
  treeGridVirtual::data_type treeGridVirtualGetCellDataType(unsigned column, unsigned row) override;
  bool treeGridVirtualGetBooleanValue(unsigned column, unsigned row) override;
  long long treeGridVirtualGetIntegerValue(unsigned, unsigned) override { return 10000; }
  bool treeGridVirtualGetDefaultExpanded() const override { return false; }
  bool treeGridVirtualGetGridUsesExpanders() const override { return false; }
  void treeGridVirtualElementSelected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementDeselected(unsigned, unsigned, bool) override {}
  void treeGridVirtualElementActivated(unsigned, unsigned) override {}

  // --- editing ---
  bool treeGridVirtualIsEditable(unsigned column, unsigned row) override;
  void treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) override;
  void treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) override;
  void treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) override;
  void treeGridVirtualGetEnumValues(unsigned column, unsigned row, std::vector<std::string>& texts,
                                    std::vector<bool>& enabled) override;
  void treeGridVirtualTextEditorShown(bool shown) override;
  void treeGridVirtualAppendMenuItemsToRowMenu(unsigned row, ox3::cOxMenuEntry& menu,
                                               unsigned firstId) override;
  void treeGridVirtualExecuteRowMenuAction(unsigned row, unsigned command) override;

  // --- selection and navigation ---
  void treeGridVirtualRowSelected(unsigned row, bool) override;
  void treeGridVirtualRowDeselected(unsigned row, bool) override;
  void treeGridVirtualRowHeaderActivated(unsigned row) override;
  void treeGridVirtualRowHeaderWasResized(int width) override;
  bool treeGridVirtualRowIsDragged(unsigned row, bool) override;

 private:
  // The row at index when it still has identity's kind and indices.
  zelMainTreeGrid::cChannel* findRowWithIdentity(unsigned row, const ox3::cDeviceProperty& identity);
  // The cell being edited when it is still where the editor opened.
  ox3::cDeviceProperty* editedCell(unsigned column, unsigned row);
  void rememberEditedCell(unsigned column, unsigned row);
  // Builds the page the page contents ask for again (after a structure
  // change): the overview, a crate, a module or a channel page.
  void rebuild();
  // A crate, module or channel page without a row of its device (built
  // before the device had read its modules) watches the device itself:
  // true once its structure counter moved past the one the page was built
  // with.
  bool pageDeviceGrew();
  void notePageDevice(uint32_t crate);
  // The cells of a row before their indices, one per visible column; made
  // again when the column options differ from the ones it was made for.
  void defineCellTemplate();
  void rebuildCrate(uint32_t crate);
  void rebuildSlot(uint32_t crate, uint32_t slot);
  void rebuildChannel(uint32_t crate, uint32_t slot, uint32_t channel);
  // Ends a rebuild: the grid learns the new rows (an open editor closes)
  // and the menu-activation device follows the first row.
  void finishRebuild();
  // Placeholder when nothing was built, empty columns dropped, grid told.
  void finishPage(bool built);
  // Device, its own cells, counters and hardware type of a new row.
  void completeRow(zelMainTreeGrid::cChannel& row, ox3::cDevice& device);
  // A rebuild must not turn a half-typed text into a write on whatever row
  // takes the edited one's place.
  void closeEditorWithoutWriting();
  std::string headerUnit(const ox3::cDeviceProperty& cell) const;
  // The request for an edit of row: 203, 206, 208 or 202 with the row's
  // indices written into property; then sent. True when the row's device
  // took the write.
  bool sendEdit(const zelMainTreeGrid::cChannel& row, ox3::cDeviceProperty& property);
  // A channel's value its device took: the cell shows it at once.
  void showValueBeingWritten(const ox3::cDeviceProperty& cell, double value);
  // A value the devices took for every channel of a system, crate or module
  // row: the waits of its channels' cells know it as a write on its way.
  void noteWriteForChannelsOf(const ox3::cDeviceProperty& row, ox3::deviceProperty::property_type type, double value);
  // Refreshes the row's cells from its device when cell is marked.
  void refreshCell(zelMainTreeGrid::cChannel& row, ox3::cDeviceProperty& cell);
  // Says a line of saving or restoring a profile on the status bar and on
  // "Messages", as a line of the device when the rows show one device.
  void sayProfileLine(unsigned severity, const std::string& text);
  // The one device the rows show, or 0 when they show none or several.
  uint32_t profileLineDevice() const;
  // A profile file that does not read: "Failed to open file." on the status
  // bar, and on "Messages" the same words with the file and the reason.
  void sayProfileFileRefused(const std::string& failure);

  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  // Says what became of the profiles applied from here.
  cZelProfileWrites profileWrites_;
  zel::cPageContents page_;
  unsigned columns_ = 6;
  unsigned pageStructure_ = 0;
  std::vector<ox3::cDeviceProperty> cellTemplate_;
  std::vector<bool> templateVisible_;
  std::vector<int32_t> templateOrder_;
  std::vector<zelMainTreeGrid::cChannel> rows_;
  ox3::cDataTreeOptions treeOptions_;
  int selectedRow_ = -1;
  bool applyingRowHeaderWidth_ = false;
  // The names' width as this list measured it or the user dragged it; a
  // flag table's width is only borrowed. Zero before the first measure.
  int ownRowHeaderWidth_ = 0;
  ox3::deviceProperty::property_unit_type unitIsetLv_ = ox3::deviceProperty::unit_none;
  ox3::deviceProperty::property_unit_type unitImeasLv_ = ox3::deviceProperty::unit_none;
  ox3::deviceProperty::property_unit_type unitIsetHv_ = ox3::deviceProperty::unit_none;
  ox3::deviceProperty::property_unit_type unitImeasHv_ = ox3::deviceProperty::unit_none;
  ox3::cZelDeviceMenu deviceMenu_;
  ox3::device::cDeviceMenuOptions menuOptions_;
  ox3::cDevice* menuDevice_ = nullptr;
  unsigned menuFirstId_ = 0;
  ox3::cDeviceProperty menuRowIdentity_;
  // The row an open in-place editor belongs to.
  // The row an open editor or enumeration menu belongs to.
  ox3::cDeviceProperty editorRowIdentity_;
  ox3::deviceProperty::property_type editorCellType_ = ox3::deviceProperty::type_undefined;
  bool discardingEdit_ = false;
  cZelPendingWrites pendingWrites_;
};

#endif  // OX_APP_VIEWS_CZELMAINSPREADSHEET_H
