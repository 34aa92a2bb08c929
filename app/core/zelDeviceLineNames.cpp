#include "app/core/zelDeviceLineNames.h"

#include "devices/model/cDevice.h"

std::string zelConnectionOf(ox3::cDevice& device) {
  ox3::cOxScopedLock lock(device.mMutex);
  std::string connection = device.getConnectionAsStringWithoutCommunity();
  return connection.empty() ? device.mPortName : connection;
}

std::string zelCrateLineName(ox3::cDevice& device) {
  // Asked before the lock: the device takes its mutex itself.
  std::string name = device.getDeviceName();
  return name.empty() ? zelConnectionOf(device) : name;
}
