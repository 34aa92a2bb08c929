/*
 * Exchanges text with a module over one TCP socket and keeps account of the connection attempts.
 * Both public opens end in connect(), which records the outcome but does not enforce the retry
 * interval; callers ask checkNextConnectionAttemptIsAuthorized() first. The reading thread's steps
 * go through readingStep to serialDeviceVirtualReadData, where a derived device can use the raw
 * reads and writes.
 */
#include "devices/transports/cNetworkSerialInterface.h"

#include <poll.h>

#include <climits>
#include <string_view>

#include "base/dateAndTime.h"
#include "devices/model/cIpAddress.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

cNetworkSerialInterface::cNetworkSerialInterface() : cReadingThreadDevice(joinLimitMs) {
  mSocket.timeOutSeconds = socketWaitSeconds;
  mSocket.timeOutMicroseconds = 0;
}

cNetworkSerialInterface::cNetworkSerialInterface(cZelCurveData& curveData)
    : cReadingThreadDevice(curveData, joinLimitMs) {
  mSocket.timeOutSeconds = socketWaitSeconds;
  mSocket.timeOutMicroseconds = 0;
}

// The attempt history is copied although the socket starts closed, so the copy keeps to the same
// retry interval as its source.
cNetworkSerialInterface::cNetworkSerialInterface(const cNetworkSerialInterface& other)
    : cReadingThreadDevice(other),
      mQueryFailureCount(other.mQueryFailureCount),
      mFailedConnectionAttempts(other.mFailedConnectionAttempts),
      mLastConnectionAttemptTime(other.mLastConnectionAttemptTime) {
  copySocketSettings(other);
}

cNetworkSerialInterface& cNetworkSerialInterface::operator=(const cNetworkSerialInterface& other) {
  if (this == &other) return *this;
  cReadingThreadDevice::operator=(other);
  mQueryFailureCount = other.mQueryFailureCount;
  mFailedConnectionAttempts = other.mFailedConnectionAttempts;
  mLastConnectionAttemptTime = other.mLastConnectionAttemptTime;
  copySocketSettings(other);
  return *this;
}

// The thread is ended before the socket it reads from is closed.
cNetworkSerialInterface::~cNetworkSerialInterface() {
  stopAndEndReadingThread();
  closeSerialBus();
}

void cNetworkSerialInterface::copySocketSettings(const cNetworkSerialInterface& other) {
  mSocket.timeOutSeconds = other.mSocket.timeOutSeconds;
  mSocket.timeOutMicroseconds = other.mSocket.timeOutMicroseconds;
}

bool cNetworkSerialInterface::openSerialBus(const std::string& text, zel::device_interface_type) {
  const std::string scheme = device::getConnectionScheme(zel::interface_network_scpi);
  if (!std::string_view(text).starts_with(scheme)) return false;
  cIpAddress address;
  uint32_t port = 0;
  device::readNetworkConnection(text, address, port);
  // An empty host would reach "localhost" instead of the module named.
  if (address.getText().empty() || port == 0) return false;
  return connect(address.getText(), port);
}

bool cNetworkSerialInterface::openSerialBus() {
  std::string host;
  unsigned long long port = 0;
  {
    // The mutex covers only the copying. Holding it through a slow connect would block others that
    // need it, such as checkReadingPortIsOpen().
    cOxScopedLock lock(mMutex);
    host = mIpAddress.getText();
    port = mPort;
  }
  return connect(host, port);
}

bool cNetworkSerialInterface::connect(const std::string& host, unsigned long long port) {
  // An empty host skips the socket but still counts as a failed attempt. The time is taken after
  // the connect returns, so even a connect that took 3 s is followed by the full interval.
  const bool connected = !host.empty() && mSocket.connectToSocket(host, port) == rc_ok;
  mLastConnectionAttemptTime = get_steady_time_ms();
  if (connected) {
    mFailedConnectionAttempts = 0;
  } else {
    ++mFailedConnectionAttempts;
  }
  return connected;
}

// The comparison is strict: after an attempt at 20000 ms, 25000 is still refused and 25001
// allowed. After a close the stored time is 0, so a retry only needs the clock to be past 5000.
bool cNetworkSerialInterface::checkNextConnectionAttemptIsAuthorized() const {
  return get_steady_time_ms() > mLastConnectionAttemptTime + connectionAttemptIntervalMs;
}

bool cNetworkSerialInterface::closeSerialBusLocked() {
  if (mSocket.checkIsConnected()) mSocket.closeSocket(false);
  mFailedConnectionAttempts = 0;
  mLastConnectionAttemptTime = 0;
  return true;
}

bool cNetworkSerialInterface::closeSerialBus() {
  cOxScopedLock lock(mMutex);
  return closeSerialBusLocked();
}

// The buffer is emptied first so that text from an earlier receive is not returned again. Stop,
// timeout and receive failure all give -1. The length is capped at INT_MAX, but the text is kept
// whole.
int cNetworkSerialInterface::readSerialRaw(cOxString& text) {
  text.clear();
  mSocket.emptyBuffer();
  if (!waitForInputUnlessStopRequested(mSocket.socketDescriptor, mSocket.getTimeOutMs())) return -1;
  if (mSocket.receive(false) != rc_ok) return -1;
  text = mSocket.getBufferAsString();
  return text.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(text.size());
}

cOxString cNetworkSerialInterface::takePendingInput() {
  cOxString pending;
  mSocket.emptyBuffer();
  while (mSocket.checkIsConnected()) {
    pollfd watched{mSocket.socketDescriptor, POLLIN, 0};
    // A poll timeout of 0 returns at once, so the loop ends as soon as nothing more is waiting.
    if (::poll(&watched, 1, 0) <= 0 || mSocket.receive(false) != rc_ok) break;
    // Readable with nothing to read: the peer has closed its end.
    const std::string piece = mSocket.getBufferAsString();
    mSocket.emptyBuffer();
    if (piece.empty()) break;
    pending += piece;
    // The limit is tested after appending, so the result can exceed 65536 by part of the last
    // piece: 65000 bytes plus a piece of 4000 returns 69000.
    if (pending.size() > pendingInputLimit) break;
  }
  return pending;
}

int cNetworkSerialInterface::writeSerialRaw(const std::string& text) {
  if (text.empty()) return 0;
  if (mSocket.transmit(text.data(), text.size()) != rc_ok) return 0;
  return text.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(text.size());
}

bool cNetworkSerialInterface::serialDeviceVirtualReadData(unsigned&, unsigned&) { return false; }

void cNetworkSerialInterface::serialDeviceVirtualHandleAgentRequest(const cOxString&, cOxString&,
                                                                    bool) {}

// The result is dropped, so a failed read does not reach the thread loop as a return value.
void cNetworkSerialInterface::readingStep(unsigned& first, unsigned& second) {
  serialDeviceVirtualReadData(first, second);
}

bool cNetworkSerialInterface::checkReadingPortIsOpen() {
  cOxScopedLock lock(mMutex);
  return mSocket.checkIsConnected();
}

// Logging out comes first because a derived device's log-out may still need the open connection.
void cNetworkSerialInterface::endOfReading() {
  serialDeviceVirtualLogOut();
  closeSerialBus();
}

}  // namespace ox3
