// Values of plug-in curves: by iterator, by pointers into the plug-in's
// memory, or copied into the curve's buffer.

#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

namespace ox3 {

bool cCurvePlotParserPlugin::loadVariableData(cCurvePlotDataSection&, cCurvePlotVariable&, void*, void*, int) {
  return false;
}
void cCurvePlotParserPlugin::loadSectionVariableData(cCurvePlotDataSection&, const cSectionHandle&, bool,
                                                     const std::set<int>&) {}
bool cCurvePlotParserPlugin::loadVariableDataDbAccess(cCurvePlotDataSection*, int, cCurvePlotVariable&) {
  return false;
}
bool cCurvePlotParserPlugin::loadSweepVariableDataDbAccess(cCurvePlotDataSection*, int, cCurvePlotVariable&) {
  return false;
}

}  // namespace ox3
