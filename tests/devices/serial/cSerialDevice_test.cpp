/*
 * Drives a serial device over a pseudo-terminal whose far end is scripted, and checks port setup,
 * dialogue results, number conversion, module identification and the reading thread. A test sets
 * the interface kind first, then opens the slave side, because the kind decides the line speed and
 * how a reply is judged. The script at the far end plays the module: for kinds that echo, it sends
 * the command back before its answer, and the query has to separate the two. Identification tests
 * go one step further and check the names, serial numbers and limits that the device fills in from
 * the answers.
 */
#include "devices/serial/cSerialDevice.h"

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/devices/serial/cSimulatedSerialModuleTestSupport.h"
#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"

namespace ox3 {
namespace {

using test::cPtyFarEnd;
using test::cPtyPair;
using test::cSimulatedSerialModule;

// A serial device on the slave side of a fresh pty, set up for a kind.
struct cOpenDevice {
  // Both branches yield a temporary of the same type, so the chosen one is built directly in the
  // member and no copy is made. That matters because a copied device starts with a closed port.
  explicit cOpenDevice(unsigned kind, bool withCurves = true)
      : device(withCurves ? cSerialDevice(curves) : cSerialDevice()) {
    // Must come before openSerial, which takes the speed from the kind. The cast lets a test pass
    // kinds by number.
    device.mInterfaceType = static_cast<zel::device_interface_type>(kind);
    device.openSerial(pty.slaveName);
  }
  // Runs before the members are destroyed, so the port is closed while the pty still exists. It
  // does no harm if the test has closed the port already.
  ~cOpenDevice() { device.closeFileDesciptor(); }
  // Declared before the device that may be built on it. Members are destroyed in reverse order, so
  // the store outlives the device.
  cZelCurveData curves;
  cPtyPair pty;
  cSerialDevice device;
};

TEST(cSerialDeviceTest, SpeedFollowsTheInterfaceKind) {
  // The values are termios speed constants, not rates in baud: on Linux B9600 is a code and does
  // not equal 9600. Compare with the constants, not with plain numbers.
  EXPECT_EQ(cSerialDevice::getExpectedBaudRate(zel::interface_zoz), static_cast<unsigned>(B9600));
  EXPECT_EQ(cSerialDevice::getExpectedBaudRate(static_cast<zel::device_interface_type>(113)), static_cast<unsigned>(B9600));
  EXPECT_EQ(cSerialDevice::getExpectedBaudRate(static_cast<zel::device_interface_type>(117)), static_cast<unsigned>(B115200));
  EXPECT_EQ(cSerialDevice::getExpectedBaudRate(zel::interface_do51r), static_cast<unsigned>(B115200));
  EXPECT_EQ(cSerialDevice::getExpectedBaudRate(static_cast<zel::device_interface_type>(130)), static_cast<unsigned>(B4000000));
  EXPECT_EQ(cSerialDevice::getExpectedBaudRate(static_cast<zel::device_interface_type>(101)), static_cast<unsigned>(B50));
}

TEST(cSerialDeviceTest, PortIsSetUpRawAndRestoredOnClose) {
  cPtyPair pty;
  // Settings belong to the terminal and not to a descriptor, so the pty's own slave descriptor
  // shows what the device changes through its separate one.
  termios before{};
  ::tcgetattr(pty.slaveFd, &before);
  cSerialDevice device;
  device.mInterfaceType = zel::interface_do51r;
  ASSERT_TRUE(device.openSerial(pty.slaveName));
  EXPECT_TRUE(device.openSerial()) << "an open port is kept";
  termios set{};
  ::tcgetattr(pty.slaveFd, &set);
  EXPECT_EQ(::cfgetispeed(&set), B115200);
  // Compared for equality so that a stray input flag fails too. ICRNL, for example, would turn the
  // carriage return of an answer into a second line feed, and IXON would swallow flow control
  // bytes.
  EXPECT_EQ(set.c_iflag, static_cast<tcflag_t>(IGNBRK));
  // With no local flags there is no line editing, no signal characters and no ECHO. An echoing
  // port would send the module's own answers back to it.
  EXPECT_EQ(set.c_lflag, 0u);
  // The character size is a field of several bits, so it is masked out before it is compared.
  EXPECT_EQ(set.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(set.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  // With a minimum of one byte, a blocking read returns as soon as something has arrived. An
  // answer may therefore come in pieces, and the reader has to collect them.
  EXPECT_EQ(set.c_cc[VMIN], 1);
  EXPECT_EQ(set.c_cc[VTIME], 1);
  device.closeFileDesciptor();
  // Zero is the mark for a closed port, a negative value for a failed open and a positive one for
  // an open port.
  EXPECT_EQ(device.getFileDescriptor(), 0);
  termios after{};
  ::tcgetattr(pty.slaveFd, &after);
  // The settings found at opening are put back, speed and local flags alike, so the next user of
  // the port gets it as it was.
  EXPECT_EQ(::cfgetispeed(&after), ::cfgetispeed(&before));
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  // Closing again has no effect, which lets cOpenDevice close in its destructor whatever the test
  // did before.
  device.closeFileDesciptor();
  EXPECT_EQ(device.getFileDescriptor(), 0);
}

TEST(cSerialDeviceTest, FailedOpenIsNegativeAndClearKeepsPortAndErrors) {
  cSerialDevice device;
  EXPECT_FALSE(device.openSerial("/nonexistent/tty"));
  EXPECT_LT(device.getFileDescriptor(), 0);
  cOxString text("kept");
  // Without a usable descriptor the read reports -1 and leaves the caller's text alone, so -1 must
  // not be taken as an empty answer.
  EXPECT_EQ(device.readFromFd(text), -1);
  EXPECT_EQ(text, "kept");

  cOpenDevice open(zel::interface_zoz);
  // Any count other than zero would do: it shows that clear() resets name and kind but leaves the
  // error count and the open port.
  open.device.errorCount = 4;
  open.device.clear();
  EXPECT_GT(open.device.getFileDescriptor(), 0);
  EXPECT_EQ(open.device.errorCount, 4u);
  EXPECT_EQ(open.device.moduleName, "Serial Device");
  EXPECT_EQ(open.device.mInterfaceType, zel::interface_not_identified);
}

TEST(cSerialDeviceTest, ReadSkipsLeadingAndDropsTrailingNulBytes) {
  cOpenDevice open(zel::interface_zoz);
  // The length is given because a plain C string would end at the first NUL and send nothing.
  open.pty.send(std::string("\0\0abc\0", 6));
  // Gives the six bytes time to arrive together, as the test makes a single read.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  cOxString text;
  // Six bytes are sent. The two leading NULs are skipped, which leaves four; the trailing NUL is
  // still in this count but is cut from the text, leaving "abc".
  EXPECT_EQ(open.device.readFromFd(text), 4);
  EXPECT_EQ(text, "abc");
}

TEST(cSerialDeviceTest, CopyStartsClosedWithoutThread) {
  cOpenDevice open(zel::interface_zoz);
  open.device.serialNumber = "123";
  cSerialDevice copy(open.device);
  // The copy takes over the identity but neither descriptor nor thread. Two objects sharing a
  // descriptor would close it under each other.
  EXPECT_EQ(copy.getFileDescriptor(), 0);
  EXPECT_EQ(copy.serialNumber, "123");
  EXPECT_FALSE(copy.checkReadingThreadIsRunning());
  EXPECT_TRUE(copy.deviceVirtualCheckCanBeRemoved());
}

// --- plain dialogue ---

struct cPlainCase {
  unsigned kind;
  std::string reply;
  zel::serial_read_type result;
  // The text expected after the echo and the surrounding blanks are removed.
  std::string answer;
};

TEST(cSerialDeviceTest, PlainDialogueClassifiesByKind) {
  const std::vector<cPlainCase> cases = {
      {20, "?WCN", zel::serial_read_wrong_channel, "?WCN"},
      {20, "????", zel::serial_read_rejected, "????"},
      {20, "? UMAX 3000", zel::serial_read_umax, "? UMAX 3000"},
      {20, " +12345-03 ", zel::serial_read_ok, "+12345-03"},
      {42, "????", zel::serial_read_rejected, "????"},
      {19, "????", zel::serial_read_rejected, "????"},
      {22, "????", zel::serial_read_rejected, "????"},
      {28, "????", zel::serial_read_rejected, "????"},
      {40, "????", zel::serial_read_rejected, "????"},
      {45, "????", zel::serial_read_rejected, "????"},
      {500, "????", zel::serial_read_rejected, "????"},
      {27, "????", zel::serial_read_ok, "????"},
      {41, "????", zel::serial_read_ok, "????"},
      {46, "????", zel::serial_read_ok, "????"},
      {23, "  ", zel::serial_read_rejected, ""},
      {23, "?WCN", zel::serial_read_ok, "?WCN"},
      {10, "????", zel::serial_read_ok, "????"},
  };
  for (const cPlainCase& c : cases) {
    cOpenDevice open(c.kind);
    // The far end hands over the line without its line feed, so the script adds it again. For "U1"
    // the device receives "U1\r\n" as the echo and then the reply with a line end of its own.
    cPtyFarEnd far(open.pty, '\n', [&](const std::string& line) { return line + "\n" + c.reply + "\r\n"; });
    cOxString answer;
    EXPECT_EQ(open.device.queryImpl("U1", answer), c.result) << c.kind << " " << c.reply;
    EXPECT_EQ(answer, c.answer);
    // A refusal is still an answer from a living module, so it does not count as an error.
    EXPECT_EQ(open.device.errorCount, 0u);
  }
}

TEST(cSerialDeviceTest, CommandGetsOneLineEndAndIsLogged) {
  test::oxTestTempDirectory directory;
  cOpenDevice open(zel::interface_zoz);
  const std::string log = (directory / "comm.log").string();
  ASSERT_TRUE(open.curves.openCommunicationLog(log));
  std::vector<std::string> lines;
  cPtyFarEnd far(open.pty, '\n', [&](const std::string& line) {
    lines.push_back(line);
    return line + "\n000\r\n";
  });
  cOxString answer;
  EXPECT_EQ(open.device.queryImpl("T1\r\n", answer), zel::serial_read_ok);
  EXPECT_EQ(open.device.queryImpl("T2", answer), zel::serial_read_ok);
  // Both forms arrive with one carriage return and one line feed: a line end already present is
  // not doubled and a missing one is added. The line feed is the separator and is not part of the
  // recorded line.
  EXPECT_EQ(lines, (std::vector<std::string>{"T1\r", "T2\r"}));
  open.curves.openCommunicationLog("");
  const std::string text = test::readWholeFile(log);
  // The log writes control characters as visible escapes, so the search is for a backslash and a
  // letter. The reading entry holds the echo and the answer together.
  EXPECT_NE(text.find("writing T1\\r\\n"), std::string::npos) << text;
  EXPECT_NE(text.find("reading T2\\r\\n000\\r\\n"), std::string::npos) << text;
}

TEST(cSerialDeviceTest, GarbledOrChatteringAnswersFail) {
  {
    cOpenDevice open(zel::interface_zoz);
    // Two line ends, but shorter than the echo of "U1\r\n".
    cPtyFarEnd far(open.pty, '\n', [](const std::string&) { return std::string("\n\n"); });
    cOxString answer;
    EXPECT_NE(open.device.queryImpl("U1", answer), zel::serial_read_ok);
    EXPECT_EQ(open.device.errorCount, 1u);
  }
  {
    cOpenDevice open(zel::interface_zoz);
    // A stream without any line end never completes an answer, so the query has to give up because
    // of the amount received.
    cPtyFarEnd far(open.pty, '\n', [](const std::string&) { return std::string(6000, 'x'); });
    cOxString answer;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(open.device.queryImpl("U1", answer), zel::serial_read_no_answer);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // The limit may be passed by one receive buffer, since a read begun just below it can still
    // bring a full buffer.
    EXPECT_LE(answer.size(), cSerialDevice::maxAnswerBytes + cSerialDevice::receiveBufferSize);
  }
}

TEST(cSerialDeviceTest, NumberQueriesConvertTheModuleForm) {
  cOpenDevice open(zel::interface_zoz);
  // Captured by reference, so assigning a new text between queries changes what the module answers
  // next.
  std::string reply = "+12345-03";
  cPtyFarEnd far(open.pty, '\n', [&](const std::string& line) { return line + "\n" + reply + "\r\n"; });
  double value = 0;
  EXPECT_EQ(open.device.query("U1", value), zel::serial_read_ok);
  // The module form is a mantissa followed by a signed exponent: 12345 times ten to the power of
  // -3 is 12.345.
  EXPECT_DOUBLE_EQ(value, 12.345);
  // The module did answer, so the result is a code of its own, distinct from a refusal or a silent
  // line.
  reply = "ON";
  EXPECT_EQ(open.device.query("U1", value), zel::serial_read_not_a_number);
  reply = "300";
  unsigned char byte = 0;
  EXPECT_EQ(open.device.query("T1", byte), zel::serial_read_ok);
  // A number too large for the byte wraps instead of being clamped or refused: 300 becomes 44, and
  // the query still reports success.
  EXPECT_EQ(byte, 300 & 0xFF);
}

TEST(cSerialDeviceTest, ConvertStringToDouble) {
  struct cCase {
    std::string text;
    // Extra power of ten applied on top of the exponent in the text: "12.5" with -3 gives 0.0125.
    int power;
    bool ok;
    double value;
  };
  const std::vector<cCase> cases = {
      {"12345-03", 0, true, 12.345},  {"-01234+00", 0, true, -1234.0}, {"-12345+02", 0, true, -1234500.0},
      {"12.5", -3, true, 0.0125},     {"+12", 0, true, 12.0},          {"12345-0x", 0, false, 0},
      {"", 0, false, 0},              {"nan", 0, false, 0},            {"1-#10", 0, false, 0},
  };
  for (const cCase& c : cases) {
    // A fresh copy for each case, because the conversion changes the string it is given.
    cOxString text(c.text);
    double value = 0;
    EXPECT_EQ(cSerialDevice::convertStringToDouble(text, value, c.power), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
  cOxString signedText("-12345+02");
  double value = 0;
  cSerialDevice::convertStringToDouble(signedText, value);
  // The leading minus is removed from the caller's string. The sign survives only in the converted
  // value, so a caller must not convert the same string twice.
  EXPECT_EQ(signedText, "12345+02");
}

// --- mirrored dialogue ---

TEST(cSerialDeviceTest, MirroredDialogueStopsAtRejection) {
  test::oxTestTempDirectory directory;
  cOpenDevice open(44);
  const std::string log = (directory / "comm.log").string();
  ASSERT_TRUE(open.curves.openCommunicationLog(log));
  // Filled by the far end's thread and read here after join(), so it needs no lock.
  std::string received;
  std::atomic<bool> stop{false};
  // Echoes each byte; the third one brings the rejection with it.
  std::thread far([&] {
    while (!stop) {
      // The short poll timeout lets the loop notice the stop flag even when no byte arrives.
      pollfd watched{open.pty.masterFd, POLLIN, 0};
      if (::poll(&watched, 1, 5) <= 0) continue;
      char c;
      if (::read(open.pty.masterFd, &c, 1) != 1) continue;
      received += c;
      open.pty.send(received.size() == 3 ? std::string(1, c) + "????\r\n" : std::string(1, c));
    }
  });
  cOxString answer;
  EXPECT_EQ(open.device.queryWaitForMirroredByte("D1=0100", answer), zel::serial_read_rejected);
  stop = true;
  far.join();
  EXPECT_EQ(received, "D1=");
  open.curves.openCommunicationLog("");
  // The log holds the part really sent. The line feed here is the log's own end of entry; one sent
  // to the module would appear as an escape.
  EXPECT_NE(test::readWholeFile(log).find("writing D1=\n"), std::string::npos) << test::readWholeFile(log);
}

TEST(cSerialDeviceTest, MirroredDialogueWithoutEchoLeavesErrorsAlone) {
  cOpenDevice open(44);
  open.device.errorCount = 2;
  // Nobody echoes, and the stop comes from another thread while the query waits. It is joined
  // before the device it refers to goes away.
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    open.device.deviceVirtualStopReadingOfData();
  });
  cOxString answer;
  EXPECT_EQ(open.device.queryWaitForMirroredByte("T1", answer), zel::serial_read_no_answer);
  stopper.join();
  // The count stays at 2, unlike a DO51R frame without an answer, which adds one.
  EXPECT_EQ(open.device.errorCount, 2u);
}

// --- DO51R frame ---

// Every reply of the amplifier's, refusals too, clears the failed queries
// counted before it; the frame's own echo is no reply and counts as one
// more, as a question nobody answered.
TEST(cSerialDeviceTest, Do51rFrame) {
  struct cCase {
    std::string reply;
    zel::serial_read_type result;
    unsigned errorsAfter;
  };
  // Not zero, so that a cleared count (0), an untouched one (2) and an added failure (3) can be
  // told apart.
  constexpr unsigned kErrorsBefore = 2;
  // A good reply is "$", a status digit and "Y", then the value, so "$0Y12.5" yields "12.5". Digit
  // 0 is success, 8, 7 and 6 have results of their own and 9 is a refusal. A wrong third character
  // or a missing "$" is refused as well. The echo "$YMV" is recognised even with blanks around it.
  const std::vector<cCase> cases = {
      {"$0Y12.5", zel::serial_read_ok, 0},        {"$0X12.5", zel::serial_read_rejected, 0},
      {"$8Y", zel::serial_read_not_a_number, 0},  {"$7Y", zel::serial_read_status_7, 0},
      {"$6Y", zel::serial_read_status_6, 0},      {"$9Y", zel::serial_read_rejected, 0},
      {"$", zel::serial_read_rejected, 0},        {"#0Y1", zel::serial_read_rejected, 0},
      {"$YMV", zel::serial_read_no_answer, kErrorsBefore + 1},
      {" $YMV ", zel::serial_read_no_answer, kErrorsBefore + 1},
  };
  for (const cCase& c : cases) {
    cOpenDevice open(zel::interface_do51r);
    open.device.errorCount = kErrorsBefore;
    std::vector<std::string> lines;
    cPtyFarEnd far(open.pty, '\n', [&](const std::string& line) {
      lines.push_back(line);
      return c.reply + "\r\n";
    });
    cOxString answer;
    EXPECT_EQ(open.device.queryVorlek("MV", answer), c.result) << c.reply;
    if (c.result == zel::serial_read_ok) {
      EXPECT_EQ(answer, "12.5");
    }
    EXPECT_EQ(open.device.errorCount, c.errorsAfter) << c.reply;
    // The command is framed once and sent once: neither a refusal nor an echo leads to a second
    // attempt within the query.
    EXPECT_EQ(lines, std::vector<std::string>{"$YMV\r"});
  }
  cOpenDevice open(zel::interface_do51r);
  cOxString answer;
  // A command of one letter is turned down before anything is written, which the silent far end
  // confirms.
  EXPECT_EQ(open.device.queryVorlek("M", answer), zel::serial_read_write_failed);
  EXPECT_EQ(open.pty.receive(std::chrono::milliseconds(20)), "");
}

// --- identification against simulated modules ---

TEST(cSerialDeviceTest, IdentifiesSimulatedZozWithoutScpiProbe) {
  cZelCurveData moduleCurves;
  cQuarnZozSerialDevice module(moduleCurves);
  module.createAgent(zel::zel_agent_device_zoz);
  cZelCurveData curves;
  // With this option off, identification skips the SCPI question, so the first request the module
  // sees must be "#".
  curves.lockAndSetFlagOptionScpiIsAvailable(false);
  cPtyPair pty;
  cSerialDevice device(curves);
  cSimulatedSerialModule far(pty, module, cSimulatedSerialModule::Framing::plainEcho);
  device.openSerial(pty.slaveName);
  EXPECT_EQ(device.getModuleType(), zel::interface_zoz);
  device.closeFileDesciptor();
  EXPECT_EQ(far.requests().front(), "#");
  EXPECT_EQ(device.moduleName, "quarn ZOZ");
  EXPECT_EQ(device.serialNumber, "484377");
  EXPECT_EQ(device.firmwareRelease, "3.14");
  EXPECT_DOUBLE_EQ(device.nominalVoltage, 2000.0);
  // The module states its limit with a unit, and the device stores base units: 6 mA becomes 0.006.
  EXPECT_DOUBLE_EQ(device.nominalCurrent, 0.006);
  EXPECT_EQ(device.mDeviceStatus, deviceProperty::status_ok);
}

TEST(cSerialDeviceTest, IdentifiesZuzVariantsAndRefusesBadAnswers) {
  struct cCase {
    zel::zel_agent_device_type agent;
    zel::device_interface_type kind;
  };
  for (const cCase c : {cCase{zel::zel_agent_device_zuz, zel::interface_zuz},
                        cCase{4, zel::interface_zoz_2}}) {
    cZelCurveData moduleCurves;
    cQuarnZozSerialDevice module(moduleCurves);
    module.createAgent(c.agent);
    cPtyPair pty;
    cSerialDevice device;  // no curve store: no SCPI probe
    cSimulatedSerialModule far(pty, module, cSimulatedSerialModule::Framing::plainEcho);
    device.openSerial(pty.slaveName);
    cOxString answer;
    EXPECT_EQ(device.getZuzModuleType(answer), c.kind);
    device.closeFileDesciptor();
  }
  // Each reply spoils one part of the expected four fields: the current is missing, the voltage
  // carries the unit A, or the serial number is not a number. One bad field is enough to identify
  // nothing.
  for (const std::string reply : {"484377;3.14;2000V", "484377;3.14;2000A;6mA", "48x;3.14;2000V;6mA"}) {
    cOpenDevice open(zel::interface_zoz, false);
    cPtyFarEnd far(open.pty, '\n', [&](const std::string& line) { return line + "\n" + reply + "\r\n"; });
    cOxString answer;
    EXPECT_EQ(open.device.getZuzModuleType(answer), zel::interface_not_identified) << reply;
  }
}

TEST(cSerialDeviceTest, IdentifiesMirroredModuleAndRetriesRejectedHash) {
  cZelCurveData moduleCurves;
  cQuarnZozSerialDevice module(moduleCurves);
  module.createAgent(zel::zel_agent_device_zoz);
  cPtyPair pty;
  cSerialDevice device;
  device.openSerial(pty.slaveName);
  {
    // The block ends this far end before the next one starts. Both read the same master descriptor
    // and would otherwise take bytes from each other.
    cSimulatedSerialModule far(pty, module, cSimulatedSerialModule::Framing::mirrored);
    cOxString answer;
    EXPECT_EQ(device.getZuzModuleTypeMirroredCommunication(answer), zel::interface_mirrored);
    EXPECT_EQ(device.moduleName, "quarn ZOZ");
    // After "#" has named the module, "LB1" and "D2" are asked to settle its kind. In the next
    // block both are refused, and the kind becomes interface_mirrored_2.
    EXPECT_EQ(far.requests(), (std::vector<std::string>{"#", "LB1", "D2"}));
  }
  {
    // First "#" rejected at its first byte, the second answered.
    int hashes = 0;
    std::atomic<bool> stop{false};
    std::thread far([&] {
      std::string line;
      while (!stop) {
        pollfd watched{pty.masterFd, POLLIN, 0};
        if (::poll(&watched, 1, 5) <= 0) continue;
        char c;
        if (::read(pty.masterFd, &c, 1) != 1) continue;
        line += c;
        // The counter moves on a "#" byte alone. The first one is refused at once, so the device
        // sends no line end for it and the collected line has to be cleared here.
        if (c == '#' && ++hashes == 1) {
          pty.send("#????\r\n");
          line.clear();
          continue;
        }
        pty.send(std::string(1, c));
        if (c == '\n') {
          // The search from position 0 tests whether the line begins with "#". Other questions are
          // refused.
          pty.send(line.rfind("#", 0) == 0 ? "1;2;3000V;1mA\r\n" : "????\r\n");
          line.clear();
        }
      }
    });
    cOxString answer;
    EXPECT_EQ(device.getZuzModuleTypeMirroredCommunication(answer), zel::interface_mirrored_2);
    stop = true;
    far.join();
    EXPECT_EQ(hashes, 2);
  }
  device.closeFileDesciptor();
}

TEST(cSerialDeviceTest, IdentifiesDo51rAndDizAnswers) {
  {
    cOpenDevice open(zel::interface_do51r, false);
    std::string value = "DO51R 1.0 extra";
    // This family does not echo, so the script sends the framed answer alone.
    cPtyFarEnd far(open.pty, '\n', [&](const std::string&) { return "$0Y" + value + "\r\n"; });
    cOxString answer;
    EXPECT_EQ(open.device.getVorlekModuleType(answer), zel::interface_do51r);
    EXPECT_EQ(open.device.moduleName, "Vorlek DO51R");
    // The second word is the type and further words are ignored. The name without a second word,
    // tried next, identifies nothing.
    EXPECT_EQ(open.device.moduleType, "1.0");
    value = "DO51R";
    EXPECT_EQ(open.device.getVorlekModuleType(answer), zel::interface_not_identified);
  }
  {
    cOpenDevice open(zel::interface_not_identified);
    cPtyFarEnd far(open.pty, '\n', [](const std::string& line) {
      std::string reply = "????";
      if (line == "*IDN?\r") reply = "QUARN,DIZ 30 305,930020,1.11";
      if (line == ":READ:FIRM:NAME?\r") reply = "E08C0";
      if (line == ":READ:FIRM:REL?\r") reply = "1.12";
      return line + "\n" + reply + "\r\n";
    });
    cOxString answer;
    EXPECT_EQ(open.device.getScpiModuleType(answer), zel::interface_diz);
    EXPECT_EQ(open.device.moduleName, "quarn DIZ");
    EXPECT_EQ(open.device.moduleType, "DIZ 30 305");
    EXPECT_EQ(open.device.serialNumber, "930020");
    // The release is joined from the two firmware answers and takes the place of the "1.11" given
    // in the identity answer.
    EXPECT_EQ(open.device.firmwareRelease, "E08C0 1.12");
  }
}

// --- crate information ---

TEST(cSerialDeviceTest, CrateInformationAndToolTip) {
  cSerialDevice device;
  device.mPortName = "/dev/ttyS0";
  cDeviceProperty module(deviceProperty::type_module);
  EXPECT_TRUE(device.updateDataImpl(module));
  EXPECT_EQ(module.name, "Serial Device - /dev/ttyS0");
  EXPECT_EQ(module.status, deviceProperty::status_connecting);
  cDataTreeOptions options;
  // With no name or status asked for, the tool tip starts directly with the connection.
  EXPECT_EQ(device.generateCrateToolTip(module, options).rfind("Connection: ", 0), 0u);

  device.mInterfaceType = zel::interface_zoz;
  device.moduleName = "quarn ZOZ";
  device.serialNumber = "12345";
  device.mFlagConnected = true;
  device.mDeviceStatus = deviceProperty::status_ok;
  std::vector<cDeviceProperty> rows;
  device.addCrateInformation(rows);
  std::vector<std::string> labels;
  for (const cDeviceProperty& row : rows) labels.push_back(row.name);
  // No module type or firmware release was set, and no row stands for them.
  EXPECT_EQ(labels, (std::vector<std::string>{"Name", "Serial Number", "Status", "Connection"}));
  EXPECT_EQ(rows[2].text, "Ok");
  options.toolTipName = options.toolTipStatus = true;
  EXPECT_EQ(device.generateCrateToolTip(module, options),
            "Name: quarn ZOZ\nSerial Number: 12345\nStatus: Ok\nConnection: " +
                device.getConnectionAsString());
  cDeviceProperty kind(static_cast<deviceProperty::property_type>(93));
  kind.dataType = deviceProperty::data_uint32;
  EXPECT_TRUE(device.updateDataImpl(kind));
  EXPECT_EQ(kind.integerValue, 20);
  EXPECT_EQ(kind.status, deviceProperty::status_unset);
  cDeviceProperty other(deviceProperty::type_vset);
  // A false result says that the property is not one the plain serial device can supply.
  EXPECT_FALSE(device.updateDataImpl(other));

  device.initializeForAgent(zel::interface_do51r);
  EXPECT_EQ(device.moduleName, "Vorlek DO51R");
  EXPECT_EQ(device.serialNumber, "930020");
  // Marks a nominal voltage that is not known. NaN is unequal even to itself, so it needs isnan().
  EXPECT_TRUE(std::isnan(device.nominalVoltage));
  device.initializeForAgent(static_cast<zel::device_interface_type>(34));
  EXPECT_DOUBLE_EQ(device.nominalCurrent, 0.012);
}

// --- reading thread ---

class cSerialDeviceWallClockTest : public ::testing::Test {};

// A device whose read step waits on a silent module.
class cWaitingDevice : public cSerialDevice {
 public:
  using cSerialDevice::cSerialDevice;
  // The thread calls the override below and counts in passes, so it has to end before this part of
  // the object is destroyed; the base destructor would be too late.
  ~cWaitingDevice() override { stopAndEndReadingThread(); }
  bool serialDeviceVirtualReadData(unsigned&, unsigned&) override {
    // The port is opened on the reading thread, and only from the closed state: a failed open
    // leaves a negative descriptor and is not tried again here.
    if (getFileDescriptor() == 0) openSerial();
    // Counted before the query, so the test knows that the thread is about to wait for an answer.
    ++passes;
    cOxString answer;
    query("U1", answer);
    return true;
  }
  std::atomic<int> passes{0};
};

TEST_F(cSerialDeviceWallClockTest, StopEndsAQueryWithinTheJoinLimitAndClosesThePort) {
  cPtyPair pty;
  cWaitingDevice device;
  device.mPortName = pty.slaveName;
  device.mInterfaceType = zel::interface_zoz;
  test::cRecordingCallBack callBack;
  device.mCallBack = &callBack;
  EXPECT_TRUE(device.deviceVirtualStartReadingOfData());
  // Starting again while the thread runs succeeds without a second start, as the single
  // "Monitoring starts." shows.
  EXPECT_TRUE(device.deviceVirtualStartReadingOfData());
  EXPECT_EQ(callBack.texts(test::kCrateLogAction), std::vector<std::string>{"Monitoring starts."});
  ASSERT_TRUE(test::eventually([&] { return device.passes > 0; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // inside the query now
  // Closing under the running reader only asks it to stop.
  device.deviceVirtualCloseConnection();
  // Nobody joins or cancels here: a finished state means the thread left
  // the query and closed the port by itself.
  EXPECT_TRUE(test::eventually([&] { return !device.checkReadingThreadIsRunning(); }));
  EXPECT_EQ(device.getFileDescriptor(), 0) << "the thread closed its own port";
  EXPECT_EQ(device.getThreadState(), oxThread::thread_finished) << "ended, not cancelled";
  EXPECT_TRUE(device.deviceVirtualCheckCanBeRemoved());
}

}  // namespace
}  // namespace ox3
