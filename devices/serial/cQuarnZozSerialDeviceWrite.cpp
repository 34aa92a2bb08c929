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

// Severities for logChannelMessage. A refused value was stopped by a range check and not sent; a
// failed one got as far as the attempt to send it.
constexpr unsigned kInformation = 1;
constexpr unsigned kRefused = 2;
constexpr unsigned kFailed = 3;
const char* const kConfirmed = "Voltage setting confirmed. Ramping to new output voltage.";
// The module keeps a set voltage to five digits.
constexpr double kVsetReadBackPart = 1e-4;
// The steps of the mA-range trip current's count.
constexpr double kMilliampereRangeStep = 1e-7;

// The lines of the settings the module took, said at once or late.
std::string vsetLine(double volts) { return "Output voltage set to " + cFormShortReal(volts) + " V."; }
// Values are held in amperes and only scaled for the text: 0.0005 A reads as 0.5 mA.
std::string currentLine(double amperes) {
  return "Current set to " + cFormShortReal(amperes * 1000.0) + " mA.";
}
std::string microRangeTripLine(double amperes) {
  return "Iset (uA range) set to " + cFormShortReal(amperes * 1e6) + " uA.";
}
std::string milliampereRangeTripLine(double amperes) {
  return "Iset (mA range) set to " + cFormShortReal(amperes * 1000.0) + " mA.";
}
std::string rampSpeedLine(unsigned speed) {
  return "Output voltage change rate set to " + std::to_string(speed) + " V/s.";
}
// Rounds to the nearest whole number, so 12.6 becomes 13. The value must be non-negative and
// within the range of unsigned, since the cast is undefined otherwise; writeRampSpeed checks this
// first, and lateWriteOf only sees values that passed there.
unsigned rampSpeedOf(double value) { return static_cast<unsigned>(value + 0.5); }

// Fixed-point set voltage, padded with "0" on the left.
std::string voltageText(double value, bool integerForm) {
  // The widths are minimums: 500 V becomes "0500" in the whole-volt form and "0500.00" with two
  // decimals. Larger values simply grow longer.
  return integerForm ? cFormReal("%04.0f", value) : cFormReal("%07.2f", value);
}

}  // namespace

// --- GUI side ---

bool cQuarnZozSerialDevice::deviceVirtualWriteData(const cDeviceProperty& property,
                                                   const device::cWriteDataOptions&) {
  // A true result means that the write is queued, not that the module took it. The outcome appears
  // later, in the log.
  cOxScopedLock lock(mMutex);
  pendingWrites.push_back(property);
  mFlagUpdating = true;
  return true;
}

// Clearing events and the software current trip concern only this program's own channel state, so
// they are carried out here and never reach the serial line. Everything else is queued for the
// reading thread.
bool cQuarnZozSerialDevice::deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                                                   const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  for (const cDeviceProperty& property : properties) {
    const int type = property.type;
    const unsigned channel = property.channelIndex;
    bool changed = false;
    if (type == type_channel_clear_events) {
      // Skips just this property; the rest of the list is still handled.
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
          "Software current trip set to " + cFormShortReal(property.realValue * 1e6) + " uA.");
      ++mValueUpdateIndex;
    } else {
      pendingWrites.push_back(property);
    }
  }
  // Tests the whole queue and not just this call, so a list of purely local settings does not set
  // the flag by itself.
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

bool cQuarnZozSerialDevice::deviceVirtualWriteDataAllModuleChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options) {
  // The module is the whole device. Forwarded without the mutex, which is
  // not recursive and is taken by the crate form.
  return deviceVirtualWriteDataAllCrateChannels(properties, options);
}

// Turns each property into one entry per channel, for at most two channels, because the queue is
// worked off channel by channel. The software trip is again applied at once.
bool cQuarnZozSerialDevice::deviceVirtualWriteDataAllCrateChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  const unsigned count = channelCountLocked() < 2 ? channelCountLocked() : 2;
  for (const cDeviceProperty& property : properties) {
    const int type = property.type;
    // A range test on the enumeration: it needs the four register flags to have consecutive
    // values, with these two at the ends.
    if (type >= type_enable_auto_start && type <= type_save_ramp_speed_to_eeprom) {
      for (unsigned k = 0; k < count; ++k) {
        cDeviceProperty copy = property;
        copy.channelIndex = k;
        // The module takes the register only as a whole, so the one flag is merged into the
        // channel's present word. From 0x05, setting bit 3 gives 0x0D and clearing bit 0 gives
        // 0x04.
        unsigned word = channels[k].autoStartRegister;
        // Keeps the shift within the eight bits of the register; an index of 8 or more is taken as
        // bit 0.
        const unsigned bit = property.index < 8 ? property.index : 0;
        if (property.getBoolValue()) word |= 1u << bit;
        else word &= ~(1u << bit);
        // From here on the entry carries the complete register word and no longer a single flag,
        // which is what writeAutoStartRegister sends.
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
            "Software current trip set to " + cFormShortReal(property.realValue * 1e6) + " uA.");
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

// Counts from 1, like the channel numbers in the commands.
std::string cQuarnZozSerialDevice::queuedWriteChannelName(uint32_t channel) const {
  return "channel " + std::to_string(channel + 1);
}

// --- reading thread ---

void cQuarnZozSerialDevice::writeFailed(const cDeviceProperty& write, zel::serial_read_type result) {
  // Reports by how far the write got. If nothing was sent, there is only the report that it was
  // not written. If an answer came, a second line names the write and what the module said. With
  // no answer the module may still have taken the value, so it is reported as not confirmed.
  const unsigned channel = write.channelIndex;
  const writeFate fate = checkWriteFate();
  if (fate == writeFate::notSent) {
    reportNotWritten(write);
  } else {
    const bool umax = result == zel::serial_read_umax;
    logChannelMessage(0, channel, kFailed,
                      std::string("Writing failed") + (umax ? " (maximum allowed voltage exceeded)." : "."));
    // A refusal, or an answer the line garbled, names the write it met.
    if (fate == writeFate::answered)
      logChannelMessage(writeLogSlot(), channel, kFailed,
                        notTakenText(write, umax ? "it answered \"? UMAX\", above its maximum allowed voltage"
                                                 : "its answer was no acknowledgement"));
  }
  if (fate == writeFate::unanswered) reportNotConfirmed(write);
  // Taken only now, after the reporting calls, so that the mutex is held just for the one flag.
  cOxScopedLock lock(mMutex);
  fullCycleDone = false;
}

// Describes what a later read-back must show for a failed write to count as taken after all: the
// value, how far the reading may differ, and the log line to give then. An empty result means that
// the setting is not watched, as for the register flags.
std::optional<cLateWrites::cLateWrite> cQuarnZozSerialDevice::lateWriteOf(const cDeviceProperty& entry,
                                                                         const cZozWrite& w) const {
  cLateWrites::cLateWrite late;
  late.setting = entry.type;
  late.channels = {w.channel};
  late.value = w.value;
  late.lineChannel = w.channel;
  const double countStep = std::pow(10.0, w.exponent);
  // Each setting is watched only where the cycle reads it back: a ZOZ
  // reads L, a ZUZ LB and LS.
  switch (static_cast<int>(entry.type)) {
    case type_vset:
      // Whole-volt writes may differ by the rounding, half a volt. Otherwise the margin is
      // relative, but not below 1e-4 V: 2000 V allows 0.2 V, and 0.5 V allows 0.0001 V.
      late.tolerance = w.integerForm ? 0.5 : kVsetReadBackPart * std::max(1.0, std::fabs(w.value));
      late.takenLine = vsetLine(w.value);
      return late;
    case type_iset:
      if (w.zuz) return std::nullopt;
      late.tolerance = countStep;
      late.takenLine = currentLine(w.value);
      return late;
    case type_trip_current_1st_measurement_range_ma_range:
      if (!w.zuz) return std::nullopt;
      late.tolerance = kMilliampereRangeStep;
      late.takenLine = milliampereRangeTripLine(w.value);
      return late;
    case type_trip_current_2nd_measurement_range_ua_range:
      if (!w.zuz) return std::nullopt;
      late.tolerance = countStep;
      late.takenLine = microRangeTripLine(w.value);
      return late;
    case type_voltage_ramp_speed:
      // The module was sent the rounded speed, so the read-back is compared with that and not with
      // the value entered: 12.6 is watched as 13.
      late.value = rampSpeedOf(w.value);
      late.tolerance = 0.5;
      late.takenLine = rampSpeedLine(rampSpeedOf(w.value));
      return late;
    default:
      return std::nullopt;
  }
}

// Returns true on purpose: the callers pass it on as their own result, so carryOutWrite does not
// treat the value as a failed transfer. The refusal is counted here instead. The scale only
// converts the value for the message.
bool cQuarnZozSerialDevice::refuseBadValue(double value, unsigned channel, const std::string& text,
                                           double scale, const char* unit) {
  logChannelMessage(0, channel, kRefused, text + cFormShortReal(value * scale) + " " + unit + ".");
  mWriteOutcomes.count(false);
  return true;
}

// The answer to G is the channel's status text, so it goes straight to setStringStatus and no
// separate reading step is requested.
void cQuarnZozSerialDevice::confirmChannel(unsigned channel) {
  std::string answer;
  zel::serial_read_type result;
  if (!queryWriteImpl("G" + std::to_string(channel + 1), answer, result)) {
    // A fresh entry is built so that, when all channels are confirmed, a failure is reported for
    // the one channel it met.
    cDeviceProperty confirm(type_confirm_channel_voltage_settings);
    confirm.channelIndex = channel;
    writeFailed(confirm, result);
    return;
  }
  setStringStatus(answer, channel);
  logChannelMessage(0, channel, kInformation, kConfirmed);
}

// Carries out one queued entry on the reading thread. On success the write methods set index to
// the reading step that fetches the setting back; otherwise it stays as the caller had it. The
// helpers return false only for a failed transfer, and result then says why.
void cQuarnZozSerialDevice::carryOutWrite(const cDeviceProperty& entry, unsigned& index) {
  if (entry.type == type_undefined) return;
  const cZozWrite w = writeContext(entry);
  replaceLateWrites(entry.type, w.channel);
  // Read after the older writes this one replaced were settled: only a
  // refusal of this write moves the counts while it is carried out.
  const cWriteOutcomes::cCounts before = mWriteOutcomes.read();
  zel::serial_read_type result = zel::serial_read_no_answer;
  bool written = true;
  switch (static_cast<int>(entry.type)) {
    case type_vset:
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
      // Goes on after a failed channel, as each confirmation reports for itself. Both confirm
      // cases return before the outcome counting below.
      for (unsigned k = 0; k < w.count; ++k) confirmChannel(k);
      return;
    case type_enable_auto_start:
    case type_save_current_to_eeprom:
    case type_save_voltage_to_eeprom:
    case type_save_ramp_speed_to_eeprom:
      written = writeAutoStartRegister(entry, w, index, result);
      break;
    default:
      reportNoCommand(entry);
      return;
  }
  if (!written) {
    writeFailed(entry, result);
    // The failure is counted together with its late-write record, if there is one, so that a value
    // which shows up in a later reading can still be recognised.
    countFailedWrite(lateWriteOf(entry, w));
    return;
  }
  // A refused value has counted itself.
  if (mWriteOutcomes.read() == before) mWriteOutcomes.count(true);
}

// Gathers what a write needs in one short lock, so that the slow exchange on the serial line runs
// without the mutex and does not hold up the GUI.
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
  w.zuz = checkIsZuzInterface();
  // Uses the digits and exponent just copied, so the limit and the count sent later rest on the
  // same scale even if the members change meanwhile.
  w.currentLimit = getMaxMeasuredCurrent(w.digits, w.exponent);
  return w;
}

// Sends D with the voltage, in the form the module is known to accept. A refused value returns
// true and leaves index untouched, since nothing has changed that would need reading back.
bool cQuarnZozSerialDevice::writeSetVoltage(const cZozWrite& w, unsigned& index,
                                            zel::serial_read_type& result) {
  // NaN, infinite and negative values would become nonsense commands
  // to a high-voltage module.
  if (!std::isfinite(w.value) || w.value < 0.0 || w.value >= 1e7)
    return refuseBadValue(w.value, w.channel, "Bad value for voltage : ", 1.0, "V");
  std::string answer;
  bool ok = queryWriteImpl("D" + w.n + "=" + voltageText(w.value, w.integerForm), answer, result);
  // Only a rejection leads to a second try in whole volts, for instance "D1=0500" after
  // "D1=0500.00". After other failures the format is not in question, and the write simply counts
  // as failed.
  if (!ok && result == zel::serial_read_rejected && !w.integerForm) {
    ok = queryWriteImpl("D" + w.n + "=" + voltageText(w.value, true), answer, result);
    if (ok) {
      cOxScopedLock lock(mMutex);
      // Remembered so that later writes use whole volts at once. It is set only after the module
      // accepted that form.
      integerVoltageFormat = true;
    }
  }
  if (!ok) return false;
  index = quarnZozSerialDevice::read_set_voltage;
  logChannelMessage(0, w.channel, kInformation, vsetLine(w.value));
  return true;
}

bool cQuarnZozSerialDevice::writeCurrent(bool setCurrent, const cZozWrite& w, unsigned& index,
                                         zel::serial_read_type& result) {
  // A tenth of a count is added because the next step rounds down. With an exponent of -7, 5e-7 A
  // could come out as 4.9999 counts and lose one; the addition makes it 5.1, which gives 5.
  const double v = w.value + std::pow(10.0, w.exponent - 1);
  // Written as a negated range so that NaN, for which every comparison is false, is refused as
  // well.
  if (!(v >= 0.0 && v < w.currentLimit)) {
    if (setCurrent) return refuseBadValue(w.value, w.channel, "Bad value for current : ", 1000.0, "mA");
    return refuseBadValue(w.value, w.channel, "Bad value for Iset in uA range : ", 1e6, "uA");
  }
  const unsigned counted = static_cast<unsigned>(std::floor(v * std::pow(10.0, -w.exponent)));
  std::string answer;
  if (setCurrent) {
    // L uses the module's own number of digits, LS always five. Each is also read back by its own
    // step, hence the different index.
    if (!queryWriteImpl("L" + w.n + "=" + convertToUnsignedInt(counted, static_cast<unsigned>(w.digits)),
                        answer, result))
      return false;
    index = quarnZozSerialDevice::read_current_trip;
    logChannelMessage(0, w.channel, kInformation, currentLine(w.value));
  } else {
    if (!queryWriteImpl("LS" + w.n + "=" + convertToUnsignedInt(counted, 5), answer, result)) return false;
    index = quarnZozSerialDevice::read_micro_range_trip;
    logChannelMessage(0, w.channel, kInformation, microRangeTripLine(w.value));
  }
  return true;
}

bool cQuarnZozSerialDevice::writeRampSpeed(const cZozWrite& w, unsigned& index,
                                           zel::serial_read_type& result) {
  // The check must come before rampSpeedOf, whose cast needs a finite, non-negative value that
  // fits.
  if (!std::isfinite(w.value) || w.value < 0.0 || w.value >= 1e6)
    return refuseBadValue(w.value, w.channel, "Bad value for ramp speed : ", 1.0, "V/s");
  const unsigned speed = rampSpeedOf(w.value);
  std::string answer;
  if (!queryWriteImpl("V" + w.n + "=" + convertToUnsignedInt(speed, 3), answer, result)) return false;
  index = quarnZozSerialDevice::read_ramp_speed;
  logChannelMessage(0, w.channel, kInformation, rampSpeedLine(speed));
  return true;
}

bool cQuarnZozSerialDevice::writeMilliampereRangeTrip(const cZozWrite& w, unsigned& index,
                                                      zel::serial_read_type& result) {
  // Counts are 1e-7 A, and the half rounds to the nearest: 0.0005 A gives 5000.5 and is sent as
  // 5000. The upper bound keeps the count within five digits, so 0.01 A, at 100000.5, is refused.
  const double counted = w.value * 1e7 + 0.5;
  if (!(w.value >= 0.0 && counted < 100000.0))
    return refuseBadValue(w.value, w.channel, "Bad value for Iset in mA range : ", 1000.0, "mA");
  const unsigned steps = static_cast<unsigned>(counted);
  std::string answer;
  if (!queryWriteImpl("LB" + w.n + "=" + convertToUnsignedInt(steps, 5), answer, result)) return false;
  // The mA-range trip shares its reading step with the plain current setting of a ZOZ.
  index = quarnZozSerialDevice::read_current_trip;
  logChannelMessage(0, w.channel, kInformation, milliampereRangeTripLine(w.value));
  return true;
}

// Sends the whole register word for any of the four flags; the entry's type only decides the
// bookkeeping and the message.
bool cQuarnZozSerialDevice::writeAutoStartRegister(const cDeviceProperty& entry, const cZozWrite& w,
                                                   unsigned& index, zel::serial_read_type& result) {
  int word = 0;
  if (!entry.getValueAsInteger(word) || word < 0) return true;
  const bool autoStart = entry.type == type_enable_auto_start;
  if (!autoStart) {
    // The lock covers only the stored register and ends before the exchange. The channel is
    // checked here because entries may have waited in the queue while the channel count changed.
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
