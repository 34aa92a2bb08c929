/*
 * Draws into small in-memory surfaces and checks single pixels, ink boxes and counts against
 * values worked out by hand. A typical test makes a Canvas, sets pen and brush, calls drawing
 * methods and then reads the surface. Pen, brush, clipping and an unfinished path stay in the
 * context between calls, so the order of steps matters. Text is measured and drawn without Pango,
 * or with a Pango context from a font map or a GTK widget. The last test decodes XPM images and
 * draws one through the same kind of context.
 */
#include "gui/backend/cairoOxDrawContext.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "gui/backend/cairoImage.h"
#include "gui/widgets/cApplicationRoot.h"
#include "gui/widgets/cOxPredefinedBitmaps.h"
#include "tests/gui/backend/cairoSurfaceTestSupport.h"
#include "tests/gui/cairoPointContextTestSupport.h"
#include "tests/gui/gtkRightToLeftTestSupport.h"
#include "tests/gui/gtkTestSupport.h"

namespace {

using ox3::test::cCairoSurface;

using ox3::test::colourWords::black;
using ox3::test::colourWords::blue;
using ox3::test::colourWords::red;
using ox3::test::colourWords::white;

// A context drawing on a fresh white surface, no Pango context.
struct Canvas {
  // Members are built in this order and destroyed in reverse: dc takes root, and the constructor
  // body needs the surface to make the renderer.
  cApplicationRoot root;
  cCairoSurface surface;
  cairoOxDrawContext dc{root};
  explicit Canvas(int width = 40, int height = 30) : surface(width, height) {
    dc.setCairoRenderer(surface.newContext(), width, height);
  }
};

TEST(cairoOxDrawContextLines, CorrectedLinesCoverOnePixelRowUncorrectedOnesStraddle) {
  Canvas c;
  c.dc.setDcPen(black);
  // A one-pixel pen centred on y 2 would cover half of row 1 and half of row 2. The correction
  // moves it to 2.5, where it fills row 2 alone.
  c.dc.dLine(0, 2, 10, 2);
  int l, t, r, b;
  ASSERT_TRUE(c.surface.inkBox(white, l, t, r, b));
  EXPECT_EQ(t, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(r - l, 9);  // ten pixels: the stroke spans x 0.5 to 10.5

  Canvas n;
  n.dc.setDcPen(black, 2);
  n.dc.dLineNoCorrection(0, 4, 10, 4);  // a two-pixel line on the grid line covers rows 3 and 4
  ASSERT_TRUE(n.surface.inkBox(white, l, t, r, b));
  EXPECT_EQ(t, 3);
  EXPECT_EQ(b, 4);

  Canvas p;
  p.dc.dPoint(5, 6, red);
  EXPECT_EQ(p.surface.countOther(white), 1);
  EXPECT_EQ(p.surface.pixel(5, 6), red);
  EXPECT_EQ(p.dc.getDcPenColour(), red);  // the point's colour replaced the pen
}

TEST(cairoOxDrawContextLines, PixelImagesLandWhereThePointsSay) {
  Canvas c;
  // The reference context gets the same icon at the same place, so a shifted or lost row in the
  // cairo drawing shows as a difference.
  ox3::test::cCairoPointContext reference(40, 30, white);
  const cOxPredefinedBitmaps icons;
  icons.dImageId(c.dc, 114, 3, 0, false, white, 0);  // the top row at y 0 too
  icons.dImageId(reference, 114, 3, 0, false, white, 0);
  int differing = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) differing += c.surface.pixel(x, y) != reference.pixel(x, y);
  EXPECT_EQ(differing, 0);
  // Two blank surfaces would agree as well, so some ink is required.
  EXPECT_GT(c.surface.countOther(white), 10);
}

TEST(cairoOxDrawContextLines, TransparentPenDrawsNoOutline) {
  Canvas c;
  c.dc.setDcPenTransparent();
  c.dc.setDcBrushTransparent();
  c.dc.dLine(0, 0, 10, 10);
  c.dc.dLineNoCorrection(0, 0, 10, 10);
  c.dc.dPoint(3, 3);
  c.dc.dBox(1, 1, 8, 8);
  c.dc.dRectangle(1, 1, 8, 8);
  c.dc.dBoxWithCross(1, 1, 8, 8);
  c.dc.dCircleRadius(10, 10, 5);
  EXPECT_EQ(c.surface.countOther(white), 0);

  c.dc.setDcPen(black);
  c.dc.dRectangle(2, 2, 6, 6);  // transparent brush: outline only
  EXPECT_EQ(c.surface.pixel(2, 2), black);
  // The outline runs from 2 to 2 + 6 = 8, so a width of 6 touches seven pixels from edge to edge.
  EXPECT_EQ(c.surface.pixel(8, 8), black);
  EXPECT_EQ(c.surface.pixel(5, 5), white);
}

TEST(cairoOxDrawContextLines, PenWidthsAndDashPatterns) {
  Canvas c;
  // Width and dashes are read from cairo itself before anything is drawn, so setDcPen has to pass
  // them on at once.
  cairo_t* cr = c.dc.getCairoRenderer();
  c.dc.setDcPen(black, 3, oxDrawContext::line_dotted);
  EXPECT_EQ(cairo_get_line_width(cr), 3.0);
  ASSERT_EQ(cairo_get_dash_count(cr), 2);
  double dashes[2], offset;
  cairo_get_dash(cr, dashes, &offset);
  EXPECT_EQ(dashes[0], 2.0);
  EXPECT_EQ(dashes[1], 5.0);
  c.dc.setDcPen(black);
  EXPECT_EQ(cairo_get_line_width(cr), 1.0);
  EXPECT_EQ(cairo_get_dash_count(cr), 0);

  // The dash length does not grow with the pen: the long dash is 4 at width 5 here and 4 at width
  // 1 below. The last row casts a bare number to the style and expects a solid line.
  struct {
    oxDrawContext::ox_line_style style;
    int count;
    double first;
  } table[] = {{oxDrawContext::line_long_dashed, 2, 4}, {oxDrawContext::line_short_dashed, 2, 4},
               {oxDrawContext::line_dot_dashed, 4, 6}, {oxDrawContext::ox_line_style(9), 0, 0}};
  for (const auto& row : table) {
    c.dc.setDcPen(oxDrawContext::cOxPen{black, 2, 3, row.style});
    EXPECT_EQ(c.dc.getDcPenWidth(), 5);
    EXPECT_EQ(cairo_get_line_width(cr), 5.0);
    EXPECT_EQ(cairo_get_dash_count(cr), row.count) << row.style;
    // Four places hold the longest pattern in the table. They start at 0, so the solid row, for
    // which cairo has no dashes to write, reads 0.
    double pattern[4] = {0, 0, 0, 0};
    cairo_get_dash(cr, pattern, &offset);
    EXPECT_EQ(pattern[0], row.first);
  }

  // A long-dashed line of 24 pixels: two dashes of four with a gap of eight.
  Canvas d;
  d.dc.setDcPen(black, 1, oxDrawContext::line_long_dashed);
  d.dc.dLine(0, 1, 24, 1);
  EXPECT_EQ(d.surface.countOther(white), 8);
  EXPECT_EQ(d.surface.pixel(2, 1), black);
  EXPECT_EQ(d.surface.pixel(8, 1), white);
}

TEST(cairoOxDrawContextColours, AlphaByteZeroIsOpaqueOthersAreOpacity) {
  Canvas c;
  c.dc.setDcPenTransparent();
  // From the top byte down the value is alpha, blue, green, red. Blue stays 255, while green and
  // red keep 255 - 128 = 127, that is 7F, from the white beneath.
  c.dc.setDcBrush(0x80FF0000);  // blue at 128/255 over white
  c.dc.dRectangle(0, 0, 4, 4);
  EXPECT_EQ(c.surface.pixel(2, 2), 0xFF7F7Fu);
  // As alpha 0 stands for opaque, a brush that paints nothing needs setDcBrushTransparent instead.
  c.dc.setDcBrush(blue);  // alpha byte 0: opaque
  c.dc.dRectangle(10, 0, 4, 4);
  EXPECT_EQ(c.surface.pixel(12, 2), blue);
  c.dc.setDcBrush(0xFF0000FF);  // alpha byte 255: opaque red
  c.dc.dRectangle(20, 0, 4, 4);
  EXPECT_EQ(c.surface.pixel(22, 2), red);
}

TEST(cairoOxDrawContextShapes, FillRuleCirclesRoundedRectanglesAndGradients) {
  Canvas c;
  c.dc.setDcPen(black);
  c.dc.setDcBrush(red);
  c.dc.dRectangle(2, 2, 6, 6);
  EXPECT_EQ(c.surface.pixel(2, 2), black);
  EXPECT_EQ(c.surface.pixel(5, 5), red);
  c.dc.setDcPenTransparent();
  c.dc.dRectangle(12, 2, 6, 6);
  EXPECT_EQ(c.surface.pixel(12, 2), red);

  Canvas circle;
  circle.dc.setDcPenTransparent();
  circle.dc.setDcBrush(black);
  // Half of 7 is cut to 3, so the circle spans 6 pixels and not 7.
  circle.dc.dCircleDiameter(20, 15, 7);  // radius 3
  int l, t, r, b;
  ASSERT_TRUE(circle.surface.inkBox(white, l, t, r, b));
  EXPECT_EQ(r - l + 1, 6);
  EXPECT_EQ(b - t + 1, 6);

  Canvas rounded;
  rounded.dc.setDcPen(black);
  rounded.dc.setDcBrush(red);
  rounded.dc.dRoundedRectangle(2, 2, 20, 12, 5);
  EXPECT_EQ(rounded.surface.pixel(2, 2), white);  // the corner is cut
  EXPECT_EQ(rounded.surface.pixel(12, 2), black);
  EXPECT_EQ(rounded.surface.pixel(12, 8), red);

  Canvas g;
  g.dc.setDcPen(0x123456);
  // With 0 or 2 as the last argument nothing is painted and the pen is left alone. With 1 the pen
  // takes the start colour even when the height is 0 and no row is painted.
  g.dc.gradientFill(0, 0, 10, 4, black, 0xC8C8C8, 0);
  g.dc.gradientFill(0, 0, 10, 4, black, 0xC8C8C8, 2);
  EXPECT_EQ(g.dc.getDcPenColour(), 0x123456u);
  g.dc.gradientFill(0, 0, 10, 0, red, 0xC8C8C8, 1);
  EXPECT_EQ(g.dc.getDcPenColour(), red);
  EXPECT_EQ(g.surface.countOther(white), 0);
  // Each row adds a quarter of C8, that is 200 / 4 = 50, which gives 00, 32, 64 and 96 in hex. The
  // end colour itself is not reached, and the pen keeps the colour of the last row.
  g.dc.gradientFill(0, 0, 10, 4, black, 0xC8C8C8, 1);  // rows 0, 50, 100, 150
  EXPECT_EQ(g.surface.pixel(3, 0), 0u);
  EXPECT_EQ(g.surface.pixel(3, 1), 0x323232u);
  EXPECT_EQ(g.surface.pixel(3, 3), 0x969696u);
  EXPECT_EQ(g.dc.getDcPenColour(), 0x969696u);
}

TEST(cairoOxDrawContextShapes, PolygonWithoutBrushOrPenLeavesItsPathForTheNextStroke) {
  Canvas c;
  c.dc.setDcPenTransparent();
  c.dc.setDcBrushTransparent();
  c.dc.flagStartNewPolygon = true;
  c.dc.pushPoint(2, 2);
  c.dc.pushPoint(12, 2);
  c.dc.pushPoint(12, 12);
  // A cairo path is normally used up by the fill or stroke that paints it. With neither brush nor
  // pen nothing does so, and the triangle is still there for the next polygon.
  c.dc.dPolygon();
  EXPECT_EQ(c.surface.countOther(white), 0);
  EXPECT_TRUE(c.dc.flagStartNewPolygon);
  c.dc.setDcBrush(red);
  c.dc.pushPoint(20, 20);  // starts a new sub-path: the old triangle is filled too
  c.dc.pushPoint(30, 20);
  c.dc.pushPoint(30, 28);
  c.dc.dPolygon();
  EXPECT_EQ(c.surface.pixel(10, 4), red);
  EXPECT_EQ(c.surface.pixel(28, 21), red);
  EXPECT_EQ(c.surface.pixel(15, 15), white);
}

TEST(cairoOxDrawContextShapes, ClippingSurfacesAndImages) {
  Canvas c;
  c.dc.setDcClippingRegion(0, 0, 5, 5);
  c.dc.setDcPenTransparent();
  c.dc.setDcBrush(black);
  c.dc.dRectangle(0, 0, 20, 20);
  EXPECT_EQ(c.surface.countOther(white), 25);
  c.dc.destroyDcClippingRegion();

  cCairoSurface tile(3, 2, red);
  c.dc.dSurface(tile.surface(), 10, 10);
  EXPECT_EQ(c.surface.pixel(10, 10), red);
  EXPECT_EQ(c.surface.pixel(12, 11), red);
  EXPECT_EQ(c.surface.pixel(13, 11), white);

  // A quarter turn clockwise: the 3 x 2 tile stands 2 wide and 3 high, left
  // of the device point (-y, x).
  Canvas rotated;
  // In user space the tile covers x 5 to 8 and y -20 to -18. With (x, y) going to (-y, x) that is
  // device x 18 to 20 and y 5 to 8: columns 18 and 19, rows 5 to 7.
  rotated.dc.dRotatedSurface(tile.surface(), 5, -20);  // user (5, -20) is device (20, 5)
  int l, t, r, b;
  ASSERT_TRUE(rotated.surface.inkBox(white, l, t, r, b));
  EXPECT_EQ(r - l + 1, 2);
  EXPECT_EQ(b - t + 1, 3);
  EXPECT_EQ(r, 19);
  EXPECT_EQ(t, 5);
  cairo_matrix_t m;
  // The rotation must be undone after the call, or later drawing would be turned as well; xx 1 and
  // yx 0 mean no turn.
  cairo_get_matrix(rotated.dc.getCairoRenderer(), &m);
  EXPECT_EQ(m.xx, 1.0);
  EXPECT_EQ(m.yx, 0.0);

  Canvas tiled;
  tiled.dc.dSurfacePattern(tile.surface(), 0, 0, 8, 4, 4, 3);  // tiles at x 0, 4 and y 0, 3, clipped at 8 x 4
  // Rows 0 and 1 hold two whole tiles of 6 pixels. Of the two tiles at y 3 one row of 3 pixels is
  // left each, which makes 18 in all.
  EXPECT_EQ(tiled.surface.countOther(white), 2 * (3 * 2) + 2 * 3);
}

TEST(cairoOxDrawContextText, LinesAreSplitAsTheLineReaderSplitsThem) {
  Canvas c(120, 80);
  c.dc.initWithColour(white);
  int height = 0, ascent = 0;
  c.dc.getDcTextHeight(height);
  c.dc.getDcTextAscentHeight(ascent);
  ASSERT_GT(height, 0);
  ASSERT_GT(ascent, 0);
  EXPECT_EQ(c.dc.getDcTextDescent(), height - ascent);

  int w = -1, h = -1;
  c.dc.getDcTextExtent("", w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  // A line break at the very start ends the text, so there is no height, while the empty line
  // inside the next text is skipped: that one counts two lines and not three.
  c.dc.getDcTextExtent("\nb", w, h);
  EXPECT_EQ(h, 0);
  c.dc.getDcTextExtent("a\n\n  b", w, h);
  EXPECT_EQ(h, 2 * height);

  c.dc.dText("\nb", 5, 20);
  EXPECT_EQ(c.surface.countOther(white), 0);

  c.dc.dText("a\n\n  b", 5, 20);
  // "a" sits above the first baseline, "b" above the next one, both from x 5
  EXPECT_GT(c.surface.countOther(white, 0, 20 - ascent, 120, 21), 0);
  EXPECT_GT(c.surface.countOther(white, 0, 20 + height - ascent, 120, 21 + height), 0);
  EXPECT_EQ(c.surface.countOther(white, 0, 21 + height + c.dc.getDcTextDescent(), 120, 80), 0);
  int l, t, r, b;
  ASSERT_TRUE(c.surface.inkBox(white, l, t, r, b));
  EXPECT_GE(l, 5);
  EXPECT_LT(l, 9);  // the blanks before "b" are dropped
}

TEST(cairoOxDrawContextText, InvalidUtf8KeepsTheContextDrawing) {
  Canvas c(80, 30);
  c.dc.initWithColour(white);
  c.dc.dText(std::string("ab\xC3", 3), 2, 15);  // a text cut inside a character
  c.dc.dText("\xFF\xFE", 2, 15);
  // A cairo context keeps its first error and ignores the drawing that follows, so one bad string
  // passed on to it would silence every later call.
  EXPECT_EQ(cairo_status(c.dc.getCairoRenderer()), CAIRO_STATUS_SUCCESS);

  // A byte count that ends inside a character draws the whole characters
  // before it and nothing of the cut one.
  Canvas whole(80, 30), cut(80, 30);
  whole.dc.initWithColour(white);
  cut.dc.initWithColour(white);
  whole.dc.dText("a\xC3\xBC", 3, 2, 15);
  // Two bytes take "a" and the first half of the two-byte character. The ink must equal that of
  // "a" alone, so no replacement glyph may appear for the half.
  cut.dc.dText("a\xC3\xBC", 2, 2, 15);
  int l, t, r, b, cl, ct, cr, cb;
  ASSERT_TRUE(whole.surface.inkBox(white, l, t, r, b));
  ASSERT_TRUE(cut.surface.inkBox(white, cl, ct, cr, cb));
  EXPECT_LT(cr, r);  // only the "a"
  Canvas a(80, 30);
  a.dc.initWithColour(white);
  a.dc.dText("a", 2, 15);
  EXPECT_EQ(a.surface.countOther(white), cut.surface.countOther(white));

  c.dc.setDcPen(red);
  c.dc.dLine(0, 28, 79, 28);
  EXPECT_EQ(c.surface.pixel(40, 28), red);
}

TEST(cairoOxDrawContextText, PangoMetricsAreMeasuredOncePerFontName) {
  cApplicationRoot root;
  cCairoSurface surface(100, 40);
  PangoFontMap* map = pango_cairo_font_map_new();
  PangoContext* pango = pango_font_map_create_context(map);
  PangoFontDescription* sans = pango_font_description_from_string("DejaVu Sans 10");
  PangoFontDescription* big = pango_font_description_from_string("DejaVu Sans 30");
  {
    // The inner block ends both contexts before the font descriptions, the Pango context and the
    // map are released below.
    cairoOxDrawContext dc(root);
    dc.setCairoRenderer(surface.newContext(), 100, 40);
    dc.setPangoContext(pango);
    dc.setFontDescription("test-font", sans);
    int height = 0, ascent = 0, h2 = 0, a2 = 0, w = 0;
    dc.getDcTextHeight(height);
    dc.getDcTextAscentHeight(ascent);
    EXPECT_GT(height, 10);
    EXPECT_LT(height, 20);
    // Measuring has stored height and ascent in the root under the font's name, where other
    // contexts on the same root find them. The width is still -1, although w went in as 0.
    root.getSystemTextMetric("test-font", h2, a2, w);
    EXPECT_EQ(h2, height);
    EXPECT_EQ(a2, ascent);
    EXPECT_EQ(w, -1);

    // The name decides: a larger font under the same name keeps the first metrics.
    cairoOxDrawContext other(root);
    other.setCairoRenderer(surface.newContext(), 100, 40);
    other.setPangoContext(pango);
    other.setFontDescription("test-font", big);
    other.getDcTextHeight(h2);
    EXPECT_EQ(h2, height);

    int textWidth = 0, textHeight = 0;
    dc.getDcTextExtent("MMMM\nM", textWidth, textHeight);
    EXPECT_EQ(textHeight, 2 * height);
    PangoLayout* layout = dc.getPangoLayout();
    pango_layout_set_text(layout, "MMMM", -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Pango counts 1024 units to a pixel, and adding 512 rounds to the nearest: 10752 units, or
    // 10.5 pixels, give 11264 / 1024 = 11. The wider line, "MMMM", sets the width.
    EXPECT_EQ(textWidth, (logical.width + 512) / 1024);

    dc.textColour = blue;
    dc.dText("MMMM", 2, 30);
    EXPECT_GT(surface.countOther(white, 0, 30 - ascent, 100, 31), 20);
    EXPECT_EQ(surface.countOther(white, 0, 31 + dc.getDcTextDescent(), 100, 40), 0);
  }
  pango_font_description_free(sans);
  pango_font_description_free(big);
  g_object_unref(pango);
  g_object_unref(map);
}

// A line drawn on the Pango context of a new GTK widget, which takes its
// base direction from GTK's default text direction: its pixels, and the
// direction its layout resolved the line in.
struct cWidgetDrawing {
  std::vector<unsigned> pixels;
  PangoDirection direction = PANGO_DIRECTION_NEUTRAL;
};

cWidgetDrawing drawnOnAWidget(const std::string& text) {
  constexpr int kWidth = 240, kHeight = 40;
  // A new root for each call holds no metrics from an earlier drawing, so the drawings stay
  // comparable.
  cApplicationRoot root;
  cCairoSurface surface(kWidth, kHeight);
  GtkWidget* widget = gtk_drawing_area_new();
  // A new widget has a floating reference; sinking it gives this function a reference of its own,
  // which the unref at the end drops.
  g_object_ref_sink(widget);
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 16");
  cWidgetDrawing drawing;
  {
    cairoOxDrawContext dc(root);
    dc.setCairoRenderer(surface.newContext(), kWidth, kHeight);
    dc.setPangoContext(gtk_widget_get_pango_context(widget));
    dc.setFontDescription("direction-test-font", font);
    dc.textColour = black;
    dc.dText(text, 4, 30);
    drawing.direction = PangoDirection(pango_layout_get_line_readonly(dc.getPangoLayout(), 0)->resolved_dir);
  }
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) drawing.pixels.push_back(surface.pixel(x, y));
  pango_font_description_free(font);
  g_object_unref(widget);
  return drawing;
}

// Plot axes, tables and the configuration page draw numbers and versions
// through the context: in a right-to-left language they read left to right
// as in any other, pixel for pixel, while a line of Hebrew letters keeps
// its own direction.
TEST(cairoOxDrawContextText, NumbersReadLeftToRightInARightToLeftLanguage) {
  OX_REQUIRE_DISPLAY();
  // Full stops, signs, hyphens and brackets have no strong direction of their own, so a
  // right-to-left base direction would move them to the other side or mirror them.
  const std::vector<std::string> numbers = {"1.", "240.", "-0.5", "2020.11.04 - 6", "(12)"};
  std::vector<cWidgetDrawing> leftToRight;
  for (const std::string& text : numbers) leftToRight.push_back(drawnOnAWidget(text));
  const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD.";
  for (const char* language : {"he_IL", "ar_EG"}) {
    SCOPED_TRACE(language);
    ox3::test::gtkTestRightToLeftLanguage rightToLeft(language);
    if (!rightToLeft.ok()) GTEST_SKIP() << rightToLeft.failure();
    // Without this check the number comparisons would pass even if the language switch had no
    // effect on widgets.
    GtkWidget* probe = gtk_drawing_area_new();
    g_object_ref_sink(probe);
    const PangoDirection base = pango_context_get_base_dir(gtk_widget_get_pango_context(probe));
    g_object_unref(probe);
    ASSERT_EQ(base, PANGO_DIRECTION_RTL) << "a widget lays out right to left";
    for (size_t i = 0; i < numbers.size(); ++i) {
      SCOPED_TRACE(numbers[i]);
      const cWidgetDrawing drawing = drawnOnAWidget(numbers[i]);
      EXPECT_EQ(drawing.direction, PANGO_DIRECTION_LTR);
      EXPECT_TRUE(drawing.pixels == leftToRight[i].pixels) << "not drawn as in a left-to-right language";
    }
    EXPECT_EQ(drawnOnAWidget(hebrew).direction, PANGO_DIRECTION_RTL);
  }
}

TEST(cairoOxDrawContextState, InitWithColourAndNoRenderer) {
  Canvas c(20, 10);
  c.dc.initWithColour(red);
  EXPECT_EQ(c.surface.countOther(red), 0);
  EXPECT_EQ(c.dc.getDcPen().lineStyle, oxDrawContext::line_transparent);
  EXPECT_EQ(c.dc.getDcBrush().colour, red);
  EXPECT_EQ(c.dc.getDcBrush().style, 1u);
  EXPECT_EQ(c.dc.textColour, 0u);

  cApplicationRoot root;
  cairoOxDrawContext none(root);
  none.setDcPen(black);
  none.dLine(0, 0, 5, 5);
  none.dText("abc", 0, 0);
  // w and h start at 7, so the zeros below must come from the call. The height of -1 shows that
  // without a renderer nothing was measured.
  int height = 0, w = 7, h = 7;
  none.getDcTextHeight(height);
  EXPECT_EQ(height, -1);
  none.getDcTextExtent("abc", w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  c.dc.deleteCairoRenderer();
  // With the renderer gone, drawing must do nothing, as it does for a context that was not given
  // one.
  c.dc.dRectangle(0, 0, 5, 5);
  EXPECT_EQ(c.dc.getCairoRenderer(), nullptr);
}

TEST(cairoImage, XpmDecodingWithTransparentKeysAndRejectedColourNames) {
  // The header gives width 4, height 2, 3 colours and 2 characters a pixel; the first key is two
  // blanks. The second row has 6 of its 8 characters, so its fourth pixel is missing.
  const char* const xpm[] = {"4 2 3 2", "   c None", "aa c #FF0000", "bb c #0000ff", "aa  bbaa", "bbbbaa"};
  cairoImage image;
  EXPECT_EQ(image.getDataPtr(), nullptr);
  ASSERT_TRUE(image.createFromXpmData(xpm, false, 0));
  EXPECT_EQ(image.width(), 4);
  EXPECT_EQ(image.stride(), 16);
  const uint32_t* p = image.getDataPtr();
  EXPECT_EQ(p[0], 0xFFFF0000u);
  EXPECT_EQ(p[1], 0u);  // "  " is None
  EXPECT_EQ(p[2], 0xFF0000FFu);
  EXPECT_EQ(p[4], 0xFF0000FFu);
  EXPECT_EQ(p[6], 0xFFFF0000u);
  EXPECT_EQ(p[7], 0u);  // the row ends early: transparent, nothing read past it

  const char* const named[] = {"1 1 1 1", "a c red", "a"};
  EXPECT_FALSE(image.createFromXpmData(named, false, 0));
  // A refused image leaves the one decoded before in place.
  EXPECT_EQ(image.width(), 4);
  EXPECT_EQ(image.getDataPtr()[0], 0xFFFF0000u);

  // 10^10 pixels of 4 bytes are more than 32 bits can count, and the array holds no pixel rows, so
  // the refusal must come before any row is read.
  const char* const huge[] = {"100000 100000 1 1", "a c #000000"};
  EXPECT_FALSE(image.createFromXpmData(huge, false, 0));

  const char* const grey[] = {"1 1 1 1", "a c #FFFFFF", "a"};
  ASSERT_TRUE(image.createFromXpmData(grey, true, 0xFFFFFF));
  EXPECT_EQ(image.getDataPtr()[0], 0xFFFFFFFFu);

  Canvas c;
  ASSERT_TRUE(image.createFromXpmData(xpm, false, 0));
  c.dc.dBitmap(image, 3, 4);
  // Image data keeps red above blue, FFFF0000 for red, while the drawing colours have blue on top.
  // Both colours come out right, so dBitmap must not mix up the two orders.
  EXPECT_EQ(c.surface.pixel(3, 4), red);
  EXPECT_EQ(c.surface.pixel(4, 4), white);
  EXPECT_EQ(c.surface.pixel(5, 4), blue);
  cairoImage empty;
  c.dc.dBitmap(empty, 0, 0);
  EXPECT_EQ(c.surface.pixel(0, 0), white);
}

}  // namespace
