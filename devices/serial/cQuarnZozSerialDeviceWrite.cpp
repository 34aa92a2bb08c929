// Writes to a ZOZ/ZUZ module: the GUI queues them, the reading thread sends
// one per pass as the module's command and reads the value back.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/text/cFormNumberText.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/quarnZozReadSteps.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

constexpr unsigned kInformation = 1;
constexpr unsigned kRefused = 2;
constexpr unsigned kFailed = 3;
const char* const kConfirmed = "Voltage setting confirmed. Ramping to new output voltage.";

// Fixed-point set voltage, padded with "0" on the left.
std::string voltageText(double value, bool integerForm) {
  return integerForm ? cFormReal("%04.0f", value) : cFormReal("%07.2f", value);
}

}  // namespace

// --- GUI side ---

bool cQuarnZozSerialDevice::deviceVirtualWriteData(const cDeviceProperty& property,
                                                   const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  pendingWrites.push_back(property);
  mFlagUpdating = true;
  return true;
}

bool cQuarnZozSerialDevice::deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                                                   const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  for (const cDeviceProperty& property : properties) {
    const int type = property.type;
    const unsigned channel = property.channelIndex;
    bool changed = false;
    if (type == type_channel_clear_events) {
      if (channel >= channelCountLocked()) continue;
      channels[channel].writeDataImpl(property, changed);
      logChannelMessage(0, channel, kInformation, "Events cleared.");
      ++mValueUpdateIndex;
    } else if (type == type_module_clear_events || type == type_clear_events_of_all_modules) {
      for (unsigned k = 0; k < channelCountLocked(); ++k) {
        channels[k].writeDataImpl(property, changed);
        logChannelMessage(0, k, kInformation, "Events cleared.");
      }
      ++mValueUpdateIndex;
    } else if (type == type_software_current_trip) {
      if (channel >= channelCountLocked()) continue;
      channels[channel].writeDataImpl(property, changed);
      logChannelMessage(
          0, channel, kInformation,
          "Software current trip set to " + serialDevice::numberText(property.realValue * 1e6) + " uA.");
      ++mValueUpdateIndex;
    } else {
      pendingWrites.push_back(property);
    }
  }
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

bool cQuarnZozSerialDevice::deviceVirtualWriteDataAllModuleChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  // The module is the whole device. Forwarded without the mutex, which is
  // not recursive and is taken by the crate form.
  return deviceVirtualWriteDataAllCrateChannels(properties, options);
}

bool cQuarnZozSerialDevice::deviceVirtualWriteDataAllCrateChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  const unsigned count = channelCountLocked() < 2 ? channelCountLocked() : 2;
  for (const cDeviceProperty& property : properties) {
    const int type = property.type;
    if (type >= type_enable_auto_start && type <= type_save_ramp_speed_to_eeprom) {
      for (unsigned k = 0; k < count; ++k) {
        cDeviceProperty copy = property;
        copy.channelIndex = k;
        unsigned word = channels[k].autoStartRegister;
        const unsigned bit = property.index < 8 ? property.index : 0;
        if (property.getBoolValue()) word |= 1u << bit;
        else word &= ~(1u << bit);
        copy.dataType = deviceProperty::data_uint32;
        copy.integerValue = word;
        pendingWrites.push_back(copy);
      }
    } else if (type == type_software_current_trip) {
      for (unsigned k = 0; k < count; ++k) {
        bool changed = false;
        channels[k].writeDataImpl(property, changed);
        logChannelMessage(
            0, k, kInformation,
            "Software current trip set to " + serialDevice::numberText(property.realValue * 1e6) + " uA.");
      }
      ++mValueUpdateIndex;
    } else {
      for (unsigned k = 0; k < count; ++k) {
        cDeviceProperty copy = property;
        copy.channelIndex = k;
        pendingWrites.push_back(copy);
      }
    }
  }
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

std::string cQuarnZozSerialDevice::queuedWriteChannelName(uint32_t channel) const {
  return "channel " + std::to_string(channel + 1);
}

// --- reading thread ---

void cQuarnZozSerialDevice::writeFailed(const cDeviceProperty& write, zel::serial_read_type result) {
  const unsigned channel = write.channelIndex;
  const writeFate fate = checkWriteFate();
  if (fate == writeFate::notSent) {
    reportNotWritten(write);
  } else {
    logChannelMessage(0, channel, kFailed,
                      std::string("Writing failed") +
                          (result == zel::serial_read_umax ? " (maximum allowed voltage exceeded)." : "."));
  }
  if (fate == writeFate::unanswered) {
    reportNotConfirmed(write);
    if (write.type == type_vset) mLostVsets.push_back({channel, write.realValue});
  }
  cOxScopedLock lock(mMutex);
  fullCycleDone = false;
}

void cQuarnZozSerialDevice::forgetLostVset(unsigned channel) {
  std::erase_if(mLostVsets, [channel](const cLostVset& lost) { return lost.channel == channel; });
}

void cQuarnZozSerialDevice::settleLostVset(unsigned channel, double readValue) {
  // The module's five digits of a value written with six or more.
  constexpr double kReadBackTolerance = 1e-4;
  for (const cLostVset& lost : mLostVsets) {
    if (lost.channel != channel) continue;
    if (std::fabs(readValue - lost.value) <= kReadBackTolerance * std::max(1.0, std::fabs(lost.value)))
      logChannelMessage(0, channel, kInformation,
                        "Output voltage set to " + serialDevice::numberText(lost.value) +
                            " V (taken by the module after the link came back).");
  }
  forgetLostVset(channel);
}

bool cQuarnZozSerialDevice::refuseBadValue(double value, unsigned channel, const std::string& text,
                                           double scale, const char* unit) {
  logChannelMessage(0, channel, kRefused, text + serialDevice::numberText(value * scale) + " " + unit + ".");
  mWriteOutcomes.count(false);
  return true;
}

void cQuarnZozSerialDevice::confirmChannel(unsigned channel) {
  std::string answer;
  zel::serial_read_type result;
  if (!queryWriteImpl("G" + std::to_string(channel + 1), answer, result)) {
    cDeviceProperty confirm(type_confirm_channel_voltage_settings);
    confirm.channelIndex = channel;
    writeFailed(confirm, result);
    return;
  }
  setStringStatus(answer, channel);
  logChannelMessage(0, channel, kInformation, kConfirmed);
}

void cQuarnZozSerialDevice::carryOutWrite(const cDeviceProperty& entry, unsigned& index) {
  const cZozWrite w = writeContext(entry);
  const cWriteOutcomes::cCounts before = mWriteOutcomes.read();
  zel::serial_read_type result = zel::serial_read_no_answer;
  bool written = true;
  switch (static_cast<int>(entry.type)) {
    case type_vset:
      forgetLostVset(w.channel);
      written = writeSetVoltage(w, index, result);
      break;
    case type_iset:
    case type_trip_current_2nd_measurement_range_ua_range:
      written = writeCurrent(entry.type == type_iset, w, index, result);
      break;
    case type_voltage_ramp_speed: written = writeRampSpeed(w, index, result); break;
    case type_trip_current_1st_measurement_range_ma_range:
      written = writeMilliampereRangeTrip(w, index, result);
      break;
    case type_confirm_channel_voltage_settings: confirmChannel(w.channel); return;
    case type_confirm_all_voltage_settings:
      for (unsigned k = 0; k < w.count; ++k) confirmChannel(k);
      return;
    case type_enable_auto_start:
    case type_save_current_to_eeprom:
    case type_save_voltage_to_eeprom:
    case type_save_ramp_speed_to_eeprom:
      written = writeAutoStartRegister(entry, w, index, result);
      break;
    default: return;
  }
  if (!written) writeFailed(entry, result);
  // A refused value has counted itself.
  if (mWriteOutcomes.read() == before) mWriteOutcomes.count(written);
}

cQuarnZozSerialDevice::cZozWrite cQuarnZozSerialDevice::writeContext(const cDeviceProperty& entry) {
  cZozWrite w;
  w.channel = entry.channelIndex;
  w.n = std::to_string(w.channel + 1);
  w.value = entry.realValue;
  {
    cOxScopedLock lock(mMutex);
    w.digits = currentDigits;
    w.exponent = currentExponent;
    w.integerForm = integerVoltageFormat || checkRequiresMirroredCommunication();
    w.count = channelCountLocked();
  }
  w.currentLimit = getMaxMeasuredCurrent(w.digits, w.exponent);
  return w;
}

bool cQuarnZozSerialDevice::writeSetVoltage(const cZozWrite& w, unsigned& index,
                                            zel::serial_read_type& result) {
  // NaN, infinite and negative values would become nonsense commands
  // to a high-voltage module.
  if (!std::isfinite(w.value) || w.value < 0.0 || w.value >= 1e7)
    return refuseBadValue(w.value, w.channel, "Bad value for voltage : ", 1.0, "V");
  std::string answer;
  bool ok = queryWriteImpl("D" + w.n + "=" + voltageText(w.value, w.integerForm), answer, result);
  if (!ok && result == zel::serial_read_rejected && !w.integerForm) {
    ok = queryWriteImpl("D" + w.n + "=" + voltageText(w.value, true), answer, result);
    if (ok) {
      cOxScopedLock lock(mMutex);
      integerVoltageFormat = true;
    }
  }
  if (!ok) return false;
  index = quarnZozSerialDevice::read_set_voltage;
  logChannelMessage(0, w.channel, kInformation,
                    "Output voltage set to " + serialDevice::numberText(w.value) + " V.");
  return true;
}

bool cQuarnZozSerialDevice::writeCurrent(bool setCurrent, const cZozWrite& w, unsigned& index,
                                         zel::serial_read_type& result) {
  const double v = w.value + std::pow(10.0, w.exponent - 1);
  if (!(v >= 0.0 && v < w.currentLimit)) {
    if (setCurrent) return refuseBadValue(w.value, w.channel, "Bad value for current : ", 1000.0, "mA");
    return refuseBadValue(w.value, w.channel, "Bad value for Iset in uA range : ", 1e6, "uA");
  }
  const unsigned counted = static_cast<unsigned>(std::floor(v * std::pow(10.0, -w.exponent)));
  std::string answer;
  if (setCurrent) {
    if (!queryWriteImpl("L" + w.n + "=" + convertToUnsignedInt(counted, static_cast<unsigned>(w.digits)),
                        answer, result))
      return false;
    index = quarnZozSerialDevice::read_current_trip;
    logChannelMessage(0, w.channel, kInformation,
                      "Current set to " + serialDevice::numberText(w.value * 1000.0) + " mA.");
  } else {
    if (!queryWriteImpl("LS" + w.n + "=" + convertToUnsignedInt(counted, 5), answer, result)) return false;
    index = quarnZozSerialDevice::read_micro_range_trip;
    logChannelMessage(0, w.channel, kInformation,
                      "Iset (uA range) set to " + serialDevice::numberText(w.value * 1e6) + " uA.");
  }
  return true;
}

bool cQuarnZozSerialDevice::writeRampSpeed(const cZozWrite& w, unsigned& index,
                                           zel::serial_read_type& result) {
  if (!std::isfinite(w.value) || w.value < 0.0 || w.value >= 1e6)
    return refuseBadValue(w.value, w.channel, "Bad value for ramp speed : ", 1.0, "V/s");
  const unsigned speed = static_cast<unsigned>(w.value + 0.5);
  std::string answer;
  if (!queryWriteImpl("V" + w.n + "=" + convertToUnsignedInt(speed, 3), answer, result)) return false;
  index = quarnZozSerialDevice::read_ramp_speed;
  logChannelMessage(0, w.channel, kInformation,
                    "Output voltage change rate set to " + std::to_string(speed) + " V/s.");
  return true;
}

bool cQuarnZozSerialDevice::writeMilliampereRangeTrip(const cZozWrite& w, unsigned& index,
                                                      zel::serial_read_type& result) {
  const double counted = w.value * 1e7 + 0.5;
  if (!(w.value >= 0.0 && counted < 100000.0))
    return refuseBadValue(w.value, w.channel, "Bad value for Iset in mA range : ", 1000.0, "mA");
  const unsigned steps = static_cast<unsigned>(counted);
  std::string answer;
  if (!queryWriteImpl("LB" + w.n + "=" + convertToUnsignedInt(steps, 5), answer, result)) return false;
  index = quarnZozSerialDevice::read_current_trip;
  logChannelMessage(0, w.channel, kInformation,
                    "Iset (mA range) set to " + serialDevice::numberText(w.value * 1000.0) + " mA.");
  return true;
}

bool cQuarnZozSerialDevice::writeAutoStartRegister(const cDeviceProperty& entry, const cZozWrite& w,
                                                   unsigned& index, zel::serial_read_type& result) {
  int word = 0;
  if (!entry.getValueAsInteger(word) || word < 0) return true;
  const bool autoStart = entry.type == type_enable_auto_start;
  if (!autoStart) {
    cOxScopedLock lock(mMutex);
    if (w.channel < channelCountLocked()) channels[w.channel].autoStartRegister = static_cast<uint8_t>(word);
  }
  std::string answer;
  if (!queryWriteImpl("A" + w.n + "=" + convertToUnsignedInt(static_cast<unsigned>(word), 2), answer, result))
    return false;
  index = quarnZozSerialDevice::read_auto_start;
  const char* message = !autoStart   ? "Saved value to eeprom."
                        : word != 0 ? "Wrote auto start flag."
                                    : "Erased auto start flag.";
  logChannelMessage(0, w.channel, kInformation, message);
  return true;
}

}  // namespace ox3
