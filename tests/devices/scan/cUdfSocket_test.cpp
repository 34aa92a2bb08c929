/*
 * Exercises cUdfSocket against a UDP peer on loopback addresses, along with its address
 * conversions. One buffer serves both directions, so a received datagram replaces the bytes that
 * were sent before it. The sockets are opened non-blocking, so a test that expects data has to
 * poll for it.
 */
#include "devices/scan/cUdfSocket.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/devices/cGatewayPeerTestSupport.h"

namespace ox3 {
namespace {

TEST(cUdfSocketTest, AddressTexts) {
  struct cCase {
    const char* text;
    unsigned long long ip;
  };
  for (const cCase c : {cCase{"10.0.0.1", 10ULL << 24 | 1}, cCase{" 192 . 168 .1. 1", 0xC0A80101},
                        cCase{"255.255.255.255", 0xFFFFFFFF}, cCase{"#7F.0.0.#a", 0x7F00000A},
                        cCase{"1.2.3", 0}, cCase{"1..2.3", 0}, cCase{"1.2.3.256", 0},
                        cCase{"1.2.3.-4", 0}, cCase{"a.b.c.d", 0}, cCase{"", 0}}) {
    EXPECT_EQ(cUdfSocket::stringToIntIp(c.text), c.ip) << c.text;
  }
  EXPECT_EQ(cUdfSocket::intIpToString(0xC0A80101), "192.168.1.1");
  EXPECT_EQ(cUdfSocket::intIpToString(0x1234567F000001ULL), "127.0.0.1") << "high half ignored";
}

TEST(cUdfSocketTest, PortTakenOrFreeAndNothingWaiting) {
  // Port 0 lets the system choose, and boundPort tells which port is now taken.
  test::cUdpPeer holder("0.0.0.0", 0, false);
  ASSERT_GE(holder.fd, 0);
  cUdfSocket socket;
  EXPECT_FALSE(socket.checkIsOpen());
  EXPECT_FALSE(socket.openSocket(holder.boundPort, true)) << "no sharing of a bound port";
  EXPECT_FALSE(socket.checkIsOpen());
  EXPECT_EQ(socket.getPort(), 0);
  EXPECT_TRUE(socket.getFlagBlocking());

  const uint16_t port = test::findFreePort();
  ASSERT_TRUE(socket.openSocket(port, true));
  EXPECT_EQ(socket.getPort(), port);
  EXPECT_FALSE(socket.getFlagBlocking());
  // The nonzero start shows that a receive without data sets the address to 0.
  unsigned long long ip = 99;
  EXPECT_FALSE(socket.receiveData(ip)) << "non-blocking, nothing waiting";
  EXPECT_EQ(ip, 0u);
  EXPECT_GE(socket.buffer().capacity(), 1024u);
  EXPECT_TRUE(socket.closeSocket());
  EXPECT_TRUE(socket.closeSocket());
  EXPECT_FALSE(socket.sendData("127.0.0.1", 9)) << "closed";
}

TEST(cUdfSocketTest, SendsItsBufferAndReportsTheSender) {
  test::cUdpPeer peer("127.0.0.3", 0, false);
  cUdfSocket socket;
  ASSERT_TRUE(socket.openSocket(test::findFreePort(), true));
  for (unsigned char byte : {0x30, 0x01, 0x05}) socket.buffer().putData(byte);
  ASSERT_TRUE(socket.sendData("127.0.0.3", peer.boundPort));
  uint16_t from = 0;
  const auto received = peer.receive(2000, &from);
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, (test::cUdpPeer::Bytes{0x30, 0x01, 0x05}));
  EXPECT_EQ(from, socket.getPort());

  // The length check below holds only if these 3000 bytes fill the whole buffer.
  peer.sendTo("127.0.0.1", from, test::cUdpPeer::Bytes(3000, 0x42));
  unsigned long long ip = 0;
  // Waits about one second at most, 200 tries 5 ms apart, because receiveData does not block.
  for (int i = 0; i < 200 && !socket.receiveData(ip); ++i) usleep(5000);
  EXPECT_EQ(ip, cUdfSocket::stringToIntIp("127.0.0.3"));
  EXPECT_EQ(socket.buffer().length(), socket.buffer().capacity()) << "cut to the capacity";
  EXPECT_EQ(socket.buffer().data()[0], 0x42);
  // What was received goes out again unless the caller rebuilds it.
  ASSERT_TRUE(socket.sendData(cUdfSocket::stringToIntIp("127.0.0.3"), peer.boundPort));
  const auto echoed = peer.receive();
  ASSERT_TRUE(echoed.has_value());
  EXPECT_EQ(echoed->size(), socket.buffer().length());
}

// Descriptor 0 is a descriptor like any other: a socket that gets it is
// open, works and is closed by its owner.
TEST(cUdfSocketTest, DescriptorZeroIsOpen) {
  // POSIX gives a new descriptor the lowest free number, so once 0 is closed the next socket gets
  // it. The duplicate keeps standard input so that it can be put back.
  const int savedInput = ::dup(0);
  ASSERT_GE(savedInput, 0);
  ::close(0);
  cUdfSocket socket;
  const bool opened = socket.openSocket(test::findFreePort(), true);
  const int descriptor = socket.getDescriptor();
  // Created after openSocket, since an earlier peer would have taken descriptor 0 itself.
  test::cUdpPeer peer("127.0.0.4", 0, false);
  socket.buffer().putData(static_cast<unsigned char>(7));
  const bool sent = socket.sendData("127.0.0.4", peer.boundPort);
  socket.closeSocket();
  // F_GETFD fails on a closed descriptor; this has to be asked before dup2 fills 0 again.
  const bool zeroFree = ::fcntl(0, F_GETFD) < 0;
  ::dup2(savedInput, 0);
  ::close(savedInput);
  EXPECT_TRUE(opened);
  EXPECT_EQ(descriptor, 0);
  EXPECT_TRUE(sent);
  EXPECT_TRUE(peer.receive().has_value());
  EXPECT_TRUE(zeroFree) << "closed by closeSocket";
}

}  // namespace
}  // namespace ox3
