#ifndef OX_WAVEFORM_PLUGINHOST_CCURVEPLOTINTERFACECOMMON_H
#define OX_WAVEFORM_PLUGINHOST_CCURVEPLOTINTERFACECOMMON_H

#include <list>
#include <string>

#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/curvePlotDataType.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

namespace ox3 {

// Conversions between the data model's numbering and the plug-in
// interface's: property records, data types and units. Stateless.
class cCurvePlotInterfaceCommon {
 public:
  // Every field 0.
  static void clearProperty(_ox_wp_prop_type& record);
  // Fills the record for the section property kinds the interface knows
  // (1, 2, 5, 6, 9, 10, 11, 29, 30); others leave it untouched. Texts are
  // appended to `strings`, which must outlive the record's use.
  static void convertSectionProperty(const curvePlotProperties::cProperty& property, _ox_wp_prop_type& record,
                                     std::list<std::string>& strings);
  // The same for curve properties (1, 6, 9, 10, 11, 14, 15, 17 to 19,
  // 22 to 28).
  static void convertCurveProperty(const curvePlotProperties::cProperty& property, _ox_wp_prop_type& record,
                                   std::list<std::string>& strings);
  // Interface data type code of a storage kind; 0 when it has none.
  static ox_wp_data_type convertToOxDataType(curvePlotProperties::data_type kind);
  // Interface unit code; 1 (a unit given as text) for units it lacks.
  static ox_wp_unit_type convertUnit(curvePlotDataType::dataUnit unit);
};

}  // namespace ox3

#endif  // OX_WAVEFORM_PLUGINHOST_CCURVEPLOTINTERFACECOMMON_H
