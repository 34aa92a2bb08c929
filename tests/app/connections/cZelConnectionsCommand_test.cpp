#include "app/connections/cZelConnectionsCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/core/cZelVirtualWithTreadQueue.h"
#include "gui/framework/cOxBoxSizer.h"
#include "tests/app/connections/connectionsTestSupport.h"
#include "tests/devices/scan/cSnmpAgentTestSupport.h"

namespace {

// The form, keeping the type of every report its queue hands over, so a
// test can wait until the first SNMP read of a found agent is answered.
class cWatchedCommandForm : public cZelConnectionsCommand {
 public:
  using cZelConnectionsCommand::cZelConnectionsCommand;
  void executeCallBackActionFromThread(cZelAction& action) {
    reports.push_back(action.type);
    cZelConnectionsCommand::executeCallBackActionFromThread(action);
  }
  size_t count(unsigned type) const { return static_cast<size_t>(std::count(reports.begin(), reports.end(), type)); }
  std::vector<unsigned> reports;
};

using cCommandForm = cZelVirtualWithTreadQueue<cWatchedCommandForm>;

class cZelConnectionsCommandTest : public ox3::test::connectionsFixture {
 protected:
  void SetUp() override {
    connectionsFixture::SetUp();
    if (IsSkipped()) return;
    form = new cCommandForm(holder, *data, owner);
  }

  // The fields set to a loopback range: never a scan of the defaults.
  void setRange(const std::string& first, const std::string& last, const std::string& port,
                const std::string& community) {
    form->getFirstAddressField().setText(ox3::cOxString(first));
    form->getLastAddressField().setText(ox3::cOxString(last));
    form->getPortField().setText(ox3::cOxString(port));
    form->getCommunityField().setText(ox3::cOxString(community));
  }
  void act(unsigned type) {
    cZelAction action(type);
    form->executeAction(action);
  }
  bool fieldsEnabled() {
    return form->getFirstAddressField().checkWidgetIsEnabled() &&
           form->getLastAddressField().checkWidgetIsEnabled() &&
           form->getPortField().checkWidgetIsEnabled() && form->getCommunityField().checkWidgetIsEnabled();
  }
  long long severityOf(const std::string& text) const {
    for (const cZelAction& a : owner.requests)
      if (a.type == 14 && a.getStringArgument(0) == text) return a.getIntArgument(0);
    return -1;
  }

  cCommandForm* form = nullptr;  // a child of the holder
};

TEST_F(cZelConnectionsCommandTest, ShowsTheSavedSettingsAndIsWiderThanItsSizer) {
  EXPECT_EQ(form->getFirstAddressField().getText(), "192.168.0.0");
  EXPECT_EQ(form->getLastAddressField().getText(), "192.168.0.200");
  EXPECT_EQ(form->getPortField().getText(), "161");
  EXPECT_EQ(form->getCommunityField().getText(), "zoth");
  int sizerWidth = 0, sizerHeight = 0, width = 0, height = 0;
  form->getBoxSizer()->computeMinimumSize(sizerWidth, sizerHeight, false);
  form->getWidgetMinimumSize(width, height);
  EXPECT_EQ(width, sizerWidth + 200);
  EXPECT_TRUE(owner.requests.empty());
}

TEST_F(cZelConnectionsCommandTest, ALoopbackRangeScanTakesEveryAgentOnceAndKeepsTheSettings) {
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cUdpResponders agents({"127.0.19.21", "127.0.19.22"}, port);
  ASSERT_TRUE(agents.ok());
  setRange("127.0.19.20", "127.0.19.23", std::to_string(port), "hidden-word");
  act(336);
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{234, 150, 140, 14}));
  EXPECT_EQ(owner.requests[1].getIntArgument(0), 0);
  EXPECT_EQ(owner.requests[2].getIntArgument(0), 1);
  EXPECT_EQ(severityOf("Staring SNMP port scan ..."), 1);
  EXPECT_FALSE(fieldsEnabled());
  EXPECT_EQ(data->mScanFirstAddress, "127.0.19.20");
  EXPECT_EQ(data->mScanLastAddress, "127.0.19.23");
  EXPECT_EQ(data->mSnmpPort, port);
  EXPECT_EQ(data->mSnmpCommunity, "hidden-word");
  EXPECT_TRUE(data->mFlagOptionsChanged);

  ASSERT_TRUE(pumpUntilRecorded(14, "SNMP port scan completed."));
  EXPECT_EQ(severityOf("SNMP port scan completed."), 1);
  EXPECT_TRUE(fieldsEnabled());
  // The responders answer the probe: each is taken once and listed as
  // found, and the failure of its first read is said.
  ASSERT_EQ(data->getFoundDevices().size(), 2u);
  std::vector<long long> listed;
  for (const cZelAction& a : recorded(236)) listed.push_back(a.getIntArgument(0));
  std::vector<long long> found;
  for (const auto& device : data->getFoundDevices()) found.push_back(device->mDeviceId);
  EXPECT_EQ(listed, found);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return form->count(zel::act_snmp_read_failed) == 2; }));
  std::vector<std::string> said = texts(14);
  std::sort(said.begin(), said.end());
  EXPECT_EQ(said, (std::vector<std::string>{"Reading from snmp://127.0.19.21:" + std::to_string(port) + " failed.",
                                            "Reading from snmp://127.0.19.22:" + std::to_string(port) + " failed.",
                                            "SNMP port scan completed.", "Staring SNMP port scan ..."}));
  EXPECT_EQ(recorded(150).back().getIntArgument(0), 1);
  EXPECT_EQ(recorded(140).back().getIntArgument(0), 0);
  for (const cZelAction& a : owner.requests)
    for (unsigned i = 0; i < 2; ++i) EXPECT_EQ(a.getStringArgument(i).find("hidden-word"), std::string::npos);

  // The same agents again are skipped; the form shows the stored settings.
  owner.requests.clear();
  act(336);
  ASSERT_TRUE(pumpUntilRecorded(14, "SNMP port scan completed."));
  EXPECT_TRUE(recorded(236).empty()) << "an agent listed twice";
  EXPECT_EQ(data->getFoundDevices().size(), 2u);
  delete form;
  form = new cCommandForm(holder, *data, owner);
  EXPECT_EQ(form->getFirstAddressField().getText(), "127.0.19.20");
  EXPECT_EQ(form->getPortField().getText(), std::to_string(port));
}

// A real agent (snmpd) answers the scan's sysDescr probe: it is listed as
// found with its address, port and community, whatever its first read
// brings, for without an SNMP transport no crate can be told from
// another agent. Its first read fails, and that is said.
TEST_F(cZelConnectionsCommandTest, ARealAgentThatAnswersIsListedAsFound) {
  if (!ox3::test::haveProgram(ox3::test::kSnmpd)) GTEST_SKIP() << "snmpd is not installed (package snmpd)";
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cSnmpdAgent agent("127.0.0.1", port, "public");
  ASSERT_TRUE(agent.ok()) << "snmpd did not start";
  setRange("127.0.0.1", "127.0.0.3", std::to_string(port), "public");
  act(336);
  ASSERT_TRUE(pumpUntilRecorded(14, "SNMP port scan completed."));
  const std::vector<cZelAction> listed = recorded(236);
  ASSERT_EQ(listed.size(), 1u) << "the agent is not listed";
  ox3::cDevice* found = data->findCrate(static_cast<unsigned>(listed[0].getIntArgument(0)));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getConnectionAsString(), "snmp://127.0.0.1:" + std::to_string(port) + ":public");
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] {
    return form->count(zel::act_snmp_read_failed) + form->count(zel::act_snmp_read_succeeded) == 1;
  }));
  EXPECT_EQ(data->getFoundDevices().size(), 1u);
  ASSERT_EQ(form->count(zel::act_snmp_read_failed), 1u) << "the transport-less manager read the agent";
  const std::string failed = "Reading from snmp://127.0.0.1:" + std::to_string(port) + " failed.";
  std::vector<std::string> said = texts(14);
  std::sort(said.begin(), said.end());
  EXPECT_EQ(said, (std::vector<std::string>{failed, "SNMP port scan completed.", "Staring SNMP port scan ..."}))
      << "the failed first read was not said";
  EXPECT_EQ(severityOf(failed), 3);
}

// A Start whose fields name no range is refused with one line naming what
// was typed: an address that is no IPv4 address, a port outside 1 to
// 65535. No scan starts, nothing is probed, the buttons stay as they are,
// the fields stay open and the saved settings stay as they were.
TEST_F(cZelConnectionsCommandTest, AStartWithNoRangeOrNoPortIsRefusedNamingWhatWasTyped) {
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cUdpResponders here({"127.0.0.1"}, port);
  ASSERT_TRUE(here.ok());
  const std::string free = std::to_string(port);
  const auto noFirst = [](const std::string& typed) {
    return "No valid first IP address defined: \"" + typed + "\" is no IPv4 address.";
  };
  const auto noLast = [](const std::string& typed) {
    return "No valid last IP address defined: \"" + typed + "\" is no IPv4 address.";
  };
  const auto noPort = [](const std::string& typed) {
    return "No valid SNMP port defined: \"" + typed + "\" is no port; ports run from 1 to 65535.";
  };
  const struct {
    std::string first, last, port, said;
  } cases[] = {
      {"300.1.1.1", "300.1.1.1", free, noFirst("300.1.1.1")},
      {"300.1.1.1", "127.0.19.31", free, noFirst("300.1.1.1")},
      {"localhost", "localhost", free, noFirst("localhost")},
      {"127.0.0.1-127.0.0.12", "127.0.0.12", free, noFirst("127.0.0.1-127.0.0.12")},
      {"127.0.0.*", "127.0.0.1", free, noFirst("127.0.0.*")},
      {"", "127.0.0.1", free, noFirst("")},
      {"127.0.19.30", "127.0.19", free, noLast("127.0.19")},
      {"127.0.0.1", "localhost", free, noLast("localhost")},
      {"127.0.0.1", "127.0.0.1", "70000", noPort("70000")},
      {"127.0.0.1", "127.0.0.1", std::to_string(65536 + port), noPort(std::to_string(65536 + port))},
      {"127.0.0.1", "127.0.0.1", "0", noPort("0")},
      {"127.0.0.1", "127.0.0.1", "abc", noPort("abc")},
      {"127.0.0.1", "127.0.0.1", "", noPort("")},
      {"127.0.0.1", "127.0.0.1", "-1", noPort("-1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first + " " + c.last + " " + c.port);
    owner.requests.clear();
    setRange(c.first, c.last, c.port, "zoth");
    act(336);
    EXPECT_EQ(texts(14), std::vector<std::string>{c.said});
    EXPECT_EQ(severityOf(c.said), 2);
    EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{14})) << "the found devices or the buttons were touched";
    EXPECT_TRUE(fieldsEnabled());
    EXPECT_FALSE(form->getScan().getFlagRunning());
    EXPECT_EQ(data->mScanFirstAddress, "192.168.0.0");
    EXPECT_EQ(data->mSnmpPort, 161u);
    EXPECT_FALSE(data->mFlagOptionsChanged);
  }
  ox3::test::gtkPumpFor(50);
  EXPECT_TRUE(recorded(150).empty()) << "a scan ended that was never to start";
  EXPECT_TRUE(here.requests().empty()) << "a probe went out";
}

// A first address after the last is a range of no address: it is scanned
// and ends completed at once, with nothing probed.
TEST_F(cZelConnectionsCommandTest, ARangeWhoseFirstComesAfterItsLastProbesNothing) {
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cUdpResponders agents({"127.0.19.30", "127.0.19.31"}, port);
  ASSERT_TRUE(agents.ok());
  setRange("127.0.19.31", "127.0.19.30", std::to_string(port), "zoth");
  act(336);
  EXPECT_EQ(texts(14).front(), "Staring SNMP port scan ...");
  ASSERT_TRUE(pumpUntilRecorded(14, "SNMP port scan completed.")) << testing::PrintToString(texts(14));
  EXPECT_TRUE(data->getFoundDevices().empty());
  EXPECT_TRUE(fieldsEnabled());
  EXPECT_TRUE(agents.requests().empty());
}

// A Start pressed while the scan thread is inside its scan, held there as a
// loaded machine may hold it for seconds, returns at once: the window waits
// for no scan thread and cancels none. The stopped scan keeps nothing of
// its range; once its thread has ended the range of the click is scanned,
// and that scan's end alone gives the form back.
TEST_F(cZelConnectionsCommandTest, AStartDuringAScanWaitsForNoThreadAndCancelsNone) {
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cUdpResponders agents({"127.0.19.61", "127.0.19.71"}, port);
  ASSERT_TRUE(agents.ok());
  ox3::test::cScanThreadGate gate;
  delete form;
  form = new ox3::test::cGatedForm<cCommandForm>(gate, holder, *data, owner);
  gate.shut();
  setRange("127.0.19.60", "127.0.19.61", std::to_string(port), "zoth");
  act(336);
  ASSERT_TRUE(gate.holding(std::chrono::milliseconds(30000)));
  owner.requests.clear();
  setRange("127.0.19.70", "127.0.19.71", std::to_string(port), "zoth");
  act(336);
  EXPECT_TRUE(gate.holding()) << "the Start waited for the scan thread";
  EXPECT_EQ(form->getScan().getThreadState(), ox3::oxThread::thread_running) << "the scan thread was cancelled";
  EXPECT_EQ(texts(14), (std::vector<std::string>{"New search started: the running scan was stopped."}));
  EXPECT_FALSE(fieldsEnabled());
  EXPECT_EQ(data->mScanFirstAddress, "127.0.19.70");

  gate.open();
  ASSERT_TRUE(pumpUntilRecorded(14, "SNMP port scan completed."));
  ASSERT_EQ(data->getFoundDevices().size(), 1u) << "the stopped scan kept an agent, or the new one found none";
  EXPECT_EQ(data->getFoundDevices().front()->getConnectionAsStringWithoutCommunity(),
            "snmp://127.0.19.71:" + std::to_string(port));
  std::vector<std::string> said;
  for (const std::string& text : texts(14))
    if (text.rfind("Reading from ", 0) != 0) said.push_back(text);
  EXPECT_EQ(said, (std::vector<std::string>{"New search started: the running scan was stopped.",
                                            "Staring SNMP port scan ...", "SNMP port scan completed."}));
  EXPECT_TRUE(fieldsEnabled());
  EXPECT_EQ(recorded(150).back().getIntArgument(0), 1);
  EXPECT_EQ(recorded(140).back().getIntArgument(0), 0);
  delete form;
  form = nullptr;
}

// An Interrupt after a Start that waits for a stopped scan drops that
// Start: the stopped scan's end gives the form back, and nothing more is
// scanned.
TEST_F(cZelConnectionsCommandTest, AnInterruptDropsAStartThatWaitsForTheStoppedScan) {
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cScanThreadGate gate;
  delete form;
  form = new ox3::test::cGatedForm<cCommandForm>(gate, holder, *data, owner);
  gate.shut();
  setRange("127.0.19.80", "127.0.19.81", std::to_string(port), "zoth");
  act(336);
  ASSERT_TRUE(gate.holding(std::chrono::milliseconds(30000)));
  act(336);
  owner.requests.clear();
  act(337);
  EXPECT_TRUE(fieldsEnabled());
  gate.open();
  ASSERT_TRUE(pumpUntilRecorded(14, "SNMP port scan interrupted."));
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{150, 140, 14}));
  EXPECT_FALSE(form->getScan().getFlagRunning()) << "the dropped Start scanned";
  EXPECT_TRUE(fieldsEnabled());
  delete form;
  form = nullptr;
}

TEST_F(cZelConnectionsCommandTest, InterruptEnablesTheFieldsAtOnceAndTheEndReportFollows) {
  const uint16_t port = ox3::test::findFreePort();
  setRange("127.0.19.1", "127.0.19.250", std::to_string(port), "zoth");
  act(336);
  ASSERT_FALSE(fieldsEnabled());
  owner.requests.clear();
  act(337);
  EXPECT_TRUE(fieldsEnabled());
  EXPECT_TRUE(owner.requests.empty());
  ASSERT_TRUE(pumpUntilRecorded(14, "SNMP port scan interrupted."));
  EXPECT_EQ(severityOf("SNMP port scan interrupted."), 2);
  EXPECT_EQ(severityOf("SNMP port scan completed."), -1);
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{150, 140, 14}));
}

TEST_F(cZelConnectionsCommandTest, AFormDestroyedDuringAScanStopsItsThreadFirst) {
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cUdpResponders agents({"127.0.19.5"}, port);
  setRange("127.0.19.1", "127.0.19.250", std::to_string(port), "zoth");
  act(336);
  ASSERT_TRUE(ox3::test::gtkPumpUntil([&] { return !agents.requests().empty(); }));
  delete form;
  form = nullptr;
  ox3::test::gtkPumpFor(50);
  EXPECT_TRUE(recorded(236).empty() || data->getFoundDevices().size() == recorded(236).size());
}

}  // namespace
