#ifndef OX_DEVICES_CSOCKETCANDEVICE_H
#define OX_DEVICES_CSOCKETCANDEVICE_H

#include <string>
#include <vector>

#include "devices/ports/cCanFrame.h"

namespace ox3 {

// The SocketCAN port. This system offers no SocketCAN interfaces: the port
// opens nothing, lists nothing and transfers nothing, so a SocketCAN bus
// never connects. It keeps the operation names every CAN port shares.
class cSocketCanDevice {
 public:
  cSocketCanDevice() = default;

  // Always false; nothing is opened.
  bool createSocket(const std::string& interfaceName);
  // Nothing to close.
  void closeSocket();
  // Never open (no descriptor is ever held).
  bool checkIsOpen() const { return socketDescriptor >= 0; }

  // False; the frame is untouched.
  bool readCanRaw(cCanFrame& frame);
  // Empties the list; false.
  bool readCanRaw(std::vector<cCanFrame>& frames);
  // False; nothing is sent.
  bool writeCanRaw(const cCanFrame& frame);

  int readCan() { return 0; }
  int writeCan() { return 0; }
  void getFrame(cCanFrame&) const {}

  // Empties the list and adds nothing.
  static void getAvailableCanPorts(std::vector<std::string>& ports);

 private:
  int socketDescriptor = -1;
  std::string interfaceName;
};

}  // namespace ox3

#endif
