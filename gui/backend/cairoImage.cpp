/*
 * Decodes XPM text into 32-bit pixels: the colour map is read first, then the size is checked, the
 * buffer prepared and each row translated key by key. Size and stride change only once the checks
 * have passed.
 */
#include "gui/backend/cairoImage.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "gui/framework/cOxGuiBase.h"

void cairoImage::create() {
  width_ = height_ = stride_ = 0;
  mask_ = false;
}

void cairoImage::createBitmap(int width, int height) {
  width_ = width;
  height_ = height;
  // Rounds the row up to whole bytes, then to a multiple of four: width 3 gives 12.
  stride_ = ((width * 32 + 7) / 8 + 3) / 4 * 4;
  const size_t words = size_t(height) * size_t(stride_) / 4;
  if (words > pixels_.size()) pixels_.resize(words);
}

bool cairoImage::createFromXpmData(const char* const* xpm, bool disabled, unsigned colour) {
  std::map<std::string, unsigned> colours;
  long long width = 0, height = 0, colourCount = 0, charsPerPixel = 0;
  if (!ox3::cOxGuiBase().parseXpmColorMap(xpm, disabled, colour, colours, width, height, colourCount,
                                          charsPerPixel, true))
    return false;
  constexpr long long maxPixels = 1LL << 29;
  // Each side is bounded before the product is looked at.
  if (width > maxPixels || height > maxPixels || width * height > maxPixels || charsPerPixel > 10000) return false;
  createBitmap(int(width), int(height));
  constexpr size_t maxRow = 10000;
  std::string previousKey, key;
  uint32_t previousValue = 0;
  for (long long i = 0; i < height; ++i) {
    // Rows follow the header and the colour lines: with two colours, row 0 is xpm[3].
    const char* row = xpm[1 + colourCount + i];
    const size_t length = row == nullptr ? 0 : strnlen(row, maxRow);
    size_t at = 0;
    uint32_t* out = pixels_.data() + size_t(i) * size_t(stride_) / 4;
    for (long long j = 0; j < width; ++j) {
      const size_t n = at < length ? std::min(size_t(charsPerPixel), length - at) : 0;
      key.assign(row == nullptr ? "" : row + at, n);
      at += n;
      // A run of equal keys needs one look-up.
      if (key != previousKey) {
        // A key cut off by the row's end is never looked up.
        const auto found = n == size_t(charsPerPixel) ? colours.find(key) : colours.end();
        previousValue = found == colours.end() ? 0 : 0xFF000000u | found->second;
        previousKey = key;
      }
      out[j] = previousValue;
    }
  }
  return true;
}
