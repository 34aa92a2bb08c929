#ifndef OX_BASE_LOCALENUMBERS_H
#define OX_BASE_LOCALENUMBERS_H

#include <string>

namespace ox3 {

// True when the user's locale (as the environment names it) writes a
// decimal comma. A locale that is named but not installed gives false.
bool localeUsesCommaDecimalSeparator();

// True when the user's locale (as the environment names it) writes a
// decimal point and groups thousands with a comma (en_US, he_IL, ar_EG):
// there "1,500" is fifteen hundred. False for a locale not installed.
bool localeGroupsThousandsWithComma();

// The two numbers a typed text may mean when its one comma is followed by
// exactly three digits: `grouped` with the comma between thousands
// ("1,500": 1500), `decimal` with it as a decimal comma (1.5). False, both
// untouched, for any other text and when the two readings are the same
// number; the text is read in the C form, whatever the process's locale.
bool readingsOfThousandsComma(const std::string& text, double& grouped, double& decimal);

}  // namespace ox3

#endif  // OX_BASE_LOCALENUMBERS_H
