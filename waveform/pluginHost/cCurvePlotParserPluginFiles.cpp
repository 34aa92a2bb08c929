// Parsing, change tests, reloading and release of plug-in files.

#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

namespace ox3 {

returnCode cCurvePlotParserPlugin::parseFile(const std::string&) { return rc_failed; }

returnCode cCurvePlotParserPlugin::reloadFile(const std::string&, const std::vector<cCurvePlotDataSection*>&) {
  return rc_failed;
}

bool cCurvePlotParserPlugin::checkFileChanged(const std::string&, bool& reloadClearsMark) {
  reloadClearsMark = true;
  return false;
}

void cCurvePlotParserPlugin::releaseFile(cFileDbSupport*) {}

cCurvePlotParserPlugin::cSectionHandle* cCurvePlotParserPlugin::findSectionHandle(const cCurvePlotDataSection*) {
  return nullptr;
}

void cCurvePlotParserPlugin::markSectionHandlesForClosing(cFileHandle&) {}
void cCurvePlotParserPlugin::removeMarkedSectionHandles(cFileHandle&) {}

bool curvePlotParserPlugin::cSectionHandle::findSweepVariableIndex(int&) const { return false; }
bool curvePlotParserPlugin::cSectionHandle::findVariableIndex(int&) const { return false; }

}  // namespace ox3
