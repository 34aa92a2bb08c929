/*
 * Fills the main grid for a system, crate, module or channel page and keeps it in step with the
 * devices. A show action ends in a page builder, which resets page_ through definePageType, stores
 * the address, clears rows_ and appends rows from crate down to channel; finishPage then drops
 * columns without values and finishRebuild reports the device for the menus. On a tick,
 * checkForUpdates compares the devices' counters with those kept in the rows and either rebuilds
 * the page or asks for a redraw. Values are read late: a cell marked updateBeforeShow is fetched
 * by refreshCell when the grid asks for it. Rows hold plain device pointers, so they have to be
 * cleared when their device goes.
 */
#include "app/views/cZelMainSpreadSheet.h"

#include <algorithm>
#include <utility>

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelTreeOptions.h"
#include "app/views/zelMainSpreadSheetKinds.h"
#include "devices/model/cDevice.h"
#include "devices/zel/zelPageTypes.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

using ox3::cDevice;
using ox3::cDeviceProperty;
using namespace zelMainSpreadSheet;

// The grid gets this object as its own data source, so dataChanged comes last, once page type,
// columns and units are set. For the four device pages definePageType leaves one placeholder row,
// which gives the grid its columns before a device is shown.
cZelMainSpreadSheet::cZelMainSpreadSheet(gtkOxWidget* parent, cZelGuiMainData& data,
                                         cZelVirtual& callBack, zel::zel_page_type pageType)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), data_(data), callBack_(callBack), profileWrites_(data, callBack) {
  setWidgetLabel("cZelMainSpreadSheet");
  multipleSelection = false;
  clientRowLabels = true;
  rowSuppressionAllowed = false;
  removingAllowed = true;
  inPlaceEditing = true;
  borderDrawn = true;
  editorHiddenOnDataChanged = false;
  rowDragDistance = 5.0;
  zelSetTreeOptions1To17(treeOptions_);
  menuOptions_.option4 = true;
  definePageType(pageType);
  defineUnits();
  dataChanged(false, false);
}

cZelMainSpreadSheet::~cZelMainSpreadSheet() = default;

bool cZelMainSpreadSheet::zelVirtualCallBack(cZelAction& action) {
  return callBack_.zelVirtualCallBack(action);
}

void cZelMainSpreadSheet::update() { dataChanged(false, false); }

// --- actions ---

bool cZelMainSpreadSheet::executeAction(cZelAction& action) {
  const auto arg = [&](unsigned i) { return static_cast<uint32_t>(action.getIntArgument(i)); };
  switch (action.type) {
    // Rows go before the devices do, because drawing and the tick follow the device pointer in a
    // row.
    case zel::act_closing:
      clearRowData();
      dataChanged(false, false);
      return false;
    case zel::act_configuration_changed: configurationChanged(); return false;
    case zel::act_show_system_details:
      showSystemOverview();
      finishRebuild();
      return false;
    case zel::act_page_is_empty:
      // The page of a registered crate waits for the rows its module brings.
      return rows_.empty() && page_.mPageType != zel::page_system &&
             data_.findCrate(static_cast<uint32_t>(page_.mCrate)) == nullptr;
    case zel::act_save_profile: saveProfile(); return true;
    case zel::act_restore_profile: restoreProfile(); return true;
    case zel::act_update_tick: checkForUpdates(); return true;
    case zel::act_show_crate_details:
    case zel::act_show_crate_on_fixed_pages:
      rebuildCrate(arg(0));
      finishRebuild();
      return false;
    case zel::act_show_module_details:
      rebuildSlot(arg(0), arg(1));
      finishRebuild();
      return false;
    case zel::act_show_channel_details:
      rebuildChannel(arg(0), arg(1), arg(2));
      finishRebuild();
      return false;
    // Another crate's removal matters to the system page alone, which is rebuilt. When the shown
    // crate goes, the address, rows, waiting writes and menu device are dropped together, so that
    // nothing here still refers to it.
    case zel::act_device_removed: {
      long long crate = 0;
      if (!action.getIntArgument(crate, 0)) return false;
      if (static_cast<int32_t>(crate) != page_.mCrate) {
        if (page_.mPageType == zel::page_system) {
          showSystemOverview();
          finishRebuild();
        }
        return false;
      }
      // The page type is passed by value and so outlives the reset of page_ inside the call.
      // clearRowData must follow, since definePageType appends a placeholder row.
      definePageType(page_.mPageType);
      clearRowData();
      pendingWrites_.clear();
      dataChanged(false, false);
      data_.clearDeviceForMenuActivation();
      callBack_.zelVirtualCallBack(zel::act_menu_device_changed_request);
      return false;
    }
    case zel::act_selected_row:
      if (selectedRow_ >= 0 && static_cast<size_t>(selectedRow_) < rows_.size())
        action.mProperties.push_back(rows_[static_cast<size_t>(selectedRow_)].mRow);
      return true;
    // The wider of the two widths wins: an asked width of 120 against names that need 150 gives
    // 150. applyingRowHeaderWidth_ is up while the windows are resized, marking the change as one
    // that came from an action.
    case zel::act_row_header_width: {
      long long width = 0;
      if (!action.getIntArgument(width, 0)) return false;
      applyingRowHeaderWidth_ = true;
      // The names line up with the flag table's labels but are never cut
      // for them: the table narrower than the names takes their width.
      rowHeaderWidth = std::max(static_cast<int>(width), ownRowHeaderWidth_);
      resizeWindows();
      redraw(true, true);
      applyingRowHeaderWidth_ = false;
      return false;
    }
    default:
      return false;
  }
}

// Units are worked out first because the rebuilt rows take theirs from the cached values. The page
// address is copied into a show action before the rebuild, which blanks page_. A page kind that
// yields type 0 ends up without rows.
void cZelMainSpreadSheet::configurationChanged() {
  defineUnits();
  cZelAction show;
  page_.convertToShowDetailsAction(show);
  clearRowData();
  if (show.type != 0) executeAction(show);
  treeGridInternalRestoreColumnOrder();
  // The rows come back as many as before, which measures nothing: the names
  // would keep the width a flag table of another style gave them.
  if (ownRowHeaderWidth_ > 0 && ownRowHeaderWidth_ != rowHeaderWidth) {
    rowHeaderWidth = ownRowHeaderWidth_;
    resizeWindows();
    redraw(true, true);
    treeGridVirtualRowHeaderWasResized(rowHeaderWidth);
  }
}

// --- update tick ---

void cZelMainSpreadSheet::checkForUpdates() {
  // One counter read per device, however many rows it serves: the read
  // takes the device's mutex, which its reading thread holds while it works.
  std::vector<std::pair<cDevice*, std::pair<unsigned, unsigned>>> counters;
  bool structureChanged = false;
  bool anyChanged = false;
  for (zelMainTreeGrid::cChannel& row : rows_) {
    // The system row and placeholders have no device and no counters; they change through a
    // rebuild.
    if (row.mDevice == nullptr) continue;
    auto known = std::find_if(counters.begin(), counters.end(),
                              [&](const auto& entry) { return entry.first == row.mDevice; });
    if (known == counters.end()) {
      unsigned structure = 0, value = 0;
      row.mDevice->deviceVirtualCheckForUpdates(structure, value);
      counters.push_back({row.mDevice, {structure, value}});
      // push_back may move the vector's storage, so the iterator is taken again instead of being
      // reused.
      known = counters.end() - 1;
    }
    if (row.applyCounters(known->second.first, known->second.second, structureChanged)) anyChanged = true;
    // Readings turn stale with time alone, when no counter moves.
    const bool stale = row.checkReadingIsStale();
    // Comparing with the state last shown asks for a redraw when a row turns stale or live again,
    // not on each tick that it stays so.
    if (stale != row.mShownStale) {
      row.mShownStale = stale;
      anyChanged = true;
    }
    // A value being written is looked at on every tick: its wait may end
    // with a read-back that changed nothing, or with time.
    if (row.mRow.type == kChannel && pendingWrites_.waitsFor(row.mRow)) {
      // Marking is enough here: refreshCell does the reading when the redraw asks for the cell,
      // and then applies the pending write again.
      for (cDeviceProperty& cell : row.mCells) cell.updateBeforeShow = true;
      anyChanged = true;
    }
  }
  // With no device behind the rows there was no counter to compare, as on a crate page whose
  // modules are not known yet. The device of the page's own address is asked instead.
  if (counters.empty()) structureChanged = pageDeviceGrew();
  // A rebuild reads the rows anew, so it also covers value changes found in the same pass.
  if (structureChanged) {
    rebuild();
    finishRebuild();
  } else if (anyChanged) {
    dataChanged(false, false);
  }
}

// Answers true once per move of the structure counter, because the new value is stored at once:
// with 4 kept and 5 read it returns true, and on the next tick 5 against 5 returns false. Pages
// outside the crate to channel range, and crates not registered, count as unchanged.
bool cZelMainSpreadSheet::pageDeviceGrew() {
  if (page_.mPageType < zel::page_crate || page_.mPageType > zel::page_channel) return false;
  cDevice* device = data_.findCrate(static_cast<uint32_t>(page_.mCrate));
  if (device == nullptr) return false;
  unsigned structure = 0, value = 0;
  device->deviceVirtualCheckForUpdates(structure, value);
  if (structure == pageStructure_) return false;
  pageStructure_ = structure;
  return true;
}

// Called before the rows are built, so a structure change that arrives during the build still
// differs from the kept counter at the next tick.
void cZelMainSpreadSheet::notePageDevice(uint32_t crate) {
  cDevice* device = data_.findCrate(crate);
  unsigned value = 0;
  // An unregistered crate leaves 0 here. Once it is registered, a structure counter other than 0
  // makes pageDeviceGrew ask for the rebuild.
  pageStructure_ = 0;
  if (device != nullptr) device->deviceVirtualCheckForUpdates(pageStructure_, value);
}

// The indices go in by value, which matters because the builders reset page_ before they store the
// address again. Other page kinds keep what they have.
void cZelMainSpreadSheet::rebuild() {
  switch (page_.mPageType) {
    case zel::page_system: showSystemOverview(); break;
    case zel::page_crate: rebuildCrate(static_cast<uint32_t>(page_.mCrate)); break;
    case zel::page_module:
      rebuildSlot(static_cast<uint32_t>(page_.mCrate), static_cast<uint32_t>(page_.mSlot));
      break;
    case zel::page_channel:
      rebuildChannel(static_cast<uint32_t>(page_.mCrate), static_cast<uint32_t>(page_.mSlot),
                     static_cast<uint32_t>(page_.mChannel));
      break;
    default:
      break;
  }
}

// --- building pages ---

void cZelMainSpreadSheet::definePageType(zel::zel_page_type pageType) {
  // A fresh page_ forgets the address and also mFlag1 and mFlag2, which appendChannel sets again
  // from the channels it adds. Callers must therefore store their indices after this call.
  page_ = zel::cPageContents();
  page_.mPageType = zel::page_none;
  columns_ = 6;
  page_.mPageType = pageType;
  clearSelection();
  // Row numbers have no meaning across pages, so the selection does not carry over.
  selectedRow_ = -1;
  // The placeholder is appended to whatever rows_ holds; the page builders clear it again before
  // adding their own rows. Its cell count is the number of visible columns. Other page types keep
  // 6 columns.
  if (pageType >= zel::page_system && pageType <= zel::page_channel) {
    appendEmptyChannel("Channel");
    columns_ = static_cast<unsigned>(rows_.back().mCells.size());
  }
}

void cZelMainSpreadSheet::showSystemOverview() {
  definePageType(4);
  clearRowData();
  // This reference is good until the next append, which may move the rows. The device loop below
  // goes through rows_.front() and ends before the first crate is appended.
  zelMainTreeGrid::cChannel& system = appendEmptyChannel(cDeviceProperty::getTypeAsString(kSystem));
  system.mRow.type = kSystem;
  // The devices work on the same system row one after the other, so its cells gather what each of
  // them defines.
  for (const auto& device : data_.getManagedDevices())
    device->deviceVirtualDefineSpreadsheetRow(rows_.front().mRow, rows_.front().mCells);
  bool any = false;
  for (const auto& device : data_.getManagedDevices())
    if (appendCrate(*device)) any = true;
  finishPage(any);
}

// The order is fixed: definePageType wipes page_, so the crate index follows it, and clearRowData
// removes the placeholder before the real rows come. An unknown crate goes to finishPage as not
// built.
void cZelMainSpreadSheet::rebuildCrate(uint32_t crate) {
  definePageType(5);
  page_.mCrate = static_cast<int32_t>(crate);
  notePageDevice(crate);
  clearRowData();
  cDevice* device = data_.findCrate(crate);
  finishPage(device != nullptr && appendCrate(*device));
}

// Same order as rebuildCrate, with the module's row first and its channels below it.
void cZelMainSpreadSheet::rebuildSlot(uint32_t crate, uint32_t slot) {
  definePageType(6);
  page_.mCrate = static_cast<int32_t>(crate);
  notePageDevice(crate);
  page_.mSlot = static_cast<int32_t>(slot);
  clearRowData();
  cDevice* device = data_.findCrate(crate);
  finishPage(device != nullptr && appendSlot(*device, crate, slot));
}

// A single row without crate or module row above it; appendChannel looks the device up itself and
// fails for an unknown crate.
void cZelMainSpreadSheet::rebuildChannel(uint32_t crate, uint32_t slot, uint32_t channel) {
  definePageType(7);
  page_.mCrate = static_cast<int32_t>(crate);
  notePageDevice(crate);
  page_.mSlot = static_cast<int32_t>(slot);
  page_.mChannel = static_cast<int32_t>(channel);
  clearRowData();
  finishPage(appendChannel(crate, slot, channel));
}

void cZelMainSpreadSheet::finishPage(bool built) {
  if (!built) {
    clearRowData();
    appendEmptyChannel("Channel");
  }
  removeEmptyColumns();
  // Rows whose channelIndex lies above kMaxIndex do not count towards the columns. A page with
  // nothing but such rows gets 0 columns and loses its rows, which is what act_page_is_empty then
  // finds.
  if (columns_ == 0) clearRowData();
  dataChanged(false, false);
}

void cZelMainSpreadSheet::finishRebuild() {
  // New rows are drawn stale from the first moment, as the rows they replace.
  for (zelMainTreeGrid::cChannel& row : rows_) row.mShownStale = row.checkReadingIsStale();
  // The first row stands for the page's own level, for example the module on a module page, so it
  // becomes the device the menus act on. It is stored before the call-back, so that a receiver
  // finds the new value.
  if (data_.checkIfOnlyOverviewIsUsed() || rows_.empty())
    data_.clearDeviceForMenuActivation();
  else
    data_.mMenuActivationDevice = rows_.front().mRow;
  callBack_.zelVirtualCallBack(zel::act_menu_device_changed_request);
}

// The returned reference holds until the next append to rows_. appendCrate and appendSlot finish
// with it before they go on to the rows below.
zelMainTreeGrid::cChannel& cZelMainSpreadSheet::appendEmptyChannel(const std::string& label) {
  zelMainTreeGrid::cChannel row;
  row.mRow.type = kChannel;
  row.mRow.name = label;
  initializeDataVector(row.mCells, cDeviceProperty::noIndex, cDeviceProperty::noIndex, cDeviceProperty::noIndex);
  rows_.push_back(std::move(row));
  return rows_.back();
}

void cZelMainSpreadSheet::initializeDataVector(std::vector<cDeviceProperty>& cells, uint32_t crate,
                                               uint32_t slot, uint32_t channel) {
  cells.clear();
  // defineCellTemplate indexes both lists up to kSpreadsheetColumns, so shorter ones are set up
  // first.
  if (data_.mSpreadsheetColumnVisible.size() < zelGuiMainData::cFlags::kSpreadsheetColumns ||
      data_.mSpreadsheetColumnOrder.size() < zelGuiMainData::cFlags::kSpreadsheetColumns)
    data_.initSpreadsheetColumns();
  // Column types and units are looked up again only when the column choice changed; otherwise the
  // rows copy the ready template.
  if (templateVisible_ != data_.mSpreadsheetColumnVisible || templateOrder_ != data_.mSpreadsheetColumnOrder)
    defineCellTemplate();
  cells.reserve(cellTemplate_.size());
  for (const cDeviceProperty& column : cellTemplate_) {
    cDeviceProperty& cell = cells.emplace_back(column);
    cell.crateIndex = crate;
    cell.slotIndex = slot;
    cell.channelIndex = channel;
    // Crate and module rows have no channel reading to give a cell its data type, so it is set
    // here. Channel cells are left alone, because removeEmptyColumns reads data_undefined in them
    // as a column without a value.
    if (channel > kMaxIndex)
      cell.dataType = cell.type == kStatus ? ox3::deviceProperty::data_text : ox3::deviceProperty::data_float;
  }
}

// Turns the chosen columns into cells in display order. With visible 1, 0, 1 and order 2, 0, 5 the
// template has two cells, for columns 2 and 5. The copies of both lists serve as the key for the
// next comparison and let noteColumnsWithoutValues map cells back to columns.
void cZelMainSpreadSheet::defineCellTemplate() {
  templateVisible_ = data_.mSpreadsheetColumnVisible;
  templateOrder_ = data_.mSpreadsheetColumnOrder;
  cellTemplate_.clear();
  for (size_t position = 0; position < zelGuiMainData::cFlags::kSpreadsheetColumns; ++position) {
    if (!templateVisible_[position]) continue;
    cDeviceProperty& cell = cellTemplate_.emplace_back();
    cell.type = zel::spreadsheet_column_type_to_device_property_type(
        static_cast<zel::spreadsheet_column_type>(templateOrder_[position]));
    cell.writable = false;
    cell.defineUnit();
  }
}

bool cZelMainSpreadSheet::appendAllCrates() {
  bool any = false;
  for (const auto& device : data_.getManagedDevices())
    if (appendCrate(*device)) any = true;
  return any;
}

// Expects type and indices in mRow, as the device is given that property to define the row and to
// name its hardware type. The counters kept here are the base the tick compares with, and the
// hardware type later picks the current units.
void cZelMainSpreadSheet::completeRow(zelMainTreeGrid::cChannel& row, cDevice& device) {
  row.mDevice = &device;
  device.deviceVirtualDefineSpreadsheetRow(row.mRow, row.mCells);
  unsigned structure = 0, value = 0;
  device.deviceVirtualCheckForUpdates(structure, value);
  row.mStructureCounter = structure;
  row.mValueCounter = value;
  row.mHardwareType = device.deviceVirtualGetHardwareType(row.mRow);
}

bool cZelMainSpreadSheet::appendCrate(cDevice& device) {
  cDeviceProperty crateProperty;
  crateProperty.type = kCrate;
  crateProperty.crateIndex = device.mDeviceId;
  // A device that does not answer for its crate property gets no row; otherwise the row's name and
  // status come from this answer.
  if (!device.deviceVirtualUpdateData(crateProperty)) return false;
  zelMainTreeGrid::cChannel& row = appendEmptyChannel(crateProperty.name);
  initializeDataVector(row.mCells, device.mDeviceId, cDeviceProperty::noIndex, cDeviceProperty::noIndex);
  row.mRow.crateIndex = device.mDeviceId;
  // Serial is tested before CAN, so a device that answers yes to both becomes a serial connection.
  row.mRow.type = device.checkIsSerialInterface() || device.checkIsSerialNetworkInterface() ? kSerialConnection
                  : device.checkIsCanInterface()                                            ? kCanConnection
                                                                                            : kCrate;
  row.mRow.status = crateProperty.status;
  completeRow(row, device);
  return appendCrateImpl(device.mDeviceId);
}

// A device that is not a crate has no module level: its channels are asked for with noIndex as
// slot and follow the device row directly. True means the device was found, not that it has
// channels.
bool cZelMainSpreadSheet::appendCrateImpl(uint32_t crate) {
  cDevice* device = data_.findCrate(crate);
  if (device == nullptr) return false;
  if (!device->mDeviceFlags.isCrate) return appendSlotImpl(crate, cDeviceProperty::noIndex);
  cDeviceProperty modules;
  modules.type = kModules;
  modules.crateIndex = crate;
  std::vector<cDeviceProperty> slots;
  device->deviceVirtualGenerateDataTree(modules, slots, treeOptions_);
  for (const cDeviceProperty& slot : slots) appendSlot(*device, crate, slot.slotIndex);
  return true;
}

bool cZelMainSpreadSheet::appendSlot(cDevice& device, uint32_t crate, uint32_t slot) {
  // Slots from 10000 up are refused. Channels without a slot do not pass here; appendCrateImpl
  // hands them to appendSlotImpl.
  if (slot > 9999) return false;
  cDeviceProperty slotProperty;
  slotProperty.type = kSlotName;
  slotProperty.crateIndex = crate;
  slotProperty.slotIndex = slot;
  if (!device.deviceVirtualUpdateData(slotProperty)) return false;
  zelMainTreeGrid::cChannel& row = appendEmptyChannel(slotProperty.name);
  initializeDataVector(row.mCells, crate, slot, cDeviceProperty::noIndex);
  row.mRow.type = kModule;
  row.mRow.crateIndex = crate;
  row.mRow.slotIndex = slot;
  row.mRow.status = slotProperty.status;
  completeRow(row, device);
  return appendSlotImpl(crate, slot);
}

// Lists the channels of one slot, or of the whole device when slot is noIndex. A channel that
// cannot be read is left out and the others still follow.
bool cZelMainSpreadSheet::appendSlotImpl(uint32_t crate, uint32_t slot) {
  cDevice* device = data_.findCrate(crate);
  if (device == nullptr) return false;
  cDeviceProperty channelsOfModule;
  channelsOfModule.type = kChannelsOfModule;
  channelsOfModule.crateIndex = crate;
  channelsOfModule.slotIndex = slot;
  std::vector<cDeviceProperty> channels;
  device->deviceVirtualGenerateDataTree(channelsOfModule, channels, treeOptions_);
  for (const cDeviceProperty& channel : channels) appendChannel(crate, slot, channel.channelIndex);
  return true;
}

// The row is built aside and moved into rows_ at the end, so a channel the device does not answer
// for leaves no half-filled row.
bool cZelMainSpreadSheet::appendChannel(uint32_t crate, uint32_t slot, uint32_t channel) {
  cDevice* device = data_.findCrate(crate);
  if (device == nullptr) return false;
  zelMainTreeGrid::cChannel row;
  row.mRow.type = kChannel;
  row.mRow.crateIndex = crate;
  row.mRow.slotIndex = slot;
  row.mRow.channelIndex = channel;
  if (!device->deviceVirtualUpdateData(row.mRow)) return false;
  row.mDevice = device;
  // The counters are taken before the cells are read. A value that changes in between then shows
  // as a moved counter on the next tick instead of being missed.
  unsigned structure = 0, value = 0;
  device->deviceVirtualCheckForUpdates(structure, value);
  row.mStructureCounter = structure;
  row.mValueCounter = value;
  row.mHardwareType = device->deviceVirtualGetHardwareType(row.mRow);
  initializeDataVector(row.mCells, crate, slot, channel);
  device->deviceVirtualUpdateData(row.mCells);
  // Applied after the reading, which would otherwise overwrite what the pending write put into the
  // cells.
  pendingWrites_.apply(*device, row.mRow, row.mCells);
  for (cDeviceProperty& cell : row.mCells) {
    const auto unit = getUnit(row, cell);
    if (checkIsCurrentType(cell.type) && unit != ox3::deviceProperty::unit_none) cell.unit = unit;
  }
  // The two flags record which kinds of channel the page holds: mFlag1 for low voltage, mFlag2 for
  // the rest. With both set, one header unit cannot fit the column, so headerUnit leaves it out
  // and the cells carry their own.
  if (row.mHardwareType == zelMainTreeGrid::hardware_low_voltage)
    page_.mFlag1 = true;
  else
    page_.mFlag2 = true;
  rows_.push_back(std::move(row));
  return true;
}

// Keeps a column if at least one channel has a value in it. With keep 1, 0, 1 the third cell moves
// to the second place, the rows shrink to two cells and columns_ becomes 2. The first row's cell
// count sets the width for the others.
void cZelMainSpreadSheet::removeEmptyColumns() {
  columns_ = 6;
  if (rows_.empty()) return;
  std::vector<bool> keep(rows_.front().mCells.size(), false);
  bool channels = false;
  for (const zelMainTreeGrid::cChannel& row : rows_) {
    // These rows were given data types in initializeDataVector without a reading, so counting them
    // would keep empty columns.
    if (row.mRow.channelIndex > kMaxIndex) continue;
    channels = true;
    for (size_t i = 0; i < keep.size() && i < row.mCells.size(); ++i)
      if (row.mCells[i].dataType != ox3::deviceProperty::data_undefined) keep[i] = true;
  }
  // Without a channel nothing was measured, and the visible columns would all be noted as having
  // no values.
  if (channels) noteColumnsWithoutValues(keep);
  columns_ = static_cast<unsigned>(std::count(keep.begin(), keep.end(), true));
  if (columns_ == keep.size()) {
    for (zelMainTreeGrid::cChannel& row : rows_)
      if (row.mCells.size() > keep.size()) row.mCells.resize(keep.size());
    return;
  }
  // In place: a page is rebuilt on every selection change.
  for (zelMainTreeGrid::cChannel& row : rows_) {
    size_t kept = 0;
    for (size_t i = 0; i < keep.size() && i < row.mCells.size(); ++i)
      if (keep[i]) {
        if (kept != i) row.mCells[kept] = std::move(row.mCells[i]);
        ++kept;
      }
    row.mCells.resize(kept);
  }
}

// keep counts visible columns, templateVisible_ counts positions, so cell advances just at visible
// positions. With visible 1, 0, 1 and keep 1, 0 the second cell belongs to position 2, and the
// column type at that position is noted.
void cZelMainSpreadSheet::noteColumnsWithoutValues(const std::vector<bool>& keep) {
  std::vector<int32_t> without;
  size_t cell = 0;
  for (size_t position = 0; position < templateVisible_.size() && cell < keep.size(); ++position)
    if (templateVisible_[position] && !keep[cell++]) without.push_back(templateOrder_[position]);
  data_.mSpreadsheetColumnsWithoutValues = std::move(without);
}

// The editor is closed first, while the row it stands on still exists.
void cZelMainSpreadSheet::clearRowData() {
  closeEditorWithoutWriting();
  rows_.clear();
}

void cZelMainSpreadSheet::closeEditorWithoutWriting() {
  if (dataWindow == nullptr || !dataWindow->checkTextEditorShown()) return;
  // The flag is up just while the editor is hidden, which marks this closing as a discard and not
  // as an entry to be written.
  discardingEdit_ = true;
  dataWindow->hideTextEditor();
  discardingEdit_ = false;
}

// --- units ---

namespace {

// Preferences 0 to 3 map to unit values 1 to 4; a larger number falls back to ampere.
ox3::deviceProperty::property_unit_type unitOfPreference(uint32_t preference) {
  return preference <= 3 ? static_cast<ox3::deviceProperty::property_unit_type>(preference + 1)
                         : ox3::deviceProperty::unit_A;
}

}  // namespace

// Caches the preferences, so a change in the main data shows after this has run again and the rows
// were rebuilt.
void cZelMainSpreadSheet::defineUnits() {
  unitIsetLv_ = unitOfPreference(data_.mUnitIsetType1);
  unitImeasLv_ = unitOfPreference(data_.mUnitImeasType1);
  unitIsetHv_ = unitOfPreference(data_.mUnitIset);
  unitImeasHv_ = unitOfPreference(data_.mUnitImeas);
}

ox3::deviceProperty::property_unit_type cZelMainSpreadSheet::getUnit(
    const zelMainTreeGrid::cChannel& row, const cDeviceProperty& property) const {
  const bool lowVoltage = row.mHardwareType == zelMainTreeGrid::hardware_low_voltage;
  // Tested ahead of the general current check, because measured current has a preference separate
  // from that of the set values.
  if (property.type == kImeas) return lowVoltage ? unitImeasLv_ : unitImeasHv_;
  if (checkIsCurrentType(property.type)) return lowVoltage ? unitIsetLv_ : unitIsetHv_;
  if (property.type == kIsoft) return property.unit;
  // unit_none tells the callers to leave the cell's unit as it is.
  return ox3::deviceProperty::unit_none;
}

// --- refreshing from the devices ---

void cZelMainSpreadSheet::refreshCell(zelMainTreeGrid::cChannel& row, cDeviceProperty& cell) {
  // The mark is cleared for the whole row after one reading, so the row's next cells return here
  // without going to the device again.
  if (!cell.updateBeforeShow || row.mDevice == nullptr) return;
  // The whole row under one lock of the device: the grid draws a row's
  // cells one after the other anyway.
  const bool all = row.mDevice->deviceVirtualUpdateData(row.mCells);
  for (cDeviceProperty& other : row.mCells) {
    // If the device did not update the row as a whole, the marked cells are asked for singly, so
    // one that fails does not hold back the others.
    if (!all && other.updateBeforeShow) row.mDevice->deviceVirtualUpdateData(other);
    other.updateBeforeShow = false;
    // The preferred unit is set again after the reading, in case the device's answer brought its
    // own.
    const auto unit = getUnit(row, other);
    if (unit != ox3::deviceProperty::unit_none) other.unit = unit;
  }
  if (row.mRow.type == kChannel) pendingWrites_.apply(*row.mDevice, row.mRow, row.mCells);
}

// --- grid data ---

unsigned cZelMainSpreadSheet::treeGridVirtualGetNumberOfRows() const {
  return static_cast<unsigned>(rows_.size());
}

std::string cZelMainSpreadSheet::headerUnit(const cDeviceProperty& cell) const {
  if (!checkIsCurrentType(cell.type)) return cDeviceProperty::getUnitAsString(cell.unit, true);
  // Both kinds on one page: the unit stands with the values in treeGridVirtualGetValue instead.
  // With neither flag set, the units for channels other than low voltage are used.
  if (page_.mFlag1 && page_.mFlag2) return std::string();
  const bool lowVoltage = page_.mFlag1;
  const auto unit = cell.type == kImeas ? (lowVoltage ? unitImeasLv_ : unitImeasHv_)
                                        : (lowVoltage ? unitIsetLv_ : unitIsetHv_);
  return cDeviceProperty::getUnitAsString(unit, true);
}

std::string cZelMainSpreadSheet::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  for (const zelMainTreeGrid::cChannel& row : rows_) {
    // The first row with a typed cell decides the label; rows that are too short or have type 0
    // are passed over.
    if (column >= row.mCells.size() || row.mCells[column].type == 0) continue;
    const cDeviceProperty& cell = row.mCells[column];
    return cDeviceProperty::getTypeAsShortString(cell.type) + headerUnit(cell);
  }
  return std::string();
}

std::string cZelMainSpreadSheet::treeGridVirtualGetColHeaderToolTip(unsigned column) const {
  const cDeviceProperty* first = nullptr;
  for (const zelMainTreeGrid::cChannel& row : rows_) {
    if (column >= row.mCells.size()) continue;
    if (first == nullptr) first = &row.mCells[column];
    const std::string description = row.mCells[column].getDescription();
    if (!description.empty()) return description;
  }
  if (first == nullptr) return std::string();
  const std::string name = first->getTypeAsString();
  // Without a description the long name serves as the tip, unless it equals the short one that the
  // header already shows.
  return name == first->getTypeAsShortString() ? std::string() : name;
}

std::string cZelMainSpreadSheet::treeGridVirtualGetValue(unsigned column, unsigned row) {
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return "-";
  zelMainTreeGrid::cChannel& r = rows_[row];
  // A row without a device is a placeholder unless it is the system row.
  if (r.mDevice == nullptr && r.mRow.type != kSystem) return "-";
  cDeviceProperty& cell = r.mCells[column];
  const bool bothKinds = page_.mFlag1 && page_.mFlag2;
  const auto kind = r.mRow.type;
  if (kind == kSystem || kind == kCrate || kind == kCanConnection || kind == kModule) {
    // The template starts cells as not writable, so a group row shows its word just where a device
    // has made the cell writable. The word marks a cell that stands for the whole group, without a
    // value of its own.
    if (!cell.writable) return "-";
    const char* word = kind == kSystem ? "<system>" : kind == kCrate ? "<crate>" : kind == kCanConnection ? "<connection>" : "<module>";
    const auto unit = getUnit(r, cell);
    std::string text = word;
    if (bothKinds && unit != ox3::deviceProperty::unit_none) text += cDeviceProperty::getUnitAsString(unit, true);
    return text;
  }
  // Serial connection rows end here, as they have no word above.
  if (kind != kChannel) return "-";
  refreshCell(r, cell);
  const auto unit = getUnit(r, cell);
  std::string text = cell.getValueAsString(true);
  if (text.empty()) return "-";
  if (bothKinds && unit != ox3::deviceProperty::unit_none) text += cDeviceProperty::getUnitAsString(unit, false);
  return text;
}

namespace {

// The channel of a module that does not answer, or whose readings were
// not refreshed within their poll cycle: its row keeps the last values,
// greyed, until a reading comes.
bool rowIsNotLive(const zelMainTreeGrid::cChannel& r) {
  if (r.mDevice == nullptr) return false;
  // The kept stale state is tested first and spares the device a read.
  if (r.mShownStale) return true;
  if (r.mRow.type != kChannel) return false;
  // A copy carries the status request, so the row's own type and values stay as they are.
  cDeviceProperty status = r.mRow;
  status.type = kStatus;
  return r.mDevice->deviceVirtualUpdateData(status) &&
         status.integerValue == ox3::deviceProperty::status_connecting;
}

// What an event sets, latched until the events are cleared: shown as the
// flag views show the set event flag.
bool statusTellsOfEvent(ox3::deviceProperty::device_status_type status) {
  switch (status) {
    case ox3::deviceProperty::status_event_occurred:
    case ox3::deviceProperty::status_voltage_limit_exceeded:
    case ox3::deviceProperty::status_current_limit_exceeded:
    case ox3::deviceProperty::status_voltage_bound_exceeded:
    case ox3::deviceProperty::status_current_bound_exceeded: return true;
    default: return false;
  }
}

}  // namespace

bool cZelMainSpreadSheet::treeGridVirtualGetCellColours(unsigned column, unsigned row, bool selected,
                                                        unsigned& text, unsigned& background) {
  // False leaves both colour arguments untouched.
  if (selected || row >= rows_.size() || column >= rows_[row].mCells.size()) return false;
  zelMainTreeGrid::cChannel& r = rows_[row];
  cOxSystemSettings& settings = gtkOxWidget::systemSettings();
  const auto colour = [&](int index) { return settings.getSystemColor(oxSystemSettings::color_type(index)); };
  if (rowIsNotLive(r)) {
    text = colour(oxSystemSettings::col_disabled_text);
    background = colour(oxSystemSettings::col_white);
    return true;
  }
  if (r.mCells[column].type == kStatus) {
    // Works on a copy: the row's cell keeps its updateBeforeShow mark, so refreshCell still reads
    // the whole row when the value is drawn.
    cDeviceProperty cell = r.mCells[column];
    if (cell.updateBeforeShow && r.mDevice != nullptr) r.mDevice->deviceVirtualUpdateData(cell);
    const auto status = static_cast<ox3::deviceProperty::device_status_type>(cell.integerValue);
    // A status without a colour pair stays at -1 and falls through: a channel row then returns
    // false, another row gets the heading colours.
    int pair[2] = {-1, -1};
    if (cDeviceProperty::checkStatusDefinesError(status) || statusTellsOfEvent(status)) {
      pair[0] = oxSystemSettings::col_white, pair[1] = oxSystemSettings::col_red;
    } else if (status == ox3::deviceProperty::status_switched_off) {
      pair[0] = 0, pair[1] = 13;
    } else if (status == ox3::deviceProperty::status_switched_on) {
      pair[0] = 11, pair[1] = 3;
    } else if (status == ox3::deviceProperty::status_ramping_up ||
               status == ox3::deviceProperty::status_ramping_down) {
      pair[0] = 11, pair[1] = 4;
    } else if (status == ox3::deviceProperty::status_constant_current ||
               status == ox3::deviceProperty::status_constant_voltage) {
      pair[0] = 0, pair[1] = 2;
    }
    if (pair[0] >= 0) {
      text = colour(pair[0]);
      background = colour(pair[1]);
      return true;
    }
  }
  if (r.mRow.type == kChannel) return false;
  text = colour(11);
  background = kRowBackground;
  return true;
}

std::string cZelMainSpreadSheet::treeGridVirtualGetRowHeaderLabel(unsigned row) const {
  return row < rows_.size() ? rows_[row].mRow.name : std::string();
}

// Indents labels by their depth below the page's own level. On a crate page a module is moved by
// 10 and a channel in it by 20, while a channel without a slot gets 10. On a module page the
// channels get 10, and on a channel page nothing is moved. A negative page index becomes a large
// unsigned number and so counts as not set.
int cZelMainSpreadSheet::treeGridVirtualGetRowHeaderLabelOffset(unsigned row) const {
  if (row >= rows_.size()) return 0;
  if (static_cast<uint32_t>(page_.mChannel) <= kMaxIndex) return 0;
  const cDeviceProperty& p = rows_[row].mRow;
  const int base = p.channelIndex < 10000 ? 10 : 0;
  if (static_cast<uint32_t>(page_.mSlot) <= kMaxIndex || p.slotIndex > kMaxIndex) return base;
  return base + 10;
}

gtkOxBitmap* cZelMainSpreadSheet::treeGridVirtualGetRowHeaderBitmap(unsigned row) {
  if (row >= rows_.size()) return nullptr;
  zelMainTreeGrid::cChannel& r = rows_[row];
  // mRow has an update mark of its own, apart from the cells' marks, so the icon's status is
  // refreshed here and not by refreshCell.
  if (r.mRow.updateBeforeShow && r.mDevice != nullptr) r.mDevice->deviceVirtualUpdateData(r.mRow);
  r.mRow.updateBeforeShow = false;
  // Going through uint32_t turns a negative status into a large number, which the size check then
  // rejects.
  const auto status = static_cast<size_t>(static_cast<uint32_t>(r.mRow.status));
  return status < data_.mIcons.size() ? &data_.mIcons[status] : nullptr;
}

std::string cZelMainSpreadSheet::treeGridVirtualGetRowHeaderToolTip(unsigned row) const {
  if (row >= rows_.size() || rows_[row].mDevice == nullptr) return std::string();
  const zelMainTreeGrid::cChannel& r = rows_[row];
  const std::string tip = r.mDevice->deviceVirtualGenerateToolTip(r.mRow, treeOptions_);
  if (!r.mShownStale) return tip;
  const std::string stale = r.describeStaleReading();
  // With one of the two texts empty the sum is simply the other one; the line break is put in when
  // both exist.
  return tip.empty() || stale.empty() ? tip + stale : stale + "\n" + tip;
}

// Staleness belongs to the row, so the column plays no part.
std::string cZelMainSpreadSheet::treeGridVirtualGetToolTip(unsigned, unsigned row) {
  if (row >= rows_.size() || !rows_[row].mShownStale) return std::string();
  return rows_[row].describeStaleReading();
}

treeGridVirtual::data_type cZelMainSpreadSheet::treeGridVirtualGetColType(unsigned column) const {
  // The last row is asked because the first may be a system, crate or module row. A flag column is
  // answered as per cell, since its group rows and channel rows differ in type.
  if (rows_.empty() || column >= rows_.back().mCells.size()) return treeGridVirtual::type_text;
  return rows_.back().mCells[column].checkIsFlag() ? treeGridVirtual::type_per_cell : treeGridVirtual::type_text;
}

treeGridVirtual::data_type cZelMainSpreadSheet::treeGridVirtualGetCellDataType(unsigned column, unsigned row) {
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return treeGridVirtual::type_text;
  const cDeviceProperty& cell = rows_[row].mCells[column];
  // Flags in rows without a channel index below 10000 are not booleans, so a group row can show
  // its word there as text.
  if (cell.checkIsFlag() && rows_[row].mRow.channelIndex < 10000) return treeGridVirtual::type_boolean;
  if (cell.checkIsEnum()) return treeGridVirtual::type_enum;
  return treeGridVirtual::type_text;
}

bool cZelMainSpreadSheet::treeGridVirtualGetBooleanValue(unsigned column, unsigned row) {
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return false;
  cDeviceProperty& cell = rows_[row].mCells[column];
  if (!cell.checkIsFlag()) return false;
  // The cell is refreshed first, as the grid may ask for the boolean without having asked for the
  // text.
  refreshCell(rows_[row], cell);
  return cell.getBoolValue();
}
