#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/viewer/decorations/legendAnnotationTestSupport.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/drawing/wxPlotDrawer.h"
#include "waveform/expression/cWaveformExpression.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using singlePlotWidgetAnnotations::annotation_info_type;
using singlePlotWidgetAnnotations::annotation_type;
using singlePlotWidgetAnnotations::wxAnnotation;
namespace dft = ox3::derivedCurveFunction;
using drawingVec = std::vector<double>;

// Plot images of 200 x 200 pixels whose axes show 0 ... 20 at 10 pixels a
// value from pixel 0 on: value v is pixel 10 v on both axes.
class wxAnnotationDrawingTest : public legendAnnotationFixture {
 protected:
  void SetUp() override {
    legendAnnotationFixture::SetUp();
    if (IsSkipped()) return;
    showLinearAxis(xAxis, 0, 10, 0, 199);
    showLinearAxis(yAxis, 0, 10, 0, 199);
  }
  // Draws the annotation in black with its default wrap width.
  std::unique_ptr<cWidgetPlotImage> drawn(wxAnnotation& a, int maxWidth = 1000) {
    auto image = std::make_unique<cWidgetPlotImage>(*root_, *widget_, 200, 200);
    image->draw([&](gtkOxMemoryDrawContextInverted& dc) {
      dc.setDcPen(black);
      wxPlotDrawer<double, double> drawer(dc, xAxis, yAxis, colBuffer);
      a.drawMaxWidth(dc, drawer, maxWidth);
    });
    return image;
  }
  // The label lines of a text measured at maxWidth.
  std::string wrapped(const std::string& text, int maxWidth) {
    wxAnnotation a(annotation_type(1), {0, 0}, cOxString(text));
    cWidgetPlotImage image(*root_, *widget_, 10, 10);
    image.draw([&](gtkOxMemoryDrawContextInverted& dc) { a.computeTextDimensions(dc, maxWidth); });
    EXPECT_EQ(a.text, text);  // the record keeps the user's text
    return a.labelText();
  }
  int widthOf(const std::string& text) {
    int w = 0, h = 0;
    cWidgetPlotImage image(*root_, *widget_, 10, 10);
    image.draw([&](gtkOxMemoryDrawContextInverted& dc) { dc.getDcMultilineTextExtent(cOxString(text), w, h); });
    return w;
  }
};

TEST_F(wxAnnotationDrawingTest, WrappingBreaksAfterCommasAndParenthesesAndLosesNoCharacter) {
  // p = maxWidth × 11 / m = 7: the last ',' or ')' at or before 7 is the
  // comma at 5, which ends the first line.
  const int points = widthOf("(0,1),(2,3)");
  EXPECT_EQ(wrapped("(0,1),(2,3)", points * 2 / 3), "(0,1),\n(2,3)");
  // A blank at the break is the one character dropped.
  const int words = widthOf("alpha beta");
  EXPECT_EQ(wrapped("alpha beta", words * 7 / 10), "alpha\nbeta");
  // No blank, comma or parenthesis: a cut at the proportional place keeps
  // both halves.
  const int letters = widthOf("MMMMMMMMMM");
  EXPECT_EQ(wrapped("MMMMMMMMMM", letters / 2 + 1), "MMMMM\nMMMMM");
  // Room for less than a character: one character per line.
  EXPECT_EQ(wrapped("MMM", 1), "M\nM\nM");
  // Line feeds of the text stay; short lines are not touched.
  EXPECT_EQ(wrapped("ab\n\nMMMMMMMMMM", letters / 2 + 1), "ab\n\nMMMMM\nMMMMM");
  // Blanks at the ends of the text's own lines stay.
  {
    std::string kept = wrapped("  ab \n  MMMMMMMMMM", letters / 2 + 1);
    ASSERT_EQ(kept.substr(0, 8), "  ab \n  ");
    kept.erase(std::remove(kept.begin() + 6, kept.end(), '\n'), kept.end());
    EXPECT_EQ(kept, "  ab \n  MMMMMMMMMM");
  }
  EXPECT_EQ(wrapped("short", 1000), "short");

  // The size is the wrapped label's; copies, equality and the drag-and-drop
  // element keep the text as given.
  wxAnnotation a(annotation_type(2), {1, 2}, cOxString("(0,1),(2,3)"));
  const wxAnnotation fresh = a;
  cWidgetPlotImage image(*root_, *widget_, 10, 10);
  int w = 0, h = 0, oneLine = 0;
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) {
    a.computeTextDimensions(dc, points * 2 / 3);
    dc.getDcMultilineTextExtent(cOxString("(0,1),\n(2,3)"), w, h);
    dc.getDcMultilineTextExtent(cOxString("(0,1)"), oneLine, h);
    dc.getDcMultilineTextExtent(cOxString("(0,1),\n(2,3)"), w, h);
  });
  EXPECT_EQ(a.textWidth, w + 4);
  EXPECT_EQ(a.textHeight, h + 4);
  EXPECT_TRUE(a == fresh);
  EXPECT_EQ(a.createDndXmlString(), fresh.createDndXmlString());
  a.clearTextDimensions();
  EXPECT_EQ(a.labelText(), "(0,1),(2,3)");

  wxAnnotation empty(annotation_type(2), {1, 2}, cOxString(""));
  image.draw([&](gtkOxMemoryDrawContextInverted& dc) { empty.computeTextDimensions(dc, 1000); });
  EXPECT_EQ(empty.textWidth, 0);
  EXPECT_EQ(empty.textHeight, 0);
}

TEST_F(wxAnnotationDrawingTest, PointMarkerAndLabelBoxArePixelsWorkedOutFromTheAxes) {
  wxAnnotation point(annotation_type(2), {5, 5}, cOxString("max"));
  auto image = drawn(point);
  const int W = point.textWidth, Ht = point.textHeight;
  ASSERT_GT(W, 4);
  // Marker: the box of side 4 round pixel (50, 50), hollow.
  for (int i = 48; i <= 52; ++i) {
    EXPECT_TRUE(image->ink(48, i)) << i;
    EXPECT_TRUE(image->ink(52, i)) << i;
    EXPECT_TRUE(image->ink(i, 48)) << i;
    EXPECT_TRUE(image->ink(i, 52)) << i;
  }
  EXPECT_FALSE(image->ink(50, 50));
  // Label box: left column 53, bottom row 50 - Ht/2, W x Ht.
  const int B = 50 - Ht / 2;
  EXPECT_TRUE(image->ink(53, B + 1));
  EXPECT_TRUE(image->ink(53 + W, B + 1));
  EXPECT_TRUE(image->ink(53 + W / 2, B));
  EXPECT_TRUE(image->ink(53 + W / 2, B + Ht));
  EXPECT_FALSE(image->ink(53 + W + 2, B + 1));
  EXPECT_GT(image->inkCount(54, 53 + W, B + 1, B + Ht), 5);  // the text
  // Dragged by (20, 30): the box moves, a connector joins it from the
  // point to the middle of its left side.
  point.updateIntegerShift(20, 30, xAxis, yAxis);
  EXPECT_EQ(point.dataPoints, (drawingVec{5, 5, 20, 30}));
  image = drawn(point);
  EXPECT_TRUE(image->ink(73, B + 31));
  EXPECT_FALSE(image->ink(53, B + 1));
  EXPECT_TRUE(image->inkNear(60, 63));  // (50, 50) to (73, 80) passes row 63 at column 60

  // Outside the x clip range: neither marker nor label. Its Text sister is
  // always drawn, clamped into the plot and written back.
  wxAnnotation outside(annotation_type(2), {25, 5}, cOxString("max"));
  EXPECT_EQ(drawn(outside)->inkCount(0, 200, 1, 201), 0);
  wxAnnotation text(annotation_type(1), {190, 300}, cOxString("max"));
  image = drawn(text);
  EXPECT_EQ(text.dataPoints, (drawingVec{double(199 - text.textWidth), 199}));
  EXPECT_TRUE(image->ink(199 - text.textWidth + 3, 199 - text.textHeight + 1));
}

TEST_F(wxAnnotationDrawingTest, TangentDeltaDifferenceAndInterpolationFigures) {
  // Gradient 1 on equal scales: 45 degrees, half length 10 × 5 pixels.
  wxAnnotation tangent(annotation_type(11), {10, 10, 1}, cOxString("g"));
  auto image = drawn(tangent);
  EXPECT_TRUE(image->inkNear(100 - 30, 100 - 30));
  EXPECT_TRUE(image->inkNear(100 + 30, 100 + 30));
  EXPECT_FALSE(image->inkNear(100 - 30, 100 + 30, 2));
  // An infinite gradient: the vertical line from 50 rows below to 50 above.
  tangent.dataPoints[2] = std::numeric_limits<double>::infinity();
  image = drawn(tangent);
  EXPECT_TRUE(image->ink(100, 145));
  EXPECT_TRUE(image->ink(100, 55));
  EXPECT_FALSE(image->inkNear(100 - 35, 100 - 35, 2));

  // A Delta whose label was dragged beyond its right point: the vertical
  // line stands at the right point, x = 12 (pixel 120).
  wxAnnotation delta(annotation_type(4), {4, 6, 12, 10}, cOxString("d"));
  delta.updateIntegerShift(150, 0, xAxis, yAxis);
  EXPECT_EQ(delta.dataPoints[6], 12);        // anchor x held at the right point
  EXPECT_EQ(delta.dataPoints[4], 150 - 40);  // the excess as a shift
  image = drawn(delta);
  for (int row : {65, 80, 95}) EXPECT_TRUE(image->ink(120, row)) << row;
  EXPECT_FALSE(image->ink(80, 80));
  // Dragging back takes the shift first.
  delta.updateIntegerShift(-60, 0, xAxis, yAxis);
  EXPECT_EQ(delta.dataPoints[6], 12);
  EXPECT_EQ(delta.dataPoints[4], 50);

  // A Difference at exactly the left clip limit is not drawn (strict).
  wxAnnotation difference(annotation_type(8), {xAxis.clipMinValue, 5, 8}, cOxString("d"));
  EXPECT_EQ(drawn(difference)->inkCount(0, 200, 1, 201), 0);
  difference.dataPoints[0] = 5;
  image = drawn(difference);
  for (int row : {55, 65, 75}) EXPECT_TRUE(image->ink(50, row)) << row;

  // An interpolation whose first point is off screen: the markers of its
  // other points, no label.
  wxAnnotation spline(annotation_type(15), {0, 0, -1, 30, 5, 10, 10}, cOxString("spline"));
  image = drawn(spline);
  EXPECT_TRUE(image->ink(98, 100));
  EXPECT_TRUE(image->ink(102, 100));
  EXPECT_EQ(image->inkCount(0, 90, 1, 201), 0);
  EXPECT_EQ(image->inkCount(110, 200, 1, 201), 0);
}

// The outline of a W x Ht label box at (L, B) and some text inside it.
void expectLabelBox(const cWidgetPlotImage& image, int L, int B, int W, int Ht) {
  EXPECT_TRUE(image.ink(L, B + 1)) << L << " " << B;
  EXPECT_TRUE(image.ink(L + W, B + 1)) << L << " " << B;
  EXPECT_TRUE(image.ink(L + W / 2, B)) << L << " " << B;
  EXPECT_TRUE(image.ink(L + W / 2, B + Ht)) << L << " " << B;
  EXPECT_GT(image.inkCount(L + 1, L + W, B + 1, B + Ht), 3) << L << " " << B;
}
// A line from (x0, y0) to (x1, y1), sampled at a quarter, half and three
// quarters of its length.
void expectSegment(const cWidgetPlotImage& image, int x0, int y0, int x1, int y1) {
  for (int q = 1; q <= 3; ++q)
    EXPECT_TRUE(image.inkNear(x0 + (x1 - x0) * q / 4, y0 + (y1 - y0) * q / 4, 1)) << q;
}

TEST_F(wxAnnotationDrawingTest, IntegerYPointDeltaXIntervalAndEdgeFiguresAsPixels) {
  // Value v at pixel 10 v; the y cross size of 5 pixels is 0.5, so the
  // ticks of Delta X and X Interval reach m = 1 (10 rows) above and below.
  using point = std::pair<int, int>;
  auto expectInk = [](const cWidgetPlotImage& image, const std::vector<point>& inked,
                      const std::vector<point>& blank) {
    for (const point& p : inked) EXPECT_TRUE(image.ink(p.first, p.second)) << p.first << " " << p.second;
    for (const point& p : blank) EXPECT_FALSE(image.ink(p.first, p.second)) << p.first << " " << p.second;
  };
  {
    SCOPED_TRACE("IntegerYPoint: x a value, y a row; no marker");
    wxAnnotation a(annotation_type(3), {5, 80}, cOxString("w"));
    auto image = drawn(a);
    const int W = a.textWidth, Ht = a.textHeight;
    ASSERT_GT(Ht, 4);
    expectLabelBox(*image, 53, 80 - Ht / 2, W, Ht);
    EXPECT_EQ(image->inkCount(40, 53, 1, 201), 0);
    // Moved by (20, 30): the box at 73, from (50, 80) a connector to the
    // middle of its left side.
    wxAnnotation moved(annotation_type(3), {5, 80, 20, 30}, cOxString("w"));
    image = drawn(moved);
    const int B = 110 - Ht / 2;
    expectLabelBox(*image, 73, B, W, Ht);
    expectSegment(*image, 50, 80, 73, B + Ht / 2);
    EXPECT_FALSE(image->ink(53, 80));
    // A row above the plot's end row (199): nothing.
    wxAnnotation above(annotation_type(3), {5, 250}, cOxString("w"));
    EXPECT_EQ(drawn(above)->inkCount(0, 200, 1, 201), 0);
  }
  {
    SCOPED_TRACE("Delta X from 2 to 14 at y 8");
    wxAnnotation a(annotation_type(6), {2, 2, 14, 8}, cOxString("w"));
    auto image = drawn(a);
    const int W = a.textWidth, Ht = a.textHeight;
    expectInk(*image, {{20, 71}, {20, 89}, {140, 71}, {140, 89}, {60, 80}, {130, 80}},
              {{20, 93}, {20, 67}, {140, 93}, {10, 80}, {150, 80}, {20, 20}});
    expectLabelBox(*image, 80, 83, W, Ht);  // above the middle of the line
    // Shifted by (30, 40) from the anchor (8, 8): the box at (110, 123),
    // joined from the middle of the line.
    wxAnnotation moved(annotation_type(6), {2, 2, 14, 8, 30, 40, 8, 8}, cOxString("w"));
    image = drawn(moved);
    expectLabelBox(*image, 110, 123, W, Ht);
    expectSegment(*image, 80, 80, 110, 123 + Ht / 2);
    EXPECT_FALSE(image->ink(80 + W / 2, 83));
    // Beyond the y clip range (20.5): nothing.
    wxAnnotation high(annotation_type(6), {2, 2, 14, 25}, cOxString("w"));
    EXPECT_EQ(drawn(high)->inkCount(0, 200, 1, 201), 0);
  }
  {
    SCOPED_TRACE("X Interval from 12 back to 4 at y 6");
    wxAnnotation a(annotation_type(10), {12, 4, 6}, cOxString("w"));
    auto image = drawn(a);
    const int W = a.textWidth, Ht = a.textHeight;
    expectInk(*image, {{40, 51}, {40, 69}, {120, 51}, {120, 69}, {60, 60}, {110, 60}},
              {{40, 73}, {40, 47}, {120, 73}, {30, 60}, {130, 60}});
    expectLabelBox(*image, 80, 63, W, Ht);
    // Moved 50 rows down: the connector from (80, 60) meets the top side.
    wxAnnotation moved(annotation_type(10), {12, 4, 6, 0, -50}, cOxString("w"));
    image = drawn(moved);
    expectLabelBox(*image, 80, 13, W, Ht);
    expectSegment(*image, 80, 60, 80 + W / 2, 13 + Ht);
    EXPECT_FALSE(image->ink(80 + W / 2, 63 + Ht));
    // Wholly right of the x clip range (20.5 + 1): nothing.
    wxAnnotation right(annotation_type(10), {25, 30, 6}, cOxString("w"));
    EXPECT_EQ(drawn(right)->inkCount(0, 200, 1, 201), 0);
  }
  {
    SCOPED_TRACE("Rise Time from (2, 3) to (10, 9): label below the low level");
    wxAnnotation a(annotation_type(12), {2, 3, 10, 9}, cOxString("w"));
    auto image = drawn(a);
    const int W = a.textWidth, Ht = a.textHeight;
    expectInk(*image, {{21, 30}, {60, 30}, {99, 30}, {100, 60}, {100, 89}}, {{20, 60}, {60, 90}, {50, 45}});
    EXPECT_TRUE(image->inkNear(60, 60, 1));  // the edge passes (6, 6)
    expectLabelBox(*image, 63, 27 - Ht, W, Ht);
    // Moved 100 rows up: joined from (63, 30) to the bottom side.
    wxAnnotation moved(annotation_type(12), {2, 3, 10, 9, 0, 100}, cOxString("w"));
    image = drawn(moved);
    expectLabelBox(*image, 63, 127 - Ht, W, Ht);
    expectSegment(*image, 63, 30, 63 + W / 2, 127 - Ht);
    EXPECT_FALSE(image->ink(63, 28 - Ht));
  }
  {
    SCOPED_TRACE("Fall Time from (2, 9) to (10, 3): label above the high level");
    wxAnnotation a(annotation_type(13), {2, 9, 10, 3}, cOxString("w"));
    auto image = drawn(a);
    const int W = a.textWidth, Ht = a.textHeight;
    expectInk(*image, {{21, 90}, {60, 90}, {99, 90}, {100, 60}, {100, 31}}, {{20, 60}, {60, 30}, {50, 75}});
    EXPECT_TRUE(image->inkNear(60, 60, 1));
    expectLabelBox(*image, 63, 93, W, Ht);
  }
}

TEST_F(wxAnnotationDrawingTest, LabelBoxesHitTestsAndResets) {
  wxAnnotation point(annotation_type(2), {5, 5}, cOxString("max"));
  int l = 1, b = 1, r = 1, t = 1;
  point.getBBox(l, b, r, t, xAxis, yAxis);
  // Not measured: W = Ht = -1, so the box holds no point.
  EXPECT_EQ(l, 53);
  EXPECT_EQ(r, 52);
  EXPECT_FALSE(point.checkIsInBBox(53, 50, xAxis, yAxis));
  point.textWidth = 20, point.textHeight = 10;
  point.getBBox(l, b, r, t, xAxis, yAxis);
  EXPECT_EQ((std::vector<int>{l, b, r, t}), (std::vector<int>{53, 45, 73, 55}));
  EXPECT_TRUE(point.checkIsInBBox(53, 45, xAxis, yAxis));
  EXPECT_FALSE(point.checkIsInBBox(73, 50, xAxis, yAxis));
  EXPECT_FALSE(point.checkIsInBBox(60, 55, xAxis, yAxis));

  // A fresh Point dragged by (5, -3).
  wxAnnotation fresh(annotation_type(2), {5, 5}, cOxString("p"));
  fresh.updateIntegerShift(5, -3, xAxis, yAxis);
  EXPECT_EQ(fresh.dataPoints, (drawingVec{5, 5, 5, -3}));
  fresh.resetIntegerShift();
  EXPECT_EQ(fresh.dataPoints, (drawingVec{5, 5, 0, 0}));

  // A figure out of view is not hit, even when its shifted label is.
  wxAnnotation moved(annotation_type(2), {25, 5, -200, 0}, cOxString("p"));
  moved.textWidth = 20, moved.textHeight = 10;
  moved.getBBox(l, b, r, t, xAxis, yAxis);
  EXPECT_EQ(l, 53);
  EXPECT_FALSE(moved.checkIsInBBox(60, 50, xAxis, yAxis));

  // Boxes by type (W = 20, Ht = 10), from the axes' mapping.
  struct boxCase {
    unsigned type;
    drawingVec data;
    std::vector<int> box;
  };
  const std::vector<boxCase> cases = {
      {1, {40, 100}, {43, 90, 63, 100}},
      {3, {5, 80}, {53, 75, 73, 85}},
      {4, {2, 2, 6, 8}, {43, 45, 63, 55}},
      {6, {2, 2, 6, 8}, {40, 83, 60, 93}},
      {5, {2, 2, 6, 8, 3, 1, 4, 6, 2, 2}, {27, 21, 47, 31}},
      {9, {5, 4, 6}, {53, 45, 73, 55}},
      {10, {2, 6, 7, 1, -2}, {41, 71, 61, 81}},
      {12, {2, 3, 6, 9}, {43, 17, 63, 27}},
      {13, {2, 9, 6, 3}, {43, 93, 63, 103}},
      {14, {1, 1, -1, 5, 5}, {54, 46, 74, 56}},
      {14, {1, 1, -1, 5}, {0, 0, 0, 0}},
      {0, {1, 2, 3}, {0, 0, 0, 0}},
  };
  for (const boxCase& c : cases) {
    wxAnnotation a(annotation_type(c.type), c.data, cOxString("x"));
    a.textWidth = 20, a.textHeight = 10;
    a.getBBox(l, b, r, t, xAxis, yAxis);
    EXPECT_EQ((std::vector<int>{l, b, r, t}), c.box) << c.type;
  }
}

TEST_F(wxAnnotationDrawingTest, InformationTextsFromTheAnnotationsOwnNumbers) {
  std::string out;
  const auto plain = dft::no_time_conversion;
  const wxAnnotation delta(annotation_type(4), {1, 2, 4, 7}, cOxString(""));
  struct infoCase {
    unsigned kind;
    const char* text;
  };
  for (const infoCase& c : std::vector<infoCase>{{5, "(4s,7V)"}, {9, "3s"}, {10, "5V"}, {6, "1s"}, {8, "(1s,2V)"}}) {
    EXPECT_TRUE(delta.getCurveInformationValue(annotation_info_type(c.kind), out, 1, "s", plain, 1, "V", false, 0));
    EXPECT_EQ(out, c.text) << c.kind;
  }
  std::string name;
  EXPECT_TRUE(delta.getCurveInformation(annotation_info_type(10), name, out, 1000, "m", plain, 1, "V", false, 0));
  EXPECT_EQ(name, "Delta Y Value");
  EXPECT_EQ(out, "5V");
  EXPECT_TRUE(delta.getCurveInformationValue(annotation_info_type(9), out, 1000, "m", plain, 1, "V", false, 0));
  EXPECT_EQ(out, "3000m");

  const wxAnnotation deltaX(annotation_type(6), {1, 2, 4, 7}, cOxString(""));
  out = "stale";
  EXPECT_FALSE(deltaX.getCurveInformationValue(annotation_info_type(7), out, plain, false, 0));
  EXPECT_EQ(out, "");
  const wxAnnotation text(annotation_type(1), {1, 2}, cOxString("t"));
  for (unsigned kind = 0; kind < 22; ++kind)
    EXPECT_FALSE(text.getCurveInformationValue(annotation_info_type(kind), out, plain, false, 0)) << kind;
  const wxAnnotation spline(annotation_type(15), {0, 0, -1, 0, 1, 2, 3}, cOxString(""));
  EXPECT_TRUE(spline.getCurveInformationValue(annotation_info_type(17), out, plain, false, 0));
  EXPECT_EQ(out, "(0,1),(2,3)");
  const wxAnnotation deviation(annotation_type(9), {3, 4, 6}, cOxString(""));
  EXPECT_TRUE(deviation.getCurveInformationValue(annotation_info_type(0), out, plain, false, 0));
  EXPECT_EQ(out, "1");
  EXPECT_TRUE(deviation.getCurveInformationValue(annotation_info_type(4), out, plain, false, 0));
  EXPECT_EQ(out, "5");
  const wxAnnotation tangent(annotation_type(11), {3, 4, 0.125}, cOxString(""));
  EXPECT_TRUE(tangent.getCurveInformationValue(annotation_info_type(1), out, 10, "x", plain, 10, "y", false, 0));
  EXPECT_EQ(out, "0.125");

  // A date axis: the X Value is the date and time of the raw value, the
  // Delta X Value the plain scaled difference.
  const double stamp = 1000000000.25;
  const drawingVec fields = pythonNumbers(
      "import time\n"
      "print(time.strftime('%d %m %Y %H %M %S', time.gmtime(" +
      std::to_string(stamp) + ")))\n");
  ASSERT_EQ(fields.size(), 6u);
  char expected[64];
  std::snprintf(expected, sizeof expected, "%02d/%02d/%04d %02d:%02d:%02d.250", int(fields[0]), int(fields[1]),
                int(fields[2]), int(fields[3]), int(fields[4]), int(fields[5]));
  const wxAnnotation onDate(annotation_type(2), {stamp, 1}, cOxString(""));
  EXPECT_TRUE(onDate.getCurveInformationValue(annotation_info_type(3), out, 1000, "m", dft::date_day_month_year, 1, "",
                                              false, 0));
  EXPECT_EQ(out, expected);
  const wxAnnotation dateDelta(annotation_type(4), {stamp, 1, stamp + 60, 2}, cOxString(""));
  EXPECT_TRUE(dateDelta.getCurveInformationValue(annotation_info_type(9), out, 1, "s", dft::date_day_month_year, 1, "",
                                                 false, 0));
  EXPECT_EQ(out, "60s");
}

TEST_F(wxAnnotationDrawingTest, ReferenceNumbersThatNameNoCurveGiveNoCurve) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double entry : {-1.0, nan, 1e30, -2.0, 4294967296.0, -1e30}) {
    unsigned index = 5;
    bool imag = true;
    const wxAnnotation delta(annotation_type(5), {1, 2, 3, 4, entry, 0}, cOxString("d"));
    EXPECT_TRUE(delta.getReferenceCurveInfo(index, imag)) << entry;
    EXPECT_EQ(index, 0xFFFFFFFFu) << entry;
    EXPECT_FALSE(imag);
    wxAnnotation spline(annotation_type(14), {0, 0, entry}, cOxString("s"));
    if (!(entry == -2.0 || entry == 4294967296.0)) {
      EXPECT_EQ(spline.getCurveIndex(), 0xFFFFFFFFu) << entry;
    }
  }
  unsigned index = 0;
  bool imag = false;
  EXPECT_TRUE(wxAnnotation(annotation_type(7), {1, 2, 3, 4, 3.0, 1}, cOxString("")).getReferenceCurveInfo(index, imag));
  EXPECT_EQ(index, 3u);
  EXPECT_TRUE(imag);
}

TEST_F(wxAnnotationDrawingTest, DragAndDropElementIsWellFormedAndReadsBack) {
  const wxAnnotation point(annotation_type(2), {1.5, 0.25, 8, 9}, cOxString("peak \"A\" <R&D>"));
  const std::string element = point.createDndXmlString();
  EXPECT_EQ(element, "<annotation type=\"point\" text=\"peak A &lt;R&amp;D&gt;\" data=\"1.5 0.25\" />");
  oxTestTempDirectory dir("oxannotationdnd");
  const std::string file = (dir / "annotation.xml").string();
  std::ofstream(file) << element << "\n";
  EXPECT_EQ(std::system(("xmllint --noout " + file + " 2>/dev/null").c_str()), 0);

  tinyxml2::XMLDocument document;
  ASSERT_EQ(document.Parse(element.c_str()), tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* read = document.FirstChildElement("annotation");
  ASSERT_NE(read, nullptr);
  wxAnnotation back;
  bool imag = true;
  back.setType(read->Attribute("type"), imag);
  EXPECT_EQ(back.type, 2u);
  EXPECT_FALSE(imag);
  EXPECT_STREQ(read->Attribute("text"), "peak A <R&D>");
  EXPECT_STREQ(read->Attribute("data"), "1.5 0.25");

  // The calculator expression of an interpolation, as the printer writes it.
  ox3::cWaveformExpression e;
  const wxAnnotation linear(annotation_type(14), {0, 0, -1, 1, 10, 2, 20}, cOxString(""));
  ASSERT_TRUE(linear.buildExpressionFromAnnotation(e, "v(out)"));
  EXPECT_EQ(e.getExpressionAsString(), "interpolate_linear(v(out),[1,2],[10,20])");
}

}  // namespace
