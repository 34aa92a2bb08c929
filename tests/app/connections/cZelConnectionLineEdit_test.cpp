#include "app/connections/cZelConnectionLineEdit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

#include "devices/model/cDevice.h"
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

// A text read (longer than ten characters) that completes nothing is said
// on the status bar, its connection named without its community.
TEST_F(cZelConnectionLineEditTest, CompleteOnlyModeCompletesValidHostsAndSaysWhyOthersAreNot) {
  const std::string takesOnly = "; it takes snmp://, network-scpi:// and serial: ones.";
  struct {
    const char* text;
    const char* scheme;
    bool wildcard;
    const char* completed;
    std::string refusal;
  } cases[] = {
      {"snmp://127.0.0.10", "snmp", false, "snmp://127.0.0.10:161:zoth", ""},
      {"SNMP://127.0.0.10", "snmp", false, "snmp://127.0.0.10:161:zoth", ""},
      {"127.0.0.10", "snmp", false, "", ""},  // too short to be read
      {"127.0.0.101", "snmp", false, "snmp://127.0.0.101:161:zoth", ""},
      {"127.0.0.10:1161", "snmp", false, "snmp://127.0.0.10:1161:zoth", ""},
      {"127.0.0.10:70000", "snmp", false, "",
       "The connection \"snmp://127.0.0.10:70000\" was not made: 70000 is no port; ports run from 1 to 65535."},
      {"snmp://127.0.0.1:99999:public", "snmp", true, "",
       "The connection \"snmp://127.0.0.1:99999\" was not made: 99999 is no port; ports run from 1 to 65535."},
      {"snmp://127.0.0.1:0:public", "snmp", true, "",
       "The connection \"snmp://127.0.0.1:0\" was not made: 0 is no port; ports run from 1 to 65535."},
      {"snmp://127.0.0.1:abc:public", "snmp", true, "",
       "The connection \"snmp://127.0.0.1:abc\" was not made: abc is no port; ports run from 1 to 65535."},
      {"snmp://127.0.0.1::public", "snmp", true, "snmp://127.0.0.1:161:public", ""},
      {"snmp://300.1.1.1:161:public", "snmp", true, "",
       "The connection \"snmp://300.1.1.1:161\" was not made: 300.1.1.1 is no IPv4 address."},
      {"snmp://127.0.0.1-127.0.0.12:161:public", "snmp", true, "",
       "The connection \"snmp://127.0.0.1-127.0.0.12:161\" was not made: 127.0.0.1-127.0.0.12 is a range of "
       "addresses; a search takes one, or \"*\" as the last octet."},
      {"127.0.0.1-127.0.0.12", "snmp", true, "",
       "The connection \"snmp://127.0.0.1-127.0.0.12:161\" was not made: 127.0.0.1-127.0.0.12 is a range of "
       "addresses; a search takes one, or \"*\" as the last octet."},
      {"snmp://localhost", "snmp", false, "snmp://localhost:161:zoth", ""},
      {"snmp://127.0.0.10:x", "snmp", false, "snmp://127.0.0.10:161:x", ""},
      {"network-scpi://127.0.0.10", "snmp", false, "network-scpi://127.0.0.10:10001", ""},
      {"network-scpi://127.0.0.10:5025", "snmp", false, "network-scpi://127.0.0.10:5025", ""},
      {"127.0.0.10:99999", "network-scpi", false, "",
       "The connection \"network-scpi://127.0.0.10:99999\" was not made: 99999 is no port; ports run from 1 to "
       "65535."},
      {"network-scpi://127.0.0.10:abc", "network-scpi", false, "",
       "The connection \"network-scpi://127.0.0.10:abc\" was not made: abc is no port; ports run from 1 to "
       "65535."},
      {"snmp://127.0.0.*", "snmp", true, "snmp://127.0.0.*:161:zoth", ""},
      {"snmp://127.*.0.1:161:public", "snmp", true, "",
       "The connection \"snmp://127.*.0.1:161\" was not made: \"*\" may stand only for the last octet of an "
       "address range."},
      {"snmp://127.0.0.*", "snmp", false, "",
       "The connection \"snmp://127.0.0.*:161\" was not made: 127.0.0.* stands for many addresses, and a "
       "connection is made to one."},
      {"snmp://127.0.0.300", "snmp", false, "",
       "The connection \"snmp://127.0.0.300:161\" was not made: 127.0.0.300 is no IPv4 address."},
      {"snmp://:1161:public", "snmp", false, "",
       "The connection \"snmp://:1161\" was not made: it names no address."},
      {"network-scpi://nowhere.invalid", "network-scpi", true, "",
       "The connection \"network-scpi://nowhere.invalid:10001\" was not made: nowhere.invalid is no IPv4 address."},
      {"127.0.0.101", "", false, "",
       "The connection \"127.0.0.101\" was not made: it names no snmp://, network-scpi:// or serial: connection."},
      {"10.0.0.1", "snmp", false, "", ""},  // too short to be read
      // The field takes serial: texts; its owner probes the port.
      {"serial:/dev/ttyS0", "snmp", false, "serial:/dev/ttyS0", ""},
      {"serial:", "network-scpi", false, "", ""},
      {"serial-can:/dev/ttyUSB0", "network-scpi", false, "", "This field does not take serial-can: connections" + takesOnly},
      {"serial:/dev/a:b", "network-scpi", false, "",
       "The connection \"serial:/dev/a:b\" was not made: it names no serial port."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    edit->setDefaultNetworkScheme(c.scheme);
    edit->setFlagAcceptWildcardOnIpLastPosition(c.wildcard);
    // A reading never keeps the previous one's result.
    enter("snmp://127.0.0.99");
    const std::vector<unsigned> sent = enter(c.text);
    EXPECT_EQ(edit->completedAddress(), c.completed);
    if (!std::string(c.completed).empty()) {
      EXPECT_EQ(sent, std::vector<unsigned>{35});
    } else if (c.refusal.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent, std::vector<unsigned>{14});
      EXPECT_EQ(owner.requests[0].getStringArgument(0), c.refusal);
      EXPECT_EQ(owner.requests[0].getIntArgument(0), 2);
    }
  }
}

// No form takes a network CAN gateway: the field says so, in either mode,
// and adds nothing.
TEST_F(cZelConnectionLineEditTest, AKindItDoesNotTakeIsSaid) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "complete only");
    edit->setFlagImmediatelyConnect(immediate);
    edit->setDefaultNetworkScheme("network-scpi");
    EXPECT_EQ(enter("network-can://127.0.0.1:41002:41001"), std::vector<unsigned>{14});
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(owner.requests[0].getStringArgument(0),
              "This field does not take network-can:// connections; it takes snmp://, network-scpi:// and "
              "serial: ones.");
    EXPECT_EQ(owner.requests[0].getIntArgument(0), 2);
    EXPECT_TRUE(edit->completedAddress().empty());
    EXPECT_TRUE(data->getFoundDevices().empty());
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

// A text of which no device comes adds nothing and closes nothing, and the
// line says why, its connection named without its community; so does a
// typed serial port on which no module answers.
TEST_F(cZelConnectionLineEditTest, ImmediateModeSaysWhyATextMakesNoDevice) {
  ox3::test::cPtyPair silent;
  ASSERT_TRUE(silent.ok());
  const std::pair<std::string, std::string> texts[] = {
      {"snmp://127.0.0.*",
       "The connection \"snmp://127.0.0.*:161\" was not made: 127.0.0.* stands for many addresses, and a "
       "connection is made to one."},
      {"snmp://127.*.0.1:161:public",
       "The connection \"snmp://127.*.0.1:161\" was not made: 127.*.0.1 stands for many addresses, and a "
       "connection is made to one."},
      {"snmp://127.0.0.300", "The connection \"snmp://127.0.0.300:161\" was not made: 127.0.0.300 is no IPv4 address."},
      {"network-scpi://nowhere.invalid",
       "The connection \"network-scpi://nowhere.invalid:10001\" was not made: nowhere.invalid is no IPv4 address."},
      {"serial-can:/dev/ttyUSB0",
       "This field does not take serial-can: connections; it takes snmp://, network-scpi:// and serial: ones."},
      {"serial:" + silent.slaveName, "Nothing found: no answer from " + silent.slaveName + "."},
  };
  edit->setFlagImmediatelyConnect(true);
  edit->setFlagAcceptWildcardOnIpLastPosition(true);
  for (const auto& [text, line] : texts) {
    SCOPED_TRACE(text);
    ASSERT_EQ(enter(text), std::vector<unsigned>{14});
    EXPECT_EQ(owner.requests[0].getStringArgument(0), line);
    EXPECT_EQ(owner.requests[0].getIntArgument(0), 2);
  }
  EXPECT_TRUE(data->getFoundDevices().empty());
}

// A typed serial port that does not open, missing or no terminal, is named
// with the reason of its open, in the line a connection gives; nothing is
// added, and a file that is no terminal gets no byte.
TEST_F(cZelConnectionLineEditTest, ImmediateModeNamesASerialPortThatDoesNotOpenAndWhy) {
  ox3::test::oxTestTempDirectory folder("oxconnedit");
  const std::string notes = folder.string() + "/notes.txt";
  std::ofstream(notes) << "";
  const std::string missing = folder.string() + "/missing";
  const std::string noTerminal = "25 - Inappropriate ioctl for device";
  const std::pair<std::string, std::string> ports[] = {
      {missing, "2 - No such file or directory"},
      {notes, noTerminal},
      {"/dev/null", noTerminal},
      {folder.string(), "21 - Is a directory"},
  };
  edit->setFlagImmediatelyConnect(true);
  for (const auto& [port, reason] : ports) {
    SCOPED_TRACE(port);
    EXPECT_EQ(enter("serial:" + port), std::vector<unsigned>{14});
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(owner.requests[0].getStringArgument(0), "Failed to open serial port " + port + " (" + reason + ").");
    EXPECT_EQ(owner.requests[0].getIntArgument(0), 2);
  }
  EXPECT_TRUE(data->getFoundDevices().empty());
  struct stat status {};
  ASSERT_EQ(::stat(notes.c_str(), &status), 0);
  EXPECT_EQ(status.st_size, 0);
}

// A user outside the group that owns serial ports types one: the field
// says that the port may not be opened, and not a byte reaches the line.
TEST_F(cZelConnectionLineEditTest, ImmediateModeNamesASerialPortTheUserMayNotOpen) {
  ox3::test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  // The port is root's alone; a test run by a plain user takes its own
  // rights to its own pseudo-terminal away.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(pty.slaveName.c_str(), 0, 0), 0);
  }
  ASSERT_EQ(::chmod(pty.slaveName.c_str(), ::geteuid() == 0 ? S_IRUSR | S_IWUSR : 0), 0);
  edit->setFlagImmediatelyConnect(true);
  edit->setText(ox3::cOxString("serial:" + pty.slaveName));
  const std::string said = ox3::test::runAs(ox3::test::cPortUser::plain, [&] {
    ::close(pty.masterFd);
    ::close(pty.slaveFd);
    owner.requests.clear();
    edit->handleReturnPressed();
    std::string lines;
    for (const cZelAction& action : owner.requests)
      lines += std::to_string(action.type) + " " + action.getStringArgument(0) + "\n";
    return lines;
  });
  EXPECT_EQ(said, "14 Failed to open serial port " + pty.slaveName + " (13 - Permission denied).\n");
  EXPECT_EQ(pty.receive(), "");
}

// A typed serial port another program holds by flock: the field names it
// and the reason, adds nothing, and not a byte reaches the line.
TEST_F(cZelConnectionLineEditTest, ImmediateModeNamesASerialPortAnotherProgramHolds) {
  ox3::test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  ox3::test::cPortHolder holder(pty.slaveName, "flock");
  ASSERT_TRUE(holder.ready) << "the other program did not take the port";
  edit->setFlagImmediatelyConnect(true);
  EXPECT_EQ(enter("serial:" + pty.slaveName), std::vector<unsigned>{14});
  ASSERT_EQ(owner.requests.size(), 1u);
  EXPECT_EQ(owner.requests[0].getStringArgument(0), "Failed to open serial port " + pty.slaveName + ": " +
                                                        pty.slaveName + " is in use by another program.");
  EXPECT_EQ(owner.requests[0].getIntArgument(0), 2);
  EXPECT_TRUE(data->getFoundDevices().empty());
  EXPECT_EQ(pty.receive(), "");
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
