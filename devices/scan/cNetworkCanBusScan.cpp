#include "devices/scan/cNetworkCanBusScan.h"

namespace ox3 {

cNetworkCanBusScan::cNetworkCanBusScan(cZelVirtual& callBack, cZelMainData& registry)
    : cScannerThread(callBack), mRegistry(registry) {
  clear();
}

cNetworkCanBusScan::~cNetworkCanBusScan() { endScanThread(); }

void cNetworkCanBusScan::clear() {
  resetLocked();
  mAddress.clear();
  mSendPort = 0;
  mReceivePort = 0;
}

bool cNetworkCanBusScan::scan(const std::string& address, unsigned int sendPort,
                              unsigned int receivePort) {
  joinThread();
  {
    cOxScopedLock lock(mMutex);
    clear();
    mAddress = address;
    mSendPort = sendPort;
    mReceivePort = receivePort;
  }
  return startScanThread(scan::kCanOverAction);
}

void cNetworkCanBusScan::scanImpl() {
  std::string address;
  unsigned int sendPort;
  unsigned int receivePort;
  zel::device_interface_type kind;
  {
    cOxScopedLock lock(mMutex);
    address = mAddress;
    sendPort = mSendPort;
    receivePort = mReceivePort;
    kind = expectedInterfaceType;
  }
  sendProgress("Starting network CAN lookup.", 0);
  sendProgress("Connecting to network-can://" + address + ":" + std::to_string(sendPort) + ":" +
                   std::to_string(receivePort),
               0);
  cQuarnDudiDevice<cNetworkCanBusDevice> probe;
  probe.clear();
  probe.mInterfaceType = zel::interface_network_can;
  probe.mIpAddress = cIpAddress(address);
  probe.mPort = sendPort;
  probe.mSecondPort = receivePort;
  zel::device_interface_type result;
  {
    const cRunningProbe running(*this, probe);
    result = probe.getModuleType(kind);
  }
  // Cut short by the scan's end: what it gave is no finding.
  if (!probe.checkStopRequested() && result == zel::interface_network_can_dudi) {
    probe.lockAndSetFlagFoundByScan(true);
    storeFound(probe, scan::kCanFoundAction);
  }
  finishScan(scan::kCanOverAction);
}

}  // namespace ox3
