#ifndef OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETANNOTATIONS_H
#define OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETANNOTATIONS_H

#include <string>
#include <vector>

#include "gui/backend/cairoOxDrawContext.h"
#include "viewer/curves/wxCurveDescription.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "waveform/values/derivedCurveFunction.h"

class gtkOxMemoryDrawContextInverted;
class wxPlotDrawerColBuffer;
class wxZeruZarurereConfiguration;

namespace ox3 {
class cCurvePlotVariable;
class cPostProcessCurveDescription;
}  // namespace ox3

// Everything about one curve of one plot that is not drawing code: the
// selection and highlight flags of its two lines (real and imaginary
// part), its description with the style, the plot's configuration and
// axes, its annotation lists, the conversion each line shows, and the
// cached extrema of the shown values. Base of every curve entry of a plot
// (wxSinglePlotWidgetData).
//
// Owned: the description (with its load references), the annotations, the
// extrema. Referred to: the configuration and the axes, which the widget
// owns and which outlive the entry; the pointers are never null, and the
// widget may point a line at its other y axis. A line whose conversion is
// 1 is hidden: its pens are transparent or the skip pen (dash kind 0).
// The extrema cache is empty (not computed) or holds six values: minimum
// and maximum x, real minimum and maximum y, imaginary minimum and maximum
// y, with their point indices. GUI thread only; all fields are public.
class wxSinglePlotWidgetAnnotations {
 public:
  using complex_data_conversion_type = ox3::derivedCurveFunction::complex_data_conversion_type;
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

  bool flagRealSelected = false;
  bool flagRealHighlighted = false;
  bool flagImagSelected = false;
  bool flagImagHighlighted = false;
  bool flagDrawHighlighted = false;  // only during the highlight pass
  bool flagDrawColorized = false;    // only during the colorized pass
  wxZeruZarurereConfiguration* viewerConfiguration;
  wxCurveDescription curveDescription;
  const wxSinglePlotWidgetAxis* xAxis;
  const wxSinglePlotWidgetAxis* realYAxis;
  const wxSinglePlotWidgetAxis* imagYAxis;
  std::vector<wxAnnotation> realAnnotations;
  std::vector<wxAnnotation> imagAnnotations;
  std::vector<wxAnnotation> realRulerAnnotations;  // one slot per ruler; type 0 empty
  std::vector<wxAnnotation> imagRulerAnnotations;
  complex_data_conversion_type realConversion = ox3::derivedCurveFunction::conversion_real;
  complex_data_conversion_type imagConversion = ox3::derivedCurveFunction::conversion_imaginary;
  std::vector<double> minMaxValues;  // empty or six values
  std::vector<unsigned> minMaxIndices;

  // Both lines against yAxis.
  wxSinglePlotWidgetAnnotations(wxZeruZarurereConfiguration& configuration, const wxCurveDescription& curve,
                                const wxSinglePlotWidgetAxis& xAxis, const wxSinglePlotWidgetAxis& yAxis);
  wxSinglePlotWidgetAnnotations(const wxSinglePlotWidgetAnnotations&) = default;
  wxSinglePlotWidgetAnnotations& operator=(const wxSinglePlotWidgetAnnotations&) = default;
  // While the viewer closes, the description gives back no references:
  // the sections are already gone.
  ~wxSinglePlotWidgetAnnotations();

  // ---- flags and visibility
  void clearSelection();
  // False for the line styles "no line", "data points" and "histogram".
  bool checkRealLineIsShown() const;
  bool checkImagLineIsShown() const;
  // A symbol, or the line style "data points" or "histogram".
  bool checkRealSymbolIsShown() const;
  bool checkImagSymbolIsShown() const;
  bool checkCurveIsComplex() const;
  bool checkIsDiscreteCurve() const;
  bool checkCurveIsDigital() const;

  // ---- conversions: a change to a shown conversion clears the line's
  // selected and highlighted flags and the extrema; hiding (1) keeps them
  void setRealConversion(complex_data_conversion_type conversion);
  void setImagConversion(complex_data_conversion_type conversion);
  // The real line shows other than 0, 1 or 3, or the imaginary line of a
  // complex curve other than 0, 1 or 4.
  bool curveNeedsConversion() const;

  // ---- pens
  // The style's pen of the line.
  oxDrawContext::cOxPen getRealPen() const;
  oxDrawContext::cOxPen getImagPen() const;
  oxDrawContext::cOxPen getRealPenHighlightedOrNot() const;
  oxDrawContext::cOxPen getImagPenHighlightedOrNot() const;
  // For the pass in progress: the skip pen for a hidden line and, in the
  // highlight pass, for a line that is not highlighted; the highlight pen;
  // the colorized pen; else the style's pen.
  oxDrawContext::cOxPen getCurrentRealPen() const;
  oxDrawContext::cOxPen getCurrentImagPen() const;
  void setRealPen(gtkOxMemoryDrawContextInverted& dc) const;
  void setImagPen(gtkOxMemoryDrawContextInverted& dc) const;
  // Transparent for a hidden line, else the highlight or the style pen.
  void setRealPen(gtkOxMemoryDrawContextInverted& dc, bool highlighted) const;
  void setImagPen(gtkOxMemoryDrawContextInverted& dc, bool highlighted) const;
  // Highlighted during the highlight pass of a highlighted line.
  void setRealAnnotationPen(gtkOxMemoryDrawContextInverted& dc) const;
  void setImagAnnotationPen(gtkOxMemoryDrawContextInverted& dc) const;

  // ---- extrema
  // Fills the cache when it is empty.
  void computeDerivedMinMaxValuesIfNecessary(bool updateAlgebraic);
  void resetMinMaxInitialized();
  // NaN (values) or 0 (indices) while the cache is empty; the setters
  // then do nothing.
  double getMinX() const { return cached(0); }
  double getMaxX() const { return cached(1); }
  double getRealMinY() const { return cached(2); }
  double getRealMaxY() const { return cached(3); }
  double getImagMinY() const { return cached(4); }
  double getImagMaxY() const { return cached(5); }
  void setMinX(double v) { setCached(0, v); }
  void setMaxX(double v) { setCached(1, v); }
  void setRealMinY(double v) { setCached(2, v); }
  void setRealMaxY(double v) { setCached(3, v); }
  void setImagMinY(double v) { setCached(4, v); }
  void setImagMaxY(double v) { setCached(5, v); }
  unsigned getMinXIndex() const { return cachedIndex(0); }
  unsigned getMaxXIndex() const { return cachedIndex(1); }
  unsigned getRealMinYIndex() const { return cachedIndex(2); }
  unsigned getRealMaxYIndex() const { return cachedIndex(3); }
  unsigned getImagMinYIndex() const { return cachedIndex(4); }
  unsigned getImagMaxYIndex() const { return cachedIndex(5); }
  // The smallest visible y range (clip range) of the shown lines; an angle
  // line is limited to the curve's y extent.
  double computeDeltaUpdateDoubleY() const;

  // ---- algebraic curves: recomputed for the visible x range (or the
  // whole x bounding box when full); true when the values changed
  bool updateAlgebraicCurve();
  bool updateAlgebraicCurve(ox3::cCurvePlotVariable& curve, bool full);
  bool updateAlgebraicCurveImpl(ox3::cCurvePlotVariable& curve, ox3::cPostProcessCurveDescription& description,
                                bool full);
  // An algebraic curve of x computed at exactly these x values (at least
  // two, strictly increasing), as a curve of the plot's x; false for any
  // other curve.
  bool updateAlgebraicCurveAt(const std::vector<double>& xs);
  // The x values of all four annotation lists inside [xMin, xMax], sorted.
  void computeMandatoryPointsFromAnnotations(std::vector<double>& points, double xMin, double xMax) const;

  // ---- annotation lists. A global index numbers the records of
  // realAnnotations, imagAnnotations, realRulerAnnotations and
  // imagRulerAnnotations in this order. Ruler slot vectors are empty or
  // hold two records (rulers 0 and 1); slots are emptied, never erased.
  // Returned pointers stay valid until the list changes.
  // Adds the record unless an equal one is there, which then takes its
  // permanent and highlighted flags (never clears them).
  wxAnnotation* annotate(bool imag, const wxAnnotation& annotation);
  // New Point (type 2) and Delta (type 4) records, never merged.
  void annotatePoint(bool imag, const std::vector<double>& values, const std::string& text);
  void annotateSameCurveDelta(bool imag, const std::vector<double>& values, const std::string& text);
  wxAnnotation* annotatePermanent(bool imag, const wxAnnotation& annotation);
  // The permanent members of the list, in order.
  void annotatePermanent(bool imag, const std::vector<wxAnnotation>& list);
  // Every listed record becomes permanent; occupied ruler slots move into
  // the lists (merging with equal records) and are emptied.
  void makePermanent();
  // Overwrites the slot of ruler 0 or 1 with the record, which reports
  // back whether the user had highlighted that slot. Other rulers change
  // nothing.
  void createRulerAnnotation(bool imag, unsigned ruler, wxAnnotation& annotation);
  void clearRulerAnnotations(unsigned ruler);
  // Erases a listed record, empties a ruler slot; nothing beyond.
  void removeAnnotation(unsigned index);
  // The first equal record of the line, unless it is permanent and
  // evenPermanent is false.
  void clearAnnotation(bool imag, const wxAnnotation& annotation, bool evenPermanent);
  // all: both lists emptied; else only pending records erased. True when
  // something went.
  bool clearAnnotations(bool all);
  // Null beyond all four vectors.
  wxAnnotation* getAnnotationPtr(unsigned index);
  const wxAnnotation* getAnnotationPtr(unsigned index) const;
  // Listed records only.
  unsigned getNumberOfAnnotations() const;
  // Pending listed records and occupied ruler slots.
  unsigned getNumberOfPendingAnnotations() const;
  bool clearHighLightingOnAnnotations();
  void clearTextDimensionsForAnnotations();
  // The label box of a record (pixels, y-up); zeros beyond all vectors.
  void getAnnotationBBox(unsigned index, int& left, int& bottom, int& right, int& top) const;
  // The topmost (last drawn) record whose label box holds the point.
  bool checkIsInRealAnnotationBBox(int x, int y, unsigned& index) const;
  bool checkIsInImagAnnotationBBox(int x, int y, unsigned& index) const;
  bool checkIsInAnnotationBBox(int x, int y, unsigned& index, bool& imag) const;
  // Only highlighted records, or all of a highlighted line.
  bool checkIsInHighLightedRealAnnotationBBox(int x, int y, unsigned& index) const;
  bool checkIsInHighLightedImagAnnotationBBox(int x, int y, unsigned& index) const;
  bool checkIsInRealRulerAnnotationBBox(int x, int y, unsigned ruler, unsigned& index) const;
  bool checkIsInImagRulerAnnotationBBox(int x, int y, unsigned ruler, unsigned& index) const;
  bool checkIsInRulerAnnotationBBox(int x, int y, unsigned ruler, unsigned& index, bool& imag) const;
  // The ruler's slot of each shown line, in the line's pen.
  void drawRulerAnnotations(gtkOxMemoryDrawContextInverted& dc, unsigned ruler, wxPlotDrawerColBuffer& colBuffer);
  // Only of a highlighted line or a highlighted slot, in the highlight
  // pen; flagDrawHighlighted is false afterwards.
  void drawHighlightedRulerAnnotations(gtkOxMemoryDrawContextInverted& dc, unsigned ruler,
                                       wxPlotDrawerColBuffer& colBuffer);

 private:
  std::vector<wxAnnotation>& lineAnnotations(bool imag) { return imag ? imagAnnotations : realAnnotations; }
  bool checkIsInLineBBox(int x, int y, unsigned& index, bool imag, bool onlyHighlighted) const;
  bool checkIsInRulerSlotBBox(int x, int y, unsigned ruler, unsigned& index, bool imag) const;
  void drawRulerSlots(gtkOxMemoryDrawContextInverted& dc, unsigned ruler, wxPlotDrawerColBuffer& colBuffer,
                      bool highlightedOnly);
  oxDrawContext::cOxPen highlightPen(oxDrawContext::cOxPen pen) const;
  oxDrawContext::cOxPen currentPen(oxDrawContext::cOxPen stylePen, complex_data_conversion_type conversion,
                                   bool highlighted) const;
  double cached(size_t at) const { return minMaxValues.size() >= 6 ? minMaxValues[at] : nanValue(); }
  unsigned cachedIndex(size_t at) const {
    return minMaxValues.size() >= 6 && minMaxIndices.size() >= 6 ? minMaxIndices[at] : 0u;
  }
  void setCached(size_t at, double v) {
    if (minMaxValues.size() >= 6) minMaxValues[at] = v;
  }
  static double nanValue();
};

#endif  // OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETANNOTATIONS_H
