#ifndef OX_WAVEFORM_READERS_SPICE3PLOTNAMES_H
#define OX_WAVEFORM_READERS_SPICE3PLOTNAMES_H

#include <string>

#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3::spice3PlotNames {

// The analysis kind a SPICE3 raw file's "Plotname:" text names ("Transient
// Analysis", "AC Analysis", "DC transfer characteristic", "Operating
// Point", "Noise Spectral Density Curves", "Integrated Noise", "Transfer
// Function") or the short name of one of the program's own sections ("tran",
// "ac", "dc", "op", "noise", "tf"), in any case and with blanks around;
// unknown_analysis for any other text.
curvePlotDataSection::analysisType kindOfPlotName(const std::string& text);

// The plot name SPICE3 raw files give the kind; neutralPlotName for a kind
// they do not name.
const char* plotNameOfKind(curvePlotDataSection::analysisType kind);

// Names no kind, so that a reader takes no kind from it.
inline constexpr const char* neutralPlotName = "Waveform Data";

}  // namespace ox3::spice3PlotNames

#endif  // OX_WAVEFORM_READERS_SPICE3PLOTNAMES_H
