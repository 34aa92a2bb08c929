#ifndef OX_BASE_SOCKETS_SOCKETPEEROWNER_H
#define OX_BASE_SOCKETS_SOCKETPEEROWNER_H

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

// Whose program is at the other end of a connected TCP socket, when that
// end is a socket of this machine: a loopback address (127.0.0.0/8, ::1,
// either mapped into IPv6) or an address of one of its interfaces. The
// kernel's tables of TCP sockets (/proc/net/tcp, /proc/net/tcp6, read by
// base/sockets/tcpSocketTable.h) show that socket with its end and ours
// swapped, and its owner: the user of the program that took it from its
// listening socket.
namespace ox3::socketPeerOwner {

enum peerPlace {
  pp_elsewhere,  // another machine's: no table here shows it
  pp_owned,      // a socket of this machine that a program holds; uid tells whose
  pp_untaken,    // a socket of this machine that no program holds yet (its listener has not accepted it)
  pp_unknown,    // a socket of this machine that could not be found; why says what failed
};

struct sPeerOwner {
  peerPlace place = pp_unknown;
  uid_t uid = 0;
  std::string why;
};

// One look, for a connected socket's descriptor.
sPeerOwner lookUp(int descriptor);

// Looks until the peer's socket is no longer untaken, `longest` has passed
// or stopped() is true, whichever comes first; the last look is returned.
sPeerOwner awaitOwner(int descriptor, std::chrono::milliseconds longest, const std::function<bool()>& stopped);

// Whether a peer so found may steer a program that runs as `user`: one of
// another machine, which cannot be looked at, or a program of that user's
// own or root's.
bool mayServe(const sPeerOwner& owner, uid_t user);

// "user "NAME" (uid N)", or "uid N" for a number no user of this machine has.
std::string userText(uid_t uid);

}  // namespace ox3::socketPeerOwner

#endif  // OX_BASE_SOCKETS_SOCKETPEEROWNER_H
