#include "app/connections/cZelDeviceScanner.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/cZelVirtualWithTreadQueue.h"
#include "devices/ports/cUsbDeviceScan.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "tests/app/connections/connectionsTestSupport.h"
#include "devices/serial/cSerialDevice.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/scan/cSnmpAgentTestSupport.h"
#include "tests/devices/scan/cTtyTreeTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"

namespace {

// The form, keeping the type of every report its queue hands over, so a
// test can wait until the first SNMP read of a found agent is answered.
class cWatchedScannerForm : public ox3::cZelDeviceScanner {
 public:
  using ox3::cZelDeviceScanner::cZelDeviceScanner;
  void executeCallBackActionFromThread(cZelAction& action) {
    reports.push_back(action.type);
    ox3::cZelDeviceScanner::executeCallBackActionFromThread(action);
  }
  size_t count(unsigned type) const { return static_cast<size_t>(std::count(reports.begin(), reports.end(), type)); }
  std::vector<unsigned> reports;
};

using cScannerForm = cZelVirtualWithTreadQueue<cWatchedScannerForm>;
using ox3::test::gtkPumpUntil;

class cZelDeviceScannerTest : public ox3::test::connectionsFixture {
 protected:
  void build() { form = new cScannerForm(holder, *data, owner); }
  void act(unsigned type) {
    cZelAction action(type);
    form->executeAction(action);
  }
  // Types a connection and starts as the page's Start button does.
  void startWith(const std::string& connection) {
    form->getEditor().setText(ox3::cOxString(connection));
    act(336);
  }
  std::vector<std::string> editorEntries() {
    std::vector<std::string> out;
    for (unsigned i = 0; i < form->getEditor().getNumberOfChoices(); ++i)
      out.push_back(form->getEditor().getText(i));
    return out;
  }

  cScannerForm* form = nullptr;  // a child of the holder
};

TEST_F(cZelDeviceScannerTest, OutsideTheTuvoEditionItStartsIdleWithTheSnmpEditor) {
  build();
  EXPECT_EQ(form->getKindChoice(), nullptr);
  EXPECT_EQ(form->getKind(), zel::interface_snmp);
  EXPECT_TRUE(form->getEditor().getFlagShown());
  EXPECT_FALSE(form->getPortChoice().getFlagShown());
  EXPECT_TRUE(form->getFlagEnabled());
  EXPECT_EQ(owner.numbers(), (std::vector<unsigned>{150, 140, 141}));
}

TEST_F(cZelDeviceScannerTest, TheTuvoEditionOffersTheKindsAndEveryChangeEmptiesTheFoundDevices) {
  data->mFlagUsedInSingleDeviceTuvoLvHv = true;
  build();
  ASSERT_NE(form->getKindChoice(), nullptr);
  std::vector<std::string> kinds;
  for (unsigned i = 0; i < form->getKindChoice()->getNumberOfChoices(); ++i)
    kinds.push_back(form->getKindChoice()->getText(i));
  std::vector<std::string> expected{"Network SNMP Connection", "Serial Port SCPI Connection",
                                    "Network SCPI Connection"};
  if (ox3::cUsbDeviceScan(form->getDeviceScan().usbLibraryName).init()) {
    expected.push_back("USB CAN Adapter (125 kb/s)");
    expected.push_back("USB CAN Adapter (250 kb/s)");
  }
  for (const char* k : {"Serial Port CAN Adapter (125 kb/s)", "Serial Port CAN Adapter (250 kb/s)", "Socket CAN"})
    expected.push_back(k);
  EXPECT_EQ(kinds, expected);

  struct {
    unsigned action;
    unsigned kind;
    bool editor;
    const char* firstEntry;
  } cases[] = {{163, 310, false, "Search all serial ports"},
               {161, 300, false, "Search all socket can ports"},
               {167, 46, false, "Search all serial ports"},
               {169, 71, true, nullptr},
               {168, 11, true, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    owner.requests.clear();
    act(c.action);
    EXPECT_EQ(owner.numbers().front(), 234u);
    EXPECT_EQ(form->getKind(), c.kind);
    EXPECT_EQ(form->getEditor().getFlagShown(), c.editor);
    EXPECT_EQ(form->getPortChoice().getFlagShown(), !c.editor);
    if (c.firstEntry != nullptr) {
      EXPECT_EQ(form->getPortChoice().getText(0), c.firstEntry);
    }
  }
  // The user's choice of a kind by its text.
  form->getKindChoice()->setChoice(2);
  ASSERT_TRUE(gtkPumpUntil([&] { return form->getKind() == zel::interface_network_scpi; }));
}

TEST_F(cZelDeviceScannerTest, TheEditorsOfferTheConnectionsUsedBeforeOfTheirKind) {
  data->pushPreviouslyConnectedDevice("snmp://127.0.0.7:161:zoth")
      .pushPreviouslyConnectedDevice("network-scpi://127.0.0.8:5025")
      .pushPreviouslyConnectedDevice("serial:/dev/ttyS3")
      .pushPreviouslyConnectedDevice("network-scpi://127.0.0.9:5025");
  build();
  EXPECT_EQ(editorEntries(), (std::vector<std::string>{"snmp://127.0.0.7:161:zoth"}));
  act(169);
  EXPECT_EQ(editorEntries(), (std::vector<std::string>{"network-scpi://127.0.0.9:5025", "network-scpi://127.0.0.8:5025",
                                                       "network-scpi://192.168.16.221:10001"}));
}

TEST_F(cZelDeviceScannerTest, ADeviceFoundByALoopbackScanIsAddedAndRuns) {
  ox3::cScpiSimulatedServer server;
  build();
  act(169);
  owner.requests.clear();
  startWith(server.connection());
  EXPECT_FALSE(form->getFlagEnabled());
  ASSERT_TRUE(pumpUntilRecorded(15, "Scan complete."));
  EXPECT_TRUE(form->getFlagEnabled());
  const std::vector<cZelAction> added = recorded(236);
  ASSERT_EQ(added.size(), 1u);
  ox3::cDevice* found = data->findCrate(static_cast<unsigned>(added[0].getIntArgument(0)));
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(ox3::cDevice::checkIsSerialNetworkInterface(found->mInterfaceType));
  EXPECT_EQ(texts(14), (std::vector<std::string>{"Found " + found->getDeviceName() + "."}));
  EXPECT_EQ(data->mPreviouslyConnectedDevices.front(), found->getConnectionAsString());

  // Taken under control as the controller does, the device talks to the module.
  ox3::cDevice* controlled = data->appendManagedDevice(*found);
  ASSERT_NE(controlled, nullptr);
  const unsigned before = server.answered();
  ASSERT_TRUE(controlled->deviceVirtualStartReadingOfData());
  EXPECT_TRUE(gtkPumpUntil([&] { return server.answered() > before + 3; }));
  controlled->deviceVirtualStopReadingOfData();
}

// An address nothing listens on is named with the system's reason, as a
// serial port that found nothing is; a range is summed up once.
TEST_F(cZelDeviceScannerTest, AnAddressNoConnectionReachesIsNamedWithItsReason) {
  build();
  act(169);
  owner.requests.clear();
  startWith("network-scpi://127.0.0.1:1");
  ASSERT_TRUE(pumpUntilRecorded(15, "Scan complete."));
  EXPECT_TRUE(recorded(236).empty());
  EXPECT_EQ(texts(14),
            (std::vector<std::string>{"Failed to connect to network-scpi://127.0.0.1:1: 111 - Connection refused."}));
  EXPECT_EQ(recorded(14).at(0).getIntArgument(0), 2);

  owner.requests.clear();
  startWith("network-scpi://127.0.20.*:1");
  ASSERT_TRUE(pumpUntilRecorded(15, "Scan complete.", 60000));
  EXPECT_EQ(texts(14), (std::vector<std::string>{"Nothing found: no module answered at any of the 256 addresses."}));
}

// A serial text typed into the connection field completes nothing there:
// a Start of it scans nothing, and not a byte reaches the port.
TEST_F(cZelDeviceScannerTest, ATypedSerialPortStartsNoScan) {
  ox3::test::cPtyPair pty;
  ASSERT_TRUE(pty.ok());
  ox3::test::cScpiSerialModule module(pty);
  build();
  act(169);
  owner.requests.clear();
  startWith("serial:" + pty.slaveName);
  ox3::test::gtkPumpFor(200);
  EXPECT_TRUE(form->getFlagEnabled());
  EXPECT_FALSE(form->getDeviceScan().getFlagRunning());
  EXPECT_TRUE(recorded(236).empty());
  EXPECT_TRUE(texts(15).empty()) << "a scan ran";
  EXPECT_EQ(texts(14), (std::vector<std::string>{"Scan could not be started: \"serial:" + pty.slaveName +
                                                 "\" names no address to scan."}));
  EXPECT_EQ(form->getKind(), zel::interface_network_scpi);
  EXPECT_TRUE(module.lines().empty()) << "the module was asked";
}

// A Search of a text that completes nothing scans nothing and says one
// line naming what was typed and why; an address of ten characters or
// fewer is read only with its scheme.
TEST_F(cZelDeviceScannerTest, ASearchOfATextThatCompletesNothingSaysWhy) {
  build();
  const struct {
    unsigned kind;
    const char* typed;
    const char* said;
  } cases[] = {
      {168, "127.0.0.10",
       "Scan could not be started: \"127.0.0.10\" is too short to be read as a connection (11 characters at "
       "least): type it with its scheme, as snmp://127.0.0.10."},
      {168, "  127.0.0.1 ",
       "Scan could not be started: \"127.0.0.1\" is too short to be read as a connection (11 characters at "
       "least): type it with its scheme, as snmp://127.0.0.1."},
      {169, "127.0.0.10",
       "Scan could not be started: \"127.0.0.10\" is too short to be read as a connection (11 characters at "
       "least): type it with its scheme, as network-scpi://127.0.0.10."},
      {168, "not an address", "Scan could not be started: \"not an address\" names no address to scan."},
  };
  for (const auto& c : cases) {
    act(c.kind);
    owner.requests.clear();
    startWith(c.typed);
    EXPECT_TRUE(form->getFlagEnabled()) << c.typed;
    EXPECT_FALSE(form->getDeviceScan().getFlagRunning()) << c.typed;
    EXPECT_TRUE(texts(15).empty()) << c.typed << ": a scan ran";
    EXPECT_EQ(texts(14), std::vector<std::string>{c.said}) << c.typed;
  }
}

// Every agent that answers the probe, at one address or in a range, is
// listed as found, said ("Found <name>.") and remembered, whatever its
// first read brings: without an SNMP transport no crate can be told from
// another agent. A first read that fails is said. The community is never
// said.
TEST_F(cZelDeviceScannerTest, ANetworkScanListsEveryAgentThatAnswers) {
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cUdpResponders agents({"127.0.19.71", "127.0.19.72"}, port);
  ASSERT_TRUE(agents.ok());
  build();
  const struct {
    std::string connection;
    std::vector<std::string> addresses;
  } scans[] = {
      {"snmp://127.0.19.71:" + std::to_string(port) + ":hidden-word", {"127.0.19.71"}},
      {"snmp://127.0.19.*:" + std::to_string(port) + ":hidden-word", {"127.0.19.72"}},
  };
  for (const auto& scan : scans) {
    SCOPED_TRACE(scan.connection);
    owner.requests.clear();
    const size_t before = data->getFoundDevices().size();
    startWith(scan.connection);
    ASSERT_TRUE(pumpUntilRecorded(15, "Network scan complete.", 60000));
    const std::vector<cZelAction> listed = recorded(236);
    ASSERT_EQ(listed.size(), scan.addresses.size()) << "an agent answered but is not listed, or one is listed twice";
    std::vector<std::string> said;
    for (size_t i = 0; i < listed.size(); ++i) {
      ox3::cDevice* found = data->findCrate(static_cast<unsigned>(listed[i].getIntArgument(0)));
      ASSERT_NE(found, nullptr);
      const std::string connection = "snmp://" + scan.addresses[i] + ":" + std::to_string(port) + ":hidden-word";
      EXPECT_EQ(found->getConnectionAsString(), connection);
      said.push_back("Found " + found->getDeviceName() + ".");
      said.push_back("Reading from snmp://" + scan.addresses[i] + ":" + std::to_string(port) + " failed.");
      const auto& remembered = data->mPreviouslyConnectedDevices;
      EXPECT_NE(std::find(remembered.begin(), remembered.end(), connection), remembered.end()) << "not remembered";
    }
    ASSERT_TRUE(gtkPumpUntil([&] {
      return form->count(zel::act_snmp_read_failed) + form->count(zel::act_snmp_read_succeeded) ==
             data->getFoundDevices().size();
    }));
    EXPECT_EQ(data->getFoundDevices().size(), before + scan.addresses.size());
    EXPECT_EQ(texts(14), said);
    for (const cZelAction& a : owner.requests)
      for (unsigned i = 0; i < 2; ++i) EXPECT_EQ(a.getStringArgument(i).find("hidden-word"), std::string::npos);
  }
}

// A real agent (snmpd) on 127.0.0.1 answers the scan's probe and is listed;
// its first read, which the SNMP manager without a transport cannot make,
// fails, and that is said.
TEST_F(cZelDeviceScannerTest, ANetworkScanListsARealAgent) {
  if (!ox3::test::haveProgram(ox3::test::kSnmpd)) GTEST_SKIP() << "snmpd is not installed (package snmpd)";
  const uint16_t port = ox3::test::findFreePort();
  ox3::test::cSnmpdAgent agent("127.0.0.1", port, "public");
  ASSERT_TRUE(agent.ok()) << "snmpd did not start";
  build();
  owner.requests.clear();
  startWith("snmp://127.0.0.1:" + std::to_string(port) + ":public");
  ASSERT_TRUE(pumpUntilRecorded(15, "Network scan complete."));
  const std::vector<cZelAction> listed = recorded(236);
  ASSERT_EQ(listed.size(), 1u) << "the agent is not listed";
  ox3::cDevice* found = data->findCrate(static_cast<unsigned>(listed[0].getIntArgument(0)));
  ASSERT_NE(found, nullptr);
  // The first read may have failed already on a loaded machine: its line
  // comes after the one that lists the agent.
  ASSERT_FALSE(texts(14).empty());
  EXPECT_EQ(texts(14).front(), "Found " + found->getDeviceName() + ".");
  ASSERT_TRUE(gtkPumpUntil([&] { return form->count(zel::act_snmp_read_failed) == 1; }));
  const std::string failed = "Reading from snmp://127.0.0.1:" + std::to_string(port) + " failed.";
  EXPECT_EQ(texts(14), (std::vector<std::string>{"Found " + found->getDeviceName() + ".", failed}))
      << "the failed first read was not said";
  EXPECT_EQ(recorded(14).back().getIntArgument(0), 3);
}

// Port 0 is kept by the field and refused by the network scan: the form
// says the scan could not start and why, naming the connection, and stays
// ready.
TEST_F(cZelDeviceScannerTest, AScanOfPortZeroIsRefusedAtOnce) {
  const uint16_t port = ox3::test::findFreePort();
  build();
  owner.requests.clear();
  startWith("snmp://127.0.19.80:0");
  const std::vector<cZelAction> messages = recorded(14);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].getStringArgument(0),
            "Scan could not be started: 0 is no port an agent answers on (snmp://127.0.19.80:0).");
  EXPECT_EQ(messages[0].getIntArgument(0), 3);
  EXPECT_TRUE(form->getFlagEnabled());
  EXPECT_TRUE(recorded(150).empty() || recorded(150).back().getIntArgument(0) == 1) << "the Search button stays greyed";
  ASSERT_TRUE(form->getNetworkScan().scan("snmp://127.0.19.*:" + std::to_string(port) + ":zoth"));
  act(337);
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Network scan interrupted."}));
  // Once its end report is taken, the interrupted scan has said all it says.
  ASSERT_TRUE(gtkPumpUntil([&] { return form->count(zel::act_ip_scan_over) == 1; }));
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Network scan interrupted."}));
}

// A connection the network scan refuses (port 0) starts no scan and leaves
// nothing awaited:
// the end of the scan that follows completes the search and gives the form
// back, time after time.
TEST_F(cZelDeviceScannerTest, AScanThatCannotStartLeavesTheNextOneToComplete) {
  data->mFlagUsedInSingleDeviceTuvoLvHv = true;
  const std::string port = std::to_string(ox3::test::findFreePort());
  build();
  ASSERT_EQ(form->getKind(), zel::interface_snmp);
  for (const char* refused : {"snmp://127.0.0.1:0:public", "snmp://127.0.0.1:0"}) {
    SCOPED_TRACE(refused);
    owner.requests.clear();
    startWith(refused);
    EXPECT_EQ(texts(14), (std::vector<std::string>{
                             "Scan could not be started: 0 is no port an agent answers on (snmp://127.0.0.1:0)."}))
        << "the refusal names the connection without its community";
    EXPECT_TRUE(form->getFlagEnabled());
    owner.requests.clear();
    startWith("snmp://127.0.19.81:" + port + ":public");
    EXPECT_FALSE(form->getFlagEnabled());
    ASSERT_TRUE(pumpUntilRecorded(15, "Network scan complete.", 30000)) << "the scan's end was taken for another's";
    EXPECT_TRUE(form->getFlagEnabled());
    EXPECT_EQ(recorded(150).back().getIntArgument(0), 1) << "the Search button stays greyed";
  }
}

// Counts the opens of one file, as the kernel reports them.
class cOpenCounter {
 public:
  explicit cOpenCounter(const std::string& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) ::inotify_add_watch(fd_, path.c_str(), IN_OPEN);
  }
  ~cOpenCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  // Opens since the last call.
  unsigned take() {
    unsigned count = 0;
    alignas(inotify_event) char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd_, buffer, sizeof buffer)) > 0)
      for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
        ++count;
    return count;
  }

 private:
  int fd_;
};

TEST_F(cZelDeviceScannerTest, TicksListNamesAndOpenPortsOnlyWhenTheNamesChange) {
  ox3::test::cPtyPair first, second;
  ASSERT_TRUE(first.ok() && second.ok());
  const std::filesystem::path a(first.slaveName), b(second.slaveName);
  ox3::test::cTtyTree tree;
  tree.addEntry(a.filename().string(), "serial8250");
  cOpenCounter opensOfA(first.slaveName), opensOfB(second.slaveName);
  ASSERT_TRUE(opensOfA.ok() && opensOfB.ok());
  build();
  tree.pointAt(form->getDeviceScan().portCandidates, a.parent_path().string() + "/");
  act(167);
  // The lookup of the new kind opens the port for its UART test.
  size_t opened = 0;
  ASSERT_TRUE(gtkPumpUntil([&] { return (opened += opensOfA.take()) > 0; }));
  EXPECT_EQ(opened, 1u);
  for (int tick = 0; tick < 5; ++tick) {
    act(276);
    ox3::test::gtkPumpFor(10);
  }
  EXPECT_EQ(opensOfA.take(), 0u) << "unchanged names open nothing";

  // A port of a registered device is never opened, also when it appears.
  auto inUse = std::make_unique<ox3::cSerialDevice>();
  inUse->mInterfaceType = zel::interface_serial_port;
  inUse->mPortName = second.slaveName;
  ASSERT_NE(data->appendManagedDevice(std::move(inUse)), nullptr);
  tree.addEntry(b.filename().string(), "serial8250");
  act(276);
  ox3::test::gtkPumpFor(30);
  EXPECT_EQ(opensOfA.take(), 0u) << "the port in use does not count as a change";
  EXPECT_EQ(opensOfB.take(), 0u);
}

// A connection confirmed before the program has started is kept, and
// scanned at the first tick, when the page takes what the scan says.
TEST_F(cZelDeviceScannerTest, NothingIsSentBeforeTheApplicationHasStartedAndAConfirmedConnectionWaits) {
  data->mFlagStarted = false;
  build();
  act(169);
  startWith("network-scpi://127.0.0.1:1");
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{});
  EXPECT_TRUE(form->getFlagEnabled());
  data->mFlagStarted = true;
  act(276);
  ASSERT_TRUE(pumpUntilRecorded(15, "Scan complete."));
  EXPECT_EQ(texts(14),
            (std::vector<std::string>{"Failed to connect to network-scpi://127.0.0.1:1: 111 - Connection refused."}));
  owner.requests.clear();
  act(276);
  ox3::test::gtkPumpFor(50);
  EXPECT_TRUE(texts(15).empty()) << "the kept connection was scanned twice";
}

}  // namespace

namespace {

// A Search pressed while the scan's probe waits on a silent module stops
// that scan at once, probe and all, and starts its own, as in the bus
// forms: the page is told the Search was taken, the stopped probe says
// nothing of the module, and only the new scan's end completes it.
TEST_F(cZelDeviceScannerTest, ASearchDuringAScanStopsItAndStartsItsOwn) {
  ox3::test::cScpiTcpModule silent(ox3::test::cScpiTcpModule::behaviour::silent);
  const std::string connection = "network-scpi://127.0.0.1:" + std::to_string(silent.port);
  build();
  act(169);
  const auto asked = [&] {
    const std::vector<std::string> lines = silent.lines();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), "*IDN?"));
  };
  const auto querying = [&](size_t before) { return gtkPumpUntil([&] { return asked() > before; }, 30000); };
  startWith(connection);
  ASSERT_TRUE(querying(0));
  owner.requests.clear();
  const size_t before = asked();
  startWith(connection);
  EXPECT_EQ(texts(14), (std::vector<std::string>{"New search started: the running scan was stopped."}));
  ASSERT_TRUE(querying(before)) << "the new scan asks the module";
  ASSERT_TRUE(pumpUntilRecorded(15, "Scan complete.", 60000));
  // The new scan starts at the stopped one's end: both ends are in.
  EXPECT_EQ(form->count(zel::act_device_scan_over), 2u);
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Scan complete."})) << "the old scan's end is no completion";
  const std::vector<std::string> said = texts(14);
  EXPECT_EQ(std::count(said.begin(), said.end(), "Nothing found: no answer from " + connection + "."), 1)
      << testing::PrintToString(said);
  EXPECT_TRUE(form->getFlagEnabled());
}

}  // namespace

namespace {

// A Search pressed while the scan thread is inside its scan, held there as
// a loaded machine may hold it for seconds, returns at once: the window
// waits for no scan thread and cancels none. The stopped scan ends by
// itself once it goes on, keeping nothing of its probe, and only then does
// the new scan start: it finds the module, and its end alone completes the
// search and gives the form back.
TEST_F(cZelDeviceScannerTest, ASearchDuringAScanWaitsForNoThreadAndCancelsNone) {
  ox3::cScpiSimulatedServer server;
  ox3::test::cScanThreadGate gate;
  form = new ox3::test::cGatedForm<cScannerForm>(gate, holder, *data, owner);
  act(169);
  gate.shut();
  startWith(server.connection());
  ASSERT_TRUE(gate.holding(std::chrono::milliseconds(30000)));
  owner.requests.clear();
  startWith(server.connection());
  EXPECT_TRUE(gate.holding()) << "the Search waited for the scan thread";
  EXPECT_EQ(form->getDeviceScan().getThreadState(), ox3::oxThread::thread_running) << "the scan thread was cancelled";
  EXPECT_EQ(texts(14), (std::vector<std::string>{"New search started: the running scan was stopped."}));
  EXPECT_FALSE(form->getFlagEnabled());

  gate.open();
  ASSERT_TRUE(pumpUntilRecorded(15, "Scan complete.", 30000));
  const std::vector<cZelAction> added = recorded(236);
  ASSERT_EQ(added.size(), 1u) << "the stopped scan kept what its probe found, or the new scan found nothing";
  ox3::cDevice* found = data->findCrate(static_cast<unsigned>(added[0].getIntArgument(0)));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(texts(14), (std::vector<std::string>{"New search started: the running scan was stopped.",
                                                 "Found " + found->getDeviceName() + "."}));
  EXPECT_EQ(texts(15), (std::vector<std::string>{"Scan complete."}));
  EXPECT_TRUE(form->getFlagEnabled());
  EXPECT_EQ(recorded(150).back().getIntArgument(0), 1);
  delete form;
  form = nullptr;
}

}  // namespace

namespace {

// Return on a connection while the form's scan runs (held in its thread):
// the connection is not scanned, and a line naming it says why; leaving
// the field with the connection being scanned says nothing. Once the scan
// has ended, Return scans what the field holds.
TEST_F(cZelDeviceScannerTest, AConnectionConfirmedDuringAScanIsNamedAndNotScanned) {
  ox3::cScpiSimulatedServer server;
  ox3::test::cScanThreadGate gate;
  form = new ox3::test::cGatedForm<cScannerForm>(gate, holder, *data, owner);
  act(169);
  gate.shut();
  startWith(server.connection());
  ASSERT_TRUE(gate.holding(std::chrono::milliseconds(30000)));
  owner.requests.clear();
  const std::string other = "network-scpi://127.0.0.1:1";
  form->getEditor().setText(ox3::cOxString(other));
  form->getEditor().handleReturnPressed();
  const std::vector<cZelAction> said = recorded(14);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].getStringArgument(0), "The connection \"" + other +
                                              "\" is not scanned now: a scan still runs; press Return again once "
                                              "it has ended.");
  EXPECT_EQ(said[0].getIntArgument(0), 1);
  owner.requests.clear();
  form->getEditor().setText(ox3::cOxString(server.connection()));
  form->getEditor().handleReturnPressed();
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{});

  gate.open();
  ASSERT_TRUE(pumpUntilRecorded(15, "Scan complete.", 30000));
  ASSERT_EQ(recorded(236).size(), 1u) << "the held scan did not find the module";
  owner.requests.clear();
  form->getEditor().setText(ox3::cOxString(other));
  form->getEditor().handleReturnPressed();
  ASSERT_TRUE(pumpUntilRecorded(15, "Scan complete.", 30000));
  EXPECT_EQ(texts(14), (std::vector<std::string>{"Failed to connect to " + other + ": 111 - Connection refused."}));
  delete form;
  form = nullptr;
}

}  // namespace
