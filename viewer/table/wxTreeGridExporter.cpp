// The grid export's writers compiled once for the spreadsheet's grid model.

#include "viewer/table/wxTreeGridExporter.h"

#include "waveform/gridexport/cGridExporterColumns.h"
#include "waveform/gridexport/cGridExporterDolphin.h"
#include "waveform/gridexport/cGridExporterMatlab.h"
#include "waveform/gridexport/cGridExporterPlugin.h"
#include "waveform/gridexport/cGridExporterPwf.h"
#include "waveform/gridexport/cGridExporterSpice.h"
#include "waveform/gridexport/cGridExporterTdms.h"
#include "waveform/gridexport/cGridExporterText.h"
#include "waveform/gridexport/cGridExporterVcd.h"

// Instantiates the file exporter for the spreadsheet's grid model, taking the member bodies from
// the writer headers included above; the extern declaration in its own header makes other users
// link to this one instance.
template class ox3::cGridExporter<wxTreeGridList>;
