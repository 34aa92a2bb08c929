#ifndef OX_VIEWER_MEASUREMENTS_WXZERUZARUREREMEASUREMENTSVIRTUAL_H
#define OX_VIEWER_MEASUREMENTS_WXZERUZARUREREMEASUREMENTSVIRTUAL_H

#include "viewer/decorations/wxAnnotation.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class wxSinglePlotWidgetImpl;

// The viewer's call-backs that the measurement tables use besides actions:
// highlighting curves of the active plot and showing or removing the
// marker of a selected cell. A curve is its plot-data index and whether
// the imaginary part is meant; an index not below the plot's number of
// curves puts the marker on the plot itself. With clearFirst the host
// first removes earlier highlights and markers. Defaults do nothing.
class wxZeruZarurereMeasurementsVirtual : public wxZeruZarurereWidgetVirtual {
 public:
  virtual void zeruZarurereVirtualHighlightCurve(unsigned curveIndex, bool imaginaryPart, bool clearFirst) {
    (void)curveIndex, (void)imaginaryPart, (void)clearFirst;
  }
  virtual void zeruZarurereVirtualClearHighlighting() {}
  virtual void zeruZarurereVirtualClearHighlighting(unsigned curveIndex, bool imaginaryPart) {
    (void)curveIndex, (void)imaginaryPart;
  }
  virtual void zeruZarurereVirtualHighlightAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned curveIndex,
                                                      bool imaginaryPart, bool clearFirst,
                                                      const singlePlotWidgetAnnotations::wxAnnotation& marker) {
    (void)plot, (void)curveIndex, (void)imaginaryPart, (void)clearFirst, (void)marker;
  }
  virtual void zeruZarurereVirtualClearAnnotation(const wxSinglePlotWidgetImpl* plot, unsigned curveIndex,
                                                  bool imaginaryPart, bool clearFirst,
                                                  const singlePlotWidgetAnnotations::wxAnnotation& marker,
                                                  bool evenPermanent) {
    (void)plot, (void)curveIndex, (void)imaginaryPart, (void)clearFirst, (void)marker, (void)evenPermanent;
  }
};

#endif  // OX_VIEWER_MEASUREMENTS_WXZERUZARUREREMEASUREMENTSVIRTUAL_H
