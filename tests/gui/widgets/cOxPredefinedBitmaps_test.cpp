/*
 * Checks the built-in bitmaps in three stages: looking up an image by id, copying it into byte
 * buffers, and drawing it point by point on a cairo surface. An id yields a size, a pointer to
 * four-byte pixels and a list of actions; some ids have an action but no pixels, and some have
 * neither. Expected values are computed from the looked-up pixels, so the copy and drawing tests
 * depend on getImage being right.
 */
#include "gui/widgets/cOxPredefinedBitmaps.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tests/gui/cairoPointContextTestSupport.h"

namespace {

using ox3::test::cCairoPointContext;

TEST(cOxPredefinedBitmapsImages, SizesIdsAndMarkers) {
  const cOxPredefinedBitmaps bitmaps;
  std::vector<unsigned> actions{7, 8};
  int w = 0, h = 0;
  // Pointer and action list start with junk, so the checks show that the lookup overwrites both
  // for an id without an image. The size then is 1 by 1, not 0.
  const unsigned char* pixels = reinterpret_cast<const unsigned char*>(1);
  for (unsigned id : {0u, 46u, 187u, 194u, 500u}) {
    bitmaps.getImage(id, w, h, &pixels, actions);
    EXPECT_EQ(w * h, 1) << id;
    EXPECT_EQ(pixels, nullptr) << id;
    EXPECT_TRUE(actions.empty()) << id;
  }
  // This id has an action but no pixels, so the two must be tested separately.
  bitmaps.getImage(188, w, h, &pixels, actions);
  EXPECT_EQ(pixels, nullptr);
  EXPECT_EQ(actions, std::vector<unsigned>({1}));

  std::set<const unsigned char*> distinct;
  std::map<int, int> bySize;
  int marked = 0;
  for (unsigned id = 1; id <= 193; ++id) {
    bitmaps.getImage(id, w, h, &pixels, actions);
    if (!actions.empty()) ++marked;
    if (pixels == nullptr) continue;
    EXPECT_EQ(w, h) << id;
    // Images are counted by address, so ids that share one pixel array count once. The size counts
    // add up to the total: 49 + 86 + 1 + 8 = 144.
    if (distinct.insert(pixels).second) ++bySize[w];
  }
  EXPECT_EQ(distinct.size(), 144u);
  EXPECT_EQ(bySize, (std::map<int, int>{{12, 49}, {16, 86}, {21, 1}, {24, 8}}));
  EXPECT_EQ(marked, 29);
  bitmaps.getImageSize(153, w, h);
  EXPECT_EQ(w, 21);
  bitmaps.getImageSize(72, w, h);
  EXPECT_EQ(w, 12);
  bitmaps.getImage(3, w, h, &pixels, actions);
  const unsigned char* again = nullptr;
  bitmaps.getImage(66, w, h, &again, actions);
  EXPECT_EQ(pixels, again);  // the same image under two ids
}

TEST(cOxPredefinedBitmapsBuffers, CopiesTintsAndTheMarker) {
  const cOxPredefinedBitmaps bitmaps;
  int w, h;
  const unsigned char* source = nullptr;
  std::vector<unsigned> actions;
  bitmaps.getImage(4, w, h, &source, actions);  // save_file_16 with the marker
  ASSERT_EQ(w, 16);
  // The fill value differs from both 0 and 255, so a pixel that the copy skipped would show up in
  // the alpha checks.
  std::vector<unsigned char> rgba(w * h * 4, 0x55);
  bitmaps.copyData(4, rgba.data(), nullptr, 0, true);
  auto at = [&](int x, int y) { return &rgba[4 * (y * w + x)]; };
  // The marker is opaque black at (10, 15), with fully transparent halo pixels on either side in
  // the same row.
  EXPECT_EQ(std::vector<int>(at(10, 15), at(10, 15) + 4), std::vector<int>({0, 0, 0, 255}));
  EXPECT_EQ(at(9, 15)[3], 0);
  EXPECT_EQ(at(11, 15)[3], 0);
  EXPECT_EQ(at(5, 11)[3], 0);  // halo row H - 5
  for (int k : {0, 5 * 16 + 5, 3}) {  // away from the marker: colour 0 changes nothing
    EXPECT_EQ(std::vector<int>(&rgba[4 * k], &rgba[4 * k] + 4), std::vector<int>(source + 4 * k, source + 4 * k + 4));
  }

  // BGRA, the byte order of a cairo image surface, read back by cairo.
  std::vector<unsigned char> bgra(w * h * 4);
  // The last argument selects the byte order: true put red first above, false puts blue first.
  bitmaps.copyData(5, bgra.data(), nullptr, 0x00404040, false);
  const unsigned char* exitPixels = nullptr;
  bitmaps.getImage(5, w, h, &exitPixels, actions);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(bgra.data(), CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_surface_flush(surface);
  const uint32_t* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  int checked = 0;
  for (int k = 0; k < w * h; ++k) {
    const unsigned char* p = exitPixels + 4 * k;
    // Cairo's format holds colours premultiplied by alpha, so only opaque pixels can be compared
    // directly. Pixels whose channels add up to less than 192 are left out, since the tint may
    // change them.
    if (p[3] != 255 || p[0] + p[1] + p[2] < 3 * 0x40) continue;
    EXPECT_EQ(argb[k], 0xFF000000u | p[0] << 16 | p[1] << 8 | p[2]) << k;
    ++checked;
  }
  // Guards against a filter that lets almost nothing through, which would make the loop pass
  // without proof.
  EXPECT_GT(checked, 10);
  cairo_surface_destroy(surface);

  std::vector<unsigned char> rgb(w * h * 3), alpha(w * h);
  // With a separate alpha buffer the colours take three bytes per pixel, and alpha is indexed by y
  // * w + x, here 15 * 16 + 10 = 250.
  bitmaps.copyData(4, rgb.data(), alpha.data(), 0, true);
  EXPECT_EQ(alpha[15 * 16 + 10], 255);
  EXPECT_EQ(alpha[15 * 16 + 9], 0);
  EXPECT_EQ(alpha[0], source[3]);

  std::vector<unsigned char> red(w * h * 4);
  bitmaps.copyDataChangeColors(4, red.data(), nullptr, 0x0000FF, true);
  for (int k = 0; k < w * h; ++k) {
    const unsigned char* p = source + 4 * k;
    // Only pixels whose channels add up to less than 100 take the new colour, and alpha is kept.
    // The colour 0x0000FF comes out as 255, 0, 0, so red is its low byte. No marker is painted by
    // this call.
    const bool dark = p[0] + p[1] + p[2] < 100;
    const std::vector<int> expected = dark ? std::vector<int>{255, 0, 0, p[3]} : std::vector<int>{p[0], p[1], p[2], p[3]};
    ASSERT_EQ(std::vector<int>(&red[4 * k], &red[4 * k] + 4), expected) << k;
  }

  std::vector<unsigned char> untouched(16, 0x77);
  // Ids without pixels leave the buffer as it was, even 188 with its action; resetData then clears
  // all 2 * 2 * 4 bytes.
  bitmaps.copyData(188, untouched.data(), nullptr, 0, true);
  bitmaps.copyDataChangeColors(0, untouched.data(), nullptr, 0, true);
  EXPECT_EQ(untouched, std::vector<unsigned char>(16, 0x77));
  bitmaps.resetData(2, 2, untouched.data(), nullptr);
  EXPECT_EQ(std::vector<unsigned char>(untouched.begin(), untouched.end()), std::vector<unsigned char>(16, 0));
}

TEST(cOxPredefinedBitmapsDrawing, PixelsOnACairoSurface) {
  const cOxPredefinedBitmaps bitmaps;
  int w, h;
  const unsigned char* source = nullptr;
  std::vector<unsigned> actions;
  bitmaps.getImage(4, w, h, &source, actions);
  cCairoPointContext dc(20, 20, 0x00FFFFFF);
  bitmaps.dImageId(dc, 4, 2, 3, false, 0x00FFFFFF, 0x00000000);
  EXPECT_EQ(dc.pixel(2 + 10, 3 + 15), bitmaps.convertColorToGrey(0, 0));  // the marker's fill
  EXPECT_EQ(dc.pixel(2 + 9, 3 + 15), 0x00FFFFFFu);                         // its halo in the background
  const unsigned char* p = source + 4 * (8 * w + 8);
  ASSERT_GT(p[3], 0);
  // The expected colour is the white background mixed with the source pixel, weighted by the
  // pixel's alpha.
  EXPECT_EQ(dc.pixel(2 + 8, 3 + 8), bitmaps.mixColoursIntWeight(255, 255, 255, p[0], p[1], p[2], p[3]));
  EXPECT_EQ(dc.pixel(0, 0), 0x00FFFFFFu);

  cCairoPointContext grey(20, 20);
  bitmaps.dImageId(grey, 4, 0, 0, true, 0x00FFFFFF, 0x00808080);
  // The disabled look averages the pixel's mean with the grey 0x80: channels 90, 120, 150 give
  // (360 + 384) / 6 = 124.
  const unsigned level = (p[0] + p[1] + p[2] + 3 * 0x80) / 6;
  EXPECT_EQ(grey.pixel(8, 8), bitmaps.mixColoursIntWeight(255, 255, 255, level, level, level, p[3]));

  cCairoPointContext whole(16, 16, 0);
  bitmaps.dImageIdWithAlpha(whole, 72, 0, 0);
  // This call paints all 12 * 12 points, the transparent ones too, which come out in a fixed light
  // grey.
  EXPECT_EQ(whole.points, 144);
  const unsigned char* cross = nullptr;
  bitmaps.getImage(72, w, h, &cross, actions);
  for (int k = 0; k < 144; ++k)
    if (cross[4 * k + 3] == 0) {
      EXPECT_EQ(whole.pixel(k % 12, k / 12), 0x00C0C0C0u);
    }

  cCairoPointContext nothing(4, 4);
  bitmaps.dImageId(nothing, 188, 0, 0, false, 0, 0);
  bitmaps.dImageIdWithAlpha(nothing, 46, 0, 0);
  EXPECT_EQ(nothing.points, 0);

  cCairoPointContext image(16, 16), mask(16, 16);
  bitmaps.dImageId(image, mask, 4, false, 0, false, 0x00FFFFFF, 0x00FF0000);
  // In the mask, white stands for opaque and 0 for transparent, so the halo cuts a gap round the
  // marker.
  EXPECT_EQ(mask.pixel(10, 15), 0x00FFFFFFu);  // marker: opaque
  EXPECT_EQ(mask.pixel(9, 15), 0u);            // halo: transparent
  EXPECT_EQ(image.pixel(10, 15), 0u);
}

}  // namespace
