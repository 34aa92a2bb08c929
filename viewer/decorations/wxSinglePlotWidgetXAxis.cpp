/*
 * Lays out the ticks and labels of the horizontal axis, and draws the axis line, title, scroll
 * bar, labels and grid lines. A layout pass empties the shared tick list and refills it by one of
 * three ways: logarithmic, dates or plain linear. Drawing only reads that list, so the layout has
 * to run first. The linear and date layouts keep their tick distance for as long as the scale in
 * pixels per value stays the same.
 */
#include "viewer/decorations/wxSinglePlotWidgetXAxis.h"

#include <time.h>

#include <algorithm>
#include <cmath>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/plotPixel.h"

namespace {

int xAxisTextWidth(gtkOxMemoryDrawContextInverted& dc, const std::string& text) {
  if (text.empty()) return 0;
  int width = 0, height = 0;
  dc.getDcTextExtent(ox3::cOxString(text), width, height);
  return width;
}

// Steps of a logarithmic layout, 64 bits wide but never near overflow.
long long xAxisStepCount(double value) {
  // The bound is a power of two, so a double holds it exactly and the cast cannot overflow;
  // infinity ends up here too.
  constexpr double bound = 1LL << 62;
  // Written as a negation so that NaN gives 0 as well.
  if (!(value > 0)) return 0;
  return static_cast<long long>(std::min(value, bound));
}

}  // namespace

wxSinglePlotWidgetXAxis::wxSinglePlotWidgetXAxis(const wxZeruZarurereConfiguration& configuration)
    : wxSinglePlotWidgetAxis(configuration) {
  resetLabel("x");
}

// The zone is added only when time stamps are shown as dates: label "x" and zone "UTC" give "x
// (UTC)". Layout and drawing both measure this full text.
std::string wxSinglePlotWidgetXAxis::getTitle() const {
  if (checkIsTimeStampConvertedToDate() && !configuration.timeZoneName.empty())
    return label + " (" + configuration.timeZoneName + ")";
  return label;
}

// ---- tick layout

void wxSinglePlotWidgetXAxis::computeAxesTicks(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int) {
  const int endPixel = plotWidth;
  const int titleWidth = xAxisTextWidth(dc, getTitle());
  // Cleared before a layout is chosen, because each layout can return early and must then leave no
  // labels from the previous range.
  tickLabels.clear();
  referenceLabelIndex = -1;
  flagLastTimeStampLabel = false;
  // Labels end where the title begins, at the same x that drawArrow computes: a width of 800 and a
  // title of 60 give 720.
  const int labelLimit = endPixel - titleWidth - 20;
  // The logarithmic scale takes precedence; its layout handles dates by itself.
  if (flagLogarithmic)
    computeAxesTicksLog(dc, endPixel, labelLimit);
  else if (checkIsTimeStampConvertedToDate())
    computeAxesTicksLinearTimeStamp(dc, endPixel, labelLimit);
  else
    computeAxesTicksLinear(dc, endPixel, labelLimit);
}

// The order matters: the precision depends on the tick distance, the label width on the precision,
// and the pitch on that width.
int wxSinglePlotWidgetXAxis::computeTicksLinear(gtkOxMemoryDrawContextInverted& dc, int endPixel, double visibleMin,
                                                double visibleMax, double& distance, int& labelPrecision,
                                                int& ticksPerLabel, int& labelPitch, int& labelHeight) {
  computeTickDistance(visibleMin, visibleMax, distance);
  int width = 0;
  computeLabelPrecision(dc, visibleMin, visibleMax, distance, labelPrecision, width, labelHeight);
  int lineHeight = 0;
  dc.getDcTextHeight(lineHeight);
  // The pitch is the label width plus a gap of two line heights, but never a gap wider than the
  // label. With a line height of 15, a width of 50 gives 80 and a width of 20 gives 40.
  labelPitch = 2 * lineHeight < width ? width + 2 * lineHeight : 2 * width;
  return computeTicksLinearAll(labelPitch, endPixel, visibleMin, visibleMax, distance, ticksPerLabel);
}

int wxSinglePlotWidgetXAxis::computeTicksLinearTimeStamp(gtkOxMemoryDrawContextInverted& dc, int endPixel,
                                                         double visibleMin, double visibleMax, double& distance,
                                                         int& timeClass, int& ticksPerLabel, int& labelPitch,
                                                         int& labelHeight) {
  timeClass = computeTickDistanceTimeStamp(visibleMin, visibleMax, distance, ticksPerLabel);
  // Only the seconds class goes on to the plain linear computation, which replaces distance and
  // ticksPerLabel. For other classes the pitch and height keep the caller's values.
  if (timeClass != singlePlotWidgetAxis::time_seconds) return timeClass;
  int labelPrecision = 0;
  return computeTicksLinear(dc, endPixel, visibleMin, visibleMax, distance, labelPrecision, ticksPerLabel,
                            labelPitch, labelHeight);
}

void wxSinglePlotWidgetXAxis::computeAxesTicksLinear(gtkOxMemoryDrawContextInverted& dc, int endPixel,
                                                     int labelLimit) {
  if (originPixel >= endPixel) return;
  const double visibleMin = pixelToValue(originPixel), visibleMax = pixelToValue(endPixel);
  double distance = 0;
  int ticksPerLabel = 1, labelPrecision = 0, halfWidth = 0;
  // Moving the visible range at an unchanged scale reuses the distance, so the ticks keep their
  // spacing. The precision is still computed again, since other values may need other digits.
  if (cachedPixelPerValue != pixelPerValue) {
    int labelPitch = 0, labelHeight = 0;
    computeTicksLinear(dc, endPixel, visibleMin, visibleMax, distance, labelPrecision, ticksPerLabel, labelPitch,
                       labelHeight);
    cachedPixelPerValue = pixelPerValue;
    cachedTickDistance = distance;
    cachedTicksPerLabel = ticksPerLabel;
    halfWidth = labelPitch / 2;
  } else {
    distance = cachedTickDistance;
    ticksPerLabel = cachedTicksPerLabel;
    int width = 0, height = 0;
    computeLabelPrecision(dc, visibleMin, visibleMax, distance, labelPrecision, width, height);
    halfWidth = width / 2;
  }
  if (distance == 0) return;

  double anchor = 0;
  long long tickIndex = 0;
  long double tickValue = 0;
  bool precisionLost = false;
  computeFirstTick(visibleMin, distance, anchor, tickIndex, tickValue, ticksPerLabel, precisionLost);
  // The first function tells whether a label centred on its tick ends before the title; the second
  // makes the text and reports its rounding error.
  const cLinearWalk walk = walkLinearTicks(
      tickValue, tickIndex, distance, ticksPerLabel, visibleMax,
      [&](int pixel) { return halfWidth + pixel < labelLimit; },
      [&](double value, bool zero, double& error) {
        if (!zero) return doubleToStr(labelPrecision, labelScaleFactor * value, error);
        // Formatted from a literal 0, so a small remainder left in the tick value by summing does
        // not show.
        std::string text = doubleToStr(labelPrecision, 0, error);
        error -= 1000;  // the zero label always wins
        return text;
      });

  // The fallback also serves a range in which the walk placed no tick at all.
  if (precisionLost || walk.fallback || tickLabels.empty()) {
    computeFallbackTicks(distance, endPixel, [&](double value, double& error) {
      return doubleToStr(labelPrecision, labelScaleFactor * value, error);
    });
  } else if (walk.candidate >= 0 && walk.duplicates) {
    // Labels that read alike are thinned out when zero is among them. Otherwise one label stays as
    // the reference and the others are reworked relative to it, with the label spacing passed
    // along: a distance of 0.2 and 5 ticks per label give 1.
    if (checkLabelsContainZero()) {
      removeDuplicatedLabels();
    } else {
      referenceLabelIndex = walk.candidate;
      computeDeltaLabels(dc, walk.candidate, ticksPerLabel * distance);
    }
  }
  simplifyTickLabelsLog(dc, 0, labelLimit);
}

void wxSinglePlotWidgetXAxis::computeAxesTicksLinearTimeStamp(gtkOxMemoryDrawContextInverted& dc, int endPixel,
                                                              int labelLimit) {
  if (originPixel >= endPixel) return;
  const double visibleMin = pixelToValue(originPixel), visibleMax = pixelToValue(endPixel);
  double distance = 0;
  int ticksPerLabel = 1;
  if (cachedPixelPerValue != pixelPerValue) {
    int timeClass = 0, labelPitch = 0, labelHeight = 0;
    computeTicksLinearTimeStamp(dc, endPixel, visibleMin, visibleMax, distance, timeClass, ticksPerLabel,
                                labelPitch, labelHeight);
    cachedPixelPerValue = pixelPerValue;
    cachedTickDistance = distance;
    cachedTicksPerLabel = ticksPerLabel;
    cachedTimeStampClass = timeClass;
  } else {
    distance = cachedTickDistance;
    ticksPerLabel = cachedTicksPerLabel;
  }
  // The width of one sample date serves for all labels, so the fit test needs no measuring per
  // tick.
  const int halfWidth = xAxisTextWidth(dc, convertTimeStampToString(100000)) / 2;
  if (distance == 0) return;

  // Labels of whole days fall on midnight of the shown zone.
  const double labelDistance = distance * ticksPerLabel;
  // A multiple of the label distance, five label distances before the one found for minValue. With
  // 86400 and a minValue of 865000 the quotient truncates to 10 and the anchor is 432000.
  double anchor = labelDistance * (std::trunc(minValue / labelDistance) - 5);
  if (labelDistance > 3600) {
    int utcOffset = 0;
    if (configuration.checkIfLocalTimeIsUsed(utcOffset)) {
      // Clamped because converting a double outside the range of time_t is undefined.
      const time_t stamp = static_cast<time_t>(std::clamp(anchor, -6e16, 6e16));
      tm local{};
      // Minutes and seconds too: zones half an hour off would otherwise
      // label every day at half past midnight.
      if (localtime_r(&stamp, &local) != nullptr)
        anchor -= local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    } else {
      // A zone two hours ahead has an offset of 7200, and its midnight comes 7200 seconds before
      // midnight UTC, hence the subtraction.
      anchor -= utcOffset;
    }
  }
  // Whole distances from the anchor to the visible start. Anchor 0, distance 10 and visibleMin 47
  // give 4 steps and tick 40; the loop below then moves on to 50.
  const long double steps = std::trunc((visibleMin - anchor) / static_cast<long double>(distance));
  long double tickValue = anchor + steps * distance;
  long long tickIndex = 0;
  // The remainder keeps the label rhythm tied to the anchor. In the example with 4 ticks per
  // label, tick 40 gets index 0 and tick 50 index 1. Infinite or NaN steps are left out, as they
  // cannot be cast.
  if (std::isfinite(steps) && ticksPerLabel != 0)
    tickIndex = static_cast<long long>(std::fmod(steps, static_cast<long double>(ticksPerLabel)));
  bool precisionLost = false;
  while (tickValue < visibleMin) {
    const long double next = tickValue + distance;
    // When the distance is too small to change the value, the loop would never end.
    if (next == tickValue) {
      precisionLost = true;
      break;
    }
    tickValue = next;
    ++tickIndex;
  }
  const int start = plotPixel::saturate(originPixel);
  // Unlike the plain linear layout, the fit test also keeps the label's left half to the right of
  // the origin.
  const cLinearWalk walk = walkLinearTicks(
      tickValue, tickIndex, distance, ticksPerLabel, visibleMax,
      [&](int pixel) { return pixel + halfWidth < labelLimit && pixel - halfWidth > start; },
      [&](double value, bool, double& error) {
        error = 1e300;
        return convertTimeStampToStringForAxes(value);
      });
  // Candidate and duplicates of the walk are not looked at here, so dates are never rewritten as
  // differences.
  if (precisionLost || walk.fallback || tickLabels.empty()) {
    computeFallbackTicks(distance, endPixel, [&](double value, double& error) {
      error = 1e300;
      return convertTimeStampToStringForAxes(value);
    });
  }
  simplifyTickLabelsLog(dc, 0, labelLimit);
}

void wxSinglePlotWidgetXAxis::computeAxesTicksLog(gtkOxMemoryDrawContextInverted& dc, int endPixel, int labelLimit) {
  const double visibleMin = pixelToValue(originPixel), visibleMax = pixelToValue(endPixel);
  if (endPixel == originPixel || visibleMin == visibleMax) return;
  const int e0 = computeExponent(visibleMin), e1 = computeExponent(visibleMax);
  const double decades = std::log10(visibleMax / visibleMin);
  // A ratio that is zero, negative or not finite yields infinity or NaN from the logarithm and
  // ends the layout here.
  if (decades == 0 || !std::isfinite(decades)) return;
  // Ranges of up to two decades get a finer step, the decade scaled by ten to the power k; wider
  // ranges keep the decade itself as step.
  const int k = decades <= 2 ? computeExponent(decades) : 0;
  // With k = 0 this is 10 - 1 = 9, so j runs from 1 to 8 and gives 2 ... 9 in the first decade.
  // With k = -1 it is 100 - 10 = 90, giving 1.1 ... 9.9.
  const double stepsPerDecade = std::pow(10.0, 1 - k) - std::pow(10.0, -k);
  if (e0 > e1) return;

  const bool dates = checkIsTimeStampConvertedToDate();
  auto labelText = [&](double value, double& error) {
    if (!dates) return doubleToStr(10, labelScaleFactor * value, error);
    // Equal to the starting bestError, so a date never passes the strict comparison, no candidate
    // is found and no delta labels are made.
    error = 1e300;
    return convertTimeStampToStringForAxes(value);
  };
  double bestError = 1e300;
  int candidate = -1;
  bool duplicates = false, candidateBefore = false;
  std::string previousText;
  // Adds the tick in any case, but a label reaching into the title takes no part in the search for
  // a reference or for duplicates. Values arrive in rising order, so comparing with the previous
  // fitting text finds equal neighbours.
  auto addTick = [&](unsigned kind, double pixel, double value) {
    tickLabels.emplace_back(kind, pixel, value);
    auto& tick = tickLabels.back();
    tick.text = labelText(value, tick.roundingError);
    if (xAxisTextWidth(dc, tick.text) / 2 + plotPixel::saturate(pixel) >= labelLimit) return;
    if (tick.roundingError < bestError) {
      bestError = tick.roundingError;
      candidate = static_cast<int>(tickLabels.size() - 1);
    }
    if (candidateBefore && previousText == tick.text) duplicates = true;
    previousText = tick.text;
    candidateBefore = true;
  };

  for (int e = e0; e <= e1; ++e) {
    const double decade = std::pow(10.0, e), step = std::pow(10.0, e + k);
    // Half a step short of the next decade, so rounding cannot add that decade here and again in
    // the next pass. For the decade 1 with k = 0 the limit is 9.5.
    const double stop = std::pow(10.0, e + 1) - 0.5 * step;
    if (decade > visibleMax) break;
    long long j = 1;
    int previousPixel = 0;
    if (decade >= visibleMin) {
      const double p = valueToPixel(decade);
      // Powers of ten count as zero ticks when the steps are refined, and otherwise only the value
      // 1 does; the rest are coarse.
      addTick(k != 0 || e == 0 ? singlePlotWidgetAxis::tick_zero : singlePlotWidgetAxis::tick_coarse, p, decade);
      previousPixel = plotPixel::saturate(p);
    } else {
      // Skips the steps left of the visible range, staying one back. Decade 100, step 10 and
      // visibleMin 347 give 24, then j = 23 at value 330, with the pixel of 320 as the previous
      // one.
      long long c = xAxisStepCount(std::floor((visibleMin - decade) / step));
      if (c > 1) --c;
      j = c <= 0 ? 1 : c;
      previousPixel = plotPixel::saturate(valueToPixel(decade + static_cast<double>(j - 1) * step));
    }
    double previousValue = decade + static_cast<double>(j - 1) * step;
    bool first = true;
    int labelEvery = 10;
    for (; static_cast<double>(j) < stepsPerDecade; ++j) {
      const double v = decade + static_cast<double>(j) * step;
      // A step too small to change the value ends the decade.
      if (v == previousValue) break;
      const double p = valueToPixel(v);
      if (v > visibleMax || v >= stop) break;
      const int digit = static_cast<int>(j % 10);
      // Steps get narrower along a decade, so the density is chosen anew at each tenth step. A gap
      // of 16 pixels keeps digits 2, 4, 6 and 8, a gap of 12 only 5, and below 10 no fine tick is
      // left.
      if (first || digit == 0) {
        const int gap = plotPixel::saturate(p) - previousPixel;
        labelEvery = gap >= 20 ? 1 : gap >= 15 ? 2 : gap >= 10 ? 5 : 10;
        first = false;
      }
      if (v >= visibleMin) {
        if (digit == 0)
          addTick(singlePlotWidgetAxis::tick_coarse, p, v);
        else if (digit % labelEvery == 0)
          addTick(singlePlotWidgetAxis::tick_fine, p, v);
      }
      // Updated for steps that got no tick too, so the gap is always that of one step.
      previousPixel = plotPixel::saturate(p);
      previousValue = v;
    }
  }
  if (candidate >= 0 && duplicates) {
    referenceLabelIndex = candidate;
    computeDeltaLabelsLog(dc, 3);
  }
  simplifyTickLabelsLog(dc, 0, labelLimit);
}

// ---- drawing

void wxSinglePlotWidgetXAxis::draw(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight,
                                   unsigned deltaColour, bool keepScrollBar) {
  if (pixelPerValue <= 0) return;
  const int endPixel = plotWidth;
  // The scroll bar takes a strip of 6 pixels next to the axis line; ticks and labels then start
  // beyond it.
  const bool needed = checkNeedsScrollBar(endPixel, keepScrollBar);
  int titleWidth = 0, titleHeight = 0;
  dc.getDcTextExtent(ox3::cOxString(getTitle()), titleWidth, titleHeight);
  drawArrow(dc, plotWidth, plotHeight, titleHeight, titleWidth);
  int tickBase = axisPosition, labelTop = axisPosition - 5;
  if (needed) {
    int position = 0, size = 0;
    getScrollBarSize(position, size, endPixel);
    const int origin = plotPixel::saturate(originPixel);
    dc.dLine(origin, axisPosition, origin, axisPosition - 6);
    dc.dLine(endPixel - 1, axisPosition, endPixel - 1, axisPosition - 6);
    dc.dLine(origin, axisPosition - 6, endPixel, axisPosition - 6);
    // The thumb fills rows 2 to 4, leaving rows 1 and 5 blank between it and the frame.
    for (int row = 2; row <= 4; ++row) dc.dLine(position, axisPosition - row, position + size, axisPosition - row);
    tickBase = axisPosition - 6;
    labelTop = axisPosition - 8;
  }
  drawTickLabelsLog(dc, tickBase, labelTop, deltaColour);
}

// Returns the x at which the title starts, or the right end when there is no valid scale and
// nothing is drawn.
int wxSinglePlotWidgetXAxis::drawArrow(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int, int,
                                       int titleWidth) {
  const int endPixel = plotWidth;
  if (pixelPerValue <= 0) return endPixel;
  dc.dLine(plotPixel::saturate(originPixel), axisPosition, endPixel, axisPosition);
  const int x = endPixel - (titleWidth + 20);
  // The same offsets as for the tick labels in draw, so title and labels share one line.
  dc.dText(getTitle(), x, flagScrollBarNeeded ? axisPosition - 8 : axisPosition - 5);
  return x;
}

int wxSinglePlotWidgetXAxis::drawArrow(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight) {
  int width = 0, height = 0;
  dc.getDcTextExtent(ox3::cOxString(getTitle()), width, height);
  return drawArrow(dc, plotWidth, plotHeight, height, width);
}

void wxSinglePlotWidgetXAxis::drawTickLabelsLog(gtkOxMemoryDrawContextInverted& dc, int tickBase, int labelTop,
                                                unsigned deltaColour) {
  for (size_t i = 0; i < tickLabels.size(); ++i) {
    const auto& tick = tickLabels[i];
    const int x = plotPixel::saturate(tick.pixel);
    // A negative labelPosition marks a tick without a label, drawn 3 pixels long instead of 5.
    const bool shown = tick.labelPosition >= 0;
    dc.dLine(x, tickBase, x, tickBase - (shown ? 5 : 3));
    if (!shown) continue;
    // With a reference set, the other labels are differences and get deltaColour, while the
    // reference keeps the normal colour. The context's colour is put back after each text.
    if (referenceLabelIndex >= 0 && static_cast<int>(i) != referenceLabelIndex) {
      const unsigned kept = dc.textColour;
      dc.textColour = deltaColour;
      dc.dText(tick.text, tick.labelPosition, labelTop);
      dc.textColour = kept;
    } else {
      dc.dText(tick.text, tick.labelPosition, labelTop);
    }
  }
}

// The three grid methods share the ticks by kind. This one passes only the first kind on, in the
// colour of the zero line.
void wxSinglePlotWidgetXAxis::drawGridZero(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool, bool, int shift,
                                           int xMin, int yBottom, int xMax, int yTop) const {
  if (!showZero) return;
  drawGridLines(dc, configuration.getZeroLineColor(), true, false, false, shift, xMin, xMax, yBottom, yTop, true);
}

// With the zero line switched off, its ticks are drawn here in the coarse colour rather than left
// out.
void wxSinglePlotWidgetXAxis::drawGridCoarse(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse,
                                             bool, int shift, int xMin, int yBottom, int xMax, int yTop) const {
  if (!showCoarse) return;
  drawGridLines(dc, configuration.getCoarseGridColor(), !showZero, true, false, shift, xMin, xMax, yBottom, yTop,
                true);
}

// Takes over the zero and coarse ticks as well, each only when its own grid is switched off.
void wxSinglePlotWidgetXAxis::drawGridFine(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse,
                                           bool showFine, int shift, int xMin, int yBottom, int xMax,
                                           int yTop) const {
  if (!showFine) return;
  drawGridLines(dc, configuration.getFineGridColor(), !showZero, !showCoarse, true, shift, xMin, xMax, yBottom, yTop,
                true);
}

// The strip matches the frame painted in draw, both borders included, and exists only while the
// scroll bar is needed.
bool wxSinglePlotWidgetXAxis::checkMouseIsOverScrollBar(int x, int y, int plotWidth, int) const {
  return flagScrollBarNeeded && originPixel <= x && x <= plotWidth && axisPosition - 6 <= y && y <= axisPosition;
}
