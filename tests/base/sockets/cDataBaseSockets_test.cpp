/*
 * Runs the socket class against real sockets on the loopback address, first as a TCP server and
 * client, then with datagrams, address text and the listing of network interfaces. A server has to
 * listen before a client connects, but the accept can follow on the same thread, since the system
 * completes the connection while it waits in the listen queue. cConnectedPair packs these steps
 * for tests that need an open connection, and setShortTimeOut keeps their waits to 50 ms. The
 * namespace tests build interfaces with known names and addresses, so that exact results can be
 * expected, and skip where the system does not allow that.
 */
#include "base/sockets/cDataBaseSockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/process/cExecuteWrapperLauncher.h"
#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestLoopback.h"

namespace {

using ox3::cDataBaseSockets;
using ox3::test::oxTestLoggerSink;
using ::testing::HasSubstr;

// Lets the socket's level-7 messages through to the collector.
void captureMessages(cDataBaseSockets& socket, oxTestLoggerSink& callBack) {
  // The cast assigns the logger base alone, so the socket's descriptor and time-outs stay as they
  // are and this may be called on a socket already open.
  static_cast<ox3::cOxLogger&>(socket) = ox3::cOxLogger(7);
  socket.setLoggerCallBack(&callBack);
}

// Both fields are written because they add up: 0 s and 50000 us make 50 ms, while leaving the
// seconds at their default would keep a wait of ten seconds.
void setShortTimeOut(cDataBaseSockets& socket) {
  socket.timeOutSeconds = 0;
  socket.timeOutMicroseconds = 50000;
}

// A run of `count` consecutive loopback ports that nothing listens on at the moment.
unsigned long long freePorts(int count) {
  // The result is the first port of the run, so a caller that asked for 3 may use first to first +
  // 2. Zero means that no run was found; the failure is recorded but does not stop the test, which
  // goes on with port 0.
  const uint16_t first = ox3::test::freeLoopbackPorts(count);
  if (first == 0) ADD_FAILURE() << "no run of free ports found";
  return first;
}

// A connected pair: `client` connected to a server, `peer` its accepted end.
struct cConnectedPair {
  // The checks are EXPECT and not ASSERT because a fatal assertion returns from its function,
  // which GoogleTest does not support in a constructor. A test therefore goes on even when the
  // pair could not be connected.
  cConnectedPair() {
    const unsigned long long port = freePorts(1);
    EXPECT_EQ(server.startServer(port), ox3::rc_ok);
    EXPECT_EQ(client.connectToSocket("127.0.0.1", port), ox3::rc_ok);
    int descriptor = -1;
    EXPECT_EQ(server.acceptOperator(descriptor), ox3::rc_ok);
    // The temporary is destroyed at the end of this statement, so the peer needs a descriptor that
    // outlives it.
    peer = cDataBaseSockets(descriptor);
    // Only the two connected ends get the short time-out. The server keeps its default, and a test
    // that waits on it shortens that itself.
    setShortTimeOut(client);
    setShortTimeOut(peer);
  }
  cDataBaseSockets server;
  cDataBaseSockets client;
  cDataBaseSockets peer;
};

// The calls made before createSocket show what a closed object answers: the checks and option
// setters return false instead of failing in another way. The same calls succeed once a descriptor
// exists.
TEST(cDataBaseSockets, NewObjectIsClosedWithTenSecondTimeOut) {
  cDataBaseSockets socket;
  EXPECT_EQ(socket.socketDescriptor, -1);
  EXPECT_EQ(socket.serverPort, 0u);
  EXPECT_EQ(socket.timeOutSeconds, 10);
  EXPECT_EQ(socket.timeOutMicroseconds, 0);
  EXPECT_FALSE(socket.checkIsConnected());
  EXPECT_FALSE(socket.checkIsAlive());
  EXPECT_FALSE(socket.setNonBlocking());
  EXPECT_FALSE(socket.enableReuseAddr());
  EXPECT_TRUE(ox3::dataBaseSockets::start_windows_sockets());
  EXPECT_TRUE(ox3::dataBaseSockets::win_sock_bidule_machin.started);

  // The first argument chooses the kind of socket: false gives the stream socket used for
  // connections, true the datagram socket used further down.
  ASSERT_EQ(socket.createSocket(false, false), ox3::rc_ok);
  EXPECT_TRUE(socket.checkIsConnected());
  EXPECT_TRUE(socket.checkIsAlive());
  EXPECT_TRUE(socket.enableReuseAddr());
  EXPECT_TRUE(socket.setNonBlocking());
  // The flag is read back from the system, so the test does not rely on what the object reports
  // about itself.
  EXPECT_NE(::fcntl(socket.socketDescriptor, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_TRUE(socket.setBlocking());
  EXPECT_EQ(::fcntl(socket.socketDescriptor, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_EQ(socket.closeSocket(true), ox3::rc_ok);
  EXPECT_EQ(socket.socketDescriptor, -1);
  // Closing a socket that is already closed counts as success, so callers need not check first.
  EXPECT_EQ(socket.closeSocket(false), ox3::rc_ok);
}

TEST(cDataBaseSockets, ServerAndClientExchangeBytesBothWays) {
  const unsigned long long port = freePorts(1);
  cDataBaseSockets server;
  oxTestLoggerSink serverLog;
  captureMessages(server, serverLog);
  ASSERT_EQ(server.startServer(port), ox3::rc_ok);
  EXPECT_EQ(server.serverPort, port);
  EXPECT_TRUE(serverLog.has(7, "Ready for client connect()."));

  cDataBaseSockets client;
  ASSERT_EQ(client.connectToSocket("127.0.0.1", port), ox3::rc_ok);
  // A connect with a time-out runs on a non-blocking descriptor. The mode has to be put back
  // afterwards, or later reads and writes would return early.
  EXPECT_EQ(::fcntl(client.socketDescriptor, F_GETFL) & O_NONBLOCK, 0) << "left non-blocking";

  setShortTimeOut(server);
  int descriptor = -1;
  std::string address;
  unsigned peerPort = 0;
  ASSERT_EQ(server.wait(descriptor, address, peerPort), ox3::rc_ok);
  // A server listening on an IPv6 socket that also takes IPv4 sees the client under its mapped
  // address, so both spellings are right.
  EXPECT_THAT(address, ::testing::AnyOf("127.0.0.1", "::ffff:127.0.0.1"));
  EXPECT_NE(peerPort, 0u);
  EXPECT_TRUE(serverLog.has(7, "New socket to " + address + ", port " + std::to_string(peerPort) + "."));

  cDataBaseSockets peer(descriptor);
  setShortTimeOut(peer);
  setShortTimeOut(client);
  ASSERT_EQ(client.transmit("hello", 5), ox3::rc_ok);
  EXPECT_FALSE(client.checkTransmissionFailed());
  ASSERT_EQ(peer.receive(true), ox3::rc_ok);
  EXPECT_EQ(peer.getBufferAsString(), "hello");
  ASSERT_EQ(client.transmit(" again", 6), ox3::rc_ok);
  ASSERT_EQ(peer.receive(true), ox3::rc_ok);
  EXPECT_EQ(peer.getBufferAsString(), "hello again") << "receive appends";

  peer.setBufferString(std::string(5000, 'x'));
  ASSERT_EQ(peer.transmit(), ox3::rc_ok);
  ox3::cDataBaseBuffer reply;
  // TCP keeps no message borders, so the 5000 bytes may come in several pieces, which receive
  // appends to the reply. A time-out ends the loop too. The peer has to stay open meanwhile: after
  // a close, receive returns rc_ok without adding anything, and the size would never reach 5000.
  while (reply.size() < 5000 && client.receive(reply, true) == ox3::rc_ok) {
  }
  EXPECT_EQ(reply.getBufferAsString(), std::string(5000, 'x'));
}

// The sockets a process has open, by the names its descriptors stand for.
size_t countSocketsOf(long long process) {
  size_t sockets = 0;
  std::error_code error;
  const std::filesystem::path table = "/proc/" + std::to_string(process) + "/fd";
  // The forms taking an error code do not throw. A process that is gone or whose table cannot be
  // read gives 0, the same as one without sockets, so the caller must first make sure that the
  // process runs.
  for (std::filesystem::directory_iterator it(table, error), end; !error && it != end; it.increment(error)) {
    // This error is kept apart from the loop's own: a descriptor closed between listing and
    // reading gives an empty path, which is not counted, and the walk goes on.
    std::error_code unreadable;
    if (std::filesystem::read_symlink(it->path(), unreadable).string().rfind("socket:", 0) == 0) ++sockets;
  }
  return sockets;
}

// Waits until the process carries the command's name, trying 30000 times with 1 ms between, so for
// at least 30 seconds before it gives up. Before the exec a child still has its parent's name and
// descriptors; those marked close-on-exec go away only with the exec, so counting sooner would
// find sockets that are about to vanish.
bool hasStarted(long long process, const std::string& command) {
  for (int attempt = 0; attempt < 30000; ++attempt) {
    std::ifstream file("/proc/" + std::to_string(process) + "/comm");
    std::string name;
    if (std::getline(file, name) && name == command) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A program started while a server listens and a connection is open gets
// no socket: the server's port is free again once the server is closed,
// though the started program runs on.
TEST(cDataBaseSockets, AProgramStartedMeanwhileHoldsNoSocket) {
  // The pair stays open through the test, so that connected and accepted sockets are there to be
  // inherited as well as the listening one.
  cConnectedPair pair;
  // A port that had no connection, which a new server may bind at once.
  const unsigned long long port = freePorts(1);
  cDataBaseSockets server;
  ASSERT_EQ(server.startServer(port), ox3::rc_ok);
  ox3::cExecuteWrapperLauncher started;
  ASSERT_EQ(started.launch("sleep 300"), ox3::rc_ok);
  const long long child = started.processControl.processId;
  ASSERT_TRUE(hasStarted(child, "sleep")) << "the program did not start";
  EXPECT_EQ(countSocketsOf(child), 0u);

  server.closeSocket(false);
  cDataBaseSockets again;
  // Binding the same port again works only if no other process still holds the listening socket.
  EXPECT_EQ(again.startServer(port), ox3::rc_ok);
  // The started program must still be running here; had it ended, the port would be free whether
  // or not the program had inherited the socket.
  EXPECT_EQ(started.processControl.processStillRunning(), ox3::rc_ok);
}

// No accept is needed: the client counts as connected as soon as its connection stands in the
// server's listen queue.
TEST(cDataBaseSockets, EmptyHostConnectsToLocalhost) {
  const unsigned long long port = freePorts(1);
  cDataBaseSockets server;
  ASSERT_EQ(server.startServer(port), ox3::rc_ok);
  cDataBaseSockets client;
  EXPECT_EQ(client.connectToSocket("", port), ox3::rc_ok);
  EXPECT_TRUE(client.checkIsConnected());
}

// The range includes both ends and is tried upwards. With the first port held, the server ends up
// on first + 1 and serverPort tells which one it got.
TEST(cDataBaseSockets, ServerRangeSkipsBusyPort) {
  const unsigned long long first = freePorts(2);
  cDataBaseSockets holder;
  ASSERT_EQ(holder.startServer(first), ox3::rc_ok);

  cDataBaseSockets server;
  oxTestLoggerSink log;
  captureMessages(server, log);
  ASSERT_EQ(server.startServer(first, first + 1), ox3::rc_ok);
  EXPECT_EQ(server.serverPort, first + 1);
  EXPECT_TRUE(log.has(7, "bind() failed")) << log.all();
  EXPECT_TRUE(log.has(3, "Could not bind the server to the port " + std::to_string(first) +
                             ". This port might not be available."))
      << log.all();

  // Every port busy, and an empty range: nothing is left open.
  cDataBaseSockets refused;
  // By now the holder has the first port and the server the second, so the whole range is taken.
  EXPECT_EQ(refused.startServer(first, first + 1), ox3::rc_failed);
  EXPECT_FALSE(refused.checkIsConnected());
  EXPECT_EQ(refused.serverPort, 0u);
  oxTestLoggerSink emptyLog;
  captureMessages(refused, emptyLog);
  // With 7 as the start and 3 as the end there is no port to try. The call fails without a
  // message, which the log shows because it was attached after the earlier failure.
  EXPECT_EQ(refused.startServer(7, 3), ox3::rc_failed);
  EXPECT_FALSE(refused.checkIsConnected());
  EXPECT_TRUE(emptyLog.messages.empty());
}

// With and without a time-out (non-blocking and plain connect).
TEST(cDataBaseSockets, ClientRangeTakesFirstAnsweringPort) {
  // The server takes the last of three ports, so a client has to be refused twice, at first and
  // first + 1, before it connects.
  const unsigned long long first = freePorts(3);
  cDataBaseSockets server;
  ASSERT_EQ(server.startServer(first + 2), ox3::rc_ok);

  for (int seconds : {1, 0}) {
    SCOPED_TRACE(seconds);
    cDataBaseSockets client;
    oxTestLoggerSink log;
    captureMessages(client, log);
    // The microseconds are 0 by default, so a value of 0 here means no time-out at all and 1 means
    // one second.
    client.timeOutSeconds = seconds;
    unsigned long long port = 0;
    ASSERT_EQ(client.connectToSocket("127.0.0.1", first, first + 2, port), ox3::rc_ok) << log.all();
    EXPECT_EQ(port, first + 2);
    EXPECT_TRUE(client.checkIsConnected());

    port = 0;
    // The client is still connected from the call before. The failed attempt leaves it closed and
    // the port at 0, so a failure also costs the connection that was there.
    EXPECT_EQ(client.connectToSocket("127.0.0.1", first, first + 1, port), ox3::rc_failed);
    EXPECT_EQ(port, 0u);
    EXPECT_FALSE(client.checkIsConnected());
    EXPECT_EQ(client.connectToSocket("127.0.0.1", first + 2, first, port), ox3::rc_failed);
    EXPECT_FALSE(client.checkIsConnected());
  }
}

// Each host is refused once under the name given and once more under the other local name, which
// makes two failed connects per call. The system's error code and its text have to appear in the
// log.
TEST(cDataBaseSockets, RefusedConnectRetriesOnceUnderOtherLocalName) {
  const unsigned long long port = freePorts(1);
  struct {
    std::string host;
    int attempts;
  } const cases[] = {{"localhost", 2}, {"127.0.0.1", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    cDataBaseSockets client;
    oxTestLoggerSink log;
    captureMessages(client, log);
    client.timeOutSeconds = 0;
    EXPECT_EQ(client.connectToSocket(c.host, port), ox3::rc_failed);
    EXPECT_EQ(log.count("connect() failed"), c.attempts) << log.all();
    EXPECT_TRUE(log.has(7, "Connect() failed with code " + std::to_string(ECONNREFUSED) + " - " +
                               std::strerror(ECONNREFUSED)))
        << log.all();
    EXPECT_FALSE(client.checkIsConnected());
  }
}

TEST(cDataBaseSockets, WaitsEndAfterTheTimeOut) {
  cConnectedPair pair;
  oxTestLoggerSink log;
  captureMessages(pair.client, log);

  // The peer has sent nothing, so receive waits its 50 ms and returns rc_timeout, a result of its
  // own that a caller can tell from a closed connection.
  EXPECT_EQ(pair.client.receive(true), ox3::rc_timeout);
  EXPECT_TRUE(log.has(7, "Select() : timeout occurred"));
  EXPECT_TRUE(log.has(7, "recv() timeout"));
  EXPECT_EQ(pair.client.size(), 0u);

  setShortTimeOut(pair.server);
  int descriptor = 7;
  std::string address = "x";
  unsigned port = 1;
  // No second client is queued. Unlike receive, wait reports the expired time as rc_failed.
  EXPECT_EQ(pair.server.wait(descriptor, address, port), ox3::rc_failed);

  // A zero time-out only polls in wait, and receive reads at once.
  pair.client.timeOutSeconds = 0;
  pair.client.timeOutMicroseconds = 0;
  EXPECT_FALSE(pair.client.waitForSelectRead());
  // Nothing has been sent yet, so there is room in the send buffer and the socket is writable at
  // once.
  EXPECT_TRUE(pair.client.waitForSelectWrite());
  ASSERT_EQ(pair.peer.transmit("abc", 3), ox3::rc_ok);
  // Each call returns immediately with a time-out of zero, so the loop repeats until the three
  // bytes have arrived.
  while (!pair.client.waitForSelectRead()) {
  }
  EXPECT_EQ(pair.client.receive(true), ox3::rc_ok);
  EXPECT_EQ(pair.client.getBufferAsString(), "abc");
}

TEST(cDataBaseSockets, PeerCloseReceivesNothingThenSendFails) {
  cConnectedPair pair;
  pair.client.setBufferString("kept");
  pair.peer.closeSocket(false);
  // An orderly close by the peer is not an error for receive: it returns rc_ok and adds nothing. A
  // caller notices the close by the buffer's unchanged size, here still the four bytes of "kept".
  ASSERT_EQ(pair.client.receive(true), ox3::rc_ok);
  EXPECT_EQ(pair.client.getBufferAsString(), "kept");

  // The first send after the close draws a reset; a later one fails.
  ox3::returnCode result = ox3::rc_ok;
  // The reset needs a moment to come back, so the send is repeated up to 100 times with pauses of
  // 5 ms, about half a second in all.
  for (int i = 0; i < 100 && result == ox3::rc_ok; ++i) {
    result = pair.client.transmit("data", 4);
    if (result == ox3::rc_ok) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(result, ox3::rc_failed);
  EXPECT_TRUE(pair.client.checkTransmissionFailed());
  EXPECT_EQ(pair.client.transmissionError, 18);

  // Sending zero bytes succeeds even on the broken connection and clears the failure recorded
  // before.
  EXPECT_EQ(pair.client.transmit("data", 0), ox3::rc_ok);
  EXPECT_FALSE(pair.client.checkTransmissionFailed());
  pair.client.closeSocket(false);
  // A leftover value is planted to show that transmit resets it even when the socket is closed.
  // The call then fails with transmissionError at 0, so the return code has to be checked and not
  // the error field alone.
  pair.client.transmissionError = 5;
  EXPECT_EQ(pair.client.transmit("data", 4), ox3::rc_failed);
  EXPECT_EQ(pair.client.transmissionError, 0);
}

// A copy has a descriptor of its own: closing either leaves the other usable
// and nothing is closed twice.
TEST(cDataBaseSockets, CopyOwnsItsOwnDescriptor) {
  cConnectedPair pair;
  pair.client.setBufferString("not copied");
  {
    // The copy takes over the time-outs but starts with an empty buffer.
    cDataBaseSockets copy(pair.client);
    EXPECT_NE(copy.socketDescriptor, pair.client.socketDescriptor);
    EXPECT_EQ(copy.timeOutMicroseconds, 50000);
    EXPECT_EQ(copy.size(), 0u);
    // The connection lives on because the system ends it only when the last descriptor for it is
    // closed, and the copy still has one.
    pair.client.closeSocket(false);
    ASSERT_EQ(copy.transmit("via copy", 8), ox3::rc_ok);
    ASSERT_EQ(pair.peer.receive(true), ox3::rc_ok);
    EXPECT_EQ(pair.peer.getBufferAsString(), "via copy");

    cDataBaseSockets assigned;
    assigned = copy;
    ASSERT_TRUE(assigned.checkIsConnected());
    EXPECT_NE(assigned.socketDescriptor, copy.socketDescriptor);
    // Assigning a closed object closes the descriptor held until then. The copy it was duplicated
    // from is not affected, as the check on copy shows.
    assigned = cDataBaseSockets();
    EXPECT_FALSE(assigned.checkIsConnected());
    EXPECT_TRUE(copy.checkIsAlive());
  }
  // The copy's close reached the peer: the connection is gone.
  pair.peer.emptyBuffer();
  // An rc_ok with nothing received is the sign of a close. If one of the duplicated descriptors
  // had been left open, the peer would get rc_timeout here instead.
  EXPECT_EQ(pair.peer.receive(true), ox3::rc_ok);
  EXPECT_EQ(pair.peer.size(), 0u);
}

// Descriptors beyond the 1024 that a select set holds.
TEST(cDataBaseSockets, WaitsOnHighDescriptors) {
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  const int high = 1500;
  // Descriptors count from 0, so number 1500 needs a limit of at least 1501. A process may raise
  // its soft limit up to the hard one without special rights, and the raised limit stays for the
  // tests that follow in this process.
  if (limit.rlim_cur <= static_cast<rlim_t>(high)) {
    if (limit.rlim_max <= static_cast<rlim_t>(high)) GTEST_SKIP() << "descriptor limit too low";
    limit.rlim_cur = limit.rlim_max;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  }
  cConnectedPair pair;
  // The connection is duplicated onto number 1500 and the original closed, which leaves the high
  // descriptor as the client's only one.
  ASSERT_EQ(::dup2(pair.client.socketDescriptor, high), high);
  pair.client.closeSocket(false);
  cDataBaseSockets client(high);
  setShortTimeOut(client);
  EXPECT_EQ(client.receive(true), ox3::rc_timeout);
  ASSERT_EQ(pair.peer.transmit("far", 3), ox3::rc_ok);
  EXPECT_EQ(client.receive(true), ox3::rc_ok);
  EXPECT_EQ(client.getBufferAsString(), "far");
}

TEST(cDataBaseSockets, DatagramsBetweenTwoSockets) {
  const unsigned long long port = freePorts(1);
  cDataBaseSockets receiver;
  ASSERT_EQ(receiver.createSocket(true, false), ox3::rc_ok);
  ASSERT_TRUE(receiver.bindToPort(static_cast<int>(port), false));
  setShortTimeOut(receiver);

  cDataBaseSockets sender;
  ASSERT_EQ(sender.createSocket(true, false), ox3::rc_ok);
  sender.setBufferString("datagram");
  ASSERT_TRUE(sender.sendDataTo("127.0.0.1", static_cast<int>(port)));
  ASSERT_TRUE(receiver.waitForSelectRead());
  unsigned long long from = 1;
  ASSERT_TRUE(receiver.receiveDataFrom(from));
  EXPECT_EQ(receiver.getBufferAsString(), "datagram");
  // The sender's address comes back in host byte order: 127 is 0x7F in the highest byte and the
  // final 1 is in the lowest.
  EXPECT_EQ(from, 0x7F000001u);

  // A datagram longer than the buffer is cut at its capacity.
  const std::string large(3000, 'L');
  sender.setBufferString(large);
  ASSERT_TRUE(sender.sendDataTo("127.0.0.1", static_cast<int>(port)));
  // A datagram is read in one piece, and what does not fit is dropped. Of the 3000 bytes the
  // receiver keeps as many as its buffer holds, and the rest cannot be fetched by another call.
  ASSERT_TRUE(receiver.waitForSelectRead());
  ASSERT_TRUE(receiver.receiveDataFrom(from));
  EXPECT_GE(receiver.size(), 1024u);
  EXPECT_LT(receiver.size(), large.size());
  EXPECT_EQ(receiver.size(), receiver.allocatedSize);

  // The short and numeric forms below all name 127.0.0.1 to a lenient reader.
  for (const char* text : {"", "localhost", "256.1.1.1", "::1", "127.1", "127.0.1", "0x7f.0.0.1",
                           "0177.0.0.1", "2130706433", "127.0.0.1 x", " 127.0.0.1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(sender.sendDataTo(text, static_cast<int>(port)));
  }
  // A port beyond 16 bits must not wrap around to the receiver's port.
  for (const long long wrong : {-1LL, static_cast<long long>(port) + 65536, 65536LL}) {
    SCOPED_TRACE(wrong);
    EXPECT_FALSE(sender.sendDataTo("127.0.0.1", static_cast<int>(wrong)));
  }
  EXPECT_FALSE(receiver.waitForSelectRead()) << "an invalid address or port sent something";

  cDataBaseSockets closed;
  // The address is set to 0 even when the call fails, so no earlier sender's address is left in
  // it.
  EXPECT_FALSE(closed.receiveDataFrom(from));
  EXPECT_EQ(from, 0u);

  // The port is taken now: the bind fails and closes the socket.
  cDataBaseSockets second;
  ASSERT_EQ(second.createSocket(true, false), ox3::rc_ok);
  // The receiver still holds the port. A failed bind also closes the socket, so createSocket is
  // needed before another try.
  EXPECT_FALSE(second.bindToPort(static_cast<int>(port), false));
  EXPECT_FALSE(second.checkIsConnected());
}

TEST(cDataBaseSockets, BindRefusesPortsBeyondSixteenBits) {
  const unsigned long long port = freePorts(1);
  // Cut down to 16 bits, 40000 + 65536 = 105536 would become 40000 again, 65536 would become 0,
  // which asks for any free port, and -1 would become 65535. Each must be refused before it
  // reaches the bind.
  for (const long long wrong : {-1LL, static_cast<long long>(port) + 65536, 65536LL}) {
    SCOPED_TRACE(wrong);
    cDataBaseSockets socket;
    ASSERT_EQ(socket.createSocket(true, false), ox3::rc_ok);
    EXPECT_FALSE(socket.bindToPort(static_cast<int>(wrong), false));
    EXPECT_FALSE(socket.checkIsConnected());
  }
  // Nothing took the port that a cut-down number would have named.
  cDataBaseSockets socket;
  ASSERT_EQ(socket.createSocket(true, false), ox3::rc_ok);
  EXPECT_TRUE(socket.bindToPort(static_cast<int>(port), false));
  cDataBaseSockets anyPort;
  ASSERT_EQ(anyPort.createSocket(true, false), ox3::rc_ok);
  // Port 0 itself is valid and lets the system choose a free port.
  EXPECT_TRUE(anyPort.bindToPort(0, false));
}

TEST(cDataBaseSockets, ReadsOnlyDottedIpv4Addresses) {
  struct Case {
    std::string text;
    bool dotted;
    uint32_t value;
  };
  const Case cases[] = {
      {"127.0.0.1", true, 0x7F000001u},
      {"0.0.0.0", true, 0u},
      {"255.255.255.255", true, 0xFFFFFFFFu},
      {"192.168.10.1", true, 0xC0A80A01u},
      {"10.1", false, 0},
      {"10.0.1", false, 0},
      {"0x0a.0.0.1", false, 0},
      {"167772161", false, 0},
      {"256.0.0.1", false, 0},
      {"1.2.3.4.5", false, 0},
      {"1.2.3.4 ", false, 0},
      {std::string("1.2.3.4\0", 8), false, 0},
      {"", false, 0},
      {"localhost", false, 0},
      {"::1", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    uint32_t value = 0x5A5A5A5Au;
    EXPECT_EQ(cDataBaseSockets::checkIsDottedIpv4(c.text, &value), c.dotted);
    EXPECT_EQ(value, c.dotted ? c.value : 0x5A5A5A5Au);
    // The place for the value is optional; without it the call only checks the text.
    EXPECT_EQ(cDataBaseSockets::checkIsDottedIpv4(c.text), c.dotted);
  }
}

TEST(cDataBaseSockets, TimeOutInMillisecondsSaturates) {
  struct Case {
    int32_t seconds;
    int32_t microseconds;
    unsigned milliseconds;
  };
  // Parts of a millisecond are rounded up, so 1 s and 500 us give 1000 + 1 = 1001. A negative part
  // counts as zero: 2 s and -1 us give 2000. The cap is the largest signed 32-bit number: 2147483
  // s and 647000 us reach it exactly, and one millisecond more stays there.
  const Case cases[] = {
      {10, 0, 10000u},
      {0, 100000, 100u},
      {1, 500, 1001u},
      {0, 1, 1u},  // a time-out that is not zero never turns into a poll
      {0, 1000, 1u},
      {0, 1001, 2u},
      {0, 0, 0u},
      {-5, 0, 0u},
      {2, -1, 2000u},
      {2147483, 647000, 2147483647u},
      {2147483, 648000, 2147483647u},
      {INT32_MAX, INT32_MAX, 2147483647u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s " + std::to_string(c.microseconds) + " us");
    cDataBaseSockets socket;
    socket.timeOutSeconds = c.seconds;
    socket.timeOutMicroseconds = c.microseconds;
    EXPECT_EQ(socket.getTimeOutMs(), c.milliseconds);
  }
}

TEST(cDataBaseSockets, AddressRecordsToText) {
  sockaddr_in ipv4{};
  ipv4.sin_family = AF_INET;
  ipv4.sin_port = htons(8080);
  ASSERT_EQ(::inet_pton(AF_INET, "192.168.1.20", &ipv4.sin_addr), 1);
  std::string address;
  unsigned port = 0;
  cDataBaseSockets::getPortAndIp(reinterpret_cast<sockaddr*>(&ipv4), address, port);
  EXPECT_EQ(address, "192.168.1.20");
  EXPECT_EQ(port, 8080u);

  sockaddr_in6 ipv6{};
  ipv6.sin6_family = AF_INET6;
  ipv6.sin6_port = htons(5);
  // An IPv4 address mapped into IPv6 keeps its long form in the text, so code comparing addresses
  // has to expect both forms.
  ASSERT_EQ(::inet_pton(AF_INET6, "::ffff:127.0.0.1", &ipv6.sin6_addr), 1);
  cDataBaseSockets::getPortAndIp(reinterpret_cast<sockaddr*>(&ipv6), address, port);
  EXPECT_EQ(address, "::ffff:127.0.0.1");
  EXPECT_EQ(port, 5u);
}

// The kind given to the launcher is 1 for connect, 2 for receive and 3 for accept, and it decides
// what the pointers mean. The third argument is the address record for a connect and the buffer
// for a receive; the fourth takes the accepted descriptor, or holds the buffer's size going in and
// the bytes received coming out.
TEST(cDataBaseSockets, LauncherPerformsOneBlockingCall) {
  using ox3::dataBaseSockets::cDataBaseSocketsLauncher;
  const unsigned long long port = freePorts(1);
  cDataBaseSockets server;
  ASSERT_EQ(server.startServer(port), ox3::rc_ok);

  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  ASSERT_EQ(::getaddrinfo("127.0.0.1", std::to_string(port).c_str(), &hints, &found), 0);
  cDataBaseSockets client;
  ASSERT_EQ(client.createSocket(false, false), ox3::rc_ok);
  ox3::returnCode connected = ox3::rc_ok;
  cDataBaseSocketsLauncher connect(client.socketDescriptor, 1, found, nullptr, &connected);
  EXPECT_EQ(connected, ox3::rc_failed) << "the constructor sets the result";
  connect();
  ::freeaddrinfo(found);
  EXPECT_EQ(connected, ox3::rc_ok);

  int accepted = -1;
  ox3::returnCode acceptResult = ox3::rc_ok;
  cDataBaseSocketsLauncher(server.socketDescriptor, 3, nullptr, &accepted, &acceptResult)();
  ASSERT_EQ(acceptResult, ox3::rc_ok);
  cDataBaseSockets peer(accepted);

  // The receive runs on a thread of its own and blocks until data comes.
  char data[16] = {};
  int count = sizeof data;
  ox3::returnCode received = ox3::rc_ok;
  // The thread gets a copy of the launcher, but the copy still points at data, count and received
  // here, so these must exist, and must not be read, until the join.
  std::thread worker(cDataBaseSocketsLauncher(peer.socketDescriptor, 2, data, &count, &received));
  ASSERT_EQ(client.transmit("thread", 6), ox3::rc_ok);
  worker.join();
  EXPECT_EQ(received, ox3::rc_ok);
  ASSERT_EQ(count, 6);
  EXPECT_EQ(std::string(data, 6), "thread");

  struct {
    int descriptor;
    unsigned kind;
  } const refused[] = {{-1, 2}, {peer.socketDescriptor, 9}};
  for (const auto& c : refused) {
    ox3::returnCode result = ox3::rc_ok;
    int size = 4;
    cDataBaseSocketsLauncher(c.descriptor, c.kind, data, &size, &result)();
    EXPECT_EQ(result, ox3::rc_failed);
    EXPECT_EQ(size, 4);
  }
}

// --- local network addresses ---

TEST(cDataBaseSocketsLocal, AddressBytesToText) {
  const char hardware[] = {0x00, 0x1B, 0x21, 0x0A, 0x4F, 0x05};
  // The casts are needed because 192 and 168 do not fit a signed char. The conversions have to
  // read the bytes as unsigned, or 192 would come out as -64.
  const char ipv4[] = {static_cast<char>(192), static_cast<char>(168), 1, 20};
  EXPECT_EQ(cDataBaseSockets::convertToHexStringAddr(hardware, 6), "0.1b.21.a.4f.5");
  EXPECT_EQ(cDataBaseSockets::convertToStringAddr(hardware, 6, true), "0.1b.21.a.4f.5");
  EXPECT_EQ(cDataBaseSockets::convertToDecStringAddr(ipv4, 4), "192.168.1.20");
  EXPECT_EQ(cDataBaseSockets::convertToStringAddr(ipv4, 4, false), "192.168.1.20");
  // This form has neither dots nor leading zeros, so 0x00 and 0x1B run together as "01b".
  // Different bytes can give the same text, which the dotted forms avoid.
  EXPECT_EQ(cDataBaseSockets::convertToString(hardware, 2), "01b");
  EXPECT_EQ(cDataBaseSockets::convertToString(ipv4, 1), "c0");
  EXPECT_EQ(cDataBaseSockets::convertToStringAddr(ipv4, 0, true), "");
  EXPECT_EQ(cDataBaseSockets::convertToString(ipv4, 0), "");
}

TEST(cDataBaseSocketsLocal, HostListingLeavesLoopbackOutAndIsStable) {
  cDataBaseSockets socket;
  // The fourth set starts with an entry to show that the call empties it instead of adding to it.
  std::set<std::string> hardware, ipv4, names, fourth = {"stale"};
  ASSERT_EQ(socket.getAdresses(hardware, ipv4, names, fourth), ox3::rc_ok);
  EXPECT_TRUE(socket.checkIsConnected()) << "the query socket is kept";
  EXPECT_TRUE(fourth.empty());
  EXPECT_EQ(names.count("lo"), 0u);
  EXPECT_EQ(ipv4.count("127.0.0.1"), 0u);
  // Both are sets, so equal sizes mean that every interface named has a hardware address that no
  // other one shares.
  EXPECT_EQ(hardware.size(), names.size());
  for (const std::string& name : socket.interfaceNames) {
    EXPECT_NE(name, "lo");
    EXPECT_NE(name.compare(0, 4, "vbox"), 0) << name;
  }

  std::set<std::string> hardware2, ipv42, names2, fourth2;
  ASSERT_EQ(socket.getAdresses(hardware2, ipv42, names2, fourth2), ox3::rc_ok);
  EXPECT_EQ(hardware2, hardware);
  EXPECT_EQ(ipv42, ipv4);
  EXPECT_EQ(names2, names);
  EXPECT_EQ(socket.getLocalHostName(), [] {
    // The array is zeroed and the call is given one byte less than its size, so the text ends in a
    // null even if the name is cut.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return std::string(host);
  }());
}

// A private network namespace holding:
//   eth3 (00:1b:21:0a:4f:05, no IPv4) <-> oxpeer3 (02:00:00:00:00:03, up)
//   oxlan0 (02:00:00:00:00:07, 10.213.7.1/24) <-> vboxnet0
// plus the namespace's own loopback, up.
class cDataBaseSocketsNamespace : public ::testing::Test {
 protected:
  enum class sysfs { host, own, empty };

  void SetUp() override {
    // The process number keeps test runs going on at the same time from using the same namespace.
    name = "oxnet" + std::to_string(::getpid());
    if (run("ip netns add " + name) != 0) GTEST_SKIP() << "cannot create a network namespace";
    // Set before the interfaces are made: TearDown also runs after a skip in SetUp, so a namespace
    // that is only half set up is still removed.
    created = true;
    const std::string in = "ip -n " + name + " ";
    for (const std::string& command :
         {in + "link add eth3 type veth peer name oxpeer3", in + "link set eth3 address 00:1b:21:0a:4f:05",
          in + "link set oxpeer3 address 02:00:00:00:00:03", in + "link set oxpeer3 up",
          in + "link add oxlan0 type veth peer name vboxnet0",
          in + "link set oxlan0 address 02:00:00:00:00:07", in + "addr add 10.213.7.1/24 dev oxlan0",
          in + "link set lo up"}) {
      if (run(command) != 0) GTEST_SKIP() << "cannot set up the namespace: " << command;
    }
  }

  void TearDown() override {
    if (created) run("ip netns del " + name);
  }

  static int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

  // Runs `body` on a thread inside the namespace, with the interface
  // directory of the host, of the namespace, or empty.
  template <class BODY>
  void inside(sysfs directory, BODY body) {
    std::string failure;
    // Entering a namespace changes the calling thread alone. On a thread of its own the change
    // ends with that thread, and the other tests stay in the host's network.
    std::thread worker([&] {
      const int handle = ::open(("/var/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
      if (handle < 0 || ::setns(handle, CLONE_NEWNET) != 0) {
        // The reason is carried out in a string because skipping is left to the test's own thread,
        // after the join.
        failure = "cannot enter the namespace";
        return;
      }
      ::close(handle);
      if (directory != sysfs::host) {
        // The mounts are made private first, all the way down from the root; otherwise the mounts
        // below could spread to the host.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
          failure = "cannot make a mount namespace";
          return;
        }
        // A newly mounted sysfs shows the interfaces of the network namespace it is mounted from,
        // so setns has to come before it. The empty tmpfs covers just the one folder and leaves
        // the rest of /sys readable.
        const bool mounted = directory == sysfs::own
                                 ? ::mount("sysfs", "/sys", "sysfs", 0, nullptr) == 0
                                 : ::mount("tmpfs", "/sys/class/net", "tmpfs", 0, nullptr) == 0;
        if (!mounted) {
          failure = "cannot mount the interface directory";
          return;
        }
      }
      body();
    });
    worker.join();
    // The skip returns from this function only, not from the test that called it. A test should
    // therefore have nothing after its call of inside.
    if (!failure.empty()) GTEST_SKIP() << failure;
  }

  std::string name;
  bool created = false;
};

using strings = std::set<std::string>;

// The host's interface names are unknown here: eth3, which has no IPv4
// address, is still found by its name.
TEST_F(cDataBaseSocketsNamespace, ListsInterfacesWithoutIpv4ThroughNameProbes) {
  inside(sysfs::host, [] {
    cDataBaseSockets socket;
    strings hardware, ipv4, names, fourth;
    ASSERT_EQ(socket.getAdresses(hardware, ipv4, names, fourth), ox3::rc_ok);
    // oxlan0 is found through its IPv4 address. oxpeer3 has no address and is not among the names
    // probed, so it is missing here though it is up, and vboxnet0 is left out by its prefix.
    EXPECT_EQ(names, (strings{"eth3", "oxlan0"}));
    EXPECT_EQ(hardware, (strings{"0.1b.21.a.4f.5", "2.0.0.0.0.7"}));
    EXPECT_EQ(ipv4, strings{"10.213.7.1"});

    // Nothing routes out of the namespace, so only local name sources answer.
    strings hostAddresses, hostNames;
    // Whether this succeeds depends on how the machine resolves its own name, so both results are
    // accepted; the name must be right either way.
    const ox3::returnCode result = socket.getAdresses(hostAddresses, hostNames);
    EXPECT_EQ(hostNames, strings{socket.getLocalHostName()});
    if (result == ox3::rc_ok) {
      for (const std::string& address : hostAddresses) EXPECT_NE(address.compare(0, 3, "127"), 0);
    }
  });
}

TEST_F(cDataBaseSocketsNamespace, NamesComeFromInterfaceDirectoryOnce) {
  inside(sysfs::own, [this] {
    cDataBaseSockets socket;
    strings hardware, ipv4, names, fourth;
    ASSERT_EQ(socket.getAdresses(hardware, ipv4, names, fourth), ox3::rc_ok);
    EXPECT_EQ(socket.interfaceNames, (strings{"eth3", "oxlan0", "oxpeer3"}));
    EXPECT_EQ(names, (strings{"eth3", "oxlan0", "oxpeer3"}));
    EXPECT_EQ(hardware, (strings{"0.1b.21.a.4f.5", "2.0.0.0.0.3", "2.0.0.0.0.7"}));
    EXPECT_EQ(ipv4, strings{"10.213.7.1"});

    // A later interface is not seen: the names found first are reused.
    ASSERT_EQ(run("ip -n " + name + " link add oxlate type veth peer name oxlate1"), 0);
    strings hardware2, ipv42, names2, fourth2;
    ASSERT_EQ(socket.getAdresses(hardware2, ipv42, names2, fourth2), ox3::rc_ok);
    // The same socket object is used for both calls, as the names are kept in it. A program that
    // must notice new interfaces needs a fresh object.
    EXPECT_EQ(names2, names);
    EXPECT_EQ(hardware2, hardware);
  });
}

TEST_F(cDataBaseSocketsNamespace, NamesComeFromListingProgramWithoutDirectory) {
  if (run("command -v ifconfig") != 0) GTEST_SKIP() << "ifconfig is not installed";
  inside(sysfs::empty, [] {
    cDataBaseSockets socket;
    strings hardware, ipv4, names, fourth;
    ASSERT_EQ(socket.getAdresses(hardware, ipv4, names, fourth), ox3::rc_ok);
    // The program lists the interfaces that are up: lo and oxpeer3.
    EXPECT_EQ(socket.interfaceNames, strings{"oxpeer3"});
    // The listing yields oxpeer3 alone, since eth3 and oxlan0 were never brought up. Those two are
    // added by the name probe and the IPv4 address, so the result joins all three sources.
    EXPECT_EQ(names, (strings{"eth3", "oxlan0", "oxpeer3"}));
  });
}

}  // namespace

namespace {

// The interface listing of the system's own tool names the interfaces
// /sys/class/net has, as the names are looked up where that folder is
// missing: both forms of its lines, the indented details skipped.
TEST(cDataBaseSockets, TheInterfaceListingNamesTheInterfacesOfTheSystem) {
  // The option -a includes interfaces that are down, which the system's folder lists as well;
  // without it the two sets could differ.
  FILE* tool = ::popen("ifconfig -a 2>/dev/null", "r");
  ASSERT_NE(tool, nullptr);
  std::string output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, tool)) > 0;) output.append(buffer, n);
  // A missing program shows up as a non-zero exit status of the shell, because popen itself
  // succeeds whenever the shell can be started.
  if (::pclose(tool) != 0 || output.empty()) GTEST_SKIP() << "no interface-listing program";
  std::set<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net"))
    if (entry.path().filename() != "lo") entries.insert(entry.path().filename().string());
  EXPECT_EQ(cDataBaseSockets::readInterfaceListing(output), entries) << output;

  // Here eth0 is followed by spaces and wlan0 by a colon, which must not become part of the name.
  // The blank line and the indented address line give no name, and lo is left out.
  const std::string older =
      "eth0      Link encap:Ethernet  HWaddr 00:1B:21:3A:4F:10\n"
      "          inet addr:192.0.2.17  Bcast:192.0.2.255  Mask:255.255.255.0\n"
      "\n"
      "lo        Link encap:Local Loopback\n"
      "wlan0:    flags=4099<UP,BROADCAST,MULTICAST>  mtu 1500\n";
  EXPECT_EQ(cDataBaseSockets::readInterfaceListing(older), (std::set<std::string>{"eth0", "wlan0"}));
  EXPECT_FALSE(cDataBaseSockets::checkIsListedInterface("lo"));
  EXPECT_FALSE(cDataBaseSockets::checkIsListedInterface("vboxnet0"));
  EXPECT_TRUE(cDataBaseSockets::checkIsListedInterface("enp3s0"));
}

}  // namespace
