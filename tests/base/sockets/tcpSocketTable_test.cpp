// The kernel's tables of TCP sockets read back for real connections on
// the loopback: both ends of each, as getsockname and getpeername give
// them, their state, and their inodes as fstat gives them.
#include "base/sockets/tcpSocketTable.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/files/fileContents.h"
#include "tests/base/sockets/socketPeerTestSupport.h"

namespace tcpSocketTableTest {

namespace table = ox3::tcpSocketTable;
using table::sEndpoint;
using ox3::test::cLoopbackListener;

// An end as the socket calls give it: bytes in network order.
sEndpoint endOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    std::array<std::uint8_t, 4> bytes;
    std::memcpy(bytes.data(), &in.sin_addr, 4);
    return sEndpoint::ipv4(bytes, ntohs(in.sin_port));
  }
  const auto& in = reinterpret_cast<const sockaddr_in6&>(address);
  std::array<std::uint8_t, 16> bytes;
  std::memcpy(bytes.data(), &in.sin6_addr, 16);
  return sEndpoint::ipv6(bytes, ntohs(in.sin6_port));
}

sEndpoint ownEnd(int fd) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
  return endOf(address);
}

sEndpoint otherEnd(int fd) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  EXPECT_EQ(::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
  return endOf(address);
}

std::uint64_t inodeOf(int fd) {
  struct stat status {};
  EXPECT_EQ(::fstat(fd, &status), 0);
  return status.st_ino;
}

// Both tables as one text: the second's line of column names reads as no socket.
std::string bothTables() {
  return ox3::fileContents::read("/proc/net/tcp").value_or("") + ox3::fileContents::read("/proc/net/tcp6").value_or("");
}

// A connection that must be made here.
int connectTo(const std::string& address, uint16_t port) {
  const int fd = ox3::test::connectTo(address, port);
  EXPECT_GE(fd, 0) << "no connection to " << address << ":" << port;
  return fd;
}

TEST(tcpSocketTable, RealConnectionsAreFoundByTheirEndsWithTheirStateOwnerAndInode) {
  struct row {
    const char* what;
    const char* listenOn;
    const char* connectTo;
  };
  const std::vector<row> rows = {
      {"IPv4", "127.0.0.3", "127.0.0.3"},
      {"IPv6", "::1", "::1"},
      // An IPv6 socket holds the IPv4 connection: tcp6 shows its ends mapped.
      {"IPv4 mapped", "::ffff:127.0.0.4", "127.0.0.4"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const cLoopbackListener listener(r.listenOn);
    ASSERT_GE(listener.fd, 0);
    const int client = connectTo(r.connectTo, listener.port);
    ASSERT_GE(client, 0);
    const sEndpoint clientEnd = ownEnd(client), serverEnd = otherEnd(client);

    // Not accepted yet: in the table, but no program holds it.
    std::optional<table::sEntry> server = table::findConnection(bothTables(), serverEnd, clientEnd);
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(server->state, table::ts_established);
    EXPECT_EQ(server->inode, 0u);

    const int accepted = ::accept(listener.fd, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    const std::string text = bothTables();
    server = table::findConnection(text, serverEnd, clientEnd);
    ASSERT_TRUE(server.has_value());
    EXPECT_EQ(server->local, ownEnd(accepted));
    EXPECT_EQ(server->inode, inodeOf(accepted));
    EXPECT_EQ(server->uid, ::geteuid());
    const std::optional<table::sEntry> ours = table::findConnection(text, clientEnd, serverEnd);
    ASSERT_TRUE(ours.has_value());
    EXPECT_EQ(ours->inode, inodeOf(client));
    const std::optional<table::sEntry> listening = table::findConnection(text, ownEnd(listener.fd), sEndpoint::ipv6({}, 0));
    const std::optional<table::sEntry> listening4 =
        table::findConnection(text, ownEnd(listener.fd), sEndpoint::ipv4({}, 0));
    ASSERT_TRUE(listening.has_value() || listening4.has_value());
    const table::sEntry& listen = listening ? *listening : *listening4;
    EXPECT_EQ(listen.state, table::ts_listen);
    EXPECT_EQ(listen.inode, inodeOf(listener.fd));
    ::close(accepted);
    ::close(client);
  }
}

// Every socket's line of the live tables reads, the column names' not.
TEST(tcpSocketTable, EveryLineOfTheLiveTablesButTheColumnNamesReads) {
  const cLoopbackListener listener("127.0.0.3");
  ASSERT_GE(listener.fd, 0);
  const int client = connectTo("127.0.0.3", listener.port);
  for (const char* path : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    SCOPED_TRACE(path);
    const std::optional<std::string> text = ox3::fileContents::read(path);
    ASSERT_TRUE(text.has_value());
    size_t lines = 0;
    for (char c : *text) lines += c == '\n';
    EXPECT_EQ(table::readTable(*text).size() + 1, lines);
  }
  ::close(client);
}

// A line that is not a socket's whole line gives no owner, which a wrong
// read would make up.
TEST(tcpSocketTable, ALineNotOfTheKernelsFormReadsAsNoSocket) {
  const std::string good =
      "   1: 0100007F:E9BC 0400007F:9437 01 00000000:00000000 00:00000000 00000000  1000        0 67024 2 0 20 0 0 10 -1";
  ASSERT_EQ(table::readTable(good).size(), 1u);
  const table::sEntry entry = table::readTable(good).front();
  EXPECT_EQ(entry.local, sEndpoint::ipv4({127, 0, 0, 1}, 0xE9BC));
  EXPECT_EQ(entry.remote, sEndpoint::ipv4({127, 0, 0, 4}, 0x9437));
  EXPECT_EQ(entry.uid, 1000u);
  EXPECT_EQ(entry.inode, 67024u);
  const std::vector<std::string> bad = {
      "   1: 0100007F:E9BC 0400007F:9437 01 00000000:00000000 00:00000000 00000000  1000        0",  // no inode
      "   1: 100007F:E9BC 0400007F:9437 01 00000000:00000000 00:00000000 00000000  1000        0 67024",
      "   1: 0100007F:E9B 0400007F:9437 01 00000000:00000000 00:00000000 00000000  1000        0 67024",
      "   1: 0100007F:E9BC 0400007G:9437 01 00000000:00000000 00:00000000 00000000  1000        0 67024",
      "   1: 0100007F:E9BC 0400007F:9437 01 00000000:00000000 00:00000000 00000000  4294967296  0 67024",
      "   1: 0100007F:E9BC 0400007F:9437 01 00000000:00000000 00:00000000 00000000  -1        0 67024",
      "   1: 0100007F:E9BC 0400007F:9437 001 00000000:00000000 00:00000000 00000000  1000        0 67024",
      "   1 0100007F:E9BC 0400007F:9437 01 00000000:00000000 00:00000000 00000000  1000        0 67024",
      "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode",
  };
  for (const std::string& line : bad) EXPECT_TRUE(table::readTable(line + "\n" + line).empty()) << line;
}

}  // namespace tcpSocketTableTest
