#include "devices/scan/cSerialCanBusScan.h"

#include "devices/ports/cSerialPortDevice.h"

namespace ox3 {

namespace {

bool heardModules(zel::device_interface_type kind) {
  return kind == zel::interface_serial_can_dudi_125k || kind == zel::interface_serial_can_dudi_250k;
}

}  // namespace

cSerialCanBusScan::cSerialCanBusScan(cZelVirtual& callBack) : cSerialPortScanner(callBack) {}

cSerialCanBusScan::~cSerialCanBusScan() { endScanThread(); }

void cSerialCanBusScan::scanImpl() {
  std::list<std::string> candidates;
  {
    cOxScopedLock lock(mMutex);
    if (!mPortToScan.empty()) candidates.push_back(mPortToScan);
  }
  if (candidates.empty()) getCandidates(candidates);
  sendProgress("Starting serial port scan.", 0);
  const size_t count = candidates.size();
  size_t i = 0;
  for (const std::string& port : candidates) {
    const size_t index = i++;
    if (portsAlreadyInUse.count(port) != 0) continue;
    sendProgress("Scanning serial port " + port + scan::position(index + 1, count), scan::percentage(index, count));
    // The adapter's set-up commands must not reach a port another program
    // holds, nor a port be probed that does not open.
    if (const int openError = cSerialPortDevice::checkOpenError(port); openError != 0) {
      sendOpenFailure(port, openError);
    } else if (!probePort(port)) {
      break;
    }
    if (checkInterrupted()) break;
  }
  finishScan(scan::kDevicesOverAction);
}

bool cSerialCanBusScan::probePort(const std::string& port) {
  Probe probe(curveData);
  probe.mCallBack = mCallBack;
  zel::device_interface_type kind = zel::interface_not_identified;
  {
    const cRunningProbe running(*this, probe);
    if (heardModules(probe.getModuleType(port, zel::interface_serial_can_125k)))
      kind = zel::interface_serial_can_dudi_125k;
    else if (!probe.checkStopRequested() &&
             heardModules(probe.getModuleType(port, zel::interface_serial_can_250k)))
      kind = zel::interface_serial_can_dudi_250k;
  }
  // Cut short by the scan's end: what it gave is no finding.
  if (probe.checkStopRequested()) return false;
  if (kind != zel::interface_not_identified) {
    probe.lockAndSetFlagFoundByScan(true);
    probe.mInterfaceType = kind;
    storeFound(probe, scan::kDevicesFoundAction);
  }
  return true;
}

}  // namespace ox3
