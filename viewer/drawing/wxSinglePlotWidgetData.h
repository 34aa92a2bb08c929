#ifndef OX_VIEWER_DRAWING_WXSINGLEPLOTWIDGETDATA_H
#define OX_VIEWER_DRAWING_WXSINGLEPLOTWIDGETDATA_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "viewer/decorations/wxSinglePlotWidgetAnnotations.h"
#include "viewer/drawing/wxCompResult.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "waveform/values/derivedCurveFunction.h"

class gtkOxMemoryDrawContextInverted;
class wxSinglePlotWidgetLegend;

namespace ox3 {
class cCurvePlotDataSection;
class cCurvePlotVariable;
}  // namespace ox3

// One curve as a plot window holds it: description, style, annotations and
// cached extrema (the base), and an optional comparison result. The
// single-plot widget keeps a vector of these, copies them by value (also
// into its undo buffer), and asks each to draw itself into the plot image,
// to answer position queries and to name itself.
//
// Drawing: drawCurve picks the routine by the element types of the x
// values (the sweep variable, or an x/y curve's own) and of the y values,
// maps with the plot's axes, clips at the clip limits, thins per pixel
// column and adds symbols, histograms, logic levels, bus values and
// enumerated steps. Drawing reports nothing: missing values, an invisible
// curve, a hidden part or an empty range draw nothing. The values are read
// while the widget holds the data lock; the draw context is y-up with its
// height set. Queries answer 1e300 (x and distances) or NaN (values) when
// they find nothing. GUI thread only.
//
// The bodies of the member templates shared by the drawing routines (the
// walkers and the symbol passes) are in wxSinglePlotWidgetDataDrawing.h,
// which a source that instantiates them includes.
//
// The comparison record is created by the first setter that needs it and
// lives until the curve is destroyed; clearing never frees it, and copies
// carry their own.
class wxSinglePlotWidgetData : public wxSinglePlotWidgetAnnotations {
 public:
  using value_monotony_type = ox3::derivedCurveFunction::value_monotony_type;

  std::unique_ptr<singlePlotWidgetData::wxCompResult> comparisonResult;

  // Both lines against yAxis; no comparison record.
  wxSinglePlotWidgetData(wxZeruZarurereConfiguration& configuration, const wxCurveDescription& curve,
                         const wxSinglePlotWidgetAxis& xAxis, const wxSinglePlotWidgetAxis& yAxis);
  wxSinglePlotWidgetData(const wxSinglePlotWidgetData& other);
  wxSinglePlotWidgetData& operator=(const wxSinglePlotWidgetData& other);
  ~wxSinglePlotWidgetData();

  // ---- comparison result
  // Copies a record (creating one when needed); null clears the present
  // record, if any, and creates none.
  void setResultPtr(const singlePlotWidgetData::wxCompResult* result);
  const singlePlotWidgetData::wxCompResult* getComparisonPtr() const { return comparisonResult.get(); }
  void setRealComparisonResult(const ox3::cCurvePlotVariableComparison& result);
  // The argument's real measures into the record's imaginary half.
  void setImagComparisonResult(const ox3::cCurvePlotVariableComparison& result);
  void clearComparisonResult();
  void setCorrespondingInitialCurveIndex(unsigned kind, unsigned index, bool flag);
  // False without a record or for a kind other than 5 and 6.
  bool getCorrespondingInitialCurveIndex(unsigned& index, bool& flag) const;

  // ---- what is shown
  bool checkRealIsShown() const;
  bool checkImagIsShown() const;
  // The part is not hidden and shows a line or symbols.
  bool checkIsShown(bool imag) const;
  bool checkIsShown() const;
  // The part draws no line, only its points.
  bool getFlagEndPointsOnly(bool imag) const;
  bool checkIsMarkedForClosing() const;
  std::string getStringExpression() const;
  // The section's run-parameter values separated by ","; "" without one.
  std::string getCurveStepParameters() const;
  bool checkIfPlotIsIdentical(const wxCurveDescriptionBase& other) const;
  bool checkIfPlotIsIdentical(unsigned sectionId, unsigned curveIndex) const;
  bool checkIfPlotIsIdentical(const std::string& sectionName, const std::string& curveName) const;

  // ---- drawing (dispatch)
  // The whole curve; an algebraic curve is first recomputed for the view.
  void drawCurve(gtkOxMemoryDrawContextInverted& dc, wxPlotDrawerColBuffer& colBuffer);
  // Values from (inclusive) to (exclusive); `to` is limited to the values
  // there are, and from >= to, a curve without x values or without a
  // sweep variable draw nothing.
  void drawCurve(gtkOxMemoryDrawContextInverted& dc, unsigned from, unsigned to, wxPlotDrawerColBuffer& colBuffer);
  // False unless the curve is an x/y curve; true also when it drew nothing.
  bool drawParametrizedCurve(gtkOxMemoryDrawContextInverted& dc, ox3::cCurvePlotVariable& curve, unsigned from,
                             unsigned to, wxPlotDrawerColBuffer& colBuffer);

  // ---- real and complex curves; y of drawComplex points at pairs (real
  // value of pair i at 2i, imaginary at 2i + 1)
  template <class X, class Y>
  void drawReal(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y, value_monotony_type monotony, unsigned from,
                unsigned to, wxPlotDrawerColBuffer& colBuffer);
  template <class X, class Y>
  void drawComplex(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y, value_monotony_type monotony,
                   unsigned from, unsigned to, wxPlotDrawerColBuffer& colBuffer);

  // ---- sweep-matrix cuts: point j at y[j × yStride]
  template <class X, class Y>
  void drawRealMatrix(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y, value_monotony_type monotony,
                      unsigned yStride, unsigned from, unsigned to, wxPlotDrawerColBuffer& colBuffer);
  // The two polyline walkers every line goes through. The monotone one
  // draws the middle of the window without clipping and needs x not
  // decreasing and y inside the clip band; the other clips every segment.
  // Both break the line at gaps, stop once the previous point has passed
  // xHigh, and read only [xBegin, xEnd) and the matching y values.
  template <class Drawer, class X, class Y>
  void drawRealMatrixMonotoneIncreasingImpl(Drawer& drawer, const X* xBegin, const X* xEnd, const Y* yBegin,
                                            unsigned yStride, double xLow, double xHigh);
  template <class Drawer, class X, class Y>
  void drawRealMatrixNonMonotoneImpl(Drawer& drawer, const X* xBegin, const X* xEnd, const Y* yBegin, unsigned yStride,
                                     double xLow, double xHigh);

  // ---- derived views: each element converted while drawn
  template <class X, class Y>
  void drawDerived(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y, value_monotony_type monotony,
                   complex_data_conversion_type conversion, unsigned yStride, unsigned from, unsigned to, bool flagImag,
                   wxPlotDrawerColBuffer& colBuffer);
  template <class X, class Y, class Drawer>
  void drawDerived(gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y, value_monotony_type monotony,
                   complex_data_conversion_type conversion, unsigned yStride, unsigned from, unsigned to,
                   Drawer& drawer, double yMin, double yMax, double minY, double maxY, bool histogramOnly,
                   bool drawLines, bool flagImag);

  // ---- symbols and histograms over points from x, y to yEnd (strides in
  // elements), skipping points with x beyond xMax; the part's symbol and
  // line style choose the passes
  template <class Drawer, class X, class Y>
  void safeDrawAllSymbols(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                          const Y* yEnd, double yMin, double yMax, double xMin, double xMax, unsigned xStride,
                          unsigned yStride);
  template <class Drawer, class X, class Y>
  void safeDrawAllRightTriangles(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x,
                                 const Y* y, const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride,
                                 unsigned yStride) {
    runMarkPass(plotMark::rightTriangle, drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax,
                xStride, yStride);
  }
  template <class Drawer, class X, class Y>
  void safeDrawAllLeftTriangles(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x,
                                const Y* y, const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride,
                                unsigned yStride) {
    runMarkPass(plotMark::leftTriangle, drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax,
                xStride, yStride);
  }
  template <class Drawer, class X, class Y>
  void safeDrawAllDownTriangles(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x,
                                const Y* y, const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride,
                                unsigned yStride) {
    runMarkPass(plotMark::downTriangle, drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax,
                xStride, yStride);
  }
  template <class Drawer, class X, class Y>
  void safeDrawAllUpTriangles(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                              const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride,
                              unsigned yStride) {
    runMarkPass(plotMark::upTriangle, drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax, xStride,
                yStride);
  }
  template <class Drawer, class X, class Y>
  void safeDrawAllDiamonds(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                           const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride, unsigned yStride) {
    runMarkPass(plotMark::diamond, drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax, xStride,
                yStride);
  }
  template <class Drawer, class X, class Y>
  void safeDrawAllBoxes(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                        const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride, unsigned yStride) {
    runMarkPass(plotMark::box, drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax, xStride,
                yStride);
  }
  template <class Drawer, class X, class Y>
  void safeDrawAllCrosses(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                          const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride, unsigned yStride) {
    runMarkPass(plotMark::cross, drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax, xStride,
                yStride);
  }
  // Radius: the symbol size.
  template <class Drawer, class X, class Y>
  void safeDrawAllCircles(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                          const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride, unsigned yStride) {
    runMarkPass(plotMark::circle, drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax, xStride,
                yStride);
  }
  // Pixels, or filled dots of the pen's width when it is above 1.
  template <class Drawer, class X, class Y>
  void safeDrawAllPoints(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                         const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride, unsigned yStride) {
    runPointsPass(drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax, xStride, yStride);
  }
  template <class Drawer, class X, class Y>
  void safeDrawAllHistograms(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                             const Y* yEnd, double yMin, double yMax, double xMax, unsigned xStride, unsigned yStride) {
    runHistogramPass(drawer, dc, flagImag, x, y, countTo(y, yEnd, yStride), yMin, yMax, xMax, xStride, yStride);
  }

  // ---- logic values, buses and enumerated values: sparse records of an
  // unsigned 64-bit x index and the value bytes; a record whose index is
  // not below the sweep's count ends the drawing before it
  template <class X>
  void drawLogicValue(gtkOxMemoryDrawContextInverted& dc, const X* x, const char* records, value_monotony_type monotony,
                      unsigned from, unsigned to, wxPlotDrawerColBuffer& colBuffer, unsigned vectorSize,
                      unsigned bitIndex);
  template <class X>
  void drawLogicVector(gtkOxMemoryDrawContextInverted& dc, const X* x, const char* records,
                       value_monotony_type monotony, unsigned vectorSize, unsigned recordSize, unsigned from,
                       unsigned to, wxPlotDrawerColBuffer& colBuffer);
  template <class X>
  void drawSparseEnum(gtkOxMemoryDrawContextInverted& dc, const X* x, const unsigned char* records,
                      value_monotony_type monotony, unsigned from, unsigned to, wxPlotDrawerColBuffer& colBuffer);
  template <class X>
  void drawDenseEnum(gtkOxMemoryDrawContextInverted& dc, const X* x, const unsigned char* values,
                     value_monotony_type monotony, unsigned from, unsigned to, wxPlotDrawerColBuffer& colBuffer);
  // Moves *records forward (never back) to the record from which a curve
  // with increasing x is drawn.
  template <class X, class T>
  void skipFirstSparseEntriesMonotoneIncreasing(const X* x, const T** records, unsigned count, double xMin,
                                                double curveMinX, double curveMaxX, unsigned recordSize);

  // ---- queries: 1e300 for x and distances, NaN for values when nothing
  // is found; index is a search hint in and the found point out
  double findClosestXValue(double x, unsigned& index) const;
  double findClosestXValueForGivenY(unsigned& index, double xRef, double yTarget, double xTolerance, bool endPointsOnly,
                                    bool logarithmicX, double logFloor, double& yFound, std::string& text) const;
  double findClosestXValueForGivenYReal(unsigned& index, double xRef, double yTarget, double xTolerance,
                                        bool endPointsOnly, bool logarithmicX, double logFloor, double& yFound,
                                        std::string& text) const;
  double findClosestXValueForGivenYImag(unsigned& index, double xRef, double yTarget, double xTolerance,
                                        bool endPointsOnly, bool logarithmicX, double logFloor, double& yFound,
                                        std::string& text) const;
  double findClosestXValueForGivenYDerived(unsigned& index, double xRef, double yTarget, double xTolerance,
                                           bool endPointsOnly, bool logarithmicX, double logFloor, double& yFound,
                                           std::string& text) const;
  double computeDistanceToValue(unsigned& index, double x, double y, double scaleA, double scaleB, bool endPointsOnly,
                                bool logarithmicX, double logFloor, double& resultA, double& resultB,
                                std::string& text) const;
  double computeDistanceToRealValue(unsigned& index, double x, double y, double scaleA, double scaleB,
                                    bool endPointsOnly, bool logarithmicX, double logFloor, double& resultA,
                                    double& resultB) const;
  double computeDistanceToImagValue(unsigned& index, double x, double y, double scaleA, double scaleB,
                                    bool endPointsOnly, bool logarithmicX, double logFloor, double& resultA,
                                    double& resultB) const;
  double computeDistanceToDerivedValue(unsigned& index, double x, double y, double scaleA, double scaleB,
                                       bool endPointsOnly, bool logarithmicX, double logFloor, double& resultA,
                                       double& resultB, std::string& text) const;
  double findInterpolatedValue(double x, unsigned& index, bool logarithmicX, double logFloor, bool endPointsOnly) const;
  double findInterpolatedRealValue(double x, unsigned& index, bool logarithmicX, double logFloor,
                                   bool endPointsOnly) const;
  double findInterpolatedImagValue(double x, unsigned& index, bool logarithmicX, double logFloor,
                                   bool endPointsOnly) const;
  double findInterpolatedDerivedValue(double x, unsigned& index, bool logarithmicX, double logFloor,
                                      bool endPointsOnly) const;
  double findGradientReal(double x, double a, double b, unsigned& index) const;
  double findGradientImag(double x, double a, double b, unsigned& index) const;
  // Widens the x range and the range of the y axis each shown line uses.
  void computeBoundingBox(double& minX, double& minY1, double& minY2, double& maxX, double& maxY1, double& maxY2,
                          bool& emptyX, bool& emptyY1, bool& emptyY2);

  // ---- names
  // The line's name (complete: with the sweep-matrix cut) in the function
  // of its conversion, as Mag(v(out)).
  std::string getRealPartCurveName(bool complete) const;
  std::string getImagPartCurveName(bool complete) const;
  std::string getRealCurveName(bool complete) const;
  std::string getCurveName(bool imag, bool complete) const;
  // The legend's name: only the distinguishing parts of the section name,
  // and the cut name of a sweep-matrix curve whose section has a
  // selection.
  std::string getCurveNameWithShortSectionName(
      bool imag, const std::vector<bool>& namePartSelection, bool flagParameterValues,
      const std::map<const ox3::cCurvePlotDataSection*, std::vector<bool>>& sweepSelections) const;
  std::string getFullCurveName(bool imag) const;
  std::string getFullCurveName() const;

  // ---- annotations on the plot data (their sources are in
  // viewer/decorations/wxSinglePlotWidgetDataAnnotations.cpp)
  using annotation_info_type = singlePlotWidgetAnnotations::annotation_info_type;
  // The normal pass: the records of parts that are shown and not
  // highlighted, less the highlighted records, each after its associated
  // curve; maxWidth is the label wrap width.
  void drawAnnotations(gtkOxMemoryDrawContextInverted& dc, ox3::cCurvePlotDataSection* section, int maxWidth,
                       wxPlotDrawerColBuffer& colBuffer);
  // The highlight pass: all records of a highlighted part, else the
  // highlighted records, in the highlight pen.
  void drawHighLightedAnnotations(gtkOxMemoryDrawContextInverted& dc, ox3::cCurvePlotDataSection* section, int maxWidth,
                                  wxPlotDrawerColBuffer& colBuffer);
  // The x/y curve of the section that an interpolation refers to, as a
  // solid line in the annotated part's colour and width; this curve's
  // style, axes, flags and extrema are as before afterwards.
  void drawAssociatedCurve(gtkOxMemoryDrawContextInverted& dc, wxAnnotation& annotation,
                           ox3::cCurvePlotDataSection* section, bool imag, bool highlighted,
                           wxPlotDrawerColBuffer& colBuffer);
  // The part has no value at x any more, or one differing from y by a
  // relative 1e-5 or more.
  bool checkAnnotationPointIsObsolete(unsigned& index, bool imag, bool logX, double x, double y) const;
  // Text never; Point, Tangent, Delta and interpolations when a point is
  // obsolete; every other type always.
  bool checkAnnotationIsObsolete(bool imag, bool logX, const wxAnnotation& annotation) const;
  // Drops the obsolete records of both parts after a reload.
  bool clearAnnotationsAfterReload(bool logX);
  // Appends x and the part's value there; false (nothing appended) where
  // the part has no value.
  bool defineDataPointForAnnotation(bool imag, bool logX, wxAnnotation& annotation, double x, unsigned& index) const;
  // Numbers of a command or a copy become the record's, the missing y
  // taken from the curve; its placeholders are filled and it is added
  // permanent. Too few usable numbers: the debug message "Not enough
  // valid points for defining an annotation." and the record cleared.
  void annotationPermanentFromAction(bool imag, bool logX, wxAnnotation& annotation, const std::vector<double>& values,
                                     const wxSinglePlotWidgetLegend& legend);
  // NaN when the curve cannot give it.
  double findGradientForAnnotation(double x, double u, double v, unsigned index, bool imag) const;
  // The information texts that need the curve (expression, names, run
  // parameters, values of logic curves), else the record's own.
  bool getCurveInformationValue(annotation_info_type kind, wxAnnotation& annotation, std::string& out, bool imag,
                                const wxSinglePlotWidgetLegend& legend) const;
  bool getCurveInformation(annotation_info_type kind, wxAnnotation& annotation, std::string& name, std::string& value,
                           bool imag, const wxSinglePlotWidgetLegend& legend) const;
  // The first "<x value>" (any case) and its kin, 0 to 17 in order, each
  // replaced by its text when the kind gives one; escaped new lines become
  // line feeds.
  void replaceAnnotationTextPlaceholers(wxAnnotation& annotation, bool imag,
                                        const wxSinglePlotWidgetLegend& legend) const;

 private:
  // The record's numbers from those of a command or a copy, by its kind;
  // false when too few of them are usable. The steps of the kinds that
  // take more than a copy.
  bool annotationPointsFromValues(bool imag, bool logX, wxAnnotation& annotation,
                                  const std::vector<double>& values) const;
  bool deviationPointsFromValues(bool imag, bool logX, wxAnnotation& annotation,
                                 const std::vector<double>& values) const;
  bool tangentPointsFromValue(bool imag, bool logX, wxAnnotation& annotation, double x) const;
  bool edgePointsFromValues(bool imag, bool logX, wxAnnotation& annotation, const std::vector<double>& values) const;
  bool interpolationPointsFromValues(bool imag, bool logX, wxAnnotation& annotation,
                                     const std::vector<double>& values) const;
  singlePlotWidgetData::wxCompResult& resultRecord();
  int symbolSize() const;
  const wxSinglePlotWidgetAxis& partAxis(bool flagImag) const { return flagImag ? *imagYAxis : *realYAxis; }
  // The x values there are for sparse records: the sweep's count.
  unsigned sweepValueCount() const;
  void colorizationInterval(double& lo, double& hi) const;
  // The x range a curve is drawn over: the x axis's clip range, narrowed
  // to the colorization interval while the curve is drawn colorized.
  void drawnXRange(double& xMin, double& xMax) const;

  template <class Y>
  static unsigned countTo(const Y* y, const Y* yEnd, unsigned yStride) {
    if (yEnd <= y || yStride == 0) return 0;
    return static_cast<unsigned>((yEnd - y + yStride - 1) / yStride);
  }
  // The passes over `count` points from (x, y).
  template <class Drawer, class X, class Y>
  void runMarkPass(plotMark mark, Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x,
                   const Y* y, unsigned count, double yMin, double yMax, double xMax, unsigned xStride,
                   unsigned yStride);
  template <class Drawer, class X, class Y>
  void runPointsPass(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                     unsigned count, double yMin, double yMax, double xMax, unsigned xStride, unsigned yStride);
  template <class Drawer, class X, class Y>
  void runHistogramPass(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                        unsigned count, double yMin, double yMax, double xMax, unsigned xStride, unsigned yStride);
  template <class Drawer, class X, class Y>
  void runSymbolPasses(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, bool flagImag, const X* x, const Y* y,
                       unsigned count, double yMin, double yMax, double xMin, double xMax, unsigned xStride,
                       unsigned yStride);
  // Start, lines and symbols of one part over points from..to of x and
  // y (y stride yStride).
  template <class Drawer, class X, class Y>
  void drawPartStretch(Drawer& drawer, gtkOxMemoryDrawContextInverted& dc, const X* x, const Y* y, unsigned yStride,
                       value_monotony_type monotony, bool scanOthers, unsigned from, unsigned to, double xLow,
                       double xHigh, double yMin, double yMax, double minY, double maxY, bool lines, bool flagImag);
  // What the common preparation of logic, bus and enumerated curves
  // decides: the x range, the y range of the marks, the left bound of the
  // marks, the start point or record, and whether lines are drawn.
  enum class digitalKind { logic, sparseEnum, denseEnum };
  struct cDigitalPreparation {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0, drawStart = 0;
    unsigned start = 0;
    bool flagMonotone = false;
    bool lines = false;
    // The y extent lies inside [yMin, yMax] of an increasing curve: the
    // walk may stop after the first point right of the window.
    bool stopsEarly = false;
    oxDrawContext::cOxPen pen;
  };
  // xAt(i): the x of point or record i of from..to, NaN past the sweep.
  template <class XAt>
  bool prepareDigital(gtkOxMemoryDrawContextInverted& dc, XAt&& xAt, unsigned from, unsigned to,
                      value_monotony_type monotony, digitalKind kind, cDigitalPreparation& p);
};

#endif  // OX_VIEWER_DRAWING_WXSINGLEPLOTWIDGETDATA_H
