#include "devices/scan/cCanBusScan.h"

namespace ox3 {

cCanBusScan::cCanBusScan(cZelVirtual& callBack, cZelMainData& registry)
    : cScannerThread(callBack), mRegistry(registry) {
  clear();
}

cCanBusScan::~cCanBusScan() { endScanThread(); }

void cCanBusScan::clear() {
  resetLocked();
  mPortToScan.clear();
}

bool cCanBusScan::scan(const std::string& port) {
  joinThread();
  {
    cOxScopedLock lock(mMutex);
    clear();
    mPortToScan = port;
  }
  return startScanThread(scan::kCanOverAction);
}

void cCanBusScan::createListOfAvailableCanBusPorts() {
  mAvailablePorts.clear();
  sendAction(scan::kCanPortsReadyAction);
}

bool cCanBusScan::getAvailableCanBusPorts(std::vector<std::string>& ports) {
  ports = mAvailablePorts;
  return true;
}

void cCanBusScan::getCandidates(std::vector<std::string>& ports) { ports.clear(); }

void cCanBusScan::scanImpl() {
  std::vector<std::string> candidates;
  {
    cOxScopedLock lock(mMutex);
    if (!mPortToScan.empty()) candidates.push_back(mPortToScan);
  }
  if (candidates.empty()) getCandidates(candidates);
  sendProgress("Starting CAN bus scan.", 0);
  finishScan(scan::kCanOverAction);
}

}  // namespace ox3
