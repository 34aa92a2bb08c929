#include "devices/ports/cSerialPortDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <chrono>
#include <thread>

#include "devices/ports/serialPortOpeners.h"

namespace ox3 {

namespace {

unsigned countLineEnds(const std::string& chunk) {
  const size_t lastLf = chunk.rfind('\n');
  const size_t crFrom = lastLf == std::string::npos ? 0 : lastLf + 1;
  unsigned count = 0;
  for (size_t i = 0; i < chunk.size(); ++i) {
    if (chunk[i] == '\n' || (chunk[i] == '\r' && i >= crFrom)) ++count;
  }
  return count;
}

// A terminal's exclusive mark is a program's that marks but does not lock,
// or one left by a program that ended: a pseudo-terminal keeps it while its
// far end stays open. Only a live open elsewhere still holds the port; a
// left mark is cleared, so that the port carries no mark once it is ours.
// False when the mark is live. A descriptor that is no terminal has none.
bool takeBackLeftExclusiveMark(int fd) {
  int exclusive = 0;
  if (::ioctl(fd, TIOCGEXCL, &exclusive) != 0 || exclusive == 0) return true;
  if (serialPortOpeners::checkOpenInAnotherProcess(fd)) return false;
  ::ioctl(fd, TIOCNXCL);
  return true;
}

// Whether the port's refusal may come from a mark left by a program that
// ended: the port is a device that no program in sight has open, and that
// no program holds the lock of. A lock goes with its holder, so a held one
// is a live program's, though it be another user's, whose opens are out
// of sight.
bool checkMarkMayBeLeft(const std::string& name) {
  struct stat port{};
  if (::stat(name.c_str(), &port) != 0 || !S_ISCHR(port.st_mode)) return false;
  return !serialPortOpeners::checkOpenInAnyProcess(port.st_rdev) && !serialPortOpeners::checkFlockedByAnyProcess(port);
}

}  // namespace

cSerialPortDevice::cSerialPortDevice() : readBuffer(readBufferSize) {}

cSerialPortDevice::cSerialPortDevice(const cSerialPortDevice& other)
    : readBuffer(readBufferSize), lineTimeOutMs(other.lineTimeOutMs) {}

cSerialPortDevice& cSerialPortDevice::operator=(const cSerialPortDevice& other) {
  lineTimeOutMs = other.lineTimeOutMs;
  return *this;
}

bool cSerialPortDevice::openSerial(const std::string& name) {
  if (checkSerialPortIsOpen()) return false;
  descriptor = openForExclusiveUse(name);
  openError = checkSerialPortIsOpen() ? 0 : errno;
  return checkSerialPortIsOpen();
}

int cSerialPortDevice::openForExclusiveUse(const std::string& name) {
  // A port with an exclusive mark refuses a plain user's open here by
  // itself (EBUSY); root's passes and asks below.
  const int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  // The system lets the lock go when its holder ends, however it ends; a
  // program this one starts gets no copy that would hold it on.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error == EWOULDBLOCK ? EBUSY : error;
    return -1;
  }
  if (!takeBackLeftExclusiveMark(fd)) {
    ::close(fd);
    errno = EBUSY;
    return -1;
  }
  return fd;
}

void cSerialPortDevice::releaseExclusiveUse(int fd) {
  if (fd >= 0) ::close(fd);
}

int cSerialPortDevice::checkOpenError(const std::string& name) {
  const int fd = openForExclusiveUse(name);
  if (fd < 0) return errno;
  releaseExclusiveUse(fd);
  return 0;
}

bool cSerialPortDevice::checkHeldByAnotherProgram(const std::string& name) {
  return checkOpenError(name) == EBUSY;
}

bool cSerialPortDevice::checkHeldByThisProgram(const std::string& name) {
  struct stat port{};
  return ::stat(name.c_str(), &port) == 0 && S_ISCHR(port.st_mode) &&
         serialPortOpeners::checkFlockedByThisProcess(port);
}

std::string cSerialPortDevice::inUseText(const std::string& name) {
  // A connection or a search of this program holds it: the user looks at
  // this program's connections, not for another program.
  if (checkHeldByThisProgram(name)) return name + " is in use by this program's own connection to it";
  const std::string inUse = name + " is in use by another program";
  // What a user who is not root meets: an open refused by a mark, with no
  // holder in sight, is another user's program that marks without locking,
  // or the mark of one that ended, and no open but root's passes a mark.
  if (!checkMarkMayBeLeft(name)) return inUse;
  return inUse + ", or marked for exclusive use by one that has ended (only root can take it back)";
}

std::string cSerialPortDevice::openFailedText(const std::string& name) {
  return "Failed to open serial port " + name + ".";
}

std::string cSerialPortDevice::openFailureReason(const std::string& name, int error) {
  if (error == EBUSY) return inUseText(name);
  char buffer[256] = {};
  return std::to_string(error) + " - " + ::strerror_r(error, buffer, sizeof buffer);
}

std::string cSerialPortDevice::openFailureLine(const std::string& name, int error) {
  const std::string reason = openFailureReason(name, error);
  if (error == EBUSY) return "Failed to open serial port " + name + ": " + reason + ".";
  return "Failed to open serial port " + name + " (" + reason + ").";
}

bool cSerialPortDevice::initSerial(unsigned speed) { return initSerial(descriptor, speed); }

bool cSerialPortDevice::initSerial(int fd, unsigned speed) {
  ::tcflush(fd, TCIOFLUSH);
  termios found{};
  // Without the current settings there is nothing sound to restore later.
  if (::tcgetattr(fd, &found) != 0) return false;
  savedSettings = found;

  termios settings{};
  ::cfsetispeed(&settings, static_cast<speed_t>(speed));
  ::cfsetospeed(&settings, static_cast<speed_t>(speed));
  settings.c_iflag = IGNBRK;
  settings.c_oflag = 0;
  settings.c_lflag = 0;
  settings.c_cflag &= ~static_cast<tcflag_t>(PARENB | CSTOPB | CSIZE | CRTSCTS);
  settings.c_cflag |= CS8 | CREAD | CLOCAL;
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 1;

  ::tcflush(fd, TCIOFLUSH);
  if (::tcsetattr(fd, TCSANOW, &settings) != 0) return false;
  ::tcflush(fd, TCIOFLUSH);
  return true;
}

void cSerialPortDevice::closeSerial() {
  if (checkSerialPortIsOpen()) {
    if (savedSettings) ::tcsetattr(descriptor, TCSANOW, &*savedSettings);
    ::tcflush(descriptor, TCIOFLUSH);
    releaseExclusiveUse(descriptor);
  }
  // Settings belong to the line just closed, never to the next one opened.
  savedSettings.reset();
  descriptor = -1;
}

int cSerialPortDevice::writeToFd(const std::string& text) {
  if (!checkSerialPortIsOpen()) return -1;
  return static_cast<int>(::write(descriptor, text.data(), text.size()));
}

bool cSerialPortDevice::writeCmd(const std::string& text) {
  if (!checkSerialPortIsOpen()) return false;
  const ssize_t written = ::write(descriptor, text.data(), text.size());
  return written >= 0 && static_cast<size_t>(written) == text.size();
}

int cSerialPortDevice::readFromFd(cOxString& text, unsigned maximum) {
  text.clear();
  if (!checkSerialPortIsOpen()) return -1;
  const size_t wanted = std::min<size_t>(readBuffer.size(), maximum);
  const ssize_t received = ::read(descriptor, readBuffer.data(), wanted);
  if (received <= 0) return static_cast<int>(received < 0 ? -1 : 0);
  ssize_t first = 0;
  while (first < received && readBuffer[static_cast<size_t>(first)] == '\0') ++first;
  text.assign(readBuffer.data() + first, static_cast<size_t>(received - first));
  return static_cast<int>(received - first);
}

int cSerialPortDevice::readFromFd(cOxString& text) { return readFromFd(text, readBufferSize); }

bool cSerialPortDevice::readSerialImpl(cOxString& text, unsigned lines) {
  using clock = std::chrono::steady_clock;
  const clock::time_point deadline = clock::now() + std::chrono::milliseconds(lineTimeOutMs);
  text.clear();
  if (lines == 0) return true;
  unsigned counted = 0;
  cOxString chunk;
  for (;;) {
    if (readFromFd(chunk) > 0) {
      text += chunk;
      counted += countLineEnds(chunk);
    }
    if (counted >= lines) return true;
    const clock::time_point now = clock::now();
    if (now >= deadline) return false;
    // Sleep in poll until data comes instead of spinning on the
    // non-blocking descriptor; a hung-up line polls ready at once, so pause.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    pollfd watched{descriptor, POLLIN, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(left.count()) + 1);
    if (ready > 0 && (watched.revents & POLLIN) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace ox3
