/*
 * Keeps the channels of one serial module, parses the module's status and current answers, formats
 * numbers as text and serves property requests. A request goes first to the module-wide types,
 * then to the addressed channel, and finally, when the channel index is out of range, to a summary
 * over the channels. The entry points for properties and for the timer take mMutex and the Impl
 * methods work under it. mValueUpdateIndex is raised when stored values change, and by each
 * simulated timer update.
 */
#include "devices/serial/cQuarnZozSerialDevice.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/quarnZozVariants.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

constexpr unsigned kStatusSeverity = 7;

double power10(int exponent) { return std::pow(10.0, exponent); }

// "-" or "+", a "0" before a magnitude up to 9, the magnitude.
std::string exponentText(int exponent) {
  // The exponent gets at least two digits: -7 becomes "-07", 0 becomes "+00" and 12 becomes "+12".
  const int magnitude = std::abs(exponent);
  std::string text = exponent < 0 ? "-" : "+";
  if (magnitude <= 9) text += "0";
  return text + std::to_string(magnitude);
}

}  // namespace

// Starts with two channels; applyChannelLayoutLocked later fits the number to the interface kind.
cQuarnZozSerialDevice::cQuarnZozSerialDevice(cZelCurveData& curves)
    : cSerialDevice(curves), channels(2) {
  mDeviceFlags.listChannelsInSpreadsheet = true;
}

// The thread has to end here, not in the base destructor: by then channels would be destroyed and
// virtual calls would no longer reach this class.
cQuarnZozSerialDevice::~cQuarnZozSerialDevice() { stopAndEndReadingThread(); }

void cQuarnZozSerialDevice::applyChannelLayoutLocked(unsigned kind) {
  isZuz = false;
  // A kind that none of the branches below names keeps the present count.
  unsigned count = channelCountLocked();
  bool twoRanges = false;
  if (kind == zel::interface_zuz || kind == zel::interface_zuz_variant ||
      kind == zel::interface_zuz_mirrored) {
    count = 2;
    isZuz = twoRanges = true;
  } else if (kind == zel::interface_zuz_2 || kind == zel::interface_zuz_mirrored_2) {
    count = 1;
    isZuz = twoRanges = true;
  } else if (kind == zel::interface_zoz || quarnZozVariant::hasTwoChannels(kind) ||
             kind == zel::interface_mirrored || kind == zel::interface_integer_set_voltage) {
    count = 2;
  } else if (kind == zel::interface_zoz_2 || quarnZozVariant::hasOneChannel(kind) ||
             kind == zel::interface_mirrored_2) {
    count = 1;
  }
  // Shrinking drops the last channel together with its curves; growing adds channels in the
  // cleared state. References and pointers to channels may be invalid afterwards.
  channels.resize(count);
  if (isZuz) {
    for (cChannel& channel : channels) channel.hasTwoCurrentRanges = twoRanges;
  }
}

// The prefix counts channels from one, so channel 1 expects "S2=" and "S2=TRP" leaves "TRP". The
// prefix is erased from the caller's string as well. An answer without it is logged and then taken
// whole as the status word.
void cQuarnZozSerialDevice::setStringStatus(std::string& answer, unsigned channel) {
  const std::string prefix = "S" + std::to_string(channel + 1) + "=";
  if (answer.compare(0, prefix.size(), prefix) == 0) {
    answer.erase(0, prefix.size());
  } else {
    logChannelMessage(0, channel, kStatusSeverity, "bad string status received !");
  }
  logChannelMessage(0, channel, kStatusSeverity, "string status == " + answer);
  std::string after;
  int severity = 1;
  std::string before;
  {
    // The lock covers only the update. The results are copied to locals so that the change message
    // can be logged after it is released.
    cOxScopedLock lock(mMutex);
    if (channel >= channelCountLocked()) return;
    cChannel& c = channels[channel];
    before = c.getChannelStatusAsString(mFlagConnected);
    if (answer != c.statusText) {
      c.setStringChannelStatus(answer);
      ++mValueUpdateIndex;
    }
    after = c.getChannelStatusAsString(mFlagConnected);
    // Must be read after the second status query, because each query recalculates the severity;
    // read earlier, it would belong to the old status.
    severity = c.statusSeverity;
  }
  if (after != before)
    logChannelMessage(0, channel, static_cast<unsigned>(severity),
                      "Status changed to \"" + after + "\".");
}

// Derives the number of digits and the exponent from the form of a current reading. "+12345-08"
// loses its leading sign, the next sign is found at position 5, and the result is 5 digits with
// exponent -8. A reading with no exponent keeps -6 and counts its whole length as digits. An empty
// answer or an unreadable exponent changes nothing.
void cQuarnZozSerialDevice::getCurrentPrecisionFromString(const cOxString& answer) {
  if (answer.empty()) return;
  cOxString text = answer;
  if (text[0] == '-' || text[0] == '+') text.erase(0, 1);
  size_t sign = text.find('-');
  if (sign == std::string::npos) sign = text.find('+');
  int digits = static_cast<int>(text.size());
  int exponent = -6;
  if (sign != std::string::npos) {
    const cOxString exponentPart = text.substr(sign);
    if (!exponentPart.toInt(exponent)) return;
    digits = static_cast<int>(sign);
  }
  // Zero in both fields means that no precision is known yet. After the first reading one
  // differing precision is still accepted; currentPrecisionChanged then blocks further changes, so
  // the values cannot flip back and forth.
  if (currentDigits == 0 && currentExponent == 0) {
    currentDigits = digits;
    currentExponent = exponent;
    ++mValueUpdateIndex;
  } else if ((digits != currentDigits || exponent != currentExponent) && !currentPrecisionChanged) {
    currentDigits = digits;
    currentExponent = exponent;
    currentPrecisionChanged = true;
    ++mValueUpdateIndex;
  }
}

double cQuarnZozSerialDevice::getMaxMeasuredCurrent() const {
  return getMaxMeasuredCurrent(currentDigits, currentExponent);
}

// The first power of ten that the digits can no longer reach: 5 digits with exponent -8 give
// 10^-3.
double cQuarnZozSerialDevice::getMaxMeasuredCurrent(int digits, int exponent) {
  return power10(digits + exponent);
}

// Pads but does not cut: 50 with width 3 becomes "050", while 1234 with width 3 stays "1234".
std::string cQuarnZozSerialDevice::convertToUnsignedInt(unsigned value, unsigned width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

std::string cQuarnZozSerialDevice::convertDoubleToString(double value, int exponent, int digits) {
  std::string mantissa;
  const int width = digits > 0 ? digits : 0;
  if (!std::isfinite(value) || static_cast<double>(exponent) > value ||
      power10(exponent + digits) < value) {
    mantissa.assign(static_cast<size_t>(width), '0');
  } else {
    if (value < 0) {
      mantissa = "-";
      value = -value;
    }
    const double scaled = std::floor(value * power10(-exponent)) + 0.5;
    // The remainder keeps the number within the range of unsigned long long; converting a larger
    // double would be undefined.
    unsigned long long n = static_cast<unsigned long long>(std::fmod(scaled, 1e18));
    std::string digitsText(static_cast<size_t>(width), '0');
    // Filled from the right, so unused places on the left stay zero. Value 3 with exponent 0 and 5
    // digits gives "00003", and the text returned is "00003+00".
    for (int i = width - 1; i >= 0; --i) {
      digitsText[static_cast<size_t>(i)] = static_cast<char>('0' + n % 10);
      n /= 10;
    }
    mantissa += digitsText;
  }
  return mantissa + exponentText(exponent);
}

std::string cQuarnZozSerialDevice::convertDoubleToString(double value) {
  // Zero has to be caught before the logarithm, which would be minus infinity. This text has
  // neither sign nor exponent.
  if (value == 0.0 || !std::isfinite(value)) return "00000";
  std::string text = value < 0 ? "-" : "+";
  value = std::fabs(value);
  // Truncation goes toward zero, so values below 1 may get four digits where larger ones get five.
  // 500 gives k = 2 and "+50000-02"; 0.0005 gives k = -3 and "+5000-07".
  const int k = static_cast<int>(std::trunc(std::log10(value)));
  const double mantissa = std::floor(value * power10(4 - k) + 0.5);
  text += std::to_string(static_cast<unsigned long long>(mantissa));
  return text + exponentText(k - 4);
}

bool cQuarnZozSerialDevice::updateChannelName(cDeviceProperty& property) {
  if (property.channelIndex >= channelCountLocked()) return false;
  property.name = "Channel " + std::to_string(property.channelIndex + 1);
  // Querying the status can latch event flags in the channel, so this needs the lock just as a
  // write does.
  property.status = static_cast<device_status_type>(
      channels[property.channelIndex].getChannelStatus(mFlagConnected));
  return true;
}

// --- values for the GUI ---

bool cQuarnZozSerialDevice::deviceVirtualUpdateData(cDeviceProperty& property) {
  cOxScopedLock lock(mMutex);
  return updateDataImpl(property);
}

bool cQuarnZozSerialDevice::deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) {
  cOxScopedLock lock(mMutex);
  bool all = true;
  // The call stands left of && so that the remaining properties are still filled after one has
  // returned false. A single lock spans the list, which gives all of them the same state.
  for (cDeviceProperty& property : properties) all = updateDataImpl(property) && all;
  return all;
}

bool cQuarnZozSerialDevice::updateDataImpl(cDeviceProperty& property) {
  property.updateBeforeShow = false;
  const unsigned count = channelCountLocked();
  const bool validChannel = property.channelIndex < count;
  // An engaged result ends the search even when it holds false; only nullopt passes the property
  // on to the channel or to the summary.
  if (const std::optional<bool> shown = updateModuleData(property, count, validChannel)) return *shown;
  if (validChannel)
    return channels[property.channelIndex].updateDataImpl(property, nominalVoltage, nominalCurrent,
                                                          mFlagConnected);
  return updateAllChannelsData(property, count);
}

std::optional<bool> cQuarnZozSerialDevice::updateModuleData(cDeviceProperty& property, unsigned count,
                                                            bool validChannel) {
  // True if the test holds for at least one of the first two channels, and false when there are
  // none.
  auto orOfChannels = [&](auto test) {
    bool any = false;
    for (unsigned k = 0; k < count && k < 2; ++k) any = any || test(channels[k]);
    return any;
  };
  auto setReadOnly = [&](double value, deviceProperty::property_unit_type unit) {
    property.dataType = deviceProperty::data_double;
    property.realValue = value;
    property.writable = false;
    property.unit = unit;
  };
  switch (static_cast<int>(property.type)) {
    case type_crate:
    case type_module:
    case type_module_row:
    case type_interface_kind:
    case type_description:
    case type_serial_number:
      return cSerialDevice::updateDataImpl(property);
    case type_channel:
      return updateChannelName(property);
    case type_channel_name_row:
      property.name = "Channel " + std::to_string(property.channelIndex + 1);
      return true;
    case type_module_is_high_voltage:
      property.dataType = deviceProperty::data_uint32;
      property.setIntegerValue(1);
      return true;
    case type_second_measurement_resolution:
      setReadOnly(power10(currentExponent), deviceProperty::unit_uA);
      return false;
    case type_second_measurement_maximum: {
      const double limit = power10(currentDigits + currentExponent);
      // The smaller of the measuring range and the nominal current. With 4 digits and exponent -6
      // the range is 0.01, so a nominal current of 0.006 is shown as 0.006.
      setReadOnly(limit < nominalCurrent ? limit : nominalCurrent, deviceProperty::unit_mA);
      return false;
    }
    case type_external_inhibit_detected:
      property.setIntegerValue(orOfChannels([](const cChannel& c) { return (c.moduleStatus & 0x20) != 0; }));
      return false;
    case type_crate_status_output_quality:
      property.setIntegerValue(orOfChannels([](const cChannel& c) { return (c.moduleStatus & 0x80) != 0; }));
      return false;
    case type_ilimit_vlimit_exceeded:
      property.setIntegerValue(orOfChannels([](const cChannel& c) { return (c.moduleStatus & 0x40) != 0; }));
      return false;
    case type_current_limit_exceeded:
      property.setIntegerValue(orOfChannels([](const cChannel& c) { return c.tripped; }));
      return false;
    case type_current_limit_exceeded_534:
      property.setIntegerValue(orOfChannels([](const cChannel& c) { return c.tripEvent; }));
      return false;
    case type_external_inhibit_detected_535:
      property.setIntegerValue(orOfChannels([](const cChannel& c) { return c.inhibitEvent; }));
      return false;
    case type_crate_event_status_error:
      property.setIntegerValue(orOfChannels([](const cChannel& c) { return c.errorEvent; }));
      return false;
    case type_software_current_trip: {
      cZelCurveData* curves = mCurveData;
      // A two-range module shows this type only if the curve data exists and its option is on;
      // other modules always pass this test.
      const bool shown = !checkIsZuzInterface() ||
                         (curves != nullptr && curves->lockAndGetFlagOptionShowIsoftColumns());
      if (!shown || !validChannel) return false;
      return channels[property.channelIndex].updateDataImpl(property, nominalVoltage,
                                                            nominalCurrent, mFlagConnected);
    }
    case type_nominal_voltage:
      setReadOnly(nominalVoltage, deviceProperty::unit_V);
      return false;
    case type_nominal_current:
      setReadOnly(nominalCurrent, deviceProperty::unit_mA);
      return false;
    case type_number_of_channels:
      property.dataType = deviceProperty::data_uint32;
      property.setIntegerValue(static_cast<int>(count));
      return true;
    default:
      break;
  }
  return std::nullopt;
}

// Reached with a channel index beyond the count, so the property stands for the module as a whole.
// Reals are collected from the channels and handed over together as an interval.
bool cQuarnZozSerialDevice::updateAllChannelsData(cDeviceProperty& property, unsigned count) {
  std::vector<double> values;
  switch (static_cast<int>(property.type)) {
    case type_iset:
    case type_trip_current_1st_measurement_range_ma_range:
      for (const cChannel& c : channels) values.push_back(c.currentTrip);
      break;
    case type_trip_current_2nd_measurement_range_ua_range:
      for (const cChannel& c : channels) values.push_back(c.currentTripMicroRange);
      break;
    case type_voltage_ramp_speed:
      for (const cChannel& c : channels) values.push_back(c.rampSpeed);
      break;
    case type_hardware_voltage_limit_583:
      for (const cChannel& c : channels) values.push_back(c.voltageLimit);
      break;
    case type_hardware_current_limit_584:
      for (const cChannel& c : channels) values.push_back(c.currentLimit);
      break;
    case type_enable_auto_start:
    case type_save_current_to_eeprom:
    case type_save_voltage_to_eeprom:
    case type_save_ramp_speed_to_eeprom: {
      unsigned word = count > 0 ? channels[0].autoStartRegister : 0;
      // A bit is shown as set only if both channels have it. Registers 0x0C and 0x08 combine to
      // 0x08, so index 3 gives 1 and index 2 gives 0.
      if (count > 1) word &= channels[1].autoStartRegister;
      if (property.checkIsFlag() || property.index >= 32) property.setIntegerValue(static_cast<int>(word));
      else property.setIntegerValue(static_cast<int>((word >> property.index) & 1u));
      return true;
    }
    default:
      property.dataType = deviceProperty::data_undefined;
      return false;
  }
  property.defineDoubleInterval(values);
  return true;
}

bool cQuarnZozSerialDevice::writeDataImpl(const cDeviceProperty& property) {
  bool changed = false;
  if (property.type == type_clear_events_of_all_modules) {
    // Clearing events of all modules ignores the channel index and reports true whether or not an
    // event was set.
    for (cChannel& c : channels) c.writeDataImpl(property, changed);
    return true;
  }
  if (property.channelIndex >= channelCountLocked()) return false;
  channels[property.channelIndex].writeDataImpl(property, changed);
  // Tells whether a field took a new value, not whether the type is known: writing the value
  // already held gives false.
  return changed;
}

void cQuarnZozSerialDevice::deviceVirtualUpdateTimerEvent() {
  cOxScopedLock lock(mMutex);
  // Without curve data nothing is simulated, and the update index stays as it is.
  if (mCurveData == nullptr) return;
  const uint64_t now = get_time_stamp_ms_precision();
  // The integer division drops the milliseconds before the conversion, so 1999 ms becomes 1.0 and
  // updates within the same second share one x value.
  const double t = static_cast<double>(now / 1000);
  std::mt19937_64 generator(now == 0 ? 11u : now);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (cChannel& channel : channels) {
    for (const zel::cCurveDefinition& curve : channel.curves) {
      const double r = uniform(generator);
      double value = r;
      // r lies from 0 up to but not including 1, so a simulated reading stays below the channel's
      // limit. Curves of other kinds get r itself.
      if (curve.checkIsVoltage()) value = r * channel.voltageLimit;
      else if (curve.checkIsCurrent()) value = r * channel.currentLimit;
      bool changed = false;
      // The value is stored in the channel as well as pushed, so properties and curve agree. The
      // push goes to this one curve; appendCurveValue would serve every curve of the type and
      // repeat points when two share it.
      channel.writeDataImpl(cDeviceProperty(curve.mPropertyType, value), changed);
      if (curve.mSection != nullptr && curve.mVariableIndex >= 0)
        curve.mSection->lockAndPushData(static_cast<unsigned>(curve.mVariableIndex), t, value);
    }
  }
  ++mValueUpdateIndex;
}

}  // namespace ox3
