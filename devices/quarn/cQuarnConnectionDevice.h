#ifndef OX_DEVICES_CQUARNCONNECTIONDEVICE_H
#define OX_DEVICES_CQUARNCONNECTIONDEVICE_H

#include <atomic>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "base/cOxMutex.h"
#include "devices/model/cDevice.h"
#include "devices/quarn/cConnectionData.h"

namespace ox3 {

class cZelCurveData;

// What the DUDI and SCPI devices share: the Quarn module model
// (cConnectionData) behind a transport (a CAN bus class or an SCPI line),
// and the GUI's operations on it, each taken under the device mutex. The
// families add the wire protocol, the reading cycle and the simulated
// module; their destructors stop the reading thread before the module
// model goes.
template <typename Transport>
class cQuarnConnectionDevice : public Transport, public cOxLoggerCallBack {
 public:
  using property_type = deviceProperty::property_type;
  using device_status_type = deviceProperty::device_status_type;

  std::vector<cDevicePropertyCollection>& modules() { return mConnectionData.moduleList; }
  const std::vector<cDevicePropertyCollection>& modules() const {
    return mConnectionData.moduleList;
  }
  std::list<cDeviceProperty>& executionQueue() { return mConnectionData.actionQueue; }
  const std::list<cDeviceProperty>& executionQueue() const { return mConnectionData.actionQueue; }

  // --- operations of the GUI (each under the mutex) ---
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request,
                                     std::vector<cDeviceProperty>& tree,
                                     const cDataTreeOptions& options) override;
  bool deviceVirtualUpdateData(cDeviceProperty& property) override;
  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) override;
  std::string deviceVirtualGenerateToolTip(const cDeviceProperty& property,
                                           const cDataTreeOptions& options) override;
  void deviceVirtualGenerateStatusFlags(const cDeviceProperty& property,
                                        std::vector<cDeviceProperty>& flags,
                                        const cDataTreeOptions& options) override;
  bool deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& property,
                                         std::vector<cDeviceProperty>& row) override;
  unsigned deviceVirtualGetHardwareType(const cDeviceProperty&) const override { return 2; }
  // Queued, not sent.
  bool deviceVirtualWriteData(const cDeviceProperty& property,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteData(::variable_list*) override { return false; }
  bool deviceVirtualWriteDataAllModuleChannels(const cDeviceProperty& property,
                                               const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllModuleChannels(const std::vector<cDeviceProperty>& properties,
                                               const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateChannels(const cDeviceProperty& property,
                                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateChannels(const std::vector<cDeviceProperty>& properties,
                                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateModules(const std::vector<cDeviceProperty>& properties,
                                             const device::cWriteDataOptions& options) override;
  void deviceVirtualExtendDataToAllModuleChannels(const std::vector<cDeviceProperty>&,
                                                  std::vector<cDeviceProperty>&) override {}
  void deviceVirtualExtendDataToAllCrateChannels(const std::vector<cDeviceProperty>&,
                                                 std::vector<cDeviceProperty>&) override {}
  void deviceVirtualGetEnumValues(const cDeviceProperty& property, std::vector<std::string>& texts,
                                  std::vector<bool>& enabled) override;
  using Transport::deviceVirtualGetEnumValues;
  void deviceVirtualGenerateLogMessagesAfterWriting(const std::vector<cDeviceProperty>&,
                                                    bool) override {}
  bool deviceVirtualGetUpdateInformation(bool, unsigned&, unsigned&, std::string&) override {
    return false;
  }
  void deviceVirtualGetUpdateComplete(bool) override {}
  bool deviceVirtualAppendPropertyForWriteOperation(::snmp_pdu*, const cDeviceProperty&) override {
    return false;
  }
  bool deviceVirtualGetDeviceFlags(const cDeviceProperty& property,
                                   device::cDeviceFlags& flags) override;
  bool deviceVirtualGetDeviceMenu(const cDeviceProperty& property, device::cDeviceMenuEntry& menu,
                                  const device::cDeviceMenuOptions& options) override;
  void deviceVirtualGetAssociatedCurves(const cDeviceProperty& property,
                                        std::vector<zel::cCurveDefinition>& curves) override;
  void deviceVirtualUpdateTimerEvent() override {}
  std::vector<std::string> deviceVirtualDescribeQueuedWrites() override {
    cOxScopedLock lock(this->mMutex);
    return mConnectionData.describeQueuedWritesLocked();
  }
  std::vector<std::string> deviceVirtualTakeQueuedWrites() override {
    cOxScopedLock lock(this->mMutex);
    return mConnectionData.takeQueuedWritesLocked();
  }
  void deviceVirtualSetSendOnlyQueuedWrites(bool on) override { mSendOnlyQueuedWrites = on; }

  // --- members the reading side calls (mutex held) ---
  bool updateDataImpl(cDeviceProperty& property);
  bool updateConnectionStatusStringAndType(cDeviceProperty&) const { return false; }
  void generateCrateStatusFlags(const cDeviceProperty& property,
                                std::vector<cDeviceProperty>& flags,
                                const cDataTreeOptions& options);
  // Takes the mutex; false without a curve store.
  bool createCurves();
  bool createCurvesLocked(unsigned slot, cDevicePropertyCollection& module);
  // Logger messages become crate messages.
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;

  cConnectionData mConnectionData;

 protected:
  // Read by the reading thread at each step.
  std::atomic<bool> mSendOnlyQueuedWrites{false};

  cQuarnConnectionDevice() = default;
  explicit cQuarnConnectionDevice(cZelCurveData& curveData) : Transport(curveData) {}
  // Transport settings (never an open port or a thread), module list and
  // write queue.
  cQuarnConnectionDevice(const cQuarnConnectionDevice& other)
    requires std::is_copy_constructible_v<Transport>;
  cQuarnConnectionDevice& operator=(const cQuarnConnectionDevice& other)
    requires std::is_copy_assignable_v<Transport>;
  ~cQuarnConnectionDevice() override = default;

  // The displayed crate status: the device status once connected.
  device_status_type displayedStatus() const;
  // Serial number, firmware and description of the only module; empty
  // with none or several.
  void defineMinimumCrateInformationLocked();
  // Device flags 2 and 4 set, 3, 5, 6 and 7 clear.
  void initDeviceFlags();
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNCONNECTIONDEVICE_H
