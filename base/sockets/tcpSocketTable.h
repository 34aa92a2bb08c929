#ifndef OX_BASE_SOCKETS_TCPSOCKETTABLE_H
#define OX_BASE_SOCKETS_TCPSOCKETTABLE_H

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The kernel's tables of this machine's TCP sockets, /proc/net/tcp and
// /proc/net/tcp6, read from their text: a line of column names, then one
// line a socket,
//   "sl: LOCAL REMOTE st tx_queue:rx_queue tr:when retrnsmt uid timeout inode ..."
// where an end is its address in hex, each 32-bit word of it as this host
// stores it (8 digits for IPv4, 32 for IPv6), ':' and the port in 4 hex
// digits. Only the text is read here, so any bytes are safe to hand in.
namespace ox3::tcpSocketTable {

// One end of a connection. An IPv4 address is kept as the IPv6 address
// that maps it (::ffff:a.b.c.d), the form tcp6 shows it in when a
// dual-stack socket holds it, so that the ends of both tables compare alike.
struct sEndpoint {
  std::array<std::uint8_t, 16> address{};
  std::uint16_t port = 0;

  // The address's bytes in network order.
  static sEndpoint ipv4(const std::array<std::uint8_t, 4>& address, std::uint16_t port);
  static sEndpoint ipv6(const std::array<std::uint8_t, 16>& address, std::uint16_t port);
  bool operator==(const sEndpoint&) const = default;
};

// The kernel's numbers of a TCP socket's state, as the "st" column gives them.
enum tcpState : unsigned { ts_established = 0x01, ts_listen = 0x0A };

struct sEntry {
  sEndpoint local;
  sEndpoint remote;
  unsigned state = 0;
  // Whose the socket is: the user of the program that made it, or that
  // took it from its listening socket.
  std::uint32_t uid = 0;
  // 0 while no program holds the socket: a connection its listener has not
  // accepted yet, or one whose program closed it; its uid then tells of no
  // program that reads it.
  std::uint64_t inode = 0;
};

// Every line that reads as a socket's, in the table's order; the line of
// column names, and any line cut short or not of that form, are skipped.
std::vector<sEntry> readTable(std::string_view text);

// The first socket of the table whose own end is `local` and whose other
// end is `remote`.
std::optional<sEntry> findConnection(std::string_view text, const sEndpoint& local, const sEndpoint& remote);

}  // namespace ox3::tcpSocketTable

#endif  // OX_BASE_SOCKETS_TCPSOCKETTABLE_H
