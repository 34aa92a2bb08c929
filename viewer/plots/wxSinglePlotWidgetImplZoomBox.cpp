/*
 * Lets the user drag a box over the plot or an axis and zooms to it, or out of it. setZoomBoxStyle
 * opens the box at the mouse, drawZoomBox limits its corners and requests the redraw in which
 * drawZoomBoxImpl paints it, and zoomToBox applies and closes it. Painting and zooming both ask
 * getZoomBoxStyle for the kind, so the shape on screen matches the zoom that follows. Corners are
 * pixels counted from the bottom left.
 */
#include <algorithm>
#include <cstdlib>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace singlePlotWidgetImpl;

// The index is the distance from zoom_box_in, so the labels must keep the enum's order. Kinds
// outside the range get an empty text.
const char* singlePlotZoomBoxLabel(zoom_box_type kind) {
  static const char* const labels[] = {"zoom in",  "zoom out",  "zoom x",  "zoom out x",  "zoom y",
                                       "zoom out y", "zoom y1", "zoom out y1", "zoom y2", "zoom out y2"};
  return kind >= zoom_box_in && kind <= zoom_box_out_y1 ? labels[kind - zoom_box_in] : "";
}

bool singlePlotZoomBoxIsOut(zoom_box_type kind) {
  return kind == zoom_box_out || kind == zoom_box_out_x || kind == zoom_box_out_y || kind == zoom_box_out_y0 ||
         kind == zoom_box_out_y1;
}

}  // namespace

// A fixed style is returned as it is. Otherwise the start corner picks the zone: left of the plot
// a y axis, below it the x axis, else the plot itself. With zoomOutWithZoomBox set, a drag to the
// left or upwards zooms out; inside the plot a horizontal move beyond the minimum outranks the
// vertical one.
singlePlotWidgetImpl::zoom_box_type wxSinglePlotWidgetImpl::getZoomBoxStyle() const {
  const int ax = zoomBoxX0, ay = zoomBoxY0, cx = zoomBoxX1, cy = zoomBoxY1;
  const int dx = std::abs(ax - cx), dy = std::abs(ay - cy);
  const int m = static_cast<int>(viewerConfiguration.minimumZoomBoxSize);
  const bool out = viewerConfiguration.zoomOutWithZoomBox;
  const int left = y2Axis.axisPosition, bottom = xAxis.axisPosition, y0 = y1Axis.axisPosition;
  const bool second = y2Axis.flagUsed;
  const zoom_box_type r = zoomBoxStyle;
  if (ax < left && ay < bottom) return zoom_box_none;
  if (r != zoom_box_auto && r != zoom_box_auto_inverted) return r;
  zoom_box_type kind = r;
  if (ax < left) {
    if (dy <= m) return r;
    const bool up = out && cy > ay;
    // The strip left of y1Axis's position belongs to that axis, the one between it and the plot to
    // y2Axis.
    if (ax < y0) {
      kind = up ? zoom_box_out_y0 : zoom_box_y0;
    } else if (second) {
      kind = up ? zoom_box_out_y1 : zoom_box_y1;
    } else {
      return r;
    }
  } else if (ay < bottom) {
    if (dx <= m) return r;
    kind = out && cx <= ax ? zoom_box_out_x : zoom_box_x;
  } else if (dx > m && out && cx <= ax) {
    kind = dy > m ? zoom_box_out : zoom_box_out_x;
  } else if (dx > m) {
    kind = dy > m ? zoom_box_in : zoom_box_x;
  } else if (dy <= m) {
    return zoom_box_none;
  } else if (!out || cy <= ay) {
    kind = second ? zoom_box_y : zoom_box_y0;
  } else {
    kind = second ? zoom_box_out_y : zoom_box_out_y0;
  }
  // Relies on the in kinds being odd: 5 turns into 6, and 6 into 5.
  if (r == zoom_box_auto_inverted && kind >= zoom_box_in) {
    // In and out kinds come in pairs (3, 4), (5, 6) ...
    kind = static_cast<zoom_box_type>(kind % 2 == 1 ? kind + 1 : kind - 1);
  }
  return kind;
}

// None and auto close a pending box; other styles restyle it in place or, with no box pending,
// open one.
void wxSinglePlotWidgetImpl::setZoomBoxStyle(zoom_box_type style) {
  if (style == zoom_box_none || style == zoom_box_auto) {
    if (!flagZoomBoxPending) return;
    flagZoomBoxPending = false;
    zoomBoxStyle = style;
    fullRedraw();
    return;
  }
  zoomBoxStyle = style;
  if (flagZoomBoxPending) {
    drawZoomBox();
    return;
  }
  zoomBoxX0 = mouseX;
  zoomBoxY0 = mouseY;
  int px = 0, py = 0, w = 0, h = 0;
  getMousePositionOnWidget(px, py);
  getWidgetSize(w, h);
  zoomBoxX1 = px;
  // The pointer is measured from the top, the box from the bottom: 100 down in a widget 400 high
  // is 300.
  zoomBoxY1 = h - py;
  flagZoomBoxPending = true;
  axesMustBeRedrawn();
}

// From a start inside the plot with one y axis the cycle runs in, x, y0, out, out x, out y0 and
// back to in. A start on an axis strip only switches that axis between in and out.
void wxSinglePlotWidgetImpl::incrementZoomBoxStyle() {
  if (!flagZoomBoxPending) return;
  const bool second = y2Axis.flagUsed;
  const bool above = zoomBoxY0 >= xAxis.axisPosition;
  const bool leftOfY0 = zoomBoxX0 < y1Axis.axisPosition, leftOfPlot = zoomBoxX0 < y2Axis.axisPosition;
  zoom_box_type next = zoom_box_none;
  // Using the resolved kind means that the first step turns auto into a fixed style.
  switch (getZoomBoxStyle()) {
    case zoom_box_in: next = zoom_box_x; break;
    case zoom_box_out: next = zoom_box_out_x; break;
    case zoom_box_x: next = above ? (second ? zoom_box_y : zoom_box_y0) : zoom_box_out_x; break;
    case zoom_box_out_x: next = above ? (second ? zoom_box_out_y : zoom_box_out_y0) : zoom_box_x; break;
    case zoom_box_y: next = second ? zoom_box_y0 : zoom_box_out; break;
    case zoom_box_out_y: next = second ? zoom_box_out_y0 : zoom_box_in; break;
    case zoom_box_y0: next = leftOfY0 ? zoom_box_out_y0 : (second ? zoom_box_y1 : zoom_box_out); break;
    case zoom_box_out_y0: next = leftOfY0 ? zoom_box_y0 : (second ? zoom_box_out_y1 : zoom_box_in); break;
    case zoom_box_y1: next = leftOfPlot ? zoom_box_out_y1 : zoom_box_out; break;
    case zoom_box_out_y1: next = leftOfPlot ? zoom_box_y1 : zoom_box_in; break;
    default: return;
  }
  setZoomBoxStyle(next);
}

void wxSinglePlotWidgetImpl::drawZoomBox() {
  if (!flagZoomBoxPending && !moveBoxActive) return;
  if (flagZoomBoxPending) {
    int w = 0, h = 0;
    getWidgetSize(w, h);
    // A drag can leave the widget. The inner max keeps the upper limit from falling below the
    // lower one, which std::clamp does not allow, when the size is zero.
    zoomBoxX0 = std::clamp(zoomBoxX0, 1, std::max(1, w));
    zoomBoxX1 = std::clamp(zoomBoxX1, 1, std::max(1, w));
    zoomBoxY0 = std::clamp(zoomBoxY0, 0, std::max(0, h - 1));
    zoomBoxY1 = std::clamp(zoomBoxY1, 0, std::max(0, h - 1));
  }
  eventuallyRedraw(false, true);
}

void wxSinglePlotWidgetImpl::drawZoomBoxImpl(gtkOxMemoryDrawContextInverted& dc, int width, int height) {
  if (!flagZoomBoxPending && !moveBoxActive) return;
  unsigned colour = viewerConfiguration.getZoomBoxColor();
  // A move box shares the corners but takes a plain contrast colour and, further down, no label.
  if (!flagZoomBoxPending) colour = viewerConfiguration.lastWhiteBackground ? 0x000000u : 0xFFFFFFu;
  const zoom_box_type kind = getZoomBoxStyle();
  const auto dashed = oxDrawContext::ox_line_style(2);
  dc.setDcBrushTransparent();
  dc.setDcPen(colour, 1, singlePlotZoomBoxIsOut(kind) ? dashed : oxDrawContext::ox_line_style(1));
  const int ax = zoomBoxX0, ay = zoomBoxY0, cx = zoomBoxX1, cy = zoomBoxY1;
  // Leaves the dashed pen set, so a guide has to be the last line drawn.
  auto guide = [&](int x1, int y1, int x2, int y2) {
    dc.setDcPen(colour, 1, dashed);
    dc.dLine(x1, y1, x2, y2);
  };
  auto horizontal = [&](int from) {
    // Two lines on one pixel row are parted by a pixel so that both stay visible.
    dc.dLine(from, ay == cy ? ay + 1 : ay, width, ay == cy ? ay + 1 : ay);
    dc.dLine(from, cy, width, cy);
    if (ax > y2Axis.axisPosition) guide(ax, ay, ax, cy);
  };
  switch (kind) {
    case zoom_box_in:
    case zoom_box_out:
      dc.dRectangle(std::min(ax, cx), std::min(ay, cy), std::max(1, std::abs(cx - ax)), std::max(1, std::abs(cy - ay)));
      break;
    case zoom_box_x:
    case zoom_box_out_x: {
      const int x0 = ax == cx ? ax + 1 : ax;
      dc.dLine(x0, xAxis.axisPosition, x0, height);
      dc.dLine(cx, xAxis.axisPosition, cx, height);
      if (ay > xAxis.axisPosition) guide(ax, ay, cx, ay);
      break;
    }
    case zoom_box_y:
    case zoom_box_out_y: horizontal(0); break;
    case zoom_box_y0:
    case zoom_box_out_y0: horizontal(y1Axis.axisPosition); break;
    case zoom_box_y1:
    case zoom_box_out_y1: horizontal(y2Axis.axisPosition); break;
    default: return;
  }
  if (flagZoomBoxPending) {
    dc.textColour = colour;
    dc.dText(singlePlotZoomBoxLabel(kind), cx + 5, cy + 5);
  }
}

// Zooms out so that what is shown now shrinks into the box. With the bottom at 50, a plot height
// of 400 and a box from 150 to 250, k is 4 and p is -350, so the new range runs from pixel -350 to
// 1250 of the old view. The box height must not be zero.
void wxSinglePlotWidgetImpl::zoomToBoxUnzoomY(double& y0Start, double& y0End, double& y1Start, double& y1End, int,
                                              int plotHeight) {
  const int bottom = xAxis.axisPosition;
  const int low = std::min(zoomBoxY0, zoomBoxY1), boxHeight = std::abs(zoomBoxY1 - zoomBoxY0);
  const double k = static_cast<double>(plotHeight) / boxHeight;
  const double p = bottom - k * (low - bottom);
  y0Start = y1Axis.pixelToValue(p);
  y0End = y1Axis.pixelToValue(p + k * plotHeight);
  y1Start = y2Axis.pixelToValue(p);
  y1End = y2Axis.pixelToValue(p + k * plotHeight);
}

// The same along x: left 60, width 600 and a box from 210 to 510 give a k of 2 and pixels -240 to
// 960.
void wxSinglePlotWidgetImpl::zoomToBoxUnzoomX(double& xStart, double& xEnd, int plotWidth, int) {
  const int left = y2Axis.axisPosition;
  const int low = std::min(zoomBoxX0, zoomBoxX1), boxWidth = std::abs(zoomBoxX1 - zoomBoxX0);
  const double k = static_cast<double>(plotWidth) / boxWidth;
  const double p = left - k * (low - left);
  xStart = xAxis.pixelToValue(p);
  xEnd = xAxis.pixelToValue(p + k * plotWidth);
}

bool wxSinglePlotWidgetImpl::zoomToBox() {
  if (!flagZoomBoxPending) return false;
  // Read before the corners are sorted below: the drag direction tells in from out, and sorting
  // loses it.
  const zoom_box_type kind = getZoomBoxStyle();
  bool fitted = false;
  if (kind != zoom_box_none) {
    int d = 0, h = 0;
    getCanvasSize(d, h);
    const int wp = d - y2Axis.axisPosition, hp = h - xAxis.axisPosition;
    if (zoomBoxX0 > zoomBoxX1) std::swap(zoomBoxX0, zoomBoxX1);
    if (zoomBoxY0 > zoomBoxY1) std::swap(zoomBoxY0, zoomBoxY1);
    // Keeps a zero side from reaching the divisions in the two unzoom methods.
    const bool wide = zoomBoxX1 - zoomBoxX0 >= 1, tall = zoomBoxY1 - zoomBoxY0 >= 1;
    const double x0 = xAxis.pixelToValue(zoomBoxX0), x1 = xAxis.pixelToValue(zoomBoxX1);
    const double a0 = y1Axis.pixelToValue(zoomBoxY0), a1 = y1Axis.pixelToValue(zoomBoxY1);
    const double b0 = y2Axis.pixelToValue(zoomBoxY0), b1 = y2Axis.pixelToValue(zoomBoxY1);
    // Axes that the kind leaves alone are passed their shown range, since fitPrintMessage wants
    // all of them.
    const double px0 = xAxis.minValue, px1 = xAxis.maxValue, pa0 = y1Axis.minValue, pa1 = y1Axis.maxValue,
                 pb0 = y2Axis.minValue, pb1 = y2Axis.maxValue;
    double ox0 = px0, ox1 = px1, oa0 = pa0, oa1 = pa1, ob0 = pb0, ob1 = pb1;
    if (wide) zoomToBoxUnzoomX(ox0, ox1, wp, hp);
    if (tall) zoomToBoxUnzoomY(oa0, oa1, ob0, ob1, wp, hp);
    auto apply = [&](double xs, double xe, double ys, double ye, double zs, double ze) {
      fitPrintMessage(xs, xe, ys, ye, zs, ze, true, true);
      fitted = true;
    };
    switch (kind) {
      case zoom_box_in:
        if (wide && tall) apply(x0, x1, a0, a1, b0, b1);
        break;
      case zoom_box_out:
        if (wide && tall) apply(ox0, ox1, oa0, oa1, ob0, ob1);
        break;
      case zoom_box_x:
        if (wide) apply(x0, x1, pa0, pa1, pb0, pb1);
        break;
      case zoom_box_out_x:
        if (wide) apply(ox0, ox1, pa0, pa1, pb0, pb1);
        break;
      case zoom_box_y:
        if (tall) apply(px0, px1, a0, a1, b0, b1);
        break;
      case zoom_box_out_y:
        if (tall) apply(px0, px1, oa0, oa1, ob0, ob1);
        break;
      case zoom_box_y0:
        if (tall) apply(px0, px1, a0, a1, pb0, pb1);
        break;
      case zoom_box_out_y0:
        if (tall) apply(px0, px1, oa0, oa1, pb0, pb1);
        break;
      case zoom_box_y1:
        if (tall) apply(px0, px1, pa0, pa1, b0, b1);
        break;
      case zoom_box_out_y1:
        if (tall) apply(px0, px1, pa0, pa1, ob0, ob1);
        break;
      default: break;
    }
    // The cursors keep their x values: their lines move to them in the new view.
    if (fitted) updateLegendAxesAndRulers(false);
    fullRedraw();
  }
  // Also reached when nothing was fitted, so a box that is too small is closed as well.
  zoomBoxStyle = zoom_box_auto;
  flagZoomBoxPending = false;
  return fitted;
}
