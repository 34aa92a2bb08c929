// The grid exporter over the grid of the waveform file export.

#include "waveform/gridexport/cGridExporter.h"

#include "waveform/gridexport/cGridExporterColumns.h"
#include "waveform/gridexport/cGridExporterDolphin.h"
#include "waveform/gridexport/cGridExporterMatlab.h"
#include "waveform/gridexport/cGridExporterPlugin.h"
#include "waveform/gridexport/cGridExporterPwf.h"
#include "waveform/gridexport/cGridExporterSpice.h"
#include "waveform/gridexport/cGridExporterTdms.h"
#include "waveform/gridexport/cGridExporterText.h"
#include "waveform/gridexport/cGridExporterVcd.h"

namespace ox3 {

template class cGridExporter<cPostProcessExportGridList>;

}  // namespace ox3
