#ifndef OX_DEVICES_CDEVICE_H
#define OX_DEVICES_CDEVICE_H

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "base/cOxMutex.h"
#include "devices/model/cDeviceProperty.h"
#include "devices/model/cDeviceValueTypes.h"
#include "devices/model/cIpAddress.h"
#include "devices/model/cReadingFreshness.h"
#include "devices/model/cWriteOutcomes.h"
#include "devices/model/deviceInterfaceType.h"
#include "devices/model/zelAgentSlotType.h"

class cZelVirtual;
// SNMP library records; only the SNMP crates look inside them.
struct variable_list;
struct snmp_pdu;

namespace zel {
class cCurveDefinition;
}

namespace ox3 {

class cZelCurveData;

// Base of every connected device. Holds what all devices share (the lock,
// the connection kind and address, the update indexes, the flags the data
// logger and the registry look at, the crate-level information) and offers
// the GUI its only way to read, write and manage a device: the virtual
// operations below, each with a harmless default. Also posts log and
// status messages to the application, writes communication-log lines,
// builds display names and parses numbers with units.
//
// The registry owns every device. The call-back and the curve store are
// only referred to; both are cleared on destruction and by a transport's
// stop, after which the device posts and writes nothing more.
class cDevice {
 public:
  using property_type = deviceProperty::property_type;
  using device_status_type = deviceProperty::device_status_type;

  cDevice();
  explicit cDevice(cZelCurveData& curveData);
  // The copy gets a new, unlocked mutex of the same name.
  cDevice(const cDevice& other);
  // Every field but the mutex, in field order.
  cDevice& operator=(const cDevice& other);
  virtual ~cDevice();

  // --- operations of the GUI (kept in this order) ---
  // Base: the minimum tree.
  virtual bool deviceVirtualGenerateDataTree(const cDeviceProperty& request,
                                             std::vector<cDeviceProperty>& tree,
                                             const cDataTreeOptions& options);
  // Fill the value the property names by its type and indices; true when
  // the device knows it.
  virtual bool deviceVirtualUpdateData(cDeviceProperty& property);
  virtual bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties);
  // Both update indexes, read under the mutex.
  virtual void deviceVirtualCheckForUpdates(unsigned& structureIndex, unsigned& valueIndex);
  virtual std::string deviceVirtualGenerateToolTip(const cDeviceProperty& property,
                                                   const cDataTreeOptions& options);
  virtual void deviceVirtualGenerateStatusFlags(const cDeviceProperty& property,
                                                std::vector<cDeviceProperty>& flags,
                                                const cDataTreeOptions& options);
  virtual bool deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& property,
                                                 std::vector<cDeviceProperty>& row);
  // 0 here; the module devices answer 1 or 2.
  virtual unsigned deviceVirtualGetHardwareType(const cDeviceProperty& property) const;
  virtual bool deviceVirtualWriteData(const cDeviceProperty& property,
                                      const device::cWriteDataOptions& options);
  virtual bool deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                                      const device::cWriteDataOptions& options);
  virtual bool deviceVirtualWriteDataAllModuleChannels(const cDeviceProperty& property,
                                                       const device::cWriteDataOptions& options);
  virtual bool deviceVirtualWriteDataAllModuleChannels(
      const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options);
  virtual bool deviceVirtualWriteDataAllCrateChannels(const cDeviceProperty& property,
                                                      const device::cWriteDataOptions& options);
  virtual bool deviceVirtualWriteDataAllCrateChannels(
      const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options);
  virtual bool deviceVirtualWriteDataAllCrateModules(
      const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions& options);
  // How often another module took the place of the one the writes are
  // meant for (0 for a family that cannot tell). A write asked about
  // before a change and confirmed after it was meant for a module no
  // longer there.
  virtual unsigned long deviceVirtualModuleReplacements(const std::vector<cDeviceProperty>&) const { return 0; }
  // Says each of the writes as not written, naming the module it was
  // meant for and the one in its place, and counts them as not taken.
  virtual void deviceVirtualRefuseWritesForReplacedModule(const std::vector<cDeviceProperty>& writes);
  // Says each of the writes, which never reached the device's queue, as
  // not written, "<write> was not written: <why>." on its channel, the
  // write named as the family's own lines name it, and counts them as not
  // taken. Base: the write's words (writeWords::subjectAndValue) on the
  // write's slot and channel.
  virtual void deviceVirtualRefuseWrites(const std::vector<cDeviceProperty>& writes, const std::string& why);
  virtual void deviceVirtualExtendDataToAllModuleChannels(
      const std::vector<cDeviceProperty>& given, std::vector<cDeviceProperty>& extended);
  virtual void deviceVirtualExtendDataToAllCrateChannels(
      const std::vector<cDeviceProperty>& given, std::vector<cDeviceProperty>& extended);
  virtual void deviceVirtualExtendDataToAllCrateModules(
      const std::vector<cDeviceProperty>& given, std::vector<cDeviceProperty>& extended);
  virtual void deviceVirtualGetEnumValues(property_type type, std::vector<std::string>& texts,
                                          std::vector<bool>& enabled);
  // Base: the form above with the property's type.
  virtual void deviceVirtualGetEnumValues(const cDeviceProperty& property,
                                          std::vector<std::string>& texts,
                                          std::vector<bool>& enabled);
  virtual bool deviceVirtualWriteData(variable_list* variables);
  virtual void deviceVirtualGenerateLogMessagesAfterWriting(
      const std::vector<cDeviceProperty>& properties, bool succeeded);
  virtual void deviceVirtualGetUpdateInformationFailed(unsigned code, const std::string& text);
  virtual bool deviceVirtualGetUpdateInformation(bool flag, unsigned& first, unsigned& second,
                                                 std::string& text);
  virtual void deviceVirtualGetUpdateComplete(bool succeeded);
  virtual bool deviceVirtualAppendPropertyForWriteOperation(snmp_pdu* pdu,
                                                            const cDeviceProperty& property);
  virtual bool deviceVirtualStartReadingOfData();
  virtual bool deviceVirtualStopReadingOfData();
  // The updating flag, read under the mutex.
  virtual bool deviceVirtualCheckIsUpdating();
  virtual bool deviceVirtualCheckCanBeRemoved();
  // --- the program's end ---
  // The writes the GUI queued that the device has not sent yet, one line
  // each ("Vset 333 V for channel 2 of module 0"), oldest first; none for a
  // device without a queue of its own.
  virtual std::vector<std::string> deviceVirtualDescribeQueuedWrites();
  // The same, taken out of the queue: none of them goes after it was named
  // as not sent.
  virtual std::vector<std::string> deviceVirtualTakeQueuedWrites();
  // Writes whose bytes went out to the module but whose answer has not come,
  // one line each as above, taken out of the device's account: the end names
  // them as sent and not confirmed. None for a device that confirms every
  // write before it counts as sent.
  virtual std::vector<std::string> deviceVirtualTakeUnconfirmedWrites();
  // While on, the reading thread sends what is queued and reads nothing,
  // so an end that waits for the writes waits only as long as the link
  // needs to take them.
  virtual void deviceVirtualSetSendOnlyQueuedWrites(bool on);
  // True for a device whose reading thread counts every queued write's
  // outcome in mWriteOutcomes; false here, where nothing is counted.
  virtual bool deviceVirtualCountsWriteOutcomes() const;
  virtual bool deviceVirtualGetDeviceFlags(const cDeviceProperty& property,
                                           device::cDeviceFlags& flags);
  virtual bool deviceVirtualGetDeviceMenu(const cDeviceProperty& property,
                                          device::cDeviceMenuEntry& menu,
                                          const device::cDeviceMenuOptions& options);
  virtual void deviceVirtualGetAssociatedCurves(const cDeviceProperty& property,
                                                std::vector<zel::cCurveDefinition>& curves);
  virtual void deviceVirtualUpdateTimerEvent();
  virtual void deviceVirtualCloseConnection();
  virtual void deviceVirtualConnectionError();
  virtual device_status_type deviceVirtualGetCrateStatus();
  virtual std::string deviceVirtualGetCrateName();
  virtual device_status_type deviceVirtualGetChannelStatus();
  // False while a device that watches its line has none that answers (not
  // answered yet, or lost); true for every other device. Takes the mutex.
  virtual bool deviceVirtualCheckLinkIsUp();

  // --- indexes and flags, each under the mutex ---
  int getStructureUpdateIndex();
  int getCrateValueUpdateIndex();
  void deviceVirtualSetFlagCycleIsComplete(bool complete);
  bool deviceVirtualGetFlagCycleIsComplete();
  // For a caller that holds the mutex.
  void setFlagCycleIsCompleteLocked(bool complete);
  void lockAndSetFlagVetoClosingOfDevice(bool veto);
  bool lockAndGetFlagVetoClosingOfDevice();
  void lockAndSetFlagFoundByScan(bool found);
  bool lockAndGetFlagFoundByScan();
  // The SCPI option of the curve store (device mutex, then the store's
  // lock); false without a curve store.
  bool getFlagOptionScpiIsAvailable();

  // Connection fields back to a new device's: kind 10, status 0, no
  // address, ports 0, no community, structure index 1, value index 0.
  // Identifier, call-back, curve store and flags stay.
  void clear();

  // --- live or stale readings (any thread, no device lock needed) ---
  // The reading thread says a reading came, of the whole device or of one
  // module (its slot); the views then show the values as live until they
  // are older than a few of the measured poll cycles.
  void noteReading(unsigned slot = cReadingFreshness::wholeDevice);
  // A reading of one channel of the module, for a device whose channels
  // answer one by one: a channel row is live by its own readings.
  void noteReading(unsigned slot, unsigned channel);
  // The module's values read so far are stale until it is read again (it
  // may be another module in its place).
  void markReadingsStale(unsigned slot);
  // Whether the values of the module (its own readings, else the device's)
  // were not refreshed within their poll cycle; false before a first one.
  bool checkReadingIsStale(unsigned slot = cReadingFreshness::wholeDevice) const;
  // The same of a channel: its own readings, else its module's.
  bool checkReadingIsStale(unsigned slot, unsigned channel) const;
  bool checkAnyReadingIsStale() const;
  // What a view says of a stale module or channel; empty while its
  // readings are live.
  std::string describeStaleReading(unsigned slot = cReadingFreshness::wholeDevice) const;
  std::string describeStaleReading(unsigned slot, unsigned channel) const;
  // The data logger's readings (channels' Vmeas, Vterm, Imeas) as the
  // vector form of deviceVirtualUpdateData fills them, and its answer, with
  // NaN in place of each that did not come in its module's last poll cycle,
  // so that no row presents it as new. Base: NaN for the readings of a
  // module whose readings are stale. Never with the mutex held.
  virtual bool deviceVirtualUpdateLoggedReadings(std::vector<cDeviceProperty>& readings);
  // The data logger took a row (a sample) of those readings: one whose
  // answer does not come again before the next row is no longer new there.
  // Base: nothing. Never with the mutex held.
  virtual void deviceVirtualNoteLoggedRow() {}

  // --- names (ask deviceVirtualUpdateData; never call with the mutex held) ---
  std::string getDeviceName();
  std::string getSlotName(unsigned slot);
  std::string getChannelName(unsigned slot, unsigned channel);
  // Device, slot and channel names joined by " | "; an index of
  // 0xFFFFFFFF (crate) or above 99999 (slot, channel) and an empty name are
  // left out.
  std::string generateDevicePrefix(unsigned crate, unsigned slot, unsigned channel);
  // For a crate request with the crateInformation option: the crate
  // information and a "Connection" entry with the connection string.
  bool generateMinimumTree(const cDeviceProperty& request, std::vector<cDeviceProperty>& tree,
                           const cDataTreeOptions& options);
  std::string getDeviceStatusAsString() const;
  static std::string getDeviceStatusAsString(device_status_type status);
  // Logger level for a status-change message: 2 for error statuses, else 1.
  static unsigned getSeverityForStatusMessage(device_status_type status);

  // Whether both reach the same hardware: two SNMP kinds with equal
  // address and port, or two serial kinds with equal port name.
  bool checkCorresponds(const cDevice& other) const;
  // ".1.3.6" for {1, 3, 6}; "" for none.
  std::string convertOidToString(const std::vector<uint32_t>& oid) const;
  // A number with an optional prefix (f p n u m k) and a unit letter, as
  // in "12.5mV". value is set whenever the number reads, even when the
  // unit is not the expected one.
  bool toVoltage(const std::string& text, double& value) const;
  bool toAmperage(const std::string& text, double& value) const;
  bool toSomething(const std::string& text, double& value, char& unit) const;
  // The SNMP crates have their own conversions.
  bool convertProperty(const variable_list* variables, cDeviceProperty& property,
                       const std::vector<uint32_t>& oid, bool flag) const;
  bool convertProperty(const variable_list* variables, cDeviceProperty& property,
                       bool flag) const;

  // --- connection kinds: each predicate on a kind and on this device ---
  static bool checkIsSnmpInterface(unsigned kind);
  bool checkIsSnmpInterface() const;
  static bool checkIsSerialInterface(unsigned kind);
  bool checkIsSerialInterface() const;
  static bool checkIsZuzInterface(unsigned kind);
  bool checkIsZuzInterface() const;
  static bool checkIsDizInterface(unsigned kind);
  bool checkIsDizInterface() const;
  static bool checkIsZavInterface(unsigned kind);
  bool checkIsZavInterface() const;
  static bool checkIsInterfaceAvoidingTimeout(unsigned kind);
  bool checkIsInterfaceAvoidingTimeout() const;
  static bool checkRequiresMirroredCommunication(unsigned kind);
  bool checkRequiresMirroredCommunication() const;
  static bool checkSetVoltageSupportsFloat(unsigned kind);
  bool checkSetVoltageSupportsFloat() const;
  static bool checkIsSerialNetworkInterface(unsigned kind);
  bool checkIsSerialNetworkInterface() const;
  static bool checkIsCanInterface(unsigned kind);
  bool checkIsCanInterface() const;
  static bool checkIsSocketCanInterface(unsigned kind);
  bool checkIsSocketCanInterface() const;
  static bool checkIsNetworkCanInterface(unsigned kind);
  bool checkIsNetworkCanInterface() const;
  static bool checkIsSerialCanInterface(unsigned kind);
  bool checkIsSerialCanInterface() const;
  static bool checkIsUsbCanInterface(unsigned kind);
  bool checkIsUsbCanInterface() const;
  static unsigned getCanBusBaudRate(unsigned kind);
  unsigned getCanBusBaudRate() const;
  static std::string getInterfaceTypeAsString(unsigned kind);
  std::string getInterfaceTypeAsString() const;
  // The connection is that of the kind getConnectionKind gives.
  std::string getConnectionAsString() const;
  // The same without the SNMP community, for logs and messages.
  std::string getConnectionAsStringWithoutCommunity() const;
  // The kind, or while no module is identified on the connection (kind 10)
  // the kind of the module last identified on it: what the connection is
  // named and stored as between a module and the next one.
  zel::device_interface_type getConnectionKind() const;
  // Kind 71 with the host and port of "scheme://host:port".
  void initForNetworkScpi(const std::string& text);

  // --- messages to the application (any thread, no lock taken) ---
  // Nothing without a call-back; severities above 6 are dropped. The text
  // goes out as given, in its bytes.
  void logCommonMessage(unsigned severity, const std::string& text);
  void statusCommonMessage(unsigned severity, const std::string& text);
  void logCrateMessage(unsigned severity, const std::string& text);
  void logSlotMessage(unsigned slot, unsigned severity, const std::string& text);
  void logChannelMessage(unsigned slot, unsigned channel, unsigned severity,
                         const std::string& text);
  void logAllChannelMessage(unsigned channels, unsigned slot, int severity,
                            const std::string& text);
  void statusCrateMessage(unsigned severity, const std::string& text);
  void statusSlotMessage(unsigned slot, unsigned severity, const std::string& text);
  void statusChannelMessage(unsigned slot, unsigned channel, unsigned severity,
                            const std::string& text);
  void clearCrateMessages();
  void clearSlotMessages(unsigned slot);
  void clearChannelMessages(unsigned slot, unsigned channel);

  // --- communication log (nothing without a curve store) ---
  // Prefixed with the device name; never call with the mutex held.
  void writeMessageToCommunicationLog(const std::string& text, bool writing);
  void writeMessageToCommunicationLog(const std::string& text, bool writing,
                                      const std::string& prefix);
  // Writes nothing.
  void writeMessageToCommunicationLog(const variable_list* variables, bool writing,
                                      const std::string& text, const cDeviceProperty& property);
  // The line: prefix, " writing " or " reading ", then text with CR and LF
  // shown as "\r" and "\n".
  static std::string formatCommunicationLogLine(const std::string& text, bool writing,
                                                const std::string& prefix);

  // --- fields, in their fixed order ---
  // Guards what a reading thread and the GUI share; not recursive.
  mutable cOxMutex mMutex;
  uint32_t mDeviceId = 0;  // given by the registry; the crate index of every property
  std::vector<zel::zel_agent_slot_type> mAgentSlots;  // module kinds of a simulated crate
  // Atomic: a reading thread reads them while the GUI thread clears them.
  std::atomic<cZelVirtual*> mCallBack = nullptr;      // not owned
  std::atomic<cZelCurveData*> mCurveData = nullptr;   // not owned
  zel::device_interface_type mInterfaceType = zel::interface_not_identified;
  device_status_type mDeviceStatus = deviceProperty::status_undefined;
  cIpAddress mIpAddress;
  uint32_t mPort = 0;
  uint32_t mSecondPort = 0;  // receive port of a network CAN gateway
  std::string mCommunity;    // SNMP community: a secret, keep it out of logs
  std::string mPortName;     // serial port, SocketCAN interface or USB adapter
  int32_t mStructureUpdateIndex = 1;
  int32_t mValueUpdateIndex = 0;
  bool mFlagConnected = false;
  uint64_t mLastActivityTime = 0;  // milliseconds on the clock that never steps
  bool mFlagUpdating = false;
  bool mFlagCycleIsComplete = true;
  device::cDeviceFlags mDeviceFlags;
  std::vector<cDeviceProperty> mCrateInformation;
  bool mFlagVetoClosing = false;  // set while a data logger uses the device
  bool mFlagFoundByScan = false;  // set by the scanner that reported the device
  cReadingFreshness mReadingFreshness;  // its own lock
  cWriteOutcomes mWriteOutcomes;        // lock-free; not copied
  // Kind of the module last identified on the connection, kept while its
  // identification runs again (kind 10); under the mutex.
  zel::device_interface_type mLastIdentifiedInterfaceType = zel::interface_not_identified;

 private:
  // Posts action with the identifier first among its integers.
  void postAction(unsigned type, std::vector<int64_t> integers, const std::string* text);
  std::string askName(property_type type, unsigned slot, unsigned channel, bool& known);
};

}  // namespace ox3

#endif  // OX_DEVICES_CDEVICE_H
