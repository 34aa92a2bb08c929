#ifndef OX_WAVEFORM_ACCESS_CCURVEPLOTDATASECTIONCHANGES_H
#define OX_WAVEFORM_ACCESS_CCURVEPLOTDATASECTIONCHANGES_H

#include <cstdint>
#include <string>
#include <vector>

#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

// What identifies one data section across a reload, and which of its
// variables were valid (not marked to close) before it. A plain value: it
// holds no pointer into the data model.
class cCurvePlotDataSectionChanges {
 public:
  std::string mName;
  uint32_t mStepIndex = 0;
  std::vector<curvePlotProperties::cProperty> mStepParameters;
  uint32_t mAlterIndex = 0;
  uint32_t mAdditionalDifferentiatorIndex = 0;
  bool mFlagUsesSectionName = false;
  bool mFlagUsesRunIndex = false;  // neither recorded nor compared
  bool mFlagUsesAnalysisType = false;
  uint32_t mNumberOfSweepVariables = 0;
  uint32_t mNumberOfVariables = 0;
  int32_t mAnalysisType = curvePlotDataSection::unknown_analysis;
  std::vector<bool> mValidVariables;  // sweep variables first, then curves

  cCurvePlotDataSectionChanges() = default;
  explicit cCurvePlotDataSectionChanges(const cCurvePlotDataSection& section) { init(section); }

  void init(const cCurvePlotDataSection& section);
  void clear();
  // Sets the section's bits 1 (what names it changed), 2 (variables added)
  // and 4 (removed) from the comparison, and clears bit 8.
  void compareSection(cCurvePlotDataSection& section) const;
  // The record on standard output, one field a line.
  void p() const;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_ACCESS_CCURVEPLOTDATASECTIONCHANGES_H
