/*
 * Computes the pixel box of an annotation's label and maintains the label's stored shift. All
 * state sits in dataPoints, whose layout depends on the type: usually the curve points come first,
 * then a pixel shift pair, and for the deltas also an anchor pair. getBBox reads that layout,
 * checkIsInBBox tests a pixel against its result, and the shift functions write it, so the indexes
 * in their switches must agree. A vector too short to hold the shift is accepted and counts as
 * unshifted.
 */
#include <algorithm>
#include <vector>

#include "viewer/decorations/plotPixel.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"

namespace singlePlotWidgetAnnotations {

namespace {

// Pixel positions go through here before they become int, because converting a double outside the
// int range is undefined behaviour.
int geometryPixel(double pixel) { return plotPixel::saturate(pixel); }

// The label anchor of a Delta (types 4, 5) or Delta X (6, 7): the stored
// anchor, else the middle of the points (Delta X: at the second level).
void geometryDeltaAnchor(const std::vector<double>& d, unsigned k, bool deltaX, double& ax, double& ay) {
  // Needs at least four entries, which getBBox checks first. Points (10, 2) and (30, 6) without a
  // stored anchor give (20, 4) for a Delta and (20, 6) for a Delta X.
  if (d.size() >= k + 8) {
    ax = d[k + 6], ay = d[k + 7];
  } else {
    ax = (d[0] + d[2]) / 2;
    ay = deltaX ? d[3] : (d[1] + d[3]) / 2;
  }
}

}  // namespace

void wxAnnotation::getBBox(int& left, int& bottom, int& right, int& top, const wxSinglePlotWidgetAxis& xAxis,
                           const wxSinglePlotWidgetAxis& yAxis) const {
  // An early return on too few entries leaves this empty box, which contains no pixel in
  // checkIsInBBox.
  left = bottom = right = top = 0;
  const std::vector<double>& d = dataPoints;
  const int half = textHeight / 2;
  auto mapX = [&](double v) { return xAxis.valueToPixel(v); };
  auto mapY = [&](double v) { return yAxis.valueToPixel(v); };
  int L = 0, B = 0;
  size_t shiftAt = 0, shiftFrom = 0;  // the shift entries and the count that holds them
  switch (type) {
    case annotation_text:
      if (d.size() < 2) return;
      // The stored position is already in pixels and marks the top of the text, so the box reaches
      // down from it by textHeight.
      L = geometryPixel(d[0]) + 3, B = geometryPixel(d[1]) - textHeight;
      break;
    case annotation_point:
    case annotation_integer_y_point:
      if (d.size() < 2) return;
      L = geometryPixel(mapX(d[0]) + 3);
      // An integer y point keeps its y as a pixel position, so only the other type is mapped
      // through the axis.
      B = geometryPixel((type == annotation_point ? mapY(d[1]) : d[1]) - half);
      shiftAt = 2, shiftFrom = 4;
      break;
    case annotation_delta:
    case annotation_delta_reference:
    case annotation_delta_x:
    case annotation_delta_x_reference: {
      if (d.size() < 4) return;
      // The reference variants keep their shift and anchor two entries later: the shift is at 4
      // and 5 or at 6 and 7, the anchor right behind it.
      const unsigned k = (type == annotation_delta || type == annotation_delta_x) ? 0 : 2;
      const bool deltaX = type == annotation_delta_x || type == annotation_delta_x_reference;
      double ax = 0, ay = 0;
      geometryDeltaAnchor(d, k, deltaX, ax, ay);
      if (deltaX)
        L = geometryPixel(mapX(ax)), B = geometryPixel(mapY(ay)) + 3;
      else
        L = geometryPixel(mapX(ax) + 3), B = geometryPixel(mapY(ay)) - half;
      shiftAt = k + 4, shiftFrom = k + 8;
      break;
    }
    case annotation_difference:
    case annotation_deviation:
      if (d.size() < 3) return;
      L = geometryPixel(mapX(d[0]) + 3), B = geometryPixel(mapY((d[1] + d[2]) / 2)) - half;
      shiftAt = 3, shiftFrom = 5;
      break;
    case annotation_x_interval:
      if (d.size() < 3) return;
      // The label starts at the middle of the interval, 3 pixels above its level.
      L = geometryPixel(mapX((d[0] + d[1]) / 2)), B = geometryPixel(mapY(d[2])) + 3;
      shiftAt = 3, shiftFrom = 5;
      break;
    case annotation_tangent:
      if (d.size() < 3) return;
      L = geometryPixel(mapX(d[0]) + 3), B = geometryPixel(mapY(d[1]) - half);
      shiftAt = 3, shiftFrom = 5;
      break;
    case annotation_rise_time:
    case annotation_fall_time:
      if (d.size() < 4) return;
      L = geometryPixel(mapX((d[0] + d[2]) / 2) + 3);
      // A rise time label ends 3 pixels below the level of the first point, a fall time label
      // starts 3 pixels above it. With the level at pixel 100 and a text height of 12, the bottoms
      // are 85 and 103.
      B = type == annotation_rise_time ? geometryPixel(mapY(d[1]) - 3) - textHeight : geometryPixel(mapY(d[1]) + 3);
      shiftAt = 4, shiftFrom = 6;
      break;
    default:
      if (!checkIsInterpolation() || d.size() < 5) return;
      L = geometryPixel(mapX(d[3]) + 3), B = geometryPixel(mapY(d[4]) - half);
      // Interpolations are the exception in the layout: the shift pair comes first and the label
      // hangs on the first point, at 3 and 4.
      shiftAt = 0, shiftFrom = 2;
      break;
  }
  // Text leaves shiftFrom at 0 because its position already includes every move. A point with only
  // two entries skips this too.
  if (shiftFrom > 0 && d.size() >= shiftFrom) {
    L = geometryPixel(L + d[shiftAt]);
    B = geometryPixel(B + d[shiftAt + 1]);
  }
  left = L, bottom = B, right = L + textWidth, top = B + textHeight;
}

bool wxAnnotation::checkIsInBBox(int px, int py, const wxSinglePlotWidgetAxis& xAxis,
                                 const wxSinglePlotWidgetAxis& yAxis) const {
  int left = 0, bottom = 0, right = 0, top = 0;
  getBBox(left, bottom, right, top, xAxis, yAxis);
  // Right and top are exclusive. The check whether the annotation is drawn runs only for a pixel
  // inside the box.
  if (!(left <= px && px < right && bottom <= py && py < top)) return false;
  return checkIfAnnotationIsDrawn(xAxis.clipMinValue, xAxis.clipMaxValue, yAxis.clipMinValue, yAxis.clipMaxValue,
                                  yAxis.clipEndPixel, xAxis.getDoubleCrossSize(), yAxis.getDoubleCrossSize());
}

void wxAnnotation::updateIntegerShift(int dx, int dy, const wxSinglePlotWidgetAxis& xAxis,
                                      const wxSinglePlotWidgetAxis& yAxis) {
  std::vector<double>& d = dataPoints;
  // Grows a short vector with zeros first, so the first move starts from a shift of 0. A point (x,
  // y) moved by (5, -2) becomes (x, y, 5, -2).
  auto shift = [&](size_t count, size_t at) {
    if (d.size() < count) d.resize(count, 0.0);
    d[at] += dx;
    d[at + 1] += dy;
  };
  switch (type) {
    case annotation_none: return;
    case annotation_text:
      // Text has no separate shift; the move changes its pixel position itself.
      if (d.size() >= 2) d[0] += dx, d[1] += dy;
      return;
    case annotation_point:
    case annotation_integer_y_point: return shift(4, 2);
    case annotation_difference:
    case annotation_deviation:
    case annotation_x_interval:
    case annotation_tangent: return shift(5, 3);
    case annotation_rise_time:
    case annotation_fall_time: return shift(6, 4);
    case annotation_delta:
    case annotation_delta_x: return updateIntegerShiftDelta(dx, dy, xAxis, yAxis, 0);
    case annotation_delta_reference:
    case annotation_delta_x_reference: return updateIntegerShiftDelta(dx, dy, xAxis, yAxis, 2);
    default:
      if (checkIsInterpolation() && d.size() >= 2) d[0] += dx, d[1] += dy;
      return;
  }
}

void wxAnnotation::updateIntegerShiftDelta(int dx, int dy, const wxSinglePlotWidgetAxis& xAxis,
                                           const wxSinglePlotWidgetAxis& yAxis, unsigned k) {
  std::vector<double>& d = dataPoints;
  if (d.size() < 4) return;
  // First move: the anchor starts at the middle of the two points, and new shift entries start at
  // 0.
  if (d.size() < k + 8) {
    d.resize(k + 8, 0.0);
    d[k + 6] = (d[0] + d[2]) / 2;
    d[k + 7] = (d[1] + d[3]) / 2;
  }
  // p is the wanted label position in pixels. The anchor follows it but stays between the two
  // points, and the shift takes up what is left. With 10 pixels per unit, points at 0 and 10,
  // anchor 5 and shift 0, a move by 70 gives p = 120; the anchor stops at 10 (pixel 100) and the
  // shift becomes 20.
  const int p = geometryPixel(dx + d[k + 4]) + geometryPixel(xAxis.valueToPixel(d[k + 6]));
  d[k + 6] = std::clamp(xAxis.pixelToValue(p), std::min(d[0], d[2]), std::max(d[0], d[2]));
  // Must come after the anchor is updated, since the remainder is measured from the new anchor.
  d[k + 4] = geometryPixel(p - xAxis.valueToPixel(d[k + 6]));
  const int q = geometryPixel(dy + d[k + 5]) + geometryPixel(yAxis.valueToPixel(d[k + 7]));
  d[k + 7] = std::clamp(yAxis.pixelToValue(q), std::min(d[1], d[3]), std::max(d[1], d[3]));
  d[k + 5] = geometryPixel(q - yAxis.valueToPixel(d[k + 7]));
}

void wxAnnotation::resetIntegerShift() {
  std::vector<double>& d = dataPoints;
  switch (type) {
    case annotation_point:
    case annotation_integer_y_point:
      // Only entries that exist are cleared; the vector keeps its length, and one without a shift
      // needs no reset.
      if (d.size() >= 4) d[2] = d[3] = 0;
      break;
    case annotation_delta:
    case annotation_delta_x:
    case annotation_delta_reference:
    case annotation_delta_x_reference: {
      const unsigned k = (type == annotation_delta || type == annotation_delta_x) ? 0 : 2;
      if (d.size() >= k + 8) {
        d[k + 4] = d[k + 5] = 0;
        // A move may have carried the anchor along with the label, so clearing the shift alone
        // would not bring the label back.
        d[k + 6] = (d[0] + d[2]) / 2;
        d[k + 7] = (d[1] + d[3]) / 2;
      }
      break;
    }
    case annotation_difference:
    case annotation_deviation:
    case annotation_x_interval:
    case annotation_tangent:
      if (d.size() >= 5) d[3] = d[4] = 0;
      break;
    case annotation_rise_time:
    case annotation_fall_time:
      if (d.size() >= 6) d[4] = d[5] = 0;
      break;
    default: break;
  }
}

}  // namespace singlePlotWidgetAnnotations
