#ifndef OX_GUI_TEMPLATES_COXDRAWCONTEXTINVERTED_H
#define OX_GUI_TEMPLATES_COXDRAWCONTEXTINVERTED_H

#include <string>

#include "base/text/cOxString.h"
#include "base/text/cOxWideString.h"

// A draw context whose y axis runs upward from a base line: the integer
// primitives of DC are mirrored about the height H, a point (x, y) drawn
// at (x, H - y), a box or rectangle (x, y, w, h) at (x, H - y - h, w, h),
// and a text placed at (x, y) gets its baseline at H + ascent - y, so its
// top edge sits at y. Floating-point polygon points, surfaces, bitmaps and
// fills keep their screen coordinates. Height and ascent are 0 until the
// owner sets them (plots: the plot's height and the font's ascent).
template <typename DC>
class cOxDrawContextInverted : public DC {
 public:
  using DC::DC;
  // The unmirrored context, for what keeps screen coordinates.
  using screen_type = DC;

  void setHeight(int height) { height_ = height; }
  int getHeight() const { return height_; }
  void setTextAscent(int ascent) { ascent_ = ascent; }
  int getTextAscent() const { return ascent_; }

  void dLine(int x1, int y1, int x2, int y2) { DC::dLine(x1, y(y1), x2, y(y2)); }
  void dLineNoCorrection(int x1, int y1, int x2, int y2) { DC::dLineNoCorrection(x1, y(y1), x2, y(y2)); }
  void dPoint(int x, int py) { DC::dPoint(x, y(py)); }
  void dPoint(int x, int py, unsigned colour) { DC::dPoint(x, y(py), colour); }
  void dBox(int x, int py, int w, int h) { DC::dBox(x, y(py) - h, w, h); }
  void dRectangle(int x, int py, int w, int h) { DC::dRectangle(x, y(py) - h, w, h); }
  void dBoxWithCross(int x, int py, int w, int h) { DC::dBoxWithCross(x, y(py) - h, w, h); }
  void dRoundedRectangle(int x, int py, unsigned w, unsigned h, unsigned r) {
    DC::dRoundedRectangle(x, y(py) - int(h), w, h, r);
  }
  void dCircleRadius(int x, int py, int r) { DC::dCircleRadius(x, y(py), r); }
  void dCircleDiameter(int x, int py, int d) { DC::dCircleDiameter(x, y(py), d); }
  void pushPoint(int x, int py) { DC::pushPoint(x, y(py)); }
  void setDcClippingRegion(int x, int py, int w, int h) { DC::setDcClippingRegion(x, y(py) - h, w, h); }

  void dText(const std::string& text, int x, int py) { DC::dText(text, x, baseline(py)); }
  void dText(const ox3::cOxString& text, int x, int py) { DC::dText(text, x, baseline(py)); }
  void dText(const ox3::cOxWideString& text, int x, int py) { DC::dText(text, x, baseline(py)); }
  void dText(const char* text, int length, int x, int py) { DC::dText(text, length, x, baseline(py)); }
  void dText(const char* text, int x, int py) { DC::dText(text, x, baseline(py)); }

 private:
  int y(int value) const { return height_ - value; }
  int baseline(int value) const { return height_ + ascent_ - value; }

  int height_ = 0;
  int ascent_ = 0;
};

#endif  // OX_GUI_TEMPLATES_COXDRAWCONTEXTINVERTED_H
