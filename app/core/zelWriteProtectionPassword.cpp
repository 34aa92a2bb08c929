#include "app/core/zelWriteProtectionPassword.h"

std::optional<std::string> zelPasswordOfFile(std::istream& file) {
  std::string line;
  if (!file || !std::getline(file, line)) return std::nullopt;
  // A file saved by an editor that ends its lines with CR LF holds the
  // password the user typed, not one with a carriage return nobody can type.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) return std::nullopt;
  return line;
}
