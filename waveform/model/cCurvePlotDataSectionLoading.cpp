#include <algorithm>
#include <map>
#include <numeric>

#include "base/cOxLogger.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/access/stridedFieldCopies.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

namespace {

// The last step of a curve's load in the pass: the curve keeps its values
// when all of them arrived from a file that stood as read throughout. A
// copy cut short, or a file changed under it, may hold the values of two
// runs, so the curve fails as loadDataFromDb fails, with the same line, its
// buffer released and its count kept for the reload.
bool keepCopiedValues(cCurvePlotVariable& curve, cOxLogger* logger, uint64_t copied, bool fileAsRead) {
  if (copied == curve.dbSize && fileAsRead) return true;
  if (logger) logger->noclMsg("cCurvePlotVariable::loadDataFromDb failed for curve " + curve.name);
  curve.freeStorage();
  return false;
}

}  // namespace

bool cCurvePlotDataSection::loadCurvesFromDb(cOxLogger* logger, const std::vector<unsigned>& curves,
                                             bool withSweeps) {
  bool all = true;
  std::vector<stridedFieldCopies::cFieldCopy> together;
  std::vector<cCurvePlotVariable*> copiedInto;
  auto take = [&](cCurvePlotVariable& curve, unsigned index, bool isSweep) {
    cStridedField field;
    if (curve.beginStridedLoad(field)) {
      together.push_back({field, curve.data});
      copiedInto.push_back(&curve);
    } else if (curve.loadDataFromDb(logger, *this, index, isSweep) != rc_ok) {
      all = false;
    }
  };
  if (withSweeps) {
    for (unsigned i = 0; i < mSweepVariables.size(); ++i) take(mSweepVariables[i], i, true);
  }
  // A curve named twice is loaded once: a second start would move the
  // buffer the pass copies into.
  std::vector<unsigned> wanted = curves;
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  for (unsigned index : wanted) {
    if (index < mVariables.size()) take(mVariables[index], index, false);
  }
  stridedFieldCopies::copyFieldsTogether(together);
  // Each file is asked once after the pass: a change under it shows then.
  std::map<cFileDbSupport*, bool> asRead;
  for (cCurvePlotVariable* curve : copiedInto)
    if (!asRead.contains(curve->file)) asRead[curve->file] = curve->file->checkStillAsRead(logger);
  for (size_t i = 0; i < together.size(); ++i)
    all = keepCopiedValues(*copiedInto[i], logger, together[i].copied, asRead[copiedInto[i]->file]) && all;
  return all;
}

bool cCurvePlotDataSection::loadAllCurvesFromDb(cOxLogger* logger) {
  std::vector<unsigned> curves(mVariables.size());
  std::iota(curves.begin(), curves.end(), 0u);
  return loadCurvesFromDb(logger, curves, true);
}

}  // namespace ox3
