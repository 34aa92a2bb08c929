#include "viewer/curves/wxCurvesLoadedTogether.h"

#include <algorithm>
#include <exception>

#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

// The curve whose values a curve shows: its derivation source when it has
// one.
unsigned curvesLoadedTogetherSource(const ox3::cCurvePlotDataSection& section, unsigned index) {
  const ox3::cCurvePlotVariable& curve = section.mVariables[index];
  const bool derived = curve.derivationConversion != ox3::derivedCurveFunction::conversion_undefined;
  return derived && curve.derivationSource < section.mVariables.size() ? curve.derivationSource : index;
}

// After a failed pass, the files of the curves that no longer stand as
// they were read say why, once each; the pass itself stays silent, as the
// descriptions report their own curves.
void curvesLoadedTogetherSayChangedFiles(ox3::cCurvePlotDataSection& section, const std::vector<unsigned>& wanted,
                                         ox3::cOxLogger* logger) {
  if (logger == nullptr) return;
  std::vector<ox3::cFileDbSupport*> asked;
  for (unsigned index : wanted) {
    ox3::cFileDbSupport* file = section.mVariables[index].file;
    if (file == nullptr || std::find(asked.begin(), asked.end(), file) != asked.end()) continue;
    asked.push_back(file);
    file->checkStillAsRead(logger);
  }
}

std::vector<unsigned> curvesLoadedTogetherAll(const ox3::cCurvePlotDataSection& section) {
  std::vector<unsigned> all;
  for (unsigned k = 0; k < section.mVariables.size(); ++k)
    if (!section.mVariables[k].checkMustClose()) all.push_back(k);
  return all;
}

}  // namespace

wxCurvesLoadedTogether::wxCurvesLoadedTogether(ox3::cCurvePlotDataSection& section,
                                               const std::vector<unsigned>& curveIndices, ox3::cOxLogger* logger)
    : section(section) {
  std::vector<unsigned> wanted;
  bool overSweeps = false;
  for (unsigned index : curveIndices) {
    if (index >= section.mVariables.size()) continue;
    wanted.push_back(curvesLoadedTogetherSource(section, index));
    overSweeps = overSweeps || !section.mVariables[index].checkIsParameterizedCurve();
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  if (wanted.empty()) return;
  // After a failure nothing is held: a curve that kept old values would
  // otherwise pass for loaded, so every description reads and reports its
  // own curve.
  try {
    if (!section.loadCurvesFromDb(nullptr, wanted, overSweeps)) {
      curvesLoadedTogetherSayChangedFiles(section, wanted, logger);
      return;
    }
  } catch (const std::exception&) {
    return;
  }
  if (overSweeps) {
    while (sweepVariables < section.mSweepVariables.size() && section.mSweepVariables[sweepVariables].size() > 0)
      ++section.mSweepVariables[sweepVariables++].referenceCount;
  }
  for (unsigned index : wanted) {
    ox3::cCurvePlotVariable& curve = section.mVariables[index];
    if (curve.size() == 0) continue;
    ++curve.referenceCount;
    curves.push_back(index);
  }
}

wxCurvesLoadedTogether::wxCurvesLoadedTogether(ox3::cCurvePlotDataSection& section, ox3::cOxLogger* logger)
    : wxCurvesLoadedTogether(section, curvesLoadedTogetherAll(section), logger) {}

wxCurvesLoadedTogether::~wxCurvesLoadedTogether() {
  for (unsigned k = 0; k < sweepVariables && k < section.mSweepVariables.size(); ++k)
    --section.mSweepVariables[k].referenceCount;
  for (unsigned index : curves)
    if (index < section.mVariables.size()) --section.mVariables[index].referenceCount;
}
