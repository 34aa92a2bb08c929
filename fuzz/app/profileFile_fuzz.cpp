// A profile file opened whole, as the restore dialog opens the one a user
// picks: the input is the file's bytes. Whatever they are, the load gives
// the profile with no reason, or false with a reason after the file's
// quoted name; a profile that loads saves to another file and loads from
// there to the same modules.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/connections/cZelSavedProfile.h"

namespace {

// A folder of this process below the temporary folder, removed at its end.
struct scratchFolder {
  scratchFolder() : folder(std::filesystem::temp_directory_path() / ("ox_profile_file_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    file = (folder / "profile.db").string();
    again = (folder / "again.db").string();
  }
  ~scratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  std::filesystem::path folder;
  std::string file;
  std::string again;
};

bool sameModules(const cZelSavedProfile& a, const cZelSavedProfile& b) {
  if (a.modules.size() != b.modules.size()) return false;
  for (size_t i = 0; i < a.modules.size(); ++i) {
    const auto& x = a.modules[i];
    const auto& y = b.modules[i];
    if (x.moduleName != y.moduleName || x.moduleIdentification != y.moduleIdentification ||
        x.deviceKind != y.deviceKind || x.channels.size() != y.channels.size())
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static scratchFolder scratch;
  for (const std::string& name : {scratch.file + "-journal", scratch.again}) {
    std::error_code error;
    std::filesystem::remove(name, error);
  }
  std::ofstream(scratch.file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  cZelSavedProfile profile;
  std::string failure;
  const bool loaded = profile.loadFromFile(scratch.file, failure);
  if (loaded != failure.empty()) std::abort();
  if (!loaded) {
    if (failure.rfind("\"" + scratch.file + "\"", 0) != 0) std::abort();
    return 0;
  }
  if (!profile.saveToFile(scratch.again, failure)) return 0;
  cZelSavedProfile again;
  if (!again.loadFromFile(scratch.again) || !sameModules(profile, again)) std::abort();
  return 0;
}
