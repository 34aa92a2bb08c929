#include "waveform/gridexport/gridNumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ox3::gridNumberText {

void appendRealText(std::string& out, double value, unsigned precision, bool scientific) {
  if (std::isnan(value)) {
    out += std::signbit(value) ? "-nan" : "nan";
    return;
  }
  char buffer[512];
  if (precision <= 400) {
    // At most 400 digits and the exponent's few characters fit.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      scientific ? std::chars_format::scientific : std::chars_format::general,
                                      static_cast<int>(precision));
    out.append(buffer, result.ptr);
    return;
  }
  const char* format = scientific ? "%.*e" : "%.*g";
  const int n = std::snprintf(nullptr, 0, format, static_cast<int>(precision), value);
  if (n <= 0) return;
  const size_t at = out.size();
  out.resize(at + static_cast<size_t>(n) + 1);
  std::snprintf(out.data() + at, static_cast<size_t>(n) + 1, format, static_cast<int>(precision), value);
  out.resize(at + static_cast<size_t>(n));
}

std::string realText(double value, unsigned precision, bool scientific) {
  std::string text;
  appendRealText(text, value, precision, scientific);
  return text;
}

std::string exactRealText(double value, unsigned precision, bool scientific) {
  std::string text = realText(value, precision, scientific);
  if (!std::isfinite(value)) return text;
  for (unsigned more = precision + 1; more <= 17; ++more) {
    double back = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    if (read.ec == std::errc() && back == value) break;
    text = realText(value, more, scientific);
  }
  return text;
}

}  // namespace ox3::gridNumberText
