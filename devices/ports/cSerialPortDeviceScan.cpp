#include "devices/ports/cSerialPortDeviceScan.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

#include "base/files/cOxFilePath.h"
#include "base/files/cOxFilePathIterator.h"

namespace ox3 {

namespace {

// The driver of the PC's standard ports, which lists ports without a UART.
constexpr const char* kStandardPortDriver = "serial8250";

}  // namespace

cSerialPortDeviceScan::cSerialPortDeviceScan(std::string ttyRoot, std::string devRoot)
    : ttyClassRoot(std::move(ttyRoot)), deviceRoot(std::move(devRoot)) {}

bool cSerialPortDeviceScan::checkUartIsPresent(const std::string& deviceName) {
  const int fd = ::open(deviceName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  serial_struct info{};
  const bool present = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && checkUartReported(info);
  ::close(fd);
  return present;
}

std::vector<cSerialPortDeviceScan::sTtyEntry> cSerialPortDeviceScan::readTtyEntries(const std::string& ttyClassRoot) {
  std::vector<sTtyEntry> entries;
  cOxFilePath root(ttyClassRoot);
  if (!root.exists()) return entries;
  const cOxFilePathIterator end;
  for (cOxFilePathIterator it(root); it != end; ++it) {
    cOxFilePath driver = it.path();
    driver /= "device";
    driver /= "driver";
    driver.resolveSymbolicLinks();
    entries.push_back({it.entryName(), driver.exists() ? std::optional(driver.fileName()) : std::nullopt});
  }
  return entries;
}

std::vector<std::string> cSerialPortDeviceScan::listPorts(const std::vector<sTtyEntry>& entries,
                                                          const std::string& deviceRoot,
                                                          const std::set<std::string>& excluded,
                                                          const std::function<bool(const std::string&)>& uartPresent) {
  std::vector<std::string> ports;
  for (const sTtyEntry& entry : entries) {
    const std::string name = deviceRoot + entry.name;
    if (!entry.driver || excluded.count(name) != 0) continue;
    if (*entry.driver != kStandardPortDriver || uartPresent(name)) ports.push_back(name);
  }
  return ports;
}

void cSerialPortDeviceScan::getAvailableSerialPorts(std::vector<std::string>& ports) {
  ports = listPorts(readTtyEntries(ttyClassRoot), deviceRoot, excludedNames, checkUartIsPresent);
}

}  // namespace ox3
