/*
 * Exercises a serial high-voltage device class at three levels: its channel model and number
 * formats without a line, a simulated module's answers to request strings, and the reading thread
 * at work over a pseudo-terminal. In the pty tests a second instance of the same class plays the
 * module, so what one end formats the other end parses. A shared fixture joins the two ends and,
 * on the way out, ends the reading thread before the far end goes. Since that thread runs on its
 * own, these tests mostly wait for a recorded request, a logged message or a changed field before
 * they check anything.
 */
#include "devices/serial/cQuarnZozSerialDevice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/devicePropertyTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestLocale.h"

namespace ox3 {
namespace {

using cChannel = quarnZozSerialDevice::cChannel;
using test::cPtyPair;
using test::cRecordingCallBack;
using test::cSimulatedSerialModule;
using test::containsText;
using test::eventually;
using test::kChannelLog;
using test::propertyType;

// Compares whole strings: a longer text that merely contains the wanted one is not counted, so a
// result of 1 means that exact wording was logged once.
size_t countOf(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

// --- model ---

TEST(cQuarnZozChannelTest, StatusFollowsWordBitsAndConnection) {
  // One combination of status word, status bits and link state, with the code and severity that
  // getChannelStatus must make of it.
  struct cCase {
    std::string word;
    uint8_t bits;
    bool connected;
    int code;
    int severity;
  };
  // With no bits set the word decides: "ON" gives 3, "TRP" gives 11. Bits take precedence over the
  // word: "ON" with 0x02 gives 13, with 0x0A (0x02 and 0x08 together) it gives 2, and "TRP" with
  // 0x20 gives 12 instead of 11. Without a connection the code is 1, although the word still says
  // "ON".
  const std::vector<cCase> cases = {
      {"ON", 0x00, true, 3, 1},  {"L2H", 0x00, true, 4, 1}, {"H2L", 0x00, true, 5, 1},
      {"TRP", 0x00, true, 11, 2}, {"ON", 0x0A, true, 2, 1}, {"ON", 0x02, true, 13, 1},
      {"TRP", 0x20, true, 12, 2}, {"L2H", 0x80, true, 6, 2}, {"ON", 0x00, false, 1, 2},
  };
  for (const cCase& c : cases) {
    cChannel channel;
    channel.setStringChannelStatus(c.word);
    channel.moduleStatus = c.bits;
    // Has to run before the severity is checked: the connection is passed in here and nowhere
    // else, yet the severity depends on it (1 for a connected "ON", 2 for the same word
    // unconnected), so this call stores statusSeverity as a side effect.
    EXPECT_EQ(channel.getChannelStatus(c.connected), c.code) << c.word << " " << int(c.bits);
    EXPECT_EQ(channel.statusSeverity, c.severity) << c.word;
  }
  cChannel channel;
  channel.setStringChannelStatus("TRP");
  channel.moduleStatus = 0x20;
  // Called for its side effect, so the result is dropped: it is the one call made after bit 0x20
  // is stored, and it leaves a record of the inhibit event in the channel.
  channel.getChannelStatus(true);
  EXPECT_TRUE(channel.tripEvent && channel.inhibitEvent);
  channel.moduleStatus = 0;
  channel.setStringChannelStatus("ON");
  // The events outlive their cause. Bits and word are back to normal here, but the trip and the
  // inhibit recorded above still hide "Switched On" until they are cleared.
  EXPECT_EQ(channel.getChannelStatusAsString(true), "Event Occurred");
  bool changed = false;
  // Writing property type 98 clears the recorded events inside the model, with no line involved;
  // the next status text shows the effect.
  EXPECT_TRUE(channel.writeDataImpl(cDeviceProperty(propertyType(98)), changed));
  EXPECT_EQ(channel.getChannelStatusAsString(true), "Switched On");
  EXPECT_TRUE(channel.checkMeasurementsRequired(false));
}

// The kind of a module sets its channel count and, for a ZUZ, its second
// current range; any other kind leaves the channels as they are.
TEST(cQuarnZozSerialDeviceTest, ChannelLayoutFollowsTheKind) {
  struct cCase {
    unsigned kind;
    size_t channels;
    bool zuz;
  };
  // Every ZUZ kind has one or two channels, while the kinds that are not ZUZ range from one to
  // three, so neither value can be derived from the other.
  const std::vector<cCase> cases = {
      {19, 2, true},  {40, 2, true},  {42, 2, true},  {21, 1, true},  {43, 1, true},
      {20, 2, false}, {28, 2, false}, {33, 2, false}, {44, 2, false}, {500, 2, false},
      {22, 1, false}, {34, 1, false}, {39, 1, false}, {45, 1, false}, {23, 3, false},
      {27, 3, false}, {41, 3, false}, {46, 3, false}, {151, 3, false},
  };
  cZelCurveData curves;
  for (const cCase& c : cases) {
    cQuarnZozSerialDevice device(curves);
    // Starts with three channels so that kinds with one or two have to drop some; a layout step
    // that did nothing would be caught by them.
    device.channels.resize(3);
    // Called without taking the mutex: no reading has been started on this device, so no other
    // thread touches its channels.
    device.applyChannelLayoutLocked(c.kind);
    EXPECT_EQ(device.channels.size(), c.channels) << c.kind;
    EXPECT_EQ(device.isZuz, c.zuz) << c.kind;
    for (const cChannel& channel : device.channels) EXPECT_EQ(channel.hasTwoCurrentRanges, c.zuz) << c.kind;
  }
}

// Each simulated variant starts its channels at the limits of its kind:
// the ZOZ variants' halves share their current ranges in order.
TEST(cQuarnZozSerialDeviceTest, SimulatedVariantsStartAtTheirLimits) {
  struct cCase {
    zel::zel_agent_device_type agent;
    size_t channels;
    double voltageLimit;
    double currentLimit;
  };
  // Agents 14, 16 and 19 are single-channel counterparts of 8, 10 and 13, six numbers lower, with
  // the same limits: 16 - 6 = 10, and both stop at 2100 V and 0.0004 A.
  const std::vector<cCase> cases = {
      {1, 2, 2000.0, 0.006},  {2, 2, 2000.0, 0.006},  {3, 2, 3100.0, 0.001},
      {4, 1, 2000.0, 0.006},  {8, 2, 2100.0, 0.012},  {9, 2, 2100.0, 0.003},
      {10, 2, 2100.0, 0.0004}, {11, 2, 2100.0, 0.0024}, {12, 2, 2100.0, 0.00017},
      {13, 2, 2100.0, 1.9e-05}, {14, 1, 2100.0, 0.012}, {16, 1, 2100.0, 0.0004},
      {19, 1, 2100.0, 1.9e-05}, {20, 2, 2000.0, 0.006},
  };
  cZelCurveData curves;
  for (const cCase& c : cases) {
    cQuarnZozSerialDevice module(curves);
    module.createAgent(c.agent);
    // Asserted before the loop, because with an empty channel list the loop would compare nothing
    // and the case would pass.
    ASSERT_EQ(module.channels.size(), c.channels) << c.agent;
    for (const cChannel& channel : module.channels) {
      EXPECT_DOUBLE_EQ(channel.voltageLimit, c.voltageLimit) << c.agent;
      EXPECT_DOUBLE_EQ(channel.currentLimit, c.currentLimit) << c.agent;
    }
  }
}

// The module writes numbers as an integer followed by a signed two-digit power of ten, without a
// decimal point or an "E". With an exponent and a digit count given, the value is instead
// expressed as a fixed number of counts, without a leading sign.
TEST(cQuarnZozSerialDeviceTest, NumberForms) {
  using D = cQuarnZozSerialDevice;
  EXPECT_EQ(D::convertToUnsignedInt(7, 3), "007");
  // The width is a minimum: 7 is padded to three digits, but 1234 keeps its four rather than
  // losing one.
  EXPECT_EQ(D::convertToUnsignedInt(1234, 3), "1234");
  // Zero has neither sign nor exponent, unlike the other values in the one-argument form.
  EXPECT_EQ(D::convertDoubleToString(0.0), "00000");
  // -25000 x 10^-4 = -2.5. In the same way 12345 x 10^-2 = 123.45 and 5000 x 10^-4 = 0.5; the last
  // has four digits, so a parser can't rely on five.
  EXPECT_EQ(D::convertDoubleToString(-2.5), "-25000-04");
  EXPECT_EQ(D::convertDoubleToString(123.45), "+12345-02");
  EXPECT_EQ(D::convertDoubleToString(0.5), "+5000-04");
  // 0.5 A in counts of 10^-6 is 500000, six digits where five are allowed. A value that doesn't
  // fit becomes zero counts rather than being cut to a different, plausible number.
  EXPECT_EQ(D::convertDoubleToString(0.5, -6, 5), "00000-06");
  // Negative values and NaN have no count form either and also become zero.
  EXPECT_EQ(D::convertDoubleToString(-10.0, -9, 5), "00000-09");
  // 0.012345 / 10^-6 = 12345 counts, which just fills the five digits.
  EXPECT_EQ(D::convertDoubleToString(0.012345, -6, 5), "12345-06");
  EXPECT_EQ(D::convertDoubleToString(std::nan(""), -6, 5), "00000-06");
}

// The module's own answers tell how many digits and which exponent its currents have. The device
// learns them here and later uses them to format what it sends, so one odd answer must not keep
// moving them.
TEST(cQuarnZozSerialDeviceTest, CurrentPrecisionChangesOnce) {
  cZelCurveData curves;
  cQuarnZozSerialDevice device(curves);
  device.getCurrentPrecisionFromString(cOxString("12345-06"));
  EXPECT_EQ(device.currentDigits, 5);
  EXPECT_EQ(device.currentExponent, -6);
  // Four digits and -07 differ from the five digits and -06 before: this change is taken and
  // currentPrecisionChanged records it.
  device.getCurrentPrecisionFromString(cOxString("1234-07"));
  EXPECT_EQ(device.currentDigits, 4);
  EXPECT_EQ(device.currentExponent, -7);
  EXPECT_TRUE(device.currentPrecisionChanged);
  // With a change already recorded, a third format no longer counts: the digits stay at four
  // instead of going to three.
  device.getCurrentPrecisionFromString(cOxString("123-03"));
  EXPECT_EQ(device.currentDigits, 4);
  cQuarnZozSerialDevice fresh(curves);
  // Without an exponent in the answer the digits are still learnt, and the exponent stands at -6.
  fresh.getCurrentPrecisionFromString(cOxString("1234"));
  EXPECT_EQ(fresh.currentDigits, 4);
  EXPECT_EQ(fresh.currentExponent, -6);
  // The limit is one count more than five digits can show: 10^5 x 10^-9 A = 10^-4 A.
  EXPECT_DOUBLE_EQ(cQuarnZozSerialDevice::getMaxMeasuredCurrent(5, -9), 1e-4);
}

TEST(cQuarnZozSerialDeviceTest, StatusAnswerLogsAChangeOnce) {
  cZelCurveData curves;
  cQuarnZozSerialDevice device(curves);
  cRecordingCallBack callBack;
  device.mCallBack = &callBack;
  // Set by hand because no line is open; an unconnected channel would report the lost connection
  // instead of the status word.
  device.mFlagConnected = true;
  device.channels[1].setStringChannelStatus("ON");
  const int before = device.getCrateValueUpdateIndex();
  // The module numbers its channels from 1 and the vector from 0, so "S2" belongs with index 1.
  std::string answer = "S2=L2H";
  device.setStringStatus(answer, 1);
  // Assigned again so that the second call gets the same text, whatever the first did to the
  // variable.
  answer = "S2=L2H";
  device.setStringStatus(answer, 1);
  EXPECT_TRUE(device.channels[1].rampingUp);
  // Two identical answers raise the index by one in total: the second finds nothing changed, so it
  // causes neither a refresh nor a second message.
  EXPECT_EQ(device.getCrateValueUpdateIndex(), before + 1);
  EXPECT_EQ(callBack.texts(kChannelLog), std::vector<std::string>{"Status changed to \"Ramping Up\"."});
}

TEST(cQuarnZozSerialDeviceTest, PropertiesFromTheModel) {
  cZelCurveData curves;
  cQuarnZozSerialDevice device(curves);
  device.createAgent(zel::zel_agent_device_zuz);
  cDeviceProperty iset(propertyType(191));
  iset.channelIndex = 0;
  EXPECT_FALSE(device.deviceVirtualUpdateData(iset)) << "no single range on a ZUZ";
  cDeviceProperty trip(propertyType(220));
  trip.channelIndex = 0;
  EXPECT_TRUE(device.deviceVirtualUpdateData(trip));
  EXPECT_DOUBLE_EQ(trip.realValue, 0.0005);
  EXPECT_TRUE(trip.writable);
  cDeviceProperty soft(propertyType(572));
  soft.channelIndex = 0;
  EXPECT_FALSE(device.deviceVirtualUpdateData(soft)) << "Isoft hidden on a ZUZ by default";
  // The option is looked up in the shared curve data at each request, so the same device that
  // refused the property above now fills it.
  curves.lockAndSetFlagOptionShowIsoftColumns(true);
  EXPECT_TRUE(device.deviceVirtualUpdateData(soft));
  // A batch is not all or nothing: the unknown type 999 makes the result false, but the known
  // entry before it is still filled.
  std::vector<cDeviceProperty> several = {cDeviceProperty(propertyType(621)), cDeviceProperty(propertyType(999))};
  EXPECT_FALSE(device.deviceVirtualUpdateData(several));
  EXPECT_EQ(several[0].integerValue, 2);
  cDeviceProperty channel(propertyType(32));
  // Index 2 is one past the end for a ZUZ with its two channels, numbered 0 and 1.
  channel.channelIndex = 2;
  EXPECT_FALSE(device.deviceVirtualUpdateData(channel));
  EXPECT_TRUE(device.mDeviceFlags.listChannelsInSpreadsheet);
}

// A channel property asked for no channel in particular takes what the
// channels hold together; the module's own ratings are shown read-only.
TEST(cQuarnZozSerialDeviceTest, PropertiesOfNoChannelInParticular) {
  cZelCurveData curves;
  cQuarnZozSerialDevice device(curves);
  device.createAgent(zel::zel_agent_device_zuz);
  ASSERT_EQ(device.channels.size(), 2u);
  device.channels[0].rampSpeed = 10.0;
  device.channels[1].rampSpeed = 30.0;
  cDeviceProperty ramp(propertyType(192));
  // An index beyond the last channel stands for no particular channel. The answer then covers all
  // of them, here the interval from 10 to 30.
  ramp.channelIndex = 7;
  EXPECT_TRUE(device.deviceVirtualUpdateData(ramp));
  cDeviceProperty expected(propertyType(192));
  expected.defineDoubleInterval({10.0, 30.0});
  // Compared as text, which spares the test from spelling out how an interval is displayed.
  EXPECT_EQ(ramp.getValueAsString(false), expected.getValueAsString(false));

  // For flag registers the combined value is a logical AND of the channels: 1010 and 1000 share
  // bit 3 but not bit 1. The property's index field selects the bit.
  device.channels[0].autoStartRegister = 0b1010;
  device.channels[1].autoStartRegister = 0b1000;
  cDeviceProperty autoStart(propertyType(458));
  autoStart.channelIndex = 7;
  autoStart.index = 3;
  EXPECT_TRUE(device.deviceVirtualUpdateData(autoStart));
  EXPECT_EQ(autoStart.integerValue, 1) << "bit 3 is set on both channels";
  autoStart.index = 1;
  EXPECT_TRUE(device.deviceVirtualUpdateData(autoStart));
  EXPECT_EQ(autoStart.integerValue, 0) << "bit 1 is set on the first channel only";

  cDeviceProperty nominal(propertyType(585));
  // The result is false although the value is filled in, as the check on realValue shows, so a
  // false result alone does not mean that there is nothing to display.
  EXPECT_FALSE(device.deviceVirtualUpdateData(nominal));
  EXPECT_FALSE(nominal.writable);
  EXPECT_GT(nominal.realValue, 0.0);

  // The out-of-range index makes no difference for an unknown type: there is nothing to combine,
  // and the request fails.
  cDeviceProperty unknown(propertyType(999));
  unknown.channelIndex = 7;
  EXPECT_FALSE(device.deviceVirtualUpdateData(unknown));
}

// --- simulated module ---

TEST(cQuarnZozSerialDeviceTest, SimulatedModuleAnswers) {
  cZelCurveData curves;
  cQuarnZozSerialDevice module(curves);
  module.createAgent(zel::zel_agent_device_zoz);
  // Sends one request straight to the simulated module's handler, with no line or thread between.
  // With echo set, the request itself precedes the answer, as the "T1" case shows.
  auto reply = [&](const std::string& request, bool echo = false) {
    cOxString answer;
    module.serialDeviceVirtualHandleAgentRequest(cOxString(request), answer, echo);
    return std::string(answer);
  };
  // 10000 x 10^-2 = 100 V, the measured voltage a simulated module starts with.
  EXPECT_EQ(reply("U1"), "+10000-02\r\n");
  EXPECT_EQ(reply("M1"), "+10000-02\r\n");
  EXPECT_EQ(reply("S2"), "S2=ON\r\n");
  EXPECT_EQ(reply("G2"), "S2=ON\r\n");
  // The identification carries the limits as text; 2000V and 6mA are the 2000.0 and 0.006 that the
  // reading device later stores as its channel limits.
  EXPECT_EQ(reply("#"), "484377;3.14;2000V;6mA\r\n");
  EXPECT_EQ(reply("T1\r\n", true), "T1\r\n000\r\n");
  EXPECT_EQ(reply("U3"), "?WCN\r\n");
  EXPECT_EQ(reply("   "), "????\r\n");
  EXPECT_EQ(reply("A=1"), "????\r\n");
  EXPECT_EQ(reply("V1=060"), "\r\n");
  EXPECT_EQ(module.channels[0].rampSpeed, 60);
  // A ramp speed of 300 gets the same empty answer as a good one, but the stored 60 stays. The
  // acknowledgement therefore does not prove that a value was taken; only reading it back does.
  EXPECT_EQ(reply("V1=300"), "\r\n");
  EXPECT_EQ(module.channels[0].rampSpeed, 60);
  EXPECT_EQ(reply("L1=12345"), "\r\n");
  // 12345 counts of 10^-9 A = 1.2345e-05 A.
  EXPECT_DOUBLE_EQ(module.channels[0].currentTrip, 1.2345e-05);
  EXPECT_EQ(reply("LB1"), "????\r\n") << "no mA range on a ZOZ";

  cQuarnZozSerialDevice single(curves);
  single.createAgent(14);
  EXPECT_EQ(single.channels.size(), 1u);
  cOxString answer;
  single.serialDeviceVirtualHandleAgentRequest(cOxString("U2"), answer, false);
  EXPECT_EQ(answer, "?WCN\r\n");

  cQuarnZozSerialDevice integer(curves);
  integer.createAgent(20);
  integer.serialDeviceVirtualHandleAgentRequest(cOxString("D1=0500"), answer, false);
  EXPECT_EQ(answer, "\r\n");
  integer.serialDeviceVirtualHandleAgentRequest(cOxString("D1=500.5"), answer, false);
  EXPECT_EQ(answer, "????\r\n");
  cQuarnZozSerialDevice zuz(curves);
  zuz.createAgent(zel::zel_agent_device_zuz);
  zuz.serialDeviceVirtualHandleAgentRequest(cOxString("LB1=00005"), answer, false);
  // In this range one count is 10^-7 A, a hundred times the step of the LS commands: 5 x 10^-7 =
  // 5e-07 A. Reading it back gives +5000-10, which is 5000 x 10^-10, the same current in another
  // form.
  EXPECT_DOUBLE_EQ(zuz.channels[0].currentTrip, 5e-07);
  // Writes into the same answer string as the calls above, so that string holds just the latest
  // reply.
  auto zuzReply = [&](const std::string& request) {
    zuz.serialDeviceVirtualHandleAgentRequest(cOxString(request), answer, false);
    return std::string(answer);
  };
  EXPECT_EQ(zuzReply("LB1"), "+5000-10\r\n");
  EXPECT_EQ(zuzReply("LB3"), "?WCN\r\n");
  EXPECT_EQ(zuzReply("LX1"), "????\r\n");
  EXPECT_EQ(zuzReply("LS2=00100"), "\r\n");
  EXPECT_DOUBLE_EQ(zuz.channels[1].currentTripMicroRange, 1e-07) << "counts of 10^-9 A";
  EXPECT_EQ(zuzReply("W"), "3\r\n");
  EXPECT_EQ(zuzReply("D1=x"), "????\r\n");
}

TEST(cQuarnZozSerialDeviceTest, TimerEventSimulatesMeasurementsWithinTheLimits) {
  cZelCurveData curves;
  cQuarnZozSerialDevice module(curves);
  module.createAgent(zel::zel_agent_device_zoz);
  const int before = module.getCrateValueUpdateIndex();
  module.deviceVirtualUpdateTimerEvent();
  // One tick simulates both channels but raises the index once, so a display refreshes once for
  // the whole crate.
  EXPECT_EQ(module.getCrateValueUpdateIndex(), before + 1);
  for (const cChannel& channel : module.channels) {
    EXPECT_GE(channel.measuredVoltage, 0.0);
    EXPECT_LT(channel.measuredVoltage, channel.voltageLimit);
    EXPECT_GE(channel.measuredCurrent, 0.0);
    EXPECT_LT(channel.measuredCurrent, channel.currentLimit);
  }
  double x = 0, y = 0;
  const zel::cCurveDefinition& curve = module.channels[0].curves[0];
  // Asserted, because x and y keep their zeros if the curve has no point yet. The curve must hold
  // exactly the value shown in the channel, not a second simulated one.
  ASSERT_TRUE(curve.mSection->lockAndGetLastValue(static_cast<unsigned>(curve.mVariableIndex), x, y));
  EXPECT_DOUBLE_EQ(y, module.channels[0].measuredVoltage);
}

// --- over a pty ---

// Our device on the slave side, a simulated module on the master side.
class cZozOnPty {
 public:
  // The module becomes a concrete variant and the device gets its port name and callback before
  // the far end is created, so the simulated module has its channels before it can be asked
  // anything.
  explicit cZozOnPty(zel::zel_agent_device_type agent,
                     cSimulatedSerialModule::Framing framing = cSimulatedSerialModule::Framing::plainEcho)
      : module(moduleCurves), device(curves) {
    module.createAgent(agent);
    device.mPortName = pty.slaveName;
    device.mCallBack = &callBack;
    far = std::make_unique<cSimulatedSerialModule>(pty, module, framing);
  }
  // Order matters. The reading thread uses the port and the callback, so it must have ended before
  // any member is destroyed; the callback is declared after the device and goes first. The far end
  // stays until then, so that a question still under way can be answered.
  ~cZozOnPty() {
    EXPECT_TRUE(test::readingEnds(device)) << "the reading thread did not end";
    far.reset();
  }
  // Searches everything recorded since the start or the last clearRequests, so a request sent
  // before this call also counts.
  bool sawRequest(const std::string& request) {
    return eventually([&] { return containsText(far->requests(), request); });
  }
  std::vector<std::string> messages() { return callBack.texts(kChannelLog); }

  // Both curve stores come before the two devices that are constructed with them, and so outlive
  // them.
  cZelCurveData moduleCurves;
  cZelCurveData curves;
  cPtyPair pty;
  cQuarnZozSerialDevice module;
  cQuarnZozSerialDevice device;
  cRecordingCallBack callBack;
  // Held by pointer because it is created last, in the constructor's body, and so that a test can
  // take the far end away early.
  std::unique_ptr<cSimulatedSerialModule> far;
};

TEST(cQuarnZozSerialDeviceTest, IdentifiesReadsAndFeedsCurves) {
  cZozOnPty line(zel::zel_agent_device_zoz);
  line.curves.lockAndSetFlagOptionOptimizeForFrequentMeasurements(false);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  // The second T1 opens the second cycle, so by then the identification and one complete first
  // cycle have been recorded.
  ASSERT_TRUE(eventually([&] {
    std::vector<std::string> r = line.far->requests();
    return std::count(r.begin(), r.end(), "T1") >= 2;
  }));
  std::vector<std::string> requests = line.far->requests();
  // "#" identifies the module, and LB1 and D2 follow once before the first cycle. From T1 on the
  // cycle asks its questions command by command, first channel then second, up to V2; the closing
  // T1 shows it starting over.
  const std::vector<std::string> expected = {"#",  "LB1", "D2", "T1", "T2", "S1", "S2", "M1", "M2",
                                             "N1", "N2",  "A1", "A2", "D1", "D2", "L1", "L2", "U1",
                                             "U2", "I1",  "I2", "V1", "V2", "T1"};
  // The thread goes on asking while the list is copied, so whatever came after the second T1 is
  // cut off. At least this many entries exist once T1 was seen twice.
  requests.resize(expected.size());
  EXPECT_EQ(requests, expected);
  {
    // The reading thread writes these fields; the lock keeps them from changing between checks and
    // is released before the calls further down.
    cOxScopedLock lock(line.device.mMutex);
    EXPECT_EQ(line.device.mInterfaceType, zel::interface_zoz);
    EXPECT_TRUE(line.device.mFlagConnected);
    EXPECT_DOUBLE_EQ(line.device.channels[0].measuredVoltage, 100.0);
    EXPECT_DOUBLE_EQ(line.device.channels[1].setVoltage, 500.0);
    EXPECT_DOUBLE_EQ(line.device.channels[0].voltageLimit, 2000.0);
    EXPECT_DOUBLE_EQ(line.device.channels[0].currentLimit, 0.006);
    EXPECT_NEAR(line.device.channels[0].measuredCurrent, 1e-5, 1e-12);
    EXPECT_EQ(line.device.channels[0].rampSpeed, 50);
    // 0.5 mA is beyond the module's 5 digits at 1e-9 A: it answers 00000-09.
    EXPECT_EQ(line.device.channels[0].currentTrip, 0.0);
    EXPECT_EQ(line.device.channels[0].statusText, "ON");
  }
  EXPECT_TRUE(containsText(line.callBack.texts(kChannelLog), "Connection established."));
  std::vector<zel::cCurveDefinition> curves;
  line.device.deviceVirtualGetAssociatedCurves(cDeviceProperty(deviceProperty::type_crate), curves);
  ASSERT_EQ(curves.size(), 4u);
  double x = 0, y = 0;
  // The first curve is the first channel's measured voltage: its latest point is the 100 V that
  // the module answered as +10000-02.
  ASSERT_TRUE(curves[0].mSection->lockAndGetLastValue(static_cast<unsigned>(curves[0].mVariableIndex), x, y));
  EXPECT_DOUBLE_EQ(y, 100.0);
  EXPECT_TRUE(line.device.deviceVirtualGetFlagCycleIsComplete());
}

TEST(cQuarnZozSerialDeviceTest, PortOpenOnDescriptorZeroCountsAsOpen) {
  cZozOnPty line(zel::zel_agent_device_zoz);
  // Free descriptor 0, so that the port's open takes it.
  const int savedStdin = ::dup(0);
  // Stops before descriptor 0 is closed if no copy of it could be made, since it could not be put
  // back afterwards.
  ASSERT_GE(savedStdin, 0);
  ::close(0);
  const bool opened = line.device.openSerial();
  const int descriptor = line.device.getFileDescriptor();
  unsigned step = 0, channel = 0;
  int32_t before = 0, after = 0;
  // A failed open must not end the test here: the checks wait until standard input has been
  // restored.
  if (opened && descriptor == 0) {
    // Two passes let the device get past what it does on a newly opened port; the structure index
    // must then hold still through a third.
    for (int pass = 0; pass < 2; ++pass) line.device.serialDeviceVirtualReadData(step, channel);
    before = line.device.mStructureUpdateIndex;
    line.device.serialDeviceVirtualReadData(step, channel);
    after = line.device.mStructureUpdateIndex;
  }
  // Comes before standard input is put back on descriptor 0. In the other order the device would
  // still own the number 0 and closing it would close the restored standard input.
  line.device.closeFileDesciptor();
  ::dup2(savedStdin, 0);
  ::close(savedStdin);
  ASSERT_TRUE(opened);
  ASSERT_EQ(descriptor, 0);
  // A step that took the open port for closed would announce a new structure.
  EXPECT_EQ(after, before);
}

TEST(cQuarnZozSerialDeviceTest, ReducedCycleSkipsASwitchedOffChannel) {
  cZozOnPty line(zel::zel_agent_device_zoz);
  // Alters the simulated module, not the device under test: the device has to learn through its
  // own questions that the second channel is off.
  line.far->withModule([](cSerialDevice& d) {
    auto& m = static_cast<cQuarnZozSerialDevice&>(d);
    m.channels[1].moduleStatus = 0x08;
    m.channels[1].statusText = "OFF";
  });
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  // First full cycle only clears the connection change, the second sets fullCycleDone.
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(line.device.mMutex);
    return line.device.fullCycleDone;
  }, std::chrono::milliseconds(10000)));
  // Drops the requests of the full cycles, leaving the reduced ones to be looked at.
  line.far->clearRequests();
  // A reduced cycle has five questions, and clearing may fall in the middle of one. At most four
  // entries then precede the first T1, which leaves eight of twelve, enough for the six compared
  // below.
  ASSERT_TRUE(eventually([&] { return line.far->requests().size() >= 12; }));
  const std::vector<std::string> r = line.far->requests();
  const auto first = std::find(r.begin(), r.end(), "T1");
  ASSERT_NE(first, r.end());
  ASSERT_GE(r.end() - first, 6);
  // Of the second channel's questions T2 remains, so its status bits are still followed while it
  // is off. S2, U2 and I2 are dropped, and so are the questions about settings.
  EXPECT_EQ(std::vector<std::string>(first, first + 6),
            (std::vector<std::string>{"T1", "T2", "S1", "U1", "I1", "T1"}));
  cOxScopedLock lock(line.device.mMutex);
  // A skipped channel shows no value rather than its last one, which would look like a current
  // reading.
  EXPECT_TRUE(std::isnan(line.device.channels[1].measuredVoltage));
  EXPECT_EQ(line.device.channels[1].statusText, "");
}

TEST(cQuarnZozSerialDeviceTest, WritesGoOutAsModuleCommandsAndAreReadBack) {
  cZozOnPty line(zel::zel_agent_device_zoz);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  // V2 is the last question of the first cycle, so the module is identified and its number formats
  // are known before anything is written.
  ASSERT_TRUE(line.sawRequest("V2"));
  const device::cWriteDataOptions options;
  cDeviceProperty vset(propertyType(189), 1234.56);
  vset.channelIndex = 0;
  line.device.deviceVirtualWriteData(vset, options);
  ASSERT_TRUE(line.sawRequest("D1=1234.56"));
  // The module takes whole volts per second in three digits: 9.6 is rounded to 10 and sent as 010,
  // and the message reports the 10 that was really sent.
  cDeviceProperty ramp(propertyType(192), 9.6);
  ramp.channelIndex = 1;
  cDeviceProperty bad(propertyType(189), std::nan(""));
  bad.channelIndex = 0;
  cDeviceProperty negative(propertyType(189), -5.0);
  negative.channelIndex = 1;
  cDeviceProperty current(propertyType(191), 150e-6);  // 5 digits at 1e-9 A: below 100 uA only
  current.channelIndex = 0;
  // The valid ramp is placed last on purpose. Once its command has been seen, the three bad values
  // before it have been dealt with, so their absence from the requests means something.
  line.device.deviceVirtualWriteData({bad, negative, current, ramp}, options);
  ASSERT_TRUE(line.sawRequest("V2=010"));
  // The request reaches the module before the reading thread has logged the result, so the message
  // needs a wait of its own.
  ASSERT_TRUE(eventually([&] { return containsText(line.messages(), "Output voltage change rate set to 10 V/s."); }));
  const std::vector<std::string> messages = line.messages();
  EXPECT_TRUE(containsText(messages, "Output voltage set to 1234.56 V."));
  EXPECT_TRUE(containsText(messages, "Bad value for voltage : nan V."));
  EXPECT_TRUE(containsText(messages, "Bad value for voltage : -5 V."));
  EXPECT_TRUE(containsText(messages, "Bad value for current : 0.15 mA."));
  for (const std::string& request : line.far->requests()) {
    EXPECT_EQ(request.find("D1=nan"), std::string::npos);
    // rfind with position 0 tests for a prefix: no current was sent for the first channel and no
    // voltage for the second, not even as zero or a clipped value.
    EXPECT_NE(request.rfind("L1=", 0), 0u) << request;
    EXPECT_NE(request.rfind("D2=", 0), 0u) << request;
  }
  // Read back in the same pass.
  const std::vector<std::string> r = line.far->requests();
  const auto sent = std::find(r.begin(), r.end(), "D1=1234.56");
  ASSERT_NE(sent + 1, r.end());
  // The question right after the write is the same command without a value, so the setting is read
  // back before the cycle goes on.
  EXPECT_EQ(*(sent + 1), "D1");
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(line.device.mMutex);
    // The module's own five-digit answer: +12346-01.
    return std::fabs(line.device.channels[0].setVoltage - 1234.6) < 1e-9 && !line.device.mFlagUpdating;
  }));
}

// GTK's start gives the C library the user's decimal comma; the module
// still takes only a point.
TEST(cQuarnZozSerialDeviceTest, SetVoltageGoesOutWithAPointUnderADecimalCommaLocale) {
  // Declared before the fixture, so it is destroyed after it, when the reading thread that formats
  // the commands has ended.
  const test::oxTestDecimalComma comma;
  OX_TEST_UNDER_DECIMAL_COMMA(comma);
  cZozOnPty line(zel::zel_agent_device_zuz);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  cDeviceProperty vset(propertyType(189), 1234.5);
  vset.channelIndex = 0;
  line.device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
  ASSERT_TRUE(line.sawRequest("D1=1234.50"));
  ASSERT_TRUE(eventually([&] { return containsText(line.messages(), "Output voltage set to 1234.5 V."); }));
  // Looks at all requests, not just the voltage, since none of the commands seen in these tests
  // contains a comma.
  for (const std::string& request : line.far->requests()) EXPECT_EQ(request.find(','), std::string::npos) << request;
}

// The settings of a ZUZ go out in the module's number forms, each read back
// in the same pass where it has a read command, and are reported.
TEST(cQuarnZozSerialDeviceTest, CurrentsAndRegistersGoOutInTheirForms) {
  cZozOnPty line(zel::zel_agent_device_zuz);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("LS2"));
  // One setting with what must follow from it: the command on the line, the question expected
  // right after it and the logged message.
  struct cWrite {
    int type;
    unsigned channel;
    double real;
    int integer;
    const char* command;
    const char* readBack;  // null: none
    const char* message;
  };
  // Currents go out in counts of 10^-9 A: 50 uA is 50000 and 2 uA is 2000, padded to 02000.
  // Registers go out as two digits. G2 starts a ramp and stores nothing, so it has no question to
  // read it back.
  const cWrite writes[] = {
      {191, 0, 50e-6, 0, "L1=50000", "LB1", "Current set to 0.05 mA."},
      {221, 0, 2e-6, 0, "LS1=02000", "LS1", "Iset (uA range) set to 2 uA."},
      {460, 1, 0.0, 3, "A2=03", "A2", "Saved value to eeprom."},
      {458, 0, 0.0, 0, "A1=00", "A1", "Erased auto start flag."},
      {454, 1, 0.0, 0, "G2", nullptr, "Voltage setting confirmed. Ramping to new output voltage."},
  };
  std::vector<cDeviceProperty> queued;
  for (const cWrite& w : writes) {
    // A real value of zero marks a row that carries an integer, so a row meant to write the real
    // number 0.0 could not be expressed in this table.
    cDeviceProperty property = w.real != 0.0 ? cDeviceProperty(propertyType(w.type), w.real)
                                             : cDeviceProperty(propertyType(w.type), w.integer);
    property.channelIndex = w.channel;
    queued.push_back(property);
  }
  line.device.deviceVirtualWriteData(queued, device::cWriteDataOptions());
  // Waits for the message of the last write in the batch, so that the earlier ones have been sent
  // and reported when the lists are copied.
  ASSERT_TRUE(eventually([&] { return containsText(line.messages(), writes[4].message); }));
  const std::vector<std::string> r = line.far->requests();
  const std::vector<std::string> messages = line.messages();
  for (const cWrite& w : writes) {
    const auto sent = std::find(r.begin(), r.end(), w.command);
    ASSERT_NE(sent, r.end()) << w.command;
    if (w.readBack != nullptr) {
      ASSERT_NE(sent + 1, r.end()) << w.command;
      EXPECT_EQ(*(sent + 1), w.readBack) << w.command;
    }
    EXPECT_TRUE(containsText(messages, w.message)) << w.message;
  }
  EXPECT_FALSE(containsText(messages, "Writing failed."));
}

TEST(cQuarnZozSerialDeviceTest, RefusedFractionalVoltageFallsBackToIntegerForm) {
  cZozOnPty line(20);  // kind 500: whole volts only
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("V2"));
  cDeviceProperty vset(propertyType(189), 100.0);
  vset.channelIndex = 0;
  line.device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
  // The device first tries D1=0100.00, which this module refuses, then repeats the value as
  // D1=0100. Waiting for the second form ensures that the first is already recorded.
  ASSERT_TRUE(line.sawRequest("D1=0100"));
  EXPECT_TRUE(line.sawRequest("D1=0100.00"));
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(line.device.mMutex);
    return line.device.integerVoltageFormat;
  }));
  // Uses the other channel to show that the learnt format belongs to the device as a whole: the
  // second write goes straight to whole volts without another refusal.
  vset.realValue = 250.0;
  vset.channelIndex = 1;
  line.device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
  ASSERT_TRUE(line.sawRequest("D2=0250"));
  EXPECT_FALSE(containsText(line.far->requests(), "D2=0250.00"));
}

TEST(cQuarnZozSerialDeviceTest, ZuzRangesAndMirroredDialogue) {
  cZozOnPty line(zel::zel_agent_device_zuz, cSimulatedSerialModule::Framing::mirrored);
  // Set before reading starts; identification must keep the mirrored kind and not replace it with
  // the plain one.
  line.device.mInterfaceType = zel::interface_zuz_mirrored;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("LS2"));
  EXPECT_EQ(line.device.mInterfaceType, zel::interface_zuz_mirrored);
  // In the mA range one count is 10^-7 A: 2.5 mA gives 25000. The 10 mA below would need 100000, a
  // digit more than the command has room for.
  cDeviceProperty range(propertyType(220), 2.5e-3);
  range.channelIndex = 0;
  cDeviceProperty tooLarge(propertyType(220), 10e-3);
  tooLarge.channelIndex = 0;
  cDeviceProperty vset(propertyType(189), 1234.56);
  vset.channelIndex = 1;
  line.device.deviceVirtualWriteData({tooLarge, range, vset}, device::cWriteDataOptions());
  EXPECT_TRUE(line.sawRequest("LB1=25000"));
  EXPECT_TRUE(line.sawRequest("D2=1235")) << "mirrored kinds take whole volts";
  EXPECT_TRUE(eventually([&] { return containsText(line.messages(), "Bad value for Iset in mA range : 10 mA."); }));
  // Declared after the fixture and therefore released before it, so the mutex is free when the
  // fixture's destructor waits for the reading thread.
  cOxScopedLock lock(line.device.mMutex);
  EXPECT_EQ(line.device.channels.size(), 2u);
  EXPECT_TRUE(line.device.isZuz);
}

TEST(cQuarnZozSerialDeviceTest, SoftwareTripRampsDownOncePerCycle) {
  cZozOnPty line(zel::zel_agent_device_zoz);
  line.far->withModule([](cSerialDevice& d) {
    static_cast<cQuarnZozSerialDevice&>(d).channels[0].measuredCurrent = 12e-6;
  });
  // Given before reading starts, so it is already there when the first current of 12 uA arrives
  // and exceeds its 10 uA. The comparison is made in this program; the module gets no trip command
  // for it.
  cDeviceProperty trip(propertyType(572), 10e-6);
  trip.channelIndex = 0;
  line.device.deviceVirtualWriteData(std::vector<cDeviceProperty>{trip}, device::cWriteDataOptions());
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("G1"));
  const std::vector<std::string> r = line.far->requests();
  // Ramping down takes two commands: a set voltage of zero, and G1 to start the ramp towards it.
  const auto zero = std::find(r.begin(), r.end(), "D1=0000.00");
  ASSERT_NE(zero, r.end());
  // The current stays above the limit, as nothing in the simulated module lowers it, yet the
  // message must not repeat with each reading.
  EXPECT_EQ(countOf(line.messages(),
                    "Software trip current (10 uA) exceeded by measured current (12 uA). Ramping down."),
            1u);
  EXPECT_TRUE(eventually(
      [&] { return containsText(line.messages(), "Voltage setting confirmed. Ramping to new output voltage."); }));
  std::vector<cDeviceProperty> badges;
  line.device.deviceVirtualGenerateStatusFlags(cDeviceProperty(deviceProperty::type_crate), badges,
                                               cDataTreeOptions());
  ASSERT_FALSE(badges.empty());
  EXPECT_EQ(badges[0].type, 294);
}

TEST(cQuarnZozSerialDeviceTest, LostLineIsReportedOnceAndNotFlooded) {
  cZozOnPty line(zel::zel_agent_device_zoz);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("V2"));
  // The simulated module goes first, because it works on the master descriptor that is closed
  // next.
  line.far.reset();
  ::close(line.pty.masterFd);  // every write on the slave fails now
  // Marks the descriptor as gone: the system may hand the same number out again, and it must not
  // be used or closed through the fixture.
  line.pty.masterFd = -1;
  ASSERT_TRUE(eventually([&] { return containsText(line.messages(), "Connection lost."); }));
  // Leaves the thread time to fail repeatedly; without the pause a count of one could just mean
  // that the second message had not come yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::vector<std::string> messages = line.messages();
  EXPECT_EQ(countOf(messages, "Connection lost."), 1u);
  EXPECT_EQ(countOf(messages, "Reading from " + line.pty.slaveName + " failed."), 1u);
}

// The crate's badges and the status of its row, as the details page and
// the channel list show them.
struct cShownCrate {
  std::vector<std::string> badges;
  deviceProperty::device_status_type rowStatus = deviceProperty::status_unset;
};

// Asks for the badges and the row in two separate calls, so the reading thread may change
// something between them. A badge with its own text is shown by that text, otherwise by the name
// of its type.
cShownCrate shownCrate(cQuarnZozSerialDevice& device) {
  cShownCrate shown;
  std::vector<cDeviceProperty> badges;
  device.deviceVirtualGenerateStatusFlags(cDeviceProperty(deviceProperty::type_crate), badges,
                                          cDataTreeOptions());
  for (const cDeviceProperty& badge : badges)
    shown.badges.push_back(badge.text.empty() ? cDeviceProperty::getTypeAsString(badge.type) : std::string(badge.text));
  cDeviceProperty row(deviceProperty::type_crate);
  device.deviceVirtualUpdateData(row);
  shown.rowStatus = row.status;
  return shown;
}

// A module that stops answering while its line stays open: its readings
// turn stale once no answer came for longer than the bound (never sooner
// than the floor a slow link needs), and live again at the next answer.
// While they are stale the crate says so: its one badge is "Without
// Readings", no "HV" (high voltage on) badge stays green, and its row has no green tick.
TEST(cQuarnZozSerialDeviceTest, ReadingsOfASilentModuleTurnStaleAndLiveAgain) {
  cZozOnPty line(zel::zel_agent_device_zoz);
  line.far->withModule([](cSerialDevice& module) {
    auto& zoz = static_cast<cQuarnZozSerialDevice&>(module);
    for (unsigned k = 0; k < 2; ++k) zoz.channels[k].moduleStatus = 0;  // HV on, both channels
  });
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.sawRequest("V2"));
  EXPECT_FALSE(line.device.checkReadingIsStale());
  const std::string hvOn = cDeviceProperty::getTypeAsString(deviceProperty::type_module_status_high_voltage_on);
  // Status bits arrive one question at a time, so the badge may appear a little after V2 was first
  // seen.
  ASSERT_TRUE(eventually([&] { return containsText(shownCrate(line.device).badges, hvOn); }));
  EXPECT_EQ(shownCrate(line.device).rowStatus, deviceProperty::status_ok);
  // The port stays open and questions still go out, unlike a closed line where writing fails: only
  // the missing answers can tell the device that something is wrong.
  line.far->setSilent(true);
  const auto silent = std::chrono::steady_clock::now();
  ASSERT_TRUE(eventually([&] { return line.device.checkReadingIsStale(); }, std::chrono::seconds(60)));
  // Counted from the last answer, which came less than a query before.
  EXPECT_GE(std::chrono::steady_clock::now() - silent + std::chrono::seconds(1),
            std::chrono::milliseconds(cReadingFreshness::staleFloorMs));
  EXPECT_TRUE(line.device.checkAnyReadingIsStale());
  // Checks just the beginning, since the rest of the text depends on how long the silence has
  // lasted.
  EXPECT_EQ(line.device.describeStaleReading().rfind("No reading for ", 0), 0u);
  const cShownCrate stale = shownCrate(line.device);
  // Compared as a whole list, so any other badge left beside this one fails the test, the green
  // one included.
  EXPECT_EQ(stale.badges, std::vector<std::string>{"Without Readings"});
  EXPECT_NE(stale.rowStatus, deviceProperty::status_ok);
  line.far->setSilent(false);
  EXPECT_TRUE(eventually([&] { return !line.device.checkReadingIsStale(); }, std::chrono::seconds(60)));
  const cShownCrate live = shownCrate(line.device);
  EXPECT_TRUE(containsText(live.badges, hvOn));
  EXPECT_FALSE(containsText(live.badges, "Without Readings"));
  EXPECT_EQ(live.rowStatus, deviceProperty::status_ok);
}

// --- GUI side ---

TEST(cQuarnZozSerialDeviceTest, AllModuleChannelsWriteDoesNotDeadlock) {
  cZelCurveData curves;
  cQuarnZozSerialDevice device(curves);
  device.createAgent(zel::zel_agent_device_zoz);
  // A flag property: index 1 names the flag and 0x02 is its bit in the register, which also holds
  // other flags.
  cDeviceProperty save(propertyType(460));
  save.dataType = deviceProperty::data_flags_int32;
  save.index = 1;
  save.integerValue = 0x02;
  device.channels[1].autoStartRegister = 0x08;
  // If this call locked up, the test would hang here rather than fail a check. Nothing is being
  // read, so the writes stay in the queue, where they can be examined.
  EXPECT_TRUE(device.deviceVirtualWriteDataAllModuleChannels(
      std::vector<cDeviceProperty>{cDeviceProperty(propertyType(189), 10.0), save}, device::cWriteDataOptions()));
  // Two properties for two channels make four writes, ordered by property first and by channel
  // within it.
  ASSERT_EQ(device.pendingWrites.size(), 4u);
  auto it = device.pendingWrites.begin();
  EXPECT_EQ(it->channelIndex, 0u);
  EXPECT_EQ((++it)->channelIndex, 1u);
  EXPECT_EQ((++it)->integerValue, 0x02);
  // The flag is merged into what each channel already has. The first has no other bit and gets
  // 0x02; the second has 0x08 and gets 0x08 | 0x02 = 0x0A, so its existing flag survives.
  EXPECT_EQ((++it)->integerValue, 0x0A);
  EXPECT_TRUE(device.deviceVirtualCheckIsUpdating());
}

// Each kind of parent gets its rows, in order; a channel table of a channel
// the module lacks gets none.
TEST(cQuarnZozSerialDeviceTest, TreeRowsByKindOfParent) {
  cZelCurveData curves;
  cQuarnZozSerialDevice device(curves);
  device.createAgent(zel::zel_agent_device_zoz);  // two channels
  struct cCase {
    int parent;
    unsigned channel;
    bool channelsBelowHeading;
    bool result;
    std::vector<int> types;
  };
  // The first two rows differ in one option: the same parent gives a single heading or one row per
  // channel. Parent 36 yields nothing even for an existing channel, while 34 and 37 fail just for
  // channel 2, as the module has 0 and 1.
  const std::vector<cCase> cases = {
      {20, 0, true, true, {31}},
      {20, 0, false, true, {32, 32}},
      {28, 0, false, true, {29}},
      {22, 0, false, true, {462, 463, 464, 465}},
      {24, 0, false, true, {535, 536, 534}},
      {34, 1, false, true, {458, 459, 460, 461}},
      {37, 1, false, true, {468, 469, 467}},
      {36, 0, false, false, {}},
      {37, 2, false, false, {}},
      {34, 2, false, false, {}},
  };
  for (const cCase& c : cases) {
    cDataTreeOptions options;
    options.groupChannels = true;
    options.showModules = true;
    options.showChannels = c.channelsBelowHeading;
    cDeviceProperty parent(propertyType(c.parent));
    parent.channelIndex = c.channel;
    // A fresh list for each case, so no rows of the previous parent can be mistaken for new ones.
    std::vector<cDeviceProperty> rows;
    EXPECT_EQ(device.deviceVirtualGenerateDataTree(parent, rows, options), c.result) << c.parent;
    std::vector<int> types;
    for (const cDeviceProperty& r : rows) types.push_back(r.type);
    EXPECT_EQ(types, c.types) << c.parent << " " << c.channel;
  }
}

TEST(cQuarnZozSerialDeviceTest, TreesBadgesFlagsAndMenus) {
  cZelCurveData curves;
  cQuarnZozSerialDevice device(curves);
  device.createAgent(5);  // one channel, kind 22
  device.mFlagConnected = true;
  cDataTreeOptions options;
  options.groupChannels = true;  // flagShowChannels
  std::vector<cDeviceProperty> rows;
  EXPECT_TRUE(device.deviceVirtualGenerateDataTree(cDeviceProperty(deviceProperty::type_channels), rows, options));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Channel 1");
  cDeviceProperty status(propertyType(35));
  status.channelIndex = 0;
  options.showAllBits = true;
  EXPECT_TRUE(device.deviceVirtualGenerateDataTree(status, rows, options));
  EXPECT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows.back().type, 1);
  status.channelIndex = 2;
  // A failed request also empties the list: the 16 rows of the call before must not remain and
  // pass for those of a channel that doesn't exist.
  EXPECT_FALSE(device.deviceVirtualGenerateDataTree(status, rows, options));
  EXPECT_TRUE(rows.empty());
  cDeviceProperty configuration(propertyType(49));
  configuration.channelIndex = 0;
  options.option12 = true;  // flagChannelValues
  EXPECT_TRUE(device.deviceVirtualGenerateDataTree(configuration, rows, options));
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const cDeviceProperty& r) { return r.type == 191; }));

  std::vector<cDeviceProperty> badges;
  device.deviceVirtualGenerateStatusFlags(cDeviceProperty(deviceProperty::type_module), badges, options);
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(badges[0].type, 275);

  device::cDeviceFlags flags;
  cDeviceProperty channel(deviceProperty::type_channel);
  channel.channelIndex = 0;
  EXPECT_TRUE(device.deviceVirtualGetDeviceFlags(channel, flags));
  // With a single channel there is no neighbour to step to in either direction.
  EXPECT_FALSE(flags.showNextChannel);
  EXPECT_FALSE(flags.showPreviousChannel);
  EXPECT_TRUE(flags.confirmVoltageSettings);
  EXPECT_EQ(device.deviceVirtualGenerateToolTip(channel, options), "Name: Channel 1\nStatus: Switched On");

  device::cDeviceMenuEntry menu;
  EXPECT_TRUE(device.deviceVirtualGetDeviceMenu(cDeviceProperty(deviceProperty::type_crate), menu,
                                                device::cDeviceMenuOptions()));
  ASSERT_EQ(menu.subEntries.size(), 2u);
  EXPECT_EQ(menu.subEntries[0].action, 455);
  EXPECT_EQ(menu.subEntries[1].action, 119);

  // Crate tables: status words or'ed over the channels, configuration rows.
  device.channels[0].moduleStatus = 0x20;
  // The channel's 0x20 turns up as 1 in the first row, while the fourth, for a bit that is not
  // set, stays 0.
  EXPECT_TRUE(device.deviceVirtualGenerateDataTree(cDeviceProperty(propertyType(22)), rows, options));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].type, 462);
  EXPECT_EQ(rows[0].integerValue, 1);
  EXPECT_EQ(rows[3].integerValue, 0);
  options.showChannels = true;  // flagChannelsBelowHeading
  EXPECT_TRUE(device.deviceVirtualGenerateDataTree(cDeviceProperty(propertyType(47)), rows, options));
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[2].type, 457);
  EXPECT_DOUBLE_EQ(rows[2].realValue, 1e-4) << "6 mA nominal is ten times the 0.1 mA that 5 digits at 1e-9 A carry";
  // The resolution is one count, 10^-9 A; with five digits that makes the 10^-4 A of the row
  // before.
  EXPECT_DOUBLE_EQ(rows[3].realValue, 1e-9);
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const cDeviceProperty& r) { return r.type == 53; }));

  const size_t before = device.channels[0].curves.size();
  // createAgent has already made the curves, so this is the repeated call. Adding them again would
  // feed and list every measurement twice.
  device.createCurves();
  EXPECT_EQ(device.channels[0].curves.size(), before) << "a second call adds nothing";
}

}  // namespace
}  // namespace ox3
