#include "devices/model/cZelMainData.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <set>

#include "base/settings/cDataBaseInterface.h"
#include "base/settings/cDataBaseSerializer.h"
#include "base/cOxMutex.h"
#include "devices/serial/serialDeviceFactories.h"
#include "devices/serial/cSerialDevice.h"
#include "devices/dudi/dudiDeviceFactories.h"
#include "devices/dudi/quarnDudiDevices.h"
#include "devices/scpi/scpiDeviceFactories.h"
#include "devices/snmp/snmpDeviceFactories.h"

namespace ox3 {

namespace {

using factory = std::unique_ptr<cDevice> (*)(cZelCurveData&);

// The device class that serves a range of interface kinds. A null factory
// marks a class this build does not have yet; its kinds are refused.
struct cDeviceClass {
  uint32_t first;
  uint32_t last;
  const char* name;
  factory create;
};

const cDeviceClass kDeviceClasses[] = {
    {zel::interface_snmp, zel::interface_snmp_last, "SNMP device", createSnmpDevice},
    {zel::interface_redaru_crate_first, zel::interface_redaru_crate_last, "REDARU crate",
     createSnmpRedaruCrate},
    {zel::interface_zuz, zel::interface_zoz_2, "ZOZ/ZUZ serial device", createZozSerialDevice},
    {zel::interface_diz, zel::interface_diz, "DIZ device", createDizDevice},
    {zel::interface_zoz_variant_first, zel::interface_zuz_variant, "ZOZ/ZUZ serial device",
     createZozSerialDevice},
    {zel::interface_diz_avoiding_timeout, zel::interface_diz_avoiding_timeout, "DIZ device",
     createDizDevice},
    {zel::interface_zuz_mirrored, zel::interface_mirrored_2, "ZOZ/ZUZ serial device",
     createZozSerialDevice},
    {zel::interface_zav, zel::interface_zav_avoiding_timeout, "SCPI device on a serial line",
     createScpiSerialDevice},
    {zel::interface_network_scpi_first, zel::interface_network_scpi_identified,
     "SCPI device over TCP", createScpiNetworkDevice},
    {zel::interface_do51r, zel::interface_do51r, "DO51R device", createDo51rDevice},
    {zel::interface_socket_can_dudi, zel::interface_socket_can_dudi, "DUDI device on SocketCAN",
     createDudiSocketCanDevice},
    {zel::interface_network_can_dudi, zel::interface_network_can_dudi,
     "DUDI device on network CAN", createDudiNetworkCanDevice},
    {zel::interface_serial_can_dudi_125k, zel::interface_serial_can_dudi_125k,
     "DUDI device on serial CAN", createDudiSerialCanDevice},
    {zel::interface_serial_can_dudi_250k, zel::interface_serial_can_dudi_250k,
     "DUDI device on serial CAN", createDudiSerialCanDevice},
    {zel::interface_usb_can_dudi_250k, zel::interface_usb_can_dudi_250k, "DUDI device on USB CAN",
     createDudiUsbCanDevice},
    {zel::interface_usb_can_dudi_125k, zel::interface_usb_can_dudi_125k, "DUDI device on USB CAN",
     createDudiUsbCanDevice},
    {zel::interface_integer_set_voltage, zel::interface_integer_set_voltage,
     "ZOZ/ZUZ serial device", createZozSerialDevice},
};

std::unique_ptr<cDevice> createPlainDevice(cZelCurveData& curveData) {
  return std::make_unique<cDevice>(curveData);
}

const cDeviceClass kPlainDevice = {0, 0xFFFFFFFFu, "device", createPlainDevice};

const cDeviceClass& deviceClassFor(uint32_t kind) {
  for (const cDeviceClass& c : kDeviceClasses) {
    if (kind >= c.first && kind <= c.last) return c;
  }
  return kPlainDevice;
}

cDevice* findIn(const cZelMainData::deviceList& list, unsigned int identifier) {
  for (const auto& device : list) {
    if (device->mDeviceId == identifier) return device.get();
  }
  return nullptr;
}

void takeOutOfService(cDevice& device) {
  device.deviceVirtualStopReadingOfData();
  device.deviceVirtualCloseConnection();
}

const char* const kSaved = "Saved controlled devices.";
const char* const kNotSaved = "Could not save controlled devices.";
const char* const kLoaded = "Loaded previously controlled devices.";
const char* const kNotLoaded = "Failed to load previously controlled devices.";

// Keys of the stored device lists; none while the store has no contents.
std::vector<unsigned long long> savedRecordKeys(cDataBaseInterface& db) {
  std::vector<unsigned long long> keys;
  if (const cDataBaseContents* contents = db.getDataBaseInterfaceContents()) {
    const cDataBaseContents copy = *contents;
    copy.getEntriesForType(static_cast<int>(cZelMainData::getDbType()), keys);
  }
  return keys;
}

// The kind a stored connection is restored as: an SNMP device as a crate,
// a gateway stored before its modules had answered as the modules' class
// drives the gateway the restore makes of an identified one.
unsigned int restoredKind(const zelMainData::cRestoreDevice& saved) {
  if (device::checkIsSnmpInterface(saved.interfaceType)) return zel::interface_redaru_crate;
  if (saved.interfaceType == zel::interface_network_can) return zel::interface_network_can_dudi;
  return saved.interfaceType;
}

// Why no device of this build drives the kind; empty when one does.
std::string reasonNotDriven(unsigned int kind) {
  const cDeviceClass& deviceClass = deviceClassFor(kind);
  if (deviceClass.create == createPlainDevice)
    return "no device class of this program drives its interface kind " + std::to_string(kind);
  if (!deviceClass.create) return std::string("the ") + deviceClass.name + " is not available in this build";
  return std::string();
}

}  // namespace

namespace zelMainData {

std::string cLeftStoredDevice::describe() const {
  return "The stored connection " + connection + " is not opened: " + reason +
         ". It stays stored for the next start.";
}

device::cConnectionFields cRestoreDevice::fields() const {
  return {.kind = interfaceType,
          .host = address,
          .port = port,
          .secondPort = secondPort,
          .community = community,
          .portName = portName};
}

std::string cRestoreDevice::getConnectionAsString() const {
  return device::getConnectionAsString(fields());
}

std::string cRestoreDevice::getConnectionAsStringWithoutCommunity() const {
  return device::getConnectionAsStringWithoutCommunity(fields());
}

}  // namespace zelMainData

cZelMainData::cZelMainData() = default;

cZelMainData::~cZelMainData() {
  deleteDevices(m_managedDevices);
  deleteDevices(m_foundDevices);
  deleteDevices(m_removedDevices);
}

// --- creation ---

void cZelMainData::adopt(cDevice& device) {
  device.mCurveData = &m_curveData;
  device.mDeviceId = m_nextIdentifier++;
  device.mCallBack = m_callBack;
}

std::unique_ptr<cDevice> cZelMainData::createNewDevice(unsigned int kind) {
  const cDeviceClass& deviceClass = deviceClassFor(kind);
  if (!deviceClass.create) {
    m_logger.errorMsg("Cannot create a device of interface kind " + std::to_string(kind) + ": the " +
                      deviceClass.name + " is not available.");
    return nullptr;
  }
  std::unique_ptr<cDevice> device = deviceClass.create(m_curveData);
  device->mInterfaceType = static_cast<zel::device_interface_type>(kind);
  adopt(*device);
  return device;
}

std::unique_ptr<cDevice> cZelMainData::createNewDevice(const cDevice& prototype) {
  std::unique_ptr<cDevice> device = createNewDevice(prototype.mInterfaceType);
  if (!device) return device;
  const device::cDeviceFlags ownFlags = device->mDeviceFlags;
  const uint32_t identifier = device->mDeviceId;
  static_cast<cDevice&>(*device) = prototype;
  device->mDeviceFlags = ownFlags;
  // The identifier was taken above; hand out no second one.
  device->mCurveData = &m_curveData;
  device->mDeviceId = identifier;
  device->mCallBack = m_callBack;
  return device;
}

template <typename Bus>
std::unique_ptr<cDevice> cZelMainData::createDudiCopy(const cQuarnDudiDevice<Bus>& prototype) {
  auto device = std::make_unique<cQuarnDudiDevice<Bus>>(m_curveData);
  *device = prototype;
  adopt(*device);
  return device;
}

std::unique_ptr<cDevice> cZelMainData::createNewDevice(
    const cQuarnDudiDevice<cSerialCanBusDevice>& prototype) {
  return createDudiCopy(prototype);
}

std::unique_ptr<cDevice> cZelMainData::createNewDevice(
    const cQuarnDudiDevice<cSocketCanBusDevice>& prototype) {
  return createDudiCopy(prototype);
}

std::unique_ptr<cDevice> cZelMainData::createNewDevice(
    const cQuarnDudiDevice<cNetworkCanBusDevice>& prototype) {
  return createDudiCopy(prototype);
}

template <typename Prototype>
cDevice* cZelMainData::appendFoundCopy(const Prototype& prototype) {
  std::unique_ptr<cDevice> device = createNewDevice(prototype);
  if (!device) return nullptr;
  m_foundDevices.push_back(std::move(device));
  return m_foundDevices.back().get();
}

cDevice* cZelMainData::appendFoundDevice(const cQuarnDudiDevice<cSerialCanBusDevice>& prototype) {
  return appendFoundCopy(prototype);
}

cDevice* cZelMainData::appendFoundDevice(const cQuarnDudiDevice<cSocketCanBusDevice>& prototype) {
  return appendFoundCopy(prototype);
}

cDevice* cZelMainData::appendFoundDevice(const cQuarnDudiDevice<cNetworkCanBusDevice>& prototype) {
  return appendFoundCopy(prototype);
}

std::unique_ptr<cDevice> cZelMainData::createNewDevice(const cSerialDevice& prototype) {
  std::unique_ptr<cDevice> device = createNewDevice(static_cast<const cDevice&>(prototype));
  if (auto* serial = dynamic_cast<cSerialDevice*>(device.get())) serial->copyData(prototype);
  return device;
}

cDevice* cZelMainData::appendFoundDevice(const cSerialDevice& prototype) {
  std::unique_ptr<cDevice> device = createNewDevice(prototype);
  if (!device) return nullptr;
  m_foundDevices.push_back(std::move(device));
  return m_foundDevices.back().get();
}

cDevice* cZelMainData::appendFoundDevice(const cDevice& prototype) {
  std::unique_ptr<cDevice> device = createNewDevice(prototype);
  if (!device) return nullptr;
  m_foundDevices.push_back(std::move(device));
  return m_foundDevices.back().get();
}

cDevice* cZelMainData::appendManagedDevice(const cDevice& prototype) {
  for (const auto& device : m_managedDevices) {
    if (device->checkCorresponds(prototype)) return nullptr;
  }
  std::unique_ptr<cDevice> device = createNewDevice(prototype);
  if (!device) return nullptr;
  m_managedDevices.push_back(std::move(device));
  m_devicesChanged = true;
  return m_managedDevices.back().get();
}

cDevice* cZelMainData::appendManagedDevice(std::unique_ptr<cDevice> device) {
  if (!device) return nullptr;
  adopt(*device);
  m_managedDevices.push_back(std::move(device));
  m_devicesChanged = true;
  return m_managedDevices.back().get();
}

cDevice* cZelMainData::appendFoundDevice(std::unique_ptr<cDevice> device) {
  if (!device) return nullptr;
  adopt(*device);
  m_foundDevices.push_back(std::move(device));
  return m_foundDevices.back().get();
}

// --- lookup ---

cDevice* cZelMainData::findCrate(unsigned int identifier) const {
  if (cDevice* device = findIn(m_managedDevices, identifier)) return device;
  return findIn(m_foundDevices, identifier);
}

bool cZelMainData::checkDeviceExists(const cDevice* device) const {
  auto holds = [device](const deviceList& list) {
    return std::any_of(list.begin(), list.end(),
                       [device](const auto& d) { return d.get() == device; });
  };
  return holds(m_managedDevices) || holds(m_foundDevices);
}

bool cZelMainData::checkDeviceAlreadyExists(const cDevice& device) const {
  auto corresponds = [&device](const deviceList& list) {
    return std::any_of(list.begin(), list.end(),
                       [&device](const auto& d) { return d->checkCorresponds(device); });
  };
  return corresponds(m_managedDevices) || corresponds(m_foundDevices);
}

void cZelMainData::getSerialPortsAlreadyInUse(std::set<std::string>& ports) const {
  ports.clear();
  for (const deviceList* list : {&m_managedDevices, &m_foundDevices}) {
    for (const auto& device : *list) {
      if (device->checkIsSerialInterface()) ports.insert(device->mPortName);
    }
  }
}

unsigned int cZelMainData::getDbType() { return dataBaseContentsTypes::dbDeviceConfiguration; }

// --- taking out of service and deleting ---

bool cZelMainData::removeFrom(deviceList& list, unsigned int identifier) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->mDeviceId != identifier) continue;
    takeOutOfService(**it);
    m_removedDevices.splice(m_removedDevices.end(), list, it);
    return true;
  }
  return false;
}

bool cZelMainData::removeDevice(unsigned int identifier) {
  if (removeFrom(m_managedDevices, identifier)) {
    m_devicesChanged = true;
    return true;
  }
  return removeFrom(m_foundDevices, identifier);
}

bool cZelMainData::removeDevices(deviceList& list) {
  bool moved = false;
  for (auto it = list.begin(); it != list.end();) {
    auto next = std::next(it);
    if (!(*it)->lockAndGetFlagVetoClosingOfDevice()) {
      takeOutOfService(**it);
      m_removedDevices.splice(m_removedDevices.end(), list, it);
      moved = true;
    }
    it = next;
  }
  return moved;
}

bool cZelMainData::removeManagedDevices() { return removeDevices(m_managedDevices); }

bool cZelMainData::removeAllDevices() {
  const bool managed = removeDevices(m_managedDevices);
  const bool found = removeDevices(m_foundDevices);
  return managed || found;
}

bool cZelMainData::deleteDevice(unsigned int identifier) {
  for (auto it = m_removedDevices.begin(); it != m_removedDevices.end(); ++it) {
    if ((*it)->mDeviceId != identifier) continue;
    std::unique_ptr<cDevice> device = std::move(*it);
    m_removedDevices.erase(it);
    // Lets a transport join its reading thread; deleted whatever it answers.
    device->deviceVirtualCheckCanBeRemoved();
    return true;
  }
  return false;
}

bool cZelMainData::deleteDevices(deviceList& list) {
  const bool any = !list.empty();
  for (auto& device : list) device->deviceVirtualCheckCanBeRemoved();
  list.clear();
  return any;
}

bool cZelMainData::deleteAllDevices() {
  const bool managed = deleteDevices(m_managedDevices);
  const bool found = deleteDevices(m_foundDevices);
  const bool removed = deleteDevices(m_removedDevices);
  return managed || found || removed;
}

// --- call-back ---

void cZelMainData::setCallBackPtr(cZelVirtual* callBack) {
  m_callBack = callBack;
  for (deviceList* list : {&m_managedDevices, &m_foundDevices}) {
    for (auto& device : *list) {
      device->mCallBack = callBack;
      if (!callBack) {
        device->deviceVirtualStopReadingOfData();
        device->mCurveData = nullptr;
      }
    }
  }
}

// --- persistence ---

std::unique_ptr<cDevice> cZelMainData::createRestoredDevice(const zelMainData::cRestoreDevice& saved) {
  const unsigned int kind = restoredKind(saved);
  std::unique_ptr<cDevice> device = createNewDevice(kind);
  if (device->checkIsSnmpInterface()) {
    device->clear();
    device->mInterfaceType = zel::interface_snmp;
    device->mIpAddress = cIpAddress(saved.address);
    device->mPort = saved.port;
    device->mSecondPort = 0;
    device->mCommunity = saved.community;
  } else if (device->checkIsSerialInterface() || device->checkIsSocketCanInterface() ||
             device->checkIsSerialCanInterface() || device->checkIsUsbCanInterface()) {
    device->mPortName = saved.portName;
  } else if (device->checkIsNetworkCanInterface()) {
    device->clear();
    device->mInterfaceType = zel::interface_network_can;
    device->mIpAddress = cIpAddress(saved.address);
    device->mPort = saved.port;
    device->mSecondPort = saved.secondPort;
  } else if (device->checkIsSerialNetworkInterface()) {
    device->clear();
    device->mInterfaceType = zel::interface_network_scpi;
    device->mIpAddress = cIpAddress(saved.address);
    device->mPort = saved.port;
  }
  return device;
}

std::vector<zelMainData::cLeftStoredDevice> cZelMainData::restorePreviousDevices(bool onlyFirst) {
  std::vector<zelMainData::cLeftStoredDevice> left;
  m_keptSavedDevices.clear();
  std::set<std::string> connections;
  for (const auto& device : m_managedDevices) {
    cOxScopedLock lock(device->mMutex);
    connections.insert(device->getConnectionAsString());
  }
  bool opened = false;
  for (const zelMainData::cRestoreDevice& saved : m_savedDevices) {
    const std::string connection = saved.getConnectionAsString();
    if (!connection.empty() && !connections.insert(connection).second) continue;
    const auto keep = [&](const std::string& reason) {
      m_keptSavedDevices.push_back(saved);
      left.push_back({saved.getConnectionAsStringWithoutCommunity(), reason});
    };
    const std::string reason = reasonNotDriven(restoredKind(saved));
    if (!saved.selected) {
      keep("it is not checked in \"Reconnect\"");
    } else if (!reason.empty()) {
      keep(reason);
    } else if (onlyFirst && opened) {
      keep("this edition polls only the connection it shows, the first one stored");
    } else {
      m_managedDevices.push_back(createRestoredDevice(saved));
      opened = true;
    }
  }
  m_lastRunDevicesUnsettled = false;
  return left;
}

std::string cZelMainData::keepDevicesOfLastRunUnopened(const std::string& reason) {
  if (!m_lastRunDevicesUnsettled) return std::string();
  m_lastRunDevicesUnsettled = false;
  m_keptSavedDevices.clear();
  std::set<std::string> connections;
  for (const zelMainData::cRestoreDevice& saved : m_savedDevices) {
    const std::string connection = saved.getConnectionAsString();
    if (connection.empty() || connections.insert(connection).second) m_keptSavedDevices.push_back(saved);
  }
  if (m_keptSavedDevices.empty()) return std::string();
  if (m_keptSavedDevices.size() == 1)
    return zelMainData::cLeftStoredDevice{m_keptSavedDevices.front().getConnectionAsStringWithoutCommunity(), reason}
        .describe();
  return "The " + std::to_string(m_keptSavedDevices.size()) + " stored connections are not opened: " + reason +
         ". They stay stored for the next start.";
}

bool cZelMainData::forgetUnopenedStoredDevices() {
  const bool any = !m_keptSavedDevices.empty() || (m_lastRunDevicesUnsettled && !m_savedDevices.empty());
  m_keptSavedDevices.clear();
  m_lastRunDevicesUnsettled = false;
  if (any) m_devicesChanged = true;
  return any;
}

void cZelMainData::serialize(cDataBaseSerializer& s) {
  // A connection is stored once, however often it was opened or stored.
  std::set<std::string> connections;
  const auto firstTime = [&connections](const std::string& connection) {
    return connection.empty() || connections.insert(connection).second;
  };
  // In the order they are written: the last run's while it is unsettled,
  // then the controlled devices, then the ones the start left.
  struct cStored {
    const zelMainData::cRestoreDevice* entry;
    cDevice* device;
  };
  std::vector<cStored> stored;
  if (m_lastRunDevicesUnsettled) {
    for (const zelMainData::cRestoreDevice& entry : m_savedDevices)
      if (firstTime(entry.getConnectionAsString())) stored.push_back({&entry, nullptr});
  }
  for (const auto& device : m_managedDevices) {
    std::string connection, portName;
    bool identified = true;
    {
      cOxScopedLock lock(device->mMutex);
      connection = device->getConnectionAsString();
      portName = device->mPortName;
      identified = device->getConnectionKind() != zel::interface_not_identified;
    }
    // A serial device on which no module was identified yet names no kind,
    // and would be written without its port: the entry it was restored
    // from keeps its connection for the next start. One whose module is
    // identified again is stored as the kind of the module last identified.
    if (const zelMainData::cRestoreDevice* entry = identified ? nullptr : savedEntryOnPort(portName)) {
      if (firstTime(entry->getConnectionAsString())) stored.push_back({entry, nullptr});
    } else if (firstTime(connection)) {
      stored.push_back({nullptr, device.get()});
    }
  }
  for (const zelMainData::cRestoreDevice& entry : m_keptSavedDevices)
    if (firstTime(entry.getConnectionAsString())) stored.push_back({&entry, nullptr});

  s.ser(static_cast<unsigned int>(stored.size()));
  for (const cStored& item : stored) {
    if (item.entry != nullptr)
      serializeSavedDevice(s, *item.entry);
    else
      serializeManagedDevice(s, *item.device);
  }
}

const zelMainData::cRestoreDevice* cZelMainData::savedEntryOnPort(const std::string& portName) const {
  if (portName.empty()) return nullptr;
  for (const zelMainData::cRestoreDevice& entry : m_savedDevices)
    if (entry.portName == portName && entry.interfaceType != zel::interface_not_identified) return &entry;
  return nullptr;
}

void cZelMainData::serializeSavedDevice(cDataBaseSerializer& s, const zelMainData::cRestoreDevice& saved) const {
  s.ser(saved.interfaceType);
  s.ser(saved.identification);
  s.ser(saved.portName);
  s.ser(saved.address);
  s.ser(saved.port);
  s.ser(saved.secondPort);
  s.ser(saved.community);
}

void cZelMainData::serializeManagedDevice(cDataBaseSerializer& s, cDevice& device) const {
  cDeviceProperty crateName;
  crateName.clear();
  crateName.type = deviceProperty::type_crate;
  // Asked before the lock: the device takes its mutex itself.
  const std::string identification = device.deviceVirtualUpdateData(crateName) ? crateName.name : std::string();

  cOxScopedLock lock(device.mMutex);
  const unsigned int kind = device.getConnectionKind();
  s.ser(kind);
  s.ser(identification);
  if (kind == zel::interface_not_identified) return;
  s.ser(device.mPortName);
  s.ser(device.mIpAddress.getText());
  const unsigned int port = device.mPort;
  const unsigned int secondPort = device.mSecondPort;
  s.ser(port);
  s.ser(secondPort);
  s.ser(device.mCommunity);
}

void cZelMainData::deserialize(cDataBaseSerializer& s) {
  m_savedDevices.clear();
  m_lastRunDevicesUnsettled = false;
  unsigned int count = 0;
  s.deser(count);
  for (unsigned int i = 0; i < count; ++i) {
    zelMainData::cRestoreDevice saved;
    s.deser(saved.interfaceType);
    s.deser(saved.identification);
    if (saved.interfaceType == zel::interface_not_identified) continue;
    s.deser(saved.portName);
    s.deser(saved.address);
    s.deser(saved.port);
    s.deser(saved.secondPort);
    s.deser(saved.community);
    m_savedDevices.push_back(std::move(saved));
  }
  m_lastRunDevicesUnsettled = true;
}

bool cZelMainData::saveToConfig(cDataBaseInterface& db, cOxLogger& logger) {
  if (!m_savedDevicesUnreadable.empty()) {
    logger.warnMsg(std::string(kNotSaved) + " The stored ones could not be read at the start (" +
                   m_savedDevicesUnreadable + ") and are kept as they are.");
    return false;
  }
  try {
    const std::vector<unsigned long long> keys = savedRecordKeys(db);
    const unsigned long long key = keys.empty() ? db.getNewPrimaryKey() : keys.front();
    db.emptyBuffer();
    serialize(db);
    db.putToDb(key, db, sqliteDataBaseInterface::tablePermData);
    db.getDataBaseInterfaceContents()->addEntry(
        key, static_cast<dataBaseContentsTypes::dbEntryType>(getDbType()));
  } catch (const std::exception&) {
    // A failed first save must not pass for a success.
    logger.warnMsg(kNotSaved);
    return false;
  }
  logger.noclMsg(kSaved);
  return true;
}

bool cZelMainData::loadFromConfig(cDataBaseInterface& db, cOxLogger& logger) {
  m_savedDevicesUnreadable.clear();
  try {
    const std::vector<unsigned long long> keys = savedRecordKeys(db);
    if (keys.empty()) return false;
    db.getDb(keys.front(), sqliteDataBaseInterface::tablePermData);
    deserialize(db);
  } catch (const std::exception& error) {
    // What was read before the failure stays to be restored; the record
    // itself is kept for the user to see to.
    m_savedDevicesUnreadable = error.what();
    if (m_savedDevicesUnreadable.empty()) m_savedDevicesUnreadable = "the record does not read";
    logger.warnMsg(kNotLoaded);
    return false;
  }
  logger.noclMsg(kLoaded);
  return true;
}

}  // namespace ox3
