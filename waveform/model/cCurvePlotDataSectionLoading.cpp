#include <algorithm>
#include <numeric>

#include "waveform/access/stridedFieldCopies.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

bool cCurvePlotDataSection::loadCurvesFromDb(cOxLogger* logger, const std::vector<unsigned>& curves,
                                             bool withSweeps) {
  bool all = true;
  std::vector<stridedFieldCopies::cFieldCopy> together;
  auto take = [&](cCurvePlotVariable& curve, unsigned index, bool isSweep) {
    cStridedField field;
    if (curve.beginStridedLoad(field)) {
      together.push_back({field, curve.data});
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
  stridedFieldCopies::copyFieldsTogether(std::move(together));
  return all;
}

bool cCurvePlotDataSection::loadAllCurvesFromDb(cOxLogger* logger) {
  std::vector<unsigned> curves(mVariables.size());
  std::iota(curves.begin(), curves.end(), 0u);
  return loadCurvesFromDb(logger, curves, true);
}

}  // namespace ox3
