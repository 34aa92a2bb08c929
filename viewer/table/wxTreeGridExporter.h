#ifndef OX_VIEWER_TABLE_WXTREEGRIDEXPORTER_H
#define OX_VIEWER_TABLE_WXTREEGRIDEXPORTER_H

#include "viewer/table/wxTreeGridSectionData.h"
#include "waveform/gridexport/cGridExporter.h"

// The grid export's file writers over the spreadsheet's grid model.
using wxTreeGridExporter = ox3::cGridExporter<wxTreeGridList>;

extern template class ox3::cGridExporter<wxTreeGridList>;

#endif  // OX_VIEWER_TABLE_WXTREEGRIDEXPORTER_H
