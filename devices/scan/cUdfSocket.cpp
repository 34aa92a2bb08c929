#include "devices/scan/cUdfSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "base/text/cOxString.h"

namespace ox3 {

namespace {

constexpr unsigned kReceiveCapacity = 1024;
constexpr int kLargestPort = 65535;

sockaddr_in makeAddress(unsigned long long ip, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(static_cast<uint32_t>(ip & 0xFFFFFFFFu));
  address.sin_port = htons(static_cast<uint16_t>(port));
  return address;
}

}  // namespace

cUdfSocket::~cUdfSocket() { closeSocket(); }

bool cUdfSocket::createSocket() {
  closeSocket();
  mDescriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (mDescriptor < 0) mDescriptor = -1;
  return checkIsOpen();
}

bool cUdfSocket::openSocket(int port, bool nonBlocking) {
  if (!createSocket()) return false;
  mPort = port;
  const sockaddr_in local = makeAddress(INADDR_ANY, port);
  bool ok = ::bind(mDescriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
  if (ok && nonBlocking) {
    const int flags = ::fcntl(mDescriptor, F_GETFL, 0);
    ok = flags >= 0 && ::fcntl(mDescriptor, F_SETFL, flags | O_NONBLOCK) == 0;
    if (ok) mFlagBlocking = false;
  }
  if (!ok) closeSocket();
  return ok;
}

bool cUdfSocket::closeSocket() {
  if (mDescriptor >= 0) ::close(mDescriptor);
  mDescriptor = -1;
  mPort = 0;
  mFlagBlocking = true;
  return true;
}

bool cUdfSocket::sendData(unsigned long long ip, int port) {
  // A port beyond 16 bits would be cut to another one.
  if (!checkIsOpen() || port <= 0 || port > kLargestPort) return false;
  const sockaddr_in target = makeAddress(ip, port);
  const ssize_t sent = ::sendto(mDescriptor, mBuffer.data(), mBuffer.length(), 0,
                                reinterpret_cast<const sockaddr*>(&target), sizeof target);
  return sent >= 0;
}

bool cUdfSocket::sendData(const std::string& ip, int port) {
  return sendData(stringToIntIp(ip), port);
}

bool cUdfSocket::receiveData(unsigned long long& ip) {
  ip = 0;
  mBuffer.clear();
  if (mBuffer.capacity() < kReceiveCapacity) {
    const unsigned missing = kReceiveCapacity - mBuffer.capacity();
    mBuffer.resize(missing > 15 ? kReceiveCapacity : mBuffer.capacity() + 16);
  }
  if (!checkIsOpen()) return false;
  sockaddr_in sender{};
  socklen_t length = sizeof sender;
  const ssize_t received = ::recvfrom(mDescriptor, mBuffer.data(), mBuffer.capacity(), 0,
                                      reinterpret_cast<sockaddr*>(&sender), &length);
  if (received < 0) return false;
  mBuffer.setLength(static_cast<size_t>(received));
  ip = ntohl(sender.sin_addr.s_addr);
  return true;
}

unsigned long long cUdfSocket::stringToIntIp(const std::string& text) {
  std::vector<cOxString> fields;
  cOxString(text).splitString(fields, '.');
  if (fields.size() != 4) return 0;
  unsigned long long ip = 0;
  for (const cOxString& field : fields) {
    unsigned long long octet = 0;
    if (!field.toUint64(octet) || octet > 255) return 0;
    ip = ip * 256 + octet;
  }
  return ip;
}

std::string cUdfSocket::intIpToString(unsigned long long ip) {
  return std::to_string((ip >> 24) & 0xFF) + "." + std::to_string((ip >> 16) & 0xFF) + "." +
         std::to_string((ip >> 8) & 0xFF) + "." + std::to_string(ip & 0xFF);
}

}  // namespace ox3
