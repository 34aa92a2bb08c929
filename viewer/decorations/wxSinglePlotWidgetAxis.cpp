/*
 * Keeps the scale of one plot axis consistent while it is zoomed, scrolled and matched to a curve,
 * and derives from it the scroll bar thumb, label scaling, time texts and map colours. The
 * conversions read the scale fields live, so the order in which these are assigned matters. A zoom
 * or a new logarithmic scale is written into the fields first, then tested by breaksZoomLimits and
 * rolled back from a cAxisScale copy when refused. The full data range must be set before curve
 * set-up and scroll bar calls, which read it. getScrollBarSize stores the thumb that
 * clickScrollToPosition later tests.
 */
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "base/dateAndTime.h"
#include "gui/framework/cOxGuiBase.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveDescription.h"
#include "viewer/decorations/plotPixel.h"
#include "waveform/model/curvePlotDataType.h"
#include "waveform/values/cDerivedCurveFunction.h"

namespace {

constexpr int timeStampUnit = ox3::curvePlotDataType::date;

// The calendar conversions whose labels carry a date and a time zone.
bool showsCalendar(ox3::derivedCurveFunction::double_data_conversion_type conversion) {
  using namespace ox3::derivedCurveFunction;
  // The range test relies on the date formats standing next to each other in the enumeration; a
  // format inserted between the two ends counts as a calendar one.
  return (conversion >= date_month_day_year && conversion <= date_year_month_day) || conversion == time_only;
}

// What zoomFactor and updateScaleForLogAxis restore when they refuse.
struct cAxisScale {
  double pixelPerValue, minValue, maxValue, logOffset;
  explicit cAxisScale(const wxSinglePlotWidgetAxis& axis)
      : pixelPerValue(axis.pixelPerValue),
        minValue(axis.minValue),
        maxValue(axis.maxValue),
        logOffset(axis.logOffset) {}
  // valuePerPixel has no copy here because setPixelPerValue derives it again; assigning
  // pixelPerValue directly would leave the two out of step.
  void restore(wxSinglePlotWidgetAxis& axis) const {
    axis.setPixelPerValue(pixelPerValue);
    axis.minValue = minValue;
    axis.maxValue = maxValue;
    axis.logOffset = logOffset;
  }
};

}  // namespace

wxSinglePlotWidgetAxis::wxSinglePlotWidgetAxis(const wxZeruZarurereConfiguration& configuration)
    : configuration(configuration) {}

void wxSinglePlotWidgetAxis::setPixelPerValue(double value) {
  pixelPerValue = value;
  // The substitute 1.0 keeps pixelToValue free of a division by 0 while the axis has no scale.
  valuePerPixel = value == 0 ? 1.0 : 1.0 / value;
}

// This is the derivative of 10^((pixel - logOffset) × valuePerPixel) times the distance, so it
// holds for small distances only. With 100 pixels per decade, one pixel at logOffset, where the
// value is 1, stands for about 0.023.
double wxSinglePlotWidgetAxis::toDoubleDistanceLog(const double& pixel, const double& pixelDistance) const {
  return std::log(10.0) * std::pow(10.0, (pixel - logOffset) * valuePerPixel) * valuePerPixel * pixelDistance;
}

int wxSinglePlotWidgetAxis::getCrossSize() const { return static_cast<int>(configuration.symbolSize); }

// On a linear axis the result is the same everywhere, but on a logarithmic one it depends on the
// place, and here it is measured at pixel 0.
double wxSinglePlotWidgetAxis::getDoubleCrossSize() const {
  return std::abs(pixelToValue(getCrossSize()) - pixelToValue(0));
}

// The floor rounds downward for negative logarithms too: 0.05 has the logarithm -1.3 and gives -2.
// Infinity and NaN give 1, as 0 does, which keeps the cast to int defined.
int wxSinglePlotWidgetAxis::computeExponent(double x) const {
  if (x == 0) return 1;
  const double e = std::floor(std::log10(std::abs(x)));
  return std::isfinite(e) ? static_cast<int>(e) : 1;
}

// ---- range, zoom and scrolling

void wxSinglePlotWidgetAxis::setBoundingBox(const double& min, const double& max) {
  boundingBoxMin = min;
  boundingBoxMax = max;
  decideDateRequired();
}

bool wxSinglePlotWidgetAxis::breaksZoomLimits(double pixel) const {
  // A maxValue that coincides with the value at the given pixel means that the visible span has
  // collapsed.
  if (std::abs(maxValue - pixelToValue(pixel)) < 1e-40) return true;
  // A scale field that is not finite breaks the limits as one that is too
  // large does.
  for (double v : {minValue, maxValue, logOffset, pixelPerValue})
    if (!(std::abs(v) < 1e100)) return true;
  // A logarithmic axis divides by minValue when it scrolls and takes logarithms of its bounds, so
  // magnitudes near 0 are refused as well; the test covers logOffset and pixelPerValue in the same
  // way.
  if (flagLogarithmic)
    for (double v : {minValue, maxValue, logOffset, pixelPerValue})
      if (std::abs(v) <= 1e-100) return true;
  return false;
}

bool wxSinglePlotWidgetAxis::checkAxisMaxZoomExceeded(double startPixel) const { return breaksZoomLimits(startPixel); }

bool wxSinglePlotWidgetAxis::zoomFactor(double factor, double centerValue, double startPixel, double endPixel) {
  // The copy and the two end values must be taken before any field changes, since the refusal test
  // below compares against them.
  const cAxisScale saved(*this);
  const double startBefore = pixelToValue(startPixel), endBefore = pixelToValue(endPixel);
  if (flagLogarithmic) {
    // The pixel of centerValue has to be computed with the old scale; logOffset is then moved so
    // that the new scale puts centerValue on that pixel again. centerValue must be positive here.
    const double centerPixel = std::log10(centerValue) * pixelPerValue + logOffset;
    setPixelPerValue(pixelPerValue * factor);
    logOffset = centerPixel - std::log10(centerValue) * pixelPerValue;
    minValue = pixelToValue(startPixel);
  } else {
    setPixelPerValue(pixelPerValue * factor);
    // Solves for the minValue that keeps centerValue on its pixel. With a range of 0 to 10, centre
    // 5 and factor 2 it gives (5 + 0) / 2 = 2.5, and maxValue becomes 7.5 when the two pixels are
    // the ends of that range.
    minValue = ((factor - 1) * centerValue + minValue) / factor;
  }
  // Reads the new scale, so it must follow the assignments in both branches.
  maxValue = pixelToValue(endPixel);
  // A zoom without effect is refused too: a factor of 1, or a step so small that rounding leaves
  // both ends where they were. True therefore means that the scale did change.
  const bool refused = breaksZoomLimits(startPixel) || pixelPerValue == saved.pixelPerValue ||
                       (pixelToValue(startPixel) == startBefore && pixelToValue(endPixel) == endBefore) ||
                       (!flagLogarithmic && minValue == saved.minValue && maxValue == saved.maxValue);
  if (refused) saved.restore(*this);
  return !refused;
}

bool wxSinglePlotWidgetAxis::checkAxisMaxZoomExceeded(double factor, double centerValue, double startPixel,
                                                      double endPixel) {
  // The zoom is carried out for real and then undone, so this answer cannot drift from what
  // zoomFactor decides.
  const cAxisScale saved(*this);
  const bool applied = zoomFactor(factor, centerValue, startPixel, endPixel);
  saved.restore(*this);
  return !applied;
}

bool wxSinglePlotWidgetAxis::updateScaleForLogAxis(double min, double max, int startPixel, int endPixel) {
  if (!flagLogarithmic) return false;
  // min is repaired before max because the repair of max builds on it: -5 and 0 become 1e-15 and
  // 2e-15. The full range keeps the repair even if a later test returns false.
  if (min <= 0) {
    min = 1e-15;
    boundingBoxMin = 1e-15;
    boundingBoxMax = max;
    decideDateRequired();
  }
  if (max <= 0) {
    max = min + 1e-15;
    boundingBoxMin = min;
    boundingBoxMax = max;
    decideDateRequired();
  }
  const double logMin = std::log10(min), logMax = std::log10(max);
  // Equal logarithms would make both divisions below divide by 0.
  if (logMin == logMax) return false;
  // Solves startPixel = logMin × scale + offset and endPixel = logMax × scale + offset. For 10 to
  // 1000 between pixels 50 and 250 the offset is (250 - 150) / (1 - 3) = -50 with 100 pixels per
  // decade, which puts 10 at 50 and 1000 at 250.
  const double offset = (endPixel * logMin - startPixel * logMax) / (logMin - logMax);
  // (endPixel - offset) / logMax written so that max = 1 (logMax = 0)
  // needs no division by 0.
  const double pixelsPerDecade = (endPixel - startPixel) / (logMax - logMin);
  if (minValue == min && maxValue == max && logOffset == offset && pixelPerValue == pixelsPerDecade) return false;
  const cAxisScale saved(*this);
  minValue = min;
  maxValue = max;
  logOffset = offset;
  setPixelPerValue(pixelsPerDecade);
  // The limits are tested at originPixel, not at startPixel, and only after the new fields are in
  // place, because the test reads them.
  if (breaksZoomLimits(originPixel)) {
    saved.restore(*this);
    return false;
  }
  return true;
}

bool wxSinglePlotWidgetAxis::scroll(double pixelDistance, double endPixel) {
  if (!flagLogarithmic) {
    const double d = pixelDistance * valuePerPixel;
    minValue += d;
    maxValue += d;
    return true;
  }
  // f is the value that moves to the origin. Scaling maxValue by the same ratio keeps the number
  // of visible decades: 1 to 100 scrolled by one decade becomes 10 to 1000.
  const double f = pixelToValue(originPixel + pixelDistance);
  if (std::abs(f) <= 1e-100) return false;
  const double g = maxValue * f / minValue;
  if (std::abs(g) <= 1e-100 || f <= 0 || g <= 0) return false;
  return updateScaleForLogAxis(f, g, plotPixel::saturate(originPixel), plotPixel::saturate(endPixel));
}

// With keep set, a bar that was needed before stays needed although the whole range is now
// visible; flagScrollBarMustBeAdjusted then reports that case. Without keep the decision starts
// afresh.
bool wxSinglePlotWidgetAxis::checkNeedsScrollBar(double endPixel, bool keep) {
  const double a = pixelToValue(originPixel), b = pixelToValue(endPixel);
  flagScrollBarMustBeAdjusted = false;
  if (!keep) flagScrollBarNeeded = false;
  if (a > boundingBoxMin || b < boundingBoxMax)
    flagScrollBarNeeded = true;
  else if (flagScrollBarNeeded)
    flagScrollBarMustBeAdjusted = true;
  return flagScrollBarNeeded;
}

bool wxSinglePlotWidgetAxis::getScrollBarSizeImpl(double& positionFraction, double& size, double endPixel) {
  double a = pixelToValue(originPixel), b = pixelToValue(endPixel);
  double lo = boundingBoxMin, hi = boundingBoxMax;
  const double length = endPixel - originPixel;
  if (flagLogarithmic) {
    // Thumb sizes follow the decades on a logarithmic axis. The natural logarithm will do, since
    // only ratios are formed and the base cancels out.
    a = std::log(a), b = std::log(b), lo = std::log(lo), hi = std::log(hi);
  }
  // The track is widened to include the visible range, so that a view scrolled beyond the data
  // still gives fractions between 0 and 1.
  lo = std::min(lo, a);
  hi = std::max(hi, b);
  scrollBarRatio = 1;
  if (hi - lo == 0) {
    positionFraction = originPixel;
    size = length;
    return false;
  }
  // For a full range of 0 to 100 and a view of 25 to 75 the ratio is 0.5 and the position fraction
  // 0.25.
  scrollBarRatio = (b - a) / (hi - lo);
  size = scrollBarRatio * length;
  positionFraction = (a - lo) / (hi - lo);
  return true;
}

void wxSinglePlotWidgetAxis::getScrollBarSize(int& position, int& size, double endPixel) {
  // The track starts 2 pixels after the origin and is 3 pixels shorter than the axis. With origin
  // 0 and end 203 it is 200 long, and a ratio of 0.5 with a fraction of 0.25 gives a thumb of 100
  // at 52.
  const int track = plotPixel::saturate(endPixel - originPixel - 3);
  double fraction = 0, length = 0;
  if (!getScrollBarSizeImpl(fraction, length, endPixel)) {
    position = plotPixel::saturate(originPixel + 2);
    size = track;
    return;
  }
  // The minimum of 10 pixels can push a thumb near the end beyond the track, which is why the
  // position is limited afterwards.
  size = std::max(plotPixel::saturate(track * scrollBarRatio), 10);
  position = plotPixel::saturate(originPixel + 2 + plotPixel::saturate(track * fraction));
  if (position > endPixel - 1 - size) position = plotPixel::saturate(endPixel - 1 - size);
  scrollBarPosition = position;
  scrollBarSize = size;
}

double wxSinglePlotWidgetAxis::clickScrollToPosition(double pixel) {
  if (scrollBarPosition <= pixel && pixel < scrollBarPosition + scrollBarSize) return 0;
  // The step shrinks when the thumb fills much of the axis: 200 visible pixels and a thumb of 150
  // give 50 × 1.2 / 150 = 0.4, while a thumb of 50 would give 3.6 and is capped at 1.
  const double s = std::min((valueToPixel(maxValue) - originPixel - scrollBarSize) * 1.2 / scrollBarSize, 1.0);
  return pixel < scrollBarPosition ? -s : s;
}

bool wxSinglePlotWidgetAxis::getFlagScrollBarMustBeAdjusted() {
  const bool flag = flagScrollBarMustBeAdjusted;
  flagScrollBarMustBeAdjusted = false;
  return flag;
}

void wxSinglePlotWidgetAxis::computeMinMaxUpdate(int startPixel, int endPixel) {
  clipEndPixel = endPixel;
  clipStartPixel = startPixel;
  // The clip values come from the current scale, so this must run again after a zoom or scroll.
  clipMaxValue = pixelToValue(endPixel + 5.0);
  clipMinValue = pixelToValue(startPixel - 5.0);
  const double f = labelScaleFactor;
  const double m = std::max(std::abs(f * clipMaxValue), std::abs(f * clipMinValue));
  const double e = m == 0 ? 1 : std::floor(std::log10(m));
  const double s = std::abs(f) * std::abs((clipMaxValue - clipMinValue) * 0.01);
  const double u = s == 0 ? 1 : std::floor(std::log10(s));
  // u is the decimal exponent of one hundredth of the clipped span, e that of the largest
  // magnitude. Between exponents -3 and 3 the decimals reach down to u; outside, they count from
  // the leading digit. A scaled span of 5e-5 near 1000 gives e = 3, u = -7 and thus 7 decimals.
  const double decimals = (e >= -3 && e <= 3) ? std::max(-u, 0.0) : std::max(e - u, 0.0);
  // A range that is not finite leaves the least precision.
  precision = decimals >= 6 && decimals < 1000 ? static_cast<int>(decimals) : 6;
}

// ---- label, unit and curve set-up

void wxSinglePlotWidgetAxis::setLabelScaleFactor(double factor) {
  labelScaleFactor = factor;
  unitPrefix.clear();
  if (factor != 0) unitPrefix = ox3::curvePlotDataType::norm_factor_to_unit(1 / factor);
}

void wxSinglePlotWidgetAxis::resetLabel(const std::string& text) {
  setLabelScaleFactor(1);
  label = text;
}

void wxSinglePlotWidgetAxis::resetLabelAndScaleFactor() {
  label.clear();
  labelScaleFactor = 1;
  unitPrefix.clear();
  enumStrings.clear();
  dataType = 0;
  // Clearing the flag lets a later adjustScaleFactor set the title again, so init also ends a
  // fixed label.
  flagLabelFixed = false;
}

void wxSinglePlotWidgetAxis::setDataUnitIdentifier(int unit) {
  setDataUnitIdentifier(unit, ox3::derivedCurveFunction::conversion_unchanged);
}

void wxSinglePlotWidgetAxis::setDataUnitIdentifier(int unit, complex_data_conversion_type conversion) {
  dataType = ox3::curvePlotDataType::convertType(unit, conversion);
}

void wxSinglePlotWidgetAxis::init(const wxCurveDescription& curve, complex_data_conversion_type conversion) {
  resetLabelAndScaleFactor();
  setDataUnitIdentifier(curve.getVariableUnitIdentifier(), conversion);
}

void wxSinglePlotWidgetAxis::adjustScaleFactor(const wxCurveDescription& curve,
                                               complex_data_conversion_type conversion) {
  if (flagLabelFixed) return;
  std::string text;
  double factor = 1;
  std::vector<std::string> names;
  curve.getVariableLabelAndScaleFactor(boundingBoxMin, boundingBoxMax, text, factor, conversion, names);
  // Without a text the factor is dropped as well, so that values are not scaled without a title
  // that says so.
  if (text.empty()) factor = 1;
  // The curve reports the size of one label unit, while the axis keeps the multiplier: 0.001 is
  // stored as 1000, and 0.002 then reads 2.
  setLabelScaleFactor(1 / factor);
  setDataUnitIdentifier(curve.getVariableUnitIdentifier(), conversion);
  label = text;
  // dataType must already be set here, since both this test and getRealTimeStampConversion read
  // it.
  if (dataType == timeStampUnit && showsCalendar(getRealTimeStampConversion()))
    label = text + " (" + configuration.timeZoneName + ")";
  enumStrings = names;
}

void wxSinglePlotWidgetAxis::initSweep(const wxCurveDescription& curve, bool logarithmic) {
  std::string title = "x";
  double factor = 1;
  if (logarithmic)
    title = ox3::curvePlotDataType::unitToShortString(curve.getSweepVariableUnitIdentifier());
  else
    curve.getSweepVariableLabelAndScaleFactor(boundingBoxMin, boundingBoxMax, title, factor);
  if (title.empty()) {
    title = curve.getSweepVariableName();
    // The scale goes into the fallback title: a variable t with factor 0.001 reads "t*0.001".
    if (factor != 1) {
      std::ostringstream text;
      text << title << "*" << factor;
      title = text.str();
    }
  }
  flagLogarithmic = logarithmic;
  setLabelScaleFactor(1);
  label = title;
  setLabelScaleFactor(1 / factor);
  setDataUnitIdentifier(curve.getSweepVariableUnitIdentifier());
}

void wxSinglePlotWidgetAxis::initSweep(const wxCurveDescription& curve) {
  initSweep(curve, curve.checkForLogarithmicSweepVariable());
}

void wxSinglePlotWidgetAxis::synchronizeAxis(int unit, double scaleFactor, const std::string& text, bool logarithmic) {
  flagLogarithmic = logarithmic;
  setLabelScaleFactor(1);
  label = text;
  setLabelScaleFactor(1 / scaleFactor);
  setDataUnitIdentifier(unit);
}

void wxSinglePlotWidgetAxis::synchronizeAxis(const wxCurveDescription& curve, double scaleFactor,
                                             const std::string& text, bool logarithmic) {
  synchronizeAxis(curve.getSweepVariableUnitIdentifier(), scaleFactor, text, logarithmic);
}

// Only the type, title and label scale are taken over; the range, pixel scale, enumStrings and
// timeStampConversion stay as they are.
void wxSinglePlotWidgetAxis::synchronizeAxis(const wxSinglePlotWidgetAxis& other) {
  flagLogarithmic = other.flagLogarithmic;
  label = other.label;
  setLabelScaleFactor(other.labelScaleFactor);
  setDataUnitIdentifier(other.dataType);
}

void wxSinglePlotWidgetAxis::synchronizeToSharedAxis(int unit, double sharedLabelScaleFactor, const std::string& text,
                                                      bool logarithmic) {
  // synchronizeAxis inverts its factor, so the reciprocal passed here cancels that: 1000 goes in
  // as 0.001 and is stored as about 1000 again.
  synchronizeAxis(unit, sharedLabelScaleFactor != 0 ? 1 / sharedLabelScaleFactor : 1, text, logarithmic);
}

void wxSinglePlotWidgetAxis::replaceByEnumStringValue(std::string& text, double value) const {
  const double rounded = std::floor(value + 0.5);
  // Compared as doubles before the cast, so negative, NaN and very large values leave the text
  // alone.
  if (!(rounded >= 0 && rounded < static_cast<double>(enumStrings.size()))) return;
  const auto index = static_cast<size_t>(rounded);
  if (std::abs(static_cast<double>(index) - value) < 1e-15) text = enumStrings[index];
}

// ---- time stamps

bool wxSinglePlotWidgetAxis::localTimeUsed(int& utcOffset) const {
  return configuration.checkIfLocalTimeIsUsed(utcOffset);
}

void wxSinglePlotWidgetAxis::decideDateRequired() {
  if (dataType != timeStampUnit) {
    flagDateRequired = false;
    return;
  }
  int offset = 0;
  const bool local = localTimeUsed(offset);
  // The clock value is converted from milliseconds to seconds. As the current time takes part in
  // the decision, the same range can be decided differently later.
  const double now = static_cast<double>(ox3::get_time_stamp_ms_precision()) * 0.001;
  flagDateRequired = ox3::cDerivedCurveFunction::checkIfDateIsRequired(timeStampConversion, boundingBoxMin, now,
                                                                       boundingBoxMax, local, offset);
}

void wxSinglePlotWidgetAxis::setRealTimeStampConversion(double_data_conversion_type conversion) {
  timeStampConversion = conversion;
  decideDateRequired();
}

wxSinglePlotWidgetAxis::double_data_conversion_type wxSinglePlotWidgetAxis::getRealTimeStampConversion() const {
  if (dataType != timeStampUnit) return ox3::derivedCurveFunction::no_time_conversion;
  if (flagDateRequired) return timeStampConversion;
  // The configured format stays in timeStampConversion, so the date returns as soon as
  // flagDateRequired is set again.
  return ox3::cDerivedCurveFunction::convertTimeConversionToTimeOnly(timeStampConversion);
}

bool wxSinglePlotWidgetAxis::checkIsTimeStampConvertedToDate() const {
  return dataType == timeStampUnit && showsCalendar(getRealTimeStampConversion());
}

std::string wxSinglePlotWidgetAxis::convertTimeStampToString(double value) const {
  int offset = 0;
  const bool local = localTimeUsed(offset);
  return ox3::cDerivedCurveFunction::convertValueToString<double>(getRealTimeStampConversion(), value, 5, false, local,
                                                                  offset);
}

std::string wxSinglePlotWidgetAxis::convertTimeStampToStringForAxes(double value) {
  using namespace ox3::derivedCurveFunction;
  double_data_conversion_type conversion = time_only_compact;
  // A day is counted as 86400 s from the last label that was given the full format, not from
  // midnight: labels at 0, 43200 and 86400 show the date on the first and third. The result thus
  // depends on the order of calls.
  if (!flagLastTimeStampLabel || !(std::abs(lastTimeStampLabelValue - value) < 86400)) {
    flagLastTimeStampLabel = true;
    lastTimeStampLabelValue = value;
    if (dataType != timeStampUnit) {
      conversion = no_time_conversion;
    } else {
      conversion = getRealTimeStampConversion();
      // The long date formats are swapped for their compact forms; other conversions, such as time
      // only, pass unchanged.
      switch (conversion) {
        case date_month_day_year: conversion = date_month_day_year_compact; break;
        case date_day_month_year: conversion = date_day_month_year_compact; break;
        case date_day_dot_month_year: conversion = date_day_dot_month_year_compact; break;
        case date_year_month_day: conversion = date_year_month_day_compact; break;
        default: break;
      }
    }
  }
  int offset = 0;
  const bool local = localTimeUsed(offset);
  return ox3::cDerivedCurveFunction::convertValueToString<double>(conversion, value, 5, false, local, offset);
}

// ---- colour map

unsigned wxSinglePlotWidgetAxis::getCorrespondingColor(double value, unsigned& colour) const {
  return getCorrespondingColor(value, colour, boundingBoxMin, boundingBoxMax);
}

unsigned wxSinglePlotWidgetAxis::getCorrespondingColor(double value, unsigned& colour, double low, double high) const {
  // t runs backwards, so high gives red and low gives magenta. Without a valid range the value is
  // taken as lying between 0 and 1.
  const double t = high > low ? 1 - (value - low) / (high - low) : 1 - value;
  // Each colour band is one fifth of t wide, and the factor 5 stretches it to 0 to 255. The middle
  // of the range, t = 0.5, gives red 0, green 255 and blue 127.
  auto ramp = [](double v) { return static_cast<int>(v * 5 * 255); };
  // These start values are the magenta that remains for t above 1, meaning values below low, and
  // for NaN, which fails every comparison.
  int red = 255, green = 0, blue = 255;
  if (t < 0)
    red = 255, green = 0, blue = 0;
  else if (t <= 0.2)
    red = 255, green = ramp(t), blue = 0;
  else if (t <= 0.4)
    red = ramp(0.4 - t), green = 255, blue = 0;
  else if (t <= 0.6)
    red = 0, green = 255, blue = ramp(t - 0.4);
  else if (t <= 0.8)
    red = 0, green = ramp(0.8 - t), blue = 255;
  else if (t <= 1)
    red = ramp(t - 0.8), green = 0, blue = 255;
  colour = ox3::cOxGuiBase::composeColour(red, green, blue);
  return colour;
}
