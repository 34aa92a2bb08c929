#ifndef OX_VIEWER_DECORATIONS_CSAVESTATE_H
#define OX_VIEWER_DECORATIONS_CSAVESTATE_H

#include <vector>

#include "viewer/curves/wxCurveStyle.h"
#include "waveform/values/derivedCurveFunction.h"

class wxSinglePlotWidgetAxis;
class wxSinglePlotWidgetData;

namespace singlePlotWidgetAnnotations {

// The drawing state of one curve, saved before the drawing of an
// annotation's associated curve changes it and restored afterwards: the
// style, the y axes of both lines, the highlight and selection flags, the
// cached extrema and the conversions. The curve must outlive the record.
class cSaveState {
 public:
  wxSinglePlotWidgetData& curveData;
  wxCurveStyle savedStyle;
  const wxSinglePlotWidgetAxis* savedRealYAxis = nullptr;
  const wxSinglePlotWidgetAxis* savedImagYAxis = nullptr;
  bool flagDrawHighlighted = false;
  bool flagRealHighlighted = false;
  bool flagImagHighlighted = false;
  bool flagRealSelected = false;
  bool flagImagSelected = false;
  std::vector<double> savedMinMaxValues;
  std::vector<unsigned> savedMinMaxIndices;
  ox3::derivedCurveFunction::complex_data_conversion_type savedRealConversion =
      ox3::derivedCurveFunction::conversion_real;
  ox3::derivedCurveFunction::complex_data_conversion_type savedImagConversion =
      ox3::derivedCurveFunction::conversion_imaginary;

  explicit cSaveState(wxSinglePlotWidgetData& curveData) : curveData(curveData) {}

  void saveState();
  // A conversion that differs is set back as the curve sets conversions
  // (which may clear flags and extrema); then everything else is restored.
  void restoreState();
};

}  // namespace singlePlotWidgetAnnotations

#endif  // OX_VIEWER_DECORATIONS_CSAVESTATE_H
