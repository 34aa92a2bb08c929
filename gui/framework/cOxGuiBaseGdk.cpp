// The helpers of cOxGuiBase that read or fill GDK records.
#include <gdk/gdk.h>

#include "gui/framework/cOxGuiBase.h"

namespace ox3 {

void cOxGuiBase::initGtkCol(GdkColor& colour, unsigned c) {
  // The largest byte gives 255 x 256 = 65280, which fits 16 bits, and the shift by 8 in get32col
  // restores the byte exactly.
  colour.red = static_cast<guint16>((c & 0xFF) * 256);
  colour.green = static_cast<guint16>(((c >> 8) & 0xFF) * 256);
  colour.blue = static_cast<guint16>(((c >> 16) & 0xFF) * 256);
}

unsigned cOxGuiBase::get32col(const GdkColor* colour) {
  if (colour == nullptr) return 0;
  return composeColour(colour->red >> 8, colour->green >> 8, colour->blue >> 8);
}

void cOxGuiBase::computeKeyString(const GdkEventKey* event, oxSystemSettings::key_code_type& code,
                                  std::string& text) {
  // Both outputs are set before the null check, so a null event yields key_character with empty
  // text rather than stale values.
  code = oxSystemSettings::key_character;
  text.clear();
  if (event == nullptr) return;
  computeKeyString(event->keyval, event->state, code, text);
}

}  // namespace ox3
