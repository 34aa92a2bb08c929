#include "base/localeNumbers.h"

#include <locale>
#include <sstream>
#include <stdexcept>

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

}  // namespace ox3
