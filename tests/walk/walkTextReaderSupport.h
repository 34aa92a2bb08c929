#ifndef OX_TESTS_WALK_WALKTEXTREADERSUPPORT_H
#define OX_TESTS_WALK_WALKTEXTREADERSUPPORT_H

// Words as a user reads them: a line of a list or a word in a strip of the
// screen, against the same words drawn by Pango in the desktop's font.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/walk/walkTestSupport.h"

namespace ox3::test {

// The ink of a piece of screen or of a drawing: the box that holds its
// pixels darker than a bound, and the brightness of every pixel in it (the
// three colour bytes added, 765 for white).
struct cInk {
  int width = 0, height = 0;
  std::vector<int> level;
};

// Black text on white, antialiased: its ink is what is darker than mid-grey.
inline constexpr int kTextInk = 3 * 128;
// Any text, the greyed too, and no grid line: darker than 0xC8C8C8.
inline constexpr int kAnyInk = 3 * 200;

// Pixels row by row, the three colour bytes weighed alike.
inline cInk inkOf(const std::vector<unsigned>& pixels, int width, int height, int bound = kTextInk) {
  cInk ink;
  if (pixels.size() != size_t(width) * size_t(height)) return ink;
  const auto dark = [&](int x, int y) {
    const unsigned p = pixels[size_t(y) * size_t(width) + size_t(x)];
    return int(p & 0xFF) + int((p >> 8) & 0xFF) + int((p >> 16) & 0xFF) < bound;
  };
  int top = height, bottom = -1, left = width, right = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (dark(x, y)) {
        top = std::min(top, y), bottom = std::max(bottom, y);
        left = std::min(left, x), right = std::max(right, x);
      }
  if (bottom < 0) return ink;
  ink.width = right - left + 1;
  ink.height = bottom - top + 1;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const unsigned p = pixels[size_t(y) * size_t(width) + size_t(x)];
      ink.level.push_back(int(p & 0xFF) + int((p >> 8) & 0xFF) + int((p >> 16) & 0xFF));
    }
  return ink;
}

// The words as the program's lists and tabs draw them: the desktop's "Sans
// 10" at the screen's resolution (GTK's from the screen's height in
// millimetres), black on white, laid out by Pango.
inline cInk drawnText(Display* display, const std::string& text) {
  constexpr int kWidth = 1200, kHeight = 40;
  const double dpi = DisplayHeight(display, 0) * 25.4 / DisplayHeightMM(display, 0);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  PangoContext* context = pango_cairo_create_context(cr);
  pango_cairo_context_set_resolution(context, dpi);
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_from_string("Sans 10");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, 2, 2);
  pango_cairo_show_layout(cr, layout);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      pixels.push_back(*reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride) + size_t(x) * 4) &
                       0xFFFFFF);
  pango_font_description_free(font);
  g_object_unref(layout);
  g_object_unref(context);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return inkOf(pixels, kWidth, kHeight);
}

// How far two inks lie apart: the mean difference of their pixels'
// brightness over both boxes laid on one another, white beyond a box.
inline double inkDistance(const cInk& a, const cInk& b) {
  const int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
  if (width == 0 || height == 0) return 765;
  const auto at = [](const cInk& ink, int x, int y) {
    return x < ink.width && y < ink.height ? ink.level[size_t(y) * size_t(ink.width) + size_t(x)] : 765;
  };
  double sum = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) sum += std::abs(at(a, x, y) - at(b, x, y));
  return sum / (double(width) * double(height));
}

// The same ink but for antialiasing: boxes of one size, give or take a
// pixel, and a small mean difference (other words of the same length lie
// hundreds apart).
inline bool sameInk(const cInk& a, const cInk& b) {
  constexpr double kMostApart = 60;
  return !a.level.empty() && !b.level.empty() && std::abs(a.width - b.width) <= 1 &&
         std::abs(a.height - b.height) <= 1 && inkDistance(a, b) <= kMostApart;
}

// What a user reads on the window: lines of a list, a word in a strip.
class cReader {
 public:
  explicit cReader(cWalkUser& user) : user_(user) {}

  cInk inkAt(const cScreenRect& r, int bound = kTextInk) { return inkOf(user_.area(r), r.width, r.height, bound); }
  // A line of a list as cWalkUser::textLines finds it, with the rows of
  // faint ink above and below it that its darkest rows leave out.
  bool says(const cScreenRect& line, const std::string& text) {
    return sameInk(inkAt(widened(line)), drawnText(user_.x().display(), text));
  }
  // The index of the first line from `from` on that says the text, -1
  // when none does.
  int lineSaying(const std::vector<cScreenRect>& lines, const std::string& text, size_t from = 0) {
    const cInk words = drawnText(user_.x().display(), text);
    for (size_t i = from; i < lines.size(); ++i)
      if (sameInk(inkAt(widened(lines[i])), words)) return static_cast<int>(i);
    return -1;
  }
  // Where in the strip the text stands, by its ink; no width when nowhere.
  cScreenRect find(const cScreenRect& strip, const std::string& text) {
    const cInk words = drawnText(user_.x().display(), text);
    const std::vector<unsigned> pixels = user_.area(strip);
    if (pixels.empty() || words.level.empty()) return {};
    // Where the words' ink stands the strip is dark, and light where they
    // leave the paper blank; a tab's own grey counts as blank. The words
    // drawn where they stand differ in a few cells of their box, any other
    // place in a sixth of them.
    const size_t cells = words.level.size(), allowed = cells * 8 / 100;
    for (int y = 0; y + words.height <= strip.height; ++y)
      for (int x = 0; x + words.width <= strip.width; ++x) {
        size_t differing = 0;
        for (int j = 0; j < words.height && differing <= allowed; ++j)
          for (int i = 0; i < words.width && differing <= allowed; ++i) {
            const unsigned p = pixels[size_t(y + j) * size_t(strip.width) + size_t(x + i)];
            const bool dark = int(p & 0xFF) + int((p >> 8) & 0xFF) + int((p >> 16) & 0xFF) < kTextInk;
            differing += dark != (words.level[size_t(j) * size_t(words.width) + size_t(i)] < kTextInk) ? 1 : 0;
          }
        if (differing <= allowed) return {strip.x + x, strip.y + y, words.width, words.height};
      }
    return {};
  }

 private:
  static cScreenRect widened(const cScreenRect& line) { return {line.x, line.y - 3, line.width, line.height + 6}; }

  cWalkUser& user_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_WALKTEXTREADERSUPPORT_H
