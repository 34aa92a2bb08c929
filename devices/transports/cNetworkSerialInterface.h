#ifndef OX_DEVICES_CNETWORKSERIALINTERFACE_H
#define OX_DEVICES_CNETWORKSERIALINTERFACE_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/sockets/cDataBaseSockets.h"
#include "base/text/cOxString.h"
#include "devices/transports/cReadingThreadDevice.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

class cZelCurveData;

// SCPI over TCP: owns the socket and the reading thread that repeats the
// SCPI device's read step, paces reconnection attempts (one per 5 s) and
// offers raw text reads and writes on the socket. The device's address and
// port name the module. While the socket is not connected the loop waits
// between steps.
class cNetworkSerialInterface : public cReadingThreadDevice {
 public:
  static constexpr unsigned joinLimitMs = 1000;
  static constexpr uint64_t connectionAttemptIntervalMs = 5000;
  static constexpr int socketWaitSeconds = 1;
  // A peer that keeps sending is not drained for ever: what is left past
  // this is taken on the next call.
  static constexpr size_t pendingInputLimit = 64 * 1024;

  cNetworkSerialInterface();
  explicit cNetworkSerialInterface(cZelCurveData& curveData);
  // The socket's settings are copied, never an open connection: a copy
  // starts closed and an assigned-to device keeps its own socket.
  cNetworkSerialInterface(const cNetworkSerialInterface& other);
  cNetworkSerialInterface& operator=(const cNetworkSerialInterface& other);
  ~cNetworkSerialInterface() override;

  // Connects to the host and port of "network-scpi://host:port" and counts
  // the attempt; a text that does not parse as that (or names no host or a
  // port outside 1..65535) gives false without an attempt. The device's own
  // address and port stay as they are.
  bool openSerialBus(const std::string& text, zel::device_interface_type kind);
  // Connects to the device's address and port; records the attempt time; a
  // failure adds 1 to the failed attempts, a success sets them to 0.
  bool openSerialBus();
  // More than 5000 ms since the last connection attempt.
  bool checkNextConnectionAttemptIsAuthorized() const;
  // Closes the socket and forgets the attempts, for a caller that holds the
  // device mutex; true.
  bool closeSerialBusLocked();
  bool closeSerialBus();
  bool checkIsConnected() const { return mSocket.checkIsConnected(); }

  // Receives once, waiting at most the socket's wait time (a stop ends the
  // wait): the received text and its length, or -1 with an empty text.
  int readSerialRaw(cOxString& text);
  // Sends the whole text: its length, or 0 when sending failed (also for
  // an empty text).
  int writeSerialRaw(const std::string& text);
  // Takes whatever has arrived without waiting and hands it back: input
  // that no query is waiting for (the late answer of a query that timed
  // out) would otherwise be read as the answer to the next one.
  cOxString takePendingInput();

  virtual void serialDeviceVirtualLogOut() {}
  virtual bool serialDeviceVirtualReadData(unsigned& first, unsigned& second);
  virtual void serialDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& reply,
                                                     bool flag);

  uint32_t getFailedConnectionAttempts() const { return mFailedConnectionAttempts; }
  uint64_t getLastConnectionAttemptTime() const { return mLastConnectionAttemptTime; }
  // Why the last connection attempt failed; empty after one that succeeded.
  const std::string& getConnectionFailure() const { return mSocket.connectFailure; }

  // Queries whose command could not be sent whole, since the last answer.
  uint32_t mQueryFailureCount = 0;
  cDataBaseSockets mSocket;

 private:
  bool connect(const std::string& host, unsigned long long port);
  void readingStep(unsigned& first, unsigned& second) override;
  unsigned pauseBetweenStepsMs() const override { return 0; }
  bool checkReadingPortIsOpen() override;
  void endOfReading() override;
  void copySocketSettings(const cNetworkSerialInterface& other);

  uint32_t mFailedConnectionAttempts = 0;
  uint64_t mLastConnectionAttemptTime = 0;  // milliseconds on the clock that never steps
};

}  // namespace ox3

#endif  // OX_DEVICES_CNETWORKSERIALINTERFACE_H
