/*
 * Moves the visible ranges of the plot's x axis and two y axes, and grows the boxes that hold the
 * extent of the data. Each axis keeps both: minValue and maxValue are what is shown,
 * boundingBoxMin and boundingBoxMax what the curves cover. Scrolls and history steps hand absolute
 * ranges to a zoomToBox overload, step zooms scale about a centre, and unzoom adds a margin to the
 * box. The box must therefore be up to date before an unzoom or a percentage zoom.
 */
#include <algorithm>
#include <cmath>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

// The axis shows a ... b between the pixels p0 and p1; an empty or
// undefined range leaves it alone.
void singlePlotSetAxisView(wxSinglePlotWidgetAxis& axis, double a, double b, int p0, int p1) {
  if (!std::isfinite(a) || !std::isfinite(b) || !(b > a) || p1 <= p0) return;
  if (axis.flagLogarithmic) {
    axis.updateScaleForLogAxis(a, b, p0, p1);
  } else {
    axis.originPixel = p0;
    axis.minValue = a;
    axis.maxValue = b;
    axis.setPixelPerValue((p1 - p0) / (b - a));
  }
  axis.computeMinMaxUpdate(p0, p1);
}

// The first curve on an axis replaces its range, the others widen it;
// undefined ranges leave it alone.
void singlePlotWidenBoundingBox(wxSinglePlotWidgetAxis& axis, double lo, double hi, bool first) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return;
  if (first) {
    axis.setBoundingBox(lo, hi);
  } else {
    axis.setBoundingBox(std::min(axis.boundingBoxMin, lo), std::max(axis.boundingBoxMax, hi));
  }
}

}  // namespace

void wxSinglePlotWidgetImpl::recordView() {
  if (y2Axis.flagUsed) {
    addViewPort(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue, y2Axis.maxValue);
  } else {
    addViewPort(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue);
  }
}

// Percentages count along each axis's bounding box. Each axis is set on its own, so a range
// refused for one leaves that axis as it was while the others still move.
void wxSinglePlotWidgetImpl::zoomToBox(double x0, double x1, double y0, double y1, double y20, double y21,
                                       bool percentage, bool record) {
  int wc = 0, h = 0;
  getCanvasSize(wc, h);
  auto absolute = [percentage](const wxSinglePlotWidgetAxis& axis, double& a, double& b) {
    if (!percentage) return;
    const double span = axis.boundingBoxMax - axis.boundingBoxMin;
    // 25 percent of a box from 0 to 200 is 50.
    a = axis.boundingBoxMin + span * a / 100.0;
    b = axis.boundingBoxMin + span * b / 100.0;
  };
  absolute(xAxis, x0, x1);
  absolute(y1Axis, y0, y1);
  absolute(y2Axis, y20, y21);
  singlePlotSetAxisView(xAxis, x0, x1, y2Axis.axisPosition, wc);
  singlePlotSetAxisView(y1Axis, y0, y1, xAxis.axisPosition, h);
  if (y2Axis.flagUsed) singlePlotSetAxisView(y2Axis, y20, y21, xAxis.axisPosition, h);
  if (record) recordView();
  fullRedraw();
}

// Factors above 1 zoom in, below 1 zoom out, and exactly 1 leaves the axis alone. The centre is
// the mouse when it is over the plot, otherwise the middle of the widget.
void wxSinglePlotWidgetImpl::zoomFactor(double x, double y1, double y2) {
  int w = 0, h = 0, d = 0, hc = 0;
  getWidgetSize(w, h);
  getCanvasSize(d, hc);
  const bool overPlot = mousePosition != singlePlotWidgetImpl::mouse_position_none;
  const int cx = overPlot ? mouseX : w / 2, cy = overPlot ? mouseY : h / 2;
  const double inStep = std::sqrt(1.0 / viewerConfiguration.zoomFactor);
  // A refused zoom out is tried again with the factor's powers up to the
  // tenth; a zoom in that even a half step would refuse is not tried.
  auto zoomAxis = [inStep](wxSinglePlotWidgetAxis& axis, double f, double centre, double p0, double p1) {
    if (f == 1.0 || !(f > 0.0)) return false;
    if (f < 1.0) {
      double g = f;
      for (int k = 0; k < 10; ++k, g *= f)
        if (axis.zoomFactor(g, centre, p0, p1)) return true;
      return false;
    }
    if (axis.checkAxisMaxZoomExceeded(inStep, centre, p0, p1)) return false;
    return axis.zoomFactor(f, centre, p0, p1);
  };
  const double left = y2Axis.axisPosition, bottom = xAxis.axisPosition;
  bool applied = zoomAxis(xAxis, x, xAxis.pixelToValue(cx), left, d);
  // The call stands left of the || so that it runs even when x has already been zoomed; the other
  // order would skip the y axis.
  applied = zoomAxis(y1Axis, y1, y1Axis.pixelToValue(cy), bottom, h) || applied;
  if (y2Axis.flagUsed) applied = zoomAxis(y2Axis, y2, y2Axis.pixelToValue(cy), bottom, h) || applied;
  if (!applied) {
    printMaxZoomRangeMsg();
    return;
  }
  viewChanged(true);
  syncAfterScrolling(true);
}

void wxSinglePlotWidgetImpl::unzoom(bool record) {
  double x0 = xAxis.boundingBoxMin, x1 = xAxis.boundingBoxMax;
  // Connected plots share one x range: the one that shows all their data.
  if (flagPageCallBacks) page.analogPlotVirtualWidenToConnectedXData(this, x0, x1);
  // A box of a single value gets a width first, otherwise the margins below, being shares of it,
  // would be zero.
  fixBBoxValues(x0, x1);
  double start = 0.0, end = 0.0;
  if (xAxis.flagLogarithmic) {
    // A logarithm needs positive ends, so the stored box is corrected too, not just this view.
    if (x0 <= 0.0) {
      x0 = 1e-15;
      xAxis.setBoundingBox(x0, x1);
    }
    if (x1 <= 0.0) {
      x1 = x0 + 1e-15;
      xAxis.setBoundingBox(x0, x1);
    }
    const double l0 = std::log10(x0), l1 = std::log10(x1);
    // The margin is a hundredth of the decades. For 1 to 100 the exponents 0 and 2 become -0.02
    // and 2.0202, about 0.955 to 104.8.
    const double e0 = l0 - (l1 - l0) / 100.0;
    const double e1 = l1 + (l1 - e0) / 100.0;
    start = std::pow(10.0, e0);
    end = std::pow(10.0, e1);
    if (start <= 0.0) start = 1e-15;
    if (!(end > start)) end = start + 1e-15;
  } else {
    // 0 to 100 becomes -1 to 101.01: the upper margin is taken from the range already widened
    // below.
    start = x0 - (x1 - x0) / 100.0;
    end = x1 + (x1 - start) / 100.0;
  }
  unzoomY(start, end, record);
}

void wxSinglePlotWidgetImpl::scrollXFactor(double distance, bool record) {
  zoomToBox(xAxis.minValue + distance, xAxis.maxValue + distance, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue,
            y2Axis.maxValue, false, record);
}

// Moves y1Axis. 10 pixels at 0.5 per pixel add 5 to both ends, so the span stays the same.
void wxSinglePlotWidgetImpl::scrollY0(int pixels, bool record) {
  const double d = pixels * y1Axis.valuePerPixel;
  zoomToBox(xAxis.minValue, xAxis.maxValue, y1Axis.minValue + d, y1Axis.maxValue + d, y2Axis.minValue, y2Axis.maxValue,
            false, record);
}

void wxSinglePlotWidgetImpl::scrollY1(int pixels, bool record) {
  const double d = pixels * y2Axis.valuePerPixel;
  zoomToBox(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue + d, y2Axis.maxValue + d,
            false, record);
}

// Restores a view without recording it, because a step through the history must not add to it.
// Directions other than 1 and -1 do nothing.
void wxSinglePlotWidgetImpl::switchViewPorts(int direction) {
  bool moved = false;
  if (direction == 1) moved = moveToNextViewPort();
  if (direction == -1) moved = moveToPreviousViewPort();
  if (!moved) return;
  zoomToBox(currentViewPort().values, false, false);
  if (flagActiveWindow) setActiveWindow();
}

// Expects the curve to be the last one in curves already, hence the count without it.
void wxSinglePlotWidgetImpl::incrementBoundingBox(const wxSinglePlotWidgetData& curve) {
  widenBoundingBox(curve, curves.empty() ? 0 : curves.size() - 1);
}

// before is the number of curves at the front of the list that were counted earlier.
void wxSinglePlotWidgetImpl::widenBoundingBox(const wxSinglePlotWidgetData& curve, size_t before) {
  const auto widen = singlePlotWidenBoundingBox;
  const bool first = before == 0;
  widen(xAxis, curve.getMinX(), curve.getMaxX(), first);
  // The axis the real part widened, so that the imaginary part of the same
  // curve widens rather than replaces it.
  const wxSinglePlotWidgetAxis* realTarget = nullptr;
  auto part = [&](bool imag) {
    const wxSinglePlotWidgetAxis* axis = imag ? curve.imagYAxis : curve.realYAxis;
    const bool shown = imag ? curve.imagConversion != ox3::derivedCurveFunction::conversion_none
                            : curve.realConversion != ox3::derivedCurveFunction::conversion_none;
    if (!shown || axis == nullptr) return;
    wxSinglePlotWidgetAxis& target = axis == &y2Axis ? static_cast<wxSinglePlotWidgetAxis&>(y2Axis) : y1Axis;
    const bool firstOnAxis =
        &target != realTarget &&
        std::none_of(curves.begin(), curves.begin() + static_cast<long>(before),
                     [&](const wxSinglePlotWidgetData& other) { return other.realYAxis == axis || other.imagYAxis == axis; });
    // For a first curve with a real part of 0 to 5 and an imaginary part of -2 to 1 on the same
    // axis, the box becomes 0 to 5, then -2 to 5.
    widen(target, imag ? curve.getImagMinY() : curve.getRealMinY(), imag ? curve.getImagMaxY() : curve.getRealMaxY(),
          firstOnAxis);
    if (!imag) realTarget = &target;
  };
  part(false);
  if (curve.checkCurveIsComplex()) part(true);
}

// The index doubles as the count of earlier curves, so curve 0 replaces the old x range and the
// later ones widen it.
void wxSinglePlotWidgetImpl::computeBoundingBox() {
  for (size_t i = 0; i < curves.size(); ++i) widenBoundingBox(curves[i], i);
}

void wxSinglePlotWidgetImpl::fitXBoundingBoxToCurves() {
  for (size_t i = 0; i < curves.size(); ++i)
    singlePlotWidenBoundingBox(xAxis, curves[i].getMinX(), curves[i].getMaxX(), i == 0);
}
