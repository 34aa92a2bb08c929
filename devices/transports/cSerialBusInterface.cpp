#include "devices/transports/cSerialBusInterface.h"

#include <termios.h>

namespace ox3 {

cSerialBusInterface::cSerialBusInterface() : cReadingThreadDevice(joinLimitMs) {}

cSerialBusInterface::cSerialBusInterface(cZelCurveData& curveData)
    : cReadingThreadDevice(curveData, joinLimitMs) {}

cSerialBusInterface::~cSerialBusInterface() {
  stopAndEndReadingThread();
  closeSerialBus();
}

bool cSerialBusInterface::openSerialBus(const std::string& name, zel::device_interface_type) {
  {
    cOxScopedLock lock(mMutex);
    mPortName = name;
  }
  if (!mSerialPort.openSerial(name)) return false;
  return mSerialPort.initSerial(B9600);
}

bool cSerialBusInterface::openSerialBus() {
  std::string name;
  zel::device_interface_type kind;
  {
    cOxScopedLock lock(mMutex);
    name = mPortName;
    kind = mInterfaceType;
  }
  return openSerialBus(name, kind);
}

bool cSerialBusInterface::closeSerialBusLocked() {
  mSerialPort.closeSerial();
  return true;
}

bool cSerialBusInterface::closeSerialBus() {
  cOxScopedLock lock(mMutex);
  return closeSerialBusLocked();
}

cOxString cSerialBusInterface::takePendingInput() {
  cOxString pending;
  cOxString piece;
  while (pending.size() <= pendingInputLimit && mSerialPort.readFromFd(piece) > 0) pending += piece;
  return pending;
}

bool cSerialBusInterface::serialDeviceVirtualReadData(unsigned&, unsigned&) { return false; }

void cSerialBusInterface::serialDeviceVirtualHandleAgentRequest(const cOxString&, cOxString&,
                                                                bool) {}

void cSerialBusInterface::readingStep(unsigned& first, unsigned& second) {
  serialDeviceVirtualReadData(first, second);
}

bool cSerialBusInterface::checkReadingPortIsOpen() {
  cOxScopedLock lock(mMutex);
  return mSerialPort.checkSerialPortIsOpen();
}

void cSerialBusInterface::endOfReading() {
  serialDeviceVirtualLogOut();
  closeSerialBus();
}

}  // namespace ox3
