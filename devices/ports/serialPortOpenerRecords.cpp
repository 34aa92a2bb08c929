#include "devices/ports/serialPortOpenerRecords.h"

#include <charconv>
#include <system_error>

namespace ox3::serialPortOpenerRecords {

namespace {

constexpr std::string_view kPtyIndexKey = "tty-index:";
constexpr std::string_view kBlanks = " \t";

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The whole of `digits` as a number of type T, nullopt when it overflows T.
template <typename T>
std::optional<T> readNumber(std::string_view digits) {
  if (!isDigits(digits)) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<pid_t> readProcessNumber(std::string_view name) { return readNumber<pid_t>(name); }

std::optional<long> readPtyIndex(std::string_view fdinfo) {
  while (!fdinfo.empty()) {
    const size_t end = fdinfo.find('\n');
    const std::string_view line = fdinfo.substr(0, end);
    fdinfo = end == std::string_view::npos ? std::string_view() : fdinfo.substr(end + 1);
    if (line.starts_with(kPtyIndexKey))
      return readNumber<long>(trimmed(line.substr(kPtyIndexKey.size())));
  }
  return std::nullopt;
}

}  // namespace ox3::serialPortOpenerRecords
