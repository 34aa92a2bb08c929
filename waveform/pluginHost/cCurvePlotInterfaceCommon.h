#ifndef OX_WAVEFORM_PLUGINHOST_CCURVEPLOTINTERFACECOMMON_H
#define OX_WAVEFORM_PLUGINHOST_CCURVEPLOTINTERFACECOMMON_H

#include <list>
#include <string>

#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/curvePlotDataType.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

// Text names of the interface enumerations and the conversions between the
// data model's numbering and the plug-in interface's: property records,
// data types and units. No state: the base of the plug-in host and of the
// access object, callable from any thread. Record-filling operations never
// clear the record: callers clear it first, so a refused kind leaves id 0.
class cCurvePlotInterfaceCommon {
 public:
  // ---- text names; "" for values without one
  static std::string getPropertyName(_ox_wp_prop_enum_type id);
  // "property <name> of type  <type part>" for the ids with a prescribed
  // value type, "property <name>" for the others.
  static std::string getCompletePropertyDescription(_ox_wp_prop_enum_type id);
  static std::string getDataTypeName(ox_wp_data_type type);
  static std::string getUnitName(ox_wp_unit_type unit);
  static std::string getReturnCodeName(ox_return_code code);

  // ---- records
  // Every field 0; a null pointer is ignored.
  static void clearProperty(_ox_wp_prop_type* record);
  static void clearProperty(_ox_wp_prop_type& record) { clearProperty(&record); }
  // Every field but uint_value 0; a null pointer is ignored.
  static void clearValue(_ox_wp_value_type* value) {
    if (value == nullptr) return;
    value->data_type = ox_wp_data_error;
    value->string_value = nullptr;
    value->real_value = 0.0;
    value->imag_value = 0.0;
    value->int_value = 0;
  }

  // Id (1 to 4), type and value from the property's values: text first,
  // then integer, complex, an unset real as empty text, else a real. Texts
  // are appended to `strings`, which must outlive the record's use.
  static void convertPropertyValues(const curvePlotProperties::cProperty& property, _ox_wp_prop_type& record,
                                    std::list<std::string>& strings);
  // The whole record for the model kinds the interface knows; others leave
  // it untouched.
  static void convertProperty(const curvePlotProperties::cProperty& property, _ox_wp_prop_type& record,
                              std::list<std::string>& strings);
  // Curve properties (kinds 1, 6, 9 to 11, 14, 15, 17 to 19, 22 to 28).
  static void convertCurveProperty(const curvePlotProperties::cProperty& property, _ox_wp_prop_type& record,
                                   std::list<std::string>& strings);
  // Section properties (kinds 1, 2, 5, 6, 9 to 11, 29, 30).
  static void convertSectionProperty(const curvePlotProperties::cProperty& property, _ox_wp_prop_type& record,
                                     std::list<std::string>& strings);
  // Appends the record as a model property when its id and type form one
  // (free-named values, x start/step/stop, scale, colour, line style,
  // symbol); false appends nothing. Null texts read as empty.
  static bool setPropertiesCommon(cCurvePlotProperties& properties, const _ox_wp_prop_type& record);

  // ---- codes
  // Interface data type code of a storage kind; 0 when it has none.
  static ox_wp_data_type convertToOxDataType(curvePlotProperties::data_type kind);
  // Storage kinds of x and y for an interface data type; double for both
  // where the type names no other.
  static void convertDataType(ox_wp_data_type type, curvePlotProperties::data_type& xKind,
                              curvePlotProperties::data_type& yKind);
  // 9 for double, 15 for parameterized double, else 0.
  static ox_wp_data_type convertDataType(curvePlotProperties::data_type kind);
  // Interface unit code; 1 (a unit given as text) for units it lacks.
  static ox_wp_unit_type convertUnit(curvePlotDataType::dataUnit unit);
  // The text of a record's value: the 8-bit text for type 2, the wide text
  // converted for type 3, else "".
  static std::string getRecordText(const _ox_wp_prop_type& record);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_PLUGINHOST_CCURVEPLOTINTERFACECOMMON_H
