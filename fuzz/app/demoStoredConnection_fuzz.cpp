// The demo launcher's second run: the settings file it finds (any bytes)
// holds the connection it stored on its first run, whose port it moves to
// the simulated module's new one. A file that reads is seeded again; then
// the module it stores, when one was found, listens on the new port, and a
// third run finds it again. Nothing may throw.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "app/demo/zelDemoSettings.h"
#include "base/cOxLogger.h"
#include "devices/model/cDevice.h"

namespace {

constexpr const char* kSecondRun = "network-scpi://127.0.0.1:40123";
constexpr uint32_t kSecondPort = 40123;
constexpr const char* kThirdRun = "network-scpi://127.0.0.1:40124";

// A home of this process, so the launcher's settings file lies there and
// nothing of the user's is read.
struct fuzzDemoHome {
  fuzzDemoHome()
      : home(std::filesystem::temp_directory_path() / ("ox_demostoredconnection_fuzz." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    file = zelDemoSettingsFile();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  }
  ~fuzzDemoHome() {
    std::error_code error;
    std::filesystem::remove_all(home, error);
  }
  std::filesystem::path home;
  std::string file;
};

bool storesTheModuleAt(const std::string& file, uint32_t port) {
  ox3::cOxLogger log;
  cZelGuiMainData data;
  data.mConfigFileName = file;
  data.loadFromConfig(log);
  data.restorePreviousDevices(false);
  bool found = false;
  for (const auto& device : data.getManagedDevices())
    if (device->mInterfaceType == zel::interface_network_scpi && device->mIpAddress.getText() == "127.0.0.1")
      found = device->mPort == port;
  data.removeAllDevices();
  data.deleteAllDevices();
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzDemoHome home;
  // The launcher's note of the module it stored belongs to the input
  // before: each input is a second run on a home of its own.
  std::error_code error;
  std::filesystem::remove(zelDemoModuleNote(home.file), error);
  std::ofstream(home.file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const zelDemoSeeding second = zelSeedDemoSettings(kSecondRun);
  if (second.file != home.file) std::abort();
  if (!second) return 0;
  if (!second.moduleMissing && !storesTheModuleAt(home.file, kSecondPort)) std::abort();
  // A file that lacks the record of the program's options but keeps its
  // devices' reads no device, and the second run's save lets the next run
  // read that record: a third run may find a module the second did not.
  const zelDemoSeeding third = zelSeedDemoSettings(kThirdRun);
  if (!third || (third.moduleMissing && !second.moduleMissing)) std::abort();
  return 0;
}
