#ifndef OX_WAVEFORM_PLUGINHOST_OXWAVEFORMPARSERLEGACY_H
#define OX_WAVEFORM_PLUGINHOST_OXWAVEFORMPARSERLEGACY_H

#include <string>

#include "waveform/model/cCurvePlotProperties.h"
#include "waveform/model/curvePlotDataType.h"
#include "waveform/pluginInterface/oxWaveformAccessInterface.h"

namespace ox3::oxWaveformParserLegacy {

// The older numbering of value kinds and units that the access object's
// legacy getters answer in. Kinds: 0 unknown, 1 double Smith chart, 2
// text, 3 text with a real, 6-9 float, double and their complex forms,
// 10-13 their x/y forms, 14 x/y discrete, 16-19 signed and 20-23 unsigned
// integers of 8 to 64 bits. Units: 0 nothing asked, 1 other, 2 second,
// 3 hertz, 4 volt, 5 ampere.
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
