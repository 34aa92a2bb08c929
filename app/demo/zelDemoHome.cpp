#include "app/demo/zelDemoHome.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string zelDemoDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && std::filesystem::path(data).is_absolute()) return data;
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home ? home : "") / ".local" / "share").string();
}

std::string zelPrepareDemoDataFolder() {
  const std::filesystem::path folder = zelDemoDataFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (std::filesystem::is_directory(folder)) return {};
  return error ? error.message() : "it is there but not a folder";
}
