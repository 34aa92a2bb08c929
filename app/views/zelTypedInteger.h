#ifndef OX_APP_VIEWS_ZELTYPEDINTEGER_H
#define OX_APP_VIEWS_ZELTYPEDINTEGER_H

#include <string>

// An integer typed into a value cell of the device configuration page.
namespace zelTypedInteger {

// The whole text as a decimal integer (an optional sign, then digits), or
// "#" and hexadecimal digits; nothing else, not a blank, a "0x" or a NUL
// byte, stands in it. False, `out` left alone, for any other text and for
// a value beyond a long long.
bool read(const std::string& text, long long& out);

}  // namespace zelTypedInteger

#endif  // OX_APP_VIEWS_ZELTYPEDINTEGER_H
