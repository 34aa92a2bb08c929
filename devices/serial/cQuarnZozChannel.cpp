/*
 * Turns one channel's stored register bytes, readings and status word into display properties, and
 * takes property values back into the same fields. Four tables tie property types to members;
 * updateDataImpl and writeDataImpl search them in the same order before their switches handle the
 * rest, so a further plain field needs just a table row. getChannelStatus condenses the status
 * word, moduleStatus and event flags into one code and latches events on the way, so even asking
 * for the status changes the channel. Nothing here locks; the calls rely on the owner holding its
 * mutex.
 */
#include "devices/serial/cQuarnZozChannel.h"

#include <cmath>
#include <cstddef>

#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/model/cDevice.h"
#include "devices/serial/quarnZozVariants.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3::quarnZozSerialDevice {

using namespace deviceProperty;

namespace {

// Masks for moduleStatus. Several bits can be set at once, and the order of the tests in
// getChannelStatus decides which one gives the code.
constexpr uint8_t kBitManual = 0x02;
constexpr uint8_t kBitOff = 0x08;
constexpr uint8_t kBitInhibit = 0x20;
constexpr uint8_t kBitError = 0x40;
constexpr uint8_t kBitQuality = 0x80;

// A stored real changes when it differs or either side is NaN.
bool storeReal(double& field, double value) {
  if (!serialDevice::readingDiffers(field, value)) return false;
  field = value;
  return true;
}

void setChannelReal(cDeviceProperty& property, double value) {
  property.dataType = deviceProperty::data_double;
  property.realValue = value;
  property.defineUnit();
}

void setReadOnlyReal(cDeviceProperty& property, double value) {
  setChannelReal(property, value);
  property.writable = false;
}

// A word as the property's form wants it: the whole word for the flag
// forms (the bit index picks the bit), else the bit at the index.
void setWordBit(cDeviceProperty& property, unsigned word) {
  // Shifting a 32-bit value by 32 or more is undefined, so an index that large gets the whole word
  // instead. With word 0x28, index 3 gives 1 and index 4 gives 0.
  if (property.checkIsFlag()) {
    property.setIntegerValue(static_cast<int>(word));
  } else if (property.index < 32) {
    property.setIntegerValue(static_cast<int>((word >> property.index) & 1u));
  } else {
    property.setIntegerValue(static_cast<int>(word));
  }
}

void setFlagInteger(cDeviceProperty& property, bool value) {
  property.dataType = deviceProperty::data_uint32;
  property.integerValue = value ? 1 : 0;
  property.writable = false;
}

// A ramp or trip mark recomputed from the status word.
bool markFromWord(const std::string& statusText, const char* word, bool& mark, bool& other1,
                  bool& other2) {
  // The stored mark is refreshed from the text at each query, so reading a property can alter the
  // channel. The other two marks are cleared on a match only; otherwise they stay until something
  // else sets them.
  mark = statusText == word;
  if (mark) other1 = other2 = false;
  return mark;
}

// A ramp or trip mark written directly.
bool writeMark(bool value, const char* word, std::string& statusText, bool& mark, bool& other1,
               bool& other2) {
  if (value == mark) return false;
  mark = value;
  // "ON" is the text left when a mark is taken back; the mark's own word replaces it when the mark
  // is set. Writing false while tripped is true thus leaves "ON", and getChannelStatus no longer
  // takes its "TRP" branch.
  statusText = "ON";
  if (mark) {
    statusText = word;
    other1 = other2 = false;
  }
  return true;
}

// Where a real of the channel is shown: in either current-range layout, or
// only in the single-range (ZOZ) or the two-range (ZUZ) one.
enum class range_layout { any, singleRange, twoRanges };
// What showing a real does to the property's writable mark.
enum class writable_mark { kept, set, cleared };

// A property type held as one real field of the channel.
struct cRealField {
  deviceProperty::property_type type;
  double cChannel::*field;
  writable_mark writable;
  range_layout layout;
};

// type_iset and the first-range trip type both map to currentTrip, and the layout column decides
// which of them is shown. A row marked kept leaves the property's writable mark as the caller had
// it.
constexpr cRealField kRealFields[] = {
    {deviceProperty::type_vmeas, &cChannel::measuredVoltage,
     writable_mark::kept, range_layout::any},
    {deviceProperty::type_imeas, &cChannel::measuredCurrent,
     writable_mark::kept, range_layout::any},
    {deviceProperty::type_vset, &cChannel::setVoltage, writable_mark::set, range_layout::any},
    {deviceProperty::type_iset, &cChannel::currentTrip,
     writable_mark::set, range_layout::singleRange},
    {deviceProperty::type_trip_current_1st_measurement_range_ma_range, &cChannel::currentTrip,
     writable_mark::set, range_layout::twoRanges},
    {deviceProperty::type_trip_current_2nd_measurement_range_ua_range, &cChannel::currentTripMicroRange,
     writable_mark::set, range_layout::twoRanges},
    {deviceProperty::type_software_current_trip, &cChannel::softwareCurrentTrip,
     writable_mark::set, range_layout::any},
    {deviceProperty::type_hardware_voltage_limit_583, &cChannel::voltageLimit,
     writable_mark::cleared, range_layout::any},
    {deviceProperty::type_hardware_current_limit_584, &cChannel::currentLimit,
     writable_mark::cleared, range_layout::any},
};

// A property type that shows a register byte of the channel as a word or one of its bits.
struct cWordField {
  deviceProperty::property_type type;
  uint8_t cChannel::*field;
};

// The type selects the register only; which bit is shown comes from the property itself in
// setWordBit. That is why rows of the same register look alike.
constexpr cWordField kWordFields[] = {
    {deviceProperty::type_channel_status_on_236, &cChannel::moduleStatus},
    {deviceProperty::type_channel_status_output_quality_not_guaranteed, &cChannel::moduleStatus},
    {deviceProperty::type_channel_status_positive_polarity, &cChannel::moduleStatus},
    {deviceProperty::type_channel_status_manual_mode, &cChannel::moduleStatus},
    {deviceProperty::type_channel_status_ilimit_vlimit_exceeded, &cChannel::moduleStatus},
    {deviceProperty::type_channel_status_external_inhibit_detected, &cChannel::moduleStatus},
    {deviceProperty::type_channel_status_kill_enabled, &cChannel::moduleStatus},
    {deviceProperty::type_enable_auto_start, &cChannel::autoStartRegister},
    {deviceProperty::type_save_current_to_eeprom, &cChannel::autoStartRegister},
    {deviceProperty::type_save_voltage_to_eeprom, &cChannel::autoStartRegister},
    {deviceProperty::type_save_ramp_speed_to_eeprom, &cChannel::autoStartRegister},
};

// A ramp or trip mark with the status word that sets it and the two marks it clears.
struct cMarkField {
  deviceProperty::property_type type;
  const char* word;
  bool cChannel::*mark;
  bool cChannel::*other1;
  bool cChannel::*other2;
};

// The words must stay equal to those compared in getChannelStatus and setStringChannelStatus,
// because writeMark stores them as statusText.
constexpr cMarkField kMarkFields[] = {
    {deviceProperty::type_channel_status_ramping_up, "L2H",
     &cChannel::rampingUp, &cChannel::rampingDown, &cChannel::tripped},
    {deviceProperty::type_channel_status_ramping_down, "H2L",
     &cChannel::rampingDown, &cChannel::rampingUp, &cChannel::tripped},
    {deviceProperty::type_channel_status_current_trip_occurred_265, "TRP",
     &cChannel::tripped, &cChannel::rampingUp, &cChannel::rampingDown},
};

// A read-only event flag of the channel.
struct cEventField {
  deviceProperty::property_type type;
  bool cChannel::*flag;
};

constexpr cEventField kEventFields[] = {
    {deviceProperty::type_channel_event_current_trip_occurred, &cChannel::tripEvent},
    {deviceProperty::type_channel_event_external_inhibit_detected, &cChannel::inhibitEvent},
    {deviceProperty::type_channel_event_error, &cChannel::errorEvent},
};

// The entry of a field table for a property type, or null.
template <typename Field, size_t count>
const Field* fieldOfType(const Field (&table)[count], int type) {
  // Linear search where the first match wins, so a second row for the same type would have no
  // effect. The result points into the table, not to a copy.
  for (const Field& field : table)
    if (field.type == type) return &field;
  return nullptr;
}

}  // namespace

// Also called by the constructor, where it gives the plain members their first values; a new
// scalar member must be set here or it starts out indeterminate.
void cChannel::clear() {
  moduleStatus = 0;
  measuredVoltage = serialDevice::kNaN;
  measuredCurrent = serialDevice::kNaN;
  voltageLimit = serialDevice::kNaN;
  currentLimit = serialDevice::kNaN;
  setVoltage = serialDevice::kNaN;
  rampSpeed = 3;
  currentTrip = serialDevice::kNaN;
  currentTripMicroRange = serialDevice::kNaN;
  softwareCurrentTrip = 0.0;
  autoStartRegister = 0;
  statusText.clear();
  rampingUp = rampingDown = tripped = false;
  statusSeverity = 1;
  errorEvent = tripEvent = inhibitEvent = softwareTripEvent = softwareTripHandled = false;
  // Falls back to the single-range layout, so a two-range channel needs this flag set again after
  // a clear before its two trip types are shown.
  hasTwoCurrentRanges = false;
}

// Later tests override earlier ones: the word or the manual and off bits come first, then quality,
// error, inhibit, and at last a lost connection. With moduleStatus 0x60 the error event and the
// inhibit event are both latched, but the code returned is external inhibit. Events latch even
// while not connected, since those bits are tested before the connection.
uint8_t cChannel::getChannelStatus(bool connected) {
  statusSeverity = 1;
  int code;
  if (statusText == "L2H") {
    code = deviceProperty::status_ramping_up;
  } else if (statusText == "H2L") {
    code = deviceProperty::status_ramping_down;
  } else if (statusText == "TRP") {
    // Latched at each evaluation while the word is "TRP", so clearing the events alone does not
    // last: the next status query sets this one again.
    tripEvent = true;
    statusSeverity = 2;
    code = deviceProperty::status_current_trip;
  } else {
    // Latched events show only when no ramp or trip word is present, and the manual and off bits
    // hide them. With both bits set, as in 0x0A, off wins because it is tested last.
    code = (tripEvent || errorEvent || inhibitEvent || softwareTripEvent)
               ? deviceProperty::status_event_occurred
               : deviceProperty::status_switched_on;
    if (moduleStatus & kBitManual) code = deviceProperty::status_manual_mode;
    if (moduleStatus & kBitOff) code = deviceProperty::status_switched_off;
  }
  if (moduleStatus & kBitQuality) {
    statusSeverity = 2;
    code = deviceProperty::status_error;
  }
  if (moduleStatus & kBitError) {
    statusSeverity = 2;
    errorEvent = true;
    code = deviceProperty::status_error;
  }
  if (moduleStatus & kBitInhibit) {
    statusSeverity = 2;
    inhibitEvent = true;
    code = deviceProperty::status_external_inhibit;
  }
  if (!connected) {
    statusSeverity = 2;
    code = deviceProperty::status_connecting;
  }
  return static_cast<uint8_t>(code);
}

std::string cChannel::getChannelStatusAsString(bool connected) {
  return cDeviceProperty::getStatusTypeAsString(
      static_cast<deviceProperty::device_status_type>(getChannelStatus(connected)));
}

bool cChannel::checkMeasurementsRequired(bool connected) {
  // The off bit alone is not decisive, because a stronger condition can replace the code. With
  // moduleStatus 0x28 the code is external inhibit, so measurements are still required.
  const uint8_t code = getChannelStatus(connected);
  return !connected || code != deviceProperty::status_switched_off;
}

void cChannel::setStringChannelStatus(const std::string& text) {
  statusText = text;
  rampingUp = text == "L2H";
  rampingDown = text == "H2L";
  tripped = text == "TRP";
}

bool cChannel::updateDataImpl(cDeviceProperty& property, double nominalVoltage,
                              double nominalCurrent, bool connected) {
  const int type = static_cast<int>(property.type);
  if (const cRealField* real = fieldOfType(kRealFields, type)) {
    // A trip type of the other layout is refused before the property is touched, so it keeps its
    // former contents.
    if ((real->layout == range_layout::singleRange && hasTwoCurrentRanges) ||
        (real->layout == range_layout::twoRanges && !hasTwoCurrentRanges))
      return false;
    setChannelReal(property, this->*real->field);
    if (real->writable != writable_mark::kept)
      property.writable = real->writable == writable_mark::set;
    return true;
  }
  if (const cWordField* word = fieldOfType(kWordFields, type)) {
    setWordBit(property, this->*word->field);
    return true;
  }
  if (const cMarkField* mark = fieldOfType(kMarkFields, type)) {
    property.setIntegerValue(markFromWord(statusText, mark->word, this->*mark->mark,
                                          this->*mark->other1, this->*mark->other2));
    return true;
  }
  if (const cEventField* event = fieldOfType(kEventFields, type)) {
    setFlagInteger(property, this->*event->flag);
    return true;
  }
  switch (type) {
    case type_voltage_ramp_speed:
      setChannelReal(property, rampSpeed);
      property.writable = true;
      return true;
    case type_status_453: {
      const uint8_t code = getChannelStatus(connected);
      property.text = cDeviceProperty::getStatusTypeAsString(
          static_cast<deviceProperty::device_status_type>(code));
      // The numeric code travels along with the text, although the data type declares the property
      // as text.
      property.integerValue = code;
      property.dataType = deviceProperty::data_text;
      property.writable = false;
      return true;
    }
    case type_nominal_voltage:
      setReadOnlyReal(property, nominalVoltage);
      return true;
    case type_nominal_current:
      setReadOnlyReal(property, nominalCurrent);
      return true;
    default:
      property.dataType = deviceProperty::data_undefined;
      return false;
  }
}

bool cChannel::writeDataImpl(const cDeviceProperty& property, bool& changed) {
  int integer = 0;
  // A property without an integer value counts as false, so it clears a mark or an event flag,
  // while the register bytes below are left alone.
  const bool hasInteger = property.getValueAsInteger(integer);
  const double real = property.realValue;
  const bool mark = hasInteger && integer != 0;
  const int type = static_cast<int>(property.type);
  if (const cRealField* field = fieldOfType(kRealFields, type)) {
    // Neither the layout nor the writable column is consulted here: a value is stored even for a
    // limit that is shown as read-only.
    changed |= storeReal(this->*field->field, real);
    return true;
  }
  if (const cWordField* word = fieldOfType(kWordFields, type)) {
    uint8_t& stored = this->*word->field;
    // The integer replaces the whole register byte, not one bit, and only its low eight bits
    // count: 0x108 is stored as 0x08.
    if (hasInteger && static_cast<uint8_t>(integer) != stored) {
      stored = static_cast<uint8_t>(integer);
      changed = true;
    }
    return true;
  }
  if (const cMarkField* field = fieldOfType(kMarkFields, type)) {
    changed |= writeMark(mark, field->word, statusText, this->*field->mark, this->*field->other1,
                         this->*field->other2);
    return true;
  }
  if (const cEventField* event = fieldOfType(kEventFields, type)) {
    bool& flag = this->*event->flag;
    if (mark != flag) {
      flag = mark;
      changed = true;
    }
    return true;
  }
  switch (type) {
    case type_channel_clear_events:
    case type_module_clear_events:
    case type_clear_events_of_all_modules:
      errorEvent = tripEvent = inhibitEvent = softwareTripEvent = softwareTripHandled = false;
      changed = true;
      return true;
    case type_voltage_ramp_speed:
      // The range test must come before the cast, since converting a double outside the uint8_t
      // range is undefined; NaN fails the test too. 50.9 is stored as 50, while 300 is ignored and
      // still returns true.
      if (real >= 2.0 && real <= 255.0 && static_cast<uint8_t>(real) != rampSpeed) {
        rampSpeed = static_cast<uint8_t>(real);
        changed = true;
      }
      return true;
    default:
      return false;
  }
}

void cChannel::appendCurveValue(deviceProperty::property_type type, double x, double y) const {
  for (const zel::cCurveDefinition& curve : curves) {
    // The index test keeps a negative index from turning into a huge unsigned one in the cast
    // below.
    if (curve.mPropertyType == type && curve.mSection != nullptr && curve.mVariableIndex >= 0)
      curve.mSection->lockAndPushData(static_cast<unsigned>(curve.mVariableIndex), x, y);
  }
}

void cChannel::addChannelCurves(std::vector<zel::cCurveDefinition>& list) const {
  list.insert(list.end(), curves.begin(), curves.end());
}

// Overwrites readings, settings and status word with fixed values. The event flags and the curves
// are not touched, so flags latched earlier survive.
void cChannel::initializeForAgent(zel::device_interface_type kind) {
  moduleStatus = 0;
  measuredVoltage = 100.0;
  measuredCurrent = 1e-05;
  voltageLimit = 2000.0;
  currentLimit = 0.006;
  if (quarnZozVariant::isVariant(kind)) {
    // The variants' current ranges, by position in either half.
    static constexpr double kVariantCurrentLimits[quarnZozVariant::per_half] = {
        0.012, 0.003, 0.0004, 0.0024, 0.00017, 1.9e-05};
    voltageLimit = 2100.0;
    // The position must stay below per_half, the size of the table. Position 1, for example, gives
    // 0.003.
    currentLimit = kVariantCurrentLimits[quarnZozVariant::positionInHalf(kind)];
  } else if (kind == zel::interface_zuz_variant) {
    voltageLimit = 3100.0;
    currentLimit = 0.001;
  }
  setVoltage = 500.0;
  rampSpeed = 50;
  currentTrip = 0.0005;
  currentTripMicroRange = 5e-06;
  softwareCurrentTrip = 0.0;
  autoStartRegister = 0;
  statusText = "ON";
  rampingUp = rampingDown = tripped = false;
  statusSeverity = 1;
  // Decides which trip types updateDataImpl shows afterwards: one for a single range, or the pair
  // for two ranges.
  hasTwoCurrentRanges = cDevice::checkIsZuzInterface(kind);
}

}  // namespace ox3::quarnZozSerialDevice
