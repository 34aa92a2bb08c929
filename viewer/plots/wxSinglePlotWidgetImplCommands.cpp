// The plot's side of the viewer's commands that can be refused for the
// plot's own state: a zoom or a cursor needs the plot laid out on screen
// (its pixels give the values), a cursor a place inside the shown x range,
// and a change of the x axis type a curve to take the new scale from. And
// the curves' stored styles, which reach the curves shown here.
#include <sstream>
#include <string>
#include <vector>

#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

std::string singlePlotCommandsNumber(double value) {
  std::ostringstream text;
  text.precision(6);
  text << value;
  return text.str();
}

}  // namespace

bool wxSinglePlotWidgetImpl::checkLaidOutOnScreen() const {
  int width = 0, height = 0;
  getCanvasSize(width, height);
  return checkIfAllocationMatchesSize() && width - y2Axis.axisPosition > 1 && height - xAxis.axisPosition > 1;
}

bool wxSinglePlotWidgetImpl::refuseBeforeLayout(const std::string& what) const {
  if (checkLaidOutOnScreen()) return false;
  viewerConfiguration.logger.errorMsg("The plot \"" + plotName + "\" has not been laid out on screen yet: " + what +
                                      ".");
  return true;
}

bool wxSinglePlotWidgetImpl::zoomFromCommand(const std::vector<double>& box, bool percent) {
  if (refuseBeforeLayout("it cannot be zoomed")) return false;
  zoomToBox(box, percent, true);
  // The cursors keep their x values: their lines move to them in the new view.
  updateLegendAxesAndRulers(false);
  return true;
}

bool wxSinglePlotWidgetImpl::setCursorFromCommand(double x, bool percent) {
  if (refuseBeforeLayout("its cursor cannot be set")) return false;
  const double value =
      percent ? xAxis.boundingBoxMin + x / 100.0 * (xAxis.boundingBoxMax - xAxis.boundingBoxMin) : x;
  // A ruler stands on a pixel of the plot: a place off the shown range would
  // land on the plot's edge with the edge's value.
  if (!(value >= xAxis.minValue && value <= xAxis.maxValue)) {
    viewerConfiguration.logger.errorMsg("The cursor position " + singlePlotCommandsNumber(value) +
                                        " is outside the shown x range of the plot \"" + plotName + "\" (" +
                                        singlePlotCommandsNumber(xAxis.minValue) + " to " +
                                        singlePlotCommandsNumber(xAxis.maxValue) + ").");
    return false;
  }
  setRuler(value, false);
  return true;
}

bool wxSinglePlotWidgetImpl::setXAxisType(bool logarithmic) {
  // The axis already of that type is as asked: nothing changes, nothing fails.
  if (xAxis.flagLogarithmic == logarithmic) return true;
  if (curves.empty()) {
    viewerConfiguration.logger.errorMsg("The plot \"" + plotName +
                                        "\" has no curve to take the scale of its x axis from.");
    return false;
  }
  return enableLogXAxis(logarithmic);
}

unsigned wxSinglePlotWidgetImpl::differingStyleFields(const wxCurveStyle& a, const wxCurveStyle& b) {
  unsigned fields = 0;
  const auto differ = [&fields](bool different, style_field field) {
    if (different) fields |= field;
  };
  differ(a.realColour != b.realColour, style_real_colour);
  differ(a.imagColour != b.imagColour, style_imag_colour);
  differ(a.realLineWidth != b.realLineWidth, style_real_line_width);
  differ(a.imagLineWidth != b.imagLineWidth, style_imag_line_width);
  differ(a.realLineStyle != b.realLineStyle, style_real_line_style);
  differ(a.imagLineStyle != b.imagLineStyle, style_imag_line_style);
  differ(a.realSymbol != b.realSymbol, style_real_symbol);
  differ(a.imagSymbol != b.imagSymbol, style_imag_symbol);
  return fields;
}

bool wxSinglePlotWidgetImpl::takeStoredCurveStyle(const wxCurveDescriptionBase& stored, unsigned fields) {
  const auto& wanted = stored.postProcessDescription;
  const wxCurveStyle& style = stored.curveStyle;
  bool changed = false;
  for (wxSinglePlotWidgetData& curve : curves) {
    wxCurveDescription& shown = curve.curveDescription;
    if (shown.postProcessDescription.section != wanted.section ||
        shown.postProcessDescription.curveIndex != wanted.curveIndex)
      continue;
    wxCurveStyle& own = shown.curveStyle;
    if (fields & style_real_colour) own.realColour = style.realColour;
    if (fields & style_imag_colour) own.imagColour = style.imagColour;
    if (fields & style_real_line_width) own.realLineWidth = style.realLineWidth;
    if (fields & style_imag_line_width) own.imagLineWidth = style.imagLineWidth;
    if (fields & style_real_line_style) own.realLineStyle = style.realLineStyle;
    if (fields & style_imag_line_style) own.imagLineStyle = style.imagLineStyle;
    if (fields & style_real_symbol) own.realSymbol = style.realSymbol;
    if (fields & style_imag_symbol) own.imagSymbol = style.imagSymbol;
    changed = true;
  }
  if (!changed) return false;
  // The legend and every drawn curve show the style.
  plotBuffer.setCompleteBufferFullRedrawRequired();
  fullRedraw();
  return true;
}
