#include "devices/scan/cSerialScan.h"

#include <cerrno>
#include <cstring>

#include "devices/ports/cSerialPortDevice.h"

namespace ox3 {

cSerialScan::cSerialScan(cZelVirtual& callBack) : cSerialPortScanner(callBack) {}

cSerialScan::~cSerialScan() { endScanThread(); }

bool cSerialScan::checkIsAcceptedKind(unsigned kind) {
  const auto in = [kind](uint32_t first, uint32_t last) { return kind >= first && kind <= last; };
  return in(zel::interface_zuz, zel::interface_diz) ||
         in(zel::interface_zuz_variant, zel::interface_mirrored_2) || kind == zel::interface_do51r ||
         kind == zel::interface_integer_set_voltage;
}

bool cSerialScan::probePort(const std::string& port, int fd, zel::device_interface_type kind) {
  cSerialDevice probe(curveData);
  probe.mCallBack = mCallBack;
  zel::device_interface_type result;
  {
    const cRunningProbe running(*this, probe);
    result = probe.getModuleType(fd, kind);
  }
  probe.mPortName = port;
  probe.closeFileDesciptor();
  // Cut short by the scan's end: what it gave is no finding, and nobody waits for a word.
  if (probe.checkStopRequested()) return false;
  if (checkIsAcceptedKind(result)) {
    probe.lockAndSetFlagFoundByScan(true);
    storeFound(probe, scan::kDevicesFoundAction);
  } else {
    sendMessage(scan::nothingFoundText(port, probe.checkHeardAnswer()), scan::kNothingFoundSeverity);
  }
  return true;
}

void cSerialScan::scanImpl() {
  std::list<std::string> candidates;
  zel::device_interface_type kind;
  {
    cOxScopedLock lock(mMutex);
    if (!mPortToScan.empty()) candidates.push_back(mPortToScan);
    kind = expectedInterfaceType;
  }
  if (candidates.empty()) getCandidates(candidates);
  sendProgress("Starting serial port scan.", 0);
  const size_t count = candidates.size();
  size_t i = 0;
  for (const std::string& port : candidates) {
    const size_t index = i++;
    if (portsAlreadyInUse.count(port) != 0) continue;
    // A port another program holds is left alone: not a byte goes to it.
    const int fd = cSerialPortDevice::openForExclusiveUse(port);
    // Taken at once: handing the first message over may change errno.
    const int openError = errno;
    if (fd < 0) {
      sendOpenFailure(port, openError);
    } else {
      sendProgress("Scanning serial port " + port + scan::position(index + 1, count),
                   scan::percentage(index, count));
      if (!probePort(port, fd, kind)) break;
    }
    if (checkInterrupted()) break;
  }
  finishScan(scan::kDevicesOverAction);
}

}  // namespace ox3
