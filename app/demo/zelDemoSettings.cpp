#include "app/demo/zelDemoSettings.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelSettingsLock.h"
#include "base/cOxLogger.h"
#include "base/files/cOxReplacingFile.h"
#include "devices/model/cDevice.h"

namespace {

constexpr const char* kModuleHost = "127.0.0.1";
const std::string kModulePrefix = std::string("network-scpi://") + kModuleHost + ":";

// The first run: the module as the one device of the last run, automatic
// reconnection and, in the HV control edition, the "Complete" style.
bool seed(cZelGuiMainData& data, const std::string& connection, bool quarnEdition) {
  if (!quarnEdition) data.mGuiStyle = kDemoGuiStyle;
  data.mFlagAutoReconnect = true;
  data.mFlagNeverReconnect = false;
  data.mPreviouslyConnectedDevices = {connection};
  data.removeAllDevices();
  data.deleteAllDevices();
  std::unique_ptr<ox3::cDevice> device = data.createNewDevice(zel::interface_network_scpi);
  if (!device) return false;
  device->initForNetworkScpi(connection);
  data.appendManagedDevice(std::move(device));
  return true;
}

// The connection the launcher stored last, as its note says; none when
// there is no note (a home seeded before the launcher kept one).
std::optional<std::string> readNote(const std::string& note) {
  std::ifstream in(note);
  std::string connection;
  if (!in || !std::getline(in, connection) || connection.empty()) return std::nullopt;
  return connection;
}

// Empty when the note holds the connection; else why not, the note gone so
// that no stale one names a port the module left.
std::string writeNote(const std::string& note, const std::string& connection) {
  ox3::cOxReplacingFile file(note);
  if (file.isOpen()) {
    file.stream() << connection << '\n';
    if (file.commit()) return {};
  }
  const std::string reason = file.failure().empty() ? std::string("the note could not be written") : file.failure();
  std::error_code error;
  std::filesystem::remove(note, error);
  return reason;
}

// The module is the connection the launcher stored last; without a note,
// any SCPI connection to the module's host.
bool isTheModule(const std::string& stored, const std::optional<std::string>& last) {
  return last ? stored == *last : stored.rfind(kModulePrefix, 0) == 0;
}

// A later run: the module listens on a new port; everything else is the
// user's and stays, a connection the user typed in the module's place
// among it. False when no stored device is the module.
bool movePort(cZelGuiMainData& data, const std::string& connection, const std::optional<std::string>& last) {
  const uint32_t port = static_cast<uint32_t>(std::stoul(connection.substr(kModulePrefix.size())));
  data.restorePreviousDevices(false);
  bool moved = false;
  for (const auto& device : data.getManagedDevices()) {
    ox3::cOxScopedLock lock(device->mMutex);
    if (device->mInterfaceType != zel::interface_network_scpi || !isTheModule(device->getConnectionAsString(), last))
      continue;
    device->mPort = port;
    moved = true;
  }
  for (std::string& previous : data.mPreviouslyConnectedDevices)
    if (isTheModule(previous, last)) previous = connection;
  return moved;
}

}  // namespace

std::string zelDemoModuleNote(const std::string& settingsFile) { return settingsFile + ".demo-module"; }

std::string zelDemoSettingsFile(bool quarnEdition) {
  cZelGuiMainData data;
  if (quarnEdition) data.setFlagUsedInQuarnZozZuzControl(true);
  return data.getConfigFileName();
}

zelDemoSeeding zelSeedDemoSettings(const std::string& connection, bool quarnEdition) {
  zelDemoSeeding seeding;
  ox3::cOxLogger log;
  cZelGuiMainData data;
  if (quarnEdition) data.setFlagUsedInQuarnZozZuzControl(true);
  seeding.file = data.getConfigFileName();
  if (cZelSettingsLock(seeding.file).takenByAnotherCopy()) {
    seeding.result = zelDemoSeeding::outcome::inUse;
    seeding.reason = "another copy of the program runs on it";
    return seeding;
  }
  if (connection.rfind(kModulePrefix, 0) != 0) {
    seeding.reason = "the connection " + connection + " is not the simulated module's";
    return seeding;
  }
  std::error_code error;
  const bool firstRun = !std::filesystem::exists(seeding.file, error);
  data.loadFromConfig(log);
  if (!data.configUnreadableReason().empty()) {
    seeding.result = zelDemoSeeding::outcome::keptUnreadable;
    seeding.reason = data.configUnreadableReason();
    return seeding;
  }
  bool saved = false;
  if (firstRun && !seed(data, connection, quarnEdition)) {
    seeding.reason = "the module's device could not be made";
  } else {
    // Stored devices that do not read whole are kept as they are, and the
    // program starts without them: a module among what did read is not
    // moved where the program would find it.
    const std::string note = zelDemoModuleNote(seeding.file);
    if (!firstRun)
      seeding.moduleMissing =
          !movePort(data, connection, readNote(note)) || !data.savedDevicesUnreadableReason().empty();
    saved = data.saveToConfig(log);
    if (!saved) seeding.reason = data.lastSaveFailure();
    // Also while the module is missing: the address this run prints is the
    // one the user types to bring it back.
    if (saved) seeding.noteFailure = writeNote(note, connection);
  }
  data.removeAllDevices();
  data.deleteAllDevices();
  if (saved) seeding.result = zelDemoSeeding::outcome::seeded;
  return seeding;
}
