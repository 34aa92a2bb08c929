#include "app/demo/zelDemoSettings.h"

#include <memory>

#include "app/core/cZelGuiMainData.h"
#include "base/cOxLogger.h"

bool zelSeedDemoSettings(const std::string& connection, bool quarnEdition) {
  ox3::cOxLogger log;
  cZelGuiMainData data;
  if (quarnEdition) data.setFlagUsedInQuarnZozZuzControl(true);
  data.loadFromConfig(log);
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
  return data.saveToConfig(log);
}
