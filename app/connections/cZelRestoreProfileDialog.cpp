/*
 * Matches the modules of a loaded profile to the connected devices and writes the chosen values to
 * them. The grid pairs them by serial number when it is built and lets the user change each
 * pairing. It shows three rows per entry, so row / 3 is the entry and row % 3 the line, and its
 * vectors for serial, kind, choice and match run parallel to the entries. On Ok the ticked value
 * groups are read from the flags panel, the grid hands one write action per matched entry to the
 * call-back, and the watch is given the whole batch to sum up later.
 */
#include "app/connections/cZelRestoreProfileDialog.h"

#include <algorithm>

#include "app/connections/cZelProfileWrites.h"
#include "app/core/cZelGuiMainData.h"
#include "app/core/zelDialogParts.h"
#include "devices/model/cDevice.h"
#include "gui/framework/cOxBoxSizer.h"

namespace zelRestoreProfileDialog {

namespace {

constexpr auto kind(int value) { return static_cast<ox3::deviceProperty::property_type>(value); }
// Indexed by the values of match_: 0 for no match, 2 for an equal serial number, 3 for an equal
// device kind only. The order of the identifiers is therefore tied to those numbers.
constexpr unsigned kIconIds[4] = {96, 131, 97, 154};

// A refusal or a summary that nothing was written.
constexpr int kToldSeverity = 2;

// Puts ", " between the names: "A" and "B" give "A, B", and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

// --- grid ---

cZelRestoreGrid::cZelRestoreGrid(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                                 std::vector<zelMainTreeGrid::cChannel>& entries, cZelProfileWrites& writes)
    : wxTreeGridImpl(parent, *this, 0, 0, 100, 100),
      data_(data),
      callBack_(callBack),
      entries_(entries),
      writes_(writes) {
  setEnableRowHeader(false);
  treeMode = true;
  for (size_t i = 0; i < icons_.size(); ++i) icons_[i].createFromBitmapId(getRoot(), kIconIds[i], false, 0xFFFFFF);
  // The text for "no match" takes place 0, so a number in chosen_ is at once the index into
  // choices_ and the module's place in the profile plus one: modules[0] is choice 1.
  choices_.assign(1, "<no profile matched>");
  for (const auto& module : data_.mSavedProfile.modules) choices_.push_back(module.moduleName);
  const size_t n = entries_.size();
  // All four vectors get their full length before the loop. An entry without a device is skipped
  // there and keeps these defaults: no serial, kind 10, nothing chosen, no match.
  serial_.assign(n, std::string());
  kind_.assign(n, 10);
  chosen_.assign(n, 0);
  match_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    zelMainTreeGrid::cChannel& entry = entries_[i];
    if (entry.mDevice == nullptr) continue;
    // The entry's own row is refreshed first. The two queries below work on copies of it with
    // another type, so the row itself keeps its type.
    entry.mDevice->deviceVirtualUpdateData(entry.mRow);
    ox3::cDeviceProperty serial = entry.mRow;
    serial.type = kind(397);
    // Cleared so that text copied from the row cannot pass for a serial number.
    serial.text.clear();
    if (entry.mDevice->deviceVirtualUpdateData(serial)) serial_[i] = serial.text;
    ox3::cDeviceProperty deviceKind = entry.mRow;
    deviceKind.type = kind(93);
    deviceKind.dataType = ox3::deviceProperty::data_uint64;
    deviceKind.integerValue = 10;
    // The same 10 that kind_ was filled with: a failed query or conversion leaves the entry at
    // that default.
    unsigned value = 10;
    if (entry.mDevice->deviceVirtualUpdateData(deviceKind) && deviceKind.getValueAsInteger(value)) kind_[i] = value;
    // Entries are settled in order, and only those before i count as having taken a module. The
    // serial must be stored by now, and a later entry cannot displace an earlier one.
    chosen_[i] = firstFreeModuleWithSerial(serial_[i], i);
    if (chosen_[i] != 0) match_[i] = 2;
  }
  for (size_t i = 0; i < n; ++i) {
    wxTreeGridExpander e;
    e.expanded = true;
    // The expanders form a chain at one level. Three entries start at rows 0, 3 and 6, with next
    // links 1, 2, 0 and previous links 0, 0, 1; the ends of the chain hold 0.
    e.totalPermutedRow = static_cast<uint32_t>(3 * i);
    e.nbRows = 3;
    e.level = 0;
    e.nextIdentical = i + 1 < n ? static_cast<uint32_t>(i + 1) : 0;
    e.previousIdentical = static_cast<uint32_t>(i == 0 ? 0 : i - 1);
    addExpander(e);
  }
  effectiveNbOfRows = static_cast<unsigned>(3 * n);
  // Every row is measured: a cell shows its text whole.
  nbOfRowsForColWidth = effectiveNbOfRows;
  dataChanged(false, true);
}

// Gives the number (from 1) of the first module with this serial that no earlier entry has chosen,
// or 0 when none has it. If all of them are taken, the first is given again: with the serial on
// modules 1 and 3, three such devices get 1, 3 and 1. An empty serial matches nothing, so that a
// device and a module both lacking a number are not paired.
unsigned cZelRestoreGrid::firstFreeModuleWithSerial(const std::string& serial, size_t before) const {
  if (serial.empty()) return 0;
  unsigned first = 0;
  const auto& modules = data_.mSavedProfile.modules;
  for (size_t m = 0; m < modules.size(); ++m) {
    if (modules[m].moduleIdentification != serial) continue;
    const auto number = static_cast<unsigned>(m + 1);
    if (first == 0) first = number;
    if (std::find(chosen_.begin(), chosen_.begin() + static_cast<std::ptrdiff_t>(before), number) ==
        chosen_.begin() + static_cast<std::ptrdiff_t>(before))
      return number;
  }
  return first;
}

unsigned cZelRestoreGrid::treeGridVirtualGetNumberOfRows() const { return static_cast<unsigned>(3 * entries_.size()); }

std::string cZelRestoreGrid::treeGridVirtualGetColHeaderLabel(unsigned column) const {
  static const char* const labels[] = {"   ", "Device", "Matched Profile"};
  return column < 3 ? labels[column] : std::string();
}

// Turns the choice, counted from 1, into a pointer to the module; 0 or a number beyond the profile
// gives null. The pointer leads into the profile's own vector and holds only while that vector is
// unchanged.
const zelSavedProfile::cModuleProfile* cZelRestoreGrid::chosenModule(size_t entry) const {
  const unsigned chosen = getChosen(entry);
  const auto& modules = data_.mSavedProfile.modules;
  return chosen >= 1 && chosen <= modules.size() ? &modules[chosen - 1] : nullptr;
}

std::string cZelRestoreGrid::treeGridVirtualGetValue(unsigned column, unsigned row) {
  const size_t entry = row / 3;
  if (entry >= entries_.size() || column > 2) return std::string();
  const unsigned line = row % 3;
  if (column == 0) return line == 0 ? "Device Name" : line == 1 ? "Serial Number" : "Device Type";
  if (column == 1) {
    if (line == 0) return entries_[entry].mRow.name;
    if (line == 1) return serial_[entry];
    return ox3::cDevice::getInterfaceTypeAsString(kind_[entry]);
  }
  // Read from choices_ and not from the module, so that choice 0 shows its "no profile matched"
  // text.
  if (line == 0) return chosen_[entry] < choices_.size() ? choices_[chosen_[entry]] : std::string();
  const zelSavedProfile::cModuleProfile* module = chosenModule(entry);
  if (module == nullptr) return std::string();
  return line == 1 ? module->moduleIdentification : module->getDeviceType();
}

// Measures every text that column 2 could come to show, not just the current ones, so the column
// still fits after another module is chosen. Widths are compared as drawn, not by number of
// characters; starting at -1 lets even a text of zero width be taken.
std::string cZelRestoreGrid::treeGridVirtualGetValueForColWidthComputation(unsigned column) {
  if (column != 2) return std::string();
  std::string widest;
  int widestWidth = -1;
  const auto consider = [&](const std::string& text) {
    int width = 0, height = 0;
    getWidgetTextExtent(text, width, height);
    if (width > widestWidth) {
      widestWidth = width;
      widest = text;
    }
  };
  for (const std::string& choice : choices_) consider(choice);
  for (const auto& module : data_.mSavedProfile.modules) {
    consider(module.moduleIdentification);
    consider(module.getDeviceType());
  }
  return widest;
}

// Column 2 mixes a drop-down list with plain text, so its type is settled cell by cell in
// treeGridVirtualGetCellDataType.
treeGridVirtual::data_type cZelRestoreGrid::treeGridVirtualGetColType(unsigned column) const {
  return column == 2 ? treeGridVirtual::type_per_cell : treeGridVirtual::type_text;
}

treeGridVirtual::data_type cZelRestoreGrid::treeGridVirtualGetCellDataType(unsigned column, unsigned row) {
  return column == 2 && row % 3 == 0 ? treeGridVirtual::type_enum : treeGridVirtual::type_text;
}

// The bitmap belongs to the grid and is only lent out. Cells other than the first line of column 0
// have none.
gtkOxBitmap* cZelRestoreGrid::treeGridVirtualGetBitmap(unsigned column, unsigned row) {
  const size_t entry = row / 3;
  if (column != 0 || row % 3 != 0 || entry >= match_.size() || match_[entry] >= icons_.size()) return nullptr;
  return &icons_[match_[entry]];
}

// Has to name the same cells as treeGridVirtualGetCellDataType and the getter and setter of the
// integer value: the first line of each entry in column 2.
bool cZelRestoreGrid::treeGridVirtualIsEditable(unsigned column, unsigned row) {
  return column == 2 && row % 3 == 0;
}

long long cZelRestoreGrid::treeGridVirtualGetIntegerValue(unsigned column, unsigned row) {
  return column == 2 && row % 3 == 0 ? getChosen(row / 3) : 0;
}

void cZelRestoreGrid::treeGridVirtualSetIntegerValue(unsigned column, unsigned row, long long value) {
  const size_t entry = row / 3;
  if (column != 2 || row % 3 != 0 || entry >= entries_.size()) return;
  // Stored before chosenModule is called, which reads it back. A negative value counts as "no
  // match".
  chosen_[entry] = value < 0 ? 0 : static_cast<unsigned>(value);
  match_[entry] = 0;
  const zelSavedProfile::cModuleProfile* module = chosenModule(entry);
  if (value <= 0 || module == nullptr) return;
  // The order of the two tests matters: an equal serial number overrides an equal kind. A module
  // of the same kind with another serial gives 3, one with the same serial gives 2 whatever its
  // kind, and one that shares neither stays at 0.
  if (module->deviceKind == kind_[entry]) match_[entry] = 3;
  if (!module->moduleIdentification.empty() && module->moduleIdentification == serial_[entry]) match_[entry] = 2;
}

void cZelRestoreGrid::treeGridVirtualGetEnumValues(unsigned column, unsigned row, std::vector<std::string>& texts,
                                                   std::vector<bool>& enabled) {
  if (column != 2 || row % 3 != 0) return;
  // The position in this list is the value that comes back through treeGridVirtualSetIntegerValue.
  // All choices stay enabled, including modules already chosen elsewhere, so one module's values
  // can go to several devices.
  texts = choices_;
  enabled.assign(texts.size(), true);
}

bool cZelRestoreGrid::treeGridVirtualGetCellColours(unsigned column, unsigned row, bool, unsigned& foreground,
                                                    unsigned& background) {
  cOxSystemSettings& settings = systemSettings();
  foreground = settings.getSystemColor(oxSystemSettings::color_type(11));
  background = settings.getSystemColor(oxSystemSettings::color_type(0));
  const size_t entry = row / 3;
  const zelSavedProfile::cModuleProfile* module = column == 2 ? chosenModule(entry) : nullptr;
  // Only the serial and type lines of a chosen module are coloured; for other cells the answer is
  // false.
  if (module == nullptr || row % 3 == 0) return false;
  // Two empty serial numbers do not count as fitting, in keeping with firstFreeModuleWithSerial.
  const bool fits = row % 3 == 1 ? !serial_[entry].empty() && serial_[entry] == module->moduleIdentification
                                 : kind_[entry] == module->deviceKind;
  background = settings.getSystemColor(oxSystemSettings::color_type(fits ? 6 : 7));
  return true;
}

// Needs an entry with a chosen module, since the pointer is followed unchecked. Appends the
// module's values, converted for the device's kind and addressed to its crate and slot, to writes,
// and the names of those that kind has no place for to unplaced.
void cZelRestoreGrid::collectWrites(size_t entry, bool voltages, bool currents, bool flags, bool ramps,
                                    std::vector<ox3::cDeviceProperty>& writes,
                                    std::vector<std::string>& unplaced) const {
  const zelSavedProfile::cModuleProfile& module = *chosenModule(entry);
  const ox3::cDeviceProperty& at = entries_[entry].mRow;
  const uint32_t target = kind_[entry];
  // A converted value of undefined type is one without a place on the target. Its name is noted
  // once, even when several channels lack the same value.
  const auto take = [&](const ox3::cDeviceProperty& value, const std::string& name) {
    if (value.type != ox3::deviceProperty::type_undefined) writes.push_back(value);
    else if (std::find(unplaced.begin(), unplaced.end(), name) == unplaced.end()) unplaced.push_back(name);
  };
  ox3::cDeviceProperty scratch;
  for (size_t j = 0; j < module.channels.size(); ++j) {
    const zelSavedProfile::cChannelProfile& channel = module.channels[j];
    scratch.crateIndex = at.crateIndex;
    scratch.slotIndex = at.slotIndex;
    // Channels are paired by position: the profile's channel j is written to the device's channel
    // j.
    scratch.channelIndex = static_cast<uint32_t>(j);
    // The conversion ends the loop once the index is past the last value. The group filter comes
    // after it, so a value of an unticked group is neither written nor reported as having no
    // place.
    for (unsigned index = 0; channel.convertToProperty(index, scratch, target); ++index)
      if (channel.checkTypeMatches(index, voltages, currents, flags, ramps)) take(scratch, channel.getValueName(index));
  }
  scratch.crateIndex = at.crateIndex;
  scratch.slotIndex = at.slotIndex;
  // The scratch property still holds the last channel's index here; without this, the values of
  // the whole module would be addressed to that channel.
  scratch.channelIndex = ox3::cDeviceProperty::noIndex;
  for (unsigned index = 0; module.convertToProperty(index, scratch, target); ++index)
    if (module.checkTypeMatches(index, voltages, currents, flags, ramps)) take(scratch, module.getValueName(index));
}

// Falls back on the profile's module name when the row has none, and then needs a chosen module.
std::string cZelRestoreGrid::entryName(size_t entry) const {
  const std::string& shown = entries_[entry].mRow.name;
  return shown.empty() ? chosenModule(entry)->moduleName : shown;
}

// Hands the writes over entry by entry. An entry with a chosen module is watched even if no value
// was left to write or it has no device; without any such entry, a single line says that none was
// matched.
void cZelRestoreGrid::applyProfile(bool voltages, bool currents, bool flags, bool ramps) {
  // The user has just confirmed the whole profile: one question per
  // module would only repeat it.
  const bool confirm = data_.mFlagConfirmWrites;
  // The user's setting is kept in confirm and put back after the loop, ahead of both ways out.
  data_.mFlagConfirmWrites = false;
  std::vector<zelProfileWrites::cModuleWrites> watched;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (chosenModule(i) == nullptr) continue;
    cZelAction write(zel::act_write_device_request);
    std::vector<std::string> unplaced;
    collectWrites(i, voltages, currents, flags, ramps, write.mProperties, unplaced);
    zelProfileWrites::cModuleWrites module;
    module.name = entryName(i);
    // Counted before the action is handed over, so that the summary compares against what was
    // asked for.
    module.values = write.mProperties.size();
    if (ox3::cDevice* device = entries_[i].mDevice) {
      module.deviceId = device->mDeviceId;
      module.counted = device->deviceVirtualCountsWriteOutcomes();
      // Opened before the writes are handed: the reading thread may answer
      // the first at once.
      if (module.counted) module.tag = device->mWriteOutcomes.open();
      // A device that does not count outcomes leaves the tag at kNoTag, and its values carry that.
      for (ox3::cDeviceProperty& value : write.mProperties) value.writeTag = module.tag;
    }
    // Said before the write goes out; the values that do have a place are still written.
    if (!unplaced.empty()) {
      cZelAction told = zelProfileWrites::lineOf(module.deviceId, kToldSeverity,
                                                 "The profile's " + joined(unplaced) + " of " +
                                                     chosenModule(i)->getDeviceType() + " have no place on " +
                                                     module.name + ": not written.");
      callBack_.zelVirtualCallBack(told);
    }
    callBack_.zelVirtualCallBack(write);
    // The answer comes back inside the action, so it can only be read after the call.
    module.handed = write.getIntReturnValueAsBool(0, false);
    watched.push_back(std::move(module));
  }
  data_.mFlagConfirmWrites = confirm;
  if (!watched.empty()) {
    // The opened tags go along with the batch, and releasing them is the watch's task from here
    // on.
    writes_.watch(std::move(watched));
    return;
  }
  cZelAction told = zelProfileWrites::lineOf(oneDeviceOfEntries(), kToldSeverity,
                                             "The profile was applied to no device: none was matched.");
  callBack_.zelVirtualCallBack(told);
}

// Answers 0 when there are no entries, when one has no device or when they are on different
// devices; lineOf then makes the line one of the whole system.
uint32_t cZelRestoreGrid::oneDeviceOfEntries() const {
  const uint32_t first = entries_.empty() || entries_.front().mDevice == nullptr ? 0 : entries_.front().mDevice->mDeviceId;
  for (const zelMainTreeGrid::cChannel& entry : entries_)
    if (entry.mDevice == nullptr || entry.mDevice->mDeviceId != first) return 0;
  return first;
}

std::vector<std::string> cZelRestoreGrid::getUnmatchedProfileModules() const {
  std::vector<std::string> unmatched;
  const auto& modules = data_.mSavedProfile.modules;
  for (size_t m = 0; m < modules.size(); ++m) {
    if (std::find(chosen_.begin(), chosen_.end(), static_cast<unsigned>(m + 1)) != chosen_.end()) continue;
    const zelSavedProfile::cModuleProfile& module = modules[m];
    // The serial number is added only if the name does not contain it already: "A" with 123 gives
    // "A (123)", while "A 123" stays as it is.
    const bool numbered = !module.moduleIdentification.empty() &&
                          module.moduleName.find(module.moduleIdentification) == std::string::npos;
    unmatched.push_back(module.moduleName + (numbered ? " (" + module.moduleIdentification + ")" : ""));
  }
  return unmatched;
}

// --- flags ---

cZelRestoreFlags::cZelRestoreFlags(gtkOxWidget* parent, cZelGuiMainData& data)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0) {
  bool voltages = false, currents = false, flags = false, ramps = false;
  data.mSavedProfile.getFlagsForRestoreDialog(voltages, currents, flags, ramps);
  voltages_ = new gtkOxCheckBox(this, "Load voltages.", voltages, kLoadVoltages);
  currents_ = new gtkOxCheckBox(this, "Load currents.", currents, kLoadCurrents);
  ramps_ = new gtkOxCheckBox(this, "Load ramp speeds.", ramps, kLoadRamps);
  // Starts unticked even when the profile offers flags, unlike the other three, so flags and masks
  // are written only after the user asks for them.
  flags_ = new gtkOxCheckBox(this, "Load flags and masks.", false, kLoadFlags);
  // A group the profile does not offer is both unticked and disabled, so getFlags reports it as
  // false.
  voltages_->enableWidget(voltages);
  currents_->enableWidget(currents);
  ramps_->enableWidget(ramps);
  flags_->enableWidget(flags);
  auto* sizer = new cOxBoxSizer(4, 1);
  sizer->maxPaddingVer = 2;
  sizer->maxPaddingHor = 2;
  for (gtkOxCheckBox* box : {voltages_, currents_, ramps_, flags_}) sizer->addManagedWidget(box);
  setBoxSizer(sizer);
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width, height);
}

// The four references share one type, so the compiler would not notice a swap. The order voltages,
// currents, flags, ramps runs through applyProfile and collectWrites to checkTypeMatches, and
// differs from the order on screen.
void cZelRestoreFlags::getFlags(bool& voltages, bool& currents, bool& flags, bool& ramps) const {
  voltages = voltages_->isChecked();
  currents = currents_->isChecked();
  flags = flags_->isChecked();
  ramps = ramps_->isChecked();
}

void cZelRestoreFlags::on_commandEvent(long) {}

// --- content ---

cZelRestore::cZelRestore(gtkGenericDialog* dialog, cZelGuiMainData& data, cZelVirtual& callBack,
                         std::vector<zelMainTreeGrid::cChannel>& entries, cZelProfileWrites& writes)
    : cOxDialogMain(dialog) {
  setWidgetLabel("cZelProfile");
  gtkOxWidget* text = zelDialogParts::createLabel(this, "The loaded profile wil be applied as follows:");
  grid_ = new cZelRestoreGrid(this, data, callBack, entries, writes);
  // Asked once, after the grid's constructor has done its matching. The label tells of that state
  // and is not rebuilt here when the user chooses differently.
  const std::vector<std::string> unmatched = grid_->getUnmatchedProfileModules();
  if (!unmatched.empty())
    unmatched_ = zelDialogParts::createLabel(
        this, "No connected device matches: " + joined(unmatched) + ".");
  flags_ = new cZelRestoreFlags(this, data);
  std::vector<gtkOxButton*> buttons;
  gtkOxWidget* bar = zelDialogParts::createButtonRow(this, {{"Cancel", kCancel}, {"Ok", kOk}}, buttons);
  // The row count has to agree with the widgets added below, of which the label for unmatched
  // modules is optional.
  auto* sizer = new cOxBoxSizer(unmatched_ != nullptr ? 5 : 4, 1);
  sizer->maxPaddingVer = 2;
  sizer->maxPaddingHor = 2;
  sizer->setOffset(10, 10, 10, 10);
  sizer->setGrowableDefaults(false, true);
  sizer->addManagedWidget(text);
  sizer->addManagedWidget(grid_);
  if (unmatched_ != nullptr) sizer->addManagedWidget(unmatched_);
  sizer->addManagedWidget(flags_);
  sizer->addManagedWidget(bar);
  // Row 1 is the grid with or without that label, because the label is added after it.
  sizer->setRowIsGrowable(1, true);
  setBoxSizer(sizer);
  setDefaultButton(buttons.back());
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  // A computed size of 400 by 340 becomes 500 by 360: the width is raised to its limit, the height
  // gets 20 more and is then above its own.
  setWidgetMinimumSize(std::max(width, 500), std::max(height + 4 * 5, 350));
  setFocusToDefaultButton(true);
}

void cZelRestore::on_commandEvent(long id) {
  if (id == kOk) {
    bool voltages = false, currents = false, flags = false, ramps = false;
    flags_->getFlags(voltages, currents, flags, ramps);
    // Runs before the dialog closes, as it needs the grid. The summary may follow later, because
    // the watch belongs to the caller and not to the dialog.
    grid_->applyProfile(voltages, currents, flags, ramps);
  }
  if (id == kOk || id == kCancel) closeDialog();
}

}  // namespace zelRestoreProfileDialog

cZelRestoreProfileDialog::cZelRestoreProfileDialog(gtkOxWidget* parent, const std::string& title)
    : gtkGenericDialog(parent) {
  setWindowTitle(title);
}

// The references are passed on and kept by the grid, so they must outlive it. The entries must
// also keep their number and order while the dialog is open, since the grid's vectors were sized
// from them.
void cZelRestoreProfileDialog::createDialog(cZelGuiMainData& data, cZelVirtual& callBack,
                                            std::vector<zelMainTreeGrid::cChannel>& entries,
                                            cZelProfileWrites& writes) {
  contents_ = new zelRestoreProfileDialog::cZelRestore(this, data, callBack, entries, writes);
  setContents("Apply Profile", contents_);
}
