// The ruler's value texts and labels, their placement apart from each
// other, and the drawing of the ruler.

#include <algorithm>
#include <cmath>
#include <sstream>

#include "gui/backend/gtkOxDrawContext.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/decorations/wxSinglePlotWidgetRuler.h"
#include "viewer/drawing/wxPlotDrawer.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"

namespace {

using rulerStyle = zeruZarurereConfiguration::ruler_style_type;

// The x, y, dx and dy texts of the ruler line keep a stream's default
// precision however finely the axes label; only the per-curve values
// follow their y axis.
constexpr int rulerLineDigits = 6;

// The precision counts significant digits, not decimals, because the stream keeps its default
// notation: at 6, 12.3456789 becomes 12.3457 and 1234567 becomes 1.23457e+06.
std::string rulerNumber(double v, int precision) {
  std::ostringstream out;
  out.precision(precision);
  out << v;
  return out.str();
}

// A scaled number followed by the unit when it is not 0.
std::string rulerScaledNumber(double v, int precision, const std::string& unit) {
  // A zero stands without its unit, so a prefix such as "m" never follows a bare 0. NaN compares
  // unequal to 0 and would carry the unit, which is why the per-curve callers sort NaN out first.
  return v != 0 ? rulerNumber(v, precision) + unit : rulerNumber(v, precision);
}

bool rulerAnnotationStyle(unsigned style) { return wxSinglePlotWidgetRuler::checkStyleUsesAnnotations(style); }
bool rulerNonOverlappingStyle(unsigned style) {
  return style == zeruZarurereConfiguration::ruler_values_in_non_overlapping_annotations ||
         style == zeruZarurereConfiguration::ruler_values_and_names_in_non_overlapping_annotations;
}

int rulerTextHeight(gtkOxMemoryDrawContextInverted& dc, const std::string& text) {
  int width = 0, height = 0;
  dc.getDcTextExtent(ox3::cOxString(text), width, height);
  return height;
}

// Copies the ascent of the font now selected into the context, so it has to follow setDcFont and
// precede measuring or drawing with that font.
void rulerRefreshAscent(gtkOxMemoryDrawContextInverted& dc) {
  int ascent = 0;
  dc.getDcTextAscentHeight(ascent);
  dc.setTextAscent(ascent);
}

// A label box starts this far right of the point it is drawn at.
constexpr int rulerBoxIndent = 3;
// The value labels keep this distance from the ruler line.
constexpr int rulerLabelGap = 20;
// Rows between the x axis and the ruler's x label, and between two x labels.
constexpr int rulerXLabelGap = 2;

// The shift of value labels up to `widest` wide, `gap` from the ruler
// line: right of it where they fit between left and right, else left of it
// where they fit there or find more room, and never past either edge, so a
// label is shown whole wherever the plot is wide enough for it.
int rulerLabelOffset(int xPixel, int gap, int widest, int left, int right) {
  // Both offsets count from xPixel + rulerBoxIndent, where an unshifted box starts. With xPixel
  // 100, gap 20 and widest 50, the right place covers 123 to 173; the left offset is -70 and
  // covers 33 to 83. The minimum of twice the indent keeps a left box clear of the line even when
  // gap is 0: offset -56 then covers 47 to 97.
  const int rightOffset = gap, leftOffset = -std::max(gap, 2 * rulerBoxIndent) - widest;
  // A box's right column lies one pixel beyond its width.
  const bool fitsRight = xPixel + rulerBoxIndent + rightOffset + widest < right;
  const bool fitsLeft = xPixel + rulerBoxIndent + leftOffset >= left;
  int offset = rightOffset;
  // The left side is taken when the right one is too narrow and the left either holds the label or
  // at least has more room; on a tie the label stays right.
  if (!fitsRight && (fitsLeft || xPixel - left > right - xPixel)) offset = leftOffset;
  // The right edge is applied first and the left edge last, so the left edge wins for a label
  // wider than the plot. With left 0, right 40, xPixel 20 and widest 50, this line gives -34 and
  // the next raises it to -23, which starts the box at column 0.
  offset = std::min(offset, right - 1 - widest - xPixel - rulerBoxIndent);
  return std::max(offset, left - xPixel - rulerBoxIndent);
}

// Where a text `width` wide that starts `gap` right of the ruler line
// starts instead when it would pass the right edge: as far left of it.
int rulerTextColumn(int xPixel, int gap, int width, int left, int right) {
  // With xPixel 95, gap 2, width 30 and right 120, the text would end at 127, so it starts at 63
  // and ends 2 pixels left of the line. Where that would pass the left edge, it starts at the edge
  // instead.
  if (xPixel + gap + width <= right) return xPixel + gap;
  return std::max(left, xPixel - gap - width);
}

int rulerTextWidth(gtkOxMemoryDrawContextInverted& dc, const std::string& text) {
  int width = 0, height = 0;
  dc.getDcTextExtent(ox3::cOxString(text), width, height);
  return width;
}

}  // namespace

// ---- texts and labels

void wxSinglePlotWidgetRuler::createAnnotationLabel(const wxSinglePlotWidgetData& curve, bool y2, double y, bool,
                                                    std::vector<double>& dataPoints, double scale, std::string& unit,
                                                    unsigned, unsigned, bool withDelta, unsigned entry,
                                                    unsigned pointIndex, std::string& text) const {
  // Element 0 is the caller's x and is kept. Growing the vector here is what lets createAnnotation
  // read dataPoints[0] after this call even if it was handed an empty vector.
  if (dataPoints.size() < 2) dataPoints.resize(2, 0.0);
  dataPoints[1] = y;
  text.clear();
  const bool partnerHas = withDelta && partner != nullptr && entry < partner->yValues.size();
  // A curve whose description supplies a text for this point shows that text in place of a number.
  // The partner's text for the same entry is appended as it is, since texts have no difference.
  if (curve.curveDescription.getDigitalCurveValue(text, pointIndex)) {
    std::string other;
    if (partnerHas && partner->getDigitalCurveValue(other, entry) && !other.empty()) text += " y[0]=" + other;
  } else {
    const wxSinglePlotWidgetYAxis& axis = y2 ? y2Axis : y1Axis;
    // Overrides what the caller passed. unit is a reference, so the caller sees the axis's prefix
    // afterwards, whereas scale changes just for this call.
    if (confData().normalizeValues) {
      scale = axis.labelScaleFactor;
      unit = axis.unitPrefix;
    }
    text = rulerScaledNumber(y * scale, axis.precision, unit);
    // The partner's value is taken at the same entry index and scaled alike. With scale 1000, unit
    // "m", y 0.005 and a partner value of 0.002, the text reads "5m dy=3m". A partner value of NaN
    // leaves the difference out.
    if (partnerHas && !std::isnan(partner->yValues[entry]))
      text += " dy=" + rulerScaledNumber(y * scale - scale * partner->yValues[entry], axis.precision, unit);
  }
  const unsigned style = confData().rulerStyle;
  if (style == zeruZarurereConfiguration::ruler_values_and_names_in_annotations ||
      style == zeruZarurereConfiguration::ruler_values_and_names_in_non_overlapping_annotations) {
    const std::string name = curve.curveDescription.getName();
    // The name gets a line of its own above the value, or stands alone when there is no value
    // text.
    if (!name.empty()) text = text.empty() ? name : name + "\n" + text;
  }
}

void wxSinglePlotWidgetRuler::createAnnotation(wxSinglePlotWidgetData& curve, bool y2, double y, bool imag,
                                               std::vector<double>& dataPoints, double scale, std::string& unit,
                                               unsigned, unsigned slot, bool withDelta, unsigned entry,
                                               unsigned pointIndex) {
  wxAnnotation label;
  if (!std::isnan(y)) {
    std::string text;
    createAnnotationLabel(curve, y2, y, imag, dataPoints, scale, unit, 0, 0, withDelta, entry, pointIndex, text);
    label = wxAnnotation(singlePlotWidgetAnnotations::annotation_point, {dataPoints[0], y}, ox3::cOxString(text));
  }
  // Reached for NaN too, with the empty label made above. Skipping the call would leave the label
  // of the previous position in the slot.
  curve.createRulerAnnotation(imag, slot, label);
}

std::string wxSinglePlotWidgetRuler::xValueText(double v) const {
  // Dates come before normalization, so the axis's scale and prefix do not touch them.
  if (checkIsXAxisTimeStampConvertedToDate()) return convertXAxisTimeStampToString(v);
  if (confData().normalizeValues)
    return rulerScaledNumber(v * xAxis.labelScaleFactor, rulerLineDigits, v != 0 ? xAxis.unitPrefix : std::string());
  return rulerNumber(v, rulerLineDigits);
}

// Reads partner without a test: callers must make sure there is one.
std::string wxSinglePlotWidgetRuler::xDifferenceText() const {
  const double difference = xValue - partner->xValue;
  std::string text = confData().normalizeValues
                         ? rulerScaledNumber(difference * xAxis.labelScaleFactor, rulerLineDigits, xAxis.unitPrefix)
                         : rulerNumber(difference, rulerLineDigits);
  // On a date axis the difference is a duration, not a date. The "s" follows any prefix, so 0.005
  // with scale 1000 and prefix "m" reads "5ms".
  if (checkIsXAxisTimeStampConvertedToDate()) text += "s";
  return text;
}

// Clearing flagLabelsPlaced makes the next repositionAnnotations place the value labels again;
// without it they would keep the shifts of the old position.
void wxSinglePlotWidgetRuler::buildXLabel() {
  flagLabelsPlaced = false;
  std::string text = xValueText(xValue);
  if (confData().measureDifferences && partner != nullptr && partner->flagActive) text += " dx=" + xDifferenceText();
  // The assignment below replaces the whole label, so the highlight is carried across by hand;
  // otherwise a highlighted label would lose it whenever the ruler moves.
  const bool highlighted = xLabel.flagHighlighted;
  const double ascent = confData().axisFontAscent;
  // The y given here is a pixel row and provisional: placeXLabel overwrites it before the label is
  // drawn, once the text can be measured.
  xLabel = wxAnnotation(singlePlotWidgetAnnotations::annotation_integer_y_point,
                        {xValue, double(xAxis.axisPosition) - ascent}, ox3::cOxString(text));
  xLabel.flagHighlighted = highlighted;
}

// ---- placing the labels apart

void wxSinglePlotWidgetRuler::repositionAnnotations(gtkOxMemoryDrawContextInverted& dc, int left, int bottom,
                                                    int right, int top) {
  const bool spread = rulerNonOverlappingStyle(confData().rulerStyle);
  if (!spread && !rulerAnnotationStyle(confData().rulerStyle)) return;
  // Drawing calls this method every time, and the flag limits the work to one pass until
  // buildXLabel clears it. Placement also needs the device context for measuring, so it cannot
  // happen when the ruler is moved.
  if (!flagActive || rulerType != singlePlotWidgetRuler::ruler_curves || flagLabelsPlaced) return;
  flagLabelsPlaced = true;
  // Font and ascent must be set before computeTextDimensions below, or the heights and widths
  // would belong to another font.
  dc.setDcFont(confData().annotationFont);
  rulerRefreshAscent(dc);
  if (xPixel < left || xPixel >= right) return;

  const unsigned n = static_cast<unsigned>(yPixels.size());
  // A changed entry count makes the old order useless, as it could hold indices out of range. With
  // an unchanged count the order of the previous placement is kept as the start of the sort.
  if (labelOrder.size() != n) {
    labelOrder.assign(n, 0);
    labelHeights.resize(n, 0);
    labelShifts.resize(n, 0);
    wxSinglePlotWidgetRulerSorter(yPixels, yValues, labelOrder).initPermutationVector();
  }
  labelHeights.resize(n, 0);
  labelShifts.resize(n, 0);
  // The sorter looks up a value for every row it compares, so a copy is brought to the row count
  // instead of relying on yValues having the same length.
  std::vector<double> values(yValues);
  values.resize(n, 0.0);
  if (n > 1) {
    // Insertion sort: the previous placement's order is nearly right.
    wxSinglePlotWidgetRulerSorter sorter(yPixels, values, labelOrder);
    for (unsigned i = 1; i < n; ++i)
      for (unsigned j = i; j > 0 && sorter.comp(j, j - 1); --j) sorter.swap(j, j - 1);
  }

  // The order runs from high rows to low, so the labels to place form one stretch: rows above top
  // are skipped, and the stretch ends with the first row below bottom, which is included. Rows
  // 500, 300, 200, -100, -100 with top 400 and bottom 0 give first 1 and end 4.
  unsigned first = 0;
  while (first < n && yPixels[labelOrder[first]] > top) ++first;
  unsigned end = first;
  while (end < n) {
    const bool below = yPixels[labelOrder[end]] < bottom;
    ++end;
    if (below) break;
  }

  // A ruler with a partner writes to slot 1 and one without to slot 0, so two compared rulers keep
  // separate labels on the same curve.
  const unsigned slot = partner != nullptr ? 1 : 0;
  std::vector<wxSinglePlotWidgetData>& curves = data();
  // Gives null for an entry outside the legend or with a curve index outside the plot, so each
  // user has to test it. The slots are grown to two before the pointer is taken, because growing
  // them later would invalidate it.
  auto labelOf = [&](unsigned entry) -> wxAnnotation* {
    if (entry >= legend.plotDataIndices.size() || legend.plotDataIndices[entry] >= curves.size()) return nullptr;
    wxSinglePlotWidgetData& curve = curves[legend.plotDataIndices[entry]];
    std::vector<wxAnnotation>& slots =
        legend.flagImagPart[entry] ? curve.imagRulerAnnotations : curve.realRulerAnnotations;
    if (slots.size() < 2) slots.resize(2);
    return &slots[slot];
  };
  // Without spreading, the rows need not be known: every label turns.
  if (!spread) first = 0, end = n;
  int widest = 0;
  for (unsigned k = first; k < end; ++k) {
    const unsigned entry = labelOrder[k];
    // Shifts are cleared before the null test, since the spreading below reads those of neighbours
    // even where an entry has no label.
    labelShifts[entry] = 0;
    wxAnnotation* label = labelOf(entry);
    if (label == nullptr) continue;
    label->computeTextDimensions(dc, 1000000);
    label->resetIntegerShift();
    labelHeights[entry] = label->textHeight;
    widest = std::max(widest, label->textWidth);
  }

  // Goes from the top label down, raising each one to make room for those beneath. With heights of
  // 20, top 400, bottom 0 and rows 200, 195 and 190, the shifts become 30, 15 and 0, which puts
  // the centres at 230, 210 and 190, exactly one height apart.
  for (unsigned k = first; k < end && spread; ++k) {
    const unsigned entry = labelOrder[k];
    const int q = yPixels[entry], s = labelShifts[entry], h = labelHeights[entry];
    int limit = top;
    if (k > first) {
      const unsigned above = labelOrder[k - 1];
      // The lower edge of the label above, which already has its final shift; this is why the
      // order of the walk matters.
      limit = yPixels[above] + labelShifts[above] - labelHeights[above] / 2;
    }
    // The highest row the centre may take: the label's upper edge stays under the limit and at
    // most 60 rows above its own point.
    const int upper = std::min(limit, q + s + 60) - h / 2;
    int push = 0;
    if (k + 1 < end) {
      // Looks ahead over at most nine labels. If their heights exceed the distance down to the
      // last of them, this label rises by the shortage, so a dense group starts spreading at its
      // top.
      const unsigned last = std::min(end - 1, k + 9);
      int sum = 0;
      for (unsigned m = k + 1; m <= last; ++m) sum += labelHeights[labelOrder[m]];
      const int room = (q + s) - (yPixels[labelOrder[last]] + labelShifts[labelOrder[last]]);
      if (sum > room) {
        push = sum - room;
      } else {
        const unsigned next = labelOrder[k + 1];
        // The group as a whole has room, but the next label may still be too near. With heights of
        // 20 and rows 100, 98 and 0, the first label rises by 18 to 118, leaving 20 between the
        // first two centres.
        push = std::max(0, (yPixels[next] + labelShifts[next]) + (h + labelHeights[next]) / 2 - (q + s));
      }
    } else {
      // The last label has nothing beneath it and is lifted just to bottom: row -5 with bottom 0
      // asks for 5.
      push = std::max(0, bottom - (q + s));
    }
    // When the wanted row lies above upper, the label goes to upper, which can also mean downwards
    // if the label above reaches below this point. The next line bounds that descent at 60 rows.
    const int shift = q + s + push > upper ? upper - q : s + push;
    labelShifts[entry] = std::max(shift, -60);
  }

  // One offset, taken from the widest label, serves them all, so they line up in one column on the
  // same side of the ruler.
  const int offset = rulerLabelOffset(xPixel, spread ? rulerLabelGap : 0, widest, left, right);
  for (unsigned k = first; k < end; ++k) {
    const unsigned entry = labelOrder[k];
    wxAnnotation* label = labelOf(entry);
    if (label == nullptr) continue;
    const wxSinglePlotWidgetData& curve = curves[legend.plotDataIndices[entry]];
    // Real and imaginary parts have separate axis pointers, so the axis must be picked by the same
    // flag that picked the label.
    label->updateIntegerShift(offset, labelShifts[entry], xAxis,
                              legend.flagImagPart[entry] ? *curve.imagYAxis : *curve.realYAxis);
  }
}

// ---- drawing

void wxSinglePlotWidgetRuler::drawXTexts(gtkOxMemoryDrawContextInverted& dc, bool differences) {
  std::string text = xValueText(xValue);
  if (!checkIsXAxisTimeStampConvertedToDate()) text = "x=" + text;
  const int axis = xAxis.axisPosition;
  const int left = xAxis.clipStartPixel, right = xAxis.clipEndPixel;
  if (differences) {
    const std::string delta = "dx=" + xDifferenceText();
    const int hd = rulerTextHeight(dc, delta);
    // Both texts share a column computed from the wider one, so they switch sides together near
    // the right edge.
    const int width = std::max(rulerTextWidth(dc, text), rulerTextWidth(dc, delta));
    const int column = rulerTextColumn(xPixel, 2, width, left, right);
    dc.dText(text, column, axis + hd + 15);
    dc.dText(delta, column, axis + 15);
  } else {
    dc.dText(text, rulerTextColumn(xPixel, 2, rulerTextWidth(dc, text), left, right), axis + 15);
  }
}

void wxSinglePlotWidgetRuler::placeXLabel(gtkOxMemoryDrawContextInverted& dc) {
  // Passes over a label that buildXLabel has not filled yet.
  if (xLabel.type != singlePlotWidgetAnnotations::annotation_integer_y_point || xLabel.dataPoints.size() < 2) return;
  xLabel.computeTextDimensions(dc, 1000000);
  // Inside the plot area just above the x axis, so the tick labels below
  // it stay readable; the label with the differences one row higher, so
  // the two rulers' labels never hide each other.
  const bool upper = partner != nullptr && partner->flagActive;
  // With the axis at row 40 and a text height of 16, the lower label starts at 42 and the upper
  // one at 60; their centres, stored below, are 50 and 68.
  const int bottom = xAxis.axisPosition + rulerXLabelGap + (upper ? xLabel.textHeight + rulerXLabelGap : 0);
  xLabel.dataPoints[1] = bottom + xLabel.textHeight / 2;
  const int column = rulerTextColumn(xPixel, rulerBoxIndent, xLabel.textWidth + 1, xAxis.clipStartPixel,
                                     xAxis.clipEndPixel);
  xLabel.dataPoints.resize(4, 0.0);
  // Stored relative to where an unshifted box starts, so it is 0 when the label fits on the right.
  // With xPixel 95, text width 30 and right edge 120, the column is 61 and the shift -37. It is
  // set afresh at each drawing, so shifts do not add up.
  xLabel.dataPoints[2] = column - xPixel - rulerBoxIndent;
  xLabel.dataPoints[3] = 0.0;
}

void wxSinglePlotWidgetRuler::drawNormalRuler(gtkOxMemoryDrawContextInverted& dc, int left, int bottom, int right,
                                              int top, wxPlotDrawerColBuffer& colBuffer) {
  repositionAnnotations(dc, left, bottom, right, top);
  const unsigned foreground = confData().getForegroundColor();
  dc.textColour = foreground;
  // The line style tells the rulers apart: long dashes without a partner, solid with one.
  dc.setDcPen(oxDrawContext::cOxPen{foreground, 1, 0,
                                    partner == nullptr ? oxDrawContext::line_long_dashed : oxDrawContext::line_solid});
  if (left <= xPixel && xPixel < right) dc.dLine(xPixel, xAxis.axisPosition, xPixel, top);
  dc.setDcPenSolid();
  const bool differences = showsDifferences();
  const unsigned style = confData().rulerStyle;
  if (style == zeruZarurereConfiguration::ruler_simple_values) drawXTexts(dc, differences);
  // The annotation styles end here; the ticks and texts below belong to the other styles.
  if (rulerAnnotationStyle(style)) {
    drawAnnotation(dc, colBuffer);
    return;
  }
  const int hd = differences ? rulerTextHeight(dc, "dx=" + xDifferenceText()) : 0;
  const unsigned n = static_cast<unsigned>(std::min(yValues.size(), yPixels.size()));
  for (unsigned i = 0; i < n; ++i) {
    const int r = yPixels[i];
    const double v = yValues[i];
    // The negative markers for rows outside the clip range or not yet computed fail this test too,
    // as long as the axis stands at a row of 0 or more.
    if (r <= xAxis.axisPosition || std::isnan(v)) continue;
    const wxSinglePlotWidgetYAxis& axis = i < flagY2Axis.size() && flagY2Axis[i] ? y2Axis : y1Axis;
    const bool normalize = confData().normalizeValues;
    const double scale = normalize ? axis.labelScaleFactor : 1.0;
    const std::string unit = normalize ? axis.unitPrefix : std::string();
    dc.dLine(xPixel - 1, r, xPixel + 3, r);
    // The tick is drawn in every style that gets here, the texts just in the simple one.
    if (style != zeruZarurereConfiguration::ruler_simple_values) continue;
    const std::string value = rulerScaledNumber(v * scale, axis.precision, unit);
    // These hide the parameters of the same name: texts are kept within the clip range of the x
    // axis.
    const int left = xAxis.clipStartPixel, right = xAxis.clipEndPixel;
    dc.dText(value, rulerTextColumn(xPixel, 2, rulerTextWidth(dc, value), left, right), r + 7);
    // The difference goes one text height below the value and is dropped where it would reach the
    // axis: with hd 16 and the axis at 40, row 60 shows it and row 55 does not.
    if (differences && r - hd > xAxis.axisPosition && i < partner->yValues.size() &&
        !std::isnan(partner->yValues[i])) {
      const std::string delta = "dy=" + rulerScaledNumber(v * scale - scale * partner->yValues[i], axis.precision, unit);
      dc.dText(delta, rulerTextColumn(xPixel, 2, rulerTextWidth(dc, delta), left, right), r - hd + 7);
    }
  }
}

void wxSinglePlotWidgetRuler::draw(gtkOxMemoryDrawContextInverted& dc, int left, int bottom, int right, int top,
                                   wxPlotDrawerColBuffer& colBuffer) {
  if (!flagActive) return;
  using namespace singlePlotWidgetRuler;
  if (rulerType == ruler_curves) {
    drawNormalRuler(dc, left, bottom, right, top, colBuffer);
    return;
  }
  if (rulerType < ruler_first_free || rulerType > ruler_last) return;
  const bool vertical = rulerType == ruler_cross || rulerType == ruler_vertical_line;
  const bool horizontal = rulerType != ruler_vertical_line;
  // The two line types stay without read-outs whatever the style is.
  const bool texts = (rulerType == ruler_cross || rulerType == ruler_horizontal) &&
                     confData().rulerStyle == rulerStyle::ruler_simple_values;
  const unsigned foreground = confData().getForegroundColor();
  dc.textColour = foreground;
  dc.setDcPen(oxDrawContext::cOxPen{foreground, 1, 0,
                                    partner == nullptr ? oxDrawContext::line_long_dashed : oxDrawContext::line_solid});
  if (vertical) dc.dLine(xPixel, xAxis.axisPosition, xPixel, top);
  if (horizontal) dc.dLine(y2Axis.axisPosition, yPixel, right, yPixel);
  dc.setDcPenSolid();
  if (!texts) return;
  const bool differences = showsDifferences();
  if (vertical) drawXTexts(dc, differences);
  const bool normalize = confData().normalizeValues;
  // A free ruler follows no curve, so its y is read on the first y axis alone.
  const double scale = normalize ? y1Axis.labelScaleFactor : 1.0;
  const std::string unit = normalize ? y1Axis.unitPrefix : std::string();
  const std::string text = "y=" + rulerScaledNumber(yValue * scale, rulerLineDigits, unit);
  const int column = y1Axis.axisPosition + 5;
  if (differences) {
    const std::string delta = "dy=" + rulerScaledNumber((yValue - partner->yValue) * scale, rulerLineDigits, unit);
    const int hd = rulerTextHeight(dc, delta);
    // Both texts stand above the line, the value over the difference: with yPixel 100 and hd 16
    // they are placed at rows 134 and 118.
    dc.dText(text, column, yPixel + 2 * hd + 2);
    dc.dText(delta, column, yPixel + hd + 2);
  } else {
    dc.dText(text, column, yPixel + rulerTextHeight(dc, text) + 2);
  }
}

void wxSinglePlotWidgetRuler::drawAnnotation(gtkOxMemoryDrawContextInverted& dc, wxPlotDrawerColBuffer& colBuffer) {
  if (!flagActive || !rulerAnnotationStyle(confData().rulerStyle)) return;
  wxPlotDrawer<double, double> drawer(dc, xAxis, y1Axis, colBuffer);
  const wxZeruZarurereConfiguration& configuration = confData();
  const unsigned foreground = configuration.getForegroundColor();
  if (xLabel.flagHighlighted) {
    const unsigned colour = configuration.useHighlightColor ? configuration.getHighlightColor() : foreground;
    // The increase is added to the normal width of 1, so an increase of 2 draws a frame 3 wide.
    dc.setDcPen(colour, static_cast<unsigned>(configuration.highlightLineWidthIncrease + 1),
                oxDrawContext::line_solid);
  } else {
    dc.setDcPen(foreground, 1, oxDrawContext::line_solid);
  }
  dc.setDcBrush(configuration.getBackgroundColor());
  dc.textColour = foreground;
  // The order matters: the font decides the ascent, both go into the measuring in placeXLabel, and
  // the label is drawn with the row and shift found there.
  dc.setDcFont(configuration.annotationFont);
  rulerRefreshAscent(dc);
  placeXLabel(dc);
  xLabel.draw(dc, drawer);
}
