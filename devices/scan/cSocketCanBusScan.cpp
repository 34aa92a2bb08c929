#include "devices/scan/cSocketCanBusScan.h"

#include "devices/ports/cSocketCanDevice.h"

namespace ox3 {

cSocketCanBusScan::cSocketCanBusScan(cZelVirtual& callBack, cZelMainData& registry)
    : cScannerThread(callBack), mRegistry(registry) {
  clear();
}

cSocketCanBusScan::~cSocketCanBusScan() { endScanThread(); }

void cSocketCanBusScan::clear() {
  resetLocked();
  mPortToScan.clear();
}

bool cSocketCanBusScan::scan(const std::string& port) {
  joinThread();
  {
    cOxScopedLock lock(mMutex);
    clear();
    mPortToScan = port;
  }
  return startScanThread(scan::kCanOverAction);
}

void cSocketCanBusScan::createListOfAvailableCanBusPorts() {
  cSocketCanDevice::getAvailableCanPorts(mAvailablePorts);
  sendAction(scan::kCanPortsReadyAction);
}

bool cSocketCanBusScan::getAvailableCanBusPorts(std::vector<std::string>& ports) {
  ports = mAvailablePorts;
  return true;
}

void cSocketCanBusScan::getCandidates(std::vector<std::string>& ports) {
  cSocketCanDevice::getAvailableCanPorts(ports);
}

void cSocketCanBusScan::scanImpl() {
  std::vector<std::string> candidates;
  zel::device_interface_type kind;
  {
    cOxScopedLock lock(mMutex);
    if (!mPortToScan.empty()) candidates.push_back(mPortToScan);
    kind = expectedInterfaceType;
  }
  if (candidates.empty()) getCandidates(candidates);
  sendProgress("Starting socket CAN bus scan.", 0);
  for (size_t i = 0; i < candidates.size(); ++i) {
    const std::string& name = candidates[i];
    sendProgress("Scanning CAN port " + name + scan::position(i + 1, candidates.size()),
                 scan::percentage(i, candidates.size()));
    if (portsAlreadyInUse.count(name) == 0) {
      cQuarnDudiDevice<cSocketCanBusDevice> probe;
      probe.mCallBack = mCallBack;
      zel::device_interface_type result;
      {
        const cRunningProbe running(*this, probe);
        result = probe.getModuleType(name, kind);
      }
      probe.closeCanBus();
      // Cut short by the scan's end: what it gave is no finding.
      if (probe.checkStopRequested()) break;
      if (result == zel::interface_socket_can_dudi) {
        probe.lockAndSetFlagFoundByScan(true);
        probe.mPortName = name;
        storeFound(probe, scan::kCanFoundAction);
      }
    }
    if (checkInterrupted()) break;
  }
  finishScan(scan::kCanOverAction);
}

}  // namespace ox3
