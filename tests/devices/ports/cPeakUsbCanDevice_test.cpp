/*
 * Drives the PEAK USB adapter classes against a fake USB library. Both the fixture's cFakeUsb and
 * the object under test load that library from the same path and so share one set of its state:
 * the test sets up devices, failures and queued messages on one side, and reads back the recorded
 * calls and transfers on the other. The tests climb from counting devices through opening one USB
 * device to the adapter's commands and its packing and decoding of CAN records. The state outlives
 * a test, so each one begins with a reset.
 */
#include "devices/ports/cPeakUsbCanDevice.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "base/cOxPlugin.h"
#include "devices/ports/cUsbDeviceScan.h"
#include "devices/ports/usbLibrary.h"
#include "tests/devices/ports/canFrameTestSupport.h"
#include "tests/support/oxTestLoggerSink.h"

namespace ox3 {
namespace {

using bytes = std::vector<uint8_t>;
using test::makeFrame;

// The control side of the stand-in USB library (tests/devices/data).
class cFakeUsb {
 public:
  // When the library cannot be loaded the pointers stay null, and calling one would crash; SetUp
  // therefore checks ready() before its first call.
  cFakeUsb() {
    if (!library.load(OX_FAKE_USB_LIBRARY, RTLD_NOW)) return;
    resolve("fake_usb_reset", reset);
    resolve("fake_usb_add_device", addDevice);
    resolve("fake_usb_fail", fail);
    resolve("fake_usb_set_kernel_driver_active", setKernelDriverActive);
    resolve("fake_usb_set_configuration", setConfiguration);
    resolve("fake_usb_set_bitrate_word", setBitRateWord);
    resolve("fake_usb_bitrate_word", bitRateWord);
    resolve("fake_usb_bus_on", busOn);
    resolve("fake_usb_queue", queue);
    resolve("fake_usb_take_calls", takeCalls);
    resolve("fake_usb_sent_count", sentCount);
    resolve("fake_usb_sent", sentAt);
    resolve("fake_usb_last_timeout", lastTimeout);
    resolve("fake_usb_open_contexts", openContexts);
    resolve("fake_usb_open_handles", openHandles);
    resolve("fake_usb_open_lists", openLists);
  }

  bool ready() const { return library.isLoaded() && openLists != nullptr; }

  // Taking the calls empties the library's log, so a second call returns only what came in
  // between. Keep the text in a variable when more than one check needs it.
  std::string calls() {
    std::vector<char> text(8192);
    takeCalls(text.data(), static_cast<int>(text.size()));
    return text.data();
  }

  // Every out transfer so far: endpoint and bytes.
  std::vector<std::pair<unsigned, bytes>> sent() {
    std::vector<std::pair<unsigned, bytes>> result;
    for (int i = 0; i < sentCount(); ++i) {
      unsigned endpoint = 0;
      // 64 bytes hold the largest transfer used here, a data message; commands are 16 bytes, so
      // the result is cut to the length the library reports.
      bytes data(64);
      const int length = sentAt(i, &endpoint, data.data(), static_cast<int>(data.size()));
      data.resize(static_cast<size_t>(length));
      result.emplace_back(endpoint, data);
    }
    return result;
  }

  // Messages always arrive as 64 bytes, so short test data is filled up with zeros. Endpoint 0x82
  // is the data input: in USB the bit 0x80 marks the direction towards the host.
  void queueData(const bytes& message) {
    bytes full = message;
    full.resize(64, 0);
    queue(0x82, full.data(), static_cast<int>(full.size()));
  }

  // The argument is the number of adapters attached after the reset.
  void (*reset)(unsigned) = nullptr;
  // Vendor, product, and a flag that is 1 for a device whose descriptor cannot be read.
  void (*addDevice)(unsigned, unsigned, int) = nullptr;
  // The name of the call, the result it should give, and how many calls still succeed before that:
  // with 3 the fourth call is the first to fail.
  void (*fail)(const char*, int, int) = nullptr;
  void (*setKernelDriverActive)(int) = nullptr;
  void (*setConfiguration)(int) = nullptr;
  void (*setBitRateWord)(unsigned) = nullptr;
  unsigned (*bitRateWord)() = nullptr;
  int (*busOn)() = nullptr;
  void (*queue)(unsigned, const unsigned char*, int) = nullptr;
  void (*takeCalls)(char*, int) = nullptr;
  int (*sentCount)() = nullptr;
  int (*sentAt)(int, unsigned*, unsigned char*, int) = nullptr;
  unsigned (*lastTimeout)() = nullptr;
  int (*openContexts)() = nullptr;
  int (*openHandles)() = nullptr;
  int (*openLists)() = nullptr;

 private:
  template <typename Function>
  void resolve(const char* name, Function& function) {
    // The signature comes from the member passed in, and nothing checks it against the library, so
    // a declaration above has to match the exported function exactly.
    function = reinterpret_cast<Function>(library.getSymbol(name));
  }

  // The pointers lead into this library, so it must stay loaded for as long as they are called.
  cOxPlugin library;
};

// A 16-byte command as the adapter receives it.
bytes command(bytes head) {
  head.resize(16, 0);
  return head;
}

std::pair<unsigned, bytes> onCommandEndpoint(bytes head) {
  return {0x01, command(std::move(head))};
}

// Gives each test a library with one attached adapter and an empty record of calls and transfers.
class PeakUsbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fake.ready()) << OX_FAKE_USB_LIBRARY;
    fake.reset(1);
  }

  // The adapter opened at 250 kbit/s with nothing sent or called so far.
  void openAdapter(cPeakUsbCanDevice& port) {
    ASSERT_TRUE(port.openCan("PeakCAN-USB_0", 250000));
    // Opening sends commands of its own; without this reset they would stand in front of those a
    // test wants to see.
    fake.reset(1);
  }

  cFakeUsb fake;
};

// ---- loading the library and counting devices ----

TEST_F(PeakUsbTest, UnusableLibraryMakesEveryOperationFailQuietly) {
  // Missing file; a library without the entry points; a failing init.
  for (const char* name : {"/nonexistent/libusb-1.0.so.0", "libm.so.6", OX_FAKE_USB_LIBRARY}) {
    SCOPED_TRACE(name);
    fake.reset(1);
    // This matters only for the third name, the one library that has a libusb_init to fail. The
    // first two names fail earlier, at loading and at resolving the entry points.
    fake.fail("libusb_init", usbLibrary::result_other, 0);
    cPeakUsbCanDevice port(name);
    EXPECT_FALSE(port.init());
    EXPECT_FALSE(port.scan());
    // A count of 0 therefore does not tell a missing library from a missing adapter; scan() and
    // init() do report the failure.
    EXPECT_EQ(port.findPeakCanUsb(), 0u);
    EXPECT_FALSE(port.openCan("PeakCAN-USB_0", 250000));
    EXPECT_FALSE(port.checkIsOpen());
  }
  EXPECT_EQ(fake.openContexts(), 0);
}

TEST_F(PeakUsbTest, CountsAdaptersByVendorAndProductAndReleasesEveryList) {
  fake.reset(2);
  // It has the same vendor and product as the two adapters from the reset, yet the count below
  // stays at 2.
  fake.addDevice(0x0C72, 0x000C, 1);  // descriptor cannot be read: skipped
  fake.addDevice(0x0C72, 0x0001, 0);
  {
    cUsbDeviceScan scan(OX_FAKE_USB_LIBRARY);
    EXPECT_EQ(scan.findPeakCanUsb(), 2u);
    EXPECT_EQ(scan.findDevice(0x0C72, 0x0001), 1u);
    EXPECT_EQ(scan.findDevice(0x1D6B, 0x0002), 1u);
    EXPECT_EQ(scan.findDevice(0x1234, 0x5678), 0u);
    EXPECT_TRUE(scan.scan());
    // Several counts have run by now and each took a device list, so one that is not given back
    // would show up here. The context, by contrast, stays open until the scan object goes.
    EXPECT_EQ(fake.openLists(), 0);
    EXPECT_EQ(fake.openContexts(), 1);
    fake.fail("libusb_get_device_list", usbLibrary::result_no_mem, 0);
    EXPECT_EQ(scan.findPeakCanUsb(), 0u);
    EXPECT_FALSE(scan.scan());
  }
  EXPECT_EQ(fake.openContexts(), 0);
  const std::string calls = fake.calls();
  // One context for the object's life, with the library's message level 3.
  EXPECT_EQ(calls.rfind("libusb_init\nlibusb_set_debug 3\nlibusb_free_device_list 1\n", 0), 0u)
      << calls;
  // The search starts at position 1 to step over the init at the very beginning; another one
  // anywhere later means a second context was opened.
  EXPECT_EQ(calls.find("libusb_init", 1), std::string::npos) << calls;
}

TEST(UsbLibrary, SystemLibraryExportsEveryEntryPointThePortsUse) {
  cOxPlugin library;
  // Uses the machine's real library, and only resolves names without calling into it. Where it is
  // not installed the test is skipped, not failed.
  if (!library.loadSystemLibrary(usbLibrary::kDefaultLibraryName, RTLD_LAZY)) {
    GTEST_SKIP() << "no " << usbLibrary::kDefaultLibraryName << " on this machine";
  }
  usbLibrary::entryPoints points;
  EXPECT_TRUE(usbLibrary::resolveEntryPoints(library, points));
  EXPECT_NE(points.bulkTransfer, nullptr);
}

// ---- one USB device ----

TEST(UsbDeviceNames, AdapterNamesAndNumbers) {
  EXPECT_EQ(cUsbDevice::getPeakCanUsbDeviceName(0), "PeakCAN-USB_0");
  EXPECT_EQ(cUsbDevice::getPeakCanUsbDeviceName(12), "PeakCAN-USB_12");
  // A leading zero is refused, so each adapter number has just one spelling, and 4294967296 is
  // 2^32, one more than fits the 32-bit number.
  struct {
    const char* name;
    bool accepted;
    unsigned number;
  } const cases[] = {
      {"PeakCAN-USB_0", true, 0},      {"PeakCAN-USB_12", true, 12},
      {"PeakCAN-USB_012", false, 0},   {"PeakCAN-USB_", false, 0},
      {"PeakCAN-USB", false, 0},       {"PeakCAN-USB_-1", false, 0},
      {"PeakCAN-USB_#1", false, 0},    {"PeakCAN-USB_ 1", false, 0},
      {"Other_1", false, 0},           {"PeakCAN-USB_4294967296", false, 0},
      {"peakcan-usb_1", false, 0},     {"PeakCAN-USB_1_2", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 77 is an answer no row expects; finding it again after a refusal shows that the output was
    // not touched.
    unsigned number = 77;
    EXPECT_EQ(cUsbDevice::getPeakCanUsbDeviceNumber(c.name, number), c.accepted);
    EXPECT_EQ(number, c.accepted ? c.number : 77u);
  }
}

TEST(UsbDeviceResults, TextsErrorCountAndLostFlag) {
  // Of the listed results only -3, -4 and -5 mark the device as lost. A code without a text of its
  // own is named by its number.
  struct {
    int result;
    const char* text;
    bool lost;
  } const cases[] = {
      {-1, "cUsbDevice (libusb_open) : io error.", false},
      {-3, "cUsbDevice (libusb_open) : the user has insufficient permissions.", true},
      {-4, "cUsbDevice (libusb_open) : the device has been disconnected.", true},
      {-5, "cUsbDevice (libusb_open) : the item does not exist.", true},
      {-6, "cUsbDevice (libusb_open) : interface is currently claimed.", false},
      {-11, "cUsbDevice (libusb_open) : memory allocation failure.", false},
      {-12, "cUsbDevice (libusb_open) : operation not supported or unimplemented on this platform.",
       false},
      {-7, "cUsbDevice (libusb_open) : error code -7", false},
      {-99, "cUsbDevice (libusb_open) : error code -99", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    // A new device for each row, so that the lost flag of one result cannot colour the next.
    // Turning results into text needs no library, hence the path that does not exist.
    cUsbDevice device("/nonexistent");
    EXPECT_EQ(device.getRC("libusb_open", c.result), c.text);
    EXPECT_EQ(device.getRC("libusb_open", c.result), c.text);
    // Each failing result raises the count, also when it repeats the last one; a result of 0
    // further down gives an empty text and sets the count back to zero.
    EXPECT_EQ(device.getErrorCount(), 2);
    EXPECT_EQ(device.checkDeviceIsLost(), c.lost);
    EXPECT_EQ(device.getRC("libusb_open", 0), "");
    EXPECT_EQ(device.getErrorCount(), 0);
  }
  test::oxTestLoggerSink log;
  cUsbDevice device("/nonexistent");
  device.setLoggerCallBack(&log);
  device.printRC(-1);
  // A result of 0 logs nothing, which is why one message is expected after two calls.
  device.printRC("libusb_close", 0);
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_TRUE(log.has(3, "USB : cUsbDevice () : io error."));
}

TEST_F(PeakUsbTest, OpenWalksTheStepsAndCloseUndoesThem) {
  fake.reset(2);
  // With a kernel driver active, opening has to detach it and closing has to attach it again; the
  // two expected call lists contain both steps.
  fake.setKernelDriverActive(1);
  fake.setConfiguration(1);
  test::oxTestLoggerSink log;
  cUsbDevice device(OX_FAKE_USB_LIBRARY);
  device.setLoggerCallBack(&log);

  // The arguments are adapter 1, counted from zero among the matching devices, then interface 0
  // and configuration 1.
  ASSERT_TRUE(device.openPeakCanUsb(1, 0, 1));
  EXPECT_TRUE(device.checkIsOpen());
  EXPECT_EQ(device.getInterface(), 0);
  // Device 2 is the second adapter, behind the hub.
  EXPECT_EQ(fake.calls(),
            "libusb_init\nlibusb_set_debug 3\nlibusb_open 2\nlibusb_free_device_list 1\n"
            "libusb_reset_device\nlibusb_get_configuration\nlibusb_set_configuration 1\n"
            "libusb_kernel_driver_active 0\nlibusb_detach_kernel_driver 0\n"
            "libusb_claim_interface 0\n");
  EXPECT_EQ(fake.openLists(), 0);
  for (const char* text : {"USB: opening connection.", "USB: resetting connection.",
                           "USB: claiming interface."}) {
    EXPECT_TRUE(log.has(1, text)) << text;
  }

  device.closeDevice();
  EXPECT_FALSE(device.checkIsOpen());
  EXPECT_EQ(device.getInterface(), -1);
  // The order reverses the opening: the interface is released before the kernel driver is
  // attached, since the driver cannot take an interface that is still claimed, and the handle is
  // closed last because both steps need it.
  EXPECT_EQ(fake.calls(),
            "libusb_release_interface 0\nlibusb_attach_kernel_driver 0\nlibusb_close 2\n");
  EXPECT_TRUE(log.has(1, "USB: closing connection."));
  EXPECT_EQ(fake.openHandles(), 0);

  // A second close finds nothing open and makes no library call, so the interface is not released
  // twice.
  device.closeDevice();
  EXPECT_EQ(fake.calls(), "");
}

TEST_F(PeakUsbTest, OpeningReportsFailuresAndLeavesNoHandleBehind) {
  // The column opens draws the line: a failing libusb_open or claim ends the opening, while reset,
  // detach and set configuration may fail and are only logged.
  struct {
    const char* call;
    int result;
    bool opens;
    bool lost;
    const char* message;
  } const cases[] = {
      {"libusb_open", -3, false, true,
       "USB : cUsbDevice (libusb_open) : the user has insufficient permissions."},
      {"libusb_claim_interface", -6, false, false,
       "USB : cUsbDevice (libusb_claim_interface) : interface is currently claimed."},
      {"libusb_claim_interface", -4, false, true,
       "USB : cUsbDevice (libusb_claim_interface) : the device has been disconnected."},
      // Failures before the claim are reported and the opening goes on.
      {"libusb_reset_device", -5, true, false,
       "USB : cUsbDevice (libusb_reset_device) : the item does not exist."},
      {"libusb_detach_kernel_driver", -12, true, false,
       "USB : cUsbDevice (libusb_detach_kernel_driver) : operation not supported or "
       "unimplemented on this platform."},
      {"libusb_set_configuration", -1, true, false,
       "USB : cUsbDevice (libusb_set_configuration) : io error."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    fake.reset(1);
    fake.setKernelDriverActive(1);
    // A skip of 0 makes the very first call of that name fail.
    fake.fail(c.call, c.result, 0);
    test::oxTestLoggerSink log;
    cUsbDevice device(OX_FAKE_USB_LIBRARY);
    device.setLoggerCallBack(&log);
    EXPECT_EQ(device.openPeakCanUsb(0, 0, 1), c.opens);
    EXPECT_EQ(device.checkIsOpen(), c.opens);
    EXPECT_TRUE(log.has(3, c.message));
    // A claimed interface starts the error count afresh; a failed opening
    // leaves its count and lost flag for the owner.
    EXPECT_EQ(device.getErrorCount(), c.opens ? 0 : 1);
    // The -5 from libusb_reset_device would mark the device as lost, as the table of results
    // shows, but the claim that succeeds after it clears the flag. After a failed claim with -4
    // the flag remains.
    EXPECT_EQ(device.checkDeviceIsLost(), c.lost);
    device.closeDevice();
    EXPECT_EQ(fake.openHandles(), 0);
    EXPECT_EQ(fake.openLists(), 0);
  }

  // A driver detached for a claim that then failed is given back at once.
  fake.reset(1);
  fake.setKernelDriverActive(1);
  fake.fail("libusb_claim_interface", -6, 0);
  cUsbDevice device(OX_FAKE_USB_LIBRARY);
  EXPECT_FALSE(device.openPeakCanUsb(0, 0, 1));
  const std::string calls = fake.calls();
  EXPECT_NE(calls.find("libusb_claim_interface 0\nlibusb_attach_kernel_driver 0\nlibusb_close 1\n"),
            std::string::npos)
      << calls;

  // Asking for an adapter beyond the attached ones opens nothing.
  EXPECT_FALSE(device.openPeakCanUsb(1, 0, 1));
  EXPECT_EQ(fake.openHandles(), 0);
}

TEST_F(PeakUsbTest, TransfersNeedAnOpenDevice) {
  test::oxTestLoggerSink log;
  cUsbDevice device(OX_FAKE_USB_LIBRARY);
  device.setLoggerCallBack(&log);
  unsigned char buffer[16] = {};
  // Without an open device both directions return false before they reach the library, and they do
  // so without a log message.
  EXPECT_FALSE(device.writeData(1, buffer, sizeof(buffer)));
  EXPECT_FALSE(device.readData(1, buffer, sizeof(buffer)));
  EXPECT_EQ(fake.sentCount(), 0);
  EXPECT_TRUE(log.messages.empty());
}

// ---- the PEAK adapter ----

TEST_F(PeakUsbTest, OpenPutsTheBusOnAndCloseGivesTheEarlierBitRateBack) {
  fake.setBitRateWord(0x0014);  // the adapter was left at 1 Mbit/s
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  ASSERT_TRUE(port.openCan("PeakCAN-USB_0", 125000));
  EXPECT_EQ(fake.busOn(), 1);
  // The word for 125 kbit/s is 0x031C. It travels low byte first, as 1C 03 in the fourth command
  // below.
  EXPECT_EQ(fake.bitRateWord(), 0x031Cu);
  const std::vector<std::pair<unsigned, bytes>> opening = {
      onCommandEndpoint({0x01, 0x01}),       // read bit rate
      onCommandEndpoint({0x03, 0x02, 0x00}),  // bus off
      onCommandEndpoint({0x09, 0x02, 0x00, 0x01}),
      onCommandEndpoint({0x01, 0x02, 0x1C, 0x03}),  // 125 kbit/s
      onCommandEndpoint({0x03, 0x02, 0x01}),        // bus on
  };
  // The order counts: the old rate is read before it is overwritten, and the bus is off while the
  // rate changes and on again only at the end.
  EXPECT_EQ(fake.sent(), opening);
  EXPECT_EQ(fake.lastTimeout(), static_cast<unsigned>(cUsbDevice::kTransferTimeoutMs));

  fake.reset(1);
  // The reset has wiped the library's record, so the 14 00 expected below can only come from what
  // the port remembered at opening. The bus stays off afterwards, as no bus-on command follows.
  port.closeCan();
  const std::vector<std::pair<unsigned, bytes>> closing = {
      onCommandEndpoint({0x03, 0x02, 0x00}),
      onCommandEndpoint({0x09, 0x02, 0x00, 0x01}),
      onCommandEndpoint({0x01, 0x02, 0x14, 0x00}),
  };
  EXPECT_EQ(fake.sent(), closing);
  EXPECT_FALSE(port.checkIsOpen());
  EXPECT_EQ(fake.openHandles(), 0);

  fake.reset(1);
  port.closeCan();
  EXPECT_EQ(fake.sentCount(), 0);
  EXPECT_EQ(fake.calls(), "");
}

TEST_F(PeakUsbTest, OpeningTwiceClosesTheFirstConnection) {
  fake.setBitRateWord(0x001C);
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  ASSERT_TRUE(port.openCan(0u, 250000));
  // Closing the first connection writes 0x001C back before this opening reads the rate. Otherwise
  // it would take the 0x011C set by the first opening for the adapter's earlier rate, and give
  // that back at the end.
  ASSERT_TRUE(port.openCan(0u, 125000));
  EXPECT_EQ(fake.openHandles(), 1);
  port.closeCan();
  // The rate found before the first opening is the one given back.
  EXPECT_EQ(fake.bitRateWord(), 0x001Cu);
}

TEST_F(PeakUsbTest, FailedOpeningLeavesThePortClosed) {
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  // The leading zero makes this name invalid, while the next one is a valid name for an adapter
  // that is not there. Neither gets as far as a transfer.
  EXPECT_FALSE(port.openCan("PeakCAN-USB_01", 250000));
  EXPECT_FALSE(port.openCan("PeakCAN-USB_1", 250000));  // only adapter 0 is attached
  EXPECT_EQ(fake.sentCount(), 0);

  // Read bit rate, bus off and after-bus-off go through; setting the rate
  // fails. Then the same with bus on failing.
  for (int skip : {3, 4}) {
    SCOPED_TRACE(skip);
    fake.reset(1);
    fake.fail("libusb_bulk_transfer_out", usbLibrary::result_io, skip);
    EXPECT_FALSE(port.openCan("PeakCAN-USB_0", 250000));
    EXPECT_FALSE(port.checkIsOpen());
    // The device itself was already open when the command failed, so the port has to give the
    // handle back.
    EXPECT_EQ(fake.openHandles(), 0);
  }
}

TEST_F(PeakUsbTest, BitRateWords) {
  struct {
    unsigned bitRate;
    unsigned word;
  } const table[] = {
      {5000, 0x7F7F},   {10000, 0x672F},  {20000, 0x532F},  {50000, 0x472F},  {100000, 0x432F},
      {125000, 0x031C}, {250000, 0x011C}, {500000, 0x001C}, {1000000, 0x0014},
  };
  test::oxTestLoggerSink log;  // outlives the port, which logs when it closes
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  openAdapter(port);
  for (const auto& entry : table) {
    SCOPED_TRACE(entry.bitRate);
    ASSERT_TRUE(port.setBitrate(entry.bitRate));
    EXPECT_EQ(fake.bitRateWord(), entry.word);
    unsigned readBack = 0;
    // Each word is read back through the port too, which checks the table in both directions.
    ASSERT_TRUE(port.getBitrate(readBack));
    EXPECT_EQ(readBack, entry.bitRate);
  }

  // Other values go as their low 16 bits; unknown words come back as such.
  fake.reset(1);
  // Only 0x4585 of the value is left, sent as 85 45. The call still reports success, so a caller
  // gets no sign that the rate is not in the table.
  ASSERT_TRUE(port.setBitrate(83333));  // 0x14585
  EXPECT_EQ(fake.sent().at(0), onCommandEndpoint({0x01, 0x02, 0x85, 0x45}));
  fake.setBitRateWord(0x1234);
  unsigned readBack = 0;
  ASSERT_TRUE(port.getBitrate(readBack));
  // 4660 is 0x1234: an unknown word is returned as the number itself and not as a bit rate.
  EXPECT_EQ(readBack, 4660u);

  // No answer from the adapter: a command's answer that does not come in
  // time is a failure, unlike an idle data stream.
  port.setLoggerCallBack(&log);
  for (int result : {usbLibrary::result_io, usbLibrary::result_timeout}) {
    fake.fail("libusb_bulk_transfer_in", result, 0);
    // Set to 99 so that the 0 expected after the failure must have been written by getBitrate.
    readBack = 99;
    EXPECT_FALSE(port.getBitrate(readBack));
    EXPECT_EQ(readBack, 0u);
  }
  EXPECT_TRUE(log.has(3, "USB : cUsbDevice (libusb_bulk_transfer) : io error."));
  EXPECT_TRUE(log.has(3, "USB : cUsbDevice (libusb_bulk_transfer) : error code -7"));
}

TEST_F(PeakUsbTest, BusAndSilentModeCommands) {
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  openAdapter(port);
  EXPECT_TRUE(port.silentOn(true));
  EXPECT_TRUE(port.silentOn(false));
  EXPECT_TRUE(port.switchOn());
  // Silent mode and bus on differ in the second byte, 3 against 2, and the third byte switches on
  // or off.
  const std::vector<std::pair<unsigned, bytes>> sent = {
      onCommandEndpoint({0x03, 0x03, 0x01}),
      onCommandEndpoint({0x03, 0x03, 0x00}),
      onCommandEndpoint({0x03, 0x02, 0x01}),
  };
  EXPECT_EQ(fake.sent(), sent);

  // Without the bus-off command the after-bus-off one is not sent.
  fake.reset(1);
  fake.fail("libusb_bulk_transfer_out", usbLibrary::result_no_device, 0);
  EXPECT_FALSE(port.switchOff());
  // Failed transfers are not counted as sent. A 0 means that the first command failed and the
  // second was not tried.
  EXPECT_EQ(fake.sentCount(), 0);
  EXPECT_TRUE(port.checkDeviceIsLost());
}

TEST_F(PeakUsbTest, WritingOneFrameFillsOneMessage) {
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  openAdapter(port);
  ASSERT_TRUE(port.writeCanRaw(makeFrame(0x123, {0xAA, 0xBB})));
  ASSERT_TRUE(port.writeCanRaw(makeFrame(0x7FF, {})));
  const auto sent = fake.sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].first, 0x02u);
  bytes first(64, 0);
  // Byte 0 is 0, then come the number of records and the record itself: length 2, the identifier,
  // and two data bytes. The identifier is shifted left by 5 and sent low byte first: 0x123 << 5 =
  // 0x2460, giving 60 24.
  const bytes head = {0x00, 0x01, 0x02, 0x60, 0x24, 0xAA, 0xBB};
  std::copy(head.begin(), head.end(), first.begin());
  first[63] = 1;  // the counter, raised for this message
  EXPECT_EQ(sent[0].second, first);
  // 0x7FF << 5 = 0xFFE0.
  EXPECT_EQ(bytes(sent[1].second.begin(), sent[1].second.begin() + 5),
            (bytes{0x00, 0x01, 0x00, 0xE0, 0xFF}));
  // The counter goes up by one with each message, so the second one carries 2.
  EXPECT_EQ(sent[1].second[63], 2);
}

TEST_F(PeakUsbTest, WritingAListPacksRecordsUntilAMessageIsFull) {
  struct {
    unsigned frames;
    unsigned length;
    // A record takes 3 bytes plus its data, and a message is closed before it is filled to the
    // last byte. Sixteen records of 3 bytes end at byte 50 and seven records of 7 bytes at byte
    // 51; one more of either would still fit in front of the counter, yet it goes into the next
    // message. Four records of 11 bytes end at byte 46, and there a fifth is added.
    bytes recordsPerMessage;
  } const cases[] = {
      {6, 8, {5, 1}},       // records of 11 bytes
      {5, 8, {5}},
      {20, 0, {16, 4}},     // records of 3 bytes
      {9, 4, {7, 2}},       // records of 7 bytes
  };
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  openAdapter(port);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    fake.reset(1);
    std::vector<cCanFrame> frames;
    for (unsigned i = 0; i < c.frames; ++i) {
      // The identifiers count up from 0x100 across the whole list, so a frame that is lost,
      // doubled or swapped between two messages is noticed.
      frames.push_back(makeFrame(0x100 + i, bytes(c.length, static_cast<uint8_t>(i))));
    }
    ASSERT_TRUE(port.writeCanRaw(frames));
    const auto sent = fake.sent();
    ASSERT_EQ(sent.size(), c.recordsPerMessage.size());
    unsigned frame = 0;
    for (size_t m = 0; m < sent.size(); ++m) {
      const bytes& message = sent[m].second;
      ASSERT_EQ(message.size(), 64u);
      EXPECT_EQ(message[1], c.recordsPerMessage[m]);
      // The records lie back to back and leave the counter byte alone.
      size_t position = 2;
      for (unsigned r = 0; r < message[1]; ++r, ++frame) {
        EXPECT_EQ(message[position], c.length);
        EXPECT_EQ(message[position + 1] | (message[position + 2] << 8), (0x100 + frame) << 5);
        position += 3 + c.length;
      }
      // The records end at byte 62 at the latest, since byte 63 holds the counter.
      EXPECT_LT(position, 63u);
    }
    EXPECT_EQ(frame, c.frames);
  }
}

TEST_F(PeakUsbTest, WritingRefusesFramesItCannotSendUnchanged) {
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  openAdapter(port);
  cCanFrame tooLong = makeFrame(0x100, {1, 2, 3, 4, 5, 6, 7, 8});
  // Set directly, as cCanFrame::init would cap the length at 8.
  tooLong.length = 9;
  // 0x800 is the first identifier with more than 11 bits. 0x80000000 and 0x40000000 are the bits
  // that mark extended and remote frames when reading, and this record form would lose them.
  const cCanFrame refused[] = {makeFrame(0x800, {1}), makeFrame(1000000, {}),
                               makeFrame(0x80000123u, {1}), makeFrame(0x40000123u, {}), tooLong};
  for (const cCanFrame& frame : refused) {
    SCOPED_TRACE(frame.identifier);
    EXPECT_FALSE(port.writeCanRaw(frame));
    // Not even the good frame before it goes out.
    EXPECT_FALSE(port.writeCanRaw(std::vector<cCanFrame>{makeFrame(0x001, {9}), frame}));
  }
  // An empty list succeeds without any transfer.
  EXPECT_TRUE(port.writeCanRaw(std::vector<cCanFrame>{}));
  EXPECT_EQ(fake.sentCount(), 0);

  port.closeCan();
  EXPECT_FALSE(port.writeCanRaw(makeFrame(0x001, {9})));
}

struct decodeCase {
  const char* name;
  bytes message;
  // A false result does not mean that frames is empty: records decoded before the bad one are
  // still delivered.
  bool result;
  std::vector<std::string> frames;  // cCanFrame::toString of each
};

// The first byte of a record holds the data length in its low four bits; 0x10 marks a remote
// frame, 0x20 an extended identifier and 0x40 a status record. In the standard row 60 24 reads as
// 0x2460, and shifted right by 5 gives 0x123. In the extended row 0xFFFFFFF8 shifted right by 3
// gives 0x1FFFFFFF, and the added bit 0x80000000 makes it 0x9fffffff.
TEST_F(PeakUsbTest, ReadingDecodesTheRecordsOfOneMessage) {
  // Standard identifiers are sent shifted left by 5, extended ones by 3.
  const decodeCase cases[] = {
      {"standard frame", {0x00, 0x01, 0x02, 0x60, 0x24, 0xEE, 0xEE, 0xAA, 0xBB}, true,
       {"0x123 [2] 0x aa bb "}},
      {"extended frame", {0x00, 0x01, 0x22, 0xF8, 0xFF, 0xFF, 0xFF, 0xEE, 0xEE, 0x01, 0x02}, true,
       {"0x9fffffff [2] 0x 01 02 "}},
      {"remote frame", {0x00, 0x01, 0x10, 0x20, 0x00, 0xEE, 0xEE}, true, {"0x40000001 [0] 0x "}},
      // A first status record has a 2-byte time stamp, the first data record
      // after it too, later data records one byte.
      {"status then data",
       {0x00, 0x03, 0xC2, 0x01, 0x00, 0xEE, 0xEE, 0x55, 0x55, 0x01, 0x00, 0x02, 0xEE, 0xEE, 0x11,
        0x01, 0x20, 0x02, 0xEE, 0x22},
       true,
       {"0x10 [1] 0x 11 ", "0x11 [1] 0x 22 "}},
      {"status payloads",
       {0x00, 0x05, 0x42, 0x02, 0x00, 0x55, 0x55, 0xC1, 0x03, 0x00, 0xEE, 0x55, 0x40, 0x0A, 0x00,
        0x43, 0x05, 0x00, 0x55, 0x55, 0x55, 0x01, 0x20, 0x00, 0xEE, 0xEE, 0x33},
       true,
       {"0x1 [1] 0x 33 "}},
      {"status function 4 carries two bytes",
       {0x00, 0x02, 0x40, 0x04, 0x00, 0x55, 0x55, 0x01, 0x20, 0x00, 0xEE, 0xEE, 0x77}, true,
       {"0x1 [1] 0x 77 "}},
      {"no records", {0x00, 0x00, 0x02, 0x60, 0x24}, true, {}},
      {"unknown status function first", {0x00, 0x01, 0x40, 0x07, 0x00}, false, {}},
      {"unknown status function later",
       {0x00, 0x02, 0x01, 0x20, 0x00, 0xEE, 0xEE, 0x44, 0x40, 0x00, 0x00}, false,
       {"0x1 [1] 0x 44 "}},
      // A length the frame cannot carry is skipped; the walk goes on.
      {"length above eight",
       {0x00, 0x02, 0x09, 0x20, 0x00, 0xEE, 0xEE, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x01, 0x40, 0x00, 0xEE,
        0x66},
       true,
       {"0x2 [1] 0x 66 "}},
  };
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  openAdapter(port);
  // In the status rows a time stamp is present only where the first byte has bit 0x80: C2 01 00 is
  // followed by two bytes of time and two of payload, 42 02 00 by the payload alone. Skipping one
  // byte too few or too many would shift the records behind it.
  for (const decodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One port reads the messages of all rows, so the rule that the first time stamp has two bytes
    // must start afresh with each message.
    fake.queueData(c.message);
    // The old frame has to be gone after the read, also in the rows that deliver nothing.
    std::vector<cCanFrame> frames = {makeFrame(0x555, {5})};
    EXPECT_EQ(port.readCanRaw(frames), c.result);
    std::vector<std::string> texts;
    for (const cCanFrame& frame : frames) texts.push_back(frame.toString());
    EXPECT_EQ(texts, c.frames);
    for (const cCanFrame& frame : frames) {
      // Bytes past the length must be zero, so that nothing of the following record is carried
      // along in a frame.
      for (unsigned i = frame.length; i < cCanFrame::maxLength; ++i) EXPECT_EQ(frame.data[i], 0);
    }
  }
}

TEST_F(PeakUsbTest, ReadingStopsAtTheEndOfTheMessage) {
  // Five standard records of eight bytes end at byte 63; the message claims
  // six, and the sixth would lie beyond byte 64.
  bytes message = {0x00, 0x06};
  for (uint8_t i = 0; i < 5; ++i) {
    const unsigned shifted = (0x100u + i) << 5;
    message.push_back(0x08);
    message.push_back(static_cast<uint8_t>(shifted & 0xFF));
    message.push_back(static_cast<uint8_t>(shifted >> 8));
    message.push_back(0xEE);
    // Only the first record has a time stamp of two bytes. The sizes add up to 2 + 13 + 4 * 12 =
    // 63.
    if (i == 0) message.push_back(0xEE);
    for (int d = 0; d < 8; ++d) message.push_back(i);
  }
  ASSERT_EQ(message.size(), 63u);
  message.push_back(0x28);  // an extended record at the last byte

  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  openAdapter(port);
  fake.queueData(message);
  std::vector<cCanFrame> frames;
  // The result is false because the message ended before its count was reached, but the five whole
  // frames are kept.
  EXPECT_FALSE(port.readCanRaw(frames));
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(frames[4].toString(), "0x104 [8] 0x 04 04 04 04 04 04 04 04 ");

  // A count of 255 over records of zeros runs off the end as well.
  fake.queueData({0x00, 0xFF});
  EXPECT_FALSE(port.readCanRaw(frames));
  // A record of zeros is a standard frame without data: five bytes for the first and four for each
  // later one, so fifteen fit into the 62 bytes behind the head.
  EXPECT_LT(frames.size(), 255u);
}

TEST_F(PeakUsbTest, ReadingWithNothingToDeliverGivesNoFramesAndNoError) {
  test::oxTestLoggerSink log;
  cPeakUsbCanDevice port(OX_FAKE_USB_LIBRARY);
  port.setLoggerCallBack(&log);
  openAdapter(port);
  // Opening logs its progress, which would spoil the check for an empty log below.
  log.messages.clear();

  std::vector<cCanFrame> frames = {makeFrame(0x555, {5})};
  // No message is queued. For the data stream that is a normal, successful read with an empty
  // list, and it neither raises the error count nor logs anything.
  EXPECT_TRUE(port.readCanRaw(frames));
  EXPECT_TRUE(frames.empty());
  // libusb takes a timeout of 0 as waiting without limit, so an idle bus would block the reader.
  EXPECT_GT(fake.lastTimeout(), 0u);
  EXPECT_TRUE(log.messages.empty());
  EXPECT_EQ(port.getErrorCount(), 0);

  cCanFrame frame = makeFrame(0x555, {5});
  fake.queueData({0x00, 0x01, 0x02, 0x60, 0x24, 0xEE, 0xEE, 0xAA, 0xBB});
  // Reading into a single frame returns false even with a good message queued, and leaves the
  // caller's frame as it was; frames are read from this port through the list.
  EXPECT_FALSE(port.readCanRaw(frame));
  EXPECT_EQ(frame.toString(), "0x555 [1] 0x 05 ");

  fake.fail("libusb_bulk_transfer_in", usbLibrary::result_no_device, 0);
  EXPECT_FALSE(port.readCanRaw(frames));
  EXPECT_TRUE(port.checkDeviceIsLost());
  EXPECT_TRUE(
      log.has(3, "USB : cUsbDevice (libusb_bulk_transfer) : the device has been disconnected."));

  port.closeCan();
  // After closing, the read fails instead of reporting an idle bus, so a loop that polls the port
  // can tell the two apart.
  EXPECT_FALSE(port.readCanRaw(frames));
}

}  // namespace
}  // namespace ox3
