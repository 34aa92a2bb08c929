#include "base/sockets/socketPeerOwner.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/files/fileContents.h"
#include "base/sockets/tcpSocketTable.h"

namespace ox3::socketPeerOwner {

namespace {

using tcpSocketTable::sEndpoint;

// The tables of this network namespace's TCP sockets; an IPv4 connection
// that a dual-stack socket holds stands in the IPv6 one.
constexpr std::array<const char*, 2> tcpTables = {"/proc/net/tcp", "/proc/net/tcp6"};
// The address bytes of an IPv4 address within its mapped IPv6 form, and
// the first byte of IPv4's loopback range 127.0.0.0/8.
constexpr size_t mappedIpv4Start = 12;
constexpr std::uint8_t ipv4LoopbackNet = 127;
// Between looks at a socket not yet taken: the first pause and the longest.
constexpr std::chrono::milliseconds firstPause{1};
constexpr std::chrono::milliseconds longestPause{50};
// A user entry's texts when the system names no size for them.
constexpr size_t userEntryRoom = 16384;
constexpr size_t userEntryRoomLimit = 1 << 20;

std::optional<sEndpoint> endpointOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    std::array<std::uint8_t, 4> bytes;
    std::memcpy(bytes.data(), &in.sin_addr, bytes.size());
    return sEndpoint::ipv4(bytes, ntohs(in.sin_port));
  }
  if (address.ss_family == AF_INET6) {
    const auto& in = reinterpret_cast<const sockaddr_in6&>(address);
    std::array<std::uint8_t, 16> bytes;
    std::memcpy(bytes.data(), &in.sin6_addr, bytes.size());
    return sEndpoint::ipv6(bytes, ntohs(in.sin6_port));
  }
  return std::nullopt;
}

bool isLoopback(const sEndpoint& end) {
  const std::array<std::uint8_t, 16>& bytes = end.address;
  const sEndpoint mappedPrefix = sEndpoint::ipv4({0, 0, 0, 0}, 0);
  if (std::equal(bytes.begin(), bytes.begin() + mappedIpv4Start, mappedPrefix.address.begin()))
    return bytes[mappedIpv4Start] == ipv4LoopbackNet;
  std::array<std::uint8_t, 16> ipv6Loopback{};
  ipv6Loopback.back() = 1;
  return bytes == ipv6Loopback;
}

struct ifaddrsRelease {
  void operator()(ifaddrs* list) const { ::freeifaddrs(list); }
};

// Whether an interface of this machine has the address; a list that
// cannot be had counts the address in, so that its socket is looked for.
bool isOwnInterfaceAddress(const sEndpoint& end) {
  ifaddrs* found = nullptr;
  if (::getifaddrs(&found) != 0) return true;
  const std::unique_ptr<ifaddrs, ifaddrsRelease> list(found);
  for (const ifaddrs* item = found; item != nullptr; item = item->ifa_next) {
    if (item->ifa_addr == nullptr) continue;
    sockaddr_storage address{};
    const size_t size = item->ifa_addr->sa_family == AF_INET    ? sizeof(sockaddr_in)
                        : item->ifa_addr->sa_family == AF_INET6 ? sizeof(sockaddr_in6)
                                                                : 0;
    if (size == 0) continue;
    std::memcpy(&address, item->ifa_addr, size);
    const std::optional<sEndpoint> own = endpointOf(address);
    if (own && own->address == end.address) return true;
  }
  return false;
}

// Our end or the peer's, as getsockname or getpeername gives it.
template <typename asker>
std::optional<sEndpoint> askEnd(int descriptor, asker&& ask) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (ask(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) return std::nullopt;
  return endpointOf(address);
}

sPeerOwner unknown(std::string why) {
  sPeerOwner owner;
  owner.place = pp_unknown;
  owner.why = std::move(why);
  return owner;
}

}  // namespace

sPeerOwner lookUp(int descriptor) {
  const std::optional<sEndpoint> ours = askEnd(descriptor, ::getsockname);
  const std::optional<sEndpoint> peer = askEnd(descriptor, ::getpeername);
  if (!ours || !peer) return unknown(std::string("the connection's ends cannot be had: ") + std::strerror(errno));
  if (!isLoopback(*peer) && !isOwnInterfaceAddress(*peer)) {
    sPeerOwner owner;
    owner.place = pp_elsewhere;
    return owner;
  }
  bool readAny = false;
  for (const char* table : tcpTables) {
    const std::optional<std::string> text = fileContents::read(table);
    if (!text) continue;
    readAny = true;
    const std::optional<tcpSocketTable::sEntry> entry = tcpSocketTable::findConnection(*text, *peer, *ours);
    if (!entry) continue;
    sPeerOwner owner;
    owner.place = entry->inode == 0 ? pp_untaken : pp_owned;
    owner.uid = static_cast<uid_t>(entry->uid);
    return owner;
  }
  if (!readAny) return unknown(std::string(tcpTables[0]) + " and " + tcpTables[1] + " cannot be read");
  return unknown(std::string("no socket in ") + tcpTables[0] + " or " + tcpTables[1] + " is its end");
}

sPeerOwner awaitOwner(int descriptor, std::chrono::milliseconds longest, const std::function<bool()>& stopped) {
  const auto deadline = std::chrono::steady_clock::now() + longest;
  std::chrono::milliseconds pause = firstPause;
  for (;;) {
    sPeerOwner owner = lookUp(descriptor);
    if (owner.place != pp_untaken || stopped() || std::chrono::steady_clock::now() >= deadline) return owner;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, longestPause);
  }
}

bool mayServe(const sPeerOwner& owner, uid_t user) {
  if (owner.place == pp_elsewhere) return true;
  return owner.place == pp_owned && (owner.uid == user || owner.uid == 0);
}

std::string userText(uid_t uid) {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> room(suggested > 0 ? static_cast<size_t>(suggested) : userEntryRoom);
  passwd entry{};
  passwd* found = nullptr;
  int code = 0;
  while ((code = ::getpwuid_r(uid, &entry, room.data(), room.size(), &found)) == ERANGE &&
         room.size() < userEntryRoomLimit)
    room.resize(room.size() * 2);
  const std::string number = "uid " + std::to_string(uid);
  if (code != 0 || found == nullptr) return number;
  return "user \"" + std::string(found->pw_name) + "\" (" + number + ")";
}

}  // namespace ox3::socketPeerOwner
