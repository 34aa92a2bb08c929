#ifndef OX_BASE_LOCALENUMBERS_H
#define OX_BASE_LOCALENUMBERS_H

namespace ox3 {

// True when the user's locale (as the environment names it) writes a
// decimal comma. A locale that is named but not installed gives false.
bool localeUsesCommaDecimalSeparator();

}  // namespace ox3

#endif  // OX_BASE_LOCALENUMBERS_H
