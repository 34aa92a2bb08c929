#ifndef OX_VIEWER_DECORATIONS_WXANNOTATION_H
#define OX_VIEWER_DECORATIONS_WXANNOTATION_H

#include <string>
#include <vector>

#include "base/text/cOxString.h"
#include "waveform/values/derivedCurveFunction.h"

class gtkOxMemoryDrawContextInverted;
class wxSinglePlotWidgetAxis;
template <class X, class Y>
class wxPlotDrawer;

namespace ox3 {
class cWaveformExpression;
}

namespace singlePlotWidgetAnnotations {

// What an annotation marks; the display names are those of
// wxAnnotation::getAnnotationTypeAsString (0, 3 and 20 on have none).
enum annotation_type : unsigned {
  annotation_none = 0,
  annotation_text = 1,
  annotation_point = 2,
  annotation_integer_y_point = 3,  // x a curve value, y a pixel row
  annotation_delta = 4,
  annotation_delta_reference = 5,
  annotation_delta_x = 6,
  annotation_delta_x_reference = 7,
  annotation_difference = 8,
  annotation_deviation = 9,
  annotation_x_interval = 10,
  annotation_tangent = 11,
  annotation_rise_time = 12,
  annotation_fall_time = 13,
  annotation_linear_interpolation = 14,
  annotation_spline_interpolation = 15,
  annotation_polynomial_interpolation = 16,
  annotation_linear_extrapolation = 17,
  annotation_spline_extrapolation = 18,
  annotation_polynomial_extrapolation = 19,
};

// The curve information an annotation can show; 0 to 17 are also the
// placeholder words of annotation texts.
enum annotation_info_type : unsigned {
  info_deviation = 0,
  info_gradient = 1,
  info_expression = 2,
  info_x_value = 3,
  info_y_value = 4,
  info_xy_value = 5,
  info_reference_x_value = 6,
  info_reference_y_value = 7,
  info_reference_xy_value = 8,
  info_delta_x_value = 9,
  info_delta_y_value = 10,
  info_simple_curve_name = 11,
  info_reduced_curve_name = 12,
  info_full_curve_name = 13,
  info_run_parameters = 14,
  info_reference_run_parameters = 15,
  info_complete_curve_information = 16,
  info_all_points = 17,
  info_simple_reference_curve_name = 19,
  info_reduced_reference_curve_name = 20,
  info_full_reference_curve_name = 21,
};

// One annotation of one part of a curve: its type, its numbers, its label
// text and the measured size of its label box. A plain value, copied
// freely into the annotation lists of curves and the viewer's clipboard.
//
// The meaning of `dataPoints` depends on the type (values in curve units,
// pixels y-up, label shifts in pixels):
//   1 Text: x, y pixel of the label's top-left corner
//   2 Point: x, y (shift x, shift y)
//   3 IntegerYPoint: x value, y pixel row (shifts)
//   4, 6 Delta, Delta X: x1, y1 (reference point), x2, y2 (shifts, anchor)
//   5, 7 with reference curve: x1, y1, x2, y2, reference curve index,
//        reference part imaginary when not 0 (shifts, anchor)
//   8 Difference: x, reference level, second level (shifts)
//   9 Deviation: x, y - deviation, y + deviation (shifts)
//   10 X Interval: reference x, x, y level (shifts)
//   11 Tangent Line: x, y, gradient dy/dx (shifts)
//   12, 13 Rise, Fall Time: x1, y1, x2, y2 (shifts)
//   14 to 19 interpolations: shift x, shift y, reference curve index (-1
//        none), then x, y pairs; valid with an odd length of at least 5.
// Operations that read a fixed entry first test that it exists and
// otherwise do nothing or answer false. A change of `text` must reset the
// measured size (clearTextDimensions).
//
// Drawing and label boxes work in plot pixels, y-up, through a drawer set
// up for the annotated curve part; L and B below are a label box's left
// column and bottom row, W and Ht its width and height. Measuring a text
// wider than the wrap width breaks it into lines for the label only:
// `text`, and so copies, comparisons and the drag-and-drop form, keep the
// user's text.
class wxAnnotation {
 public:
  using double_data_conversion_type = ox3::derivedCurveFunction::double_data_conversion_type;
  using drawer_type = wxPlotDrawer<double, double>;

  annotation_type type = annotation_none;
  std::vector<double> dataPoints;
  ox3::cOxString text;
  int textWidth = -1;  // label box, text extent + 4; -1 not measured
  int textHeight = -1;
  bool flagPermanent = false;
  bool flagHighlighted = false;
  // The label as drawn: the text broken into lines of the wrap width when
  // it is wider; empty while not measured or when the text fits.
  ox3::cOxString wrappedText;

  wxAnnotation() = default;
  wxAnnotation(annotation_type type, const std::vector<double>& dataPoints, const ox3::cOxString& text);

  // Type 0, no numbers, empty text, size not measured, flags off.
  void clear();
  void clearTextDimensions() {
    textWidth = textHeight = -1;
    wrappedText.clear();
  }
  // Appends the first min(n, size of v) values; nothing is removed.
  void copyData(const std::vector<double>& v, unsigned n);

  // ---- type names
  // "Text", "Point", "Delta", ... ; "" for 0, 3 and 20 on.
  static std::string getAnnotationTypeAsString(annotation_type type);
  // The first type 1 to 19 whose display name equals the text, both lower
  // cased, with blanks or with underscores; 0 when none. The empty text
  // gives 3 (its name is empty).
  static annotation_type getTypeFromString(const std::string& name);
  // As getTypeFromString after cutting a trailing "_real" or "_imag" (any
  // case); imag tells which.
  void setType(const std::string& name, bool& imag);
  static bool checkIsInterpolation(annotation_type type) {
    return type >= annotation_linear_interpolation && type <= annotation_polynomial_extrapolation;
  }
  bool checkIsInterpolation() const { return checkIsInterpolation(type); }
  static bool checkIsInterpolation(std::string& name) { return checkIsInterpolation(getTypeFromString(name)); }
  // "Deviation", "Gradient", ... ; "" for 18 and 22 on.
  static std::string getCurveInformationName(annotation_info_type info);

  // ---- reference curve and x positions
  // Interpolations with at least 3 entries only.
  void setCurveIndex(unsigned index);
  // Entry 2 truncated to 64 bits, low 32 bits (so -1 gives 0xFFFFFFFF);
  // 0xFFFFFFFF for every other annotation.
  unsigned getCurveIndex() const;
  // Types 5 and 7 with 6 entries: true with the index and part. Fewer
  // entries: false, outputs untouched. Other types: 0xFFFFFFFF, false,
  // answer false.
  bool getReferenceCurveInfo(unsigned& index, bool& imag) const;
  // Where the annotation sits on its curve; false (x untouched) when the
  // type has no such x or the entry is missing.
  bool getCurveXAxisValue(double& x) const;
  // The x of the reference point (types 4 to 8, 10, 12, 13).
  bool getCurveRefXAxisValue(double& x) const;
  // The leading entries that identify the annotation: first and count.
  void computeEntriesToCompare(unsigned& first, unsigned& count) const;
  // Appends the x values that must stay exact points of a thinned curve:
  // point-like types inside [xMin, xMax], both x of the two-point types
  // inside it, every point x of a valid interpolation.
  void appendMandatoryPoints(std::vector<double>& v, double xMin, double xMax) const;
  // The numbers that re-create this annotation through the command
  // language; empty when the type or the entries do not allow it.
  void createDataPointVectorForCopy(std::vector<double>& v) const;

  // Type, byte-equal text and the identifying entries (NaN never equal);
  // flags, sizes and shifts are not compared.
  bool operator==(const wxAnnotation& other) const;

  // ---- interpolation points (types 14 to 19)
  // To scheme 0 (linear) ... 5 (polynomial extrapolation); false when
  // nothing changes.
  bool changeInterpolationScheme(unsigned scheme);
  // Replaces the y of the first point with exactly this x (replaced = that
  // x and the old y), else appends the point (replaced empty).
  void appendOrReplaceInterpolationPoint(double x, double y, std::vector<double>& replaced);
  // Undoes the previous operation: true when a point was removed (or
  // nothing was there to remove), false when a y was put back.
  bool removeOrReplaceInterpolationPoint(std::vector<double>& replaced);

  // ---- creation
  // Interpolations only: type t, text "<name of t in lower case> for
  // <name>", numbers 0, 0, -1 and the first point of p when it has one.
  void createAnnotation(annotation_type t, const std::string& name, const std::vector<double>& p);
  // <annotation type="..." text="..." data="..." /> with the lower-case
  // type name (blanks as underscores), the text without quotation marks
  // (&, < and > escaped) and the identifying numbers; no data attribute
  // without numbers.
  std::string createDndXmlString() const;
  // An interpolation as the calculator call (curve, x vector, y vector);
  // false (e cleared, or holding only the function) otherwise.
  bool buildExpressionFromAnnotation(ox3::cWaveformExpression& e, const std::string& curveName) const;

  // ---- drawing, in the pen and brush the caller has set
  void draw(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer) { drawMaxWidth(dc, drawer, 1000); }
  // Measures the label (wrapped at maxWidth > 0), then draws the figure
  // of the type and the label box when the figure lies in the visible
  // range (interpolations decide by their first point).
  void drawMaxWidth(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer, int maxWidth);
  // Only while not measured. A line wider than maxWidth breaks after the
  // last blank, comma or ")" in its second half of the room (the blank is
  // dropped, the comma or parenthesis ends the line), else it is cut
  // there; no character is lost and every line keeps at least one.
  void computeTextDimensions(gtkOxMemoryDrawContextInverted& dc, int maxWidth);
  // Whether the figure lies in the range (crossX, crossY: the cross sizes
  // in values); Text and unknown types are always drawn.
  bool checkIfAnnotationIsDrawn(double xMin, double xMax, double yMin, double yMax, int yEndPixel, double crossX,
                                double crossY) const;
  // Connector from (px, py) to the middle of the nearest side of the box;
  // nothing from inside it.
  void drawLineToRectangle(gtkOxMemoryDrawContextInverted& dc, int px, int py, int L, int B, int W, int Ht) const;
  void drawLineFromverticalLineToRectangle(gtkOxMemoryDrawContextInverted& dc, int x, int y1, int y2, int L, int B,
                                           int W, int Ht) const;
  // The label text with its top-left corner at (x, y).
  void drawTextToDC(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer, int x, int y);
  // The label as drawn: the wrapped text when there is one.
  const ox3::cOxString& labelText() const { return wrappedText.empty() ? text : wrappedText; }

  // ---- label boxes, hit test and dragging (pixels, y-up)
  // All 0 for a record without a label box; right = L + W, top = B + Ht.
  void getBBox(int& left, int& bottom, int& right, int& top, const wxSinglePlotWidgetAxis& xAxis,
               const wxSinglePlotWidgetAxis& yAxis) const;
  // Inside [left, right) x [bottom, top) while the figure is visible.
  bool checkIsInBBox(int px, int py, const wxSinglePlotWidgetAxis& xAxis, const wxSinglePlotWidgetAxis& yAxis) const;
  // Moves the label by (dx, dy) pixels (a Text moves itself).
  void updateIntegerShift(int dx, int dy, const wxSinglePlotWidgetAxis& xAxis, const wxSinglePlotWidgetAxis& yAxis);
  // A Delta's label stays anchored between its points; movement beyond
  // them becomes a pixel shift. k: 0 for types 4 and 6, 2 for 5 and 7.
  void updateIntegerShiftDelta(int dx, int dy, const wxSinglePlotWidgetAxis& xAxis, const wxSinglePlotWidgetAxis& yAxis,
                               unsigned k);
  void resetIntegerShift();

  // ---- information texts from the annotation's own numbers; false and
  // an empty text for a kind the type does not answer
  bool getCurveInformationValue(annotation_info_type kind, std::string& out, double xScale, const std::string& xUnit,
                                double_data_conversion_type conversion, double yScale, const std::string& yUnit,
                                bool localTime, int utcOffset) const;
  bool getCurveInformationValue(annotation_info_type kind, std::string& out, double_data_conversion_type conversion,
                                bool localTime, int utcOffset) const;
  bool getCurveInformation(annotation_info_type kind, std::string& name, std::string& value,
                           double_data_conversion_type conversion, bool localTime, int utcOffset) const;
  bool getCurveInformation(annotation_info_type kind, std::string& name, std::string& value, double xScale,
                           const std::string& xUnit, double_data_conversion_type conversion, double yScale,
                           const std::string& yUnit, bool localTime, int utcOffset) const;
  // A date and time text for the date conversions (2 to 5), else the
  // scaled number and the unit.
  std::string convertCurveInformationValue(double v, double scale, const std::string& unit,
                                           double_data_conversion_type conversion, bool localTime, int utcOffset) const;

 private:
  void drawTextAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  void drawPointAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  void drawIntegerYPointAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  void drawDeltaAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer, unsigned k);
  void drawDeltaXAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer, unsigned k);
  void drawDifferenceAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  void drawXIntervalAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  void drawTangentLineAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  void drawRiseTimeAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  void drawFallTimeAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  void drawInterpolationAnnotation(gtkOxMemoryDrawContextInverted& dc, drawer_type& drawer);
  // The box and the label text in it.
  void drawLabelBox(gtkOxMemoryDrawContextInverted& dc, int L, int B) const;
  // The label box at (L, B), or moved from there by the offset kept at
  // dataPoints[offset] and dataPoints[offset + 1] with a line from the
  // point (px, py) to it.
  void drawMovableLabel(gtkOxMemoryDrawContextInverted& dc, int px, int py, int L, int B, size_t offset) const;
};

}  // namespace singlePlotWidgetAnnotations

#endif  // OX_VIEWER_DECORATIONS_WXANNOTATION_H
