#include <algorithm>
#include <numeric>

#include "base/cOxLogger.h"
#include "waveform/access/stridedFieldCopies.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

namespace {

// The last step of a curve's load in the pass: the first `copied` values
// of its field arrived, fewer than it named when the file was cut under
// the copy. The curve keeps those, as a load of the file's size now gives
// them; with none it fails as loadDataFromDb fails, with the same line,
// its buffer released.
bool keepCopiedValues(cCurvePlotVariable& curve, cOxLogger* logger, uint64_t copied) {
  if (copied == curve.dbSize) return true;
  if (copied != 0 && curve.type != nullptr &&
      curve.setSize(static_cast<unsigned>(copied), curve.type->getDataSize())) {
    curve.dbSize = copied;
    return true;
  }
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
  for (size_t i = 0; i < together.size(); ++i)
    all = keepCopiedValues(*copiedInto[i], logger, together[i].copied) && all;
  return all;
}

bool cCurvePlotDataSection::loadAllCurvesFromDb(cOxLogger* logger) {
  std::vector<unsigned> curves(mVariables.size());
  std::iota(curves.begin(), curves.end(), 0u);
  return loadCurvesFromDb(logger, curves, true);
}

}  // namespace ox3
