#ifndef OX_DEVICES_MODEL_WRITEWORDS_H
#define OX_DEVICES_MODEL_WRITEWORDS_H

#include <locale>
#include <sstream>
#include <string>

#include "devices/model/cDeviceProperty.h"

namespace ox3::writeWords {

// The words every line about a queued write begins with, on every family:
// what it sets and the value in the unit the channel list shows it in
// ("Vset 1234 V", "Iset 1.5 mA", "Trip Current 2nd Measurement Range (uA
// Range) 50 uA", "Switch on"). The unit is the write's own when it carries
// one, else its kind's; the number is in the C form whatever the locale. A
// write without a number is named by its subject alone.
inline std::string subjectAndValue(const cDeviceProperty& write);

// subjectAndValue followed by " for " and where the write goes, as the
// family names it ("Vset 1234 V for channel 1", "Vset 333 V for channel 2
// of module 0"); the words alone when `where` is empty.
inline std::string describe(const cDeviceProperty& write, const std::string& where);

namespace detail {

// The value in the shown unit, six significant digits as the channel list
// and the families' success lines give it.
inline std::string number(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

inline bool carriesNumber(const cDeviceProperty& write) {
  return write.dataType == deviceProperty::data_double || write.dataType == deviceProperty::data_float;
}

}  // namespace detail

inline std::string subjectAndValue(const cDeviceProperty& write) {
  std::string words = write.getWriteSubject();
  if (!detail::carriesNumber(write)) return words;
  const deviceProperty::property_unit_type unit =
      write.unit != deviceProperty::unit_none ? write.unit : cDeviceProperty::defineUnit(write.type);
  words += " " + detail::number(write.realValue / cDeviceProperty::getNormFactor(unit));
  return words + cDeviceProperty::getUnitAsString(unit, false);
}

inline std::string describe(const cDeviceProperty& write, const std::string& where) {
  const std::string words = subjectAndValue(write);
  return where.empty() ? words : words + " for " + where;
}

}  // namespace ox3::writeWords

#endif  // OX_DEVICES_MODEL_WRITEWORDS_H
