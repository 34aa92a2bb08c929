#include "devices/model/writeWords.h"

#include "base/text/cFormNumberText.h"

namespace ox3::writeWords {

namespace {

bool carriesNumber(const cDeviceProperty& write) {
  return write.dataType == deviceProperty::data_double || write.dataType == deviceProperty::data_float;
}

}  // namespace

std::string subjectAndValue(const cDeviceProperty& write) { return subjectAndValue(write.getWriteSubject(), write); }

std::string subjectAndValue(const std::string& subject, const cDeviceProperty& write) {
  std::string words = subject;
  if (!carriesNumber(write)) return words;
  const deviceProperty::property_unit_type unit =
      write.unit != deviceProperty::unit_none ? write.unit : cDeviceProperty::defineUnit(write.type);
  words += " " + cFormShortReal(write.realValue / cDeviceProperty::getNormFactor(unit));
  return words + cDeviceProperty::getUnitAsString(unit, false);
}

std::string describe(const cDeviceProperty& write, const std::string& where) {
  return describe(write.getWriteSubject(), write, where);
}

std::string describe(const std::string& subject, const cDeviceProperty& write, const std::string& where) {
  const std::string words = subjectAndValue(subject, write);
  return where.empty() ? words : words + " for " + where;
}

}  // namespace ox3::writeWords
