#ifndef OX_DEVICES_CNETWORKCANBUSDEVICE_H
#define OX_DEVICES_CNETWORKCANBUSDEVICE_H

#include <string>
#include <vector>

#include "devices/ports/cNetworkCanDevice.h"
#include "devices/transports/cReadingThreadDevice.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {

class cZelCurveData;

// A CAN bus reached through a network gateway: frames travel in UDP
// datagrams. Two sockets: the receiving one bound to the second port and
// reading only the gateway's datagrams, the sending one bound to the port
// and sending to the gateway at that same port. The device's address, port
// and second port name the gateway. No log-out step; 1 ms between steps.
class cNetworkCanBusDevice : public cReadingThreadDevice {
 public:
  static constexpr unsigned joinLimitMs = 100;
  static constexpr unsigned stepPauseMs = 1;
  // Longest wait of one read on the receiving socket.
  static constexpr int receiveWaitMicroseconds = 100000;
  static constexpr int receivingPort = 0;
  static constexpr int sendingPort = 1;

  cNetworkCanBusDevice();
  explicit cNetworkCanBusDevice(cZelCurveData& curveData);
  // The sockets' settings are copied, never an open socket: a copy starts
  // closed and an assigned-to device keeps its own sockets.
  cNetworkCanBusDevice(const cNetworkCanBusDevice& other);
  cNetworkCanBusDevice& operator=(const cNetworkCanBusDevice& other);
  ~cNetworkCanBusDevice() override;

  // Closes, binds the receiving socket to secondPort and the sending one to
  // port, then makes host (dotted IPv4) at port the only accepted sender and takes
  // host, ports and kind as the device's connection (other connection
  // fields cleared, update indexes kept). False, both sockets closed and
  // the device unchanged, when host is no dotted IPv4 address, a port does
  // not fit 16 bits or a socket cannot be made.
  bool openCanBus(const std::string& host, unsigned port, unsigned secondPort,
                  zel::device_interface_type kind);
  // The same with the device's address, ports and kind.
  bool openCanBus();
  // Under the mutex: both sockets closed; true.
  bool closeCanBus();
  // Both sockets hold a descriptor.
  bool checkCanBusIsOpen() const;

  // The receiving socket's readCanRaw behind a wait that ends on a stop.
  // The first datagram from anyone but the gateway is said once a device
  // run (severity 2, naming the gateway and that sender); the rest are
  // only counted.
  bool readCanBus(std::vector<cCanFrame>& frames);
  // Datagrams dropped since the bus was last opened.
  unsigned long long strangerDatagrams() const;

  virtual bool canDeviceVirtualReadData(unsigned& first, unsigned& second);

  cNetworkCanDevice mCanPorts[2];

 private:
  bool mStrangersSaid = false;

  void readingStep(unsigned& first, unsigned& second) override;
  unsigned pauseBetweenStepsMs() const override { return stepPauseMs; }
  bool checkReadingPortIsOpen() override;
  void endOfReading() override { closeCanBus(); }
  void closePortsLocked();
  void sayStrangersOnce(const cNetworkCanDevice& receiver);
  void copyPortSettings(const cNetworkCanBusDevice& other);
};

}  // namespace ox3

#endif  // OX_DEVICES_CNETWORKCANBUSDEVICE_H
