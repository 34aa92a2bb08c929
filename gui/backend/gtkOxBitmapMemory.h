#ifndef OX_GUI_BACKEND_GTKOXBITMAPMEMORY_H
#define OX_GUI_BACKEND_GTKOXBITMAPMEMORY_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <list>
#include <utility>
#include <vector>

#include "base/cOxVectorMemory.h"

namespace applicationRoot {

// RGBA pixels of one predefined bitmap; pixbufs wrap them without copying.
typedef ox3::cOxVectorMemory<unsigned char> cPixelBuffer;

// The pixel buffers from which bitmaps of predefined ids are made: one per
// id for the normal look, one per id for the disabled look, and a nested
// memory per replacement colour. A lookup that misses appends an empty
// buffer, so lists keep the order in which ids were first asked for.
// Buffers are never removed: a returned reference, and the pixels of a
// buffer that is not grown again, last as long as the memory. A base of the
// application root; GUI thread only.
class cMemoryForPredefinedBitmaps {
 public:
  // colourKey is the replacement colour of a nested memory, 0 for the root's.
  explicit cMemoryForPredefinedBitmaps(unsigned colourKey = 0) : colourKey_(colourKey) {}
  cMemoryForPredefinedBitmaps(const cMemoryForPredefinedBitmaps&) = delete;
  cMemoryForPredefinedBitmaps& operator=(const cMemoryForPredefinedBitmaps&) = delete;

  cPixelBuffer& findStoredBitmap(unsigned id) { return find(normal_, id); }
  cPixelBuffer& findStoredDisabledBitmap(unsigned id) { return find(disabled_, id); }
  // The normal buffer of the id in the nested memory of the colour.
  cPixelBuffer& findStoredBitmap(unsigned id, unsigned colour);

  unsigned getColourKey() const { return colourKey_; }
  size_t getNumberOfStoredBitmaps() const { return normal_.size(); }
  size_t getNumberOfStoredDisabledBitmaps() const { return disabled_.size(); }
  size_t getNumberOfRecolouredMemories() const { return recoloured_.size(); }

 private:
  typedef std::list<std::pair<unsigned, cPixelBuffer>> cBuffers;
  static cPixelBuffer& find(cBuffers& buffers, unsigned id);

  // Destroyed in reverse: nested memories, then disabled, then normal.
  cBuffers normal_;
  cBuffers disabled_;
  std::list<cMemoryForPredefinedBitmaps> recoloured_;
  unsigned colourKey_;
};

// A predefined bitmap drawn from a character of an icon font instead of the
// built-in image.
struct cGlyphIcon {
  double size = 0.0;  // points, rendered at 100 dpi
  unsigned character = 0xFFFFFFFF;
  unsigned colour = 0;  // 0xRRGGBB, unlike the framework's colours
  int xOffset = 0;      // shift from the centre of the bitmap, in pixels
  int yOffset = 0;
  FT_Face face = nullptr;  // null: the id has no glyph icon
};

// The glyph icons by bitmap id, registered by the application at start-up.
// The faces stay owned by the application and must outlive the registry's
// use of them. A base of the application root; GUI thread only.
class cGlyphIcons {
 public:
  // Grows the list to id + 1 entries and replaces the entry of the id.
  void insertGlyphIcon(unsigned id, FT_Face face, double size, unsigned character, unsigned colour, int xOffset,
                       int yOffset);
  bool checkUsesGlyphIcon(unsigned id) const { return id < glyphs_.size() && glyphs_[id].face != nullptr; }
  // False, outputs untouched, for an id beyond the list; otherwise every
  // field and whether the face is set.
  bool findGlyphIcon(unsigned id, FT_Face& face, double& size, unsigned& character, unsigned& colour,
                     int& xOffset, int& yOffset) const;
  size_t getNumberOfGlyphIcons() const { return glyphs_.size(); }

 private:
  std::vector<cGlyphIcon> glyphs_;
};

}  // namespace applicationRoot

#endif  // OX_GUI_BACKEND_GTKOXBITMAPMEMORY_H
