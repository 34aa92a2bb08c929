/*
 * Picks the text for a device's connection, falling back to mPortName under the same lock.
 */
#include "app/core/zelDeviceLineNames.h"

#include "devices/model/cDevice.h"

std::string zelConnectionOf(ox3::cDevice& device) {
  ox3::cOxScopedLock lock(device.mMutex);
  std::string connection = device.getConnectionAsStringWithoutCommunity();
  return connection.empty() ? device.mPortName : connection;
}
