/*
 * Turns requests to zoom, fit or unzoom into new axis scales, and refuses those beyond the numeric
 * limits. Range requests end in fitPrintMessage, which checks them, writes the axes, and then
 * calls viewChanged and syncAfterScrolling. Step zooms only compute a factor and leave the rest to
 * zoomFactor. The unzooms start from the bounding boxes and add margins in y, so the boxes have to
 * be current by then.
 */
#include <cmath>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

// Infinity counts as huge; NaN does not, as its comparisons are false.
bool singlePlotZoomHuge(double v) { return std::fabs(v) >= 1e100; }
bool singlePlotZoomTiny(double v) { return std::fabs(v) <= 1e-100; }

}  // namespace

// Gives a range of a single value a small width: 5 to 5 becomes 5 minus and plus 1e-10.
void wxSinglePlotWidgetImpl::fixBBoxValues(double& min, double& max) const {
  if (std::fabs(max - min) >= 1e-40) return;
  const double c = (min + max) / 2.0;
  min = c - 1e-10;
  max = c + 1e-10;
  // At 1e9 a double cannot resolve 1e-10 and the range is still empty, so the ends are set in
  // proportion, 999999999.9 and 1000000000.1.
  if (max - min < 1e-10) {
    min = c * 0.9999999999;
    max = c * 1.0000000001;
  }
}

// A flat curve at 5 gets 4.995 to 5.005; at 0, where a share would give no width, it gets -1 to 1.
void wxSinglePlotWidgetImpl::fixFlatYValues(double& min, double& max) const {
  if (std::fabs(max - min) >= 1e-40) return;
  const double c = (min + max) / 2.0;
  const double half = c == 0.0 ? 1.0 : std::fabs(c) * 1e-3;
  min = c - half;
  max = c + half;
}

// The numbering shifts here: y0 stands for y1Axis and y1 for y2Axis.
void wxSinglePlotWidgetImpl::getBoundingBox(double& xMin, double& xMax, double& y0Min, double& y0Max, double& y1Min,
                                            double& y1Max) const {
  xMin = xAxis.boundingBoxMin;
  xMax = xAxis.boundingBoxMax;
  y0Min = y1Axis.boundingBoxMin;
  y0Max = y1Axis.boundingBoxMax;
  y1Min = y2Axis.boundingBoxMin;
  y1Max = y2Axis.boundingBoxMax;
}

void wxSinglePlotWidgetImpl::setBoundingBox(double xMin, double xMax, double y0Min, double y0Max, double y1Min,
                                            double y1Max) {
  auto hand = [](wxSinglePlotWidgetAxis& axis, double lo, double hi) {
    // NaN never compares equal, so it always counts as a change.
    if (axis.boundingBoxMin == lo && axis.boundingBoxMax == hi) return;
    axis.setBoundingBox(lo, hi);
  };
  hand(xAxis, xMin, xMax);
  hand(y1Axis, y0Min, y0Max);
  hand(y2Axis, y1Min, y1Max);
}

bool wxSinglePlotWidgetImpl::defineXIntervalFromBoundingBox(double& start, double& end) const {
  if (curves.empty()) return false;
  start = xAxis.boundingBoxMin;
  end = xAxis.boundingBoxMax;
  return end > start;
}

void wxSinglePlotWidgetImpl::printMaxZoomRangeMsg() {
  const std::string text = "Maximum zoom range reached.";
  logger().warnMsg(text);
  if (flagPageCallBacks) page.analogPlotVirtualStatusBarMessage(3, text, "");
}

// Both arguments are ignored: the answer describes the axis as it stands now.
bool wxSinglePlotWidgetImpl::checkXAxisMaxZoomExceeded(double, double) const {
  const double left = y2Axis.axisPosition;
  if (std::fabs(xAxis.pixelToValue(left) - xAxis.maxValue) < minimumXSpan) return true;
  if (singlePlotZoomHuge(xAxis.minValue) || singlePlotZoomHuge(xAxis.maxValue) ||
      singlePlotZoomHuge(xAxis.logOffset) || singlePlotZoomHuge(xAxis.pixelPerValue)) {
    return true;
  }
  return xAxis.flagLogarithmic &&
         (singlePlotZoomTiny(xAxis.minValue) || singlePlotZoomTiny(xAxis.maxValue) ||
          singlePlotZoomTiny(xAxis.logOffset) || singlePlotZoomTiny(xAxis.pixelPerValue));
}

// The axes come first: the cursor lines and the recorded view both depend on the updated ranges.
void wxSinglePlotWidgetImpl::viewChanged(bool record) {
  startToolTipCounterIfMouseOver();
  int wc = 0, h = 0;
  getCanvasSize(wc, h);
  xAxis.computeMinMaxUpdate(y2Axis.axisPosition, wc);
  y1Axis.computeMinMaxUpdate(xAxis.axisPosition, h);
  if (y2Axis.flagUsed) y2Axis.computeMinMaxUpdate(xAxis.axisPosition, h);
  // A cursor keeps its x value through a zoom, a scroll or an unzoom: its
  // line moves to the pixel of that value in the new view, where its label
  // already reads it.
  fixedRuler.computeIntegerPosition();
  mouseRuler.computeIntegerPosition();
  fullRedraw();
  if (record) {
    recordView();
    if (flagActiveWindow) setActiveWindow();
  }
}

// False means refused. True means that the view now shows, or already showed, the request, except
// that a linear x span below minimumXSpan keeps the old x range while the y axes still follow.
bool wxSinglePlotWidgetImpl::fitPrintMessage(const double& xs, const double& xe, const double& y0s,
                                             const double& y0e, const double& y1s, const double& y1e, bool record,
                                             bool printMessage) {
  int d = 0, h = 0;
  getCanvasSize(d, h);
  const int left = y2Axis.axisPosition;
  auto refuse = [&] {
    if (printMessage) printMaxZoomRangeMsg();
    return false;
  };
  for (double v : {xs, xe, y0s, y0e, y1s, y1e})
    if (singlePlotZoomHuge(v)) return refuse();
  if (std::fabs(y0e - y0s) < minimumXSpan) return refuse();
  if (y2Axis.flagUsed && std::fabs(y1e - y1s) < minimumXSpan) return refuse();
  bool changed = false;
  if (xAxis.flagLogarithmic) {
    if (singlePlotZoomTiny(xs) || singlePlotZoomTiny(xe) || xs <= 0.0 || xe <= 0.0) return refuse();
    // The log scale can only be judged once computed, so the old one is kept to be put back on
    // refusal.
    const double end = xAxis.maxValue, start = xAxis.minValue, offset = xAxis.logOffset,
                 scale = xAxis.pixelPerValue;
    if (xAxis.updateScaleForLogAxis(xs, xe, left, d)) {
      changed = true;
      if (std::fabs(xAxis.pixelToValue(left) - xAxis.maxValue) < minimumXSpan ||
          singlePlotZoomHuge(xAxis.minValue) || singlePlotZoomHuge(xAxis.maxValue) ||
          singlePlotZoomHuge(xAxis.logOffset) || singlePlotZoomHuge(xAxis.pixelPerValue) ||
          singlePlotZoomTiny(xAxis.minValue) || singlePlotZoomTiny(xAxis.maxValue) ||
          singlePlotZoomTiny(xAxis.logOffset) || singlePlotZoomTiny(xAxis.pixelPerValue)) {
        xAxis.maxValue = end;
        xAxis.minValue = start;
        xAxis.logOffset = offset;
        xAxis.setPixelPerValue(scale);
        return refuse();
      }
    }
  } else if (std::fabs(xe - xs) >= minimumXSpan) {
    xAxis.originPixel = left;
    // With the plot between pixels 50 and 650, a range of 2 to 5 gives 200 pixels per unit.
    const double scale = (d - left) / (xe - xs);
    if (scale != xAxis.pixelPerValue) {
      xAxis.setPixelPerValue(scale);
      changed = true;
    }
    if (xs != xAxis.minValue || xe != xAxis.maxValue) {
      xAxis.minValue = xs;
      xAxis.maxValue = xe;
      changed = true;
    }
  }
  auto fitY = [&](wxSinglePlotWidgetAxis& axis, double s, double e) {
    axis.originPixel = xAxis.axisPosition;
    const double scale = (h - xAxis.axisPosition) / (e - s);
    if (scale != axis.pixelPerValue) {
      axis.setPixelPerValue(scale);
      changed = true;
    }
    if (s != axis.minValue || e != axis.maxValue) {
      axis.minValue = s;
      axis.maxValue = e;
      changed = true;
    }
  };
  fitY(y1Axis, y0s, y0e);
  if (y2Axis.flagUsed) fitY(y2Axis, y1s, y1e);
  // No redraw, no sync and no entry in the history for a view that is already shown.
  if (!changed) {
    if (printMessage) printMaxZoomRangeMsg();
    return true;
  }
  viewChanged(record);
  syncAfterScrolling(record);
  return true;
}

bool wxSinglePlotWidgetImpl::fit(const double& xs, const double& xe, const double& y0s, const double& y0e,
                                 const double& y1s, const double& y1e, bool record) {
  return fitPrintMessage(xs, xe, y0s, y0e, y1s, y1e, record, false);
}

// Steps multiply up: with a configured factor of 0.5, two steps in give 4 and two steps out 0.25.
void wxSinglePlotWidgetImpl::zoomIn(int n) {
  const double f = std::pow(1.0 / viewerConfiguration.zoomFactor, n);
  zoomFactor(f, f, f);
}

void wxSinglePlotWidgetImpl::zoomOut(int n) {
  const double f = std::pow(viewerConfiguration.zoomFactor, n);
  zoomFactor(f, f, f);
}

// A factor of 1 keeps an axis out of the zoom. Y0 in these names goes to y1Axis, Y1 to y2Axis.
void wxSinglePlotWidgetImpl::zoomX(int n) { zoomFactor(std::pow(1.0 / viewerConfiguration.zoomFactor, n), 1, 1); }
void wxSinglePlotWidgetImpl::zoomOutX(int n) { zoomFactor(std::pow(viewerConfiguration.zoomFactor, n), 1, 1); }
void wxSinglePlotWidgetImpl::zoomY0(int n) { zoomFactor(1, std::pow(1.0 / viewerConfiguration.zoomFactor, n), 1); }
void wxSinglePlotWidgetImpl::zoomOutY0(int n) { zoomFactor(1, std::pow(viewerConfiguration.zoomFactor, n), 1); }
void wxSinglePlotWidgetImpl::zoomY1(int n) { zoomFactor(1, 1, std::pow(1.0 / viewerConfiguration.zoomFactor, n)); }
void wxSinglePlotWidgetImpl::zoomOutY1(int n) { zoomFactor(1, 1, std::pow(viewerConfiguration.zoomFactor, n)); }

void wxSinglePlotWidgetImpl::zoomY() {
  const double f = 1.0 / viewerConfiguration.zoomFactor;
  zoomFactor(1, f, f);
}

void wxSinglePlotWidgetImpl::unzoom() { unzoom(true); }

void wxSinglePlotWidgetImpl::unzoomY(double xs, double xe, bool record) {
  auto margins = [this](const wxSinglePlotWidgetAxis& axis, double& lo, double& hi) {
    lo = axis.boundingBoxMin;
    hi = axis.boundingBoxMax;
    fixFlatYValues(lo, hi);
    // lo moves before hi is computed, so with a ratio of 0.1 a box of 0 to 10 becomes -1 to 11.1.
    lo -= (hi - lo) * yMarginRatio;
    hi += (hi - lo) * yMarginRatio;
  };
  double a0, a1, b0, b1;
  margins(y1Axis, a0, a1);
  margins(y2Axis, b0, b1);
  fit(xs, xe, a0, a1, b0, b1, record);
}

// Follows the same rule as the margins in unzoomY with an x range; the two have to change together
// or the unzooms would disagree.
void wxSinglePlotWidgetImpl::yRangesWithMargins(double& a0, double& a1, double& b0, double& b1) const {
  a0 = y1Axis.boundingBoxMin;
  a1 = y1Axis.boundingBoxMax;
  b0 = y2Axis.boundingBoxMin;
  b1 = y2Axis.boundingBoxMax;
  fixFlatYValues(a0, a1);
  fixFlatYValues(b0, b1);
  a0 -= (a1 - a0) * yMarginRatio;
  a1 += (a1 - a0) * yMarginRatio;
  b0 -= (b1 - b0) * yMarginRatio;
  b1 += (b1 - b0) * yMarginRatio;
}

// Taken before curves are added, as the reference for fitYAxesToAddedCurves.
wxSinglePlotWidgetImpl::cYBounds wxSinglePlotWidgetImpl::yBounds() const {
  return {y1Axis.boundingBoxMin, y1Axis.boundingBoxMax, y2Axis.boundingBoxMin, y2Axis.boundingBoxMax,
          y2Axis.flagUsed};
}

// Refits only a y axis whose box outgrew the snapshot; the other one and x keep what they show, so
// a zoom there is not lost. A box that went from 0 to 10 to -2 to 10 has grown.
void wxSinglePlotWidgetImpl::fitYAxesToAddedCurves(const cYBounds& before) {
  const bool y1Grew = y1Axis.boundingBoxMin < before.y1Min || y1Axis.boundingBoxMax > before.y1Max;
  // A second axis that has just come into use counts as grown, whatever its bounds were before.
  const bool y2Grew = y2Axis.flagUsed && (!before.y2Used || y2Axis.boundingBoxMin < before.y2Min ||
                                          y2Axis.boundingBoxMax > before.y2Max);
  if (!y1Grew && !y2Grew) return;
  double a0, a1, b0, b1;
  yRangesWithMargins(a0, a1, b0, b1);
  if (!y1Grew) a0 = y1Axis.minValue, a1 = y1Axis.maxValue;
  if (!y2Grew) b0 = y2Axis.minValue, b1 = y2Axis.maxValue;
  fitPrintMessage(xAxis.minValue, xAxis.maxValue, a0, a1, b0, b1, true, false);
}

void wxSinglePlotWidgetImpl::unzoomY() {
  double a0, a1, b0, b1;
  yRangesWithMargins(a0, a1, b0, b1);
  fit(xAxis.minValue, xAxis.maxValue, a0, a1, b0, b1, true);
}

void wxSinglePlotWidgetImpl::unzoomY1() {
  double a0, a1, b0, b1;
  yRangesWithMargins(a0, a1, b0, b1);
  fit(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue, b0, b1, true);
}

// The page decides: a true result unzooms everything, false with flag still set fits only the y
// axes, and false with flag cleared does nothing. A sliding window that the user has not zoomed
// goes back to its window in both active cases.
void wxSinglePlotWidgetImpl::unzoomLockedWindows() {
  if (!flagPageCallBacks) return;
  bool flag = true;
  const bool may = page.analogPlotVirtualCheckIfXAxisShouldBeUnzoomed(this, flag);
  const bool sliding = flagSlidingWindow && !flagSlidingWindowUserZoom;
  if (may) {
    if (sliding) {
      zoomToSlidingWindow(false);
    } else {
      unzoom(true);
    }
    return;
  }
  if (!flag) return;
  if (sliding) {
    zoomToSlidingWindow(false);
    return;
  }
  unzoomY();
}

// Takes x, y1 and y2 as three pairs; any other count falls back to a full unzoom. A NaN in a pair
// keeps that axis's shown range.
void wxSinglePlotWidgetImpl::zoomToBox(const std::vector<double>& values, bool percent, bool record) {
  if (values.size() != 6) {
    unzoom(true);
    return;
  }
  double v[6] = {xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue, y2Axis.maxValue};
  const wxSinglePlotWidgetAxis* axes[3] = {&xAxis, &y1Axis, &y2Axis};
  for (int k = 0; k < 3; ++k) {
    const double a = values[2 * k], b = values[2 * k + 1];
    if (std::isnan(a) || std::isnan(b)) continue;
    if (percent) {
      const double lo = axes[k]->boundingBoxMin, span = axes[k]->boundingBoxMax - lo;
      v[2 * k] = lo + span * a / 100.0;
      v[2 * k + 1] = lo + span * b / 100.0;
    } else {
      v[2 * k] = a;
      v[2 * k + 1] = b;
    }
  }
  // fitPrintMessage tests this pair even when the axis is off, so neutral numbers replace a range
  // that could make it refuse.
  if (!y2Axis.flagUsed) {
    v[4] = 0.0;
    v[5] = 1.0;
  }
  // fit compares only absolute spans, so a reversed pair would pass and turn the scale negative.
  for (int k = 0; k < 3; ++k)
    if (v[2 * k] > v[2 * k + 1]) std::swap(v[2 * k], v[2 * k + 1]);
  fit(v[0], v[1], v[2], v[3], v[4], v[5], record);
}
