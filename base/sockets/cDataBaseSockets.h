#ifndef OX_BASE_CDATABASESOCKETS_H
#define OX_BASE_CDATABASESOCKETS_H

#include <cstdint>
#include <exception>
#include <set>
#include <string>

#include "base/settings/cDataBaseBuffer.h"
#include "base/settings/cDataBaseSerializer.h"
#include "base/cExceptions.h"
#include "base/cOxLogger.h"

struct addrinfo;
struct sockaddr;

namespace ox3 {

namespace dataBaseSockets {

// The socket library needs no start-up on this platform.
bool start_windows_sockets();

class cWinSockStart {
 public:
  cWinSockStart() : started(true) {}
  bool started = false;
};

extern cWinSockStart win_sock_bidule_machin;

// One blocking socket call, self-contained so that it can run on a thread of
// its own. While the call runs the result reads rc_timeout, so a caller that
// gives up waiting sees "timeout" rather than "failed". The caller keeps the
// pointed-to count, data and result alive until the call returns.
class cDataBaseSocketsLauncher {
 public:
  enum kind_t : unsigned { kind_connect = 1, kind_receive = 2, kind_accept = 3 };

  // data: the addrinfo of a connect, or the receive buffer. count: receive's
  // buffer size in and byte count out; accept's new descriptor out.
  cDataBaseSocketsLauncher(int descriptor, unsigned kind, void* data, int* count,
                           returnCode* result);

  void operator()();
  void connectOperator();
  void receiveOperator();
  void acceptOperator();

  unsigned kind;
  int descriptor;
  void* data;
  int* count;
  returnCode* result;
};

}  // namespace dataBaseSockets

// One TCP or UDP socket with a time-out that bounds connects, accepts and
// receives (sends block without limit). Its buffer is the transfer area:
// transmit() sends it, receive() appends to it. No framing of its own.
// Messages go to the logger at level 7 unless stated.
class cDataBaseSockets : public cDataBaseSerializer, public cOxLogger {
 public:
  // Highest TCP or UDP port number.
  static constexpr unsigned long long maximumPort = 65535;

  cDataBaseSockets() = default;
  // Takes over an open descriptor, typically one returned by an accept.
  explicit cDataBaseSockets(int descriptor) : socketDescriptor(descriptor) {}
  // A copy owns a duplicate of the descriptor, so each object closes its own;
  // its buffer starts empty.
  cDataBaseSockets(const cDataBaseSockets& other);
  cDataBaseSockets& operator=(const cDataBaseSockets& other);
  // Closes an open descriptor without shutdown.
  ~cDataBaseSockets();

  // --- set-up and state ---
  // The new descriptor replaces the held one, which is not closed.
  returnCode createSocket(bool datagram, bool ipv6);
  returnCode closeSocket(bool shutdownFirst);
  // Binds to the IPv4 wildcard address; failure, also a port outside
  // 0..65535, closes the socket.
  bool bindToPort(int port, bool unused);
  bool enableReuseAddr();
  bool setBlocking();
  bool setNonBlocking();
  bool checkIsConnected() const { return socketDescriptor >= 0; }
  bool checkIsAlive() const;
  bool checkTransmissionFailed() const { return transmissionError >= 1 && transmissionError <= 18; }
  // The time-out in milliseconds, microseconds rounded up; negative parts
  // count as 0 and the sum saturates at INT_MAX, the most poll() can wait.
  unsigned getTimeOutMs() const;

  // --- server side ---
  // Listening TCP socket on the port's low 16 bits, dual-stack where possible.
  returnCode startServer(unsigned long long port);
  // The first port of [first, last] that can be served.
  returnCode startServer(unsigned long long first, unsigned long long last);
  returnCode acceptOperator(int& descriptor);
  returnCode acceptOperator(int& descriptor, std::string& address, unsigned& port);
  // Accept once a client arrives within the time-out.
  returnCode wait(int& descriptor, std::string& address, unsigned& port);
  // Address text and port of an IPv4 or IPv6 socket address.
  static void getPortAndIp(const sockaddr* record, std::string& address, unsigned& port);

  // --- client side ---
  // An empty host is "localhost"; a failure is retried once under another
  // name of the local machine.
  returnCode connectToSocket(std::string host, unsigned long long port);
  // The first answering port of [first, last], stored in `port`.
  returnCode connectToSocket(const std::string& host, unsigned long long first,
                             unsigned long long last, unsigned long long& port);
  returnCode connectToSocketImpl(const std::string& host, unsigned long long port);
  bool connectOperator(const addrinfo& address);
  returnCode connectNonBlocking(const addrinfo& address);

  // --- waiting, transfers and datagrams ---
  // Readiness within the time-out; a zero time-out polls.
  bool waitForSelectRead();
  bool waitForSelectWrite();
  returnCode transmit(const char* data, unsigned long long n);
  returnCode transmit();
  // One receive appended to `buffer`, with room for at least 1024 bytes.
  // A peer that closed gives rc_ok and adds nothing.
  template <class BUFFER>
  returnCode receive(BUFFER& buffer, bool wait);
  returnCode receive(bool wait) { return receive(static_cast<cDataBaseBuffer&>(*this), wait); }
  // Plain recv; negative on error, nothing logged.
  int receiveOperator(char* destination, unsigned long long n);
  // The buffer as one datagram to an IPv4 address in dotted form; false when
  // address is not one or port is outside 0..65535.
  bool sendDataTo(const std::string& address, int port);
  // One datagram into the buffer; `sender` is the IPv4 address in host order.
  bool receiveDataFrom(unsigned long long& sender);
  // The same with the sender's port as well.
  bool receiveDataFrom(unsigned long long& sender, unsigned& senderPort);

  // Exactly four decimal octets ("10.1" and hexadecimal forms are refused);
  // the address in host order goes to hostOrder when given.
  static bool checkIsDottedIpv4(const std::string& text, uint32_t* hostOrder = nullptr);
  // errno in decimal, " - " and its system text.
  static std::string getErrorMessageAndCode();
  void logLastErrorMessage(int) {}

  // --- local network addresses ---
  // Non-loopback interfaces: hardware addresses, IPv4 addresses and names;
  // `fourth` is emptied and stays empty.
  returnCode getAdresses(std::set<std::string>& hardware, std::set<std::string>& ipv4,
                         std::set<std::string>& names, std::set<std::string>& fourth);
  // Addresses of the machine's host name (none beginning "127").
  returnCode getAdresses(std::set<std::string>& ipv4, std::set<std::string>& names);
  // Hardware address and name of one non-loopback interface.
  bool getAddress(const std::string& name, std::set<std::string>& hardware,
                  std::set<std::string>& names);
  static std::string convertToStringAddr(const char* bytes, unsigned n, bool hex);
  static std::string convertToHexStringAddr(const char* bytes, unsigned n);
  static std::string convertToDecStringAddr(const char* bytes, unsigned n);
  // Lower-case hexadecimal, no leading zeros, no separators.
  static std::string convertToString(const char* bytes, unsigned n);
  std::string getLocalHostName() const;

  int socketDescriptor = -1;
  // The port a successful startServer listens on; 0 otherwise.
  unsigned long long serverPort = 0;
  int32_t timeOutSeconds = 10;
  int32_t timeOutMicroseconds = 0;
  // Code of the last failed send (1 to 18), 0 after a transmit starts.
  int transmissionError = 0;
  // Why the last connectToSocket failed ("111 - Connection refused"); empty
  // once one succeeds.
  std::string connectFailure;
  // Interface names found once by getAdresses and reused afterwards.
  std::set<std::string> interfaceNames;

  // What the interface names are read from, from bytes alone: an entry of
  // /sys/class/net names an interface unless it is empty, the loopback
  // ("lo") or a virtual machine's ("vbox..."); in the interface-listing
  // program's output, the first word of each line that starts with no
  // blank does, without a ":" at its end, unless it is the loopback.
  static bool checkIsListedInterface(const std::string& entryName);
  static std::set<std::string> readInterfaceListing(const std::string& output);

 private:
  bool hasTimeOut() const { return timeOutSeconds != 0 || timeOutMicroseconds != 0; }
  bool waitForSelect(bool forWrite);
  // Waits (when asked) and receives once into [destination, destination + room).
  returnCode receiveInto(char* destination, unsigned long long room, bool wait,
                         unsigned long long& count);
  void fillInterfaceNames();
};

template <class BUFFER>
returnCode cDataBaseSockets::receive(BUFFER& buffer, bool wait) {
  try {
    buffer.enlargeBuffer(1024);
  } catch (const std::exception&) {
    noclMsg("recv() failed");
    return rc_failed;
  }
  const unsigned long long used = buffer.size();
  unsigned long long count = 0;
  const returnCode result =
      receiveInto(buffer.bufferStart + used, buffer.allocatedSize - used, wait, count);
  if (result == rc_ok) buffer.writeEnd += count;
  return result;
}

}  // namespace ox3

#endif
