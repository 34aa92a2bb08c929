// Sections and curves of plug-in files: their properties and the merge
// into the data model.

#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

namespace ox3 {

void cCurvePlotParserPlugin::getSectionProperties(cSectionHandle&) {}
void cCurvePlotParserPlugin::getCurveProperties(void*, void*, int, cPluginCurveProperties& props) { props.clear(); }
bool cCurvePlotParserPlugin::getUnitString(std::string&, const std::string&, const _ox_wp_prop_type&,
                                           const std::string&) {
  return false;
}
bool cCurvePlotParserPlugin::reloadSectionImpl(cFileHandle&, cSectionHandle&) { return true; }

}  // namespace ox3
