// The grid that the waveform file export builds from post-processing
// handles.

#include "waveform/gridexport/cExportGridList.h"

#include "waveform/gridexport/cExportGridListColumns.h"
#include "waveform/gridexport/cExportGridListRows.h"

namespace ox3 {

template class cExportGridList<cExportGridSectionData<cPostProcessCurveDescription>, cPostProcessCurveDescription>;

}  // namespace ox3
