#ifndef OX_TESTS_GUI_CAIROPOINTCONTEXTTESTSUPPORT_H
#define OX_TESTS_GUI_CAIROPOINTCONTEXTTESTSUPPORT_H

#include <cairo.h>

namespace ox3::test {

// A cairo image surface that takes single pixels the way the draw contexts
// do (dPoint with a colour word 0x00BBGGRR) and reads them back as colour
// words, so drawings are checked as pixels and not as calls.
class cCairoPointContext {
 public:
  cCairoPointContext(int width, int height, unsigned fill = 0x00FFFFFF)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    setColour(fill);
    cairo_paint(cr_);
  }
  ~cCairoPointContext() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cCairoPointContext(const cCairoPointContext&) = delete;
  cCairoPointContext& operator=(const cCairoPointContext&) = delete;

  void dPoint(int x, int y, unsigned colour) {
    setColour(colour);
    cairo_rectangle(cr_, x, y, 1, 1);
    cairo_fill(cr_);
    ++points;
  }
  unsigned pixel(int x, int y) {
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    const unsigned value = reinterpret_cast<const uint32_t*>(row)[x];  // 0x00RRGGBB
    return ((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16);
  }
  cairo_t* cairo() { return cr_; }

  int points = 0;

 private:
  void setColour(unsigned c) {
    cairo_set_source_rgb(cr_, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
  }
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_GUI_CAIROPOINTCONTEXTTESTSUPPORT_H
