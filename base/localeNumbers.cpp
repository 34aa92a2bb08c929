#include "base/localeNumbers.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "base/text/cFormNumberText.h"
#include "base/text/cOxString.h"

namespace ox3 {

bool localeUsesCommaDecimalSeparator() {
  // The locale is created twice at most before giving up.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      std::ostringstream stream;
      stream.imbue(std::locale(""));
      stream << 1.23;
      return stream.str().find(',') != std::string::npos;
    } catch (const std::runtime_error&) {
      // The environment names a locale that is not installed.
    }
  }
  return false;
}

bool localeGroupsThousandsWithComma() {
  const locale_t user = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) return false;
  const bool grouped = std::strcmp(::nl_langinfo_l(RADIXCHAR, user), ".") == 0 &&
                       std::strcmp(::nl_langinfo_l(THOUSEP, user), ",") == 0;
  ::freelocale(user);
  return grouped;
}

bool readingsOfThousandsComma(const std::string& text, double& grouped, double& decimal) {
  constexpr size_t kGroupDigits = 3;
  const size_t comma = text.find(',');
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return false;
  size_t digits = 0;
  while (comma + 1 + digits < text.size() && std::isdigit(static_cast<unsigned char>(text[comma + 1 + digits])))
    ++digits;
  if (digits != kGroupDigits) return false;
  std::string asGrouped = text, asDecimal = text;
  asGrouped.erase(comma, 1);
  asDecimal[comma] = '.';
  double g = 0, d = 0;
  if (!cFormWholeReal(asGrouped, g) || !cFormWholeReal(asDecimal, d) || g == d) return false;
  grouped = g;
  decimal = d;
  return true;
}

bool readLocaleReal(const std::string& text, double& value) {
  if (cFormWholeReal(text, value)) return true;
  const size_t comma = text.find(',');
  // One decimal sign: a point beside the comma, or a second comma, is a
  // grouping this reading does not take.
  if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos ||
      text.find('.') != std::string::npos || !localeUsesCommaDecimalSeparator())
    return false;
  std::string asPoint = text;
  asPoint[comma] = '.';
  return cFormWholeReal(asPoint, value);
}

cTypedReal readTypedReal(const std::string& text, bool commaMayGroupThousands) {
  cOxString typed(text);
  typed.trim();
  cTypedReal result;
  if (commaMayGroupThousands && readingsOfThousandsComma(typed, result.grouped, result.decimal)) {
    result.read = cTypedReal::outcome::twoReadings;
    return result;
  }
  double number = 0.0;
  if (!typed.toDoubleCommaSep(number) || !std::isfinite(number)) return result;
  result.read = cTypedReal::outcome::number;
  result.value = number;
  return result;
}

cTypedReal readTypedReal(const std::string& text) {
  // A locale whose decimal sign is the point reads no comma as a decimal
  // sign, whether or not it groups thousands with one (the C locale of a
  // bare session groups nothing), so there a person's comma may be either.
  return readTypedReal(text, !localeUsesCommaDecimalSeparator());
}

}  // namespace ox3
