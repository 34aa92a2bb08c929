// Paths whose text names environment variables ("$NAME/", "${NAME}", a
// leading "~"), as every file name a user or a command file gives is
// parsed: the value of OX_FUZZ_VALUE is the input up to its first NUL,
// the path's text the rest. A value that names itself, or doubles the
// text with each expansion, ends within the bounds of the expansion; a
// plain value (a name without references, separators, carets, blanks or
// dots alone) comes back whole in place of its reference.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/files/cOxFilePath.h"

namespace {

// The text an expansion may grow to, beyond which a reference stays.
constexpr size_t kExpandedBound = 32768;

std::string parsedName(const std::string& text) {
  ox3::cOxFilePath path(text);
  return path.name();
}

bool plainValue(const std::string& value) {
  return value.find_first_not_of('.') != std::string::npos &&
         value.find_first_of("$^\\/~{} \t\r\n") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find('\0');
  const std::string value = input.substr(0, end);
  const std::string text = end == std::string::npos ? std::string() : input.substr(end + 1);
  ::setenv("OX_FUZZ_VALUE", value.c_str(), 1);

  const char* home = std::getenv("HOME");
  const size_t homeSize = home != nullptr ? std::string(home).size() + 1 : 0;
  if (parsedName(text).size() > text.size() + kExpandedBound + homeSize) std::abort();
  if (parsedName("/" + value + "/$OX_FUZZ_VALUE/").size() > value.size() + kExpandedBound + 3) std::abort();
  if (plainValue(value) && parsedName("/a/${OX_FUZZ_VALUE}/b") != "/a/" + value + "/b") std::abort();
  return 0;
}
