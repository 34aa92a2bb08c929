#include "app/demo/zelDemoSettings.h"

#include <filesystem>
#include <memory>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLogger.h"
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

// A later run: the module listens on a new port; everything else is the
// user's and stays.
void movePort(cZelGuiMainData& data, const std::string& connection) {
  const uint32_t port = static_cast<uint32_t>(std::stoul(connection.substr(kModulePrefix.size())));
  data.restorePreviousDevices(false);
  for (const auto& device : data.getManagedDevices())
    if (device->mInterfaceType == zel::interface_network_scpi && device->mIpAddress.getText() == kModuleHost)
      device->mPort = port;
  for (std::string& previous : data.mPreviouslyConnectedDevices)
    if (previous.rfind(kModulePrefix, 0) == 0) previous = connection;
}

}  // namespace

bool zelSeedDemoSettings(const std::string& connection, bool quarnEdition) {
  if (connection.rfind(kModulePrefix, 0) != 0) return false;
  ox3::cOxLogger log;
  cZelGuiMainData data;
  if (quarnEdition) data.setFlagUsedInQuarnZozZuzControl(true);
  std::error_code error;
  const bool firstRun = !std::filesystem::exists(data.getConfigFileName(), error);
  data.loadFromConfig(log);
  if (firstRun) {
    if (!seed(data, connection, quarnEdition)) return false;
  } else {
    movePort(data, connection);
  }
  const bool saved = data.saveToConfig(log);
  data.removeAllDevices();
  data.deleteAllDevices();
  return saved;
}
