/*
 * Reads the set values of modules and their channels from a device as code and value pairs, keeps
 * them in a settings-store file, and turns them back into properties for a module that may be of
 * another kind. Reading goes top down: the profile asks a module, which learns its kind first and
 * then has its channels read by that kind. Restoring goes by index: checkTypeMatches tells whether
 * the user's choices cover a value and convertToProperty yields what to write, both counting the
 * reals first and the unsigned values after them. The saved codes tie the two directions together.
 */
#include "app/connections/cZelSavedProfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <exception>
#include <filesystem>

#include "app/core/zelSettingsRecords.h"
#include "app/core/zelTreeOptions.h"
#include "base/files/cOxReplacingFile.h"
#include "base/files/outputDoor.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/settingsSaveFailure.h"
#include "devices/model/cDevice.h"

namespace {

namespace db = ox3::sqliteDataBaseInterface;
namespace property = ox3::deviceProperty;
using ox3::cDeviceProperty;
using zelSettingsRecords::field;

// The codes a profile file stores each saved value under.
enum saved_value_code : unsigned {
  // These numbers are in the files already saved, so renumbering one would give old values another
  // meaning on loading. The range tests below also rely on the order.
  saved_vset = 11,
  saved_iset = 12,
  saved_trip_current_ma = 13,
  saved_trip_current_ua = 14,
  saved_auto_start = 15,
  saved_voltage_ramp_speed = 16,
  saved_voltage_rise_rate = 17,
  saved_voltage_fall_rate = 18,
  saved_module_voltage_ramp_speed = 19,
  saved_module_current_ramp_speed = 20,
};

// A range test over 12 to 14, so the plain Iset and both trip currents count as currents.
bool savedCurrent(unsigned code) { return code >= saved_iset && code <= saved_trip_current_ua; }
// Covers 16 to 18 only. Auto-start, 15, lies between the current and the ramp range and belongs to
// neither; the module ramps, 19 and 20, have their own test because they are held in the module's
// own list.
bool savedRamp(unsigned code) { return code >= saved_voltage_ramp_speed && code <= saved_voltage_fall_rate; }
bool savedModuleRamp(unsigned code) {
  return code == saved_module_voltage_ramp_speed || code == saved_module_current_ramp_speed;
}

// The device kind of a channel value restored without its device.
constexpr uint32_t kNoDeviceKind = 0;

bool inGroup(uint32_t kind, std::initializer_list<uint32_t> members) {
  for (uint32_t m : members)
    if (m == kind) return true;
  return false;
}

bool isZuz(uint32_t k) {
  return inGroup(k, {zel::interface_zuz, zel::interface_zuz_2, zel::interface_zuz_mirrored,
                     zel::interface_zuz_mirrored_2});
}
// The variants are matched as a range with both ends included, so a new kind numbered inside it is
// treated as a ZOZ without being listed.
bool isZoz(uint32_t k) {
  return inGroup(k, {zel::interface_zoz, zel::interface_zoz_2, zel::interface_mirrored, zel::interface_mirrored_2,
                     zel::interface_integer_set_voltage}) ||
         (k >= zel::interface_zoz_variant_first && k <= zel::interface_zoz_variant_last);
}
constexpr uint32_t kMpv = zel::interface_redaru_mpv;
constexpr uint32_t kHvModule = zel::interface_quarn_hv_module;

// The property each saved channel value is written as: the voltage on
// every kind of device; the others only on a kind that has them. A kind
// of one of the saved groups has the values its modules are saved with,
// no others: a ZOZ has no current ranges of a ZUZ, a ZUZ no plain Iset.
// A kind of no group is written every value (what it has is not known).
property::property_type restoredType(unsigned code, uint32_t kind) {
  // Answered before the kind is looked at, so a voltage is restorable even with kind 0, while
  // every other code then gets no property.
  if (code == saved_vset) return property::type_vset;
  if (kind == kNoDeviceKind) return property::type_undefined;
  const bool zuz = isZuz(kind), zoz = isZoz(kind), mpv = kind == kMpv, hv = kind == kHvModule;
  const bool grouped = zuz || zoz || mpv || hv;
  // For a ZUZ, saved_iset gives grouped true and has false, hence type_undefined; for a kind of no
  // group the same code gives type_iset.
  const auto on = [grouped](bool has, property::property_type type) {
    return !grouped || has ? type : property::type_undefined;
  };
  switch (code) {
    case saved_iset: return on(zoz || mpv || hv, property::type_iset);
    case saved_trip_current_ma: return on(zuz, property::type_trip_current_1st_measurement_range_ma_range);
    case saved_trip_current_ua: return on(zuz, property::type_trip_current_2nd_measurement_range_ua_range);
    case saved_voltage_ramp_speed: return on(zuz || zoz, property::type_voltage_ramp_speed);
    case saved_voltage_rise_rate: return on(mpv, property::type_voltage_rise_rate);
    case saved_voltage_fall_rate: return on(mpv, property::type_voltage_fall_rate);
    case saved_auto_start: return on(zuz || zoz, property::type_enable_auto_start);
    // The module ramp codes 19 and 20 end here too: cModuleProfile converts them itself and does
    // not ask this function.
    default: return property::type_undefined;
  }
}

// The name of a saved value as the property it stands for ("Trip Current
// 1st Measurement Range (mA Range)").
std::string savedValueName(unsigned code) {
  const property::property_type type = restoredType(code, zel::interface_not_identified);
  // A code this function does not know, such as 99 from a file, still gets a printable name, here
  // "value 99".
  if (type == property::type_undefined) return "value " + std::to_string(code);
  return cDeviceProperty::getTypeAsString(type);
}

// Reads type into p and appends (code, real value) on success.
bool readReal(ox3::cDevice& device, cDeviceProperty& p, property::property_type type, unsigned code,
              std::vector<std::pair<unsigned, double>>& into) {
  // Only the type changes between reads, so p must already hold the crate, slot and channel. A
  // failed read appends nothing, and the value is then simply absent from the profile.
  p.type = type;
  if (!device.deviceVirtualUpdateData(p)) return false;
  into.emplace_back(code, p.realValue);
  return true;
}

void readAutoStart(ox3::cDevice& device, cDeviceProperty& p, std::vector<std::pair<unsigned, unsigned>>& into) {
  p.type = property::type_enable_auto_start;
  p.dataType = ox3::deviceProperty::data_enum_uint64;
  unsigned value = 0;
  // Both the read and the conversion to an integer must succeed. p keeps the enum data type
  // afterwards; the callers read auto-start as their last value.
  if (device.deviceVirtualUpdateData(p) && p.getValueAsInteger(value)) into.emplace_back(saved_auto_start, value);
}

}  // namespace

namespace zelSavedProfile {

// --- channels ---

bool cChannelProfile::generate(ox3::cDevice& device, const cDeviceProperty& channel, uint32_t k) {
  // Only the three indices are taken from the list entry; its other fields do not reach the
  // requests.
  cDeviceProperty p;
  p.crateIndex = channel.crateIndex;
  p.slotIndex = channel.slotIndex;
  p.channelIndex = channel.channelIndex;
  // Vset decides whether the channel can be saved at all. The results of the later reads are
  // ignored on purpose of this rule: a channel lacking, say, a ramp speed is still saved with the
  // rest. The lists are not cleared first, so a channel object is meant to be filled once.
  if (!readReal(device, p, property::type_vset, saved_vset, reals)) return false;
  if (isZuz(k)) {
    readReal(device, p, property::type_trip_current_1st_measurement_range_ma_range, saved_trip_current_ma, reals);
    readReal(device, p, property::type_trip_current_2nd_measurement_range_ua_range, saved_trip_current_ua, reals);
    readReal(device, p, property::type_voltage_ramp_speed, saved_voltage_ramp_speed, reals);
    readAutoStart(device, p, unsignedValues);
  } else if (isZoz(k)) {
    readReal(device, p, property::type_iset, saved_iset, reals);
    readReal(device, p, property::type_voltage_ramp_speed, saved_voltage_ramp_speed, reals);
    readAutoStart(device, p, unsignedValues);
  } else if (k == kMpv) {
    readReal(device, p, property::type_iset, saved_iset, reals);
    readReal(device, p, property::type_voltage_rise_rate, saved_voltage_rise_rate, reals);
    readReal(device, p, property::type_voltage_fall_rate, saved_voltage_fall_rate, reals);
  } else if (k == kHvModule) {
    readReal(device, p, property::type_iset, saved_iset, reals);
    readReal(device, p, property::type_vset, saved_vset, reals);
  }
  return true;
}

// Flags are only raised, so calling this for one channel after another gives the union of what
// they hold. The caller must have cleared them beforehand.
void cChannelProfile::getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const {
  for (const auto& [code, value] : reals) {
    if (code == saved_vset) voltages = true;
    if (savedCurrent(code)) currents = true;
    if (savedRamp(code)) ramps = true;
  }
  for (const auto& [code, value] : unsignedValues)
    if (code == saved_auto_start) flags = true;
}

// False means either not chosen or past the last value, so it cannot end a loop over the indices;
// the false of convertToProperty can.
bool cChannelProfile::checkTypeMatches(unsigned index, bool voltages, bool currents, bool flags,
                                       bool ramps) const {
  if (index < reals.size()) {
    const unsigned code = reals[index].first;
    if (code == saved_vset) return voltages;
    if (savedCurrent(code)) return currents;
    if (savedRamp(code)) return ramps;
    return false;
  }
  // With three reals and one unsigned value, index 3 becomes 0 here and names the unsigned value.
  // The subtraction cannot wrap, as smaller indices have returned above.
  index -= static_cast<unsigned>(reals.size());
  return index < unsignedValues.size() && unsignedValues[index].first == saved_auto_start && flags;
}

bool cChannelProfile::convertToProperty(unsigned index, cDeviceProperty& p, uint32_t k) const {
  // Cleared first so that a p reused from the previous index does not carry that value's type
  // over. A true result with the type still undefined means the value exists but must not be
  // written.
  p.type = ox3::deviceProperty::type_undefined;
  if (index < reals.size()) {
    const auto& [code, value] = reals[index];
    const property::property_type type = restoredType(code, k);
    if (type != property::type_undefined) {
      p.type = type;
      p.dataType = ox3::deviceProperty::data_double;
      p.realValue = value;
    }
    return true;
  }
  index -= static_cast<unsigned>(reals.size());
  if (index >= unsignedValues.size()) return false;
  const auto& [code, value] = unsignedValues[index];
  const property::property_type type = restoredType(code, k);
  if (type != property::type_undefined) {
    p.type = type;
    // Auto-start is requested from the device as an enum but handed out for writing as a plain
    // 32-bit number.
    p.dataType = ox3::deviceProperty::data_uint32;
    p.integerValue = value;
  }
  return true;
}

// The name does not depend on the module applied to, so a value that found no place there can
// still be named to the user.
std::string cChannelProfile::getValueName(unsigned index) const {
  if (index < reals.size()) return savedValueName(reals[index].first);
  index -= static_cast<unsigned>(reals.size());
  return index < unsignedValues.size() ? savedValueName(unsignedValues[index].first) : std::string();
}

void cChannelProfile::serializedeserialize(ox3::cDataBaseSerializer& s) {
  // The order of these calls is the order of the fields in the record; changing it would make
  // existing profiles read wrongly.
  field(s, reals);
  field(s, unsignedValues);
}

void cChannelProfile::serialize(ox3::cDataBaseSerializer& s) { zelSettingsRecords::serialize(*this, s); }

void cChannelProfile::deserialize(ox3::cDataBaseSerializer& s) { zelSettingsRecords::deserialize(*this, s); }

// --- modules ---

bool cModuleProfile::generate(ox3::cDevice& device, unsigned crateIndex, unsigned slotIndex) {
  cDeviceProperty p;
  p.crateIndex = crateIndex;
  p.slotIndex = slotIndex;
  p.type = property::type_module;
  if (!device.deviceVirtualUpdateData(p)) return false;
  moduleName = p.name;
  p.type = property::type_serial_number;
  // A device without a serial number is asked for its identification text instead. Both answers
  // arrive in p.text, and the module is given up only when neither can be read.
  if (!device.deviceVirtualUpdateData(p)) {
    p.type = property::type_identification_text;
    if (!device.deviceVirtualUpdateData(p)) return false;
  }
  moduleIdentification = p.text;
  p.type = property::type_interface_kind;
  p.dataType = ox3::deviceProperty::data_uint64;
  p.integerValue = deviceKind;
  if (!device.deviceVirtualUpdateData(p)) return false;
  unsigned k = 0;
  if (!p.getValueAsInteger(k)) return false;
  // The kind has to be known before anything below, since it selects the module values and is
  // passed to each channel to select theirs.
  deviceKind = k;
  if (deviceKind == kHvModule) {
    readReal(device, p, property::type_module_voltage_ramp_speed, saved_module_voltage_ramp_speed, reals);
    readReal(device, p, property::type_module_current_ramp_speed, saved_module_current_ramp_speed, reals);
  }
  ox3::cDataTreeOptions options;
  zelSetTreeOptions1To17(options);
  cDeviceProperty list;
  list.type = property::type_channels;
  list.crateIndex = crateIndex;
  list.slotIndex = slotIndex;
  std::vector<cDeviceProperty> entries;
  if (!device.deviceVirtualGenerateDataTree(list, entries, options)) return false;
  for (const cDeviceProperty& entry : entries) {
    cChannelProfile channel;
    // One unreadable channel fails the whole module, even though earlier channels are already in
    // the list. appendModule throws such a half-filled module away.
    if (!channel.generate(device, entry, deviceKind)) return false;
    channels.push_back(std::move(channel));
  }
  return true;
}

void cModuleProfile::getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const {
  for (const auto& [code, value] : reals)
    if (savedModuleRamp(code)) ramps = true;
  for (const cChannelProfile& channel : channels) channel.getFlagsForRestoreDialog(voltages, currents, flags, ramps);
}

// The voltage, current and flag choices are left unnamed because the module's own values are ramp
// speeds only.
bool cModuleProfile::checkTypeMatches(unsigned index, bool, bool, bool, bool ramps) const {
  return index < reals.size() && savedModuleRamp(reals[index].first) && ramps;
}

bool cModuleProfile::convertToProperty(unsigned index, cDeviceProperty& p, uint32_t k) const {
  p.type = ox3::deviceProperty::type_undefined;
  if (index < reals.size()) {
    const auto& [code, value] = reals[index];
    // Stricter than for channels: a kind of no group gets no module ramp, only the HV module kind
    // does.
    if (savedModuleRamp(code) && k == kHvModule) {
      p.type = code == saved_module_voltage_ramp_speed ? property::type_module_voltage_ramp_speed
                                                       : property::type_module_current_ramp_speed;
      p.dataType = ox3::deviceProperty::data_double;
      p.realValue = value;
    }
    return true;
  }
  // Past the reals this answers true with no type for as long as unsigned values remain, so a
  // caller counting up passes over them and stops after the last one.
  return index - reals.size() < unsignedValues.size();
}

std::string cModuleProfile::getValueName(unsigned index) const {
  if (index >= reals.size()) return std::string();
  // The reals of a module are filled with the two ramp codes only, so what is not the voltage ramp
  // is named as the current ramp.
  return cDeviceProperty::getTypeAsString(reals[index].first == saved_module_voltage_ramp_speed
                                              ? property::type_module_voltage_ramp_speed
                                              : property::type_module_current_ramp_speed);
}

std::string cModuleProfile::getDeviceType() const { return ox3::cDevice::getInterfaceTypeAsString(deviceKind); }

void cModuleProfile::serializedeserialize(ox3::cDataBaseSerializer& s) {
  field(s, moduleName);
  field(s, moduleIdentification);
  // Writing and reading the kind need separate calls, because getInt returns the value and it has
  // to be cast back to the 32-bit type.
  if (s.serializing)
    s.ser(deviceKind);
  else
    deviceKind = static_cast<uint32_t>(s.getInt());
  field(s, reals);
  field(s, unsignedValues);
  s.serdeservec(channels);
}

void cModuleProfile::serialize(ox3::cDataBaseSerializer& s) { zelSettingsRecords::serialize(*this, s); }

void cModuleProfile::deserialize(ox3::cDataBaseSerializer& s) { zelSettingsRecords::deserialize(*this, s); }

}  // namespace zelSavedProfile

// --- the profile ---

bool cZelSavedProfile::appendModule(ox3::cDevice& device, unsigned crateIndex, unsigned slotIndex) {
  // Built in a local and moved in only on success, so a failed read leaves the modules already
  // collected untouched.
  zelSavedProfile::cModuleProfile module;
  if (!module.generate(device, crateIndex, slotIndex)) return false;
  modules.push_back(std::move(module));
  return true;
}

void cZelSavedProfile::getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const {
  // The one place where the flags are cleared; modules and channels below only raise them. An
  // empty profile therefore leaves all four false.
  voltages = currents = flags = ramps = false;
  for (const auto& module : modules) module.getFlagsForRestoreDialog(voltages, currents, flags, ramps);
}

void cZelSavedProfile::serializedeserialize(ox3::cDataBaseSerializer& s) { s.serdeservec(modules); }

void cZelSavedProfile::serialize(ox3::cDataBaseSerializer& s) { zelSettingsRecords::serialize(*this, s); }

void cZelSavedProfile::deserialize(ox3::cDataBaseSerializer& s) { zelSettingsRecords::deserialize(*this, s); }

bool cZelSavedProfile::saveToFile(const std::string& fileName) {
  std::string failure;
  return saveToFile(fileName, failure);
}

bool cZelSavedProfile::saveToFile(const std::string& fileName, std::string& failure) {
  failure.clear();
  namespace fs = std::filesystem;
  const fs::path target(fileName);
  // A bare file name has no parent path and needs no folder; for "a/b/p" the folder "a/b" is made
  // first.
  if (target.has_parent_path()) {
    const ox3::outputDoor::cOpened folder = ox3::outputDoor::makeFolders(target.parent_path().string());
    if (!folder.isOpen()) {
      failure = folder.reason();
      return false;
    }
  }
  // A new profile is readable by its owner only, as every settings file of
  // the program; one saved over keeps the mode its owner gave it.
  ox3::cOxReplacingFile replacing(fileName, S_IRUSR | S_IWUSR);
  if (!replacing.isOpen()) {
    failure = replacing.failure();
    return false;
  }
  const std::string& temporary = replacing.temporaryName();
  bool written = false;
  ox3::cDataBaseInterface store;
  try {
    store.open(temporary, db::flagReadWrite);
    // The store serves as database and as serializer at once: its buffer is emptied, serialize
    // fills it, and putRecord stores it under the profile's type. The order matters, as anything
    // left in the buffer would come before the profile.
    store.emptyBuffer();
    serialize(store);
    const unsigned long long key = zelSettingsRecords::putRecord(store, getDbType(), store);
    // Closed before the check below opens the same file, so that the check reads what was
    // finished.
    store.close();
    // Only a file that reads back may replace the old profile.
    cZelSavedProfile check;
    // A key of 0 counts as not stored, and the file is then not read back at all.
    written = key != 0 && check.loadFromFile(temporary);
    if (!written) failure = "the written profile does not read back";
  } catch (const std::exception& error) {
    // The system's own reason is preferred; only when there is none is one derived from the
    // exception. written stays false, so the target is not replaced.
    failure = store.lastSystemFailure();
    if (failure.empty()) failure = ox3::settingsSaveFailure::reasonOf(store, error);
  }
  // commit is reached only for a file that read back.
  if (written && replacing.commit()) return true;
  // Fills in the reason of a failed commit without overwriting an earlier one.
  if (failure.empty()) failure = replacing.failure();
  return false;
}

bool cZelSavedProfile::loadFromFile(const std::string& fileName) {
  std::string failure;
  return loadFromFile(fileName, failure);
}

bool cZelSavedProfile::loadFromFile(const std::string& fileName, std::string& failure) {
  failure.clear();
  const std::string quoted = "\"" + fileName + "\"";
  // Only the file's own state tells a missing or unreadable file from one
  // that is no profile: the store fails alike for all of them.
  if (::access(fileName.c_str(), R_OK) != 0) {
    // Copied at once, because building the text may call functions that change errno.
    const int error = errno;
    failure = quoted + ": " + (error == ENOENT ? std::string("no such file") : std::string(std::strerror(error)));
    return false;
  }
  if (!readStore(fileName)) {
    failure = quoted + " is no profile";
    return false;
  }
  return true;
}

bool cZelSavedProfile::readStore(const std::string& fileName) {
  // Failures to open, find or decode the record all become false, which is why loadFromFile tests
  // access to the file beforehand.
  try {
    ox3::cDataBaseInterface store(fileName, db::flagReadOnly);
    if (!zelSettingsRecords::getRecord(store, getDbType())) return false;
    deserialize(store);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
