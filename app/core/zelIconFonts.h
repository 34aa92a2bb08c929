#ifndef OX_APP_CORE_ZELICONFONTS_H
#define OX_APP_CORE_ZELICONFONTS_H

#include <cstddef>
#include <span>

namespace zelIconFonts {

// The two TrueType icon fonts compiled into the program: the symbol font
// (icons in the private-use area U+E003..U+E175) and the awesome font
// (U+F0xx..U+F2xx).
std::span<const unsigned char> symbolFont();
std::span<const unsigned char> awesomeFont();

}  // namespace zelIconFonts

#endif  // OX_APP_CORE_ZELICONFONTS_H
