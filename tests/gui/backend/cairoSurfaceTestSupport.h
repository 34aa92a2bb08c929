#ifndef OX_TESTS_GUI_BACKEND_CAIROSURFACETESTSUPPORT_H
#define OX_TESTS_GUI_BACKEND_CAIROSURFACETESTSUPPORT_H

#include <cairo.h>

#include <cstdint>

namespace ox3::test {

// Plain colours as the colour words 0x00BBGGRR the surfaces read back.
namespace colourWords {
inline constexpr unsigned white = 0xFFFFFF, black = 0, red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
}  // namespace colourWords

// An RGB24 image surface filled with one colour, read back as colour words
// 0x00BBGGRR, so drawings are checked as pixels and not as calls.
class cCairoSurface {
 public:
  cCairoSurface(int width, int height, unsigned fill = 0x00FFFFFF)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), width_(width), height_(height) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, (fill & 0xFF) / 255.0, ((fill >> 8) & 0xFF) / 255.0, ((fill >> 16) & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  ~cCairoSurface() { cairo_surface_destroy(surface_); }
  cCairoSurface(const cCairoSurface&) = delete;
  cCairoSurface& operator=(const cCairoSurface&) = delete;

  // A new cairo context on the surface, owned by the caller.
  cairo_t* newContext() { return cairo_create(surface_); }
  cairo_surface_t* surface() { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  unsigned pixel(int x, int y) {
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    const unsigned value = reinterpret_cast<const uint32_t*>(row)[x];  // 0x00RRGGBB
    return ((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16);
  }
  // Pixels of the rectangle that differ from colour.
  int countOther(unsigned colour, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = width_;
    if (y1 < 0) y1 = height_;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pixel(x, y) != colour;
    return n;
  }
  // Bounding box of the pixels that differ from colour; false when none.
  bool inkBox(unsigned colour, int& left, int& top, int& right, int& bottom) {
    left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (pixel(x, y) != colour) {
          if (x < left) left = x;
          if (x > right) right = x;
          if (y < top) top = y;
          if (y > bottom) bottom = y;
        }
    return right >= 0;
  }

 private:
  cairo_surface_t* surface_;
  int width_, height_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_BACKEND_CAIROSURFACETESTSUPPORT_H
