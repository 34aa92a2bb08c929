// The command dialogue's owner decision: whose program is at the other end
// of a descriptor (lookUp) and whether such a peer may steer a program of a
// given user (mayServe). The first byte chooses the descriptor: a loopback
// connection to an address of 127.0.0.0/8 (the next three bytes) that its
// listener has taken or not yet, the same over ::1, or a descriptor that is
// no connected socket (a pipe, a socket never connected, a pair of local
// sockets, a closed number). The rest gives a found peer of its own (place,
// owner, user) for the decision alone.
//
// Whatever the descriptor, the look answers: a connection of this process
// is a socket of this machine, its peer's owner this process's user once
// taken and untaken before; anything else is unknown, with why. Only a
// peer of another machine, or a program of the user's own or root's, is
// served.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/sockets/socketPeerOwner.h"

namespace {

namespace owner = ox3::socketPeerOwner;

enum descriptorKind : uint8_t {
  dk_taken_v4,
  dk_untaken_v4,
  dk_taken_v6,
  dk_untaken_v6,
  dk_pipe,
  dk_unconnected,
  dk_local_pair,
  dk_closed,
  dk_count
};

// A descriptor closed with the scope; a connection is reset on close, so
// that the runs leave no ports waiting behind them.
class cDescriptor {
 public:
  explicit cDescriptor(int fd = -1) : mFd(fd) {}
  ~cDescriptor() {
    if (mFd < 0) return;
    const linger reset{1, 0};
    ::setsockopt(mFd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(mFd);
  }
  cDescriptor(const cDescriptor&) = delete;
  cDescriptor& operator=(const cDescriptor&) = delete;
  int get() const { return mFd; }
  void reset(int fd) {
    cDescriptor old(mFd);
    mFd = fd;
  }

 private:
  int mFd;
};

// A listener on the address, port chosen by the system, and a client
// connected to it; false where the address cannot be had here.
bool connectThroughLoopback(sockaddr_storage& where, socklen_t size, cDescriptor& listener,
                            cDescriptor& client) {
  listener.reset(::socket(where.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
  auto* address = reinterpret_cast<sockaddr*>(&where);
  if (listener.get() < 0 || ::bind(listener.get(), address, size) != 0 || ::listen(listener.get(), 1) != 0 ||
      ::getsockname(listener.get(), address, &size) != 0)
    return false;
  client.reset(::socket(where.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
  return client.get() >= 0 && ::connect(client.get(), address, size) == 0;
}

// The look at a connection of this process, taken by its listener or not.
void checkLoopbackConnection(const uint8_t* data, size_t size, descriptorKind kind) {
  sockaddr_storage where{};
  socklen_t length = sizeof(sockaddr_in);
  if (kind == dk_taken_v4 || kind == dk_untaken_v4) {
    auto& v4 = reinterpret_cast<sockaddr_in&>(where);
    v4.sin_family = AF_INET;
    // 127.0.0.0/8, neither its first nor its last address.
    const uint8_t address[4] = {127, size > 1 ? data[1] : uint8_t{0}, size > 2 ? data[2] : uint8_t{0},
                                static_cast<uint8_t>(size > 3 && data[3] != 0 && data[3] != 255 ? data[3] : 1)};
    std::memcpy(&v4.sin_addr, address, sizeof address);
  } else {
    auto& v6 = reinterpret_cast<sockaddr_in6&>(where);
    v6.sin6_family = AF_INET6;
    v6.sin6_addr = in6addr_loopback;
    length = sizeof(sockaddr_in6);
  }
  cDescriptor listener, client, taken;
  if (!connectThroughLoopback(where, length, listener, client)) return;
  const bool take = kind == dk_taken_v4 || kind == dk_taken_v6;
  if (take) taken.reset(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
  if (take && taken.get() < 0) return;
  const owner::sPeerOwner found = owner::lookUp(client.get());
  if (found.place != (take ? owner::pp_owned : owner::pp_untaken)) std::abort();
  if (take && (found.uid != ::geteuid() || !owner::mayServe(found, ::geteuid()))) std::abort();
  if (!take && owner::mayServe(found, found.uid)) std::abort();
  // The listener's end sees this process's client, held from the start.
  if (take) {
    const owner::sPeerOwner back = owner::lookUp(taken.get());
    if (back.place != owner::pp_owned || back.uid != ::geteuid()) std::abort();
  }
}

// A descriptor that is no connected TCP socket: nothing is found, and
// nobody is served through it.
void checkNoConnection(descriptorKind kind) {
  cDescriptor first, second;
  int pair[2] = {-1, -1};
  if (kind == dk_pipe && ::pipe2(pair, O_CLOEXEC) != 0) return;
  if (kind == dk_local_pair && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return;
  if (kind == dk_unconnected) pair[0] = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  first.reset(pair[0]);
  second.reset(pair[1]);
  const int looked = kind == dk_closed ? -1 : first.get();
  const owner::sPeerOwner found = owner::lookUp(looked);
  if (found.place != owner::pp_unknown || found.why.empty()) std::abort();
  if (owner::mayServe(found, found.uid) || owner::mayServe(found, 0)) std::abort();
}

uid_t uidAt(const uint8_t* data, size_t size, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4 && at + i < size; ++i) value |= static_cast<uint32_t>(data[at + i]) << (8 * i);
  return static_cast<uid_t>(value);
}

// The decision alone, on a found peer the input makes.
void checkDecision(const uint8_t* data, size_t size) {
  constexpr size_t start = 4;
  if (size <= start) return;
  owner::sPeerOwner found;
  found.place = static_cast<owner::peerPlace>(data[start] % (owner::pp_unknown + 1));
  found.uid = uidAt(data, size, start + 1);
  const uid_t user = uidAt(data, size, start + 5);
  const bool served = found.place == owner::pp_elsewhere ||
                      (found.place == owner::pp_owned && (found.uid == user || found.uid == 0));
  if (owner::mayServe(found, user) != served) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto kind = static_cast<descriptorKind>(data[0] % dk_count);
  if (kind <= dk_untaken_v6) {
    checkLoopbackConnection(data, size, kind);
  } else {
    checkNoConnection(kind);
  }
  checkDecision(data, size);
  return 0;
}
