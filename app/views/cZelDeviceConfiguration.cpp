#include "app/views/cZelDeviceConfiguration.h"

#include <cmath>
#include <limits>

#include "app/core/cZelGuiMainData.h"
#include "app/views/cZelEditFlagsDialog.h"
#include "app/views/zelTypedInteger.h"
#include "base/text/cOxString.h"
#include "devices/model/cDevice.h"
#include "gui/treegrid/wxTreeGridExpanderHandler.h"

using ox3::cDeviceProperty;

namespace {

constexpr int kModuleEventChannelStatus = 324;
constexpr int kModuleEventMask = 435;
constexpr int kChannelEventMask = 482;
constexpr int kModuleEventChannelMask = 531;
constexpr int kModuleEventGroupStatus = 532;
constexpr int kModuleEventGroupMask = 533;

bool isMaskWord(int type) {
  return type == kModuleEventChannelStatus || type == kModuleEventMask || type == kChannelEventMask ||
         type == kModuleEventChannelMask || type == kModuleEventGroupStatus || type == kModuleEventGroupMask;
}

bool isEepromSave(int type) {
  return type == ox3::deviceProperty::type_save_current_to_eeprom ||
         type == ox3::deviceProperty::type_save_voltage_to_eeprom ||
         type == ox3::deviceProperty::type_save_ramp_speed_to_eeprom;
}

// An action argument names an index only when it fits in 32 bits.
bool argumentIndex(const cZelAction& action, unsigned position, int32_t& index) {
  long long value = 0;
  if (!action.getIntArgument(value, position)) return false;
  if ((static_cast<unsigned long long>(value) >> 32) != 0) return false;
  index = static_cast<int32_t>(static_cast<uint32_t>(value));
  return true;
}

// The values a row of that data type can hold.
void integerRange(cDeviceProperty::property_data_type type, long long& low, long long& high) {
  using namespace ox3::deviceProperty;
  switch (type) {
    case data_uint32:
    case data_flags_uint32:
    case data_enum_uint32:
    case data_uint_bits:
    case data_flags_bits:
      low = 0;
      high = std::numeric_limits<uint32_t>::max();
      return;
    case data_uint64:
    case data_flags_uint64:
    case data_enum_uint64:
      low = 0;
      high = std::numeric_limits<long long>::max();
      return;
    case data_int64:
    case data_int64_interval:
    case data_flags_int64:
    case data_enum_int64:
      low = std::numeric_limits<long long>::min();
      high = std::numeric_limits<long long>::max();
      return;
    case data_field_1bit:
      low = 0;
      high = 1;
      return;
    case data_field_2bit_a:
    case data_field_2bit_b:
    case data_field_2bit:
    case data_field_2bit_mixed:
    case data_field_2bit_c:
      low = 0;
      high = 3;
      return;
    default:
      low = std::numeric_limits<int32_t>::min();
      high = std::numeric_limits<int32_t>::max();
      return;
  }
}

}  // namespace

cZelDeviceConfiguration::cZelDeviceConfiguration(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100), data_(data), owner_(owner) {
  setWidgetLabel("cZelDeviceConfiguration");
  setEnableRowHeader(false);
  setEnableColHeader(false);
  colMenuEnabled = false;
  firstColMenuEnabled = true;
  colMovingAllowed = false;
  treeMode = true;
  gridLinesShown = false;
  firstRowNumber = 0;
  leftAlignedColLabels = true;
  multipleSelection = false;
  caseSensitiveSorting = false;
  inPlaceEditing = true;
  enableLevelDependentSorting("Parameters", "");

  bool* option = &options_.showChannels;
  for (unsigned i = 0; i < 20; ++i) option[i] = i <= 16;
  options_.groupChannels = false;
  if (data_.mFlagUsedInQuarnZozZuzControl) {
    options_.showChannels = options_.expandChannels = options_.crateInformation = options_.option12 = false;
    options_.groupChannels = true;
  }
  resetContents();
  dataChanged(false, false);
}

cZelDeviceConfiguration::~cZelDeviceConfiguration() = default;

bool cZelDeviceConfiguration::zelVirtualCallBack(cZelAction& action) { return owner_.zelVirtualCallBack(action); }

void cZelDeviceConfiguration::resetContents() {
  contents_ = zel::cPageContents();
  contents_.mPageType = zel::page_none;
}

void cZelDeviceConfiguration::dropRows() {
  droppingEdits_ = true;
  hideTextEditor();
  droppingEdits_ = false;
  rows_.clear();
  ++generation_;
  crate_ = nullptr;
  structureCounter_ = valueCounter_ = 0;
  wxTreeGridExpanderHandler::clear();
  usesGroups_ = false;
  dataChanged(false, false);
}

void cZelDeviceConfiguration::clearDeviceConfig() { dropRows(); }

bool cZelDeviceConfiguration::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_closing:
      resetContents();
      dropRows();
      return false;
    case zel::act_show_system_details:
    case zel::act_show_system_settings: return showOverview();
    case zel::act_page_has_contents: return !rows_.empty();
    case zel::act_update_tick:
      checkForUpdates();
      if (dialog_ != nullptr && dialog_->contents() != nullptr) dialog_->contents()->executeAction(action);
      return true;
    case zel::act_show_crate_details:
    case zel::act_show_crate_on_fixed_pages:
    case zel::act_show_crate_settings: return showCrate(action);
    case zel::act_show_module_details:
    case zel::act_show_module_settings: return showSlot(action);
    case zel::act_show_channel_details:
    case zel::act_show_channel_settings: return showChannel(action);
    case zel::act_device_removed: {
      int32_t crate = -1;
      if (argumentIndex(action, 0, crate) && crate == contents_.mCrate) showOverview();
      return true;
    }
    default:
      return false;
  }
}

bool cZelDeviceConfiguration::showOverview() {
  resetContents();
  contents_.mPageType = zel::page_system;
  contents_.mText1 = contents_.mText2 = cDeviceProperty::getTypeAsString(ox3::deviceProperty::type_system);
  dropRows();
  return true;
}

bool cZelDeviceConfiguration::showCrate(cZelAction& action) { return showLevel(action, 5, 1, "Crate", 47, 20); }
bool cZelDeviceConfiguration::showSlot(cZelAction& action) { return showLevel(action, 6, 2, "Module", 48, 29); }
bool cZelDeviceConfiguration::showChannel(cZelAction& action) {
  return showLevel(action, 7, 3, "Channel", 49, 32);
}

bool cZelDeviceConfiguration::showLevel(cZelAction& action, zel::zel_page_type kind, unsigned indices,
                                        const char* word, int requestType, int nameType) {
  int32_t taken[3] = {-1, -1, -1};
  bool same = crate_ != nullptr && contents_.mPageType == kind;
  const int32_t stored[3] = {contents_.mCrate, contents_.mSlot, contents_.mChannel};
  for (unsigned i = 0; i < indices; ++i) {
    if (!argumentIndex(action, i, taken[i])) {
      taken[i] = -1;  // names nothing
      same = false;
    } else if (taken[i] != stored[i]) {
      same = false;
    }
  }
  if (same) return true;

  resetContents();
  contents_.mPageType = kind;
  contents_.mCrate = taken[0];
  contents_.mSlot = taken[1];
  contents_.mChannel = taken[2];
  contents_.mText1 = contents_.mText2 = word;
  dropRows();

  ox3::cDevice* crate = data_.findCrate(static_cast<uint32_t>(contents_.mCrate));
  if (crate == nullptr) return true;
  crate_ = crate;
  crate->deviceVirtualCheckForUpdates(structureCounter_, valueCounter_);

  cDeviceProperty request;
  request.clear();
  contents_.convert(request);
  request.type = static_cast<cDeviceProperty::property_type>(requestType);
  options_.showEventProperties = !data_.mFlagHideControlFlags;
  crate->deviceVirtualGenerateDataTree(request, rows_, options_);
  ++generation_;

  request.type = static_cast<cDeviceProperty::property_type>(nameType);
  if (crate->deviceVirtualUpdateData(request)) {
    const auto none = cDeviceProperty::noIndex;
    std::string title = request.name;
    if (kind == zel::page_module)
      title = crate->generateDevicePrefix(request.crateIndex, none, none) + ": " + request.name;
    if (kind == zel::page_channel)
      title = crate->generateDevicePrefix(request.crateIndex, request.slotIndex, none) + ": " +
              request.name;
    contents_.mText1 = contents_.mText2 = title;
  }
  generateExpanders();
  return true;
}

bool cZelDeviceConfiguration::showFlags(ox3::cDevice& device, const cDeviceProperty& mask) {
  dropRows();
  options_.showAllBits = false;
  options_.showEventProperties = !data_.mFlagHideControlFlags;
  std::vector<cDeviceProperty> generated;
  if (!device.deviceVirtualGenerateDataTree(mask, generated, options_)) return false;
  for (auto it = generated.rbegin(); it != generated.rend(); ++it) {
    rows_.push_back(*it);
    if (rows_.back().type != ox3::deviceProperty::type_reserved) rows_.back().writable = true;
  }
  ++generation_;
  contents_.mPageType = zel::page_flag_display;
  contents_.mCrate = static_cast<int32_t>(device.mDeviceId);
  device.deviceVirtualCheckForUpdates(structureCounter_, valueCounter_);
  generateExpanders();
  return true;
}

void cZelDeviceConfiguration::generateExpanders() {
  wxTreeGridExpanderHandler::clear();
  std::vector<wxTreeGridExpander> groups;
  for (unsigned row = 0; row < rows_.size(); ++row) {
    if (rows_[row].auxIndex1 != 1) continue;
    if (!groups.empty()) groups.back().nbRows = row - groups.back().totalPermutedRow;
    wxTreeGridExpander group;
    group.expanded = true;
    group.totalPermutedRow = row;
    group.previousIdentical = static_cast<uint32_t>(groups.size());
    groups.push_back(group);
  }
  if (!groups.empty()) groups.back().nbRows = static_cast<uint32_t>(rows_.size()) - groups.back().totalPermutedRow;
  for (unsigned i = 1; i < groups.size(); ++i) {
    groups[i].previousIdentical = i - 1;
    groups[i - 1].nextIdentical = i;
  }
  usesGroups_ = !groups.empty();
  if (usesGroups_) {
    expandersActive = true;
    setEffectiveColExpanderLevel(0, 1);
    for (const wxTreeGridExpander& group : groups) addExpander(group);
  }
  effectiveNbOfRows = static_cast<unsigned>(rows_.size());
  dataChanged(false, true);
}

void cZelDeviceConfiguration::checkForUpdates() {
  bool structureChanged = false, changed = false;
  ox3::cDevice* crate = data_.findCrate(static_cast<uint32_t>(contents_.mCrate));
  if (contents_.mCrate < 0) crate = nullptr;
  if (crate != nullptr) {
    unsigned structure = 0, value = 0;
    crate->deviceVirtualCheckForUpdates(structure, value);
    if (structure != structureCounter_) structureChanged = changed = true;
    if (value != valueCounter_) changed = true;
    structureCounter_ = structure;
    valueCounter_ = value;
    if (!crate->deviceVirtualCheckIsUpdating()) enableAllProperties();
  }
  if (contents_.mPageType != zel::page_flag_display && structureChanged) {
    cZelAction show;
    contents_.convertToShowDetailsActionFromIndices(show);
    dropRows();
    executeAction(show);
    return;
  }
  if (changed) {
    for (cDeviceProperty& row : rows_) row.updateBeforeShow = true;
    redraw(false, false);
  }
}

void cZelDeviceConfiguration::enableAllProperties() {
  bool any = false;
  for (cDeviceProperty& row : rows_) {
    if (row.enabled) continue;
    // The device decides what the row shows once it is usable again: a save
    // flag toggled here may never have been written.
    row.enabled = true;
    row.updateBeforeShow = true;
    any = true;
  }
  if (any) redraw(false, false);
}

void cZelDeviceConfiguration::disableSimilarProperties(const cDeviceProperty& property) {
  for (cDeviceProperty& row : rows_)
    if (row.checkAreSimilar(property)) row.enabled = false;
}

zel::zel_action_type cZelDeviceConfiguration::getDeviceUpdateType() const {
  if (data_.mFlagUsedInQuarnZozZuzControl || data_.mFlagUsedInSingleDeviceTuvoLvHv) return 202;
  switch (contents_.mPageType) {
    case zel::page_system: return 203;
    case zel::page_crate: return 206;
    case zel::page_module: return 208;
    default: return 202;  // a channel, and the bits of a mask
  }
}

void cZelDeviceConfiguration::refreshRow(cDeviceProperty& row) {
  if (!row.updateBeforeShow) return;
  if (ox3::cDevice* crate = data_.findCrate(row.crateIndex)) crate->deviceVirtualUpdateData(row);
}

void cZelDeviceConfiguration::sendWrite(const cDeviceProperty& changed) {
  cZelAction write(getDeviceUpdateType(), changed);
  owner_.zelVirtualCallBack(write);
}

// --- the grid's questions ---

std::string cZelDeviceConfiguration::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  return column == 0 ? contents_.mText1 + " Configuration" : std::string();
}

treeGridVirtual::data_type cZelDeviceConfiguration::treeGridVirtualGetColType(unsigned column) const {
  return column == 0 ? treeGridVirtual::type_text : treeGridVirtual::type_per_cell;
}

std::string cZelDeviceConfiguration::treeGridVirtualGetValueForColWidthComputation(unsigned column) {
  return column == 0 ? "Module Supply Voltage -24V [V]" : "Shut down all module channels without ramp";
}

std::string cZelDeviceConfiguration::treeGridVirtualGetValue(unsigned column, unsigned row) {
  if (column > 1 || row >= rows_.size()) return std::string();
  cDeviceProperty& cell = rows_[row];
  refreshRow(cell);
  if (column == 0) return cell.getTypeAsString() + cell.getUnitAsString(true);
  if (cell.checkIsEnum() && crate_ != nullptr) {
    std::vector<std::string> texts;
    std::vector<bool> enabled;
    crate_->deviceVirtualGetEnumValues(cell, texts, enabled);
    unsigned index = 0;
    cell.getValueAsInteger(index);
    return index < texts.size() ? texts[index] : std::string("<set>");
  }
  return cell.getValueAsString(true);
}

bool cZelDeviceConfiguration::treeGridVirtualGetBooleanValue(unsigned, unsigned row) {
  if (row >= rows_.size()) return false;
  refreshRow(rows_[row]);
  return rows_[row].getBoolValue();
}

treeGridVirtual::data_type cZelDeviceConfiguration::treeGridVirtualGetCellDataType(unsigned column, unsigned row) {
  if (column != 1 || row >= rows_.size()) return treeGridVirtual::type_text;
  const cDeviceProperty& cell = rows_[row];
  if (isMaskWord(static_cast<int>(cell.type))) return treeGridVirtual::type_client_edited_text;
  if (cell.checkIsEnum()) return treeGridVirtual::type_enum;
  if (cell.checkIsFlag()) return treeGridVirtual::type_boolean;
  unsigned value = 0;
  if (cell.getValueAsInteger(value) || cell.checkIsReal()) return treeGridVirtual::type_real;
  return treeGridVirtual::type_text;
}

bool cZelDeviceConfiguration::treeGridVirtualIsEnabled(unsigned column, unsigned row) {
  if (column == 0 || row >= rows_.size()) return true;
  return rows_[row].writable && rows_[row].enabled;
}

bool cZelDeviceConfiguration::treeGridVirtualIsEditable(unsigned column, unsigned row) {
  return column == 1 && row < rows_.size() && rows_[row].writable;
}

long long cZelDeviceConfiguration::treeGridVirtualGetIntegerValue(unsigned column, unsigned row) {
  if (column != 1 || row >= rows_.size()) return 0;
  int value = 0;
  return rows_[row].getValueAsInteger(value) ? static_cast<long long>(value) : 0;
}

void cZelDeviceConfiguration::treeGridVirtualGetEnumValues(unsigned column, unsigned row,
                                                            std::vector<std::string>& texts,
                                                            std::vector<bool>& enabled) {
  if (column != 1 || row >= rows_.size() || !rows_[row].checkIsEnum() || crate_ == nullptr) return;
  crate_->deviceVirtualGetEnumValues(rows_[row], texts, enabled);
  choiceIdentity_ = rows_[row];
  choiceGeneration_ = generation_;
}

// --- edits ---

void cZelDeviceConfiguration::treeGridVirtualSetStringValue(unsigned column, unsigned row, const std::string& text) {
  if (droppingEdits_ || column != 1 || row >= rows_.size()) return;
  if (rows_[row].checkIsReal())
    writeTypedReal(rows_[row], text);
  else
    writeTypedInteger(rows_[row], text);
}

void cZelDeviceConfiguration::writeTypedReal(cDeviceProperty copy, const std::string& text) {
  ox3::cOxString typed(text);
  typed.trim();
  if (!copy.setValueFromString(typed)) return;
  // Infinity or NaN, typed or carried there by the row's unit, is never
  // what was meant for an output.
  if (!std::isfinite(copy.realValue)) return;
  sendWrite(copy);
}

void cZelDeviceConfiguration::writeTypedInteger(cDeviceProperty copy, const std::string& text) {
  long long value = 0, low = 0, high = 0;
  if (!zelTypedInteger::read(text, value)) return;
  integerRange(copy.dataType, low, high);
  if (value < low || value > high) return;
  if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
    if (!copy.setIntegerValue(static_cast<int>(value))) return;
  } else {
    copy.integerValue = value;
  }
  sendWrite(copy);
}

void cZelDeviceConfiguration::treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) {
  if (column != 1 || row >= rows_.size()) return;
  const cDeviceProperty& cell = rows_[row];
  if (choiceGeneration_ != generation_ || cell.type != choiceIdentity_.type ||
      cell.crateIndex != choiceIdentity_.crateIndex || cell.slotIndex != choiceIdentity_.slotIndex ||
      cell.channelIndex != choiceIdentity_.channelIndex || cell.index != choiceIdentity_.index)
    return;
  cDeviceProperty copy = cell;
  copy.setIntegerValue(static_cast<int>(static_cast<uint32_t>(value)));
  sendWrite(copy);
}

void cZelDeviceConfiguration::treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) {
  if (column != 1 || row >= rows_.size()) return;
  cDeviceProperty& cell = rows_[row];
  if (!cell.writable || !cell.enabled || cell.type == ox3::deviceProperty::type_undefined ||
      cell.type == ox3::deviceProperty::type_reserved)
    return;
  cDeviceProperty copy = cell;
  if (!copy.checkIsFlag() || !copy.toogleBoolValue()) return;
  sendWrite(copy);
  if (isEepromSave(static_cast<int>(cell.type))) cell.toogleBoolValue();
  disableSimilarProperties(copy);
  redraw(false, false);
}

bool cZelDeviceConfiguration::treeGridVirtualEditValueString(unsigned column, unsigned row, std::string&) {
  if (column != 1 || row >= rows_.size()) return false;
  cDeviceProperty copy = rows_[row];
  switch (static_cast<int>(copy.type)) {
    case kChannelEventMask: copy.type = static_cast<cDeviceProperty::property_type>(38); break;
    case kModuleEventChannelMask:
      copy.type = static_cast<cDeviceProperty::property_type>(46);
      break;
    case kModuleEventMask: copy.type = static_cast<cDeviceProperty::property_type>(45); break;
    default: return false;
  }
  ox3::cDevice* crate = data_.findCrate(copy.crateIndex);
  if (crate == nullptr) return false;
  return editMask(*crate, copy);
}

bool cZelDeviceConfiguration::editMask(ox3::cDevice& device, const cDeviceProperty& mask) {
  if (dialog_ == nullptr)
    dialog_ = std::make_unique<ox3::cZelEditFlagsDialog>(this, data_, *this, device, mask);
  else
    dialog_->showFlags(device, mask);
  dialog_->showDialogModal();
  dialog_.reset();
  return false;
}
