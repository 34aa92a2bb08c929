/*
 * Checks the figures, borders, backgrounds and edited text of cExtensions at two levels. The
 * template is instantiated over two small draw contexts with the same primitives: one turns each
 * call into a line of text, so a test can compare the exact sequence and coordinates, and the
 * other paints on a 20 by 20 cairo surface, so a test can read back single pixels. The tests share
 * the Settings helper, which fixes the colours and must be declared before the context that refers
 * to it.
 */
#include "gui/templates/oxDrawContextExtensions.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/gui/cairoPointContextTestSupport.h"

namespace {

using namespace oxSystemSettings;

std::string hex(unsigned c) {
  char text[16];
  std::snprintf(text, sizeof text, "%06x", c);
  return text;
}

// Records the primitive calls; text is one pixel wide per character.
class cRecordingDC {
 public:
  explicit cRecordingDC(cOxSystemSettings& settings) : settings_(settings) {}
  cOxSystemSettings& systemSettings() { return settings_; }
  void setDcPen(unsigned c) { calls.push_back("pen " + hex(c)); }
  void setDcPen(unsigned c, unsigned w) { calls.push_back("pen " + hex(c) + " " + std::to_string(w)); }
  void setDcPenTransparent() { calls.push_back("pen none"); }
  void setDcBrush(unsigned c) { calls.push_back("brush " + hex(c)); }
  void setDcBrushTransparent() { calls.push_back("brush none"); }
  void initDcImpl(unsigned c, bool clear) { calls.push_back("init " + hex(c) + (clear ? " clear" : "")); }
  void dLine(int x1, int y1, int x2, int y2) { calls.push_back("line " + pts({x1, y1, x2, y2})); }
  void dLineNoCorrection(int x1, int y1, int x2, int y2) { calls.push_back("plain " + pts({x1, y1, x2, y2})); }
  void dBox(int x, int y, int w, int h) { calls.push_back("box " + pts({x, y, w, h})); }
  void dRectangle(int x, int y, int w, int h) { calls.push_back("rect " + pts({x, y, w, h})); }
  // The flag is raised outside this class ahead of a figure's first point and cleared here, so
  // exactly that point is logged as start and the following ones as point.
  void pushPoint(int x, int y) {
    calls.push_back(std::string(flagStartNewPolygon ? "start " : "point ") + pts({x, y}));
    flagStartNewPolygon = false;
  }
  void pushDoublePoint(double x, double y) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%.1f,%.1f", flagStartNewPolygon ? "start " : "point ", x, y);
    calls.push_back(text);
    flagStartNewPolygon = false;
  }
  void dPolygon() { calls.push_back("polygon"); }
  void enableAntiAliasing(bool on) { calls.push_back(on ? "aa on" : "aa off"); }
  // The colour is not a parameter but is read from the field at the time of the call, so the log
  // shows whether it was set before the text was drawn.
  void dText(const std::string& text, int x, int y) {
    calls.push_back("text '" + text + "' " + pts({x, y}) + " " + hex(textColour));
  }
  // Seven pixels per character and a fixed height keep text positions computable by hand: 'ab' is
  // 14 wide whatever fonts are installed.
  void getDcTextExtent(const std::string& text, int& w, int& h) {
    w = int(text.size()) * 7;
    h = 12;
  }
  void dPoint(int x, int y, unsigned c) { calls.push_back("point " + pts({x, y}) + " " + hex(c)); }

  unsigned textColour = 0;
  bool flagStartNewPolygon = false;
  std::vector<std::string> calls;

 private:
  static std::string pts(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
      if (!out.empty()) out += ',';
      out += std::to_string(v);
    }
    return out;
  }
  cOxSystemSettings& settings_;
};

using cRecorder = oxDrawContext::cExtensions<cRecordingDC>;

struct Settings {
  cOxSystemSettings settings;
  Settings() {
    // Fixed colours, so the expectations do not depend on the theme.
    const unsigned colours[][2] = {{col_window_background, 0x080808}, {col_dark_shade, 0x121212},
                                   {col_widget_background, 0x181818}, {col_tk_dark_edge, 0x222222},
                                   {col_tk_light_edge, 0x232323},     {col_notebook_page_background, 0x242424}};
    for (const auto& c : colours) settings.setSystemColor(color_type(c[0]), c[1]);
  }
};

TEST(oxDrawContextExtensionsFigures, LinesTrianglesAndArrows) {
  Settings s;
  cRecorder dc(s.settings);
  // Lines leave out their last pixel, so the figure is drawn from both ends, each run stopping one
  // short of the other end: 2 to 5 sets 2, 3, 4 and 6 to 3 sets 6, 5, 4. Together they cover 2 to
  // 6 inclusive.
  dc.dVerLine(2, 6, 3);
  dc.dHorLine(1, 4, 0);
  // Each corner of a triangle is the start of exactly one side, here 5,10 then 11,7 then 11,13, so
  // no corner is lost to the open line ends.
  dc.dLeftTriangle(10, 10, 3);
  dc.dUpTriangle(10, 10, 3);
  EXPECT_EQ(dc.calls, std::vector<std::string>({"line 3,2,3,5", "line 3,6,3,3", "line 1,0,3,0", "line 4,0,2,0",
                                                "line 5,10,11,13", "line 11,7,5,10", "line 11,13,11,7",
                                                "line 10,15,7,9", "line 13,9,10,15", "line 7,9,13,9"}));
  dc.calls.clear();
  // The diagonal arrow uses half-pixel points with antialiasing switched on around it, while the
  // left arrow and the diamond use whole points and leave it alone. The diamond closes itself by
  // repeating its first point, 3,5.
  dc.dDownRightArrow(10, 10);  // arrow size minus 2
  dc.dLeftArrow(0, 5);
  dc.dDiamond(5, 5, 2);
  EXPECT_EQ(dc.calls, std::vector<std::string>({"aa on", "start 8.5,12.5", "point 12.5,12.5", "point 12.5,8.5",
                                                "polygon", "aa off", "start 5,0", "point 0,5", "point 5,10",
                                                "polygon", "start 3,5", "point 5,7", "point 7,5", "point 5,3",
                                                "point 3,5", "polygon"}));
  dc.calls.clear();
  dc.setArrowSize(4);
  dc.dPlus(0, 0);
  dc.dRightArrow(0, 0);
  EXPECT_EQ(dc.calls, std::vector<std::string>({"rect 2,4,7,3", "rect 4,2,3,7", "aa on", "start 0.5,-3.5",
                                                "point 3.5,-0.5", "point 0.5,2.5", "polygon", "aa off"}));
}

TEST(oxDrawContextExtensionsFigures, ButtonSymbolsUseIntegerMiddles) {
  Settings s;
  cRecorder dc(s.settings);
  dc.dMenuButton(0, 0, 11, 11);  // odd width: m = 5
  EXPECT_EQ(dc.calls, std::vector<std::string>({"line 1,3,8,3", "start 2,5", "point 5,8", "point 8,5", "polygon"}));
  dc.calls.clear();
  dc.dMinimizeButton(0, 0, 10, 10);
  dc.dSplitLeftRightButton(0, 0, 10, 10);
  EXPECT_EQ(dc.calls, std::vector<std::string>({"box 0,5,6,4", "box 4,1,6,4", "box 0,0,3,10", "box 6,0,3,10"}));
  dc.calls.clear();
  dc.dLegendButton(0, 0, 10, 9);
  EXPECT_EQ(dc.calls.size(), 4u);  // y = 3 and 5 only
}

TEST(oxDrawContextExtensionsFigures, BackgroundsBordersAndEditedText) {
  Settings s;
  cRecorder dc(s.settings);
  dc.initWithBackgroundColour(bg_style_window, 0);
  dc.initWithBackgroundColour(bg_style_uniform, 0xABCDEF);
  dc.initWithBackgroundColour(bg_style(1), 0);  // does nothing
  dc.dRectangleWithBackgroundColour(bg_style_notebook_page, 0, 1, 2, 3, 4);
  // Adding 250 to 0x08 gives 258, more than a byte holds, so the expected channels stop at ff
  // instead of wrapping to 02.
  dc.setDcBrushType(col_window_background, 250);
  EXPECT_EQ(dc.calls, std::vector<std::string>({"init 080808 clear", "init abcdef clear", "pen none", "brush 242424",
                                                "rect 1,2,3,4", "brush ffffff"}));
  dc.calls.clear();
  dc.dTkInvertedBorder(0, 0, 10, 5);
  EXPECT_EQ(dc.calls, std::vector<std::string>({"pen 232323", "line 0,4,10,4", "line 9,0,9,5", "pen 222222",
                                                "line 0,0,0,5", "line 0,0,10,0"}));

  cOxEditedText t;
  t.text = "abcdef";
  t.active = true;
  // The range is half open: 2 to 4 selects 'cd'. At 7 pixels per character it starts at 2 + 2 * 7
  // = 16 and is 14 wide, and 'ef' continues at 30.
  t.selectionStart = 2;
  t.selectionEnd = 4;
  t.backgroundColour = 0x111111;
  t.textColour = 0x222222;
  t.selectionBackgroundColour = 0x333333;
  t.selectionTextColour = 0x444444;
  t.rectX = 0;
  t.rectY = 0;
  t.rectWidth = 60;
  t.rectHeight = 14;
  t.textX = 2;
  t.textY = 11;
  dc.calls.clear();
  dc.dEditedText(t);
  EXPECT_EQ(dc.calls, std::vector<std::string>({"pen none", "brush 111111", "rect 0,0,60,14", "text 'ab' 2,11 222222",
                                                "brush 333333", "rect 16,0,14,14", "text 'cd' 16,11 444444",
                                                "text 'ef' 30,11 222222"}));
  dc.calls.clear();
  t.selectionEnd = 2;  // empty selection: the caret instead
  // Far beyond the six characters, so the caret is held at the end of the text: 2 + 6 * 7 = 44,
  // drawn as two lines at 43 and 44.
  t.caretPosition = 99;
  dc.dEditedText(t);
  EXPECT_EQ(dc.calls, std::vector<std::string>({"pen none", "brush 111111", "rect 0,0,60,14",
                                                "text 'abcdef' 2,11 222222", "pen 222222", "line 43,0,43,14",
                                                "line 44,0,44,14"}));
}

// A draw context on a cairo image surface whose lines set the pixels from
// the first point up to, not including, the last (the X11 rule), and draw
// nothing with a transparent pen.
class cCairoDC {
 public:
  explicit cCairoDC(cOxSystemSettings& settings) : settings_(settings), surface_(20, 20, 0x00FFFFFF) {
    cairo_set_line_width(surface_.cairo(), 1);
  }
  cOxSystemSettings& systemSettings() { return settings_; }
  void setDcPen(unsigned c) { pen_ = c, penOn_ = true; }
  void setDcPen(unsigned c, unsigned) { setDcPen(c); }
  void setDcPenTransparent() { penOn_ = false; }
  void setDcBrush(unsigned c) { brush_ = c, brushOn_ = true; }
  void setDcBrushTransparent() { brushOn_ = false; }
  void initDcImpl(unsigned c, bool clear) {
    if (clear) fill(c, [&] { cairo_paint(surface_.cairo()); });
  }
  // Sets one pixel per step along the longer axis. From 3,2 to 3,5 there are three steps, giving y
  // 2, 3 and 4. Equal end points give no step, which also keeps the division from meeting zero.
  void dLine(int x1, int y1, int x2, int y2) {
    if (!penOn_) return;
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int k = 0; k < steps; ++k)
      surface_.dPoint(x1 + (x2 - x1) * k / steps, y1 + (y2 - y1) * k / steps, pen_);
  }
  void dLineNoCorrection(int x1, int y1, int x2, int y2) { dLine(x1, y1, x2, y2); }
  // A one pixel stroke is centred on its path, so the half-pixel shift puts it on whole pixels.
  // Returning before the path is added leaves nothing behind for the next fill.
  void dBox(int x, int y, int w, int h) {
    if (!penOn_) return;
    cairo_rectangle(surface_.cairo(), x + 0.5, y + 0.5, w, h);
    stroke();
  }
  // The fill has no half-pixel shift and covers exactly w by h pixels: 0,17,3,3 fills columns 0 to
  // 2 and rows 17 to 19. The outline comes second so that it stays on top.
  void dRectangle(int x, int y, int w, int h) {
    if (brushOn_) fill(brush_, [&] { cairo_rectangle(surface_.cairo(), x, y, w, h), cairo_fill(surface_.cairo()); });
    dBox(x, y, w, h);
  }
  // Polygons and text leave no pixels in this context, so pixel tests are limited to lines, boxes,
  // fills and single points.
  void pushPoint(int, int) {}
  void pushDoublePoint(double, double) {}
  void dPolygon() {}
  void enableAntiAliasing(bool) {}
  void dText(const std::string&, int, int) {}
  void getDcTextExtent(const std::string&, int& w, int& h) { w = h = 0; }
  void dPoint(int x, int y, unsigned c) { surface_.dPoint(x, y, c); }
  unsigned pixel(int x, int y) { return surface_.pixel(x, y); }

  unsigned textColour = 0;
  bool flagStartNewPolygon = false;

 private:
  template <typename Paint>
  void fill(unsigned c, Paint paint) {
    // Red is in the low byte, so 0x0000FF is pure red. Cairo takes channels from 0 to 1.
    cairo_set_source_rgb(surface_.cairo(), (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
    paint();
  }
  void stroke() {
    fill(pen_, [&] { cairo_stroke(surface_.cairo()); });
  }
  cOxSystemSettings& settings_;
  ox3::test::cCairoPointContext surface_;
  unsigned pen_ = 0, brush_ = 0;
  bool penOn_ = true, brushOn_ = true;
};

TEST(oxDrawContextExtensionsPixels, EndPixelsCornersAndTransparentPen) {
  Settings s;
  oxDrawContext::cExtensions<cCairoDC> dc(s.settings);
  dc.setDcPen(0x0000FF);
  dc.dVerLine(2, 6, 3);
  for (int y = 2; y <= 6; ++y) EXPECT_EQ(dc.pixel(3, y), 0x0000FFu) << y;
  EXPECT_EQ(dc.pixel(3, 1), 0x00FFFFFFu);
  EXPECT_EQ(dc.pixel(3, 7), 0x00FFFFFFu);

  dc.dTkBorder(10, 10, 6, 5);
  EXPECT_EQ(dc.pixel(10, 10), 0x00FFFFFFu);  // corners stay empty
  EXPECT_EQ(dc.pixel(15, 14), 0x00FFFFFFu);
  EXPECT_EQ(dc.pixel(11, 10), 0x222222u);
  EXPECT_EQ(dc.pixel(10, 11), 0x222222u);

  // The figures below must not switch the pen on by themselves, so the pixels they would cross
  // stay white.
  dc.setDcPenTransparent();
  dc.dCross(5, 15, 2);
  dc.dHorLine(0, 19, 18);
  EXPECT_EQ(dc.pixel(5, 15), 0x00FFFFFFu);
  EXPECT_EQ(dc.pixel(9, 18), 0x00FFFFFFu);
  dc.dRectangleWithBackgroundColour(bg_style_uniform, 0x00FF00, 0, 17, 3, 3);
  EXPECT_EQ(dc.pixel(1, 18), 0x00FF00u);  // the fill shows without pen

  dc.dImageId(72, 0, 0, 0x00FFFFFF, 0x00000000);
  int width, height;
  const unsigned char* cross = nullptr;
  std::vector<unsigned> actions;
  cOxPredefinedBitmaps().getImage(72, width, height, &cross, actions);
  // Four bytes per pixel and twelve pixels per row put row 6, column 6 at byte 4 * 78 = 312. The
  // fourth byte is the weight for mixing the first three with white, which pixel 6,6 still held
  // before the image was drawn.
  const unsigned char* p = cross + 4 * (6 * 12 + 6);
  EXPECT_EQ(dc.pixel(6, 6), cOxPredefinedBitmaps::mixColoursIntWeight(255, 255, 255, p[0], p[1], p[2], p[3]));
}

}  // namespace
