#include "devices/transports/cSocketCanBusDevice.h"

namespace ox3 {

cSocketCanBusDevice::cSocketCanBusDevice() : cReadingThreadDevice(joinLimitMs) {}

cSocketCanBusDevice::cSocketCanBusDevice(cZelCurveData& curveData)
    : cReadingThreadDevice(curveData, joinLimitMs) {}

cSocketCanBusDevice::~cSocketCanBusDevice() {
  stopAndEndReadingThread();
  closeCanBus();
}

bool cSocketCanBusDevice::openCanBus(const std::string& name, zel::device_interface_type) {
  closeCanBus();
  cOxScopedLock lock(mMutex);
  const bool first = mCanPorts[0].createSocket(name);
  const bool second = mCanPorts[1].createSocket(name);
  if (first && second) {
    mPortName = name;
    return true;
  }
  closePortsLocked();
  return false;
}

bool cSocketCanBusDevice::openCanBus() {
  std::string name;
  zel::device_interface_type kind;
  {
    cOxScopedLock lock(mMutex);
    name = mPortName;
    kind = mInterfaceType;
  }
  return openCanBus(name, kind);
}

bool cSocketCanBusDevice::closeCanBus() {
  cOxScopedLock lock(mMutex);
  closePortsLocked();
  return true;
}

void cSocketCanBusDevice::closePortsLocked() {
  mCanPorts[0].closeSocket();
  mCanPorts[1].closeSocket();
}

bool cSocketCanBusDevice::checkCanBusIsOpen() const {
  return mCanPorts[0].checkIsOpen() && mCanPorts[1].checkIsOpen();
}

bool cSocketCanBusDevice::canDeviceVirtualReadData(unsigned&, unsigned&) { return false; }

void cSocketCanBusDevice::readingStep(unsigned& first, unsigned& second) {
  canDeviceVirtualReadData(first, second);
}

bool cSocketCanBusDevice::checkReadingPortIsOpen() {
  cOxScopedLock lock(mMutex);
  return checkCanBusIsOpen();
}

void cSocketCanBusDevice::endOfReading() {
  canDeviceVirtualLogOut();
  closeCanBus();
}

}  // namespace ox3
