#include "app/core/zelIconFonts.h"

// The font files are named by the build (OX_SYMBOL_FONT_FILE and
// OX_AWESOME_FONT_FILE) and assembled into read-only data as they are.
#define OX_STRINGIFY_(x) #x
#define OX_STRINGIFY(x) OX_STRINGIFY_(x)

asm(".section .rodata\n"
    ".balign 16\n"
    "oxSymbolFontStart:\n"
    ".incbin \"" OX_STRINGIFY(OX_SYMBOL_FONT_FILE) "\"\n"
    "oxSymbolFontEnd:\n"
    ".balign 16\n"
    "oxAwesomeFontStart:\n"
    ".incbin \"" OX_STRINGIFY(OX_AWESOME_FONT_FILE) "\"\n"
    "oxAwesomeFontEnd:\n"
    ".previous\n");

extern "C" const unsigned char oxSymbolFontStart[], oxSymbolFontEnd[];
extern "C" const unsigned char oxAwesomeFontStart[], oxAwesomeFontEnd[];

namespace zelIconFonts {

std::span<const unsigned char> symbolFont() {
  return {oxSymbolFontStart, static_cast<size_t>(oxSymbolFontEnd - oxSymbolFontStart)};
}

std::span<const unsigned char> awesomeFont() {
  return {oxAwesomeFontStart, static_cast<size_t>(oxAwesomeFontEnd - oxAwesomeFontStart)};
}

}  // namespace zelIconFonts
