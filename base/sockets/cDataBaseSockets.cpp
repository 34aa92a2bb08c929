/*
 * Wraps one TCP or UDP socket in an object that is also a serializer, whose buffer is sent whole
 * or filled from the network. A server goes through startServer, wait and acceptOperator, which
 * hands the accepted descriptor to the caller; a client goes through connectToSocket, then
 * transmit and receiveInto. The methods share socketDescriptor, with -1 for no socket, and
 * closeSocket brings the object back to that state after a failed bind, listen or connect.
 * Failures come back as a returnCode or false, with the reason logged or kept in connectFailure or
 * transmissionError. A separate launcher runs one blocking call on a descriptor it is given.
 */
#include "base/sockets/cDataBaseSockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

namespace ox3 {

namespace dataBaseSockets {

// POSIX sockets need no start-up call, so there is nothing here that could fail.
bool start_windows_sockets() { return true; }

cWinSockStart win_sock_bidule_machin;

// The launcher keeps the pointers it is given, so data, count and result must outlive it. The
// result reads rc_failed from construction on, before the call has run.
cDataBaseSocketsLauncher::cDataBaseSocketsLauncher(int descriptor_, unsigned kind_, void* data_,
                                                   int* count_, returnCode* result_)
    : kind(kind_), descriptor(descriptor_), data(data_), count(count_), result(result_) {
  *result = rc_failed;
}

// Runs the one call that kind selects. A negative descriptor or an unknown kind leaves rc_failed.
// Each operator sets rc_timeout just before its blocking call, so a result looked at before that
// call has returned reads as a timeout.
void cDataBaseSocketsLauncher::operator()() {
  *result = rc_failed;
  if (descriptor < 0) return;
  switch (kind) {
    case kind_receive:
      receiveOperator();
      break;
    case kind_accept:
      acceptOperator();
      break;
    case kind_connect:
      connectOperator();
      break;
    default:
      break;
  }
}

// Here data must point to an addrinfo; its first address is the one tried, and count is not
// touched.
void cDataBaseSocketsLauncher::connectOperator() {
  *result = rc_timeout;
  const auto* address = static_cast<const addrinfo*>(data);
  *result = ::connect(descriptor, address->ai_addr, address->ai_addrlen) == 0 ? rc_ok : rc_failed;
}

// count carries the buffer size in and the number of bytes out: 512 going in may come back as 100,
// as 0 when the peer has closed a stream, or as -1 on failure. A negative size asks for 0 bytes.
void cDataBaseSocketsLauncher::receiveOperator() {
  *result = rc_timeout;
  const int size = *count;
  *count = -1;
  const ssize_t n = ::recv(descriptor, data, size < 0 ? 0 : static_cast<size_t>(size), 0);
  *count = static_cast<int>(n);
  *result = n < 0 ? rc_failed : rc_ok;
}

// count receives the new descriptor, which the caller then owns; on failure it keeps its old
// value, so result must be looked at first.
void cDataBaseSocketsLauncher::acceptOperator() {
  *result = rc_timeout;
  const int accepted = ::accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC);
  if (accepted >= 0) {
    *count = accepted;
    *result = rc_ok;
  } else {
    *result = rc_failed;
  }
}

}  // namespace dataBaseSockets

namespace {

// Code of a failed send by its errno; 4 is never produced.
int transmissionErrorCode(int error) {
  switch (error) {
    case EACCES: return 2;
    case EAGAIN: return 3;
    case EBADF: return 5;
    case ECONNRESET: return 6;
    case EDESTADDRREQ: return 7;
    case EFAULT: return 8;
    case EINTR: return 9;
    case EINVAL: return 10;
    case EISCONN: return 11;
    case EMSGSIZE: return 12;
    case ENOBUFS: return 13;
    case ENOMEM: return 14;
    case ENOTCONN: return 15;
    case ENOTSOCK: return 16;
    case EOPNOTSUPP: return 17;
    case EPIPE: return 18;
    default: return 1;
  }
}

// Lets a unique_ptr free a getaddrinfo list, which must go back through freeaddrinfo and not
// delete.
struct addrinfoRelease {
  void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

// A duplicate that the copy owns; -1 stays -1.
int duplicateDescriptor(int descriptor) {
  // A failed duplication also gives -1, so the copy then simply holds no socket.
  return descriptor < 0 ? -1 : ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}

}  // namespace

// The copy gets its own descriptor on the same open socket, so each object can close its own
// without ending the other's connection. The O_NONBLOCK flag belongs to the shared socket:
// setNonBlocking() on one object changes both.
cDataBaseSockets::cDataBaseSockets(const cDataBaseSockets& other)
    : cDataBaseSerializer(other),
      cOxLogger(other),
      socketDescriptor(duplicateDescriptor(other.socketDescriptor)),
      serverPort(other.serverPort),
      timeOutSeconds(other.timeOutSeconds),
      timeOutMicroseconds(other.timeOutMicroseconds),
      transmissionError(other.transmissionError),
      interfaceNames(other.interfaceNames) {}

cDataBaseSockets& cDataBaseSockets::operator=(const cDataBaseSockets& other) {
  // Without this check a self-assignment would close the descriptor and zero the port before
  // copying them.
  if (this == &other) return *this;
  const int duplicate = duplicateDescriptor(other.socketDescriptor);
  // Closes this object's old socket without a shutdown, so other duplicates of it stay connected.
  // It also clears serverPort, which is why the members are copied after it.
  closeSocket(false);
  cDataBaseSerializer::operator=(other);
  cOxLogger::operator=(other);
  socketDescriptor = duplicate;
  serverPort = other.serverPort;
  timeOutSeconds = other.timeOutSeconds;
  timeOutMicroseconds = other.timeOutMicroseconds;
  transmissionError = other.transmissionError;
  interfaceNames = other.interfaceNames;
  return *this;
}

// Closes without a shutdown, as a copy may still be using the same connection through its
// duplicate.
cDataBaseSockets::~cDataBaseSockets() {
  if (socketDescriptor >= 0) ::close(socketDescriptor);
}

// SOCK_CLOEXEC keeps the descriptor from leaking into programs started with exec.
returnCode cDataBaseSockets::createSocket(bool datagram, bool ipv6) {
  socketDescriptor = ::socket(ipv6 ? AF_INET6 : AF_INET, (datagram ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
  return socketDescriptor < 0 ? rc_failed : rc_ok;
}

// Can be called at any time, also without a socket, and succeeds either way.
returnCode cDataBaseSockets::closeSocket(bool shutdownFirst) {
  if (socketDescriptor >= 0) {
    // A shutdown ends the connection for every duplicate of the descriptor, while a close gives up
    // this one alone.
    if (shutdownFirst) ::shutdown(socketDescriptor, SHUT_RDWR);
    ::close(socketDescriptor);
  }
  // The number may be handed out again by the system at once; keeping it would make a later close
  // hit somebody else's descriptor.
  socketDescriptor = -1;
  serverPort = 0;
  return rc_ok;
}

// Binds on all IPv4 interfaces. Any failure, a port out of range included, closes the socket, so
// the caller has to create a new one before trying again.
bool cDataBaseSockets::bindToPort(int port, bool) {
  if (port < 0 || static_cast<unsigned long long>(port) > maximumPort) {
    closeSocket(false);
    return false;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (::bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    return true;
  }
  closeSocket(false);
  return false;
}

// Takes effect only when set before the bind. As with bindToPort(), a failure closes the socket.
bool cDataBaseSockets::enableReuseAddr() {
  const int on = 1;
  if (::setsockopt(socketDescriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0) return true;
  closeSocket(false);
  return false;
}

bool cDataBaseSockets::setBlocking() {
  // The flags are read first so that only O_NONBLOCK changes and the others stay as they were.
  const int flags = ::fcntl(socketDescriptor, F_GETFL);
  return flags >= 0 && ::fcntl(socketDescriptor, F_SETFL, flags & ~O_NONBLOCK) >= 0;
}

bool cDataBaseSockets::setNonBlocking() {
  const int flags = ::fcntl(socketDescriptor, F_GETFL);
  return flags >= 0 && ::fcntl(socketDescriptor, F_SETFL, flags | O_NONBLOCK) >= 0;
}

// Tells only that the descriptor is open; a connection whose peer has gone still passes.
bool cDataBaseSockets::checkIsAlive() const {
  struct stat status;
  return ::fstat(socketDescriptor, &status) == 0;
}

// Drops any socket held before. serverPort is set only once listen() has succeeded, so it stays 0
// after a failure.
returnCode cDataBaseSockets::startServer(unsigned long long port) {
  serverPort = 0;
  closeSocket(false);

  // Dual stack where the host has IPv6: no IPV6_V6ONLY, so IPv4 clients come
  // in as mapped addresses. No SO_REUSEADDR: a port in use must fail.
  int family = AF_INET6;
  socketDescriptor = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketDescriptor < 0) {
    family = AF_INET;
    socketDescriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  }
  if (socketDescriptor < 0) {
    noclMsg("socket() failed");
    return rc_failed;
  }

  // sockaddr_in6 is larger than sockaddr_in, so the one zeroed record serves both families.
  sockaddr_in6 address{};
  const uint16_t networkPort = htons(static_cast<uint16_t>(port));
  if (family == AF_INET6) {
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_any;
    address.sin6_port = networkPort;
  } else {
    auto* ipv4 = reinterpret_cast<sockaddr_in*>(&address);
    ipv4->sin_family = AF_INET;
    ipv4->sin_addr.s_addr = htonl(INADDR_ANY);
    ipv4->sin_port = networkPort;
  }
  if (::bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    noclMsg("bind() failed");
    errorMsg("Could not bind the server to the port " + std::to_string(port) +
             ". This port might not be available.");
    closeSocket(false);
    return rc_failed;
  }
  if (::listen(socketDescriptor, 10) != 0) {
    noclMsg("listen() failed");
    closeSocket(false);
    return rc_failed;
  }
  noclMsg("Ready for client connect().");
  serverPort = port;
  return rc_ok;
}

// Takes the first port of the range, both ends included, that can be bound: with 8000 to 8002 and
// 8000 in use, the server ends up on 8001.
returnCode cDataBaseSockets::startServer(unsigned long long first, unsigned long long last) {
  if (first > last) return rc_failed;
  for (unsigned long long port = first;; ++port) {
    if (startServer(port) == rc_ok) return rc_ok;
    // The end is tested before the increment, so a last equal to the type's maximum cannot wrap
    // round into an endless loop.
    if (port == last) return rc_failed;
  }
}

returnCode cDataBaseSockets::acceptOperator(int& descriptor) {
  descriptor = ::accept4(socketDescriptor, nullptr, nullptr, SOCK_CLOEXEC);
  return descriptor < 0 ? rc_failed : rc_ok;
}

// The outputs are reset first, so a failure leaves -1, an empty address and port 0. The caller
// owns the descriptor returned.
returnCode cDataBaseSockets::acceptOperator(int& descriptor, std::string& address, unsigned& port) {
  descriptor = -1;
  address.clear();
  port = 0;
  const int accepted = ::accept4(socketDescriptor, nullptr, nullptr, SOCK_CLOEXEC);
  if (accepted < 0) {
    noclMsg("accept() failed");
    return rc_failed;
  }
  sockaddr_in6 peer{};
  socklen_t length = sizeof peer;
  // A peer whose address cannot be read is still accepted, with an empty address and port 0.
  if (::getpeername(accepted, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
    getPortAndIp(reinterpret_cast<const sockaddr*>(&peer), address, port);
  }
  noclMsg("New socket to " + address + ", port " + std::to_string(port) + ".");
  descriptor = accepted;
  return rc_ok;
}

// Waits no longer than the time-out for a client; with a time-out of 0 it looks once and fails if
// none is pending.
returnCode cDataBaseSockets::wait(int& descriptor, std::string& address, unsigned& port) {
  if (!waitForSelectRead()) return rc_failed;
  return acceptOperator(descriptor, address, port);
}

// Any family but AF_INET is read as IPv6, so the record must be large enough for a sockaddr_in6
// then. An IPv4 client of a dual-stack server shows up in the mapped form, beginning with
// "::ffff:".
void cDataBaseSockets::getPortAndIp(const sockaddr* record, std::string& address, unsigned& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (record->sa_family == AF_INET) {
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(record);
    port = ntohs(ipv4->sin_port);
    ::inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text);
    address = text;
    return;
  }
  const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(record);
  if (::inet_ntop(AF_INET6, &ipv6->sin6_addr, text, sizeof text) != nullptr) {
    address = text;
    port = ntohs(ipv6->sin6_port);
  }
}

returnCode cDataBaseSockets::connectToSocket(std::string host, unsigned long long port) {
  if (host.empty()) host = "localhost";
  const returnCode result = connectToSocketImpl(host, port);
  if (result == rc_ok) return rc_ok;

  // The local machine gets a second try under its other name, since the name and the numeric
  // address may resolve to different families. connectFailure then describes the second try.
  std::string other;
  if (host == "localhost") {
    other = "127.0.0.1";
  } else if (host == "127.0.0.1" || host == getLocalHostName()) {
    other = "localhost";
  } else {
    return result;
  }
  return connectToSocketImpl(other, port);
}

// Stops at the first port that accepts, and writes port only then. An empty range, first above
// last, tries nothing but still closes the socket held.
returnCode cDataBaseSockets::connectToSocket(const std::string& host, unsigned long long first,
                                             unsigned long long last, unsigned long long& port) {
  if (first <= last) {
    for (unsigned long long candidate = first;; ++candidate) {
      if (connectToSocket(host, candidate) == rc_ok) {
        port = candidate;
        return rc_ok;
      }
      if (candidate == last) break;
    }
  }
  closeSocket(false);
  return rc_failed;
}

returnCode cDataBaseSockets::connectToSocketImpl(const std::string& host, unsigned long long port) {
  closeSocket(false);
  const std::string service = std::to_string(port);

  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = 0;
  hints.ai_family = AF_UNSPEC;
  // Only the outcome of the parse matters; the bytes are thrown away, and the buffer is sized for
  // the longer IPv6 form.
  unsigned char numeric[sizeof(in6_addr)];
  if (::inet_pton(AF_INET, host.c_str(), numeric) == 1) {
    hints.ai_family = AF_INET;
    // A numeric host is only parsed by getaddrinfo, so no name server is asked.
    hints.ai_flags = AI_NUMERICHOST;
  } else if (::inet_pton(AF_INET6, host.c_str(), numeric) == 1) {
    hints.ai_family = AF_INET6;
    hints.ai_flags = AI_NUMERICHOST;
  }

  connectFailure.clear();
  addrinfo* found = nullptr;
  const int code = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
  if (code != 0) {
    connectFailure = std::string("host not found: ") + ::gai_strerror(code);
    noclMsg(std::string("Host not found --> ") + ::gai_strerror(code));
    if (code == EAI_SYSTEM) noclMsg("getaddrinfo() failed");
    return rc_failed;
  }
  // Frees the list on every return below.
  const std::unique_ptr<addrinfo, addrinfoRelease> list(found);

  socketDescriptor = ::socket(list->ai_family, list->ai_socktype | SOCK_CLOEXEC, list->ai_protocol);
  if (socketDescriptor < 0) {
    connectFailure = getErrorMessageAndCode();
    noclMsg("socket() failed");
    return rc_failed;
  }
  // Only a socket with a time-out takes the non-blocking way; otherwise connect() blocks for as
  // long as the system lets it.
  const bool connected =
      hasTimeOut() ? connectNonBlocking(*list) == rc_ok : connectOperator(*list);
  if (connected) {
    connectFailure.clear();
    return rc_ok;
  }
  // Fills in a reason where the steps above failed without setting one, as when the socket's mode
  // could not be changed.
  if (connectFailure.empty()) connectFailure = getErrorMessageAndCode();
  noclMsg("connect() failed");
  closeSocket(false);
  return rc_failed;
}

bool cDataBaseSockets::connectOperator(const addrinfo& address) {
  if (::connect(socketDescriptor, address.ai_addr, address.ai_addrlen) == 0) return true;
  // EINPROGRESS is the normal answer of a non-blocking connect: the attempt goes on and is waited
  // for below.
  if (errno != EINPROGRESS) {
    connectFailure = getErrorMessageAndCode();
    noclMsg("Connect() failed with code " + connectFailure);
    return false;
  }
  if (!waitForSelectWrite()) {
    connectFailure = "no connection within " + std::to_string(getTimeOutMs()) + " ms";
    return false;
  }
  // A socket becomes writable when the attempt ends, in success or failure alike; SO_ERROR tells
  // which, with 0 for connected.
  int pending = 0;
  socklen_t length = sizeof pending;
  if (::getsockopt(socketDescriptor, SOL_SOCKET, SO_ERROR, &pending, &length) != 0) {
    noclMsg("Error in getsockopt() " + getErrorMessageAndCode());
    return false;
  }
  if (pending == 0) return true;
  connectFailure = std::to_string(pending) + " - " + std::strerror(pending);
  noclMsg("Error in delayed connection() " + std::to_string(pending) + " - " +
          std::strerror(pending));
  return false;
}

// Non-blocking mode must come first, or connect() would block past the time-out; blocking mode is
// restored so that later sends and receives wait as usual. After a failure the mode is left as it
// is, because connectToSocketImpl() closes the socket.
returnCode cDataBaseSockets::connectNonBlocking(const addrinfo& address) {
  if (!setNonBlocking()) return rc_failed;
  if (!connectOperator(address)) return rc_failed;
  if (!setBlocking()) return rc_failed;
  return rc_ok;
}

bool cDataBaseSockets::waitForSelectRead() { return waitForSelect(false); }

bool cDataBaseSockets::waitForSelectWrite() { return waitForSelect(true); }

// poll() rather than select(): select cannot watch descriptors of 1024 and
// more. The events map to select's sets: POLLPRI is its exception set, and
// hang-up and error count as ready, so the following call reports them.
bool cDataBaseSockets::waitForSelect(bool forWrite) {
  if (socketDescriptor < 0) {
    errno = EBADF;
    noclMsg("Select() failed with code " + getErrorMessageAndCode());
    return false;
  }
  pollfd watched{};
  watched.fd = socketDescriptor;
  watched.events = static_cast<short>((forWrite ? POLLOUT : POLLIN) | POLLPRI);
  int ready;
  // A signal restarts the wait with the full time-out, so interruptions can lengthen the total.
  do {
    ready = ::poll(&watched, 1, static_cast<int>(getTimeOutMs()));
  } while (ready < 0 && errno == EINTR);
  // poll() reports a closed descriptor as a ready one with POLLNVAL, not as an error; here it
  // becomes a failure with EBADF.
  if (ready > 0 && (watched.revents & POLLNVAL)) {
    errno = EBADF;
    ready = -1;
  }
  if (ready < 0) {
    noclMsg("Select() failed with code " + getErrorMessageAndCode());
    return false;
  }
  if (ready == 0) {
    noclMsg("Select() : timeout occurred");
    return false;
  }
  // Urgent data makes the wait fail, even when ordinary data is ready as well.
  if (watched.revents & POLLPRI) {
    noclMsg("Select() received error");
    return false;
  }
  const short wanted = forWrite ? POLLOUT : (POLLIN | POLLHUP);
  return (watched.revents & (wanted | POLLERR)) != 0;
}

returnCode cDataBaseSockets::transmit(const char* data, unsigned long long n) {
  transmissionError = 0;
  if (socketDescriptor < 0) return rc_failed;
  unsigned long long sent = 0;
  // send() may take only part of the data: of 10 bytes it may take 4, and the next round sends 6
  // from data + 4. With n of 0 nothing is sent and the result is rc_ok.
  while (sent < n) {
    // MSG_NOSIGNAL turns a write to a closed connection into EPIPE, code 18, where SIGPIPE would
    // otherwise end the process by default.
    const ssize_t count = ::send(socketDescriptor, data + sent, n - sent, MSG_NOSIGNAL);
    if (count < 0) {
      transmissionError = transmissionErrorCode(errno);
      noclMsg("send() failed");
      return rc_failed;
    }
    sent += static_cast<unsigned long long>(count);
    if (sent < n) {
      noclMsg("send() transmitted only " + std::to_string(count) + " of " + std::to_string(n) +
              " bytes.");
    }
  }
  return rc_ok;
}

returnCode cDataBaseSockets::transmit() { return transmit(bufferStart, size()); }

returnCode cDataBaseSockets::receiveInto(char* destination, unsigned long long room, bool wait,
                                         unsigned long long& count) {
  count = 0;
  // Any false from the wait, a poll error included, is returned as rc_timeout. Without a time-out,
  // or with wait false, recv() is called directly.
  if (wait && hasTimeOut() && !waitForSelectRead()) {
    noclMsg("recv() timeout");
    return rc_timeout;
  }
  const int received = receiveOperator(destination, room);
  if (received < 0) {
    noclMsg("recv() failed");
    return rc_failed;
  }
  // On a stream, rc_ok with a count of 0 for a non-empty room means that the peer has closed its
  // side.
  count = static_cast<unsigned long long>(received);
  return rc_ok;
}

int cDataBaseSockets::receiveOperator(char* destination, unsigned long long n) {
  // The count must fit the int result.
  if (n > static_cast<unsigned long long>(INT_MAX)) n = INT_MAX;
  return static_cast<int>(::recv(socketDescriptor, destination, n, 0));
}

// Sends the whole buffer as one datagram to a dotted IPv4 address; host names are not looked up.
bool cDataBaseSockets::sendDataTo(const std::string& address, int port) {
  if (port < 0 || static_cast<unsigned long long>(port) > maximumPort) return false;
  uint32_t host = 0;
  if (!checkIsDottedIpv4(address, &host)) return false;
  sockaddr_in target{};
  target.sin_addr.s_addr = htonl(host);
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<uint16_t>(port));
  return ::sendto(socketDescriptor, bufferStart, size(), 0, reinterpret_cast<const sockaddr*>(&target),
                  sizeof target) != -1;
}

bool cDataBaseSockets::receiveDataFrom(unsigned long long& sender) {
  unsigned senderPort = 0;
  return receiveDataFrom(sender, senderPort);
}

// Receives one datagram into the object's own buffer, replacing what it held. The sender's address
// and port are returned in host byte order, and both are 0 on failure.
bool cDataBaseSockets::receiveDataFrom(unsigned long long& sender, unsigned& senderPort) {
  sender = 0;
  senderPort = 0;
  emptyBuffer();
  try {
    resizeBuffer(1024);
  } catch (const std::exception&) {
    return false;
  }
  sockaddr_in from{};
  socklen_t length = sizeof from;
  const ssize_t n = ::recvfrom(socketDescriptor, bufferStart, allocatedSize, 0,
                               reinterpret_cast<sockaddr*>(&from), &length);
  if (n == -1) return false;
  // recvfrom() wrote into the memory directly, so the end of the content has to be set by hand.
  writeEnd = bufferStart + n;
  sender = ntohl(from.sin_addr.s_addr);
  senderPort = ntohs(from.sin_port);
  return true;
}

// Microseconds are rounded up: 2 s and 1500 us give 2002 ms, and 1 us gives 1 ms, not 0, which
// would make poll() return at once. The cap keeps the value within poll()'s int argument.
unsigned cDataBaseSockets::getTimeOutMs() const {
  long long milliseconds = 0;
  if (timeOutSeconds > 0) milliseconds = static_cast<long long>(timeOutSeconds) * 1000;
  if (timeOutMicroseconds > 0) {
    milliseconds += (static_cast<long long>(timeOutMicroseconds) + 999) / 1000;
  }
  if (milliseconds > INT_MAX) milliseconds = INT_MAX;
  return static_cast<unsigned>(milliseconds);
}

// hostOrder may be null when only the check is wanted, and is written only on success.
bool cDataBaseSockets::checkIsDottedIpv4(const std::string& text, uint32_t* hostOrder) {
  // A NUL inside the text would end it early for inet_pton.
  if (text.find('\0') != std::string::npos) return false;
  in_addr address{};
  if (::inet_pton(AF_INET, text.c_str(), &address) != 1) return false;
  if (hostOrder != nullptr) *hostOrder = ntohl(address.s_addr);
  return true;
}

std::string cDataBaseSockets::getErrorMessageAndCode() {
  // errno is saved first, since building the string could change it; callers must likewise come
  // here before another call overwrites it.
  const int error = errno;
  return std::to_string(error) + " - " + std::strerror(error);
}

}  // namespace ox3
