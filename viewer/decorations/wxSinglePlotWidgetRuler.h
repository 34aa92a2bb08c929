#ifndef OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETRULER_H
#define OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETRULER_H

#include <string>
#include <vector>

#include "viewer/decorations/wxAnnotation.h"
#include "viewer/decorations/wxSinglePlotWidgetLegend.h"
#include "viewer/decorations/wxSinglePlotWidgetRulerSnapPlan.h"
#include "viewer/decorations/wxSinglePlotWidgetXAxis.h"
#include "viewer/decorations/wxSinglePlotWidgetYAxis.h"

class gtkOxMemoryDrawContextInverted;
class wxPlotDrawerColBuffer;
class wxSinglePlotWidgetData;
class wxZeruZarurereConfiguration;

namespace singlePlotWidgetRuler {

// The kinds of ruler. ruler_curves is vertical and follows the curves
// (values, snapping, labels); ruler_first_free to ruler_last follow no
// curve, the first two with read-outs of their position. Any other value
// is neither drawn nor positioned; the plot's pointer takes ruler_none as
// a plain crosshair.
using ruler_type = unsigned;

constexpr ruler_type ruler_none = 0;
constexpr ruler_type ruler_curves = 1;
constexpr ruler_type ruler_cross = 2;  // vertical and horizontal
constexpr ruler_type ruler_horizontal = 3;
constexpr ruler_type ruler_vertical_line = 4;
constexpr ruler_type ruler_horizontal_line = 5;
constexpr ruler_type ruler_first_free = ruler_cross;
constexpr ruler_type ruler_last = ruler_horizontal_line;

static_assert(ruler_first_free == ruler_curves + 1, "the free rulers follow the curve ruler");

}  // namespace singlePlotWidgetRuler

// One ruler (cursor) of an x-y plot: its position in pixels and in axis
// values, the value of every legend entry at its x with the pixel row of
// that value, the curve point where each entry's last search ended, and
// the searches the plot asks of it (closest curve, where a curve reaches
// a y, which stored x lies nearest a pixel column). It also builds and
// places its value labels and draws itself.
//
// Pixels are the plot's y-up pixels. The per-entry vectors (yValues,
// yPixels, pointIndices, flagY2Axis) are indexed by legend entry and have
// the legend's entry count after each recomputation; −1e300 marks a
// position never set, NaN a missing value, −100 a row outside the clip
// range and −1000 a row not computed yet. Every walk over the entries ends
// at the first entry whose curve index lies outside the plot. Searches
// that find nothing answer false and leave their outputs alone, except
// those reset first (stated at each).
//
// The axes, the legend (and through it the curves and the configuration)
// and the partner are referred to and must outlive the ruler. GUI thread
// only; all fields are public.
class wxSinglePlotWidgetRuler {
 public:
  using wxAnnotation = singlePlotWidgetAnnotations::wxAnnotation;

  const wxSinglePlotWidgetXAxis& xAxis;
  const wxSinglePlotWidgetYAxis& y1Axis;
  const wxSinglePlotWidgetYAxis& y2Axis;
  wxSinglePlotWidgetLegend& legend;
  int xPixel = 0;
  int yPixel = 0;
  bool flagActive = false;
  bool flagMouseRuler = false;
  double previousXValue = -1e300;
  double xValue = -1e300;
  double previousYValue = -1e300;
  double yValue = -1e300;
  std::vector<double> yValues;
  std::vector<int> yPixels;
  std::vector<unsigned> pointIndices;
  std::vector<bool> flagY2Axis;
  std::vector<unsigned> labelOrder;
  std::vector<int> labelHeights;
  std::vector<int> labelShifts;
  // The ruler whose differences this one shows; null for the second ruler
  // and the mouse ruler.
  wxSinglePlotWidgetRuler* partner = nullptr;
  wxAnnotation xLabel;
  bool flagLabelsPlaced = false;
  singlePlotWidgetRuler::ruler_type rulerType = singlePlotWidgetRuler::ruler_curves;
  unsigned closestPointIndex = 0;

  wxSinglePlotWidgetRuler(const wxSinglePlotWidgetXAxis& x, const wxSinglePlotWidgetYAxis& y1,
                          const wxSinglePlotWidgetYAxis& y2, wxSinglePlotWidgetLegend& legend);
  wxSinglePlotWidgetRuler(const wxSinglePlotWidgetRuler&) = delete;
  wxSinglePlotWidgetRuler& operator=(const wxSinglePlotWidgetRuler&) = delete;

  // ---- access through the legend
  std::vector<wxSinglePlotWidgetData>& data() { return *legend.plotData; }
  const std::vector<wxSinglePlotWidgetData>& data() const { return *legend.plotData; }
  const wxZeruZarurereConfiguration& confData() const { return *legend.configuration; }
  const std::vector<unsigned>& plotDataIndices() const { return legend.plotDataIndices; }
  const std::vector<bool>& flagImagPart() const { return legend.flagImagPart; }
  unsigned computeVectorSizes() const { return static_cast<unsigned>(legend.plotDataIndices.size()); }
  // Null when i is not below the number of curves.
  wxSinglePlotWidgetData* getCurvePtrFromCurveIndex(unsigned i);
  void disable() { flagActive = false; }
  // Empties the four per-entry vectors.
  void clear();
  std::string convertXAxisTimeStampToString(double v) const { return xAxis.convertTimeStampToString(v); }
  bool checkIsXAxisTimeStampConvertedToDate() const { return xAxis.checkIsTimeStampConvertedToDate(); }
  // The hit test of the x label.
  bool checkIsInAnnotationBBox(int mx, int my) const { return xLabel.checkIsInBBox(mx, my, xAxis, y1Axis); }

  // ---- positioning
  // True when the ruler moved and its values were recomputed; a type
  // outside 1 ... 5 answers false and changes nothing. A type-1 ruler
  // that stays on its column recomputes nothing and answers false.
  bool setPosition(int px, int py);
  // The same at the x value itself, not at the value of its pixel column,
  // so that the place and the values read there do not depend on the
  // plot's width: a type-1 ruler stands at x, or with "Snap to Exsting X
  // Values" at the stored x nearest to it (the mouse ruler too, which a
  // command places); its values are recomputed every time. False only for
  // a type outside 1 ... 5.
  bool setPositionAtValue(double x, int py);
  // After a zoom or scroll: pixels from the values (nothing when inactive).
  void computeIntegerPosition();
  // After the curves changed: the values of an active type-1 ruler; the
  // snapping plan is worked out again at the next snap, active or not.
  void computeDoublePosition();
  // Jumps to the stored x nearest to value(px) among the shown curves;
  // curves of one sweep share one search. Stays at px when none is found.
  // Which entries search is planned once per set of curves (see
  // wxSinglePlotWidgetRulerSnapPlan, kept against the legend's
  // curvesChangeCount); the point indices are written at every snap.
  void computeXCoordinateOnGrid(int px);
  // Stays at px; seeds the point indices of curves whose x values go back
  // and forth with the point nearest to the ruler.
  void computeXCoordinateOnGridForNonMonotoneCurves(int px);
  // The per-entry values at xValue (and the labels of the annotation styles).
  void computeDoubleYCoordinates();
  // One entry's value: NaN for a part not shown (y2 then untouched).
  void computeDoubleYCoordinates(const wxSinglePlotWidgetData& curve, std::vector<bool>::reference y2,
                                 std::vector<double>::iterator value, unsigned& pointIndex, bool imag);
  // The pixel rows (and the x label of the annotation styles); in
  // "Values In Annotations" the rows are left as they are.
  void computeIntegerYCoordinates();

  // ---- searches (mouse pixels; radii in pixels)
  bool findClosestCurveIndex(int mx, int my, unsigned& curve, bool& imag, double& x, double& y, std::string& text,
                             unsigned excludedAxis);
  bool findClosestCurveIndex(int mx, int my, unsigned& curve, bool& imag, double& x, double& y, std::string& text);
  bool findClosestCurveIndex(int mx, int my, unsigned& curve, bool& imag);
  // The curve part closest to the mouse, with y differences counted in x
  // pixels; entries from the last to the first, a distance under one
  // pixel ends the walk. text and closestPointIndex are reset first.
  // Curves on the y axis whose axisIndex is excludedAxis are skipped.
  bool computeSmallestDoubleDistances(int mx, int my, int radius, unsigned& curve, bool& imag, double& x, double& y,
                                      std::string& text, unsigned excludedAxis);
  bool computeSmallestDoubleDistances(int mx, int my, int radius, unsigned& curve, bool& imag);
  // distance untouched for a part not shown, else the part's distance
  // (1e300 when nothing lies within radiusValue).
  void computeDoubleDistance(const wxSinglePlotWidgetData& curve, double& distance, double& x, double& y,
                             std::string& text, unsigned& pointIndex, bool imag, double xv, double yv, double yScale,
                             double radiusValue);
  bool findClosestPointOnCurve(int mx, int my, unsigned curve, bool imag, double& x, double& y, std::string& text);
  bool findClosestXValueForGivenYOnCurve(int mx, double y, unsigned curve, bool imag, double& x, std::string& text);
  void findClosestXValueForGivenYOnCurve(const wxSinglePlotWidgetData& curve, double& distance, double& x,
                                         unsigned& pointIndex, bool imag, double xv, double yv, double radiusValue,
                                         std::string& text);
  // curve (0xFFFFFFFF), imag and text are reset first.
  bool findClosestXValueForGivenYCurveIndex(int mx, double y, unsigned& curve, bool& imag, double& x,
                                            std::string& text, unsigned excludedAxis);
  // The display text of a discrete curve's value at the ruler.
  bool getDigitalCurveValue(std::string& text, unsigned entry) const;

  // ---- value labels and drawing (dc: the plot's y-up context)
  // The value text of one curve part; dataPoints[1] becomes y, and with
  // "Normalize Values" scale and unit become the axis's.
  void createAnnotationLabel(const wxSinglePlotWidgetData& curve, bool y2, double y, bool imag,
                             std::vector<double>& dataPoints, double scale, std::string& unit, unsigned, unsigned,
                             bool withDelta, unsigned entry, unsigned pointIndex, std::string& text) const;
  // The label into the part's ruler slot; a NaN y empties the slot.
  void createAnnotation(wxSinglePlotWidgetData& curve, bool y2, double y, bool imag, std::vector<double>& dataPoints,
                        double scale, std::string& unit, unsigned, unsigned slot, bool withDelta, unsigned entry,
                        unsigned pointIndex);
  // Moves the labels of this ruler apart, once per position, in the
  // non-overlapping styles; in the other annotation styles only turns them
  // to the side of the ruler where they lie whole.
  void repositionAnnotations(gtkOxMemoryDrawContextInverted& dc, int left, int bottom, int right, int top);
  void draw(gtkOxMemoryDrawContextInverted& dc, int left, int bottom, int right, int top,
            wxPlotDrawerColBuffer& colBuffer);
  void drawNormalRuler(gtkOxMemoryDrawContextInverted& dc, int left, int bottom, int right, int top,
                       wxPlotDrawerColBuffer& colBuffer);
  void drawAnnotation(gtkOxMemoryDrawContextInverted& dc, wxPlotDrawerColBuffer& colBuffer);
  // The cursor styles that show the values in annotations.
  static bool checkStyleUsesAnnotations(unsigned style);

 private:
  // xValue and xPixel from the stored x nearest to xv, else xv at px;
  // the point indices as the snap found them.
  void snapToStoredX(double xv, int px);
  // The point indices of curves whose x values go back and forth, seeded
  // with the point nearest to xv.
  void seedNonMonotonePointIndices(double xv);
  bool buildsLabels() const;
  bool showsDifferences() const;
  const wxSinglePlotWidgetAxis& partAxis(const wxSinglePlotWidgetData& curve, bool imag) const;
  // The entry showing curve with that part flag, or the entry count.
  unsigned findEntry(unsigned curve, bool imag) const;
  void buildXLabel();
  // "x=" style texts: the date, or the value normalized with the x axis.
  std::string xValueText(double v) const;
  std::string xDifferenceText() const;
  void drawXTexts(gtkOxMemoryDrawContextInverted& dc, bool differences);
  // The x label's box inside the plot area above the x axis, whole.
  void placeXLabel(gtkOxMemoryDrawContextInverted& dc);

  wxSinglePlotWidgetRulerSnapPlan snapPlan;
};

// The order in which a ruler's value labels are placed: higher rows
// first, then higher values, then higher entry indices (a strict total
// order). Refers to the three vectors, which must outlive it.
class wxSinglePlotWidgetRulerSorter {
 public:
  wxSinglePlotWidgetRulerSorter(const std::vector<int>& yPixels, const std::vector<double>& yValues,
                                std::vector<unsigned>& order)
      : yPixels(yPixels), yValues(yValues), order(order) {}
  void initPermutationVector();
  void swap(unsigned i, unsigned j);
  // Whether order[i] comes before order[j].
  bool comp(unsigned i, unsigned j) const;

  const std::vector<int>& yPixels;
  const std::vector<double>& yValues;
  std::vector<unsigned>& order;
};

#endif  // OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETRULER_H
