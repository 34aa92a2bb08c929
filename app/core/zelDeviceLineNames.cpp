#include "app/core/zelDeviceLineNames.h"

#include "devices/model/cDevice.h"

std::string zelConnectionOf(ox3::cDevice& device) {
  ox3::cOxScopedLock lock(device.mMutex);
  std::string connection = device.getConnectionAsStringWithoutCommunity();
  return connection.empty() ? device.mPortName : connection;
}

std::string zelCrateLineName(ox3::cDevice& device) {
  // Asked before the lock: the device takes its mutex itself.
  std::string name = device.getDeviceName();
  return name.empty() ? zelConnectionOf(device) : name;
}

namespace {

constexpr unsigned kNoCrate = 0xFFFFFFFFu;
// The highest slot the device names; the ones above stand for none.
constexpr unsigned kMaxNamedSlot = 99999;

// The module's property of that type as the device gives it, false when
// it gives none.
bool askModule(ox3::cDevice& device, unsigned slot, ox3::deviceProperty::property_type type,
               ox3::cDeviceProperty& answer) {
  answer.clear();
  answer.type = type;
  answer.crateIndex = device.mDeviceId;
  answer.slotIndex = slot;
  answer.channelIndex = ox3::cDeviceProperty::noIndex;
  return device.deviceVirtualUpdateData(answer);
}

// "(address 5)" for a module on a bus, else "(serial 1234)" when its name
// does not give the serial; empty when the device gives neither.
std::string moduleTag(ox3::cDevice& device, unsigned slot, const std::string& name) {
  ox3::cDeviceProperty answer;
  int address = 0;
  if (askModule(device, slot, ox3::deviceProperty::type_can_device_id, answer) && answer.getValueAsInteger(address))
    return "(address " + std::to_string(address) + ")";
  if (askModule(device, slot, ox3::deviceProperty::type_serial_number, answer) && !answer.text.empty() &&
      answer.text != name)
    return "(serial " + answer.text + ")";
  return std::string();
}

}  // namespace

std::string zelInsideLineName(ox3::cDevice& device, unsigned slot, unsigned channel) {
  const std::string inside = device.generateDevicePrefix(kNoCrate, slot, channel);
  if (slot > kMaxNamedSlot || inside.empty()) return inside;
  const std::string module = device.getSlotName(slot);
  if (module.empty() || inside.compare(0, module.size(), module) != 0) return inside;
  const std::string tag = moduleTag(device, slot, module);
  return tag.empty() ? inside : module + " " + tag + inside.substr(module.size());
}
