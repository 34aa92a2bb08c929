// The demo launcher's data folder, from HOME and XDG_DATA_HOME as the
// environment holds them. The first byte says which of the two are set;
// the rest, split at the first NUL byte, gives their texts (an environment
// value ends at its first NUL). XDG_DATA_HOME is the folder only where it is
// an absolute path; otherwise the folder is .local/share below HOME.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/demo/zelDemoHome.h"

namespace {

enum setBit : uint8_t { homeSet = 1 << 0, dataHomeSet = 1 << 1 };

void putVariable(const char* name, bool set, const std::string& value) {
  if (set) {
    ::setenv(name, value.c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t split = rest.find('\0');
  const std::string home = rest.substr(0, split);
  std::string dataHome = split == std::string::npos ? std::string() : rest.substr(split + 1);
  dataHome = dataHome.substr(0, dataHome.find('\0'));
  const bool dataHomeUsed = (data[0] & dataHomeSet) != 0 && std::filesystem::path(dataHome).is_absolute();
  putVariable("HOME", (data[0] & homeSet) != 0, home);
  putVariable("XDG_DATA_HOME", (data[0] & dataHomeSet) != 0, dataHome);

  const std::filesystem::path folder = zelDemoDataFolder();
  if (dataHomeUsed) {
    if (folder != dataHome) std::abort();
    return 0;
  }
  if (folder.filename() != "share" || folder.parent_path().filename() != ".local") std::abort();
  // HOME may end in a slash or hold doubled ones ("/a/", "a//"): the folder
  // is the same one, whichever spelling the program gives.
  const std::filesystem::path below = std::filesystem::path(home) / ".local" / "share";
  if ((data[0] & homeSet) != 0 && folder.lexically_normal() != below.lexically_normal()) std::abort();
  return 0;
}
