/*
 * Produces the pixbufs that widgets draw, from XPM data, built-in icons or font glyphs. For an id,
 * the code first asks for the icon's size, then takes a buffer from the root's bitmap memory,
 * clears it, fills it with glyph or image pixels and wraps it in a pixbuf without copying. The
 * pixbuf reference belongs to the bitmap object and is dropped before a new one is stored, while
 * the pixels stay with the memory.
 */
#include "gui/backend/gtkOxBitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "gui/framework/cOxSystemSettings.h"
#include "gui/widgets/cOxPredefinedBitmaps.h"

namespace {

// Room for the image, cleared to transparent black.
unsigned char* prepare(applicationRoot::cPixelBuffer& buffer, int width, int height) {
  const size_t bytes = size_t(width) * size_t(height) * 4;
  buffer.resize(bytes);
  buffer.setLength(bytes);
  // The buffer may still hold pixels from an earlier bitmap of the same id, and copyGlyphIcon
  // writes only where the glyph lies, so old pixels would show around it. A 16 x 16 icon clears
  // 1024 bytes.
  std::memset(buffer.data(), 0, bytes);
  return buffer.data();
}

// The size of built-in icon id; false when it has no pixels to copy.
bool predefinedIconSize(const cOxPredefinedBitmaps& icons, unsigned id, int& width, int& height) {
  const unsigned char* image = nullptr;
  std::vector<unsigned> actions;
  icons.getImage(id, width, height, &image, actions);
  return image != nullptr && width > 0 && height > 0;
}

}  // namespace

gtkOxBitmap::gtkOxBitmap(const char* const* xpm) {
  if (xpm != nullptr) pixbuf_ = gdk_pixbuf_new_from_xpm_data(const_cast<const char**>(xpm));
}

gtkOxBitmap::~gtkOxBitmap() { releasePixbuf(); }

void gtkOxBitmap::releasePixbuf() {
  if (pixbuf_ != nullptr) g_object_unref(pixbuf_);
  pixbuf_ = nullptr;
}

void gtkOxBitmap::createFromXpmData(cApplicationRoot&, const char* const* xpm, bool, unsigned) {
  releasePixbuf();
  if (xpm != nullptr) pixbuf_ = gdk_pixbuf_new_from_xpm_data(const_cast<const char**>(xpm));
}

void gtkOxBitmap::wrap(applicationRoot::cPixelBuffer& buffer, int width, int height) {
  releasePixbuf();
  // The null destroy callback leaves the pixels to the buffer's owner when the pixbuf is released.
  // Rows are packed, width * 4 bytes apart, as prepare lays them out.
  pixbuf_ = gdk_pixbuf_new_from_data(buffer.data(), GDK_COLORSPACE_RGB, TRUE, 8, width, height, width * 4, nullptr,
                                     nullptr);
}

void gtkOxBitmap::createFromBitmapId(cOxSystemSettings& settings, applicationRoot::cMemoryForPredefinedBitmaps& memory,
                                     const applicationRoot::cGlyphIcons& glyphs, unsigned id, bool disabled,
                                     unsigned colour) {
  const cOxPredefinedBitmaps icons;
  int width = 0, height = 0;
  // Leaving before the memory is searched means an id without image adds no buffer and the bitmap
  // keeps its present pixbuf. The built-in image also sets the size for a glyph icon, so a glyph
  // registered for an id without image is not drawn.
  if (!predefinedIconSize(icons, id, width, height)) return;
  const unsigned iconColour = settings.getSystemColor(oxSystemSettings::col_icon);

  FT_Face face = nullptr;
  double size = 0;
  unsigned code = 0, glyphColour = 0;
  int xOffset = 0, yOffset = 0;
  const bool glyph = glyphs.findGlyphIcon(id, face, size, code, glyphColour, xOffset, yOffset);

  applicationRoot::cPixelBuffer& buffer = disabled ? memory.findStoredDisabledBitmap(id) : memory.findStoredBitmap(id);
  unsigned char* pixels = prepare(buffer, width, height);
  if (!disabled) {
    // The built-in image is used when no glyph is registered, or when copyGlyphIcon cannot render
    // it or finds it too small.
    if (!glyph || !copyGlyphIcon(pixels, width, height, face, size, code, glyphColour, xOffset, yOffset))
      icons.copyData(id, pixels, nullptr, iconColour, true);
  } else if (glyph) {
    const unsigned grey = icons.convertColorToGrey(0, colour);
    if (!copyGlyphIcon(pixels, width, height, face, size, code, grey, xOffset, yOffset))
      icons.copyData(id, pixels, nullptr, iconColour, true);
  } else {
    icons.copyData(id, pixels, nullptr, iconColour, true);
    int r, g, b;
    icons.decomposeColour(colour, r, g, b);
    for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) {
      unsigned char* p = pixels + 4 * i;
      // Averages the pixel's three channels with the three of the given colour, so the icon turns
      // grey and moves towards that colour's brightness. With colour 192, 192, 192 a black pixel
      // becomes 576 / 6 = 96 and a white one 1341 / 6 = 223. Alpha in p[3] is kept.
      const unsigned char level = static_cast<unsigned char>((p[0] + p[1] + p[2] + r + g + b) / 6);
      p[0] = p[1] = p[2] = level;
    }
  }
  wrap(buffer, width, height);
}

void gtkOxBitmap::createFromBitmapIdChangeColors(applicationRoot::cMemoryForPredefinedBitmaps& memory, unsigned id,
                                                 unsigned colour) {
  const cOxPredefinedBitmaps icons;
  int width = 0, height = 0;
  if (!predefinedIconSize(icons, id, width, height)) return;
  // Each colour has its own buffers, so the same id in two colours does not overwrite itself.
  applicationRoot::cPixelBuffer& buffer = memory.findStoredBitmap(id, colour);
  icons.copyDataChangeColors(id, prepare(buffer, width, height), nullptr, colour, true);
  wrap(buffer, width, height);
}

void gtkOxBitmap::createBitmap(int width, int height) {
  // The null test also makes a failed allocation be tried again with the same size. gdk_pixbuf_new
  // does not clear the pixels, so whoever draws into a new pixbuf has to fill it.
  if (pixbuf_ != nullptr && width == width_ && height == height_) return;
  releasePixbuf();
  pixbuf_ = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  width_ = width;
  height_ = height;
}

bool gtkOxBitmap::copyGlyphIcon(unsigned char* data, int width, int height, FT_Face face, double size, unsigned code,
                                unsigned colour, int xOffset, int yOffset) {
  if (data == nullptr || face == nullptr || width <= 0 || height <= 0) return false;
  // FreeType takes the size in 1/64 point: 12 points become 768, about 16.7 pixels per em at 100
  // dpi. The size is a state of the face, which several icons may share, so it is set for each
  // glyph.
  if (FT_Set_Char_Size(face, FT_F26Dot6(size * 64), 0, 100, 0) != 0) return false;
  const FT_UInt index = FT_Get_Char_Index(face, code);
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) != 0) return false;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& glyph = face->glyph->bitmap;
  if (glyph.pixel_mode != FT_PIXEL_MODE_GRAY || glyph.buffer == nullptr) return false;
  const int cols = std::min(width, int(glyph.width));
  const int rows = std::min(height, int(glyph.rows));
  // An image 24 wide and a glyph 16 wide give 0 + (24 - 16) / 2 = 4 with no offset. A glyph wider
  // than the image is cut on the right, since cols is then the image width and the copy starts at
  // its first column.
  const int left = xOffset + (width - cols) / 2;
  const int top = yOffset + (height - rows) / 2;
  // Rows are pitch bytes apart, which may exceed the width; a negative
  // pitch stores the bottom row first.
  const unsigned char* firstRow =
      glyph.pitch >= 0 ? glyph.buffer : glyph.buffer - ptrdiff_t(glyph.rows - 1) * glyph.pitch;
  for (int r = 0; r < rows; ++r) {
    const int y = top + r;
    if (y < 0 || y >= height) continue;
    const unsigned char* coverage = firstRow + ptrdiff_t(r) * glyph.pitch;
    for (int i = 0; i < cols; ++i) {
      const int x = left + i;
      if (x < 0 || x >= width) continue;
      // Pixel (3, 2) of an image 16 wide starts at byte 4 * (2 * 16 + 3) = 140.
      unsigned char* p = data + 4 * (size_t(y) * size_t(width) + size_t(x));
      p[0] = static_cast<unsigned char>(colour >> 16);
      p[1] = static_cast<unsigned char>(colour >> 8);
      p[2] = static_cast<unsigned char>(colour);
      p[3] = coverage[i];
    }
  }
  return rows > 2 && cols > 2;
}
