#include "devices/transports/cPeakUsbCanBusDevice.h"

namespace ox3 {

cPeakUsbCanBusDevice::cPeakUsbCanBusDevice() : cReadingThreadDevice(joinLimitMs) {}

cPeakUsbCanBusDevice::cPeakUsbCanBusDevice(cZelCurveData& curveData)
    : cReadingThreadDevice(curveData, joinLimitMs) {}

cPeakUsbCanBusDevice::~cPeakUsbCanBusDevice() {
  stopAndEndReadingThread();
  closeCanBus();
}

bool cPeakUsbCanBusDevice::openCanBus(const std::string& name, zel::device_interface_type kind) {
  {
    cOxScopedLock lock(mMutex);
    mPortName = name;
  }
  return mCanPort.openCan(name, getCanBusBaudRate(kind));
}

bool cPeakUsbCanBusDevice::openCanBus() {
  std::string name;
  zel::device_interface_type kind;
  {
    cOxScopedLock lock(mMutex);
    name = mPortName;
    kind = mInterfaceType;
  }
  return mCanPort.openCan(name, getCanBusBaudRate(kind));
}

bool cPeakUsbCanBusDevice::closeCanBus() {
  cOxScopedLock lock(mMutex);
  if (mCanPort.checkIsOpen()) mCanPort.closeCan();
  return true;
}

bool cPeakUsbCanBusDevice::canDeviceVirtualReadData(unsigned&, unsigned&) { return false; }

void cPeakUsbCanBusDevice::readingStep(unsigned& first, unsigned& second) {
  canDeviceVirtualReadData(first, second);
}

bool cPeakUsbCanBusDevice::checkReadingPortIsOpen() {
  cOxScopedLock lock(mMutex);
  return checkCanBusIsOpen();
}

void cPeakUsbCanBusDevice::endOfReading() {
  canDeviceVirtualLogOut();
  closeCanBus();
}

}  // namespace ox3
