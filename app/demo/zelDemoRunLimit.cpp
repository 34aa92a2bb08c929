#include "app/demo/zelDemoRunLimit.h"

#include <cstdlib>

namespace {

constexpr int kDecimal = 10;

}  // namespace

std::optional<std::chrono::seconds> zelDemoRunLimit(const char* text) {
  if (text == nullptr) return std::nullopt;
  const long seconds = std::strtol(text, nullptr, kDecimal);
  if (seconds <= 0) return std::nullopt;
  return std::chrono::seconds(seconds);
}
