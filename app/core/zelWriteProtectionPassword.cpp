#include "app/core/zelWriteProtectionPassword.h"

std::optional<std::string> zelPasswordOfFile(std::istream& file) {
  std::string line;
  if (!file || !std::getline(file, line) || line.empty()) return std::nullopt;
  return line;
}
