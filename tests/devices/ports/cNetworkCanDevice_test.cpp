/*
 * Exchanges real UDP datagrams over the loopback addresses to check how cNetworkCanDevice writes
 * and reads CAN frames. A cUdpPeer plays the gateway: it receives what the sender writes, and it
 * sends records built by encode to the receiver, which must first be told the gateway's address
 * and port with setGateway. Reading covers broken records, datagrams from other senders and
 * time-outs, and one test joins both directions by sending straight to the receiver.
 */
#include "devices/ports/cNetworkCanDevice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/devices/cGatewayPeerTestSupport.h"

namespace ox3 {
namespace {

using Bytes = std::vector<uint8_t>;
using test::cUdpPeer;
using test::findFreePort;

// One record of the datagram. The defaults of lengthField and typeField are what the reader
// accepts; changing them spoils the record's head without changing the number of bytes encode
// writes.
struct Record {
  uint32_t identifier;
  uint8_t dlc;
  Bytes data;  // eight bytes
  uint16_t lengthField = 36;
  uint16_t typeField = 0x0080;
};

// A record takes 36 bytes: length 0-1, type 2-3, sixteen skipped bytes 4-19, channel 20, DLC 21,
// two more bytes 22-23, identifier 24-27, data 28-35. The data is appended as given, so it must
// hold eight bytes or the following record starts at the wrong place.
Bytes encode(const std::vector<Record>& records) {
  Bytes out;
  for (const Record& r : records) {
    const Bytes head = {static_cast<uint8_t>(r.lengthField >> 8), static_cast<uint8_t>(r.lengthField),
                        static_cast<uint8_t>(r.typeField >> 8), static_cast<uint8_t>(r.typeField)};
    out.insert(out.end(), head.begin(), head.end());
    // Tag and time stamp: arbitrary, the reader skips them.
    for (uint8_t i = 0; i < 16; ++i) out.push_back(static_cast<uint8_t>(0xC0 + i));
    out.push_back(3);  // channel
    out.push_back(r.dlc);
    out.push_back(0x00);
    out.push_back(0x80);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(r.identifier >> shift));
    out.insert(out.end(), r.data.begin(), r.data.end());
  }
  return out;
}

// The length is not taken from the data, so a frame of length 2 can still carry eight bytes to
// compare.
cCanFrame frameOf(uint32_t identifier, uint32_t length, const Bytes& data) {
  cCanFrame frame;
  frame.identifier = identifier;
  frame.length = length;
  for (size_t i = 0; i < data.size() && i < 8; ++i) frame.data[i] = data[i];
  return frame;
}

// The ASSERT leaves only this function, not the calling test, but it keeps the loops from indexing
// lists of different sizes.
void expectFramesEqual(const std::vector<cCanFrame>& actual, const std::vector<cCanFrame>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i].toString(), expected[i].toString()) << i;
  // The text covers only the bytes within the length; this loop compares the rest too.
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_EQ(Bytes(actual[i].data, actual[i].data + 8), Bytes(expected[i].data, expected[i].data + 8)) << i;
}

// The gateway on 127.0.0.2 at the send port, which is also the sending
// port's own local port; the receiving port listens on its own port.
class cNetworkCanDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(gateway.fd, 0);
    ASSERT_TRUE(sender.createSocket(gateway.boundPort, true));
    receivePort = findFreePort();
    ASSERT_TRUE(receiver.createSocket(receivePort, true));
    ASSERT_TRUE(receiver.setGateway("127.0.0.2", gateway.boundPort));
    receiver.timeOutSeconds = 1;
    receiver.timeOutMicroseconds = 0;
  }
  void TearDown() override {
    sender.closeSocket(false);
    receiver.closeSocket(false);
  }

  // Port 0 leaves the choice to the system, so the tests take the number from boundPort.
  cUdpPeer gateway{"127.0.0.2", 0};
  cNetworkCanDevice sender;
  cNetworkCanDevice receiver;
  uint16_t receivePort = 0;
};

TEST_F(cNetworkCanDeviceTest, WritesOneBigEndianRecordPerFrameFromTheSendPort) {
  // Bytes beyond the length travel as they are in the frame.
  const cCanFrame frame = frameOf(0x12345678, 3, {1, 2, 3, 4, 5, 6, 7, 8});
  ASSERT_TRUE(sender.writeCanRaw(frame, "127.0.0.2", gateway.boundPort));
  uint16_t from = 0;
  const std::optional<Bytes> datagram = gateway.receive(1000, &from);
  ASSERT_TRUE(datagram);
  // 0x0024 is 36, the record's own length. The writer fills tag, time stamp and channel with
  // zeros, and the 3 at offset 21 is the DLC.
  const Bytes expected = {0x00, 0x24, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          0,    0,    0,    3,    0x00, 0x80, 0x12, 0x34, 0x56, 0x78,
                          1,    2,    3,    4,    5,    6,    7,    8};
  EXPECT_EQ(*datagram, expected);
  EXPECT_EQ(from, gateway.boundPort);

  const std::vector<cCanFrame> frames = {frameOf(0x100, 1, {0xAA}), frameOf(0x7FF, 8, {9, 9, 9, 9, 9, 9, 9, 9})};
  ASSERT_TRUE(sender.writeCanRaw(frames, "127.0.0.2", gateway.boundPort));
  const std::optional<Bytes> two = gateway.receive();
  ASSERT_TRUE(two);
  ASSERT_EQ(two->size(), 72u);
  EXPECT_EQ((*two)[21], 1);
  EXPECT_EQ((*two)[28], 0xAA);
  // The second record begins at byte 36, and its identifier 0x7FF ends in 07 FF because the high
  // byte goes first.
  EXPECT_EQ((*two)[36 + 21], 8);
  EXPECT_EQ((*two)[36 + 26], 0x07);
  EXPECT_EQ((*two)[36 + 27], 0xFF);

  // An empty list counts as written and still sends a datagram, one without content.
  ASSERT_TRUE(sender.writeCanRaw(std::vector<cCanFrame>{}, "127.0.0.2", gateway.boundPort));
  const std::optional<Bytes> empty = gateway.receive();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST_F(cNetworkCanDeviceTest, HostMustBeADottedAddress) {
  const cCanFrame frame = frameOf(0x1, 1, {1});
  // Short and hexadecimal forms such as 127.2 and 0x7f.0.0.2, which inet_aton would take, are
  // refused along with host names.
  for (const char* host :
       {"localhost", "", "127.0.0", "127.0.0.2.1", "127.2", "0x7f.0.0.2", "127.0.0.2 x"}) {
    SCOPED_TRACE(host);
    EXPECT_FALSE(sender.writeCanRaw(frame, host, gateway.boundPort));
    EXPECT_FALSE(sender.writeCanRaw(std::vector<cCanFrame>{frame}, host, gateway.boundPort));
  }
  // Nothing reached the gateway, so the refusals came before any sending.
  EXPECT_FALSE(gateway.receive(50));
}

TEST_F(cNetworkCanDeviceTest, DecodesTheRecordsOfOneDatagram) {
  const Bytes eight = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
  const Record first{0x123, 2, eight};
  const Record second{0x12345678, 8, {1, 2, 3, 4, 5, 6, 7, 8}};
  Record wrongType = second;
  // A wrong type or length ends the reading, even if a good record follows, whereas a DLC above 8
  // costs only the record it stands in.
  wrongType.typeField = 0x0081;
  Record wrongLength = second;
  wrongLength.lengthField = 35;
  const Record tooLong{0x456, 9, eight};

  Bytes withTail = encode({first});
  // The tail is a valid head with no record behind it.
  withTail.insert(withTail.end(), {0x00, 0x24, 0x00, 0x80});
  Bytes cut = encode({first});
  cut.pop_back();

  struct Case {
    const char* name;
    Bytes datagram;
    std::vector<cCanFrame> frames;
  };
  // DLC 2 still carries all eight data bytes into the frame.
  const cCanFrame firstFrame = frameOf(0x123, 2, eight);
  const cCanFrame secondFrame = frameOf(0x12345678, 8, {1, 2, 3, 4, 5, 6, 7, 8});
  const Case cases[] = {
      {"two records", encode({first, second}), {firstFrame, secondFrame}},
      {"wrong type ends the datagram", encode({first, wrongType, first}), {firstFrame}},
      {"wrong length ends the datagram", encode({first, wrongLength}), {firstFrame}},
      {"tail ignored", withTail, {firstFrame}},
      {"35 bytes", cut, {}},
      {"DLC above 8 dropped, the next kept", encode({tooLong, second}), {secondFrame}},
      {"only a DLC above 8", encode({tooLong}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gateway.sendTo("127.0.0.1", receivePort, c.datagram);
    // The list starts with two frames, so a reader that appends, or that leaves the list alone on
    // failure, is caught.
    std::vector<cCanFrame> frames(2);
    EXPECT_EQ(receiver.readCanRaw(frames), !c.frames.empty());
    expectFramesEqual(frames, c.frames);
  }
}

TEST_F(cNetworkCanDeviceTest, ReadsOneFrameFromTheFirstRecord) {
  const Record good{0x2A5, 1, {0xEE, 0, 0, 0, 0, 0, 0, 0}};
  Record bad = good;
  bad.typeField = 0;
  const cCanFrame untouched = frameOf(0x77, 1, {0x77});

  gateway.sendTo("127.0.0.1", receivePort, encode({good, bad}));
  cCanFrame frame = untouched;
  ASSERT_TRUE(receiver.readCanRaw(frame));
  EXPECT_EQ(frame.toString(), "0x2a5 [1] 0x ee ");

  // The single-frame read looks at the first record only: the good record behind it is not used,
  // and the caller's frame keeps its content.
  for (const Record& first : {bad, Record{0x2A5, 12, Bytes(8, 1)}}) {
    gateway.sendTo("127.0.0.1", receivePort, encode({first, good}));
    frame = untouched;
    EXPECT_FALSE(receiver.readCanRaw(frame));
    EXPECT_EQ(frame.toString(), untouched.toString());
  }
}

TEST_F(cNetworkCanDeviceTest, ReadsOnlyTheGatewaysDatagrams) {
  // Another address, and the gateway's own address from another port.
  const cUdpPeer elsewhere("127.0.0.3", 0);
  const cUdpPeer besideTheGateway("127.0.0.2", 0);
  ASSERT_GE(elsewhere.fd, 0);
  ASSERT_GE(besideTheGateway.fd, 0);
  const Record record{0x321, 1, {0x5A, 0, 0, 0, 0, 0, 0, 0}};

  std::vector<cCanFrame> frames;
  // One sender appears twice, which shows that the counter counts datagrams and not senders: three
  // in all, from two strangers. The first stranger's name stays.
  for (const cUdpPeer* stranger : {&elsewhere, &besideTheGateway, &besideTheGateway}) {
    stranger->sendTo("127.0.0.1", receivePort, encode({record}));
    EXPECT_FALSE(receiver.readCanRaw(frames));
    EXPECT_TRUE(frames.empty());
  }
  EXPECT_EQ(receiver.strangerDatagrams(), 3u);
  EXPECT_EQ(receiver.firstStranger(), "127.0.0.3:" + std::to_string(elsewhere.boundPort));

  gateway.sendTo("127.0.0.1", receivePort, encode({record}));
  EXPECT_TRUE(receiver.readCanRaw(frames));
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].identifier, 0x321u);

  // Nothing pending: the wait times out.
  receiver.timeOutSeconds = 0;
  receiver.timeOutMicroseconds = 50000;
  EXPECT_FALSE(receiver.readCanRaw(frames));
  EXPECT_TRUE(frames.empty());
}

TEST_F(cNetworkCanDeviceTest, WrittenFramesReadBackUnchanged) {
  ASSERT_TRUE(receiver.setGateway("127.0.0.1", gateway.boundPort));
  const std::vector<cCanFrame> frames = {frameOf(0x12345678, 4, {0xDE, 0xAD, 0xBE, 0xEF}),
                                         frameOf(0x0, 0, {})};
  ASSERT_TRUE(sender.writeCanRaw(frames, "127.0.0.1", receivePort));
  std::vector<cCanFrame> read;
  ASSERT_TRUE(receiver.readCanRaw(read));
  expectFramesEqual(read, frames);
}

TEST(cNetworkCanDeviceSetUpTest, RefusesBadGatewayAndBusyPort) {
  cNetworkCanDevice port;
  EXPECT_FALSE(port.setGateway("gateway.local", 10002));
  // 65536 is one more than a UDP port can hold.
  EXPECT_FALSE(port.setGateway("127.0.0.2", 65536));
  EXPECT_TRUE(port.setGateway("127.0.0.2", 10002));

  {
    // A socket bound without address reuse keeps the port to itself.
    const cUdpPeer holder("0.0.0.0", 0, false);
    ASSERT_GE(holder.fd, 0);
    EXPECT_FALSE(port.createSocket(holder.boundPort, true));
    EXPECT_FALSE(port.checkIsConnected());
  }

  // The list holds one frame beforehand, so a read on a port that was not opened has to clear it
  // as well as fail.
  std::vector<cCanFrame> frames(1);
  EXPECT_FALSE(port.readCanRaw(frames));
  EXPECT_TRUE(frames.empty());
}

}  // namespace
}  // namespace ox3
