#ifndef OX_WAVEFORM_PLUGINHOST_OXWAVEFORMPARSERLEGACY_H
#define OX_WAVEFORM_PLUGINHOST_OXWAVEFORMPARSERLEGACY_H

#include <string>

#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/curvePlotDataType.h"
#include "waveform/pluginInterface/oxWaveformAccessInterface.h"

namespace ox3::oxWaveformParserLegacy {

// A kind or unit in the older numbering that the access object's legacy
// getters answer in (`ox_wp_legacy_value_kind`, `ox_wp_legacy_unit`).
int convertDataType(curvePlotProperties::data_type kind);
int convertUnitType(curvePlotDataType::dataUnit unit);

void clearProperty(ox_waveform_parser_property_type& record);

// Fills `record` from a model property. Its pointers point into the two
// texts, which must outlive the use: `typeName` receives the display name
// of the property's kind, `valueText` the property's name or, for texts,
// the value written out.
void convertProperty(const curvePlotProperties::cProperty& property, ox_waveform_parser_property_type& record,
                     std::string& typeName, std::string& valueText);

// A flag from a property record: type 12 non-zero integer, type 9
// non-zero real; false for every other type.
bool getValueAsBoolean(const _ox_wp_prop_type& record, bool& out);

}  // namespace ox3::oxWaveformParserLegacy

#endif  // OX_WAVEFORM_PLUGINHOST_OXWAVEFORMPARSERLEGACY_H
