// A ZUZ module (simulated, on a pseudo-terminal) behind a line that stalls
// and releases what it held at once, or whose adapter is pulled out: every
// value the device keeps is the answer to its own question, every write is
// said as it went, and the program's end names what went out unconfirmed
// apart from what never left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "base/text/cFormNumberText.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using cChannel = quarnZozSerialDevice::cChannel;
using test::cPtyPair;
using test::cRecordingCallBack;
using test::cSimulatedSerialModule;
using test::containsText;
using test::eventually;
using test::kChannelLog;

constexpr auto kStallWait = std::chrono::seconds(60);

// The values a channel holds, as the channel list and the File Logger take them.
struct cShownValues {
  double measuredVoltage, measuredCurrent, setVoltage, voltageLimit, currentLimit, currentTrip, microRangeTrip;
  unsigned rampSpeed, autoStart, status;
  std::string statusText;
};

// The same value read twice may differ in its last bit (the module's number
// form converted again); an answer of another question differs by far more.
bool sameReading(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

bool sameValues(const cShownValues& a, const cShownValues& b) {
  return sameReading(a.measuredVoltage, b.measuredVoltage) && sameReading(a.measuredCurrent, b.measuredCurrent) &&
         sameReading(a.setVoltage, b.setVoltage) && sameReading(a.voltageLimit, b.voltageLimit) &&
         sameReading(a.currentLimit, b.currentLimit) && sameReading(a.currentTrip, b.currentTrip) &&
         sameReading(a.microRangeTrip, b.microRangeTrip) && a.rampSpeed == b.rampSpeed &&
         a.autoStart == b.autoStart && a.status == b.status && a.statusText == b.statusText;
}

cShownValues shownValues(const cChannel& c) {
  return {c.measuredVoltage, c.measuredCurrent, c.setVoltage, c.voltageLimit, c.currentLimit, c.currentTrip,
          c.currentTripMicroRange, c.rampSpeed, c.autoStartRegister, c.moduleStatus, c.statusText};
}

std::string describeShown(const cShownValues& v) {
  const auto number = [](double value) {
    std::ostringstream text;
    text << std::setprecision(17) << value;
    return text.str();
  };
  return "Vmeas " + number(v.measuredVoltage) + ", Imeas " + number(v.measuredCurrent) + ", Vset " +
         number(v.setVoltage) + ", Vmax " + number(v.voltageLimit) + ", Imax " +
         number(v.currentLimit) + ", trip " + number(v.currentTrip) + ", uA trip " +
         number(v.microRangeTrip) + ", ramp " + std::to_string(v.rampSpeed) + ", auto start " +
         std::to_string(v.autoStart) + ", status " + std::to_string(v.status) + " \"" + v.statusText + "\"";
}

// Our ZUZ device on the port name, the simulated module behind the
// terminal; the adapter can be pulled out and put back behind the name.
class cZuzBehindALine {
 public:
  cZuzBehindALine() : module(moduleCurves), device(curves) {
    module.createAgent(zel::zel_agent_device_zuz);
    // Values that no other answer of the module's holds.
    for (cChannel& c : module.channels) {
      c.measuredVoltage = 111.0;
      c.measuredCurrent = 3.3e-6;
      c.setVoltage = 222.0;
      c.rampSpeed = 44;
    }
    curves.lockAndSetFlagOptionOptimizeForFrequentMeasurements(false);
    device.mPortName = portName();
    device.mCallBack = &callBack;
    plug();
  }
  ~cZuzBehindALine() {
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::readingEnds(device)) << "the reading thread did not end";
    far.reset();
  }

  std::string portName() const { return (folder / "ttyUSB0").string(); }
  void plug() {
    pty = std::make_unique<cPtyPair>();
    std::filesystem::create_symlink(pty->slaveName, portName());
    far = std::make_unique<cSimulatedSerialModule>(*pty, module, cSimulatedSerialModule::Framing::plainEcho);
  }
  // Both ends of the terminal close and the name goes, as when the adapter is pulled.
  void unplug() {
    far.reset();
    pty.reset();
    std::filesystem::remove(portName());
  }

  size_t requestCount() { return far->requests().size(); }
  bool heard(const std::string& request) { return containsText(far->requests(), request); }
  std::vector<std::string> messages() { return callBack.texts(kChannelLog); }
  bool said(const std::string& text) {
    return eventually([&] { return containsText(messages(), text); }, kStallWait);
  }
  // After a whole cycle of reads: what the device keeps of each channel.
  std::vector<cShownValues> readAllOnce() {
    const size_t from = requestCount();
    EXPECT_TRUE(eventually([&] { return requestCount() > from + 2 * kCycleLength; }, kStallWait));
    return shown();
  }
  std::vector<cShownValues> shown() {
    cOxScopedLock lock(device.mMutex);
    std::vector<cShownValues> values;
    for (const cChannel& c : device.channels) values.push_back(shownValues(c));
    return values;
  }
  void writeVset(double volts, uint32_t channel = 0, cWriteOutcomes::tag owner = cWriteOutcomes::kNoTag) {
    cDeviceProperty vset(deviceProperty::type_vset, volts);
    vset.channelIndex = channel;
    vset.writeTag = owner;
    device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
  }

  // Requests of one cycle over both channels, the module's identity read
  // aside: T S M N A D LB U I V LS.
  static constexpr size_t kCycleLength = 22;

  test::oxTestTempDirectory folder{"oxzuzline"};
  cZelCurveData moduleCurves;
  cZelCurveData curves;
  cQuarnZozSerialDevice module;
  cQuarnZozSerialDevice device;
  cRecordingCallBack callBack;
  std::unique_ptr<cPtyPair> pty;
  std::unique_ptr<cSimulatedSerialModule> far;
};

// One stall of the test below, released at that pace.
void releasedAtOnceFeedNoOtherQuestion(std::chrono::milliseconds perByte) {
  cZuzBehindALine line;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  const std::vector<cShownValues> before = line.readAllOnce();
  ASSERT_FALSE(before.empty());

  line.far->hold();
  const size_t held = line.requestCount();
  line.writeVset(1005.0);
  ASSERT_TRUE(eventually([&] { return line.heard("D1=1005.00") && line.requestCount() >= held + 3; }, kStallWait));
  line.far->release(perByte);

  const size_t released = line.requestCount();
  while (line.requestCount() < released + 2 * cZuzBehindALine::kCycleLength) {
    const std::vector<cShownValues> now = line.shown();
    ASSERT_EQ(now.size(), before.size());
    for (size_t k = 0; k < now.size(); ++k) {
      cShownValues expected = before[k];
      if (k == 0 && now[k].setVoltage == 1005.0) expected.setVoltage = 1005.0;
      ASSERT_TRUE(sameValues(now[k], expected))
          << "channel " << k + 1 << " shows " << describeShown(now[k]) << " where the module says "
          << describeShown(expected);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(eventually([&] { return line.shown()[0].setVoltage == 1005.0; }, kStallWait))
      << "the Vset the module took was never read back";
}

// The line stalls with a Vset of 1005 V among the questions it holds, long
// enough for the device to give up three of them; then everything held
// comes at once, in one piece or at the pace of a 1,200-baud line. From
// then on each value the device keeps is the module's own answer to that
// value's question: Vset is the one written or the one before, nothing
// else changes.
TEST(cQuarnZozSerialStallWallClockTest, AnswersReleasedAtOnceAfterAStallFeedNoOtherQuestion) {
  for (const unsigned perByteMs : {0u, 8u}) {
    SCOPED_TRACE(perByteMs == 0 ? "in one piece" : "at 1,200 baud");
    releasedAtOnceFeedNoOtherQuestion(std::chrono::milliseconds(perByteMs));
  }
}

// A Vset given inside a stall goes out and is not acknowledged: "Writing
// failed." and the line naming its value. Once the module's own read-back
// after the stall shows it, the write is said as taken; a Vset the module
// never got (its line lost in the stall) is not.
TEST(cQuarnZozSerialStallWallClockTest, AVsetSaidFailedInAStallIsSaidTakenWhenTheModuleShowsIt) {
  struct cCase {
    const char* name;
    bool deliveredLate;  // held and released, or lost
    double volts;
  };
  for (const cCase& c : {cCase{"held and released", true, 1234.0}, cCase{"lost in the stall", false, 1777.0}}) {
    SCOPED_TRACE(c.name);
    cZuzBehindALine line;
    ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    line.readAllOnce();
    if (c.deliveredLate) line.far->hold();
    else line.far->setSilent(true);
    line.writeVset(c.volts);
    const std::string value = cFormShortReal(c.volts);
    EXPECT_TRUE(line.said("Writing failed."));
    EXPECT_TRUE(line.said("Vset " + value + " V for channel 1 was not confirmed: no acknowledgement came from " +
                          line.portName() + "."))
        << testing::PrintToString(line.messages());
    if (c.deliveredLate) line.far->release();
    else line.far->setSilent(false);
    const std::string taken = "Output voltage set to " + value + " V (taken by the module after the link came back).";
    if (c.deliveredLate) {
      EXPECT_TRUE(line.said(taken)) << testing::PrintToString(line.messages());
    } else {
      line.readAllOnce();
      EXPECT_FALSE(containsText(line.messages(), taken));
      EXPECT_EQ(line.shown()[0].setVoltage, 222.0);
    }
    EXPECT_FALSE(containsText(line.messages(), "Output voltage set to " + value + " V."));
  }
}

// The stall loses the Vset's acknowledgement; the module takes the value
// seconds later, after its read-backs have shown the old one for a while,
// and the cycle reads only the measurements once a whole cycle is done.
// The value is said taken at the first read-back that shows it, once; the
// write's outcome waits for the read-backs meanwhile (the Apply Profile
// summary counts it taken), and a later Vset is not said taken again.
TEST(cQuarnZozSerialStallWallClockTest, AVsetTheModuleTakesLateIsSaidTakenAtItsFirstReadBack) {
  cZuzBehindALine line;
  line.curves.lockAndSetFlagOptionOptimizeForFrequentMeasurements(true);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  line.readAllOnce();
  const cWriteOutcomes::cCounts before = line.device.mWriteOutcomes.read();
  line.far->setWritesUnanswered(true);
  line.writeVset(1321.0);
  ASSERT_TRUE(line.said("Vset 1321 V for channel 1 was not confirmed: no acknowledgement came from " +
                        line.portName() + "."))
      << testing::PrintToString(line.messages());
  line.far->setWritesUnanswered(false);
  line.readAllOnce();
  line.readAllOnce();
  EXPECT_EQ(line.shown()[0].setVoltage, 222.0);
  EXPECT_TRUE(line.device.mWriteOutcomes.awaiting()) << "the write's outcome is left to the read-backs";

  line.far->withModule([](cSerialDevice& module) {
    static_cast<cQuarnZozSerialDevice&>(module).channels[0].setVoltage = 1321.0;
  });
  const std::string taken = "Output voltage set to 1321 V (taken by the module after the link came back).";
  EXPECT_TRUE(line.said(taken)) << testing::PrintToString(line.messages());
  EXPECT_TRUE(eventually([&] { return !line.device.mWriteOutcomes.awaiting(); }, kStallWait));
  const cWriteOutcomes::cCounts after = line.device.mWriteOutcomes.read();
  EXPECT_EQ(after.taken, before.taken + 1);
  EXPECT_EQ(after.notTaken, before.notTaken);

  line.writeVset(1321.0);
  EXPECT_TRUE(line.said("Output voltage set to 1321 V."));
  line.readAllOnce();
  const std::vector<std::string> messages = line.messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), taken), 1);
}

// Two owners' writes, as two Apply Profile applications give them: the
// first one's Vset on channel 2 goes out, its acknowledgement lost, and is left to the
// read-backs; once the line answers, the second one's Vset there replaces
// it and is taken. Unacknowledged again, the first one's Vset on channel 1
// goes out and the module takes it late. Each owner counts only its own
// writes' outcomes, whatever order they settle in; the totals count them all.
TEST(cQuarnZozSerialStallWallClockTest, EachOwnersWritesCountForItWhateverOrderTheySettleIn) {
  cZuzBehindALine line;
  line.curves.lockAndSetFlagOptionOptimizeForFrequentMeasurements(true);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  line.readAllOnce();
  const cWriteOutcomes::cCounts before = line.device.mWriteOutcomes.read();
  const cWriteOutcomes::tag first = line.device.mWriteOutcomes.open();
  const cWriteOutcomes::tag second = line.device.mWriteOutcomes.open();
  ASSERT_NE(first, second);
  const auto unacknowledged = [&](double volts, uint32_t channel) {
    line.far->setWritesUnanswered(true);
    line.writeVset(volts, channel, first);
    EXPECT_TRUE(line.said("Vset " + cFormShortReal(volts) + " V for channel " + std::to_string(channel + 1) +
                          " was not confirmed: no acknowledgement came from " + line.portName() + "."))
        << testing::PrintToString(line.messages());
    line.far->setWritesUnanswered(false);
    line.readAllOnce();
  };
  unacknowledged(1322.0, 1);
  EXPECT_EQ(line.device.mWriteOutcomes.readTag(first), (cWriteOutcomes::cTagCounts{0, 0, 1}));

  line.writeVset(1400.0, 1, second);
  ASSERT_TRUE(line.said("Output voltage set to 1400 V.")) << testing::PrintToString(line.messages());
  EXPECT_TRUE(eventually(
      [&] { return line.device.mWriteOutcomes.readTag(second) == cWriteOutcomes::cTagCounts{1, 0, 0}; },
      kStallWait));
  EXPECT_EQ(line.device.mWriteOutcomes.readTag(first), (cWriteOutcomes::cTagCounts{0, 1, 0}))
      << "the replaced Vset is the first owner's, not taken";
  unacknowledged(1321.0, 0);
  EXPECT_EQ(line.device.mWriteOutcomes.readTag(first), (cWriteOutcomes::cTagCounts{0, 1, 1}));

  line.far->withModule([](cSerialDevice& module) {
    static_cast<cQuarnZozSerialDevice&>(module).channels[0].setVoltage = 1321.0;
  });
  EXPECT_TRUE(line.said("Output voltage set to 1321 V (taken by the module after the link came back)."));
  EXPECT_TRUE(eventually(
      [&] { return line.device.mWriteOutcomes.readTag(first) == cWriteOutcomes::cTagCounts{1, 1, 0}; }, kStallWait));
  EXPECT_EQ(line.device.mWriteOutcomes.readTag(second), (cWriteOutcomes::cTagCounts{1, 0, 0}));
  const cWriteOutcomes::cCounts after = line.device.mWriteOutcomes.read();
  EXPECT_EQ(after.taken, before.taken + 2);
  EXPECT_EQ(after.notTaken, before.notTaken + 1);

  // A released owner's counts are gone; a write of nobody's counts in the
  // totals only.
  line.device.mWriteOutcomes.release(first);
  EXPECT_EQ(line.device.mWriteOutcomes.readTag(first), cWriteOutcomes::cTagCounts());
  line.writeVset(1500.0, 0);
  ASSERT_TRUE(line.said("Output voltage set to 1500 V."));
  EXPECT_TRUE(eventually([&] { return line.device.mWriteOutcomes.read().taken == before.taken + 3; }, kStallWait));
  EXPECT_EQ(line.device.mWriteOutcomes.readTag(second), (cWriteOutcomes::cTagCounts{1, 0, 0}));
}

// The end asks for only the queued writes while the module is silent: the
// first Vset goes out and waits for its acknowledgement, the second waits
// behind it. Taken back, the second is the one not sent; the first is named
// as sent and not confirmed, never as not sent, and the second never goes.
TEST(cQuarnZozSerialStallWallClockTest, TheEndNamesAWriteThatWentOutAsSentNotAsNotSent) {
  cZuzBehindALine line;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kStallWait));
  line.far->setSilent(true);
  cDeviceProperty second(deviceProperty::type_vset, 1601.0);
  second.channelIndex = 1;
  line.writeVset(1501.0);
  line.device.deviceVirtualWriteData(second, device::cWriteDataOptions());
  line.device.deviceVirtualSetSendOnlyQueuedWrites(true);
  ASSERT_TRUE(eventually([&] { return line.heard("D1=1501.00"); }, kStallWait));

  EXPECT_EQ(line.device.deviceVirtualTakeQueuedWrites(), std::vector<std::string>{"Vset 1601 V for channel 2"});
  EXPECT_EQ(line.device.deviceVirtualTakeUnconfirmedWrites(), std::vector<std::string>{"Vset 1501 V for channel 1"});
  // Its acknowledgement's wait ends; nothing is named twice and nothing more goes.
  EXPECT_TRUE(line.said("Writing failed."));
  EXPECT_TRUE(line.device.deviceVirtualTakeUnconfirmedWrites().empty());
  EXPECT_FALSE(line.heard("D2=1601.00"));
}

// The adapter is pulled out: a Vset given while its port is gone is said as
// not written, and once the adapter is back behind the same name the module
// is polled again without being sent it.
TEST(cQuarnZozSerialStallWallClockTest, AWriteGivenWhileThePortIsGoneIsNotWrittenAndNeverSentLater) {
  cZuzBehindALine line;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kStallWait));
  line.unplug();
  ASSERT_TRUE(eventually([&] { return line.device.getFileDescriptor() < 0; }, kStallWait))
      << "the device never found its port gone";
  line.writeVset(1904.0);
  EXPECT_TRUE(line.said("Vset 1904 V for channel 1 was not written: the link to " +
                        line.device.getConnectionAsString() + " is down."))
      << testing::PrintToString(line.messages());
  line.plug();
  ASSERT_TRUE(eventually([&] { return line.requestCount() > 2 * cZuzBehindALine::kCycleLength; }, kStallWait))
      << "the module behind the replugged adapter was not polled";
  EXPECT_FALSE(line.heard("D1=1904.00"));
  EXPECT_FALSE(containsText(line.messages(), "Writing failed."));
  EXPECT_FALSE(containsText(line.messages(), "Output voltage set to 1904 V."));
}

}  // namespace
}  // namespace ox3
