#ifndef OX_DEVICES_CQUARNDUDIDEVICEMODULES_H
#define OX_DEVICES_CQUARNDUDIDEVICEMODULES_H

// Construction, the module registry, log-on, the module-type query,
// log-off and line reset of cQuarnDudiDevice. Member definitions, included
// only by the files that instantiate the template.

#include "base/dateAndTime.h"
#include "devices/dudi/cQuarnDudiDevice.h"
#include "devices/transports/cNetworkCanBusDevice.h"
#include "devices/transports/cPeakUsbCanBusDevice.h"
#include "devices/transports/cSerialCanBusDevice.h"
#include "devices/transports/cSocketCanBusDevice.h"

namespace ox3 {

namespace dudi {

constexpr unsigned char kLogOn = 0xD8;
constexpr unsigned char kLogOnClass = 0x1A;
constexpr unsigned short kLogOnObject = 0x12A0;

// Width of a written or answered channel value.
enum class width { ui8, ui16, real };

// The bus's limits (a module silent for 1000 ms, a bus for 3000 ms, the
// measurement interval, the waits for answers and read-backs) count on the
// clock that never steps: a wall clock set forward or back by a time
// server loses no module and resets no bus. The times a user sees (the
// live curves, the log) stay on the wall clock.
inline uint64_t nowMs() { return get_steady_time_ms(); }

}  // namespace dudi

template <typename Bus>
cQuarnDudiDevice<Bus>::cQuarnDudiDevice() {
  init();
}

template <typename Bus>
cQuarnDudiDevice<Bus>::cQuarnDudiDevice(cZelCurveData& curveData) : Base(curveData) {
  init();
}

template <typename Bus>
cQuarnDudiDevice<Bus>::~cQuarnDudiDevice() {
  this->stopAndEndReadingThread();
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::init() {
  if constexpr (std::is_same_v<Bus, cPeakUsbCanBusDevice>) this->mCanPort.setLoggerCallBack(this);
  this->initDeviceFlags();
}

// --- registry ---

template <typename Bus>
cDevicePropertyCollection* cQuarnDudiDevice<Bus>::findFrontEndDevice(unsigned char address,
                                                                     unsigned& index) {
  index = 0;
  for (cDevicePropertyCollection& module : mConnectionData.moduleList) {
    int id = 0;
    if (module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, id) && id == address)
      return &module;
    ++index;
  }
  return nullptr;
}

template <typename Bus>
cDevicePropertyCollection* cQuarnDudiDevice<Bus>::findFrontEndDevice(unsigned char address) {
  unsigned index = 0;
  return findFrontEndDevice(address, index);
}

template <typename Bus>
cDevicePropertyCollection* cQuarnDudiDevice<Bus>::findOrCreateFrontEndDevice(unsigned char address,
                                                                             bool) {
  if (cDevicePropertyCollection* found = findFrontEndDevice(address)) return found;
  cDevicePropertyCollection& module = mConnectionData.moduleList.emplace_back();
  module.lastAnswerTime = dudi::nowMs();
  cDeviceProperty id(deviceProperty::type_can_device_id);
  id.dataType = deviceProperty::data_int64;
  id.integerValue = address;
  module.insertProperty(id);
  return &module;
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::resetSchedule(cDevicePropertyCollection& module) const {
  module.nextQueryStep = 0;
  module.nextFastQueryStep = 0;
  module.firstPassDone = false;
  module.queryFailures.clear();
  module.cycleStartTime = 0;
  module.lastFastQueryTime = 0;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::defineNewModule(const cQuarnDudiCanFrame& logOn) {
  cDevicePropertyCollection* module =
      findOrCreateFrontEndDevice(static_cast<unsigned char>(logOn.moduleAddress()), true);
  resetSchedule(*module);
  // A module known with its channels that logs on anew (its link came back)
  // keeps its rows and last values, shown as not responding until it
  // answers, as the modules of every other kind do; its channel count is
  // read again and resizes the list only when it differs. It may be another
  // module put in at the address: that waits for its serial number.
  if (!module->channels.empty()) {
    unsigned index = 0;
    findFrontEndDevice(static_cast<unsigned char>(logOn.moduleAddress()), index);
    doubtWhoAnswersLocked(index, *module);
    return true;
  }
  if (logOn.data[2] == dudi::kLogOnClass) {
    module->initModule(zel::interface_socket_can_dudi, false);
    module->createPropertyStringValue(deviceProperty::type_firmware_528, "E08F2");
    // A serial number not read yet must not name the module ("0").
    module->properties.erase(deviceProperty::type_serial_number_525);
  }
  return true;
}

template <typename Bus>
bool cQuarnDudiDevice<Bus>::handleDeviceLogOn(const cQuarnDudiCanFrame& frame) {
  if (frame.length != 3) return false;
  defineNewModule(frame);
  const int address = static_cast<int>(frame.moduleAddress());
  cQuarnDudiCanFrame answer;
  answer.createDcpCommandUi8(address, dudi::kLogOn, 1);
  logAndWriteCanRaw(answer);
  answer.createDudiCommandUi16(address, dudi::kLogOnObject, 1);
  logAndWriteCanRaw(answer);
  defineInterfaceTypeAfterLogOn(zel::interface_not_identified);
  cDevicePropertyCollection* module = findFrontEndDevice(static_cast<unsigned char>(address));
  if (module == nullptr) return true;
  module->createPropertyIntegerValue(deviceProperty::type_connection_status, dudi::connection_logged_on);
  module->pendingRequests = 0;
  module->awaitedObject = cDevicePropertyCollection::noAwaitedObject;
  // Its reading starts at the schedule's first step: no request of before
  // the log-on is asked again.
  owedRequestOf(*module) = cOwedRequest();
  return true;
}

template <typename Bus>
zel::device_interface_type cQuarnDudiDevice<Bus>::defineInterfaceTypeAfterLogOn(
    zel::device_interface_type kind) {
  if (kind == zel::interface_not_identified) kind = this->mInterfaceType;
  const bool fast = cDevice::getCanBusBaudRate(kind) == 250000;
  zel::device_interface_type result;
  if constexpr (std::is_same_v<Bus, cNetworkCanBusDevice>) {
    result = zel::interface_network_can_dudi;
  } else {
    if (cDevice::checkIsNetworkCanInterface(this->mInterfaceType)) {
      result = zel::interface_network_can_dudi;
    } else if (std::is_same_v<Bus, cSerialCanBusDevice> ||
               cDevice::checkIsSerialCanInterface(this->mInterfaceType)) {
      result = fast ? zel::interface_serial_can_dudi_250k : zel::interface_serial_can_dudi_125k;
    } else if (std::is_same_v<Bus, cPeakUsbCanBusDevice> ||
               cDevice::checkIsUsbCanInterface(this->mInterfaceType)) {
      result = fast ? zel::interface_usb_can_dudi_250k : zel::interface_usb_can_dudi_125k;
    } else {
      result = zel::interface_socket_can_dudi;
    }
  }
  this->mInterfaceType = result;
  return result;
}

template <typename Bus>
zel::device_interface_type cQuarnDudiDevice<Bus>::getModuleTypeImpl(
    zel::device_interface_type kind) {
  resetCanLine();
  uint64_t listen = 1000;
  if (std::is_same_v<Bus, cSerialCanBusDevice> ||
      cDevice::checkIsSerialCanInterface(this->mInterfaceType))
    listen = 2000;
  const uint64_t deadline = dudi::nowMs() + listen;
  std::vector<cCanFrame> frames;
  // A stopped probe (a scan's end) listens no longer.
  while (dudi::nowMs() < deadline && !this->checkStopRequested()) {
    if (!readFrames(frames) || frames.empty()) continue;
    writeCanFramesToCommunicationLog(frames, false);
    for (const cCanFrame& raw : frames) {
      const cQuarnDudiCanFrame frame(raw);
      updateDeviceDataLocked(frame);
      const int address = static_cast<int>(frame.moduleAddress());
      cDevicePropertyCollection* module = findFrontEndDevice(static_cast<unsigned char>(address));
      if (module == nullptr || module->pendingRequests != 0) continue;
      // The log-on's chain of the module's identification objects.
      switch (module->awaitedObject) {
        case cDevicePropertyCollection::noAwaitedObject:
          sendDudiReadCommand(*module, address, 0x1200);
          break;
        case 0x1200: sendDudiReadCommand(*module, address, 0x1203); break;
        case 0x1203: sendDudiReadCommand(*module, address, 0x1201); break;
        case 0x1201: sendDudiReadCommand(*module, address, 0x1209); break;
        default: break;
      }
    }
  }
  canDeviceVirtualLogOut();
  if (mConnectionData.moduleList.empty()) return zel::interface_not_identified;
  return defineInterfaceTypeAfterLogOn(kind);
}

template <typename Bus>
zel::device_interface_type cQuarnDudiDevice<Bus>::getModuleType(zel::device_interface_type kind) {
  if (!this->openCanBus()) return zel::interface_not_identified;
  const zel::device_interface_type result = getModuleTypeImpl(kind);
  this->closeCanBus();
  if (result != zel::interface_not_identified) defineMinimumCrateInformation();
  return result;
}

template <typename Bus>
zel::device_interface_type cQuarnDudiDevice<Bus>::getModuleType(std::string port,
                                                                zel::device_interface_type kind) {
  if constexpr (std::is_same_v<Bus, cNetworkCanBusDevice>) {
    return zel::interface_not_identified;
  } else {
    if (!this->openCanBus(port, kind)) return zel::interface_not_identified;
    const zel::device_interface_type result = getModuleTypeImpl(kind);
    this->closeCanBus();
    if (result != zel::interface_not_identified) defineMinimumCrateInformation();
    return result;
  }
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::canDeviceVirtualLogOut() {
  cQuarnDudiCanFrame frame;
  for (const cDevicePropertyCollection& module : mConnectionData.moduleList) {
    int address = 0;
    if (!module.getPropertyValueAsInteger(deviceProperty::type_can_device_id, address)) continue;
    frame.createDcpCommandUi8(address, dudi::kLogOn, 0);
    logAndWriteCanRaw(frame);
  }
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::resetCanLine() {
  cQuarnDudiCanFrame frame;
  for (unsigned char command : {0xC8, 0xCC, 0xC4}) {
    frame.createDcpNmtCommand(0, command);
    logAndWriteCanRaw(frame);
  }
  frame.createDcpNmtCommandUi16(0, 0xF8, 1);
  logAndWriteCanRaw(frame);
}

template <typename Bus>
void cQuarnDudiDevice<Bus>::defineMinimumCrateInformation() {
  this->defineMinimumCrateInformationLocked();
}

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICEMODULES_H
