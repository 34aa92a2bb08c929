#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/dateAndTime.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/cZelMainData.h"
#include "tests/devices/cPortHolderTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/deviceLogsTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"
#include "tests/support/oxTestLoopbackProxy.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using test::eventually;

using test::kCrateLog;
using test::kChannelLog;

bool contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool containsPart(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

template <typename Device>
size_t channelCount(Device& device) {
  cOxScopedLock lock(device.mMutex);
  return device.modules().empty() ? 0 : device.modules()[0].channels.size();
}

template <typename Device>
void queue(Device& device, cDeviceProperty property) {
  property.slotIndex = 0;
  ASSERT_TRUE(device.deviceVirtualWriteData(property, device::cWriteDataOptions()));
}

// Starts device reading the simulated module on port over TCP, heard by
// callBack.
void startOverTcp(cQuarnScpiNetworkDevice& device, uint16_t port, test::cRecordingCallBack& callBack) {
  device.mCallBack = &callBack;
  device.initForNetworkScpi("network-scpi://127.0.0.1:" + std::to_string(port));
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
}

// The same, until the device says its connection is established.
void connectOverTcp(cQuarnScpiNetworkDevice& device, uint16_t port, test::cRecordingCallBack& callBack) {
  ASSERT_NO_FATAL_FAILURE(startOverTcp(device, port, callBack));
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Connection established."); },
                         std::chrono::seconds(20)));
}

TEST(cQuarnScpiDeviceTest, NumbersInTheModulesForms) {
  cQuarnScpiSerialDevice device;
  struct Case {
    const char* text;
    int power;
    bool ok;
    double value;
  };
  const Case cases[] = {{"12345-3", 0, true, 12.345}, {"-5+2", 0, true, -500.0},
                        {"1500", -3, true, 1.5},      {"2.5", 0, true, 2.5},
                        {"12a", 0, false, 0.0},       {"1.5E-3", 0, true, 0.0015},
                        {"-2.5e+2", 0, true, -250.0}, {"", 0, false, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    cOxString text = c.text;
    double value = 0;
    EXPECT_EQ(device.convertStringToDouble(text, value, c.power), c.ok);
    if (c.ok) {
      EXPECT_NEAR(value, c.value, 1e-12);
    }
  }
  EXPECT_EQ(device.getAllChannelString(1), "");
  EXPECT_EQ(device.getAllChannelString(2), " (@0-1)");
  EXPECT_EQ(device.getAllChannelString(16), " (@0-15)");
  EXPECT_EQ(device.getMaxErrorCount(), 300u);
  device.mInterfaceType = zel::interface_network_scpi;
  EXPECT_EQ(device.getMaxErrorCount(), 3u);
}

TEST(cQuarnScpiDeviceTest, SimulatedModuleAnswersLines) {
  cQuarnScpiSerialDevice agent;
  agent.createAgent(24, 0);
  EXPECT_EQ(test::simulatedReply(agent, "*IDN?"),
            "quarn Korvenhaus GmbH,DIZ 30 305,1105200623,394502\r\n");
  EXPECT_EQ(test::simulatedReply(agent, ":READ:MOD:TEMP?;SUP:P24V?;P5V?"),
            "35.005C;24.001V;5.001V\r\n");
  const int values = agent.getCrateValueUpdateIndex();
  EXPECT_EQ(test::simulatedReply(agent, ":VOLT 250,(@0-1)"), "");
  EXPECT_EQ(agent.getCrateValueUpdateIndex(), values + 1);
  EXPECT_EQ(test::simulatedReply(agent, ":READ:VOLT? (@1,0,0)"), "250V,250V\r\n");
  EXPECT_EQ(test::simulatedReply(agent, ":MEAS:VOLT? (@0);:READ:VOLT? (@16)"), "")
      << "a channel the module lacks fails the whole line";
  EXPECT_EQ(test::simulatedReply(agent, "CURR?"), "");
  EXPECT_EQ(test::simulatedReply(agent, ":VOLT EMCY OFF,(@2)"), "");
  EXPECT_EQ(test::simulatedReply(agent, ":READ:CHAN:CONT? (@2)"), "40\r\n");
  EXPECT_EQ(test::simulatedReply(agent, ":CONF:RAMP:VOLT 5%/s;:READ:RAMP:VOLT?"), "5%/s\r\n");
  EXPECT_EQ(test::simulatedReply(agent, ":READ:MOD:CHAN?"), "16\r\n");
}

// A far end that sends without ever ending its answer: the query gives up
// at a bounded length instead of buffering for as long as bytes come.
TEST(cQuarnScpiDeviceTest, AnAnswerWithoutItsLineEndIsGivenUpAtABoundedLength) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  constexpr std::size_t kSenderEnd = 1 << 20;
  std::atomic<bool> stop{false};
  std::size_t sent = 0;
  ::fcntl(line.masterFd, F_SETFL, ::fcntl(line.masterFd, F_GETFL) | O_NONBLOCK);
  std::thread babbler([&] {
    const std::string block(4096, 'x');
    pollfd out{line.masterFd, POLLOUT, 0};
    while (!stop && sent < kSenderEnd) {
      if (::poll(&out, 1, 20) <= 0) continue;
      const ssize_t n = ::write(line.masterFd, block.data(), block.size());
      if (n > 0) sent += static_cast<std::size_t>(n);
    }
  });
  cQuarnScpiSerialDevice device;
  device.mInterfaceType = zel::interface_zav;
  ASSERT_TRUE(device.openSerialBus(line.slaveName, zel::interface_zav));
  cOxString answer;
  const int result = device.query(":READ:MOD:CHAN?", answer);
  stop = true;
  babbler.join();
  EXPECT_EQ(result, device.queryNoAnswer);
  EXPECT_TRUE(answer.empty());
  EXPECT_LT(sent, kSenderEnd) << "the query read on to the sender's end";
  EXPECT_EQ(device.mQueryFailureCount, 1u);
  device.closeSerialBus();
}

// The query layer over a pty: the far end echoes the line, then answers.
TEST(cQuarnScpiDeviceTest, QueriesOverASerialLine) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  test::cScpiSerialModule module(line);
  cQuarnScpiSerialDevice device;
  device.mInterfaceType = zel::interface_zav;
  ASSERT_TRUE(device.openSerialBus(line.slaveName, zel::interface_zav));
  cOxString answer;
  unsigned long long count = 0;
  EXPECT_EQ(device.query(":READ:MOD:CHAN?", answer, count), 1);
  EXPECT_EQ(answer, "16");
  EXPECT_EQ(count, 16u);
  double temperature = 0;
  EXPECT_EQ(device.query(":READ:MOD:TEMP?", answer, temperature), 6) << "\"35.005C\"";
  EXPECT_EQ(device.query(":READ:FIRM:NAME?\r\n", answer), 1);
  EXPECT_EQ(answer, "E08F2");
  EXPECT_EQ(device.mQueryFailureCount, 0u);
  EXPECT_EQ(device.getModuleTypeImpl(zel::interface_zav), zel::interface_zav);
  ASSERT_EQ(device.modules().size(), 1u);
  std::string text;
  device.modules()[0].getPropertyValueAsString(deviceProperty::type_description_529, text);
  EXPECT_EQ(text, "quarn DIZ");
  device.closeSerialBus();
}

// Input left on the line by a query that timed out is not the next query's
// answer, and an answer with another command's echo, or with more than one
// answer in it, belongs to no query.
TEST(cQuarnScpiDeviceTest, EveryAnswerOverASerialLineIsItsQuerys) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  const std::string own = ":READ:MOD:CHAN?\r\n16\r\n";
  const std::string other = ":READ:MOD:TEMP?\r\n35.005C\r\n";
  const struct {
    std::string late;   // on the line before the query
    std::string reply;  // to ":READ:MOD:CHAN?"
    int result;
  } cases[] = {
      {"", own, cQuarnScpiSerialDevice::queryAnswered},
      {other, own, cQuarnScpiSerialDevice::queryAnswered},
      {"", other, cQuarnScpiSerialDevice::queryNotItsAnswer},
      {"", own + other, cQuarnScpiSerialDevice::queryNotItsAnswer},
      {"", ":READ:MOD:CHAN?\r\nquarn Korvenhaus GmbH,DIZ 30 305,1,2\r\n", cQuarnScpiSerialDevice::queryNotANumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.late + c.reply);
    test::cPtyFarEnd end(line, '\n', [&](const std::string&) { return c.reply; });
    cQuarnScpiSerialDevice device;
    device.mInterfaceType = zel::interface_zav;
    ASSERT_TRUE(device.openSerialBus(line.slaveName, zel::interface_zav));
    ASSERT_EQ(::write(line.masterFd, c.late.data(), c.late.size()), static_cast<ssize_t>(c.late.size()));
    cOxString answer;
    unsigned long long count = 0;
    EXPECT_EQ(device.query(":READ:MOD:CHAN?", answer, count), c.result);
    EXPECT_EQ(count, c.result == cQuarnScpiSerialDevice::queryAnswered ? 16u : 0u);
    device.closeSerialBus();
  }
}

// A module that names the maker but is not recognised is switched to the
// DUDI instrument set once and asked again; one that already says "dudi"
// is not.
TEST(cQuarnScpiDeviceTest, ProbeSwitchesTheInstrumentSetOnce) {
  for (const char* instrument : {"SCPI", "Dudi"}) {
    SCOPED_TRACE(instrument);
    test::cPtyPair line;
    ASSERT_TRUE(line.ok());
    std::vector<std::string> received;
    std::mutex mutex;
    bool switched = false;
    test::cPtyFarEnd end(line, '\n', [&](const std::string& got) {
      std::string text = got.substr(0, got.find('\r'));
      const std::lock_guard<std::mutex> lock(mutex);
      received.push_back(text);
      std::string reply = "OK";
      if (text == "*IDN?")
        reply = switched ? "quarn Korvenhaus GmbH,ZAV 42 10n,123,1.07" : "Quarn Korvenhaus,ZAV";
      if (text == "*INSTR?") reply = instrument;
      if (text == "*INSTR,DUDI") switched = true;
      if (text == ":READ:FIRM:NAME?") reply = "E08F2";
      if (text == ":READ:FIRM:REL?") reply = "1.2";
      return text + "\r\n" + reply + "\r\n";
    });
    cQuarnScpiSerialDevice device;
    const zel::device_interface_type kind =
        device.getModuleType(line.slaveName, zel::interface_not_identified);
    const std::lock_guard<std::mutex> lock(mutex);
    if (std::string(instrument) == "SCPI") {
      EXPECT_EQ(kind, zel::interface_zav);
      EXPECT_TRUE(contains(received, "*INSTR,DUDI"));
      ASSERT_EQ(device.mCrateInformation.size(), 3u);
      EXPECT_EQ(device.mCrateInformation[2].text, "quarn ZAV");
    } else {
      EXPECT_EQ(kind, zel::interface_not_identified);
      EXPECT_FALSE(contains(received, "*INSTR,DUDI"));
      EXPECT_TRUE(device.mCrateInformation.empty());
    }
  }
}

// A byte an earlier probe left in the module's input would lead "*IDN?":
// the identification ends that line first, so the module hears the question
// whole and is found.
TEST(cQuarnScpiDeviceTest, ALeftoverByteDoesNotHideTheModule) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  test::cScpiSerialModule module(line);
  ASSERT_EQ(::write(line.slaveFd, "#", 1), 1);
  // In the module's input, not in the line's queue, where the opening of the
  // port would flush it away.
  ASSERT_TRUE(eventually([&] { return module.bytesRead() == 1; }));
  cQuarnScpiSerialDevice device;
  EXPECT_EQ(device.getModuleType(line.slaveName, zel::interface_not_identified), zel::interface_zav);
  const std::vector<std::string> lines = module.lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "#");
  EXPECT_EQ(lines[1], "*IDN?");
}

// A line that the port takes only in parts is written to the end.
TEST(cQuarnScpiDeviceTest, LongLinesAreWrittenWhole) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  cQuarnScpiSerialDevice device;
  device.mInterfaceType = zel::interface_zav;
  ASSERT_TRUE(device.openSerialBus(line.slaveName, zel::interface_zav));
  const std::string command = ":CONF:VCT:COEF " + std::string(20000, '7') + ",(@0)";
  std::string received;
  std::thread farEnd([&] {
    // Starts late, so that the line's buffer fills and refuses a while.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    while (received.find('\n') == std::string::npos) {
      received += line.receive(std::chrono::milliseconds(1000));
    }
    line.send("\r\n");
  });
  cDevicePropertyCollection module;
  EXPECT_TRUE(device.write(module, command, 0));
  farEnd.join();
  EXPECT_EQ(received, command + "\r\n");
  device.closeSerialBus();
}

TEST(cQuarnScpiDeviceWallClockTest, PolledAndWrittenOverASerialLine) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  test::cRecordingCallBack callBack;
  test::cScpiSerialModule module(line);
  cQuarnScpiSerialDevice device;
  device.mCallBack = &callBack;
  device.mInterfaceType = zel::interface_zav;
  device.mPortName = line.slaveName;
  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Connection established."); },
                         std::chrono::seconds(20)));
  EXPECT_EQ(channelCount(device), 16u);
  {
    cOxScopedLock lock(device.mMutex);
    EXPECT_EQ(device.mDeviceStatus, deviceProperty::status_ok);
    EXPECT_EQ(device.mInterfaceType, zel::interface_zav);
  }

  cDeviceProperty vset(deviceProperty::type_vset, 1500.0);
  vset.channelIndex = 3;
  queue(device, vset);
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Output voltage set to 1500 V."); }));
  EXPECT_TRUE(contains(module.lines(), ":VOLT 1500,(@3)"));
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(device.mMutex);
    double value = 0;
    device.modules()[0].channels[3].getPropertyValueAsDouble(deviceProperty::type_vset, value);
    return value == 1500.0;
  }));

  // Every output mode of the menu is sent; a negative index is not.
  cDeviceProperty mode(static_cast<deviceProperty::property_type>(106));
  mode.channelIndex = 2;
  queue(device, mode);
  cDeviceProperty negative(deviceProperty::type_output_mode_index, -1);
  negative.channelIndex = 2;
  queue(device, negative);
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Output mode set to 4."); }));
  EXPECT_TRUE(contains(module.lines(), ":CONF:OUTP:MODE 4,(@2)"));
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(device.mMutex);
    return device.executionQueue().empty();
  }));
  EXPECT_FALSE(containsPart(module.lines(), ":CONF:OUTP:MODE 0"));
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

TEST(cQuarnScpiDeviceWallClockTest, IdentifiedOverTcp) {
  test::cScpiTcpModule module(test::cScpiTcpModule::behaviour::brontavelMaker);
  test::cRecordingCallBack callBack;
  cQuarnScpiNetworkDevice device;
  ASSERT_NO_FATAL_FAILURE(connectOverTcp(device, module.port, callBack));
  {
    cOxScopedLock lock(device.mMutex);
    EXPECT_EQ(device.mInterfaceType, zel::interface_network_scpi_identified);
    std::string text;
    device.modules()[0].getPropertyValueAsString(deviceProperty::type_description_529, text);
    EXPECT_EQ(text, "quarn ZAV") << "the other maker name is a Quarn module too";
    int serial = 0;
    device.modules()[0].getPropertyValueAsInteger(deviceProperty::type_serial_number_525, serial);
    EXPECT_EQ(serial, 123);
  }
  EXPECT_EQ(channelCount(device), 16u);
  EXPECT_FALSE(containsPart(callBack.texts(kCrateLog), "not a recognised Quarn module"));
  // The crate's main switch, as the page's side bar sends it, is no command
  // of the module's: it is named as every write is and said as not written.
  cDeviceProperty crateOff(deviceProperty::type_crate_main_switch);
  crateOff.dataType = deviceProperty::data_int32;
  crateOff.integerValue = 0;
  ASSERT_TRUE(device.deviceVirtualWriteData(crateOff, device::cWriteDataOptions()));
  EXPECT_TRUE(eventually([&] {
    return contains(callBack.texts(kCrateLog), "Switch crate off was not written: the module has no command for it.");
  })) << testing::PrintToString(callBack.texts(kCrateLog));
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

TEST(cQuarnScpiDeviceWallClockTest, MisbehavingPeersOverTcp) {
  {
    // Another maker: taken, since the device was configured, but reported.
    test::cScpiTcpModule module(test::cScpiTcpModule::behaviour::unknownMaker);
    test::cRecordingCallBack callBack;
    cQuarnScpiNetworkDevice device;
    ASSERT_NO_FATAL_FAILURE(startOverTcp(device, module.port, callBack));
    ASSERT_TRUE(eventually([&] { return channelCount(device) == 16; }));
    EXPECT_TRUE(containsPart(callBack.texts(kCrateLog), "is not a recognised Quarn module"));
    device.deviceVirtualStopReadingOfData();
    ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  }
  {
    // An absurd channel count is not believed.
    test::cScpiTcpModule module(test::cScpiTcpModule::behaviour::absurdChannels);
    test::cRecordingCallBack callBack;
    cQuarnScpiNetworkDevice device;
    ASSERT_NO_FATAL_FAILURE(startOverTcp(device, module.port, callBack));
    ASSERT_TRUE(eventually([&] { return containsPart(callBack.texts(kCrateLog), "4000000000 channels"); },
                           std::chrono::seconds(20)));
    EXPECT_EQ(channelCount(device), 0u);
    device.deviceVirtualStopReadingOfData();
    ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  }
  {
    // A peer that drops every connection is reconnected at a pace, and the
    // tree is not rebuilt for every failed pass.
    test::cScpiTcpModule module(test::cScpiTcpModule::behaviour::dropConnection);
    cQuarnScpiNetworkDevice device;
    device.initForNetworkScpi("network-scpi://127.0.0.1:" + std::to_string(module.port));
    ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
    ASSERT_TRUE(eventually([&] { return module.connections() >= 2; }));
    const size_t asked = module.lines().size();
    EXPECT_LE(device.getStructureUpdateIndex(), 1 + 2 * module.connections());
    module.setBehaviour(test::cScpiTcpModule::behaviour::normal);
    ASSERT_TRUE(eventually([&] { return channelCount(device) == 16; }));
    EXPECT_GE(module.lines().size(), asked);
    device.deviceVirtualStopReadingOfData();
    ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  }
}

size_t count(const std::vector<std::string>& texts, const std::string& text) {
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

// A configured device whose far end answers "*IDN?" with junk or with its
// echo builds no module and says no connection established, whatever the
// number of tries; what it heard is said once, and the link it heard it on
// is kept and asked again. A module answering there afterwards is taken on
// and said established.
TEST(cQuarnScpiDeviceWallClockTest, AFarEndThatNamesNoModuleIsNoConnection) {
  using behaviour = test::cScpiTcpModule::behaviour;
  const std::pair<behaviour, const char*> cases[] = {{behaviour::junk, "junk"}, {behaviour::echo, "an echo"}};
  for (const auto& [how, name] : cases) {
    SCOPED_TRACE(name);
    test::cScpiTcpModule module(how);
    test::cRecordingCallBack callBack;
    cQuarnScpiNetworkDevice device;
    ASSERT_NO_FATAL_FAILURE(startOverTcp(device, module.port, callBack));
    const std::string namesNone = "The far end at " + device.getConnectionAsString() + " names no module: ";
    // More tries than a link that answers nothing is kept for.
    ASSERT_TRUE(eventually([&] {
      const std::vector<std::string> lines = module.lines();
      return std::count(lines.begin(), lines.end(), "*IDN?") >= 8;
    }, std::chrono::seconds(60)));
    EXPECT_EQ(module.connections(), 1);
    const std::vector<std::string> crate = callBack.texts(kCrateLog);
    EXPECT_EQ(std::count_if(crate.begin(), crate.end(),
                            [](const std::string& text) { return text.starts_with("Connected to "); }),
              1)
        << testing::PrintToString(crate);
    EXPECT_EQ(std::count_if(crate.begin(), crate.end(),
                            [&](const std::string& text) { return text.starts_with(namesNone); }),
              1)
        << testing::PrintToString(crate);
    EXPECT_FALSE(containsPart(crate, "is not a recognised Quarn module")) << testing::PrintToString(crate);
    EXPECT_FALSE(contains(callBack.texts(kChannelLog), "Connection established."))
        << testing::PrintToString(callBack.texts(kChannelLog));
    {
      cOxScopedLock lock(device.mMutex);
      EXPECT_FALSE(device.mFlagConnected);
      EXPECT_TRUE(device.modules().empty());
    }

    module.setBehaviour(behaviour::normal);
    ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Connection established."); },
                           std::chrono::seconds(20)));
    EXPECT_EQ(channelCount(device), 16u);
    device.deviceVirtualStopReadingOfData();
    ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  }
}

// A far end that comes to echo every query of a connected device: the run
// of failed reads is said once, both lines, however many queries fail; a
// query answered in between ends the run, and the next one is said again.
TEST(cQuarnScpiDeviceWallClockTest, ARunOfFailedReadsIsSaidOnce) {
  using behaviour = test::cScpiTcpModule::behaviour;
  test::cScpiTcpModule module;
  test::cRecordingCallBack callBack;
  cQuarnScpiNetworkDevice device;
  ASSERT_NO_FATAL_FAILURE(connectOverTcp(device, module.port, callBack));
  const std::string failed = "Reading from " + device.getConnectionAsString() + " failed.";
  const auto saidOf = [&](const std::vector<std::string>& texts) {
    const size_t lines = count(texts, failed);
    const size_t exchanges = static_cast<size_t>(std::count_if(
        texts.begin(), texts.end(), [](const std::string& text) { return text.starts_with("command: "); }));
    return std::make_pair(lines, exchanges);
  };
  const auto echoFor = [&](size_t queries) {
    const size_t before = module.lines().size();
    module.setBehaviour(behaviour::echo);
    ASSERT_TRUE(eventually([&] { return module.lines().size() >= before + queries; }, std::chrono::seconds(60)));
  };
  const auto answeredAgain = [&] {
    module.setBehaviour(behaviour::normal);
    // A whole pass of answered queries.
    ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckLinkIsUp(); }, std::chrono::seconds(20)));
    const size_t before = module.lines().size();
    ASSERT_TRUE(eventually([&] { return module.lines().size() >= before + 32; }, std::chrono::seconds(20)));
  };
  answeredAgain();
  ASSERT_EQ(saidOf(callBack.texts(kCrateLog)), std::make_pair(size_t{0}, size_t{0}));
  echoFor(20);
  EXPECT_EQ(saidOf(callBack.texts(kCrateLog)), std::make_pair(size_t{1}, size_t{1}))
      << testing::PrintToString(callBack.texts(kCrateLog));
  answeredAgain();
  echoFor(20);
  EXPECT_EQ(saidOf(callBack.texts(kCrateLog)), std::make_pair(size_t{2}, size_t{2}))
      << testing::PrintToString(callBack.texts(kCrateLog));
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
}

// What the curve store holds: its sections and the bytes of their rings.
struct cStoreFigures {
  size_t sections = 0;
  size_t ringBytes = 0;
  bool operator==(const cStoreFigures&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const cStoreFigures& f) {
    return out << f.sections << " sections, " << f.ringBytes << " bytes of rings";
  }
};

cStoreFigures storeFigures(cZelCurveData& curves) {
  cStoreFigures figures;
  cOxScopedLock lock(curves.mutex());
  for (cOxWpDataFile& file : curves.files()) {
    for (cOxWpDataSection& section : file.sections()) {
      ++figures.sections;
      for (const cOxWpDataVariable& variable : section.variables())
        figures.ringBytes += (variable.xBuffer().capacity() + variable.yBuffer().capacity()) * sizeof(double);
    }
  }
  return figures;
}

// The samples of one curve in time order: x values, then y values.
std::vector<double> curveSamples(cOxWpDataSection& section, unsigned index) {
  cOxScopedLock lock(section.mutex());
  const cOxWpDataVariable& variable = section.variables().at(index);
  std::vector<double> values(2 * variable.getNumberOfValues());
  variable.copyDataLocked(ox_wp_data_double_parameterized_double, values.data(),
                          static_cast<unsigned>(values.size() * sizeof(double)));
  return values;
}

// The crate's flag in the device tree: "Connecting", "Connected" or "---".
template <typename Device>
std::string crateFlag(Device& device) {
  std::vector<cDeviceProperty> flags;
  device.deviceVirtualGenerateStatusFlags(cDeviceProperty(deviceProperty::type_crate), flags, cDataTreeOptions());
  return flags.empty() ? std::string() : flags.front().text;
}

// A module on TCP behind a proxy of the test, polled by a device that
// feeds a curve store.
struct cProxiedModule {
  cProxiedModule() {
    device.mCallBack = &callBack;
    device.initForNetworkScpi("network-scpi://127.0.0.1:" + std::to_string(proxy.port()));
  }
  ~cProxiedModule() {
    device.deviceVirtualStopReadingOfData();
    EXPECT_TRUE(eventually([&] { return device.deviceVirtualCheckCanBeRemoved(); }));
  }
  bool establishedTimes(size_t times) {
    return eventually([&] { return count(callBack.texts(kChannelLog), "Connection established.") >= times; },
                      std::chrono::seconds(30));
  }

  test::cScpiTcpModule module;
  test::oxTestLoopbackProxy proxy{module.port};
  cZelCurveData curves;
  test::cRecordingCallBack callBack;
  cQuarnScpiNetworkDevice device{curves};
};

// Every reconnection identifies the module anew. The same module keeps its
// curves in the section and the variables they had, with the samples from
// before the drop, a gap where the link was down, then this connection's
// readings; the store holds no more than after the first connection.
TEST(cQuarnScpiDeviceWallClockTest, ReconnectionsKeepTheCurveStoreAsItWas) {
  cProxiedModule line;
  ASSERT_NE(line.proxy.port(), 0);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.establishedTimes(1));
  auto voltageCurve = [&](cOxWpDataSection*& section, int& index) {
    cOxScopedLock lock(line.device.mMutex);
    if (line.device.modules().empty() || line.device.modules()[0].channels.empty()) return false;
    const cDevicePropertyCollection& channel = line.device.modules()[0].channels[0];
    section = channel.curveSection;
    return section != nullptr && channel.getPropertyValueAsInteger(deviceProperty::type_curve_index_4, index);
  };
  cOxWpDataSection* section = nullptr;
  int index = -1;
  ASSERT_TRUE(voltageCurve(section, index));
  // The temperature curve comes with the first temperature reading.
  ASSERT_TRUE(eventually([&] {
    cOxScopedLock lock(line.device.mMutex);
    int temperature = 0;
    return line.device.modules()[0].getPropertyValueAsInteger(deviceProperty::type_curve_index_0, temperature);
  }, std::chrono::seconds(30)));
  const cStoreFigures first = storeFigures(line.curves);
  ASSERT_EQ(first.sections, 1u);

  auto readings = [&] {
    const std::vector<double> samples = curveSamples(*section, static_cast<unsigned>(index));
    return static_cast<size_t>(std::count_if(samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2),
                                             samples.end(), [](double y) { return !std::isnan(y); }));
  };
  ASSERT_TRUE(eventually([&] { return readings() > 0; }));
  size_t readingsBefore = readings();
  for (size_t cycle = 1; cycle <= 3; ++cycle) {
    SCOPED_TRACE(cycle);
    const double dropped = static_cast<double>(get_time_stamp_ms_precision()) * 0.001;
    line.proxy.dropLinks();
    ASSERT_TRUE(line.establishedTimes(cycle + 1));
    cOxWpDataSection* again = nullptr;
    int indexAgain = -1;
    ASSERT_TRUE(voltageCurve(again, indexAgain));
    EXPECT_EQ(again, section);
    EXPECT_EQ(indexAgain, index);
    EXPECT_EQ(storeFigures(line.curves), first);
    const double established = static_cast<double>(get_time_stamp_ms_precision()) * 0.001;
    std::vector<double> samples;
    ASSERT_TRUE(eventually([&] {
      samples = curveSamples(*section, static_cast<unsigned>(index));
      return !samples.empty() && samples[samples.size() / 2 - 1] > established;
    }));
    const size_t n = samples.size() / 2;
    size_t kept = 0;
    size_t gaps = 0;
    for (size_t i = 0; i < n; ++i) {
      if (i > 0) {
        EXPECT_GE(samples[i], samples[i - 1]) << "time goes on at " << i;
      }
      if (samples[i] <= dropped && !std::isnan(samples[n + i])) ++kept;
      if (samples[i] >= dropped - 1.0 && samples[i] <= established && std::isnan(samples[n + i])) ++gaps;
    }
    EXPECT_GE(kept, readingsBefore) << "the readings before the drop are kept";
    EXPECT_GE(gaps, 1u) << "the time the link was down shows as a gap";
    readingsBefore = kept;
  }
  EXPECT_EQ(line.proxy.clients(), 4u);
}

// Readings of their own for every channel of the simulated module, so
// that an answer taken for another query's shows.
void giveChannelsReadingsOfTheirOwn(test::cScpiTcpModule& module) {
  cOxScopedLock lock(module.agent.mMutex);
  std::vector<cDevicePropertyCollection>& channels = module.agent.modules()[0].channels;
  for (size_t i = 0; i < channels.size(); ++i) {
    channels[i].createPropertyDoubleValue(deviceProperty::type_vmeas, 100.0 + static_cast<double>(i));
    channels[i].createPropertyDoubleValue(deviceProperty::type_imeas, 0.001 * static_cast<double>(i + 1));
  }
}

// A stall that ends by letting the late answers through, after the device
// gave the connection up and asked the new one who it is several times:
// every answer read afterwards is its own query's.
TEST(cQuarnScpiDeviceWallClockTest, AfterAStallEveryAnswerIsItsQuerys) {
  cProxiedModule line;
  ASSERT_NE(line.proxy.port(), 0);
  giveChannelsReadingsOfTheirOwn(line.module);
  line.device.mSocket.timeOutSeconds = 0;
  line.device.mSocket.timeOutMicroseconds = 50000;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.establishedTimes(1));

  line.proxy.stall(true, test::oxTestLoopbackProxy::lateBytes::delivered);
  ASSERT_TRUE(eventually([&] { return contains(line.callBack.texts(kChannelLog), "Connection lost."); },
                         std::chrono::seconds(30)));
  const unsigned asked = line.proxy.requests();
  ASSERT_TRUE(eventually([&] { return containsPart(line.callBack.texts(kCrateLog), "Connected to"); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  line.proxy.stall(false);
  ASSERT_TRUE(line.establishedTimes(2));
  const double established = static_cast<double>(get_time_stamp_ms_precision()) * 0.001;
  ASSERT_TRUE(eventually([&] { return line.proxy.requests() > asked + 100; }, std::chrono::seconds(30)));

  EXPECT_FALSE(containsPart(line.callBack.texts(kCrateLog), "not a recognised Quarn module"));
  int agentSerial = 0;
  {
    cOxScopedLock lock(line.module.agent.mMutex);
    ASSERT_TRUE(line.module.agent.modules()[0].getPropertyValueAsInteger(deviceProperty::type_serial_number_525,
                                                                           agentSerial));
  }
  cOxWpDataSection* section = nullptr;
  int voltage = -1;
  int current = -1;
  {
    cOxScopedLock lock(line.device.mMutex);
    ASSERT_EQ(line.device.modules().size(), 1u);
    const cDevicePropertyCollection& module = line.device.modules()[0];
    std::string description;
    module.getPropertyValueAsString(deviceProperty::type_description_529, description);
    EXPECT_EQ(description, "quarn DIZ");
    int serial = 0;
    module.getPropertyValueAsInteger(deviceProperty::type_serial_number_525, serial);
    EXPECT_EQ(serial, agentSerial);
    ASSERT_EQ(module.channels.size(), 16u);
    for (size_t i = 0; i < module.channels.size(); ++i) {
      SCOPED_TRACE(i);
      double value = 0;
      EXPECT_TRUE(module.channels[i].getPropertyValueAsDouble(deviceProperty::type_vmeas, value));
      EXPECT_DOUBLE_EQ(value, 100.0 + static_cast<double>(i));
      EXPECT_TRUE(module.channels[i].getPropertyValueAsDouble(deviceProperty::type_imeas, value));
      EXPECT_NEAR(value, 0.001 * static_cast<double>(i + 1), 1e-9);
    }
    section = module.channels[3].curveSection;
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(module.channels[3].getPropertyValueAsInteger(deviceProperty::type_curve_index_4, voltage));
    ASSERT_TRUE(module.channels[3].getPropertyValueAsInteger(deviceProperty::type_curve_index_7, current));
  }
  const struct {
    int index;
    double value;
  } curves[] = {{voltage, 103.0}, {current, 0.004}};
  for (const auto& curve : curves) {
    const std::vector<double> samples = curveSamples(*section, static_cast<unsigned>(curve.index));
    const size_t n = samples.size() / 2;
    size_t afterStall = 0;
    for (size_t i = 0; i < n; ++i) {
      if (std::isnan(samples[n + i])) continue;
      EXPECT_NEAR(samples[n + i], curve.value, 1e-9) << "at " << samples[i];
      if (samples[i] > established) ++afterStall;
    }
    EXPECT_GT(afterStall, 0u);
  }
}

// A late answer that comes while the next query of the same shape waits
// for its own: the first query's list of currents is held back until the
// next request has passed, and is not taken for that query's voltages.
TEST(cQuarnScpiDeviceWallClockTest, ALateAnswerIsNotTheNextQuerys) {
  test::cScpiTcpModule module;
  giveChannelsReadingsOfTheirOwn(module);
  test::oxTestLoopbackProxy proxy{module.port};
  ASSERT_NE(proxy.port(), 0);
  cQuarnScpiNetworkDevice device;
  device.mSocket.timeOutSeconds = 0;
  device.mSocket.timeOutMicroseconds = 200000;
  ASSERT_TRUE(device.openSerialBus("network-scpi://127.0.0.1:" + std::to_string(proxy.port()),
                                   zel::interface_network_scpi));
  cOxString identity;
  ASSERT_TRUE(device.analyzeQuarnIdString(identity));
  const std::string all = device.getAllChannelString(16);

  proxy.stall(true, test::oxTestLoopbackProxy::lateBytes::deliveredAfterNextRequest);
  cOxString answer;
  EXPECT_EQ(device.query(":MEAS:CURR?" + all, answer), device.queryNoAnswer);
  ASSERT_TRUE(eventually([&] { return proxy.heldBytes() > 0; }));
  proxy.stall(false);
  EXPECT_EQ(device.query(":MEAS:VOLT?" + all, answer), device.queryAnswered);
  cOxString voltages = test::simulatedReply(module.agent, ":MEAS:VOLT?" + all);
  voltages.trim();
  EXPECT_EQ(std::string(answer), std::string(voltages));
  EXPECT_EQ(device.mQueryFailureCount, 0u);
  EXPECT_EQ(proxy.heldBytes(), 0u) << "the late answer was let through";
  device.closeSerialBus();
}

// Channels ramping up the whole time are never reported as ramping down,
// however the first pass after a reconnection reads their words.
TEST(cQuarnScpiDeviceWallClockTest, ARampingChannelKeepsItsStatusOverReconnections) {
  cProxiedModule line;
  ASSERT_NE(line.proxy.port(), 0);
  {
    cOxScopedLock lock(line.module.agent.mMutex);
    for (cDevicePropertyCollection& channel : line.module.agent.modules()[0].channels) {
      channel.createPropertyIntegerValue(deviceProperty::type_status, 0x18);  // on, ramping
      channel.createPropertyIntegerValue(deviceProperty::type_switch, 0x08);  // on
      channel.createPropertyDoubleValue(deviceProperty::type_vset, 1000.0);
      channel.createPropertyDoubleValue(deviceProperty::type_vmeas, 500.0);
    }
  }
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.establishedTimes(1));
  ASSERT_TRUE(eventually([&] { return contains(line.callBack.texts(kChannelLog), "Status changed to \"Ramping Up\"."); }));
  for (size_t cycle = 1; cycle <= 4; ++cycle) {
    line.proxy.dropLinks();
    ASSERT_TRUE(line.establishedTimes(cycle + 1));
    const unsigned asked = line.proxy.requests();
    ASSERT_TRUE(eventually([&] { return line.proxy.requests() > asked + 40; }));
  }
  EXPECT_FALSE(containsPart(line.callBack.texts(kChannelLog), "Ramping Down"));
  EXPECT_EQ(count(line.callBack.texts(kChannelLog), "Status changed to \"Ramping Up\"."), 16u);
}

// A channel lowered from 220 V to 50 V that has arrived while the module
// still reports the ramp reads "Ramping Down" on its row, and the log says
// no "Ramping Up", until its measured voltage parts from the set value.
TEST(cQuarnScpiDeviceWallClockTest, AChannelThatArrivedKeepsTheDirectionItRampedIn) {
  cProxiedModule line;
  ASSERT_NE(line.proxy.port(), 0);
  auto setChannel0 = [&](double vset, double vmeas) {
    cOxScopedLock lock(line.module.agent.mMutex);
    cDevicePropertyCollection& channel = line.module.agent.modules()[0].channels[0];
    channel.createPropertyIntegerValue(deviceProperty::type_status, 0x18);  // on, ramping
    channel.createPropertyIntegerValue(deviceProperty::type_switch, 0x08);  // on
    channel.createPropertyDoubleValue(deviceProperty::type_vset, vset);
    channel.createPropertyDoubleValue(deviceProperty::type_vmeas, vmeas);
  };
  // The row's status text and the measured voltage the device has read.
  auto row = [&](double& vmeas) {
    cDeviceProperty status(deviceProperty::type_status_453);
    status.slotIndex = 0;
    status.channelIndex = 0;
    cDeviceProperty measured(deviceProperty::type_vmeas);
    measured.slotIndex = 0;
    measured.channelIndex = 0;
    line.device.deviceVirtualUpdateData(status);
    vmeas = line.device.deviceVirtualUpdateData(measured) ? measured.realValue : std::nan("");
    return status.text;
  };
  // The row's text once the device has read `expected` (the module keeps
  // single precision) and shows `text`, or what it shows at the bound.
  auto rowOnceRead = [&](double expected, const std::string& text) {
    std::string shown;
    double vmeas = std::nan("");
    eventually([&] {
      shown = row(vmeas);
      return static_cast<float>(vmeas) == static_cast<float>(expected) && shown == text;
    }, std::chrono::seconds(10));
    EXPECT_FLOAT_EQ(vmeas, expected);
    return shown;
  };
  const std::string up = "Status changed to \"Ramping Up\".";

  setChannel0(50.0, 220.0);
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.establishedTimes(1));
  EXPECT_EQ(rowOnceRead(220.0, "Ramping Down"), "Ramping Down");
  setChannel0(50.0, 120.0);
  EXPECT_EQ(rowOnceRead(120.0, "Ramping Down"), "Ramping Down");
  // Within the module's six digits of 50 V: arrived.
  for (double arrived : {50.0, 50.0001, 49.9999}) {
    setChannel0(50.0, arrived);
    EXPECT_EQ(rowOnceRead(arrived, "Ramping Down"), "Ramping Down") << arrived;
  }
  EXPECT_EQ(count(line.callBack.texts(kChannelLog), up), 0u);

  // A new set value above the measured one turns the ramp upwards, and
  // arriving there keeps it so.
  setChannel0(80.0, 60.0);
  EXPECT_EQ(rowOnceRead(60.0, "Ramping Up"), "Ramping Up");
  setChannel0(80.0, 80.0);
  EXPECT_EQ(rowOnceRead(80.0, "Ramping Up"), "Ramping Up");
}

// A line that goes quiet while it stays open: the connection is given up
// once more than five queries in a row went without an answer, each after
// three receives of the socket's wait time. The wait is shortened here; the
// counts are what is checked.
// A serial line that does not open is tried at the reading loop's pace and
// said once per outage: again with another reason (another program holds
// it), or once it opened and went (a USB adapter unplugged, here a link that
// names the line and is removed), never at every attempt.
TEST(cQuarnScpiDeviceWallClockTest, ASerialLineThatDoesNotOpenIsSaidOncePerOutage) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  test::cScpiSerialModule module(line);
  const test::oxTestTempDirectory directory("oxscpiport");
  ASSERT_TRUE(directory.ok());
  const std::string port = (directory / "ttyUSB0").string();
  const test::cCountingWaitClock clock;
  test::cRecordingCallBack callBack;
  cQuarnScpiSerialDevice device;
  device.setWaitClock(clock);
  device.mCallBack = &callBack;
  device.mInterfaceType = zel::interface_zav;
  device.mPortName = port;
  const std::string missing = "Failed to connect to serial:" + port + ".\n";
  const std::string held = "Failed to connect to serial:" + port + ": " + port + " is in use by another program.\n";
  const auto said = [&](const std::string& text) { return count(callBack.texts(kCrateLog), text); };
  // Each attempt on a line that is not open is followed by one such pause.
  const auto attempts = [&](unsigned more) {
    const unsigned from = clock.passedMs();
    return eventually([&] { return clock.passedMs() >= from + more * cReadingThreadDevice::retryPauseMs; });
  };

  ASSERT_TRUE(device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(eventually([&] { return said(missing) == 1; }));
  ASSERT_TRUE(attempts(5));
  EXPECT_EQ(said(missing), 1u) << "said at every attempt";

  // Held before the link names it, so the module's side never opens it first.
  test::cPortHolder holder(line.slaveName, "flock");
  ASSERT_TRUE(holder.ready) << "the other program did not take the port";
  std::filesystem::create_symlink(line.slaveName, port);
  ASSERT_TRUE(eventually([&] { return said(held) == 1; }));
  ASSERT_TRUE(attempts(5));
  EXPECT_EQ(said(held), 1u);
  holder.letGo();
  ASSERT_TRUE(eventually([&] { return contains(callBack.texts(kChannelLog), "Connection established."); },
                         std::chrono::seconds(20)));

  std::filesystem::remove(port);
  queue(device, cDeviceProperty(deviceProperty::type_reconnect));
  ASSERT_TRUE(eventually([&] { return said(missing) == 2; }));
  ASSERT_TRUE(attempts(5));
  EXPECT_EQ(said(missing), 2u) << "said at every attempt after the line went";
  EXPECT_EQ(said(held), 1u);
  device.deviceVirtualStopReadingOfData();
  ASSERT_TRUE(test::readingEnds(device));
}

TEST(cQuarnScpiDeviceWallClockTest, StalledLineIsGivenUpAfterSixUnansweredQueries) {
  cProxiedModule line;
  ASSERT_NE(line.proxy.port(), 0);
  line.device.mSocket.timeOutSeconds = 0;
  line.device.mSocket.timeOutMicroseconds = 50000;
  ASSERT_TRUE(line.device.deviceVirtualStartReadingOfData());
  ASSERT_TRUE(line.establishedTimes(1));
  EXPECT_EQ(crateFlag(line.device), "Connected");

  line.proxy.stall(true);
  unsigned unanswered = 0;
  std::string flag;
  ASSERT_TRUE(eventually([&] {
    flag = crateFlag(line.device);
    unanswered = line.proxy.unansweredRequests();  // read after the flag
    return flag != "Connected";
  }, std::chrono::seconds(30)));
  EXPECT_EQ(flag, "Connecting");
  // The sixth may be the first of a step's two queries, which both go out.
  EXPECT_GE(unanswered, 6u);
  EXPECT_LE(unanswered, 7u);
  EXPECT_EQ(count(line.callBack.texts(kChannelLog), "Connection lost."), 1u);

  // Reconnected to the silent line: the module stays, with its channels and
  // last readings, shown as not connected.
  ASSERT_TRUE(eventually([&] {
    const std::vector<std::string> texts = line.callBack.texts(kCrateLog);
    return std::count_if(texts.begin(), texts.end(),
                         [](const std::string& t) { return t.find("Connected to") != std::string::npos; }) >= 2;
  }));
  EXPECT_EQ(channelCount(line.device), 16u);
  cDeviceProperty status(deviceProperty::type_status_453);
  status.crateIndex = line.device.mDeviceId;
  status.slotIndex = 0;
  status.channelIndex = 2;
  ASSERT_TRUE(line.device.deviceVirtualUpdateData(status));
  EXPECT_EQ(status.text, "Connecting");
  {
    cOxScopedLock lock(line.device.mMutex);
    double measured = 0;
    EXPECT_TRUE(line.device.modules()[0].channels[2].getPropertyValueAsDouble(deviceProperty::type_vset, measured));
    EXPECT_FALSE(line.device.modules()[0].moduleResponding);
  }

  line.proxy.stall(false);
  EXPECT_TRUE(line.establishedTimes(2));
  EXPECT_EQ(crateFlag(line.device), "Connected");
}

TEST(cQuarnScpiDeviceTest, RegistryAndGuiOperations) {
  cZelMainData registry;
  for (unsigned kind : {46u, 47u, 70u, 71u, 72u}) {
    SCOPED_TRACE(kind);
    std::unique_ptr<cDevice> device = registry.createNewDevice(kind);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->deviceVirtualGetHardwareType(cDeviceProperty()), 2u);
  }
  EXPECT_NE(dynamic_cast<cQuarnScpiSerialDevice*>(registry.createNewDevice(46).get()), nullptr);
  EXPECT_NE(dynamic_cast<cQuarnScpiNetworkDevice*>(registry.createNewDevice(71).get()), nullptr);

  cQuarnScpiSerialDevice device;
  device.createAgent(24, 0);
  const int values = device.getCrateValueUpdateIndex();
  cDeviceProperty vset(deviceProperty::type_vset, 10.0);
  vset.slotIndex = 0;
  vset.channelIndex = 0;
  EXPECT_TRUE(device.deviceVirtualWriteData(vset, device::cWriteDataOptions()));
  EXPECT_EQ(device.getCrateValueUpdateIndex(), values) << "SCPI writes raise no index";
  device::cDeviceMenuEntry menu;
  cDeviceProperty module(deviceProperty::type_module);
  module.slotIndex = 0;
  ASSERT_TRUE(device.deviceVirtualGetDeviceMenu(module, menu, device::cDeviceMenuOptions()));
  ASSERT_FALSE(menu.subEntries.empty());
  EXPECT_EQ(menu.subEntries.back().label, "Reset");
  device::cDeviceMenuOptions toolBar;
  toolBar.forToolBar = true;
  ASSERT_TRUE(device.deviceVirtualGetDeviceMenu(module, menu, toolBar));
  EXPECT_NE(menu.subEntries.back().label, "Reset");
}

// A channel page steps to the neighbours the module has: from the first of
// its sixteen channels only forward, from the last only back.
TEST(cQuarnScpiDeviceTest, ChannelFlagsOfferTheNeighboursTheModuleHas) {
  cQuarnScpiSerialDevice device;
  device.createAgent(24, 0);
  ASSERT_EQ(channelCount(device), 16u);
  struct cCase {
    unsigned channel;
    bool next, previous;
  };
  for (const cCase& c : {cCase{0, true, false}, cCase{1, true, true}, cCase{14, true, true},
                         cCase{15, false, true}, cCase{16, false, false}}) {
    SCOPED_TRACE(c.channel);
    cDeviceProperty channel(deviceProperty::type_channel);
    channel.slotIndex = 0;
    channel.channelIndex = c.channel;
    device::cDeviceFlags flags;
    ASSERT_TRUE(device.deviceVirtualGetDeviceFlags(channel, flags));
    EXPECT_EQ(flags.showNextChannel, c.next);
    EXPECT_EQ(flags.showPreviousChannel, c.previous);
  }
}

}  // namespace
}  // namespace ox3
