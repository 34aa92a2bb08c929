#ifndef OX_DEVICES_SCAN_CUDFSOCKET_H
#define OX_DEVICES_SCAN_CUDFSOCKET_H

#include <string>

#include "base/cOxVectorMemory.h"

namespace ox3 {

// The IPv4 datagram socket of the address-range scan: binds a local port,
// sends the bytes of its own buffer to an address given as a 32-bit number
// and receives one datagram at a time into the same buffer, with the
// sender's address.
//
// A descriptor of 0 or more is open; -1 is closed. The local port is not
// shared with other sockets (no address reuse), so two scans never bind
// the same port and steal each other's answers. One thread at a time; no
// lock. Failures show only in the results.
class cUdfSocket {
 public:
  cUdfSocket() = default;
  cUdfSocket(const cUdfSocket&) = delete;
  cUdfSocket& operator=(const cUdfSocket&) = delete;
  ~cUdfSocket();

  // Closes an open socket, then creates an unbound datagram socket.
  bool createSocket();
  // createSocket, then binds `port` on every local address and, when asked,
  // makes the socket non-blocking. On any failure the socket is closed
  // again (port 0) and the caller may try another port.
  bool openSocket(int port, bool nonBlocking);
  // Harmless on a closed socket; true.
  bool closeSocket();
  bool checkIsOpen() const { return mDescriptor >= 0; }

  // The buffer's used bytes as one datagram to the low 32 bits of ip (most
  // significant octet first) and port. True unless the send reports an error.
  bool sendData(unsigned long long ip, int port);
  // The same with a dotted address; a text that does not convert sends to 0.
  bool sendData(const std::string& ip, int port);
  // One datagram into the buffer (capacity at least 1024 bytes; a longer
  // datagram is cut), the sender's address in ip. False with ip 0 and an
  // empty buffer when none is waiting on a non-blocking socket or the
  // receive fails.
  bool receiveData(unsigned long long& ip);

  // Four dotted fields below 256 each, else 0.
  static unsigned long long stringToIntIp(const std::string& text);
  static std::string intIpToString(unsigned long long ip);

  int getDescriptor() const { return mDescriptor; }
  int getPort() const { return mPort; }
  bool getFlagBlocking() const { return mFlagBlocking; }
  // The datagram to send, or the one received last.
  cOxVectorMemory<unsigned char>& buffer() { return mBuffer; }

 private:
  int mDescriptor = -1;
  int mPort = 0;
  bool mFlagBlocking = true;
  cOxVectorMemory<unsigned char> mBuffer;
};

}  // namespace ox3

#endif  // OX_DEVICES_SCAN_CUDFSOCKET_H
