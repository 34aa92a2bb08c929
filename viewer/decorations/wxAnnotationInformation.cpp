/*
 * Turns the points of an annotation into text for one requested kind of value, such as a
 * coordinate, a pair or a difference. The public overloads all end in the long
 * getCurveInformationValue, which bundles scales, units and conversion into cInformationPieces and
 * picks a formatter by type. A formatter writes to the stream only if the kind suits the type and
 * dataPoints has enough entries. Otherwise the stream stays empty, and that emptiness is what
 * becomes the false result, so a formatter must not write partial text.
 */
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
  // The annotation and the units are held by reference, so an instance must not outlive the call
  // that created it.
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
  // Applies a scale but no offset, which is why differences of y values can go through here as
  // well.
  void y(std::ostream& out, double v) const { out << yScale * v << yUnit; }
  // Skips the conversion, since a span between two dates is not itself a date.
  void dx(std::ostream& out, double v) const { out << xScale * v << xUnit; }
  void xy(std::ostream& out, double a, double b) const {
    out << "(";
    x(out, a);
    out << ",";
    y(out, b);
    out << ")";
  }
};

using information_points = std::vector<double>;

void pointInformation(const cInformationPieces& piece, annotation_info_type kind, const information_points& d,
                      std::ostream& text) {
  const size_t n = d.size();
  // The kinds exclude each other, so at most one of these lines writes.
  if (kind == info_x_value && n >= 1) piece.x(text, d[0]);
  if (kind == info_y_value && n >= 2) piece.y(text, d[1]);
  if (kind == info_xy_value && n >= 2) piece.xy(text, d[0], d[1]);
}

// The point (2, 3) measured from the reference (0, 1); a delta in x has no
// y of its reference.
void deltaInformation(const cInformationPieces& piece, annotation_info_type kind, const information_points& d,
                      bool deltaX, std::ostream& text) {
  // Each kind checks just the entries it reads, so a short vector can still answer some requests.
  const size_t n = d.size();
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
      // For a delta in x nothing is written, and the caller reports that there is no value.
      if (n >= 2 && !deltaX) piece.y(text, d[1]);
      break;
    case info_reference_xy_value:
      if (n >= 2) piece.xy(text, d[0], d[1]);
      break;
    case info_delta_x_value:
      // The sign is kept: from a reference at 10 to a point at 30 this is 20, and with the two
      // swapped it is -20.
      if (n >= 3) piece.dx(text, d[2] - d[0]);
      break;
    case info_delta_y_value:
      if (n >= 4 && !deltaX) piece.y(text, d[3] - d[1]);
      break;
    default: break;
  }
}

// Two y values (1, 2) at one x (0); a deviation stands for their middle.
void differenceInformation(const cInformationPieces& piece, annotation_info_type kind, const information_points& d,
                           bool deviation, std::ostream& text) {
  // With entries (5, 2, 8) a difference reports y 8, reference y 2 and delta 6, while a deviation
  // reports y 5 and a deviation of 3.
  const size_t n = d.size();
  switch (kind) {
    case info_deviation:
      // Half the distance between the two values; the absolute value makes their order irrelevant.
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
}

// From x 0 to x 1 at y 2.
void intervalInformation(const cInformationPieces& piece, annotation_info_type kind, const information_points& d,
                         std::ostream& text) {
  // One check covers all kinds here, so an incomplete interval yields no value at all.
  if (d.size() < 3) return;
  if (kind == info_x_value) piece.x(text, d[1]);
  if (kind == info_y_value) piece.y(text, d[2]);
  if (kind == info_xy_value) piece.xy(text, d[1], d[2]);
  if (kind == info_reference_x_value) piece.x(text, d[0]);
  if (kind == info_reference_xy_value) piece.xy(text, d[0], d[2]);
  // Signed, from the reference end to the other: an interval from 4 to 1 gives -3.
  if (kind == info_delta_x_value) piece.dx(text, d[1] - d[0]);
}

// The point (0, 1) and the gradient 2.
void tangentInformation(const cInformationPieces& piece, annotation_info_type kind, const information_points& d,
                        std::ostream& text) {
  if (d.size() < 3) return;
  if (kind == info_gradient) text << d[2];
  if (kind == info_x_value) piece.x(text, d[0]);
  if (kind == info_y_value) piece.y(text, d[1]);
  if (kind == info_xy_value) piece.xy(text, d[0], d[1]);
}

// The points from position 3 on, as pairs.
void interpolationInformation(const cInformationPieces& piece, const information_points& d, std::ostream& text) {
  const size_t n = d.size();
  // Three leading entries plus whole pairs make an odd count. Seven entries give two points,
  // written as (a,b),(c,d); an even count has a broken pair and yields nothing.
  if (n < 5 || n % 2 != 1) return;
  for (size_t i = 3; i + 1 < n; i += 2) {
    if (i > 3) text << ",";
    piece.xy(text, d[i], d[i + 1]);
  }
}

bool informationIsDate(wxAnnotation::double_data_conversion_type conversion) {
  // A range test: it relies on the enumerators between these two being date formats as well, so a
  // new value placed among them would be treated as a date.
  return conversion >= ox3::derivedCurveFunction::date_month_day_year &&
         conversion <= ox3::derivedCurveFunction::date_year_month_day;
}

}  // namespace

std::string wxAnnotation::convertCurveInformationValue(double v, double scale, const std::string& unit,
                                                       double_data_conversion_type conversion, bool localTime,
                                                       int utcOffset) const {
  // Dates are made from the unscaled value; scale and unit do not apply to them.
  if (informationIsDate(conversion))
    return ox3::cDerivedCurveFunction::convertValueToString<double>(conversion, v, 5, false, localTime, utcOffset);
  // Uses the default stream format with six significant digits, so 1234567 becomes 1.23457e+06.
  // The unit follows without a space: 0.25 with scale 1000 and unit mV gives 250mV.
  std::ostringstream out;
  out << scale * v << unit;
  return out.str();
}

bool wxAnnotation::getCurveInformationValue(annotation_info_type kind, std::string& out, double xScale,
                                            const std::string& xUnit, double_data_conversion_type conversion,
                                            double yScale, const std::string& yUnit, bool localTime,
                                            int utcOffset) const {
  // Binds to the parameters of this call, which live until the text has been built.
  const cInformationPieces piece{*this, xScale, xUnit, conversion, yScale, yUnit, localTime, utcOffset};
  const std::vector<double>& d = dataPoints;
  std::ostringstream text;
  switch (type) {
    case annotation_point: pointInformation(piece, kind, d, text); break;
    case annotation_integer_y_point:
      // Only x is offered, because the y of this type is a pixel position and not a curve value.
      if (kind == info_x_value && !d.empty()) piece.x(text, d[0]);
      break;
    case annotation_rise_time:
    case annotation_fall_time:
      // A rise or fall time is reported like a delta between its two points, but only once both
      // are complete.
      if (d.size() >= 4) deltaInformation(piece, kind, d, false, text);
      break;
    case annotation_delta:
    case annotation_delta_reference: deltaInformation(piece, kind, d, false, text); break;
    case annotation_delta_x:
    case annotation_delta_x_reference: deltaInformation(piece, kind, d, true, text); break;
    case annotation_difference: differenceInformation(piece, kind, d, false, text); break;
    case annotation_deviation: differenceInformation(piece, kind, d, true, text); break;
    case annotation_x_interval: intervalInformation(piece, kind, d, text); break;
    case annotation_tangent: tangentInformation(piece, kind, d, text); break;
    default:
      if (checkIsInterpolation() && kind == info_all_points) interpolationInformation(piece, d, text);
      break;
  }
  // The output is overwritten even on failure, so after a false result it is empty and no longer
  // holds the caller's earlier text.
  out = text.str();
  return !out.empty();
}

bool wxAnnotation::getCurveInformationValue(annotation_info_type kind, std::string& out,
                                            double_data_conversion_type conversion, bool localTime,
                                            int utcOffset) const {
  // Scale 1 and empty units give the plain values. The temporary strings live until the call
  // returns, so the references taken to them stay valid.
  return getCurveInformationValue(kind, out, 1.0, std::string(), conversion, 1.0, std::string(), localTime, utcOffset);
}

bool wxAnnotation::getCurveInformation(annotation_info_type kind, std::string& name, std::string& value,
                                       double_data_conversion_type conversion, bool localTime, int utcOffset) const {
  // The name is set even when no value exists; callers have to look at the result before they use
  // the value.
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
