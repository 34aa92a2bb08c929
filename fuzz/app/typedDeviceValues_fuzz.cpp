// A value typed into a cell of the device configuration page, in the C
// locale: the input's first byte chooses the row's data type, its second
// the unit (its top bit a stored real that is NaN), the rest is the text.
//
// The text read as an integer (the cells of integer rows) is a decimal
// with an optional sign, or "#" and hexadecimal digits, and nothing else,
// within a long long, and its value is what those digits say.
//
// The text stored into the row's record: a real row reads it as strtod
// reads it whole in the C locale, times the unit's factor, and answers
// true exactly when the stored value changed (a NaN on either side counts
// as a change); an integer row reads a plain decimal as its digits say,
// never a negative one into an unsigned type; a text row keeps the text;
// a row of any other type takes nothing. A read that answers false leaves
// the record as it was, and no read changes the row's kind, data type or
// unit.

#include <locale.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/views/zelTypedInteger.h"
#include "devices/model/cDeviceProperty.h"

namespace {

using ox3::cDeviceProperty;
namespace kinds = ox3::deviceProperty;

constexpr int kDataTypes = kinds::data_field_2bit_c + 2;  // one past the last: no type
constexpr int kUnits = kinds::unit_hours + 1;

bool digit(char c, bool hexadecimal) {
  return (c >= '0' && c <= '9') ||
         (hexadecimal && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

// The value of [sign] digits, or "#" hexadecimal digits, within a long long.
std::optional<long long> integerOf(const std::string& text) {
  const bool hexadecimal = !text.empty() && text[0] == '#';
  size_t at = hexadecimal ? 1 : 0;
  const bool negative = !hexadecimal && at < text.size() && text[at] == '-';
  if (!hexadecimal && at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  if (at >= text.size()) return std::nullopt;
  __int128 value = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (!digit(c, hexadecimal)) return std::nullopt;
    const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    value = value * (hexadecimal ? 16 : 10) + d;
    if (value > static_cast<__int128>(INT64_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT64_MAX || value < INT64_MIN) return std::nullopt;
  return static_cast<long long>(value);
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameRecord(const cDeviceProperty& a, const cDeviceProperty& b) {
  return a.type == b.type && a.dataType == b.dataType && a.unit == b.unit && a.text == b.text &&
         a.integerValue == b.integerValue && sameBits(a.realValue, b.realValue);
}

// strtod of the whole text in the C locale.
std::optional<double> realOf(const std::string& text) {
  static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (text.empty() || text.find('\0') != std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double value = ::strtod_l(text.c_str(), &end, cLocale);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

void checkTypedInteger(const std::string& text) {
  long long read = 7;
  const bool taken = zelTypedInteger::read(text, read);
  const std::optional<long long> expected = integerOf(text);
  if (taken != expected.has_value()) std::abort();
  if (!taken && read != 7) std::abort();
  if (taken && read != *expected) std::abort();
}

void checkStoredValue(int dataType, int unit, bool storedNaN, const std::string& text) {
  cDeviceProperty row(kinds::type_vset);
  row.dataType = static_cast<cDeviceProperty::property_data_type>(dataType);
  row.unit = static_cast<cDeviceProperty::property_unit_type>(unit);
  row.realValue = storedNaN ? std::nan("") : 1.5e-3;
  row.integerValue = 5;
  row.text = "abc";
  const cDeviceProperty before = row;
  const bool changed = row.setValueFromString(text);
  if (!changed && !sameRecord(row, before)) std::abort();
  if (row.type != before.type || row.dataType != before.dataType || row.unit != before.unit) std::abort();
  switch (dataType) {
    case kinds::data_float:
    case kinds::data_double:
    case kinds::data_double_interval: {
      const std::optional<double> typed = realOf(text);
      if (!typed) {
        if (changed) std::abort();
        return;
      }
      const double stored = *typed * cDeviceProperty::getNormFactor(row.unit);
      const bool differs = std::isnan(stored) || std::isnan(before.realValue) || stored != before.realValue;
      if (changed != differs || (changed && !sameBits(row.realValue, stored))) std::abort();
      if (row.integerValue != before.integerValue || row.text != before.text) std::abort();
      return;
    }
    case kinds::data_uint32:
    case kinds::data_uint64:
    case kinds::data_uint_bits:
    case kinds::data_int32:
    case kinds::data_int64:
    case kinds::data_int64_interval: {
      const bool isUnsigned = dataType == kinds::data_uint32 || dataType == kinds::data_uint64 ||
                              dataType == kinds::data_uint_bits;
      if (changed && isUnsigned && row.integerValue < 0) std::abort();
      const bool plain = !text.empty() && text[0] != '#';
      const std::optional<long long> typed = plain ? integerOf(text) : std::nullopt;
      if (typed && !(isUnsigned && *typed < 0)) {
        if (changed != (*typed != before.integerValue) || row.integerValue != *typed) std::abort();
      } else if (typed && changed) {
        std::abort();
      }
      if (!sameBits(row.realValue, before.realValue) || row.text != before.text) std::abort();
      return;
    }
    case kinds::data_text:
      if (changed != (text != before.text) || row.text != text) std::abort();
      return;
    default:
      if (changed) std::abort();
      return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A comma reads as a decimal sign only in a locale that takes one; the
  // replay of the seeds runs without libFuzzer's initialisation.
  static const bool cLocale = ::setenv("LC_ALL", "C", 1) == 0;
  if (!cLocale || size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  checkTypedInteger(text);
  checkStoredValue(data[0] % kDataTypes, (data[1] & 0x7F) % kUnits, (data[1] & 0x80) != 0, text);
  return 0;
}
