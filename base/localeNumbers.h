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

// The whole text as a real with the decimal sign the user's locale (as the
// environment names it) takes: a point always ("1.5", the C form), a comma
// ("1,5") only where the locale's decimal sign is a comma. Where it is the
// point, "1,500" is no number. False, `value` untouched, for any text that
// does not read in full; infinity and NaN read as the C form reads them.
bool readLocaleReal(const std::string& text, double& value);

// A real as a person types it into a value field, blanks around it aside:
// `number` for a finite number written with a decimal point or a decimal
// comma ("1,5" is 1.5) in any process locale; `twoReadings` when
// `commaMayGroupThousands` and the text reads two ways (see
// readingsOfThousandsComma); `noNumber` for any other text, infinity and
// NaN among them, since neither is ever meant as a set value.
struct cTypedReal {
  enum class outcome { number, twoReadings, noNumber };
  outcome read = outcome::noNumber;
  double value = 0.0;                   // for number
  double grouped = 0.0, decimal = 0.0;  // for twoReadings
};
cTypedReal readTypedReal(const std::string& text, bool commaMayGroupThousands);
// The same where the user's locale decides whether a comma may stand
// between thousands: wherever its decimal sign is the point (en_US, and
// the C locale, which groups nothing), so that "1,500" is never 1.5 there.
cTypedReal readTypedReal(const std::string& text);

}  // namespace ox3

#endif  // OX_BASE_LOCALENUMBERS_H
