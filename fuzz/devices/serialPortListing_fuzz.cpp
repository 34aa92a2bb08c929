// What the serial scans read of the machine's ports: the entries of the
// tty class directory (any names, each with the name of the driver its
// "device/driver" link resolves to, or none) and a port's TIOCGSERIAL
// answer. The input is the answer's bytes (as many as the kernel's record
// has), then a line per entry: "<name>" or "<name>\t<driver>". Every port
// listed is the device folder and the name of an entry with a driver, in
// the entries' order, never an excluded one; the answer is asked for
// standard PC ports alone, and without it every entry with a driver is
// listed, as the candidates of a scan of all ports are.
#include <linux/serial.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "devices/ports/cSerialPortDeviceScan.h"

namespace {

using cScan = ox3::cSerialPortDeviceScan;

constexpr const char* kDeviceRoot = "/dev/";

std::vector<cScan::sTtyEntry> entriesOf(const std::string& text) {
  std::vector<cScan::sTtyEntry> entries;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    const size_t tab = line.find('\t');
    if (tab == std::string::npos)
      entries.push_back({line, std::nullopt});
    else
      entries.push_back({line.substr(0, tab), line.substr(tab + 1)});
    start = end + 1;
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  serial_struct answer{};
  const size_t answerSize = std::min(size, sizeof answer);
  std::memcpy(&answer, data, answerSize);
  const bool uart = cScan::checkUartReported(answer);
  const std::vector<cScan::sTtyEntry> entries =
      entriesOf(std::string(reinterpret_cast<const char*>(data) + answerSize, size - answerSize));

  std::set<std::string> excluded;
  for (size_t i = 0; i < entries.size(); i += 2) excluded.insert(kDeviceRoot + entries[i].name);
  std::vector<std::string> asked;
  const std::vector<std::string> ports = cScan::listPorts(entries, kDeviceRoot, excluded, [&](const std::string& port) {
    asked.push_back(port);
    return uart;
  });
  // The ports follow the entries' order, each from an entry with a driver.
  size_t next = 0;
  for (const std::string& port : ports) {
    if (excluded.count(port) != 0) std::abort();
    while (next < entries.size() && (!entries[next].driver || kDeviceRoot + entries[next].name != port)) ++next;
    if (next == entries.size()) std::abort();
    ++next;
  }
  for (const std::string& port : asked) {
    const bool standard = std::any_of(entries.begin(), entries.end(), [&](const cScan::sTtyEntry& entry) {
      return kDeviceRoot + entry.name == port && entry.driver == std::string("serial8250");
    });
    if (!standard || excluded.count(port) != 0) std::abort();
  }

  const std::vector<std::string> candidates =
      cScan::listPorts(entries, kDeviceRoot, {}, [](const std::string&) { return true; });
  const size_t withDriver = size_t(std::count_if(entries.begin(), entries.end(),
                                                 [](const cScan::sTtyEntry& entry) { return entry.driver.has_value(); }));
  if (candidates.size() != withDriver || ports.size() > candidates.size()) std::abort();
  return 0;
}
