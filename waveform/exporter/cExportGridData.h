#ifndef OX_WAVEFORM_EXPORTER_CEXPORTGRIDDATA_H
#define OX_WAVEFORM_EXPORTER_CEXPORTGRIDDATA_H

#include <vector>

#include "waveform/gridexport/cExportGridList.h"

namespace ox3 {

// The export grid of the waveform file export: the grid over
// post-processing handles, cleared at construction, with the operations
// the spreadsheet view's grid model offers over the same template. An
// export grid has no selection. No data of its own.
class cExportGridData : public cPostProcessExportGridList {
 public:
  using cSweepValue = exportGridSectionData::cSweepValue;

  cExportGridData() { clear(true); }

  void create() { clear(true); }
  bool addCurveToPlotData(const cPostProcessCurveDescription& curve, conversion_type conversion) {
    return addCurveToPlotDataImpl(curve, conversion);
  }
  bool checkIfSweepDataTypesCorrespond(cCurvePlotDataSection& section, const cPostProcessCurveDescription& curve,
                                       bool parameterized) {
    return checkIfSweepDataTypesCorrespondImpl(section, curve, parameterized);
  }
  bool splitComplexCurves() { return splitComplexCurvesImpl(); }
  // Counts the index the permutation names at `position` up by one and
  // sets to 0 those it names at every later position below the number of
  // sweep columns.
  void incrementIndexArray(const std::vector<unsigned>& permutation, std::vector<unsigned>& indices,
                           unsigned position) const;
  void initializeTmpSweepValues(std::vector<cSweepValue>&) {}
  void computeSweepPermutationArray(cExportGridSectionData<cPostProcessCurveDescription>&, std::vector<unsigned>&) {}
  bool checkIfCurvesAreSelected() const { return false; }
  bool checkIfCellsAreSelected() const { return false; }
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CEXPORTGRIDDATA_H
