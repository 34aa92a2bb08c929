#ifndef OX_GUI_BACKEND_CAIROIMAGE_H
#define OX_GUI_BACKEND_CAIROIMAGE_H

#include <cstdint>
#include <vector>

#include "base/cOxTmpBuffer.h"

class cApplicationRoot;

// An image decoded from XPM data into cairo ARGB32 words, row after row,
// drawn with cairoOxDrawContext::dBitmap. The pixel buffer only grows and
// is reused by every decode; stride is always width x 4 bytes.
class cairoImage {
 public:
  cairoImage() = default;

  // Size and stride 0, mask flag false; the pixels stay allocated.
  void create();
  // Null before any pixels were made.
  const uint32_t* getDataPtr() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  uint32_t* getDataPtr() { return pixels_.empty() ? nullptr : pixels_.data(); }
  // Makes room for height x stride / 4 words, keeping the old ones.
  void createBitmap(int width, int height);
  // Keys with a "#" colour give opaque 0xFFRRGGBB, "None" and unknown keys
  // 0 (transparent); with disabled every colour becomes its grey with
  // colour. False, with the image unchanged, for a colour map that cannot
  // be read or a size beyond 2^29 pixels. Rows shorter than the header
  // says end in transparent pixels.
  bool createFromXpmData(const char* const* xpm, bool disabled, unsigned colour);
  bool createFromXpmData(cApplicationRoot&, const char* const* xpm, bool disabled, unsigned colour) {
    return createFromXpmData(xpm, disabled, colour);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }
  bool hasMask() const { return mask_; }

 private:
  ox3::cOxTmpBuffer scratch_;
  std::vector<uint32_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  bool mask_ = false;
};

#endif  // OX_GUI_BACKEND_CAIROIMAGE_H
