/*
 * Shows the status and event flags of a crate, module or channel as rows of eight coloured cells,
 * highest bit on the left. A show action resets the table, asks the device for groups of flags,
 * cuts each group into rows and then works out the column headers and the height to ask for. The
 * selection is kept in contents_, from which the same show action can be composed again. A tick
 * compares the devices' counters and either repaints or rebuilds the table that way. Rows and
 * absent groups hold plain device pointers, so they must be dropped when the device is removed.
 */
#include "app/views/cZelFlagSpreadSheet.h"

#include <algorithm>
#include <utility>

#include "app/core/cZelGuiMainData.h"
#include "devices/model/cDevice.h"

using ox3::cDeviceProperty;
using zelMainTreeGrid::cChannel;

namespace {

// One byte of flags per row; pushChannel pads each group to a multiple of this.
constexpr unsigned kCellsPerRow = 8;
// Limits only the height asked for, not the rows held: 20 rows ask for the room of 8.
constexpr size_t kMostRowsAsked = 8;

// The colour categories a flag's kind gives it when it is not in its normal
// state; the plain category is red for an error, green otherwise.
constexpr unsigned kFlagPlain = 0;
constexpr unsigned kFlagAmber = 1;
constexpr unsigned kFlagBlue = 2;
// Severities without a constant here fall to the default branch when the cell is coloured and keep
// the neutral colours.
constexpr unsigned kFlagGrey = 5;

cDeviceProperty::property_type kind(int type) { return static_cast<cDeviceProperty::property_type>(type); }

// A missing argument leaves index untouched, so callers preset the value they want in that case,
// usually -1.
bool argument(const cZelAction& action, unsigned position, int32_t& index) {
  long long value = 0;
  if (!action.getIntArgument(value, position)) return false;
  index = static_cast<int32_t>(value);
  return true;
}

// Moves each of the three colour bytes the given share of its distance to 255, rounded. A byte of
// 128 with share 0.8 gains 102 (101.6 rounded) and becomes 230. The share must lie between 0 and
// 1, or a byte would spill into its neighbour. Bits above the lowest 24 are dropped.
unsigned mixTowardsWhite(unsigned colour, double share) {
  unsigned mixed = 0;
  for (unsigned shift = 0; shift < 24; shift += 8) {
    const unsigned c = (colour >> shift) & 0xFFu;
    mixed |= (c + static_cast<unsigned>((255 - c) * share + 0.5)) << shift;
  }
  return mixed;
}

}  // namespace

cZelFlagSpreadSheet::cZelFlagSpreadSheet(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), data_(data), callBack_(callBack) {
  setWidgetLabel("zel_flags");
  colMenuEnabled = false;
  colMovingAllowed = false;
  multipleSelection = false;
  sortingAllowed = false;
  rowSuppressionAllowed = false;
  // A row's header names its group or channel as the device labels it.
  clientRowLabels = true;
  bool* option = &options_.showChannels;
  for (unsigned i = 0; i < 20; ++i) option[i] = i < 17;
  // No description is requested here, because the owner may still be under construction, as
  // cMainPage is when it creates this table.
  clearAllFlags(false);
  redraw(true, true);
}

bool cZelFlagSpreadSheet::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_closing:
      clearAllFlags(true);
      redraw(true, true);
      break;
    case zel::act_configuration_changed: {
      cZelAction show;
      if (!pageShowAction(show)) return action.handled;
      executeAction(show);
      break;
    }
    case zel::act_show_system_details:
    case zel::act_system_status: showOverviewFlags(); break;
    // The two content questions and the tick return their own answers; the other actions report
    // whether the action was marked as handled.
    case zel::act_page_is_empty: return rows_.empty();
    case zel::act_page_has_contents: return !rows_.empty();
    case zel::act_update_tick: checkForUpdates(); return true;
    case zel::act_page_header_changed:
      setEnableRowHeader(true);
      resizeWindows();
      break;
    case zel::act_show_crate_details:
    case zel::act_show_crate_on_fixed_pages:
    case zel::act_crate_status: showCrateFlags(action); break;
    case zel::act_show_module_details:
    case zel::act_module_status: showModuleFlags(action); break;
    case zel::act_show_channel_details:
    case zel::act_channel_status: showChannelFlags(action); break;
    case zel::act_device_removed: {
      int32_t crate = -1;
      // Only the removal of the crate on show matters. The table is emptied at once so that no
      // later tick or repaint reaches the device through a row's pointer.
      if (argument(action, 0, crate) && crate == contents_.mCrate) {
        clearAllFlags(true);
        redraw(true, true);
      }
      break;
    }
    case zel::act_row_header_width: {
      long long width = 0;
      if (action.getIntArgument(width, 0)) {
        // The width came from outside, so the grid's resize notice must not be sent back as a new
        // request; the two sides would otherwise answer each other.
        echoSuppressed_ = true;
        setRowHeaderWidth(static_cast<int>(width));
        echoSuppressed_ = false;
      }
      break;
    }
    default:
      break;
  }
  return action.handled;
}

void cZelFlagSpreadSheet::setRowHeaderWidth(int width) {
  rowHeaderWidth = std::max(0, width);
  // The header width counts towards the total that decides whether a scroll bar needs room, so the
  // height is asked for again.
  askRoomForRows();
  resizeWindows();
  redraw(true, true);
}

// Resets the selection along with the rows, so a show action that follows is not taken for a
// repeat of the one on display. Callers that still need the old selection must read it first.
void cZelFlagSpreadSheet::clearAllFlags(bool showDescription) {
  contents_ = zel::cPageContents();
  rows_.clear();
  absentGroups_.clear();
  columns_ = kCellsPerRow;
  rowsPerItem_ = 1;
  dataChanged(false, false);
  askRoomForRows();
  if (showDescription) showFlagDescription();
}

void cZelFlagSpreadSheet::askRoomForRows() {
  int width = 0, height = 0;
  // The width is read only to be passed back unchanged; this method adjusts the height alone.
  getWidgetMinimumSize(width, height);
  // A long table scrolls rather than push the page's other views away; a
  // table without rows asks room for its header alone. Columns wider than
  // the table add the room of their scroll bar, which would cover the last
  // row or the header.
  const int shown = static_cast<int>(std::min<size_t>(rows_.size(), kMostRowsAsked));
  int tableWidth = 0, tableHeight = 0;
  getWidgetSize(tableWidth, tableHeight);
  const bool scrolls = rowHeaderWidth + static_cast<int>(getWidthOfAllActiveCells()) > tableWidth;
  const int bar =
      scrolls ? systemSettings().getSystemMetric(oxSystemSettings::metric_hor_scroll_bar_height) : 0;
  setWidgetMinimumSize(width, shown * rowHeight + colHeaderHeight + bar);
}

// Asks the owner for the general description. Without a crate, or when the crate is not found, the
// request is the one for devices that are not SNMP.
void cZelFlagSpreadSheet::showFlagDescription() {
  ox3::cDevice* device = contents_.mCrate < 0 ? nullptr : data_.findCrate(static_cast<uint32_t>(contents_.mCrate));
  const bool snmp = device != nullptr && ox3::cDevice::checkIsSnmpInterface(device->mInterfaceType);
  callBack_.zelVirtualCallBack(snmp ? 373 : 371);
}

void cZelFlagSpreadSheet::showDescription(unsigned column, unsigned row) {
  // Padding, reserved bits and positions outside the rows have no text of their own and fall back
  // to the general description.
  const cDeviceProperty* flag = cell(column, row);
  if (flag == nullptr || flag->type == ox3::deviceProperty::type_reserved ||
      flag->type == ox3::deviceProperty::type_undefined) {
    showFlagDescription();
    return;
  }
  callBack_.zelVirtualCallBack(zel::act_flag_description_request, static_cast<int>(flag->type));
}

bool cZelFlagSpreadSheet::showOverviewFlags() {
  // A repeated request changes nothing. The system page has a title but no flag rows.
  if (contents_.mPageType == zel::page_system) return true;
  clearAllFlags(true);
  contents_.mPageType = zel::page_system;
  contents_.mText1 = contents_.mText2 = "System";
  redraw(true, true);
  return true;
}

// Cuts the cells, lowest bit first, into rows with the highest bit first. Ten flags are padded to
// 16: the first row holds six empty cells, then bits 9 and 8; the second holds bits 7 to 0. The
// cells are used up, and the name is cleared after the first row so that only the top row of a
// group has a header. The caller must set both again before the next group.
void cZelFlagSpreadSheet::pushChannel(cChannel& work) {
  if (work.mCells.empty()) return;
  // Empty cells on the high side keep every flag, and each bit under its
  // own header.
  const size_t padded = (work.mCells.size() + kCellsPerRow - 1) / kCellsPerRow * kCellsPerRow;
  cDeviceProperty empty;
  empty.clear();
  empty.type = ox3::deviceProperty::type_undefined;
  work.mCells.resize(padded, empty);
  while (!work.mCells.empty()) {
    cChannel row = work;
    row.mCells.assign(work.mCells.rbegin(), work.mCells.rbegin() + kCellsPerRow);
    rows_.push_back(std::move(row));
    work.mCells.resize(work.mCells.size() - kCellsPerRow);
    work.mRow.name.clear();
  }
}

// A row without cells separates two groups. finishShow ends its count of adjoining rows here, so
// the groups are measured apart.
void cZelFlagSpreadSheet::pushEmptyRow() {
  cChannel separator;
  separator.mRow.clear();
  separator.mRow.type = ox3::deviceProperty::type_channel;
  rows_.push_back(std::move(separator));
}

bool cZelFlagSpreadSheet::pushGroup(ox3::cDevice& device, cChannel& work, cDeviceProperty request, int type,
                                    const char* label, bool always) {
  // The request is a copy, so the type set here does not reach the caller's next group.
  request.type = kind(type);
  generateGroup(device, request, work.mCells);
  if (work.mCells.empty() && !always) return false;
  work.mRow.name = label;
  // Must be read before pushChannel, which empties the cells.
  const bool any = !work.mCells.empty();
  pushChannel(work);
  return any;
}

void cZelFlagSpreadSheet::generateGroup(ox3::cDevice& device, const cDeviceProperty& request,
                                        std::vector<cDeviceProperty>& cells) {
  cells.clear();
  device.deviceVirtualGenerateDataTree(request, cells, options_);
  // An empty answer is remembered with its request, so a later tick can find out whether the
  // device has the group by then.
  if (cells.empty()) absentGroups_.push_back({&device, request});
}

// Repeats the requests that gave nothing and stops at the first that now gives cells. The cells
// are thrown away, as the caller rebuilds the whole table.
bool cZelFlagSpreadSheet::absentGroupArrived() {
  std::vector<cDeviceProperty> cells;
  for (const cAbsentGroup& group : absentGroups_) {
    cells.clear();
    group.device->deviceVirtualGenerateDataTree(group.request, cells, options_);
    if (!cells.empty()) return true;
  }
  return false;
}

bool cZelFlagSpreadSheet::showCrateFlags(cZelAction& action) {
  int32_t crate = -1;
  argument(action, 0, crate);
  // The crate already on show is not built again; checkForUpdates therefore clears the table
  // before it repeats the action.
  if (contents_.mPageType == zel::page_crate && crate == contents_.mCrate) return true;
  clearAllFlags(true);
  contents_.mCrate = crate;
  ox3::cDevice* device = data_.findCrate(static_cast<uint32_t>(crate));
  unsigned channels = 0;
  if (device != nullptr) {
    cChannel work;
    work.mRow.clear();
    work.mRow.type = ox3::deviceProperty::type_crate;
    work.mRow.crateIndex = static_cast<uint32_t>(crate);
    work.mDevice = device;
    device->deviceVirtualUpdateData(work.mRow);
    contents_.mText1 = contents_.mText2 = work.mRow.name;
    // The page type is set only when the device was found, and before convert fills the request
    // from the contents.
    contents_.mPageType = zel::page_crate;
    bool structureChanged = false;
    // The answer is not used. The call comes before the first pushChannel because the rows made
    // there are copies of work and take over its state.
    work.checkForUpdates(structureChanged);
    cDeviceProperty request;
    request.clear();
    contents_.convert(request);
    if (data_.mFlagUsedInQuarnZozZuzControl || data_.mFlagUsedInVorlekControl) {
      const std::vector<std::pair<uint32_t, uint32_t>> all = crateChannels(*device, work, request);
      channels = static_cast<unsigned>(all.size());
      for (const auto& [slot, channel] : all) {
        request.type = ox3::deviceProperty::type_status_flags;
        request.slotIndex = slot;
        request.channelIndex = channel;
        generateGroup(*device, request, work.mCells);
        // The type is set anew because crateChannels left another one in work. The update then
        // supplies the row's name, which pushChannel cleared after the previous channel.
        work.mRow.type = ox3::deviceProperty::type_channel;
        work.mRow.slotIndex = slot;
        work.mRow.channelIndex = channel;
        device->deviceVirtualUpdateData(work.mRow);
        pushChannel(work);
      }
    } else {
      pushGroup(*device, work, request, 22, "Crate Status Flags", true);
      pushEmptyRow();
      pushGroup(*device, work, request, 24, "Crate Event Flags", false);
    }
  }
  // In the channel list all rows adjoin, so the run has to be divided by the number of channels to
  // get the rows of one channel.
  finishShow(channels == 0 ? 1 : channels);
  // Cells are tested rather than rows, because the separator alone would otherwise count as
  // content.
  const bool any = std::any_of(rows_.begin(), rows_.end(), [](const cChannel& r) { return !r.mCells.empty(); });
  if (any) {
    action.handled = true;
  } else {
    // The selection stays although the rows go, so the next tick finds the table empty and asks
    // the device again.
    rows_.clear();
    dataChanged(false, false);
    askRoomForRows();
  }
  redraw(true, true);
  return any;
}

// Lists slot and channel pairs. The device is first asked for a channel count, and those pairs
// carry noIndex as their slot. Only when that gives no channels are the modules walked, and each
// pair then names its module's slot.
std::vector<std::pair<uint32_t, uint32_t>> cZelFlagSpreadSheet::crateChannels(ox3::cDevice& device, cChannel& work,
                                                                           cDeviceProperty request) {
  std::vector<std::pair<uint32_t, uint32_t>> all;
  work.mRow.type = kind(621);
  int count = 0;
  if (device.deviceVirtualUpdateData(work.mRow)) work.mRow.getValueAsInteger(count);
  for (int channel = 0; channel < count; ++channel)
    all.emplace_back(cDeviceProperty::noIndex, static_cast<uint32_t>(channel));
  if (!all.empty()) return all;
  // A connection that holds modules counts no channels of its own: each of
  // its modules lists its channels.
  std::vector<cDeviceProperty> modules, list;
  request.type = ox3::deviceProperty::type_modules;
  device.deviceVirtualGenerateDataTree(request, modules, options_);
  for (const cDeviceProperty& module : modules) {
    if (module.type != ox3::deviceProperty::type_module) continue;
    request.type = kind(30);
    request.slotIndex = module.slotIndex;
    device.deviceVirtualGenerateDataTree(request, list, options_);
    for (const cDeviceProperty& entry : list)
      if (entry.type == ox3::deviceProperty::type_channel) all.emplace_back(module.slotIndex, entry.channelIndex);
  }
  return all;
}

bool cZelFlagSpreadSheet::showModuleFlags(cZelAction& action) { return showItemFlags(action, show::module); }

// A channel already on show is left as it is, whereas a module request always builds the table
// again.
bool cZelFlagSpreadSheet::showChannelFlags(cZelAction& action) {
  int32_t crate = -1, slot = -1, channel = -1;
  argument(action, 0, crate);
  argument(action, 1, slot);
  argument(action, 2, channel);
  if (contents_.mPageType == zel::page_channel && crate == contents_.mCrate &&
      slot == contents_.mSlot && channel == contents_.mChannel)
    return true;
  return showItemFlags(action, show::channel);
}

// Builds a module or channel table from up to three groups. The indices are read after the reset,
// so an argument that is missing keeps the default of fresh contents.
bool cZelFlagSpreadSheet::showItemFlags(cZelAction& action, show level) {
  clearAllFlags(true);
  const bool module = level == show::module;
  argument(action, 0, contents_.mCrate);
  argument(action, 1, contents_.mSlot);
  if (!module) argument(action, 2, contents_.mChannel);
  ox3::cDevice* device = data_.findCrate(static_cast<uint32_t>(contents_.mCrate));
  if (device != nullptr) {
    const auto none = cDeviceProperty::noIndex;
    const auto crate = static_cast<uint32_t>(contents_.mCrate);
    const auto slot = static_cast<uint32_t>(contents_.mSlot);
    const auto channel = static_cast<uint32_t>(contents_.mChannel);
    contents_.mText1 = device->generateDevicePrefix(crate, slot, module ? none : channel);
    contents_.mText2 = module ? device->getSlotName(slot) : device->getChannelName(slot, channel);
    contents_.mPageType = module ? 6 : 7;
    cChannel work;
    work.mRow.clear();
    work.mRow.type = module ? ox3::deviceProperty::type_module : ox3::deviceProperty::type_channel;
    work.mRow.crateIndex = crate;
    work.mRow.slotIndex = slot;
    work.mRow.channelIndex = module ? none : channel;
    work.mDevice = device;
    bool structureChanged = false;
    work.checkForUpdates(structureChanged);
    cDeviceProperty request;
    request.clear();
    contents_.convert(request);
    if (module) {
      // A separator follows only a group that gave rows, so the table cannot begin with an empty
      // row.
      if (pushGroup(*device, work, request, 41, "Module Status Flags", false)) pushEmptyRow();
      if (pushGroup(*device, work, request, 42, "Module Status/Event", false)) pushEmptyRow();
      pushGroup(*device, work, request, 44, "Module Event Flags", false);
    } else {
      if (pushGroup(*device, work, request, 35, "Channel Status Flags", false)) pushEmptyRow();
      if (pushGroup(*device, work, request, 36, "Channel Status/Event", false)) pushEmptyRow();
      pushGroup(*device, work, request, 37, "Channel Event Flags", false);
    }
  }
  finishShow(1);
  const bool any = std::any_of(rows_.begin(), rows_.end(), [](const cChannel& r) { return !r.mCells.empty(); });
  if (!any) {
    // Drops the selection and the absent groups too, unlike a crate without flags, which keeps its
    // selection.
    clearAllFlags(true);
  } else {
    action.handled = true;
  }
  redraw(true, true);
  return any;
}

// Finds how many rows one item takes, for the bit numbers in the column headers. Four channels of
// 16 flags each make a run of 8 rows; divided by 4 that is 2 rows per item. A separator restarts
// the run, so a module with groups of 2 rows and 1 row also gives 2. The result is at least 1.
void cZelFlagSpreadSheet::finishShow(unsigned perItemDivisor) {
  unsigned widest = 0, run = 0, longest = 0;
  for (const cChannel& row : rows_) {
    widest = std::max(widest, static_cast<unsigned>(row.mCells.size()));
    run = row.mCells.empty() ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  columns_ = std::max(widest, rows_.empty() ? kCellsPerRow : widest);
  if (columns_ == 0) columns_ = kCellsPerRow;
  rowsPerItem_ = std::max(1u, longest / std::max(1u, perItemDivisor));
  dataChanged(false, false);
  askRoomForRows();
  showFlagDescription();
}

void cZelFlagSpreadSheet::checkForUpdates() {
  // One read of each device's counters per tick, however many rows it has.
  std::vector<std::pair<ox3::cDevice*, std::pair<unsigned, unsigned>>> read;
  // An empty table counts as a changed structure, so a selection without rows is tried again on
  // each tick.
  bool structureChanged = rows_.empty(), changed = false;
  for (cChannel& row : rows_) {
    if (row.mDevice == nullptr) continue;
    auto found = std::find_if(read.begin(), read.end(), [&](const auto& r) { return r.first == row.mDevice; });
    if (found == read.end()) {
      unsigned structure = 0, value = 0;
      row.mDevice->deviceVirtualCheckForUpdates(structure, value);
      found = read.insert(read.end(), {row.mDevice, {structure, value}});
    }
    // The compound assignment calls applyCounters for each row even after a change was found; a
    // short-circuit would leave later rows with old counters.
    changed |= row.applyCounters(found->second.first, found->second.second, structureChanged);
  }
  // Absent groups are asked for only after a counter moved, which spares the device those requests
  // on a quiet tick. A changed value alone needs just a repaint.
  if (!structureChanged && !(changed && absentGroupArrived())) {
    if (changed) redraw(false, false);
    return;
  }
  cZelAction show;
  // The action is composed before the clear because the clear wipes the selection it is made from.
  // The clear is needed in turn, or the show methods would take the action for a repeat and return
  // early.
  if (!pageShowAction(show)) return;
  clearAllFlags(true);
  executeAction(show);
}

// Turns the selection back into the action that shows it. When there is nothing to show again, the
// answer is false and out is left alone.
bool cZelFlagSpreadSheet::pageShowAction(cZelAction& out) const {
  switch (contents_.mPageType) {
    case zel::page_system: out = cZelAction(zel::act_show_system_details); return true;
    case zel::page_crate:
      out = cZelAction(zel::act_show_crate_details, contents_.mCrate);
      return true;
    case zel::page_module:
      out = cZelAction(zel::act_show_module_details, contents_.mCrate, contents_.mSlot);
      return true;
    case zel::page_channel:
      out = cZelAction(zel::act_show_channel_details, contents_.mCrate, contents_.mSlot,
                       contents_.mChannel);
      return true;
    default: return false;
  }
}

// --- the grid's questions ---

const cDeviceProperty* cZelFlagSpreadSheet::cell(unsigned column, unsigned row) const {
  // Separators have no cells, so each of their columns gives null, just like a position outside
  // the table.
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return nullptr;
  return &rows_[row].mCells[column];
}

// Names the bit of each row of an item, top row first. With 8 columns and 2 rows per item, column
// 0 reads "Bit 15/7" and column 7 "Bit 8/0". Beyond four rows per item the label is left empty.
std::string cZelFlagSpreadSheet::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  const int n = static_cast<int>(columns_), c = static_cast<int>(column);
  std::string label = "Bit ";
  for (unsigned r = rowsPerItem_; r > 0; --r) {
    if (r != rowsPerItem_) label += "/";
    label += std::to_string(n - c - 1 + 8 * static_cast<int>(r - 1));
  }
  return rowsPerItem_ > 4 ? std::string() : label;
}

std::string cZelFlagSpreadSheet::treeGridVirtualGetRowHeaderLabel(unsigned row) const {
  return row < rows_.size() ? rows_[row].mRow.name : std::string();
}

std::string cZelFlagSpreadSheet::treeGridVirtualGetValue(unsigned column, unsigned row) {
  const cDeviceProperty* flag = cell(column, row);
  // Padding cells stay blank while reserved bits show a dash, so the real width of a group remains
  // visible.
  if (flag == nullptr || flag->type == ox3::deviceProperty::type_undefined) return std::string();
  if (flag->type == ox3::deviceProperty::type_reserved) return "-";
  return flag->getTypeAsShortString();
}

std::string cZelFlagSpreadSheet::treeGridVirtualGetToolTip(unsigned column, unsigned row) {
  const cDeviceProperty* flag = cell(column, row);
  if (flag == nullptr || flag->type == ox3::deviceProperty::type_undefined ||
      flag->type == ox3::deviceProperty::type_reserved)
    return std::string();
  return flag->getFlagToolTip();
}

// Colours a cell only when its flag is out of its normal state. A flag that wants it is refreshed
// from the device here, just before its value is judged, so the cell is changed in place. The
// answer is true for separators and padding too, with the neutral colours.
bool cZelFlagSpreadSheet::treeGridVirtualGetCellColours(unsigned column, unsigned row, bool, unsigned& text,
                                                        unsigned& background) {
  cOxSystemSettings& settings = gtkOxWidget::systemSettings();
  text = settings.getSystemColor(oxSystemSettings::color_type(11));
  background = settings.getSystemColor(oxSystemSettings::color_type(0));
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return true;
  cDeviceProperty& flag = rows_[row].mCells[column];
  if (flag.updateBeforeShow && rows_[row].mDevice != nullptr) rows_[row].mDevice->deviceVirtualUpdateData(flag);
  if (flag.type == ox3::deviceProperty::type_undefined || flag.type == ox3::deviceProperty::type_reserved)
    return true;
  bool isError = false, normallySet = false;
  unsigned severity = 0;
  cDeviceProperty::checkDefinesErrorFlag(flag.type, isError, normallySet, severity);
  // Normal can mean set or clear: a flag that is normally set gets its colour when it reads false.
  if (flag.getBoolValue() == normallySet) return true;
  switch (severity) {
    case kFlagPlain:
      if (isError) {
        background = settings.getSystemColor(oxSystemSettings::col_red);
        text = settings.getSystemColor(oxSystemSettings::col_white);
      } else {
        background = settings.getSystemColor(oxSystemSettings::col_green);
      }
      break;
    case kFlagAmber: background = settings.getSystemColor(oxSystemSettings::col_amber); break;
    case kFlagBlue:
      background = settings.getSystemColor(oxSystemSettings::col_blue);
      text = settings.getSystemColor(oxSystemSettings::col_white);
      break;
    case kFlagGrey:
      text = settings.getSystemColor(oxSystemSettings::col_disabled_text);
      // The background is a pale tint of the disabled text colour, so the two stay related under
      // any colour scheme.
      background = mixTowardsWhite(text, 0.8);
      break;
    default:
      break;
  }
  return true;
}

void cZelFlagSpreadSheet::treeGridVirtualRowHeaderWasResized(int width) {
  // Widths applied by the row header action are not reported back, nor are changes that come
  // before mFlagStarted is set.
  if (echoSuppressed_ || !data_.mFlagStarted) return;
  callBack_.zelVirtualCallBack(zel::act_flags_row_header_width_request, width);
}

void cZelFlagSpreadSheet::on_show() {
  // The header is measured once, on the first show, to fit that label plus a margin of 15. Later
  // shows keep whatever width was set since.
  if (firstShow_) {
    firstShow_ = false;
    int width = 0, height = 0;
    getWidgetTextExtent("Channel Status Flags", width, height);
    rowHeaderWidth = width + 15;
    resizeWindows();
  }
  wxTreeGridImpl::on_show();
}
