/*
 * Turns the text answers of a high-voltage module into stored channel and module values, and
 * serves those values to the GUI as properties, tree rows, tooltips, flags and curves. A setter
 * strips a unit where one is expected, parses the word, stores it where it differs and raises
 * `changed`; measured values also go to the live curves. The view methods read the same records
 * under the same device mutex, and helpers such as updateDataImpl expect it to be held already.
 * Curves are created per existing channel, so the channel count has to be settled first.
 */
#include "devices/serial/cQuarnDizDevice.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

// The word without its unit: a letter compared in lower case, or a suffix.
cOxString withoutUnit(const cOxString& word, const char* unit) {
  cOxString text = word;
  // Building a std::string from a null pointer is undefined, so a null unit becomes the empty
  // suffix, which leaves the word as it is.
  const std::string suffix = unit == nullptr ? "" : unit;
  // With "V", both "1000V" and "1000v" give "1000". The casts matter because std::tolower is
  // undefined for a negative char.
  if (suffix.size() == 1) {
    if (!text.empty() && std::tolower(static_cast<unsigned char>(text.back())) ==
                             std::tolower(static_cast<unsigned char>(suffix[0])))
      text.pop_back();
  } else if (!suffix.empty() && text.size() >= suffix.size() &&
             std::string_view(text).substr(text.size() - suffix.size()) == suffix) {
    // Longer units must match exactly, case included: "100ms" with "ms" gives "100". A word
    // without the unit passes through whole, so bare numbers are still readable.
    text.erase(text.size() - suffix.size());
  }
  return text;
}

// Leaves `value` untouched when the word is no unsigned number, so callers must test the result
// before they store anything.
bool readUnsignedAnswer(const cOxString& word, uint32_t& value) {
  unsigned long long number = 0;
  if (!word.toUint64(number)) return false;
  value = static_cast<uint32_t>(number);
  return true;
}

}  // namespace

// Template for each channel the device adds; resize and assign copy it, so a channel added later
// carries the same device kind as the first ones.
cQuarnChannel cQuarnDizDevice::freshChannel() {
  cQuarnChannel channel;
  channel.deviceKind = zel::interface_diz;
  return channel;
}

cQuarnDizDevice::cQuarnDizDevice(cZelCurveData& curves) : cSerialDevice(curves) {
  module.deviceKind = zel::interface_diz;
  // Two channels stand in until setChannelCount or createAgent sets another number.
  channels.resize(2, freshChannel());
}

// The thread has to end here, while channels and module still exist. Once this body returns the
// members are destroyed, and a base class destructor would be too late to stop a thread that uses
// them.
cQuarnDizDevice::~cQuarnDizDevice() { stopAndEndReadingThread(); }

// --- setters ---

bool cQuarnDizDevice::setChannelReals(std::vector<cOxString>& words, bool& changed,
                                      double cQuarnChannel::*field, const char* unit) {
  cOxScopedLock lock(mMutex);
  // One word belongs to one channel, by position. With 6 channels and 5 words nobody can say which
  // is absent, so the answer is refused before any channel is touched.
  if (words.size() != channels.size()) return false;
  for (size_t i = 0; i < words.size(); ++i) {
    double value = 0.0;
    // An unreadable word skips its own channel only, which keeps its old value; the others are
    // still taken and the result stays true.
    if (!withoutUnit(words[i], unit).toDouble(value)) continue;
    if (serialDevice::readingDiffers(channels[i].*field, value)) {
      channels[i].*field = value;
      changed = true;
    }
  }
  return true;
}

// Flag words are compared exactly, unlike the reals, since a single differing bit counts. The
// field pointer names a member of the common base, which the channel records share with the module
// record.
bool cQuarnDizDevice::setChannelWords(std::vector<cOxString>& words, bool& changed,
                                      uint32_t cQuarnCommon::*field, const char* unit) {
  cOxScopedLock lock(mMutex);
  if (words.size() != channels.size()) return false;
  for (size_t i = 0; i < words.size(); ++i) {
    uint32_t value = 0;
    if (!readUnsignedAnswer(withoutUnit(words[i], unit), value)) continue;
    if (channels[i].*field != value) {
      channels[i].*field = value;
      changed = true;
    }
  }
  return true;
}

// The number is parsed as unsigned and then stored in a signed field, so the comparison is made on
// the converted value.
bool cQuarnDizDevice::setChannelIntegers(std::vector<cOxString>& words, bool& changed,
                                         int32_t cQuarnChannel::*field, const char* unit) {
  cOxScopedLock lock(mMutex);
  if (words.size() != channels.size()) return false;
  for (size_t i = 0; i < words.size(); ++i) {
    uint32_t value = 0;
    if (!readUnsignedAnswer(withoutUnit(words[i], unit), value)) continue;
    if (channels[i].*field != static_cast<int32_t>(value)) {
      channels[i].*field = static_cast<int32_t>(value);
      changed = true;
    }
  }
  return true;
}

// Stores the value per channel first, then takes one of them for the whole module. A false from
// setChannelReals means the word count did not fit, and the module value then stays as it was. The
// mutex is taken anew here because setChannelReals has released its own lock on return.
bool cQuarnDizDevice::setChannelNominalVoltage(std::vector<cOxString>& words, bool& changed) {
  if (!setChannelReals(words, changed, &cQuarnChannel::nominalVoltage, "V")) return false;
  cOxScopedLock lock(mMutex);
  // Walks from the last word to the first and stops at the first readable one: "1000V", "2000V",
  // "x" leaves the module at 2000. The test `i-- > 0` lets the unsigned index end at 0 without
  // wrapping inside the loop.
  for (size_t i = words.size(); i-- > 0;) {
    double value = 0.0;
    if (!withoutUnit(words[i], "V").toDouble(value)) continue;
    if (serialDevice::readingDiffers(module.nominalVoltage, value)) {
      module.nominalVoltage = value;
      changed = true;
    }
    // Reached only after a readable word, whether or not it changed the module value; unreadable
    // words have already gone on to the next index.
    break;
  }
  return true;
}

// Works like the nominal voltage: each channel gets its own value, and the module gets the last
// readable word of the same answer.
bool cQuarnDizDevice::setChannelNominalCurrent(std::vector<cOxString>& words, bool& changed) {
  if (!setChannelReals(words, changed, &cQuarnChannel::nominalCurrent, "A")) return false;
  cOxScopedLock lock(mMutex);
  for (size_t i = words.size(); i-- > 0;) {
    double value = 0.0;
    if (!withoutUnit(words[i], "A").toDouble(value)) continue;
    if (serialDevice::readingDiffers(module.nominalCurrent, value)) {
      module.nominalCurrent = value;
      changed = true;
    }
    break;
  }
  return true;
}

bool cQuarnDizDevice::setChannelLimitVoltage(std::vector<cOxString>& words, bool& changed) {
  return setChannelReals(words, changed, &cQuarnChannel::maximumTerminalVoltage, "V");
}
bool cQuarnDizDevice::setChannelLimitCurrent(std::vector<cOxString>& words, bool& changed) {
  return setChannelReals(words, changed, &cQuarnChannel::maximumCurrent, "A");
}
bool cQuarnDizDevice::setChannelVoltage(std::vector<cOxString>& words, bool& changed) {
  return setChannelReals(words, changed, &cQuarnChannel::setVoltage, "V");
}
bool cQuarnDizDevice::setChannelCurrent(std::vector<cOxString>& words, bool& changed) {
  return setChannelReals(words, changed, &cQuarnChannel::setCurrent, "A");
}
// The simulated module answers this coefficient without a unit; withoutUnit passes such a bare
// number through, so both forms are read.
bool cQuarnDizDevice::setChannelVctCoefficient(std::vector<cOxString>& words, bool& changed) {
  return setChannelReals(words, changed, &cQuarnChannel::vctCoefficient, "V");
}
// "ms" is stripped as a whole suffix. Were only one letter removed, "100ms" would leave "100m",
// which is no integer.
bool cQuarnDizDevice::setChannelTripTime(std::vector<cOxString>& words, bool& changed) {
  return setChannelIntegers(words, changed, &cQuarnChannel::delayedTripTime, "ms");
}
bool cQuarnDizDevice::setChannelTripAction(std::vector<cOxString>& words, bool& changed) {
  return setChannelIntegers(words, changed, &cQuarnChannel::delayedTripAction, nullptr);
}
bool cQuarnDizDevice::setChannelInhibitAction(std::vector<cOxString>& words, bool& changed) {
  return setChannelIntegers(words, changed, &cQuarnChannel::externalInhibitAction, nullptr);
}
// The four flag setters from here on pass no unit, since flag words are answered as plain
// integers.
bool cQuarnDizDevice::setChannelStatusFlags(std::vector<cOxString>& words, bool& changed) {
  return setChannelWords(words, changed, &cQuarnCommon::statusBits, nullptr);
}
bool cQuarnDizDevice::setChannelEventStatusFlags(std::vector<cOxString>& words, bool& changed) {
  return setChannelWords(words, changed, &cQuarnCommon::eventStatusBits, nullptr);
}
bool cQuarnDizDevice::setChannelControlFlags(std::vector<cOxString>& words, bool& changed) {
  return setChannelWords(words, changed, &cQuarnCommon::controlBits, nullptr);
}
bool cQuarnDizDevice::setChannelEventMask(std::vector<cOxString>& words, bool& changed) {
  return setChannelWords(words, changed, &cQuarnCommon::eventMaskBits, nullptr);
}

bool cQuarnDizDevice::setMeasured(std::vector<cOxString>& words, bool& changed,
                                  double cQuarnChannel::*field, property_type type) {
  // The lock covers the whole answer, so a GUI call under the same mutex never sees half of the
  // channels updated.
  cOxScopedLock lock(mMutex);
  if (words.size() != channels.size()) return false;
  // One time stamp in seconds is taken for the whole answer, so the points of all its channels
  // line up on the time axis.
  const double t = static_cast<double>(get_time_stamp_ms_precision()) / 1000.0;
  cZelCurveData* curves = mCurveData;
  for (size_t i = 0; i < words.size(); ++i) {
    double value = 0.0;
    // The property type chooses the unit as well as the curve: volts for the terminal voltage,
    // amperes for anything else.
    if (!withoutUnit(words[i], type == type_vterm ? "V" : "A").toDouble(value)) continue;
    if (serialDevice::readingDiffers(channels[i].*field, value)) {
      channels[i].*field = value;
      changed = true;
    }
    // The point is appended even when the value did not change; a steady voltage would otherwise
    // leave a gap in its curve. An unreadable word adds no point, as the loop has already moved
    // on.
    if (curves != nullptr)
      channels[i].appendCurveValue(*curves, type, t, value);
  }
  return true;
}

bool cQuarnDizDevice::setChannelMeasuredVoltage(std::vector<cOxString>& words, bool& changed) {
  return setMeasured(words, changed, &cQuarnChannel::measuredVoltage, type_vterm);
}
bool cQuarnDizDevice::setChannelMeasuredCurrent(std::vector<cOxString>& words, bool& changed) {
  return setMeasured(words, changed, &cQuarnChannel::measuredCurrent, type_imeas);
}

bool cQuarnDizDevice::setModuleFlags(std::vector<cOxString>& words, bool& changed) {
  // Fewer than four words are refused as a whole, before the lock is taken; words after the fourth
  // are ignored.
  if (words.size() < 4) return false;
  cOxScopedLock lock(mMutex);
  // The order of these pointers is the order of the words, so the two must be changed together.
  uint32_t* fields[] = {&module.controlBits, &module.statusBits, &module.eventStatusBits,
                        &module.eventMaskBits};
  for (size_t i = 0; i < 4; ++i) {
    uint32_t value = 0;
    if (readUnsignedAnswer(words[i], value) && *fields[i] != value) {
      *fields[i] = value;
      changed = true;
    }
  }
  // The status is derived after the loop so that it sees all the new flag words at once. A word
  // that could not be read takes part with its old value.
  const device_status_type status = module.computeModuleStatus();
  if (status != mDeviceStatus) mDeviceStatus = status;
  return true;
}

// Takes whatever words are there, up to three, and reports by its result whether the answer was
// complete. A short answer therefore returns false but can still have stored values and set
// `changed`.
bool cQuarnDizDevice::setModuleTemperature(std::vector<cOxString>& words, bool& changed) {
  cOxScopedLock lock(mMutex);
  double* fields[] = {&module.moduleTemperature, &module.supplyVoltage24V, &module.supplyVoltage5V};
  const char* units[] = {"C", "V", "V"};
  for (size_t i = 0; i < words.size() && i < 3; ++i) {
    double value = 0.0;
    if (withoutUnit(words[i], units[i]).toDouble(value) && serialDevice::readingDiffers(*fields[i], value)) {
      *fields[i] = value;
      changed = true;
    }
  }
  return words.size() >= 3;
}

// Word 0 is the voltage ramp and word 1 the current ramp. An unreadable or empty word leaves its
// ramp alone, which lets the simulated module set just one of the two.
bool cQuarnDizDevice::setModuleRamp(std::vector<cOxString>& words, bool& changed) {
  cOxScopedLock lock(mMutex);
  for (size_t i = 0; i < words.size() && i < 2; ++i) {
    double percent = 0.0;
    if (!withoutUnit(words[i], "%/s").toDouble(percent)) continue;
    for (cQuarnChannel& channel : channels) {
      const double nominal = i == 0 ? channel.nominalVoltage : channel.nominalCurrent;
      // The module speaks in percent of nominal per second, the channels hold absolute speeds: 20
      // %/s at a nominal 3000 V gives 20 * 0.01 * 3000 = 600 V/s. With a nominal value of 0 the
      // percentage itself is stored. The nominal values must be read first, as a later change of
      // them does not recompute the speed until the next ramp answer.
      const double speed = nominal == 0.0 ? percent : percent * 0.01 * nominal;
      double& stored = i == 0 ? channel.voltageRampSpeed : channel.currentRampSpeed;
      if (serialDevice::readingDiffers(stored, speed)) {
        stored = speed;
        changed = true;
      }
    }
    // The module record keeps the percentage as answered, independent of the nominal value of any
    // channel.
    double& modulePercent = i == 0 ? module.voltageRampPercent : module.currentRampPercent;
    if (serialDevice::readingDiffers(modulePercent, percent)) {
      modulePercent = percent;
      changed = true;
    }
  }
  return words.size() >= 2;
}

bool cQuarnDizDevice::setChannelCount(unsigned long long count) {
  // Checked before the cast and the resize, so an absurd number from the line can't cause a huge
  // allocation. Zero is accepted and leaves no channels.
  if (count > maxChannels) return false;
  cOxScopedLock lock(mMutex);
  // Channels below the new count keep their values, surplus ones are cut from the end, and added
  // ones start fresh without curve definitions.
  channels.resize(static_cast<size_t>(count), freshChannel());
  return true;
}

// --- availability ---

bool cQuarnDizDevice::checkQueryFunctionalityIsAvailable(unsigned step) const {
  // A step beyond the end of the list has never been counted and is available. Counts of 1 and 2
  // still allow the query; 3 stops it.
  return step >= queryFailures.size() || queryFailures[step] < 3;
}

void cQuarnDizDevice::querySucceeded(unsigned step) {
  if (queryFailures.size() <= step) queryFailures.resize(step + 1, 0);
  // Back to zero, so failures add up only when they come in a row: two failures, a success and two
  // more failures keep the step available.
  queryFailures[step] = 0;
}

void cQuarnDizDevice::queryFailed(unsigned step) {
  // The list grows on demand to reach this step; steps in between start at zero and so stay
  // available.
  if (queryFailures.size() <= step) queryFailures.resize(step + 1, 0);
  ++queryFailures[step];
}

// --- texts and values ---

std::string cQuarnDizDevice::getAllChannelString() const {
  // Six channels give " (@0-5)". This test also keeps `size() - 1` from wrapping when there are no
  // channels.
  if (channels.size() <= 1) return std::string();
  return " (@0-" + std::to_string(channels.size() - 1) + ")";
}

void cQuarnDizDevice::logAllChannels(unsigned severity, const std::string& text) {
  // The count is copied inside its own scope, so the mutex is free again before the message is
  // logged.
  unsigned count;
  {
    cOxScopedLock lock(mMutex);
    count = channelCountLocked();
  }
  logAllChannelMessage(count, serialDevice::kAllIndices, static_cast<int>(severity), text);
}

// The caller holds the mutex, since both the bound and the status come from the channel list. An
// index past the end leaves the property unchanged.
bool cQuarnDizDevice::updateChannelName(cDeviceProperty& property) {
  if (property.channelIndex >= channelCountLocked()) return false;
  property.name = "Channel " + std::to_string(property.channelIndex);
  property.status = channels[property.channelIndex].getChannelStatus(mFlagConnected);
  return true;
}

// Fills one property from the record it belongs to; the caller holds the mutex. Crate-level types
// go to the base class, a few are answered here, and the rest is decided by the channel index.
bool cQuarnDizDevice::updateDataImpl(cDeviceProperty& property) {
  property.updateBeforeShow = false;
  switch (static_cast<int>(property.type)) {
    case type_crate:
    case type_module:
    case type_interface_kind:
    case type_serial_number:
      // These types are settled before the channel index is looked at, so a property that carries
      // a valid index still gets the base class answer.
      return cSerialDevice::updateDataImpl(property);
    case type_channel:
      return updateChannelName(property);
    case type_channel_name_row:
      // Only the text is made here, so no bound is checked and the row gets a name for whatever
      // index it carries.
      property.name = "Channel " + std::to_string(property.channelIndex);
      return true;
    case type_module_is_high_voltage:
      property.dataType = deviceProperty::data_uint32;
      property.setIntegerValue(1);
      return true;
    case type_vmeas: {
      // The module measures one voltage per channel, kept as its terminal
      // voltage; its Vmeas reads that, as for a Quarn output of a crate.
      if (property.channelIndex >= channelCountLocked()) return false;
      // The type is exchanged just for this call and put back before returning, whether the value
      // was known or not; the caller would otherwise get its property back as another type.
      property.type = type_vterm;
      const bool known = channels[property.channelIndex].updateDataImpl(property, mFlagConnected);
      property.type = type_vmeas;
      return known;
    }
    default:
      break;
  }
  // An index below the channel count selects that channel; any other index selects the module
  // record. After the count shrinks, a property for a removed channel is therefore answered by the
  // module.
  if (property.channelIndex < channelCountLocked())
    return channels[property.channelIndex].updateDataImpl(property, mFlagConnected);
  return module.updateDataImpl(property, mFlagConnected);
}

bool cQuarnDizDevice::deviceVirtualUpdateData(cDeviceProperty& property) {
  cOxScopedLock lock(mMutex);
  return updateDataImpl(property);
}

bool cQuarnDizDevice::deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) {
  cOxScopedLock lock(mMutex);
  bool all = true;
  // The update stands left of `&&` so that it runs for each property even after one has failed;
  // the other order would stop updating at the first failure.
  for (cDeviceProperty& property : properties) all = updateDataImpl(property) && all;
  return all;
}

bool cQuarnDizDevice::deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& parent,
                                                        std::vector<cDeviceProperty>& row) {
  if (parent.type != type_system && parent.type != type_crate && parent.type != type_module) return false;
  cOxScopedLock lock(mMutex);
  return module.defineSpreadsheetRow(parent, row);
}

void cQuarnDizDevice::deviceVirtualGetEnumValues(property_type type, std::vector<std::string>& texts,
                                                 std::vector<bool>& enabled) {
  // Depends on the type alone and reads no device field, so no mutex is taken.
  cQuarnCommon::getEnumValues(cDeviceProperty(type), texts, enabled);
}

// --- views ---

bool cQuarnDizDevice::deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                                    std::vector<cDeviceProperty>& rows,
                                                    const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  // Cleared before anything is chosen, so a parent type without children yields an empty list and
  // not the rows of an earlier call.
  rows.clear();
  const bool showChannels = options.groupChannels;
  // Appends one row per channel. It returns false and adds nothing when channels are not to be
  // grouped.
  auto allChannels = [&]() {
    if (!showChannels) return false;
    for (unsigned n = 0; n < channelCountLocked(); ++n) {
      cDeviceProperty r(deviceProperty::type_channel);
      r.crateIndex = parent.crateIndex;
      r.slotIndex = serialDevice::kAllIndices;
      r.channelIndex = n;
      updateChannelName(r);
      if (options.expandChannels) r.auxIndex1 = 1;
      rows.push_back(r);
    }
    return true;
  };
  const bool validChannel = parent.channelIndex < channelCountLocked();
  // Null for an index without a channel, which the channel cases below test first. The pointer
  // holds only while the mutex does, because a resize may move the channel records.
  const cQuarnChannel* channel = validChannel ? &channels[parent.channelIndex] : nullptr;
  switch (static_cast<int>(parent.type)) {
    case type_crate:
      if (options.crateInformation) addCrateInformation(rows);
      // Either one group row, whose channels are produced when type_channels is asked for in turn,
      // or the channel rows directly under the crate.
      if (showChannels && options.showChannels) {
        cDeviceProperty r(deviceProperty::type_channels);
        r.crateIndex = parent.crateIndex;
        r.auxIndex1 = 1;
        rows.push_back(r);
      } else {
        allChannels();
      }
      return true;
    case type_control:
      return module.generateModuleControl(parent, rows, options);
    case type_crate_status_group:
      return module.generateModuleStatus(parent, rows, options);
    case type_crate_event_status_group:
      return module.generateModuleEventStatus(parent, rows, options);
    case type_event_mask:
      return module.generateModuleEventMask(parent, rows, options);
    case type_channels_of_module:
    case type_channels:
      return allChannels();
    case type_control_flags:
      return channel != nullptr && channel->generateChannelControl(parent, rows, options);
    case type_status_flags:
      return channel != nullptr && channel->generateChannelStatus(parent, rows, options);
    case type_event_status_flags:
      return channel != nullptr && channel->generateChannelEventStatus(parent, rows, options);
    case type_event_mask_38:
      return channel != nullptr && channel->generateChannelEventMask(parent, rows, options);
    case type_crate_configuration:
      module.generateModuleConfiguration(parent, rows, options);
      return true;
    case type_channel_configuration:
      return channel != nullptr &&
             channel->generateChannelConfiguration(parent, rows, options, mFlagConnected);
    default:
      return false;
  }
}

std::string cQuarnDizDevice::deviceVirtualGenerateToolTip(const cDeviceProperty& parent,
                                                          const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  if (parent.type == type_crate) return generateCrateToolTip(parent, options);
  if (parent.type != type_channel) return std::string();
  std::string tip;
  const unsigned c = parent.channelIndex;
  // The name needs only a plausible index, the status needs an existing channel: index 7 on a
  // six-channel module gives the name line alone.
  if (c < 10000) tip += "Name: Channel " + std::to_string(c) + "\n";
  if (c < channelCountLocked())
    tip += "Status: " + cDeviceProperty::getStatusTypeAsString(channels[c].getChannelStatus(mFlagConnected));
  return tip;
}

bool cQuarnDizDevice::deviceVirtualGetDeviceFlags(const cDeviceProperty& parent,
                                                  device::cDeviceFlags& flags) {
  // The channel count may change under the reading thread.
  cOxScopedLock lock(mMutex);
  if (parent.type == type_crate) {
    // The crate starts from the device's own flags and adds to them, whereas a channel starts from
    // cleared flags further down.
    flags = mDeviceFlags;
    flags.flag5 = flags.showStatusFlags = flags.showSettings = true;
    flags.flag11 = flags.flag12 = flags.flag13 = flags.flag14 = flags.flag15 = flags.flag16 = true;
    return true;
  }
  if (parent.type != type_channel) return false;
  flags.clear();
  flags.switchChannelOn = flags.switchChannelOff = true;
  flags.flag5 = flags.flag6 = flags.flag7 = true;
  flags.showStatusFlags = flags.showSettings = true;
  const unsigned count = channelCountLocked();
  // Testing for zero first keeps `count - 1` from wrapping to a huge number. With two channels,
  // channel 0 has a next but no previous one, and channel 1 the reverse.
  flags.showNextChannel = count > 0 && parent.channelIndex < count - 1;
  flags.showPreviousChannel = parent.channelIndex != 0;
  return true;
}

void cQuarnDizDevice::deviceVirtualGetAssociatedCurves(const cDeviceProperty& parent,
                                                       std::vector<zel::cCurveDefinition>& curves) {
  curves.clear();
  cOxScopedLock lock(mMutex);
  addAssociatedCurves(parent, channels, curves);
}

void cQuarnDizDevice::createCurves() {
  cOxScopedLock lock(mMutex);
  cZelCurveData* store = mCurveData;
  // An existing section means the curves are already there; a second run would give each channel
  // its definitions twice. Without a curve store nothing is created, and a later call can still do
  // it.
  if (curveSection != nullptr || store == nullptr) return;
  const double t = static_cast<double>(get_time_stamp_ms_precision() / 1000);
  cOxWpDataSection* section = claimCurveSectionLocked(*store, moduleName + " - " + serialNumber);
  curveSection = section;
  // Old definitions refer to variables of another section and must go before the new ones are
  // pushed.
  dropCurveDefinitionsLocked();
  const unsigned capacity = store->getCurveBufferSize();
  auto variable = [&](const std::string& name, ox_wp_unit_type unit) {
    const unsigned index = section->lockAndFindOrPushTimeVariable(name, capacity, unit);
    // Two NaN points just before the present open the curve without drawing a value that was never
    // measured.
    section->lockAndPushData(index, t - 2.0, std::nan(""));
    section->lockAndPushData(index, t - 1.0, std::nan(""));
    return index;
  };
  for (unsigned n = 0; n < channelCountLocked(); ++n) {
    // Each channel gets its voltage curve and then its current curve, so channel 0 owns "Vmeas0"
    // and "Imeas0".
    for (property_type type : {type_vterm, type_imeas}) {
      zel::cCurveDefinition curve;
      curve.mPropertyType = type;
      curve.mSection = section;
      curve.mVariableIndex = static_cast<int32_t>(
          variable((type == type_vterm ? "Vmeas" : "Imeas") + std::to_string(n), type == type_vterm ? ox_wp_volt : ox_wp_ampere));
      channels[n].curves.push_back(curve);
    }
  }
  temperatureVariable = variable("Temperature", ox_wp_degree_centigrade);
}

void cQuarnDizDevice::dropCurveDefinitionsLocked() {
  for (cQuarnChannel& channel : channels) channel.curves.clear();
  // Marks that no temperature curve exists; the timer event tests for an index below 10000 before
  // it pushes a temperature. The caller holds the mutex.
  temperatureVariable = 0xFFFFFFFFu;
}

}  // namespace ox3
