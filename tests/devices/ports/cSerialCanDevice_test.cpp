#include "devices/ports/cSerialCanDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cSerialCanAdapterTestSupport.h"

namespace ox3 {
namespace {

using namespace std::chrono_literals;
using Commands = test::cSerialCanAdapterEnd::Commands;

// The adapter's answers to its open sequence and to every transmitted frame.
const test::cSerialCanAdapterEnd::Answers kAnswers = {
    {"C", "\r"},  {"V", "V1013\r"}, {"N", "NA123\r"}, {"S4", "\r"}, {"S5", "\r"},
    {"S6", "\r"}, {"Z0", "\r"},     {"O", "\r"},      {"t", "z\r"}};

class cSerialCanDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pty.ok()); }
  void TearDown() override { port.closeCan(); }

  test::cPtyPair pty;
  test::cSerialCanAdapterEnd adapter{pty, kAnswers};
  cSerialCanDevice port;
};

TEST_F(cSerialCanDeviceTest, OpensTheChannelAtTheBitRateAndClosesIt) {
  const std::pair<unsigned, const char*> rates[] = {
      {125000, "S4"}, {250000, "S5"}, {500000, "S6"}, {1000000, "S4"}};
  for (const auto& [rate, command] : rates) {
    SCOPED_TRACE(rate);
    ASSERT_TRUE(port.openCan(pty.slaveName, rate));
    EXPECT_TRUE(port.checkSerialPortIsOpen());
    EXPECT_EQ(adapter.takeCommands(), (Commands{"C", "V", "N", command, "Z0", "O"}));
    port.closeCan();
    EXPECT_FALSE(port.checkSerialPortIsOpen());
    EXPECT_EQ(adapter.takeCommands(), Commands{"C"});
  }
  port.closeCan();  // closed: nothing is sent
  EXPECT_TRUE(adapter.takeCommands().empty());
  EXPECT_FALSE(port.openCan("/nonexistent/ttyCAN", 250000));
}

TEST_F(cSerialCanDeviceTest, ToleratesUpToTwoErrorsWhileOpening) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> changed;  // an empty answer: silence
    unsigned rate;
    bool opens;
  };
  const Case cases[] = {
      {"short version", {{"V", "V10\r"}}, 250000, true},
      {"no serial number", {{"N", ""}}, 250000, true},
      {"odd rate and refused version", {{"V", "\a"}}, 1000000, true},
      {"short version and no serial number", {{"V", "V10\r"}, {"N", ""}}, 250000, false},
      {"short serial number, refused open, odd rate", {{"N", "N1\r"}, {"O", "\a"}}, 1000000, false},
      {"refused rate, time stamps and open", {{"S5", "\a"}, {"Z0", "\a"}, {"O", "\a"}}, 250000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [command, answer] : c.changed) {
      if (answer.empty())
        adapter.dropAnswer(command);
      else
        adapter.setAnswer(command, answer);
    }
    EXPECT_EQ(port.openCan(pty.slaveName, c.rate), c.opens);
    EXPECT_EQ(port.checkSerialPortIsOpen(), c.opens);
    Commands sent = adapter.takeCommands();
    // A refused adapter is closed again with its channel shut.
    if (!c.opens) {
      ASSERT_FALSE(sent.empty());
      EXPECT_EQ(sent.back(), "C");
      EXPECT_EQ(sent.size(), 7u);
    }
    port.closeCan();
    adapter.takeCommands();
    adapter.setAnswer("V", "V1013\r");
    adapter.setAnswer("N", "NA123\r");
    adapter.setAnswer("S5", "\r");
    adapter.setAnswer("Z0", "\r");
    adapter.setAnswer("O", "\r");
  }
}

TEST_F(cSerialCanDeviceTest, DecodesStandardFrameRecords) {
  struct Case {
    const char* record;
    bool decodes;
    const char* frame;
  };
  const Case cases[] = {
      {"t1230", true, "0x123 [0] 0x "},
      {"t123", false, ""},
      {"T1230", false, ""},
      {"r1230", false, ""},
      {"t12321122", true, "0x123 [2] 0x 11 22 "},
      {"t1232112", false, ""},
      {"t7ff80102030405060708xyz", true, "0x7ff [8] 0x 01 02 03 04 05 06 07 08 "},
      {"tABC1ff", true, "0xabc [1] 0x ff "},
      {"tabc1FF", true, "0xabc [1] 0x ff "},
      // Any character that should be a digit and is not refuses the record.
      {"t123g", false, ""},
      {"t1232zz11", false, ""},
      {"t12g0", false, ""},
      {"tx230", false, ""},
      {"t0x11ab", false, ""},   // "0x" is no prefix inside a field
      {"t12310x", false, ""},
      {"t123 0", false, ""},
      {"t12321 22", false, ""},
      {"t1232112-", false, ""},
      {"t0001", false, ""},
      {"t000800000000000000ff", true, "0x0 [8] 0x 00 00 00 00 00 00 00 ff "},
      {"t123901020304050607080910", false, ""},    // length digit above 8
      {"t123f0102030405060708090a0b0c0d0e0f", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    cCanFrame frame;
    frame.init(0x55, 1, reinterpret_cast<const unsigned char*>("U"));
    const std::string before = frame.toString();
    EXPECT_EQ(port.stringToCanFrame(c.record, frame), c.decodes);
    EXPECT_EQ(frame.toString(), c.decodes ? c.frame : before);
  }

  const std::pair<char, unsigned> digits[] = {{'0', 0}, {'1', 1}, {'9', 9}, {'A', 10}, {'f', 15},
                                              {'F', 15}, {'g', 0}, {'G', 0}, {' ', 0}, {'\r', 0}};
  for (const auto& [c, value] : digits) EXPECT_EQ(port.charToHex(c), value) << c;
}

TEST_F(cSerialCanDeviceTest, ReadsTheFramesOfOneBurst) {
  ASSERT_TRUE(port.openCan(pty.slaveName, 250000));
  adapter.takeCommands();

  std::vector<cCanFrame> frames(3);
  pty.send("z\rt1001aa\r\a");
  port.readCanRaw(frames);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].toString(), "0x100 [1] 0x aa ");

  pty.send("t7e12beef\r T1230\r\n\rt1239000000000000000000\rt05a0\r");
  EXPECT_TRUE(port.readCanRaw(frames));
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].toString(), "0x7e1 [2] 0x be ef ");
  EXPECT_EQ(frames[1].toString(), "0x5a [0] 0x ");

  pty.send("z\r");
  EXPECT_FALSE(port.readCanRaw(frames));
  EXPECT_TRUE(frames.empty());

  cCanFrame frame;
  frame.identifier = 0x42;
  pty.send("t1001aa\r");
  EXPECT_FALSE(port.readCanRaw(frame));
  EXPECT_EQ(frame.identifier, 0x42u);
}

TEST_F(cSerialCanDeviceTest, RepliesEndAtCrOrBel) {
  ASSERT_TRUE(port.openSerial(pty.slaveName));
  struct Case {
    std::string sent;
    bool single;
    bool ended;
  };
  const Case cases[] = {
      {"V1013\r", false, true}, {"V1013\r", true, true}, {"\a", false, false}, {"ab\a", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    pty.send(c.sent);
    cOxString text = "stale";
    EXPECT_EQ(c.single ? port.readSingleSerial(text) : port.readSerial(text), c.ended);
    EXPECT_EQ(text, c.sent);
  }
  // Silence for about 150 ms ends the wait.
  cOxString text = "stale";
  EXPECT_FALSE(port.readSerial(text));
  EXPECT_TRUE(text.empty());
}

TEST_F(cSerialCanDeviceTest, WritesStandardFramesAsRecords) {
  ASSERT_TRUE(port.openCan(pty.slaveName, 125000));
  adapter.takeCommands();

  cCanFrame frame;
  const unsigned char bytes[2] = {0x01, 0xAB};
  frame.init(0x05, 2, bytes);
  EXPECT_TRUE(port.writeCanRaw(frame));
  EXPECT_EQ(adapter.takeCommands(), Commands{"t005201ab"});

  cCanFrame extended = frame;
  extended.identifier = 0x800;
  cCanFrame overlong = frame;
  overlong.length = 9;
  EXPECT_FALSE(port.writeCanRaw(extended));
  EXPECT_FALSE(port.writeCanRaw(overlong));
  EXPECT_TRUE(adapter.takeCommands().empty());

  cCanFrame empty;
  empty.identifier = 0x7FF;
  cCanFrame last = frame;
  last.identifier = 0x1A3;
  EXPECT_FALSE(port.writeCanRaw(std::vector<cCanFrame>{empty, extended, last}));
  EXPECT_EQ(adapter.takeCommands(), (Commands{"t7ff0", "t1a3201ab"}));
  EXPECT_TRUE(port.writeCanRaw(std::vector<cCanFrame>{}));

  port.closeCan();
  adapter.takeCommands();
  EXPECT_FALSE(port.writeCanRaw(frame));
}

}  // namespace
}  // namespace ox3
