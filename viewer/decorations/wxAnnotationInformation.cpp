#include <cmath>
#include <sstream>
#include <vector>

#include "viewer/decorations/wxAnnotation.h"
#include "waveform/values/cDerivedCurveFunction.h"

namespace singlePlotWidgetAnnotations {

namespace {

// The text pieces of one request: X (dates for the date conversions), Y,
// DX (never a date) and XY.
struct cInformationPieces {
  const wxAnnotation& annotation;
  double xScale;
  const std::string& xUnit;
  wxAnnotation::double_data_conversion_type conversion;
  double yScale;
  const std::string& yUnit;
  bool localTime;
  int utcOffset;

  void x(std::ostream& out, double v) const {
    out << annotation.convertCurveInformationValue(v, xScale, xUnit, conversion, localTime, utcOffset);
  }
  void y(std::ostream& out, double v) const { out << yScale * v << yUnit; }
  void dx(std::ostream& out, double v) const { out << xScale * v << xUnit; }
  void xy(std::ostream& out, double a, double b) const {
    out << "(";
    x(out, a);
    out << ",";
    y(out, b);
    out << ")";
  }
};

bool informationIsDate(wxAnnotation::double_data_conversion_type conversion) {
  return conversion >= ox3::derivedCurveFunction::date_month_day_year &&
         conversion <= ox3::derivedCurveFunction::date_year_month_day;
}

}  // namespace

std::string wxAnnotation::convertCurveInformationValue(double v, double scale, const std::string& unit,
                                                       double_data_conversion_type conversion, bool localTime,
                                                       int utcOffset) const {
  if (informationIsDate(conversion))
    return ox3::cDerivedCurveFunction::convertValueToString<double>(conversion, v, 5, false, localTime, utcOffset);
  std::ostringstream out;
  out << scale * v << unit;
  return out.str();
}

bool wxAnnotation::getCurveInformationValue(annotation_info_type kind, std::string& out, double xScale,
                                            const std::string& xUnit, double_data_conversion_type conversion,
                                            double yScale, const std::string& yUnit, bool localTime,
                                            int utcOffset) const {
  const cInformationPieces piece{*this, xScale, xUnit, conversion, yScale, yUnit, localTime, utcOffset};
  const std::vector<double>& d = dataPoints;
  const size_t n = d.size();
  std::ostringstream text;
  switch (type) {
    case annotation_point:
      if (kind == info_x_value && n >= 1) piece.x(text, d[0]);
      if (kind == info_y_value && n >= 2) piece.y(text, d[1]);
      if (kind == info_xy_value && n >= 2) piece.xy(text, d[0], d[1]);
      break;
    case annotation_integer_y_point:
      if (kind == info_x_value && n >= 1) piece.x(text, d[0]);
      break;
    case annotation_rise_time:
    case annotation_fall_time:
      if (n < 4) break;
      [[fallthrough]];
    case annotation_delta:
    case annotation_delta_reference:
    case annotation_delta_x:
    case annotation_delta_x_reference: {
      const bool deltaX = type == annotation_delta_x || type == annotation_delta_x_reference;
      switch (kind) {
        case info_x_value:
          if (n >= 3) piece.x(text, d[2]);
          break;
        case info_y_value:
          if (n >= 4) piece.y(text, d[3]);
          break;
        case info_xy_value:
          if (n >= 4) piece.xy(text, d[2], d[3]);
          break;
        case info_reference_x_value:
          if (n >= 1) piece.x(text, d[0]);
          break;
        case info_reference_y_value:
          if (n >= 2 && !deltaX) piece.y(text, d[1]);
          break;
        case info_reference_xy_value:
          if (n >= 2) piece.xy(text, d[0], d[1]);
          break;
        case info_delta_x_value:
          if (n >= 3) piece.dx(text, d[2] - d[0]);
          break;
        case info_delta_y_value:
          if (n >= 4 && !deltaX) piece.y(text, d[3] - d[1]);
          break;
        default: break;
      }
      break;
    }
    case annotation_difference:
    case annotation_deviation: {
      const bool deviation = type == annotation_deviation;
      switch (kind) {
        case info_deviation:
          if (deviation && n >= 3) piece.y(text, std::abs(d[2] - d[1]) * 0.5);
          break;
        case info_x_value:
        case info_reference_x_value:
          if (n >= 1) piece.x(text, d[0]);
          break;
        case info_y_value:
          if (n >= 3) piece.y(text, deviation ? (d[1] + d[2]) * 0.5 : d[2]);
          break;
        case info_xy_value:
          if (n >= 3) piece.xy(text, d[0], deviation ? (d[1] + d[2]) * 0.5 : d[2]);
          break;
        case info_reference_y_value:
          if (n >= 2) piece.y(text, d[1]);
          break;
        case info_reference_xy_value:
          if (n >= 3) piece.xy(text, d[0], d[1]);
          break;
        case info_delta_y_value:
          if (n >= 3) piece.y(text, d[2] - d[1]);
          break;
        default: break;
      }
      break;
    }
    case annotation_x_interval:
      if (n < 3) break;
      if (kind == info_x_value) piece.x(text, d[1]);
      if (kind == info_y_value) piece.y(text, d[2]);
      if (kind == info_xy_value) piece.xy(text, d[1], d[2]);
      if (kind == info_reference_x_value) piece.x(text, d[0]);
      if (kind == info_reference_xy_value) piece.xy(text, d[0], d[2]);
      if (kind == info_delta_x_value) piece.dx(text, d[1] - d[0]);
      break;
    case annotation_tangent:
      if (n < 3) break;
      if (kind == info_gradient) text << d[2];
      if (kind == info_x_value) piece.x(text, d[0]);
      if (kind == info_y_value) piece.y(text, d[1]);
      if (kind == info_xy_value) piece.xy(text, d[0], d[1]);
      break;
    default:
      if (checkIsInterpolation() && kind == info_all_points && n >= 5 && n % 2 == 1) {
        for (size_t i = 3; i + 1 < n; i += 2) {
          if (i > 3) text << ",";
          piece.xy(text, d[i], d[i + 1]);
        }
      }
      break;
  }
  out = text.str();
  return !out.empty();
}

bool wxAnnotation::getCurveInformationValue(annotation_info_type kind, std::string& out,
                                            double_data_conversion_type conversion, bool localTime,
                                            int utcOffset) const {
  return getCurveInformationValue(kind, out, 1.0, std::string(), conversion, 1.0, std::string(), localTime, utcOffset);
}

bool wxAnnotation::getCurveInformation(annotation_info_type kind, std::string& name, std::string& value,
                                       double_data_conversion_type conversion, bool localTime, int utcOffset) const {
  name = getCurveInformationName(kind);
  return getCurveInformationValue(kind, value, conversion, localTime, utcOffset);
}

bool wxAnnotation::getCurveInformation(annotation_info_type kind, std::string& name, std::string& value, double xScale,
                                       const std::string& xUnit, double_data_conversion_type conversion, double yScale,
                                       const std::string& yUnit, bool localTime, int utcOffset) const {
  name = getCurveInformationName(kind);
  return getCurveInformationValue(kind, value, xScale, xUnit, conversion, yScale, yUnit, localTime, utcOffset);
}

}  // namespace singlePlotWidgetAnnotations
