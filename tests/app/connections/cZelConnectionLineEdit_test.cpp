#include "app/connections/cZelConnectionLineEdit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>
#include <string>
#include <utility>

#include "devices/model/cDevice.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "tests/app/connections/connectionsTestSupport.h"
#include "tests/devices/cPortHolderTestSupport.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/support/oxTestPortUser.h"

namespace {

using ox3::cZelConnectionComboBox;
using ox3::cZelConnectionLineEdit;

class cZelConnectionLineEditTest : public ox3::test::connectionsFixture {
 protected:
  void SetUp() override {
    connectionsFixture::SetUp();
    if (IsSkipped()) return;
    edit = new cZelConnectionLineEdit(holder, *data, owner, 0);
  }

  // Types the text and presses Return; the owner's actions of the reading.
  std::vector<unsigned> enter(const std::string& text) {
    owner.requests.clear();
    edit->setText(ox3::cOxString(text));
    edit->handleReturnPressed();
    return owner.numbers();
  }

  cZelConnectionLineEdit* edit = nullptr;  // a child of the holder
};

// Complete-only mode: a text with a valid host completes as the table of
// the field's texts gives it and sends act_connection_completed; every
// other text completes nothing and sends nothing, not even a message.
// Ports are kept as typed up to 10000000, 0 among them.
TEST_F(cZelConnectionLineEditTest, CompleteOnlyModeCompletesValidHostsAndSaysNothingOfOthers) {
  struct {
    const char* text;
    const char* scheme;
    bool wildcard;
    const char* completed;  // empty: nothing is sent
  } cases[] = {
      {"snmp://127.0.0.10", "snmp", false, "snmp://127.0.0.10:161:zoth"},
      {"SNMP://127.0.0.10", "snmp", false, "snmp://127.0.0.10:161:zoth"},
      {"127.0.0.10", "snmp", false, ""},  // too short to be read
      {"127.0.0.101", "snmp", false, "snmp://127.0.0.101:161:zoth"},
      {"127.0.0.10:1161", "snmp", false, "snmp://127.0.0.10:1161:zoth"},
      {"127.0.0.10:0", "snmp", false, "snmp://127.0.0.10:0:zoth"},
      {"127.0.0.10:70000", "snmp", false, "snmp://127.0.0.10:70000:zoth"},
      {"127.0.0.10:10000000", "snmp", false, "snmp://127.0.0.10:10000000:zoth"},
      {"127.0.0.10:10000001", "snmp", false, "snmp://127.0.0.10:161:zoth"},
      {"127.0.0.10:#1F", "snmp", false, "snmp://127.0.0.10:31:zoth"},
      {"snmp://127.0.0.10:Pub:y", "snmp", false, "snmp://127.0.0.10:161:Pub"},
      {"snmp://127.0.0.10:x", "snmp", false, "snmp://127.0.0.10:161:x"},
      {"snmp://127.0.0.10::", "snmp", false, "snmp://127.0.0.10:161:zoth"},
      {"snmp://127.0.0.1:0:public", "snmp", true, "snmp://127.0.0.1:0:public"},
      {"snmp://localhost", "snmp", false, "snmp://localhost:161:zoth"},
      {"network-scpi://127.0.0.10", "snmp", false, "network-scpi://127.0.0.10:10001"},
      {"network-scpi://127.0.0.10:5025", "snmp", false, "network-scpi://127.0.0.10:5025"},
      {"127.0.0.10:99999", "network-scpi", false, "network-scpi://127.0.0.10:99999"},
      {"127.0.0.10:10000001", "network-scpi", false, "network-scpi://127.0.0.10:10001"},
      {"snmp://127.0.0.*", "snmp", true, "snmp://127.0.0.*:161:zoth"},
      {"snmp://127.0.0.*", "snmp", false, ""},
      {"snmp://127.*.0.1:161:public", "snmp", true, ""},
      {"snmp://300.1.1.1:161:public", "snmp", true, ""},
      {"snmp://127.0.0.300", "snmp", false, ""},
      {"snmp://127.0.0.1-127.0.0.12:161:public", "snmp", true, ""},
      {"127.0.0.1-127.0.0.12", "snmp", true, ""},
      {"snmp://:1161:public", "snmp", false, ""},
      {"network-scpi://nowhere.invalid", "network-scpi", true, ""},
      {"127.0.0.101", "", false, ""},
      {"10.0.0.1", "snmp", false, ""},  // too short to be read
      {"network-can://127.0.0.1:41002:41001", "network-scpi", false, ""},
      // Complete-only mode completes no serial text: its owner is told nothing.
      {"serial:/dev/ttyS0", "snmp", false, ""},
      {"serial:/dev/ttyS0", "network-scpi", true, ""},
      {"serial:", "network-scpi", false, ""},
      {"serial-can:/dev/ttyUSB0", "network-scpi", false, ""},
      {"serial:/dev/a:b", "network-scpi", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    edit->setDefaultNetworkScheme(c.scheme);
    edit->setFlagAcceptWildcardOnIpLastPosition(c.wildcard);
    // A reading never keeps the previous one's result.
    enter("snmp://127.0.0.99");
    const std::vector<unsigned> sent = enter(c.text);
    EXPECT_EQ(edit->completedAddress(), c.completed);
    if (std::string(c.completed).empty())
      EXPECT_TRUE(sent.empty());
    else
      EXPECT_EQ(sent, std::vector<unsigned>{zel::act_connection_completed});
  }
}

TEST_F(cZelConnectionLineEditTest, ImmediateModeAddsTheDeviceFirstThenClosesAndControls) {
  ox3::cScpiSimulatedServer server;
  edit->setFlagImmediatelyConnect(true);
  ASSERT_EQ(enter(server.connection()), (std::vector<unsigned>{259, 244}));
  EXPECT_TRUE(edit->completedAddress().empty());
  ASSERT_EQ(data->getFoundDevices().size(), 1u);
  const ox3::cDevice& found = *data->getFoundDevices().front();
  EXPECT_EQ(found.mInterfaceType, zel::interface_network_scpi);
  EXPECT_EQ(found.mPort, server.port());
  EXPECT_EQ(owner.requests.back().getIntArgument(0), static_cast<long long>(found.mDeviceId));
  // No network SCPI device corresponds to another: it is connected anew.
  EXPECT_EQ(enter(server.connection()), (std::vector<unsigned>{259, 244}));
}

// Immediate mode: a text of which no device comes adds nothing, closes
// nothing and says nothing.
TEST_F(cZelConnectionLineEditTest, ImmediateModeMakesNothingOfATextOfWhichNoDeviceComes) {
  const std::string texts[] = {
      "snmp://127.0.0.*",          "snmp://127.*.0.1:161:public",     "snmp://127.0.0.300",
      "snmp://300.1.1.1",          "network-scpi://nowhere.invalid", "serial-can:/dev/ttyUSB0",
      "network-can://127.0.0.1:41002:41001",
  };
  edit->setFlagImmediatelyConnect(true);
  edit->setFlagAcceptWildcardOnIpLastPosition(true);
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(enter(text).empty());
  }
  EXPECT_TRUE(data->getFoundDevices().empty());
}

// The requests of a reading, a line each: the action's number and text.
std::string said(const std::vector<cZelAction>& requests) {
  std::string lines;
  for (const cZelAction& action : requests)
    lines += std::to_string(action.type) + " " + action.getStringArgument(0) + "\n";
  return lines;
}

// Immediate mode: a typed serial port that does not open (missing, a
// folder, a file or a device that is no terminal) is said in the line a
// stored connection gives, through the probe's module, and closes the other
// connections; so does one on which no module answers, without a line. A
// file that is no terminal gets no byte, and no device is added.
TEST_F(cZelConnectionLineEditTest, ImmediateModeSaysATypedSerialPortThatDoesNotOpen) {
  ox3::test::oxTestTempDirectory folder("oxconnedit");
  const std::string notes = folder.string() + "/notes.txt";
  std::ofstream(notes) << "";
  ox3::test::cPtyPair silent;
  ASSERT_TRUE(silent.ok());
  const std::string missing = folder.string() + "/missing";
  const std::pair<std::string, std::string> cases[] = {
      {missing, "215 Failed to open serial port " + missing + " (2 - No such file or directory).\n259 \n"},
      {notes, "215 Failed to open serial port " + notes + " (25 - Inappropriate ioctl for device).\n259 \n"},
      {"/dev/null", "215 Failed to open serial port /dev/null (25 - Inappropriate ioctl for device).\n259 \n"},
      {folder.string(), "215 Failed to open serial port " + folder.string() + " (21 - Is a directory).\n259 \n"},
      {silent.slaveName, "259 \n"},
  };
  edit->setFlagImmediatelyConnect(true);
  for (const auto& [port, lines] : cases) {
    SCOPED_TRACE(port);
    enter("serial:" + port);
    EXPECT_EQ(said(owner.requests), lines);
    if (owner.requests.size() == 2) {
      EXPECT_EQ(owner.requests.front().getIntArgument(1), 2) << "the severity of a connection's failed open";
    }
  }
  EXPECT_TRUE(data->getFoundDevices().empty());
  struct stat status {};
  ASSERT_EQ(::stat(notes.c_str(), &status), 0);
  EXPECT_EQ(status.st_size, 0);
}

// The field as a user outside the group that owns serial ports has it, in
// a start of the user's own: types "serial:<port>" and presses Return; the
// requests it sent, a line each.
class cZelConnectionLineEditAsUser : public cZelConnectionLineEditTest {
 public:
  std::string typeAndReturn(const std::string& port) {
    SetUp();
    if (IsSkipped()) return "no display for GTK";
    edit->setFlagImmediatelyConnect(true);
    edit->setText(ox3::cOxString("serial:" + port));
    edit->handleReturnPressed();
    const std::string lines = said(owner.requests);
    TearDown();
    return lines;
  }
  void TestBody() override {}
};

const ox3::test::cChildJob kTypedByAPlainUser{"connectionLineEdit.typedByAPlainUser", [](const auto& arguments) {
  return cZelConnectionLineEditAsUser().typeAndReturn(arguments.at(0));
}};

// A user outside the group that owns serial ports types one: the refused
// open is said as a connection says it, and not a byte reaches the line.
TEST_F(cZelConnectionLineEditTest, ImmediateModeLeavesASerialPortTheUserMayNotOpenAlone) {
  ox3::test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  // The port is root's alone; a test run by a plain user takes its own
  // rights to its own pseudo-terminal away.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(pty.slaveName.c_str(), 0, 0), 0);
  }
  ASSERT_EQ(::chmod(pty.slaveName.c_str(), ::geteuid() == 0 ? S_IRUSR | S_IWUSR : 0), 0);
  EXPECT_EQ(ox3::test::runAs(ox3::test::cPortUser::plain, "connectionLineEdit.typedByAPlainUser", {pty.slaveName}),
            "215 Failed to open serial port " + pty.slaveName + " (13 - Permission denied).\n259 \n");
  EXPECT_EQ(pty.receive(), "");
}

// A typed serial port another program holds by flock: nothing is added,
// the port is said to be in use by another program, and not a byte
// reaches the line.
TEST_F(cZelConnectionLineEditTest, ImmediateModeLeavesASerialPortAnotherProgramHoldsAlone) {
  ox3::test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  ox3::test::cPortHolder holder(pty.slaveName, "flock");
  ASSERT_TRUE(holder.ready) << "the other program did not take the port";
  edit->setFlagImmediatelyConnect(true);
  enter("serial:" + pty.slaveName);
  EXPECT_EQ(said(owner.requests), "215 Failed to open serial port " + pty.slaveName + ": " + pty.slaveName +
                                      " is in use by another program.\n259 \n");
  EXPECT_TRUE(data->getFoundDevices().empty());
  EXPECT_EQ(pty.receive(), "");
}

// A simulated ZUZ module at the far end of a pty as a slow line gives it:
// each answer held 50 to 1,500 ms, then sent at 1,200 baud (8 ms a byte),
// one request after the other.
class cHeldAnswersZuz {
 public:
  explicit cHeldAnswersZuz(unsigned seed) : random_(seed) { module_.createAgent(zel::zel_agent_device_zuz); }
  const std::string& port() const { return pty_.slaveName; }
  bool ok() const { return pty_.ok(); }

 private:
  // A request line, given without its line end, answered as the module
  // answers it: held, then sent here a byte at a time, so that the far end
  // itself has nothing left to send.
  std::string answer(const std::string& line) {
    ox3::cOxString reply;
    module_.serialDeviceVirtualHandleAgentRequest(ox3::cOxString(line + "\n"), reply, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 1500)(random_)));
    for (char c : std::string(reply)) {
      if (farEnd_.stopping()) break;
      pty_.send(std::string(1, c));
      std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    return {};
  }

  ox3::test::cPtyPair pty_;
  ox3::cZelCurveData curves_;
  ox3::cQuarnZozSerialDevice module_{curves_};
  std::mt19937 random_;
  ox3::test::cPtyFarEnd farEnd_{pty_, '\n', [this](const std::string& line) { return answer(line); }};
};

// A ZUZ whose answers a slow line holds is named a ZUZ, as its own
// connection names it, whatever the moments its answers come at.
TEST_F(cZelConnectionLineEditTest, ImmediateModeNamesAZuzWhoseAnswersAreHeld) {
  edit->setFlagImmediatelyConnect(true);
  for (const unsigned seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    cHeldAnswersZuz zuz(seed);
    ASSERT_TRUE(zuz.ok());
    data->removeAllDevices();
    std::vector<unsigned> sent = enter("serial:" + zuz.port());
    // The lines the module's answers give ("Received Id String …") aside.
    std::erase(sent, zel::act_crate_message_request);
    EXPECT_EQ(sent, (std::vector<unsigned>{259, 244}));
    ASSERT_EQ(data->getFoundDevices().size(), 1u);
    ox3::cDevice& found = *data->getFoundDevices().front();
    EXPECT_TRUE(found.mInterfaceType == zel::interface_zuz || found.mInterfaceType == zel::interface_zuz_2)
        << found.mInterfaceType;
    auto* serial = dynamic_cast<ox3::cSerialDevice*>(&found);
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->moduleName, "quarn ZUZ");
  }
}

TEST_F(cZelConnectionLineEditTest, ImmediateModeSendsNothingForAnSnmpCrateAlreadyRegistered) {
  edit->setFlagImmediatelyConnect(true);
  ox3::cDevice crate;
  crate.mInterfaceType = zel::interface_redaru_crate;
  crate.mIpAddress.setIp("127.0.0.10");
  crate.mPort = 161;
  crate.mCommunity = "zoth";
  ASSERT_NE(data->appendManagedDevice(crate), nullptr);
  EXPECT_TRUE(enter("snmp://127.0.0.10").empty());
}

TEST_F(cZelConnectionLineEditTest, TheComboBoxReadsAtTheEndOfEditing) {
  auto* combo = new cZelConnectionComboBox(holder, *data, owner, 0);
  EXPECT_EQ(combo->getWidgetLabel(), "cZelConnectionButton<ButtonT>");
  combo->setText(ox3::cOxString("127.0.0.10:1161"));
  combo->on_textEditingDone();
  EXPECT_EQ(combo->completedAddress(), "snmp://127.0.0.10:1161:zoth");
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{35}));
}

}  // namespace
