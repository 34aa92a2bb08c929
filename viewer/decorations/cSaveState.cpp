/*
 * Copies a curve's drawing state into the record and writes it back later. saveState must run
 * first: a fresh record holds null axes and empty extrema, which restoreState would write to the
 * curve. The axes are kept as pointers and must still exist at that time.
 */
#include "viewer/decorations/cSaveState.h"

#include "viewer/drawing/wxSinglePlotWidgetData.h"

namespace singlePlotWidgetAnnotations {

void cSaveState::saveState() {
  const wxSinglePlotWidgetData& c = curveData;
  flagDrawHighlighted = c.flagDrawHighlighted;
  flagRealHighlighted = c.flagRealHighlighted;
  flagImagHighlighted = c.flagImagHighlighted;
  flagRealSelected = c.flagRealSelected;
  flagImagSelected = c.flagImagSelected;
  savedRealConversion = c.realConversion;
  savedImagConversion = c.imagConversion;
  savedMinMaxValues = c.minMaxValues;
  savedMinMaxIndices = c.minMaxIndices;
  savedStyle = c.curveDescription.curveStyle;
  savedRealYAxis = c.realYAxis;
  savedImagYAxis = c.imagYAxis;
}

void cSaveState::restoreState() {
  wxSinglePlotWidgetData& c = curveData;
  // Setting a conversion may reset state restored below, so both setters precede the plain
  // assignments; equal conversions skip them.
  if (c.realConversion != savedRealConversion) c.setRealConversion(savedRealConversion);
  if (c.imagConversion != savedImagConversion) c.setImagConversion(savedImagConversion);
  c.flagRealHighlighted = flagRealHighlighted;
  c.flagImagHighlighted = flagImagHighlighted;
  c.flagRealSelected = flagRealSelected;
  c.flagImagSelected = flagImagSelected;
  c.flagDrawHighlighted = flagDrawHighlighted;
  c.minMaxValues = savedMinMaxValues;
  c.minMaxIndices = savedMinMaxIndices;
  c.curveDescription.curveStyle = savedStyle;
  c.realYAxis = savedRealYAxis;
  c.imagYAxis = savedImagYAxis;
}

}  // namespace singlePlotWidgetAnnotations
