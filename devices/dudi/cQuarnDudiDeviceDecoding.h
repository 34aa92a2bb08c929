/*
 * Turns a frame received from a module into updates of the module model. updateDeviceDataLocked
 * finds the module by its address, settles the bookkeeping of outstanding requests and routes the
 * frame by object number to the DCP, module or channel decoder. The module and channel decoders
 * look the object up in constant tables naming the property, the value's format and the poll step
 * that a short answer switches off. A serial number answer is first compared with the serial held,
 * so that a changed module is noticed and the old channel values are dropped before the new serial
 * is stored. Descriptions arrive in parts, collected in the module's textParts until a short part
 * ends them.
 */
#ifndef OX_DEVICES_CQUARNDUDIDEVICEDECODING_H
#define OX_DEVICES_CQUARNDUDIDEVICEDECODING_H

// Decoding of DUDI and DCP answers into the module model. Member
// definitions, included only by the files that instantiate the template.

#include <limits>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "devices/dudi/cQuarnDudiDeviceModules.h"
#include "devices/dudi/dudiPollSteps.h"

namespace ox3 {

namespace dudi {

// Another module put in at a slot's address is news the Messages page shows
// as it opens, not a failure.
constexpr unsigned kModuleReplaced = oxLogLevel::log_high_warning;

// How a module object's value travels and where it is kept.
enum class value_kind { ui16, ui32, real, text };

// One row ties an object number to a property. The value starts at data byte 2, right behind the
// two-byte object number.
struct cModuleObject {
  unsigned short object;
  deviceProperty::property_type type;
  value_kind kind;
  int shortStep;  // schedule step switched off by a short answer; -1 none
};

// Searched in order by decodeModuleObject. Objects 0x1201, 0x1209, 0x2001 and 0x2002 have layouts
// of their own and are decoded before the search, so a row for them here would never be reached.
inline constexpr cModuleObject kModuleObjects[] = {
    {0x1000, deviceProperty::type_module_status, value_kind::ui16, -1},
    {0x1001, deviceProperty::type_module_control, value_kind::ui16, -1},
    {0x1002, deviceProperty::type_event_status, value_kind::ui16, -1},
    {0x1003, deviceProperty::type_module_event_mask, value_kind::ui16, -1},
    {0x1004, deviceProperty::type_module_event_channel_status, value_kind::ui16, poll_module_event_channel_status},
    {0x1005, deviceProperty::type_module_event_channel_mask, value_kind::ui16, poll_module_event_channel_mask},
    {0x1006, deviceProperty::type_module_event_group_status, value_kind::ui16, poll_module_event_group_status},
    {0x1007, deviceProperty::type_module_event_group_mask, value_kind::ui16, poll_module_event_group_mask},
    {0x1090, deviceProperty::type_values_changed_counter, value_kind::ui32, poll_values_changed_counter},
    {0x1100, deviceProperty::type_module_voltage_ramp_speed, value_kind::real, poll_module_voltage_ramp_speed},
    {0x1101, deviceProperty::type_module_current_ramp_speed, value_kind::real, poll_module_current_ramp_speed},
    {0x1102, deviceProperty::type_hardware_voltage_limit, value_kind::real, poll_hardware_voltage_limit},
    {0x1103, deviceProperty::type_hardware_current_limit, value_kind::real, poll_hardware_current_limit},
    {0x1104, deviceProperty::type_module_supply_voltage_24v_521, value_kind::real, poll_supply_voltage_24v},
    {0x1105, deviceProperty::type_module_supply_voltage_5v_520, value_kind::real, poll_supply_voltage_5v},
    {0x1106, deviceProperty::type_module_temperature_518, value_kind::real, poll_module_temperature},
    {0x1107, deviceProperty::type_error_detection_threshold, value_kind::real, poll_error_detection_threshold},
    {0x1113, deviceProperty::type_controller_uptime, value_kind::ui32, poll_controller_uptime},
    {0x1200, deviceProperty::type_serial_number_525, value_kind::ui32, -1},
    {0x1202, deviceProperty::type_can_bit_rate, value_kind::ui16, poll_can_bit_rate},
    {0x1203, deviceProperty::type_firmware_528, value_kind::text, -1},
    {0x1204, deviceProperty::type_adc_sample_rate, value_kind::ui16, -1},
    {0x1205, deviceProperty::type_adc_filter_size, value_kind::ui16, -1},
};

// voltage and current travel as a real but also feed the measurement rounds. mode and polarity are
// single bytes converted before they are stored. none marks an object whose value is not taken: an
// answer to it only switches its step off.
enum class channel_kind { ui8, ui16, real, voltage, current, none, mode, polarity };

struct cChannelObject {
  unsigned short object;  // low byte of the 0x40xx / 0x60xx pair and the middle nibble
  deviceProperty::property_type type;
  channel_kind kind;
  // Same meaning as in the module table: -1 leaves the schedule as it is.
  int shortStep;
};

// Bit 13 of a channel object: set in the read form (0x6102 answers as the
// value of 0x4102).
inline constexpr unsigned kReadObjectBit = 0x2000;
inline constexpr unsigned kMeasuredVoltageObject = 0x4102;

// Keyed by the object with bit 13 cleared (0x6xxx reads as 0x4xxx).
inline constexpr cChannelObject kChannelObjects[] = {
    {0x4000, deviceProperty::type_status, channel_kind::ui16, -1},
    {0x4001, deviceProperty::type_switch, channel_kind::ui16, -1},
    {0x4002, deviceProperty::type_channel_event, channel_kind::ui16, -1},
    {0x4003, deviceProperty::type_channel_event_mask, channel_kind::ui16, -1},
    {0x4005, deviceProperty::type_delayed_trip_time_578, channel_kind::ui16, poll_delayed_trip_times},
    {0x4006, deviceProperty::type_delayed_trip_action, channel_kind::ui8, poll_delayed_trip_actions},
    {0x4007, deviceProperty::type_external_inhibit_action, channel_kind::ui8, poll_external_inhibit_actions},
    {0x4100, deviceProperty::type_vset, channel_kind::real, -1},
    {0x4101, deviceProperty::type_iset, channel_kind::real, -1},
    {0x4102, deviceProperty::type_vmeas, channel_kind::voltage, -1},
    {0x4103, deviceProperty::type_imeas, channel_kind::current, -1},
    {0x4104, deviceProperty::type_vbound, channel_kind::real, poll_voltage_bounds},
    {0x4105, deviceProperty::type_ibound, channel_kind::real, poll_current_bounds},
    {0x4106, deviceProperty::type_nominal_voltage, channel_kind::real, -1},
    {0x4107, deviceProperty::type_nominal_current, channel_kind::real, -1},
    {0x4109, deviceProperty::type_current_measurement_with_range, channel_kind::none, poll_current_measurement_ranges},
    {0x4120, deviceProperty::type_vct_coefficient, channel_kind::real, poll_vct_coefficients},
    {0x4121, deviceProperty::type_external_temperature, channel_kind::real, poll_external_temperatures},
    {0x4122, deviceProperty::type_external_resistor_value, channel_kind::real, poll_external_resistor_values},
    {0x4140, deviceProperty::type_output_mode_index, channel_kind::mode, poll_output_modes},
    {0x4141, deviceProperty::type_output_polarity, channel_kind::polarity, poll_output_polarities},
    {0x4200, deviceProperty::type_group_index, channel_kind::ui8, poll_group_indices},
};

// The entry of a channel object (write form); an output mode's is made in
// `mode`, the sixteen voltage and current modes each a step of their own.
// Null for an object not read.
inline const cChannelObject* channelObjectOf(unsigned key, cChannelObject& mode) {
  // Two blocks of sixteen: 0x4150 to 0x415F voltage, 0x4160 to 0x416F current. For 0x4163, k is 3,
  // giving type_imode_0 + 3 and step poll_current_modes_first + 3. This relies on the property
  // types and poll steps of each block being numbered consecutively.
  if (key >= 0x4150 && key <= 0x416F) {
    const bool current = key >= 0x4160;
    const unsigned k = key - (current ? 0x4160 : 0x4150);
    mode = {static_cast<unsigned short>(key),
            static_cast<deviceProperty::property_type>(
                (current ? deviceProperty::type_imode_0 : deviceProperty::type_vmode_0) + k),
            channel_kind::real, static_cast<int>((current ? poll_current_modes_first : poll_voltage_modes_first) + k)};
    // The result points into the caller's variable and is valid only as long as that lives, unlike
    // the table rows, which last for the whole program.
    return &mode;
  }
  for (const cChannelObject& candidate : kChannelObjects)
    if (candidate.object == key) return &candidate;
  return nullptr;
}

// The poll step number is itself the index handed to setPropertyIsAvailable. A negative step must
// stop here, since -1 cast to unsigned would become a huge index.
inline void markUnavailable(cDevicePropertyCollection& module, int step) {
  if (step >= 0) module.setPropertyIsAvailable(static_cast<unsigned>(step), false);
}

// 10 W + X + 0.1 Y + 0.01 Z of the low nibbles of data bytes 2 to 5,
// summed in single precision from the smallest term up.
inline double firmwareRelease(const cQuarnDudiCanFrame& frame) {
  // The caller must have checked for at least six bytes. The mask accepts ASCII digits as well as
  // plain numbers: the bytes '0', '5', '1', '2' give 0.02 + 0.1 + 5 + 0, about 5.12. The double
  // returned keeps the single precision rounding, so do not compare it for equality with a double
  // literal.
  float sum = 0.01f * static_cast<float>(frame.data[5] & 0x0F);
  sum = sum + 0.1f * static_cast<float>(frame.data[4] & 0x0F);
  sum = sum + static_cast<float>(frame.data[3] & 0x0F);
  sum = sum + 10.0f * static_cast<float>(frame.data[2] & 0x0F);
  return static_cast<double>(sum);
}

}  // namespace dudi

template <typename Bus>
bool cQuarnDudiDevice<Bus>::updateDeviceDataLocked(const cQuarnDudiCanFrame& frame) {
  const unsigned char address = static_cast<unsigned char>(frame.moduleAddress());
  // A first byte with the top bit set is the whole object number. Otherwise two bytes form it,
  // high byte first: 0x10 0x06 becomes 0x1006, and such numbers stay below 0x8000.
  const bool dcp = (frame.data[0] & 0x80) != 0;
  const unsigned number = dcp ? frame.data[0] : (frame.data[0] << 8) | frame.data[1];
  unsigned index = 0;
  cDevicePropertyCollection* module = findFrontEndDevice(address, index);
  // An address without a module can only log on; other frames from it are dropped.
  if (module == nullptr) return number == dudi::kLogOn && handleDeviceLogOn(frame);
  // Only an answer to the awaited object counts, and only while something is pending, so an
  // unasked frame cannot push the count below zero.
  if (number == module->awaitedObject && module->pendingRequests > 0) {
    --module->pendingRequests;
    owedRequestOf(*module).answered = true;
  }
  // Any frame from a known module proves it is alive, even one the decoders below refuse.
  module->lastAnswerTime = dudi::nowMs();
  owedRequestOf(*module).unanswered = 0;
  if (number == dudi::kLogOn || dcp) return decodeDcp(*module, index, number, frame);
  // The range takes in both forms of a channel object, 0x4xxx and 0x6xxx.
  const bool changed = number >= 0x4000 && number < 0x8000
                           ? decodeChannelObject(*module, index, number, frame)
                           : decodeModuleObject(*module, index, number, frame);
  // Comes after the decoding, so the model already holds whatever was taken from the frame. It is
  // also called when the decoder refused the frame, but not for log-on and DCP frames, which have
  // returned above.
  noteReadBackLocked(index, number, frame);
  return changed;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::decodeDcp(cDevicePropertyCollection& module, unsigned index,
                                      unsigned number, const cQuarnDudiCanFrame& frame) {
  if (number == dudi::kLogOn) return handleDeviceLogOn(frame);
  // The channel count sits in data byte 6, hence the seven bytes.
  if (number != 0xE0 || frame.length < 7) return false;
  // Curves are created after the resize, when the channels they belong to exist. If resizeChannels
  // reports false, neither the curves nor the structure counter are touched, yet the frame still
  // counts as handled.
  if (module.resizeChannels(frame.data[6])) {
    ++this->mStructureUpdateIndex;
    createCurvesLocked(index, module);
  }
  return true;
}

// Gives a text such as "Module 2 - 5200123" while no description is held, or the description in
// place of "Module 2". The serial is a parameter because the caller may mean one not yet stored.
template <typename Bus>
std::string cQuarnDudiDevice<Bus>::identityOf(const cDevicePropertyCollection& module, unsigned index,
                                              uint32_t serial) {
  std::string name;
  const bool described = module.getPropertyValueAsString(deviceProperty::type_description_529, name) && !name.empty();
  if (!described) name = "Module " + std::to_string(index);
  return name + " - " + std::to_string(serial);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::doubtWhoAnswersLocked(unsigned index, const cDevicePropertyCollection& module) {
  int held = 0;
  // Without a serial held there is nothing to compare a later answer with, so no doubt is
  // recorded.
  if (!module.getPropertyValueAsInteger(deviceProperty::type_serial_number_525, held)) return;
  // The identity is kept as text now, before later answers can change the description or serial it
  // is made of. The serial is stored as a signed integer, and the cast restores large ones:
  // 4000000000 is held as -294967296.
  mModulesInDoubt[index] = identityOf(module, index, static_cast<uint32_t>(held));
  // Its values, black, would pass for the readings of whoever answers now.
  this->markReadingsStale(index);
}

// Must run before the new serial is stored, because it compares the frame with the serial the
// model still holds.
template <typename Bus>
void cQuarnDudiDevice<Bus>::settleWhoAnswersLocked(cDevicePropertyCollection& module, unsigned index,
                                                   const cQuarnDudiCanFrame& frame) {
  unsigned int serial = 0;
  // A short answer settles nothing: an open doubt stays until a readable serial arrives.
  if (!frame.getUi32(serial, 2)) return;
  std::string before;
  // The first readable serial ends the doubt, whether or not it is the same module.
  if (const auto doubt = mModulesInDoubt.find(index); doubt != mModulesInDoubt.end()) {
    before = doubt->second;
    mModulesInDoubt.erase(doubt);
  }
  int held = 0;
  // A first serial, or the one already held, is no replacement, and the values stay.
  if (!module.getPropertyValueAsInteger(deviceProperty::type_serial_number_525, held) ||
      static_cast<uint32_t>(held) == serial)
    return;
  // A change can show up without a doubt recorded before it; the old identity is then built from
  // the model.
  if (before.empty()) before = identityOf(module, index, static_cast<uint32_t>(held));
  forgetAnotherModulesValuesLocked(module);
  const std::string replaced = before + " was replaced by " + identityOf(module, index, serial);
  noteReplacementLocked(index, replaced);
  this->logSlotMessage(index, dudi::kModuleReplaced, replaced + ".");
  dropWritesOfReplacedModuleLocked(index, replaced);
}

// Removes the channel values read from the module taken out, so that they do not pass for the new
// one's. The channels themselves stay.
template <typename Bus>
void cQuarnDudiDevice<Bus>::forgetAnotherModulesValuesLocked(cDevicePropertyCollection& module) {
  std::vector<property_type> read;
  for (const dudi::cChannelObject& entry : dudi::kChannelObjects) read.push_back(entry.type);
  // The number of modes comes from the voltage steps and is used for the current modes too, so
  // both blocks must have the same length.
  constexpr unsigned modes = dudi::poll_voltage_modes_last - dudi::poll_voltage_modes_first + 1;
  for (unsigned mode = 0; mode < modes; ++mode) {
    read.push_back(static_cast<property_type>(deviceProperty::type_vmode_0 + mode));
    read.push_back(static_cast<property_type>(deviceProperty::type_imode_0 + mode));
  }
  // A real value stays as not a number, which the cells and the logger
  // show as none; a word goes.
  for (cDevicePropertyCollection& channel : module.channels) {
    for (property_type type : read) {
      // A property that was never read is skipped, not created. The loop walks the list of types
      // and not the map, so the erase below does not disturb it.
      const auto found = channel.properties.find(type);
      if (found == channel.properties.end()) continue;
      cDeviceProperty& value = found->second;
      if (value.dataType == deviceProperty::data_double || value.dataType == deviceProperty::data_float)
        value.realValue = std::numeric_limits<double>::quiet_NaN();
      else
        channel.properties.erase(found);
    }
  }
  // Answers already counted came from the old module, so the rounds start afresh.
  measurementRoundsOf(module) = cQuarnDudiMeasurementRounds();
  // A control flag's write is built on the module's control word: the one
  // taken out's would set the new module's other flags as they stood there.
  module.properties.erase(deviceProperty::type_module_control);
  ++this->mValueUpdateIndex;
}

// Returns whether the model took a change. An object found neither in the special cases nor in the
// table is ignored and switches no step off.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::decodeModuleObject(cDevicePropertyCollection& module, unsigned index,
                                               unsigned object, const cQuarnDudiCanFrame& frame) {
  if (object == 0x1209) return decodeDescriptionPart(module, frame);
  // Only compares and clears; the new serial itself is stored further down through its table row.
  if (object == 0x1200) settleWhoAnswersLocked(module, index, frame);
  if (object == 0x1201) {
    // Two bytes of object number and four digits.
    if (frame.length < 6) {
      dudi::markUnavailable(module, dudi::poll_firmware_release);
      return false;
    }
    const double release = dudi::firmwareRelease(frame);
    if (!module.createPropertyDoubleValue(deviceProperty::type_firmware_release_538, release)) {
      dudi::markUnavailable(module, dudi::poll_firmware_release);
      return false;
    }
    // The firmware rules need both text and release and are applied only here in this decoder, so
    // the answer to 0x1203 must come before the one to 0x1201 for them to take effect.
    std::string firmware;
    if (module.getPropertyValueAsString(deviceProperty::type_firmware_528, firmware))
      enableOrDisableItemsDependingOnFirmwareVersion(module, firmware, release);
    return true;
  }
  if (object == 0x2001 || object == 0x2002) {
    float value = 0;
    // Byte 2 is the sensor number and the value starts at byte 3. A short answer switches off the
    // step shared by the whole group, not one sensor.
    if (frame.length < 3 || !frame.getData(value, 3)) {
      dudi::markUnavailable(module, object == 0x2001 ? dudi::poll_temperature_sensors
                                                           : dudi::poll_supply_measurements);
      return false;
    }
    const unsigned sensor = frame.data[2];
    // Each group has sixteen consecutive property types. Sensor 4 of 0x2002 becomes
    // type_supply_measurement_0 + 4; a number above 15 would land on a property outside the group.
    if (sensor > 15) return false;
    const unsigned first = object == 0x2001 ? deviceProperty::type_temperature_sensor_0
                                            : deviceProperty::type_supply_measurement_0;
    return module.createPropertyDoubleValue(static_cast<property_type>(first + sensor), value);
  }
  for (const dudi::cModuleObject& entry : dudi::kModuleObjects) {
    if (entry.object != object) continue;
    // A break out of this switch means the answer was too short and leads to markUnavailable
    // below; a decoded value returns from inside.
    switch (entry.kind) {
      case dudi::value_kind::ui16: {
        unsigned short value = 0;
        if (!frame.getData(value, 2)) break;
        const bool changed = module.createPropertyIntegerValue(entry.type, value);
        // The module status is reported on each answer, the event status only when it changed.
        // Both come after the store, so the report finds the new value.
        if (object == 0x1000 || (changed && object == 0x1002)) sayModuleStatus(index, true);
        return changed;
      }
      case dudi::value_kind::ui32: {
        unsigned int value = 0;
        if (!frame.getUi32(value, 2)) break;
        // Values above 2147483647 become negative in the model; readers must cast back to
        // unsigned, as the serial number code does.
        return module.createPropertyIntegerValue(entry.type, static_cast<int>(value));
      }
      case dudi::value_kind::real: {
        float value = 0;
        if (!frame.getData(value, 2)) break;
        // Supply voltages and temperature go through setters of their own; the other reals are
        // stored directly.
        switch (object) {
          case 0x1104: return module.setModuleSupply24V(static_cast<double>(value));
          case 0x1105: return module.setModuleSupply5V(static_cast<double>(value));
          case 0x1106: return module.setModuleTemperature(static_cast<double>(value));
          default: break;
        }
        const bool changed = module.createPropertyDoubleValue(entry.type, value);
        // The channel limits are recomputed on each answer to 0x1103, after it is stored, and the
        // structure counter rises only if one of them really changed.
        if (object == 0x1103) {
          bool limitsChanged = false;
          module.computeAllSubPropertyVoltageCurrentLimits(limitsChanged);
          if (limitsChanged) ++this->mStructureUpdateIndex;
        }
        return changed;
      }
      case dudi::value_kind::text: {
        // An empty text returns here directly, so it does not switch a step off. The text has no
        // terminator and its length comes from the frame: eight bytes carry six characters.
        if (frame.length <= 2) return false;
        const std::string text(reinterpret_cast<const char*>(frame.data + 2), frame.length - 2);
        return module.createPropertyStringValue(entry.type, text);
      }
    }
    dudi::markUnavailable(module, entry.shortStep);
    return false;
  }
  return false;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::decodeChannelObject(cDevicePropertyCollection& module, unsigned index,
                                                unsigned object, const cQuarnDudiCanFrame& frame) {
  // Clears the read bit, so 0x6102 and 0x4102 reach the same table row and property.
  const unsigned key = object & ~0x2000u;
  dudi::cChannelObject mode{};
  const dudi::cChannelObject* entry = dudi::channelObjectOf(key, mode);
  if (entry == nullptr) return false;
  if (entry->kind == dudi::channel_kind::none) {
    dudi::markUnavailable(module, entry->shortStep);
    return false;
  }
  unsigned char channel = 0;
  // Byte 2 is the channel, and values start at byte 3.
  if (!frame.getData(channel, 2)) {
    dudi::markUnavailable(module, entry->shortStep);
    return false;
  }
  // A channel-wide read is answered in channel order: after the last
  // channel's answer, one that did not come is lost and not waited for.
  if (object == module.awaitedObject && channel + 1u >= module.channels.size()) module.pendingRequests = 0;
  // Checked only after the value has been read: a short answer switches the step off whatever the
  // channel, while a complete one for a channel not in the model is just ignored.
  const bool exists = channel < module.channels.size();
  switch (entry->kind) {
    case dudi::channel_kind::ui8:
    case dudi::channel_kind::mode:
    case dudi::channel_kind::polarity: {
      unsigned char value = 0;
      if (!frame.getData(value, 3)) break;
      if (!exists) return false;
      int stored = value;
      // Modes count from 1 in the frame and from 0 in the model: 1 is stored as 0. A 0 wraps round
      // to 255 through the cast.
      if (entry->kind == dudi::channel_kind::mode) stored = static_cast<unsigned char>(value - 1);
      if (entry->kind == dudi::channel_kind::polarity) {
        // 0xFF is stored as 0, while 0 and 1 are stored as they are. Other values are refused
        // without switching the step off.
        if (value == 0xFF) stored = 0;
        else if (value > 1) return false;
      }
      return module.createSubPropertyIntegerValue(channel, entry->type, stored);
    }
    case dudi::channel_kind::ui16: {
      unsigned short value = 0;
      if (!frame.getData(value, 3)) break;
      if (!exists) return false;
      const bool changed = module.createSubPropertyIntegerValue(channel, entry->type, value);
      // Follows the store, so the message is made from the new status.
      if (key == 0x4000) generateLogMessageForChannelStatusChange(index, channel);
      return changed;
    }
    case dudi::channel_kind::real:
    case dudi::channel_kind::voltage:
    case dudi::channel_kind::current: {
      float value = 0;
      if (!frame.getData(value, 3)) break;
      if (!exists) return false;
      cDevicePropertyCollection& target = module.channels[channel];
      using measured = cQuarnDudiMeasurementRounds::reading;
      if (entry->kind == dudi::channel_kind::voltage) {
        // The measured voltages are the values a user watches; answers to
        // other reads (the module's identity, say) keep no channel live,
        // and each channel is live by its own answers.
        this->noteReading(index, channel);
        measurementRoundsOf(module).answered(measured::voltage, channel);
        return target.setChannelMeasuredVoltage(static_cast<double>(value));
      }
      if (entry->kind == dudi::channel_kind::current) {
        measurementRoundsOf(module).answered(measured::current, channel);
        // Set by a current answer from an existing channel, not by a voltage answer.
        this->mFlagCycleIsComplete = true;
        return target.setChannelMeasuredCurrent(static_cast<double>(value));
      }
      return target.createPropertyDoubleValue(entry->type, static_cast<double>(value));
    }
    // Handled before the channel is read; listed so that the switch names each kind.
    case dudi::channel_kind::none:
      break;
  }
  // Reached when the frame was too short for its value.
  dudi::markUnavailable(module, entry->shortStep);
  return false;
}

// Parts of five characters; the shorter (or empty) last one ends the text.
template <typename Bus>
bool cQuarnDudiDevice<Bus>::decodeDescriptionPart(cDevicePropertyCollection& module,
                                                  const cQuarnDudiCanFrame& frame) {
  // Two bytes of object number and the part number are the least; a frame of exactly three bytes
  // is an empty part.
  if (frame.length < 3) return false;
  const unsigned part = frame.data[2];
  cOxString text(reinterpret_cast<const char*>(frame.data + 3), frame.length - 3);
  text.trim();
  std::vector<std::string>& parts = module.textParts;
  // A part arriving ahead of a lost one leaves an empty string in the gap, which the check below
  // finds.
  if (parts.size() <= part) parts.resize(part + 1);
  parts[part] = text;
  // A full part means another follows, so one more answer is awaited. "Quadrant07A" comes as
  // "Quadr", "ant07" and "A": the first two each raise the count and the third ends the text.
  if (text.size() == 5) {
    ++module.pendingRequests;
    module.awaitedObject = 0x1209;
    return false;
  }
  // Cuts off parts left from a longer description read earlier.
  parts.resize(part + 1);
  // Each part before the last must be full; a lost one would otherwise join the text with a hole
  // in it. The last is recognised by its address, as it may be short.
  for (const std::string& earlier : parts) {
    if (&earlier != &parts.back() && earlier.size() != 5) {
      refuseDescription(module);
      return false;
    }
  }
  module.querySucceeded(dudi::poll_description);
  return module.createPropertyStringValue(deviceProperty::type_description_529,
                                          module.catTmpData());
}

// Drops the collected parts, so that the next read cannot mix with them, and reports the failure
// to the schedule.
template <typename Bus>
void cQuarnDudiDevice<Bus>::refuseDescription(cDevicePropertyCollection& module) {
  module.textParts.clear();
  module.queryFailed(dudi::poll_description);
  // Asked after queryFailed, so a step no longer available by then is not requested again.
  if (!module.checkPropertyIsAvailable(dudi::poll_description)) return;
  cOwedRequest& owed = owedRequestOf(module);
  // Asks again only if the request still owed is the description's own, leaving one for another
  // object alone.
  owed.askAgain = owed.awaited == 0x1209;
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICEDECODING_H
