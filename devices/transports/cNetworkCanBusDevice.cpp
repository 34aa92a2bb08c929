/*
 * Carries CAN frames over a pair of UDP sockets that are opened and closed together. A successful
 * open records the connection in the device's fields, from which the open without arguments can
 * repeat it. The reading thread's steps go through readingStep to canDeviceVirtualReadData, which
 * a derived class overrides, and readCanBus is the receive path for such a step.
 */
#include "devices/transports/cNetworkCanBusDevice.h"

namespace ox3 {

cNetworkCanBusDevice::cNetworkCanBusDevice() : cReadingThreadDevice(joinLimitMs) {}

cNetworkCanBusDevice::cNetworkCanBusDevice(cZelCurveData& curveData)
    : cReadingThreadDevice(curveData, joinLimitMs) {}

// mStrangersSaid is not copied, so the copy logs the first stranger it meets itself.
cNetworkCanBusDevice::cNetworkCanBusDevice(const cNetworkCanBusDevice& other)
    : cReadingThreadDevice(other) {
  copyPortSettings(other);
}

cNetworkCanBusDevice& cNetworkCanBusDevice::operator=(const cNetworkCanBusDevice& other) {
  if (this == &other) return *this;
  cReadingThreadDevice::operator=(other);
  copyPortSettings(other);
  return *this;
}

// The thread is ended before the sockets go, since a step may still be waiting on the receiving
// descriptor.
cNetworkCanBusDevice::~cNetworkCanBusDevice() {
  stopAndEndReadingThread();
  closeCanBus();
}

void cNetworkCanBusDevice::copyPortSettings(const cNetworkCanBusDevice& other) {
  for (int i = 0; i < 2; ++i) {
    mCanPorts[i].timeOutSeconds = other.mCanPorts[i].timeOutSeconds;
    mCanPorts[i].timeOutMicroseconds = other.mCanPorts[i].timeOutMicroseconds;
  }
}

bool cNetworkCanBusDevice::openCanBus(const std::string& host, unsigned port, unsigned secondPort,
                                      zel::device_interface_type kind) {
  // Closing comes before the checks, so a refused address also leaves the bus closed.
  // closeCanBus() takes the mutex itself and is therefore called ahead of the lock below.
  closeCanBus();
  // Sending needs a dotted address, and without one the receiving socket
  // would read datagrams from any sender.
  if (!cDataBaseSockets::checkIsDottedIpv4(host) || port > cDataBaseSockets::maximumPort ||
      secondPort > cDataBaseSockets::maximumPort) {
    return false;
  }
  cOxScopedLock lock(mMutex);
  cNetworkCanDevice& receiver = mCanPorts[receivingPort];
  cNetworkCanDevice& sender = mCanPorts[sendingPort];
  // If the receiver fails, the sender is not tried. If only the sender fails, closePortsLocked()
  // takes the receiver down again, so no half-open pair remains.
  if (!receiver.createSocket(static_cast<int>(secondPort), true) ||
      !sender.createSocket(static_cast<int>(port), true)) {
    closePortsLocked();
    return false;
  }
  receiver.timeOutSeconds = 0;
  receiver.timeOutMicroseconds = receiveWaitMicroseconds;
  receiver.setGateway(host, port);

  // A reopen must not reset the update indexes: a page that compares them
  // would miss the rebuild.
  const int32_t structureIndex = mStructureUpdateIndex;
  const int32_t valueIndex = mValueUpdateIndex;
  // This must precede the assignments below, because it clears the connection fields they fill.
  cDevice::clear();
  mStructureUpdateIndex = structureIndex;
  mValueUpdateIndex = valueIndex;
  mIpAddress = cIpAddress(host);
  mPort = port;
  mSecondPort = secondPort;
  mInterfaceType = kind;
  return true;
}

// The local copies let the lock go before the full open takes it, and they outlive the clear()
// inside that open, which resets the fields they came from.
bool cNetworkCanBusDevice::openCanBus() {
  std::string host;
  unsigned port = 0;
  unsigned secondPort = 0;
  zel::device_interface_type kind;
  {
    cOxScopedLock lock(mMutex);
    host = mIpAddress.getText();
    port = mPort;
    secondPort = mSecondPort;
    kind = mInterfaceType;
  }
  return openCanBus(host, port, secondPort, kind);
}

bool cNetworkCanBusDevice::closeCanBus() {
  cOxScopedLock lock(mMutex);
  closePortsLocked();
  return true;
}

// The caller holds mMutex. Sockets that are already closed are skipped, so a repeated close does
// nothing.
void cNetworkCanBusDevice::closePortsLocked() {
  for (cNetworkCanDevice& socket : mCanPorts) {
    if (socket.checkIsConnected()) socket.closeSocket(false);
  }
}

// Takes no lock itself; checkReadingPortIsOpen() calls it with mMutex held.
bool cNetworkCanBusDevice::checkCanBusIsOpen() const {
  return mCanPorts[receivingPort].checkIsConnected() && mCanPorts[sendingPort].checkIsConnected();
}

// A timeout or a stop request gives false with no frames. Strangers are checked whatever the read
// returned, so a read that brought no frames can still lead to the message.
bool cNetworkCanBusDevice::readCanBus(std::vector<cCanFrame>& frames) {
  frames.clear();
  cNetworkCanDevice& receiver = mCanPorts[receivingPort];
  if (!waitForInputUnlessStopRequested(receiver.socketDescriptor, receiver.getTimeOutMs())) {
    return false;
  }
  const bool read = receiver.readCanRaw(frames);
  sayStrangersOnce(receiver);
  return read;
}

// The flag is not reset by a reopen, so a new count of strangers brings no second message.
void cNetworkCanBusDevice::sayStrangersOnce(const cNetworkCanDevice& receiver) {
  if (mStrangersSaid || receiver.strangerDatagrams() == 0) return;
  mStrangersSaid = true;
  logCrateMessage(2, "Datagrams not from the gateway " + mIpAddress.getText() + ":" + std::to_string(mPort) +
                         " are dropped, the first from " + receiver.firstStranger() + ".");
}

unsigned long long cNetworkCanBusDevice::strangerDatagrams() const {
  return mCanPorts[receivingPort].strangerDatagrams();
}

bool cNetworkCanBusDevice::canDeviceVirtualReadData(unsigned&, unsigned&) { return false; }

void cNetworkCanBusDevice::readingStep(unsigned& first, unsigned& second) {
  canDeviceVirtualReadData(first, second);
}

bool cNetworkCanBusDevice::checkReadingPortIsOpen() {
  cOxScopedLock lock(mMutex);
  return checkCanBusIsOpen();
}

}  // namespace ox3
