// The section data of the grid that the waveform file export builds from
// post-processing handles.

#include "waveform/gridexport/cExportGridSectionData.h"

#include "waveform/gridexport/cExportGridSectionDataLabels.h"
#include "waveform/gridexport/cExportGridSectionDataRows.h"
#include "waveform/gridexport/cExportGridSectionDataValues.h"

namespace ox3 {

template class cExportGridSectionData<cPostProcessCurveDescription>;

}  // namespace ox3
