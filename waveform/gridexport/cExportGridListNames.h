#ifndef OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTNAMES_H
#define OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTNAMES_H

// Members of cExportGridList: what tells curve columns of the same name
// apart when they come from several sections. Included where the template
// is instantiated.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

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
  if (col < n || col - n >= columnMap.size()) return std::string();
  const auto& [data, i] = columnMap[col - n];
  const cCurvePlotDataSection* section = data->getSectionPtr();
  if (section == nullptr) return std::string();
  std::string unit;
  const std::string name = data->getVariableName(i, derivedCurveFunction::conversion_unchanged, unit);
  // Runs of one section's curve (cuts of its sweep matrix) are told by
  // the values of their outer sweeps.
  std::string run;
  for (size_t k = 0; k < columnMap.size() && run.empty(); ++k) {
    const auto& [other, j] = columnMap[k];
    if (k != col - n && other == data &&
        other->getVariableName(j, derivedCurveFunction::conversion_unchanged, unit) == name)
      run = data->getColCutQualifier(i);
  }
  const std::string sectionQualifier = getColSectionQualifierAmongSections(col - n, name);
  if (run.empty()) return sectionQualifier;
  return sectionQualifier.empty() ? run : sectionQualifier + " - " + run;
}

template <class S, class D>
std::string cExportGridList<S, D>::getColSectionQualifierAmongSections(unsigned k, const std::string& name) const {
  // The curves of one section differ in nothing a qualifier names.
  if (sections.size() < 2) return std::string();
  const auto& [data, i] = columnMap[k];
  const cCurvePlotDataSection* section = data->getSectionPtr();
  std::string unit;
  // The other sections' columns of that name.
  std::vector<const S*> others;
  for (const auto& [other, j] : columnMap) {
    if (other != data && other->getSectionPtr() != nullptr &&
        other->getVariableName(j, derivedCurveFunction::conversion_unchanged, unit) == name)
      others.push_back(other);
  }
  if (others.empty()) return std::string();
  const std::vector<bool> parts = sectionNameParts();
  const auto legendName = [&](const S* of) { return of->getSectionPtr()->completeName(parts, runParameterValues); };
  const auto join = [](const std::string& a, const std::string& b) { return a.empty() ? b : a + " - " + b; };
  std::string qualifier = legendName(data);
  const auto alike = [&](const std::function<std::string(const S*)>& qualified) {
    return std::any_of(others.begin(), others.end(), [&](const S* other) { return qualified(other) == qualifier; });
  };
  if (!alike(legendName)) return qualifier;
  // Sections alike in every part the legend names, as the sections of one
  // table that differ in their name alone, are told by their name; sections
  // alike in that too by their place among the grid's sections.
  const auto withName = [&](const S* of) { return join(legendName(of), of->getSectionPtr()->name()); };
  if (!section->name().empty() && qualifier.find(section->name()) == std::string::npos) {
    qualifier = withName(data);
    if (!alike(withName)) return qualifier;
  }
  unsigned place = 1;
  for (const S& each : sections) {
    if (&each == data) break;
    ++place;
  }
  return join(qualifier, "(" + std::to_string(place) + ")");
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CEXPORTGRIDLISTNAMES_H
