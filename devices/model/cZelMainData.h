#ifndef OX_DEVICES_CZELMAINDATA_H
#define OX_DEVICES_CZELMAINDATA_H

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "devices/ports/cCanBusInterface.h"
#include "devices/model/cDevice.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/model/deviceInterfaceType.h"

class cZelVirtual;

namespace ox3 {

template <typename Bus>
class cQuarnDudiDevice;
class cNetworkCanBusDevice;
class cSerialCanBusDevice;
class cSocketCanBusDevice;
class cSerialDevice;
class cDataBaseInterface;
class cDataBaseSerializer;

namespace zelMainData {

// One controlled device of the previous run, as read from the configuration.
class cRestoreDevice {
 public:
  uint32_t interfaceType = zel::interface_not_identified;
  std::string identification;  // crate name the device reported when saved
  uint32_t port = 0;
  uint32_t secondPort = 0;  // network CAN receive port
  std::string address;
  std::string community;  // SNMP community: a secret, keep it out of logs
  std::string portName;
  bool selected = true;  // the restore dialog lets the user switch it

  std::string getConnectionAsString() const;
  // For logs and messages: the SNMP form without the community.
  std::string getConnectionAsStringWithoutCommunity() const;

 private:
  device::cConnectionFields fields() const;
};

// A selected stored connection that a start did not open, and why; it
// stays stored for a later start.
struct cLeftStoredDevice {
  std::string connection;  // without the SNMP community
  std::string reason;

  // "The stored connection serial:/dev/ttyUSB40 is not opened: <reason>.
  // It stays stored for the next start."
  std::string describe() const;
};

}  // namespace zelMainData

// The one registry of the application's device objects. It creates devices
// of the class their interface kind needs, numbers them from 11, keeps the
// controlled (connected by the user, saved), found and removed devices,
// takes devices out of service and deletes them, and saves and restores the
// controlled devices as the device-configuration record.
//
// No lock of its own: every operation runs on the GUI thread. Device
// threads never reach the registry.
class cZelMainData {
 public:
  using deviceList = std::list<std::unique_ptr<cDevice>>;

  cZelMainData();
  ~cZelMainData();
  cZelMainData(const cZelMainData&) = delete;
  cZelMainData& operator=(const cZelMainData&) = delete;

  // --- creation: the new device has the registry's curve store and
  // call-back and the next identifier. Null when the class for the kind is
  // not available in this build (the reason goes to getLogger()). ---
  std::unique_ptr<cDevice> createNewDevice(unsigned int kind);
  // Copies the prototype's device part, except the device flags, which
  // stay those of the new device's class.
  std::unique_ptr<cDevice> createNewDevice(const cDevice& prototype);
  // Both return the device now in the list, or null (not created, or a
  // controlled device already reaches the same hardware).
  cDevice* appendFoundDevice(const cDevice& prototype);
  // Whole copies of a found serial device: the device part and the
  // module's identity (name, type, firmware, serial number, nominal values).
  std::unique_ptr<cDevice> createNewDevice(const cSerialDevice& prototype);
  cDevice* appendFoundDevice(const cSerialDevice& prototype);
  // Whole copies of a found DUDI device: the device part with the
  // prototype's flags, the transport's settings (never an open port), the
  // module list and the write queue.
  std::unique_ptr<cDevice> createNewDevice(const cQuarnDudiDevice<cSerialCanBusDevice>& prototype);
  std::unique_ptr<cDevice> createNewDevice(const cQuarnDudiDevice<cSocketCanBusDevice>& prototype);
  std::unique_ptr<cDevice> createNewDevice(const cQuarnDudiDevice<cNetworkCanBusDevice>& prototype);
  cDevice* appendFoundDevice(const cQuarnDudiDevice<cSerialCanBusDevice>& prototype);
  cDevice* appendFoundDevice(const cQuarnDudiDevice<cSocketCanBusDevice>& prototype);
  cDevice* appendFoundDevice(const cQuarnDudiDevice<cNetworkCanBusDevice>& prototype);
  cDevice* appendManagedDevice(const cDevice& prototype);
  // Adopt a device object made by the caller (identifier, curve store and
  // call-back as for created devices; its kind stays). Null for null.
  cDevice* appendManagedDevice(std::unique_ptr<cDevice> device);
  cDevice* appendFoundDevice(std::unique_ptr<cDevice> device);

  // --- lookup (controlled, then found devices) ---
  cDevice* findCrate(unsigned int identifier) const;
  bool checkDeviceExists(const cDevice* device) const;
  bool checkDeviceAlreadyExists(const cDevice& device) const;
  void getSerialPortsAlreadyInUse(std::set<std::string>& ports) const;
  static unsigned int getDbType();

  // --- taking out of service (reading stopped, connection closed) ---
  bool removeDevice(unsigned int identifier);
  // Devices whose veto-closing flag is set stay.
  bool removeManagedDevices();
  bool removeAllDevices();
  // Only removed devices are deleted.
  bool deleteDevice(unsigned int identifier);
  bool deleteAllDevices();

  // Null stops every device and takes call-back and curve store from it.
  void setCallBackPtr(cZelVirtual* callBack);
  void updateTimerEvent() {}
  void updateTimerEvent(deviceList&) {}
  void removeAssociatedCurveSections(cDevice*) {}

  // --- persistence ---
  // The devices of the last run, as read, are the run's own until the run
  // has settled them: restored them (restorePreviousDevices) or left them
  // all unopened (keepDevicesOfLastRunUnopened). Until then a save writes
  // them as read, ahead of any device the run added, so that an end before
  // the run got to them (a long first task, a signal) keeps them for the
  // next start.
  // Appends the selected saved devices to the controlled devices (only the
  // first one when onlyFirst); they are not started. A connection that is
  // controlled already, or stored twice, is opened once. Answers the ones
  // it did not open (those not selected, those beyond the first, those no
  // class of this program drives) with the reason; they stay stored,
  // written after the controlled devices by every later save of the run.
  std::vector<zelMainData::cLeftStoredDevice> restorePreviousDevices(bool onlyFirst);
  // Settles the last run's devices, while unsettled, by opening none: the
  // user chose not to reconnect, and every stored connection stays stored,
  // written after the controlled devices by every later save of the run.
  // Answers the one line that says so, "The 2 stored connections are not
  // opened: <reason>. They stay stored for the next start." (for one, the
  // line of cLeftStoredDevice); empty when settled already or none stored.
  std::string keepDevicesOfLastRunUnopened(const std::string& reason);
  // Lets go of every stored connection the run has not opened (the last
  // run's while unsettled, and those it left stored), so that no later
  // save writes them: the user closed all connections. Marks the devices
  // changed and answers true when there was any.
  bool forgetUnopenedStoredDevices();
  void serialize(cDataBaseSerializer& s);
  // Replaces the saved devices; the controlled devices stay. Throws on a
  // record that does not read, leaving the devices read before the fault.
  void deserialize(cDataBaseSerializer& s);
  // False, the stored record untouched, while the one read at the start
  // could not be read: it is kept for the user to see to.
  bool saveToConfig(cDataBaseInterface& db, cOxLogger& logger);
  bool loadFromConfig(cDataBaseInterface& db, cOxLogger& logger);
  // Why the stored device record, there at the start, could not be read
  // (the reader's words); empty when it was read or missing.
  const std::string& savedDevicesUnreadableReason() const { return m_savedDevicesUnreadable; }

  // --- state the application reads ---
  const deviceList& getManagedDevices() const { return m_managedDevices; }
  const deviceList& getFoundDevices() const { return m_foundDevices; }
  const deviceList& getRemovedDevices() const { return m_removedDevices; }
  std::vector<zelMainData::cRestoreDevice>& getSavedDevices() { return m_savedDevices; }
  bool getDevicesChanged() const { return m_devicesChanged; }
  void setDevicesChanged(bool changed) { m_devicesChanged = changed; }
  cZelCurveData& getCurveData() { return m_curveData; }
  // Owned; nothing in this system sets it, so it stays null.
  cCanBusInterface* getCanBusInterface() const { return m_canBusInterface.get(); }
  cZelVirtual* getCallBackPtr() const { return m_callBack; }
  cOxLogger& getLogger() { return m_logger; }

 private:
  void adopt(cDevice& device);
  template <typename Bus>
  std::unique_ptr<cDevice> createDudiCopy(const cQuarnDudiDevice<Bus>& prototype);
  template <typename Prototype>
  cDevice* appendFoundCopy(const Prototype& prototype);
  bool removeDevices(deviceList& list);
  bool deleteDevices(deviceList& list);
  // Moves the device with that identifier to the removed devices.
  bool removeFrom(deviceList& list, unsigned int identifier);
  void serializeSavedDevice(cDataBaseSerializer& s, const zelMainData::cRestoreDevice& saved) const;
  void serializeManagedDevice(cDataBaseSerializer& s, cDevice& device) const;
  // The last run's entry on that serial port, if one names a kind.
  const zelMainData::cRestoreDevice* savedEntryOnPort(const std::string& portName) const;
  // The device of a stored connection whose kind a class of this build
  // drives, with the stored connection.
  std::unique_ptr<cDevice> createRestoredDevice(const zelMainData::cRestoreDevice& saved);

  uint32_t m_nextIdentifier = 11;
  cZelVirtual* m_callBack = nullptr;  // not owned
  bool m_devicesChanged = false;
  // Before the lists: the devices refer to it.
  cZelCurveData m_curveData;
  deviceList m_managedDevices;
  deviceList m_foundDevices;
  deviceList m_removedDevices;
  std::vector<zelMainData::cRestoreDevice> m_savedDevices;
  bool m_lastRunDevicesUnsettled = false;
  // Stored connections the restore left unopened; saved again until the
  // run ends.
  std::vector<zelMainData::cRestoreDevice> m_keptSavedDevices;
  std::string m_savedDevicesUnreadable;
  // Destroyed after the devices, before the curve store.
  std::unique_ptr<cCanBusInterface> m_canBusInterface;
  cOxLogger m_logger;  // reasons for refused creations
};

}  // namespace ox3

#endif  // OX_DEVICES_CZELMAINDATA_H
