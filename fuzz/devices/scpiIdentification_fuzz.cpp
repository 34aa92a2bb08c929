// What an SCPI module answers while it is identified, and request lines to
// the simulated module. The input's first line goes to the simulated
// module as a request; the rest is what the module sends back on a serial
// line (a pty) to a device that reads one answer line per query, so the
// identification runs through "*IDN?", "*INSTR?" and the firmware queries
// on whatever arrives. The device keeps at most one module; the number
// forms of the answers are read as well. The device's waits pass on a
// faster clock that ends them once the line has bytes to read.

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "devices/scpi/quarnScpiDevices.h"
#include "fuzz/devices/fuzzWaitClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find('\n');
  const std::string request = input.substr(0, end);
  const std::string answers = end == std::string::npos ? std::string() : input.substr(end + 1);

  ox3::cQuarnScpiSerialDevice agent;
  agent.createAgent(24, 0);
  ox3::cOxString reply;
  agent.serialDeviceVirtualHandleAgentRequest(request, reply, false);
  if (!reply.empty() && reply.find("\r\n") != reply.size() - 2) std::abort();

  double value = 0;
  ox3::cOxString number = request;
  agent.convertStringToDouble(number, value, -3);

  int master = -1;
  int slave = -1;
  char name[128] = {};
  if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return 0;
  termios raw{};
  ::tcgetattr(slave, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(slave, TCSANOW, &raw);
  (void)!::write(master, answers.data(), answers.size() < 4000 ? answers.size() : 4000);
  {
    const fuzzWaitClock clock(slave);
    ox3::cQuarnScpiSerialDevice device;
    device.setWaitClock(clock);
    // A network kind reads one line per answer and gives up after three
    // empty reads, which keeps a run short.
    device.mInterfaceType = zel::interface_network_scpi;
    if (device.openSerialBus(name, zel::interface_network_scpi)) {
      device.getModuleTypeImpl(zel::interface_network_scpi);
      if (device.modules().size() > 1) std::abort();
      device.closeSerialBus();
    }
  }
  ::close(slave);
  ::close(master);
  return 0;
}
