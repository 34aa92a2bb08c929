// The write-protection password file as an installation may leave it: any
// bytes. The password read is the file's first line up to its line feed,
// byte for byte but a carriage return that ends it, never empty; none is
// read from an empty file or one whose first line is empty.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/core/zelWriteProtectionPassword.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream file(bytes);
  const std::optional<std::string> password = zelPasswordOfFile(file);
  std::string firstLine = bytes.substr(0, bytes.find('\n'));
  if (!firstLine.empty() && firstLine.back() == '\r') firstLine.pop_back();
  if (firstLine.empty() != !password.has_value()) std::abort();
  if (password && *password != firstLine) std::abort();
  return 0;
}
