/*
 * Holds one device value in three places, integerValue, realValue and text, with dataType telling
 * which of them counts. The constructors and interval builders set dataType together with the
 * matching member, and the getters, comparisons and setters branch on it. For integers, index
 * picks a bit, a packed field or an enumeration value within integerValue, and noIndex means the
 * whole number. Reals stay in the base unit and are scaled by the factor of unit only on the way
 * in from text and on the way out, so unit has to be set before those calls.
 */
#include "devices/model/cDeviceProperty.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/localeNumbers.h"
#include "base/text/cOxString.h"
#include "devices/model/registerBits.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

// Bit positions beyond these limits mean "no bit".
constexpr uint32_t boolIndexLimit = 9999999;
// For an integer with a bit index, 64 up to this limit makes toogleBoolValue refuse, while a
// larger one, such as noIndex, makes it toggle the whole number.
constexpr uint32_t toggleIndexLimit = 999999;

// Both ends are included. The data type checks below use it on enumerator numbers, so they depend
// on the order in which the data types are declared.
bool inRange(int value, int first, int last) { return value >= first && value <= last; }

// A field of `width` bits at `position` must lie inside the 64-bit word;
// anything else is treated as absent rather than shifted out of range.
bool fieldFits(uint32_t position, uint32_t width) { return position <= 64 - width; }

// Width 2 gives 3. The width must stay below 64, since shifting a 64-bit value by 64 is undefined;
// fieldWidth gives at most 2.
uint64_t fieldMask(uint32_t width) { return (uint64_t{1} << width) - 1; }

// Leaves field untouched when it returns false. With word 0x34, position 4 and width 2, the shift
// gives 3 and the mask keeps 3.
bool readField(int64_t word, uint32_t position, uint32_t width, uint64_t& field) {
  if (!fieldFits(position, width)) return false;
  field = (static_cast<uint64_t>(word) >> position) & fieldMask(width);
  return true;
}

// 0 means the data type is not a packed field. Callers must test for it before using the width,
// because fieldFits and fieldMask expect at least one bit.
uint32_t fieldWidth(property_data_type dataType) {
  if (dataType == data_field_1bit) return 1;
  if (inRange(dataType, data_field_2bit_a, data_field_2bit_c)) return 2;
  return 0;
}

std::string formatReal(double value) { return cOxString(value); }

// Pads but never cuts, so callers pass remainders below 100.
std::string twoDigits(uint64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Hours are not padded; minutes, seconds and hundredths get a leading 0.
std::string formatDuration(int64_t value, bool hundredths) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic keeps the smallest int64_t value from overflowing.
  uint64_t rest = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string fraction;
  if (hundredths) {
    // The hundredths must be split off first, so that rest counts whole seconds below. 366105
    // gives ".05" and 3661 s, which prints as "1:01:01.05".
    fraction = "." + twoDigits(rest % 100);
    rest /= 100;
  }
  return (negative ? "-" : "") + std::to_string(rest / 3600) + ":" + twoDigits(rest / 60 % 60) +
         ":" + twoDigits(rest % 60) + fraction;
}

}  // namespace

// dataType stays undefined, so the value getters report nothing until the caller sets it.
cDeviceProperty::cDeviceProperty(property_type kind) : type(kind) {}

cDeviceProperty::cDeviceProperty(property_type kind, int value)
    : type(kind), dataType(data_int32), integerValue(value) {}

cDeviceProperty::cDeviceProperty(property_type kind, const double& value)
    : type(kind), dataType(data_double), realValue(value) {}

cDeviceProperty::cDeviceProperty(property_type kind, const std::string& value)
    : type(kind), dataType(data_text), text(value) {}

// Values above the signed range are kept as the same 64 bits and look negative in integerValue;
// getValueAsString casts them back for this data type.
cDeviceProperty::cDeviceProperty(property_type kind, const unsigned long long& value)
    : type(kind), dataType(data_uint64), integerValue(static_cast<int64_t>(value)) {}

cDeviceProperty::cDeviceProperty(const std::string& nameText, const std::string& textValue)
    : type(type_named_text), name(nameText), dataType(data_text), text(textValue) {}

// Assigning a fresh object resets every field to its initializer in the class, so a field added
// later is covered too.
void cDeviceProperty::clear() { *this = cDeviceProperty(); }

bool cDeviceProperty::checkIsReal() const {
  return inRange(dataType, data_float, data_double_interval);
}

// data_flags_bits is tested separately because the range does not take it in.
bool cDeviceProperty::checkIsFlag() const {
  return inRange(dataType, data_flags_uint32, data_flags_hex_text) || dataType == data_flags_bits;
}

// The range runs on past the enumeration integers, so the two-bit packed fields count as
// enumerations as well.
bool cDeviceProperty::checkIsEnum() const {
  return inRange(dataType, data_enum_uint32, data_field_2bit_c);
}

void cDeviceProperty::convertToEnum() {
  if (inRange(dataType, data_uint32, data_int64)) {
    // Shifts by the distance between the two groups, which works only while both list uint32,
    // uint64, int32 and int64 in the same order. Any other data type is left as it is.
    dataType = static_cast<property_data_type>(dataType + (data_enum_uint32 - data_uint32));
  }
}

bool cDeviceProperty::checkAreSimilar(const cDeviceProperty& other) const {
  // The four save-to-EEPROM style switches form one family without a head.
  const bool sameFamily =
      getBaseType(type) == getBaseType(other.type) ||
      (inRange(type, type_enable_auto_start, type_save_ramp_speed_to_eeprom) &&
       inRange(other.type, type_enable_auto_start, type_save_ramp_speed_to_eeprom));
  // Unset indices compare equal, so two crate-level properties with noIndex for slot and channel
  // can match.
  return sameFamily && dataType == other.dataType && crateIndex == other.crateIndex &&
         slotIndex == other.slotIndex && channelIndex == other.channelIndex;
}

// Only this object's dataType picks the member to compare; the other's is not looked at, so
// callers should compare properties of the same data type. A NaN real equals nothing, not even
// itself.
bool cDeviceProperty::checkValuesAreEqual(const cDeviceProperty& other) const {
  switch (dataType) {
    case data_float:
    case data_double:
      return realValue == other.realValue;
    // Intervals carry their limits only in text, so the text is what gets compared.
    case data_double_interval:
    case data_int64_interval:
    case data_text:
    case data_flags_hex_text:
      return text == other.text;
    case data_uint32:
    case data_uint64:
    case data_int32:
    case data_int64:
    case data_uint_bits:
      return integerValue == other.integerValue;
    case data_flags_uint32:
    case data_flags_uint64:
    case data_flags_int32:
    case data_flags_int64:
    case data_flags_bits:
    case data_enum_uint32:
    case data_enum_uint64:
    case data_enum_int32:
    case data_enum_int64:
      // Several flags or enumeration entries can share one word and differ only in index, so the
      // word alone does not identify them.
      return integerValue == other.integerValue && index == other.index;
    default:
      return false;
  }
}

// A status not listed here counts as no error, so a new error status has to be added.
bool cDeviceProperty::checkStatusDefinesError(device_status_type status) {
  switch (status) {
    case status_connecting:
    case status_error:
    case status_signal_caught:
    case status_unknown_device:
    case status_current_trip:
    case status_external_inhibit:
    case status_emergency_off:
    case status_error_flag:
      return true;
    default:
      return false;
  }
}

// The factor turns a number in the shown unit into the base unit: 1.5 mA times 1e-3 is 0.0015 A.
// Units without a case are stored as shown.
double cDeviceProperty::getNormFactor(property_unit_type unit) {
  switch (unit) {
    case unit_mA:
    case unit_mA_per_s:
      return 1e-3;
    case unit_uA:
      return 1e-6;
    case unit_nA:
      return 1e-9;
    default:
      return 1.0;
  }
}

double cDeviceProperty::getNormFactor() const { return getNormFactor(unit); }

double cDeviceProperty::getNormalizedDoubleValue() const { return realValue / getNormFactor(); }

void cDeviceProperty::setNormalizedDoubleValue(double value) {
  realValue = value * getNormFactor();
}

// Changes only how realValue is shown and read; the stored number is not rescaled.
void cDeviceProperty::defineUnit() { unit = defineUnit(type); }
void cDeviceProperty::defineUnitHV() { unit = defineUnitHV(type); }
void cDeviceProperty::defineUnitLV() { unit = defineUnitLV(type); }

bool cDeviceProperty::setIntegerValue(int value) {
  const uint32_t width = fieldWidth(dataType);
  // Outside the packed fields the whole number is replaced, sign included, and index plays no
  // part.
  if (width == 0) {
    integerValue = value;
    return true;
  }
  if (!fieldFits(index, width)) return false;
  // With index 4 and width 2 the mask is 0x30. Writing 1 into 0xF0 clears those bits to 0xC0 and
  // then sets 0x10, giving 0xD0; the neighbouring fields survive.
  const uint64_t mask = fieldMask(width) << index;
  // The mask also drops bits too high for the field, so 5 written to a two-bit field stores 1.
  const uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(value)) << index) & mask;
  integerValue = static_cast<int64_t>((static_cast<uint64_t>(integerValue) & ~mask) | bits);
  return true;
}

bool cDeviceProperty::getValueAsInteger(int& value) const {
  if (inRange(dataType, data_uint32, data_int64) ||
      inRange(dataType, data_flags_uint32, data_flags_int64) ||
      inRange(dataType, data_uint_bits, data_enum_int64)) {
    // Keeps the low 32 bits, so an unsigned 0xFFFFFFFF comes out as -1.
    value = static_cast<int>(static_cast<uint32_t>(integerValue));
    return true;
  }
  uint64_t field = 0;
  const uint32_t width = fieldWidth(dataType);
  if (width == 0 || !readField(integerValue, index, width, field)) return false;
  value = static_cast<int>(field);
  return true;
}

bool cDeviceProperty::getValueAsInteger(unsigned& value) const {
  switch (dataType) {
    case data_uint32:
    case data_uint64:
    case data_flags_uint32:
    case data_flags_uint64:
    case data_uint_bits:
    case data_flags_bits:
    case data_enum_uint32:
    case data_enum_uint64:
      value = static_cast<uint32_t>(integerValue);
      return true;
    case data_int32:
    case data_int64:
    case data_flags_int32:
    case data_flags_int64:
    case data_enum_int32:
    case data_enum_int64:
      // A negative number has no unsigned form, so the call fails and value stays as it was.
      if (integerValue < 0) return false;
      value = static_cast<uint32_t>(integerValue);
      return true;
    case data_field_2bit_mixed:
      // Cannot be confused with a real field value, as two bits reach at most 3.
      value = 100000;  // the channels hold no common value
      return true;
    default: {
      uint64_t field = 0;
      const uint32_t width = fieldWidth(dataType);
      if (width == 0 || !readField(integerValue, index, width, field)) return false;
      value = static_cast<unsigned>(field);
      return true;
    }
  }
}

// index decides the question asked: for an enumeration whether it is the current value, for other
// words whether that bit is set, and without a usable index whether a plain integer is nonzero.
bool cDeviceProperty::getBoolValue() const {
  if (index <= boolIndexLimit && inRange(dataType, data_uint32, data_enum_int64)) {
    switch (dataType) {
      case data_int64_interval:
      case data_text:
        return false;
      // The text is parsed again on each call, and text that is not a hexadecimal number reads as
      // a cleared bit.
      case data_flags_hex_text: {
        unsigned long long word = 0;
        return convertStringToUint(word) && testBit(word, index);
      }
      case data_enum_uint32:
      case data_enum_uint64:
      case data_enum_int32:
      case data_enum_int64:
        // With integerValue 2, the entry with index 2 is true and the one with index 1 is false.
        return integerValue == static_cast<int64_t>(index);
      default:
        return testBit(static_cast<uint64_t>(integerValue), index);
    }
  }
  return inRange(dataType, data_uint32, data_int64) && integerValue != 0;
}

bool cDeviceProperty::toogleBoolValue() {
  const bool bitWord = inRange(dataType, data_uint32, data_int64) ||
                       inRange(dataType, data_flags_uint32, data_flags_int64) ||
                       dataType == data_uint_bits || dataType == data_flags_bits;
  if (index <= toggleIndexLimit && bitWord) {
    // A shift by 64 or more is undefined, so such a bit is refused before the XOR.
    if (index >= 64) return false;
    integerValue =
        static_cast<int64_t>(static_cast<uint64_t>(integerValue) ^ (uint64_t{1} << index));
    return true;
  }
  // Reached for plain integers without a bit index: 7 becomes 0, and the next call makes it 1.
  // Flag words without an index fall through to false.
  if (inRange(dataType, data_uint32, data_int64)) {
    integerValue = integerValue == 0 ? 1 : 0;
    return true;
  }
  return false;
}

bool cDeviceProperty::convertStringToUint(unsigned long long& value) const {
  cOxString digits(text);
  // Works on a copy, so text keeps its spacing. "00 1F" is read as 001F, which is 31.
  for (char blank : {' ', '\t', '\r', '\n'}) digits.removeAll(blank);
  if (digits.empty()) return false;
  return digits.toUint64FromHexString(value);
}

bool cDeviceProperty::convertStringToFlag(unsigned bit) const {
  unsigned long long word = 0;
  return convertStringToUint(word) && testBit(word, bit);
}

// False means either unreadable input or an unchanged value; the stored value is untouched in both
// cases.
bool cDeviceProperty::setValueFromString(const std::string& value) {
  const cOxString input(value);
  switch (dataType) {
    case data_float:
    case data_double:
    case data_double_interval: {
      double read = 0.0;
      if (!readLocaleReal(input, read)) return false;
      // The user types in the shown unit: "1.5" with unit mA is stored as 0.0015. Scaling has to
      // come before the comparison, since realValue is in the base unit.
      read *= getNormFactor();
      // NaN on either side counts as a change, so the first number entered over an empty real is
      // reported.
      if (!std::isnan(read) && !std::isnan(realValue) && read == realValue) return false;
      realValue = read;
      return true;
    }
    case data_uint32:
    case data_uint64:
    case data_uint_bits: {
      unsigned long long read = 0;
      // Compares as int64_t because that is how large unsigned values are stored.
      if (!input.toUint64(read) || static_cast<int64_t>(read) == integerValue) return false;
      integerValue = static_cast<int64_t>(read);
      return true;
    }
    case data_int32:
    case data_int64:
    case data_int64_interval: {
      long long read = 0;
      if (!input.toInt64(read) || read == integerValue) return false;
      integerValue = read;
      return true;
    }
    case data_text:
      if (text == value) return false;
      text = value;
      return true;
    default:
      return false;
  }
}

void cDeviceProperty::defineIntInterval(const std::vector<long long>& values) {
  integerValue = 0;
  dataType = data_int64;
  // An empty list leaves the integer 0, and the return also keeps the iterators below from being
  // dereferenced at the end.
  if (values.empty()) return;
  const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
  // Equal values collapse to a plain integer; {3, 7, 5} becomes the text "3 .. 7".
  if (*smallest == *largest) {
    integerValue = *smallest;
    return;
  }
  text = std::to_string(*smallest) + " .. " + std::to_string(*largest);
  dataType = data_int64_interval;
}

void cDeviceProperty::defineDoubleInterval(const std::vector<double>& values) {
  // NaN marks "no value" and is shown as an empty string. It also stays in realValue when an
  // interval is built.
  realValue = std::numeric_limits<double>::quiet_NaN();
  dataType = data_double;
  if (values.empty()) return;
  const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
  if (*smallest == *largest) {
    realValue = *smallest;
    return;
  }
  // The factor is worked into the text here, so unit must be set before this call, and a later
  // change of unit does not alter the text.
  const double factor = getNormFactor();
  text = formatReal(*smallest / factor) + " .. " + formatReal(*largest / factor);
  dataType = data_double_interval;
}

std::string cDeviceProperty::getValueAsString(bool normalize) const {
  // The kind is asked first and wins over dataType; only kinds without a fixed form go on to the
  // second switch.
  switch (static_cast<int>(type)) {
    case type_undefined:
      return "";
    case type_named_text:
    case type_named_text_2:
    case type_up_time:
    case type_host_name:
    case type_location:
    case type_contact:
    case type_oid:
      return text;
    case type_named_integer:
    case type_named_integer_2:
    case type_named_integer_3:
      return std::to_string(integerValue);
    case type_named_real:
    case type_named_real_2:
      // These kinds ignore normalize and print the stored number.
      return std::isnan(realValue) ? "" : formatReal(realValue);
    case type_named_hex:
    case type_named_hex_2: {
      // Needs 19 characters at most: "0x", 16 digits and the terminating null.
      char buffer[24];
      std::snprintf(buffer, sizeof buffer, "0x%" PRIx64, static_cast<uint64_t>(integerValue));
      return buffer;
    }
    case type_system_up_time:
      // This kind counts hundredths of a second, the operating time below whole seconds.
      return formatDuration(integerValue, true);
    case type_power_supply_operating_time:
      return formatDuration(integerValue, false);
    default:
      break;
  }
  switch (dataType) {
    case data_float:
    case data_double:
      if (std::isnan(realValue)) return "";
      return formatReal(normalize ? getNormalizedDoubleValue() : realValue);
    case data_double_interval:
    case data_int64_interval:
    case data_text:
      return text;
    case data_uint64:
      // Unsigned 64-bit values above the signed range stay positive.
      return std::to_string(static_cast<uint64_t>(integerValue));
    case data_uint32:
    case data_int32:
    case data_int64:
    case data_uint_bits:
      return std::to_string(integerValue);
    case data_field_2bit_mixed:
      return "<set>";
    default: {
      uint64_t field = 0;
      const uint32_t width = fieldWidth(dataType);
      // Flags and enumerations end here with width 0 and give an empty string, as does a field
      // whose index lies outside the word.
      if (width == 0 || !readField(integerValue, index, width, field)) return "";
      return std::to_string(field);
    }
  }
}

}  // namespace ox3
