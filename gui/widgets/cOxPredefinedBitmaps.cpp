/*
 * Looks up built-in icons by id and copies their pixels into buffers the caller owns. getImage
 * decodes the header of the compiled-in data and hands out a pointer into it, not a copy. The
 * copying functions pass that pointer to their Impl variants, which differ only in the recolouring
 * they give to copyIconPixels. copyData ends with copyActions, because the marker has to overwrite
 * icon pixels that are already in place. The buffers must hold width x height x 3 bytes plus width
 * x height opacities, or width x height x 4 bytes without alpha.
 */
#include "gui/widgets/cOxPredefinedBitmaps.h"

#include <cstring>

#include "gui/widgets/icons/oxPredefinedBitmapsData.h"

namespace {

// Reads a 32-bit little-endian word byte by byte, so neither alignment nor the host's byte order
// matters: bytes 16, 1, 0, 0 give 272. The top byte is shifted as unsigned to keep a set high bit
// out of signed arithmetic.
int word(const unsigned char* data, int index) {
  const unsigned char* p = data + 4 * index;
  return int(p[0] | p[1] << 8 | p[2] << 16 | unsigned(p[3]) << 24);
}

// Copies width x height RGBA pixels of an icon. With alpha, the colour goes
// into pixels at 3 bytes a pixel and the opacity into alpha, both as they
// are; without, 4 bytes a pixel in RGBA or BGRA order, the colour first
// changed by recolour(r, g, b).
template <typename Recolour>
void copyIconPixels(int width, int height, const unsigned char* data, unsigned char* pixels, unsigned char* alpha,
                    bool rgbaOrder, Recolour recolour) {
  for (int k = 0; k < width * height; ++k) {
    const unsigned char* p = data + 4 * k;
    // This path continues before recolour runs, so colour and rgbaOrder make no difference when
    // alpha is given.
    if (alpha != nullptr) {
      std::memcpy(pixels + 3 * k, p, 3);
      alpha[k] = p[3];
      continue;
    }
    int r = p[0], g = p[1], b = p[2];
    recolour(r, g, b);
    unsigned char* q = pixels + 4 * k;
    q[0] = static_cast<unsigned char>(rgbaOrder ? r : b);
    q[1] = static_cast<unsigned char>(g);
    q[2] = static_cast<unsigned char>(rgbaOrder ? b : r);
    q[3] = p[3];
  }
}

}  // namespace

void cOxPredefinedBitmaps::getImage(unsigned id, int& width, int& height, const unsigned char** pixels,
                                    std::vector<unsigned>& actions) const {
  actions.clear();
  width = height = 1;
  if (pixels != nullptr) *pixels = nullptr;
  const oxPredefinedBitmapsData::cImage* image = oxPredefinedBitmapsData::imageOfId(id);
  if (image == nullptr) return;
  // Reported before the test for pixels, so a marked entry without data still gives action 1, with
  // size 1 x 1.
  if (image->marker) actions.push_back(1);
  if (image->data == nullptr) return;
  width = word(image->data, 0);
  height = word(image->data, 1);
  // The pixels follow three 4-byte words, the first two being width and height.
  if (pixels != nullptr) *pixels = image->data + 12;
}

void cOxPredefinedBitmaps::getImageSize(unsigned id, int& width, int& height) const {
  std::vector<unsigned> actions;
  getImage(id, width, height, nullptr, actions);
}

void cOxPredefinedBitmaps::copyData(unsigned id, unsigned char* pixels, unsigned char* alpha, unsigned colour,
                                    bool rgbaOrder) const {
  int width, height;
  const unsigned char* data = nullptr;
  std::vector<unsigned> actions;
  getImage(id, width, height, &data, actions);
  if (data == nullptr) return;
  copyDataImpl(width, height, data, pixels, alpha, colour, rgbaOrder);
  copyActions(actions, width, height, pixels, alpha);
}

void cOxPredefinedBitmaps::copyDataImpl(int width, int height, const unsigned char* data, unsigned char* pixels,
                                        unsigned char* alpha, unsigned colour, bool rgbaOrder) const {
  int cr, cg, cb;
  decomposeColour(colour, cr, cg, cb);
  copyIconPixels(width, height, data, pixels, alpha, rgbaOrder, [&](int& r, int& g, int& b) {
    // The sums decide first, then each channel. With colour (100, 100, 100), pixel (0, 200, 50)
    // sums to 250 and becomes (100, 200, 100), while (0, 255, 60) sums to 315 and stays as it is
    // despite its low red.
    if (r + g + b < cr + cg + cb) {
      r = r < cr ? cr : r;
      g = g < cg ? cg : g;
      b = b < cb ? cb : b;
    }
  });
}

void cOxPredefinedBitmaps::copyDataChangeColors(unsigned id, unsigned char* pixels, unsigned char* alpha,
                                                unsigned colour, bool rgbaOrder) const {
  int width, height;
  const unsigned char* data = nullptr;
  std::vector<unsigned> actions;
  getImage(id, width, height, &data, actions);
  if (data != nullptr) copyDataChangeColorsImpl(width, height, data, pixels, alpha, colour, rgbaOrder);
}

void cOxPredefinedBitmaps::copyDataChangeColorsImpl(int width, int height, const unsigned char* data,
                                                    unsigned char* pixels, unsigned char* alpha, unsigned colour,
                                                    bool rgbaOrder) const {
  int cr, cg, cb;
  decomposeColour(colour, cr, cg, cb);
  copyIconPixels(width, height, data, pixels, alpha, rgbaOrder, [&](int& r, int& g, int& b) {
    // (33, 33, 33) sums to 99 and is replaced; (34, 33, 33) sums to 100 and is kept. Opacity is
    // untouched, so soft edges stay soft.
    if (r + g + b < 100) {
      r = cr;
      g = cg;
      b = cb;
    }
  });
}

void cOxPredefinedBitmaps::copyChoice(int width, int height, unsigned char* pixels, unsigned char* alpha) const {
  auto set = [&](int column, int row, unsigned char opacity) {
    const int k = row * width + column;
    if (alpha != nullptr) {
      // With separate alpha a halo pixel keeps its colour bytes and only loses its opacity; the
      // interleaved form clears both. Black is the same in RGBA and BGRA, so no order is needed
      // here.
      if (opacity != 0) std::memset(pixels + 3 * k, 0, 3);
      alpha[k] = opacity;
    } else {
      std::memset(pixels + 4 * k, 0, 3);
      pixels[4 * k + 3] = opacity;
    }
  };
  forChoicePixels(
      width, height, [&](int column, int row) { set(column, row, 255); },
      [&](int column, int row) { set(column, row, 0); });
}

void cOxPredefinedBitmaps::copyActions(const std::vector<unsigned>& actions, int width, int height,
                                       unsigned char* pixels, unsigned char* alpha) const {
  for (unsigned action : actions)
    if (action == 1) copyChoice(width, height, pixels, alpha);
}

void cOxPredefinedBitmaps::resetData(int width, int height, unsigned char* pixels, unsigned char* alpha) const {
  if (alpha != nullptr) {
    // The cast comes first so that the whole product is computed in size_t rather than int.
    std::memset(pixels, 0, size_t(width) * height * 3);
    std::memset(alpha, 0, size_t(width) * height);
  } else {
    std::memset(pixels, 0, size_t(width) * height * 4);
  }
}
