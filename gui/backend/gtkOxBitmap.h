#ifndef OX_GUI_BACKEND_GTKOXBITMAP_H
#define OX_GUI_BACKEND_GTKOXBITMAP_H

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "base/cOxTmpBuffer.h"
#include "gui/backend/gtkOxBitmapMemory.h"

class cApplicationRoot;
class cOxSystemSettings;

// The image widgets keep and draw with dBitmap: an RGBA pixbuf made from
// XPM data, from a predefined bitmap id of the built-in icon set, or from
// the glyph icon registered for the id, optionally greyed or recoloured.
// Every create operation replaces the pixbuf; a bitmap without pixbuf
// draws nothing.
//
// The pixels of a bitmap made from an id belong to the root's bitmap
// memory and are written anew by every bitmap made from the same id, look
// and colour: such bitmaps share them and must not outlive the root.
class gtkOxBitmap {
 public:
  gtkOxBitmap() = default;
  // No pixbuf when the data is not a valid XPM image.
  explicit gtkOxBitmap(const char* const* xpm);
  explicit gtkOxBitmap(const char** xpm) : gtkOxBitmap(const_cast<const char* const*>(xpm)) {}
  ~gtkOxBitmap();
  gtkOxBitmap(const gtkOxBitmap&) = delete;
  gtkOxBitmap& operator=(const gtkOxBitmap&) = delete;

  // disabled and colour are ignored: an XPM image has one look here.
  void createFromXpmData(cApplicationRoot& root, const char* const* xpm, bool disabled, unsigned colour);
  // Root: the application root, which is the system settings, the bitmap
  // memory and the glyph-icon registry. An id without image changes nothing.
  template <typename Root>
  void createFromBitmapId(Root& root, unsigned id, bool disabled, unsigned colour) {
    createFromBitmapId(static_cast<cOxSystemSettings&>(root),
                       static_cast<applicationRoot::cMemoryForPredefinedBitmaps&>(root),
                       static_cast<const applicationRoot::cGlyphIcons&>(root), id, disabled, colour);
  }
  // The icon's dark pixels (red + green + blue below 100) in colour; the
  // last argument is ignored.
  template <typename Root>
  void createFromBitmapIdChangeColors(Root& root, unsigned id, unsigned colour, unsigned) {
    createFromBitmapIdChangeColors(static_cast<applicationRoot::cMemoryForPredefinedBitmaps&>(root), id, colour);
  }
  void createFromBitmapId(cOxSystemSettings& settings, applicationRoot::cMemoryForPredefinedBitmaps& memory,
                          const applicationRoot::cGlyphIcons& glyphs, unsigned id, bool disabled, unsigned colour);
  void createFromBitmapIdChangeColors(applicationRoot::cMemoryForPredefinedBitmaps& memory, unsigned id,
                                      unsigned colour);
  // Keeps a pixbuf of that size, else makes an RGB one without alpha.
  void createBitmap(int width, int height);

  // Renders one glyph into an RGBA buffer of width x height, centred and
  // then shifted by the offsets, in colour 0xRRGGBB with the glyph's
  // coverage as alpha; pixels outside the image are skipped and the rest
  // keep their bytes. False when FreeType cannot size, load or render the
  // glyph, or it covers at most 2 x 2 pixels after cutting.
  static bool copyGlyphIcon(unsigned char* data, int width, int height, FT_Face face, double size, unsigned code,
                            unsigned colour, int xOffset, int yOffset);

  GdkPixbuf* getPixbuf() const { return pixbuf_; }
  // Of a pixbuf made by createBitmap; 0 otherwise.
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  // The size the bitmap covers when drawn, however it was made (from an id
  // or a glyph icon too); 0 x 0 without image.
  void getImageSize(int& width, int& height) const {
    width = pixbuf_ != nullptr ? gdk_pixbuf_get_width(pixbuf_) : 0;
    height = pixbuf_ != nullptr ? gdk_pixbuf_get_height(pixbuf_) : 0;
  }

 private:
  void releasePixbuf();
  void wrap(applicationRoot::cPixelBuffer& buffer, int width, int height);

  ox3::cOxTmpBuffer scratch_;
  GdkPixbuf* pixbuf_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

#endif  // OX_GUI_BACKEND_GTKOXBITMAP_H
