#include "devices/scan/cDeviceScan.h"

#include <cerrno>

#include "devices/dudi/quarnDudiDevices.h"
#include "devices/model/cIpAddress.h"
#include "devices/ports/cSerialPortDevice.h"
#include "devices/ports/cSocketCanDevice.h"
#include "devices/ports/cUsbDevice.h"
#include "devices/ports/cUsbDeviceScan.h"
#include "devices/scpi/quarnScpiDevices.h"

namespace ox3 {

namespace {

using kind_type = zel::device_interface_type;

bool checkIsNetworkScpi(unsigned kind) { return cDevice::checkIsSerialNetworkInterface(kind); }

// A 250 kbit/s kind that heard nothing is tried once more at the other rate.
kind_type otherRate(kind_type kind, kind_type at125k, kind_type at250k) {
  return cDevice::getCanBusBaudRate(kind) == 125000 ? at250k : at125k;
}

// Nothing to say of what a probe found.
constexpr auto kSayNothing = [](const auto&, kind_type) {};

}  // namespace

cDeviceScan::cDeviceScan(cZelVirtual& callBack) : cScannerThread(callBack) { clear(); }

cDeviceScan::~cDeviceScan() { endScanThread(); }

void cDeviceScan::clear() {
  resetLocked();
  mTarget.clear();
}

bool cDeviceScan::scan(const std::string& target) {
  joinThread();
  {
    cOxScopedLock lock(mMutex);
    clear();
    mTarget = target;
  }
  return startScanThread(scan::kDevicesOverAction);
}

void cDeviceScan::createListOfAvailableSerialPorts() {
  kind_type kind;
  {
    cOxScopedLock lock(mMutex);
    mAvailablePorts.clear();
    kind = expectedInterfaceType;
  }
  std::vector<std::string> ports;
  if (cDevice::checkIsSerialInterface(kind) || cDevice::checkIsSerialCanInterface(kind)) {
    portCandidates.getAvailableSerialPorts(ports, portsAlreadyInUse);
  } else if (cDevice::checkIsUsbCanInterface(kind)) {
    cUsbDeviceScan usb(usbLibraryName);
    const unsigned adapters = usb.findPeakCanUsb();
    for (unsigned i = 0; i < adapters; ++i) ports.push_back(cUsbDevice::getPeakCanUsbDeviceName(i));
  } else if (cDevice::checkIsSocketCanInterface(kind)) {
    cSocketCanDevice::getAvailableCanPorts(ports);
  }
  cOxScopedLock lock(mMutex);
  mAvailablePorts = ports;
}

bool cDeviceScan::getAvailableSerialPorts(std::vector<std::string>& ports) {
  cOxScopedLock lock(mMutex);
  ports = mAvailablePorts;
  return true;
}

void cDeviceScan::getNetworkScpiCandidates(const std::string& target,
                                           std::vector<std::string>& candidates) {
  candidates.clear();
  cIpAddress address;
  std::string scheme;
  unsigned long long port = 0;
  if (!address.setIpWithSchemeAndPort(target, scheme, port)) return;
  address.resetWildcard();
  do {
    candidates.push_back(address.resolveWildcardWithSchemeAndPort(scheme, port));
  } while (address.incrementWildcard());
}

template <typename Probe, typename Tell>
kind_type cDeviceScan::identify(const std::string& candidate, kind_type kind, kind_type retryKind,
                                cDevice& result, Tell tell) {
  const kind_type none = zel::interface_not_identified;
  Probe probe(curveData);
  probe.mCallBack = mCallBack;
  kind_type found = none;
  {
    const cRunningProbe running(*this, probe);
    found = probe.getModuleType(candidate, kind);
    if (found == none && retryKind != none && !probe.checkStopRequested())
      found = probe.getModuleType(candidate, retryKind);
  }
  // Cut short by the scan's end: what it gave is no finding, and nobody waits for a word.
  if (probe.checkStopRequested()) return none;
  result = probe;
  tell(probe, found);
  return found;
}

kind_type cDeviceScan::probe(const std::string& candidate, kind_type kind, size_t n, size_t count,
                             cDevice& result) {
  const std::string where = scan::position(n, count);
  const long long percent = scan::percentage(n - 1, count);
  const std::string quoted = "\"" + candidate + "\"";
  const kind_type none = zel::interface_not_identified;
  if (cDevice::checkIsZavInterface(kind)) {
    sendProgress("Scanning serial port " + quoted + where, percent);
    return identify<cQuarnScpiSerialDevice>(candidate, kind, none, result, [&](const auto& probe, kind_type found) {
      if (!probe.checkPortOpened()) {
        // A line that opened but took no terminal settings is no terminal.
        const int error = probe.mSerialPort.getOpenError();
        sendOpenFailure(candidate, error != 0 ? error : ENOTTY);
      } else if (found == none) {
        sendMessage(scan::nothingFoundText(candidate, probe.checkHeardAnswer()), scan::kNothingFoundSeverity);
      }
    });
  }
  if (cDevice::checkIsSerialInterface(kind)) {
    sendProgress("Scanning serial port " + candidate + where, percent);
    return none;
  }
  if (cDevice::checkIsSerialCanInterface(kind)) {
    sendProgress("Scanning serial port " + candidate + where, percent);
    // The adapter's set-up commands must not reach a port another program
    // holds, nor a port be probed that does not open.
    if (const int openError = cSerialPortDevice::checkOpenError(candidate); openError != 0) {
      sendOpenFailure(candidate, openError);
      return none;
    }
    const kind_type retry = kind == zel::interface_serial_can
                                ? otherRate(kind, zel::interface_serial_can_125k,
                                            zel::interface_serial_can_250k)
                                : none;
    return identify<cQuarnDudiSerialCanDevice>(candidate, kind, retry, result, kSayNothing);
  }
  if (cDevice::checkIsUsbCanInterface(kind)) {
    sendProgress("Scanning usb adapter " + quoted + where, percent);
    const kind_type retry =
        kind == zel::interface_usb_can
            ? otherRate(kind, zel::interface_usb_can_125k, zel::interface_usb_can_250k)
            : none;
    return identify<cQuarnDudiPeakUsbDevice>(candidate, kind, retry, result, kSayNothing);
  }
  if (cDevice::checkIsSocketCanInterface(kind)) {
    sendProgress("Scanning socket can port " + quoted + where, percent);
    return identify<cQuarnDudiSocketCanDevice>(candidate, kind, none, result, kSayNothing);
  }
  if (checkIsNetworkScpi(kind)) {
    sendProgress("Scanning SCPI network port " + quoted + where, percent);
    return identify<cQuarnScpiNetworkDevice>(candidate, kind, none, result, [&](const auto& probe, kind_type found) {
      // A range is summed up once at its end instead of naming every address.
      if (found != none || count > 1) return;
      if (!probe.checkPortOpened())
        sendMessage(scan::notConnectedText(candidate, probe.getConnectionFailure()), scan::kNotConnectedSeverity);
      else
        sendMessage(scan::nothingFoundText(candidate, probe.checkHeardAnswer()), scan::kNothingFoundSeverity);
    });
  }
  return none;
}

void cDeviceScan::scanImpl() {
  kind_type kind;
  std::vector<std::string> candidates;
  {
    cOxScopedLock lock(mMutex);
    kind = expectedInterfaceType;
    if (!mTarget.empty())
      candidates.push_back(mTarget);
    else
      candidates = mAvailablePorts;
  }
  if (cDevice::checkIsSerialInterface(kind))
    sendProgress("Starting serial port scan.", 0);
  else if (cDevice::checkIsUsbCanInterface(kind))
    sendProgress("Starting usb adapter scan.", 0);
  else if (cDevice::checkIsSocketCanInterface(kind))
    sendProgress("Starting socket can port scan.", 0);
  else if (checkIsNetworkScpi(kind))
    sendProgress("Starting network port scan.", 0);
  if (checkIsNetworkScpi(kind) && candidates.size() == 1) {
    const std::string target = candidates.front();
    getNetworkScpiCandidates(target, candidates);
  }

  bool foundAny = false;
  bool interrupted = false;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const std::string& candidate = candidates[i];
    cDevice found;
    const kind_type result = probe(candidate, kind, i + 1, candidates.size(), found);
    const bool onPort = cDevice::checkIsSerialInterface(result) ||
                        cDevice::checkIsSerialCanInterface(result) ||
                        cDevice::checkIsUsbCanInterface(result) ||
                        cDevice::checkIsSocketCanInterface(result);
    if (onPort || checkIsNetworkScpi(result)) {
      if (onPort) {
        found.mPortName = candidate;
      } else {
        found.initForNetworkScpi(candidate);
      }
      found.mInterfaceType = result;
      found.lockAndSetFlagFoundByScan(true);
      storeFound(found, scan::kDevicesFoundAction);
      foundAny = true;
    }
    interrupted = checkInterrupted();
    if (interrupted) break;
  }
  if (checkIsNetworkScpi(kind) && candidates.size() > 1 && !foundAny && !interrupted)
    sendMessage("Nothing found: no module answered at any of the " + std::to_string(candidates.size()) +
                    " addresses.",
                scan::kNothingFoundSeverity);
  finishScan(scan::kDevicesOverAction);
}

}  // namespace ox3
