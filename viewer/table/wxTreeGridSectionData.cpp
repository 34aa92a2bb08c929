// The export grid's templates over viewer descriptions, compiled once for
// the spreadsheet.

#include "viewer/table/wxTreeGridSectionData.h"

#include "waveform/gridexport/cExportGridListColumns.h"
#include "waveform/gridexport/cExportGridListRows.h"
#include "waveform/gridexport/cExportGridSectionDataLabels.h"
#include "waveform/gridexport/cExportGridSectionDataRows.h"
#include "waveform/gridexport/cExportGridSectionDataValues.h"

// Decides whether a curve handle is on its way out, testing section, curve and x axis in that
// order, and instantiates the grid templates its header declares extern. A null section or an
// index past the section's curves counts as closing, which also guards the array access below.
bool wxTreeGridCurveIsClosing(const ox3::cPostProcessCurveDescription& curve) {
  const ox3::cCurvePlotDataSection* section = curve.section;
  if (section == nullptr || section->checkMustClose() || curve.curveIndex >= section->mVariables.size()) return true;
  const ox3::cCurvePlotVariable& c = section->mVariables[curve.curveIndex];
  if (c.checkMustClose()) return true;
  if (c.checkIsParameterizedCurve()) return false;
  // A missing x axis, unlike a missing section, does not count as closing.
  const ox3::cCurvePlotSweepVariable* x = curve.getCurvePlotSweepVariablePtr();
  return x != nullptr && x->checkMustClose();
}

template class ox3::cExportGridSectionData<wxCurveDescription>;
template class ox3::cExportGridList<wxTreeGridSectionData, wxCurveDescription>;
