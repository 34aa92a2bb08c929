#include "devices/transports/cSerialCanBusDevice.h"

namespace ox3 {

cSerialCanBusDevice::cSerialCanBusDevice() : cReadingThreadDevice(joinLimitMs) {}

cSerialCanBusDevice::cSerialCanBusDevice(cZelCurveData& curveData)
    : cReadingThreadDevice(curveData, joinLimitMs) {}

cSerialCanBusDevice::~cSerialCanBusDevice() {
  stopAndEndReadingThread();
  // A cancelled thread could not close the adapter itself.
  mCanPort.closeCan();
}

bool cSerialCanBusDevice::openCanBus(const std::string& name, zel::device_interface_type kind) {
  {
    cOxScopedLock lock(mMutex);
    mPortName = name;
  }
  return mCanPort.openCan(name, getCanBusBaudRate(kind), stopCheck());
}

bool cSerialCanBusDevice::openCanBus() {
  std::string name;
  unsigned bitRate = 0;
  {
    cOxScopedLock lock(mMutex);
    name = mPortName;
    bitRate = getCanBusBaudRate();
  }
  return mCanPort.openCan(name, bitRate, stopCheck());
}

bool cSerialCanBusDevice::closeCanBus() {
  mCanPort.closeCan(stopCheck());
  return true;
}

cSerialCanDevice::cStopCheck cSerialCanBusDevice::stopCheck() const {
  return [this] { return checkStopRequested(); };
}

bool cSerialCanBusDevice::readCanBus(std::vector<cCanFrame>& frames) {
  frames.clear();
  if (!waitForInputUnlessStopRequested(mCanPort.getDescriptor(), readWaitMs)) return false;
  return mCanPort.readCanRaw(frames);
}

void cSerialCanBusDevice::deviceVirtualCloseConnection() {
  if (checkReadingThreadIsRunning()) {
    requestStop();
    endReadingThread();
  }
  mCanPort.closeCan();
}

bool cSerialCanBusDevice::canDeviceVirtualReadData(unsigned&, unsigned&) { return false; }

void cSerialCanBusDevice::readingStep(unsigned& first, unsigned& second) {
  canDeviceVirtualReadData(first, second);
}

void cSerialCanBusDevice::endOfReading() {
  canDeviceVirtualLogOut();
  // The thread is the port's only user now: no lock.
  mCanPort.closeCan();
}

}  // namespace ox3
