#ifndef OX_DEVICES_CNETWORKCANDEVICE_H
#define OX_DEVICES_CNETWORKCANDEVICE_H

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "base/sockets/cDataBaseSockets.h"
#include "devices/ports/cCanFrame.h"

namespace ox3 {

// One UDP socket that speaks the network CAN gateway's record format: 36
// bytes per frame, several records back to back in one datagram, every
// multi-byte field most significant byte first.
//
// A network bus holds two of these: a receiving port bound to the receive
// port number (told the gateway's address and port, so that it reads only
// the gateway's datagrams), and a sending port bound to the send port
// number that also sends to the gateway at that number. The owner closes both with
// closeSocket(false) of the socket base before it creates them again.
//
// The byte buffer is shared by reading and writing: one object must not be
// read and written at the same time. No lock, no messages of its own (the
// socket base logs its waits).
class cNetworkCanDevice : public cDataBaseSockets {
 public:
  static constexpr unsigned recordSize = 36;

  cNetworkCanDevice() = default;

  // IPv4 socket (datagram when udp), address reuse, bound to the port on
  // every local address. Does not close a socket already held.
  bool createSocket(int port, bool udp);

  // Only datagrams from this IPv4 address (dotted text) and port are read;
  // false and no change when the text is not one or the port does not fit
  // 16 bits. Until it is set, every sender is read. Clears the strangers'
  // count.
  bool setGateway(const std::string& address, unsigned port);
  void clearGateway() { hasGateway = false; }

  // Datagrams dropped as not the gateway's since the gateway was set (any
  // thread may ask), and the sender of the first of them ("address:port";
  // the reading thread's only).
  unsigned long long strangerDatagrams() const { return strangerCount; }
  const std::string& firstStranger() const { return firstStrangerText; }

  // One record, one datagram to host (dotted IPv4 only, no name lookup) and port.
  bool writeCanRaw(const cCanFrame& frame, std::string host, int port);
  // One record per frame in one datagram; an empty list sends an empty one.
  bool writeCanRaw(const std::vector<cCanFrame>& frames, std::string host, int port);

  // Waits up to the read time-out for one datagram and decodes its records
  // in order; true when at least one frame was decoded.
  bool readCanRaw(std::vector<cCanFrame>& frames);
  // As above, first record only; the frame is untouched unless true.
  bool readCanRaw(cCanFrame& frame);

  // Decodes the next record of the buffer; false when fewer than 36 bytes
  // are unread, the length or type field is wrong, or the DLC exceeds 8 (that
  // record is consumed and dropped). The frame is untouched unless true.
  bool readCanFrameFromBuffer(cCanFrame& frame);

 private:
  enum class decode_type { decoded, dropped, stop };
  decode_type decodeRecord(cCanFrame& frame);
  bool receiveDatagram();
  void appendRecord(const cCanFrame& frame);
  void noteStranger(unsigned long long sender, unsigned senderPort);

  uint32_t gatewayAddress = 0;  // host byte order
  unsigned gatewayPort = 0;
  bool hasGateway = false;
  // Read by other threads than the reading one.
  std::atomic<unsigned long long> strangerCount{0};
  std::string firstStrangerText;
};

}  // namespace ox3

#endif
