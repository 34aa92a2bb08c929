#include "devices/ports/cSerialPortDevice.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/process/cExecuteWrapperLauncher.h"
#include "base/settings/cDataBaseInterface.h"
#include "tests/devices/cPtyPairTestSupport.h"
#include "tests/devices/cReadingThreadTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestPortUser.h"

namespace ox3 {
namespace {

using namespace std::chrono_literals;
using test::cPtyPair;

class cSerialPortDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pty.ok()); }
  void TearDown() override { port.closeSerial(); }

  termios lineSettings() const {
    termios settings{};
    ::tcgetattr(pty.slaveFd, &settings);
    return settings;
  }

  cPtyPair pty;
  cSerialPortDevice port;
};

TEST_F(cSerialPortDeviceTest, OpensOnceAndClosesIdempotently) {
  EXPECT_FALSE(port.checkSerialPortIsOpen());
  port.closeSerial();  // closed: nothing happens
  EXPECT_FALSE(port.openSerial("/nonexistent/ttyX"));
  EXPECT_FALSE(port.checkSerialPortIsOpen());

  ASSERT_TRUE(port.openSerial(pty.slaveName));
  const int descriptor = port.getDescriptor();
  EXPECT_FALSE(port.openSerial(pty.slaveName));
  EXPECT_EQ(port.getDescriptor(), descriptor);
  EXPECT_TRUE(port.writeCmd("x"));

  // A copy of an open port starts closed; assigning keeps the own line.
  cSerialPortDevice copy(port);
  EXPECT_FALSE(copy.checkSerialPortIsOpen());
  copy = port;
  EXPECT_FALSE(copy.checkSerialPortIsOpen());
  port = copy;
  EXPECT_EQ(port.getDescriptor(), descriptor);

  port.closeSerial();
  EXPECT_FALSE(port.checkSerialPortIsOpen());
  EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1);
  EXPECT_TRUE(port.openSerial(pty.slaveName));
}

bool exclusiveMarkSet(int fd) {
  int exclusive = 0;
  return ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

// What the words add when the refusal may be a mark a program that ended
// left behind.
constexpr const char* kLeftMarkClause =
    ", or marked for exclusive use by one that has ended (only root can take it back)";

// How another program takes a port: as this program does, as a program
// that locks and marks the line exclusive (an older build of this one), or
// by the mark alone.
struct cHold {
  const char* how;
  bool locks;
  bool marks;
  std::function<bool(const std::string& port)> take;
};

const cHold kHolds[] = {
    {"lock", true, false, [](const std::string& port) { return cSerialPortDevice::openForExclusiveUse(port) >= 0; }},
    {"lock and mark", true, true,
     [](const std::string& port) {
       const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
       return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::ioctl(fd, TIOCEXCL) == 0;
     }},
    {"mark alone", false, true,
     [](const std::string& port) {
       const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
       return fd >= 0 && ::ioctl(fd, TIOCEXCL) == 0;
     }},
};

// A start of this program: "opened" when the port is ours alone (locked
// against a second open, with no mark on it), else why not.
const test::cChildJob kStartOfThisProgram{"serialPortDevice.start", [](const auto& arguments) {
  const std::string& name = arguments.at(0);
  cSerialPortDevice port;
  if (!port.openSerial(name)) return cSerialPortDevice::openFailureReason(name, port.getOpenError());
  std::string opened = "opened";
  if (exclusiveMarkSet(port.getDescriptor())) opened += ", marked";
  if (!cSerialPortDevice::checkHeldByAnotherProgram(name)) opened += ", open to a second open";
  port.closeSerial();
  return opened;
}};

// Another program, which takes the port as the hold of that name does,
// says "held" and keeps it until it is killed.
const test::cChildJob kHoldingProgram{"serialPortDevice.hold", [](const auto& arguments) {
  const auto hold = std::find_if(std::begin(kHolds), std::end(kHolds),
                                 [&](const cHold& each) { return arguments.at(1) == each.how; });
  if (hold == std::end(kHolds) || !hold->take(arguments.at(0))) return std::string("not held\n");
  test::cHolderAs::holdUntilKilled();
}};

// That other program as `user`, holding the port once it is ready.
class cHoldingProgram : public test::cHolderAs {
 public:
  cHoldingProgram(test::cPortUser user, const std::string& port, const cHold& hold)
      : cHolderAs(user, "serialPortDevice.hold", {port, hold.how}) {}
};

// A start of this program as `user`, in a fresh process as a start is.
std::string startAs(test::cPortUser user, const cPtyPair& line) {
  return test::runAs(user, "serialPortDevice.start", {line.slaveName});
}

// Another program, run as the same user, holds the port in a child process
// and is killed with SIGKILL as a crash ends it, while the line's far end
// (this test, holding the master and the slave, as a module's simulation
// does) keeps the pseudo-terminal open. Until then every start of ours is
// refused. A lock goes with its holder, and the next start opens the port,
// by a plain user as by root. A mark stays: root's start takes it back and
// clears it; a plain user's open cannot pass it, and the refusal says so.
void checkStartsAfterAKilledHolder(test::cPortUser user) {
  for (const cHold& hold : kHolds) {
    SCOPED_TRACE(hold.how);
    const cPtyPair line;
    ASSERT_TRUE(line.ok());
    const std::string name = line.slaveName;
    test::giveToTheDialoutGroup(name);
    cHoldingProgram holder(user, name, hold);
    ASSERT_TRUE(holder.ready()) << "the other program did not take the port";
    EXPECT_EQ(exclusiveMarkSet(line.slaveFd), hold.marks);
    EXPECT_EQ(startAs(user, line), name + " is in use by another program");

    holder.kill();
    if (hold.marks) {
      ASSERT_TRUE(exclusiveMarkSet(line.slaveFd)) << "the killed program's mark is gone by itself";
    }
    const bool takenBack = !hold.marks || user == test::cPortUser::root;
    EXPECT_EQ(startAs(user, line),
              takenBack ? "opened" : name + " is in use by another program" + kLeftMarkClause);
    EXPECT_EQ(exclusiveMarkSet(line.slaveFd), !takenBack);
  }
}

TEST_F(cSerialPortDeviceTest, APortAKilledProgramHeldOpensAtRootsNextStartAndALiveHolderRefusesIt) {
  if (!test::canBe(test::cPortUser::root)) GTEST_SKIP() << "a test run by a plain user cannot start programs as root";
  checkStartsAfterAKilledHolder(test::cPortUser::root);
}

TEST_F(cSerialPortDeviceTest, APortAKilledProgramHeldOpensAtAPlainUsersNextStartAndALiveHolderRefusesIt) {
  checkStartsAfterAKilledHolder(test::cPortUser::plain);
}

// What a process has open, by the names its descriptors stand for.
std::vector<std::string> openFilesOf(long long process) {
  std::vector<std::string> files;
  std::error_code error;
  const std::filesystem::path table = "/proc/" + std::to_string(process) + "/fd";
  for (std::filesystem::directory_iterator it(table, error), end; !error && it != end; it.increment(error)) {
    std::error_code unreadable;
    const std::filesystem::path target = std::filesystem::read_symlink(it->path(), unreadable);
    if (!unreadable) files.push_back(target.string());
  }
  return files;
}

std::string commandOf(long long process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/comm");
  std::string name;
  std::getline(file, name);
  return name;
}

// A program started while a port and the settings store are open (a
// calculator, a viewer) gets neither: once the port is closed another
// opener takes it, though the started program runs on.
TEST_F(cSerialPortDeviceTest, AProgramStartedWhileThePortIsOpenHoldsNeitherItNorTheSettings) {
  const test::oxTestTempDirectory folder;
  ASSERT_TRUE(folder.ok());
  const std::string store = (folder / "settings.db").string();
  cDataBaseInterface settings;
  settings.open(store, sqliteDataBaseInterface::flagReadWrite);
  ASSERT_TRUE(port.openSerial(pty.slaveName));

  cExecuteWrapperLauncher started;
  ASSERT_EQ(started.launch("sleep 300"), rc_ok);
  const long long child = started.processControl.processId;
  ASSERT_TRUE(test::eventually([&] { return commandOf(child) == "sleep"; })) << "the program did not start";
  const std::vector<std::string> held = openFilesOf(child);
  EXPECT_EQ(std::count(held.begin(), held.end(), pty.slaveName), 0) << testing::PrintToString(held);
  EXPECT_EQ(std::count(held.begin(), held.end(), store), 0) << testing::PrintToString(held);

  port.closeSerial();
  EXPECT_EQ(cSerialPortDevice::checkOpenError(pty.slaveName), 0);
  EXPECT_EQ(started.processControl.processStillRunning(), rc_ok);
}

// Root's program (a copy started with sudo, or the flock tool run as root)
// holds the port while a plain user starts ours: root's opens are out of
// the plain user's sight, but a lock is not, and a lock goes with its
// holder, so the plain user hears of a live holder alone. Only a mark
// without a lock leaves the plain user no way to tell a live holder from
// a mark left behind.
TEST_F(cSerialPortDeviceTest, APortRootsProgramHoldsIsSaidToAPlainUserAsInUse) {
  if (!test::canBe(test::cPortUser::root)) GTEST_SKIP() << "a test run by a plain user cannot start programs as root";
  for (const cHold& hold : kHolds) {
    SCOPED_TRACE(hold.how);
    const cPtyPair line;
    ASSERT_TRUE(line.ok());
    const std::string name = line.slaveName;
    test::giveToTheDialoutGroup(name);
    const cHoldingProgram holder(test::cPortUser::root, name, hold);
    ASSERT_TRUE(holder.ready()) << "root's program did not take the port";
    EXPECT_EQ(startAs(test::cPortUser::plain, line),
              name + " is in use by another program" + (hold.locks ? "" : kLeftMarkClause));
  }

  const cPtyPair line;
  ASSERT_TRUE(line.ok());
  test::giveToTheDialoutGroup(line.slaveName);
  cExecuteWrapperLauncher tool;
  ASSERT_EQ(tool.launch("flock " + line.slaveName + " cat"), rc_ok);
  ASSERT_TRUE(test::eventually([&] { return cSerialPortDevice::checkHeldByAnotherProgram(line.slaveName); }))
      << "the flock tool did not lock the port";
  EXPECT_EQ(startAs(test::cPortUser::plain, line), line.slaveName + " is in use by another program");
}

TEST_F(cSerialPortDeviceTest, DescriptorZeroCountsAsOpen) {
  // With standard input closed the next open returns descriptor 0.
  const int savedInput = ::dup(0);
  ASSERT_GE(savedInput, 0);
  ::close(0);
  const bool opened = port.openSerial(pty.slaveName);
  const int descriptor = port.getDescriptor();
  const bool open = port.checkSerialPortIsOpen();
  const int written = port.writeToFd("z");
  // Closing discards output not yet transferred: take it first.
  const std::string arrived = pty.receive();
  port.closeSerial();
  const bool closedAfter = ::fcntl(0, F_GETFD) == -1;
  ::dup2(savedInput, 0);
  ::close(savedInput);

  EXPECT_TRUE(opened);
  EXPECT_EQ(descriptor, 0);
  EXPECT_TRUE(open);
  EXPECT_EQ(written, 1);
  EXPECT_TRUE(closedAfter);
  EXPECT_EQ(arrived, "z");
}

TEST_F(cSerialPortDeviceTest, InitSetsARawLineAndCloseRestoresIt) {
  termios before = lineSettings();
  ::cfsetispeed(&before, B9600);
  ::cfsetospeed(&before, B9600);
  before.c_lflag |= ECHO;
  ::tcsetattr(pty.slaveFd, TCSANOW, &before);

  ASSERT_TRUE(port.openSerial(pty.slaveName));
  ASSERT_TRUE(port.initSerial(B1152000));
  const termios raw = lineSettings();
  EXPECT_EQ(raw.c_iflag, static_cast<tcflag_t>(IGNBRK));
  EXPECT_EQ(raw.c_oflag, 0u);
  EXPECT_EQ(raw.c_lflag, 0u);
  EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(raw.c_cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL));
  EXPECT_EQ(raw.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(::cfgetospeed(&raw), static_cast<speed_t>(B1152000));
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  EXPECT_EQ(raw.c_cc[VTIME], 1);

  port.closeSerial();
  const termios after = lineSettings();
  EXPECT_EQ(::cfgetospeed(&after), static_cast<speed_t>(B9600));
  EXPECT_NE(after.c_lflag & ECHO, 0u);

  // Opened and closed without set-up: nothing is restored.
  before.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ::tcsetattr(pty.slaveFd, TCSANOW, &before);
  ASSERT_TRUE(port.openSerial(pty.slaveName));
  port.closeSerial();
  EXPECT_EQ(lineSettings().c_lflag & ECHO, 0u);
}

TEST_F(cSerialPortDeviceTest, InitFailsOnSomethingThatIsNoLine) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  EXPECT_FALSE(port.initSerial(pipeEnds[0], B9600));
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  EXPECT_FALSE(port.initSerial(B9600));  // closed port
}

TEST_F(cSerialPortDeviceTest, ReadsWhatArrivedWithoutLeadingNuls) {
  cOxString text = "stale";
  EXPECT_EQ(port.readFromFd(text), -1);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(port.writeToFd("x"), -1);
  EXPECT_FALSE(port.writeCmd("x"));

  ASSERT_TRUE(port.openSerial(pty.slaveName));
  struct Case {
    std::string sent;
    unsigned maximum;
    int count;
    std::string text;
  };
  const Case cases[] = {
      {std::string("\0\0A\r", 4), 1024, 2, "A\r"},
      {std::string("\0\0\0", 3), 1024, 0, ""},
      {"xyz", 1, 1, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ::tcflush(pty.slaveFd, TCIFLUSH);
    pty.send(c.sent);
    std::this_thread::sleep_for(20ms);
    text = "stale";
    EXPECT_EQ(port.readFromFd(text, c.maximum), c.count);
    EXPECT_EQ(text, c.text);
  }

  EXPECT_EQ(port.writeToFd("hello\r"), 6);
  EXPECT_TRUE(port.writeCmd("again"));
  EXPECT_EQ(pty.receive(), "hello\ragain");
}

TEST_F(cSerialPortDeviceTest, CollectsLinesUntilEnoughLineEnds) {
  ASSERT_TRUE(port.openSerial(pty.slaveName));
  cOxString text = "stale";
  EXPECT_TRUE(port.readSerialImpl(text, 0));
  EXPECT_TRUE(text.empty());

  struct Case {
    std::string first;
    std::string later;
    unsigned lines;
  };
  const Case cases[] = {
      {"OK\r\n", "1.5\r\n", 2},  // CR before the last LF does not count twice
      {"a\rb\r", "", 2},         // no LF: every CR counts
      {"x\n\r", "", 2},          // the CR behind the last LF counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    pty.send(c.first);
    std::thread later([&] {
      std::this_thread::sleep_for(30ms);
      pty.send(c.later);
    });
    EXPECT_TRUE(port.readSerialImpl(text, c.lines));
    later.join();
    EXPECT_EQ(text, c.first + c.later);
  }
}

TEST_F(cSerialPortDeviceTest, GivesUpAfterTheLineTimeOut) {
  ASSERT_TRUE(port.openSerial(pty.slaveName));
  EXPECT_EQ(port.getLineTimeOut(), 1000u);
  pty.send("OK\r\n");
  cOxString text;
  EXPECT_FALSE(port.readSerialImpl(text, 2));
  EXPECT_EQ(text, "OK\r\n");
}

}  // namespace
}  // namespace ox3
