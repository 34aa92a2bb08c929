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

}  // namespace

void wxSinglePlotWidgetImpl::recordView() {
  if (y2Axis.flagUsed) {
    addViewPort(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue, y2Axis.maxValue);
  } else {
    addViewPort(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue);
  }
}

void wxSinglePlotWidgetImpl::zoomToBox(double x0, double x1, double y0, double y1, double y20, double y21,
                                       bool percentage, bool record) {
  int wc = 0, h = 0;
  getCanvasSize(wc, h);
  auto absolute = [percentage](const wxSinglePlotWidgetAxis& axis, double& a, double& b) {
    if (!percentage) return;
    const double span = axis.boundingBoxMax - axis.boundingBoxMin;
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

void wxSinglePlotWidgetImpl::zoomFactor(double x, double y1, double y2) {
  auto zoomed = [](const wxSinglePlotWidgetAxis& axis, double factor, double& a, double& b) {
    a = axis.minValue;
    b = axis.maxValue;
    if (factor == 1.0 || !(factor > 0.0)) return;
    const double middle = (a + b) / 2.0, half = (b - a) / 2.0 / factor;
    a = middle - half;
    b = middle + half;
  };
  double x0, x1, y10, y11, y20, y21;
  zoomed(xAxis, x, x0, x1);
  zoomed(y1Axis, y1, y10, y11);
  zoomed(y2Axis, y2, y20, y21);
  zoomToBox(x0, x1, y10, y11, y20, y21, false, true);
  syncAfterScrolling(true);
}

void wxSinglePlotWidgetImpl::unzoom(bool record) {
  auto margins = [this](const wxSinglePlotWidgetAxis& axis, double& a, double& b) {
    a = axis.boundingBoxMin;
    b = axis.boundingBoxMax;
    if (std::fabs(b - a) < 1e-40) b = a + 1.0;
    a -= (b - a) * yMarginRatio;
    b += (b - a) * yMarginRatio;
  };
  double y10, y11, y20, y21;
  margins(y1Axis, y10, y11);
  margins(y2Axis, y20, y21);
  double x0 = xAxis.boundingBoxMin, x1 = xAxis.boundingBoxMax;
  if (std::fabs(x1 - x0) < minimumXSpan) x1 = x0 + 1.0;
  zoomToBox(x0, x1, y10, y11, y20, y21, false, record);
}

void wxSinglePlotWidgetImpl::scrollXFactor(double distance, bool record) {
  zoomToBox(xAxis.minValue + distance, xAxis.maxValue + distance, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue,
            y2Axis.maxValue, false, record);
}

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

void wxSinglePlotWidgetImpl::switchViewPorts(int direction) {
  bool moved = false;
  if (direction == 1) moved = moveToNextViewPort();
  if (direction == -1) moved = moveToPreviousViewPort();
  if (!moved) return;
  const std::vector<double>& v = currentViewPort().values;
  zoomToBox(v[0], v[1], v[2], v[3], v[4], v[5], false, false);
  if (flagActiveWindow) setActiveWindow();
}

void wxSinglePlotWidgetImpl::incrementBoundingBox(const wxSinglePlotWidgetData& curve) {
  widenBoundingBox(curve, curves.empty() ? 0 : curves.size() - 1);
}

void wxSinglePlotWidgetImpl::widenBoundingBox(const wxSinglePlotWidgetData& curve, size_t before) {
  auto widen = [](wxSinglePlotWidgetAxis& axis, double lo, double hi, bool first) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    if (first) {
      axis.setBoundingBox(lo, hi);
    } else {
      axis.setBoundingBox(std::min(axis.boundingBoxMin, lo), std::max(axis.boundingBoxMax, hi));
    }
  };
  const bool first = before == 0;
  widen(xAxis, curve.getMinX(), curve.getMaxX(), first);
  auto part = [&](bool imag) {
    const wxSinglePlotWidgetAxis* axis = imag ? curve.imagYAxis : curve.realYAxis;
    const bool shown = imag ? curve.imagConversion != ox3::derivedCurveFunction::conversion_none
                            : curve.realConversion != ox3::derivedCurveFunction::conversion_none;
    if (!shown || axis == nullptr) return;
    wxSinglePlotWidgetAxis& target = axis == &y2Axis ? static_cast<wxSinglePlotWidgetAxis&>(y2Axis) : y1Axis;
    const bool firstOnAxis = std::none_of(
        curves.begin(), curves.begin() + static_cast<long>(before),
        [&](const wxSinglePlotWidgetData& other) { return other.realYAxis == axis || other.imagYAxis == axis; });
    widen(target, imag ? curve.getImagMinY() : curve.getRealMinY(), imag ? curve.getImagMaxY() : curve.getRealMaxY(),
          firstOnAxis);
  };
  part(false);
  if (curve.checkCurveIsComplex()) part(true);
}

void wxSinglePlotWidgetImpl::computeBoundingBox() {
  for (size_t i = 0; i < curves.size(); ++i) widenBoundingBox(curves[i], i);
}
