/*
 * Drives the DUDI frame protocol from both ends: a host device that decodes module frames and
 * sends writes, and a simulated module that answers requests. A log-on frame has to come first on
 * the host side, because other frames from an unknown address are dropped. After that, each frame
 * goes to updateDeviceDataLocked, whose result tells whether it was accepted as news, and the
 * tests read the module and channel properties it left. Bookkeeping such as pendingRequests,
 * awaitedObject and textParts lives in the module and carries over from one frame to the next. The
 * simulated side is called directly, without a socket.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/dudi/dudiTestSupport.h"

namespace ox3 {
namespace {

using test::Bytes;
using test::dataOf;
using test::makeDudiFrame;

// The number under which the recording callback files the module status messages. The confirmation
// of a channel write is looked up under 217 instead, so the two kinds can be checked separately.
constexpr unsigned kSlotLog = 216;

// A DUDI device on the network bus whose gateway is a plain UDP peer, so
// that every frame the device sends can be read back.
class cQuarnDudiDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The peer must be bound before the device opens, since its boundPort is the port the device
    // is told to send to. A fatal assertion in SetUp also keeps the test body from running on a
    // half-built fixture.
    ASSERT_GE(gateway.fd, 0);
    device.mCallBack = &callBack;
    ASSERT_TRUE(device.openCanBus("127.0.0.2", gateway.boundPort, test::findFreePort(),
                                  zel::interface_network_can_dudi));
  }
  // Every frame the device sent since the last call.
  std::vector<cQuarnDudiCanFrame> sent() {
    std::vector<cQuarnDudiCanFrame> frames;
    // Reads until a receive comes back empty, so the call also drains the socket. Tests call it
    // once for that effect alone, to keep log-on answers out of a later frame count.
    while (auto datagram = gateway.receive(50)) {
      // One datagram may hold several frames, so counts in the tests are counts of frames, not of
      // datagrams.
      for (const auto& frame : test::decodeRecords(*datagram)) frames.push_back(frame);
    }
    return frames;
  }
  cDevicePropertyCollection& logOn(int address, unsigned channels) {
    // Bits 3 and up of the identifier carry the address: address 5 gives 0x28 | 0x201 = 0x229. The
    // three data bytes are the smallest frame accepted as a log-on.
    device.updateDeviceDataLocked(makeDudiFrame((address << 3) | 0x201, {0xD8, 0x00, 0x1A}));
    cDevicePropertyCollection* module = device.findFrontEndDevice(static_cast<unsigned char>(address));
    // Sets the channel count directly instead of through a 0xE0 answer, so a test starts with
    // exactly the channels it names.
    module->resizeChannels(channels);
    return *module;
  }

  // Members are destroyed in reverse order, so the device goes first, while the callback it points
  // to and the peer it sends to still exist. Keep the device declared last.
  test::cUdpPeer gateway{"127.0.0.2", 0};
  test::cRecordingCallBack callBack;
  cQuarnDudiNetworkCanDevice device;
};

TEST_F(cQuarnDudiDeviceTest, LogOnRegistersAnswersAndNamesTheBus) {
  EXPECT_FALSE(device.updateDeviceDataLocked(makeDudiFrame(0x229, {0xD8, 0x00})))
      << "two bytes are no log-on";
  EXPECT_TRUE(device.modules().empty());

  // Set to a different kind on purpose: the log-on has to replace it with the network kind, which
  // is checked below.
  device.mInterfaceType = zel::interface_socket_can_dudi;
  EXPECT_TRUE(device.updateDeviceDataLocked(makeDudiFrame(0x229, {0xD8, 0x00, 0x1A})));
  ASSERT_EQ(device.modules().size(), 1u);
  cDevicePropertyCollection& module = device.modules()[0];
  int value = 0;
  // The address comes out of the identifier: (0x229 & 0x1F8) >> 3 = 5. The connection status
  // checked next is also 5, but that value is independent of the address; it is the logged-on
  // state.
  ASSERT_TRUE(module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, value));
  EXPECT_EQ(value, 5);
  ASSERT_TRUE(module.getPropertyValueAsInteger(deviceProperty::type_connection_status, value));
  EXPECT_EQ(value, 5);
  std::string firmware;
  ASSERT_TRUE(module.getPropertyValueAsString(deviceProperty::type_firmware_528, firmware));
  EXPECT_EQ(firmware, "E08F2");
  EXPECT_EQ(device.mInterfaceType, zel::interface_network_can_dudi) << "whatever kind was given";
  const auto frames = sent();
  // Nothing has been read from the peer since SetUp, so a count of two also proves that the
  // refused two-byte frame got no answer.
  ASSERT_EQ(frames.size(), 2u);
  // The answer goes out on the same address with bit 0 clear, 0x228 instead of 0x229. Bit 0 marks
  // a read request, so a frame without it is a write.
  EXPECT_EQ(frames[0].identifier, 0x228u);
  EXPECT_EQ(dataOf(frames[0]), (Bytes{0xD8, 0x01}));
  EXPECT_EQ(dataOf(frames[1]), (Bytes{0x12, 0xA0, 0x00, 0x01}));

  // Again: no second module, the schedule restarts.
  module.nextQueryStep = 44;
  module.setPropertyIsAvailable(45, false);
  // This log-on arrives as 0x22C, not 0x229. Both hold address 5, and the differing low bits do
  // not make it another module.
  EXPECT_TRUE(device.updateDeviceDataLocked(makeDudiFrame(0x22C, {0xD8, 0x00, 0x1A})));
  ASSERT_EQ(device.modules().size(), 1u);
  // Both halves of the schedule are reset: the position returns to step 0, and step 45, switched
  // off above, is asked again.
  EXPECT_EQ(device.modules()[0].nextQueryStep, 0u);
  EXPECT_TRUE(device.modules()[0].checkPropertyIsAvailable(45));

  // Another class byte: only the address and the connection status.
  EXPECT_TRUE(device.updateDeviceDataLocked(makeDudiFrame(0x231, {0xD8, 0x00, 0x02})));
  ASSERT_EQ(device.modules().size(), 2u);
  EXPECT_FALSE(device.modules()[1].getPropertyValueAsString(deviceProperty::type_firmware_528,
                                                            firmware));
  // Any other frame from an unknown address changes nothing.
  EXPECT_FALSE(device.updateDeviceDataLocked(makeDudiFrame(0x239, {0x10, 0x00, 0x00, 0x01})));
  EXPECT_EQ(device.modules().size(), 2u);
  // Starts at a value no lookup here can yield, so the check shows that a miss writes the index
  // too. On a miss it becomes the number of modules, here 2.
  unsigned index = 99;
  EXPECT_EQ(device.findFrontEndDevice(7, index), nullptr);
  EXPECT_EQ(index, 2u);
  // An object number of 0x00D8 is a log-on too.
  EXPECT_TRUE(device.updateDeviceDataLocked(makeDudiFrame(0x241, {0x00, 0xD8, 0x1A})));
  // 0x241 holds address 8, which joins addresses 5 and 6 as the third module.
  EXPECT_EQ(device.modules().size(), 3u);
}

TEST_F(cQuarnDudiDeviceTest, AnswersBecomeModuleAndChannelValues) {
  cDevicePropertyCollection& module = logOn(5, 4);
  // Layout of a channel answer: two bytes of object number, the channel index, then the value with
  // its high byte first. 0x41200000 is 1.25 * 2^3 = 10.0 as a single-precision float.
  const auto vmeas = makeDudiFrame(0x22C, {0x61, 0x02, 0x03, 0x41, 0x20, 0x00, 0x00});
  EXPECT_TRUE(device.updateDeviceDataLocked(vmeas));
  double value = 0;
  ASSERT_TRUE(module.channels[3].getPropertyValueAsDouble(deviceProperty::type_vmeas, value));
  EXPECT_EQ(value, 10.0);
  EXPECT_FALSE(device.updateDeviceDataLocked(vmeas)) << "unchanged";
  module.resizeChannels(3);
  // The index on the wire is checked against the current channel count. With three channels, 0 to
  // 2 exist, so the answer for channel 3 is dropped and the list does not grow.
  EXPECT_FALSE(device.updateDeviceDataLocked(vmeas)) << "no channel 3";
  module.resizeChannels(4);

  // A short answer switches its step off at once.
  EXPECT_FALSE(device.updateDeviceDataLocked(makeDudiFrame(0x22C, {0x61, 0x50, 0x02})));
  // The frame ends after the channel index, with no value behind it. That single answer is enough
  // to take step 5 out of the schedule.
  EXPECT_FALSE(module.checkPropertyIsAvailable(5));

  // Output mode index counts from 1 on the wire; polarity 0xFF is negative.
  EXPECT_TRUE(device.updateDeviceDataLocked(makeDudiFrame(0x22C, {0x41, 0x40, 0x01, 0x00})));
  int integer = 0;
  ASSERT_TRUE(module.channels[1].getPropertyValueAsInteger(deviceProperty::type_output_mode_index,
                                                           integer));
  // The wire value is lowered by one within a byte, so 0 wraps round to 255 and is stored as such.
  EXPECT_EQ(integer, 255);
  EXPECT_TRUE(device.updateDeviceDataLocked(makeDudiFrame(0x22C, {0x61, 0x41, 0x00, 0xFF})));
  ASSERT_TRUE(
      module.channels[0].getPropertyValueAsInteger(deviceProperty::type_output_polarity, integer));
  // Stored polarity is 0 for negative, sent as 0xFF. The value 0x02 in the next frame is neither
  // polarity: it is refused and the stored 0 stays.
  EXPECT_EQ(integer, 0);
  EXPECT_FALSE(device.updateDeviceDataLocked(makeDudiFrame(0x22C, {0x61, 0x41, 0x00, 0x02})));
  ASSERT_TRUE(
      module.channels[0].getPropertyValueAsInteger(deviceProperty::type_output_polarity, integer));
  EXPECT_EQ(integer, 0);

  // Event status: changed once, one status message.
  const auto event = makeDudiFrame(0x22C, {0x10, 0x02, 0x00, 0x08});
  const size_t before = callBack.texts(kSlotLog).size();
  EXPECT_TRUE(device.updateDeviceDataLocked(event));
  EXPECT_FALSE(device.updateDeviceDataLocked(event));
  // An upper bound, not an exact count: the repeated event must not add a second message, while
  // the first may or may not be reported.
  EXPECT_LE(callBack.texts(kSlotLog).size(), before + 1);

  // Channel count: same count true without a rebuild, another one rebuilds.
  const int structure = device.mStructureUpdateIndex;
  EXPECT_TRUE(device.updateDeviceDataLocked(
      makeDudiFrame(0x22C, {0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04})));
  EXPECT_EQ(device.mStructureUpdateIndex, structure);
  EXPECT_TRUE(device.updateDeviceDataLocked(
      makeDudiFrame(0x22C, {0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10})));
  EXPECT_EQ(device.mStructureUpdateIndex, structure + 1);
  EXPECT_EQ(module.channels.size(), 16u);
  EXPECT_FALSE(device.updateDeviceDataLocked(makeDudiFrame(0x22C, {0xE0, 0x00, 0x00})));

  // Firmware release 12.05 in single precision, read until stable.
  const auto release = makeDudiFrame(0x22C, {0x12, 0x01, 0x01, 0x02, 0x00, 0x05});
  EXPECT_TRUE(device.updateDeviceDataLocked(release));
  ASSERT_TRUE(module.getPropertyValueAsDouble(deviceProperty::type_firmware_release_538, value));
  // 12.05 has no exact binary form, so the float and double versions differ. Comparing with the
  // plain double 12.05 would fail.
  EXPECT_EQ(value, static_cast<double>(12.05f));
  EXPECT_TRUE(module.checkPropertyIsAvailable(1));
  EXPECT_FALSE(device.updateDeviceDataLocked(release));
  // The first reading stores the value and keeps step 1 active; the second, equal one confirms it,
  // and only then is the step switched off.
  EXPECT_FALSE(module.checkPropertyIsAvailable(1));

  // Sensor indexes beyond the series store nothing.
  EXPECT_TRUE(device.updateDeviceDataLocked(
      makeDudiFrame(0x22C, {0x20, 0x01, 0x02, 0x41, 0x20, 0x00, 0x00})));
  EXPECT_FALSE(device.updateDeviceDataLocked(
      makeDudiFrame(0x22C, {0x20, 0x01, 0x10, 0x41, 0x20, 0x00, 0x00})));
}

TEST_F(cQuarnDudiDeviceTest, OwedAnswersAndTheDescriptionInParts) {
  cDevicePropertyCollection& module = logOn(5, 4);
  // Sets up the state a sent read request would leave: one answer owed, and the object it is owed
  // for.
  module.pendingRequests = 1;
  module.awaitedObject = 0x1209;
  auto part = [&](unsigned number, const std::string& text) {
    // Two bytes of object number and one part number leave five of a CAN frame's eight data bytes
    // for text. That is why a part of five characters means more may follow.
    std::vector<uint8_t> bytes = {0x12, 0x09, static_cast<uint8_t>(number)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return device.updateDeviceDataLocked(makeDudiFrame(0x22C, bytes));
  };
  part(0, "ABCDE");
  EXPECT_EQ(module.pendingRequests, 1);
  part(1, "FGHIJ");
  EXPECT_EQ(module.pendingRequests, 1) << "ten characters: a third part is awaited";
  EXPECT_TRUE(part(2, "KL"));
  // "KL" has two characters, fewer than five, so it ends the text. The owed answer is settled
  // here, once for the whole text and not once per part.
  EXPECT_EQ(module.pendingRequests, 0);
  std::string text;
  ASSERT_TRUE(module.getPropertyValueAsString(deviceProperty::type_description_529, text));
  EXPECT_EQ(text, "ABCDEFGHIJKL");
  // A text whose first part was lost is refused: the name stays whole.
  module.textParts.clear();
  module.pendingRequests = 1;
  part(1, "FGHIJ");
  // Part 0 never arrived, so the closing part must not store "FGHIJXY" over the good name. The
  // collected parts are dropped as well, so they cannot mix into the next reading.
  EXPECT_FALSE(part(2, "XY"));
  ASSERT_TRUE(module.getPropertyValueAsString(deviceProperty::type_description_529, text));
  EXPECT_EQ(text, "ABCDEFGHIJKL");
  EXPECT_TRUE(module.textParts.empty());
  // A part trimmed below five characters is the last one.
  module.textParts.clear();
  module.pendingRequests = 1;
  part(0, " AB  ");
  // Five bytes arrive, but trimming leaves "AB", so the text counts as finished after its first
  // part.
  EXPECT_EQ(module.pendingRequests, 0);
  // Never below zero.
  module.awaitedObject = 0x1000;
  device.updateDeviceDataLocked(makeDudiFrame(0x22C, {0x10, 0x00, 0x00, 0x01}));
  EXPECT_EQ(module.pendingRequests, 0);
}

// A module's first status reading is no change; later changes are said on
// the module's line, which a serial number not read yet does not name.
TEST_F(cQuarnDudiDeviceTest, TheFirstStatusReadingIsNoChange) {
  cDevicePropertyCollection& module = logOn(5, 4);
  module.moduleResponding = true;
  device.mFlagConnected = true;
  EXPECT_EQ(device.getSlotName(0), "Module 0");
  // The two status words differ in one bit only: 0x7709 against 0x7609, which is 0x0100.
  const auto ok = makeDudiFrame(0x22C, {0x10, 0x00, 0x77, 0x09});
  const auto sumError = makeDudiFrame(0x22C, {0x10, 0x00, 0x76, 0x09});
  // Starts with the error status, because a wrongly reported first reading would then show up as a
  // message. Sending it twice covers the unchanged case before the real change to ok.
  device.updateDeviceDataLocked(sumError);
  device.updateDeviceDataLocked(sumError);
  EXPECT_TRUE(callBack.texts(kSlotLog).empty());
  device.updateDeviceDataLocked(ok);
  EXPECT_EQ(callBack.texts(kSlotLog), std::vector<std::string>{"Status changed to \"Ok\"."});
}

TEST_F(cQuarnDudiDeviceTest, WritesAreCheckedBeforeAnythingIsSent) {
  cDevicePropertyCollection& module = logOn(1, 16);
  // Throws away the log-on answers, so the check for an empty list further down sees only what the
  // refused writes sent.
  sent();
  // Channel 257 would land on channel 1: refused like every index that
  // names no channel of the module.
  EXPECT_FALSE(device.setChannelPolarity(module, 1, 0, 257, 1));
  EXPECT_FALSE(device.setChannelMode(module, 1, 0, 257, 0));
  // Sixteen channels are numbered 0 to 15, so 16 is the first index to refuse.
  EXPECT_FALSE(device.setChannelMode(module, 1, 0, 16, 0));
  EXPECT_FALSE(device.setChannelMode(module, 1, 0, 1000000, 0));
  // A negative mode would reach the module as mode + 1.
  EXPECT_FALSE(device.setChannelMode(module, 1, 0, 2, -1));
  // Modes 0 to 15 are accepted; 16 lies just past the end.
  EXPECT_FALSE(device.setChannelMode(module, 1, 0, 2, 16));
  EXPECT_FALSE(device.setChannelPolarity(module, 1, 0, 3, 2));
  EXPECT_TRUE(sent().empty());

  EXPECT_TRUE(device.setChannelPolarity(module, 1, 0, 3, 0));
  auto frames = sent();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].identifier, 0x208u);
  // Polarity 0 goes out as 0xFF, the reverse of the mapping used when decoding. The write is
  // followed by a read of the same object and channel, on the identifier with bit 0 set.
  EXPECT_EQ(dataOf(frames[0]), (Bytes{0x41, 0x41, 0x03, 0xFF}));
  EXPECT_EQ(frames[1].identifier, 0x209u);
  EXPECT_EQ(dataOf(frames[1]), (Bytes{0x41, 0x41, 0x03}));
  // Two frames went out but only one answer is owed: the read expects one, the write does not.
  EXPECT_EQ(module.pendingRequests, 1);
  // Said only once the module's read-back shows the polarity: an answer of
  // another channel, or of the old polarity, does not.
  EXPECT_TRUE(callBack.texts(217).empty());
  device.updateDeviceDataLocked(makeDudiFrame(0x20C, {0x41, 0x41, 0x02, 0xFF}));
  device.updateDeviceDataLocked(makeDudiFrame(0x20C, {0x41, 0x41, 0x03, 0x01}));
  EXPECT_TRUE(callBack.texts(217).empty());
  device.updateDeviceDataLocked(makeDudiFrame(0x20C, {0x41, 0x41, 0x03, 0xFF}));
  // The confirmation survives the two answers that did not match and is given on the first one
  // with the right channel and the requested value.
  EXPECT_EQ(callBack.texts(217), std::vector<std::string>{"Output polarity set to negative."});

  EXPECT_TRUE(device.setChannelMode(module, 1, 0, 2, 15));
  frames = sent();
  ASSERT_EQ(frames.size(), 2u);
  // The highest accepted mode, 15, is sent as 16, since the wire counts from 1.
  EXPECT_EQ(dataOf(frames[0]), (Bytes{0x41, 0x40, 0x02, 16}));

  // Setting one flag means sending the whole control word. Without a known word the other bits
  // could not be kept, so the write is refused and nothing is sent.
  module.properties.erase(deviceProperty::type_module_control);
  EXPECT_FALSE(device.writeModuleControlFlag(module, 1, 12, true)) << "control word never read";
  EXPECT_TRUE(sent().empty());
  module.createPropertyIntegerValue(deviceProperty::type_module_control, 0x0001);
  EXPECT_TRUE(device.writeModuleControlFlag(module, 1, 12, true));
  frames = sent();
  ASSERT_EQ(frames.size(), 2u);
  // The first 0x10, 0x01 is the object number. The second is the value: 0x0001 with bit 12 added
  // gives 0x1001, so the bit already set is kept.
  EXPECT_EQ(dataOf(frames[0]), (Bytes{0x10, 0x01, 0x10, 0x01}));
  EXPECT_EQ(dataOf(frames[1]), (Bytes{0x10, 0x01}));

  const int owed = module.pendingRequests;
  device.sendDudiMultiChannelReadCommand(module, 1, 0x6000);
  // One multi-channel read is answered once per channel, so sixteen answers are owed. With no
  // channels, the same command adds nothing.
  EXPECT_EQ(module.pendingRequests, owed + 16);
  module.channels.clear();
  device.sendDudiMultiChannelReadCommand(module, 1, 0x6000);
  EXPECT_EQ(module.pendingRequests, owed + 16);
  device.sendDcpReadCommand(module, 1, 0xE0);
  EXPECT_EQ(module.awaitedObject, 0xE0u);
}

// --- the simulated module ---

class cSimulatedDudiModuleTest : public ::testing::Test {
 protected:
  bool request(uint32_t identifier, std::vector<uint8_t> bytes) {
    // Only the replies are cleared between requests. The error keeps its last value unless the
    // agent writes it, so check it right after the request it belongs to.
    replies.clear();
    return agent.canDeviceVirtualHandleAgentRequest(makeDudiFrame(identifier, bytes), replies,
                                                    error);
  }
  std::vector<cQuarnDudiCanFrame> timedPass() {
    std::vector<cQuarnDudiCanFrame> frames;
    // The overload without a request frame does the module's own periodic work and hands back what
    // the module would send unasked.
    agent.canDeviceVirtualHandleAgentRequest(frames, error);
    return frames;
  }

  cQuarnDudiSocketCanDevice agent;
  std::vector<cQuarnDudiCanFrame> replies;
  zel::can_communication_error_type error = zel::can_communication_no_error;
};

TEST_F(cSimulatedDudiModuleTest, AnswersFromTheModuleModel) {
  ASSERT_TRUE(agent.createAgent(24, 0));
  // 0x209 holds address 1, while the agent created here answers on address 0, so the request finds
  // no module and gets no reply.
  EXPECT_FALSE(request(0x209, {0x10, 0x00}));
  EXPECT_EQ(error, zel::can_communication_no_module);
  EXPECT_TRUE(replies.empty());

  EXPECT_TRUE(request(0x001, {0xE0}));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].identifier, 0x204u);
  EXPECT_EQ(dataOf(replies[0]), (Bytes{0xE0, 0, 0, 0, 0, 0, 16}));

  EXPECT_TRUE(request(0x001, {0x60, 0x00, 0xFF, 0xFF, 0x00}));
  ASSERT_EQ(replies.size(), 16u);
  // Byte 2 of a channel answer is the channel index, so this checks ascending order as well as the
  // count.
  for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(replies[i].data[2], i);
  EXPECT_TRUE(request(0x001, {0x60, 0x00, 0x03, 0x02}));
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].data[2], 2);
  EXPECT_EQ(replies[1].data[2], 3);

  EXPECT_FALSE(request(0x001, {0x41, 0x02, 0x00}));
  // An unknown object fails and is still answered, with the bare object number and no value. A
  // request of the wrong length, further down, gets no reply at all.
  EXPECT_EQ(error, zel::can_communication_unknown_object);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(dataOf(replies[0]), (Bytes{0x41, 0x02}));

  agent.modules()[0].channels[0].createPropertyIntegerValue(deviceProperty::type_output_mode_index,
                                                            0);
  EXPECT_TRUE(request(0x001, {0x41, 0x40, 0x00}));
  // The stored index 0 is sent as 1, the counterpart of the host's decoding.
  EXPECT_EQ(dataOf(replies[0]), (Bytes{0x41, 0x40, 0x00, 0x01}));

  EXPECT_FALSE(request(0x001, {0x20, 0x02, 0x00}));
  EXPECT_EQ(error, zel::can_communication_bad_length);
  EXPECT_TRUE(replies.empty());
  EXPECT_TRUE(request(0x001, {0x20, 0x02}));
  // A single read without an index brings back all ten values, each in its own reply with the
  // float starting at byte 3.
  ASSERT_EQ(replies.size(), 10u);
  float value = 0;
  ASSERT_TRUE(replies[2].getData(value, 3));
  EXPECT_EQ(value, 24.001f);
}

TEST_F(cSimulatedDudiModuleTest, DescriptionPartsAlwaysEnd) {
  ASSERT_TRUE(agent.createAgent(24, 0));
  cDevicePropertyCollection& module = agent.modules()[0];
  // Fifteen characters: three full parts, then an empty one closes the text.
  EXPECT_TRUE(request(0x001, {0x12, 0x09}));
  // The fourth, empty part is needed because the third is full: a host that waits for a part below
  // five characters would otherwise never finish.
  ASSERT_EQ(replies.size(), 4u);
  const char* const parts[] = {"DO164", "-10v8", "05ARU", ""};
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_EQ(replies[i].data[2], i);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(replies[i].data + 3), replies[i].length - 3),
              parts[i]);
  }
  module.createPropertyStringValue(deviceProperty::type_description_529, "ABCDEFG");
  EXPECT_TRUE(request(0x001, {0x12, 0x09}));
  ASSERT_EQ(replies.size(), 2u);
  // Seven characters split into five and two, and the second frame is three header bytes plus two
  // of text. No empty part follows, as this one is already short.
  EXPECT_EQ(replies[1].length, 5u);
  module.createPropertyStringValue(deviceProperty::type_description_529, "");
  // An empty description counts as nothing to answer, so not even an empty closing part is sent.
  EXPECT_FALSE(request(0x001, {0x12, 0x09}));
  EXPECT_TRUE(replies.empty());

  // The host decodes the closed text and owes nothing more.
  cQuarnDudiNetworkCanDevice host;
  host.updateDeviceDataLocked(makeDudiFrame(0x001, {0xD8, 0x00, 0x1A}));
  cDevicePropertyCollection& seen = host.modules()[0];
  module.createPropertyStringValue(deviceProperty::type_description_529, "DO164-10v805ARU");
  request(0x001, {0x12, 0x09});
  seen.pendingRequests = 1;
  seen.awaitedObject = 0x1209;
  // Feeds the simulated replies straight into the host decoder, so both ends must agree on how a
  // text is split and closed.
  for (const auto& reply : replies) host.updateDeviceDataLocked(reply);
  EXPECT_EQ(seen.pendingRequests, 0);
  std::string text;
  ASSERT_TRUE(seen.getPropertyValueAsString(deviceProperty::type_description_529, text));
  EXPECT_EQ(text, "DO164-10v805ARU");
}

TEST_F(cSimulatedDudiModuleTest, WritesAndNetworkCommands) {
  ASSERT_TRUE(agent.createAgent(24, 0));
  cDevicePropertyCollection& channel = agent.modules()[0].channels[1];
  channel.createPropertyIntegerValue(deviceProperty::type_channel_event, 0x0180);
  EXPECT_TRUE(request(0x000, {0x40, 0x02, 0x01, 0x00, 0x80}));
  int value = 0;
  ASSERT_TRUE(channel.getPropertyValueAsInteger(deviceProperty::type_channel_event, value));
  // Writing a one clears that event bit: 0x0180 without 0x0080 leaves 0x0100. The written word is
  // not stored as it is.
  EXPECT_EQ(value, 0x0100);
  EXPECT_TRUE(request(0x000, {0x41, 0x40, 0x01, 0x01}));
  ASSERT_TRUE(channel.getPropertyValueAsInteger(deviceProperty::type_output_mode_index, value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(request(0x000, {0x41, 0x41, 0x01, 0x02}));
  EXPECT_TRUE(request(0x000, {0x41, 0x41, 0x01, 0xFF}));
  ASSERT_TRUE(channel.getPropertyValueAsInteger(deviceProperty::type_output_polarity, value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(request(0x000, {0x41, 0x00, 0x01, 0x42, 0xC9, 0x00, 0x00}));
  double real = 0;
  ASSERT_TRUE(channel.getPropertyValueAsDouble(deviceProperty::type_vset, real));
  // 0x42C90000 is 1.5703125 * 2^6 = 100.5, which a float holds exactly, so plain equality works.
  EXPECT_EQ(real, 100.5);
  EXPECT_FALSE(request(0x000, {0x41, 0x00, 0x01})) << "value missing";
  // A write without its value is refused, yet no communication error is set. The return value
  // alone tells that nothing was taken over.
  EXPECT_EQ(error, zel::can_communication_no_error);
  EXPECT_FALSE(request(0x000, {0x61, 0x00}));
  EXPECT_EQ(error, zel::can_communication_no_error);
  EXPECT_FALSE(request(0x000, {0x13, 0x00}));
  EXPECT_EQ(error, zel::can_communication_unknown_object);

  // Module objects: a real, a word, the 32-bit change counter, and the
  // object that takes any write.
  cDevicePropertyCollection& module = agent.modules()[0];
  EXPECT_TRUE(request(0x000, {0x11, 0x00, 0x40, 0xA0, 0x00, 0x00}));
  ASSERT_TRUE(module.getPropertyValueAsDouble(deviceProperty::type_module_voltage_ramp_speed, real));
  EXPECT_EQ(real, 5.0);
  EXPECT_TRUE(request(0x000, {0x10, 0x03, 0x12, 0x34}));
  ASSERT_TRUE(module.getPropertyValueAsInteger(deviceProperty::type_module_event_mask, value));
  EXPECT_EQ(value, 0x1234);
  EXPECT_FALSE(request(0x000, {0x10, 0x03, 0x12})) << "word cut short";
  EXPECT_TRUE(request(0x000, {0x10, 0x90, 0x00, 0x00, 0x01, 0x02}));
  ASSERT_TRUE(module.getPropertyValueAsInteger(deviceProperty::type_values_changed_counter, value));
  // All four value bytes are read as one number: 00 00 01 02 gives 0x0102.
  EXPECT_EQ(value, 0x0102);
  EXPECT_TRUE(request(0x000, {0x12, 0xA0}));
  // A channel byte.
  EXPECT_TRUE(request(0x000, {0x40, 0x06, 0x01, 0x03}));
  ASSERT_TRUE(channel.getPropertyValueAsInteger(deviceProperty::type_delayed_trip_action, value));
  EXPECT_EQ(value, 3);

  EXPECT_TRUE(request(0x004, {0xC9}));
  ASSERT_TRUE(agent.modules()[0].getPropertyValueAsInteger(deviceProperty::type_connection_status,
                                                          value));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(request(0x014, {0xC8}));
  // Refused because of the identifier itself, which is a different error from an address that has
  // no module.
  EXPECT_EQ(error, zel::can_communication_bad_identifier);
}

TEST_F(cSimulatedDudiModuleTest, LogOnRequestsUntilTheHostAnswers) {
  cQuarnDudiPeakUsbDevice noAddress;
  noAddress.createAgent(21, 0);
  // This agent is created without an address property, so even a request to address 0 finds no
  // module.
  EXPECT_FALSE(noAddress.modules()[0].properties.count(deviceProperty::type_can_device_id));
  zel::can_communication_error_type noError;
  std::vector<cQuarnDudiCanFrame> none;
  EXPECT_FALSE(noAddress.canDeviceVirtualHandleAgentRequest(
      makeDudiFrame(0x001, {0x10, 0x00}), none, noError));
  EXPECT_EQ(noError, zel::can_communication_no_module);

  const int structure = agent.mStructureUpdateIndex;
  ASSERT_TRUE(agent.createAgent(23, 0));
  EXPECT_EQ(agent.mStructureUpdateIndex, structure + 1);
  EXPECT_EQ(agent.modules()[0].channels.size(), 4u);
  EXPECT_TRUE(request(0x004, {0xC4}));
  std::vector<cQuarnDudiCanFrame> frames;
  // The pass is rate limited, so the first calls may return nothing; polling avoids depending on
  // exact timing.
  ASSERT_TRUE(test::eventually([&] {
    frames = timedPass();
    return !frames.empty();
  }));
  EXPECT_EQ(frames[0].identifier, 0x201u);
  EXPECT_EQ(dataOf(frames[0]), (Bytes{0xD8, 0x00, 0x1A}));
  EXPECT_TRUE(timedPass().empty()) << "at most one pass a second";
  int status = 0;
  agent.modules()[0].getPropertyValueAsInteger(deviceProperty::type_connection_status, status);
  // Sending the request does not log the module on. The status is still 4 and moves to 5 only when
  // the host's 0xD8, 0x01 arrives, the same answer the host device sends in the first test.
  EXPECT_EQ(status, 4);
  EXPECT_TRUE(request(0x000, {0xD8, 0x01}));
  agent.modules()[0].getPropertyValueAsInteger(deviceProperty::type_connection_status, status);
  EXPECT_EQ(status, 5);
}

}  // namespace
}  // namespace ox3
