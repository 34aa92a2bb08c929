#include "app/connections/cZelSavedProfile.h"

#include <exception>
#include <filesystem>

#include "app/core/zelSettingsRecords.h"
#include "app/core/zelTreeOptions.h"
#include "base/files/cOxReplacingFile.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/settingsSaveFailure.h"
#include "devices/model/cDevice.h"

namespace {

namespace db = ox3::sqliteDataBaseInterface;
using ox3::cDeviceProperty;
using zelSettingsRecords::field;

constexpr auto kind(int value) { return static_cast<ox3::deviceProperty::property_type>(value); }

bool inGroup(uint32_t kind, std::initializer_list<uint32_t> members) {
  for (uint32_t m : members)
    if (m == kind) return true;
  return false;
}

bool isZuz(uint32_t k) { return inGroup(k, {19, 21, 42, 43}); }
bool isZoz(uint32_t k) { return inGroup(k, {20, 22, 44, 45, 500}) || (k >= 28 && k <= 39); }
constexpr uint32_t kMpv = 24;
constexpr uint32_t kHvModule = 27;

// Reads type into p and appends (code, real value) on success.
bool readReal(ox3::cDevice& device, cDeviceProperty& p, int type, unsigned code,
              std::vector<std::pair<unsigned, double>>& into) {
  p.type = kind(type);
  if (!device.deviceVirtualUpdateData(p)) return false;
  into.emplace_back(code, p.realValue);
  return true;
}

void readAutoStart(ox3::cDevice& device, cDeviceProperty& p, std::vector<std::pair<unsigned, unsigned>>& into) {
  p.type = kind(458);
  p.dataType = ox3::deviceProperty::data_enum_uint64;
  unsigned value = 0;
  if (device.deviceVirtualUpdateData(p) && p.getValueAsInteger(value)) into.emplace_back(15u, value);
}

}  // namespace

namespace zelSavedProfile {

// --- channels ---

bool cChannelProfile::generate(ox3::cDevice& device, const cDeviceProperty& channel, uint32_t k) {
  cDeviceProperty p;
  p.crateIndex = channel.crateIndex;
  p.slotIndex = channel.slotIndex;
  p.channelIndex = channel.channelIndex;
  if (!readReal(device, p, 189, 11, reals)) return false;
  if (isZuz(k)) {
    readReal(device, p, 220, 13, reals);
    readReal(device, p, 221, 14, reals);
    readReal(device, p, 192, 16, reals);
    readAutoStart(device, p, unsignedValues);
  } else if (isZoz(k)) {
    readReal(device, p, 191, 12, reals);
    readReal(device, p, 192, 16, reals);
    readAutoStart(device, p, unsignedValues);
  } else if (k == kMpv) {
    readReal(device, p, 191, 12, reals);
    readReal(device, p, 193, 17, reals);
    readReal(device, p, 194, 18, reals);
  } else if (k == kHvModule) {
    readReal(device, p, 191, 12, reals);
    readReal(device, p, 189, 11, reals);
  }
  return true;
}

void cChannelProfile::getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const {
  for (const auto& [code, value] : reals) {
    if (code == 11) voltages = true;
    if (code >= 12 && code <= 14) currents = true;
    if (code >= 16 && code <= 18) ramps = true;
  }
  for (const auto& [code, value] : unsignedValues)
    if (code == 15) flags = true;
}

bool cChannelProfile::checkTypeMatches(unsigned index, bool voltages, bool currents, bool flags,
                                       bool ramps) const {
  if (index < reals.size()) {
    const unsigned code = reals[index].first;
    if (code == 11) return voltages;
    if (code >= 12 && code <= 14) return currents;
    if (code >= 16 && code <= 18) return ramps;
    return false;
  }
  index -= static_cast<unsigned>(reals.size());
  return index < unsignedValues.size() && unsignedValues[index].first == 15 && flags;
}

bool cChannelProfile::convertToProperty(unsigned index, cDeviceProperty& p, uint32_t k) const {
  p.type = ox3::deviceProperty::type_undefined;
  if (index < reals.size()) {
    const auto& [code, value] = reals[index];
    int type = 0;
    if (code == 11) type = 189;
    if (k != 0) {
      if (code == 12) type = 191;
      if (code == 13) type = 220;
      if (code == 14) type = 221;
      if (code == 16) type = 192;
      if (code == 17) type = 193;
      if (code == 18) type = 194;
    }
    if (type != 0) {
      p.type = kind(type);
      p.dataType = ox3::deviceProperty::data_double;
      p.realValue = value;
    }
    return true;
  }
  index -= static_cast<unsigned>(reals.size());
  if (index >= unsignedValues.size()) return false;
  if (unsignedValues[index].first == 15 && k != 0) {
    p.type = kind(458);
    p.dataType = ox3::deviceProperty::data_uint32;
    p.integerValue = unsignedValues[index].second;
  }
  return true;
}

void cChannelProfile::serializedeserialize(ox3::cDataBaseSerializer& s) {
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
  p.type = kind(29);
  if (!device.deviceVirtualUpdateData(p)) return false;
  moduleName = p.name;
  p.type = kind(397);
  if (!device.deviceVirtualUpdateData(p)) {
    p.type = kind(398);
    if (!device.deviceVirtualUpdateData(p)) return false;
  }
  moduleIdentification = p.text;
  p.type = kind(93);
  p.dataType = ox3::deviceProperty::data_uint64;
  p.integerValue = deviceKind;
  if (!device.deviceVirtualUpdateData(p)) return false;
  unsigned k = 0;
  if (!p.getValueAsInteger(k)) return false;
  deviceKind = k;
  if (deviceKind == kHvModule) {
    readReal(device, p, 319, 19, reals);
    readReal(device, p, 320, 20, reals);
  }
  ox3::cDataTreeOptions options;
  zelSetTreeOptions1To17(options);
  cDeviceProperty list;
  list.type = kind(31);
  list.crateIndex = crateIndex;
  list.slotIndex = slotIndex;
  std::vector<cDeviceProperty> entries;
  if (!device.deviceVirtualGenerateDataTree(list, entries, options)) return false;
  for (const cDeviceProperty& entry : entries) {
    cChannelProfile channel;
    if (!channel.generate(device, entry, deviceKind)) return false;
    channels.push_back(std::move(channel));
  }
  return true;
}

void cModuleProfile::getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const {
  for (const auto& [code, value] : reals)
    if (code == 19 || code == 20) ramps = true;
  for (const cChannelProfile& channel : channels) channel.getFlagsForRestoreDialog(voltages, currents, flags, ramps);
}

bool cModuleProfile::checkTypeMatches(unsigned index, bool, bool, bool, bool ramps) const {
  return index < reals.size() && (reals[index].first == 19 || reals[index].first == 20) && ramps;
}

bool cModuleProfile::convertToProperty(unsigned index, cDeviceProperty& p, uint32_t k) const {
  p.type = ox3::deviceProperty::type_undefined;
  if (index < reals.size()) {
    const auto& [code, value] = reals[index];
    if ((code == 19 || code == 20) && k == kHvModule) {
      p.type = kind(code == 19 ? 319 : 320);
      p.dataType = ox3::deviceProperty::data_double;
      p.realValue = value;
    }
    return true;
  }
  return index - reals.size() < unsignedValues.size();
}

std::string cModuleProfile::getDeviceType() const { return ox3::cDevice::getInterfaceTypeAsString(deviceKind); }

void cModuleProfile::serializedeserialize(ox3::cDataBaseSerializer& s) {
  field(s, moduleName);
  field(s, moduleIdentification);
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
  zelSavedProfile::cModuleProfile module;
  if (!module.generate(device, crateIndex, slotIndex)) return false;
  modules.push_back(std::move(module));
  return true;
}

void cZelSavedProfile::getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const {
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
  std::error_code folderError;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), folderError);
  ox3::cOxReplacingFile replacing(fileName);
  if (!replacing.isOpen()) {
    failure = folderError ? folderError.message() : replacing.failure();
    return false;
  }
  const std::string& temporary = replacing.temporaryName();
  bool written = false;
  ox3::cDataBaseInterface store;
  try {
    store.open(temporary, db::flagReadWrite);
    store.emptyBuffer();
    serialize(store);
    const unsigned long long key = zelSettingsRecords::putRecord(store, getDbType(), store);
    store.close();
    // Only a file that reads back may replace the old profile.
    cZelSavedProfile check;
    written = key != 0 && check.loadFromFile(temporary);
    if (!written) failure = "the written profile does not read back";
  } catch (const std::exception& error) {
    failure = store.lastSystemFailure();
    if (failure.empty()) failure = ox3::settingsSaveFailure::reasonOf(store, error);
  }
  if (written && replacing.commit()) return true;
  if (failure.empty()) failure = replacing.failure();
  return false;
}

bool cZelSavedProfile::loadFromFile(const std::string& fileName) {
  try {
    ox3::cDataBaseInterface store(fileName, db::flagReadOnly);
    if (!zelSettingsRecords::getRecord(store, getDbType())) return false;
    deserialize(store);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
