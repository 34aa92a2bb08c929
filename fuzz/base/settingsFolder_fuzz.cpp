// The settings folder from HOME and a maker word. The first byte says
// whether HOME is set, and whether it names one of four homes made here
// (holding the maker's folder ".Marnel", ".config", both or neither) or the
// text of the input; the rest, split at the first NUL byte, gives HOME's
// text and the maker word (an environment value ends at its first NUL).
//
// The folder is HOME's ".<maker>" where that is there, else HOME's
// ".config/<maker>" where HOME holds ".config", else HOME's ".<maker>"
// again; an empty maker is "Marnel", an unset HOME an empty one, so that a
// start without HOME keeps its settings in "/.Marnel/". The folder ends in a
// slash, the settings file is "conf.db" in it, and no product changes it.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/cBaseInfoCommon.h"

namespace {

enum homeBit : uint8_t { homeSet = 1 << 0, madeHome = 1 << 1, makerFolderMade = 1 << 2, configMade = 1 << 3 };

const char kMaker[] = "Marnel";

bool there(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// The four homes, made once in a folder of their own; empty where none
// can be made.
const std::filesystem::path& madeHomes() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/oxSettingsFolderFuzzXXXXXX";
    if (::mkdtemp(pattern) == nullptr) return std::filesystem::path();
    const std::filesystem::path made(pattern);
    std::error_code error;
    for (unsigned kinds = 0; kinds < 4; ++kinds) {
      const std::filesystem::path home = made / std::to_string(kinds);
      std::filesystem::create_directories(home, error);
      if (kinds & 1) std::filesystem::create_directories(home / (std::string(".") + kMaker), error);
      if (kinds & 2) std::filesystem::create_directories(home / ".config", error);
    }
    return made;
  }();
  static const bool removedAtExit = std::atexit([] {
    std::error_code error;
    std::filesystem::remove_all(madeHomes(), error);
  }) == 0;
  (void)removedAtExit;
  return folder;
}

void putHome(bool set, const std::string& home) {
  if (set) {
    ::setenv("HOME", home.c_str(), 1);
  } else {
    ::unsetenv("HOME");
  }
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t bits = data[0];
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t split = rest.find('\0');
  std::string home = rest.substr(0, split);
  std::string maker = split == std::string::npos ? std::string() : rest.substr(split + 1);
  maker = maker.substr(0, maker.find('\0'));
  const bool set = (bits & homeSet) != 0;
  if (set && (bits & madeHome) != 0) {
    if (madeHomes().empty()) return 0;
    const unsigned kinds = ((bits & makerFolderMade) ? 1u : 0u) | ((bits & configMade) ? 2u : 0u);
    home = (madeHomes() / std::to_string(kinds)).string();
    maker.clear();
  }
  putHome(set, home);

  const std::string folder = ox3::getConfigFileDir(maker, "any product");
  const std::string base = set ? home : std::string();
  const std::string word = maker.empty() ? kMaker : maker;
  const std::string own = base + "/." + word + "/";
  const std::string expected = there(own) || !there(base + "/.config/") ? own : base + "/.config/" + word + "/";
  if (folder != expected || !endsWith(folder, "/")) std::abort();
  if (ox3::getConfigFileName(maker, "another product") != folder + "conf.db") std::abort();
  if (maker.empty() && ox3::getConfigFileDir(kMaker, "") != folder) std::abort();
  if (!set && maker.empty() && !there("/.config/") && folder != "/.Marnel/") std::abort();
  if ((bits & madeHome) != 0 && set) {
    const bool makerFolder = (bits & makerFolderMade) != 0, config = (bits & configMade) != 0;
    const std::string shown = makerFolder || !config ? home + "/.Marnel/" : home + "/.config/Marnel/";
    if (folder != shown) std::abort();
  }
  // A home given by the caller is taken as HOME would be.
  if (!base.empty() && ox3::getConfigFileDirImpl(base, maker, "") != folder) std::abort();
  return 0;
}
