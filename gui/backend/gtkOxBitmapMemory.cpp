/*
 * Stores pixel buffers and glyph registrations by bitmap id. Buffers sit in linked lists, searched
 * from the front and extended on a miss, because appending to a list leaves references handed out
 * earlier valid; glyphs sit in a vector indexed by id.
 */
#include "gui/backend/gtkOxBitmapMemory.h"

namespace applicationRoot {

cPixelBuffer& cMemoryForPredefinedBitmaps::find(cBuffers& buffers, unsigned id) {
  for (auto& entry : buffers)
    if (entry.first == id) return entry.second;
  buffers.emplace_back(id, cPixelBuffer());
  return buffers.back().second;
}

cPixelBuffer& cMemoryForPredefinedBitmaps::findStoredBitmap(unsigned id, unsigned colour) {
  // Only nested memories are compared, so colour 0 also gets one of its own and does not share the
  // normal buffers.
  for (auto& memory : recoloured_)
    if (memory.colourKey_ == colour) return memory.findStoredBitmap(id);
  recoloured_.emplace_back(colour);
  return recoloured_.back().findStoredBitmap(id);
}

void cGlyphIcons::insertGlyphIcon(unsigned id, FT_Face face, double size, unsigned character, unsigned colour,
                                  int xOffset, int yOffset) {
  // The addition is done in size_t so that a large id does not wrap in unsigned arithmetic. Id 7
  // in an empty registry makes 8 entries; 0 to 6 keep a null face and count as having no glyph.
  if (id >= glyphs_.size()) glyphs_.resize(size_t(id) + 1);
  glyphs_[id] = cGlyphIcon{size, character, colour, xOffset, yOffset, face};
}

bool cGlyphIcons::findGlyphIcon(unsigned id, FT_Face& face, double& size, unsigned& character, unsigned& colour,
                                int& xOffset, int& yOffset) const {
  if (id >= glyphs_.size()) return false;
  const cGlyphIcon& glyph = glyphs_[id];
  face = glyph.face;
  size = glyph.size;
  character = glyph.character;
  colour = glyph.colour;
  xOffset = glyph.xOffset;
  yOffset = glyph.yOffset;
  return face != nullptr;
}

}  // namespace applicationRoot
