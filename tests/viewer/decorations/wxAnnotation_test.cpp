/*
 * Exercises the annotation record by itself, with no axes, plot image or display. Each test builds
 * records from a type number, a vector of numbers and a text, and the type decides what each entry
 * of that vector means. Types 14 to 19 are the interpolations: three leading entries, the third
 * being the curve number, then x, y pairs. Several tests reuse an output variable or preset a
 * marker value, so the order of the calls matters: the old content shows whether a call wrote,
 * cleared or left alone its output.
 */
#include "viewer/decorations/wxAnnotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "waveform/expression/cWaveformExpression.h"

namespace {

using singlePlotWidgetAnnotations::annotation_type;
using singlePlotWidgetAnnotations::wxAnnotation;
using vec = std::vector<double>;

TEST(wxAnnotationTest, TypeNamesReadBackInAnyCaseWithBlanksOrUnderscores) {
  struct nameCase {
    const char* text;
    unsigned type;
  } cases[] = {{"DELTA X", 6}, {"delta_x", 6}, {"Delta X", 6},     {"", 3},
               {"banana", 0},  {"point", 2},   {"X_INTERVAL", 10}, {"Polynomial Extrapolation", 19},
               {"text", 1}};
  for (const nameCase& c : cases) EXPECT_EQ(unsigned(wxAnnotation::getTypeFromString(c.text)), c.type) << c.text;

  wxAnnotation a;
  bool imag = false;
  a.setType("Rise_Time_IMAG", imag);
  EXPECT_EQ(unsigned(a.type), 12u);
  EXPECT_TRUE(imag);
  // imag is still true from the call above, so this also shows that a name without a suffix clears
  // the flag.
  a.setType("text", imag);
  EXPECT_EQ(unsigned(a.type), 1u);
  EXPECT_FALSE(imag);
  a.setType("point_Real", imag);
  EXPECT_EQ(unsigned(a.type), 2u);
  EXPECT_FALSE(imag);
  EXPECT_EQ(wxAnnotation::getAnnotationTypeAsString(annotation_type(3)), "");
  EXPECT_EQ(wxAnnotation::getAnnotationTypeAsString(annotation_type(20)), "");
  EXPECT_EQ(wxAnnotation::getCurveInformationName(singlePlotWidgetAnnotations::annotation_info_type(18)), "");
  EXPECT_EQ(wxAnnotation::getCurveInformationName(singlePlotWidgetAnnotations::annotation_info_type(21)),
            "Full Reference Curve Name");
  EXPECT_EQ(wxAnnotation::getCurveInformationName(singlePlotWidgetAnnotations::annotation_info_type(22)), "");
}

TEST(wxAnnotationTest, ReferenceCurveAndPositionsReadOnlyEntriesThatExist) {
  wxAnnotation interpolation;
  // Given no points, an interpolation still gets its three leading entries. The -1 in entry 2
  // means no curve and reads back as 0xFFFFFFFF.
  interpolation.createAnnotation(annotation_type(14), "v(out)", {});
  EXPECT_EQ(interpolation.text, "linear interpolation for v(out)");
  EXPECT_EQ(interpolation.dataPoints, (vec{0, 0, -1}));
  EXPECT_EQ(interpolation.getCurveIndex(), 0xFFFFFFFFu);
  interpolation.setCurveIndex(4);
  EXPECT_EQ(interpolation.getCurveIndex(), 4u);
  // Converting a NaN to an unsigned integer is undefined in C++, so the no-curve result needs a
  // check of the entry ahead of any cast.
  interpolation.dataPoints[2] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(interpolation.getCurveIndex(), 0xFFFFFFFFu);

  unsigned index = 7;
  bool imag = true;
  // Type 5 keeps the reference curve's number in entry 4 and its imaginary flag in entry 5. Three
  // entries are too few, and index keeps its 7.
  const wxAnnotation shortDelta(annotation_type(5), {1, 2, 3}, "d");
  EXPECT_FALSE(shortDelta.getReferenceCurveInfo(index, imag));
  EXPECT_EQ(index, 7u);
  const wxAnnotation delta(annotation_type(5), {1, 2, 3, 4, 6, 1}, "d");
  EXPECT_TRUE(delta.getReferenceCurveInfo(index, imag));
  EXPECT_EQ(index, 6u);
  EXPECT_TRUE(imag);
  // Here false comes with index overwritten by the no-curve value, unlike the short record above.
  // Callers can't rely on index surviving a false return.
  EXPECT_FALSE(wxAnnotation(annotation_type(2), {1, 2}, "p").getReferenceCurveInfo(index, imag));
  EXPECT_EQ(index, 0xFFFFFFFFu);

  double x = -1;
  EXPECT_TRUE(wxAnnotation(annotation_type(10), {1, 2, 3}, "").getCurveXAxisValue(x));
  EXPECT_EQ(x, 2);
  EXPECT_TRUE(delta.getCurveXAxisValue(x));
  EXPECT_EQ(x, 3);
  // The marker -1 shows that neither failing call writes x: the first record lacks entry 2, and
  // type 1 has no x on a curve.
  x = -1;
  EXPECT_FALSE(wxAnnotation(annotation_type(4), {1}, "").getCurveXAxisValue(x));
  EXPECT_FALSE(wxAnnotation(annotation_type(1), {1, 2}, "").getCurveXAxisValue(x));
  EXPECT_EQ(x, -1);

  // The range 0 to 10 filters the x values of types 2 and 4: 5 and 7 stay, -1 is dropped.
  // Interpolation points are added regardless of it, hence 20 and 30. The last record ends in half
  // a pair and adds nothing.
  vec points;
  wxAnnotation(annotation_type(2), {5, 1}, "").appendMandatoryPoints(points, 0, 10);
  wxAnnotation(annotation_type(4), {-1, 0, 7, 0}, "").appendMandatoryPoints(points, 0, 10);
  wxAnnotation(annotation_type(15), {0, 0, -1, 20, 1, 30, 2}, "").appendMandatoryPoints(points, 0, 10);
  wxAnnotation(annotation_type(15), {0, 0, -1, 20, 1, 30}, "").appendMandatoryPoints(points, 0, 10);
  EXPECT_EQ(points, (vec{5, 7, 20, 30}));

  vec copy;
  // Some kinds yield a derived second number: type 8 gives 5 - 2 = 3, type 9 half of that, 1.5,
  // and type 10 the interval's length, 4 - 1 = 3. Type 16 gives the x of each pair.
  struct copyCase {
    unsigned type;
    vec data, expected;
  } cases[] = {{2, {1, 2}, {1}},
               {8, {1, 2, 5}, {1, 3}},
               {9, {1, 2, 5}, {1, 1.5}},
               {10, {1, 4, 9}, {1, 3}},
               {12, {1, 2, 3, 4}, {1, 3}},
               {12, {1, 2, 3}, {}},
               {16, {0, 0, -1, 4, 5, 6, 7}, {4, 6}},
               {1, {1, 2}, {}}};
  // copy is not emptied between cases, so an empty expected vector proves that the call discards
  // the previous result even when it has nothing to give.
  for (const copyCase& c : cases) {
    wxAnnotation(annotation_type(c.type), c.data, "").createDataPointVectorForCopy(copy);
    EXPECT_EQ(copy, c.expected) << c.type;
  }
}

// Over every kind: the entry that holds the x on the curve, the entry of
// the reference x, and whether the kind is an interpolation (-1: none).
TEST(wxAnnotationTest, EachKindReadsItsXFromItsOwnEntry) {
  struct kindCase {
    unsigned type;
    int curveX, referenceX;
    bool interpolation;
  };
  const kindCase cases[] = {{0, -1, -1, false}, {1, -1, -1, false}, {2, 0, -1, false},  {3, 0, -1, false},
                            {4, 2, 0, false},   {5, 2, 0, false},   {6, 2, 0, false},   {7, 2, 0, false},
                            {8, 0, 0, false},   {9, 0, -1, false},  {10, 1, 0, false},  {11, 0, -1, false},
                            {12, 2, 0, false},  {13, 2, 0, false},  {14, -1, -1, true}, {15, -1, -1, true},
                            {16, -1, -1, true}, {17, -1, -1, true}, {18, -1, -1, true}, {19, -1, -1, true},
                            {20, -1, -1, false}};
  // Each value is 10 plus its index, so the number read names its entry: type 10 gives 11 (entry
  // 1) on the curve and 10 (entry 0) as reference.
  const vec entries = {10, 11, 12, 13, 14, 15};
  for (const kindCase& c : cases) {
    const wxAnnotation annotation(annotation_type(c.type), entries, "");
    double x = -1;
    EXPECT_EQ(annotation.getCurveXAxisValue(x), c.curveX >= 0) << c.type;
    EXPECT_EQ(x, c.curveX >= 0 ? entries[c.curveX] : -1) << c.type;
    x = -1;
    EXPECT_EQ(annotation.getCurveRefXAxisValue(x), c.referenceX >= 0) << c.type;
    EXPECT_EQ(x, c.referenceX >= 0 ? entries[c.referenceX] : -1) << c.type;
    EXPECT_EQ(wxAnnotation::checkIsInterpolation(annotation_type(c.type)), c.interpolation) << c.type;
  }
}

TEST(wxAnnotationTest, EqualityComparesTypeTextAndIdentifyingEntries) {
  // For type 2 only the first two entries identify the record. The label shift behind them and the
  // highlight flag don't count.
  const wxAnnotation a(annotation_type(2), {1.5, 0.25, 10, 20}, "max");
  wxAnnotation b(annotation_type(2), {1.5, 0.25, -3, 4}, "max");
  b.flagHighlighted = true;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == wxAnnotation(annotation_type(2), {1.5, 0.25}, "Max"));
  EXPECT_FALSE(a == wxAnnotation(annotation_type(2), {1.5}, "max"));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN entry makes a record unequal even to itself, so a search by == can't find it.
  const wxAnnotation n(annotation_type(2), {nan, 1}, "");
  EXPECT_FALSE(n == n);
  // Interpolations are compared from entry 3 on: 5 and 6 match although the leading entries differ
  // and the right side has a surplus 7. With the 6 missing, they differ.
  const wxAnnotation i(annotation_type(14), {1, 1, 3, 5, 6}, "i");
  EXPECT_TRUE(i == wxAnnotation(annotation_type(14), {9, 9, 9, 5, 6, 7}, "i"));
  EXPECT_FALSE(i == wxAnnotation(annotation_type(14), {1, 1, 3, 5}, "i"));
}

TEST(wxAnnotationTest, InterpolationPointsAreReplacedAndPutBack) {
  wxAnnotation a(annotation_type(14), {0, 0, -1, 1, 5, 2, 6}, "");
  vec replaced;
  // The last pair already has x = 2, so its y is replaced and the old pair (2, 6) is handed out
  // for a later undo.
  a.appendOrReplaceInterpolationPoint(2, 7, replaced);
  EXPECT_EQ(a.dataPoints, (vec{0, 0, -1, 1, 5, 2, 7}));
  EXPECT_EQ(replaced, (vec{2, 6}));
  EXPECT_FALSE(a.removeOrReplaceInterpolationPoint(replaced));
  EXPECT_EQ(a.dataPoints, (vec{0, 0, -1, 1, 5, 2, 6}));
  // An empty vector selects the other undo: the last pair is removed and true returned. Left
  // filled, it would put (2, 6) back again.
  replaced.clear();
  EXPECT_TRUE(a.removeOrReplaceInterpolationPoint(replaced));
  EXPECT_EQ(a.dataPoints, (vec{0, 0, -1, 1, 5}));
  a.appendOrReplaceInterpolationPoint(3, 1, replaced);
  EXPECT_TRUE(replaced.empty());
  EXPECT_EQ(a.dataPoints.size(), 7u);
  // With no pair left, removal still returns true but must not eat into the three leading entries.
  const wxAnnotation bare(annotation_type(14), {0, 0, -1}, "");
  wxAnnotation copy = bare;
  EXPECT_TRUE(copy.removeOrReplaceInterpolationPoint(replaced));
  EXPECT_EQ(copy.dataPoints, bare.dataPoints);

  // The type is 14 plus the scheme, 0 to 5. Scheme 0 is refused because type 14 already has it, 6
  // because it is out of range.
  EXPECT_FALSE(a.changeInterpolationScheme(0));
  EXPECT_FALSE(a.changeInterpolationScheme(6));
  a.type = annotation_type(19);
  EXPECT_TRUE(a.changeInterpolationScheme(0));
  EXPECT_EQ(unsigned(a.type), 14u);
  wxAnnotation point(annotation_type(2), {1, 2}, "");
  EXPECT_FALSE(point.changeInterpolationScheme(1));
}

TEST(wxAnnotationTest, DragAndDropElementAndCalculatorExpression) {
  EXPECT_EQ(wxAnnotation(annotation_type(2), {1.5, 0.25, 8, 9}, "max").createDndXmlString(),
            "<annotation type=\"point\" text=\"max\" data=\"1.5 0.25\" />");
  // The text attribute is delimited by double quotes, so those in the text are dropped.
  EXPECT_EQ(wxAnnotation(annotation_type(1), {3, 4}, "say \"hi\"").createDndXmlString(),
            "<annotation type=\"text\" text=\"say hi\" data=\"3 4\" />");
  EXPECT_EQ(wxAnnotation(annotation_type(14), {0, 0, -1}, "i").createDndXmlString(),
            "<annotation type=\"linear_interpolation\" text=\"i\" />");
  // Type 7 is written under the same name as type 6. Its six identifying entries include the curve
  // number and flag; the 9 after them is left out.
  EXPECT_EQ(wxAnnotation(annotation_type(7), {1, 2, 3, 4, 5, 0, 9}, "").createDndXmlString(),
            "<annotation type=\"delta_x\" text=\"\" data=\"1 2 3 4 5 0\" />");
  // Numbers carry six significant digits, so 1234567 would read back as 1234570.
  EXPECT_EQ(wxAnnotation(annotation_type(2), {1234567.0, 1e-7}, "").createDndXmlString(),
            "<annotation type=\"point\" text=\"\" data=\"1.23457e+06 1e-07\" />");

  ox3::cWaveformExpression e;
  const wxAnnotation spline(annotation_type(18), {0, 0, -1, 1, 10, 2, 20}, "");
  ASSERT_TRUE(spline.buildExpressionFromAnnotation(e, "v(out)"));
  EXPECT_EQ(e.getOperator(), 216);
  ASSERT_EQ(e.operands().size(), 3u);
  EXPECT_EQ(e.operands()[0].getOperator(), 25);
  EXPECT_EQ(e.operands()[0].stringValues(), (std::vector<std::string>{"v(out)"}));
  EXPECT_EQ(e.operands()[1].getOperator(), 21);
  EXPECT_EQ(e.operands()[1].doubleValues(), (vec{1, 2}));
  EXPECT_EQ(e.operands()[2].doubleValues(), (vec{10, 20}));
  // A failed build still alters e: half a pair leaves the operator set but the earlier operands
  // gone, and a type that is no interpolation resets the operator to 0. Only the return value
  // tells whether e is usable.
  EXPECT_FALSE(wxAnnotation(annotation_type(16), {0, 0, -1, 1, 10, 2}, "").buildExpressionFromAnnotation(e, "c"));
  EXPECT_EQ(e.getOperator(), 211);
  EXPECT_TRUE(e.operands().empty());
  EXPECT_FALSE(wxAnnotation(annotation_type(2), {1, 2}, "").buildExpressionFromAnnotation(e, "c"));
  EXPECT_EQ(e.getOperator(), 0);
}

}  // namespace
