#ifndef OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETAXIS_H
#define OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETAXIS_H

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "waveform/values/derivedCurveFunction.h"

class gtkOxMemoryDrawContextInverted;
class wxCurveDescription;
class wxZeruZarurereConfiguration;

namespace singlePlotWidgetAxis {

// The kinds of tick, in the order their labels get room.
enum tick_kind : unsigned { tick_zero = 0, tick_coarse = 1, tick_fine = 2 };

// The time-stamp classes of computeTimeStampPrecision: the unit of half
// the visible span. From time_years on, each class is one decade more of
// years (time_years + n for 10^n years).
enum time_class : int {
  time_seconds = 0,
  time_minutes,
  time_hours,
  time_days,
  time_weeks,
  time_months,
  time_years,
};

// One tick of an axis as the last tick computation left it.
struct cTickLabel {
  unsigned kind = tick_coarse;  // a tick_kind
  double pixel = 0.0;      // along the axis
  int labelPosition = -1;  // -1 while the label is not shown
  std::string text;        // empty for a tick without label
  double value = 0.0;      // before labelScaleFactor
  double roundingError = 0.0;

  cTickLabel() = default;
  cTickLabel(unsigned kind, double pixel, double value, const std::string& text = std::string())
      : kind(kind), pixel(pixel), text(text), value(value) {}
};

}  // namespace singlePlotWidgetAxis

// The state of one axis of an x-y plot: the visible range and how values
// map to pixels along the axis (linear, or logarithmic with equidistant
// decades), the full data range a scroll bar covers, the title with its
// label scale factor and unit prefix, the read-out precision, time-stamp
// and enumeration texts, and the ticks of the last tick computation. The
// single-plot widget owns the axes and sets their geometry; drawers,
// rulers and annotations read the fields directly.
//
// Pixels run along the axis: from the left edge for the x axis, upward
// from the bottom edge for a y axis; they are doubles, and integer pixels
// come from truncation toward zero.
//   linear:      value(p) = (p - originPixel) × valuePerPixel + minValue
//   logarithmic: value(p) = 10^((p - logOffset) × valuePerPixel)
// Invariants: valuePerPixel × pixelPerValue = 1 while pixelPerValue is
// not 0 (else valuePerPixel is 1); a logarithmic axis keeps minValue and
// maxValue positive. A pixelPerValue of 0 or less: the axis has no scale
// yet. Refused zooms and scale changes return false and leave every scale
// field as it was. The configuration must outlive the axis and every copy
// of it. GUI thread only.
class wxSinglePlotWidgetAxis {
 public:
  using double_data_conversion_type = ox3::derivedCurveFunction::double_data_conversion_type;
  using complex_data_conversion_type = ox3::derivedCurveFunction::complex_data_conversion_type;

  bool flagLogarithmic = false;
  double valuePerPixel = 1.0;
  double pixelPerValue = 1.0;
  double minValue = 0.0;
  double logOffset = 1.0;  // logarithmic: the pixel where log10(value) is 0
  int axisPosition = 0;    // the axis line across the axis, set by the widget
  double originPixel = 0.0;
  double maxValue = 0.0;
  const wxZeruZarurereConfiguration& configuration;
  std::string label;
  std::vector<std::string> enumStrings;  // entry i names the value i
  std::string unitPrefix;
  double labelScaleFactor = 1.0;
  int precision = 6;  // decimals of read-outs
  int axisIndex = 0;  // 1 for the second y axis
  bool flagUsed = false;
  bool flagLabelFixed = false;
  double clipMaxValue = 0.0;  // 5 pixels beyond the update range
  double clipMinValue = 0.0;
  int clipEndPixel = 0;
  int clipStartPixel = 0;
  int dataType = 0;  // a unit; curvePlotDataType::date marks time stamps
  double boundingBoxMin = 0.0;
  double boundingBoxMax = 1.0;
  bool flagScrollBarNeeded = false;
  bool flagScrollBarMustBeAdjusted = false;
  double scrollBarPosition = 0.0;
  double scrollBarSize = 0.0;
  double scrollBarRatio = 1.0;
  std::vector<singlePlotWidgetAxis::cTickLabel> tickLabels;
  int referenceLabelIndex = -1;
  double cachedPixelPerValue = 0.0;
  double cachedTickDistance = 0.0;
  int cachedTicksPerLabel = 1;
  double_data_conversion_type timeStampConversion = ox3::derivedCurveFunction::date_month_day_year;
  bool flagDateRequired = true;
  int cachedTimeStampClass = 0;
  bool flagLastTimeStampLabel = false;
  double lastTimeStampLabelValue = 0.0;

  explicit wxSinglePlotWidgetAxis(const wxZeruZarurereConfiguration& configuration);
  wxSinglePlotWidgetAxis(const wxSinglePlotWidgetAxis&) = default;

  // ---- mapping along the axis (the current scale, linear or logarithmic)
  double pixelToValue(double pixel) const {
    return flagLogarithmic ? std::pow(10.0, (pixel - logOffset) * valuePerPixel)
                           : (pixel - originPixel) * valuePerPixel + minValue;
  }
  double valueToPixel(double value) const {
    return flagLogarithmic ? std::log10(value) * pixelPerValue + logOffset
                           : (value - minValue) * pixelPerValue + originPixel;
  }
  // Assigns pixelPerValue with its reciprocal.
  void setPixelPerValue(double value);
  // The value distance a small pixel distance at pixel stands for on a
  // logarithmic axis.
  double toDoubleDistanceLog(const double& pixel, const double& pixelDistance) const;
  // The configured "Symbol Size" in pixels.
  int getCrossSize() const;
  // |value(crossSize) - value(0)|.
  double getDoubleCrossSize() const;
  // floor(log10 |x|); 1 for 0.
  int computeExponent(double x) const;

  // ---- range, zoom and scrolling
  // Also re-decides whether time-stamp labels need the date.
  void setBoundingBox(const double& min, const double& max);
  // Zooms by factor (above 1 zooms in) about centerValue, which keeps its
  // pixel; false and nothing changed when the zoom limits refuse it.
  bool zoomFactor(double factor, double centerValue, double startPixel, double endPixel);
  // Whether that zoom would be refused; the axis stays as it was.
  bool checkAxisMaxZoomExceeded(double factor, double centerValue, double startPixel, double endPixel);
  // Whether the current state breaks the zoom limits at startPixel.
  bool checkAxisMaxZoomExceeded(double startPixel) const;
  // A logarithmic axis shows min ... max between the two pixels; a bound
  // at or below 0 is repaired to 1e-15 (and the full range follows). False
  // on a linear axis, when nothing changes, when min and max have equal
  // logarithms, or when the limits refuse the scale.
  bool updateScaleForLogAxis(double min, double max, int startPixel, int endPixel);
  bool scroll(double pixelDistance, double endPixel);
  // 0 on the thumb; otherwise -s before it and s after it, s at most 1.
  double clickScrollToPosition(double pixel);
  bool checkNeedsScrollBar(double endPixel, bool keep);
  bool getScrollBarSizeImpl(double& positionFraction, double& size, double endPixel);
  void getScrollBarSize(int& position, int& size, double endPixel);
  // Returns the flag and clears it.
  bool getFlagScrollBarMustBeAdjusted();
  // The clip range (5 pixels beyond both ends) and the read-out precision.
  void computeMinMaxUpdate(int startPixel, int endPixel);

  // ---- label, unit and curve set-up
  void setLabelScaleFactor(double factor);
  void resetLabel(const std::string& text);
  void resetLabelAndScaleFactor();
  void setDataUnitIdentifier(int unit);
  void setDataUnitIdentifier(int unit, complex_data_conversion_type conversion);
  void init(const wxCurveDescription& curve, complex_data_conversion_type conversion);
  void adjustScaleFactor(const wxCurveDescription& curve, complex_data_conversion_type conversion);
  void initSweep(const wxCurveDescription& curve, bool logarithmic);
  void initSweep(const wxCurveDescription& curve);
  void synchronizeAxis(int unit, double scaleFactor, const std::string& text, bool logarithmic);
  void synchronizeAxis(const wxCurveDescription& curve, double scaleFactor, const std::string& text, bool logarithmic);
  void synchronizeAxis(const wxSinglePlotWidgetAxis& other);
  // Takes the x-axis type that plots sharing one x axis keep: their scale
  // is a label scale factor (as labelScaleFactor), not a user scale.
  void synchronizeToSharedAxis(int unit, double sharedLabelScaleFactor, const std::string& text, bool logarithmic);
  // The enumeration name of a value within 1e-15 of an index; the text
  // stays otherwise.
  void replaceByEnumStringValue(std::string& text, double value) const;

  // ---- time stamps
  void setRealTimeStampConversion(double_data_conversion_type conversion);
  double_data_conversion_type getRealTimeStampConversion() const;
  bool checkIsTimeStampConvertedToDate() const;
  std::string convertTimeStampToString(double value) const;
  // Only the first label of each day shows the date.
  std::string convertTimeStampToStringForAxes(double value);

  // ---- colour map: a hue ramp from red over yellow, green, cyan and
  // blue to magenta over low ... high (the full range when not given)
  unsigned getCorrespondingColor(double value, unsigned& colour) const;
  unsigned getCorrespondingColor(double value, unsigned& colour, double low, double high) const;

  // ---- tick spacing and label formatting (dc only measures texts)

  // The label text of a value: fixed form for 0.001 <= |v| < 10000, else
  // a mantissa below 10 and "e" with the exponent; at most `precision`
  // decimals, no trailing zeros, a whole number ends with "." ("2.",
  // "1.5e4"); 0 and values that round to 0 read "0.0". roundingError is
  // the distance between the value and what the text says.
  std::string doubleToStr(int precision, double value, double& roundingError) const;
  std::string doubleToStr(int precision, double value) const;
  // The largest power of ten that fits at least three times into |b - a|;
  // 0 for a span that is not finite.
  void computeTickDistance(double a, double b, double& distance);
  // Refines distance into minor ticks and doubles ticksPerLabel until the
  // labels, labelPitch pixels apart, fit between originPixel and endPixel.
  int computeTicksLinearAll(double labelPitch, double endPixel, double a, double b, double& distance,
                            int& ticksPerLabel);
  // The first multiple of distance at or above visibleMin (accumulated in
  // extended precision) and its index modulo ticksPerLabel; precisionLost
  // is set when distance does not move the value any more.
  void computeFirstTick(double visibleMin, double distance, double& anchor, long long& tickIndex,
                        long double& tickValue, int ticksPerLabel, bool& precisionLost) const;
  // Steps of seconds ... years; returns the time_class, time_seconds
  // (distance unchanged, ticksPerLabel 1) for a half-span up to a minute.
  int computeTickDistanceTimeStamp(double a, double b, double& distance, int& ticksPerLabel);
  int computeTimeStampPrecision(double a, double b);
  // Decimals of labels of a ... b with tick distance; capped at 10.
  void computeLabelPrecision(double a, double b, double distance, int& precision);
  // The same without the cap.
  void computeRequiredPrecision(double a, double b, double distance, int& precision) const;
  // Also the largest width and height (at least 1) of the labels of
  // distance, a and b.
  void computeLabelPrecision(gtkOxMemoryDrawContextInverted& dc, double a, double b, double distance,
                             int& precision, int& width, int& height);
  // Lowers the precision (not below 2) while |distance|, |a| or |b| is
  // wider than maxWidth; width and height of the last measurement.
  void computeLabelPrecision(gtkOxMemoryDrawContextInverted& dc, double a, double b, double distance,
                             int& precision, int maxWidth, int& width, int& height);
  // The extent of the label of value × labelScaleFactor.
  void getTextExtent(gtkOxMemoryDrawContextInverted& dc, int precision, const double& value, int& width,
                     int& height) const;
  // The largest extent of the texts of tickLabels; 0 and 0 without text.
  void computeTicksLabeTextExtent(gtkOxMemoryDrawContextInverted& dc, int& width, int& height);
  // An estimate without a draw context: the most characters of the three
  // labels times characterWidth; 0 when characterWidth <= 0.
  double computeLabelTextWidth(double a, double b, double c, int precision, double characterWidth) const;
  // Relative labels: every labelled entry but the reference reads its
  // distance to the reference value. labelStep only chooses the precision.
  void computeDeltaLabels(gtkOxMemoryDrawContextInverted& dc, int referenceIndex, double labelStep);
  void computeDeltaLabels(gtkOxMemoryDrawContextInverted& dc, int precision, int referenceIndex,
                          double labelStep);
  // With referenceLabelIndex; nothing when it is not an index.
  void computeDeltaLabelsLog(gtkOxMemoryDrawContextInverted& dc, int precision);
  bool checkLabelsContainZero() const;
  // Of each run of equal neighbouring texts only the label with the
  // smallest rounding error keeps its text (the earlier one on a tie).
  void removeDuplicatedLabels();

 protected:
  // Label placement shared by the axes: shown labels keep 20 pixels of
  // clearance, by priority of kind and the reference label first.
  void simplifyTickLabelsLog(gtkOxMemoryDrawContextInverted& dc, int low, int high);
  void simplifyTickLabelsLog(gtkOxMemoryDrawContextInverted& dc, int low, int high, unsigned kind, unsigned first,
                             unsigned end);
  // Labels 0, distance, 2 × distance ... from originPixel on when the
  // values cannot be told apart at their pixels; none is the reference.
  // The walk of a linear layout from the first tick up to visibleMax:
  // fine ticks, and a labelled tick (zero or coarse) every ticksPerLabel
  // ticks, whose label is written when `labelled` allows it at its pixel.
  // The smallest rounding error names the reference candidate.
  struct cLinearWalk {
    int candidate = -1;
    bool duplicates = false;
    bool fallback = false;  // two ticks on one pixel, or no progress
  };
  cLinearWalk walkLinearTicks(long double tickValue, long long tickIndex, double distance, int ticksPerLabel,
                              double visibleMax, const std::function<bool(int pixel)>& labelled,
                              const std::function<std::string(double value, bool zero, double& error)>& labelText);
  void computeFallbackTicks(double distance, int endPixel,
                            const std::function<std::string(double value, double& roundingError)>& labelText);
  // Vertical (x axis) or horizontal (y axes) grid lines of the given kinds.
  void drawGridLines(gtkOxMemoryDrawContextInverted& dc, unsigned colour, bool zeroTicks, bool coarseTicks,
                     bool fineTicks, int shift, int low, int high, int from, int to, bool vertical) const;

 private:
  void decideDateRequired();
  bool breaksZoomLimits(double pixel) const;
  bool localTimeUsed(int& utcOffset) const;
};

#endif  // OX_VIEWER_DECORATIONS_WXSINGLEPLOTWIDGETAXIS_H
