/*
 * Drives the combined device scan over pseudo-terminals, loopback TCP and a fake USB library, and
 * checks the actions it sends and the devices it finds. The interface kind, and where needed the
 * port tree or library name, is set before listing or scanning, which go by it. The scan runs on
 * its own thread, so tests wait for the completed flag before they fetch the devices with
 * getSucceeded(). The recorder is declared ahead of the scan and outlives it; in it, type 16 is
 * progress, 14 a message about a port and 239 the end notice.
 */
#include "devices/scan/cDeviceScan.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "devices/model/cZelMainData.h"
#include "devices/scpi/quarnScpiDevices.h"
#include "tests/devices/cPortHolderTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/cSerialCanAdapterTestSupport.h"
#include "tests/devices/scan/cTtyTreeTestSupport.h"
#include "tests/devices/scpi/scpiTestSupport.h"
#include "tests/support/oxTestLoopback.h"

namespace ox3 {
namespace {

using test::cRecordingCallBack;

// The result is false when the limit passes, so callers assert on it before they read anything the
// scan thread writes. The limit covers probes that wait seconds for an answer.
bool finished(cDeviceScan& scan) {
  return test::eventually([&] { return scan.getFlagCompleted(); }, std::chrono::seconds(30));
}

// Keeps the whole actions in the order they were sent, because the tests also need the percentage
// in the integer argument, which texts(16) leaves out.
std::vector<cZelAction> progressOf(cRecordingCallBack& callBack) {
  std::vector<cZelAction> result;
  for (const cZelAction& action : callBack.all())
    if (action.type == 16) result.push_back(action);
  return result;
}

TEST(cDeviceScanTest, NetworkScpiCandidates) {
  struct cCase {
    const char* target;
    size_t count;
    const char* first;
    const char* last;
  };
  // The wildcard may stand in the second octet as well as the last and runs from 0 to 255. Blanks
  // around address and port are dropped, and "#" marks a hexadecimal port: 13A1 is 4096 + 768 +
  // 160 + 1 = 5025. A target without the prefix, without a port, with a port that is no number or
  // with a host name gives no candidates.
  const cCase cases[] = {
      {"network-scpi://10.1.2.*:5025", 256, "network-scpi://10.1.2.0:5025",
       "network-scpi://10.1.2.255:5025"},
      {"network-scpi://10.*.2.3:5025", 256, "network-scpi://10.0.2.3:5025",
       "network-scpi://10.255.2.3:5025"},
      {"network-scpi:// 10.0.0.1 :#13A1", 1, "network-scpi://10.0.0.1:5025",
       "network-scpi://10.0.0.1:5025"},
      {"10.0.0.1:5025", 0, "", ""},
      {"network-scpi://10.0.0.1", 0, "", ""},
      {"network-scpi://10.0.0.1:port", 0, "", ""},
      {"network-scpi://no.host:5025", 0, "", ""},
  };
  for (const cCase& c : cases) {
    // The stale entry must vanish for refused targets too, or their expected count of 0 would
    // fail.
    std::vector<std::string> candidates{"stale"};
    cDeviceScan::getNetworkScpiCandidates(c.target, candidates);
    ASSERT_EQ(candidates.size(), c.count) << c.target;
    // front() and back() are undefined on an empty vector, so refused targets end here.
    if (c.count == 0) continue;
    EXPECT_EQ(candidates.front(), c.first) << c.target;
    EXPECT_EQ(candidates.back(), c.last) << c.target;
  }
}

// A plain serial kind has no probe: each listed port gets its line only.
TEST(cDeviceScanTest, SerialKindListsAndProbesNothing) {
  test::cTtyTree tree;
  for (const char* name : {"ttyUSB0", "ttyUSB1", "ttyACM0"}) tree.addEntry(name, "ftdi_sio");
  cRecordingCallBack callBack;
  cDeviceScan scan(callBack);
  // The candidates are redirected to the temporary tree before the listing is made, so the result
  // does not depend on the serial ports of the machine running the test.
  tree.pointAt(scan.portCandidates, (tree.root() / "dev").string() + "/");
  scan.expectedInterfaceType = zel::interface_serial_port;
  scan.createListOfAvailableSerialPorts();
  std::vector<std::string> ports;
  EXPECT_TRUE(scan.getAvailableSerialPorts(ports));
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_TRUE(callBack.all().empty()) << "the listing sends nothing";
  ASSERT_TRUE(scan.scan());
  ASSERT_TRUE(finished(scan));
  const std::vector<cZelAction> progress = progressOf(callBack);
  ASSERT_EQ(progress.size(), 4u);
  EXPECT_EQ(progress[0].getStringArgument(0), "Starting serial port scan.");
  // The percentage counts the ports already done and is cut to a whole number: before the third of
  // 3 ports it is 2 * 100 / 3 = 66. It therefore stays below 100 while ports are being tried.
  const long long percentages[] = {0, 33, 66};
  for (size_t i = 0; i < 3; ++i) {
    // Index 0 holds the start text, so port i has its line at i + 1. Comparing with ports[i] ties
    // the scan order to the listing order without fixing what that order is.
    EXPECT_EQ(progress[i + 1].getStringArgument(0),
              "Scanning serial port " + ports[i] + " (" + std::to_string(i + 1) + "/3)");
    EXPECT_EQ(progress[i + 1].getIntArgument(0), percentages[i]);
  }
  EXPECT_EQ(callBack.all().back().type, 239u);
  std::vector<cDevice> found;
  scan.getSucceeded(found);
  EXPECT_TRUE(found.empty());
}

// With nothing to try, the scan must still start, complete and send its end notice. Two of the
// kinds announce themselves with a start text; the other two send no progress at all.
TEST(cDeviceScanTest, KindsWithoutCandidates) {
  struct cCase {
    zel::device_interface_type kind;
    const char* start;  // empty: no start text
  };
  test::cTtyTree empty;
  for (const cCase c : {cCase{zel::interface_socket_can, "Starting socket can port scan."},
                        cCase{zel::interface_network_scpi, "Starting network port scan."},
                        cCase{zel::interface_serial_can, ""}, cCase{zel::interface_snmp, ""}}) {
    cRecordingCallBack callBack;
    cDeviceScan scan(callBack);
    empty.pointAt(scan.portCandidates, "/dev/");
    scan.expectedInterfaceType = c.kind;
    scan.createListOfAvailableSerialPorts();
    std::vector<std::string> ports{"stale"};
    scan.getAvailableSerialPorts(ports);
    EXPECT_TRUE(ports.empty()) << c.kind;
    ASSERT_TRUE(scan.scan());
    ASSERT_TRUE(finished(scan));
    std::vector<std::string> expected;
    // For a kind without start text the expected list stays empty, so any progress line would fail
    // the comparison.
    if (*c.start != 0) expected.push_back(c.start);
    EXPECT_EQ(callBack.texts(16), expected) << c.kind;
    EXPECT_EQ(callBack.all().back().type, 239u);
  }
}

TEST(cDeviceScanTest, ListsUsbAdapters) {
  // The handle is held through the test because dlopen gives back the same instance of a library
  // that is already loaded. The adapter count set through it is therefore the one the scan meets
  // when it loads the library by the same name.
  void* library = ::dlopen(OX_FAKE_USB_LIBRARY, RTLD_NOW);
  ASSERT_NE(library, nullptr);
  auto reset = reinterpret_cast<void (*)(unsigned)>(::dlsym(library, "fake_usb_reset"));
  ASSERT_NE(reset, nullptr);
  reset(2);
  cRecordingCallBack callBack;
  cDeviceScan scan(callBack);
  scan.usbLibraryName = OX_FAKE_USB_LIBRARY;
  scan.expectedInterfaceType = zel::interface_usb_can;
  scan.createListOfAvailableSerialPorts();
  std::vector<std::string> ports;
  scan.getAvailableSerialPorts(ports);
  EXPECT_EQ(ports, (std::vector<std::string>{"PeakCAN-USB_0", "PeakCAN-USB_1"}));
  // A library that cannot be loaded must give an empty list, and the two ports of the earlier
  // listing must not survive in it.
  scan.usbLibraryName = "/nonexistent/libusb.so";
  scan.createListOfAvailableSerialPorts();
  scan.getAvailableSerialPorts(ports);
  EXPECT_TRUE(ports.empty());
  ::dlclose(library);
}

TEST(cDeviceScanWallClockTest, ScpiModuleOnASerialLine) {
  test::cPtyPair line;
  test::cScpiSerialModule module(line);
  cRecordingCallBack callBack;
  cDeviceScan scan(callBack);
  scan.expectedInterfaceType = zel::interface_zav;
  // With a port named, that port is the sole candidate: no listing is made first, and the progress
  // line counts 1/1.
  ASSERT_TRUE(scan.scan(line.slaveName));
  ASSERT_TRUE(finished(scan));
  EXPECT_EQ(callBack.texts(16),
            (std::vector<std::string>{"Starting serial port scan.",
                                      "Scanning serial port \"" + line.slaveName + "\" (1/1)"}));
  std::vector<cDevice> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].mInterfaceType, zel::interface_zav);
  EXPECT_EQ(found[0].mPortName, line.slaveName);
  EXPECT_TRUE(found[0].mFlagFoundByScan);
  // Fetching moves the devices out, so a second call empties the vector that still holds the first
  // result.
  scan.getSucceeded(found);
  EXPECT_TRUE(found.empty());
}

// A serial line on which no SCPI module is found is named with what came
// back: nothing, or an answer no module gives.
TEST(cDeviceScanWallClockTest, ScpiScanSaysPerPortWhatCameBack) {
  test::cPtyPair silent;
  test::cPtyPair garbage;
  ASSERT_TRUE(silent.ok() && garbage.ok());
  // The far end answers each line with three bytes outside ASCII and a proper line end. The probe
  // thus receives a complete answer that it cannot take for an identity, which must be told apart
  // from the timeout on the silent line.
  test::cPtyFarEnd noise(garbage, '\n', [](const std::string&) { return std::string("\xff\x80\xfe\r\n"); });
  const struct {
    const test::cPtyPair& pty;
    std::string text;
  } cases[] = {
      {silent, "Nothing found: no answer from " + silent.slaveName + "."},
      {garbage, "Nothing found on " + garbage.slaveName + ": an answer that is no module's: wrong baud rate?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pty.slaveName);
    cRecordingCallBack callBack;
    cDeviceScan scan(callBack);
    scan.expectedInterfaceType = zel::interface_zav;
    ASSERT_TRUE(scan.scan(c.pty.slaveName));
    ASSERT_TRUE(finished(scan));
    std::vector<cDevice> found;
    scan.getSucceeded(found);
    EXPECT_TRUE(found.empty());
    // Comparing the whole list also proves that a port gets a single message, not one for every
    // attempt.
    EXPECT_EQ(callBack.texts(14), std::vector<std::string>{c.text});
  }
}

// The combined scan tries the port it is given: one this program holds
// already is named as held by this program's own connection, and gets no
// byte; one another program holds is named as that program's.
TEST(cDeviceScanWallClockTest, APortThisProgramHoldsIsNamedAsItsOwn) {
  test::cPtyPair line;
  ASSERT_TRUE(line.ok());
  test::cScpiSerialModule module(line);
  // The descriptor belongs to this same process, which is what makes the scan name the program's
  // own connection as the holder. It stays open until the scan has completed.
  const int held = cSerialPortDevice::openForExclusiveUse(line.slaveName);
  ASSERT_GE(held, 0);
  cRecordingCallBack callBack;
  cDeviceScan scan(callBack);
  scan.expectedInterfaceType = zel::interface_zav;
  ASSERT_TRUE(scan.scan(line.slaveName));
  ASSERT_TRUE(finished(scan));
  // The port has to be free again before the second half, or the other program could not take it
  // and the scan would still find this process as the holder.
  cSerialPortDevice::releaseExclusiveUse(held);
  EXPECT_EQ(callBack.texts(14), (std::vector<std::string>{"Failed to open serial port " + line.slaveName + ".",
                                                          line.slaveName + " is in use by this program's own connection to it"}));
  // The module records the lines that reach it, so an empty record shows that the scan gave up
  // before it wrote its query.
  EXPECT_TRUE(module.lines().empty()) << "a byte reached the port this program holds";

  test::cPortHolder other(line.slaveName, "flock");
  // Without this check a holder that failed to start would leave the port free, and the scan would
  // find the module instead of reporting a conflict.
  ASSERT_TRUE(other.ready) << "the other program did not take the port";
  cRecordingCallBack otherCallBack;
  cDeviceScan otherScan(otherCallBack);
  otherScan.expectedInterfaceType = zel::interface_zav;
  ASSERT_TRUE(otherScan.scan(line.slaveName));
  ASSERT_TRUE(finished(otherScan));
  EXPECT_EQ(otherCallBack.texts(14), (std::vector<std::string>{"Failed to open serial port " + line.slaveName + ".",
                                                               line.slaveName + " is in use by another program"}));
}

// One "*" octet stands for 256 addresses, probed one after the other; only
// the module's address answers.
TEST(cDeviceScanWallClockTest, NetworkScpiWildcard) {
  // Linux routes the whole 127.x.x.x block to the loopback interface. The addresses where nothing
  // listens refuse the connection at once, which keeps 256 probes in a row short.
  test::cScpiTcpModule module;
  const std::string port = std::to_string(module.port);
  cRecordingCallBack callBack;
  cDeviceScan scan(callBack);
  scan.expectedInterfaceType = zel::interface_network_scpi;
  ASSERT_TRUE(scan.scan("network-scpi://127.0.0.*:" + port));
  ASSERT_TRUE(finished(scan));
  const std::vector<cZelAction> progress = progressOf(callBack);
  // One start text and 256 candidate lines make 257, so index n holds the line of candidate n.
  ASSERT_EQ(progress.size(), 257u);
  EXPECT_EQ(progress[1].getStringArgument(0),
            "Scanning SCPI network port \"network-scpi://127.0.0.0:" + port + "\" (1/256)");
  EXPECT_EQ(progress[256].getStringArgument(0),
            "Scanning SCPI network port \"network-scpi://127.0.0.255:" + port + "\" (256/256)");
  // At the last candidate 255 of 256 are done: 255 * 100 / 256 is 99.6, cut to 99.
  EXPECT_EQ(progress[256].getIntArgument(0), 99);
  std::vector<cDevice> found;
  scan.getSucceeded(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].getConnectionAsString(), "network-scpi://127.0.0.1:" + port);
  EXPECT_TRUE(cDevice::checkIsSerialNetworkInterface(found[0].mInterfaceType));
  EXPECT_TRUE(found[0].mFlagFoundByScan);

  cZelMainData registry;
  // The scan hands out plain cDevice values; the registry turns one into an object of the class
  // that fits its interface type. The mark that it was found by a scan has to survive that step.
  cDevice* device = registry.appendFoundDevice(found[0]);
  ASSERT_NE(device, nullptr);
  EXPECT_NE(dynamic_cast<cQuarnScpiNetworkDevice*>(device), nullptr);
  EXPECT_TRUE(device->lockAndGetFlagFoundByScan());
}

// Kind 307 tries 250 kbit/s, then 125 kbit/s, on an adapter whose bus is silent.
TEST(cDeviceScanWallClockTest, SerialCanTriesTheOtherRate) {
  test::cPtyPair line;
  // The adapter acknowledges both rate commands and the opening of the channel but delivers no
  // frame. The probe can therefore finish its set-up at either rate and still has no reason to
  // stop at the first.
  test::cSerialCanAdapterEnd adapter(line, {{"C", "\r"}, {"V", "V1013\r"}, {"N", "NA123\r"},
                                            {"S4", "\r"}, {"S5", "\r"}, {"Z0", "\r"}, {"O", "\r"}});
  cRecordingCallBack callBack;
  cDeviceScan scan(callBack);
  scan.expectedInterfaceType = zel::interface_serial_can;
  ASSERT_TRUE(scan.scan(line.slaveName));
  ASSERT_TRUE(finished(scan));
  std::vector<std::string> rates;
  for (const std::string& command : adapter.commands())
    if (command == "S4" || command == "S5") rates.push_back(command);
  // S5 is the 250 kbit/s setting and S4 the 125 kbit/s one. Filtering out the other commands
  // leaves the order of the attempts, and a repeated attempt would show as an extra entry.
  EXPECT_EQ(rates, (std::vector<std::string>{"S5", "S4"}));
  EXPECT_EQ(callBack.texts(16), std::vector<std::string>{"Scanning serial port " + line.slaveName + " (1/1)"});
  std::vector<cDevice> found;
  scan.getSucceeded(found);
  EXPECT_TRUE(found.empty());
}

TEST(cDeviceScanWallClockTest, InterruptEndsAfterTheCurrentCandidate) {
  cRecordingCallBack callBack;
  cDeviceScan scan(callBack);
  scan.expectedInterfaceType = zel::interface_network_scpi;
  ASSERT_TRUE(scan.scan("network-scpi://127.0.0.*:" + std::to_string(test::freeLoopbackPorts())));
  // The interrupt has to follow scan(), because starting a scan clears an interrupt that was set
  // earlier.
  scan.interrupt();
  ASSERT_TRUE(finished(scan));
  EXPECT_TRUE(scan.getFlagInterrupted());
  // A full run gives 257 lines, the start text and 256 candidates, so fewer prove that the range
  // was cut short. How many fewer depends on timing and is left open.
  EXPECT_LT(progressOf(callBack).size(), 257u);
  EXPECT_EQ(callBack.all().back().type, 239u);
}

}  // namespace
}  // namespace ox3

namespace ox3 {
namespace {

// The combined scan's probes wait seconds on a line that does not answer:
// the serial-to-CAN probe for the adapter's set-up reply, the serial SCPI
// probe for the identity answer. A scan ended in the middle of such a wait
// stops the probe: the thread ends by itself, also within the destructor's
// 100 ms, with its end notice, and the probe asks nothing more.
TEST(cDeviceScanWallClockTest, EndedInTheMiddleOfAQueryTheScanThreadEndsByItself) {
  const struct {
    zel::device_interface_type kind;
    char terminator;
    const char* waitingAfter;  // the query whose wait the end falls into
    const char* closing;       // what a stopped probe may still send
  } cases[] = {{zel::interface_serial_can, '\r', "V", "C"}, {zel::interface_zav, '\n', "*IDN?", ""}};
  for (const auto& c : cases) {
    // Both ways of ending are tried on both probes: the destructor at the end of the inner block,
    // and an explicit endScan() on a scan that lives on.
    for (const bool destroyed : {true, false}) {
      SCOPED_TRACE(std::string(c.waitingAfter) + (destroyed ? ", destroyed" : ", ended"));
      test::cPtyPair line;
      std::mutex mutex;
      std::vector<std::string> queries;
      // The far end appends queries on its own thread while the test looks on, so the list is
      // copied under the mutex and searched outside it.
      const auto heard = [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        return queries;
      };
      test::cPtyFarEnd silent(line, c.terminator, [&](const std::string& text) {
        // Line ends of either kind around a query.
        std::string query = text;
        // A terminator of the other kind can stay attached to the text, for example a '\n' in
        // front of a query that ends in '\r'. Without the removal the exact comparisons with "V"
        // or "*IDN?" would miss.
        std::erase_if(query, [](char ch) { return ch == '\r' || ch == '\n'; });
        const std::lock_guard<std::mutex> lock(mutex);
        if (!query.empty()) queries.push_back(query);
        // An empty reply sends nothing back, so the probe stays in its wait until it is ended.
        return std::string();
      });
      cRecordingCallBack callBack;
      {
        // The inner block ends the scan's life before the actions are counted. For the destroyed
        // case its closing brace is the very step under test.
        cDeviceScan scan(callBack);
        scan.expectedInterfaceType = c.kind;
        ASSERT_TRUE(scan.scan(line.slaveName));
        // The query must have arrived before the scan is ended; otherwise the end could fall ahead
        // of the wait, and the test would pass without exercising it.
        ASSERT_TRUE(test::eventually([&] {
          const std::vector<std::string> lines = heard();
          return std::find(lines.begin(), lines.end(), c.waitingAfter) != lines.end();
        }, std::chrono::seconds(30)));
        if (!destroyed) {
          scan.endScan(cDeviceScan::kEndLimitMs);
          // A joined state means that the thread returned by itself within the limit, which a
          // cancelled thread would not show.
          EXPECT_EQ(scan.getThreadState(), oxThread::thread_joined) << "not cancelled";
          std::vector<cDevice> found;
          scan.getSucceeded(found);
          EXPECT_TRUE(found.empty());
        }
      }
      const std::vector<unsigned> types = callBack.types();
      // The end notice is the last thing a scan thread sends, so exactly one shows that it ran to
      // its end and was not cut off.
      EXPECT_EQ(std::count(types.begin(), types.end(), 239u), 1) << "the thread was cancelled";
      EXPECT_TRUE(callBack.texts(14).empty()) << "a stopped probe found nothing to say";
      // Everything the probe sent reaches the far end before a mark written behind it.
      const std::string mark = std::string("<all written>") + c.terminator;
      ASSERT_EQ(::write(line.slaveFd, mark.data(), mark.size()), static_cast<ssize_t>(mark.size()));
      // The handler strips line ends before it stores a query, so the mark is looked up without
      // its terminator.
      const std::string marked = mark.substr(0, mark.size() - 1);
      ASSERT_TRUE(test::eventually([&] {
        const std::vector<std::string> lines = heard();
        return std::find(lines.begin(), lines.end(), marked) != lines.end();
      }, std::chrono::seconds(30))) << "the far end never read the mark";
      const std::vector<std::string> lines = heard();
      const auto at = std::find(lines.begin(), lines.end(), c.waitingAfter);
      const auto end = std::find(lines.begin(), lines.end(), marked);
      // The mark must lie behind the query, which also makes at + 1 to end a valid range.
      ASSERT_LT(at, end);
      // Between query and mark only the closing command may appear: "V", "C", mark passes, while
      // "V", "N", mark fails. The SCPI probe has an empty closing text, and empty queries are not
      // stored, so there anything in between counts as going on.
      const bool wentOn = std::any_of(at + 1, end, [&](const std::string& query) { return query != c.closing; });
      EXPECT_FALSE(wentOn) << "the stopped probe went on: " << testing::PrintToString(lines);
    }
  }
}

}  // namespace
}  // namespace ox3
