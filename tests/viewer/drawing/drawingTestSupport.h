#ifndef OX_TESTS_VIEWER_DRAWING_DRAWINGTESTSUPPORT_H
#define OX_TESTS_VIEWER_DRAWING_DRAWINGTESTSUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "gui/backend/gtkOxDrawContext.h"
#include "gui/backend/gtkOxDrawableBitmap.h"
#include "tests/gui/backend/cairoSurfaceTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/viewer/curves/curvesTestSupport.h"
#include "viewer/decorations/wxSinglePlotWidgetAxis.h"
#include "viewer/drawing/wxPlotDrawerColBuffer.h"
#include "viewer/drawing/wxSinglePlotWidgetData.h"

namespace ox3::test {

using colourWords::black;
using colourWords::blue;
using colourWords::red;
using colourWords::white;

// The axis shows min from startPixel on at pixelsPerValue; its update
// range is startPixel ... endPixel (clip values 5 pixels beyond).
inline void showLinearAxis(wxSinglePlotWidgetAxis& axis, double min, double pixelsPerValue, int startPixel,
                           int endPixel) {
  axis.flagLogarithmic = false;
  axis.originPixel = startPixel;
  axis.minValue = min;
  axis.setPixelPerValue(pixelsPerValue);
  axis.maxValue = axis.pixelToValue(endPixel);
  axis.computeMinMaxUpdate(startPixel, endPixel);
}

inline void showLogAxis(wxSinglePlotWidgetAxis& axis, double min, double max, int startPixel, int endPixel) {
  axis.flagLogarithmic = true;
  axis.originPixel = startPixel;
  axis.updateScaleForLogAxis(min, max, startPixel, endPixel);
  axis.computeMinMaxUpdate(startPixel, endPixel);
}

// A y-up image on a bitmap, read back per pixel: row r is device row
// height - r, so rows 1 ... height lie in the image, and a pixel outside
// reads as the background.
class cYUpImage {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  unsigned pixel(int column, int row) const {
    const int device = height_ - row;
    if (column < 0 || column >= width_ || device < 0 || device >= height_) return background_;
    cairo_surface_t* surface = bitmap_.getSurface();
    cairo_surface_flush(surface);
    const unsigned char* line =
        cairo_image_surface_get_data(surface) + device * cairo_image_surface_get_stride(surface);
    const unsigned v = reinterpret_cast<const uint32_t*>(line)[column];
    return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
  }
  bool ink(int column, int row) const { return pixel(column, row) != background_; }
  // Ink within `reach` pixels of (column, row).
  bool inkNear(int column, int row, int reach = 1) const {
    for (int c = column - reach; c <= column + reach; ++c)
      for (int r = row - reach; r <= row + reach; ++r)
        if (ink(c, r)) return true;
    return false;
  }
  bool colourNear(int column, int row, unsigned colour, int reach = 1) const {
    for (int c = column - reach; c <= column + reach; ++c)
      for (int r = row - reach; r <= row + reach; ++r)
        if (pixel(c, r) == colour) return true;
    return false;
  }
  // Inked pixels of columns column0 ... column1 - 1 and rows row0 ... row1 - 1
  // (a negative end: the image's).
  int inkCount(int column0 = 0, int column1 = -1, int row0 = 1, int row1 = -1) const {
    if (column1 < 0) column1 = width_;
    if (row1 < 0) row1 = height_ + 1;
    int n = 0;
    for (int c = column0; c < column1; ++c)
      for (int r = row0; r < row1; ++r) n += ink(c, r);
    return n;
  }

 protected:
  cYUpImage(int width, int height, unsigned background) : width_(width), height_(height), background_(background) {}

  gtkOxDrawableBitmap bitmap_;
  int width_, height_;
  unsigned background_;
};

// A plot image on an image surface, drawn through the memory draw context
// with y counted upward from the bottom edge, read back per pixel. Rows
// here are y-up: row r is device row height - r, so rows 1 ... height lie
// in the image.
class cPlotImage : public cYUpImage {
 public:
  cPlotImage(gtkApplicationRoot& root, int width, int height, unsigned background = white)
      : cYUpImage(width, height, background), root_(root) {
    bitmap_.createBitmap(static_cast<GdkDrawable*>(nullptr), width, height);
    draw([](gtkOxMemoryDrawContextInverted&) {});
  }
  // One painting as the widget does it: height stored, brush transparent.
  void draw(const std::function<void(gtkOxMemoryDrawContextInverted&)>& paint, bool clear = false) {
    gtkOxMemoryDrawContextInverted dc(root_, bitmap_);
    dc.setHeight(height_);
    if (clear || !painted_) dc.initWithColour(background_);
    painted_ = true;
    dc.setDcBrushTransparent();
    paint(dc);
  }
  // Lowest and highest inked row of a column; false without ink.
  bool inkRange(int column, int& low, int& high) const {
    low = height_, high = -1;
    for (int r = 1; r <= height_; ++r)
      if (ink(column, r)) low = std::min(low, r), high = std::max(high, r);
    return high >= 0;
  }

 private:
  gtkApplicationRoot& root_;
  bool painted_ = false;
};

// Python decodes a binary raw file with struct and maps the points of one
// variable by the hand-worked formulas: column and row as Python
// expressions of x (the first variable, its real part) and of re and im
// (the variable's value). Flat (column, row) pairs, plus the x and the
// value's real part when asked.
inline std::vector<double> pythonRawPoints(const std::string& path, unsigned variable, const std::string& column,
                                           const std::string& row) {
  const std::string program =
      "import struct, math\n"
      "b = open('" +
      path +
      "', 'rb').read()\n"
      "i = b.index(b'Binary:\\n')\n"
      "h = b[:i].decode('latin-1').splitlines()\n"
      "nv = int([l for l in h if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "n = int([l for l in h if l.startswith('No. Points:')][0].split(':')[1])\n"
      "cpx = 'complex' in [l for l in h if l.startswith('Flags:')][0]\n"
      "w = 16 if cpx else 8\n"
      "d = b[i + 8:]\n"
      "for p in range(n):\n"
      "    o = p * nv * w\n"
      "    x = struct.unpack_from('<d', d, o)[0]\n"
      "    re = struct.unpack_from('<d', d, o + " +
      std::to_string(variable) +
      " * w)[0]\n"
      "    im = struct.unpack_from('<d', d, o + " +
      std::to_string(variable) +
      " * w + 8)[0] if cpx else 0.0\n"
      "    print(" +
      column + ", " + row + ", x, re)\n";
  return pythonNumbers(program);
}

// Per column: lowest and highest row of the points that map there.
inline std::map<int, std::pair<int, int>> columnExtremes(const std::vector<double>& points) {
  std::map<int, std::pair<int, int>> extremes;
  for (size_t i = 0; i + 3 < points.size(); i += 4) {
    const int c = static_cast<int>(points[i]), r = static_cast<int>(points[i + 1]);
    auto [it, fresh] = extremes.emplace(c, std::pair{r, r});
    if (!fresh) it->second = {std::min(it->second.first, r), std::max(it->second.second, r)};
  }
  return extremes;
}

// The GTK root, the plot's axes and its column buffer, with the ngspice
// data model of the curves fixture.
class plotDrawingFixture : public curvesNgspiceFixture {
 protected:
  std::unique_ptr<gtkApplicationRoot> root_;
  wxSinglePlotWidgetAxis xAxis{configuration};
  wxSinglePlotWidgetAxis yAxis{configuration};
  wxSinglePlotWidgetAxis secondAxis{configuration};
  wxPlotDrawerColBuffer colBuffer;

  void SetUp() override {
    curvesNgspiceFixture::SetUp();
    if (!gtkTestInit()) GTEST_SKIP() << "no display for GTK";
    root_ = std::make_unique<gtkApplicationRoot>();
    secondAxis.axisIndex = 1;
  }
  gtkApplicationRoot& guiRoot() { return *root_; }

  // The curve's entry of a plot, its extrema computed.
  wxSinglePlotWidgetData plotData(cCurvePlotDataSection* section, unsigned curve, const wxCurveStyle& style) {
    wxSinglePlotWidgetData data(configuration, wxCurveDescription(section, curve, style), xAxis, yAxis);
    data.computeDerivedMinMaxValuesIfNecessary(false);
    return data;
  }
  void drawCurve(cPlotImage& image, wxSinglePlotWidgetData& data) {
    image.draw([&](gtkOxMemoryDrawContextInverted& dc) { data.drawCurve(dc, colBuffer); });
  }
};

// A solid line of one pixel in the colour.
inline wxCurveStyle plainStyle(unsigned colour) {
  wxCurveStyle style;
  style.realColour = style.imagColour = colour;
  return style;
}

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_DRAWING_DRAWINGTESTSUPPORT_H
