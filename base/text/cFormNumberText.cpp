#include "base/text/cFormNumberText.h"

#include <stdlib.h>

#include <cstdio>

namespace ox3 {
namespace {

// The C locale object. glibc hands out its built-in C locale for "C" without
// allocating, so it is never freed; it is never changed after it is made.
locale_t cLocale() {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

double cFormStrtod(const char* text, char** end) { return ::strtod_l(text, end, cLocale()); }

bool cFormWholeReal(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double read = cFormStrtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return false;
  value = read;
  return true;
}

std::string cFormReal(const char* format, double value) {
  const cFormNumberScope cForm;
  char text[128];
  const int n = std::snprintf(text, sizeof text, format, value);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof text) return std::string(text, static_cast<size_t>(n));
  std::string longer(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(longer.data(), longer.size(), format, value);
  longer.resize(static_cast<size_t>(n));
  return longer;
}

std::string cFormShortReal(double value) { return cFormReal("%g", value); }

cFormNumberScope::cFormNumberScope() : previous_(::uselocale(cLocale())) {}

cFormNumberScope::~cFormNumberScope() { ::uselocale(previous_); }

}  // namespace ox3
