// Edits, check boxes, choices and row menus of the channel spreadsheet,
// each turned into one request to the page.
#include <cmath>

#include "app/core/cZelGuiMainData.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/zelMainSpreadSheetKinds.h"
#include "base/localeNumbers.h"
#include "base/text/cFormNumberText.h"
#include "base/text/cOxString.h"
#include "devices/model/cDevice.h"
#include "gui/treegrid/wxTreeGridDataWindowImpl.h"

using ox3::cDeviceProperty;
using namespace zelMainSpreadSheet;

namespace {

// One unit ending a user may type. The text is lower case because the typed text is lowered before
// the comparison; factor turns the typed number into amperes or volts.
struct unitSuffix {
  const char* text;
  double factor;
};

// The first match wins, so the longer suffixes come before their tails.
constexpr unitSuffix kSuffixes[] = {{"ma", 1e-3}, {"ua", 1e-6}, {"na", 1e-9}, {"a", 1.0},
                                    {"m", 1e-3},  {"u", 1e-6},  {"n", 1e-9},  {"kv", 1e3},
                                    {"k", 1e3},   {"v", 1.0}};

// Factor from a display unit to the base unit, so 5 shown in mA becomes 0.005. Units not listed,
// unit_none among them, leave the number as it is.
double factorOfUnit(ox3::deviceProperty::property_unit_type unit) {
  switch (unit) {
    case ox3::deviceProperty::unit_mA:
      return 1e-3;
    case ox3::deviceProperty::unit_uA:
      return 1e-6;
    case ox3::deviceProperty::unit_nA:
      return 1e-9;
    default:
      return 1.0;
  }
}

// Row menu commands are counted from the firstId the grid hands out. The two fixed ones must stay
// below kFirstDeviceCommand, since every command from there on is looked up in the device's own
// menu.
constexpr unsigned kRemoveDeviceCommand = 17;
constexpr unsigned kMessageRequest = zel::act_status_message_request;
constexpr long long kErrorSeverity = 3;
constexpr unsigned kShowSettingsCommand = 18;
constexpr unsigned kFirstDeviceCommand = 77;

// A typed text that is not a value is written nowhere; the user learns which
// text and which channel, since the cell shows its old value again.
std::string rowTarget(const zelMainTreeGrid::cChannel& row) {
  // Names the row in a message by the device's prefix for its indices, or by the row's own name
  // when it has no device.
  const cDeviceProperty& at = row.mRow;
  return row.mDevice != nullptr ? row.mDevice->generateDevicePrefix(at.crateIndex, at.slotIndex, at.channelIndex)
                                : at.name;
}

void reportUnreadableText(cZelVirtual& callBack, const zelMainTreeGrid::cChannel& row, const std::string& text) {
  cZelAction message(kMessageRequest, kErrorSeverity,
                     "\"" + text + "\" is not a value: nothing was written to " + rowTarget(row) + ".");
  callBack.zelVirtualCallBack(message);
}

// Where a comma may stand between thousands, a text it can be read both
// ways in is written nowhere: the user learns both readings.
void reportTwoReadings(cZelVirtual& callBack, const zelMainTreeGrid::cChannel& row, const std::string& text,
                       double grouped, double decimal) {
  cZelAction message(kMessageRequest, kErrorSeverity,
                     "\"" + text + "\" could be " + ox3::cFormShortReal(grouped) + " or " +
                         ox3::cFormShortReal(decimal) + ": nothing was written to " + rowTarget(row) + ".");
  callBack.zelVirtualCallBack(message);
}

// A value the channel cannot take is refused as an unreadable text is.
void reportValueOutOfReach(cZelVirtual& callBack, const zelMainTreeGrid::cChannel& row, const std::string& text) {
  cZelAction message(kMessageRequest, kErrorSeverity,
                     "\"" + text + "\" is below 0, which the channel cannot take: nothing was written to " +
                         rowTarget(row) + ".");
  callBack.zelVirtualCallBack(message);
}

}  // namespace

// Checks only the given row number; a row that has moved elsewhere is not searched for and gives
// nullptr. The pointer leads into rows_, so it must not be kept across a rebuild.
zelMainTreeGrid::cChannel* cZelMainSpreadSheet::findRowWithIdentity(unsigned row,
                                                                    const cDeviceProperty& identity) {
  if (row >= rows_.size() || !rows_[row].checkSameIdentity(identity)) return nullptr;
  return &rows_[row];
}

void cZelMainSpreadSheet::rememberEditedCell(unsigned column, unsigned row) {
  // Cleared before the range check, so that a cell outside the table leaves no memory of an
  // earlier editor behind.
  editorCellType_ = ox3::deviceProperty::type_undefined;
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return;
  editorRowIdentity_ = rows_[row].mRow;
  editorCellType_ = rows_[row].mCells[column].type;
}

cDeviceProperty* cZelMainSpreadSheet::editedCell(unsigned column, unsigned row) {
  // While discardingEdit_ is set no cell is handed out, which keeps the text of an editor closed
  // by a rebuild from being written.
  if (discardingEdit_ || row >= rows_.size() || column >= rows_[row].mCells.size()) return nullptr;
  cDeviceProperty& cell = rows_[row].mCells[column];
  // With type_undefined no editor is remembered and the range check alone decides. Otherwise both
  // the row's identity and the column's type must still match, because a rebuild can change the
  // rows as well as the columns.
  if (editorCellType_ != ox3::deviceProperty::type_undefined &&
      (!rows_[row].checkSameIdentity(editorRowIdentity_) || cell.type != editorCellType_))
    return nullptr;
  return &cell;
}

void cZelMainSpreadSheet::treeGridVirtualTextEditorShown(bool shown) {
  // Opening stores which cell is edited; closing, or having no data window to ask, forgets it.
  if (shown && dataWindow != nullptr)
    rememberEditedCell(dataWindow->getEditedColumn(), dataWindow->getEditedRow());
  else
    editorCellType_ = ox3::deviceProperty::type_undefined;
}

bool cZelMainSpreadSheet::treeGridVirtualIsEditable(unsigned column, unsigned row) {
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return false;
  if (rows_[row].mRow.type == kSerialConnection) return false;
  return rows_[row].mCells[column].writable;
}

// The row's kind decides how far the write reaches. The caller's property is changed in place: it
// gets the indices of that level, while a system row leaves them untouched.
bool cZelMainSpreadSheet::sendEdit(const zelMainTreeGrid::cChannel& row, cDeviceProperty& property) {
  cZelAction request;
  const cDeviceProperty& at = row.mRow;
  if (at.type == kSystem) {
    request.type = zel::act_write_all_system_channels_request;
  } else if (checkIsCrateKind(at.type)) {
    request.type = zel::act_write_all_crate_channels_request;
    property.crateIndex = at.crateIndex;
  } else if (at.type == kModule) {
    request.type = zel::act_write_all_module_channels_request;
    property.crateIndex = at.crateIndex;
    property.slotIndex = at.slotIndex;
    // The module request addresses no single channel, so an index the cell may have carried is
    // taken out.
    property.channelIndex = cDeviceProperty::noIndex;
  } else {
    request.type = zel::act_write_device_request;
    property.crateIndex = at.crateIndex;
    property.slotIndex = at.slotIndex;
    property.channelIndex = at.channelIndex;
  }
  request.mProperties.push_back(property);
  callBack_.zelVirtualCallBack(request);
  // The answer is read from the same action object that was sent, so the page has to leave its
  // result there before the callback returns.
  return request.getIntReturnValueAsBool(0, false);
}

void cZelMainSpreadSheet::showValueBeingWritten(const cDeviceProperty& written, double value) {
  // The confirmation runs a loop of its own, in which ticks may have
  // rebuilt the rows.
  for (zelMainTreeGrid::cChannel& row : rows_) {
    // Rows are found by their indices and not by a row number or reference from before the write.
    // If the channel is no longer listed, nothing is noted.
    if (row.mRow.type != kChannel || row.mRow.crateIndex != written.crateIndex ||
        row.mRow.slotIndex != written.slotIndex || row.mRow.channelIndex != written.channelIndex)
      continue;
    for (cDeviceProperty& cell : row.mCells) {
      if (cell.type != written.type) continue;
      // Noted before the assignment below, while the cell still holds its previous value.
      pendingWrites_.note(cell, value, row.mDevice);
      cell.realValue = value;
    }
  }
  dataChanged(false, false);
}

// Turns a typed text into a write: strip the unit, read the number, scale it to the base unit,
// check it, send it. "2.5 mA" becomes "2.5 ma", matches "ma" before "a", leaves "2.5" and gives
// 0.0025. Each refusal returns before anything is sent.
void cZelMainSpreadSheet::treeGridVirtualSetStringValue(unsigned column, unsigned row,
                                                        const std::string& text) {
  const cDeviceProperty* cell = editedCell(column, row);
  if (cell == nullptr) return;
  const zelMainTreeGrid::cChannel& r = rows_[row];
  // Work goes on in a copy, so the cell keeps its old value until the device has taken the new
  // one.
  cDeviceProperty copy = *cell;
  ox3::cOxString typed(text);
  typed.lowerCase();
  typed.trim();
  double factor = 1.0;
  bool suffixed = false;
  for (const unitSuffix& suffix : kSuffixes) {
    if (!typed.endsWith(suffix.text)) continue;
    // Cuts off the unit; the trim after it removes the blank between number and unit.
    typed.resize(typed.size() - std::char_traits<char>::length(suffix.text));
    typed.trim();
    factor = suffix.factor;
    suffixed = true;
    break;
  }
  const ox3::cTypedReal reading = ox3::readTypedReal(typed);
  if (reading.read == ox3::cTypedReal::outcome::twoReadings) {
    reportTwoReadings(callBack_, r, text, reading.grouped, reading.decimal);
    return;
  }
  if (reading.read != ox3::cTypedReal::outcome::number) {
    reportUnreadableText(callBack_, r, text);
    return;
  }
  const double number = reading.value;
  // A number without a unit is in the unit its column's header names: the
  // chosen Iset unit for the currents that follow it, else the cell's own
  // (Iset_1 in mA, Iset_2 in uA, Isoft).
  if (!suffixed) {
    // The measured current is left out here because it does not follow the Iset unit; it is scaled
    // by its cell's own factor below.
    if (checkIsCurrentType(copy.type) && copy.type != kImeas)
      factor = factorOfUnit(r.mHardwareType == zelMainTreeGrid::hardware_low_voltage ? unitIsetLv_ : unitIsetHv_);
    else
      factor = copy.getNormFactor();
  }
  const double value = number * factor;
  // Scaling can overflow: 1e308 typed with "kV" becomes infinite. NaN has to be stopped here too,
  // as it would pass the comparison with 0 below.
  if (!std::isfinite(value)) {
    reportUnreadableText(callBack_, r, text);
    return;
  }
  // Only output set values are held to this limit; 0 itself is accepted.
  if (checkIsOutputSetValue(copy.type) && value < 0.0) {
    reportValueOutOfReach(callBack_, r, text);
    return;
  }
  copy.realValue = value;
  // When the write is not taken, nothing is noted as pending and the cell goes on showing its old
  // value.
  if (!sendEdit(r, copy)) return;
  if (r.mRow.type == kChannel)
    showValueBeingWritten(copy, value);
  else
    noteWriteForChannelsOf(r.mRow, copy.type, value);
}

// noIndex stands for any crate or slot. A module row with crate 2 and slot 5 reaches the channels
// of that slot, a crate row all slots of its crate, a system row everything. Other row kinds note
// nothing.
void cZelMainSpreadSheet::noteWriteForChannelsOf(const cDeviceProperty& row, ox3::deviceProperty::property_type type,
                                                 double value) {
  constexpr uint32_t kAny = cDeviceProperty::noIndex;
  if (row.type == kSystem)
    pendingWrites_.noteForChannelsWithin(kAny, kAny, type, value);
  else if (checkIsCrateKind(row.type))
    pendingWrites_.noteForChannelsWithin(row.crateIndex, kAny, type, value);
  else if (row.type == kModule)
    pendingWrites_.noteForChannelsWithin(row.crateIndex, row.slotIndex, type, value);
}

void cZelMainSpreadSheet::treeGridVirtualToggleBooleanValue(unsigned column, unsigned row) {
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return;
  cDeviceProperty copy = rows_[row].mCells[column];
  if (!copy.checkIsFlag() || copy.type != kOnOff) return;
  copy.toogleBoolValue();
  // A click sends the switch command of the row's level, never the flag.
  cDeviceProperty command;
  // The copy was already toggled, so it holds the wanted state: a cleared flag becomes true and
  // sends kSwitchOn. The command starts without indices, which sendEdit fills in from the row.
  command.type = copy.getBoolValue() ? kSwitchOn : kSwitchOff;
  sendEdit(rows_[row], command);
}

void cZelMainSpreadSheet::treeGridVirtualGetEnumValues(unsigned column, unsigned row,
                                                       std::vector<std::string>& texts,
                                                       std::vector<bool>& enabled) {
  // Emptied first, so that a cell outside the table or one that is no enumeration offers no
  // choices.
  texts.clear();
  enabled.clear();
  if (row >= rows_.size() || column >= rows_[row].mCells.size()) return;
  // The choice menu runs a loop of its own while ticks go on.
  rememberEditedCell(column, row);
  const cDeviceProperty& cell = rows_[row].mCells[column];
  if (!cell.checkIsEnum()) return;
  if (rows_[row].mDevice != nullptr) {
    // The device names its own choices. A row without a device has choices only for kOnOff, with
    // off at position 0 and on at position 1.
    rows_[row].mDevice->deviceVirtualGetEnumValues(cell, texts, enabled);
  } else if (cell.type == kOnOff) {
    texts = {"Switch channels off for entrire system", "Switch channels on for entrire system"};
    enabled = {true, true};
  }
}

void cZelMainSpreadSheet::treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) {
  const cDeviceProperty* cell = editedCell(column, row);
  // Forgotten only after editedCell has compared against it; the other way round, the check for a
  // replaced row would be skipped.
  editorCellType_ = ox3::deviceProperty::type_undefined;
  if (cell == nullptr || !cell->checkIsEnum() || cell->type != kOnOff) return;
  cDeviceProperty copy = *cell;
  copy.setIntegerValue(static_cast<int>(value));
  cZelAction request(rows_[row].mRow.type == kSystem ? 203 : 202, copy);
  callBack_.zelVirtualCallBack(request);
}

void cZelMainSpreadSheet::treeGridVirtualAppendMenuItemsToRowMenu(unsigned row, ox3::cOxMenuEntry& menu,
                                                                  unsigned firstId) {
  // The previous menu's device and row are dropped first, since the early return below opens no
  // menu for this row.
  menuDevice_ = nullptr;
  menuRowIdentity_.clear();
  menuRowIdentity_.type = ox3::deviceProperty::type_undefined;
  if (data_.mFlagUsedInQuarnZozZuzControl || row >= rows_.size()) return;
  const cDeviceProperty& property = rows_[row].mRow;
  menuRowIdentity_ = property;
  menuFirstId_ = firstId;
  menuDevice_ = data_.findCrate(property.crateIndex);
  if (data_.checkIfBrowserIsUsed() && menuDevice_ != nullptr) {
    deviceMenu_.clear();
    // The device's entries are numbered from firstId plus 77, so with a firstId of 1000 they begin
    // at 1077. The fixed entries further down are not added for such a row, even when the device
    // offers no menu.
    if (menuDevice_->deviceVirtualGetDeviceMenu(property, deviceMenu_.mRoot, menuOptions_))
      deviceMenu_.createContextMenu(property, menu, static_cast<long>(firstId) + kFirstDeviceCommand);
    return;
  }
  if (checkIsCrateKind(property.type)) {
    // A device that vetoes its closing leaves the entry visible but disabled; without a device
    // there is no veto.
    const bool veto = menuDevice_ != nullptr && menuDevice_->lockAndGetFlagVetoClosingOfDevice();
    menu.pushItem(firstId + kRemoveDeviceCommand, "Remove Device", !veto);
  }
  if (data_.checkIfOnlyOverviewIsUsed() && property.type != kSystem)
    menu.pushItem(firstId + kShowSettingsCommand, "Show Settings", true);
}

void cZelMainSpreadSheet::treeGridVirtualExecuteRowMenuAction(unsigned row, unsigned command) {
  // The menu belongs to the row it opened on; a rebuild may have put
  // another channel at that number since.
  const zelMainTreeGrid::cChannel* r = findRowWithIdentity(row, menuRowIdentity_);
  if (r == nullptr) return;
  const cDeviceProperty& property = r->mRow;
  if (command == kRemoveDeviceCommand) {
    callBack_.zelVirtualCallBack(zel::act_remove_device, static_cast<int>(property.crateIndex));
  } else if (command == kShowSettingsCommand) {
    cZelAction request;
    // Connection rows ask for the crate settings by crate index; the other kinds derive their
    // request from the row's property.
    if (property.type == kSerialConnection || property.type == kCanConnection) {
      request = cZelAction(zel::act_show_crate_settings_request,
                           static_cast<long long>(property.crateIndex));
    } else {
      request.fromProperty(property);
      request.convertToShowSettingsCallbackAction();
    }
    // A row for which the conversion yields no action sends nothing.
    if (request.type != zel::act_none) callBack_.zelVirtualCallBack(request);
  } else if (command >= kFirstDeviceCommand) {
    cDeviceProperty chosen;
    // The device menu was built with full ids, so firstId is added back: command 77 with a firstId
    // of 1000 is looked up as 1077. An id it does not know writes nothing.
    if (deviceMenu_.getActionForEvent(static_cast<long>(command + menuFirstId_), chosen)) {
      cZelAction request(zel::act_write_device_request, chosen);
      callBack_.zelVirtualCallBack(request);
    }
  }
}
