#ifndef OX_BASE_TEXT_COXUTF8TEXT_H
#define OX_BASE_TEXT_COXUTF8TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace ox3 {

// Texts that reach a person (log lines, the status bar) from outside input:
// a file name typed into a command, a line from a socket. The widgets hand
// them to Pango, which takes well-formed UTF-8 only.
namespace oxUtf8Text {

// The length of the well-formed UTF-8 sequence at text[at] (1 to 4), or 0:
// a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a code point past U+10FFFF.
size_t sequenceLength(std::string_view text, size_t at);
bool isValid(std::string_view text);
// The text as it is when it is valid; otherwise every byte that starts no
// well-formed sequence becomes "\xHH" (lower-case hexadecimal), so the
// person sees which bytes were there and the result is valid UTF-8.
std::string escapeInvalid(std::string_view text);

}  // namespace oxUtf8Text

}  // namespace ox3

#endif  // OX_BASE_TEXT_COXUTF8TEXT_H
