#ifndef OX_VIEWER_MEASUREMENTS_WXEYEPLOT_H
#define OX_VIEWER_MEASUREMENTS_WXEYEPLOT_H

#include <utility>
#include <vector>

#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/spectral/cEyeDiagramAnalysisOptions.h"
#include "waveform/spectral/cEyeDiagramCurveData.h"

// A plot that shows an eye diagram: an ordinary x-y plot that also keeps
// the eye's analysis options and results, and the rows the eye table lists
// for it: pairs of (legend entry of an analysed curve, index of one of its
// eyes), eye k lying between level k and level k + 1. Whoever computes the
// eye fills the three members; the eye table only reads them.
class wxEyePlot : public wxSinglePlotWidgetImpl {
 public:
  using wxSinglePlotWidgetImpl::wxSinglePlotWidgetImpl;

  ox3::cEyeDiagramAnalysisOptions eyeOptions;
  ox3::cEyeDiagramCurveData eyeResults;
  std::vector<std::pair<unsigned, unsigned>> rowEntries;
};

#endif  // OX_VIEWER_MEASUREMENTS_WXEYEPLOT_H
