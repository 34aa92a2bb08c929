/*
 * Runs the socket server template over loopback with an echo class in place of a database, so that
 * framing, time-outs and the choice of a port are tested without PWF content. A test starts the
 * server, polls until it is published, sends raw bytes through a client and compares the reply
 * bytes, header included. The server calls back into the echo object, which therefore has to
 * outlive it. The socket class is also tested alone, over a connected pair of sockets with no
 * server.
 */
#include "waveform/pwf/cDataBaseServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/waveform/pwf/pwfRawClientTestSupport.h"
#include "waveform/pwf/cPWFSerializer.h"

namespace ox3 {
namespace {

using Buffer = pwf_1::cPWFSerializer;

// Answers every request with "echo:" and its payload.
class cEchoBase {
 public:
  void handleServerRequest(cDataBaseServerSocket<Buffer>& socket, bool& replyReady) {
    // Request and reply both go through socket.buffer(), so the payload is copied out before
    // initDataTransmission() and the first put().
    Buffer& b = socket.buffer();
    const std::string payload(b.data() + b.getBufferPosition(),
                              b.getBufferSize() - b.getBufferPosition());
    socket.initDataTransmission();
    const std::string reply = "echo:" + payload;
    socket.buffer().put(reply.data(), reply.size());
    replyReady = true;
    ++answered;
  }
  void signalServerIsRunning(const std::string& ip, uint64_t port, const std::string& host) {
    publishedIp = ip;
    publishedPort = port;
    publishedHost = host;
  }
  std::string publishedIp, publishedHost;
  std::atomic<uint64_t> publishedPort{0};
  std::atomic<int> answered{0};
};

using test::cRawClient;
using test::frame;
using test::message;

using Server =
    cDataBaseServer<cEchoBase, dataBaseServer::cDataBaseServerClient<Buffer>, Buffer>;

class DataBaseServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.startServer(42117, 42160, nullptr));
    // startServer() may return before the server is published, so the port is asked for only after
    // this wait of at most about 2.5 seconds (500 times 5 ms).
    for (int i = 0; i < 500 && !server.checkIsPublished(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(server.checkIsPublished());
    port = server.getPortIndex();
  }
  void TearDown() override { server.shutDownServer(nullptr); }

  std::string ask(cRawClient& client, const std::string& payload) {
    client.send(message(payload));
    // The reply is a 16-byte header, the 5 bytes of "echo:" and the payload, so "hello" gives 16 +
    // 5 + 5 = 26, which is also the length written in the header.
    return client.read(16 + 5 + payload.size(), 2000);
  }

  // Declared before the server that refers to it, so it is destroyed after it.
  cEchoBase base;
  Server server{base};
  uint64_t port = 0;
};

TEST_F(DataBaseServerTest, AnswersFramedRequestsOnLoopback) {
  EXPECT_EQ(base.publishedIp, "127.0.0.1");
  EXPECT_EQ(base.publishedPort, port);
  // The fixture's server is already running, and a second start has to return false without
  // disturbing it: the client below still gets its answer.
  EXPECT_FALSE(server.startServer(0, 0, nullptr));
  cRawClient client(port);
  ASSERT_TRUE(client.connected);
  EXPECT_EQ(ask(client, "hello"), frame(3, 26, "echo:hello"));
  // Two messages in one send are both answered, in order.
  client.send(message("a") + message("bc"));
  EXPECT_EQ(client.read(22 + 23, 2000), frame(3, 22, "echo:a") + frame(3, 23, "echo:bc"));
}

TEST_F(DataBaseServerTest, HostilePeersAreDroppedAndTheServerGoesOn) {
  {
    cRawClient huge(port);
    // The header announces 2^62 bytes and one follows; the server has to close the connection
    // without a reply.
    huge.send(frame(3, uint64_t{1} << 62, "x"));
    bool closed = false;
    EXPECT_EQ(huge.read(1, 2000, &closed), "");
    EXPECT_TRUE(closed);
  }
  {
    cRawClient shutter(port);
    // Only the first 8 of the 16 header bytes are sent, so the length never arrives; the
    // connection still has to be closed within the 2 seconds.
    shutter.send(frame(4, 0, "").substr(0, 8));
    bool closed = false;
    shutter.read(1, 2000, &closed);
    EXPECT_TRUE(closed);
  }
  cRawClient client(port);
  EXPECT_EQ(ask(client, "still"), frame(3, 26, "echo:still"));
}

TEST_F(DataBaseServerTest, NextFreePortWhenTheFirstIsTaken) {
  // The fixture's server holds `port`; other test programs may hold more.
  cEchoBase other;
  Server second(other);
  ASSERT_TRUE(second.startServer(port, port + 30, nullptr));
  for (int i = 0; i < 500 && !second.checkIsPublished(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(second.getPortIndex(), port);
  cRawClient client(second.getPortIndex());
  client.send(message("b"));
  EXPECT_EQ(client.read(22, 2000), frame(3, 22, "echo:b"));
  EXPECT_TRUE(second.shutDownServer(nullptr));
  EXPECT_FALSE(second.checkIsPublished());
}

TEST(DataBaseServerSocket, TextLinesAndIncompleteMessages) {
  int ends[2];
  // Both ends live in one thread: what is sent waits in the socket until the reader asks for it,
  // so no server is needed.
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  cDataBaseServerSocket<Buffer> writer(ends[0]);
  cDataBaseServerSocket<Buffer> reader(ends[1]);
  reader.setTimeoutMilliseconds(200);
  EXPECT_EQ(writer.transmitText("no line end"), rc_failed);
  EXPECT_EQ(writer.transmitText("status\n"), rc_ok);
  std::string text;
  EXPECT_EQ(reader.receiveText(text, true), rc_ok);
  EXPECT_EQ(text, "status\n");
  // A header announcing 100 bytes, then 40 and silence: a time-out, kind 2.
  const std::string partial = frame(3, 100, std::string(24, 'p'));
  ::send(ends[0], partial.data(), partial.size(), 0);
  EXPECT_EQ(reader.receive(true, true), rc_timeout);
  EXPECT_TRUE(reader.checkIsFileError());
  // The peer closing before 8 bytes: kind 1, failed.
  ::send(ends[0], "abc", 3, 0);
  writer.closeSocket(false);
  EXPECT_EQ(reader.receive(true, true), rc_failed);
  EXPECT_TRUE(reader.checkIsError());
  // The kind of the last failure replaces the earlier one: the time-out's kind 2 is gone.
  EXPECT_FALSE(reader.checkIsFileError());
  EXPECT_EQ(reader.receiveText(text, true), rc_failed);
}

TEST(DataBaseServerWallClockTest, ASlowReaderHoldsTheServerOnlyUntilTheDeadline) {
  cEchoBase base;
  Server server(base);
  server.setMessageTimeOutMilliseconds(300);
  ASSERT_TRUE(server.startServer(42161, 42190, nullptr));
  for (int i = 0; i < 500 && !server.checkIsPublished(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const uint64_t port = server.getPortIndex();
  cRawClient slow(port);
  // 20 of the 30 bytes (16 of header, 14 of text) are sent, which leaves the server waiting for
  // the rest.
  slow.send(message("never finished").substr(0, 20));
  // Gives the server time to start on the unfinished message before the second client connects.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  cRawClient fast(port);
  fast.send(message("quick"));
  // The 3 seconds allowed here exceed the 300 ms deadline, since this reply may have to wait until
  // the slow client is given up.
  EXPECT_EQ(fast.read(26, 3000), frame(3, 26, "echo:quick"));
  bool closed = false;
  slow.read(1, 2000, &closed);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(server.shutDownServer(nullptr));
}

}  // namespace
}  // namespace ox3
