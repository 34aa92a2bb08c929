// The settings file as a start finds it: the input bytes are the conf.db
// file that the viewer, the editor and the application (its options and
// the devices of the last session) each load once, and that the viewer's
// later load attempt and its save read the records of to lay a copy's
// changes over. A file that is no store, or a damaged one, must leave each
// of them with its defaults and let the start go on; nothing may throw.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLogger.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace {

// A home of this process, so the editor finds its settings file there and
// nothing of the user's is read.
struct fuzzHome {
  fuzzHome() : home(std::filesystem::temp_directory_path() / ("ox_confdb_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(home / ".Marnel" / "VantorWave");
    ::setenv("HOME", home.c_str(), 1);
    file = (home / ".Marnel" / "VantorWave" / "conf.db").string();
  }
  ~fuzzHome() {
    std::error_code error;
    std::filesystem::remove_all(home, error);
  }
  std::filesystem::path home;
  std::string file;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzHome home;
  std::ofstream(home.file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ox3::cOxLogger logger;

  wxZeruZarurereConfiguration viewer;
  viewer.confFileLocation = home.file;
  viewer.loadFromConfig(logger);

  // A later attempt of a copy that opened a file since its start lays that
  // over the records it reads, as a save lays it over the file's.
  wxZeruZarurereConfiguration later;
  later.confFileLocation = home.file;
  later.noteStartedRecords();
  later.loadAttempts = 1;
  later.confFileExisted = true;
  later.addLastOpenedFiles(home.file);
  later.loadFromConfig(logger);

  cOxScintillaConfiguration editor;
  if (cOxScintillaConfiguration::getConfigFileName() != home.file) std::abort();
  editor.loadFromConfig(&logger);

  cZelGuiMainData application;
  application.mConfigFileName = home.file;
  application.loadFromConfig(logger);

  viewer.addLastOpenedFiles(home.file);
  viewer.saveToConfig(logger);
  return 0;
}
