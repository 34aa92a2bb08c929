#include "app/demo/zelDemoHome.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/files/outputDoor.h"

std::string zelDemoDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && std::filesystem::path(data).is_absolute()) return data;
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home ? home : "") / ".local" / "share").string();
}

std::string zelPrepareDemoDataFolder() {
  const ox3::outputDoor::cOpened made = ox3::outputDoor::makeFolders(zelDemoDataFolder());
  if (made.isOpen()) return {};
  return made.error() == ENOTDIR ? "it is there but not a folder" : made.reason();
}
