// Modules that answer garbage in the poll cycles. The first input byte
// picks the family at the far end of a serial line (a pty) and its framing:
// ZOZ or ZUZ (echo with the answer, or each byte mirrored), DIZ (echo, then
// the answer), DO51R (no echo) or SCPI (echo, then the answer); with its
// top bit the line is first probed by the plain serial device, as a scan
// identifies what is on a port. The rest of the input is one line per
// request: an empty line lets the simulated module answer, any other line
// stands in for the module's answer, with the answer's line ends kept, so
// that every read completes without waiting out its time-out. Once the
// lines are used up the module answers for itself. Our device runs its
// cycle steps; none may crash, and the steps must return. Its waits pass on
// a faster clock that ends them once the line has bytes to read.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devices/livedata/cZelCurveData.h"
#include "devices/scpi/quarnScpiDevices.h"
#include "devices/serial/cQuarnDizDevice.h"
#include "devices/serial/cQuarnZozSerialDevice.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "fuzz/devices/fuzzWaitClock.h"

namespace {

enum class framing { plainEcho, mirrored, echoThenAnswer, noEcho };

class ptyLine {
 public:
  ptyLine() {
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
    slaveName = name;
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
  }
  ~ptyLine() {
    if (slave >= 0) ::close(slave);
    if (master >= 0) ::close(master);
  }
  ptyLine(const ptyLine&) = delete;
  ptyLine& operator=(const ptyLine&) = delete;
  void send(const std::string& bytes) const {
    if (!bytes.empty()) (void)!::write(master, bytes.data(), bytes.size());
  }

  int master = -1;
  int slave = -1;
  std::string slaveName;
};

// The answer with its last line's text replaced by the stand-in (its CR and
// LF dropped), every line end of the answer kept.
std::string garbled(const std::string& answer, const std::string& standIn) {
  std::string text;
  for (char c : standIn)
    if (c != '\r' && c != '\n') text += c;
  size_t end = answer.size();
  while (end > 0 && (answer[end - 1] == '\r' || answer[end - 1] == '\n')) --end;
  const size_t lastEnd = answer.find_last_of('\n', end == 0 ? 0 : end - 1);
  const size_t start = lastEnd == std::string::npos || end == 0 ? 0 : lastEnd + 1;
  return answer.substr(0, start) + text + answer.substr(end);
}

// The far end: a thread that answers every request line through the
// simulated module's handler, or with the next stand-in line.
class garblingModule {
 public:
  using handler = std::function<std::string(const std::string& line)>;

  garblingModule(const ptyLine& line, framing kind, std::vector<std::string> standIns, handler answer)
      : line_(line),
        kind_(kind),
        standIns_(std::move(standIns)),
        answer_(std::move(answer)),
        worker_([this] { run(); }) {}
  ~garblingModule() {
    stop_ = true;
    worker_.join();
  }
  garblingModule(const garblingModule&) = delete;
  garblingModule& operator=(const garblingModule&) = delete;

 private:
  void run() {
    std::string pending;
    while (!stop_) {
      pollfd watched{line_.master, POLLIN, 0};
      if (::poll(&watched, 1, 1) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(line_.master, buffer, sizeof buffer);
      if (n <= 0) continue;
      for (ssize_t i = 0; i < n; ++i) {
        if (kind_ == framing::mirrored) line_.send(std::string(1, buffer[i]));
        pending += buffer[i];
        if (buffer[i] != '\n') continue;
        std::string reply = answer_(pending);
        // A request the simulated module leaves unanswered gets an empty
        // line, so that the read is not left to its time-out.
        if (reply.empty()) reply = kind_ == framing::plainEcho ? pending + "\r\n" : "\r\n";
        if (kind_ == framing::echoThenAnswer) reply = pending + reply;
        if (next_ < standIns_.size()) {
          const std::string& standIn = standIns_[next_++];
          if (!standIn.empty()) reply = garbled(reply, standIn);
        }
        line_.send(reply);
        pending.clear();
      }
    }
  }

  const ptyLine& line_;
  const framing kind_;
  const std::vector<std::string> standIns_;
  size_t next_ = 0;
  handler answer_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

template <class Device>
garblingModule::handler answeredBy(Device& module, bool echo) {
  return [&module, echo](const std::string& line) {
    ox3::cOxString reply;
    ox3::cOxScopedLock lock(module.mMutex);
    module.serialDeviceVirtualHandleAgentRequest(ox3::cOxString(line), reply, echo);
    return std::string(reply);
  };
}

std::vector<std::string> standInLines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < size && lines.size() < 200; ++i) {
    if (data[i] == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(data[i]);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Our device's cycle steps, as its reading thread runs them.
template <class Device>
void runCycles(Device& device, unsigned steps) {
  unsigned step = 0;
  unsigned channel = 0;
  for (unsigned i = 0; i < steps; ++i) device.serialDeviceVirtualReadData(step, channel);
}

template <class Device>
void serialFamily(const ptyLine& line, Device& module, framing kind, bool probe, std::vector<std::string> standIns,
                  zel::device_interface_type interface) {
  garblingModule far(line, kind, std::move(standIns), answeredBy(module, kind == framing::plainEcho));
  const fuzzWaitClock clock(line.slave);
  // Mirrored framing is probed a byte at a time, 10 ms each: seconds per
  // input, so only the plain framings are probed.
  if (probe && kind != framing::mirrored) {
    ox3::cSerialDevice scanner;
    scanner.setWaitClock(clock);
    const int fd = ::open(line.slaveName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) scanner.getModuleType(fd, interface);
    scanner.closeFileDesciptor();
    return;
  }
  ox3::cZelCurveData curves;
  Device device(curves);
  device.setWaitClock(clock);
  device.mPortName = line.slaveName;
  device.mInterfaceType = interface;
  runCycles(device, 24);
  device.closeFileDesciptor();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const ptyLine line;
  if (line.master < 0) return 0;
  const bool probe = (data[0] & 0x80) != 0;
  std::vector<std::string> standIns = standInLines(data + 1, size - 1);
  ox3::cZelCurveData moduleCurves;
  switch (data[0] % 6) {
    case 0:
    case 1: {
      ox3::cQuarnZozSerialDevice module(moduleCurves);
      module.createAgent(zel::zel_agent_device_zoz);
      serialFamily(line, module, data[0] % 6 == 0 ? framing::plainEcho : framing::mirrored, probe,
                   std::move(standIns), zel::interface_zoz);
      break;
    }
    case 2: {
      ox3::cQuarnZozSerialDevice module(moduleCurves);
      module.createAgent(zel::zel_agent_device_zuz);
      serialFamily(line, module, framing::plainEcho, probe, std::move(standIns), zel::interface_zoz);
      break;
    }
    case 3: {
      ox3::cQuarnDizDevice module(moduleCurves);
      module.createAgent(zel::zel_agent_device_diz);
      serialFamily(line, module, framing::echoThenAnswer, probe, std::move(standIns), zel::interface_diz);
      break;
    }
    case 4: {
      ox3::cVorlekHa51Device module(moduleCurves);
      module.createAgent(zel::zel_agent_device_do51r);
      serialFamily(line, module, framing::noEcho, probe, std::move(standIns), zel::interface_do51r);
      break;
    }
    default: {
      ox3::cQuarnScpiSerialDevice module;
      module.createAgent(24, 0);
      garblingModule far(line, framing::echoThenAnswer, std::move(standIns), answeredBy(module, false));
      const fuzzWaitClock clock(line.slave);
      ox3::cQuarnScpiSerialDevice device;
      device.setWaitClock(clock);
      device.mPortName = line.slaveName;
      device.mInterfaceType = zel::interface_zav;
      runCycles(device, 24);
      device.closeSerialBus();
      break;
    }
  }
  return 0;
}
