/*
 * Holds an annotation as a type, a text and a flat vector of numbers whose layout depends on the
 * type, and answers questions about it by picking entries from that vector. Interpolations and
 * extrapolations carry three leading entries, the third being the curve index, followed by x/y
 * pairs; the other kinds start directly with coordinates. The small predicates at the top group
 * the types, and the accessors, comparison, copy and export methods branch on them. A change to
 * one layout therefore has to be followed through all of these methods.
 */
#include "viewer/decorations/wxAnnotation.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "waveform/expression/cWaveformExpression.h"

namespace singlePlotWidgetAnnotations {

namespace {

// A stored index as the low 32 bits of its 64-bit truncation; entries that
// hold no integer give "no curve".
unsigned storedIndex(double value) {
  // The comparison is written in negated form so that NaN also fails it, and the bound lies just
  // inside the 64-bit range, beyond which the conversion would be undefined. Thus -1 becomes
  // 0xFFFFFFFF, 2.9 becomes 2 and 4294967301 becomes 5.
  if (!(value > -9.2e18 && value < 9.2e18)) return 0xFFFFFFFFu;
  return static_cast<unsigned>(static_cast<unsigned long long>(static_cast<long long>(value)));
}

// A reference curve index: only a number from 0 to 0xFFFFFFFE names a
// curve; a negative, too large or undefined entry names none.
unsigned referenceIndex(double value) {
  // Unlike storedIndex this does not wrap: 4294967301 gives "no curve" and not 5. The value
  // 4294967295 passes the test but converts to 0xFFFFFFFF, which means the same.
  if (!(value >= 0 && value < 4294967296.0)) return 0xFFFFFFFFu;
  return static_cast<unsigned>(value);
}

std::string lowered(std::string text) {
  ox3::oxString::to_lower(text);
  return text;
}

std::string blanksAsUnderscores(std::string text) {
  for (char& c : text)
    if (c == ' ') c = '_';
  return text;
}

// The kinds whose first coordinate is the x of a curve point.
bool isPointLike(unsigned type) {
  return type == annotation_point || type == annotation_integer_y_point || type == annotation_difference ||
         type == annotation_deviation || type == annotation_tangent;
}
// The kinds that join two curve points.
bool isDeltaKind(unsigned type) { return type >= annotation_delta && type <= annotation_delta_x_reference; }
bool isEdgeKind(unsigned type) { return type == annotation_rise_time || type == annotation_fall_time; }
bool isTwoPoint(unsigned type) { return isDeltaKind(type) || type == annotation_x_interval || isEdgeKind(type); }
// Three leading entries plus at least one complete pair: 5 values hold one point, 7 hold two, and
// an even size means that a y is missing.
bool isValidInterpolation(const std::vector<double>& v) { return v.size() >= 5 && v.size() % 2 == 1; }

}  // namespace

wxAnnotation::wxAnnotation(annotation_type type, const std::vector<double>& dataPoints, const ox3::cOxString& text)
    : type(type), dataPoints(dataPoints), text(text) {}

void wxAnnotation::clear() { *this = wxAnnotation(); }

void wxAnnotation::copyData(const std::vector<double>& v, unsigned n) {
  // Appends to the existing points rather than replacing them, and takes fewer than n values when
  // v is shorter. v must not be this annotation's own vector, as insert does not accept a range of
  // its own container.
  const size_t count = std::min<size_t>(n, v.size());
  dataPoints.insert(dataPoints.end(), v.begin(), v.begin() + static_cast<std::ptrdiff_t>(count));
}

// ---- type names

std::string wxAnnotation::getAnnotationTypeAsString(annotation_type type) {
  // Reference kinds share the name of their plain counterpart, so the text alone does not tell
  // them apart.
  switch (type) {
    case annotation_text: return "Text";
    case annotation_point: return "Point";
    case annotation_delta:
    case annotation_delta_reference: return "Delta";
    case annotation_delta_x:
    case annotation_delta_x_reference: return "Delta X";
    case annotation_difference: return "Difference";
    case annotation_deviation: return "Deviation";
    case annotation_x_interval: return "X Interval";
    case annotation_tangent: return "Tangent Line";
    case annotation_rise_time: return "Rise Time";
    case annotation_fall_time: return "Fall Time";
    case annotation_linear_interpolation: return "Linear Interpolation";
    case annotation_spline_interpolation: return "Spline Interpolation";
    case annotation_polynomial_interpolation: return "Polynomial Interpolation";
    case annotation_linear_extrapolation: return "Linear Extrapolation";
    case annotation_spline_extrapolation: return "Spline Extrapolation";
    case annotation_polynomial_extrapolation: return "Polynomial Extrapolation";
    default: return "";
  }
}

annotation_type wxAnnotation::getTypeFromString(const std::string& name) {
  const std::string wanted = lowered(name);
  // Case is ignored and both "Rise Time" and "rise_time" are accepted. The search runs upwards and
  // stops at the first match, so a name shared by two kinds gives the lower-numbered one.
  for (unsigned t = 1; t < 20; ++t) {
    const std::string display = lowered(getAnnotationTypeAsString(annotation_type(t)));
    if (wanted == display || wanted == blanksAsUnderscores(display)) return annotation_type(t);
  }
  return annotation_none;
}

void wxAnnotation::setType(const std::string& name, bool& imag) {
  imag = false;
  std::string rest = name;
  // The length test keeps size() - 5 from wrapping around for short names. "Rise_Time_IMAG" gives
  // the rise time type with imag set; "_real" is removed in the same way but leaves imag false, as
  // does a name with neither ending.
  if (rest.size() >= 5) {
    const std::string suffix = lowered(rest.substr(rest.size() - 5));
    if (suffix == "_real") {
      rest.resize(rest.size() - 5);
    } else if (suffix == "_imag") {
      rest.resize(rest.size() - 5);
      imag = true;
    }
  }
  type = getTypeFromString(rest);
}

std::string wxAnnotation::getCurveInformationName(annotation_info_type info) {
  // The enumerator's value is the position in this table, so the order here must follow the
  // enumeration. The empty text at position 18 holds the place of a value without a name; removing
  // it would shift the three reference curve names.
  static const char* const names[] = {"Deviation",
                                      "Gradient",
                                      "Expression",
                                      "X Value",
                                      "Y Value",
                                      "XY Value",
                                      "Reference X Value",
                                      "Reference Y Value",
                                      "Reference XY Value",
                                      "Delta X Value",
                                      "Delta Y Value",
                                      "Simple Curve Name",
                                      "Reduced Curve Name",
                                      "Full Curve Name",
                                      "Run Parameters",
                                      "Reference Run Parameters",
                                      "Complete Curve Information",
                                      "All Points",
                                      "",
                                      "Simple Reference Curve Name",
                                      "Reduced Reference Curve Name",
                                      "Full Reference Curve Name"};
  return info < std::size(names) ? names[info] : "";
}

// ---- reference curve and x positions

void wxAnnotation::setCurveIndex(unsigned index) {
  if (checkIsInterpolation() && dataPoints.size() >= 3) dataPoints[2] = index;
}

unsigned wxAnnotation::getCurveIndex() const {
  if (checkIsInterpolation() && dataPoints.size() >= 3) return storedIndex(dataPoints[2]);
  return 0xFFFFFFFFu;
}

bool wxAnnotation::getReferenceCurveInfo(unsigned& index, bool& imag) const {
  // True means that the entries are present, not that a curve is named: the index may still be
  // 0xFFFFFFFF. A reference kind with fewer than six values returns false without writing the
  // outputs.
  if (type == annotation_delta_reference || type == annotation_delta_x_reference) {
    if (dataPoints.size() < 6) return false;
    index = referenceIndex(dataPoints[4]);
    imag = dataPoints[5] != 0;
    return true;
  }
  index = 0xFFFFFFFFu;
  imag = false;
  return false;
}

bool wxAnnotation::getCurveXAxisValue(double& x) const {
  size_t at = 0;
  if (isPointLike(type))
    at = 0;
  else if (type == annotation_x_interval)
    at = 1;
  else if (isTwoPoint(type))
    at = 2;
  else
    return false;
  if (at >= dataPoints.size()) return false;
  x = dataPoints[at];
  return true;
}

bool wxAnnotation::getCurveRefXAxisValue(double& x) const {
  // Entry 0 is the reference x for all of these kinds. A difference has both values at one x, so
  // it gives the same answer here as getCurveXAxisValue.
  const bool hasReference =
      isDeltaKind(type) || type == annotation_difference || type == annotation_x_interval || isEdgeKind(type);
  if (!hasReference || dataPoints.empty()) return false;
  x = dataPoints[0];
  return true;
}

void wxAnnotation::computeEntriesToCompare(unsigned& first, unsigned& count) const {
  // count is the end of the range, not its length. An interpolation with 7 values gives first 3
  // and count 7, so entries 3 to 6 are used and the leading three, with the curve index, are left
  // out.
  first = 0;
  count = static_cast<unsigned>(dataPoints.size());
  switch (type) {
    case annotation_text:
    case annotation_point:
    case annotation_integer_y_point: count = 2; break;
    case annotation_delta:
    case annotation_delta_x:
    case annotation_rise_time:
    case annotation_fall_time: count = 4; break;
    case annotation_delta_reference:
    case annotation_delta_x_reference: count = 6; break;
    case annotation_difference:
    case annotation_deviation:
    case annotation_x_interval:
    case annotation_tangent: count = 3; break;
    default:
      if (checkIsInterpolation()) first = 3;
      break;
  }
}

void wxAnnotation::appendMandatoryPoints(std::vector<double>& v, double xMin, double xMax) const {
  auto appendInside = [&](size_t at) {
    // Both limits are inclusive; a NaN coordinate fails the comparison and is dropped.
    if (at < dataPoints.size() && xMin <= dataPoints[at] && dataPoints[at] <= xMax) v.push_back(dataPoints[at]);
  };
  if (isPointLike(type)) {
    appendInside(0);
  } else if (isTwoPoint(type)) {
    appendInside(0);
    appendInside(2);
  } else if (checkIsInterpolation() && isValidInterpolation(dataPoints)) {
    // Interpolation points are added without regard to xMin and xMax, in stored order.
    for (size_t i = 3; i < dataPoints.size(); i += 2) v.push_back(dataPoints[i]);
  }
}

void wxAnnotation::createDataPointVectorForCopy(std::vector<double>& v) const {
  // The result is empty whenever the type has nothing to copy or too few values are stored, so an
  // empty vector tells the caller that there is no data.
  v.clear();
  const std::vector<double>& d = dataPoints;
  switch (type) {
    case annotation_point:
    case annotation_tangent:
      if (d.size() >= 1) v = {d[0]};
      break;
    case annotation_delta:
    case annotation_delta_x:
      if (d.size() >= 3) v = {d[0], d[2]};
      break;
    case annotation_delta_reference:
    case annotation_delta_x_reference:
      if (d.size() >= 6) v.assign(d.begin(), d.begin() + 6);
      break;
    case annotation_difference:
      // Two y values shrink to their distance: {2, 1, 5} gives {2, 4}.
      if (d.size() >= 3) v = {d[0], d[2] - d[1]};
      break;
    case annotation_deviation:
      // A deviation keeps half of that distance, so the same {2, 1, 5} gives {2, 2}.
      if (d.size() >= 3) v = {d[0], (d[2] - d[1]) * 0.5};
      break;
    case annotation_x_interval:
      // The end becomes a width: an interval from 1 to 4 gives {1, 3}.
      if (d.size() >= 3) v = {d[0], d[1] - d[0]};
      break;
    case annotation_rise_time:
    case annotation_fall_time:
      if (d.size() >= 4) v = {d[0], d[2]};
      break;
    default:
      if (checkIsInterpolation() && d.size() >= 3 && d.size() % 2 == 1)
        for (size_t i = 3; i < d.size(); i += 2) v.push_back(d[i]);
      break;
  }
}

bool wxAnnotation::operator==(const wxAnnotation& other) const {
  if (type != other.type || static_cast<const std::string&>(text) != static_cast<const std::string&>(other.text))
    return false;
  unsigned first = 0, count = 0;
  computeEntriesToCompare(first, count);
  // Checking both sizes first keeps the loop inside both vectors when an annotation holds fewer
  // values than its type calls for.
  if (dataPoints.size() < count || other.dataPoints.size() < count) return false;
  for (unsigned i = first; i < count; ++i)
    if (!(dataPoints[i] == other.dataPoints[i])) return false;
  return true;
}

// ---- interpolation points

bool wxAnnotation::changeInterpolationScheme(unsigned scheme) {
  // The six schemes must occupy type numbers 14 to 19 in this order; scheme 3 gives type 17.
  // Choosing the current scheme again returns false, so true means a real change. The points
  // themselves are kept.
  if (!checkIsInterpolation() || scheme > 5 || 14 + scheme == type) return false;
  type = annotation_type(14 + scheme);
  return true;
}

void wxAnnotation::appendOrReplaceInterpolationPoint(double x, double y, std::vector<double>& replaced) {
  // What this leaves in replaced lets removeOrReplaceInterpolationPoint undo the step. With {0, 0,
  // -1, 2, 5}, adding (2, 7) overwrites the 5 and reports {2, 5}; adding (3, 1) appends a pair and
  // reports nothing. The three leading entries must already be there, or the pair would land in
  // their place.
  replaced.clear();
  if (dataPoints.size() >= 4) {
    for (size_t i = 3; i + 1 < dataPoints.size(); i += 2) {
      if (dataPoints[i] == x) {
        replaced = {x, dataPoints[i + 1]};
        dataPoints[i + 1] = y;
        return;
      }
    }
  }
  dataPoints.push_back(x);
  dataPoints.push_back(y);
}

bool wxAnnotation::removeOrReplaceInterpolationPoint(std::vector<double>& replaced) {
  if (dataPoints.size() <= 3) return true;
  // A reported pair means that the step overwrote a y, which is put back at the same x, and false
  // says that no point was removed. If that x is no longer there, the last pair is removed
  // instead. Several steps must be undone in reverse order, since only the last pair can go.
  if (replaced.size() == 2) {
    for (size_t i = 3; i + 1 < dataPoints.size(); i += 2) {
      if (dataPoints[i] == replaced[0]) {
        dataPoints[i + 1] = replaced[1];
        return false;
      }
    }
  }
  // Never cuts into the three leading entries; a lone fourth value is dropped as well.
  dataPoints.resize(dataPoints.size() >= 5 ? dataPoints.size() - 2 : 3);
  return true;
}

// ---- creation

void wxAnnotation::createAnnotation(annotation_type t, const std::string& name, const std::vector<double>& p) {
  // Other kinds are ignored before anything is cleared, so the annotation then keeps its present
  // content.
  if (!checkIsInterpolation(t)) return;
  clear();
  type = t;
  text = lowered(getAnnotationTypeAsString(t)) + " for " + name;
  // The -1 in the third entry makes getCurveIndex answer 0xFFFFFFFF until setCurveIndex stores a
  // real index. Only the first pair of p is taken.
  dataPoints = {0, 0, -1};
  if (p.size() >= 2) {
    dataPoints.push_back(p[0]);
    dataPoints.push_back(p[1]);
  }
}

std::string wxAnnotation::createDndXmlString() const {
  std::ostringstream out;
  out << "<annotation type=\"" << blanksAsUnderscores(lowered(getAnnotationTypeAsString(type))) << "\" text=\"";
  // Quotation marks are dropped, as readers of this form expect; the
  // markup characters are escaped so that any text gives a well-formed
  // element.
  for (char c : text) {
    if (c == '&')
      out << "&amp;";
    else if (c == '<')
      out << "&lt;";
    else if (c == '>')
      out << "&gt;";
    else if (c != '"')
      out << c;
  }
  out << "\" ";
  unsigned first = 0, count = 0;
  computeEntriesToCompare(first, count);
  // The range depends on the type and may exceed what is stored, so it is capped here to avoid
  // reading past the end.
  count = std::min<unsigned>(count, static_cast<unsigned>(dataPoints.size()));
  // Without values the data attribute is left out altogether. An interpolation {0, 0, -1, 2, 5}
  // writes data="2 5", without its leading entries.
  if (first < count) {
    out << "data=\"";
    for (unsigned i = first; i < count; ++i) out << (i == first ? "" : " ") << dataPoints[i];
    out << "\" ";
  }
  out << "/>";
  return out.str();
}

bool wxAnnotation::buildExpressionFromAnnotation(ox3::cWaveformExpression& e, const std::string& curveName) const {
  using namespace ox3::baseExpression;
  e.clear();
  op_type function = op_type(0);
  switch (type) {
    case annotation_linear_interpolation: function = op_interpolate_linear; break;
    case annotation_spline_interpolation: function = op_interpolate_spline; break;
    case annotation_polynomial_interpolation: function = op_interpolate_poly; break;
    case annotation_linear_extrapolation: function = op_extrapolate_linear; break;
    case annotation_spline_extrapolation: function = op_extrapolate_spline; break;
    case annotation_polynomial_extrapolation: function = op_extrapolate_poly; break;
    default: return false;
  }
  e.setOperator(function);
  // The operator is already set when this fails, so e then holds a function without operands;
  // callers have to go by the return value.
  if (!isValidInterpolation(dataPoints)) return false;
  ox3::cWaveformExpression xs, ys;
  xs.setOperator(op_double_vector);
  ys.setOperator(op_double_vector);
  // Pairs are split into two vectors of equal length: {0, 0, -1, 1, 10, 2, 20} gives x values 1, 2
  // and y values 10, 20.
  for (size_t i = 3; i + 1 < dataPoints.size(); i += 2) {
    xs.doubleValues().push_back(dataPoints[i]);
    ys.doubleValues().push_back(dataPoints[i + 1]);
  }
  // The operand order is curve, x values, y values.
  e.operands().push_back(ox3::cWaveformExpression(curveName));
  e.operands().push_back(xs);
  e.operands().push_back(ys);
  return true;
}

}  // namespace singlePlotWidgetAnnotations
