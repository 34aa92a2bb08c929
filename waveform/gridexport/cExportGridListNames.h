#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTNAMES_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTNAMES_H

// Members of cExportGridList: what tells curve columns of the same name
// apart when they come from several sections. Included where the template
// is instantiated.

#include <set>

#include "waveform/gridexport/cExportGridList.h"

namespace ox3 {

template <class S, class D>
std::vector<bool> cExportGridList<S, D>::sectionNameParts() const {
  std::set<const S*> seen;
  std::set<std::string> files;
  std::set<int> analyses;
  std::set<unsigned> alters, runs, additional;
  for (const auto& [data, i] : columnMap) {
    const cCurvePlotDataSection* section = data->getSectionPtr();
    if (section == nullptr || !seen.insert(data).second) continue;
    const std::string file = section->fileName();
    files.insert(file.empty() ? section->name() : file);
    if (section->mAnalysisType != curvePlotDataSection::unknown_analysis) analyses.insert(section->mAnalysisType);
    alters.insert(section->mAlterIndex);
    runs.insert(section->mStepIndex);
    additional.insert(section->mAdditionalDifferentiatorIndex);
  }
  return {files.size() > 1, analyses.size() > 1, alters.size() > 1, runs.size() > 1, additional.size() > 1};
}

template <class S, class D>
std::string cExportGridList<S, D>::getColSectionQualifier(unsigned col) const {
  const unsigned n = getNumberOfSweepVariables();
  // The curves of one section differ in nothing a qualifier names.
  if (sections.size() < 2 || col < n || col - n >= columnMap.size()) return std::string();
  const auto& [data, i] = columnMap[col - n];
  const cCurvePlotDataSection* section = data->getSectionPtr();
  if (section == nullptr) return std::string();
  std::string unit;
  const std::string name = data->getVariableName(i, derivedCurveFunction::conversion_unchanged, unit);
  bool shared = false;
  for (size_t k = 0; k < columnMap.size() && !shared; ++k) {
    const auto& [other, j] = columnMap[k];
    shared = k != col - n && other->getVariableName(j, derivedCurveFunction::conversion_unchanged, unit) == name;
  }
  return shared ? section->completeName(sectionNameParts(), runParameterValues) : std::string();
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTNAMES_H
