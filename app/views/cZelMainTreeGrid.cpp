/*
 * Shows devices as an expandable tree for the hardware browser, the connect pages and other pages,
 * with the page type choosing options, columns and the reaction to clicks. Actions arrive through
 * executeAction, and requests go back to the owner as callbacks. An update tick compares each
 * device's counters with those kept in crates_; changed values only mark rows, which are read
 * again when drawn, while a changed structure posts an event that rebuilds expanded crates one at
 * a time. Children are fetched from the device when an expander opens. The browser also keeps in
 * shown_ which item the details page displays, and moves it to a parent level when that item
 * disappears.
 */
#include "app/views/cZelMainTreeGrid.h"

#include "app/core/cZelGuiMainData.h"
#include "app/core/zelTreeOptions.h"
#include "app/views/zelCurveDrag.h"
#include "app/views/zelMainSpreadSheetKinds.h"
#include "devices/model/cDevice.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

using ox3::cDevice;
using ox3::cDeviceProperty;
using zelMainSpreadSheet::kChannel;
using zelMainSpreadSheet::kCrate;
using zelMainSpreadSheet::kModule;
using zelMainSpreadSheet::kSystem;
using zelMainTreeGrid::cTreeRow;

namespace {

// Both status values are used by checkCanBeAdded to decide whether a found device may be added.
constexpr int kStatusConnecting = 1;
constexpr int kStatusUnknownDevice = 10;
constexpr unsigned kNoIndex = cDeviceProperty::noIndex;

// True for the four levels that get the emphasised font and can be highlighted as the item shown;
// property rows are left out.
bool isNamedLevel(ox3::deviceProperty::property_type type) {
  return type == kSystem || type == kCrate || type == kModule || type == kChannel;
}

}  // namespace

namespace zelMainTreeGrid {

// A property with auxIndex1 set becomes a row with an expander index. updateDeviceInfo depends on
// this conversion when it builds rows from the device's properties.
cTreeRow::cTreeRow(const ox3::cDeviceProperty& property) : ox3::cDeviceProperty(property) {
  if (auxIndex1 != noIndex) expanderIndex = 1;
}

std::string cTreeRow::getValue(unsigned column) const {
  return column == 0 ? getTypeAsString() : getValueAsString(true) + getUnitAsString(false);
}

}  // namespace zelMainTreeGrid

// The tree options get their common defaults before createGrid runs, because createGrid overrides
// some of them for the page type.
cZelMainTreeGrid::cZelMainTreeGrid(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner,
                                   zel::zel_page_type pageType)
    : wxIncrementalTreeGrid<cTreeRow>(parent, 0, 0, 100, 100), data_(data), owner_(owner), pageType_(pageType) {
  zelSetTreeOptions1To17(treeOptions_);
  createGrid();
}

cZelMainTreeGrid::~cZelMainTreeGrid() = default;

void cZelMainTreeGrid::createGrid() {
  setWidgetLabel("cZelMainTreeGrid");
  expanderStyle = 2;
  multipleSelection = false;
  sortByHeaderClick = false;
  colResizingAllowed = true;
  borderDrawn = true;
  nbOfRowsForColWidth = 10000000;
  // Positions from 0 in the order of the options record.
  bool* position[] = {&treeOptions_.showChannels,  &treeOptions_.option2,       &treeOptions_.groupModules,
                      &treeOptions_.groupChannels, &treeOptions_.option5,       &treeOptions_.showModules,
                      &treeOptions_.option7,       &treeOptions_.expandChannels, &treeOptions_.option9,
                      &treeOptions_.expandModules, &treeOptions_.crateInformation, &treeOptions_.option12,
                      &treeOptions_.option13,      &treeOptions_.showModuleChannels, &treeOptions_.showAllBits,
                      &treeOptions_.toolTipName,   &treeOptions_.toolTipStatus,   &treeOptions_.option18,
                      &treeOptions_.showEventProperties, &treeOptions_.showCurves};
  // The numbers are positions in the table above, so 0 is showChannels and 19 is showCurves.
  // Positions not listed keep their defaults. Inserting an option into the table shifts the
  // meaning of these lists.
  if (pageType_ == zel::page_hardware_browser) {
    for (int i : {0, 1, 2, 7, 8, 10}) *position[i] = false;
    for (int i : {3, 13, 19}) *position[i] = true;
  } else if (pageType_ == zel::page_connect_dialog || pageType_ == zel::page_connections) {
    // The connect pages turn off the module and channel expansion and grouping, among others, and
    // keep crateInformation at position 10 switched on.
    for (int i : {0, 1, 2, 3, 7, 8, 9, 13}) *position[i] = false;
    *position[10] = true;
  }
  refreshGrid();
  menuDevice_ = nullptr;
  menuRow_ = 0;
  selectedRow_ = 0;
  menuOptions_.option3 = true;
  defineColors();
}

// Runs at creation and again on each show, after the base class, so the highlight text takes the
// system colour valid at that moment.
void cZelMainTreeGrid::defineColors() {
  highlightText_ = systemSettings().getSystemColor(oxSystemSettings::color_type(0));
  highlightBackground_ = 0x95562C;
  // In the browser a selected row keeps the normal text colour on a pale background. The strong
  // highlight is left to the item shown, see treeGridVirtualGetCellColours.
  if (pageType_ == zel::page_hardware_browser) {
    selectedTextColour = textColour;
    selectedBackgroundColour = 0xF4EEE9;
  }
}

void cZelMainTreeGrid::on_show() {
  wxIncrementalTreeGrid<cTreeRow>::on_show();
  defineColors();
}

// The browser skips the width calculation because treeGridVirtualGetFixedColWidth gives its single
// column a fixed width.
void cZelMainTreeGrid::refreshGrid() {
  dataChanged(false, true);
  if (pageType_ != zel::page_hardware_browser)
    updateColWidth(0, treeGridVirtualGetNumberOfColumns());
}

void cZelMainTreeGrid::update() { refreshGrid(); }

// --- actions ---

bool cZelMainTreeGrid::executeAction(cZelAction& action) {
  const auto arg = [&](unsigned i) { return static_cast<uint32_t>(action.getIntArgument(i)); };
  // Several cases act and still return false, such as closing and the select actions, so false
  // does not mean that nothing was done.
  switch (action.type) {
    case zel::act_closing:
      // The entries hold plain device pointers. Dropping them here means that a later tick polls
      // no device through this grid.
      crates_.clear();
      browserRows().clear();
      wxTreeGridExpanderHandler::clear();
      effectiveNbOfRows = 0;
      refreshGrid();
      return false;
    case zel::act_add_selected_device: return addControlledDevice(selectedRow_);
    case zel::act_which_crate_is_selected: {
      const cTreeRow* row = getBrowserRow(selectedRow_);
      if (row == nullptr || row->type != kCrate) return false;
      // Only a selected crate row answers; otherwise the action stays unhandled and carries no
      // return value from here.
      action.setIntReturnValue(row->crateIndex, 0);
      action.handled = true;
      return true;
    }
    case zel::act_update_tick: checkForUpdates(); return true;
    case zel::act_device_added: return appendCrate(arg(0));
    case zel::act_select_system:
    case zel::act_select_crate:
    case zel::act_select_module:
    case zel::act_select_channel:
      // Only the browser follows the details page; other page types ignore these four actions.
      if (pageType_ != zel::page_hardware_browser) return false;
      if (action.type == zel::act_select_system) selectSystemOverview();
      if (action.type == zel::act_select_crate) selectCrate(arg(0));
      if (action.type == zel::act_select_module) selectSlot(arg(0), arg(1));
      if (action.type == zel::act_select_channel) selectChannel(arg(0), arg(1), arg(2));
      return false;
    case zel::act_give_title:
      if (pageType_ == zel::page_hardware_browser) action.setStringReturnValue("Browser", 0);
      if (pageType_ == zel::page_agent) action.setStringReturnValue("Snmp Agent", 0);
      return false;
    case zel::act_device_removed: {
      long long id = 0;
      if (!action.getIntArgument(id, 0)) return false;
      // The entry goes first, so that the tick no longer polls this device. The row search below
      // reads only the rows and does not need the entry.
      crates_.erase(static_cast<unsigned>(id));
      const int row = findRowForCrate(static_cast<unsigned>(id));
      if (row >= 0) removeRow(static_cast<unsigned>(row));
      refreshGrid();
      return false;
    }
    case zel::act_selected_property:
      if (pageType_ != zel::page_hardware_browser) return false;
      // Without a valid selected row the action's property list stays as it came.
      if (const cTreeRow* row = getBrowserRow(selectedRow_)) action.mProperties.assign(1, *row);
      return false;
    default:
      return false;
  }
}

// --- devices and rows ---

bool cZelMainTreeGrid::appendCrate(unsigned id) {
  // An unknown identifier adds nothing and returns false; the device must be in the shared data
  // before it is announced here.
  cDevice* device = data_.findCrate(id);
  if (device == nullptr) return false;
  std::vector<cTreeRow> rows;
  // With at most one row the browser starts over: row 0 is dropped and a System row goes in ahead
  // of the crate. From two rows on, only the crate row is appended.
  if (pageType_ == zel::page_hardware_browser && browserRows().size() <= 1) {
    removeRow(0);
    cTreeRow system;
    system.type = kSystem;
    system.name = "System";
    rows.push_back(system);
  }
  cTreeRow crate;
  crate.type = kCrate;
  // The counters start at 0, so a device that already reports a structure counter of, say, 3 is
  // marked for a rebuild at the next tick.
  crates_.emplace(id, zelMainTreeGrid::cCrates{device, 0, 0, false});
  if (treeOptions_.option7) crate.expanderIndex = 1;
  // Type and index must be set before the device fills in the row, as they tell it which item is
  // meant.
  crate.crateIndex = id;
  device->deviceVirtualUpdateData(crate);
  rows.push_back(crate);
  // The new rows go behind the last one, and their expander numbers continue after the existing
  // ones.
  appendIncrementalRows(static_cast<unsigned>(browserRows().size()), getNumberOfExpanders(), rows);
  refreshGrid();
  insertCommandEvent(kExpandLastEvent);
  return true;
}

// Empties rows and expanders but not crates_, so checkForUpdates goes on polling the devices.
// Closing, in contrast, clears both.
void cZelMainTreeGrid::clearDevices() {
  browserRows().clear();
  wxTreeGridExpanderHandler::clear();
  effectiveNbOfRows = 0;
  refreshGrid();
}

// Reads the children of an opened row from its device and places them below it. It does nothing if
// the row or the device cannot be found.
void cZelMainTreeGrid::updateDeviceInfo(unsigned expander, unsigned row) {
  const cTreeRow* parent = getBrowserRow(row);
  if (parent == nullptr) return;
  cDevice* device = data_.findCrate(parent->crateIndex);
  if (device == nullptr) return;
  std::vector<cDeviceProperty> children;
  device->deviceVirtualGenerateDataTree(*parent, children, treeOptions_);
  std::vector<cTreeRow> rows(children.begin(), children.end());
  // Children start right after their parent: expander 2 at row 5 gets rows from 6 on and expander
  // numbers from 3 on.
  updateIncrementalRows(row + 1, expander + 1, rows);
  if (pageType_ != zel::page_hardware_browser)
    updateColWidth(0, treeGridVirtualGetNumberOfColumns());
}

// Polls each device in crates_ on the tick and does as little as the change demands: nothing, a
// redraw, or a redraw followed by a rebuild.
void cZelMainTreeGrid::checkForUpdates() {
  bool values = false, structure = false;
  for (auto& [id, crate] : crates_) {
    unsigned s = 0, v = 0;
    crate.device->deviceVirtualCheckForUpdates(s, v);
    // A structure change takes over both counters. With 3 and 7 stored and 4 and 9 reported, both
    // are stored now, and the next tick finds no difference if the device stays at 4 and 9.
    if (s != crate.structureCounter) {
      crate.structureCounter = s;
      crate.valueCounter = v;
      crate.rebuildPending = true;
      values = structure = true;
    } else if (v != crate.valueCounter) {
      crate.valueCounter = v;
      values = true;
    }
    // Readings turn stale with time alone, when no counter moves.
    const bool stale = crate.device->checkAnyReadingIsStale();
    // Only a switch between fresh and stale asks for a redraw, not the stale state itself, which
    // would otherwise redraw on each tick.
    if (stale != crate.shownStale) {
      crate.shownStale = stale;
      values = true;
    }
  }
  if (values) {
    // The rows are only marked here. refreshRow asks the device when a cell is needed, so rows
    // that are not drawn cost no update.
    for (cTreeRow& row : browserRows()) row.updateBeforeShow = true;
    redraw(true, true);
  }
  // One event is enough for several changed crates, because the handler posts the next one itself
  // while work remains.
  if (structure) insertCommandEvent(kStructureChangedEvent);
}

// Rebuilds at most one crate per call, since a rebuild changes the rows and expanders this loop
// walks through. It picks the first pending crate and only notes whether another one follows.
void cZelMainTreeGrid::treeGridStructureChanged() {
  int chosen = -1;
  bool more = false;
  const auto& rows = browserRows();
  for (size_t r = 0; r < rows.size(); ++r) {
    const cTreeRow& row = rows[r];
    if (row.type != kCrate || row.expanderIndex == none || row.expanderIndex >= expanders.size()) continue;
    const wxTreeGridExpander& e = expanders[row.expanderIndex];
    auto crate = crates_.find(row.crateIndex);
    // A collapsed crate is passed over with its flag still set; its children are read afresh
    // anyway when it is opened.
    if (crate == crates_.end() || !crate->second.rebuildPending || e.level != 0 || !e.expanded) continue;
    if (chosen < 0) {
      chosen = static_cast<int>(r);
      // Cleared before the rebuild, so that the follow-up event moves on to the next crate instead
      // of choosing this one again.
      crate->second.rebuildPending = false;
    } else {
      more = true;
      break;
    }
  }
  if (chosen >= 0 && dataWindow != nullptr) {
    // Copied out first, because the rows can move during the first of the two activations.
    const unsigned expander = rows[static_cast<size_t>(chosen)].expanderIndex;
    // The crate is known to be expanded, so the first activation closes it and the second opens
    // it, which reaches updateDeviceInfo through treeGridVirtualExpanding.
    dataWindow->expanderActivatedByUser(expander);
    dataWindow->expanderActivatedByUser(expander);
  }
  // The check of the shown item waits for the last pass: with three expanded crates pending, it
  // runs in the third call.
  if (more) {
    insertCommandEvent(kStructureChangedEvent);
    return;
  }
  checkShownItemExists();
}

// Tests the shown item from the crate downwards. The first level the device no longer knows moves
// the selection to the level above, and the owner is then asked to show that page.
void cZelMainTreeGrid::checkShownItemExists() {
  // Kept as a copy because the select methods overwrite shown_.
  const zel::cPageContents before = shown_;
  bool moved = false;
  const uint32_t crate = static_cast<uint32_t>(shown_.mCrate);
  // A slot of -1, meaning none, turns into 4294967295 here and so fails the range test below; the
  // same holds for the channel.
  const uint32_t slot = static_cast<uint32_t>(shown_.mSlot);
  const uint32_t channel = static_cast<uint32_t>(shown_.mChannel);
  if (cDevice* device = data_.findCrate(crate)) {
    cDeviceProperty probe;
    probe.type = kCrate;
    probe.crateIndex = crate;
    if (!device->deviceVirtualUpdateData(probe)) {
      selectSystemOverview();
      moved = true;
    } else if (slot <= 9999) {
      probe.type = kModule;
      // The same probe is narrowed step by step, so the crate index set above still applies to the
      // module and the channel.
      probe.slotIndex = slot;
      if (!device->deviceVirtualUpdateData(probe)) {
        selectCrate(crate);
        moved = true;
      } else if (channel < 10000) {
        probe.type = kChannel;
        probe.channelIndex = channel;
        if (!device->deviceVirtualUpdateData(probe)) {
          selectSlot(crate, slot);
          moved = true;
        }
      }
    }
  } else if (before.mPageType != zel::page_system) {
    selectSystemOverview();
    moved = true;
  }
  // Keeps the owner from being called when nothing moved or when shown_ holds no page from system
  // to channel.
  if (!moved || shown_.mPageType < zel::page_system || shown_.mPageType > zel::page_channel) return;
  cZelAction request;
  shown_.convertToShowDetailsCallbackAction(request);
  if (request.type != zel::act_none) owner_.zelVirtualCallBack(request);
}

// --- following the details page ---

void cZelMainTreeGrid::selectFirstRow(ox3::deviceProperty::property_type type, uint32_t crate, uint32_t slot,
                                      uint32_t channel, zel::zel_page_type kind) {
  // Reset before the search, so that without a matching row no item stays marked as shown.
  shown_ = zel::cPageContents();
  clearSelection();
  const auto& rows = browserRows();
  for (size_t r = 0; r < rows.size(); ++r) {
    const cTreeRow& row = rows[r];
    if (row.type != type) continue;
    // Each deeper level compares one more index: a module row must match crate and slot, a channel
    // row its channel too.
    if (type != kSystem && row.crateIndex != crate) continue;
    if ((type == kModule || type == kChannel) && row.slotIndex != slot) continue;
    if (type == kChannel && row.channelIndex != channel) continue;
    shown_.mPageType = kind;
    // Levels below the chosen one are stored as -1, so a crate 3 page holds 3, -1, -1.
    shown_.mCrate = type == kSystem ? -1 : static_cast<int32_t>(crate);
    shown_.mSlot = type == kModule || type == kChannel ? static_cast<int32_t>(slot) : -1;
    shown_.mChannel = type == kChannel ? static_cast<int32_t>(channel) : -1;
    selectRow(static_cast<unsigned>(r), true);
    ensureVisible(static_cast<unsigned>(r));
    return;
  }
}

// The last argument of these four calls becomes the page type in shown_, which
// checkShownItemExists and the cell colours read later.
void cZelMainTreeGrid::selectSystemOverview() { selectFirstRow(kSystem, kNoIndex, kNoIndex, kNoIndex, 4); }
void cZelMainTreeGrid::selectCrate(uint32_t crate) { selectFirstRow(kCrate, crate, kNoIndex, kNoIndex, 5); }
void cZelMainTreeGrid::selectSlot(uint32_t crate, uint32_t slot) { selectFirstRow(kModule, crate, slot, kNoIndex, 6); }
void cZelMainTreeGrid::selectChannel(uint32_t crate, uint32_t slot, uint32_t channel) {
  selectFirstRow(kChannel, crate, slot, channel, 7);
}

// --- requests from a row ---

void cZelMainTreeGrid::send(zel::zel_action_type type, std::initializer_list<int> arguments) {
  // The arguments keep their order, starting at index 0: {crate, slot} gives the crate as argument
  // 0 and the slot as argument 1.
  cZelAction request(type);
  unsigned i = 0;
  for (int argument : arguments) request.setIntArgument(argument, i++);
  owner_.zelVirtualCallBack(request);
}

// Looks in the shared data, while findCrateFromId looks in this grid's own crates_. Null stands
// for a row past the end or a device not found.
cDevice* cZelMainTreeGrid::deviceOfRow(unsigned row) const {
  const auto& rows = browserRows();
  return row < rows.size() ? data_.findCrate(rows[row].crateIndex) : nullptr;
}

void cZelMainTreeGrid::showDetails(unsigned row) {
  const cTreeRow* r = getBrowserRow(row);
  if (r == nullptr) return;
  cZelAction request;
  request.fromProperty(*r);
  if (request.type != zel::act_none) owner_.zelVirtualCallBack(request);
}

void cZelMainTreeGrid::showSettings(unsigned row) {
  const cTreeRow* r = getBrowserRow(row);
  if (r == nullptr) return;
  cZelAction request;
  request.fromProperty(*r);
  // The conversion works on the action already filled from the row, so it has to come second.
  request.convertToShowSettingsCallbackAction();
  if (request.type != zel::act_none) owner_.zelVirtualCallBack(request);
}

void cZelMainTreeGrid::showStatus(unsigned row) {
  const cTreeRow* r = getBrowserRow(row);
  if (r == nullptr || deviceOfRow(row) == nullptr) return;
  const int crate = static_cast<int>(r->crateIndex);
  if (r->type == kCrate) send(zel::act_crate_status_request, {crate});
  if (r->type == kModule) send(zel::act_module_status_request, {crate, static_cast<int>(r->slotIndex)});
  if (r->type == kChannel)
    send(zel::act_channel_status_request,
         {crate, static_cast<int>(r->slotIndex), static_cast<int>(r->channelIndex)});
}

// Shared by the add action, which uses the selected row, and by activation, which passes the row
// itself. Only crate rows are accepted.
bool cZelMainTreeGrid::addControlledDevice(unsigned row) {
  const cTreeRow* r = getBrowserRow(row);
  if (r == nullptr || r->type != kCrate) return false;
  // Copied before any request goes out, because a removal can delete rows here and leave the row
  // pointer dangling.
  const unsigned id = r->crateIndex;
  // These editions keep one controlled device. The controller removes the
  // others and announces each removal before the device goes, so no view
  // is left polling a deleted device.
  if ((data_.mFlagUsedInMpodDataLogger || data_.mFlagUsedInQuarnZozZuzControl) &&
      !data_.getManagedDevices().empty())
    send(zel::act_remove_managed_devices, {});
  // Sent after the removal request, so that the new device is not among those being removed.
  cZelAction add(zel::act_add_controlled_device, static_cast<long long>(id));
  const bool answer = owner_.zelVirtualCallBack(add);
  if (data_.mFlagUsedInMpodDataLogger) send(zel::act_close_connect_dialog, {});
  return answer;
}

ox3::cDevice* cZelMainTreeGrid::findCrateFromId(unsigned id) const {
  auto found = crates_.find(id);
  return found == crates_.end() ? nullptr : found->second.device;
}

// A crate row stands before its children, so the first match is the crate itself. Rows without an
// expander and the System row are skipped, and -1 means no match.
int cZelMainTreeGrid::findRowForCrate(unsigned id) const {
  const auto& rows = browserRows();
  for (size_t r = 0; r < rows.size(); ++r)
    if (rows[r].expanderIndex != none && rows[r].crateIndex == id && rows[r].type != kSystem)
      return static_cast<int>(r);
  return -1;
}

// --- grid client ---

void cZelMainTreeGrid::refreshRow(unsigned row) {
  // Updates a row only if the tick has marked it, so repeated drawing does not ask the device
  // again.
  cTreeRow* r = getBrowserRow(row);
  if (r == nullptr || !r->updateBeforeShow) return;
  if (cDevice* device = data_.findCrate(r->crateIndex)) device->deviceVirtualUpdateData(*r);
  // Cleared even when the device is gone, so the lookup is not repeated for each cell drawn.
  r->updateBeforeShow = false;
}

unsigned cZelMainTreeGrid::treeGridVirtualGetNumberOfColumns() const {
  return pageType_ == zel::page_hardware_browser ? 1 : 2;
}

std::string cZelMainTreeGrid::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  // The second column holds each row's value (a property's reading, a
  // device's connection or state); every column shows its title.
  if (column != 0) return "Value";
  if (pageType_ == zel::page_hardware_browser) return "Connected Devices";
  if (pageType_ == zel::page_connect_dialog || pageType_ == zel::page_connections)
    return "Found Devices";
  return "Devices";
}

std::string cZelMainTreeGrid::treeGridVirtualGetValue(unsigned column, unsigned row) {
  // The marked row must be refreshed before its text is read, or the cell would show the old value
  // until the next draw.
  refreshRow(row);
  const cTreeRow* r = getBrowserRow(row);
  if (r == nullptr) return std::string();
  return column == 0 ? r->getTypeAsString() : r->getValueAsString(true);
}

bool cZelMainTreeGrid::treeGridVirtualGetFixedColWidth(unsigned, int& width) {
  if (pageType_ != zel::page_hardware_browser) return false;
  width = 1000;
  return true;
}

bool cZelMainTreeGrid::treeGridVirtualGetBooleanValue(unsigned column, unsigned row) {
  if (column != 1) return false;
  // Refreshed here too, so that the result does not depend on the text of the cell having been
  // asked for first.
  refreshRow(row);
  const cTreeRow* r = getBrowserRow(row);
  return r != nullptr && r->getBoolValue();
}

treeGridVirtual::data_type cZelMainTreeGrid::treeGridVirtualGetColType(unsigned column) const {
  // Column 1 mixes texts and flags, so its type is asked cell by cell through
  // treeGridVirtualGetCellDataType.
  return column == 1 ? treeGridVirtual::type_per_cell : treeGridVirtual::type_text;
}

treeGridVirtual::data_type cZelMainTreeGrid::treeGridVirtualGetCellDataType(unsigned column, unsigned row) {
  const cTreeRow* r = getBrowserRow(row);
  if (column == 1 && r != nullptr && (r->checkIsFlag() || r->checkIsEnum())) return treeGridVirtual::type_boolean;
  return treeGridVirtual::type_text;
}

gtkOxBitmap* cZelMainTreeGrid::treeGridVirtualGetBitmap(unsigned column, unsigned row) {
  const cTreeRow* r = getBrowserRow(row);
  if (column != 0 || r == nullptr) return nullptr;
  // The cast to unsigned lets one comparison catch both ends: a status of -1 becomes 4294967295
  // and yields no icon.
  const auto status = static_cast<size_t>(static_cast<uint32_t>(r->status));
  return status < data_.mIcons.size() ? &data_.mIcons[status] : nullptr;
}

std::string cZelMainTreeGrid::treeGridVirtualGetToolTip(unsigned, unsigned row) {
  const cTreeRow* r = getBrowserRow(row);
  cDevice* device = deviceOfRow(row);
  if (r == nullptr || device == nullptr) return std::string();
  const std::string tip = device->deviceVirtualGenerateToolTip(*r, treeOptions_);
  if (!rowReadingsAreStale(r)) return tip;
  const std::string stale = device->describeStaleReading(r->slotIndex);
  // The line break is added only between two non-empty parts, with the stale notice first.
  return tip.empty() || stale.empty() ? tip + stale : stale + "\n" + tip;
}

// A crate row counts as stale if any of its readings is, while module and channel rows ask for
// their own slot.
bool cZelMainTreeGrid::rowReadingsAreStale(const cTreeRow* r) const {
  if (r == nullptr || (r->type != kCrate && r->type != kModule && r->type != kChannel)) return false;
  auto crate = crates_.find(r->crateIndex);
  // Uses the state recorded by the last tick, so no row turns grey before checkForUpdates has
  // noticed the change.
  if (crate == crates_.end() || !crate->second.shownStale) return false;
  if (r->type == kCrate) return true;
  return crate->second.device->checkReadingIsStale(r->slotIndex);
}

bool cZelMainTreeGrid::treeGridVirtualGetFont(unsigned column, unsigned row, unsigned& style, std::string&) {
  style = 0;
  const cTreeRow* r = getBrowserRow(row);
  if (pageType_ == zel::page_hardware_browser && column == 0 && r != nullptr &&
      isNamedLevel(r->type))
    style = 1;
  return true;
}

bool cZelMainTreeGrid::treeGridVirtualGetCellColours(unsigned, unsigned row, bool selected, unsigned& text,
                                                     unsigned& background) {
  const cTreeRow* r = getBrowserRow(row);
  // Staleness comes before the highlight, so a stale row is grey even if it is the item shown. A
  // selected row skips this step.
  if (!selected && rowReadingsAreStale(r)) {
    cOxSystemSettings& settings = gtkOxWidget::systemSettings();
    text = settings.getSystemColor(oxSystemSettings::col_disabled_text);
    background = settings.getSystemColor(oxSystemSettings::col_white);
    return true;
  }
  if (pageType_ != zel::page_hardware_browser || r == nullptr || !isNamedLevel(r->type) ||
      shown_.mPageType < zel::page_system)
    return false;
  // The System row is matched by page type alone; the other levels are compared with the indexes
  // in shown_.
  const bool matches =
      r->type == kSystem ? shown_.mPageType == zel::page_system : shown_.checkMatches(*r);
  if (!matches) return false;
  text = highlightText_;
  background = highlightBackground_;
  return true;
}

// Selecting a cell counts as selecting its row, so both ways share the same handling.
void cZelMainTreeGrid::treeGridVirtualElementSelected(unsigned, unsigned row, bool flag) {
  treeGridVirtualRowSelected(row, flag);
}

void cZelMainTreeGrid::treeGridVirtualElementDeselected(unsigned, unsigned row, bool flag) {
  treeGridVirtualRowDeselected(row, flag);
}

void cZelMainTreeGrid::treeGridVirtualRowSelected(unsigned row, bool) {
  selectedRow_ = row;
  const cTreeRow* r = getBrowserRow(row);
  if (r == nullptr) return;
  const bool deviceRow = r->type == kCrate && data_.findCrate(r->crateIndex) != nullptr;
  if (pageType_ == zel::page_hardware_browser) {
    // Switched off first and on again only for a crate row whose device exists, so moving to a
    // property row leaves the command disabled.
    send(zel::act_enable_remove_selected_devices, {0});
    if (deviceRow) send(zel::act_enable_remove_selected_devices, {1});
  } else if (pageType_ == zel::page_connect_dialog || pageType_ == zel::page_connections) {
    send(zel::act_enable_add_selected_device, {0});
    if (deviceRow && checkCanBeAdded(*r)) send(zel::act_enable_add_selected_device, {1});
  }
}

// An unknown device is refused and any status other than connecting is accepted; a connecting one
// depends on how it was found.
bool cZelMainTreeGrid::checkCanBeAdded(const cTreeRow& row) const {
  if (row.status == kStatusUnknownDevice) return false;
  if (row.status != kStatusConnecting) return true;
  // A device that a port or network scan has identified is not connected
  // until it is added, so it shows as connecting; an SNMP crate still
  // connects while its identification is read.
  cDevice* device = data_.findCrate(row.crateIndex);
  return device != nullptr && !device->checkIsSnmpInterface() && device->lockAndGetFlagFoundByScan();
}

void cZelMainTreeGrid::treeGridVirtualRowDeselected(unsigned, bool) {
  if (pageType_ == zel::page_hardware_browser) send(zel::act_enable_remove_selected_devices, {0});
  if (pageType_ == zel::page_connect_dialog || pageType_ == zel::page_connections)
    send(zel::act_enable_add_selected_device, {0});
}

// Activation depends on the page: the browser opens the details, and the connect pages add the
// device.
void cZelMainTreeGrid::treeGridVirtualElementActivated(unsigned, unsigned row) {
  if (getBrowserRow(row) == nullptr) return;
  if (pageType_ == zel::page_hardware_browser) showDetails(row);
  if (pageType_ == zel::page_connect_dialog || pageType_ == zel::page_connections)
    addControlledDevice(row);
}

bool cZelMainTreeGrid::treeGridVirtualExpanding(unsigned expander, bool expand) {
  // Children are read at each opening, before the grid shows them, so they match the device's
  // present structure. Closing needs no data.
  if (expand && expander < expanders.size()) updateDeviceInfo(expander, expanders[expander].totalPermutedRow);
  return true;
}

bool cZelMainTreeGrid::treeGridVirtualCellIsDragged(unsigned column, unsigned row, bool) {
  const cTreeRow* r = getBrowserRow(row);
  // Only the name column starts a drag; a row that does not exist is refused as well.
  if (column != 0 || r == nullptr) return false;
  return zelMainTreeGrid::startCurveDrag(*this, data_, *r);
}
