// A serial module (simulated, on a pseudo-terminal) stops answering for a
// few questions, then a module answers again on the same line: another one
// plugged in its place is known as the module it is, by its own answers,
// and said on the crate; the same one coming back is known as the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "devices/serial/vorlekHa51QuerySteps.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"

namespace ox3 {
namespace {

using test::cPtyPair;
using test::cRecordingCallBack;
using test::cSimulatedSerialModule;
using test::containsText;
using test::eventually;
using test::kCrateLog;

constexpr auto kSwapWait = std::chrono::seconds(60);

// Our device on the slave side of a pty; the module at the far end can go
// silent and be taken away, and another put in its place. The device keeps
// its live curves in a store of its own, or in the program's one that
// every connection shares.
template <class Device>
class cSwappedLine {
 public:
  explicit cSwappedLine(cSimulatedSerialModule::Framing framing, cZelCurveData* shared = nullptr)
      : device(shared != nullptr ? *shared : curves), framing_(framing) {
    device.mPortName = pty.slaveName;
    device.mCallBack = &callBack;
  }
  ~cSwappedLine() {
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(test::readingEnds(device)) << "the reading thread did not end";
    far_.reset();
  }

  // A module of another family speaks its own framing.
  void plug(cSerialDevice& module, std::optional<cSimulatedSerialModule::Framing> framing = std::nullopt) {
    far_ = std::make_unique<cSimulatedSerialModule>(pty, module, framing.value_or(framing_));
  }
  bool asked(const std::string& request, size_t times = 1) {
    return eventually(
        [&] {
          const std::vector<std::string> r = far_->requests();
          return static_cast<size_t>(std::count(r.begin(), r.end(), request)) >= times;
        },
        kSwapWait);
  }
  // The module stops answering for a few questions; `next` (or the same
  // module) then answers on the line. `meanwhile` runs over and over while
  // the line is silent.
  void unplugFor(size_t questions, cSerialDevice& next, const std::function<void()>& meanwhile = [] {},
                 std::optional<cSimulatedSerialModule::Framing> framing = std::nullopt) {
    goQuiet(questions, meanwhile);
    far_.reset();
    plug(next, framing);
  }
  // The module stops answering; back once `questions` went unanswered.
  void goQuiet(size_t questions, const std::function<void()>& meanwhile = [] {}) {
    far_->clearRequests();
    far_->setSilent(true);
    ASSERT_TRUE(eventually(
        [&] {
          meanwhile();
          return far_->requests().size() >= questions;
        },
        kSwapWait));
  }
  // Another module answers on the line from now on.
  void replaceWith(cSerialDevice& next, std::optional<cSimulatedSerialModule::Framing> framing = std::nullopt) {
    far_.reset();
    plug(next, framing);
  }
  std::vector<std::string> crateLines() { return callBack.texts(kCrateLog); }
  // How often the connection said `text` on its channels.
  size_t said(const std::string& text) {
    const std::vector<std::string> texts = callBack.texts(test::kChannelLog);
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
  }
  // The module answering again is known as the same: no replacement said,
  // and the curves it had (`sections`, `curveCount` of them) kept.
  void expectKnownAsTheSame(const std::set<std::string>& sections, size_t curveCount) {
    for (const std::string& text : crateLines())
      EXPECT_EQ(text.find("was replaced by"), std::string::npos) << text;
    size_t countAfter = 0;
    EXPECT_EQ(curveSections(countAfter), sections);
    EXPECT_EQ(countAfter, curveCount);
  }
  std::vector<std::string> requests() { return far_->requests(); }
  cSimulatedSerialModule& farEnd() { return *far_; }
  // The name the tree and the page give the module.
  std::string shownName() {
    cDeviceProperty row(deviceProperty::type_module);
    device.deviceVirtualUpdateData(row);
    return row.name;
  }
  // The names of the sections of the device's live curves, and their count.
  std::set<std::string> curveSections(size_t& count) {
    std::vector<zel::cCurveDefinition> curves;
    device.deviceVirtualGetAssociatedCurves(cDeviceProperty(deviceProperty::type_crate), curves);
    count = curves.size();
    std::set<std::string> names;
    for (const zel::cCurveDefinition& curve : curves) {
      cOxScopedLock lock(curve.mSection->mutex());
      names.insert(curve.mSection->name());
    }
    return names;
  }

  cZelCurveData curves;
  cPtyPair pty;
  Device device;
  cRecordingCallBack callBack;

 private:
  const cSimulatedSerialModule::Framing framing_;
  std::unique_ptr<cSimulatedSerialModule> far_;
};

// A simulated DIZ of `count` channels and that serial number, channel n set
// to `firstVset` + n volts.
void presetDiz(cQuarnDizDevice& diz, size_t count, const std::string& serial, double firstVset) {
  diz.createAgent(zel::zel_agent_device_diz);
  diz.channels.resize(count, diz.channels.front());
  diz.serialNumber = serial;
  for (size_t n = 0; n < count; ++n) diz.channels[n].setVoltage = firstVset + static_cast<double>(n);
}

// The simulated modules of each family that a line's far end may hold: a
// ZOZ, a DIZ of six channels set to 100 V and up (930020) and a DO51R.
struct cModulesOfEachFamily {
  cModulesOfEachFamily() : zoz(curves), diz(curves), amplifier(curves) {
    zoz.createAgent(zel::zel_agent_device_zoz);
    presetDiz(diz, 6, "930020", 100.0);
    amplifier.createAgent(zel::zel_agent_device_do51r);
  }

  cZelCurveData curves;
  cQuarnZozSerialDevice zoz;
  cQuarnDizDevice diz;
  cVorlekHa51Device amplifier;
};

std::vector<double> dizSetVoltages(cQuarnDizDevice& device) {
  cOxScopedLock lock(device.mMutex);
  std::vector<double> values;
  for (const cQuarnChannel& c : device.channels) values.push_back(c.setVoltage);
  return values;
}

std::vector<double> expectedVsets(size_t count, double first) {
  std::vector<double> values;
  for (size_t n = 0; n < count; ++n) values.push_back(first + static_cast<double>(n));
  return values;
}

TEST(cSerialModuleSwapWallClockTest, ADizOfSixReplacedByOneOfSixteenIsKnownAsTheNewModule) {
  cZelCurveData moduleCurves;
  cQuarnDizDevice six(moduleCurves), sixteen(moduleCurves);
  presetDiz(six, 6, "930020", 100.0);
  presetDiz(sixteen, 16, "930116", 700.0);
  cSwappedLine<cQuarnDizDevice> line(cSimulatedSerialModule::Framing::echoThenAnswer);
  line.plug(six);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return dizSetVoltages(line.device) == expectedVsets(6, 100.0); }, kSwapWait));
  EXPECT_EQ(line.shownName(), "quarn DIZ - 930020");

  line.unplugFor(2, sixteen);
  const std::string replaced = "quarn DIZ - 930020 was replaced by quarn DIZ - 930116.";
  ASSERT_TRUE(eventually([&] { return containsText(line.crateLines(), replaced); }, kSwapWait))
      << testing::PrintToString(line.crateLines());
  EXPECT_TRUE(eventually([&] { return dizSetVoltages(line.device) == expectedVsets(16, 700.0); }, kSwapWait))
      << testing::PrintToString(dizSetVoltages(line.device));
  EXPECT_EQ(line.shownName(), "quarn DIZ - 930116");
  EXPECT_EQ(line.device.serialNumber, "930116");
  // The new module is asked who it is before any reading is taken.
  const std::vector<std::string> asked = line.requests();
  const auto identification = std::find(asked.begin(), asked.end(), "*IDN?");
  const auto firstReading = std::find_if(asked.begin(), asked.end(),
                                         [](const std::string& r) { return r.find("(@0-15)") != std::string::npos; });
  EXPECT_LT(identification, firstReading) << testing::PrintToString(asked);
  EXPECT_TRUE(std::none_of(asked.begin(), asked.end(),
                           [](const std::string& r) { return r.find("(@0-5)") != std::string::npos; }))
      << "the new module was read as the old one: " << testing::PrintToString(asked);
  size_t curveCount = 0;
  EXPECT_EQ(line.curveSections(curveCount), std::set<std::string>{"quarn DIZ - 930116"});
  EXPECT_EQ(curveCount, 32u) << "a voltage and a current curve for each of the new module's channels";
}

TEST(cSerialModuleSwapWallClockTest, AZuzReplacedByAZozIsKnownAsTheZoz) {
  cZelCurveData moduleCurves;
  cQuarnZozSerialDevice zuz(moduleCurves), zoz(moduleCurves);
  zuz.createAgent(zel::zel_agent_device_zuz);
  for (quarnZozSerialDevice::cChannel& c : zuz.channels) c.setVoltage = 247.0;
  zoz.createAgent(zel::zel_agent_device_zoz);
  zoz.serialNumber = "484391";
  for (quarnZozSerialDevice::cChannel& c : zoz.channels) c.setVoltage = 500.0;
  cSwappedLine<cQuarnZozSerialDevice> line(cSimulatedSerialModule::Framing::plainEcho);
  line.plug(zuz);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.asked("LS2"));
  EXPECT_EQ(line.shownName(), "quarn ZUZ - 484377");
  {
    cOxScopedLock lock(line.device.mMutex);
    ASSERT_TRUE(line.device.isZuz);
    EXPECT_EQ(line.device.channels[1].setVoltage, 247.0);
  }

  line.unplugFor(2, zoz);
  const std::string replaced = "quarn ZUZ - 484377 was replaced by quarn ZOZ - 484391.";
  ASSERT_TRUE(eventually([&] { return containsText(line.crateLines(), replaced); }, kSwapWait))
      << testing::PrintToString(line.crateLines());
  // The ZOZ has no second range: "L" in place of "LB", no "LS" at all.
  ASSERT_TRUE(line.asked("L2"));
  ASSERT_TRUE(line.asked("V2", 2));
  const std::vector<std::string> asked = line.requests();
  for (const char* zuzOnly : {"LB2", "LS1", "LS2"})
    EXPECT_FALSE(containsText(asked, zuzOnly)) << zuzOnly << " asked of the ZOZ: " << testing::PrintToString(asked);
  EXPECT_EQ(line.shownName(), "quarn ZOZ - 484391");
  cOxScopedLock lock(line.device.mMutex);
  EXPECT_EQ(line.device.mInterfaceType, zel::interface_zoz);
  EXPECT_FALSE(line.device.isZuz);
  ASSERT_EQ(line.device.channels.size(), 2u);
  for (const quarnZozSerialDevice::cChannel& c : line.device.channels) {
    EXPECT_FALSE(c.hasTwoCurrentRanges);
    EXPECT_EQ(c.setVoltage, 500.0);
  }
}

// A write given while the line is quiet and its module in doubt is said
// at once as not written; another module answering in its place never gets
// it, and keeps its own value.
template <class Device>
void aWriteQueuedInTheQuietGoesNowhere(Device& before, Device& after, cSimulatedSerialModule::Framing framing,
                                       uint32_t channel, const std::string& replaced,
                                       const std::function<double(Device&)>& setVoltageOf) {
  cSwappedLine<Device> line(framing);
  line.plug(before);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
  const double kept = setVoltageOf(after);
  bool queued = false;
  // Queued once the first question went unanswered.
  line.unplugFor(3, after, [&] {
    if (queued || line.requests().empty()) return;
    cDeviceProperty vset(deviceProperty::type_vset, 1234.0);
    vset.channelIndex = channel;
    line.device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
    queued = true;
  });
  ASSERT_TRUE(queued);
  const std::string notWritten =
      "Vset 1234 V for channel 1 was not written: the link to " + line.device.getConnectionAsString() + " is down.";
  EXPECT_TRUE(containsText(line.callBack.texts(test::kChannelLog), notWritten))
      << "not said while the line was quiet: " << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  ASSERT_TRUE(eventually([&] { return containsText(line.crateLines(), replaced); }, kSwapWait))
      << testing::PrintToString(line.crateLines());
  // A whole cycle of the new module's: the write would have gone by now.
  const size_t asked = line.requests().size();
  ASSERT_TRUE(eventually([&] { return line.requests().size() > asked + 30; }, kSwapWait));
  for (const std::string& request : line.requests())
    EXPECT_EQ(request.find("1234"), std::string::npos) << "sent to the new module: " << request;
  cOxScopedLock lock(after.mMutex);
  EXPECT_EQ(setVoltageOf(after), kept);
}

TEST(cSerialModuleSwapWallClockTest, AWriteQueuedForTheModuleTakenOutNeverReachesTheOneInItsPlace) {
  {
    SCOPED_TRACE("DIZ");
    cZelCurveData moduleCurves;
    cQuarnDizDevice six(moduleCurves), sixteen(moduleCurves);
    presetDiz(six, 6, "930020", 100.0);
    presetDiz(sixteen, 16, "930116", 700.0);
    aWriteQueuedInTheQuietGoesNowhere<cQuarnDizDevice>(
        six, sixteen, cSimulatedSerialModule::Framing::echoThenAnswer, 1,
        "quarn DIZ - 930020 was replaced by quarn DIZ - 930116.",
        [](cQuarnDizDevice& diz) { return diz.channels[1].setVoltage; });
  }
  {
    SCOPED_TRACE("ZUZ");
    cZelCurveData moduleCurves;
    cQuarnZozSerialDevice zuz(moduleCurves), other(moduleCurves);
    zuz.createAgent(zel::zel_agent_device_zuz);
    other.createAgent(zel::zel_agent_device_zuz);
    other.serialNumber = "484391";
    for (quarnZozSerialDevice::cChannel& c : other.channels) c.setVoltage = 500.0;
    aWriteQueuedInTheQuietGoesNowhere<cQuarnZozSerialDevice>(
        zuz, other, cSimulatedSerialModule::Framing::plainEcho, 0,
        "quarn ZUZ - 484377 was replaced by quarn ZUZ - 484391.",
        [](cQuarnZozSerialDevice& zoz) { return zoz.channels[0].setVoltage; });
  }
}

// The module goes quiet and comes back: it is asked who it is, known as the
// same module, and read on with nothing said of a replacement. Meanwhile
// the page names that module or, once its identity is in doubt, none; the
// connection stays a DIZ's.
TEST(cSerialModuleSwapWallClockTest, TheSameModuleComingBackIsKnownAsTheSame) {
  cZelCurveData moduleCurves;
  cQuarnDizDevice six(moduleCurves);
  presetDiz(six, 6, "930020", 100.0);
  cSwappedLine<cQuarnDizDevice> line(cSimulatedSerialModule::Framing::echoThenAnswer);
  line.plug(six);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return dizSetVoltages(line.device) == expectedVsets(6, 100.0); }, kSwapWait));
  size_t curveCount = 0;
  const std::set<std::string> sections = line.curveSections(curveCount);

  std::set<std::string> namesShown;
  std::set<unsigned> kindsShown;
  line.unplugFor(2, six, [&] {
    namesShown.insert(line.shownName());
    cOxScopedLock lock(line.device.mMutex);
    kindsShown.insert(line.device.getConnectionKind());
  });
  namesShown.erase("Serial Device - " + line.pty.slaveName);
  EXPECT_EQ(namesShown, std::set<std::string>{"quarn DIZ - 930020"});
  EXPECT_EQ(kindsShown, std::set<unsigned>{zel::interface_diz});
  ASSERT_TRUE(line.asked("*IDN?"));
  ASSERT_TRUE(line.asked(":READ:VOLT? (@0-5)", 2));
  EXPECT_EQ(line.shownName(), "quarn DIZ - 930020");
  EXPECT_EQ(dizSetVoltages(line.device), expectedVsets(6, 100.0));
  line.expectKnownAsTheSame(sections, curveCount);
}

// A ZOZ/ZUZ whose answer to the question who answers comes past the answer
// time, after a reading went unanswered: its echo at once, the rest late.
// That is a slow line, not another module: the page goes on naming the
// module and the connection is not said lost; asked again, the module goes
// on as it was, its curves kept. In the plain dialogue and in the mirrored
// one, whose echo comes a character at a time.
TEST(cSerialModuleInDoubtWallClockTest, AZozWhoseAnswerComesLateKeepsItsModule) {
  using Framing = cSimulatedSerialModule::Framing;
  constexpr std::chrono::milliseconds kAnswerTime(cSerialDevice::maxPolls * cSerialDevice::pollIntervalMs);
  struct cCase {
    const char* name;
    Framing framing;
    zel::zel_agent_device_type agent;
    zel::device_interface_type kind;
    const char* named;
  };
  const cCase cases[] = {
      {"plain ZOZ", Framing::plainEcho, zel::zel_agent_device_zoz, zel::interface_not_identified, "quarn ZOZ - 484377"},
      {"mirrored ZUZ", Framing::mirrored, zel::zel_agent_device_zuz, zel::interface_zuz_mirrored, "quarn ZUZ - 484377"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    cZelCurveData moduleCurves;
    cQuarnZozSerialDevice module(moduleCurves);
    module.createAgent(c.agent);
    cSwappedLine<cQuarnZozSerialDevice> line(c.framing);
    line.device.mInterfaceType = c.kind;
    line.plug(module);
    ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(line.asked("U2"));
    ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
    ASSERT_EQ(line.shownName(), c.named);
    size_t curveCount = 0;
    const std::set<std::string> sections = line.curveSections(curveCount);

    line.farEnd().answerLate("#", kAnswerTime * 3 / 2);
    line.farEnd().setUnanswered("U1");
    line.farEnd().clearRequests();
    ASSERT_TRUE(line.asked("U1"));
    line.farEnd().setUnanswered("");
    std::set<std::string> namesShown;
    // Read on once the module named itself again: the cycle comes round.
    ASSERT_TRUE(eventually(
        [&] {
          namesShown.insert(line.shownName());
          const std::vector<std::string> asked = line.requests();
          const auto identity = std::find(asked.begin(), asked.end(), "#");
          return identity != asked.end() && std::count(identity, asked.end(), "U1") >= 1;
        },
        kSwapWait))
        << testing::PrintToString(line.requests());
    EXPECT_EQ(namesShown, std::set<std::string>{c.named});
    const std::vector<std::string> said = line.callBack.texts(test::kChannelLog);
    EXPECT_FALSE(containsText(said, "Connection lost.")) << testing::PrintToString(said);
    EXPECT_TRUE(line.device.deviceVirtualCheckLinkIsUp());
    line.expectKnownAsTheSame(sections, curveCount);
  }
}

// A ZOZ/ZUZ that, while told to, refuses its identity question "#" with
// one of its own refusals, as it refuses a question garbled on the line.
class cZozRefusingItsIdentity : public test::cModuleAnsweringOwnWay<cQuarnZozSerialDevice> {
 public:
  using cModuleAnsweringOwnWay::cModuleAnsweringOwnWay;
  bool answeredOwnWay(const cOxString& command, const cOxString& request, cOxString& answer, bool echo) override {
    const std::string refusal = refusing ? refusalText() : std::string();
    if (command != "#" || refusal.empty()) return false;
    answer = (echo ? std::string(request) : std::string()) + refusal + "\r\n";
    return true;
  }
  std::string refusalText() {
    const std::lock_guard<std::mutex> lock(refusalMutex);
    return refusal;
  }
  void refuseWith(const std::string& text) {
    const std::lock_guard<std::mutex> lock(refusalMutex);
    refusal = text;
    refusing = !text.empty();
  }

 private:
  std::mutex refusalMutex;
  std::string refusal;
  std::atomic<bool> refusing{false};
};

// A ZOZ/ZUZ in doubt (a reading went unanswered) that refuses "#" with
// "????", "?WCN" or "? UMAX" is that module answering: the page goes on
// naming it, nothing is said of a replacement, it is asked "#" again and,
// once named by it, read on with its curves. In the plain dialogue and in
// the mirrored one.
TEST(cSerialModuleInDoubtWallClockTest, AZozRefusingItsIdentityQuestionKeepsItsModule) {
  using Framing = cSimulatedSerialModule::Framing;
  struct cCase {
    const char* refusal;
    Framing framing;
    zel::zel_agent_device_type agent;
    zel::device_interface_type kind;
    const char* named;
  };
  const cCase cases[] = {
      {"????", Framing::plainEcho, zel::zel_agent_device_zoz, zel::interface_not_identified, "quarn ZOZ - 484377"},
      {"?WCN", Framing::plainEcho, zel::zel_agent_device_zoz, zel::interface_not_identified, "quarn ZOZ - 484377"},
      {"? UMAX", Framing::plainEcho, zel::zel_agent_device_zoz, zel::interface_not_identified, "quarn ZOZ - 484377"},
      {"????", Framing::mirrored, zel::zel_agent_device_zuz, zel::interface_zuz_mirrored, "quarn ZUZ - 484377"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(std::string(c.refusal) + (c.framing == Framing::mirrored ? ", mirrored" : ", plain"));
    cZelCurveData moduleCurves;
    cZozRefusingItsIdentity module(moduleCurves);
    module.createAgent(c.agent);
    cSwappedLine<cQuarnZozSerialDevice> line(c.framing);
    line.device.mInterfaceType = c.kind;
    line.plug(module);
    ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(line.asked("U2"));
    ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
    ASSERT_EQ(line.shownName(), c.named);
    size_t curveCount = 0;
    const std::set<std::string> sections = line.curveSections(curveCount);
    std::set<std::string> namesShown;
    const auto lookOn = [&] {
      namesShown.insert(line.shownName());
      return true;
    };

    module.refuseWith(c.refusal);
    line.farEnd().setUnanswered("U1");
    line.farEnd().clearRequests();
    ASSERT_TRUE(eventually([&] { return lookOn() && containsText(line.requests(), "U1"); }, kSwapWait));
    line.farEnd().setUnanswered("");
    ASSERT_TRUE(eventually([&] { return lookOn() && line.asked("#", 3); }, kSwapWait))
        << testing::PrintToString(line.requests());
    module.refuseWith("");
    // Read on once the module named itself again: the cycle comes round.
    line.farEnd().clearRequests();
    ASSERT_TRUE(eventually([&] { return lookOn() && line.asked("U1"); }, kSwapWait))
        << testing::PrintToString(line.requests());
    EXPECT_EQ(namesShown, std::set<std::string>{c.named});
    line.expectKnownAsTheSame(sections, curveCount);
  }
}

// A DIZ connection whose port comes to hold a ZOZ (which answers "*IDN?"
// with "????") or a far end that echoes "*IDN?" and answers nothing: the
// DIZ that left is no longer named on its page, nor shown live; the row
// shows "Connecting". A line gone quiet, or holding a DO51R (which answers
// no line not framed as its own), keeps its DIZ named, no longer
// connected. Either way the connection is said lost once; when the same
// DIZ answers again it is named, said established and known as the same,
// its curves kept.
enum class DizFarEnd { zoz, echo, do51r, nothing };

// One far end in the DIZ's place. The four cases take long enough on a
// loaded machine to run as two suites side by side.
void expectDizConnectionFacing(DizFarEnd far, const char* name) {
  using Framing = cSimulatedSerialModule::Framing;
  using Far = DizFarEnd;
  SCOPED_TRACE(name);
  cModulesOfEachFamily modules;
  cQuarnDizDevice& six = modules.diz;
  cSwappedLine<cQuarnDizDevice> line(Framing::echoThenAnswer);
  line.plug(six);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return dizSetVoltages(line.device) == expectedVsets(6, 100.0); }, kSwapWait));
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
  size_t curveCount = 0;
  const std::set<std::string> sections = line.curveSections(curveCount);
  const auto toolTip = [&] {
    cDataTreeOptions options;
    options.toolTipName = options.toolTipStatus = true;
    return line.device.deviceVirtualGenerateToolTip(cDeviceProperty(deviceProperty::type_crate), options);
  };
  const auto rowStatus = [&] {
    cDeviceProperty row(deviceProperty::type_crate);
    line.device.deviceVirtualUpdateData(row);
    return row.status;
  };
  const std::string named = "quarn DIZ - 930020";
  std::set<std::string> namesShown;
  const auto lookOn = [&] { namesShown.insert(line.shownName()); };
  // A DO51R's frames are the echo-free framing; a far end that echoes
  // each line and has nothing to say to a line not framed as its own
  // is an echo alone.
  if (far == Far::zoz) line.unplugFor(2, modules.zoz, lookOn, Framing::plainEcho);
  if (far == Far::echo) line.unplugFor(2, modules.amplifier, lookOn, Framing::echoThenAnswer);
  if (far == Far::do51r) line.unplugFor(2, modules.amplifier, lookOn, Framing::noEcho);
  if (far == Far::nothing) line.goQuiet(2, lookOn);
  ASSERT_TRUE(eventually(
      [&] {
        lookOn();
        return line.said("Connection lost.") == 1;
      },
      kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  // Pass after pass asks who answers meanwhile.
  const size_t askedBefore = line.requests().size();
  ASSERT_TRUE(eventually(
      [&] {
        lookOn();
        return line.requests().size() >= askedBefore + 4;
      },
      kSwapWait));
  const bool forgotten = far == Far::zoz || far == Far::echo;
  if (forgotten) {
    for (const std::string& shown : {line.shownName(), toolTip()})
      EXPECT_EQ(shown.find("930020"), std::string::npos) << shown;
    EXPECT_EQ(line.shownName(), "Serial Device - " + line.pty.slaveName);
    EXPECT_EQ(rowStatus(), deviceProperty::status_connecting);
  } else {
    EXPECT_EQ(namesShown, std::set<std::string>{named});
    EXPECT_EQ(line.shownName(), named);
  }
  EXPECT_FALSE(line.device.deviceVirtualCheckLinkIsUp());
  EXPECT_EQ(line.said("Connection lost."), 1u);
  EXPECT_EQ(line.said("Connection established."), 1u)
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  EXPECT_TRUE(containsText(line.requests(), "*IDN?")) << testing::PrintToString(line.requests());

  line.replaceWith(six);
  ASSERT_TRUE(eventually([&] { return line.shownName() == named; }, kSwapWait)) << line.shownName();
  ASSERT_TRUE(eventually([&] { return line.said("Connection established.") == 2; }, kSwapWait));
  EXPECT_NE(rowStatus(), deviceProperty::status_connecting);
  line.expectKnownAsTheSame(sections, curveCount);
  EXPECT_EQ(dizSetVoltages(line.device), expectedVsets(6, 100.0));
}

TEST(cSerialModuleLeftWallClockTest, ADizConnectionNamesNoModuleWhileAnotherAnswersOnItsLine) {
  expectDizConnectionFacing(DizFarEnd::zoz, "a ZOZ");
  expectDizConnectionFacing(DizFarEnd::echo, "an echo");
}

TEST(cSerialDizInDoubtWallClockTest, ADizKeepsItsNameWhileItsLineIsQuiet) {
  expectDizConnectionFacing(DizFarEnd::do51r, "a DO51R");
  expectDizConnectionFacing(DizFarEnd::nothing, "nothing");
}

// A ZOZ connection whose port comes to hold a DIZ (which echoes the ZOZ's
// questions and answers none): the ZOZ that left is no longer named on its
// page, nor said connected; the connection is said lost once and never
// established while no module names itself. A DO51R, which answers no
// line that is not framed as its own, leaves the line as quiet as a ZOZ
// that stalls: the page keeps naming the ZOZ, no longer connected. When the
// same ZOZ answers again it is named, said established and known as the
// same, its channels and curves kept.
TEST(cSerialModuleLeftWallClockTest, AZozConnectionWhoseModuleLeftNamesNoModuleUntilOneNamesItself) {
  using Framing = cSimulatedSerialModule::Framing;
  enum class Far { diz, do51r };
  const std::pair<Far, const char*> cases[] = {{Far::diz, "a DIZ"}, {Far::do51r, "a DO51R"}};
  for (const auto& [far, name] : cases) {
    SCOPED_TRACE(name);
    cModulesOfEachFamily modules;
    cQuarnZozSerialDevice& zoz = modules.zoz;
    zoz.serialNumber = "484391";
    cSwappedLine<cQuarnZozSerialDevice> line(Framing::plainEcho);
    line.plug(zoz);
    ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(line.asked("V2"));
    ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
    const std::string named = "quarn ZOZ - 484391";
    EXPECT_EQ(line.shownName(), named);
    size_t curveCount = 0;
    const std::set<std::string> sections = line.curveSections(curveCount);
    if (far == Far::diz) line.unplugFor(2, modules.diz, [] {}, Framing::echoThenAnswer);
    if (far == Far::do51r) line.unplugFor(2, modules.amplifier, [] {}, Framing::noEcho);
    ASSERT_TRUE(eventually([&] { return line.said("Connection lost.") == 1; }, kSwapWait))
        << testing::PrintToString(line.callBack.texts(test::kChannelLog));
    // Pass after pass asks who answers meanwhile.
    ASSERT_TRUE(line.asked("#", 3));
    const std::string shownMeanwhile = far == Far::diz ? "Serial Device - " + line.pty.slaveName : named;
    EXPECT_EQ(line.shownName(), shownMeanwhile);
    EXPECT_FALSE(line.device.deviceVirtualCheckLinkIsUp());
    EXPECT_EQ(line.said("Connection lost."), 1u);
    EXPECT_EQ(line.said("Connection established."), 1u)
        << testing::PrintToString(line.callBack.texts(test::kChannelLog));

    line.replaceWith(zoz, Framing::plainEcho);
    ASSERT_TRUE(eventually([&] { return line.said("Connection established.") == 2; }, kSwapWait));
    EXPECT_EQ(line.shownName(), named);
    line.expectKnownAsTheSame(sections, curveCount);
    ASSERT_TRUE(line.asked("U2", 2));
    cOxScopedLock lock(line.device.mMutex);
    EXPECT_EQ(line.device.mInterfaceType, zel::interface_zoz);
    EXPECT_EQ(line.device.channels.size(), 2u);
  }
}

// A DO51R connection whose port comes to hold a DIZ, after a quiet spell
// or found so as the port is opened anew (a scan had found a DO51R there),
// asks who answers before any action: the DIZ
// is sent no action frame, the failed identification is said, and an action
// given meanwhile is said as not written, naming the port, never as
// refused by a DO51R.
TEST(cSerialModuleSwapWallClockTest, ADo51rConnectionSendsNoActionToTheDizInItsPlace) {
  using Framing = cSimulatedSerialModule::Framing;
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "port opened anew" : "after a quiet spell");
    cModulesOfEachFamily modules;
    cVorlekHa51Device& amplifier = modules.amplifier;
    cQuarnDizDevice& diz = modules.diz;
    cSwappedLine<cVorlekHa51Device> line(Framing::noEcho);
    if (reopened) {
      line.device.copyData(amplifier);
      ASSERT_FALSE(line.device.moduleType.empty());
      line.plug(diz, Framing::echoThenAnswer);
      ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    } else {
      line.plug(amplifier);
      ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
      ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
      line.unplugFor(2, diz, [] {}, Framing::echoThenAnswer);
    }
    ASSERT_TRUE(line.asked("$YID"));
    line.device.deviceVirtualWriteData(cDeviceProperty(deviceProperty::type_switch_channel_on),
                                       device::cWriteDataOptions());
    ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualDescribeQueuedWrites().empty(); }, kSwapWait));
    ASSERT_TRUE(line.asked("$YID", 3));
    ASSERT_TRUE(eventually(
        [&] { return containsText(line.crateLines(), "Failed to read data from serial interface."); }, kSwapWait))
        << testing::PrintToString(line.crateLines());
    const std::vector<std::string> said = line.callBack.texts(test::kChannelLog);
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [&](const std::string& text) {
                              return text.ends_with(" was not written: no module is identified on " +
                                                    line.pty.slaveName + ".");
                            }),
              1)
        << testing::PrintToString(said);
    for (const std::string& text : said) EXPECT_EQ(text.find("Vorlek DO51R on"), std::string::npos) << text;
    for (const std::string& request : line.requests())
      EXPECT_EQ(request, "$YID") << "a frame other than the question who answers reached the DIZ";
    EXPECT_TRUE(line.device.moduleType.empty());
  }
}

// A far end that only echoes what it is sent takes the module's line, at
// once or after a quiet spell, and a write is given once the echo came back.
// The module is asked who it is, none names itself, the page names no
// module and the connection is said lost once; the write is said as not
// written and nothing of it reaches the far end. A DO51R, which never
// echoes, takes its frame coming back as no answer, as a ZOZ/ZUZ and a DIZ
// take an echo that no answer follows.
template <class Device>
void expectNothingWrittenIntoAnEcho(cSerialDevice& module, cSimulatedSerialModule::Framing framing,
                                    const cDeviceProperty& write, const std::string& identity,
                                    const std::string& writeCommand, bool quietFirst) {
  SCOPED_TRACE(quietFirst ? "after a quiet spell" : "at once");
  cSwappedLine<Device> line(framing);
  line.plug(module);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
  if (quietFirst) line.goQuiet(2);
  line.replaceWith(module, cSimulatedSerialModule::Framing::echoOnly);
  // The pass whose question came back as an echo has taken its writes.
  ASSERT_TRUE(eventually([&] { return !line.requests().empty(); }, kSwapWait));
  line.device.deviceVirtualWriteData(write, device::cWriteDataOptions());

  const std::string down = " was not written: the link to " + line.device.getConnectionAsString() + " is down.";
  const std::string none = " was not written: no module is identified on " + line.pty.slaveName + ".";
  const auto notWritten = [&] {
    const std::vector<std::string> said = line.callBack.texts(test::kChannelLog);
    return std::count_if(said.begin(), said.end(),
                         [&](const std::string& text) { return text.ends_with(down) || text.ends_with(none); });
  };
  ASSERT_TRUE(eventually([&] { return notWritten() >= 1; }, kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  ASSERT_TRUE(eventually([&] { return line.said("Connection lost.") >= 1; }, kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  // Passes enough for the write to have gone, had it waited.
  ASSERT_TRUE(line.asked(identity, 3)) << testing::PrintToString(line.requests());
  EXPECT_EQ(notWritten(), 1);
  EXPECT_TRUE(line.device.deviceVirtualDescribeQueuedWrites().empty());
  EXPECT_EQ(line.said("Connection lost."), 1u);
  EXPECT_FALSE(line.device.deviceVirtualCheckLinkIsUp());
  EXPECT_EQ(line.shownName(), "Serial Device - " + line.pty.slaveName);
  for (const std::string& request : line.requests())
    EXPECT_EQ(request.find(writeCommand), std::string::npos) << "written into the echo: " << request;
}

// Each family's line, its module and a write of the family's own.
void expectNoFamilyWritesIntoAnEcho(bool quietFirst) {
  using Framing = cSimulatedSerialModule::Framing;
  {
    SCOPED_TRACE("DO51R");
    cModulesOfEachFamily modules;
    expectNothingWrittenIntoAnEcho<cVorlekHa51Device>(modules.amplifier, Framing::noEcho,
                                                      cDeviceProperty(deviceProperty::type_switch_channel_on),
                                                      "$YID", "$YE", quietFirst);
  }
  {
    SCOPED_TRACE("ZOZ");
    cModulesOfEachFamily modules;
    cDeviceProperty vset(deviceProperty::type_vset, 1234.0);
    vset.channelIndex = 0;
    expectNothingWrittenIntoAnEcho<cQuarnZozSerialDevice>(modules.zoz, Framing::plainEcho, vset, "#", "D1=",
                                                          quietFirst);
  }
  {
    SCOPED_TRACE("DIZ");
    cModulesOfEachFamily modules;
    cDeviceProperty vset(deviceProperty::type_vset, 1234.0);
    vset.channelIndex = 1;
    expectNothingWrittenIntoAnEcho<cQuarnDizDevice>(modules.diz, Framing::echoThenAnswer, vset, "*IDN?", ":VOLT ",
                                                    quietFirst);
  }
}

TEST(cSerialEchoingLineWallClockTest, NoWriteGoesIntoALineThatOnlyEchoes) { expectNoFamilyWritesIntoAnEcho(false); }

TEST(cSerialEchoAfterQuietWallClockTest, NoWriteGoesIntoALineThatEchoesAfterAQuietSpell) {
  expectNoFamilyWritesIntoAnEcho(true);
}

// The rows the page of a serial connection shows of its crate ("Name",
// "Type", "Status" ...), one "label: text" each, and its tool tip.
std::vector<std::string> crateRowsShown(cDevice& device) {
  cDataTreeOptions options;
  options.crateInformation = true;
  std::vector<cDeviceProperty> rows;
  device.deviceVirtualGenerateDataTree(cDeviceProperty(deviceProperty::type_crate), rows, options);
  std::vector<std::string> shown;
  for (const cDeviceProperty& row : rows) shown.push_back(row.name + ": " + row.text);
  options.toolTipName = options.toolTipStatus = true;
  shown.push_back(device.deviceVirtualGenerateToolTip(cDeviceProperty(deviceProperty::type_crate), options));
  return shown;
}

bool anyShows(const std::vector<std::string>& shown, const std::string& text) {
  return std::any_of(shown.begin(), shown.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

// A DO51R connection whose port comes to hold a DIZ (which echoes the
// amplifier's frame and answers none) or a ZOZ (which echoes it and answers
// "????"): the amplifier that left is no longer named on its page, which
// reads "Serial Device - <port>" and shows "Connecting"; the connection is
// said lost once and never established while no module names itself. The
// same amplifier answering again is named again, said established and
// known as the same, its curves kept.
TEST(cSerialModuleSwapWallClockTest, ADo51rConnectionWhoseAmplifierLeftNamesNoModuleUntilOneNamesItself) {
  using Framing = cSimulatedSerialModule::Framing;
  enum class Far { diz, zoz };
  const std::pair<Far, const char*> cases[] = {{Far::diz, "a DIZ"}, {Far::zoz, "a ZOZ"}};
  for (const auto& [far, name] : cases) {
    SCOPED_TRACE(name);
    cModulesOfEachFamily modules;
    cVorlekHa51Device& amplifier = modules.amplifier;
    cSwappedLine<cVorlekHa51Device> line(Framing::noEcho);
    line.plug(amplifier);
    ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(line.asked("$YRA"));
    ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
    const std::string named = "Vorlek DO51R - " + line.pty.slaveName;
    EXPECT_EQ(line.shownName(), named);
    EXPECT_TRUE(containsText(crateRowsShown(line.device), "Name: Vorlek DO51R"))
        << testing::PrintToString(crateRowsShown(line.device));
    size_t curveCount = 0;
    const std::set<std::string> sections = line.curveSections(curveCount);
    const auto rowStatus = [&] {
      cDeviceProperty row(deviceProperty::type_crate);
      line.device.deviceVirtualUpdateData(row);
      return row.status;
    };
    if (far == Far::diz) line.unplugFor(2, modules.diz, [] {}, Framing::echoThenAnswer);
    if (far == Far::zoz) line.unplugFor(2, modules.zoz, [] {}, Framing::plainEcho);
    const std::string unnamed = "Serial Device - " + line.pty.slaveName;
    ASSERT_TRUE(eventually([&] { return line.shownName() == unnamed; }, kSwapWait)) << line.shownName();
    // Pass after pass asks who answers and names none meanwhile.
    ASSERT_TRUE(line.asked("$YID", 3));
    EXPECT_EQ(line.shownName(), unnamed);
    const std::vector<std::string> shown = crateRowsShown(line.device);
    EXPECT_TRUE(containsText(shown, "Name: Serial Device")) << testing::PrintToString(shown);
    EXPECT_TRUE(containsText(shown, "Status: Connecting")) << testing::PrintToString(shown);
    EXPECT_FALSE(anyShows(shown, "DO51R")) << testing::PrintToString(shown);
    EXPECT_EQ(rowStatus(), deviceProperty::status_connecting);
    EXPECT_FALSE(line.device.deviceVirtualCheckLinkIsUp());
    EXPECT_EQ(line.said("Connection lost."), 1u);
    EXPECT_EQ(line.said("Connection established."), 1u)
        << testing::PrintToString(line.callBack.texts(test::kChannelLog));
    EXPECT_TRUE(containsText(line.crateLines(), "Failed to read data from serial interface."))
        << testing::PrintToString(line.crateLines());
    // From the question who answers on, the line is asked nothing else.
    const std::vector<std::string> asked = line.requests();
    for (auto request = std::find(asked.begin(), asked.end(), "$YID"); request != asked.end(); ++request)
      EXPECT_EQ(*request, "$YID") << "a question to an amplifier that has not named itself";

    line.replaceWith(amplifier, Framing::noEcho);
    ASSERT_TRUE(eventually([&] { return line.said("Connection established.") == 2; }, kSwapWait));
    EXPECT_EQ(line.shownName(), named);
    EXPECT_TRUE(containsText(crateRowsShown(line.device), "Name: Vorlek DO51R"));
    EXPECT_NE(rowStatus(), deviceProperty::status_connecting);
    line.expectKnownAsTheSame(sections, curveCount);
    ASSERT_TRUE(line.asked("$YRS"));
  }
}

// A DO51R whose line goes quiet keeps its amplifier: asked who answers pass
// after pass, its page goes on naming it, showing "Connecting"; the
// connection is said lost once, after more than five questions went
// unanswered, and an action given meanwhile is said as not written, the
// link being down. The same amplifier answering again is said established
// and goes on as it was, its curves kept.
TEST(cSerialModuleInDoubtWallClockTest, ADo51rWhoseLineGoesQuietKeepsItsAmplifier) {
  using Framing = cSimulatedSerialModule::Framing;
  cModulesOfEachFamily modules;
  cSwappedLine<cVorlekHa51Device> line(Framing::noEcho);
  line.plug(modules.amplifier);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.asked("$YRA"));
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
  const std::string named = "Vorlek DO51R - " + line.pty.slaveName;
  size_t curveCount = 0;
  const std::set<std::string> sections = line.curveSections(curveCount);
  std::set<std::string> namesShown;
  line.goQuiet(2, [&] { namesShown.insert(line.shownName()); });
  ASSERT_TRUE(eventually(
      [&] {
        namesShown.insert(line.shownName());
        return line.said("Connection lost.") == 1;
      },
      kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  line.device.deviceVirtualWriteData(cDeviceProperty(deviceProperty::type_switch_channel_on),
                                     device::cWriteDataOptions());
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualDescribeQueuedWrites().empty(); }, kSwapWait));
  EXPECT_EQ(namesShown, std::set<std::string>{named});
  EXPECT_EQ(line.shownName(), named);
  const std::vector<std::string> shown = crateRowsShown(line.device);
  EXPECT_TRUE(containsText(shown, "Name: Vorlek DO51R")) << testing::PrintToString(shown);
  EXPECT_TRUE(containsText(shown, "Status: Connecting")) << testing::PrintToString(shown);
  EXPECT_FALSE(line.device.deviceVirtualCheckLinkIsUp());
  EXPECT_EQ(line.said("Connection established."), 1u)
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  const std::vector<std::string> lines = line.callBack.texts(test::kChannelLog);
  const std::string linkDown = " was not written: the link to " + line.device.getConnectionAsString() + " is down.";
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& text) { return text.ends_with(linkDown); }),
            1)
      << testing::PrintToString(lines);
  const std::vector<std::string> asked = line.requests();
  for (auto request = std::find(asked.begin(), asked.end(), "$YID"); request != asked.end(); ++request)
    EXPECT_EQ(*request, "$YID") << "a question to an amplifier in doubt";

  line.replaceWith(modules.amplifier);
  ASSERT_TRUE(eventually([&] { return line.said("Connection established.") == 2; }, kSwapWait));
  EXPECT_EQ(line.shownName(), named);
  line.expectKnownAsTheSame(sections, curveCount);
  ASSERT_TRUE(line.asked("$YRS"));
}

// An amplifier that, while told to, refuses its identity question with
// its status digit 9 ("$9Y"), as it refuses a question garbled on the line.
class cAmplifierRefusingItsIdentity : public test::cModuleAnsweringOwnWay<cVorlekHa51Device> {
 public:
  using cModuleAnsweringOwnWay::cModuleAnsweringOwnWay;
  bool answeredOwnWay(const cOxString& command, const cOxString&, cOxString& answer, bool) override {
    if (!refusing || command != "$YID") return false;
    answer = "$9Y\r\n";
    return true;
  }
  std::atomic<bool> refusing{false};
};

// A DO51R whose answers come late (held until "ID" was asked twice, then
// all at once) or that refuses "ID" with its own status digit is still
// the amplifier: the page goes on naming it, nothing is said of a
// replacement nor of a connection lost (fewer than six exchanges failed),
// it is asked "ID" again and, once named by it, read on with its curves.
TEST(cSerialModuleInDoubtWallClockTest, ADo51rAnsweringLateOrRefusingItsIdentityKeepsItsAmplifier) {
  using Framing = cSimulatedSerialModule::Framing;
  for (const bool refusing : {false, true}) {
    SCOPED_TRACE(refusing ? "refusing \"ID\"" : "answers held, then released");
    cZelCurveData moduleCurves;
    cAmplifierRefusingItsIdentity amplifier(moduleCurves);
    amplifier.createAgent(zel::zel_agent_device_do51r);
    cSwappedLine<cVorlekHa51Device> line(Framing::noEcho);
    line.plug(amplifier);
    ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(line.asked("$YRA"));
    ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
    const std::string named = "Vorlek DO51R - " + line.pty.slaveName;
    size_t curveCount = 0;
    const std::set<std::string> sections = line.curveSections(curveCount);
    std::set<std::string> namesShown;
    const auto lookOn = [&] {
      namesShown.insert(line.shownName());
      return true;
    };

    line.farEnd().clearRequests();
    if (refusing) {
      amplifier.refusing = true;
      // One reading unanswered puts the amplifier in doubt.
      line.farEnd().setUnanswered("$YR");
      ASSERT_TRUE(eventually([&] { return lookOn() && containsText(line.requests(), "$YID"); }, kSwapWait));
      line.farEnd().setUnanswered("");
      ASSERT_TRUE(eventually([&] { return lookOn() && line.asked("$YID", 3); }, kSwapWait));
      amplifier.refusing = false;
    } else {
      line.farEnd().hold();
      ASSERT_TRUE(eventually([&] { return lookOn() && line.asked("$YID", 2); }, kSwapWait));
      line.farEnd().release();
    }
    // Read on: the cycle comes round to the status again.
    line.farEnd().clearRequests();
    ASSERT_TRUE(eventually([&] { return lookOn() && line.asked("$YRS"); }, kSwapWait))
        << testing::PrintToString(line.requests());
    ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
    EXPECT_EQ(namesShown, std::set<std::string>{named});
    EXPECT_EQ(line.said("Connection lost."), 0u) << testing::PrintToString(line.callBack.texts(test::kChannelLog));
    EXPECT_EQ(line.said("Connection established."), 1u);
    line.expectKnownAsTheSame(sections, curveCount);
  }
}

// An amplifier whose "ID" names another model ("Vorlek DO52R 2.0").
class cAmplifierOfAnotherModel : public test::cModuleAnsweringOwnWay<cVorlekHa51Device> {
 public:
  using cModuleAnsweringOwnWay::cModuleAnsweringOwnWay;
  bool answeredOwnWay(const cOxString& command, const cOxString&, cOxString& answer, bool) override {
    if (command != "$YID") return false;
    answer = "$0YVorlek DO52R 2.0\r\n";
    return true;
  }
};

// Another amplifier names itself on the DO51R's port, as the answer to the
// question who answers after a quiet question or once the page named no
// module (a DIZ answered in its place): it is said as the replacement of
// the one that left, named on the page, and read in curves of its own.
TEST(cSerialModuleSwapWallClockTest, AnotherAmplifierOnTheDo51rsPortIsSaidItsReplacement) {
  using Framing = cSimulatedSerialModule::Framing;
  for (const bool forgottenFirst : {false, true}) {
    SCOPED_TRACE(forgottenFirst ? "once the page named no module" : "answering the question who answers");
    cModulesOfEachFamily modules;
    cAmplifierOfAnotherModel other(modules.curves);
    other.createAgent(zel::zel_agent_device_do51r);
    cSwappedLine<cVorlekHa51Device> line(Framing::noEcho);
    line.plug(modules.amplifier);
    ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(line.asked("$YRA"));
    size_t curveCount = 0;
    EXPECT_EQ(line.curveSections(curveCount), std::set<std::string>{"Vorlek DO51R"});
    if (forgottenFirst) {
      line.unplugFor(2, modules.diz, [] {}, Framing::echoThenAnswer);
      ASSERT_TRUE(eventually([&] { return line.shownName() == "Serial Device - " + line.pty.slaveName; }, kSwapWait))
          << line.shownName();
      line.replaceWith(other, Framing::noEcho);
    } else {
      line.unplugFor(1, other);
    }
    const std::string replaced = "Vorlek DO51R was replaced by Vorlek DO52R.";
    ASSERT_TRUE(eventually([&] { return containsText(line.crateLines(), replaced); }, kSwapWait))
        << testing::PrintToString(line.crateLines());
    EXPECT_EQ(line.shownName(), "Vorlek DO52R - " + line.pty.slaveName);
    EXPECT_TRUE(containsText(crateRowsShown(line.device), "Name: Vorlek DO52R"))
        << testing::PrintToString(crateRowsShown(line.device));
    ASSERT_TRUE(line.asked("$YRA"));
    ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
    size_t countAfter = 0;
    EXPECT_EQ(line.curveSections(countAfter), std::set<std::string>{"Vorlek DO52R"});
    EXPECT_EQ(countAfter, curveCount);
  }
}

// The viewer and the pages over the program's live curves while every
// connection is polled: each section the viewer meets is numbered and each
// reload removes the sections their devices let go, as the viewer's reload
// does; the pages ask each device for its tree and its curves over and over.
class cProgramLooksOn {
 public:
  cProgramLooksOn(cZelCurveData& store, std::vector<cDevice*> devices)
      : store_(store), devices_(std::move(devices)), worker_([this] { run(); }) {}
  ~cProgramLooksOn() {
    stop_ = true;
    worker_.join();
  }
  cProgramLooksOn(const cProgramLooksOn&) = delete;
  cProgramLooksOn& operator=(const cProgramLooksOn&) = delete;

 private:
  void run() {
    uint64_t numbered = 0;
    while (!stop_) {
      {
        cOxScopedLock lock(store_.mutex());
        for (cOxWpDataFile& file : store_.files()) {
          for (cOxWpDataSection& section : file.sections())
            if (section.getSectionIdentifier() == 0) section.setSectionIdentifier(++numbered);
          file.reloadFile();
        }
      }
      for (cDevice* device : devices_) {
        std::vector<cDeviceProperty> tree;
        device->deviceVirtualGenerateDataTree(cDeviceProperty(deviceProperty::type_crate), tree, cDataTreeOptions());
        std::vector<zel::cCurveDefinition> curves;
        device->deviceVirtualGetAssociatedCurves(cDeviceProperty(deviceProperty::type_crate), curves);
        for (zel::cCurveDefinition& curve : curves) curve.getSectionId();
      }
      std::this_thread::yield();
    }
  }

  cZelCurveData& store_;
  const std::vector<cDevice*> devices_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

// What the page of a connection shows of its live curves: each in a
// section of the program's store that is open and listed, named after the
// module, with the count of samples it holds.
struct cCurvesShown {
  size_t curves = 0;
  std::set<const cOxWpDataSection*> sections;
  std::set<std::string> names;
  bool allListedAndOpen = true;
  unsigned samples = 0;
};

template <class Device>
cCurvesShown curvesShown(cZelCurveData& store, Device& device) {
  std::vector<zel::cCurveDefinition> curves;
  device.deviceVirtualGetAssociatedCurves(cDeviceProperty(deviceProperty::type_crate), curves);
  cCurvesShown shown;
  shown.curves = curves.size();
  cOxScopedLock lock(store.mutex());
  for (const zel::cCurveDefinition& curve : curves) {
    const bool listed = std::any_of(store.files().begin(), store.files().end(),
                                    [&](const cOxWpDataFile& file) { return file.holdsSection(curve.mSection); });
    // Nothing of a section that is not listed is read: it may be gone.
    if (!listed || curve.mSection->isClosedLocked()) {
      shown.allListedAndOpen = false;
      continue;
    }
    shown.sections.insert(curve.mSection);
    shown.names.insert(curve.mSection->name());
    shown.samples += curve.mSection->variables()[static_cast<size_t>(curve.mVariableIndex)].getNumberOfValues();
  }
  return shown;
}

// Two ZOZ/ZUZ lines go quiet and their modules change places, each found
// on the other line: a one-channel ZOZ and a two-channel ZUZ. Meanwhile two
// more ZOZ/ZUZ lines and a DIZ are polled, the pages ask every device for
// its curves and the viewer reloads the live curves. Each connection keeps
// curves of its own for each channel of the module it names, in a section
// that stays listed, and goes on filling them.
TEST(cSerialModuleSwapWallClockTest, ModulesChangingPlacesBetweenLinesPolledSideBySideKeepTheirCurvesWhole) {
  using Framing = cSimulatedSerialModule::Framing;
  using Zoz = cQuarnZozSerialDevice;
  cZelCurveData moduleCurves;
  Zoz oneChannelZoz(moduleCurves), twoChannelZuz(moduleCurves), otherZoz(moduleCurves), otherZuz(moduleCurves);
  oneChannelZoz.createAgent(4);  // ZOZ of one channel, rejecting "D2"
  oneChannelZoz.serialNumber = "484162";
  twoChannelZuz.createAgent(zel::zel_agent_device_zuz);
  otherZoz.createAgent(zel::zel_agent_device_zoz);
  otherZoz.serialNumber = "484391";
  otherZuz.createAgent(zel::zel_agent_device_zuz);
  otherZuz.serialNumber = "484500";
  cQuarnDizDevice diz(moduleCurves);
  presetDiz(diz, 6, "930020", 100.0);

  cZelCurveData program;
  cSwappedLine<Zoz> first(Framing::plainEcho, &program), second(Framing::plainEcho, &program);
  cSwappedLine<Zoz> third(Framing::plainEcho, &program), fourth(Framing::plainEcho, &program);
  cSwappedLine<cQuarnDizDevice> fifth(Framing::echoThenAnswer, &program);
  first.plug(oneChannelZoz);
  second.plug(twoChannelZuz);
  third.plug(otherZoz);
  fourth.plug(otherZuz);
  fifth.plug(diz);
  for (cDevice* device : std::initializer_list<cDevice*>{&first.device, &second.device, &third.device,
                                                          &fourth.device, &fifth.device})
    ASSERT_TRUE(device->deviceVirtualStartReadingOfData());
  ASSERT_TRUE(first.asked("U1"));
  ASSERT_TRUE(second.asked("U2"));
  cProgramLooksOn lookingOn(program, {&first.device, &second.device, &third.device, &fourth.device, &fifth.device});

  first.goQuiet(2);
  second.goQuiet(2);
  // The ZUZ is found on the first line while its own line is still quiet,
  // and the ZOZ on the second one after.
  first.replaceWith(twoChannelZuz);
  ASSERT_TRUE(eventually(
      [&] { return containsText(first.crateLines(), "quarn ZOZ - 484162 was replaced by quarn ZUZ - 484377."); },
      kSwapWait))
      << testing::PrintToString(first.crateLines());
  ASSERT_TRUE(first.asked("U2"));
  second.replaceWith(oneChannelZoz);
  ASSERT_TRUE(eventually(
      [&] { return containsText(second.crateLines(), "quarn ZUZ - 484377 was replaced by quarn ZOZ - 484162."); },
      kSwapWait))
      << testing::PrintToString(second.crateLines());
  ASSERT_TRUE(second.asked("U1"));

  struct cExpected {
    const char* line;
    std::function<cCurvesShown()> shown;
    std::function<std::string()> name;
    size_t curves;
  };
  const std::vector<cExpected> expected = {
      {"first", [&] { return curvesShown(program, first.device); }, [&] { return first.shownName(); }, 4},
      {"second", [&] { return curvesShown(program, second.device); }, [&] { return second.shownName(); }, 2},
      {"third", [&] { return curvesShown(program, third.device); }, [&] { return third.shownName(); }, 4},
      {"fourth", [&] { return curvesShown(program, fourth.device); }, [&] { return fourth.shownName(); }, 4},
      {"fifth", [&] { return curvesShown(program, fifth.device); }, [&] { return fifth.shownName(); }, 12},
  };
  std::set<const cOxWpDataSection*> everySection;
  for (const cExpected& line : expected) {
    SCOPED_TRACE(line.line);
    const cCurvesShown before = line.shown();
    EXPECT_TRUE(before.allListedAndOpen) << "a curve of a section its device let go";
    EXPECT_EQ(before.curves, line.curves);
    // Named after the module; while another connection still fills a
    // section of that name, with a number after it.
    ASSERT_EQ(before.names.size(), 1u);
    EXPECT_TRUE(before.names.begin()->starts_with(line.name())) << *before.names.begin();
    ASSERT_EQ(before.sections.size(), 1u);
    EXPECT_TRUE(everySection.insert(*before.sections.begin()).second) << "a section another connection fills";
    // Filled on: samples come in after the swap.
    EXPECT_TRUE(eventually([&] { return line.shown().samples > before.samples; }, kSwapWait));
  }
}

// --- lines that answer wrong ---

// A line whose every answer comes one question late: each is the answer to
// the question before. Only a question asked twice in a row, the module's
// identity asked again while it is in doubt, meets what looks like its own
// answer, so the connection is said lost once and not established again at
// each identity answer; once the line answers in step again it is.
template <class Device>
void expectOneLossWhileAnswersComeOneQuestionLate(cSerialDevice& module, cSimulatedSerialModule::Framing framing,
                                                  const std::string& identity) {
  cSwappedLine<Device> line(framing);
  line.plug(module);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.said("Connection established.") == 1; }, kSwapWait));
  line.farEnd().setAnswers(cSimulatedSerialModule::Answers::oneBehind);
  ASSERT_TRUE(eventually([&] { return line.said("Connection lost.") == 1; }, kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  // Passes enough for the connection to have come and gone again and again.
  line.farEnd().clearRequests();
  ASSERT_TRUE(line.asked(identity, 8)) << testing::PrintToString(line.requests());
  EXPECT_EQ(line.said("Connection lost."), 1u);
  EXPECT_EQ(line.said("Connection established."), 1u);

  line.farEnd().setAnswers(cSimulatedSerialModule::Answers::whole);
  EXPECT_TRUE(eventually([&] { return line.said("Connection established.") == 2; }, kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  EXPECT_EQ(line.said("Connection lost."), 1u);
}

TEST(cSerialWrongAnswersWallClockTest, ALineAnsweringOneQuestionLateIsSaidLostOnce) {
  using Framing = cSimulatedSerialModule::Framing;
  {
    SCOPED_TRACE("ZOZ");
    cModulesOfEachFamily modules;
    expectOneLossWhileAnswersComeOneQuestionLate<cQuarnZozSerialDevice>(modules.zoz, Framing::plainEcho, "#");
  }
  {
    SCOPED_TRACE("DIZ");
    cModulesOfEachFamily modules;
    expectOneLossWhileAnswersComeOneQuestionLate<cQuarnDizDevice>(modules.diz, Framing::echoThenAnswer, "*IDN?");
  }
}

// A DO51R's frames name no question, so on a line that answers each one
// question late some answers read as the next question's and others fail
// to: "Reading from <port> failed." is said once for the spell, not at
// each failure, and the amplifier stays named.
TEST(cSerialWrongAnswersWallClockTest, ADo51rAnsweringOneQuestionLateSaysItsFailedReadsOnce) {
  constexpr size_t kCyclesWatched = 4;
  cModulesOfEachFamily modules;
  cSwappedLine<cVorlekHa51Device> line(cSimulatedSerialModule::Framing::noEcho);
  line.plug(modules.amplifier);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
  const std::string failed = "Reading from " + line.pty.slaveName + " failed.";
  ASSERT_FALSE(containsText(line.crateLines(), failed));
  line.farEnd().clearRequests();
  line.farEnd().setAnswers(cSimulatedSerialModule::Answers::oneBehind);
  ASSERT_TRUE(eventually([&] { return line.requests().size() >= kCyclesWatched * vorlekHa51::query_step_count; },
                         kSwapWait));
  const std::vector<std::string> lines = line.crateLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), failed), 1) << testing::PrintToString(lines);
  EXPECT_EQ(line.shownName(), "Vorlek DO51R - " + line.pty.slaveName);
}

// A line that answers every other question and garbles the others: each
// family says "Reading from <port> failed." once for the spell, on its
// channels or its crate, not at every failure after an answer, however
// many cycles it runs.
template <class Device>
void expectOneFailedReadWhileEveryOtherAnswerIsJunk(cSerialDevice& module,
                                                          cSimulatedSerialModule::Framing framing) {
  constexpr size_t kQuestionsWatched = 40;
  cSwappedLine<Device> line(framing);
  line.plug(module);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
  const std::string failed = "Reading from " + line.pty.slaveName + " failed.";
  ASSERT_EQ(line.said(failed), 0u);
  line.farEnd().clearRequests();
  line.farEnd().setAnswers(cSimulatedSerialModule::Answers::junkBetween);
  ASSERT_TRUE(eventually([&] { return line.requests().size() >= kQuestionsWatched; }, kSwapWait))
      << testing::PrintToString(line.requests());
  const std::vector<std::string> crate = line.crateLines();
  EXPECT_EQ(line.said(failed) + static_cast<size_t>(std::count(crate.begin(), crate.end(), failed)), 1u)
      << testing::PrintToString(line.callBack.texts(test::kChannelLog)) << testing::PrintToString(crate);
}

TEST(cSerialWrongAnswersWallClockTest, ALineGarblingEveryOtherAnswerSaysItsFailedReadsOnce) {
  using Framing = cSimulatedSerialModule::Framing;
  {
    SCOPED_TRACE("ZOZ");
    cModulesOfEachFamily modules;
    expectOneFailedReadWhileEveryOtherAnswerIsJunk<cQuarnZozSerialDevice>(modules.zoz, Framing::plainEcho);
  }
  {
    SCOPED_TRACE("DIZ");
    cModulesOfEachFamily modules;
    expectOneFailedReadWhileEveryOtherAnswerIsJunk<cQuarnDizDevice>(modules.diz, Framing::echoThenAnswer);
  }
  {
    SCOPED_TRACE("DO51R");
    cModulesOfEachFamily modules;
    expectOneFailedReadWhileEveryOtherAnswerIsJunk<cVorlekHa51Device>(modules.amplifier, Framing::noEcho);
  }
}

// A lost mirrored ZOZ line that then leaves every other question unechoed
// answers no two questions in a row, however many answers come between the
// unechoed ones: the connection is not said established again until the
// line answers every question.
TEST(cSerialUnechoedQuestionsWallClockTest, AMirroredLineLeavingEveryOtherQuestionUnechoedIsNotSaidEstablished) {
  using Answers = cSimulatedSerialModule::Answers;
  constexpr size_t kQuestionsWatched = 4;
  cModulesOfEachFamily modules;
  cSwappedLine<cQuarnZozSerialDevice> line(cSimulatedSerialModule::Framing::mirrored);
  line.device.mInterfaceType = zel::interface_mirrored;
  line.plug(modules.zoz);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.said("Connection established.") == 1; }, kSwapWait));
  line.farEnd().setAnswers(Answers::echoes);
  ASSERT_TRUE(eventually([&] { return line.said("Connection lost.") == 1; }, kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));

  line.farEnd().setAnswers(Answers::unechoedEveryOther);
  line.farEnd().clearRequests();
  ASSERT_TRUE(eventually(
      [&] {
        return line.farEnd().unechoedRequests() >= kQuestionsWatched && line.requests().size() >= kQuestionsWatched;
      },
      kSwapWait))
      << testing::PrintToString(line.requests());
  EXPECT_EQ(line.said("Connection established."), 1u)
      << testing::PrintToString(line.callBack.texts(test::kChannelLog)) << testing::PrintToString(line.requests());
  EXPECT_FALSE(line.device.deviceVirtualCheckLinkIsUp());

  line.farEnd().setAnswers(Answers::whole);
  EXPECT_TRUE(eventually([&] { return line.said("Connection established.") == 2; }, kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  EXPECT_EQ(line.said("Connection lost."), 1u);
}

// A ZOZ/ZUZ write that reaches the module garbled is refused: "Writing
// failed." and the write named with the module that did not take it, as
// every family names such a write, never a write left unsaid.
TEST(cSerialWrongAnswersWallClockTest, AZozWriteTheModuleRefusesIsNamedWithTheModule) {
  cModulesOfEachFamily modules;
  cSwappedLine<cQuarnZozSerialDevice> line(cSimulatedSerialModule::Framing::plainEcho);
  line.plug(modules.zoz);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return line.device.deviceVirtualCheckLinkIsUp(); }, kSwapWait));
  line.farEnd().setGarbling(true);
  cDeviceProperty vset(deviceProperty::type_vset, 1234.0);
  vset.channelIndex = 0;
  line.device.deviceVirtualWriteData(vset, device::cWriteDataOptions());
  const std::string named = "Vset 1234 V for channel 1 was not taken by quarn ZOZ on " + line.pty.slaveName +
                            ": its answer was no acknowledgement.";
  ASSERT_TRUE(eventually([&] { return line.said("Writing failed.") == 1; }, kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  EXPECT_TRUE(eventually([&] { return line.said(named) == 1; }, kSwapWait))
      << testing::PrintToString(line.callBack.texts(test::kChannelLog));
  for (const std::string& text : line.callBack.texts(test::kChannelLog))
    EXPECT_EQ(text.find("was not confirmed"), std::string::npos) << text;
}

}  // namespace
}  // namespace ox3
