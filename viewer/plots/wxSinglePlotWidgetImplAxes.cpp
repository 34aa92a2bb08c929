/*
 * Places a plot's axes and manages their titles, units, scale factors and logarithmic x scale.
 * Changes to the y axes share one path: computeYAxisPositions gives the wanted edges, they are
 * compared with the present ones, and applyYAxisPositions runs only on a difference. With
 * flagPageCallBacks set, the page is told of changes that start here, while
 * synchronizeY1AxisPosition and forceXAxis take over values from outside and send nothing back.
 * Title changes end in editAxisLabel, which chooses between a new layout and a mere redraw of the
 * axes. Scale factors with no matching axis wait in waitingAxisScales.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "waveform/model/curvePlotDataType.h"

namespace {

// Carriage returns go, new-lines become blanks, blanks at both ends go.
std::string singlePlotAxesCleanTitle(const std::string& text) {
  // As an example, "\n Gain\r\ndB " becomes "Gain dB". A title of nothing but blanks becomes
  // empty, which the rest of the code reads as no title.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\r') continue;
    out.push_back(c == '\n' ? ' ' : c);
  }
  const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
  out.erase(out.begin(), std::find_if(out.begin(), out.end(), notBlank));
  out.erase(std::find_if(out.rbegin(), out.rend(), notBlank).base(), out.end());
  return out;
}

std::string singlePlotAxesLower(std::string text) {
  // The character goes through unsigned char because std::tolower is undefined for negative values
  // other than EOF, which plain char can hold for non-ASCII text.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Returns a reference, not a copy, so the result must not outlive the title passed in.
const std::string& singlePlotAxesText(const ox3::cOxString& text) { return static_cast<const std::string&>(text); }

}  // namespace

// The result tells the caller whether the layout changed; editAxisLabel relies on it to decide on
// a full redraw.
bool wxSinglePlotWidgetImpl::setXAxisPosition() {
  const int band = xAxisBandHeight();
  if (band == xAxis.axisPosition) return false;
  setXAxisPos(band);
  return true;
}

// The top of the x axis band is also where both y axes start, so the three values must change
// together.
void wxSinglePlotWidgetImpl::setXAxisPos(int position) {
  xAxis.axisPosition = position;
  y1Axis.originPixel = position;
  y2Axis.originPixel = position;
}

void wxSinglePlotWidgetImpl::setY0AxisPos(int position) { y1Axis.axisPosition = position; }

// The second y axis's edge is the left border of the plot area, hence also the pixel origin of x.
// The first axis's edge has no such dependant.
void wxSinglePlotWidgetImpl::setY1AxisPos(int position) {
  y2Axis.axisPosition = position;
  xAxis.originPixel = position;
}

void wxSinglePlotWidgetImpl::setYAxisPositions(bool twoAxes) {
  int p0 = 0, p1 = 0;
  computeYAxisPositions(p0, p1, twoAxes);
  if (p0 == y1Axis.axisPosition && p1 == y2Axis.axisPosition) return;
  applyYAxisPositions(p0, p1);
  const bool wasShown = y2Axis.flagUsed;
  y2Axis.flagUsed = twoAxes;
  if (!flagPageCallBacks) return;
  // The other branch is taken only when a second axis that was shown goes away, the same call
  // updateAxes makes when it drops that axis.
  if (!wasShown || twoAxes) {
    page.analogPlotVirtualSynchronizeY1AxisPositions(this, p1);
  } else {
    page.analogPlotVirtualEntirelySynchronizeY1AxisPositions(this);
  }
}

// Lines the plot area's left edge up with other plots. The position works both ways: it comes in
// as the edge asked for and leaves as the larger of that and this plot's own need. With an own
// edge of 60 and 80 asked for, 80 is used; with an own edge of 90, the caller gets 90 back.
void wxSinglePlotWidgetImpl::synchronizeY1AxisPosition(int& position) {
  int p0 = 0, p1 = 0;
  computeYAxisPositions(p0, p1, y2Axis.flagUsed);
  // The caller collects the largest edge over its plots first.
  if (position > p1) p1 = position;
  if (position < p1) position = p1;
  p0 = p1;
  if (y2Axis.flagUsed) {
    // The second axis's band keeps its width; extra room goes left of the
    // first axis.
    int q0 = 0, q1 = 0;
    computeYAxisPositions(q0, q1, true);
    // With own edges 40 and 60 and a common edge of 80, the first axis ends at 80 - 20 = 60.
    p0 = p1 - (q1 - q0);
  }
  if (p0 == y1Axis.axisPosition && p1 == y2Axis.axisPosition) return;
  applyYAxisPositions(p0, p1);
  keepRangesOverPlotArea();
}

// Zooms to the ranges already shown. It is called after an edge has moved, so that the same values
// span the plot area at its new size.
void wxSinglePlotWidgetImpl::keepRangesOverPlotArea() {
  zoomToBox(xAxis.minValue, xAxis.maxValue, y1Axis.minValue, y1Axis.maxValue, y2Axis.minValue, y2Axis.maxValue, false,
            false);
}

// Drops the second y axis once everything shown fits on one axis. With no curves, or none with a
// shown part, the axes stay as they are.
void wxSinglePlotWidgetImpl::updateAxes() {
  if (!y2Axis.flagUsed || curves.empty()) return;
  bool onFirst = false, onSecond = false;
  for (const wxSinglePlotWidgetData& curve : curves) {
    auto note = [&](bool imag) {
      const wxSinglePlotWidgetAxis* axis = imag ? curve.imagYAxis : curve.realYAxis;
      const auto conversion = imag ? curve.imagConversion : curve.realConversion;
      // A part that is not converted for display, or has no axis yet, says nothing about which
      // axis is in use.
      if (conversion == ox3::derivedCurveFunction::conversion_none || axis == nullptr) return;
      (axis == &y2Axis ? onSecond : onFirst) = true;
    };
    note(false);
    if (curve.checkCurveIsComplex()) note(true);
    if (onFirst && onSecond) return;
  }
  if (!onFirst && !onSecond) return;
  int p0 = 0, p1 = 0;
  computeYAxisPositions(p0, p1, false);
  if (p0 != y1Axis.axisPosition || p1 != y2Axis.axisPosition) {
    applyYAxisPositions(p0, p1);
    // Cleared before the page is told, because synchronizeY1AxisPosition reads this flag when it
    // works out the edges.
    y2Axis.flagUsed = false;
    if (flagPageCallBacks) page.analogPlotVirtualEntirelySynchronizeY1AxisPositions(this);
  }
  // Also covers the case where the edges were already right and the block above was skipped.
  y2Axis.flagUsed = false;
  if (!onSecond) return;
  // Everything shown sits on the second axis: the first takes its state.
  y1Axis.setPixelPerValue(y2Axis.pixelPerValue);
  y1Axis.minValue = y2Axis.minValue;
  y1Axis.maxValue = y2Axis.maxValue;
  y1Axis.synchronizeAxis(y2Axis);
  y1Axis.setBoundingBox(y2Axis.boundingBoxMin, y2Axis.boundingBoxMax);
  // The curves hold pointers to their axis. Without this they would go on using the second axis
  // after it has been given up.
  for (wxSinglePlotWidgetData& curve : curves) {
    if (curve.realYAxis == &y2Axis) curve.realYAxis = &y1Axis;
    if (curve.imagYAxis == &y2Axis) curve.imagYAxis = &y1Axis;
  }
}

// Takes over an x axis setup given from outside. Unlike enableLogXAxis it neither tells the page
// nor unzooms.
void wxSinglePlotWidgetImpl::forceXAxis(bool logarithmic, int unit, const std::string& label, double factor) {
  if (xAxis.flagLogarithmic && !logarithmic) fitXBoundingBoxToCurves();
  xAxis.synchronizeToSharedAxis(unit, factor, label, logarithmic);
  updateLegendAxesAndRulers(false);
  fullRedraw();
}

void wxSinglePlotWidgetImpl::getXAxisLabelAndScaleFactor(std::string& label, double& factor) const {
  label = xAxis.label;
  factor = xAxis.labelScaleFactor;
}

int wxSinglePlotWidgetImpl::getXAxisDataUnitIdentifier() const { return xAxis.dataType; }

bool wxSinglePlotWidgetImpl::enableLogXAxis(bool on) {
  if (curves.empty() || xAxis.flagLogarithmic == on) return false;
  // Values at or below 0 bring a warning, not a refusal; the switch goes ahead.
  if (on && xAxis.boundingBoxMin <= 0) {
    viewerConfiguration.logger.warnMsg("The x values of \"" + plotName +
                                       "\" reach down to 0 or below, which a logarithmic axis cannot show: "
                                       "it shows the values from 1e-15 on.");
  }
  // The linear axis takes its title and unit prefix from the data's range.
  if (!on) fitXBoundingBoxToCurves();
  xAxis.initSweep(curves.front().curveDescription, on);
  // A zoom box still pending was drawn on the old scale, so it is dropped with the switch.
  flagZoomBoxPending = false;
  zoomBoxStyle = singlePlotWidgetImpl::zoom_box_auto;
  updateLegendAxesAndRulers(false);
  fullRedraw();
  if (flagPageCallBacks) {
    // Sends the axis's state after initSweep, so unit, label and factor are those the axis really
    // took.
    page.analogPlotVirtualSwitchToLogXAxis(this, xAxis.flagLogarithmic, xAxis.dataType, xAxis.label,
                                           xAxis.labelScaleFactor);
  }
  unzoom(true);
  return true;
}

bool wxSinglePlotWidgetImpl::updateScaleForLogXAxis(double min, double max, int from, int to) {
  return xAxis.updateScaleForLogAxis(min, max, from, to);
}

bool wxSinglePlotWidgetImpl::setAxisScaleFactor(wxZeruZarurereAction& action) {
  const std::string unitText = action.getStringArgument(0);
  const double scale = action.getDoubleArg(0, 1.0);
  const ox3::curvePlotDataType::dataUnit unit = ox3::curvePlotDataType::stringToUnit(unitText);
  const auto refuse = [&](const std::string& why) {
    viewerConfiguration.logger.errorMsg("set_plot_axis_scale_factor: the plot \"" + plotName +
                                        "\" takes no scale factor for \"" + unitText + "\": " + why + ".");
    return false;
  };
  if (unitText.empty() || unit == ox3::curvePlotDataType::undefined_unit) return refuse("no unit of that name");
  // Written as a negated comparison so that NaN is refused too; infinity is caught by the second
  // test. A scale of 0 is valid and releases the label.
  if (!(scale >= 0.0) || !std::isfinite(scale)) return refuse("the scale must be a number of 0 or more");
  // Keeps at most one waiting factor per unit, the newest. A scale of 0 thereby also cancels one
  // that is still waiting.
  std::erase_if(waitingAxisScales, [&](const cWaitingAxisScale& w) { return w.unit == static_cast<int>(unit); });
  if (applyAxisScaleFactor(static_cast<int>(unit), unitText, scale)) {
    updateLegendAxesAndRulers(true);
    fullRedraw();
  } else if (scale != 0.0) {
    // The program sends the factors of every unit its curves may have, and
    // a page sets them up before its first curve comes: the axis that
    // comes with a curve of the unit takes the factor then.
    waitingAxisScales.push_back({static_cast<int>(unit), unitText, scale});
  }
  return true;
}

// Gives the factor to each of the three axes with a compatible unit and returns whether there was
// one. A scale of 0 leaves the present factor and label in place and only lifts flagLabelFixed.
bool wxSinglePlotWidgetImpl::applyAxisScaleFactor(int unit, const std::string& unitText, double scale) {
  bool matched = false;
  // The casts give the axes one common pointer type, which the braced list needs.
  for (wxSinglePlotWidgetAxis* axis : {static_cast<wxSinglePlotWidgetAxis*>(&y1Axis),
                                       static_cast<wxSinglePlotWidgetAxis*>(&y2Axis),
                                       static_cast<wxSinglePlotWidgetAxis*>(&xAxis)}) {
    if (!ox3::curvePlotDataType::checkUnitsCompatible(axis->dataType, unit)) continue;
    matched = true;
    if (scale != 0.0) {
      // The axis shows the values divided by the scale, so the scale's own
      // prefix names what the numbers count: 1e3 on V reads in kV.
      const std::string label = ox3::curvePlotDataType::norm_factor_to_unit(scale) + unitText;
      axis->synchronizeAxis(axis->dataType, scale, label, axis->flagLogarithmic);
      axis->flagLabelFixed = true;
    } else {
      axis->flagLabelFixed = false;
    }
    // Tick texts and their spacing follow the new numbers at the next paint.
    axis->cachedPixelPerValue = 0.0;
  }
  return matched;
}

void wxSinglePlotWidgetImpl::applyWaitingAxisScaleFactors() {
  // The predicate does the work: it tries each waiting factor once, and those that found an axis
  // leave the list while the others go on waiting.
  std::erase_if(waitingAxisScales,
                [&](const cWaitingAxisScale& w) { return applyAxisScaleFactor(w.unit, w.unitText, w.scale); });
}

void wxSinglePlotWidgetImpl::enableAutoAxisLabel(bool on) {
  flagAutoXAxisLabel = flagAutoY1AxisLabel = flagAutoY2AxisLabel = on;
}

// Derives titles from the curves, starting at the given index. For x and the first y axis a name
// survives only if the curves agree on it: two curves named "out" give "out", and a third named
// "in" leaves the title empty.
void wxSinglePlotWidgetImpl::computeAutoAxisLabels(unsigned first) {
  if (first >= curves.size()) return;
  std::string tx, t1, t2;
  bool fx = flagAutoXAxisLabel, f1 = flagAutoY1AxisLabel, f2 = flagAutoY2AxisLabel;
  // When curves are appended, the present titles stand for the earlier curves, which are not read
  // again.
  if (first > 0) {
    if (fx) tx = singlePlotAxesText(xAxisLabel);
    if (f1) t1 = singlePlotAxesText(y1AxisLabel);
    if (f2) t2 = singlePlotAxesText(y2AxisLabel);
  }
  for (unsigned i = first; i < curves.size(); ++i) {
    const wxCurveDescription& d = curves[i].curveDescription;
    if (fx) {
      std::string name;
      try {
        name = d.getSweepVariableName();
      } catch (...) {
        fx = false;
      }
      if (fx && name.empty()) fx = false;
      if (fx && i == 0) tx = name;
      if (fx && i > 0 && name != tx) fx = false;
    }
    if (f1) {
      const std::string name = d.getName();
      if (name.empty()) f1 = false;
      if (f1 && i == 0) t1 = name;
      if (f1 && i > 0 && name != t1) f1 = false;
    }
  }
  // A title that merely repeats the axis's own label, apart from upper and lower case, adds
  // nothing and is dropped.
  if (fx && singlePlotAxesLower(tx) == singlePlotAxesLower(xAxis.label)) fx = false;
  if (f1 && singlePlotAxesLower(t1) == singlePlotAxesLower(y1Axis.label)) f1 = false;
  if (f2 && singlePlotAxesLower(t2) == singlePlotAxesLower(y2Axis.label)) f2 = false;
  auto settle = [](bool kept, bool automatic, std::string& candidate, const ox3::cOxString& current) {
    if (kept) return;
    // A title that is not automatic gets its present text back, so editAxisLabel finds it
    // unchanged. An automatic one that failed is cleared.
    candidate = automatic ? std::string() : singlePlotAxesText(current);
  };
  settle(fx, flagAutoXAxisLabel, tx, xAxisLabel);
  settle(f1, flagAutoY1AxisLabel, t1, y1AxisLabel);
  settle(f2, flagAutoY2AxisLabel, t2, y2AxisLabel);
  editAxisLabel(tx, t1, t2);
}

void wxSinglePlotWidgetImpl::editAxisLabel(const std::string& x, const std::string& y1, const std::string& y2) {
  const std::string tx = singlePlotAxesCleanTitle(x), t1 = singlePlotAxesCleanTitle(y1),
                    t2 = singlePlotAxesCleanTitle(y2);
  xAxisLabel = ox3::cOxString(tx);
  // Must follow the assignment of the new x title, so that the band height is worked out with it.
  bool layoutChanged = setXAxisPosition();
  bool yPositions = false;
  bool y1Changed = false;
  // Only a title that appears or vanishes can move the y edges, as a rotated title's length runs
  // along the axis. The comparison has to come before the new text is stored.
  if (singlePlotAxesText(y1AxisLabel).empty() != t1.empty()) yPositions = true;
  if (singlePlotAxesText(y1AxisLabel) != t1) {
    y1AxisLabel = ox3::cOxString(t1);
    y1Changed = true;
  }
  if (singlePlotAxesText(y2AxisLabel).empty() != t2.empty()) yPositions = true;
  if (singlePlotAxesText(y2AxisLabel) != t2) {
    y2AxisLabel = ox3::cOxString(t2);
    // createAxisBitmaps renders both y titles, so one call after both texts are stored is enough.
    createAxisBitmaps();
  } else if (y1Changed) {
    createAxisBitmaps();
  }
  if (yPositions) {
    layoutChanged = true;
    int p0 = 0, p1 = 0;
    computeYAxisPositions(p0, p1, y2Axis.flagUsed);
    if (p0 != y1Axis.axisPosition || p1 != y2Axis.axisPosition) {
      applyYAxisPositions(p0, p1);
      if (flagPageCallBacks) page.analogPlotVirtualSynchronizeY1AxisPositions(this, p1);
    }
  }
  if (layoutChanged) {
    keepRangesOverPlotArea();
    updateLegendAxesAndRulers(false);
    fullRedraw();
  } else {
    axesMustBeRedrawn();
  }
  eventuallyRedraw(false, true);
}

// Renders each y title in two colour sets, one for the active and one for the inactive window. An
// empty title leaves its old bitmaps in place, so users of them must test the text first, as
// checkAxisLabelWasHit does.
void wxSinglePlotWidgetImpl::createAxisBitmaps() {
  const wxZeruZarurereConfiguration& c = viewerConfiguration;
  auto render = [&](const ox3::cOxString& title, gtkOxDrawableBitmap& active, gtkOxDrawableBitmap& inactive) {
    const std::string& text = singlePlotAxesText(title);
    if (text.empty()) return;
    if (!c.axisFont.empty()) setWidgetFont(c.axisFont);
    createRotatedTextBitmap(text, active, true, c.getAxisColor(), c.getBackgroundColor());
    createRotatedTextBitmap(text, inactive, true, c.getDisabledAxisColor(), c.getBackgroundColor());
  };
  render(y1AxisLabel, y1LabelBitmap, y1LabelBitmapDisabled);
  render(y2AxisLabel, y2LabelBitmap, y2LabelBitmapDisabled);
}

// The axis is written only on a hit; on false the caller's value is untouched.
bool wxSinglePlotWidgetImpl::checkAxisLabelWasHit(int x, int y, unsigned& axis) {
  int wc = 0, h = 0;
  getCanvasSize(wc, h);
  const std::string& tx = singlePlotAxesText(xAxisLabel);
  if (!tx.empty()) {
    if (!viewerConfiguration.axisFont.empty()) setWidgetFont(viewerConfiguration.axisFont);
    int w = 0, th = 0;
    getWidgetTextExtent(tx, w, th);
    // Centres the title between the plot area's left edge and the canvas border. With an edge at
    // 60, a width of 460 and a title 100 wide, it starts at 210 and ends at 310.
    const int f = (y2Axis.axisPosition + wc - w) / 2;
    if (f <= x && x <= f + w && h - th <= y && y < h) {
      axis = singlePlotWidgetImpl::plot_axis_x;
      return true;
    }
  }
  const int left = legend.legendType == wxSinglePlotWidgetLegend::legend_left ? legend.width : 0;
  auto hit = [&](const gtkOxDrawableBitmap& bitmap, int x0) {
    const int bw = static_cast<int>(bitmap.getWidth()), bh = static_cast<int>(bitmap.getHeight());
    // Centres the bitmap in the height above the x axis band: a canvas 400 high, a band of 40 and
    // a bitmap of 100 give 130.
    const int g = (h - xAxis.axisPosition - bh) / 2;
    return x0 <= x && x < x0 + bw && g < y && y < g + bh;
  };
  if (!singlePlotAxesText(y1AxisLabel).empty() && hit(y1LabelBitmap, left)) {
    axis = singlePlotWidgetImpl::plot_axis_y1;
    return true;
  }
  // The second title's text can remain while its axis is off, so the flag is tested too.
  if (y2Axis.flagUsed && !singlePlotAxesText(y2AxisLabel).empty() && hit(y2LabelBitmap, y1Axis.axisPosition)) {
    axis = singlePlotWidgetImpl::plot_axis_y2;
    return true;
  }
  return false;
}

void wxSinglePlotWidgetImpl::setGridFlag(bool on, unsigned index) {
  // Growing the vector first means that a flag never set before reads as off; an index beyond the
  // known flags is ignored below.
  if (gridFlags.size() < singlePlotWidgetImpl::grid_nb_flags)
    gridFlags.resize(singlePlotWidgetImpl::grid_nb_flags, false);
  if (index >= gridFlags.size() || gridFlags[index] == on) return;
  gridFlags[index] = on;
  fullRedraw();
  if (flagActiveWindow) setActiveWindow();
}
