#include "viewer/configuration/wxZeruZarurereConfiguration.h"

#include "gui/cOxGuiBase.h"

namespace zeruZarurereConfiguration {

std::string browser_parameter_type_to_string(browser_parameter_type kind) {
  return browser_parameter_type_to_string(unsigned(kind));
}

std::string browser_parameter_type_to_string(unsigned kind) {
  switch (kind) {
    case browser_run_indices: return "Run Indices";
    case browser_run_indices_and_values: return "Run Indices and Values";
    case browser_parameter_values: return "Parameter Values";
    case browser_parameter_hierarchy: return "Parameter Hierarchy";
    default: return "";
  }
}

bool cConfigData::checkIfLocalTimeIsUsed(int& offset) const {
  offset = static_cast<int>(utcOffset * 3600.0);
  return timeZoneType == 0;
}

wxCurveStyle cConfigData::makeFrequencyCurveStyle() {
  wxCurveStyle style;
  style.realLineStyle = style.imagLineStyle = curveStyle::histogram_line;
  style.realSymbol = style.imagSymbol = curveStyle::automatic_symbol;
  return style;
}

wxCurveStyle cConfigData::makeMatrixCurveStyle() {
  wxCurveStyle style;
  style.realLineStyle = style.imagLineStyle = curveStyle::automatic_line;
  style.realSymbol = style.imagSymbol = curveStyle::automatic_symbol;
  return style;
}

}  // namespace zeruZarurereConfiguration

unsigned wxZeruZarurereConfiguration::getCoarseGridColor() const {
  return ox3::cOxGuiBase::mixColours(getZeroLineColor(), getBackgroundColor());
}

unsigned wxZeruZarurereConfiguration::getFineGridColor() const {
  return ox3::cOxGuiBase::mixColours(getCoarseGridColor(), getBackgroundColor());
}
