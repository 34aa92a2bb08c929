#include "devices/ports/cSerialPortDeviceScan.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

#include "base/files/cOxFilePath.h"
#include "base/files/cOxFilePathIterator.h"

namespace ox3 {

cSerialPortDeviceScan::cSerialPortDeviceScan(std::string ttyRoot, std::string devRoot)
    : ttyClassRoot(std::move(ttyRoot)), deviceRoot(std::move(devRoot)) {}

bool cSerialPortDeviceScan::checkUartIsPresent(const std::string& deviceName) {
  const int fd = ::open(deviceName.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  serial_struct info{};
  const bool present = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
  ::close(fd);
  return present;
}

void cSerialPortDeviceScan::getAvailableSerialPorts(std::vector<std::string>& ports) {
  ports.clear();
  cOxFilePath root(ttyClassRoot);
  if (!root.exists()) return;
  const cOxFilePathIterator end;
  for (cOxFilePathIterator it(root); it != end; it++) {
    const std::string name = deviceRoot + it.entryName();
    if (excludedNames.count(name) != 0) continue;

    cOxFilePath driver = it.path();
    driver /= "device";
    driver /= "driver";
    driver.resolveSymbolicLinks();
    if (!driver.exists()) continue;

    if (driver.fileName() != "serial8250" || checkUartIsPresent(name)) ports.push_back(name);
  }
}

}  // namespace ox3
