/*
 * Measures an annotation's label, decides whether its figure touches the visible range, and draws
 * both. drawMaxWidth drives the sequence: computeTextDimensions comes first because label
 * placement needs textWidth and textHeight, then checkIfAnnotationIsDrawn, then the draw method of
 * the type. Figures are mainly drawn in curve values through the drawer, while labels, shifts and
 * connectors are computed in pixels. The length of dataPoints tells most draw methods whether a
 * stored label shift exists. Drawing changes the object: the measured size and wrapped text are
 * kept for later draws, and a Text annotation writes its corrected position back.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/decorations/plotPixel.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/wxPlotDrawer.h"

namespace singlePlotWidgetAnnotations {

namespace {

// A mapped position truncated toward zero (saturating far outside).
int annotationPixel(double pixel) { return plotPixel::saturate(pixel); }

// A shift entry counts as set unless it is exactly 0 (NaN counts as set).
bool annotationShifted(double sx, double sy) { return !(sx == 0 && sy == 0); }

// Where a too wide line breaks: the length of the part that stays on the
// line and where the rest starts. A blank at the break is dropped; a
// comma or ")" stays at the end of its line; a cut keeps both halves.
void annotationBreakLine(const std::string& line, size_t room, size_t& keep, size_t& rest) {
  // The line must not be empty, or size() - 1 would wrap around; the caller passes lines of at
  // least two bytes. The search includes index p itself, because a blank there still leaves p
  // characters on the line.
  const size_t p = std::min(room, line.size() - 1);
  size_t found = std::string::npos;
  for (size_t i = std::min(p, line.size() - 1) + 1; i-- > 0;) {
    const char c = line[i];
    if (c == ' ' || c == ',' || c == ')') {
      found = i;
      break;
    }
  }
  // A break character in the first half is refused so that no line gets needlessly short. With p =
  // 10, a blank at index 7 keeps 7 characters and the rest starts at 8; a comma at 7 keeps 8; a
  // blank at 4 is ignored and the line is cut at 10.
  if (found != std::string::npos && found >= p / 2) {
    if (line[found] == ' ') {
      keep = found, rest = found + 1;
    } else {
      keep = rest = found + 1;
    }
    // Falls through to the cut when the break would leave an empty line or an empty rest, for
    // example when the break character is the last one.
    if (keep > 0 && rest < line.size()) return;
  }
  // A cut: never inside a UTF-8 sequence, never an empty line.
  size_t cut = std::max<size_t>(p, 1);
  while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
  // rest is at least 1 on both ways out, which is what lets the caller's loop end.
  keep = rest = cut;
}

}  // namespace

// ---- measuring

void wxAnnotation::computeTextDimensions(gtkOxMemoryDrawContextInverted& dc, int maxWidth) {
  // -1 is the only sign of an unmeasured label. After a change of the text, or to apply another
  // maxWidth, the size has to be reset first, otherwise the old box and line breaks stay.
  if (textWidth != -1) return;
  wrappedText.clear();
  // An empty text counts as measured with size 0, without the margin of 4 added below.
  if (text.empty()) {
    textWidth = textHeight = 0;
    return;
  }
  int w = 0, h = 0;
  dc.getDcMultilineTextExtent(text, w, h);
  // A maxWidth of 0 or less turns wrapping off.
  if (w > maxWidth && maxWidth > 0) {
    // Untrimmed: a wrapped label keeps the blanks of its own lines.
    std::vector<std::string> lines;
    // The user's own line breaks survive: the lines are wrapped one by one and joined again with a
    // newline between them.
    text.splitString(lines);
    std::string wrapped;
    for (size_t n = 0; n < lines.size(); ++n) {
      std::string line = lines[n];
      int m = 0, lineHeight = 0;
      dc.getDcMultilineTextExtent(ox3::cOxString(line), m, lineHeight);
      while (m > maxWidth && line.size() > 1) {
        // Estimates from the average character width how many bytes fit. 150 bytes measuring 1500
        // pixels with maxWidth 1000 give room 100. Since m exceeds a positive maxWidth here, the
        // divisor is not 0 and room stays below the line length.
        const size_t room = static_cast<size_t>(static_cast<long long>(maxWidth) * line.size() / m);
        size_t keep = 0, rest = 0;
        annotationBreakLine(line, room, keep, rest);
        wrapped += line.substr(0, keep);
        wrapped += '\n';
        // Only the rest is measured again. It loses at least one byte per pass, so the loop ends
        // even when a single character is wider than maxWidth.
        line.erase(0, rest);
        dc.getDcMultilineTextExtent(ox3::cOxString(line), m, lineHeight);
      }
      wrapped += line;
      if (n + 1 < lines.size()) wrapped += '\n';
    }
    wrappedText = wrapped;
    // The first extent belonged to the unbroken text; the box needs the width and height of the
    // wrapped one.
    dc.getDcMultilineTextExtent(wrappedText, w, h);
  }
  // Leaves 2 pixels on each side of the text, matching the offsets in drawLabelBox.
  textWidth = w + 4;
  textHeight = h + 4;
}

// ---- visibility

bool wxAnnotation::checkIfAnnotationIsDrawn(double xMin, double xMax, double yMin, double yMax, int yEndPixel,
                                            double crossX, double crossY) const {
  const std::vector<double>& d = dataPoints;
  switch (type) {
    case annotation_none:
    case annotation_text: return true;
    case annotation_point:
    case annotation_tangent:
      if (d.size() < (type == annotation_point ? 2u : 3u)) return false;
      return xMin <= d[0] && d[0] <= xMax && yMin <= d[1] && d[1] <= yMax;
    // y is already a pixel row, so it is compared with the rows 0 to yEndPixel and not with yMin
    // and yMax.
    case annotation_integer_y_point: {
      if (d.size() < 2) return false;
      const int row = annotationPixel(d[1]);
      return xMin <= d[0] && d[0] <= xMax && 0 <= row && row <= yEndPixel;
    }
    case annotation_delta:
    case annotation_delta_reference:
    case annotation_delta_x:
    case annotation_delta_x_reference:
    case annotation_rise_time:
    case annotation_fall_time:
      // Tests whether the rectangle spanned by the two points overlaps the range, so a figure with
      // both points outside can still count. With x from 2 to 20 and a visible range of 5 to 10,
      // the x test passes.
      if (d.size() < 4) return false;
      return xMin <= std::max(d[0], d[2]) && xMax >= std::min(d[0], d[2]) && yMin <= std::max(d[1], d[3]) &&
             std::min(d[1], d[3]) <= yMax;
    case annotation_difference:
    case annotation_deviation:
      if (d.size() < 3) return false;
      return xMin < d[0] && d[0] < xMax && yMin - 2 * crossX <= std::max(d[1], d[2]) &&
             std::min(d[1], d[2]) <= yMax + 2 * crossX;
    case annotation_x_interval:
      if (d.size() < 3) return false;
      return yMin < d[2] && d[2] < yMax && xMin - 2 * crossY <= std::max(d[0], d[1]) &&
             xMax + 2 * crossY >= std::min(d[0], d[1]);
    default:
      // Type numbers without a case of their own land here and count as visible. For
      // interpolations the first point is at entries 3 and 4, behind the shift and the curve
      // index.
      if (!checkIsInterpolation()) return true;
      if (d.size() < 5) return false;
      return xMin <= d[3] && d[3] <= xMax && yMin <= d[4] && d[4] <= yMax;
  }
}

// ---- connectors and label

void wxAnnotation::drawLineToRectangle(gtkOxMemoryDrawContextInverted& dc, int px, int py, int L, int B, int W,
                                       int Ht) const {
  // The sides are tested in x first, so a point both left of and below the box connects to the
  // left side. For a box with L 50, B 20, W 40, Ht 10, the point (10, 0) connects to (50, 25) and
  // (60, 0) to (70, 20). A point exactly on the border gets no line.
  int tx = 0, ty = 0;
  if (px < L)
    tx = L, ty = B + Ht / 2;
  else if (px > L + W)
    tx = L + W, ty = B + Ht / 2;
  else if (py < B)
    tx = L + W / 2, ty = B;
  else if (py > B + Ht)
    tx = L + W / 2, ty = B + Ht;
  else
    return;
  dc.dLine(px, py, tx, ty);
}

// Starts the connector at the height on the vertical line closest to the middle of the box. For a
// line from 10 to 40, a box middle of 55 gives the start 40, 25 gives 25, and 5 gives 10.
void wxAnnotation::drawLineFromverticalLineToRectangle(gtkOxMemoryDrawContextInverted& dc, int x, int y1, int y2, int L,
                                                       int B, int W, int Ht) const {
  if (y1 > y2) std::swap(y1, y2);
  const int middle = B + Ht / 2;
  const int start = y2 < middle ? y2 : std::max(middle, y1);
  drawLineToRectangle(dc, x, start, L, B, W, Ht);
}

void wxAnnotation::drawTextToDC(gtkOxMemoryDrawContextInverted& dc, drawer_type&, int x, int y) {
  dc.dText(labelText(), x, y);
}

void wxAnnotation::drawLabelBox(gtkOxMemoryDrawContextInverted& dc, int L, int B) const {
  // The rectangle is given by its bottom row but the text by its top one, hence the added height.
  // The size must have been measured before.
  dc.dRectangle(L, B, textWidth, textHeight);
  dc.dText(labelText(), L + 2, B + textHeight - 2);
}

// ---- figures

void wxAnnotation::drawMaxWidth(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer, int maxWidth) {
  // Must precede the visibility test and the figures: the Text type limits its position by the
  // measured size, and the other types center or stack their label with it.
  computeTextDimensions(dc, maxWidth);
  // Interpolations skip the test because their later points may be visible while the first one is
  // not; their draw method checks the entries itself.
  if (!checkIsInterpolation() &&
      !checkIfAnnotationIsDrawn(drawer.xClipMin, drawer.xClipMax, drawer.yClipMin, drawer.yClipMax,
                                drawer.yAxis->clipEndPixel, drawer.xAxis->getDoubleCrossSize(),
                                drawer.yAxis->getDoubleCrossSize()))
    return;
  switch (type) {
    case annotation_text: drawTextAnnotation(dc, drawer); break;
    case annotation_point: drawPointAnnotation(dc, drawer); break;
    case annotation_integer_y_point: drawIntegerYPointAnnotation(dc, drawer); break;
    // The last argument is the number of extra entries before the label shift. Types 5 and 7 hold
    // the reference curve index and part at 4 and 5, which moves the shift to 6 and the anchor to
    // 8.
    case annotation_delta: drawDeltaAnnotation(dc, drawer, 0); break;
    case annotation_delta_reference: drawDeltaAnnotation(dc, drawer, 2); break;
    case annotation_delta_x: drawDeltaXAnnotation(dc, drawer, 0); break;
    case annotation_delta_x_reference: drawDeltaXAnnotation(dc, drawer, 2); break;
    case annotation_difference:
    case annotation_deviation: drawDifferenceAnnotation(dc, drawer); break;
    case annotation_x_interval: drawXIntervalAnnotation(dc, drawer); break;
    case annotation_tangent: drawTangentLineAnnotation(dc, drawer); break;
    case annotation_rise_time: drawRiseTimeAnnotation(dc, drawer); break;
    case annotation_fall_time: drawFallTimeAnnotation(dc, drawer); break;
    default:
      if (checkIsInterpolation()) drawInterpolationAnnotation(dc, drawer);
      break;
  }
}

void wxAnnotation::drawTextAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  if (dataPoints.size() < 2) return;
  const wxSinglePlotWidgetAxis& x = *drawer.xAxis;
  const wxSinglePlotWidgetAxis& y = *drawer.yAxis;
  // These are references, so the limits below permanently move the annotation. With clipEndPixel
  // 500 and a width of 120, a left of 450 becomes 380 and stays there when the plot grows again.
  double& left = dataPoints[0];
  double& top = dataPoints[1];
  if (left + textWidth > x.clipEndPixel) left = x.clipEndPixel - textWidth;
  // Tested after the right edge, so a label wider than the plot starts at its left edge. In the
  // same way the bottom limit wins over the top one for a label that is too high.
  if (left < x.clipStartPixel) left = x.clipStartPixel;
  if (top > y.clipEndPixel) top = y.clipEndPixel;
  if (top < y.clipStartPixel + textHeight) top = y.clipStartPixel + textHeight;
  drawLabelBox(dc, annotationPixel(left) + 3, annotationPixel(top) - textHeight);
}

void wxAnnotation::drawMovableLabel(gtkOxMemoryDrawContextInverted& dc, int px, int py, int L, int B,
                                    size_t offset) const {
  // The shift is in pixels, so a moved label keeps its screen distance from the point when the
  // axis scale changes. Without the two entries the box stays at its default place and has no
  // connector.
  if (dataPoints.size() >= offset + 2) {
    L = annotationPixel(L + dataPoints[offset]);
    B = annotationPixel(B + dataPoints[offset + 1]);
    drawLineToRectangle(dc, px, py, L, B, textWidth, textHeight);
  }
  drawLabelBox(dc, L, B);
}

void wxAnnotation::drawPointAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  if (dataPoints.size() < 2 || !drawer.checkAndSafeDrawBox(&dataPoints[0], &dataPoints[1], 2)) return;
  // Read directly after the marker call, and only when it succeeded, so that label and connector
  // start from the marker's pixel.
  const int px = drawer.curPixelX, py = drawer.curPixelY;
  drawMovableLabel(dc, px, py, px + 3, py - textHeight / 2, 2);
}

void wxAnnotation::drawIntegerYPointAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  if (dataPoints.size() < 2) return;
  const int px = annotationPixel(drawer.xAxis->valueToPixel(dataPoints[0]));
  // Not mapped through the y axis: the row is fixed on the screen while x follows the curve.
  const int py = annotationPixel(dataPoints[1]);
  int L = px + 3, B = py - textHeight / 2;
  if (dataPoints.size() >= 4) {
    L = annotationPixel(px + 3 + dataPoints[2]);
    B = annotationPixel(py + dataPoints[3] - textHeight / 2);
    drawLineToRectangle(dc, px, py, L, B, textWidth, textHeight);
  }
  drawLabelBox(dc, L, B);
}

void wxAnnotation::drawDeltaAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer, unsigned k) {
  const std::vector<double>& d = dataPoints;
  if (d.size() < 4) return;
  const wxSinglePlotWidgetAxis& xAxis = *drawer.xAxis;
  const wxSinglePlotWidgetAxis& yAxis = *drawer.yAxis;
  double x1 = d[0], y1 = d[1], x2 = d[2], y2 = d[3];
  // Orders the points by x, each y moving with its x. The limit for xv below relies on x1 <= x2.
  if (x2 < x1) std::swap(x1, x2), std::swap(y1, y2);
  double xl = (x1 + x2) / 2, yl = (y1 + y2) / 2, xv = xl;
  if (d.size() >= k + 8) {
    // The anchor is in curve values and the shift in pixels, so the sum is formed in pixels and
    // converted back.
    xl = xAxis.pixelToValue(annotationPixel(xAxis.valueToPixel(d[k + 6]) + d[k + 4]));
    yl = yAxis.pixelToValue(annotationPixel(yAxis.valueToPixel(d[k + 7]) + d[k + 5]));
    // The vertical line stays between the points even when the label is dragged past them. With x
    // from 2 to 6 and a label at 9, it stands at 6 and the connector bridges the remaining
    // distance.
    xv = std::min(std::max(xl, x1), x2);
  }
  // Clipped only after the label position is known; clipping earlier would let the default
  // midpoint wander when zooming.
  x1 = std::max(x1, drawer.xClipMin);
  x2 = std::min(x2, drawer.xClipMax);
  y1 = std::min(std::max(y1, drawer.yClipMin), drawer.yClipMax);
  y2 = std::min(std::max(y2, drawer.yClipMin), drawer.yClipMax);
  drawer.checkAndSafeDrawBox(&x1, &y1, 2);
  drawer.checkAndSafeDrawBox(&x2, &y2, 2);
  // The figure is a step: a horizontal line from each point to xv, joined there by the vertical
  // one.
  drawer.drawLine(x1, y1, xv, y1);
  drawer.drawLine(x2, y2, xv, y2);
  drawer.drawLine(xv, y1, xv, y2);
  const int L = annotationPixel(xAxis.valueToPixel(xl) + 3);
  const int B = annotationPixel(yAxis.valueToPixel(yl)) - textHeight / 2;
  drawLineFromverticalLineToRectangle(dc, annotationPixel(xAxis.valueToPixel(xv)),
                                      annotationPixel(yAxis.valueToPixel(y1)), annotationPixel(yAxis.valueToPixel(y2)),
                                      L, B, textWidth, textHeight);
  drawLabelBox(dc, L, B);
}

void wxAnnotation::drawDeltaXAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer, unsigned k) {
  const std::vector<double>& d = dataPoints;
  if (d.size() < 4) return;
  const wxSinglePlotWidgetAxis& xAxis = *drawer.xAxis;
  const wxSinglePlotWidgetAxis& yAxis = *drawer.yAxis;
  // The bar lies at the height of the second point; the y of the first one is not used for
  // drawing.
  const double xLow = std::min(d[0], d[2]), xHigh = std::max(d[0], d[2]), y = d[3];
  const double m = 2 * yAxis.getDoubleCrossSize();
  // Needed besides the test in drawMaxWidth, which looks at both y values. With a visible y range
  // of 0 to 10, y values of 5 and 20 pass there, but the bar at 20 is left out here together with
  // its label.
  if (!(drawer.yClipMin < y && y < drawer.yClipMax && xHigh >= drawer.xClipMin - m && xLow <= drawer.xClipMax + m))
    return;
  const double a = std::max(xLow, drawer.xClipMin), b = std::min(xHigh, drawer.xClipMax);
  drawer.drawLine(a, y - m, a, y + m);
  drawer.drawLine(b, y - m, b, y + m);
  drawer.drawLine(a, y, b, y);
  // Uses the unclipped ends, so the label marks the true middle of the interval even when part of
  // it is outside the plot.
  const int midX = annotationPixel(xAxis.valueToPixel((xLow + xHigh) / 2));
  const int row = annotationPixel(yAxis.valueToPixel(y));
  // A shift of exactly 0, 0 is treated like a missing one: the anchor is ignored and the label
  // sits 3 pixels above the middle of the bar.
  if (d.size() >= k + 8 && annotationShifted(d[k + 4], d[k + 5])) {
    const int L = annotationPixel(xAxis.valueToPixel(d[k + 6]) + d[k + 4]);
    const int B = annotationPixel(yAxis.valueToPixel(d[k + 7]) + d[k + 5] + 3);
    drawLineToRectangle(dc, midX, row, L, B, textWidth, textHeight);
    drawLabelBox(dc, L, B);
  } else {
    drawLabelBox(dc, midX, row + 3);
  }
}

void wxAnnotation::drawDifferenceAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  const std::vector<double>& d = dataPoints;
  if (d.size() < 3) return;
  const double cx = drawer.xAxis->getDoubleCrossSize();
  const double x = std::max(d[0], drawer.xClipMin);
  const double yLow = std::min(d[1], d[2]), yHigh = std::max(d[1], d[2]);
  const double g = std::max(yLow, drawer.yClipMin), h = std::min(yHigh, drawer.yClipMax);
  // r is the middle of the full span, not of the clipped one. For a Deviation it is the y of the
  // point itself: levels 8 and 12 give 10, marked below by a shorter tick.
  const double m = 2 * cx, r = (yLow + yHigh) / 2;
  drawer.drawLine(x - m, g, x + m, g);
  drawer.drawLine(x - m, h, x + m, h);
  drawer.drawLine(x, g, x, h);
  if (type == annotation_deviation) drawer.drawLine(x - cx, r, x + cx, r);
  const int px = annotationPixel(drawer.xAxis->valueToPixel(x));
  const int py = annotationPixel(drawer.yAxis->valueToPixel(r));
  drawMovableLabel(dc, px, py, px + 3, py - textHeight / 2, 3);
}

void wxAnnotation::drawXIntervalAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  const std::vector<double>& d = dataPoints;
  if (d.size() < 3) return;
  // Unlike a Delta X, both x values come first and the bar's height is entry 2, which puts the
  // shift at entries 3 and 4.
  const double xLow = std::min(d[0], d[1]), xHigh = std::max(d[0], d[1]), y = d[2];
  const double m = 2 * drawer.yAxis->getDoubleCrossSize();
  if (!(drawer.yClipMin < y && y < drawer.yClipMax && xHigh >= drawer.xClipMin - m && xLow <= drawer.xClipMax + m))
    return;
  const double a = std::max(xLow, drawer.xClipMin), b = std::min(xHigh, drawer.xClipMax);
  drawer.drawLine(a, y - m, a, y + m);
  drawer.drawLine(b, y - m, b, y + m);
  drawer.drawLine(a, y, b, y);
  const int midX = annotationPixel(drawer.xAxis->valueToPixel((xLow + xHigh) / 2));
  const int row = annotationPixel(drawer.yAxis->valueToPixel(y));
  int L = midX, B = row + 3;
  if (d.size() >= 5) {
    L = annotationPixel(L + d[3]);
    B = annotationPixel(B + d[4]);
    drawLineToRectangle(dc, midX, row, L, B, textWidth, textHeight);
  }
  drawLabelBox(dc, L, B);
}

void wxAnnotation::drawTangentLineAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  const std::vector<double>& d = dataPoints;
  if (d.size() < 3 || !drawer.checkAndSafeDrawBox(&d[0], &d[1], 2)) return;
  const int px = drawer.curPixelX, py = drawer.curPixelY;
  // A length in pixels, so the tangent looks equally long at every gradient and zoom.
  const int half = 10 * drawer.yAxis->getCrossSize();
  const int kind = std::fpclassify(d[2]);
  // An infinite gradient or NaN gives no usable angle and is drawn as a vertical line instead.
  if (kind == FP_NORMAL || kind == FP_ZERO) {
    const wxSinglePlotWidgetAxis& xAxis = *drawer.xAxis;
    // Turns the gradient into a slope on the screen. With gradient 2, 0.5 x units per pixel and 1
    // pixel per y unit the slope is 1, so the line rises at 45 degrees and a half of 30 gives dx =
    // dy = 21.2. On a logarithmic x axis the step per pixel depends on the position, hence px.
    const double perXPixel = xAxis.flagLogarithmic ? xAxis.toDoubleDistanceLog(px, d[2]) : d[2] * xAxis.valuePerPixel;
    const double angle = std::atan(perXPixel * drawer.yAxis->pixelPerValue);
    const double dx = std::cos(angle) * half, dy = std::sin(angle) * half;
    dc.dLine(annotationPixel(px - dx), annotationPixel(py - dy), annotationPixel(px + dx), annotationPixel(py + dy));
  } else {
    dc.dLine(px, py - half, px, py + half);
  }
  drawMovableLabel(dc, px, py, px + 3, py - textHeight / 2, 3);
}

namespace {

// The two points of an edge: (xa, ya) the one with the larger x (the
// second on a tie), (xc, yc) the other.
void annotationEdgePoints(const std::vector<double>& d, double& xa, double& ya, double& xc, double& yc) {
  // Reads entries 0 to 3 untested; the callers check the size first.
  if (d[0] > d[2])
    xa = d[0], ya = d[1], xc = d[2], yc = d[3];
  else
    xa = d[2], ya = d[3], xc = d[0], yc = d[1];
}

}  // namespace

void wxAnnotation::drawRiseTimeAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  if (dataPoints.size() < 4) return;
  double xa = 0, ya = 0, xc = 0, yc = 0;
  annotationEdgePoints(dataPoints, xa, ya, xc, yc);
  // Draws a triangle with its corner at the x of the right point and the y of the left one. For
  // (1, 0) and (3, 5) the base runs at 0 from 1 to 3 and the upright at 3 from 0 to 5.
  drawer.drawLine(xc, yc, xa, yc);
  drawer.drawLine(xa, ya, xc, yc);
  drawer.drawLine(xa, ya, xa, yc);
  const double g = drawer.xAxis->valueToPixel((xa + xc) / 2), h = drawer.yAxis->valueToPixel(yc);
  const int px = annotationPixel(g + 3), py = annotationPixel(h);
  // The base of a rising edge is its lower side, so the label goes below it, clear of the
  // triangle.
  drawMovableLabel(dc, px, py, px, py - textHeight - 3, 4);
}

void wxAnnotation::drawFallTimeAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  if (dataPoints.size() < 4) return;
  double xa = 0, ya = 0, xc = 0, yc = 0;
  annotationEdgePoints(dataPoints, xa, ya, xc, yc);
  // The same triangle, but for a falling edge the horizontal side at the left point's y is the
  // upper one, so the label goes above it.
  drawer.drawLine(xa, yc, xc, yc);
  drawer.drawLine(xc, yc, xa, ya);
  drawer.drawLine(xa, yc, xa, ya);
  const double g = drawer.xAxis->valueToPixel((xa + xc) / 2), h = drawer.yAxis->valueToPixel(yc);
  const int px = annotationPixel(g + 3), py = annotationPixel(h);
  drawMovableLabel(dc, px, py, px, py + 3, 4);
}

void wxAnnotation::drawInterpolationAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) {
  const std::vector<double>& d = dataPoints;
  // Three leading numbers plus complete x, y pairs make an odd count; an even one means half a
  // point.
  if (d.size() < 5 || d.size() % 2 == 0) return;
  // The first point is drawn last so that the pixel position read afterwards is its own, from
  // which the label hangs. A later point that cannot be drawn does not stop the others.
  for (size_t i = 5; i + 1 < d.size(); i += 2) drawer.checkAndSafeDrawBox(&d[i], &d[i + 1], 2);
  if (!drawer.checkAndSafeDrawBox(&d[3], &d[4], 2)) return;
  const int px = drawer.curPixelX, py = drawer.curPixelY;
  // Here the shift is at entries 0 and 1, since the list of points behind it can grow. A shift of
  // 0, 0 draws no connector.
  const int L = annotationPixel(d[0] + px + 3), B = annotationPixel(d[1] + py - textHeight / 2);
  if (annotationShifted(d[0], d[1])) drawLineToRectangle(dc, px, py, L, B, textWidth, textHeight);
  drawLabelBox(dc, L, B);
}

}  // namespace singlePlotWidgetAnnotations
