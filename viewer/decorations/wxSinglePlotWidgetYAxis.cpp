/*
 * Lays out the ticks and labels of a vertical axis and draws them. computeAxesTicks empties and
 * refills tickLabels, and draw, drawTickLabelsLog and the grid methods then read that list, so the
 * layout has to run first whenever the scale, visible range or font changes. referenceLabelIndex
 * links the two halves: -1 means that the labels are absolute, any other value picks the one
 * absolute label among relative ones.
 */
#include "viewer/decorations/wxSinglePlotWidgetYAxis.h"

#include <algorithm>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/plotPixel.h"

wxSinglePlotWidgetYAxis::wxSinglePlotWidgetYAxis(const wxZeruZarurereConfiguration& configuration)
    : wxSinglePlotWidgetAxis(configuration) {
  resetLabel("y");
  maxLabelWidth = 0;
}

// ---- tick layout

void wxSinglePlotWidgetYAxis::computeAxesTicks(gtkOxMemoryDrawContextInverted& dc, int, int plotHeight) {
  // Both are reset together because referenceLabelIndex points into tickLabels. On a logarithmic
  // axis the list then stays empty.
  tickLabels.clear();
  referenceLabelIndex = -1;
  if (!flagLogarithmic) computeAxesTicksLinear(dc, plotHeight);
}

void wxSinglePlotWidgetYAxis::computeAxesTicksLog(gtkOxMemoryDrawContextInverted&, int) {}

int wxSinglePlotWidgetYAxis::computeTicksLinear(gtkOxMemoryDrawContextInverted& dc, int endPixel, double visibleMin,
                                                double visibleMax, double& distance, int& labelPrecision,
                                                int& ticksPerLabel, int& labelWidth, int& labelHeight,
                                                int maxWidth) {
  computeTickDistance(visibleMin, visibleMax, distance);
  int width = 0;
  computeLabelPrecision(dc, visibleMin, visibleMax, distance, labelPrecision, maxWidth, width, labelHeight);
  int lineHeight = 0;
  dc.getDcTextHeight(lineHeight);
  // Padding is twice the line height, but at most the text's own width: with a line height of 12,
  // a width of 50 gives 74 and a width of 20 gives 40.
  labelWidth = 2 * lineHeight < width ? width + 2 * lineHeight : 2 * width;
  return computeTicksLinearAll(2.0 * labelHeight, endPixel, visibleMin, visibleMax, distance, ticksPerLabel);
}

void wxSinglePlotWidgetYAxis::computeAxesTicksLinear(gtkOxMemoryDrawContextInverted& dc, int endPixel) {
  if (originPixel >= endPixel) return;
  const double visibleMin = pixelToValue(originPixel), visibleMax = pixelToValue(endPixel);
  double distance = 0;
  int ticksPerLabel = 1, labelPrecision = 0, labelWidth = 0, labelHeight = 0;
  // Tick distance and ticks per label depend on the scale, so scrolling at an unchanged scale
  // reuses them and the spacing stays steady. The precision is computed again each time, since the
  // visible values have moved.
  if (cachedPixelPerValue != pixelPerValue) {
    computeTicksLinear(dc, endPixel, visibleMin, visibleMax, distance, labelPrecision, ticksPerLabel, labelWidth,
                       labelHeight, maxLabelWidth);
    cachedPixelPerValue = pixelPerValue;
    cachedTickDistance = distance;
    cachedTicksPerLabel = ticksPerLabel;
  } else {
    distance = cachedTickDistance;
    ticksPerLabel = cachedTicksPerLabel;
    computeLabelPrecision(dc, visibleMin, visibleMax, distance, labelPrecision, maxLabelWidth, labelWidth,
                          labelHeight);
  }
  if (distance == 0) return;

  double anchor = 0;
  long long tickIndex = 0;
  long double tickValue = 0;
  bool precisionLost = false;
  computeFirstTick(visibleMin, distance, anchor, tickIndex, tickValue, ticksPerLabel, precisionLost);
  // With a label height of 12 the reserve is 19: for an end pixel of 300, pixel 280 still passes
  // the test below and 281 does not.
  const int reserve = label.empty() ? 0 : labelHeight + 7;  // room for the title
  const cLinearWalk walk = walkLinearTicks(
      tickValue, tickIndex, distance, ticksPerLabel, visibleMax,
      [&](int pixel) { return pixel + reserve < endPixel; },
      [&](double value, bool zero, double& error) {
        // Zero is formatted from an exact 0, so a rounding residue in the tick value cannot show
        // up as a tiny number.
        std::string text = doubleToStr(labelPrecision, zero ? 0 : labelScaleFactor * value, error);
        if (zero) error -= 1000;  // the zero label always wins
        // The lookup takes the unscaled value, whereas the number text includes labelScaleFactor.
        replaceByEnumStringValue(text, value);
        return text;
      });

  if (precisionLost || walk.fallback || tickLabels.empty()) {
    computeFallbackTicks(distance, endPixel, [&](double value, double& error) {
      std::string text = doubleToStr(labelPrecision, labelScaleFactor * value, error);
      replaceByEnumStringValue(text, value);
      // Equal texts would make different ticks indistinguishable. If a zero label is present the
      // duplicates are dropped; otherwise the candidate tick stays absolute and the others become
      // relative to it, with ticksPerLabel * distance as the step between labels.
      return text;
    });
  } else if (walk.candidate >= 0 && walk.duplicates) {
    if (checkLabelsContainZero()) {
      removeDuplicatedLabels();
    } else {
      referenceLabelIndex = walk.candidate;
      computeDeltaLabels(dc, labelPrecision, walk.candidate, ticksPerLabel * distance);
    }
  }
  // Each label is centred on its tick.
  int width = 0, height = 0;
  // Measured only now, because the steps above may have replaced or removed texts. A height of 13
  // and a tick at pixel 100 put the top edge at 106.
  computeTicksLabeTextExtent(dc, width, height);
  for (auto& tick : tickLabels)
    if (!tick.text.empty()) tick.labelPosition = plotPixel::saturate(height / 2 + tick.pixel);
}

// ---- drawing

void wxSinglePlotWidgetYAxis::draw(gtkOxMemoryDrawContextInverted& dc, int plotWidth, int plotHeight,
                                   unsigned deltaColour, int titleMinX, int labelMinX, bool keepScrollBar,
                                   bool showDeltaLabels) {
  if (pixelPerValue <= 0) return;
  const int endPixel = plotHeight;
  const bool needed = checkNeedsScrollBar(endPixel, keepScrollBar);
  drawArrow(dc, plotWidth, endPixel, titleMinX);
  int tickBase = axisPosition;
  if (needed) {
    int position = 0, size = 0;
    getScrollBarSize(position, size, endPixel);
    const int origin = plotPixel::saturate(originPixel);
    // Three sides of the scroll bar's frame; the axis line from drawArrow closes the fourth.
    dc.dLine(axisPosition - 6, origin, axisPosition, origin);
    dc.dLine(axisPosition - 6, endPixel, axisPosition, endPixel);
    dc.dLine(axisPosition - 6, origin, axisPosition - 6, endPixel);
    // With the axis at 60 the frame is at 54 and the slider fills 56 to 58, leaving one free
    // column on either side.
    for (int column = 2; column <= 4; ++column)
      dc.dLine(axisPosition - column, position, axisPosition - column, position + size);
    // Ticks start at the frame's outer edge, so they do not cross the bar.
    tickBase = axisPosition - 6;
  }
  int width = 0, height = 0;
  computeTicksLabeTextExtent(dc, width, height);
  // Ticks reach at most 6 + 5 = 11 pixels left of the axis, so 17 leaves a gap of 6 beside the
  // widest label.
  const int leftmost = axisPosition - width - 17;
  const int labelX = labelMinX < leftmost ? leftmost : labelMinX + 1;
  drawTickLabelsLog(dc, tickBase, labelX, deltaColour, showDeltaLabels);
}

void wxSinglePlotWidgetYAxis::drawArrow(gtkOxMemoryDrawContextInverted& dc, int, int endPixel, int titleMinX) {
  if (pixelPerValue <= 0) return;
  int width = 0, height = 0;
  dc.getDcTextExtent(ox3::cOxString(label), width, height);
  const int left = axisPosition - width - 10;
  dc.dText(label, titleMinX < left ? left : titleMinX + 1, endPixel - 5);
  dc.dLine(axisPosition, plotPixel::saturate(originPixel), axisPosition, endPixel);
}

void wxSinglePlotWidgetYAxis::drawTickLabelsLog(gtkOxMemoryDrawContextInverted& dc, int tickBase, int labelX,
                                                unsigned deltaColour, bool showDeltaLabels) {
  for (size_t i = 0; i < tickLabels.size(); ++i) {
    const auto& tick = tickLabels[i];
    const int y = plotPixel::saturate(tick.pixel);
    // A negative labelPosition marks a tick without a label.
    const bool shown = tick.labelPosition >= 0;
    dc.dLine(tickBase, y, tickBase - (shown ? 5 : 3), y);
    if (!shown) continue;
    if (referenceLabelIndex < 0 || static_cast<int>(i) == referenceLabelIndex) {
      dc.dText(tick.text, labelX, tick.labelPosition);
    } else if (showDeltaLabels) {
      // The context's text colour is restored because a later reference label is drawn with it.
      const unsigned kept = dc.textColour;
      dc.textColour = deltaColour;
      dc.dText(tick.text, labelX, tick.labelPosition);
      dc.textColour = kept;
    }
  }
}

void wxSinglePlotWidgetYAxis::drawGridZero(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool, bool, int shift,
                                           int xMin, int yBottom, int xMax, int yTop) const {
  if (!showZero) return;
  drawGridLines(dc, configuration.getZeroLineColor(), true, false, false, shift, yBottom, yTop, xMin, xMax, false);
}

void wxSinglePlotWidgetYAxis::drawGridCoarse(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse,
                                             bool, int shift, int xMin, int yBottom, int xMax, int yTop) const {
  if (!showCoarse) return;
  // The zero tick is requested here only if drawGridZero does not draw it; otherwise this colour
  // could cover the zero line.
  drawGridLines(dc, configuration.getCoarseGridColor(), !showZero, true, false, shift, yBottom, yTop, xMin, xMax,
                false);
}

void wxSinglePlotWidgetYAxis::drawGridFine(gtkOxMemoryDrawContextInverted& dc, bool showZero, bool showCoarse,
                                           bool showFine, int shift, int xMin, int yBottom, int xMax,
                                           int yTop) const {
  if (!showFine) return;
  drawGridLines(dc, configuration.getFineGridColor(), !showZero, !showCoarse, true, shift, yBottom, yTop, xMin, xMax,
                false);
}

bool wxSinglePlotWidgetYAxis::checkMouseIsOverScrollBar(int x, int y, int, int plotHeight) const {
  // Covers the rectangle that draw frames, borders included; y is a height above the bottom edge,
  // like originPixel.
  return flagScrollBarNeeded && originPixel <= y && y <= plotHeight && axisPosition - 6 <= x && x <= axisPosition;
}
