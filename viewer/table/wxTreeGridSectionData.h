#ifndef OX_VIEWER_TABLE_WXTREEGRIDSECTIONDATA_H
#define OX_VIEWER_TABLE_WXTREEGRIDSECTIONDATA_H

#include "viewer/curves/wxCurveDescription.h"
#include "waveform/gridexport/cExportGridList.h"
#include "waveform/gridexport/cExportGridSectionData.h"

// The export grid reads a viewer description through the post-processing
// handle it carries; found by argument-dependent lookup.
inline const ox3::cPostProcessCurveDescription& handleOf(const wxCurveDescriptionBase& curve) {
  return curve.postProcessDescription;
}
inline ox3::cPostProcessCurveDescription& handleOf(wxCurveDescriptionBase& curve) {
  return curve.postProcessDescription;
}

// Whether the curve's section, the curve or its x axis is marked for
// closing. Unlike the handle's own check, a sweep-matrix curve without a
// cut of its own is not taken for closing.
bool wxTreeGridCurveIsClosing(const ox3::cPostProcessCurveDescription& curve);

// One data section's share of the spreadsheet (or one x/y curve's): the
// export grid's section data over viewer descriptions, which keep their
// curves loaded while they are columns of the table.
class wxTreeGridSectionData : public ox3::cExportGridSectionData<wxCurveDescription> {
 public:
  wxTreeGridSectionData() = default;
  wxTreeGridSectionData(ox3::cCurvePlotDataSection* section, bool parameterized)
      : ox3::cExportGridSectionData<wxCurveDescription>(section, parameterized) {}
};

// The spreadsheet's grid model: sweep columns, curve columns, merged rows.
using wxTreeGridList = ox3::cExportGridList<wxTreeGridSectionData, wxCurveDescription>;

extern template class ox3::cExportGridSectionData<wxCurveDescription>;
extern template class ox3::cExportGridList<wxTreeGridSectionData, wxCurveDescription>;

#endif  // OX_VIEWER_TABLE_WXTREEGRIDSECTIONDATA_H
