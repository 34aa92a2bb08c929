#ifndef OX_BASE_TEXT_TRAILINGNULS_H
#define OX_BASE_TEXT_TRAILINGNULS_H

#include <cstddef>
#include <string>

namespace ox3 {

// Length of the text without its trailing NULs: text handed over as a
// buffer ends at its first trailing NUL, whatever the string's size says.
inline std::size_t lengthWithoutTrailingNuls(const std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == '\0') --n;
  return n;
}

}  // namespace ox3

#endif
