// The demo launcher's OX_DEMO_SECONDS, as the environment holds it (the
// bytes up to the first NUL). A limit is positive whole seconds, the one
// strtol reads from the text, and its own decimal form reads back as it.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/demo/zelDemoRunLimit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string value(reinterpret_cast<const char*>(data), size);
  const std::optional<std::chrono::seconds> limit = zelDemoRunLimit(value.c_str());
  if (!limit) return 0;
  if (limit->count() <= 0 || limit->count() != std::strtol(value.c_str(), nullptr, 10)) std::abort();
  if (zelDemoRunLimit(std::to_string(limit->count()).c_str()) != limit) std::abort();
  return 0;
}
